/*
 * Builds the text lines of the January condensation conditions. HumedadInterior turns the
 * hygrometry index into an interior humidity, and LineasCondicionesEnero combines it with the
 * saturation pressure at 20 ºC to give the interior partial pressure. The exterior values come
 * from the climate record, either directly or, when the altitude differs from the capital's,
 * through the capital's values.
 */
#include "core/reports/CondicionesEnero.h"

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"

namespace {

// The twelve-blank indent that starts every line after the class line.
const std::string k12 = "            ";

// General notation with 5 significant digits.
std::string General(float v) { return FloatToStrF(v, ffGeneral, 5, 0); }

}  // namespace

int HumedadInterior(int higrometria) {
  switch (higrometria) {
    case 1:
      return 62;
    case 2:
      return 70;
    default:
      return 55;
  }
}

std::vector<std::string> LineasCondicionesEnero(int higrometria, int altitud, const DatosClimaticos& clima,
                                                const std::string& humedadCapital) {
  std::vector<std::string> l;
  // Indices 0..2 are printed as classes 3..5. Any other index gets no class line, yet the interior
  // lines still follow with 55 %.
  if (higrometria >= 0 && higrometria <= 2) {
    l.push_back("    Condiciones de cálculo de condensaciones: Clase higrometría " +
                std::to_string(higrometria + 3));
  }
  const int hri = HumedadInterior(higrometria);
  // The interior partial pressure is the saturation pressure at 20 ºC times hri / 100. For
  // example, index 1 gives 62 % of that saturation pressure.
  const float pi = static_cast<float>(TFunBas::CalcPresionSaturacion(20) * hri * 0.01);
  l.push_back(k12 + "Temperatura interior (ºC) : 20");
  l.push_back(k12 + "Humedad relativa interior (%) : " + std::to_string(hri));
  l.push_back(k12 + "Lo que da una presión parcial interior (Pa) : " + General(pi));
  // This is an exact comparison of the altitude, converted to float, with the capital's altitude.
  // Only an equal altitude prints the building's three values and returns early, skipping the
  // capital lines.
  if (static_cast<float>(altitud) == clima.AltitudCapital) {
    l.push_back(k12 + "Temperatura exterior en Enero(ºC) : " + General(clima.TempEnero));
    l.push_back(k12 + "Humedad relativa exterior en Enero(%) : " + General(clima.HumedadEnero));
    l.push_back(k12 + "Lo que da una presión parcial exterior (Pa) : " + General(clima.PresionVaporEnero));
    return l;
  }
  // The capital's partial pressure is computed here from its temperature and humidity. The
  // building's own pressure is taken ready-made from PresionVaporEnero.
  const float pc = static_cast<float>(TFunBas::CalcPresionSaturacion(clima.TempEneroCapital) *
                                      clima.HumedadEneroCapital * 0.01);
  l.push_back(k12 +
              "La temperatura de la capital de provincia en Enero(ºC) : " + General(clima.TempEneroCapital));
  l.push_back(k12 + humedadCapital + General(clima.HumedadEneroCapital));
  l.push_back(k12 + "Lo que da una presión parcial exterior (Pa) : " + General(pc));
  l.push_back(k12 + "Como la diferencia de cotas (m) es : " +
              General(static_cast<float>(altitud) - clima.AltitudCapital));
  l.push_back(k12 + "Tenemos una temperatura exterior en Enero (ºC) : " + General(clima.TempEnero));
  // A humidity of exactly 100 is read as capped, so the capping sentence and the record's final
  // pressure replace the humidity line. Any other value prints only the humidity line.
  if (clima.HumedadEnero == 100.0f) {
    l.push_back(k12 + "Lo que da una humedad relativa mayor del 100%, por lo tanto se fija en 100%");
    l.push_back(k12 + "Resultando finalmente una presión parcial exterior (Pa) : " +
                General(clima.PresionVaporEnero));
  } else {
    l.push_back(k12 +
                "Lo que da una humedad relativa exterior en Enero (%) : " + General(clima.HumedadEnero));
  }
  return l;
}
