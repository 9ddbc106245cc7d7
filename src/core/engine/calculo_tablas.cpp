// Table operations of the calculation's loaders over the table layer (TTable).
//
// Hourly tables are read with ReadNumberColumns when every value is a number (one query, no copy
// of the rows), else through the cursor. The cursor rules relied on: Open and First stand on the first
// record; Next moves forward (staying on the last record); RecordCount counts the filtered set; a filter
// "PROVINCIA='x'" is written with QuotedStr so that names with quotes or "Ñ" filter safely.
#include "core/engine/calculo_tablas.h"

#include "core/engine/calculo.h"

#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/SysUtils.h"

namespace tablas_calculo {

namespace {

// The value of a field as a number. A number field gives its number at once (the same number its
// text would give: the text carries 15 significant digits); any other value goes through its
// text and calculo::TextToFloat, so an empty or non-numeric value is a conversion error.
float Numero(const TField& campo) {
  if (campo.DataType() != ftString && !campo.IsNull()) return static_cast<float>(campo.AsFloat());
  return calculo::TextToFloat(campo.AsString());
}

}  // namespace

std::string NombreTabla(TTable* tabla) { return tabla->TableName(); }

void AseguraAbierta(TTable* tabla) {
  if (!tabla->Active()) tabla->Open();
}

void ApuntaTabla(TTable* tabla, const std::string& nombreTabla) {
  // The same table under another letter case ("ValenciaM.DBF") stays as it is, open or not.
  if (UpperCase(tabla->TableName()) == UpperCase(nombreTabla)) return;
  tabla->Close();
  tabla->SetTableName(nombreTabla);
}

void AseguraExiste(TTable* tabla) {
  if (!tabla->Exists()) tabla->Open();  // throws the table layer's error, which names the table
}

void LeeCamposHorarios(TTable* tabla, const std::string& descripcion, const std::vector<std::string>& campos,
                       const std::vector<float*>& destinos) {
  // A sound table of numbers is read straight from the database; anything else (a missing table
  // or field, a short table, a value that is not a number) through the cursor, whose errors say
  // what is wrong.
  if (ReadNumberColumns(tabla->DatabaseName(), tabla->TableName(), campos, calculo::kHorasAnio, destinos))
    return;
  AseguraAbierta(tabla);
  // A filter left by another reader would hide records: hourly tables are read whole.
  if (tabla->Filtered()) tabla->SetFiltered(false);
  const int registros = tabla->RecordCount();
  if (registros < calculo::kHorasAnio) {
    throw ECalculoError("La tabla " + descripcion + " tiene " + std::to_string(registros) +
                        " registros y debe tener uno por hora del año (" +
                        std::to_string(calculo::kHorasAnio) + "). No se puede calcular.");
  }
  std::vector<TField*> campo(campos.size());
  for (size_t i = 0; i < campos.size(); ++i) campo[i] = tabla->FieldByName(campos[i]);
  tabla->First();
  for (int k = 1; k <= calculo::kHorasAnio; ++k) {
    for (size_t i = 0; i < campos.size(); ++i) {
      try {
        destinos[i][k] = Numero(*campo[i]);
      } catch (const std::exception&) {
        throw ECalculoError("La tabla " + descripcion + " tiene en el registro " + std::to_string(k) +
                            " un valor del campo " + campos[i] + " que no es un número (\"" +
                            campo[i]->AsString() + "\"). No se puede calcular.");
      }
    }
    if (k < calculo::kHorasAnio) tabla->Next();
  }
}

void RecorreCapitales(TTable* tabla, const std::string& provincia, bool reiniciaFiltro,
                      const std::function<void(const LeeCampo&)>& capital) {
  AseguraAbierta(tabla);
  if (reiniciaFiltro) tabla->SetFiltered(false);
  tabla->SetFilter("PROVINCIA=" + QuotedStr(provincia));
  tabla->SetFiltered(true);
  tabla->First();
  const LeeCampo lee = [tabla](const std::string& nombre) { return tabla->FieldByName(nombre)->AsString(); };
  const int registros = tabla->RecordCount();
  for (int i = 1; i <= registros; ++i) {
    if (tabla->FieldByName("CAPITAL")->AsString() == "S") capital(lee);
    if (i < registros) tabla->Next();
  }
}

}  // namespace tablas_calculo
