// The rating panel of real projects as a user sees it: an existing dwelling rated F and one rated
// G in total (existing building, existing-buildings mode: the seven-class picture), one rated F
// just above its E|F limit, a tertiary building and a new building (five classes). On the drawn
// window, each rated scale's arrow has its tip well inside the picture's bar of the letter printed
// beside it (the bar's colour 6 rows above and below the tip), the letter panel's middle too (3
// rows), and that row's limit text is not blank. Pictures of the panel are saved under
// $TALVO_CAPTURAS.
#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/EscalaClases.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/results/FilasEscalas.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

using resultados::kFilasEscalas;

class FlechaEnSuFilaTest : public RecorridoPrueba {
 protected:
  // Opens a copy of the fixture with `cambios` made, the main window in the way of working
  // `forma` (item of "Forma de trabajo": 0 "Oficial IDAE", 2 "Existentes") and, for a tertiary
  // building, in its tertiary mode.
  TForm1* Abre(const std::string& fixture, const std::vector<proyecto_calculado::Cambio>& cambios, int forma,
               bool terciario) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    form->RTipoCalculos->SetItemIndex(forma);
    if (terciario) form->RGTipoEdificioRT->SetItemIndex(1);
    form->ApplyFormaTrabajo();
    const std::filesystem::path copia = carpeta_ / std::filesystem::path(fixture).filename();
    std::ifstream leido(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / fixture,
                        std::ios::binary);
    std::ostringstream bytes;
    bytes << leido.rdbuf();
    int hechos = 0;
    std::ofstream(copia, std::ios::binary) << proyecto_calculado::Cambia(bytes.str(), cambios, hechos);
    EXPECT_EQ(hechos > 0, !cambios.empty());
    driver.AnswerFile(copia.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, copia.string()) << fixture << " did not open:\n" << Mensajes();
    driver.ClearMessages();
    return form;
  }

  // The class colour the picture shows at row y, just left of a scale's limit labels (the pale
  // start of its bar; white between two bars and on a five-class picture's rows F and G).
  static QRgb Barra(const QImage& imagen, const resultados::FilasEscala& filas, int y) {
    return imagen.pixel(filas.LeftRotulos - 2, y);
  }

  // On "Resultados": every rated scale's arrow tip and letter panel well inside the bar of its
  // letter. Returns the letters printed, heating demand to total, and their texts in `textos`.
  std::vector<std::string> RevisaFlechas(TForm1* form, const std::string& captura,
                                         std::vector<std::string>* textos = nullptr) {
    std::vector<std::string> letras;
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          ASSERT_FALSE(r.LSinCalificar->Visible()) << r.LSinCalificar->Caption();
          const QImage imagen = r.PResultados->Grab().convertToFormat(QImage::Format_RGB32);
          for (int e = 0; e < 6; ++e) {
            const TResultadosT::Escala& s = r.Escalas[e];
            const resultados::FilasEscala& filas = kFilasEscalas[e];
            SCOPED_TRACE("scale " + std::to_string(e) + ": " + s.Letra->Caption());
            if (!s.Flecha->Visible()) {
              letras.emplace_back("");
              EXPECT_FALSE(s.Panel->Visible());
              continue;
            }
            const std::string letra = s.Letra->Caption().substr(0, s.Letra->Caption().find(' '));
            letras.push_back(letra);
            if (textos != nullptr) textos->push_back(s.Letra->Caption());
            const int k = IndiceClase(letra);
            ASSERT_GE(k, 0);
            // The tip as drawn: the arrow's picture is black at its middle row near its left end.
            const int punta = s.Flecha->Top() + s.Flecha->Height() / 2;
            EXPECT_LT(qGray(imagen.pixel(s.Flecha->Left() + 4, punta)), 100)
                << "no arrow tip at row " << punta;
            // The picture's bar under the tip, and 6 rows above and below it, is the bar of the
            // letter's row (sampled at the middle of that row's limit label), and a class colour,
            // not the white between two bars: a tip nearer an end of the bar reads as the line
            // between two classes. The letter panel's middle, and 3 rows either side, too.
            const int centro = filas.TopRotulos[k] + filas.AltoRotulo / 2;
            const QRgb enLaFila = Barra(imagen, filas, centro);
            EXPECT_NE(enLaFila, qRgb(255, 255, 255)) << "no bar on row " << k;
            const int medio = s.Panel->Top() + s.Panel->Height() / 2;
            for (const auto& [fila, margen, que] :
                 {std::tuple{punta, 6, "tip"}, std::tuple{medio, 3, "panel middle"}})
              for (int y = fila - margen; y <= fila + margen; ++y)
                EXPECT_EQ(Barra(imagen, filas, y), enLaFila)
                    << que << " at row " << fila << ": row " << y
                    << " off the bar of the letter's row around " << centro;
            for (int j = 0; j < 7; ++j) {
              if (j != k) {
                EXPECT_NE(Barra(imagen, filas, filas.TopRotulos[j] + filas.AltoRotulo / 2), enLaFila) << j;
              }
            }
            EXPECT_NE(s.Limites[k]->Caption().find_first_not_of(' '), std::string::npos)
                << "row " << k << " has no limit text";
            EXPECT_TRUE(s.Limites[k]->Visible());
          }
          Captura(r.PResultados, captura);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    return letras;
  }
};

}  // namespace

TEST_F(FlechaEnSuFilaTest, EachArrowPointsAtTheBarOfTheLetterPrinted) {
  ScopedDecimalSeparator coma(',');
  const char* const kRenovaciones = "Numero renovaciones/hora.";
  const struct {
    const char* nombre;
    const char* fixture;
    std::vector<proyecto_calculado::Cambio> cambios;
    int forma;
    bool terciario;
    const char* total;  // the total's letter this project is chosen for
  } kCasos[] = {
      // The existing D3 dwelling aired 8 and 10 times an hour: F (98,2, its E|F limit 93,2) and G.
      {"F", "reales/vivienda_etiquetas.txt", {{kRenovaciones, "8"}}, 2, false, "F"},
      {"G", "reales/vivienda_etiquetas.txt", {{kRenovaciones, "10"}}, 2, false, "G"},
      // Values just above a limit, whose arrows sat on the line between two classes: 7,6 air
      // changes give a total of 93,4 (F, its E|F limit 93,2); 9,12 a total of 112,1 (G, its F|G
      // limit 111,9) and heating CO2 of 101,3 (G, F|G 95,2); 6,78 heating CO2 of 74,6 (F, E|F 74,1).
      {"FJustoSobreEF", "reales/vivienda_etiquetas.txt", {{kRenovaciones, "7,6"}}, 2, false, "F"},
      {"GJustoSobreFG", "reales/vivienda_etiquetas.txt", {{kRenovaciones, "9,12"}}, 2, false, "G"},
      {"CalefaccionFJustoSobreEF", "reales/vivienda_etiquetas.txt", {{kRenovaciones, "6,78"}}, 2, false, "E"},
      {"OficinaExistente", "reales/terciario_etiquetas.txt", {}, 2, true, nullptr},
      // The same dwelling as a new building in the "Oficial IDAE" way of working: E from the D|E
      // limit up on the five-class picture.
      {"ViviendaNueva",
       "reales/vivienda_etiquetas.txt",
       {{kRenovaciones, "8"}, {"Modo trabajo: Existente/Nuevo.", "Nuevo"}},
       0,
       false,
       "E"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    TForm1* form = Abre(c.fixture, c.cambios, c.forma, c.terciario);
    const std::vector<std::string> letras =
        RevisaFlechas(form, std::string("ResultadosT-Resultados-") + c.nombre);
    if (c.total != nullptr && letras.size() == 6) {
      EXPECT_EQ(letras[5], c.total);
    }
    Application->DestroyForms();
  }
}
