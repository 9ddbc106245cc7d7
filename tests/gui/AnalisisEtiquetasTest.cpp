// The pies of "Análisis" as a certifier reads them: on the two three-zone offices of the fixtures,
// opened in the tertiary mode, every pie of every view ("Globales", "Por Grupos", "Cerr.Opacos",
// "Huecos", "Por orientaciones") names each of its slices differently, so that no two slices read
// alike; walls of two kinds facing one orientation in one zone make one slice of "Por
// orientaciones", the sum of their two slices of "Cerr.Opacos". (A project file describes a
// dwelling with one zone: dwellings of several zones are checked on buildings made in code,
// tests/core/results/ResultadosVariasZonasTest.cpp.) Pictures of the views are saved under
// $TALVO_CAPTURAS.
#include <map>
#include <string>

#include "RecorridoPrueba.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

class AnalisisEtiquetasTest : public RecorridoPrueba {
 protected:
  // Every view of "Análisis": each pie's labels (heating, cooling, total) are all different.
  // Returns the total pie of each view, value by label, by the view's item.
  std::map<int, std::map<std::string, double>> RevisaVistas(TForm1* form, const std::string& captura) {
    std::map<int, std::map<std::string, double>> totales;
    En<TResultadosT>(
        "Análisis",
        [&](TResultadosT& f) {
          ASSERT_EQ(f.PageControl2->ActivePage(), f.TabSheet18);
          for (int vista = 0; vista < 5; ++vista) {
            TestDriver::ClickItem(f.RBTipoAnalisis, vista);
            SCOPED_TRACE(f.RBTipoAnalisis->Items()[vista]);
            for (const TPieSeries* s : {f.PieSeries4, f.PieSeries1, f.PieSeries5}) {
              SCOPED_TRACE(s->Name());
              EXPECT_GT(s->Count(), 0);
              std::map<std::string, int> vistas;
              for (int i = 0; i < s->Count(); ++i) {
                if (++vistas[s->Label(i)] == 2) ADD_FAILURE() << "two slices \"" << s->Label(i) << "\"";
              }
            }
            for (int i = 0; i < f.PieSeries5->Count(); ++i)
              totales[vista][f.PieSeries5->Label(i)] = f.PieSeries5->YValue(i);
            Captura(&f, captura + "-" + std::to_string(vista));
          }
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
    return totales;
  }
};

TEST_F(AnalisisEtiquetasTest, EveryPieOfEveryViewOfTheOfficesNamesItsSlicesApart) {
  ScopedDecimalSeparator coma(',');
  const struct {
    const char* nombre;
    const char* fixture;
    const char* zona;  // a zone with walls of two kinds facing east, or none
  } kCasos[] = {
      {"Oficina", "reales/terciario_etiquetas.txt", nullptr},
      {"Aulas", "completo_terciario.txt", "Aula 1"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    TForm1* form = AbreProyectoDePrueba(c.fixture, true);
    ASSERT_EQ(form->GestorEdif->m_activo->GetNumRecintos(), 3);
    const auto totales = RevisaVistas(form, std::string("ResultadosT-Analisis-Etiquetas") + c.nombre);
    if (c.zona != nullptr && totales.size() == 5) {
      const std::string zona = std::string(" (") + c.zona + ")";
      const std::map<std::string, double>& opacos = totales.at(2);
      const std::map<std::string, double>& orientaciones = totales.at(4);
      ASSERT_EQ(opacos.count("M.(1). E" + zona), 1u);
      ASSERT_EQ(opacos.count("M.(2). E" + zona), 1u);
      ASSERT_EQ(orientaciones.count("Muros.E" + zona), 1u);
      EXPECT_NEAR(orientaciones.at("Muros.E" + zona),
                  opacos.at("M.(1). E" + zona) + opacos.at("M.(2). E" + zona), 1e-4);
    }
    Application->DestroyForms();
  }
}

}  // namespace
