// The building editor's frame: creation, activation, tab row, Base/Mejorado switch, toolbar,
// dispatchers, colour scheme and the close rule. See UEdificio.h.
#include "gui/forms/editor/UEdificio.h"

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/main/UForm1.h"

TDefEdificio* DefEdificio = nullptr;

namespace {

// The pages of this window; any other page belongs to another window.
constexpr const char* kPaginasPropias[] = {"Global",    "CiudadEntorno", "Muros",
                                           "Cubiertas", "Suelos",        "Huecos"};

bool EsTerciario(const Edificio* e) { return e != nullptr && e->GetDatosGenerales().Tipologia == "2"; }

}  // namespace

bool CargaImagenPrograma(TImage* imagen, const std::string& relativa) {
  try {
    imagen->Picture().LoadFromFile(Form1->CarpetaPrograma + relativa);
    return true;
  } catch (const EFOpenError&) {
    imagen->Picture().Clear();
    return false;
  }
}

TDefEdificio::TDefEdificio(TComponent* Owner)
    : TVentanaPagina(Owner, [] {
        DisenoVentanaPagina d;
        d.Ventana = {-4, -4, 1288, 772};
        d.PistaAcerca = "Información";
        d.FiltroACS = true;
        return d;
      }()) {
  SetName("DefEdificio");
  CreateControls();
  CreatePages();
  BindEvents();
}

TDefEdificio::~TDefEdificio() = default;

void TDefEdificio::CreateControls() {
  SBBorrar->Hide();
  SBImpresor->Hide();

  EditComodin = Create<TEdit>(this, "EditComodin", {1010, 700, 60, 21}, "-1");
  EditComodin->Hide();

  PanelUFSMax = Create<TPanel>(this, "PanelUFSMax", {0, 0, 1001, 649});
  PanelUFSMax->SetColor(clWhite);
  ImageUFSMax = Create<TImage>(PanelUFSMax, "ImageUFSMax", {16, 0, 977, 649});
  Memo1 = Create<TMemo>(PanelUFSMax, "Memo1", {8, 16, 961, 553});
  Memo1->Font().SetName("MS Sans Serif");
  Memo1->Font().SetSize(10);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetReadOnly(true);
  BBZonaClimatica = Create<TBitBtn>(PanelUFSMax, "BBZonaClimatica", {896, 624, 105, 25}, "Ocultar");
  PanelUFSMax->Hide();
}

void TDefEdificio::CreatePages() {
  for (const PaginaDelEditor& p : PaginasDelEditor()) {
    TTabSheet* hoja = HojaDePagina(p.Nombre);
    if (hoja == nullptr) continue;
    paginas_.push_back(p.Crea(*this, hoja));
  }
  for (const auto& p : paginas_) {
    if (auto* g = dynamic_cast<TPaginaGlobal*>(p.get())) global_ = g;
    if (auto* l = dynamic_cast<TPaginaLocalidad*>(p.get())) localidad_ = l;
  }
  recintos_ = std::make_unique<TListaRecintos>(*this, global_ != nullptr ? global_->PPeqTerciario : nullptr);
  // The help panel lies over everything the pages placed on the window.
  PanelUFSMax->BringToFront();
}

void TDefEdificio::BindEvents() {
  OnCreate = Bind(this, &TDefEdificio::FormCreate);
  OnActivate = Bind(this, &TDefEdificio::FormActivate);
  OnClose = Bind(this, &TDefEdificio::FormClose);
  BBZonaClimatica->OnClick = Bind(this, &TDefEdificio::BBZonaClimaticaClick);
}

Edificio* TDefEdificio::Activo() { return Form1->GestorEdif->m_activo; }

PaginaEdificio* TDefEdificio::PaginaDeHoja(const TTabSheet* hoja) const {
  for (const auto& p : paginas_)
    if (p->Hoja() == hoja) return p.get();
  return nullptr;
}

bool TDefEdificio::EsPaginaPropia(const std::string& pagina) const {
  for (const char* p : kPaginasPropias)
    if (pagina == p) return true;
  return false;
}

bool TDefEdificio::TienePagina(const std::string& pagina) const {
  return PaginaDeHoja(HojaDePagina(pagina)) != nullptr;
}

// ---- creation and activation ------------------------------------------------------------------

void TDefEdificio::FormCreate(TObject*) {
  creando_ = true;
  if (global_ != nullptr) global_->EligeComboUso(Form1->EsTerciario == 1);
  if (localidad_ != nullptr) localidad_->CargaImagenes();
  if (global_ != nullptr) global_->CargaImagenes();
  CopyTabVisibilityFromMain();
  Form1->SalirPrograma = "Si";
  BridgeOptionsReady = true;
  creando_ = false;
}

void TDefEdificio::CopyTabVisibilityFromMain() { CopiaEstadoDelPrincipal(); }

void TDefEdificio::FormActivate(TObject*) {
  ZoneListReady = true;
  if (EsTerciario(Activo())) recintos_->FillZoneColumns(1);
  TTabSheet* hoja = EsPaginaPropia(Form1->PaginaSiguiente) ? HojaDePagina(Form1->PaginaSiguiente) : nullptr;
  if (hoja != nullptr && hoja->TabVisible()) PageControl1->SetActivePage(hoja);
}

// ---- tab row ----------------------------------------------------------------------------------

void TDefEdificio::AntesDeCambiarPagina() {
  if (Form1->PaginaSiguiente == "Global" && EsTerciario(Activo())) recintos_->StoreSelectedName();
}

// ---- the active page --------------------------------------------------------------------------

void TDefEdificio::ShowActivePage() {
  if (PaginaEdificio* p = PaginaActiva()) p->Show();
}

void TDefEdificio::StoreActivePage() {
  if (PaginaEdificio* p = PaginaActiva()) p->Store();
}

void TDefEdificio::ApplyColourScheme(const std::string& esquema) {
  const TColor color = esquema == "Gris" ? clSilver : clWhite;
  for (const auto& p : paginas_)
    for (TControl* c : p->PanelesColor()) c->SetColor(color);
}

void TDefEdificio::EdificioCambiado() {
  // The zone list names the zones of the building now on view, the row picked kept when that
  // building has it: the other building's rows would be shown under this one's name, a zone picked
  // past its last zone read, and a name stored from them written into this building's zone.
  if (EsTerciario(Activo())) {
    const bool visible = recintos_->LVRecintos->Visible();
    const int fila = recintos_->LVRecintos->ItemIndex();
    recintos_->EditedZoneRow = -1;
    recintos_->FillZoneColumns(fila < 0 ? 1 : fila + 1);
    recintos_->Muestra(visible);
  }
  ShowActivePage();
  ApplyColourScheme(Form1->EsquemaColor);
}

// The overlays go with the window when it leaves for another page: the close that follows must
// not stop at one of them.
void TDefEdificio::OcultaSuperpuestos() {
  for (const auto& p : paginas_)
    for (const PaginaEdificio::Superpuesto& s : p->Superpuestos()) s.Control->Hide();
  PanelUFSMax->Hide();
}

// ---- closing ----------------------------------------------------------------------------------

bool TDefEdificio::OcultaSuperpuestosVisibles() {
  bool oculto = false;
  for (const auto& p : paginas_) {
    for (const PaginaEdificio::Superpuesto& s : p->Superpuestos()) {
      if (!s.Control->Visible()) continue;
      s.Control->Hide();
      if (s.AlOcultar) s.AlOcultar();
      oculto = true;
    }
  }
  if (PanelUFSMax->Visible()) {
    PanelUFSMax->Hide();
    oculto = true;
  }
  return oculto;
}

// A close request, and a tab of another window picked, while an overlay shows only hide it: the
// window stays on its page.
void TDefEdificio::FormClose(TObject*, TCloseAction& Action) {
  if (OcultaSuperpuestosVisibles()) {
    Action = caNone;
    return;
  }
  // A close that ends the program leads to the main window's save question: what the page holds
  // goes into the building first, so nothing typed is missing from that save.
  if (Form1->SalirPrograma == "Si") StoreActivePage();
}

// ---- zone list --------------------------------------------------------------------------------

int TDefEdificio::GetSelectedZoneIndex(const std::string& columna) {
  const int fila = recintos_->GetSelectedZoneIndex(columna);
  return fila < 0 ? 0 : fila;
}

void TDefEdificio::MuestraListaRecintos() { recintos_->Muestra(true); }
void TDefEdificio::OcultaListaRecintos() { recintos_->Muestra(false); }
void TDefEdificio::HabilitaListaRecintos(bool habilitada) { recintos_->Habilita(habilitada); }
