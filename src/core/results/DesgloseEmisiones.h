// The emissions breakdown of the results window's "Detalle emisiones": how the building's annual
// CO2 of heating and of cooling divides over the causes of the heat balance, worked out without
// any window.
//
// The allocation (AsignaEmisionesMensuales) writes each series' monthly CO2 into the registry;
// the five views then sum those months into pie slices. Heating months are 1-5 and 10-12,
// cooling months 6-9. Season totals: Z, the heating months of the opaque, window, ventilation
// and bridge series; Y, the cooling months of those and the internal loads; T = Z + Y + hot water.
//
// Views ("Detalle"):
//   Globales          one slice per category (heating, cooling, all year), hot water in the
//                     total; the by-service bars Calef. / Refrig. / ACS.
//   Por Grupos        roofs, walls, floors, ventilation, bridges, then one slice per opening
//                     group "H-" + name (0 when it has no series); internal loads in the cooling
//                     and total pies over the whole year.
//   Cerr.Opacos       one slice per opaque series with a share (label from a fixed table).
//   Huecos            one slice per window series, "H-" + group name + orientation suffix;
//                     zero slices left out.
//   Por orientaciones one slice per wall orientation ("Muros.N", the sum of the wall kinds of that
//                     orientation; a wall without orientation keeps its label of "Cerr.Opacos"),
//                     then one per window orientation ("Huecos.N" .. "Huecos.So"); zero window
//                     slices left out.
// Slices come in the order they are added; values of zero are kept where the view says so.
// In a building of several zones the slices of one zone (in "Cerr.Opacos", "Huecos" and the
// walls of "Por orientaciones") end in a blank and the series' zone name in brackets
// ("M.(1). E (Zona_Térmica_2)"), so that the same element of two zones gives two slices a reader
// tells apart; slices that sum over the zones keep their labels. A building of one zone keeps
// every label as above. A zone or opening group whose name another one shares is named with its
// number too ("(Planta, recinto 2)", "H-Ventana (grupo 3)"): no two slices of a pie share a
// label.
#pragma once

#include <string>
#include <vector>

#include "core/model/BaseCalculo.h"

class Edificio;
class Registrador;
struct Valores;

namespace resultados {

enum class VistaDesglose { Globales = 0, PorGrupos = 1, Opacos = 2, Huecos = 3, Orientaciones = 4 };
inline constexpr int kNumVistasDesglose = 5;

// A point without a colour of its own takes its chart's palette colour.
inline constexpr unsigned kColorPaleta = 0x20000000;
// Colours of the by-service bars (0x00BBGGRR).
inline constexpr unsigned kColorServicioCalef = 33023;      // RGB 255, 128, 0
inline constexpr unsigned kColorServicioRefrig = 16744576;  // RGB 128, 128, 255
inline constexpr unsigned kColorServicioACS = 8454016;      // RGB 128, 255, 128

struct PorcionDesglose {
  std::string Etiqueta;
  float Valor = 0;
  unsigned Color = kColorPaleta;
};

struct GraficaDesglose {
  std::string Titulo;  // one line
  std::vector<PorcionDesglose> Porciones;
};

struct DesgloseEmisiones {
  GraficaDesglose Calefaccion;    // heating pie
  GraficaDesglose Refrigeracion;  // cooling pie
  GraficaDesglose Total;          // total pie
  GraficaDesglose Servicio;       // by-service bars ("Globales" only; empty otherwise)
  // The cooling pie is left out in the climate zones whose summer digit is 1 ("E1", "D1", "C1").
  bool RefrigeracionVisible = true;
  float Z = 0, Y = 0, T = 0;  // season totals, kg CO2/m2 year
};

// Spreads the summary's annual emissions over the series of `registro` (writing their monthly
// entries) in the hours the building is heated or cooled (AsignacionEmisiones.h) and builds the
// view. A building without zones allocates nothing (every monthly entry 0, the slices 0).
DesgloseEmisiones CalculaDesglose(const Edificio& edificio, const BaseCalculo& b, Registrador& registro,
                                  VistaDesglose vista);

// What the tab shows: the "Tipo" choice (0 "Calefac y Refrig.", 1 "Totales"), the view and the
// climate zone decide which of the three pie panels and the by-service bars are on view.
struct PanelesEmisiones {
  bool Calefaccion = false, Refrigeracion = false, Total = false, Servicio = false;
};
PanelesEmisiones CalculaPaneles(int tipo, VistaDesglose vista, const std::string& zonaClimatica);

// Whether a climate zone has no rated cooling season ("E1", "D1", "C1").
bool SinRefrigeracion(const std::string& zonaClimatica);

// The label of an opaque series in "Cerr.Opacos" ("C.Hz.Sol1", "C.incl.30ºSO2", "M.(5). SE",
// "S.Terreno3" ...). A series of a kind the table does not know is labelled by its element type.
std::string EtiquetaOpaco(const Valores& serie);

}  // namespace resultados
