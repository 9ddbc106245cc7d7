// CSV reading and writing and number texts for the table tools (see Csv.h).
#include "Csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Parses and writes comma-separated tables whose first row is the header, and converts numbers to
// and from text. ParseCsv reads the text one character at a time, gathers fields into a row and
// ends the row at each LF; every later row must have as many fields as the header. WriteCsv quotes
// only the fields that hold a comma, quote, CR or LF. NumberText writes the shortest text that
// reads back to the same double, and RoundShown and CommaFixed round values for display.
bool ParseCsv(const std::string& text, CsvTable& table, std::string& error) {
  table = CsvTable();
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  bool fieldStarted = false;
  int line = 1;
  // rowLine is the line where the current row began, so an error names that line even when a
  // quoted field spans several lines.
  int rowLine = 1;
  auto endRow = [&]() -> bool {
    row.push_back(field);
    field.clear();
    fieldStarted = false;
    // The first row ended becomes the header; an empty text leaves both header and rows empty.
    if (table.header.empty()) {
      table.header = row;
    } else if (row.size() != table.header.size()) {
      error = "line " + std::to_string(rowLine) + ": " + std::to_string(row.size()) +
              " fields, the header has " + std::to_string(table.header.size());
      return false;
    } else {
      table.rows.push_back(row);
    }
    row.clear();
    rowLine = line;
    return true;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        // Inside quotes a doubled quote is one literal quote; a single quote ends the quoting but
        // not the field, so "a"b reads as ab.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    // A quote starts quoting only at the beginning of a field; anywhere else it is kept as text.
    if (c == '"' && !fieldStarted) {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      fieldStarted = false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // The LF ends the row.
    } else if (c == '\n') {
      ++line;
      if (!endRow()) return false;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) {
    error = "line " + std::to_string(rowLine) + ": quote not closed";
    return false;
  }
  // A last row without a closing LF is still ended, while text that ends in LF adds no empty row.
  if (fieldStarted || !row.empty()) return endRow();
  return true;
}

static std::string QuoteField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string WriteCsv(const CsvTable& table) {
  std::string out;
  auto writeRow = [&out](const std::vector<std::string>& row) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += ',';
      out += QuoteField(row[i]);
    }
    out += '\n';
  };
  writeRow(table.header);
  for (const auto& row : table.rows) writeRow(row);
  return out;
}

int FieldIndex(const CsvTable& table, const std::string& name) {
  for (size_t i = 0; i < table.header.size(); ++i)
    if (table.header[i] == name) return static_cast<int>(i);
  return -1;
}

std::string NumberText(double value) {
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool ReadNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // Any trailing character, such as a blank or a unit, makes the text not a number.
  return end == text.c_str() + text.size();
}

double RoundShown(double value, int decimals) {
  // One rounding, at the fewer of `decimals` decimals and five significant digits (rounding
  // first to five digits and then to the decimals would round some values twice: 1.17647 to
  // 1.1765 and then to 1.177 instead of 1.176).
  char buffer[64];
  if (value == 0) return 0;
  // Example: 123.456 with 3 decimals has 3 whole digits, so places = min(3, 2) = 2 and the result
  // is 123.46; 1234567 has 7 whole digits and %.4e gives 1234600.
  const int wholeDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  if (wholeDigits > 5) {
    std::snprintf(buffer, sizeof buffer, "%.4e", value);
    return std::strtod(buffer, nullptr);
  }
  const int places = std::min(decimals, 5 - wholeDigits);
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  return std::strtod(buffer, nullptr);
}

std::string CommaFixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // The decimal point becomes a comma: CommaFixed(2.5, 1) gives "2,5".
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}
