// make_library_tables: writes, or checks, the construction library tables and the empty HE1
// justification forms as CSV files (one per table, named after the table) in a tables folder.
//
//   make_library_tables [--check] <public-data-folder> <tables-folder>
//   make_library_tables [--check] --source <repository>
//
// The public data folder holds construction/cte_materials.csv. With --source the tables folder
// is <repository>/data/tables and the public data folder is found as the other table tools find
// it (FindSharedDataDir: $TALVO_SHARED_DATA, else shared/data beside or above the sources). With
// --check nothing is written: each file must exist with exactly the bytes the tool would write,
// and the first differing line of each file that differs is reported. Exit status 0 on success,
// 1 otherwise, and 77 (skipped) for a check with --source where no public data folder is found.
// Only the files of these tables are touched; other tables in the folder belong to other tools.
#include <filesystem>
#include <iostream>

#include "DataTables.h"
#include "LibraryTables.h"

namespace {

// The exit status of a check that has nothing to check against (ctest counts it as skipped).
constexpr int kSkipped = 77;

// The numeric fields of the library tables, declared for the database build: a field that is
// empty in every shipped row (the working composition table, the unused layer groups of the
// solutions) would otherwise be built as text, and a number written into it by the composition
// builder would come back as text.
CsvTable DeclaredFieldTypes(const std::map<std::string, CsvTable>& tables) {
  static const char* const kNumeric[] = {"Espesor",    "K",       "Den",     "Cp",   "Resist",
                                         "Resisv",     "ResistT", "ResisvT", "Peso", "U",
                                         "Resisvapor", "NumeroC", "He",      "Hi",   "CoefAbsor"};
  CsvTable campos;
  campos.header = {"TABLA", "CAMPO", "TIPO"};
  for (const auto& [name, table] : tables) {
    if (name.rfind("FICHA", 0) == 0 || name.rfind("Ficha", 0) == 0) continue;  // all text
    for (const std::string& field : table.header) {
      std::string base = field;
      while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.pop_back();
      for (const char* numeric : kNumeric) {
        if (base == numeric) {
          campos.rows.push_back({name, field, "REAL"});
          break;
        }
      }
    }
  }
  return campos;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::string source;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--source" && i + 1 < argc) {
      source = argv[++i];
    } else {
      folders.push_back(arg);
    }
  }
  if (source.empty() ? folders.size() != 2 : !folders.empty()) {
    std::cerr << "usage: make_library_tables [--check] <public-data-folder> <tables-folder>\n"
                 "       make_library_tables [--check] --source <repository>\n";
    return 1;
  }
  const std::string publicData = source.empty() ? folders[0] : FindSharedDataDir(source);
  const std::string folder = source.empty() ? folders[1] : source + "/data/tables";
  if (publicData.empty()) {
    std::cerr << "no public data folder (TALVO_SHARED_DATA or shared/data beside the sources)\n";
    return check ? kSkipped : 1;
  }

  std::string error;
  std::vector<CatalogueMaterial> catalogue;
  if (!LoadCatalogue(publicData + "/construction/cte_materials.csv", catalogue, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  const std::vector<AirGapRow> airGaps = MakeAirGaps();
  std::map<std::string, CsvTable> tables;
  if (!MakeSolutionTables(catalogue, airGaps, tables, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  tables["Materiales"] = MaterialesTable(catalogue);
  tables["CamAire"] = CamAireTable(airGaps);
  for (auto& [name, table] : EmptyTables()) tables[name] = table;
  tables["_campos"] = DeclaredFieldTypes(tables);

  std::vector<GeneratedTable> files;
  for (const auto& [name, table] : tables) files.push_back({name, CsvText(table)});
  std::vector<std::string> failures;
  if (check) {
    CheckDataTables(files, folder, failures);
  } else {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const GeneratedTable& file : files) {
      if (!WriteFileBytes(folder + "/" + file.Nombre + ".csv", file.Texto, &error)) failures.push_back(error);
    }
  }
  for (const std::string& failure : failures) std::cerr << failure << "\n";
  if (failures.empty())
    std::cout << tables.size() << " tables " << (check ? "match" : "written") << " in " << folder << "\n";
  return failures.empty() ? 0 : 1;
}
