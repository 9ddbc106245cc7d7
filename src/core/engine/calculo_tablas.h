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
// Closes the table, points it at `nombreTabla` and opens it.
void AbreTabla(TTable* tabla, const std::string& nombreTabla);
// Opens the table when it is closed.
void AseguraAbierta(TTable* tabla);
// Reads campos[i] of records 1..8760 into destinos[i][1..8760]. Checks the record count before
// reading anything, so a short table changes nothing. `descripcion` names the table in messages.
void LeeCamposHorarios(TTable* tabla, const std::string& descripcion, const std::vector<std::string>& campos,
                       const std::vector<float*>& destinos);
// Filters the climate-zone table on PROVINCIA = provincia (switching the filter off first when
// `reiniciaFiltro`) and calls `capital` for every record whose CAPITAL is "S", in table order.
void RecorreCapitales(TTable* tabla, const std::string& provincia, bool reiniciaFiltro,
                      const std::function<void(const LeeCampo&)>& capital);

}  // namespace tablas_calculo
