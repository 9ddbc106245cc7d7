// Reading tables: the cursor rules, filters, field values, table names and the errors a user
// could meet (a missing database, table or field). The fixture is tests/fixtures/tablas built
// into a database the way the build makes talvo.sqlite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "core/platform/db/DBTables.h"
#include "core/platform/db/DbTestSupport.h"
#include "core/platform/text/SysUtils.h"

namespace {

using dbtest::TempFolder;

// Every test in the suite opens its own TTable on one shared database, built once per suite and
// reached through the alias TALVO. No test here expects a record to be stored in it.
class ReadTables : public ::testing::Test {
 protected:
  // The folder must exist before BuildFixtureDatabase writes the database into it. The alias then
  // names the path that call returns.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempFolder>();
    SetDatabaseAlias("TALVO", dbtest::BuildFixtureDatabase(*folder_));
  }
  // This undoes SetUpTestSuite in reverse order: the alias is dropped before the folder object it
  // points into is destroyed.
  static void TearDownTestSuite() {
    RemoveDatabaseAlias("TALVO");
    folder_.reset();
  }

  // The alias and table name go in before Open. SetTableName throws on an open table, as
  // ClosingAndReopeningAnotherDataSetRereadsTheRightRows shows.
  static void OpenOn(TTable& table, const std::string& name) {
    table.SetDatabaseName("TALVO");
    table.SetTableName(name);
    table.Open();
  }

  // The CIUDAD of every record of the filtered set, walked the way the windows walk it: from
  // the record the table stands on, RecordCount times, Next unless on the last.
  static std::vector<std::string> Cities(TTable& table) {
    std::vector<std::string> cities;
    const int count = table.RecordCount();
    // The loop calls Next count - 1 times, so the cursor ends on the last record of the set. On an
    // empty set it reads no field and returns an empty vector. With three records it reads at 1, 2
    // and 3 after two Next calls.
    for (int i = 1; i <= count; ++i) {
      cities.push_back(table.FieldByName("CIUDAD")->AsString());
      if (i < count) table.Next();
    }
    return cities;
  }

  // This is static so that one folder, and the database file in it, lasts across all tests of the
  // suite.
  static std::unique_ptr<TempFolder> folder_;
};

// This definition is needed for the static member. The pointer stays null until SetUpTestSuite
// runs.
std::unique_ptr<TempFolder> ReadTables::folder_;

// VALENCIAM holds four records, so three Next calls from record 1 reach the last one. The checks
// below trace where each move leaves the cursor and which flag it sets.
TEST_F(ReadTables, NextOnTheLastRecordStaysThereAndSetsEof) {
  TTable table;
  OpenOn(table, "VALENCIAM.DBF");
  EXPECT_TRUE(table.Bof());
  EXPECT_FALSE(table.Eof());
  EXPECT_EQ(table.RecNo(), 1);
  table.Next();
  table.Next();
  table.Next();
  EXPECT_EQ(table.RecNo(), 4);
  EXPECT_FALSE(table.Eof()) << "Eof is set only by a Next that finds no record";
  // A fourth Next has no record to go to. It sets Eof but keeps record 4 current, so TSE still
  // reads that record's value.
  table.Next();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.RecNo(), 4);
  EXPECT_EQ(table.FieldByName("TSE")->AsString(), "7,5");
  // Prior clears Eof and steps back from 4 to 3.
  table.Prior();
  EXPECT_FALSE(table.Eof());
  EXPECT_EQ(table.RecNo(), 3);
  table.First();
  // Prior on the first record sets Bof and stays on record 1.
  table.Prior();
  EXPECT_TRUE(table.Bof());
  EXPECT_EQ(table.RecNo(), 1);
  // Unlike a Next that lands on the last record, Last sets Eof at once.
  table.Last();
  EXPECT_TRUE(table.Eof());
  EXPECT_FALSE(table.Bof());
  EXPECT_EQ(table.FieldByName("IRADH")->AsString(), "310");
  table.SetRecNo(2);
  EXPECT_EQ(table.FieldByName("TSE")->AsString(), "8");
  // A record number past the end does not throw. It lands on the last record, so 99 gives 4.
  table.SetRecNo(99);
  EXPECT_EQ(table.RecNo(), 4);
}

TEST_F(ReadTables, ALoopUntilEofVisitsEveryRecordOnce) {
  // The readers of the justification forms walk "while not Eof: read, Next".
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  table.SetFilter("PROVINCIA='BARCELONA'");
  table.SetFiltered(true);
  std::vector<std::string> cities;
  table.First();
  // The loop ends only because a Next from the last record sets Eof. That Next leaves the cursor
  // in place, but the loop stops before reading it again.
  while (!table.Eof()) {
    // Fields is zero-based: index 2 is CIUDAD, as FieldsKeepTheirOrderTypesAndSizes checks.
    cities.push_back(table.Fields(2)->AsString());
    table.Next();
  }
  EXPECT_EQ(cities,
            (std::vector<std::string>{"BARCELONA", "L'Hospitalet de Llobregat", "Sant Cugat, del Vallès"}));
}

TEST_F(ReadTables, AForwardReadOfMoreHoursThanRecordsRepeatsTheLastRecord) {
  // The hourly loaders read a record, then move unless on the last hour; a short table keeps
  // giving its last record.
  ScopedDecimalSeparator comma(',');
  TTable table;
  OpenOn(table, "VALENCIAM.DBF");
  std::vector<std::string> read;
  // Six hours over four records: Next runs five times. The two calls made from record 4 leave the
  // cursor there, so hours 5 and 6 read record 4's TSE again.
  for (int hour = 1; hour <= 6; ++hour) {
    if (hour == 1) table.First();
    read.push_back(table.FieldByName("TSE")->AsString());
    if (hour < 6) table.Next();
  }
  EXPECT_EQ(read, (std::vector<std::string>{"8,5", "8", "7,75", "7,5", "7,5", "7,5"}));
}

TEST_F(ReadTables, AnEmptySetHasNoCurrentRecordAndReadsEmpty) {
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  // No record matches this filter, so the set is empty while the table stays open.
  table.SetFilter("PROVINCIA='TERUEL'");
  table.SetFiltered(true);
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_TRUE(table.IsEmpty());
  EXPECT_TRUE(table.Eof());
  EXPECT_TRUE(table.Bof());
  EXPECT_EQ(table.RecNo(), 0);
  // With no current record, reads do not throw. Text reads empty, a number reads 0, and IsNull is
  // true.
  EXPECT_EQ(table.FieldByName("CIUDAD")->AsString(), "");
  EXPECT_EQ(table.FieldByName("COTA")->AsFloat(), 0.0);
  EXPECT_TRUE(table.FieldByName("COTA")->IsNull());
  // Moving on an empty set does nothing, and RecNo stays 0.
  table.Next();
  table.Last();
  EXPECT_EQ(table.RecNo(), 0);
  EXPECT_FALSE(table.Locate("CIUDAD", "VALENCIA"));
}

// A filter text and the CIUDAD of each record it must keep, in record order.
struct FilterCase {
  std::string filter;
  std::vector<std::string> cities;
};

TEST_F(ReadTables, FiltersOfTheWindowsSelectTheRightRecordsAndStandOnTheFirst) {
  ScopedDecimalSeparator comma(',');
  // Quotes inside a value are doubled, by hand or by QuotedStr. Field names and and/or ignore
  // letter case, but values do not. "and" binds tighter than "or": the third compound case keeps
  // BARCELONA's three records and no VALENCIA capital. A number field matches quoted or unquoted
  // values, with the comma of the active separator. '' matches an empty COTA, and the empty filter
  // keeps all seven records.
  const std::vector<FilterCase> cases = {
      {"PROVINCIA='CORUÑA (A)'", {"CORUÑA (A)", "Santiago de Compostela"}},
      {"CAPITAL='S'", {"CORUÑA (A)", "BARCELONA", "VALENCIA", "El \"Pinós\""}},
      {"CIUDAD='L''Hospitalet de Llobregat'", {"L'Hospitalet de Llobregat"}},
      {"CIUDAD=" + QuotedStr("L'Hospitalet de Llobregat"), {"L'Hospitalet de Llobregat"}},
      {"CIUDAD='El \"Pinós\"'", {"El \"Pinós\""}},
      {"CIUDAD='Sant Cugat, del Vallès'", {"Sant Cugat, del Vallès"}},
      {"PROVINCIA='BARCELONA' and CAPITAL='N'", {"L'Hospitalet de Llobregat", "Sant Cugat, del Vallès"}},
      {"provincia='VALENCIA' OR Provincia='ALICANTE'", {"VALENCIA", "El \"Pinós\""}},
      {"PROVINCIA='BARCELONA' or PROVINCIA='VALENCIA' and CAPITAL='N'",
       {"BARCELONA", "L'Hospitalet de Llobregat", "Sant Cugat, del Vallès"}},
      {"(PROVINCIA='BARCELONA' or PROVINCIA='VALENCIA') and CAPITAL='S'", {"BARCELONA", "VALENCIA"}},
      {" ( PROVINCIA = 'BARCELONA' )and(CAPITAL<>'S') ",
       {"L'Hospitalet de Llobregat", "Sant Cugat, del Vallès"}},
      {"COTA=8", {"L'Hospitalet de Llobregat", "VALENCIA"}},
      {"COTA='8'", {"L'Hospitalet de Llobregat", "VALENCIA"}},
      {"COTA=''", {"Sant Cugat, del Vallès"}},
      {"LATITUD=41,4", {"BARCELONA"}},
      {"LATITUD='41.4'", {"BARCELONA"}},
      {"CODIGO='08'", {"BARCELONA", "L'Hospitalet de Llobregat", "Sant Cugat, del Vallès"}},
      {"CODIGO=8", {}},                 // a text field compares texts: "08" is not "8"
      {"PROVINCIA='coruña (a)'", {}},   // letter case counts
      {"PROVINCIA='CORUÑA  (A)'", {}},  // so do blanks
      {"PROVINCIA='CORUÑA (A) '", {}},
      {"",
       {"CORUÑA (A)", "Santiago de Compostela", "BARCELONA", "L'Hospitalet de Llobregat",
        "Sant Cugat, del Vallès", "VALENCIA", "El \"Pinós\""}},
  };
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  for (const FilterCase& c : cases) {
    table.Last();  // the filter must bring the cursor back to the first match
    // Each case switches the filter off and on again around the new text, so the set is rebuilt
    // from every record.
    table.SetFiltered(false);
    table.SetFilter(c.filter);
    table.SetFiltered(true);
    EXPECT_EQ(table.RecordCount(), static_cast<int>(c.cities.size())) << c.filter;
    // A non-empty set starts on record 1, and an empty one reports 0.
    EXPECT_EQ(table.RecNo(), c.cities.empty() ? 0 : 1) << c.filter;
    EXPECT_EQ(Cities(table), c.cities) << c.filter;
  }
}

TEST_F(ReadTables, ChangingTheFilterRefiltersAndSwitchingItOffShowsEveryRecord) {
  TTable table;
  // A filter switched on before Open is applied by Open itself: four capitals.
  table.SetFilter("CAPITAL='S'");
  table.SetFiltered(true);
  OpenOn(table, "zonaclimaticaM.DBF");
  EXPECT_EQ(table.RecordCount(), 4);
  table.Next();
  table.Next();
  // Changing the filter text while it is on refilters at once. The cursor goes back to record 1
  // even though it stood on record 3.
  table.SetFilter("PROVINCIA='BARCELONA'");
  EXPECT_EQ(table.RecordCount(), 3);
  EXPECT_EQ(table.RecNo(), 1);
  EXPECT_EQ(table.FieldByName("CIUDAD")->AsString(), "BARCELONA");
  table.Last();
  // Switching the filter off also returns the cursor to record 1, even from the last record.
  table.SetFiltered(false);
  EXPECT_EQ(table.RecordCount(), 7);
  EXPECT_EQ(table.RecNo(), 1);
  // Setting the filter while unfiltered changes nothing until it is switched on.
  table.SetFilter("PROVINCIA='VALENCIA'");
  EXPECT_EQ(table.RecordCount(), 7);
  table.SetFiltered(true);
  EXPECT_EQ(table.RecordCount(), 1);
}

TEST_F(ReadTables, AnInvalidFilterThrowsAClearErrorAndLeavesTheFilterInForce) {
  const std::vector<std::string> invalid = {
      "PROVINCIA='BARCELONA",       // no closing quote
      "PROVINCA='BARCELONA'",       // no such field
      "PROVINCIA=BARCELONA",        // text without quotes
      "PROVINCIA='BARCELONA' and",  // nothing after and
      "(PROVINCIA='BARCELONA'",     // no closing parenthesis
      "PROVINCIA 'BARCELONA'",      // no operator
      "PROVINCIA='BARCELONA' CAPITAL='S'",
      "PROVINCIA='L'Hospitalet'",  // a quote that should have been doubled
  };
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  table.SetFilter("CAPITAL='S'");
  table.SetFiltered(true);
  for (const std::string& filter : invalid) {
    try {
      table.SetFilter(filter);
      ADD_FAILURE() << "accepted: " << filter;
    } catch (const EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("Filtro no válido en la tabla 'zonaclimaticaM'"),
                std::string::npos)
          << e.what();
    }
    // A refused filter leaves both the filter text and the filtered set as they were.
    EXPECT_EQ(table.Filter(), "CAPITAL='S'");
    EXPECT_EQ(table.RecordCount(), 4) << filter;
  }
  // An invalid filter switched on at Open keeps the table closed.
  TTable other;
  // The table name here carries no extension, and Open must still reach the table to refuse the
  // filter.
  other.SetFilter("PROVINCA='X'");
  other.SetFiltered(true);
  other.SetDatabaseName("TALVO");
  other.SetTableName("zonaclimaticaM");
  EXPECT_THROW(other.Open(), EDatabaseError);
  EXPECT_FALSE(other.Active());
}

TEST_F(ReadTables, LocateFindsTheFirstMatchOfTheFilteredSet) {
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  // Locate matches field names in any letter case and makes the found record current.
  EXPECT_TRUE(table.Locate("ciudad", "VALENCIA"));
  EXPECT_EQ(table.RecNo(), 6);
  // A number field is matched by the text of its value: COTA 8 is found first on record 4.
  EXPECT_TRUE(table.Locate("COTA", "8"));
  EXPECT_EQ(table.RecNo(), 4);
  // A failed Locate returns false and leaves the cursor on record 4.
  EXPECT_FALSE(table.Locate("CIUDAD", "TERUEL"));
  EXPECT_EQ(table.RecNo(), 4);
  table.SetFilter("PROVINCIA='VALENCIA'");
  table.SetFiltered(true);
  // Under a filter only the filtered set is searched, so COTA 8 now finds VALENCIA rather than
  // record 4.
  EXPECT_TRUE(table.Locate("COTA", "8"));
  EXPECT_EQ(table.FieldByName("CIUDAD")->AsString(), "VALENCIA");
  // An unknown field throws, unlike an unmatched value, which returns false.
  EXPECT_THROW(table.Locate("CIUDADES", "VALENCIA"), EDatabaseError);
}

TEST_F(ReadTables, FieldsReadAsTextNumberAndWholeNumber) {
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  TField* latitud = table.FieldByName("LATITUD");
  {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(latitud->AsString(), "43,37");
  }
  {
    ScopedDecimalSeparator point('.');
    EXPECT_EQ(latitud->AsString(), "43.37");
  }
  EXPECT_DOUBLE_EQ(latitud->AsFloat(), 43.37);
  // The float 43.37 gives the whole number 43.
  EXPECT_EQ(latitud->AsInteger(), 43);
  EXPECT_EQ(table.FieldByName("codigo")->AsString(), "01");
  EXPECT_EQ(table.FieldByName("CoDiGo")->AsInteger(), 1);  // a text that reads as a number
  // A text that does not read as a number throws instead of giving 0.
  EXPECT_THROW(table.FieldByName("CIUDAD")->AsFloat(), EDatabaseError);
  table.Locate("CIUDAD", "Sant Cugat, del Vallès");
  TField* cota = table.FieldByName("COTA");
  EXPECT_TRUE(cota->IsNull());
  EXPECT_EQ(cota->AsString(), "");
  EXPECT_EQ(cota->AsFloat(), 0.0);
  EXPECT_EQ(cota->AsInteger(), 0);
  // The TField pointer taken once follows the cursor: after Next the same pointer reads the next
  // record's COTA.
  table.Next();
  EXPECT_FALSE(cota->IsNull());
  EXPECT_EQ(cota->AsString(), "8");
}

TEST_F(ReadTables, FieldsKeepTheirOrderTypesAndSizes) {
  TTable table;
  OpenOn(table, "zonaclimaticaM.DBF");
  EXPECT_EQ(table.GetFieldNames(), (std::vector<std::string>{"PROVINCIA", "CAPITAL", "CIUDAD", "COTA",
                                                             "LATITUD", "ZONACLIM", "CODIGO"}));
  ASSERT_EQ(table.FieldCount(), 7);
  EXPECT_EQ(table.Fields(2)->FieldName(), "CIUDAD");
  EXPECT_EQ(table.Fields(2)->AsString(), "CORUÑA (A)");
  EXPECT_EQ(table.FieldByName("COTA")->DataType(), ftInteger);
  EXPECT_EQ(table.FieldByName("LATITUD")->DataType(), ftFloat);
  EXPECT_EQ(table.FieldByName("CODIGO")->DataType(), ftString);
  EXPECT_EQ(table.FieldByName("CODIGO")->Size(), 2);
  EXPECT_EQ(table.FieldDefs().Count(), 7);
  EXPECT_EQ(table.FieldDefs().Items(4).DataType, ftFloat);
  // Fields takes 0 to FieldCount - 1, so index 7 is one past the end.
  EXPECT_THROW(table.Fields(7), EDatabaseError);
  // FindField returns nullptr for an unknown name, where FieldByName would throw.
  EXPECT_EQ(table.FindField("NADA"), nullptr);
}

TEST_F(ReadTables, TableNamesIgnoreCaseExtensionAndAccentedCapitals) {
  // Each pair is a table name and the record count it must open with. The same table opens with
  // any letter case, with .DBF, .dbf or .db, or with no extension, and Ñ matches ñ.
  const std::vector<std::pair<std::string, int>> names = {
      {"zonaclimaticaM.DBF", 7}, {"ZONACLIMATICAM", 7}, {"zonaclimaticam.dbf", 7}, {"zonaclimaticaM.db", 7},
      {"CORUÑA_(A)M.DBF", 4},    {"coruña_(a)m", 4},    {"ALICANTEM.DBF", 4},      {"VALENCIAM.DBF", 4},
  };
  for (const auto& [name, records] : names) {
    TTable table;
    OpenOn(table, name);
    EXPECT_EQ(table.RecordCount(), records) << name;
  }
  TTable view;
  OpenOn(view, "CORUÑA_(A)M.DBF");
  // This name opens a view, so the table reports itself read-only.
  EXPECT_TRUE(view.ReadOnly());
  EXPECT_EQ(view.FieldByName("IRADH")->AsString(), "0");
  view.Last();
  EXPECT_EQ(view.FieldByName("IRADH")->AsString(), "310");
  try {
    view.Append();
    FAIL() << "a view took a record";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("sólo lectura"), std::string::npos) << e.what();
  }
  // EmptyTable is refused too, and the record count stays 4.
  EXPECT_THROW(view.EmptyTable(), EDatabaseError);
  EXPECT_EQ(view.RecordCount(), 4);
}

TEST_F(ReadTables, ClosingAndReopeningAnotherDataSetRereadsTheRightRows) {
  ScopedDecimalSeparator comma(',');
  TTable table;
  OpenOn(table, "VALENCIAM.DBF");
  table.Last();
  EXPECT_EQ(table.FieldByName("TSE")->AsString(), "7,5");
  // Close resets the cursor state: Open on the new name starts at record 1 and reads that table's
  // fields.
  table.Close();
  table.SetTableName("zonaclimaticaM.DBF");
  table.Open();
  EXPECT_EQ(table.RecNo(), 1);
  EXPECT_EQ(table.FieldByName("CIUDAD")->AsString(), "CORUÑA (A)");
  EXPECT_THROW(table.SetTableName("VALENCIAM"), EDatabaseError);  // only while closed
}

// An alias and table pair, with the text the error from Open must begin with.
struct ErrorCase {
  std::string alias;
  std::string table;
  std::string message;
};

TEST_F(ReadTables, MissingAliasTableOrFieldGivesAClearError) {
  TempFolder scratch;
  // ROTA points at an existing file that holds text, and AUSENTE at a path with no file. The two
  // give different messages.
  dbtest::WriteFile(scratch / "texto.sqlite",
                    "esto no es una base de datos, pero es lo bastante largo para parecerlo....");
  SetDatabaseAlias("AUSENTE", scratch / "no-existe.sqlite");
  SetDatabaseAlias("ROTA", scratch / "texto.sqlite");
  const std::vector<ErrorCase> cases = {
      {"NINGUNO", "zonaclimaticaM.DBF", "El alias de base de datos 'NINGUNO' no está definido."},
      {"", "zonaclimaticaM.DBF", "El alias de base de datos '' no está definido."},
      {"AUSENTE", "zonaclimaticaM.DBF",
       "No se encuentra la base de datos 'AUSENTE': " + (scratch / "no-existe.sqlite")},
      {"ROTA", "zonaclimaticaM.DBF", "No se pudo abrir la base de datos 'ROTA'"},
      {"TALVO", "TERUELM.DBF", "No se encuentra la tabla 'TERUELM.DBF' en la base de datos 'TALVO'."},
      {"TALVO", "", "No se encuentra la tabla '' en la base de datos 'TALVO'."},
  };
  for (const ErrorCase& c : cases) {
    TTable table;
    table.SetDatabaseName(c.alias);
    table.SetTableName(c.table);
    // Exists answers false for each broken pair without throwing.
    EXPECT_FALSE(table.Exists()) << c.table;
    try {
      table.Open();
      ADD_FAILURE() << "opened " << c.alias << " " << c.table;
    } catch (const EDatabaseError& e) {
      // Only the start of the message is fixed by the case, so a prefix is compared.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
    EXPECT_FALSE(table.Active());
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "no-existe.sqlite"))
      << "a missing database must not be created";

  TTable table;
  // FieldByName throws on a closed table.
  EXPECT_THROW(table.FieldByName("CIUDAD"), EDatabaseError);  // closed
  OpenOn(table, "zonaclimaticaM.DBF");
  try {
    table.FieldByName("CIUDADES");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "La tabla 'zonaclimaticaM.DBF' no tiene el campo 'CIUDADES'.");
  }
  try {
    // Writing a field needs Append, Insert or Edit first; in browse state the write throws.
    table.FieldByName("CIUDAD")->SetAsString("TERUEL");
    FAIL() << "a field took a value outside edit mode";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("no está en edición"), std::string::npos) << e.what();
  }
  table.Close();
  // After Close, RecordCount and Next throw rather than return a value or do nothing.
  EXPECT_THROW(table.RecordCount(), EDatabaseError);
  EXPECT_THROW(table.Next(), EDatabaseError);
  RemoveDatabaseAlias("AUSENTE");
  RemoveDatabaseAlias("ROTA");
}

// The text of a number is the general format with 15 significant digits, the same as
// FloatToStr gives, for every kind of value a table holds.
TEST(TableNumbers, ANumberReadsAsTextExactlyAsFloatToStrWritesIt) {
  // An in-memory database under its own alias, separate from the shared fixture.
  SetDatabaseAlias("NUMEROS", ":memory:");
  TTable table;
  table.SetDatabaseName("NUMEROS");
  table.SetTableName("numeros");
  table.FieldDefs().Add("V", ftFloat);
  table.CreateTable();
  table.Open();
  // A fixed seed gives the same 3000 values on every run, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  // Fixed cases include signed zeros, values on both sides of powers of ten, numbers with 15 to 16
  // significant digits, floats widened to double, and extremes near 1e300 and 1e-300.
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.1,
                                0.0001,
                                0.00011,
                                0.0000999,
                                1e-5,
                                1e14,
                                99999999999999.9,
                                1e15,
                                123456789012345.0,
                                1234567890123456.0,
                                7.69f,
                                0.45f,
                                2.5,
                                1e300,
                                -1e-300,
                                43.37,
                                1.0 / 3.0,
                                2.0 / 3.0,
                                0.30000000000000004,
                                9.999999999999999e13};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The scale runs from 1e-9 to 1e17. unit - 0.3 lies in [-0.3, 0.7), so both signs occur.
  std::uniform_int_distribution<int> exponent(-9, 17);
  std::uniform_int_distribution<int> decimals(0, 6);
  for (int i = 0; i < 3000; ++i) {
    const double scale = std::pow(10.0, exponent(random));
    double v = (unit(random) - 0.3) * scale;
    // The three kinds follow one another by i % 3, about 1000 of each.
    switch (i % 3) {
      case 0:
        break;   // 16-17 significant digits
      case 1: {  // a value typed with a few decimals
        const double factor = std::pow(10.0, decimals(random));
        // Rounds to between 0 and 6 decimals: with 2, 12.3456 becomes 12.35.
        v = std::round(v * factor) / factor;
        break;
      }
      case 2:
        v = static_cast<float>(v);  // a single-precision value widened
        break;
    }
    values.push_back(v);
  }
  for (double v : values) {
    table.Append();
    table.FieldByName("V")->SetAsFloat(v);
    table.Post();
  }
  // Every value is checked under both separators. ASSERT_EQ stops at the first mismatch and
  // reports its index and exact bits.
  for (char separator : {',', '.'}) {
    ScopedDecimalSeparator scoped(separator);
    table.First();
    // Appends are read back in the order written, so record i + 1 holds values[i].
    for (size_t i = 0; i < values.size(); ++i) {
      ASSERT_EQ(table.FieldByName("V")->AsString(), FloatToStr(values[i]))
          << "value " << i << " = " << std::hexfloat << values[i];
      table.Next();
    }
  }
  table.Close();
  RemoveDatabaseAlias("NUMEROS");
}

}  // namespace
