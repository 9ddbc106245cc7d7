// Data-aware controls: a grid, a navigator and an edit that show a table through a TDataSource
// (core/platform/db/DB.h) and follow its cursor.
//
// TDBGrid shows the records of its data source's table, read-only, one row per record of the
// filtered set, in the columns of Columns() (a field and a title each: Unicode titles such as
// "λ (W/mK)" as given) or, with no columns declared, one per field titled with its name. It
// keeps these rules:
// - The highlighted row is the table's current record: moving the table's cursor from code moves
//   it and fires nothing. Any change of the table (records written, deleted, filtered, the table
//   opened or closed) redraws the rows.
// - A user's click on a cell moves the table's cursor to that record, then fires
//   OnCellClick(Column). Moving with the keyboard moves the cursor and fires nothing.
//
// TDBNavigator has the buttons of VisibleButtons (all of them unless set) to move the table's
// cursor, append, delete, edit, post, cancel and refresh. A button (a user's click, or BtnClick
// from code) does its action, then fires OnClick(Sender, Button): for the user guarded, from code
// inside the call. Delete first asks "¿Borrar el registro?" with OK and Cancel when ConfirmDelete
// (the default) and deletes only on OK; OnClick fires either way. A button with nothing to act on
// (no table, an empty table for Delete) does nothing but fire OnClick; a database error of the
// action goes to the exception box for a user's click and to the caller from code (OnClick does
// not fire then).
//
// TDBEdit is an edit (TEdit's rules) showing DataField of the current record, refreshed whenever
// the table moves or changes (the text set so fires OnChange, as any text set from code). Typing
// puts the table into editing when it is browsing and writes the field at each change; a text
// the field refuses (a letter in a number field) is written again when the edit is left, and
// the error then goes to the exception box, the field keeping its last value.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/db/DBTables.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/StdCtrls.h"

class QTableWidget;
class QToolButton;
class TDBGrid;

// Follows a data source: the link every data-aware control keeps. Calls `changed` with each event
// of the source's table; forgets the source when either goes.
class TDataLink {
 public:
  explicit TDataLink(std::function<void(TDataEvent)> changed) : changed_(std::move(changed)) {}
  ~TDataLink() { SetDataSource(nullptr); }
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;
  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* source);
  // The source's table when it is open; nullptr otherwise.
  TTable* ActiveTable() const;

 private:
  std::function<void(TDataEvent)> changed_;
  TDataSource* source_ = nullptr;
  std::weak_ptr<const bool> sourceAlive_;
  int id_ = 0;
};

class TColumnTitle {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  friend class TColumn;
  explicit TColumnTitle(TDBGrid* grid) : grid_(grid) {}
  TDBGrid* grid_;
  std::string caption_;
};

class TColumn {
 public:
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  TColumnTitle* Title() { return &title_; }
  int Width() const { return width_; }
  void SetWidth(int width);
  int Index() const { return index_; }
  // The table's field the column shows; nullptr when the table is closed or has no such field.
  TField* Field() const;

 private:
  friend class TDBGridColumns;
  TColumn(TDBGrid* grid, int index) : grid_(grid), title_(grid), index_(index) {}
  TDBGrid* grid_;
  std::string fieldName_;
  TColumnTitle title_;
  int width_ = 64;
  int index_;
};

class TDBGridColumns {
 public:
  TColumn* Add();
  int Count() const { return static_cast<int>(columns_.size()); }
  TColumn* Items(int index) const;
  TColumn* operator[](int index) const { return Items(index); }
  void Clear();

 private:
  friend class TDBGrid;
  explicit TDBGridColumns(TDBGrid* grid) : grid_(grid) {}
  TDBGrid* grid_;
  std::vector<std::unique_ptr<TColumn>> columns_;
};

using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TDBGrid : public TWinControl {
 public:
  explicit TDBGrid(TComponent* Owner);
  ~TDBGrid() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  TDBGridColumns& Columns() { return columns_; }
  // The texts shown: the titles, and the cells of row `row` (0-based).
  std::vector<std::string> Titles() const;
  std::vector<std::string> RowTexts(int row) const;
  int RowCount() const;
  // The highlighted row (the table's current record, 0-based); -1 when none.
  int Row() const;

  TDBGridClickEvent OnCellClick;

 protected:
  void ApplyColor() override { ApplyFieldColor(); }

 private:
  friend class TColumn;
  friend class TColumnTitle;
  friend class TDBGridColumns;
  QTableWidget* Table() const;
  void DataChanged(TDataEvent event);
  void Reload();
  void ShowCurrentRow();
  void RowPicked(int row);
  // The columns shown: the declared ones, or one per field.
  std::vector<std::pair<std::string, std::string>> ShownColumns() const;  // field, title

  TDBGridColumns columns_{this};
  TDataLink link_;
};

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TNavClickEvent = std::function<void(TObject* Sender, TNavigateBtn Button)>;

class TDBNavigator : public TWinControl {
 public:
  explicit TDBNavigator(TComponent* Owner);

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  void SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons);
  bool ButtonVisible(TNavigateBtn button) const;
  bool ConfirmDelete() const { return confirmDelete_; }
  void SetConfirmDelete(bool confirm) { confirmDelete_ = confirm; }
  // Whether a button can act now (its table open, a record to act on, the right state).
  bool ButtonEnabled(TNavigateBtn button) const;
  // Does what a click on the button does (rules above).
  void BtnClick(TNavigateBtn button);

  TNavClickEvent OnClick;

 protected:
  void Resized() override;

 private:
  friend class TestDriver;
  QToolButton* Button(TNavigateBtn button) const { return buttons_[button]; }
  void Act(TNavigateBtn button, bool guarded);
  void Arrange();
  void UpdateButtons();

  QToolButton* buttons_[nbRefresh + 1] = {};
  bool visible_[nbRefresh + 1];
  bool confirmDelete_ = true;
  TDataLink link_;
};

class TDBEdit : public TEdit {
 public:
  explicit TDBEdit(TComponent* Owner);

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  const std::string& DataField() const { return dataField_; }
  void SetDataField(const std::string& field);
  // The field shown; nullptr when the table is closed or has no such field.
  TField* Field() const;

 protected:
  void Exiting() override;

 private:
  void ShowField();
  void Typed();

  std::string dataField_;
  bool showing_ = false;  // the text is being set from the field
  bool pending_ = false;  // a typed text the field refused
  TDataLink link_;
};

// A picture that carries an image to the clipboard (the reports copy their drawings through it):
// a TImage whose CopyToClipboard puts its Picture on the clipboard.
class TDBImage : public TImage {
 public:
  explicit TDBImage(TComponent* Owner) : TImage(Owner) {}
  void CopyToClipboard() const;
};
