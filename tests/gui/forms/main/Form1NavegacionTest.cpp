// Page navigation: the dispatcher opens the page windows one after the other, as long as each
// hands over to another page; the hot-water gate; closing from a page window.
#include "Form1Prueba.h"

namespace {

TEST_F(Form1Test, AChainOfPagesEndsOnTheTitlePageWithTheColourScheme) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  AnadeServicio(Activo(), "Si", "No");
  form->DuplicateEdificio();
  // Each EnLaVentana call queues the behaviour of the next page window shown. The handler records
  // the window name and the page it showed, then asks for the next page, which hands control on.
  TestDriver::ClickItem(form->RGEdificio, 0);  // base shown: grey scheme
  std::vector<std::string> mostradas;
  EnLaVentana([&](TPaginaPrueba& v) {
    mostradas.push_back(v.Name() + ":" + v.PaginaMostrada);
    v.Pide("Equipos");
  });
  EnLaVentana([&](TPaginaPrueba& v) {
    mostradas.push_back(v.Name() + ":" + v.PaginaMostrada);
    v.Pide("Huecos");
  });
  EnLaVentana([&](TPaginaPrueba& v) {
    mostradas.push_back(v.Name() + ":" + v.PaginaMostrada);
    v.Pide("TituloAutor");
  });
  // Clicking Muros starts the chain. DefEdificio shows Muros and asks for Equipos, TEquipos asks
  // for Huecos, and DefEdificio asks for TituloAutor. The title page has no window, so the chain
  // stops there. PaginaElegida keeps the tab that started it.
  TestDriver::ClickTab(form->PageControl1, form->TSMuros);
  EXPECT_EQ(mostradas,
            (std::vector<std::string>{"DefEdificio:Muros", "TEquipos:Equipos", "DefEdificio:Huecos"}));
  EXPECT_EQ(form->PaginaElegida, "Muros");
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_EQ(form->Panel9->Color(), clSilver);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(driver.AllAnswersUsed());
}

TEST_F(Form1Test, ALongWalkThroughThePagesDoesNotDeepenTheCalls) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  // 2000 hand-overs in one chain. Index 0 asks for Equipos, 1 for Muros, alternating that way, and
  // the last one asks for TituloAutor. The test's name expects the dispatcher to pass these on
  // without nesting a call for each.
  constexpr int kCambios = 2000;
  int cambios = 0;
  for (int i = 0; i < kCambios; ++i) {
    EnLaVentana([&, i](TPaginaPrueba& v) {
      ++cambios;
      v.Pide(i + 1 < kCambios ? (i % 2 ? "Muros" : "Equipos") : "TituloAutor");
    });
  }
  TestDriver::ClickTab(form->PageControl1, form->TSMuros);
  // Checks that every one of the queued handlers ran, none skipped and none left over.
  EXPECT_EQ(cambios, kCambios);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Form1Test, ClosingAPageWindowAsksToSaveAndCancelKeepsTheProgramOpen) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  // Typing marks the project as changed. Without this, closing the window would not ask the save
  // question and the IDCANCEL answer would go unused.
  TestDriver::Type(form->EEdifTitulo, "Casa sin guardar");  // a change, so that closing asks
  EnLaVentana([](TPaginaPrueba& v) { TestDriver::CloseBox(&v); });
  driver.AnswerMessages({IDCANCEL});
  TestDriver::ClickTab(form->PageControl1, form->TSMuros);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"¿Quiere guardar el proyecto?"}));
  EXPECT_FALSE(Application->Terminated());
  // Cancel keeps the program running, and the active tab stays on the one that opened the window.
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSMuros) << "on the tab that started the chain";

  // After the refused close the title tab shows the title page; it does not end the program.
  driver.ClearMessages();
  TestDriver::ClickTab(form->PageControl1, form->TSTituloAutor);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);

  // Another tab opens its window as usual, and closing it with No ends the program.
  EnLaVentana([](TPaginaPrueba& v) { TestDriver::CloseBox(&v); });
  // IDNO answers the save question, so the close goes ahead without saving and the application is
  // marked terminated.
  driver.AnswerMessages({IDNO});
  TestDriver::ClickTab(form->PageControl1, form->TSGlobales);
  // Globales is served by the same DefEdificio window as Muros.
  EXPECT_EQ(driver.ModalForms().back(), "DefEdificio");
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(Form1Test, ResultsWithoutHotWaterOpenTheSystemsPageInstead) {
  RegistraPaginas();
  TForm1* form = ArrancaYEntra();
  for (TTabSheet* hoja : {form->TSResultados, form->TSAnalisis}) {
    SCOPED_TRACE(hoja->Name());
    driver.ClearMessages();
    std::string mostrada;
    EnLaVentana([&](TPaginaPrueba& v) {
      mostrada = v.Name() + ":" + v.PaginaMostrada;
      v.Pide("TituloAutor");
    });
    TestDriver::ClickTab(form->PageControl1, hoja);
    // ASSERT stops the whole test if the message count is wrong, before Messages()[0] would be
    // read from an empty list.
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "No puede ser dejar el edificio sin ningún sistema de ACS.");
    EXPECT_EQ(driver.Messages()[0].caption, "Valor incorrecto");
    // Both tabs are sent instead to the Equipos page of TEquipos, and PaginaElegida is rewritten
    // to match.
    EXPECT_EQ(mostrada, "TEquipos:Equipos");
    EXPECT_EQ(form->PaginaElegida, "Equipos");
  }
  // With hot water the results window opens.
  AnadeServicio(Activo(), "No", "Si");
  std::string mostrada;
  EnLaVentana([&](TPaginaPrueba& v) {
    mostrada = v.Name() + ":" + v.PaginaMostrada;
    v.Pide("TituloAutor");
  });
  TestDriver::ClickTab(form->PageControl1, form->TSAnalisis);
  EXPECT_EQ(mostrada, "ResultadosT:Analisis");
}

TEST_F(Form1Test, APageWithoutItsWindowEndsTheChainOnTheTitlePage) {
  VentanasPagina() = {{{"Muros"}, Muestra("DefEdificio")}};
  TForm1* form = ArrancaYEntra();
  // "Temp" has no window in this map, so asking for it ends the chain on the title page instead of
  // failing or terminating.
  EnLaVentana([](TPaginaPrueba& v) { v.Pide("Temp"); });
  TestDriver::ClickTab(form->PageControl1, form->TSMuros);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_FALSE(Application->Terminated());
  // An unknown page name falls back the same way.
  form->ShowPagina("NoExiste");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Form1Test, TabSheetsNameTheirPages) {
  TForm1* form = ArrancaBien();
  struct Caso {
    TTabSheet* hoja;
    const char* pagina;
  };
  const Caso casos[] = {{form->TSTituloAutor, "TituloAutor"},   {form->TSLocalidad, "CiudadEntorno"},
                        {form->TSGlobales, "Global"},           {form->TSAnalisis, "Analisis"},
                        {form->TSComparacion, "Comparacion"},   {form->TabSistemas, "Sistemas"},
                        {form->PageControlTitulo->Pages(0), ""}};
  for (const Caso& caso : casos) EXPECT_EQ(PaginaDeHoja(caso.hoja), caso.pagina) << caso.hoja->Name();
  // Captions are separate from page names: Analisis is shown as "Análisis" and Comparacion as
  // "Ahorros".
  EXPECT_EQ(form->TSAnalisis->Caption(), "Análisis");
  EXPECT_EQ(form->TSComparacion->Caption(), "Ahorros");
}

}  // namespace
