// The build of the program's database from CSV tables: reading CSV, the column types taken
// from the values, declared types, views, a deterministic result, and faults that stop the
// build with a message naming the file and line and leave the old database in place.
#include "core/platform/db/CsvTables.h"

#include <gtest/gtest.h>

#include "core/platform/db/DBTables.h"
#include "core/platform/db/DbTestSupport.h"

namespace {

using dbtest::ReadFile;
using dbtest::TempFolder;
using dbtest::WriteFile;
using Records = std::vector<std::vector<std::string>>;

// Each case pairs raw CSV text with the records ParseCsv must return for it.
TEST(Csv, ReadsQuotedFieldsAndLineEnds) {
  struct Case {
    std::string text;
    Records records;
  };
  // CRLF and LF both end a record, and a last record without a line end is still kept. A doubled
  // quote inside quotes reads as one quote, and a line break inside quotes stays in the field. An
  // apostrophe is an ordinary character.
  const std::vector<Case> cases = {
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},  // LF, no final line end
      {"\xEF\xBB\xBF"
       "a\n",
       {{"a"}}},                                                      // byte-order mark
      {"a,b,c\n,,\n", {{"a", "b", "c"}, {"", "", ""}}},               // empty fields
      {"\"x, y\",\"di \"\"hola\"\"\"\n", {{"x, y", "di \"hola\""}}},  // comma and quotes
      {"\"dos\r\nlíneas\",b\r\n", {{"dos\r\nlíneas", "b"}}},          // a line break inside quotes
      {"\"\",b\n", {{"", "b"}}},
      {"a\n\n\r\nb\n", {{"a"}, {"b"}}},  // empty lines are no records
      {"CORUÑA (A),L'Hospitalet\n", {{"CORUÑA (A)", "L'Hospitalet"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCsv(c.text, "t.csv"), c.records) << c.text;
}

TEST(Csv, MalformedTextNamesTheLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a\n\"abierto,b\n", "t.csv, línea 2: falta la comilla que cierra el campo"},
      {"a\n\"x\"y\n", "t.csv, línea 2: texto después de la comilla que cierra un campo"},
      {"a\nb\nx\"y\n", "t.csv, línea 3: comilla dentro de un campo que no empieza con comilla"},
      {"a\nb\xF1o\n", "t.csv, línea 2: el texto no está en UTF-8"},  // Windows-1252 "ñ"
      {"a\rb\n", "t.csv, línea 1: retorno de carro sin salto de línea"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseCsv(text, "t.csv");
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// The expected type is the narrowest one that fits every non-empty value. In the first case the
// empty field does not stop Integer, but a column of only empty fields, or no values at all, is
// Text.
TEST(Csv, ColumnTypesFollowTheValues) {
  struct Case {
    std::vector<std::string> values;
    CsvColumnType type;
  };
  const std::vector<Case> cases = {
      {{"1", "2", "-30", ""}, CsvColumnType::Integer},
      {{"0", "2.0"}, CsvColumnType::Integer},  // whole numbers whatever their writing
      {{"1", "2,5"}, CsvColumnType::Real},
      {{"0.25", "-1e-3", "12"}, CsvColumnType::Real},
      {{"9007199254740993"}, CsvColumnType::Real},  // beyond 2^53 is no exact whole number
      {{"01", "2"}, CsvColumnType::Text},           // a code with a leading zero
      {{"1", "A3"}, CsvColumnType::Text},
      {{"+1"}, CsvColumnType::Text},
      {{"1.000,5"}, CsvColumnType::Text},
      {{".5"}, CsvColumnType::Text},
      {{"5."}, CsvColumnType::Text},
      {{" 5"}, CsvColumnType::Text},
      {{"1e999"}, CsvColumnType::Text},
      {{"", ""}, CsvColumnType::Text},
      {{}, CsvColumnType::Text},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& v : c.values) shown += "[" + v + "]";
    EXPECT_EQ(InferCsvColumnType(c.values), c.type) << shown;
  }
  double value = 0;
  // The exact comparisons require the comma and point forms to parse to the same double as the
  // literals -43.37 and 0.0061.
  ASSERT_TRUE(ReadCsvNumber("-43,37", value));
  EXPECT_EQ(value, -43.37);
  ASSERT_TRUE(ReadCsvNumber("0.0061", value));
  EXPECT_EQ(value, 0.0061);
}

TEST(CsvDatabase, FixtureTablesGetTheirTypesValuesAndViews) {
  TempFolder folder;
  const std::string path = folder / "talvo.sqlite";
  // The fixture folder yields 3 tables and 2 views, with 11 records across the tables.
  const CsvBuildSummary summary = BuildDatabaseFromCsv(dbtest::FixtureTables(), path);
  EXPECT_EQ(summary.tables, 3);
  EXPECT_EQ(summary.views, 2);
  EXPECT_EQ(summary.records, 11);
  // The alias lets TTable open the new file by the name "CSV". It is removed at the end of the
  // test.
  SetDatabaseAlias("CSV", path);

  TTable zones;
  zones.SetDatabaseName("CSV");
  zones.SetTableName("zonaclimaticaM");
  zones.Open();
  const std::vector<std::pair<std::string, TFieldType>> types = {
      {"PROVINCIA", ftString}, {"CAPITAL", ftString},  {"CIUDAD", ftString}, {"COTA", ftInteger},
      {"LATITUD", ftFloat},    {"ZONACLIM", ftString}, {"CODIGO", ftString}};
  for (const auto& [name, type] : types) EXPECT_EQ(zones.FieldByName(name)->DataType(), type) << name;
  EXPECT_EQ(zones.FieldByName("CODIGO")->Size(), 2);  // declared in _campos.csv
  // A text column with no declared length reports size 0.
  EXPECT_EQ(zones.FieldByName("CIUDAD")->Size(), 0);
  // Values with quotes and commas are found unchanged. CODIGO keeps its leading zero ("03")
  // because it is a string column.
  ASSERT_TRUE(zones.Locate("CIUDAD", "El \"Pinós\""));
  EXPECT_EQ(zones.FieldByName("CODIGO")->AsString(), "03");
  EXPECT_DOUBLE_EQ(zones.FieldByName("LATITUD")->AsFloat(), 38.35);
  ASSERT_TRUE(zones.Locate("CIUDAD", "Sant Cugat, del Vallès"));
  // An empty CSV field in an integer column is stored as NULL.
  EXPECT_TRUE(zones.FieldByName("COTA")->IsNull());

  TTable empty;
  empty.SetDatabaseName("CSV");
  empty.SetTableName("murotipo.DB");
  // A table with no records still opens with typed columns of fixed sizes.
  empty.Open();
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.FieldByName("Capa")->Size(), 12);
  EXPECT_EQ(empty.FieldByName("Espesor")->DataType(), ftFloat);
  EXPECT_EQ(empty.FieldByName("NumeroC")->DataType(), ftInteger);
  EXPECT_EQ(empty.FieldByName("Ini")->DataType(), ftString);

  TTable year;
  TTable view;
  year.SetDatabaseName("CSV");
  year.SetTableName("VALENCIAM.DBF");
  view.SetDatabaseName("CSV");
  view.SetTableName("ALICANTEM.DBF");
  year.Open();
  view.Open();
  // ALICANTEM.DBF is read-only while VALENCIAM.DBF is not. The loop steps both in lockstep and
  // requires equal values field by field and row by row.
  EXPECT_TRUE(view.ReadOnly());
  EXPECT_FALSE(year.ReadOnly());
  ASSERT_EQ(view.RecordCount(), year.RecordCount());
  for (int i = 0; i < year.RecordCount(); ++i) {
    for (int f = 0; f < year.FieldCount(); ++f)
      EXPECT_EQ(view.Fields(f)->AsFloat(), year.Fields(f)->AsFloat());
    year.Next();
    view.Next();
  }
  zones.Close();
  empty.Close();
  year.Close();
  view.Close();
  RemoveDatabaseAlias("CSV");
}

// Two builds from the same tables must give byte-identical files, so nothing that varies between
// runs may reach the file.
TEST(CsvDatabase, TheSameTablesGiveTheSameDatabaseFile) {
  TempFolder folder;
  BuildDatabaseFromCsv(dbtest::FixtureTables(), folder / "a.sqlite");
  // A log left by a program that did not close the old database must not reach the new one.
  WriteFile(folder / "b.sqlite-wal", "restos de un registro anterior");
  WriteFile(folder / "b.sqlite-shm", "restos");
  BuildDatabaseFromCsv(dbtest::FixtureTables(), folder / "b.sqlite");
  EXPECT_FALSE(std::filesystem::exists(folder / "b.sqlite-wal"));
  EXPECT_FALSE(std::filesystem::exists(folder / "b.sqlite-shm"));
  const std::string a = ReadFile(folder / "a.sqlite");
  EXPECT_GT(a.size(), 0u);
  EXPECT_TRUE(a == ReadFile(folder / "b.sqlite"));
}

TEST(CsvDatabase, AFaultStopsTheBuildNamesFileAndLineAndKeepsTheOldDatabase) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;  // after the folder
  };
  // Field names clash regardless of case ("A,a"), and so do table names, including non-ASCII
  // letters (Año and AÑO). TEXT(2) counts characters, not bytes: "ÑÑÑ" is 3 characters and over
  // the limit.
  const std::vector<Case> cases = {
      {{{"t.csv", "A,B\n1,2\n3\n"}}, "t.csv, línea 3: hay 1 campos y la primera línea nombra 2"},
      {{{"t.csv", "A,a\n1,2\n"}}, "t.csv, línea 1: el campo 'a' está repetido"},
      {{{"t.csv", "A,\n1,2\n"}}, "t.csv, línea 1: el campo 2 no tiene nombre"},
      {{{"t.csv", ""}}, "t.csv: falta la primera línea con los nombres de los campos"},
      {{{"Año.csv", "A\n1\n"}, {"AÑO.csv", "A\n1\n"}},
       "Año.csv: la tabla 'Año' ya existe con el nombre 'AÑO'"},
      {{{"t.csv", "A\n1\n"}, {"_vistas.csv", "NOMBRE,TABLA\nV,U\n"}},
       "_vistas.csv, línea 2: no hay tabla 'U'"},
      {{{"t.csv", "A\n1\n"}, {"_vistas.csv", "NOMBRE,TABLA\nT,t\n"}},
       "_vistas.csv, línea 2: ya hay una tabla o vista llamada 'T'"},
      {{{"t.csv", "A\n1\n"}, {"_vistas.csv", "NOMBRE,DESTINO\nV,t\n"}},
       "_vistas.csv, línea 1: la primera línea debe ser NOMBRE,TABLA"},
      {{{"t.csv", "A\nx\n"}, {"_campos.csv", "TABLA,CAMPO,TIPO\nt,A,REAL\n"}},
       "t.csv, línea 2: 'x' no es un número (campo A, REAL)"},
      {{{"t.csv", "A\n1.5\n"}, {"_campos.csv", "TABLA,CAMPO,TIPO\nt,A,INTEGER\n"}},
       "t.csv, línea 2: '1.5' no es un número entero (campo A)"},
      {{{"t.csv", "A\nÑÑÑ\n"}, {"_campos.csv", "TABLA,CAMPO,TIPO\nt,A,TEXT(2)\n"}},
       "t.csv, línea 2: el texto del campo A pasa de 2 caracteres"},
      {{{"t.csv", "A\n1\n"}, {"_campos.csv", "TABLA,CAMPO,TIPO\nt,A,FECHA\n"}},
       "_campos.csv, línea 2: tipo 'FECHA' desconocido (TEXT, TEXT(n), REAL, INTEGER)"},
      {{{"t.csv", "A\n1\n"}, {"_campos.csv", "TABLA,CAMPO,TIPO\nt,B,REAL\n"}},
       "_campos.csv, línea 2: la tabla t no tiene ese campo"},
      {{{"t.csv", "A\n1\n"}, {"_campos.csv", "TABLA,CAMPO,TIPO\nu,A,REAL\n"}},
       "_campos.csv: no hay tabla u.csv"},
      {{{"t.csv", "A\n1\n"}, {"_otro.csv", "X\n"}},
       "_otro.csv: fichero de control desconocido (sólo _campos.csv y _vistas.csv)"},
  };
  // A good database is built first. Every failing build must leave its bytes unchanged and leave
  // no talvo.sqlite.tmp behind.
  TempFolder out;
  const std::string database = out / "talvo.sqlite";
  BuildDatabaseFromCsv(dbtest::FixtureTables(), database);
  const std::string good = ReadFile(database);
  for (const Case& c : cases) {
    TempFolder folder;
    for (const auto& [name, text] : c.files) WriteFile(folder / name, text);
    try {
      BuildDatabaseFromCsv(folder.Path(), database);
      ADD_FAILURE() << "built: " << c.message;
    } catch (const std::runtime_error& e) {
      // The message starts with the source folder and a slash, followed by the case's text.
      EXPECT_EQ(std::string(e.what()), folder.Path() + "/" + c.message);
    }
    EXPECT_TRUE(ReadFile(database) == good) << c.message;
    EXPECT_FALSE(std::filesystem::exists(database + ".tmp")) << c.message;
  }
  // A source folder that does not exist also stops the build with a runtime_error.
  EXPECT_THROW(BuildDatabaseFromCsv(out / "no-existe", database), std::runtime_error);
}

}  // namespace
