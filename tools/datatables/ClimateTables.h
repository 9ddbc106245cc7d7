// The hourly climate tables: one table per climate-zone year, 8760 records of 26 fields, record
// k holding hour k of the year (hour 1 = 1 January 00:00-01:00 solar time, the sun's position
// at the middle of the hour). Each capital's data set ("VALENCIA", read as the table
// "VALENCIAM") is a view on the table of its zone's year ("climaB3"); the list of views is the
// table "_vistas" (NOMBRE, TABLA).
//
// Fields and precision: TSE and THE (degC, 1 decimal), WE (g/kg, 2 decimals), IDIRECTA and the
// irradiances IRAD* (W/m2, whole), and the light-element fields MLIGERO*, CLIGERO*, CLIGEROSS
// and SUELOEXT (1 decimal), which hold the element's sol-air temperature less 22.5 degC (see
// ClimateDerivation.h). CLIGEROSS is a light horizontal roof in the shade: sky diffuse only.
#pragma once

#include <array>
#include <string>

#include "DataCsv.h"
#include "MetFile.h"

constexpr int kClimateFieldCount = 26;
// Field names in the order the calculation reads them.
extern const char* const kClimateFields[kClimateFieldCount];

// The 26 values of one hour, in the order of kClimateFields, unrounded.
using ClimateHour = std::array<double, kClimateFieldCount>;

// Derives one hour from its climate-file record; `pressure` (Pa) serves the wet bulb.
ClimateHour DeriveClimateHour(const MetRecord& record, int dayOfYear, double pressure);

// The whole table of a year; `altitude` (m) gives the air pressure of the wet bulb.
CsvTable BuildClimateTable(const MetFile& met, double altitude);

// Mean daily global horizontal irradiation of a year, kWh/m2 per day.
double MeanDailyGlobalIrradiation(const MetFile& met);
