// The province table of the location page: the map hit test at the edges of the rectangles and
// where two of them overlap, and the capital names by index.
#include <gtest/gtest.h>

#include "core/editor/Provincias.h"

namespace {

TEST(ProvinciaEnMapa, EdgesAndOverlapsPickTheFirstProvinceThatHoldsThePoint) {
  struct Caso {
    int x, y, provincia;
  };
  const Caso casos[] = {
      {158, 20, 0},   {158, 38, 0},   {237, 20, 0},   {237, 38, 0},  {200, 29, 0},  // A Coruña, both bounds
                                                                                    // inside
      {157, 20, -1},  {157, 38, -1},  {238, 30, -1},  {200, 19, -1},                // just outside
      {610, 145, 8},  // Barcelona and Tarragona overlap: the lower index wins
      {632, 149, 8},  {632, 150, 44}, {605, 145, 44}, {0, 0, -1},    {696, 496, -1}, {-5, 30, -1},
      {400, 420, 33}, {130, 400, 40},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ProvinciaEnMapa(c.x, c.y), c.provincia) << "x " << c.x << ", y " << c.y;
}

TEST(ProvinciaEnMapa, EveryProvinceIsFoundAtTheCentreOfItsRectangleUnlessAnEarlierOneCoversIt) {
  const auto& tabla = TablaProvinciasMapa();
  for (int i = 0; i < kNumProvincias; ++i) {
    const ProvinciaMapa& p = tabla[static_cast<size_t>(i)];
    EXPECT_LE(p.X0, p.X1);
    EXPECT_LE(p.Y0, p.Y1);
    const int hallada = ProvinciaEnMapa((p.X0 + p.X1) / 2, (p.Y0 + p.Y1) / 2);
    EXPECT_LE(hallada, i) << p.Rotulo;
    EXPECT_GE(hallada, 0) << p.Rotulo;
  }
}

TEST(NombreCapitalProvincia, ByIndexAndEmptyOutsideTheTable) {
  EXPECT_EQ(NombreCapitalProvincia(0), "A Coruña");
  EXPECT_EQ(NombreCapitalProvincia(1), "Vitoria-Gasteiz");
  EXPECT_EQ(NombreCapitalProvincia(21), "Donostia-San Sebastián");
  EXPECT_EQ(NombreCapitalProvincia(47), "Valencia");
  EXPECT_EQ(NombreCapitalProvincia(51), "Bilbao");
  EXPECT_EQ(NombreCapitalProvincia(-1), "");
  EXPECT_EQ(NombreCapitalProvincia(52), "");
}

}  // namespace
