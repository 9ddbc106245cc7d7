// The list of the records the calculation leaves out on "Resultados", as the certifier meets it
// after the real open and the window's own "Todo" run: under the title it covers no other control
// (the title, the demand block's heading and captions, the scales), what lies below moves down and
// stays on the page whole, the scale picture's bars with their labels (the other pages keep their
// height); the list shows whole lines,
// every line when the window has room for them, else as many as it has room for with a scroll bar.
// With one, three and seven records, in the dwelling and the tertiary modes, and thirteen. Pictures of the
// window are saved under $TALVO_CAPTURAS (Resultados-SinCobertura-N, Resultados-SinCobertura-Terciario-N).
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/results/PanelCalificacion.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

using proyecto_calculado::Cambio;

class ListaSinCoberturaTest : public RecorridoPrueba {
 protected:
  // "Resultados" of the building open, with `n` records named: checked as the header says.
  void Revisa(TForm1* form, size_t n, const std::string& captura) {
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          ASSERT_FALSE(r.LSinCalificar->Visible()) << r.LSinCalificar->Caption();
          ASSERT_NE(r.LSinCobertura->Visible(), r.MSinCobertura->Visible());
          ASSERT_EQ(r.MSinCobertura->Lines().Count(), static_cast<int>(n));
          TControl* lista = r.LSinCobertura->Visible() ? static_cast<TControl*>(r.LSinCobertura)
                                                       : static_cast<TControl*>(r.MSinCobertura);
          const QRect zona(lista->Left(), lista->Top(), lista->Width(), lista->Height());
          // No other control on view shares a pixel with it (the scale picture is the panel's ground).
          for (int i = 0; i < r.PResultados->ControlCount(); ++i) {
            const TControl* c = r.PResultados->Controls(i);
            if (c == lista || c == r.Image12 || !c->Widget()->isVisible()) continue;
            const QRect otro(c->Left(), c->Top(), c->Width(), c->Height());
            EXPECT_FALSE(zona.intersects(otro))
                << c->Name() << " \"" << c->Caption() << "\" at " << c->Left() << "," << c->Top()
                << " under the list, rows " << zona.top() << ".." << zona.bottom();
            // Nothing moved off its page, nor the page off the window.
            EXPECT_TRUE(QRect(0, 0, r.TSResultados->Width(), r.TSResultados->Height()).contains(otro))
                << c->Name() << " at " << c->Left() << "," << c->Top() << " out of the page";
          }
          EXPECT_LE(r.PageControl1->Top() + r.PageControl1->Height(), r.Height());
          // Whole lines: the label shows all of its text; the box as many whole lines as its height
          // holds, and scrolls to the others.
          if (auto* l = qobject_cast<QLabel*>(r.LSinCobertura->Widget()); r.LSinCobertura->Visible()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width()));
          } else {
            auto* m = qobject_cast<QPlainTextEdit*>(r.MSinCobertura->Widget());
            // The height of a line as the box lays its text out.
            const QTextBlock bloque = m->document()->firstBlock();
            m->document()->documentLayout()->blockBoundingRect(bloque);
            ASSERT_GT(bloque.layout()->lineCount(), 0);
            const double linea = bloque.layout()->lineAt(0).height();
            const int alto = m->viewport()->height();
            const long filas = std::lround(alto / linea);
            EXPECT_GE(filas, 2);
            EXPECT_LT(std::fabs(alto - filas * linea), 1.0) << alto << " px for lines of " << linea;
            EXPECT_GT(m->verticalScrollBar()->maximum(), 0);
          }
          // The picture's bars moved with their limit labels.
          const QImage imagen = r.PResultados->Grab().convertToFormat(QImage::Format_RGB32);
          for (int e = 0; e < resultados::kNumEscalas; ++e) {
            const TResultadosT::Escala& s = r.Escalas[e];
            for (int k = 0; k < 5; ++k) {
              const TLabel& l = *s.Limites[k];
              EXPECT_NE(imagen.pixel(l.Left() - 2, l.Top() + l.Height() / 2), qRgb(255, 255, 255))
                  << "scale " << e << ", row " << k << ": no bar beside its label";
            }
          }
          Captura(&r, captura);
          // Only "Resultados" grows: "Análisis" keeps the tab row's design height, no empty band
          // under its controls, and "Resultados" grows again when shown again.
          const int crecida = r.PageControl1->Height();
          TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
          EXPECT_LT(r.PageControl1->Height(), crecida);
          TestDriver::ClickTab(r.PageControl1, r.TSResultados);
          EXPECT_EQ(r.PageControl1->Height(), crecida);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  }
};

// A service of `n` electric heaters of no units, each left out, for the office's file.
std::string ServicioDeCalentadores(int n) {
  std::string t =
      "*[I] Numero sistemas/servicios.\n3\n*[S] Tipo sistema.\nCalefaccion\n*[S] Nombre sistema.\nApoyo\n"
      "*[F] Sup ACS.\n0\n*[F] Sup Calefaccion.\n50\n*[F] Sup Refrigeracion.\n0\n*[I] N instalaciones.\n" +
      std::to_string(n) + "\n";
  for (int k = 1; k <= n; ++k)
    t +=
        "*[I] N instalacion.\n" + std::to_string(k) +
        "\n*[I] N equipos.\n0\n*[S] nombre equipo.\nCalentador " + std::to_string(k) +
        "\n*[S] tipo de equipos: Multizona Radiadores agua/Unizona Radiadores electricos/Unizona Rendimiento "
        "estacional.\nUnizona Radiadores electricos\n*[F] Pot. calorifica radiadores electricos (Joule) kW.\n"
        "1,5\n*[F] Pot. consumida radiadores electricos (Joule) kW.\n1,5" +
        (k < n ? "\n" : "");
  return t;
}

}  // namespace

TEST_F(ListaSinCoberturaTest, TheListCoversNothingAndShowsWholeLines) {
  ScopedDecimalSeparator coma(',');
  // The dwelling: its stove with no energy; its two water-radiator boilers of no power; its hot-water
  // heat pump, its heating emitters, its split and its ducted unit of no units.
  const std::vector<Cambio> uno = {{"Tipo combustible Rend.Cte. Calefaccion", "1", 0}};
  std::vector<Cambio> tres = uno;
  tres.push_back({"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"});
  std::vector<Cambio> siete = tres;
  for (int k : {1, 4, 6, 7}) siete.push_back({"*[I] N equipos.", "0", k});
  // The office: its ducted heat pump made a unit of known efficiency with no energy; then heaters
  // of no units in a service of their own.
  const std::vector<Cambio> oficina = {{"*[S] tipo de equipos:", "Unizona Rend.est.calef.+refrig."}};
  const auto conCalentadores = [&](int n) {
    std::vector<Cambio> c = oficina;
    c.push_back({"Numero de sistemas/servicios", "3"});
    c.push_back({"*[S] Final.", ServicioDeCalentadores(n), -1, true});
    return c;
  };
  struct Caso {
    const char* fixture;
    bool terciario;
    std::vector<Cambio> cambios;
    size_t lineas;
    std::string captura;
  };
  const std::vector<Caso> casos = {
      {"completo_residencial.txt", false, uno, 1, "Resultados-SinCobertura-1"},
      {"completo_residencial.txt", false, tres, 3, "Resultados-SinCobertura-3"},
      {"completo_residencial.txt", false, siete, 7, "Resultados-SinCobertura-7"},
      {"reales/terciario_etiquetas.txt", true, oficina, 1, "Resultados-SinCobertura-Terciario-1"},
      {"reales/terciario_etiquetas.txt", true, conCalentadores(2), 3, "Resultados-SinCobertura-Terciario-3"},
      {"reales/terciario_etiquetas.txt", true, conCalentadores(6), 7, "Resultados-SinCobertura-Terciario-7"},
      // More than the window has room for: the box that scrolls.
      {"reales/terciario_etiquetas.txt", true, conCalentadores(12), 13,
       "Resultados-SinCobertura-Terciario-13"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.captura);
    TForm1* form = AbreCambiado(c.fixture, c.cambios, c.terciario);
    Revisa(form, c.lineas, c.captura);
    Application->DestroyForms();
    FunBas = nullptr;
  }
}
