// Issuer of object identities for the tertiary systems model.
//
// A Gestor_ID<CID_ZEL> hands out whole-number identities (1, 2, 3, ...) to the objects of the
// systems model, maps each identity to its object (not owned) and takes identities back when
// their objects are destroyed. A released identity is handed out again before any new one: the
// lowest released identity first, else the highest identity in use + 1, else 1.
//
// Pitfalls: an object releases its identity from its destructor, so the manager must outlive
// every object registered in it (the systems window destroys its lists before its manager).
// Registering an identity twice or releasing one that is not mapped is a programming error and
// stops with an assertion naming this file.
#pragma once

#include <map>
#include <set>

template <class T>
class Gestor_ID {
 public:
  Gestor_ID() = default;
  Gestor_ID(const Gestor_ID&) = delete;
  Gestor_ID& operator=(const Gestor_ID&) = delete;

  // Picks an identity for `objeto` and maps it; the caller then stores it in the object with
  // CID_ZEL::SetId(identity, this).
  int Register(T* objeto);
  // Forgets the mapping of `id` and keeps `id` for reuse.
  void Release(int id);
  // Whether `id` is mapped to an object now.
  bool IsRegistered(int id) const { return m_objetos.count(id) != 0; }

 private:
  std::map<int, T*> m_objetos;  // identity -> object (not owned)
  std::set<int> m_libres;       // released identities, reused lowest first
};

class CID_ZEL;
extern template class Gestor_ID<CID_ZEL>;
