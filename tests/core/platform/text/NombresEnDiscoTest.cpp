// A name looked for in its two spellings, as the open, the save and the batch look for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/platform/text/Cp1252.h"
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

// A path written with "ñ", "é" and "ú" in UTF-8, and with "~", "@" and "%" for the same letters in
// Windows-1252 bytes.
std::string W(std::string ruta) {
  for (char& c : ruta) {
    if (c == '~') c = '\xF1';
    if (c == '@') c = '\xE9';
    if (c == '%') c = '\xFA';
  }
  return ruta;
}

// Every part of a path in either spelling, each in the folder the parts before it lead to: a
// folder copied from a Windows archive (Windows-1252 bytes), one inside it, one inside a folder the
// user's system named in UTF-8; where a folder's two spellings are both on disk, the file is looked
// for in the other when the first lacks it. What the disk does not hold keeps the folders found and
// the rest as given, so a new file is saved in the folder the user sees: through every folder so
// named, and in the one of two that read alike that holds the rest of its folders.
TEST(RutaEnDisco, FindsEveryPartOfAPathInEitherSpelling) {
  const fs::path raiz = fs::temp_directory_path() / ("talvo-partes-" + std::to_string(::getpid()));
  fs::remove_all(raiz);
  const std::string r = raiz.string() + "/";
  for (const char* carpeta : {"Bego~a/Sub~/Medio/Pe~a", "José/Pe~a", "N%~ez/Sub", "Núñez"})
    fs::create_directories(r + W(carpeta));
  for (const char* fichero : {"Bego~a/casa.txt", "Bego~a/Sub~/x.txt", "José/Pe~a/y.txt", "N%~ez/z.txt"})
    std::ofstream(r + W(fichero)) << "x";
  struct Caso {
    const char* Como;
    const char* Dada;
    EntradaEnDisco Que;
    const char* Hallada;
    bool Encontrada;
  };
  const EntradaEnDisco fichero = EntradaEnDisco::Fichero, carpeta = EntradaEnDisco::Carpeta;
  const Caso casos[] = {
      {"carpeta en Windows-1252, ruta en UTF-8", "Begoña/casa.txt", fichero, "Bego~a/casa.txt", true},
      {"la ruta como en disco", "Bego~a/casa.txt", fichero, "Bego~a/casa.txt", true},
      {"dos carpetas en Windows-1252", "Begoña/Subñ/x.txt", fichero, "Bego~a/Sub~/x.txt", true},
      {"Windows-1252 en carpeta UTF-8; ruta UTF-8", "José/Peña/y.txt", fichero, "José/Pe~a/y.txt", true},
      {"la misma, ruta en Windows-1252", "Jos@/Pe~a/y.txt", fichero, "José/Pe~a/y.txt", true},
      {"las dos carpetas en disco, el fichero en la otra", "Núñez/z.txt", fichero, "N%~ez/z.txt", true},
      {"un fichero nuevo en la carpeta vista", "Begoña/nuevo.txt", fichero, "Bego~a/nuevo.txt", false},
      {"un fichero nuevo en dos carpetas en Windows-1252", "Begoña/Subñ/nuevo.txt", fichero,
       "Bego~a/Sub~/nuevo.txt", false},
      {"un fichero nuevo, ruta en Windows-1252", "Bego~a/Sub~/nuevo.txt", fichero, "Bego~a/Sub~/nuevo.txt",
       false},
      {"un fichero nuevo en Windows-1252", "Begoña/Subñ/niño.txt", fichero, "Bego~a/Sub~/niño.txt", false},
      {"una carpeta UTF-8 entre carpetas en Windows-1252", "Begoña/Subñ/Medio/Peña/nuevo.txt", fichero,
       "Bego~a/Sub~/Medio/Pe~a/nuevo.txt", false},
      {"las dos carpetas en disco, un fichero nuevo en la escrita", "Núñez/nuevo.txt", fichero,
       "Núñez/nuevo.txt", false},
      {"las dos carpetas en disco, un fichero nuevo en la que sigue la ruta", "Núñez/Sub/nuevo.txt", fichero,
       "N%~ez/Sub/nuevo.txt", false},
      {"una carpeta que no existe", "Nadieñ/casa.txt", fichero, "Nadieñ/casa.txt", false},
      {"un fichero donde va una carpeta", "Begoña/casa.txt/x.txt", fichero, "Bego~a/casa.txt/x.txt", false},
      {"una carpeta", "Begoña/Subñ", carpeta, "Bego~a/Sub~", true},
      {"una carpeta con su barra", "Begoña/", carpeta, "Bego~a/", true},
      {"un fichero no es una carpeta", "Begoña/casa.txt", carpeta, "Bego~a/casa.txt", false},
      {"una carpeta no es un fichero", "Begoña/Subñ", fichero, "Bego~a/Subñ", false},
      {"'.' y '..'", "José/./../Begoña//casa.txt", fichero, "José/./../Bego~a//casa.txt", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Como);
    const std::string dada = r + W(c.Dada), hallada = r + W(c.Hallada);
    bool encontrada = !c.Encontrada;
    const Grafia g = GrafiaEnDisco(dada, c.Que, &encontrada);
    EXPECT_EQ(g.Bytes, hallada);
    EXPECT_EQ(g.Texto, LenientUtf8(hallada));
    EXPECT_EQ(encontrada, c.Encontrada);
    EXPECT_EQ(c.Que == fichero ? RutaEnDisco(dada) : CarpetaEnDisco(dada), hallada);
  }
  fs::remove_all(raiz);
}

}  // namespace
