// The residential systems page "Equipos" without its window: the state of the page's controls as
// a plain record, and every rule of the page as a function over that record and the building.
//
// The page edits the residential services of the active building (hot water, heating, cooling
// and two combinations), each with its equipment records (Instalaciones), and the building's
// installed solar share of hot water. The window copies its controls into an EstadoEquipos (edit
// texts, the item of each radio group and combo box, the tick of each radio button and check
// box, which controls are shown), calls these functions and copies the record back; so every rule
// runs and is tested here, without a window.
//
// Controls are named as the window names them ("EditQcalorNACS", "RGACSTipo", ...). A control the
// record does not hold reads as "" (edits), -1 (no item chosen), unticked and hidden.
//
// Numbers are shown in fixed notation with five significant digits and the decimals each member
// has, in the program's decimal separator; a record's value or a service's area that those
// decimals would show as another number is shown with the digits it needs (TextoDeValor: a
// boiler's 95,6 % reads "95,6" on a field of no decimals). An edit that shows a value of the
// project (a record's count, powers and efficiencies, a service's areas, the area totals, the
// installed solar share) remembers that value in the record's Mostrados: while the edit's text is
// still the one shown it stands for that value (a total of 140,004 m2 shown as 140,00 is read back
// as 140,004), and only a changed text is checked and read with TFunBas::ParseReal (comma or
// point). Labels (NombreEquipo) join
// the edits' texts as they stand, not the numbers they hold.
//
// Messages (value checker, area checks, the single-zone rule) go through the core's MessageBox
// with the page's Spanish texts and titles; a refused action changes nothing in the building.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/model/Registros.h"

class Edificio;
class SistemaResidencial;

// ---- the record ---------------------------------------------------------------------------------

// A value of the project shown in an edit: the text it was shown as, and the value itself.
struct ValorMostrado {
  std::string Texto;
  double Valor = 0;
  bool operator==(const ValorMostrado&) const = default;
};

struct EstadoEquipos {
  std::map<std::string, std::string> Textos;       // edits
  std::map<std::string, int> Items;                // radio groups and combo boxes; -1 = no item
  std::map<std::string, bool> Marcas;              // radio buttons and check boxes
  std::set<std::string> Visibles;                  // controls shown (their own flag)
  std::map<std::string, ValorMostrado> Mostrados;  // edits showing a value of the project

  std::string Texto(const std::string& control) const;
  // Shows `valor` in an edit as `texto` and remembers it.
  void PonValor(const std::string& control, double valor, const std::string& texto);
  // Whether the edit's text is other than the one a value was shown as (or none was shown).
  bool Tecleado(const std::string& control) const;
  // The number an edit stands for: the value shown while its text is unchanged, the text read
  // with TFunBas::ParseReal otherwise.
  float Valor(const std::string& control) const;
  int Item(const std::string& control) const;
  bool Marcado(const std::string& control) const;
  bool Visible(const std::string& control) const { return Visibles.count(control) != 0; }
  void Muestra(const std::string& control, bool visible);

  bool operator==(const EstadoEquipos&) const = default;
};

// The controls as the window opens (before any record is shown), the panels' visibility not yet
// decided: RefreshEquipmentPanels does that.
EstadoEquipos EstadoInicial();

// ---- catalogues ---------------------------------------------------------------------------------

// One service kind: item of RGTipoServicio, its caption, the kind text a service stores, its
// panel and count edit, its area edit and label, the default name a new choice puts into
// NombreSistema, and which of the hot-water / heating / cooling areas take the area edit's value.
struct TipoServicio {
  int Item;
  const char* Caption;
  const char* Tipo;
  const char* Panel;
  const char* PanelCaption;
  const char* EditNumero;
  const char* EditArea;
  const char* EtiquetaArea;
  const char* CaptionArea;
  const char* NombreDefecto;
  bool AreaACS, AreaCalefaccion, AreaRefrigeracion;
};
const std::vector<TipoServicio>& TiposServicio();
// The kind of an item (0..4) or of a kind text; nullptr for any other.
const TipoServicio* TipoDeItem(int item);
const TipoServicio* TipoDeTexto(const std::string& tipo);

// A choice control: the captions of its items and the text a record stores for each.
struct OpcionEleccion {
  const char* Caption;
  const char* Texto;
};
struct Eleccion {
  std::vector<const char*> Controles;
  std::vector<OpcionEleccion> Opciones;
};
// "RGACSTipo", "RGMixtoTipo" (and the two radiator kinds), "RGACSComb", "RGMixtoComb" (and the
// two radiator fuels), the four energy combo boxes, the two storage choices.
const Eleccion& EleccionDe(const std::string& control);

// A value of a record shown in an edit, with its decimals.
struct ValorEdit {
  float Instalaciones::*Miembro;
  const char* Edit;
  int Decimales;
};

// One row of the entry checks: the edit and its quantity keyword.
struct ComprobacionEdit {
  const char* Edit;
  const char* Clave;
};
// The 53 checks, in the order they run.
const std::vector<ComprobacionEdit>& ComprobacionesEntradas();
// The 46 edits whose entry and exit run the checks.
std::vector<std::string> EditsComprobados();

// The seventeen controls the colour scheme paints, in order.
const std::vector<const char*>& ControlesEsquemaColor();

// Every control RefreshEquipmentPanels hides before it shows those of the chosen kind.
const std::vector<const char*>& ControlesOcultables();

// ---- panels and records -------------------------------------------------------------------------

// The visibility step of RefreshEquipmentPanels: shows the panel of the kind chosen in
// RGTipoServicio with the group boxes of the choices inside it, writes "0" into the four other
// area edits and chooses the default item of an energy combo box of that kind that has none and
// is not shown (EligeEnergiasPorDefecto): a shown box without an item is a record's, whose
// energy is none of the list, and stays so until the user picks one.
void RefreshEquipmentPanels(EstadoEquipos& e);
// The default energy of each energy combo box of the chosen kind that has no item: "GasNatural"
// for heating, "Electricidad" for cooling; with `tambienMostradas` false only the boxes hidden.
void EligeEnergiasPorDefecto(EstadoEquipos& e, bool tambienMostradas);

// The equipment record the panel of the chosen kind describes, its label included; with no kind
// chosen, the page's defaults.
Instalaciones BuildInstalacionesFromForm(const EstadoEquipos& e);
// The page's defaults of a new record (not the building's default record).
Instalaciones InstalacionesDePagina();
// How an edit shows a record's value: fixed, with the decimals of its field ("92", "24,50"); a
// value those decimals would show as another number (a file's 95,5 % on a field of none reads
// "96", its 0,955 "1", which the messages about the record cite as "0,955") as a field shows a
// figure, with the fewest decimals that read back as the value held (TextoRealCorto: "95,5",
// "0,955", "1,5E-30").
std::string TextoDeValor(float valor, int decimales);
// Writes the record into the panel of `tipo` (a kind text); any other text changes nothing. Its
// values are shown as TextoDeValor writes them. The count is shown as a value of the project
// (EstadoEquipos::PonValor). A known-efficiency unit
// whose energy is none of the list (the starting value "1", an empty text) shows no energy
// chosen, as the calculation books it to none.
void ShowInstalaciones(const Instalaciones& r, const std::string& tipo, EstadoEquipos& e);

// ---- entry checks and hot-water data ------------------------------------------------------------

// The check run of every entry and exit of the 46 checked edits: the 53 checks in order, the
// installed solar share written into `edificio`, the two conditioned totals limited to the
// habitable area. An edit still showing a value of the project is neither checked nor stored:
// the solar share is written only when its text was changed, and the totals (read-only, shown
// from the services) are left as shown, even above the habitable area (a project's towel rails
// heat bathrooms its central heating heats too).
void CompruebaEntradas(EstadoEquipos& e, Edificio& edificio);
// Fills the group "ACS Global" from the building: solar share, daily demand, mains-water
// temperature and the minimum solar share (the latter two need the building's calculation
// object; without one they show 0).
void MuestraDatosACS(const Edificio& edificio, EstadoEquipos& e);
// The habitable area (m2): the building's floor, as the calculation shares the services' demand
// over it: zone 0's floor area, the sum of the zones' areas (a negative one counting 0) in a
// building of several zones, 0 for a building without zones.
float SueloHabitable(const Edificio& edificio);

// ---- the systems tree ---------------------------------------------------------------------------

// An area as the tree writes it: five significant digits and two decimals, "--" for zero.
std::string TextoArea(float area);
// The service's node text: its name, a blank and its three areas joined by "/".
std::string TextoServicio(const SistemaResidencial& s);

struct NodoEquipos {
  std::string Texto;
  int Nivel;  // 0 root, 1 service, 2 record
};
// The tree of the building: the root "Edificio", each service and its records, depth first.
std::vector<NodoEquipos> NodosSistemas(const Edificio& edificio);

// The sums of the three areas over the building's services, accumulated as floats in list order.
struct AreasServicio {
  float ACS = 0;
  float Calefaccion = 0;
  float Refrigeracion = 0;
  bool operator==(const AreasServicio&) const = default;
};
AreasServicio TotalesAreas(const Edificio& edificio);
// Writes the three totals into ESAcondConEquiposACS, ...C and ...R.
void MuestraTotales(const Edificio& edificio, EstadoEquipos& e);

// The absolute index of service k's node (k counted from 1).
int IndiceServicio(const Edificio& edificio, int k);

// The located service and record, both counted from 1; 0 when none.
struct SeleccionEquipos {
  int Servicio = 0;
  int Equipo = 0;
  bool operator==(const SeleccionEquipos&) const = default;
};
// The pair of the node at absolute index `nodo` of the building's tree. A record node gives its
// service and record, a service node its service and record 1; the root keeps `previa` (and a
// tree of the root alone gives 0, 0).
SeleccionEquipos LocalizaSeleccion(const Edificio& edificio, int nodo, SeleccionEquipos previa);
// Whether the pair names a service of the building and, when the service has records, one of them.
bool SeleccionValida(const Edificio& edificio, SeleccionEquipos s);

// Writes the service's name, areas (TextoDeValor) and kind into the service controls: only its
// kind's area edit and label shown (none for a kind text that matches no kind, whose item stays).
void ShowServicio(const SistemaResidencial& s, EstadoEquipos& e);

// What the tree's selection allows: the buttons shown, whether the kind can be chosen and whether
// the name and areas can be typed. `nivel` is the selected node's level, -1 for an empty tree.
struct BotonesArbol {
  std::vector<const char*> Visibles;
  bool TipoHabilitado = false;
  bool ServicioEditable = true;
};
BotonesArbol EstadoBotones(int nivel);
// The six tree buttons.
const std::vector<const char*>& BotonesDelArbol();

// ---- editing checks and actions -----------------------------------------------------------------

// A visible area edit whose value is not above zero: the message, and true (refused).
bool RechazaAreaCero(const EstadoEquipos& e, bool creando);
// A single-zone known-efficiency unit of the heating-and-cooling panel that neither heats nor
// cools: the message, and true.
bool RechazaUnizona(const EstadoEquipos& e);
// A record on the panel whose rated figures lie beyond what its kind of generator can deliver
// (DominioEquipos.h, MotivoGeneradorImposible): a unit of known seasonal efficiency its energy
// cannot give (above 2 on a gaseous or liquid fuel, above 1,2 on a solid one, above 15 on
// electricity), a heat pump, air conditioner or electric heater whose output is less than a tenth
// of its power drawn (a power typed in W: 1250 for 1,25 kW) or more than its kind gives, a boiler
// holding a project's efficiency beyond its kind's: the message, with what is wrong and what to
// correct, and true (the record is not made nor changed: `creando` says which, and a record being
// changed stays as it was). Each figure's own check (an efficiency of 0,6 to 6, a power of 0,1 or
// 1 to 99 999 kW) runs as it is typed, when the other figure or the energy beside it may not be
// typed or chosen yet (the energy box starts at "GasNatural"): the pair is held when the record is
// made or changed.
bool RechazaEquipoImposible(const EstadoEquipos& e, bool creando);
// The area checks of a new service against the habitable area H (m2), with the totals shown on
// the page; one message per failed check. `raizElegida` is false when a service or record is
// selected (nothing is checked then).
bool CheckAreasForNewService(const EstadoEquipos& e, float habitable, bool raizElegida);
// The same for the changes of service `s`, whose own areas leave the totals first.
bool CheckAreasForModifiedService(const EstadoEquipos& e, float habitable, const SistemaResidencial& s);

// The three areas a service of the chosen kind takes from its area edit.
AreasServicio AreasDeEstado(const EstadoEquipos& e);
// A new service of the chosen kind, named as NombreSistema, with `registro` as its first record.
SistemaResidencial* CreaServicio(const EstadoEquipos& e, const Instalaciones& registro);
// Writes the name and the three areas of the chosen kind into `s` (its kind stays).
void ModificaServicio(const EstadoEquipos& e, SistemaResidencial& s);
// A new choice of kind: the five area edits "0", the kind's default name, only its area edit
// shown, and the default energy of its energy combo boxes that have none.
void EligeTipoServicio(EstadoEquipos& e);
