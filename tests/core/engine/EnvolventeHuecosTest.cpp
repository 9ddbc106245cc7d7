// Window U-values by hour, solar factor, air leakage and window conductance of the zones.
#include "EnvolventeFixture.h"

namespace {

// The default group gives a bare U of 5.7 and a shuttered U of 4.871. Hours run from 1 to 24, and
// each hour takes one of those two values. So `us`, read at summer hour 12, is the shuttered value
// that the loop compares against.
TEST(PropiedadesHuecos, ResidentialTablesFollowTheShutters) {
  EdificioPrueba p;
  p.Grupo().MultUVerano = 0.5f;  // multipliers are applied later, never here
  p.calc->CalcPropiedadesHuecos();
  const Huecos& g = p.Grupo();
  EXPECT_CERCA(5.7, g.UHueco);
  const float us = g.UHorariaVerano[12];
  EXPECT_DECIMALES(4.871, us, 3);
  for (int h = 1; h <= 24; ++h) {
    SCOPED_TRACE(h);
    // Summer uses the shuttered U from hour 6 to hour 21 inclusive, so hours 5 and 22 must still
    // equal UHueco.
    EXPECT_EQ(g.UHorariaVerano[h], h >= 6 && h <= 21 ? us : g.UHueco);
    // Winter is the reverse: bare U from hour 8 to 15 and shuttered outside it, so winter hour 1
    // gives 4.871.
    EXPECT_EQ(g.UHorariaInvierno[h], h >= 8 && h <= 15 ? g.UHueco : us);
  }
  EXPECT_DECIMALES(0.781, g.FSHueco, 3);
}

// Typology "2" makes every hour of both seasons equal UHueco, so no shuttered value appears at any
// hour.
TEST(PropiedadesHuecos, TertiaryBuildingsHaveNoShutters) {
  EdificioPrueba p;
  p.Tipologia("2");
  p.calc->CalcPropiedadesHuecos();
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(p.Grupo().UHorariaVerano[h], p.Grupo().UHueco);
    EXPECT_EQ(p.Grupo().UHorariaInvierno[h], p.Grupo().UHueco);
  }
}

TEST(PropiedadesHuecos, GlassFrameAndStudyOverrides) {
  struct Caso {
    const char* nombre;
    float ug, uf, marco, gs;
    float estudioUg, estudioUf, estudioGs;
    double u, us, fs;  // -1: not checked
  };
  // U is the area-weighted mean of glass and frame: 0.8 × 3.3 + 0.2 × 2.2 = 3.08. With no glass,
  // the solar factor is 0.028 × frame U, e.g. 0.0616 for a frame U of 2.2. Study values of 0 keep
  // the entered ones, while non-zero ones replace the glass U, frame U or glass factor.
  const Caso casos[] = {
      {"glass 3.3, frame 2.2 at 20 %", 3.3f, 2.2f, 20, 0.85f, 0, 0, 0, 3.08, 2.769, -1},
      {"no frame", 3.3f, 2.2f, 0, 0.6f, 0, 0, 0, 3.3, -1, 0.6},
      {"all frame", 3.3f, 2.2f, 100, 0.6f, 0, 0, 0, 2.2, -1, 0.028 * 2.2},
      {"study glass U", 3.3f, 2.2f, 0, 0.6f, 1.8f, 0, 0, 1.8, -1, -1},
      {"study frame U and glass factor", 3.3f, 2.2f, 100, 0.6f, 0, 4.0f, 0.5f, 4.0, -1, 0.028 * 4.0},
      {"study glass factor", 3.3f, 2.2f, 0, 0.6f, 0, 0, 0.25f, -1, -1, 0.25},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EdificioPrueba p;
    Huecos& g = p.Grupo();
    g.UCristal = c.ug, g.UMarco = c.uf, g.FraccionMarco = c.marco, g.FSCristal = c.gs;
    p.CambiaBase([&](BaseCalculo& b) {
      b.UVidrioMejora = c.estudioUg, b.UMarcoMejora = c.estudioUf, b.GVidrioMejora = c.estudioGs;
    });
    p.calc->CalcPropiedadesHuecos();
    if (c.u >= 0) {
      EXPECT_CERCA(c.u, g.UHueco);
    }
    if (c.us >= 0) {
      // Winter hour 1 lies outside hours 8 to 15, so this checks the shuttered U of the blended
      // window.
      EXPECT_DECIMALES(c.us, g.UHorariaInvierno[1], 3);
    }
    if (c.fs >= 0) {
      EXPECT_CERCA(c.fs, g.FSHueco);
    }
  }
}

// The north column of 5.4 m2: two openings in zone 0, one in zone 1.
struct HuecosDosZonas : EdificioPrueba {
  // Each opening is 1.5 × 1.2 = 1.8 m2, giving 3.6 m2 to zone 0 and 1.8 m2 to zone 1.
  // CreateValoresHuecos fixes the column area here, so a later change of Ancho leaves it at 5.4
  // m2.
  HuecosDosZonas() {
    NuevaZona();
    Huecos& g = Grupo();
    g.Ancho = 1.5f;
    g.Alto = 1.2f;
    g.GetColumna(0)->AddHuecos(2, &Zona(0));
    g.GetColumna(0)->AddHuecos(1, &Zona(1));
    calc->CreateValoresHuecos(registro);
  }
};

// Box leakage comes to 9 per opening (18 for two openings, 9 for one), and window leakage is
// permeability × zone area: 27 × 3.6 = 97.2. Setting CajaPersiana to 1 drops the box term, and a
// study permeability of 9 replaces 27: 9 × 3.6 = 32.4.
TEST(PerimetroHuecos, ShutterBoxesAndPermeability) {
  HuecosDosZonas p;
  Huecos& g = p.Grupo();
  g.Ancho = 1.2f;  // the box joint only; the column area stays 5.4 m2
  g.CajaPersiana = 0;
  g.VinfCaja = 3;
  g.Permeabilidad = 27;
  p.calc->CalcPerimetroHuecos();
  EXPECT_CERCA(18.0, p.Zona(0).InfiltracionCajas);
  EXPECT_CERCA(9.0, p.Zona(1).InfiltracionCajas);
  EXPECT_CERCA(97.2, p.Zona(0).InfiltracionVentanas);
  EXPECT_CERCA(48.6, p.Zona(1).InfiltracionVentanas);

  g.CajaPersiana = 1;
  p.CambiaBase([](BaseCalculo& b) { b.PermeabilidadMejora = 9; });
  p.calc->CalcPerimetroHuecos();
  EXPECT_EQ(p.Zona(0).InfiltracionCajas, 0.0f);
  EXPECT_CERCA(32.4, p.Zona(0).InfiltracionVentanas);
}

// Zone conductance is the zone's opening area times the hourly U: 3.6 × 5.7 = 20.52 in bare hours,
// 3.6 × 4.871 = 17.536 in shuttered ones, and 1.8 × 5.7 = 10.26 for zone 1. CalcPropiedadesHuecos
// runs first so that the hourly U values exist.
TEST(ConductanciaHuecos, ZoneShareTimesHourlyU) {
  HuecosDosZonas p;
  Recinto& sinHuecos = p.NuevaZona();
  p.calc->CalcPropiedadesHuecos();
  p.calc->CalcPerimetroHuecos();
  p.calc->CalcConductanciaHuecos();
  const Recinto& z = p.Zona(0);
  EXPECT_DECIMALES(20.52, z.UHuecosInvierno[12], 3);
  EXPECT_DECIMALES(17.536, z.UHuecosInvierno[3], 3);
  EXPECT_DECIMALES(17.536, z.UHuecosVerano[12], 3);
  EXPECT_DECIMALES(20.52, z.UHuecosVerano[3], 3);
  EXPECT_DECIMALES(10.26, p.Zona(1).UHuecosInvierno[12], 3);
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(sinHuecos.UHuecosVerano[h], 0.0f);
    EXPECT_EQ(sinHuecos.UHuecosInvierno[h], 0.0f);
  }
  EXPECT_EQ(sinHuecos.InfiltracionVentanas, 0.0f);
}

// MultUInvierno scales winter only. The column's FactorU scales both seasons but not leakage,
// which stays at 10 × 3.6 = 36.
TEST(ConductanciaHuecos, SeasonAndColumnMultipliers) {
  HuecosDosZonas p;
  p.calc->CalcPropiedadesHuecos();
  p.calc->CalcConductanciaHuecos();
  const float verano = p.Zona(0).UHuecosVerano[12];
  const float invierno = p.Zona(0).UHuecosInvierno[12];
  p.Grupo().MultUInvierno = 0.9f;
  p.calc->CalcConductanciaHuecos();
  EXPECT_CERCA(invierno * 0.9, p.Zona(0).UHuecosInvierno[12]);
  EXPECT_EQ(verano, p.Zona(0).UHuecosVerano[12]);
  p.Grupo().MultUInvierno = 1;
  p.Grupo().GetColumna(0)->FactorU = 0.5f;
  p.Grupo().Permeabilidad = 10;
  p.calc->CalcConductanciaHuecos();
  p.calc->CalcPerimetroHuecos();
  EXPECT_CERCA(verano * 0.5, p.Zona(0).UHuecosVerano[12]);
  EXPECT_CERCA(invierno * 0.5, p.Zona(0).UHuecosInvierno[12]);
  EXPECT_CERCA(36.0, p.Zona(0).InfiltracionVentanas);
}

}  // namespace
