// The shared connections, the in-memory copies of the tables and the SQLite writes; see
// TableStore.h.
#include "core/platform/db/TableStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Remember keeps strong references to this many of the most recently opened tables, so they stay
// loaded after their last window lets go; tables_ holds only weak references, so any other table
// is freed once nothing else holds it.
constexpr size_t kRecentTables = 4;
// Applied to each file connection, so a statement that meets a lock held by another connection
// retries for up to 200 ms before it fails with a busy error.
constexpr int kBusyTimeoutMs = 200;

// ---- aliases --------------------------------------------------------------------------------

struct AliasEntry {
  // The path exactly as given to SetDatabaseAlias; ":memory:" selects a private in-memory database
  // instead of a file.
  std::string path;
  // Reset whenever the alias is pointed at another path, so the next ForAlias opens the new one.
  std::shared_ptr<Database> database;  // opened on first use
};

// Keys are always the upper-cased alias, so every lookup ignores letter case. The function-local
// static is built on first use.
std::map<std::string, AliasEntry>& Aliases() {
  static std::map<std::string, AliasEntry> aliases;
  return aliases;
}

// Connections of database files, by real path, so two aliases of one file share one.
std::map<std::string, std::weak_ptr<Database>>& FileDatabases() {
  // Weak references never keep a connection open: once every alias entry holding it has been reset
  // or removed, lock() returns null and the next ForAlias opens the file again. Expired entries
  // are overwritten, never erased.
  static std::map<std::string, std::weak_ptr<Database>> files;
  return files;
}

bool IsMemoryPath(const std::string& path) { return path == ":memory:"; }

// realpath allocates its result with malloc when given a null buffer, hence the free. When the
// path cannot be resolved, for example because the file is missing, the text is returned unchanged
// and OpenFileDatabase reports the error.
std::string RealPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result = resolved;
  std::free(resolved);
  return result;
}

std::shared_ptr<Database> OpenFileDatabase(const std::string& alias, const std::string& path) {
  struct stat info {};
  // S_ISREG also rejects directories and devices, which sqlite3_open_v2 could otherwise accept.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    throw EDatabaseError("No se encuentra la base de datos '" + alias + "': " + path);
  }
  sqlite3* handle = nullptr;
  // Never SQLITE_OPEN_CREATE: a missing file is an error, not a new empty database.
  int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  bool writable = rc == SQLITE_OK;
  // A failed sqlite3_open_v2 can still hand back a handle; it is closed before the read-only retry
  // so it is not leaked.
  if (rc != SQLITE_OK) {
    sqlite3_close(handle);
    handle = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  }
  // Wait for another process that holds the file (a second copy of the program starting, a
  // write in progress) before the first read, not only after it.
  if (rc == SQLITE_OK) sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  if (rc == SQLITE_OK) {
    // Reading the schema is what tells a database from another file.
    rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  // With a handle, the extended code and message come from the connection; without one, only the
  // return code can be described.
  if (rc != SQLITE_OK) {
    const std::string detail =
        handle != nullptr ? TextoErrorBaseDatos(sqlite3_extended_errcode(handle), sqlite3_errmsg(handle))
                          : TextoErrorBaseDatos(rc, sqlite3_errstr(rc));
    sqlite3_close(handle);
    throw EDatabaseError("No se pudo abrir la base de datos '" + alias + "' (" + path + "): " + detail);
  }
  // A write-ahead log with NORMAL syncing: a commit costs no flush to the disk (the windows
  // refill whole tables record by record), and the database stays whole after a crash; only
  // the last commits before a power cut may be lost. A read-only file keeps its journal.
  if (writable) {
    sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(handle, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  }
  // The Database takes ownership of the handle and closes it in its destructor.
  return std::make_shared<Database>(alias, path, handle);
}

// Every call creates a new, empty database. In-memory databases never go through FileDatabases, so
// two aliases of ":memory:" never share data.
std::shared_ptr<Database> OpenMemoryDatabase(const std::string& alias) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    throw EDatabaseError("No se pudo crear la base de datos en memoria '" + alias + "'");
  }
  return std::make_shared<Database>(alias, ":memory:", handle);
}

// ---- declared types -------------------------------------------------------------------------

TFieldDef FieldFromDeclaration(const std::string& name, const std::string& declared) {
  // The type is chosen by substring, with "INT" checked first: "BIGINT" gives ftInteger,
  // "VARCHAR(40)" gives ftString with Size 40, and an empty declaration gives ftString. Anything
  // else, such as "DATE", becomes ftFloat. Any declaration containing "INT" is an integer, even if
  // it also contains "CHAR".
  TFieldDef def;
  def.Name = name;
  const std::string type = UpperCase(declared);
  if (type.find("INT") != std::string::npos) {
    def.DataType = ftInteger;
  } else if (type.find("CHAR") != std::string::npos || type.find("TEXT") != std::string::npos ||
             type.find("CLOB") != std::string::npos || type.empty()) {
    def.DataType = ftString;
    // atoi stops at the first character that is not a digit, so "TEXT(30)" yields 30. A negative
    // size is clamped to 0.
    const size_t open = type.find('(');
    if (open != std::string::npos) def.Size = std::atoi(type.c_str() + open + 1);
    if (def.Size < 0) def.Size = 0;
  } else {
    def.DataType = ftFloat;  // REAL, FLOAT, DOUBLE, NUMERIC, DECIMAL
  }
  return def;
}

std::string Declaration(const TFieldDef& def) {
  // Declaration inverts FieldFromDeclaration: "TEXT(n)" reads back as ftString with Size n, "REAL"
  // as ftFloat and "INTEGER" as ftInteger.
  switch (def.DataType) {
    case ftString:
      return def.Size > 0 ? "TEXT(" + std::to_string(def.Size) + ")" : "TEXT";
    case ftFloat:
      return "REAL";
    case ftInteger:
      return "INTEGER";
  }
  return "TEXT";
}

DBValue ReadColumn(sqlite3_stmt* statement, int column) {
  // SQLite integers and floats both become doubles, so integers beyond 2^53 lose precision. A blob
  // falls through to the text branch and keeps its bytes.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return DBValue{};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return DBValue::MakeNumber(sqlite3_column_double(statement, column));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return DBValue::MakeText(
          std::string(text != nullptr ? text : "", sqlite3_column_bytes(statement, column)));
    }
  }
}

void BindCell(sqlite3_stmt* statement, int index, const DBValue& cell, TFieldType type) {
  switch (cell.kind) {
    case DBValue::Null:
      sqlite3_bind_null(statement, index);
      return;
    case DBValue::Number:
      // A number bound to an INTEGER field goes in as int64 only when it is whole and well inside
      // the range where doubles hold integers exactly. So 42.0 binds as 42, while 2.5 binds as a
      // double and SQLite's column affinity decides what is stored.
      if (type == ftInteger && std::nearbyint(cell.number) == cell.number && std::fabs(cell.number) < 9e15) {
        sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(cell.number));
      } else {
        sqlite3_bind_double(statement, index, cell.number);
      }
      return;
    case DBValue::Text:
      // SQLITE_TRANSIENT makes SQLite copy the text, so the cell may change or go away once
      // binding returns.
      sqlite3_bind_text(statement, index, cell.text.data(), static_cast<int>(cell.text.size()),
                        SQLITE_TRANSIENT);
      return;
  }
}

// The fields' SQL names, separated by ", ".
std::string ColumnList(const std::vector<TFieldDef>& fields) {
  // The columns come out in field order. ReadColumn's indexes in LoadRows and ReadRow depend on
  // this: field i is column i there, or i + 1 after the leading rowid.
  std::string columns;
  for (const TFieldDef& field : fields) {
    if (!columns.empty()) columns += ", ";
    columns += QuotedName(field.Name);
  }
  return columns;
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  // When preparing fails, statement_ is left null and Ok() returns false; callers check Ok()
  // before calling get(). sqlite3_finalize accepts a null statement.
  Statement(sqlite3* handle, const std::string& sql) {
    if (sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
      sqlite3_finalize(statement_);
      statement_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// One write: BEGIN IMMEDIATE ... COMMIT, rolled back unless committed. Inside a group of writes
// (Database::BeginGroup) a savepoint instead, so that a failed write undoes only itself and the
// group can still be committed or rolled back whole.
class Transaction {
 public:
  Transaction(sqlite3* handle, bool inGroup) : handle_(handle), inGroup_(inGroup) {}
  // Only a Begin that succeeded without a later successful Commit is undone. Because Fail throws,
  // every error after Begin unwinds through here and rolls the write back.
  ~Transaction() {
    if (!open_) return;
    if (inGroup_) {
      // Rolling back to the savepoint and then releasing it undoes only this write and leaves the
      // group's outer transaction open.
      sqlite3_exec(handle_, "ROLLBACK TO talvo_write; RELEASE talvo_write", nullptr, nullptr, nullptr);
    } else {
      sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool Begin() {
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails here instead of
    // partway through a write.
    open_ = sqlite3_exec(handle_, inGroup_ ? "SAVEPOINT talvo_write" : "BEGIN IMMEDIATE", nullptr, nullptr,
                         nullptr) == SQLITE_OK;
    return open_;
  }
  bool Commit() {
    // When the commit fails, open_ stays true, so the destructor still rolls back.
    if (sqlite3_exec(handle_, inGroup_ ? "RELEASE talvo_write" : "COMMIT", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
      return false;
    open_ = false;
    return true;
  }

 private:
  sqlite3* handle_;
  bool inGroup_;
  bool open_ = false;
};

}  // namespace

// ---- names and numbers ------------------------------------------------------------------------

std::string QuotedName(const std::string& name) {
  // SQL identifier quoting: each double quote inside the name is doubled, so a"b becomes "a""b".
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

std::string FoldName(const std::string& name) {
  // Folds ASCII letters and the two-byte UTF-8 Latin-1 small letters to capitals, for example
  // "coruña" to "CORUÑA" (the second byte 0xB1 becomes 0x91). Every other byte is left alone.
  std::string folded = name;
  for (size_t i = 0; i < folded.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(folded[i]);
    if (c >= 'a' && c <= 'z') {
      folded[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < folded.size()) {
      // U+00E0..U+00FE (but U+00F7, the division sign) are the small letters of U+00C0..U+00DE.
      const unsigned char next = static_cast<unsigned char>(folded[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) folded[i + 1] = static_cast<char>(next - 0x20);
      // Skips the second byte, so a folded continuation byte is never examined again as the start
      // of a character.
      ++i;
    }
  }
  return folded;
}

std::string StripTableExtension(const std::string& name) {
  // Only a final ".DB" or ".DBF" extension is removed, in any letter case: "clientes.dbf" becomes
  // "clientes", "a.b.db" becomes "a.b", and "x.txt" stays as it is.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  const std::string extension = UpperCase(name.substr(dot));
  if (extension == ".DB" || extension == ".DBF") return name.substr(0, dot);
  return name;
}

std::string FormatNumberText(double value) {
  const double magnitude = std::fabs(value);
  // Inside this range the general format is plain digits; when the shortest text that reads
  // back as the same double has at most 15 significant digits, it is also the value rounded to
  // 15 digits (the double's error is far below half a unit of the 15th digit).
  if (std::isfinite(value) && magnitude > 1e-4 && magnitude < 1e14) {
    char buffer[64];
    // Fixed format without a precision gives the shortest digits that read back as the same
    // double. Zeros before the first non-zero digit are not counted, but trailing zeros are:
    // 0.00012 counts 2 and 1200 counts 4. For 0.1 + 0.2 the shortest text has 17 significant
    // digits, so FloatToStr is used instead.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec == std::errc()) {
      int significant = 0;
      bool started = false;
      char* point = nullptr;
      for (char* p = buffer; p != result.ptr; ++p) {
        if (*p == '.') point = p;
        if (*p < '0' || *p > '9') continue;
        if (*p != '0') started = true;
        if (started) ++significant;
      }
      if (significant <= 15) {
        // The '.' written by to_chars is replaced with the current decimal separator, so 2.5
        // becomes "2,5" when the separator is a comma.
        if (point != nullptr) *point = DecimalSeparator();
        return std::string(buffer, result.ptr);
      }
    }
  }
  return FloatToStr(value);
}

bool ReadNumber(const std::string& text, double& value) {
  // With a comma separator, "2,5" reads on the first try; "2.5" fails and then reads after the
  // swap.
  if (TryStrToFloat(text, value)) return true;
  // The other separator: swap the two, so that the one in the text becomes the current one.
  return TryStrToFloat(SwapDecimalSeparators(text), value);
}

std::string DBValueText(const DBValue& value) {
  // Null gives an empty string.
  switch (value.kind) {
    case DBValue::Null:
      return std::string();
    case DBValue::Text:
      return value.text;
    case DBValue::Number: {
      const char separator = DecimalSeparator();
      // A number's text is cached in the value itself, along with the separator it was formatted
      // with. It is formatted again only when the decimal separator has changed since then.
      if (value.textSeparator != separator) {
        value.text = FormatNumberText(value.number);
        value.textSeparator = separator;
      }
      return value.text;
    }
  }
  return std::string();
}

int TableData::FindField(const std::string& name) const {
  // Lookup goes through FoldName, so "cota", "Cota" and "COTA" find the same field; returns -1
  // when there is none.
  const auto it = fieldIndex.find(FoldName(name));
  return it == fieldIndex.end() ? -1 : it->second;
}

int TableData::FindSerial(unsigned long long serial) const {
  // A linear search through the serials, returning the row's current position or -1. Serials stay
  // attached to their rows while inserts and deletes shift positions.
  const auto it = std::find(serials.begin(), serials.end(), serial);
  return it == serials.end() ? -1 : static_cast<int>(it - serials.begin());
}

// ---- aliases ----------------------------------------------------------------------------------

void SetDatabaseAlias(const std::string& alias, const std::string& path) {
  // A missing entry is created. Setting the same file path again keeps the open connection, but a
  // ":memory:" path is always reset, so redefining such an alias leads to a fresh empty database
  // on the next ForAlias.
  AliasEntry& entry = Aliases()[UpperCase(alias)];
  if (entry.path == path && !IsMemoryPath(path)) return;
  entry.path = path;
  entry.database.reset();
}

std::string DatabaseAliasPath(const std::string& alias) {
  const auto it = Aliases().find(UpperCase(alias));
  // An undefined alias gives an empty path.
  return it == Aliases().end() ? std::string() : it->second.path;
}

void RemoveDatabaseAlias(const std::string& alias) { Aliases().erase(UpperCase(alias)); }

std::shared_ptr<Database> Database::ForAlias(const std::string& alias) {
  // Throws for an empty or undefined alias. The connection is opened lazily, on the first call,
  // and kept in the entry.
  const auto it = Aliases().find(UpperCase(alias));
  if (alias.empty() || it == Aliases().end()) {
    throw EDatabaseError("El alias de base de datos '" + alias + "' no está definido.");
  }
  AliasEntry& entry = it->second;
  if (entry.database != nullptr) return entry.database;
  if (IsMemoryPath(entry.path)) {
    entry.database = OpenMemoryDatabase(alias);
    return entry.database;
  }
  // Keying on the resolved path makes a relative path, an absolute path and a symbolic link to the
  // same file share one connection and therefore one set of loaded tables.
  const std::string key = RealPath(entry.path);
  auto& files = FileDatabases();
  // operator[] inserts an empty weak pointer when the key is absent, and lock() on it returns
  // null.
  if (auto shared = files[key].lock()) {
    entry.database = shared;
    return shared;
  }
  // The connection keeps the name of the alias that opened it first, and its error messages use
  // that name.
  entry.database = OpenFileDatabase(alias, entry.path);
  files[key] = entry.database;
  return entry.database;
}

// ---- the connection ---------------------------------------------------------------------------

Database::Database(std::string alias, std::string path, sqlite3* handle)
    : alias_(std::move(alias)), path_(std::move(path)), handle_(handle) {}

Database::~Database() { sqlite3_close(handle_); }

// Always throws, building a message from the action, the table, the alias and the connection's
// last error, so it must be called before anything else touches the handle.
void Database::Fail(const std::string& what, const std::string& table) {
  throw EDatabaseError(what + " '" + table + "' (base de datos '" + alias_ +
                       "'): " + TextoErrorBaseDatos(sqlite3_extended_errcode(handle_), sqlite3_errmsg(handle_)));
}

void Database::Exec(const std::string& sql, const std::string& table) {
  if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail("No se pudo escribir en la tabla", table);
  }
}

std::string Database::ResolveTable(const std::string& tableName) {
  // An exact match on the name without its extension wins; otherwise the first entry whose folded
  // name matches is kept. "Clientes.DBF" therefore finds a table named "CLIENTES". Returns an
  // empty string when nothing matches or when nothing is left after stripping.
  const std::string wanted = FoldName(StripTableExtension(tableName));
  if (wanted.empty()) return "";
  Statement statement(
      handle_, "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite_%'");
  if (!statement.Ok()) Fail("No se pudo leer la lista de tablas", tableName);
  std::string found;
  const std::string exact = StripTableExtension(tableName);
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    if (name == exact) return name;
    if (found.empty() && FoldName(name) == wanted) found = name;
  }
  return found;
}

std::string Database::ResolveExistingTable(const std::string& tableName) {
  std::string name = ResolveTable(tableName);
  if (name.empty()) {
    throw EDatabaseError("No se encuentra la tabla '" + tableName + "' en la base de datos '" + alias_ +
                         "'.");
  }
  return name;
}

bool Database::IsView(const std::string& name) {
  // Returns false when no schema entry has this exact name.
  Statement type(handle_, "SELECT type FROM sqlite_master WHERE name = ?1");
  if (!type.Ok()) Fail("No se pudo leer la lista de tablas", name);
  sqlite3_bind_text(type.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  return sqlite3_step(type.get()) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(type.get(), 0))) == "view";
}

std::shared_ptr<TableData> Database::Loaded(const std::string& key) {
  // Returns null both for a table that was never loaded and for one whose holders have all
  // released it.
  const auto it = tables_.find(key);
  if (it == tables_.end()) return nullptr;
  return it->second.lock();
}

void Database::Remember(const std::shared_ptr<TableData>& data) {
  // Moves the table to the front without duplicating it; the tables pushed off the back stay
  // loaded only while something else holds them.
  recent_.erase(std::remove(recent_.begin(), recent_.end(), data), recent_.end());
  recent_.push_front(data);
  while (recent_.size() > kRecentTables) recent_.pop_back();
}

std::shared_ptr<TableData> Database::OpenTable(const std::string& tableName) {
  // Every caller that opens one table on one connection gets the same TableData while it is alive,
  // so they all see each other's writes. The cache key is the folded name, so differently cased
  // names share it.
  const std::string name = ResolveExistingTable(tableName);
  const std::string key = FoldName(name);
  if (auto data = Loaded(key)) {
    Remember(data);
    return data;
  }
  auto data = std::make_shared<TableData>();
  data->name = name;
  // Views are marked read-only, and LoadRows numbers their rows itself.
  data->readOnly = IsView(name);
  {
    Statement info(handle_, "PRAGMA table_info(" + QuotedName(name) + ")");
    if (!info.Ok()) Fail("No se pudo abrir la tabla", name);
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
      const auto* field = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
      const auto* declared = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
      data->fields.push_back(
          FieldFromDeclaration(field != nullptr ? field : "", declared != nullptr ? declared : ""));
      // emplace keeps the first of two fields whose names fold to the same key.
      data->fieldIndex.emplace(FoldName(data->fields.back().Name), data->FieldCount() - 1);
    }
    if (data->fields.empty()) Fail("No se pudo leer los campos de la tabla", name);
  }
  LoadRows(*data);
  tables_[key] = data;
  Remember(data);
  return data;
}

void Database::LoadRows(TableData& data) {
  const std::string columns = ColumnList(data.fields);
  // A view has no rowid: its rows are numbered in the order it gives them.
  const std::string sql =
      data.readOnly ? "SELECT 0, " + columns + " FROM " + QuotedName(data.name)
                    : "SELECT rowid, " + columns + " FROM " + QuotedName(data.name) + " ORDER BY rowid";
  Statement statement(handle_, sql);
  if (!statement.Ok()) Fail("No se pudo leer la tabla", data.name);
  data.rowIds.clear();
  data.serials.clear();
  data.cells.clear();
  const int fieldCount = data.FieldCount();
  {
    // The count only sizes the reservations, and a failure here is ignored.
    Statement count(handle_, "SELECT count(*) FROM " + QuotedName(data.name));
    if (count.Ok() && sqlite3_step(count.get()) == SQLITE_ROW) {
      const auto rows = static_cast<size_t>(sqlite3_column_int64(count.get(), 0));
      data.rowIds.reserve(rows);
      data.serials.reserve(rows);
      data.cells.reserve(rows * fieldCount);
    }
  }
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    // A view's rows get 1, 2, 3 and so on, because its placeholder column is always 0.
    data.rowIds.push_back(data.readOnly ? static_cast<long long>(data.rowIds.size()) + 1
                                        : sqlite3_column_int64(statement.get(), 0));
    // nextSerial is never reset, so serials stay unique across reloads and rollbacks.
    data.serials.push_back(data.nextSerial++);
    for (int i = 0; i < fieldCount; ++i) data.cells.push_back(ReadColumn(statement.get(), i + 1));
  }
  if (rc != SQLITE_DONE) Fail("No se pudo leer la tabla", data.name);
}

bool Database::ReadNumberColumns(const std::string& tableName, const std::vector<std::string>& fields,
                                 int records, const std::vector<float*>& destinations) {
  // Returns false instead of throwing: on bad arguments, a missing table, a missing field or one
  // declared as text, a value that is null or text, or fewer rows than asked for. Because the
  // record counter rises before the store, records are written at indexes 1 through `records` and
  // index 0 is never written, so each destination needs room for records + 1 floats. Zero records
  // gives true without writing anything.
  if (records < 0 || fields.size() != destinations.size() || fields.empty()) return false;
  const std::string name = ResolveTable(tableName);
  if (name.empty()) return false;
  // The declared types, as Open reads them: only fields declared as numbers are read here.
  std::vector<TFieldDef> declared;
  {
    Statement info(handle_, "PRAGMA table_info(" + QuotedName(name) + ")");
    if (!info.Ok()) return false;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
      const auto* field = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
      declared.push_back(FieldFromDeclaration(field != nullptr ? field : "", type != nullptr ? type : ""));
    }
  }
  std::string columns;
  for (const std::string& wanted : fields) {
    const std::string folded = FoldName(wanted);
    const auto it = std::find_if(declared.begin(), declared.end(),
                                 [&](const TFieldDef& d) { return FoldName(d.Name) == folded; });
    if (it == declared.end() || it->DataType == ftString) return false;
    if (!columns.empty()) columns += ", ";
    columns += QuotedName(it->Name);
  }
  // The record order of LoadRows: a table's rowid order, a view's own order.
  const std::string sql = "SELECT " + columns + " FROM " + QuotedName(name) +
                          (IsView(name) ? "" : " ORDER BY rowid") + " LIMIT " + std::to_string(records);
  Statement statement(handle_, sql);
  if (!statement.Ok()) return false;
  const int count = static_cast<int>(fields.size());
  int record = 0;
  int rc;
  while (record < records && (rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    ++record;
    for (int i = 0; i < count; ++i) {
      sqlite3_value* value = sqlite3_column_value(statement.get(), i);
      const int type = sqlite3_value_type(value);
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
      // Floats written for earlier records stay in place when a later value makes the call return
      // false.
      destinations[i][record] = static_cast<float>(sqlite3_value_double(value));
    }
  }
  return record == records;
}

std::vector<DBValue> Database::ReadRow(const TableData& data, long long rowId) {
  // Reading the row back after a write puts into the cache what SQLite actually stored once column
  // affinity has been applied, for example the text '12' stored as the number 12 in an INTEGER
  // column.
  Statement statement(
      handle_, "SELECT " + ColumnList(data.fields) + " FROM " + QuotedName(data.name) + " WHERE rowid = ?1");
  if (!statement.Ok()) Fail("No se pudo leer la tabla", data.name);
  sqlite3_bind_int64(statement.get(), 1, rowId);
  if (sqlite3_step(statement.get()) != SQLITE_ROW)
    Fail("No se pudo leer el registro guardado de la tabla", data.name);
  std::vector<DBValue> row;
  row.reserve(data.fields.size());
  for (int i = 0; i < data.FieldCount(); ++i) row.push_back(ReadColumn(statement.get(), i));
  return row;
}

int Database::InsertRow(TableData& data, int beforeRow, const std::vector<DBValue>& values) {
  // The snapshot is taken before any change so that a group rollback can restore the rows.
  // `values` needs one entry per field. A beforeRow inside the table places the new row before
  // that row; any other value appends it. Returns the row's position in the cache.
  KeepForRollback(data);
  Transaction transaction(handle_, groupOpen_);
  if (!transaction.Begin()) Fail("No se pudo escribir en la tabla", data.name);
  const std::string table = QuotedName(data.name);
  long long rowId = 0;
  bool chooseRowId = false;
  bool shifted = false;
  if (beforeRow >= 0 && beforeRow < data.RowCount()) {
    chooseRowId = true;
    const long long next = data.rowIds[beforeRow];
    // For the first row there is no lower neighbour, so its rowid minus one is always free: with
    // rowids 1, 2, 3, inserting before row 0 uses rowid 0.
    const long long previous = beforeRow > 0 ? data.rowIds[beforeRow - 1] : LLONG_MIN;
    if (next - 1 > previous) {
      rowId = next - 1;
    } else {
      // No free rowid between the two: move the rows from `next` on one place up, through a
      // range above every rowid in use so that no two rows ever share one.
      const long long last = data.rowIds.back();
      // With rowids 1, 2, 3 and beforeRow 1: next is 2, last is 3 and up is 3. The first UPDATE
      // moves 2 and 3 to 5 and 6, the second moves them down to 3 and 4, and rowid 2 is left free
      // for the new row. Every intermediate value lies above `last`, so no update collides with a
      // row that has not moved.
      const std::string up = std::to_string(last + 2 - next);
      Exec("UPDATE " + table + " SET rowid = rowid + " + up + " WHERE rowid >= " + std::to_string(next),
           data.name);
      Exec("UPDATE " + table + " SET rowid = rowid - " + up + " + 1 WHERE rowid > " + std::to_string(last),
           data.name);
      rowId = next;
      shifted = true;
    }
  }
  std::string parameters;
  for (int i = 0; i < data.FieldCount(); ++i) parameters += (i > 0 ? ", ?" : "?") + std::to_string(i + 2);
  Statement insert(handle_, "INSERT INTO " + table + " (rowid, " + ColumnList(data.fields) +
                                ") VALUES (?1, " + parameters + ")");
  if (!insert.Ok()) Fail("No se pudo escribir en la tabla", data.name);
  if (chooseRowId) {
    sqlite3_bind_int64(insert.get(), 1, rowId);
  } else {
    // Binding null lets SQLite choose the rowid of an appended row.
    sqlite3_bind_null(insert.get(), 1);
  }
  for (int i = 0; i < data.FieldCount(); ++i)
    BindCell(insert.get(), i + 2, values[i], data.fields[i].DataType);
  if (sqlite3_step(insert.get()) != SQLITE_DONE)
    Fail("No se pudo guardar el registro en la tabla", data.name);
  if (!chooseRowId) rowId = sqlite3_last_insert_rowid(handle_);
  // The cache is touched only after the commit, so when the commit fails the rollback leaves the
  // cache and the database in agreement.
  std::vector<DBValue> stored = ReadRow(data, rowId);
  if (!transaction.Commit()) Fail("No se pudo guardar el registro en la tabla", data.name);

  int row = beforeRow >= 0 && beforeRow < data.RowCount() ? beforeRow : data.RowCount();
  if (shifted) {
    // Mirrors the +1 the two UPDATEs gave every row from `next` on.
    for (int r = row; r < data.RowCount(); ++r) ++data.rowIds[r];
  }
  if (!chooseRowId)
    row = static_cast<int>(std::upper_bound(data.rowIds.begin(), data.rowIds.end(), rowId) -
                           data.rowIds.begin());
  data.rowIds.insert(data.rowIds.begin() + row, rowId);
  data.serials.insert(data.serials.begin() + row, data.nextSerial++);
  // The cells are row-major with FieldCount entries per row, so a row's cells start at row *
  // FieldCount.
  data.cells.insert(data.cells.begin() + static_cast<long>(row) * data.FieldCount(), stored.begin(),
                    stored.end());
  // version rises with every change, so holders of the data can tell that it changed.
  ++data.version;
  return row;
}

void Database::UpdateRow(TableData& data, int row, const std::vector<DBValue>& values) {
  // Every field is rewritten from `values`, which needs one entry per field.
  KeepForRollback(data);
  Transaction transaction(handle_, groupOpen_);
  if (!transaction.Begin()) Fail("No se pudo escribir en la tabla", data.name);
  std::string assignments;
  for (int i = 0; i < data.FieldCount(); ++i) {
    assignments += (i > 0 ? ", " : "") + QuotedName(data.fields[i].Name) + " = ?" + std::to_string(i + 2);
  }
  Statement update(handle_, "UPDATE " + QuotedName(data.name) + " SET " + assignments + " WHERE rowid = ?1");
  if (!update.Ok()) Fail("No se pudo escribir en la tabla", data.name);
  sqlite3_bind_int64(update.get(), 1, data.rowIds[row]);
  for (int i = 0; i < data.FieldCount(); ++i)
    BindCell(update.get(), i + 2, values[i], data.fields[i].DataType);
  if (sqlite3_step(update.get()) != SQLITE_DONE)
    Fail("No se pudo guardar el registro en la tabla", data.name);
  // No row changed means the rowid is gone from the table. The exception makes the transaction
  // roll back and leaves the cache untouched.
  if (sqlite3_changes(handle_) != 1) {
    throw EDatabaseError("El registro ya no está en la tabla '" + data.name + "'.");
  }
  std::vector<DBValue> stored = ReadRow(data, data.rowIds[row]);
  if (!transaction.Commit()) Fail("No se pudo guardar el registro en la tabla", data.name);
  std::move(stored.begin(), stored.end(), data.cells.begin() + static_cast<long>(row) * data.FieldCount());
  ++data.version;
}

void Database::DeleteRow(TableData& data, int row) {
  // The row is removed by its cached rowid, and the cache is updated only after the commit
  // succeeds.
  KeepForRollback(data);
  Transaction transaction(handle_, groupOpen_);
  if (!transaction.Begin()) Fail("No se pudo borrar en la tabla", data.name);
  Statement remove(handle_, "DELETE FROM " + QuotedName(data.name) + " WHERE rowid = ?1");
  if (!remove.Ok()) Fail("No se pudo borrar en la tabla", data.name);
  sqlite3_bind_int64(remove.get(), 1, data.rowIds[row]);
  if (sqlite3_step(remove.get()) != SQLITE_DONE) Fail("No se pudo borrar el registro de la tabla", data.name);
  if (!transaction.Commit()) Fail("No se pudo borrar el registro de la tabla", data.name);
  data.rowIds.erase(data.rowIds.begin() + row);
  data.serials.erase(data.serials.begin() + row);
  const auto first = data.cells.begin() + static_cast<long>(row) * data.FieldCount();
  data.cells.erase(first, first + data.FieldCount());
  ++data.version;
}

std::shared_ptr<TableData> Database::EmptyTable(const std::string& tableName) {
  // Works even when the table is not loaded; it then returns null. The read-only check can only be
  // made when the table is loaded.
  const std::string name = ResolveExistingTable(tableName);
  auto data = Loaded(FoldName(name));
  if (data != nullptr && data->readOnly) {
    throw EDatabaseError("La tabla '" + name + "' es de sólo lectura.");
  }
  if (data != nullptr) KeepForRollback(*data);
  Transaction transaction(handle_, groupOpen_);
  if (!transaction.Begin()) Fail("No se pudo vaciar la tabla", name);
  if (sqlite3_exec(handle_, ("DELETE FROM " + QuotedName(name)).c_str(), nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    Fail("No se pudo vaciar la tabla", name);
  }
  if (!transaction.Commit()) Fail("No se pudo vaciar la tabla", name);
  if (data != nullptr) {
    data->rowIds.clear();
    data->serials.clear();
    data->cells.clear();
    ++data->version;
  }
  return data;
}

void Database::CreateTable(const std::string& tableName, const std::vector<TFieldDef>& fields) {
  // Refused while a group is open, refused without fields or with a field that has no name, and
  // refused when the table is loaded and has viewers. An existing table whose name matches the
  // stripped name, ignoring case, is dropped in the same transaction that creates the new one.
  const std::string name = StripTableExtension(tableName);
  if (name.empty()) throw EDatabaseError("Falta el nombre de la tabla que se quiere crear.");
  if (groupOpen_) {
    throw EDatabaseError("La tabla '" + name + "' no puede crearse mientras hay una transacción abierta.");
  }
  if (fields.empty()) throw EDatabaseError("La tabla '" + name + "' no puede crearse sin campos.");
  const std::string existing = ResolveTable(name);
  std::shared_ptr<TableData> replaced = existing.empty() ? nullptr : Loaded(FoldName(existing));
  if (replaced != nullptr && !replaced->viewers.empty()) {
    throw EDatabaseError("La tabla '" + existing + "' está abierta y no se puede volver a crear.");
  }
  std::string definition;
  for (const TFieldDef& field : fields) {
    if (field.Name.empty()) throw EDatabaseError("Un campo de la tabla '" + name + "' no tiene nombre.");
    if (!definition.empty()) definition += ", ";
    definition += QuotedName(field.Name) + " " + Declaration(field);
  }
  Transaction transaction(handle_, groupOpen_);
  if (!transaction.Begin()) Fail("No se pudo crear la tabla", name);
  if (!existing.empty()) {
    // A view is never dropped: the exception makes the transaction roll back.
    if (IsView(existing)) throw EDatabaseError("La tabla '" + existing + "' es de sólo lectura.");
    if (sqlite3_exec(handle_, ("DROP TABLE " + QuotedName(existing)).c_str(), nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
      Fail("No se pudo crear la tabla", name);
    }
  }
  if (sqlite3_exec(handle_, ("CREATE TABLE " + QuotedName(name) + " (" + definition + ")").c_str(), nullptr,
                   nullptr, nullptr) != SQLITE_OK) {
    Fail("No se pudo crear la tabla", name);
  }
  if (!transaction.Commit()) Fail("No se pudo crear la tabla", name);
  // Forgetting the cached copy makes the next OpenTable read the new columns. Holders of the old
  // copy keep it only until they release it.
  if (!existing.empty()) tables_.erase(FoldName(existing));
  if (replaced != nullptr)
    recent_.erase(std::remove(recent_.begin(), recent_.end(), replaced), recent_.end());
}

// ---- groups of writes -------------------------------------------------------------------------

void Database::BeginGroup() {
  // BEGIN IMMEDIATE takes the write lock for the whole group, and the writes made during the group
  // become savepoints inside it.
  if (groupOpen_)
    throw EDatabaseError("Ya hay una transacción abierta en la base de datos '" + alias_ + "'.");
  if (sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw EDatabaseError("No se pudo empezar una transacción en la base de datos '" + alias_ +
                         "': " + TextoErrorBaseDatos(sqlite3_extended_errcode(handle_), sqlite3_errmsg(handle_)) + ".");
  }
  groupOpen_ = true;
  kept_.clear();
}

void Database::KeepForRollback(TableData& data) {
  // Only the first write to each table in a group takes a snapshot, so a rollback returns the
  // table to its state when the group began. Only tables still registered in tables_ can be kept.
  if (!groupOpen_) return;
  for (const KeptRows& kept : kept_) {
    if (kept.data.get() == &data) return;
  }
  // The copy is shared: hold it so that it outlives its tables until the group ends.
  for (auto& [key, weak] : tables_) {
    if (auto shared = weak.lock(); shared.get() == &data) {
      kept_.push_back({shared, data.rowIds, data.serials, data.cells, data.nextSerial});
      return;
    }
  }
}

void Database::CommitGroup() {
  if (!groupOpen_)
    throw EDatabaseError("No hay ninguna transacción abierta en la base de datos '" + alias_ + "'.");
  // kept_ is not cleared on failure, so a later RollbackGroup can still restore the cached rows.
  if (sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The group stays open for the caller to roll back (and to tell the tables).
    const std::string why = TextoErrorBaseDatos(sqlite3_extended_errcode(handle_), sqlite3_errmsg(handle_));
    throw EDatabaseError("No se pudo completar la transacción en la base de datos '" + alias_ + "': " + why +
                         ". No se ha guardado ninguno de sus cambios.");
  }
  groupOpen_ = false;
  kept_.clear();
}

std::vector<std::shared_ptr<TableData>> Database::RollbackGroup() {
  std::vector<std::shared_ptr<TableData>> restored;
  // Without an open group, this does nothing and returns an empty list.
  if (!groupOpen_) return restored;
  // The result of ROLLBACK is ignored, and the cached rows are restored regardless.
  sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
  groupOpen_ = false;
  for (KeptRows& kept : kept_) {
    TableData& data = *kept.data;
    data.rowIds = std::move(kept.rowIds);
    data.serials = std::move(kept.serials);
    data.cells = std::move(kept.cells);
    // nextSerial keeps the larger value, so serials handed out during the group are never given
    // out again.
    data.nextSerial = std::max(data.nextSerial, kept.nextSerial);
    ++data.version;
    // The restored tables are returned so that callers can refresh whatever shows them.
    restored.push_back(kept.data);
  }
  kept_.clear();
  return restored;
}
