// Table operations of the calculation's loaders over the table layer (TTable).
//
// The cursor rules relied on: Open and First stand on the first record; Next moves forward
// (staying on the last record); RecordCount counts the filtered set; a filter "PROVINCIA='x'" is
// written with QuotedStr so that names with quotes or "Ñ" filter safely.
#include "engine/calculo_tablas.h"

#include "engine/calculo.h"

#if __has_include("platform/db/DBTables.h")
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#define TALVO_CALCULO_CON_TABLAS 1
#endif

namespace tablas_calculo {

#ifdef TALVO_CALCULO_CON_TABLAS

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
    for (size_t i = 0; i < campos.size(); ++i) destinos[i][k] = calculo::TextToFloat(campo[i]->AsString());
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

#else

namespace {
[[noreturn]] void SinTablas() {
  throw ECalculoError(
      "Esta versión del programa no puede leer las tablas de clima, usos y zonas climáticas.");
}
}  // namespace

std::string NombreTabla(TTable*) { return ""; }
void AbreTabla(TTable*, const std::string&) { SinTablas(); }
void AseguraAbierta(TTable*) { SinTablas(); }
void LeeCamposHorarios(TTable*, const std::string&, const std::vector<std::string>&,
                       const std::vector<float*>&) {
  SinTablas();
}
void RecorreCapitales(TTable*, const std::string&, bool, const std::function<void(const LeeCampo&)>&) {
  SinTablas();
}

#endif

}  // namespace tablas_calculo
