/*
 * Computes the sun-path series from the monthly declinations and TFunBas's solar altitude and
 * azimuth, keeping no state between calls. Month curves are sampled every 0.1 h between two
 * horizon points; hour curves take one point per month.
 */
#include "core/editor/TrayectoriaSolar.h"

#include <algorithm>
#include <cmath>

#include "core/funbas/FunBas.h"

const std::array<float, 13> kDeclinacionMes = {0.0f,   -20.23f, -11.48f, 0.0f,    11.48f,  20.23f, 23.45f,
                                               20.23f, 11.48f,  0.0f,    -11.48f, -20.23f, -23.45f};

namespace {

constexpr float kGradRad = 0.017453292f;

// These names follow m = 6..12. Each curve stands for the months sharing its declination, such as
// July and May at 20.23.
const char* const kMeses[7] = {"Junio",           "Julio-Mayo",      "Agosto-Abril", "Septiembre-Marzo",
                               "Octubre-Febrero", "Noviembre-Enero", "Diciembre"};

}  // namespace

std::vector<SerieTrayectoria> TrayectoriaSolar(float latitud) {
  // Hour curves go in series[g] for g = 7..17, so a series' index is its hour.
  std::vector<SerieTrayectoria> series(18);
  for (int m = 6; m <= 12; ++m) {
    SerieTrayectoria& s = series[static_cast<size_t>(m - 6)];
    s.Nombre = kMeses[m - 6];
    const float d = kDeclinacionMes[static_cast<size_t>(m)];
    // Beyond the polar circles the product leaves [-1, 1]: the day then has no horizon hour, and
    // the limit (0 or 24 hours of sun) keeps the curve finite.
    const float coseno = std::clamp(-std::tan(latitud * kGradRad) * std::tan(d * kGradRad), -1.0f, 1.0f);
    const float omega = std::acos(coseno);
    // omega is the half-day angle, and the sun moves 15 degrees per hour. At the equinox
    // (declination 0) omega is 90 degrees, so sunrise is at 6 h.
    const float horaSalida = 12 - (omega / kGradRad) / 15;
    const float a0 = TFunBas::CalcAzimutSolar(d, horaSalida, latitud, 0.0001f);
    // The curve opens at -a0 and closes at a0, two horizon points mirrored about south.
    s.Puntos.emplace_back(-a0, 0.0f);
    // Samples run from 0.1 to 24.0 h. Those at or below the horizon are dropped.
    for (int c = 1; c <= 240; ++c) {
      const float t = static_cast<float>(c) * 0.1f;
      const float e = TFunBas::CalcAlturaSolar(d, t, latitud);
      if (e > 0) s.Puntos.emplace_back(TFunBas::CalcAzimutSolar(d, t, latitud, e), e);
    }
    s.Puntos.emplace_back(a0, 0.0f);
  }
  for (int g = 7; g <= 17; ++g) {
    SerieTrayectoria& s = series[static_cast<size_t>(g)];
    s.Nombre = "Hora" + std::to_string(g);
    s.Hora = true;
    // Months 5..12 give up to eight points per hour, May to December.
    for (int i = 5; i <= 12; ++i) {
      const float d = kDeclinacionMes[static_cast<size_t>(i)];
      const float e = TFunBas::CalcAlturaSolar(d, static_cast<float>(g), latitud);
      // A month in which the sun is down at hour g adds no point, so hours 7 and 17 may hold
      // fewer.
      if (e > 0) s.Puntos.emplace_back(TFunBas::CalcAzimutSolar(d, static_cast<float>(g), latitud, e), e);
    }
  }
  return series;
}
