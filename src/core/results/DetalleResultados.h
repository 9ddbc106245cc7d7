// What the monthly detail charts and the hourly zone chart of the results window show, worked
// out without any window: the points of each series and the title lines.
#pragma once

#include <string>

#include "core/model/BaseCalculo.h"

class Edificio;
class Recinto;

namespace resultados {

// One monthly bar chart: three series (0 heating, 1 cooling, 2 hot water), months 1..12.
struct GraficaMensual {
  std::string Titulo, Subtitulo, Pie;
  float Valores[3][12] = {};
};

// The four charts of "Ver detalle": sensible demand, final energy, primary energy, CO2.
struct DetalleMensual {
  GraficaMensual Demanda, Final, Primaria, Emisiones;
  // Not empty when the building cannot be rated or the calculation gave figures that are not
  // finite: why, and the charts are empty.
  std::string SinValores;
};

// The detail of the building's last calculation `b`. `recinto` is the zone whose demand the
// demand chart shows, or -1 for the whole building; the other three charts always show the
// whole building. Demand bars and every kWh/año or kg/año total are the per-m2 values times a
// floor area: the building's (SuperficieEdificio: the sum of its zones' floors) for the whole
// building, the zone's own for one zone. A building without zones draws with area 0.
DetalleMensual CalculaDetalleMensual(const Edificio& edificio, const BaseCalculo& b, int recinto);

// The hourly chart: the variable shown ("Tf " air temperature, "Tx" second temperature, "Q"
// thermal power).
enum class VariableHoraria { Tf = 0, Tx = 1, Q = 2 };
inline constexpr int kHorasAnio = 8760;

// Day of the year 1..365 and hour of the day 1..24 of the hour of the year 1..8760.
inline int DiaDeHora(int hora) { return (hora - 1) / 24 + 1; }
inline int HoraDelDia(int hora) { return hora - 24 * ((hora - 1) / 24); }

// Value of hour `hora` (1..8760) of the zone: its temperatures in degC, or its heating plus
// cooling demand in W (heating keeps its negative sign).
float ValorHorario(const Recinto& recinto, VariableHoraria variable, int hora);
// Left-axis title of the 2D chart.
std::string TituloEjeHorario(VariableHoraria variable);

}  // namespace resultados
