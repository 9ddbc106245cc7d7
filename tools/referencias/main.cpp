// mkreferencias: computes the rating's reference demands with the program's own calculation and
// writes them into data/demandas_referencia.csv and the capital records of
// data/tables/zonaclimaticaM.csv, or checks that both files hold what it would write.
//
//   mkreferencias --source <repository> [--check]
//
// The calculation reads a database made afresh from <repository>/data/tables in a temporary
// folder. With --check nothing is written and the exit status is 1 when a file differs.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "DataCsv.h"
#include "DataTables.h"
#include "Referencias.h"
#include "ZoneTable.h"
#include "core/platform/db/CsvTables.h"
#include "core/platform/db/DB.h"

namespace {

int Falla(const std::string& mensaje) {
  std::fprintf(stderr, "mkreferencias: %s\n", mensaje.c_str());
  return 1;
}

// Compares `texto` with the file; true when equal.
bool Igual(const std::string& ruta, const std::string& texto) {
  std::string actual, error;
  return ReadFileBytes(ruta, actual, &error) && actual == texto;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string source = ".";
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--source" && i + 1 < argc) {
      source = argv[++i];
    } else if (arg == "--check") {
      check = true;
    } else {
      std::fprintf(stderr, "uso: mkreferencias --source DIR [--check]\n");
      return 2;
    }
  }
  const std::string carpetaTablas = source + "/data/tables";
  const fs::path temporal = fs::temp_directory_path() / ("talvo-referencias-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(temporal, ec);
  const std::string base = (temporal / "talvo.sqlite").string();
  CsvTable referencias;
  std::string error;
  try {
    BuildDatabaseFromCsv(carpetaTablas, base);
    SetDatabaseAlias("TALVO", base);
    referencias::Tablas tablas("TALVO");
    if (!referencias::CalculaReferencias("TALVO", tablas, referencias, &error)) {
      fs::remove_all(temporal, ec);
      return Falla(error);
    }
  } catch (const std::exception& x) {
    fs::remove_all(temporal, ec);
    return Falla(x.what());
  }
  RemoveDatabaseAlias("TALVO");
  fs::remove_all(temporal, ec);

  const std::string rutaZonas = carpetaTablas + "/zonaclimaticaM.csv";
  CsvTable zonas;
  if (!ReadCsvFile(rutaZonas, zonas, &error) || !MergeReferenceDemands(zonas, referencias, &error)) {
    return Falla(error);
  }
  const std::string textoReferencias = CsvText(referencias);
  const std::string textoZonas = CsvText(zonas);
  const std::string rutaReferencias = ReferenceDemandsFile(source);
  if (check) {
    bool bien = true;
    for (const auto& [ruta, texto] :
         {std::pair{rutaReferencias, textoReferencias}, std::pair{rutaZonas, textoZonas}}) {
      if (Igual(ruta, texto)) continue;
      std::fprintf(stderr, "mkreferencias: %s no es lo que da el cálculo\n", ruta.c_str());
      bien = false;
    }
    if (bien) std::printf("mkreferencias: los valores de referencia coinciden\n");
    return bien ? 0 : 1;
  }
  if (!WriteFileBytes(rutaReferencias, textoReferencias, &error) ||
      !WriteFileBytes(rutaZonas, textoZonas, &error)) {
    return Falla(error);
  }
  std::printf("%s\n%s\n", rutaReferencias.c_str(), rutaZonas.c_str());
  return 0;
}
