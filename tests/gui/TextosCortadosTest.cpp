// Every text of the program's pages readable whole at the design size: no label, radio button,
// check box, group title or button text wider than its control, out of the box that holds it or
// under the control beside it, and no drop-down list narrower than its longest item. The pages
// are reached as a user reaches them, with every type of the envelope pages in use so that every
// box shows; each page is saved under $TALVO_CAPTURAS, named after its window and page. No control
// shows its own name in place of a text.
#include <QAbstractButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/editor/Envolvente.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/library/UCrearMuro.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/ChartFrame.h"
#include "gui/platform/ui/NombresALaVista.h"
#include "gui/platform/ui/TextosCortados.h"

namespace {

class TextosCortadosTest : public RecorridoPrueba {
 protected:
  TForm1* Abre(const std::string& fixture, bool terciario = false) {
    TForm1* form = AbreProyectoDePrueba(fixture, terciario);
    // Every type of every envelope family in use, so that every box of those pages shows.
    Edificio* e = form->GestorEdif->m_activo;
    Construccion c = e->GetConstruccion();
    for (FamiliaTipos f : {FamiliaTipos::MurosExt, FamiliaTipos::MurosOtros, FamiliaTipos::CubiertasHz,
                           FamiliaTipos::CubiertasIncl, FamiliaTipos::CubiertasOtras,
                           FamiliaTipos::SuelosTerreno, FamiliaTipos::SuelosOtros})
      PonCuentaTipos(c, f, NumeroTiposMaximo(f) - 1);
    e->SetConstruccion(c);
    return form;
  }

  // Checks what the window shows now and saves its picture as `nombre`.
  void Revisa(TForm& ventana, const std::string& nombre, bool captura = true) {
    if (captura) Captura(&ventana, nombre);
    for (const std::string& corte : TextosCortados(ventana.Widget()))
      ADD_FAILURE() << nombre << ": " << corte;
    for (const std::string& propio : NombresALaVista(ventana.Widget()))
      ADD_FAILURE() << nombre << ": shows its own name: " << propio;
  }

  void RevisaElEditor(TForm1* form, const std::string& prefijo) {
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          for (TTabSheet* hoja :
               {f.TSGlobales, f.TSLocalidad, f.TSMuros, f.TSCubiertas, f.TSSuelos, f.TSHuecos}) {
            if (!hoja->TabVisible()) continue;
            TestDriver::ClickTab(f.PageControl1, hoja);
            Revisa(f, prefijo + "-" + hoja->Name());
          }
          // The thermal bridges from the building's construction: their three groups of choices.
          TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
          TestDriver::Click(f.Global()->RBPuentesTipicos);
          Revisa(f, prefijo + "-TSGlobales-PuentesTipicos");
          // The longest province's name, in the box and in its list.
          TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
          TPaginaLocalidad& l = *f.Localidad();
          TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf("SANTA CRUZ DE TENERIFE"));
          Revisa(f, prefijo + "-TSLocalidad-Tenerife");
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  }
};

// The labels of a chart's axes that the user cannot read whole, as last drawn: a label out of the
// chart, drawn into less room than its text needs, or under a control the chart carries.
std::vector<std::string> EtiquetasCortadas(const TChart* grafica) {
  std::vector<std::string> cortes;
  const QRect toda(0, 0, grafica->Width(), grafica->Height());
  for (const TChartAxisLabel& l : grafica->AxisLabels()) {
    const std::string nombre = grafica->Name() + " \"" + l.Text + "\"";
    const TFont& fuente = l.Axis == &grafica->LeftAxis() ? grafica->LeftAxis().LabelsFont()
                                                         : grafica->BottomAxis().LabelsFont();
    const int ancho =
        QFontMetrics(chartdraw::QtFont(fuente)).horizontalAdvance(QString::fromStdString(l.Text));
    if (!toda.contains(l.Place)) cortes.push_back(nombre + ": runs out of the chart");
    if (l.Place.width() < ancho)
      cortes.push_back(nombre + ": needs " + std::to_string(ancho) + " px, has " +
                       std::to_string(l.Place.width()));
    for (const QObject* o : grafica->Widget()->children()) {
      const auto* control = qobject_cast<const QWidget*>(o);
      if (control != nullptr && control->isVisible() && control->geometry().intersects(l.Place))
        cortes.push_back(nombre + ": under " + textos_cortados::Nombre(control, ""));
    }
  }
  return cortes;
}

TEST_F(TextosCortadosTest, TheBuildingEditorsPagesShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  RevisaElEditor(Abre("completo_residencial.txt"), "DefEdificio-Residencial");
  Application->DestroyForms();
  FunBas = nullptr;
  RevisaElEditor(Abre("completo_terciario.txt", true), "DefEdificio-Terciario");
}

// With an improved building, so that the Base/Mejorado switch shows in the windows' toolbars.
TEST_F(TextosCortadosTest, TheSystemsPagesShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Abre("completo_residencial.txt");
  form->DuplicateEdificio();
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        // The building's node: the page of a new service, whose kind is chosen.
        TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
        for (int item = 0; item < f.RGTipoServicio->Items().Count(); ++item) {
          TestDriver::ClickItem(f.RGTipoServicio, item);
          const std::string nombre = "TEquipos-Servicio" + std::to_string(item);
          Revisa(f, nombre);
          // Each kind of equipment of the panel, with the groups it shows.
          TControl* panel = f.Control<TControl>(TipoDeItem(item)->Panel);
          ASSERT_NE(panel, nullptr);
          for (QAbstractButton* b : panel->Widget()->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || !b->isCheckable()) continue;
            b->click();
            Revisa(f, nombre + " " + b->text().toStdString(), false);
          }
        }
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  Application->DestroyForms();
  FunBas = nullptr;
  form = Abre("completo_terciario.txt", true);
  form->DuplicateEdificio();
  ASSERT_TRUE(form->TabSistemas->TabVisible());
  En<TSistemas>(
      "Sistemas",
      [&](TSistemas& s) {
        for (int i = 0; i < s.PCSistemas->PageCount(); ++i) {
          TTabSheet* hoja = s.PCSistemas->Pages(i);
          if (!hoja->TabVisible()) continue;
          TestDriver::ClickTab(s.PCSistemas, hoja);
          Revisa(s, "Sistemas-" + std::to_string(i));
        }
        TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TabSistemas); });
}

TEST_F(TextosCortadosTest, TheConstructionLibraryWindowsShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Abre("completo_residencial.txt");
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSMuros);
        auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(muros, nullptr);
        driver.AnswerModal<TFMuros>(
            [&](TFMuros& m) {
              Revisa(m, "FMuros-Todos");
              TestDriver::Pick(m.CBSubtipo, 1);
              Revisa(m, "FMuros-Subtipo");
              driver.AnswerModal<TFCrearMuro>([&](TFCrearMuro& b) { Revisa(b, "FCrearMuro-MuroExt"); },
                                              mrCancel);
              TestDriver::Click(m.BitBtnAnadirNuevoCerra);
            },
            mrCancel);
        TestDriver::Click(muros->Boton("SBMuroExt1"));
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
}

// The HE1 window in the work mode with both methods, every page of both; and the "Análisis" page
// of the results window with every tab of the improvement study, after the whole study.
TEST_F(TextosCortadosTest, TheHE1AndStudyWindowsShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
  form->RGHE1->SetItemIndex(3);  // "Con HE1 Fichas+Lider": both HE1 methods
  form->ApplyFormaTrabajo();
  ASSERT_TRUE(form->TSHE1->TabVisible());
  En<THE1>(
      "HE1",
      [&](THE1& f) {
        const struct {
          TTabSheet* metodo;
          TPageControl* paginas;
        } metodos[] = {{f.TSimplificado, f.PageControl6}, {f.TGeneral, f.PageControl5}};
        for (const auto& m : metodos) {
          TestDriver::ClickTab(f.PageControl4, m.metodo);
          for (int i = 0; i < m.paginas->PageCount(); ++i) {
            TTabSheet* hoja = m.paginas->Pages(i);
            if (!hoja->TabVisible()) continue;
            TestDriver::ClickTab(m.paginas, hoja);
            Revisa(f, "HE1-" + m.metodo->Name() + "-" + hoja->Name());
          }
        }
        // The tables' field names cut at ten letters head their columns as whole words.
        for (TDBGrid* maximos : {f.DBGrid14, f.DBGrid4})
          EXPECT_EQ(maximos->Titles(),
                    (std::vector<std::string>{"CERRAMIENTO", "UPROYECTO", "UMAX", "CUMPLIMIENTO"}));
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  En<TResultadosT>(
      "Análisis",
      [&](TResultadosT& r) {
        TestDriver::Click(r.BBAnalisisTotal);
        for (TTabSheet* hoja :
             {r.TabSheet18, r.TabSheet19, r.TabSheet20, r.TabSheet6, r.TabSheet7, r.TabSheet8}) {
          TestDriver::ClickTab(r.PageControl2, hoja);
          Revisa(r, "ResultadosT-Analisis-" + hoja->Name());
        }
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
}

// A dwelling's monthly results run into thousands of kWh: every label of the monthly charts' axes
// and of the hourly chart's is whole, inside its chart and clear of the chart's copy and print
// buttons (over the top of the left axis until the axis made room for them).
TEST_F(TextosCortadosTest, TheResultsChartsShowTheirAxisLabelsWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
  bool miles = false;
  const auto revisaGrafica = [&](TResultadosT& r, TChart* grafica, const std::string& nombre) {
    ASSERT_TRUE(grafica->Widget()->isVisible()) << nombre;
    grafica->Image();
    // The detail panel lies over the rating panel by design: the chart's texts are what is checked.
    Captura(&r, nombre);
    ASSERT_FALSE(grafica->AxisLabels().empty()) << nombre;
    for (const TChartAxisLabel& l : grafica->AxisLabels())
      if (l.Axis == &grafica->LeftAxis() && l.Text.find('.') != std::string::npos) miles = true;
    for (const std::string& corte : EtiquetasCortadas(grafica)) ADD_FAILURE() << nombre << ": " << corte;
  };
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        TestDriver::Click(r.BBVerdetalle);
        const struct {
          TChart* grafica;
          const char* nombre;
        } mensuales[] = {{r.Chart6, "Resultados-Demanda"},
                         {r.Chart5, "Resultados-EnergiaFinal"},
                         {r.Chart10, "Resultados-EnergiaPrimaria"},
                         {r.Chart7, "Resultados-Emisiones"}};
        for (int i = 0; i < r.PageControl3->PageCount(); ++i) {
          TestDriver::ClickTab(r.PageControl3, r.PageControl3->Pages(i));
          revisaGrafica(r, mensuales[i].grafica, mensuales[i].nombre);
        }
        TestDriver::ClickTab(r.PageControl1, r.TSTemp);
        TestDriver::ClickItem(r.RGTipoGraficaTemp, 0);
        revisaGrafica(r, r.Chart8, "Resultados-Temp2D");
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_TRUE(miles) << "no monthly figure in thousands: the walk does not test the widest labels";
}

}  // namespace
