// The rating panel of the results window, worked out without any window.
//
// Six class scales (heating and cooling demand, heating, cooling, hot-water and total CO2) are
// drawn over a scale picture: seven limit texts on the rows A..G, a letter text, the class colour,
// and the tops of the arrow and of the letter panel. The class shown is the letter the rating
// printed: the arrow's tip and the letter panel's middle lie on the bar of its row (FilasEscalas.h,
// the rows the picture paints), well inside it (kMargenPunta and kMargenPanel rows from either
// end, whatever the value), placed along it in proportion to where the value lies between the
// class's bounds, and the limit text of that row holds the value. Below them run the service
// lines: fuel and seasonal efficiency of the defined services, the default system's, the demand
// no system covers and the global efficiencies, for heating, cooling and hot water alike.
//
// A seasonal efficiency is the demand met over the final energy used to meet it. A line shows it
// only when it is a finite number above 0 and within what the equipment of the use can reach
// (DominioEquipos.h: 1,2 for boilers, 1 for electric heaters, 15 for heat pumps and coolers);
// otherwise the line is not shown, since no figure of it would be true. A building refused for
// its measures (no floor, a floor of 1E-30 m2, storeys lower than their slabs) shows no
// efficiency at all: its demand and its energy are figures of no building.
//
// Everything here is a pure function of the calculation summary, the general data, the
// building's services and the floor area; the window only copies the result into its controls.
// Each call describes the whole panel: a line or panel that is not part of the result is hidden.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/BaseCalculo.h"
#include "core/results/FilasEscalas.h"

class Edificio;

namespace resultados {

// Colours in the 0x00BBGGRR form of the window layer.
inline constexpr unsigned kColorClaseA = 0x008000;  // green
inline constexpr unsigned kColorClaseB = 0x00FF00;  // lime
inline constexpr unsigned kColorClaseC = 5759649;   // 0x0057E2A1
inline constexpr unsigned kColorClaseD = 0x00FFFF;  // yellow
inline constexpr unsigned kColorClaseE = 5759735;   // 0x0057E2F7
inline constexpr unsigned kColorClaseG = 0x0000FF;  // red

// The six scales in the order the panel fills them.
enum class Escala { DemandaCalef, DemandaRefrig, EmisionesCalef, EmisionesRefrig, EmisionesACS, EmisionesTotales };
inline constexpr int kNumEscalas = 6;

struct EscalaCalificacion {
  // False when the scale is not rated (the letter "( - )": a cooling scale where cooling is not
  // rated, a tertiary scale its reference building has nothing of): its limit labels AB..EF, its
  // letter panel and its arrow are hidden and nothing else below is meaningful.
  bool Calificada = true;
  std::string Limites[7];  // texts beside bands A..G (AB, BC, CD, DE, EF, FG, G)
  std::string TextoLetra;  // letter + " " + value
  int Clase = 0;           // 0 A .. 6 G: the letter printed
  unsigned Color = 0;      // colour of the letter panel
  float Fraccion = 0;      // where the value lies between the class's bounds (at most 1)
  int TopFlecha = 0;       // its tip, kPuntaFlecha below, kMargenPunta rows inside the class's bar
  int TopPanel = 0;        // its middle, kMedioPanelLetra below, kMargenPanel rows inside it
};

// The limit texts beside the bands A..G of a scale of limits L0..L5 (boundaries A|B .. F|G), with
// one decimal: on five classes E reads from the D|E limit up and F and G are blank (one blank
// each); on seven, E, F and G read the bounds the rating gives those letters (InicioClaseF,
// InicioClaseG), and a class left empty is blank. The panel and the certificate's rating tables
// print these.
std::array<std::string, 7> TextosLimites(const float limites[6], bool sieteClases);

// One scale: value v, limits L0..L5 (boundaries A|B .. F|G), the letter the rating gave, the
// certification kind ("Nuevo", "Existente" or another text), whether the building is tertiary
// (band G is then 0.5 wide above L5, else 40) and whether the scale drawn under the panel has
// seven classes (EscalaClases.h; a new building never has). The limit texts are those of the
// scale drawn: on five classes E reads from the D|E limit up and F and G are blank; on seven, E,
// F and G read the bounds the rating gives those letters (a class left empty by a limit of 0 is
// blank). The letter printed decides the band and the colour; a text that names no class of the
// scale (A..E on five classes, A..G on seven) falls back on the value's place among the limits.
EscalaCalificacion CalculaEscala(Escala escala, float v, const float limites[6], const std::string& letra,
                                 const std::string& tipoCertificacion, bool terciario,
                                 bool sieteClases = true);

// Colour of a class letter "A".."G" on the maximum-class panel (F shares E's colour there);
// nothing for any other text.
std::optional<unsigned> ColorLetraMaxima(const std::string& letra);

// The fuel of each use over the equipment of the services that serve some floor of it (ServiciosACS.h,
// the services the calculation shares its demand over) that may meet some of it (DominioEquipos.h,
// PuedeCubrir: a record left out or beyond its domain books no fuel): "" when none names one, the
// fuel when all agree, "Varios" when they differ; and the largest seasonal efficiency the
// equipment of those services can reach (DominioEquipos.h; 0 when not known, which bounds nothing).
struct CombustiblesServicios {
  std::string ACS, Calefaccion, Refrigeracion;
  float MaximoACS = 0, MaximoCalefaccion = 0, MaximoRefrigeracion = 0;
};
CombustiblesServicios CalculaCombustibles(const Edificio& edificio);

// Service lines; a line is shown when it holds a text.
struct LineasServicio {
  std::optional<std::string> RendCale, CombCale, RendCaleDef, CombCaleDef, RendCaleGlobal;
  std::optional<std::string> RendRefri, CombRefri, RendRefriDef, CombRefriDef, RendRefriGlobal;
  std::optional<std::string> RendACS, CombACS, RendACSDef, CombACSDef, RendACSGlobal;
  std::optional<std::string> NoCalor, NoFrio, NoACS;  // demand no system covers
};
// `superficie` divides the whole-building demands; 0 or less leaves the lines that need it out.
LineasServicio CalculaLineasServicio(const BaseCalculo& b, const CombustiblesServicios& combustibles,
                                     float superficie);

// The whole panel. A building that cannot be rated (Calificable.h) has no scale rated, no letter,
// no class colour and no figure of its run (gross hot-water demand, unserved demand; its services'
// fuels as the run can have booked them, and the seasonal efficiencies that lie in their domain,
// stay): SinCalificar holds the sentence that says why, empty otherwise.
struct PanelCalificacion {
  std::string SinCalificar;
  // The records the calculation leaves out (EquiposSinCobertura), one line each naming the record
  // and its service, why, and what met its demand in the building's last run:
  // "Equipo "Estufa" (Calefacción): no cubre demanda: no indica su combustible; su demanda de
  // calefacción la cubre el equipo "Caldera" de su servicio."
  std::vector<std::string> SinCobertura;
  // When the reason names more than one record beyond its domain (MotivoEquiposImposibles): every
  // one, a line per reason (LineasEquiposImposibles), which the reason says this page lists.
  std::vector<std::string> Imposibles;
  EscalaCalificacion Escalas[kNumEscalas];
  std::string BrutaACS;  // gross hot-water demand, one decimal
  std::optional<unsigned> ColorMaxima;
  std::string TextoLetraMaxima;
  LineasServicio Lineas;
};
PanelCalificacion CalculaPanel(const BaseCalculo& b, const std::string& tipologia,
                               const std::string& tipoCertificacion,
                               const CombustiblesServicios& combustibles, float superficie,
                               bool sieteClases = true);
// The same for a building: its summary, general data, services and its floor area (the sum of
// its zones' floor areas, SuperficieEdificio; 0 without zones); the scale has seven classes when
// the building can be rated F or G in the work modes of its calculation.
PanelCalificacion CalculaPanel(const Edificio& edificio, const BaseCalculo& b);

// Number texts of the panel: fixed with one (F1) or two (F2) decimals, five significant digits; a
// value that is not a finite number is shown as "-".
std::string F1(double x);
std::string F2(double x);

}  // namespace resultados
