// A name looked for in its two spellings, as the open, the save and the batch look for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/platform/text/NombresEnDisco.h"

namespace fs = std::filesystem;

namespace {

// A name typed or picked in a dialog (UTF-8) names the file a copy from a Windows archive left
// in Windows-1252 bytes, and the other way round; where both spellings are on disk, the one given
// wins; a folder of that name (or a link to one), or no entry at all, leaves the path as given.
TEST(RutaEnDisco, FindsANameInEitherSpellingOfItsFolder) {
  const fs::path carpeta = fs::temp_directory_path() / ("talvo-nombres-" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  const auto en = [&](const std::string& nombre) { return (carpeta / nombre).string(); };
  const std::string begonaCp = "Copia Bego\xF1" "a.txt";
  const std::string begonaUtf8 = "Copia Bego\xC3\xB1" "a.txt";
  const std::string nunezCp = "N\xFA\xF1" "ez.txt";
  const std::string nunezUtf8 = "N\xC3\xBA\xC3\xB1" "ez.txt";
  for (const std::string& f : {begonaCp, nunezCp, nunezUtf8}) std::ofstream(en(f)) << "x";
  fs::create_directories(en("A\xF1o.txt"));  // a folder, though named like a project
  fs::create_symlink(en("A\xF1o.txt"), en("Enlace\xF1.txt"));
  const struct {
    const char* como;
    std::string dado;
    std::string hallado;
  } casos[] = {
      {"UTF-8 dado, Windows-1252 en disco", begonaUtf8, begonaCp},
      {"Windows-1252 dado y en disco", begonaCp, begonaCp},
      {"las dos en disco, UTF-8 dado", nunezUtf8, nunezUtf8},
      {"las dos en disco, Windows-1252 dado", nunezCp, nunezCp},
      {"una carpeta", "A\xC3\xB1o.txt", "A\xC3\xB1o.txt"},
      {"un enlace a una carpeta", "Enlace\xC3\xB1.txt", "Enlace\xC3\xB1.txt"},
      {"nada", "Nadie.txt", "Nadie.txt"},
  };
  for (const auto& c : casos) EXPECT_EQ(RutaEnDisco(en(c.dado)), en(c.hallado)) << c.como;
  EXPECT_EQ(RutaEnDisco(carpeta.string() + "/"), carpeta.string() + "/") << "no name";
  fs::remove_all(carpeta);
}

}  // namespace
