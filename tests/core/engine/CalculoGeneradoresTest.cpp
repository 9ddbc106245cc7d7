// The generator model: one equipment record meeting one hour's demand, its final energy and the
// demand it leaves to the next record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/engine/SistemasPrueba.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

constexpr int kHoraEnero = 10;  // month 1

struct Salida {
  float restoACS = -1, restoCal = -1, restoRef = -1;
  BaseCalculo base;
};

// One call of the model on a fresh object with outdoor wet bulb `tw`, indoor (twi, ti), dry bulb te.
Salida Llama(const Instalaciones& r, const std::string& servicio, float dACS, float dCal, float dRef,
             float tw = 6, float twi = 17.8f, float ti = 25, float te = 35) {
  Prueba p;
  Salida s;
  p.c->CalcGeneradorHora(tw, twi, ti, te, &r, servicio, dACS, dCal, dRef, s.restoACS, s.restoCal, s.restoRef,
                         kHoraEnero);
  s.base = p.Base();
  return s;
}

// Sum of the twelve months of every final-energy row by fuel and use (rows 9..29).
float TotalCombustibles(const BaseCalculo& b) {
  float t = 0;
  for (int fila = 9; fila <= 29; ++fila) {
    for (int m = 1; m <= 12; ++m) t += b.Mensual(fila)[m];
  }
  return t;
}

Instalaciones CalderaACS(const char* tipo, const char* combustible, float kw, float rend) {
  Instalaciones r = RegistroVacio();
  r.ACS = "Si";
  r.TipoACS = tipo;
  r.CombustibleACS = combustible;
  r.PotCalorNACS = kw;
  r.RendNACS = rend;
  r.NumEquiposACS = 1;
  return r;
}

Instalaciones BombaACS(float kw, float we) {
  Instalaciones r = RegistroVacio();
  r.ACS = "Si";
  r.TipoACS = "Bomba de calor";
  r.CalorACS = kw;
  r.WeACS = we;
  r.NumEquiposACS = 1;
  return r;
}

}  // namespace

TEST(CalculoGenerador, HotWaterBoilerAtHalfLoad) {
  const Salida s = Llama(CalderaACS("Convencional", "GasNatural", 24, 90), "ACS", 12, 0, 0);
  EXPECT_TRUE(Cerca(13.8076, s.base.FinalGasNaturalACS[1], 1e-5));
  EXPECT_EQ(s.restoACS, 0.0f);
  EXPECT_EQ(s.base.FinalGasNaturalACS[0], 0.0f);  // entry 0 is never touched
}

TEST(CalculoGenerador, WaterHeatPumpPartLoadBranches) {
  Prueba p;
  const float cap = p.c->CapTBombaCalorAgua(60, 6) * 5;
  ASSERT_TRUE(Cerca(4.995, cap, 1e-6));
  struct Caso {
    const char* que;
    float q;
    double energia, resto;
  };
  const float umbral = cap * 0.1f;
  ASSERT_EQ(umbral / cap, 0.1f);
  const float c = p.c->ConTBombaCalorAgua(60, 6);
  const Caso casos[] = {
      {"PLR 0.5", 2.4975f, 1.05814, 0},
      {"PLR 0.04, low-load formula", 0.2f, 0.133333, 0},
      {"PLR exactly 1", cap, c * 2 * p.c->ConFCPBombaCalorAgua(1), 0},
      {"PLR 2: capacity delivered", 2 * cap, c * 2 * p.c->ConFCPBombaCalorAgua(1), cap},
      {"PLR exactly 0.1: curve", umbral, c * 2 * p.c->ConFCPBombaCalorAgua(0.1f), 0},
      {"PLR just below 0.1: low load", std::nextafter(umbral, 0.0f),
       std::nextafter(umbral, 0.0f) / (c * 0.6 * 5 / 2), 0},
  };
  for (const Caso& k : casos) {
    const Salida s = Llama(BombaACS(5, 2), "ACS", k.q, 0, 0);
    EXPECT_TRUE(Cerca(k.energia, s.base.FinalElectricidadACS[1], 2e-5)) << k.que;
    EXPECT_TRUE(Cerca(k.resto, s.restoACS, 1e-6)) << k.que;
  }
}

TEST(CalculoGenerador, CombinedBoilerSharesEnergyAndRest) {
  Instalaciones r = RegistroVacio();
  r.Mixto = "Si";
  r.TipoCaldera = "Condensacion";
  r.CombustibleCaldera = "Gasoleo";
  r.PotCalorNMixto = 20;
  r.RendNMixto = 100;
  r.NumEquiposMixto = 1;
  const Salida s = Llama(r, "ACS+Calefaccion", 5, 25, 0);
  EXPECT_TRUE(Cerca(20.0 * 5 / 30, s.base.FinalGasoleoACS[1]));
  EXPECT_TRUE(Cerca(20.0 * 25 / 30, s.base.FinalGasoleoCalef[1]));
  EXPECT_TRUE(Cerca(10.0 * 5 / 30, s.restoACS));
  EXPECT_TRUE(Cerca(10.0 * 25 / 30, s.restoCal));

  // Only one demand: all the energy to that use, the rest to that use alone.
  const Salida sola = Llama(r, "ACS+Calefaccion", 0, 25, 0);
  EXPECT_EQ(sola.base.FinalGasoleoACS[1], 0.0f);
  EXPECT_TRUE(Cerca(20, sola.base.FinalGasoleoCalef[1]));
  EXPECT_EQ(sola.restoACS, 0.0f);
  EXPECT_TRUE(Cerca(5, sola.restoCal));
}

TEST(CalculoGenerador, CoolingUnitAtHalfLoad) {
  Instalaciones r = RegistroVacio();
  r.Unizona = "Si";
  r.SF = "Si";
  r.PotSensibleFrio = 3;
  r.PotConsumidaFrio = 1;
  r.NumEquiposRefrigeracion = 1;
  Prueba p;
  EXPECT_TRUE(Cerca(2.80114, 3 * p.c->CapRefT(17.8f, 25, 35), 1e-5));
  const Salida s = Llama(r, "Refrigeracion", 0, 0, 1.4f);
  EXPECT_TRUE(Cerca(0.53962, s.base.FinalElectricidadRefrig[1], 1e-4));
  EXPECT_EQ(s.restoRef, 0.0f);
}

// A record that cannot work out an energy covers nothing and books nothing: its demand goes on.
TEST(CalculoGenerador, RecordsThatCannotBookEnergyCoverNothing) {
  Instalaciones sinUnidades = CalderaACS("Convencional", "GasNatural", 24, 90);
  sinUnidades.NumEquiposACS = 0;
  Instalaciones sinPotencia = CalderaACS("Convencional", "GasNatural", 0, 90);
  Instalaciones rendCero = CalderaACS("Convencional", "GasNatural", 24, 0);
  Instalaciones bombaSinConsumo = BombaACS(5, 0);
  Instalaciones constanteSinCombustible = RegistroVacio();
  constanteSinCombustible.Unizona = "Si";
  constanteSinCombustible.RendCte = "Si";
  constanteSinCombustible.RendCalefaccion = 0.9f;
  constanteSinCombustible.CombustibleRendCteCalef = "1";
  Instalaciones calderaMixtaElectricidad = RegistroVacio();
  calderaMixtaElectricidad.Mixto = "Si";
  calderaMixtaElectricidad.TipoCaldera = "Convencional";
  calderaMixtaElectricidad.CombustibleCaldera = "Electricidad";
  calderaMixtaElectricidad.PotCalorNMixto = 24;
  calderaMixtaElectricidad.RendNMixto = 90;
  calderaMixtaElectricidad.NumEquiposMixto = 1;
  struct Caso {
    const char* que;
    Instalaciones r;
    const char* servicio;
  };
  const Caso casos[] = {
      {"no units", sinUnidades, "ACS"},
      {"no power", sinPotencia, "ACS"},
      {"efficiency 0", rendCero, "ACS"},
      {"conventional hot-water boiler burning electricity",
       CalderaACS("Convencional", "Electricidad", 24, 90), "ACS"},
      {"unknown fuel", CalderaACS("Convencional", "Hidrogeno", 24, 90), "ACS"},
      {"heat pump without consumed power", bombaSinConsumo, "ACS"},
      {"seasonal efficiency without fuel", constanteSinCombustible, "Calefaccion"},
      {"combined conventional boiler burning electricity", calderaMixtaElectricidad, "ACS+Calefaccion"},
      {"record of another service kind", CalderaACS("Convencional", "GasNatural", 24, 90), "Calefaccion"},
      {"unknown service kind", CalderaACS("Convencional", "GasNatural", 24, 90), "Piscina"},
  };
  for (const Caso& k : casos) {
    const Salida s = Llama(k.r, k.servicio, 4, 3, 2);
    EXPECT_EQ(s.restoACS, 4.0f) << k.que;
    EXPECT_EQ(s.restoCal, 3.0f) << k.que;
    EXPECT_EQ(s.restoRef, 2.0f) << k.que;
    EXPECT_EQ(TotalCombustibles(s.base), 0.0f) << k.que;
    EXPECT_TRUE(std::isfinite(s.restoACS)) << k.que;
  }
}

TEST(CalculoGenerador, ElectricBoilerAtFullEfficiencyBooksTheHeatDelivered) {
  const Salida s = Llama(CalderaACS("Electrica", "GasNatural", 24, 100), "ACS", 7.5f, 0, 0);
  EXPECT_TRUE(Cerca(7.5, s.base.FinalElectricidadACS[1]));
  EXPECT_EQ(s.base.FinalGasNaturalACS[1], 0.0f);
}

TEST(CalculoGenerador, SingleZoneHeatingWithResistancesAndSeasonalEfficiencyMeetsTheDemandOnce) {
  Instalaciones r = RegistroVacio();
  r.Unizona = "Si";
  r.Joule = "Si";
  r.PotCalorJoule = 2;
  r.WeJoule = 2;
  r.RendCte = "Si";
  r.RendCalefaccion = 0.8f;
  r.CombustibleRendCteCalef = "GasNatural";
  r.NumEquiposCalefaccion = 1;
  const Salida s = Llama(r, "Calefaccion", 0, 3, 0);
  EXPECT_TRUE(Cerca(2, s.base.FinalElectricidadCalef[1]));      // resistances at full load
  EXPECT_TRUE(Cerca(1 / 0.8, s.base.FinalGasNaturalCalef[1]));  // the rest at 0.8
  EXPECT_EQ(s.restoCal, 0.0f);
}

TEST(CalculoGenerador, HeatingAndCoolingRecordsServeOnlyTheirUses) {
  Instalaciones radiadores = RegistroVacio();
  radiadores.Radiadores = "Si";
  radiadores.TipoCaldera = "Baja temperatura";
  radiadores.CombustibleCaldera = "GasNatural";
  radiadores.PotCalorNRadiad = 30;
  radiadores.RendNRadiad = 95;
  radiadores.NumEquiposCalefRefrig = 1;
  const Salida rad = Llama(radiadores, "Calefaccion+Refrigeracion", 0, 9.5f, 2);
  EXPECT_TRUE(Cerca(10, rad.base.FinalGasNaturalCalef[1]));
  EXPECT_EQ(rad.restoCal, 0.0f);
  EXPECT_EQ(rad.restoRef, 2.0f);  // radiators cool nothing

  Instalaciones soloFrio = RegistroVacio();
  soloFrio.Conductos = "Si";
  soloFrio.ConductosTipo = "0";
  soloFrio.PotSensibleFrio = 5;
  soloFrio.PotConsumidaFrio = 2;
  soloFrio.NumEquiposCalefRefrig = 1;
  const Salida sf = Llama(soloFrio, "Calefaccion+Refrigeracion", 0, 4, 2);
  EXPECT_EQ(sf.restoCal, 4.0f);  // a cooling-only duct unit heats nothing
  EXPECT_EQ(sf.restoRef, 0.0f);
  EXPECT_GT(sf.base.FinalElectricidadRefrig[1], 0.0f);

  Instalaciones soloCalor = RegistroVacio();
  soloCalor.Unizona = "Si";
  soloCalor.RendCte = "Si";
  soloCalor.RendCteCalefaccion = "Si";
  soloCalor.RendCteRefrigeracion = "No";
  soloCalor.RendCalefaccion = 2.5f;
  soloCalor.RendRefrigeracion = 2.5f;
  soloCalor.CombustibleRendCteCalef = "Electricidad";
  soloCalor.CombustibleRendCteRefrig = "Electricidad";
  soloCalor.NumEquiposCalefRefrig = 1;
  const Salida sc = Llama(soloCalor, "Calefaccion+Refrigeracion", 0, 5, 3);
  EXPECT_TRUE(Cerca(2, sc.base.FinalElectricidadCalef[1]));
  EXPECT_EQ(sc.restoCal, 0.0f);
  EXPECT_EQ(sc.restoRef, 3.0f);
  EXPECT_EQ(sc.base.FinalElectricidadRefrig[1], 0.0f);

  // A hot-water record passes heating and cooling demand on unchanged.
  const Salida acs = Llama(CalderaACS("Convencional", "GasNatural", 24, 90), "ACS", 1, 3, 2);
  EXPECT_EQ(acs.restoACS, 0.0f);
  EXPECT_EQ(acs.restoCal, 3.0f);
  EXPECT_EQ(acs.restoRef, 2.0f);
}

TEST(CalculoGenerador, AboveCapacityTheRecordDeliversItsCapacity) {
  // Boiler at PLR 2: energy = capacity / (efficiency at PLR limited to 1).
  const Salida b = Llama(CalderaACS("Convencional", "Gasoleo", 10, 90), "ACS", 20, 0, 0);
  EXPECT_TRUE(Cerca(10 / 0.9, b.base.FinalGasoleoACS[1]));
  EXPECT_TRUE(Cerca(10, b.restoACS));

  // Air-to-air heat pump heating at PLR above 1.
  Instalaciones bc = RegistroVacio();
  bc.Unizona = "Si";
  bc.BC = "Si";
  bc.PotTotalCalorBC = 4;
  bc.PotConsumidaCalorBC = 1.5f;
  bc.NumEquiposCalefRefrig = 2;
  Prueba p;
  const float cap = 2 * 4 * p.c->CapCalT(20, 6);
  const Salida h = Llama(bc, "Calefaccion+Refrigeracion", 0, 3 * cap, 0);
  EXPECT_TRUE(Cerca(p.c->ConCalT(6) * 3 * p.c->ConCalFCP(1), h.base.FinalElectricidadCalef[1]));
  EXPECT_TRUE(Cerca(2 * cap, h.restoCal));
}

// Within its domain no generator works beyond its kind's ceiling in any hour, whatever the hour's
// curves would give: a fuel boiler at most 1,2 units of heat per unit of fuel, a heat pump or
// cooler at most 15 per unit of electricity. Each case is an hour whose curves raise a rated
// figure inside the domain above its ceiling (a condensing boiler of 119 % at half load, where its
// part-load line gives 1,0457 x 119 % = 124 %; a COP or EER of 14 on a mild hour, where the
// temperature and part-load curves give 17 to 19): the record meets the whole demand (below its
// capacity) for delivered / ceiling of final energy. An electric boiler has no such hour: its
// hot-water curve is 1 and its heating line 0,9363 + 0,0637 x PLR never above 1, and one rated
// above 100 % meets nothing at all.
TEST(CalculoGenerador, NoGeneratorWorksBeyondItsKindsCeilingWhateverItsCurvesGive) {
  Instalaciones radiadoresCondensacion = RegistroVacio();
  radiadoresCondensacion.Radiadores = "Si";
  radiadoresCondensacion.TipoCaldera = "Condensacion";
  radiadoresCondensacion.CombustibleCaldera = "GasNatural";
  radiadoresCondensacion.PotCalorNRadiad = 20;
  radiadoresCondensacion.RendNRadiad = 119;
  radiadoresCondensacion.NumEquiposCalefaccion = 1;

  Instalaciones mixtaCondensacion = RegistroVacio();
  mixtaCondensacion.Mixto = "Si";
  mixtaCondensacion.TipoCaldera = "Condensacion";
  mixtaCondensacion.CombustibleCaldera = "Gasoleo";
  mixtaCondensacion.PotCalorNMixto = 20;
  mixtaCondensacion.RendNMixto = 119;
  mixtaCondensacion.NumEquiposMixto = 1;

  Instalaciones radiadoresBomba = RegistroVacio();  // air-to-water, COP 7 / 0,5 = 14
  radiadoresBomba.Radiadores = "Si";
  radiadoresBomba.TipoCaldera = "Bomba de calor";
  radiadoresBomba.CalorRadiaBC = 7;
  radiadoresBomba.WeRadiaBC = 0.5f;
  radiadoresBomba.NumEquiposCalefaccion = 1;

  Instalaciones bombaAire = RegistroVacio();  // air-to-air heating, COP 14
  bombaAire.Unizona = "Si";
  bombaAire.BC = "Si";
  bombaAire.PotTotalCalorBC = 7;
  bombaAire.PotConsumidaCalorBC = 0.5f;
  bombaAire.NumEquiposCalefRefrig = 1;

  Instalaciones split = RegistroVacio();  // sensible EER 7 / 0,5 = 14
  split.Unizona = "Si";
  split.SF = "Si";
  split.PotSensibleFrio = 7;
  split.PotConsumidaFrio = 0.5f;
  split.NumEquiposRefrigeracion = 1;

  Instalaciones conductos = RegistroVacio();  // ducted heat pump cooling with its own pair, EER 14
  conductos.Conductos = "Si";
  conductos.ConductosTipo = "1";
  conductos.PotSensibleFrioBC = 7;
  conductos.PotConsumidaFrioBC = 0.5f;
  conductos.NumEquiposCalefRefrig = 1;

  // The hours: mild winter days of outdoor wet bulb 10 and 15 degC; a June night of 20 degC dry
  // bulb with the indoor air at 25 degC and a wet bulb of 17,8 degC.
  struct Hora {
    float tw, twi, ti, te;
  };
  constexpr Hora kTw10{10, 17.8f, 25, 35}, kTw15{15, 17.8f, 25, 35}, kNocheJunio{6, 17.8f, 25, 20};

  using Fila = float(BaseCalculo::*)[13];
  struct Energia {
    Fila fila;        // the final-energy row of the fuel and use
    double esperada;  // delivered / ceiling, kWh (month 1)
  };
  struct Caso {
    const char* que;
    Instalaciones r;
    const char* servicio;
    float dACS, dCal, dRef;
    Hora hora;
    std::vector<Energia> energias;
    // What the hour's curves alone would make of the rated figure: above the ceiling.
    std::function<double(calculo&)> sinTecho;
    double techo;
  };
  // Both air-to-water heat pumps deliver 8 kWh with 7 kW at a wet bulb of 15 degC.
  const auto copAguaA15 = [](calculo& c) {
    const float fcp = 8 / (7 * c.CapTBombaCalorAgua(60, 15));
    return 8 / (c.ConTBombaCalorAgua(60, 15) * 0.5 * c.ConFCPBombaCalorAgua(fcp));
  };
  const std::vector<Caso> casos = {
      {"condensing boiler of 119 % at half load on radiators",
       radiadoresCondensacion,
       "Calefaccion",
       0,
       10,
       0,
       kTw10,
       {{&BaseCalculo::FinalGasNaturalCalef, 10 / 1.2}},
       [](calculo& c) { return 1.19 * c.RenFCPCaldera("Condensacion", 0.5f); },
       1.2},
      {"condensing combined boiler of 119 % at half load: each use its share",
       mixtaCondensacion,
       "ACS+Calefaccion",
       4,
       6,
       0,
       kTw10,
       {{&BaseCalculo::FinalGasoleoACS, 4 / 1.2}, {&BaseCalculo::FinalGasoleoCalef, 6 / 1.2}},
       [](calculo& c) { return 1.19 * c.RenFCPCaldera("Condensacion", 0.5f); },
       1.2},
      {"air-to-water heat pump of COP 14 for hot water, wet bulb 15 degC",
       BombaACS(7, 0.5f),
       "ACS",
       8,
       0,
       0,
       kTw15,
       {{&BaseCalculo::FinalElectricidadACS, 8 / 15.0}},
       copAguaA15,
       15},
      {"air-to-water heat pump of COP 14 on radiators, wet bulb 15 degC",
       radiadoresBomba,
       "Calefaccion",
       0,
       8,
       0,
       kTw15,
       {{&BaseCalculo::FinalElectricidadCalef, 8 / 15.0}},
       copAguaA15,
       15},
      {"air-to-air heat pump of COP 14 heating, wet bulb 10 degC",
       bombaAire,
       "Calefaccion+Refrigeracion",
       0,
       6.5f,
       0,
       kTw10,
       {{&BaseCalculo::FinalElectricidadCalef, 6.5 / 15}},
       [](calculo& c) {
         const float fcp = 6.5f / (7 * c.CapCalT(25, 10));
         return 6.5 / (c.ConCalT(10) * 0.5 * c.ConCalFCP(fcp));
       },
       15},
      {"split unit of EER 14 on a June night of 20 degC",
       split,
       "Refrigeracion",
       0,
       0,
       6.5f,
       kNocheJunio,
       {{&BaseCalculo::FinalElectricidadRefrig, 6.5 / 15}},
       [](calculo& c) {
         const float fcp = 6.5f / (7 * c.CapRefT(17.8f, 25, 20));
         return 6.5 / (c.ConRefT(17.8f, 20) * 0.5 * c.ConRefFCP(fcp));
       },
       15},
      {"ducted heat pump of EER 14 cooling on a June night of 20 degC",
       conductos,
       "Calefaccion+Refrigeracion",
       0,
       0,
       6.5f,
       kNocheJunio,
       {{&BaseCalculo::FinalElectricidadRefrig, 6.5 / 15}},
       [](calculo& c) {
         const float fcp = 6.5f / (7 * c.CapRefT(17.8f, 25, 20));
         return 6.5 / (c.ConRefT(17.8f, 20) * 0.5 * c.ConRefFCP(fcp));
       },
       15},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    Prueba p;
    ASSERT_GT(k.sinTecho(*p.c), 1.03 * k.techo) << "the hour does not reach the ceiling";
    const Salida s =
        Llama(k.r, k.servicio, k.dACS, k.dCal, k.dRef, k.hora.tw, k.hora.twi, k.hora.ti, k.hora.te);
    EXPECT_EQ(s.restoACS, 0.0f);
    EXPECT_EQ(s.restoCal, 0.0f);
    EXPECT_EQ(s.restoRef, 0.0f);
    double total = 0;
    for (const Energia& e : k.energias) {
      EXPECT_TRUE(Cerca(e.esperada, (s.base.*e.fila)[1], 1e-5));
      total += e.esperada;
    }
    EXPECT_TRUE(Cerca(total, TotalCombustibles(s.base), 1e-5)) << "energy booked to another row";
  }
  // Below the ceiling the curves work as they are: the same boiler at full load, where its line is
  // 1, burns at its 119 %.
  const Salida plena = Llama(radiadoresCondensacion, "Calefaccion", 0, 20, 0);
  EXPECT_TRUE(Cerca(20 / 1.19, plena.base.FinalGasNaturalCalef[1], 1e-5));
}
