// The committed hourly climate tables: every data-set name resolves through "_vistas" to a
// zone table of 8760 records with the 26 fields, and the values keep the relations the
// calculation relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "CommittedTables.h"
#include "MetFile.h"

namespace {

// The data sets of the capitals (province order) and their zones' tables.
const struct {
  // Spelled exactly as the views name it, without the "M" suffix that ClimateOf and the tests
  // append.
  const char* dataSet;
  const char* table;
} kDataSets[] = {
    {"CORUÑA_(A)", "climaC1"},
    {"VITORIA_GASTEIZ", "climaD1"},
    {"ALBACETE", "climaD3"},
    {"ALICANTE", "climaB4"},
    {"ALMERIA", "climaA4"},
    {"OVIEDO", "climaC1"},
    {"AVILA", "climaE1"},
    {"BADAJOZ", "climaC4"},
    {"BARCELONA", "climaC2"},
    {"BURGOS", "climaE1"},
    {"CACERES", "climaC4"},
    {"CADIZ", "climaA3"},
    {"SANTANDER", "climaC1"},
    {"CASTELLON", "climaB3"},
    {"CEUTA", "climaB3"},
    {"CIUDAD_REAL", "climaD3"},
    {"CORDOBA", "climaB4"},
    {"CUENCA", "climaD2"},
    {"GIRONA", "climaC2"},
    {"GRANADA", "climaC3"},
    {"GUADALAJARA", "climaD3"},
    {"SAN_SEBASTIAN", "climaC1"},
    {"HUELVA", "climaB4"},
    {"HUESCA", "climaD2"},
    {"PALMA_MALLORCA", "climaB3"},
    {"JAEN", "climaC4"},
    {"LOGROÑO", "climaD2"},
    {"LAS_PALMAS", "climaA3c"},
    {"LEON", "climaE1"},
    {"LUGO", "climaD1"},
    {"LLEIDA", "climaD3"},
    {"MADRID", "climaD3"},
    {"MALAGA", "climaA3"},
    {"MELILLA", "climaA3"},
    {"MURCIA", "climaB3"},
    {"PAMPLONA", "climaD1"},
    {"OURENSE", "climaC2"},
    {"PALENCIA", "climaD1"},
    {"PONTEVEDRA", "climaC1"},
    {"SALAMANCA", "climaD2"},
    {"SANTA_CRUZ_DE_TENERIFE", "climaA3c"},
    {"SEGOVIA", "climaD2"},
    {"SEVILLA", "climaB4"},
    {"SORIA", "climaE1"},
    {"TARRAGONA", "climaB3"},
    {"TERUEL", "climaD2"},
    {"TOLEDO", "climaC4"},
    {"VALENCIA", "climaB3"},
    {"ZAMORA", "climaD2"},
    {"ZARAGOZA", "climaD3"},
    {"VALLADOLID", "climaD2"},
    {"BILBAO", "climaC1"},
};

// The reference data set of each zone, as the calculation picks it for a locality that is not a
// capital, and the zone table it must reach.
const struct {
  // Climate zone letter and digit, turned into a table name by prefixing "clima".
  const char* zone;
  const char* dataSet;
} kZoneReferences[] = {{"A4", "ALMERIA"}, {"A3", "CADIZ"},   {"B4", "SEVILLA"},         {"B3", "VALENCIA"},
                       {"C4", "TOLEDO"},  {"C3", "GRANADA"}, {"C2", "BARCELONA"},       {"C1", "BILBAO"},
                       {"D3", "MADRID"},  {"D2", "ZAMORA"},  {"D1", "VITORIA_GASTEIZ"}, {"E1", "BURGOS"}};

// Reads the "_vistas" table, whose header must be exactly NOMBRE and TABLA, into a name-to-table
// map; emplace keeps the first entry of a repeated name, and each repeat is reported as a failure
// of the calling test.
std::map<std::string, std::string> Views() {
  std::map<std::string, std::string> views;
  const TableCsv& t = CommittedTable("_vistas");
  EXPECT_EQ(t.header, (std::vector<std::string>{"NOMBRE", "TABLA"}));
  for (size_t r = 0; r < t.rows.size(); ++r) {
    EXPECT_TRUE(views.emplace(TextAt(t, r, "NOMBRE"), TextAt(t, r, "TABLA")).second)
        << "repeated view " << TextAt(t, r, "NOMBRE");
  }
  return views;
}

// The table a data set name opens: name + "M" through the views.
const TableCsv* ClimateOf(const std::string& dataSet) {
  // Built once, on the first call, so the header and repeat checks in Views count against
  // whichever test first calls ClimateOf.
  static const std::map<std::string, std::string> views = Views();
  // A data set is looked up with "M" appended: VALENCIA becomes VALENCIAM, which the views map to
  // climaB3. An unknown name gives null rather than a failure.
  auto it = views.find(dataSet + "M");
  if (it == views.end()) return nullptr;
  return &CommittedTable(it->second);
}

TEST(ClimateTables, EveryDataSetNameResolvesToItsZoneTable) {
  const auto views = Views();
  // The 52 data sets below are distinct and each is found, so with 52 views the map holds exactly
  // these names and nothing else.
  EXPECT_EQ(views.size(), 52u);
  for (const auto& d : kDataSets) {
    auto it = views.find(std::string(d.dataSet) + "M");
    ASSERT_NE(it, views.end()) << d.dataSet;
    EXPECT_EQ(it->second, d.table) << d.dataSet;
  }
  // The reference set of each zone must land on that zone's table, e.g. zone D3 through MADRIDM to
  // climaD3.
  for (const auto& z : kZoneReferences) {
    auto it = views.find(std::string(z.dataSet) + "M");
    ASSERT_NE(it, views.end()) << z.dataSet;
    EXPECT_EQ(it->second, std::string("clima") + z.zone) << z.zone;
  }
}

TEST(ClimateTables, EveryZoneTableHasTheFieldsAndAFullYear) {
  // The header must hold these 26 names in this order, not merely contain them.
  std::vector<std::string> fields = {
      "TSE",      "WE",       "THE",       "IDIRECTA",  "MLIGEROS", "MLIGEROSE", "MLIGEROE",
      "MLIGERON", "MLIGEROO", "MLIGEROSO", "CLIGEROH",  "CLIGEROS", "CLIGEROSE", "CLIGEROE",
      "CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROSS", "SUELOEXT", "IRADS",     "IRADSE",
      "IRADE",    "IRADN",    "IRADO",     "IRADSO",    "IRADH"};
  // Tables shared by several views, such as climaC1, are checked once per view.
  for (const auto& [name, table] : Views()) {
    const TableCsv& t = CommittedTable(table);
    EXPECT_EQ(t.header, fields) << table;
    // 8760 rows: one per hour of a 365-day year.
    EXPECT_EQ(t.rows.size(), 8760u) << table;
    // Sampling every 97th row keeps the test short. Since 97 is 4 days plus 1 hour, each sample
    // falls one hour later in the day, so every hour of the day gets covered. Errors report the
    // 1-based hour.
    for (size_t r = 0; r < t.rows.size(); r += 97) {
      for (const auto& f : fields) {
        double v = NumberAt(t, r, f);
        EXPECT_TRUE(std::isfinite(v)) << table << " " << f << " " << r + 1;
      }
    }
  }
}

TEST(ClimateTables, ValenciaYearGivesTheAnnualMeanAndLargestMonthlyDeviation) {
  const TableCsv* t = ClimateOf("VALENCIA");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->rows.size(), 8760u);
  double sum[13] = {};
  int count[13] = {};
  // Hours are 1-based for MonthOfHour and rows 0-based, so hour k is row k - 1; the arrays have 13
  // slots so months 1 to 12 index them directly.
  for (int k = 1; k <= 8760; ++k) {
    int m = MonthOfHour(k);
    sum[m] += NumberAt(*t, k - 1, "TSE");
    ++count[m];
  }
  double mean = 0;
  // The annual mean is the mean of the twelve monthly means, so February weighs as much as January
  // despite its fewer hours.
  for (int m = 1; m <= 12; ++m) mean += sum[m] / count[m] / 12.0;
  double deviation = 0;
  // The deviation is the largest distance of any monthly mean from that annual mean.
  for (int m = 1; m <= 12; ++m) deviation = std::max(deviation, std::fabs(sum[m] / count[m] - mean));
  EXPECT_NEAR(mean, 17.02, 0.005) << "expected 17.02, got " << mean;
  EXPECT_NEAR(deviation, 7.47, 0.005) << "expected 7.47, got " << deviation;
}

TEST(ClimateTables, SouthWallBeatsTheHorizontalAtClearWinterNoons) {
  for (const char* dataSet : {"VALENCIA", "MADRID", "BURGOS", "LAS_PALMAS"}) {
    const TableCsv* t = ClimateOf(dataSet);
    ASSERT_NE(t, nullptr);
    int clearNoons = 0;
    // Days 0 to 30 are January; the 1-based hours 12 and 13 of day d sit at rows 24d + 11 and 24d
    // + 12.
    for (int day = 0; day < 31; ++day) {
      for (int hour : {12, 13}) {
        size_t r = static_cast<size_t>(day * 24 + hour - 1);
        // Only hours with a direct beam of at least 600 count as clear; the others are skipped.
        if (NumberAt(*t, r, "IDIRECTA") < 600) continue;
        ++clearNoons;
        EXPECT_GT(NumberAt(*t, r, "IRADS"), NumberAt(*t, r, "IRADH")) << dataSet << " hour " << r + 1;
        EXPECT_GT(NumberAt(*t, r, "MLIGEROS"), NumberAt(*t, r, "MLIGERON")) << dataSet << " hour " << r + 1;
      }
    }
    // More than 5 clear hours per data set, so the comparisons above cannot pass without being
    // made.
    EXPECT_GT(clearNoons, 5) << dataSet;
  }
}

TEST(ClimateTables, WithoutSunTheLightElementsFollowTheDryBulbLess22_5) {
  for (const char* dataSet : {"VALENCIA", "BURGOS", "SANTA_CRUZ_DE_TENERIFE"}) {
    const TableCsv* t = ClimateOf(dataSet);
    ASSERT_NE(t, nullptr);
    for (size_t r = 0; r < t->rows.size(); ++r) {
      // A horizontal irradiance of exactly zero marks an hour without sun; sunlit hours are
      // skipped.
      if (NumberAt(*t, r, "IRADH") != 0) continue;
      const double te = NumberAt(*t, r, "TSE");
      // A floor over the outdoor air: the dry bulb itself, less 22.5.
      ASSERT_NEAR(NumberAt(*t, r, "SUELOEXT"), te - 22.5, 0.051) << dataSet << " hour " << r + 1;
      // Walls of every orientation alike, below the dry bulb by the long-wave term; a roof sees
      // twice as much sky.
      const double wall = NumberAt(*t, r, "MLIGERON");
      for (const char* f : {"MLIGEROO", "MLIGEROSO", "MLIGEROS", "MLIGEROSE", "MLIGEROE"}) {
        ASSERT_NEAR(NumberAt(*t, r, f), wall, 0.051) << dataSet << " " << f << " hour " << r + 1;
      }
      // Both terms are the drop of the field below the dry bulb less 22.5: a dry bulb of 10 and a
      // wall field of -13.49 give a wall term of 0.99, and the roof term should then be near 1.98.
      const double wallTerm = te - 22.5 - wall;
      const double roofTerm = te - 22.5 - NumberAt(*t, r, "CLIGEROH");
      ASSERT_NEAR(roofTerm, 2.0 * wallTerm, 0.16) << dataSet << " hour " << r + 1;
      // Without sun the direct beam must also be exactly zero.
      ASSERT_EQ(NumberAt(*t, r, "IDIRECTA"), 0) << dataSet << " hour " << r + 1;
    }
  }
}

TEST(ClimateTables, HumidityAndWetBulbAreConsistent) {
  const TableCsv* t = ClimateOf("MADRID");
  ASSERT_NE(t, nullptr);
  for (size_t r = 0; r < t->rows.size(); ++r) {
    const double te = NumberAt(*t, r, "TSE");
    const double wb = NumberAt(*t, r, "THE");
    // The wet bulb may exceed the dry bulb by at most 0.05 and must lie less than 25 below it; the
    // humidity must be positive. Each ASSERT stops at the first failing hour.
    ASSERT_LE(wb, te + 0.05) << "hour " << r + 1;
    ASSERT_GT(wb, te - 25.0) << "hour " << r + 1;
    ASSERT_GT(NumberAt(*t, r, "WE"), 0.0) << "hour " << r + 1;
  }
}

}  // namespace
