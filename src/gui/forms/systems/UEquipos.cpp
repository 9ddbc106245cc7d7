// The systems page window: its frame (creation, activation, tab row, building switch, toolbar,
// colours, help), the copy of its controls to and from the core's record, the tree and the
// editing buttons. The controls are declared in UEquiposControles.cpp.
#include "gui/forms/systems/UEquipos.h"

#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/main/UForm1.h"

TTEquipos* TEquipos = nullptr;

void MuestraEquipos() {
  Application->CreateForm(&TEquipos);
  TEquipos->ShowModal();
  delete TEquipos;
  TEquipos = nullptr;
}

namespace {

// The help pictures of the page's help buttons.
struct ImagenAyuda {
  const char* Clave;
  const char* Fichero;
};
const ImagenAyuda kImagenes[] = {{"Eurovent", "\\bmp\\Eurovent.bmp"},
                                 {"ESolar", "\\bmp\\ESolar.bmp"},
                                 {"Factores", "\\bmp\\Factores.bmp"}};

const char* const kSinACS = "No puede ser dejar el edificio sin ningún sistema de ACS.";

}  // namespace

TTEquipos::TTEquipos(TComponent* Owner)
    : TVentanaPagina(Owner, [] {
        DisenoVentanaPagina d;
        d.Ventana = {-4, -4, 1288, 768};
        d.Sitio = DisenoVentanaPagina::Barra::Cabecera;
        // High enough for the building switch's caption above its row of items, inside its frame.
        d.AltoCabecera = 41;
        d.FiltroACS = true;
        d.ImprimirExigeACS = true;
        return d;
      }()) {
  CreateControls();
  BindEvents();
}

TTEquipos::~TTEquipos() {
  if (TEquipos == this) TEquipos = nullptr;
}

Edificio* TTEquipos::Activo() const { return Form1->GestorEdif->m_activo; }

// ---- the record of the controls --------------------------------------------------------------

EstadoEquipos TTEquipos::LeeEstado() const {
  EstadoEquipos e;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    const std::string& nombre = c->Name();
    if (auto* edit = dynamic_cast<TEdit*>(c)) {
      e.Textos[nombre] = edit->Text();
      if (edit->HasShownValue()) e.Mostrados[nombre] = {edit->ShownText(), edit->ShownValue()};
    } else if (auto* grupo = dynamic_cast<TRadioGroup*>(c)) {
      e.Items[nombre] = grupo->ItemIndex();
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
      e.Items[nombre] = combo->ItemIndex();
    } else if (auto* boton = dynamic_cast<TRadioButton*>(c)) {
      e.Marcas[nombre] = boton->Checked();
    } else if (auto* caja = dynamic_cast<TCheckBox*>(c)) {
      e.Marcas[nombre] = caja->Checked();
    }
    if (auto* control = dynamic_cast<TControl*>(c); control != nullptr && control->Visible())
      e.Visibles.insert(nombre);
  }
  return e;
}

void TTEquipos::AplicaEstado(const EstadoEquipos& e) {
  ++aplicando_;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    const std::string& nombre = c->Name();
    if (auto* edit = dynamic_cast<TEdit*>(c); edit != nullptr && e.Textos.count(nombre)) {
      edit->SetText(e.Textos.at(nombre));
      const auto mostrado = e.Mostrados.find(nombre);
      if (mostrado != e.Mostrados.end()) {
        edit->RememberValue(mostrado->second.Texto, mostrado->second.Valor);
      } else {
        edit->ForgetValue();
      }
    } else if (auto* grupo = dynamic_cast<TRadioGroup*>(c); grupo != nullptr && e.Items.count(nombre)) {
      grupo->SetItemIndex(e.Items.at(nombre));
    } else if (auto* combo = dynamic_cast<TComboBox*>(c); combo != nullptr && e.Items.count(nombre)) {
      combo->SetItemIndex(e.Items.at(nombre));
    } else if (auto* caja = dynamic_cast<TCheckBox*>(c); caja != nullptr && e.Marcas.count(nombre)) {
      caja->SetChecked(e.Marcas.at(nombre));
    }
  }
  // Radio buttons: the checked ones last, so that checking one unchecks those beside it.
  for (bool marcado : {false, true}) {
    for (int i = 0; i < ComponentCount(); ++i) {
      auto* boton = dynamic_cast<TRadioButton*>(Components(i));
      if (boton == nullptr || !e.Marcas.count(boton->Name()) || e.Marcas.at(boton->Name()) != marcado)
        continue;
      boton->SetChecked(marcado);
    }
  }
  // The visibility of what lies on the "Equipos" tab.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(Components(i));
    if (control == nullptr || control == PEquipos || PEquipos == nullptr ||
        !PEquipos->ContainsControl(control))
      continue;
    control->SetVisible(e.Visible(control->Name()));
  }
  --aplicando_;
}

void TTEquipos::Cambia(const std::function<void(EstadoEquipos&)>& cambio) {
  EstadoEquipos e = LeeEstado();
  cambio(e);
  AplicaEstado(e);
}

// ---- frame ------------------------------------------------------------------------------------

void TTEquipos::FormCreate(TObject*) {
  creando_ = true;
  // The page shows the mains-water temperature of the building's province: a place chosen in the
  // editor since the last calculation is read now, as the results window reads it.
  if (Activo() != nullptr && Activo()->GetCalculo() != nullptr) Activo()->GetCalculo()->ReloadLocalizacion();
  CopyTabVisibilityFromMain();
  ApplyColourScheme(Form1->EsquemaColor);
  Form1->SalirPrograma = "Si";
  creando_ = false;
}

void TTEquipos::CopyTabVisibilityFromMain() { CopiaEstadoDelPrincipal(); }

void TTEquipos::FormActivate(TObject*) {
  FormularioListo = true;
  if (Form1->PaginaSiguiente != "Equipos") return;
  // The page on view shows its tab, also where the work mode offers it only now and then (the
  // tertiary mode, reached through the hot-water message or while a record is to be corrected): it
  // stays while the user is on the page, a record corrected last included.
  TSEquipos->SetTabVisible(true);
  PageControl1->SetActivePage(TSEquipos);
  ShowSelectedNode();
  RefreshEquipmentPanels();
}

void TTEquipos::TSEquiposShow(TObject*) {
  RebuildSystemsTree();
  SelectTreeNode(LVSistemas->Items().Count() - 1);
  const float habitable = SueloHabitable(*Activo());
  ESAcondDoble->ShowValue(FloatToStrF(habitable, ffFixed, 5, 2), habitable);
  ShowSelectedNode();
}

void TTEquipos::FormClose(TObject*, TCloseAction& Action) {
  if (!PanelUFSMax->Visible()) {
    PreguntaCambios();
    return;
  }
  PanelUFSMax->Hide();
  Action = caNone;
}

bool TTEquipos::AntesDeCambiarEdificio() {
  if (!Form1->HasSistemaACS()) {
    creando_ = true;  // setting the item back is no switch either
    RGEdificio->SetItemIndex(Form1->RGEdificio->ItemIndex());
    creando_ = false;
    Application->MessageBox(kSinACS, "Valor incorrecto", MB_OK);
    return false;
  }
  nodoAntesDelCambio_ = LVSistemas->Selected() != nullptr ? LVSistemas->Selected()->AbsoluteIndex() : 0;
  return true;
}

void TTEquipos::EdificioCambiado() {
  int n = nodoAntesDelCambio_;
  RebuildSystemsTree();
  if (n > LVSistemas->Items().Count() - 1) n = 0;
  SelectTreeNode(n);
  ShowSelectedNode();
  ApplyColourScheme(Form1->EsquemaColor);
}

void TTEquipos::ApplyColourScheme(const std::string& esquema) {
  const TColor color = esquema == "Gris" ? clSilver : clWhite;
  for (const char* nombre : ControlesEsquemaColor()) Control<TControl>(nombre)->SetColor(color);
}

// ---- toolbar ----------------------------------------------------------------------------------

// The help panel goes with the window: the close that follows must not stop at it.
void TTEquipos::OcultaSuperpuestos() { PanelUFSMax->Hide(); }

// A tab of another window picked while the help panel shows is the close box's request: the panel
// is hidden and the window stays on its page.
bool TTEquipos::RetienePorSuperpuesto() {
  if (!PanelUFSMax->Visible()) return false;
  PanelUFSMax->Hide();
  return true;
}

// ---- help -------------------------------------------------------------------------------------

void TTEquipos::ShowHelpPicture(const std::string& clave) {
  for (const ImagenAyuda& i : kImagenes) {
    if (clave != i.Clave) continue;
    // A picture that cannot be read ends here, in the exception box, with the panel as it was.
    ImageUFSMax->Picture().LoadFromFile(Form1->CarpetaPrograma + i.Fichero);
    PanelUFSMax->Show();
    return;
  }
}

namespace {
void MuestraImagen(TTEquipos& f, const std::string& clave) {
  f.ImageUFSMax->Show();
  f.Memo1->Hide();
  f.ShowHelpPicture(clave);
}
}  // namespace

void TTEquipos::BitBtn13Click(TObject*) { MuestraImagen(*this, "Eurovent"); }
void TTEquipos::BitBtn20Click(TObject*) { MuestraImagen(*this, "ESolar"); }
void TTEquipos::BitBtn5Click(TObject*) { MuestraImagen(*this, "Factores"); }
void TTEquipos::BitBtn3Click(TObject*) { MuestraImagen(*this, "Factores"); }
void TTEquipos::BBZonaClimaticaClick(TObject*) { PanelUFSMax->Hide(); }

void TTEquipos::SBAcercaClick(TObject*) {
  ImageUFSMax->Hide();
  Memo1->Show();
  Memo1->Clear();
  for (const std::string& linea : TextoAyudaEquipos()) Memo1->Lines().Add(linea);
  PanelUFSMax->Show();
}

// ---- checks and panels ------------------------------------------------------------------------

void TTEquipos::EditfExit(TObject*) {
  if (aplicando_ > 0) return;
  Cambia([this](EstadoEquipos& e) { CompruebaEntradas(e, *Activo()); });
}

void TTEquipos::Valida(TEdit* edit, const std::string& clave) {
  if (aplicando_ > 0 || !edit->Changed()) return;
  edit->SetText(TFunBas::CheckValue(edit->Text(), clave));
}

void TTEquipos::RefreshEquipmentPanels() {
  Cambia([this](EstadoEquipos& e) {
    MuestraDatosACS(*Activo(), e);
    ::RefreshEquipmentPanels(e);
    // A service read without records, selected by its node, has no record to show on a panel.
    const TTreeNode* nodo = LVSistemas->Selected();
    const SistemaResidencial* s = ServicioLocalizado();
    if (nodo != nullptr && nodo->Level() == 1 && s != nullptr && s->GetNumInstalaciones() == 0)
      if (const TipoServicio* t = TipoDeTexto(s->GetTipo())) e.Muestra(t->Panel, false);
  });
}

void TTEquipos::PanelClick(TObject*) {
  if (aplicando_ > 0) return;
  RefreshEquipmentPanels();
}

void TTEquipos::RGTipoCaleRefriClick(TObject*) {
  if (aplicando_ > 0) return;
  auto* tipo = Control<TRadioGroup>("RGTipoCaleRefri");
  if (!tipo->Visible()) return;
  Control<TControl>("PBCAireAirePotCaleRefri")->SetVisible(tipo->ItemIndex() == 1);
  Control<TControl>("PSoloFrioAireAirePotCaleRefri")->SetVisible(tipo->ItemIndex() == 0);
}

void TTEquipos::CBCalefMedioClick(TObject*) {
  if (aplicando_ > 0) return;
  const bool marcado = Control<TCheckBox>("CBCalefMedio")->Checked();
  Control<TControl>("ECaleRendCaleRefri")->SetVisible(marcado);
  Control<TControl>("CBCaleMedioTipoCombCaleRefri")->SetVisible(marcado);
}

void TTEquipos::CBRefrigMedioClick(TObject*) {
  if (aplicando_ > 0) return;
  const bool marcado = Control<TCheckBox>("CBRefrigMedio")->Checked();
  Control<TControl>("ERefriRendCaleRefri")->SetVisible(marcado);
  Control<TControl>("CBRefriMedioTipoCombCaleRefri")->SetVisible(marcado);
}

Instalaciones TTEquipos::BuildInstalacionesFromForm() const {
  return ::BuildInstalacionesFromForm(LeeEstado());
}

void TTEquipos::ShowInstalaciones(const Instalaciones& r, const std::string& tipo) {
  Cambia([&](EstadoEquipos& e) { ::ShowInstalaciones(r, tipo, e); });
}

// ---- tree -------------------------------------------------------------------------------------

void TTEquipos::RebuildSystemsTree() {
  TTreeNodes& nodos = LVSistemas->Items();
  nodos.Clear();
  TTreeNode* raiz = nullptr;
  TTreeNode* servicio = nullptr;
  for (const NodoEquipos& n : NodosSistemas(*Activo())) {
    if (n.Nivel == 0) raiz = nodos.Add(nullptr, n.Texto);
    if (n.Nivel == 1) servicio = nodos.AddChild(raiz, n.Texto);
    if (n.Nivel == 2) nodos.AddChild(servicio, n.Texto);
  }
  LVSistemas->FullExpand();
  SelectTreeNode(nodos.Count() - 1);
  Cambia([this](EstadoEquipos& e) { MuestraTotales(*Activo(), e); });
}

void TTEquipos::SelectTreeNode(int indice) {
  if (indice < 0 || indice >= LVSistemas->Items().Count()) {
    LVSistemas->SetSelected(nullptr);
    return;
  }
  LVSistemas->SetSelected(LVSistemas->Items().Item(indice));
}

void TTEquipos::LocateSelection() {
  const TTreeNode* nodo = LVSistemas->Selected();
  const SeleccionEquipos s = LocalizaSeleccion(*Activo(), nodo != nullptr ? nodo->AbsoluteIndex() : 0,
                                               {ServicioSeleccionado, EquipoSeleccionado});
  ServicioSeleccionado = s.Servicio;
  EquipoSeleccionado = s.Equipo;
}

SistemaResidencial* TTEquipos::ServicioLocalizado() const {
  if (!SeleccionValida(*Activo(), {ServicioSeleccionado, EquipoSeleccionado})) return nullptr;
  return Activo()->GetSistemaResidencial(ServicioSeleccionado - 1);
}

void TTEquipos::ShowSelectedNode() {
  FormularioListo = false;
  LocateSelection();
  const SistemaResidencial* s = ServicioLocalizado();
  if (s == nullptr) {
    // No service of this building is located (none yet, or the pair of a building shown
    // before): the page offers a new service of the kind chosen, hot water when none is.
    ServicioSeleccionado = EquipoSeleccionado = 0;
    Cambia([this](EstadoEquipos& e) {
      if (TipoDeItem(e.Item("RGTipoServicio")) == nullptr) e.Items["RGTipoServicio"] = 3;
      // The habitable area offered as the new service's, with the value behind its text.
      e.Textos["EAcondSistemaACS"] = e.Texto("ESAcondDoble");
      if (e.Mostrados.count("ESAcondDoble")) e.Mostrados["EAcondSistemaACS"] = e.Mostrados.at("ESAcondDoble");
      MuestraDatosACS(*Activo(), e);
      ::RefreshEquipmentPanels(e);
    });
  } else {
    ShowServicio(*s);
    if (s->GetNumInstalaciones() > 0)
      ShowInstalaciones(*s->GetInstalaciones(EquipoSeleccionado - 1), s->GetTipo());
    RefreshEquipmentPanels();
  }
  UpdateTreeButtons();
  FormularioListo = true;
  const TTreeNode* nodo = LVSistemas->Selected();
  nivelMostrado_ = ServicioLocalizado() != nullptr && nodo != nullptr ? nodo->Level() : 0;
  mostrado_ = LeeEstado();
}

void TTEquipos::ShowServicio(const SistemaResidencial& s) {
  Cambia([&s](EstadoEquipos& e) { ::ShowServicio(s, e); });
}

void TTEquipos::UpdateTreeButtons() {
  const TTreeNode* nodo = LVSistemas->Selected();
  const int nivel = LVSistemas->Items().Count() == 0 ? -1 : (nodo != nullptr ? nodo->Level() : 0);
  const BotonesArbol b = EstadoBotones(nivel);
  for (const char* nombre : BotonesDelArbol()) {
    bool visible = false;
    for (const char* v : b.Visibles) visible = visible || std::string(nombre) == v;
    Control<TControl>(nombre)->SetVisible(visible);
  }
  RGTipoServicio->SetEnabled(b.TipoHabilitado);
  std::vector<TEdit*> edits = {NombreSistema};
  for (const TipoServicio& t : TiposServicio()) edits.push_back(Control<TEdit>(t.EditArea));
  for (TEdit* edit : edits) {
    edit->SetReadOnly(!b.ServicioEditable);
    edit->SetColor(b.ServicioEditable ? clWhite : clSilver);
  }
}

void TTEquipos::LVSistemasClick(TObject*) {
  // The record shown before the click is still the located one: changes typed into it are
  // applied or dropped before the clicked node is shown.
  const int indice = LVSistemas->Selected() != nullptr ? LVSistemas->Selected()->AbsoluteIndex() : 0;
  if (PreguntaCambios()) {
    RebuildSystemsTree();
    SelectTreeNode(indice);
  }
  ShowSelectedNode();
}

// ---- changes not applied ----------------------------------------------------------------------

bool TTEquipos::CambiosSinAplicar() const {
  const EstadoEquipos e = LeeEstado();
  if (nivelMostrado_ == 2) return ::BuildInstalacionesFromForm(e) != ::BuildInstalacionesFromForm(mostrado_);
  if (nivelMostrado_ == 1) {
    const AreasServicio a = AreasDeEstado(e), b = AreasDeEstado(mostrado_);
    return e.Texto("NombreSistema") != mostrado_.Texto("NombreSistema") || a.ACS != b.ACS ||
           a.Calefaccion != b.Calefaccion || a.Refrigeracion != b.Refrigeracion;
  }
  return false;
}

bool TTEquipos::PreguntaCambios() {
  if (!CambiosSinAplicar()) return false;
  const bool equipo = nivelMostrado_ == 2;
  const std::string texto = std::string("Ha cambiado datos ") + (equipo ? "del equipo" : "del servicio") +
                            " seleccionado sin pulsar \"Modificar\".\n\n¿Desea aplicar los cambios?";
  const bool aplica = Application->MessageBox(texto, "Confirmar", MB_YESNO | MB_ICONQUESTION) == IDYES;
  // Either way the page shows what the building holds from here on: "No" drops what was typed.
  const bool aplicado =
      aplica && (equipo ? ModificaEquipoLocalizado(LeeEstado()) : ModificaServicioLocalizado(LeeEstado()));
  mostrado_ = LeeEstado();
  return aplicado;
}

void TTEquipos::GuardaPagina() {
  const int indice = LVSistemas->Selected() != nullptr ? LVSistemas->Selected()->AbsoluteIndex() : 0;
  if (!CambiosSinAplicar()) return;
  PreguntaCambios();
  RebuildSystemsTree();
  SelectTreeNode(indice);
  ShowSelectedNode();
}

void TTEquipos::AntesDeCambiarPagina() { GuardaPagina(); }

bool TTEquipos::ModificaEquipoLocalizado(const EstadoEquipos& e) {
  // A record the page shows unchanged keeps what it holds: rebuilding it would write its label
  // anew from the rounded texts of its edits ("28,437 kW ... 95,6%" as "28,44 kW ... 96%").
  if (nivelMostrado_ == 2 && !CambiosSinAplicar()) return true;
  if (RechazaUnizona(e) || RechazaEquipoImposible(e, false)) return false;
  SistemaResidencial* s = ServicioLocalizado();
  if (s == nullptr || EquipoSeleccionado < 1 || EquipoSeleccionado > s->GetNumInstalaciones()) return false;
  s->SetInstalaciones(EquipoSeleccionado - 1, ::BuildInstalacionesFromForm(e));
  return true;
}

bool TTEquipos::ModificaServicioLocalizado(const EstadoEquipos& e) {
  SistemaResidencial* s = ServicioLocalizado();
  if (s == nullptr) return false;
  // A service shown unchanged keeps what it holds, and areas shown unchanged (a new name only) are
  // not checked: a project's services may already serve more floor than the habitable one (towel
  // rails in bathrooms its central heating heats too), which is no change of the user's.
  if (nivelMostrado_ == 1 && !CambiosSinAplicar()) return true;
  if (nivelMostrado_ != 1 || AreasDeEstado(e) != AreasDeEstado(mostrado_)) {
    const bool cero = RechazaAreaCero(e, false);
    const bool areas = CheckAreasForModifiedService(e, SueloHabitable(*Activo()), *s);
    if (cero || areas) return false;
  }
  ModificaServicio(e, *s);
  return true;
}

// ---- editing ----------------------------------------------------------------------------------

void TTEquipos::BBNuevoServicioEquipoClick(TObject*) {
  const EstadoEquipos e = LeeEstado();
  const TTreeNode* nodo = LVSistemas->Selected();
  const bool raiz = LVSistemas->Items().Count() == 0 || nodo == nullptr || nodo->Level() == 0;
  const bool cero = RechazaAreaCero(e, true);
  const bool unizona = RechazaUnizona(e);
  const bool imposible = !unizona && RechazaEquipoImposible(e, true);
  const bool areas = CheckAreasForNewService(e, SueloHabitable(*Activo()), raiz);
  if (cero || unizona || imposible || areas || TipoDeItem(e.Item("RGTipoServicio")) == nullptr) return;
  Activo()->AddSistemaResidencial(CreaServicio(e, ::BuildInstalacionesFromForm(e)));
  RebuildSystemsTree();
  SelectTreeNode(LVSistemas->Items().Count() - 1);
  ShowSelectedNode();
}

void TTEquipos::BBModificaServicioClick(TObject*) {
  LocateSelection();
  const int indice = LVSistemas->Selected() != nullptr ? LVSistemas->Selected()->AbsoluteIndex() : 0;
  if (!ModificaServicioLocalizado(LeeEstado())) return;
  RebuildSystemsTree();
  SelectTreeNode(indice);
  ShowSelectedNode();
}

void TTEquipos::BBCrearEquipoClick(TObject*) {
  const EstadoEquipos e = LeeEstado();
  if (RechazaUnizona(e) || RechazaEquipoImposible(e, true)) return;
  const Instalaciones registro = ::BuildInstalacionesFromForm(e);
  LocateSelection();
  SistemaResidencial* s = ServicioLocalizado();
  if (s == nullptr) return;
  s->AddInstalaciones(registro);
  RebuildSystemsTree();
  SelectTreeNode(LVSistemas->Items().Count() - 1);
  ShowSelectedNode();
}

void TTEquipos::BBModificarEquipoClick(TObject*) {
  LocateSelection();
  const int indice = LVSistemas->Selected() != nullptr ? LVSistemas->Selected()->AbsoluteIndex() : 0;
  if (!ModificaEquipoLocalizado(LeeEstado())) return;
  RebuildSystemsTree();
  SelectTreeNode(indice);
  ShowSelectedNode();
}

void TTEquipos::BBEliminarEquipoClick(TObject*) {
  const TTreeNode* nodo = LVSistemas->Selected();
  const int nivel = nodo != nullptr ? nodo->Level() : 0;
  LocateSelection();
  SistemaResidencial* s = ServicioLocalizado();
  if (s != nullptr && nivel == 1) Activo()->DeleteSistemaResidencial(ServicioSeleccionado - 1);
  if (s != nullptr && nivel == 2) {
    if (s->GetNumInstalaciones() <= 1) {
      Activo()->DeleteSistemaResidencial(ServicioSeleccionado - 1);
    } else {
      s->DeleteInstalaciones(EquipoSeleccionado - 1);
    }
  }
  RebuildSystemsTree();
  if (LVSistemas->Items().Count() > 0) SelectTreeNode(LVSistemas->Items().Count() - 1);
  ShowSelectedNode();
}

void TTEquipos::RGTipoServicioClick(TObject*) {
  if (!FormularioListo || aplicando_ > 0) return;
  Cambia([](EstadoEquipos& e) { EligeTipoServicio(e); });
  std::vector<TEdit*> edits = {NombreSistema};
  for (const TipoServicio& t : TiposServicio()) edits.push_back(Control<TEdit>(t.EditArea));
  for (TEdit* edit : edits) {
    edit->SetReadOnly(false);
    edit->SetColor(clWhite);
  }
  RebuildSystemsTree();
  RefreshEquipmentPanels();
  SelectTreeNode(0);
}

void TTEquipos::BBDefinicionNuevoSistemaClick(TObject*) {
  RGTipoServicio->SetEnabled(true);
  for (const char* nombre : BotonesDelArbol())
    Control<TControl>(nombre)->SetVisible(std::string(nombre) == "BBNuevoServicioEquipo");
}
