// The open and save windows: the dialog they run, what they do with the answer, and what they
// leave for the main window, driven by the test driver (no screen, no real dialog).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UAbrir.h"
#include "gui/forms/main/UGuardar.h"
#include "gui/platform/ui/UiTest.h"

namespace {

class AbrirGuardarTest : public UiTest {
 protected:
  void SetUp() override {
    anterior_ = Programa::Actual();
    Programa& p = Programa::Actual();
    p.Modos = ModosTrabajo{};
    p.Modos.AplicarSelectores();
    p.ModoIntegrado = false;
    gestor_.NewEdificio();
    p.GestorEdif = &gestor_;
    p.CarpetaProyectos = "/carpeta/anterior";
    p.Fecha = TDate{2024, 3, 15};
    carpeta_ = dir_.path().toStdString();
  }
  void TearDown() override {
    Programa::Actual() = anterior_;
    Abrir = nullptr;  // freed by the driver with every form
    Guardar = nullptr;
  }
  std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
  // A project of two buildings saved under `nombre`.
  void Proyecto(const std::string& nombre) {
    GestorEdifActivo g;
    g.NewEdificio();
    g.CreateNuevo();
    DatosGenerales d = g.m_nuevo->GetDatosGenerales();
    d.EdifTitulo = "Mejorado";
    g.m_nuevo->SetDatosGenerales(d);
    std::string error;
    ASSERT_TRUE(WriteProyecto(*g.m_viejo, Ruta(nombre + ".txt"), Programa::Actual().Fecha, error));
    ASSERT_TRUE(WriteProyecto(*g.m_nuevo, Ruta(nombre + "_M.txt"), Programa::Actual().Fecha, error));
  }

  Programa anterior_;
  GestorEdifActivo gestor_;
  QTemporaryDir dir_;
  std::string carpeta_;
};

TEST_F(AbrirGuardarTest, OpenAsksForATextFileAndOpensItWithItsCompanion) {
  Proyecto("casa");
  Edificio* previo = gestor_.m_viejo;
  driver.AnswerFile(Ruta("casa.txt"));
  Application->CreateForm(&Abrir);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  const TFileDialogRequest& d = driver.FileDialogs()[0];
  EXPECT_FALSE(d.Save);
  EXPECT_EQ(d.Title, "Abrir proyecto");
  EXPECT_EQ(d.Filter, "Ficheros de texto (*.txt)|*.TXT");
  EXPECT_EQ(d.InitialDir, "/carpeta/anterior");
  EXPECT_TRUE(Abrir->Confirmado);
  EXPECT_TRUE(Abrir->Abierto);
  EXPECT_TRUE(Abrir->Resultado.TieneMejorado);
  EXPECT_EQ(Abrir->Resultado.Titulo, Ruta("casa.txt")) << "the project's file, which the caption names";
  EXPECT_NE(gestor_.m_viejo, previo);
  ASSERT_NE(gestor_.m_nuevo, nullptr);
  EXPECT_EQ(gestor_.m_nuevo->GetDatosGenerales().EdifTitulo, "Mejorado");
  EXPECT_EQ(gestor_.m_activo, gestor_.m_nuevo);
  EXPECT_EQ(Programa::Actual().CarpetaProyectos, carpeta_);
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(AbrirGuardarTest, CancelledOrFailedOpensChangeNothing) {
  Edificio* previo = gestor_.m_viejo;
  driver.CancelFile();
  Application->CreateForm(&Abrir);
  EXPECT_FALSE(Abrir->Confirmado);
  EXPECT_EQ(gestor_.m_viejo, previo);
  EXPECT_TRUE(driver.Messages().empty());

  // A damaged file: the user is told the line, nothing changes.
  {
    const std::string ruta = Ruta("roto.txt");
    {
      AtomicTextFile f;
      ASSERT_TRUE(f.Open(ruta));
      f.WriteLine("*[S] Version");
      f.WriteLine("TALVO v2.0");
      f.WriteLine("** Seccion.");
      f.WriteLine("Muros.");
      f.WriteLine("*[I] Numero Muros ext.");
      f.WriteLine("uno");
      ASSERT_TRUE(f.Commit());
    }
    driver.AnswerFile(ruta);
    Application->CreateForm(&Abrir);
    EXPECT_TRUE(Abrir->Confirmado);
    EXPECT_FALSE(Abrir->Abierto);
    EXPECT_EQ(gestor_.m_viejo, previo);
    EXPECT_EQ(Programa::Actual().CarpetaProyectos, "/carpeta/anterior");
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_NE(driver.Messages()[0].text.find("Línea 6"), std::string::npos) << driver.Messages()[0].text;
  }
}

// A certifier's copies beside the project, named like a temporary file, stay through "Abrir" and
// "Guardar" of it byte for byte; the hidden, marked leftovers of a save cut short are removed.
TEST_F(AbrirGuardarTest, OpenAndSaveLeaveTheCertifiersCopiesNamedLikeATemporary) {
  Proyecto("casa");
  const std::vector<std::string> copias = {"casa.txt.tmp-backup", "casa.txt.tmp-viejo1",
                                           "casa.txt.tmp-2024v1", "casa_M.txt.tmp-viejo1"};
  for (const std::string& copia : copias) {
    AtomicTextFile f;
    ASSERT_TRUE(f.Open(Ruta(copia)));
    f.WriteLine("Copia de " + copia);
    ASSERT_TRUE(f.Commit());
  }
  const auto restos = [&] {
    for (const char* resto : {".casa.txt.talvo-Ab12Cd", ".casa_M.txt.talvo-000000"}) {
      AtomicTextFile f;
      ASSERT_TRUE(f.Open(Ruta(resto)));
      // Half a project file, as a save cut short leaves it.
      for (const char* linea : {"*[S] Version", "TALVO v2.0", "** Seccion."}) f.WriteLine(linea);
      ASSERT_TRUE(f.Commit());
    }
  };
  const auto entradas = [&] {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(carpeta_))
      nombres.push_back(e.path().filename());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  };
  std::vector<std::string> esperadas = copias;
  esperadas.insert(esperadas.end(), {"casa.txt", "casa_M.txt"});
  std::sort(esperadas.begin(), esperadas.end());

  restos();
  driver.AnswerFile(Ruta("casa.txt"));
  Application->CreateForm(&Abrir);
  EXPECT_TRUE(Abrir->Abierto);
  EXPECT_EQ(entradas(), esperadas);

  restos();
  driver.AnswerFile(Ruta("casa"));
  Application->CreateForm(&Guardar);
  EXPECT_EQ(Guardar->Estado, EstadoGuardado::Guardado);
  EXPECT_EQ(entradas(), esperadas);
  for (const std::string& copia : copias) {
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(Ruta(copia), bytes));
    EXPECT_EQ(bytes, "Copia de " + copia + "\r\n");
  }
}

// While a batch run is under way the open takes the run's file, alone and without a dialog; the
// batch work modes out of a run ask for the file and read both files of the project, as every
// mode does.
TEST_F(AbrirGuardarTest, OnlyABatchRunOpensItsFileWithoutDialog) {
  Proyecto("lote");
  Programa& p = Programa::Actual();
  p.FicheroProyecto = Ruta("lote.txt");
  for (const int tipo : {3, 4}) {  // "Bateria (todo) Nuevo", "Bateria (todo) Existente"
    SCOPED_TRACE(tipo);
    p.Modos.RTipoCalculos = tipo;
    p.Modos.AplicarSelectores();
    p.CarpetaProyectos = "/carpeta/anterior";
    const size_t dialogos = driver.FileDialogs().size();
    p.BateriaEnCurso = true;
    Application->CreateForm(&Abrir);
    p.BateriaEnCurso = false;
    EXPECT_EQ(driver.FileDialogs().size(), dialogos);
    EXPECT_TRUE(Abrir->Abierto);
    EXPECT_FALSE(Abrir->Resultado.TieneMejorado);
    EXPECT_EQ(p.CarpetaProyectos, "/carpeta/anterior");

    driver.AnswerFile(Ruta("lote.txt"));
    Application->CreateForm(&Abrir);
    ASSERT_EQ(driver.FileDialogs().size(), dialogos + 1);
    EXPECT_EQ(driver.FileDialogs().back().Title, "Abrir proyecto");
    EXPECT_TRUE(Abrir->Abierto);
    EXPECT_TRUE(Abrir->Resultado.TieneMejorado);
    EXPECT_EQ(p.CarpetaProyectos, carpeta_);
  }
}

TEST_F(AbrirGuardarTest, SaveWritesBothFilesUnderTheChosenName) {
  gestor_.CreateNuevo();
  driver.AnswerFile(Ruta("casa"));
  Application->CreateForm(&Guardar);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_TRUE(driver.FileDialogs()[0].Save);
  EXPECT_EQ(driver.FileDialogs()[0].Title, "Guardar proyecto");
  EXPECT_EQ(driver.FileDialogs()[0].Filter, "Ficheros de texto (*.txt)|*.TXT");
  EXPECT_EQ(driver.FileDialogs()[0].InitialDir, "/carpeta/anterior");
  EXPECT_EQ(Guardar->Estado, EstadoGuardado::Guardado);
  EXPECT_TRUE(FileExists(Ruta("casa.txt")));
  EXPECT_TRUE(FileExists(Ruta("casa_M.txt")));
  EXPECT_EQ(gestor_.m_activo, gestor_.m_nuevo);  // it was shown before the save
  EXPECT_EQ(Programa::Actual().CarpetaProyectos, carpeta_);
  EXPECT_TRUE(driver.Messages().empty());
}

// A project copied from a Windows archive keeps its files' names in Windows-1252 bytes ("Copia
// Bego\xF1a.txt" and its "_M.txt"). Answered with the name in UTF-8, as the user types it ("Copia
// Begoña.txt"), the open opens those files, and the save writes them again: no second file beside
// them under the other spelling, and no question about replacing another project. A name given in
// Windows-1252 bytes is taken as it is.
TEST_F(AbrirGuardarTest, ANameInWindows1252OnDiskOpensAndSavesUnderItsUtf8Spelling) {
  const std::string cp = "Copia Bego\xF1"
                         "a",
                    utf8 =
                        "Copia Bego\xC3\xB1"
                        "a";
  Proyecto(cp);
  const struct {
    const char* como;
    std::string abre;
    std::string guarda;
  } casos[] = {
      {"UTF-8", utf8 + ".txt", utf8 + ".txt"},
      {"UTF-8, guardado sin .txt", utf8 + ".txt", utf8},
      {"Windows-1252", cp + ".txt", cp + ".txt"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.como);
    driver.ClearMessages();
    driver.AnswerFile(Ruta(c.abre));
    Application->CreateForm(&Abrir);
    EXPECT_TRUE(Abrir->Abierto);
    EXPECT_TRUE(Abrir->Resultado.TieneMejorado);
    EXPECT_EQ(gestor_.RutaProyecto, Ruta(cp + ".txt"));
    ASSERT_NE(gestor_.m_nuevo, nullptr);
    DatosGenerales d = gestor_.m_nuevo->GetDatosGenerales();
    d.EdifTitulo = std::string("Guardado ") + c.como;
    gestor_.m_nuevo->SetDatosGenerales(d);

    driver.AnswerFile(Ruta(c.guarda));
    Application->CreateForm(&Guardar);
    EXPECT_EQ(Guardar->Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front().text;
    std::vector<std::string> ficheros;
    for (const auto& f : std::filesystem::directory_iterator(carpeta_))
      ficheros.push_back(f.path().filename());
    std::sort(ficheros.begin(), ficheros.end());
    EXPECT_EQ(ficheros, (std::vector<std::string>{cp + ".txt", cp + "_M.txt"}));
    std::vector<std::string> lineas;
    ASSERT_TRUE(ReadTextLines(Ruta(cp + "_M.txt"), lineas));
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), d.EdifTitulo), lineas.end()) << "the save went there";
  }
}

TEST_F(AbrirGuardarTest, CancelledAndFailedSavesAreReported) {
  driver.CancelFile();
  Application->CreateForm(&Guardar);
  EXPECT_EQ(Guardar->Estado, EstadoGuardado::Cancelado);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].text, "No se ha guardado el proyecto.");
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());

  driver.ClearMessages();
  driver.AnswerFile(Ruta("no/existe/casa"));
  Application->CreateForm(&Guardar);
  EXPECT_EQ(Guardar->Estado, EstadoGuardado::Fallido);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find(Ruta("no/existe/casa.txt")), std::string::npos);
  EXPECT_EQ(Programa::Actual().CarpetaProyectos, "/carpeta/anterior");
}

// While a batch run is under way the save writes the active building beside the run's file without
// a dialog; the batch work modes out of a run ask for the name, as every mode does, and write
// nothing beside that file.
TEST_F(AbrirGuardarTest, OnlyABatchRunSavesBesideItsFileWithoutDialog) {
  Programa& p = Programa::Actual();
  p.FicheroProyecto = Ruta("lote1");
  for (const int tipo : {3, 4}) {  // "Bateria (todo) Nuevo", "Bateria (todo) Existente"
    SCOPED_TRACE(tipo);
    p.Modos.RTipoCalculos = tipo;
    p.Modos.AplicarSelectores();
    const size_t dialogos = driver.FileDialogs().size();
    p.BateriaEnCurso = true;
    Application->CreateForm(&Guardar);
    p.BateriaEnCurso = false;
    EXPECT_EQ(driver.FileDialogs().size(), dialogos);
    EXPECT_EQ(Guardar->Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(FileExists(Ruta("lote1a.txt")));
    ASSERT_TRUE(DeleteFile(Ruta("lote1a.txt")));

    driver.AnswerFile(Ruta("casa"));
    Application->CreateForm(&Guardar);
    ASSERT_EQ(driver.FileDialogs().size(), dialogos + 1);
    EXPECT_EQ(driver.FileDialogs().back().Title, "Guardar proyecto");
    EXPECT_EQ(Guardar->Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(FileExists(Ruta("casa.txt")));
    EXPECT_FALSE(FileExists(Ruta("lote1a.txt")));
  }
}

}  // namespace
