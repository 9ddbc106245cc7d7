// The sun's position and the shading of an opening by its overhang and setback, as the building
// editor's charts draw them. Expected values were worked out by hand from the formulas (angles
// through the single-precision degree factor).
#include <gtest/gtest.h>

#include <string>

#include "core/funbas/FunBas.h"

namespace {

TEST(CalcAlturaSolar, HourAngleCutToWholeDegrees) {
  struct Caso {
    float declinacion, hora, latitud, altura;
  };
  const Caso casos[] = {
      {0, 12, 40, 50.0f},
      {0, 12.9f, 40, 48.28042f},    // hour angle 13, not 13.5
      {0, 10.5f, 40, 45.25640f},    // hour angle -22, not -22.5
      {0, 0, 40, 0},                // midnight: below the horizon
      {0, 6, 40, 0},                // on the horizon: not above it
      {-23.45f, 12, 70, 0},         // polar night
      {23.45f, 12, 23.45f, 90.0f},  // the sun at the zenith
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(TFunBas::CalcAlturaSolar(c.declinacion, c.hora, c.latitud), c.altura, 2e-4)
        << "declination " << c.declinacion << ", hour " << c.hora << ", latitude " << c.latitud;
}

TEST(CalcAzimutSolar, EastInTheMorningWestInTheAfternoon) {
  const float manana = TFunBas::CalcAlturaSolar(0, 9, 40);
  const float tarde = TFunBas::CalcAlturaSolar(0, 15, 40);
  EXPECT_NEAR(TFunBas::CalcAzimutSolar(0, 9, 40, manana), -57.26760f, 2e-4);
  EXPECT_NEAR(TFunBas::CalcAzimutSolar(0, 15, 40, tarde), 57.26760f, 2e-4);
  // A summer morning: the sun rises north of the east-west line.
  const float verano = TFunBas::CalcAlturaSolar(23.45f, 6.5f, 40);
  EXPECT_NEAR(TFunBas::CalcAzimutSolar(23.45f, 6.5f, 40, verano), -103.77813f, 2e-4);
  // The horizon and the zenith have no azimuth.
  EXPECT_EQ(TFunBas::CalcAzimutSolar(0, 9, 40, 0), 0.0f);
  EXPECT_EQ(TFunBas::CalcAzimutSolar(0, 9, 40, 90), 0.0f);
  // The sun-path chart asks for the horizon points with an altitude just above 0.
  EXPECT_LT(TFunBas::CalcAzimutSolar(0, 6, 40, 0.0001f), -80.0f);
}

struct Hueco {
  float ancho = 2, alto = 1, retranqueo = 0, distanciaAlero = 0, longitudAlero = 0, reduccion = 0;
};

struct Sombra {
  float fraccion;
  float altura = -999, azimut = -999, azimutFachada = -999;
  std::string sol = "?";
};

Sombra Calcula(int hora, const char* orientacion, int dia, const Hueco& h) {
  Sombra s{};
  s.fraccion = TFunBas::CalcSombraRetranqueoHueco(hora, orientacion, dia, 40, h.ancho, h.alto, h.retranqueo,
                                                  h.distanciaAlero, h.longitudAlero, h.reduccion, s.altura,
                                                  s.azimut, s.azimutFachada, s.sol);
  return s;
}

TEST(CalcSombraRetranqueo, FacadeAzimuthByOrientation) {
  struct Caso {
    const char* orientacion;
    float azimut;
  };
  const Caso casos[] = {{"E", -90}, {"SE", -45}, {"S", 0},    {"SO", 45},
                        {"O", 90},  {"N", 180},  {"Hz", 180}, {"s", 180}};
  for (const Caso& c : casos)
    EXPECT_EQ(Calcula(12, c.orientacion, 172, {}).azimutFachada, c.azimut) << c.orientacion;
}

TEST(CalcSombraRetranqueo, WholeShadeWhenTheSunMissesTheFacade) {
  const Sombra noche = Calcula(0, "S", 172, {});
  EXPECT_EQ(noche.fraccion, 1.0f);
  EXPECT_EQ(noche.sol, "No");
  EXPECT_EQ(noche.altura, 0.0f);
  EXPECT_EQ(noche.azimut, -999.0f);  // not written while the sun is down

  const Sombra norte = Calcula(12, "N", 172, {});
  EXPECT_EQ(norte.fraccion, 1.0f);
  EXPECT_EQ(norte.sol, "No");
  EXPECT_NEAR(norte.altura, 73.44891f, 2e-4);
  EXPECT_EQ(norte.azimut, 0.0f);

  EXPECT_EQ(Calcula(9, "O", 172, {}).fraccion, 1.0f);  // a west facade in the morning
}

TEST(CalcSombraRetranqueo, OverhangAndSetbackShadows) {
  struct Caso {
    const char* nombre;
    int hora;
    Hueco hueco;
    float fraccion;
  };
  const Caso casos[] = {
      {"no setback, no overhang", 12, {}, 0.0f},
      {"no setback, no overhang, morning", 10, {}, 0.0f},
      {"overhang 0.1 m at the top", 12, {.longitudAlero = 0.1f}, 0.33649f},
      {"overhang covering the opening", 12, {.longitudAlero = 0.5f}, 1.0f},
      {"overhang well above the opening", 12, {.distanciaAlero = 1, .longitudAlero = 0.1f}, 0.0f},
      {"setback 0.1 m, 10 h", 10, {.retranqueo = 0.1f}, 0.48452f},
      // Openings without area: each side is sunlit as far as the shadow leaves it.
      {"no width, overhang", 12, {.ancho = 0, .longitudAlero = 0.1f}, 0.33649f},
      {"no width, setback off the normal", 10, {.ancho = 0, .retranqueo = 0.1f}, 1.0f},
      {"openings narrowed away", 10, {.retranqueo = 0.1f, .reduccion = 1}, 1.0f},
      {"openings narrowed away, nothing shading", 12, {.reduccion = 1}, 0.0f},
      {"narrowed beyond nothing", 12, {.reduccion = 1.5f}, 0.0f},
      {"no height, overhang", 12, {.alto = 0, .longitudAlero = 0.1f}, 1.0f},
      {"no height, nothing shading", 12, {.alto = 0}, 0.0f},
      {"nothing at all", 10, {.ancho = 0, .alto = 0}, 0.0f},
  };
  for (const Caso& c : casos) {
    const Sombra s = Calcula(c.hora, "S", 172, c.hueco);
    EXPECT_NEAR(s.fraccion, c.fraccion, 1e-4) << c.nombre;
    EXPECT_GE(s.fraccion, 0.0f) << c.nombre;
    EXPECT_LE(s.fraccion, 1.0f) << c.nombre;
    EXPECT_EQ(s.sol, "Si") << c.nombre;
  }
}

}  // namespace
