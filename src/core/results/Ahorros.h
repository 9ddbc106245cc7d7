// The savings page of the results window ("Ahorros"): the base building against the improved one
// on six quantities, worked out without any window.
#pragma once

#include <array>
#include <string>

#include "core/model/BaseCalculo.h"

class Edificio;

namespace resultados {

inline constexpr int kNumGraficasAhorro = 6;

// The six quantities in the order of the page's charts (and of the comparison report): heating
// demand, cooling demand (kWh/m2 year), CO2 of heating, cooling, hot water and the rated total
// (kg/m2 year).
std::array<float, kNumGraficasAhorro> ValoresAhorro(const BaseCalculo& b);

// Titles and left-axis captions of the six charts.
struct GraficaAhorro {
  const char* Titulo;
  const char* Eje;
};
extern const GraficaAhorro kGraficasAhorro[kNumGraficasAhorro];

// "Ahorro: " + the saving (base - mejorado) * 100 / base rounded to a whole percent + " %";
// empty when the base is 0 (nothing to compare with). A worse building gives a negative number.
std::string TextoAhorro(float base, float mejorado);

// Why the two buildings cannot be compared: one line "Actual: " + the reason for the base
// building and one "Mejorado: " + the reason for the improved one, for each that cannot be rated
// after the run whose summary is given (Calificable.h); empty when both are rated. Without a class
// or valid figures there is no saving to show or print.
std::string MotivoSinAhorros(const Edificio& actual, const BaseCalculo& baseActual, const Edificio& mejorado,
                             const BaseCalculo& baseMejorado);

// The class line of one building: prefix ("Actual: ", "Mejorado: ") + letter + " " + value with
// one decimal.
std::string TextoClaseAhorro(const std::string& prefijo, const std::string& letra, float valor);

}  // namespace resultados
