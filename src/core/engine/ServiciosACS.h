// Which services the building's hot water goes to: a service of a hot-water kind ("ACS",
// "ACS+Calefaccion") that serves some hot-water floor ("Sup ACS" above 0). The one rule for every
// step that asks it: the hourly split shares the hot water over those services by that floor, only
// their storage tanks hold hot water for someone and so add their standing losses to the demand,
// a building none of whose services does so is not rated (its hot water has no equipment), and
// the results panel reads the fuels and efficiencies of those services alone. The heated and
// cooled floors below are read by the same steps in the same way.
#pragma once

#include <string_view>

#include "core/model/SistemaResidencial.h"

// Whether a service kind makes hot water. Compared as views of known length: the split asks it of
// every service at every hour.
inline bool EsServicioACS(std::string_view tipo) {
  using namespace std::string_view_literals;
  return tipo == "ACS"sv || tipo == "ACS+Calefaccion"sv;
}

// The hot-water floor a service serves as the calculation counts it, m2: its "Sup ACS" when it is
// of a hot-water kind, else 0; an area not above 0 (or not a number) counts as 0.
inline float SueloACSServido(const SistemaResidencial& servicio) {
  const float area = servicio.GetSupACS();
  return EsServicioACS(servicio.GetTipo()) && area > 0 ? area : 0.0f;
}

// Whether a service serves some hot-water floor: it gets a share of the hot water, and its tanks
// lose heat for it.
inline bool ServeSueloACS(const SistemaResidencial& servicio) { return SueloACSServido(servicio) > 0; }

// The heated and the cooled floor a service serves as the split counts them, m2: its "Sup
// Calefaccion" and "Sup Refrigeracion", whatever its kind; an area not above 0 (or not a number)
// counts as 0. A service that serves no heated (cooled) floor gets no share of the heating
// (cooling): its equipment meets none of it and uses no energy for it.
inline float SueloCalefaccionServido(const SistemaResidencial& servicio) {
  const float area = servicio.GetSupCalefaccion();
  return area > 0 ? area : 0.0f;
}
inline float SueloRefrigeracionServido(const SistemaResidencial& servicio) {
  const float area = servicio.GetSupRefrigeracion();
  return area > 0 ? area : 0.0f;
}

// The climate zones not rated for cooling: the split gives their cooling to no service, and no
// default system meets it.
inline bool ZonaSinRefrigeracion(std::string_view zona) {
  using namespace std::string_view_literals;
  return zona == "C1"sv || zona == "D1"sv || zona == "E1"sv;
}
