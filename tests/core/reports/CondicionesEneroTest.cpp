// The January condensation conditions of the HE1 reports: interior humidity by class (an index
// outside the three classes taken as class 3), and the exterior lines at, above and below the
// capital's altitude, with the capping sentence.
#include <gtest/gtest.h>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/CondicionesEnero.h"

namespace {

// Twelve spaces, the indent of every value line checked below: each expected line is this prefix
// plus its label and value.
const std::string k12 = "            ";

// Indices 0, 1 and 2 print a class heading (index + 3) and humidities 55, 62 and 70; indices 3 and
// -1 print no heading and fall back to 55, the humidity of index 0.
TEST(CondicionesEnero, InteriorHumidityByHygrometryClass) {
  struct Caso {
    int Indice;
    int Humedad;
    bool LineaClase;
  };
  for (const Caso& c :
       {Caso{0, 55, true}, Caso{1, 62, true}, Caso{2, 70, true}, Caso{3, 55, false}, Caso{-1, 55, false}}) {
    SCOPED_TRACE(c.Indice);
    EXPECT_EQ(HumedadInterior(c.Indice), c.Humedad);
    DatosClimaticos clima;
    const std::vector<std::string> l = LineasCondicionesEnero(c.Indice, 0, clima);
    // The class heading comes first only for a valid index, so later lines sit one place further
    // down then; the line at index d, just before the humidity, is not checked.
    const size_t d = c.LineaClase ? 1 : 0;
    if (c.LineaClase) {
      EXPECT_EQ(l[0], "    Condiciones de cálculo de condensaciones: Clase higrometría " +
                          std::to_string(c.Indice + 3));
    }
    EXPECT_EQ(l[d + 1], k12 + "Humedad relativa interior (%) : " + std::to_string(c.Humedad));
    // Saturation pressure at 20 ºC times the humidity as a fraction, narrowed to float before
    // formatting to five significant digits like the report; for index 1 that is the pressure at
    // 20 ºC times 0.62.
    const float pi = static_cast<float>(TFunBas::CalcPresionSaturacion(20) * c.Humedad * 0.01);
    EXPECT_EQ(l[d + 2],
              k12 + "Lo que da una presión parcial interior (Pa) : " + FloatToStrF(pi, ffGeneral, 5, 0));
  }
}

TEST(CondicionesEnero, ExteriorLinesByAltitude) {
  // The decimal comma is why the expected figures read "97,5" and "690,4".
  ScopedDecimalSeparator coma{','};
  DatosClimaticos clima;
  clima.AltitudCapital = 700;
  clima.TempEneroCapital = 5;
  clima.HumedadEneroCapital = 80;
  clima.TempEnero = 2;
  clima.HumedadEnero = 97.5f;
  clima.PresionVaporEnero = 690.4f;
  struct Caso {
    int Altitud;
    float Humedad;
    std::vector<std::string> Cola;  // the lines after the interior ones
  };
  // The capital's partial pressure from its 5 ºC and 80 %, built like the interior one; both
  // off-altitude cases print it.
  const float pc = static_cast<float>(TFunBas::CalcPresionSaturacion(5) * 80 * 0.01);
  const std::string capital =
      k12 + "Lo que da una presión parcial exterior (Pa) : " + FloatToStrF(pc, ffGeneral, 5, 0);
  // At the capital's own 700 m the three stored January lines print directly; at 1000 m (300
  // above) and 650 m (-50 below) the capital's lines, the height difference and the derived
  // temperature follow, and with a stored humidity of 100 the capping sentence and a final
  // pressure line replace the humidity value.
  const Caso casos[] = {
      {700,
       97.5f,
       {k12 + "Temperatura exterior en Enero(ºC) : 2", k12 + "Humedad relativa exterior en Enero(%) : 97,5",
        k12 + "Lo que da una presión parcial exterior (Pa) : 690,4"}},
      {1000,
       97.5f,
       {k12 + "La temperatura de la capital de provincia en Enero(ºC) : 5",
        k12 + "La humedad relativa exterior de la capital de provincia en Enero(ºC) : 80", capital,
        k12 + "Como la diferencia de cotas (m) es : 300",
        k12 + "Tenemos una temperatura exterior en Enero (ºC) : 2",
        k12 + "Lo que da una humedad relativa exterior en Enero (%) : 97,5"}},
      {650,
       100,
       {k12 + "La temperatura de la capital de provincia en Enero(ºC) : 5",
        k12 + "La humedad relativa exterior de la capital de provincia en Enero(ºC) : 80", capital,
        k12 + "Como la diferencia de cotas (m) es : -50",
        k12 + "Tenemos una temperatura exterior en Enero (ºC) : 2",
        k12 + "Lo que da una humedad relativa mayor del 100%, por lo tanto se fija en 100%",
        k12 + "Resultando finalmente una presión parcial exterior (Pa) : 690,4"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Altitud);
    // The climate data is shared by the cases, so the humidity is set again each time.
    clima.HumedadEnero = c.Humedad;
    const std::vector<std::string> l = LineasCondicionesEnero(0, c.Altitud, clima);
    // Index 0 gives the class heading and three interior lines, so the first four are skipped and
    // only the exterior tail is compared.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.end()), c.Cola);
  }
}

}  // namespace
