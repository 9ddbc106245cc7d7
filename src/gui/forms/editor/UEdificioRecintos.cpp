// The zone list of small tertiary buildings. See UEdificioRecintos.h.
#include "gui/forms/editor/UEdificioRecintos.h"

#include "core/editor/RecintosEdificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/platform/ui/ExtCtrls.h"

namespace {

// One column of the zone list: its list's member, the name pages use, the quantity keyword of
// its cells (none for the use and schedule, set through their combos) and the zone field.
struct Columna {
  // This is a pointer to the TListaRecintos member that holds this column's list, so one table can
  // reach each of the nine lists.
  TListView* TListaRecintos::*Lista;
  const char* Nombre;
  const char* Clave;
  // Set only for numeric columns. Each row of kColumnas sets exactly one of Real and Texto.
  float DatosRecinto::*Real;
  std::string DatosRecinto::*Texto;
};

// The position in this table is the column index used everywhere else. StoreZoneName through
// StoreZoneVEEILimit pass 0, 1, 2, 3, 6, 7 and 8, and the header loop pairs column c with
// cabeceras[c−1].
const Columna kColumnas[TListaRecintos::kNumColumnas] = {
    {&TListaRecintos::LVRecintos, "Recinto", "String", nullptr, &DatosRecinto::Nombre},
    {&TListaRecintos::LVSuperficie, "Superficie", "Area", &DatosRecinto::Superficie, nullptr},
    {&TListaRecintos::LVVolumen, "Volumen", "Volumen", &DatosRecinto::Volumen, nullptr},
    {&TListaRecintos::LVVentilacion, "Ventilacion", "CaudalV", &DatosRecinto::CaudalAireExterior, nullptr},
    {&TListaRecintos::LVUso, "Uso", nullptr, nullptr, &DatosRecinto::Uso},
    {&TListaRecintos::LVControl, "Control", nullptr, nullptr, &DatosRecinto::Control},
    {&TListaRecintos::LVCargaIluminacion, "CargaIluminacion", "PotIlumi", &DatosRecinto::CargaIluminacion,
     nullptr},
    {&TListaRecintos::LVVEEIP, "VEEIP", "VEEI", &DatosRecinto::EficienciaIluminacion, nullptr},
    {&TListaRecintos::LVVEEIHE3, "VEEIHE3", "VEEI", &DatosRecinto::EficienciaIluminacionHE3, nullptr},
};

constexpr int kNombre = 0;

TListView* NuevaLista(TWinControl* padre, const std::string& nombre, TBounds bounds) {
  TListView* l = Create<TListView>(padre, nombre, bounds);
  l->SetViewStyle(vsReport);
  // Each list has a single headerless column, 4 pixels narrower than the list: 60 for a 64-wide
  // column list.
  l->Columns().Add()->SetWidth(bounds.Width - 4);
  l->SetShowColumnHeaders(false);
  l->SetGridLines(true);
  l->SetRowSelect(true);
  l->SetHideSelection(false);
  l->SetColor(clWhite);
  return l;
}

TLabel* Rotulo(TWinControl* padre, int x, int y, const std::string& texto) {
  return Create<TLabel>(padre, "", {x, y}, texto);
}

}  // namespace

// Controls come before events, because BindEvents reads the lists and buttons that CreateControls
// sets.
TListaRecintos::TListaRecintos(TDefEdificio& marco, TPanel* columnas) : marco_(marco) {
  CreateControls(columnas);
  BindEvents();
}

std::array<TListView*, TListaRecintos::kNumColumnas> TListaRecintos::Listas() const {
  std::array<TListView*, kNumColumnas> listas{};
  for (int c = 0; c < kNumColumnas; ++c) listas[c] = this->*kColumnas[c].Lista;
  return listas;
}

void TListaRecintos::CreateControls(TPanel* columnas) {
  // The name list is placed on the frame itself and stays hidden until FillZoneColumns shows it.
  LVRecintos = NuevaLista(&marco_, "LVRecintos", {8, 104, 169, 273});
  LVRecintos->Hide();
  // Without a panel, the value columns go on the frame too.
  TWinControl* p = columnas != nullptr ? static_cast<TWinControl*>(columnas) : &marco_;
  const int arriba = 76, alto = 230, ancho = 64;
  struct Cabecera {
    const char* Lineas[3];
  };
  const Cabecera cabeceras[8] = {{{"Superficie", "(m2)", ""}},    {{"Volumen", "(m3)", ""}},
                                 {{"Ventilación", "(m3/h)", ""}}, {{"Intensidad", "(Uso)", ""}},
                                 {{"Horario", "(Control)", ""}},  {{"Potencia", "(W/m2)", ""}},
                                 {{"VEEI", "Proyecto", ""}},      {{"VEEi", "CTE-HE3", ""}}};
  // This spanning head sits over column 6, at 8 + 5·66 = 338, the same x the loop gives the
  // lighting-power list.
  Rotulo(p, 8 + 5 * (ancho + 2), 0, "Iluminación");
  for (int c = 1; c < kNumColumnas; ++c) {
    // Column c starts at 8 + (c−1)·66; for example, column 8 (VEEIHE3) starts at 470.
    const int x = 8 + (c - 1) * (ancho + 2);
    for (int r = 0; r < 2; ++r) Rotulo(p, x, 14 + 14 * r, cabeceras[c - 1].Lineas[r]);
    this->*kColumnas[c].Lista = NuevaLista(p,
                                           std::string("LV") + (c == 1   ? "Superficie"
                                                                : c == 2 ? "Volumen"
                                                                : c == 3 ? "Ventilacion"
                                                                : c == 4 ? "Uso"
                                                                : c == 5 ? "Control"
                                                                : c == 6 ? "CargaIluminacion"
                                                                : c == 7 ? "VEEIP"
                                                                         : "VEEIHE3"),
                                           {x, arriba, ancho, alto});
  }
  // Use and control cells are not typed in; they change only through the two combos above their
  // lists.
  for (TListView* l : {LVUso, LVControl}) {
    l->SetEnabled(false);
    l->SetColor(clSilver);
  }
  // The combos sit above the use and control columns, at x 206 and 272 and y 48, just above the
  // lists at 76.
  CBUsoIntensidad = Create<TComboBox>(p, "CBUsoIntensidad", {8 + 3 * (ancho + 2), 48, ancho, 21});
  for (const char* u : {"Baja", "Media", "Alta", "Residencial"}) CBUsoIntensidad->Items().Add(u);
  CBControl = Create<TComboBox>(p, "CBControl", {8 + 4 * (ancho + 2), 48, ancho, 21});
  for (const char* c : {"8 h", "12 h", "16 h", "24 h"}) CBControl->Items().Add(c);
  for (TComboBox* c : {CBUsoIntensidad, CBControl}) {
    c->SetStyle(csDropDownList);
    // The defaults are "Media" and "16 h". NameNewZone hands these texts to each new zone until
    // they are changed.
    c->SetItemIndex(c == CBUsoIntensidad ? 1 : 2);
  }
  // The add and remove buttons go 6 pixels below the lists, at 76 + 230 + 6 = 312.
  BAnadirRecinto = Create<TButton>(p, "BAnadirRecinto", {8, arriba + alto + 6, 30, 25}, "+");
  BEliminarRecinto = Create<TButton>(p, "BEliminarRecinto", {42, arriba + alto + 6, 30, 25}, "-");
}

void TListaRecintos::BindEvents() {
  LVRecintos->OnClick = Bind(this, &TListaRecintos::LVRecintosClick);
  LVRecintos->OnExit = Bind(this, &TListaRecintos::LVRecintosExit);
  for (int c = 1; c < kNumColumnas; ++c) {
    // The use and control columns have no keyword, so their lists get no click or exit store.
    if (kColumnas[c].Clave == nullptr) continue;
    TListView* l = this->*kColumnas[c].Lista;
    l->OnClick = [this, c](TObject*) { ColumnaClick(c); };
    l->OnExit = [this, c](TObject*) { ColumnaExit(c); };
  }
  BAnadirRecinto->OnClick = Bind(this, &TListaRecintos::BAnadirRecintoClick);
  BEliminarRecinto->OnClick = Bind(this, &TListaRecintos::BEliminarRecintoClick);
  CBUsoIntensidad->OnChange = Bind(this, &TListaRecintos::CBUsoIntensidadChange);
  CBControl->OnChange = Bind(this, &TListaRecintos::CBControlChange);
}

Recinto* TListaRecintos::Zona(int i) const { return marco_.Activo()->GetRecinto(i); }

std::string TListaRecintos::TextoCelda(const Recinto& zona, int columna) const {
  const Columna& c = kColumnas[columna];
  // Text columns return the stored string as it is; numeric columns are formatted below.
  if (c.Texto != nullptr) return zona.*c.Texto;
  // As typed: 1850,20 shows "1850,2", not the digits of its single-precision approximation.
  return TextoRealCorto(zona.*c.Real);
}

// ---- filling and selection --------------------------------------------------------------------

void TListaRecintos::FillZoneColumns(int fila) {
  LVRecintos->Show();
  // The row is 1-based; a row of 0 or less shows the name list without refilling anything.
  if (fila <= 0) return;
  const Edificio* e = marco_.Activo();
  const int zonas = e->GetNumRecintos();
  for (TListView* l : Listas()) {
    l->Items().BeginUpdate();
    l->Items().Clear();
    for (int z = 0; z < zonas; ++z) l->Items().Add();
  }
  // A row past the last zone falls back to the first; for example, with 3 zones a row of 5 becomes
  // 1.
  if (zonas < fila) fila = 1;
  for (int c = 0; c < kNumColumnas; ++c) {
    TListView* l = this->*kColumnas[c].Lista;
    for (int z = 0; z < zonas; ++z) l->Items()[z]->SetCaption(TextoCelda(*e->GetRecinto(z), c));
    l->Items().EndUpdate();
    if (zonas > 0) {
      // The same row is selected and focused in every list, so the columns stay aligned.
      l->SetItemIndex(fila - 1);
      l->SetItemFocused(l->Items()[fila - 1]);
    }
  }
  if (zonas == 0) return;
  const std::string uso = LVUso->Items()[fila - 1]->Caption();
  const std::string control = LVControl->Items()[fila - 1]->Caption();
  // The combos follow the selected zone's use and control. A caption that matches none of the four
  // items leaves the combo as it was.
  for (int k = 0; k < 4; ++k) {
    if (CBUsoIntensidad->Items()[k] == uso) CBUsoIntensidad->SetItemIndex(k);
    if (CBControl->Items()[k] == control) CBControl->SetItemIndex(k);
  }
}

int TListaRecintos::GetSelectedZoneIndex(const std::string& columna) {
  TListView* lista = nullptr;
  for (const Columna& c : kColumnas)
    if (columna == c.Nombre) lista = this->*c.Lista;
  // An unknown column name or an empty list gives −1. A list with no selection gets row 0 selected
  // and returned.
  if (lista == nullptr || lista->Items().Count() == 0) return -1;
  int fila = lista->ItemIndex();
  if (fila < 0) fila = 0;
  lista->SetItemIndex(fila);
  lista->SetItemFocused(lista->Items()[fila]);
  return fila;
}

void TListaRecintos::NameNewZone(int n) {
  NombraRecintoNuevo(*marco_.Activo(), n, CBUsoIntensidad->Text(), CBControl->Text());
}

// ---- the store family -------------------------------------------------------------------------

void TListaRecintos::StoreColumna(int columna, bool ready) {
  if (!ready) return;
  TListView* lista = this->*kColumnas[columna].Lista;
  // Nothing is stored unless the list is ready and EditedZoneRow lies within both the list and the
  // building's zones.
  if (lista->Items().Count() == 0) return;
  if (lista->ItemIndex() < 0) lista->SetItemIndex(0);
  if (EditedZoneRow < 0 || EditedZoneRow >= lista->Items().Count() ||
      EditedZoneRow >= marco_.Activo()->GetNumRecintos())
    return;
  TListItem* celda = lista->Items()[EditedZoneRow];
  const Columna& c = kColumnas[columna];
  Recinto* zona = Zona(EditedZoneRow);
  // A cell that still shows its zone's value holds nothing typed: it stores nothing and is not
  // checked, as every number edit of the pages (CampoValor.h).
  if (celda->Caption() == TextoCelda(*zona, columna)) return;
  // The typed text passes the value checker under the column's keyword, which gives a message and
  // its default for a wrong entry.
  const std::string texto = TFunBas::CheckValue(celda->Caption(), c.Clave);
  if (c.Texto != nullptr) {
    zona->*c.Texto = texto;
    celda->SetCaption(texto);
    return;
  }
  double valor = 0;
  // When TryStrToFloat rejects the checked text, ParseReal reads it instead.
  if (!TryStrToFloat(texto, valor)) valor = TFunBas::ParseReal(texto);
  zona->*c.Real = static_cast<float>(valor);
  // The cell is rewritten from the stored float, so it shows the value actually kept.
  celda->SetCaption(TextoCelda(*zona, columna));
}

void TListaRecintos::StoreZoneName(bool ready) { StoreColumna(0, ready); }
void TListaRecintos::StoreZoneArea(bool ready) { StoreColumna(1, ready); }
void TListaRecintos::StoreZoneVolume(bool ready) { StoreColumna(2, ready); }
void TListaRecintos::StoreZoneAirFlow(bool ready) { StoreColumna(3, ready); }
void TListaRecintos::StoreZoneLightingPower(bool ready) { StoreColumna(6, ready); }
void TListaRecintos::StoreZoneVEEIProject(bool ready) { StoreColumna(7, ready); }
void TListaRecintos::StoreZoneVEEILimit(bool ready) { StoreColumna(8, ready); }

// Unlike StoreColumna, this stores the selected row's name (row 0 if none is selected) even when
// it is unchanged, and needs no EditedZoneRow.
void TListaRecintos::StoreSelectedName() {
  if (LVRecintos->Items().Count() == 0) return;
  if (LVRecintos->ItemIndex() < 0) LVRecintos->SetItemIndex(0);
  const int fila = LVRecintos->ItemIndex();
  if (fila >= marco_.Activo()->GetNumRecintos()) return;
  Zona(fila)->Nombre = TFunBas::CheckValue(LVRecintos->Items()[fila]->Caption(), "String");
}

void TListaRecintos::StorePending() {
  // The exit handlers set EditedZoneRow to −1, so this stores only an edit that is still open.
  if (columnaEditada_ >= 0) StoreColumna(columnaEditada_, marco_.ZoneListReady);
}

void TListaRecintos::Muestra(bool visible) { LVRecintos->SetVisible(visible); }
void TListaRecintos::Habilita(bool habilitada) { LVRecintos->SetEnabled(habilitada); }

// ---- handlers ---------------------------------------------------------------------------------

void TListaRecintos::LVRecintosClick(TObject*) {
  const int fila = GetSelectedZoneIndex("Recinto");
  if (fila < 0) return;
  // On the "Globales" tab, a click opens the zone's name for editing; on any other tab, the active
  // page decides what the click does.
  if (marco_.PageControl1->ActivePage() == marco_.TSGlobales) {
    // The previous edit is stored first, while EditedZoneRow still points at its row.
    StoreZoneName(marco_.ZoneListReady);
    EditedZoneRow = fila;
    columnaEditada_ = kNombre;
    // FillZoneColumns takes a 1-based row, hence fila + 1. The in-place edit starts after the
    // refill, so it opens on the refreshed caption.
    FillZoneColumns(fila + 1);
    LVRecintos->Items()[fila]->EditCaption();
    return;
  }
  if (PaginaEdificio* pagina = marco_.PaginaActiva()) pagina->ClickRecinto();
}

void TListaRecintos::LVRecintosExit(TObject*) {
  StoreZoneName(marco_.ZoneListReady);
  EditedZoneRow = -1;
}

void TListaRecintos::ColumnaClick(int columna) {
  StoreColumna(columna, marco_.ZoneListReady);
  TListView* lista = this->*kColumnas[columna].Lista;
  const int fila = lista->ItemIndex();
  if (fila < 0) return;
  EditedZoneRow = fila;
  columnaEditada_ = columna;
  FillZoneColumns(fila + 1);
  lista->Items()[fila]->EditCaption();
}

void TListaRecintos::ColumnaExit(int columna) {
  StoreColumna(columna, marco_.ZoneListReady);
  EditedZoneRow = -1;
}

void TListaRecintos::BAnadirRecintoClick(TObject*) {
  AnadeRecinto(*marco_.Activo());
  for (TListView* l : Listas()) {
    l->Items().Add();
    l->SetItemIndex(l->Items().Count() - 1);
  }
  NameNewZone(LVRecintos->Items().Count());
  FillZoneColumns(GetSelectedZoneIndex("Recinto") + 1);
}

void TListaRecintos::BEliminarRecintoClick(TObject*) {
  // While rows are removed, ZoneListReady is false, so any store requested during the removal does
  // nothing.
  marco_.ZoneListReady = false;
  // With fewer than two zones, nothing is removed, so a building always keeps its last zone; only
  // the selection returns to row 0.
  if (LVRecintos->Items().Count() < 2) {
    for (TListView* l : Listas())
      if (l->Items().Count() > 0) l->SetItemIndex(0);
  } else {
    const int fila = std::max(LVRecintos->ItemIndex(), 0);
    // The lists lose the row only when EliminaRecinto reports the zone removed. Each list then
    // selects the row that RecintoTrasEliminar gives.
    if (EliminaRecinto(*marco_.Activo(), fila)) {
      for (TListView* l : Listas()) {
        l->Items().Delete(fila);
        l->SetItemIndex(RecintoTrasEliminar(fila));
      }
    }
  }
  // The edit that was pending belonged to rows that have moved.
  EditedZoneRow = -1;
  marco_.ZoneListReady = true;
  // The columns are refilled from the resulting selection, or from row 1 when nothing is selected.
  FillZoneColumns(std::max(LVRecintos->ItemIndex(), 0) + 1);
}

void TListaRecintos::CBUsoIntensidadChange(TObject*) {
  const int i = GetSelectedZoneIndex("Recinto");
  if (i < 0 || CBUsoIntensidad->ItemIndex() < 0) return;
  // The zone takes the combo's text, and the refill shows it in the use column.
  Zona(i)->Uso = CBUsoIntensidad->Text();
  FillZoneColumns(i + 1);
}

void TListaRecintos::CBControlChange(TObject*) {
  const int i = GetSelectedZoneIndex("Recinto");
  if (i < 0 || CBControl->ItemIndex() < 0) return;
  Zona(i)->Control = CBControl->Text();
  FillZoneColumns(i + 1);
}
