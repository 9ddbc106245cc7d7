// The committed use-schedule table "NuevoUsoControlM": its 54 fields, a year of hours starting on
// a Monday, the summer-night ventilation mark and the gains of known hours.
#include <gtest/gtest.h>

#include "CommittedTables.h"
#include "MetFile.h"

namespace {

const TableCsv& Uses() { return CommittedTable("NuevoUsoControlM"); }

// Row of hour h (1..8760) of day d (1..365): ((d - 1) x 24 + h) - 1.
size_t Row(int day, int hour) { return static_cast<size_t>((day - 1) * 24 + hour - 1); }

TEST(UseTable, HasTheFieldsOfEveryProfileAndAFullYear) {
  std::vector<std::string> fields = {"QOCUPSR", "QILUR", "QEQR", "NRR", "TCR", "TRR"};
  for (const char* n : {"8", "12", "16", "24"}) {
    for (const char* f : {"NRT", "TCT", "TRT"}) fields.push_back(std::string(f) + n);
    for (const char* level : {"B", "M", "A"}) {
      for (const char* f : {"QOCUPS", "QILU", "QEQ"}) fields.push_back(std::string(f) + level + "T" + n);
    }
  }
  ASSERT_EQ(fields.size(), 54u);
  EXPECT_EQ(Uses().header, fields);
  EXPECT_EQ(Uses().rows.size(), 8760u);
}

TEST(UseTable, NightVentilationFromJuneToSeptemberBeforeEight) {
  const TableCsv& t = Uses();
  ASSERT_EQ(t.rows.size(), 8760u);
  for (int k = 1; k <= 8760; ++k) {
    const int month = MonthOfHour(k);
    const int hourOfDay = (k - 1) % 24 + 1;
    const bool night = month >= 6 && month <= 9 && hourOfDay <= 8;
    ASSERT_EQ(NumberAt(t, k - 1, "NRR"), night ? 400 : 100) << "hour " << k;
  }
  // The calculation sizes the night flow at the first hour of June.
  EXPECT_EQ(NumberAt(t, 3624, "NRR"), 400);
}

TEST(UseTable, ResidentialGainsAndSetPointsOfKnownHours) {
  const TableCsv& t = Uses();
  struct Case {
    int day, hour;
    double occupancy, lighting, equipment, heating, cooling;
  } cases[] = {
      {1, 1, 2.154, 0.44, 0.396, 17, 27},   // Monday night: everyone in, lights at 10 %
      {1, 9, 0.538, 1.32, 1.188, 20, 99},   // Monday morning: a quarter in, no cooling
      {1, 17, 1.077, 1.32, 1.188, 20, 25},  // Monday afternoon: half in
      {1, 21, 1.077, 4.4, 3.96, 20, 25},    // Monday evening: all lights
      {6, 9, 2.154, 1.32, 1.188, 20, 99},   // Saturday: everyone in all day
  };
  for (const auto& c : cases) {
    size_t r = Row(c.day, c.hour);
    EXPECT_NEAR(NumberAt(t, r, "QOCUPSR"), c.occupancy, 0.0015) << c.day << " " << c.hour;
    EXPECT_NEAR(NumberAt(t, r, "QILUR"), c.lighting, 1e-9) << c.day << " " << c.hour;
    EXPECT_NEAR(NumberAt(t, r, "QEQR"), c.equipment, 1e-9) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "TCR"), c.heating) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "TRR"), c.cooling) << c.day << " " << c.hour;
  }
}

TEST(UseTable, TertiaryProfilesFollowTheWeekStartingOnMonday) {
  const TableCsv& t = Uses();
  // Open (true) or closed for the 12 h period: weekdays 07-14 and 17-20 h, Saturday 07-14 h,
  // Sunday closed. 1 January is a Monday, 6 January a Saturday, 7 January a Sunday.
  struct Case {
    int day, hour;
    bool open12, open24;
  } cases[] = {{1, 6, false, true},   {1, 7, true, true},   {1, 14, true, true}, {1, 15, false, true},
               {1, 17, true, true},   {1, 21, false, true}, {6, 7, true, true},  {6, 17, false, false},
               {7, 10, false, false}, {8, 10, true, true}};
  for (const auto& c : cases) {
    size_t r = Row(c.day, c.hour);
    const double open12 = c.open12 ? 1.0 : 0.0;
    EXPECT_EQ(NumberAt(t, r, "QILUMT12"), 100 * open12) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "NRT12"), 100 * open12) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "TCT12"), 20 * open12) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "TRT12"), 25 * open12) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "QOCUPSAT12"), 10 * open12) << c.day << " " << c.hour;
    EXPECT_EQ(NumberAt(t, r, "TCT24"), c.open24 ? 20 : 0) << c.day << " " << c.hour;
  }
  // Levels in an open hour: occupancy 2, 6, 10 W/m2 sensible; equipment 90 % of 1.5, 4.5, 7.5.
  size_t open = Row(2, 10);
  EXPECT_EQ(NumberAt(t, open, "QOCUPSBT8"), 2);
  EXPECT_EQ(NumberAt(t, open, "QOCUPSMT16"), 6);
  EXPECT_NEAR(NumberAt(t, open, "QEQBT8"), 1.35, 1e-9);
  EXPECT_NEAR(NumberAt(t, open, "QEQMT24"), 4.05, 1e-9);
  EXPECT_NEAR(NumberAt(t, open, "QEQAT16"), 6.75, 1e-9);
}

}  // namespace
