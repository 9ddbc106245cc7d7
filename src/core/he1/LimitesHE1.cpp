/*
 * Looks up the HE1 limits of one climate zone and interpolates the window-contour fraction tables.
 * LimitesDeZona merges two static tables into one LimitesHE1. The first table is keyed by the
 * zone's first letter and holds the wall, roof, floor and window U limits, permeability and window
 * U tables. The second is keyed by the full zone code and holds the skylight limit and the
 * solar-factor rows. BandaPorcentajeHuecos gives the 0..5 band that indexes the second dimension
 * of UHlim. The three InterpolateTablaPuente functions share one bilinear routine over the same
 * height and percentage axes and differ only in which table they read.
 */
#include "core/he1/LimitesHE1.h"

#include <algorithm>
#include <cstring>

namespace {

// Limits shared by every zone of a winter letter.
struct PorLetra {
  // Compared with the first character of the zone code, so every zone sharing a letter gets the
  // same row.
  char Letra;
  // Each of these scalars is copied one to one into the same-named LimitesHE1 field by
  // LimitesDeZona.
  float UMaxMuros, UMaxPrimerMetro, UMaxParticionesNoHabitables, UMaxSuelos, UMaxCubiertas, UMaxHuecos,
      UMaxMedianerias, UMaxParticionesInteriores, PermeabilidadMax, UMlim, USlim, UClim, UMmUmbral;
  // First index is the orientation column (ColumnaUH), second the opening-percentage band from
  // BandaPorcentajeHuecos.
  float UHlim[4][6];
  // Same [orientation][band] layout as UHlim; copied whole by memcpy, so its shape must stay equal
  // to LimitesHE1::UHlimAmpliado.
  float UHlimAmpliado[4][6];
};

// The lookup scans every row and keeps the last match, so a repeated letter would silently shadow
// the earlier row; row order is otherwise irrelevant.
constexpr PorLetra kPorLetra[] = {
    {'A',
     1.22f,
     1.22f,
     1.22f,
     0.69f,
     0.65f,
     5.70f,
     1.22f,
     1.20f,
     50,
     0.94f,
     0.53f,
     0.50f,
     0.67f,
     {{5.7f, 4.7f, 4.1f, 3.8f, 3.5f, 3.4f},
      {5.7f, 5.7f, 5.5f, 5.2f, 5.0f, 4.8f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f}},
     {{5.7f, 5.6f, 4.6f, 4.1f, 3.8f, 3.6f},
      {5.7f, 5.7f, 5.7f, 5.5f, 5.2f, 4.9f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f}}},
    {'B',
     1.07f,
     1.07f,
     1.07f,
     0.68f,
     0.59f,
     5.70f,
     1.07f,
     1.20f,
     50,
     0.82f,
     0.52f,
     0.45f,
     0.58f,
     {{5.4f, 3.8f, 3.3f, 3.0f, 2.8f, 2.7f},
      {5.7f, 4.9f, 4.3f, 4.0f, 3.7f, 3.6f},
      {5.7f, 5.7f, 5.7f, 5.6f, 5.4f, 5.2f},
      {5.7f, 5.7f, 5.7f, 5.6f, 5.4f, 5.2f}},
     {{5.7f, 4.7f, 3.8f, 3.3f, 3.0f, 2.8f},
      {5.7f, 5.7f, 4.7f, 4.2f, 3.9f, 3.7f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.5f, 5.3f},
      {5.7f, 5.7f, 5.7f, 5.7f, 5.5f, 5.3f}}},
    {'C',
     0.95f,
     0.95f,
     0.95f,
     0.65f,
     0.53f,
     4.40f,
     1.00f,
     1.20f,
     27,
     0.73f,
     0.50f,
     0.41f,
     0.52f,
     {{4.4f, 3.4f, 2.9f, 2.6f, 2.4f, 2.2f},
      {4.4f, 3.9f, 3.3f, 3.0f, 2.8f, 2.7f},
      {4.4f, 4.4f, 4.3f, 3.9f, 3.6f, 3.5f},
      {4.4f, 4.4f, 4.3f, 3.9f, 3.6f, 3.5f}},
     {{4.4f, 4.2f, 3.3f, 2.9f, 2.6f, 2.4f},
      {4.4f, 4.4f, 3.8f, 3.3f, 3.0f, 2.8f},
      {4.4f, 4.4f, 4.4f, 4.1f, 3.8f, 3.6f},
      {4.4f, 4.4f, 4.4f, 4.1f, 3.8f, 3.6f}}},
    {'D',
     0.86f,
     0.86f,
     0.86f,
     0.64f,
     0.49f,
     3.50f,
     1.00f,
     1.20f,
     27,
     0.66f,
     0.49f,
     0.38f,
     0.47f,
     {{3.5f, 3.0f, 2.5f, 2.2f, 2.1f, 1.9f},
      {3.5f, 3.5f, 2.9f, 2.6f, 2.5f, 2.3f},
      {3.5f, 3.5f, 3.5f, 3.4f, 3.2f, 3.0f},
      {3.5f, 3.5f, 3.5f, 3.4f, 3.2f, 3.0f}},
     {{3.5f, 3.5f, 2.9f, 2.5f, 2.2f, 2.1f},
      {3.5f, 3.5f, 3.3f, 2.9f, 2.6f, 2.4f},
      {3.5f, 3.5f, 3.5f, 3.5f, 3.4f, 3.1f},
      {3.5f, 3.5f, 3.5f, 3.5f, 3.4f, 3.1f}}},
    {'E',
     0.74f,
     0.74f,
     0.74f,
     0.62f,
     0.46f,
     3.10f,
     1.00f,
     1.20f,
     27,
     0.57f,
     0.48f,
     0.35f,
     0.43f,
     {{3.1f, 3.1f, 2.6f, 2.2f, 2.0f, 1.9f},
      {3.1f, 3.1f, 3.0f, 2.7f, 2.4f, 2.3f},
      {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.0f},
      {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.0f}},
     {{3.1f, 3.1f, 2.9f, 2.4f, 2.2f, 2.0f},
      {3.1f, 3.1f, 3.1f, 2.8f, 2.6f, 2.4f},
      {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f},
      {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.1f}}},
};

// Limits of each zone of its own: the skylight limit and the window solar-factor limits.
struct PorZona {
  // Matched as a whole, case-sensitive string against the requested zone.
  const char* Zona;
  // Single skylight limit for the zone, copied to LimitesHE1::FLlim.
  float FLlim;
  // Rows follow ColumnaFH (SE/SO, S, E/O) and columns the six percentage bands; the block is
  // memcpy'd, so its shape must match LimitesHE1::FHlim.
  float FHlim[3][6];  // SE/SO, S, E/O
};

// Six 1s, the value the header defines as no solar-factor limit for a whole orientation row.
#define SIN_LIMITE \
  { 1, 1, 1, 1, 1, 1 }
// Only the twelve codes listed here are accepted: a zone whose letter has a kPorLetra row but
// which is missing here still makes LimitesDeZona return false.
constexpr PorZona kPorZona[] = {
    {"A3", 0.29f, {{1, 1, 1, 1, 0.60f, 0.54f}, SIN_LIMITE, {1, 1, 1, 1, 0.57f, 0.50f}}},
    {"A4", 0.29f, {{1, 1, 1, 0.58f, 0.48f, 0.42f}, {1, 1, 1, 1, 1, 0.55f}, {1, 1, 1, 0.57f, 0.47f, 0.40f}}},
    {"B3", 0.30f, {{1, 1, 1, 1, 0.59f, 0.52f}, SIN_LIMITE, {1, 1, 1, 1, 0.53f, 0.46f}}},
    {"B4", 0.28f, {{1, 1, 1, 0.58f, 0.48f, 0.41f}, {1, 1, 1, 1, 1, 0.55f}, {1, 1, 1, 0.55f, 0.45f, 0.39f}}},
    {"C1", 0.37f, {SIN_LIMITE, SIN_LIMITE, SIN_LIMITE}},
    {"C2", 0.32f, {{1, 1, 1, 1, 1, 0.55f}, SIN_LIMITE, {1, 1, 1, 1, 0.59f, 0.51f}}},
    {"C3", 0.28f, {{1, 1, 1, 1, 0.54f, 0.47f}, SIN_LIMITE, {1, 1, 1, 1, 0.51f, 0.43f}}},
    {"C4", 0.27f, {{1, 1, 1, 0.56f, 0.46f, 0.39f}, {1, 1, 1, 1, 1, 0.53f}, {1, 1, 1, 0.54f, 0.47f, 0.38f}}},
    {"D1", 0.36f, {SIN_LIMITE, SIN_LIMITE, SIN_LIMITE}},
    {"D2", 0.31f, {{1, 1, 1, 1, 0.61f, 0.53f}, SIN_LIMITE, {1, 1, 1, 1, 1, 0.49f}}},
    {"D3", 0.28f, {{1, 1, 1, 1, 0.53f, 0.46f}, {1, 1, 1, 1, 1, 0.61f}, {1, 1, 1, 1, 0.50f, 0.42f}}},
    {"E1", 0.36f, {SIN_LIMITE, SIN_LIMITE, SIN_LIMITE}},
};
#undef SIN_LIMITE

// Window-contour fractions: rows mean height 0.50 .. 2.25 m, columns 10 .. 60 % openings.
using Tabla = float[8][6];
// Ascending knot heights; both the clamp and the interval search depend on this order and on
// exactly eight entries.
constexpr float kAlturas[8] = {0.50f, 0.75f, 1.00f, 1.25f, 1.50f, 1.75f, 2.00f, 2.25f};
// Ascending percentage knots; table columns line up with these six values.
constexpr float kPorcentajes[6] = {10, 20, 30, 40, 50, 60};

// First window-contour strip, read by InterpolateTablaPuente; rows follow kAlturas and columns
// kPorcentajes.
constexpr Tabla kContorno1 = {
    {0.042f, 0.095f, 0.163f, 0.253f, 0.380f, 0.570f}, {0.028f, 0.063f, 0.109f, 0.169f, 0.253f, 0.380f},
    {0.021f, 0.048f, 0.081f, 0.127f, 0.190f, 0.285f}, {0.017f, 0.038f, 0.065f, 0.101f, 0.152f, 0.228f},
    {0.014f, 0.032f, 0.054f, 0.084f, 0.127f, 0.190f}, {0.012f, 0.027f, 0.047f, 0.072f, 0.109f, 0.163f},
    {0.011f, 0.024f, 0.041f, 0.063f, 0.095f, 0.143f}, {0.009f, 0.021f, 0.036f, 0.056f, 0.084f, 0.127f},
};
// Second-strip variant used when jamba is 1 or less.
constexpr Tabla kContorno2A = {
    {0.011f, 0.025f, 0.043f, 0.067f, 0.100f, 0.150f}, {0.007f, 0.017f, 0.029f, 0.044f, 0.067f, 0.100f},
    {0.006f, 0.013f, 0.021f, 0.033f, 0.050f, 0.075f}, {0.004f, 0.010f, 0.017f, 0.027f, 0.040f, 0.060f},
    {0.004f, 0.008f, 0.014f, 0.022f, 0.033f, 0.050f}, {0.003f, 0.007f, 0.012f, 0.019f, 0.029f, 0.043f},
    {0.003f, 0.006f, 0.011f, 0.017f, 0.025f, 0.038f}, {0.002f, 0.006f, 0.010f, 0.015f, 0.022f, 0.033f},
};
// Second-strip variant used when jamba is over 1.
constexpr Tabla kContorno2B = {
    {0.022f, 0.050f, 0.086f, 0.133f, 0.200f, 0.300f}, {0.015f, 0.033f, 0.057f, 0.089f, 0.133f, 0.200f},
    {0.011f, 0.025f, 0.043f, 0.067f, 0.100f, 0.150f}, {0.009f, 0.020f, 0.034f, 0.053f, 0.080f, 0.120f},
    {0.007f, 0.017f, 0.029f, 0.044f, 0.067f, 0.100f}, {0.006f, 0.014f, 0.024f, 0.038f, 0.057f, 0.086f},
    {0.006f, 0.013f, 0.021f, 0.033f, 0.050f, 0.075f}, {0.005f, 0.011f, 0.019f, 0.030f, 0.044f, 0.067f},
};
// Third-strip variant used when jamba is 1 or less.
constexpr Tabla kContorno3A = {
    {0.018f, 0.040f, 0.069f, 0.107f, 0.160f, 0.240f}, {0.012f, 0.027f, 0.046f, 0.071f, 0.107f, 0.160f},
    {0.009f, 0.020f, 0.034f, 0.053f, 0.080f, 0.120f}, {0.007f, 0.016f, 0.027f, 0.043f, 0.064f, 0.096f},
    {0.006f, 0.013f, 0.023f, 0.036f, 0.053f, 0.080f}, {0.005f, 0.011f, 0.020f, 0.030f, 0.046f, 0.069f},
    {0.004f, 0.010f, 0.017f, 0.027f, 0.040f, 0.060f}, {0.004f, 0.009f, 0.015f, 0.024f, 0.036f, 0.053f},
};
// Third-strip variant used when jamba is over 1.
constexpr Tabla kContorno3B = {
    {0.053f, 0.120f, 0.206f, 0.320f, 0.480f, 0.720f}, {0.036f, 0.080f, 0.137f, 0.213f, 0.320f, 0.480f},
    {0.027f, 0.060f, 0.103f, 0.160f, 0.240f, 0.360f}, {0.021f, 0.048f, 0.082f, 0.128f, 0.192f, 0.288f},
    {0.018f, 0.040f, 0.069f, 0.107f, 0.160f, 0.240f}, {0.015f, 0.034f, 0.059f, 0.091f, 0.137f, 0.206f},
    {0.013f, 0.030f, 0.051f, 0.080f, 0.120f, 0.180f}, {0.012f, 0.027f, 0.046f, 0.071f, 0.107f, 0.160f},
};

// Bilinear value between the knots; each step is kept in single precision.
float InterpolateBilineal(const Tabla& t, float hmed, float p) {
  // Heights outside 0.50..2.25 m read the edge row, so 3.0 m gives the same value as 2.25 m and
  // 0.2 m the same as 0.50 m.
  hmed = std::clamp(std::max(hmed, 0.0f), kAlturas[0], kAlturas[7]);
  // Percentages are held to 10..60, so 5 % reads the 10 % column and 80 % the 60 % column.
  p = std::clamp(std::max(p, 0.0f), kPorcentajes[0], kPorcentajes[5]);
  // Height intervals are closed at their upper knot, percentage intervals at their lower one.
  int i = 0;
  while (i < 6 && hmed > kAlturas[i + 1]) ++i;
  // i stops at 6 and j at 4 so that i+1 and j+1 remain valid indices; for example p = 20 gives j =
  // 1 (20..30), and p = 60 gives j = 4 (50..60).
  int j = 0;
  while (j < 4 && p >= kPorcentajes[j + 1]) ++j;
  // Knot bounds are widened to double so the differences and quotients below are computed in
  // double before each rounding to float.
  const double h0 = kAlturas[i], h1 = kAlturas[i + 1];
  const double p0 = kPorcentajes[j], p1 = kPorcentajes[j + 1];
  // The four corner values of the cell; the first index is height and the second percentage.
  const double t00 = t[i][j], t10 = t[i + 1][j], t01 = t[i][j + 1], t11 = t[i + 1][j + 1];
  // Height interpolation at the lower percentage column; e.g. kContorno1 at 0.625 m, 10 %: 0.042 +
  // 0.125·(0.028 − 0.042)/0.25 = 0.035.
  const float y0 = static_cast<float>(t00 + (hmed - h0) * (t10 - t00) / (h1 - h0));
  // Same height interpolation at the upper percentage column, also rounded to float before use.
  const float y1 = static_cast<float>(t01 + (hmed - h0) * (t11 - t01) / (h1 - h0));
  // Percentage interpolation between the two height results; e.g. kContorno1 at 0.50 m, 15 %:
  // 0.042 + 5·(0.095 − 0.042)/10 = 0.0685.
  return static_cast<float>(y0 + (p - p0) * (static_cast<double>(y1) - y0) / (p1 - p0));
}

}  // namespace

// Both lookups must succeed; the zone is searched first, so zona is known to be non-empty before
// zona[0] is read.
bool LimitesDeZona(const std::string& zona, LimitesHE1& limites) {
  const PorZona* z = nullptr;
  for (const PorZona& candidata : kPorZona) {
    if (zona == candidata.Zona) z = &candidata;
  }
  // Unknown, empty or lowercase codes end here, with limites left as it was.
  if (z == nullptr) return false;
  const PorLetra* l = nullptr;
  for (const PorLetra& candidata : kPorLetra) {
    if (candidata.Letra == zona[0]) l = &candidata;
  }
  // Returns false with limites untouched if no letter row matches.
  if (l == nullptr) return false;
  // Filled in a local and assigned only at the end, so the caller's object changes only on
  // success.
  LimitesHE1 r;
  r.UMaxMuros = l->UMaxMuros;
  r.UMaxPrimerMetro = l->UMaxPrimerMetro;
  r.UMaxParticionesNoHabitables = l->UMaxParticionesNoHabitables;
  r.UMaxSuelos = l->UMaxSuelos;
  r.UMaxCubiertas = l->UMaxCubiertas;
  r.UMaxHuecos = l->UMaxHuecos;
  r.UMaxMedianerias = l->UMaxMedianerias;
  r.UMaxParticionesInteriores = l->UMaxParticionesInteriores;
  r.PermeabilidadMax = l->PermeabilidadMax;
  r.UMlim = l->UMlim;
  r.USlim = l->USlim;
  r.UClim = l->UClim;
  r.UMmUmbral = l->UMmUmbral;
  r.FLlim = z->FLlim;
  // Whole-array copies rely on PorLetra and LimitesHE1 declaring both arrays as [4][6].
  std::memcpy(r.UHlim, l->UHlim, sizeof r.UHlim);
  std::memcpy(r.UHlimAmpliado, l->UHlimAmpliado, sizeof r.UHlimAmpliado);
  // Relies on PorZona::FHlim and LimitesHE1::FHlim both being [3][6].
  std::memcpy(r.FHlim, z->FHlim, sizeof r.FHlim);
  limites = r;
  return true;
}

// Upper bounds are inclusive: 10 gives 0, 10.5 and 20 give 1, 55 and anything above 50 give 5;
// zero, negative values and NaN give 0.
int BandaPorcentajeHuecos(float porcentaje) {
  int banda = 0;
  while (banda < 5 && porcentaje > 10.0f * static_cast<float>(banda + 1)) ++banda;
  return banda;
}

// First-strip fraction, with no jamb option.
float InterpolateTablaPuente(float hmed, float p) { return InterpolateBilineal(kContorno1, hmed, p); }

// Any jamba value of 1 or less, negatives included, selects variant A.
float InterpolateTablaPuente2(int jamba, float hmed, float p) {
  return InterpolateBilineal(jamba > 1 ? kContorno2B : kContorno2A, hmed, p);
}

// Same jamb rule as InterpolateTablaPuente2, applied to the third-strip tables.
float InterpolateTablaPuente3(int jamba, float hmed, float p) {
  return InterpolateBilineal(jamba > 1 ? kContorno3B : kContorno3A, hmed, p);
}
