// The lists the systems window keeps its working model in.
//
// ListaRecintosterminales, ListaSistemas and ListaEquipos own their entries and delete them when
// an entry is deleted, the list is cleared or the list is destroyed; a ListaSistemas made as a
// view (ListaSistemas(false)) owns nothing and only forgets its entries. ListaRecintos is the
// non-owning list of the distinct zones one system serves.
//
// Positions count from 0. Insert puts the entry first for a position of 0 or less and last for
// one at or past the end. Get and delete need a position below the count; delete out of range
// changes nothing. The lists do not refuse repeats.
#pragma once

#include <deque>
#include <string>

#include "core/tertiary/equipo.h"
#include "core/tertiary/sistema.h"

namespace detalle {

// An ordered list of pointers that may own them.
template <class T>
class ListaPunteros {
 public:
  explicit ListaPunteros(bool propietaria = true) : m_propietaria(propietaria) {}
  ~ListaPunteros() { Clear(); }
  ListaPunteros(const ListaPunteros&) = delete;
  ListaPunteros& operator=(const ListaPunteros&) = delete;

  int Count() const { return static_cast<int>(m_lista.size()); }
  void Add(T* p) { m_lista.push_back(p); }
  void Insert(int i, T* p) {
    const int pos = i <= 0 ? 0 : (i >= Count() ? Count() : i);
    m_lista.insert(m_lista.begin() + pos, p);
  }
  T* Get(int i) const { return m_lista.at(static_cast<size_t>(i)); }
  void Delete(int i) {
    if (i < 0 || i >= Count()) return;
    T* p = m_lista[static_cast<size_t>(i)];
    m_lista.erase(m_lista.begin() + i);
    if (m_propietaria) delete p;
  }
  void Clear() {
    while (!m_lista.empty()) Delete(0);
  }
  // Empties the list without deleting anything.
  void Remove() { m_lista.clear(); }
  const std::deque<T*>& Items() const { return m_lista; }

 private:
  std::deque<T*> m_lista;
  bool m_propietaria;
};

}  // namespace detalle

class ListaRecintosterminales {
 public:
  int GetNumRecintosTerminales() const { return m_lista.Count(); }
  void AddRecintoTerminales(RecintoTerminales* t) { m_lista.Add(t); }
  void InsertRecintoTerminales(int i, RecintoTerminales* t) { m_lista.Insert(i, t); }
  RecintoTerminales* GetRecintoTerminales(int i) const { return m_lista.Get(i); }
  void DeleteRecintoTerminales(int i) { m_lista.Delete(i); }
  void Clear() { m_lista.Clear(); }

 private:
  detalle::ListaPunteros<RecintoTerminales> m_lista;
};

class ListaEquipos {
 public:
  int GetNumEquipos() const { return m_lista.Count(); }
  void AddEquipo(equipo* e) { m_lista.Add(e); }
  void InsertEquipo(int i, equipo* e) { m_lista.Insert(i, e); }
  equipo* GetEquipo(int i) const { return m_lista.Get(i); }
  void DeleteEquipo(int i) { m_lista.Delete(i); }
  void Clear() { m_lista.Clear(); }

 private:
  detalle::ListaPunteros<equipo> m_lista;
};

class ListaSistemas {
 public:
  // An owning list, or with false a view over systems another list owns.
  explicit ListaSistemas(bool propietaria = true) : m_lista(propietaria) {}

  int GetNumSistemas() const { return m_lista.Count(); }
  void AddSistema(sistema* s) { m_lista.Add(s); }
  void InsertSistema(int i, sistema* s) { m_lista.Insert(i, s); }
  sistema* GetSistema(int i) const { return m_lista.Get(i); }
  void DeleteSistema(int i) { m_lista.Delete(i); }
  void Clear() { m_lista.Clear(); }
  // Position of the last entry equal to s; -1 when s is not listed.
  int IndexOfSistema(const sistema* s) const;
  // Empties the list without deleting the systems.
  void RemoveSistemas() { m_lista.Remove(); }
  // Empties `vista` (without deleting) and fills it with this list's systems of kind `clase`.
  void FilterByClase(const std::string& clase, ListaSistemas& vista) const;

 private:
  detalle::ListaPunteros<sistema> m_lista;
};

// The distinct zones the units of a system serve, in unit order; owns nothing.
class ListaRecintos {
 public:
  explicit ListaRecintos(const sistema& s);
  int Count() const { return static_cast<int>(m_recintos.size()); }
  Recinto* operator[](int i) const { return m_recintos.at(static_cast<size_t>(i)); }

 private:
  std::deque<Recinto*> m_recintos;
};
