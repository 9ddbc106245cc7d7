// A residential service: hot water, heating and/or cooling of a dwelling building.
//
// A service has a name, a kind ("ACS", "ACS+Calefaccion", "Calefaccion", "Refrigeracion" or
// "Calefaccion+Refrigeracion"), the conditioned floor areas it serves (m2) and an ordered list of
// equipment records (Instalaciones), one per kind of equipment with a number of identical units.
// The building owns its services; a service owns its records. Records are added as copies
// (AddInstalaciones) and reached in place (GetInstalaciones); SetInstalaciones overwrites a
// record keeping its place and object.
//
// Copying a record copies every member but DatoAntiguo, which a new record holds as 0.
#pragma once

#include <string>
#include <vector>

#include "Registros.h"

class SistemaResidencial {
 public:
  SistemaResidencial(const std::string& nombre, float supACS, float supCalefaccion, float supRefrigeracion,
                     const std::string& tipo);
  // A copy with its own copies of s's records.
  SistemaResidencial(const SistemaResidencial& s);
  SistemaResidencial& operator=(const SistemaResidencial&) = delete;
  ~SistemaResidencial();

  std::string GetNombre() const { return m_nombre; }
  void SetNombre(const std::string& nombre) { m_nombre = nombre; }
  const std::string& GetTipo() const { return m_tipo; }
  void SetTipo(const std::string& tipo) { m_tipo = tipo; }
  float GetSupACS() const { return m_supACS; }  // m2
  void SetSupACS(float sup) { m_supACS = sup; }
  float GetSupCalefaccion() const { return m_supCalefaccion; }  // m2
  void SetSupCalefaccion(float sup) { m_supCalefaccion = sup; }
  float GetSupRefrigeracion() const { return m_supRefrigeracion; }  // m2
  void SetSupRefrigeracion(float sup) { m_supRefrigeracion = sup; }

  // Appends a new record holding a copy of r; the caller keeps r.
  void AddInstalaciones(const Instalaciones& r);
  // Record i, owned by the service; throws std::out_of_range for an index outside the list.
  Instalaciones* GetInstalaciones(int i) const { return m_instalaciones.at(static_cast<std::size_t>(i)); }
  // Overwrites record i with a copy of r.
  void SetInstalaciones(int i, const Instalaciones& r);
  // Removes record i and deletes it.
  void DeleteInstalaciones(int i);
  int GetNumInstalaciones() const { return static_cast<int>(m_instalaciones.size()); }
  // Copies every member of origen but DatoAntiguo into destino.
  static void CopyInstalaciones(Instalaciones* destino, const Instalaciones& origen);

  // Same name, kind, areas and records, in order.
  bool MismoContenido(const SistemaResidencial& otro) const;

 private:
  std::string m_nombre;
  std::string m_tipo;
  float m_supACS;
  float m_supCalefaccion;
  float m_supRefrigeracion;
  std::vector<Instalaciones*> m_instalaciones;  // owned; the records stay where they are
};

// A new service made with SistemaResidencial's copy constructor.
SistemaResidencial* CloneSistemaResidencial(const SistemaResidencial* s);
