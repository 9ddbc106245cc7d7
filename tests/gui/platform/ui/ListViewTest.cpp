// List views and tree views: which setters fire OnChange, what a user's click fires and in which
// order, deleting and clearing with a selection, in-place editing, and the shown texts.
#include <QLineEdit>
#include <QPalette>
#include <QTreeWidget>

#include "Capturas.h"
#include "UiTest.h"

namespace {

// Each test starts with four rows in a one-column report. OnChange and OnClick log the ItemIndex
// read at the moment they fire, so the log shows both the order of events and the index each one
// saw.
class ListViews : public UiTest {
 protected:
  void SetUp() override {
    Application->CreateForm(&form);
    list = Create<TListView>(form, "LVRecintos", {8, 8, 200, 160});
    list->SetViewStyle(vsReport);
    list->Columns().Add()->SetCaption("Recinto");
    list->Columns()[0]->SetWidth(180);
    for (const char* name : {"Salón", "Cocina", "Baño", "Dormitorio"}) list->Items().Add()->SetCaption(name);
    list->OnChange = [this](TObject*) { log.Add("change " + std::to_string(list->ItemIndex())); };
    list->OnClick = [this](TObject*) { log.Add("click " + std::to_string(list->ItemIndex())); };
    form->Show();
  }
  // Gives the fixture list's own widget, so the tests can check what is displayed against the item
  // model.
  QTreeWidget* Shown() const { return static_cast<QTreeWidget*>(list->Widget()); }
  TPlainForm* form = nullptr;
  TListView* list = nullptr;
  EventLog log;
};

TEST_F(ListViews, SelectingFromCodeFiresOnChangeOnlyForAnotherRow) {
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_EQ(list->ItemIndex(), -1);
  // Each case gives the index set, the index expected back and whether one OnChange is logged.
  // From -1: setting 2 fires, 2 again does not, -1 fires, -1 again does not, and 9 reads back as
  // -1, which is unchanged, so it fires nothing. Setting 0 then fires.
  const struct {
    int set;
    int index;
    bool change;
  } cases[] = {
      {2, 2, true}, {2, 2, false},  // the same row
      {-1, -1, true}, {-1, -1, false}, {9, -1, false},  // none; past the end is none
      {0, 0, true},
  };
  for (const auto& c : cases) {
    list->SetItemIndex(c.set);
    EXPECT_EQ(list->ItemIndex(), c.index) << c.set;
    EXPECT_EQ(log.Take().size(), c.change ? 1u : 0u) << c.set;
  }
  // Selecting through the item or through the view fires OnChange just as SetItemIndex does.
  // Clearing an item that is not selected fires nothing.
  list->Items()[3]->SetSelected(true);
  EXPECT_EQ(list->Selected(), list->Items()[3]);
  list->SetSelected(list->Items()[1]);
  list->Items()[3]->SetSelected(false);  // not the selected one: nothing
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"change 3", "change 1"}));

  // The focused row is apart from the selection, and setting it fires nothing.
  list->SetItemFocused(list->Items()[2]);
  EXPECT_EQ(list->ItemFocused(), list->Items()[2]);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_TRUE(list->Items()[2]->Focused());
  EXPECT_TRUE(log.Take().empty());
}

TEST_F(ListViews, AUsersClickSelectsAndFocusesTheRowThenFiresOnClick) {
  // A user's click fires OnChange before OnClick. A second click on the same row fires only
  // OnClick.
  TestDriver::ClickRow(list, 2);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"change 2", "click 2"}));
  EXPECT_EQ(list->ItemFocused(), list->Items()[2]);
  EXPECT_TRUE(list->Focused());
  TestDriver::ClickRow(list, 2);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"click 2"});

  // A handler's exception goes to the exception box; the list goes on.
  list->OnClick = [](TObject*) { throw std::runtime_error("Fallo en el recinto"); };
  // Row 0 is still selected although its handler threw. The box shows the thrown text with a full
  // stop added.
  TestDriver::ClickRow(list, 0);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{"Fallo en el recinto."});

  // A disabled list, and a row past the last of the four (index 4), make the driver throw instead
  // of clicking.
  list->SetEnabled(false);
  EXPECT_THROW(TestDriver::ClickRow(list, 1), std::logic_error);
  list->SetEnabled(true);
  EXPECT_THROW(TestDriver::ClickRow(list, 4), std::logic_error);
}

TEST_F(ListViews, DeletingOrClearingTheSelectedRowLeavesNoneSelectedAndFiresNothing) {
  list->SetItemIndex(2);
  list->SetItemFocused(list->Items()[2]);
  log.Take();
  list->Items().Delete(0);  // another row: the selection follows its row
  // Deleting row 0 moves the selected "Baño" from index 2 to index 1.
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(list->Selected()->Caption(), "Baño");
  // Deleting the selected row clears both the selection and the focus without firing OnChange,
  // which leaves 2 of the 4 rows.
  list->Selected()->Delete();
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_EQ(list->ItemFocused(), nullptr);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->Items().Count(), 2);
  // Both the item count and the widget's displayed row count are checked.
  EXPECT_EQ(Shown()->topLevelItemCount(), 2);
  EXPECT_TRUE(log.Take().empty());

  // The log is drained after selecting, so only the clear's own effects remain to be checked.
  list->SetItemIndex(1);
  log.Take();
  list->Items().Clear();
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_EQ(list->Items().Count(), 0);
  EXPECT_TRUE(log.Take().empty());
  // Items() is range-checked: indexing an empty list throws out_of_range.
  EXPECT_THROW(list->Items()[0], std::out_of_range);
  // A new row after a clear starts unselected, and selecting it reports the change.
  list->Items().Add()->SetCaption("Recinto 1");
  list->SetItemIndex(0);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change 0"});
}

TEST_F(ListViews, InPlaceEditingWritesTheCaptionWhenItEnds) {
  // The handler sees the old caption and the new text by reference, and whatever it leaves in the
  // text becomes the caption. An empty text is replaced by "Recinto".
  list->OnEdited = [this](TObject*, TListItem* item, std::string& s) {
    log.Add("edited " + item->Caption() + " -> " + s);
    if (s.empty()) s = "Recinto";
  };
  TestDriver::EditCell(list, 1, "Cocina-comedor");
  EXPECT_EQ(list->Items()[1]->Caption(), "Cocina-comedor");
  EXPECT_EQ(Shown()->topLevelItem(1)->text(0).toStdString(), "Cocina-comedor");
  EXPECT_FALSE(list->IsEditing());
  TestDriver::EditCell(list, 0, "");
  EXPECT_EQ(list->Items()[0]->Caption(), "Recinto") << "the handler changed the text";
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"edited Cocina -> Cocina-comedor", "edited Salón -> "}));

  // Editing started from code ends when the focus leaves the list: the cell is written then.
  auto* edit = Create<TEdit>(form, "ENombre", {220, 8, 100, 21});
  // Only the log's last entry is checked below, which pins only that the edit's entry comes after
  // anything OnExit logs.
  list->OnExit = [this](TObject*) { log.Add("exit " + list->Items()[2]->Caption()); };
  TestDriver::Focus(list);
  // EditCaption returns true when editing starts. With ReadOnly set, below, it returns false.
  ASSERT_TRUE(list->Items()[2]->EditCaption());
  QLineEdit* editor = nullptr;
  // The editor is taken as the visible QLineEdit inside the widget. If more than one is visible,
  // the last one found wins.
  for (QLineEdit* line : list->Widget()->findChildren<QLineEdit*>()) {
    if (!line->isHidden()) editor = line;
  }
  ASSERT_NE(editor, nullptr);
  editor->setText("Aseo");
  TestDriver::Focus(edit);
  // Editing ends only once the focus has moved, so the test waits for it instead of checking at
  // once.
  WaitFor([&] { return !list->IsEditing(); });
  EXPECT_EQ(list->Items()[2]->Caption(), "Aseo");
  const auto entries = log.Take();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back(), "edited Baño -> Aseo");

  list->SetReadOnly(true);
  EXPECT_FALSE(list->Items()[0]->EditCaption());
  EXPECT_THROW(TestDriver::EditCell(list, 0, "x"), std::logic_error);
}

TEST_F(ListViews, CheckBoxesTickByClickAndKeepTheirStateFromCodeQuietly) {
  list->SetViewStyle(vsList);
  list->SetCheckboxes(true);
  // Ticking from code changes the state but logs nothing.
  list->Items()[0]->SetChecked(true);
  EXPECT_TRUE(list->Items()[0]->Checked());
  EXPECT_FALSE(list->Items()[1]->Checked());
  EXPECT_TRUE(log.Take().empty());
  // A user's tick also selects the row, so it logs the change and then the click with index 1.
  TestDriver::TickItem(list, 1);
  EXPECT_TRUE(list->Items()[1]->Checked());
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"change 1", "click 1"}));
  // A second tick on a row unticks it.
  TestDriver::TickItem(list, 0);
  EXPECT_FALSE(list->Items()[0]->Checked());
  list->SetCheckboxes(false);
  EXPECT_THROW(TestDriver::TickItem(list, 0), std::logic_error);
}

TEST_F(ListViews, ReportColumnsSubItemsAndTheSelectionKeptUnfocused) {
  auto* report = Create<TListView>(form, "LVEquipos", {8, 8, 300, 120});
  report->SetViewStyle(vsReport);
  report->SetGridLines(true);
  report->SetRowSelect(true);
  report->SetHideSelection(false);
  for (const auto& [title, width] : std::vector<std::pair<std::string, int>>{{"Nombre", 120}, {"λ (W/mK)", 80}, {"ρ", 60}}) {
    TListColumn* column = report->Columns().Add();
    column->SetCaption(title);
    column->SetWidth(width);
  }
  TListItem* row = report->Items().Add();
  row->SetCaption("Ladrillo");
  row->SubItems().Add("0,49");
  row->SubItems().Add("1200");
  // Shown() is the fixture's one-column list, which shows that each view's widget counts only its
  // own columns.
  EXPECT_EQ(Shown()->columnCount(), 1);
  auto* shown = static_cast<QTreeWidget*>(report->Widget());
  EXPECT_EQ(shown->columnCount(), 3);
  EXPECT_EQ(shown->headerItem()->text(1).toStdString(), "λ (W/mK)");
  EXPECT_EQ(shown->columnWidth(0), 120);
  EXPECT_EQ(shown->topLevelItem(0)->text(2).toStdString(), "1200");
  // Sub-item 0 is displayed in column 1: sub-items are one column to the right of their index.
  row->SubItems().Put(0, "0,50");
  EXPECT_EQ(shown->topLevelItem(0)->text(1).toStdString(), "0,50");

  // With HideSelection off, the inactive highlight matches the active one. The fixture's list
  // never sets it, and its two colours differ.
  const QPalette palette = shown->palette();
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Highlight));
  const QPalette hidden = Shown()->palette();
  EXPECT_NE(hidden.color(QPalette::Inactive, QPalette::Highlight), hidden.color(QPalette::Active, QPalette::Highlight));
}

// The tree's nodes are Calefacción > Caldera 1 > Salón, then Caldera 2 under Calefacción, and ACS
// > Termo at the top level.
class TreeViews : public UiTest {
 protected:
  void SetUp() override {
    Application->CreateForm(&form);
    tree = Create<TTreeView>(form, "LVSistemas", {8, 8, 240, 200});
    TTreeNodes& nodes = tree->Items();
    calefaccion = nodes.AddChild(nullptr, "Calefacción");
    caldera = nodes.AddChild(calefaccion, "Caldera 1");
    nodes.AddChild(caldera, "Salón");
    // Add puts the new node beside the given node, under the same parent, while AddChild puts it
    // under the given node.
    nodes.Add(caldera, "Caldera 2");
    acs = nodes.Add(calefaccion, "ACS");
    nodes.AddChild(acs, "Termo");
    tree->OnChange = [this](TObject*) {
      log.Add("change " + (tree->Selected() ? tree->Selected()->Text() : std::string("-")));
    };
    tree->OnClick = [this](TObject*) { log.Add("click"); };
    form->Show();
  }
  TPlainForm* form = nullptr;
  TTreeView* tree = nullptr;
  TTreeNode* calefaccion = nullptr;
  TTreeNode* caldera = nullptr;
  TTreeNode* acs = nullptr;
  EventLog log;
};

TEST_F(TreeViews, NodesKeepTheirDisplayOrderLevelsAndAbsoluteIndexes) {
  TTreeNodes& nodes = tree->Items();
  ASSERT_EQ(nodes.Count(), 6);
  const struct {
    const char* text;
    int level;
  } expected[] = {{"Calefacción", 0}, {"Caldera 1", 1}, {"Salón", 2}, {"Caldera 2", 1}, {"ACS", 0}, {"Termo", 1}};
  // Indexing follows the display order, depth first, so each node's AbsoluteIndex equals its
  // position.
  for (int i = 0; i < nodes.Count(); ++i) {
    EXPECT_EQ(nodes[i]->Text(), expected[i].text) << i;
    EXPECT_EQ(nodes[i]->Level(), expected[i].level) << i;
    EXPECT_EQ(nodes[i]->AbsoluteIndex(), i);
  }
  EXPECT_EQ(caldera->getNextSibling()->Text(), "Caldera 2");
  EXPECT_EQ(caldera->getNextSibling()->getNextSibling(), nullptr);
  EXPECT_EQ(calefaccion->getNextSibling(), acs);
  EXPECT_EQ(caldera->GetNext()->Text(), "Salón");
  EXPECT_EQ(nodes[5]->GetNext(), nullptr);
  EXPECT_EQ(calefaccion->Count(), 2);
  EXPECT_EQ(nodes.GetFirstNode(), calefaccion);
  EXPECT_THROW(nodes[6], std::out_of_range);

  // Before expanding, only the top-level nodes are shown. After FullExpand, each level is indented
  // by two more spaces.
  EXPECT_EQ(TestDriver::ShownTexts(tree), (std::vector<std::string>{"Calefacción", "ACS"}));
  tree->FullExpand();
  EXPECT_EQ(TestDriver::ShownTexts(tree),
            (std::vector<std::string>{"Calefacción", "  Caldera 1", "    Salón", "  Caldera 2", "ACS", "  Termo"}));
  // Insert puts the node before ACS, moving ACS from index 4 to 5. AddChildFirst puts Acumulador
  // first under ACS, at index 6, ahead of Termo.
  nodes.Insert(acs, "Refrigeración");
  nodes.AddChildFirst(acs, "Acumulador");
  EXPECT_EQ(acs->AbsoluteIndex(), 5);
  EXPECT_EQ(nodes[6]->Text(), "Acumulador");
}

TEST_F(TreeViews, SelectingFromCodeAndByClickFiresOnChangeForAnotherNodeOnly) {
  // Selecting the same node twice logs once. Selecting through the node logs like the tree's
  // setter, and selecting none logs "-".
  tree->SetSelected(caldera);
  tree->SetSelected(caldera);
  acs->SetSelected(true);
  tree->SetSelected(nullptr);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"change Caldera 1", "change ACS", "change -"}));

  tree->FullExpand();
  // The first click logs the change and then the click. The second, on the same node, logs only
  // the click.
  TestDriver::ClickNode(tree, caldera);
  TestDriver::ClickNode(tree, caldera);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"change Caldera 1", "click", "click"}));
  EXPECT_EQ(tree->Selected(), caldera);
  EXPECT_TRUE(caldera->Selected());

  tree->FullCollapse();
  // Once collapsed, "Salón" is hidden, so the driver refuses to click it.
  EXPECT_THROW(TestDriver::ClickNode(tree, tree->Items()[2]), std::logic_error) << "a folded node";
}

TEST_F(TreeViews, DeletingOrClearingTheSelectedNodeLeavesNoStaleNode) {
  tree->FullExpand();
  tree->SetSelected(tree->Items()[2]);  // "Salón", under "Caldera 1"
  log.Take();
  // Deleting Caldera 1 takes the selected Salón with it, going from 6 nodes to 4, and leaves no
  // selection.
  caldera->Delete();
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(tree->Items().Count(), 4);
  EXPECT_EQ(calefaccion->Count(), 1);
  EXPECT_EQ(tree->Items()[1]->Text(), "Caldera 2");

  tree->SetSelected(acs);
  // Deleting Calefacción also removes Caldera 2, so ACS moves to index 0 and stays selected.
  tree->Items().Delete(calefaccion);  // another branch: the selection stays
  EXPECT_EQ(tree->Selected(), acs);
  EXPECT_EQ(acs->AbsoluteIndex(), 0);
  log.Take();
  // Clearing drops the selection on ACS without firing OnChange.
  tree->Items().Clear();
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(tree->Items().Count(), 0);
  EXPECT_EQ(tree->Items().GetFirstNode(), nullptr);
  EXPECT_TRUE(log.Take().empty());
  EXPECT_TRUE(TestDriver::ShownTexts(tree).empty());

  // A user's click on empty space after the clear still fires OnClick, with no node.
  TestDriver::Click(tree);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"click"});
}

}  // namespace
