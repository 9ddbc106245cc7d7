// The reason a building is not rated on "Resultados", as the certifier meets it after the real open
// and the window's own "Todo" run: it stands under the title as the list of records left out does,
// whole (every line of it shown), covering no other control (the title, the demand block's heading
// and captions, the total scale's captions), what lies below moving down with the scale picture's
// bars and staying on the page, the page growing into the window's room (the other pages keep
// their height). Reasons of one to five lines: no volume, hot water serving no floor, a split or a
// ducted heat pump whose power drawn is typed in W under names of growing length; in the dwelling
// and the tertiary modes; alone and with a list of records left out under it (the layout the
// window gives both), of a few lines and of more than the room holds. Pictures of the window are
// saved under $TALVO_CAPTURAS (Resultados-Motivo-N, Resultados-Motivo-Terciario-N, with
// "-Lista-M" for a reason laid out with a list of M lines, and "-Analisis" for the "Análisis" page,
// which says the same reason whole in place of its charts).
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/Calificable.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/results/PanelCalificacion.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/platform/ui/NombresALaVista.h"

namespace {

using proyecto_calculado::Cambio;

class MotivoSinCalificarTest : public RecorridoPrueba {
 protected:
  // The number of lines a label shows its text on.
  static int Lineas(const TLabel& l) {
    auto* q = qobject_cast<QLabel*>(l.Widget());
    return static_cast<int>(std::lround(q->height() / static_cast<double>(q->fontMetrics().lineSpacing())));
  }

  // What stands under the title on "Resultados" (the reason and, when shown, the list of `lista`
  // records) covers nothing, shows whole lines, and what lies below moved down with the picture's
  // bars, inside the page and the window.
  void RevisaBajoTitulo(TResultadosT& r, size_t lista) {
    ASSERT_TRUE(r.LSinCalificar->Visible());
    std::vector<const TControl*> bajoTitulo = {r.LSinCalificar};
    if (lista > 0) {
      ASSERT_NE(r.LSinCobertura->Visible(), r.MSinCobertura->Visible());
      ASSERT_EQ(r.MSinCobertura->Lines().Count(), static_cast<int>(lista));
      bajoTitulo.push_back(r.LSinCobertura->Visible() ? static_cast<TControl*>(r.LSinCobertura)
                                                      : static_cast<TControl*>(r.MSinCobertura));
      // The list under the reason.
      EXPECT_GE(bajoTitulo[1]->Top(), r.LSinCalificar->Top() + r.LSinCalificar->Height());
    } else {
      EXPECT_FALSE(r.LSinCobertura->Visible());
      EXPECT_FALSE(r.MSinCobertura->Visible());
    }
    // Under the title, and no other control on view shares a pixel with it (the scale picture is
    // the panel's ground).
    const TControl* titulo = dynamic_cast<TControl*>(r.FindComponent("Label113"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_GE(r.LSinCalificar->Top(), titulo->Top() + titulo->Height());
    for (const TControl* propio : bajoTitulo) {
      const QRect zona(propio->Left(), propio->Top(), propio->Width(), propio->Height());
      for (int i = 0; i < r.PResultados->ControlCount(); ++i) {
        const TControl* c = r.PResultados->Controls(i);
        if (c == r.Image12 || !c->Widget()->isVisible()) continue;
        if (std::find(bajoTitulo.begin(), bajoTitulo.end(), c) != bajoTitulo.end()) continue;
        const QRect otro(c->Left(), c->Top(), c->Width(), c->Height());
        EXPECT_FALSE(zona.intersects(otro))
            << c->Name() << " \"" << c->Caption() << "\" at " << c->Left() << "," << c->Top() << " under "
            << propio->Name() << ", rows " << zona.top() << ".." << zona.bottom();
        // Nothing moved off its page, nor the page off the window.
        EXPECT_TRUE(QRect(0, 0, r.TSResultados->Width(), r.TSResultados->Height()).contains(otro))
            << c->Name() << " at " << c->Left() << "," << c->Top() << " out of the page";
      }
    }
    EXPECT_LE(r.PageControl1->Top() + r.PageControl1->Height(), r.Height());
    // Whole lines: the reason shows all of its text, and so does the list's label; the list's box
    // as many whole lines as its height holds, and scrolls to the others.
    auto* motivo = qobject_cast<QLabel*>(r.LSinCalificar->Widget());
    EXPECT_GE(motivo->height(), motivo->heightForWidth(motivo->width()));
    if (auto* l = qobject_cast<QLabel*>(r.LSinCobertura->Widget()); r.LSinCobertura->Visible()) {
      EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    } else if (r.MSinCobertura->Visible()) {
      auto* m = qobject_cast<QPlainTextEdit*>(r.MSinCobertura->Widget());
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
    // The picture's bars moved with their limit labels (hidden for a building not rated, in
    // their rows all the same).
    const QImage imagen = r.PResultados->Grab().convertToFormat(QImage::Format_RGB32);
    for (int e = 0; e < resultados::kNumEscalas; ++e) {
      const TResultadosT::Escala& s = r.Escalas[e];
      for (int k = 0; k < 5; ++k) {
        const TLabel& l = *s.Limites[k];
        EXPECT_NE(imagen.pixel(l.Left() - 2, l.Top() + l.Height() / 2), qRgb(255, 255, 255))
            << "scale " << e << ", row " << k << ": no bar beside its label";
      }
    }
  }
};

// The lines of a list of `n` records left out, as the panel words them.
std::vector<std::string> ListaDe(int n) {
  std::vector<std::string> lineas;
  for (int k = 1; k <= n; ++k)
    lineas.push_back("Equipo \"Calentador " + std::to_string(k) +
                     "\" (Apoyo): no cubre demanda: no tiene ningún equipo; su demanda de calefacción la "
                     "cubre el sistema por defecto.");
  return lineas;
}

}  // namespace

TEST_F(MotivoSinCalificarTest, TheReasonStandsUnderTheTitleWholeAndCoversNothing) {
  ScopedDecimalSeparator coma(',');
  // A piece of a record's name of most of a line's half, to lengthen the reason that names it.
  const std::string largo =
      "del dormitorio principal de la planta primera, junto a la escalera y orientado al sur";
  // The dwelling's split and the office's ducted heat pump, each drawing a power typed in W, under
  // the name given (none: the file's own).
  auto split = [](const std::string& nombre) {
    std::vector<Cambio> c = {{"*[F] Potencia consumida refrigeracion SF kW.", "1250", 0}};
    if (!nombre.empty()) c.push_back({"*[S] nombre equipo.", nombre, 6});
    return c;
  };
  auto bomba = [](const std::string& nombre) {
    std::vector<Cambio> c = {{"*[F] Potencia consumida calefaccion BC kW.", "8850"}};
    if (!nombre.empty()) c.push_back({"*[S] nombre equipo.", nombre, 1});
    return c;
  };
  struct Caso {
    const char* fixture;
    bool terciario;
    std::vector<Cambio> cambios;
    int lineas;  // of the reason
    std::string captura;
  };
  const std::string casa = "completo_residencial.txt", oficina = "reales/terciario_etiquetas.txt";
  const std::vector<Caso> casos = {
      {casa.c_str(), false, {{"*[F] Volumen total acondicionado m3.", "0"}}, 1, "Resultados-Motivo-1"},
      {casa.c_str(), false, {{"*[F] Sup ACS.", "0"}}, 2, "Resultados-Motivo-2"},
      {casa.c_str(), false, split(""), 3, "Resultados-Motivo-3"},
      {casa.c_str(), false, split("Split " + largo + ", " + largo), 4, "Resultados-Motivo-4"},
      {casa.c_str(), false, split("Split " + largo + ", " + largo + ", " + largo + ", " + largo), 5,
       "Resultados-Motivo-5"},
      {oficina.c_str(), true, {{"*[F] Volumen total m3.", "0"}}, 1, "Resultados-Motivo-Terciario-1"},
      {oficina.c_str(), true, {{"*[F] Sup ACS.", "0"}}, 2, "Resultados-Motivo-Terciario-2"},
      {oficina.c_str(), true, bomba(""), 3, "Resultados-Motivo-Terciario-3"},
      {oficina.c_str(), true, bomba("Conductos " + largo + ", " + largo), 4, "Resultados-Motivo-Terciario-4"},
      {oficina.c_str(), true, bomba("Conductos " + largo + ", " + largo + ", " + largo + ", " + largo), 5,
       "Resultados-Motivo-Terciario-5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.captura);
    TForm1* form = AbreCambiado(c.fixture, c.cambios, c.terciario);
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          ASSERT_TRUE(r.LSinCalificar->Visible());
          EXPECT_EQ(Lineas(*r.LSinCalificar), c.lineas) << r.LSinCalificar->Caption();
          RevisaBajoTitulo(r, 0);
          Captura(&r, c.captura);
          // The window's layout with a list under the reason: a few lines, then more than the room
          // holds (the box that scrolls).
          const std::string motivo = r.LSinCalificar->Caption();
          for (int n : {3, 13}) {
            SCOPED_TRACE(n);
            r.ColocaBajoTitulo(motivo, ListaDe(n));
            RevisaBajoTitulo(r, static_cast<size_t>(n));
            Captura(&r, c.captura + "-Lista-" + std::to_string(n));
          }
          r.ShowCalificacion();
          // Only "Resultados" grows: "Análisis" keeps the tab row's design height, and
          // "Resultados" grows again when shown again.
          const int crecida = r.PageControl1->Height();
          TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
          EXPECT_LT(r.PageControl1->Height(), crecida);
          TestDriver::ClickTab(r.PageControl1, r.TSResultados);
          EXPECT_EQ(r.PageControl1->Height(), crecida);
          RevisaBajoTitulo(r, 0);
          // "Análisis" says the same in place of its charts, every line of it.
          TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
          ASSERT_TRUE(r.LSinCalificarAnalisis->Visible());
          EXPECT_EQ(r.LSinCalificarAnalisis->Caption(), motivo);
          auto* analisis = qobject_cast<QLabel*>(r.LSinCalificarAnalisis->Widget());
          EXPECT_GE(analisis->height(), analisis->heightForWidth(analisis->width()));
          Captura(&r, c.captura + "-Analisis");
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// The improvement study of a building that cannot be rated: each study tab says why (the box, then
// the reason beside its tables, whole and covering nothing) and its cells stay empty before the
// box, after it, whatever data type is chosen and after "Análisis de todas las posibles mejoras":
// no cell shows the name it has inside the program ("LL2" .. "LL285"), nor does any other control of
// the window show its own name. In the dwelling and the tertiary modes; pictures of each tab are
// saved as Analisis-SinCalificar[-Terciario]-<tab>.
TEST_F(MotivoSinCalificarTest, TheStudyTabsOfABuildingNotRatedShowTheReasonAndEmptyCells) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* fixture;
    bool terciario;
    std::vector<Cambio> cambios;
    std::string captura;
  };
  // The longest reason: a split drawing a power typed in W, under a long name.
  const std::string largo =
      "del dormitorio principal de la planta primera, junto a la escalera y orientado al sur";
  const Caso casos[] = {
      {"completo_residencial.txt", false, {{"*[F] Volumen total acondicionado m3.", "0"}}, "Analisis-SinCalificar"},
      {"completo_residencial.txt",
       false,
       {{"*[F] Potencia consumida refrigeracion SF kW.", "1250", 0},
        {"*[S] nombre equipo.", "Split " + largo + ", " + largo + ", " + largo + ", " + largo, 6}},
       "Analisis-SinCalificar-Largo"},
      {"reales/terciario_etiquetas.txt", true, {{"*[F] Volumen total m3.", "0"}}, "Analisis-SinCalificar-Terciario"},
  };
  const auto celdasVacias = [](const TResultadosT& r, const std::string& cuando) {
    for (int n = 2; n <= 285; ++n) {
      ASSERT_NE(r.LL[n], nullptr) << n;
      EXPECT_EQ(r.LL[n]->Caption(), "") << "case " << n << ", " << cuando;
    }
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.captura);
    TForm1* form = AbreCambiado(c.fixture, c.cambios, c.terciario);
    const std::string motivo = MotivoSinCalificacion(*form->GestorEdif->m_activo);
    ASSERT_FALSE(motivo.empty());
    En<TResultadosT>(
        "Análisis",
        [&](TResultadosT& r) {
          celdasVacias(r, "on opening");
          const struct {
            TTabSheet* hoja;
            TRadioGroup* tipo;
          } pestanas[] = {{r.TabSheet19, r.RGTipoDatosMejoraDemanda},
                          {r.TabSheet20, r.RGTipoDatosMejoraSistema},
                          {r.TabSheet6, r.RGTipoDatosMejoraDemandaComb},
                          {r.TabSheet7, r.RGTipoDatosMejoraSistemaComb},
                          {r.TabSheet8, r.RGTipoDatosMejoraDemandaSistemaCombi}};
          for (size_t i = 0; i < std::size(pestanas); ++i) {
            TTabSheet* hoja = pestanas[i].hoja;
            SCOPED_TRACE(hoja->Caption());
            driver.ClearMessages();
            TestDriver::ClickTab(r.PageControl2, hoja);
            EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{motivo}) << "the box";
            celdasVacias(r, "after the box");
            // The reason beside the tables, whole, on the page and over nothing else.
            const TLabel* l = r.LSinCalificarEstudio[i];
            ASSERT_TRUE(l->Widget()->isVisible());
            EXPECT_EQ(l->Caption(), motivo);
            auto* q = qobject_cast<QLabel*>(l->Widget());
            EXPECT_GE(q->height(), q->heightForWidth(q->width()));
            const TWinControl* panel = l->Parent();
            const QRect zona(l->Left(), l->Top(), l->Width(), l->Height());
            EXPECT_TRUE(QRect(0, 0, panel->Width(), panel->Height()).contains(zona));
            EXPECT_TRUE(QRect(QPoint(0, 0), hoja->Widget()->size())
                            .contains(q->mapTo(hoja->Widget(), QPoint(q->width() - 1, q->height() - 1))));
            for (int k = 0; k < panel->ControlCount(); ++k) {
              const TControl* otro = panel->Controls(k);
              if (otro == l || !otro->Widget()->isVisible()) continue;
              EXPECT_FALSE(zona.intersects(QRect(otro->Left(), otro->Top(), otro->Width(), otro->Height())))
                  << otro->Name();
            }
            const QRect clase(q->mapTo(r.Widget(), QPoint(0, 0)), q->size());
            const QRect panel20(r.Panel20->Widget()->mapTo(r.Widget(), QPoint(0, 0)), r.Panel20->Widget()->size());
            EXPECT_FALSE(clase.intersects(panel20)) << "under the class of the building";
            for (const std::string& nombre : NombresALaVista(r.Widget())) ADD_FAILURE() << nombre;
            Captura(&r, c.captura + "-" + hoja->Name());
            for (int d = 0; d < pestanas[i].tipo->Items().Count(); ++d) {
              TestDriver::ClickItem(pestanas[i].tipo, d);
              celdasVacias(r, pestanas[i].tipo->Items()[d]);
            }
          }
          driver.ClearMessages();
          TestDriver::ClickTab(r.PageControl2, r.TabSheet18);
          TestDriver::Click(r.BBAnalisisTotal);
          EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{motivo}) << "the box";
          celdasVacias(r, "after the whole analysis");
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
    Application->DestroyForms();
    FunBas = nullptr;
  }
}
