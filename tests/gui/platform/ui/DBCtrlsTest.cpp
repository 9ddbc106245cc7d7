// Data-aware controls over an in-memory table: the grid follows the cursor and moves it on a
// click, the navigator's delete confirmation, the field edit writing what the user types.
#include <QTableWidget>

#include "Capturas.h"
#include "UiTest.h"

namespace {

// SetUp registers the alias DATOS for an in-memory database and creates the table with three
// fields. It adds three rows, returns to the first and hands the table to the data source.
// TearDown undoes this in reverse: it detaches the source, closes the table, then drops the alias.
class DataControls : public UiTest {
 protected:
  void SetUp() override {
    SetDatabaseAlias("DATOS", ":memory:");
    table.SetDatabaseName("DATOS");
    table.SetTableName("Materiales.DB");
    table.FieldDefs().Add("Nombre", ftString, 30);
    table.FieldDefs().Add("Lambda", ftFloat);
    table.FieldDefs().Add("Rho", ftFloat);
    table.CreateTable();
    table.Open();
    for (const auto& [name, lambda, rho] :
         std::vector<std::tuple<std::string, double, double>>{{"Ladrillo", 0.49, 1200}, {"Mortero", 1.3, 1900},
                                                              {"Lana mineral", 0.04, 40}}) {
      table.Append();
      table.FieldByName("Nombre")->SetAsString(name);
      table.FieldByName("Lambda")->SetAsFloat(lambda);
      table.FieldByName("Rho")->SetAsFloat(rho);
      table.Post();
    }
    table.First();
    source.SetDataSet(&table);
    Application->CreateForm(&form);
    form->SetBounds(0, 0, 480, 300);
  }
  void TearDown() override {
    source.SetDataSet(nullptr);
    table.Close();
    RemoveDatabaseAlias("DATOS");
  }
  // Adds three titled columns, "Nombre" 160 wide and the two numbers 100 each, before the data
  // source is set.
  TDBGrid* MakeGrid() {
    auto* grid = Create<TDBGrid>(form, "DBGrid1", {8, 8, 400, 120});
    for (const auto& [field, title] : std::vector<std::pair<std::string, std::string>>{
             {"Nombre", "Material"}, {"Lambda", "λ (W/mK)"}, {"Rho", "ρ (kg/m³)"}}) {
      TColumn* column = grid->Columns().Add();
      column->SetFieldName(field);
      column->Title()->SetCaption(title);
      column->SetWidth(field == "Nombre" ? 160 : 100);
    }
    grid->SetDataSource(&source);
    return grid;
  }

  TTable table;
  TDataSource source;
  TPlainForm* form = nullptr;
  EventLog log;
};

TEST_F(DataControls, TheGridShowsTheRecordsAndFollowsTheCursorQuietly) {
  TDBGrid* grid = MakeGrid();
  grid->OnCellClick = [&](TColumn* column) { log.Add("cell " + (column ? column->FieldName() : "?")); };
  EXPECT_EQ(grid->Titles(), (std::vector<std::string>{"Material", "λ (W/mK)", "ρ (kg/m³)"}));
  ASSERT_EQ(grid->RowCount(), 3);
  // Numbers are shown with a decimal comma: 1.3 becomes "1,3" and 1900 shows no decimals.
  EXPECT_EQ(grid->RowTexts(1), (std::vector<std::string>{"Mortero", "1,3", "1900"}));
  // Row() counts from 0 and follows the table's cursor. Moving the cursor from code never fires
  // OnCellClick, so the log stays empty.
  EXPECT_EQ(grid->Row(), 0);
  table.Last();
  EXPECT_EQ(grid->Row(), 2);
  table.Prior();
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_TRUE(log.Take().empty());

  form->Show();
  // Clicking row 2, column 1 moves the cursor to record 3, since RecNo counts from 1. OnCellClick
  // receives the Lambda column.
  TestDriver::ClickGridRow(grid, 2, 1);
  EXPECT_EQ(table.RecNo(), 3);
  EXPECT_EQ(table.FieldByName("Nombre")->AsString(), "Lana mineral");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"cell Lambda"});

  // Writes, deletions and filters redraw the rows.
  table.Edit();
  table.FieldByName("Lambda")->SetAsFloat(0.035);
  table.Post();
  EXPECT_EQ(grid->RowTexts(2), (std::vector<std::string>{"Lana mineral", "0,035", "40"}));
  // Filtering out "Mortero" leaves 2 rows with the cursor on row 0. Closing the table empties the
  // grid, and opening it again restores all 3 rows.
  table.SetFilter("Nombre<>'Mortero'");
  table.SetFiltered(true);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Row(), 0);
  table.SetFiltered(false);
  table.Close();
  EXPECT_EQ(grid->RowCount(), 0);
  table.Open();
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_TRUE(log.Take().empty());
  // Row 3 does not exist among rows 0..2, so the click throws.
  EXPECT_THROW(TestDriver::ClickGridRow(grid, 3), std::logic_error);
}

TEST_F(DataControls, AGridWithoutColumnsShowsEveryFieldUnderItsName) {
  auto* grid = Create<TDBGrid>(form, "DBGrid2", {8, 8, 300, 100});
  EXPECT_EQ(grid->RowCount(), 0);
  grid->SetDataSource(&source);
  // With no columns added, the grid makes one per field, titled by the field name in definition
  // order.
  EXPECT_EQ(grid->Titles(), (std::vector<std::string>{"Nombre", "Lambda", "Rho"}));
  EXPECT_EQ(grid->RowTexts(0)[0], "Ladrillo");
}

TEST_F(DataControls, TheNavigatorDeletesOnlyWhenConfirmedAndFiresOnClickEitherWay) {
  TDBGrid* grid = MakeGrid();
  auto* navigator = Create<TDBNavigator>(form, "DBNEliminarCapa", {8, 140, 60, 25});
  navigator->SetVisibleButtons({nbDelete});
  navigator->SetDataSource(&source);
  navigator->OnClick = [&](TObject*, TNavigateBtn button) { log.Add("click " + std::to_string(button)); };
  form->Show();
  TestDriver::ClickGridRow(grid, 1);
  log.Take();

  // The queued answers go to the next two confirmations in turn. Cancel leaves the record, and OK
  // deletes it.
  driver.AnswerMessages({IDCANCEL, IDOK});
  TestDriver::ClickNavigator(navigator, nbDelete);
  EXPECT_EQ(table.RecordCount(), 3);
  TestDriver::ClickNavigator(navigator, nbDelete);
  EXPECT_EQ(table.RecordCount(), 2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"¿Borrar el registro?", "¿Borrar el registro?"}));
  EXPECT_EQ(driver.Messages()[0].flags & MB_OKCANCEL, MB_OKCANCEL);
  // OnClick fires for both clicks whether or not the delete went ahead; 5 is the number nbDelete
  // prints as.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click 5", "click 5"}));
  EXPECT_EQ(grid->RowCount(), 2);
  // Row 1 ("Mortero") was deleted, so the grid's current row now shows "Lana mineral".
  EXPECT_EQ(grid->RowTexts(grid->Row())[0], "Lana mineral") << "the grid follows the deletion";

  navigator->SetConfirmDelete(false);
  // With no confirmation, BtnClick deletes the last two records without a message, so the count of
  // messages stays at 2.
  navigator->BtnClick(nbDelete);
  navigator->BtnClick(nbDelete);
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_EQ(driver.Messages().size(), 2u);
  EXPECT_FALSE(navigator->ButtonEnabled(nbDelete));
  // An empty table disables Delete, so this click neither deletes nor fires OnClick. The log holds
  // only the two clicks from BtnClick.
  TestDriver::ClickNavigator(navigator, nbDelete);  // disabled: nothing
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click 5", "click 5"}));
  // Only nbDelete is visible, so clicking nbNext throws.
  EXPECT_THROW(TestDriver::ClickNavigator(navigator, nbNext), std::logic_error) << "a hidden button";
}

TEST_F(DataControls, TheNavigatorMovesTheCursorAndWritesFromCode) {
  auto* navigator = Create<TDBNavigator>(form, "DBNavigator1", {8, 8, 250, 25});
  navigator->SetDataSource(&source);
  navigator->BtnClick(nbLast);
  EXPECT_EQ(table.RecNo(), 3);
  navigator->BtnClick(nbPrior);
  EXPECT_EQ(table.RecNo(), 2);
  // Post is disabled while browsing. Edit enables it and disables Next until Cancel brings the
  // table back to dsBrowse.
  EXPECT_FALSE(navigator->ButtonEnabled(nbPost));
  navigator->BtnClick(nbEdit);
  EXPECT_EQ(table.State(), dsEdit);
  EXPECT_TRUE(navigator->ButtonEnabled(nbPost));
  EXPECT_FALSE(navigator->ButtonEnabled(nbNext));
  navigator->BtnClick(nbCancel);
  EXPECT_EQ(table.State(), dsBrowse);
}

TEST_F(DataControls, TheFieldEditShowsTheCurrentRecordAndWritesWhatIsTyped) {
  auto* name = Create<TDBEdit>(form, "DBEdit1", {8, 8, 150, 21});
  auto* lambda = Create<TDBEdit>(form, "DBEdit2", {8, 40, 150, 21});
  name->SetDataSource(&source);
  name->SetDataField("Nombre");
  lambda->SetDataSource(&source);
  // The field name "lambda" finds the field "Lambda" despite the case.
  lambda->SetDataField("lambda");
  name->OnChange = log.Note("change");
  EXPECT_EQ(name->Text(), "Ladrillo");
  EXPECT_EQ(lambda->Text(), "0,49");
  table.Next();
  EXPECT_EQ(name->Text(), "Mortero");
  // Moving to the next record updates the edit and fires OnChange once. The log entry carries the
  // edit's name.
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change DBEdit1"});

  form->Show();
  // Typing puts the table in dsEdit and writes each change to the field at once, before any Post.
  TestDriver::Type(name, "Mortero de cal");
  EXPECT_EQ(table.State(), dsEdit);
  EXPECT_EQ(table.FieldByName("Nombre")->AsString(), "Mortero de cal");
  TestDriver::Type(lambda, "0,8");
  table.Post();
  table.First();
  table.Next();
  EXPECT_EQ(table.FieldByName("Nombre")->AsString(), "Mortero de cal");
  EXPECT_EQ(table.FieldByName("Lambda")->AsFloat(), 0.8);
  EXPECT_EQ(name->Text(), "Mortero de cal");

  // A text the number field refuses is reported when the edit is left; the field keeps its value.
  TestDriver::Type(lambda, "0,8x");
  EXPECT_TRUE(driver.Messages().empty()) << "nothing while typing";
  TestDriver::Focus(name);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(table.FieldByName("Lambda")->AsFloat(), 0.8);
  EXPECT_EQ(lambda->Text(), "0,8");
  // Discards the edit left open by the typing.
  table.Cancel();
}

TEST_F(DataControls, ControlsOutliveTheirDataSource) {
  auto* source2 = new TDataSource;
  source2->SetDataSet(&table);
  auto* grid = Create<TDBGrid>(form, "DBGrid3", {8, 8, 300, 100});
  auto* edit = Create<TDBEdit>(form, "DBEdit3", {8, 120, 100, 21});
  grid->SetDataSource(source2);
  edit->SetDataSource(source2);
  edit->SetDataField("Nombre");
  // The source is deleted while the grid and the edit still point at it. Later cursor moves and
  // detaching must not touch it, and the detached edit shows an empty text.
  delete source2;
  table.Next();  // reaches no control
  edit->SetDataSource(nullptr);
  delete grid;
  EXPECT_EQ(edit->Text(), "");
}

}  // namespace
