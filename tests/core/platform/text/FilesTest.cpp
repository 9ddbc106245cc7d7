// Windows-1252 files, CR LF and LF lines, whole-or-nothing writes, case-blind paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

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
