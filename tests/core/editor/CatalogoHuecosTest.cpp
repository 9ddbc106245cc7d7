// The openings catalogues checked from their tables: the stored indexes must keep naming the
// same glass, frame, joint and shading, and the values must be the catalogue's.
#include "core/editor/CatalogoHuecos.h"

#include <gtest/gtest.h>

#include <set>

#include "core/model/Huecos.h"

namespace {

TEST(CatalogoHuecos, FamiliesKeepTheirOrderAndTheirCompositionLists) {
  // Six glass families in a fixed order; only the first five have a solar factor, and "Otros" has
  // no composition list.
  const auto& f = FamiliasCristal();
  ASSERT_EQ(f.size(), 6u);
  const char* nombres[] = {"Monolíticos",
                           "Dobles",
                           "Dobles bajo emisivo 0.1-0.2",
                           "Dobles bajo emisivo 0.03-0.1",
                           "Dobles bajo emisivo <0.03",
                           "Otros"};
  const float fs[] = {0.85f, 0.75f, 0.70f, 0.70f, 0.70f};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(f[i].Nombre, nombres[i]);
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(f[i].FactorSolar, fs[i]);
  EXPECT_EQ(f[0].Composiciones.size(), 7u);
  EXPECT_TRUE(f[5].Composiciones.empty());
  // The double families hold the same thirty compositions, each once, in their own orders.
  const std::set<std::string> dobles(f[1].Composiciones.begin(), f[1].Composiciones.end());
  EXPECT_EQ(dobles.size(), 30u);
  for (size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(f[i].Composiciones.size(), 30u) << i;
    EXPECT_EQ(std::set<std::string>(f[i].Composiciones.begin(), f[i].Composiciones.end()), dobles) << i;
  }
  // Positions the project files rely on.
  struct Caso {
    size_t familia, indice;
    const char* composicion;
  };
  // Stored indexes that must keep naming the same composition. Orders differ by family: "4-6-4" is
  // at 0 in family 1 but at 1 in family 2, where "4-6-331" comes first.
  const Caso casos[] = {
      {0, 0, "4"},       {0, 6, "661a"},       {1, 0, "4-6-4"},      {2, 0, "4-6-331"},
      {2, 1, "4-6-4"},   {3, 17, "4-12-661a"}, {4, 17, "4-12-661a"}, {3, 6, "4-9-4"},
      {4, 1, "4-6-331"}, {1, 29, "4-20-661a"}, {4, 18, "4-15-4"},    {1, 18, "4-15-331"},
  };
  for (const Caso& c : casos) EXPECT_EQ(f[c.familia].Composiciones[c.indice], c.composicion);
}

TEST(CatalogoHuecos, GlassLookupByFamilyCompositionAndOpeningKind) {
  // The solar factor belongs to the family (0.85, 0.75 or 0.70) whatever the opening kind, while U
  // depends on the kind: "4" is 5.7 in a window but 6.9 in a skylight.
  struct Caso {
    int familia;
    const char* composicion;
    int tipo;  // 0 window, 1 door, 2 skylight
    float u, fs;
  };
  const Caso casos[] = {
      {0, "4", 0, 5.7f, 0.85f},         {0, "4", 2, 6.9f, 0.85f},       {0, "661a", 2, 6.5f, 0.85f},
      {1, "4-6-4", 0, 3.3f, 0.75f},     {1, "4-6-4", 2, 3.6f, 0.75f},   {1, "4-6-4", 1, 3.3f, 0.75f},
      {4, "4-12-4", 0, 1.6f, 0.70f},    {4, "4-12-4", 2, 2.2f, 0.70f},  {3, "4-12-661a", 0, 1.8f, 0.70f},
      {4, "4-12-661a", 0, 1.6f, 0.70f}, {2, "4-6-331", 0, 2.7f, 0.70f}, {2, "4-6-6", 2, 3.0f, 0.70f},
      {1, "4-20-661a", 2, 3.2f, 0.75f}, {3, "4-6-4", 0, 2.6f, 0.70f},
  };
  for (const Caso& c : casos) {
    // Both outputs start at -1 so a found value is surely one the lookup wrote.
    float u = -1, fs = -1;
    ASSERT_TRUE(BuscaCristal(c.familia, c.composicion, c.tipo, u, fs)) << c.familia << " " << c.composicion;
    EXPECT_FLOAT_EQ(u, c.u) << c.familia << " " << c.composicion << " " << c.tipo;
    EXPECT_FLOAT_EQ(fs, c.fs) << c.familia << " " << c.composicion;
  }
  // No value: "Otros", an index outside, a composition of another family, a case difference.
  struct Fallo {
    int familia;
    const char* composicion;
  };
  // Family 5 is "Otros", -1 and 6 are outside the table, "4-6-4" is not monolithic, "4" is not
  // double, "331A" differs only in case, and the empty text names nothing.
  for (const Fallo& c : {Fallo{5, "4"}, Fallo{-1, "4"}, Fallo{6, "4-6-4"}, Fallo{0, "4-6-4"}, Fallo{1, "4"},
                         Fallo{0, "331A"}, Fallo{1, ""}}) {
    float u = -1, fs = -1;
    EXPECT_FALSE(BuscaCristal(c.familia, c.composicion, 0, u, fs)) << c.familia << " " << c.composicion;
    // A failed lookup leaves both outputs as they were.
    EXPECT_EQ(u, -1.0f);
    EXPECT_EQ(fs, -1.0f);
  }
}

TEST(CatalogoHuecos, FrameTable) {
  const auto& m = TiposMarco();
  // Eight frames; the last one, "Otros", has no U, so only indexes 0 to 6 are looked up.
  ASSERT_EQ(m.size(), 8u);
  EXPECT_EQ(m[0].Nombre, "Metálico sin rotura puente térmico ") << "the trailing blank is the item's";
  EXPECT_EQ(m[5].Nombre, "PVC DOS cámaras");
  EXPECT_EQ(m[7].Nombre, "Otros");
  const float ventana[] = {5.7f, 4.0f, 3.2f, 2.2f, 2.0f, 2.2f, 1.8f};
  const float lucernario[] = {7.2f, 4.5f, 3.5f, 2.4f, 2.1f, 2.4f, 1.9f};
  for (int k = 0; k < 7; ++k) {
    float u = 0;
    // Kind 0 (window) and kind 2 (skylight) have separate columns; every skylight U is at least
    // the window U.
    ASSERT_TRUE(BuscaUMarco(k, 0, u));
    EXPECT_FLOAT_EQ(u, ventana[k]);
    ASSERT_TRUE(BuscaUMarco(k, 2, u));
    EXPECT_FLOAT_EQ(u, lucernario[k]);
  }
  // A failed lookup leaves u at 9.
  float u = 9;
  EXPECT_FALSE(BuscaUMarco(7, 0, u));
  EXPECT_FALSE(BuscaUMarco(-1, 0, u));
  EXPECT_EQ(u, 9.0f);
}

TEST(CatalogoHuecos, OpeningUAndSolarFactor) {
  struct Caso {
    float ug, g, uf, fm;
    double u, fs;
  };
  // The expected values follow U = Ug(1 - FM/100) + Uf FM/100 and FS = g(1 - FM/100) + 0.028 Uf
  // FM/100; for 25 %: 2.8 x 0.75 + 1.8 x 0.25 = 2.55 and 0.75 x 0.75 + 0.028 x 1.8 x 0.25 =
  // 0.5751.
  const Caso casos[] = {
      {5.7f, 0.85f, 5.7f, 10, 5.70, 0.78096},  // a new window group
      {2.8f, 0.75f, 1.8f, 25, 2.55, 0.5751},   // "4-12-4" double, "PVC TRES cámaras", 25 %
      {2.8f, 0.75f, 1.8f, 0, 2.8, 0.75},       // no frame: the glass
      {2.8f, 0.75f, 1.8f, 100, 1.8, 0.0504},   // all frame: its U and 0.028 U
  };
  for (const Caso& c : casos) {
    DatosHuecos g;
    g.UCristal = c.ug;
    g.FSCristal = c.g;
    g.UMarco = c.uf;
    g.FraccionMarco = c.fm;
    EXPECT_NEAR(UHuecoGrupo(g), c.u, 1e-5) << c.fm;
    EXPECT_NEAR(FSHuecoGrupo(g), c.fs, 1e-5) << c.fm;
  }
}

TEST(CatalogoHuecos, JointPermeabilityByFrameMaterial) {
  // Ten joint kinds; kind 0 means the permeability is typed, so it has no table row.
  const auto& j = TiposJunta();
  ASSERT_EQ(j.size(), 10u);
  EXPECT_EQ(j[0].Nombre, "Se facilita la permeabilidad");
  EXPECT_EQ(j[9].Nombre, "Doble Ventana");
  struct Caso {
    int junta, marco;
    float permeabilidad;
  };
  // The value depends on both the joint and the frame material; frame 7 gives the same as frame 5,
  // and kinds 8 and 9 give 27 for every frame tried.
  const Caso casos[] = {
      {1, 0, 300}, {1, 2, 300}, {1, 3, 457}, {1, 4, 457}, {1, 5, 379}, {1, 7, 379},  // "Otros" counts as PVC
      {2, 0, 207}, {2, 5, 246}, {3, 3, 113}, {5, 6, 185}, {6, 4, 139}, {8, 0, 27},
      {9, 0, 27},  {9, 3, 27},  {9, 6, 27},
  };
  for (const Caso& c : casos) {
    float p = 0;
    ASSERT_TRUE(PermeabilidadJunta(c.junta, c.marco, p)) << c.junta;
    EXPECT_FLOAT_EQ(p, c.permeabilidad) << c.junta << " " << c.marco;
  }
  // Failed lookups leave p at 5.
  float p = 5;
  EXPECT_FALSE(PermeabilidadJunta(0, 0, p)) << "the typed kind has no row";
  EXPECT_FALSE(PermeabilidadJunta(10, 0, p));
  EXPECT_FALSE(PermeabilidadJunta(-1, 0, p));
  EXPECT_EQ(p, 5.0f);
}

TEST(CatalogoHuecos, FixedShadingItems) {
  const auto& s = SombrasFijas();
  // Twenty-three shading items whose positions are the stored indexes, so their order and texts
  // are fixed.
  ASSERT_EQ(s.size(), 23u);
  EXPECT_EQ(s[0], "Sin elementos fijos");
  EXPECT_EQ(s[9], "Lamas verticales 45º");
  EXPECT_EQ(s[11], "Toldos Caso A opacos 30º");
  EXPECT_EQ(s[22], "Toldos Caso B translúcidos 60º");
}

TEST(CatalogoHuecos, ShutterBoxNormalisation) {
  struct Caso {
    int existe, tipoU;
    float u;
    int tipoV;
    float v;
    int tipoUFinal;
    float uFinal;
    int tipoVFinal;
    float vFinal;
  };
  // Choices 0 to 2 replace the value by the option's own (U: 0 gives 3.5, 1 gives 1.3, 2 gives
  // 0.8; infiltration: 1 gives 1.0, 2 gives 2.0); choice 3 keeps the typed value; any choice
  // outside 0..3, negatives included, becomes 3 with its value kept.
  const Caso casos[] = {
      {0, 2, 9, 2, 9, 2, 0.8f, 2, 2.0f},        // "4 cm aislamiento", "0,4 mm rendija"
      {0, 0, 0, 1, 0, 0, 3.5f, 1, 1.0f},        // "Sin aislamiento", "0,2 mm rendija"
      {0, 3, 0.8f, 3, 1.7f, 3, 0.8f, 3, 1.7f},  // typed values stay
      {1, 2, 0.8f, 2, 2, 3, 0, 0, 0},           // no box: choice 3 with 0, "Estanco" with 0
      {0, 7, 1.1f, 0, 0, 3, 1.1f, 0, 0},        // a choice read from a file outside 0..3
      {0, 1, 0, 9, 1.5f, 1, 1.3f, 3, 1.5f},     // also the infiltration's
      {0, -1, 2, -4, 0.5f, 3, 2, 3, 0.5f},
  };
  for (const Caso& c : casos) {
    DatosHuecos g;
    g.CajaPersiana = c.existe;
    g.TipoUCaja = c.tipoU;
    g.UCaja = c.u;
    g.TipoVinfCaja = c.tipoV;
    g.VinfCaja = c.v;
    NormalizaCajaPersiana(g);
    EXPECT_EQ(g.TipoUCaja, c.tipoUFinal) << c.tipoU;
    EXPECT_FLOAT_EQ(g.UCaja, c.uFinal) << c.tipoU;
    EXPECT_EQ(g.TipoVinfCaja, c.tipoVFinal) << c.tipoV;
    EXPECT_FLOAT_EQ(g.VinfCaja, c.vFinal) << c.tipoV;
  }
  // The labels at these positions name the typed U option and the 0,4 mm option the normalisation
  // uses.
  EXPECT_EQ(OpcionesUCaja()[3].Rotulo, "Se facilita el U (W/m2K)");
  EXPECT_EQ(OpcionesVinfCaja()[2].Rotulo, "0,4 mm rendija");
}

}  // namespace
