// "Nuevo" after a project: the new project shows at once, on the title page, what a first start
// shows (today's date, this program's version, the parties as a first start leaves them), and
// nothing of the project left passes into it, whichever window the button is pressed on and however
// the save question is answered. Each title page is saved under $TALVO_CAPTURAS.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

class NuevoProyectoTest : public RecorridoPrueba {
 protected:
  // What the title page shows: each party edit's text, the date and the version.
  struct Titulo {
    std::vector<std::string> Partes;
    TDate Fecha;
    std::string Version;
    bool operator==(const Titulo&) const = default;
  };
  static Titulo TituloMostrado(TForm1* form) {
    Titulo t;
    for (const auto& [edit, miembro] : form->EditsDeTitulo()) t.Partes.push_back(edit->Text());
    t.Fecha = form->DateTimePicker1->Date();
    t.Version = form->EditVersion->Text();
    return t;
  }
  // What a first start shows on its title page.
  Titulo TituloDeArranque(bool terciario) {
    TForm1* form = ArrancaYEntra();
    if (terciario) form->RGTipoEdificioRT->SetItemIndex(1);
    form->ApplyFormaTrabajo();
    const Titulo t = TituloMostrado(form);
    Application->DestroyForms();
    FunBas = nullptr;
    return t;
  }

  // The new project, at once on the title page: what a first start shows, the new building holds
  // no party, and a save writes today's date.
  void ExpectNuevo(TForm1* form, const Titulo& arranque, const std::string& captura) {
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
    const Titulo mostrado = TituloMostrado(form);
    EXPECT_TRUE(mostrado == arranque)
        << "date " << DateToStr(mostrado.Fecha) << ", version " << mostrado.Version;
    EXPECT_EQ(mostrado.Fecha, Date());
    EXPECT_EQ(Programa::Actual().Fecha, Date());
    EXPECT_EQ(form->Caption(), "Nuevo.txt");
    EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
    for (const auto& [edit, miembro] : form->EditsDeTitulo())
      EXPECT_EQ(Activo()->GetDatosGenerales().*miembro, edit->Text()) << edit->Name();
    const std::string guardado = EscribeProyecto(*Activo(), Programa::Actual().Fecha);
    EXPECT_NE(guardado.find("*[S] Fecha.\r\n" + DateToStr(Date()) + "\r\n"), std::string::npos);
    Captura(form, captura);
  }
};

// The project left, a whole house with its parties dated 12/03/2007, and "Nuevo" from the main
// window and from each page window it reaches; from the main window after a house of an older
// generation (its version text); then from the main window with a party typed and not left, the
// save question answered "No" (the new project), "Cancelar" (the project stays, the party typed in
// it) and "Aceptar" (saved with the party, then the new project).
TEST_F(NuevoProyectoTest, NewAfterAProjectShowsTodayAndNothingOfTheProjectLeft) {
  ScopedDecimalSeparator coma(',');
  const Titulo arranque = TituloDeArranque(false);
  ASSERT_EQ(arranque.Fecha, Date());
  struct Caso {
    const char* Nombre;
    std::function<void(TForm1*)> PulsaNuevo;
  };
  const std::vector<Caso> casos = {
      {"principal", [](TForm1* form) { TestDriver::Click(form->SBNuevo); }},
      {"Global",
       [this](TForm1* form) {
         En<TDefEdificio>(
             "editor", [](TDefEdificio& f) { TestDriver::Click(f.SBNuevo); },
             [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
       }},
      {"Muros",
       [this](TForm1* form) {
         En<TDefEdificio>(
             "editor",
             [](TDefEdificio& f) {
               TestDriver::ClickTab(f.PageControl1, f.TSMuros);
               TestDriver::Click(f.SBNuevo);
             },
             [&] { TestDriver::ClickTab(form->PageControl1, form->TSMuros); });
       }},
      {"Equipos",
       [this](TForm1* form) {
         En<TTEquipos>(
             "Equipos", [](TTEquipos& f) { TestDriver::Click(f.SBNuevo); },
             [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
       }},
      {"Resultados",
       [this](TForm1* form) {
         En<TResultadosT>(
             "Resultados", [](TResultadosT& r) { TestDriver::Click(r.SBNuevo); },
             [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nombre);
    TForm1* form = AbreProyectoDePrueba("reales/vivienda_etiquetas.txt");
    ASSERT_EQ(form->DateTimePicker1->Date(), (TDate{2007, 3, 12}));
    ASSERT_EQ(form->EPromotorNombre->Text(), "Luis");
    caso.PulsaNuevo(form);
    EXPECT_EQ(Mensajes(), "") << "the project just opened is left without a question";
    ExpectNuevo(form, arranque, std::string("Form1-Nuevo-desde-") + caso.Nombre);
    Application->DestroyForms();
    FunBas = nullptr;
  }
  // After a house of an older generation, whose open shows its own version text.
  {
    TForm1* form = AbreProyectoDePrueba("reales/vivienda_tabla_v20.txt");
    ASSERT_NE(form->EditVersion->Text(), "TALVO v2.0");
    ASSERT_NE(form->DateTimePicker1->Date(), Date());
    TestDriver::Click(form->SBNuevo);
    EXPECT_EQ(Mensajes(), "");
    ExpectNuevo(form, arranque, "Form1-Nuevo-tras-antiguo");
    Application->DestroyForms();
    FunBas = nullptr;
  }

  // A party typed on the title page, the focus still in its edit.
  const std::string carpeta = (carpeta_ / "proyectos").string();
  for (const int respuesta : {IDNO, IDCANCEL, IDOK}) {
    SCOPED_TRACE(respuesta);
    TForm1* form = AbreProyectoDePrueba("reales/vivienda_etiquetas.txt");
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(1));
    TestDriver::Type(form->EPromotorNombre, "Luisa");
    driver.AnswerMessages({respuesta});
    if (respuesta == IDOK) driver.AnswerFile(carpeta + "/tecleado");
    TestDriver::Click(form->SBNuevo);
    EXPECT_EQ(Mensajes(), "Confirmar: ¿Quiere guardar el proyecto?\n");
    if (respuesta == IDCANCEL) {
      // Nothing left: the project, its date and the party typed stay.
      EXPECT_EQ(form->EPromotorNombre->Text(), "Luisa");
      EXPECT_EQ(Activo()->GetDatosGenerales().PromotorNombre, "Luisa");
      EXPECT_EQ(form->DateTimePicker1->Date(), (TDate{2007, 3, 12}));
      EXPECT_NE(form->Caption(), "Nuevo.txt");
    } else {
      ExpectNuevo(form, arranque,
                  respuesta == IDNO ? "Form1-Nuevo-tecleado-No" : "Form1-Nuevo-tecleado-Aceptar");
      // The focus leaving the edit now stores what the new project shows.
      TestDriver::Focus(form->EPromotorApellidos);
      EXPECT_EQ(Activo()->GetDatosGenerales().PromotorNombre, "");
    }
    if (respuesta == IDOK) {
      const std::string guardado = Lee(carpeta + "/tecleado.txt");
      EXPECT_NE(guardado.find("*[S] Promotor Nombre.\r\nLuisa\r\n"), std::string::npos);
      EXPECT_NE(guardado.find("*[S] Fecha.\r\n12/03/2007\r\n"), std::string::npos);
    }
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// The same in the tertiary mode, after an office of several zones, from the main window and from
// the building editor (its "Global" page lists the zones). The "Sistemas" window's "Nuevo" acts on
// its own systems only.
TEST_F(NuevoProyectoTest, NewAfterATertiaryProjectShowsTodayAndNothingOfTheProjectLeft) {
  ScopedDecimalSeparator coma(',');
  const Titulo arranque = TituloDeArranque(true);
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "Global" : "principal");
    TForm1* form = AbreProyectoDePrueba("reales/terciario_etiquetas.txt", true);
    ASSERT_GT(Activo()->GetNumRecintos(), 1);
    ASSERT_EQ(form->DateTimePicker1->Date(), (TDate{2009, 6, 2}));
    if (editor) {
      En<TDefEdificio>(
          "editor", [](TDefEdificio& f) { TestDriver::Click(f.SBNuevo); },
          [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    } else {
      TestDriver::Click(form->SBNuevo);
    }
    EXPECT_EQ(Mensajes(), "");
    ExpectNuevo(form, arranque, editor ? "Form1-Nuevo-terciario-Global" : "Form1-Nuevo-terciario");
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// A project file without a date (a labelled file may leave it out) opened after a dated project
// shows today's date, as a project begun now, not the date of the project left; saved, it is dated
// so.
TEST_F(NuevoProyectoTest, AFileWithoutADateOpensWithTodaysNotThePreviousProjects) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("reales/vivienda_etiquetas.txt");
  ASSERT_EQ(form->DateTimePicker1->Date(), (TDate{2007, 3, 12}));
  std::string bytes =
      Lee(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/unifamiliar_tipologias.txt");
  const std::string fecha = "*[S] Fecha.\r\n14/03/2024\r\n";
  ASSERT_NE(bytes.find(fecha), std::string::npos);
  bytes.erase(bytes.find(fecha), fecha.size());
  const std::filesystem::path sinFecha = carpeta_ / "sin_fecha.txt";
  Form1Test::Escribe(sinFecha, bytes);
  driver.AnswerFile(sinFecha.string());
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(form->GestorEdif->RutaProyecto, sinFecha.string()) << Mensajes();
  EXPECT_EQ(form->DateTimePicker1->Date(), Date());
  EXPECT_EQ(Programa::Actual().Fecha, Date());
  EXPECT_EQ(form->EPromotorNombre->Text(), "Promotora del Turia");
  Captura(form, "Form1-Abierto-sin-fecha");
}

}  // namespace
