// The rating's reference demands: the heating and cooling demand (kWh/m2 year) of two reference
// dwelling buildings at every province capital, worked out with the program's own calculation.
//
// Two buildings, a detached single-family house and a block of flats (described in
// data/README.md, "Rating reference values"), each on two scales:
//  - new buildings (fields ...U, ...B): the building as the calculation's mode "Referencia" makes
//    it, i.e. with exactly the limit envelope of the 2006 demand-limitation rule in the capital's
//    climate zone (the limit U of walls, roofs, floors and windows and the limit thermal bridges);
//  - existing buildings (...UE, ...BE): the same building with the envelope of an uninsulated
//    building of before 1980: the library's uninsulated wall and floor, the library's flat roof
//    without its insulation layer, single glazing in metal frames, the "No aislado" thermal
//    bridges.
// Default schedules, no improvement measures, no systems (only the demand is read).
//
// The calculation reads the program's tables (climate years, schedules, climate zones) through
// the table layer; the caller registers the database and hands the three tables over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DataCsv.h"

class Edificio;
class TTable;
struct Localizacion;

namespace referencias {

enum class Tipo { Unifamiliar, Bloque };
enum class Escala { Nuevos, Existentes };

// Heating and cooling demand of a run, kWh/m2 year (heating positive).
struct Demanda {
  float calefaccion = 0;
  float refrigeracion = 0;
};

// The three tables of a calculation on the database alias `alias`.
struct Tablas {
  explicit Tablas(const std::string& alias);
  ~Tablas();
  std::unique_ptr<TTable> clima, usos, zonas;
};

// The location of the capital of province `provincia` (0..51) as the zone table gives it: city
// index (its position in the province's list), name, altitude, latitude, climate zone, solar zone.
// False with a message when the table has no capital record for it.
bool LocalizacionCapital(TTable& zonas, int provincia, Localizacion& l, std::string* error);

// The uninsulated envelope of the existing buildings' scale, from the construction library:
// the wall "F9 Fábrica sin aislamiento" (table MuroExt), the floor "SE2 Otra" (SueloExt) and the
// flat roof "C1" (TechoExt) without its insulation layer, its U worked out as the library works
// out a solution's U. U in W/m2K.
struct EnvolventeAntigua {
  float muro = 0, cubierta = 0, suelo = 0;
  std::string nombreMuro, nombreCubierta, nombreSuelo;
};
bool LeeEnvolventeAntigua(const std::string& alias, EnvolventeAntigua& envolvente, std::string* error);

// The reference building of kind `tipo` at location `l`, described for the scale. On the new
// buildings' scale the envelope is still to be turned into the limit envelope, which
// CalculaDemanda does through the calculation's mode "Referencia".
std::unique_ptr<Edificio> EdificioReferencia(Tipo tipo, Escala escala, const Localizacion& l,
                                             const EnvolventeAntigua& antigua);

// Runs the calculation of the building (mode "Referencia" on the new buildings' scale, "Todo" on
// the existing buildings') and returns its demand. The building gets its calculation object.
Demanda CalculaDemanda(Edificio& e, Escala escala, Tablas& tablas);

// The six class limits (A-B .. F-G) of each of the six indicators of the residential rating (in
// the order of the summary's limit arrays) of a building of kind `tipo` at `l` with the twelve
// reference values `demandas` (the order of calculo::DemandasReferencia), as the calculation
// gives them, hot water without a solar share (its largest first scale). `calificado[i]` is false
// for an indicator the zone does not rate (cooling in C1, D1, E1).
struct Escalas {
  bool calificado[6] = {};
  float limites[6][6] = {};  // [indicator][boundary]
};
Escalas EscalasDe(const Localizacion& l, Tipo tipo, const float demandas[12]);
// True when every rated indicator's limits rise strictly from A-B to F-G; else false and, in
// `fallo`, the first indicator and boundary that do not.
bool EscalasCrecientes(const Escalas& e, std::string* fallo);
// Raises the existing buildings' heating and cooling references of kind `tipo` (demandas[6],
// [7] single-family, [9], [10] block), a tenth at a time, until every scale rises: the E-F limit
// of an indicator above its D-E limit. False when raising them cannot make a scale rise.
bool ElevaReferenciasExistentes(const Localizacion& l, Tipo tipo, float demandas[12], std::string* error);

// The reference-demand table of the 52 capitals: PROVINCIA and the eight fields
// (kReferenceDemandFields), one decimal; the existing buildings' references raised where needed so
// that every scale rises (ElevaReferenciasExistentes). False with a message on a failure.
bool CalculaReferencias(const std::string& alias, Tablas& tablas, CsvTable& tabla, std::string* error);

}  // namespace referencias
