// The fixed lists and rules of the construction library: which table holds the solutions of each
// library family, the catalogue subtypes of each family, the material groups offered to the
// composition builder, the air-gap kinds with their resistances, the brick thickness ranges, the
// reserved initials and the labels the builder writes for new rows.
//
// Everything here is pure: no table is opened. Texts are UTF-8 and compared whole and exactly
// (case, accents and blanks count), because the stored "Subtipo", "Grupo" and "Material" texts
// are matched against these lists character for character.
//
// A library family is one of the nine texts TFunBas::GetFamiliaCerramiento gives ("MuroExt",
// "MuroInt", "MuroTerr", "TechoExt", "TechoInc", "TechoInt", "TechoTerr", "SueloExt",
// "SueloTerr"); walls ("Muro...") are vertical elements, the rest horizontal.
//
// Two air-gap resistance tables exist on purpose: the one that fills in the resistance of a new
// catalogue air gap typed into its panel (ResistenciaCamaraCatalogo) and the one that gives the
// resistance of a catalogue air gap at a new thickness (ResistenciaCamaraNueva) differ in some
// cells (0.07 against 0.075 for a slightly ventilated gap of 1 cm in a wall, 0.14 against 0.15
// for an unventilated one in a roof); each is kept as the builder uses it.
#pragma once

#include <string>
#include <vector>

namespace biblioteca {

// ---- families and subtypes -------------------------------------------------------------------

// The solutions table of a family ("TechoInt" -> "ForjadoInt.db"); "" for any other text.
std::string TablaFamilia(const std::string& familia);
// The family's subtype entries, entry 0 "Todos" first; empty for any other text.
const std::vector<std::string>& SubtiposFamilia(const std::string& familia);
// The code of an entry of the family's list: "" for "Todos", otherwise the entry up to its first
// blank ("SNH Otra" -> "SNH", "MT1" -> "MT1"); "" for a text that is no entry of that list.
std::string CodigoSubtipo(const std::string& familia, const std::string& texto);
// Whether the text is one of the family's subtype entries other than "Todos".
bool EsSubtipoDeFamilia(const std::string& familia, const std::string& texto);
// The filter of the solutions of one subtype: Subtipo='...' with quotes inside doubled.
std::string FiltroSubtipo(const std::string& subtipo);

// Walls: vertical elements, whose materials carry Aplicacion "M".
bool FamiliaVertical(const std::string& familia);
// Exterior walls and exterior and inclined roofs carry a colour class and an absorptivity.
bool FamiliaConColor(const std::string& familia);

// ---- material groups and filters -------------------------------------------------------------

// The group list of the builder: the catalogue lists of vertical (22 items) and horizontal (21)
// elements, or the user's list (4), "Todos" first.
const std::vector<std::string>& GruposMateriales(bool catalogo, bool vertical);
// The three air-gap kinds: "Cámara de aire sin ventilar", "... ligeramente ventilada",
// "... muy ventilada".
bool EsGrupoCamara(const std::string& grupo);
// The three block-masonry groups, on which the catalogue mode offers neither "+" nor delete.
bool EsGrupoBloque(const std::string& grupo);
// The initials of an air gap the builder adds: "CA", "CV" or "CM" by kind in the catalogue mode,
// "XX" in the user's mode; "" for a text that is no air-gap kind.
std::string InicialesCamara(const std::string& grupo, bool catalogo);
// Initials of the catalogue air gaps ("CA", "CV", "CM"): what marks a layer as an air gap.
bool EsInicialesCamara(const std::string& ini);
// The filter of the builder's material or air-gap table: the group (none for "Todos" or an empty
// text), the orientation's Aplicacion and CTE "SI" (item 0) or "NO" (any other item). The group
// text is quoted, so a typed quote cannot break the expression.
std::string FiltroMateriales(const std::string& familia, const std::string& grupo, int itemCTE);

// ---- air gaps, bricks, initials ---------------------------------------------------------------

// Resistance (m2K/W) filled in for a new catalogue air gap of initials `ini` ("CA", "CV", "CM")
// and thickness e (m); -1 for other initials (the entry is then left as it is).
double ResistenciaCamaraCatalogo(const std::string& ini, const std::string& familia, double e);
// Resistance (m2K/W) of a catalogue air gap of kind `grupo` at a new thickness e (m); -1 when the
// group is no air-gap kind.
double ResistenciaCamaraNueva(const std::string& grupo, bool vertical, double e);

struct RangoLadrillo {
  const char* material;  // the "Material" text of the catalogue row
  const char* texto;     // what the panel shows
  float minimo;          // m, included
  float maximo;          // m, included
};
// The range of a brick of the group "Fábricas de ladrillo"; null for any other material.
const RangoLadrillo* BuscaRangoLadrillo(const std::string& material);
// Whether a new thickness e (m) may be given to a catalogue material: in "Fábricas de ladrillo"
// only for a brick of the range table and within its range; in any other group always.
bool EspesorNuevoAdmitido(const std::string& grupo, const std::string& material, float e);

// Initials of the catalogue materials, which a user's material may not take (exact letters: "lh"
// is free, "LH" and "TT" are not).
bool InicialesReservadas(const std::string& ini);

// ---- labels and roundings ---------------------------------------------------------------------

// A number through its fixed text with `decimales` decimals (at most five significant digits),
// read back: how the builder rounds what it shows in its grid.
double Redondea(double valor, int decimales);
// Label of a user's new material: the name and the thickness in whole millimetres (after adding
// 0.3 mm) written in cm with one decimal: "Ladrillo (11,5cm)"; 0.0125 m gives "(1,2cm)".
std::string EtiquetaMaterialNuevo(const std::string& material, double espesor);
// Label of a new thickness: the thickness in cm rounded to one decimal: 0.0125 m gives "(1,3cm)".
std::string EtiquetaEspesorNuevo(const std::string& material, double espesor);
// Name of the soil layer of a buried roof of thickness t (m): "Tierra Terreno (100 cm)".
std::string EtiquetaSuelo(float t);

// ---- identifier parts ---------------------------------------------------------------------------

// Absorptivity in percent of a colour class: 60 "Claro", 75 "Medio", 90 "Oscuro", -1 otherwise.
int AbsortividadColor(const std::string& clase);
// The colour part of an identifier: "C60", "M75", "O90", or "T" + the absorptivity typed for
// "Otro" (whole percent); "" for any other class.
std::string ParteColor(const std::string& clase, const std::string& absortividad);
// A side's part: "9999" for a hidden side (ground) or a coefficient of 100 W/m2K or more, else
// the coefficient x 100 truncated ("7.69" -> "769").
std::string ParteCoeficiente(float h, bool mostrado);

}  // namespace biblioteca
