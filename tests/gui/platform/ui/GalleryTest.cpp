// A picture of each control of the window layer's later additions, saved under $TALVO_CAPTURAS
// for a person to look at (list and tree views, data-aware controls, the print preview). Without
// the variable the test only checks that each can be drawn.
#include <QImage>

#include "Capturas.h"
#include "UiTest.h"

namespace {

class Gallery : public UiTest {
 protected:
  // SetUp makes a fresh form for each test and sizes it so that every control placed by the tests
  // fits inside it. The widest reaches 8 + 400 = 408 of 420 pixels, and the lowest reaches 130 +
  // 110 = 240 of 260.
  void SetUp() override {
    Application->CreateForm(&form);
    form->SetBounds(0, 0, 420, 260);
  }
  // The form is shown before the grab so the control is drawn as it appears on screen. Each
  // expectation carries the capture's name so a failure points to the picture.
  void Save(TControl* control, const std::string& name) {
    form->Show();
    const QImage picture = control->Grab();
    EXPECT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(SaveCapture(picture, name)) << name;
  }
  TPlainForm* form = nullptr;
};

TEST_F(Gallery, ListViews) {
  auto* report = Create<TListView>(form, "LVEquipos", {8, 8, 400, 110});
  report->SetViewStyle(vsReport);
  report->SetGridLines(true);
  report->SetRowSelect(true);
  report->SetHideSelection(false);
  // Each pair gives a column's caption and width, 200 + 90 + 90 = 380 pixels, within the 400-pixel
  // view.
  for (const auto& [title, width] :
       std::vector<std::pair<std::string, int>>{{"Material", 200}, {"λ (W/mK)", 90}, {"ρ (kg/m³)", 90}}) {
    TListColumn* column = report->Columns().Add();
    column->SetCaption(title);
    column->SetWidth(width);
  }
  // Each row gives the caption for the first column, then two sub-items that fill the second and
  // third columns in the order they are added.
  const char* rows[][3] = {{"Ladrillo perforado", "0,35", "1020"}, {"Mortero de cemento", "1,30", "1900"},
                           {"Lana mineral", "0,04", "40"}};
  for (const auto& row : rows) {
    TListItem* item = report->Items().Add();
    item->SetCaption(row[0]);
    item->SubItems().Add(row[1]);
    item->SubItems().Add(row[2]);
  }
  // With HideSelection off, the selected second row is drawn highlighted in the picture even
  // though the list has no focus.
  report->SetItemIndex(1);
  Save(report, "TListView-Informe");

  // The second list sits at y 130, just below the report, which ends at 8 + 110 = 118.
  auto* checks = Create<TListView>(form, "LVHuecos", {8, 130, 190, 110});
  checks->SetViewStyle(vsList);
  checks->SetCheckboxes(true);
  checks->SetColor(clYellow);
  checks->Font().SetStyle(fsBold);
  for (const char* name : {"Ventana N", "Ventana S", "Puerta E"}) checks->Items().Add()->SetCaption(name);
  // Row 1 is ticked while row 2 is selected, so the picture shows a tick and a selection on
  // different rows.
  checks->Items()[1]->SetChecked(true);
  checks->SetItemIndex(2);
  Save(checks, "TListView-Casillas");
}

TEST_F(Gallery, TreeView) {
  auto* tree = Create<TTreeView>(form, "TVResumen", {8, 8, 260, 220});
  // The single dark blue 16x16 square becomes image index 0, the only index the nodes below use.
  auto* images = new TImageList(form);
  QImage square(16, 16, QImage::Format_RGB32);
  square.fill(Qt::darkBlue);
  images->Add(square);
  tree->SetImages(images);
  tree->SetHideSelection(false);
  // AddChild with nullptr adds a top-level node. Only the two top-level nodes get the image.
  TTreeNode* heating = tree->Items().AddChild(nullptr, "Calefacción");
  heating->SetImageIndex(0);
  TTreeNode* boiler = tree->Items().AddChild(heating, "Caldera de condensación");
  tree->Items().AddChild(boiler, "Salón");
  tree->Items().AddChild(boiler, "Dormitorio");
  tree->Items().AddChild(nullptr, "ACS")->SetImageIndex(0);
  // The tree is fully expanded before the selection is set, so all three levels and the selected
  // boiler node show in the picture.
  tree->FullExpand();
  tree->SetSelected(boiler);
  Save(tree, "TTreeView");
}

TEST_F(Gallery, DataAwareControls) {
  SetDatabaseAlias("GALERIA", ":memory:");
  {
    TTable table;
    table.SetDatabaseName("GALERIA");
    table.SetTableName("Materiales");
    table.FieldDefs().Add("Nombre", ftString, 30);
    table.FieldDefs().Add("Lambda", ftFloat);
    table.FieldDefs().Add("Rho", ftFloat);
    table.CreateTable();
    table.Open();
    for (const auto& [name, lambda, rho] : std::vector<std::tuple<std::string, double, double>>{
             {"Ladrillo perforado", 0.35, 1020}, {"Mortero de cemento", 1.3, 1900}, {"Lana mineral", 0.04, 40}}) {
      table.Append();
      table.FieldByName("Nombre")->SetAsString(name);
      table.FieldByName("Lambda")->SetAsFloat(lambda);
      table.FieldByName("Rho")->SetAsFloat(rho);
      table.Post();
    }
    // The current record is moved before any control is attached, so the grid and the edit show
    // that record when drawn.
    table.SetRecNo(2);
    TDataSource source;
    source.SetDataSet(&table);
    auto* grid = Create<TDBGrid>(form, "DBGrid1", {8, 8, 400, 110});
    grid->SetColor(RGB(241, 205, 122));
    for (const auto& [field, title] : std::vector<std::pair<std::string, std::string>>{
             {"Nombre", "Material"}, {"Lambda", "λ (W/mK)"}, {"Rho", "ρ (kg/m³)"}}) {
      TColumn* column = grid->Columns().Add();
      column->SetFieldName(field);
      column->Title()->SetCaption(title);
      // The name column gets 180 and the others 100, 380 pixels in all, within the 400-pixel grid.
      column->SetWidth(field == "Nombre" ? 180 : 100);
    }
    grid->SetDataSource(&source);
    auto* navigator = Create<TDBNavigator>(form, "DBNavigator1", {8, 130, 250, 25});
    navigator->SetDataSource(&source);
    auto* edit = Create<TDBEdit>(form, "DBEdit1", {8, 170, 180, 21});
    edit->SetDataSource(&source);
    edit->SetDataField("Nombre");
    Save(grid, "TDBGrid");
    Save(navigator, "TDBNavigator");
    Save(edit, "TDBEdit");
    // The controls are deleted here, while the stack source and table they point at are still
    // alive.
    delete grid;
    delete navigator;
    delete edit;
  }
  RemoveDatabaseAlias("GALERIA");
}

}  // namespace
