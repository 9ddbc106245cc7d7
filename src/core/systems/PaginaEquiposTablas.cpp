// The catalogues of the systems page: service kinds, choice items and their stored texts, the
// controls' first values, the entry checks, the colour-scheme controls and the controls the
// panels' refresh hides.
#include <stdexcept>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "core/systems/PaginaEquipos.h"

// Looks the control up in Textos without inserting anything, so asking for a control that was
// never set returns an empty string and leaves the map unchanged.
std::string EstadoEquipos::Texto(const std::string& control) const {
  const auto it = Textos.find(control);
  return it != Textos.end() ? it->second : std::string();
}

// Records the same text in Textos and, with its exact number, in Mostrados. Tecleado then stays
// false until someone changes Textos for this control, so Valor can return the exact number rather
// than re-reading a rounded text.
void EstadoEquipos::PonValor(const std::string& control, double valor, const std::string& texto) {
  Textos[control] = texto;
  Mostrados[control] = {texto, valor};
}

// A control counts as typed when nothing was ever shown in it or its current text differs from the
// shown one. For example, after PonValor("X", 0.9, "0,9") this returns false; once Textos["X"]
// becomes "0,8" it returns true.
bool EstadoEquipos::Tecleado(const std::string& control) const {
  const auto it = Mostrados.find(control);
  return it == Mostrados.end() || Texto(control) != it->second.Texto;
}

// Mostrados.at cannot throw here, because Tecleado is false only when the control has an entry. An
// untyped control gives back the stored double narrowed to float; a typed one is parsed from its
// current text.
float EstadoEquipos::Valor(const std::string& control) const {
  if (!Tecleado(control)) return static_cast<float>(Mostrados.at(control).Valor);
  return TFunBas::ParseReal(Texto(control));
}

// Returns -1 for a control with no recorded item, the same value EstadoInicial stores for combos
// with nothing chosen.
int EstadoEquipos::Item(const std::string& control) const {
  const auto it = Items.find(control);
  return it != Items.end() ? it->second : -1;
}

// A control missing from Marcas reads as unticked.
bool EstadoEquipos::Marcado(const std::string& control) const {
  const auto it = Marcas.find(control);
  return it != Marcas.end() && it->second;
}

// Visibles is a set, so showing a control twice or hiding one that is not shown changes nothing.
void EstadoEquipos::Muestra(const std::string& control, bool visible) {
  if (visible) {
    Visibles.insert(control);
  } else {
    Visibles.erase(control);
  }
}

// ---- service kinds ------------------------------------------------------------------------------

const std::vector<TipoServicio>& TiposServicio() {
  // clang-format off
  static const std::vector<TipoServicio> kTipos = {
      {0, "Calefacción + Refrigeración", "Calefaccion+Refrigeracion", "PanelCaleRefri",
       "Equipos de Refrigeración y/o Calefacción", "ENEquiposCaleRefri", "EAcondSistemaCalefRefrig", "LCalefRefrig",
       "Calefac+Refrig.", "Calef+Refrig", false, true, true},
      {1, "Refrigeración", "Refrigeracion", "PanelRefri", "Equipos de Refrigeración", "ENEquiposRefri",
       "EAcondSistemaRefrig", "LRefri", "en refrigeración", "Refrigeración", false, false, true},
      {2, "Calefacción", "Calefaccion", "PanelCale", "Equipos de Calefacción", "ENEquiposCale", "EAcondSistemaCalef",
       "LCale", "en calefacción", "Calefacción", false, true, false},
      {3, "ACS", "ACS", "PanelACS", "Equipos de ACS", "ENEquiposACS", "EAcondSistemaACS", "LACS", "ACS", "ACS",
       true, false, false},
      {4, "ACS + Calefacción", "ACS+Calefaccion", "PanelMixto", "Equipos Mixto de ACS + Calefacción",
       "ENEquiposMixto", "EAcondSistemaACSCalefac", "LACSCalef", "ACS+Calefacción", "ACS+Calef", true, true, false},
  };
  // clang-format on
  return kTipos;
}

// Searches the table in order and returns a pointer into the static vector, which stays valid for
// the whole program. Any item outside 0–4, such as -1 for no choice, gives nullptr.
const TipoServicio* TipoDeItem(int item) {
  for (const TipoServicio& t : TiposServicio())
    if (t.Item == item) return &t;
  return nullptr;
}

// Compares against the Tipo text exactly, with no change of case or accents, and returns nullptr
// when no kind matches.
const TipoServicio* TipoDeTexto(const std::string& tipo) {
  for (const TipoServicio& t : TiposServicio())
    if (tipo == t.Tipo) return &t;
  return nullptr;
}

// ---- choices ------------------------------------------------------------------------------------

namespace {

// Each stored text equals its shown text. Four combo controls share this list, and unlike the
// radio-group fuel lists it starts with Electricidad.
const std::vector<OpcionEleccion> kEnergias = {{"Electricidad", "Electricidad"},
                                               {"GasNatural", "GasNatural"},
                                               {"Gasoleo", "Gasoleo"},
                                               {"Fuel-oil", "Fuel-oil"},
                                               {"GLP", "GLP"},
                                               {"Carbon", "Carbon"},
                                               {"Biomasa", "Biomasa"}};

// Each entry pairs the control names that share one option list with the (shown, stored) pairs,
// and a control's item index picks the pair by position. For example, item 1 of RGACSComb stores
// "Gasoleo". RGMixtoComb's list stops at Carbón, so the two fuel lists have different lengths.
const std::vector<Eleccion>& Elecciones() {
  static const std::vector<Eleccion> kElecciones = {
      {{"RGACSTipo"},
       {{"Caldera convencional", "Convencional"},
        {"Bomba de calor aire-agua", "Bomba de calor"},
        {"Caldera eléctrica", "Electrica"}}},
      {{"RGMixtoTipo", "RGRadTipoCale", "RGRadTipoCaleRefri"},
       {{"Caldera baja temperatura", "Baja temperatura"},
        {"Caldera condensación", "Condensacion"},
        {"Caldera de biomasa", "Biomasa"},
        {"Caldera convencional", "Convencional"},
        {"Bomba calor aire-agua", "Bomba de calor"},
        {"Caldera eléctrica", "Electrica"}}},
      {{"RGACSComb"},
       {{"Gas Natural", "GasNatural"},
        {"Gasóleo", "Gasoleo"},
        {"Fuel-oil", "Fuel-oil"},
        {"GLP", "GLP"},
        {"Carbón", "Carbon"},
        {"Biomasa", "Biomasa"}}},
      {{"RGMixtoComb", "RGRadCombCale", "RGRadCombCaleRefri"},
       {{"Gas Natural", "GasNatural"},
        {"Gasóleo", "Gasoleo"},
        {"Fuel-oil", "Fuel-oil"},
        {"GLP", "GLP"},
        {"Carbón", "Carbon"}}},
      {{"CBCaleMedioTipoCombCale", "CBCaleMedioTipoCombCaleRefri", "CBRefriMedioTipoCombRefri",
        "CBRefriMedioTipoCombCaleRefri"},
       kEnergias},
      {{"RBExistenciaAcumuladorACS", "RBExistenciaAcumuladorMixto"}, {{"Con ", "Si"}, {"Sin ", "No"}}},
      {{"RGTipoCaleRefri"}, {{"Sólo Frío", "0"}, {"Bomba Calor", "1"}}},
  };
  return kElecciones;
}

}  // namespace

// Returns the first entry whose control list contains the name. A control with no list, such as
// RGTipoServicio, throws std::out_of_range even though EstadoInicial gives it an item.
const Eleccion& EleccionDe(const std::string& control) {
  for (const Eleccion& e : Elecciones())
    for (const char* c : e.Controles)
      if (control == c) return e;
  throw std::out_of_range("No hay lista de opciones para " + control);
}

// ---- first values -------------------------------------------------------------------------------

EstadoEquipos EstadoInicial() {
  EstadoEquipos e;
  // The decimal texts below are built with the platform's decimal separator, so they read like the
  // user's own input, for example "0,9" or "0.9".
  const std::string sep(1, DecimalSeparator());
  // Every service kind starts with one piece of equipment and zero area, keyed by that kind's own
  // edit names.
  for (const TipoServicio& t : TiposServicio()) {
    e.Textos[t.EditNumero] = "1";
    e.Textos[t.EditArea] = "0";
  }
  e.Textos["NombreSistema"] = "ACS";
  for (const char* c :
       {"EditQcalorNACS", "EditQcalorMixto", "EditQcalorRadiadCale", "EditQcalorRadiadCaleRefri"})
    e.Textos[c] = "24";
  for (const char* c : {"EditRendNACS", "EditRendMixto", "EditRendRadiadCale", "EditRendRadiadCaleRefri"})
    e.Textos[c] = "90";
  for (const char* c : {"EditCalorACS",
                        "EditWeACS",
                        "EditCalorMixto",
                        "EditWeMixto",
                        "EditQcalorRadiaBCCale",
                        "EditPotConRadiaBCCale",
                        "EditQcalorRadiaBCCaleRefri",
                        "EditPotConRadiaBCCaleRefri",
                        "EditQcalorRadiadElecCale",
                        "EditWeRadiadElecCale",
                        "EditQcalorRadiadElecCaleRefri",
                        "EditWeRadiadElecCaleRefri",
                        "EditQTRefSFRefri",
                        "EditQSRefSFRefri",
                        "EditWeRefSFRefri",
                        "EditQTRefSFCaleRefri",
                        "EditQSRefSFCaleRefri",
                        "EditWeRefSFCaleRefri",
                        "EditQTRefBC",
                        "EditQSRefBC",
                        "EditWeRefBC",
                        "EditQCCalBC",
                        "EditWeCalBC"})
    e.Textos[c] = "1";
  // Builds the tank edits for both suffixes, for example EditVolAcumACS and EditTaCale. These are
  // the same names the entry checks list.
  for (const char* sufijo : {"ACS", "Cale"}) {
    const std::string s = sufijo;
    e.Textos["EditVolAcum" + s] = "100";
    e.Textos["EditUA" + s] = "1";
    e.Textos["EditTa" + s] = "80";
    e.Textos["EditTb" + s] = "60";
  }
  e.Textos["EditTimpACS"] = "50";
  e.Textos["EditTimpCalef"] = "80";
  // The chained assignment gives both heating efficiency edits the same text, for example "0,9"
  // when the separator is a comma.
  e.Textos["ECalefRendCale"] = e.Textos["ECaleRendCaleRefri"] = "0" + sep + "9";
  e.Textos["ERefriRendRefri"] = e.Textos["ERefriRendCaleRefri"] = "2" + sep + "5";

  // Assigning replaces the whole Items map. RGTipoServicio 3 is the ACS row of TiposServicio,
  // which matches NombreSistema "ACS". Index 3 in the boiler lists is "Convencional", index 1 in
  // the fuel lists is "Gasoleo", and RGTipoCaleRefri 1 stores "1". The four combos start at -1,
  // meaning nothing chosen.
  e.Items = {{"RGTipoServicio", 3},
             {"RGACSTipo", 0},
             {"RGACSComb", 1},
             {"RBExistenciaAcumuladorACS", 1},
             {"RGMixtoTipo", 3},
             {"RGMixtoComb", 1},
             {"RBExistenciaAcumuladorMixto", 1},
             {"RGRadTipoCale", 3},
             {"RGRadCombCale", 1},
             {"RGRadTipoCaleRefri", 3},
             {"RGRadCombCaleRefri", 1},
             {"RGTipoCaleRefri", 1},
             {"CBCaleMedioTipoCombCale", -1},
             {"CBRefriMedioTipoCombRefri", -1},
             {"CBCaleMedioTipoCombCaleRefri", -1},
             {"CBRefriMedioTipoCombCaleRefri", -1}};
  // These ten boxes start unticked and the seven in the next loop start ticked. Any box in neither
  // list reads as false through Marcado.
  for (const char* c :
       {"CBUnizonaElectricoCale", "CBUnizonaDescCale", "CBUnizonaDesRefri", "CBConductosRefri",
        "CBExpDirectaRefri", "CBConductosCaleRefri", "CBExpDirectaCaleRefri", "CBUnizonaDesCaleRefri",
        "CBRadiadoresCaleRefri", "CBUnizonaElectricoCaleRefri"})
    e.Marcas[c] = false;
  for (const char* c : {"CBRadiadoresCale", "CBUnizonaRefri", "CBUnizonaCaleRefri", "CBCalefMedio",
                        "CBRefrigMedio", "CBACS", "CBMixto"})
    e.Marcas[c] = true;
  return e;
}

// ---- entry checks -------------------------------------------------------------------------------

const std::vector<ComprobacionEdit>& ComprobacionesEntradas() {
  // The entries pair an edit's name with the kind of check it gets. Their order matters:
  // EditsComprobados takes entries by position, not by name.
  static const std::vector<ComprobacionEdit> kComprobaciones = {
      {"Editf", "AporteSolar"},
      {"EditQcalorNACS", "PotACS"},
      {"EditRendNACS", "RendACS"},
      {"EditCalorACS", "PotBCACS"},
      {"EditWeACS", "ConBCACS"},
      {"EditQcalorMixto", "PotACS"},
      {"EditRendMixto", "Rend"},
      {"EditCalorMixto", "PotBCACS"},
      {"EditWeMixto", "ConBCACS"},
      {"EditQcalorRadiadCale", "PotCale"},
      {"EditRendRadiadCale", "RendCale"},
      {"EditQcalorRadiaBCCale", "PotBCCale"},
      {"EditPotConRadiaBCCale", "ConBCCale"},
      {"EditQcalorRadiadCaleRefri", "PotCale"},
      {"EditRendRadiadCaleRefri", "RendCale"},
      {"EditQcalorRadiaBCCaleRefri", "PotBCCale"},
      {"EditPotConRadiaBCCaleRefri", "ConBCCale"},
      {"EditVolAcumACS", "VolumenAcu"},
      {"EditUAACS", "UA"},
      {"EditTaACS", "Talta"},
      {"EditTbACS", "Tbaja"},
      {"EditVolAcumCale", "VolumenAcu"},
      {"EditUACale", "UA"},
      {"EditTaCale", "Talta"},
      {"EditTbCale", "Tbaja"},
      {"EditTimpACS", "TACS"},
      {"EditTimpCalef", "TCalef"},
      {"EditQcalorRadiadElecCale", "PotElecCale"},
      {"EditWeRadiadElecCale", "ConElecCale"},
      {"EditQcalorRadiadElecCaleRefri", "PotElecCale"},
      {"EditWeRadiadElecCaleRefri", "ConElecCale"},
      {"ECalefRendCale", "RendGeneral"},
      {"ERefriRendRefri", "RendGeneral"},
      {"ECaleRendCaleRefri", "RendGeneral"},
      {"ERefriRendCaleRefri", "RendGeneral"},
      {"EditQTRefSFRefri", "QTRef"},
      {"EditQSRefSFRefri", "QSRef"},
      {"EditWeRefSFRefri", "CSRef"},
      {"EditQTRefSFCaleRefri", "QTRef"},
      {"EditQSRefSFCaleRefri", "QSRef"},
      {"EditWeRefSFCaleRefri", "CSRef"},
      {"EditQTRefBC", "QTRef"},
      {"EditQSRefBC", "QSRef"},
      {"EditWeRefBC", "CSRef"},
      {"EditQCCalBC", "QTCal"},
      {"EditWeCalBC", "CTCal"},
      {"ENEquiposACS", "Entero"},
      {"ENEquiposMixto", "Entero"},
      {"ENEquiposCale", "Entero"},
      {"ENEquiposRefri", "Entero"},
      {"ENEquiposCaleRefri", "Entero"},
      {"ESAcondConEquiposC", "Area"},
      {"ESAcondConEquiposR", "Area"},
  };
  return kComprobaciones;
}

std::vector<std::string> EditsComprobados() {
  std::vector<std::string> edits;
  // The first 46 entries run from Editf to EditWeCalBC. The seven equipment-count and area edits
  // at the end are left out. Inserting an entry earlier in the table shifts which edits fall
  // inside the 46.
  for (size_t i = 0; i < 46; ++i) edits.emplace_back(ComprobacionesEntradas()[i].Edit);
  return edits;
}

// Seventeen control names, returned as the same static vector on every call.
const std::vector<const char*>& ControlesEsquemaColor() {
  static const std::vector<const char*> kControles = {
      "PEquipos",       "GBGeneralesm2", "PanelCalderaACS", "PACSBCPot",   "PMixtoPot",   "PMixtoPotBC",
      "RGACSTipo",      "RGMixtoTipo",   "RGACSComb",       "RGMixtoComb", "GBMixtoTimp", "RGTipoServicio",
      "PanelCaleRefri", "PanelCale",     "PanelRefri",      "PanelMixto",  "PanelACS"};
  return kControles;
}

// The last fifteen names are the label, area edit and panel of each of the five service kinds.
// They must stay matched to the columns of TiposServicio if a kind is added or renamed.
const std::vector<const char*>& ControlesOcultables() {
  static const std::vector<const char*> kControles = {
      "PACSBCPot", "PanelCalderaACS", "RGACSComb", "GBAcumulACS", "PMixtoPotBC", "PMixtoPot", "RGMixtoComb",
      "GBAcumulMixto", "RGRadTipoCale", "PRadiaPotBCCale", "PRadiadoresPotCale", "PRadiadoresElecPotCale",
      "PDescCale", "PDescRefri", "PfrioPotRefri", "RGRadCombCale", "RGTipoCaleRefri",
      "PSoloFrioAireAirePotCaleRefri", "PBCAireAirePotCaleRefri", "PDescCaleRefri", "ECaleRendCaleRefri",
      "CBCaleMedioTipoCombCaleRefri", "ERefriRendCaleRefri", "CBRefriMedioTipoCombCaleRefri",
      "RGRadTipoCaleRefri", "PRadiaPotBCCaleRefri", "PRadiadoresPotCaleRefri", "RGRadCombCaleRefri",
      "PRadiadoresElecPotCaleRefri",
      // the five area labels and edits, and the five panels
      "LCalefRefrig", "EAcondSistemaCalefRefrig", "LRefri", "EAcondSistemaRefrig", "LCale",
      "EAcondSistemaCalef", "LACS", "EAcondSistemaACS", "LACSCalef", "EAcondSistemaACSCalefac",
      "PanelCaleRefri", "PanelRefri", "PanelCale", "PanelACS", "PanelMixto"};
  return kControles;
}

// The six tree buttons. EstadoBotones names a subset of them as visible for each level.
const std::vector<const char*>& BotonesDelArbol() {
  static const std::vector<const char*> kBotones = {"BBNuevoServicioEquipo", "BBModificaServicio",
                                                    "BBEliminaServicio",     "BBCrearEquipo",
                                                    "BBModificarEquipo",     "BBEliminarEquipo"};
  return kBotones;
}

// Level 1 shows three buttons and level 2 shows two and turns ServicioEditable off. Any other
// value falls to default and shows only BBNuevoServicioEquipo. TipoHabilitado is set true only for
// level 0, so, for example, -1 sets it false. Fields a case does not assign keep BotonesArbol's
// defaults.
BotonesArbol EstadoBotones(int nivel) {
  BotonesArbol b;
  switch (nivel) {
    case 1:
      b.Visibles = {"BBModificaServicio", "BBEliminaServicio", "BBCrearEquipo"};
      break;
    case 2:
      b.Visibles = {"BBModificarEquipo", "BBEliminarEquipo"};
      b.ServicioEditable = false;
      break;
    default:  // an empty tree, or the root
      b.Visibles = {"BBNuevoServicioEquipo"};
      b.TipoHabilitado = nivel == 0;
      break;
  }
  return b;
}
