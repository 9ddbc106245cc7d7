// The shared part of the opaque-envelope pages. See UEdificioEnvolvente.h.
#include "gui/forms/editor/UEdificioEnvolvente.h"

#include <algorithm>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioAyuda.h"
#include "gui/forms/main/CampoValor.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"

TPaginaEnvolvente::TPaginaEnvolvente(TDefEdificio& marco, TTabSheet* hoja, PaginaEnvolvente pagina,
                                     const char* panel, const char* selector)
    : marco_(marco), hoja_(hoja), pagina_(pagina) {
  // The panel fills the tab sheet. It and every group box go into `paneles_`, the controls the
  // colour scheme repaints.
  Panel = Create<TPanel>(hoja, panel, {0, 0, 993, 621});
  Panel->SetColor(clWhite);
  paneles_.push_back(Panel);
  RGDatosDe = Create<TRadioGroup>(Panel, selector, {4, 4, 170, 70}, "Datos de:");
  RGDatosDe->Items().Add("Edificio");
  RGDatosDe->Items().Add("Zonas Térmicas");
  RGDatosDe->SetItemIndex(0);
  // The selector stays hidden until MuestraPagina finds SelectorVisible in the view. Item 0
  // ("Edificio") is the starting choice.
  RGDatosDe->Hide();
  // There is one total/part pair per area row of this page. Both stay nullptr until NuevaEditArea
  // fills them, and rows without a part edit keep `second` null.
  areas_.resize(FilasArea(pagina).size());
}

Edificio* TPaginaEnvolvente::Activo() const { return marco_.Activo(); }

TEdit* TPaginaEnvolvente::Edit(const std::string& nombre) const {
  // dynamic_cast gives nullptr when the named component is of another class, so callers must check
  // the result.
  return dynamic_cast<TEdit*>(marco_.FindComponent(nombre));
}
TGroupBox* TPaginaEnvolvente::Caja(const std::string& nombre) const {
  return dynamic_cast<TGroupBox*>(marco_.FindComponent(nombre));
}
TSpeedButton* TPaginaEnvolvente::Boton(const std::string& nombre) const {
  return dynamic_cast<TSpeedButton*>(marco_.FindComponent(nombre));
}
TRadioGroup* TPaginaEnvolvente::Grupo(const std::string& nombre) const {
  return dynamic_cast<TRadioGroup*>(marco_.FindComponent(nombre));
}
TComboBox* TPaginaEnvolvente::Combo(const std::string& nombre) const {
  return dynamic_cast<TComboBox*>(marco_.FindComponent(nombre));
}

VistaEnvolvente TPaginaEnvolvente::Vista() const {
  // The typology and the selector item together decide the view. The view sets which controls are
  // editable and which zone the areas come from.
  return VistaDeEnvolvente(Activo()->GetDatosGenerales().Tipologia, RGDatosDe->ItemIndex());
}

// ---- making the controls ----------------------------------------------------------------------

TLabel* TPaginaEnvolvente::Rotulo(TWinControl* padre, int x, int y, const std::string& texto) {
  return Create<TLabel>(padre, "", {x, y}, texto);
}

TGroupBox* TPaginaEnvolvente::NuevaCaja(const char* nombre, const std::string& titulo, TBounds bounds) {
  auto* caja = Create<TGroupBox>(Panel, nombre, bounds, titulo);
  caja->SetColor(clWhite);
  paneles_.push_back(caja);
  return caja;
}

void TPaginaEnvolvente::NuevaFilaComposicion(TWinControl* caja, int slot, int x, int y, int ancho,
                                             bool debajo) {
  // `slot` indexes FilasCerramiento and the three 46-entry arrays, so it must be valid for both.
  const FilaCerramiento& f = FilasCerramiento()[static_cast<size_t>(slot)];
  TEdit* u = Create<TEdit>(caja, f.EditU, {x, y, 44, 21}, "0");
  u->SetHint("Coef. global de transferencia de calor");
  auto* boton = Create<TSpeedButton>(caja, f.Boton, {x + 46, y, 21, 21}, "...");
  boton->SetHint("Acceso a base de datos");
  TEdit* nombre = debajo ? Create<TEdit>(caja, f.EditNombre, {x, y + 24, ancho, 21}, "No definido")
                         : Create<TEdit>(caja, f.EditNombre, {x + 69, y, ancho, 21}, "No definido");
  nombre->SetReadOnly(true);
  nombre->SetColor(clBtnFace);
  // Registering by slot lets EnlazaTablas, MuestraComposicion and AlmacenaU find these edits
  // again.
  editU_[static_cast<size_t>(slot)] = u;
  editNombre_[static_cast<size_t>(slot)] = nombre;
  botones_[static_cast<size_t>(slot)] = boton;
}

TEdit* TPaginaEnvolvente::NuevaEditArea(TWinControl* caja, size_t fila, bool parte, int x, int y, int ancho) {
  const FilaArea& a = FilasArea(pagina_)[fila];
  TEdit* e = Create<TEdit>(caja, parte ? a.EditParte : a.Edit, {x, y, ancho, 21}, "0");
  // A total gets the row's hint only when the row has a non-empty one. A part always gets a hint
  // picked by page and family.
  if (!parte && a.Hint[0] != '\0') e->SetHint(a.Hint);
  if (parte)
    e->SetHint(
        pagina_ == PaginaEnvolvente::Muros
            ? "Superficie en esa orientación que en algún momento del año está a la sombra por sombras "
              "proyectadas por el mismo"
        : a.Familia == FamiliaTipos::CubiertasHz
            ? "Superficie cubierta exterior permanenetemente a la sombra"
            : "Superficie inclinada exterior a la sombra en esa orientación");
  (parte ? areas_[fila].second : areas_[fila].first) = e;
  return e;
}

TRadioGroup* TPaginaEnvolvente::NuevoGrupoEstanquidad(TWinControl* caja, const char* nombre, TBounds bounds) {
  auto* g = Create<TRadioGroup>(caja, nombre, bounds, "Nivel estanquidad");
  for (const char* n : NivelesEstanquidad()) g->Items().Add(n);
  g->SetColumns(3);
  g->SetItemIndex(0);
  for (size_t i = 0; i < GruposEstanquidad().size(); ++i)
    if (std::string(GruposEstanquidad()[i].Radio) == nombre) estanquidad_[i] = g;
  return g;
}

TComboBox* TPaginaEnvolvente::NuevoComboTipos(TWinControl* padre, const char* nombre, TBounds bounds,
                                              int items, FamiliaTipos familia) {
  auto* c = Create<TComboBox>(padre, nombre, bounds);
  // A drop-down list: a typed text can never leave the count without an item (-1).
  c->SetStyle(csDropDownList);
  // The list holds the items "1" to `items`, and item 0 is selected at the start.
  for (int i = 1; i <= items; ++i) c->Items().Add(IntToStr(i));
  c->SetItemIndex(0);
  combos_.push_back({familia, c});
  return c;
}

TBitBtn* TPaginaEnvolvente::NuevaAyuda(TWinControl* padre, const char* nombre, int x, int y,
                                       std::function<void()> accion) {
  return CreaBotonAyuda(padre, nombre, x, y, std::move(accion));
}

void TPaginaEnvolvente::EnlazaTablas() {
  for (auto& [total, parte] : areas_)
    for (TEdit* e : {total, parte})
      if (e != nullptr) e->OnEnter = e->OnExit = [this](TObject*) { AreaExit(); };
  for (size_t s = 0; s < editU_.size(); ++s) {
    if (editU_[s] == nullptr) continue;
    editU_[s]->OnEnter = editU_[s]->OnExit = [this](TObject*) { UExit(); };
    // `s` is captured by value, so each button opens the library for its own slot.
    botones_[s]->OnClick = [this, s](TObject*) { BibliotecaClick(static_cast<int>(s)); };
  }
  for (size_t g = 0; g < estanquidad_.size(); ++g)
    if (estanquidad_[g] != nullptr) estanquidad_[g]->OnClick = [this, g](TObject*) { EstanquidadClick(g); };
  for (auto& [familia, combo] : combos_) {
    const FamiliaTipos f = familia;
    TComboBox* c = combo;
    if (c->OnChange) continue;  // the page binds its own
    c->OnChange = [this, f, c](TObject*) { CambiaCuenta(f, c); };
  }
  RGDatosDe->OnClick = [this](TObject*) {
    // A show in progress blocks this, so a show cannot start another show.
    if (!Llenando()) Show();
  };
  hoja_->OnShow = [this](TObject*) { Show(); };
}

// ---- show -------------------------------------------------------------------------------------

std::string TPaginaEnvolvente::Texto(float valor, int decimales) {
  return FloatToStrF(static_cast<double>(valor), ffFixed, 5, decimales);
}

void TPaginaEnvolvente::Editable(TEdit* edit, bool editable) {
  edit->SetReadOnly(!editable);
  // A silver background marks an edit the current view will not store.
  edit->SetColor(editable ? clWhite : clSilver);
}

void TPaginaEnvolvente::MuestraComposicion(int slot) {
  const composicion* c = Activo()->GetComposicion(slot);
  // The value and its 2-decimal text are both passed, so the store can tell the shown text from a
  // typed one.
  MuestraValor(editU_[static_cast<size_t>(slot)], c->U, Texto(c->U, 2));
  editNombre_[static_cast<size_t>(slot)]->SetText(c->Nombre);
}

void TPaginaEnvolvente::MuestraGrupo(FamiliaTipos familia, int tipo, const Construccion& c) {
  for (int slot : SlotsDeGrupo(familia, tipo)) MuestraComposicion(slot);
  for (size_t g = 0; g < estanquidad_.size(); ++g) {
    const GrupoEstanquidad& d = GruposEstanquidad()[g];
    if (estanquidad_[g] != nullptr && d.Familia == familia && d.Tipo == tipo)
      estanquidad_[g]->SetItemIndex(c.*d.Campo);
  }
}

void TPaginaEnvolvente::AplicaComposiciones(bool editables) {
  for (size_t s = 0; s < editU_.size(); ++s) {
    if (editU_[s] == nullptr) continue;
    Editable(editU_[s], editables);
    botones_[s]->SetVisible(editables);
  }
  for (TRadioGroup* g : estanquidad_)
    if (g != nullptr) g->SetEnabled(editables);
}

void TPaginaEnvolvente::MuestraPagina() {
  // The guard lasts the whole show. Every handler fired by the controls set below returns without
  // writing the model.
  Rellenando guarda(rellenando_);
  Edificio* e = Activo();
  const Construccion c = e->GetConstruccion();
  const VistaEnvolvente v = Vista();
  RGDatosDe->SetVisible(v.SelectorVisible);
  for (auto& [familia, combo] : combos_) combo->SetItemIndex(CuentaTipos(c, familia));
  for (const CajaTipo& k : cajas_) {
    const bool enUso = TipoEnUso(c, k.Familia, k.Tipo);
    // Boxes of types not in use are hidden and not refreshed.
    k.Caja->SetVisible(enUso);
    if (enUso) MuestraGrupo(k.Familia, k.Tipo, c);
  }
  AplicaComposiciones(v.ComposicionesEditables);
  // A zone index is read only when the areas come from the chosen zone. Otherwise 0 is passed.
  const int recinto = v.Fuente == FuenteAreas::RecintoElegido ? marco_.GetSelectedZoneIndex("Recinto") : 0;
  const std::vector<FilaArea>& filas = FilasArea(pagina_);
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaArea& a = filas[i];
    // Rows of unused types are skipped and keep their old text, inside hidden boxes.
    if (!TipoEnUso(c, a.Familia, a.Tipo)) continue;
    Editable(areas_[i].first, v.AreasEditables);
    const float total = AreaMostrada(*e, a.Campo, v.Fuente, recinto);
    MuestraValor(areas_[i].first, total, Texto(total, 1));
    if (areas_[i].second != nullptr) {
      Editable(areas_[i].second, v.AreasEditables);
      const float parte = AreaMostrada(*e, a.CampoParte, v.Fuente, recinto);
      MuestraValor(areas_[i].second, parte, Texto(parte, 1));
    }
  }
  if (v.ListaVisible)
    marco_.MuestraListaRecintos();
  else
    marco_.OcultaListaRecintos();
  marco_.ApplyColourScheme(Form1->EsquemaColor);
}

// ---- stores -----------------------------------------------------------------------------------

void TPaginaEnvolvente::AlmacenaAreas() {
  Edificio* e = Activo();
  const VistaEnvolvente v = Vista();
  const int elegido = v.Fuente == FuenteAreas::RecintoElegido ? marco_.GetSelectedZoneIndex("Recinto") : 0;
  // The view's source and the chosen zone decide which zone record receives every area of the
  // page.
  Recinto* r = e->GetRecinto(RecintoDeAreas(*e, v.Fuente, elegido));
  const Construccion c = e->GetConstruccion();
  const std::vector<FilaArea>& filas = FilasArea(pagina_);
  const MensajeParte mensaje = MensajeParteExcedida(pagina_);
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaArea& a = filas[i];
    if (!TipoEnUso(c, a.Familia, a.Tipo)) continue;
    // The store starts from the stored value, so an edit that stores nothing (Almacena returns
    // false) writes back the same value.
    float total = r->*a.Campo;
    const bool totalTecleado = Almacena(areas_[i].first, a.Clave, total);
    r->*a.Campo = total;
    TEdit* parte = areas_[i].second;
    if (parte == nullptr) continue;
    float valorParte = r->*a.CampoParte;
    // The part is checked with the keyword "Area", while the total uses its row's Clave.
    const bool parteTecleada = Almacena(parte, "Area", valorParte);
    // Only a typed total or part is held against the other: untouched values stay as they are.
    if ((totalTecleado || parteTecleada) && ParteExcedeTotal(total, valorParte)) {
      Application->MessageBox(mensaje.Texto, mensaje.Titulo, MB_OK);
      // For example, a typed total of 50 against a part of 80 shows the message. The part edit
      // then shows the total's text, and 50 is stored as the part.
      parte->ShowValue(areas_[i].first->Text(), total);
      valorParte = total;
    }
    r->*a.CampoParte = valorParte;
  }
}

void TPaginaEnvolvente::AlmacenaU(int slot) {
  // The checked value goes straight into the active building's composition for that slot.
  Almacena(editU_[static_cast<size_t>(slot)], "CoefU", Activo()->GetComposicion(slot)->U);
}

void TPaginaEnvolvente::AlmacenaGrupo(FamiliaTipos familia, int tipo, Construccion& c) {
  for (size_t g = 0; g < estanquidad_.size(); ++g) {
    const GrupoEstanquidad& d = GruposEstanquidad()[g];
    if (estanquidad_[g] != nullptr && d.Familia == familia && d.Tipo == tipo)
      c.*d.Campo = std::max(0, estanquidad_[g]->ItemIndex());
  }
}

void TPaginaEnvolvente::AlmacenaComposiciones() {
  // The record is a copy that only the air-tightness levels change. It is written back once, after
  // every group, while the U values go straight to the compositions.
  Construccion c = Activo()->GetConstruccion();
  for (const CajaTipo& k : cajas_) {
    if (!TipoEnUso(c, k.Familia, k.Tipo)) continue;
    for (int slot : SlotsDeGrupo(k.Familia, k.Tipo)) AlmacenaU(slot);
    AlmacenaGrupo(k.Familia, k.Tipo, c);
  }
  Activo()->SetConstruccion(c);
}

void TPaginaEnvolvente::CambiaCuenta(FamiliaTipos familia, TComboBox* combo) {
  if (Llenando()) return;
  // A combo with no item counts as item 0. The show that follows hides the boxes of dropped types.
  CambiaCuentaTipos(*Activo(), familia, std::max(0, combo->ItemIndex()));
  Show();
}

// ---- library and air tightness ----------------------------------------------------------------

void TPaginaEnvolvente::OpenConstructionLibrary(const std::string& codigo) {
  Form1->CodigoCerramiento = codigo;
  // If no library function is set, only the code is recorded.
  if (Vecinos().MuestraBiblioteca) Vecinos().MuestraBiblioteca();
}

void TPaginaEnvolvente::BibliotecaClick(int slot) {
  if (Llenando()) return;
  OpenConstructionLibrary(FilasCerramiento()[static_cast<size_t>(slot)].Codigo);
  // After the library closes, the slot's U and name are shown again under the guard, so handlers
  // fired by the refresh store nothing.
  Rellenando guarda(rellenando_);
  MuestraComposicion(slot);
}

void TPaginaEnvolvente::EstanquidadClick(size_t grupo) {
  if (Llenando()) return;
  Construccion c = Activo()->GetConstruccion();
  // A level click writes the record at once, without waiting for a U edit to be left.
  c.*GruposEstanquidad()[grupo].Campo = std::max(0, estanquidad_[grupo]->ItemIndex());
  Activo()->SetConstruccion(c);
}
