// Psychrometrics, irradiance on walls and roofs, and the light-element (sol-air) fields of the
// hourly climate tables, on known values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ClimateDerivation.h"
#include "ClimateTables.h"

namespace {

int FieldIndex(const char* name) {
  for (int i = 0; i < kClimateFieldCount; ++i) {
    if (std::string(kClimateFields[i]) == name) return i;
  }
  ADD_FAILURE() << "no field " << name;
  return 0;
}

TEST(Psychrometrics, SaturationPressureAgreesWithTheTables) {
  struct Case {
    double t, pa;
  } cases[] = {{-10.0, 259.9}, {0.0, 611.2}, {20.0, 2339.3}, {22.5, 2726.7}, {40.0, 7384.9}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SaturationPressure(c.t), c.pa, 5e-4 * c.pa) << "t = " << c.t;
  }
}

TEST(Psychrometrics, PressureFollowsTheCalculationsAltitudeLaw) {
  EXPECT_DOUBLE_EQ(PressureAtAltitude(0), 101325.0);
  EXPECT_NEAR(PressureAtAltitude(1000), 90000.0, 300.0);
}

TEST(Psychrometrics, WetBulbOfAKnownAirState) {
  // Air at 30 degC whose thermodynamic wet bulb is 25 degC holds about 18.05 g/kg at sea level.
  const double p = 101325.0;
  const double w = HumidityRatioFromWetBulb(30.0, 25.0, p);
  EXPECT_NEAR(w, 0.01805, 0.0001);
  EXPECT_NEAR(WetBulbTemperature(30.0, w, p), 25.0, 1e-4);
}

TEST(Psychrometrics, WetBulbRoundTripsOverWaterAndIceAndAtAltitude) {
  struct Case {
    double t, twb, altitude;
  } cases[] = {{15.1, 12.5, 8}, {2.0, -1.5, 861}, {-4.0, -6.0, 1054}, {35.0, 20.0, 589}};
  for (const auto& c : cases) {
    const double p = PressureAtAltitude(c.altitude);
    const double w = HumidityRatioFromWetBulb(c.t, c.twb, p);
    EXPECT_NEAR(WetBulbTemperature(c.t, w, p), c.twb, 1e-4) << "t = " << c.t;
  }
}

TEST(Psychrometrics, SaturatedAirHasItsDryBulbAsWetBulb) {
  const double p = 101325.0;
  const double ws = 0.621945 * SaturationPressure(10.0) / (p - SaturationPressure(10.0));
  EXPECT_DOUBLE_EQ(WetBulbTemperature(10.0, ws * 1.05, p), 10.0);
  EXPECT_NEAR(WetBulbTemperature(10.0, ws, p), 10.0, 1e-4);
}

// A clear January noon at about 40 deg N: sun 64 deg from the zenith, just east of south.
SolarHour ClearWinterNoon() {
  SolarHour sun;
  sun.DirectaHorizontal = 450;
  sun.DifusaHorizontal = 80;
  sun.Azimut = -7.4;
  sun.Cenit = 64.1;
  sun.DiaDelAno = 15;
  return sun;
}

TEST(SurfaceIrradiance, SouthWallAtAClearWinterNoonGetsMoreThanTheHorizontal) {
  const SolarHour sun = ClearWinterNoon();
  const double south = IrradianceOnSurface(sun, 90.0, 0.0);
  const double horizontal = IrradianceOnSurface(sun, 0.0, 0.0);
  EXPECT_NEAR(horizontal, 530.0, 1e-9);  // the horizontal is the measured global
  EXPECT_GT(south, horizontal) << "south " << south << ", horizontal " << horizontal;
  EXPECT_GT(south, IrradianceOnSurface(sun, 90.0, -45.0));
  EXPECT_GT(IrradianceOnSurface(sun, 90.0, -45.0), IrradianceOnSurface(sun, 90.0, -90.0));
  // A north wall sees no beam: less than the diffuse and reflected light of an overcast sky.
  EXPECT_LT(IrradianceOnSurface(sun, 90.0, 180.0), 0.5 * 80.0 + 0.5 * 0.2 * 530.0);
}

TEST(SurfaceIrradiance, OvercastSkyIsIsotropic) {
  SolarHour sun;
  sun.DirectaHorizontal = 0;
  sun.DifusaHorizontal = 100;
  sun.Azimut = 30;
  sun.Cenit = 50;
  sun.DiaDelAno = 100;
  // Half the sky and half the ground (reflectance 0.2): 50 + 10 W/m2 on every wall.
  for (double azimuth : {0.0, 45.0, 90.0, 180.0, -90.0}) {
    EXPECT_NEAR(IrradianceOnSurface(sun, 90.0, azimuth), 60.0, 1e-9) << azimuth;
  }
  EXPECT_DOUBLE_EQ(DirectNormal(sun), 0.0);
}

TEST(SurfaceIrradiance, BeamNearTheHorizonStaysBounded) {
  SolarHour sun;
  sun.DirectaHorizontal = 30;
  sun.DifusaHorizontal = 20;
  sun.Azimut = -110;
  sun.Cenit = 89.9;
  sun.DiaDelAno = 172;
  EXPECT_LE(DirectNormal(sun), ExtraterrestrialNormal(172));
  EXPECT_LT(IrradianceOnSurface(sun, 90.0, -90.0), ExtraterrestrialNormal(172) + 20.0);
  sun.Cenit = 90.0;  // below the horizon
  EXPECT_DOUBLE_EQ(DirectNormal(sun), 0.0);
}

TEST(SolAir, WithoutSunTheFieldsAreTheDryBulbLessTheLongWaveTermLess22_5) {
  MetRecord night;
  night.Mes = 1;
  night.Dia = 1;
  night.Hora = 1;
  night.Temperatura = 10.0;
  night.TemperaturaCielo = -1.0;
  night.HumedadAbsoluta = 0.006;
  night.CenitSolar = 90.0;
  const ClimateHour v = DeriveClimateHour(night, 1, 101325.0);
  // Long-wave term: F x 4.5 x (10 - (-1)) / 25 = F x 1.98 K.
  const double wall = 10.0 - 0.99 - 22.5;
  const double roof = 10.0 - 1.98 - 22.5;
  const double inclined = 10.0 - 1.98 * (1.0 + std::cos(30.0 * std::numbers::pi / 180.0)) / 2.0 - 22.5;
  for (const char* f : {"MLIGERON", "MLIGEROO", "MLIGEROSO", "MLIGEROS", "MLIGEROSE", "MLIGEROE"}) {
    EXPECT_NEAR(v[FieldIndex(f)], wall, 1e-9) << f;
  }
  EXPECT_NEAR(v[FieldIndex("CLIGEROH")], roof, 1e-9);
  EXPECT_NEAR(v[FieldIndex("CLIGEROSS")], roof, 1e-9);
  for (const char* f : {"CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROS", "CLIGEROSE", "CLIGEROE"}) {
    EXPECT_NEAR(v[FieldIndex(f)], inclined, 1e-9) << f;
  }
  EXPECT_NEAR(v[FieldIndex("SUELOEXT")], 10.0 - 22.5, 1e-12);
  EXPECT_DOUBLE_EQ(v[FieldIndex("TSE")], 10.0);
  EXPECT_DOUBLE_EQ(v[FieldIndex("WE")], 6.0);
  EXPECT_DOUBLE_EQ(v[FieldIndex("IRADH")], 0.0);
}

TEST(SolAir, AnElementAt22_5DegreesGivesAZeroField) {
  // Air at 22.5 degC under a sky as warm as the air, no sun: no flow through a light wall of a
  // zone held at 22.5 degC.
  MetRecord r;
  r.Mes = 7;
  r.Dia = 1;
  r.Hora = 2;
  r.Temperatura = 22.5;
  r.TemperaturaCielo = 22.5;
  r.HumedadAbsoluta = 0.01;
  r.CenitSolar = 90.0;
  const ClimateHour v = DeriveClimateHour(r, 182, 101325.0);
  for (int f = 4; f <= 18; ++f) EXPECT_NEAR(v[f], 0.0, 1e-12) << kClimateFields[f];
}

TEST(SolAir, SunRaisesTheFieldByAbsorbedIrradianceOverTheSurfaceCoefficient) {
  MetRecord r;
  r.Mes = 1;
  r.Dia = 15;
  r.Hora = 12;
  r.Temperatura = 12.0;
  r.TemperaturaCielo = 1.0;
  r.HumedadAbsoluta = 0.005;
  r.DirectaHorizontal = 450;
  r.DifusaHorizontal = 80;
  r.AzimutSolar = -7.4;
  r.CenitSolar = 64.1;
  const ClimateHour v = DeriveClimateHour(r, 15, 101325.0);
  const double south = v[FieldIndex("IRADS")];
  EXPECT_NEAR(v[FieldIndex("MLIGEROS")], 12.0 + 0.6 * south / 25.0 - 0.99 - 22.5, 1e-9);
  EXPECT_NEAR(v[FieldIndex("CLIGEROH")], 12.0 + 0.6 * 530.0 / 25.0 - 1.98 - 22.5, 1e-9);
  EXPECT_GT(v[FieldIndex("CLIGEROS")], v[FieldIndex("CLIGERON")]);
  EXPECT_LT(v[FieldIndex("CLIGEROSS")], v[FieldIndex("CLIGEROH")]);  // the shade stops the beam
  EXPECT_NEAR(v[FieldIndex("IDIRECTA")], 450.0 / std::cos(64.1 * std::numbers::pi / 180.0), 1e-9);
}

}  // namespace
