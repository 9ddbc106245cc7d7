// The 52 provinces as the location page knows them: the province index (the position of the
// province's capital record in the climate-zone table), the capital whose record the page looks
// up when a province is chosen, the label drawn on the map of Spain and the province's rectangle
// on that map.
//
// Representation: one fixed table in index order, transcribed once here; the map picture
// (tools/mkbmp) is drawn from the same table, so the picture and the hit test cannot disagree.
// Rectangles are in the map picture's pixels (697 x 497), both bounds of both ranges inside.
// Pitfalls: rectangles 8 (Barcelona) and 44 (Tarragona) overlap at x 606..632, y 140..149; the
// lower index wins there, as everywhere two rectangles meet.
#pragma once

#include <array>
#include <string>

struct ProvinciaMapa {
  const char* Capital;  // CIUDAD of the capital record ("Vitoria-Gasteiz")
  const char* Rotulo;   // label on the map ("Álava")
  int X0, X1;           // map pixels, both inside
  int Y0, Y1;
};

constexpr int kNumProvincias = 52;

// The table, in province index order.
const std::array<ProvinciaMapa, kNumProvincias>& TablaProvinciasMapa();
// The capital of province `indice`; "" outside 0..51.
std::string NombreCapitalProvincia(int indice);
// The province whose map rectangle holds the pixel (x, y), the first in index order; -1 none.
int ProvinciaEnMapa(int x, int y);
