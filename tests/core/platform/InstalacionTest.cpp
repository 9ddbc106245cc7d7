// The program folder: where it is, and how it is brought up to date from the build's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/platform/Instalacion.h"

namespace fs = std::filesystem;

namespace {

// Builds the build's data folder with a nested bmp/Materiales folder, so preparing the program
// folder must copy subfolders as well as top-level files.
class InstalacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char plantilla[] = "/tmp/talvo-instalacion-XXXXXX";
    raiz_ = mkdtemp(plantilla);
    datos_ = raiz_ / "share" / "talvo";
    carpeta_ = raiz_ / "home" / "talvo";
    fs::create_directories(datos_ / "bmp" / "Materiales");
    // Each file gets a distinct text, so a read shows which copy a file came from.
    Escribe(datos_ / "talvo.sqlite", "tablas 1");
    Escribe(datos_ / "bmp" / "caratula.bmp", "portada 1");
    Escribe(datos_ / "bmp" / "Materiales" / "LM.BMP", "textura");
  }
  void TearDown() override { fs::remove_all(raiz_); }

  static void Escribe(const fs::path& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
  }
  static std::string Lee(const fs::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }
  // Moves a file's modification time back by the given seconds. The tests use it to decide which
  // of source and copy is newer.
  static void Envejece(const fs::path& ruta, int segundos) {
    fs::last_write_time(ruta, fs::last_write_time(ruta) - std::chrono::seconds(segundos));
  }

  fs::path raiz_, datos_, carpeta_;
};

TEST_F(InstalacionTest, TheFirstStartCreatesTheFolderWithTablesPicturesAndProjects) {
  std::string error;
  // The first call creates the folder, the proyectos subfolder, and a copy of every data file.
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error)) << error;
  EXPECT_TRUE(fs::is_directory(carpeta_ / "proyectos"));
  EXPECT_EQ(Lee(carpeta_ / "talvo.sqlite"), "tablas 1");
  EXPECT_EQ(Lee(carpeta_ / "bmp" / "caratula.bmp"), "portada 1");
  EXPECT_EQ(Lee(carpeta_ / "bmp" / "Materiales" / "LM.BMP"), "textura");
}

TEST_F(InstalacionTest, ANewerBuildRefreshesTheInstalledCopyAndAnOlderOneNever) {
  std::string error;
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error));
  // The user's copy changed since (the working tables are written into it): an older build
  // leaves it.
  Escribe(carpeta_ / "talvo.sqlite", "tablas del usuario");
  // The user's copy was just rewritten and the source is pushed back 100 seconds, so the copy is
  // newer and must survive.
  Envejece(datos_ / "talvo.sqlite", 100);
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error));
  EXPECT_EQ(Lee(carpeta_ / "talvo.sqlite"), "tablas del usuario");

  // A rebuilt database and picture reach the program folder.
  Envejece(carpeta_ / "talvo.sqlite", 200);
  Envejece(carpeta_ / "bmp" / "caratula.bmp", 200);
  Escribe(datos_ / "talvo.sqlite", "tablas 2");
  Escribe(datos_ / "bmp" / "caratula.bmp", "portada 2");
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error));
  EXPECT_EQ(Lee(carpeta_ / "talvo.sqlite"), "tablas 2");
  EXPECT_EQ(Lee(carpeta_ / "bmp" / "caratula.bmp"), "portada 2");
}

TEST_F(InstalacionTest, WithoutTheBuildsDataTheFolderKeepsWhatItHas) {
  std::string error;
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), datos_.string(), error));
  // A data folder that does not exist and an empty path both count as success and leave the
  // installed copy untouched.
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), (raiz_ / "no-existe").string(), error));
  ASSERT_TRUE(PreparaCarpetaPrograma(carpeta_.string(), "", error));
  EXPECT_EQ(Lee(carpeta_ / "talvo.sqlite"), "tablas 1");
}

TEST_F(InstalacionTest, AFolderThatCannotBeMadeIsReported) {
  // A regular file stands where a parent folder is needed, so creating the program folder fails.
  // The call returns false and explains why in error.
  Escribe(raiz_ / "fichero", "no es una carpeta");
  std::string error;
  EXPECT_FALSE(PreparaCarpetaPrograma((raiz_ / "fichero" / "talvo").string(), datos_.string(), error));
  EXPECT_NE(error.find("No se pudo crear la carpeta"), std::string::npos) << error;
}

TEST(Instalacion, TheProgramFolderIsTalvoHomeOrTheUsersDataFolder) {
  // TALVO_HOME is saved first, then restored or unset at the end, so later tests see the
  // environment as it was.
  const char* antes = std::getenv("TALVO_HOME");
  const std::string guardado = antes != nullptr ? antes : "";
  setenv("TALVO_HOME", "/srv/talvo/", 1);
  // The trailing slash of the variable is dropped.
  EXPECT_EQ(CarpetaProgramaPorDefecto(), "/srv/talvo");
  // An empty TALVO_HOME falls back to HOME/.local/share/talvo. That check is skipped when HOME is
  // unset or empty.
  setenv("TALVO_HOME", "", 1);
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    EXPECT_EQ(CarpetaProgramaPorDefecto(), std::string(home) + "/.local/share/talvo");
  }
  if (antes != nullptr) {
    setenv("TALVO_HOME", guardado.c_str(), 1);
  } else {
    unsetenv("TALVO_HOME");
  }
  // Installed data is looked for in share/talvo next to the executable's folder, so
  // /opt/talvo/build/talvo gives /opt/talvo/build/share/talvo.
  EXPECT_EQ(DatosInstaladosJuntoA("/opt/talvo/build/talvo"), "/opt/talvo/build/share/talvo");
}

}  // namespace
