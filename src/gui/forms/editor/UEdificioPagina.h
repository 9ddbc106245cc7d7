// The contract between the building editor's frame (TDefEdificio) and its pages.
//
// The editor is one window with fourteen sheets; six of them are its own pages ("Global",
// "CiudadEntorno", "Muros", "Cubiertas", "Suelos", "Huecos"), each built by its own unit as a
// class that holds the page's controls and handlers. The frame makes every page that the program
// has (the list in UEdificioPaginas.cpp) on the sheet of that page, and from then on drives it
// only through PaginaEdificio below; a page asks the frame only through MarcoEdificio.
//
// (a) What the frame asks of a page, one row of its dispatch tables:
//   - Nombre(): the page name the main window's PaginaSiguiente uses; Hoja(): the sheet the page
//     was built on (handed to its constructor).
//   - Show(): fills the page from the active building (the frame's ShowActivePage, the
//     Base/Mejorado switch). The sheet's own OnShow belongs to the page too.
//   - Store(): writes the page back into the active building, before saving, printing,
//     duplicating, switching building or closing the program. A page with a "Datos de:" choice
//     applies its own rule (areas stored only while the choice is hidden or on "Zonas Térmicas").
//   - PanelesColor(): the panels and group boxes that the colour scheme paints silver ("Gris")
//     or white.
//   - Superpuestos(): the page's overlays (panels or charts laid over the page area); a close
//     request of the window hides every visible one, runs its AlOcultar and keeps the window
//     open.
//   - ClickRecinto(): what a click on the zone list does while this page's tab is active (the
//     envelope pages show the clicked zone); nothing by default.
// (b) What a page may ask of the frame: MarcoEdificio.
//
// A sheet without a page keeps its tab hidden, and the editor's entry in the main window's list
// of page windows names only the pages present, so the main window hides those tabs as well.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Edificio;
class TControl;
class TForm;
class TTabSheet;

class PaginaEdificio {
 public:
  virtual ~PaginaEdificio() = default;
  virtual std::string Nombre() const = 0;
  virtual TTabSheet* Hoja() const = 0;
  virtual void Show() = 0;
  virtual void Store() = 0;
  virtual std::vector<TControl*> PanelesColor() const = 0;
  struct Superpuesto {
    TControl* Control = nullptr;
    std::function<void()> AlOcultar;  // runs when a close request hides it; may be empty
  };
  virtual std::vector<Superpuesto> Superpuestos() const { return {}; }
  virtual void ClickRecinto() {}
};

// The buttons of the editor's help that open a message box (see UEdificioAyuda.cpp).
enum class MensajeAyuda {
  SuperficieMinima,      // BitBtn60, HS3 panel
  CaudalRenovaciones,    // BitBtn5, HS3 panel
  VolumenTotal,          // BitBtn59, "Generales"
  SueloHabitable,        // BitBtn1, "Generales"
  LongitudPilares,       // BitBtn6, "Pilares (m)"
  ClaseHigrometria,      // BitBtn7
  MurosAdiabaticos,      // BitBtn8, walls
  CubiertasAdiabaticas,  // BitBtn16, roofs
  SuelosAdiabaticos,     // BitBtn17, floors
};

class MarcoEdificio {
 public:
  virtual ~MarcoEdificio() = default;
  // The window the pages' overlays are placed on (they cover the page area, 1001 x 649 at the
  // top left), and the building every page shows: the active one of the main window's manager.
  virtual TForm* Ventana() = 0;
  virtual Edificio* Activo() = 0;
  // The row selected in the zone list of a small tertiary building ("Recinto" for the names);
  // never -1 for a page: an empty list gives 0.
  virtual int GetSelectedZoneIndex(const std::string& columna) = 0;
  // The zone-name list beside the pages.
  virtual void MuestraListaRecintos() = 0;
  virtual void OcultaListaRecintos() = 0;
  virtual void HabilitaListaRecintos(bool habilitada) = 0;
  virtual void ShowActivePage() = 0;
  virtual void ApplyColourScheme(const std::string& esquema) = 0;
  // Help: a picture by topic ("CubiertaHz", ...), the climate zone's limit-values picture, the
  // U panel, and the message box of a help button.
  virtual void ShowHelpPicture(const std::string& tema) = 0;
  virtual void ShowLimitValuesPicture() = 0;
  virtual void ShowPanelU() = 0;
  virtual void ShowMensajeAyuda(MensajeAyuda mensaje) = 0;
};

// How the frame makes a page: on its sheet, with the frame to ask.
using CreaPaginaEdificio =
    std::function<std::unique_ptr<PaginaEdificio>(MarcoEdificio& marco, TTabSheet* hoja)>;
struct PaginaDelEditor {
  std::string Nombre;  // the page name
  CreaPaginaEdificio Crea;
};
// The pages the program has, in tab order (UEdificioPaginas.cpp).
const std::vector<PaginaDelEditor>& PaginasDelEditor();
