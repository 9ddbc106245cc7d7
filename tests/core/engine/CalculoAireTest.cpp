// Internal loads of the hour, ventilation, infiltration and moist air.
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/CalculoPrueba.h"

using namespace calculo_prueba;

namespace {

constexpr float kCpW = 1.018f / 3.6f;  // cp of air over 3.6: W per (kg/h K)

// Density of dry outdoor air at pressure p (Pa) and temperature t (degC) with no moisture.
float DensidadSeca(float p, float t) { return p / ((t + 273.15f) * 287.0f); }

}  // namespace

TEST(CargasInternas, ModoTfTomaLosHorariosTalCual) {
  ModoCalculo modo(0);
  Prueba p(modo);
  p.calc->QOcupacion[5] = 3;
  p.calc->QIluminacion[5] = 4;
  p.calc->QEquipos[5] = 5;
  p.calc->Renovaciones[5] = 100;
  p.calc->TConsignaCalef[5] = 20;
  p.calc->TConsignaRefrig[5] = 25;
  p.Zona().CargaIluminacion = 99;  // a residential building ignores the zone's lighting load
  p.calc->CalcCargasInternasHora(0, 0, 5);
  EXPECT_FLOAT_EQ(p.calc->CargaOcupacion[5], 3);
  EXPECT_FLOAT_EQ(p.calc->CargaIluminacion[5], 4);
  EXPECT_FLOAT_EQ(p.calc->CargaEquipos[5], 5);
  EXPECT_EQ(p.calc->CargaOcupacionRad[5], 0);
  EXPECT_EQ(p.calc->CargaIluminacionRad[5], 0);
  EXPECT_EQ(p.calc->CargaEquiposRad[5], 0);
  EXPECT_FLOAT_EQ(p.calc->Renovaciones[5], 100);
  EXPECT_FLOAT_EQ(p.calc->TConsignaCalef[5], 20);
  EXPECT_FLOAT_EQ(p.calc->TConsignaRefrig[5], 25);
}

TEST(CargasInternas, ModosPonderadosRepartenConvectivoYRadiante) {
  ModoCalculo modo(3);
  Prueba p(modo);
  for (int h = 1; h <= 100; ++h) {
    p.calc->QOcupacion[h] = 10;
    p.calc->QIluminacion[h] = 10;
    p.calc->QEquipos[h] = 10;
  }
  // A constant schedule: the weights of the delayed part sum to 1.
  p.calc->CalcCargasInternasHora(0, 0, 80);
  EXPECT_FLOAT_EQ(p.calc->CargaOcupacion[80], 4);
  EXPECT_FLOAT_EQ(p.calc->CargaIluminacion[80], 2);
  EXPECT_FLOAT_EQ(p.calc->CargaEquipos[80], 10);
  EXPECT_NEAR(p.calc->CargaOcupacionRad[80], 6, 1e-5);
  EXPECT_NEAR(p.calc->CargaIluminacionRad[80], 8, 1e-5);
  EXPECT_EQ(p.calc->CargaEquiposRad[80], 0);
  // Hour 1: the hours before the year take hour 1's value, whatever the later hours hold.
  p.calc->QOcupacion[1] = 5;
  p.calc->CalcCargasInternasHora(0, 0, 1);
  EXPECT_NEAR(p.calc->CargaOcupacionRad[1], 0.6f * 5, 1e-5);
  // A step: the radiant part lags behind (the first coefficient is below 1).
  for (int h = 1; h <= 100; ++h) p.calc->QOcupacion[h] = h < 50 ? 0.0f : 10.0f;
  p.calc->CalcCargasInternasHora(0, 0, 50);
  EXPECT_LT(p.calc->CargaOcupacionRad[50], 6);
  EXPECT_GT(p.calc->CargaOcupacionRad[50], 0);
}

TEST(CargasInternas, TerciarioIluminacionEnPorcentajeDeLaCargaDeLaZona) {
  ModoCalculo modo(0);
  Prueba p(modo);
  p.Tipo("2");
  p.Zona().CargaIluminacion = 20;
  p.calc->QIluminacion[7] = 50;
  p.calc->QOcupacion[7] = 3;
  p.calc->CalcCargasInternasHora(2, 0, 7);
  EXPECT_FLOAT_EQ(p.calc->CargaIluminacion[7], 10);
  EXPECT_FLOAT_EQ(p.calc->CargaOcupacion[7], 3);
}

TEST(PresionSaturacion, PascalesEnterosTruncados) {
  struct Caso {
    double t;
    int p;
  } casos[] = {{20, 2338}, {22.5, 2726}, {25, 3169}, {10, 1227}, {5, 872}, {0, 611}, {-10, 259}};
  for (const Caso& c : casos) EXPECT_EQ(calculo::CalcPresionSaturacion(c.t), c.p) << c.t;
  // The two formulas meet at -0.0606 degC, not at 0.
  EXPECT_EQ(calculo::CalcPresionSaturacion(-0.05), 608);
  EXPECT_EQ(calculo::CalcPresionSaturacion(-0.07), 607);
}

TEST(Ventilacion, CaudalesYCapacidadResidencial) {
  ModoCalculo modo(0);
  Prueba p(modo);
  p.Localidad("B3", 0);
  Ventilacion v = p.edificio.GetVentilacion();
  v.RenovacionesHora = 0.5f;
  p.edificio.SetVentilacion(v);
  BaseCalculo b = p.calc->GetBaseCalculo();
  b.FactorAlturaNeta = 0.9f;
  p.calc->SetBaseCalculo(b);
  p.Zona().Volumen = 300;
  p.calc->TSE[1] = 20;
  p.calc->Renovaciones[1] = 100;
  float inf, ven, cap;
  p.calc->CalcVentilacionHora(0, 1, inf, ven, cap);
  const float rho = DensidadSeca(101325, 20);
  EXPECT_NEAR(ven, rho * 150 * kCpW, 1e-3);  // Qv = 300 x 0.5 x 100 %
  EXPECT_NEAR(cap, 90.89f, 0.01f);           // indoor air at 20 degC, 300 x 0.9 m3
  // The infiltration beyond the ventilation: half of the envelope flow less the ventilation.
  const float qt = p.calc->InfiltracionBase;
  EXPECT_NEAR(qt, 175.3f, 0.2f);
  EXPECT_NEAR(inf, rho * ((150 + qt) * 0.5f - 150) * kCpW, 1e-3);

  // A summer night-ventilation hour: four air changes of the air volume, night factor of B3.
  p.calc->TSE[4000] = 20;
  p.calc->Renovaciones[4000] = 400;
  p.calc->CalcVentilacionHora(0, 4000, inf, ven, cap);
  EXPECT_NEAR(ven, rho * 1080 * 0.8125f * kCpW, 1e-2);
  EXPECT_NEAR(cap, (101325 - 0.5f * 3169) / (287 * 298.15f) * 270 * 1.018f / 3.6f, 1e-3);  // 25 degC inside
}

TEST(Ventilacion, PresionPorAltitud) {
  ModoCalculo modo(0);
  float ven[2];
  for (int k = 0; k < 2; ++k) {
    Prueba p(modo);
    p.Localidad("B3", k == 0 ? 0 : 1000);
    p.calc->TSE[1] = 0;
    p.calc->Renovaciones[1] = 100;
    float inf, cap;
    p.calc->CalcVentilacionHora(0, 1, inf, ven[k], cap);
  }
  // Dry air: the density follows the pressure, 101325 x exp(-0.1184) = 90011 Pa at 1000 m.
  EXPECT_NEAR(ven[1] / ven[0] * 101325, 90011, 2);
}

TEST(Ventilacion, FactorNocturnoPorModoYZona) {
  struct Caso {
    int modo;
    const char* zona;
    float factor;
  } casos[] = {{0, "C2", 0.625f}, {0, "D3", 0.625f}, {0, "C4", 0.8125f}, {0, "A4", 0.9375f},
               {0, "E1", 1.0f},   {1, "C2", 1.0f},   {2, "B3", 1.0f},    {3, "A3", 0.5f},
               {3, "E1", 0.5f},   {4, "C3", 0.5f},   {4, "B3", 0.6875f}, {4, "B4", 0.9375f},
               {4, "D1", 1.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.modo) + " " + c.zona);
    ModoCalculo modo(c.modo);
    Prueba p(modo);
    p.Localidad(c.zona);
    BaseCalculo b = p.calc->GetBaseCalculo();
    b.FactorAlturaNeta = 1;
    p.calc->SetBaseCalculo(b);
    p.calc->TSE[3625] = 20;
    p.calc->Renovaciones[3625] = 400;
    float inf, ven, cap;
    p.calc->CalcVentilacionHora(0, 3625, inf, ven, cap);
    EXPECT_NEAR(ven, DensidadSeca(101325, 20) * 1200 * c.factor * kCpW, 1e-2);
  }
}

TEST(Ventilacion, SinRenovacionesNoHayInfiltracion) {
  ModoCalculo modo(0);
  Prueba p(modo);
  Ventilacion v = p.edificio.GetVentilacion();
  v.RenovacionesHora = 0;
  p.edificio.SetVentilacion(v);
  p.Zona().InfiltracionVentanas = 500;
  p.calc->Renovaciones[1] = 100;
  float inf = 1, ven = 1, cap;
  p.calc->CalcVentilacionHora(0, 1, inf, ven, cap);
  EXPECT_EQ(p.calc->InfiltracionBase, 0);
  EXPECT_EQ(inf, 0);
  EXPECT_EQ(ven, 0);
  EXPECT_EQ(p.calc->CalcInfiltracion(0, 300, 500, 50, "0"), 0);
}

TEST(Infiltracion, BalanceDePresiones) {
  Prueba p;
  // Half the leakage on each side in a 4 m/s wind; the indoor pressure settles near -4.5 Pa.
  EXPECT_NEAR(p.calc->CalcInfiltracion(0.5f, 300, 0, 0, "0"), 175.3f, 0.2f);
  // Block of dwellings: more leakage (6.58 instead of 5.25 air changes at 100 Pa).
  EXPECT_GT(p.calc->CalcInfiltracion(0.5f, 300, 0, 0, "1"), p.calc->CalcInfiltracion(0.5f, 300, 0, 0, "0"));
  // Windows and shutter boxes add to the flow.
  EXPECT_GT(p.calc->CalcInfiltracion(0.5f, 300, 400, 0, "0"), p.calc->CalcInfiltracion(0.5f, 300, 0, 0, "0"));
  EXPECT_GT(p.calc->CalcInfiltracion(0.5f, 300, 0, 40, "0"), p.calc->CalcInfiltracion(0.5f, 300, 0, 0, "0"));
  // At least the ventilation flow gets through.
  EXPECT_GE(p.calc->CalcInfiltracion(4, 1000, 0, 0, "0"), 4000);
}

TEST(Infiltracion, VolumenCeroNoCuelgaNiDaNaN) {
  struct Caso {
    const char* tipo;
    float renovaciones;  // schedule value of the hour
  } casos[] = {{"2", 100}, {"0", 100}, {"0", 400}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.renovaciones));
    ModoCalculo modo(0);
    Prueba p(modo);
    p.Tipo(c.tipo);
    p.Zona().Volumen = 0;
    p.Zona().InfiltracionVentanas = 100;
    BaseCalculo b = p.calc->GetBaseCalculo();
    b.FactorAlturaNeta = 0.9f;
    p.calc->SetBaseCalculo(b);
    for (int h : {1, 3625}) {
      p.calc->TSE[h] = 10;
      p.calc->Renovaciones[h] = c.renovaciones;
      float inf = NAN, ven = NAN, cap = NAN;
      p.calc->CalcVentilacionHora(0, h, inf, ven, cap);
      EXPECT_TRUE(std::isfinite(inf) && std::isfinite(ven) && std::isfinite(cap))
          << inf << " " << ven << " " << cap;
      EXPECT_EQ(cap, 0);
    }
  }
  Prueba p;
  EXPECT_EQ(p.calc->CalcInfiltracion(NAN, 300, 0, 0, "0"), 0);
  EXPECT_EQ(p.calc->CalcInfiltracion(INFINITY, 0, 0, 0, "0"), 0);
}

TEST(Infiltracion, CadaZonaConservaLaSuya) {
  ModoCalculo modo(0);
  Prueba p(modo);
  p.edificio.AddRecinto(new Recinto());
  p.edificio.GetRecinto(1)->Volumen = 1000;
  p.calc->Renovaciones[1] = 100;
  p.calc->Renovaciones[2] = 100;
  float inf, ven, cap;
  p.calc->CalcVentilacionHora(0, 1, inf, ven, cap);
  const float primera = p.calc->InfiltracionBase;
  p.calc->CalcVentilacionHora(1, 1, inf, ven, cap);
  EXPECT_GT(p.calc->InfiltracionBase, primera);
  const float segunda = p.calc->InfiltracionBase;
  // Hour 2: each zone goes on with its own flow, whatever zone was worked out last.
  float infSegunda = 0;
  p.calc->CalcVentilacionHora(1, 2, infSegunda, ven, cap);
  p.calc->CalcVentilacionHora(0, 2, inf, ven, cap);
  EXPECT_EQ(p.calc->GetEstadoZona(0).infiltracionBase, primera);
  EXPECT_EQ(p.calc->GetEstadoZona(1).infiltracionBase, segunda);
  float infSola = 0;
  Prueba sola(modo);
  sola.calc->Renovaciones[1] = sola.calc->Renovaciones[2] = 100;
  sola.calc->CalcVentilacionHora(0, 1, infSola, ven, cap);
  sola.calc->CalcVentilacionHora(0, 2, infSola, ven, cap);
  EXPECT_EQ(inf, infSola);  // zone 0 as if it were alone
}

TEST(Infiltracion, VeranoEmpiezaEnCeroYSeCalculaEnLaPrimeraHoraNocturna) {
  ModoCalculo modo(0);
  Prueba p(modo);
  EXPECT_EQ(p.calc->InfiltracionVerano, 0);
  BaseCalculo b = p.calc->GetBaseCalculo();
  b.FactorAlturaNeta = 0.9f;
  p.calc->SetBaseCalculo(b);
  float inf, ven, cap;
  p.calc->Renovaciones[1] = 100;
  p.calc->CalcVentilacionHora(0, 1, inf, ven, cap);
  // Hour 3625 is no night hour; the first one comes later and works the flow out.
  p.calc->Renovaciones[3625] = 100;
  p.calc->CalcVentilacionHora(0, 3625, inf, ven, cap);
  EXPECT_EQ(p.calc->InfiltracionVerano, 0);
  p.calc->Renovaciones[3650] = 400;
  p.calc->CalcVentilacionHora(0, 3650, inf, ven, cap);
  const float nocturna = p.calc->CalcInfiltracion(3.6f, 300, 0, 0, "0");
  EXPECT_FLOAT_EQ(p.calc->InfiltracionVerano, nocturna);
  EXPECT_GT(nocturna, p.calc->InfiltracionBase);
}
