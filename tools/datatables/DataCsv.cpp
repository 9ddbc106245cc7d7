// CSV reading and writing for the data tools; see DataCsv.h.
#include "DataCsv.h"

#include <charconv>
#include <fstream>
#include <sstream>

// A linear scan; with duplicate names the first one wins.
int CsvTable::Column(const std::string& name) const {
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool ParseCsv(const std::string& text, CsvTable& table, std::string* error) {
  // The table is cleared first; a field-count failure leaves it with the header and the rows
  // already moved in.
  table = CsvTable();
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool inQuotes = false;
  bool fieldStarted = false;  // something (even "") was read for the current record
  int line = 1;
  size_t i = 0;
  // Closes the current field and record together, so every record ends with at least one field.
  auto endRecord = [&]() {
    record.push_back(field);
    field.clear();
    records.push_back(record);
    record.clear();
    fieldStarted = false;
  };
  while (i < text.size()) {
    char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        // Inside quotes a doubled quote is one quote, and a lone one only ends quoting: text after
        // it joins the same field, so "ab"c reads abc.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        inQuotes = false;
        ++i;
        continue;
      }
      // A line break inside quotes is data, but still counted for the unclosed-quote message.
      if (c == '\n') ++line;
      field += c;
      ++i;
      continue;
    }
    if (c == '"') {
      inQuotes = true;
      fieldStarted = true;
      ++i;
      continue;
    }
    if (c == ',') {
      record.push_back(field);
      field.clear();
      fieldStarted = true;
      ++i;
      continue;
    }
    // The CR of CR LF is skipped; a lone CR stays in the field.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (c == '\n') {
      // A blank line becomes a record of one empty field.
      endRecord();
      ++line;
      ++i;
      continue;
    }
    field += c;
    fieldStarted = true;
    ++i;
  }
  if (inQuotes) {
    if (error) *error = "comillas sin cerrar en la línea " + std::to_string(line);
    return false;
  }
  // Closes a last record not followed by a line break; after a final LF nothing is pending, so no
  // empty record is added.
  if (fieldStarted || !field.empty() || !record.empty()) endRecord();
  if (records.empty()) {
    if (error) *error = "fichero vacío, sin cabecera";
    return false;
  }
  table.header = records.front();
  for (size_t r = 1; r < records.size(); ++r) {
    if (records[r].size() != table.header.size()) {
      // r + 1 counts the header as record 1: records[2], the second data row, is reported as
      // record 3.
      if (error) {
        *error = "el registro " + std::to_string(r + 1) + " tiene " + std::to_string(records[r].size()) +
                 " campos y la cabecera " + std::to_string(table.header.size());
      }
      return false;
    }
    table.rows.push_back(std::move(records[r]));
  }
  return true;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error) {
  // Binary mode hands CR LF to ParseCsv unchanged.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "no se puede leer el fichero " + path;
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return true;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check covers both a failed open and a failed write.
  if (!out) {
    if (error) *error = "no se puede escribir el fichero " + path;
    return false;
  }
  return true;
}

bool ReadCsvFile(const std::string& path, CsvTable& table, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  std::string message;
  if (!ParseCsv(bytes, table, &message)) {
    // Only parse messages get the path here; ReadFileBytes already names it.
    if (error) *error = path + ": " + message;
    return false;
  }
  return true;
}

std::string CsvField(const std::string& text) {
  // Example: a"b is written "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  line += '\n';
  return line;
}

std::string CsvText(const CsvTable& table) {
  std::string text = CsvLine(table.header);
  for (const auto& row : table.rows) text += CsvLine(row);
  return text;
}

std::string FormatNumber(double value, int decimals) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // Zeros are stripped only after a point, so 120 at 0 decimals stays "120"; -0.04 at 1 decimal
  // gives "-0.0", then "-0", then "0".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

bool ParseNumber(const std::string& text, double& value) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  if (begin == end) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  // from_chars takes no leading plus, so one is skipped; the whole trimmed text must be consumed,
  // so "1.5x" fails.
  if (*first == '+') ++first;
  auto result = std::from_chars(first, last, value);
  return result.ec == std::errc() && result.ptr == last;
}
