// The library's tables as the library window and the builder read and write them through TTable:
// the nine solutions tables (one record per layered solution, 153 fields: the head fields, ten
// layer groups of fourteen fields at positions 8 + 14 i, then "Hi", "Subtipo", "McTv", "Color",
// "CoefAbsor"), the materials table "Materiales.db" and the air-gap table "CamAire.DB" (rows of
// the layer group's fields).
//
// Records have no key: a record is its position, and the order is the table's stored order.
// Empty fields read as "" and 0, so a solution whose name or identifier is empty is read as such.
//
// Writes that belong together are one transaction on the table's alias (TTransaction): the
// exchange of two neighbouring records is never left half done. A failed write throws the
// database layer's EDatabaseError after the table and the file are back as they were.
#pragma once

#include <string>
#include <vector>

#include "core/library/ComposicionTrabajo.h"

class Edificio;
class TTable;

namespace biblioteca {

// Position of the first field of layer group i (0..9) in a solutions record.
constexpr int CampoCapa(int i) { return 8 + 14 * i; }

// The text box of a solution: the outer side ("Terreno" for 9999, else "he= 25,00 W/m2K"), the
// names of its layers (at most ten, however large its "NumeroC") and the inner side.
std::vector<std::string> LineasSolucion(TTable& tabla);
// The same for a composition of the building.
std::vector<std::string> LineasComposicion(const Edificio& edificio, int slot);

// Layer group i of the current record, read by position.
CapaTrabajo LeeCapaSolucion(TTable& tabla, int i);
// A row of the materials or air-gap table, by name (fields the table lacks stay empty).
CapaTrabajo LeeFila(TTable& tabla);
// The layers in use of the current record: "NumeroC" cut to a whole number, at most ten.
int NumeroCapas(TTable& tabla);

// The current record of a solutions table becomes the composition of the slot: the slot is reset
// (its layers dropped, unused materials purged), then takes the record's identifier, U, name,
// subtype, McTv flag and layers (as building materials, shared with equal ones); its he and hi
// stay. With no current record the slot is only reset.
void AsignaSolucion(TTable& tabla, Edificio& edificio, int slot);

// A template: the layers in use of the current record, derived columns filled.
ComposicionTrabajo CargaPlantilla(TTable& tabla);

// Whether the table as filtered holds a record with this identifier and name. Leaves the cursor
// on the last record.
bool ExisteSolucion(TTable& tabla, const std::string& identificador, const std::string& nombre);

// What a new solution stores besides its layers.
struct CabeceraSolucion {
  std::string Nombre;
  std::string Identificador;
  double U = 0;           // W/m2K, as shown
  double Peso = 0;        // kg/m2, as shown
  double Resisvapor = 0;  // as shown
  float He = 0;           // W/m2K, of the slot
  float Hi = 0;           // W/m2K, of the slot
  std::string Subtipo;
  bool ConColor = false;  // exterior walls, exterior and inclined roofs
  std::string Color;      // colour class
  double CoefAbsor = 0;   // fraction
};
// Stores a new solution in front of the current record (at the end of an empty view) in one
// write, its McTv flag worked out from its layers; the new record is current afterwards. At most
// ten layers are stored.
void GuardaSolucion(TTable& tabla, const CabeceraSolucion& cabecera, const ComposicionTrabajo& composicion);

// Exchanges the current record with its neighbour ("abajo": the next, "arriba": the previous)
// field by field, exactly (empty fields stay empty), in one transaction on the table's alias.
// `campos`: the fields that travel (empty: all of them); the others stay with the position.
// The cursor ends on the moved record; false, and nothing changed, at either end of the view.
bool IntercambiaConVecino(TTable& tabla, const std::string& direccion,
                          const std::vector<std::string>& campos = {});
// The fields a move of the builder exchanges in the materials table (Path and Resist stay) and in
// the air-gap table (Path stays).
const std::vector<std::string>& CamposMovidosMaterial();
const std::vector<std::string>& CamposMovidosCamara();

// Inserts a copy of the current row in front of it and stores it (the new row is current); in an
// empty view a row of empty texts and zero numbers.
void CopiaFila(TTable& tabla);

}  // namespace biblioteca
