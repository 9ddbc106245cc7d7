// Data-aware controls; see DBCtrls.h for their rules.
#include "gui/platform/ui/DBCtrls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <stdexcept>

#include "core/platform/Dialogs.h"
#include "gui/platform/ui/Clipbrd.h"
#include "gui/platform/ui/Forms.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---- TDataLink --------------------------------------------------------------------------------

void TDataLink::SetDataSource(TDataSource* source) {
  // A live link to the same source is kept without any notice. A source whose token has expired
  // counts as new even when the pointer is equal.
  if (source == source_ && (source == nullptr || !sourceAlive_.expired())) return;
  // Only a source that still lives is told to drop the link.
  if (source_ != nullptr && !sourceAlive_.expired()) source_->RemoveLink(id_);
  source_ = source;
  sourceAlive_.reset();
  id_ = 0;
  if (source_ != nullptr) {
    sourceAlive_ = source_->Token();
    // The id returned here is what RemoveLink needs later to drop this callback.
    id_ = source_->AddLink([this](TDataEvent event) {
      if (changed_) changed_(event);
    });
  }
  // The control is always told once, even when it is unlinked, so it can reload or clear what it
  // shows.
  if (changed_) changed_(deDataSetChange);
}

TTable* TDataLink::ActiveTable() const {
  if (source_ == nullptr || sourceAlive_.expired()) return nullptr;
  TTable* table = source_->DataSet();
  // The result is nullptr when there is no source, the source is gone, there is no dataset or the
  // dataset is closed.
  return table != nullptr && table->Active() ? table : nullptr;
}

// ---- TDBGrid ------------------------------------------------------------------------------------

void TColumnTitle::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Every column or title setter rebuilds the whole grid at once.
  grid_->Reload();
}

void TColumn::SetFieldName(const std::string& name) {
  fieldName_ = name;
  grid_->Reload();
}

void TColumn::SetWidth(int width) {
  width_ = width;
  grid_->Reload();
}

TField* TColumn::Field() const {
  TTable* table = grid_->link_.ActiveTable();
  // The field is looked up by name in the grid's active table; the result is nullptr when there is
  // no table or no such field.
  return table ? table->FindField(fieldName_) : nullptr;
}

TColumn* TDBGridColumns::Add() {
  // The new column's index is the count before the push; for example, the third column added gets
  // index 2.
  columns_.push_back(std::unique_ptr<TColumn>(new TColumn(grid_, Count())));
  grid_->Reload();
  return columns_.back().get();
}

TColumn* TDBGridColumns::Items(int index) const {
  // A bad index throws; it is never clamped.
  if (index < 0 || index >= Count())
    throw std::out_of_range("Índice de columna fuera de límites (" + std::to_string(index) + ").");
  return columns_[static_cast<size_t>(index)].get();
}

void TDBGridColumns::Clear() {
  columns_.clear();
  grid_->Reload();
}

TDBGrid::TDBGrid(TComponent* Owner)
    : TWinControl(Owner, new QTableWidget), link_([this](TDataEvent event) { DataChanged(event); }) {
  QTableWidget* table = Table();
  table->resize(320, 120);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  // The row height follows the font: the font's height plus 4 pixels.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  table->horizontalHeader()->setHighlightSections(false);
  table->setWordWrap(false);
  // Reload and ShowCurrentRow also move the current cell, but under CodeChange. FromCode filters
  // those moves, so only the user's row changes move the table.
  QObject::connect(table, &QTableWidget::currentCellChanged, table, [this](int row, int, int, int) {
    if (FromCode() || Destroying() || TApplication::Quiet()) return;
    Guarded([this, row] { RowPicked(row); });
  });
  QObject::connect(table, &QTableWidget::cellClicked, table, [this](int, int column) {
    if (FromCode() || Destroying() || TApplication::Quiet()) return;
    // Outside the defined columns, including every click when the grid shows the table's fields
    // with no columns, the handler gets nullptr as its sender.
    TColumn* clicked = column >= 0 && column < columns_.Count() ? columns_[column] : nullptr;
    Fire(OnCellClick, true, clicked);
  });
  SetDefaultColor(clWindow);
}

TDBGrid::~TDBGrid() {
  // Signals are blocked, so the table's teardown does not reach the lambdas of a grid that is half
  // destroyed.
  if (QTableWidget* table = Table()) table->blockSignals(true);
}

QTableWidget* TDBGrid::Table() const { return static_cast<QTableWidget*>(Widget()); }

void TDBGrid::SetDataSource(TDataSource* source) { link_.SetDataSource(source); }

std::vector<std::pair<std::string, std::string>> TDBGrid::ShownColumns() const {
  std::vector<std::pair<std::string, std::string>> shown;
  // Defined columns win, and an empty title falls back to the field name. With no columns, every
  // field of the table is shown under its own name.
  if (columns_.Count() > 0) {
    for (int i = 0; i < columns_.Count(); ++i) {
      TColumn* column = columns_[i];
      const std::string& title = column->Title()->Caption();
      shown.emplace_back(column->FieldName(), title.empty() ? column->FieldName() : title);
    }
  } else if (TTable* table = link_.ActiveTable()) {
    for (const std::string& name : table->GetFieldNames()) shown.emplace_back(name, name);
  }
  return shown;
}

void TDBGrid::DataChanged(TDataEvent event) {
  if (Destroying()) return;
  // A scroll only moves the selection; any other notice rebuilds the contents.
  if (event == deDataSetScroll) {
    ShowCurrentRow();
  } else {
    Reload();
  }
}

void TDBGrid::Reload() {
  QTableWidget* table = Table();
  if (!table) return;
  CodeChange change(*this);
  const auto shown = ShownColumns();
  TTable* data = link_.ActiveTable();
  std::vector<int> fields;
  for (const auto& [field, title] : shown) {
    TField* found = data ? data->FindField(field) : nullptr;
    // Each field index is resolved once per column; -1 marks an unknown field, whose cells stay
    // empty.
    fields.push_back(found ? found->Index() : -1);
  }
  // Painting is off while the grid is filled, and turned back on before the current row is shown.
  table->setUpdatesEnabled(false);
  table->clearContents();
  table->setColumnCount(static_cast<int>(shown.size()));
  QStringList titles;
  for (const auto& [field, title] : shown) titles << Q(title);
  table->setHorizontalHeaderLabels(titles);
  // Only defined columns set widths; their number equals shown.size() whenever there are any.
  for (int i = 0; i < columns_.Count(); ++i) table->setColumnWidth(i, columns_[i]->Width());
  const int rows = data ? data->RecordCount() : 0;
  table->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    for (size_t column = 0; column < fields.size(); ++column) {
      // Records are numbered from 1, so grid row 0 reads record 1.
      const std::string text = fields[column] >= 0 ? data->TextAt(row + 1, fields[column]) : std::string();
      table->setItem(row, static_cast<int>(column), new QTableWidgetItem(Q(text)));
    }
  }
  table->setUpdatesEnabled(true);
  ShowCurrentRow();
}

void TDBGrid::ShowCurrentRow() {
  QTableWidget* table = Table();
  if (!table) return;
  CodeChange change(*this);
  TTable* data = link_.ActiveTable();
  // RecNo is counted from 1; RecNo 3 becomes row 2. An empty or closed table gives -1.
  const int row = data && data->RecordCount() > 0 ? data->RecNo() - 1 : -1;
  if (row < 0 || row >= table->rowCount()) {
    table->clearSelection();
    table->setCurrentCell(-1, -1);
    return;
  }
  // The user's column is kept; -1, meaning no current column, becomes 0.
  const int column = std::max(0, table->currentColumn());
  table->setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TDBGrid::RowPicked(int row) {
  TTable* data = link_.ActiveTable();
  // Row -1, which comes when the current cell is cleared, leaves the table where it is.
  if (!data || row < 0) return;
  data->SetRecNo(row + 1);
}

std::vector<std::string> TDBGrid::Titles() const {
  std::vector<std::string> titles;
  QTableWidget* table = Table();
  // These read back the widget, which is what the user sees, not the table.
  for (int i = 0; i < table->columnCount(); ++i) {
    QTableWidgetItem* item = table->horizontalHeaderItem(i);
    titles.push_back(item ? item->text().toStdString() : std::string());
  }
  return titles;
}

std::vector<std::string> TDBGrid::RowTexts(int row) const {
  std::vector<std::string> texts;
  QTableWidget* table = Table();
  if (row < 0 || row >= table->rowCount()) return texts;
  for (int i = 0; i < table->columnCount(); ++i) {
    QTableWidgetItem* item = table->item(row, i);
    texts.push_back(item ? item->text().toStdString() : std::string());
  }
  return texts;
}

int TDBGrid::RowCount() const { return Table()->rowCount(); }

int TDBGrid::Row() const {
  QTableWidget* table = Table();
  // Gives -1 whenever nothing is selected, even when Qt still keeps a current row.
  return table->selectedItems().isEmpty() ? -1 : table->currentRow();
}

// ---- TDBNavigator -----------------------------------------------------------------------------

namespace {

struct NavigatorButton {
  const char* glyph;
  const char* hint;
};

// Entry i belongs to the button whose TNavigateBtn value is i, from nbFirst to nbRefresh, so the
// order must follow the enum.
constexpr NavigatorButton kNavigatorButtons[] = {
    {"|◀", "Primer registro"}, {"◀", "Registro anterior"}, {"▶", "Registro siguiente"},
    {"▶|", "Último registro"}, {"+", "Añadir registro"},   {"−", "Borrar registro"},
    {"✎", "Modificar registro"}, {"✓", "Guardar cambios"}, {"✗", "Descartar cambios"},
    {"↻", "Releer los datos"},
};

}  // namespace

TDBNavigator::TDBNavigator(TComponent* Owner)
    : TWinControl(Owner, new QWidget), link_([this](TDataEvent) { UpdateButtons(); }) {
  QWidget* widget = Widget();
  widget->resize(240, 25);
  for (int i = nbFirst; i <= nbRefresh; ++i) {
    auto* button = new QToolButton(widget);
    button->setText(QString::fromUtf8(kNavigatorButtons[i].glyph));
    button->setToolTip(QString::fromUtf8(kNavigatorButtons[i].hint));
    // The buttons take no focus, so clicking one leaves the keyboard focus on the form's edit.
    button->setFocusPolicy(Qt::NoFocus);
    const auto which = static_cast<TNavigateBtn>(i);
    QObject::connect(button, &QToolButton::clicked, button, [this, which] {
      if (Destroying() || TApplication::Quiet()) return;
      Guarded([this, which] { Act(which, true); });
    });
    buttons_[i] = button;
    visible_[i] = true;
  }
  Arrange();
  UpdateButtons();
}

void TDBNavigator::SetDataSource(TDataSource* source) { link_.SetDataSource(source); }

void TDBNavigator::SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons) {
  // Every button is hidden, then each listed one is shown. An empty list hides all of them, and a
  // duplicate does no harm.
  for (bool& visible : visible_) visible = false;
  for (TNavigateBtn button : buttons) visible_[button] = true;
  Arrange();
}

bool TDBNavigator::ButtonVisible(TNavigateBtn button) const { return visible_[button]; }

void TDBNavigator::Resized() { Arrange(); }

// Splits the width by integer right edges, so the rounding spreads out. With a width of 240 and 7
// buttons, the edges fall at 34, 68, 102 and so on, and the last one falls exactly at 240.
void TDBNavigator::Arrange() {
  QWidget* widget = Widget();
  if (!widget) return;
  int count = 0;
  for (bool visible : visible_) count += visible;
  // Guards against a division by zero when no button is visible.
  if (count == 0) count = 1;
  int x = 0;
  int shown = 0;
  for (int i = nbFirst; i <= nbRefresh; ++i) {
    buttons_[i]->setVisible(visible_[i]);
    if (!visible_[i]) continue;
    ++shown;
    const int right = widget->width() * shown / count;
    buttons_[i]->setGeometry(x, 0, right - x, widget->height());
    x = right;
  }
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const {
  TTable* table = link_.ActiveTable();
  // With no active table, every button is disabled.
  if (!table) return false;
  const bool editing = table->State() == dsEdit || table->State() == dsInsert;
  const bool records = table->RecordCount() > 0;
  switch (button) {
    case nbFirst:
    case nbPrior:
    case nbNext:
    case nbLast:
      return records && !editing;
    case nbInsert:
    case nbRefresh:
      return !editing && !table->ReadOnly();
    case nbDelete:
    case nbEdit:
      // Delete stays enabled while a record is being edited or inserted; Edit does not.
      return records && !table->ReadOnly() && (button == nbDelete || !editing);
    case nbPost:
    case nbCancel:
      return editing;
  }
  return false;
}

void TDBNavigator::UpdateButtons() {
  if (Destroying()) return;
  for (int i = nbFirst; i <= nbRefresh; ++i) buttons_[i]->setEnabled(ButtonEnabled(static_cast<TNavigateBtn>(i)));
}

void TDBNavigator::BtnClick(TNavigateBtn button) { Act(button, false); }

// A disabled button or a missing table does nothing to the data, but the buttons are still
// refreshed and OnClick still fires. BtnClick passes guarded=false, so its exceptions reach the
// caller.
void TDBNavigator::Act(TNavigateBtn button, bool guarded) {
  TTable* table = link_.ActiveTable();
  if (table && ButtonEnabled(button)) {
    switch (button) {
      case nbFirst:
        table->First();
        break;
      case nbPrior:
        table->Prior();
        break;
      case nbNext:
        table->Next();
        break;
      case nbLast:
        table->Last();
        break;
      case nbInsert:
        table->Insert();
        break;
      case nbDelete:
        // Asks for confirmation only when confirmDelete_ is set; Cancel leaves the record.
        if (!confirmDelete_ || ::MessageBox("¿Borrar el registro?", "Confirmar", MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
          table->Delete();
        break;
      case nbEdit:
        table->Edit();
        break;
      case nbPost:
        table->Post();
        break;
      case nbCancel:
        table->Cancel();
        break;
      case nbRefresh:
        table->Refresh();
        break;
    }
  }
  UpdateButtons();
  Fire(OnClick, guarded, this, button);
}

// ---- TDBEdit ----------------------------------------------------------------------------------

TDBEdit::TDBEdit(TComponent* Owner)
    : TEdit(Owner), link_([this](TDataEvent) {
        // While showing_ is set, the control's own writes would make the table send notices that
        // put the old text back, so they are ignored.
        if (!showing_) ShowField();
      }) {
  auto* line = static_cast<QLineEdit*>(Widget());
  QObject::connect(line, &QLineEdit::textChanged, line, [this] {
    // Text put there by ShowField (showing_) or under CodeChange is not taken as typing.
    if (FromCode() || showing_ || Destroying() || TApplication::Quiet()) return;
    Typed();
  });
}

void TDBEdit::SetDataSource(TDataSource* source) { link_.SetDataSource(source); }

void TDBEdit::SetDataField(const std::string& field) {
  dataField_ = field;
  ShowField();
}

TField* TDBEdit::Field() const {
  TTable* table = link_.ActiveTable();
  return table && !dataField_.empty() ? table->FindField(dataField_) : nullptr;
}

void TDBEdit::ShowField() {
  // A pending unwritten text is not overwritten by the field's stored value.
  if (Destroying() || pending_) return;
  TField* field = Field();
  showing_ = true;
  try {
    SetText(field ? field->AsString() : std::string());
  } catch (...) {
    showing_ = false;
    throw;
  }
  showing_ = false;
}

void TDBEdit::Typed() {
  TField* field = Field();
  if (!field || ReadOnly()) return;
  TTable* table = field->DataSet();
  showing_ = true;  // the table's own notices must not put the old value back while typing
  try {
    // The first keystroke on a browsed record puts the table into edit mode.
    if (table->State() == dsBrowse) table->Edit();
    field = Field();
    field->SetAsString(Text());
    pending_ = false;
  } catch (const EDatabaseError&) {
    pending_ = true;  // written again when the edit is left
  } catch (const std::exception&) {
    pending_ = true;
  }
  showing_ = false;
}

void TDBEdit::Exiting() {
  if (!pending_) return;
  // Cleared before the write, so that ShowField, which returns at once while something is pending,
  // can put the stored value back on failure.
  pending_ = false;
  TField* field = Field();
  if (!field) return;
  try {
    field->SetAsString(Text());
  } catch (...) {
    ShowField();
    throw;
  }
}

// ---- TDBImage ---------------------------------------------------------------------------------

void TDBImage::CopyToClipboard() const { Clipboard()->Assign(Picture()); }
