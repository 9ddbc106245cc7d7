// What the envelope-preparation and solar steps of the calculation share and nobody else needs.
//
// Numbers: values are stored as single-precision floats, as the building model and the run
// summary hold them; where a step forms a result from several floats the arithmetic runs in double
// and is rounded to float once, where the value is stored (F32), which keeps the results equal to
// those of the extended-precision arithmetic the coefficients were tuned with.
//
// Orientations: the opening columns and the arrays of six run N, O (west), SO, S, SE, E; sun
// directions and facade azimuths are degrees from the south, positive towards the west. Degrees
// become radians with the single-precision factor kGradoRad and back with its inverse.
//
// Series keys: the zone's index in decimal followed by a suffix (and, for window series, the group
// number), so that "3-Muro2SO" and "0-N-G-1" are keys.
#pragma once

#include <cmath>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Registros.h"
#include "core/platform/text/SysUtils.h"

// Single precision, the way a step stores a value.
inline float F32(double x) { return static_cast<float>(x); }

// Degrees to radians with the single-precision constant of the sun and shading steps, and back.
inline constexpr float kGradoRad = 0.017453292f;
inline double ARadianes(double grados) { return grados * static_cast<double>(kGradoRad); }
inline double AGrados(double radianes) { return radianes * (1.0 / static_cast<double>(kGradoRad)); }

// The building kind of the general data as a whole number: "0" single-family, "1" block of
// dwellings, "2" tertiary. A text that is no number counts as 0 (residential).
inline int TipologiaEntera(const DatosGenerales& datos) {
  int tipo = 0;
  return TryStrToInt(datos.Tipologia, tipo) ? tipo : 0;
}
inline bool EsTerciario(const DatosGenerales& datos) { return TipologiaEntera(datos) == 2; }

// Months 6 to 9 are summer ("Verano"), every other month winter ("Invierno").
inline bool EsMesVerano(int mes) { return mes >= 6 && mes <= 9; }

// Key of a window or skylight series: zone index, suffix, group number (1-based).
inline std::string ClaveSerieHueco(int zona, const char* sufijo, int grupo) {
  return std::to_string(zona) + sufijo + std::to_string(grupo);
}

// Suffixes of the window and skylight series by opening column 0..7 (column 6 has none), for
// window and door groups and for skylight groups; orientation names of the columns.
inline constexpr const char* kSufijoVentana[8] = {"-N-G-",  "-O-G-", "-SO-G-", "-S-G-",
                                                  "-SE-G-", "-E-G-", nullptr,  "-LH-G-"};
inline constexpr const char* kSufijoLucernario[8] = {"-LN-G-",  "-LO-G-", "-LSO-G-", "-LS-G-",
                                                     "-LSE-G-", "-LE-G-", nullptr,   "-LH-G-"};
inline constexpr const char* kNombreOrientacion[8] = {"NORTE",   "OESTE", "SUROESTE", "SUR",
                                                      "SURESTE", "ESTE",  nullptr,    "HORIZONTAL"};
// Short orientation texts of columns 0..5, as the shading steps take them.
inline constexpr const char* kOrientacionCorta[6] = {"N", "O", "SO", "S", "SE", "E"};

// The column 1..5 of a short orientation text "O" .. "E"; 0 for "N" and -1 for any other text.
inline int ColumnaDeOrientacion(const std::string& orientacion) {
  for (int k = 0; k < 6; ++k)
    if (orientacion == kOrientacionCorta[k]) return k;
  return -1;
}

// Series keys of the window columns: the suffix of column k (0..5, 7) of a group of kind
// `tipoHueco` (2 skylight; windows and doors otherwise); null for column 6.
inline const char* SufijoColumna(int k, int tipoHueco) {
  return tipoHueco == 2 ? kSufijoLucernario[k] : kSufijoVentana[k];
}

// Number of the column's openings that lie in zone `recinto` (a zone of the building; an opening
// whose zone is not in the building's list belongs to no zone).
inline int CuentaHuecosRecinto(const ColumnaHuecos& columna, const Recinto* recinto) {
  int n = 0;
  for (int i = 0; i < columna.GetNumHuecos(); ++i)
    if (columna.GetRecinto(i) == recinto) ++n;
  return n;
}

// Adds a term formed in double to a single-precision sum, rounding once.
inline void Acumula(float& suma, double termino) { suma = F32(suma + termino); }
