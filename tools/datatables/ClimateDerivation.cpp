// Psychrometrics, irradiance on surfaces and sol-air temperatures; see ClimateDerivation.h.
#include "ClimateDerivation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
double Radians(double degrees) { return degrees * kPi / 180.0; }
// cos 85 deg is about 0.087, so any division by the clamped cosine multiplies by at most about
// 11.5.
const double kMinCosZenith = std::cos(Radians(85.0));
}  // namespace

double SaturationPressure(double temperature) {
  // Both fits take the temperature in kelvin.
  const double t = temperature + 273.15;
  if (temperature < 0.0) {
    return std::exp(-5.6745359e3 / t + 6.3925247 - 9.6778430e-3 * t + 6.2215701e-7 * t * t +
                    2.0747825e-9 * t * t * t - 9.4840240e-13 * t * t * t * t + 4.1635019 * std::log(t));
  }
  return std::exp(-5.8002206e3 / t + 1.3914993 - 4.8640239e-2 * t + 4.1764768e-5 * t * t -
                  1.4452093e-8 * t * t * t + 6.5459673 * std::log(t));
}

double PressureAtAltitude(double altitude) { return 101325.0 * std::exp(-0.0001184 * altitude); }

double HumidityRatioFromWetBulb(double temperature, double wetBulb, double pressure) {
  // ws is the saturation humidity ratio at the wet bulb; the second branch carries the
  // coefficients for a bulb below 0 degC.
  const double pws = SaturationPressure(wetBulb);
  const double ws = 0.621945 * pws / (pressure - pws);
  if (wetBulb >= 0.0) {
    return ((2501.0 - 2.326 * wetBulb) * ws - 1.006 * (temperature - wetBulb)) /
           (2501.0 + 1.86 * temperature - 4.186 * wetBulb);
  }
  return ((2830.0 - 0.24 * wetBulb) * ws - 1.006 * (temperature - wetBulb)) /
         (2830.0 + 1.86 * temperature - 2.1 * wetBulb);
}

double WetBulbTemperature(double temperature, double humidityRatio, double pressure) {
  // A wet bulb equal to the dry bulb already needing no more water than given means saturated air:
  // the dry bulb is returned.
  if (HumidityRatioFromWetBulb(temperature, temperature, pressure) <= humidityRatio) return temperature;
  // The humidity ratio grows with the wet bulb: halve the interval until it is below 1e-6 K.
  double low = temperature - 60.0;
  double high = temperature;
  while (high - low > 1e-6) {
    const double middle = 0.5 * (low + high);
    if (HumidityRatioFromWetBulb(temperature, middle, pressure) < humidityRatio) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return 0.5 * (low + high);
}

double ExtraterrestrialNormal(int dayOfYear) {
  // The factor swings by 3.3%: day 1 gives about 1412 W/m2, day 183 about 1322 W/m2.
  return kSolarConstant * (1.0 + 0.033 * std::cos(2.0 * kPi * dayOfYear / 365.0));
}

namespace {
bool SunUp(const SolarHour& hour) { return hour.Cenit < 90.0; }

double CosIncidence(const SolarHour& hour, double tilt, double surfaceAzimuth) {
  const double z = Radians(hour.Cenit);
  const double b = Radians(tilt);
  return std::cos(z) * std::cos(b) +
         std::sin(z) * std::sin(b) * std::cos(Radians(hour.Azimut - surfaceAzimuth));
}

double AnisotropyIndex(const SolarHour& hour) {
  // Ranges from 0 with no beam to at most 1, since DirectNormal is capped at the extraterrestrial
  // normal.
  return DirectNormal(hour) / ExtraterrestrialNormal(hour.DiaDelAno);
}
}  // namespace

double DirectNormal(const SolarHour& hour) {
  if (!SunUp(hour) || hour.DirectaHorizontal <= 0.0) return 0.0;
  const double cosZenith = std::max(std::cos(Radians(hour.Cenit)), kMinCosZenith);
  // Example: 300 W/m2 direct horizontal at zenith 60 deg gives 600 W/m2.
  return std::min(hour.DirectaHorizontal / cosZenith, ExtraterrestrialNormal(hour.DiaDelAno));
}

double IrradianceOnSurface(const SolarHour& hour, double tilt, double surfaceAzimuth) {
  const double global = hour.DirectaHorizontal + hour.DifusaHorizontal;
  // A wall gets 0.1 of the global horizontal from the ground; a horizontal roof none.
  const double ground = kGroundReflectance * global * (1.0 - std::cos(Radians(tilt))) * 0.5;
  if (!SunUp(hour)) return hour.DifusaHorizontal * SkyViewFactor(tilt) + ground;
  // A negative cosine means the sun is behind the surface, so the beam and the circumsolar part
  // are both zero.
  const double cosIncidence = std::max(CosIncidence(hour, tilt, surfaceAzimuth), 0.0);
  const double cosZenith = std::max(std::cos(Radians(hour.Cenit)), kMinCosZenith);
  const double beamRatio = cosIncidence / cosZenith;
  const double anisotropy = AnisotropyIndex(hour);
  const double beam = DirectNormal(hour) * cosIncidence;
  const double sky =
      hour.DifusaHorizontal * (anisotropy * beamRatio + (1.0 - anisotropy) * SkyViewFactor(tilt));
  return beam + sky + ground;
}

double ShadedIrradianceOnSurface(const SolarHour& hour, double tilt) {
  // The circumsolar share is dropped as if blocked; without sun the whole diffuse counts.
  const double anisotropy = SunUp(hour) ? AnisotropyIndex(hour) : 0.0;
  return hour.DifusaHorizontal * (1.0 - anisotropy) * SkyViewFactor(tilt);
}

double SkyViewFactor(double tilt) { return (1.0 + std::cos(Radians(tilt))) * 0.5; }

double LongWaveTerm(double airTemperature, double skyTemperature, double skyViewFactor) {
  // Example: air 10 degC, sky 0 degC, a roof (F = 1): 4.5 x 10 / 25 = 1.8 K.
  return skyViewFactor * kLongWaveCoefficient * (airTemperature - skyTemperature) / kExteriorCoefficient;
}

double SolAirTemperature(double airTemperature, double irradiance, double skyTemperature,
                         double skyViewFactor) {
  // Example: Te 20 degC, I 500 W/m2 and a long-wave term of 1.8 K give 20 + 12 - 1.8 = 30.2 degC.
  return airTemperature + kAbsorptance * irradiance / kExteriorCoefficient -
         LongWaveTerm(airTemperature, skyTemperature, skyViewFactor);
}
