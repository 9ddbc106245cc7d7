// The HE1 check over snapshots built in code: limits, the thirteen forms, the verdict flags and
// the general method's verdict, with the figures the forms print.
#include "core/he1/EvaluacionHE1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "core/platform/text/SysUtils.h"

namespace {

// Every HE1 test starts from a snapshot in zone C3, with no slab-edge reduction of the facades and
// integrated bridges not counted. The system uses a comma, so printed figures read '0,95'.
class HE1 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before it is overwritten so that TearDown can put the system's separator back for
    // later tests.
    separador_ = DecimalSeparator();
    SetDecimalSeparator(',');
    s.ZonaClimatica = "C3";
    // A factor of 1 leaves the whole wall area as plain wall; 0.8 moves 20 of every 100 m2 to slab
    // edges.
    s.Base.FactorAlturaNeta = 1.0f;
    s.ContabilizarPuentesIntegrados = false;
  }
  void TearDown() override { SetDecimalSeparator(separador_); }

  // Field `campo` of every row of `f`.
  static std::vector<std::string> Columna(const ResultadoHE1& r, Ficha f, const char* campo) {
    // Field names come from the form's definition. A name that is not found leaves i at the end,
    // so every row yields '?' and a misspelt field fails visibly rather than reading past a row.
    const auto& campos = FichasHE1()[static_cast<size_t>(f)].Campos;
    size_t i = 0;
    while (i < campos.size() && std::string(campos[i]) != campo) ++i;
    std::vector<std::string> v;
    for (const FilaFicha& fila : r.De(f)) v.push_back(i < fila.size() ? fila[i] : "?");
    return v;
  }
  // A missing row gives '<sin fila>', so the expectation fails with a readable value instead of an
  // index error.
  static std::string Campo(const ResultadoHE1& r, Ficha f, size_t fila, const char* campo) {
    const auto c = Columna(r, f, campo);
    return fila < c.size() ? c[fila] : "<sin fila>";
  }
  // Appends a copy and returns a reference to the stored one. The reference stays good only until
  // the next push_back on s.Grupos, which may reallocate. So tests finish each group before adding
  // another, or go back through s.Grupos[i].
  GrupoHuecosHE1& Grupo(const std::string& nombre, int tipo, float ancho, float alto) {
    GrupoHuecosHE1 g;
    g.Nombre = nombre;
    g.TipoHueco = tipo;
    g.Ancho = ancho;
    g.Alto = alto;
    s.Grupos.push_back(g);
    return s.Grupos.back();
  }

  // Cases that vary the snapshot work on a copy, so changes never carry over between cases.
  SnapshotHE1 s;
  char separador_ = ',';
};

// ---- limits ----

TEST(LimitesHE1, ZoneTablesAsTranscribed) {
  // LimitesDeZona fills l and returns true for a known zone.
  LimitesHE1 l;
  ASSERT_TRUE(LimitesDeZona("C3", l));
  EXPECT_FLOAT_EQ(l.UMaxMuros, 0.95f);
  EXPECT_FLOAT_EQ(l.UMaxHuecos, 4.40f);
  EXPECT_FLOAT_EQ(l.UMaxMedianerias, 1.00f);
  EXPECT_FLOAT_EQ(l.PermeabilidadMax, 27);
  EXPECT_FLOAT_EQ(l.UMlim, 0.73f);
  EXPECT_FLOAT_EQ(l.USlim, 0.50f);
  EXPECT_FLOAT_EQ(l.UClim, 0.41f);
  EXPECT_FLOAT_EQ(l.UMmUmbral, 0.52f);
  EXPECT_FLOAT_EQ(l.FLlim, 0.28f);
  // Row kUHNorte holds one value per opening-percentage band, numbered as BandaPorcentajeHuecos
  // numbers them.
  const float norte[6] = {4.4f, 3.4f, 2.9f, 2.6f, 2.4f, 2.2f};
  for (int b = 0; b < 6; ++b) EXPECT_FLOAT_EQ(l.UHlim[kUHNorte][b], norte[b]);

  // A3 and A4 share the winter letter, so their U limits are identical. The solar-factor limit
  // depends on the summer number: east-west band 3 is 0.57 in A4 and 1.00 in A3.
  LimitesHE1 a3, a4;
  ASSERT_TRUE(LimitesDeZona("A3", a3));
  ASSERT_TRUE(LimitesDeZona("A4", a4));
  EXPECT_FLOAT_EQ(a4.FHlim[kFHEsteOeste][3], 0.57f);
  EXPECT_FLOAT_EQ(a3.FHlim[kFHEsteOeste][3], 1.00f);
  EXPECT_FLOAT_EQ(a3.UMlim, a4.UMlim);
  EXPECT_EQ(0, std::memcmp(a3.UHlim, a4.UHlim, sizeof a3.UHlim));

  // Zones with summer number 1 impose no solar-factor limit, so every cell is 1.
  for (const char* zona : {"C1", "D1", "E1"}) {
    LimitesHE1 z;
    ASSERT_TRUE(LimitesDeZona(zona, z));
    for (auto& columna : z.FHlim)
      for (float v : columna) EXPECT_EQ(v, 1.0f) << zona;
  }
  // The permeability limit is 50 for winter letters A and B and 27 for C, D and E. Interior
  // partitions have 1.20 in every zone.
  const std::pair<const char*, float> permeabilidad[] = {
      {"A3", 50}, {"B4", 50}, {"C2", 27}, {"D3", 27}, {"E1", 27}};
  for (const auto& [zona, p] : permeabilidad) {
    LimitesHE1 z;
    ASSERT_TRUE(LimitesDeZona(zona, z));
    EXPECT_EQ(z.PermeabilidadMax, p) << zona;
    EXPECT_FLOAT_EQ(z.UMaxParticionesInteriores, 1.20f) << zona;
  }
  // Only exact zone names are accepted: lowercase, letter F, summer number 5 and a trailing space
  // are all rejected.
  for (const char* mala : {"", "c3", "F1", "C5", "C3 "}) EXPECT_FALSE(LimitesDeZona(mala, l)) << mala;
}

TEST(LimitesHE1, OpeningBandsAndContourLookups) {
  // Bands are 10 points wide with the upper edge inclusive. 10 is band 0, 10.5 and 20 are band 1,
  // 50 is band 4, and anything above 50 is band 5.
  const std::pair<float, int> bandas[] = {{0, 0},  {10, 0},     {10.5f, 1}, {20, 1},
                                          {50, 4}, {50.01f, 5}, {75, 5}};
  for (const auto& [p, b] : bandas) EXPECT_EQ(BandaPorcentajeHuecos(p), b) << p;

  struct Caso {
    float h, p;
    int jamba;
    float t1, t2, t3;
  };
  // The jamb option affects only the second and third tables, and options 0 and 1 give equal
  // values there. Points off the grid are clamped to the nearest edge row and column.
  const Caso casos[] = {
      {1.0f, 30, 2, 0.081f, 0.043f, 0.103f},  // on the knots
      {1.0f, 30, 0, 0.081f, 0.021f, 0.034f},  {1.0f, 30, 1, 0.081f, 0.021f, 0.034f},
      {0.3f, 70, 0, 0.570f, 0.150f, 0.240f},  // clamped to the first row and last column
      {-1.0f, -5, 0, 0.042f, 0.011f, 0.018f},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(InterpolateTablaPuente(c.h, c.p), c.t1, 1e-6) << c.h << " " << c.p;
    EXPECT_NEAR(InterpolateTablaPuente2(c.jamba, c.h, c.p), c.t2, 1e-6) << c.h << " " << c.p;
    EXPECT_NEAR(InterpolateTablaPuente3(c.jamba, c.h, c.p), c.t3, 1e-6) << c.h << " " << c.p;
  }
  // Midway between four corners: their mean.
  EXPECT_NEAR(InterpolateTablaPuente(1.125f, 25), 0.058f, 1e-6);
}

// ---- maximum U-values ----

TEST_F(HE1, MaximumValuesOfAnEmptyBuildingAllPass) {
  // With no areas and no groups, every row of form 1 shows '---' and passes, and the permeability
  // row still prints C3's limit.
  const ResultadoHE1 r = EvaluaHE1(s);
  ASSERT_EQ(r.De(Ficha::Ficha1).size(), 9u);
  for (const std::string& v : Columna(r, Ficha::Ficha1, "UPROYECTO")) EXPECT_EQ(v, "---");
  for (const std::string& v : Columna(r, Ficha::Ficha1, "CUMPLIMIEN")) EXPECT_EQ(v, "Cumple");
  EXPECT_EQ(Campo(r, Ficha::Ficha1, 8, "UMAX"), "27,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha1, 1, "CERRAMIENT"),
            "Primer metro del perímetro de suelos apoyados y muros en contacto con el terreno");
  EXPECT_TRUE(r.Flag(Veredicto::ValoresMaximos));
}

TEST_F(HE1, MaximumValuesCountOnlyElementsWithArea) {
  struct Caso {
    const char* nombre;
    const char* zona;
    std::function<void(SnapshotHE1&)> prepara;
    size_t fila;
    const char* valor;
    const char* limite;
    const char* veredicto;
  };
  // Each case changes one element and names the form-1 row it should affect, with its printed
  // value, the zone's limit and the verdict.
  const Caso casos[] = {
      {"wall over the limit", "C1",
       [](SnapshotHE1& x) {
         // MuroExt is indexed by type, then by orientation (0 N, 1 O, 2 SO, 3 S, 4 SE, 5 E), so
         // this is a type-1 wall facing south.
         x.Areas.MuroExt[0][3] = 10;
         x.U.MuroExt[0] = 0.96f;
       },
       0, "0,96", "0,95", "No Cumple"},
      {"wall at the limit", "C1",
       [](SnapshotHE1& x) {
         // A value equal to the limit passes.
         x.Areas.MuroExt[1][5] = 10;
         x.U.MuroExt[1] = 0.95f;
       },
       0, "0,95", "0,95", "Cumple"},
      {"wall without area", "C1", [](SnapshotHE1& x) { x.U.MuroExt[0] = 2.0f; }, 0, "---", "0,95", "Cumple"},
      {"ground floor 0.6 m deep: not a first metre", "C3",
       [](SnapshotHE1& x) {
         // A ground floor at 0.6 m is deeper than 0.5 m, so even with its first-metre U set, row 1
         // stays '---'.
         x.Areas.SueloTerreno[0] = 50;
         x.Obra.ProfundidadSueloTerreno1 = 0.6f;
         x.U.SueloTerrenoPrimerMetro[0] = 0.8f;
       },
       1, "---", "0,95", "Cumple"},
      {"ground floor 0.6 m deep: a floor", "C3",
       [](SnapshotHE1& x) {
         // At the same depth the floor's own U lands in row 3, against 0.65 in C3.
         x.Areas.SueloTerreno[0] = 50;
         x.Obra.ProfundidadSueloTerreno1 = 0.6f;
         x.U.SueloTerreno[0] = 0.7f;
       },
       3, "0,70", "0,65", "No Cumple"},
      {"ground floor 0.5 m deep: a first metre", "C3",
       [](SnapshotHE1& x) {
         // At exactly 0.5 m the floor counts as a first metre: row 1, limit 0.95.
         x.Areas.SueloTerreno[0] = 50;
         x.Obra.ProfundidadSueloTerreno1 = 0.5f;
         x.U.SueloTerrenoPrimerMetro[0] = 0.8f;
       },
       1, "0,80", "0,95", "Cumple"},
      {"door frame 100 %", "D1",
       [](SnapshotHE1& x) {
         // A door (type 1) that is all frame takes the frame's U: 5.00 against D1's 3.50.
         GrupoHuecosHE1 g;
         g.TipoHueco = 1;
         g.PorcentajeMarco = 100;
         g.UMarco = 5.0f;
         g.UVidrio = 1.0f;
         x.Grupos.push_back(g);
       },
       5, "5,00", "3,50", "No Cumple"},
      {"door permeability does not count", "C3",
       [](SnapshotHE1& x) {
         // Permeability is checked only for windows (type 0), so a door's 60 leaves row 8 at
         // '---'.
         GrupoHuecosHE1 g;
         g.TipoHueco = 1;
         g.Permeabilidad = 60;
         x.Grupos.push_back(g);
       },
       8, "---", "27,00", "Cumple"},
      {"window permeability counts", "C3",
       [](SnapshotHE1& x) {
         GrupoHuecosHE1 g;
         g.TipoHueco = 0;
         g.Permeabilidad = 60;
         x.Grupos.push_back(g);
       },
       8, "60,00", "27,00", "No Cumple"},
      {"interior partition without area", "C3", [](SnapshotHE1& x) { x.Composiciones[25].U = 1.5f; }, 7,
       "1,50", "1,20", "No Cumple"},
  };
  // Each case starts from a copy of the fixture snapshot, so one case's changes never reach the
  // next.
  for (const Caso& c : casos) {
    SnapshotHE1 x = s;
    x.ZonaClimatica = c.zona;
    c.prepara(x);
    const ResultadoHE1 r = EvaluaHE1(x);
    EXPECT_EQ(Campo(r, Ficha::Ficha1, c.fila, "UPROYECTO"), c.valor) << c.nombre;
    EXPECT_EQ(Campo(r, Ficha::Ficha1, c.fila, "UMAX"), c.limite) << c.nombre;
    EXPECT_EQ(Campo(r, Ficha::Ficha1, c.fila, "CUMPLIMIEN"), c.veredicto) << c.nombre;
    // Each case touches one row, so the form-1 flag follows that row's verdict.
    EXPECT_EQ(r.Flag(Veredicto::ValoresMaximos), std::string(c.veredicto) == "Cumple") << c.nombre;
  }
}

// ---- integrated thermal bridges ----

TEST_F(HE1, IntegratedBridgesSplitTheFacade) {
  // A 100 m2 north wall. The 0.9 factor puts 10 m2 in slab edges, and the 30 % of openings selects
  // where the contour tables are read.
  s.Areas.MuroExt[0][0] = 100;
  s.U.MuroExt[0] = 0.5f;
  s.Base.FactorAlturaNeta = 0.9f;
  s.Base.PorcentajeHuecos[0] = 30;
  // Four 1.2 x 1.0 windows facing north make 4.8 m2 of openings. With CajaPersiana 0 their shutter
  // boxes add 4 x 1.2 x 0.25 = 1.2 m2.
  GrupoHuecosHE1& g = Grupo("Grupo_1", 0, 1.2f, 1.0f);
  g.NumHuecos[0] = 4;
  g.CajaPersiana = 0;
  g.AlturaCajaPersiana = 0.25f;

  // With bridges not counted there are no pillar or contour areas and no linear loss, and the rest
  // is the facade minus the slab edges.
  PuentesIntegrados sin = CalcPuentesTermicosIntegrados(s, 0);
  EXPECT_FLOAT_EQ(sin.AreaHuecos, 4.8f);
  EXPECT_FLOAT_EQ(sin.AreaCajas, 1.2f);
  EXPECT_EQ(sin.AreaPilares + sin.AreaContorno1 + sin.AreaContorno2 + sin.AreaContorno3 + sin.UPuente, 0);
  EXPECT_FLOAT_EQ(sin.AreaResto, sin.AreaFachada - sin.AreaForjados);
  EXPECT_NEAR(sin.AreaForjados, 10, 1e-4);

  s.ContabilizarPuentesIntegrados = true;
  PuentesIntegrados con = CalcPuentesTermicosIntegrados(s, 0);
  // With separate boxes, each window contributes two jambs and a sill: 4 x (1.0 + 1.0 + 1.2) =
  // 12.8 m. The first contour area is the 90 m2 left after slab edges, times the first table's
  // 0.081 at height 1.0 and 30 %.
  EXPECT_FLOAT_EQ(con.LongitudContorno, 12.8f);
  EXPECT_NEAR(con.AreaContorno1, 90 * 0.081f, 1e-4);
  // With CajaPersiana 1 the lintel joins the contour, 4 x (2 x 1.0 + 2 x 1.2) = 17.6 m, and the
  // box area drops to 0.
  s.Grupos[0].CajaPersiana = 1;
  con = CalcPuentesTermicosIntegrados(s, 0);
  EXPECT_FLOAT_EQ(con.LongitudContorno, 17.6f);
  EXPECT_EQ(con.AreaCajas, 0);

  // Mean height over every group of the orientation, skylights included.
  GrupoHuecosHE1& alta = Grupo("Grupo_2", 0, 1.0f, 2.0f);
  // The mean height is weighted by count: two windows 1.0 high and one 2.0 high give 4/3. Adding
  // the skylight group gives (2 + 2 + 4) / 4 = 2 but leaves the opening area unchanged.
  alta.NumHuecos[0] = 1;
  // The first group is reached through s.Grupos because the push_back inside Grupo may have moved
  // it.
  s.Grupos[0].NumHuecos[0] = 2;
  s.Grupos[0].Alto = 1.0f;
  EXPECT_NEAR(CalcPuentesTermicosIntegrados(s, 0).AlturaMedia, 4.0f / 3, 1e-6);
  const float huecos = CalcPuentesTermicosIntegrados(s, 0).AreaHuecos;
  GrupoHuecosHE1& lucernario = Grupo("Grupo_3", 2, 1.0f, 4.0f);
  lucernario.NumHuecos[0] = 1;
  const PuentesIntegrados conLucernario = CalcPuentesTermicosIntegrados(s, 0);
  EXPECT_NEAR(conLucernario.AlturaMedia, 8.0f / 4, 1e-6);
  EXPECT_EQ(conLucernario.AreaHuecos, huecos);

  // A large linear loss is capped at 3.
  s.Obra.ULVentanas = 50;
  EXPECT_EQ(CalcPuentesTermicosIntegrados(s, 0).UPuente, 3.0f);
}

TEST_F(HE1, SlabEdgesAndPillarsLargerThanTheFacadeLeaveNoNegativeArea) {
  // Halved by slab edges, the 10 m2 facade keeps 5 m2, while pillars take 100 m x 0.3 m = 30 m2.
  // The rest and contour areas stop at 0, so no form-2 area prints a minus sign.
  s.Areas.MuroExt[0][0] = 10;
  s.U.MuroExt[0] = 0.5f;
  s.Base.FactorAlturaNeta = 0.5f;
  s.Base.LongitudPilares[0] = 100;
  s.Obra.AnchuraPilar = 0.3f;
  s.ContabilizarPuentesIntegrados = true;
  const PuentesIntegrados p = CalcPuentesTermicosIntegrados(s, 0);
  EXPECT_EQ(p.AreaResto, 0);
  EXPECT_EQ(p.AreaContorno1 + p.AreaContorno2 + p.AreaContorno3, 0);
  const ResultadoHE1 r = EvaluaHE1(s);
  for (const std::string& a : Columna(r, Ficha::Ficha2, "AREA"))
    EXPECT_EQ(a.find('-'), std::string::npos) << a;
}

// ---- facade walls ----

TEST_F(HE1, FacadeWallsShareThePlainWall) {
  // Two wall types face north: 60 m2 at 0.50 and 40 m2 at 1.00. After the 0.8 factor that is 48
  // and 32 m2 with UA 24 and 32. The summary is 80 m2 and 56, so UM = 56 / 80 = 0.70, under C3's
  // 0.73.
  s.Areas.MuroExt[0][0] = 60;
  s.U.MuroExt[0] = 0.50f;
  s.Areas.MuroExt[1][0] = 40;
  s.U.MuroExt[1] = 1.00f;
  s.Base.FactorAlturaNeta = 0.8f;  // slab edges 20 of 100 m2
  ResultadoHE1 r = EvaluaHE1(s);
  const auto& filas = r.De(Ficha::Ficha2);
  ASSERT_GE(filas.size(), 3u);
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 0, "TIPO"), "        Muro Exterior 1");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 0, "AREA"), "48,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 0, "UA"), "24,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 1, "AREA"), "32,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 1, "UA"), "32,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "TIPO"), "Sumatorio y valores medios                  Norte");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "AREA"), "80,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "UA"), "56,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "UM"), "0,70");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "U"), "");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "CUMPLE"), "Cumple");
  // The mean-facade form lists N, O, SO, S, SE, E, and orientations with no walls show '---'.
  EXPECT_EQ(Columna(r, Ficha::Ficha2MF, "ORIENT"),
            (std::vector<std::string>{"N", "O", "SO", "S", "SE", "E"}));
  EXPECT_EQ(Columna(r, Ficha::Ficha2MF, "UM"),
            (std::vector<std::string>{"0,70", "---", "---", "---", "---", "---"}));
  EXPECT_TRUE(r.Flag(Veredicto::MurosFachada));

  s.ZonaClimatica = "D1";  // limit 0.66
  r = EvaluaHE1(s);
  // 0.70 is above D1's limit, so the summary, the facade form, the facade flag, the opaque flag
  // and the overall verdict all fail together.
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "CUMPLE"), "No Cumple");
  EXPECT_EQ(Campo(r, Ficha::Ficha2MF, 0, "CUMPLE"), "No Cumple");
  EXPECT_FALSE(r.Flag(Veredicto::MurosFachada));
  EXPECT_FALSE(r.Flag(Veredicto::Opacos));
  EXPECT_FALSE(r.CumpleGlobal);

  // Only the north summary carries its label.
  s.Areas.MuroExt[0][3] = 10;
  // Rows 3 and 4 are now the south wall and its summary.
  s.U.MuroExt[0] = 0.5f;
  r = EvaluaHE1(s);
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 4, "ORIENT"), "S");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 4, "TIPO"), "");
}

TEST_F(HE1, FacadeBridgeRowsWhenCounted) {
  // Three windows 1.0 wide with 0.25 m boxes give the 0.75 m2 box row. The rows run wall, pillars,
  // box, contour.
  s.ContabilizarPuentesIntegrados = true;
  s.Areas.MuroExt[0][0] = 100;
  s.U.MuroExt[0] = 1.2f;
  s.Base.LongitudPilares[0] = 10;
  s.Base.PorcentajeHuecos[0] = 10;
  s.Obra.AnchuraPilar = 0.3f;
  s.Obra.ULPilares = 0.6f;
  GrupoHuecosHE1& g = Grupo("Grupo_1", 0, 1.0f, 1.0f);
  g.NumHuecos[0] = 3;
  g.CajaPersiana = 0;
  g.UCajaPersiana = 2.5f;
  g.AlturaCajaPersiana = 0.25f;
  const ResultadoHE1 r = EvaluaHE1(s);
  const auto tipos = Columna(r, Ficha::Ficha2, "TIPO");
  ASSERT_GE(tipos.size(), 5u);
  EXPECT_EQ(tipos[1], "        Pilares(*)");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 1, "U"), "3,00");  // 0.6 / 0.3 + 1.2, capped
  EXPECT_EQ(tipos[2], "        Caja Per. Grupo_1: (3 Ventanas)");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 2, "AREA"), "0,75");
  EXPECT_EQ(tipos[3], "        Jamba+Dintel+Alfeizar(*)Grupo_1: (3 Ventanas)");

  // Two groups share the contour by window area, 6 : 2.
  SnapshotHE1 x = s;
  // The boxes now belong to the contour, so rows 2 and 3 are the two groups' contour rows. Equal
  // windows split the contour by count, 6 / 8 = 0.75 and 2 / 8 = 0.25, printed as the form prints
  // them.
  x.Grupos[0].CajaPersiana = 1;
  x.Grupos[0].NumHuecos[0] = 6;
  GrupoHuecosHE1 otro = x.Grupos[0];
  otro.Nombre = "Grupo_2";
  otro.NumHuecos[0] = 2;
  x.Grupos.push_back(otro);
  const PuentesIntegrados p = CalcPuentesTermicosIntegrados(x, 0);
  const ResultadoHE1 r2 = EvaluaHE1(x);
  const float contorno = p.AreaContorno1 + p.AreaContorno2 + p.AreaContorno3;
  EXPECT_EQ(Campo(r2, Ficha::Ficha2, 2, "AREA"), FloatToStrF(contorno * 0.75f, ffFixed, 5, 2));
  EXPECT_EQ(Campo(r2, Ficha::Ficha2, 3, "AREA"), FloatToStrF(contorno * 0.25f, ffFixed, 5, 2));
}

// A pillar's bridge below 0 (the program's tables go down to -0,05 W/mK) on a well-insulated
// facade: its row's U would be below 0, a pillar that gains heat from the cold and lowers the
// facade's mean U; it shows 0, as the cap keeps it at 3 above.
TEST_F(HE1, APillarsUNeverFallsBelowZero) {
  s.ContabilizarPuentesIntegrados = true;
  s.Areas.MuroExt[0][0] = 100;
  s.U.MuroExt[0] = 0.1f;
  s.Base.LongitudPilares[0] = 10;
  s.Obra.AnchuraPilar = 0.3f;
  s.Obra.ULPilares = -0.05f;  // -0,05 / 0,3 + 0,1 would be -0,07
  const ResultadoHE1 r = EvaluaHE1(s);
  const auto tipos = Columna(r, Ficha::Ficha2, "TIPO");
  ASSERT_GE(tipos.size(), 2u);
  EXPECT_EQ(tipos[1], "        Pilares(*)");
  // The negative pillar U is shown and multiplied as 0, so its UA is 0 as well.
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 1, "U"), "0,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha2, 1, "UA"), "0,00");
}

TEST_F(HE1, EmptyOpaqueFormsHoldPlaceholders) {
  // An empty building still gets placeholder rows: two in form 2, one per summary form, one window
  // row, one skylight row and seven bridge rows. With no compositions there are no condensation
  // rows.
  const ResultadoHE1 r = EvaluaHE1(s);
  ASSERT_EQ(r.De(Ficha::Ficha2).size(), 2u);  // after the walls and after the roofs
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Campo(r, Ficha::Ficha2, i, "ORIENT"), "---");
    EXPECT_EQ(Campo(r, Ficha::Ficha2, i, "UM"), "---");
    EXPECT_EQ(Campo(r, Ficha::Ficha2, i, "U"), "");
  }
  EXPECT_EQ(Columna(r, Ficha::Ficha2MF, "CUMPLE"), std::vector<std::string>(6, "Cumple"));
  for (Ficha f : {Ficha::Ficha2CT, Ficha::Ficha2SU, Ficha::Ficha2CU}) {
    ASSERT_EQ(r.De(f).size(), 1u);
    EXPECT_EQ(Campo(r, f, 0, "UM"), "---");
    EXPECT_EQ(Campo(r, f, 0, "CUMPLE"), "Cumple");
  }
  EXPECT_EQ(Campo(r, Ficha::Ficha2CU, 0, "ULIM"), "0,41");
  ASSERT_EQ(r.De(Ficha::Ficha2Huecos).size(), 1u);
  EXPECT_EQ(r.De(Ficha::Ficha2Huecos)[0][8], "---");
  EXPECT_EQ(Columna(r, Ficha::Ficha2HU, "UMEDIO"), std::vector<std::string>(6, "---"));
  ASSERT_EQ(r.De(Ficha::Ficha2Luce).size(), 1u);
  EXPECT_EQ(Campo(r, Ficha::Ficha2LU, 0, "FMEDIO"), "---");
  EXPECT_EQ(r.De(Ficha::Ficha3PTermicos).size(), 7u);
  EXPECT_TRUE(r.De(Ficha::Ficha3Cerra).empty());
}

// ---- ground contact, floors, roofs ----

TEST_F(HE1, GroundContactFloorsAndRoofs) {
  // The ground floor is deeper than 0.5 m, so it joins the ground-contact block. 100 x 0.40 = 40
  // plus 30 x 0.60 = 18 gives UM = 58 / 130 = 0.446, printed 0,45.
  s.Areas.MuroTerreno[0] = 30;
  s.U.MuroTerreno[0] = 0.60f;
  s.Areas.SueloTerreno[0] = 100;
  s.U.SueloTerreno[0] = 0.40f;
  s.Obra.ProfundidadSueloTerreno1 = 1.5f;
  // Floors: 50 x 0.60 + 50 x 0.40 = 50 over 100 m2, so UM = 0.50, equal to C3's limit, which
  // passes.
  s.Areas.SueloExt[0] = 50;
  s.U.SueloExt[0] = 0.60f;
  s.Areas.SueloVacioSanitario[0] = 50;
  s.U.UbSueloVacioSanitario[0] = 0.40f;
  s.Areas.CubiertaHz[0] = 100;
  s.U.CubiertaHz[0] = 0.40f;
  // The skylight contour is 2 x (2 x 1.0 + 2 x 1.5) = 10 m, and at 0.50 it adds 5 to UA. The roof
  // block sums 100 + 3 m2, since the contour's length is not area, and 40 + 9 + 5 = 54, so UM = 54
  // / 103 = 0.524.
  s.Obra.ULVentanas = 0.50f;
  GrupoHuecosHE1& luc = Grupo("Grupo_1", 2, 1.0f, 1.5f);
  // Skylights are counted from index 7: two of 1.0 x 1.5 give 3 m2 at U 3.0, a UA of 9.
  luc.NumHuecos[7] = 2;
  luc.NumHuecos[6] = 5;  // never counted
  luc.UHueco = 3.0f;
  const ResultadoHE1 r = EvaluaHE1(s);
  const auto orient = Columna(r, Ficha::Ficha2, "ORIENT");
  const auto tipos = Columna(r, Ficha::Ficha2, "TIPO");
  const auto areas = Columna(r, Ficha::Ficha2, "AREA");
  const auto ua = Columna(r, Ficha::Ficha2, "UA");
  const auto grupo = Columna(r, Ficha::Ficha2, "GRUPO");
  ASSERT_EQ(orient.size(), 11u);  // wall placeholder, 3 ground, 3 floor, 4 roof rows
  EXPECT_EQ(orient[0], "---");
  EXPECT_EQ(tipos[1], "        Suelo Terreno 1");
  EXPECT_EQ(areas[1] + " " + ua[1], "100,00 40,00");
  EXPECT_EQ(tipos[2], "        Muro Terreno 1");
  EXPECT_EQ(areas[2] + " " + ua[2], "30,00 18,00");
  EXPECT_EQ(tipos[3], "Sumatorio y valores medios                  C.Terreno");
  EXPECT_EQ(areas[3] + " " + ua[3] + " " + Campo(r, Ficha::Ficha2, 3, "UM"), "130,00 58,00 0,45");
  EXPECT_EQ(tipos[4], "        Suelo Ext 1");
  EXPECT_EQ(tipos[5], "        Suelo Vacio Sanitario 1");
  EXPECT_EQ(areas[6] + " " + ua[6] + " " + Campo(r, Ficha::Ficha2, 6, "UM"), "100,00 50,00 0,50");
  EXPECT_EQ(Campo(r, Ficha::Ficha2SU, 0, "CUMPLE"), "Cumple");  // equal to 0.50
  EXPECT_EQ(orient[7], "CUB+LUC");
  EXPECT_EQ(areas[7] + " " + ua[7], "100,00 40,00");
  EXPECT_EQ(orient[8], "");
  EXPECT_EQ(grupo[8], "          Grupo_1: (2 Lucernarios)");
  EXPECT_EQ(areas[8] + " " + ua[8], "3,00 9,00");
  EXPECT_EQ(grupo[9], "        Cont.(*)Grupo_1: (2 Lucernarios)");
  EXPECT_EQ(areas[9] + " " + Campo(r, Ficha::Ficha2, 9, "U") + " " + ua[9], "10,00 0,50 5,00");
  EXPECT_EQ(areas[10] + " " + ua[10] + " " + Campo(r, Ficha::Ficha2, 10, "UM"), "103,00 54,00 0,52");
  EXPECT_EQ(Campo(r, Ficha::Ficha2CU, 0, "CUMPLE"), "No Cumple");  // 0.524 against 0.41
  EXPECT_FALSE(r.Flag(Veredicto::Cubiertas));
  EXPECT_FALSE(r.Flag(Veredicto::Opacos));
  EXPECT_TRUE(r.Flag(Veredicto::Suelos));

  // Floors against a lower limit.
  SnapshotHE1 d = s;
  d.ZonaClimatica = "D3";  // floors 0.49
  const ResultadoHE1 r2 = EvaluaHE1(d);
  EXPECT_EQ(Campo(r2, Ficha::Ficha2SU, 0, "CUMPLE"), "No Cumple");
  EXPECT_FALSE(r2.Flag(Veredicto::Suelos));
  // The ground floor at 0.5 m belongs to the floors; at 0.51 m to the ground contact.
  d.Obra.ProfundidadSueloTerreno1 = 0.5f;
  // At 0.5 m the ground floor moves to the floors. Ground contact keeps only the wall at 0.60, and
  // floors become (50 + 40) / 200 = 0.45.
  EXPECT_EQ(Campo(EvaluaHE1(d), Ficha::Ficha2CT, 0, "UM"), "0,60");
  EXPECT_EQ(Campo(EvaluaHE1(d), Ficha::Ficha2SU, 0, "UM"), "0,45");
  d.Obra.ProfundidadSueloTerreno1 = 0.51f;
  // At 0.51 m the floor is ground contact again: (18 + 40) / 130 = 0.446.
  EXPECT_EQ(Campo(EvaluaHE1(d), Ficha::Ficha2CT, 0, "UM"), "0,45");
}

TEST_F(HE1, SumsUseTheUnroundedProducts) {
  // Three roofs of 1 m2 at U 1/3. Each UA prints 0,33, yet the sum prints 1,00, not 0,99, because
  // it adds the unrounded products.
  for (int k = 0; k < 3; ++k) {
    s.Areas.CubiertaHz[k] = 1;
    s.U.CubiertaHz[k] = 1.0f / 3;
  }
  const ResultadoHE1 r = EvaluaHE1(s);
  EXPECT_EQ(Columna(r, Ficha::Ficha2, "UA"),
            (std::vector<std::string>{"---", "0,33", "0,33", "0,33", "1,00"}));
}

// ---- windows and skylights ----

TEST_F(HE1, WindowsByOrientation) {
  // Four 1.2 x 1.0 windows facing south: 4.8 m2 at U 3.30. F is 0.60 x overhang factor 0.80 =
  // 0.48, UA is 4.8 x 3.3 = 15.84, and area x F = 2.304 prints 2,30.
  GrupoHuecosHE1& g = Grupo("Grupo_1", 0, 1.20f, 1.00f);
  g.NumHuecos[3] = 4;
  g.UHueco = 3.30f;
  g.FHueco = 0.60f;
  g.FactorAlero[3] = 0.80f;
  ResultadoHE1 r = EvaluaHE1(s);
  // An orientation with windows gives two rows: the group and its summary.
  ASSERT_EQ(r.De(Ficha::Ficha2Huecos).size(), 2u);
  const FilaFicha& fila = r.De(Ficha::Ficha2Huecos)[0];
  EXPECT_EQ(fila[0], "S");
  EXPECT_EQ(fila[1], "          Grupo_1: (4 Ventanas)");
  EXPECT_EQ(fila[2] + " " + fila[3] + " " + fila[4] + " " + fila[5] + " " + fila[6],
            "4,80 3,30 0,48 15,84 2,30");
  const FilaFicha& suma = r.De(Ficha::Ficha2Huecos)[1];
  EXPECT_EQ(suma[1], "Sumatorio y valores medios Sur");
  EXPECT_EQ(suma[2] + " " + suma[5] + " " + suma[6] + " " + suma[7] + " " + suma[8],
            "4,80 15,84 2,30 3,30 0,48");
  EXPECT_EQ(suma[3] + suma[4], "");
  // The openings summary form orders orientations N, SO, E, S, SE, O, unlike the facade form.
  EXPECT_EQ(Columna(r, Ficha::Ficha2HU, "ORIENT"),
            (std::vector<std::string>{"N", "SO", "E", "S", "SE", "O"}));

  // Facing north: no solar-factor limit, and F printed "---" in the detail only.
  s.Grupos[0].NumHuecos[3] = 0;
  s.Grupos[0].NumHuecos[0] = 4;
  s.Grupos[0].FactorAlero[0] = 0.80f;
  r = EvaluaHE1(s);
  const FilaFicha& norte = r.De(Ficha::Ficha2Huecos)[0];
  EXPECT_EQ(norte[4] + " " + norte[6], "--- ---");
  const FilaFicha& sumaNorte = r.De(Ficha::Ficha2Huecos)[1];
  EXPECT_EQ(sumaNorte[8] + " " + sumaNorte[10], "--- ---");
  EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 0, "FMEDIO"), "0,48");
  // The summary form still prints the mean F 0,48, and with no limit to meet, the F check passes.
  EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 0, "FLIM"), "---");
  EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 0, "CUMPLE_F"), "Cumple");
  // No facade wall on the north: the enlarged U limit of band 0.
  EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 0, "ULIM"), "4,40");
}

TEST_F(HE1, WindowLimitsFollowTheBandAndTheWallThreshold) {
  struct Caso {
    float porcentaje, uMuro;
    const char* ulim;
  };
  // C3 north: UHlim 4.4 3.4 2.9 ..., enlarged 4.4 4.2 3.3 ...; threshold 0.52.
  const Caso casos[] = {{10, 0.60f, "4,40"},
                        {10.5f, 0.60f, "3,40"},
                        {10.5f, 0.40f, "4,20"},
                        {10.5f, 0.52f, "3,40"},
                        {75, 0.60f, "2,20"}};
  // Band 0 gives 4,40 either way. From band 1 on, a wall U strictly below 0.52 takes the enlarged
  // row (4,20), while 0.52 itself keeps 3,40.
  for (const Caso& c : casos) {
    SnapshotHE1 x = s;
    x.Areas.MuroExt[0][0] = 10;
    x.U.MuroExt[0] = c.uMuro;
    x.Base.PorcentajeHuecos[0] = c.porcentaje;
    const ResultadoHE1 r = EvaluaHE1(x);
    EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 0, "ULIM"), c.ulim) << c.porcentaje << " " << c.uMuro;
  }
  // Two east windows: 2 m2 at U 2 and 6 m2 at U 4. The area-weighted mean is (4 + 24) / 8 = 3.50;
  // row 2 is E in this form's order.
  GrupoHuecosHE1& a = Grupo("Grupo_1", 0, 2.0f, 1.0f);
  a.NumHuecos[5] = 1;
  a.UHueco = 2.0f;
  GrupoHuecosHE1& b = Grupo("Grupo_2", 0, 3.0f, 2.0f);
  b.NumHuecos[5] = 1;
  b.UHueco = 4.0f;
  const ResultadoHE1 r = EvaluaHE1(s);
  EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 2, "UMEDIO"), "3,50");
  EXPECT_EQ(Campo(r, Ficha::Ficha2HU, 2, "CUMPLE_U"), "Cumple");
}

TEST_F(HE1, Skylights) {
  // Skylights of 2 x 1 m2 at F 0.40 and 4 x 0.25 m2 at F 0.20 give AF 0.80 and 0.20. The mean is
  // 1.00 / 3.00 = 0.33, above C3's 0.28.
  GrupoHuecosHE1& a = Grupo("Grupo_2", 2, 1.0f, 1.0f);
  a.NumHuecos[7] = 2;
  a.FHueco = 0.40f;
  GrupoHuecosHE1& b = Grupo("Grupo_3", 2, 0.5f, 0.5f);
  b.NumHuecos[7] = 4;
  b.FHueco = 0.20f;
  GrupoHuecosHE1& ventana = Grupo("Grupo_4", 0, 1.0f, 1.0f);
  ventana.NumHuecos[7] = 3;  // not a skylight: never listed here
  ResultadoHE1 r = EvaluaHE1(s);
  EXPECT_EQ(Columna(r, Ficha::Ficha2Luce, "GRUPO"),
            (std::vector<std::string>{"          Grupo_2", "          Grupo_3",
                                      "Sumatorio y valores medios lucernarios"}));
  EXPECT_EQ(Columna(r, Ficha::Ficha2Luce, "AREA"), (std::vector<std::string>{"2,00", "1,00", "3,00"}));
  EXPECT_EQ(Columna(r, Ficha::Ficha2Luce, "AF"), (std::vector<std::string>{"0,80", "0,20", "1,00"}));
  EXPECT_EQ(Campo(r, Ficha::Ficha2Luce, 2, "FMEDIO"), "0,33");
  EXPECT_EQ(Campo(r, Ficha::Ficha2LU, 0, "CUMPLE"), "No Cumple");  // C3: 0.28
  EXPECT_FALSE(r.Flag(Veredicto::Lucernarios));
  s.ZonaClimatica = "C1";  // 0.37
  r = EvaluaHE1(s);
  EXPECT_EQ(Campo(r, Ficha::Ficha2LU, 0, "CUMPLE"), "Cumple");
  EXPECT_EQ(Campo(r, Ficha::Ficha2LU, 0, "FLIM"), "0,37");
}

// ---- applicability ----

TEST_F(HE1, ApplicabilityOfTheSimplifiedMethod) {
  struct Caso {
    const char* nombre;
    float porcentajeNorte, parteNorte, porcentajeHz;
    const char* norte;
    const char* hz;
    const char* etiqueta;
    bool nota;
  };
  // With north openings above 60 %, the facade is still applicable with a note when it is 8 % of
  // the facades, and not applicable at 12 %. Exactly 60 % passes with no note. Skylights pass at 4
  // % and fail at 6 %. The column prints 'No Aplicable' while the overall label reads 'No
  // aplicable'.
  const Caso casos[] = {
      {"large facade, small share", 65, 8, 0, "Aplicable(*)", "Aplicable", "Aplicable", true},
      {"large facade, large share", 65, 12, 0, "No Aplicable", "Aplicable", "No aplicable", false},
      {"exactly 60 %", 60, 50, 0, "Aplicable", "Aplicable", "Aplicable", false},
      {"skylights 4 %", 10, 50, 4, "Aplicable", "Aplicable", "Aplicable", false},
      {"skylights 6 %", 10, 50, 6, "Aplicable", "No Aplicable", "No aplicable", false},
  };
  for (const Caso& c : casos) {
    SnapshotHE1 x = s;
    // The north facade takes `parteNorte` % of 100 m2 of facades; the rest lies east.
    x.Base.SupCerramientos[0] = c.parteNorte;
    x.Base.PorcentajeHuecos[0] = c.porcentajeNorte;
    x.Base.SupCerramientos[5] = 100 - c.parteNorte;
    x.Base.SupHuecos[6] = 1;
    x.Base.PorcentajeHuecos[6] = c.porcentajeHz;
    const ResultadoHE1 r = EvaluaHE1(x);
    EXPECT_EQ(Columna(r, Ficha::FichaSuper, "ORI"),
              (std::vector<std::string>{"N", "E", "O", "S", "SE", "SO", "Hz"}))
        << c.nombre;
    EXPECT_EQ(Campo(r, Ficha::FichaSuper, 0, "APLICABLE"), c.norte) << c.nombre;
    EXPECT_EQ(Campo(r, Ficha::FichaSuper, 6, "APLICABLE"), c.hz) << c.nombre;
    // O has no facade surface in this setup, so its row prints '---'.
    EXPECT_EQ(Campo(r, Ficha::FichaSuper, 2, "SUP_CERRA"), "---") << c.nombre;
    EXPECT_EQ(r.Aplicable, c.etiqueta) << c.nombre;
    EXPECT_EQ(r.NotaAplicable, c.nota) << c.nombre;
  }
}

// ---- condensation ----

TEST(CondensacionHE1, DesignConditions) {
  struct Caso {
    float te;
    int clase;
    float psatMin, thetaSi, fRsiMin;
  };
  // Class 7 gives the same figures as class 0, and NaN marks a figure the case does not check.
  const Caso casos[] = {{5, 0, 1606.7f, 14.09f, 0.6057f},
                        {5, 1, 1811.2f, NAN, NAN},
                        {0, 2, NAN, 17.86f, 0.8931f},
                        {5, 7, 1606.7f, 14.09f, 0.6057f}};
  for (const Caso& c : casos) {
    const CondicionesCondensacion d = CondicionesDeDiseno(c.te, c.clase);
    if (!std::isnan(c.psatMin)) {
      EXPECT_NEAR(d.PsatMin, c.psatMin, 0.05) << c.clase;
    }
    if (!std::isnan(c.thetaSi)) {
      EXPECT_NEAR(d.TempSupMin, c.thetaSi, 0.005) << c.clase;
    }
    if (!std::isnan(c.fRsiMin)) {
      EXPECT_NEAR(d.FRsiMin, c.fRsiMin, 0.00005) << c.clase;
    }
  }
}

// U is set directly rather than derived from the layers, every layer is identical, and He and Hi
// are the same for every composition built here.
ComposicionHE1 Composicion(const std::string& nombre, int capas, float u = 0.5f) {
  ComposicionHE1 c;
  c.Nombre = nombre;
  c.U = u;
  c.He = 25;
  c.Hi = 7.69f;
  for (int j = 0; j < capas; ++j) c.Capas.push_back({0.05f, 0.5f, 0, 10});
  return c;
}

// A composition is examined once per name within its group of elements, giving two rows: pressure
// and saturation pressure. A later index that repeats a name in the same group is skipped, while
// the same name in another group is examined again.
TEST_F(HE1, CondensationRowsPerDistinctComposition) {
  s.TemperaturaEnero = 5;
  s.PresionVaporEnero = 700;
  s.Composiciones[0] = Composicion("Fachada", 2);
  s.Composiciones[2] = Composicion("Fachada", 3);  // same name as MuroExt1: skipped
  s.Composiciones[16] = Composicion("Cubierta", 12);
  s.Composiciones[18] = Composicion("Cubierta", 1);  // TechoInc1 named like TechoExt2: skipped
  s.Composiciones[21] = Composicion("Fachada", 1);   // another group: examined
  s.Composiciones[34] = Composicion("Forjado", 1);
  const ResultadoHE1 r = EvaluaHE1(s);
  EXPECT_EQ(Columna(r, Ficha::Ficha3Cerra, "TIPO"),
            (std::vector<std::string>{"MuroExt1", "MuroExt1", "TechoExt2", "TechoExt2", "TechoTerr1",
                                      "TechoTerr1", "SueloExt1", "SueloExt1"}));
  EXPECT_EQ(Columna(r, Ficha::Ficha3Cerra, "F1")[1], "fRsi,min");
  // The saturation row carries the minimum factor, 0.6057 rounded to 0,61.
  EXPECT_EQ(Columna(r, Ficha::Ficha3Cerra, "F2")[1], "0,61");
  EXPECT_EQ(Columna(r, Ficha::Ficha3Cerra, "P"),
            (std::vector<std::string>{"Pn", "Psat,n", "Pn", "Psat,n", "Pn", "Psat,n", "Pn", "Psat,n"}));
  // Two layers: three interfaces written.
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 0, "CAPA0"), "700");
  // n layers give n + 1 interfaces, CAPA0 to CAPAn, and a wall starts from the outdoor 700 Pa at
  // CAPA0.
  EXPECT_NE(Campo(r, Ficha::Ficha3Cerra, 0, "CAPA2"), "");
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 0, "CAPA3"), "");
  // Twelve layers: CAPA0..CAPA9 only.
  EXPECT_NE(Campo(r, Ficha::Ficha3Cerra, 2, "CAPA9"), "");
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 2, "CAPA10"), "");
  // A single-layer floor: indoor pressure on top, outdoor pressure below.
  const CondicionesCondensacion c = CondicionesDeDiseno(5, 0);
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 6, "CAPA0"), FloatToStrF(c.PresionInterior, ffFixed, 5, 0));
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 6, "CAPA1"), "700");
  // The verdict sits on the saturation row only; the pressure row's CUMPLE stays empty.
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 7, "CUMPLE"), "Cumple");
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 0, "CUMPLE"), "");
  EXPECT_TRUE(r.Flag(Veredicto::Condensaciones));
  // The result keeps the minimum factor from the design conditions for class 0 at 5 degrees C.
  EXPECT_FLOAT_EQ(r.FRsiMin, c.FRsiMin);
}

TEST_F(HE1, AJanuaryBelowAbsoluteZeroGivesNoNotANumberInTheCondensationForm) {
  // An altitude of 1e6 m corrects the capital's January 10 000 K down.
  s.TemperaturaEnero = -9990;
  s.PresionVaporEnero = 0;
  s.Composiciones[0] = Composicion("Fachada", 3);
  const ResultadoHE1 r = EvaluaHE1(s);
  ASSERT_EQ(r.De(Ficha::Ficha3Cerra).size(), 2u);
  for (int fila = 0; fila < 2; ++fila) {
    for (const char* capa : {"CAPA0", "CAPA1", "CAPA2", "CAPA3"}) {
      const std::string v = Campo(r, Ficha::Ficha3Cerra, fila, capa);
      // Each interface must print as a whole number made only of digits and a minus sign, never as
      // a NaN or infinity text.
      EXPECT_EQ(v.find_first_not_of("-0123456789"), std::string::npos) << fila << " " << capa << ": " << v;
    }
  }
}

TEST_F(HE1, SurfaceFactorsEnclosuresStrictBridgesNot) {
  s.TemperaturaEnero = 5;
  s.PresionVaporEnero = 700;
  // With U = (1 - min) / 0.25, fRsi = 1 - 0.25 U equals the minimum exactly; the ASSERT below
  // confirms this in float.
  const float minimo = CondicionesDeDiseno(5, 0).FRsiMin;
  // fRsi = 1 - 0.25 U equal to the minimum fails for an enclosure...
  s.Composiciones[0] = Composicion("Igual", 1, (1 - minimo) / 0.25f);
  // A composition with U 0 has fRsi 1,00, shown in row 2.
  s.Composiciones[1] = Composicion("SinU", 1, 0);
  // ...and passes for a bridge.
  s.Obra.FiForjados = minimo;
  // A pillar factor of 0 is the one bridge that fails (row 5), and only the first four bridge rows
  // carry a name.
  s.Obra.FiPilares = 0;
  s.Obra.FiCubiertas = s.Obra.FiSueloExterior = s.Obra.FiEsquinaSaliente = s.Obra.FiVentanas =
      s.Obra.FiSueloTerreno = 0.9f;
  const ResultadoHE1 r = EvaluaHE1(s);
  const float fRsi = 1 - 0.25f * ((1 - minimo) / 0.25f);
  ASSERT_EQ(fRsi, minimo);
  // An enclosure needs fRsi strictly above the minimum, so equality fails, while a bridge at
  // equality (row 0) passes.
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 1, "CUMPLE"), "No Cumple");
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 2, "F2"), "1,00");
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 3, "CUMPLE"), "Cumple");
  EXPECT_EQ(
      Columna(r, Ficha::Ficha3PTermicos, "NOMBRE"),
      (std::vector<std::string>{"Forjados", "Cubiertas", "Suelo Exterior", "Esquina saliente", "", "", ""}));
  EXPECT_EQ(
      Columna(r, Ficha::Ficha3PTermicos, "CUMPLE"),
      (std::vector<std::string>{"Cumple", "Cumple", "Cumple", "Cumple", "Cumple", "No Cumple", "Cumple"}));
  EXPECT_FALSE(r.Flag(Veredicto::PuentesTermicos));
  EXPECT_FALSE(r.CumpleGlobal);

  // A warm January: negative minimum, shown with its sign, every bridge passes.
  s.TemperaturaEnero = 16;
  const ResultadoHE1 calido = EvaluaHE1(s);
  // At 16 degrees C the minimum falls below 0 and prints with its minus sign, so even a factor of
  // 0 passes.
  EXPECT_EQ(Campo(calido, Ficha::Ficha3PTermicos, 0, "FRSIMIN").front(), '-');
  EXPECT_TRUE(calido.Flag(Veredicto::PuentesTermicos));
}

// An enclosure of U above 4 (a bare sheet of steel or glass, about 5,7; the envelope page types up
// to 10): its inner surface is at the outdoor temperature at the coldest, so its factor is 0, never
// below; in a January warmer than the coldest surface allowed it passes as any surface does.
TEST_F(HE1, TheSurfaceFactorOfAnEnclosureIsNeverBelowZero) {
  const struct {
    float U, Enero;
    const char* FRsi;
    const char* FRsiMin;
    const char* Cumple;
  } casos[] = {
      {3.0f, 5, "0,25", "0,61", "No Cumple"}, {4.0f, 5, "0,00", "0,61", "No Cumple"},
      {5.8f, 5, "0,00", "0,61", "No Cumple"}, {10.0f, 5, "0,00", "0,61", "No Cumple"},
      {5.8f, 15, "0,00", "-0,18", "Cumple"},  {3.0f, 15, "0,25", "-0,18", "Cumple"},
  };
  // fRsi = 1 - 0.25 U, floored at 0: U 3 gives 0,25, and U 4 and above give 0,00. The minimum is
  // 0,61 at 5 degrees C and -0,18 at 15 degrees C, where any enclosure passes.
  for (const auto& c : casos) {
    s.TemperaturaEnero = c.Enero;
    s.PresionVaporEnero = 700;
    s.Composiciones[0] = Composicion("Chapa", 1, c.U);
    const ResultadoHE1 r = EvaluaHE1(s);
    const std::string caso = FloatToStrF(c.U, ffFixed, 5, 1) + " W/m2K, enero " + FloatToStr(c.Enero);
    ASSERT_EQ(r.De(Ficha::Ficha3Cerra).size(), 2u) << caso;
    EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 0, "F2"), c.FRsi) << caso;
    EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 1, "F2"), c.FRsiMin) << caso;
    EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 1, "CUMPLE"), c.Cumple) << caso;
    EXPECT_EQ(r.Flag(Veredicto::Condensaciones), std::string(c.Cumple) == "Cumple") << caso;
  }
}

TEST_F(HE1, CompositionWithoutVapourResistanceGetsTheSurfaceTestOnly) {
  s.TemperaturaEnero = 5;
  s.PresionVaporEnero = 700;
  ComposicionHE1 c = Composicion("Sin Sd", 2, 0.5f);
  // With zero relative resistivity in every layer there is no vapour pressure profile. The
  // pressure row prints '---', the saturation row keeps its figures, and the surface test alone
  // decides.
  for (CapaHE1& capa : c.Capas) capa.ResistividadRelativa = 0;
  s.Composiciones[0] = c;
  const ResultadoHE1 r = EvaluaHE1(s);
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 0, "CAPA1"), "---");
  EXPECT_NE(Campo(r, Ficha::Ficha3Cerra, 1, "CAPA1"), "---");
  EXPECT_EQ(Campo(r, Ficha::Ficha3Cerra, 1, "CUMPLE"), "Cumple");
}

// ---- unknown zone ----

TEST_F(HE1, UnknownClimateZoneChecksNothing) {
  // An empty zone name is unknown. No form gets rows and every flag stays false, so the general
  // method cannot pass the building even with demands under the reference.
  s.ZonaClimatica = "";
  s.Areas.MuroExt[0][0] = 10;
  const ResultadoHE1 r = EvaluaHE1(s);
  EXPECT_FALSE(r.ZonaConocida);
  for (const auto& filas : r.Filas) EXPECT_TRUE(filas.empty());
  for (bool f : r.Cumple) EXPECT_FALSE(f);
  EXPECT_FALSE(r.CumpleGlobal);
  EXPECT_FALSE(CumpleGeneralGlobal(VeredictoGeneral(1, 1, 2, 2), r));
}

// ---- figures that are not numbers ----

// Every comparison with a NaN is false: a verdict written as "value above its limit fails" would
// let such a value comply. Each figure of a passing building turned into NaN or infinity makes its
// own verdict fail, and with it the overall one.
TEST_F(HE1, AFigureThatIsNotAFiniteNumberNeverComplies) {
  // The baseline is confirmed to pass everything first, so each case's failure can come only from
  // the one figure it breaks.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A building that passes every block: one wall, floor, roof, buried wall, window and skylight.
  s.TemperaturaEnero = 5;
  s.PresionVaporEnero = 700;
  s.Obra.FiForjados = s.Obra.FiCubiertas = s.Obra.FiSueloExterior = s.Obra.FiEsquinaSaliente =
      s.Obra.FiVentanas = s.Obra.FiPilares = s.Obra.FiSueloTerreno = 0.9f;
  s.Areas.MuroExt[0][3] = 50;
  s.U.MuroExt[0] = 0.5f;
  s.Areas.SueloExt[0] = 80;
  s.U.SueloExt[0] = 0.4f;
  s.Areas.CubiertaHz[0] = 80;
  s.U.CubiertaHz[0] = 0.3f;
  s.Areas.MuroTerreno[0] = 20;
  s.U.MuroTerreno[0] = 0.5f;
  s.U.MuroTerrenoPrimerMetro[0] = 0.5f;
  GrupoHuecosHE1& ventana = Grupo("Ventana", 0, 1.0f, 1.2f);
  ventana.NumHuecos[3] = 2;
  ventana.UHueco = 2.5f;
  ventana.FHueco = 0.4f;
  ventana.Permeabilidad = 10;
  GrupoHuecosHE1& lucernario = Grupo("Lucernario", 2, 0.5f, 0.5f);
  lucernario.NumHuecos[7] = 1;
  lucernario.FHueco = 0.2f;
  ASSERT_TRUE(EvaluaHE1(s).CumpleGlobal);
  // The baseline is applicable too, so the NaN percentage at the end is the only thing that
  // changes the label.
  ASSERT_EQ(EvaluaHE1(s).Aplicable, "Aplicable");

  struct Caso {
    const char* que;
    std::function<void(SnapshotHE1&, float)> cambia;
    Ficha ficha;
    size_t fila;
    const char* campo;
    Veredicto flag;
  };
  const Caso casos[] = {
      {"wall U: maximum values", [](SnapshotHE1& x, float v) { x.U.MuroExt[0] = v; }, Ficha::Ficha1, 0,
       "CUMPLIMIEN", Veredicto::ValoresMaximos},
      {"wall U: mean facade U", [](SnapshotHE1& x, float v) { x.U.MuroExt[0] = v; }, Ficha::Ficha2MF, 3,
       "CUMPLE", Veredicto::MurosFachada},
      {"floor U", [](SnapshotHE1& x, float v) { x.U.SueloExt[0] = v; }, Ficha::Ficha2SU, 0, "CUMPLE",
       Veredicto::Suelos},
      {"roof U", [](SnapshotHE1& x, float v) { x.U.CubiertaHz[0] = v; }, Ficha::Ficha2CU, 0, "CUMPLE",
       Veredicto::Cubiertas},
      {"buried wall U", [](SnapshotHE1& x, float v) { x.U.MuroTerreno[0] = v; }, Ficha::Ficha2CT, 0, "CUMPLE",
       Veredicto::ContactoTerreno},
      {"window U", [](SnapshotHE1& x, float v) { x.Grupos[0].UHueco = v; }, Ficha::Ficha2HU, 3, "CUMPLE_U",
       Veredicto::Huecos},
      {"window solar factor", [](SnapshotHE1& x, float v) { x.Grupos[0].FHueco = v; }, Ficha::Ficha2HU, 3,
       "CUMPLE_F", Veredicto::Huecos},
      {"window permeability", [](SnapshotHE1& x, float v) { x.Grupos[0].Permeabilidad = v; }, Ficha::Ficha1,
       8, "CUMPLIMIEN", Veredicto::ValoresMaximos},
      {"skylight solar factor", [](SnapshotHE1& x, float v) { x.Grupos[1].FHueco = v; }, Ficha::Ficha2LU, 0,
       "CUMPLE", Veredicto::Lucernarios},
      {"bridge surface factor", [](SnapshotHE1& x, float v) { x.Obra.FiForjados = v; },
       Ficha::Ficha3PTermicos, 0, "CUMPLE", Veredicto::PuentesTermicos},
      {"January temperature (no minimum surface factor)",
       [](SnapshotHE1& x, float v) { x.TemperaturaEnero = v; }, Ficha::Ficha3PTermicos, 0, "CUMPLE",
       Veredicto::PuentesTermicos},
  };
  for (const Caso& k : casos) {
    // Both NaN and infinity must put 'No Cumple' on the named row and clear both its flag and the
    // overall verdict.
    for (const float v : {nan, inf}) {
      SnapshotHE1 x = s;
      k.cambia(x, v);
      const ResultadoHE1 r = EvaluaHE1(x);
      EXPECT_EQ(Campo(r, k.ficha, k.fila, k.campo), "No Cumple") << k.que << " = " << v;
      EXPECT_FALSE(r.Flag(k.flag)) << k.que << " = " << v;
      EXPECT_FALSE(r.CumpleGlobal) << k.que << " = " << v;
    }
  }

  // An opening percentage that is not a number does not make the simplified method applicable.
  SnapshotHE1 x = s;
  x.Base.PorcentajeHuecos[6] = nan;
  EXPECT_EQ(EvaluaHE1(x).Aplicable, "No aplicable");
}

// ---- general method ----

TEST(VeredictoGeneralHE1, DemandAgainstTheReference) {
  struct Caso {
    float ac, rc, ar, rr;
    const char* veredicto;
  };
  // The struct holds ac, rc, ar, rr, but the call passes ac, ar, rc, rr: the building's two
  // demands, then the reference's. In the first case cooling 2 exceeds its reference 1 but stays
  // below 5 % of the heating 50, which is 2.5, so it passes.
  const Caso casos[] = {
      {50, 60, 2, 1, "Cumple"},      // cooling over, but under 5 % of heating
      {50, 60, 10, 8, "No Cumple"},  // cooling over and significant
      {70, 60, 2, 5, "No Cumple"},   // heating over
      {70, 60, 9, 5, "No Cumple"},   // both over
      {60, 60, 5, 5, "Cumple"},      // equal
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(VeredictoGeneral(c.ac, c.ar, c.rc, c.rr).Veredicto, c.veredicto) << c.ac << " " << c.ar;
  }
  // Building heating 30 and cooling 10 against a reference of 0 and 20. Cooling is (20 - 10) / 20
  // = 50 % under its reference, a zero reference heating prints 0,0, and heating is 30 / 40 = 75 %
  // of the building's demand.
  const ResultadoGeneral g = VeredictoGeneral(30, 10, 0, 20);
  EXPECT_EQ(g.DiferenciaCalefaccion, "0,0");
  EXPECT_EQ(g.DiferenciaRefrigeracion, "50,0");
  EXPECT_EQ(g.PorcentajeCale, "75,0");
  // With no building demand both shares print 0,0.
  const ResultadoGeneral cero = VeredictoGeneral(0, 0, 10, 10);
  EXPECT_EQ(cero.PorcentajeCale + " " + cero.PorcentajeRefri, "0,0 0,0");
}

// A demand that is not a finite number (a building whose run gave none, a reference building
// without one) gives no verdict and no percentage: the second test of the rule, all of whose
// comparisons are false with a NaN, used to read "Cumple".
TEST(VeredictoGeneralHE1, DemandsThatAreNotNumbersGiveNoVerdict) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Caso {
    float ac, ar, rc, rr;
  };
  const Caso casos[] = {{nan, 10, 60, 20}, {50, nan, 60, 20},  {50, 10, nan, 20},   {50, 10, 60, nan},
                        {inf, 10, 60, 20}, {50, 10, 60, -inf}, {nan, nan, nan, nan}};
  // Every form flag is set and the zone is known, so only the general verdict can make the
  // combined check fail.
  ResultadoHE1 formularios;
  formularios.ZonaConocida = true;
  formularios.Cumple.fill(true);
  for (const Caso& c : casos) {
    const ResultadoGeneral g = VeredictoGeneral(c.ac, c.ar, c.rc, c.rr);
    const std::string caso = std::to_string(c.ac) + " " + std::to_string(c.ar) + " " + std::to_string(c.rc) +
                             " " + std::to_string(c.rr);
    // Comprobado false marks that no comparison was made, and none of the texts may hold NAN or
    // INF.
    EXPECT_FALSE(g.Comprobado) << caso;
    EXPECT_FALSE(g.Cumple) << caso;
    EXPECT_EQ(g.Veredicto, "") << caso;
    EXPECT_FALSE(CumpleGeneralGlobal(g, formularios)) << caso;
    for (const std::string& texto :
         {g.DiferenciaCalefaccion, g.DiferenciaRefrigeracion, g.PorcentajeCale, g.PorcentajeRefri}) {
      EXPECT_EQ(texto.find("NAN"), std::string::npos) << caso;
      EXPECT_EQ(texto.find("INF"), std::string::npos) << caso;
    }
  }
  // Finite demands are compared, which sets Comprobado.
  EXPECT_TRUE(VeredictoGeneral(50, 10, 60, 20).Comprobado);
}

}  // namespace

// ---- the snapshot of a building ----

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/model/material.h"

namespace {

TEST(SnapshotHE1, MapsTheModelOntoTheCheck) {
  Edificio e;
  Recinto& z = *e.GetRecinto(0);
  // Area fields map by suffix: AMUROSE3 goes to MuroExt[2][4] (type 3, SE), ASUELOOL2 to
  // SueloVacioSanitario[0] and ACUBIERTAOL12 to CubiertaNoHabitable[1].
  z.AMUROSE3 = 7;
  z.ASUELOOL2 = 11;     // crawl space 1
  z.ACUBIERTAOL12 = 5;  // ceiling under non-habitable space 2
  // The group shows up as the last group in the snapshot with no add call here. Its column-4 count
  // and overhang factor become NumHuecos[4] and FactorAlero[4].
  Huecos* g = new Huecos(&e);
  g->Nombre = "Grupo_9";
  g->FSHueco = 0.4f;
  g->GetColumna(4)->AddHuecos(3, &z);
  g->GetColumna(4)->FactorAlero = 0.7f;
  // The material's 6 comes through as the single layer's ResistividadRelativa of composition 15.
  e.AddMaterial(new material("Hormigon", 0.2f, 0.8f, 2000, 1000, "H", 0, 6, "", "", "NO", "", "F"),
                e.GetComposicion(15));
  e.GetComposicion(15)->Nombre = "Azotea";
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "D2";
  e.SetLocalizacion(l);

  // With false as the second argument, ContabilizarPuentesIntegrados comes out false.
  const SnapshotHE1 s = TomaSnapshotHE1(e, false);
  EXPECT_EQ(s.ZonaClimatica, "D2");
  EXPECT_EQ(s.Areas.MuroExt[2][4], 7);
  EXPECT_EQ(s.Areas.SueloVacioSanitario[0], 11);
  EXPECT_EQ(s.Areas.CubiertaNoHabitable[1], 5);
  ASSERT_EQ(static_cast<int>(s.Grupos.size()), e.GetNumHuecos());
  EXPECT_EQ(s.Grupos.back().Nombre, "Grupo_9");
  EXPECT_EQ(s.Grupos.back().NumHuecos[4], 3);
  EXPECT_FLOAT_EQ(s.Grupos.back().FactorAlero[4], 0.7f);
  EXPECT_FLOAT_EQ(s.Grupos.back().FHueco, 0.4f);
  EXPECT_EQ(s.Composiciones[15].Nombre, "Azotea");
  ASSERT_EQ(s.Composiciones[15].Capas.size(), 1u);
  EXPECT_FLOAT_EQ(s.Composiciones[15].Capas[0].ResistividadRelativa, 6);
  EXPECT_FALSE(s.ContabilizarPuentesIntegrados);

  // TransmitanciasDe maps the second slot of each kind: UEqSueloOtro3 to UbSueloVacioSanitario[1],
  // USueloOtro4 to SueloMedianera[1], U1mMuroTerr2 to the first metre and UEqSueloTerr2 to the
  // ground floor.
  BaseCalculo b;
  b.UEqSueloOtro3 = 0.3f;
  b.USueloOtro4 = 0.9f;
  b.U1mMuroTerr2 = 0.6f;
  b.UEqSueloTerr2 = 0.5f;
  const TransmitanciasHE1 u = TransmitanciasDe(b);
  EXPECT_FLOAT_EQ(u.UbSueloVacioSanitario[1], 0.3f);
  EXPECT_FLOAT_EQ(u.SueloMedianera[1], 0.9f);
  EXPECT_FLOAT_EQ(u.MuroTerrenoPrimerMetro[1], 0.6f);
  EXPECT_FLOAT_EQ(u.SueloTerreno[1], 0.5f);
}

// A building of several zones is checked whole: each area of the check is the sum over the zones,
// and an element that only a later zone has is in it; the one zone's own areas otherwise.
TEST(SnapshotHE1, TheAreasOfABuildingOfSeveralZonesAreTheSumsOverItsZones) {
  Edificio e;
  Recinto& primera = *e.GetRecinto(0);
  primera.AMURON1 = 40.25f;
  primera.ACUBIERTAH1 = 100;
  // One zone gives its own 40.25. With two, the sums are 40.25 + 10 = 50.25 and 100 + 50 = 150,
  // and elements only the second zone has still appear.
  EXPECT_EQ(TomaSnapshotHE1(e, true).Areas.MuroExt[0][0], 40.25f);
  // The second zone starts as a copy of the first, then overrides the two shared areas and adds
  // its own.
  auto* segunda = new Recinto(primera);
  segunda->AMURON1 = 10;
  segunda->ACUBIERTAH1 = 50;
  segunda->AMUROO3 = 30;      // only the second zone has walls of type 3
  segunda->ASUELOTE12 = 12;   // and a second ground floor
  segunda->ACUBIERTAS13 = 8;  // and an inclined roof of type 3 facing south
  segunda->AMUROOL12 = 6;     // and a wall to non-habitable space 2
  e.AddRecinto(segunda);
  const AreasHE1 a = TomaSnapshotHE1(e, true).Areas;
  EXPECT_EQ(a.MuroExt[0][0], 50.25f);
  EXPECT_EQ(a.CubiertaHz[0], 150);
  EXPECT_EQ(a.MuroExt[2][1], 30);
  EXPECT_EQ(a.SueloTerreno[1], 12);
  EXPECT_EQ(a.CubiertaInclinada[2][3], 8);
  EXPECT_EQ(a.MuroNoHabitable[1], 6);
}

TEST(VeredictoGeneralHE1, OverallVerdictIgnoresTheMeanValueForms) {
  // A bare snapshot with zone, factor, passing bridge factors and a January temperature, so only
  // the roof block can fail.
  SnapshotHE1 s;
  s.ZonaClimatica = "C3";
  s.Base.FactorAlturaNeta = 1;
  s.Obra.FiForjados = s.Obra.FiCubiertas = s.Obra.FiSueloExterior = s.Obra.FiEsquinaSaliente =
      s.Obra.FiVentanas = s.Obra.FiPilares = s.Obra.FiSueloTerreno = 0.9f;
  s.TemperaturaEnero = 5;
  s.Areas.CubiertaHz[0] = 10;
  s.U.CubiertaHz[0] = 0.50f;  // over the mean roof limit 0.41, under the maximum 0.53
  const ResultadoHE1 r = EvaluaHE1(s);
  ASSERT_FALSE(r.Flag(Veredicto::Cubiertas));
  EXPECT_FALSE(r.CumpleGlobal);
  // The general method skips the mean-value forms: passing demands give an overall pass despite
  // the roof block, and failing demands still fail.
  EXPECT_TRUE(CumpleGeneralGlobal(VeredictoGeneral(50, 2, 60, 1), r));
  EXPECT_FALSE(CumpleGeneralGlobal(VeredictoGeneral(70, 2, 60, 5), r));
}

}  // namespace

TEST(SnapshotHE1, BuriedWallsTakeTheGroundTablesUAtTheirDepthAsTheGroundFloorsDo) {
  // A buried wall whose composition alone has U 0.40 and whose ground-table U at its depth is 0.34:
  // the ground-contact block lists 0.34, as the certificate and the HE1 reports do.
  BaseCalculo b;
  // Both wall slots take their Uz value and the ground floor its UEq, not UMuroTerr or USueloTerr.
  b.UMuroTerr1 = 0.40f;
  b.UzMuroTerr1 = 0.34f;
  b.U1mMuroTerr1 = 0.55f;
  b.UMuroTerr2 = 0.90f;
  b.UzMuroTerr2 = 0.71f;
  b.USueloTerr1 = 0.80f;
  b.UEqSueloTerr1 = 0.45f;
  const TransmitanciasHE1 u = TransmitanciasDe(b);
  EXPECT_FLOAT_EQ(u.MuroTerreno[0], 0.34f);
  EXPECT_FLOAT_EQ(u.MuroTerreno[1], 0.71f);
  EXPECT_FLOAT_EQ(u.MuroTerrenoPrimerMetro[0], 0.55f);
  EXPECT_FLOAT_EQ(u.SueloTerreno[0], 0.45f);
}
