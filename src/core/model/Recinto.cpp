// Zones: construction, copy and the terminal units connected to them.
#include "Recinto.h"

Recinto::Recinto() : Modelo(std::string()) {}

Recinto::Recinto(const Recinto& z) : Modelo(std::string()), DatosRecinto(z) {}

Recinto::~Recinto() = default;

void Recinto::UpdateUtes() {
  // The list is cleared first, so a zone that has lost "Salida" or its links ends with no units
  // rather than stale ones.
  m_utes.clear();
  OutputPort* salida = FindOutputPort("Salida");
  if (salida == nullptr) return;
  for (Port* destino : salida->GetDestinos()) m_utes.push_back(destino->GetModelo());
}

Modelo* Recinto::GetUteVentilacion() {
  // The list is refreshed on every call, so the answer follows the current links even when GetUtes
  // holds an older list.
  UpdateUtes();
  for (Modelo* ute : m_utes) {
    if (ute->GetClase() == "Ventilacion") return ute;
  }
  return nullptr;
}

Recinto* CloneRecinto(const Recinto* z) { return new Recinto(*z); }
