// Reading the program's table CSV files (data/tables/<Table>.csv) in the data tests.
//
// A file is UTF-8: a header of field names, then one row per record, fields separated by commas,
// a field with a comma, quote or line break quoted with its quotes doubled; an empty field is an
// empty (null) value. Lines end with LF or CR LF. The reader is the tests' own, written apart
// from the tools that make the files, so that a fault in the writer is not hidden by the same
// fault in the reader.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TableCsv {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  // Position of a field by name, or -1.
  int Field(const std::string& name) const {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return static_cast<int>(i);
    return -1;
  }
};

// The path of a committed table file.
inline std::string TablePath(const std::string& table) {
  return std::string(TALVO_SOURCE_DIR) + "/data/tables/" + table + ".csv";
}

// Reads a table file. False with a message when the file is missing or a row has another
// number of fields than the header.
inline bool ReadTableCsv(const std::string& path, TableCsv& table, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": missing";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool inQuotes = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      inQuotes = true;
      any = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n') {
      record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      any = false;
    } else if (c != '\r') {
      field += c;
      any = true;
    }
  }
  if (inQuotes) {
    error = path + ": quote not closed";
    return false;
  }
  if (any) {
    record.push_back(field);
    records.push_back(record);
  }
  if (records.empty()) {
    error = path + ": no header";
    return false;
  }
  table.header = records[0];
  table.rows.assign(records.begin() + 1, records.end());
  for (size_t r = 0; r < table.rows.size(); ++r) {
    if (table.rows[r].size() != table.header.size()) {
      error = path + ": row " + std::to_string(r + 1) + " has " + std::to_string(table.rows[r].size()) +
              " fields, the header " + std::to_string(table.header.size());
      return false;
    }
  }
  return true;
}

// A field read as a number; false when empty or not wholly a number.
inline bool CsvNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// Characters of a UTF-8 text (field widths count characters).
inline size_t Utf8Length(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}
