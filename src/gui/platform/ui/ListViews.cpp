// List views, tree views and picture lists; see ListViews.h for their rules.
#include "gui/platform/ui/ListViews.h"

#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>

#include "gui/platform/ui/Forms.h"

namespace {

// Item-data role under which column 0 of each Qt item holds a pointer to its TListItem or
// TTreeNode; the wrapper constructors set it and WrapperOf reads it back.
constexpr int kWrapperRole = Qt::UserRole + 7;  // the TListItem / TTreeNode of a Qt item

QString Q(const std::string& text) { return QString::fromStdString(text); }

template <class T>
T* WrapperOf(const QTreeWidgetItem* item) {
  if (!item) return nullptr;
  // The cast is unchecked, so the caller must ask for the wrapper type its view creates: TListItem
  // for a TListView, TTreeNode for a TTreeView. An item without the role yields nullptr.
  return static_cast<T*>(item->data(0, kWrapperRole).value<void*>());
}

// Shared by the index-checked accessors of columns, rows and nodes; the message carries the
// rejected index.
[[noreturn]] void OutOfRange(int index) {
  throw std::out_of_range("Índice de lista fuera de límites (" + std::to_string(index) + ").");
}

// A missing image list, or an index the list rejects (Image returns a null image, e.g. the default
// index -1), gives an empty icon, which clears the item's picture.
QIcon IconOf(const TImageList* images, int index) {
  if (!images) return QIcon();
  const QImage image = images->Image(index);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// The selection shown while the view has no focus: the active colours (kept), or the field's
// own colours (hidden).
void ShowSelectionUnfocused(QWidget* widget, bool hide) {
  // Works on a copy of the palette and writes it back, so only the Inactive Highlight and
  // HighlightedText colours change.
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    // With hide true, Highlight takes the Base colour and HighlightedText takes the Text colour,
    // so an unfocused selected row looks like any other row. With hide false, the Inactive group
    // copies the Active colours and the row stays highlighted.
    const QColor shown = hide ? palette.color(QPalette::Active, role == QPalette::Highlight ? QPalette::Base
                                                                                            : QPalette::Text)
                              : palette.color(QPalette::Active, role);
    palette.setColor(QPalette::Inactive, role, shown);
  }
  widget->setPalette(palette);
}

// Fires the view's OnClick when a mouse button is pressed and released over its rows' area.
class ClickWatcher : public QObject {
 public:
  // The watcher is parented to the viewport, so Qt deletes it with the viewport. Filtering the
  // viewport rather than the tree catches clicks on rows and on the empty area below them.
  ClickWatcher(QWidget* viewport, std::function<void()> click) : QObject(viewport), click_(std::move(click)) {
    viewport->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      // Only a left-button press arms the watcher; any other button disarms it.
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      auto* widget = static_cast<QWidget*>(watched);
      // Fires only when the release lies inside the viewport, so pressing on a row and dragging
      // out before releasing gives no click.
      if (widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) click_();
    }
    // Returns false so the view still handles the event, and a click both selects the row and
    // fires OnClick.
    return false;
  }

 private:
  std::function<void()> click_;
  bool pressed_ = false;
};

}  // namespace

// ---- TImageList ---------------------------------------------------------------------------

int TImageList::Add(const QImage& image) {
  // A null image is stored as is. Any other image is stretched to Width x Height, ignoring its
  // aspect ratio. Changing Width or Height later does not rescale pictures already added.
  images_.push_back(image.isNull() ? image
                                   : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  // The index of the picture just appended, e.g. 0 for the first Add.
  return Count() - 1;
}

QImage TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return QImage();
  return images_[static_cast<size_t>(index)];
}

// ---- TListView: columns ---------------------------------------------------------------------

void TListColumn::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Each column change rebuilds every title and width in the Qt header.
  view_->ApplyColumns();
}

void TListColumn::SetWidth(int width) {
  width_ = width;
  view_->ApplyColumns();
}

TListColumn* TListColumns::Add() {
  // The column's index is its position at creation: the first Add gives 0.
  columns_.push_back(std::unique_ptr<TListColumn>(new TListColumn(view_, Count())));
  view_->ApplyColumns();
  return columns_.back().get();
}

TListColumn* TListColumns::Items(int index) const {
  if (index < 0 || index >= Count()) OutOfRange(index);
  return columns_[static_cast<size_t>(index)].get();
}

void TListColumns::Clear() {
  columns_.clear();
  view_->ApplyColumns();
}

// ---- TListView: items -----------------------------------------------------------------------

TListItem::TListItem(TListView* view, QTreeWidgetItem* item) : view_(view), item_(item) {
  // Lets ItemOf map a Qt item from a signal or a delegate index back to this wrapper.
  item->setData(0, kWrapperRole, QVariant::fromValue(static_cast<void*>(this)));
  // Any change to SubItems rewrites all of the row's texts and flags.
  subItems_.OnChanged = [this](TStringsChange, int) { ShowTexts(); };
  ShowTexts();
}

TListItem::~TListItem() = default;

void TListItem::ShowTexts() {
  // The guard stays open for the whole method, so the Qt changes below count as made by code.
  TListView::CodeChange change(*view_);
  item_->setText(0, Q(caption_));
  // Also blanks columns that lie beyond the sub-items. With 3 columns and 1 sub-item, column 1
  // gets SubItems[0] and column 2 gets an empty text.
  const int columns = std::max(item_->columnCount(), subItems_.Count() + 1);
  for (int i = 1; i < columns; ++i) item_->setText(i, i - 1 < subItems_.Count() ? Q(subItems_[i - 1]) : QString());
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Combined with the view's edit triggers, this flag decides whether F2 or a click on the
  // selected row opens the caption editor.
  if (!view_->readOnly_) flags |= Qt::ItemIsEditable;
  if (view_->checkboxes_) {
    flags |= Qt::ItemIsUserCheckable;
    // Only sets a state when none is stored, so a row's tick survives repeated ShowTexts calls,
    // e.g. when ReadOnly or SmallImages changes.
    if (!item_->data(0, Qt::CheckStateRole).isValid()) item_->setCheckState(0, Qt::Unchecked);
  } else {
    // Removing the check-state data also removes the check box from the row.
    item_->setData(0, Qt::CheckStateRole, QVariant());
  }
  item_->setFlags(flags);
  item_->setIcon(0, IconOf(view_->smallImages_, imageIndex_));
}

void TListItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  TListView::CodeChange change(*view_);
  // Only column 0 changes here; sub-items, flags and icon are left as they are.
  item_->setText(0, Q(caption));
}

bool TListItem::Checked() const { return item_->checkState(0) == Qt::Checked; }

void TListItem::SetChecked(bool checked) {
  TListView::CodeChange change(*view_);
  item_->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool TListItem::Selected() const { return item_->isSelected(); }

// Deselecting a row that is not selected leaves the current selection untouched.
void TListItem::SetSelected(bool selected) {
  if (selected) {
    view_->SetSelected(this);
  } else if (Selected()) {
    view_->SetSelected(nullptr);
  }
}

bool TListItem::Focused() const { return view_->Tree()->currentItem() == item_; }

// Unfocusing a row that does not hold the focus leaves the focus where it is.
void TListItem::SetFocused(bool focused) {
  if (focused) {
    view_->SetItemFocused(this);
  } else if (Focused()) {
    view_->SetItemFocused(nullptr);
  }
}

void TListItem::SetImageIndex(int index) {
  imageIndex_ = index;
  item_->setIcon(0, IconOf(view_->smallImages_, index));
}

// The Qt top-level position matches this row's position in items_, because Insert places a row at
// the same index in both.
int TListItem::Index() const { return view_->Tree()->indexOfTopLevelItem(item_); }

// Erasing the row from items_ destroys this object, so the caller must not use the pointer after
// the call.
void TListItem::Delete() { view_->items_.Delete(Index()); }

bool TListItem::EditCaption() {
  if (view_->readOnly_) return false;
  QTreeWidget* tree = view_->Tree();
  // Scrolls first so that the editor opens on a visible row.
  tree->scrollToItem(item_);
  tree->editItem(item_, 0);
  // Reports whether the delegate actually created an editor; editItem may open none, e.g. while
  // the view is hidden.
  return view_->IsEditing();
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  // Out-of-range positions are clamped: with 3 rows, 10 appends at 3 and -1 inserts at 0.
  index = std::clamp(index, 0, Count());
  auto* item = new QTreeWidgetItem;
  {
    TListView::CodeChange change(*view_);
    view_->Tree()->insertTopLevelItem(index, item);
  }
  // The wrapper is built after the Qt item is in the tree. Its constructor runs ShowTexts, which
  // needs the item in place to read its column count.
  auto* wrapper = new TListItem(view_, item);
  items_.insert(items_.begin() + index, std::unique_ptr<TListItem>(wrapper));
  return wrapper;
}

TListItem* TListItems::Item(int index) const {
  if (index < 0 || index >= Count()) OutOfRange(index);
  return items_[static_cast<size_t>(index)].get();
}

// Linear search; returns -1 for a pointer that is not, or no longer, one of this list's rows.
int TListItems::IndexOf(const TListItem* item) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<size_t>(i)].get() == item) return i;
  }
  return -1;
}

void TListItems::Delete(int index) {
  // Item throws for a bad index before anything is changed.
  TListItem* item = Item(index);
  // The Qt item is deleted before the wrapper, which the erase below destroys.
  view_->ItemGoing(item);
  items_.erase(items_.begin() + index);
}

void TListItems::Clear() {
  TListView::CodeChange change(*view_);
  QTreeWidget* tree = view_->Tree();
  // Selection and current index are cleared before the items go, and selected_ is reset directly,
  // so Clear fires no OnChange.
  tree->clearSelection();
  tree->selectionModel()->clearCurrentIndex();
  tree->clear();
  view_->selected_ = nullptr;
  items_.clear();
}

void TListItems::BeginUpdate() {
  // A nesting counter: only the outermost Begin/End pair switches drawing. Begin, Begin, End still
  // leaves drawing off.
  if (updating_++ == 0) view_->Tree()->setUpdatesEnabled(false);
}

void TListItems::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the counter never goes below 0.
  if (updating_ > 0 && --updating_ == 0) view_->Tree()->setUpdatesEnabled(true);
}

// ---- TListView --------------------------------------------------------------------------------

// Draws grid lines and, without RowSelect, the selection on the caption only; hands the typed
// caption to the view when editing ends.
class TListView::Delegate : public QStyledItemDelegate {
 public:
  Delegate(TListView* view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}
  bool editing = false;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown(option);
    // Without RowSelect, only column 0 is drawn as selected; the other cells of the row are drawn
    // plain.
    if (!view_->rowSelect_ && index.column() > 0) shown.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, shown, index);
    // Grid lines are the right and bottom edges of each cell in light grey, so neighbouring cells
    // together form a grid.
    if (view_->gridLines_) {
      painter->save();
      painter->setPen(QColor(208, 208, 208));
      const QRect r = option.rect;
      painter->drawLine(r.topRight(), r.bottomRight());
      painter->drawLine(r.bottomLeft(), r.bottomRight());
      painter->restore();
    }
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // These overrides are const in Qt, so the cast is needed to keep the editing flag that
    // IsEditing reads.
    auto* self = const_cast<Delegate*>(this);
    self->editing = true;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    const_cast<Delegate*>(this)->editing = false;
    QStyledItemDelegate::destroyEditor(editor, index);
  }
  // Replaces writing to the model: the typed text goes through Edited, so OnEdited can change or
  // veto it. Qt does not call this method when Escape cancels the edit, so the caption is kept.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Ignores editors that are not line edits, child indexes, and rows missing from items_.
    if (!line || index.parent().isValid() || index.row() >= view_->items_.Count()) return;
    view_->Edited(view_->items_.Item(index.row()), line->text().toStdString());
  }

 private:
  TListView* view_;
};

TListView::TListView(TComponent* Owner) : TWinControl(Owner, new QTreeWidget) {
  QTreeWidget* tree = Tree();
  tree->resize(121, 97);
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  tree->setAllColumnsShowFocus(true);
  // SingleSelection with SelectRows: at most one row is selected, and a click selects it whole.
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  // F2-style edit keys or a click on an already selected row open the editor; ShowTexts decides
  // per row whether it may open.
  tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  tree->setItemDelegate(new Delegate(this, tree));
  tree->header()->setSectionsMovable(false);
  // The tree is the connection's context, so the connection ends when the tree is destroyed.
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [this] { SelectionChangedByUser(); });
  new ClickWatcher(tree->viewport(), [this] {
    // No OnClick while the view is being destroyed or while TApplication is quiet.
    if (!Destroying() && !TApplication::Quiet()) Guarded([this] { Click(); });
  });
  SetDefaultColor(clWindow);
  // The default style is vsIcon, so this sets the single stretched column and hides the header.
  ApplyColumns();
  ApplySelectionColours();
}

TListView::~TListView() {
  // Blocks signals so that selection signals raised while the tree is torn down do not reach
  // SelectionChangedByUser.
  if (QTreeWidget* tree = Tree()) tree->blockSignals(true);
}

QTreeWidget* TListView::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

TListItem* TListView::ItemOf(const QTreeWidgetItem* item) const { return WrapperOf<TListItem>(item); }

void TListView::ApplyFont() {
  TWinControl::ApplyFont();
  // Reapplies the unfocused-selection colours after the base class has applied the font.
  ApplySelectionColours();
}

void TListView::ApplySelectionColours() { ShowSelectionUnfocused(Tree(), hideSelection_); }

void TListView::ApplyColumns() {
  QTreeWidget* tree = Tree();
  if (!tree) return;
  CodeChange change(*this);
  if (viewStyle_ == vsReport) {
    // Keeps at least one Qt column, so captions still show with no columns defined; with 0 columns
    // the header is hidden.
    const int count = std::max(1, columns_.Count());
    tree->setColumnCount(count);
    QStringList titles;
    for (int i = 0; i < columns_.Count(); ++i) titles << Q(columns_[i]->Caption());
    tree->setHeaderLabels(titles);
    // The last column is not stretched, so each column keeps exactly its set width.
    tree->header()->setStretchLastSection(false);
    for (int i = 0; i < columns_.Count(); ++i) tree->setColumnWidth(i, columns_[i]->Width());
    tree->setHeaderHidden(!showColumnHeaders_ || columns_.Count() == 0);
  } else {
    tree->setColumnCount(1);
    // In the other styles the single column fills the whole view width.
    tree->header()->setStretchLastSection(true);
    tree->setHeaderHidden(true);
  }
  tree->viewport()->update();
}

void TListView::SetViewStyle(TViewStyle style) {
  viewStyle_ = style;
  ApplyColumns();
}

void TListView::SetGridLines(bool gridLines) {
  gridLines_ = gridLines;
  Tree()->viewport()->update();
}

void TListView::SetRowSelect(bool rowSelect) {
  rowSelect_ = rowSelect;
  Tree()->viewport()->update();
}

void TListView::SetCheckboxes(bool checkboxes) {
  checkboxes_ = checkboxes;
  // Check boxes are per-row flags, so every row is reshown. ReadOnly and SmallImages below do the
  // same for the same reason.
  for (auto& item : items_.items_) item->ShowTexts();
}

void TListView::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  ApplySelectionColours();
}

void TListView::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  for (auto& item : items_.items_) item->ShowTexts();
}

void TListView::SetShowColumnHeaders(bool show) {
  showColumnHeaders_ = show;
  ApplyColumns();
}

void TListView::SetSmallImages(TImageList* images) {
  smallImages_ = images;
  for (auto& item : items_.items_) item->ShowTexts();
}

TListItem* TListView::Selected() const {
  QTreeWidget* tree = Tree();
  TListItem* first = nullptr;
  int firstIndex = -1;
  // Picks the selected row with the lowest top-level index and does not rely on the order of
  // selectedItems().
  for (QTreeWidgetItem* item : tree->selectedItems()) {
    const int index = tree->indexOfTopLevelItem(item);
    if (firstIndex < 0 || index < firstIndex) {
      firstIndex = index;
      first = ItemOf(item);
    }
  }
  return first;
}

void TListView::SetSelected(TListItem* item) { ChangeSelection(item); }

int TListView::ItemIndex() const {
  TListItem* item = Selected();
  return item ? item->Index() : -1;
}

void TListView::SetItemIndex(int index) {
  // An index outside 0..Count()-1 selects no row, as -1 does.
  ChangeSelection(index >= 0 && index < items_.Count() ? items_.Item(index) : nullptr);
}

void TListView::ChangeSelection(TListItem* item) {
  {
    CodeChange change(*this);
    QTreeWidget* tree = Tree();
    tree->clearSelection();
    // The selection is changed inside the guard, so SelectionChangedByUser ignores the resulting
    // signal and OnChange fires only once, below.
    if (item) item->item_->setSelected(true);
  }
  // Compares what the view now shows with the last reported row, so selecting the current row
  // again fires nothing. Here OnChange gets false; the user path passes true.
  TListItem* now = Selected();
  if (now == selected_) return;
  selected_ = now;
  Fire(OnChange, false, this);
}

TListItem* TListView::ItemFocused() const { return ItemOf(Tree()->currentItem()); }

void TListView::SetItemFocused(TListItem* item) {
  CodeChange change(*this);
  if (item) {
    // NoUpdate moves the focus rectangle without touching the selection, which keeps the focused
    // and selected rows apart.
    Tree()->setCurrentItem(item->item_, 0, QItemSelectionModel::NoUpdate);
  } else {
    Tree()->selectionModel()->clearCurrentIndex();
  }
}

bool TListView::IsEditing() const {
  // The constructor installed a Delegate, so the cast matches the delegate created there.
  auto* delegate = static_cast<Delegate*>(Tree()->itemDelegate());
  return delegate && delegate->editing;
}

void TListView::SelectionChangedByUser() {
  // Skips signals raised by code, by teardown, or while TApplication is quiet.
  if (FromCode() || Destroying() || TApplication::Quiet()) return;
  TListItem* now = Selected();
  if (now == selected_) return;
  selected_ = now;
  Fire(OnChange, true, this);
}

void TListView::Edited(TListItem* item, const std::string& text) {
  // A copy that the handler may change through its reference parameter; with no handler, the typed
  // text becomes the caption.
  std::string caption = text;
  if (OnEdited && !Destroying()) {
    // The handler is copied, so it may reassign OnEdited while it runs.
    auto handler = OnEdited;
    bool ok = false;
    Guarded([&] {
      handler(this, item, caption);
      ok = true;
    });
    if (!ok) return;  // the handler failed: the caption stays
  }
  // The handler may have deleted the row, so the caption is set only when the row is still in the
  // list.
  if (items_.IndexOf(item) >= 0) item->SetCaption(caption);
}

void TListView::ItemGoing(TListItem* item) {
  CodeChange change(*this);
  QTreeWidget* tree = Tree();
  // Selection and focus are read before the Qt item is deleted, because deleting it removes it
  // from the tree.
  const bool wasSelected = item->item_->isSelected();
  const bool wasFocused = tree->currentItem() == item->item_;
  // selected_ is reset without firing OnChange, so it never points at a destroyed row.
  if (selected_ == item) selected_ = nullptr;
  delete item->item_;
  // Clears whatever Qt moved the selection or the current index to, so no other row becomes
  // selected or focused.
  if (wasSelected) tree->clearSelection();
  if (wasFocused) tree->selectionModel()->clearCurrentIndex();
}

// ---- TTreeView: nodes -------------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeView* view, TTreeNode* parent, QTreeWidgetItem* item)
    : view_(view), parent_(parent), item_(item) {
  // Lets NodeOf map a Qt item back to this node.
  item->setData(0, kWrapperRole, QVariant::fromValue(static_cast<void*>(this)));
}

TTreeNode::~TTreeNode() = default;

void TTreeNode::SetText(const std::string& text) {
  text_ = text;
  TTreeView::CodeChange change(*view_);
  item_->setText(0, Q(text));
}

int TTreeNode::Level() const {
  int level = 0;
  // Counts ancestors: 0 for a top-level node, 1 for its child.
  for (const TTreeNode* node = parent_; node; node = node->parent_) ++level;
  return level;
}

int TTreeNode::AbsoluteIndex() const {
  // Order() rebuilds the display order when it is stale and writes absoluteIndex_ on every node.
  view_->items_.Order();
  return absoluteIndex_;
}

std::vector<std::unique_ptr<TTreeNode>>& TTreeNode::Siblings() const {
  // Top-level nodes are owned by the node list's roots_, not by a parent.
  return parent_ ? parent_->children_ : view_->items_.roots_;
}

int TTreeNode::Index() const {
  const auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count()) OutOfRange(index);
  return children_[static_cast<size_t>(index)].get();
}

TTreeNode* TTreeNode::getNextSibling() const {
  const auto& siblings = Siblings();
  const int index = Index();
  // nullptr for the last sibling.
  return index + 1 < static_cast<int>(siblings.size()) ? siblings[static_cast<size_t>(index + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
  const int index = Index();
  return index > 0 ? Siblings()[static_cast<size_t>(index - 1)].get() : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
  // Walks the full display order regardless of expansion: in A, A1, B, the node after A1 is B even
  // when A is collapsed.
  const auto& order = view_->items_.Order();
  const int index = AbsoluteIndex();
  return index + 1 < static_cast<int>(order.size()) ? order[static_cast<size_t>(index + 1)] : nullptr;
}

TTreeNode* TTreeNode::GetPrev() const {
  const int index = AbsoluteIndex();
  return index > 0 ? view_->items_.Order()[static_cast<size_t>(index - 1)] : nullptr;
}

bool TTreeNode::Expanded() const { return item_->isExpanded(); }

void TTreeNode::SetExpanded(bool expanded) {
  TTreeView::CodeChange change(*view_);
  item_->setExpanded(expanded);
}

void TTreeNode::Expand(bool recurse) {
  SetExpanded(true);
  if (recurse) {
    // Children are expanded after their parent, down to the leaves.
    for (auto& child : children_) child->Expand(true);
  }
}

void TTreeNode::Collapse(bool recurse) {
  SetExpanded(false);
  if (recurse) {
    for (auto& child : children_) child->Collapse(true);
  }
}

bool TTreeNode::Selected() const { return view_->Selected() == this; }

void TTreeNode::SetSelected(bool selected) {
  if (selected) {
    view_->SetSelected(this);
  } else if (Selected()) {
    view_->SetSelected(nullptr);
  }
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  item_->setIcon(0, IconOf(view_->images_, index));
}

void TTreeNode::Delete() { view_->items_.Delete(this); }

// ---- TTreeView: the node list -----------------------------------------------------------------

TTreeNode* TTreeNodes::Place(TTreeNode* parent, int position, const std::string& text) {
  // Position is clamped to 0..sibling count, as in TListItems::Insert.
  auto& siblings = parent ? parent->children_ : roots_;
  position = std::clamp(position, 0, static_cast<int>(siblings.size()));
  auto* item = new QTreeWidgetItem;
  // The Qt text is set before the item enters the tree, so its insertion shows the finished node.
  item->setText(0, Q(text));
  {
    TTreeView::CodeChange change(*view_);
    if (parent) {
      parent->item_->insertChild(position, item);
    } else {
      view_->Tree()->insertTopLevelItem(position, item);
    }
  }
  auto* node = new TTreeNode(view_, parent, item);
  node->text_ = text;
  siblings.insert(siblings.begin() + position, std::unique_ptr<TTreeNode>(node));
  // Any insertion invalidates the cached display order and absolute indexes.
  orderValid_ = false;
  return node;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  TTreeNode* parent = sibling ? sibling->parent_ : nullptr;
  // Appends after the last node sharing sibling's parent.
  return Place(parent, static_cast<int>((parent ? parent->children_ : roots_).size()), text);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) {
  if (!sibling) return Place(nullptr, static_cast<int>(roots_.size()), text);
  // The new node takes sibling's index, which pushes sibling one place back.
  return Place(sibling->parent_, sibling->Index(), text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return Place(parent, static_cast<int>((parent ? parent->children_ : roots_).size()), text);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) { return Place(parent, 0, text); }

const std::vector<TTreeNode*>& TTreeNodes::Order() const {
  if (orderValid_) return order_;
  order_.clear();
  std::vector<TTreeNode*> pending;
  // Depth-first, parent before children. Roots and children are pushed in reverse, so the first of
  // each pops first. Roots A(A1, A2) and B give A=0, A1=1, A2=2, B=3.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) pending.push_back(it->get());
  while (!pending.empty()) {
    TTreeNode* node = pending.back();
    pending.pop_back();
    node->absoluteIndex_ = static_cast<int>(order_.size());
    order_.push_back(node);
    for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) pending.push_back(it->get());
  }
  orderValid_ = true;
  return order_;
}

// Counts every node at every level, not only the roots.
int TTreeNodes::Count() const { return static_cast<int>(Order().size()); }

TTreeNode* TTreeNodes::Item(int index) const {
  const auto& order = Order();
  if (index < 0 || index >= static_cast<int>(order.size())) OutOfRange(index);
  return order[static_cast<size_t>(index)];
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (!node) return;
  // NodeGoing removes the Qt items before the wrappers go.
  view_->NodeGoing(node);
  auto& siblings = node->Siblings();
  const int index = node->Index();
  orderValid_ = false;
  // Erasing the owning pointer destroys the node and, through its children_, all of its
  // descendants.
  siblings.erase(siblings.begin() + index);
}

void TTreeNodes::Clear() {
  TTreeView::CodeChange change(*view_);
  QTreeWidget* tree = view_->Tree();
  // As in TListItems::Clear, the selection is dropped without firing OnChange.
  tree->clearSelection();
  tree->selectionModel()->clearCurrentIndex();
  tree->clear();
  view_->selected_ = nullptr;
  roots_.clear();
  order_.clear();
  // An empty order is valid as it stands, so nothing needs rebuilding.
  orderValid_ = true;
}

void TTreeNodes::BeginUpdate() {
  if (updating_++ == 0) view_->Tree()->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0) view_->Tree()->setUpdatesEnabled(true);
}

// ---- TTreeView --------------------------------------------------------------------------------

TTreeView::TTreeView(TComponent* Owner) : TWinControl(Owner, new QTreeWidget) {
  QTreeWidget* tree = Tree();
  tree->resize(121, 97);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  // The tree has no in-place editing.
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [this] { SelectionChangedByUser(); });
  new ClickWatcher(tree->viewport(), [this] {
    if (!Destroying() && !TApplication::Quiet()) Guarded([this] { Click(); });
  });
  SetDefaultColor(clWindow);
  // Applies the default HideSelection (true) at creation.
  ShowSelectionUnfocused(tree, hideSelection_);
}

TTreeView::~TTreeView() {
  // Keeps selection signals raised during teardown away from SelectionChangedByUser.
  if (QTreeWidget* tree = Tree()) tree->blockSignals(true);
}

QTreeWidget* TTreeView::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

TTreeNode* TTreeView::NodeOf(const QTreeWidgetItem* item) const { return WrapperOf<TTreeNode>(item); }

TTreeNode* TTreeView::Selected() const {
  const QList<QTreeWidgetItem*> selected = Tree()->selectedItems();
  // With SingleSelection there is at most one selected item to pick.
  return selected.isEmpty() ? nullptr : NodeOf(selected.front());
}

void TTreeView::SetSelected(TTreeNode* node) { ChangeSelection(node); }

void TTreeView::ChangeSelection(TTreeNode* node) {
  {
    CodeChange change(*this);
    QTreeWidget* tree = Tree();
    if (node) {
      // ClearAndSelect moves both the current item and the selection to the node in one step.
      tree->setCurrentItem(node->item_, 0, QItemSelectionModel::ClearAndSelect);
    } else {
      // Selecting no node clears the selection but leaves the current item where it is.
      tree->clearSelection();
    }
  }
  TTreeNode* now = Selected();
  if (now == selected_) return;
  selected_ = now;
  Fire(OnChange, false, this);
}

void TTreeView::SelectionChangedByUser() {
  if (FromCode() || Destroying() || TApplication::Quiet()) return;
  TTreeNode* now = Selected();
  if (now == selected_) return;
  selected_ = now;
  Fire(OnChange, true, this);
}

void TTreeView::NodeGoing(TTreeNode* node) {
  CodeChange change(*this);
  QTreeWidget* tree = Tree();
  bool holdsSelection = false;
  bool holdsCurrent = false;
  // The node's Qt item also takes its descendants, so the current item is walked up to its root to
  // see whether it is inside the deleted branch.
  for (QTreeWidgetItem* item = tree->currentItem(); item; item = item->parent()) holdsCurrent |= item == node->item_;
  for (QTreeWidgetItem* selected : tree->selectedItems()) {
    for (QTreeWidgetItem* item = selected; item; item = item->parent()) holdsSelection |= item == node->item_;
  }
  // Clears selected_ when the deleted node is the selected one or one of its ancestors. Deleting A
  // while A1 is selected leaves no selected node.
  for (TTreeNode* n = selected_; n; n = n->parent_) {
    if (n == node) selected_ = nullptr;
  }
  delete node->item_;
  if (holdsSelection) tree->clearSelection();
  if (holdsCurrent) tree->selectionModel()->clearCurrentIndex();
}

void TTreeView::FullExpand() {
  // Inside the guard, so the expansion fires nothing.
  CodeChange change(*this);
  Tree()->expandAll();
}

void TTreeView::FullCollapse() {
  CodeChange change(*this);
  Tree()->collapseAll();
}

void TTreeView::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  ShowSelectionUnfocused(Tree(), hide);
}

void TTreeView::SetShowLines(bool show) {
  showLines_ = show;
  // Shows or hides the expand markers of the top-level nodes.
  Tree()->setRootIsDecorated(show);
}

void TTreeView::SetImages(TImageList* images) {
  images_ = images;
  // Refreshes the picture of every node at every level, using each node's stored index.
  for (TTreeNode* node : items_.Order()) node->item_->setIcon(0, IconOf(images, node->imageIndex_));
}
