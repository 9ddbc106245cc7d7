// What the openings page does to a building's opening groups, without any window: the count of
// a column changed, the values of a group made with "+", the counts of openings by zone, group
// and orientation with the tree built from them, the obstacle panel's edits per orientation, the
// field sets of the copy between groups and the captions of the opening list.
//
// Columns: the page counts windows and inclined skylights in columns 0..5 (N, O, SO, S, SE, E)
// and horizontal skylights in column 7; column 6 is never filled by the page.
#pragma once

#include <array>
#include <string>
#include <vector>

class ColumnaHuecos;
class Edificio;
class Huecos;
class Recinto;

constexpr int kColumnaHorizontal = 7;

// Sets the number of openings of a column to `deseado`: new openings are appended in `zona`,
// surplus ones removed from the end (the highest); an equal count changes nothing. A negative
// count counts as 0.
void CambiaNumeroHuecos(ColumnaHuecos& columna, int deseado, Recinto* zona);

// Gives group `g` (the n-th of its building) the values of a group made on the page:
// "Grupo_" + n, 1 x 1 m, catalogue glass and frame of a window, multipliers 1, separation 3 m in
// columns 1..5, no shutter box, and the permeability of the climate zone (50 in A3, A4, B3, B4;
// 27 elsewhere).
void DatosGrupoNuevo(Huecos& g, int n, const std::string& zonaClimatica);

// Number of openings of the building matching zone, group and column (-1: any). The kind says
// which one is required: "Edificio" counts all; "Recinto" needs a zone, "Grupo" a group,
// "Orientacion" a column (a required -1 matches nothing); another kind counts 0. An opening lies
// in zone z when the building lists its zone at position z.
int CountOpenings(const Edificio& edificio, const std::string& tipo, int zona, int grupo, int columna);

// One row of the openings tree: its depth (0 the root) and its text, in display order.
struct FilaArbol {
  int Nivel;
  std::string Texto;
  bool operator==(const FilaArbol&) const = default;
};
// The tree of a small tertiary building in order `orden` (0..5: zone/group/orientation in the
// six nestings); another order gives the root alone.
std::vector<FilaArbol> ArbolHuecos(const Edificio& edificio, int orden);
// The tree of a dwelling, zones flattened: order 0 orientation-group, 1 group-orientation.
std::vector<FilaArbol> ArbolHuecosResidencial(const Edificio& edificio, int orden);
// The captions of the two order selectors.
const std::vector<std::string>& OrdenesArbol();
const std::vector<std::string>& OrdenesArbolResidencial();

// The obstacle panel of one orientation code ("N", "O", "SO", "S", "SE", "E", "Hz").
struct EditObstaculo {
  int Indice = -1;  // obstacle index shown by the edit pair; -1 hidden
  int XAltura = 0, YAltura = 0, XDistancia = 0, YDistancia = 0;
};
struct PanelObstaculo {
  std::string Codigo;
  int Columna;
  bool ConObstaculos;  // "N" and "Hz" show no obstacle data
  // The pairs by edit: west, south-west, south, south-east, east (EhO/EdO .. EhE/EdE).
  std::array<EditObstaculo, 5> Pares;
  int XSeparacion = 0, YSeparacion = 0;
};
// The panel of a code; nullptr for an unknown code.
const PanelObstaculo* PanelDeOrientacion(const std::string& codigo);
const std::vector<PanelObstaculo>& PanelesObstaculos();

// The property sets of the copy between groups, in the order of the panel's boxes.
enum PropiedadCopia {
  kCopiaCristal,
  kCopiaMarco,
  kCopiaModificadores,
  kCopiaSombras,
  kCopiaPermeabilidad,
  kCopiaCaja
};
constexpr int kNumPropiedadesCopia = 6;
// Copies the ticked sets from `origen` to `destino`; nothing else of the group.
void CopiaPropiedades(const Huecos& origen, Huecos& destino,
                      const std::array<bool, kNumPropiedadesCopia>& cuales);
// Copies into every ticked window group other than the source, from a window source; doors and
// skylights neither give nor receive. `destinos[t]` ticks group t (0-based). The number copied.
int AplicaCopia(Edificio& edificio, int origen, const std::vector<bool>& destinos,
                const std::array<bool, kNumPropiedadesCopia>& cuales);

// Rows of the opening list of a column, highest opening first: "(p)   Zona_Térmica_z".
std::vector<std::string> FilasVentanas(const Edificio& edificio, const ColumnaHuecos& columna);
