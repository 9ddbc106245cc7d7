// Totals of a layered composition, layer names and texture paths, and the plan of its section
// drawing (which pictures at which sizes).
#include <gtest/gtest.h>

#include <string>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Fills the leading entries of a CapasTexto in order and leaves the rest as a default-constructed
// one has them. Cases can then list only the layers they use.
CapasTexto Capas(std::initializer_list<const char*> textos) {
  CapasTexto capas;
  int i = 0;
  for (const char* t : textos) capas[i++] = t;
  return capas;
}

// U is 1 over the sum of 1/hi, each layer's thickness/k (or its resistance where k is 0) and 1/he.
// With no layers, 1/(1/7.69+1/25) = 1/0.17004 = 5.881. Adding 0.1/0.5 = 0.2 gives 1/0.37004 =
// 2.702, and the resistance 9 is then ignored. A surface coefficient that is empty or 0 drops its
// term, as in "he 0, hi 0": 0.2+0.18 = 0.38. A total resistance of 0 gives U 0, not infinity.
TEST(CalcUComposicion, SurfaceCoefficientsAndLayerResistances) {
  struct Caso {
    const char* nombre;
    CapasTexto ini;
    const char* hi;
    CapasTexto espesor;
    const char* he;
    CapasTexto k;
    CapasTexto resist;
    float u;
  };
  const Caso casos[] = {
      {"no layers", {}, "7,69", {}, "25", {}, {}, 5.88100f},
      {"conductive layer", Capas({"LM"}), "7,69", Capas({"0,1"}), "25", Capas({"0,5"}), Capas({"9"}),
       2.70242f},
      {"points read too", Capas({"LM"}), "7.69", Capas({"0.1"}), "25", Capas({"0.5"}), {}, 2.70242f},
      {"k 0 takes the resistance", Capas({"CA"}), "7,69", Capas({"0,05"}), "25", Capas({"0"}),
       Capas({"0,18"}), 2.85682f},
      {"he empty", Capas({"LM"}), "7,69", Capas({"0,1"}), "", Capas({"0,5"}), {}, 1 / (0.2f + 1 / 7.69f)},
      {"he 0, hi 0", Capas({"LM", "CA"}), "0", Capas({"0,1", "0"}), "0", Capas({"0,5", "0"}),
       Capas({"", "0,18"}), 1 / 0.38f},
      {"layers after the first empty initials are ignored",
       Capas({"LM", "", "XX"}),
       "",
       Capas({"0,1", "1", "1"}),
       "",
       Capas({"0,5", "0,001", "0,001"}),
       {},
       5.0f},
      {"nothing at all", {}, "", {}, "", {}, {}, 0.0f},
      {"a zero conductivity and resistance only", Capas({"LM"}), "", Capas({"0,1"}), "0", Capas({"0"}),
       Capas({"0"}), 0.0f},
  };
  // Every case runs under both separators, so CalcUComposicion reads ',' and '.' whatever the
  // system separator is. PlanDibujoComposicion, by contrast, throws on the wrong separator.
  for (char separador : {',', '.'}) {
    ScopedDecimalSeparator s(separador);
    for (const Caso& c : casos) {
      const float u = TFunBas::CalcUComposicion(c.ini, c.hi, c.espesor, c.he, c.k, c.resist);
      EXPECT_NEAR(u, c.u, 1e-4) << c.nombre << " on a '" << separador << "' system";
    }
  }
}

// Ten layers of 0.1 m at k 1 with no surface terms sum to R 1.0, so U is 1.0. This shows the tenth
// array entry is counted too.
TEST(CalcUComposicion, AllTenLayersCount) {
  CapasTexto ini, espesor, k, resist;
  for (int i = 0; i < 10; ++i) {
    ini[i] = "LM";
    espesor[i] = "0,1";
    k[i] = "1";
  }
  ScopedDecimalSeparator coma(',');
  EXPECT_NEAR(TFunBas::CalcUComposicion(ini, "", espesor, "", k, resist), 1.0f, 1e-5);
  EXPECT_EQ(TFunBas::NumeroCapas(ini), 10);
  EXPECT_NEAR(TFunBas::CalcEspesorComposicion(ini, espesor), 1.0f, 1e-6);
}

// Counting stops at the first empty initials, so XX with 5 m and density 5000 never contributes.
// Weight is 0.115·1000 + 0.02·1800 = 115 + 36. Vapour is 0.115·10 + 0.02·6 = 1.15 + 0.12. The
// "0.02" is read under ',' too.
TEST(TotalesComposicion, WeightVapourAndThicknessOverTheCountedLayers) {
  const CapasTexto ini = Capas({"LM", "MO", "", "XX"});
  const CapasTexto espesor = Capas({"0,115", "0.02", "", "5"});
  const CapasTexto den = Capas({"1000", "1800", "", "5000"});
  const CapasTexto resisv = Capas({"10", "6", "", "100"});
  ScopedDecimalSeparator coma(',');
  EXPECT_EQ(TFunBas::NumeroCapas(ini), 2);
  EXPECT_NEAR(TFunBas::CalcPesoComposicion(ini, espesor, den), 115 + 36, 1e-3);
  EXPECT_NEAR(TFunBas::CalcResisvaporComposicion(ini, espesor, resisv), 1.15 + 0.12, 1e-5);
  EXPECT_NEAR(TFunBas::CalcEspesorComposicion(ini, espesor), 0.135, 1e-6);

  // Empty initials mean zero layers, so every total is 0 even though the other arrays hold data.
  const CapasTexto vacia{};
  EXPECT_EQ(TFunBas::CalcPesoComposicion(vacia, espesor, den), 0.0f);
  EXPECT_EQ(TFunBas::CalcResisvaporComposicion(vacia, espesor, resisv), 0.0f);
  EXPECT_EQ(TFunBas::CalcEspesorComposicion(vacia, espesor), 0.0f);
}

// The thickness is turned into millimetres by adding half a millimetre and truncating, then padded
// to three digits: 99.9 becomes 100, 9.7 becomes 010, and 1200 keeps four digits. The negative
// case fixes the output as it stands.
TEST(GetNombreCapa, ThicknessInMillimetresWithThreeDigits) {
  struct Caso {
    float espesor;
    const char* nombre;
  };
  const Caso casos[] = {{0.115f, "LM115"},  {0.02f, "LM020"}, {0.004f, "LM004"}, {0.0999f, "LM100"},
                        {0.0097f, "LM010"}, {0.0f, "LM000"},  {1.2f, "LM1200"},  {-0.005f, "LM00-4"}};
  for (const Caso& c : casos) EXPECT_EQ(TFunBas::GetNombreCapa("LM", c.espesor), c.nombre) << c.espesor;
}

// The initials lose their backslashes, the folder is Materiales only for exactly "Pared" ("pared"
// goes to MaterialesT), and the root is joined with backslashes. HasCapaPicture needs an exact
// match.
TEST(CapaPicture, TexturePathsAndTheMaterialsThatHaveOne) {
  EXPECT_EQ(TFunBas::GetCapaPicturePath("/opt/talvo", "A\\B", "Pared"),
            "/opt/talvo\\bmp\\Materiales\\AB.BMP");
  EXPECT_EQ(TFunBas::GetCapaPicturePath("/opt/talvo", "LM", "Suelo"), "/opt/talvo\\bmp\\MaterialesT\\LM.BMP");
  EXPECT_EQ(TFunBas::GetCapaPicturePath("/opt/talvo", "LM", "pared"), "/opt/talvo\\bmp\\MaterialesT\\LM.BMP");
  struct Caso {
    const char* iniciales;
    int tiene;
  };
  const Caso casos[] = {{"AC", 1}, {"LM", 1}, {"TT", 1}, {"ZI", 1}, {"CS", 1},
                        {"lm", 0}, {"ZZ", 0}, {"", 0},   {"LM ", 0}};
  for (const Caso& c : casos) EXPECT_EQ(TFunBas::HasCapaPicture(c.iniciales), c.tiene) << c.iniciales;
}

// Walls use 2 px per cm: 0.115 m gives 23 px, 0.02 m gives 4 px and 0.001 m gives 0 after
// truncating 0.2. A buried wall puts its soil band first at the picture's own size (-1). A layer
// with no texture uses the blank-layer picture as its file.
TEST(PlanDibujoComposicion, WallsGrowToTheRightAtTwoPixelsPerCentimetre) {
  ScopedDecimalSeparator coma(',');
  const PlanComposicion plan = TFunBas::PlanDibujoComposicion("MuroTerr1", Capas({"LM", "QQ", "AC"}),
                                                              Capas({"0,115", "0,02", "0,001"}));
  EXPECT_EQ(plan.Tipo, "Pared");
  EXPECT_TRUE(plan.CreceHaciaDerecha);
  EXPECT_EQ(plan.Fondo, "\\Bmp\\Materiales\\vacio.bmp");
  EXPECT_EQ(plan.AnchoInicial, 0);
  EXPECT_EQ(plan.AltoInicial, 74);
  ASSERT_EQ(plan.Bandas.size(), 4u);
  EXPECT_EQ(plan.Bandas[0].Fichero, "\\Bmp\\Materiales\\TerrenoPared.BMP");  // soil first, own size
  EXPECT_EQ(plan.Bandas[0].Ancho, -1);
  EXPECT_EQ(plan.Bandas[1].Fichero, "\\bmp\\Materiales\\LM.BMP");
  EXPECT_EQ(plan.Bandas[1].FicheroSustituto, "\\Bmp\\Materiales\\CapaSinDibujo.bmp");
  EXPECT_EQ(plan.Bandas[1].Ancho, 23);
  EXPECT_EQ(plan.Bandas[1].Alto, -1);
  EXPECT_EQ(plan.Bandas[2].Fichero, "\\Bmp\\Materiales\\CapaSinDibujo.bmp");  // no texture of its own
  EXPECT_EQ(plan.Bandas[2].FicheroSustituto, "");
  EXPECT_EQ(plan.Bandas[2].Ancho, 4);
  EXPECT_EQ(plan.Bandas[3].Ancho, 0);  // 0.2 px
}

// Roofs and floors use 1 px per cm, so 0.5 m of LM gives 50 px, while the soil layer TT is held to
// 20 px. The empty third initials end the layers, so AC is not drawn. The soil picture is added
// last, giving three bands.
TEST(PlanDibujoComposicion, RoofsAndFloorsStackDownwardsAtOnePixelPerCentimetre) {
  ScopedDecimalSeparator punto('.');
  const PlanComposicion plan = TFunBas::PlanDibujoComposicion("SueloTerr2", Capas({"TT", "LM", "", "AC"}),
                                                              Capas({"0.5", "0.5", "", "1"}));
  EXPECT_EQ(plan.Tipo, "Suelo");
  EXPECT_FALSE(plan.CreceHaciaDerecha);
  EXPECT_EQ(plan.AnchoInicial, 200);
  EXPECT_EQ(plan.AltoInicial, 0);
  ASSERT_EQ(plan.Bandas.size(), 3u);
  EXPECT_EQ(plan.Bandas[0].Fichero, "\\bmp\\MaterialesT\\TT.BMP");
  EXPECT_EQ(plan.Bandas[0].FicheroSustituto, "\\Bmp\\MaterialesT\\CapaSinDibujo.bmp");
  EXPECT_EQ(plan.Bandas[0].Alto, 20);  // a soil layer is drawn at most 20 px high
  EXPECT_EQ(plan.Bandas[0].Ancho, -1);
  EXPECT_EQ(plan.Bandas[1].Alto, 50);
  EXPECT_EQ(plan.Bandas[2].Fichero, "\\Bmp\\MaterialesT\\TerrenoSuelo.BMP");  // soil last, own size
  EXPECT_EQ(plan.Bandas[2].Alto, -1);
}

// Of the 46 codes, exactly those beginning with "Muro" draw walls, 17 in all. Every other code,
// and the empty code, draws a floor.
TEST(PlanDibujoComposicion, TheSeventeenWallCodesDrawWalls) {
  int paredes = 0;
  for (int i = 0; i < 46; ++i) {
    const std::string codigo = TFunBas::GetCodigoCerramiento(i);
    const PlanComposicion plan = TFunBas::PlanDibujoComposicion(codigo, {}, {});
    const bool esMuro = codigo.rfind("Muro", 0) == 0;
    EXPECT_EQ(plan.Tipo, esMuro ? "Pared" : "Suelo") << codigo;
    paredes += plan.Tipo == "Pared";
  }
  EXPECT_EQ(paredes, 17);
  EXPECT_EQ(TFunBas::PlanDibujoComposicion("", {}, {}).Tipo, "Suelo");
}

// Unlike CalcUComposicion, the plan parses thicknesses with the system separator only, and an
// empty thickness on a named layer also throws. A thickness of 9999 m, which would be about two
// million pixels, is held to 4000 px.
TEST(PlanDibujoComposicion, ThicknessesAreReadUnderTheSystemSeparator) {
  ScopedDecimalSeparator coma(',');
  EXPECT_THROW(TFunBas::PlanDibujoComposicion("MuroExt1", Capas({"LM"}), Capas({"0.115"})), EConvertError);
  EXPECT_THROW(TFunBas::PlanDibujoComposicion("MuroExt1", Capas({"LM"}), Capas({""})), EConvertError);
  // A thickness typed in metres by mistake does not ask for a huge picture.
  const PlanComposicion plan = TFunBas::PlanDibujoComposicion("MuroExt1", Capas({"LM"}), Capas({"9999"}));
  EXPECT_EQ(plan.Bandas[0].Ancho, 4000);
}

}  // namespace
