// The savings page's figures and texts; see Ahorros.h.
#include "core/results/Ahorros.h"

#include <utility>

#include "core/engine/Calificable.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/PanelCalificacion.h"

namespace resultados {

// Entry k titles entry k of the array from ValoresAhorro, so both must keep the same order. The
// trailing blanks differ from title to title.
const GraficaAhorro kGraficasAhorro[kNumGraficasAhorro] = {
    {"Demanda Calefacción ", "kWh/m2"},     {"Demanda Refrigeración ", "kWh/m2"},
    {"Emisiones Calefacción ", "kgCO2/m2"}, {"Emisiones Refrigeración", "kgCO2/m2"},
    {"Emisiones ACS", "kgCO2/m2"},          {"Emisiones Totales", "kgCO2/m2"},
};

std::array<float, kNumGraficasAhorro> ValoresAhorro(const BaseCalculo& b) {
  // Each value is element [0] of its series, taken in the order heating demand, cooling demand,
  // heating, cooling and hot-water CO2. The rated total comes last.
  return {b.Mensual(33)[0], b.Mensual(32)[0], b.Mensual(1)[0],
          b.Mensual(0)[0],  b.Mensual(2)[0],  b.EmisionesTotales};
}

std::string TextoAhorro(float base, float mejorado) {
  if (base == 0.0f) return "";
  // The arithmetic is done in long double. For example, base 50 and mejorado 40 give
  // (50-40)*100/50 = 20, shown as "Ahorro: 20 %".
  const long double ahorro = (static_cast<long double>(base) - mejorado) * 100 / base;
  std::string numero = FloatToStrF(static_cast<double>(ahorro), ffFixed, 5, 0);
  // A slight worsening rounds to "-0" (base 100, mejorado 100.4 gives -0.4), which is shown as 0.
  if (numero == "-0") numero = "0";
  return "Ahorro: " + numero + " %";
}

std::string MotivoSinAhorros(const Edificio& actual, const BaseCalculo& baseActual, const Edificio& mejorado,
                             const BaseCalculo& baseMejorado) {
  std::string motivo;
  for (const auto& [prefijo, motivoEdificio] :
       {std::pair{"Actual: ", MotivoSinCalificacion(actual, baseActual)},
        std::pair{"Mejorado: ", MotivoSinCalificacion(mejorado, baseMejorado)}}) {
    // A building that can be rated adds no line. The "\n" goes only between two lines, so the
    // result never starts or ends with one.
    if (motivoEdificio.empty()) continue;
    if (!motivo.empty()) motivo += "\n";
    motivo += prefijo + motivoEdificio;
  }
  return motivo;
}

std::string TextoClaseAhorro(const std::string& prefijo, const std::string& letra, float valor) {
  // For example, "Actual: ", "B" and 12.34 give "Actual: B 12.3".
  return prefijo + letra + " " + F1(valor);
}

}  // namespace resultados
