// Residential services and their equipment records.
#include "SistemaResidencial.h"

SistemaResidencial::SistemaResidencial(const std::string& nombre, float supACS, float supCalefaccion,
                                       float supRefrigeracion, const std::string& tipo)
    : m_nombre(nombre),
      m_tipo(tipo),
      m_supACS(supACS),
      m_supCalefaccion(supCalefaccion),
      m_supRefrigeracion(supRefrigeracion) {}

SistemaResidencial::SistemaResidencial(const SistemaResidencial& s)
    : m_nombre(s.m_nombre),
      m_tipo(s.m_tipo),
      m_supACS(s.m_supACS),
      m_supCalefaccion(s.m_supCalefaccion),
      m_supRefrigeracion(s.m_supRefrigeracion) {
  // Each record goes through AddInstalaciones, so the copy owns new record objects that hold every
  // member but DatoAntiguo, which stays 0.
  for (const Instalaciones* r : s.m_instalaciones) AddInstalaciones(*r);
}

SistemaResidencial::~SistemaResidencial() {
  for (Instalaciones* r : m_instalaciones) delete r;
}

void SistemaResidencial::AddInstalaciones(const Instalaciones& r) {
  auto* nuevo = new Instalaciones();
  // The record starts default-constructed, so CopyInstalaciones keeps its DatoAntiguo of 0.
  CopyInstalaciones(nuevo, r);
  m_instalaciones.push_back(nuevo);
}

void SistemaResidencial::SetInstalaciones(int i, const Instalaciones& r) {
  // An index outside the list throws from GetInstalaciones before anything is written.
  CopyInstalaciones(GetInstalaciones(i), r);
}

void SistemaResidencial::DeleteInstalaciones(int i) {
  // The record is fetched first so that a bad index throws std::out_of_range before the list
  // changes; the object is deleted only after it leaves the list.
  Instalaciones* r = GetInstalaciones(i);
  m_instalaciones.erase(m_instalaciones.begin() + i);
  delete r;
}

void SistemaResidencial::CopyInstalaciones(Instalaciones* destino, const Instalaciones& origen) {
  // Saves the destination's DatoAntiguo, assigns everything, then restores it: a destination
  // holding 3.5 keeps 3.5 even when origen holds 7.
  const float datoAntiguo = destino->DatoAntiguo;
  *destino = origen;
  destino->DatoAntiguo = datoAntiguo;
}

bool SistemaResidencial::MismoContenido(const SistemaResidencial& otro) const {
  if (m_nombre != otro.m_nombre || m_tipo != otro.m_tipo || m_supACS != otro.m_supACS ||
      m_supCalefaccion != otro.m_supCalefaccion || m_supRefrigeracion != otro.m_supRefrigeracion ||
      m_instalaciones.size() != otro.m_instalaciones.size()) {
    return false;
  }
  for (std::size_t i = 0; i < m_instalaciones.size(); ++i) {
    // Compares the records' contents, not the pointers; TomadasCero never makes two records
    // differ.
    if (!(*m_instalaciones[i] == *otro.m_instalaciones[i])) return false;
  }
  return true;
}

SistemaResidencial* CloneSistemaResidencial(const SistemaResidencial* s) {
  // The caller owns the returned service and must delete it.
  return new SistemaResidencial(*s);
}
