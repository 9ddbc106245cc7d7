// The sun's path over the year at a latitude, as the location page charts it: seven month
// curves (the sun's track across the sky on a day of June, July-May, ..., December) and eleven
// curves of the whole solar hours 7 to 17 across the months.
//
// Representation: eighteen series of (azimuth, elevation) points in degrees, in the order they
// are computed; azimuth 0 is south, negative towards the east (morning) and positive towards
// the west (afternoon), as TFunBas::CalcAzimutSolar gives it. A month curve starts and ends on
// its two horizon points (elevation 0) and holds only points of positive elevation between them.
// The chart sorts each series by azimuth itself.
// Pitfalls: beyond the polar circles the sun may not rise or set on a day: the half-day angle
// is then taken at its limit (no sunrise: an empty day of only the two horizon points at the
// south; no sunset: the horizon points at the north), so every latitude gives finite points.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// Solar declination (deg) by month 1..12; index 0 is not a month.
extern const std::array<float, 13> kDeclinacionMes;

struct SerieTrayectoria {
  std::string Nombre;                           // "Junio", ..., "Diciembre", "Hora7" ... "Hora17"
  bool Hora = false;                            // an hour curve (drawn dotted), not a month curve
  std::vector<std::pair<float, float>> Puntos;  // (azimuth deg, elevation deg)
};

// The eighteen series for latitude `latitud` (deg): 0..6 the months June to December, 7..17
// the hours 7 to 17.
std::vector<SerieTrayectoria> TrayectoriaSolar(float latitud);
