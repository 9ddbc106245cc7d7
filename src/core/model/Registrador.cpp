// Adding and finding series of the registry.
#include "Registrador.h"

#include <algorithm>

Valores& Registrador::Add(const std::string& clave) {
  if (!m_reserva.empty()) {
    if (auto nodo = m_reserva.extract(clave)) {
      Valores& v = nodo.mapped();
      std::fill(std::begin(v.Valor), std::end(v.Valor), 0.0f);
      for (std::string* t : {&v.Recinto, &v.Grupo, &v.Subgrupo, &v.Tipo, &v.Orientacion}) t->clear();
      v.Area = v.AreaSombra = v.NumHuecos = 0;
      return Series.insert(std::move(nodo)).position->second;
    }
  }
  return Series.try_emplace(clave).first->second;
}

void Registrador::BeginReuse() {
  m_reserva.clear();
  m_reserva.swap(Series);
}

Valores* Registrador::Find(const std::string& clave) {
  auto it = Series.find(clave);
  return it == Series.end() ? nullptr : &it->second;
}

const Valores* Registrador::Find(const std::string& clave) const {
  auto it = Series.find(clave);
  return it == Series.end() ? nullptr : &it->second;
}
