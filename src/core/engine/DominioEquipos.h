// What an equipment record can deliver per unit of the final energy it uses, and the records
// whose own rated figures promise more than any such equipment can.
//
// The physical domain of each kind of generator, as a ratio of heat or cold delivered to final
// energy used: a fuel boiler at most 1,2 (condensing boilers rated on the fuel's lower heating
// value reach about 1,1 at part load; the project files hold nominal efficiencies up to 120 %),
// an electric resistance or electric boiler at most 1 (its electricity all becomes heat, and no
// more), a heat pump, an air conditioner or a record of known seasonal efficiency at most 15 (the
// project files' top COP and EER; the best air conditioners' seasonal figures come near 10).
//
// A record whose rated figures lie beyond that domain (a heat pump whose heating output is 99 999
// kW for 8,85 kW drawn, electric heaters that give more heat than they draw, an electric boiler of
// 110 %) cannot be calculated as what it claims: the calculation lets it cover nothing, and the
// building is not rated until it is corrected (Calificable.h), with a reason that names its
// service and the record. A record that draws no power at all (0 kW) is a record not filled in:
// it covers nothing either, its demand goes on to the next record and to the default systems,
// and the building is rated with them.
//
// RecorreGeneradores walks the generators the calculation uses for a record of a service kind
// (the same choice of kind flags, generator kinds and fields as the generator model), so that the
// check and the bounds of the results panel see what the calculation sees.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Edificio;
struct Instalaciones;

inline constexpr float kRendimientoMaximoCaldera = 1.2f;      // heat / fuel energy
inline constexpr float kRendimientoMaximoResistencia = 1.0f;  // heat / electricity
inline constexpr float kRendimientoMaximoBombaCalor = 15.0f;  // COP, EER, seasonal efficiency

// The kinds of generator, each with its domain.
enum class ClaseGenerador { Caldera, CalderaElectrica, Resistencias, BombaCalor, Frio, Estacional };
float RendimientoMaximo(ClaseGenerador clase);

// One generator of a record as the calculation uses it: the uses it serves and its rated figures.
struct GeneradorEquipo {
  ClaseGenerador Clase = ClaseGenerador::Caldera;
  bool ACS = false, Calefaccion = false, Refrigeracion = false;
  float Salida = 0;       // kW: heat pump and resistance output, cooler sensible power
  float Consumida = 0;    // kW drawn
  float Rendimiento = 0;  // boilers: nominal %; seasonal-efficiency records: per unit
};

// Calls `visita` for every generator the calculation uses of record `r` in a service of kind
// `tipoServicio`.
void RecorreGeneradores(const std::string& tipoServicio, const Instalaciones& r,
                        const std::function<void(const GeneradorEquipo&)>& visita);

// Whether a power pair promises more than `maximo` units of heat or cold per unit drawn; a pair
// that draws nothing promises nothing (the record covers nothing).
inline bool ParFueraDeDominio(float salida, float consumida, float maximo) {
  return consumida > 0 && salida > maximo * consumida;
}

// What is wrong with a generator's rated figures, in Spanish; empty when they lie in its domain.
std::string MotivoGeneradorImposible(const GeneradorEquipo& g);

// A record of the building whose figures lie beyond its domain.
struct EquipoImposible {
  std::string Servicio;  // the service's name
  std::string Equipo;    // the record's name, or its number in the service ("n.º 2")
  std::string Motivo;    // MotivoGeneradorImposible
};
std::vector<EquipoImposible> EquiposImposibles(const Edificio& e);
// "el equipo "Split" del servicio "Refrigeración"": how the messages name a record.
std::string NombraEquipo(const EquipoImposible& e);

// Uses in the order of the summary's rows.
enum class UsoServicio { Refrigeracion = 0, Calefaccion = 1, ACS = 2 };
// The largest ratio of delivered heat or cold to final energy that the building's equipment can
// reach in `uso`: the largest domain among the kinds that serve it; 0 when no record serves it.
float RendimientoMaximo(const Edificio& e, UsoServicio uso);
