// The program's database built from text tables: every `name.csv` of a folder becomes the table
// `name` of one SQLite file (the build does this for data/tables; tools/mkdb is the command).
//
// A CSV file is UTF-8 (a byte-order mark is skipped), RFC 4180: fields separated by commas,
// a field holding a comma, a quote or a line break is written between double quotes with each
// quote inside doubled; lines end in CR LF or LF; a completely empty line is skipped. The first
// line names the fields. An empty field is stored empty (NULL).
//
// Column types are inferred: a column whose non-empty values all read as numbers ("12", "-3,5",
// "0.25", "1e-3"; a point or a comma as the decimal separator; no thousands separators, no
// leading "+", and no leading zero before another digit, so codes such as "01" stay texts) is
// INTEGER when every value is a whole number below 2^53, otherwise REAL; any other column,
// including one with no value at all, is TEXT.
//
// Two control files, both optional:
//   _campos.csv  TABLA,CAMPO,TIPO  declares a field's type instead of inferring it: TEXT,
//                TEXT(n) (at most n characters), REAL or INTEGER. Needed for tables shipped
//                empty (the working table of the composition builder) and for text sizes.
//   _vistas.csv  NOMBRE,TABLA      makes NOMBRE a read-only view of TABLA, so several climate
//                data sets can share one stored year.
//
// The database records a data version in SQLite's user_version: a fingerprint (1 .. 2^31 - 1)
// of the names and bytes of the files read, so a build from other tables carries another
// version, and the program folder can tell that its copy came from other shipped tables even
// when the copy was written since (the user's library lives in it).
//
// The build is deterministic: files are taken in byte order of their names and rows in file
// order, so the same CSV files give the same database file. Any fault (a row with the wrong
// number of fields, a value that does not fit its declared type, a view of a missing table,
// two tables whose names differ only in case) stops the build with a message naming the file
// and line, and the previous database file is left as it was.
#pragma once

#include <string>
#include <vector>

// Splits CSV text into records of fields. `source` names the text in error messages. Throws
// std::runtime_error on a malformed quote or invalid UTF-8, naming the line.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text, const std::string& source);

enum class CsvColumnType { Integer, Real, Text };

// Whether the text reads as a number by the rule above, and its value.
bool ReadCsvNumber(const std::string& text, double& value);
// The type a column takes from its values (empty values ignored).
CsvColumnType InferCsvColumnType(const std::vector<std::string>& values);

struct CsvBuildSummary {
  int tables = 0;
  int views = 0;
  long long records = 0;
  int dataVersion = 0;  // stored as the database's user_version (see below)
};

// Builds `output` from the CSV files of `folder`. Throws std::runtime_error naming the file and
// line of the first fault; `output` is then left as it was.
CsvBuildSummary BuildDatabaseFromCsv(const std::string& folder, const std::string& output);
