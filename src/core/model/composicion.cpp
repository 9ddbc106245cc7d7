// Layers of a composition and the use counts of their materials.
#include "composicion.h"

#include "material.h"

composicion::~composicion() { ClearMateriales(); }

void composicion::AddMaterial(material* m) {
  m_capas.push_back(m);
  m->IncrementUsos();
}

material* composicion::GetMaterial(int i) const { return m_capas.at(static_cast<size_t>(i)); }

material* composicion::DeleteMaterial(int i) {
  material* m = m_capas.at(static_cast<size_t>(i));
  m_capas.erase(m_capas.begin() + i);
  m->DecrementUsos();
  return m;
}

void composicion::ClearMateriales() {
  while (!m_capas.empty()) DeleteMaterial(0);
}
