// The construction library window; see UMuros.h.
#include "gui/forms/library/UMuros.h"

#include "core/funbas/FunBas.h"
#include "core/library/Catalogos.h"
#include "core/library/Soluciones.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/library/UCrearMuro.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UFunBas.h"

// Set by Application->CreateForm in MostrarBiblioteca. It is cleared when the window is freed,
// both there and in the destructor whenever it still points at that window.
TFMuros* FMuros = nullptr;

namespace {

const char kAyuda[] =
    "Las soluciones constructivas por defecto del programa en su biblioteca, corresponden a soluciones "
    "correspondientes al Catálogo de Elementos Constructivos del CTE, (con la nomenclatura que aparece en su "
    "versión de documento). Se pueden crear soluciones de usuario. Los materiales constructivos que aparecen "
    "corresponden a la base de materiales del programa del Ministerio LIDER. Se pueden crear soluciones de "
    "usuario.";

// Fixed format with two decimals, so a u of 0.4567 shows as 0.46 between "U = " and the unit.
std::string TextoU(float u) { return "U = " + FloatToStrF(u, ffFixed, 5, 2) + " W/m2K"; }

void Llena(TMemo* memo, const std::vector<std::string>& lineas) {
  // Clearing first leaves the memo with only the given lines; an empty list leaves it blank.
  memo->Clear();
  for (const std::string& linea : lineas) memo->Lines().Add(linea);
}

// The section picture drawn by the basic-functions window, copied into `imagen`.
void Dibuja(TImage* imagen, const CapasTexto& ini, const CapasTexto& espesor) {
  // Without the basic-functions window nothing is drawn, and the image keeps whatever picture it
  // had.
  if (FunBas == nullptr) return;
  FunBas->DrawComposicion(ini, espesor);
  // The section is drawn into the helper image of the basic-functions window first, and only then
  // copied into `imagen`.
  imagen->Picture().Assign(FunBas->Image3Comodin->Picture());
}

}  // namespace

// ShowModal returns when the window closes. The window is then deleted and the global pointer
// cleared, so no pointer to a freed window remains.
void MostrarBiblioteca() {
  Application->CreateForm(&FMuros);
  TFMuros* ventana = FMuros;
  ventana->ShowModal();
  delete ventana;
  FMuros = nullptr;
}

TFMuros::TFMuros(TComponent* Owner) : TForm(Owner) {
  CreateControls();
  // abierta_ is set before FormActivate runs. A second activation in the same showing therefore
  // does not reload the table or reset the subtype filter.
  OnActivate = [this](TObject*) {
    if (abierta_) return;  // again after the builder closed over the window
    abierta_ = true;
    FormActivate();
  };
  // Clearing the flag on close lets a later activation run the opening again, and it stops the
  // link callback from refreshing.
  OnClose = [this](TObject*, TCloseAction&) { abierta_ = false; };
}

TFMuros::~TFMuros() {
  // The link is removed before the data set is detached and the table deleted. Its callback
  // captures this window, so it must no longer run during teardown.
  DataSource1->RemoveLink(enlace_);
  DataSource1->SetDataSet(nullptr);
  delete TableCerraBaseDatos;
  if (FMuros == this) FMuros = nullptr;
}

void TFMuros::CreateControls() {
  SetName("FMuros");
  SetCaption("Elección de cerramientos");
  SetBounds(-4, -4, 1288, 772);

  TableCerraBaseDatos = new TTable();
  // Only a starting name. FormActivate replaces it with the table of the slot's family before
  // opening.
  TableCerraBaseDatos->SetTableName("MuroExt.DB");
  DataSource1 = new TDataSource();
  DataSource1->SetDataSet(TableCerraBaseDatos);
  // The chosen panel follows the record however the cursor moves.
  enlace_ = DataSource1->AddLink([this](TDataEvent evento) {
    // The callback skips events while an action moves the cursor (ocupada_), before the opening
    // has run, and for state changes (deUpdateState). Each of those actions refreshes once on its
    // own.
    if (ocupada_ || !abierta_ || evento == deUpdateState) return;
    Refresca();
  });

  GroupBox2 = Create<TGroupBox>(this, "GroupBox2", {8, 8, 620, 720}, "Base datos");
  Label2 = Create<TLabel>(GroupBox2, "Label2", {12, 28, 160, 16}, "Clasificación Subtipos:");
  CBSubtipo = Create<TComboBox>(GroupBox2, "CBSubtipo", {12, 48, 596, 24});
  CBSubtipo->OnChange = [this](TObject*) { CBSubtipoChange(); };
  DBGridBaseDatosCerra = Create<TDBGrid>(GroupBox2, "DBGridBaseDatosCerra", {12, 84, 596, 500});
  DBGridBaseDatosCerra->SetDataSource(DataSource1);
  TColumn* nombre = DBGridBaseDatosCerra->Columns().Add();
  nombre->SetFieldName("Nombre");
  nombre->Title()->SetCaption("Nombre");
  nombre->SetWidth(500);
  TColumn* u = DBGridBaseDatosCerra->Columns().Add();
  u->SetFieldName("U");
  u->Title()->SetCaption("W/m2K");
  u->SetWidth(70);
  // A click refreshes the panel even when it does not move the cursor, so the link sends no event.
  DBGridBaseDatosCerra->OnCellClick = [this](TColumn*) { Refresca(); };

  Label3 = Create<TLabel>(GroupBox2, "Label3", {12, 594, 60, 16}, "Subtipo:");
  Clasificacion = Create<TLabel>(GroupBox2, "Clasificacion", {76, 594, 530, 32});
  Clasificacion->SetWordWrap(true);
  SBMoverDatoCerramientoAbajo =
      Create<TSpeedButton>(GroupBox2, "SBMoverDatoCerramientoAbajo", {12, 634, 32, 28}, "▼");
  SBMoverDatoCerramientoAbajo->SetHint("Bajar la solución un puesto");
  // The direction words "abajo" and "arriba" are passed as they are to
  // biblioteca::IntercambiaConVecino.
  SBMoverDatoCerramientoAbajo->OnClick = [this](TObject*) { MoveLibraryRecord("abajo"); };
  SBMoverDatoCerramientoArriba =
      Create<TSpeedButton>(GroupBox2, "SBMoverDatoCerramientoArriba", {48, 634, 32, 28}, "▲");
  SBMoverDatoCerramientoArriba->SetHint("Subir la solución un puesto");
  SBMoverDatoCerramientoArriba->OnClick = [this](TObject*) { MoveLibraryRecord("arriba"); };

  BitBtnAnadirNuevoCerra =
      Create<TBitBtn>(GroupBox2, "BitBtnAnadirNuevoCerra", {12, 672, 140, 32}, "Crear solución");
  BitBtnAnadirNuevoCerra->SetHint(
      "CSeleccionar un subtipo para crear/eliminar las composiciones. En cada subtipo siempre debe existir "
      "como "
      "mínimo una composición.");
  BitBtnAnadirNuevoCerra->OnClick = [this](TObject*) { BitBtnAnadirNuevoCerraClick(); };
  DBNavigatorBaseDatosCerra =
      Create<TDBNavigator>(GroupBox2, "DBNavigatorBaseDatosCerra", {164, 672, 40, 32});
  // Only the delete button is shown. It starts disabled, and UpdateDeleteButton turns it on.
  DBNavigatorBaseDatosCerra->SetVisibleButtons({nbDelete});
  DBNavigatorBaseDatosCerra->SetDataSource(DataSource1);
  DBNavigatorBaseDatosCerra->SetHint(
      "Seleccionar un subtipo para crear/modificar/eliminar las composiciones");
  DBNavigatorBaseDatosCerra->SetEnabled(false);
  DBNavigatorBaseDatosCerra->OnClick = [this](TObject*, TNavigateBtn) { NavigatorClick(); };
  BitBtn5 = Create<TBitBtn>(GroupBox2, "BitBtn5", {568, 672, 40, 32}, "?");
  BitBtn5->SetHint("Ayuda");
  BitBtn5->OnClick = [this](TObject*) { BitBtn5Click(); };

  GroupBox3 = Create<TGroupBox>(this, "GroupBox3", {636, 8, 500, 356}, "Nuevo cerramiento elegido:  ");
  ImageBaseDatosCerra = Create<TImage>(GroupBox3, "ImageBaseDatosCerra", {12, 24, 476, 150});
  ImageBaseDatosCerra->SetCenter(true);
  LUElegido = Create<TLabel>(GroupBox3, "LUElegido", {12, 180, 300, 18});
  Cerramiento = Create<TMemo>(GroupBox3, "Cerramiento", {12, 202, 476, 144});
  Cerramiento->SetReadOnly(true);
  Cerramiento->SetScrollBars(ssVertical);
  BitBtnBaseDatos = Create<TBitBtn>(this, "BitBtnBaseDatos", {1144, 160, 120, 36}, "Aceptar");
  // mrOk ends the modal showing after OnClick has assigned the chosen solution.
  BitBtnBaseDatos->SetModalResult(mrOk);
  BitBtnBaseDatos->OnClick = [this](TObject*) { BitBtnBaseDatosClick(); };

  GroupBox1 =
      Create<TGroupBox>(this, "GroupBox1", {636, 372, 500, 356}, "Cerramiento asignado en el edificio:  ");
  ImageBaseDatosCerraEdificio = Create<TImage>(GroupBox1, "ImageBaseDatosCerraEdificio", {12, 24, 476, 150});
  ImageBaseDatosCerraEdificio->SetCenter(true);
  LUElegidoEdificio = Create<TLabel>(GroupBox1, "LUElegidoEdificio", {12, 180, 300, 18});
  CerramientoEdificio = Create<TMemo>(GroupBox1, "CerramientoEdificio", {12, 202, 476, 144});
  CerramientoEdificio->SetReadOnly(true);
  CerramientoEdificio->SetScrollBars(ssVertical);
  BitBtn1 = Create<TBitBtn>(this, "BitBtn1", {1144, 480, 120, 36}, "Cancelar");
  BitBtn1->SetModalResult(mrCancel);
  BitBtn2 = Create<TBitBtn>(this, "BitBtn2", {1144, 524, 120, 36}, "Anular cerramiento");
  // This button also closes with mrOk, after OnClick has emptied the slot.
  BitBtn2->SetModalResult(mrOk);
  BitBtn2->OnClick = [this](TObject*) { BitBtn2Click(); };
}

Edificio* TFMuros::EdificioActivo() const {
  GestorEdifActivo* gestor = Programa::Actual().GestorEdif;
  // Null when the program has no building manager. Every caller then does nothing.
  return gestor != nullptr ? gestor->m_activo : nullptr;
}

// A negative index means the main window's code names no slot, and callers return early.
int TFMuros::Slot() const { return TFunBas::GetIndiceCerramiento(Programa::Actual().CodigoCerramiento); }

std::string TFMuros::Familia() const {
  return TFunBas::GetFamiliaCerramiento(Programa::Actual().CodigoCerramiento);
}

void TFMuros::FormActivate() {
  // ocupada_ keeps the close, reopen and filter steps below from refreshing the panel through the
  // link; a single Refresca runs at the end.
  ocupada_ = true;
  // The table is closed before its database and table name change, and it is reopened afterwards.
  TableCerraBaseDatos->Close();
  // Without the main window the alias "TALVO" is used.
  TableCerraBaseDatos->SetDatabaseName(Form1 != nullptr ? Form1->AliasBaseDatos : "TALVO");
  const std::string familia = Familia();
  TableCerraBaseDatos->SetTableName(biblioteca::TablaFamilia(familia));
  CBSubtipo->Clear();
  const std::vector<std::string>& subtipos = biblioteca::SubtiposFamilia(familia);
  for (const std::string& s : subtipos) CBSubtipo->Items().Add(s);
  // The drop-down shows every subtype of the family without scrolling.
  CBSubtipo->SetDropDownCount(static_cast<int>(subtipos.size()));
  TableCerraBaseDatos->SetFiltered(false);
  TableCerraBaseDatos->Open();
  ShowAssignedSolution();
  // Item 0 is the unfiltered list. FilterBySubtype then removes any filter.
  CBSubtipo->SetItemIndex(0);
  FilterBySubtype();
  ocupada_ = false;
  Refresca();
}

// The assigned panel is not redrawn here; only FormActivate draws it.
void TFMuros::Refresca() {
  ShowSurfaceCoefficients();
  ShowChosenSolution();
  UpdateSubtypeControls();
}

void TFMuros::ShowSurfaceCoefficients() {
  // With the table closed, the memo keeps its previous lines.
  if (!TableCerraBaseDatos->Active()) return;
  Llena(Cerramiento, biblioteca::LineasSolucion(*TableCerraBaseDatos));
}

void TFMuros::ShowChosenSolution() {
  TTable& t = *TableCerraBaseDatos;
  if (!t.Active()) return;
  CapasTexto ini, espesor, k, resist;
  // Each of the ten layers sits at the offset biblioteca::CampoCapa(i). From there it reads
  // initials at +6, thickness at +1, conductivity at +2 and resistance at +7.
  for (int i = 0; i < 10; ++i) {
    const int base = biblioteca::CampoCapa(i);
    ini[i] = t.Fields(base + 6)->AsString();
    espesor[i] = t.Fields(base + 1)->AsString();
    k[i] = t.Fields(base + 2)->AsString();
    resist[i] = t.Fields(base + 7)->AsString();
    // An empty thickness becomes "0", so the drawing and the U calculation get a number text for
    // layers the record leaves blank.
    if (espesor[i].empty()) espesor[i] = "0";
  }
  Dibuja(ImageBaseDatosCerra, ini, espesor);
  const float u = TFunBas::CalcUComposicion(ini, t.FieldByName("Hi")->AsString(), espesor,
                                            t.FieldByName("He")->AsString(), k, resist);
  LUElegido->SetCaption(TextoU(u));
  GroupBox3->SetCaption("Nuevo cerramiento elegido:  " + t.FieldByName("Nombre")->AsString());
  // Nothing to assign while the grid shows no record.
  BitBtnBaseDatos->SetEnabled(!t.IsEmpty());
}

void TFMuros::ShowAssignedSolution() {
  Edificio* edificio = EdificioActivo();
  const int slot = Slot();
  // With no building or no slot, the panel keeps whatever it showed.
  if (edificio == nullptr || slot < 0) return;
  const composicion* c = edificio->GetComposicion(slot);
  const int n = c->GetNumMateriales();
  // A composition without materials hides both the panel and the "Anular cerramiento" button.
  GroupBox1->SetVisible(n >= 1);
  BitBtn2->SetVisible(n >= 1);
  if (n < 1) return;
  CapasTexto ini, espesor, k, resist;
  for (int i = 0; i < 10; ++i) {
    // Layers past the composition's count are blank. With n = 3, layers 0 to 2 come from the
    // materials and layers 3 to 9 get empty initials and "0" values.
    if (i < n) {
      const material* m = c->GetMaterial(i);
      ini[i] = m->Iniciales;
      espesor[i] = FloatToStr(m->Espesor);
      k[i] = FloatToStr(m->Conductividad);
      resist[i] = FloatToStr(m->Resistencia);
    } else {
      ini[i] = "";
      espesor[i] = k[i] = resist[i] = "0";
    }
  }
  Dibuja(ImageBaseDatosCerraEdificio, ini, espesor);
  // U uses the slot's own surface coefficients, hi and he, not the library record's.
  const float u = TFunBas::CalcUComposicion(ini, FloatToStr(c->hi), espesor, FloatToStr(c->he), k, resist);
  LUElegidoEdificio->SetCaption(TextoU(u));
  Llena(CerramientoEdificio, biblioteca::LineasComposicion(*edificio, slot));
  GroupBox1->SetCaption("Cerramiento asignado en el edificio:  " + c->Nombre);
}

void TFMuros::UpdateDeleteButton() {
  // The button is enabled only with a listed subtype and at least two records: not one, not empty.
  // This way each subtype keeps at least one composition; with exactly one record deletion is off.
  DBNavigatorBaseDatosCerra->SetEnabled(SubtipoElegido() && TableCerraBaseDatos->RecordCount() != 1 &&
                                        !TableCerraBaseDatos->IsEmpty());
}

void TFMuros::UpdateSubtypeControls() {
  const bool todos = CBSubtipo->ItemIndex() == 0;
  UpdateDeleteButton();
  Label3->SetVisible(todos);
  Clasificacion->SetVisible(todos);
  if (todos && TableCerraBaseDatos->Active()) {
    Clasificacion->SetCaption(TableCerraBaseDatos->FieldByName("Subtipo")->AsString());
  }
  SBMoverDatoCerramientoAbajo->SetVisible(todos);
  SBMoverDatoCerramientoArriba->SetVisible(todos);
}

void TFMuros::FilterBySubtype() {
  const int indice = CBSubtipo->ItemIndex();
  // Index above 0 filters on the chosen subtype text, and index 0 removes the filter. A typed text
  // (index -1) leaves the filter as it was.
  if (indice > 0) {
    TableCerraBaseDatos->SetFiltered(true);
    TableCerraBaseDatos->SetFilter(biblioteca::FiltroSubtipo(CBSubtipo->Text()));
  } else if (indice == 0) {
    TableCerraBaseDatos->SetFiltered(false);
  }
  UpdateDeleteButton();
}

std::string TFMuros::GetSubtypeCode(const std::string& texto) const {
  // The code comes from biblioteca::CodigoSubtipo for the slot's family, so the same text may give
  // different codes in different families.
  return biblioteca::CodigoSubtipo(Familia(), texto);
}

void TFMuros::CBSubtipoChange() {
  // Changes before the opening has run are ignored.
  if (!abierta_) return;
  // The filter moves the cursor. ocupada_ holds back the link until the filter is set, and then
  // one refresh runs.
  ocupada_ = true;
  FilterBySubtype();
  ocupada_ = false;
  Refresca();
}

void TFMuros::NavigatorClick() {
  // After the navigator acts, only the chosen panel and the delete button are updated; the subtype
  // label and the arrows stay as they are.
  ShowSurfaceCoefficients();
  ShowChosenSolution();
  UpdateDeleteButton();
}

void TFMuros::BitBtnBaseDatosClick() {
  Edificio* edificio = EdificioActivo();
  const int slot = Slot();
  // Nothing is assigned without a building, a slot or a current record. The disabled button is
  // guarded here again.
  if (edificio == nullptr || slot < 0 || TableCerraBaseDatos->IsEmpty()) return;
  biblioteca::AsignaSolucion(*TableCerraBaseDatos, *edificio, slot);
}

void TFMuros::BitBtn2Click() {
  Edificio* edificio = EdificioActivo();
  const int slot = Slot();
  if (edificio == nullptr || slot < 0) return;
  edificio->ResetComposicion(slot);
}

void TFMuros::BitBtn5Click() { MessageBox(kAyuda, "Base de datos", MB_OK); }

void TFMuros::BitBtnAnadirNuevoCerraClick() {
  // Creating needs a listed subtype (index above 0). Item 0 and typed texts only get the message.
  if (!SubtipoElegido()) {
    MessageBox(
        "Se debe especificar/elegir un determinado subtipo. En cada subtipo siempre debe existir como mínimo "
        "una "
        "composición",
        "Elección de cerramientos", MB_OK);
    return;
  }
  TFCrearMuro* builder = nullptr;
  // The builder is a local modal window. It is freed after it closes, and the global FCrearMuro is
  // cleared when it still points at it.
  Application->CreateForm(&builder);
  builder->ShowModal();
  delete builder;
  if (FCrearMuro == builder) FCrearMuro = nullptr;
  // Refreshing picks up any record the builder added.
  Refresca();
}

void TFMuros::MoveLibraryRecord(const std::string& direccion) {
  // The swap moves the cursor. ocupada_ holds back per-event refreshes until a single Refresca at
  // the end.
  ocupada_ = true;
  try {
    biblioteca::IntercambiaConVecino(*TableCerraBaseDatos, direccion);
  } catch (const EDatabaseError& e) {
    // On a database error the flag is cleared before refreshing, so the panel shows the unchanged
    // record and later cursor moves refresh again.
    ocupada_ = false;
    Refresca();
    MessageBox("No se pudo mover la solución: " + std::string(e.what()) + " La biblioteca no ha cambiado.",
               "Atención", MB_OK | MB_ICONWARNING);
    return;
  }
  ocupada_ = false;
  Refresca();
}
