// Thermal bridges of the zones and the ground heat-transfer coefficients.
#include "EnvolventeFixture.h"

namespace {

// The worked example: one zone of 300 m3 and 100 m2 on the ground, 100 m2 of roof, 30 m2 of wall
// facing N, O, S and E, four openings 1.2 x 1.5 m with shutter boxes.
struct EjemploPuentes : EdificioPrueba {
  // Derived totals for this example: height is 300 / 100 = 3 m, the four 30 m2 facades give 40 m
  // of facade length, and the four 1.2 × 1.5 m openings give 4 × 2 × (1.2 + 1.5) = 21.6 m of
  // contour.
  EjemploPuentes() {
    Recinto& z = Zona();
    z.ASUELOTE1 = 100;
    z.ACUBIERTAH1 = 100;
    z.AMURON1 = z.AMUROO1 = z.AMUROS1 = z.AMUROE1 = 30;
    Huecos& g = Grupo();
    g.Ancho = 1.2f;
    g.Alto = 1.5f;
    g.CajaPersiana = 0;
    g.UCaja = 1.0f;
    g.AlturaCaja = 0.25f;
    g.GetColumna(3)->AddHuecos(4, &z);
    CambiaConstruccion([](Construccion& c) {
      c.ModoPuentes = 0;
      c.ModoLongitudPilares = "Estimados";
      c.ULPilares = 0.9f, c.ULEsquinaSaliente = 0.1f, c.ULSueloTerreno = 0.5f, c.ULCubiertas = 0.6f;
      c.ULVentanas = 0.3f;
    });
  }
};

// 71.78 = 21 m of pillars × 0.9 + 4 corners × 3 m × 0.1 + 40 m × 0.5 at the ground + 40 m × 0.6 at
// the roof + 1.2 + 21.6 m × 0.3. The 21 m of estimated pillars is split evenly, 5.25 m each, over
// the four facades that have walls; indices 2 and 4 have none.
TEST(PuentesTermicos, WorkedExample) {
  EjemploPuentes p;
  p.calc->CalcPuentesTermicos();
  EXPECT_CERCA(71.78, p.Zona().CoeficientePuentes);
  EXPECT_CERCA(3.0, p.calc->AlturaEdificio);
  const float esperadas[6] = {5.25f, 5.25f, 0, 5.25f, 0, 5.25f};
  for (int k = 0; k < 6; ++k) EXPECT_CERCA(esperadas[k], p.Base().LongitudPilares[k]) << k;
}

// Each typed length is weighted by its facade's share of the wall area: (6 × 30 + 6 × 30) / 120 =
// 3 m. The stored lengths are the typed ones, not the estimate.
TEST(PuentesTermicos, TypedPillarLengthsAreAveragedByFacadeArea) {
  EjemploPuentes p;
  p.CambiaConstruccion([](Construccion& c) {
    c.ModoLongitudPilares = "Facilitados";
    c.LongitudPilares[0] = 6;
    c.LongitudPilares[3] = 6;
  });
  p.calc->CalcPuentesTermicos();
  // lP = 3 m instead of 21 m.
  EXPECT_CERCA(71.78 - 18 * 0.9, p.Zona().CoeficientePuentes);
  const float esperadas[6] = {6, 0, 0, 6, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(esperadas[k], p.Base().LongitudPilares[k]) << k;
}

TEST(PuentesTermicos, StudyCasesTakeDefaults) {
  struct Caso {
    int caso;
    const char* zona;
    double esperado;
  };
  // The example's psi replaced: case 1 all defaults (slab by climate letter, lF = 0 here), case 3
  // the pillars (0.04), case 4 the windows (0.19), case 2 both.
  const double pilares = 21 * (0.04 - 0.9), ventanas = 21.6 * (0.19 - 0.3);
  const double caso1 = 21 * 0.04 + 4 * 0.16 * 3 + 0.12 * 40 + 0.19 * 40 + 1.2 + 0.19 * 21.6;
  // The last case uses an unknown climate zone and still equals case 1, because with no slab
  // fronts the letter has nothing to act on.
  for (const Caso c : {Caso{1, "B3", caso1}, Caso{3, "B3", 71.78 + pilares}, Caso{4, "B3", 71.78 + ventanas},
                       Caso{2, "B3", 71.78 + pilares + ventanas}, Caso{1, "??", caso1}}) {
    SCOPED_TRACE(c.caso);
    EjemploPuentes p;
    p.CambiaLocalizacion([&](Localizacion& l) { l.ZonaClimatica = c.zona; });
    p.CambiaBase([&](BaseCalculo& b) { b.ModoPuentesMejora = static_cast<float>(c.caso); });
    p.calc->CalcPuentesTermicos();
    EXPECT_CERCA(c.esperado, p.Zona().CoeficientePuentes);
  }
}

TEST(PuentesTermicos, SlabFrontDefaultsByWinterLetter) {
  struct Caso {
    const char* zona;
    double psi;
  };
  // Only the first letter is read: "D" alone gives the D value, and an empty zone falls back to
  // -0.03. For A4 the total is 1.92 + (-0.05 × 40) = -0.08.
  for (const Caso c : {Caso{"A4", -0.05}, Caso{"B3", -0.04}, Caso{"C2", -0.03}, Caso{"D1", -0.02},
                       Caso{"E1", -0.02}, Caso{"D", -0.02}, Caso{"", -0.03}}) {
    SCOPED_TRACE(c.zona);
    EdificioPrueba p;
    p.Zona().AMURON1 = 120;  // lW = 40 m of slab fronts, nothing else
    // Typed mode with nothing typed leaves no pillars, so only the corners (4 × 0.16 × 3 = 1.92)
    // and the slab fronts remain.
    p.CambiaConstruccion([](Construccion& k) { k.ModoLongitudPilares = "Facilitados"; });
    p.CambiaLocalizacion([&](Localizacion& l) { l.ZonaClimatica = c.zona; });
    p.CambiaBase([](BaseCalculo& b) { b.ModoPuentesMejora = 1; });
    p.calc->CalcPuentesTermicos();
    EXPECT_CERCA(4 * 0.16 * 3 + c.psi * 40, p.Zona().CoeficientePuentes);
  }
}

// With ModoPuentes 5 and ExistenPilares 1, the 21 m of pillars drop out (71.78 − 18.9) and no
// length is stored. A typed 12 m on facade 1, which has a quarter of the wall area, still counts:
// 12 × 30 / 120 = 3 m.
TEST(PuentesTermicos, PillarCountAndStoreys) {
  EjemploPuentes p;
  p.CambiaConstruccion([](Construccion& c) { c.ModoPuentes = 5, c.ExistenPilares = 1; });
  p.calc->CalcPuentesTermicos();
  EXPECT_CERCA(71.78 - 21 * 0.9, p.Zona().CoeficientePuentes);
  EXPECT_EQ(p.Base().LongitudPilares[0], 0.0f);
  p.CambiaConstruccion([](Construccion& c) {  // typed lengths count whatever the pillar option
    c.ModoLongitudPilares = "Facilitados";
    c.LongitudPilares[1] = 12;
  });
  p.calc->CalcPuentesTermicos();
  EXPECT_CERCA(71.78 - 18 * 0.9, p.Zona().CoeficientePuentes);
  EXPECT_EQ(p.Base().LongitudPilares[1], 12.0f);

  EdificioPrueba sinSuelos;  // no footprint: one storey, no pillars
  sinSuelos.Zona().AMURON1 = 30;
  sinSuelos.CambiaConstruccion([](Construccion& c) { c.ModoLongitudPilares = "Estimados", c.ULPilares = 1; });
  sinSuelos.calc->CalcPuentesTermicos();
  // Height stays at 300 / 100 = 3 m without a ground floor, but the estimate stores no pillar
  // length.
  EXPECT_CERCA(3.0, sinSuelos.calc->AlturaEdificio);
  EXPECT_EQ(sinSuelos.Base().LongitudPilares[0], 0.0f);
}

TEST(PuentesTermicos, PartyWallsScaleThePillarsAndCorners) {
  EjemploPuentes p;
  p.Zona().AMUROADI = 60;  // lQ = 20 m: the wall share 40 / 60
  p.calc->CalcPuentesTermicos();
  // lQ is 60 / 3 = 20 m, so the wall share is 40 / (40 + 20). The share scales the pillar length
  // and then scales the pillar-plus-corner term again: (12.6 + 1.2) × 2/3 = 9.2, for a total of
  // 60.88.
  const double cuota = 40.0 / 60;
  const double esperado = (21 * cuota * 0.9 + 4 * 0.1 * 3) * cuota + 0.5 * 40 + 0.6 * 40 + 1.2 + 0.3 * 21.6;
  EXPECT_CERCA(esperado, p.Zona().CoeficientePuentes);

  EjemploPuentes q;  // party walls of the second kind alone give no scaling
  q.Zona().AMUROADI2 = 60;
  q.calc->CalcPuentesTermicos();
  EXPECT_CERCA(71.78, q.Zona().CoeficientePuentes);
}

TEST(PuentesTermicos, OpeningsBelongToTheirZone) {
  EjemploPuentes p;
  Recinto& otra = p.NuevaZona();
  otra.Volumen = 0, otra.Superficie = 0;
  p.Grupo().GetColumna(7)->AddHuecos(1, &otra);  // skylights count too
  p.Grupo().GetColumna(1)->AddHuecos(1, &otra);
  p.calc->CalcPuentesTermicos();
  EXPECT_CERCA(71.78, p.Zona().CoeficientePuentes);
  // The new zone gets only its own two openings, each adding 0.3 × 5.4 + 0.3 = 1.92. Zone 0 keeps
  // 71.78 even though the new zone has no volume or floor area.
  EXPECT_CERCA(2 * (0.3 * 2 * 2.7 + 0.3), otra.CoeficientePuentes);
}

TEST(PuentesTermicos, StudyReductionsOfWallsAndOpenings) {
  EjemploPuentes p;
  p.CambiaBase([](BaseCalculo& b) { b.ReduccionMurosMejora = 0.1f, b.ReduccionHuecosMejora = 0.2f; });
  p.calc->CalcPuentesTermicos();
  // W, lW shrink by 0.9: the pillar share and the corners keep their value; the contour loses
  // 0.2 x 1.5 m of height per side.
  const double contorno = 2 * (1.2 + 0.8 * 1.5) * 4;
  // The contour becomes 4 × 2 × (1.2 + 1.2) = 19.2 m, so the total is 71.78 − 0.3 × 2.4 = 71.06.
  EXPECT_CERCA(21 * 0.9 + 1.2 + 20 + 24 + 1.2 + 0.3 * contorno, p.Zona().CoeficientePuentes);
}

TEST(PuentesTermicos, NoFloorAreaOrVolumeGivesNoBridges) {
  for (const bool sinVolumen : {false, true}) {
    SCOPED_TRACE(sinVolumen);
    EjemploPuentes p;
    (sinVolumen ? p.Zona().Volumen : p.Zona().Superficie) = 0;
    // A non-zero starting value shows that the coefficient is overwritten with 0 when no height
    // can be derived.
    p.Zona().CoeficientePuentes = 5;
    p.calc->CalcPuentesTermicos();
    EXPECT_EQ(p.calc->AlturaEdificio, 0.0f);
    EXPECT_EQ(p.Zona().CoeficientePuentes, 0.0f);
    EXPECT_EQ(p.Base().LongitudPilares[0], 0.0f);
  }
}

TEST(PuentesTermicos, ZoneWithoutWallsInABuildingWithWalls) {
  EjemploPuentes p;
  Recinto& interior = p.NuevaZona();  // doubles the floor area: h = 600 / 200 = 3, n = 2
  interior.ASUELOADI = 0;
  p.calc->CalcPuentesTermicos();
  // The zone has no facade of its own, yet its coefficient must come out as a finite 0, not NaN.
  EXPECT_TRUE(std::isfinite(interior.CoeficientePuentes));
  EXPECT_EQ(interior.CoeficientePuentes, 0.0f);
}

// Ground coefficients: the worked rows.
TEST(TransmisionTerreno, WorkedRows) {
  // Each row holds the obtained Hg, Hpe and Hpi and the values they must round to. Hpi depends
  // only on U and area: 32.42 for U 0.5 over 100 m2 in the first four rows, and 11.16 for both
  // buried walls. Perimeter 0 with "Continuo" matches 40 m uninsulated, while edge insulation and
  // depth lower only Hg and Hpe.
  EdificioPrueba p;
  calculo& c = *p.calc;
  struct Fila {
    const char* nombre;
    float hg, hpe, hpi;
    float g, pe, pi;
  };
  const Fila filas[] = {
      {"slab 0.5", c.CalcHgSueloTerreno(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"),
       c.CalcHpeSueloTerreno(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"),
       c.CalcHpiSueloTerreno(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"), 30.33f, 16.10f, 32.42f},
      {"slab, no perimeter", c.CalcHgSueloTerreno(0.5f, 100, 0, 0, 0, 0, "Continuo"),
       c.CalcHpeSueloTerreno(0.5f, 100, 0, 0, 0, 0, "Continuo"),
       c.CalcHpiSueloTerreno(0.5f, 100, 0, 0, 0, 0, "Continuo"), 30.33f, 16.10f, 32.42f},
      {"edge insulation", c.CalcHgSueloTerreno(0.5f, 100, 40, 0, 0.5f, 1, "Periferico"),
       c.CalcHpeSueloTerreno(0.5f, 100, 40, 0, 0.5f, 1, "Periferico"),
       c.CalcHpiSueloTerreno(0.5f, 100, 40, 0, 0.5f, 1, "Periferico"), 28.85f, 15.02f, 32.42f},
      {"basement", c.CalcHgSueloTerreno(0.5f, 100, 40, 1.5f, 0.5f, 1, "Periferico"),
       c.CalcHpeSueloTerreno(0.5f, 100, 40, 1.5f, 0.5f, 1, "Periferico"),
       c.CalcHpiSueloTerreno(0.5f, 100, 40, 1.5f, 0.5f, 1, "Periferico"), 26.97f, 10.03f, 32.42f},
      {"slab 0.2", c.CalcHgSueloTerreno(0.2f, 100, 40, 0, 0, 0, "SinAislamiento"),
       c.CalcHpeSueloTerreno(0.2f, 100, 40, 0, 0, 0, "SinAislamiento"),
       c.CalcHpiSueloTerreno(0.2f, 100, 40, 0, 0, 0, "SinAislamiento"), 15.79f, 7.88f, 16.57f},
      {"buried wall 2 m", c.CalcHgMuroTerreno(0.6f, 30, 2, 0), c.CalcHpeMuroTerreno(0.6f, 30, 2, 0),
       c.CalcHpiMuroTerreno(0.6f, 30, 0), 11.26f, 6.62f, 11.16f},
      {"buried wall 0 m", c.CalcHgMuroTerreno(0.6f, 30, 0, 0), c.CalcHpeMuroTerreno(0.6f, 30, 0, 0),
       c.CalcHpiMuroTerreno(0.6f, 30, 0), 13.17f, 7.66f, 11.16f},
      {"crawl space", c.CalcHgSueloVacioSanitario(0.8f, 100), c.CalcHpeSueloVacioSanitario(0.8f, 100),
       c.CalcHpiSueloVacioSanitario(0.8f, 100), 41.45f, 28.74f, 46.87f},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    EXPECT_DECIMALES(f.g, f.hg, 2);
    EXPECT_DECIMALES(f.pe, f.hpe, 2);
    EXPECT_DECIMALES(f.pi, f.hpi, 2);
  }
}

TEST(TransmisionTerreno, GuardsAndEdges) {
  EdificioPrueba p;
  calculo& c = *p.calc;
  // U 0, zero area and a NaN U each give 0 rather than a computed value.
  EXPECT_EQ(c.CalcHgSueloTerreno(0, 100, 40, 0, 0, 0, "SinAislamiento"), 0.0f);
  EXPECT_EQ(c.CalcHpiMuroTerreno(0.6f, 0, 0), 0.0f);
  EXPECT_EQ(c.CalcHgSueloVacioSanitario(std::nanf(""), 100), 0.0f);
  // Exactly 0.5 m deep is a slab on the ground.
  EXPECT_EQ(c.CalcHgSueloTerreno(0.5f, 100, 40, 0.5f, 0, 0, "SinAislamiento"),
            c.CalcHgSueloTerreno(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"));
  // Thin edge insulation acts as none.
  EXPECT_EQ(c.CalcHpeSueloTerreno(0.5f, 100, 40, 0, 0.5f, 0.05f, "Periferico"),
            c.CalcHpeSueloTerreno(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"));
  // A text other than the three kinds gives a slab no periodic coefficients.
  EXPECT_EQ(c.CalcHpeSueloTerreno(0.5f, 100, 40, 0, 0, 0, ""), 0.0f);
  EXPECT_EQ(c.CalcHpiSueloTerreno(0.5f, 100, 40, 0, 0, 0, ""), 0.0f);
  // Wall area reduction scales all three; Hpi takes no depth.
  EXPECT_CERCA(0.9 * c.CalcHgMuroTerreno(0.6f, 30, 2, 0), c.CalcHgMuroTerreno(0.6f, 30, 2, 0.1f));
  EXPECT_CERCA(0.9 * c.CalcHpeMuroTerreno(0.6f, 30, 2, 0), c.CalcHpeMuroTerreno(0.6f, 30, 2, 0.1f));
  EXPECT_CERCA(0.9 * c.CalcHpiMuroTerreno(0.6f, 30, 0), c.CalcHpiMuroTerreno(0.6f, 30, 0.1f));
}

// CoeficientesTerreno holds seven triples of Hg, Hpe and Hpi. Index 0 holds ground slab 1, index 6
// the crawl-space floor and index 15 buried wall 2, each equal to the matching WorkedRows row.
// Slots with no area are written as 0, replacing the preset 99.
TEST(TransmisionTerreno, ZoneFieldsInTheirOrder) {
  EdificioPrueba p;
  DatosRecinto& r = p.Zona();
  r.ASUELOTE1 = 100, r.PerimetroSueloTerreno = 40;
  r.AMUROTE12 = 30;
  r.ASUELOOL2 = 100;
  p.CambiaBase([](BaseCalculo& b) { b.USueloTerr1 = 0.5f, b.UMuroTerr2 = 0.6f, b.USueloOtro1 = 0.8f; });
  p.CambiaConstruccion([](Construccion& k) {
    k.ProfundidadMuroTerreno2 = 2;
    k.AislamientoSueloTerreno1 = "";  // read as "SinAislamiento"
  });
  for (float& h : r.CoeficientesTerreno) h = 99;
  p.calc->CalcTransmisionTerreno();
  const float esperado[21] = {30.33f, 16.10f, 32.42f, 0, 0,      0,     41.45f, 28.74f, 46.87f, 0, 0,
                              0,      0,      0,      0, 11.26f, 6.62f, 11.16f, 0,      0,      0};
  for (int i = 0; i < 21; ++i) EXPECT_DECIMALES(esperado[i], r.CoeficientesTerreno[i], 2) << i;
}

}  // namespace
