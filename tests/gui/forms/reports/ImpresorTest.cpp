// The report dialog over the main window: the report type it stores by certification kind, page
// and building shown; the buttons of each work mode; printing that writes a new document beside the
// project each time, shows its path and opens it, or says where it is when it cannot be opened; the
// comparison with the savings charts or its refusal. Pictures of the dialog and the documents
// written are saved under TALVO_CAPTURAS.
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/engine/calculo.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/text/Cp1252.h"
#include "core/project/GuardarProyecto.h"
#include "core/reports/InformeMejoras.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/main/UForm1Vecinos.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/platform/ui/Capturas.h"

namespace {

// Each test starts from a program that is already running, with AnadeServicio applied to the
// active building. The hook that opens documents is replaced by a recorder, so no real application
// is launched. TearDown puts back both the opener and the savings-chart source that SetUp saved,
// so later tests see the program's own.
class ImpresorTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    // Links both label pictures from the data folder into the test's bmp folder, because printing
    // the certificate or a comparison paints on them; one test removes the link to make that
    // reading fail.
    for (const char* nombre : {"Etiqueta.bmp", "EtiquetaRehab.bmp"}) {
      std::filesystem::create_symlink(std::filesystem::path(TALVO_DATA_DIR) / "bmp" / nombre,
                                      carpeta_ / "bmp" / nombre);
    }
    // Both hooks are saved before the opener is overwritten; TearDown restores them in the same
    // pairing.
    abre_ = TFormImpresor::AbreDocumento();
    graficos_ = TFormImpresor::GraficosAhorro();
    // Records each path the dialog asks to open, in order, and answers with abreBien, so a test
    // can act as a machine whose application does or does not open the document.
    TFormImpresor::AbreDocumento() = [this](const std::string& ruta) {
      abiertos.push_back(ruta);
      return abreBien;
    };
    ArrancaBien();
    AnadeServicio(Activo(), "Si", "No");
  }
  void TearDown() override {
    TFormImpresor::AbreDocumento() = abre_;
    TFormImpresor::GraficosAhorro() = graficos_;
    Form1Test::TearDown();
  }

  // Changes the kind on a local copy of the general data and sets the copy back; changing g alone
  // would leave the building as it was.
  void Certificacion(const std::string& tipo) {
    DatosGenerales g = Activo()->GetDatosGenerales();
    g.TipoCertificacion = tipo;
    Activo()->SetDatosGenerales(g);
  }
  // The report type the dialog stored on the active building, read after the dialog is created or
  // a group item is clicked.
  std::string TipoGuardado() const { return Activo()->GetDatosGenerales().TipoImpreso; }
  // The dialog made as the print action makes it (its FormCreate runs), not shown.
  TFormImpresor* Dialogo() {
    // CreateForm fills the global Impresor; each test deletes the dialog and sets Impresor back to
    // nullptr so a later CreateForm or the fixture never meets a freed form.
    Application->CreateForm(&Impresor);
    return Impresor;
  }
  // Names of the visible certification groups in this fixed order; the tests expect exactly one
  // name, or none at all.
  static std::vector<std::string> GruposVisibles(TFormImpresor* d) {
    std::vector<std::string> r;
    for (TRadioGroup* g :
         {d->RGNuevo, d->RGExistente, d->RGRehabilidado, d->RGComparativa, d->RGComparativa2}) {
      if (g->Visible()) r.push_back(g->Name());
    }
    return r;
  }
  // Six 300 x 200 charts whose labels run from "Ahorro: 5,0 %" (i = 0) to "Ahorro: 30,0 %" (i =
  // 5), in steps of five; only the label and the recorded width and height go into each
  // GraficoAhorro.
  static std::vector<GraficoAhorro> SeisGraficos() {
    std::vector<GraficoAhorro> graficos;
    for (int i = 0; i < 6; ++i) {
      QImage grafico(300, 200, QImage::Format_RGB32);
      grafico.fill(QColor(200, 210, 240));
      GraficoAhorro g;
      g.Imagen.Ancho = 300;
      g.Imagen.Alto = 200;
      g.Rotulo = "Ahorro: " + std::to_string(5 * (i + 1)) + ",0 %";
      graficos.push_back(g);
    }
    return graficos;
  }

  // abiertos holds every path passed to the opener, in call order; abreBien is what the opener
  // reports back.
  std::vector<std::string> abiertos;
  bool abreBien = true;

 private:
  std::function<bool(const std::string&)> abre_;
  std::function<std::vector<GraficoAhorro>()> graficos_;
};

TEST_F(ImpresorTest, ReportTypeByCertificationKindPageAndBuildingShown) {
  struct Caso {
    const char* certificacion;
    const char* pagina;
    int edificio;  // -1 no improved building; 0 base shown; 1 improved shown
    const char* titulo;
    const char* grupo;
    const char* tipo;
  };
  const Caso casos[] = {
      // Without an improved building first: the later cases make one.
      {"Nuevo", "TituloAutor", -1, "Certificación", "RGNuevo", "Nuevo"},
      {"Existente", "Resultados", -1, "Informe", "RGExistente", "Existente"},
      {"Nuevo", "Comparacion", 0, "Certificación", "RGComparativa2", "Comparacion2"},
      {"Existente", "Comparacion", 1, "Informe", "RGComparativa", "Comparacion"},
      {"Existente", "Resultados", 0, "Informe", "RGExistente", "Existente"},
      {"Existente", "Resultados", 1, "Informe", "RGRehabilidado", "Rehabilitado"},
  };
  // The cases share one building manager and run in order: the first case with edificio >= 0 makes
  // the improved building, and every later case only chooses which building RGEdificio shows. For
  // example, "Existente" on "Resultados" gives RGExistente and "Existente" with the base shown
  // (0), but RGRehabilidado and "Rehabilitado" with the improved one (1).
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.certificacion) + " / " + c.pagina + " / " + std::to_string(c.edificio));
    if (c.edificio >= 0) {
      if (Form1->GestorEdif->m_nuevo == nullptr) Form1->DuplicateEdificio();
      Form1->RGEdificio->SetItemIndex(c.edificio);
    }
    Certificacion(c.certificacion);
    // Set before the dialog is made, because TipoGuardado is checked right after creation with no
    // click in between.
    Form1->PaginaSiguiente = c.pagina;
    TFormImpresor* d = Dialogo();
    EXPECT_EQ(d->Caption(), "Impresor");
    EXPECT_EQ(d->LTituloCerti->Caption(), c.titulo);
    EXPECT_EQ(GruposVisibles(d), std::vector<std::string>{c.grupo});
    EXPECT_EQ(TipoGuardado(), c.tipo);
    if (c.edificio == 1 && std::string(c.pagina) == "Resultados") SaveCapture(d, "Impresor");
    // Deleted each round, so every case reads a freshly created dialog.
    delete d;
    Impresor = nullptr;
  }
}

// The dialog is shown maximised. On a screen smaller than its design (1024 x 768 under 1288 x 772)
// its client area scrolls as a normal window's does, and keeps filling the window once maximised:
// "Salir", at the design's bottom right, scrolls into view instead of lying past the screen's edge.
TEST_F(ImpresorTest, OnAScreenSmallerThanItsDesignTheMaximisedDialogScrollsToSalir) {
  Form1->PaginaSiguiente = "Resultados";
  TFormImpresor* d = Dialogo();
  // The fit must succeed before the window is maximised, or the scrolling checks below would test
  // the design size.
  ASSERT_TRUE(d->FitToScreen(QRect(0, 0, 1024, 768)));
  QWidget* ventana = d->Widget();
  ventana->showMaximized();
  auto* area = ventana->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  // The scroll area must cover the whole maximised window, not only the design's 1024 x 768.
  EXPECT_EQ(area->geometry(), ventana->rect());
  QWidget* salir = d->BitBtn1->Widget();
  area->ensureWidgetVisible(salir);
  // Salir's top-left corner is mapped into viewport coordinates, and its full size must then lie
  // inside the viewport; a button cut by the edge fails this check.
  const QRect sitio(salir->mapTo(area->viewport(), QPoint(0, 0)), salir->size());
  EXPECT_TRUE(area->viewport()->rect().contains(sitio)) << sitio.x() << "," << sitio.y();
  SaveCapture(d, "Impresor-1024x768");
  delete d;
  Impresor = nullptr;
}

TEST_F(ImpresorTest, OtherCertificationKindOrNoItemKeepsTheStoredType) {
  Form1->DuplicateEdificio();
  Certificacion("Existente");
  // Index -1 leaves no building chosen, so neither the base nor the improved building picks a
  // group.
  Form1->RGEdificio->SetItemIndex(-1);
  DatosGenerales g = Activo()->GetDatosGenerales();
  g.TipoImpreso = "Terminado";
  Activo()->SetDatosGenerales(g);
  TFormImpresor* d = Dialogo();
  EXPECT_TRUE(GruposVisibles(d).empty());
  EXPECT_EQ(TipoGuardado(), "Terminado");
  delete d;
  // An unknown kind keeps the title "Certificación", shows no group and still leaves the stored
  // "Terminado" untouched.
  Certificacion("Otro");
  d = Dialogo();
  EXPECT_EQ(d->LTituloCerti->Caption(), "Certificación");
  EXPECT_TRUE(GruposVisibles(d).empty());
  EXPECT_EQ(TipoGuardado(), "Terminado");
  delete d;
  Impresor = nullptr;
}

TEST_F(ImpresorTest, FinishedBuildingThenProjectPhaseStoreTerminadoThenNuevo) {
  Certificacion("Nuevo");
  TFormImpresor* d = Dialogo();
  d->Show();
  // Item 1 of RGNuevo is the finished building and item 0 the project phase; each click stores its
  // type at once.
  TestDriver::ClickItem(d->RGNuevo, 1);
  EXPECT_EQ(TipoGuardado(), "Terminado");
  TestDriver::ClickItem(d->RGNuevo, 0);
  EXPECT_EQ(TipoGuardado(), "Nuevo");
}

TEST_F(ImpresorTest, ButtonsOfTheWorkModesAndPages) {
  struct Caso {
    unsigned char simplificado, general, solo;
    const char* pagina;
    bool certificado, he1Simpli, he1Gene, mejoras;
  };
  // Each row gives the three HE1 mode flags, the page, and the expected visibility of the
  // certificate, HE1-simplified, HE1-general and improvement controls. For example, {0, 0, 1,
  // "Analisis"} hides the certificate and the improvements but shows the simplified HE1 button
  // even though ModoHE1Simplificado is 0. The improvements appear only on "Analisis" when
  // ModoSoloHE1 is 0.
  const Caso casos[] = {
      {0, 0, 0, "TituloAutor", true, false, false, false}, {0, 0, 0, "Analisis", true, false, false, true},
      {1, 0, 0, "TituloAutor", true, true, false, false},  {0, 1, 0, "Analisis", true, false, true, true},
      {1, 1, 0, "TituloAutor", true, true, true, false},   {0, 0, 1, "Analisis", false, true, false, false},
      {0, 1, 1, "TituloAutor", false, true, true, false},
  };
  Certificacion("Nuevo");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.simplificado) + std::to_string(c.general) + std::to_string(c.solo) +
                 c.pagina);
    Form1->ModoHE1Simplificado = c.simplificado;
    Form1->ModoHE1General = c.general;
    Form1->ModoSoloHE1 = c.solo;
    Form1->PaginaSiguiente = c.pagina;
    TFormImpresor* d = Dialogo();
    EXPECT_EQ(d->BB_Imprimir->Visible(), c.certificado);
    EXPECT_EQ(d->LTituloCerti->Visible(), c.certificado);
    EXPECT_EQ(d->RGNuevo->Visible(), c.certificado);
    EXPECT_EQ(d->BBHE1Simpli->Visible(), c.he1Simpli);
    EXPECT_EQ(d->LabelSimpli1->Visible(), c.he1Simpli);
    EXPECT_EQ(d->LabelSimpli2->Visible(), c.he1Simpli);
    EXPECT_EQ(d->BBHE1Gene->Visible(), c.he1Gene);
    EXPECT_EQ(d->LabelGene2->Visible(), c.he1Gene);
    EXPECT_EQ(d->BitBtn3->Visible(), c.mejoras);
    EXPECT_EQ(d->Label4->Visible(), c.mejoras);
    EXPECT_EQ(d->RGTipoDatosMejoraDemanda->Visible(), c.mejoras);
    // Salir (BitBtn1) is visible in every mode, so the dialog can always be closed.
    EXPECT_EQ(d->BitBtn1->Visible(), true);
    if (c.solo == 1 && c.general == 0) SaveCapture(d, "Impresor-SoloHE1");
    delete d;
    Impresor = nullptr;
  }
}

TEST_F(ImpresorTest, HE1ReportsWithoutTheHE1WindowAreRefused) {
  Form1->ModoHE1Simplificado = 1;
  Form1->ModoHE1General = 1;
  TFormImpresor* d = Dialogo();
  d->Show();
  // No HE1 window has been made, so both HE1 buttons refuse with the same message, leave the
  // caption as it is and open nothing.
  for (TBitBtn* b : {d->BBHE1Simpli, d->BBHE1Gene}) TestDriver::Click(b);
  const std::string abra =
      "Abra la ventana HE1 y compruebe en ella el edificio activo antes de imprimir su informe HE1.";
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{abra, abra}));
  EXPECT_EQ(d->Caption(), "Impresor");
  EXPECT_TRUE(abiertos.empty());
}

TEST_F(ImpresorTest, ImprovementReportOfEachResultKindPrintsItsTitle) {
  EstudioModificaciones r;
  // Cases start at 1; case 0 is left at its default value.
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
    r.Valores1[i] = r.Valores2[i] = r.Valores3[i] = r.Valores4[i] = 50;
    r.Textos1[i] = "D";
  }
  Activo()->SetEstudioModificaciones(r);
  Form1->PaginaSiguiente = "Analisis";
  TFormImpresor* d = Dialogo();
  d->Show();
  ASSERT_TRUE(d->BitBtn3->Visible());
  // Item 8 is the default kind; the loop below clicks all nine kinds, 0 to 8, and prints each one.
  EXPECT_EQ(d->RGTipoDatosMejoraDemanda->ItemIndex(), 8);
  for (int tipo = 0; tipo < 9; ++tipo) {
    TestDriver::ClickItem(d->RGTipoDatosMejoraDemanda, tipo);
    TestDriver::Click(d->BitBtn3);
    // Every print opens exactly one more path, so after kind k there are k + 1.
    ASSERT_EQ(abiertos.size(), static_cast<size_t>(tipo + 1));
    EXPECT_EQ(d->Documento()->Textos().at(0), TituloResultadoMejora(tipo));
    EXPECT_EQ(d->Caption(), "Documento escrito");
    EXPECT_EQ(d->CGauge5->Progress(), 100);
  }
  EXPECT_TRUE(driver.MessageTexts().empty());
}

// The improvement report of a building whose study is not of it as it is (never run, or run
// before the building changed) runs the whole study first, its progress on the dialog's gauge and
// the time left in its caption, then prints the class of the run it starts from; a study of the
// building as it is prints without running again.
TEST_F(ImpresorTest, TheImprovementReportRunsAStudyNotOfTheBuildingAsItIsAgain) {
  Form1->PaginaSiguiente = "Analisis";
  // Runs the whole calculation first so the building has a run; the study is still missing, so the
  // first print must make it.
  Vecinos().Calcula(Activo(), Form1->Registro, "Todo");
  TFormImpresor* d = Dialogo();
  d->Show();
  int estudios = 0;
  std::vector<std::string> rotulos;
  std::vector<int> avance;
  // The dialog's own study is wrapped, not replaced: it still runs, and each call is counted.
  const auto propio = d->EstudiaMejoras;
  d->EstudiaMejoras = [&](Edificio& e) {
    ++estudios;
    return propio(e);
  };
  // Keeps the progress values shown while the gauge is visible, and any caption that starts with
  // "Quedan" (rfind at position 0 is a prefix test).
  d->Gauge = [&](bool visible, int valor) {
    if (visible) avance.push_back(valor);
    d->CGauge5->SetProgress(valor);
    if (d->Caption().rfind("Quedan", 0) == 0) rotulos.push_back(d->Caption());
  };
  // The class line of the current run: its letter and its total emissions, written with one
  // decimal place.
  auto clase = [&] {
    const BaseCalculo b = Activo()->GetCalculo()->GetBaseCalculo();
    return "Calificación energética: " + b.LetraEmisionesTotales + " " +
           FloatToStrF(b.EmisionesTotales, ffFixed, 5, 1);
  };
  // Prints once, checks that exactly one more document was opened, and says whether that document
  // carries the current run's class line.
  auto imprime = [&] {
    const size_t antes = abiertos.size();
    TestDriver::Click(d->BitBtn3);
    EXPECT_EQ(abiertos.size(), antes + 1);
    const std::vector<std::string> t = d->Documento()->Textos();
    return std::find(t.begin(), t.end(), clase()) != t.end();
  };
  EXPECT_TRUE(imprime());
  EXPECT_EQ(estudios, 1);
  EXPECT_FALSE(rotulos.empty()) << "the time left in the caption";
  EXPECT_EQ(d->Caption(), "Documento escrito");
  // The study now matches the building, so a second print must not run it again; the count stays
  // 1.
  EXPECT_TRUE(imprime());
  EXPECT_EQ(estudios, 1);
  // A wall more, and the results window's run.
  Activo()->GetRecinto(0)->AMUROS1 += 10;
  Vecinos().Calcula(Activo(), Form1->Registro, "Todo");
  EXPECT_TRUE(imprime());
  EXPECT_EQ(estudios, 2);
  EXPECT_TRUE(driver.MessageTexts().empty());
  SaveCapture(d, "Impresor-MejorasEstudiadas");
}

TEST_F(ImpresorTest, PrintingTheCertificateOrTheImprovementReportLeavesTheSavedProjectByteForByte) {
  // A building whose description reaches every section: a wall, a window group with openings, a
  // study with results.
  Certificacion("Existente");
  Activo()->GetRecinto(0)->AMUROS1 = 12.5f;
  // Two openings from column 3 are added in room 0, so the saved project has a window section to
  // compare.
  auto* grupo = new Huecos(Activo());
  grupo->GetColumna(3)->AddHuecos(2, Activo()->GetRecinto(0));
  Activo()->AddHuecos(grupo);
  EstudioModificaciones r;
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
    // Values vary with the case, 40 + i % 7: case 1 gets 41, case 6 gets 46 and case 7 gets 40
    // again.
    r.Valores1[i] = r.Valores2[i] = r.Valores3[i] = r.Valores4[i] = 40.0f + static_cast<float>(i % 7);
    r.Textos1[i] = "D";
  }
  Activo()->SetEstudioModificaciones(r);
  auto lee = [](const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  // Saves the whole project to proyectos/nombre, expects the save to succeed and returns the
  // file's bytes.
  auto guarda = [&](const std::string& nombre) {
    const std::string ruta = (carpeta_ / "proyectos" / nombre).string();
    EXPECT_EQ(GuardaProyecto(*Form1->GestorEdif, ruta, Programa::Actual().Fecha).Estado,
              EstadoGuardado::Guardado);
    return lee(ruta);
  };
  struct Caso {
    const char* Pagina;
    const char* Boton;
  };
  for (const Caso& c : {Caso{"Resultados", "BB_Imprimir"}, Caso{"Analisis", "BitBtn3"}}) {
    SCOPED_TRACE(c.Pagina);
    Form1->PaginaSiguiente = c.Pagina;
    TFormImpresor* d = Dialogo();  // opening the dialog stores the report type: saved before
    d->Show();
    // Saved after the dialog is shown, since creating the dialog alone stores the report type; any
    // difference found later can only come from printing.
    const std::string antes = guarda(std::string("antes-") + c.Pagina + ".txt");
    ASSERT_FALSE(antes.empty());
    const size_t abiertosAntes = abiertos.size();
    TestDriver::Click(std::string(c.Boton) == "BitBtn3" ? d->BitBtn3 : d->BB_Imprimir);
    ASSERT_EQ(abiertos.size(), abiertosAntes + 1) << driver.MessageTexts().size();
    EXPECT_EQ(d->Caption(), "Documento escrito");
    // The project saved after printing must match the one saved before, byte for byte.
    EXPECT_EQ(guarda(std::string("despues-") + c.Pagina + ".txt"), antes);
    delete d;
    Impresor = nullptr;
  }
}

TEST_F(ImpresorTest, TwoPrintsWriteTwoDocumentsAndSalirCloses) {
  Certificacion("Nuevo");
  Form1->PaginaSiguiente = "TituloAutor";
  // Runs when PrintInforme shows the dialog modally: it picks the finished building, prints twice
  // and closes with Salir.
  driver.AnswerModal<TFormImpresor>([](TFormImpresor& d) {
    TestDriver::ClickItem(d.RGNuevo, 1);
    TestDriver::Click(d.BB_Imprimir);
    EXPECT_EQ(d.Caption(), "Documento escrito");
    TestDriver::Click(d.BB_Imprimir);
    SaveCapture(&d, "Impresor-Escrito");
    TestDriver::Click(d.BitBtn1);
  });
  Form1->PrintInforme();
  EXPECT_EQ(driver.ModalForms(), std::vector<std::string>{"Impresor"});
  ASSERT_EQ(abiertos.size(), 2u);
  // Two prints give two distinct .docx files, and both are on disk.
  EXPECT_NE(abiertos[0], abiertos[1]);
  for (const std::string& ruta : abiertos) {
    EXPECT_TRUE(std::filesystem::exists(ruta)) << ruta;
    EXPECT_EQ(std::filesystem::path(ruta).extension(), ".docx");
  }
  EXPECT_EQ(TipoGuardado(), "Terminado");
  EXPECT_EQ(Impresor, nullptr) << "the dialog is freed after it closes";
}

TEST_F(ImpresorTest, ADocumentNoApplicationCanOpenStaysWrittenAndTheUserIsToldWhere) {
  // The opener now reports failure, but the document must still be written, and the user is told
  // where it is.
  abreBien = false;
  Certificacion("Nuevo");
  TFormImpresor* d = Dialogo();
  d->Show();
  TestDriver::Click(d->BB_Imprimir);
  ASSERT_EQ(abiertos.size(), 1u);
  const std::string ruta = abiertos[0];
  EXPECT_TRUE(std::filesystem::exists(ruta)) << ruta;
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(
      driver.Messages()[0].text,
      "El documento se ha guardado en:\n" + ruta +
          "\n\nNo se ha podido abrir: en este equipo no hay ninguna aplicación para documentos .docx, o "
          "la que hay no lo ha abierto. Ábralo con un procesador de textos.");
  // A single OK warning, and the caption and path field still read as a document written.
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(d->Caption(), "Documento escrito");
  EXPECT_TRUE(d->ERutaDocumento->Visible());
  EXPECT_EQ(d->ERutaDocumento->Text(), ruta);
  SaveCapture(d, "Impresor-SinAplicacion");
}

// Each print is a new document beside the project, named after it and the report kind; a project
// never saved writes into the projects folder; a project folder that cannot be written leaves the
// document in the projects folder. The dialog shows the full path of the last one.
TEST_F(ImpresorTest, EachPrintIsANewDocumentBesideTheProjectNamedAfterItAndTheReportKind) {
  namespace fs = std::filesystem;
  auto lee = [](const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  EstudioModificaciones r;
  // Only Valores1 is filled; that is enough for the improvement report to print.
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) r.Valores1[i] = 50;
  Activo()->SetEstudioModificaciones(r);
  Form1->PaginaSiguiente = "Analisis";
  Certificacion("Nuevo");
  fs::create_directories(carpeta_ / "obras");
  // The folder name is written as raw bytes, so the path is not valid UTF-8.
  fs::create_directories(carpeta_ / "Pe\xF1" "a");
  // A plain file named "fichero", so that "fichero/casa.txt" names a project folder that cannot be
  // created or written.
  std::ofstream(carpeta_ / "fichero") << "no es una carpeta";
  struct Caso {
    std::string proyecto;  // the project file; empty: never saved
    const char* boton;
    fs::path esperado;
  };
  // Order matters: numbering counts earlier documents of the same kind in that folder. The
  // improvement report has its own name, so the third certificate in obras is "(3)".
  const Caso casos[] = {
      {"", "BB_Imprimir", carpeta_ / "proyectos" / "Nuevo-certificado.docx"},
      {"obras/casa.txt", "BB_Imprimir", carpeta_ / "obras" / "casa-certificado.docx"},
      {"obras/casa.txt", "BB_Imprimir", carpeta_ / "obras" / "casa-certificado (2).docx"},
      {"obras/casa.txt", "BitBtn3", carpeta_ / "obras" / "casa-mejoras.docx"},
      {"obras/casa.txt", "BB_Imprimir", carpeta_ / "obras" / "casa-certificado (3).docx"},
      {"fichero/casa.txt", "BB_Imprimir", carpeta_ / "proyectos" / "casa-certificado.docx"},
      // A folder named in Windows-1252 (copied from a Windows archive): the document goes beside
      // the project, in that very folder, and its path is shown as it reads.
      {"Pe\xF1" "a/casa.txt", "BB_Imprimir", carpeta_ / "Pe\xF1" "a" / "casa-certificado.docx"},
  };
  TFormImpresor* d = Dialogo();
  d->Show();
  EXPECT_FALSE(d->ERutaDocumento->Visible()) << "nothing written yet";
  std::map<fs::path, std::string> escritos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado.string());
    // The project is saved under obras only once, by the first obras case; later obras cases keep
    // the path that save set.
    if (c.proyecto == "obras/casa.txt" && Form1->GestorEdif->RutaProyecto.empty()) {
      ASSERT_EQ(
          GuardaProyecto(*Form1->GestorEdif, (carpeta_ / "obras" / "casa").string(), Programa::Actual().Fecha)
              .Estado,
          EstadoGuardado::Guardado);
    }
    if (c.proyecto != "obras/casa.txt") {
      // The other cases set the path directly, without saving; an empty path is a project never
      // saved.
      Form1->GestorEdif->RutaProyecto = c.proyecto.empty() ? "" : (carpeta_ / c.proyecto).string();
    }
    TestDriver::Click(std::string(c.boton) == "BitBtn3" ? d->BitBtn3 : d->BB_Imprimir);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{});
    ASSERT_FALSE(abiertos.empty());
    EXPECT_EQ(abiertos.back(), c.esperado.string());
    // The path field shows the lenient UTF-8 reading of the path's bytes, so the raw-byte folder
    // name is shown as readable text.
    EXPECT_EQ(d->ERutaDocumento->Text(), LenientUtf8(c.esperado.string()));
    EXPECT_TRUE(d->ERutaDocumento->Visible());
    EXPECT_TRUE(d->ERutaDocumento->ReadOnly());
    // Keyed by path, so a print that reused an earlier path would leave fewer entries than cases.
    escritos[c.esperado] = lee(c.esperado);
    EXPECT_FALSE(escritos[c.esperado].empty());
    if (const char* capturas = std::getenv("TALVO_CAPTURAS")) {
      fs::copy_file(c.esperado, fs::path(capturas) / ("Impresor-" + c.esperado.filename().string()),
                    fs::copy_options::overwrite_existing);
    }
  }
  EXPECT_EQ(escritos.size(), std::size(casos)) << "no print replaced another";
  // Neither of these other byte spellings of the folder name may have been created on disk.
  for (const char* leida : {"Pe\xEF\xBF\xBD"
                            "a",
                            "Pe\xC3\xB1"
                            "a"})
    EXPECT_FALSE(fs::exists(carpeta_ / leida)) << "no folder made of the name as read";
  // Each document is re-read at the end: a later print must not have overwritten an earlier one.
  for (const auto& [ruta, bytes] : escritos) EXPECT_EQ(lee(ruta), bytes) << ruta << " was rewritten";
  SaveCapture(d, "Impresor-RutaDocumento");
}

TEST_F(ImpresorTest, AMissingLabelPictureShowsTheErrorAndOpensNothing) {
  // Without the certificate's label picture, printing fails with a message that names the file.
  std::filesystem::remove(carpeta_ / "bmp" / "Etiqueta.bmp");
  Certificacion("Existente");
  TFormImpresor* d = Dialogo();
  d->Show();
  TestDriver::Click(d->BB_Imprimir);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("Etiqueta.bmp"), std::string::npos) << driver.Messages()[0].text;
  EXPECT_TRUE(abiertos.empty());
  EXPECT_EQ(d->Caption(), "Impresor");
  // The gauge must not be left showing a finished run after the failure.
  EXPECT_FALSE(d->CGauge5->Visible() && d->CGauge5->Progress() == 100);
}

TEST_F(ImpresorTest, ComparisonWithTheSavingsChartsOrRefused) {
  Certificacion("Existente");
  Form1->DuplicateEdificio();  // the improved building is shown
  // Item 0 shows the base, which is remembered so the test can check it is active again after the
  // comparison.
  Form1->RGEdificio->SetItemIndex(0);
  Edificio* base = Activo();
  Form1->PaginaSiguiente = "Comparacion";
  std::vector<std::string> calculados;
  // Replaces the calculation with a recorder: nothing is computed, and each call notes which
  // building ("Viejo" for m_viejo) and which mode it got.
  Vecinos().Calcula = [&](Edificio* e, Registrador&, const std::string& modo) {
    calculados.push_back((e == Form1->GestorEdif->m_viejo ? "Viejo " : "Nuevo ") + modo);
  };
  TFormImpresor* d = Dialogo();
  d->Show();
  EXPECT_EQ(TipoGuardado(), "Comparacion");
  TestDriver::Click(d->BB_Imprimir);
  // With the chart source saved in SetUp the comparison is refused: one message, nothing opened
  // and nothing computed.
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{MotivoSinComparacion(true, false)});
  EXPECT_TRUE(abiertos.empty());
  EXPECT_TRUE(calculados.empty());

  // Six charts are now supplied, so the comparison goes ahead.
  TFormImpresor::GraficosAhorro() = [] { return SeisGraficos(); };
  TestDriver::Click(d->BB_Imprimir);
  ASSERT_EQ(abiertos.size(), 1u);
  EXPECT_EQ(d->Caption(), "Documento escrito");
  // Both buildings are computed in full, the improved one first and then the base.
  EXPECT_EQ(calculados, (std::vector<std::string>{"Nuevo Todo", "Viejo Todo"}));
  EXPECT_EQ(Activo(), base) << "the building active before is active again";
  int imagenes = 0;
  std::vector<std::string> rotulos;
  // Walks the document's paragraphs and counts every image, checking that the first has the 950 x
  // 500 size of the two-field label picture. It also collects each text that starts with "Ahorro:
  // ".
  for (const auto& b : d->Documento()->Bloques()) {
    if (const auto* p = std::get_if<documento::Parrafo>(&b)) {
      for (const auto& e : p->Elementos) {
        if (const auto* im = std::get_if<documento::Imagen>(&e)) {
          if (imagenes++ == 0) {
            EXPECT_EQ(std::make_pair(im->Ancho, im->Alto), std::make_pair(950, 500));
          }
        }
        if (const auto* t = std::get_if<documento::Texto>(&e); t && t->Valor.starts_with("Ahorro: ")) {
          rotulos.push_back(t->Valor);
        }
      }
    }
  }
  // One label and six charts make seven images, and each chart contributes its own label.
  EXPECT_EQ(imagenes, 7) << "the two-field label and six charts";
  EXPECT_EQ(rotulos.size(), 6u);
}

}  // namespace
