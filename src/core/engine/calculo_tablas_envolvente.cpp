// Tables of ground floors, buried walls, crawl spaces and unheated spaces, with their lookups.
//
// E3: U of a floor on the ground down to 0.5 m deep (W/m2K) by characteristic dimension B' (m),
//     width D of the edge insulation (m) and its resistance Ra (m2K/W).
// E4: U of a floor deeper than 0.5 m by B', depth z (four groups, not interpolated) and floor
//     resistance Rf without surface films (m2K/W).
// E5: U of a wall against the ground by its resistance Rm without the inner film and depth z.
// E7: temperature reduction coefficient b of an unheated space by the ratio partition area /
//     outside area, the insulation case and the ventilation.
// E9: factor of a floor over a crawl space by B' and Rf.
//
// Every lookup clamps its arguments (negative values to 0, unless said otherwise), places each in
// a bracket of two neighbouring table points and interpolates linearly; outside the table the
// first or last row or column holds. Which end of a bracket is closed differs from axis to axis
// and is kept exactly as the tables have always been read. Interpolation runs in double and each
// interpolated value is rounded to float.
//
// Pitfall: the E3 entry for B' = 7, D >= 1.5 m, Ra = 0.5 is 0.10, far below its neighbours; it is
// the value the program has always used, and the lookup keeps it.
#include <string>

#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

// A bracket on one axis: table indexes and points of its two ends. Outside the table both ends are
// the first or last index and the points differ by 1, so the value stays that of the edge.
struct Tramo {
  int i0, i1;
  float x0, x1;
};

Tramo Fijo(int i, float punto) { return {i, i, punto, punto + 1}; }
Tramo Entre(int i, const float* puntos) { return {i, i + 1, puntos[i], puntos[i + 1]}; }

// Bracket of x among the points p[0..n-1] with intervals closed above: [p0, p1], (p1, p2], ...;
// above the last point the last row holds. Callers clamp x below p[0] themselves.
Tramo TramoSuperiorCerrado(float x, const float* puntos, int n) {
  if (x > puntos[n - 1]) return Fijo(n - 1, puntos[n - 1]);
  for (int i = 1; i < n; ++i)
    if (x <= puntos[i]) return Entre(i - 1, puntos);
  return Fijo(n - 1, puntos[n - 1]);
}

// Table E3: 12 rows by B', 21 floats: the uninsulated value five times (group D = 0), then the
// groups D = 0.5, 1.0 and >= 1.5 with Ra = 0.5 .. 2.5, and an unused 0.
constexpr float kE3Puntos[12] = {1, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr float kE3[12][21] = {
    {2.35f, 2.35f, 2.35f, 2.35f, 2.35f, 1.57f, 1.30f, 1.16f, 1.07f, 1.01f, 1.39f,
     1.01f, 0.80f, 0.66f, 0.57f, 0.64f, 0.55f, 0.50f, 0.47f, 0.44f, 0},
    {0.85f, 0.85f, 0.85f, 0.85f, 0.85f, 0.69f, 0.64f, 0.61f, 0.59f, 0.58f, 0.65f,
     0.58f, 0.54f, 0.51f, 0.49f, 0.64f, 0.55f, 0.50f, 0.47f, 0.44f, 0},
    {0.74f, 0.74f, 0.74f, 0.74f, 0.74f, 0.61f, 0.57f, 0.54f, 0.53f, 0.52f, 0.58f,
     0.52f, 0.48f, 0.46f, 0.44f, 0.57f, 0.50f, 0.45f, 0.43f, 0.41f, 0},
    {0.66f, 0.66f, 0.66f, 0.66f, 0.66f, 0.55f, 0.51f, 0.49f, 0.48f, 0.47f, 0.53f,
     0.47f, 0.44f, 0.42f, 0.41f, 0.10f, 0.45f, 0.42f, 0.39f, 0.37f, 0},
    {0.60f, 0.60f, 0.60f, 0.60f, 0.60f, 0.50f, 0.47f, 0.45f, 0.44f, 0.43f, 0.48f,
     0.43f, 0.41f, 0.39f, 0.38f, 0.47f, 0.42f, 0.38f, 0.36f, 0.35f, 0},
    {0.55f, 0.55f, 0.55f, 0.55f, 0.55f, 0.46f, 0.43f, 0.42f, 0.41f, 0.40f, 0.44f,
     0.40f, 0.38f, 0.36f, 0.35f, 0.43f, 0.39f, 0.36f, 0.34f, 0.33f, 0},
    {0.51f, 0.51f, 0.51f, 0.51f, 0.51f, 0.43f, 0.40f, 0.39f, 0.38f, 0.37f, 0.41f,
     0.37f, 0.35f, 0.34f, 0.33f, 0.40f, 0.36f, 0.34f, 0.32f, 0.31f, 0},
    {0.44f, 0.44f, 0.44f, 0.44f, 0.44f, 0.38f, 0.36f, 0.34f, 0.34f, 0.33f, 0.36f,
     0.33f, 0.31f, 0.30f, 0.29f, 0.36f, 0.32f, 0.30f, 0.28f, 0.27f, 0},
    {0.39f, 0.39f, 0.39f, 0.39f, 0.39f, 0.34f, 0.32f, 0.31f, 0.30f, 0.30f, 0.32f,
     0.30f, 0.28f, 0.27f, 0.27f, 0.32f, 0.29f, 0.27f, 0.26f, 0.25f, 0},
    {0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.31f, 0.29f, 0.28f, 0.27f, 0.27f, 0.29f,
     0.27f, 0.26f, 0.25f, 0.24f, 0.29f, 0.26f, 0.25f, 0.24f, 0.23f, 0},
    {0.32f, 0.32f, 0.32f, 0.32f, 0.32f, 0.28f, 0.27f, 0.26f, 0.25f, 0.25f, 0.27f,
     0.25f, 0.24f, 0.23f, 0.22f, 0.27f, 0.24f, 0.23f, 0.22f, 0.21f, 0},
    {0.30f, 0.30f, 0.30f, 0.30f, 0.30f, 0.26f, 0.25f, 0.24f, 0.23f, 0.23f, 0.25f,
     0.23f, 0.22f, 0.21f, 0.21f, 0.25f, 0.22f, 0.21f, 0.20f, 0.20f, 0},
};

// Table E4: 11 rows by B', four depth groups of Rf = 0, 0.5, 1.0, 1.5.
constexpr float kE4Puntos[11] = {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr float kE4[11][16] = {
    {0.64f, 0.52f, 0.44f, 0.39f, 0.54f, 0.45f, 0.40f, 0.36f, 0.42f, 0.37f, 0.34f, 0.31f, 0.35f, 0.32f, 0.29f,
     0.29f},
    {0.57f, 0.46f, 0.40f, 0.35f, 0.48f, 0.41f, 0.36f, 0.33f, 0.38f, 0.34f, 0.31f, 0.28f, 0.32f, 0.29f, 0.27f,
     0.27f},
    {0.52f, 0.42f, 0.37f, 0.33f, 0.44f, 0.38f, 0.33f, 0.30f, 0.35f, 0.31f, 0.29f, 0.26f, 0.30f, 0.27f, 0.25f,
     0.25f},
    {0.47f, 0.39f, 0.34f, 0.30f, 0.40f, 0.35f, 0.31f, 0.28f, 0.33f, 0.29f, 0.27f, 0.25f, 0.28f, 0.26f, 0.24f,
     0.24f},
    {0.43f, 0.36f, 0.32f, 0.28f, 0.37f, 0.32f, 0.29f, 0.26f, 0.30f, 0.27f, 0.25f, 0.23f, 0.26f, 0.24f, 0.22f,
     0.22f},
    {0.40f, 0.34f, 0.30f, 0.27f, 0.35f, 0.30f, 0.27f, 0.25f, 0.29f, 0.26f, 0.24f, 0.22f, 0.25f, 0.23f, 0.21f,
     0.21f},
    {0.36f, 0.30f, 0.27f, 0.24f, 0.31f, 0.27f, 0.24f, 0.22f, 0.26f, 0.23f, 0.21f, 0.20f, 0.22f, 0.21f, 0.19f,
     0.19f},
    {0.32f, 0.27f, 0.24f, 0.22f, 0.28f, 0.25f, 0.22f, 0.20f, 0.23f, 0.21f, 0.20f, 0.18f, 0.20f, 0.19f, 0.18f,
     0.18f},
    {0.29f, 0.25f, 0.22f, 0.20f, 0.25f, 0.23f, 0.20f, 0.19f, 0.21f, 0.20f, 0.18f, 0.17f, 0.19f, 0.17f, 0.16f,
     0.16f},
    {0.26f, 0.23f, 0.20f, 0.19f, 0.23f, 0.21f, 0.19f, 0.18f, 0.20f, 0.18f, 0.17f, 0.16f, 0.17f, 0.16f, 0.15f,
     0.15f},
    {0.24f, 0.21f, 0.19f, 0.17f, 0.22f, 0.19f, 0.18f, 0.16f, 0.18f, 0.17f, 0.16f, 0.15f, 0.16f, 0.15f, 0.14f,
     0.14f},
};

// Table E5: rows Rm = 0 .. 2.0, columns z = 0.5, 1, 2, 3, 4, 6.
constexpr float kE5Filas[5] = {0, 0.5f, 1.0f, 1.5f, 2.0f};
constexpr float kE5Columnas[6] = {0.5f, 1, 2, 3, 4, 6};
constexpr float kE5[5][6] = {
    {3.05f, 2.20f, 1.48f, 1.15f, 0.95f, 0.71f}, {1.17f, 0.99f, 0.77f, 0.64f, 0.55f, 0.44f},
    {0.74f, 0.65f, 0.54f, 0.47f, 0.42f, 0.34f}, {0.54f, 0.49f, 0.42f, 0.37f, 0.34f, 0.28f},
    {0.42f, 0.39f, 0.35f, 0.31f, 0.28f, 0.24f},
};

// Table E7: rows by ratio class (row r < 8 placed at the upper end of its class), six columns:
// "+ Aislado", "= Aislado", "- Aislado", each little ventilated then ventilated.
constexpr float kE7Puntos[8] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 2.0f, 2.5f, 3.0f};
constexpr float kE7[9][6] = {
    {0.99f, 1.00f, 0.94f, 0.97f, 0.91f, 0.96f}, {0.97f, 0.99f, 0.85f, 0.92f, 0.77f, 0.90f},
    {0.96f, 0.98f, 0.77f, 0.87f, 0.67f, 0.84f}, {0.94f, 0.97f, 0.70f, 0.83f, 0.59f, 0.79f},
    {0.92f, 0.96f, 0.65f, 0.79f, 0.53f, 0.74f}, {0.89f, 0.95f, 0.56f, 0.73f, 0.44f, 0.67f},
    {0.86f, 0.93f, 0.48f, 0.66f, 0.36f, 0.59f}, {0.83f, 0.91f, 0.43f, 0.61f, 0.32f, 0.54f},
    {0.81f, 0.90f, 0.39f, 0.57f, 0.28f, 0.50f},
};

// Table E9: rows B' = 5 .. 36, columns Rf = 0 .. 2.5.
constexpr float kE9Puntos[19] = {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
constexpr float kE9Columnas[6] = {0, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr float kE9[19][6] = {
    {2.63f, 1.14f, 0.72f, 0.53f, 0.42f, 0.35f}, {2.30f, 1.07f, 0.70f, 0.52f, 0.41f, 0.34f},
    {2.06f, 1.01f, 0.67f, 0.50f, 0.40f, 0.33f}, {1.87f, 0.97f, 0.65f, 0.49f, 0.39f, 0.33f},
    {1.73f, 0.93f, 0.63f, 0.48f, 0.39f, 0.32f}, {1.61f, 0.89f, 0.62f, 0.47f, 0.38f, 0.32f},
    {1.43f, 0.83f, 0.59f, 0.45f, 0.37f, 0.31f}, {1.30f, 0.79f, 0.57f, 0.44f, 0.36f, 0.31f},
    {1.20f, 0.75f, 0.55f, 0.43f, 0.35f, 0.30f}, {1.12f, 0.72f, 0.53f, 0.42f, 0.35f, 0.29f},
    {1.06f, 0.69f, 0.51f, 0.41f, 0.34f, 0.29f}, {1.00f, 0.67f, 0.50f, 0.40f, 0.33f, 0.29f},
    {0.96f, 0.65f, 0.49f, 0.39f, 0.33f, 0.28f}, {0.92f, 0.63f, 0.48f, 0.39f, 0.32f, 0.28f},
    {0.89f, 0.61f, 0.47f, 0.38f, 0.32f, 0.28f}, {0.86f, 0.60f, 0.46f, 0.38f, 0.32f, 0.27f},
    {0.83f, 0.59f, 0.45f, 0.37f, 0.31f, 0.27f}, {0.81f, 0.58f, 0.45f, 0.37f, 0.31f, 0.27f},
    {0.79f, 0.57f, 0.44f, 0.36f, 0.31f, 0.27f},
};

// Resistance points 0, 0.5, ..., 2.5 of E3 (Ra) and E4 (Rf).
constexpr float kPuntosR[6] = {0, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};

// Bilinear interpolation of a table over a row bracket and a column bracket.
template <int N>
float Interpola(const float (*tabla)[N], const Tramo& fila, float x, const Tramo& col, float y,
                int desplazamiento) {
  return calculo::InterpolateLineal(
      tabla[fila.i1][col.i1 + desplazamiento], tabla[fila.i1][col.i0 + desplazamiento],
      tabla[fila.i0][col.i1 + desplazamiento], tabla[fila.i0][col.i0 + desplazamiento], col.x1, col.x0, y,
      fila.x1, fila.x0, x);
}

}  // namespace

float calculo::InterpolateLineal(float f11, float f10, float f01, float f00, float y1, float y0, float y,
                                 float x1, float x0, float x) {
  const float p = F32(f00 + (static_cast<double>(x) - x0) * (static_cast<double>(f10) - f00) /
                                (static_cast<double>(x1) - x0));
  const float q = F32(f01 + (static_cast<double>(x) - x0) * (static_cast<double>(f11) - f01) /
                                (static_cast<double>(x1) - x0));
  return F32(p +
             (static_cast<double>(y) - y0) * (static_cast<double>(q) - p) / (static_cast<double>(y1) - y0));
}

float calculo::GetUSueloTerrenoPeriferico(float bPrima, float d, float ra) {
  if (d < 0) d = 0;
  if (bPrima < 1) bPrima = 1;
  if (ra < 0) ra = 0;
  // D: the lower and upper groups (0 = uninsulated, 1 = 0.5 m, 2 = 1.0 m, 3 = 1.5 m and more).
  int g0 = 3, g1 = 3;
  float d0 = 1.5f, d1 = d;
  if (d < 0.5f) {
    g0 = 0, g1 = 1, d0 = 0, d1 = 0.5f;
  } else if (d < 1.0f) {
    g0 = 1, g1 = 2, d0 = 0.5f, d1 = 1.0f;
  } else if (d <= 1.5f) {
    g0 = 2, g1 = 3, d0 = 1.0f, d1 = 1.5f;
  }
  const Tramo fila = TramoSuperiorCerrado(bPrima, kE3Puntos, 12);
  Tramo col = Fijo(5, 2.5f);
  if (ra < 0.5f)
    col = Entre(0, kPuntosR);
  else if (ra < 1.0f)
    col = Entre(1, kPuntosR);
  else if (ra <= 1.5f)
    col = Entre(2, kPuntosR);
  else if (ra <= 2.0f)
    col = Entre(3, kPuntosR);
  else if (ra <= 2.5f)
    col = Entre(4, kPuntosR);
  // Column of resistance point j (0 = Ra 0, the uninsulated value) in group g.
  auto columna = [](int g, int j) { return j == 0 ? 0 : g * 5 + (j - 1); };
  auto valorGrupo = [&](int g) {
    return InterpolateLineal(kE3[fila.i1][columna(g, col.i1)], kE3[fila.i1][columna(g, col.i0)],
                             kE3[fila.i0][columna(g, col.i1)], kE3[fila.i0][columna(g, col.i0)], col.x1,
                             col.x0, ra, fila.x1, fila.x0, bPrima);
  };
  const float t = valorGrupo(g0);
  const float o = valorGrupo(g1);
  return F32(t +
             (static_cast<double>(d) - d0) * (static_cast<double>(o) - t) / (static_cast<double>(d1) - d0));
}

float calculo::GetUSueloTerreno(float bPrima, float z, float rf) {
  // A depth of 0.5 m or less counts as just above 0.5 m: the first group.
  const int grupo = z <= 1 ? 0 : z <= 2 ? 1 : z <= 3 ? 2 : 3;
  if (bPrima < 0) bPrima = 0;
  Tramo fila = Fijo(0, 5);
  if (bPrima >= 5) fila = bPrima <= 6 ? Entre(0, kE4Puntos) : TramoSuperiorCerrado(bPrima, kE4Puntos, 11);
  if (rf < 0) rf = 0;
  Tramo col = Fijo(3, 1.5f);
  if (rf < 0.5f)
    col = Entre(0, kPuntosR);
  else if (rf < 1.0f)
    col = Entre(1, kPuntosR);
  else if (rf <= 1.5f)
    col = Entre(2, kPuntosR);
  return Interpola<16>(kE4, fila, bPrima, col, rf, grupo * 4);
}

float calculo::GetUMuroTerreno(float z, float rm) {
  if (rm < 0) rm = 0;
  if (z < 0) z = 0;
  Tramo fila = Fijo(4, 2.0f);
  if (rm < 0.5f)
    fila = Entre(0, kE5Filas);
  else if (rm <= 1.0f)
    fila = Entre(1, kE5Filas);
  else if (rm <= 1.5f)
    fila = Entre(2, kE5Filas);
  else if (rm <= 2.0f)
    fila = Entre(3, kE5Filas);
  Tramo col = Fijo(5, 6);
  if (z < 0.5f)
    col = Fijo(0, 0.5f);
  else if (z < 1)
    col = Entre(0, kE5Columnas);
  else if (z < 2)
    col = Entre(1, kE5Columnas);
  else if (z < 3)
    col = Entre(2, kE5Columnas);
  else if (z < 4)
    col = Entre(3, kE5Columnas);
  else if (z <= 6)
    col = Entre(4, kE5Columnas);
  return Interpola<6>(kE5, fila, rm, col, z, 0);
}

float calculo::GetCoefReduccionNoHab(const std::string& caso, const std::string& ventilacion,
                                     float relacion) {
  // An insulation case other than the three texts is taken as "= Aislado", the middle columns.
  int columna = caso == "+ Aislado" ? 0 : caso == "- Aislado" ? 4 : 2;
  if (ventilacion != "Poco Vent") ++columna;
  if (relacion <= 0.25f) return kE7[0][columna];
  if (relacion > 3.0f) return kE7[8][columna];
  int r = 1;
  while (relacion > kE7Puntos[r]) ++r;
  const double alto = kE7Puntos[r];
  const double bajo = kE7Puntos[r - 1];
  return F32(kE7[r][columna] + (relacion - alto) *
                                   (static_cast<double>(kE7[r - 1][columna]) - kE7[r][columna]) /
                                   (bajo - alto));
}

float calculo::GetUSueloVacioSanitario(float rf, float bPrima) {
  if (bPrima < 0) bPrima = 0;
  if (rf < 0) rf = 0;
  const Tramo fila = bPrima <= 5 ? Fijo(0, 5) : TramoSuperiorCerrado(bPrima, kE9Puntos, 19);
  Tramo col = Fijo(5, 2.5f);
  for (int j = 0; j < 5; ++j)
    if (rf < kE9Columnas[j + 1]) {
      col = Entre(j, kE9Columnas);
      break;
    }
  return Interpola<6>(kE9, fila, bPrima, col, rf, 0);
}
