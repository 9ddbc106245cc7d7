// Windows-1252 files, CR LF and LF lines, what is refused before it is read, whole-or-nothing
// writes, case-blind paths.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <fstream>

#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"

namespace fs = std::filesystem;

namespace {

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() / ("talvo-test-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
  static inline int counter_ = 0;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Cp1252, ConvertsBothWays) {
  EXPECT_EQ(Cp1252ToUtf8("\xF3\xF1\xBA\xE1\xFA\x80"), "óñºáú€");
  EXPECT_EQ(Utf8ToCp1252("óñºáú€"), "\xF3\xF1\xBA\xE1\xFA\x80");
  EXPECT_EQ(Utf8ToCp1252("Zona_Térmica_1"), "Zona_T\xE9rmica_1");
  EXPECT_EQ(Utf8ToCp1252("日本"), "??");           // no byte for these
  EXPECT_EQ(Utf8ToCp1252("a\xF1" "b"), "a\xF1" "b");  // already Windows-1252: unchanged
  for (int b = 0; b < 256; ++b) {                    // every byte survives a round trip
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
  }
}

TEST(Cp1252, AFileIsReadAsUtf8OnlyWithItsMarkOrWhenItIsValidUtf8) {
  struct Caso {
    const char* bytes;
    const char* texto;
  };
  const Caso casos[] = {
      {"Espa\xF1" "a", "España"},                          // Windows-1252
      {"Espa\xC3\xB1" "a", "España"},                      // UTF-8
      {"\xEF\xBB\xBF" "Espa\xC3\xB1" "a", "España"},        // UTF-8 with its mark, dropped
      {"\xEF\xBB\xBF" "abc", "abc"},                        // the mark alone says UTF-8
      {"\xEF\xBB\xBF" "a\xF1" "b", "añb"},                  // marked, one stray byte kept
      {"abc", "abc"},                                       // ASCII: the same either way
      {"\xC3\xB1\xF1", "Ã±ñ"},                              // not valid UTF-8 as a whole
      {"\x80 \xE2\x82\xAC", "€ â‚¬"},                        // idem: each byte its character
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(FileTextToUtf8(c.bytes), c.texto) << c.bytes;
}

// A text that names a file whose name keeps its Windows-1252 bytes is shown with each such byte
// as its character, the UTF-8 around it as it is.
TEST(Cp1252, ATextWithStrayBytesShowsEachAsItsCharacter) {
  struct Caso {
    const char* bytes;
    const char* texto;
  };
  const Caso casos[] = {
      {"Copia Bego\xF1" "a.txt", "Copia Begoña.txt"},                  // a Windows-1252 name
      {"A\xC3\xB1o2024/Bego\xF1" "a.txt", "Año2024/Begoña.txt"},      // in a UTF-8 folder
      {"Abri\xC3\xB3 Pe\xC3\xB1" "a", "Abrió Peña"},                 // valid UTF-8: unchanged
      {"\xE2\x82", "â‚"},                                            // a sequence cut short
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(LenientUtf8(c.bytes), c.texto) << c.bytes;
}

TEST(Cp1252, TellsWhichTextsWindows1252CanHold) {
  EXPECT_TRUE(FitsCp1252("Calle Mayor nº 3, 25 € ‰ œ"));
  EXPECT_TRUE(FitsCp1252(""));
  EXPECT_FALSE(FitsCp1252("日本"));
  EXPECT_FALSE(FitsCp1252("Łódź"));
  EXPECT_FALSE(FitsCp1252("5 m²√"));
}

TEST(TextLines, ReadsCrLfAndLfAlike) {
  EXPECT_EQ(SplitTextLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitTextLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitTextLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitTextLines("Espa\xF1" "a\r\n"), (std::vector<std::string>{"España"}));
  EXPECT_EQ(SplitTextLines("\xEF\xBB\xBF" "a\r\n\xC3\xB1\r\n"), (std::vector<std::string>{"a", "ñ"}));
  EXPECT_TRUE(SplitTextLines("").empty());
  std::vector<std::string> lines;
  std::string error;
  EXPECT_FALSE(ReadTextLines("/nonexistent/x.txt", lines, &error));
  EXPECT_FALSE(error.empty());
}

// What never ends or is not a file is refused at once, by a reason that names it, before any
// byte is read: a named pipe (no writer: an open that waited would wait for ever), a device and
// a link to one, a folder, a file larger than the limit (a sparse one, no disk spent). Every reader
// of project files goes through the same door.
TEST(TextLines, RefusesAtOnceWhatIsNotARegularFileOrIsTooLarge) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "tuberia.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder / "cero.txt");
  fs::create_directories(folder / "carpeta.txt");
  std::ofstream(folder / "grande.txt").close();
  fs::resize_file(folder / "grande.txt", kMaxTextFileBytes + 1);
  std::ofstream(folder / "limite.txt").close();
  fs::resize_file(folder / "limite.txt", kMaxTextFileBytes);
  struct Caso {
    std::string ruta;
    std::string motivo;
  };
  const Caso casos[] = {
      {folder / "tuberia.txt", "es una tubería con nombre (FIFO), no un fichero"},
      {folder / "cero.txt", "es un dispositivo, no un fichero"},
      {"/dev/zero", "es un dispositivo, no un fichero"},
      {folder / "carpeta.txt", "es una carpeta, no un fichero"},
      {folder / "grande.txt", "ocupa 33 MB, más de los 32 MB que puede ocupar un proyecto"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ruta);
    std::string bytes = "antes", error;
    EXPECT_FALSE(ReadFileBytes(caso.ruta, bytes, &error));
    EXPECT_EQ(error, "No se pudo abrir el fichero " + caso.ruta + ": " + caso.motivo);
    EXPECT_TRUE(bytes.empty());
    std::vector<std::string> lines;
    error.clear();
    EXPECT_FALSE(ReadTextLines(caso.ruta, lines, &error));
    EXPECT_EQ(error, "No se pudo abrir el fichero " + caso.ruta + ": " + caso.motivo);
    EXPECT_EQ(FileFingerprint(caso.ruta), "");
  }
  // Up to the limit a file reads; a smaller limit refuses a smaller file.
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(folder / "limite.txt", bytes));
  EXPECT_EQ(bytes.size(), kMaxTextFileBytes);
  std::ofstream(folder / "p.txt", std::ios::binary) << "*Version\r\nTALVO\r\n";
  EXPECT_TRUE(ReadFileBytes(folder / "p.txt", bytes, nullptr, 17));
  EXPECT_EQ(bytes, "*Version\r\nTALVO\r\n");
  std::string error;
  EXPECT_FALSE(ReadFileBytes(folder / "p.txt", bytes, &error, 16));
  EXPECT_TRUE(error.ends_with("que puede ocupar un proyecto")) << error;
  EXPECT_FALSE(ReadFileBytes(folder / "falta.txt", bytes, &error));
  EXPECT_TRUE(error.starts_with("No se pudo abrir el fichero " + (folder / "falta.txt") + ": ")) << error;
}

// The first bytes of a file, never through a link and never from what is not a file.
TEST(TextLines, ReadsTheStartOfARegularFileOnly) {
  TempFolder folder;
  std::ofstream(folder / "p.txt", std::ios::binary) << "Recinto= 0\r\nDemand";
  fs::create_symlink(folder / "p.txt", folder / "enlace.txt");
  ASSERT_EQ(::mkfifo((folder / "tuberia.txt").c_str(), 0644), 0);
  std::string bytes;
  EXPECT_TRUE(ReadFileStart(folder / "p.txt", 7, bytes));
  EXPECT_EQ(bytes, "Recinto");
  EXPECT_TRUE(ReadFileStart(folder / "p.txt", 100, bytes));
  EXPECT_EQ(bytes, "Recinto= 0\r\nDemand");
  EXPECT_FALSE(ReadFileStart(folder / "enlace.txt", 7, bytes));
  EXPECT_FALSE(ReadFileStart(folder / "tuberia.txt", 7, bytes));
  EXPECT_FALSE(ReadFileStart("/dev/zero", 7, bytes));
  EXPECT_FALSE(ReadFileStart(folder / "falta.txt", 7, bytes));
}

TEST(AtomicTextFile, ReplacesTheFileOnlyOnCommit) {
  TempFolder folder;
  const std::string target = folder / "p.txt";
  {
    std::ofstream(target, std::ios::binary) << "old";
  }
  {
    AtomicTextFile file;
    ASSERT_TRUE(file.Open(target));
    file.WriteLine("nuevo ó");
    // destroyed without Commit: the old file stays, no temporary is left
  }
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.str()), fs::directory_iterator()), 1);

  AtomicTextFile file;
  ASSERT_TRUE(file.Open(target));
  // While it writes, the temporary file is hidden and carries the program's mark.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.str())) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].size(), std::string(".p.txt.talvo-XXXXXX").size()) << names[0];
  EXPECT_TRUE(names[0].starts_with(".p.txt.talvo-")) << names[0];
  file.WriteLine("nuevo ó");
  file.WriteLine("");
  ASSERT_TRUE(file.Commit()) << file.Error();
  EXPECT_EQ(ReadBytes(target), "nuevo \xF3\r\n\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.str()), fs::directory_iterator()), 1);
}

TEST(AtomicTextFile, ReportsAFolderThatCannotBeWritten) {
  AtomicTextFile file;
  EXPECT_FALSE(file.Open("/nonexistent-folder/p.txt"));
  EXPECT_FALSE(file.Error().empty());
  file.WriteLine("x");
  EXPECT_FALSE(file.Commit());
}

TEST(NativePath, FindsPartsWithoutRegardToCase) {
  TempFolder folder;
  fs::create_directories(folder / "bmp/Materiales");
  std::ofstream(folder / "bmp/Materiales/LH.bmp") << "x";
  EXPECT_EQ(NativePath(folder.str(), "\\Bmp\\Materiales\\LH.BMP"), folder / "bmp/Materiales/LH.bmp");
  EXPECT_EQ(NativePath(folder.str(), "\\bmp\\materiales\\lh.bmp"), folder / "bmp/Materiales/LH.bmp");
  EXPECT_EQ(NativePath(folder.str(), "\\bmp\\nada.bmp"), folder / "bmp/nada.bmp");
  EXPECT_TRUE(FileExists(NativePath(folder.str(), "/BMP/MATERIALES/lh.bmp")));
}

}  // namespace
