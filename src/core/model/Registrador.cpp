// Adding and finding series of the registry.
#include "Registrador.h"

#include <algorithm>
#include <functional>

namespace {
constexpr int kUltimaHora = 8760;  // hours 1..8760; the month sums follow
}  // namespace

Valores& Registrador::Add(const std::string& clave) {
  // Outside a BeginReuse/EndReuse set the reserve is empty, so Add only looks up or creates in
  // Series.
  if (!m_reserva.empty()) {
    // extract moves the whole node, with its 8773 floats, out of the reserve without copying. The
    // insert below relinks it into Series without allocating.
    if (auto nodo = m_reserva.extract(clave)) {
      Valores& v = nodo.mapped();
      // The hours wait for EndReuse; index 0 and the month sums are zeroed now.
      v.Valor[0] = 0;
      std::fill(std::begin(v.Valor) + kUltimaHora + 1, std::end(v.Valor), 0.0f);
      for (std::string* t : {&v.Recinto, &v.Grupo, &v.Subgrupo, &v.Tipo, &v.Orientacion}) t->clear();
      v.Area = v.AreaSombra = v.NumHuecos = 0;
      Valores& dada = Series.insert(std::move(nodo)).position->second;
      // The entry is queued for EndReuse. The pointer stays valid because map nodes do not move
      // while other keys are added.
      m_horasPendientes.push_back(&dada);
      return dada;
    }
  }
  return Series.try_emplace(clave).first->second;
}

void Registrador::BeginReuse() {
  // Clearing first frees whatever an unfinished earlier set left. The swap then leaves Series
  // empty and the reserve holding every old entry.
  m_reserva.clear();
  m_horasPendientes.clear();
  m_reserva.swap(Series);
}

void Registrador::EndReuse(std::span<Valores* const> escritas) {
  // Entries that no Add asked for again are freed here.
  m_reserva.clear();
  m_escritas.assign(escritas.begin(), escritas.end());
  // The written entries are sorted once so that each pending entry is checked by binary search
  // rather than a linear scan.
  std::sort(m_escritas.begin(), m_escritas.end(), std::less<Valores*>());
  for (Valores* v : m_horasPendientes) {
    if (!std::binary_search(m_escritas.begin(), m_escritas.end(), v, std::less<Valores*>()))
      std::fill(v->Valor + 1, v->Valor + kUltimaHora + 1, 0.0f);
  }
  m_horasPendientes.clear();
}

Valores* Registrador::Find(const std::string& clave) {
  auto it = Series.find(clave);
  return it == Series.end() ? nullptr : &it->second;
}

const Valores* Registrador::Find(const std::string& clave) const {
  auto it = Series.find(clave);
  return it == Series.end() ? nullptr : &it->second;
}
