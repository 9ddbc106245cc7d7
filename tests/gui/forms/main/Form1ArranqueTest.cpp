// Start-up of the main window: folders, tables, the default building in Valencia, the splash
// pictures by work mode, the command line, and an orderly end when the installation is incomplete.
#include "Form1Prueba.h"
#include "core/funbas/FunBas.h"
#include "core/engine/calculo.h"
#include "gui/forms/main/Talvo.h"
#include "core/platform/db/DBTables.h"

namespace {

// A clean start-up is checked as a whole: folders derived from the test folder, the open tables,
// the program record's links to the window, the building manager's slots, and the default
// building's location, construction values and first page.
TEST_F(Form1Test, StartsWithTheDefaultBuildingInValenciaAndTheTitlePageUnderTheSplash) {
  RegistraPaginas();
  TForm1* form = ArrancaBien();
  ASSERT_TRUE(form->ArranqueCorrecto());
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
  EXPECT_EQ(form->CarpetaPrograma, carpeta_.string());
  EXPECT_EQ(form->CarpetaProyectos, carpeta_.string() + "/proyectos");
  EXPECT_EQ(form->AliasBaseDatos, "TALVO");
  EXPECT_EQ(std::filesystem::current_path(), carpeta_) << "the batch list is read from the program folder";
  EXPECT_TRUE(form->TableZonaClimatica->Active());
  // The climate table is opened on the program's database at start-up; the calculation then
  // reads its location's year straight from the database and may leave it closed.
  EXPECT_EQ(form->Table2->DatabaseName(), "TALVO");
  EXPECT_TRUE(form->Table3->Active());

  // The program record points at what the main window owns.
  const Programa& programa = Programa::Actual();
  EXPECT_EQ(programa.GestorEdif, form->GestorEdif);
  EXPECT_EQ(programa.Registro, &form->Registro);
  EXPECT_EQ(programa.Table2, form->Table2.get());

  // At start-up the active building is the same object as m_viejo, m_nuevo stays null, and the
  // calculation object already exists.
  Edificio* edificio = form->GestorEdif->m_activo;
  ASSERT_NE(edificio, nullptr);
  EXPECT_EQ(edificio, form->GestorEdif->m_viejo);
  EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
  EXPECT_NE(edificio->GetCalculo(), nullptr);

  // The default location is checked by province and city index as well as by name, so a change in
  // either list's order fails here even when the text still matches.
  const Localizacion lugar = edificio->GetLocalizacion();
  EXPECT_EQ(lugar.IndiceProvincia, 47);
  EXPECT_EQ(lugar.IndiceCiudad, 18);
  EXPECT_EQ(lugar.Localidad, "Valencia");
  EXPECT_EQ(lugar.Altitud, 8);
  EXPECT_FLOAT_EQ(lugar.Latitud, 39.48f);
  EXPECT_EQ(lugar.ZonaClimatica, "B3");
  EXPECT_EQ(lugar.ZonaRadiacion, 3);
  EXPECT_EQ(edificio->GetDatosGenerales().TipoCertificacion, "Existente");

  // The float fields are compared with FLOAT_EQ to allow for rounding, while the bridge modes and
  // the pillar mode text must match exactly.
  const Construccion c = edificio->GetConstruccion();
  EXPECT_FLOAT_EQ(c.EspesorForjado, 0.2f);
  EXPECT_FLOAT_EQ(c.AnchuraPilar, 0.3f);
  EXPECT_EQ(c.ModoPuentes, 5);
  EXPECT_EQ(c.PuentesPilares, 0);
  EXPECT_EQ(c.ExistenPilares, 0);
  EXPECT_EQ(c.PuentesVentanas, 2);
  EXPECT_EQ(c.Higrometria, 0);
  EXPECT_EQ(c.ModoLongitudPilares, "Estimados");
  // The default thermal bridges of zone B3 (jambs, slabs, pillars).
  EXPECT_FLOAT_EQ(c.ULVentanas, 0.27f);
  EXPECT_FLOAT_EQ(c.FiVentanas, 0.63f);
  EXPECT_FLOAT_EQ(c.ULForjados, 0.42f);
  EXPECT_FLOAT_EQ(c.ULPilares, 0.87f);

  // The window as the user first meets it: the cover over the tab row, the title page below.
  EXPECT_TRUE(form->Panel44->Visible());
  EXPECT_FALSE(form->Image7->Picture().Empty());
  EXPECT_FALSE(form->Image5->Picture().Empty());
  EXPECT_FALSE(form->Memo1->Visible());
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  // The date picker starts on today's date, and the version field is read-only and holds the
  // default version text.
  EXPECT_EQ(form->DateTimePicker1->Date(), Date());
  EXPECT_EQ(form->EditVersion->Text(), "TALVO v2.0");
  EXPECT_TRUE(form->EditVersion->ReadOnly());
  EXPECT_TRUE(form->SalirPrograma.empty());
  EXPECT_TRUE(form->EsquemaColor.empty());
  EXPECT_TRUE(form->PaginaSiguiente.empty());
}

// The title is set on the active building after start-up and before Show, so the sheet must be
// filled when the window appears and not only during start-up.
TEST_F(Form1Test, TheTitleSheetShowsTheNewBuildingWhenTheWindowAppears) {
  TForm1* form = ArrancaBien();
  DatosGenerales datos = form->GestorEdif->m_activo->GetDatosGenerales();
  datos.EdifTitulo = "Bloque de viviendas";
  form->GestorEdif->m_activo->SetDatosGenerales(datos);
  form->Show();
  EXPECT_EQ(form->EEdifTitulo->Text(), "Bloque de viviendas");
}

// Each case sets the work mode before start-up and then checks the cover loaded into Image7 and
// the new building's certification kind. An empty cover name means Image7 must stay empty.
TEST_F(Form1Test, SplashPicturesAndCertificationKindFollowTheWorkMode) {
  struct Caso {
    int tipoCalculos, he1;
    const char* portada;  // "" = no picture loaded
    const char* tipo;     // certification kind of the new building
  };
  const Caso casos[] = {
      {0, 0, "caratula.bmp", "Nuevo"},       {1, 0, "", "Nuevo"}, {2, 0, "caratulaE.bmp", "Existente"},
      {2, 4, "caratulaHE.bmp", "Existente"}, {3, 0, "", "Nuevo"}, {4, 0, "", "Existente"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tipoCalculos) + "/" + std::to_string(caso.he1));
    // A picture that tells the three covers apart.
    if (*caso.portada != '\0') {
      std::filesystem::remove(carpeta_ / "bmp" / caso.portada);
      QImage dibujo(caso.tipoCalculos * 10 + caso.he1 + 1, 7, QImage::Format_RGB32);
      dibujo.fill(Qt::white);
      dibujo.save(QString::fromStdString((carpeta_ / "bmp" / caso.portada).string()), "BMP");
    }
    Programa::Actual().Modos.RTipoCalculos = caso.tipoCalculos;
    Programa::Actual().Modos.RGHE1 = caso.he1;
    TForm1* form = ArrancaBien();
    ASSERT_TRUE(form->ArranqueCorrecto());
    if (*caso.portada == '\0') {
      EXPECT_TRUE(form->Image7->Picture().Empty());
    } else {
      EXPECT_EQ(form->Image7->Picture().Width(), caso.tipoCalculos * 10 + caso.he1 + 1);
    }
    EXPECT_EQ(form->GestorEdif->m_activo->GetDatosGenerales().TipoCertificacion, caso.tipo);
    // After each case the forms are destroyed and the program record is reset, so the next
    // start-up begins from a default Programa with only its own modes set.
    Application->DestroyForms();
    Programa::Actual() = Programa{};
  }
}

// Each case moves one required file aside and expects the start-up to fail with one AVISO that
// names the file and leaves no building manager.
TEST_F(Form1Test, AMissingTableOrPictureEndsTheStartUpWithAMessageAndNoBuilding) {
  struct Caso {
    const char* falta;
    const char* enElMensaje;
  };
  const Caso casos[] = {{"talvo.sqlite", "talvo.sqlite"}, {"bmp/caratulaE.bmp", "caratulaE.bmp"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.falta);
    const std::filesystem::path falta = carpeta_ / caso.falta;
    const std::filesystem::path aparte = carpeta_ / "aparte";
    // The file is only renamed, and it is renamed back at the end of the loop, so the next case
    // again has the file that the earlier case removed.
    std::filesystem::rename(falta, aparte);
    driver.ClearMessages();
    TForm1* form = Arranca();
    EXPECT_FALSE(form->ArranqueCorrecto());
    EXPECT_EQ(form->GestorEdif, nullptr) << "no window without a building";
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].caption, "AVISO");
    EXPECT_NE(driver.Messages()[0].text.find("TALVO no puede arrancar"), std::string::npos);
    EXPECT_NE(driver.Messages()[0].text.find(caso.enElMensaje), std::string::npos)
        << driver.Messages()[0].text;
    Application->DestroyForms();
    std::filesystem::rename(aparte, falta);
  }
}

TEST_F(Form1Test, ATableMissingFromTheDatabaseIsNamedInTheMessage) {
  // A database without the climate-zone table.
  std::filesystem::remove(carpeta_ / "talvo.sqlite");
  { std::ofstream vacio(carpeta_ / "talvo.sqlite"); }
  // The empty file stands in for the database, so the start-up fails on the missing climate-zone
  // table and the message names that table, not the file.
  TForm1* form = Arranca();
  EXPECT_FALSE(form->ArranqueCorrecto());
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("zonaclimaticaM"), std::string::npos) << driver.Messages()[0].text;
}

// The argument list includes the program name first. No argument or one argument returns true and
// leaves that argument, or nothing, in OpcionIntegracion, while two arguments return false after a
// single "Mal uso" AVISO.
TEST_F(Form1Test, CommandLineTakesAtMostOneArgument) {
  struct Caso {
    std::vector<std::string> argumentos;
    bool sigue;
    const char* opcion;
  };
  const Caso casos[] = {
      {{"talvo"}, true, ""},
      {{"talvo", "OpcionAnalisis"}, true, "OpcionAnalisis"},
      {{"talvo", "uno", "dos"}, false, ""},
  };
  for (const Caso& caso : casos) {
    // OpcionIntegracion is shared global state that the previous case may have set, so it is
    // cleared before each call.
    OpcionIntegracion.clear();
    driver.ClearMessages();
    EXPECT_EQ(LeeLineaOrdenes(caso.argumentos), caso.sigue);
    EXPECT_EQ(OpcionIntegracion, caso.opcion);
    if (caso.sigue) {
      EXPECT_TRUE(driver.Messages().empty());
    } else {
      ASSERT_EQ(driver.Messages().size(), 1u);
      EXPECT_EQ(driver.Messages()[0].text, "Mal uso");
      EXPECT_EQ(driver.Messages()[0].caption, "AVISO");
    }
  }
}

// Even with an option already set, the start-up stays unintegrated: ModoIntegrado is false, no
// certification output appears in the projects folder, and the caption is the new project's.
TEST_F(Form1Test, AnArgumentIsIgnoredInThisConfiguration) {
  OpcionIntegracion = "OpcionCertificacion";
  TForm1* form = ArrancaBien();
  EXPECT_TRUE(form->ArranqueCorrecto());
  EXPECT_FALSE(form->ModoIntegrado);
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "proyectos" / "SalidaCertificacion.txt"));
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
}

// Destroying the forms must clear the global Form1 and the three links the window put in the
// program record, so no later reader finds a freed manager, register or table.
TEST_F(Form1Test, TheDestroyedWindowLeavesNoPointersInTheProgramRecord) {
  ArrancaBien();
  Application->DestroyForms();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Programa::Actual().GestorEdif, nullptr);
  EXPECT_EQ(Programa::Actual().Registro, nullptr);
  EXPECT_EQ(Programa::Actual().Table2, nullptr);
}

}  // namespace
