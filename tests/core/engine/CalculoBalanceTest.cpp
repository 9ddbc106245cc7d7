// Zone heat balance: the worked one-hour examples, control rules, registry series, the steady
// opaque flow with the light-element temperatures stored minus 22.5 degC, the weighting function,
// and what tells the five balance methods apart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/engine/CalculoPrueba.h"
#include "core/model/Huecos.h"

using namespace calculo_prueba;

namespace {

// The one-hour example: G = Qop = Qsol = 0, response rows 0, UAw 10, Kb 5, Te 0, qi 5 W/m2,
// Af 100, heating set point 20, no cooling.
struct HoraEjemplo : Prueba {
  Registrador reg;
  explicit HoraEjemplo(const ModosTrabajo& modos = ModosTrabajo()) : Prueba(modos) {
    Zona().Superficie = 100;
    for (int hd = 1; hd <= 24; ++hd) Zona().UHuecosInvierno[hd] = 10;
    Zona().CoeficientePuentes = 5;
    calc->TSE[1] = 0;
    calc->CargaOcupacion[1] = 5;
    calc->TConsignaCalef[1] = 20;
    calc->TConsignaRefrig[1] = 0;
    SeriesCargas(reg, 0);
  }
};

}  // namespace

TEST(BalanceTf, HoraUnoCalefaccionComoElEjemplo) {
  ModoCalculo modo(0);
  struct Caso {
    const char* zona;
    float tLibre, demanda, ventilacion;
  } casos[] = {
      {"B3", 1500.0f / 95.0f, -400, -600}, {"E1", 1500.0f / 94.0f, -380, -580},  // V 20 x 0.95 = 19
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    HoraEjemplo libre(modo);
    libre.calc->TConsignaCalef[1] = 0;  // no control: the free temperature stands
    float cal = 1, ref = 1;
    libre.calc->CalcBalanceRecintoTf(libre.reg, c.zona, 0, 1, 20, 10, 50, cal, ref);
    EXPECT_NEAR(libre.Zona().Tf[1], c.tLibre, 1e-4);
    EXPECT_EQ(cal, 0);
    EXPECT_EQ(ref, 0);

    HoraEjemplo p(modo);
    p.calc->CalcBalanceRecintoTf(p.reg, c.zona, 0, 1, 20, 10, 50, cal, ref);
    EXPECT_FLOAT_EQ(p.Zona().Tf[1], 20);
    EXPECT_FLOAT_EQ(p.Zona().DemandaCalefaccion[1], c.demanda);
    EXPECT_EQ(p.Zona().DemandaRefrigeracion[1], 0);
    EXPECT_FLOAT_EQ(cal, c.demanda / 100);
    EXPECT_EQ(ref, 0);
    EXPECT_FLOAT_EQ(Valor(p.reg, "0-CargaInterna", 1), 500);
    EXPECT_FLOAT_EQ(Valor(p.reg, "0-PuentesT", 1), -100);
    EXPECT_FLOAT_EQ(Valor(p.reg, "0-Ventilacion", 1), c.ventilacion);
  }
}

TEST(BalanceTf, FactorDeZonaClimaticaEnOpacosYVentilacionNoEnInfiltracion) {
  ModoCalculo modo(0);
  struct Caso {
    const char* zona;
    float factor;
  } casos[] = {{"E1", 0.95f},  {"D1", 0.95f}, {"D3", 0.975f}, {"C4", 0.975f}, {"D2", 0.975f},
               {"C3", 0.985f}, {"B3", 1.0f},  {"e1", 1.0f},   {"", 1.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    Prueba p(modo);
    Registrador reg;
    SeriesCargas(reg, 0);
    Serie(reg, 0, "-CubHzExt", "Opacos").Valor[1] = -1000;
    p.calc->TConsignaCalef[1] = 0;
    // Only the opaque flow, ventilation and infiltration: Tfree = (Qop + (V+I) Te) / (V+I).
    p.calc->TSE[1] = 10;
    float cal, ref;
    p.calc->CalcBalanceRecintoTf(reg, c.zona, 0, 1, 20, 10, 0, cal, ref);
    const float v = 20 * c.factor;
    EXPECT_NEAR(p.Zona().Tf[1], (-1000 * c.factor + (v + 10) * 10) / (v + 10), 1e-4);
    EXPECT_NEAR(Valor(reg, "0-Ventilacion", 1), (v + 10) * (10 - p.Zona().Tf[1]), 1e-3);
    EXPECT_FLOAT_EQ(Valor(reg, "0-CubHzExt", 1), -1000);  // the entry itself keeps its value
  }
}

TEST(BalanceTf, ReglasDeControl) {
  ModoCalculo modo(0);
  // Tfree = qi (Af 1, one conductance of 1 W/K to an outdoor temperature of 0).
  struct Caso {
    const char* nombre;
    float qi, th, tc;
    float t;
    int control;  // 0 free, 1 heating, 2 cooling
  } casos[] = {
      {"libre entre consignas", 22, 20, 25, 22, 0},
      {"igual a la de calefaccion: libre", 20, 20, 25, 20, 0},
      {"igual a la de refrigeracion: libre", 25, 20, 25, 25, 0},
      {"bajo calefaccion", 15, 20, 25, 20, 1},
      {"sobre refrigeracion", 30, 20, 25, 25, 2},
      {"ambas posibles: calefaccion", 18, 20, 15, 20, 1},
      {"calefaccion apagada (0)", 15, 0, 25, 15, 0},
      {"refrigeracion apagada (negativa)", 30, 20, -1, 30, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prueba p(modo);
    Registrador reg;
    p.Zona().Superficie = 1;
    p.Zona().CoeficientePuentes = 1;
    p.calc->TSE[1] = 0;
    p.calc->CargaOcupacion[1] = c.qi;
    p.calc->TConsignaCalef[1] = c.th;
    p.calc->TConsignaRefrig[1] = c.tc;
    float cal = 9, ref = 9;
    p.calc->CalcBalanceRecintoTf(reg, "B3", 0, 1, 0, 0, 0, cal, ref);
    EXPECT_FLOAT_EQ(p.Zona().Tf[1], c.t);
    const float demanda = c.qi - c.t;  // internal gain + bridge (0 - T) x 1
    EXPECT_FLOAT_EQ(cal, c.control == 1 ? demanda : 0);
    EXPECT_FLOAT_EQ(ref, c.control == 2 ? demanda : 0);
    if (c.control == 1) {
      EXPECT_LT(cal, 0);
    }
    if (c.control == 2) {
      EXPECT_GT(ref, 0);
    }
  }
}

TEST(BalanceTf, HoraDelDiaYEstacionDeLaConductanciaDeHuecos) {
  ModoCalculo modo(0);
  // Window conductance only: with Te 0 and no gains the free temperature is 0 whatever UAw, so
  // read the conductance back through the bridge-free window conduction of a heating hour.
  struct Caso {
    int hora;
    float esperada;
  } casos[] = {
      {24, 24},      // January, hour of day 24
      {25, 1},       // hour of day 1
      {3624, 24},    // 31 May: winter
      {3625, 1001},  // 1 June, hour of day 1: summer
      {6552, 1024},  // 30 September, last hour: summer
      {6553, 1},     // 1 October: winter
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hora);
    Prueba p(modo);
    Registrador reg;
    for (int hd = 1; hd <= 24; ++hd) {
      p.Zona().UHuecosInvierno[hd] = static_cast<float>(hd);
      p.Zona().UHuecosVerano[hd] = 1000.0f + static_cast<float>(hd);
    }
    p.calc->TSE[c.hora] = 0;
    p.calc->TConsignaCalef[c.hora] = 1;
    float cal, ref;
    p.calc->CalcBalanceRecintoTf(reg, "B3", 0, c.hora, 0, 0, 0, cal, ref);
    EXPECT_FLOAT_EQ(p.Zona().DemandaCalefaccion[c.hora], -c.esperada);  // (0 - 1) x UAw
  }
}

TEST(BalanceTf, HistoriaDeTemperaturasConVeintePrevioAlAnio) {
  ModoCalculo modo(0);
  Prueba p(modo);
  Registrador reg;
  Recinto& z = p.Zona();
  // Element i of row 0 multiplies the zone temperature of i hours ago.
  z.FactoresRespuesta[0][0] = -1;
  z.FactoresRespuesta[0][1] = 0.5f;
  z.FactoresRespuesta[0][5] = 0.25f;
  z.Tf[2] = 30;  // hour 3 reads hour 2 (lag 1); lag 5 lies before the year: 20 degC
  p.calc->TConsignaCalef[3] = 0;
  float cal, ref;
  p.calc->CalcBalanceRecintoTf(reg, "B3", 0, 3, 0, 0, 0, cal, ref);
  EXPECT_FLOAT_EQ(z.Tf[3], 0.5f * 30 + 0.25f * 20);
  // The air-storage term uses 20 degC before the first hour.
  Prueba q(modo);
  q.calc->TConsignaCalef[1] = 0;
  q.calc->CalcBalanceRecintoTf(reg, "B3", 0, 1, 0, 0, 50, cal, ref);
  EXPECT_FLOAT_EQ(q.Zona().Tf[1], 20);
}

TEST(BalanceTf, ConduccionDeHuecosSoloEnLasSeriesDeLaZona) {
  ModoCalculo modo(0);
  Prueba p(modo);
  Recinto* segunda = new Recinto();
  p.edificio.AddRecinto(segunda);
  Huecos* g = p.edificio.GetHuecos(0);
  g->MultUInvierno = 2;
  g->UHorariaInvierno[1] = 3;
  g->GetColumna(3)->Area = 4;  // SUR
  Registrador reg;
  Valores& propia = Serie(reg, 0, "-S-G-1", "SemiTransp.");
  propia.Tipo = "1";
  propia.Orientacion = "SUR";
  propia.Valor[1] = 100;  // the solar gain the solar step left
  Valores& otra = Serie(reg, 1, "-S-G-1", "SemiTransp.");
  otra.Tipo = "1";
  otra.Orientacion = "SUR";
  otra.Valor[1] = 7;
  Valores& rara = Serie(reg, 0, "-X-G-9", "SemiTransp.");
  rara.Tipo = "9";  // no such group: left alone
  rara.Orientacion = "SUR";
  rara.Valor[1] = 5;
  p.Zona().CoeficientePuentes = 20;
  p.calc->TSE[1] = 10;
  p.calc->TConsignaCalef[1] = 20;
  float cal, ref;
  p.calc->CalcBalanceRecintoTf(reg, "B3", 0, 1, 0, 0, 0, cal, ref);
  // Solar gain + (Te - T) x column area x MultUInvierno x UHorariaInvierno.
  EXPECT_FLOAT_EQ(propia.Valor[1], 100 + (10 - 20) * 4 * (2 * 3));
  EXPECT_FLOAT_EQ(otra.Valor[1], 7);
  EXPECT_FLOAT_EQ(rara.Valor[1], 5);
  // The zone's solar gains enter its balance (100 + 5 of both its window series), the other
  // zone's do not: Tfree = (105 + 20 x 10) / 20 = 15.25, heating to 20.
  EXPECT_FLOAT_EQ(p.Zona().DemandaCalefaccion[1], 105 + (10 - 20) * 20);
}

TEST(BalanceTf, FlujoOpacoEstacionarioConTemperaturasMenos22coma5) {
  // A horizontal roof, U 0.5, 10 m2, under an equivalent outdoor temperature of 35 degC held
  // constant; the climate field stores 35 - 22.5. Hand-set response coefficients of the roof:
  // the row sums to -U A, spread over lags, and the fixed-boundary coefficient is U A.
  ModoCalculo modo(0);
  Prueba p(modo);
  Registrador reg;
  Recinto& z = p.Zona();
  z.ACUBIERTAH1 = 10;
  Valores& cubierta = Serie(reg, 0, "-CubHzExt", "Opacos");
  cubierta.Area = 10;
  cubierta.AreaSombra = 0;
  BaseCalculo base = p.calc->GetBaseCalculo();
  base.UTechoExt1 = 0.5f;
  p.calc->SetBaseCalculo(base);
  z.CoeficientesRespuesta[0] = 5;
  z.FactoresRespuesta[0][0] = -3;
  z.FactoresRespuesta[0][1] = -1;
  z.FactoresRespuesta[0][7] = -1;
  // Floating freely, the zone settles at the equivalent temperature.
  for (int h = 1; h <= 500; ++h) {
    p.calc->CLIGEROH[h] = 35 - 22.5f;
    p.calc->CalcFlujosOpacosHora(h, 0, reg);
    float cal, ref;
    p.calc->CalcBalanceRecintoTf(reg, "B3", 0, h, 0, 0, 0, cal, ref);
  }
  EXPECT_NEAR(z.Tf[500], 35, 1e-3);
  // Held at 20 degC from the start, the cooling demand is the roof's flow U A (35 - 20).
  Prueba q(modo);
  q.Zona().ACUBIERTAH1 = 10;
  q.calc->SetBaseCalculo(base);
  q.Zona().CoeficientesRespuesta[0] = 5;
  for (int k = 0; k < 24; ++k) q.Zona().FactoresRespuesta[0][k] = z.FactoresRespuesta[0][k];
  for (int h = 1; h <= 30; ++h) {
    q.calc->CLIGEROH[h] = 35 - 22.5f;
    q.calc->TConsignaRefrig[h] = 20;
    q.calc->CalcFlujosOpacosHora(h, 0, reg);
    float cal, ref;
    q.calc->CalcBalanceRecintoTf(reg, "B3", 0, h, 0, 0, 0, cal, ref);
    ASSERT_FLOAT_EQ(q.Zona().DemandaRefrigeracion[h], 0.5f * 10 * (35 - 20)) << "hour " << h;
  }
}

TEST(BalanceTf, ZonaSinSuperficieNiIntercambioNoDaNaN) {
  ModoCalculo modo(0);
  Prueba p(modo);
  Registrador reg;
  SeriesCargas(reg, 0);
  p.Zona().Superficie = 0;
  p.Zona().Volumen = 0;
  for (int h = 1; h <= 3; ++h) {
    p.calc->TSE[h] = 5;
    p.calc->CargaOcupacion[h] = 4;
    p.calc->TConsignaCalef[h] = h == 2 ? 20 : 0;
    float cal = 1, ref = 1;
    p.calc->CalcBalanceRecintoTf(reg, "B3", 0, h, 0, 0, 0, cal, ref);
    EXPECT_EQ(cal, 0) << h;
    EXPECT_EQ(ref, 0) << h;
    EXPECT_TRUE(std::isfinite(p.Zona().Tf[h])) << h;
  }
  EXPECT_FLOAT_EQ(p.Zona().Tf[1], 20);  // keeps the temperature before the year
}

TEST(Ponderacion, SeriesYModos) {
  float constante[24], soloActual[24] = {}, rampa[24];
  for (int i = 0; i < 24; ++i) {
    constante[i] = 7;
    rampa[i] = static_cast<float>(i);
  }
  soloActual[0] = 100;
  EXPECT_FLOAT_EQ(calculo::ApplyPonderacion(constante, 10, "Inicial"), 0.54f + 0.46f * 0.31f);
  EXPECT_NEAR(calculo::ApplyPonderacion(constante, 10, "Inicial"), 0.6826, 1e-6);
  EXPECT_NEAR(calculo::ApplyPonderacion(constante, 10, "Completo"), 7, 1e-5);
  EXPECT_EQ(calculo::ApplyPonderacion(soloActual, 10, "Parcial"), 0);
  EXPECT_EQ(calculo::ApplyPonderacion(constante, 10, "completo"), 0);
  // "Completo" = "Inicial" x v[0] + "Parcial".
  EXPECT_NEAR(calculo::ApplyPonderacion(rampa, 10, "Completo"),
              calculo::ApplyPonderacion(rampa, 10, "Inicial") * rampa[0] +
                  calculo::ApplyPonderacion(rampa, 10, "Parcial"),
              1e-5);
  // Mass selects the weights: the factor of the current value is 0.54 + 0.46 w[0].
  struct Caso {
    float masa, w0;
  } casos[] = {{10, 0.31f},        {49, 0.31f}, {50, 0.33f}, {70, 0.345f},
               {89.9f, 0.359925f}, {90, 0.36f}, {150, 0.36f}};
  for (const Caso& c : casos) {
    EXPECT_NEAR(calculo::ApplyPonderacion(constante, c.masa, "Inicial"), 0.54f + 0.46f * c.w0, 1e-6)
        << c.masa;
  }
}

TEST(Orientaciones, IndicesDeLosBalances) {
  const char* nombres[] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE", "HORIZONTAL", "SOMBRA"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(calculo::GetIndiceOrientacion(nombres[i]), i + 1);
  for (const char* otro : {"N", "Sur", "", "norte", "HZ"})
    EXPECT_EQ(calculo::GetIndiceOrientacion(otro), -1) << otro;
}

// ---- what tells the five methods apart -------------------------------------------------------------

namespace {

// One zone with every term of the balance present at hour `hora`.
struct ZonaCompleta : Prueba {
  Registrador reg;
  explicit ZonaCompleta(const ModosTrabajo& modos = ModosTrabajo(), int hora = 1) : Prueba(modos) {
    Recinto& z = Zona();
    z.Superficie = 50;
    z.AreaTotal = 200;
    for (int hd = 1; hd <= 24; ++hd) z.UHuecosInvierno[hd] = 8;
    z.CoeficientePuentes = 4;
    z.CoeficientesRespuesta[0] = 30;
    z.FactoresRespuesta[0][0] = -20;
    z.FactoresRespuesta[0][1] = -6;
    z.FactoresRespuesta[0][2] = -4;
    z.FactoresRespuesta[19][0] = -50;
    z.FactoresRespuesta[19][1] = 30;
    z.FactoresRespuesta[19][2] = 20;
    z.FactoresRespuesta[20][0] = -10;
    z.FactoresRespuesta[20][1] = 10;
    SeriesCargas(reg, 0);
    Serie(reg, 0, "-CubHzExt", "Opacos").Valor[hora] = -150;
    Serie(reg, 0, "-S-G-1", "SemiTransp.").Valor[hora] = 300;
    for (int h = 1; h <= hora; ++h) {
      calc->TSE[h] = -5;
      calc->CargaOcupacion[h] = 3;
      calc->CargaOcupacionRad[h] = 1;
      calc->TConsignaCalef[h] = 22;
      calc->TConsignaRefrig[h] = 27;
    }
  }
  using Metodo = void (calculo::*)(Registrador&, const std::string&, int, int, float, float, float, float&,
                                   float&);
  // The demand of the hour, W.
  float Corre(Metodo m, const char* zona, int hora, float capacidad = 40) {
    float cal = 0, ref = 0;
    (calc->*m)(reg, zona, 0, hora, 15, 5, capacidad, cal, ref);
    return (cal + ref) * Zona().Superficie;
  }
};

constexpr ZonaCompleta::Metodo kMetodos[5] = {
    &calculo::CalcBalanceRecintoTf, &calculo::CalcBalanceRecintoTRS, &calculo::CalcBalanceRecintoTRS2,
    &calculo::CalcBalanceRecintoTf2, &calculo::CalcBalanceRecintoTf3};

}  // namespace

TEST(VariantesBalance, CincoMetodosCincoDemandas) {
  float demanda[5];
  for (int m = 0; m < 5; ++m) {
    ModoCalculo modo(m);
    ZonaCompleta p(modo);
    demanda[m] = p.Corre(kMetodos[m], "B3", 1);
    EXPECT_LT(demanda[m], 0) << m;  // a heating hour in every method
  }
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) EXPECT_GT(std::fabs(demanda[a] - demanda[b]), 1) << a << " " << b;
  }
}

TEST(VariantesBalance, SoloTfUsaLaZonaClimatica) {
  for (int m = 0; m < 5; ++m) {
    ModoCalculo modo(m);
    ZonaCompleta b3(modo), e1(modo);
    const float enB3 = b3.Corre(kMetodos[m], "B3", 1);
    const float enE1 = e1.Corre(kMetodos[m], "E1", 1);
    if (m == 0) {
      EXPECT_GT(std::fabs(enB3 - enE1), 10);
    } else {
      EXPECT_FLOAT_EQ(enB3, enE1) << m;
    }
  }
}

// A term that is not a finite number (a coefficient that overflowed for a zone of almost no
// floor or height, a not-a-number that came in) gives an hour without temperature or demand in
// every method: the zone kept its temperature with no load, and a building of 1E-37 m2 was rated
// "A". A zone with no exchange at all keeps its temperature (ZonaSinSuperficieNiIntercambioNoDaNaN).
TEST(VariantesBalance, TerminosNoFinitosDanUnaHoraSinTemperaturaNiDemanda) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* que;
    void (*estropea)(Recinto&);
  } kCasos[] = {
      {"conductance G infinite", [](Recinto& z) { z.CoeficientesRespuesta[0] = -kInf; }},
      {"response factor not a number", [](Recinto& z) { z.FactoresRespuesta[0][0] = kNaN; }},
      {"thermal bridges infinite", [](Recinto& z) { z.CoeficientePuentes = kInf; }},
  };
  for (int m = 0; m < 5; ++m) {
    for (const auto& k : kCasos) {
      ModoCalculo modo(m);
      ZonaCompleta p(modo);
      k.estropea(p.Zona());
      const float demanda = p.Corre(kMetodos[m], "B3", 1);
      EXPECT_TRUE(std::isnan(demanda)) << m << " " << k.que << ": " << demanda;
      EXPECT_TRUE(std::isnan(p.Zona().DemandaCalefaccion[1])) << m << " " << k.que;
      EXPECT_TRUE(std::isnan(p.Zona().DemandaRefrigeracion[1])) << m << " " << k.que;
      EXPECT_TRUE(std::isnan(p.Zona().Tf[1])) << m << " " << k.que;
    }
  }
}

TEST(VariantesBalance, Tf2EnLaPrimeraHoraAnadeLaGananciaRadianteATf) {
  // At hour 1 every history is its own value, so the weighted flows equal the flows of "Tf" and
  // the window flow 0.46 + 0.54 of itself; "Tf2" adds the radiant gain, "Tf" does not.
  float tf, tf2;
  {
    ModoCalculo modo(0);
    ZonaCompleta p(modo);
    tf = p.Corre(&calculo::CalcBalanceRecintoTf, "B3", 1);
  }
  {
    ModoCalculo modo(3);
    ZonaCompleta p(modo);
    tf2 = p.Corre(&calculo::CalcBalanceRecintoTf2, "B3", 1);
    EXPECT_FLOAT_EQ(Valor(p.reg, "0-CargaInterna", 1), 3 * 50);  // convective part only
  }
  EXPECT_NEAR(tf2, tf + 1 * 50, 1e-2);
}

TEST(VariantesBalance, Tf3PonderaConElFactorDeLaHoraActual) {
  ModoCalculo modo(4);
  ZonaCompleta p(modo);
  p.calc->TConsignaCalef[1] = 0;
  p.calc->TConsignaRefrig[1] = 0;
  p.Corre(&calculo::CalcBalanceRecintoTf3, "B3", 1);
  const float phi0 = 0.54f + 0.46f * 0.31f;
  const float w = 1 - 0.31f;  // weights of the past, lags 1..23
  // Hour 1: histories filled with their own values, past temperatures 20 degC.
  const float v = 15, i = 5, c = 40, te = -5, af = 50;
  const float pc =
      (22.5f * 30 - 150 + (-6 - 4) * 20) + 300 + (30 + 20) * 20 + 10 * 20 + 1 * af + 4 * te + 8 * te;
  const float pp = 0.46f * w * 20 * (-20 - 50 - 10 - 4 - 8);
  const float n = (v + i) * te + pc + pp + 3 * af + c * 20;
  const float d = phi0 * (-10 - 50 - 20 - 8 - 4) - (v + i) - c;
  EXPECT_NEAR(p.Zona().Tf[1], n / -d, 1e-3);
  // Its internal-gain series carries the weighted radiant gain too.
  EXPECT_NEAR(Valor(p.reg, "0-CargaInterna", 1), 3 * af + 1 * af, 1e-3);
}

TEST(VariantesBalance, TRSCalefaccionSinAlmacenamientoDelAireTRS2Con) {
  // Hour 1 free, hour 2 heating: in "TRS" a heating hour's demand does not depend on the air's
  // heat capacity; in "TRS2" it does, by (Tset - T1) x C.
  for (int m : {1, 2}) {
    SCOPED_TRACE(m);
    ModoCalculo modo(m);
    float demanda[2];
    float t1 = 0;
    for (int k = 0; k < 2; ++k) {
      ZonaCompleta p(modo, 2);
      p.calc->TConsignaCalef[1] = 0;
      p.Corre(kMetodos[m], "B3", 1);
      t1 = p.Zona().Tf[1];
      demanda[k] = p.Corre(kMetodos[m], "B3", 2, k == 0 ? 40.0f : 140.0f);
      EXPECT_FLOAT_EQ(p.Zona().Tf[2], 22);
      EXPECT_LT(demanda[k], 0);
      // Surface temperature written at every hour; the internal-gain series is convective + radiant.
      EXPECT_TRUE(std::isfinite(p.Zona().Tx[2]));
      EXPECT_NEAR(Valor(p.reg, "0-CargaInterna", 2), (3 + 1) * 50, 1e-3);
    }
    ASSERT_LT(t1, 21);  // hour 1 floated below the set point
    if (m == 1) {
      EXPECT_NEAR(demanda[1], demanda[0], 0.5f);
    } else {
      EXPECT_NEAR(demanda[1] - demanda[0], -(22 - t1) * 100, 0.5f);
    }
  }
}

TEST(VariantesBalance, TRSRefrigeracionConAlmacenamientoDelAire) {
  ModoCalculo modo(1);
  float demanda[2];
  for (int k = 0; k < 2; ++k) {
    ZonaCompleta p(modo, 2);
    for (int h = 1; h <= 2; ++h) {
      p.calc->TSE[h] = 35;
      p.calc->TConsignaCalef[h] = 0;
      p.calc->TConsignaRefrig[h] = h == 1 ? 0 : 22;
    }
    p.Corre(&calculo::CalcBalanceRecintoTRS, "B3", 1);
    const float t1 = p.Zona().Tf[1];
    demanda[k] = p.Corre(&calculo::CalcBalanceRecintoTRS, "B3", 2, k == 0 ? 40.0f : 140.0f);
    EXPECT_GT(demanda[k], 0);
    if (k == 1) {
      EXPECT_NEAR(demanda[1] - demanda[0], -(22 - t1) * 100, 0.5f);
    }
  }
}

TEST(VariantesBalance, HistoriasSeLlenanEnLaHoraUno) {
  // A new run starts from hour 1 and does not depend on the histories of an earlier one.
  for (int m = 1; m < 5; ++m) {
    SCOPED_TRACE(m);
    ModoCalculo modo(m);
    ZonaCompleta limpio(modo);
    const float a = limpio.Corre(kMetodos[m], "B3", 1);
    ZonaCompleta sucio(modo);
    calculo::EstadoZona& z = sucio.calc->GetEstadoZona(0);
    for (float* h : {z.HistTRSFlujos, z.HistTRSSuperficie, z.HistTf2Opacos, z.HistTf2Huecos,
                     z.HistTf2CargasRad, z.HistTf3Opacos, z.HistTf3Huecos, z.HistTf3Masa}) {
      for (int i = 0; i < 24; ++i) h[i] = 1e4f;
    }
    EXPECT_FLOAT_EQ(sucio.Corre(kMetodos[m], "B3", 1), a);
  }
}
