/*
 * Filters the table to the province and walks its records once. A capital record sets the zone,
 * either ZONACLIM or one of its altitude-band columns. A later capital record overrides an earlier
 * one.
 */
#include "core/editor/ZonaPorAltitud.h"

#include "core/platform/db/DBTables.h"

std::string ZonaClimaticaPorAltitud(TTable& tabla, const std::string& provincia, int altitud) {
  tabla.SetFilter("PROVINCIA=" + QuotedStr(provincia));
  tabla.SetFiltered(true);
  std::string zona;
  const int registros = tabla.RecordCount();
  for (int i = 1; i <= registros; ++i) {
    if (tabla.FieldByName("CAPITAL")->AsString() == "S") {
      const int cota = tabla.FieldByName("COTA")->AsInteger();
      zona = tabla.FieldByName("ZONACLIM")->AsString();
      const int d = altitud - cota;
      // For example, d = 650 reads C600800, while d = 199 or a negative d keeps ZONACLIM.
      if (d >= 200) {
        const char* campo = d < 400    ? "C200400"
                            : d < 600  ? "C400600"
                            : d < 800  ? "C600800"
                            : d < 1000 ? "C8001000"
                                       : "C1000";
        zona = tabla.FieldByName(campo)->AsString();
      }
    }
    // Next is not called after the last record, so the cursor stays on it.
    if (i < registros) tabla.Next();
  }
  return zona;
}
