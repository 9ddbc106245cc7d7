// One layer material of a building, shared by every composition layer equal to it.
//
// The building owns its materials (Edificio::AddMaterial keeps one per distinct name, thickness
// and conductivity) and each composition refers to them layer by layer; the use count says how
// many layers refer to the material. A material whose count falls to 0 is purged when a
// composition is reset.
//
// Equality (IsEqual) compares the name as text and the thickness and conductivity as exact
// floats; no other member takes part, so two materials that differ only in density are one. A
// material with a not-a-number thickness or conductivity equals no other.
#pragma once

#include <string>
#include <utility>

class material {
 public:
  material(std::string nombre, float espesor, float conductividad, float densidad, float calorEspecifico,
           std::string iniciales, float resistencia, float resistividadVapor, std::string codigo,
           std::string grupo, std::string baseDatosCTE, std::string inicialesORV, std::string aplicacion)
      : Nombre(std::move(nombre)),
        Espesor(espesor),
        Conductividad(conductividad),
        Densidad(densidad),
        CalorEspecifico(calorEspecifico),
        Iniciales(std::move(iniciales)),
        Resistencia(resistencia),
        ResistividadVapor(resistividadVapor),
        Codigo(std::move(codigo)),
        Grupo(std::move(grupo)),
        BaseDatosCTE(std::move(baseDatosCTE)),
        InicialesORV(std::move(inicialesORV)),
        Aplicacion(std::move(aplicacion)) {}

  bool IsEqual(const material& otro) const {
    return Nombre == otro.Nombre && Espesor == otro.Espesor && Conductividad == otro.Conductividad;
  }
  int GetUsos() const { return m_usos; }
  void IncrementUsos() { ++m_usos; }
  void DecrementUsos() { --m_usos; }

  std::string Nombre;
  float Espesor;             // thickness, m
  float Conductividad;       // thermal conductivity, W/mK (0 for a layer given by its resistance)
  float Densidad;            // kg/m3
  float CalorEspecifico;     // J/kgK
  std::string Iniciales;     // short initials of the material
  float Resistencia;         // thermal resistance, m2K/W (layers given by resistance)
  float ResistividadVapor;   // water-vapour resistance factor
  std::string Codigo;        // catalogue code (the library's "Material" field)
  std::string Grupo;         // catalogue group
  std::string BaseDatosCTE;  // "SI" from the official catalogue, "NO" otherwise
  std::string InicialesORV;  // initials in the ORV naming of walls
  std::string Aplicacion;    // "M" walls, "F" roofs and floors

 private:
  int m_usos = 0;  // composition layers that refer to this material
};
