// CSV tables into the program's SQLite database; see CsvTables.h.
#include "core/platform/db/CsvTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/platform/db/TableStore.h"
#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/SysUtils.h"

namespace fs = std::filesystem;

namespace {

// Above 2^53 a double no longer holds every integer, so magnitudes from here on never count as
// integers: 9007199254740993 would read back as 9007199254740992.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

struct CsvRecord {
  // For a quoted field that spans lines this is the first line of the record, not the line of the
  // field.
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> fields;
};

// A line of 0 leaves out the ", línea N" part; whole-file faults use it.
[[noreturn]] void Fault(const std::string& source, int line, const std::string& what) {
  throw std::runtime_error(source + (line > 0 ? ", línea " + std::to_string(line) : std::string()) + ": " +
                           what);
}

// The line of the first byte that is not UTF-8, or 0 when the text is valid.
int FirstInvalidUtf8Line(const std::string& text) {
  // The lead byte decides the sequence length (below 0x80 one byte, 0xC2–0xDF two, 0xE0–0xEF
  // three, 0xF0–0xF4 four). Each later byte of the sequence must have the form 10xxxxxx. Any other
  // lead byte fails.
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The line is counted before the byte is checked, so a bad byte reports the line it sits on.
    if (c == '\n') ++line;
    int length = 0;
    if (c < 0x80) {
      length = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
    } else {
      return line;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (i + length > text.size()) return line;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
    }
    i += length;
  }
  return 0;
}

std::vector<CsvRecord> ParseRecords(const std::string& input, const std::string& source) {
  // The byte order mark is skipped for parsing but still goes through the UTF-8 check, which it
  // passes.
  size_t i = input.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  const std::string& text = input;
  // The encoding is checked over the whole text before any field, so a bad byte is reported by its
  // line ahead of any syntax fault it might cause.
  if (const int bad = FirstInvalidUtf8Line(text)) Fault(source, bad, "el texto no está en UTF-8");
  const size_t n = text.size();
  std::vector<CsvRecord> records;
  int line = 1;
  while (i < n) {
    // A completely empty line is no record.
    if (text[i] == '\n') {
      ++i;
      ++line;
      continue;
    }
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
      i += 2;
      ++line;
      continue;
    }
    CsvRecord record;
    record.line = line;
    for (;;) {
      std::string field;
      // A quoted field: a doubled quote gives one quote and newlines belong to the field, so
      // "a""b" reads as a"b.
      if (i < n && text[i] == '"') {
        const int opened = line;
        ++i;
        for (;;) {
          // An unclosed quote is reported at the line where it opened, not at the end of the file.
          if (i >= n) Fault(source, opened, "falta la comilla que cierra el campo");
          const char c = text[i];
          if (c == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              field.push_back('"');
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (c == '\n') ++line;
          field.push_back(c);
          ++i;
        }
        // Only a comma or a line end may follow a closing quote, so "ab"c is rejected.
        if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          Fault(source, line, "texto después de la comilla que cierra un campo");
        }
      } else {
        // An unquoted field runs to the next comma or line end, and a quote inside it (ab"c) is an
        // error.
        while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          if (text[i] == '"') Fault(source, line, "comilla dentro de un campo que no empieza con comilla");
          field.push_back(text[i++]);
        }
      }
      record.fields.push_back(std::move(field));
      // After a comma another field follows, so a trailing comma gives a last empty field: a,
      // gives ["a", ""].
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < n && text[i] == '\r') {
        // A carriage return must be part of a CR LF pair; a lone one is rejected.
        if (i + 1 >= n || text[i + 1] != '\n') Fault(source, line, "retorno de carro sin salto de línea");
        ++i;
      }
      if (i < n && text[i] == '\n') ++i;
      ++line;
      break;
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::string ReadWholeFile(const fs::path& path) {
  // Binary mode keeps CR LF pairs intact for the parser and the hash.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("No se pudo leer " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Counts code points by skipping continuation bytes: "año" is 4 bytes and 3 characters. It relies
// on the UTF-8 check having passed.
int Utf8Characters(const std::string& text) {
  int count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// A declared column: TEXT, TEXT(n), REAL or INTEGER.
struct Declared {
  CsvColumnType type = CsvColumnType::Text;
  // 0 means no length limit; only TEXT(n) sets it.
  int size = 0;
  int line = 0;
  // Set by WriteTable when a table column matches, so declarations that match nothing can be
  // reported afterwards.
  bool used = false;
};

bool ParseDeclaration(const std::string& text, Declared& declared) {
  // Case and surrounding spaces are ignored: " text(20) " gives TEXT with size 20.
  const std::string t = UpperCase(Trim(text));
  if (t == "REAL") {
    declared.type = CsvColumnType::Real;
    return true;
  }
  if (t == "INTEGER") {
    declared.type = CsvColumnType::Integer;
    return true;
  }
  if (t == "TEXT") {
    declared.type = CsvColumnType::Text;
    return true;
  }
  // The size check needs at least one character between the parentheses, so "TEXT()" falls through
  // and is rejected.
  if (t.size() > 6 && t.compare(0, 5, "TEXT(") == 0 && t.back() == ')') {
    const std::string digits = t.substr(5, t.size() - 6);
    int size = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // All of the text must be digits and the result positive: "TEXT(0)", "TEXT(-3)" and "TEXT(2x)"
    // are rejected.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || size <= 0) return false;
    declared.type = CsvColumnType::Text;
    declared.size = size;
    return true;
  }
  return false;
}

std::string SqlType(CsvColumnType type, int size) {
  switch (type) {
    case CsvColumnType::Integer:
      return "INTEGER";
    case CsvColumnType::Real:
      return "REAL";
    case CsvColumnType::Text:
      return size > 0 ? "TEXT(" + std::to_string(size) + ")" : "TEXT";
  }
  // Reached only by an enum value outside the three cases.
  return "TEXT";
}

void CheckHeader(const std::vector<CsvRecord>& records, const std::string& source,
                 const std::vector<std::string>& expected) {
  if (records.empty()) Fault(source, 0, "el fichero está vacío");
  const auto& header = records.front().fields;
  bool same = header.size() == expected.size();
  // Names are trimmed and uppercased before comparing, so `expected` must be given in uppercase.
  for (size_t i = 0; same && i < header.size(); ++i) same = UpperCase(Trim(header[i])) == expected[i];
  if (!same) {
    std::string names;
    for (const auto& e : expected) names += (names.empty() ? "" : ",") + e;
    Fault(source, records.front().line, "la primera línea debe ser " + names);
  }
  for (size_t r = 1; r < records.size(); ++r) {
    if (records[r].fields.size() != expected.size()) {
      Fault(source, records[r].line, "se esperaban " + std::to_string(expected.size()) + " campos");
    }
  }
}

// The database being written, removed unless finished.
class Output {
 public:
  // The build writes to <output>.tmp, and the old database stays in place until Finish. A leftover
  // .tmp from an earlier run is removed first.
  explicit Output(const fs::path& path) : path_(path), temporary_(path.string() + ".tmp") {
    std::error_code ignored;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ignored);
    fs::remove(temporary_, ignored);
    if (sqlite3_open_v2(temporary_.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      // On failure SQLite may still have allocated a handle; it is read for the message and then
      // closed.
      const std::string detail = handle_ != nullptr ? sqlite3_errmsg(handle_) : "";
      sqlite3_close(handle_);
      handle_ = nullptr;
      throw std::runtime_error("No se pudo crear " + temporary_ + ": " + detail);
    }
    // With no journal and no syncing the build is faster; a failed build is still undone, because
    // the destructor deletes the temporary file.
    Exec("PRAGMA journal_mode = OFF");
    Exec("PRAGMA synchronous = OFF");
    // Every table and view of the build goes into this one transaction.
    Exec("BEGIN");
  }
  ~Output() {
    if (handle_ != nullptr) sqlite3_close(handle_);
    std::error_code ignored;
    // Without Finish, for example after a Fault, the partial temporary file is deleted.
    if (!finished_) fs::remove(temporary_, ignored);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  sqlite3* Handle() const { return handle_; }

  void Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      const std::string detail = message != nullptr ? message : sqlite3_errmsg(handle_);
      sqlite3_free(message);
      // The statement is cut to 200 characters so that a long CREATE TABLE does not flood the
      // message.
      throw std::runtime_error("SQLite: " + detail + " (" + sql.substr(0, 200) + ")");
    }
  }

  // Order matters: commit, close, then rename, so that the file that takes the target's place is
  // complete and closed.
  void Finish() {
    Exec("COMMIT");
    if (sqlite3_close(handle_) != SQLITE_OK) throw std::runtime_error("No se pudo cerrar " + temporary_);
    // Cleared so that the destructor does not close the handle a second time.
    handle_ = nullptr;
    // A log left beside the old database by a program that did not close it would be replayed
    // into the new one: it goes with the old file.
    std::error_code error;
    fs::remove(path_.string() + "-wal", error);
    fs::remove(path_.string() + "-shm", error);
    // The rename puts the finished file in place of any existing database at path_.
    fs::rename(temporary_, path_, error);
    if (error) throw std::runtime_error("No se pudo escribir " + path_.string() + ": " + TextoErrorSistema(error));
    // Set only after the rename succeeds, so a failed rename still removes the temporary file.
    finished_ = true;
  }

 private:
  fs::path path_;
  std::string temporary_;
  sqlite3* handle_ = nullptr;
  bool finished_ = false;
};

void WriteTable(Output& out, const std::string& name, const std::vector<CsvRecord>& records,
                std::map<std::string, Declared>* declarations, const std::string& source) {
  const auto& header = records.front().fields;
  const size_t columns = header.size();
  std::map<std::string, size_t> seen;
  for (size_t c = 0; c < columns; ++c) {
    // Column names must be non-empty and distinct after FoldName; the fault gives the 1-based
    // position or the repeated name.
    if (header[c].empty())
      Fault(source, records.front().line, "el campo " + std::to_string(c + 1) + " no tiene nombre");
    if (!seen.emplace(FoldName(header[c]), c).second) {
      Fault(source, records.front().line, "el campo '" + header[c] + "' está repetido");
    }
  }
  for (size_t r = 1; r < records.size(); ++r) {
    if (records[r].fields.size() != columns) {
      Fault(source, records[r].line,
            "hay " + std::to_string(records[r].fields.size()) + " campos y la primera línea nombra " +
                std::to_string(columns));
    }
  }

  std::vector<CsvColumnType> types(columns, CsvColumnType::Text);
  std::vector<int> sizes(columns, 0);
  for (size_t c = 0; c < columns; ++c) {
    Declared* declared = nullptr;
    if (declarations != nullptr) {
      const auto it = declarations->find(FoldName(header[c]));
      if (it != declarations->end()) declared = &it->second;
    }
    // A declared column fixes the type, and every value that is not empty must fit it. An empty
    // value is allowed and is stored as NULL.
    if (declared != nullptr) {
      declared->used = true;
      types[c] = declared->type;
      sizes[c] = declared->size;
      for (size_t r = 1; r < records.size(); ++r) {
        const std::string& value = records[r].fields[c];
        if (value.empty()) continue;
        double number = 0;
        const bool isNumber = ReadCsvNumber(value, number);
        if (types[c] == CsvColumnType::Real && !isNumber) {
          Fault(source, records[r].line, "'" + value + "' no es un número (campo " + header[c] + ", REAL)");
        }
        // INTEGER takes whole numbers of magnitude below 2^53: "3,0" and "1e3" pass, while "3,5"
        // and "01" fail.
        if (types[c] == CsvColumnType::Integer &&
            (!isNumber || std::nearbyint(number) != number || std::fabs(number) >= kLargestExactInteger)) {
          Fault(source, records[r].line, "'" + value + "' no es un número entero (campo " + header[c] + ")");
        }
        // The TEXT(n) limit counts characters, not bytes.
        if (types[c] == CsvColumnType::Text && sizes[c] > 0 && Utf8Characters(value) > sizes[c]) {
          Fault(source, records[r].line,
                "el texto del campo " + header[c] + " pasa de " + std::to_string(sizes[c]) + " caracteres");
        }
      }
    } else {
      // An undeclared column takes its type from all of its values, with the header left out.
      std::vector<std::string> values;
      values.reserve(records.size());
      for (size_t r = 1; r < records.size(); ++r) values.push_back(records[r].fields[c]);
      types[c] = InferCsvColumnType(values);
    }
  }

  std::string definition;
  std::string names;
  std::string parameters;
  for (size_t c = 0; c < columns; ++c) {
    definition += (c > 0 ? ", " : "") + QuotedName(header[c]) + " " + SqlType(types[c], sizes[c]);
    names += (c > 0 ? ", " : "") + QuotedName(header[c]);
    parameters += c > 0 ? ", ?" : "?";
  }
  out.Exec("CREATE TABLE " + QuotedName(name) + " (" + definition + ")");
  sqlite3_stmt* insert = nullptr;
  const std::string sql = "INSERT INTO " + QuotedName(name) + " (" + names + ") VALUES (" + parameters + ")";
  // One statement is prepared per table and reset for each row.
  if (sqlite3_prepare_v2(out.Handle(), sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
    sqlite3_finalize(insert);
    Fault(source, 0, std::string("SQLite: ") + sqlite3_errmsg(out.Handle()));
  }
  for (size_t r = 1; r < records.size(); ++r) {
    sqlite3_reset(insert);
    for (size_t c = 0; c < columns; ++c) {
      const std::string& value = records[r].fields[c];
      const int index = static_cast<int>(c) + 1;
      double number = 0;
      // The empty string is NULL in every column, including TEXT ones.
      if (value.empty()) {
        sqlite3_bind_null(insert, index);
      } else if (types[c] == CsvColumnType::Integer && ReadCsvNumber(value, number)) {
        // The cast is exact: integer columns hold only whole numbers below 2^53.
        sqlite3_bind_int64(insert, index, static_cast<sqlite3_int64>(number));
      } else if (types[c] == CsvColumnType::Real && ReadCsvNumber(value, number)) {
        sqlite3_bind_double(insert, index, number);
      } else {
        // Text columns, and any value that does not read as a number, are stored as written;
        // SQLITE_TRANSIENT makes SQLite copy the bytes.
        sqlite3_bind_text(insert, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      }
    }
    if (sqlite3_step(insert) != SQLITE_DONE) {
      const std::string detail = sqlite3_errmsg(out.Handle());
      // The statement is finalized before Fault throws, since the throw skips the finalize at the
      // end.
      sqlite3_finalize(insert);
      Fault(source, records[r].line, "SQLite: " + detail);
    }
  }
  sqlite3_finalize(insert);
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(const std::string& text, const std::string& source) {
  std::vector<std::vector<std::string>> result;
  // Same parsing and faults as the table build, with the record line numbers dropped.
  for (auto& record : ParseRecords(text, source)) result.push_back(std::move(record.fields));
  return result;
}

// The grammar: an optional minus, digits without a leading zero, an optional fraction after '.' or
// ',', and an optional exponent. "-3,25e2" becomes "-3.25e2", which is -325. "+1", ".5", "5.", "
// 5" and "1,2,3" are rejected.
bool ReadCsvNumber(const std::string& text, double& value) {
  const size_t n = text.size();
  size_t i = 0;
  if (i < n && text[i] == '-') ++i;
  const size_t integerStart = i;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == integerStart) return false;
  // "0" and "0,5" pass; a longer run starting with 0 is kept as text, so codes such as "007" keep
  // their zeros.
  if (text[integerStart] == '0' && i - integerStart > 1) return false;  // "01": a code
  std::string normalized = text.substr(0, i);
  if (i < n && (text[i] == '.' || text[i] == ',')) {
    normalized.push_back('.');
    const size_t fractionStart = ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == fractionStart) return false;
    normalized.append(text, fractionStart, i - fractionStart);
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    const size_t exponentStart = i++;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digitsStart) return false;
    normalized.append(text, exponentStart, i - exponentStart);
  }
  // Any character left over rejects the whole value.
  if (i != n) return false;
  // from_chars does not depend on the locale. An out-of-range value such as "1e999" sets an error
  // code, and the isfinite check is an extra guard.
  const auto result = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  return result.ec == std::errc() && result.ptr == normalized.data() + normalized.size() &&
         std::isfinite(value);
}

// Empty values are ignored; a single non-number makes the column TEXT, and an all-empty column is
// TEXT too. {"1", "", "2.5"} gives REAL, {"1", "2"} gives INTEGER and {"1", "x"} gives TEXT.
CsvColumnType InferCsvColumnType(const std::vector<std::string>& values) {
  bool any = false;
  bool integral = true;
  for (const std::string& value : values) {
    if (value.empty()) continue;
    double number = 0;
    if (!ReadCsvNumber(value, number)) return CsvColumnType::Text;
    any = true;
    if (std::nearbyint(number) != number || std::fabs(number) >= kLargestExactInteger) integral = false;
  }
  if (!any) return CsvColumnType::Text;
  return integral ? CsvColumnType::Integer : CsvColumnType::Real;
}

CsvBuildSummary BuildDatabaseFromCsv(const std::string& folder, const std::string& output) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw std::runtime_error("No existe la carpeta de tablas " + folder);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Only regular files whose names end in ".csv" with something before it are taken; a file
    // named only ".csv" is skipped.
    if (entry.is_regular_file() && name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0) {
      files.push_back(name);
    }
  }
  // Sorted so that tables are created, and the hash is computed, in the same order on every run.
  std::sort(files.begin(), files.end());

  // Declared field types, by folded table name and folded field name.
  std::map<std::string, std::map<std::string, Declared>> declarations;
  std::map<std::string, std::string> declaredTableNames;
  std::vector<CsvRecord> views;
  std::vector<std::string> tables;
  for (const std::string& file : files) {
    // Names starting with '_' are control files and every other name is a table; control files are
    // read first because tables need their declarations.
    if (file[0] != '_') {
      tables.push_back(file);
      continue;
    }
    const std::string source = (fs::path(folder) / file).string();
    if (file == "_campos.csv") {
      const auto records = ParseRecords(ReadWholeFile(source), source);
      CheckHeader(records, source, {"TABLA", "CAMPO", "TIPO"});
      for (size_t r = 1; r < records.size(); ++r) {
        Declared declared;
        declared.line = records[r].line;
        if (!ParseDeclaration(records[r].fields[2], declared)) {
          Fault(source, records[r].line,
                "tipo '" + records[r].fields[2] + "' desconocido (TEXT, TEXT(n), REAL, INTEGER)");
        }
        const std::string table = FoldName(records[r].fields[0]);
        // Keeps the name as written for messages; a later row for the same folded table overwrites
        // it.
        declaredTableNames[table] = records[r].fields[0];
        // Each field is keyed by table and field after FoldName; declaring it twice is a fault.
        if (!declarations[table].emplace(FoldName(records[r].fields[1]), declared).second) {
          Fault(source, records[r].line, "el campo " + records[r].fields[1] + " ya estaba declarado");
        }
      }
    } else if (file == "_vistas.csv") {
      auto records = ParseRecords(ReadWholeFile(source), source);
      CheckHeader(records, source, {"NOMBRE", "TABLA"});
      // Only the view rows are kept; they can be checked only after every table exists.
      views.assign(records.begin() + 1, records.end());
    } else {
      Fault(source, 0, "fichero de control desconocido (sólo _campos.csv y _vistas.csv)");
    }
  }

  // Created only after the control files have parsed, so a fault in them leaves no temporary file.
  Output out{fs::path(output)};
  CsvBuildSummary summary;
  std::map<std::string, std::string> names;  // folded -> as written
  for (const std::string& file : tables) {
    const std::string source = (fs::path(folder) / file).string();
    const std::string name = file.substr(0, file.size() - 4);
    const std::string key = FoldName(name);
    // Two files whose names are equal after FoldName would give one table, so the second one is
    // rejected.
    if (!names.emplace(key, name).second) {
      Fault(source, 0, "la tabla '" + name + "' ya existe con el nombre '" + names[key] + "'");
    }
    const auto records = ParseRecords(ReadWholeFile(source), source);
    // A file with no header is rejected; a header alone gives an empty table.
    if (records.empty()) Fault(source, 0, "falta la primera línea con los nombres de los campos");
    const auto declared = declarations.find(key);
    WriteTable(out, name, records, declared != declarations.end() ? &declared->second : nullptr, source);
    ++summary.tables;
    // The header record is not counted.
    summary.records += static_cast<long long>(records.size()) - 1;
  }
  const std::string fieldsSource = (fs::path(folder) / "_campos.csv").string();
  // Checked after all tables are written: every declared table must exist, and every declared
  // field must have matched a column.
  for (const auto& [table, fields] : declarations) {
    if (names.count(table) == 0) Fault(fieldsSource, 0, "no hay tabla " + declaredTableNames[table] + ".csv");
    for (const auto& [field, declared] : fields) {
      if (!declared.used)
        Fault(fieldsSource, declared.line, "la tabla " + names[table] + " no tiene ese campo");
    }
  }

  const std::string viewsSource = (fs::path(folder) / "_vistas.csv").string();
  std::vector<std::string> viewKeys;
  for (const CsvRecord& view : views) {
    const std::string& viewName = view.fields[0];
    const std::string& target = view.fields[1];
    if (viewName.empty()) Fault(viewsSource, view.line, "falta el nombre de la vista");
    const auto table = names.find(FoldName(target));
    // A view must name a table, never another view, which is what viewKeys tracks. Its own name
    // must be new among tables and earlier views.
    if (table == names.end() ||
        std::find(viewKeys.begin(), viewKeys.end(), FoldName(target)) != viewKeys.end()) {
      Fault(viewsSource, view.line, "no hay tabla '" + target + "'");
    }
    if (!names.emplace(FoldName(viewName), viewName).second) {
      Fault(viewsSource, view.line, "ya hay una tabla o vista llamada '" + viewName + "'");
    }
    viewKeys.push_back(FoldName(viewName));
    // ORDER BY rowid makes the view list rows in the CSV order in which they were inserted.
    out.Exec("CREATE VIEW " + QuotedName(viewName) + " AS SELECT * FROM " + QuotedName(table->second) +
             " ORDER BY rowid");
    ++summary.views;
  }
  // The data version: a fingerprint of every file read (FNV-1a over names and bytes, 31 bits,
  // never 0). The program folder compares it with its own copy's to know that the shipped
  // tables changed, whatever the files' times say.
  std::uint32_t hash = 2166136261u;
  // FNV-1a: each byte is XORed into the hash, which is then multiplied by the FNV prime. It is fed
  // each file name and then that file's bytes, in sorted order.
  auto mezcla = [&hash](const std::string& bytes) {
    for (unsigned char c : bytes) {
      hash ^= c;
      hash *= 16777619u;
    }
  };
  for (const std::string& file : files) {
    mezcla(file);
    mezcla(ReadWholeFile((fs::path(folder) / file).string()));
  }
  // Masked to 31 bits so the value fits a non-negative int. Zero becomes 1, so the version is
  // never 0, the value a new SQLite database starts with.
  summary.dataVersion = static_cast<int>(hash & 0x7fffffffu);
  if (summary.dataVersion == 0) summary.dataVersion = 1;
  // Written inside the build's transaction, so Finish commits it together with the tables.
  out.Exec("PRAGMA user_version = " + std::to_string(summary.dataVersion));
  out.Finish();
  return summary;
}
