// The work modes a user starts the program in with TALVO_MODOS: the words and captions it reads,
// the message for a value it cannot read, and the program started in each documented setting and
// used as a user would (the HE1 window and both HE1 reports of a new building, the "Sistemas"
// window of a tertiary building, the batch over a list of two projects). The main window of each
// setting is saved under $TALVO_CAPTURAS as Form1-Titulo-<setting>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/main/ModosArranque.h"
#include "gui/forms/main/Talvo.h"
#include "gui/forms/tertiary/USistemas.h"

namespace {

// The six selector items, in the order RTipoCalculos, RGTipoEdificioRT, RGHE1, RGModoTrabajo,
// RGVision, RGPenalizacion.
std::vector<int> Items(const ModosTrabajo& m) {
  // Lists the six items in a fixed order, so a whole reading can be checked against one row of six
  // numbers in a single comparison.
  return {m.RTipoCalculos, m.RGTipoEdificioRT, m.RGHE1, m.RGModoTrabajo, m.RGVision, m.RGPenalizacion};
}

// Each value is a comma-separated list of words or captions; a selector that no word names keeps
// the item a default ModosTrabajo holds, which for these rows is 2 for RTipoCalculos and 0 for the
// rest.
TEST(ModosArranque, WordsAndCaptionsSetTheirSelectorsAndTheOthersKeepTheConfiguredItem) {
  struct Caso {
    const char* valor;
    std::vector<int> items;
  };
  // For example, "oficial,terciario" sets RTipoCalculos to 0 and RGTipoEdificioRT to 1 and leaves
  // the other four alone. "he1,he1" shows that naming the same item twice is accepted.
  const Caso casos[] = {
      {"", {2, 0, 0, 0, 0, 0}},
      {" , ,", {2, 0, 0, 0, 0, 0}},
      {"oficial,he1", {0, 0, 3, 0, 0, 0}},
      {"nuevo, he1", {0, 0, 3, 0, 0, 0}},
      {"Oficial IDAE,Con HE1 Fichas+Lider", {0, 0, 3, 0, 0, 0}},
      {"he1-fichas", {2, 0, 1, 0, 0, 0}},
      {"HE1_LIDER", {2, 0, 2, 0, 0, 0}},
      {"Sólo HE1", {2, 0, 4, 0, 0, 0}},
      {"solohe1", {2, 0, 4, 0, 0, 0}},
      {"terciario", {2, 1, 0, 0, 0, 0}},
      {"oficial,terciario", {0, 1, 0, 0, 0, 0}},
      {"rehabilitación", {1, 0, 0, 0, 0, 0}},
      {"bateria-nuevo", {3, 0, 0, 0, 0, 0}},
      {"Bateria (todo) Existente", {4, 0, 0, 0, 0, 0}},
      {"calculo-trs2,vision-q,penalizacion-no", {2, 0, 0, 2, 2, 1}},
      {"TRS2,Q,No", {2, 0, 0, 2, 2, 1}},
      {"Tf (aire=paredes), Tf , Si", {2, 0, 0, 0, 0, 0}},
      {"calculo-tf3,vision-tx", {2, 0, 0, 4, 1, 0}},
      {"he1,he1", {2, 0, 3, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    ModosTrabajo modos;
    // An empty string back means the whole value was read.
    EXPECT_EQ(LeeModos(c.valor, modos), "") << c.valor;
    EXPECT_EQ(Items(modos), c.items) << c.valor;
    // The expected flags come from AplicarSelectores on just the first three items, so LeeModos
    // has to derive ModoOficial, EsTerciario and ModoHE1General the same way the selectors do.
    ModosTrabajo esperados;
    esperados.RTipoCalculos = c.items[0];
    esperados.RGTipoEdificioRT = c.items[1];
    esperados.RGHE1 = c.items[2];
    esperados.AplicarSelectores();
    EXPECT_EQ(modos.ModoOficial, esperados.ModoOficial) << c.valor << ": the flags follow";
    EXPECT_EQ(modos.EsTerciario, esperados.EsTerciario) << c.valor;
    EXPECT_EQ(modos.ModoHE1General, esperados.ModoHE1General) << c.valor;
  }
}

// Each option's caption and each of its words, read alone, must set only its own selector to that
// option's index and leave every other selector as a default ModosTrabajo has it.
TEST(ModosArranque, EveryCaptionAndWordNamesExactlyItsOwnItem) {
  for (const SelectorModo& selector : SelectoresModo()) {
    for (size_t i = 0; i < selector.Opciones.size(); ++i) {
      std::vector<std::string> nombres = {selector.Opciones[i].Rotulo};
      for (const char* palabra : selector.Opciones[i].Palabras) nombres.push_back(palabra);
      for (const std::string& nombre : nombres) {
        ModosTrabajo modos;
        ASSERT_EQ(LeeModos(nombre, modos), "") << nombre;
        ModosTrabajo esperados;
        // Item is a pointer to the int member of ModosTrabajo that this selector drives.
        esperados.*selector.Item = static_cast<int>(i);
        EXPECT_EQ(Items(modos), Items(esperados)) << selector.Nombre << ": " << nombre;
      }
    }
  }
}

// An unreadable value must leave the modes untouched and return a message naming the word or the
// clash.
TEST(ModosArranque, AValueItCannotReadKeepsTheModesAndSaysWhyInSpanish) {
  struct Caso {
    const char* valor;
    const char* motivo;
  };
  // A semicolon is not a separator, so "oficial;he1" is one unknown word. Two different options of
  // one selector are refused, unlike the repeated "he1" accepted above.
  const Caso casos[] = {
      {"he2", "TALVO_MODOS=\"he2\": no se reconoce «he2»."},
      {"oficial,terciaro", "TALVO_MODOS=\"oficial,terciaro\": no se reconoce «terciaro»."},
      {"oficial;he1", "no se reconoce «oficial;he1»."},
      {"he1,sin-he1", "«he1» y «sin-he1» son dos opciones de comprobación HE1; elija una."},
      {"existentes, Oficial IDAE", "«existentes» y «Oficial IDAE» son dos opciones de forma de trabajo"},
  };
  for (const Caso& c : casos) {
    ModosTrabajo modos;
    // Starting with RGHE1 at 1 instead of the default 0 shows that the modes are left as they
    // were, which is the {2, 0, 1, 0, 0, 0} checked below.
    modos.RGHE1 = 1;  // what the record held is kept
    const std::string aviso = LeeModos(c.valor, modos);
    EXPECT_NE(aviso.find(c.motivo), std::string::npos) << aviso;
    // Every failure message also lists the accepted words of each selector and the modes the
    // program falls back to.
    for (const char* parte :
         {"Palabras admitidas, separadas por comas", "forma de trabajo: oficial o nuevo, rehabilitacion",
          "bateria-existente", "tipo de edificio: residencial, terciario",
          "comprobación HE1: sin-he1, he1-fichas, he1-lider, he1, solo-he1", "vision-tx", "penalizacion-no",
          "TALVO arranca con los modos por defecto: existentes, residencial, sin-he1, calculo-tf, vision-tf, "
          "penalizacion-si."})
      EXPECT_NE(aviso.find(parte), std::string::npos) << parte << "\n" << aviso;
    EXPECT_EQ(Items(modos), (std::vector<int>{2, 0, 1, 0, 0, 0})) << c.valor;
  }
}

// The program as started from a shell with TALVO_MODOS set: the start-up reads the setting before
// the main window is made, then the user clicks "Entrar".
class ArranqueModosTest : public RecorridoPrueba {
 protected:
  // Clears the variable so that later tests start without a setting.
  void TearDown() override {
    unsetenv(kVariableModos);
    RecorridoPrueba::TearDown();
  }
  TForm1* ArrancaCon(const std::string& valor, const std::string& nombre) {
    // The variable has to be set before ModosDeArranque reads it, and that read comes before the
    // main window is made. The last argument 1 overwrites a value left by an earlier call.
    setenv(kVariableModos, valor.c_str(), 1);
    aviso = ModosDeArranque();
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    Captura(form, "Form1-Titulo-" + nombre);
    return form;
  }
  // A project of the fixtures opened from the toolbar's open button.
  void AbreFixture(TForm1* form, const std::string& fixture) {
    // Opens a copy in the test folder rather than the fixture itself.
    const std::string ruta = (carpeta_ / "proyectos" / fixture).string();
    std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/" + fixture, ruta);
    // The file answer is queued before the click, because the open button asks for a file while
    // the click is running.
    driver.AnswerFile(ruta);
    TestDriver::Click(form->SBAbrir);
    // Mensajes() is empty only when the open produced no message at all.
    ASSERT_EQ(Mensajes(), "");
  }
  // Only tabs the current modes show are counted, in page order.
  std::vector<std::string> Pestanas(TForm1* form) {
    std::vector<std::string> pestanas;
    for (int i = 0; i < form->PageControl1->PageCount(); ++i) {
      if (form->PageControl1->Pages(i)->TabVisible())
        pestanas.push_back(form->PageControl1->Pages(i)->Caption());
    }
    return pestanas;
  }
  std::string aviso;
};

TEST_F(ArranqueModosTest, TheHE1SettingJustifiesANewBuildingWithBothReports) {
  TForm1* form = ArrancaCon("oficial,he1", "oficial-he1");
  EXPECT_EQ(aviso, "");
  EXPECT_TRUE(form->TSHE1->TabVisible());
  EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Nuevo");
  AbreFixture(form, "completo_residencial.txt");

  std::vector<std::string> primeras;
  En<THE1>(
      "HE1",
      [&](THE1& f) {
        Captura(&f, "HE1-oficial-he1");
        // The printer dialog is modal, so its handler is registered before the click on SBImpresor
        // that opens it. The handler presses both reports in turn, then BitBtn1.
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          for (TBitBtn* boton : {d.BBHE1Simpli, d.BBHE1Gene}) {
            ASSERT_TRUE(boton->Visible());
            TestDriver::Click(boton);
            EXPECT_EQ(d.Caption(), "Documento escrito") << Mensajes();
            // Keeps the first text of each document written, which holds its title.
            primeras.push_back(d.Documento()->Textos().front());
          }
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(f.SBImpresor);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  // Two documents in all, one for each report button.
  EXPECT_EQ(documentos.size(), 2u);
  EXPECT_EQ(primeras,
            (std::vector<std::string>{"CUMPLIMIENTO DEL CTE-HE1 (Mediante método simplificado, Fichas)",
                                      "CUMPLIMIENTO DEL CTE-HE1 (Mediante método general)"}));
}

TEST_F(ArranqueModosTest, TheTertiarySettingOffersTheSystemsWindow) {
  TForm1* form = ArrancaCon("terciario", "terciario");
  EXPECT_EQ(aviso, "");
  EXPECT_TRUE(form->TabSistemas->TabVisible());
  EXPECT_FALSE(form->TSEquipos->TabVisible());
  AbreFixture(form, "completo_terciario.txt");
  // Stays false unless the "Sistemas" window was actually entered.
  bool vista = false;
  En<TSistemas>(
      "Sistemas",
      [&](TSistemas& s) {
        vista = true;
        Captura(&s, "Sistemas-terciario");
        TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TabSistemas); });
  EXPECT_TRUE(vista);
}

TEST_F(ArranqueModosTest, TheBatchSettingCalculatesAListOfTwoProjects) {
  TForm1* form = ArrancaCon("bateria-existente", "bateria-existente");
  EXPECT_EQ(aviso, "");
  ASSERT_TRUE(form->Button2->Visible());
  const std::filesystem::path lote = carpeta_ / "lote";
  std::filesystem::create_directories(lote);
  for (const char* fixture : {"completo_residencial.txt", "completo_terciario.txt"})
    std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/" + std::string(fixture),
                               lote / fixture);
  // The list sits in the program folder, which is the current folder.
  Form1Test::Escribe(carpeta_ / "bateria.txt",
                     lote.string() + "/\ncompleto_residencial.txt\ncompleto_terciario.txt\n");
  TestDriver::Click(form->Button2);
  // The batch ends with exactly one message and no error.
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  const std::string resumen = Lee(lote / "bateria.out");
  for (const char* parte : {"completo_residencial.txt :", "completo_terciario.txt :", "Demanda Calef=",
                            "Demanda Referencia cal="}) {
    EXPECT_NE(resumen.find(parte), std::string::npos) << parte << "\n" << resumen;
  }
  // Each project's H file must exceed 8760 × 8 = 70,080 bytes.
  EXPECT_GT(std::filesystem::file_size(lote / "Hcompleto_residencial.txt"), 8760u * 8);
  EXPECT_GT(std::filesystem::file_size(lote / "Hcompleto_terciario.txt"), 8760u * 8);
}

TEST_F(ArranqueModosTest, ABadSettingIsSaidAndTheProgramStartsInTheConfiguredModes) {
  // "he2" is unreadable, so the start-up returns a message and keeps the default modes.
  TForm1* form = ArrancaCon("he2", "modos-mal");
  EXPECT_NE(aviso.find("TALVO_MODOS=\"he2\": no se reconoce «he2»."), std::string::npos) << aviso;
  // These are the visible tabs of the default residential mode. HE1, Sistemas and the batch button
  // stay hidden.
  EXPECT_EQ(Pestanas(form),
            (std::vector<std::string>{"Titulo", "Ciudad/Entorno", "Global", "Muros", "Cubiertas", "Suelos",
                                      "Huecos", "Equipos", "Resultados", "Análisis", "Temp"}));
  EXPECT_FALSE(form->Button2->Visible());
  // "Existente" matches the default "existentes" work mode that the message names.
  EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Existente");

  // Said on the error stream; on the offscreen platform no box waits for a click nobody can give.
  testing::internal::CaptureStderr();
  AvisoDeArranque(aviso);
  // The message is written once, followed by a newline, on the error stream.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), aviso + "\n");
  // No message box is left queued.
  EXPECT_TRUE(driver.Messages().empty());
}

}  // namespace
