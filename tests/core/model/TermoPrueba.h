// The hot-water service of the buildings the tests make in code. Without a hot-water service no
// building is rated (core/engine/Calificable.h): a test that rates, certifies or studies such a
// building gives it this one, an electric heater without tank.
#pragma once

#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"

namespace termo_prueba {

// Adds to `e` the service "Termo" of `unidades` electric heaters of 2 kW and 95 % without tank,
// serving `superficie` m2 of hot water: enough for the hot water of a few hundred square metres.
// Hot water is met only by services that serve some floor: with no area it meets nothing and the
// building is not rated.
inline SistemaResidencial* AnadeTermo(Edificio& e, float superficie, int unidades = 1) {
  Instalaciones termo;
  termo.ACS = "Si";
  termo.TipoACS = "Electrica";
  termo.PotCalorNACS = 2;  // kW
  termo.RendNACS = 95;     // %
  termo.Acumulador = "No";
  termo.NumEquiposACS = unidades;
  auto* servicio = new SistemaResidencial("Termo", superficie, 0, 0, "ACS");
  servicio->AddInstalaciones(termo);
  e.AddSistemaResidencial(servicio);
  return servicio;
}

}  // namespace termo_prueba
