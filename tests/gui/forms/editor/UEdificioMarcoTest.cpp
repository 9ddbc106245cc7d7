// The editor's frame driven as a user drives it: opened from the main window's tabs, handing
// other tabs back, the hot-water gate, the toolbar, the Base/Mejorado switch, the close rule.
#include "EditorPrueba.h"

#include "gui/platform/chart/Chart.h"

namespace {

TEST_F(EditorTest, OpensOnThePageOfTheMainWindowsTabAndOffersOnlyThePagesItHas) {
  TForm1* form = Principal();
  EXPECT_TRUE(form->TSGlobales->TabVisible());
  EXPECT_TRUE(form->TSLocalidad->TabVisible());
  EXPECT_TRUE(form->TSMuros->TabVisible()) << "the walls page";
  std::string activa;
  bool muros = true, equipos = true;
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    activa = f.PageControl1->ActivePage()->Name();
    muros = f.TSMuros->TabVisible();
    equipos = f.TSEquipos->TabVisible();
    EXPECT_EQ(Form1->SalirPrograma, "Si");
    EXPECT_EQ(f.Caption(), Form1->Caption());
    Captura(&f, "DefEdificio-Global");
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    EXPECT_EQ(Form1->PaginaSiguiente, "CiudadEntorno");
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSLocalidad);
    AlTitulo(f);
  });
  EXPECT_EQ(activa, "TSGlobales");
  EXPECT_TRUE(muros);
  EXPECT_TRUE(equipos) << "the residential systems page is part of the program";
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(EditorTest, ResultsWithoutHotWaterHandOverToEquipmentAndOtherTabsCloseWithTheirPage) {
  // Stand-in windows for the pages of the other windows, so their tabs are offered; the
  // dispatcher tries them before the program's own windows.
  VentanasPagina() = VentanasPaginaDelPrograma();
  std::vector<std::string> abiertas;
  for (const char* p : {"Equipos", "Resultados", "Analisis", "Temp", "Comparacion", "HE1"}) {
    const std::string pagina = p;
    VentanasPagina().insert(VentanasPagina().begin(), {{pagina}, [&abiertas] {
                                  abiertas.push_back(Form1->PaginaSiguiente);
                                  Form1->PaginaSiguiente = "TituloAutor";
                                }});
  }
  TForm1* form = Principal();
  EnElEditor(form->TSGlobales, [](TDefEdificio& f) { TestDriver::ClickTab(f.PageControl1, f.TSResultados); });
  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{"No puede ser dejar el edificio sin ningún sistema de ACS."}));
  EXPECT_EQ(driver.Messages().at(0).caption, "Valor incorrecto");
  ASSERT_FALSE(abiertas.empty());
  EXPECT_EQ(abiertas.front(), "Equipos");

  abiertas.clear();
  driver.ClearMessages();
  AnadeServicio(Activo(), "Si", "No");
  EnElEditor(form->TSLocalidad, [](TDefEdificio& f) { TestDriver::ClickTab(f.PageControl1, f.TSTemp); });
  EXPECT_TRUE(driver.Messages().empty());
  ASSERT_FALSE(abiertas.empty());
  EXPECT_EQ(abiertas.front(), "Temp");
}

TEST_F(EditorTest, GuardarStaysNewAndDuplicateCloseToTheTitlePage) {
  TForm1* form = Principal();
  AnadeServicio(Activo(), "Si", "No");
  int guardados = 0;
  Vecinos().GuardaProyecto = [&guardados] {
    ++guardados;
    return true;
  };
  bool abierta = false;
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TestDriver::Type(f.Global()->EVAcond, "450");
    TestDriver::Click(f.SBGuardar);
    abierta = f.Visible();
    EXPECT_EQ(Activo()->GetRecinto(0)->Volumen, 450.0f) << "the page is stored before saving";
    TestDriver::Click(f.SBDuplicar);
  });
  EXPECT_EQ(guardados, 1);
  EXPECT_TRUE(abierta);
  EXPECT_NE(form->GestorEdif->m_nuevo, nullptr);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);

  // Both buildings now: delete closes, and so does a new project.
  bool borrarVisible = false;
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    borrarVisible = f.SBBorrar->Visible();
    EXPECT_TRUE(f.RGEdificio->Visible());
    TestDriver::Click(f.SBBorrar);
  });
  EXPECT_TRUE(borrarVisible);
  EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) { TestDriver::Click(f.SBNuevo); });
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

// A save from the editor's toolbar under a new name: the editor's caption, taken from the main
// window when it opened, names the new file as the main window's does.
TEST_F(EditorTest, ASaveFromTheEditorGivesBothCaptionsTheFile) {
  TForm1* form = Principal();
  AnadeServicio(Activo(), "Si", "No");
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
  const std::string casa = (carpeta_ / "proyectos" / "casa.txt").string();
  std::string titulo;
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    EXPECT_EQ(f.Caption(), "Nuevo.txt");
    driver.AnswerFile(casa);
    TestDriver::Click(f.SBGuardar);
    titulo = f.Caption();
    Captura(&f, "DefEdificio-TrasGuardar");
    AlTitulo(f);
  });
  EXPECT_EQ(titulo, casa);
  EXPECT_EQ(form->Caption(), casa);
}

TEST_F(EditorTest, DuplicateWithoutHotWaterIsRefusedAndTheWindowStays) {
  TForm1* form = Principal();
  bool sigue = false;
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TestDriver::Click(f.SBDuplicar);
    sigue = f.Visible();
    AlTitulo(f);
  });
  EXPECT_TRUE(sigue);
  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{"No puede duplicar sin ningún sistema de ACS."}));
  EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
}

TEST_F(EditorTest, TheSwitchStoresOneBuildingAndShowsTheOther) {
  TForm1* form = Principal();
  AnadeServicio(Activo(), "Si", "No");
  form->DuplicateEdificio();
  Edificio* base = form->GestorEdif->m_viejo;
  Edificio* mejorado = form->GestorEdif->m_nuevo;
  mejorado->GetRecinto(0)->Volumen = 777;
  TestDriver::ClickItem(form->RGEdificio, 0);
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    EXPECT_EQ(f.Global()->PResidencial->Color(), clSilver)
        << "the base building is grey while an improved one exists";
    EXPECT_EQ(f.Caption(), "Nuevo.txt - Edificio Base");
    TestDriver::Type(f.Global()->EVAcond, "555");
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_EQ(f.Global()->EVAcond->Text(), "777,0");
    EXPECT_EQ(f.Global()->PResidencial->Color(), clWhite);
    EXPECT_EQ(Form1->RGEdificio->ItemIndex(), 1);
    // Both captions name the building now shown.
    EXPECT_EQ(f.Caption(), "Nuevo.txt - Edificio Mejorado");
    EXPECT_EQ(Form1->Caption(), f.Caption());
    AlTitulo(f);
  });
  EXPECT_EQ(base->GetRecinto(0)->Volumen, 555.0f);
  EXPECT_EQ(mejorado->GetRecinto(0)->Volumen, 777.0f);
}

// The sun-path chart lies over the "Ciudad/Entorno" page below the tab row: a tab of another window
// picked while it shows is a close request, which only hides the chart; the window stays on the
// page it showed, and the next pick leaves.
TEST_F(EditorTest, ATabOfAnotherWindowPickedOverTheSunPathChartOnlyHidesIt) {
  std::vector<std::string> abiertas;
  VentanasPagina() = VentanasPaginaDelPrograma();
  for (const char* p : {"Equipos", "Resultados", "Analisis", "Temp"}) {
    const std::string pagina = p;
    VentanasPagina().insert(VentanasPagina().begin(), {{pagina}, [&abiertas] {
                                                         abiertas.push_back(Form1->PaginaSiguiente);
                                                         Form1->PaginaSiguiente = "TituloAutor";
                                                       }});
  }
  TForm1* form = Principal();
  AnadeServicio(Activo(), "Si", "No");
  const struct {
    const char* hoja;    // the tab picked
    const char* pagina;  // the page it leads to
    bool desdeMuros;     // the chart was left shown on its page, and "Muros" is on view
  } kCasos[] = {{"TSEquipos", "Equipos", false},         {"TSResultados", "Resultados", false},
                {"TSAnalisis", "Analisis", false},       {"TSTemp", "Temp", false},
                {"TSTituloAutor", "TituloAutor", false}, {"TSTemp", "Temp", true}};
  for (const auto& c : kCasos) {
    SCOPED_TRACE(std::string(c.hoja) + (c.desdeMuros ? " from Muros" : ""));
    abiertas.clear();
    EnElEditor(form->TSLocalidad, [&](TDefEdificio& f) {
      TPaginaLocalidad& l = *f.Localidad();
      TestDriver::Click(l.BBPosicionSol);
      ASSERT_TRUE(l.ChartSombras->Visible());
      TTabSheet* propia = f.TSLocalidad;
      if (c.desdeMuros) {
        propia = f.TSMuros;
        TestDriver::ClickTab(f.PageControl1, propia);
      } else {
        Captura(&f, "DefEdificio-CiudadEntorno-TrayectoriaSolar");
      }
      auto* hoja = dynamic_cast<TTabSheet*>(f.FindComponent(c.hoja));
      ASSERT_NE(hoja, nullptr);
      TestDriver::ClickTab(f.PageControl1, hoja);
      EXPECT_FALSE(l.ChartSombras->Visible());
      EXPECT_TRUE(f.Visible()) << "the window stays";
      EXPECT_EQ(f.PageControl1->ActivePage(), propia);
      EXPECT_EQ(Form1->PaginaSiguiente, c.desdeMuros ? "Muros" : "CiudadEntorno");
      EXPECT_EQ(Form1->SalirPrograma, "Si") << "closing the window now ends the program";
      if (!c.desdeMuros) Captura(&f, "DefEdificio-CiudadEntorno-TrasPestana");
      // With the chart hidden the same tab leaves.
      TestDriver::ClickTab(f.PageControl1, hoja);
    });
    // The page asked for was opened (the stand-ins return to the title page).
    const bool titulo = std::string(c.pagina) == "TituloAutor";
    EXPECT_EQ(abiertas, titulo ? std::vector<std::string>{} : std::vector<std::string>{c.pagina});
    EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  }
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(EditorTest, ACloseRequestHidesTheHelpPanelFirstAndAPlainCloseStoresThePage) {
  TForm1* form = Principal();
  bool sigue = false;
  std::string salir;
  driver.AnswerMessages({IDNO});  // the main window's save question
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TestDriver::Click(f.SBAcerca);
    ASSERT_TRUE(f.PanelUFSMax->Visible());
    // The close box asks the modal window to close; the close itself runs when the user's
    // action is over, as CloseModal does here.
    TestDriver::CloseBox(&f);
    EXPECT_FALSE(f.CloseModal());
    sigue = f.Visible() && !f.PanelUFSMax->Visible();
    salir = Form1->SalirPrograma;
    TestDriver::Type(f.Global()->ESAcond, "321");
    TestDriver::CloseBox(&f);
  });
  EXPECT_TRUE(sigue);
  EXPECT_EQ(salir, "Si");
  EXPECT_EQ(Activo()->GetRecinto(0)->Superficie, 321.0f) << "the close that ends the program stores the page";
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
