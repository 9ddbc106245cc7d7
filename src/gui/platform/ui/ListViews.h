// List views, tree views and the picture lists they draw their item pictures from.
// Included by ComCtrls.h: forms include that.
//
// TListView shows rows (TListItem: a Caption, SubItems for the further columns of the report
// style, a check box, a picture) in one of the styles vsReport (columns with titles and widths),
// vsList or vsSmallIcon (captions only). GridLines, RowSelect (the whole row highlighted, not
// only the caption), Checkboxes, HideSelection (true: the selection is not shown while the list
// has no focus; false keeps it shown), ReadOnly (no in-place editing), Color and Font (Bold
// for the whole list) as the windows set them.
//
// The selected row and the focused row are apart: Selected()/ItemIndex is the highlighted row,
// ItemFocused the row with the focus rectangle. A user's click sets both; code may set either.
//
// TListView keeps these rules:
// - Setting Selected, ItemIndex or an item's Selected from code to another row (or to none)
//   fires OnChange inside the call; setting the row it already has fires nothing. ItemFocused
//   and Checked set from code fire nothing.
// - A user's click on a row selects it and focuses it, firing OnChange when the selected row
//   changed, then OnClick. A click anywhere in the list fires OnClick, on a row or not. Ticking a
//   row's check box is a click on that row: it toggles Checked, then OnChange/OnClick as above.
// - Adding rows fires nothing and selects nothing. Deleting a row, or Clear, fires nothing; when
//   the deleted row was the selected (or focused) one, no row is selected (or focused) after.
//   A TListItem pointer is valid until its row is deleted or the list cleared.
// - In-place editing: EditCaption() (code) or the user (F2, or a click on the selected row)
//   opens an editor on the row's caption, unless ReadOnly. When the editing ends (Enter, or the
//   focus leaving the editor) OnEdited(Sender, Item, S) runs with the typed text, may change S,
//   and the caption becomes S; Escape cancels and keeps the caption. OnEdited is guarded.
// - OnExit / OnEnter as for every focusable control (Controls.h).
//
// TTreeView shows nodes (TTreeNode: Text, a picture, children) under a root of any number of
// top-level nodes. Items() is the list of all nodes in display order: Count() counts all of
// them, Item(i) / operator[] is the node at absolute index i (the order they are shown in when
// every node is expanded), AbsoluteIndex() its inverse. Level() is 0 for a top-level node.
// TTreeView keeps these rules:
// - Setting Selected (or a node's Selected) from code to another node, or to none, fires
//   OnChange inside the call; the same node fires nothing.
// - A user's click on a node selects it, firing OnChange when the node changed, then OnClick.
//   A click anywhere in the tree fires OnClick.
// - Adding, deleting, clearing, expanding and collapsing fire nothing. Deleting a node deletes its
//   children; when the selected node was among them, none is selected after (never a stale
//   node). A TTreeNode pointer is valid until it is deleted or the tree cleared.
// - HideSelection true (the default) hides the selection while the tree has no focus.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "gui/platform/ui/Controls.h"

class QTreeWidget;
class QTreeWidgetItem;
class TListView;
class TTreeView;

// Pictures of one size, drawn by list and tree views by their index.
class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* Owner) : TComponent(Owner) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  // Adds the picture scaled to Width x Height; returns its index.
  int Add(const QImage& image);
  int Add(const TPicture& picture) { return Add(picture.Image()); }
  int Count() const { return static_cast<int>(images_.size()); }
  // The picture at `index`; a null image for an index outside the list.
  QImage Image(int index) const;
  void Clear() { images_.clear(); }

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<QImage> images_;
};

// ---- list views ---------------------------------------------------------------------------

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListColumn {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Width() const { return width_; }
  void SetWidth(int width);
  int Index() const { return index_; }

 private:
  friend class TListColumns;
  TListColumn(TListView* view, int index) : view_(view), index_(index) {}
  TListView* view_;
  int index_;
  std::string caption_;
  int width_ = 50;
};

class TListColumns {
 public:
  TListColumn* Add();
  int Count() const { return static_cast<int>(columns_.size()); }
  TListColumn* Items(int index) const;
  TListColumn* operator[](int index) const { return Items(index); }
  void Clear();

 private:
  friend class TListView;
  explicit TListColumns(TListView* view) : view_(view) {}
  TListView* view_;
  std::vector<std::unique_ptr<TListColumn>> columns_;
};

class TListItem {
 public:
  ~TListItem();
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The texts of the report style's second and further columns.
  TStrings& SubItems() { return subItems_; }
  const TStrings& SubItems() const { return subItems_; }
  bool Checked() const;
  void SetChecked(bool checked);
  bool Selected() const;
  void SetSelected(bool selected);
  bool Focused() const;
  void SetFocused(bool focused);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }
  int Index() const;
  TListView* ListView() const { return view_; }
  // Deletes the row (and this object).
  void Delete();
  // Opens the in-place editor on the caption; false when the list is read-only or hidden.
  bool EditCaption();

 private:
  friend class TListItems;
  friend class TListView;
  TListItem(TListView* view, QTreeWidgetItem* item);
  void ShowTexts();

  TListView* view_;
  QTreeWidgetItem* item_;
  std::string caption_;
  TStrings subItems_;
  int imageIndex_ = -1;
  void* data_ = nullptr;
};

class TListItems {
 public:
  // A new row at the end (Add) or in front of row `index` (Insert), with an empty caption.
  TListItem* Add();
  TListItem* Insert(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws EListError-like std::out_of_range for an index outside 0..Count()-1.
  TListItem* Item(int index) const;
  TListItem* operator[](int index) const { return Item(index); }
  int IndexOf(const TListItem* item) const;
  void Delete(int index);
  void Clear();
  // Between them the list is not redrawn (filling many rows).
  void BeginUpdate();
  void EndUpdate();

 private:
  friend class TListView;
  friend class TListItem;
  explicit TListItems(TListView* view) : view_(view) {}
  TListView* view_;
  std::vector<std::unique_ptr<TListItem>> items_;
  int updating_ = 0;
};

using TLVEditedEvent = std::function<void(TObject* Sender, TListItem* Item, std::string& S)>;

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* Owner);
  ~TListView() override;

  TListColumns& Columns() { return columns_; }
  TListItems& Items() { return items_; }
  const TListItems& Items() const { return items_; }

  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool gridLines);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool rowSelect);
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool checkboxes);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool ShowColumnHeaders() const { return showColumnHeaders_; }
  void SetShowColumnHeaders(bool show);
  TImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TImageList* images);

  // The selected row; nullptr when none (rules above).
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  int ItemIndex() const;
  // -1 (or an index outside the list) selects no row.
  void SetItemIndex(int index);
  TListItem* ItemFocused() const;
  void SetItemFocused(TListItem* item);
  // Whether the in-place editor is open.
  bool IsEditing() const;

  TNotifyEvent OnChange;
  TLVEditedEvent OnEdited;

 protected:
  void ApplyColor() override { ApplyFieldColor(); }
  void ApplyFont() override;

 private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumns;
  friend class TListColumn;
  class Delegate;
  class ClickFilter;
  QTreeWidget* Tree() const;
  void ApplyColumns();
  void ApplySelectionColours();
  TListItem* ItemOf(const QTreeWidgetItem* item) const;
  void SelectionChangedByUser();
  void Edited(TListItem* item, const std::string& text);
  void ItemGoing(TListItem* item);
  void ChangeSelection(TListItem* item);

  TListColumns columns_{this};
  TListItems items_{this};
  TViewStyle viewStyle_ = vsIcon;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  bool checkboxes_ = false;
  bool hideSelection_ = true;
  bool readOnly_ = false;
  bool showColumnHeaders_ = true;
  TImageList* smallImages_ = nullptr;
  TListItem* selected_ = nullptr;  // as last reported by OnChange
};

// ---- tree views ---------------------------------------------------------------------------

class TTreeNode {
 public:
  ~TTreeNode();
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int Level() const;
  int AbsoluteIndex() const;
  // Position among its siblings.
  int Index() const;
  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const;
  bool HasChildren() const { return !children_.empty(); }
  TTreeNode* getFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
  TTreeNode* getNextSibling() const;
  TTreeNode* getPrevSibling() const;
  // The node after (before) this one in display order; nullptr at the end (start).
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  bool Expanded() const;
  void SetExpanded(bool expanded);
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const;
  void SetSelected(bool selected);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }
  TTreeView* TreeView() const { return view_; }
  // Deletes the node with its children (and this object).
  void Delete();

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  TTreeNode(TTreeView* view, TTreeNode* parent, QTreeWidgetItem* item);
  std::vector<std::unique_ptr<TTreeNode>>& Siblings() const;

  TTreeView* view_;
  TTreeNode* parent_;
  QTreeWidgetItem* item_;
  std::string text_;
  int imageIndex_ = -1;
  void* data_ = nullptr;
  std::vector<std::unique_ptr<TTreeNode>> children_;
  mutable int absoluteIndex_ = -1;  // valid while the tree's display order is
};

class TTreeNodes {
 public:
  // A new last node among `sibling`'s siblings (at the top level when sibling is nullptr).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  // A new node in front of `sibling` (the last top-level node when sibling is nullptr).
  TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
  // A new last child of `parent` (a top-level node when parent is nullptr).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
  // All nodes, in display order.
  int Count() const;
  // The node at absolute index `index`; throws std::out_of_range outside 0..Count()-1.
  TTreeNode* Item(int index) const;
  TTreeNode* operator[](int index) const { return Item(index); }
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate();
  void EndUpdate();

 private:
  friend class TTreeView;
  friend class TTreeNode;
  explicit TTreeNodes(TTreeView* view) : view_(view) {}
  TTreeNode* Place(TTreeNode* parent, int position, const std::string& text);
  const std::vector<TTreeNode*>& Order() const;

  TTreeView* view_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
  mutable std::vector<TTreeNode*> order_;  // display order; rebuilt after a change
  mutable bool orderValid_ = true;
  int updating_ = 0;
};

class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* Owner);
  ~TTreeView() override;

  TTreeNodes& Items() { return items_; }
  const TTreeNodes& Items() const { return items_; }
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);
  void FullExpand();
  void FullCollapse();
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool show);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);

  TNotifyEvent OnChange;

 protected:
  void ApplyColor() override { ApplyFieldColor(); }

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  class ClickFilter;
  QTreeWidget* Tree() const;
  TTreeNode* NodeOf(const QTreeWidgetItem* item) const;
  void SelectionChangedByUser();
  void ChangeSelection(TTreeNode* node);
  void NodeGoing(TTreeNode* node);

  TTreeNodes items_{this};
  bool hideSelection_ = true;
  bool showLines_ = true;
  TImageList* images_ = nullptr;
  TTreeNode* selected_ = nullptr;  // as last reported by OnChange
};
