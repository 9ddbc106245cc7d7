// Saving a project: the names written, the companion written or removed, the shown building
// shown again, and saves that fail without touching the files already there.
#include "core/project/GuardarProyecto.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/MarcaGuardado.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

TEST(GuardarProyecto, OnlyAFinalTxtIsCutFromTheChosenName) {
  const std::pair<const char*, const char*> casos[] = {
      {"/p/casa", "/p/casa"},
      {"/p/casa.txt", "/p/casa"},
      {"/p/casa.TXT", "/p/casa.TXT"},
      {"/p/casa.txt.bak", "/p/casa.txt.bak"},
      {"/p/a.txt/casa", "/p/a.txt/casa"},
      {".txt", ""},
  };
  for (const auto& [nombre, raiz] : casos) EXPECT_EQ(RaizProyecto(nombre), raiz) << nombre;
  EXPECT_EQ(CarpetaDe("/home/u/proyectos/casa"), "/home/u/proyectos");
  EXPECT_EQ(CarpetaDe("C:\\proyectos\\casa"), "C:\\proyectos");
  EXPECT_EQ(CarpetaDe("casa"), "");
}

std::vector<std::string> Ficheros(const std::string& carpeta) {
  std::vector<std::string> f;
  for (const auto& e : fs::directory_iterator(carpeta)) f.push_back(e.path().filename().string());
  std::sort(f.begin(), f.end());
  return f;
}

TEST(GuardarProyecto, BothBuildingsAreWrittenAndTheShownOneStaysShown) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  for (bool mejorado : {true, false}) {
    if (mejorado) {
      gestor.SelectNuevo();
    } else {
      gestor.SelectViejo();
    }
    const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa.txt", pruebas::Fecha());
    ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
    EXPECT_EQ(r.Ficheros, (std::vector<std::string>{carpeta / "casa.txt", carpeta / "casa_M.txt"}));
    EXPECT_EQ(r.Carpeta, carpeta.Ruta());
    EXPECT_EQ(gestor.m_activo, mejorado ? gestor.m_nuevo : gestor.m_viejo);
  }
  EXPECT_EQ(Ficheros(carpeta.Ruta()), (std::vector<std::string>{"casa.txt", "casa_M.txt"}));
  EXPECT_EQ(pruebas::AntesDeLaMarca(pruebas::LeeBytes(carpeta / "casa.txt")),
            EscribeProyecto(*gestor.m_viejo, pruebas::Fecha()));
  EXPECT_EQ(pruebas::AntesDeLaMarca(pruebas::LeeBytes(carpeta / "casa_M.txt")),
            EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha()));

  // A name in capitals keeps them: "casa.TXT" is the stem.
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "otra.TXT", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_TRUE(FileExists(carpeta / "otra.TXT.txt"));
  EXPECT_TRUE(FileExists(carpeta / "otra.TXT_M.txt"));
}

TEST(GuardarProyecto, ACompanionOfAnEarlierSaveIsRemovedWhenThereIsNoImprovedBuilding) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  ASSERT_TRUE(FileExists(carpeta / "casa_M.txt"));
  gestor.Delete("Nuevo");
  const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha());
  ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  EXPECT_EQ(r.Ficheros, std::vector<std::string>{carpeta / "casa.txt"});
  EXPECT_EQ(Ficheros(carpeta.Ruta()), std::vector<std::string>{"casa.txt"});
}

TEST(GuardarProyecto, AFailedSaveIsReportedAndLeavesTheFilesThatWereThere) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  pruebas::EscribeBytes(carpeta / "casa.txt", "proyecto anterior\r\n");
  // The companion's name is taken by a folder with something in it: the save is reported as
  // failed, naming the companion, before the base file is replaced.
  fs::create_directories(carpeta / "casa_M.txt/dentro");

  ScopedMessageRecorder mensajes;
  const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha());
  EXPECT_EQ(r.Estado, EstadoGuardado::Fallido);
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_NE(mensajes.Messages()[0].text.find("No se ha guardado el proyecto."), std::string::npos);
  EXPECT_NE(mensajes.Messages()[0].text.find(carpeta / "casa_M.txt"), std::string::npos);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "casa.txt"), "proyecto anterior\r\n");
  // No temporary file is left behind.
  EXPECT_EQ(Ficheros(carpeta.Ruta()), (std::vector<std::string>{"casa.txt", "casa_M.txt"}));

  // A folder that does not exist: nothing is written, the user is told.
  mensajes.Clear();
  const ResultadoGuardado r2 = GuardaProyecto(gestor, carpeta / "no/existe/casa", pruebas::Fecha());
  EXPECT_EQ(r2.Estado, EstadoGuardado::Fallido);
  EXPECT_EQ(mensajes.Messages().size(), 1u);

  // The base file's name is taken by a folder: the old files stay as they were.
  fs::create_directories(carpeta / "dos.txt/dentro");
  pruebas::EscribeBytes(carpeta / "dos_M.txt", "mejorado anterior\r\n");
  mensajes.Clear();
  EXPECT_EQ(GuardaProyecto(gestor, carpeta / "dos", pruebas::Fecha()).Estado, EstadoGuardado::Fallido);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "dos_M.txt"), "mejorado anterior\r\n");
  EXPECT_EQ(mensajes.Messages().size(), 1u);

  // A building that cannot be written (no zones) leaves the old file.
  GestorEdifActivo vacio;
  vacio.NewEdificio();
  vacio.m_viejo->DeleteHuecos(0);
  vacio.m_viejo->DeleteRecinto(0);
  pruebas::EscribeBytes(carpeta / "tres.txt", "anterior\r\n");
  EXPECT_EQ(GuardaProyecto(vacio, carpeta / "tres", pruebas::Fecha()).Estado, EstadoGuardado::Fallido);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "tres.txt"), "anterior\r\n");
}

TEST(GuardarProyecto, BatchRunsWriteTheActiveBuildingAloneAfterTheProjectName) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  gestor.SelectNuevo();
  const ResultadoGuardado r = GuardaProyectoBateria(gestor, carpeta / "lote1", pruebas::Fecha());
  ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  EXPECT_EQ(Ficheros(carpeta.Ruta()), std::vector<std::string>{"lote1a.txt"});
  const std::string bytes = pruebas::LeeBytes(carpeta / "lote1a.txt");
  EXPECT_EQ(pruebas::AntesDeLaMarca(bytes), EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha()));
  EXPECT_EQ(LeeMarca(bytes).Papel, PapelGuardado::BaseSinMejorado) << "a project of one building";
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
}

}  // namespace

namespace {

void PonNombres(Edificio& e, const std::string& promotor, const std::string& certificador) {
  DatosGenerales d = e.GetDatosGenerales();
  d.PromotorNombre = promotor;
  d.CertificadorNombre = certificador;
  e.SetDatosGenerales(d);
}

// "€" and the other Windows-1252 letters are saved as they are, without a question; a text with a
// character that Windows-1252 lacks is named before anything is written, and the user may cancel.
TEST(GuardarProyecto, TextsTheFileCannotHoldAreNamedBeforeTheSave) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  PonNombres(*gestor.m_viejo, "Peñíscola 25 €", "Ana");
  {
    ScopedMessageRecorder mensajes;
    ASSERT_EQ(GuardaProyecto(gestor, carpeta / "euro", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(mensajes.Messages().empty());
    EXPECT_NE(pruebas::LeeBytes(carpeta / "euro.txt").find("Pe\xF1\xEDscola 25 \x80"), std::string::npos);
  }

  PonNombres(*gestor.m_viejo, "Łukasz Wójcik", "Ana");
  PonNombres(*gestor.m_nuevo, "Begoña", "Zoë → Ødegaard");
  for (const int respuesta : {IDCANCEL, IDOK}) {
    ScopedMessageRecorder mensajes({respuesta});
    const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha());
    ASSERT_EQ(mensajes.Messages().size(), 1u);
    const std::string& texto = mensajes.Messages()[0].text;
    EXPECT_EQ(mensajes.Messages()[0].flags, MB_OKCANCEL | MB_ICONWARNING);
    for (const char* parte : {"Promotor Nombre (edificio base): \"Łukasz Wójcik\"",
                              "Certificador Nombre (edificio mejorado): \"Zoë → Ødegaard\"", "\"?\""})
      EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    EXPECT_EQ(texto.find("Begoña"), std::string::npos) << "a text the file holds is not named";
    if (respuesta == IDCANCEL) {
      EXPECT_EQ(r.Estado, EstadoGuardado::Cancelado);
      EXPECT_FALSE(FileExists(carpeta / "casa.txt"));
      EXPECT_FALSE(FileExists(carpeta / "casa_M.txt"));
    } else {
      ASSERT_EQ(r.Estado, EstadoGuardado::Guardado);
      EXPECT_NE(pruebas::LeeBytes(carpeta / "casa.txt").find("?ukasz W\xF3jcik"), std::string::npos);
      EXPECT_NE(pruebas::LeeBytes(carpeta / "casa_M.txt")
                    .find("Zo\xEB ? \xD8"
                          "degaard"),
                std::string::npos);
    }
  }
}

// Two programs on one project: a save over a file that another one saved since this program read
// or wrote it asks first; Cancel leaves the other's work.
TEST(GuardarProyecto, ASaveOverAFileChangedOnTheDiskAsksFirst) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  {  // Saved again, unchanged on the disk: no question.
    ScopedMessageRecorder mensajes;
    ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(mensajes.Messages().empty());
  }
  const std::string ajeno = pruebas::LeeBytes(carpeta / "casa_M.txt") + "otro programa\r\n";
  pruebas::EscribeBytes(carpeta / "casa_M.txt", ajeno);
  {
    ScopedMessageRecorder mensajes({IDCANCEL});
    EXPECT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Cancelado);
    ASSERT_EQ(mensajes.Messages().size(), 1u);
    const std::string& texto = mensajes.Messages()[0].text;
    EXPECT_NE(texto.find("ha cambiado en el disco"), std::string::npos) << texto;
    EXPECT_NE(texto.find(carpeta / "casa_M.txt"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(carpeta / "casa.txt"), std::string::npos) << "the base file did not change";
    EXPECT_EQ(pruebas::LeeBytes(carpeta / "casa_M.txt"), ajeno);
  }
  {
    ScopedMessageRecorder mensajes({IDOK});
    EXPECT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    EXPECT_EQ(mensajes.Messages().size(), 1u);
    EXPECT_EQ(pruebas::AntesDeLaMarca(pruebas::LeeBytes(carpeta / "casa_M.txt")),
              EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha()));
  }
  // A file this program never read nor wrote is replaced as the save dialog chose it.
  pruebas::EscribeBytes(carpeta / "ajeno.txt", "otro\r\n");
  ScopedMessageRecorder mensajes;
  EXPECT_EQ(GuardaProyecto(gestor, carpeta / "ajeno", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_TRUE(mensajes.Messages().empty());
}

// Saves cut short (the program killed while writing) leave their hidden, marked temporary file
// (".casa.txt.talvo-XXXXXX") beside the project; the next save or open of that project removes
// them, and nothing else: not a certifier's copies named like a temporary ("casa.txt.tmp-backup"),
// not the files of other projects, not names that only look like the mark, not a folder or a link
// of that name, not the temporary file of a save under way.
TEST(GuardarProyecto, StaleTemporaryFilesOfTheProjectAreRemovedAtTheNextSaveOrOpen) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::vector<std::string> ajenos = {
      // copies a certifier made by hand
      "casa.txt.tmp-backup", "casa.txt.tmp-viejo1", "casa.txt.tmp-2024v1", "casa_M.txt.tmp-viejo1",
      "casa.txt.tmp-Q1w2E3", "casa_M.txt.tmp-000000", "casa.txt.bak",
      // names that only look like the program's mark
      "casa.txt.talvo-abc123", ".casa.txt.talvo-abc12", ".casa.txt.talvo-abc1234", ".casa.txt.talvo-ab_123",
      ".otra.txt.talvo-abc123", ".xcasa.txt.talvo-abc123", ".casa.TXT.talvo-abc123", "..casa.txt.talvo-abc123",
      ".casa.txt.tmp-abc123"};
  for (const std::string& f : ajenos) pruebas::EscribeBytes(carpeta / f, "ajeno");
  fs::create_directory(carpeta / ".casa.txt.talvo-carpet");
  pruebas::EscribeBytes(carpeta / "destino", "apuntado");
  fs::create_symlink(carpeta / "destino", carpeta / ".casa.txt.talvo-enlace");
  AtomicTextFile enCurso;  // a save under way holds its temporary file
  ASSERT_TRUE(enCurso.Open(carpeta / "casa.txt"));
  std::vector<std::string> esperados = Ficheros(carpeta.Ruta());  // the live one among them
  ASSERT_EQ(esperados.size(), ajenos.size() + 6);
  // A save killed while it writes, of each file of the project.
  auto restos = [&] {
    for (const char* f : {"casa.txt", "casa_M.txt"}) {
      const pid_t hijo = fork();
      ASSERT_GE(hijo, 0);
      if (hijo == 0) {
        AtomicTextFile cortado;
        if (!cortado.Open(carpeta / f)) _exit(1);
        cortado.WriteRaw("medio proyecto");
        _exit(0);  // no destructor runs: its temporary file stays
      }
      int estado = 0;
      ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
      ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    ASSERT_EQ(Ficheros(carpeta.Ruta()).size(), esperados.size() + 2);
  };

  restos();
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_EQ(Ficheros(carpeta.Ruta()), esperados);

  restos();
  GestorEdifActivo abierto;
  abierto.NewEdificio();
  ModosTrabajo modos;
  std::string version;
  TDate fecha;
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
  ScopedMessageRecorder mensajes;
  ASSERT_TRUE(AbreProyecto(carpeta / "casa.txt", abierto, contexto).Abierto);
  EXPECT_EQ(Ficheros(carpeta.Ruta()), esperados);
  for (const std::string& f : ajenos) EXPECT_EQ(pruebas::LeeBytes(carpeta / f), "ajeno") << f;
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "destino"), "apuntado");
  enCurso.Abandon();
  EXPECT_EQ(Ficheros(carpeta.Ruta()).size(), esperados.size() - 1);
}

}  // namespace
