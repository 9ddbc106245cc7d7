// The composition builder's handlers; see UCrearMuro.h. The controls are declared in
// UCrearMuroControles.cpp.
#include "gui/forms/library/UCrearMuro.h"

#include <cmath>

#include "core/funbas/FunBas.h"
#include "core/library/Catalogos.h"
#include "core/library/Soluciones.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/composicion.h"
#include "core/platform/BmpList.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UFunBas.h"

// Cleared by the destructor only while it still points to the instance being destroyed, so freeing
// some other instance leaves a live pointer in place.
TFCrearMuro* FCrearMuro = nullptr;

using biblioteca::CapaTrabajo;

namespace {

const char kAtencion[] = "Atención";
// Alias of the private in-memory database that holds the scratch table of the working composition.
// The constructor registers it and the destructor removes it.
const char kAliasTrabajo[] = "TALVO_MUROTIPO";

// One column of the scratch table. tamano is a length for the string columns and 0 for the float
// columns.
struct CampoTrabajo {
  const char* nombre;
  TFieldType tipo;
  int tamano;
};
// Columns of the scratch table, which Muestra fills by name. EscribeFila writes the layer fields,
// and Muestra adds ResistT, ResisvT and Peso, which only this table gets.
const CampoTrabajo kCamposTrabajo[] = {
    {"Capa", ftString, 90},  {"Espesor", ftFloat, 0},     {"K", ftFloat, 0},       {"Den", ftFloat, 0},
    {"Cp", ftFloat, 0},      {"Path", ftString, 50},      {"Ini", ftString, 2},    {"Resist", ftFloat, 0},
    {"Resisv", ftFloat, 0},  {"Material", ftString, 80},  {"Grupo", ftString, 41}, {"CTE", ftString, 2},
    {"IniORV", ftString, 4}, {"Aplicacion", ftString, 1}, {"ResistT", ftFloat, 0}, {"ResisvT", ftFloat, 0},
    {"Peso", ftFloat, 0},
};

// FormActivate opens the material and air-gap tables under this alias. It is the main window's
// alias, or "TALVO" while Form1 does not exist.
std::string Alias() { return Form1 != nullptr ? Form1->AliasBaseDatos : "TALVO"; }

// A number typed into a panel's field as the library stores it: the value read as the program
// reads numbers (single precision), written as the decimal typed, so that 0,040 is listed and
// kept as 0,04 and not as the float's 0,0399999991059303.
double ComoTecleado(const TEdit* edit) { return DecimalDeReal(TFunBas::ParseReal(edit->Text())); }

// Writes a layer row into a table of layer rows: the fields the table has (the air-gap table has
// no conductivity, density, heat or vapour factor; a material row's resistance is left empty, as
// it follows from its thickness and conductivity).
void EscribeFila(TTable& t, const CapaTrabajo& c, bool conResistencia = true) {
  // FindField returns null for a column the table lacks. Both helpers then skip the write instead
  // of failing, and that is how one routine serves every layer table.
  auto texto = [&t](const char* campo, const std::string& valor) {
    if (TField* f = t.FindField(campo)) f->SetAsString(valor);
  };
  auto numero = [&t](const char* campo, double valor) {
    if (TField* f = t.FindField(campo)) f->SetAsFloat(valor);
  };
  texto("Capa", c.Capa);
  numero("Espesor", c.Espesor);
  numero("K", c.K);
  numero("Den", c.Den);
  numero("Cp", c.Cp);
  texto("Ini", c.Ini);
  // With conResistencia false, Resist is not written, so a freshly inserted row keeps it empty.
  // ButtonCrearCapaClick and BBNuevoMaterialClick pass camara here: gap rows carry their
  // resistance and material rows do not.
  if (conResistencia) numero("Resist", c.Resist);
  numero("Resisv", c.Resisv);
  texto("Material", c.Material);
  texto("Grupo", c.Grupo);
  texto("CTE", c.CTE);
  texto("IniORV", c.IniORV);
  texto("Aplicacion", c.Aplicacion);
}

// The texts of the catalogue's reserved initials, one line each, the soil's "TT" left out.
std::vector<std::string> LineasIniciales() {
  std::vector<std::string> lineas;
  for (const Iniciales& ini : kIniciales) {
    if (std::string(ini.ini) == "TT") continue;
    const std::string grupo = ini.grupo;
    // Example: an entry with initials AB, group G and material M gives "AB    G — M". With an
    // empty group it gives "AB    M".
    lineas.push_back(std::string(ini.ini) + "    " + (grupo.empty() ? "" : grupo + " — ") + ini.material);
  }
  return lineas;
}

}  // namespace

// Order matters here. The tables and sources are built first. The scratch table is then defined,
// created and opened before the row-tracking link exists. The controls come last, because the memo
// of initials is one of them. The material and air-gap tables get their database only in
// FormActivate.
TFCrearMuro::TFCrearMuro(TComponent* Owner) : TForm(Owner) {
  TableMaterial = new TTable();
  TableCamAire = new TTable();
  TableCerramiento = new TTable();
  DataSource1 = new TDataSource();
  DataSource2 = new TDataSource();
  DataSource3 = new TDataSource();
  DataSource1->SetDataSet(TableMaterial);
  DataSource2->SetDataSet(TableCerramiento);
  DataSource3->SetDataSet(TableCamAire);
  // Only the air-gap table's name is fixed here. Its database name is set at each FormActivate.
  TableCamAire->SetTableName("CamAire.DB");

  // The working composition's scratch table lives in a private in-memory database.
  alias_ = kAliasTrabajo;
  // An in-memory database, so the scratch table lasts only as long as the form. The destructor
  // removes the alias.
  SetDatabaseAlias(alias_, ":memory:");
  TableCerramiento->SetDatabaseName(alias_);
  TableCerramiento->SetTableName("murotipo.DB");
  // The field definitions must be added before CreateTable builds the table.
  for (const CampoTrabajo& c : kCamposTrabajo) TableCerramiento->FieldDefs().Add(c.nombre, c.tipo, c.tamano);
  TableCerramiento->CreateTable();
  TableCerramiento->Open();
  // Keeps filaActual_ as the zero-based index of the grid's row, for example RecNo 3 gives 2 and
  // RecNo 0 gives 0. Scrolls are ignored while Muestra refills the table, so its appends cannot
  // overwrite the row it chooses.
  enlace_ = DataSource2->AddLink([this](TDataEvent evento) {
    if (!rellenando_ && evento == deDataSetScroll) filaActual_ = std::max(0, TableCerramiento->RecNo() - 1);
  });

  CreateControls();
  for (const std::string& linea : LineasIniciales()) MemoIniciales->Lines().Add(linea);
  // FormActivate runs once per opening. abierta_ is cleared only in OnClose, so returning to the
  // form from another window does not wipe the composition or reload the template.
  OnActivate = [this](TObject*) {
    if (abierta_) return;
    abierta_ = true;
    FormActivate();
  };
  OnClose = [this](TObject*, TCloseAction&) {
    // A panel left open drops its unstored row.
    for (TTable* t : {TableMaterial, TableCamAire})
      if (t->Active() && (t->State() == dsInsert || t->State() == dsEdit)) t->Cancel();
    // Cleared so that the next opening reloads everything. DGCTEClick ignores clicks while it is
    // false.
    abierta_ = false;
  };
}

TFCrearMuro::~TFCrearMuro() {
  // The link is removed and every source detached before the tables are deleted, so no source is
  // left pointing at a deleted table. The alias is removed only after the scratch table is closed.
  DataSource2->RemoveLink(enlace_);
  for (TDataSource* s : {DataSource1, DataSource2, DataSource3}) s->SetDataSet(nullptr);
  for (TTable* t : {TableMaterial, TableCamAire, TableCerramiento}) {
    t->Close();
    delete t;
  }
  RemoveDatabaseAlias(alias_);
  if (FCrearMuro == this) FCrearMuro = nullptr;
}

std::string TFCrearMuro::Familia() const {
  return TFunBas::GetFamiliaCerramiento(Programa::Actual().CodigoCerramiento);
}

// Returns null when there is no manager, no active building or a negative slot index. He and Hi
// then give 0.
composicion* TFCrearMuro::ComposicionSlot() const {
  GestorEdifActivo* gestor = Programa::Actual().GestorEdif;
  const int slot = TFunBas::GetIndiceCerramiento(Programa::Actual().CodigoCerramiento);
  if (gestor == nullptr || gestor->m_activo == nullptr || slot < 0) return nullptr;
  return gestor->m_activo->GetComposicion(slot);
}

float TFCrearMuro::He() const {
  const composicion* c = ComposicionSlot();
  return c != nullptr ? c->he : 0;
}

float TFCrearMuro::Hi() const {
  const composicion* c = ComposicionSlot();
  return c != nullptr ? c->hi : 0;
}

// ---- opening ------------------------------------------------------------------------------------

void TFCrearMuro::FormActivate() {
  // The default new thickness, 0.01, is shown with three decimals ("0,010").
  ENuevoEspesor->SetText(FloatToStrF(0.01, ffFixed, 5, 3));
  const std::string alias = Alias();
  // Each opening closes both tables and reopens them under the main window's current alias.
  // Materials get their table name here; the air-gap table keeps the one set in the constructor.
  TableMaterial->Close();
  TableMaterial->SetDatabaseName(alias);
  TableMaterial->SetTableName("Materiales.db");
  TableMaterial->Open();
  TableCamAire->Close();
  TableCamAire->SetDatabaseName(alias);
  TableCamAire->Open();
  // Cleared first, so the builder starts empty when LoadTemplateComposition finds no template.
  composicion_.Limpia();
  EditNombreMuro->SetText("");
  ComboBoxColorM->SetItemIndex(1);
  // The layout fills both coefficient edits from the slot. The template then overwrites EdithExt
  // with He and EdithInt with its own Hi field.
  LayoutForElementKind();
  LoadTemplateComposition();
  DGCTE->SetItemIndex(0);
  FillMaterialGroups();
  ComboBoxMaterial->SetItemIndex(0);
  Clasificacion->SetCaption(FMuros != nullptr ? FMuros->CBSubtipo->Text() : "");
  TableMaterial->SetFiltered(true);
  // The third argument, 0, matches the DGCTE index chosen just above.
  TableMaterial->SetFilter(biblioteca::FiltroMateriales(Familia(), ComboBoxMaterial->Text(), 0));
  ButtonCrearCapa->Show();
  DBNavigator1->Show();
  DBGridMaterial->Show();
  LabelMarterial->Show();
  // The material list is shown and the air-gap list hidden. UpdateMaterialControls then corrects
  // both for the group actually chosen.
  DBNavigator3->Hide();
  DBGridCamaraAire->Hide();
  LabelCamaraAire->Hide();
  UpdateMaterialControls();
}

void TFCrearMuro::LayoutForElementKind() {
  // The three optional panels are hidden before the lookup. If no entry matches the family, the
  // caption and coefficient texts stay as they were.
  PTechoEnterrado->Hide();
  PSueloTerreno->Hide();
  PExteriores->Hide();
  const std::string familia = Familia();
  struct Disposicion {
    const char* familia;
    const char* titulo;
    const char* izquierda;  // walls only
    // False only for the floors. For those, EdithExt shows hi and EdithInt shows he: with he 25
    // and hi 10, EdithExt reads "10,00" and EdithInt reads "25,00".
    bool exteriorConHe;     // EdithExt shows he (else hi)
    const char* lhe;
    const char* lhi;
    const char* lext;
    const char* lint;
  };
  static const Disposicion kDisposiciones[] = {
      {"MuroExt", "Muro Exterior", "E  x   t   e  r   i   o  r", true, "Coef. convección exterior (W/m2K)",
       "Coef. convección interior (W/m2K)", "EXTERIOR", "INTERIOR"},
      {"MuroInt", "Partición Interior", "O  t   r   o   L   o  c  a   l", true,
       "Coef. convección otro local (W/m2K)", "Coef. convección interior (W/m2K)", "OTRO LOCAL", "INTERIOR"},
      {"MuroTerr", "Muro Terreno", "T  e  r   r  e   n  o", true, "", "Coef. convección interior (W/m2K)",
       "TERRENO", "INTERIOR"},
      {"TechoExt", "Techo Exterior", nullptr, true, "Coef. convección superior (W/m2K)",
       "Coef. convección inferior (W/m2K)", "SUPERIOR", "INFERIOR"},
      {"TechoInc", "Techo Exterior", nullptr, true, "Coef. convección superior (W/m2K)",
       "Coef. convección inferior (W/m2K)", "SUPERIOR", "INFERIOR"},
      {"TechoInt", "Forjado Interior", nullptr, true, "Coef. convección superior (W/m2K)",
       "Coef. convección inferior (W/m2K)", "SUPERIOR", "INFERIOR"},
      {"TechoTerr", "Azotea ajardinada", nullptr, true, "Coef. convección superior (W/m2K)",
       "Coef. convección inferior (W/m2K)", "TERRENO", "INFERIOR"},
      {"SueloExt", "Suelo Exterior", nullptr, false, "Coef. convección superior (W/m2K)",
       "Coef. convección inferior (W/m2K)", "SUPERIOR", "INFERIOR"},
      {"SueloTerr", "Suelo Terreno", nullptr, false, "Coef. convección inferior (W/m2K)", "", "SUPERIOR",
       "TERRENO"},
  };
  // Shown again first because an earlier opening for a ground family may have hidden them.
  EdithExt->Show();
  EdithInt->Show();
  LHE->Show();
  LHI->Show();
  for (const Disposicion& d : kDisposiciones) {
    if (familia != d.familia) continue;
    SetCaption(d.titulo);
    // A non-null izquierda marks a wall. Walls get the left and right side labels; every other
    // family gets top and bottom.
    const bool pared = d.izquierda != nullptr;
    LTizquierda->SetVisible(pared);
    LTderecha->SetVisible(pared);
    LTSuperior->SetVisible(!pared);
    LTInferior->SetVisible(!pared);
    if (pared) LTizquierda->SetCaption(d.izquierda);
    // With the two decimals the opening shows them in: 7,69 stays "7,69".
    const float he = He(), hi = Hi();
    EdithExt->SetText(FloatToStrF(d.exteriorConHe ? he : hi, ffFixed, 5, 2));
    EdithInt->SetText(FloatToStrF(d.exteriorConHe ? hi : he, ffFixed, 5, 2));
    LHE->SetCaption(d.lhe);
    LHI->SetCaption(d.lhi);
    LExt->SetCaption(d.lext);
    LInt->SetCaption(d.lint);
    // These two families have an empty label for the hidden coefficient. MuroTerr loses the
    // exterior one and SueloTerr the interior one.
    if (familia == "MuroTerr") {
      EdithExt->Hide();
      LHE->Hide();
    }
    if (familia == "SueloTerr") {
      EdithInt->Hide();
      LHI->Hide();
    }
    if (familia == "TechoTerr") PTechoEnterrado->Show();
  }
}

void TFCrearMuro::LoadTemplateComposition() {
  // The template is the current row of the library window's table. Nothing loads when that window
  // is missing or its table is closed.
  if (FMuros == nullptr || !FMuros->TableCerraBaseDatos->Active()) return;
  TTable& plantilla = *FMuros->TableCerraBaseDatos;
  EIdentificador->SetText(plantilla.FieldByName("Identificador")->AsString());
  EditNombreMuro->SetText(plantilla.FieldByName("Nombre")->AsString());
  EdithExt->SetText(FloatToStrF(He(), ffFixed, 5, 2));
  if (biblioteca::FamiliaConColor(Familia())) {
    const std::string color = plantilla.FieldByName("Color")->AsString();
    // IndexOf gives -1 for a colour not in the list. The combo then keeps index 1, set by
    // FormActivate.
    const int indice = ComboBoxColorM->Items().IndexOf(color);
    if (indice >= 0) ComboBoxColorM->SetItemIndex(indice);
    // The template's absorptivity shown as a whole percentage, the fraction behind it kept: a
    // solution saved without typing another keeps 0,655.
    const double absortividad = plantilla.FieldByName("CoefAbsor")->AsFloat();
    EditCoefReflexC->ShowValue(FloatToStrF(absortividad * 100, ffFixed, 5, 0), absortividad);
  }
  // The template's layers replace the working composition completely.
  composicion_ = biblioteca::CargaPlantilla(plantilla);
  EdithInt->SetText(FloatToStrF(plantilla.FieldByName("Hi")->AsFloat(), ffFixed, 5, 2));
  // Rebuilds the scratch table with the first layer selected.
  Muestra(0);
  Redibuja();
}

// ---- the composition's display -----------------------------------------------------------------

void TFCrearMuro::Muestra(int fila) {
  // Raised for the whole refill. EmptyTable, Append and Post all move the cursor, and the scroll
  // link would otherwise rewrite filaActual_.
  rellenando_ = true;
  TableCerramiento->EmptyTable();
  for (const CapaTrabajo& c : composicion_.Capas()) {
    TableCerramiento->Append();
    EscribeFila(*TableCerramiento, c);
    TableCerramiento->FieldByName("ResistT")->SetAsFloat(c.ResistT);
    TableCerramiento->FieldByName("ResisvT")->SetAsFloat(c.ResisvT);
    TableCerramiento->FieldByName("Peso")->SetAsFloat(c.Peso);
    TableCerramiento->Post();
  }
  // Example: fila 5 with 3 layers gives 2. Fila -1 gives 0, and an empty composition gives max(0,
  // -1), which is 0. The table's record numbers start at 1, hence the +1.
  filaActual_ = std::clamp(fila, 0, std::max(0, composicion_.Filas() - 1));
  TableCerramiento->SetRecNo(filaActual_ + 1);
  rellenando_ = false;
}

void TFCrearMuro::ShowCompositionTotals() {
  // The totals use the slot's he and hi, so with no active slot both coefficients count as 0.
  const biblioteca::TotalesComposicion t = composicion_.Totales(He(), Hi());
  LabelK->SetCaption(t.LabelK);
  LabelPeso->SetCaption(t.LabelPeso);
  LabelEsp->SetCaption(t.LabelEsp);
  LabelRV->SetCaption(t.LabelRV);
  // Without FunBas only the labels are set. The drawing uses just the initials and thickness texts
  // out of the six that Textos fills.
  if (FunBas == nullptr) return;
  CapasTexto ini, espesor, k, resist, den, resisv;
  composicion_.Textos(ini, espesor, k, resist, den, resisv);
  FunBas->DrawComposicion(ini, espesor);
}

void TFCrearMuro::Redibuja() {
  ShowCompositionTotals();
  // Copies the picture held in FunBas->Image3Comodin into the builder's Image3 after the totals
  // are redrawn.
  if (FunBas != nullptr) Image3->Picture().Assign(FunBas->Image3Comodin->Picture());
}

void TFCrearMuro::BuildIdentifier() {
  // Reads only the K and weight captions. It must therefore follow ShowCompositionTotals, or the
  // identifier would use stale labels.
  biblioteca::TotalesComposicion t;
  t.LabelK = LabelK->Caption();
  t.LabelPeso = LabelPeso->Caption();
  EIdentificador->SetText(biblioteca::Identificador(composicion_, Familia(), He(), Hi(), t,
                                                    ComboBoxColorM->Text(), EditCoefReflexC->Text()));
}

// ---- save and clear -----------------------------------------------------------------------------

void TFCrearMuro::OKBtnClick() {
  // The totals first, so the identifier is built from the labels as they will be stored.
  Redibuja();
  BuildIdentifier();
  // The outcomes, in order. An empty name becomes "Muro_Blanco" and saving goes on. A composition
  // ending in an air gap, a missing library window or a duplicate name plus identifier stops with
  // the dialog still open. Otherwise the builder closes with mrOk.
  bool guardar = true;
  if (EditNombreMuro->Text().empty()) {
    MessageBox("El muro debe poseer un nombre, se asigna por defecto Muro_Blanco", kAtencion, MB_OK);
    EditNombreMuro->SetText("Muro_Blanco");
  }
  if (composicion_.AcabaEnCamara()) {
    MessageBox("El muro no debe acabar con una capa de aire", kAtencion, MB_OK);
    return;
  }
  if (FMuros == nullptr) return;
  TTable& biblioteca = *FMuros->TableCerraBaseDatos;
  if (biblioteca::ExisteSolucion(biblioteca, EIdentificador->Text(), EditNombreMuro->Text())) {
    MessageBox(
        "Ya existe en este subtipo una solución con el mismo nombre y la misma composición. Cambie el "
        "nombre o la composición para guardarla.",
        kAtencion, MB_OK);
    guardar = false;
  }
  if (!guardar) return;
  // An empty composition stores nothing, yet the dialog still closes with mrOk.
  if (!composicion_.Vacia()) {
    biblioteca::CabeceraSolucion cabecera;
    cabecera.Nombre = EditNombreMuro->Text();
    cabecera.Identificador = EIdentificador->Text();
    // U, weight and vapour resistance are parsed back from the label captions, so they are stored
    // with the labels' rounding.
    cabecera.U = TFunBas::ParseReal(LabelK->Caption());
    cabecera.Peso = TFunBas::ParseReal(LabelPeso->Caption());
    cabecera.Resisvapor = TFunBas::ParseReal(LabelRV->Caption());
    cabecera.He = He();
    cabecera.Hi = Hi();
    cabecera.Subtipo = Clasificacion->Caption();
    cabecera.ConColor = biblioteca::FamiliaConColor(Familia());
    cabecera.Color = ComboBoxColorM->Text();
    // A typed percentage is turned into a fraction, for example 70 gives 0,70. Otherwise the
    // fraction ShowValue kept is stored unchanged, such as a template's 0,655.
    cabecera.CoefAbsor = EditCoefReflexC->Changed() ? TFunBas::ParseReal(EditCoefReflexC->Text()) * 0.01
                                                    : EditCoefReflexC->ShownValue();
    try {
      biblioteca::GuardaSolucion(biblioteca, cabecera, composicion_);
    } catch (const EDatabaseError& e) {
      MessageBox("No se pudo guardar la solución en la biblioteca: " + std::string(e.what()) +
                     " La biblioteca no ha cambiado.",
                 kAtencion, MB_OK | MB_ICONWARNING);
      // On a database error the dialog stays open with no modal result, so the user can try again.
      return;
    }
    // The library window is refreshed only after a successful store.
    FMuros->ShowSurfaceCoefficients();
  }
  SetModalResult(mrOk);
}

// The colour controls (on a panel no layout shows): the absorptivity follows the colour class,
// and "Otro" keeps the percentage typed.
void TFCrearMuro::ComboBoxColorMChange() {
  const bool color = biblioteca::FamiliaConColor(Familia());
  ComboBoxColorM->SetVisible(color);
  // Item 3 is the choice that shows the percentage edit.
  const bool otro = color && ComboBoxColorM->ItemIndex() == 3;
  LabelCoefRefle->SetVisible(otro);
  EditCoefReflexC->SetVisible(otro);
  const int absortividad = biblioteca::AbsortividadColor(ComboBoxColorM->Text());
  // The edit is rewritten only when AbsortividadColor gives a positive value. Any other result
  // leaves the current text untouched.
  if (color && absortividad > 0) EditCoefReflexC->SetText(IntToStr(absortividad));
}

void TFCrearMuro::ButtonEliminarCerramientoClick() {
  composicion_.Limpia();
  // Re-laying-out also resets both coefficient edits from the slot.
  LayoutForElementKind();
  // After clearing, TechoTerr starts again from its soil layer.
  if (Familia() == "TechoTerr") AddSoilLayer();
  Muestra(0);
  Redibuja();
}

// ---- material choice ----------------------------------------------------------------------------

void TFCrearMuro::FillMaterialGroups() {
  // Both grids are hidden, then exactly one is shown for the first group. The groups depend on the
  // catalogue setting and on whether the family is vertical.
  DBGridMaterial->Hide();
  DBGridCamaraAire->Hide();
  const std::vector<std::string>& grupos =
      biblioteca::GruposMateriales(Catalogo(), biblioteca::FamiliaVertical(Familia()));
  ComboBoxMaterial->Clear();
  for (const std::string& g : grupos) ComboBoxMaterial->Items().Add(g);
  TableMaterial->SetFiltered(true);
  // The list was just refilled with no item chosen. Both callers choose item 0 afterwards and
  // filter again.
  TableMaterial->SetFilter(
      biblioteca::FiltroMateriales(Familia(), ComboBoxMaterial->Text(), DGCTE->ItemIndex()));
  // One line per group, so the whole list drops down without scrolling.
  ComboBoxMaterial->SetDropDownCount(static_cast<int>(grupos.size()));
  const bool camara = biblioteca::EsGrupoCamara(ComboBoxMaterial->Text());
  DBGridCamaraAire->SetVisible(camara);
  DBGridMaterial->SetVisible(!camara);
}

void TFCrearMuro::ComboBoxMaterialChange() {
  const std::string grupo = ComboBoxMaterial->Text();
  const bool camara = biblioteca::EsGrupoCamara(grupo);
  // Only the table for the chosen kind is filtered, and only while it is open. The other table
  // keeps its previous filter.
  TTable* tabla = camara ? TableCamAire : TableMaterial;
  if (tabla->Active()) {
    tabla->SetFiltered(true);
    tabla->SetFilter(biblioteca::FiltroMateriales(Familia(), grupo, DGCTE->ItemIndex()));
  }
  DBNavigator1->SetVisible(!camara);
  DBGridMaterial->SetVisible(!camara);
  LabelMarterial->SetVisible(!camara);
  DBNavigator3->SetVisible(camara);
  DBGridCamaraAire->SetVisible(camara);
  LabelCamaraAire->SetVisible(camara);
  UpdateMaterialControls();
}

void TFCrearMuro::DGCTEClick() {
  // A click while the builder is closed does nothing. FormActivate sets the radio group and the
  // groups itself.
  if (!abierta_) return;
  FillMaterialGroups();
  ComboBoxMaterial->SetItemIndex(0);
  ComboBoxMaterialChange();
}

void TFCrearMuro::UpdateMaterialControls() {
  const std::string grupo = ComboBoxMaterial->Text();
  const bool camara = biblioteca::EsGrupoCamara(grupo);
  DBGridCamaraAire->SetVisible(camara);
  LabelCamaraAire->SetVisible(camara);
  DBGridMaterial->SetVisible(!camara);
  LabelMarterial->SetVisible(!camara);
  DBNavigator3->SetVisible(camara);
  const bool bloqueado =
      Catalogo() && !camara && (grupo.empty() || grupo == "Todos" || biblioteca::EsGrupoBloque(grupo));
  DBNavigator1->SetVisible(!camara && !bloqueado);
  ButtonCrearCapa->SetVisible(!bloqueado);
}

// ---- layer editing ------------------------------------------------------------------------------

void TFCrearMuro::SpeedButton9Click() {
  // Adds the row under the cursor of whichever list is visible. A non-empty text from Anade is
  // shown and the scratch table is not refilled. On success the new last layer is selected.
  const bool camara = CamaraVisible();
  TTable* fuente = camara ? TableCamAire : TableMaterial;
  std::string mensaje;
  if (!fuente->Active() || fuente->IsEmpty()) {
    mensaje =
        "No hay ninguna fila elegida en la lista: elija un material o una cámara de aire para añadirlo.";
  } else {
    mensaje = composicion_.Anade(biblioteca::LeeFila(*fuente), camara);
  }
  if (!mensaje.empty()) {
    MessageBox(mensaje, kAtencion, MB_OK);
    Redibuja();
    return;
  }
  Muestra(composicion_.Filas() - 1);
  Redibuja();
}

void TFCrearMuro::DBNEliminarCapaClick() {
  // The navigator deleted the grid's row (when the user confirmed): the composition follows.
  if (TableCerramiento->RecordCount() < composicion_.Filas()) {
    composicion_.Borra(filaActual_, Familia(), TFunBas::ParseReal(EEspesorTerreno->Text()));
  }
  Muestra(filaActual_);
  Redibuja();
}

void TFCrearMuro::MoveLayer(const std::string& direccion) {
  // Mueve returns the layer's new index, so the selection follows the layer that moved.
  const int fila = composicion_.Mueve(filaActual_, direccion, Familia());
  Muestra(fila);
  Redibuja();
}

void TFCrearMuro::AddSoilLayer() {
  // The soil thickness is normalised through CheckValue under its key before being parsed. The
  // caller redraws.
  EEspesorTerreno->SetText(TFunBas::CheckValue(EEspesorTerreno->Text(), "EspesorTerreno"));
  const float t = TFunBas::ParseReal(EEspesorTerreno->Text());
  composicion_.PonSuelo(t);
  Muestra(0);
}

void TFCrearMuro::MoverEnLista(const std::string& direccion) {
  // Swaps the current row of the visible list with its neighbour, moving the fields that suit the
  // table's kind. On a database error the table is left as it was.
  TTable* tabla = CamaraVisible() ? TableCamAire : TableMaterial;
  if (!tabla->Active()) return;
  try {
    biblioteca::IntercambiaConVecino(
        *tabla, direccion,
        CamaraVisible() ? biblioteca::CamposMovidosCamara() : biblioteca::CamposMovidosMaterial());
  } catch (const EDatabaseError& e) {
    MessageBox("No se pudo mover la fila: " + std::string(e.what()) + " La tabla no ha cambiado.", kAtencion,
               MB_OK | MB_ICONWARNING);
  }
}

// ---- new rows ---------------------------------------------------------------------------------

void TFCrearMuro::ButtonCrearCapaClick() {
  const bool camara = CamaraVisible();
  if (!Catalogo()) {
    // A copy of the chosen row, stored only by "Aceptar" of its panel.
    TTable* tabla = camara ? TableCamAire : TableMaterial;
    // Read before Insert, because Insert moves the cursor to a new empty record.
    const CapaTrabajo fila = biblioteca::LeeFila(*tabla);
    tabla->Insert();
    EscribeFila(*tabla, fila, camara);
    GroupBoxCerramiento->Hide();
    TPanel* panel = camara ? PanelCA : PanelMA;
    if (!camara) LockCatalogueMaterialFields();
    panel->Show();
    panel->BringToFront();
    return;
  }
  GroupBoxCerramiento->Hide();
  // In catalogue mode the panel only chooses a new thickness. Brick groups also show the allowed
  // range, or a note that the chosen brick takes none.
  const bool ladrillo = ComboBoxMaterial->Text() == "Fábricas de ladrillo";
  Rango->SetVisible(ladrillo);
  if (ladrillo) {
    const biblioteca::RangoLadrillo* rango =
        biblioteca::BuscaRangoLadrillo(TableMaterial->FieldByName("Material")->AsString());
    Rango->SetCaption(rango != nullptr ? rango->texto : "Este ladrillo no admite espesores nuevos");
  }
  PNuevoEspesor->Show();
  PNuevoEspesor->BringToFront();
}

void TFCrearMuro::LockCatalogueMaterialFields() {
  // Its one shown caller runs it only outside catalogue mode, so there the five fields come out
  // editable and white.
  const bool bloqueado = Catalogo();
  for (TDBEdit* edit : {DBEdit3, DBEdit4, DBEdit7, DBEdit8, DBEdit5}) {
    edit->SetReadOnly(bloqueado);
    edit->SetColor(bloqueado ? clSilver : clWindow);
  }
}

void TFCrearMuro::CierraPanel(TPanel* panel) {
  panel->Hide();
  // Brings back the composition group that opening a panel hid.
  GroupBoxCerramiento->Show();
}

void TFCrearMuro::CierraPanelMaterial() {
  // The pending copy is dropped so the material table returns to browsing.
  if (TableMaterial->State() == dsInsert || TableMaterial->State() == dsEdit) TableMaterial->Cancel();
  CierraPanel(PanelMA);
}

void TFCrearMuro::CompruebaEntrada(TEdit* edit, const std::string& clave) {
  // The edit is written back only when CheckValue returns a different text.
  const std::string texto = TFunBas::CheckValue(edit->Text(), clave);
  if (texto != edit->Text()) edit->SetText(texto);
}

void TFCrearMuro::CompruebaFactorVapor() {
  bool leido = false;
  // An unreadable text or a value below 1 is replaced by "1" after a message. For example, "0,5"
  // becomes 1 and "1,2" is kept.
  const float valor = TFunBas::ParseReal(DBEdit8->Text(), leido);
  if (leido && valor >= 1) return;
  MessageBox("El factor de resistencia al vapor debe ser un número real mayor o igual que 1. Se toma 1.",
             kAtencion, MB_OK);
  DBEdit8->SetText("1");
}

void TFCrearMuro::BitBtn2Click() {
  const std::string ini = DBEdit5->Text();
  // Outside catalogue mode reserved initials are refused. The pending row stays unposted with
  // everything typed.
  if (!Catalogo() && biblioteca::InicialesReservadas(ini)) {
    // The panel stays open with everything typed, for the user to choose other initials.
    MessageBox(
        "No se pueden utilizar esa combinación de letras, ya pertenece a los materiales de código técnico",
        kAtencion, MB_OKCANCEL);
    return;
  }
  if (DBEdit1->Text().empty() || ini.empty()) {
    MessageBox("Es necesario introducir todos los campos", kAtencion, MB_OKCANCEL);
    return;
  }
  // Any exception from the checks or the Post shows one message and leaves the panel open with its
  // pending row.
  try {
    CompruebaEntrada(DBEdit2, "Espesor");
    CompruebaEntrada(DBEdit3, "K");
    CompruebaEntrada(DBEdit4, "CP");
    CompruebaEntrada(DBEdit7, "Den");
    CompruebaFactorVapor();
    TTable& t = *TableMaterial;
    const double espesor = ComoTecleado(DBEdit2);
    t.FieldByName("Espesor")->SetAsFloat(espesor);
    t.FieldByName("K")->SetAsFloat(ComoTecleado(DBEdit3));
    t.FieldByName("Cp")->SetAsFloat(ComoTecleado(DBEdit4));
    t.FieldByName("Den")->SetAsFloat(ComoTecleado(DBEdit7));
    t.FieldByName("Resisv")->SetAsFloat(ComoTecleado(DBEdit8));
    t.FieldByName("Material")->SetAsString(DBEdit1->Text());
    t.FieldByName("Ini")->SetAsString(ini);
    t.FieldByName("Capa")->SetAsString(biblioteca::EtiquetaMaterialNuevo(DBEdit1->Text(), espesor));
    t.FieldByName("Grupo")->SetAsString("Todos");
    t.FieldByName("CTE")->SetAsString("NO");
    // "M" for vertical families and "F" otherwise. The air-gap panel uses the same rule.
    t.FieldByName("Aplicacion")->SetAsString(biblioteca::FamiliaVertical(Familia()) ? "M" : "F");
    t.Post();
  } catch (const std::exception&) {
    MessageBox("Los Datos introducidos son incorrectos", kAtencion, MB_OKCANCEL);
    return;
  }
  CierraPanel(PanelMA);
}

void TFCrearMuro::DBEdit9Exit() {
  CompruebaEntrada(DBEdit9, "Espesor");
  // A catalogue resistance is proposed only while the gap panel shows in catalogue mode. A
  // negative result leaves the typed resistance.
  if (!PanelCA->Visible() || !Catalogo()) return;
  const double r = biblioteca::ResistenciaCamaraCatalogo(TableCamAire->FieldByName("Ini")->AsString(),
                                                         Familia(), TFunBas::ParseReal(DBEdit9->Text()));
  if (r >= 0) DBEdit10->SetText(FloatToStr(r));
}

void TFCrearMuro::BitBtnAceptarCamaraAireClick() {
  try {
    CompruebaEntrada(DBEdit9, "Espesor");
    CompruebaEntrada(DBEdit10, "Resist");
    TTable& t = *TableCamAire;
    const double espesor = ComoTecleado(DBEdit9);
    // The 0.3 absorbs float error before truncation. 0.025 read as 0.0249999 gives 24.9999 + 0.3 =
    // 25.2999, hence 25 mm and the label "(2,5cm)".
    const long long mm = static_cast<long long>(espesor * 1000 + 0.3);
    const std::string grupo = ComboBoxMaterial->Text();
    t.FieldByName("Espesor")->SetAsFloat(espesor);
    t.FieldByName("Resist")->SetAsFloat(ComoTecleado(DBEdit10));
    t.FieldByName("Material")->SetAsString(grupo);
    t.FieldByName("Grupo")->SetAsString(grupo);
    t.FieldByName("CTE")->SetAsString(Catalogo() ? "SI" : "NO");
    // The initials depend on the group and on catalogue mode.
    t.FieldByName("Ini")->SetAsString(biblioteca::InicialesCamara(grupo, Catalogo()));
    t.FieldByName("Aplicacion")->SetAsString(biblioteca::FamiliaVertical(Familia()) ? "M" : "F");
    t.FieldByName("Capa")->SetAsString(grupo + " (" +
                                       FloatToStrF(static_cast<double>(mm) / 10, ffFixed, 5, 1) + "cm)");
    t.Post();
  } catch (const std::exception&) {
    MessageBox("Los Datos introducidos son incorrectos", kAtencion, MB_OKCANCEL);
    return;
  }
  CierraPanel(PanelCA);
}

void TFCrearMuro::BitBtnCancelarCamaraAireClick() {
  if (TableCamAire->State() == dsInsert || TableCamAire->State() == dsEdit) TableCamAire->Cancel();
  CierraPanel(PanelCA);
}

void TFCrearMuro::BBNuevoMaterialClick() {
  CompruebaEntrada(ENuevoEspesor, "EspesorNuevo");
  const float e = TFunBas::ParseReal(ENuevoEspesor->Text());
  const std::string grupo = ComboBoxMaterial->Text();
  const bool camara = biblioteca::EsGrupoCamara(grupo);
  TTable& t = camara ? *TableCamAire : *TableMaterial;
  if (t.IsEmpty()) {
    MessageBox("No hay ninguna fila elegida en la lista: elija un material o una cámara de aire.", kAtencion,
               MB_OK);
    return;
  }
  CapaTrabajo fila = biblioteca::LeeFila(t);
  // Only materials are checked against a range. A new gap thickness is always accepted and gets
  // its resistance recomputed below.
  if (!camara && !biblioteca::EspesorNuevoAdmitido(grupo, fila.Material, e)) {
    MessageBox("El espesor no está dentro del rango permitido", kAtencion, MB_OK);
    return;
  }
  // Rounded to three decimals, that is whole millimetres in metres, the same as the resistance of
  // a new gap.
  fila.Espesor = biblioteca::Redondea(e, 3);
  fila.Capa = biblioteca::EtiquetaEspesorNuevo(fila.Material, e);
  if (camara) {
    fila.Resist = biblioteca::Redondea(
        biblioteca::ResistenciaCamaraNueva(grupo, biblioteca::FamiliaVertical(Familia()), e), 3);
  }
  try {
    t.Insert();
    EscribeFila(t, fila, camara);
    t.Post();
  } catch (const EDatabaseError& error) {
    // If Insert itself failed the table may still be browsing, so Cancel runs only when a row is
    // pending. The panel stays open.
    if (t.State() != dsBrowse) t.Cancel();
    MessageBox("No se pudo guardar la nueva capa: " + std::string(error.what()), kAtencion,
               MB_OK | MB_ICONWARNING);
    return;
  }
  CierraPanel(PNuevoEspesor);
}
