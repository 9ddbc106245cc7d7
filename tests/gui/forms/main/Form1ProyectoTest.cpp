// The main window's open and save buttons with the program's own open and save windows: a project
// saved, changed and opened again, and a damaged file that leaves the open project alone.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Form1Prueba.h"
#include "core/engine/calculo.h"
#include "core/model/Recinto.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/MarcaGuardado.h"

namespace {

TEST_F(Form1Test, ProjectSavedAndOpenedAgainThroughTheToolbar) {
  TForm1* form = ArrancaYEntra();
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
  AnadeServicio(Activo(), "Si", "No", "ACS");
  Activo()->GetRecinto(0)->Superficie = 123.5f;
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();

  driver.AnswerFile(carpeta + "/casa");
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(FileExists(carpeta + "/casa.txt"));
  EXPECT_FALSE(FileExists(carpeta + "/casa_M.txt"));
  EXPECT_EQ(Programa::Actual().CarpetaProyectos, carpeta);

  Activo()->GetRecinto(0)->Superficie = 1;
  driver.AnswerMessages({IDNO});  // the change is dropped
  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Activo()->GetRecinto(0)->Superficie, 123.5f);
  EXPECT_EQ(Activo(), form->GestorEdif->m_viejo);
  EXPECT_NE(Activo()->GetCalculo(), nullptr);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt");
  EXPECT_EQ(form->EditVersion->Text(), "TALVO v2.0");
  EXPECT_FALSE(form->RGEdificio->Visible());

  // A damaged file: the user is told, the project stays.
  Edificio* antes = Activo();
  const std::string roto = carpeta + "/roto.txt";
  std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/sin_final.txt", roto);
  driver.ClearMessages();
  driver.AnswerFile(roto);
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Activo(), antes);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("termina antes de su marca final"), std::string::npos);
}

TEST_F(Form1Test, AProjectWithItsCompanionOpensShowingTheImprovedBuilding) {
  TForm1* form = EntraConMejorado();
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  driver.AnswerFile(carpeta + "/casa");
  TestDriver::Click(form->SBGuardar);
  ASSERT_TRUE(FileExists(carpeta + "/casa_M.txt"));

  // Shown again from a project of one building, so that the open has everything to set.
  TestDriver::Click(form->SBNuevo);
  ASSERT_EQ(form->GestorEdif->m_nuevo, nullptr);
  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBAbrir);
  GestorEdifActivo& gestor = *form->GestorEdif;
  ASSERT_NE(gestor.m_nuevo, nullptr);
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_TRUE(form->RGEdificio->Visible());
  EXPECT_TRUE(form->SBBorrar->Visible());
  EXPECT_FALSE(form->SBDuplicar->Visible());
  // The caption names the project's file, the base one, and the building shown.
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt - Edificio Mejorado");
  EXPECT_EQ(form->EEdifTitulo->Text(), "Rehabilitada");
  EXPECT_EQ(form->EsquemaColor, "Colores");
  EXPECT_TRUE(driver.Messages().empty());
  TestDriver::ClickItem(form->RGEdificio, 0);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt - Edificio Base");
  TestDriver::ClickItem(form->RGEdificio, 1);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt - Edificio Mejorado");

  // Saved under the name the caption shows: the same two files, no question, and reopened the
  // improved building is still the improved one.
  const std::string mejorado = Lee(carpeta + "/casa_M.txt");
  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_EQ(Lee(carpeta + "/casa_M.txt"), mejorado);
  EXPECT_FALSE(FileExists(carpeta + "/casa_M_M.txt"));
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt - Edificio Mejorado");
  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBAbrir);
  ASSERT_NE(gestor.m_nuevo, nullptr);
  EXPECT_EQ(gestor.m_nuevo->GetDatosGenerales().EdifTitulo, "Rehabilitada");
  EXPECT_NE(gestor.m_viejo->GetDatosGenerales().EdifTitulo, "Rehabilitada");

  // Deleting the improved building leaves the file alone in the caption.
  TestDriver::Click(form->SBBorrar);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt");
}

// A project whose two files were exchanged by hand opens, by either name, with each building in
// its role, as the project of the base name: a box names both files, and the caption names that
// file and the building shown. Saved under that name (no question), each building is back in its
// own file, as it was saved before the exchange.
TEST_F(Form1Test, AProjectWhoseFilesWereExchangedOpensInTheirRolesByEitherNameAndSavesThemBack) {
  TForm1* form = EntraConMejorado();
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  const std::string base = carpeta + "/casa.txt", companero = carpeta + "/casa_M.txt";
  driver.AnswerFile(carpeta + "/casa");
  TestDriver::Click(form->SBGuardar);
  const std::string bytesBase = Lee(base), bytesMejorado = Lee(companero);
  GestorEdifActivo& gestor = *form->GestorEdif;
  for (const std::string& abierto : {base, companero}) {
    SCOPED_TRACE(abierto);
    std::filesystem::rename(base, carpeta + "/intercambio");
    std::filesystem::rename(companero, base);
    std::filesystem::rename(carpeta + "/intercambio", companero);
    TestDriver::Click(form->SBNuevo);
    driver.ClearMessages();
    driver.AnswerFile(abierto);
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(driver.Messages().size(), 1u);
    const ShownMessage& aviso = driver.Messages()[0];
    EXPECT_EQ(aviso.caption, "Aclaración");
    EXPECT_NE(aviso.text.find("tienen los nombres cambiados"), std::string::npos) << aviso.text;
    EXPECT_NE(aviso.text.find(base), std::string::npos) << aviso.text;
    EXPECT_NE(aviso.text.find(companero), std::string::npos) << aviso.text;
    ASSERT_NE(gestor.m_nuevo, nullptr);
    EXPECT_EQ(form->Caption(), base + " - Edificio Mejorado");
    EXPECT_EQ(form->EEdifTitulo->Text(), "Rehabilitada");
    TestDriver::ClickItem(form->RGEdificio, 0);
    EXPECT_EQ(form->Caption(), base + " - Edificio Base");
    EXPECT_NE(form->EEdifTitulo->Text(), "Rehabilitada");
    TestDriver::ClickItem(form->RGEdificio, 1);
    EXPECT_EQ(Lee(base), bytesMejorado) << "the open changes no file";

    driver.ClearMessages();
    driver.AnswerFile(base);
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{});
    // Each building back in its file, of one save with the first; the base file's mark records
    // what this save replaced at the companion's name (the base building, then).
    EXPECT_EQ(SinMarca(Lee(base)), SinMarca(bytesBase));
    EXPECT_EQ(LeeMarca(Lee(base)).Id, LeeMarca(bytesBase).Id);
    EXPECT_EQ(Lee(companero), bytesMejorado);
    EXPECT_FALSE(FileExists(carpeta + "/casa_M_M.txt"));
    EXPECT_EQ(form->Caption(), base + " - Edificio Mejorado");
  }
}

// The window's project with its improved building saved as `base`, the improved building's title
// changed to `titulo` and the project saved again by the window in a child process that ends right
// before the rename of the improved building's file: the new base file beside the old improved
// building, the new improved building whole in a hidden file. Gives that file's path.
std::string GuardaCortadoEntreRenombres(TForm1* form, TestDriver& driver, const std::string& base,
                                        const std::string& titulo) {
  driver.AnswerFile(base);
  TestDriver::Click(form->SBGuardar);
  TestDriver::Type(form->EEdifTitulo, titulo);
  const pid_t hijo = fork();
  if (hijo == 0) {
    SetWriteStepHook([](WriteStep paso, const std::string& destino) {
      if (paso == WriteStep::Rename && destino.ends_with("_M.txt")) _exit(0);
      return 0;
    });
    driver.AnswerFile(base);
    TestDriver::Click(form->SBGuardar);
    _exit(1);  // not cut
  }
  EXPECT_GT(hijo, 0);
  // The child saves in milliseconds; a child that never ends is ended and reported.
  int estado = 0;
  const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (::waitpid(hijo, &estado, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > hasta) {
      ::kill(hijo, SIGKILL);
      ::waitpid(hijo, &estado, 0);
      ADD_FAILURE() << "the save in the child process did not end";
      return "";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the save was not cut";
  // The program killed in that save is gone with what it read and wrote: this window stands for the
  // one the user starts next.
  RecuerdaContenido(base, "");
  RecuerdaContenido(RutaCompanero(base), "");
  std::vector<std::string> ocultos;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(base).parent_path()))
    if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().string());
  EXPECT_EQ(ocultos.size(), 1u);
  return ocultos.size() == 1 ? ocultos[0] : "";
}

// A save cut between its renames, then the improved building's file opened by its own name
// through "Abrir" and saved by "Guardar" under that name: the box says whose improved building
// it is and where the cut save's one lies, and that file is still on the disk after the save.
TEST_F(Form1Test, ACutSavesImprovedBuildingStaysWhenItsCompanionIsOpenedAndSavedByItsOwnName) {
  TForm1* form = EntraConMejorado();
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  const std::string base = carpeta + "/obra.txt", companero = carpeta + "/obra_M.txt";
  const std::string oculto = GuardaCortadoEntreRenombres(form, driver, base, "Rehabilitada otra vez");
  ASSERT_FALSE(oculto.empty());
  const std::string mejoradoCortado = Lee(oculto);
  ASSERT_NE(mejoradoCortado.find("Rehabilitada otra vez"), std::string::npos);

  driver.ClearMessages();
  driver.AnswerMessages({IDNO});  // the title typed: the project changed since this window saved it
  driver.AnswerFile(companero);
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(driver.Messages().size(), 2u);
  const ShownMessage& aviso = driver.Messages()[1];
  EXPECT_EQ(aviso.caption, "Atención");
  for (const std::string& parte :
       std::vector<std::string>{companero + " es el edificio mejorado del proyecto " + base,
                                std::filesystem::path(oculto).filename().string(), "se conserva"})
    EXPECT_NE(aviso.text.find(parte), std::string::npos) << parte << "\n" << aviso.text;
  EXPECT_EQ(form->Caption(), companero);
  EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
  EXPECT_EQ(form->EEdifTitulo->Text(), "Rehabilitada");

  driver.ClearMessages();
  driver.AnswerFile(companero);
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(Lee(oculto), mejoradoCortado) << "the cut save's improved building is still on the disk";
  const std::string guardadoSolo = Lee(companero);

  // The project's base file opened later, newer than that save by its time (a sync client touched
  // it): the building saved on its own stays, and the cut save's improved building goes beside it.
  std::filesystem::last_write_time(base,
                                   std::filesystem::file_time_type::clock::now() + std::chrono::minutes(5));
  const std::string aparte = carpeta + "/obra_M (guardado cortado).txt";
  driver.ClearMessages();
  driver.AnswerFile(base);
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(driver.Messages().size(), 1u);
  for (const std::string& parte : std::vector<std::string>{"No se ha puesto en lugar de " + companero,
                                                           "se ha guardado aparte, en " + aparte})
    EXPECT_NE(driver.Messages()[0].text.find(parte), std::string::npos) << parte << "\n"
                                                                        << driver.Messages()[0].text;
  EXPECT_EQ(Lee(companero), guardadoSolo);
  EXPECT_EQ(Lee(aparte), mejoradoCortado);
  EXPECT_FALSE(std::filesystem::exists(oculto));
  EXPECT_TRUE(driver.AllAnswersUsed());
}

// A save cut between its renames, then the improved building's file opened by its own name and
// saved by "Guardar" under the project's own name, which the window asks about: that save
// replaces the cut save's base file, and puts the cut save's improved building beside the project,
// in a file the box names; "Abrir" of the project then opens the building saved, says nothing, and
// leaves that file.
TEST_F(Form1Test, ACutSavesImprovedBuildingIsPutBesideTheProjectWhenItsCompanionIsSavedUnderItsName) {
  TForm1* form = EntraConMejorado();
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  const std::string base = carpeta + "/obra.txt", companero = carpeta + "/obra_M.txt";
  const std::string oculto = GuardaCortadoEntreRenombres(form, driver, base, "Rehabilitada otra vez");
  ASSERT_FALSE(oculto.empty());
  const std::string mejoradoCortado = Lee(oculto);
  driver.ClearMessages();
  driver.AnswerMessages({IDNO});
  driver.AnswerFile(companero);
  TestDriver::Click(form->SBAbrir);

  const std::string aparte = carpeta + "/obra_M (guardado cortado).txt";
  driver.ClearMessages();
  driver.AnswerMessages({IDYES});  // obra.txt is there: replace it
  driver.AnswerFile(base);
  TestDriver::Click(form->SBGuardar);
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_NE(driver.Messages()[0].text.find("ya existe"), std::string::npos) << driver.Messages()[0].text;
  const ShownMessage& aviso = driver.Messages()[1];
  EXPECT_EQ(aviso.caption, "Aclaración");
  for (const std::string& parte :
       std::vector<std::string>{"El proyecto se ha guardado.", "se ha guardado aparte, en:\n\n" + aparte})
    EXPECT_NE(aviso.text.find(parte), std::string::npos) << parte << "\n" << aviso.text;
  EXPECT_EQ(form->Caption(), base);
  EXPECT_EQ(Lee(aparte), mejoradoCortado);
  EXPECT_FALSE(std::filesystem::exists(oculto));
  for (int vez = 1; vez <= 2; ++vez) {
    driver.ClearMessages();
    driver.AnswerFile(base);
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(form->EEdifTitulo->Text(), "Rehabilitada");
    EXPECT_EQ(Lee(aparte), mejoradoCortado);
  }
  EXPECT_TRUE(driver.AllAnswersUsed());
}

// A save cut between its renames, then its two files exchanged by hand and the project opened by
// "Abrir" by either name and saved by "Guardar" under the name the caption shows: the open
// finishes the cut save and says so, and the save puts each building of that save in its own file.
TEST_F(Form1Test, ACutSaveWhoseFilesWereExchangedIsFinishedByTheOpenAndSavedBackInPlace) {
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  for (const std::string nombre : {"obra.txt", "obra_M.txt"}) {
    SCOPED_TRACE(nombre);
    TForm1* form = EntraConMejorado();
    const std::string base = carpeta + "/obra.txt", companero = carpeta + "/obra_M.txt";
    const std::string oculto = GuardaCortadoEntreRenombres(form, driver, base, "Rehabilitada otra vez");
    ASSERT_FALSE(oculto.empty());
    const std::string mejoradoCortado = Lee(oculto);
    std::filesystem::rename(base, carpeta + "/intercambio");
    std::filesystem::rename(companero, base);
    std::filesystem::rename(carpeta + "/intercambio", companero);

    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    driver.AnswerFile(carpeta + "/" + nombre);
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(driver.Messages().size(), 2u);
    const ShownMessage& aviso = driver.Messages()[1];
    EXPECT_EQ(aviso.caption, "Aclaración");
    for (const std::string& parte :
         std::vector<std::string>{"tienen los nombres cambiados", "Se ha terminado ese guardado",
                                  std::filesystem::path(oculto).filename().string()})
      EXPECT_NE(aviso.text.find(parte), std::string::npos) << parte << "\n" << aviso.text;
    EXPECT_EQ(form->Caption(), base + " - Edificio Mejorado");
    EXPECT_EQ(form->EEdifTitulo->Text(), "Rehabilitada otra vez");
    EXPECT_EQ(Lee(base), mejoradoCortado);

    driver.ClearMessages();
    driver.AnswerFile(base);
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(Lee(companero), mejoradoCortado) << "the cut save's improved building in its own file";
    EXPECT_EQ(LeeMarca(Lee(base)).Papel, PapelGuardado::BaseConMejorado);
    EXPECT_TRUE(driver.AllAnswersUsed());
    Application->DestroyForms();
    for (const std::string& f : {base, companero}) std::filesystem::remove(f);
  }
}

// Saving onto the improved building of a project ("X_M.txt" beside "X.txt") would give that
// project this base building for its improved one: the question says whose improved building
// the file is, and "No" writes nothing.
TEST_F(Form1Test, SavingOntoTheImprovedBuildingOfAProjectSaysSoAndNoWritesNothing) {
  struct Caso {
    const char* nombre;
    bool propio;  // the open project's own improved building
  };
  for (const Caso& caso : {Caso{"otro proyecto", false}, Caso{"el proyecto abierto", true}}) {
    SCOPED_TRACE(caso.nombre);
    TForm1* form = ArrancaYEntra();
    Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
    AnadeServicio(Activo(), "Si", "No", "ACS");
    TestDriver::Click(form->SBDuplicar);
    const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
    const std::string proyecto = carpeta + (caso.propio ? "/casa.txt" : "/otra.txt");
    const std::string companero = carpeta + (caso.propio ? "/casa_M.txt" : "/otra_M.txt");
    if (caso.propio) {
      driver.AnswerFile(proyecto);
      TestDriver::Click(form->SBGuardar);
    } else {
      Escribe(proyecto, "el otro proyecto");
      Escribe(companero, "su edificio mejorado");
    }
    const std::string antes = Lee(companero);
    const std::string titulo = form->Caption();

    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    driver.AnswerFile(companero);
    TestDriver::Click(form->SBGuardar);
    ASSERT_EQ(driver.Messages().size(), 1u);
    const ShownMessage& pregunta = driver.Messages()[0];
    EXPECT_EQ(pregunta.text, "El archivo " + companero +
                                 " ya existe y es el edificio mejorado del proyecto " + proyecto +
                                 (caso.propio ? " (el proyecto abierto)" : "") +
                                 ": si lo reemplaza, ese proyecto perderá su edificio mejorado. ¿Desea "
                                 "reemplazarlo?");
    EXPECT_EQ(pregunta.caption, "Atención");
    EXPECT_EQ(pregunta.flags, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(Lee(companero), antes);
    EXPECT_FALSE(FileExists(carpeta + (caso.propio ? "/casa_M_M.txt" : "/otra_M_M.txt")));
    EXPECT_EQ(form->Caption(), titulo);
    EXPECT_TRUE(driver.AllAnswersUsed());
    Application->DestroyForms();
  }
}

// New and Open never drop unsaved work: a changed project brings the close question first;
// "Cancelar" keeps everything, "No" lets it go, "Aceptar" saves it before; an unchanged one
// (just opened, saved or begun) goes without a question.
TEST_F(Form1Test, NewAndOpenAskBeforeDroppingAChangedProject) {
  TForm1* form = ArrancaYEntra();
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  auto pregunto = [this] {
    return driver.Messages().size() == 1 && driver.Messages()[0].text == "¿Quiere guardar el proyecto?" &&
           driver.Messages()[0].flags == (MB_OKNOCANCEL | MB_ICONQUESTION);
  };

  // Unchanged since start-up: no question.
  TestDriver::Click(form->SBNuevo);
  EXPECT_TRUE(driver.Messages().empty());

  for (TSpeedButton* boton : {form->SBNuevo, form->SBAbrir}) {
    SCOPED_TRACE(boton->Name());
    // A party typed and not yet stored counts as a change; Cancel keeps all of it.
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
    TestDriver::Type(form->EEdifTitulo, "Casa sin guardar");
    Edificio* antes = Activo();
    driver.ClearMessages();
    driver.AnswerMessages({IDCANCEL});
    TestDriver::Click(boton);
    EXPECT_TRUE(pregunto());
    EXPECT_EQ(Activo(), antes);
    EXPECT_EQ(Activo()->GetDatosGenerales().EdifTitulo, "Casa sin guardar");
    EXPECT_EQ(form->EEdifTitulo->Text(), "Casa sin guardar");
    EXPECT_TRUE(driver.FileDialogs().empty()) << "no open dialog after Cancel";
    // Asked again, "No" drops it.
    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    TestDriver::Click(form->SBNuevo);
    EXPECT_TRUE(pregunto());
    EXPECT_EQ(form->EEdifTitulo->Text(), "");
  }

  // "Aceptar" saves first (the building needs a hot-water service to be saved), then opens.
  AnadeServicio(Activo(), "Si", "No", "ACS");
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  TestDriver::Type(form->EEdifTitulo, "Casa guardada al abrir");
  driver.ClearMessages();
  driver.AnswerMessages({IDOK});
  driver.AnswerFile(carpeta + "/guardada");      // the save dialog
  driver.AnswerFile(carpeta + "/guardada.txt");  // the open dialog
  TestDriver::Click(form->SBAbrir);
  EXPECT_TRUE(pregunto());
  ASSERT_TRUE(FileExists(carpeta + "/guardada.txt"));
  EXPECT_EQ(Activo()->GetDatosGenerales().EdifTitulo, "Casa guardada al abrir");
  // Just opened: New asks nothing.
  driver.ClearMessages();
  TestDriver::Click(form->SBNuevo);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_TRUE(driver.AllAnswersUsed());
}

// Saving under the name of another project: the question names its file and the companion that
// goes with it (replaced by this project's improved building, or deleted when this project has
// none); "No" writes nothing, "Sí" saves. Saving again to the project's own file asks nothing.
TEST_F(Form1Test, SavingOverAnotherProjectAsksFirstAndNoWritesNothing) {
  struct Caso {
    const char* nombre;
    bool conMejorado;
    const char* companeroSi;  // what the question says of the companion
    const char* otro;         // the other project's name
  };
  for (const Caso& caso : {Caso{"sin mejorado", false, "También se borrará ", "otra"},
                           Caso{"con mejorado", true, "También se reemplazará ", "ajena"}}) {
    SCOPED_TRACE(caso.nombre);
    TForm1* form = ArrancaYEntra();
    Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
    AnadeServicio(Activo(), "Si", "No", "ACS");
    if (caso.conMejorado) TestDriver::Click(form->SBDuplicar);
    const std::filesystem::path carpeta = std::filesystem::path(carpeta_) / "proyectos";
    const std::string otra = (carpeta / (std::string(caso.otro) + ".txt")).string();
    const std::string otraM = (carpeta / (std::string(caso.otro) + "_M.txt")).string();
    Escribe(otra, "el otro proyecto");
    Escribe(otraM, "su edificio mejorado");
    const std::string titulo = form->Caption();

    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    driver.AnswerFile((carpeta / caso.otro).string());
    TestDriver::Click(form->SBGuardar);
    ASSERT_EQ(driver.Messages().size(), 1u);
    const ShownMessage& pregunta = driver.Messages()[0];
    EXPECT_EQ(pregunta.text.rfind("El archivo " + otra + " ya existe. ¿Desea reemplazarlo?", 0), 0u)
        << pregunta.text;
    EXPECT_NE(pregunta.text.find(caso.companeroSi + otraM), std::string::npos) << pregunta.text;
    EXPECT_EQ(pregunta.caption, "Atención");
    EXPECT_EQ(pregunta.flags, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(Lee(otra), "el otro proyecto");
    EXPECT_EQ(Lee(otraM), "su edificio mejorado");
    EXPECT_EQ(form->Caption(), titulo);

    driver.ClearMessages();
    driver.AnswerMessages({IDYES});
    driver.AnswerFile((carpeta / caso.otro).string());
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(driver.Messages().size(), 1u);
    EXPECT_NE(Lee(otra).find("*[S] Version"), std::string::npos);
    EXPECT_EQ(FileExists(otraM), caso.conMejorado);
    if (caso.conMejorado) {
      EXPECT_NE(Lee(otraM).find("*[S] Version"), std::string::npos);
    }

    // Now its own file: saved again without a question.
    driver.ClearMessages();
    driver.AnswerFile(otra);
    TestDriver::Click(form->SBGuardar);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_TRUE(driver.AllAnswersUsed());
    Application->DestroyForms();
  }
}

// The caption names the file the project lives in after every save, the first one and a save
// under another name included, and after "Nuevo" it is "Nuevo.txt" again; the project just
// opened is its own file too.
TEST_F(Form1Test, TheCaptionFollowsEverySave) {
  TForm1* form = ArrancaYEntra();
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
  AnadeServicio(Activo(), "Si", "No", "ACS");
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
  driver.AnswerFile(carpeta + "/casa");
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt");
  driver.AnswerFile(carpeta + "/copia.txt");
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(form->Caption(), carpeta + "/copia.txt");
  driver.CancelFile();
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(form->Caption(), carpeta + "/copia.txt") << "a cancelled save changes nothing";

  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt");
  driver.ClearMessages();
  driver.AnswerFile(carpeta + "/casa");  // the file it was opened from: no question
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{});
  TestDriver::Click(form->SBNuevo);
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
  AnadeServicio(Activo(), "Si", "No", "ACS");
  driver.AnswerFile(carpeta + "/casa");  // after "Nuevo" casa.txt is another project's file
  driver.AnswerMessages({IDNO});
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(form->Caption(), "Nuevo.txt");
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("ya existe"), std::string::npos);
}

// Closing asks to save only when something would be lost: right after a save nothing; after a
// change the question, as New and Open.
TEST_F(Form1Test, ClosingAsksOnlyWhenTheProjectChangedSinceItWasSaved) {
  TForm1* form = ArrancaYEntra();
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
  AnadeServicio(Activo(), "Si", "No", "ACS");
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();
  driver.AnswerFile(carpeta + "/casa");
  TestDriver::Click(form->SBGuardar);
  ASSERT_TRUE(FileExists(carpeta + "/casa.txt"));

  // A change: the question, and "Cancelar" stays.
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  TestDriver::Type(form->EEdifTitulo, "Casa cambiada");
  driver.ClearMessages();
  driver.AnswerMessages({IDCANCEL});
  TestDriver::CloseBox(form);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{"¿Quiere guardar el proyecto?"});
  EXPECT_FALSE(Application->Terminated());

  // Saved (to its own file, without a question): closing asks nothing.
  driver.ClearMessages();
  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBGuardar);
  TestDriver::CloseBox(form);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
