// mkdatatables: makes the program's climate, locality and use-schedule tables from the public
// data folder and writes them as CSV files, or checks that the files in a folder are what it
// would write.
//
//   mkdatatables --source <repository> [--shared <public data folder>] [--out <folder>] [--check]
//
// Without --shared the public data folder is found as FindSharedDataDir says; without --out the
// tables go to <repository>/data/tables. With --check nothing is written and the exit status is
// 1 when a file is missing or differs.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "DataCsv.h"
#include "DataTables.h"

int main(int argc, char** argv) {
  std::string source = ".";
  std::string shared;
  std::string out;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (arg == "--source") {
      source = next();
    } else if (arg == "--shared") {
      shared = next();
    } else if (arg == "--out") {
      out = next();
    } else if (arg == "--check") {
      check = true;
    } else {
      std::fprintf(stderr, "uso: mkdatatables --source DIR [--shared DIR] [--out DIR] [--check]\n");
      return 2;
    }
  }
  if (shared.empty()) shared = FindSharedDataDir(source);
  if (shared.empty()) {
    std::fprintf(stderr,
                 "mkdatatables: no se encuentra la carpeta de datos públicos (defina TALVO_SHARED_DATA)\n");
    return 2;
  }
  if (out.empty()) out = source + "/data/tables";

  std::vector<GeneratedTable> tables;
  std::string error;
  if (!GenerateDataTables(shared, tables, &error, ReferenceDemandsFile(source))) {
    std::fprintf(stderr, "mkdatatables: %s\n", error.c_str());
    return 1;
  }
  if (check) {
    std::vector<std::string> differences;
    if (CheckDataTables(tables, out, differences)) {
      std::printf("mkdatatables: %zu tablas coinciden con %s\n", tables.size(), out.c_str());
      return 0;
    }
    for (const auto& d : differences) std::fprintf(stderr, "mkdatatables: %s\n", d.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (const GeneratedTable& t : tables) {
    if (!WriteFileBytes(out + "/" + t.Nombre + ".csv", t.Texto, &error)) {
      std::fprintf(stderr, "mkdatatables: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s/%s.csv (%zu bytes)\n", out.c_str(), t.Nombre.c_str(), t.Texto.size());
  }
  return 0;
}
