// Figures a model can hold but no building has (they reach it from a file or from code): a
// negative or not-a-number efficiency, area, share, unit count, UA or set point, an altitude far
// above any. The calculation guards what it divides by or scales with, so that none of them gives
// a negative demand or energy, a free energy, or a value that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/engine/SistemasPrueba.h"
#include "core/funbas/FunBas.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Hour 10 lies within hours 1 to 744, the span the fixed-fuel test fills as January.
constexpr int kHoraEnero = 10;

// Sums monthly rows 9 to 29 over months 1 to 12 only, so fuel booked in any of those rows makes
// the total nonzero.
float TotalCombustibles(const BaseCalculo& b) {
  float t = 0;
  for (int fila = 9; fila <= 29; ++fila)
    for (int m = 1; m <= 12; ++m) t += b.Mensual(fila)[m];
  return t;
}

Instalaciones CalderaACS(float kw, float rend, int unidades = 1) {
  Instalaciones r = RegistroVacio();
  r.ACS = "Si";
  r.TipoACS = "Convencional";
  r.CombustibleACS = "GasNatural";
  r.PotCalorNACS = kw;
  r.RendNACS = rend;
  r.NumEquiposACS = unidades;
  return r;
}

// A zero efficiency or Joule power leaves that part off the record, so this helper cannot build a
// heater whose efficiency is exactly zero.
Instalaciones Unizona(float rend, float potJoule, float weJoule) {
  Instalaciones r = RegistroVacio();
  r.Unizona = "Si";
  r.NumEquiposCalefaccion = 1;
  if (rend != 0) {
    r.RendCte = "Si";
    r.RendCalefaccion = rend;
    r.CombustibleRendCteCalef = "GasNatural";
  }
  if (potJoule != 0) {
    r.Joule = "Si";
    r.PotCalorJoule = potJoule;
    r.WeJoule = weJoule;
  }
  return r;
}

// Summed in double over hours 1 to 8760 (index 0 is skipped). One NaN or infinite hour makes the
// whole sum non-finite, which the isfinite checks rely on.
double Suma(const float* serie) {
  double s = 0;
  for (int h = 1; h <= 8760; ++h) s += serie[h];
  return s;
}

// std::min keeps m when an hour is NaN, so a NaN after hour 1 goes unseen here. The Suma check is
// what catches it.
float Minimo(const float* serie) {
  float m = serie[1];
  for (int h = 2; h <= 8760; ++h) m = std::min(m, serie[h]);
  return m;
}

}  // namespace

TEST(ValoresFueraDeRango, ARecordWithANegativeOrNonNumericFigureCoversNothingAndBooksNoEnergy) {
  struct Caso {
    const char* que;
    Instalaciones r;
    const char* servicio;
  };
  const Caso casos[] = {
      {"boiler efficiency -1 % (gave -976 kg/m2 and class A)", CalderaACS(24, -1), "ACS"},
      {"boiler efficiency not a number", CalderaACS(24, kNaN), "ACS"},
      {"minus one unit of negative power", CalderaACS(-24, 90, -1), "ACS"},
      {"seasonal efficiency -0.9", Unizona(-0.9f, 0, 0), "Calefaccion"},
      {"electric heaters that give power back", Unizona(0, 5, -5), "Calefaccion"},
  };
  for (const Caso& k : casos) {
    Prueba p;
    // The outputs start at -1, so a call that never writes them fails the checks below instead of
    // passing by chance.
    float restoACS = -1, restoCal = -1, restoRef = -1;
    // The 4, 3 and 2 are the hot-water, heating and cooling demands offered to the record. A bad
    // record must hand all three back unmet and book no fuel.
    p.c->CalcGeneradorHora(6, 17.8f, 25, 35, &k.r, k.servicio, 4, 3, 2, restoACS, restoCal, restoRef,
                           kHoraEnero);
    EXPECT_EQ(restoACS, 4.0f) << k.que;
    EXPECT_EQ(restoCal, 3.0f) << k.que;
    EXPECT_EQ(restoRef, 2.0f) << k.que;
    EXPECT_EQ(TotalCombustibles(p.Base()), 0.0f) << k.que;
  }
  // A normal record still works: 2 kWh at 80 % from 24 kW.
  Prueba p;
  float restoACS = -1, restoCal = -1, restoRef = -1;
  const Instalaciones r = Unizona(0.8f, 0, 0);
  p.c->CalcGeneradorHora(6, 17.8f, 25, 35, &r, "Calefaccion", 0, 2, 0, restoACS, restoCal, restoRef,
                         kHoraEnero);
  EXPECT_EQ(restoCal, 0.0f);
  // 2 kWh of heating at 80 % needs 2 / 0.8 = 2.5 kWh of gas, and no heating is left over.
  EXPECT_TRUE(Cerca(2.5, TotalCombustibles(p.Base())));
}

TEST(ValoresFueraDeRango, AFixedFuelCaseWithANegativeEfficiencyBooksNothing) {
  Prueba p(100);
  // With both the demand and the efficiency negative, a plain division would give -1 / -0.85 ≈
  // 1.18 kWh an hour, a positive energy. A zero result therefore shows the negative efficiency
  // itself is refused.
  for (int h = 1; h <= 744; ++h) p.Zona().DemandaCalefaccion[h] = -1;
  BaseCalculo b = p.Base();
  b.SistemaCalef = "CasoConcreto";
  b.CombustibleCalef = "GasNatural";
  b.RendimientoCalef = -0.85f;
  // The altered base must be stored before CalcConsumosSistemas runs, and it is read back
  // afterwards to see the results.
  p.c->SetBaseCalculo(b);
  p.c->CalcConsumosSistemas();
  b = p.Base();
  EXPECT_EQ(b.FinalGasNaturalCalef[1], 0.0f);
  EXPECT_EQ(b.EmisionesCalef[0], 0.0f);
}

TEST(ValoresFueraDeRango, ANegativeServedAreaCountsAsNoneAndLeavesNoNegativeDemand) {
  Prueba p(100);
  Instalaciones caldera = RegistroVacio();
  caldera.Radiadores = "Si";
  caldera.TipoCaldera = "Baja temperatura";
  caldera.CombustibleCaldera = "GasNatural";
  caldera.PotCalorNRadiad = 50;
  caldera.RendNRadiad = 100;
  caldera.NumEquiposCalefaccion = 1;
  p.Servicio("Calefaccion", 0, 100, 0, caldera);
  // A second service of -60 m2 must count as 0 m2, not reduce the 100 m2, or the share it takes
  // would turn negative.
  p.Servicio("Calefaccion", 0, -60, 0, caldera);
  Instalaciones termo = CalderaACS(10, 100);
  termo.TipoACS = "Electrica";
  p.Servicio("ACS", -40, 0, 0, termo);
  p.Zona().DemandaCalefaccion[5] = -4;
  p.Zona().DemandaACS[5] = 1;
  p.c->SplitDemandaHora(10, 17, 20, 5, 5, -40);
  const BaseCalculo b = p.Base();
  // The service of 100 m2 meets the whole heating demand; the one of -60 m2 meets nothing.
  EXPECT_TRUE(Cerca(4, b.FinalGasNaturalCalef[1]));
  EXPECT_GE(b.DemandaNoAbastecidaCalef, 0.0f);
  EXPECT_GE(b.DemandaNoAbastecidaACS, 0.0f);
  EXPECT_GE(b.DemandaSinSistemaCalef, 0.0f);
  // Nothing falls to the default system, because the 100 m2 service meets the whole demand.
  EXPECT_EQ(b.FinalCalefDefecto[1], 0.0f);
}

TEST(ValoresFueraDeRango, HotWaterDemandIsNeverNegative) {
  struct Caso {
    const char* que;
    float aporte;    // %
    float consigna;  // both set points, degC
    float ua;        // W/K
    int unidades;
  };
  const Caso casos[] = {
      {"solar share of 150 %", 150, 60, 1, 1},   {"solar share not a number", kNaN, 60, 1, 1},
      {"negative tank set point", 0, -20, 1, 1}, {"negative UA", 0, 60, -3, 1},
      {"negative unit count", 0, 60, 1, -2},     {"negative UA and unit count", 0, 60, -3, -2},
  };
  for (const Caso& k : casos) {
    Prueba p(100, "0");
    DatosClimaticos clima = p.e.GetDatosClimaticos();
    // With mains water fixed at 15 °C, a -20 °C tank set point lies below the incoming water, so
    // an unguarded heat-up would be negative.
    for (float& v : clima.TempAguaRed) v = 15;
    p.e.SetDatosClimaticos(clima);
    DatosGenerales g = p.e.GetDatosGenerales();
    g.AporteSolar = k.aporte;
    p.e.SetDatosGenerales(g);
    Instalaciones deposito = RegistroVacio();
    deposito.Acumulador = "Si";
    deposito.UAAcumulador = k.ua;
    deposito.TempConsignaBaja = deposito.TempConsignaAlta = k.consigna;
    deposito.NumEquiposACS = k.unidades;
    p.Servicio("ACS", 100, 0, 0, deposito);
    p.c->CalcDemandaACS();
    // The minimum catches negative hours and the sum catches NaN or infinite ones; each check
    // alone would miss a case.
    EXPECT_GE(Minimo(p.Zona().DemandaACS), 0.0f) << k.que;
    EXPECT_TRUE(std::isfinite(Suma(p.Zona().DemandaACS))) << k.que;
    EXPECT_GE(p.Base().DemandaACSAnual, 0.0f) << k.que;
  }
}

TEST(ValoresFueraDeRango, SaturationPressureBelowAbsoluteZeroIsNoneAndJanuaryStaysANumber) {
  // An altitude of 1e6 m corrects January 10 000 K down, below absolute zero.
  EXPECT_EQ(calculo::CalcPresionSaturacion(-10000.0), 0);
  EXPECT_EQ(TFunBas::CalcPresionSaturacion(-10000.0), 0.0);
  // Only a figure of 0 or more is required at 1e6 m, not a particular value.
  EXPECT_GE(calculo::CalcPresionSaturacion(1e6), 0);
  // Ordinary temperatures keep their figures.
  EXPECT_EQ(calculo::CalcPresionSaturacion(20.0), 2338);
  EXPECT_NEAR(TFunBas::CalcPresionSaturacion(20.0), 2338.8, 0.5);
}
