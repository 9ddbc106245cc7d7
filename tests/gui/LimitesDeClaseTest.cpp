// Every class limit of every scale of "Resultados" is shown whole: each limit label holds the
// whole text the rating gives ("1190,3 < 1487,9", not "1190,3 < 1487,"), its lines fit the label
// (font metrics) and the label covers no other control of the panel, at the window's design size
// and on a 1024 x 768 screen. The buildings are those whose limits are widest: an office's
// improved building moved to the cold zones of A Coruña and Burgos, and a house in Burgos; then
// the same window with every limit set to the widest figures the limits' format writes. Each
// panel is saved under $TALVO_CAPTURAS.
#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "LimiteEntero.h"
#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/results/PanelCalificacion.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

class LimitesDeClaseTest : public RecorridoPrueba {
 protected:
  // Building `edificio` (0 base, 1 improved) moved on "Localidad" to the capital of `provincia`.
  void Mueve(TForm1* form, int edificio, const std::string& provincia) {
    if (form->GestorEdif->m_nuevo != nullptr) TestDriver::ClickItem(form->RGEdificio, edificio);
    En<TDefEdificio>(
        "Localidad",
        [&](TDefEdificio& f) {
          TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
          TPaginaLocalidad& l = *f.Localidad();
          TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf(provincia));
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    EXPECT_EQ(Mensajes(), "");
  }

  // What is wrong with the limit labels the window shows: a text other than the rating's, a text
  // wider or higher than its label, a label over another control of the panel. Empty when none.
  static std::vector<std::string> Revisa(TResultadosT& r) {
    std::vector<std::string> faltas;
    const Edificio& e = *Form1->GestorEdif->m_activo;
    const resultados::PanelCalificacion p = resultados::CalculaPanel(e, e.GetCalculo()->GetBaseCalculo());
    QWidget* panel = r.PResultados->Widget();
    for (int i = 0; i < resultados::kNumEscalas; ++i) {
      for (int k = 0; k < 7; ++k) {
        TLabel* l = r.Escalas[i].Limites[k];
        QWidget* w = l->Widget();
        if (!w->isVisibleTo(panel) || !p.Escalas[i].Calificada) continue;
        const std::string nombre = l->Name() + " \"" + l->Caption() + "\"";
        if (l->Caption() != p.Escalas[i].Limites[k])
          faltas.push_back(nombre + " for \"" + p.Escalas[i].Limites[k] + "\"");
        if (const std::string corte = LimiteCortado(*l); !corte.empty()) faltas.push_back(corte);
        // Only the scale picture under it: no other control of the panel.
        for (QWidget* otro : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (otro == w || otro == r.Image12->Widget() || !otro->isVisibleTo(panel)) continue;
          const TLabel* etiqueta = dynamic_cast<const TLabel*>(TControl::FromWidget(otro));
          if (etiqueta != nullptr && etiqueta->Caption().find_first_not_of(' ') == std::string::npos)
            continue;
          if (w->geometry().intersects(otro->geometry()))
            faltas.push_back(nombre + " over " + TControl::FromWidget(otro)->Name());
        }
      }
    }
    return faltas;
  }

  // Checks the panel as shown, then on a 1024 x 768 screen, saving each.
  void RevisaEnPantallas(TResultadosT& r, const std::string& captura) {
    Captura(r.PResultados, captura);
    EXPECT_EQ(Revisa(r), std::vector<std::string>{}) << captura;
    r.FitToScreen(QRect(0, 0, 1024, 768));
    r.ShowCalificacion();
    Captura(r.PResultados, captura + "-1024x768");
    EXPECT_EQ(Revisa(r), std::vector<std::string>{}) << captura << " at 1024 x 768";
  }
};

// The widest texts the limits' format (five significant figures, one decimal; larger figures in
// the general form) gives, in the limit labels' font; then the six limits of a scale as the six
// widest figures, in increasing order.
std::vector<float> LimitesMasAnchos(const QFontMetrics& fm, bool fija) {
  std::vector<std::pair<int, float>> anchos;
  for (int potencia = 0; potencia <= 37; ++potencia)
    for (double cifras : {1.0, 1.2345678, 4.4444444, 8.8888888, 9.99949, 9.9999})
      if (const double v = cifras * std::pow(10.0, potencia); !fija || v < 99999.4)
        anchos.push_back(
            {fm.horizontalAdvance(QString::fromStdString(resultados::F1(v))), static_cast<float>(v)});
  std::sort(anchos.begin(), anchos.end(),
            [](auto a, auto b) { return a.first > b.first || (a.first == b.first && a.second > b.second); });
  std::vector<float> limites;
  for (const auto& [ancho, v] : anchos)
    if (limites.size() < 6 && std::find(limites.begin(), limites.end(), v) == limites.end())
      limites.push_back(v);
  std::sort(limites.begin(), limites.end());
  return limites;
}

TEST_F(LimitesDeClaseTest, EveryLimitOfEveryScaleIsShownWhole) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Fixture;
    bool Terciario;
    int Movido;  // the building moved: 0 base, 1 improved
    const char* Provincia;
  };
  const Caso casos[] = {
      {"reales/terciario_etiquetas.txt", true, 1, "A CORUÑA"},
      {"completo_terciario.txt", true, 1, "A CORUÑA"},
      {"completo_terciario.txt", true, 1, "BURGOS"},
      {"completo_residencial.txt", false, 0, "BURGOS"},
  };
  for (const Caso& c : casos) {
    const std::string nombre = std::filesystem::path(c.Fixture).stem().string() + "-" + c.Provincia;
    SCOPED_TRACE(nombre);
    TForm1* form = AbreProyectoDePrueba(c.Fixture, c.Terciario);
    if (c.Movido == 1) TestDriver::Click(form->SBDuplicar);
    Mensajes();
    Mueve(form, c.Movido, c.Provincia);
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          RevisaEnPantallas(r, "Limites-" + nombre);
          // The limits of an office's heating demand as a user met them cut ("1190,3 < 1487,"),
          // then the widest figures the format writes, fixed and in any form, on every scale.
          const QFontMetrics fm(r.Escalas[0].Limites[1]->Widget()->font());
          const std::vector<std::pair<std::string, std::vector<float>>> figuras = {
              {"cifras-de-oficina", {297.6f, 483.5f, 743.9f, 967.1f, 1190.3f, 1487.9f}},
              {"cifras-fijas", LimitesMasAnchos(fm, true)},
              {"cifras-generales", LimitesMasAnchos(fm, false)},
          };
          for (const auto& [cuales, limites] : figuras) {
            calculo& calculo = *Form1->GestorEdif->m_activo->GetCalculo();
            BaseCalculo b = calculo.GetBaseCalculo();
            ASSERT_EQ(limites.size(), 6u);
            for (int indicador = 0; indicador < 6; ++indicador)
              for (int f = 0; f < 6; ++f) b.LimiteClase(f, indicador) = limites[f];
            calculo.SetBaseCalculo(b);
            r.ShowCalificacion();
            ASSERT_NE(r.Escalas[0].Limites[5]->Caption().find(resultados::F1(limites[5])), std::string::npos);
            RevisaEnPantallas(r, "Limites-" + nombre + "-" + cuales);
          }
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    Application->DestroyForms();
    FunBas = nullptr;
    driver.ClearMessages();
  }
}

}  // namespace
