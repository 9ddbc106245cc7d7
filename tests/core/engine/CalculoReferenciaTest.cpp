// The reference building: limit envelope of the climate zone, merged areas, glazing above 60 %
// brought down, window factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/model/Huecos.h"
#include "core/model/composicion.h"
#include "core/engine/SistemasPrueba.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;

namespace {

// Orientation columns.
enum { kN = 0, kO = 1, kSO = 2, kS = 3, kSE = 4, kE = 5 };

// Group 0 of the building with `ventanas` openings of 2 x 1 m facing `orientacion`.
Huecos* Ventanas(Prueba& p, int orientacion, int ventanas) {
  // Adds the openings to group 0's column for zone 0 and returns the group, so a test can read
  // back its factors.
  Huecos* g = p.e.GetHuecos(0);
  g->GetColumna(orientacion)->AddHuecos(ventanas, p.e.GetRecinto(0));
  return g;
}

}  // namespace

// The limit U depends on the climate zone and the glazing share. North in B3 changes between 10
// and 10.5 %, and an unknown orientation or zone gives NaN.
TEST(CalculoReferencia, WindowLimitBandsAndSolarFactors) {
  Prueba b(100, "0", "B3");
  EXPECT_EQ(b.c->GetULimiteReferencia("N", 10), 5.4f);
  EXPECT_EQ(b.c->GetULimiteReferencia("N", 10.5f), 3.8f);
  EXPECT_EQ(b.c->GetULimiteReferencia("O", 0), 5.7f);
  EXPECT_EQ(b.c->GetULimiteReferencia("SE", 45), 5.4f);
  EXPECT_EQ(b.c->GetULimiteReferencia("S", 100), 5.2f);
  EXPECT_TRUE(std::isnan(b.c->GetULimiteReferencia("NE", 10)));
  Prueba d(100, "0", "D3");
  EXPECT_EQ(d.c->GetULimiteReferencia("N", 50), 2.1f);
  EXPECT_EQ(d.c->GetHuecoReferencia(d.c->GetULimiteReferencia("N", 50)), 0.63f);  // 2.1f lies below 2.1
  Prueba x(100, "0", "Z1");
  EXPECT_TRUE(std::isnan(x.c->GetULimiteReferencia("N", 10)));

  // Solar factor of every limit U of the table.
  struct Caso {
    float u, factor;
  };
  // In these rows the solar factor never falls as U rises, from 0.63 at 1.9 to 0.85 at 5.7.
  const Caso casos[] = {
      {1.9f, 0.63f}, {2.0f, 0.63f}, {2.1f, 0.63f}, {2.2f, 0.65f}, {2.3f, 0.65f}, {2.4f, 0.67f}, {2.5f, 0.68f},
      {2.6f, 0.68f}, {2.7f, 0.70f}, {2.8f, 0.70f}, {2.9f, 0.72f}, {3.0f, 0.72f}, {3.1f, 0.72f}, {3.2f, 0.73f},
      {3.3f, 0.73f}, {3.4f, 0.74f}, {3.5f, 0.76f}, {3.6f, 0.76f}, {3.7f, 0.77f}, {3.8f, 0.77f}, {3.9f, 0.78f},
      {4.0f, 0.78f}, {4.1f, 0.78f}, {4.3f, 0.80f}, {4.4f, 0.80f}, {4.7f, 0.81f}, {4.8f, 0.82f}, {4.9f, 0.83f},
      {5.0f, 0.83f}, {5.2f, 0.83f}, {5.4f, 0.84f}, {5.5f, 0.85f}, {5.6f, 0.85f}, {5.7f, 0.85f},
  };
  // Exact equality: each factor must be the table's own float.
  for (const Caso& k : casos) EXPECT_EQ(b.c->GetHuecoReferencia(k.u), k.factor) << k.u;
}

TEST(CalculoReferencia, OpaqueEnvelopeAndThermalBridgesOfTheZoneGroup) {
  Prueba p(100, "0", "D2");
  // The reference step sets this composition's U to 0 and names it "No definido", whatever U it
  // had.
  p.e.GetComposicion(5)->U = 1.2f;  // a buried wall that had a composition
  Construccion k = p.e.GetConstruccion();
  // ULVentanas 9 and the mark "No" are values the step must overwrite. It writes the D2 bridge
  // values checked below and marks the construction "Si".
  k.ULVentanas = 9;
  k.MarcaConstruccion = "No";
  p.e.SetConstruccion(k);
  p.c->BuildEdificioReferencia();
  EXPECT_EQ(p.e.GetComposicion(15)->U, 0.38f);  // TechoExt1
  EXPECT_EQ(p.e.GetComposicion(18)->U, 0.38f);  // TechoInc1
  EXPECT_EQ(p.e.GetComposicion(0)->U, 0.66f);   // MuroExt1
  EXPECT_EQ(p.e.GetComposicion(34)->U, 0.49f);  // SueloExt1
  EXPECT_EQ(p.e.GetComposicion(5)->U, 0.0f);
  EXPECT_EQ(p.e.GetComposicion(5)->Nombre, "No definido");
  k = p.e.GetConstruccion();
  EXPECT_EQ(k.MarcaConstruccion, "Si");
  EXPECT_EQ(k.ModoPuentes, 4);
  EXPECT_EQ(k.ULForjados, 0.65f);
  EXPECT_EQ(k.ULPilares, 0.75f);
  EXPECT_EQ(k.ULVentanas, 0.40f);
  EXPECT_EQ(k.ULCubiertas, 0.45f);
  EXPECT_EQ(k.ULSueloExterior, 0.45f);
  EXPECT_EQ(k.ULEsquinaSaliente, 0.15f);
  EXPECT_EQ(k.ULSueloTerreno, 0.15f);
}

// Traced from the sums, AMUROS1 takes S2 and S3 (10 + 5 + 3 = 18), and their variants merge into
// AMUROS1Var (2 + 1 = 3). AMURON1 gets 20 + 4 + 7 = 31 and ACUBIERTAH1 50 + 10 + 5 = 65, so the
// OL3 areas are cleared without being added.
TEST(CalculoReferencia, AreasMergeIntoTheFirstElementOfEachKind) {
  Prueba p(100, "0", "C2");
  Recinto& r = p.Zona();
  r.AMUROS1 = 10;
  r.AMUROS2 = 5;
  r.AMUROS3 = 3;
  r.AMUROS3Var = 1;
  r.AMUROS1Var = 2;
  r.AMURON1 = 20;
  r.AMUROOL1 = 4;
  r.AMUROOL3 = 6;
  r.AMUROTE12 = 7;
  r.ACUBIERTAH1 = 50;
  r.ACUBIERTAH13 = 10;
  r.ACUBIERTAOL12 = 5;
  r.ACUBIERTAOL3 = 8;
  r.ACUBIERTAH2 = 9;   // shaded part stays
  r.ACUBIERTAN1 = 11;  // inclined roofs stay
  r.ASUELOEX1 = 1;
  r.ASUELOTE13 = 40;
  r.ASUELOOL12 = 9;
  r.ASUELOOL3 = 2;
  r.ASUELOOL2 = 12;  // crawl space stays
  r.AMUROADI = 13;   // party wall stays
  p.c->BuildEdificioReferencia();
  EXPECT_EQ(r.AMUROS1, 18.0f);
  EXPECT_EQ(r.AMUROS2, 0.0f);
  EXPECT_EQ(r.AMUROS3, 0.0f);
  EXPECT_EQ(r.AMUROS1Var, 3.0f);
  EXPECT_EQ(r.AMUROS3Var, 0.0f);
  EXPECT_EQ(r.AMURON1, 31.0f);
  EXPECT_EQ(r.AMUROOL1, 0.0f);
  EXPECT_EQ(r.AMUROOL3, 0.0f);
  EXPECT_EQ(r.AMUROTE12, 0.0f);
  EXPECT_EQ(r.ACUBIERTAH1, 65.0f);
  EXPECT_EQ(r.ACUBIERTAH13, 0.0f);
  EXPECT_EQ(r.ACUBIERTAOL12, 0.0f);
  EXPECT_EQ(r.ACUBIERTAOL3, 0.0f);
  EXPECT_EQ(r.ACUBIERTAH2, 9.0f);
  EXPECT_EQ(r.ACUBIERTAN1, 11.0f);
  // 50 = 1 + 40 + 9: the floor's OL3 area of 2 is dropped like the others.
  EXPECT_EQ(r.ASUELOEX1, 50.0f);
  EXPECT_EQ(r.ASUELOTE13, 0.0f);
  EXPECT_EQ(r.ASUELOOL3, 0.0f);
  EXPECT_EQ(r.ASUELOOL2, 12.0f);
  EXPECT_EQ(r.AMUROADI, 13.0f);
}

TEST(CalculoReferencia, GlazingShareOfEachFacade) {
  struct Caso {
    const char* que;
    float muro;
    int ventanas;  // of 2 m2 each
    float muroFinal, multiplicador;
  };
  // The share is window area over window plus wall area. Above 60 % the wall becomes 40 % of that
  // total, and the multiplier is 60 % of the total over the window area. 20 m2 of windows on 10 of
  // wall give 12 and 18 / 20 = 0.9; 6 m2 with no wall give 2.4 and 0.6.
  const Caso casos[] = {
      {"no windows", 30, 0, 30, 1},
      {"wall 0 with windows: p 100", 0, 3, 2.4f, 0.6f},
      {"p exactly 60", 4, 3, 4, 1},
      {"p 66.7: wall 10, windows 20", 10, 10, 12, 0.9f},
  };
  for (const Caso& k : casos) {
    Prueba p(100, "0", "B3");
    p.Zona().AMUROS1 = k.muro;
    Huecos* g = Ventanas(p, kS, k.ventanas);
    p.c->BuildEdificioReferencia();
    EXPECT_TRUE(Cerca(k.muroFinal, p.Zona().AMUROS1, 1e-6)) << k.que;
    EXPECT_TRUE(Cerca(k.multiplicador, g->GetColumna(kS)->FactorObstaculos, 1e-6)) << k.que;
  }
}

TEST(CalculoReferencia, WindowFactorsAndPlainWindowOptions) {
  Prueba p(100, "0", "B3");
  p.Zona().AMURON1 = 90;
  Huecos* g = Ventanas(p, kN, 5);  // 10 m2 of 100: p 10, north 5.4
  g->UCristal = 3;
  g->UMarco = 4;
  g->FraccionMarco = 20;  // Uw 3.2
  g->FSCristal = 0.75f;
  g->MultFSVerano = 0.5f;
  g->Permeabilidad = 27;
  g->CajaPersiana = 0;
  g->UCaja = 2;
  g->AlturaCaja = 0.3f;
  g->GetColumna(7)->FactorU = 3;  // skylights keep theirs
  p.c->BuildEdificioReferencia();
  // FactorU is the limit U over the window's Uw (0.8 x 3 + 0.2 x 4 = 3.2). FactorFS is the band's
  // solar factor 0.84 over the glass's 0.75, so the glass values themselves stay as entered.
  EXPECT_TRUE(Cerca(5.4 / 3.2, g->GetColumna(kN)->FactorU, 1e-6));
  EXPECT_TRUE(Cerca(0.84 / 0.75, g->GetColumna(kN)->FactorFS, 1e-6));
  EXPECT_EQ(g->GetColumna(kN)->FactorObstaculos, 1.0f);
  // An orientation without windows gets the first band's limit.
  EXPECT_TRUE(Cerca(5.7 / 3.2, g->GetColumna(kE)->FactorU, 1e-6));
  EXPECT_EQ(g->GetColumna(7)->FactorU, 3.0f);
  // The plain-window options are reset: no frame, summer multiplier 1, permeability 50, shutter
  // box flag 1 with no box U or height.
  EXPECT_EQ(g->FraccionMarco, 0.0f);
  EXPECT_EQ(g->MultFSVerano, 1.0f);
  EXPECT_EQ(g->Permeabilidad, 50.0f);
  EXPECT_EQ(g->CajaPersiana, 1);
  EXPECT_EQ(g->UCaja, 0.0f);
  EXPECT_EQ(g->AlturaCaja, 0.0f);
  EXPECT_EQ(g->UCristal, 3.0f);
  EXPECT_EQ(g->FSCristal, 0.75f);

  // Glass and frame at the limit with no frame: factor 1.
  Prueba q(100, "0", "B3");
  Huecos* h = Ventanas(q, kS, 1);
  q.Zona().AMUROS1 = 100;
  // Glass and frame both at 5.7, the limit for a share of 2 / 102, give FactorU exactly 1.
  h->UCristal = h->UMarco = 5.7f;
  h->FraccionMarco = 0;
  q.c->BuildEdificioReferencia();
  EXPECT_EQ(h->GetColumna(kS)->FactorU, 1.0f);
}

// Cases the steps leave open: window U or solar factor 0, a zone outside the twelve, several zones.
TEST(CalculoReferencia, SoundBehaviourOfTheOpenCases) {
  // A zero glass U and solar factor still give factors of 1.
  Prueba cero(100, "0", "B3");
  Huecos* g = Ventanas(cero, kS, 1);
  g->UCristal = g->UMarco = 0;
  g->FSCristal = 0;
  cero.c->BuildEdificioReferencia();
  EXPECT_EQ(g->GetColumna(kS)->FactorU, 1.0f);
  EXPECT_EQ(g->GetColumna(kS)->FactorFS, 1.0f);

  // Zone X9 has no limit table. The wall area and window factors stay as they were, even with 20
  // m2 of windows on 1 m2 of wall.
  Prueba fuera(100, "0", "X9");
  fuera.Zona().AMUROS1 = 1;
  Huecos* h = Ventanas(fuera, kS, 10);
  fuera.c->BuildEdificioReferencia();
  EXPECT_EQ(fuera.e.GetComposicion(0)->U, 0.0f);
  EXPECT_EQ(h->GetColumna(kS)->FactorU, 1.0f);
  EXPECT_EQ(h->GetColumna(kS)->FactorObstaculos, 1.0f);
  EXPECT_EQ(fuera.Zona().AMUROS1, 1.0f);
  EXPECT_EQ(fuera.e.GetConstruccion().ModoPuentes, 5);

  // Two zones: the share counts both zones' walls and each shrinks in proportion.
  Prueba dos(100, "2", "B3");
  auto* segunda = new Recinto();
  dos.e.AddRecinto(segunda);
  dos.Zona(0).AMUROS1 = 10;
  segunda->AMUROS1 = 30;
  Huecos* v = Ventanas(dos, kS, 30);  // 60 m2 of windows, 40 of wall: p 60, unchanged
  dos.c->BuildEdificioReferencia();
  EXPECT_EQ(dos.Zona(0).AMUROS1, 10.0f);
  EXPECT_EQ(v->GetColumna(kS)->FactorObstaculos, 1.0f);
  Prueba tres(100, "2", "B3");
  auto* otra = new Recinto();
  tres.e.AddRecinto(otra);
  tres.Zona(0).AMUROS1 = 5;
  otra->AMUROS1 = 15;
  Huecos* w = Ventanas(tres, kS, 30);  // 60 of 80: p 75
  tres.c->BuildEdificioReferencia();
  // Walls 5 + 15 = 20 and windows 60 make 80 m2 at 75 %. The walls grow to 0.4 x 80 = 32, split by
  // their shares into 8 and 24, and the multiplier is 0.6 x 80 / 60 = 0.8.
  EXPECT_TRUE(Cerca(0.4 * 80 * 5 / 20, tres.Zona(0).AMUROS1, 1e-6));
  EXPECT_TRUE(Cerca(0.4 * 80 * 15 / 20, otra->AMUROS1, 1e-6));
  EXPECT_TRUE(Cerca(0.6 * 80 / 60, w->GetColumna(kS)->FactorObstaculos, 1e-6));
}
