// The systems page's controls, declared in one place, and the binding of its handlers.
//
// Layout at 1288 x 768: the toolbar and the building switch along the top, the tab row below.
// On the "Equipos" tab the left column holds "Generales", "ACS Global", the systems tree and its
// buttons; the right column the group "Servicio" and, below it, the five equipment panels, which
// share their place (only one is shown). Inside a panel the choices stand on the left and the
// value groups on the right; groups that exclude each other share their place too.
#include <string>
#include <vector>

#include "core/systems/PaginaEquipos.h"
#include "gui/forms/main/VentanaPagina.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

using Items = std::vector<std::string>;

// The captions of a choice control's items, from the core's catalogue.
Items Captions(const char* control) {
  // Items come out in catalogue order, so item index i of the control stands for Opciones[i] of
  // its catalogue entry.
  Items items;
  for (const OpcionEleccion& o : EleccionDe(control).Opciones) items.emplace_back(o.Caption);
  return items;
}

// Builds the controls on named parents of the window.
class Constructor {
 public:
  explicit Constructor(TTEquipos* f) : f_(f) {}

  // Resolves a parent by component name and falls back to the form itself when the name finds
  // nothing or finds a control that cannot hold children. A parent has to be created before any
  // child names it; a child created earlier lands silently on the form.
  TWinControl* Padre(const char* nombre) const {
    auto* padre = dynamic_cast<TWinControl*>(f_->FindComponent(nombre));
    return padre != nullptr ? padre : f_;
  }
  template <class T>
  T* Ctl(const char* padre, const char* nombre, TBounds b, const std::string& texto = {}) {
    // Every control is placed through a parent name, never a pointer, so the names used here are
    // the ones the rest of the page looks controls up by.
    return Create<T>(Padre(padre), nombre, b, texto);
  }
  // Takes the name as a std::string because Edit builds label names at run time by prefixing "L_".
  TLabel* Etiqueta(const char* padre, const std::string& nombre, int x, int y, const std::string& texto) {
    return Create<TLabel>(Padre(padre), nombre, {x, y, -1, -1}, texto);
  }
  // An edit with its label to the left.
  TEdit* Edit(const char* padre, const char* nombre, int x, int y, int ancho,
              const std::string& etiqueta = {}, int xEtiqueta = 8) {
    // The label is named "L_" plus the edit's name and sits 3 pixels lower than the edit so its
    // text lines up with the 21-pixel edit box. For example, an edit at y 18 gets its label at y
    // 21, the same row LSueloHabitableM2 uses. An empty caption makes no label.
    if (!etiqueta.empty()) Etiqueta(padre, std::string("L_") + nombre, xEtiqueta, y + 3, etiqueta);
    return Ctl<TEdit>(padre, nombre, {x, y, ancho, 21});
  }
  // A read-only grey edit.
  TEdit* Dato(const char* padre, const char* nombre, int x, int y, int ancho,
              const std::string& etiqueta = {}, int xEtiqueta = 8) {
    // Builds an ordinary labelled edit first, then turns it read-only and silver, so a Dato takes
    // the same labels and positions as an Edit.
    TEdit* edit = Edit(padre, nombre, x, y, ancho, etiqueta, xEtiqueta);
    edit->SetReadOnly(true);
    edit->SetColor(clSilver);
    return edit;
  }
  // A group box of value edits, one a row, labels on the left.
  TGroupBox* Valores(const char* padre, const char* nombre, TBounds b, const std::string& caption,
                     const std::vector<std::pair<const char*, const char*>>& edits) {
    // The group is created before its rows because the rows name the group as their parent. Edits
    // stand at x 210, 80 wide, with their labels at x 8. The first row is at y 20 and each next
    // row is 26 lower. Four rows fall at 20, 46, 72 and 98, which fits the 125-high group of
    // Deposito. Two rows, at 20 and 46, fit a 75-high group.
    auto* grupo = Ctl<TGroupBox>(padre, nombre, b, caption);
    int y = 20;
    // Each pair is edit name, then label text; the label becomes "L_" plus the edit name.
    for (const auto& [edit, etiqueta] : edits) {
      Edit(nombre, edit, 210, y, 80, etiqueta);
      y += 26;
    }
    return grupo;
  }
  TRadioGroup* Radio(const char* padre, const char* nombre, TBounds b, const std::string& caption,
                     const Items& items, int columnas = 1) {
    auto* grupo = Ctl<TRadioGroup>(padre, nombre, b, caption);
    // The column count is set before the items go in; two columns split the items into two
    // side-by-side lists.
    grupo->SetColumns(columnas);
    grupo->Items().Assign(items);
    return grupo;
  }
  TRadioButton* Boton(const char* padre, const char* nombre, int y, const std::string& caption) {
    // Buttons all stand at x 8, 300 wide and 20 high; callers step y by 22 so the rows do not
    // touch.
    return Ctl<TRadioButton>(padre, nombre, {8, y, 300, 20}, caption);
  }
  TComboBox* Combo(const char* padre, const char* nombre, TBounds b) {
    // The style is set to csDropDownList, so the user can only pick a listed item and cannot type
    // free text.
    auto* combo = Ctl<TComboBox>(padre, nombre, b);
    combo->SetStyle(csDropDownList);
    // Items come from the catalogue under the combo's own name, so every combo built here needs a
    // catalogue entry with that exact name.
    combo->Items().Assign(Captions(nombre));
    combo->SetDropDownCount(7);
    return combo;
  }
  TBitBtn* Ayuda(const char* padre, const char* nombre, TBounds b) {
    // Small help button showing "?" with the hint "Ayuda"; its click handler is bound in
    // BindEvents.
    auto* boton = Ctl<TBitBtn>(padre, nombre, b, "?");
    boton->SetHint("Ayuda");
    return boton;
  }
  TBitBtn* BotonArbol(const char* nombre, TBounds b, const std::string& caption, const std::string& hint) {
    // Buttons for the systems tree always go on PEquipos.
    auto* boton = Ctl<TBitBtn>("PEquipos", nombre, b, caption);
    boton->SetHint(hint);
    return boton;
  }
  // A panel of one service kind and its count edit.
  TGroupBox* Panel(const TipoServicio& t) {
    // Every service panel gets the same bounds on PEquipos, so all five overlap at 460,130 under
    // the "Servicio" group. The count edit sits at x 560 with its label at x 480, on the panel's
    // first row.
    auto* panel = Ctl<TGroupBox>("PEquipos", t.Panel, {460, 130, 804, 520}, t.PanelCaption);
    Edit(t.Panel, t.EditNumero, 560, 18, 50, "Nº equipos", 480);
    return panel;
  }

 private:
  // The form whose components are searched and which receives controls whose parent is not found.
  TTEquipos* f_;
};

// Boiler data and heat-pump data of a panel, sharing their place.
void Generador(Constructor& c, const char* panel, int y, const char* pCaldera, const char* q,
               const char* rend, const char* pBC, const char* bc, const char* we) {
  // Both groups take the same rectangle at x 320 on the panel. Which of them is seen depends only
  // on their visibility, not on their position. The y given by each caller is the top of the
  // panel's "Tipo de generador" or "Tipo de caldera" choice, so the data stands level with it.
  c.Valores(panel, pCaldera, {320, y, 330, 75}, "Datos de cada caldera",
            {{q, "Potencia nominal (kW)"}, {rend, "Rendimiento nominal (%)"}});
  c.Valores(panel, pBC, {320, y, 330, 75}, "Datos de cada Bomba de calor",
            {{bc, "Potencia calorífica (kW)"}, {we, "Potencia eléctrica (kW)"}});
}

// Builds the four storage edits of a panel, with names made from the suffix: "ACS" gives
// EditVolAcumACS, EditUAACS, EditTaACS and EditTbACS.
void Deposito(Constructor& c, const char* panel, int y, const char* grupo, const char* sufijo) {
  const std::string s = sufijo;
  // The names are kept in local strings so the c_str() pointers handed to Valores stay valid for
  // the whole call.
  const std::string vol = "EditVolAcum" + s, ua = "EditUA" + s, ta = "EditTa" + s, tb = "EditTb" + s;
  // No caption: the group is titled by the "Acumulación" choice to its left, which callers place
  // at the same y.
  c.Valores(panel, grupo, {320, y, 330, 125}, "",
            {{vol.c_str(), "Volumen (litros)"},
             {ua.c_str(), "UA (W/K)"},
             {ta.c_str(), "T. consigna alta (ºC)"},
             {tb.c_str(), "T. consigna baja (ºC)"}});
}

}  // namespace

// Order matters throughout: each group or panel is created before the controls that name it as
// parent, or those controls would land on the form.
void TTEquipos::CreateControls() {
  SetName("TEquipos");
  SetCaption("Equipos");
  Constructor c(this);

  // ---- the progress gauge between the buttons and the building switch
  SBImpresor->Hide();
  // The gauge's x is taken from the hidden SBImpresor button, 44 pixels to its right, 150 wide; it
  // starts hidden.
  CGauge5 = c.Ctl<TCGauge>("ToolBarPrincipal", "CGauge5", {SBImpresor->Left() + 44, 6, 150, 18});
  CGauge5->Hide();

  // alClient makes the panel fill TSEquipos, so the sheet's client area replaces these bounds.
  PEquipos = c.Ctl<TPanel>("TSEquipos", "PEquipos", {0, 0, 1272, 700});
  PEquipos->SetAlign(alClient);
  PEquipos->SetBevelOuter(bvNone);
  PEquipos->SetColor(clWhite);

  // ---- left column: areas, hot-water data, tree
  c.Etiqueta("PEquipos", "LCondiciones", 8, 8, "Condiciones nominales equipos");
  // The help button stands just right of the "Condiciones nominales equipos" label on the same
  // row.
  BitBtn13 = c.Ayuda("PEquipos", "BitBtn13", {200, 4, 22, 22});
  c.Ctl<TGroupBox>("PEquipos", "GBGeneralesm2", {8, 30, 440, 110}, "Generales");
  // The edit at x 130, y 18 gets its label at x 8, y 21; the unit label "(m2)" below sits just
  // right of the 80-wide edit, at 216.
  ESAcondDoble = c.Dato("GBGeneralesm2", "ESAcondDoble", 130, 18, 80, "Suelo habitable");
  ESAcondDoble->SetHint("Suelo habitable total");
  c.Etiqueta("GBGeneralesm2", "LSueloHabitableM2", 216, 21, "(m2)");
  c.Etiqueta("GBGeneralesm2", "LSueloAcondicionado", 8, 46, "Suelo acondicionado (m2)  (con equipos)");
  ESAcondConEquiposC = c.Dato("GBGeneralesm2", "ESAcondConEquiposC", 130, 64, 80, "en calefacción");
  ESAcondConEquiposR = c.Dato("GBGeneralesm2", "ESAcondConEquiposR", 130, 86, 80, "en refrigeración");
  // A second column in the same group: edit at x 300, label at x 260 level with the heating row.
  ESAcondConEquiposACS = c.Dato("GBGeneralesm2", "ESAcondConEquiposACS", 300, 64, 80, "ACS", 260);

  c.Ctl<TGroupBox>("PEquipos", "GroupBox1", {8, 146, 440, 118}, "ACS Global");
  // All four rows are 24 apart, with edits at x 230 and 60 wide; the help button beside the fourth
  // row stands right of it at x 300.
  EditConsumoACS = c.Dato("GroupBox1", "EditConsumoACS", 230, 16, 60, "Demanda ACS (litros/dia)");
  EditASolar = c.Dato("GroupBox1", "EditASolar", 230, 40, 60, ", aporte solar mínimo según CTE (%)");
  EditTred = c.Dato("GroupBox1", "EditTred", 230, 64, 60, "Temp. media agua red (ºC)");
  Editf = c.Edit("GroupBox1", "Editf", 230, 88, 60, ", aporte solar de la instalación (%)");
  Editf->SetHint("Aporte de la instalación solar que realmente se instala");
  BitBtn20 = c.Ayuda("GroupBox1", "BitBtn20", {300, 86, 22, 22});

  c.Etiqueta("PEquipos", "LSistemas", 8, 272, "Sistemas");
  // With HideSelection off, the chosen node stays highlighted while the buttons below have the
  // focus.
  LVSistemas = c.Ctl<TTreeView>("PEquipos", "LVSistemas", {8, 290, 440, 290});
  LVSistemas->SetHideSelection(false);
  c.Etiqueta("PEquipos", "LServicios", 8, 586, "Servicios");
  // Two rows of three buttons below the tree, at x 80, 204 and 328 (120 wide plus a 4-pixel gap).
  // The service row is at y 582 and the equipment row at y 614, each level with its label.
  BBNuevoServicioEquipo =
      c.BotonArbol("BBNuevoServicioEquipo", {80, 582, 120, 25}, "Crear", "Crear servicio/equipo");
  BBModificaServicio = c.BotonArbol("BBModificaServicio", {204, 582, 120, 25}, "Modificar",
                                    "Aceptar modificaciones en el sistema seleccionado");
  BBEliminaServicio =
      c.BotonArbol("BBEliminaServicio", {328, 582, 120, 25}, "Eliminar", "Eliminar el sistema seleccionado");
  c.Etiqueta("PEquipos", "LEquipos", 8, 618, "Equipos");
  BBCrearEquipo =
      c.BotonArbol("BBCrearEquipo", {80, 614, 120, 25}, "Añadir", "Añade nuevo equipo al servicio");
  BBModificarEquipo = c.BotonArbol("BBModificarEquipo", {204, 614, 120, 25}, "Modificar",
                                   "Aceptar modificaciones en el equipo seleccionado");
  BBEliminarEquipo =
      c.BotonArbol("BBEliminarEquipo", {328, 614, 120, 25}, "Eliminar", "Eliminar el equipo seleccionado");
  // Created and bound like the others but hidden, below the two button rows.
  BBDefinicionNuevoSistema =
      c.BotonArbol("BBDefinicionNuevoSistema", {8, 646, 120, 25}, "Nuevo servicio", "");
  BBDefinicionNuevoSistema->Hide();

  // ---- right column: the service and the panels
  c.Ctl<TGroupBox>("PEquipos", "GroupBox2", {460, 4, 804, 122}, "Servicio");
  NombreSistema = c.Edit("GroupBox2", "NombreSistema", 70, 20, 200, "Nombre");
  c.Etiqueta("GroupBox2", "LSueloServicio", 8, 52, "Suelo acondicionado por servicio (m2)  (con equipos)");
  // Each service type adds its caption to tipos in TiposServicio order, so item i of
  // RGTipoServicio is service type i.
  Items tipos;
  for (const TipoServicio& t : TiposServicio()) {
    tipos.emplace_back(t.Caption);
    // The area label and edit of every type share the same spot (label 8,82, edit 130,78), so they
    // overlap like the panels do.
    c.Etiqueta("GroupBox2", t.EtiquetaArea, 8, 82, t.CaptionArea);
    c.Edit("GroupBox2", t.EditArea, 130, 78, 90);
  }
  // Two columns, to the right of the name and area rows inside the "Servicio" group.
  RGTipoServicio = c.Radio("GroupBox2", "RGTipoServicio", {330, 12, 460, 100}, "Tipo de servicio", tipos, 2);
  // Panels come only after the loop above, so each panel is created after the group it stands
  // under.
  for (const TipoServicio& t : TiposServicio()) c.Panel(t);

  // Hot water.
  c.Ctl<TRadioButton>("PanelACS", "CBACS", {8, 20, 200, 20}, "ACS");
  // Generator and fuel choices stack down the left: generator at y 50, fuel at y 135, storage at y
  // 270.
  c.Radio("PanelACS", "RGACSTipo", {8, 50, 300, 80}, "Tipo de generador", Captions("RGACSTipo"));
  c.Radio("PanelACS", "RGACSComb", {8, 135, 300, 130}, "Tipo combustible", Captions("RGACSComb"));
  c.Radio("PanelACS", "RBExistenciaAcumuladorACS", {8, 270, 300, 45}, "Acumulación",
          Captions("RBExistenciaAcumuladorACS"), 2);
  // y 50 puts the boiler or heat-pump data level with "Tipo de generador".
  Generador(c, "PanelACS", 50, "PanelCalderaACS", "EditQcalorNACS", "EditRendNACS", "PACSBCPot",
            "EditCalorACS", "EditWeACS");
  // y 270 puts the storage data level with the "Acumulación" choice.
  Deposito(c, "PanelACS", 270, "GBAcumulACS", "ACS");

  // Hot water and heating.
  c.Ctl<TRadioButton>("PanelMixto", "CBMixto", {8, 20, 300, 20}, "Multizona por agua (radiadores)");
  c.Radio("PanelMixto", "RGMixtoTipo", {8, 50, 300, 125}, "Tipo de caldera", Captions("RGMixtoTipo"));
  c.Radio("PanelMixto", "RGMixtoComb", {8, 180, 300, 110}, "Tipo combustible", Captions("RGMixtoComb"));
  c.Radio("PanelMixto", "RBExistenciaAcumuladorMixto", {8, 295, 300, 45}, "Acumulación",
          Captions("RBExistenciaAcumuladorMixto"), 2);
  // Generator data level with "Tipo de caldera" at y 50. The supply temperatures below it start at
  // y 135, 10 pixels under the 75-high group.
  Generador(c, "PanelMixto", 50, "PMixtoPot", "EditQcalorMixto", "EditRendMixto", "PMixtoPotBC",
            "EditCalorMixto", "EditWeMixto");
  c.Valores("PanelMixto", "GBMixtoTimp", {320, 135, 330, 75}, "Temp. Impulsión",
            {{"EditTimpACS", "ACS (ºC)"}, {"EditTimpCalef", "Calef.(ºC)"}});
  // Storage at y 295, level with this panel's "Acumulación" choice. The suffix "Cale" gives names
  // such as EditVolAcumCale.
  Deposito(c, "PanelMixto", 295, "GBAcumulMixto", "Cale");

  // Heating.
  c.Boton("PanelCale", "CBRadiadoresCale", 20, "Multizona por agua (radiadores)");
  // Three system buttons at y 20, 42 and 64; the boiler and fuel choices begin below them at y 95.
  c.Boton("PanelCale", "CBUnizonaElectricoCale", 42, "Unizona. Radiadores eléctricos");
  c.Boton("PanelCale", "CBUnizonaDescCale", 64, "Unizona. Equipo con Rend. estacional conocido");
  c.Radio("PanelCale", "RGRadTipoCale", {8, 95, 300, 125}, "Tipo de caldera", Captions("RGRadTipoCale"));
  c.Radio("PanelCale", "RGRadCombCale", {8, 225, 300, 110}, "Tipo combustible", Captions("RGRadCombCale"));
  // Four value groups share the spot at 320,95: the two from Generador, the electric-radiator
  // group and PDescCale.
  Generador(c, "PanelCale", 95, "PRadiadoresPotCale", "EditQcalorRadiadCale", "EditRendRadiadCale",
            "PRadiaPotBCCale", "EditQcalorRadiaBCCale", "EditPotConRadiaBCCale");
  c.Valores("PanelCale", "PRadiadoresElecPotCale", {320, 95, 330, 75}, "Datos de cada radiador eléctrico",
            {{"EditQcalorRadiadElecCale", "Potencia (kW)"}, {"EditWeRadiadElecCale", "Consumo (kW)"}});
  c.Valores("PanelCale", "PDescCale", {320, 95, 330, 80}, "Datos de cada equipo con Rend. Constante",
            {{"ECalefRendCale", "Rendimiento"}});
  // Row 1 of PDescCale is the efficiency edit at y 20. The energy label and combo take the place a
  // second row would have, at y 46.
  c.Etiqueta("PDescCale", "LTipoEnergiaCale", 8, 50, "Tipo energía");
  c.Combo("PDescCale", "CBCaleMedioTipoCombCale", {130, 46, 160, 21});
  // Right of the efficiency edit, which ends at x 290.
  BitBtn5 = c.Ayuda("PDescCale", "BitBtn5", {300, 18, 22, 22});

  // Cooling.
  c.Boton("PanelRefri", "CBUnizonaDesRefri", 20, "Unizona. Equipo con Rend. estacional conocido");
  // Four buttons at y 20, 42, 64 and 86; the two value groups start below them at y 115 and share
  // that place.
  c.Boton("PanelRefri", "CBUnizonaRefri", 42, "Compresión unizona.");
  c.Boton("PanelRefri", "CBConductosRefri", 64, "Compresión multizona conductos");
  c.Boton("PanelRefri", "CBExpDirectaRefri", 86, "Compresión multizona Exp. Directa");
  c.Valores("PanelRefri", "PDescRefri", {320, 115, 330, 80}, "Datos de cada equipo con Rend. Constante",
            {{"ERefriRendRefri", "Rendimiento (sensible)"}});
  c.Etiqueta("PDescRefri", "LTipoEnergiaRefri", 8, 50, "Tipo energía");
  c.Combo("PDescRefri", "CBRefriMedioTipoCombRefri", {130, 46, 160, 21});
  BitBtn3 = c.Ayuda("PDescRefri", "BitBtn3", {300, 18, 22, 22});
  c.Valores("PanelRefri", "PfrioPotRefri", {320, 115, 330, 100}, "Datos de cada equipo sólo frío",
            {{"EditQTRefSFRefri", "Potencia total (kW)"},
             {"EditQSRefSFRefri", "Potencia sensible (kW)"},
             {"EditWeRefSFRefri", "Potencia eléctrica (kW)"}});

  // Heating and cooling.
  c.Boton("PanelCaleRefri", "CBUnizonaCaleRefri", 20, "Compresión unizona.");
  // Six buttons in all, from y 20 to 130, 22 apart; the choices below start at y 160.
  c.Boton("PanelCaleRefri", "CBConductosCaleRefri", 42, "Compresión multizona por conductos.");
  c.Boton("PanelCaleRefri", "CBExpDirectaCaleRefri", 64, "Compresión multizona exp. directa.");
  c.Boton("PanelCaleRefri", "CBUnizonaDesCaleRefri", 86, "Unizona. Con Rend. estacional conocido");
  c.Boton("PanelCaleRefri", "CBRadiadoresCaleRefri", 108, "De calefacción multizona por agua (rad.)");
  c.Boton("PanelCaleRefri", "CBUnizonaElectricoCaleRefri", 130,
          "De calefacción  unizona. Radiadores eléctricos");
  // RGTipoCaleRefri and RGRadTipoCaleRefri share the same top-left corner at 8,160. The fuel
  // choice sits under the taller one, at 290 = 160 + 125 + 5.
  c.Radio("PanelCaleRefri", "RGTipoCaleRefri", {8, 160, 300, 45}, "Tipo", Captions("RGTipoCaleRefri"), 2);
  c.Radio("PanelCaleRefri", "RGRadTipoCaleRefri", {8, 160, 300, 125}, "Tipo de caldera",
          Captions("RGRadTipoCaleRefri"));
  c.Radio("PanelCaleRefri", "RGRadCombCaleRefri", {8, 290, 300, 110}, "Tipo combustible",
          Captions("RGRadCombCaleRefri"));
  // From here six value groups share the corner 320,160: the cooling-only and heat-pump groups,
  // the two from Generador, the electric radiators and PDescCaleRefri.
  c.Valores("PanelCaleRefri", "PSoloFrioAireAirePotCaleRefri", {320, 160, 330, 100},
            "Datos de cada equipo sólo frío",
            {{"EditQTRefSFCaleRefri", "Potencia total (kW)"},
             {"EditQSRefSFCaleRefri", "Potencia sensible (kW)"},
             {"EditWeRefSFCaleRefri", "Potencia eléctrica (kW)"}});
  c.Valores("PanelCaleRefri", "PBCAireAirePotCaleRefri", {320, 160, 330, 150},
            "Datos de cada equipo bomba de calor",
            {{"EditQTRefBC", "Refrig. potencia total (kW)"},
             {"EditQSRefBC", "Refrig. potencia sensible (kW)"},
             {"EditWeRefBC", "Refrig. potencia eléctrica (kW)"},
             {"EditQCCalBC", "Calef. potencia (kW)"},
             {"EditWeCalBC", "Calef. potencia eléctrica (kW)"}});
  Generador(c, "PanelCaleRefri", 160, "PRadiadoresPotCaleRefri", "EditQcalorRadiadCaleRefri",
            "EditRendRadiadCaleRefri", "PRadiaPotBCCaleRefri", "EditQcalorRadiaBCCaleRefri",
            "EditPotConRadiaBCCaleRefri");
  c.Valores(
      "PanelCaleRefri", "PRadiadoresElecPotCaleRefri", {320, 160, 330, 75},
      "Datos de cada radiador eléctrico",
      {{"EditQcalorRadiadElecCaleRefri", "Potencia (kW)"}, {"EditWeRadiadElecCaleRefri", "Consumo (kW)"}});
  // Built by hand, not with Valores, because each row holds a check box, an efficiency edit and an
  // energy combo. The rows are at y 20 and 50, with "(sensible)" under the cooling edit.
  c.Ctl<TGroupBox>("PanelCaleRefri", "PDescCaleRefri", {320, 160, 330, 85},
                   "Datos de cada equipo con Rend. Constante");
  c.Ctl<TCheckBox>("PDescCaleRefri", "CBCalefMedio", {8, 22, 110, 20}, "Calefacción");
  c.Ctl<TEdit>("PDescCaleRefri", "ECaleRendCaleRefri", {120, 20, 50, 21});
  c.Combo("PDescCaleRefri", "CBCaleMedioTipoCombCaleRefri", {176, 20, 146, 21});
  c.Ctl<TCheckBox>("PDescCaleRefri", "CBRefrigMedio", {8, 52, 110, 20}, "Refrigeración");
  c.Ctl<TEdit>("PDescCaleRefri", "ERefriRendCaleRefri", {120, 50, 50, 21});
  c.Combo("PDescCaleRefri", "CBRefriMedioTipoCombCaleRefri", {176, 50, 146, 21});
  c.Etiqueta("PDescCaleRefri", "LSensible", 120, 72, "(sensible)");

  // A note and its help button along the bottom of the right column, below the panels' bottom edge
  // at 650.
  c.Etiqueta("PEquipos", "LEquivalencia", 460, 660,
             "Equivalencia prestaciones nominales, prestacions estacionales");
  BitBtn1 = c.Ayuda("PEquipos", "BitBtn1", {840, 656, 22, 22});

  // The first values of the choices and edits; the disabled marks of the two fixed panels.
  for (const char* fijo : {"CBACS", "CBMixto"}) Control<TRadioButton>(fijo)->SetEnabled(false);
  // The first values come from EstadoInicial, but the visibility flags are replaced by those read
  // back from the controls just built. Applying the state therefore leaves visibility as it is.
  EstadoEquipos inicial = EstadoInicial();
  inicial.Visibles = LeeEstado().Visibles;
  AplicaEstado(inicial);

  // ---- help panel over the tab area (under the 30-pixel toolbar and the tabs)
  PanelUFSMax = c.Ctl<TPanel>("", "PanelUFSMax", {0, 56, 1280, 704});
  // The panel is placed at y 56 in form coordinates and spans the width.
  PanelUFSMax->SetColor(clWhite);
  // The image and the memo take the same rectangle, so only the visible one is seen.
  ImageUFSMax = c.Ctl<TImage>("PanelUFSMax", "ImageUFSMax", {8, 8, 1264, 650});
  ImageUFSMax->SetCenter(true);
  Memo1 = c.Ctl<TMemo>("PanelUFSMax", "Memo1", {8, 8, 1264, 650});
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(ssVertical);
  Memo1->Font().SetSize(10);
  // The hide button stands at the bottom right, below the 650-high image and memo area.
  BBZonaClimatica = c.Ctl<TBitBtn>("PanelUFSMax", "BBZonaClimatica", {1166, 670, 105, 25}, "Ocultar");
  PanelUFSMax->Hide();
  // Brought to the front so that, once shown, it covers PEquipos and the tab contents created
  // before it.
  PanelUFSMax->BringToFront();
}

// Uses the pointers and names CreateControls made, so it has to run after it; a name missing from
// the form would leave Control without a control to bind.
void TTEquipos::BindEvents() {
  OnCreate = Bind(this, &TTEquipos::FormCreate);
  OnActivate = Bind(this, &TTEquipos::FormActivate);
  OnClose = Bind(this, &TTEquipos::FormClose);
  TSEquipos->OnShow = Bind(this, &TTEquipos::TSEquiposShow);
  BitBtn13->OnClick = Bind(this, &TTEquipos::BitBtn13Click);
  BitBtn20->OnClick = Bind(this, &TTEquipos::BitBtn20Click);
  BitBtn5->OnClick = Bind(this, &TTEquipos::BitBtn5Click);
  BitBtn3->OnClick = Bind(this, &TTEquipos::BitBtn3Click);
  BitBtn1->OnClick = Bind(this, &TTEquipos::BitBtn3Click);
  BBZonaClimatica->OnClick = Bind(this, &TTEquipos::BBZonaClimaticaClick);

  // The check of every entry and exit of the 46 checked edits.
  for (const std::string& nombre : EditsComprobados()) {
    // The edits are looked up by name from the list EditsComprobados returns; each gets the same
    // handler for entering and leaving.
    TEdit* edit = Control<TEdit>(nombre);
    edit->OnEnter = Bind(this, &TTEquipos::EditfExit);
    edit->OnExit = Bind(this, &TTEquipos::EditfExit);
  }
  // The area and count validators.
  for (const TipoServicio& t : TiposServicio()) {
    // Each service type has two validated edits: its area edit, checked with key "Area", and its
    // count edit, checked with key "Entero".
    for (const auto& [nombre, clave] : {std::pair{t.EditArea, "Area"}, std::pair{t.EditNumero, "Entero"}}) {
      TEdit* edit = Control<TEdit>(nombre);
      // The key is copied into a string that the lambda captures by value, so each handler carries
      // its own key.
      const std::string k = clave;
      // One lambda serves both events through chained assignment. It captures the edit pointer, so
      // Valida gets the right edit without looking at the sender.
      edit->OnEnter = edit->OnExit = [this, edit, k](TObject*) { Valida(edit, k); };
    }
  }
  // The choices that only refresh the panels.
  for (const char* nombre : {"RGACSTipo",
                             "RGACSComb",
                             "RBExistenciaAcumuladorACS",
                             "RGMixtoTipo",
                             "RGMixtoComb",
                             "RBExistenciaAcumuladorMixto",
                             "RGRadTipoCale",
                             "RGRadCombCale",
                             "RGRadTipoCaleRefri",
                             "RGRadCombCaleRefri",
                             "CBRadiadoresCale",
                             "CBUnizonaElectricoCale",
                             "CBUnizonaDescCale",
                             "CBUnizonaDesRefri",
                             "CBUnizonaRefri",
                             "CBConductosRefri",
                             "CBExpDirectaRefri",
                             "CBUnizonaCaleRefri",
                             "CBConductosCaleRefri",
                             "CBExpDirectaCaleRefri",
                             "CBUnizonaDesCaleRefri",
                             "CBRadiadoresCaleRefri",
                             "CBUnizonaElectricoCaleRefri"})
    Control<TControl>(nombre)->OnClick = Bind(this, &TTEquipos::PanelClick);
  // This choice and the two check boxes below get their own handlers instead of PanelClick.
  Control<TControl>("RGTipoCaleRefri")->OnClick = Bind(this, &TTEquipos::RGTipoCaleRefriClick);
  Control<TControl>("CBCalefMedio")->OnClick = Bind(this, &TTEquipos::CBCalefMedioClick);
  Control<TControl>("CBRefrigMedio")->OnClick = Bind(this, &TTEquipos::CBRefrigMedioClick);

  RGTipoServicio->OnClick = Bind(this, &TTEquipos::RGTipoServicioClick);
  LVSistemas->OnClick = Bind(this, &TTEquipos::LVSistemasClick);
  BBNuevoServicioEquipo->OnClick = Bind(this, &TTEquipos::BBNuevoServicioEquipoClick);
  BBModificaServicio->OnClick = Bind(this, &TTEquipos::BBModificaServicioClick);
  BBEliminaServicio->OnClick = Bind(this, &TTEquipos::BBEliminarEquipoClick);
  BBCrearEquipo->OnClick = Bind(this, &TTEquipos::BBCrearEquipoClick);
  BBModificarEquipo->OnClick = Bind(this, &TTEquipos::BBModificarEquipoClick);
  BBEliminarEquipo->OnClick = Bind(this, &TTEquipos::BBEliminarEquipoClick);
  BBDefinicionNuevoSistema->OnClick = Bind(this, &TTEquipos::BBDefinicionNuevoSistemaClick);
}
