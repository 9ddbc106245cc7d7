// Making and checking all the tables of this tool; see DataTables.h.
#include "DataTables.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "ClimateTables.h"
#include "DataCsv.h"
#include "MetFile.h"
#include "Provinces.h"
#include "UseTable.h"
#include "ZoneTable.h"

namespace {
// The climate year of a zone table: "B3" -> climate/zonaB3.met, "A3c" -> climate/zonaA3c.met.
std::string MetPath(const std::string& dir, const std::string& zone) {
  return dir + "/climate/zona" + zone + ".met";
}

std::string ClimateTableName(const std::string& zone) { return "clima" + zone; }

// The file name is relative to dir, and the error names the full path.
bool ReadSource(const std::string& dir, const std::string& file, CsvTable& table, std::string* error) {
  return ReadCsvFile(dir + "/" + file, table, error);
}
}  // namespace

std::string ReferenceDemandsFile(const std::string& sourceDir) {
  return sourceDir + "/data/demandas_referencia.csv";
}

// The tables list is cleared first and, on failure, keeps those already made; climate tables must
// come before the zone table, which reads the capital table names and daily irradiations they
// leave in zones.
bool GenerateDataTables(const std::string& dir, std::vector<GeneratedTable>& tables, std::string* error,
                        const std::string& referenceDemandsFile) {
  tables.clear();
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  ZoneTableSources zones;
  // The first source that cannot be read stops the run, with ReadCsvFile's message.
  if (!ReadSource(dir, "province_capitals.csv", zones.Capitales, error) ||
      !ReadSource(dir, "mains_water_temperature_by_capital.csv", zones.AguaRed, error) ||
      !ReadSource(dir, "capital_monthly_T_RH_cte2006_G2.csv", zones.ClimaMensual, error) ||
      !ReadSource(dir, "climate_zone_by_altitude_cte2019.csv", zones.Bandas, error) ||
      !ReadSource(dir, "municipios_zc_cte2019.csv", zones.Municipios, error)) {
    return false;
  }
  const int codProv = zones.Capitales.Column("cod_prov");
  const int zoneColumn = zones.Capitales.Column("zone_cte2006_capital_unverified");
  const int altitudeColumn = zones.Capitales.Column("ref_altitude_cte_m");
  if (codProv < 0 || zoneColumn < 0 || altitudeColumn < 0) {
    return fail("province_capitals.csv: faltan columnas de código, zona o altitud");
  }

  // Zone and reference altitude of each capital, by province index.
  std::map<int, std::string> capitalZone;
  std::map<int, double> capitalAltitude;
  for (const ProvinceInfo& p : kProvinces) {
    // Rows match by the CodigoINE text; if several match, the last one's zone and altitude stay.
    for (const auto& row : zones.Capitales.rows) {
      if (row[codProv] != p.CodigoINE) continue;
      capitalZone[p.Indice] = row[zoneColumn];
      ParseNumber(row[altitudeColumn], capitalAltitude[p.Indice]);
    }
    // A province whose capital's zone is not a climate zone aborts the run, naming the province.
    if (!IsClimateZone(capitalZone[p.Indice])) return fail(std::string("zona no válida para ") + p.Provincia);
  }

  // Every zone's reference data set must be a capital of that zone, so that a zone table serves
  // both the capital and the other localities of the zone.
  std::map<std::string, int> provinceOfDataSet;
  for (const ProvinceInfo& p : kProvinces) provinceOfDataSet[p.DatosClima] = p.Indice;
  std::map<std::string, double> zoneAltitude;  // altitude of each zone table's wet bulb
  for (const ZoneReference& z : kZoneReferences) {
    // at() throws std::out_of_range when a reference names a data set that no province has.
    int province = provinceOfDataSet.at(z.DatosClima);
    if (capitalZone[province] != z.Zona) {
      return fail(std::string("la capital de referencia ") + z.DatosClima + " no está en la zona " + z.Zona);
    }
    // A zone table's wet bulb uses its reference capital's altitude.
    zoneAltitude[z.Zona] = capitalAltitude[province];
  }

  // The tables: the twelve peninsular years, and the Canary year of each Canary capital's zone.
  std::set<std::string> tableZones;
  // The set keeps each zone once, in sorted order, which is the order the climate tables are
  // emitted in.
  for (const ZoneReference& z : kZoneReferences) tableZones.insert(z.Zona);
  std::vector<std::vector<std::string>> views;
  for (const ProvinceInfo& p : kProvinces) {
    // Canary provinces get the "c" suffix, so their zone reads its own year.
    std::string zone = capitalZone[p.Indice] + (p.Canarias ? "c" : "");
    tableZones.insert(zone);
    zones.TablaClimaCapital[p.Indice] = ClimateTableName(zone);
    // One view per province: its data set name plus "M" pointing at its zone table, as VALENCIAM
    // to climaB3.
    views.push_back({std::string(p.DatosClima) + "M", ClimateTableName(zone)});
  }
  for (const std::string& zone : tableZones) {
    MetFile met;
    if (!ReadMetFile(MetPath(dir, zone), met, error)) return false;
    // A peninsular year is the year of its zone's reference capital; a Canary year serves both
    // Canary capitals and keeps its own file's altitude.
    const double altitude = zoneAltitude.count(zone) ? zoneAltitude[zone] : met.Altitud;
    tables.push_back({ClimateTableName(zone), CsvText(BuildClimateTable(met, altitude))});
    zones.IrradiacionDiaria[ClimateTableName(zone)] = MeanDailyGlobalIrradiation(met);
  }

  CsvTable viewTable;
  viewTable.header = {"NOMBRE", "TABLA"};
  viewTable.rows = views;
  tables.push_back({"_vistas", CsvText(viewTable)});

  // The reference demands are optional: an empty path or no regular file skips them, while a file
  // that exists but does not parse fails; the error_code keeps the check from throwing.
  if (std::error_code ec;
      !referenceDemandsFile.empty() && std::filesystem::is_regular_file(referenceDemandsFile, ec)) {
    if (!ReadCsvFile(referenceDemandsFile, zones.Referencias, error)) return false;
  }
  CsvTable zoneTable;
  if (!BuildZoneTable(zones, zoneTable, error)) return false;
  tables.push_back({"zonaclimaticaM", CsvText(zoneTable)});

  CsvTable schedules;
  CsvTable conditions;
  CsvTable useTable;
  // Reading stops at the first failure, and BuildUseTable runs only when both sources were read.
  if (!ReadSource(dir, "schedules/lider2009_schedules_8760.csv", schedules, error) ||
      !ReadSource(dir, "schedules/space_conditions_lider_hulc.csv", conditions, error) ||
      !BuildUseTable(schedules, conditions, useTable, error)) {
    return false;
  }
  tables.push_back({"NuevoUsoControlM", CsvText(useTable)});
  return true;
}

std::string FindSharedDataDir(const std::string& sourceDir) {
  namespace fs = std::filesystem;
  std::vector<std::string> candidates;
  // Candidates in order: TALVO_SHARED_DATA when set and not empty, then two paths above sourceDir.
  if (const char* env = std::getenv("TALVO_SHARED_DATA"); env && *env) candidates.push_back(env);
  candidates.push_back(sourceDir + "/../shared/data");
  candidates.push_back(sourceDir + "/../../shared/data");
  for (const auto& candidate : candidates) {
    std::error_code ec;
    // The first candidate holding climate/zonaB3.met wins and is returned canonical; none gives an
    // empty string.
    if (fs::is_regular_file(candidate + "/climate/zonaB3.met", ec)) {
      return fs::weakly_canonical(candidate, ec).string();
    }
  }
  return std::string();
}

bool CheckDataTables(const std::vector<GeneratedTable>& tables, const std::string& tablesDir,
                     std::vector<std::string>& differences) {
  differences.clear();
  for (const GeneratedTable& t : tables) {
    const std::string path = tablesDir + "/" + t.Nombre + ".csv";
    std::string committed;
    // A file that cannot be read is reported missing and comparison continues with the next table.
    if (!ReadFileBytes(path, committed, nullptr)) {
      differences.push_back(path + ": falta");
      continue;
    }
    if (committed == t.Texto) continue;
    size_t line = 1;
    size_t i = 0;
    while (i < committed.size() && i < t.Texto.size() && committed[i] == t.Texto[i]) {
      if (committed[i] == '\n') ++line;
      ++i;
    }
    differences.push_back(path + ": difiere desde la línea " + std::to_string(line));
  }
  // True only when every table matched its file byte for byte.
  return differences.empty();
}
