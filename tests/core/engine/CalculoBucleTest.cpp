// The annual loop and the run driver: months of small demand, kWh, the heating penalty, the mode
// texts, zones without area or volume.
//
// The runs here use a zone whose demand is set hour by hour: no air changes and no envelope, so
// the run's preparation leaves it only its internal masses, which start at 20 degC and stay there
// while the zone floats (their response factors add up to zero), and a heating or cooling hour at
// the set point 20 degC needs qi x Af (W). The systems and rating steps are those of the build;
// the expectations hold with any of them that leave such a zone alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/engine/CalculoPrueba.h"
#include "core/engine/calculo_interno.h"
#include "core/platform/text/SysUtils.h"

using namespace calculo_prueba;

namespace {

struct AnioControlado : Prueba {
  Registrador reg;
  explicit AnioControlado(const ModosTrabajo& modos = ModosTrabajo(), float superficie = 1) : Prueba(modos) {
    Ventilacion v = edificio.GetVentilacion();
    v.RenovacionesHora = 0;
    edificio.SetVentilacion(v);
    Localidad("D3");
    Preparar(Zona(), superficie);
  }
  static void Preparar(Recinto& z, float superficie) {
    z.Superficie = superficie;
    z.CaudalAireExterior = 0;
  }
  // Heating of `demanda` W at hour h (zone temperature held at 20 degC).
  void Calefaccion(int h, float demanda) {
    calc->TConsignaCalef[h] = 20;
    calc->QOcupacion[h] = demanda / Zona().Superficie;
  }
  void Refrigeracion(int h, float demanda) {
    calc->TConsignaRefrig[h] = 20;
    calc->QOcupacion[h] = demanda / Zona().Superficie;
  }
  BaseCalculo Base() const { return calc->GetBaseCalculo(); }
};

}  // namespace

TEST(MesDeHora, FinesDeMes) {
  struct Caso {
    float hora;
    int mes;
  } casos[] = {{-5, 1},   {0, 1},     {1, 1},     {744, 1},      {744.5f, 2}, {745, 2},  {1416, 2},
               {2160, 3}, {2880, 4},  {3624, 5},  {3625, 6},     {4344, 6},   {5088, 7}, {5832, 8},
               {6552, 9}, {7296, 10}, {8016, 11}, {8016.5f, 12}, {8760, 12},  {9000, 12}};
  for (const Caso& c : casos) EXPECT_EQ(calculo::GetMesDeHora(c.hora), c.mes) << c.hora;
  // The table the hourly loops read gives the same month for every whole hour, inside the year
  // and out of it.
  for (int h = -2; h <= calculo::kNumHoras + 1; ++h)
    ASSERT_EQ(MesDeHora(h), calculo::GetMesDeHora(static_cast<float>(h))) << h;
}

TEST(BucleAnual, MesesDePocaDemanda) {
  ModoCalculo modo(0, 1);  // no penalty
  struct Caso {
    const char* nombre;
    float calefaccion, refrigeracion;  // W (Wh) in one hour of January and one of July, Af 1 m2
    float anualCalef, anualRefrig;     // kWh/m2
  } casos[] = {
      {"calefaccion justo por debajo del umbral", -1199.9f, 0, 0, 0},
      {"calefaccion en el umbral", -1200, 0, 1.2f, 0},
      {"refrigeracion justo por debajo del umbral", 0, 1499.9f, 0, 0},
      // The zone's masses, floating for 5000 hours, end some 1e-5 K below 20 degC: the July hour
      // is set a hundredth of a watt-hour above the threshold.
      {"refrigeracion en el umbral", 0, 1500.01f, 0, 1.50001f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    AnioControlado a(modo);
    if (c.calefaccion != 0) a.Calefaccion(10, c.calefaccion);
    if (c.refrigeracion != 0) a.Refrigeracion(5000, c.refrigeracion);
    a.calc->Run(a.reg, "Todo");
    EXPECT_NEAR(a.Base().DemandaCalef[0], c.anualCalef, 1e-5);
    EXPECT_NEAR(a.Base().DemandaRefrig[0], c.anualRefrig, 1e-5);
    // The hourly series end in kWh, zeroed in a month of small demand.
    EXPECT_NEAR(a.Zona().DemandaCalefaccion[10], -a.Base().DemandaCalef[0], 1e-6);
    EXPECT_NEAR(a.Zona().DemandaRefrigeracion[5000], a.Base().DemandaRefrig[0], 1e-6);
  }
}

TEST(BucleAnual, SumasDelEdificioDeVariasZonas) {
  // The month's sum is the building's: the zones' demand over their floor (1 + 2 m2), so a month
  // is of small demand for the building as a whole, not by adding the zones' per-m2 figures.
  struct Caso {
    float porM2;  // W/m2 of both zones in hour 10
    float anual;  // the building's kWh/m2
  } casos[] = {{-1500, 1.5f}, {-1000, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porM2);
    ModoCalculo modo(0, 1);
    AnioControlado a(modo);
    Recinto* segunda = new Recinto();
    AnioControlado::Preparar(*segunda, 2);
    a.edificio.AddRecinto(segunda);
    a.Calefaccion(10, c.porM2);  // the same internal load per m2 in both zones
    a.calc->RunBucleHorario(a.reg);
    EXPECT_NEAR(a.Base().DemandaCalef[0], c.anual, 1e-5);
    EXPECT_NEAR(segunda->DemandaCalefaccion[10], c.anual == 0 ? 0.0f : c.porM2 * 2 * 0.001f, 1e-5);
  }
}

TEST(BucleAnual, Penalizacion) {
  struct Caso {
    const char* tipo;
    const char* zona;
    int selector;
    float anual, penalizada;
  } casos[] = {
      {"0", "D3", 0, 50, 54.5f}, {"1", "B4", 0, 40, 44.8f}, {"1", "C1", 0, 40, 42}, {"1", "B3", 0, 40, 42.8f},
      {"1", "A1", 0, 40, 43},    {"0", "D3", 0, 0, 0},      {"2", "D3", 0, 50, 50}, {"0", "D3", 1, 50, 50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.zona + " " + std::to_string(c.selector));
    ModoCalculo modo(0, c.selector);
    AnioControlado a(modo);
    a.Tipo(c.tipo);
    a.Localidad(c.zona);
    if (c.anual > 0) {
      a.Calefaccion(10, -c.anual * 500);   // January
      a.Calefaccion(800, -c.anual * 500);  // February
    }
    // The loop's own annual figure: a whole run of a tertiary building ends with the monthly sums,
    // which keep the heating sign.
    a.calc->RunBucleHorario(a.reg);
    EXPECT_NEAR(a.Base().DemandaCalef[0], c.penalizada, 1e-3);
    if (c.anual > 0) {
      EXPECT_NEAR(a.Zona().DemandaCalefaccion[10], -c.anual * 0.5f * c.penalizada / c.anual, 1e-4);
    }
    // The registry's series of those hours scale alike (once the preparation makes them).
    if (const Valores* carga = a.reg.Find("0-CargaInterna"); carga != nullptr && c.anual > 0) {
      const float qi = -c.anual * 500;
      EXPECT_NEAR(carga->Valor[10], qi * c.penalizada / c.anual, 1e-2);
      EXPECT_EQ(carga->Valor[11], 0);
    }
  }
}

TEST(Run, TextosDeModo) {
  ModoCalculo modo(0, 1);
  struct Caso {
    const char* modo;
    bool corre;          // runs the annual loop
    bool casosNormales;  // service cases set to "Normales"
  } casos[] = {{"Todo", true, true},
               {"TodoDesdeBucle", true, false},
               {"Referencia", true, false},
               {"todo", false, false},
               {"", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    AnioControlado a(modo);
    a.Calefaccion(10, -5000);
    BaseCalculo b = a.Base();
    b.SistemaACS = b.SistemaCalef = b.SistemaRefrig = "CasoConcreto";
    a.calc->SetBaseCalculo(b);
    a.Zona().DemandaCalefaccion[10] = -7;  // what an earlier run left
    Valores& previa = a.reg.Add("9-Previa");
    previa.Valor[1] = 3;
    a.calc->Run(a.reg, c.modo);
    EXPECT_FLOAT_EQ(a.Zona().DemandaCalefaccion[10], c.corre ? -5.0f : -7.0f);
    EXPECT_EQ(a.reg.Find("9-Previa") != nullptr, !c.corre);  // a loop empties the registry first
    const std::string esperado = c.casosNormales ? "Normales" : "CasoConcreto";
    EXPECT_EQ(a.Base().SistemaACS, esperado);
    EXPECT_EQ(a.Base().SistemaCalef, esperado);
    EXPECT_EQ(a.Base().SistemaRefrig, esperado);
  }
}

TEST(Run, TipoDeEdificioQueNoEsNumeroEsUnError) {
  ModoCalculo modo(0);
  AnioControlado a(modo);
  a.Tipo("unifamiliar");
  EXPECT_THROW(a.calc->Run(a.reg, "Todo"), EConvertError);
  EXPECT_EQ(a.calc->GetCacheRecinto(0), nullptr);  // the run's registry lists are gone
}

TEST(BucleAnual, ZonaSinSuperficieNiVolumenNoEnvenenaLosResultados) {
  for (int m = 0; m < 5; ++m) {
    SCOPED_TRACE(m);
    ModoCalculo modo(m, 0);
    AnioControlado a(modo);
    Ventilacion v = a.edificio.GetVentilacion();
    v.RenovacionesHora = 1;
    a.edificio.SetVentilacion(v);
    Recinto* vacia = new Recinto();
    vacia->Superficie = 0;
    vacia->Volumen = 0;
    a.edificio.AddRecinto(vacia);
    for (int h = 1; h <= 8760; ++h) {
      a.calc->TSE[h] = 5;
      a.calc->Renovaciones[h] = h >= 3625 && h < 3700 ? 400.0f : 100.0f;  // night hours too
      a.calc->TConsignaCalef[h] = 20;
      a.calc->TConsignaRefrig[h] = 25;
    }
    a.Calefaccion(10, -5000);
    a.calc->Run(a.reg, "Todo");
    EXPECT_TRUE(std::isfinite(a.Base().DemandaCalef[0]));
    EXPECT_TRUE(std::isfinite(a.Base().DemandaRefrig[0]));
    EXPECT_GT(a.Base().DemandaCalef[0], 5);
    for (int h = 1; h <= 8760; ++h) {
      ASSERT_TRUE(std::isfinite(vacia->Tf[h]) && std::isfinite(vacia->DemandaCalefaccion[h]) &&
                  std::isfinite(vacia->DemandaRefrigeracion[h]))
          << h;
    }
  }
}

TEST(BucleAnual, EdificioSinZonas) {
  ModoCalculo modo(0);
  AnioControlado a(modo);
  a.edificio.DeleteRecinto(0);
  a.calc->Run(a.reg, "Todo");
  EXPECT_EQ(a.Base().DemandaCalef[0], 0);
  EXPECT_EQ(a.Base().DemandaRefrig[0], 0);
}

TEST(BucleAnual, CincoModosDeCalculoCincoResultados) {
  // The same building through the whole year in each calculation mode.
  float calef[5], refrig[5];
  for (int m = 0; m < 5; ++m) {
    ModoCalculo modo(m, 1);
    Prueba p(modo);
    Registrador reg;
    p.Localidad("B3");
    Recinto& z = p.Zona();
    z.AreaTotal = 300;
    z.CoeficientePuentes = 20;
    z.CoeficientesRespuesta[0] = 60;
    z.FactoresRespuesta[0][0] = -40;
    z.FactoresRespuesta[0][1] = -20;
    z.FactoresRespuesta[19][0] = -100;
    z.FactoresRespuesta[19][1] = 60;
    z.FactoresRespuesta[19][2] = 40;
    for (int hd = 1; hd <= 24; ++hd) z.UHuecosInvierno[hd] = z.UHuecosVerano[hd] = 15;
    BaseCalculo b = p.calc->GetBaseCalculo();
    b.FactorAlturaNeta = 0.9f;
    p.calc->SetBaseCalculo(b);
    for (int h = 1; h <= 8760; ++h) {
      const float dia = static_cast<float>((h - 1) % 24);
      const float estacion = -std::cos((h - 1) * 6.2832f / 8760);
      p.calc->TSE[h] = 15 + 10 * estacion + 5 * std::sin(dia * 6.2832f / 24);
      p.calc->WE[h] = 7;
      p.calc->QOcupacion[h] = dia > 7 && dia < 23 ? 4.0f : 1.0f;
      p.calc->Renovaciones[h] = 100;
      p.calc->TConsignaCalef[h] = 20;
      p.calc->TConsignaRefrig[h] = 25;
    }
    p.calc->Run(reg, "Todo");
    calef[m] = p.calc->GetBaseCalculo().DemandaCalef[0];
    refrig[m] = p.calc->GetBaseCalculo().DemandaRefrig[0];
    EXPECT_GT(calef[m], 1) << m;
    EXPECT_GE(refrig[m], 0) << m;
  }
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      EXPECT_GT(std::max(std::fabs(calef[a] - calef[b]), std::fabs(refrig[a] - refrig[b])), 0.005f)
          << a << " " << b;
    }
  }
}
