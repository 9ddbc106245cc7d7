// The window after a batch run, and before the first one, in each batch work mode, with the
// program's own reader, writer and calculation: "Abrir" and "Guardar" work on the project the
// certifier opens as in any other mode (the dialog, the project's own files, the question before
// a typed change is dropped), whatever kind of building is opened after the run; the list's folder
// gets nothing from them.
#include <algorithm>
#include <filesystem>
#include <map>

#include "Form1Prueba.h"

namespace {

namespace fs = std::filesystem;

class BateriaDespuesTest : public Form1Test {
 protected:
  // The list's folder with two dwellings, and the certifier's folder with an office and a dwelling
  // that has an improved building ("casa_M.txt").
  void PreparaCarpetas() {
    const fs::path fixtures = fs::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
    lote_ = carpeta_ / "lote";
    trabajo_ = carpeta_ / "trabajo";
    fs::remove_all(lote_);
    fs::remove_all(trabajo_);
    fs::create_directories(lote_);
    fs::create_directories(trabajo_);
    for (const char* nombre : {"p1.txt", "p2.txt"})
      fs::copy_file(fixtures / "completo_residencial.txt", lote_ / nombre);
    fs::copy_file(fixtures / "completo_terciario.txt", trabajo_ / "oficina.txt");
    fs::copy_file(fixtures / "completo_residencial.txt", trabajo_ / "casa.txt");
    fs::copy_file(fixtures / "completo_residencial.txt", trabajo_ / "casa_M.txt");
    Escribe(carpeta_ / "bateria.txt", lote_.string() + "/\r\np1.txt\r\np2.txt\r\n");
  }
  // Every file in `carpeta` with its bytes.
  static std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
    std::map<std::string, std::string> contenido;
    for (const auto& entrada : fs::directory_iterator(carpeta))
      contenido[entrada.path().filename().string()] = Lee(entrada.path());
    return contenido;
  }
  // The files of `despues` that are not in `antes` as they were there.
  static std::vector<std::string> Cambiados(const std::map<std::string, std::string>& antes,
                                            const std::map<std::string, std::string>& despues) {
    std::vector<std::string> cambiados;
    for (const auto& [nombre, bytes] : despues) {
      const auto previo = antes.find(nombre);
      if (previo == antes.end() || previo->second != bytes) cambiados.push_back(nombre);
    }
    for (const auto& [nombre, bytes] : antes)
      if (!despues.contains(nombre)) cambiados.push_back(nombre + " (borrado)");
    return cambiados;
  }
  std::string Mensajes() const {
    std::string texto;
    for (const std::string& m : driver.MessageTexts()) texto += m + "\n";
    return texto;
  }
  // Types `texto` as the building's title on the title page.
  static void TecleaTitulo(TForm1& form, const std::string& texto) {
    TestDriver::ClickTab(form.PageControlTitulo, form.PageControlTitulo->Pages(0));
    TestDriver::Type(form.EEdifTitulo, texto);
  }
  // "Abrir" answered with `ruta`: the open dialog shown, the project opened as the file's own.
  void AbreConDialogo(TForm1& form, const fs::path& ruta) {
    const size_t dialogos = driver.FileDialogs().size();
    driver.ClearMessages();
    driver.AnswerFile(ruta.string());
    TestDriver::Click(form.SBAbrir);
    ASSERT_EQ(driver.FileDialogs().size(), dialogos + 1) << "no open dialog";
    EXPECT_FALSE(driver.FileDialogs().back().Save);
    ASSERT_EQ(form.GestorEdif->RutaProyecto, ruta.string()) << Mensajes();
    EXPECT_TRUE(form.Caption().starts_with(ruta.string())) << form.Caption();
  }

  fs::path lote_;
  fs::path trabajo_;
};

const char* const kPregunta = "¿Quiere guardar el proyecto?";

// A run over two dwellings, then an office (the other kind of building, whose open derives the
// work-mode flags anew) and a dwelling with its improved building: each asks for its file and
// opens both its buildings, a typed change is saved into the project's own files through the save
// dialog (nothing beside the list's last project), and "Abrir" and "Nuevo" ask before they drop
// the next change.
TEST_F(BateriaDespuesTest, AfterARunOpenAndSaveWorkOnTheProjectShown) {
  for (const int tipo : {3, 4}) {  // "Bateria (todo) Nuevo", "Bateria (todo) Existente"
    SCOPED_TRACE(tipo);
    Programa::Actual().Modos.RTipoCalculos = tipo;
    TForm1* form = ArrancaYEntra();
    ASSERT_TRUE(form->Button2->Visible());
    PreparaCarpetas();
    const std::map<std::string, std::string> loteAntes = Contenido(lote_);

    TestDriver::Click(form->Button2);
    ASSERT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
    const std::map<std::string, std::string> loteTrasLaBateria = Contenido(lote_);
    EXPECT_EQ(Cambiados(loteAntes, loteTrasLaBateria),
              (std::vector<std::string>{"Hp1.txt", "Hp2.txt", "bateria.out"}));
    EXPECT_EQ(form->GestorEdif->RutaProyecto, (lote_ / "p2.txt").string());

    for (const char* nombre : {"oficina.txt", "casa.txt"}) {
      SCOPED_TRACE(nombre);
      const bool oficina = std::string(nombre) == "oficina.txt";
      const fs::path ruta = trabajo_ / nombre;
      AbreConDialogo(*form, ruta);
      EXPECT_EQ(form->EsTerciario, oficina ? 1 : 0);
      EXPECT_EQ(form->GestorEdif->m_nuevo != nullptr, !oficina) << "the improved building read too";
      if (const char* capturas = std::getenv("TALVO_CAPTURAS")) {
        EXPECT_TRUE(form->SaveGrab(std::string(capturas) + "/Bateria-despues-" + std::to_string(tipo) + "-" +
                                   fs::path(nombre).stem().string() + ".png"));
      }

      // A change typed and saved: the save dialog, the project's own files, nothing else.
      const std::map<std::string, std::string> trabajoAntes = Contenido(trabajo_);
      const std::string cambio = "Guardado tras la bateria " + std::to_string(tipo);
      TecleaTitulo(*form, cambio);
      const size_t dialogos = driver.FileDialogs().size();
      driver.ClearMessages();
      driver.AnswerFile(ruta.string());
      TestDriver::Click(form->SBGuardar);
      ASSERT_EQ(driver.FileDialogs().size(), dialogos + 1) << "no save dialog";
      EXPECT_TRUE(driver.FileDialogs().back().Save);
      EXPECT_EQ(Mensajes(), "");
      const std::map<std::string, std::string> trabajoDespues = Contenido(trabajo_);
      const std::vector<std::string> guardados = Cambiados(trabajoAntes, trabajoDespues);
      EXPECT_FALSE(guardados.empty()) << "the project's own file saved";
      for (const std::string& guardado : guardados)
        EXPECT_TRUE(guardado == nombre || guardado == "casa_M.txt") << guardado;
      EXPECT_TRUE(std::any_of(guardados.begin(), guardados.end(), [&](const std::string& g) {
        return trabajoDespues.at(g).find(cambio) != std::string::npos;
      }));
      EXPECT_EQ(Contenido(lote_), loteTrasLaBateria) << "nothing written into the list's folder";
      EXPECT_TRUE(form->Caption().starts_with(ruta.string())) << form->Caption();

      // Another change: "Abrir" and "Nuevo" ask first; "Cancelar" keeps it, and no dialog shows.
      TecleaTitulo(*form, "Sin guardar");
      for (TSpeedButton* boton : {form->SBAbrir, form->SBNuevo}) {
        SCOPED_TRACE(boton->Name());
        const size_t antes = driver.FileDialogs().size();
        driver.ClearMessages();
        driver.AnswerMessages({IDCANCEL});
        TestDriver::Click(boton);
        EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kPregunta}));
        EXPECT_EQ(driver.FileDialogs().size(), antes);
        EXPECT_EQ(form->GestorEdif->RutaProyecto, ruta.string());
        EXPECT_EQ(form->EEdifTitulo->Text(), "Sin guardar");
      }
      // "No" drops it: the next open asks for its file again.
      driver.ClearMessages();
      driver.AnswerMessages({IDNO});
      AbreConDialogo(*form, ruta);
      EXPECT_TRUE(driver.AllAnswersUsed()) << "the question before the change was dropped";
      EXPECT_EQ(Contenido(trabajo_), trabajoDespues);
      EXPECT_EQ(Contenido(lote_), loteTrasLaBateria);
    }
    Application->DestroyForms();
    driver.ClearMessages();
  }
}

// Before any run, in each batch mode, "Abrir" asks for the file: it opens an office and a dwelling
// that are picked, says why it cannot open one that does not exist, and a cancelled dialog leaves
// the project as it was.
TEST_F(BateriaDespuesTest, BeforeAnyRunOpenAsksForTheFile) {
  for (const int tipo : {3, 4}) {  // "Bateria (todo) Nuevo", "Bateria (todo) Existente"
    SCOPED_TRACE(tipo);
    Programa::Actual().Modos.RTipoCalculos = tipo;
    TForm1* form = ArrancaYEntra();
    PreparaCarpetas();
    for (const char* nombre : {"oficina.txt", "casa.txt"}) {
      SCOPED_TRACE(nombre);
      AbreConDialogo(*form, trabajo_ / nombre);
      EXPECT_EQ(form->GestorEdif->m_nuevo != nullptr, std::string(nombre) == "casa.txt");
    }
    const std::string falta = (trabajo_ / "falta.txt").string();
    driver.ClearMessages();
    driver.AnswerFile(falta);
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_NE(driver.Messages()[0].text.find(falta), std::string::npos) << driver.Messages()[0].text;
    EXPECT_EQ(form->GestorEdif->RutaProyecto, (trabajo_ / "casa.txt").string());

    driver.ClearMessages();
    driver.CancelFile();
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, (trabajo_ / "casa.txt").string());
    Application->DestroyForms();
    driver.ClearMessages();
  }
}

// A run replaces the open project by the list's: a typed change is not dropped without the
// question. "Cancelar" starts nothing (no file written, the change stays), "Guardar" saves it into
// the project's own file through the save dialog and then runs, "No" drops it and runs. A list
// that names no project replaces nothing, asks nothing, and leaves the window as it was.
TEST_F(BateriaDespuesTest, ARunAsksBeforeItDropsATypedChange) {
  Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
  TForm1* form = ArrancaYEntra();
  PreparaCarpetas();
  const fs::path oficina = trabajo_ / "oficina.txt";
  AbreConDialogo(*form, oficina);
  const std::map<std::string, std::string> loteAntes = Contenido(lote_);
  const std::map<std::string, std::string> trabajoAntes = Contenido(trabajo_);

  // A list without projects: nothing to replace.
  Escribe(carpeta_ / "bateria.txt", lote_.string() + "/\r\n");
  TecleaTitulo(*form, "Cambio sin guardar");
  driver.ClearMessages();
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  EXPECT_EQ(form->EEdifTitulo->Text(), "Cambio sin guardar");

  Escribe(carpeta_ / "bateria.txt", lote_.string() + "/\r\np1.txt\r\np2.txt\r\n");
  driver.ClearMessages();
  driver.AnswerMessages({IDCANCEL});
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kPregunta}));
  EXPECT_EQ(Contenido(lote_), loteAntes) << "nothing calculated or written";
  EXPECT_EQ(form->GestorEdif->RutaProyecto, oficina.string());
  EXPECT_EQ(form->EEdifTitulo->Text(), "Cambio sin guardar");

  // "Guardar": the save dialog, the project's own file, then the run.
  driver.ClearMessages();
  driver.AnswerMessages({IDOK});
  driver.AnswerFile(oficina.string());
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kPregunta, "Bateria Terminada"}));
  EXPECT_TRUE(driver.FileDialogs().back().Save);
  EXPECT_NE(Lee(oficina).find("Cambio sin guardar"), std::string::npos) << "saved before the run";
  EXPECT_EQ(Contenido(trabajo_).size(), trabajoAntes.size());
  EXPECT_NE(Contenido(lote_), loteAntes) << "the run went on";
  EXPECT_EQ(form->GestorEdif->RutaProyecto, (lote_ / "p2.txt").string());

  // "No": the change is dropped and the run goes on; the project's file stays as it was.
  AbreConDialogo(*form, oficina);
  const std::string guardado = Lee(oficina);
  TecleaTitulo(*form, "Otro cambio");
  driver.ClearMessages();
  driver.AnswerMessages({IDNO});
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kPregunta, "Bateria Terminada"}));
  EXPECT_EQ(Lee(oficina), guardado);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, (lote_ / "p2.txt").string());

  // Right after a run nothing was typed: the next run asks nothing.
  driver.ClearMessages();
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
}

}  // namespace
