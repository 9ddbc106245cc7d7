// TTable: one table of a database, read and written through a record cursor.
//
// A table is named by a database alias (DatabaseName, see DB.h) and a table name. The table
// name may carry the extension of the old table files and any letter case: "zonaclimaticaM.DBF",
// "ZONACLIMATICAM" and "zonaclimaticam.dbf" all name the table `zonaclimaticaM`; "CamAire.DB"
// names `CamAire`; names with letters such as "Ñ" ("CORUÑA_(A)M.DBF") match "coruña_(a)m" too.
// A name may also be a read-only view (several climate data sets that share one year).
//
// Records keep the order in which they were stored; a record has no identity but its position.
// The form code walks tables with this cursor and relies on each rule:
//
// - Open: the cursor stands on the first record (of the filtered set when Filtered). Bof is
//   true; Eof is true only when there is no record.
// - First: to record 1; Bof true, Eof true only when empty.
// - Next: to the following record, Bof false. On the last record Next stays there and sets
//   Eof, so a loop "read, Next" that runs past the end keeps reading the last record.
// - Prior: to the previous record, Eof false. On the first record it stays and sets Bof.
// - Last: to the last record; Eof true, Bof true only when empty.
// - RecNo: 1-based position of the current record in the filtered set; 0 when there is none.
//   SetRecNo moves there (clamped to 1..RecordCount); Bof and Eof false.
// - RecordCount: the number of records of the filtered set.
// - With no current record (an empty set) fields read as empty: "" and 0.
// - Filter / Filtered: the expression is a list of comparisons FIELD='text' or FIELD<>'text'
//   (or a bare number, FIELD=2,5), joined by "and" / "or" (and binds first), with parentheses.
//   Inside the quotes a quote is written doubled (QuotedStr in DB.h does it); "Ñ", blanks and
//   other characters stand for themselves. A text comparison is exact (letter case and blanks
//   count); an empty field equals ''. A number field compares as a number when the value reads
//   as one. Setting a filter while filtered, or switching Filtered, re-filters and goes to the
//   first record. An invalid expression throws and leaves the filter in force as it was.
// - Locate(field, value): moves to the first record of the filtered set whose field equals
//   the value (as a filter comparison does); false, and the cursor unchanged, when none does.
// - Append: starts a new empty record that Post stores after the last record. Insert: the same,
//   stored in front of the current record (at the end of an empty set). Edit: starts changing
//   the current record; on an empty set it appends. Fields can be written only in these states.
// - Post: stores the record in one transaction and returns to browsing with the cursor on it
//   (on the record that follows it in the filtered set, or the last, when the filter hides it).
//   A failed Post throws and leaves the table as it was, still editing, so the record can be
//   corrected or cancelled.
// - Cancel: drops the changes; the cursor returns to where it was.
// - Moving (First, Next, Prior, Last, SetRecNo, Locate) or re-filtering while editing posts the
//   record when a field was written and cancels otherwise. Close cancels.
// - Delete: removes the current record (while appending or inserting it cancels instead); the
//   cursor goes to the record that followed, or to the new last record.
// - EmptyTable: removes every record; works on an open or a closed table.
// - CreateTable: makes the table from FieldDefs (replacing a table of that name); the table must
//   be closed, and no other table may have it open.
// - A write through another TTable on the same table is seen at once; the cursor stays on the
//   same record (or at the same position when that record is gone).
// - Fields: FieldByName finds a field without regard to case and throws when there is none
//   (FindField returns null); Fields(i) by position, from 0. TField pointers are valid until the
//   table is closed.
//
// Reading is served from a copy of the rows kept in memory, shared by all tables open on the
// same database table and kept up to date by every write; a table reopened soon after it was
// closed does not read the database again (a change made to the file by another program is not
// seen until the alias is registered again). Every write is one SQLite transaction: it either
// happens whole or leaves the database and the copy unchanged. Tables are used from one thread.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/platform/db/DB.h"
#include "core/platform/db/DBValue.h"
#include "core/platform/text/SysUtils.h"

struct TableData;
class Database;
class FilterExpression;

class TTable {
 public:
  TTable();
  ~TTable();
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  // Alias and name; both may be changed only while the table is closed.
  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& alias);
  const std::string& TableName() const { return tableName_; }
  void SetTableName(const std::string& name);
  // Whether the table exists in its database.
  bool Exists() const;
  // Whether the table is a read-only view.
  bool ReadOnly() const;

  void Open();
  void Close();
  bool Active() const { return data_ != nullptr; }
  void SetActive(bool active);
  TDataSetState State() const { return state_; }

  // Cursor (rules above).
  void First();
  void Next();
  void Prior();
  void Last();
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  int RecNo() const;
  void SetRecNo(int recNo);
  bool Locate(const std::string& fieldName, const std::string& value);
  // Re-reads the current state of the shared rows (a no-op when nothing changed).
  void Refresh();

  // Fields of the open table, in their stored order.
  // Throws when the table has no such field. Code reads the fields of a record in the same
  // order record after record, so the field after the last one found is tried first.
  TField* FieldByName(const std::string& name) {
    if (fieldHint_ < fieldNames_.size() && SameName(fieldNames_[fieldHint_], name)) {
      TField* field = fields_[fieldHint_].get();
      if (++fieldHint_ == fieldNames_.size()) fieldHint_ = 0;
      return field;
    }
    return FieldByNameSlow(name);
  }
  TField* FindField(const std::string& name);  // nullptr when the table has no such field
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField* Fields(int index) {
    if (data_ != nullptr && static_cast<size_t>(index) < fields_.size()) return fields_[index].get();
    return FieldsOutOfRange(index);
  }
  std::vector<std::string> GetFieldNames() const;
  // Filled by Open with the table's columns; filled by the caller before CreateTable.
  TFieldDefs& FieldDefs() { return fieldDefs_; }

  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& expression);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool filtered);

  // Writing (rules above).
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  bool Modified() const { return modified_; }
  void EmptyTable();
  void CreateTable();

  // The text of field `field` in record `recNo` (1-based, of the filtered set) as AsString
  // gives it, read without moving the cursor (the record being written, for the current one
  // while editing): what a grid shows. "" outside the set.
  std::string TextAt(int recNo, int field) const;

  // ---- used by TField and TDataSource ----
  // The field's value in the current record (the record being written while editing).
  const DBValue& CurrentValue(int field) const {
    if (fastRow_ != nullptr && viewVersion_ == *dataVersion_) return fastRow_[field];
    return CurrentValueSlow(field);
  }
  void WriteValue(int field, DBValue value);
  const TFieldDef& FieldDef(int field) const;
  void AttachDataSource(TDataSource* source);
  void DetachDataSource(TDataSource* source);
  // Called when another table changed the shared rows.
  void SharedRowsChanged();

 private:
  void CheckActive() const;
  [[noreturn]] TField* FieldsOutOfRange(int index);
  // Byte equality, written out: field names are short, and this is the hot path of the loaders.
  static bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  TField* FieldByNameSlow(const std::string& name);
  const DBValue& CurrentValueSlow(int field) const;
  void UpdateFastRow() const;
  void CheckBrowseMode();  // posts a written record, cancels an untouched one
  void RequireWritable() const;
  void Sync() const;  // follows changes of the shared rows
  // Rebuilds the filtered set and puts the cursor on the row with `serial`, or else at
  // `position` (clamped).
  void RebuildView(unsigned long long serial, int position) const;
  void SetPosition(int position, bool bof, bool eof) const;
  void BuildFields();
  void Notify(TDataEvent event);
  void NotifyOtherViewers();
  void LeaveEditing();

  std::string databaseName_;
  std::string tableName_;
  std::shared_ptr<Database> database_;  // the connection the open table came from
  std::shared_ptr<TableData> data_;     // shared rows; null while closed
  std::vector<std::unique_ptr<TField>> fields_;
  std::unordered_map<std::string, int> fieldLookup_;  // names as callers wrote them
  std::vector<std::string> fieldNames_;               // as the table spells them; empty while closed
  size_t fieldHint_ = 0;                              // the field after the last one found
  TFieldDefs fieldDefs_;

  std::string filter_;
  bool filtered_ = false;
  std::unique_ptr<FilterExpression> filterExpression_;

  // The filtered set: indexes into the shared rows, and the cursor over it.
  mutable std::vector<int> view_;
  mutable unsigned long long viewVersion_ = 0;
  const unsigned long long* dataVersion_ = nullptr;  // &data_->version while open
  // The values of the current record while the view is up to date; null when there is none.
  mutable const DBValue* fastRow_ = nullptr;
  mutable int position_ = -1;                     // index into view_, -1 when empty
  mutable unsigned long long currentSerial_ = 0;  // the current row (TableData::serials)
  mutable bool bof_ = true;
  mutable bool eof_ = true;

  TDataSetState state_ = dsInactive;
  std::vector<DBValue> buffer_;                // the record being edited, appended or inserted
  unsigned long long editSerial_ = 0;          // the record being edited
  unsigned long long insertBeforeSerial_ = 0;  // Insert stores in front of it; 0: at the end
  bool modified_ = false;

  std::vector<TDataSource*> dataSources_;
};

// Reads the number fields `fields` (named as FieldByName takes them) of the first `records`
// records of table `tableName` of the database of `alias`, in the order a TTable walks them, into
// destinations[i][1..records], each value as the float of its number: straight from the database
// with one query, without the copy of the rows that an open TTable keeps, so that a large table of
// numbers read once (a climate year, a schedule) costs no more than its values. Returns false when
// it cannot read them so: an unknown alias or table, a missing field or one not declared as a
// number, a value that is not a number, fewer records than `records`. The destinations may then be
// partly written; the caller reads the table through a TTable instead, whose errors name what is
// wrong.
bool ReadNumberColumns(const std::string& alias, const std::string& tableName,
                       const std::vector<std::string>& fields, int records,
                       const std::vector<float*>& destinations);

// One column of an open table; it always refers to the table's current record (or, while a
// record is being edited, appended or inserted, to the record being written). The table owns
// its fields: a TField pointer stays valid until the table is closed. The reading and writing
// rules are in DB.h.
class TField {
 public:
  TField(TTable* table, int index, TFieldType type) : table_(table), index_(index), type_(type) {}
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const std::string& FieldName() const { return table_->FieldDef(index_).Name; }
  TFieldType DataType() const { return type_; }               // read for every field the loaders read
  int Size() const { return table_->FieldDef(index_).Size; }  // characters of a text field; 0 = no limit
  int Index() const { return index_; }                        // position in the record, from 0
  TTable* DataSet() const { return table_; }

  // Reading is the loaders' hot path: the common cases are written here, the rest in DB.cpp.
  bool IsNull() const { return table_->CurrentValue(index_).kind == DBValue::Null; }
  std::string AsString() const {
    const DBValue& value = table_->CurrentValue(index_);
    if (value.kind == DBValue::Number && value.textSeparator == DecimalSeparator()) return value.text;
    return DBValueText(value);
  }
  double AsFloat() const {
    const DBValue& value = table_->CurrentValue(index_);
    if (value.kind == DBValue::Number) return value.number;
    if (value.kind == DBValue::Null) return 0;
    return TextAsFloat(value.text);
  }
  int AsInteger() const;

  void SetAsString(const std::string& value);
  void SetAsFloat(double value);
  void SetAsInteger(int value);
  void Clear();  // leaves the field empty

 private:
  double TextAsFloat(const std::string& text) const;

  TTable* table_;
  int index_;
  TFieldType type_;  // the column's type, fixed while the table is open
};
