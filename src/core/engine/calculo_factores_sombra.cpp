// Shading-correction factors of an opening: fixed shading elements (louvres, awnings), skylight
// wells, overhangs and setbacks. Each is a table of two-decimal factors (0.02 .. 1.0) over bands of
// geometric ratios; there is no interpolation.
//
// Bands: a ratio is placed by strict greater-than comparisons, so each band includes its upper
// bound and excludes its lower one (with the bounds 0.1 and 0.5, a ratio of exactly 0.5 lies in
// the band 0.1 .. 0.5). Ratios are formed in double from the single-precision lengths; the bounds
// 0.05, 0.1 and 0.2 are double constants, so the single-precision 0.1 (slightly above the double
// 0.1) falls in the band above it. Orientation types of overhangs and setbacks: 1 west, 2
// south-west, 3 south, 4 south-east, 5 east; the two sides of south share their tables.
#include <string>

#include "core/engine/calculo.h"

namespace {

// Band of `x` among increasing bounds: the number of bounds strictly below it.
template <int N>
int Banda(double x, const double (&limites)[N]) {
  int i = 0;
  while (i < N && x > limites[i]) ++i;
  return i;
}

// Fixed shading elements: rows 0..22 of the openings page's list, columns S, SE, SO, E, O.
constexpr float kDispositivos[23][5] = {
    {1.00f, 1.00f, 1.00f, 1.00f, 1.00f}, {0.49f, 0.54f, 0.54f, 0.57f, 0.57f},
    {0.42f, 0.44f, 0.44f, 0.45f, 0.45f}, {0.26f, 0.26f, 0.26f, 0.27f, 0.27f},
    {0.37f, 0.46f, 0.38f, 0.39f, 0.44f}, {0.44f, 0.53f, 0.44f, 0.47f, 0.52f},
    {0.49f, 0.56f, 0.50f, 0.54f, 0.58f}, {0.53f, 0.56f, 0.56f, 0.63f, 0.63f},
    {0.47f, 0.47f, 0.53f, 0.55f, 0.50f}, {0.41f, 0.40f, 0.48f, 0.45f, 0.41f},
    {0.32f, 0.30f, 0.38f, 0.32f, 0.29f}, {0.02f, 0.02f, 0.02f, 0.04f, 0.04f},
    {0.05f, 0.05f, 0.05f, 0.08f, 0.08f}, {0.22f, 0.22f, 0.22f, 0.28f, 0.28f},
    {0.22f, 0.22f, 0.22f, 0.24f, 0.24f}, {0.25f, 0.25f, 0.25f, 0.28f, 0.28f},
    {0.42f, 0.42f, 0.42f, 0.48f, 0.48f}, {0.43f, 0.61f, 0.61f, 0.67f, 0.67f},
    {0.20f, 0.30f, 0.30f, 0.40f, 0.40f}, {0.14f, 0.22f, 0.22f, 0.28f, 0.28f},
    {0.63f, 0.81f, 0.81f, 0.87f, 0.87f}, {0.40f, 0.50f, 0.50f, 0.60f, 0.60f},
    {0.34f, 0.42f, 0.42f, 0.48f, 0.48f},
};
constexpr const char* kOrientacionesDispositivo[5] = {"S", "SE", "SO", "E", "O"};

// Skylight wells: rows X/Z, columns Y/Z, bands up to 0.1, 0.5, 1, 2, 5 and above.
constexpr double kLimitesLucernario[5] = {0.1, 0.5, 1, 2, 5};
constexpr float kLucernario[6][6] = {
    {0.42f, 0.43f, 0.43f, 0.43f, 0.44f, 0.44f}, {0.43f, 0.46f, 0.48f, 0.50f, 0.51f, 0.52f},
    {0.43f, 0.48f, 0.52f, 0.55f, 0.58f, 0.59f}, {0.43f, 0.50f, 0.55f, 0.60f, 0.66f, 0.68f},
    {0.44f, 0.51f, 0.58f, 0.66f, 0.75f, 0.79f}, {0.44f, 0.52f, 0.59f, 0.68f, 0.79f, 0.85f},
};

// Overhangs: [side table][L/H band 0.2..0.5, 0.5..1, 1..2, above 2][D/H up to 0.2, 0.2..0.5, above].
constexpr double kLimitesVoladizoL[3] = {0.5, 1, 2};
constexpr double kLimitesVoladizoD[2] = {0.2, 0.5};
constexpr float kVoladizo[3][4][3] = {
    {{0.90f, 0.94f, 0.98f}, {0.71f, 0.82f, 0.93f}, {0.43f, 0.60f, 0.84f}, {0.16f, 0.27f, 0.65f}},  // O, E
    {{0.92f, 0.96f, 0.99f}, {0.77f, 0.86f, 0.96f}, {0.55f, 0.70f, 0.89f}, {0.22f, 0.43f, 0.75f}},  // SO, SE
    {{0.82f, 0.87f, 0.93f}, {0.50f, 0.64f, 0.82f}, {0.28f, 0.39f, 0.60f}, {0.16f, 0.22f, 0.39f}},  // S
};

// Setbacks: [side table][R/W band][R/H band], bands 0.05..0.1, 0.1..0.2, 0.2..0.5, above 0.5.
constexpr double kLimitesRetranqueo[3] = {0.1, 0.2, 0.5};
constexpr float kRetranqueo[3][4][4] = {
    {{0.86f, 0.79f, 0.59f, 0.38f},
     {0.81f, 0.74f, 0.56f, 0.36f},
     {0.72f, 0.66f, 0.47f, 0.32f},
     {0.51f, 0.47f, 0.36f, 0.23f}},
    {{0.91f, 0.86f, 0.71f, 0.53f},
     {0.87f, 0.82f, 0.68f, 0.51f},
     {0.81f, 0.76f, 0.61f, 0.48f},
     {0.65f, 0.61f, 0.51f, 0.39f}},
    {{0.82f, 0.76f, 0.56f, 0.35f},
     {0.74f, 0.67f, 0.51f, 0.32f},
     {0.62f, 0.56f, 0.39f, 0.27f},
     {0.39f, 0.35f, 0.27f, 0.17f}},
};

// Table of an orientation type: 0 for west and east, 1 for south-west and south-east, 2 south.
int TablaLado(int tipo) { return tipo == 3 ? 2 : tipo == 2 || tipo == 4 ? 1 : 0; }

}  // namespace

float calculo::GetFactorSombraDispositivo(int dispositivo, const std::string& orientacion) {
  // A row outside the list or another orientation text has no element to apply.
  if (dispositivo < 0 || dispositivo > 22) return 1.0f;
  for (int j = 0; j < 5; ++j)
    if (orientacion == kOrientacionesDispositivo[j]) return kDispositivos[dispositivo][j];
  return 1.0f;
}

float calculo::GetFactorSombraLucernario(float x, float y, float z) {
  if (z == 0) return 1.0f;
  const int fila = Banda(static_cast<double>(x) / z, kLimitesLucernario);
  const int col = Banda(static_cast<double>(y) / z, kLimitesLucernario);
  return kLucernario[fila][col];
}

float calculo::GetFactorSombraVoladizo(float l, float d, float h, int tipoOrientacion) {
  if (l == 0 || h == 0) return 1.0f;
  if (tipoOrientacion < 1 || tipoOrientacion > 5) return 1.0f;
  const double lh = static_cast<double>(l) / h;
  if (!(lh > 0.2)) return 1.0f;
  const int fila = Banda(lh, kLimitesVoladizoL);
  const int col = Banda(static_cast<double>(d) / h, kLimitesVoladizoD);
  return kVoladizo[TablaLado(tipoOrientacion)][fila][col];
}

float calculo::GetFactorSombraRetranqueo(float r, float w, float h, int tipoOrientacion) {
  if (r == 0 || h == 0 || w == 0) return 1.0f;
  if (tipoOrientacion < 1 || tipoOrientacion > 5) return 1.0f;
  const double rw = static_cast<double>(r) / w;
  const double rh = static_cast<double>(r) / h;
  if (!(rw > 0.05) || !(rh > 0.05)) return 1.0f;
  return kRetranqueo[TablaLado(tipoOrientacion)][Banda(rw, kLimitesRetranqueo)]
                    [Banda(rh, kLimitesRetranqueo)];
}
