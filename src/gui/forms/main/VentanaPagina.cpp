// The page windows' shared frame: tab row, toolbar, building switch and their handlers. See
// VentanaPagina.h.
#include "gui/forms/main/VentanaPagina.h"

#include <algorithm>

#include "gui/forms/main/UForm1.h"

namespace {

// The frame's sheets, in the order of PestanasPagina().
TTabSheet* TVentanaPagina::*const kHojas[kPestanasPagina] = {
    &TVentanaPagina::TSTituloAutor, &TVentanaPagina::TSLocalidad,   &TVentanaPagina::TSGlobales,
    &TVentanaPagina::TSMuros,       &TVentanaPagina::TSCubiertas,   &TVentanaPagina::TSSuelos,
    &TVentanaPagina::TSHuecos,      &TVentanaPagina::TSEquipos,     &TVentanaPagina::TSResultados,
    &TVentanaPagina::TSAnalisis,    &TVentanaPagina::TSComparacion, &TVentanaPagina::TSTemp,
    &TVentanaPagina::TSHE1,         &TVentanaPagina::TabSistemas};

TSpeedButton* TVentanaPagina::*const kMiembrosBoton[kBotonesBarra] = {
    &TVentanaPagina::SBAcerca,  &TVentanaPagina::SBNuevo,  &TVentanaPagina::SBAbrir,
    &TVentanaPagina::SBGuardar, &TVentanaPagina::SBBorrar, &TVentanaPagina::SBDuplicar,
    &TVentanaPagina::SBImpresor};

// The buttons' size and the pictures' (the pictures are drawn at this size, bmp/Barra*.bmp).
constexpr int kAnchoBoton = 34;
constexpr int kAltoBoton = 28;
constexpr int kPasoBoton = 35;

bool ExigeACS(const char* aviso) {
  if (Form1->HasSistemaACS()) return true;
  Application->MessageBox(aviso, "Valor incorrecto", MB_OK);
  return false;
}

}  // namespace

const std::array<PestanaPagina, kPestanasPagina>& PestanasPagina() {
  static const std::array<PestanaPagina, kPestanasPagina> pestanas = {{
      {"TSTituloAutor", "Titulo", "TituloAutor"},
      {"TSLocalidad", "Ciudad/Entorno", "CiudadEntorno"},
      {"TSGlobales", "Global", "Global"},
      {"TSMuros", "Muros", "Muros"},
      {"TSCubiertas", "Cubiertas", "Cubiertas"},
      {"TSSuelos", "Suelos", "Suelos"},
      {"TSHuecos", "Huecos", "Huecos"},
      {"TSEquipos", "Equipos", "Equipos"},
      {"TSResultados", "Resultados", "Resultados"},
      {"TSAnalisis", "Análisis", "Analisis"},
      {"TSComparacion", "Ahorros", "Comparacion"},
      {"TSTemp", "Temp", "Temp"},
      {"TSHE1", "HE1", "HE1"},
      {"TabSistemas", "Sistemas", "Sistemas"},
  }};
  return pestanas;
}

const std::array<DatosBotonBarra, kBotonesBarra>& BotonesBarra() {
  static const std::array<DatosBotonBarra, kBotonesBarra> botones = {{
      {"SBAcerca", "?", "Acerca de", "\\bmp\\BarraAcerca.bmp"},
      {"SBNuevo", "N", "Nuevo proyecto", "\\bmp\\BarraNuevo.bmp"},
      {"SBAbrir", "A", "Abrir proyecto", "\\bmp\\BarraAbrir.bmp"},
      {"SBGuardar", "G", "Guardar", "\\bmp\\BarraGuardar.bmp"},
      {"SBBorrar", "B", "Borrar edificio", "\\bmp\\BarraBorrar.bmp"},
      {"SBDuplicar", "D", "Crear edificio mejorado (duplica actual)", "\\bmp\\BarraDuplicar.bmp"},
      {"SBImpresor", "I", "Imprimir", "\\bmp\\BarraImprimir.bmp"},
  }};
  return botones;
}

const DatosBotonBarra& DatosBoton(AccionBarra b) { return BotonesBarra()[static_cast<size_t>(b)]; }

bool PonGlifoBarra(TSpeedButton* boton, AccionBarra b, const std::string& carpeta) {
  try {
    boton->Glyph().LoadFromFile(carpeta + DatosBoton(b).Glifo);
    return true;
  } catch (const EFOpenError&) {
    boton->Glyph().Clear();
    if (boton->Caption().empty()) boton->SetCaption(DatosBoton(b).Letra);
    return false;
  }
}

TVentanaPagina::TVentanaPagina(TComponent* Owner, const DisenoVentanaPagina& diseno)
    : TForm(Owner), diseno_(diseno) {
  SetBounds(diseno_.Ventana.Left, diseno_.Ventana.Top, diseno_.Ventana.Width, diseno_.Ventana.Height);
  SetColor(clWhite);
  if (diseno_.Sitio == DisenoVentanaPagina::Barra::Cabecera) {
    CreaBarra();
    CreaPestanas();
  } else {
    CreaPestanas();
    CreaBarra();
  }
  PageControl1->OnChange = Bind(this, &TVentanaPagina::PageControl1Change);
  RGEdificio->OnClick = Bind(this, &TVentanaPagina::RGEdificioClick);
  SBAcerca->OnClick = Bind(this, &TVentanaPagina::SBAcercaClick);
  SBNuevo->OnClick = Bind(this, &TVentanaPagina::SBNuevoClick);
  SBAbrir->OnClick = Bind(this, &TVentanaPagina::SBAbrirClick);
  SBGuardar->OnClick = Bind(this, &TVentanaPagina::SBGuardarClick);
  SBBorrar->OnClick = Bind(this, &TVentanaPagina::SBBorrarClick);
  SBDuplicar->OnClick = Bind(this, &TVentanaPagina::SBDuplicarClick);
  SBImpresor->OnClick = Bind(this, &TVentanaPagina::SBImpresorClick);
}

TVentanaPagina::~TVentanaPagina() = default;

void TVentanaPagina::CreaPestanas() {
  const bool cabecera = diseno_.Sitio == DisenoVentanaPagina::Barra::Cabecera;
  PageControl1 = Create<TPageControl>(
      this, "PageControl1",
      cabecera ? TBounds{0, diseno_.AltoCabecera, Width(), Height() - diseno_.AltoCabecera}
               : TBounds{0, 0, 1001, 649});
  if (cabecera) PageControl1->SetAlign(alClient);
  if (!cabecera) {
    PageControl1->Font().SetName("Verdana");
    PageControl1->Font().SetSize(8);
  }
  // The sheets in the window's order; a page the order leaves out follows in the main window's.
  std::vector<int> orden;
  for (const std::string& pagina : diseno_.OrdenPestanas) {
    for (int k = 0; k < kPestanasPagina; ++k) {
      const bool repetida = std::find(orden.begin(), orden.end(), k) != orden.end();
      if (pagina == PestanasPagina()[static_cast<size_t>(k)].Pagina && !repetida) orden.push_back(k);
    }
  }
  for (int k = 0; k < kPestanasPagina; ++k)
    if (std::find(orden.begin(), orden.end(), k) == orden.end()) orden.push_back(k);
  for (const int k : orden) {
    const PestanaPagina& p = PestanasPagina()[static_cast<size_t>(k)];
    this->*kHojas[k] = Create<TTabSheet>(PageControl1, p.Nombre, {}, p.Caption);
  }
  // The comparison page is offered once the project has an improved building (the main window
  // shows its tab then, and the copy of its state follows).
  TSComparacion->SetTabVisible(false);
  PageControl1->SetActivePage(TSTituloAutor);
}

void TVentanaPagina::CreaBarra() {
  const bool cabecera = diseno_.Sitio == DisenoVentanaPagina::Barra::Cabecera;
  const int alto = cabecera ? diseno_.AltoCabecera : kAltoBoton + 2;
  ToolBarPrincipal = Create<TPanel>(this, "ToolBarPrincipal",
                                    cabecera ? TBounds{0, 0, Width(), alto} : TBounds{1008, 0, 249, alto});
  if (cabecera) ToolBarPrincipal->SetAlign(alTop);
  ToolBarPrincipal->SetColor(kAzulBarraPagina);
  ToolBarPrincipal->SetBevelOuter(bvNone);
  int x = 2;
  for (int k = 0; k < kBotonesBarra; ++k) {
    const AccionBarra b = static_cast<AccionBarra>(k);
    TSpeedButton* boton = Create<TSpeedButton>(ToolBarPrincipal, diseno_.Nombres[static_cast<size_t>(k)],
                                               {x, (alto - kAltoBoton) / 2, kAnchoBoton, kAltoBoton});
    boton->SetHint(b == AccionBarra::Acerca ? diseno_.PistaAcerca : DatosBoton(b).Pista);
    boton->SetFlat(true);
    boton->Font().SetColor(clWhite);
    boton->Font().SetStyle(fsBold);
    PonGlifoBarra(boton, b, Form1->CarpetaPrograma);
    this->*kMiembrosBoton[k] = boton;
    x += kPasoBoton;
  }

  // The switch: beside the buttons in a top bar (after room for a progress gauge), under the bar
  // in the column.
  RGEdificio = cabecera
                   ? Create<TRadioGroup>(ToolBarPrincipal, "RGEdificio", {x + 170, 0, 249, alto}, "Edificio")
                   : Create<TRadioGroup>(this, "RGEdificio", {1008, alto + 2, 249, 41}, "Edificio");
  RGEdificio->SetColor(kAzulBarraPagina);
  RGEdificio->Font().SetColor(clWhite);
  if (!cabecera) RGEdificio->Font().SetName("Verdana");
  RGEdificio->SetColumns(2);
  RGEdificio->Items().Add("Base");
  RGEdificio->Items().Add("Mejorado");
  RGEdificio->SetItemIndex(0);
  RGEdificio->Hide();
}

TSpeedButton* TVentanaPagina::BotonDeBarra(AccionBarra b) const {
  return this->*kMiembrosBoton[static_cast<size_t>(b)];
}

TTabSheet* TVentanaPagina::HojaDePagina(const std::string& pagina) const {
  for (int k = 0; k < kPestanasPagina; ++k)
    if (pagina == PestanasPagina()[static_cast<size_t>(k)].Pagina) return this->*kHojas[k];
  return nullptr;
}

// ---- the main window's state ------------------------------------------------------------------

void TVentanaPagina::CopiaEstadoDelPrincipal() {
  // Every sheet offers its tab as the main window's sheet does: a page whose window the program
  // lacks (the main window hides its tab) is not offered, nor are the pages a work mode hides;
  // an own page this program does not have keeps its tab hidden.
  for (int k = 0; k < kPestanasPagina; ++k) {
    const PestanaPagina& p = PestanasPagina()[static_cast<size_t>(k)];
    TTabSheet* propia = this->*kHojas[k];
    if (auto* suya = dynamic_cast<TTabSheet*>(Form1->FindComponent(p.Nombre)))
      propia->SetTabVisible(suya->TabVisible());
    if (EsPaginaPropia(p.Pagina) && !TienePagina(p.Pagina)) propia->SetTabVisible(false);
  }
  RGEdificio->Items().Put(0, Form1->RGEdificio->Items()[0]);
  RGEdificio->Items().Put(1, Form1->RGEdificio->Items()[1]);
  RGEdificio->SetVisible(Form1->RGEdificio->Visible());
  // Mirroring the main window's item is no switch.
  copiandoEdificio_ = true;
  RGEdificio->SetItemIndex(Form1->RGEdificio->ItemIndex());
  copiandoEdificio_ = false;
  SBDuplicar->SetVisible(Form1->SBDuplicar->Visible());
  SBBorrar->SetVisible(Form1->SBBorrar->Visible());
  if (Form1->ModoSoloHE1 == 1) {
    SBGuardar->SetVisible(Form1->SBGuardar->Visible());
    SBAcerca->SetVisible(Form1->SBAcerca->Visible());
    SBNuevo->SetVisible(Form1->SBNuevo->Visible());
  }
  SetCaption(Form1->Caption());
}

// ---- tab row ----------------------------------------------------------------------------------

void TVentanaPagina::PageControl1Change(TObject*) {
  AntesDeCambiarPagina();
  const std::string dejada = Form1->PaginaSiguiente;  // the page on view until the pick
  TTabSheet* hoja = PageControl1->ActivePage();
  std::string pagina = PaginaDeHoja(hoja);
  if (diseno_.FiltroACS && (hoja == TSResultados || hoja == TSAnalisis) && !Form1->HasSistemaACS()) {
    Application->MessageBox("No puede ser dejar el edificio sin ningún sistema de ACS.", "Valor incorrecto",
                            MB_OK);
    PageControl1->SetActivePage(TSEquipos);
    pagina = "Equipos";
  }
  if (pagina.empty()) return;
  Form1->PaginaSiguiente = pagina;
  if (EsPaginaPropia(pagina)) {
    PaginaPropiaElegida(pagina);
    return;
  }
  if (RetienePorSuperpuesto()) {
    Form1->PaginaSiguiente = dejada;
    TTabSheet* propia = EsPaginaPropia(dejada) ? HojaDePagina(dejada) : nullptr;
    if (propia != nullptr && propia->TabVisible()) PageControl1->SetActivePage(propia);
    return;
  }
  CierraHacia(pagina);
}

void TVentanaPagina::CierraHacia(const std::string& pagina) {
  Form1->SalirPrograma = "No";
  Form1->PaginaSiguiente = pagina;
  OcultaSuperpuestos();
  Close();
}

// ---- building switch --------------------------------------------------------------------------

void TVentanaPagina::RGEdificioClick(TObject*) {
  if (creando_ || copiandoEdificio_) return;
  if (!AntesDeCambiarEdificio()) return;
  GuardaPagina();
  Form1->RGEdificio->SetItemIndex(RGEdificio->ItemIndex());
  Form1->SelectEdificio();
  SetCaption(Form1->Caption());  // it names the building shown
  // The "Equipos" tab as the main window offers it after the switch (the tertiary mode offers it
  // while a building of the project holds something to correct there); the page on view keeps its
  // tab.
  if (!EsPaginaPropia("Equipos")) TSEquipos->SetTabVisible(Form1->TSEquipos->TabVisible());
  EdificioCambiado();
}

// ---- toolbar ----------------------------------------------------------------------------------

// What the page shows goes into the building before the project is left or written: a value
// typed last (the toolbar does not take the focus from its edit) is in the save and makes the
// save question come. The return to the title page fills it from the project then active
// (TForm1::ShowPagina).
void TVentanaPagina::SBNuevoClick(TObject*) {
  GuardaPagina();
  SueltaProyecto();
  Form1->NewProyecto();
  CierraHacia("TituloAutor");
}

void TVentanaPagina::SBAbrirClick(TObject*) {
  GuardaPagina();
  SueltaProyecto();
  Form1->OpenProyecto();
  CierraHacia("TituloAutor");
}

void TVentanaPagina::SBGuardarClick(TObject*) {
  GuardaPagina();
  Form1->SaveProyecto();
}

void TVentanaPagina::SBImpresorClick(TObject*) {
  if (diseno_.ImprimirExigeACS && !ExigeACS("No puede imprimir sin ningún sistema de ACS.")) return;
  GuardaPagina();
  Form1->PrintInforme();
  DespuesDeImprimir();
}

void TVentanaPagina::SBDuplicarClick(TObject*) {
  if (!ExigeACS("No puede duplicar sin ningún sistema de ACS.")) return;
  GuardaPagina();
  Form1->DuplicateEdificio();
  CierraHacia("TituloAutor");
}

void TVentanaPagina::SBBorrarClick(TObject*) {
  SueltaProyecto();
  Form1->DeleteEdificio();
  CierraHacia("TituloAutor");
}
