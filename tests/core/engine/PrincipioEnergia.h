// No energy for free: what a run says the equipment met of each use (heating, cooling, hot water)
// has its final energy, and the two keep a ratio that the kinds of equipment meeting that use can
// reach (DominioEquipos.h): heat or cold from a gaseous or liquid fuel at most what the use's
// equipment on such fuels reaches (1,2 for a boiler, 2 for a unit of known seasonal efficiency
// that the fuel drives), from a solid fuel at most 1,2, from electricity at most what the use's
// electric equipment reaches (1 for electric heaters and boilers, 15 for heat pumps, coolers and
// electric units of known seasonal efficiency). So the demand met is at most the sum of each kind
// of energy times its bound. Nor does a building whose equipment is far below any machine get a
// rating: no generator delivers less than a tenth of the energy it draws. The principle the tests
// check over the fixtures and the calculation fuzz checks over its mutated projects.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/DominioEquipos.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"

namespace principio_energia {

// The final energy of the defined services (the default systems' apart) for `uso` in the run `b`,
// kWh: of electricity, of the four gaseous and liquid fuels and of the two solid ones. Summed over
// the months (the fuel rows keep no year entry).
struct EnergiaPorTipo {
  double Electricidad = 0, Fluidos = 0, Solidos = 0;
};
inline EnergiaPorTipo EnergiaDefinida(const BaseCalculo& b, UsoServicio uso) {
  EnergiaPorTipo e;
  for (int k = 0; k < 7; ++k) {
    const EnergiaGenerador clase = EnergiaDeIndice(k);
    double& destino = clase == EnergiaGenerador::Electricidad        ? e.Electricidad
                      : clase == EnergiaGenerador::CombustibleFluido ? e.Fluidos
                                                                     : e.Solidos;
    for (int m = 1; m <= 12; ++m) destino += b.Mensual(9 + 3 * k + static_cast<int>(uso))[m];
  }
  return e;
}

// What breaks the principle in the run `b` of `e`, one sentence per use; empty when nothing does.
// Rounding is forgiven: a met demand below a ten-thousandth of the use's demand (or 0,01 kWh)
// counts as none, and the met demand may pass its bound by a ten-thousandth.
inline std::vector<std::string> Incumplimientos(const Edificio& e, const BaseCalculo& b) {
  std::vector<std::string> fallos;
  const float superficie = SuperficieEdificio(e);
  // A building without its measures (a floor of 1E-30 m2) has no figure per m2 that means
  // anything, and the program shows none of them: its run's sums can be infinite or not a number.
  if (!(superficie > 0) || !MotivoSinMedidas(e).empty()) return fallos;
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
    const double maximoFluidos = RendimientoMaximo(e, u.uso, EnergiaGenerador::CombustibleFluido);
    const double maximoSolidos = RendimientoMaximo(e, u.uso, EnergiaGenerador::CombustibleSolido);
    const double tope = maximoFluidos * porTipo.Fluidos + maximoSolidos * porTipo.Solidos +
                        maximoElectrico * porTipo.Electricidad;
    if (!(energia > 0)) {
      fallos.push_back(que + " (demanda abastecida sin energía)");
    } else if (servida > tope * 1.0001) {
      fallos.push_back(que + " (" + FloatToStr(porTipo.Fluidos) +
                       " kWh de combustibles gaseosos o líquidos, a " + FloatToStr(maximoFluidos) +
                       " como mucho, " + FloatToStr(porTipo.Solidos) + " kWh de combustibles sólidos, a " +
                       FloatToStr(maximoSolidos) + " como mucho, y " + FloatToStr(porTipo.Electricidad) +
                       " kWh de electricidad, a " + FloatToStr(maximoElectrico) + " como mucho, dan " +
                       FloatToStr(tope) + " kWh)");
    }
  }
  return fallos;
}

// The generators of a building the program rates that deliver less than a tenth of what they draw,
// one sentence each; empty when none does (or the building is not rated). Read from each record's
// own rated figures, as the calculation takes them (RecorreGeneradores): a heat pump's, air
// conditioner's or electric heater's output over its power drawn, a boiler's nominal efficiency, a
// seasonal efficiency. A record of no units covers nothing, and so does a unit of known seasonal
// efficiency that names no energy; a figure of 0 is a record not filled in, which covers nothing
// too. A ratio within a millionth of the floor is forgiven (the program compares in single
// precision).
inline std::vector<std::string> GeneradoresBajoDominio(const Edificio& e, const BaseCalculo& b) {
  std::vector<std::string> fallos;
  if (!MotivoSinCalificacion(e, b).empty()) return fallos;
  constexpr double kSuelo = 0.1 * (1 - 1e-6);
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      RecorreGeneradores(servicio.GetTipo(), *servicio.GetInstalaciones(k), [&](const GeneradorEquipo& g) {
        if (g.Unidades <= 0) return;
        double razon = 0;
        switch (g.Clase) {
          case ClaseGenerador::Caldera:
          case ClaseGenerador::CalderaElectrica:
            razon = 0.01 * g.Rendimiento;
            break;
          case ClaseGenerador::Estacional:
            if (g.Energia == EnergiaGenerador::Ninguna) return;
            razon = g.Rendimiento;
            break;
          case ClaseGenerador::Resistencias:
          case ClaseGenerador::BombaCalor:
          case ClaseGenerador::Frio:
            if (!(g.Consumida > 0) || !(g.Salida > 0)) return;
            razon = static_cast<double>(g.Salida) / g.Consumida;
            break;
        }
        if (razon > 0 && razon < kSuelo)
          fallos.push_back("servicio \"" + servicio.GetNombre() + "\", equipo " + std::to_string(k + 1) +
                           ": da " + FloatToStr(static_cast<float>(razon)) +
                           " por unidad de energía consumida y el edificio se califica");
      });
    }
  }
  return fallos;
}

}  // namespace principio_energia
