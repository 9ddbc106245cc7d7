// Building "NuevoUsoControlM"; see UseTable.h.
#include "UseTable.h"

#include <vector>

namespace {
// Operating periods, in the order their blocks follow in kUseTableFields. Each one names the
// columns UsoEspacio-<n>h and UsoEspacio-<n>h_vent.
const int kPeriods[4] = {8, 12, 16, 24};
// Density profiles for the Baja, Media and Alta levels, in the order of the B, M and A fields. The
// 8 h densities are used for every period.
const char* const kLevelProfiles[3] = {"Intensidad Baja - 8h", "Intensidad Media - 8h",
                                       "Intensidad Alta - 8h"};

struct Densities {
  double Ocupacion = 0;    // W/m2 sensible at full occupancy
  double Iluminacion = 0;  // W/m2
  double Equipos = 0;      // W/m2 sensible
};

// Takes the first row whose profile matches. A non-numeric density stops the search and is
// reported as a missing profile. Equipment is cut to its sensible part: 4 W/m2 at 75 % gives 3
// W/m2.
bool ReadDensities(const CsvTable& conditions, const std::string& profile, Densities& d, std::string* error) {
  const int name = conditions.Column("profile");
  const int people = conditions.Column("people_sensible_W_m2_peak");
  const int lighting = conditions.Column("lighting_W_m2_peak");
  const int equipment = conditions.Column("equipment_W_m2_peak");
  const int sensible = conditions.Column("equipment_sensible_pct");
  if (name < 0 || people < 0 || lighting < 0 || equipment < 0 || sensible < 0) {
    if (error) *error = "space_conditions: faltan columnas de densidades";
    return false;
  }
  for (const auto& row : conditions.rows) {
    if (row[name] != profile) continue;
    double share = 0;
    if (!ParseNumber(row[people], d.Ocupacion) || !ParseNumber(row[lighting], d.Iluminacion) ||
        !ParseNumber(row[equipment], d.Equipos) || !ParseNumber(row[sensible], share)) {
      break;
    }
    d.Equipos *= share / 100.0;
    return true;
  }
  if (error) *error = "space_conditions: falta el perfil " + profile;
  return false;
}
}  // namespace

const char* const kUseTableFields[] = {
    "QOCUPSR",    "QILUR",      "QEQR",       "NRR",        "TCR",        "TRR",        "NRT8",
    "TCT8",       "TRT8",       "QOCUPSBT8",  "QILUBT8",    "QEQBT8",     "QOCUPSMT8",  "QILUMT8",
    "QEQMT8",     "QOCUPSAT8",  "QILUAT8",    "QEQAT8",     "NRT12",      "TCT12",      "TRT12",
    "QOCUPSBT12", "QILUBT12",   "QEQBT12",    "QOCUPSMT12", "QILUMT12",   "QEQMT12",    "QOCUPSAT12",
    "QILUAT12",   "QEQAT12",    "NRT16",      "TCT16",      "TRT16",      "QOCUPSBT16", "QILUBT16",
    "QEQBT16",    "QOCUPSMT16", "QILUMT16",   "QEQMT16",    "QOCUPSAT16", "QILUAT16",   "QEQAT16",
    "NRT24",      "TCT24",      "TRT24",      "QOCUPSBT24", "QILUBT24",   "QEQBT24",    "QOCUPSMT24",
    "QILUMT24",   "QEQMT24",    "QOCUPSAT24", "QILUAT24",   "QEQAT24"};
const int kUseTableFieldCount = static_cast<int>(sizeof kUseTableFields / sizeof kUseTableFields[0]);

bool BuildUseTable(const CsvTable& schedules, const CsvTable& spaceConditions, CsvTable& table,
                   std::string* error) {
  // Any earlier content is dropped. On failure the table keeps the header and the rows already
  // built.
  table = CsvTable();
  table.header.assign(kUseTableFields, kUseTableFields + kUseTableFieldCount);
  Densities residential;
  Densities levels[3];
  if (!ReadDensities(spaceConditions, "Residencial", residential, error)) return false;
  for (int l = 0; l < 3; ++l) {
    if (!ReadDensities(spaceConditions, kLevelProfiles[l], levels[l], error)) return false;
  }

  // All columns are checked up front, so value() below only looks up columns that exist.
  std::vector<std::string> needed = {
      "hour_of_year",        "Ocupacion-Residencia",  "Iluminacion-Residencia", "Infiltracion-Residencia",
      "Horario-Calefaccion", "Horario-Refrigeracion", "Horario-Calefaccion-t",  "Horario-Refrigeracion-t"};
  for (int n : kPeriods) {
    needed.push_back("UsoEspacio-" + std::to_string(n) + "h");
    needed.push_back("UsoEspacio-" + std::to_string(n) + "h_vent");
  }
  for (const auto& column : needed) {
    if (schedules.Column(column) < 0) {
      if (error) *error = "horarios: falta la columna " + column;
      return false;
    }
  }
  if (schedules.rows.size() != 8760) {
    if (error) *error = "horarios: se esperaban 8760 horas y hay " + std::to_string(schedules.rows.size());
    return false;
  }

  for (size_t k = 0; k < schedules.rows.size(); ++k) {
    const auto& source = schedules.rows[k];
    bool ok = true;
    // An unparseable cell clears `ok` and yields 0. The row is still built, and the hour is
    // rejected after it.
    auto value = [&](const std::string& column) {
      double v = 0;
      if (!ParseNumber(source[schedules.Column(column)], v)) ok = false;
      return v;
    };
    // Rows must be in hour order: row k carries hour k + 1.
    if (value("hour_of_year") != static_cast<double>(k + 1)) ok = false;
    std::vector<std::string> row;
    row.reserve(kUseTableFieldCount);
    const double occupancy = value("Ocupacion-Residencia");
    const double lighting = value("Iluminacion-Residencia");
    // Each push_back fills the next name in kUseTableFields, so the pushes and the names must stay
    // in the same order: 6 residential fields, then 12 per period, 54 in all.
    row.push_back(FormatNumber(residential.Ocupacion * occupancy, 3));
    row.push_back(FormatNumber(residential.Iluminacion * lighting, 3));
    // Residential equipment is scaled by the residential lighting schedule; no separate equipment
    // column is read.
    row.push_back(FormatNumber(residential.Equipos * lighting, 3));
    // Fractions become rounded percentages: 0.24 gives 24 and the night factor 4 gives 400.
    row.push_back(FormatNumber(100.0 * value("Infiltracion-Residencia"), 0));
    row.push_back(FormatNumber(value("Horario-Calefaccion"), 1));
    row.push_back(FormatNumber(value("Horario-Refrigeracion"), 1));
    const double heating = value("Horario-Calefaccion-t");
    const double cooling = value("Horario-Refrigeracion-t");
    for (int n : kPeriods) {
      const double use = value("UsoEspacio-" + std::to_string(n) + "h");
      const double ventilation = value("UsoEspacio-" + std::to_string(n) + "h_vent");
      row.push_back(FormatNumber(100.0 * ventilation, 0));
      // Set points are written only while the space is in use; outside use both are 0.
      row.push_back(FormatNumber(use > 0 ? heating : 0.0, 1));
      row.push_back(FormatNumber(use > 0 ? cooling : 0.0, 1));
      for (const Densities& d : levels) {
        row.push_back(FormatNumber(d.Ocupacion * use, 3));
        // Tertiary lighting is a percentage of installed load, not W/m2: a use fraction of 0.25
        // gives 25.
        row.push_back(FormatNumber(100.0 * use, 0));
        row.push_back(FormatNumber(d.Equipos * use, 3));
      }
    }
    // The row is dropped and the bad hour is reported, counted from 1.
    if (!ok) {
      if (error)
        *error = "horarios: valor no numérico u hora fuera de orden en la hora " + std::to_string(k + 1);
      return false;
    }
    table.rows.push_back(std::move(row));
  }
  return true;
}
