// The three-zone office of the fixtures (completo_terciario.txt: offices of 258,75 m2 with one
// hot-water service, an electric heater) changed as projects arrive with something the user must
// correct on the "Equipos" page: a cooling service "Frio" whose one unit of known seasonal
// efficiency is written with the figures given, or the hot-water service serving no floor.
#pragma once

#include <string>
#include <vector>

#include "core/engine/ProyectoCalculado.h"

namespace oficina_por_corregir {

inline constexpr const char* kOficina = "completo_terciario.txt";

// The office with the cooling service "Frio" added after its hot water: one unit "Enfriadora" of
// known seasonal efficiency `rendimiento` using `energia`, as the file writes them (every line ended,
// so that an empty energy is a line too).
inline std::vector<proyecto_calculado::Cambio> ConFrio(const std::string& rendimiento,
                                                       const std::string& energia) {
  const std::string servicio =
      "*[I] Numero sistemas/servicios.\n2\n*[S] Tipo sistema.\nRefrigeracion\n*[S] Nombre sistema.\nFrio\n"
      "*[F] Sup ACS.\n0\n*[F] Sup Calefaccion.\n0\n*[F] Sup Refrigeracion.\n258,75\n"
      "*[I] N instalaciones.\n1\n*[I] N instalacion.\n1\n*[I] N equipos.\n1\n*[S] nombre "
      "equipo.\nEnfriadora\n"
      "*[S] tipo de equipos: Unizona Solo Frio/Multizona Conductos Solo Frio/Multizona Exp.Directa Solo "
      "Frio/Unizona Rendimiento estacional.\nUnizona Rendimiento estacional\n"
      "*[F] Rendimiento en refrigeracion -tanto por uno.\n" +
      rendimiento +
      "\n*[S] Tipo combustible Rend.Cte. Refrigeracion: "
      "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.\n" +
      energia + "\n";
  return {{"*[I] Numero de sistemas/servicios.", "2"}, {"*[S] Final.", servicio, -1, true}};
}

// What the user must correct, each kind as a file holds it, with a piece of what the open's box
// says of it.
struct Caso {
  const char* que;
  std::vector<proyecto_calculado::Cambio> cambios;
  const char* dice;
};
inline std::vector<Caso> Casos() {
  return {
      {"a gas-fired cooling unit at 2,65", ConFrio("2,65", "GasNatural"), "es 2,65 consumiendo GasNatural, y ningún equipo que funciona con un combustible gaseoso o líquido pasa de 2"},
      {"a cooling unit whose energy reads \"1\", the older code of natural gas", ConFrio("2,5", "1"),
       "es 2,5 consumiendo GasNatural"},
      {"a cooling unit that names no energy", ConFrio("2,5", ""), "no cubre demanda: no indica su combustible"},
      {"a hot-water service that serves no floor", {{"*[F] Sup ACS.", "0"}}, ""},
  };
}

}  // namespace oficina_por_corregir
