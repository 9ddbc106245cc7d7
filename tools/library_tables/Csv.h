// CSV text of the program's data tables, and the number texts written into it.
//
// A table is a header of field names and rows of texts, one text per field; the empty text is
// an empty (null) field. Files are UTF-8 with LF line ends; a field holding a comma, a quote
// or a line break is quoted and its quotes doubled (RFC 4180). The reader also takes CR LF
// lines and quoted fields that span lines.
//
// Numbers are written with a decimal point in the shortest text that reads back to the same
// double (0.015, 2850, 1e+30), so a rerun writes the same bytes.
#pragma once

#include <string>
#include <vector>

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// Parses CSV text. False, with a message naming the line, on an unterminated quote or a row
// whose field count differs from the header's.
bool ParseCsv(const std::string& text, CsvTable& table, std::string& error);
std::string WriteCsv(const CsvTable& table);

// Index of a header field, or -1.
int FieldIndex(const CsvTable& table, const std::string& name);

// Shortest round-trip text of a number, decimal point, no locale.
std::string NumberText(double value);
// Reads a whole text as a number; false when it is empty or holds anything else.
bool ReadNumber(const std::string& text, double& value);

// The value as the program shows it with FloatToStrF in fixed notation with precision 5 and
// `decimals` decimals, read back as a number: rounded once, to the decimals or to five
// significant digits where these are fewer (a value of more than five whole digits keeps five
// significant digits).
double RoundShown(double value, int decimals);
// The value in fixed notation with `decimals` decimals and a decimal comma, as the program
// writes labels under the Spanish settings ("11,5").
std::string CommaFixed(double value, int decimals);
