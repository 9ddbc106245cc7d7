// The catalogues of the openings page: glass families with their composition lists, the glazing
// table (U by opening kind and family, solar factor by family), the frame table, the joint table
// by frame material, the fixed-shading items and the shutter-box choices; and what follows from
// them for a group: glass and frame lookups, the opening's U and solar factor, the joint
// permeability and the shutter-box normalisation.
//
// Project files keep the catalogue indexes (family, composition, frame, joint, fixed shading),
// so the order of every list here is data: an item never moves. The four double-glazing
// families list the same thirty compositions in four different orders.
//
// Opening kinds: 0 window, 1 door, 2 skylight; any kind other than 2 takes the window-or-door
// column of both tables.
#pragma once

#include <string>
#include <vector>

struct DatosHuecos;

struct FamiliaCristal {
  std::string Nombre;
  float FactorSolar;                       // of every composition of the family
  std::vector<std::string> Composiciones;  // empty for "Otros"
};
// The six families, "Otros" (typed glass) last.
const std::vector<FamiliaCristal>& FamiliasCristal();
constexpr int kFamiliaOtros = 5;

// U (W/m2K) and solar factor of composition `composicion` of family `familia` for an opening
// of kind `tipoHueco`; false, and nothing written, for "Otros", another index or a text that
// names no composition of the family (exact, case-sensitive comparison).
bool BuscaCristal(int familia, const std::string& composicion, int tipoHueco, float& u, float& fs);

struct TipoMarco {
  std::string Nombre;
  float UVentana;     // window or door
  float ULucernario;  // skylight
};
// The eight frame kinds, "Otros" (typed U) last.
const std::vector<TipoMarco>& TiposMarco();
constexpr int kMarcoOtros = 7;
// The frame table's U of frame kind `marco` for an opening of kind `tipoHueco`; false for
// "Otros" and any other index.
bool BuscaUMarco(int marco, int tipoHueco, float& u);

// U of the whole opening, W/m2K: glass and frame weighted by the frame fraction (%), in double
// precision from the group's single-precision fields.
double UHuecoGrupo(const DatosHuecos& g);
// Solar factor of the whole opening without shading: (1 - f) g + f 0.028 Uframe, f = fraction/100.
double FSHuecoGrupo(const DatosHuecos& g);

struct TipoJunta {
  std::string Nombre;
  float Metal, Madera, PVC;  // m3/h m2 at 100 Pa; 0 for the typed kind 0
};
// The ten joint kinds; kind 0 "Se facilita la permeabilidad" takes the typed value.
const std::vector<TipoJunta>& TiposJunta();
// Frame material of a frame kind: 0 metal (below 3), 1 wood (3 and 4), 2 PVC (5 up, "Otros" too).
int MaterialMarco(int marco);
// The joint table's permeability for joint kind `junta` (1..9) and frame kind `marco`; false for
// kind 0 and any index outside the table.
bool PermeabilidadJunta(int junta, int marco, float& permeabilidad);

// The 23 fixed-shading items; the index is what the group stores.
const std::vector<std::string>& SombrasFijas();

// Shutter-box choices as the page offers them (the project file writes its own texts): caption
// and the value the choice gives; the last of each list is "typed by the user".
struct OpcionCaja {
  std::string Rotulo;
  float Valor;
};
const std::vector<OpcionCaja>& OpcionesUCaja();
const std::vector<OpcionCaja>& OpcionesVinfCaja();
// Brings the box values in line with the choices: without a box U choice 3 with U 0 and
// infiltration choice 0 with 0; a choice outside 0..3 becomes 3 (both lists); with a box the
// choices 0..2 give their table values and choice 3 keeps the typed one.
void NormalizaCajaPersiana(DatosHuecos& g);
