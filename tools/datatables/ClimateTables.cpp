// Building the hourly climate tables; see ClimateTables.h.
#include "ClimateTables.h"

#include "ClimateDerivation.h"

// The position of each name is its index in ClimateHour and in kDecimals; the wall, roof and
// irradiance runs follow kOrientations.
const char* const kClimateFields[kClimateFieldCount] = {
    "TSE",      "WE",       "THE",       "IDIRECTA",  "MLIGEROS", "MLIGEROSE", "MLIGEROE",
    "MLIGERON", "MLIGEROO", "MLIGEROSO", "CLIGEROH",  "CLIGEROS", "CLIGEROSE", "CLIGEROE",
    "CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROSS", "SUELOEXT", "IRADS",     "IRADSE",
    "IRADE",    "IRADN",    "IRADO",     "IRADSO",    "IRADH"};

namespace {
// Decimals written per field, in the order of kClimateFields.
const int kDecimals[kClimateFieldCount] = {1, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                           1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

// Outward azimuths of the six orientations in the order S, SE, E, N, O (west), SO.
const double kOrientations[6] = {0.0, -45.0, -90.0, 180.0, 90.0, 45.0};
}  // namespace

ClimateHour DeriveClimateHour(const MetRecord& record, int dayOfYear, double pressure) {
  // Zero-initialized; every one of the 26 slots is then written below.
  ClimateHour v{};
  const double te = record.Temperatura;
  const double tsky = record.TemperaturaCielo;
  SolarHour sun;
  sun.DirectaHorizontal = record.DirectaHorizontal;
  sun.DifusaHorizontal = record.DifusaHorizontal;
  sun.Azimut = record.AzimutSolar;
  sun.Cenit = record.CenitSolar;
  sun.DiaDelAno = dayOfYear;

  v[0] = te;                                                        // TSE
  // The record holds kg/kg; the table shows g/kg, so 0.0085 becomes 8.5.
  v[1] = record.HumedadAbsoluta * 1000.0;                           // WE, g/kg
  v[2] = WetBulbTemperature(te, record.HumedadAbsoluta, pressure);  // THE
  v[3] = DirectNormal(sun);                                         // IDIRECTA

  // 0.5 for a wall, about 0.933 for the 30 deg roofs.
  const double wallView = SkyViewFactor(90.0);
  const double roofView = SkyViewFactor(kRoofTilt);
  double wall[6];
  double roof[6];
  // Wall irradiances serve both the MLIGERO* and the IRAD* fields.
  for (int o = 0; o < 6; ++o) {
    wall[o] = IrradianceOnSurface(sun, 90.0, kOrientations[o]);
    roof[o] = IrradianceOnSurface(sun, kRoofTilt, kOrientations[o]);
  }
  // The horizontal roof and IRADH take the record's global horizontal as it stands, not
  // IrradianceOnSurface.
  const double horizontal = sun.DirectaHorizontal + sun.DifusaHorizontal;
  const double t0 = kZoneReferenceTemperature;
  // Example: a sol-air temperature of 30.2 degC is stored as 7.7.
  for (int o = 0; o < 6; ++o) v[4 + o] = SolAirTemperature(te, wall[o], tsky, wallView) - t0;   // MLIGERO*
  v[10] = SolAirTemperature(te, horizontal, tsky, 1.0) - t0;                                    // CLIGEROH
  for (int o = 0; o < 6; ++o) v[11 + o] = SolAirTemperature(te, roof[o], tsky, roofView) - t0;  // CLIGERO*
  // Only the isotropic sky diffuse reaches the shaded horizontal roof.
  v[17] = SolAirTemperature(te, ShadedIrradianceOnSurface(sun, 0.0), tsky, 1.0) - t0;           // CLIGEROSS
  // Example: 5 degC outdoors is stored as -17.5.
  v[18] = te - t0;                                                                              // SUELOEXT
  for (int o = 0; o < 6; ++o) v[19 + o] = wall[o];  // IRADS .. IRADSO
  v[25] = horizontal;                               // IRADH
  return v;
}

CsvTable BuildClimateTable(const MetFile& met, double altitude) {
  CsvTable table;
  table.header.assign(kClimateFields, kClimateFields + kClimateFieldCount);
  // The pressure depends only on the altitude, so it is computed once for the whole year.
  const double pressure = PressureAtAltitude(altitude);
  table.rows.reserve(met.Registros.size());
  for (const MetRecord& record : met.Registros) {
    ClimateHour v = DeriveClimateHour(record, DayOfYear(record.Mes, record.Dia), pressure);
    std::vector<std::string> row(kClimateFieldCount);
    // Each value is rounded by its field's decimals: WE 8.537 becomes "8.54", IDIRECTA 612.4
    // becomes "612".
    for (int f = 0; f < kClimateFieldCount; ++f) row[f] = FormatNumber(v[f], kDecimals[f]);
    table.rows.push_back(std::move(row));
  }
  return table;
}

double MeanDailyGlobalIrradiation(const MetFile& met) {
  double total = 0.0;  // Wh/m2
  // Each hourly W/m2 is Wh/m2; the year's sum is divided by 365 days whatever the record count,
  // and by 1000: 1,700,000 Wh/m2 gives about 4.66 kWh/m2 per day.
  for (const MetRecord& record : met.Registros) total += record.DirectaHorizontal + record.DifusaHorizontal;
  return total / 365.0 / 1000.0;
}
