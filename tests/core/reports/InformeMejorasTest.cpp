// The improvement report over a study record the test fills: the value texts of each result kind
// with their marks, the 27 tables (sizes, results in call order, every case 2..285 in one cell
// once), the gauge, and the report as a whole for two kinds.
#include <map>

#include "ImpresorPrueba.h"
#include "core/project/EscritorProyecto.h"
#include "core/reports/InformeMejoras.h"
#include "core/study/EstudioMejoras.h"

namespace {

using informes_prueba::InformeTest;

// A study whose case i has demand 100 + i/10, emissions 40 + ..., class letters by case.
EstudioModificaciones Estudio() {
  EstudioModificaciones r;
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
    r.Valores1[i] = 100;
    r.Valores2[i] = 200;
    r.Valores3[i] = 300;
    r.Valores4[i] = 40;
    r.Textos1[i] = "D";
  }
  return r;
}

TEST(TextosValorMejora, ValueTextsAndMarksByKind) {
  struct Caso {
    const char* Clave;
    int Indice;
    float Valor;
    const char* Letra;
    const char* Texto;
  };
  const Caso casos[] = {
      {"Demanda", 2, 12.5f, "", "12,50"},
      {"Demanda", 3, 100.001f, "", "100,00(*)"},
      {"Demanda", 4, 100, "", "100,00"},
      {"PorDemanda", 2, 80, "", "-20,00"},
      {"PorDemanda", 3, 120, "", "20,00(*)"},
      {"PorDemanda", 4, 0, "", "-100,00"},
      {"Calificacion", 2, 25.34f, "C", "C 25,3"},
      {"Calificacion", 3, 41.96f, "E", "E 42,0(*)"},
      {"Calificacion", 4, 0, "", " 0,0"},
      {"PorEmisiones", 2, 30, "", "-25,00"},
      {"EnergiaFinal", 2, 250, "", "250,00(*)"},
      {"PorEnergiaPrimaria", 2, 330, "", "10,00(*)"},
      {"SoloValorCalificacion", 3, 41.96f, "E", "42,0"},
      {"SoloLetraCalificacion", 3, 41.96f, "E", "E"},
  };
  ScopedDecimalSeparator coma{','};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Clave) + " " + std::to_string(c.Indice));
    EstudioModificaciones r = Estudio();
    float* arrays[4] = {r.Valores1, r.Valores2, r.Valores3, r.Valores4};
    for (float* a : arrays) a[c.Indice] = c.Valor;
    r.Valores1[c.Indice] = c.Valor;
    r.Textos1[c.Indice] = c.Letra;
    TextosValorMejora(r, c.Clave);
    EXPECT_EQ(r.Textos2[c.Indice], c.Texto);
    // Case 1 never carries a mark.
    EXPECT_EQ(r.Textos2[1].find("(*)"), std::string::npos);
  }
}

TEST(TextosValorMejora, WithoutAStartingValueTheTextsAreClearedAndAnUnknownKeyChangesNothing) {
  EstudioModificaciones r = Estudio();
  TextosValorMejora(r, "Demanda");
  EXPECT_EQ(r.Textos2[5], "100,00");
  r.Valores4[1] = 0;  // emissions never computed
  TextosValorMejora(r, "Emisiones");
  for (const std::string& t : r.Textos2) EXPECT_EQ(t, "");
  TextosValorMejora(r, "Demanda");
  TextosValorMejora(r, "demanda");  // keys are compared whole, case included
  EXPECT_EQ(r.Textos2[5], "100,00");
}

TEST(TextosValorMejora, TheStartingCaseShowsItsOwnValueOrNoChange) {
  struct Caso {
    const char* Clave;
    const char* Texto;
  };
  const Caso casos[] = {{"Demanda", "100,00"},       {"PorDemanda", "0,00"}, {"EnergiaFinal", "200,00"},
                        {"PorEnergiaFinal", "0,00"}, {"Emisiones", "40,00"}, {"PorEmisiones", "0,00"},
                        {"Calificacion", "D 40,0"}};
  ScopedDecimalSeparator coma{','};
  for (const Caso& c : casos) {
    EstudioModificaciones r = Estudio();
    TextosValorMejora(r, c.Clave);
    EXPECT_EQ(r.Textos2[1], c.Texto) << c.Clave;
    EXPECT_EQ(r.Textos2[286], c.Texto) << c.Clave;  // computed like case 1, shown in no table
  }
}

class InformeMejorasTest : public InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    // A building that can be rated: with a hot-water service, and a summary of valid figures.
    termo_prueba::AnadeTermo(*gestor.m_activo, 100);
    Resume(gestor.m_activo, BaseCalculo{});
  }
  // Value texts "c<i>" so that each cell names its case.
  EstudioModificaciones Casos() {
    EstudioModificaciones r;
    for (int i = 0; i < EstudioModificaciones::kNumCasos; ++i) r.Textos2[i] = "c" + std::to_string(i);
    return r;
  }
  // `r` as the study of the active building as it is, whose last run `b` is: every part marked
  // with the building's digest, and the run's totals those of case 1 (its demand, final and
  // primary energy each in one use's row). Stores both.
  void Estudiado(EstudioModificaciones r, BaseCalculo b = {}) {
    Edificio& e = *gestor.m_activo;
    for (std::uint64_t& h : r.Huellas) h = estudio::HuellaEstudio(e);
    b.Mensual(32)[0] = r.Valores1[1];
    b.Mensual(6)[0] = r.Valores2[1];
    b.Mensual(3)[0] = r.Valores3[1];
    b.EmisionesTotales = r.Valores4[1];
    b.LetraEmisionesTotales = r.Textos1[1];
    e.SetEstudioModificaciones(r);
    Resume(&e, b);
  }
};

TEST_F(InformeMejorasTest, TheTablesShowEveryCaseFrom2To285Once) {
  const EstudioModificaciones r = Casos();
  impresor.OpenWord();
  std::vector<int> resultados;
  ASSERT_EQ(NumTablasMejora(), 27);
  for (int k = 0; k < 27; ++k) {
    resultados.push_back(impresor.WriteTablaMejora(k, r));
    impresor.MoveBelowTable(resultados.back());
  }
  EXPECT_EQ(resultados, (std::vector<int>{5, 2, 4, 3, 2, 3, 2, 4, 4, 4, 4, 5, 2, 2,
                                          5, 2, 5, 2, 5, 2, 2, 3, 2, 6, 6, 6, 3}));
  std::map<int, int> vistos;
  int tabla = 0;
  for (const auto& b : impresor.Documento()->Bloques()) {
    const auto* t = std::get_if<documento::Tabla>(&b);
    if (t == nullptr) continue;
    ++tabla;
    EXPECT_EQ(t->Filas, resultados[tabla - 1]) << tabla;
    for (int f = 1; f < t->Filas; ++f) {
      for (const auto& c : t->Celdas[f]) {
        if (c.Valor.size() > 1 && c.Valor[0] == 'c' && isdigit(static_cast<unsigned char>(c.Valor[1]))) {
          ++vistos[std::stoi(c.Valor.substr(1))];
          EXPECT_EQ(c.Alinea, documento::kCentrado);
        }
      }
    }
  }
  EXPECT_EQ(tabla, 27);
  ASSERT_EQ(vistos.size(), 284u);
  EXPECT_EQ(vistos.begin()->first, 2);
  EXPECT_EQ(vistos.rbegin()->first, 285);
  for (const auto& [caso, veces] : vistos) EXPECT_EQ(veces, 1) << caso;
}

TEST_F(InformeMejorasTest, TableShapesHeadersAndWidths) {
  const EstudioModificaciones r = Casos();
  struct Caso {
    int Tabla;
    std::vector<double> Anchos;
    std::vector<std::string> Cabecera;
    std::vector<std::string> Fila2;
  };
  const Caso casos[] = {
      {0,
       {130, 50, 50, 50, 50, 50, 50},
       {"landa=0,04 W/m2K", "+ 10mm ", "+ 20mm ", "+ 30mm ", "+ 40mm ", "+ 60mm ", "+ 80mm "},
       {"Cubiertas", "c2", "c3", "c4", "c5", "c6", "c7"}},
      {11,
       {120, 55, 55, 55, 55},
       {"Rendimiento estacional", "80% ", "85% ", "90% ", "95% "},
       {"Gas Natural", "c164", "c165", "c166", "c167"}},
      {18,
       {120, 55, 55, 120, 55, 55},
       {"EER (sensible) estacional", "2 ", "2.33 ", "EER (sensible) estacional", "2 ", "2.33 "},
       {"Gas Natural 85%", "c216", "c217", "Gas Natural 95%", "c218", "c219"}},
      {25,
       {114, 56, 56, 56, 56, 56, 56},
       {"Cristal+Marco    Permeabilidad            Aisl.Cub+Muros", "3.3 W/m2K  4.0 W/m2K  27 m3/hm2   +20mm",
        "3.3 W/m2K  4.0 W/m2K  27 m3/hm2   +40mm", "3.3 W/m2K  4.0 W/m2K  27 m3/hm2   +60mm",
        "2.5 W/m2K  2.2 W/m2K  27 m3/hm2   +20mm", "2.5 W/m2K  2.2 W/m2K  27 m3/hm2   +40mm",
        "2.5 W/m2K  2.2 W/m2K  27 m3/hm2   +60mm"},
       {"Gas Natural 90%", "c106", "c262", "c123", "c140", "c279", "c157"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Tabla);
    impresor.OpenWord();
    impresor.WriteTablaMejora(c.Tabla, r);
    const documento::Tabla& t = impresor.Documento()->TablaActual();
    EXPECT_EQ(t.Anchos, c.Anchos);
    std::vector<std::string> cabecera, fila2;
    for (const auto& x : t.Celdas[0]) cabecera.push_back(x.Valor);
    for (const auto& x : t.Celdas[1]) fila2.push_back(x.Valor);
    EXPECT_EQ(cabecera, c.Cabecera);
    EXPECT_EQ(fila2, c.Fila2);
  }
  // The boiler tables' label header is aligned right; the biomass row has one value.
  impresor.OpenWord();
  impresor.WriteTablaMejora(14, r);
  const documento::Tabla& t = impresor.Documento()->TablaActual();
  EXPECT_EQ(t.Celdas[0][0].Alinea, documento::kDerecha);
  EXPECT_EQ(t.Celdas[3][1].Valor, "c193");
  EXPECT_EQ(t.Celdas[3][2].Valor, "");
  EXPECT_EQ(t.Celdas[4][0].Valor, "Efecto Joule (rend 100%)");
}

TEST_F(InformeMejorasTest, ReportOfARatedStudyWithItsGaugeAndStartingSituation) {
  EstudioModificaciones r = Estudio();
  r.Textos1[1] = "E";
  r.Valores4[1] = 41.25f;
  r.Valores4[7] = 50;
  Tipo("Existente");
  BaseCalculo b;
  b.Mensual(2)[0] = 5.5f;
  b.Mensual(1)[0] = 30;
  b.Mensual(0)[0] = 6;
  Estudiado(r, b);
  impresor.TipoResultadoMejora = 8;
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(mostrados, 1);
  std::vector<int> esperado;
  esperado.push_back(3);
  for (int k = 1; k <= 27; ++k) esperado.push_back(k * 100 / 27);
  EXPECT_EQ(gauge, esperado);
  EXPECT_EQ(PasosGaugeMejoras(), esperado);
  EXPECT_FALSE(gaugeOculto);
  const std::vector<std::string> textos = impresor.Documento()->Textos();
  EXPECT_EQ(textos[0], "Analisis de mejoras estudiadas en la Calificación Energética");
  EXPECT_EQ(textos[1], "Edificio existente");
  auto tiene = [&](const std::string& s) {
    return std::find(textos.begin(), textos.end(), s) != textos.end();
  };
  EXPECT_TRUE(tiene("Calificación energética: E 41,3"));
  EXPECT_TRUE(tiene("Emisiones:  ACS = 5,5  Calefacción = 30,0  Refrigeración = 6,0 kgCO2/m2 año"));
  EXPECT_TRUE(tiene("D 50,0(*)"));  // case 7
  EXPECT_EQ(textos.back(), "Los valores acabados en (*) empeoran la situación inicial");
  // The value texts stay in the building.
  EXPECT_EQ(gestor.m_activo->GetEstudioModificaciones().Textos2[7], "D 50,0(*)");
}

TEST_F(InformeMejorasTest, EveryResultKindTypesItsTitle) {
  Estudiado(Estudio());
  for (int tipo = 0; tipo < 9; ++tipo) {
    impresor.TipoResultadoMejora = tipo;
    ASSERT_TRUE(impresor.WriteInformeMejoras());
    EXPECT_EQ(impresor.Documento()->Textos()[0], TituloResultadoMejora(tipo));
    EXPECT_EQ(gestor.m_activo->GetEstudioModificaciones().Textos2[2],
              tipo == 8 ? "D 40,0"
                        : (tipo % 2 == 1 ? "0,00"
                                         : (tipo == 0   ? "100,00"
                                            : tipo == 2 ? "200,00"
                                            : tipo == 4 ? "300,00"
                                                        : "40,00")));
  }
}

TEST_F(InformeMejorasTest, PrintingLeavesTheSavedProjectAsItWas) {
  Estudiado(Estudio());
  const std::string antes = EscribeProyecto(*gestor.m_activo, TDate{2026, 12, 12});
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(EscribeProyecto(*gestor.m_activo, TDate{2026, 12, 12}), antes);
}

TEST_F(InformeMejorasTest, BuildingLineByReportType) {
  Estudiado(Estudio());
  struct Caso {
    const char* Tipo;
    const char* Linea;
  };
  for (const Caso& c : {Caso{"Existente", "Edificio existente"},
                        Caso{"Rehabilitado", "Edificio rehabilitado"}, Caso{"Nuevo", "Edificio nuevo"},
                        Caso{"Terminado", ""}, Caso{"Comparacion", ""}, Caso{"existente", ""}}) {
    Tipo(c.Tipo);
    ASSERT_TRUE(impresor.WriteInformeMejoras());
    // The second paragraph, under the title (an empty one included).
    const auto& linea = std::get<documento::Parrafo>(impresor.Documento()->Bloques().at(1));
    std::string texto;
    for (const auto& e : linea.Elementos)
      if (const auto* t = std::get_if<documento::Texto>(&e)) texto += t->Valor;
    EXPECT_EQ(texto, c.Linea) << c.Tipo;
  }
}

// A study never run, or run before the building changed, is run again before the report, which
// then prints what it stored; a study that fails gives its message and no report, one the user
// stopped no report and no word.
TEST_F(InformeMejorasTest, AStudyNotOfTheBuildingAsItIsRunsAgainFirst) {
  EstudioModificaciones hecho = Estudio();
  hecho.Textos1[1] = "C";
  hecho.Valores4[1] = 33;
  int estudios = 0;
  estudio::FinEstudio fin = estudio::FinEstudio::Completo;
  impresor.EstudiaMejoras = [&](Edificio& e) {
    ++estudios;
    estudio::ResultadoEstudio r;
    r.Fin = fin;
    if (fin == estudio::FinEstudio::Error)
      r.Mensaje = "El análisis de mejoras no ha podido calcular el caso 7.";
    if (fin == estudio::FinEstudio::Completo) {
      // What the study leaves: the record of the building as it is, its run that of case 1.
      Estudiado(hecho);
      EXPECT_EQ(&e, gestor.m_activo);
    }
    return r;
  };
  impresor.TipoResultadoMejora = 8;
  auto tiene = [&](const std::string& s) {
    const std::vector<std::string> textos = impresor.Documento()->Textos();
    return std::find(textos.begin(), textos.end(), s) != textos.end();
  };
  // Never run: the building holds zeros and no mark.
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 1);
  EXPECT_TRUE(tiene("Calificación energética: C 33,0"));
  EXPECT_TRUE(tiene("D 40,0(*)"));  // a case of the tables, worse than the start
  // Of the building as it is: printed as it stands.
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 1);
  // The building changed since (a wall more): run again.
  gestor.m_activo->GetRecinto(0)->AMUROS1 += 1;
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 2);
  // A last run other than the study's starting case: run again.
  BaseCalculo otra = gestor.m_activo->GetCalculo()->GetBaseCalculo();
  otra.EmisionesTotales = 34;
  Resume(gestor.m_activo, otra);
  ASSERT_TRUE(impresor.WriteInformeMejoras())
      << (mensajes.Messages().empty() ? "" : mensajes.Messages()[0].text);
  EXPECT_EQ(estudios, 3);
  EXPECT_TRUE(mensajes.Messages().empty());

  gestor.m_activo->GetRecinto(0)->AMUROS1 += 1;
  const int antes = mostrados;
  fin = estudio::FinEstudio::Error;
  EXPECT_FALSE(impresor.WriteInformeMejoras());
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_EQ(mensajes.Messages()[0].text, "El análisis de mejoras no ha podido calcular el caso 7.");
  EXPECT_EQ(mensajes.Messages()[0].caption, "Análisis de mejoras");
  fin = estudio::FinEstudio::Parado;
  EXPECT_FALSE(impresor.WriteInformeMejoras());
  EXPECT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_EQ(mostrados, antes);
}

// Without a registry to run the study on, the report is refused with the reason.
TEST_F(InformeMejorasTest, WithNothingToStudyOnTheReportSaysSo) {
  ASSERT_FALSE(impresor.WriteInformeMejoras());
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_EQ(mensajes.Messages()[0].text,
            "No se puede hacer el análisis de mejoras: el edificio no se puede calcular.");
  EXPECT_EQ(mostrados, 0);
}

}  // namespace
