// The frame every page window shares: the tab row that repeats the main window's tabs, the
// toolbar of the project actions and the Base/Mejorado switch, built once here with the handlers
// that the five page windows (building editor, residential systems, tertiary systems, results,
// HE1) have in common.
//
// Page protocol (what the main window's dispatcher relies on):
//   - a window copies the main window's state when it is made (CopiaEstadoDelPrincipal): which
//     tabs it offers, the switch's items, visibility and item, the visibility of "Duplicar" and
//     "Borrar" (and, in the HE1-only mode, of "Guardar", "Acerca de" and "Nuevo"), the caption;
//   - on activation it shows its own page that PaginaSiguiente names;
//   - a tab of another window writes that page into PaginaSiguiente, SalirPrograma "No", and
//     closes the window; a tab of its own writes the page and shows it;
//   - New, Open, Delete and Duplicate leave for the title page the same way; Save and Print stay.
// A window says what differs through the hooks below (its pages, what it stores before the
// project is left, what it drops before the buildings are replaced, its overlays).
//
// The toolbar buttons carry a picture of the program's "bmp" folder and their Spanish hint as a
// tooltip; a picture that cannot be read leaves the button with its letter.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"

// The blue of the page windows' toolbar and building switch.
inline constexpr TColor kAzulBarraPagina = 8207392;  // RGB 32, 60, 125

// The tabs of the main window and of every page window, in the main window's order: the sheet's
// name (a page window names its sheets as the main window does), its caption and the page it
// leads to. A page window may lay its tab row out in an order of its own (DisenoVentanaPagina).
struct PestanaPagina {
  const char* Nombre;
  const char* Caption;
  const char* Pagina;
};
inline constexpr int kPestanasPagina = 14;
const std::array<PestanaPagina, kPestanasPagina>& PestanasPagina();

// The seven buttons of the main window's and the page windows' toolbars, in their order.
enum class AccionBarra { Acerca, Nuevo, Abrir, Guardar, Borrar, Duplicar, Imprimir };
inline constexpr int kBotonesBarra = 7;

struct DatosBotonBarra {
  const char* Nombre;  // the component name in the main window and most page windows
  const char* Letra;   // shown when the picture cannot be read
  const char* Pista;   // the hint, shown as the tooltip
  const char* Glifo;   // the picture, relative to the program folder
};
// The buttons in toolbar order (index by AccionBarra).
const std::array<DatosBotonBarra, kBotonesBarra>& BotonesBarra();
const DatosBotonBarra& DatosBoton(AccionBarra b);

// Gives `boton` the picture of `b` from the program folder `carpeta`; false (and the button keeps
// its caption, or gets the letter when it has none) when the picture cannot be read.
bool PonGlifoBarra(TSpeedButton* boton, AccionBarra b, const std::string& carpeta);

// Where a page window places its toolbar.
struct DisenoVentanaPagina {
  TBounds Ventana;  // the window's place and size
  // Columna: the tab row 1001 x 649 at the top left, the toolbar and the switch right of it (over
  // the tab row they would hide its last tabs). Cabecera: the toolbar across the top with the
  // switch in it, the tab row filling the rest.
  enum class Barra { Columna, Cabecera } Sitio = Barra::Columna;
  int AltoCabecera = 30;  // height of the toolbar across the top
  // The component names of the buttons (the main window's names unless a window names its own).
  std::array<const char*, kBotonesBarra> Nombres = {"SBAcerca", "SBNuevo",    "SBAbrir",   "SBGuardar",
                                                    "SBBorrar", "SBDuplicar", "SBImpresor"};
  const char* PistaAcerca = "Acerca de";  // the building editor's first button gives its help
  bool FiltroACS = false;                 // the tab row refuses the results without hot water
  bool ImprimirExigeACS = false;          // printing needs a hot-water service
  // The pages of the tab row, left to right; empty: the main window's order. Each page of
  // PestanasPagina() once.
  std::vector<std::string> OrdenPestanas;
};

class TVentanaPagina : public TForm {
 public:
  ~TVentanaPagina() override;

  // ---- tab row (the main window's order)
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TSTituloAutor = nullptr;
  TTabSheet* TSLocalidad = nullptr;
  TTabSheet* TSGlobales = nullptr;
  TTabSheet* TSMuros = nullptr;
  TTabSheet* TSCubiertas = nullptr;
  TTabSheet* TSSuelos = nullptr;
  TTabSheet* TSHuecos = nullptr;
  TTabSheet* TSEquipos = nullptr;
  TTabSheet* TSResultados = nullptr;
  TTabSheet* TSAnalisis = nullptr;
  TTabSheet* TSComparacion = nullptr;
  TTabSheet* TSTemp = nullptr;
  TTabSheet* TSHE1 = nullptr;
  TTabSheet* TabSistemas = nullptr;

  // ---- toolbar and building switch
  TPanel* ToolBarPrincipal = nullptr;
  TSpeedButton* SBAcerca = nullptr;
  TSpeedButton* SBNuevo = nullptr;
  TSpeedButton* SBAbrir = nullptr;
  TSpeedButton* SBGuardar = nullptr;
  TSpeedButton* SBBorrar = nullptr;
  TSpeedButton* SBDuplicar = nullptr;
  TSpeedButton* SBImpresor = nullptr;
  TRadioGroup* RGEdificio = nullptr;
  TSpeedButton* BotonDeBarra(AccionBarra b) const;

  // ---- handlers
  void PageControl1Change(TObject* Sender);
  void RGEdificioClick(TObject* Sender);
  void SBNuevoClick(TObject* Sender);
  void SBAbrirClick(TObject* Sender);
  void SBGuardarClick(TObject* Sender);
  void SBImpresorClick(TObject* Sender);
  void SBDuplicarClick(TObject* Sender);
  void SBBorrarClick(TObject* Sender);
  virtual void SBAcercaClick(TObject*) {}

  // The sheet of a page name ("Global" -> TSGlobales); nullptr for other names.
  TTabSheet* HojaDePagina(const std::string& pagina) const;

 protected:
  TVentanaPagina(TComponent* Owner, const DisenoVentanaPagina& diseno);

  // The main window's tabs, switch, buttons and caption (see the protocol above).
  void CopiaEstadoDelPrincipal();
  // Leaves for the main window to show `pagina`: "No" in SalirPrograma, the page in
  // PaginaSiguiente, the overlays hidden (the close must not stop at one), the window closed.
  void CierraHacia(const std::string& pagina);
  // True while the frame copies the main window's switch item into its own: no switch.
  bool CopiandoEdificio() const { return copiandoEdificio_; }

  // ---- what differs between the windows
  virtual bool EsPaginaPropia(const std::string& pagina) const = 0;
  // Whether an own page has its sheet in this program (the editor's pages may be left out).
  virtual bool TienePagina(const std::string&) const { return true; }
  // Runs before a tab change is looked at.
  virtual void AntesDeCambiarPagina() {}
  // A tab of this window was picked (PaginaSiguiente already names it).
  virtual void PaginaPropiaElegida(const std::string&) {}
  // Writes what the visible page shows into the building: before saving, printing,
  // duplicating, switching building and leaving the project.
  virtual void GuardaPagina() {}
  // Drops what the window holds of the buildings before they are replaced (new, open, delete).
  virtual void SueltaProyecto() {}
  virtual void OcultaSuperpuestos() {}
  // A tab of another window was picked: the window's close rule for its overlays, run before the
  // window leaves. True when an overlay was on view: it has been hidden and the window stays, back
  // on the page it showed (PaginaSiguiente names that page again, SalirPrograma is untouched).
  virtual bool RetienePorSuperpuesto() { return false; }
  virtual void DespuesDeImprimir() {}
  // Before the switch changes building; false keeps the building (the window has put its item
  // back and told the user why).
  virtual bool AntesDeCambiarEdificio() { return true; }
  // After the switch changed building: the window shows the building now active.
  virtual void EdificioCambiado() {}

  bool creando_ = false;  // the window's FormCreate runs: the switch does nothing

 private:
  void CreaPestanas();
  void CreaBarra();
  const DisenoVentanaPagina diseno_;
  bool copiandoEdificio_ = false;
};
