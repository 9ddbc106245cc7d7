// Clear-sky irradiance (W/m2) on a surface of given azimuth and tilt at the building's site, for
// a day of the year and a sun position: a broadband model with the air mass corrected for the
// site's altitude, transmittances of Rayleigh scattering, ozone (from a table by latitude band
// and month), mixed gases, water vapour and aerosols, a beam, a scattered diffuse and a multiply
// reflected term, then the beam projected on the surface, an isotropic sky and ground reflectance
// 0.2. The overhang and setback shading weighs the hours of a day with it.
//
// Numbers: the eccentricity, zenith angle, air masses, transmittances, sky reflectance and the
// diffuse terms are held in single precision between the steps, the beam, the horizontal diffuse,
// the incidence cosine and the three terms of the result in double. Day angle and zenith angle
// use pi = 3.1415925 / 180 per degree, the incidence and the surface angles kGradoRad.
//
// Pitfall: a sun on or below the horizon gives 0 on any surface. A latitude outside the table's
// bands or a month outside 1..12 is held at the nearest band or month.
#include <cmath>

#include "core/model/Edificio.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

// Ozone amount by latitude band (row 1: above 85 up to 95 degrees north .. row 19: above -95 up to
// -85) and month (columns 1..12); row 0 and column 0 are never used.
constexpr float kOzono[20][13] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0.33f, 0.39f, 0.46f, 0.42f, 0.39f, 0.34f, 0.32f, 0.30f, 0.27f, 0.26f, 0.28f, 0.30f},
    {0, 0.34f, 0.40f, 0.46f, 0.43f, 0.40f, 0.36f, 0.33f, 0.30f, 0.28f, 0.27f, 0.29f, 0.31f},
    {0, 0.34f, 0.40f, 0.45f, 0.42f, 0.40f, 0.36f, 0.34f, 0.31f, 0.29f, 0.28f, 0.29f, 0.31f},
    {0, 0.33f, 0.39f, 0.42f, 0.40f, 0.39f, 0.36f, 0.34f, 0.32f, 0.30f, 0.28f, 0.30f, 0.31f},
    {0, 0.32f, 0.36f, 0.38f, 0.38f, 0.37f, 0.35f, 0.33f, 0.31f, 0.30f, 0.28f, 0.29f, 0.30f},
    {0, 0.30f, 0.32f, 0.33f, 0.34f, 0.34f, 0.33f, 0.31f, 0.30f, 0.28f, 0.27f, 0.28f, 0.29f},
    {0, 0.27f, 0.28f, 0.29f, 0.30f, 0.30f, 0.30f, 0.29f, 0.28f, 0.27f, 0.26f, 0.26f, 0.27f},
    {0, 0.24f, 0.26f, 0.26f, 0.27f, 0.28f, 0.27f, 0.26f, 0.26f, 0.26f, 0.25f, 0.25f, 0.25f},
    {0, 0.23f, 0.24f, 0.24f, 0.25f, 0.26f, 0.25f, 0.25f, 0.24f, 0.24f, 0.23f, 0.23f, 0.23f},
    {0, 0.22f, 0.22f, 0.23f, 0.23f, 0.24f, 0.24f, 0.24f, 0.23f, 0.23f, 0.22f, 0.22f, 0.22f},
    {0, 0.23f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.23f},
    {0, 0.24f, 0.25f, 0.24f, 0.25f, 0.25f, 0.25f, 0.25f, 0.26f, 0.26f, 0.26f, 0.26f, 0.25f},
    {0, 0.27f, 0.28f, 0.26f, 0.27f, 0.28f, 0.28f, 0.29f, 0.31f, 0.32f, 0.32f, 0.29f, 0.29f},
    {0, 0.30f, 0.29f, 0.28f, 0.29f, 0.31f, 0.33f, 0.35f, 0.37f, 0.38f, 0.37f, 0.34f, 0.32f},
    {0, 0.31f, 0.30f, 0.29f, 0.30f, 0.32f, 0.36f, 0.39f, 0.40f, 0.40f, 0.39f, 0.37f, 0.35f},
    {0, 0.32f, 0.31f, 0.30f, 0.30f, 0.33f, 0.38f, 0.41f, 0.42f, 0.42f, 0.40f, 0.39f, 0.35f},
    {0, 0.32f, 0.31f, 0.31f, 0.29f, 0.34f, 0.39f, 0.43f, 0.45f, 0.43f, 0.40f, 0.38f, 0.34f},
    {0, 0.31f, 0.31f, 0.31f, 0.28f, 0.35f, 0.40f, 0.44f, 0.46f, 0.42f, 0.38f, 0.36f, 0.32f},
    {0, 0.31f, 0.30f, 0.30f, 0.27f, 0.34f, 0.38f, 0.43f, 0.45f, 0.41f, 0.37f, 0.34f, 0.31f},
};

constexpr double kSolar = 1367;    // solar constant, W/m2
constexpr double kAerosolA = 1.3;  // aerosol constants
constexpr double kAerosolB = 0.1;
constexpr double kDelante = 0.84;   // share of forward scattering by aerosols
constexpr double kReflexion = 0.2;  // ground reflectance

}  // namespace

float calculo::CalcRadiacionCieloClaro(float dia, int mes, float alturaSolar, float azimutSolar,
                                       float azimutSuperficie, float inclinacion) {
  const Localizacion loc = Edif->GetLocalizacion();
  const double pi180 = static_cast<double>(3.1415925f) / 180;
  const float e0 = F32(1 + 0.033 * std::cos(360.0 * dia / 365 * pi180));
  const float zenit = F32(90 - static_cast<double>(alturaSolar));
  const double cosZ = std::cos(zenit * pi180);
  double ib = 0;
  double dh = 0;
  if (zenit < 90) {
    const float m = F32(1 / (cosZ + 0.15 * std::pow(93.885 - zenit, -1.253)));
    const float mp = F32(m * std::exp(-0.0001184 * loc.Altitud));
    const float tr = F32(std::exp(-0.0903 * std::pow(mp, 0.84) * (1 + mp - std::pow(mp, 1.01))));
    int fila = static_cast<int>(std::floor(std::fabs(loc.Latitud - 105.0) / 10));
    if (fila < 1) fila = 1;
    if (fila > 19) fila = 19;
    const int columna = mes < 1 ? 1 : mes > 12 ? 12 : mes;
    const float xo = F32(static_cast<double>(m) * kOzono[fila][columna]);
    const float to = F32(1 - 0.1611 * xo * std::pow(1 + 139.48 * xo, -0.3035) -
                         0.002715 * xo / (1 + 0.044 * xo + 0.0003 * static_cast<double>(xo) * xo));
    const float tum = F32(std::exp(-0.0127 * std::pow(mp, 0.26)));
    const float xw = F32(0.04 * m);
    const float tw = F32(1 - 2.4959 * xw / (std::pow(1 + 79.034 * xw, 0.6828) + 6.385 * xw));
    const float ta =
        F32((1.003 - 0.125 * kAerosolA) * std::exp(-(1.089 * kAerosolA + 0.5123) * kAerosolB * mp) +
            0.12445 * kAerosolA - 0.0162);
    const float taa = F32(1 - 0.1 * (1 - mp + std::pow(mp, 1.06)) * (1 - ta));
    const float tas = F32(static_cast<double>(ta) / taa);
    const float rs = F32(0.0685 + (1 - kDelante) * (1 - tas));
    ib = 0.9751 * kSolar * e0 * tr * to * tum * tw * ta;
    const float ias = F32(0.79 * kSolar * e0 * cosZ * to * tum * tw * taa *
                          (0.5 * (1 - tr) + kDelante * (1 - tas)) / (1 - mp + std::pow(mp, 1.02)));
    const float ir = F32((ib * cosZ + ias) * kReflexion * rs / (1 - kReflexion * rs));
    dh = static_cast<double>(ias) + ir;
  }
  double cosTheta = 0;
  if (alturaSolar != 0) {
    const double x = std::sin(ARadianes(alturaSolar)) * std::cos(ARadianes(inclinacion)) +
                     std::cos(ARadianes(alturaSolar)) * std::sin(ARadianes(inclinacion)) *
                         std::cos(ARadianes(static_cast<double>(azimutSolar) - azimutSuperficie));
    const double theta = AGrados(std::acos(x < -1 ? -1 : x > 1 ? 1 : x));
    cosTheta = theta > 90 ? 0 : std::cos(ARadianes(theta));
  }
  const double cosBeta = std::cos(ARadianes(inclinacion));
  return F32(ib * cosTheta + dh * (1 + cosBeta) / 2 + kReflexion * (ib * cosZ + dh) * (1 - cosBeta) / 2);
}
