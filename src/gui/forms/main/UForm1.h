// The main window: the hub of the program for the whole run.
//
// TForm1 owns the active-building manager (GestorEdif), the results registry (Registro) and the
// three tables every calculation object reads, and keeps them, the work modes and the folders in
// the program record (Programa::Actual()) for its neighbouring windows; the core gets what it
// reads as arguments (a calculation object its context, Programa::Calculo()). Its own page is
// the title page (the parties of the project); every other page belongs to a page window that
// the dispatcher ShowPagina opens modally, one after the other, following PaginaSiguiente and
// SalirPrograma.
// Its toolbar actions (new, open, save, print, duplicate, delete, switch building, About) are
// called by every page window too.
//
// Members shared with the core are references into the program record, so the main window and
// the core can never disagree: CarpetaPrograma, CarpetaProyectos, CodigoCerramiento,
// FicheroProyecto, the ten work-mode flags and ModoIntegrado.
//
// Work modes: the six hidden selectors start at the items the program record holds when the
// window is made (the configured ones: existing residential buildings, no HE1 check) and mirror
// every change into Programa::Actual().Modos; tests set other items, before or after creation.
//
// Texts: PaginaElegida, PaginaSiguiente (page names "TituloAutor", "Global", "CiudadEntorno",
// "Muros", "Cubiertas", "Suelos", "Huecos", "Equipos", "Sistemas", "Resultados", "Analisis",
// "Temp", "Comparacion", "HE1"), SalirPrograma ("Si"/"No"), EsquemaColor ("Gris"/"Colores").
//
// Start-up: a table or picture that cannot be read ends the creation with a message in Spanish;
// ArranqueCorrecto() is then false and the program ends without showing the window.
//
// Pitfalls: setting RGEdificio's item from code runs RGEdificioClick, which stores the title page;
// the page is stored only into the building it was filled from, so a switch, open, new project or
// delete never writes one building's parties into another.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/Registrador.h"
#include "gui/forms/main/Programa.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/CGauges.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;
class GestorEdifActivo;
class TTable;
struct DatosGenerales;

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override;

  // ---- tab row: only the title sheet has content; the others lead to page windows
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TSTituloAutor = nullptr;  // "Titulo"
  TTabSheet* TSLocalidad = nullptr;    // "Ciudad/Entorno"
  TTabSheet* TSGlobales = nullptr;     // "Global"
  TTabSheet* TSMuros = nullptr;
  TTabSheet* TSCubiertas = nullptr;
  TTabSheet* TSSuelos = nullptr;
  TTabSheet* TSHuecos = nullptr;
  TTabSheet* TSEquipos = nullptr;
  TTabSheet* TSResultados = nullptr;
  TTabSheet* TSAnalisis = nullptr;     // "Análisis"
  TTabSheet* TSComparacion = nullptr;  // "Ahorros", shown while an improved building exists
  TTabSheet* TSTemp = nullptr;
  TTabSheet* TSHE1 = nullptr;
  TTabSheet* TabSistemas = nullptr;

  // ---- title page
  TPanel* Panel9 = nullptr;
  TPageControl* PageControlTitulo = nullptr;  // the seven small tab rows of the parties
  TRadioGroup* RGCertificacion = nullptr;     // "Edificio Nuevo", "Edificio Existente"
  TLabel* Label1 = nullptr;                   // "Modo de trabajo"
  TEdit* EditVersion = nullptr;               // version marker of the project read last
  TDateTimePicker* DateTimePicker1 = nullptr;
  // The 75 party and building edits, E + member of DatosGenerales.
  TEdit *ENExpediente = nullptr, *EEdifTitulo = nullptr, *EEdifDireccion = nullptr, *EEdifN = nullptr,
        *EEdifEsc = nullptr, *EEdifCP = nullptr, *EEdifLocalidad = nullptr, *EEdifProvincia = nullptr,
        *ENExpedientePKN = nullptr;
  TEdit *EPromotorApellidos = nullptr, *EPromotorNombre = nullptr, *EPromotorDireccion = nullptr,
        *EPromotorN = nullptr, *EPromotorNIF = nullptr, *EPromotorCP = nullptr, *EPromotorLocalidad = nullptr,
        *EPromotorProvincia = nullptr, *EPromotorTelefono = nullptr, *EPromotorMovil = nullptr,
        *EPromotorFax = nullptr, *EPromotoremail = nullptr;
  TEdit *EPropietarioApellidos = nullptr, *EPropietarioNombre = nullptr, *EPropietarioDireccion = nullptr,
        *EPropietarioN = nullptr, *EPropietarioNIF = nullptr, *EPropietarioCP = nullptr,
        *EPropietarioLocalidad = nullptr, *EPropietarioProvincia = nullptr, *EPropietarioTelefono = nullptr,
        *EPropietarioMovil = nullptr, *EPropietarioFax = nullptr, *EPropietarioemail = nullptr;
  TEdit *EProyectistaEmpresa = nullptr, *EProyectistaApellidos = nullptr, *EProyectistaNombre = nullptr,
        *EProyectistaDireccion = nullptr, *EProyectistaNIF = nullptr, *EProyectistaCP = nullptr,
        *EProyectistaLocalidad = nullptr, *EProyectistaProvincia = nullptr, *EProyectistaNColegiado = nullptr,
        *EProyectistaTelefono = nullptr, *EProyectistaMovil = nullptr, *EProyectistaFax = nullptr,
        *EProyectistaemail = nullptr, *EProyectistaColegioProfesional = nullptr,
        *EProyectistaProfesion = nullptr;
  TEdit *ECertificadorEmpresa = nullptr, *ECertificadorApellidos = nullptr, *ECertificadorNombre = nullptr,
        *ECertificadorDireccion = nullptr, *ECertificadorNIF = nullptr, *ECertificadorCP = nullptr,
        *ECertificadorLocalidad = nullptr, *ECertificadorProvincia = nullptr,
        *ECertificadorNColegiado = nullptr, *ECertificadorTelefono = nullptr, *ECertificadorMovil = nullptr,
        *ECertificadorFax = nullptr, *ECertificadoremail = nullptr, *ECertificadorColegio = nullptr,
        *ECertificadorTitulacion = nullptr;
  TEdit *ERepresentanteApellidos = nullptr, *ERepresentanteNombre = nullptr,
        *ERepresentanteDireccion = nullptr, *ERepresentanteN = nullptr, *ERepresentanteNIF = nullptr,
        *ERepresentanteCP = nullptr, *ERepresentanteLocalidad = nullptr, *ERepresentanteProvincia = nullptr,
        *ERepresentanteTelefono = nullptr;
  TEdit *EContactoNombre = nullptr, *EContactoTelefono = nullptr, *EContactoMovil = nullptr;

  // ---- toolbar
  TPanel* ToolBarPrincipal = nullptr;
  TSpeedButton* SBAcerca = nullptr;    // "Acerca de"
  TSpeedButton* SBNuevo = nullptr;     // "Nuevo proyecto"
  TSpeedButton* SBAbrir = nullptr;     // "Abrir proyecto"
  TSpeedButton* SBGuardar = nullptr;   // "Guardar"
  TSpeedButton* SBBorrar = nullptr;    // "Borrar edificio"
  TSpeedButton* SBDuplicar = nullptr;  // "Crear edificio mejorado (duplica actual)"
  TSpeedButton* SBImpresor = nullptr;  // "Imprimir"
  TCGauge* CGauge5 = nullptr;          // driven by the report dialog
  TRadioGroup* RGEdificio = nullptr;   // item 0 the base building, item 1 the improved one

  // ---- splash panel over the tab row, and the About text
  TPanel* Panel44 = nullptr;
  TImage* Image7 = nullptr;            // cover
  TImage* Image5 = nullptr;            // icon
  TLabel* Label144 = nullptr;          // "Entrar"
  TMemo* Memo1 = nullptr;              // the About text
  TBitBtn* BBZonaClimatica = nullptr;  // "Ocultar"

  TButton* Button2 = nullptr;    // "Bateria", in the batch modes
  TLabel* Label2 = nullptr;      // presents the program as a beta version
  TEdit* EditComodin = nullptr;  // scratch text of the composition builder

  // ---- the six hidden work-mode selectors
  TRadioGroup* RGHE1 = nullptr;
  TRadioGroup* RTipoCalculos = nullptr;
  TRadioGroup* RGTipoEdificioRT = nullptr;
  TRadioGroup* RGModoTrabajo = nullptr;
  TRadioGroup* RGVision = nullptr;
  TRadioGroup* RGPenalizacion = nullptr;

  // ---- the three tables of every calculation object, on the alias AliasBaseDatos
  std::unique_ptr<TTable> TableZonaClimatica;  // "zonaclimaticaM.DBF"
  std::unique_ptr<TTable> Table3;              // "NuevoUsoControlM.DBF"
  std::unique_ptr<TTable> Table2;              // "ValenciaM.DBF", re-pointed per climate data set

  // ---- members
  std::string PaginaElegida;
  std::string PaginaSiguiente;
  std::string SalirPrograma;
  std::string EsquemaColor;
  std::string& CarpetaProyectos;
  std::string& CodigoCerramiento;
  unsigned char& EsResidencial;
  unsigned char& EsTerciario;
  unsigned char& ModoOficial;
  unsigned char& ModoRehabilitacion;
  unsigned char& ModoExistentes;
  unsigned char& ModoBateriaNuevo;
  unsigned char& ModoBateriaExistente;
  unsigned char& ModoHE1Simplificado;
  unsigned char& ModoHE1General;
  unsigned char& ModoSoloHE1;
  bool& ModoIntegrado;
  unsigned char InstalacionIntegrada = 0;
  std::string& FicheroProyecto;
  std::string AliasBaseDatos;
  std::string& CarpetaPrograma;
  GestorEdifActivo* GestorEdif = nullptr;
  Registrador Registro;

  // The build's linked-installation switch: 0 in this configuration. Tests set it to run the
  // linked mode.
  static inline unsigned char InstalacionIntegradaConfigurada = 0;

  // Whether the creation completed (tables, pictures and the default building ready).
  bool ArranqueCorrecto() const { return arranqueCorrecto_; }
  // The 75 edits of the title page with the member of DatosGenerales each one shows, tab by tab.
  std::vector<std::pair<TEdit*, std::string DatosGenerales::*>> EditsDeTitulo();

  // ---- creation and end
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // ---- work modes
  void ApplyFormaTrabajo();
  // Shows or hides the "Equipos" tab: offered, when the program has its window, in every mode but
  // the HE1-only one (which neither rates nor saves); in the tertiary mode, whose services are
  // described through "Sistemas", only while a building of the project holds something to correct
  // there (HayEquiposPorCorregir), because the open's box and "Resultados" send the user to that
  // page.
  // Run after whatever may change the active building or its services: a work-mode change, an
  // open, "Nuevo", the building switch, and the close of every page window.
  void ActualizaPestanaEquipos();
  void RGTipoEdificioRTClick(TObject* Sender);
  void RTipoCalculosClick(TObject* Sender);
  void RGHE1Click(TObject* Sender);

  // ---- navigation
  void PageControl1Change(TObject* Sender);
  void ShowPagina(const std::string& pagina);
  void ShowPaginaSiguiente(const std::string& pagina);
  void ApplyColourScheme(const std::string& esquema);
  // Lays the splash panel over the tab row and its controls on the part of it in view.
  void ColocaPortada();
  void Image5Click(TObject* Sender);
  void Label144Click(TObject* Sender);
  void BBZonaClimaticaClick(TObject* Sender);

  // ---- title page
  void ShowTituloAutor();
  void StoreTituloAutor();
  void SetRGEdificioItems();
  void RGCertificacionClick(TObject* Sender);
  void TSTituloAutorShow(TObject* Sender);
  void TSTituloAutorExit(TObject* Sender);

  // ---- toolbar actions
  bool HasSistemaACS();
  void SelectEdificio();
  // True when a project was read (false: the question or the dialog was cancelled, or the project
  // was refused and the one open before stays).
  bool OpenProyecto();
  void SaveProyecto();
  void PrintInforme();
  void DuplicateEdificio();
  void NewProyecto();
  void DeleteEdificio();
  void RGEdificioClick(TObject* Sender);
  void SBAbrirClick(TObject* Sender);
  void SBGuardarClick(TObject* Sender);
  void SBImpresorClick(TObject* Sender);
  void SBDuplicarClick(TObject* Sender);
  void SBNuevoClick(TObject* Sender);
  void SBBorrarClick(TObject* Sender);
  void SBAcercaClick(TObject* Sender);

  // ---- batch calculation and linked runs
  void Button2Click(TObject* Sender);
  void RunOpcionCertificacion();
  void RunOpcionAnalisis();

 private:
  void CreateControls();
  void CreateTituloAutor();
  void BindEvents();
  // Mirrors the six selectors into the program record.
  void CopiaSelectores();
  // The defaults of a new building: certification kind of the work mode, the location (only at
  // start-up: a new project keeps the location) and the construction data.
  void AplicaDefectosEdificio(bool conLocalizacion);
  // Whether the active building has a hot-water service; when it has none, the user is told
  // `aviso`.
  bool ExigeSistemaACS(const char* aviso);
  // The save behind SaveProyecto; true when the project was written.
  bool GuardaProyecto();
  // The caption: the project's file (the base building's, whichever building is shown;
  // "Nuevo.txt" for a project never saved) and, while the project has an improved building, the
  // building shown, by its item of the Base/Mejorado selector ("casa.txt - Edificio Mejorado").
  void MuestraTitulo();
  // Shows the owning window of `pagina`; false when no window owns the page.
  bool MuestraVentanaPagina(const std::string& pagina);
  // Whether a page window of the program owns the page.
  static bool HayVentanaPagina(const std::string& pagina);
  // The toolbar and tabs for one building or for two (base and improved): the Base/Mejorado
  // selector, delete and the "Ahorros" tab shown with two, duplicate with one. Not `completo`
  // (the HE1-only mode): neither duplicate, nor delete, nor the comparison.
  void ControlesEdificios(bool dos, bool completo = true);
  // The one-building state of the toolbar after a new project or a delete.
  void UnSoloEdificio();
  // The project as a save would write it now (both buildings, the title page's date): what tells
  // a changed project from the one last opened, saved or begun.
  std::string TextoProyecto();
  // Takes the project as it is now for the unchanged one.
  void RecuerdaProyecto();
  // Whether the project (the party typed last included) is the one last opened, saved or begun.
  bool ProyectoSinCambios();
  // The close question "¿Quiere guardar el proyecto?": true when the project may go (saved, or
  // "No"), false on Cancel or a save that did not happen.
  bool PreguntaGuardar();
  // Before New, Open and closing the program drop the project: when it changed since it was
  // opened, saved or begun, the close question; true when the project may go (unchanged, saved,
  // or "No"). New and Open in the batch and linked runs never ask.
  bool PuedeDejarProyecto();
  // The batch and linked runs: the project at `ruta` opened without a dialog (FicheroProyecto)
  // into a new building that keeps the location of the one before.
  void AbreSinDialogo(const std::string& ruta);
  // After a batch run: the base building of the last project active (its reference building
  // dropped), the toolbar, the selector and the title page showing it.
  void MuestraEdificioBase();
  // Opens the output of a linked run and reads Entrada.txt; false when no building with a
  // calculation object is ready to compute.
  bool PreparaRunIntegrado();

  bool arranqueCorrecto_ = false;
  std::string textoProyecto_;                // TextoProyecto() when last opened, saved or begun
  std::string ficheroTitulo_ = "Nuevo.txt";  // the project's file as the caption names it
  int rellenandoTitulo_ = 0;                 // ShowTituloAutor is filling the page
  Edificio* edificioTitulo_ = nullptr;       // the building the title page was filled from
};

extern TForm1* Form1;
// The single command-line argument, kept for the linked mode.
extern std::string OpcionIntegracion;

// The page name of a tab sheet of the main window or of a page window (by the sheet's name:
// "TSMuros" -> "Muros"); "" for a sheet of no page.
std::string PaginaDeHoja(const TTabSheet* hoja);
