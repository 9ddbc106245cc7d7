// Final energy per fuel and use, CO2 and primary energy, and the hourly split of the demand over
// the residential services.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/SistemasPrueba.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

// Hour of the year of day `dia` (1..365) at hour of the day `d` (1..24).
int Hora(int dia, int d) { return (dia - 1) * 24 + d; }
constexpr int kEnero = 10, kJulio = 190;  // days of the year

Instalaciones Caldera(float kw, const char* combustible = "GasNatural") {
  Instalaciones r = RegistroVacio();
  r.Radiadores = "Si";
  r.TipoCaldera = "Baja temperatura";
  r.CombustibleCaldera = combustible;
  r.PotCalorNRadiad = kw;
  r.RendNRadiad = 100;
  r.NumEquiposCalefaccion = 1;
  return r;
}

Instalaciones Frio() {
  Instalaciones r = RegistroVacio();
  r.Unizona = "Si";
  r.SF = "Si";
  r.PotSensibleFrio = 3;
  r.PotConsumidaFrio = 1;
  r.NumEquiposRefrigeracion = 1;
  return r;
}

Instalaciones TermoElectrico() {
  Instalaciones r = RegistroVacio();
  r.ACS = "Si";
  r.TipoACS = "Electrica";
  r.PotCalorNACS = 10;
  r.RendNACS = 100;
  r.NumEquiposACS = 1;
  return r;
}

float SumaMeses(const float* fila) {
  float s = 0;
  for (int m = 1; m <= 12; ++m) s += fila[m];
  return s;
}

}  // namespace

TEST(CalculoConsumos, EmissionAndPrimaryFactorsInAndOutsideThePeninsula) {
  struct Caso {
    const char* combustible;
    int provincia;
    double co2, primaria;
  };
  const Caso casos[] = {
      {"Electricidad", 31, 64.9, 260}, {"Electricidad", 27, 98.1, 335},
      {"Electricidad", 14, 98.1, 335}, {"Electricidad", 24, 98.1, 335},
      {"Electricidad", 33, 98.1, 335}, {"Electricidad", 40, 98.1, 335},
      {"GasNatural", 27, 20.4, 101},   {"Gasoleo", 31, 28.7, 108},
      {"Fuel-oil", 31, 28.7, 108},     {"GLP", 31, 24.4, 108},
      {"Carbon", 31, 34.7, 100},       {"Biomasa", 31, 0, 100},
      {"electricidad", 31, 0, 0},      {"", 31, 0, 0},
  };
  for (const Caso& k : casos) {
    Prueba p(100, "0", "B3", k.provincia);
    EXPECT_TRUE(Cerca(k.co2, p.c->CalcEmisionesCO2(k.combustible, 100)))
        << k.combustible << " " << k.provincia;
    EXPECT_TRUE(Cerca(k.primaria, p.c->CalcEnergiaPrimaria(k.combustible, 100)))
        << k.combustible << " " << k.provincia;
  }
}

TEST(CalculoConsumos, FixedFuelCaseReplacesTheServices) {
  Prueba p(100);
  p.Servicio("Calefaccion", 0, 100, 0, Caldera(50));
  for (int h = 1; h <= 744; ++h) p.Zona().DemandaCalefaccion[h] = -1000.0f / 744;
  for (int h = 4345; h <= 5088; ++h) p.Zona().DemandaRefrigeracion[h] = 300.0f / 744;
  BaseCalculo b = p.Base();
  b.SistemaCalef = "CasoConcreto";
  b.CombustibleCalef = "Fuel-oil";
  b.RendimientoCalef = 0.85f;
  b.SistemaRefrig = "CasoConcreto";
  b.CombustibleRefrig = "GasNatural";
  b.RendimientoRefrig = 2;
  p.c->SetBaseCalculo(b);
  p.c->CalcConsumosSistemas();
  b = p.Base();
  // -10 kWh/m2 in January (to float sums of 744 hours): 100 x 10 / 0.85 = 1176.47 kWh of fuel oil.
  EXPECT_TRUE(Cerca(-10, b.DemandaCalef[1], 2e-5));
  const double fuel = 100 * -b.DemandaCalef[1] / 0.85f;
  EXPECT_TRUE(Cerca(1176.47, fuel, 2e-5));
  EXPECT_TRUE(Cerca(fuel, b.FinalFuelOilCalef[1], 1e-6));
  EXPECT_EQ(b.FinalGasNaturalCalef[1], 0.0f);  // the boiler's energy is replaced
  EXPECT_EQ(b.FinalCalefDefecto[1], 0.0f);
  EXPECT_TRUE(Cerca(fuel * 0.287, b.EmisionesCalef[1], 1e-6));
  EXPECT_TRUE(Cerca(fuel * 0.287 / 100, b.EmisionesCalef[0], 1e-6));
  // Cooling in a fuel other than electricity: nothing at all.
  EXPECT_EQ(SumaMeses(b.FinalRefrig), 0.0f);
  EXPECT_EQ(b.FinalRefrig[0], 0.0f);
  EXPECT_EQ(b.EmisionesRefrig[0], 0.0f);
  EXPECT_EQ(b.PrimariaRefrig[0], 0.0f);
  EXPECT_TRUE(Cerca(3, b.DemandaRefrig[0], 1e-5));
}

// Which hours are split, and with which indoor conditions: the cooling unit's energy depends on
// them (17.8/27 at night, 17.8/25 by day and in the evening, an office's hours 8-15 included).
TEST(CalculoConsumos, HoursSplitAndTheirIndoorConditions) {
  struct Caso {
    const char* que;
    int hora;
    float refrigeracion, acs;
    float twi, ti;  // indoor conditions expected for the cooling unit; ti 0: no cooling energy
    bool acsConEnergia;
  };
  const Caso casos[] = {
      {"summer night", Hora(kJulio, 3), 1.4f, 0, 17.8f, 27, false},
      {"summer night, hour 24", Hora(kJulio, 24), 1.4f, 0, 17.8f, 27, false},
      {"summer evening", Hora(kJulio, 20), 1.4f, 0, 17.8f, 25, false},
      {"summer morning with cooling", Hora(kJulio, 8), 1.4f, 0, 17.8f, 25, false},
      {"summer day with cooling", Hora(kJulio, 10), 1.4f, 0, 17.8f, 25, false},
      {"summer day with cooling and hot water", Hora(kJulio, 15), 1.4f, 0.5f, 17.8f, 25, true},
      {"summer day, hot water only", Hora(kJulio, 12), 0, 0.5f, 0, 0, true},
      {"winter hour with cooling only: not split", Hora(kEnero, 20), 1.4f, 0, 0, 0, false},
  };
  for (const Caso& k : casos) {
    Prueba p(100);
    p.c->TSE[k.hora] = 35;
    p.c->THE[k.hora] = 20;
    p.Servicio("Refrigeracion", 0, 0, 100, Frio());
    p.Servicio("ACS", 100, 0, 0, TermoElectrico());
    p.Zona().DemandaRefrigeracion[k.hora] = k.refrigeracion;
    p.Zona().DemandaACS[k.hora] = k.acs;
    p.c->CalcConsumosSistemas();
    const BaseCalculo b = p.Base();
    const int m = calculo::GetMesDeHora(static_cast<float>(k.hora));
    double esperado = 0;
    if (k.ti != 0) {
      const float cap = 3 * p.c->CapRefT(k.twi, k.ti, 35);
      esperado = p.c->ConRefT(k.twi, 35) * 1 * p.c->ConRefFCP(k.refrigeracion / cap);
    }
    EXPECT_TRUE(Cerca(esperado, b.FinalElectricidadRefrig[m], 1e-6)) << k.que;
    EXPECT_TRUE(Cerca(k.acsConEnergia ? k.acs : 0, b.FinalElectricidadACS[m], 1e-6)) << k.que;
    EXPECT_EQ(b.FinalRefrigDefecto[m], 0.0f) << k.que;
  }
}

// Heating demand in a summer hour (a cold town's summer night) and cooling demand in a winter
// hour are still met by the equipment, but their energy is no figure of the use: neither its
// final energy (by fuel, default system or total, month or year) nor its CO2 and primary energy,
// nor the served and unserved demand behind the seasonal efficiencies. The season's own use and
// the hot water of the same hour keep theirs.
TEST(CalculoConsumos, TheOtherSeasonsHeatingOrCoolingCountsInNoFigure) {
  struct Caso {
    const char* que;
    int hora;
    float calef, refrig;  // demand of the hour, kWh (heating positive)
    bool verano;
  };
  const Caso casos[] = {
      {"heating on a July evening", Hora(kJulio, 20), 2, 0, true},
      {"heating and cooling on a July evening", Hora(kJulio, 20), 2, 1.2f, true},
      {"cooling on a January evening", Hora(kEnero, 20), 0, 1.2f, false},
      {"heating and cooling on a January evening", Hora(kEnero, 20), 2, 1.2f, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    Prueba p(100);
    p.c->TSE[k.hora] = k.verano ? 30 : 5;
    p.c->THE[k.hora] = k.verano ? 20 : 3;
    // Half the floor heated by a boiler and cooled by a split unit, half by the default systems.
    p.Servicio("Calefaccion", 0, 50, 0, Caldera(20));
    p.Servicio("Refrigeracion", 0, 0, 50, Frio());
    p.Servicio("ACS", 100, 0, 0, TermoElectrico());
    p.Zona().DemandaACS[k.hora] = 0.2f;  // the hour is split for its hot water at least
    p.Zona().DemandaCalefaccion[k.hora] = -k.calef;
    p.Zona().DemandaRefrigeracion[k.hora] = k.refrig;
    // Figures left by an earlier run are not kept.
    BaseCalculo b = p.Base();
    b.EmisionesCalef[7] = 99;
    b.PrimariaCalef[7] = 99;
    b.EmisionesRefrig[1] = 99;
    b.PrimariaRefrig[0] = 99;
    b.FinalGasNaturalCalef[3] = 99;
    b.DemandaAbastecidaCalef = 99;
    p.c->SetBaseCalculo(b);
    p.c->CalcConsumosSistemas();
    b = p.Base();

    const int m = calculo::GetMesDeHora(static_cast<float>(k.hora));
    // The use of the other season: nothing anywhere. Uses: 0 cooling, 1 heating; rows 6 + use
    // final energy, 3 + use primary, use CO2, 30 default heating, 31 default cooling.
    const int fuera = k.verano ? 1 : 0;  // heating in summer, cooling in winter
    for (int combustible = 0; combustible < 7; ++combustible)
      for (int mes = 0; mes <= 12; ++mes)
        EXPECT_EQ(b.Mensual(9 + 3 * combustible + fuera)[mes], 0.0f) << combustible << " " << mes;
    for (const int fila : {6 + fuera, 31 - fuera, 3 + fuera, fuera})
      for (int mes = 0; mes <= 12; ++mes) EXPECT_EQ(b.Mensual(fila)[mes], 0.0f) << fila << " " << mes;
    const float abastecida = k.verano ? b.DemandaAbastecidaCalef : b.DemandaAbastecidaRefrig;
    const float noAbastecida = k.verano ? b.DemandaNoAbastecidaCalef : b.DemandaNoAbastecidaRefrig;
    const float sinSistema = k.verano ? b.DemandaSinSistemaCalef : b.DemandaSinSistemaRefrig;
    EXPECT_EQ(abastecida, 0.0f);
    EXPECT_EQ(noAbastecida, 0.0f);
    EXPECT_EQ(sinSistema, 0.0f);

    // The season's own use, when the hour has its demand: half to the equipment, half to the
    // default system, each with its energy, CO2 and primary energy.
    const int propio = 1 - fuera;
    const float demandaPropia = k.verano ? k.refrig : k.calef;
    if (demandaPropia > 0) {
      EXPECT_GT(b.Mensual(6 + propio)[m], 0.0f);
      EXPECT_GT(b.Mensual(31 - propio)[m], 0.0f);
      EXPECT_GT(b.Mensual(propio)[m], 0.0f);
      EXPECT_TRUE(Cerca(demandaPropia / 2, k.verano ? b.DemandaSinSistemaRefrig : b.DemandaSinSistemaCalef));
    }
    // Hot water keeps its energy in every case.
    EXPECT_TRUE(Cerca(0.2, b.FinalElectricidadACS[m], 1e-6));
    EXPECT_TRUE(Cerca(0.2 * 0.649, b.EmisionesACS[m], 1e-6));
  }
}

TEST(CalculoConsumos, DefaultSystemsWithoutServices) {
  struct Caso {
    const char* zona;
    double defectoRefrig;
  };
  for (const Caso& k : {Caso{"B3", 1.0}, Caso{"D1", 0.0}, Caso{"C1", 0.0}, Caso{"E1", 0.0}}) {
    Prueba p(100, "0", k.zona);
    p.Zona().DemandaCalefaccion[5] = -3;
    p.Zona().DemandaRefrigeracion[5] = 1.7f;
    p.c->SplitDemandaHora(10, 17, 20, 5, 5, 0);
    const BaseCalculo b = p.Base();
    EXPECT_TRUE(Cerca(4, b.FinalCalefDefecto[1])) << k.zona;
    EXPECT_TRUE(Cerca(k.defectoRefrig, b.FinalRefrigDefecto[1])) << k.zona;
    EXPECT_TRUE(Cerca(3, b.DemandaSinSistemaCalefHora)) << k.zona;
    EXPECT_TRUE(Cerca(1.7, b.DemandaSinSistemaRefrig)) << k.zona;  // summed even without cooling
    EXPECT_EQ(b.DemandaAbastecidaCalef, 0.0f) << k.zona;
  }
}

TEST(CalculoConsumos, SplitOverServicesAndRecords) {
  // Two boilers in one service: the first to its capacity, the second the rest.
  Prueba dos(100);
  auto* s = dos.Servicio("Calefaccion", 0, 100, 0, Caldera(2, "GasNatural"));
  s->AddInstalaciones(Caldera(10, "Gasoleo"));
  dos.Zona().DemandaCalefaccion[5] = -5;
  dos.c->SplitDemandaHora(10, 17, 20, 5, 5, 0);
  BaseCalculo b = dos.Base();
  EXPECT_TRUE(Cerca(2, b.FinalGasNaturalCalef[1]));
  EXPECT_TRUE(Cerca(3, b.FinalGasoleoCalef[1]));
  EXPECT_EQ(b.FinalCalefDefecto[1], 0.0f);
  EXPECT_TRUE(Cerca(5, b.DemandaAbastecidaCalef));

  // Half the floor served by a service without records, half by nobody: all to the default.
  Prueba mitad(100);
  auto* vacio = new SistemaResidencial("vacio", 0, 50, 50, "Calefaccion+Refrigeracion");
  mitad.e.AddSistemaResidencial(vacio);
  mitad.Zona().DemandaCalefaccion[5] = -3;
  mitad.c->SplitDemandaHora(10, 17, 20, 5, 5, 0);
  b = mitad.Base();
  EXPECT_TRUE(Cerca(4, b.FinalCalefDefecto[1]));
  EXPECT_TRUE(Cerca(1.5, b.DemandaNoAbastecidaCalef));
  EXPECT_TRUE(Cerca(1.5, b.DemandaSinSistemaCalefHora));

  // Hot water with no service declaring a hot-water area: met by nothing, so all of it goes to the
  // default hot-water system (it was counted as met, with no energy).
  Prueba sinACS(100);
  sinACS.Servicio("Calefaccion", 0, 100, 0, Caldera(20));
  sinACS.Zona().DemandaACS[5] = 0.7f;
  sinACS.c->SplitDemandaHora(10, 17, 20, 5, 5, 0);
  EXPECT_EQ(sinACS.Base().DemandaAbastecidaACS, 0.0f);
  EXPECT_TRUE(Cerca(0.7, sinACS.Base().DemandaNoAbastecidaACS));
  EXPECT_TRUE(Cerca(0.7 / 0.75, sinACS.Base().FinalACSDefecto[1]));
}

// Served areas adding up to more than the floor share out exactly the demand there is.
TEST(CalculoConsumos, ServedAreasLargerThanTheFloor) {
  Prueba p(100);
  p.Servicio("Calefaccion", 0, 80, 0, Caldera(50, "GasNatural"));
  p.Servicio("Calefaccion", 0, 80, 0, Caldera(50, "Gasoleo"));
  p.Zona().DemandaCalefaccion[5] = -4;
  p.c->SplitDemandaHora(10, 17, 20, 5, 5, 0);
  const BaseCalculo b = p.Base();
  EXPECT_TRUE(Cerca(2, b.FinalGasNaturalCalef[1]));
  EXPECT_TRUE(Cerca(2, b.FinalGasoleoCalef[1]));
  EXPECT_EQ(b.DemandaSinSistemaCalefHora, 0.0f);
  EXPECT_EQ(b.FinalCalefDefecto[1], 0.0f);
  EXPECT_TRUE(Cerca(4, b.DemandaAbastecidaCalef));
}

TEST(CalculoConsumos, NoFloorAreaGivesFiniteResults) {
  Prueba p(0);
  p.Servicio("ACS", 0, 0, 0, TermoElectrico());
  for (int h = 1; h <= 8760; h += 7) {
    p.Zona().DemandaCalefaccion[h] = -1;
    p.Zona().DemandaRefrigeracion[h] = 1;
    p.Zona().DemandaACS[h] = 1;
  }
  p.c->CalcConsumosSistemas();
  const BaseCalculo b = p.Base();
  for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila) {
    for (int m = 0; m <= 12; ++m) EXPECT_TRUE(std::isfinite(b.Mensual(fila)[m])) << fila << " " << m;
  }
  EXPECT_TRUE(std::isfinite(b.DemandaSinSistemaCalef));
  EXPECT_TRUE(std::isfinite(b.DemandaAbastecidaACS));
  EXPECT_GT(SumaMeses(b.FinalCalefDefecto), 0.0f);  // the demand still reaches the default system
}

TEST(CalculoConsumos, ZeroEfficiencyAndNoHotWaterAreaDivideByNothing) {
  // A fixed-fuel case with efficiency 0 books nothing for that use.
  Prueba p(100);
  for (int h = 1; h <= 744; ++h) p.Zona().DemandaCalefaccion[h] = -1;
  BaseCalculo b = p.Base();
  b.SistemaCalef = "CasoConcreto";
  b.CombustibleCalef = "GasNatural";
  b.RendimientoCalef = 0;
  p.c->SetBaseCalculo(b);
  p.c->CalcConsumosSistemas();
  b = p.Base();
  EXPECT_EQ(b.FinalGasNaturalCalef[1], 0.0f);
  EXPECT_EQ(b.FinalCalef[0], 0.0f);
  EXPECT_EQ(b.EmisionesCalef[0], 0.0f);

  // A heating service that declares a hot-water area while no hot-water service exists: no share;
  // the hot water goes to the default system.
  Prueba q(100);
  auto* s = new SistemaResidencial("calefaccion", 50, 100, 0, "Calefaccion");
  s->AddInstalaciones(Caldera(20));
  q.e.AddSistemaResidencial(s);
  q.Zona().DemandaACS[5] = 0.4f;
  q.Zona().DemandaCalefaccion[5] = -2;
  q.c->SplitDemandaHora(10, 17, 20, 5, 5, 0);
  const BaseCalculo r = q.Base();
  EXPECT_TRUE(Cerca(2, r.FinalGasNaturalCalef[1]));
  EXPECT_EQ(r.DemandaAbastecidaACS, 0.0f);
  EXPECT_TRUE(Cerca(0.4, r.DemandaNoAbastecidaACS));
}

// Hot water goes to the services that make it, in proportion to their hot-water areas; a hot-water
// area that a heating or cooling service carries (a project that gives "Sup ACS" to every service)
// takes no share. Over a year, served plus unserved hot water is the building's demand and
// neither is negative, for a dwelling and for a tertiary building of several zones.
TEST(CalculoConsumos, ServedAndUnservedHotWaterAddUpToTheDemand) {
  struct Servicio {
    const char* tipo;
    float supACS, supCal, supRef;
    bool conEquipo;  // the service has its record (a hot-water heater for "ACS")
  };
  struct Caso {
    const char* que;
    const char* tipologia;
    int zonas;
    std::vector<Servicio> servicios;
    double noAbastecida;  // share of the demand left unserved
  };
  const Caso casos[] = {
      {"dwelling: a heating service with the whole floor as hot-water area",
       "0",
       1,
       {{"ACS", 100, 0, 0, true}, {"Calefaccion", 100, 100, 0, true}},
       0},
      {"dwelling: a hot-water area far above the hot-water service's",
       "0",
       1,
       {{"ACS", 0.01f, 0, 0, true}, {"Calefaccion", 100, 100, 0, true}},
       0},
      {"dwelling: the hot-water service has no equipment",
       "0",
       1,
       {{"ACS", 100, 0, 0, false}, {"Calefaccion", 100, 100, 0, true}},
       1},
      {"three-zone office: heating, cooling and combined services with a few m2 each",
       "2",
       3,
       {{"ACS", 300, 0, 0, true},
        {"Calefaccion", 4, 100, 0, true},
        {"Refrigeracion", 3, 0, 100, false},
        {"Calefaccion+Refrigeracion", 5, 100, 100, false}},
       0},
      {"three-zone office: two hot-water services, one without equipment",
       "2",
       3,
       {{"ACS", 200, 0, 0, true}, {"ACS", 100, 0, 0, false}, {"Calefaccion", 50, 300, 0, true}},
       1.0 / 3},
  };
  for (const Caso& k : casos) {
    Prueba p(100, k.tipologia);
    for (int z = 1; z < k.zonas; ++z) {
      auto* r = new Recinto();
      r->Superficie = 100;
      p.e.AddRecinto(r);
    }
    for (const Servicio& s : k.servicios) {
      auto* servicio = new SistemaResidencial(s.tipo, s.supACS, s.supCal, s.supRef, s.tipo);
      if (s.conEquipo)
        servicio->AddInstalaciones(std::string(s.tipo) == "ACS" ? TermoElectrico() : Caldera(50));
      p.e.AddSistemaResidencial(servicio);
    }
    // Hot water drawn at every hour of the day in every zone; no heating or cooling demand.
    double demanda = 0;
    for (int z = 0; z < k.zonas; ++z) {
      for (int h = 1; h <= 8760; ++h) {
        p.Zona(z).DemandaACS[h] = 0.05f + 0.01f * static_cast<float>(h % 24);
        demanda += p.Zona(z).DemandaACS[h];
      }
    }
    p.c->CalcConsumosSistemas();
    const BaseCalculo b = p.Base();
    EXPECT_GE(b.DemandaAbastecidaACS, 0.0f) << k.que;
    EXPECT_GE(b.DemandaNoAbastecidaACS, 0.0f) << k.que;
    EXPECT_TRUE(Cerca(demanda, double(b.DemandaAbastecidaACS) + b.DemandaNoAbastecidaACS, 1e-4)) << k.que;
    EXPECT_TRUE(Cerca(k.noAbastecida * demanda, b.DemandaNoAbastecidaACS, 1e-4)) << k.que;
    // The gross demand per m2 of the building is what the services shared.
    EXPECT_TRUE(Cerca(demanda / (100.0 * k.zonas), b.DemandaACS[0], 1e-4)) << k.que;
  }
}
