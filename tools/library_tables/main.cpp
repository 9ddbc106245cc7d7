// make_library_tables: writes, or checks, the construction library tables and the empty HE1
// justification forms as CSV files (one per table, named after the table) in a tables folder.
//
//   make_library_tables <public-data-folder> <tables-folder>
//   make_library_tables --check <public-data-folder> <tables-folder>
//
// The public data folder holds construction/cte_materials.csv. With --check nothing is
// written: each file must exist with exactly the bytes the tool would write, and the first
// differing line of each file that differs is reported. Exit status 0 on success, 1 otherwise.
// Only the files of these tables are touched; other tables in the folder belong to other tools.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "LibraryTables.h"

namespace {

// First line (from 1) where the two texts differ.
int FirstDifferentLine(const std::string& a, const std::string& b) {
  int line = 1;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) return line;
    if (a[i] == '\n') ++line;
  }
  return line;
}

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
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--check") {
    check = true;
    first = 2;
  }
  if (argc - first != 2) {
    std::cerr << "usage: make_library_tables [--check] <public-data-folder> <tables-folder>\n";
    return 1;
  }
  const std::string publicData = argv[first];
  const std::string folder = argv[first + 1];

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

  std::error_code ignored;
  if (!check) std::filesystem::create_directories(folder, ignored);
  int failures = 0;
  for (const auto& [name, table] : tables) {
    const std::string path = folder + "/" + name + ".csv";
    const std::string text = CsvText(table);
    if (check) {
      std::string committed;
      if (!ReadFileBytes(path, committed, nullptr)) {
        std::cerr << path << ": missing\n";
        ++failures;
      } else if (committed != text) {
        std::cerr << path << ": differs from line " << FirstDifferentLine(committed, text) << "\n";
        ++failures;
      }
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::cerr << path << ": cannot be written\n";
      ++failures;
    }
  }
  if (failures == 0)
    std::cout << tables.size() << " tables " << (check ? "match" : "written") << " in " << folder << "\n";
  return failures == 0 ? 0 : 1;
}
