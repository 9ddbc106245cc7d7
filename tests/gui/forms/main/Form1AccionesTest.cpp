// Toolbar actions: the hot-water gate, duplicate, switch, delete, new project, open, save, print,
// the About text, and closing with the save question.
#include "Form1Prueba.h"
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/BaseCalculo.h"

namespace {

// Records what the main window asked of its neighbours.
struct Llamadas {
  // Calls are kept in order as "Calcula <mode>", "Guarda" and "Impresor".
  std::vector<std::string> lista;
  // Replaces three Vecinos() hooks with recorders. GuardaProyecto returns true, which reports a
  // successful save.
  void Instala() {
    Vecinos().Calcula = [this](Edificio*, Registrador&, const std::string& modo) {
      lista.push_back("Calcula " + modo);
    };
    Vecinos().GuardaProyecto = [this] {
      lista.push_back("Guarda");
      return true;
    };
    Vecinos().MuestraImpresor = [this] { lista.push_back("Impresor"); };
  }
};

TEST_F(Form1Test, WithoutHotWaterSavePrintAndDuplicateAreRefused) {
  TForm1* form = ArrancaYEntra();
  Llamadas llamadas;
  llamadas.Instala();
  AnadeServicio(Activo(), "No", "No", "Calefaccion");
  EXPECT_FALSE(form->HasSistemaACS());
  struct Caso {
    TSpeedButton* boton;
    const char* mensaje;
    std::vector<std::string> llamadas;  // the main window's save and print still calculate
  };
  form->SBImpresor->Show();
  const Caso casos[] = {
      {form->SBGuardar, "No puede guardar sin ningún sistema de ACS.", {"Calcula Todo"}},
      {form->SBImpresor, "No puede imprimir sin ningún sistema de ACS.", {"Calcula Todo"}},
      {form->SBDuplicar, "No puede duplicar sin ningún sistema de ACS.", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.boton->Name());
    // Messages and recorded calls are cleared each pass, so each case is checked on its own.
    driver.ClearMessages();
    llamadas.lista.clear();
    TestDriver::Click(caso.boton);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, caso.mensaje);
    EXPECT_EQ(driver.Messages()[0].caption, "Valor incorrecto");
    EXPECT_EQ(llamadas.lista, caso.llamadas);
    EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
  }
}

// A record counts when its hot-water or combined field is exactly "Si"; a lower-case "si" does
// not. The case's record is added after a "No"/"No" one, so the check must look past the first
// record. An empty list gives false.
TEST_F(Form1Test, AnyEquipmentRecordWithHotWaterOrACombinedBoilerCounts) {
  struct Caso {
    const char* acs;
    const char* mixto;
    bool tiene;
  };
  TForm1* form = ArrancaBien();
  for (const Caso& caso :
       {Caso{"Si", "No", true}, Caso{"No", "Si", true}, Caso{"No", "No", false}, Caso{"si", "", false}}) {
    Activo()->ClearSistemasResidenciales();
    AnadeServicio(Activo(), "No", "No");
    AnadeServicio(Activo(), caso.acs, caso.mixto);
    EXPECT_EQ(form->HasSistemaACS(), caso.tiene) << caso.acs << "/" << caso.mixto;
  }
  Activo()->ClearSistemasResidenciales();
  EXPECT_FALSE(form->HasSistemaACS()) << "no service at all";
}

// Duplicating creates m_nuevo with a calculo of its own, makes it active, and selects item 1. It
// swaps Duplicar for Borrar and shows the comparison tab in colour. Item 0 then activates m_viejo
// and greys the window, with Panel9 turning clSilver.
TEST_F(Form1Test, DuplicatingMakesTheImprovedBuildingWithItsOwnCalculation) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  AnadeServicio(Activo(), "Si", "No");
  TestDriver::Click(form->SBDuplicar);
  GestorEdifActivo& gestor = *form->GestorEdif;
  ASSERT_NE(gestor.m_nuevo, nullptr);
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  EXPECT_NE(gestor.m_nuevo->GetCalculo(), nullptr);
  EXPECT_NE(gestor.m_nuevo->GetCalculo(), gestor.m_viejo->GetCalculo());
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_FALSE(form->SBDuplicar->Visible());
  EXPECT_TRUE(form->SBBorrar->Visible());
  EXPECT_TRUE(form->TSComparacion->TabVisible());
  EXPECT_EQ(form->EsquemaColor, "Colores");

  TestDriver::ClickItem(form->RGEdificio, 0);
  EXPECT_EQ(gestor.m_activo, gestor.m_viejo);
  EXPECT_EQ(form->EsquemaColor, "Gris");
  EXPECT_EQ(form->Panel9->Color(), clSilver);

  // A second duplicate only refreshes the title page.
  Edificio* mejorado = gestor.m_nuevo;
  // With an improved building already present, DuplicateEdificio keeps the same m_nuevo and leaves
  // the base active.
  form->DuplicateEdificio();
  EXPECT_EQ(gestor.m_nuevo, mejorado);
  EXPECT_EQ(gestor.m_activo, gestor.m_viejo);
}

// For each shown building, the improved one is titled "Rehabilitado" and the shown one is deleted.
// The survivor becomes m_viejo and active, and the toolbar returns to one building. The title
// field shows "Rehabilitado" only when the base was the one deleted.
TEST_F(Form1Test, DeletingTheShownBuildingGoesBackToOneBuilding) {
  RegistraPaginas();
  for (const int mostrado : {0, 1}) {
    SCOPED_TRACE(mostrado);
    TForm1* form = ArrancaYEntra();
    AnadeServicio(Activo(), "Si", "No");
    form->DuplicateEdificio();
    GestorEdifActivo& gestor = *form->GestorEdif;
    Edificio* base = gestor.m_viejo;
    Edificio* mejorado = gestor.m_nuevo;
    DatosGenerales datos = mejorado->GetDatosGenerales();
    datos.EdifTitulo = "Rehabilitado";
    mejorado->SetDatosGenerales(datos);
    // The title was set on the building directly, so ShowTituloAutor is called to bring it into
    // the page fields.
    form->ShowTituloAutor();
    TestDriver::ClickItem(form->RGEdificio, mostrado);
    TestDriver::Click(form->SBBorrar);
    // Deleting the base makes the improved building the base; deleting the improved one leaves the base.
    Edificio* queda = mostrado == 0 ? mejorado : base;
    EXPECT_EQ(gestor.m_viejo, queda);
    EXPECT_EQ(gestor.m_nuevo, nullptr);
    EXPECT_EQ(gestor.m_activo, queda);
    EXPECT_EQ(form->EsquemaColor, "Colores");
    EXPECT_FALSE(form->RGEdificio->Visible());
    EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
    EXPECT_TRUE(form->SBDuplicar->Visible());
    EXPECT_FALSE(form->SBBorrar->Visible());
    EXPECT_FALSE(form->TSComparacion->TabVisible());
    EXPECT_EQ(form->EEdifTitulo->Text(), mostrado == 0 ? "Rehabilitado" : "");
    // DestroyForms lets the next pass start a fresh main window.
    Application->DestroyForms();
  }
}

// Sets Burgos/E1, a typed title, a duplicate and a file name, then answers IDNO to the question
// that "Nuevo" asks. The location survives. Services, title, improved building and file name do
// not, and the caption becomes "Nuevo.txt".
TEST_F(Form1Test, ANewProjectKeepsTheLocationAndGetsTheStartUpDefaults) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  AnadeServicio(Activo(), "Si", "No");
  Localizacion lugar = Activo()->GetLocalizacion();
  lugar.Localidad = "Burgos";
  lugar.ZonaClimatica = "E1";
  Activo()->SetLocalizacion(lugar);
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  TestDriver::Type(form->EEdifTitulo, "Casa antigua");
  form->DuplicateEdificio();
  form->SetCaption("/datos/casa.txt");

  driver.AnswerMessages({IDNO});  // the changed project is dropped
  TestDriver::Click(form->SBNuevo);
  // Confirms the save question was actually asked and consumed the IDNO.
  EXPECT_TRUE(driver.AllAnswersUsed());
  GestorEdifActivo& gestor = *form->GestorEdif;
  EXPECT_EQ(gestor.m_nuevo, nullptr);
  EXPECT_EQ(gestor.m_activo, gestor.m_viejo);
  EXPECT_NE(Activo()->GetCalculo(), nullptr);
  EXPECT_EQ(Activo()->GetLocalizacion(), lugar);
  EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 0);
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
  EXPECT_EQ(form->EEdifTitulo->Text(), "");
  EXPECT_FALSE(form->RGEdificio->Visible());
  EXPECT_TRUE(form->SBDuplicar->Visible());
  EXPECT_FALSE(form->SBBorrar->Visible());
  EXPECT_FALSE(form->TSComparacion->TabVisible());
  EXPECT_EQ(form->EsquemaColor, "Colores");
  // The same defaults as at start-up: the work mode's kind and the construction data.
  EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Existente");
  const Construccion c = Activo()->GetConstruccion();
  EXPECT_EQ(c.PuentesVentanas, 2);
  EXPECT_EQ(c.ModoLongitudPilares, "Estimados");
  EXPECT_FLOAT_EQ(c.EspesorForjado, 0.2f);
  EXPECT_EQ(c.ModoPuentes, 5);
  // The thermal bridges of the kept zone.
  float ul[7], fi[7];
  // Fills the seven ul and seven fi values of the kept zone. ul[0] must equal the construction's
  // ULVentanas, which is 0.29 for E1.
  TFunBas::GetPuentesTermicosZona(Activo(), ul[0], ul[1], ul[2], ul[3], ul[4], ul[5], ul[6], fi[0], fi[1],
                                  fi[2], fi[3], fi[4], fi[5], fi[6]);
  EXPECT_FLOAT_EQ(c.ULVentanas, ul[0]);
  EXPECT_FLOAT_EQ(c.ULVentanas, 0.29f) << "zone E1";
}

// The project reader as a stand-in: what it leaves in the manager and tells the main window.
struct LectorPrueba {
  // lecturas counts reads. mejorado decides whether an improved building is created, and tipo is
  // written into the read building's TipoCertificacion.
  int lecturas = 0;
  bool mejorado = false;
  std::string tipo = "Nuevo";
  void Instala() {
    // Each read rebuilds the manager through NewEdificio and gives the active building a calculo.
    // With mejorado set, it also creates the improved building, leaves it active with its own
    // calculo, and reports TieneMejorado.
    Vecinos().AbreProyecto = [this] {
      ++lecturas;
      GestorEdifActivo* gestor = Form1->GestorEdif;
      gestor->NewEdificio();
      DatosGenerales datos = gestor->m_activo->GetDatosGenerales();
      datos.TipoCertificacion = tipo;
      datos.EdifTitulo = "Leído";
      gestor->m_activo->SetDatosGenerales(datos);
      new calculo(gestor->m_activo);
      if (mejorado) {
        gestor->CreateNuevo();
        new calculo(gestor->m_activo);
      }
      AperturaProyecto abierto;
      abierto.Abierto = true;
      abierto.TieneMejorado = mejorado;
      abierto.Titulo = "/datos/casa.txt";
      abierto.Version = "TALVO v1.1";
      abierto.HayFecha = true;
      abierto.Fecha = TDate{2008, 5, 20};
      return abierto;
    };
  }
};

// The reader wrote "Nuevo", yet the default mode shows "Existente". The window follows the active
// improved building with item 1, colours and the " - Edificio Mejorado" caption suffix. The read
// date is also stored as Programa::Actual().Fecha.
TEST_F(Form1Test, OpeningAProjectShowsTheBuildingTheReaderLeftActiveAsAnExistingOne) {
  TForm1* form = ArrancaYEntra();
  LectorPrueba lector;
  lector.mejorado = true;
  lector.Instala();
  TestDriver::Click(form->SBAbrir);
  GestorEdifActivo& gestor = *form->GestorEdif;
  EXPECT_EQ(lector.lecturas, 1);
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_EQ(form->EsquemaColor, "Colores");
  EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Existente") << "existing-buildings mode";
  EXPECT_EQ(form->EEdifTitulo->Text(), "Leído");
  EXPECT_EQ(form->EditVersion->Text(), "TALVO v1.1");
  EXPECT_EQ(form->DateTimePicker1->Date(), (TDate{2008, 5, 20}));
  EXPECT_EQ(Programa::Actual().Fecha, (TDate{2008, 5, 20})) << "the date the next save writes";
  EXPECT_EQ(form->Caption(), "/datos/casa.txt - Edificio Mejorado");
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_FALSE(form->SBDuplicar->Visible());
  EXPECT_TRUE(form->SBBorrar->Visible());

  // A project without an improved building brings the toolbar back to one building.
  lector.mejorado = false;
  // A second open reports no improved building, so m_nuevo is cleared and Duplicar comes back.
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(gestor.m_nuevo, nullptr);
  EXPECT_EQ(form->Caption(), "/datos/casa.txt");
  EXPECT_FALSE(form->RGEdificio->Visible());
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  EXPECT_TRUE(form->SBDuplicar->Visible());
  EXPECT_FALSE(form->SBBorrar->Visible());
}

// With Modos.RGHE1 at 4, the selector shows for the improved building. Duplicar, Borrar and the
// comparison tab all stay hidden.
TEST_F(Form1Test, InOnlyHE1ModeAnOpenedProjectOffersNeitherDuplicateNorDelete) {
  Programa::Actual().Modos.RGHE1 = 4;
  TForm1* form = ArrancaYEntra();
  LectorPrueba lector;
  lector.mejorado = true;
  lector.Instala();
  TestDriver::Click(form->SBAbrir);
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_FALSE(form->SBDuplicar->Visible());
  EXPECT_FALSE(form->SBBorrar->Visible());
  EXPECT_FALSE(form->TSComparacion->TabVisible());
}

// With Modos.RTipoCalculos at 0, the reader's "Nuevo" is kept, unlike the default mode in the test
// above. Item 0 is selected because no improved building was read.
TEST_F(Form1Test, OpeningInTheOfficialModeKeepsTheKindOfTheFile) {
  Programa::Actual().Modos.RTipoCalculos = 0;
  TForm1* form = ArrancaYEntra();
  LectorPrueba lector;
  lector.Instala();
  form->OpenProyecto();
  EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Nuevo");
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
}

// The improved building is active after duplicating. Once IDNO lets the project go and the file
// dialog returns nothing, the base building is active again with the grey scheme.
TEST_F(Form1Test, ACancelledOpenLeavesTheBaseBuildingActive) {
  TForm1* form = ArrancaYEntra();
  AnadeServicio(Activo(), "Si", "No");
  form->DuplicateEdificio();
  Edificio* base = form->GestorEdif->m_viejo;
  driver.AnswerMessages({IDNO});     // the changed project may go
  TestDriver::Click(form->SBAbrir);  // no file chosen: a cancelled dialog
  EXPECT_EQ(Activo(), base);
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  EXPECT_EQ(form->EsquemaColor, "Gris");
}

// The hook reads the title back, so text typed into EEdifTitulo must reach the building before
// GuardaProyecto runs. SBGuardar calculates before saving; SaveProyecto only saves.
TEST_F(Form1Test, SaveStoresThePageCalculatesAndSavesThenShowsThePageAgain) {
  TForm1* form = ArrancaYEntra();
  Llamadas llamadas;
  llamadas.Instala();
  AnadeServicio(Activo(), "Si", "No");
  // Page 0 of PageControlTitulo holds EEdifTitulo.
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  TestDriver::Type(form->EEdifTitulo, "Casa nueva");
  Vecinos().GuardaProyecto = [&] {
    llamadas.lista.push_back("Guarda " + Activo()->GetDatosGenerales().EdifTitulo);
    return true;
  };
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(llamadas.lista, (std::vector<std::string>{"Calcula Todo", "Guarda Casa nueva"}));
  EXPECT_TRUE(driver.Messages().empty());

  // The page windows' save (SaveProyecto) does not calculate.
  llamadas.lista.clear();
  form->SaveProyecto();
  EXPECT_EQ(llamadas.lista, (std::vector<std::string>{"Guarda Casa nueva"}));
}

TEST_F(Form1Test, PrintShowsTheTitlePageAndTheReportDialog) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  Llamadas llamadas;
  llamadas.Instala();
  AnadeServicio(Activo(), "Si", "No");
  // The print starts from TSMuros so the switch to TSTituloAutor can be seen.
  form->PageControl1->SetActivePage(form->TSMuros);
  form->SBImpresor->Show();
  TestDriver::Click(form->SBImpresor);
  EXPECT_EQ(llamadas.lista, (std::vector<std::string>{"Calcula Todo", "Impresor"}));
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Form1Test, AboutShowsItsLinesForTheKindOfTheBuilding) {
  TForm1* form = ArrancaYEntra();
  TestDriver::Click(form->SBAcerca);
  EXPECT_TRUE(form->Panel44->Visible());
  EXPECT_TRUE(form->Memo1->Visible());
  EXPECT_TRUE(form->BBZonaClimatica->Visible());
  const std::vector<std::string>& lineas = form->Memo1->Lines().Lines();
  ASSERT_EQ(lineas.size(), 25u);
  EXPECT_EQ(lineas[0], " ");
  EXPECT_EQ(lineas[1], "\t- Campo de aplicación de Talvo");
  EXPECT_EQ(lineas[3].rfind("TALVO Rehabilitación es una versión", 0), 0u);
  EXPECT_EQ(lineas[4], " ");
  EXPECT_EQ(lineas[15], "\t- Principios básicos de Talvo ");
  EXPECT_EQ(lineas[21], "\t- Autores/Versión");
  EXPECT_EQ(lineas[23], "Es la versión 2.1");
  EXPECT_EQ(lineas[24], " ");
  TestDriver::Click(form->BBZonaClimatica);
  EXPECT_FALSE(form->Panel44->Visible());

  DatosGenerales datos = Activo()->GetDatosGenerales();
  for (const auto& [tipo, cuantas, cuarta] :
       {std::tuple<const char*, size_t, const char*>{"Nuevo", 25u, "Es de aplicación para nuevos edificios"},
        std::tuple<const char*, size_t, const char*>{"Otro", 23u, "En este programa se realiza"}}) {
    datos.TipoCertificacion = tipo;
    Activo()->SetDatosGenerales(datos);
    // SBAcercaClick is called directly so the text is rebuilt for each kind.
    form->SBAcercaClick(form->SBAcerca);
    ASSERT_EQ(form->Memo1->Lines().Count(), static_cast<int>(cuantas)) << tipo;
    EXPECT_EQ(form->Memo1->Lines()[3].rfind(cuarta, 0), 0u) << tipo;
  }
}

TEST_F(Form1Test, TheCloseQuestionSavesEndsOrKeepsTheProgramOpen) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool guardado;  // what the save reports
    bool termina;
    bool guarda;  // whether a save was attempted
  };
  // IDOK ends the program only when the save reports success. IDNO ends without saving, and
  // IDCANCEL keeps the program open without saving. Whenever it stays open, SalirPrograma goes
  // back to "No".
  const Caso casos[] = {
      {"OK, saved", IDOK, true, true, true},
      {"OK, save cancelled or failed", IDOK, false, false, true},
      {"No", IDNO, true, true, false},
      {"Cancel", IDCANCEL, true, false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TForm1* form = ArrancaYEntra();
    AnadeServicio(Activo(), "Si", "No");
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
    TestDriver::Type(form->EEdifTitulo, "Última palabra");
    std::vector<std::string> guardados;
    Vecinos().GuardaProyecto = [&] {
      guardados.push_back(Activo()->GetDatosGenerales().EdifTitulo);
      return caso.guardado;
    };
    form->SalirPrograma = "Si";
    driver.ClearMessages();
    driver.AnswerMessages({caso.respuesta});
    form->Close();
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "¿Quiere guardar el proyecto?");
    EXPECT_EQ(driver.Messages()[0].caption, "Confirmar");
    // The box offers exactly OK, No and Cancel, matching the three answers tested.
    EXPECT_EQ(driver.Messages()[0].flags, MB_OKNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(Application->Terminated(), caso.termina);
    EXPECT_EQ(guardados,
              caso.guarda ? std::vector<std::string>{"Última palabra"} : std::vector<std::string>{})
        << "the last typed text is stored before the save";
    if (!caso.termina) {
      EXPECT_EQ(form->SalirPrograma, "No");
    }
    Application->DestroyForms();
  }
}

// The building has no service at all. After IDOK, the save refuses with its own message and the
// program stays open.
TEST_F(Form1Test, ACloseWithoutHotWaterRefusesTheSaveAndStaysOpen) {
  TForm1* form = ArrancaYEntra();
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  TestDriver::Type(form->EEdifTitulo, "Casa sin ACS");  // a change, so that closing asks
  driver.AnswerMessages({IDOK});
  form->Close();
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"¿Quiere guardar el proyecto?",
                                                             "No puede guardar sin ningún sistema de ACS."}));
  EXPECT_FALSE(Application->Terminated());
}

// While the splash shows, Close only hides it. Nothing was changed, so the second Close ends the
// program without asking.
TEST_F(Form1Test, TheFirstCloseOnlyHidesTheSplash) {
  TForm1* form = ArrancaBien();
  form->Show();
  form->Close();
  EXPECT_FALSE(form->Panel44->Visible());
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_FALSE(Application->Terminated());
  // The second ends the program; nothing was changed since start-up, so without a question.
  form->Close();
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(Form1Test, InOnlyHE1ModeClosingAsksNothing) {
  // With Modos.RGHE1 at 4, Close ends the program at once without any message.
  Programa::Actual().Modos.RGHE1 = 4;
  TForm1* form = ArrancaYEntra();
  form->Close();
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(Form1Test, EntrarAndTheIconHideTheSplash) {
  // Clicking either "Entrar" or the icon hides the splash panel, the icon and the label.
  for (const bool icono : {false, true}) {
    TForm1* form = ArrancaBien();
    form->Show();
    TestDriver::Click(icono ? static_cast<TControl*>(form->Image5) : form->Label144);
    EXPECT_FALSE(form->Panel44->Visible());
    EXPECT_FALSE(form->Image5->Visible());
    EXPECT_FALSE(form->Label144->Visible());
    Application->DestroyForms();
  }
}

}  // namespace

namespace {

// Only GuardaProyecto is replaced, so SBGuardar's real calculation runs. It fills the base results
// with a positive first heating demand and a series in Registro, and loads 10.4 for the January
// temperature from the climate tables.
TEST_F(Form1Test, TheMainWindowsSaveRunsTheAnnualCalculationOfTheActiveBuilding) {
  TForm1* form = ArrancaYEntra();
  AnadeServicio(Activo(), "Si", "No");
  int guardados = 0;
  Vecinos().GuardaProyecto = [&] {
    ++guardados;
    return true;
  };
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(guardados, 1);
  const BaseCalculo base = Activo()->GetCalculo()->GetBaseCalculo();
  EXPECT_GT(base.DemandaCalef[0], 0.0f) << "the Valencia building needs heating";
  EXPECT_FALSE(form->Registro.Series.empty());
  EXPECT_EQ(Activo()->GetDatosClimaticos().TempEneroCapital, 10.4f) << "Valencia's January, from the tables";
}

}  // namespace
