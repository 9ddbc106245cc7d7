// The systems window's controls, declared in one place, and the binding of its handlers.
//
// Layout at the main window's 1288 x 772: the toolbar along the top, the tab row below. On the
// "Sistemas" tab the page control PCSistemas fills the left 765 pixels; the right column holds,
// from the top, the zones and the working zone terminals, the working equipment, the page's
// systems with the system name and commands, the group "Sistema" (outdoor air, equipment type
// and the page's options) and the air-handling choice GBUTA. Each system page shows its input
// groups on the left and its schematic picture on the right.
#include <map>
#include <string>
#include <vector>

#include "gui/forms/tertiary/USistemas.h"

namespace {

// The one colour painted at creation on every group GruposColoreados returns; those groups take it
// only after all of them exist, at the end of CreateControls.
constexpr TColor kColorGrupos = 11599871;  // pale yellow of the editable groups until a switch

using Items = std::vector<std::string>;

// The pages of the inner page control: member, name, caption.
struct Hoja {
  // A pointer to a TSistemas field, so one loop can store each new sheet in its own member through
  // this->*Miembro instead of repeating the creation line per page.
  TTabSheet* TSistemas::*Miembro;
  const char* Nombre;
  const char* Caption;
};

// The tab order of PCSistemas is the order of this array, since the creation loop walks it from
// the top: "Resumen" comes first, then the seven system pages.
const Hoja kPaginas[] = {
    {&TSistemas::TSSResumen, "TSSResumen", "Resumen"},
    {&TSistemas::TSSacs, "TSSacs", "S. acs"},
    {&TSistemas::TSunizona, "TSunizona", "Joule"},
    {&TSistemas::TSRendCte, "TSRendCte", "Rend.Cte"},
    {&TSistemas::TSMultizonaAgua, "TSMultizonaAgua", "Multizona Agua"},
    {&TSistemas::TSConductos, "TSConductos", "Conductos"},
    {&TSistemas::TSMultizonaVRV, "TSMultizonaVRV", "Exp.Directa"},
    {&TSistemas::TSTratamientoAire, "TSTratamientoAire", "Ventilación/UTAe"},
};

// Accented fuel names for the two radio groups of "Multizona Agua" and "Ventilación/UTAe", both
// created with the first fuel chosen and two columns (three rows of five).
const Items kCombustibles5 = {"Gas Natural", "Gasóleo", "Fuel-oil", "GLP", "Carbón"};
// Unaccented names for the two fuel combos of "Rend.Cte"; both are created with index -1, so
// neither shows a fuel until the user picks one.
const Items kCombustiblesRendCte = {"GasNatural", "Gasoleo", "Fuel-oil",    "GLP",
                                    "Carbon",     "Biomasa", "Electricidad"};
// The same seven fuels as the "Rend.Cte" list, but with "Electricidad" first; the two air-handling
// fuel combos start at index 0, so they show "Electricidad".
const Items kCombustiblesUTA = {"Electricidad", "GasNatural", "Gasoleo", "Fuel-oil",
                                "GLP",          "Carbon",     "Biomasa"};
// Eleven treatment choices for CBTipoEquipoUTAe, which starts at index 0, "No tiene"; any change
// to it refreshes the air-handling schematic.
const Items kTiposEquipoUTA = {"No tiene",
                               "Frio y calor abastecido por el sistema al que sirve",
                               "Equipos de compresión sólo frío (aire-aire)",
                               "Equipos de compresión bomba de calor (aire-aire)",
                               "Equipos con rendimiento medio estacional conocido",
                               "Caldera de baja temperatura",
                               "Caldera de condensación",
                               "Caldera de biomasa",
                               "Caldera convencional",
                               "Bomba de calor aire-agua",
                               "Resistencias eléctrica"};

// Builds the controls on named parents of one form.
class Constructor {
 public:
  // Keeps the form only to look up parents by name and to create children on it; it does not own
  // the form.
  explicit Constructor(TSistemas* f) : f_(f) {}

  // Parents are found by component name, so a parent has to be created before any control that
  // names it: "PCSistemas" before its sheets, each sheet before its groups. A name that is not
  // found, or is not a windowed control, falls back to the form itself, so a misspelt parent puts
  // the control on the form instead of failing.
  TWinControl* Padre(const char* nombre) const {
    auto* padre = dynamic_cast<TWinControl*>(f_->FindComponent(nombre));
    return padre != nullptr ? padre : f_;
  }
  // Every helper below goes through here: it resolves the parent, then creates the control with
  // its name, bounds and caption (empty when none is given).
  template <class T>
  T* Ctl(const char* padre, const char* nombre, TBounds b, const std::string& texto = {}) {
    return Create<T>(Padre(padre), nombre, b, texto);
  }
  // A label takes only a position; width and height are passed as -1.
  TLabel* Etiqueta(const char* padre, const char* nombre, int x, int y, const std::string& texto) {
    return Ctl<TLabel>(padre, nombre, {x, y, -1, -1}, texto);
  }
  // An edit with its label to the left (at xEtiqueta; none for an empty caption).
  TEdit* Edit(const char* padre, const char* nombre, int x, int y, int ancho, const std::string& texto,
              const std::string& etiqueta = {}, int xEtiqueta = -1) {
    // The label is named "L_" plus the edit's name and sits 3 pixels lower, so its text lines up
    // with the 21-pixel edit. With a negative xEtiqueta it goes to x 8. Example: Edit("GBDifusor",
    // "EVIConductos", 200, 20, ...) gives L_EVIConductos at (8, 23). The panels pass 4 because
    // their own left edge is already 4 inside the group.
    if (!etiqueta.empty()) {
      Etiqueta(padre, (std::string("L_") + nombre).c_str(), xEtiqueta >= 0 ? xEtiqueta : 8, y + 3, etiqueta);
    }
    // Every edit is 21 pixels high; only the position, the width and the starting text vary.
    return Ctl<TEdit>(padre, nombre, {x, y, ancho, 21}, texto);
  }
  // The list-only style keeps the text to one of the items. An item of -1 leaves nothing chosen,
  // as on the "Rend.Cte" fuels, the recuperator and CBUTAVentilacion.
  TComboBox* Combo(const char* padre, const char* nombre, TBounds b, const Items& items, int item) {
    auto* combo = Ctl<TComboBox>(padre, nombre, b);
    // The style is set before the items and the index, so the starting item is shown in the final
    // style.
    combo->SetStyle(csDropDownList);
    combo->Items().Assign(items);
    combo->SetItemIndex(item);
    return combo;
  }
  // Items run down columns: RGTipoCombacs, with six fuels in two columns, gives three rows inside
  // its 86-pixel height.
  TRadioGroup* Radio(const char* padre, const char* nombre, TBounds b, const std::string& caption,
                     const Items& items, int item, int columnas = 1) {
    auto* grupo = Ctl<TRadioGroup>(padre, nombre, b, caption);
    grupo->SetColumns(columnas);
    grupo->Items().Assign(items);
    grupo->SetItemIndex(item);
    return grupo;
  }
  TGroupBox* Grupo(const char* padre, const char* nombre, TBounds b, const std::string& caption) {
    return Ctl<TGroupBox>(padre, nombre, b, caption);
  }
  // No outer bevel, so a panel reads as part of its group. Several panels share one rectangle:
  // PacsPotElec and PacsPotCal, and three of the air-handling panels at (4, 68).
  TPanel* Panel(const char* padre, const char* nombre, TBounds b) {
    auto* panel = Ctl<TPanel>(padre, nombre, b);
    panel->SetBevelOuter(bvNone);
    return panel;
  }
  // Every system page except "Ventilación/UTAe" places its schematic at (330, 8), 420 x 600,
  // beside its 310-pixel groups that start at x 8. The picture is stretched to fit but keeps its
  // proportions.
  TImage* Imagen(const char* padre, const char* nombre) {
    auto* imagen = Ctl<TImage>(padre, nombre, {330, 8, 420, 600});
    imagen->SetStretch(true);
    imagen->SetProportional(true);
    return imagen;
  }
  // The hint gives the longer text of the button, for example "Incluir unidad terminal a recinto"
  // behind "Incluir".
  TBitBtn* Boton(const char* padre, const char* nombre, TBounds b, const std::string& caption,
                 const std::string& hint) {
    auto* boton = Ctl<TBitBtn>(padre, nombre, b, caption);
    boton->SetHint(hint);
    return boton;
  }

 private:
  // Borrowed form pointer; the Constructor lives only within CreateControls.
  TSistemas* f_;
};

}  // namespace

// Must run before BindEvents: every control field stays nullptr until it is assigned here, and
// BindEvents dereferences them all. The controls are created in parent-before-child order because
// parents are looked up by name.
void TSistemas::CreateControls() {
  SetName("Sistemas");
  SetCaption("Sistemas");
  // A local builder; everything it creates belongs to the form, not to it.
  Constructor c(this);

  // ---- toolbar: of its buttons only Abrir and Guardar act here (the window's model lives only
  // while it is open); the progress gauge between the buttons and the building switch
  for (TSpeedButton* inerte : {SpeedButton7, SpeedButton8, SBBorrar, SBDuplicar, SpeedButton12})
    inerte->OnClick = nullptr;
  // Of the five buttons whose clicks were cleared above, only these two are hidden; SpeedButton7,
  // SpeedButton8 and SBDuplicar stay visible without an action.
  SBBorrar->Hide();
  SpeedButton12->Hide();
  // The gauge's x is read from the hidden SpeedButton12 (its Left plus 44), so it depends on that
  // button's position even though the button is not shown; the gauge itself starts hidden.
  CGauge5 = c.Ctl<TCGauge>("ToolBarPrincipal", "CGauge5", {SpeedButton12->Left() + 44, 10, 150, 20});
  CGauge5->Hide();

  // ---- "Sistemas" tab: the pages on the left
  PCSistemas = c.Ctl<TPageControl>("TabSistemas", "PCSistemas", {0, 0, 765, 700});
  // Empty bounds, since the page control places its sheets. The sheets get their names here, and
  // those names are what the later "TSSacs"…"TSTratamientoAire" parent lookups find, so this loop
  // must come before any page content.
  for (const Hoja& h : kPaginas) this->*(h.Miembro) = c.Ctl<TTabSheet>("PCSistemas", h.Nombre, {}, h.Caption);

  // ---- the right column
  constexpr int X = 770;
  // X is 5 pixels right of the 765-pixel page control. Every control in the right column is placed
  // relative to it.
  LabelElementos = c.Etiqueta("TabSistemas", "LabelElementos", X, 2, "Elementos terminales / Zonas");
  LVRecintos = c.Ctl<TListView>("TabSistemas", "LVRecintos", {X, 20, 160, 150});
  // The terminal list starts at X + 165, just right of the 160-pixel zone list.
  LVUTZ = c.Ctl<TListView>("TabSistemas", "LVUTZ", {X + 165, 20, 340, 120});
  // The four terminal buttons are 82 wide on an 85-pixel step (X+165, +250, +335, +420), which
  // fills the 340 pixels under LVUTZ.
  BBIncluirUTZ = c.Boton("TabSistemas", "BBIncluirUTZ", {X + 165, 144, 82, 25}, "Incluir",
                         "Incluir unidad terminal a recinto");
  BBModificarUTZ = c.Boton("TabSistemas", "BBModificarUTZ", {X + 250, 144, 82, 25}, "Modificar",
                           "Modificar datos unidad terminal");
  BBEliminarUTZ = c.Boton("TabSistemas", "BBEliminarUTZ", {X + 335, 144, 82, 25}, "Eliminar", "Eliminar");
  BBBorrarUTZ = c.Boton("TabSistemas", "BBBorrarUTZ", {X + 420, 144, 82, 25}, "Borrar", "Borrar");
  // Created and bound, but hidden; BBBorrarEquipo is treated the same way below.
  BBBorrarUTZ->Hide();
  LEquipos = c.Etiqueta("TabSistemas", "LEquipos", X, 176, "Equipos");
  // 505 pixels wide: the same width as the group "Sistema" and the panel GBUTA, so the right
  // column ends at X + 505.
  LVEquipos = c.Ctl<TListView>("TabSistemas", "LVEquipos", {X, 192, 505, 100});
  BBIncluirEquipo = c.Boton("TabSistemas", "BBIncluirEquipo", {X, 296, 82, 25}, "Incluir", "Incluir equipo");
  BBModificarEquipo = c.Boton("TabSistemas", "BBModificarEquipo", {X + 85, 296, 82, 25}, "Modificar",
                              "Modificar datos equipo");
  BBEliminarEquipo =
      c.Boton("TabSistemas", "BBEliminarEquipo", {X + 170, 296, 82, 25}, "Eliminar", "Eliminar");
  BBBorrarEquipo = c.Boton("TabSistemas", "BBBorrarEquipo", {X + 255, 296, 82, 25}, "Borrar", "Borrar");
  BBBorrarEquipo->Hide();
  LSistemas = c.Etiqueta("TabSistemas", "LSistemas", X, 326, "Sistemas");
  // The systems list takes 250 pixels; the name and the five commands use the column from X + 258.
  LVSistemasParciales = c.Ctl<TListView>("TabSistemas", "LVSistemasParciales", {X, 342, 250, 100});
  LNombreSistema = c.Etiqueta("TabSistemas", "LNombreSistema", X + 258, 326, "Nombre del sistema");
  ENombreSistema = c.Edit("TabSistemas", "ENombreSistema", X + 258, 342, 247, "");
  // The five system commands sit in two 120-pixel columns (X+258 and X+384) on rows 366, 392 and
  // 418, 26 pixels apart.
  BBNuevo =
      c.Boton("TabSistemas", "BBNuevo", {X + 258, 366, 120, 25}, "Nuevo", "Definición de un nuevo sistema");
  BBCrearSistema =
      c.Boton("TabSistemas", "BBCrearSistema", {X + 384, 366, 120, 25}, "Crear", "Crear sistema");
  BBCrearSistemaUTA = c.Boton("TabSistemas", "BBCrearSistemaUTA", {X + 258, 392, 120, 25}, "Crear con UTA",
                              "Crear sistema con UTA");
  BBModificarSistema =
      c.Boton("TabSistemas", "BBModificarSistema", {X + 384, 392, 120, 25}, "Modificar", "Modificar sistema");
  BBEliminarSistema =
      c.Boton("TabSistemas", "BBEliminarSistema", {X + 258, 418, 120, 25}, "Eliminar", "Eliminar");

  // Its height of 169 is what ComboBox1, at y 143, needs (see the comment on that line).
  GBTomaAireExterior = c.Grupo("TabSistemas", "GBTomaAireExterior", {X, 448, 505, 169}, "Sistema");
  // Five outdoor-air options, starting on "Directa al equipo". A click refreshes the schematic of
  // whichever page type GetTipoPagina names.
  RGTomaAireExt = c.Radio("GBTomaAireExterior", "RGTomaAireExt", {8, 14, 175, 96}, "Toma aire exterior",
                          {"Directa al equipo", "UTA aire ext. al equipo", "Directa a la zona",
                           "UTA aire ext. a la zona", "No definida"},
                          0);
  // Starts on the heat pump (index 1). Only the direct-expansion and ducted schematics react to
  // it.
  RGTipoEquipo = c.Radio("GBTomaAireExterior", "RGTipoEquipo", {190, 16, 190, 56}, "Tipo de equipo",
                         {"Compresión sólo frío", "Compresión bomba de calor"}, 1);
  GBRecuperacionExpDirecta =
      c.Grupo("GBTomaAireExterior", "GBRecuperacionExpDirecta", {386, 16, 112, 50}, "Recuperación");
  // Two entries, starting on "No tiene". A change redraws the direct-expansion schematic whatever
  // page is shown.
  GBRecupExpDirecta =
      c.Combo("GBRecuperacionExpDirecta", "GBRecupExpDirecta", {6, 20, 100, 22}, {"No tiene", "Si tiene"}, 0);
  GBFreeCoolingConductos =
      c.Grupo("GBTomaAireExterior", "GBFreeCoolingConductos", {190, 76, 190, 50}, "Free cooling");
  // Three free-cooling modes, starting on "No tiene". A change redraws the ducted schematic.
  CBFreeCoolingConductos = c.Combo("GBFreeCoolingConductos", "CBFreeCoolingConductos", {6, 20, 175, 22},
                                   {"No tiene", "Control termico", "Control entalpico"}, 0);
  // Shown on "Multizona Agua" only, where the equipment type is hidden: it takes that place.
  GBTimpul = c.Grupo("GBTomaAireExterior", "GBTimpul", {190, 16, 200, 50}, "Temp. impulsión Calef.(ºC)");
  // The starting value "80" is text; like every edit it is read later through TFunBas::ParseReal.
  ETimpulsionMultiAgua = c.Edit("GBTimpul", "ETimpulsionMultiAgua", 6, 20, 60, "80");
  // Below the 141 pixels of the pages with one kind of equipment: shown with the 169 of the
  // direct-expansion and ducted pages.
  c.Etiqueta("GBTomaAireExterior", "LOrdenArranque", 8, 147, "Orden arranque equipos");
  // Besides being placed low, its change also redraws the direct-expansion schematic, the same as
  // the recovery combo.
  ComboBox1 = c.Combo("GBTomaAireExterior", "ComboBox1", {150, 143, 160, 22},
                      {"Todos a la vez", "Declaración equipos"}, 0);

  // Where the user composes, what becomes of it: nothing of this window is kept. One line under
  // the right column (the air-handling choice above it takes the rest).
  LAvisoNoGuardado =
      c.Etiqueta("TabSistemas", "LAvisoNoGuardado", X, 680,
                 "Lo que se compone en esta ventana no se guarda en el proyecto ni se calcula.");
  // Red, to set the notice apart from the black captions of the column.
  LAvisoNoGuardado->Font().SetColor(clRed);

  // From y 622: 5 pixels below the group "Sistema" (448 + 169 = 617). Its 54 pixels end at 676,
  // just above the notice at 680. It starts hidden.
  GBUTA = c.Panel("TabSistemas", "GBUTA", {X, 622, 505, 54});
  // Wide enough for "Crear una para este sistema" in its half; the air-handling names are short.
  RGEleccionUTA = c.Radio("GBUTA", "RGEleccionUTA", {0, 0, 390, 50}, "Elección UTA",
                          {"Crear una para este sistema", "Elegir "}, 1, 2);
  // Starts empty with nothing chosen; its items come from LlenaUTAs. It sits in the 105 pixels
  // right of the radio group.
  CBUTAVentilacion = c.Combo("GBUTA", "CBUTAVentilacion", {396, 18, 105, 22}, {}, -1);
  CBUTAVentilacion->Hide();
  // The combo is hidden on its own as well, so showing the panel later does not show the combo
  // with it.
  GBUTA->Hide();

  // ---- "Resumen"
  TVResumen = c.Ctl<TTreeView>("TSSResumen", "TVResumen", {8, 8, 480, 640});
  // Starts on "Calefacción". A click rebuilds the summary tree, and so does a change of the
  // display order below.
  RGOpcionResumen = c.Radio("TSSResumen", "RGOpcionResumen", {500, 8, 250, 110}, "Resumen",
                            {"ACS", "Calefacción", "Refrigeración", "Ventilación"}, 1);
  c.Etiqueta("TSSResumen", "LVisualizacion", 500, 126, "Visualización árboles");
  // Two orders of the tree: installations over zones, or zones over installations.
  CBVisualizacionInstalaciones = c.Combo("TSSResumen", "CBVisualizacionInstalaciones", {500, 142, 250, 22},
                                         {"Instalaciones-Recinto", "Recinto-Instalaciones"}, 0);
  GBSistemasExistentes =
      c.Grupo("TSSResumen", "GBSistemasExistentes", {500, 176, 250, 180}, "Sistemas existentes");
  // The same member-pointer scheme as Hoja, for the six check boxes that stand for system pages.
  struct Caja {
    TCheckBox* TSistemas::*Miembro;
    const char* Nombre;
    const char* Caption;
  };
  const Caja cajas[] = {
      {&TSistemas::CheckBoxACS, "CheckBoxACS", "ACS"},
      {&TSistemas::CheckBoxRElec, "CheckBoxRElec", "Rad. Eléctricos"},
      {&TSistemas::CheckBoxREst, "CheckBoxREst", "Rendimiento estacional"},
      {&TSistemas::CheckBoxMAgua, "CheckBoxMAgua", "Multizona agua"},
      {&TSistemas::CheckBoxConductos, "CheckBoxConductos", "Conductos"},
      {&TSistemas::CheckBoxExpDirecta, "CheckBoxExpDirecta", "Exp.Directa"},
  };
  // The boxes step 25 pixels down from 22: 22, 47, 72, 97, 122 and 147. The last ends at 167,
  // inside the 180-pixel group.
  int y = 22;
  for (const Caja& k : cajas) {
    // Each box is stored in its field through the member pointer, so the pairing with its page in
    // BindEvents can use the fields.
    this->*(k.Miembro) = c.Ctl<TCheckBox>("GBSistemasExistentes", k.Nombre, {10, y, 230, 20}, k.Caption);
    y += 25;
  }

  // ---- "S. acs"
  GBCaracteACS = c.Grupo("TSSacs", "GBCaracteACS", {8, 8, 310, 250}, "Características");
  // Four kinds of hot-water equipment, starting on "Caldera convencional". A click runs
  // ShowOpcionesACS.
  RGEquipoacs = c.Radio("GBCaracteACS", "RGEquipoacs", {8, 18, 294, 90}, "Equipo",
                        {"Abastecido por otro sistema", "Caldera convencional", "Bomba de calor aire-agua",
                         "Caldera eléctrica"},
                        1);
  LOtroSistema =
      c.Etiqueta("GBCaracteACS", "LOtroSistema", 8, 114, "Elegir sistema que le abastece de calor");
  // Combo creates it list-only and empty; the next line changes it to csDropDown, the style that
  // lets it show a text that is none of its items, as the following SetText does while the list is
  // still empty.
  CBOtroSistemaGeneradoracs = c.Combo("GBCaracteACS", "CBOtroSistemaGeneradoracs", {8, 130, 294, 22}, {}, -1);
  CBOtroSistemaGeneradoracs->SetStyle(csDropDown);
  CBOtroSistemaGeneradoracs->SetText("ComboBox7");
  // Six fuels in two columns, three rows, starting on "Gas Natural". A click runs ShowOpcionesACS,
  // like the equipment and storage groups.
  RGTipoCombacs = c.Radio("GBCaracteACS", "RGTipoCombacs", {8, 158, 294, 86}, "Combustible",
                          {"Gas Natural", "Gasóleo", "Fuel-oil", "GLP", "Carbón", "Biomasa"}, 0, 2);
  GBEquGenACS = c.Grupo("TSSacs", "GBEquGenACS", {8, 262, 310, 110}, "Equipo generador");
  ENombreEquipoACS = c.Edit("GBEquGenACS", "ENombreEquipoACS", 150, 18, 150, "ACS", "Nombre");
  // PacsPotElec and PacsPotCal share the rectangle (4, 44, 300, 60) in GBEquGenACS. The electric
  // pair and the boiler pair therefore occupy the same place.
  PacsPotElec = c.Panel("GBEquGenACS", "PacsPotElec", {4, 44, 300, 60});
  // xEtiqueta 4 puts the labels at the panel's left edge. The edits at 146 leave room for labels
  // such as "Pot. calorífica (kW)".
  EBCPotenciaACS = c.Edit("PacsPotElec", "EBCPotenciaACS", 146, 2, 80, "1", "Pot. calorífica (kW)", 4);
  EConBCACS = c.Edit("PacsPotElec", "EConBCACS", 146, 28, 80, "1", "Pot. eléctrica (kW)", 4);
  PacsPotCal = c.Panel("GBEquGenACS", "PacsPotCal", {4, 44, 300, 60});
  EQcCalderaACS = c.Edit("PacsPotCal", "EQcCalderaACS", 146, 2, 80, "24", "Pot. calorífica (kW)", 4);
  ErendCalderaACS = c.Edit("PacsPotCal", "ErendCalderaACS", 146, 28, 80, "90", "Rendimiento (%)", 4);
  GBDatosAcumuladoracs = c.Grupo("TSSacs", "GBDatosAcumuladoracs", {8, 376, 310, 160}, "Acumulación");
  // No caption: the group's own title "Acumulación" stands for it. Two columns put the two choices
  // on one row.
  RGAcumuladoracs = c.Radio("GBDatosAcumuladoracs", "RGAcumuladoracs", {8, 16, 294, 40}, "",
                            {"Con acumulador", "Sin acumulador"}, 0, 2);
  EUAACS = c.Edit("GBDatosAcumuladoracs", "EUAACS", 190, 60, 80, "1", "UA (W/K)");
  ETbajaACS = c.Edit("GBDatosAcumuladoracs", "ETbajaACS", 190, 84, 80, "60", "Temp. consigna baja (ºC)");
  ETaltaACS = c.Edit("GBDatosAcumuladoracs", "ETaltaACS", 190, 108, 80, "80", "Temp. consigna alta (ºC)");
  EVolumenACS = c.Edit("GBDatosAcumuladoracs", "EVolumenACS", 190, 132, 80, "0", "Volumen (litros)");
  GBDemanda = c.Grupo("TSSacs", "GBDemanda", {330, 8, 420, 110}, "Demanda");
  EDemandaACS = c.Edit("GBDemanda", "EDemandaACS", 200, 18, 80, "100", "Demanda (litros/día)");
  RGInstSolaracs =
      c.Radio("GBDemanda", "RGInstSolaracs", {8, 44, 200, 40}, "Instalación solar", {"Si", "No"}, 0, 2);
  // An edit without a label, right of the solar choice.
  Edit104 = c.Edit("GBDemanda", "Edit104", 300, 56, 80, "0");
  GBInstGlobal = c.Grupo("TSSacs", "GBInstGlobal", {330, 124, 420, 160}, "Instalación global");
  Edit191 = c.Edit("GBInstGlobal", "Edit191", 260, 18, 80, "70", "Superficie captadores (m2)");
  Edit187 = c.Edit("GBInstGlobal", "Edit187", 260, 44, 80, "70", "Contribución solar (%)");
  Edit189 = c.Edit("GBInstGlobal", "Edit189", 260, 70, 80, "70", "Contribución solar mínima (%)");
  // The starting text uses a decimal comma; ParseReal accepts either comma or point.
  Edit188 = c.Edit("GBInstGlobal", "Edit188", 260, 96, 80, "15,5", "Temp. agua de red (ºC)");
  EDemandaACST = c.Edit("GBInstGlobal", "EDemandaACST", 260, 122, 80, "0", "Demanda total ACS (litros/día)");
  // These three edits are for display only: the user cannot type in them.
  for (TEdit* soloLectura : {Edit189, Edit188, EDemandaACST}) soloLectura->SetReadOnly(true);

  // ---- "Joule"
  GBRadiadorEJ = c.Grupo("TSunizona", "GBRadiadorEJ", {8, 8, 310, 60}, "Radiador eléctrico");
  // One radiator power for the "Joule" page, checked under the key "PotElecCale" when the edit is
  // left.
  EQcUnizona = c.Edit("GBRadiadorEJ", "EQcUnizona", 200, 22, 80, "2", "Potencia (kW)");
  ImageEUnizona = c.Imagen("TSunizona", "ImageEUnizona");

  // ---- "Rend.Cte"
  GBEquipoRCte = c.Grupo("TSRendCte", "GBEquipoRCte", {8, 8, 310, 170}, "Equipo");
  // The one piece of equipment of "Rend.Cte": a name, then a heating row and a cooling row, each
  // with a check box, an efficiency and a fuel.
  ENombreEquipoRendCte = c.Edit("GBEquipoRCte", "ENombreEquipoRendCte", 120, 18, 180, "Equipo", "Nombre");
  CBUnizonaRendCteCale =
      c.Ctl<TCheckBox>("GBEquipoRCte", "CBUnizonaRendCteCale", {8, 48, 120, 20}, "Calefacción");
  // Both services start checked. A click on either box goes to CBUnizonaRendCteClick with the box
  // that was clicked.
  CBUnizonaRendCteCale->SetChecked(true);
  // Efficiencies are per unit, as the label under them says, so "0,9" stands for 90 %, and the
  // cooling "2,5" is greater than one.
  EUnizonaRendCteCale = c.Edit("GBEquipoRCte", "EUnizonaRendCteCale", 130, 48, 60, "0,9");
  // No fuel is chosen at the start (index -1) on either service.
  CBBUnizonaRendCteCale =
      c.Combo("GBEquipoRCte", "CBBUnizonaRendCteCale", {196, 48, 106, 22}, kCombustiblesRendCte, -1);
  CBUnizonaRendCteRefri =
      c.Ctl<TCheckBox>("GBEquipoRCte", "CBUnizonaRendCteRefri", {8, 78, 120, 20}, "Refrigeración");
  CBUnizonaRendCteRefri->SetChecked(true);
  EUnizonaRendCteRefri = c.Edit("GBEquipoRCte", "EUnizonaRendCteRefri", 130, 78, 60, "2,5");
  CBBUnizonaRendCteRefri =
      c.Combo("GBEquipoRCte", "CBBUnizonaRendCteRefri", {196, 78, 106, 22}, kCombustiblesRendCte, -1);
  c.Etiqueta("GBEquipoRCte", "LRendimientos", 8, 110, "Rendimiento medio estacional (tanto por uno)");
  ImageEUnizona1 = c.Imagen("TSRendCte", "ImageEUnizona1");

  // ---- "Multizona Agua"
  GBRadiadorAgua = c.Grupo("TSMultizonaAgua", "GBRadiadorAgua", {8, 8, 310, 76}, "Unidad terminal");
  // The terminal power per unit. The label pair under it shows "0" until something writes a total
  // there.
  EQcMultiAgua = c.Edit("GBRadiadorAgua", "EQcMultiAgua", 200, 20, 80, "1", "Potencia (kW)");
  c.Etiqueta("GBRadiadorAgua", "LPotUT", 8, 50, "Pot.U.T.(kW)=");
  LUTQcMultiAgua = c.Etiqueta("GBRadiadorAgua", "LUTQcMultiAgua", 110, 50, "0");
  GBCalderaCale = c.Grupo("TSMultizonaAgua", "GBCalderaCale", {8, 90, 310, 420}, "Equipo");
  ENombreEquipoMultiAgua =
      c.Edit("GBCalderaCale", "ENombreEquipoMultiAgua", 120, 18, 180, "Caldera", "Nombre");
  // Six generator types, starting on "Caldera baja temperatura". A click redraws the water
  // schematic.
  RGMixtoTipoAgua = c.Radio("GBCalderaCale", "RGMixtoTipoAgua", {8, 44, 294, 130}, "Tipo",
                            {"Caldera baja temperatura", "Caldera condensación", "Caldera de biomasa",
                             "Caldera convencional", "Bomba de calor aire-agua", "Caldera eléctrica"},
                            0);
  RGMAguaTipoCombustible = c.Radio("GBCalderaCale", "RGMAguaTipoCombustible", {8, 178, 294, 76},
                                   "Combustible", kCombustibles5, 0, 2);
  // Unlike the ACS page, the boiler panel and the heat-pump panel here are stacked (y 258 and y
  // 318), not placed on top of each other.
  PMAguaPotCaldera = c.Panel("GBCalderaCale", "PMAguaPotCaldera", {4, 258, 300, 56});
  EQcCaldera = c.Edit("PMAguaPotCaldera", "EQcCaldera", 146, 2, 80, "24", "Pot. calorífica (kW)", 4);
  ErendCaldera = c.Edit("PMAguaPotCaldera", "ErendCaldera", 146, 28, 80, "90", "Rendimiento (%)", 4);
  PMAguaPotBC = c.Panel("GBCalderaCale", "PMAguaPotBC", {4, 318, 300, 56});
  EBCPotencia = c.Edit("PMAguaPotBC", "EBCPotencia", 146, 2, 80, "10", "Pot. calorífica (kW)", 4);
  EConBC = c.Edit("PMAguaPotBC", "EConBC", 146, 28, 80, "4", "Pot. eléctrica (kW)", 4);
  // The equipment total sits at y 390, the last row of the 420-pixel group.
  c.Etiqueta("GBCalderaCale", "LPotEq", 8, 390, "Pot.Eq.(kW)=");
  LUTQcMultiAgua1 = c.Etiqueta("GBCalderaCale", "LUTQcMultiAgua1", 110, 390, "0");
  ImageEMultiAgua = c.Imagen("TSMultizonaAgua", "ImageEMultiAgua");

  // ---- "Conductos"
  GBDifusor = c.Grupo("TSConductos", "GBDifusor", {8, 8, 310, 76}, "Unidad terminal (difusor)");
  // The diffuser flow is checked under "CaudalV", the same key as the equipment flow of
  // "Conductos" and the indoor-unit flow of "Exp.Directa".
  EVIConductos = c.Edit("GBDifusor", "EVIConductos", 200, 20, 80, "400", "Caudal (m3/h)");
  c.Etiqueta("GBDifusor", "LCaudalTotal", 8, 50, "Caudal (m3/h)=");
  LVimpulsado = c.Etiqueta("GBDifusor", "LVimpulsado", 110, 50, "0");
  GBEquipoConductos = c.Grupo("TSConductos", "GBEquipoConductos", {8, 90, 310, 250}, "Equipo");
  EConductos = c.Edit("GBEquipoConductos", "EConductos", 120, 18, 180, "Equipo", "Nombre");
  EQtConductosEquipo =
      c.Edit("GBEquipoConductos", "EQtConductosEquipo", 200, 44, 80, "10", "Pot. total frío (kW)");
  EQsConductosEquipo =
      c.Edit("GBEquipoConductos", "EQsConductosEquipo", 200, 70, 80, "8", "Pot. sensible frío (kW)");
  EWrConductosEquipo =
      c.Edit("GBEquipoConductos", "EWrConductosEquipo", 200, 96, 80, "4", "Consumo frío (kW)");
  EVimpConductosEquipo =
      c.Edit("GBEquipoConductos", "EVimpConductosEquipo", 200, 122, 80, "3000", "Caudal (m3/h)");
  // Heating rows in their own panel, below the four cooling and flow rows.
  PMultiConductosPotBC = c.Panel("GBEquipoConductos", "PMultiConductosPotBC", {4, 148, 300, 56});
  EQcConductosEquipo =
      c.Edit("PMultiConductosPotBC", "EQcConductosEquipo", 196, 2, 80, "11", "Pot. calor (kW)", 4);
  EWcConductosEquipo =
      c.Edit("PMultiConductosPotBC", "EWcConductosEquipo", 196, 28, 80, "4", "Consumo calor (kW)", 4);
  ImageEMultiConduc = c.Imagen("TSConductos", "ImageEMultiConduc");

  // ---- "Exp.Directa"
  GBUInt = c.Grupo("TSMultizonaVRV", "GBUInt", {8, 8, 310, 200}, "Unidad interior");
  EUTinterior = c.Edit("GBUInt", "EUTinterior", 120, 18, 180, "UI", "Nombre");
  EQtrExpDirecta = c.Edit("GBUInt", "EQtrExpDirecta", 200, 44, 80, "10", "Pot. total frío (kW)");
  EQsrExpDirecta = c.Edit("GBUInt", "EQsrExpDirecta", 200, 70, 80, "8", "Pot. sensible frío (kW)");
  // This label is created on its own, not through Edit, so it has a field, LQcExpDirecta; it keeps
  // Edit's 3-pixel offset (99 against the edit's 96).
  LQcExpDirecta = c.Etiqueta("GBUInt", "LQcExpDirecta", 8, 99, "Pot. calor (kW)");
  EQcExpDirecta = c.Edit("GBUInt", "EQcExpDirecta", 200, 96, 80, "11");
  EVIExpDirecta = c.Edit("GBUInt", "EVIExpDirecta", 200, 122, 80, "3000", "Caudal (m3/h)");
  c.Etiqueta("GBUInt", "LFrioUI", 8, 152, "Pot.Frio (kW)=");
  // The four result labels of this page (two here, two in the outdoor unit) all start at "0".
  LUTQtr = c.Etiqueta("GBUInt", "LUTQtr", 110, 152, "0");
  c.Etiqueta("GBUInt", "LCalorUI", 8, 172, "Pot.Calor (kW)=");
  LUTQc = c.Etiqueta("GBUInt", "LUTQc", 110, 172, "0");
  GBUExt = c.Grupo("TSMultizonaVRV", "GBUExt", {8, 214, 310, 220}, "Unidad exterior");
  ENombreEquipoExpDirecta = c.Edit("GBUExt", "ENombreEquipoExpDirecta", 120, 18, 180, "UE", "Nombre");
  EQtExpDirectaEquipo = c.Edit("GBUExt", "EQtExpDirectaEquipo", 200, 44, 80, "10", "Pot. total frío (kW)");
  EWrExpDirectaEquipo = c.Edit("GBUExt", "EWrExpDirectaEquipo", 200, 70, 80, "4", "Consumo frío (kW)");
  // The heating pair of the outdoor unit, placed at x 196 inside the panel like its counterpart on
  // "Conductos".
  PMultiVRVPotSF = c.Panel("GBUExt", "PMultiVRVPotSF", {4, 96, 300, 56});
  EQcExpDirectaEquipo =
      c.Edit("PMultiVRVPotSF", "EQcExpDirectaEquipo", 196, 2, 80, "11", "Pot. calor (kW)", 4);
  EWcExpDirectaEquipo =
      c.Edit("PMultiVRVPotSF", "EWcExpDirectaEquipo", 196, 28, 80, "4", "Consumo calor (kW)", 4);
  c.Etiqueta("GBUExt", "LFrioUE", 8, 166, "Pot.Frio (kW)=");
  LUTQtr1 = c.Etiqueta("GBUExt", "LUTQtr1", 110, 166, "0");
  c.Etiqueta("GBUExt", "LCalorUE", 8, 188, "Pot.Calor (kW)=");
  LUTQc1 = c.Etiqueta("GBUExt", "LUTQc1", 110, 188, "0");
  ImageEMultiExpDirecta = c.Imagen("TSMultizonaVRV", "ImageEMultiExpDirecta");

  // ---- "Ventilación/UTAe"
  Ventiladores = c.Grupo("TSTratamientoAire", "Ventiladores", {8, 8, 360, 210}, "Ventiladores");
  // The six fan edits sit at x 250 on a 24-pixel step (18 to 138). The two combos at 162 and ETmin
  // at 186 complete the 210-pixel group.
  EExterior = c.Edit("Ventiladores", "EExterior", 250, 18, 90, "1000", "Caudal aire exterior (m3/h)");
  ERetorno = c.Edit("Ventiladores", "ERetorno", 250, 42, 90, "100", "Retorno (%)");
  // Leaving either pressure edit redraws the air-handling schematic; neither of them is passed to
  // the value checker.
  EPerdidaExterior =
      c.Edit("Ventiladores", "EPerdidaExterior", 250, 66, 90, "500", "Pérdida ventilador exterior (Pa)");
  EPerdidaRetorno =
      c.Edit("Ventiladores", "EPerdidaRetorno", 250, 90, 90, "300", "Pérdida ventilador retorno (Pa)");
  ERendVentiladorExterior =
      c.Edit("Ventiladores", "ERendVentiladorExterior", 250, 114, 90, "0,7", "Rend. ventilador exterior");
  ERendVentiladorRetorno =
      c.Edit("Ventiladores", "ERendVentiladorRetorno", 250, 138, 90, "0,7", "Rend. ventilador retorno");
  CBHorario = c.Combo("Ventiladores", "CBHorario", {8, 162, 170, 22},
                      {"Igual a las zonas", "Funcionamiento 24h", "Arranque 2 horas antes"}, 0);
  CBControlVentilacionUTA = c.Combo("Ventiladores", "CBControlVentilacionUTA", {182, 162, 170, 22},
                                    {"Constante", "Proporcional al nº ocupantes"}, 0);
  ETmin = c.Edit("Ventiladores", "ETmin", 250, 186, 90, "15", "Temp. mínima impulsión (ºC)");
  GBRecuperacion = c.Grupo("TSTratamientoAire", "GBRecuperacion", {8, 222, 360, 200}, "Recuperación");
  c.Etiqueta("GBRecuperacion", "LRecuperador", 8, 22, "Recuperador");
  // Starts with nothing chosen. A change redraws the air-handling schematic, as do the humidifier
  // and free-cooling combos of this page.
  CBRecuperadorUTAe = c.Combo("GBRecuperacion", "CBRecuperadorUTAe", {150, 18, 200, 22},
                              {"No tiene", "Termico", "Entalpico"}, -1);
  Label11 = c.Etiqueta("GBRecuperacion", "Label11", 8, 48, "Eficiencia (%)");
  Label535 = c.Etiqueta("GBRecuperacion", "Label535", 110, 48, "Sensible");
  EEficienciaSensible = c.Edit("GBRecuperacion", "EEficienciaSensible", 170, 44, 50, "50");
  LEfiRecupWUTAe = c.Etiqueta("GBRecuperacion", "LEfiRecupWUTAe", 228, 48, "Hum.esp.");
  EEfiRecupWUTAe = c.Edit("GBRecuperacion", "EEfiRecupWUTAe", 290, 44, 50, "50");
  // "Aumento pérdidas" is written across two labels, "D" and "P (Pa)", before its edit.
  Label12 = c.Etiqueta("GBRecuperacion", "Label12", 8, 76, "Aumento pérdidas");
  Label536 = c.Etiqueta("GBRecuperacion", "Label536", 120, 76, "D");
  Label537 = c.Etiqueta("GBRecuperacion", "Label537", 134, 76, "P (Pa)");
  EPPRecuperador = c.Edit("GBRecuperacion", "EPPRecuperador", 190, 72, 60, "100");
  Label534 = c.Etiqueta("GBRecuperacion", "Label534", 8, 104, "Control recuperador");
  CBControlRecuperador = c.Combo("GBRecuperacion", "CBControlRecuperador", {150, 100, 200, 22},
                                 {"Actúa siempre", "Sólo cuando es eficiente"}, 0);
  Label15 = c.Etiqueta("GBRecuperacion", "Label15", 8, 132, "Humectador extracción");
  CBHumectadorExtUTAe =
      c.Combo("GBRecuperacion", "CBHumectadorExtUTAe", {150, 128, 200, 22}, {"No tiene", "Si tiene"}, -1);
  Label10 = c.Etiqueta("GBRecuperacion", "Label10", 8, 160, "Eficiencia (%)");
  PEfiExtracWUTAe2 = c.Edit("GBRecuperacion", "PEfiExtracWUTAe2", 100, 156, 50, "80");
  Label538 = c.Etiqueta("GBRecuperacion", "Label538", 160, 160, "D");
  Label539 = c.Etiqueta("GBRecuperacion", "Label539", 174, 160, "P");
  EPPEficienciaHumectador = c.Edit("GBRecuperacion", "EPPEficienciaHumectador", 190, 156, 60, "50");
  Label13 = c.Etiqueta("GBRecuperacion", "Label13", 256, 160, "(Pa)");
  GBFreeCooling = c.Grupo("TSTratamientoAire", "GBFreeCooling", {8, 426, 360, 50}, "Free cooling");
  // Four free-cooling modes, nothing chosen at the start.
  CBFreeCoolingConductosUTA =
      c.Combo("GBFreeCooling", "CBFreeCoolingConductosUTA", {8, 20, 340, 22},
              {"No tiene", "Control termico", "Control entalpico", "Control entálpico puro"}, -1);
  GBTratamientoFC =
      c.Grupo("TSTratamientoAire", "GBTratamientoFC", {8, 480, 360, 188}, "Tratamiento del aire");
  CBTipoEquipoUTAe = c.Combo("GBTratamientoFC", "CBTipoEquipoUTAe", {8, 18, 344, 22}, kTiposEquipoUTA, 0);
  LCNominales = c.Etiqueta("GBTratamientoFC", "LCNominales", 8, 46, "Condiciones nominales:");
  LCNombre = c.Etiqueta("GBTratamientoFC", "LCNombre", 160, 46, "Nombre");
  ECNombre = c.Edit("GBTratamientoFC", "ECNombre", 210, 42, 140, "UTA");
  // The cooling panel at (4, 68), 80 high, with the heating panel PPotBCUTAe beside it at x 180.
  // Three more panels (constant efficiency, boiler, air-water heat pump) start at the same (4,
  // 68).
  PPotSFUTAe = c.Panel("GBTratamientoFC", "PPotSFUTAe", {4, 68, 175, 80});
  EQtConductosEquipoUTA = c.Edit("PPotSFUTAe", "EQtConductosEquipoUTA", 110, 2, 60, "10", "Qt frío (kW)", 4);
  EQsConductosEquipoUTA = c.Edit("PPotSFUTAe", "EQsConductosEquipoUTA", 110, 26, 60, "8", "Qs frío (kW)", 4);
  EWrConductosEquipoUTA =
      c.Edit("PPotSFUTAe", "EWrConductosEquipoUTA", 110, 50, 60, "4", "Cons. frío (kW)", 4);
  PPotBCUTAe = c.Panel("GBTratamientoFC", "PPotBCUTAe", {180, 68, 175, 56});
  EQcConductosEquipoUTA = c.Edit("PPotBCUTAe", "EQcConductosEquipoUTA", 110, 2, 60, "1", "Q calor (kW)", 4);
  EWcConductosEquipoUTA =
      c.Edit("PPotBCUTAe", "EWcConductosEquipoUTA", 110, 26, 60, "1", "Cons. calor (kW)", 4);
  PPotRendCteUTAe = c.Panel("GBTratamientoFC", "PPotRendCteUTAe", {4, 68, 350, 56});
  CBUTACale = c.Ctl<TCheckBox>("PPotRendCteUTAe", "CBUTACale", {4, 2, 110, 20}, "Calefacción");
  // Heating starts checked and cooling unchecked. Either box redraws the air-handling schematic
  // when clicked.
  CBUTACale->SetChecked(true);
  ERendCaleUTAe = c.Edit("PPotRendCteUTAe", "ERendCaleUTAe", 120, 2, 60, "0,9");
  CBCombCaleUTAe = c.Combo("PPotRendCteUTAe", "CBCombCaleUTAe", {186, 2, 150, 22}, kCombustiblesUTA, 0);
  CBUTARefri = c.Ctl<TCheckBox>("PPotRendCteUTAe", "CBUTARefri", {4, 28, 110, 20}, "Refrigeración");
  ERendRefriUTAe = c.Edit("PPotRendCteUTAe", "ERendRefriUTAe", 120, 28, 60, "2,5");
  CBCombRefriUTAe = c.Combo("PPotRendCteUTAe", "CBCombRefriUTAe", {186, 28, 150, 22}, kCombustiblesUTA, 0);
  PPotCalderaUTAe = c.Panel("GBTratamientoFC", "PPotCalderaUTAe", {4, 68, 175, 56});
  EQcCalderaVentilacion =
      c.Edit("PPotCalderaUTAe", "EQcCalderaVentilacion", 110, 2, 60, "24", "Pot. (kW)", 4);
  ErendCalderaVentilacion =
      c.Edit("PPotCalderaUTAe", "ErendCalderaVentilacion", 110, 26, 60, "90", "Rend. (%)", 4);
  PPotBCAguaUTAe = c.Panel("GBTratamientoFC", "PPotBCAguaUTAe", {4, 68, 175, 56});
  EBCPotenciaVentilacion =
      c.Edit("PPotBCAguaUTAe", "EBCPotenciaVentilacion", 110, 2, 60, "1", "Pot. (kW)", 4);
  EConBCVentilacion = c.Edit("PPotBCAguaUTAe", "EConBCVentilacion", 110, 26, 60, "1", "Cons. (kW)", 4);
  // The fuel group at (176, 124), right of the boiler and heat-pump panels. It uses the five
  // accented fuels and starts on the first.
  RGTipoCombustibleUTAe = c.Radio("GBTratamientoFC", "RGTipoCombustibleUTAe", {176, 124, 180, 72},
                                  "Combustible", kCombustibles5, 0, 2);
  // In the page's right half below the picture, which ends at y 593 (8 + 585).
  GBTempImpulUTAe =
      c.Grupo("TSTratamientoAire", "GBTempImpulUTAe", {376, 600, 376, 76}, "Temperatura de impulsión");
  LCalef = c.Etiqueta("GBTempImpulUTAe", "LCalef", 8, 22, "En calefacción  Timp>=");
  ECalef = c.Edit("GBTempImpulUTAe", "ECalef", 200, 18, 60, "35");
  LRef = c.Etiqueta("GBTempImpulUTAe", "LRef", 8, 48, "En refrigeración Timp<=");
  ERef = c.Edit("GBTempImpulUTAe", "ERef", 200, 44, 60, "14");
  // Not made through Imagen: on this page the groups are 360 wide, so the picture moves to x 376
  // and is 376 x 585. It is stretched to fit but keeps its proportions.
  ImageUTA = c.Ctl<TImage>("TSTratamientoAire", "ImageUTA", {376, 8, 376, 585});
  ImageUTA->SetStretch(true);
  ImageUTA->SetProportional(true);

  // All four working lists are plain read-only lists; rows change only through the buttons and the
  // refresh methods.
  for (TListView* lista : {LVRecintos, LVUTZ, LVEquipos, LVSistemasParciales}) {
    lista->SetViewStyle(vsList);
    lista->SetReadOnly(true);
    lista->SetHideSelection(false);  // the row chosen stays marked while the user types elsewhere
  }
  // The summary tree keeps its selection visible for the same reason as the lists.
  TVResumen->SetHideSelection(false);
  // Runs after every group exists, since GruposColoreados returns the raw pointers. Groups not in
  // that list, such as GBDatosAcumuladoracs, GBSistemasExistentes and the three inner groups of
  // "Sistema", keep their own colour.
  for (TGroupBox* grupo : GruposColoreados()) grupo->SetColor(kColorGrupos);
  // The inner pages open on the summary, and the tab row opens on "Sistemas".
  PCSistemas->SetActivePage(TSSResumen);
  PageControl1->SetActivePage(TabSistemas);
}

// Only meaningful after CreateControls: before it, every pointer here is nullptr.
std::vector<TGroupBox*> TSistemas::GruposColoreados() const {
  return {GBTomaAireExterior, GBCaracteACS,  GBEquGenACS,    GBInstGlobal,  GBDemanda,
          GBRadiadorEJ,       GBEquipoRCte,  GBRadiadorAgua, GBCalderaCale, GBDifusor,
          GBEquipoConductos,  GBUInt,        GBUExt,         Ventiladores,  GBTempImpulUTAe,
          GBRecuperacion,     GBFreeCooling, GBTratamientoFC};
}

// Every control must exist first: each line dereferences a field that CreateControls assigns.
void TSistemas::BindEvents() {
  OnCreate = Bind(this, &TSistemas::FormCreate);
  OnActivate = Bind(this, &TSistemas::FormActivate);
  OnCloseQuery = Bind(this, &TSistemas::FormCloseQuery);
  // The tab-row change goes through PageControl1Changing, whose AllowChange can keep the row on
  // "Sistemas".
  PageControl1->OnChanging = Bind(this, &TSistemas::PageControl1Changing);
  // SpeedButton9 is SBAbrir under this window's name. Its click is replaced by this window's open
  // handler.
  SpeedButton9->OnClick = Bind(this, &TSistemas::SBAbrirSistemasClick);

  BBNuevo->OnClick = Bind(this, &TSistemas::BBNuevoClick);
  BBIncluirUTZ->OnClick = Bind(this, &TSistemas::BBIncluirUTZClick);
  BBModificarUTZ->OnClick = Bind(this, &TSistemas::BBModificarUTZClick);
  BBEliminarUTZ->OnClick = Bind(this, &TSistemas::BBEliminarUTZClick);
  BBBorrarUTZ->OnClick = Bind(this, &TSistemas::BBBorrarUTZClick);
  BBIncluirEquipo->OnClick = Bind(this, &TSistemas::BBIncluirEquipoClick);
  BBModificarEquipo->OnClick = Bind(this, &TSistemas::BBModificarEquipoClick);
  BBEliminarEquipo->OnClick = Bind(this, &TSistemas::BBEliminarEquipoClick);
  BBBorrarEquipo->OnClick = Bind(this, &TSistemas::BBBorrarEquipoClick);
  BBCrearSistema->OnClick = Bind(this, &TSistemas::BBCrearSistemaClick);
  BBModificarSistema->OnClick = Bind(this, &TSistemas::BBModificarSistemaClick);
  BBEliminarSistema->OnClick = Bind(this, &TSistemas::BBEliminarSistemaClick);
  BBCrearSistemaUTA->OnClick = Bind(this, &TSistemas::BBCrearSistemaUTAClick);
  RGEleccionUTA->OnClick = Bind(this, &TSistemas::RGEleccionUTAClick);
  LVSistemasParciales->OnClick = Bind(this, &TSistemas::LVSistemasParcialesClick);
  LVUTZ->OnClick = Bind(this, &TSistemas::LVUTZClick);
  LVEquipos->OnClick = Bind(this, &TSistemas::LVEquiposClick);

  // Page show events.
  TSSResumen->OnShow = [this](TObject*) {
    ShowResumen();
    ShowSistemas("Resumen", 0, "Blanco");
  };
  // Each lambda captures its own sheet by value, so MuestraPaginaSistema learns which page was
  // shown.
  for (TTabSheet* hoja :
       {TSSacs, TSunizona, TSRendCte, TSMultizonaAgua, TSConductos, TSMultizonaVRV, TSTratamientoAire})
    hoja->OnShow = [this, hoja](TObject*) { MuestraPaginaSistema(hoja); };
  // Six boxes for six pages; "Ventilación/UTAe" has no box.
  const std::pair<TCheckBox*, TTabSheet*> cajas[] = {{CheckBoxACS, TSSacs},
                                                     {CheckBoxRElec, TSunizona},
                                                     {CheckBoxREst, TSRendCte},
                                                     {CheckBoxMAgua, TSMultizonaAgua},
                                                     {CheckBoxConductos, TSConductos},
                                                     {CheckBoxExpDirecta, TSMultizonaVRV}};
  // Structured bindings cannot be captured directly in a C++17 lambda, hence the init-captures
  // caja = caja and hoja = hoja.
  for (const auto& [caja, hoja] : cajas)
    caja->OnClick = [this, caja = caja, hoja = hoja](TObject*) { CheckBoxPestanaClick(caja, hoja); };
  RGOpcionResumen->OnClick = [this](TObject*) { ShowResumen(); };
  CBVisualizacionInstalaciones->OnChange = [this](TObject*) { ShowResumen(); };

  // Option refreshes.
  RGTomaAireExt->OnClick = [this](TObject*) {
    // Only these five page types have an outdoor-air schematic here; for any other type the click
    // redraws nothing.
    const std::string tipo = GetTipoPagina();
    if (tipo == "ExpDirecta") ShowEsquemaExpDirecta();
    if (tipo == "Conductos") ShowEsquemaConductos();
    if (tipo == "MultiAgua") ShowEsquemaMultiAgua();
    if (tipo == "Unizona") ShowEsquemaUnizona();
    if (tipo == "RendCte") ShowEsquemaRendCte();
  };
  // The equipment type changes only the direct-expansion and ducted schematics.
  RGTipoEquipo->OnClick = [this](TObject*) {
    const std::string tipo = GetTipoPagina();
    if (tipo == "ExpDirecta") ShowEsquemaExpDirecta();
    if (tipo == "Conductos") ShowEsquemaConductos();
  };
  for (TComboBox* combo : {GBRecupExpDirecta, ComboBox1})
    combo->OnChange = [this](TObject*) { ShowEsquemaExpDirecta(); };
  CBFreeCoolingConductos->OnChange = [this](TObject*) { ShowEsquemaConductos(); };
  RGMixtoTipoAgua->OnClick = [this](TObject*) { ShowEsquemaMultiAgua(); };
  CBUnizonaRendCteCale->OnClick = [this](TObject*) { CBUnizonaRendCteClick(CBUnizonaRendCteCale); };
  CBUnizonaRendCteRefri->OnClick = [this](TObject*) { CBUnizonaRendCteClick(CBUnizonaRendCteRefri); };
  // RGInstSolaracs is not bound here, so the solar choice does not run ShowOpcionesACS.
  for (TRadioGroup* grupo : {RGEquipoacs, RGTipoCombacs, RGAcumuladoracs})
    grupo->OnClick = [this](TObject*) { ShowOpcionesACS(); };
  for (TComboBox* combo :
       {CBTipoEquipoUTAe, CBRecuperadorUTAe, CBHumectadorExtUTAe, CBFreeCoolingConductosUTA})
    combo->OnChange = [this](TObject*) { ShowEsquemaUTA(); };
  for (TCheckBox* caja : {CBUTACale, CBUTARefri}) caja->OnClick = [this](TObject*) { ShowEsquemaUTA(); };
  // Redrawn on leaving the edit, not on every keystroke.
  for (TEdit* edit : {EPerdidaExterior, EPerdidaRetorno, EPPRecuperador, EPPEficienciaHumectador})
    edit->OnExit = [this](TObject*) { ShowEsquemaUTA(); };

  // The checked edits and their quantities.
  const std::pair<TEdit*, const char*> comprobados[] = {
      {EBCPotenciaACS, "PotBCCale"},
      {EConBCACS, "ConBCCale"},
      {EQcCalderaACS, "PotCale"},
      {ErendCalderaACS, "RendCale"},
      {EQcUnizona, "PotElecCale"},
      {EUnizonaRendCteCale, "RendGeneral"},
      {EUnizonaRendCteRefri, "RendGeneral"},
      {EQcMultiAgua, "PotElecCale"},
      {EQcCaldera, "PotCale"},
      {ErendCaldera, "RendCale"},
      {EQtConductosEquipo, "QTRef"},
      {EQsConductosEquipo, "QSRef"},
      {EWrConductosEquipo, "CSRef"},
      {EVimpConductosEquipo, "CaudalV"},
      {EQcConductosEquipo, "QTCal"},
      {EWcConductosEquipo, "CTCal"},
      {EVIConductos, "CaudalV"},
      {EQtrExpDirecta, "QSRef"},
      {EQsrExpDirecta, "QSRef"},
      {EQcExpDirecta, "QTCal"},
      {EVIExpDirecta, "CaudalV"},
      {EQtExpDirectaEquipo, "QTRef"},
      {EWrExpDirectaEquipo, "QSRef"},
      {EQcExpDirectaEquipo, "QTCal"},
      {EWcExpDirectaEquipo, "CTCal"},
      {EQcConductosEquipoUTA, "QTCal"},
      {EWcConductosEquipoUTA, "CTCal"},
      {EQcCalderaVentilacion, "PotCale"},
      {ErendCalderaVentilacion, "RendCale"},
      {EBCPotenciaVentilacion, "PotBCCale"},
      {EConBCVentilacion, "ConBCCale"},
      {ERendCaleUTAe, "RendGeneral"},
      {ERendRefriUTAe, "RendGeneral"},
  };
  // Each edit gets its own key in the capture, converted to std::string. Several keys are shared,
  // for example "CaudalV" by the three flow edits. Assigning OnExit replaces any earlier handler,
  // so an edit may appear in only one of the two OnExit loops; the four pressure edits are not in
  // this list.
  for (const auto& [edit, clave] : comprobados)
    edit->OnExit = [this, edit = edit, clave = std::string(clave)](TObject*) { Comprueba(edit, clave); };
}
