// CSV files of the table tools (climate, localities and schedules, the construction library, the
// reference demands): the public source tables they read and the program's tables they write
// (data/tables/<Table>.csv, which the build turns into the program's database).
//
// Representation: a table is a header (field names) and rows of texts, UTF-8. Reading follows
// RFC 4180: fields separated by commas, a field in double quotes may hold commas, line breaks and
// doubled quotes; lines end with LF or CR LF; a final line break is optional. Writing quotes a
// field only when it holds a comma, a quote or a line break, and ends every line with LF.
//
// Numbers are written with a point as decimal separator, whatever the locale, rounded once from
// the exact binary value; trailing zeros are dropped ("15.0" is written "15") and a value that
// rounds to zero is written "0", never "-0". An empty field stands for no value (NULL).
#pragma once

#include <string>
#include <vector>

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  // Position of the field in the header, -1 when absent.
  int Column(const std::string& name) const;
};

// Parses CSV text. Returns false, with a message naming the line in `error`, when a quoted field
// is not closed or a row has another number of fields than the header.
bool ParseCsv(const std::string& text, CsvTable& table, std::string* error);
// Reads and parses a file; the message names the file.
bool ReadCsvFile(const std::string& path, CsvTable& table, std::string* error);

// One field as written in a CSV line (quoted when needed).
std::string CsvField(const std::string& text);
// A whole line: the fields joined by commas, followed by LF.
std::string CsvLine(const std::vector<std::string>& fields);
// The table as CSV text.
std::string CsvText(const CsvTable& table);

// A number rounded to `decimals` decimals (0 to 6), trailing zeros removed.
std::string FormatNumber(double value, int decimals);

// Reads a whole file into `bytes`; false with a message when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error);
// Writes `bytes` to a file (replacing it); false with a message when it cannot be written.
bool WriteFileBytes(const std::string& path, const std::string& bytes, std::string* error);

// A text that must be a number: false when it is empty or not wholly a number.
bool ParseNumber(const std::string& text, double& value);
