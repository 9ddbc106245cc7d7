// Table operations of the calculation's loaders over the table layer (TTable).
//
// The cursor rules relied on: Open and First stand on the first record; Next moves forward
// (staying on the last record); RecordCount counts the filtered set; a filter "PROVINCIA='x'" is
// written with QuotedStr so that names with quotes or "Ñ" filter safely.
#include "core/engine/calculo_tablas.h"

#include "core/engine/calculo.h"

#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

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

void AbreTabla(TTable* tabla, const std::string& nombreTabla) {
  tabla->Close();
  tabla->SetTableName(nombreTabla);
  tabla->Open();
}

void AseguraAbierta(TTable* tabla) {
  if (!tabla->Active()) tabla->Open();
}

void LeeCamposHorarios(TTable* tabla, const std::string& descripcion, const std::vector<std::string>& campos,
                       const std::vector<float*>& destinos) {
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
    for (size_t i = 0; i < campos.size(); ++i) destinos[i][k] = Numero(*campo[i]);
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
