// The dwellings of a single-family building as the open takes them; see ViviendasLeidas.h.
#include "core/project/ViviendasLeidas.h"

#include <algorithm>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/platform/text/SysUtils.h"

void UnaViviendaUnifamiliar(Edificio& edificio, const LineasViviendas& lineas,
                            std::vector<ValorSustituido>& sustituidos) {
  if (edificio.GetDatosGenerales().Tipologia != "0") return;
  Ventilacion v = edificio.GetVentilacion();
  const std::string viviendas = NombreEtiqueta(Et::NumViviendas);
  auto texto = [](long long n) { return IntToStr(n); };
  // A value the file does not give is the kind's own and replaces nothing: it is not listed. A
  // value the reader already replaced (a typology count beyond the format's range, a negative
  // dwelling count) is listed once, as the file holds it, with what is finally taken, among the
  // others of this kind in the order of the file; a line holds one value.
  auto anota = [&](const std::string& dato, int linea, const std::string& leido, const std::string& tomado) {
    if (linea <= 0) return;
    std::string cita = CitaValor(leido);
    const auto anterior = std::ranges::find_if(sustituidos, [&](const ValorSustituido& v) {
      return v.Linea == linea && v.Clase == ClaseValor::Sustituido;
    });
    if (anterior != sustituidos.end()) {
      cita = anterior->Leido;
      sustituidos.erase(anterior);
    }
    sustituidos.push_back({dato, linea, cita, tomado, ClaseValor::TipoEdificio});
  };

  // In the order of the file: the count, the first typology's dwellings, the typologies left out.
  const bool variasTipologias = v.UltimaTipologia != 0;
  if (variasTipologias)
    anota(NombreEtiqueta(Et::NumTipologiasTotales), lineas.Tipologias, lineas.TextoTipologias,
          "1 (un edificio de viviendas unifamiliares tiene una sola tipología)");
  if (v.Tipologia1.NumViviendas != 1) {
    anota(viviendas, lineas.Viviendas[0], lineas.TextosViviendas[0],
          "1 (un edificio de viviendas unifamiliares es una sola vivienda)");
    v.Tipologia1.NumViviendas = 1;
  }
  if (variasTipologias) {
    // Each typology left out at the line of its dwellings.
    for (int t = 2; t <= std::min(v.UltimaTipologia, 5) + 1; ++t) {
      TipologiaVivienda& tipologia = v.Tipologia(t);
      anota(viviendas + " (tipología " + texto(t) + ")", lineas.Viviendas[static_cast<size_t>(t - 1)],
            lineas.TextosViviendas[static_cast<size_t>(t - 1)],
            "0 (la tipología " + texto(t) +
                " se deja fuera: un edificio de viviendas unifamiliares solo tiene la 1)");
      tipologia = kTipologiaSinUso;
    }
    v.UltimaTipologia = 0;
  }
  edificio.SetVentilacion(v);
}
