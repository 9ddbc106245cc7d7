// The store behind TTable: one SQLite connection per database file and one in-memory copy of
// each table's rows, shared by every TTable open on that table.
//
// Rows are read once, on the first Open, into `TableData`, which keeps the record order (the
// SQLite rowid order), the field definitions and the values. Writes go to SQLite in one
// transaction each and change the copy only after the transaction committed, so a failed write
// leaves both as they were. Each change bumps `TableData::version`; tables compare it with
// their own to know that their filtered set must be rebuilt.
//
// A connection keeps the copies of the last few tables it opened after they are closed, so
// code that closes and reopens a climate table at every run reads the database once.
//
// Internal to src/core/platform/db: callers use TTable.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/platform/db/DB.h"
#include "core/platform/db/DBValue.h"

struct sqlite3;

// A number written with "," or "." as the decimal separator (blanks around allowed).
bool ReadNumber(const std::string& text, double& value);

// Names compared without regard to case: ASCII letters and the accented Latin letters
// ("ñ" / "Ñ", "á" / "Á" ...) folded to capitals.
std::string FoldName(const std::string& name);
// The table name without the old file extensions ".db" / ".dbf" (any case).
std::string StripTableExtension(const std::string& name);
// The name as an SQL identifier: between double quotes, each double quote inside doubled.
std::string QuotedName(const std::string& name);

class TTable;

struct TableData {
  std::string name;  // as the database spells it
  bool readOnly = false;
  std::vector<TFieldDef> fields;
  std::unordered_map<std::string, int> fieldIndex;  // folded name -> position
  std::vector<long long> rowIds;                    // ascending: the record order
  // A number per row that no write changes (rowids can move when a record is inserted in
  // front of another): what the cursors hold on to.
  std::vector<unsigned long long> serials;
  unsigned long long nextSerial = 1;
  std::vector<DBValue> cells;  // row-major, rowIds.size() x fields.size()
  unsigned long long version = 1;
  std::vector<TTable*> viewers;  // open tables on these rows

  int RowCount() const { return static_cast<int>(rowIds.size()); }
  int FieldCount() const { return static_cast<int>(fields.size()); }
  const DBValue& At(int row, int field) const {
    return cells[static_cast<size_t>(row) * fields.size() + field];
  }
  int FindField(const std::string& name) const;     // -1 when missing
  int FindSerial(unsigned long long serial) const;  // -1 when missing
};

class Database {
 public:
  // The connection of the alias, opened on first use. Throws when the alias is unknown or its
  // file is missing or is not a database.
  static std::shared_ptr<Database> ForAlias(const std::string& alias);

  Database(std::string alias, std::string path, sqlite3* handle);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& Alias() const { return alias_; }

  // The name the database gives the table ("" when there is none).
  std::string ResolveTable(const std::string& tableName);
  std::shared_ptr<TableData> OpenTable(const std::string& tableName);
  // ReadNumberColumns (DBTables.h): one query, no copy of the rows.
  bool ReadNumberColumns(const std::string& tableName, const std::vector<std::string>& fields, int records,
                         const std::vector<float*>& destinations);

  // Writes. Each is one transaction; `data` changes only after it committed.
  // Stores the record in front of row `beforeRow` (-1: after the last) and returns its row.
  int InsertRow(TableData& data, int beforeRow, const std::vector<DBValue>& values);
  void UpdateRow(TableData& data, int row, const std::vector<DBValue>& values);
  void DeleteRow(TableData& data, int row);
  // Empties the table, open or not; returns its copy when one is loaded (to tell its viewers).
  std::shared_ptr<TableData> EmptyTable(const std::string& tableName);
  // Replaces (or makes) the table; refused while a table is open on it or a group is open.
  void CreateTable(const std::string& tableName, const std::vector<TFieldDef>& fields);

  // A group of writes (TTransaction): one SQLite transaction over them; each write in it is a
  // savepoint, so a failed one undoes only itself. The copies of the rows the group changes are
  // kept as they were before it, and RollbackGroup puts them back (it returns them, so that their
  // tables can be told). Groups do not nest.
  void BeginGroup();
  // Throws when SQLite cannot commit; the group is still open then, for RollbackGroup.
  void CommitGroup();
  std::vector<std::shared_ptr<TableData>> RollbackGroup();
  bool GroupOpen() const { return groupOpen_; }

 private:
  // ResolveTable's name; throws when the database has no such table.
  std::string ResolveExistingTable(const std::string& tableName);
  bool IsView(const std::string& name);
  void LoadRows(TableData& data);
  std::vector<DBValue> ReadRow(const TableData& data, long long rowId);
  void Exec(const std::string& sql, const std::string& table);
  [[noreturn]] void Fail(const std::string& what, const std::string& table);
  void Remember(const std::shared_ptr<TableData>& data);
  std::shared_ptr<TableData> Loaded(const std::string& key);

  std::string alias_;
  std::string path_;
  sqlite3* handle_;
  std::unordered_map<std::string, std::weak_ptr<TableData>> tables_;  // folded name -> copy
  std::deque<std::shared_ptr<TableData>> recent_;                     // copies kept after their tables closed

  // The rows of each copy the open group changed, as they were before it.
  struct KeptRows {
    std::shared_ptr<TableData> data;
    std::vector<long long> rowIds;
    std::vector<unsigned long long> serials;
    std::vector<DBValue> cells;
    unsigned long long nextSerial;
  };
  void KeepForRollback(TableData& data);
  bool groupOpen_ = false;
  std::vector<KeptRows> kept_;
};
