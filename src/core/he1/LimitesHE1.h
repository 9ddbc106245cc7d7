// Limit values of the HE1 simplified check by climate zone, and the window-contour tables of the
// integrated thermal bridges.
#pragma once

#include <string>

// Limits of one climate zone; U in W/m2K, permeability in m3/h m2 at 100 Pa.
struct LimitesHE1 {
  float UMaxMuros = 0, UMaxPrimerMetro = 0, UMaxParticionesNoHabitables = 0, UMaxSuelos = 0,
        UMaxCubiertas = 0, UMaxHuecos = 0, UMaxMedianerias = 0, UMaxParticionesInteriores = 0,
        PermeabilidadMax = 0;
  float UMlim = 0, USlim = 0, UClim = 0, UMmUmbral = 0, FLlim = 0;
  // Window U limits: columns N, E/O, SE/SO, S; bands of the opening percentage 0..5.
  float UHlim[4][6] = {};
  float UHlimAmpliado[4][6] = {};
  // Window solar-factor limits: columns SE/SO, S, E/O; 1.0 is no limit.
  float FHlim[3][6] = {};
};

// Columns of UHlim / UHlimAmpliado and of FHlim.
enum ColumnaUH { kUHNorte = 0, kUHEsteOeste = 1, kUHSureste = 2, kUHSur = 3 };
enum ColumnaFH { kFHSureste = 0, kFHSur = 1, kFHEsteOeste = 2 };

// The limits of `zona` ("A3" .. "E1", exactly); false, and `limites` untouched, for any other text.
bool LimitesDeZona(const std::string& zona, LimitesHE1& limites);

// Band 0..5 of an opening percentage: up to 10 inclusive, over 10 up to 20, ..., over 50.
int BandaPorcentajeHuecos(float porcentaje);

// The window-contour area fractions at mean opening height `hmed` (m) and opening percentage
// `p`: the first strip, and the second and third for the jamb option `jamba` (variant B when it
// is over 1). Bilinear between the knots, clamped to the tables' axes.
float InterpolateTablaPuente(float hmed, float p);
float InterpolateTablaPuente2(int jamba, float hmed, float p);
float InterpolateTablaPuente3(int jamba, float hmed, float p);
