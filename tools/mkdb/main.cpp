// talvo_mkdb FOLDER OUTPUT: builds the program's database OUTPUT (talvo.sqlite) from the CSV
// tables of FOLDER. The rules for the files are in src/core/platform/db/CsvTables.h. Exit status 0
// when the database was written, 1 (with the reason on the standard error) when not; a failed
// build leaves the previous OUTPUT as it was.
#include <cstdio>
#include <exception>

#include "core/platform/db/CsvTables.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Uso: talvo_mkdb CARPETA_CSV BASE_DE_DATOS\n");
    return 1;
  }
  try {
    const CsvBuildSummary summary = BuildDatabaseFromCsv(argv[1], argv[2]);
    std::printf("talvo_mkdb: %d tablas, %d vistas, %lld registros -> %s\n", summary.tables, summary.views,
                summary.records, argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "talvo_mkdb: %s\n", e.what());
    return 1;
  }
}
