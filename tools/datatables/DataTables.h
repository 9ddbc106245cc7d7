// Making all the run-time tables of this tool from the public data folder: the hourly climate
// tables (one per climate-zone year, "climaB3" ...) with the list of data-set views "_vistas",
// the climate-zone and locality table "zonaclimaticaM" and the use schedules "NuevoUsoControlM".
//
// Each table becomes data/tables/<name>.csv. The same inputs always give the same bytes, so the
// committed files can be checked against a fresh run (CheckDataTables).
#pragma once

#include <string>
#include <vector>

struct GeneratedTable {
  std::string Nombre;  // table name, also the file name without ".csv"
  std::string Texto;   // CSV text
};

// Makes every table from the public data folder (the one holding climate/, schedules/ and the
// capital and municipality lists) and, when `referenceDemandsFile` names an existing file, the
// rating's reference demands that tools/referencias computed (data/demandas_referencia.csv).
// False with a message when a source is missing or damaged.
bool GenerateDataTables(const std::string& sharedDataDir, std::vector<GeneratedTable>& tables,
                        std::string* error, const std::string& referenceDemandsFile = "");

// The reference-demand file of a source tree: <sourceDir>/data/demandas_referencia.csv.
std::string ReferenceDemandsFile(const std::string& sourceDir);

// The public data folder: $TALVO_SHARED_DATA when set, else "shared/data" beside the source
// tree or one level above it. Empty when none holds the climate years.
std::string FindSharedDataDir(const std::string& sourceDir);

// Compares freshly made tables with the files in `tablesDir`; the messages name each file that
// is missing or differs and its first differing line. True when all match.
bool CheckDataTables(const std::vector<GeneratedTable>& tables, const std::string& tablesDir,
                     std::vector<std::string>& differences);
