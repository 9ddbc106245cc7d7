// Where the six class scales of the rating panel stand on the results window's panel (993 x 625
// pixels): the rows of their limit labels, and the class bars the scale pictures paint on those
// rows. The window lays its limit labels and arrows out by these figures, the pictures
// (tools/mkbmp) paint their bars by them, and the panel's logic (PanelCalificacion.h) puts the
// arrow's tip and the middle of the letter panel on the bar of the class the letter names. With
// one definition of the rows, a letter and the bar its arrow points at cannot drift apart.
//
// Plain constants and constexpr functions only: the picture tool includes this header without
// linking the core.
#pragma once

namespace resultados {

// One scale: its limit labels (left, width, height, and the tops of the rows A..G) and the left of
// its arrow picture. The class bars run from just left of the labels to just left of the arrow.
struct FilasEscala {
  int LeftRotulos;
  int AnchoRotulo;
  int AltoRotulo;
  int TopRotulos[7];
  int LeftFlecha;
};

// The six scales, in the order of resultados::Escala: heating and cooling demand, heating,
// cooling and hot-water CO2, total CO2. The demand rows are not evenly spaced.
// clang-format off
inline constexpr FilasEscala kFilasEscalas[6] = {
    {12,  59, 13, {104, 124, 147, 172, 196, 220, 244}, 104},
    {256, 59, 13, {104, 124, 147, 172, 196, 220, 244}, 344},
    {28,  59, 13, {368, 392, 416, 440, 464, 488, 512}, 120},
    {272, 59, 13, {368, 392, 416, 440, 464, 488, 512}, 368},
    {510, 59, 13, {368, 392, 416, 440, 464, 488, 512}, 600},
    {720, 66, 16, {92,  116, 140, 164, 188, 212, 236}, 832},
};
// clang-format on

// The arrow picture, its tip on the left at its vertical middle, and the letter panel.
inline constexpr int kAltoFlecha = 25;
inline constexpr int kPuntaFlecha = kAltoFlecha / 2;  // row of the tip below the arrow's top
inline constexpr int kAltoPanelLetra = 41;
inline constexpr int kMedioPanelLetra = kAltoPanelLetra / 2;  // its middle row below its top

// Half the height of the first and of the last band, from the middle of its label row.
inline constexpr double kMedioBandaExterior = 12;
// A bar is painted this far inside its band at each end, so that two bars never touch.
inline constexpr double kMargenBarra = 1;

// How far inside the bar of its class the arrow's tip and the letter panel's middle stay: at least
// this many of the bar's pixel rows lie above them and as many below. The arrowhead is 23 rows
// high at its base and the letter panel 41: a tip on a bar's first or last row reads as the line
// between two classes, the panel half over the class beside it.
inline constexpr int kMargenPunta = 6;
inline constexpr int kMargenPanel = 3;

// The class bands of a scale: band k (0 A .. 6 G) from y[k] to y[k + 1], centred on label row k
// and meeting its neighbours half-way between two label rows.
struct BandasEscala {
  double y[8];
};

constexpr BandasEscala Bandas(const FilasEscala& e) {
  BandasEscala b{};
  double centro[7] = {};
  for (int k = 0; k < 7; ++k) centro[k] = e.TopRotulos[k] + e.AltoRotulo / 2.0;
  b.y[0] = centro[0] - kMedioBandaExterior;
  for (int k = 1; k < 7; ++k) b.y[k] = (centro[k - 1] + centro[k]) / 2;
  b.y[7] = centro[6] + kMedioBandaExterior;
  return b;
}

// The pixel rows lying wholly on the bar of class k, from Primera to Ultima: a row y covers y to
// y + 1, and the bar covers its band less kMargenBarra at each end.
struct FilasBarra {
  int Primera;
  int Ultima;
};

namespace detalle {
constexpr int Techo(double x) {  // ceiling, for the non-negative pixel figures here
  const int n = static_cast<int>(x);
  return static_cast<double>(n) < x ? n + 1 : n;
}
constexpr int Suelo(double x) { return static_cast<int>(x); }
}  // namespace detalle

constexpr FilasBarra Barra(const FilasEscala& e, int clase) {
  const BandasEscala b = Bandas(e);
  return {detalle::Techo(b.y[clase] + kMargenBarra), detalle::Suelo(b.y[clase + 1] - kMargenBarra) - 1};
}

}  // namespace resultados
