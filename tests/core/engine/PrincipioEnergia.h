// No energy for free: what a run says the equipment met of each use (heating, cooling, hot water)
// has its final energy, and the two keep a ratio that the kinds of equipment meeting that use can
// reach (1,2 for boilers, 1 for electric heaters, 15 for heat pumps and coolers: DominioEquipos.h).
// The principle the tests check over the fixtures and the calculation fuzz checks over its
// mutated projects.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/DominioEquipos.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/platform/text/SysUtils.h"

namespace principio_energia {

// What breaks the principle in the run `b` of `e`, one sentence per use; empty when nothing does.
// Rounding is forgiven: a met demand below a ten-thousandth of the use's demand (or 0,01 kWh)
// counts as none, and a ratio may pass its bound by a ten-thousandth.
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
    const float maximo = RendimientoMaximo(e, u.uso);
    if (!(energia > 0)) {
      fallos.push_back(que + " (demanda abastecida sin energía)");
    } else if (servida / energia > maximo * 1.0001) {
      fallos.push_back(que + " (rendimiento " + FloatToStr(servida / energia) +
                       ", y sus equipos no pasan de " + FloatToStr(maximo) + ")");
    }
  }
  return fallos;
}

}  // namespace principio_energia
