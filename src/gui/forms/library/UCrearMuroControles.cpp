// The composition builder's controls, declared in one place; the handlers are in UCrearMuro.cpp.
#include "gui/forms/library/UCrearMuro.h"

#include "gui/forms/library/UMuros.h"

namespace {

// Every label made through here is bold: the section headings EXTERIOR and INTERIOR, the overlays'
// titles and the four total figures.
TLabel* Titulo(TWinControl* padre, const std::string& nombre, TBounds sitio, const std::string& texto) {
  TLabel* label = Create<TLabel>(padre, nombre, sitio, texto);
  label->Font().SetStyle(fsBold);
  return label;
}

// Each call appends one column. `campo` must name a field of the table behind the grid's data
// source, and the columns appear in the order of the calls.
TColumn* Columna(TDBGrid* grid, const std::string& campo, const std::string& titulo, int ancho) {
  TColumn* c = grid->Columns().Add();
  c->SetFieldName(campo);
  c->Title()->SetCaption(titulo);
  c->SetWidth(ancho);
  return c;
}

// The panel goes on the form, not on a group box, so its bounds are form coordinates. It starts
// hidden, and its bold title is at the top left.
TPanel* Superpuesto(TWinControl* padre, const std::string& nombre, TBounds sitio, const std::string& titulo) {
  TPanel* panel = Create<TPanel>(padre, nombre, sitio);
  panel->SetColor(clBtnFace);  // opaque: it covers the controls below it
  panel->SetVisible(false);
  Titulo(panel, nombre + "Titulo", {16, 12, 900, 20}, titulo);
  return panel;
}

// Row `fila` puts the label at y = 48 + 32·fila and the edit 4 px higher, so that an 18-high label
// sits level with a 24-high edit. For example, row 2 puts the label at 112 and the edit at 108.
TDBEdit* Campo(TWinControl* padre, const std::string& nombre, TDataSource* fuente, const std::string& campo,
               const std::string& etiqueta, int fila, int ancho = 160) {
  Create<TLabel>(padre, nombre + "Etiqueta", {16, 48 + 32 * fila, 260, 18}, etiqueta);
  TDBEdit* edit = Create<TDBEdit>(padre, nombre, {280, 44 + 32 * fila, ancho, 24});
  edit->SetDataSource(fuente);
  edit->SetDataField(campo);
  return edit;
}

}  // namespace

void TFCrearMuro::CreateControls() {
  SetName("FCrearMuro");
  SetCaption("Crear un cerramiento");
  SetBounds(-4, -4, 1288, 772);

  // ---- material choice
  GroupBox3 = Create<TGroupBox>(this, "GroupBox3", {8, 4, 1264, 336}, "Grupo de materiales");
  Create<TLabel>(GroupBox3, "LabelGrupo", {12, 30, 50, 18}, "Grupo:");
  ComboBoxMaterial = Create<TComboBox>(GroupBox3, "ComboBoxMaterial", {64, 26, 440, 24});
  ComboBoxMaterial->OnChange = [this](TObject*) { ComboBoxMaterialChange(); };
  DGCTE = Create<TRadioGroup>(GroupBox3, "DGCTE", {520, 14, 150, 42}, "CTE");
  // Item 0 is "SI", which Catalogo() reads as the catalogue mode; item 1 "NO" is the user's own
  // rows. The order of these two Adds is what gives that meaning.
  DGCTE->Items().Add("SI");
  DGCTE->Items().Add("NO");
  DGCTE->SetColumns(2);
  DGCTE->OnClick = [this](TObject*) { DGCTEClick(); };

  // This grid and DBGridCamaraAire share one rectangle. CamaraVisible() tells which of them is
  // showing by reading the air-gap grid's visibility.
  DBGridMaterial = Create<TDBGrid>(GroupBox3, "DBGridMaterial", {12, 62, 1000, 240});
  DBGridMaterial->SetDataSource(DataSource1);
  Columna(DBGridMaterial, "Capa", "Capa", 520);
  Columna(DBGridMaterial, "K", "λ", 80);
  Columna(DBGridMaterial, "Den", "ρ", 80);
  Columna(DBGridMaterial, "Cp", "Cp", 80);
  Columna(DBGridMaterial, "Resisv", "Rvapor", 100);
  Columna(DBGridMaterial, "Espesor", "Espesor", 100);
  LabelMarterial =
      Create<TLabel>(GroupBox3, "LabelMarterial", {540, 306, 470, 18}, "W/mK  kg/m3  J/kgK  adimensional  m");
  DBGridCamaraAire = Create<TDBGrid>(GroupBox3, "DBGridCamaraAire", {12, 62, 1000, 240});
  DBGridCamaraAire->SetDataSource(DataSource3);
  Columna(DBGridCamaraAire, "Capa", "Capa", 700);
  Columna(DBGridCamaraAire, "Resist", "Resist", 120);
  // The units label sits under the Resist column, which begins at 700 in the grid and so at 712 in
  // the group box.
  LabelCamaraAire = Create<TLabel>(GroupBox3, "LabelCamaraAire", {720, 306, 200, 18}, "m2K/W");

  ButtonCrearCapa = Create<TButton>(GroupBox3, "ButtonCrearCapa", {1024, 62, 40, 32}, "+");
  ButtonCrearCapa->SetHint("Añadir nuevas capas de materiales");
  ButtonCrearCapa->OnClick = [this](TObject*) { ButtonCrearCapaClick(); };
  // The two delete navigators share one rectangle, like the grids above them, and each deletes the
  // current row of its own data source. For materials and air gaps that row is in the user's
  // library.
  DBNavigator1 = Create<TDBNavigator>(GroupBox3, "DBNavigator1", {1072, 62, 40, 32});
  DBNavigator1->SetVisibleButtons({nbDelete});
  DBNavigator1->SetDataSource(DataSource1);
  DBNavigator1->SetHint("Eliminar");
  DBNavigator3 = Create<TDBNavigator>(GroupBox3, "DBNavigator3", {1072, 62, 40, 32});
  DBNavigator3->SetVisibleButtons({nbDelete});
  DBNavigator3->SetDataSource(DataSource3);
  DBNavigator3->SetHint("Eliminar");
  SBMoverDatoArriba = Create<TSpeedButton>(GroupBox3, "SBMoverDatoArriba", {1024, 104, 32, 28}, "▼");
  SBMoverDatoArriba->SetHint("Bajar la fila elegida un puesto");
  // The direction words "abajo" and "arriba" are the only two MoverEnLista receives here. They
  // follow the arrow glyphs, not the button names.
  SBMoverDatoArriba->OnClick = [this](TObject*) { MoverEnLista("abajo"); };
  SBMoverDatoAbajo = Create<TSpeedButton>(GroupBox3, "SBMoverDatoAbajo", {1060, 104, 32, 28}, "▲");
  SBMoverDatoAbajo->SetHint("Subir la fila elegida un puesto");
  SBMoverDatoAbajo->OnClick = [this](TObject*) { MoverEnLista("arriba"); };
  SpeedButton9 =
      Create<TSpeedButton>(GroupBox3, "SpeedButton9", {1024, 262, 228, 40}, "Incluir capa material");
  SpeedButton9->OnClick = [this](TObject*) { SpeedButton9Click(); };

  // ---- composition
  GroupBoxCerramiento =
      Create<TGroupBox>(this, "GroupBoxCerramiento", {8, 344, 1264, 384}, "Crear cerramiento");
  Create<TLabel>(GroupBoxCerramiento, "LabelSubtipo", {12, 26, 60, 18}, "Subtipo:");
  Clasificacion = Create<TLabel>(GroupBoxCerramiento, "Clasificacion", {76, 26, 620, 18});
  Create<TLabel>(GroupBoxCerramiento, "LabelNombre", {12, 54, 60, 18}, "Nombre :");
  EditNombreMuro = Create<TEdit>(GroupBoxCerramiento, "EditNombreMuro", {76, 50, 440, 24});
  EditNombreMuro->SetMaxLength(60);
  EIdentificador = Create<TEdit>(GroupBoxCerramiento, "EIdentificador", {520, 50, 10, 24});
  EIdentificador->SetVisible(false);
  ButtonNombreOrv =
      Create<TButton>(GroupBoxCerramiento, "ButtonNombreOrv", {520, 50, 80, 24}, "Generar Nombre Orv");
  ButtonNombreOrv->SetVisible(false);
  ButtonNombreOrv->OnClick = [this](TObject*) {
    // The name comes from the library window's code for the subtype shown in Clasificacion.
    // Without that window the name is left as typed.
    if (FMuros != nullptr) EditNombreMuro->SetText(FMuros->GetSubtypeCode(Clasificacion->Caption()));
  };
  ButtonNombreSt =
      Create<TButton>(GroupBoxCerramiento, "ButtonNombreSt", {604, 50, 80, 24}, "Generar Nombre Standard");
  ButtonNombreSt->SetVisible(false);
  // The standard name is taken from the composition as it stands at the click, so it reflects the
  // current layers.
  ButtonNombreSt->OnClick = [this](TObject*) { EditNombreMuro->SetText(composicion_.NombreStandard()); };
  PExteriores = Create<TPanel>(GroupBoxCerramiento, "PExteriores", {520, 20, 180, 28});
  PExteriores->SetVisible(false);
  ComboBoxColorM = Create<TComboBox>(PExteriores, "ComboBoxColorM", {40, 2, 80, 24});
  for (const char* clase : {"Claro", "Medio", "Oscuro", "Otro"}) ComboBoxColorM->Items().Add(clase);
  // Drop-down-list style lets the user choose only one of the four colour classes, never free
  // text.
  ComboBoxColorM->SetStyle(csDropDownList);
  ComboBoxColorM->OnChange = [this](TObject*) { ComboBoxColorMChange(); };
  LabelCoefRefle =
      Create<TLabel>(PExteriores, "LabelCoefRefle", {120, 4, 10, 18}, "     Coef. Absorción (%)");
  // The edit starts at "0", so an absorptivity never set reads as zero rather than empty.
  EditCoefReflexC = Create<TEdit>(PExteriores, "EditCoefReflexC", {130, 2, 40, 24}, "0");
  // The checker has no quantity for the absorptivity: the typed text is kept.

  DBGrid2 = Create<TDBGrid>(GroupBoxCerramiento, "DBGrid2", {12, 82, 700, 232});
  // DataSource2 shows the scratch table, so deleting or moving rows in this grid never touches the
  // user's database file.
  DBGrid2->SetDataSource(DataSource2);
  // The layer names are long ("Mortero cemento o cal albañilería y revoco 1800 < d < 2000 (1,5cm)"):
  // their column takes what the short figures leave of the grid.
  Columna(DBGrid2, "Capa", "Capa", 380);
  // The seven widths add up to 676 of the grid's 700 pixels, which leaves room for the indicator
  // column and a scrollbar.
  Columna(DBGrid2, "Espesor", "Esp", 50);
  Columna(DBGrid2, "K", "λ", 50);
  Columna(DBGrid2, "ResistT", "R.Térm", 56);
  Columna(DBGrid2, "ResisvT", "R.Vap.", 56);
  Columna(DBGrid2, "Peso", "Peso", 50);
  Columna(DBGrid2, "CTE", "CTE", 34);
  DBNEliminarCapa = Create<TDBNavigator>(GroupBoxCerramiento, "DBNEliminarCapa", {12, 322, 40, 30});
  DBNEliminarCapa->SetVisibleButtons({nbDelete});
  DBNEliminarCapa->SetDataSource(DataSource2);
  DBNEliminarCapa->SetHint("Eliminar capa");
  // Delete is the only button shown, so the handler ignores which button was pressed and always
  // treats the click as a layer deletion.
  DBNEliminarCapa->OnClick = [this](TObject*, TNavigateBtn) { DBNEliminarCapaClick(); };
  SBMoverDatoCerramientoAbajo =
      Create<TSpeedButton>(GroupBoxCerramiento, "SBMoverDatoCerramientoAbajo", {60, 322, 32, 30}, "▼");
  SBMoverDatoCerramientoAbajo->SetHint("Bajar la capa un puesto");
  // MoveLayer moves layers of the composition, while MoverEnLista moves rows of the chosen
  // material or air-gap list.
  SBMoverDatoCerramientoAbajo->OnClick = [this](TObject*) { MoveLayer("abajo"); };
  SBMoverDatoCerramientoArriba =
      Create<TSpeedButton>(GroupBoxCerramiento, "SBMoverDatoCerramientoArriba", {96, 322, 32, 30}, "▲");
  SBMoverDatoCerramientoArriba->SetHint("Subir la capa un puesto");
  SBMoverDatoCerramientoArriba->OnClick = [this](TObject*) { MoveLayer("arriba"); };
  ButtonEliminarCerramiento = Create<TButton>(GroupBoxCerramiento, "ButtonEliminarCerramiento",
                                              {140, 322, 170, 30}, "Borrar Composicion");
  ButtonEliminarCerramiento->OnClick = [this](TObject*) { ButtonEliminarCerramientoClick(); };
  // Unlike PSueloTerreno and PExteriores, this panel is not hidden at creation.
  PTechoEnterrado = Create<TPanel>(GroupBoxCerramiento, "PTechoEnterrado", {320, 320, 300, 34});
  Create<TLabel>(PTechoEnterrado, "LabelEspesorTerreno", {8, 8, 160, 18}, "Espesor terreno (m)");
  // The soil thickness starts at 1 m.
  EEspesorTerreno = Create<TEdit>(PTechoEnterrado, "EEspesorTerreno", {170, 4, 80, 24}, "1");
  EEspesorTerreno->OnExit = [this](TObject*) {
    // AddSoilLayer runs before Redibuja so that the section picture is drawn with the soil layer
    // already changed.
    AddSoilLayer();
    Redibuja();
  };
  PSueloTerreno = Create<TPanel>(GroupBoxCerramiento, "PSueloTerreno", {630, 320, 60, 34});
  PSueloTerreno->SetVisible(false);

  LExt = Titulo(GroupBoxCerramiento, "LExt", {724, 22, 260, 18}, "EXTERIOR");
  // LTSuperior spans the whole line above the picture that LTizquierda and LTderecha split between
  // them, so the two labellings overlap there.
  LTSuperior = Create<TLabel>(GroupBoxCerramiento, "LTSuperior", {724, 44, 260, 18}, "Parte Superior");
  LTizquierda = Create<TLabel>(GroupBoxCerramiento, "LTizquierda", {724, 44, 130, 18});
  LTderecha = Create<TLabel>(GroupBoxCerramiento, "LTderecha", {860, 44, 130, 18}, "I n t e r i o r");
  Image3 = Create<TImage>(GroupBoxCerramiento, "Image3", {724, 66, 262, 240});
  Image3->SetCenter(true);
  LTInferior = Create<TLabel>(GroupBoxCerramiento, "LTInferior", {724, 310, 260, 18}, "Parte Inferior");
  LInt = Titulo(GroupBoxCerramiento, "LInt", {724, 332, 260, 18}, "INTERIOR");

  LHE = Create<TLabel>(GroupBoxCerramiento, "LHE", {1000, 22, 256, 18}, "Coef. convección exterior (W/m2K)");
  EdithExt = Create<TEdit>(GroupBoxCerramiento, "EdithExt", {1000, 42, 140, 24});
  // The convection coefficients are shown for reading, never typed in.
  EdithExt->SetReadOnly(true);
  LHI = Create<TLabel>(GroupBoxCerramiento, "LHI", {1000, 72, 256, 18}, "Coef. convección interior (W/m2K)");
  EdithInt = Create<TEdit>(GroupBoxCerramiento, "EdithInt", {1000, 92, 140, 24});
  EdithInt->SetReadOnly(true);
  // These three arrays are read by the same index and must keep the same order and length of four.
  // For example, i = 2 makes "Resis.Vapor (adim.)" at y = 188, together with LabelRV and its title
  // label "LabelRVTitulo".
  const char* const titulos[] = {"U (W/m2ºC)", "Peso (kg/m2)", "Resis.Vapor (adim.)", "Espesor (cm)"};
  TLabel** totales[] = {&LabelK, &LabelPeso, &LabelRV, &LabelEsp};
  const char* const nombres[] = {"LabelK", "LabelPeso", "LabelRV", "LabelEsp"};
  for (int i = 0; i < 4; ++i) {
    Create<TLabel>(GroupBoxCerramiento, std::string(nombres[i]) + "Titulo", {1000, 132 + 28 * i, 150, 18},
                   titulos[i]);
    *totales[i] = Titulo(GroupBoxCerramiento, nombres[i], {1160, 132 + 28 * i, 90, 18}, "");
  }
  OKBtn = Create<TBitBtn>(GroupBoxCerramiento, "OKBtn", {1000, 322, 120, 34}, "Aceptar");
  // Aceptar has no modal result of its own: OKBtnClick decides what happens. Cancelar, by
  // contrast, closes with mrCancel and runs no handler.
  OKBtn->OnClick = [this](TObject*) { OKBtnClick(); };
  CancelBtn = Create<TBitBtn>(GroupBoxCerramiento, "CancelBtn", {1130, 322, 120, 34}, "Cancelar");
  CancelBtn->SetModalResult(mrCancel);

  CreatePanels();
}

void TFCrearMuro::CreatePanels() {
  // These bounds equal GroupBox3's, so each overlay covers exactly the material choice and leaves
  // the composition in view.
  const TBounds arriba{8, 4, 1264, 336};
  PanelMA = Superpuesto(this, "PanelMA", arriba, "Añadir nuevo material");
  DBEdit1 = Campo(PanelMA, "DBEdit1", DataSource1, "Material", "Material", 0, 560);
  DBEdit2 = Campo(PanelMA, "DBEdit2", DataSource1, "Espesor", "Espesor (m)", 1);
  DBEdit3 = Campo(PanelMA, "DBEdit3", DataSource1, "K", "Conductividad (W/mK) ", 2);
  DBEdit4 = Campo(PanelMA, "DBEdit4", DataSource1, "Cp", "Calor Específico (J/KgK)", 3);
  DBEdit7 = Campo(PanelMA, "DBEdit7", DataSource1, "Den", "Densidad (Kg/m3)", 4);
  DBEdit8 = Campo(PanelMA, "DBEdit8", DataSource1, "Resisv", "μ adimensional (rv mat/rv aire)", 5);
  // Two characters is the length of an initials pair such as LH. The reserved pairs are listed in
  // PanelInicialesMateriales.
  DBEdit5 = Campo(PanelMA, "DBEdit5", DataSource1, "Ini", "Iniciales", 6, 40);
  DBEdit5->SetMaxLength(2);
  SpeedButton2 = Create<TSpeedButton>(PanelMA, "SpeedButton2", {330, 236, 28, 26}, "?");
  SpeedButton2->SetHint("Iniciales reservadas");
  SpeedButton2->OnClick = [this](TObject*) {
    PanelInicialesMateriales->SetVisible(true);
    // BringToFront is needed because this panel opens on top of PanelMA, which is already showing.
    PanelInicialesMateriales->BringToFront();
  };
  // Each edit is checked when focus leaves it, with a key naming the quantity. The vapour factor
  // has its own check.
  DBEdit2->OnExit = [this](TObject*) { CompruebaEntrada(DBEdit2, "Espesor"); };
  DBEdit3->OnExit = [this](TObject*) { CompruebaEntrada(DBEdit3, "K"); };
  DBEdit4->OnExit = [this](TObject*) { CompruebaEntrada(DBEdit4, "CP"); };
  DBEdit7->OnExit = [this](TObject*) { CompruebaEntrada(DBEdit7, "Den"); };
  DBEdit8->OnExit = [this](TObject*) { CompruebaFactorVapor(); };
  BitBtnAceptarNM = Create<TBitBtn>(PanelMA, "BitBtnAceptarNM", {880, 280, 120, 34}, "Aceptar");
  BitBtnAceptarNM->OnClick = [this](TObject*) { BitBtn2Click(); };
  BitBtnCancelarNM = Create<TBitBtn>(PanelMA, "BitBtnCancelarNM", {1010, 280, 120, 34}, "Cancelar");
  // The material panel closes through CierraPanelMaterial rather than the generic CierraPanel used
  // by PNuevoEspesor.
  BitBtnCancelarNM->OnClick = [this](TObject*) { CierraPanelMaterial(); };

  PanelCA = Superpuesto(this, "PanelCA", arriba, "Añadir nueva cámara de aire");
  DBEdit9 = Campo(PanelCA, "DBEdit9", DataSource3, "Espesor", "Espesor (m)", 0);
  DBEdit10 = Campo(PanelCA, "DBEdit10", DataSource3, "Resist", "Resis.térmica (m2K/W)", 1);
  // The air gap's thickness has its own exit handler. Its resistance goes through the shared check
  // with the key "Resistcapa".
  DBEdit9->OnExit = [this](TObject*) { DBEdit9Exit(); };
  DBEdit10->OnExit = [this](TObject*) { CompruebaEntrada(DBEdit10, "Resistcapa"); };
  BitBtnAceptarCamaraAire =
      Create<TBitBtn>(PanelCA, "BitBtnAceptarCamaraAire", {880, 280, 120, 34}, "Aceptar");
  BitBtnAceptarCamaraAire->OnClick = [this](TObject*) { BitBtnAceptarCamaraAireClick(); };
  BitBtnCancelarCamaraAire =
      Create<TBitBtn>(PanelCA, "BitBtnCancelarCamaraAire", {1010, 280, 120, 34}, "Cancelar");
  BitBtnCancelarCamaraAire->OnClick = [this](TObject*) { BitBtnCancelarCamaraAireClick(); };

  PNuevoEspesor = Superpuesto(this, "PNuevoEspesor", arriba, "Añadir nueva capa");
  Create<TLabel>(PNuevoEspesor, "LabelNuevoEspesor", {16, 48, 120, 18}, "Espesor (m)");
  // ENuevoEspesor is a plain edit, not bound to any table, so its value lives only in the text
  // until BBNuevoMaterialClick reads it.
  ENuevoEspesor = Create<TEdit>(PNuevoEspesor, "ENuevoEspesor", {140, 44, 100, 24});
  ENuevoEspesor->OnExit = [this](TObject*) { CompruebaEntrada(ENuevoEspesor, "EspesorNuevo"); };
  Rango = Create<TLabel>(PNuevoEspesor, "Rango", {260, 48, 400, 18});
  // The range label starts hidden and shows nothing until it is given text and made visible.
  Rango->SetVisible(false);
  BBNuevoMaterial = Create<TBitBtn>(PNuevoEspesor, "BBNuevoMaterial", {880, 280, 120, 34}, "Aceptar");
  BBNuevoMaterial->OnClick = [this](TObject*) { BBNuevoMaterialClick(); };
  BBCancelarNuevoMaterial =
      Create<TBitBtn>(PNuevoEspesor, "BBCancelarNuevoMaterial", {1010, 280, 120, 34}, "Cancelar");
  BBCancelarNuevoMaterial->OnClick = [this](TObject*) { CierraPanel(PNuevoEspesor); };

  // The bottom edge, 4 + 724 = 728, is also the bottom of GroupBoxCerramiento (344 + 384), so this
  // panel covers both groups.
  PanelInicialesMateriales = Superpuesto(this, "PanelInicialesMateriales", {8, 4, 1264, 724},
                                         "Las dos iniciales no pueden coincidir con la de esta tabla "
                                         "(reservadas para materiales del código técnico)");
  Create<TLabel>(
      PanelInicialesMateriales, "LabelEjemploIniciales", {16, 36, 1000, 18},
      "Las iniciales se utilizan para construir el identificativo de la capa. Por ejemplo, el ladrillo hueco "
      "se identifica con LH");
  MemoIniciales = Create<TMemo>(PanelInicialesMateriales, "MemoIniciales", {16, 60, 1000, 600});
  MemoIniciales->SetReadOnly(true);
  MemoIniciales->SetScrollBars(ssVertical);
  BitBtn1 = Create<TBitBtn>(PanelInicialesMateriales, "BitBtn1", {1030, 670, 120, 34}, "Cancelar");
  // Closing only hides the list, which returns the user to the new-material panel with what they
  // had typed.
  BitBtn1->OnClick = [this](TObject*) { PanelInicialesMateriales->SetVisible(false); };
}
