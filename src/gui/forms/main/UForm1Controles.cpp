// The main window's controls, declared in one place, and the binding of its handlers.
//
// Layout: the toolbar along the top (speed buttons, the progress gauge, the Base/Mejorado
// selector), the tab row below it filling the window, the splash panel over the tab row. The
// title sheet holds the panel Panel9 with the seven small tab rows of the parties (label and edit
// side by side, two columns per row), the certification kind, the version, the date and the
// batch button. The six work-mode selectors are hidden.
#include <algorithm>
#include <string>
#include <vector>

#include "core/model/Registros.h"
#include "core/platform/Instalacion.h"
#include "core/platform/db/DBTables.h"
#include "gui/forms/main/ModosArranque.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/VentanaPagina.h"

namespace {

constexpr int kAnchoVentana = 1288;
constexpr int kAltoVentana = 772;
constexpr int kAltoBarra = 41;

// One edit of the title page: the small tab it sits on, its name, the form member that holds it,
// the member of DatosGenerales it shows and the caption of the label beside it.
struct EditTitulo {
  int Pestana;
  const char* Nombre;
  TEdit* TForm1::*Control;
  std::string DatosGenerales::*Miembro;
  const char* Etiqueta;
};

const char* const kPestanasTitulo[] = {"Edificio",     "Promotor",      "Propietario",        "Proyectista",
                                       "Certificador", "Representante", "Persona de contacto"};

#define EDIT_TITULO(pestana, nombre, miembro, etiqueta) \
  EditTitulo { pestana, "E" #nombre, &TForm1::E##nombre, &DatosGenerales::miembro, etiqueta }
#define EDIT_PARTE(pestana, nombre, etiqueta) EDIT_TITULO(pestana, nombre, nombre, etiqueta)

const std::vector<EditTitulo>& EditsTitulo() {
  static const std::vector<EditTitulo> kEdits = {
      EDIT_TITULO(0, NExpediente, NumExpediente, "Nº de expediente:"),
      EDIT_PARTE(0, EdifTitulo, "Título:"),
      EDIT_PARTE(0, EdifDireccion, "Dirección:"),
      EDIT_PARTE(0, EdifN, "Nº"),
      EDIT_PARTE(0, EdifEsc, "Esc."),
      EDIT_PARTE(0, EdifCP, "CP:"),
      EDIT_PARTE(0, EdifLocalidad, "Municipio:"),
      EDIT_PARTE(0, EdifProvincia, "Provincia:"),
      EDIT_TITULO(0, NExpedientePKN, NumExpedientePKN, "Nº de expediente 2"),

      EDIT_PARTE(1, PromotorApellidos, "Apellidos:"),
      EDIT_PARTE(1, PromotorNombre, "Nombre:"),
      EDIT_PARTE(1, PromotorDireccion, "Dirección:"),
      EDIT_PARTE(1, PromotorN, "Nº"),
      EDIT_PARTE(1, PromotorNIF, "NIF/CIF:"),
      EDIT_PARTE(1, PromotorCP, "CP:"),
      EDIT_PARTE(1, PromotorLocalidad, "Municipio:"),
      EDIT_PARTE(1, PromotorProvincia, "Provincia:"),
      EDIT_PARTE(1, PromotorTelefono, "Tel.Fijo"),
      EDIT_PARTE(1, PromotorMovil, "Tel.Móvil"),
      EDIT_PARTE(1, PromotorFax, "Fax:"),
      EDIT_PARTE(1, Promotoremail, "E-mail:"),

      EDIT_PARTE(2, PropietarioApellidos, "Apellidos:"),
      EDIT_PARTE(2, PropietarioNombre, "Nombre:"),
      EDIT_PARTE(2, PropietarioDireccion, "Dirección:"),
      EDIT_PARTE(2, PropietarioN, "Nº"),
      EDIT_PARTE(2, PropietarioNIF, "NIF/CIF:"),
      EDIT_PARTE(2, PropietarioCP, "CP:"),
      EDIT_PARTE(2, PropietarioLocalidad, "Municipio:"),
      EDIT_PARTE(2, PropietarioProvincia, "Provincia:"),
      EDIT_PARTE(2, PropietarioTelefono, "Tel.Fijo"),
      EDIT_PARTE(2, PropietarioMovil, "Tel.Móvil"),
      EDIT_PARTE(2, PropietarioFax, "Fax:"),
      EDIT_PARTE(2, Propietarioemail, "E-mail:"),

      EDIT_PARTE(3, ProyectistaEmpresa, "Empresa:"),
      EDIT_PARTE(3, ProyectistaApellidos, "Apellidos:"),
      EDIT_PARTE(3, ProyectistaNombre, "Nombre:"),
      EDIT_PARTE(3, ProyectistaDireccion, "Dirección:"),
      EDIT_PARTE(3, ProyectistaNIF, "NIF/CIF:"),
      EDIT_PARTE(3, ProyectistaCP, "CP:"),
      EDIT_PARTE(3, ProyectistaLocalidad, "Municipio:"),
      EDIT_PARTE(3, ProyectistaProvincia, "Provincia:"),
      EDIT_PARTE(3, ProyectistaNColegiado, "NºColegidado:"),
      EDIT_PARTE(3, ProyectistaTelefono, "Tel.Fijo"),
      EDIT_PARTE(3, ProyectistaMovil, "Tel.Móvil"),
      EDIT_PARTE(3, ProyectistaFax, "Fax:"),
      EDIT_PARTE(3, Proyectistaemail, "E-mail:"),
      EDIT_PARTE(3, ProyectistaColegioProfesional, "Colegio profesional:"),
      EDIT_PARTE(3, ProyectistaProfesion, "Titulación:"),

      EDIT_PARTE(4, CertificadorEmpresa, "Empresa:"),
      EDIT_PARTE(4, CertificadorApellidos, "Apellidos:"),
      EDIT_PARTE(4, CertificadorNombre, "Nombre:"),
      EDIT_PARTE(4, CertificadorDireccion, "Dirección:"),
      EDIT_PARTE(4, CertificadorNIF, "NIF/CIF:"),
      EDIT_PARTE(4, CertificadorCP, "CP:"),
      EDIT_PARTE(4, CertificadorLocalidad, "Municipio:"),
      EDIT_PARTE(4, CertificadorProvincia, "Provincia:"),
      EDIT_PARTE(4, CertificadorNColegiado, "NºColegidado:"),
      EDIT_PARTE(4, CertificadorTelefono, "Tel.Fijo"),
      EDIT_PARTE(4, CertificadorMovil, "Tel.Móvil"),
      EDIT_PARTE(4, CertificadorFax, "Fax:"),
      EDIT_PARTE(4, Certificadoremail, "E-mail:"),
      EDIT_PARTE(4, CertificadorColegio, "Colegio profesional:"),
      EDIT_PARTE(4, CertificadorTitulacion, "Titulación:"),

      EDIT_PARTE(5, RepresentanteApellidos, "Apellidos:"),
      EDIT_PARTE(5, RepresentanteNombre, "Nombre:"),
      EDIT_PARTE(5, RepresentanteDireccion, "Dirección:"),
      EDIT_PARTE(5, RepresentanteN, "Nº"),
      EDIT_PARTE(5, RepresentanteNIF, "NIF/CIF:"),
      EDIT_PARTE(5, RepresentanteCP, "CP:"),
      EDIT_PARTE(5, RepresentanteLocalidad, "Municipio:"),
      EDIT_PARTE(5, RepresentanteProvincia, "Provincia:"),
      EDIT_PARTE(5, RepresentanteTelefono, "Teléfono:"),

      EDIT_PARTE(6, ContactoNombre, "Nombre:"),
      EDIT_PARTE(6, ContactoTelefono, "Tel.Fijo"),
      EDIT_PARTE(6, ContactoMovil, "Tel.Móvil"),
  };
  return kEdits;
}

#undef EDIT_PARTE
#undef EDIT_TITULO

// The main window's sheets, in the order of the tab table all windows share (PestanasPagina).
TTabSheet* TForm1::*const kHojas[kPestanasPagina] = {
    &TForm1::TSTituloAutor, &TForm1::TSLocalidad, &TForm1::TSGlobales,    &TForm1::TSMuros,
    &TForm1::TSCubiertas,   &TForm1::TSSuelos,    &TForm1::TSHuecos,      &TForm1::TSEquipos,
    &TForm1::TSResultados,  &TForm1::TSAnalisis,  &TForm1::TSComparacion, &TForm1::TSTemp,
    &TForm1::TSHE1,         &TForm1::TabSistemas};

struct BotonBarra {
  TSpeedButton* TForm1::*Boton;
  const char* Nombre;
  const char* Caption;
  const char* Hint;
  void (TForm1::*Click)(TObject*);
};

const BotonBarra kBotones[] = {
    {&TForm1::SBAcerca, "SBAcerca", "Acerca de", "Acerca de", &TForm1::SBAcercaClick},
    {&TForm1::SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto", &TForm1::SBNuevoClick},
    {&TForm1::SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto", &TForm1::SBAbrirClick},
    {&TForm1::SBGuardar, "SBGuardar", "Guardar", "Guardar", &TForm1::SBGuardarClick},
    {&TForm1::SBBorrar, "SBBorrar", "Borrar", "Borrar edificio", &TForm1::SBBorrarClick},
    {&TForm1::SBDuplicar, "SBDuplicar", "Mejorado", "Crear edificio mejorado (duplica actual)",
     &TForm1::SBDuplicarClick},
    {&TForm1::SBImpresor, "SBImpresor", "Imprimir", "Imprimir", &TForm1::SBImpresorClick},
};

// A hidden work-mode selector with its items, at the item the program record holds.
TRadioGroup* Selector(TForm1* form, const char* nombre, int top) {
  const SelectorModo& selector = SelectorModoLlamado(nombre);
  auto* grupo = Create<TRadioGroup>(form, nombre, {kAnchoVentana - 200, top, 190, 110}, selector.Titulo);
  grupo->Items().Assign(selector.Rotulos());
  grupo->SetItemIndex(Programa::Actual().Modos.*selector.Item);
  grupo->Hide();
  return grupo;
}

}  // namespace

std::string PaginaDeHoja(const TTabSheet* hoja) {
  if (hoja == nullptr) return "";
  for (const PestanaPagina& p : PestanasPagina()) {
    if (hoja->Name() == p.Nombre) return p.Pagina;
  }
  return "";
}

std::vector<std::pair<TEdit*, std::string DatosGenerales::*>> TForm1::EditsDeTitulo() {
  std::vector<std::pair<TEdit*, std::string DatosGenerales::*>> edits;
  for (const EditTitulo& e : EditsTitulo()) edits.emplace_back(this->*(e.Control), e.Miembro);
  return edits;
}

void TForm1::CreateControls() {
  SetName("Form1");
  SetBounds(0, 0, kAnchoVentana, kAltoVentana);

  // ---- toolbar
  ToolBarPrincipal = Create<TPanel>(this, "ToolBarPrincipal", {0, 0, kAnchoVentana, kAltoBarra});
  ToolBarPrincipal->SetAlign(alTop);
  ToolBarPrincipal->SetBevelOuter(bvNone);
  // Each button shows its picture beside its word (the program folder is known before the
  // window is made: the pictures are there from the first start).
  int izquierda = 4;
  const std::string carpeta = CarpetaProgramaPorDefecto();
  for (const BotonBarra& b : kBotones) {
    TSpeedButton* boton =
        Create<TSpeedButton>(ToolBarPrincipal, b.Nombre, {izquierda, 4, 100, 32}, b.Caption);
    boton->SetHint(b.Hint);
    boton->SetFlat(true);
    PonGlifoBarra(boton, static_cast<AccionBarra>(&b - kBotones), carpeta);
    this->*(b.Boton) = boton;
    izquierda += 104;
  }
  SBBorrar->Hide();
  SBImpresor->Hide();
  CGauge5 = Create<TCGauge>(ToolBarPrincipal, "CGauge5", {izquierda + 8, 10, 150, 20});
  CGauge5->Hide();
  RGEdificio = Create<TRadioGroup>(ToolBarPrincipal, "RGEdificio", {izquierda + 170, 0, 240, 40}, "Edificio");
  RGEdificio->SetColumns(2);
  RGEdificio->Items().Assign(std::vector<std::string>{"Base", "Mejorado"});
  RGEdificio->SetItemIndex(0);
  RGEdificio->Hide();

  // ---- tab row
  PageControl1 =
      Create<TPageControl>(this, "PageControl1", {0, kAltoBarra, kAnchoVentana, kAltoVentana - kAltoBarra});
  PageControl1->SetAlign(alClient);
  for (int k = 0; k < kPestanasPagina; ++k) {
    const PestanaPagina& p = PestanasPagina()[static_cast<size_t>(k)];
    this->*kHojas[k] = Create<TTabSheet>(PageControl1, p.Nombre, {}, p.Caption);
  }
  TSComparacion->SetTabVisible(false);
  CreateTituloAutor();
  PageControl1->SetActivePage(TSTituloAutor);

  // ---- splash panel over the tab row
  Panel44 = Create<TPanel>(this, "Panel44", {0, kAltoBarra, kAnchoVentana, kAltoVentana - kAltoBarra});
  Panel44->SetColor(clWhite);
  Panel44->SetBevelOuter(bvNone);
  Image7 = Create<TImage>(Panel44, "Image7", {0, 0, kAnchoVentana, kAltoVentana - kAltoBarra});
  Image7->SetStretch(true);
  Image7->SetProportional(true);
  Image7->SetCenter(true);
  Image5 = Create<TImage>(Panel44, "Image5", {0, 0, 128, 128});
  Image5->SetStretch(true);
  Image5->SetProportional(true);
  Image5->SetHint("Hacer click sobre el icono");
  Label144 = Create<TLabel>(Panel44, "Label144", {}, "Entrar");
  Label144->Font().SetSize(14);
  Label144->Font().SetStyle(fsBold);
  Memo1 = Create<TMemo>(Panel44, "Memo1", {0, 0, 820, 600});
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(ssVertical);
  Memo1->Font().SetName("Verdana");
  Memo1->Hide();
  BBZonaClimatica = Create<TBitBtn>(Panel44, "BBZonaClimatica", {0, 0, 90, 28}, "Ocultar");
  BBZonaClimatica->Hide();
  Panel44->BringToFront();
  ColocaPortada();

  // ---- hidden work-mode selectors
  // Their items come from the table the start-up setting TALVO_MODOS names them by.
  RGHE1 = Selector(this, "RGHE1", 60);
  RTipoCalculos = Selector(this, "RTipoCalculos", 180);
  RGTipoEdificioRT = Selector(this, "RGTipoEdificioRT", 300);
  RGModoTrabajo = Selector(this, "RGModoTrabajo", 420);
  RGVision = Selector(this, "RGVision", 540);
  RGPenalizacion = Selector(this, "RGPenalizacion", 660);

  // ---- the three tables
  TableZonaClimatica = std::make_unique<TTable>();
  TableZonaClimatica->SetTableName("zonaclimaticaM.DBF");
  Table3 = std::make_unique<TTable>();
  Table3->SetTableName("NuevoUsoControlM.DBF");
  Table2 = std::make_unique<TTable>();
  Table2->SetTableName("ValenciaM.DBF");
}

// The splash panel covers the tab row; the cover, the icon with "Entrar" and the About text with
// its button are laid out on the part of the panel in view. At the design size that is the whole
// panel. In a window smaller than the design (a small screen's, whose client area then scrolls, or
// one the user made smaller) the cover shrinks to the view and the icon and "Entrar", the way in,
// keep to the view's bottom right corner, following it when the client area scrolls.
void TForm1::ColocaPortada() {
  Panel44->SetBounds(PageControl1->Left(), PageControl1->Top(), PageControl1->Width(),
                     PageControl1->Height());
  const TRect vista = ClientView();
  const int izquierda = std::max(vista.Left - Panel44->Left(), 0);
  const int arriba = std::max(vista.Top - Panel44->Top(), 0);
  const int derecha = std::min(vista.Right - Panel44->Left(), Panel44->Width());
  const int abajo = std::min(vista.Bottom - Panel44->Top(), Panel44->Height());
  if (derecha <= izquierda || abajo <= arriba) return;
  Image7->SetBounds(izquierda, arriba, derecha - izquierda, abajo - arriba);
  Image5->SetBounds(derecha - 180, abajo - 190, Image5->Width(), Image5->Height());
  Label144->SetBounds(derecha - 140, abajo - 52, Label144->Width(), Label144->Height());
  Memo1->SetBounds(izquierda + 40, arriba + 24, Memo1->Width(), Memo1->Height());
  BBZonaClimatica->SetBounds(izquierda + 880, arriba + 24, BBZonaClimatica->Width(),
                             BBZonaClimatica->Height());
}

void TForm1::CreateTituloAutor() {
  Panel9 = Create<TPanel>(TSTituloAutor, "Panel9", {0, 0, kAnchoVentana - 8, kAltoVentana - kAltoBarra - 30});
  Panel9->SetAlign(alClient);
  Panel9->SetBevelOuter(bvNone);
  Panel9->SetColor(clWhite);

  auto* cabecera = Create<TLabel>(Panel9, "LabelTitulo", {24, 16}, "Datos del proyecto");
  cabecera->Font().SetSize(12);
  cabecera->Font().SetStyle(fsBold);
  cabecera->SetTransparent(true);

  PageControlTitulo = Create<TPageControl>(Panel9, "PageControlTitulo", {24, 48, 780, 300});
  std::vector<TTabSheet*> pestanas;
  int numero = 0;
  for (const char* caption : kPestanasTitulo) {
    pestanas.push_back(
        Create<TTabSheet>(PageControlTitulo, "TSTitulo" + std::to_string(++numero), {}, caption));
  }
  // Label and edit side by side, the first half of a tab's edits in the left column.
  std::vector<int> cuenta(pestanas.size(), 0);
  for (const EditTitulo& e : EditsTitulo()) ++cuenta[e.Pestana];
  std::vector<int> puestos(pestanas.size(), 0);
  for (const EditTitulo& e : EditsTitulo()) {
    const int puesto = puestos[e.Pestana]++;
    const int porColumna = (cuenta[e.Pestana] + 1) / 2;
    const int columna = puesto / porColumna;
    const int fila = puesto % porColumna;
    const int x = 16 + columna * 380;
    const int y = 20 + fila * 30;
    TTabSheet* pestana = pestanas[e.Pestana];
    Create<TLabel>(pestana, std::string("Label") + e.Nombre, {x, y + 3}, e.Etiqueta);
    this->*(e.Control) = Create<TEdit>(pestana, e.Nombre, {x + 130, y, 220, 21});
  }
  const std::string pista = "Referencia para el autor, cualquier conjunto de caracteres";
  ENExpediente->SetHint(pista);
  ENExpedientePKN->SetHint(pista);

  Label1 = Create<TLabel>(Panel9, "Label1", {840, 48}, "Modo de trabajo");
  Label1->Hide();
  RGCertificacion = Create<TRadioGroup>(Panel9, "RGCertificacion", {840, 66, 200, 64});
  RGCertificacion->Items().Assign(std::vector<std::string>{"Edificio Nuevo", "Edificio Existente"});
  RGCertificacion->Hide();

  Create<TLabel>(Panel9, "LabelVersion", {840, 150}, "Versión programa:");
  EditVersion = Create<TEdit>(Panel9, "EditVersion", {840, 168, 145, 21}, "TALVO v2.0");
  EditVersion->SetReadOnly(true);
  EditVersion->SetColor(clSilver);
  EditVersion->SetHint("Versión del programa, no modificable");
  Create<TLabel>(Panel9, "LabelFecha", {840, 204}, "Fecha:");
  DateTimePicker1 = Create<TDateTimePicker>(Panel9, "DateTimePicker1", {840, 222, 145, 21});
  DateTimePicker1->SetHint("Fecha");

  Label2 = Create<TLabel>(Panel9, "Label2", {24, 370},
                          "Versión beta: programa en pruebas para edificios existentes");
  Label2->Font().SetColor(clMaroon);
  Label2->Font().SetStyle(fsBold);
  Label2->SetTransparent(true);
  Button2 = Create<TButton>(Panel9, "Button2", {840, 262, 100, 28}, "Bateria");
  Button2->Hide();
  EditComodin = Create<TEdit>(Panel9, "EditComodin", {840, 300, 100, 21});
  EditComodin->Hide();
}

void TForm1::BindEvents() {
  OnCreate = Bind(this, &TForm1::FormCreate);
  OnActivate = Bind(this, &TForm1::FormActivate);
  OnDestroy = Bind(this, &TForm1::FormDestroy);
  OnCloseQuery = Bind(this, &TForm1::FormCloseQuery);
  OnClientViewChange = [this](TObject*) { ColocaPortada(); };

  RGTipoEdificioRT->OnClick = Bind(this, &TForm1::RGTipoEdificioRTClick);
  RTipoCalculos->OnClick = Bind(this, &TForm1::RTipoCalculosClick);
  RGHE1->OnClick = Bind(this, &TForm1::RGHE1Click);
  // The other three have no handler of their own: their item is read where it is used, in the
  // program record.
  for (TRadioGroup* selector : {RGModoTrabajo, RGVision, RGPenalizacion}) {
    selector->OnClick = [this](TObject*) { CopiaSelectores(); };
  }

  PageControl1->OnChange = Bind(this, &TForm1::PageControl1Change);
  TSTituloAutor->OnShow = Bind(this, &TForm1::TSTituloAutorShow);
  TSTituloAutor->OnExit = Bind(this, &TForm1::TSTituloAutorExit);
  for (const auto& [edit, miembro] : EditsDeTitulo()) edit->OnEnter = Bind(this, &TForm1::TSTituloAutorExit);
  EProyectistaProfesion->OnExit = Bind(this, &TForm1::TSTituloAutorExit);
  DateTimePicker1->OnChange = [this](TObject* sender) {
    Programa::Actual().Fecha = DateTimePicker1->Date();
    TSTituloAutorExit(sender);
  };
  RGCertificacion->OnClick = Bind(this, &TForm1::RGCertificacionClick);

  Image5->OnClick = Bind(this, &TForm1::Image5Click);
  Label144->OnClick = Bind(this, &TForm1::Label144Click);
  BBZonaClimatica->OnClick = Bind(this, &TForm1::BBZonaClimaticaClick);

  for (const BotonBarra& b : kBotones) (this->*(b.Boton))->OnClick = Bind(this, b.Click);
  RGEdificio->OnClick = Bind(this, &TForm1::RGEdificioClick);
  Button2->OnClick = Bind(this, &TForm1::Button2Click);
}
