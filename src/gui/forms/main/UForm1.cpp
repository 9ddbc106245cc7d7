// The main window: creation and start-up, work modes, page navigation, closing and the splash.
//
// The toolbar actions are in UForm1Acciones.cpp, the title page in UForm1Titulo.cpp, the batch
// calculation in UForm1Bateria.cpp, the linked runs in UForm1Integrado.cpp and the controls in
// UForm1Controles.cpp.
#include "gui/forms/main/UForm1.h"

#include <unistd.h>

#include "core/engine/DominioEquipos.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Registros.h"
#include "core/platform/Instalacion.h"
#include "core/platform/db/DBTables.h"
#include "gui/forms/main/UForm1Vecinos.h"

TForm1* Form1 = nullptr;
std::string OpcionIntegracion;

namespace {

const char* const kSinACSPaginas = "No puede ser dejar el edificio sin ningún sistema de ACS.";

// The page window that owns the page, or null.
const VentanaPagina* VentanaDePagina(const std::string& pagina) {
  for (const VentanaPagina& ventana : VentanasPagina()) {
    for (const std::string& suya : ventana.Paginas) {
      if (suya == pagina) return &ventana;
    }
  }
  return nullptr;
}

}  // namespace

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner),
      CarpetaProyectos(Programa::Actual().CarpetaProyectos),
      CodigoCerramiento(Programa::Actual().CodigoCerramiento),
      EsResidencial(Programa::Actual().Modos.EsResidencial),
      EsTerciario(Programa::Actual().Modos.EsTerciario),
      ModoOficial(Programa::Actual().Modos.ModoOficial),
      ModoRehabilitacion(Programa::Actual().Modos.ModoRehabilitacion),
      ModoExistentes(Programa::Actual().Modos.ModoExistentes),
      ModoBateriaNuevo(Programa::Actual().Modos.ModoBateriaNuevo),
      ModoBateriaExistente(Programa::Actual().Modos.ModoBateriaExistente),
      ModoHE1Simplificado(Programa::Actual().Modos.ModoHE1Simplificado),
      ModoHE1General(Programa::Actual().Modos.ModoHE1General),
      ModoSoloHE1(Programa::Actual().Modos.ModoSoloHE1),
      ModoIntegrado(Programa::Actual().ModoIntegrado),
      FicheroProyecto(Programa::Actual().FicheroProyecto),
      CarpetaPrograma(Programa::Actual().CarpetaPrograma) {
  CreateControls();
  BindEvents();
  Programa& programa = Programa::Actual();
  programa.Registro = &Registro;
  programa.TableZonaClimatica = TableZonaClimatica.get();
  programa.Table2 = Table2.get();
  programa.Table3 = Table3.get();
}

TForm1::~TForm1() {
  Programa& programa = Programa::Actual();
  if (programa.Registro == &Registro) programa.Registro = nullptr;
  if (programa.TableZonaClimatica == TableZonaClimatica.get()) programa.TableZonaClimatica = nullptr;
  if (programa.Table2 == Table2.get()) programa.Table2 = nullptr;
  if (programa.Table3 == Table3.get()) programa.Table3 = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

// ---- creation ----------------------------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  InstalacionIntegrada = InstalacionIntegradaConfigurada;
  ModoIntegrado = false;
  arranqueCorrecto_ = false;
  try {
    // The program folder is also the current folder: the batch list is read from it.
    CarpetaPrograma = CarpetaProgramaPorDefecto();
    if (::chdir(CarpetaPrograma.c_str()) != 0) {
      // As before: a folder that cannot be entered leaves the current one.
    }
    AliasBaseDatos = "TALVO";
    if (InstalacionIntegrada) {
      AliasBaseDatos = "TALVO_PKN";
      ModoIntegrado = true;
    }
    SetDatabaseAlias(AliasBaseDatos, CarpetaPrograma + "/talvo.sqlite");

    if (!ModoIntegrado) {
      CarpetaProyectos = CarpetaPrograma + "/proyectos";
      // Splash pictures by the selectors' items as designed: the cover and the icon.
      auto dibujos = [this](const char* caratula, const char* icono) {
        Image7->Picture().LoadFromFile(CarpetaPrograma + "\\bmp\\" + caratula);
        Image5->Picture().LoadFromFile(CarpetaPrograma + "\\bmp\\" + icono);
      };
      if (RTipoCalculos->ItemIndex() == 0) dibujos("caratula.bmp", "Dibujo.bmp");
      if (RTipoCalculos->ItemIndex() == 2) dibujos("caratulaE.bmp", "Dibujo.bmp");
      if (RGHE1->ItemIndex() == 4) dibujos("caratulaHE.bmp", "DibujoHE.bmp");
    }

    ApplyFormaTrabajo();
    DateTimePicker1->SetDate(Date());
    Programa::Actual().Fecha = DateTimePicker1->Date();

    for (TTable* tabla : {TableZonaClimatica.get(), Table3.get(), Table2.get()}) {
      tabla->Close();
      tabla->SetDatabaseName(AliasBaseDatos);
      tabla->Open();
    }

    GestorEdif = new GestorEdifActivo;
    Programa::Actual().GestorEdif = GestorEdif;
    GestorEdif->NewEdificio();
    AplicaDefectosEdificio(true);
    TFunBas::SetPuentesTermicosDefecto(GestorEdif->m_activo);
    Vecinos().CreaCalculo(GestorEdif->m_activo);
  } catch (const std::exception& error) {
    Application->MessageBox(std::string("TALVO no puede arrancar: ") + ExceptionMessage(error.what()) +
                                "\nCompruebe la carpeta del programa " + CarpetaPrograma +
                                " (tablas talvo.sqlite y dibujos bmp).",
                            "AVISO", MB_OK | MB_ICONERROR);
    return;
  }
  ficheroTitulo_ = "Nuevo.txt";
  MuestraTitulo();
  GestorEdif->RutaProyecto.clear();  // the project begun has no file yet
  RecuerdaProyecto();
  arranqueCorrecto_ = true;

  if (ModoIntegrado) {
    Hide();
    if (OpcionIntegracion == "OpcionCertificacion") RunOpcionCertificacion();
    if (OpcionIntegracion == "OpcionAnalisis") RunOpcionAnalisis();
    Close();
  }
}

void TForm1::AplicaDefectosEdificio(bool conLocalizacion) {
  Edificio* edificio = GestorEdif->m_activo;
  DatosGenerales datos = edificio->GetDatosGenerales();
  ++rellenandoTitulo_;  // the kind is the work mode's, not a user's choice
  if (ModoOficial == 1) {
    RGCertificacion->SetItemIndex(0);
    datos.TipoCertificacion = "Nuevo";
  }
  if (ModoExistentes == 1) {
    RGCertificacion->SetItemIndex(1);
    datos.TipoCertificacion = "Existente";
  }
  --rellenandoTitulo_;
  edificio->SetDatosGenerales(datos);

  if (conLocalizacion) {
    Localizacion lugar = edificio->GetLocalizacion();
    lugar.IndiceProvincia = 47;
    lugar.IndiceCiudad = 18;
    lugar.Localidad = "Valencia";
    lugar.Altitud = 8;
    lugar.Latitud = 39.48f;
    lugar.ZonaClimatica = "B3";
    lugar.ZonaRadiacion = 3;
    edificio->SetLocalizacion(lugar);
  }

  Construccion construccion = edificio->GetConstruccion();
  construccion.EspesorForjado = 0.2f;
  construccion.AnchuraPilar = 0.3f;
  construccion.ModoPuentes = 5;
  construccion.PuentesPilares = 0;
  construccion.ExistenPilares = 0;
  construccion.PuentesVentanas = 2;
  construccion.Higrometria = 0;
  construccion.ModoLongitudPilares = "Estimados";
  edificio->SetConstruccion(construccion);
}

void TForm1::FormActivate(TObject*) {
  if (ModoIntegrado) Close();
}

void TForm1::FormDestroy(TObject*) {
  edificioTitulo_ = nullptr;
  if (Programa::Actual().GestorEdif == GestorEdif) Programa::Actual().GestorEdif = nullptr;
  delete GestorEdif;
  GestorEdif = nullptr;
}

// ---- work modes --------------------------------------------------------------------------------

void TForm1::CopiaSelectores() {
  ModosTrabajo& modos = Programa::Actual().Modos;
  modos.RGHE1 = RGHE1->ItemIndex();
  modos.RTipoCalculos = RTipoCalculos->ItemIndex();
  modos.RGTipoEdificioRT = RGTipoEdificioRT->ItemIndex();
  modos.RGModoTrabajo = RGModoTrabajo->ItemIndex();
  modos.RGVision = RGVision->ItemIndex();
  modos.RGPenalizacion = RGPenalizacion->ItemIndex();
}

bool TForm1::HayVentanaPagina(const std::string& pagina) { return VentanaDePagina(pagina) != nullptr; }

void TForm1::ApplyFormaTrabajo() {
  CopiaSelectores();
  Programa::Actual().Modos.AplicarSelectores(ModoIntegrado);

  Label2->SetVisible(ModoExistentes == 1);
  // A tab is offered only when the page's window is part of the program.
  auto pestana = [](TTabSheet* hoja, bool visible) {
    hoja->SetTabVisible(visible && HayVentanaPagina(PaginaDeHoja(hoja)));
  };
  ActualizaPestanaEquipos();
  pestana(TabSistemas, EsTerciario == 1 && ModoSoloHE1 != 1);
  pestana(TSHE1, ModoHE1Simplificado == 1 || ModoHE1General == 1 || ModoSoloHE1 == 1);
  Button2->SetVisible(ModoBateriaNuevo == 1 || ModoBateriaExistente == 1);
  const bool certificacionLibre = ModoOficial != 1 && ModoExistentes != 1;
  RGCertificacion->SetVisible(certificacionLibre);
  Label1->SetVisible(certificacionLibre);

  const bool completo = ModoSoloHE1 != 1;
  for (TTabSheet* hoja : {TSLocalidad, TSGlobales, TSMuros, TSCubiertas, TSSuelos, TSHuecos, TSResultados,
                          TSAnalisis, TSTemp}) {
    pestana(hoja, completo);
  }
  for (TSpeedButton* boton : {SBDuplicar, SBGuardar, SBAcerca, SBNuevo}) boton->SetVisible(completo);
  for (const auto& [edit, miembro] : EditsDeTitulo()) {
    edit->SetReadOnly(!completo);
    edit->SetColor(completo ? clWhite : clSilver);
  }
  DateTimePicker1->SetEnabled(completo);
}

void TForm1::ActualizaPestanaEquipos() {
  // Either building of the project: the open's box names the records of both files, and the page
  // shows the other building through its own switch.
  const auto porCorregir = [this] {
    if (GestorEdif == nullptr) return false;
    for (const Edificio* e : {GestorEdif->m_viejo, GestorEdif->m_nuevo})
      if (e != nullptr && HayEquiposPorCorregir(*e)) return true;
    return false;
  };
  const bool ofrecida = EsTerciario != 1 || porCorregir();  // looked at in that mode only
  TSEquipos->SetTabVisible(ModoSoloHE1 != 1 && ofrecida && HayVentanaPagina(PaginaDeHoja(TSEquipos)));
}

void TForm1::RGTipoEdificioRTClick(TObject*) { ApplyFormaTrabajo(); }
void TForm1::RTipoCalculosClick(TObject*) { ApplyFormaTrabajo(); }
void TForm1::RGHE1Click(TObject*) { ApplyFormaTrabajo(); }

// ---- navigation --------------------------------------------------------------------------------

void TForm1::PageControl1Change(TObject*) {
  TTabSheet* hoja = PageControl1->ActivePage();
  std::string pagina = PaginaDeHoja(hoja);
  if ((hoja == TSResultados || hoja == TSAnalisis) && !ExigeSistemaACS(kSinACSPaginas)) {
    PageControl1->SetActivePage(TSEquipos);
    pagina = "Equipos";
  }
  if (!pagina.empty()) PaginaElegida = pagina;
  ShowPagina(PaginaElegida);
}

bool TForm1::MuestraVentanaPagina(const std::string& pagina) {
  const VentanaPagina* ventana = VentanaDePagina(pagina);
  if (ventana == nullptr) return false;
  ventana->Muestra();
  return true;
}

// One page window after the other, as long as each closes asking for another page: the chain
// runs as a loop, so a long walk through the pages never deepens the call stack.
void TForm1::ShowPagina(const std::string& pagina) {
  std::string siguiente = pagina;
  for (;;) {
    PaginaSiguiente = siguiente;
    const bool abierta = MuestraVentanaPagina(PaginaSiguiente);
    // The page just left may have changed the services (or the building shown): the next window
    // copies the tabs as they are now.
    ActualizaPestanaEquipos();
    if (SalirPrograma == "Si") {
      Close();
      return;
    }
    // A page without a window (the title page, or a page whose window the program lacks) ends
    // the chain on the title page.
    if (abierta && PaginaSiguiente != "TituloAutor") {
      siguiente = PaginaSiguiente;
      continue;
    }
    // The title page shows the project now active, whatever the page windows did meanwhile (a
    // new or opened project, a building duplicated or deleted). Its sheet may be the active one
    // already (the print action shows its dialog over it), and then setting it shows nothing anew:
    // the page is filled here, so that it never keeps the parties of a project left, nor stores
    // what is typed over them into a building it was not filled from.
    PageControl1->SetActivePage(TSTituloAutor);
    ShowTituloAutor();
    ApplyColourScheme(EsquemaColor);
    return;
  }
}

void TForm1::ShowPaginaSiguiente(const std::string& pagina) { ShowPagina(pagina); }

void TForm1::ApplyColourScheme(const std::string& esquema) {
  Panel9->SetColor(esquema == "Gris" ? clSilver : clWhite);
}

void TForm1::Image5Click(TObject*) {
  Panel44->Hide();
  Image5->Hide();
  Label144->Hide();
}

void TForm1::Label144Click(TObject* Sender) { Image5Click(Sender); }

void TForm1::BBZonaClimaticaClick(TObject*) { Panel44->Hide(); }

// ---- closing -----------------------------------------------------------------------------------

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModoIntegrado || ModoSoloHE1 == 1) {
    CanClose = true;
    return;
  }
  if (Panel44->Visible()) {
    // The first close request only removes the splash or the About text.
    Panel44->Hide();
    CanClose = false;
  } else {
    // As New and Open: the question comes only when the project (the party typed last on the
    // title page included) differs from the one last opened, saved or begun; a save that was
    // refused or cancelled keeps the program open, so nothing typed is lost.
    CanClose = ProyectoSinCambios() || PreguntaGuardar();
  }
  // A refused close leaves the program running as if no page window had asked to end it: the
  // next pick of the title tab shows the title page.
  if (!CanClose) SalirPrograma = "No";
}
