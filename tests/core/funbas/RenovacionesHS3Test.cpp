// The HS3 air-change proposal: the worked cases of the Global page and dwelling counts far beyond
// what 32-bit products can hold.
#include "core/funbas/RenovacionesHS3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/Registros.h"

namespace {

TEST(RenovacionesHS3, WorkedCases) {
  struct Caso {
    TipologiaVivienda a;
    TipologiaVivienda b;
    int ultima;
    float volumen;
    float esperado;
  };
  const Caso casos[] = {
      {{1, 1, 0, 0, 1, 5}, {}, 0, 300, 0.30f},                  // extract 25 l/s
      {{1, 2, 1, 1, 2, 10}, {}, 0, 300, 0.60f},                 // supply 40, extract 50
      {{4, 2, 1, 1, 1, 5}, {2, 1, 0, 0, 1, 5}, 1, 600, 1.26f},  // 4 x 40 + 2 x 25 = 210 l/s
      {{1, 1, 0, 0, 1, 5}, {9, 9, 9, 9, 9, 9}, 0, 300, 0.30f},  // typology 2 not in use
      {{1, 1, 0, 0, 1, 5}, {}, 0, 0, 0.0f},                     // no volume
  };
  for (const Caso& c : casos) {
    Ventilacion v;
    v.Tipologia1 = c.a;
    v.Tipologia2 = c.b;
    v.UltimaTipologia = c.ultima;
    EXPECT_NEAR(CalcRenovacionesHS3(v, "1", c.volumen), c.esperado, 1e-6f) << c.volumen;
  }
  Ventilacion v;
  v.Tipologia1 = {1, 1, 0, 0, 1, 5};
  EXPECT_EQ(CalcRenovacionesHS3(v, "2", 300), 0.0f);
}

TEST(RenovacionesHS3, HugeCountsDoNotOverflow) {
  Ventilacion v;
  v.Tipologia1 = {1000000000, 1000000000, 1000000000, 1000000000, 0, 0};
  const float r = CalcRenovacionesHS3(v, "0", 300);
  // supply = 10e9 + 5e9 + 3e9 x 3e9 = 9.000000015e18 l/s per dwelling, times 1e9 dwellings.
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_NEAR(r / (9.000000015e27f * 3.6f / 300.0f), 1.0f, 1e-6f);
}

}  // namespace
