// The sun-path series of the location page's chart: names and kinds, month curves bounded by
// their two horizon points with only positive elevations between, and finite values at the
// equator and beyond the polar circles.
#include <gtest/gtest.h>

#include <cmath>

#include "core/editor/TrayectoriaSolar.h"

namespace {

TEST(TrayectoriaSolar, EighteenSeriesSevenMonthsThenElevenDottedHours) {
  const auto series = TrayectoriaSolar(39.48f);
  ASSERT_EQ(series.size(), 18u);
  EXPECT_EQ(series[0].Nombre, "Junio");
  EXPECT_EQ(series[3].Nombre, "Septiembre-Marzo");
  EXPECT_EQ(series[6].Nombre, "Diciembre");
  EXPECT_EQ(series[7].Nombre, "Hora7");
  EXPECT_EQ(series[17].Nombre, "Hora17");
  for (int s = 0; s < 18; ++s) EXPECT_EQ(series[static_cast<size_t>(s)].Hora, s >= 7) << s;
}

TEST(TrayectoriaSolar, MonthCurvesRunBetweenTheirHorizonPointsAndStayFinite) {
  for (float latitud : {0.0f, 39.48f, 80.0f, -80.0f, 90.0f}) {
    const auto series = TrayectoriaSolar(latitud);
    for (int m = 0; m < 7; ++m) {
      const auto& puntos = series[static_cast<size_t>(m)].Puntos;
      SCOPED_TRACE("latitud " + std::to_string(latitud) + ", serie " + series[static_cast<size_t>(m)].Nombre);
      ASSERT_GE(puntos.size(), 2u);
      EXPECT_EQ(puntos.front().second, 0.0f);
      EXPECT_EQ(puntos.back().second, 0.0f);
      EXPECT_EQ(puntos.front().first, -puntos.back().first);
      for (size_t i = 0; i < puntos.size(); ++i) {
        EXPECT_TRUE(std::isfinite(puntos[i].first) && std::isfinite(puntos[i].second)) << i;
        if (i > 0 && i + 1 < puntos.size()) {
          EXPECT_GT(puntos[i].second, 0.0f) << i;
        }
      }
    }
    for (int h = 7; h < 18; ++h)
      for (const auto& p : series[static_cast<size_t>(h)].Puntos) {
        EXPECT_GT(p.second, 0.0f);
        EXPECT_TRUE(std::isfinite(p.first));
      }
  }
}

TEST(TrayectoriaSolar, AtValenciaTheJuneSunRisesInTheNorthEastAndPeaksHigh) {
  const auto series = TrayectoriaSolar(39.48f);
  const auto& junio = series[0].Puntos;
  // The first point is the sunset side (-A0 of the sunrise azimuth A0, east negative).
  EXPECT_GT(junio.front().first, 90.0f);
  EXPECT_LT(junio.front().first, 130.0f);
  float cumbre = 0;
  for (const auto& p : junio) cumbre = std::max(cumbre, p.second);
  EXPECT_NEAR(cumbre, 90 - 39.48 + 23.45, 0.6);
  // In December the sun stays low and rises south of east.
  const auto& diciembre = series[6].Puntos;
  EXPECT_LT(diciembre.front().first, 90.0f);
  float cumbreDic = 0;
  for (const auto& p : diciembre) cumbreDic = std::max(cumbreDic, p.second);
  EXPECT_NEAR(cumbreDic, 90 - 39.48 - 23.45, 0.6);
  // The hour-12 line is absent (hours 7..17 are lines across the months): hour 12 lies at azimuth 0.
  for (const auto& p : series[12].Puntos) EXPECT_NEAR(p.first, 0.0f, 1e-3);
}

}  // namespace
