// Identity issue and release; instantiated for the root of the systems model.
#include "Gestor_ID.h"

#include "CID_ZEL.h"
#include "core/platform/Assert.h"

template <class T>
int Gestor_ID<T>::Register(T* objeto) {
  int id = 1;
  // Released identities come first, lowest first: with {2, 5} released, Register returns 2 and
  // leaves {5}.
  if (!m_libres.empty()) {
    id = *m_libres.begin();
    m_libres.erase(m_libres.begin());
  } else if (!m_objetos.empty()) {
    // Otherwise it returns one past the highest mapped identity: with 1, 2 and 4 mapped it returns
    // 5. An empty map with nothing released keeps 1.
    id = m_objetos.rbegin()->first + 1;
  }
  TALVO_ASSERT(m_objetos.count(id) == 0);
  m_objetos.emplace(id, objeto);
  return id;
}

template <class T>
void Gestor_ID<T>::Release(int id) {
  auto it = m_objetos.find(id);
  TALVO_ASSERT(it != m_objetos.end());
  m_objetos.erase(it);
  m_libres.insert(id);
}

template class Gestor_ID<CID_ZEL>;
