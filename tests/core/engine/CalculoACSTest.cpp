// Hot-water demand with storage losses, daily volume and minimum solar share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/SistemasPrueba.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

// Mains water at `t` degC in every month and as the annual figure.
void AguaRed(Edificio& e, float t) {
  DatosClimaticos clima = e.GetDatosClimaticos();
  for (float& v : clima.TempAguaRed) v = t;
  e.SetDatosClimaticos(clima);
}

void Aporte(Edificio& e, float porcentaje) {
  DatosGenerales g = e.GetDatosGenerales();
  g.AporteSolar = porcentaje;
  e.SetDatosGenerales(g);
}

Instalaciones Deposito(int unidades) {
  Instalaciones r = RegistroVacio();
  r.Acumulador = "Si";
  r.UAAcumulador = 1;
  r.TempConsignaBaja = 60;
  r.TempConsignaAlta = 70;
  r.NumEquiposACS = unidades;
  r.NumEquiposMixto = unidades;
  return r;
}

double Suma(const float* serie) {
  double s = 0;
  for (int h = 1; h <= 8760; ++h) s += serie[h];
  return s;
}

// Tank losses of one unit at 60/70 degC: 2928 summer hours at 40 W and 5832 others at 45 W.
constexpr double kPerdidas = 2928 * 0.040 + 5832 * 0.045;  // 379.56 kWh

}  // namespace

TEST(CalculoACS, SingleFamilyHouseWithOneTank) {
  Prueba p(100, "0");
  AguaRed(p.e, 15);
  p.Servicio("ACS", 100, 0, 0, Deposito(1));
  p.c->CalcDemandaACS();
  EXPECT_TRUE(Cerca(1717.2 + kPerdidas, Suma(p.Zona().DemandaACS), 1e-4));
  EXPECT_TRUE(Cerca(20.9676, p.Base().DemandaACSAnual, 1e-5));
  // The hourly shape follows the draw-off profile: the 8th hour of a day carries 99 thousandths.
  const double dia = 1717.2 / 365;
  EXPECT_TRUE(Cerca(dia * 0.099 + 0.045, p.Zona().DemandaACS[8], 1e-4));
}

TEST(CalculoACS, SolarContributionAndTankCases) {
  struct Caso {
    const char* que;
    const char* tipoServicio;
    Instalaciones registro;
    float aporte;
    double serie, porM2;  // annual sum of the series, annual figure per m2
    float supACS = 100;   // the service's hot-water floor
  };
  Instalaciones sinUnidades = Deposito(0);
  const double y = 1717.2;
  const float nan = std::nanf("");
  const Caso casos[] = {
      {"no tank, no solar", "ACS", RegistroVacio(), 0, y, y / 100},
      {"no tank, 40 % solar", "ACS", RegistroVacio(), 40, 0.6 * y, y / 100},
      {"full solar: only the losses are left", "ACS", Deposito(1), 100, kPerdidas, (y + kPerdidas) / 100},
      {"tank in a heating service adds nothing", "Calefaccion", Deposito(1), 0, y, y / 100},
      {"tank without units adds nothing", "ACS", sinUnidades, 0, y, y / 100},
      {"combined service counts its combined units", "ACS+Calefaccion", Deposito(2), 0, y + 2 * kPerdidas,
       (y + 2 * kPerdidas) / 100},
      // A service that serves no hot-water floor gets no hot water: its tanks hold none to lose.
      {"hot-water service of 0 m2 adds nothing", "ACS", Deposito(1), 0, y, y / 100, 0},
      {"combined service heating only adds nothing", "ACS+Calefaccion", Deposito(2), 0, y, y / 100, 0},
      {"hot-water floor below 0 adds nothing", "ACS", Deposito(1), 0, y, y / 100, -100},
      {"hot-water floor not a number adds nothing", "ACS", Deposito(1), 0, y, y / 100, nan},
      {"a few m2 of hot-water floor keep the whole tank", "ACS", Deposito(1), 0, y + kPerdidas,
       (y + kPerdidas) / 100, 0.01f},
  };
  for (const Caso& k : casos) {
    Prueba p(100, "0");
    AguaRed(p.e, 15);
    Aporte(p.e, k.aporte);
    p.Servicio(k.tipoServicio, k.supACS, 100, 0, k.registro);
    p.c->CalcDemandaACS();
    EXPECT_TRUE(Cerca(k.serie, Suma(p.Zona().DemandaACS), 1e-4)) << k.que;
    EXPECT_TRUE(Cerca(k.porM2, p.Base().DemandaACSAnual, 3e-5)) << k.que;  // float sums of 8760 hours
  }
}

TEST(CalculoACS, TheTanksAreSharedByFloorAndTheFigureIsTheBuildings) {
  Prueba p(100, "1");
  AguaRed(p.e, 15);
  auto* segunda = new Recinto();
  segunda->Superficie = 50;
  p.e.AddRecinto(segunda);
  p.Servicio("ACS", 150, 0, 0, Deposito(1));
  // Three more tanks in services that serve no hot-water floor lose nothing for any zone.
  p.Servicio("ACS", 0, 0, 0, Deposito(2));
  p.Servicio("ACS+Calefaccion", 0, 150, 0, Deposito(1));
  p.c->CalcDemandaACS();
  // The building's tank serves both zones once: two thirds of its losses to the first zone.
  const double y1 = 100 * 0.424 * 0.66 * 45;
  const double y2 = 50 * 0.424 * 0.66 * 45;
  EXPECT_TRUE(Cerca(y1 + kPerdidas * 2 / 3, Suma(p.Zona(0).DemandaACS), 1e-4));
  EXPECT_TRUE(Cerca(y2 + kPerdidas / 3, Suma(p.Zona(1).DemandaACS), 1e-4));
  EXPECT_TRUE(Cerca((y1 + y2 + kPerdidas) / 150, p.Base().DemandaACSAnual, 3e-5));
}

// Tertiary buildings take the block figure; no floor area and mains water at 60 degC give no
// demand and no division by zero.
TEST(CalculoACS, TertiaryAndDegenerateBuildings) {
  Prueba terciario(200, "2");
  AguaRed(terciario.e, 10);
  terciario.c->CalcDemandaACS();
  EXPECT_TRUE(Cerca(200 * 0.424 * 0.66 * 50, Suma(terciario.Zona().DemandaACS), 1e-4));

  // A service that says it serves floor keeps its tank in a building without any.
  Prueba sinSuelo(0, "0");
  AguaRed(sinSuelo.e, 15);
  sinSuelo.Servicio("ACS", 10, 0, 0, Deposito(1));
  sinSuelo.c->CalcDemandaACS();
  EXPECT_EQ(sinSuelo.Base().DemandaACSAnual, 0.0f);
  EXPECT_TRUE(Cerca(kPerdidas, Suma(sinSuelo.Zona().DemandaACS), 1e-4));

  Prueba agua60(100, "0");
  AguaRed(agua60.e, 60);
  agua60.c->CalcDemandaACS();
  EXPECT_EQ(Suma(agua60.Zona().DemandaACS), 0.0);
  EXPECT_EQ(agua60.Base().DemandaACSAnual, 0.0f);
}

TEST(CalculoACS, DailyVolumeAndMinimumSolarShare) {
  Instalaciones electrica = RegistroVacio();
  electrica.TipoACS = "Electrica";
  Instalaciones convencional = RegistroVacio();
  convencional.TipoACS = "Convencional";
  Instalaciones mixtaBC = RegistroVacio();
  mixtaBC.TipoCaldera = "Bomba de calor";
  struct Caso {
    const char* que;
    float superficie;
    const char* tipo;
    int zonaHE4;
    bool conConvencional;
    float litros, solar;
  };
  const float l50 = 50 / 0.9f;  // floor that makes 50 litres a day in a house
  const Caso casos[] = {
      {"house of 100 m2, zone IV, electric backup", 100, "0", 3, false, 90, 70},
      {"house of 100 m2, zone IV, gas boiler", 100, "0", 3, true, 90, 60},
      {"block of 100 m2", 100, "1", 3, false, 66, 70},
      {"exactly 50 litres: no requirement", l50, "0", 4, false, 50, 0},
      {"just above 50 litres: first band", 50.01f / 0.9f, "0", 1, false, 50.01f, 60},
      {"1000 litres stays in the first band", 1000 / 0.9f, "0", 1, false, 1000, 60},
      {"1000.1 litres: second band", 1000.1f / 0.9f, "0", 1, false, 1000.1f, 63},
      {"7500 litres, general table zone II", 7500 / 0.9f, "0", 1, true, 7500, 45},
      {"tertiary always electric table", 5000 / 0.66f, "2", 0, true, 5000, 58},
      {"beyond the table", 30000 / 0.9f, "0", 0, true, 30000, 52},
  };
  for (const Caso& k : casos) {
    Prueba p(k.superficie, k.tipo);
    Localizacion l = p.e.GetLocalizacion();
    l.ZonaRadiacion = k.zonaHE4;
    p.e.SetLocalizacion(l);
    auto* s = new SistemaResidencial("ACS", 100, 0, 0, "ACS");
    s->AddInstalaciones(electrica);
    if (k.conConvencional) s->AddInstalaciones(convencional);
    p.e.AddSistemaResidencial(s);
    EXPECT_TRUE(Cerca(k.litros, p.c->CalcDemandaDiariaACS(), 1e-5)) << k.que;
    EXPECT_EQ(p.c->CalcContribucionSolarMinima(), k.solar) << k.que;
    p.c->StoreDatosACS();
    EXPECT_EQ(p.Base().ContribucionSolarMinima, k.solar) << k.que;
    EXPECT_TRUE(Cerca(k.litros, p.Base().CaudalACS, 1e-5)) << k.que;
  }
  // A combined service's heat pump selects the general table too; the volume counts the floor of
  // every zone.
  Prueba p(100, "0");
  p.Servicio("ACS+Calefaccion", 100, 100, 0, mixtaBC);
  auto* otra = new Recinto();
  otra->Superficie = 500;
  p.e.AddRecinto(otra);
  Localizacion l = p.e.GetLocalizacion();
  l.ZonaRadiacion = 2;
  p.e.SetLocalizacion(l);
  EXPECT_TRUE(Cerca(540, p.c->CalcDemandaDiariaACS()));
  EXPECT_EQ(p.c->CalcContribucionSolarMinima(), 50.0f);
}
