// The committed climate-zone and locality table "zonaclimaticaM": its fields, the order of its
// records (the province indices and the capitals' city indices the program relies on), and the
// derived zones and province figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "CommittedTables.h"
#include "ZoneTable.h"

namespace {

// Province order, each capital's city name and its position in the province's city list.
const struct {
  // Array position is the province index: the tests pair kCapitals[p] with the p-th capital
  // record, so the entries must follow the table's province order exactly.
  const char* province;
  const char* capital;
  // Zero-based position of the capital among its province's records in table order; the province
  // needs more records than cityIndex + 1, because "Otra" must still follow the capital.
  int cityIndex;
} kCapitals[] = {
    {"A CORUÑA", "A Coruña", 2},
    {"ALAVA", "Vitoria-Gasteiz", 0},
    {"ALBACETE", "Albacete", 0},
    {"ALICANTE", "Alicante", 1},
    {"ALMERIA", "Almería", 1},
    {"ASTURIAS", "Oviedo", 5},
    {"AVILA", "Avila", 0},
    {"BADAJOZ", "Badajoz", 1},
    {"BARCELONA", "Barcelona", 2},
    {"BURGOS", "Burgos", 1},
    {"CACERES", "Cáceres", 0},
    {"CADIZ", "Cádiz", 3},
    {"CANTABRIA", "Santander", 1},
    {"CASTELLON", "Castellón de la Plana", 1},
    {"CEUTA", "Ceuta", 0},
    {"CIUDAD REAL", "Ciudad Real", 1},
    {"CORDOBA", "Córdoba", 2},
    {"CUENCA", "Cuenca", 0},
    {"GIRONA", "Girona", 2},
    {"GRANADA", "Granada", 2},
    {"GUADALAJARA", "Guadalajara", 0},
    {"GUIPUZCOA", "Donostia-San Sebastián", 1},
    {"HUELVA", "Huelva", 0},
    {"HUESCA", "Huesca", 0},
    {"ILLES BALEARS", "Palma de Mallorca", 7},
    {"JAEN", "Jaén", 2},
    {"LA RIOJA", "Logroño", 0},
    {"LAS PALMAS", "Las Palmas de Gran Canaria", 4},
    {"LEON", "León", 0},
    {"LUGO", "Lugo", 0},
    {"LLEIDA", "Lleida", 0},
    {"MADRID", "Madrid", 10},
    {"MALAGA", "Málaga", 4},
    {"MELILLA", "Melilla", 0},
    {"MURCIA", "Murcia", 8},
    {"NAVARRA", "Pamplona", 1},
    {"OURENSE", "Ourense", 0},
    {"PALENCIA", "Palencia", 0},
    {"PONTEVEDRA", "Pontevedra", 4},
    {"SALAMANCA", "Salamanca", 0},
    {"SANTA CRUZ DE TENERIFE", "Santa Cruz de Tenerife", 6},
    {"SEGOVIA", "Segovia", 0},
    {"SEVILLA", "Sevilla", 12},
    {"SORIA", "Soria", 0},
    {"TARRAGONA", "Tarragona", 1},
    {"TERUEL", "Teruel", 0},
    {"TOLEDO", "Toledo", 1},
    {"VALENCIA", "Valencia", 18},
    {"ZAMORA", "Zamora", 0},
    {"ZARAGOZA", "Zaragoza", 0},
    {"VALLADOLID", "Valladolid", 1},
    {"VIZCAYA", "Bilbao", 2},
};

// The twelve climate zones accepted both in ZONACLIM and in each altitude-band field of a capital
// record.
const std::set<std::string> kZones = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"};

const TableCsv& Zones() { return CommittedTable("zonaclimaticaM"); }

// Row numbers of the capital records, by province index.
std::vector<size_t> CapitalRows() {
  // Capital rows in table order; index p matches province p only while the capitals stand in
  // province order, which CapitalsStandInProvinceOrderAtTheirCityIndex checks.
  std::vector<size_t> rows;
  const TableCsv& t = Zones();
  for (size_t r = 0; r < t.rows.size(); ++r) {
    if (TextAt(t, r, "CAPITAL") == "S") rows.push_back(r);
  }
  return rows;
}

TEST(ZoneTable, HasTheFieldsTheProgramReads) {
  // An exact comparison, so the order and the count of the 38 names matter as well as their
  // spelling.
  const std::vector<std::string> fields = {
      "PROVINCIA", "CIUDAD",     "CAPITAL",    "COTA",     "LATITUD",   "ZONARAD",    "ZONACLIM",
      "C200400",   "C400600",    "C600800",    "C8001000", "C1000",     "TRENE",      "TRFEB",
      "TRMAR",     "TRABR",      "TRMAY",      "TRJUN",    "TRJUL",     "TRAGO",      "TRSEP",
      "TROCT",     "TRNOV",      "TRDIC",      "TMEDENE",  "HUMENE",    "DEMCALEFU",  "DEMREFRIGU",
      "DEMACSU",   "DEMCALEFB",  "DEMREFRIGB", "DEMACSB",  "DEMCALEUE", "DEMREFRIUE", "DEMACSUE",
      "DEMCALEBE", "DEMREFRIBE", "DEMACSBE"};
  EXPECT_EQ(Zones().header, fields);
}

TEST(ZoneTable, CapitalsStandInProvinceOrderAtTheirCityIndex) {
  const TableCsv& t = Zones();
  const std::vector<size_t> capitals = CapitalRows();
  ASSERT_EQ(capitals.size(), 52u);
  // A single cursor runs through the whole table, taking each province's block in turn, so a
  // province that is split or out of order breaks the city list of that province or of a later
  // one.
  size_t row = 0;
  for (size_t p = 0; p < 52; ++p) {
    const auto& c = kCapitals[p];
    EXPECT_EQ(TextAt(t, capitals[p], "PROVINCIA"), c.province) << "province index " << p;
    EXPECT_EQ(TextAt(t, capitals[p], "CIUDAD"), c.capital) << c.province;
    // The province's records are contiguous, the capital at its index, "Otra" last.
    std::vector<std::string> cities;
    while (row < t.rows.size() && TextAt(t, row, "PROVINCIA") == c.province)
      cities.push_back(TextAt(t, row++, "CIUDAD"));
    // Strictly greater, so at least one record follows the capital; Madrid at index 10 needs at
    // least 12 records.
    ASSERT_GT(cities.size(), static_cast<size_t>(c.cityIndex) + 1) << c.province;
    EXPECT_EQ(cities[c.cityIndex], c.capital) << c.province;
    EXPECT_EQ(cities.back(), "Otra") << c.province;
    EXPECT_EQ(std::count(cities.begin(), cities.end(), "Otra"), 1) << c.province;
  }
  // Once every province's block is used up, the cursor must stand at the end; leftover rows mean
  // an unknown or misplaced province.
  EXPECT_EQ(row, t.rows.size()) << "records after the last province or out of order";
}

TEST(ZoneTable, CityNamesAreUniqueAndOtherLocalitiesAreInAlphabeticalOrder) {
  const TableCsv& t = Zones();
  std::set<std::string> names;
  for (size_t r = 0; r < t.rows.size(); ++r) {
    const std::string city = TextAt(t, r, "CIUDAD");
    // "Otra" appears once per province, so it is left out of the uniqueness check.
    if (city == "Otra") continue;
    EXPECT_TRUE(names.insert(city).second) << "repeated city " << city;
  }
  std::string previousProvince;
  std::string previousKey;
  for (size_t r = 0; r < t.rows.size(); ++r) {
    // Capitals and "Otra" are left out of the order check, so the capital can sit anywhere in its
    // block; the records on either side of it are still compared with each other.
    if (TextAt(t, r, "CAPITAL") == "S" || TextAt(t, r, "CIUDAD") == "Otra") continue;
    const std::string key = CollationKey(TextAt(t, r, "CIUDAD"));
    // Keys are compared only within one province; the first record of a new province only sets the
    // key for later comparisons.
    if (TextAt(t, r, "PROVINCIA") == previousProvince) {
      EXPECT_LE(previousKey, key) << TextAt(t, r, "CIUDAD");
    }
    previousProvince = TextAt(t, r, "PROVINCIA");
    previousKey = key;
  }
}

TEST(ZoneTable, CapitalRecordsHoldTheProvinceFigures) {
  const TableCsv& t = Zones();
  const std::vector<size_t> capitals = CapitalRows();
  ASSERT_EQ(capitals.size(), 52u);
  const char* months[12] = {"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN",
                            "TRJUL", "TRAGO", "TRSEP", "TROCT", "TRNOV", "TRDIC"};
  for (size_t r : capitals) {
    const std::string city = TextAt(t, r, "CIUDAD");
    EXPECT_TRUE(kZones.count(TextAt(t, r, "ZONACLIM"))) << city;
    for (const char* band : {"C200400", "C400600", "C600800", "C8001000", "C1000"}) {
      EXPECT_TRUE(kZones.count(TextAt(t, r, band))) << city << " " << band << " = " << TextAt(t, r, band);
    }
    // The program's mean mains-water temperature from the two hot-water figures is the mean of
    // the twelve monthly temperatures.
    double mean = 0;
    // Each monthly mains-water temperature adds a twelfth, giving the yearly mean that the two
    // hot-water figures must reproduce.
    for (const char* m : months) mean += NumberAt(t, r, m) / 12.0;
    const double u = NumberAt(t, r, "DEMACSU");
    const double b = NumberAt(t, r, "DEMACSB");
    // Each hot-water figure is turned back into a temperature with its own divisor, and the two
    // are averaged; the result must agree with the monthly mean to within 0.005.
    const double fromFormula = ((60 - u / (0.424 * 0.9)) + (60 - b / (0.424 * 0.66))) * 0.5;
    EXPECT_NEAR(fromFormula, mean, 0.005) << city;
    EXPECT_TRUE(std::isfinite(NumberAt(t, r, "TMEDENE"))) << city;
    EXPECT_TRUE(std::isfinite(NumberAt(t, r, "HUMENE"))) << city;
    // The rating's reference demands (their values: ReferenciasTest).
    for (const char* f : {"DEMCALEFU", "DEMREFRIGU", "DEMCALEFB", "DEMREFRIGB", "DEMCALEUE", "DEMREFRIUE",
                          "DEMACSUE", "DEMCALEBE", "DEMREFRIBE", "DEMACSBE"}) {
      // DEMACSU and DEMACSB are not in this list; the formula above already ties their values to
      // the monthly temperatures.
      EXPECT_GE(NumberAt(t, r, f), 0) << city << " " << f;
    }
  }
}

TEST(ZoneTable, KnownCapitals) {
  const TableCsv& t = Zones();
  const std::vector<size_t> capitals = CapitalRows();
  ASSERT_EQ(capitals.size(), 52u);
  struct Case {
    int province;
    const char* cota;
    const char* zone;
    const char* radiation;
    const char* janT;
    const char* janRH;
    const char* c200400;
    const char* c1000;
  } cases[] = {
      // Valencia as a new building starts: altitude 8, zone B3, radiation zone IV, 39.48 deg.
      {47, "8", "B3", "IV", "10.4", "63", "C3", "E1"},
      {31, "589", "D3", "III", "6.2", "71", "D3", "E1"},
      {28, "346", "E1", "II", "3.1", "81", "E1", "E1"},  // the reference altitude, not León's own
      {27, "114", "A3", "IV", "17.5", "68", "A3", "C2"},
  };
  for (const auto& c : cases) {
    size_t r = capitals[c.province];
    EXPECT_EQ(TextAt(t, r, "COTA"), c.cota) << c.province;
    EXPECT_EQ(TextAt(t, r, "ZONACLIM"), c.zone) << c.province;
    EXPECT_EQ(TextAt(t, r, "ZONARAD"), c.radiation) << c.province;
    EXPECT_EQ(TextAt(t, r, "TMEDENE"), c.janT) << c.province;
    EXPECT_EQ(TextAt(t, r, "HUMENE"), c.janRH) << c.province;
    EXPECT_EQ(TextAt(t, r, "C200400"), c.c200400) << c.province;
    EXPECT_EQ(TextAt(t, r, "C1000"), c.c1000) << c.province;
  }
  EXPECT_EQ(TextAt(t, capitals[47], "LATITUD"), "39.48");
  EXPECT_EQ(TextAt(t, capitals[31], "TRENE"), "8");
}

TEST(ZoneTable, EveryLocalityHasAnAltitudeALatitudeAndZones) {
  const TableCsv& t = Zones();
  const std::set<std::string> radiation = {"I", "II", "III", "IV", "V"};
  for (size_t r = 0; r < t.rows.size(); ++r) {
    const std::string city = TextAt(t, r, "CIUDAD");
    const double cota = NumberAt(t, r, "COTA");
    // Altitudes must be whole metres from 0 to 3000.
    EXPECT_EQ(cota, std::round(cota)) << city;
    EXPECT_GE(cota, 0) << city;
    EXPECT_LE(cota, 3000) << city;
    const double latitude = NumberAt(t, r, "LATITUD");
    // Both latitude bounds are exclusive.
    EXPECT_TRUE(latitude > 27.5 && latitude < 44.0) << city << " " << latitude;
    EXPECT_TRUE(kZones.count(TextAt(t, r, "ZONACLIM"))) << city;
    EXPECT_TRUE(radiation.count(TextAt(t, r, "ZONARAD"))) << city;
  }
}

TEST(ZoneTable, LocalityZoneFollowsItsHeightAboveTheCapital) {
  // What the building editor does with a locality's altitude, applied to the table's own
  // localities, must give the zone the table states.
  const TableCsv& t = Zones();
  std::map<std::string, size_t> capitalOf;
  for (size_t r = 0; r < t.rows.size(); ++r) {
    if (TextAt(t, r, "CAPITAL") == "S") capitalOf[TextAt(t, r, "PROVINCIA")] = r;
  }
  const char* names[5] = {"C200400", "C400600", "C600800", "C8001000", "C1000"};
  for (size_t r = 0; r < t.rows.size(); ++r) {
    // at() throws if a province has no capital record, so such a province fails the test instead
    // of being skipped.
    const size_t capital = capitalOf.at(TextAt(t, r, "PROVINCIA"));
    std::string bands[5];
    for (int b = 0; b < 5; ++b) bands[b] = TextAt(t, capital, names[b]);
    // The height is relative to the capital and is cut toward zero; a locality below its capital
    // gets a negative height, and ZoneAtHeightBands shows that this keeps the capital's zone.
    const int height = static_cast<int>(NumberAt(t, r, "COTA") - NumberAt(t, capital, "COTA"));
    EXPECT_EQ(TextAt(t, r, "ZONACLIM"), ZoneAtHeight(TextAt(t, capital, "ZONACLIM"), bands, height))
        << TextAt(t, r, "CIUDAD");
  }
}

TEST(ZoneRules, RadiationZoneThresholds) {
  struct Case {
    double h;
    const char* zone;
  } cases[] = {{3.5, "I"},    {3.79, "I"}, {3.8, "II"},  {4.19, "II"}, {4.2, "III"},
               {4.595, "IV"}, {4.6, "IV"}, {4.99, "IV"}, {5.0, "V"},   {5.6, "V"}};
  for (const auto& c : cases) EXPECT_EQ(RadiationZone(c.h), c.zone) << c.h;
}

TEST(ZoneRules, BandZonesBecomeTheProgramsZones) {
  struct Case {
    const char* band;
    const char* zone;
  } cases[] = {{"a3", "A3"}, {"A2", "A3"}, {"A1", "A3"}, {"B2", "B3"}, {"C2", "C2"},
               {"D3", "D3"}, {"E1", "E1"}, {"D1", "D1"}, {"B4", "B4"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ProgramZone(c.band), c.zone) << c.band;
}

TEST(ZoneRules, ZoneAtHeightBands) {
  const std::string bands[5] = {"C3", "D3", "D2", "D1", "E1"};
  struct Case {
    int height;
    const char* zone;
  } cases[] = {{-300, "B3"}, {0, "B3"},   {199, "B3"}, {200, "C3"}, {399, "C3"},  {400, "D3"},
               {600, "D2"},  {799, "D2"}, {800, "D1"}, {999, "D1"}, {1000, "E1"}, {2500, "E1"}};
  for (const auto& c : cases) EXPECT_EQ(ZoneAtHeight("B3", bands, c.height), c.zone) << c.height;
}

TEST(ZoneRules, AlphabeticalKeyIgnoresAccentsAndPutsEnyeAfterN) {
  EXPECT_LT(CollationKey("Ávila"), CollationKey("Badajoz"));
  EXPECT_LT(CollationKey("Nájera"), CollationKey("Nuñomoral"));
  EXPECT_LT(CollationKey("Nuñomoral"), CollationKey("Ñora"));
  EXPECT_LT(CollationKey("Ñora"), CollationKey("Oviedo"));
  // The key is uppercased and drops accents and apostrophes, so these spellings of one name
  // compare equal.
  EXPECT_EQ(CollationKey("l'Alfàs del Pi"), "LALFAS DEL PI");
  EXPECT_EQ(CollationKey("Sant Adrià de Besòs"), "SANT ADRIA DE BESOS");
  EXPECT_EQ(CollationKey("Cabrils"), CollationKey("CABRILS"));
}

}  // namespace

namespace {

// Three rows whose fields are all empty except five: a non-capital and a capital in MADRID, and a
// capital in SORIA that the reference file leaves out.
CsvTable TablaZonasMinima() {
  CsvTable t;
  for (int i = 0; i < kZoneTableFieldCount; ++i) t.header.push_back(kZoneTableFields[i]);
  auto fila = [&](const char* provincia, const char* ciudad, const char* capital) {
    std::vector<std::string> r(t.header.size());
    r[t.Column("PROVINCIA")] = provincia;
    r[t.Column("CIUDAD")] = ciudad;
    r[t.Column("CAPITAL")] = capital;
    r[t.Column("DEMACSU")] = "18.5";
    r[t.Column("DEMACSB")] = "13.6";
    t.rows.push_back(r);
  };
  fila("MADRID", "Alcalá", "N");
  fila("MADRID", "Madrid", "S");
  fila("SORIA", "Soria", "S");
  return t;
}

// One reference row: the province and then one value per reference field, in the order of
// kReferenceDemandFields; the test reads the second value as DEMCALEFU and the last as DEMREFRIBE.
CsvTable Referencias(const char* provincia, const char* calefaccion) {
  CsvTable r;
  r.header = {"PROVINCIA"};
  for (const char* f : kReferenceDemandFields) r.header.push_back(f);
  r.rows.push_back({provincia, calefaccion, "12", "40.1", "10", "120", "14", "90", "11"});
  return r;
}

}  // namespace

TEST(ZoneRules, ReferenceDemandsGoToTheCapitalRecordOnly) {
  CsvTable t = TablaZonasMinima();
  std::string error;
  ASSERT_TRUE(MergeReferenceDemands(t, Referencias("MADRID", "55.5"), &error)) << error;
  // Row 1 is Madrid's capital record in the minimal table.
  const auto& capital = t.rows[1];
  EXPECT_EQ(capital[t.Column("DEMCALEFU")], "55.5");
  EXPECT_EQ(capital[t.Column("DEMREFRIBE")], "11");
  // Hot water: the new-building figure raised above 73/60 of it (18.5 -> 22.51, 13.6 -> 16.55).
  EXPECT_EQ(capital[t.Column("DEMACSUE")], "22.6");
  EXPECT_EQ(capital[t.Column("DEMACSBE")], "16.6");
  EXPECT_EQ(t.rows[0][t.Column("DEMCALEFU")], "");  // not the capital
  EXPECT_EQ(t.rows[2][t.Column("DEMCALEFU")], "");  // a province the file does not list
  EXPECT_EQ(t.rows[2][t.Column("DEMACSUE")], "");

  // A new table, because the first merge already filled t.
  CsvTable u = TablaZonasMinima();
  // An unknown province fails, and the error names it.
  EXPECT_FALSE(MergeReferenceDemands(u, Referencias("ATLANTIDA", "55.5"), &error));
  EXPECT_NE(error.find("ATLANTIDA"), std::string::npos);
  // A value that is not a number fails too, and the error names the field; the same error string
  // is reused for both calls.
  EXPECT_FALSE(MergeReferenceDemands(u, Referencias("MADRID", "mucho"), &error));
  EXPECT_NE(error.find("DEMCALEFU"), std::string::npos);
}
