// The record cursor over the shared rows; see DBTables.h for the rules.
#include "core/platform/db/DBTables.h"

#include <algorithm>

#include "core/platform/db/Filter.h"
#include "core/platform/db/TableStore.h"
#include "core/platform/text/SysUtils.h"

namespace {

// A single empty value shared by every table, so CurrentValueSlow can return a valid reference
// when there is no current record.
const DBValue& EmptyValue() {
  static const DBValue empty;
  return empty;
}

}  // namespace

TTable::TTable() = default;

// Leaving the viewers list keeps other tables from calling this one once it is gone; each data
// source is told to forget it.
TTable::~TTable() {
  if (data_ != nullptr) {
    auto& viewers = data_->viewers;
    viewers.erase(std::remove(viewers.begin(), viewers.end(), this), viewers.end());
  }
  for (TDataSource* source : dataSources_) source->DataSetDestroyed();
}

// ---- names, opening and closing ---------------------------------------------------------------

void TTable::SetDatabaseName(const std::string& alias) {
  // Giving the same alias while open is allowed; only a change throws.
  if (Active() && alias != databaseName_) {
    throw EDatabaseError("No se puede cambiar la base de datos de la tabla abierta '" + tableName_ + "'.");
  }
  databaseName_ = alias;
}

void TTable::SetTableName(const std::string& name) {
  if (Active() && name != tableName_) {
    throw EDatabaseError("No se puede cambiar el nombre de la tabla abierta '" + tableName_ + "'.");
  }
  tableName_ = name;
}

bool TTable::Exists() const {
  if (Active()) return true;
  // An EDatabaseError while looking up the alias or the table counts as "does not exist".
  try {
    return !Database::ForAlias(databaseName_)->ResolveTable(tableName_).empty();
  } catch (const EDatabaseError&) {
    return false;
  }
}

bool ReadNumberColumns(const std::string& alias, const std::string& tableName,
                       const std::vector<std::string>& fields, int records,
                       const std::vector<float*>& destinations) {
  // Any EDatabaseError becomes false.
  try {
    return Database::ForAlias(alias)->ReadNumberColumns(tableName, fields, records, destinations);
  } catch (const EDatabaseError&) {
    return false;
  }
}

// A closed table reports false.
bool TTable::ReadOnly() const { return data_ != nullptr && data_->readOnly; }

void TTable::Open() {
  if (Active()) return;
  std::shared_ptr<Database> database = Database::ForAlias(databaseName_);
  std::shared_ptr<TableData> data = database->OpenTable(tableName_);
  std::unique_ptr<FilterExpression> expression;
  // The filter is parsed before any member is set, so a bad expression throws and leaves the table
  // closed as it was.
  if (filtered_ && !Trim(filter_).empty()) expression = FilterExpression::Parse(filter_, *data);

  database_ = std::move(database);
  data_ = std::move(data);
  // Registering as a viewer is what lets writes made through other tables reach this one through
  // SharedRowsChanged.
  data_->viewers.push_back(this);
  dataVersion_ = &data_->version;
  filterExpression_ = std::move(expression);
  fieldDefs_.Assign(data_->fields);
  BuildFields();
  state_ = dsBrowse;
  viewVersion_ = 0;
  RebuildView(0, 0);
  // An empty set leaves no current record, with BOF and EOF both true.
  SetPosition(view_.empty() ? -1 : 0, true, view_.empty());
  Notify(deUpdateState);
  Notify(deDataSetChange);
}

// Closing clears the cursor, the fields and the edit buffer; an unposted edit is dropped without
// Post.
void TTable::Close() {
  if (!Active()) return;
  auto& viewers = data_->viewers;
  viewers.erase(std::remove(viewers.begin(), viewers.end(), this), viewers.end());
  data_.reset();
  dataVersion_ = nullptr;
  fastRow_ = nullptr;
  database_.reset();
  fields_.clear();
  fieldNames_.clear();
  fieldLookup_.clear();
  fieldHint_ = 0;
  filterExpression_.reset();
  view_.clear();
  position_ = -1;
  currentSerial_ = 0;
  bof_ = eof_ = true;
  buffer_.clear();
  modified_ = false;
  state_ = dsInactive;
  Notify(deUpdateState);
  Notify(deDataSetChange);
}

void TTable::SetActive(bool active) {
  if (active) {
    Open();
  } else {
    Close();
  }
}

// One TField per column, in stored order, so a field's index is its place in data_->fields, in
// each row's cells and in buffer_.
void TTable::BuildFields() {
  fields_.clear();
  fieldNames_.clear();
  fieldLookup_.clear();
  fieldHint_ = 0;
  for (int i = 0; i < data_->FieldCount(); ++i) {
    fields_.push_back(std::make_unique<TField>(this, i, data_->fields[i].DataType));
    fieldNames_.push_back(data_->fields[i].Name);
  }
}

void TTable::CheckActive() const {
  if (!Active()) throw EDatabaseError("La tabla '" + tableName_ + "' no está abierta.");
}

void TTable::RequireWritable() const {
  if (data_->readOnly) throw EDatabaseError("La tabla '" + tableName_ + "' es de sólo lectura.");
}

// ---- the filtered set and the cursor ----------------------------------------------------------

void TTable::Sync() const {
  // The view is rebuilt only when the shared rows' version has moved since it was built; the
  // current record is kept by serial, or else by position.
  if (data_ == nullptr || viewVersion_ == data_->version) return;
  RebuildView(currentSerial_, position_);
}

// view_ holds row indices in ascending order because it is filled in row order, which is what the
// binary searches here and in Post rely on.
void TTable::RebuildView(unsigned long long serial, int position) const {
  view_.clear();
  const int rows = data_->RowCount();
  view_.reserve(rows);
  for (int row = 0; row < rows; ++row) {
    if (filterExpression_ == nullptr || filterExpression_->Matches(*data_, row)) view_.push_back(row);
  }
  viewVersion_ = data_->version;
  if (view_.empty()) {
    SetPosition(-1, true, true);
    return;
  }
  int found = -1;
  if (serial != 0) {
    const int row = data_->FindSerial(serial);
    const auto it = std::lower_bound(view_.begin(), view_.end(), row);
    if (row >= 0 && it != view_.end() && *it == row) found = static_cast<int>(it - view_.begin());
  }
  // When the record is gone or hidden, the old position is clamped into the set: position 7 with 5
  // records left becomes 4, and -1 becomes 0.
  if (found < 0) found = std::clamp(position, 0, static_cast<int>(view_.size()) - 1);
  // BOF and EOF survive only if they were set and the cursor is still at that end.
  SetPosition(found, bof_ && found == 0, eof_ && found == static_cast<int>(view_.size()) - 1);
}

void TTable::SetPosition(int position, bool bof, bool eof) const {
  position_ = position;
  // The serial identifies the record even when inserts and deletes shift row indices.
  currentSerial_ = position >= 0 ? data_->serials[view_[position]] : 0;
  bof_ = bof;
  eof_ = eof;
  UpdateFastRow();
}

// fastRow_ points at the edit buffer while editing, at the stored row otherwise, and is null when
// there is no record or the view is stale, so it never points into an outdated view.
void TTable::UpdateFastRow() const {
  if (data_ == nullptr) {
    fastRow_ = nullptr;
  } else if (state_ == dsEdit || state_ == dsInsert) {
    fastRow_ = buffer_.data();
  } else if (position_ < 0 || viewVersion_ != data_->version) {
    fastRow_ = nullptr;  // no record, or a view to rebuild first
  } else {
    // Cells are stored row by row: with 4 fields, row 3 starts at cell 12.
    fastRow_ = &data_->cells[static_cast<size_t>(view_[position_]) * data_->fields.size()];
  }
}

void TTable::First() {
  CheckActive();
  // Moving first posts a modified edit or cancels an unmodified one.
  CheckBrowseMode();
  Sync();
  SetPosition(view_.empty() ? -1 : 0, true, view_.empty());
  Notify(deDataSetScroll);
}

void TTable::Next() {
  CheckActive();
  CheckBrowseMode();
  Sync();
  if (position_ < 0 || position_ + 1 >= static_cast<int>(view_.size())) {
    // A loop until EOF therefore ends after the last record is visited.
    eof_ = true;  // stays on the last record
  } else {
    SetPosition(position_ + 1, false, false);
  }
  Notify(deDataSetScroll);
}

void TTable::Prior() {
  CheckActive();
  CheckBrowseMode();
  Sync();
  if (position_ <= 0) {
    bof_ = true;  // stays on the first record
  } else {
    SetPosition(position_ - 1, false, false);
  }
  Notify(deDataSetScroll);
}

void TTable::Last() {
  CheckActive();
  CheckBrowseMode();
  Sync();
  // On an empty set the position is -1 with BOF and EOF both true.
  SetPosition(static_cast<int>(view_.size()) - 1, view_.empty(), true);
  Notify(deDataSetScroll);
}

int TTable::RecordCount() const {
  CheckActive();
  Sync();
  return static_cast<int>(view_.size());
}

int TTable::RecNo() const {
  CheckActive();
  Sync();
  // 1-based; 0 when there is no current record.
  return position_ + 1;
}

std::string TTable::TextAt(int recNo, int field) const {
  // No CheckActive and no CheckBrowseMode: a closed table or a bad field gives "", and an edit in
  // progress is not disturbed.
  if (data_ == nullptr || field < 0 || field >= static_cast<int>(fields_.size())) return std::string();
  Sync();
  if (recNo < 1 || recNo > static_cast<int>(view_.size())) {
    // A record being appended or inserted is not in the set yet.
    return std::string();
  }
  // The record being edited shows its buffered, unposted values.
  if ((state_ == dsEdit) && recNo == position_ + 1) return DBValueText(buffer_[static_cast<size_t>(field)]);
  return DBValueText(data_->At(view_[static_cast<size_t>(recNo - 1)], field));
}

void TTable::SetRecNo(int recNo) {
  CheckActive();
  CheckBrowseMode();
  Sync();
  if (view_.empty()) return;
  // Out-of-range numbers are clamped: 0 goes to the first record, 99 with 5 records to the fifth.
  SetPosition(std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1, false, false);
  Notify(deDataSetScroll);
}

bool TTable::Locate(const std::string& fieldName, const std::string& value) {
  // An unknown field throws here, before a pending edit is posted.
  const int field = FieldByName(fieldName)->Index();
  CheckBrowseMode();
  Sync();
  const TFieldType type = data_->fields[field].DataType;
  // The first match in the filtered set becomes current; without a match the cursor stays put and
  // no event is sent.
  for (size_t i = 0; i < view_.size(); ++i) {
    if (FilterExpression::Equal(data_->At(view_[i], field), type, value, true)) {
      SetPosition(static_cast<int>(i), false, false);
      Notify(deDataSetScroll);
      return true;
    }
  }
  return false;
}

void TTable::Refresh() {
  CheckActive();
  CheckBrowseMode();
  Sync();
  Notify(deDataSetChange);
}

// ---- fields -----------------------------------------------------------------------------------

TField* TTable::FindField(const std::string& name) {
  CheckActive();
  int index;
  // Only names that were found are cached, under the spelling asked for; a miss asks the shared
  // rows again on each call.
  const auto it = fieldLookup_.find(name);
  if (it != fieldLookup_.end()) {
    index = it->second;
  } else {
    index = data_->FindField(name);
    if (index < 0) return nullptr;
    fieldLookup_.emplace(name, index);
  }
  // The hint is the index after the one found, wrapping to 0 after the last: with 4 fields,
  // finding index 1 sets 2 and finding index 3 sets 0.
  fieldHint_ = static_cast<size_t>(index) + 1 == fieldNames_.size() ? 0 : index + 1;
  return fields_[index].get();
}

TField* TTable::FieldByNameSlow(const std::string& name) {
  TField* field = FindField(name);
  if (field == nullptr)
    throw EDatabaseError("La tabla '" + tableName_ + "' no tiene el campo '" + name + "'.");
  return field;
}

TField* TTable::FieldsOutOfRange(int index) {
  // On a closed table the "not open" error is thrown instead.
  CheckActive();
  throw EDatabaseError("La tabla '" + tableName_ + "' no tiene ningún campo en la posición " +
                       std::to_string(index) + ".");
}

std::vector<std::string> TTable::GetFieldNames() const {
  CheckActive();
  std::vector<std::string> names;
  for (const TFieldDef& field : data_->fields) names.push_back(field.Name);
  return names;
}

const TFieldDef& TTable::FieldDef(int field) const {
  CheckActive();
  return data_->fields[field];
}

const DBValue& TTable::CurrentValueSlow(int field) const {
  CheckActive();
  Sync();
  UpdateFastRow();
  // While editing or adding, reads come from the buffer, not from the stored row.
  if (state_ == dsEdit || state_ == dsInsert) return buffer_[field];
  if (position_ < 0) return EmptyValue();
  return data_->At(view_[position_], field);
}

void TTable::WriteValue(int field, DBValue value) {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) {
    throw EDatabaseError(
        "La tabla '" + tableName_ +
        "' no está en edición: hace falta Edit, Append o Insert antes de escribir en el campo '" +
        data_->fields[field].Name + "'.");
  }
  // An empty text is stored as empty (null), so empty text and null are one value.
  if (value.kind == DBValue::Text && value.text.empty()) value = DBValue{};
  buffer_[field] = std::move(value);
  modified_ = true;
}

// ---- filter -----------------------------------------------------------------------------------

void TTable::SetFilter(const std::string& expression) {
  // While closed or unfiltered the text is only kept; it is parsed at Open or when Filtered is
  // switched on.
  if (!Active() || !filtered_) {
    filter_ = expression;
    return;
  }
  CheckBrowseMode();
  std::unique_ptr<FilterExpression> parsed;
  // A pending edit is settled first; then a bad expression throws before filter_ changes, keeping
  // the old filter.
  if (!Trim(expression).empty()) parsed = FilterExpression::Parse(expression, *data_);
  filter_ = expression;
  filterExpression_ = std::move(parsed);
  // A new filter goes back to the first record.
  RebuildView(0, 0);
  SetPosition(view_.empty() ? -1 : 0, true, view_.empty());
  Notify(deDataSetChange);
}

void TTable::SetFiltered(bool filtered) {
  if (!Active()) {
    filtered_ = filtered;
    return;
  }
  // Setting the current value sends no event.
  if (filtered == filtered_) return;
  CheckBrowseMode();
  std::unique_ptr<FilterExpression> parsed;
  if (filtered && !Trim(filter_).empty()) parsed = FilterExpression::Parse(filter_, *data_);
  filtered_ = filtered;
  filterExpression_ = std::move(parsed);
  RebuildView(0, 0);
  SetPosition(view_.empty() ? -1 : 0, true, view_.empty());
  Notify(deDataSetChange);
}

// ---- writing ----------------------------------------------------------------------------------

void TTable::CheckBrowseMode() {
  // Post may throw, leaving the table in edit.
  if (state_ != dsEdit && state_ != dsInsert) return;
  if (modified_) {
    Post();
  } else {
    Cancel();
  }
}

// Sends no events; each caller notifies in its own order.
void TTable::LeaveEditing() {
  buffer_.clear();
  modified_ = false;
  editSerial_ = 0;
  insertBeforeSerial_ = 0;
  state_ = dsBrowse;
  UpdateFastRow();
}

void TTable::Append() {
  CheckActive();
  RequireWritable();
  CheckBrowseMode();
  Sync();
  // A new record starts all empty; insertBeforeSerial_ 0 adds it at the end.
  buffer_.assign(data_->fields.size(), DBValue{});
  insertBeforeSerial_ = 0;
  modified_ = false;
  state_ = dsInsert;
  UpdateFastRow();
  Notify(deUpdateState);
}

void TTable::Insert() {
  CheckActive();
  RequireWritable();
  CheckBrowseMode();
  Sync();
  buffer_.assign(data_->fields.size(), DBValue{});
  // Inserted before the current record; with no current record the serial is 0 and it goes at the
  // end.
  insertBeforeSerial_ = currentSerial_;
  modified_ = false;
  state_ = dsInsert;
  UpdateFastRow();
  Notify(deUpdateState);
}

void TTable::Edit() {
  CheckActive();
  // Called while already editing or adding it does nothing; with no current record it appends
  // instead.
  if (state_ == dsEdit || state_ == dsInsert) return;
  RequireWritable();
  Sync();
  if (position_ < 0) {
    Append();
    return;
  }
  const int row = view_[position_];
  // Writes go to this copy of the row until Post stores it.
  buffer_.assign(data_->cells.begin() + static_cast<long>(row) * data_->FieldCount(),
                 data_->cells.begin() + static_cast<long>(row + 1) * data_->FieldCount());
  editSerial_ = currentSerial_;
  modified_ = false;
  state_ = dsEdit;
  UpdateFastRow();
  Notify(deUpdateState);
}

void TTable::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  Sync();
  int row;
  if (state_ == dsEdit) {
    // The row is found again by serial, as writes by other tables may have moved it; a deleted
    // record throws and the buffer is kept.
    row = data_->FindSerial(editSerial_);
    if (row < 0)
      throw EDatabaseError("El registro que se estaba editando ya no está en la tabla '" + tableName_ + "'.");
    database_->UpdateRow(*data_, row, buffer_);
  } else {
    const int before = insertBeforeSerial_ != 0 ? data_->FindSerial(insertBeforeSerial_) : -1;
    row = database_->InsertRow(*data_, before, buffer_);
  }
  const unsigned long long serial = data_->serials[row];
  LeaveEditing();
  // The stored record becomes current; when the filter hides it, the record that follows it in
  // the filtered set (or the last one) does.
  RebuildView(serial, 0);
  if (currentSerial_ != serial && !view_.empty()) {
    // With view {2, 5, 9} and the stored row 6 hidden, the record of row 9 becomes current; for a
    // hidden row 10 the last one does.
    const auto next = std::upper_bound(view_.begin(), view_.end(), row);
    SetPosition(
        next == view_.end() ? static_cast<int>(view_.size()) - 1 : static_cast<int>(next - view_.begin()),
        false, false);
  } else {
    SetPosition(position_, view_.empty(), view_.empty());
  }
  // Other tables open on the same rows resync and tell their controls.
  NotifyOtherViewers();
  Notify(deUpdateState);
  Notify(deDataSetChange);
}

void TTable::Cancel() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  LeaveEditing();
  // Sync picks up writes other tables made during the edit.
  Sync();
  Notify(deUpdateState);
  Notify(deDataSetChange);
}

void TTable::Delete() {
  CheckActive();
  // Deleting a record being added just drops it, as nothing is stored yet.
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  RequireWritable();
  Sync();
  if (position_ < 0)
    throw EDatabaseError("La tabla '" + tableName_ + "' no tiene ningún registro que borrar.");
  const int position = position_;
  // In edit state the stored row is deleted and the buffered changes are dropped.
  database_->DeleteRow(*data_, view_[position]);
  const bool wasEditing = state_ == dsEdit;
  LeaveEditing();
  // The position is kept so the following record moves into its place; deleting the last record
  // makes the new last one current.
  RebuildView(0, position);
  SetPosition(position_, view_.empty(), view_.empty());
  NotifyOtherViewers();
  if (wasEditing) Notify(deUpdateState);
  Notify(deDataSetChange);
}

void TTable::EmptyTable() {
  if (!Active()) {
    // On a closed table the rows are emptied through the database; when rows come back, each table
    // open on them resyncs.
    std::shared_ptr<TableData> data = Database::ForAlias(databaseName_)->EmptyTable(tableName_);
    if (data != nullptr) {
      const auto viewers = data->viewers;
      for (TTable* viewer : viewers) viewer->SharedRowsChanged();
    }
    return;
  }
  RequireWritable();
  database_->EmptyTable(data_->name);
  // An edit in progress is dropped, as its row no longer exists.
  if (state_ == dsEdit || state_ == dsInsert) {
    LeaveEditing();
    Notify(deUpdateState);
  }
  RebuildView(0, 0);
  NotifyOtherViewers();
  Notify(deDataSetChange);
}

void TTable::CreateTable() {
  if (Active()) throw EDatabaseError("La tabla '" + tableName_ + "' debe estar cerrada para crearla.");
  // Uses the columns the caller put in FieldDefs while the table was closed.
  Database::ForAlias(databaseName_)->CreateTable(tableName_, fieldDefs_.All());
}

// ---- notifications ----------------------------------------------------------------------------

void TTable::SharedRowsChanged() {
  Sync();
  Notify(deDataSetChange);
}

void TTable::NotifyOtherViewers() {
  // A copy is walked because a handler may open or close tables, changing the list.
  const auto viewers = data_->viewers;
  for (TTable* viewer : viewers) {
    if (viewer != this) viewer->SharedRowsChanged();
  }
}

void TTable::AttachDataSource(TDataSource* source) {
  // Attaching a source twice keeps one entry.
  if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end()) {
    dataSources_.push_back(source);
  }
}

void TTable::DetachDataSource(TDataSource* source) {
  dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source), dataSources_.end());
}

void TTable::Notify(TDataEvent event) {
  // A copy, as a source may detach during its handlers.
  const auto sources = dataSources_;
  for (TDataSource* source : sources) source->Notify(event);
}

// ---- transactions -----------------------------------------------------------------------------

TTransaction::TTransaction(const std::string& alias) : database_(Database::ForAlias(alias)) {
  // active_ is set only once BeginGroup returns, so a constructor that throws leaves nothing to
  // roll back.
  database_->BeginGroup();
  active_ = true;
}

TTransaction::~TTransaction() {
  // Nothing to do once committed or rolled back.
  if (!active_) return;
  try {
    Rollback();
  } catch (...) {
    // Unwinding from another error: the rows are back whatever a data source's handler did.
  }
}

void TTransaction::Commit() {
  if (!active_) throw EDatabaseError("La transacción ya estaba terminada.");
  try {
    database_->CommitGroup();
  } catch (const EDatabaseError&) {
    Rollback();  // nothing of the group is stored: the tables show the rows as they were
    throw;
  }
  // On a failed commit Rollback has already cleared active_.
  active_ = false;
}

void TTransaction::Rollback() {
  if (!active_) return;
  // Cleared first, so a throw from RollbackGroup or a handler never leads the destructor to roll
  // back again.
  active_ = false;
  const auto restored = database_->RollbackGroup();
  // Every open table on each restored set of rows resyncs and tells its controls.
  for (const auto& data : restored) {
    const auto viewers = data->viewers;
    for (TTable* viewer : viewers) viewer->SharedRowsChanged();
  }
}
