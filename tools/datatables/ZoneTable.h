// The climate-zone and locality table "zonaclimaticaM": one record per locality, grouped by
// province in the program's province order (index 0..51).
//
// A province's records: its localities in alphabetical order (accents ignored, Ñ after N) with
// the capital inserted at the capital's fixed position in the city list (so exactly that many
// localities precede it), then a record "Otra" for a locality not in the table. The localities
// are the province's municipalities of 5,000 inhabitants or more, and at least its ten most
// populous; names found in two provinces get the province in brackets, so that every city name
// is unique across the table ("Otra" excepted).
//
// Fields (all as the program reads them):
//  - PROVINCIA, CIUDAD, CAPITAL ("S" on the capital, "N" elsewhere);
//  - COTA (m, whole): the capital's reference altitude, the municipal seat's altitude elsewhere;
//  - LATITUD (deg, 2 decimals); ZONARAD ("I" .. "V"); ZONACLIM (one of the twelve zones);
//  - C200400 .. C1000: zone of a locality 200-400, ..., 1000 m or more above the capital
//    (capital records only);
//  - TRENE .. TRDIC (degC), TMEDENE (degC), HUMENE (%), DEMACSU, DEMACSB: capital records only;
//  - DEMCALEFU .. DEMACSBE other than DEMACSU and DEMACSB: the rating's reference demands
//    (capital records only), from the reference-demand file that tools/referencias makes
//    (data/demandas_referencia.csv): heating and cooling of the two reference buildings on both
//    scales; DEMACSUE and DEMACSBE are DEMACSU and DEMACSB raised (ReferenciaACSExistentes) so
//    that the hot-water scale rises. Empty for a province the file does not list, and everywhere
//    when there is no file.
// "Otra" repeats the capital's altitude, latitude and zones as a starting point.
#pragma once

#include <map>
#include <string>

#include "DataCsv.h"

struct ZoneTableSources {
  CsvTable Capitales;     // province_capitals.csv
  CsvTable AguaRed;       // mains_water_temperature_by_capital.csv
  CsvTable ClimaMensual;  // capital_monthly_T_RH_cte2006_G2.csv
  CsvTable Bandas;        // climate_zone_by_altitude_cte2019.csv
  CsvTable Municipios;    // municipios_zc_cte2019.csv
  // Mean daily global horizontal irradiation (kWh/m2 day) of each climate table, by table name.
  std::map<std::string, double> IrradiacionDiaria;
  // Climate table of each province's capital, by province index.
  std::map<int, std::string> TablaClimaCapital;
  // The rating's reference demands by province (PROVINCIA and the fields of
  // kReferenceDemandFields); no header: none.
  CsvTable Referencias;
};

// Builds the table; false with a message when a source lacks a capital, a field or a zone.
bool BuildZoneTable(const ZoneTableSources& sources, CsvTable& table, std::string* error);

// Field names in table order.
extern const char* const kZoneTableFields[];
extern const int kZoneTableFieldCount;

// The reference-demand fields that the reference-demand file carries (kWh/m2 year):
// DEMCALEFU, DEMREFRIGU, DEMCALEFB, DEMREFRIGB, DEMCALEUE, DEMREFRIUE, DEMCALEBE, DEMREFRIBE.
extern const char* const kReferenceDemandFields[8];

// The existing buildings' hot-water reference of a new-building figure `nuevos` (kWh/m2 year): the
// smallest tenth above nuevos x 73/60. The hot-water coefficient of the rating is 1.2 on both
// scales, so its D-E limit is 73/60 x the first-scale reference and its E-F limit 1 x the
// second-scale one: with the same figure on both scales E-F would lie below D-E.
double ReferenciaACSExistentes(double nuevos);

// Writes the reference demands of `referencias` (one row per province: PROVINCIA and the eight
// fields) into the capital records of the zone table, and DEMACSUE/DEMACSBE from the capital's
// DEMACSU/DEMACSB (ReferenciaACSExistentes); a province without a row keeps the ten fields empty. False with
// a message for a missing field, a value that is not a number or a province the table lacks.
bool MergeReferenceDemands(CsvTable& table, const CsvTable& referencias, std::string* error);

// The radiation zone of a mean daily global horizontal irradiation (kWh/m2 day), rounded first to
// two decimals: I below 3.8, II to 4.2, III to 4.6, IV to 5.0, V from 5.0.
std::string RadiationZone(double meanDailyIrradiation);
// A zone of the altitude-band rule ("a3", "A2", "D1", ...) as one of the program's twelve: the
// same winter letter (alpha read as A) with the nearest summer number the program has, the
// higher one on a tie (A1 and A2 become A3, B2 becomes B3).
std::string ProgramZone(const std::string& bandZone);
// The zone of a locality `height` m above its capital (negative: below), from the capital's zone
// and its five band zones (200-400, 400-600, 600-800, 800-1000, 1000 and more).
std::string ZoneAtHeight(const std::string& capitalZone, const std::string bands[5], int height);
// The alphabetical key of a name: capitals without accents, Ñ after N, apostrophes and the
// middle dot ignored.
std::string CollationKey(const std::string& name);
