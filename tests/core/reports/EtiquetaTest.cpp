// The energy labels' drawing plans: the arrow by class letter, the limits, the figures in format F,
// the phase cross, and the comparison's two fields.
#include <gtest/gtest.h>

#include "ImpresorPrueba.h"

namespace {

// Label data for a report type and class letter, with building kind "1", which the label prints as
// "VIV. BLOQUE".
DatosEtiqueta Datos(const std::string& tipo, const std::string& letra) {
  DatosEtiqueta d = informes_prueba::DatosEtiquetaPrueba(tipo, letra);
  d.TipoEdificio = "1";
  return d;
}

// The plan's steps of one kind, in drawing order.
std::vector<PasoEtiqueta> DeClase(const PlanoEtiqueta& p, PasoEtiqueta::Tipo clase) {
  std::vector<PasoEtiqueta> r;
  for (const auto& s : p.Pasos) {
    if (s.Clase == clase) r.push_back(s);
  }
  return r;
}

// The first text step placed exactly at (x, y), or null; several checks dereference it at once
// where a text must exist.
const PasoEtiqueta* Texto(const PlanoEtiqueta& p, int x, int y) {
  for (const auto& s : p.Pasos) {
    if (s.Clase == PasoEtiqueta::Texto && s.X == x && s.Y == y) return &s;
  }
  return nullptr;
}

// A decimal comma is set for every figure the label plans format.
class EtiquetaTest : public ::testing::Test {
 protected:
  ScopedDecimalSeparator coma{','};
};

// The arrow's top y steps by 30 from 110 for A to 290 for G; an unknown or empty letter gives y 0
// and fill 0xFFFFFF. The tip is at x 305, mid-height, and the body spans 350 to 450 over 20 px;
// for D the tip is (305, 210).
TEST_F(EtiquetaTest, ArrowHeightAndColourByClassLetter) {
  struct Caso {
    const char* letra;
    int y0;
    int color;
  };
  for (const Caso& c : {Caso{"A", 110, 0x008000}, Caso{"B", 140, 0x9BFF9B}, Caso{"C", 170, 0x6BF5CC},
                        Caso{"D", 200, 0x00FFFF}, Caso{"E", 230, 0x00CACA}, Caso{"F", 260, 0x7784F2},
                        Caso{"G", 290, 0x0000FF}, Caso{"X", 0, 0xFFFFFF}, Caso{"", 0, 0xFFFFFF}}) {
    const PlanoEtiqueta p = PlanEtiquetaCertificado(Datos("Existente", c.letra));
    const auto flechas = DeClase(p, PasoEtiqueta::Flecha);
    ASSERT_EQ(flechas.size(), 1u) << c.letra;
    const auto& f = flechas[0];
    EXPECT_EQ(f.Puntos, (std::vector<std::pair<int, int>>{
                            {305, c.y0 + 10}, {350, c.y0}, {450, c.y0}, {450, c.y0 + 20}, {350, c.y0 + 20}}))
        << c.letra;
    EXPECT_EQ(f.Relleno, c.color) << c.letra;
    EXPECT_EQ(f.Pluma, 0xFF0000) << c.letra;
    const PasoEtiqueta* texto = Texto(p, 340, c.y0 + 6);
    ASSERT_NE(texto, nullptr) << c.letra;
    EXPECT_EQ(texto->Valor, std::string(c.letra) + " 23,5 kgCO2/m2 año");
    EXPECT_TRUE(texto->Opaco);
    EXPECT_EQ(texto->Fondo, c.color) << "the class text stands on the arrow's colour";
  }
}

// On the five-class scale the limit texts sit at x 30 from y 124 in steps of 30, and the last row,
// ">= 38,7", stops at the D|E limit.
TEST_F(EtiquetaTest, LimitsStopAtTheDELimitAndAreTransparent) {
  const PlanoEtiqueta p = PlanEtiquetaCertificado(Datos("Existente", "F"));
  std::vector<std::pair<int, std::string>> limites;
  for (const auto& s : DeClase(p, PasoEtiqueta::Texto)) {
    if (s.X == 30) {
      limites.emplace_back(s.Y, s.Valor);
      EXPECT_FALSE(s.Opaco);
    }
  }
  EXPECT_EQ(limites, (std::vector<std::pair<int, std::string>>{{124, "< 10,0"},
                                                               {154, ">= 10,0  < 16,2"},
                                                               {184, ">= 16,2  < 25,1"},
                                                               {214, ">= 25,1  < 38,7"},
                                                               {244, ">= 38,7"}}));
}

// On the seven-class scale the label bounds E, F and G as the rating gives those letters, on the
// rows of their bars, and leaves an empty class without a text.
TEST_F(EtiquetaTest, OnSevenClassesTheLimitsOfEFAndGFollowTheRating) {
  const std::vector<std::pair<int, std::string>> comunes = {
      {124, "< 10,0"}, {154, ">= 10,0  < 16,2"}, {184, ">= 16,2  < 25,1"}, {214, ">= 25,1  < 38,7"}};
  struct Caso {
    float EF, FG;
    std::vector<std::pair<int, std::string>> Siguen;  // the rows of E, F and G
  };
  for (const Caso& c :
       {Caso{48.5f, 60, {{244, ">= 38,7  < 48,5"}, {274, ">= 48,5  < 60,0"}, {304, ">= 60,0"}}},
        // No E|F limit (a building without a second scale): E is empty.
        Caso{0, 60, {{274, ">= 38,7  < 60,0"}, {304, ">= 60,0"}}},
        // An F|G limit below the E|F one: F is empty.
        Caso{48.5f, 40, {{244, ">= 38,7  < 48,5"}, {304, ">= 48,5"}}}}) {
    SCOPED_TRACE(c.EF);
    DatosEtiqueta d = Datos("Existente", "G");
    // L[4] is the E|F limit and L[5] the F|G one; with F|G 40 below E|F 48.5 the F row at 274 is
    // dropped and G reads ">= 48,5".
    d.L[4] = c.EF;
    d.L[5] = c.FG;
    d.SieteClases = true;
    std::vector<std::pair<int, std::string>> limites;
    for (const auto& s : DeClase(PlanEtiquetaCertificado(d), PasoEtiqueta::Texto))
      if (s.X == 30) limites.emplace_back(s.Y, s.Valor);
    std::vector<std::pair<int, std::string>> esperados = comunes;
    esperados.insert(esperados.end(), c.Siguen.begin(), c.Siguen.end());
    EXPECT_EQ(limites, esperados);
  }
  // The comparison's fields likewise, each by its own building's scale.
  DatosEtiqueta siete = Datos("Comparacion", "F");
  siete.L[4] = 48.5f;
  siete.L[5] = 60;
  siete.SieteClases = true;
  DatosEtiqueta cinco = siete;
  cinco.SieteClases = false;
  const PlanoEtiqueta p = PlanEtiquetaComparacion(siete, cinco);
  EXPECT_EQ(Texto(p, 30, 231)->Valor, ">= 38,7  < 48,5");
  EXPECT_EQ(Texto(p, 30, 291)->Valor, ">= 60,0");
  EXPECT_EQ(Texto(p, 505, 231)->Valor, ">= 38,7");
  EXPECT_EQ(Texto(p, 505, 291), nullptr);
}

// The building data and annual figures are drawn on the white brush at fixed positions.
TEST_F(EtiquetaTest, BuildingDataAndAnnualFiguresOnWhite) {
  DatosEtiqueta d = Datos("Nuevo", "C");
  const PlanoEtiqueta p = PlanEtiquetaCertificado(d);
  struct Caso {
    int x, y;
    const char* texto;
  };
  for (const Caso& c : {Caso{264, 78, "12/12/2026"}, Caso{235, 355, "Calle Mayor 3"},
                        Caso{235, 373, "Valencia / B3"}, Caso{235, 392, "VIV. BLOQUE"},
                        Caso{215, 425, "6550,0 kWh/año"}, Caso{215, 442, "65,5 kWh/m2 año"},
                        Caso{215, 470, "2345,6 kg CO2/año"}, Caso{215, 489, "23,5 kg CO2/m2 año"}}) {
    const PasoEtiqueta* s = Texto(p, c.x, c.y);
    ASSERT_NE(s, nullptr) << c.texto;
    EXPECT_EQ(s->Valor, c.texto);
    EXPECT_TRUE(s->Opaco);
    EXPECT_EQ(s->Fondo, 0xFFFFFF);
  }
}

TEST_F(EtiquetaTest, UseByBuildingKindOnTheCertificateAndBothComparisonFields) {
  struct Caso {
    const char* tipoEdificio;
    const char* uso;
  };
  // A tertiary building has no dwellings; the two dwelling kinds keep their names, and so does any
  // kind the general data should not hold.
  for (const Caso& c : {Caso{"0", "VIV. UNIFAMILIAR"}, Caso{"1", "VIV. BLOQUE"}, Caso{"2", "TERCIARIO"},
                        Caso{"", "VIV. BLOQUE"}, Caso{"3", "VIV. BLOQUE"}}) {
    SCOPED_TRACE(c.tipoEdificio);
    DatosEtiqueta d = Datos("Nuevo", "C");
    d.TipoEdificio = c.tipoEdificio;
    EXPECT_EQ(Texto(PlanEtiquetaCertificado(d), 235, 392)->Valor, c.uso);
    d.TipoInforme = "Comparacion";
    const PlanoEtiqueta p = PlanEtiquetaComparacion(d, d);
    for (int dx : {0, 475}) EXPECT_EQ(Texto(p, 235 + dx, 391)->Valor, c.uso) << dx;
  }
}

// With zero area both totals are 0,0 while the per-m2 figures stay as given.
TEST_F(EtiquetaTest, ZeroAreaAndHugeTotalsInFormatF) {
  DatosEtiqueta d = Datos("Nuevo", "C");
  d.A = 0;
  PlanoEtiqueta p = PlanEtiquetaCertificado(d);
  EXPECT_EQ(Texto(p, 215, 425)->Valor, "0,0 kWh/año");
  EXPECT_EQ(Texto(p, 215, 470)->Valor, "0,0 kg CO2/año");
  EXPECT_EQ(Texto(p, 215, 442)->Valor, "65,5 kWh/m2 año");
  d.A = 2000;  // 65.5 x 2000 = 131000
  p = PlanEtiquetaCertificado(d);
  // 131000 no longer fits the fixed form and is printed with an exponent.
  EXPECT_EQ(Texto(p, 215, 425)->Valor, "1,31E5 kWh/año");
}

// Nuevo's cross starts at x 29 and 33, Terminado and Existente share 117 and 123, and Rehabilitado
// has none; every line runs from y 59 to 66 with pen 0.
TEST_F(EtiquetaTest, PhaseCrossByReportType) {
  struct Caso {
    const char* tipo;
    std::vector<int> x;  // the x of the two lines' starts
  };
  for (const Caso& c : {Caso{"Nuevo", {29, 33}}, Caso{"Terminado", {117, 123}}, Caso{"Existente", {117, 123}},
                        Caso{"Rehabilitado", {}}, Caso{"Otro", {}}}) {
    const PlanoEtiqueta p = PlanEtiquetaCertificado(Datos(c.tipo, "B"));
    std::vector<int> x;
    for (const auto& s : DeClase(p, PasoEtiqueta::Linea)) {
      x.push_back(s.X);
      EXPECT_EQ(s.Pluma, 0) << c.tipo;
      EXPECT_EQ(s.Y, 59);
      EXPECT_EQ(s.Y2, 66);
    }
    EXPECT_EQ(x, c.x) << c.tipo;
  }
  EXPECT_EQ(PlanEtiquetaCertificado(Datos("Otro", "B")).Pasos.size(), 0u) << "outside the four types: nothing";
}

// The comparison is 950 px wide with the right field 475 px over; its rows sit 13 px above the
// certificate's, so E's arrow tip is at 230 - 13 + 10 = 227 and B's at 140 - 13 + 10 = 137 on x
// 305 + 475 = 780.
TEST_F(EtiquetaTest, ComparisonFieldsAre475PixelsApart) {
  DatosEtiqueta base = Datos("Comparacion", "E");
  DatosEtiqueta mejor = Datos("Comparacion", "B");
  mejor.E = 12.0f;
  const PlanoEtiqueta p = PlanEtiquetaComparacion(base, mejor);
  EXPECT_EQ(p.Ancho, 950);
  const auto flechas = DeClase(p, PasoEtiqueta::Flecha);
  ASSERT_EQ(flechas.size(), 2u);
  EXPECT_EQ(flechas[0].Puntos[0], (std::pair<int, int>{305, 227}));
  EXPECT_EQ(flechas[1].Puntos[0], (std::pair<int, int>{780, 137}));
  EXPECT_EQ(Texto(p, 340, 223)->Valor, "E 23,5 kgCO2/m2 año");
  EXPECT_EQ(Texto(p, 815, 133)->Valor, "B 12,0 kgCO2/m2 año");
  // Locality and kind one row apart below the address, in both fields.
  for (int dx : {0, 475}) {
    EXPECT_EQ(Texto(p, 235 + dx, 355)->Valor, "Calle Mayor 3");
    EXPECT_EQ(Texto(p, 235 + dx, 373)->Valor, "Valencia / B3");
    EXPECT_EQ(Texto(p, 235 + dx, 391)->Valor, "VIV. BLOQUE");
    // Both fields are given the same data, so both expect the same total.
    EXPECT_EQ(Texto(p, 215 + dx, 411)->Valor, dx == 0 ? "6550,0 kWh/año" : "6550,0 kWh/año");
    EXPECT_EQ(Texto(p, 30 + dx, 111)->Valor, "< 10,0");
    EXPECT_EQ(Texto(p, 30 + dx, 231)->Valor, ">= 38,7");
  }
  // The left field's data on the white brush, the right field's transparent (the brush is clear
  // since the left field's limits).
  EXPECT_TRUE(Texto(p, 235, 355)->Opaco);
  EXPECT_FALSE(Texto(p, 710, 355)->Opaco);
}

// An unknown letter on the right draws its arrow at y0 0 - 13 = -13 (x 350 + 475 = 825) and fills
// it with the left arrow's colour for C.
TEST_F(EtiquetaTest, ComparisonUnknownLetterKeepsThePreviousBrushColour) {
  const PlanoEtiqueta p = PlanEtiquetaComparacion(Datos("Comparacion", "C"), Datos("Comparacion", "?"));
  const auto flechas = DeClase(p, PasoEtiqueta::Flecha);
  ASSERT_EQ(flechas.size(), 2u);
  EXPECT_EQ(flechas[1].Puntos[1], (std::pair<int, int>{825, -13}));
  EXPECT_EQ(flechas[1].Relleno, 0x6BF5CC);
}

}  // namespace
