// What follows the report dialog ("Impresor"), through the program's own windows:
// - left with "Salir", each action of a page window with a printer icon that returns to the title
//   page ("Nuevo", "Abrir", "Duplicar", "Borrar") shows there the project now active, and a title
//   typed over it is in the building once the page is left and shown again, in its save, and in
//   the project opened again;
// - a close asked for while the dialog runs the improvement study again for its report (the close
//   box, which the window system sends to the dialog's window, or a click on "Salir") stops the
//   study after the case in hand, writes no document and closes the dialog; the close box of the
//   results window stops its own study on "Análisis" the same way.
// Each title page and dialog is saved under $TALVO_CAPTURAS.
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/study/EstudioMejoras.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

// The project printed from, with its parties, and the one "Abrir" opens after it.
constexpr const char* kImpreso = "reales/vivienda_etiquetas.txt";
constexpr const char* kAbierto = "unifamiliar_tipologias.txt";

class TrasImprimirTest : public RecorridoPrueba {
 protected:
  // What the title page shows: each party edit's text and the certification kind.
  static std::vector<std::string> TituloMostrado(TForm1* form) {
    std::vector<std::string> t;
    for (const auto& [edit, miembro] : form->EditsDeTitulo()) t.push_back(edit->Name() + "=" + edit->Text());
    t.push_back("RGCertificacion=" + std::to_string(form->RGCertificacion->ItemIndex()));
    return t;
  }
  // The main window as a first start leaves it, in the work mode with both HE1 methods (the HE1
  // window has a printer icon).
  TForm1* ArrancaConHE1() {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    form->RGHE1->SetItemIndex(3);
    form->ApplyFormaTrabajo();
    return form;
  }
  // The title page a first start shows.
  std::vector<std::string> TituloDeArranque() {
    const std::vector<std::string> t = TituloMostrado(ArrancaConHE1());
    Application->DestroyForms();
    FunBas = nullptr;
    return t;
  }
  // The title page the main window's own "Abrir" shows for `fixture`.
  std::vector<std::string> TituloAbierto(const std::string& fixture) {
    TForm1* form = AbreProyectoDePrueba(fixture);
    const std::vector<std::string> t = TituloMostrado(form);
    Application->DestroyForms();
    FunBas = nullptr;
    return t;
  }
  // The page window of `pagina` ("Resultados", "Analisis" or "HE1"), reached from its tab of the
  // main window, where `accion` runs.
  void EnVentana(TForm1* form, const std::string& pagina, const std::function<void(TVentanaPagina&)>& accion) {
    if (pagina == "HE1") {
      En<THE1>(pagina, [&](THE1& f) { accion(f); }, [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
      return;
    }
    TTabSheet* hoja = pagina == "Analisis" ? form->TSAnalisis : form->TSResultados;
    En<TResultadosT>(pagina, [&](TResultadosT& r) { accion(r); }, [&] { TestDriver::ClickTab(form->PageControl1, hoja); });
  }
  // The window's printer icon, the dialog left with "Salir" without printing.
  void ImprimeYSale(TVentanaPagina& w) {
    bool mostrado = false;
    driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
      mostrado = true;
      TestDriver::Click(d.BitBtn1);
    });
    TestDriver::Click(w.BotonDeBarra(AccionBarra::Imprimir));
    EXPECT_TRUE(mostrado) << "the report dialog; messages:\n" << Mensajes();
  }
  // The building editor opened from "Global" and left by its title tab: the main window's title
  // page is left and shown again.
  void PasaPorElEditor(TForm1* form) {
    En<TDefEdificio>(
        "editor", [](TDefEdificio& f) { TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor); },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  }
};

// The house printed from "Resultados" and from "HE1", the dialog left with "Salir", then each
// action of that window that returns to the title page: the page shows what a first start shows
// ("Nuevo"), the opened project's parties ("Abrir"), the building's own ("Duplicar", and "Borrar"
// of an improved building whose title was retyped). A title typed there is then in the building
// after the page is left and shown again, in the save, and on the title page of the project opened
// again.
TEST_F(TrasImprimirTest, AfterThePrintDialogTheTitlePageShowsTheActiveProjectAndKeepsWhatIsTyped) {
  ScopedDecimalSeparator coma(',');
  const std::vector<std::string> arranque = TituloDeArranque();
  const std::vector<std::string> impreso = TituloAbierto(kImpreso);
  const std::vector<std::string> abierto = TituloAbierto(kAbierto);
  ASSERT_NE(impreso, arranque);
  ASSERT_NE(abierto, impreso);
  const std::filesystem::path otro = carpeta_ / "otro.txt";
  std::filesystem::copy_file(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / kAbierto, otro);

  struct Accion {
    AccionBarra Boton;
    const char* Nombre;
  };
  const Accion acciones[] = {{AccionBarra::Nuevo, "Nuevo"},
                             {AccionBarra::Abrir, "Abrir"},
                             {AccionBarra::Duplicar, "Duplicar"},
                             {AccionBarra::Borrar, "Borrar"}};
  int guardado = 0;
  for (const char* pagina : {"Resultados", "HE1"}) {
    for (const Accion& a : acciones) {
      const std::string caso = std::string(pagina) + "-" + a.Nombre;
      SCOPED_TRACE(caso);
      TForm1* form = AbreProyectoDePrueba(kImpreso);
      form->RGHE1->SetItemIndex(3);
      form->ApplyFormaTrabajo();
      ASSERT_EQ(TituloMostrado(form), impreso);
      std::vector<std::string> esperado = a.Boton == AccionBarra::Nuevo   ? arranque
                                          : a.Boton == AccionBarra::Abrir ? abierto
                                                                          : impreso;
      if (a.Boton == AccionBarra::Borrar) {
        // The improved building, its title retyped, is the one on view and deleted.
        TestDriver::Click(form->SBDuplicar);
        ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
        TestDriver::Type(form->EEdifTitulo, "Casa mejorada");
        TestDriver::Focus(form->EEdifDireccion);
      }
      if (a.Boton == AccionBarra::Abrir) driver.AnswerFile(otro.string());
      EnVentana(form, pagina, [&](TVentanaPagina& w) {
        ImprimeYSale(w);
        TestDriver::Click(w.BotonDeBarra(a.Boton));
      });
      // The project opened tells what its open replaced; nothing else is said.
      const std::string mensajes = Mensajes();
      if (a.Boton == AccionBarra::Abrir) {
        EXPECT_EQ(mensajes.rfind("Atención: Algunos valores del proyecto", 0), 0u) << mensajes;
      } else {
        EXPECT_EQ(mensajes, "");
      }
      EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
      EXPECT_EQ(TituloMostrado(form), esperado);
      for (const auto& [edit, miembro] : form->EditsDeTitulo())
        EXPECT_EQ(Activo()->GetDatosGenerales().*miembro, edit->Text()) << edit->Name();
      if (a.Boton == AccionBarra::Nuevo) {
        EXPECT_EQ(form->Caption(), "Nuevo.txt");
      }
      if (a.Boton == AccionBarra::Abrir) {
        EXPECT_EQ(form->GestorEdif->RutaProyecto, otro.string());
      }
      if (a.Boton == AccionBarra::Duplicar) {
        EXPECT_EQ(Activo(), form->GestorEdif->m_nuevo);
      }
      if (a.Boton == AccionBarra::Borrar) {
        EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
      }
      Captura(form, "Form1-tras-Impresor-" + caso);

      // The new client's title typed, the page left and shown again.
      const std::string titulo = "Casa de " + caso;
      TestDriver::Type(form->EEdifTitulo, titulo);
      PasaPorElEditor(form);
      EXPECT_EQ(Mensajes(), "");
      EXPECT_EQ(Activo()->GetDatosGenerales().EdifTitulo, titulo);
      EXPECT_EQ(form->EEdifTitulo->Text(), titulo);
      // Saved (the new project given a hot-water service first, which a save needs) and opened
      // again.
      if (Activo()->GetNumSistemasResidenciales() == 0) AnadeServicio(Activo(), "Si", "No");
      const std::string ruta = (carpeta_ / "proyectos" / ("tecleado" + std::to_string(++guardado))).string();
      driver.AnswerFile(ruta);
      TestDriver::Click(form->SBGuardar);
      EXPECT_EQ(Mensajes(), "");
      const std::string guardadoEn = form->GestorEdif->RutaProyecto;
      // The improved building goes into "X_M.txt" beside "X.txt".
      const std::string mejorado = guardadoEn.substr(0, guardadoEn.size() - 4) + "_M.txt";
      EXPECT_NE((Lee(guardadoEn) + Lee(mejorado)).find("*[S] Edificio Titulo.\r\n" + titulo + "\r\n"), std::string::npos)
          << guardadoEn;
      TestDriver::Click(form->SBNuevo);
      driver.AnswerFile(guardadoEn);
      TestDriver::Click(form->SBAbrir);
      EXPECT_EQ(Mensajes(), "");
      EXPECT_EQ(form->EEdifTitulo->Text(), titulo);
      Application->DestroyForms();
      FunBas = nullptr;
    }
  }
}

// The house never studied, its improvement report asked for on "Análisis": the dialog runs the
// study again, and a close asked for meanwhile (a close the window system sends to the dialog's
// window, a click on "Salir" sent to the button or to the window at the button's place) stops it
// after the case in hand: no document, no message, the study not recorded, the dialog closed.
TEST_F(TrasImprimirTest, ACloseWhileTheReportRunsTheStudyStopsItAndWritesNothing) {
  ScopedDecimalSeparator coma(',');
  auto clic = [](QObject* destino, QPointF en) {
    QCoreApplication::postEvent(destino, new QMouseEvent(QEvent::MouseButtonPress, en, en, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(destino, new QMouseEvent(QEvent::MouseButtonRelease, en, en, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
  };
  struct Caso {
    const char* que;
    std::function<void(TFormImpresor&)> pide;
  };
  const std::vector<Caso> casos = {
      {"close box",
       [](TFormImpresor& d) { QCoreApplication::postEvent(d.Widget()->windowHandle(), new QCloseEvent); }},
      {"Salir", [&](TFormImpresor& d) { clic(d.BitBtn1->Widget(), QPointF(10, 10)); }},
      {"Salir-ventana",
       [&](TFormImpresor& d) {
         QWidget* boton = d.BitBtn1->Widget();
         clic(d.Widget()->windowHandle(), boton->mapTo(boton->window(), QPointF(10, 10)));
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    TForm1* form = AbreProyectoDePrueba(kImpreso);
    Edificio* casa = Activo();
    ASSERT_FALSE(estudio::EstudioAlDia(*casa, casa->GetEstudioModificaciones()));
    EnVentana(form, "Analisis", [&](TVentanaPagina& w) {
      driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
        ASSERT_TRUE(d.BitBtn3->Visible());
        ASSERT_NE(d.Widget()->windowHandle(), nullptr);
        // The request is made once the dialog has begun the study; the study's first step that
        // lets the window system's events in meets it.
        int estudios = 0;
        const auto estudia = d.EstudiaMejoras;
        d.EstudiaMejoras = [&](Edificio& e) {
          ++estudios;
          c.pide(d);
          return estudia(e);
        };
        TestDriver::Click(d.BitBtn3);
        EXPECT_EQ(estudios, 1);
        EXPECT_EQ(d.ModalResult(), mrCancel) << "the dialog closes";
        EXPECT_EQ(d.Caption(), "Impresor");
        EXPECT_FALSE(d.CGauge5->Visible());
        EXPECT_EQ(d.UltimoDocumento(), "");
        Captura(&d, std::string("Impresor-estudio-parado-") + c.que);
      });
      TestDriver::Click(w.BotonDeBarra(AccionBarra::Imprimir));
      TestDriver::ClickTab(w.PageControl1, w.TSTituloAutor);
    });
    EXPECT_EQ(Mensajes(), "");
    EXPECT_TRUE(documentos.empty());
    EXPECT_FALSE(estudio::EstudioAlDia(*casa, casa->GetEstudioModificaciones())) << "the study was stopped";
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// Counts the passes of the event loop that reach it: each delivery posts the next.
class Pasadas : public QObject {
 public:
  std::function<void(int)> En;
  bool Activo = false;
  int N = 0;
  void Empieza() {
    Activo = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    if (!Activo) return true;
    ++N;
    if (En) En(N);
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    return true;
  }
};

// A close during the study's last steps, after the last point where it stops between cases: the
// study ends complete, and the close is honoured before the document is written. The passes the
// study lets the window system's events in are counted on a first run; on a second the close is
// posted so that the last of them meets it.
TEST_F(TrasImprimirTest, ACloseDuringTheStudysLastCaseIsHonouredBeforeTheDocument) {
  ScopedDecimalSeparator coma(',');
  int total = 0;
  for (const bool cierra : {false, true}) {
    SCOPED_TRACE(cierra ? "close at the last pass" : "counting the passes");
    TForm1* form = AbreProyectoDePrueba(kImpreso);
    Edificio* casa = Activo();
    ASSERT_FALSE(estudio::EstudioAlDia(*casa, casa->GetEstudioModificaciones()));
    documentos.clear();
    EnVentana(form, "Analisis", [&](TVentanaPagina& w) {
      driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
        Pasadas pasadas;
        pasadas.En = [&](int n) {
          if (cierra && n == total - 1)
            QCoreApplication::postEvent(d.Widget()->windowHandle(), new QCloseEvent);
        };
        const auto estudia = d.EstudiaMejoras;
        d.EstudiaMejoras = [&](Edificio& e) {
          pasadas.Empieza();
          const estudio::ResultadoEstudio r = estudia(e);
          pasadas.Activo = false;
          return r;
        };
        TestDriver::Click(d.BitBtn3);
        if (!cierra) {
          total = pasadas.N;
          EXPECT_NE(d.UltimoDocumento(), "");
          d.SetModalResult(mrCancel);
          return;
        }
        EXPECT_EQ(pasadas.N, total);
        EXPECT_EQ(d.ModalResult(), mrCancel) << "the dialog closes";
        EXPECT_EQ(d.UltimoDocumento(), "");
      });
      TestDriver::Click(w.BotonDeBarra(AccionBarra::Imprimir));
      TestDriver::ClickTab(w.PageControl1, w.TSTituloAutor);
    });
    ASSERT_GT(total, 2);
    EXPECT_EQ(Mensajes(), "");
    EXPECT_EQ(documentos.empty(), cierra);
    EXPECT_TRUE(estudio::EstudioAlDia(*casa, casa->GetEstudioModificaciones())) << "the study is complete";
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// The close box of the results window while its "Análisis" page runs the whole study: the study
// stops after the case in hand, unrecorded, and the window closes.
TEST_F(TrasImprimirTest, TheCloseBoxDuringTheStudyOnAnalisisStopsIt) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba(kImpreso);
  Edificio* casa = Activo();
  bool enCurso = false;
  En<TResultadosT>(
      "Analisis",
      [&](TResultadosT& r) {
        ASSERT_NE(r.Widget()->windowHandle(), nullptr);
        QTimer::singleShot(0, r.Widget(), [&] {
          enCurso = r.CGauge5->Visible();
          QCoreApplication::postEvent(r.Widget()->windowHandle(), new QCloseEvent);
        });
        TestDriver::Click(r.BBAnalisisTotal);
        EXPECT_EQ(r.ModalResult(), mrCancel) << "the window closes";
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
  EXPECT_TRUE(enCurso);
  EXPECT_FALSE(estudio::EstudioAlDia(*casa, casa->GetEstudioModificaciones())) << "the study was stopped";
}


// The same close on "Análisis", met by the study's last pass: the study ends complete and kept,
// and the window closes as asked.
TEST_F(TrasImprimirTest, ACloseDuringTheLastCaseOnAnalisisClosesTheWindow) {
  ScopedDecimalSeparator coma(',');
  int total = 0;
  for (const bool cierra : {false, true}) {
    SCOPED_TRACE(cierra ? "close at the last pass" : "counting the passes");
    TForm1* form = AbreProyectoDePrueba(kImpreso);
    Edificio* casa = Activo();
    En<TResultadosT>(
        "Analisis",
        [&](TResultadosT& r) {
          Pasadas pasadas;
          pasadas.En = [&](int n) {
            if (cierra && n == total - 1)
              QCoreApplication::postEvent(r.Widget()->windowHandle(), new QCloseEvent);
          };
          pasadas.Empieza();
          TestDriver::Click(r.BBAnalisisTotal);
          pasadas.Activo = false;
          if (!cierra) {
            total = pasadas.N;
            EXPECT_NE(r.ModalResult(), mrCancel);
            return;
          }
          EXPECT_EQ(pasadas.N, total);
          EXPECT_EQ(r.ModalResult(), mrCancel) << "the window closes";
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
    ASSERT_GT(total, 2);
    EXPECT_TRUE(estudio::EstudioAlDia(*casa, casa->GetEstudioModificaciones())) << "the study is complete";
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

}  // namespace
