// The few table operations the calculation's loaders use, kept apart so that the rest of the
// calculation does not depend on the table layer.
//
// Hourly tables (climate years, use schedules) must hold at least 8760 records, record k being
// hour k of the year; a shorter table is an error (ECalculoError naming the table), never
// repeated to fill the year. Every value is read through its text and converted with
// calculo::TextToFloat. Errors of the table layer (a table or field that does not exist) pass
// through unchanged; their texts name the table and field.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TTable;

namespace tablas_calculo {

// Reads one field of the current record as text.
using LeeCampo = std::function<std::string(const std::string& campo)>;

// The table name as its owner set it.
std::string NombreTabla(TTable* tabla);
// Points the table at `nombreTabla` without opening it (closing it when it named another table; a
// table that names the same one in other letters is left as it is).
void ApuntaTabla(TTable* tabla, const std::string& nombreTabla);
// Opens the table when it is closed.
void AseguraAbierta(TTable* tabla);
// Throws the table layer's error when the table does not exist; reads nothing.
void AseguraExiste(TTable* tabla);
// Reads campos[i] of records 1..8760 into destinos[i][1..8760], straight from the database when
// every value is a number, else through the open table (which is opened). A short table or a value
// that is not a number throws ECalculoError naming the table (and the record and field); the destinations may
// then be partly written, so callers read into scratch storage. `descripcion` names the table in messages.
void LeeCamposHorarios(TTable* tabla, const std::string& descripcion, const std::vector<std::string>& campos,
                       const std::vector<float*>& destinos);
// Filters the climate-zone table on PROVINCIA = provincia (switching the filter off first when
// `reiniciaFiltro`) and calls `capital` for every record whose CAPITAL is "S", in table order.
void RecorreCapitales(TTable* tabla, const std::string& provincia, bool reiniciaFiltro,
                      const std::function<void(const LeeCampo&)>& capital);

}  // namespace tablas_calculo
