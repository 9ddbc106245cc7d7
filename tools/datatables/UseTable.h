// The use-schedule table "NuevoUsoControlM": 8760 records, record k holding hour k of the year,
// with the residential profile and the twelve tertiary profiles (use levels Baja, Media, Alta
// for the operating periods 8, 12, 16 and 24 h) side by side.
//
// Source: the hourly schedules and load densities of the building code's reference use
// profiles, expanded hour by hour for a year that starts on a Monday (1 January is a Monday, as
// in the climate years), without holidays.
//
// Values:
//  - gains in W/m2 of floor, sensible part only (the zone balance is a sensible balance):
//    occupancy = sensible W/m2 at full occupancy x occupancy fraction; equipment = W/m2 x
//    sensible share x schedule; residential lighting = W/m2 x schedule;
//  - tertiary lighting QILU?Tn: percent of the zone's installed lighting load (100 x schedule);
//  - NRR: 100 x the residential air-change schedule (1 -> 100 %, the summer-night factor 4 ->
//    400, the program's mark of a night-ventilation hour, 1 June to 30 September, 00-08 h);
//  - NRTn: 100 x the tertiary ventilation schedule (100 in working hours, 0 otherwise);
//  - set points (degC): residential 17/20 heating and 27/25 cooling with 99 (never reached)
//    while cooling is off; tertiary 20 heating and 25 cooling in working hours and 0 (control
//    off) outside them.
// The densities of the Baja, Media and Alta levels do not depend on the period; the 8 h
// profiles give them for every period.
#pragma once

#include <string>

#include "DataCsv.h"

// Field names in table order.
extern const char* const kUseTableFields[];
extern const int kUseTableFieldCount;

// Builds the table from the expanded hourly schedules (lider2009_schedules_8760.csv) and the
// load densities (space_conditions_lider_hulc.csv); false with a message when a column, a
// profile or an hour is missing.
bool BuildUseTable(const CsvTable& schedules, const CsvTable& spaceConditions, CsvTable& table,
                   std::string* error);
