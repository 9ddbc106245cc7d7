// The HE1 report by the simplified method: the thirteen forms copied from the form tables (columns
// read by field position, row counts, marks), the verdict they give, the note, the gauge.
#include "core/reports/InformeHE1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "FichasHE1Prueba.h"
#include "ImpresorPrueba.h"
#include "core/he1/SnapshotHE1.h"
#include "core/he1/TablasHE1.h"

namespace {

using vivienda_prueba::BaseDatos;

class InformeHE1Test : public informes_prueba::InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    while (gestor.m_activo->GetNumHuecos() > 0) gestor.m_activo->DeleteHuecos(0);  // the new building's group
    if (!fichas.Entrega(impresor)) GTEST_SKIP() << "no database";
    Escribe();  // every form empty
  }
  // A row of form f whose field p reads "f<p>", but for the fields given.
  static FilaFicha Fila(Ficha f, std::vector<std::pair<int, std::string>> fijos = {}) {
    FilaFicha fila;
    for (size_t p = 0; p < FichasHE1()[static_cast<size_t>(f)].Campos.size(); ++p)
      fila.push_back("f" + std::to_string(p));
    for (const auto& [p, texto] : fijos) fila[static_cast<size_t>(p)] = texto;
    return fila;
  }
  void Escribe() { EscribeFichasHE1(resultado, tablas()); }
  std::array<TTable*, kNumFichas> tablas() const { return impresor.TablasHE1; }
  std::vector<FilaFicha>& Filas(Ficha f) { return resultado.Filas[static_cast<size_t>(f)]; }
  // The tables of the written report, in order.
  std::vector<const documento::Tabla*> TablasDocumento() {
    std::vector<const documento::Tabla*> v;
    for (const auto& b : impresor.Documento()->Bloques())
      if (const auto* t = std::get_if<documento::Tabla>(&b)) v.push_back(t);
    return v;
  }
  bool Contiene(const std::string& texto) {
    const std::vector<std::string> t = impresor.Documento()->Textos();
    return std::find(t.begin(), t.end(), texto) != t.end();
  }

  informes_prueba::FichasHE1Prueba fichas;
  ResultadoHE1 resultado;
};

TEST_F(InformeHE1Test, EachFormIsCopiedByFieldPositionWithItsRowCount) {
  const std::vector<CopiaFicha>& copias = CopiasFichasHE1();
  ASSERT_EQ(copias.size(), 13u);
  // Every table of the check appears once.
  std::vector<int> vistas;
  for (const CopiaFicha& c : copias) vistas.push_back(static_cast<int>(c.Tabla));
  std::sort(vistas.begin(), vistas.end());
  for (int i = 0; i < kNumFichas; ++i) EXPECT_EQ(vistas[static_cast<size_t>(i)], i);

  for (const CopiaFicha& c : copias) {
    SCOPED_TRACE(c.Titulo);
    const int extra = c.Tabla == Ficha::Ficha3Cerra ? 5 : 0;
    EXPECT_EQ(c.FilasExtra, extra);
    Filas(c.Tabla).clear();
    Escribe();
    impresor.OpenWord();
    unsigned char cumple = 1;
    EXPECT_EQ(impresor.WriteFichaHE1(c, &cumple, nullptr), 1 + extra);
    Filas(c.Tabla) = {Fila(c.Tabla), Fila(c.Tabla), Fila(c.Tabla)};
    Escribe();
    impresor.MoveBelowTable(1);
    EXPECT_EQ(impresor.WriteFichaHE1(c, &cumple, nullptr), 4 + extra);
    EXPECT_EQ(cumple, 1);
    const documento::Tabla& t = impresor.Documento()->TablaActual();
    ASSERT_EQ(t.Filas, 4);
    ASSERT_EQ(t.Columnas, static_cast<int>(c.Columnas.size()));
    EXPECT_EQ(t.Formato, 16);
    for (int k = 0; k < t.Columnas; ++k) {
      const ColumnaFicha& col = c.Columnas[static_cast<size_t>(k)];
      EXPECT_EQ(t.Celdas[0][k].Valor, col.Cabecera);
      EXPECT_EQ(t.Anchos[static_cast<size_t>(k)], col.Ancho);
      for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(t.Celdas[r][k].Valor, "f" + std::to_string(col.Posicion));
        EXPECT_EQ(t.Celdas[r][k].Alinea, documento::kCentrado);
        EXPECT_EQ(t.Celdas[r][k].Letra.Size, c.Tamano);
      }
    }
    // The small tables set the font back to 10 points.
    EXPECT_EQ(impresor.Documento()->Letra().Size, 10);
    Filas(c.Tabla).clear();
  }
  // Headers with their blanks, as a table of a few telling ones.
  EXPECT_STREQ(copias[3].Columnas[3].Cabecera, "U         W/m2K ");
  EXPECT_STREQ(copias[11].Columnas[14].Cabecera, "CAPA 10");
  EXPECT_STREQ(copias[11].Columnas[4].Cabecera, "CAPA 0 ");
  EXPECT_STREQ(copias[10].Columnas[1].Cabecera, "Flimite  ");
}

TEST_F(InformeHE1Test, TheVerdictFollowsTheApplicabilityAndFormsTwoAndThree) {
  struct Caso {
    Ficha Tabla;
    int Posicion;
    const char* Texto;
    bool Cumple;
  };
  const Caso casos[] = {
      {Ficha::FichaSuper, 5, "Aplicable", true},
      {Ficha::FichaSuper, 5, "No Aplicable", false},
      {Ficha::FichaSuper, 5, "Aplicable(*)", true},
      {Ficha::Ficha1, 3, "No Cumple", false},  // the mark the check writes for a maximum U
      {Ficha::Ficha1, 3, "Cumple", true},
      {Ficha::Ficha2MF, 3, "No Cumple", false},
      {Ficha::Ficha2HU, 3, "No Cumple", false},  // window U alone fails
      {Ficha::Ficha2HU, 6, "No Cumple", false},  // solar factor alone fails
      {Ficha::Ficha2CT, 2, "No Cumple", false},
      {Ficha::Ficha2SU, 2, "No Cumple", false},
      {Ficha::Ficha2CU, 2, "No Cumple", false},
      {Ficha::Ficha2LU, 2, "No Cumple", false},
      {Ficha::Ficha2LU, 2, "No Cumple ", true},  // exact text only
      {Ficha::Ficha2LU, 2, "no cumple", true},
      {Ficha::Ficha2LU, 2, "---", true},
      {Ficha::Ficha3Cerra, 16, "No Cumple", false},
      {Ficha::Ficha3PTermicos, 4, "No Cumple", false},
      {Ficha::Ficha2, 7, "No Cumple", true},  // form 1 has no say
      {Ficha::Ficha2Huecos, 11, "No Cumple", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(FichasHE1()[static_cast<size_t>(c.Tabla)].Tabla) + " " + c.Texto);
    resultado = ResultadoHE1{};
    Filas(c.Tabla) = {Fila(c.Tabla), Fila(c.Tabla, {{c.Posicion, c.Texto}})};
    Escribe();
    ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
    const std::vector<std::string> t = impresor.Documento()->Textos();
    EXPECT_EQ(t.back(), c.Cumple ? "              CUMPLE" : "              NO CUMPLE");
    EXPECT_EQ(t[t.size() - 2], "5.     Valoración final");
    EXPECT_EQ(TablasDocumento().size(), 13u);
  }
  EXPECT_TRUE(errores.empty());
}

TEST_F(InformeHE1Test, EmptyFormsComplyAndTheNoteFollowsOnlyAStarredRow) {
  const std::string nota =
      "(*) aunque es mayor del 60% es aplicable por que esta superficie supone menos del 10% del conjunto "
      "total de fachadas";
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  EXPECT_EQ(impresor.Documento()->Textos().back(), "              CUMPLE");
  EXPECT_FALSE(Contiene(nota));
  for (const auto* t : TablasDocumento()) EXPECT_EQ(t->Filas, 1);
  EXPECT_TRUE(Contiene("CUMPLIMIENTO DEL CTE-HE1 (Mediante método simplificado, Fichas)"));
  EXPECT_TRUE(Contiene("Nº de grupos de huecos: 0"));
  // The applicability table, then its note, then the first form's heading.
  Filas(Ficha::FichaSuper) = {Fila(Ficha::FichaSuper, {{5, "Aplicable"}}),
                              Fila(Ficha::FichaSuper, {{5, "Aplicable(*)"}})};
  Escribe();
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  const std::vector<std::string> t = impresor.Documento()->Textos();
  const auto i = std::find(t.begin(), t.end(), nota);
  ASSERT_NE(i, t.end());
  EXPECT_EQ(*(i - 1), "Aplicable(*)");
  EXPECT_EQ(*(i + 1), "Ficha 1. Valores medios de opacos");
  EXPECT_EQ(impresor.Documento()->Textos().back(), "              CUMPLE");
  EXPECT_EQ(mostrados, 2);
}

// A building of several zones is described and checked whole: the flat roofs of its two zones
// (100 and 60,5 m2) are one roof of 160,50 m2 in the description of section 3 and in the roofs
// block of form 1, and the west walls of type 3 that only the second zone has are both described
// and checked.
TEST_F(InformeHE1Test, TheDescriptionAndTheFormsOfABuildingOfSeveralZonesShowTheSameEnvelope) {
  ScopedDecimalSeparator coma{','};
  Edificio& e = *gestor.m_activo;
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "B3";
  e.SetLocalizacion(l);
  Recinto& primera = *e.GetRecinto(0);
  primera.ACUBIERTAH1 = 100;
  auto* segunda = new Recinto(primera);
  segunda->ACUBIERTAH1 = 60.5f;
  segunda->AMUROO3 = 30;
  e.AddRecinto(segunda);
  BaseCalculo b;
  b.FactorAlturaNeta = 1;  // no slab edges: the walls' rows keep their whole area
  Resume(&e, b);
  resultado = EvaluaHE1(TomaSnapshotHE1(e, true));
  Escribe();
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  const std::vector<std::string> t = impresor.Documento()->Textos();
  const auto cubierta = std::find(t.begin(), t.end(), "    - Cubierta Exterior Horizontal 1");
  ASSERT_NE(cubierta, t.end());
  EXPECT_EQ(*(cubierta + 1), "            Area total (m2) = 160,50");
  EXPECT_TRUE(Contiene("            Area total Oeste (m2) = 30,00"));
  // Form 1 ("Ficha 1. Valores medios de opacos"): its rows by type and area.
  const documento::Tabla& opacos = *TablasDocumento().at(1);
  std::vector<std::pair<std::string, std::string>> filas;
  for (int f = 1; f < opacos.Filas; ++f)
    filas.emplace_back(opacos.Celdas[f][1].Valor, opacos.Celdas[f][2].Valor);
  EXPECT_NE(std::find(filas.begin(), filas.end(),
                      std::make_pair(std::string("        Cubierta Hz 1"), std::string("160,50"))),
            filas.end());
  EXPECT_NE(std::find(filas.begin(), filas.end(),
                      std::make_pair(std::string("        Muro Exterior 3"), std::string("30,00"))),
            filas.end());
}

TEST_F(InformeHE1Test, TheGaugeCountsTheOpeningGroups) {
  for (int i = 0; i < 10; ++i) gestor.m_activo->AddHuecos(new Huecos(gestor.m_activo));
  gestor.m_activo->GetHuecos(2)->TipoHueco = 2;
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  // T = 29: after the floors 500/29, after the first group 700/29, after the fifth 1100/29.
  const std::vector<int> esperado = {3,  6,  10, 13, 17, 24, 27, 31, 34, 37, 41, 44, 48, 51,
                                     55, 58, 62, 65, 68, 72, 75, 79, 82, 86, 89, 93, 96, 100};
  EXPECT_EQ(gauge, esperado);
  EXPECT_EQ(PasosGaugeHE1Simplificado(10), esperado);
  EXPECT_TRUE(Contiene("Datos de huecos grupo: 3  Lucernario"));
  EXPECT_TRUE(Contiene("Datos de huecos grupo: 10"));
}

TEST(GaugeHE1Simplificado, EveryStepRisesToOneHundred) {
  // T = grupos + 19 steps: without groups the forms' steps start at 7; with ten groups the
  // writer's steps (checked above) are these values.
  EXPECT_EQ(PasosGaugeHE1Simplificado(0),
            (std::vector<int>{5, 10, 15, 21, 26, 36, 42, 47, 52, 57, 63, 68, 73, 78, 84, 89, 94, 100}));
  EXPECT_EQ(PasosGaugeHE1Simplificado(10).size(), 28u);
  EXPECT_EQ(PasosGaugeHE1Simplificado(10)[5], 700 / 29);
  for (int grupos : {0, 1, 7, 30, 200}) {
    SCOPED_TRACE(grupos);
    const std::vector<int> pasos = PasosGaugeHE1Simplificado(grupos);
    ASSERT_EQ(pasos.size(), static_cast<size_t>(grupos + 18));
    EXPECT_TRUE(std::is_sorted(pasos.begin(), pasos.end()));
    EXPECT_EQ(pasos.back(), 100);
  }
}

TEST_F(InformeHE1Test, WithoutTheFormTablesNoDocumentIsShown) {
  impresor.TablasHE1[static_cast<size_t>(Ficha::Ficha2CU)] = nullptr;
  EXPECT_FALSE(impresor.WriteInformeHE1Simplificado());
  EXPECT_EQ(mostrados, 0);
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_EQ(errores[0], "Faltan las tablas de las fichas de la comprobación HE1");
}

}  // namespace
