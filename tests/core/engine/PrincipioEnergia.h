// No energy for free: what a run says the equipment met of each use (heating, cooling, hot water)
// has its final energy, and the two keep a ratio that the kinds of equipment meeting that use can
// reach (DominioEquipos.h): heat from a fuel at most 1,2 per unit of the fuel (a boiler, a stove of
// known seasonal efficiency), from electricity at most what the use's electric equipment reaches
// (1 for electric heaters and boilers, 15 for heat pumps, coolers and electric units of known
// seasonal efficiency). So the demand met is at most 1,2 times the fuels' energy plus that bound
// times the electricity. The principle the tests check over the fixtures and the calculation fuzz
// checks over its mutated projects.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/DominioEquipos.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/platform/text/SysUtils.h"

namespace principio_energia {

// The final energy of the defined services (the default systems' apart) for `uso` in the run `b`,
// kWh: of electricity, and of the six fuels together. Summed over the months (the fuel rows keep
// no year entry).
struct EnergiaPorTipo {
  double Electricidad = 0, Combustibles = 0;
};
inline EnergiaPorTipo EnergiaDefinida(const BaseCalculo& b, UsoServicio uso) {
  EnergiaPorTipo e;
  for (int k = 0; k < 7; ++k)
    for (int m = 1; m <= 12; ++m)
      (k == 0 ? e.Electricidad : e.Combustibles) += b.Mensual(9 + 3 * k + static_cast<int>(uso))[m];
  return e;
}

// What breaks the principle in the run `b` of `e`, one sentence per use; empty when nothing does.
// Rounding is forgiven: a met demand below a ten-thousandth of the use's demand (or 0,01 kWh)
// counts as none, and the met demand may pass its bound by a ten-thousandth.
inline std::vector<std::string> Incumplimientos(const Edificio& e, const BaseCalculo& b) {
  std::vector<std::string> fallos;
  const float superficie = SuperficieEdificio(e);
  if (!(superficie > 0)) return fallos;
  const struct {
    const char* nombre;
    UsoServicio uso;
    float servida, demanda;  // kWh
    float final, defecto;    // kWh/m2 a year
  } usos[] = {
      {"calefacción", UsoServicio::Calefaccion, b.DemandaAbastecidaCalef,
       b.DemandaAbastecidaCalef + b.DemandaNoAbastecidaCalef + b.DemandaSinSistemaCalef, b.FinalCalef[0],
       b.FinalCalefDefecto[0]},
      {"refrigeración", UsoServicio::Refrigeracion, b.DemandaAbastecidaRefrig,
       b.DemandaAbastecidaRefrig + b.DemandaNoAbastecidaRefrig + b.DemandaSinSistemaRefrig, b.FinalRefrig[0],
       b.FinalRefrigDefecto[0]},
      {"ACS", UsoServicio::ACS, b.DemandaAbastecidaACS, b.DemandaAbastecidaACS + b.DemandaNoAbastecidaACS,
       b.FinalACS[0], b.FinalACSDefecto[0]},
  };
  for (const auto& u : usos) {
    const double servida = u.servida;
    const double energia = (static_cast<double>(u.final) - u.defecto) * superficie;
    const std::string que = std::string(u.nombre) + ": abastecidos " + FloatToStr(servida) + " kWh con " +
                            FloatToStr(energia) + " kWh de energía final";
    if (!std::isfinite(servida) || servida < -0.01 || !std::isfinite(energia)) {
      fallos.push_back(que + " (no son cifras válidas)");
      continue;
    }
    if (servida <= std::max(0.01, 1e-4 * std::fabs(static_cast<double>(u.demanda)))) continue;
    const EnergiaPorTipo porTipo = EnergiaDefinida(b, u.uso);
    const double maximoElectrico = RendimientoMaximo(e, u.uso, EnergiaGenerador::Electricidad);
    const double tope =
        kRendimientoMaximoCaldera * porTipo.Combustibles + maximoElectrico * porTipo.Electricidad;
    if (!(energia > 0)) {
      fallos.push_back(que + " (demanda abastecida sin energía)");
    } else if (servida > tope * 1.0001) {
      fallos.push_back(que + " (" + FloatToStr(porTipo.Combustibles) +
                       " kWh de combustibles, a 1,2 como mucho, y " + FloatToStr(porTipo.Electricidad) +
                       " kWh de electricidad, a " + FloatToStr(maximoElectrico) + " como mucho, dan " +
                       FloatToStr(tope) + " kWh)");
    }
  }
  return fallos;
}

}  // namespace principio_energia
