// Adding and finding series of the registry.
#include "Registrador.h"

Valores& Registrador::Add(const std::string& clave) { return Series.try_emplace(clave).first->second; }

Valores* Registrador::Find(const std::string& clave) {
  auto it = Series.find(clave);
  return it == Series.end() ? nullptr : &it->second;
}

const Valores* Registrador::Find(const std::string& clave) const {
  auto it = Series.find(clave);
  return it == Series.end() ? nullptr : &it->second;
}
