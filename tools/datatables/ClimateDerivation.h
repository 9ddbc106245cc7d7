// What the hourly climate tables hold beyond the climate-zone years: psychrometrics, irradiance
// on the walls and roofs of each orientation, and the equivalent (sol-air) temperatures of light
// elements.
//
// Conventions: angles in degrees; azimuths of the sun and of a surface's outward normal measured
// from south, east negative, west positive (the climate files' own convention); tilt 0 is a
// horizontal surface facing up, 90 a wall. Irradiances in W/m2 (the mean of the hour, which is
// also Wh/m2 over the hour); temperatures in degC; pressures in Pa; humidity ratios in kg/kg.
//
// Sky model: Hay and Davies. The diffuse sky radiation is split into a circumsolar part, which
// arrives like the beam, in the proportion of the beam to the extraterrestrial irradiance
// (anisotropy index), and an isotropic rest; the ground reflects the global horizontal
// irradiance diffusely with a reflectance of 0.2. The beam normal irradiance is the direct
// horizontal over the cosine of the zenith (the sun stands at the middle of the hour), kept below
// the extraterrestrial normal irradiance. Near the horizon the cosine of the zenith is taken as
// no less than cos 85 deg, in the beam and in the circumsolar part alike: the hour's mean
// irradiance over a sun that rises or sets within it would otherwise be divided by almost zero.
//
// Sol-air temperature of a light (massless) element:
//   Tsa = Te + (a * I - F * hr * (Te - Tsky)) / he
// with the solar absorptance a = 0.6, the exterior surface coefficient he = 25 W/m2K (an exterior
// surface resistance of 0.04 m2K/W), the long-wave radiation coefficient hr = 4.5 W/m2K (5 times
// an emissivity of 0.9), the surface's view factor to the sky F = (1 + cos tilt) / 2 (1 for a
// roof, 0.93 for a roof tilted 30 deg, 0.5 for a wall, whose other half sees the ground at the
// air temperature) and the effective sky temperature Tsky of the climate file. The long-wave
// term F * hr * (Te - Tsky) / he is what a sol-air temperature lies below the dry bulb when there
// is no sun. A floor over the outdoor air faces the ground: no sun, no sky, so Te.
//
// The tables store the light-element temperatures less 22.5 degC (kZoneReferenceTemperature):
// the calculation multiplies the stored value by U x A and adds the zone side through response
// factors that add up to the coefficient of a boundary held at 22.5 degC, so an element's net
// flow is U x A x (Tsa - Tzone) only when the field holds Tsa - 22.5.
#pragma once

#include "MetFile.h"

// Fixed choices of the derivation (see the file head).
constexpr double kAbsorptance = 0.6;                // solar absorptance of the outer surface
constexpr double kExteriorCoefficient = 25.0;       // W/m2K, convection plus radiation
constexpr double kLongWaveCoefficient = 4.5;        // W/m2K, 5 x emissivity 0.9
constexpr double kGroundReflectance = 0.2;          // albedo of the ground
constexpr double kRoofTilt = 30.0;                  // deg, the inclined light roofs
constexpr double kZoneReferenceTemperature = 22.5;  // degC, subtracted from every light-element field
constexpr double kSolarConstant = 1367.0;           // W/m2

// Saturation pressure of water vapour over water (0 degC and above) or ice (below), Pa
// (Hyland and Wexler).
double SaturationPressure(double temperature);
// Air pressure at an altitude, Pa: 101325 exp(-0.0001184 z), the same law the calculation uses.
double PressureAtAltitude(double altitude);
// Humidity ratio (kg/kg) of air at `temperature` whose wet bulb is `wetBulb`, at `pressure`
// (psychrometric equation of a ventilated wet bulb; ice on the bulb below 0 degC).
double HumidityRatioFromWetBulb(double temperature, double wetBulb, double pressure);
// Wet-bulb temperature (degC) of air at `temperature` and humidity ratio (kg/kg), at `pressure`.
// Air holding saturation or more gives the dry bulb.
double WetBulbTemperature(double temperature, double humidityRatio, double pressure);

// Extraterrestrial normal irradiance on a day of the year, W/m2.
double ExtraterrestrialNormal(int dayOfYear);

// The sun and the horizontal irradiance of one hour.
struct SolarHour {
  double DirectaHorizontal = 0;  // W/m2
  double DifusaHorizontal = 0;   // W/m2
  double Azimut = 0;             // deg, south 0, west positive
  double Cenit = 90;             // deg
  int DiaDelAno = 1;             // 1..365
};

// Beam normal irradiance, W/m2 (0 without sun).
double DirectNormal(const SolarHour& hour);
// Global irradiance on a surface (beam, sky diffuse and ground-reflected), W/m2.
double IrradianceOnSurface(const SolarHour& hour, double tilt, double surfaceAzimuth);
// Sky-diffuse irradiance alone on a surface (beam and circumsolar part blocked, as in a shade),
// W/m2.
double ShadedIrradianceOnSurface(const SolarHour& hour, double tilt);

// View factor of a surface to the sky.
double SkyViewFactor(double tilt);
// The long-wave term, K: how far below the dry bulb the sol-air temperature lies without sun.
double LongWaveTerm(double airTemperature, double skyTemperature, double skyViewFactor);
// Sol-air temperature, degC (absolute, not less 22.5).
double SolAirTemperature(double airTemperature, double irradiance, double skyTemperature,
                         double skyViewFactor);
