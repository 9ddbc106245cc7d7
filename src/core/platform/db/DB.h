// Fields, field definitions, data sources and database aliases of the program's tables.
//
// The program reads and writes its tables (climate years, localities, schedules, the library of
// constructions, the working tables of the windows) through TTable (DBTables.h); this unit holds
// what goes with it:
//
// - Database aliases. A table names its database by an alias ("TALVO"), never by a path. An
//   alias names one SQLite file, or ":memory:" for a private in-memory database that lives as
//   long as the alias is registered (scratch tables, tests). All tables of one database file
//   share one connection and one copy of each table's rows, so a write through one table is seen
//   at once by every other table open on it. Aliases are matched without regard to case. A
//   writable database file is kept with a write-ahead log ("talvo.sqlite-wal" beside it while
//   open), so that refilling a table record by record does not wait for the disk each time.
// - TField (DBTables.h): one column of an open table, giving the current record's value.
//   Values are UTF-8 texts, numbers (double) or empty (null). Reading:
//     AsString  text as stored; a number in the general format with 15 significant digits and
//               the program's decimal separator (FloatToStr: 0.5 is "0,5"); empty is "".
//     AsFloat   a number as stored; a text read as a number with either "," or "." as the
//               decimal separator; empty (and a text of blanks) is 0; other texts throw.
//     AsInteger AsFloat rounded to the nearest whole number, halves away from zero; outside
//               32 bits throws.
//   Writing (only while the table is being edited or a record appended or inserted):
//     a text field keeps the text cut to its size in characters (size 0: no limit); a number
//     written to it is stored as its AsString text;
//     a number field stores the number; a text written to it is read as a number (either
//     decimal separator; an integer field takes whole numbers only) and the empty text (or
//     blanks) leaves it empty; any other text throws and leaves the field as it was.
// - TDataSource: what a grid, a navigator or a field edit of the windows watches to learn that
//   the table moved, changed or changed state.
//
// Every error of this layer is an EDatabaseError whose text, in Spanish, names the table and,
// where there is one, the field ("La tabla 'Materiales' no tiene el campo 'Espesr'.").
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TTable;
class TField;  // DBTables.h

class EDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- database aliases -------------------------------------------------------------------------

// Registers (or re-points) an alias. `path` is an SQLite file, which must exist when a table is
// first opened on it (it is never created), or ":memory:" for a new empty in-memory database.
// Tables already open keep the database they opened; the next Open uses the new path.
void SetDatabaseAlias(const std::string& alias, const std::string& path);
// The path registered for the alias; "" when the alias is unknown.
std::string DatabaseAliasPath(const std::string& alias);
// Forgets the alias (an in-memory database is dropped once no open table holds it).
void RemoveDatabaseAlias(const std::string& alias);

// The text between single quotes, with each quote inside doubled: the safe way to write a value
// into a filter ("PROVINCIA=" + QuotedStr(name)).
std::string QuotedStr(const std::string& text);

// ---- transactions ----------------------------------------------------------------------------

class Database;

// One transaction over several writes to the tables of one database alias, so that writes that
// belong together (a record and the rows copied with it, an exchange of two records) are never
// half-done:
//
//     TTransaction transaction("TALVO");
//     Materiales->Edit(); ...; Materiales->Post();
//     Capas->Append(); ...; Capas->Post();
//     transaction.Commit();
//
// Made, it begins; Commit stores every write made since, at once. Rollback, or the transaction
// going out of scope uncommitted (an exception between two writes), undoes every one of them:
// the database file and the rows every open table shows are as before the transaction, and the
// open tables are told (their data sources hear deDataSetChange). A write that fails inside the
// transaction undoes only itself, as outside one. Transactions on one database do not nest
// (a second one throws EDatabaseError), and no table may be created while one is open.
class TTransaction {
 public:
  explicit TTransaction(const std::string& alias);
  ~TTransaction();
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;

  // Throws EDatabaseError when the database cannot store the writes; they are all undone then.
  void Commit();
  void Rollback();
  // Whether it is still open (neither committed nor rolled back).
  bool Active() const { return active_; }

 private:
  std::shared_ptr<Database> database_;
  bool active_ = false;
};

// ---- field types and definitions -------------------------------------------------------------

enum TFieldType { ftString, ftFloat, ftInteger };

// One column as declared: name, type and, for a text, its size in characters (0 = no limit).
struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftString;
  int Size = 0;
};

// The columns of a table: filled from the table by Open, or by the caller before CreateTable.
class TFieldDefs {
 public:
  void Add(const std::string& name, TFieldType type, int size = 0);
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  const TFieldDef& Items(int index) const;
  const std::vector<TFieldDef>& All() const { return items_; }
  void Assign(std::vector<TFieldDef> items) { items_ = std::move(items); }

 private:
  std::vector<TFieldDef> items_;
};

// ---- data sources ----------------------------------------------------------------------------

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TDataEvent {
  deDataSetChange,  // opened, closed, filtered, records added, changed or deleted
  deDataSetScroll,  // the current record moved
  deUpdateState,    // browse / edit / insert changed
};

// Links the windows' data-aware controls to a table. A control adds a link (a function called
// with each event) and removes it when it goes; the data source forgets its table when the
// table is destroyed, and the table forgets the data source when the source is destroyed.
class TDataSource {
 public:
  using Link = std::function<void(TDataEvent)>;

  TDataSource() = default;
  ~TDataSource();
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  TTable* DataSet() const { return dataSet_; }
  void SetDataSet(TTable* table);
  TDataSetState State() const;

  int AddLink(Link link);
  void RemoveLink(int id);

  // Expires when the data source is destroyed: a control that outlives it checks it before
  // removing its link.
  std::weak_ptr<const bool> Token() const { return alive_; }

  // Called by the table.
  void Notify(TDataEvent event);
  void DataSetDestroyed() { dataSet_ = nullptr; }

 private:
  TTable* dataSet_ = nullptr;
  std::vector<std::pair<int, Link>> links_;
  int nextId_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
