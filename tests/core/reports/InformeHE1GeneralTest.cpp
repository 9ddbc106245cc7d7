// The HE1 report by the general method: the gauge, the comparison with the reference building
// (four lines and the 5 % rule), the final valuation with the three forms, the building active
// afterwards on every path, the refusal without a reference building, and a golden transcript.
#include "core/reports/InformeHE1General.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "../engine/ViviendaPrueba.h"
#include "FichasHE1Prueba.h"
#include "ImpresorPrueba.h"
#include "core/he1/TablasHE1.h"
#include "core/reports/InformeHE1.h"

namespace {

using informes_prueba::Resumen;
using vivienda_prueba::BaseDatos;

TEST(InformeHE1GeneralGauge, StepsCountTheOpeningGroups) {
  struct Caso {
    int Grupos;
    std::vector<int> Pasos;
  };
  std::vector<int> ochentaYUno = {1, 2, 3, 4, 5};
  for (int k = 7; k <= 87; ++k) ochentaYUno.push_back(k);
  ochentaYUno.insert(ochentaYUno.end(), {92, 99, 100});
  const Caso casos[] = {
      {0, {5, 10, 15, 21, 26, 57, 94, 100}},
      {1, {5, 10, 15, 20, 25, 35, 60, 95, 100}},
      {10, {3, 6, 10, 13, 17, 24, 27, 31, 34, 37, 41, 44, 48, 51, 55, 72, 96, 100}},
      {81, ochentaYUno},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Grupos);
    EXPECT_EQ(PasosGaugeHE1General(c.Grupos), c.Pasos);
    EXPECT_EQ(ProgresoHE1General(c.Grupos + 19, c.Grupos), 100);
  }
}

TEST(InformeHE1GeneralComparacion, FourLinesAndTheFivePerCentRule) {
  ScopedDecimalSeparator coma{','};
  struct Caso {
    float Hp, Cp, Hr, Cr;
    std::array<const char*, 4> Valores;
    const char* Veredicto;
  };
  const Caso casos[] = {
      {50, 2, 60, 1, {"83,3", "200,0", "96,2", "3,8"}, "Cumple"},         // 2.01 / 50.01 is about 0.040
      {50, 3, 60, 1, {"83,3", "300,0", "94,3", "5,7"}, "No Cumple"},      // 3.01 / 50.01 is about 0.060
      {60, 1, 60, 1, {"100,0", "100,0", "98,4", "1,6"}, "Cumple"},        // equal demands comply
      {70, 20, 60, 10, {"116,7", "200,0", "77,8", "22,2"}, "No Cumple"},  // both above
      {2, 50, 1, 60, {"200,0", "83,3", "3,8", "96,2"}, "Cumple"},         // heating over, cooling under
      {3, 50, 1, 60, {"300,0", "83,3", "5,7", "94,3"}, "No Cumple"},
      {10, 5, 0, 6, {"0,0", "83,3", "66,7", "33,3"}, "No Cumple"},  // a reference without heating
      {0, 0, 20, 5, {"0,0", "0,0", "0,0", "0,0"}, "Cumple"},        // no demand at all
  };
  const char* rotulos[4] = {
      "% de la demanda de Referencia en calefacción : ", "% de la demanda de Referencia en refrigeración : ",
      "Proporción relativa calefacción : ", "Proporción relativa refrigeración : "};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.Hp << " " << c.Cp << " " << c.Hr << " " << c.Cr);
    const ComparacionReferenciaHE1 r = ComparaConReferenciaHE1(c.Hp, c.Cp, c.Hr, c.Cr);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.Lineas[i], std::string(rotulos[i]) + c.Valores[i]);
    EXPECT_EQ(r.Resultado.Veredicto, c.Veredicto);
    EXPECT_EQ(r.Resultado.Cumple, std::string(c.Veredicto) == "Cumple");
  }
}

TEST(InformeHE1GeneralGuarda, TheBuildingActiveBeforeIsActiveAgainOnEveryPath) {
  GestorEdifActivo gestor;
  gestor.NewEdificio();
  gestor.CreateNuevo();
  gestor.SelectViejo();
  gestor.CreateReferencia();  // a reference building without its calculation
  for (const char* antes : {"Viejo", "Nuevo"}) {
    SCOPED_TRACE(antes);
    gestor.Select(antes);
    Edificio* activo = gestor.m_activo;
    // A reading that throws.
    EXPECT_THROW(ResumenDeReferencia(gestor), std::runtime_error);
    EXPECT_EQ(gestor.m_activo, activo);
    // Any exception inside the guard's scope.
    try {
      ActivoTemporal referencia(gestor, "Referencia");
      EXPECT_EQ(gestor.m_activo, gestor.m_referencia);
      throw std::logic_error("fallo");
    } catch (const std::logic_error&) {
    }
    EXPECT_EQ(gestor.m_activo, activo);
  }
  // A successful reading.
  new calculo(gestor.m_referencia);
  BaseCalculo b;
  b.Mensual(33)[0] = 60;
  gestor.m_referencia->GetCalculo()->SetBaseCalculo(b);
  gestor.SelectNuevo();
  EXPECT_EQ(ResumenDeReferencia(gestor).Mensual(33)[0], 60);
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  EXPECT_EQ(MotivoSinInformeHE1General(&gestor), "");
  // Without a reference building the reading throws and nothing changes.
  gestor.Delete("Referencia");
  EXPECT_THROW(ResumenDeReferencia(gestor), std::runtime_error);
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  EXPECT_NE(MotivoSinInformeHE1General(&gestor), "");
  EXPECT_NE(MotivoSinInformeHE1General(nullptr), "");
}

class InformeHE1GeneralTest : public informes_prueba::InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    if (!fichas.Entrega(impresor)) GTEST_SKIP() << "no database";
    Escribe();  // every form empty
    impresor.GraficoHE1.Ancho = 640;
    impresor.GraficoHE1.Alto = 400;
    Demandas(gestor.m_activo, 50, 2);
    Referencia(60, 1);
  }
  // The building's annual heating and cooling demand.
  void Demandas(Edificio* e, float calef, float refrig) {
    BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
    b.Mensual(33)[0] = calef;
    b.Mensual(32)[0] = refrig;
    e->GetCalculo()->SetBaseCalculo(b);
  }
  // A reference building, copied from the active one and calculated, with the active one kept.
  void Referencia(float calef, float refrig) {
    Edificio* activo = gestor.m_activo;
    gestor.CreateReferencia();
    new calculo(gestor.m_referencia);
    Demandas(gestor.m_referencia, calef, refrig);
    gestor.m_activo = activo;
  }
  // A row of form f whose field p reads "f<p>", but for the fields given.
  static FilaFicha Fila(Ficha f, std::vector<std::pair<int, std::string>> fijos = {}) {
    FilaFicha fila;
    for (size_t p = 0; p < FichasHE1()[static_cast<size_t>(f)].Campos.size(); ++p)
      fila.push_back("f" + std::to_string(p));
    for (const auto& [p, texto] : fijos) fila[static_cast<size_t>(p)] = texto;
    return fila;
  }
  void Escribe() { EscribeFichasHE1(resultado, impresor.TablasHE1); }
  std::vector<FilaFicha>& Filas(Ficha f) { return resultado.Filas[static_cast<size_t>(f)]; }
  std::vector<const documento::Tabla*> TablasDocumento() {
    std::vector<const documento::Tabla*> v;
    for (const auto& b : impresor.Documento()->Bloques())
      if (const auto* t = std::get_if<documento::Tabla>(&b)) v.push_back(t);
    return v;
  }
  std::vector<std::string> Textos() { return impresor.Documento()->Textos(); }

  informes_prueba::FichasHE1Prueba fichas;
  ResultadoHE1 resultado;
};

TEST_F(InformeHE1GeneralTest, TheComparisonWithTheReferenceBuildingAndTheFinalValuation) {
  Edificio* usuario = gestor.m_activo;
  ASSERT_TRUE(impresor.WriteInformeHE1General());
  EXPECT_EQ(mostrados, 1);
  EXPECT_EQ(gestor.m_activo, usuario) << "the user's building is active after the report";
  std::vector<std::string> t = Textos();
  EXPECT_EQ(t.front(), "CUMPLIMIENTO DEL CTE-HE1 (Mediante método general)");
  const auto i = std::find(t.begin(), t.end(), "% de la demanda de Referencia en calefacción : 83,3");
  ASSERT_NE(i, t.end());
  EXPECT_EQ(
      std::vector<std::string>(i, t.end()),
      (std::vector<std::string>{
          "% de la demanda de Referencia en calefacción : 83,3",
          "% de la demanda de Referencia en refrigeración : 200,0", "Proporción relativa calefacción : 96,2",
          "Proporción relativa refrigeración : 3,8", "Cumple", "5.     Valoración final", "Cumple"}));
  // The three forms, each under its heading, the empty ones as a header row alone.
  const std::vector<const documento::Tabla*> tablas = TablasDocumento();
  ASSERT_EQ(tablas.size(), 3u);
  const char* titulos[3] = {"Ficha 2. Valores máximos", "Ficha 3. Condensación Cerramientos",
                            "Ficha 3. Condensación Puentes Térmicos"};
  const int columnas[3] = {4, 16, 5};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NE(std::find(t.begin(), t.end(), titulos[k]), t.end());
    EXPECT_EQ(tablas[k]->Filas, 1);
    EXPECT_EQ(tablas[k]->Columnas, columnas[k]);
  }
  EXPECT_EQ(impresor.Documento()->SaltosPagina(), 3);

  // Cooling demand 3 against 1: over 5 % of the heating demand.
  Demandas(usuario, 50, 3);
  ASSERT_TRUE(impresor.WriteInformeHE1General());
  t = Textos();
  EXPECT_EQ(t[t.size() - 4], "Proporción relativa refrigeración : 5,7");
  EXPECT_EQ(t[t.size() - 3], "No Cumple");
  EXPECT_EQ(t.back(), "No Cumple");
  EXPECT_EQ(gestor.m_activo, usuario);
  EXPECT_TRUE(errores.empty());
}

TEST_F(InformeHE1GeneralTest, AFailureMarkInAnyOfTheThreeFormsFailsTheFinalValuation) {
  struct Caso {
    Ficha Tabla;
    int Posicion;
    const char* Texto;
    bool Cumple;
  };
  const Caso casos[] = {
      {Ficha::Ficha1, 3, "No Cumple", false},  // the mark the check writes for a maximum U
      {Ficha::Ficha1, 3, "Cumple", true},
      {Ficha::Ficha3Cerra, 16, "No Cumple", false},
      {Ficha::Ficha3Cerra, 16, "No Cumple ", true},  // exact text only
      {Ficha::Ficha3PTermicos, 4, "No Cumple", false},
      {Ficha::Ficha3PTermicos, 4, "no Cumple", true},
      {Ficha::Ficha2MF, 3, "No Cumple", true},  // the forms of the simplified method have no say
      {Ficha::FichaSuper, 5, "No Aplicable", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(FichasHE1()[static_cast<size_t>(c.Tabla)].Tabla) + " " + c.Texto);
    resultado = ResultadoHE1{};
    Filas(c.Tabla) = {Fila(c.Tabla), Fila(c.Tabla, {{c.Posicion, c.Texto}})};
    Escribe();
    ASSERT_TRUE(impresor.WriteInformeHE1General());
    const std::vector<std::string> t = Textos();
    EXPECT_EQ(t[t.size() - 3], "Cumple") << "the comparison itself complies";
    EXPECT_EQ(t.back(), c.Cumple ? "Cumple" : "No Cumple");
  }
  // A copied form holds its records by field position.
  resultado = ResultadoHE1{};
  Filas(Ficha::Ficha3Cerra) = {Fila(Ficha::Ficha3Cerra), Fila(Ficha::Ficha3Cerra), Fila(Ficha::Ficha3Cerra)};
  Escribe();
  ASSERT_TRUE(impresor.WriteInformeHE1General());
  const documento::Tabla& cerramientos = *TablasDocumento()[1];
  ASSERT_EQ(cerramientos.Filas, 4);
  EXPECT_EQ(cerramientos.Celdas[3][0].Valor, "f1");
  EXPECT_EQ(cerramientos.Celdas[3][15].Valor, "f16");
}

TEST_F(InformeHE1GeneralTest, TheGaugeFollowsItsSchedule) {
  for (int groups : {0, 3}) {
    SCOPED_TRACE(groups);
    while (gestor.m_activo->GetNumHuecos() > groups) gestor.m_activo->DeleteHuecos(0);
    while (gestor.m_activo->GetNumHuecos() < groups) gestor.m_activo->AddHuecos(new Huecos(gestor.m_activo));
    gauge.clear();
    ASSERT_TRUE(impresor.WriteInformeHE1General());
    EXPECT_EQ(gauge, PasosGaugeHE1General(groups));
    EXPECT_EQ(impresor.Progreso(), 100);
  }
}

TEST_F(InformeHE1GeneralTest, RefusedWithoutACalculatedReferenceBuildingAndNoDocumentOnAnError) {
  Edificio* usuario = gestor.m_activo;
  gestor.Delete("Referencia");
  EXPECT_FALSE(impresor.WriteInformeHE1General());
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_EQ(mensajes.Messages()[0].text, MotivoSinInformeHE1General(&gestor));
  EXPECT_EQ(impresor.Documento(), nullptr);
  // A reference building whose calculation was never made.
  gestor.CreateReferencia();
  gestor.m_activo = usuario;
  EXPECT_FALSE(impresor.WriteInformeHE1General());
  EXPECT_EQ(mensajes.Messages().size(), 2u);
  EXPECT_EQ(gestor.m_activo, usuario);
  EXPECT_EQ(mostrados, 0);
  // A missing form table ends the report through its guard; no document is shown.
  Referencia(60, 1);
  impresor.TablasHE1[static_cast<size_t>(Ficha::Ficha3PTermicos)] = nullptr;
  EXPECT_FALSE(impresor.WriteInformeHE1General());
  EXPECT_EQ(mostrados, 0);
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_EQ(errores[0], "Faltan las tablas de las fichas de la comprobación HE1");
  EXPECT_EQ(gestor.m_activo, usuario);
}

TEST_F(InformeHE1GeneralTest, TheImprovedBuildingStaysActive) {
  Mejorado(Resumen("B", 10, 50, 2, 10));
  gestor.SelectNuevo();
  Referencia(60, 1);  // the improved building's reference
  ASSERT_TRUE(impresor.WriteInformeHE1General());
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  const std::vector<std::string> t = Textos();
  EXPECT_NE(std::find(t.begin(), t.end(), "% de la demanda de Referencia en calefacción : 83,3"), t.end());
}

}  // namespace
