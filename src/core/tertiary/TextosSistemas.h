// What the systems window writes for the user: the one-line texts of equipment and zone
// terminals, the capacity readouts, the boiler-type and fuel mappers of its choices, the number
// formats, and the schematic picture that each page's choices select.
//
// Number formats, with the program-wide decimal separator: F(v, d) is v rounded to 5
// significant digits and written with d decimals (exponent form beyond 5 integer digits); G(v)
// is the general form with 5 significant digits and no trailing zeros.
//
// Picture names are file names under the program folder's "bmp" folder, without the folder;
// the empty text means "no picture".
#pragma once

#include <string>

class equipo;
struct RecintoTerminales;

namespace textos_sistemas {

std::string F(float v, int decimales);
std::string G(float v);

}  // namespace textos_sistemas

// Description of a piece of equipment; empty for a class or boiler type without one.
std::string GetTextoEquipo(const equipo& e);
// Description of a zone terminal on the page of kind `tipoPagina`; empty for the kinds without
// terminals ("ACS", "Resumen", "").
std::string GetTextoUTZ(const std::string& tipoPagina, const RecintoTerminales& t);
// Heating capacity (kW) of boilers and heat pumps, total cooling capacity (kW) of the
// direct-expansion classes; 0 for any other class.
float GetPotenciaCalefaccion(const equipo& e);
float GetPotenciaRefrigeracion(const equipo& e);

// Boiler type text <-> position of the water page's choice ("Baja temperatura" 0 ..
// "Electrica" 5; "ACS-Convencional" 6, "ACS-Electrica" 7 one way only). -1 / "" outside.
int GetIndiceTipoCaldera(const std::string& tipo);
std::string GetTipoCaldera(int indice);
// Fuel text <-> position ("GasNatural" 0 .. "Electricidad" 6). The unaccented "Gasoleo" and
// "Carbon" that the constant-efficiency combos list map to 1 and 4. -1 / "" outside.
int GetIndiceCombustible(const std::string& combustible);
std::string GetCombustible(int indice);

// The page kind of a system class ("SIS_MULTIZONA_ED" -> "ExpDirecta"); "" for the others.
std::string TipoPaginaDeClase(const std::string& clase);
// The system class a page kind builds ("ExpDirecta" -> "SIS_MULTIZONA_ED", "Ventilacion" ->
// "SIS_VENTILACION"); "" for "Resumen" and unknown kinds.
std::string ClaseDeTipoPagina(const std::string& tipo);

// ---- schematic pictures by page and choices --------------------------------------------------
// toma: the outdoor-air option 0..4 (any other gives ""); tipoEquipo: 0 cooling only, else heat
// pump; recuperacion, freeCooling: the item of the page's choice (0 = without).
std::string EsquemaExpDirecta(int toma, int tipoEquipo, int recuperacion);
std::string EsquemaConductos(int toma, int tipoEquipo, int freeCooling);
std::string EsquemaMultiAgua(int toma);
std::string EsquemaUnizona(int toma);
std::string EsquemaRendCte(int toma);
// Air-handling unit: recovery and humidifier items, the service text ("Calor", "Frio",
// "Calor-Frio" or ""), and the two fan pressure drops (Pa) read when neither recovery nor
// service decides.
std::string EsquemaUTA(int recuperador, int humectador, const std::string& servicio, float perdidaExterior,
                       float perdidaRetorno);
