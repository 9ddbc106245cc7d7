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
#include "gui/forms/main/BarraPagina.h"
#include "gui/forms/main/UForm1.h"

TDefEdificio* DefEdificio = nullptr;

namespace {

struct Hoja {
  TTabSheet* TDefEdificio::*Miembro;
  const char* Nombre;
  const char* Titulo;
  const char* Pagina;
};

const Hoja kHojas[] = {
    {&TDefEdificio::TSTituloAutor, "TSTituloAutor", "Titulo", "TituloAutor"},
    {&TDefEdificio::TSLocalidad, "TSLocalidad", "Ciudad/Entorno", "CiudadEntorno"},
    {&TDefEdificio::TSGlobales, "TSGlobales", "Global", "Global"},
    {&TDefEdificio::TSMuros, "TSMuros", "Muros", "Muros"},
    {&TDefEdificio::TSCubiertas, "TSCubiertas", "Cubiertas", "Cubiertas"},
    {&TDefEdificio::TSSuelos, "TSSuelos", "Suelos", "Suelos"},
    {&TDefEdificio::TSHuecos, "TSHuecos", "Huecos", "Huecos"},
    {&TDefEdificio::TSEquipos, "TSEquipos", "Equipos", "Equipos"},
    {&TDefEdificio::TSResultados, "TSResultados", "Resultados", "Resultados"},
    {&TDefEdificio::TSAnalisis, "TSAnalisis", "Análisis", "Analisis"},
    {&TDefEdificio::TSComparacion, "TSComparacion", "Ahorros", "Comparacion"},
    {&TDefEdificio::TSTemp, "TSTemp", "Temp", "Temp"},
    {&TDefEdificio::TSHE1, "TSHE1", "HE1", "HE1"},
    {&TDefEdificio::TabSistemas, "TabSistemas", "Sistemas", "Sistemas"},
};

// The pages of this window; any other page belongs to another window.
bool EsPaginaPropia(const std::string& pagina) {
  for (const char* p : {"Global", "CiudadEntorno", "Muros", "Cubiertas", "Suelos", "Huecos"})
    if (pagina == p) return true;
  return false;
}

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

TDefEdificio::TDefEdificio(TComponent* Owner) : TForm(Owner) {
  SetName("DefEdificio");
  CreateControls();
  CreatePages();
  BindEvents();
}

TDefEdificio::~TDefEdificio() = default;

void TDefEdificio::CreateControls() {
  SetBounds(-4, -4, 1288, 772);
  SetColor(clWhite);

  PageControl1 = Create<TPageControl>(this, "PageControl1", {0, 0, 1001, 649});
  PageControl1->Font().SetName("Verdana");
  PageControl1->Font().SetSize(8);
  for (const Hoja& h : kHojas) this->*h.Miembro = Create<TTabSheet>(PageControl1, h.Nombre, {}, h.Titulo);
  TSComparacion->SetTabVisible(false);
  PageControl1->SetActivePage(TSTituloAutor);

  // The toolbar and the building switch stand right of the pages, as on the results window: over
  // the tab row they would hide its last tabs ("Ahorros", "Temp") and the pages' top right corner.
  const BotonesBarraPagina barra =
      CreaBarraPagina(this, ToolBarPrincipal, {1008, 0, 249, 25}, "Información", true);
  SBAcerca = barra.SBAcerca;
  SBNuevo = barra.SBNuevo;
  SBAbrir = barra.SBAbrir;
  SBGuardar = barra.SBGuardar;
  SBBorrar = barra.SBBorrar;
  SBDuplicar = barra.SBDuplicar;
  SBImpresor = barra.SBImpresor;
  SBBorrar->Hide();
  SBImpresor->Hide();

  RGEdificio = CreaSelectorEdificio(this, {1008, 27, 249, 41});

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
  PageControl1->OnChange = Bind(this, &TDefEdificio::PageControl1Change);
  RGEdificio->OnClick = Bind(this, &TDefEdificio::RGEdificioClick);
  SBAcerca->OnClick = Bind(this, &TDefEdificio::SBAcercaClick);
  SBNuevo->OnClick = Bind(this, &TDefEdificio::SBNuevoClick);
  SBAbrir->OnClick = Bind(this, &TDefEdificio::SBAbrirClick);
  SBGuardar->OnClick = Bind(this, &TDefEdificio::SBGuardarClick);
  SBImpresor->OnClick = Bind(this, &TDefEdificio::SBImpresorClick);
  SBDuplicar->OnClick = Bind(this, &TDefEdificio::SBDuplicarClick);
  SBBorrar->OnClick = Bind(this, &TDefEdificio::SBBorrarClick);
  BBZonaClimatica->OnClick = Bind(this, &TDefEdificio::BBZonaClimaticaClick);
}

Edificio* TDefEdificio::Activo() { return Form1->GestorEdif->m_activo; }

PaginaEdificio* TDefEdificio::PaginaDeHoja(const TTabSheet* hoja) const {
  for (const auto& p : paginas_)
    if (p->Hoja() == hoja) return p.get();
  return nullptr;
}

TTabSheet* TDefEdificio::HojaDePagina(const std::string& pagina) const {
  for (const Hoja& h : kHojas)
    if (pagina == h.Pagina) return this->*h.Miembro;
  return nullptr;
}

// ---- creation and activation ------------------------------------------------------------------

void TDefEdificio::FormCreate(TObject*) {
  creando_ = true;
  RGEdificio->Items().Put(0, Form1->RGEdificio->Items()[0]);
  RGEdificio->Items().Put(1, Form1->RGEdificio->Items()[1]);
  if (global_ != nullptr) global_->EligeComboUso(Form1->EsTerciario == 1);
  if (localidad_ != nullptr) localidad_->CargaImagenes();
  if (global_ != nullptr) global_->CargaImagenes();
  CopyTabVisibilityFromMain();
  Form1->SalirPrograma = "Si";
  BridgeOptionsReady = true;
  creando_ = false;
}

void TDefEdificio::CopyTabVisibilityFromMain() {
  // Every sheet offers its tab as the main window does, so a tab of a window the program lacks
  // (or that the work mode hides) is not offered here either; a page of this window that has
  // no page object keeps its tab hidden.
  for (const Hoja& h : kHojas) {
    TTabSheet* propia = this->*h.Miembro;
    auto* principal = dynamic_cast<TTabSheet*>(Form1->FindComponent(h.Nombre));
    bool visible = principal != nullptr ? principal->TabVisible() : propia->TabVisible();
    if (EsPaginaPropia(h.Pagina) && PaginaDeHoja(propia) == nullptr) visible = false;
    propia->SetTabVisible(visible);
  }
  RGEdificio->SetVisible(Form1->RGEdificio->Visible());
  RGEdificio->SetItemIndex(Form1->RGEdificio->ItemIndex());
  SBDuplicar->SetVisible(Form1->SBDuplicar->Visible());
  SBBorrar->SetVisible(Form1->SBBorrar->Visible());
  SetCaption(Form1->Caption());
}

void TDefEdificio::FormActivate(TObject*) {
  ZoneListReady = true;
  if (EsTerciario(Activo())) recintos_->FillZoneColumns(1);
  TTabSheet* hoja = EsPaginaPropia(Form1->PaginaSiguiente) ? HojaDePagina(Form1->PaginaSiguiente) : nullptr;
  if (hoja != nullptr && hoja->TabVisible()) PageControl1->SetActivePage(hoja);
}

// ---- tab row ----------------------------------------------------------------------------------

void TDefEdificio::PageControl1Change(TObject*) {
  if (Form1->PaginaSiguiente == "Global" && EsTerciario(Activo())) recintos_->StoreSelectedName();
  TTabSheet* hoja = PageControl1->ActivePage();
  std::string pagina = ::PaginaDeHoja(hoja);
  if ((hoja == TSResultados || hoja == TSAnalisis) && !Form1->HasSistemaACS()) {
    Application->MessageBox("No puede ser dejar el edificio sin ningún sistema de ACS.", "Valor incorrecto",
                            MB_OK);
    PageControl1->SetActivePage(TSEquipos);
    pagina = "Equipos";
  }
  Form1->PaginaSiguiente = pagina;
  if (!EsPaginaPropia(pagina)) {
    Form1->SalirPrograma = "No";
    Close();
  }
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

void TDefEdificio::RGEdificioClick(TObject*) {
  if (creando_) return;
  StoreActivePage();
  Form1->RGEdificio->SetItemIndex(RGEdificio->ItemIndex());
  Form1->SelectEdificio();
  ShowActivePage();
  ApplyColourScheme(Form1->EsquemaColor);
}

// ---- toolbar ----------------------------------------------------------------------------------

void TDefEdificio::CierraHacia(const std::string& pagina) {
  Form1->SalirPrograma = "No";
  Form1->PaginaSiguiente = pagina;
  // The overlays go with the window: the close that follows must not stop at one of them.
  for (const auto& p : paginas_)
    for (const PaginaEdificio::Superpuesto& s : p->Superpuestos()) s.Control->Hide();
  PanelUFSMax->Hide();
  Close();
}

// What the page shows goes into the building before the project is left: a value typed last (the
// toolbar does not take the focus from its edit) makes the save question come and is in the save.
void TDefEdificio::SBNuevoClick(TObject*) {
  StoreActivePage();
  Form1->NewProyecto();
  CierraHacia("TituloAutor");
}

void TDefEdificio::SBAbrirClick(TObject*) {
  StoreActivePage();
  Form1->OpenProyecto();
  CierraHacia("TituloAutor");
}

void TDefEdificio::SBGuardarClick(TObject*) {
  StoreActivePage();
  Form1->SaveProyecto();
}

void TDefEdificio::SBImpresorClick(TObject*) {
  StoreActivePage();
  Form1->PrintInforme();
}

void TDefEdificio::SBDuplicarClick(TObject*) {
  if (!Form1->HasSistemaACS()) {
    Application->MessageBox("No puede duplicar sin ningún sistema de ACS.", "Valor incorrecto", MB_OK);
    return;
  }
  StoreActivePage();
  Form1->DuplicateEdificio();
  CierraHacia("TituloAutor");
}

void TDefEdificio::SBBorrarClick(TObject*) {
  Form1->DeleteEdificio();
  CierraHacia("TituloAutor");
}

// ---- closing ----------------------------------------------------------------------------------

void TDefEdificio::FormClose(TObject*, TCloseAction& Action) {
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
  if (oculto) {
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
