// Performance curves of the residential generators at their reference points.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/engine/SistemasPrueba.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;

// Each case evaluates one performance curve of a fresh calculation object at a fixed point and
// compares it with its own expected value and tolerance; a tolerance of 0 requires the exact
// float. Most reference points (outdoor wet bulb 6, indoor 19 with 27 and 35, part load 1) expect
// 1, but CapTBombaCalorAgua at wet bulb 6 expects 0.999.
TEST(CalculoCurvas, ReferencePointsAndPartLoad) {
  Prueba p;
  calculo& c = *p.c;
  // The lambdas capture c by reference, so every case must be evaluated while p is still alive, as
  // it is inside this test.
  struct Caso {
    const char* que;
    std::function<float()> curva;
    double esperado, tolerancia;
  };
  const Caso casos[] = {
      {"ConFCPBombaCalorAgua(0.1)", [&] { return c.ConFCPBombaCalorAgua(0.1f); }, 0.178, 1e-3},
      {"ConRefFCP(0)", [&] { return c.ConRefFCP(0); }, 0.20123007, 1e-7},
      {"ConCalFCP(0)", [&] { return c.ConCalFCP(0); }, 0.08565215, 1e-7},
      {"CapRefT(17.8,25,35)", [&] { return c.CapRefT(17.8f, 25, 35); }, 0.934, 1e-3},
      {"CapRefT(17.8,27,35)", [&] { return c.CapRefT(17.8f, 27, 35); }, 1.070, 1e-3},
      {"RenFCPCaldera Condensacion 0.5", [&] { return c.RenFCPCaldera("Condensacion", 0.5f); }, 1.0457, 1e-6},
      {"RenFCPCaldera Baja temperatura 0.3", [&] { return c.RenFCPCaldera("Baja temperatura", 0.3f); }, 1, 0},
      {"RenFCPCaldera Estandar 0", [&] { return c.RenFCPCaldera("Estandar", 0); }, 0.97, 1e-7},
      {"RenFCPCaldera Biomasa 1", [&] { return c.RenFCPCaldera("Biomasa", 1); }, 1, 1e-7},
      {"RenFCPCaldera Electrica 0", [&] { return c.RenFCPCaldera("Electrica", 0); }, 0.9363, 1e-7},
      {"RenFCPCalderaACS Convencional 0.5", [&] { return c.RenFCPCalderaACS("Convencional", 0.5f); }, 0.96565,
       1e-6},
      {"RenFCPCalderaACS Electrica 0.2", [&] { return c.RenFCPCalderaACS("Electrica", 0.2f); }, 1, 0},
      {"CapCalT at tw 6", [&] { return c.CapCalT(20, 6); }, 1, 1e-6},
      {"ConCalT at tw 6", [&] { return c.ConCalT(6); }, 1, 1e-6},
      {"ConTBombaCalorAgua at tw 6", [&] { return c.ConTBombaCalorAgua(60, 6); }, 1, 1e-6},
      {"CapTBombaCalorAgua at tw 6", [&] { return c.CapTBombaCalorAgua(60, 6); }, 0.999, 1e-6},
      {"CapRefT(19,27,35)", [&] { return c.CapRefT(19, 27, 35); }, 1, 1e-6},
      {"ConRefT(19,35)", [&] { return c.ConRefT(19, 35); }, 1, 1e-6},
      {"ConFCPBombaCalorAgua(1)", [&] { return c.ConFCPBombaCalorAgua(1); }, 1, 3e-7},
      {"ConRefFCP(1)", [&] { return c.ConRefFCP(1); }, 1, 3e-7},
      {"ConCalFCP(1)", [&] { return c.ConCalFCP(1); }, 1, 3e-7},
      {"ClampFCP(0.4)", [&] { return c.ClampFCP(0.4f); }, 0.4f, 0},
      {"boiler temperature curves",
       [&] { return c.CapTCaldera("Condensacion", 60) * c.RenTCalderaACS("x", 1); }, 1, 0},
  };
  // The streamed label names the failing case, since all cases share this one assertion line.
  for (const Caso& k : casos) EXPECT_TRUE(Cerca(k.esperado, k.curva(), k.tolerancia)) << k.que;
}

// Part-load ratios above 1 must behave as 1: each curve must return exactly its value at 1.
// EXPECT_EQ allows no rounding, 1.0001 tests just past the limit and 7 tests far beyond it.
TEST(CalculoCurvas, PartLoadAboveOneIsTheValueAtOne) {
  Prueba p;
  calculo& c = *p.c;
  for (const float plr : {1.0001f, 1.5f, 7.0f}) {
    EXPECT_EQ(c.ConFCPBombaCalorAgua(plr), c.ConFCPBombaCalorAgua(1)) << plr;
    EXPECT_EQ(c.ConRefFCP(plr), c.ConRefFCP(1)) << plr;
    EXPECT_EQ(c.ConCalFCP(plr), c.ConCalFCP(1)) << plr;
    // ClampFCP is the limiter itself, so it must yield exactly 1.0f for every input above 1.
    EXPECT_EQ(c.ClampFCP(plr), 1.0f) << plr;
    EXPECT_EQ(c.RenFCPCaldera("Condensacion", plr), c.RenFCPCaldera("Condensacion", 1)) << plr;
    EXPECT_EQ(c.RenFCPCalderaACS("Convencional", plr), c.RenFCPCalderaACS("Convencional", 1)) << plr;
  }
}
