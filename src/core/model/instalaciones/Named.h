// A named object of the tertiary systems model: an identity (CID_ZEL) with a name.
//
// Systems and equipment set their names in their constructors; ports are named "Entrada",
// "Salida" and the like. Zones derive from Named through Modelo but keep the name empty: the
// zone's own name is Recinto::Nombre.
//
// Pitfall: a port's name orders it inside its model's port sets, so a port must not be renamed
// while a model holds it.
#pragma once

#include <string>
#include <utility>

#include "core/model/CID_ZEL.h"

class Named : public CID_ZEL {
 public:
  Named() = default;
  explicit Named(std::string nombre) : m_nombre(std::move(nombre)) {}
  ~Named() override = default;

  const std::string& GetNombre() const { return m_nombre; }
  void SetNombre(const std::string& nombre) { m_nombre = nombre; }

 protected:
  std::string m_nombre;
};
