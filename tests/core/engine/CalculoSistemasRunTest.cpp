// The steps after the annual loop, in the driver's order: hot water, energy per fuel, CO2,
// primary energy and the six letters of a one-zone house with a gas boiler for heating and hot
// water and a heat pump for cooling.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/engine/SistemasPrueba.h"
#include "core/model/Registrador.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

// A house of 100 m2 in Madrid (zone D3) with a year of demand: heating in winter nights
// and mornings, cooling in summer afternoons.
struct CasaConEquipos : Prueba {
  CasaConEquipos() : Prueba(100, "0", "D3", 31) {
    DatosClimaticos clima = e.GetDatosClimaticos();
    for (int m = 0; m <= 12; ++m) clima.TempAguaRed[m] = m == 0 ? 12 : 8 + m % 6;
    e.SetDatosClimaticos(clima);
    Localizacion l = e.GetLocalizacion();
    l.ZonaRadiacion = 3;
    e.SetLocalizacion(l);
    for (int h = 1; h <= 8760; ++h) {
      const int m = calculo::GetMesDeHora(static_cast<float>(h));
      const int d = (h - 1) % 24 + 1;
      const bool verano = m >= 6 && m <= 9;
      c->TSE[h] = verano ? 30.0f : 6.0f;
      c->THE[h] = verano ? 20.0f : 4.0f;
      Zona().DemandaCalefaccion[h] = !verano && (d <= 9 || d >= 18) ? -1.2f : 0.0f;
      Zona().DemandaRefrigeracion[h] = verano && d >= 14 && d <= 22 ? 1.5f : 0.0f;
    }
    Referencias();

    Instalaciones caldera = RegistroVacio();
    caldera.Mixto = "Si";
    caldera.TipoCaldera = "Condensacion";
    caldera.CombustibleCaldera = "GasNatural";
    caldera.PotCalorNMixto = 24;
    caldera.RendNMixto = 98;
    caldera.NumEquiposMixto = 1;
    caldera.Acumulador = "Si";
    caldera.UAAcumulador = 1.5f;
    caldera.TempConsignaBaja = 55;
    caldera.TempConsignaAlta = 65;
    Servicio("ACS+Calefaccion", 100, 100, 0, caldera);

    Instalaciones bomba = RegistroVacio();
    bomba.Conductos = "Si";
    bomba.ConductosTipo = "1";
    bomba.PotSensibleFrioBC = 5;
    bomba.PotConsumidaFrioBC = 1.8f;
    bomba.PotTotalCalorBC = 6;
    bomba.PotConsumidaCalorBC = 1.9f;
    bomba.NumEquiposCalefRefrig = 1;
    auto* clima2 = new SistemaResidencial("Bomba de calor", 0, 0, 100, "Calefaccion+Refrigeracion");
    clima2->AddInstalaciones(bomba);
    e.AddSistemaResidencial(clima2);
  }
  void Referencias() {
    const float v[12] = {60, 15, 18, 45, 12, 14, 150, 25, 18, 110, 20, 14};
    for (int i = 0; i < 12; ++i) c->DemandasReferencia[i] = v[i];
  }
};

}  // namespace

TEST(CalculoSistemasRun, EnergyPerFuelCO2PrimaryEnergyAndSixLetters) {
  CasaConEquipos p;
  Registrador registro;
  p.c->Run(registro, "Sistemas");  // no hourly loop: the demand above stands
  const BaseCalculo b = p.Base();

  // Energy per fuel: the boiler burns gas for heating and hot water, the heat pump uses power.
  EXPECT_GT(b.FinalGasNaturalCalef[1], 0.0f);
  EXPECT_GT(b.FinalGasNaturalACS[7], 0.0f);
  EXPECT_GT(b.FinalElectricidadRefrig[7], 0.0f);
  EXPECT_EQ(b.FinalElectricidadCalef[1], 0.0f);  // the heat pump has no heating area
  EXPECT_EQ(b.FinalCalefDefecto[0], 0.0f);       // the boiler covers all heating
  EXPECT_EQ(b.FinalRefrigDefecto[0], 0.0f);
  // Heating demand is 8 months x hours x 1.2 kWh; the condensing boiler at low load beats 98 %.
  const double calef = -b.DemandaCalef[1] * 100;
  EXPECT_LT(b.FinalGasNaturalCalef[1], calef / 0.98);
  EXPECT_GT(b.FinalGasNaturalCalef[1], calef / 1.1);

  // CO2 and primary energy from the fuel rows.
  double co2 = 0, primaria = 0;
  for (int m = 1; m <= 12; ++m) {
    const bool verano = m >= 6 && m <= 9;
    co2 += 0.204 * b.FinalGasNaturalACS[m] +
           (verano ? 0.649 * b.FinalElectricidadRefrig[m] : 0.204 * b.FinalGasNaturalCalef[m]);
    primaria += 1.01 * b.FinalGasNaturalACS[m] +
                (verano ? 2.6 * b.FinalElectricidadRefrig[m] : 1.01 * b.FinalGasNaturalCalef[m]);
  }
  EXPECT_TRUE(Cerca(co2 / 100, b.EmisionesTotales, 1e-5));
  EXPECT_TRUE(Cerca(primaria / 100, b.PrimariaCalef[0] + b.PrimariaRefrig[0] + b.PrimariaACS[0], 1e-5));

  // Hot water: 100 m2 x 0.9 l/m2 day, zone IV with a gas boiler: 60 % minimum solar share.
  EXPECT_EQ(b.CaudalACS, 90.0f);
  EXPECT_EQ(b.ContribucionSolarMinima, 60.0f);
  EXPECT_GT(b.DemandaACSAnual, 100 * 0.424f * 0.9f * 48 / 100);

  // Six letters of the scale and limits that rise.
  const std::set<std::string> letras = {"A", "B", "C", "D", "E", "F", "G"};
  for (const std::string* l : {&b.LetraDemandaCalef, &b.LetraDemandaRefrig, &b.LetraEmisionesCalef,
                               &b.LetraEmisionesRefrig, &b.LetraEmisionesACS, &b.LetraEmisionesTotales}) {
    EXPECT_EQ(letras.count(*l), 1u) << *l;
  }
  for (int i = 0; i < 6; ++i) {
    for (int f = 0; f < 3; ++f) EXPECT_LT(b.LimiteClase(f, i), b.LimiteClase(f + 1, i)) << i << " " << f;
  }
  EXPECT_EQ(b.AvisoCalificacion, "");

  // A second run gives the same figures: nothing accumulates over runs.
  p.c->Run(registro, "Sistemas");
  EXPECT_EQ(p.Base(), b);
}
