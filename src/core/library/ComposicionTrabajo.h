// The composition the builder is putting together: a list of layer rows kept in memory, never in
// the user's database, from the side of the outer coefficient (row 0: the exterior of a wall,
// the upper side of a roof or floor, the soil of a buried roof) to the side of the inner one.
//
// A row has the fourteen fields of a layer of a library solution (Soluciones.h) and three derived
// columns that only the builder's grid shows: ResistT (m2K/W), ResisvT and Peso (kg/m2). The
// initials tell the kinds apart: "CA", "CV", "CM" and rows of conductivity 0 are air gaps (given by
// their resistance), "TT" the soil of a buried roof, anything else a material. The derived columns
// pass through the grid's text roundings: three decimals for resistances, one for the weight.
//
// The rules kept here:
// - appending refuses a tenth row, an air gap as the first row and a material of conductivity 0
//   (it has no resistance to show and would divide by zero); each refusal is a message for the
//   user and changes nothing;
// - in a buried roof ("TechoTerr") the soil row stays first: it is never moved, and a deletion
//   that leaves another row first puts it back in front of the remaining rows;
// - moves exchange two neighbouring rows exactly, so a layer keeps its values however often it
//   is moved.
// The totals, the picture and the identifier read at most the first ten rows.
#pragma once

#include <string>
#include <vector>

#include "core/funbas/FunBas.h"

namespace biblioteca {

struct CapaTrabajo {
  std::string Capa;        // layer name
  double Espesor = 0;      // m
  double K = 0;            // W/mK; 0 for an air gap
  double Den = 0;          // kg/m3
  double Cp = 0;           // J/kgK
  std::string Path;        // carried, never written
  std::string Ini;         // two-letter initials
  double Resist = 0;       // m2K/W
  double Resisv = 0;       // vapour resistance factor
  std::string Material;    // material description
  std::string Grupo;       // material group (air-gap kind for air gaps)
  std::string CTE;         // "SI" catalogue, "NO" user's
  std::string IniORV;      // second initials
  std::string Aplicacion;  // "M" walls, "F" roofs and floors
  double ResistT = 0;      // derived: thermal resistance shown, m2K/W
  double ResisvT = 0;      // derived: vapour resistance shown
  double Peso = 0;         // derived: weight shown, kg/m2

  friend bool operator==(const CapaTrabajo&, const CapaTrabajo&) = default;
};

// Whether a row is given by its resistance (an air gap): initials "CA", "CV", "CM", or no
// conductivity.
bool EsCapaCamara(const CapaTrabajo& capa);

// A material row of the materials table as the builder appends it: Resist = ResistT =
// thickness / conductivity, ResisvT = factor x thickness, Peso = density x thickness. The
// conductivity must not be 0 (see Anade).
CapaTrabajo CapaDeMaterial(const CapaTrabajo& fila);
// An air-gap row: conductivity, density and heat 0, vapour factor 1, ResistT its resistance.
CapaTrabajo CapaDeCamara(const CapaTrabajo& fila);
// A layer of a library solution: the stored values, derived columns by its kind.
CapaTrabajo CapaDePlantilla(const CapaTrabajo& fila);
// The soil row of a buried roof, t m thick.
CapaTrabajo CapaSuelo(float t);

// The four totals as the builder shows them, and the numbers behind them.
struct TotalesComposicion {
  float U = 0;            // W/m2K
  float Peso = 0;         // kg/m2
  float Espesor = 0;      // m
  float Resisvapor = 0;   // sum of thickness x vapour factor
  std::string LabelK;     // U, two decimals
  std::string LabelPeso;  // weight, no decimals
  std::string LabelEsp;   // thickness in cm, one decimal
  std::string LabelRV;    // vapour resistance, one decimal
};

class ComposicionTrabajo {
 public:
  static constexpr int kMaxCapasAnadidas = 9;
  static constexpr int kMaxCapas = 10;

  const std::vector<CapaTrabajo>& Capas() const { return capas_; }
  int Filas() const { return static_cast<int>(capas_.size()); }
  bool Vacia() const { return capas_.empty(); }
  void Limpia() { capas_.clear(); }
  // Appends a row as it comes (template load; no limit).
  void AnadeTal(const CapaTrabajo& capa) { capas_.push_back(capa); }

  // Appends `fila` of the air-gap table (camara) or of the materials table as the last row.
  // Returns "" when it was appended, or the message that says why not (nothing changes then).
  std::string Anade(const CapaTrabajo& fila, bool camara);
  // Deletes row `i` (0-based); in a buried roof the soil row of thickness `suelo` (m) comes back
  // in front when the first row is no longer soil. Rows outside the list change nothing.
  void Borra(int i, const std::string& familia, float suelo);
  // Exchanges row `i` with its neighbour below ("abajo") or above ("arriba"); returns the row
  // that is current afterwards (the moved layer, or `i` when nothing moved). The first row never
  // goes up, the last never down, and a buried roof's soil row never moves nor is passed.
  int Mueve(int i, const std::string& direccion, const std::string& familia);
  // Writes the soil row of thickness t (m) as row 0: over a soil row already there, otherwise in
  // front of the rows, so no layer is overwritten.
  void PonSuelo(float t);

  // The first ten rows as the basic functions take them.
  void Textos(CapasTexto& ini, CapasTexto& espesor, CapasTexto& k, CapasTexto& resist, CapasTexto& den,
              CapasTexto& resisv) const;
  TotalesComposicion Totales(float he, float hi) const;
  // The layer codes and catalogue flags of every row: "LH115SIMW050SI".
  std::string ParteCapas() const;
  // The standard name: the layer codes joined ("LH115MW050").
  std::string NombreStandard() const;
  // "SI" when a row has the initials "CM" or "CX" (a very ventilated air gap), else "NO".
  std::string McTv() const;
  // Whether the last row is an air gap the save refuses ("CA", "CV", "CM").
  bool AcabaEnCamara() const;

 private:
  bool SueloProtegido(const std::string& familia) const {
    return familia == "TechoTerr" && !capas_.empty() && capas_.front().Ini == "TT";
  }
  std::vector<CapaTrabajo> capas_;
};

// The identifier of a solution: the first side, the layer part, the second side, U x 100 (the
// hundredths of the U label), the weight of its label and, for the families with colour, the
// colour part. `heMostrado` / `hiMostrado`: whether the side's coefficient display is shown
// (hidden sides are ground, "9999").
std::string Identificador(const ComposicionTrabajo& composicion, const std::string& familia, float he,
                          float hi, const TotalesComposicion& totales, const std::string& clase,
                          const std::string& absortividad);
// Whether the family shows each side's coefficient: buried walls hide the outer one, ground
// floors the inner one.
bool LadoExteriorMostrado(const std::string& familia);
bool LadoInteriorMostrado(const std::string& familia);

}  // namespace biblioteca
