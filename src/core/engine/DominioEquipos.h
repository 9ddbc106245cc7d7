// What an equipment record can deliver per unit of the final energy it uses, and the records
// whose own rated figures promise more than any such equipment can.
//
// The physical domain of each kind of generator, as a ratio of heat or cold delivered to final
// energy used: a fuel boiler at most 1,2 (condensing boilers rated on the fuel's lower heating
// value reach about 1,1 at part load; the project files hold nominal efficiencies up to 120 %),
// an electric resistance or electric boiler at most 1 (its electricity all becomes heat, and no
// more), a heat pump or an air conditioner at most 15 (the project files' top COP and EER; the
// best air conditioners' seasonal figures come near 10). A record of known seasonal efficiency is
// bounded by the energy it uses: burning a fuel (gas, oil, LPG, coal, biomass) it is a boiler or a
// stove, at most 1,2, whether it heats or cools (an absorption chiller fired by gas stays below
// that too); using electricity it may be a heat pump, at most 15. One whose energy is none of the
// list (the page's starting value "1", an empty text) uses no energy the calculation can book:
// it covers nothing, its demand goes to the default system, and the open and the results page
// name it (EquiposSinEnergia).
//
// A record whose rated figures lie beyond that domain (a heat pump whose heating output is 99 999
// kW for 8,85 kW drawn, electric heaters that give more heat than they draw, an electric boiler of
// 110 %, a gas stove of seasonal efficiency 15) cannot be calculated as what it claims: the calculation lets
// it cover nothing, and the building is not rated until it is corrected (Calificable.h), with a reason that
// names its service and the record. A record that draws no power at all (0 kW) is a record not filled in: it
// covers nothing either, its demand goes on to the next record and to the default systems, and the building
// is rated with them.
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

// The energy a generator uses: electricity, a fuel, or none the calculation can book (a
// seasonal-efficiency record whose energy names none of the list).
enum class EnergiaGenerador { Electricidad, Combustible, Ninguna };
// The energy of a record's energy text: "Electricidad", one of the six fuels of the list
// ("GasNatural", "Gasoleo", "Fuel-oil", "GLP", "Carbon", "Biomasa"), or none.
EnergiaGenerador EnergiaDeTexto(const std::string& energia);
// The domain of a record of known seasonal efficiency using `energia`: 15 for electricity, 1,2 for
// a fuel, 0 for none (it covers nothing).
float RendimientoMaximoEstacional(EnergiaGenerador energia);
// The domain of a kind whose energy is fixed by the kind (every kind but Estacional).
float RendimientoMaximo(ClaseGenerador clase);

// One generator of a record as the calculation uses it: the uses it serves and its rated figures.
struct GeneradorEquipo {
  ClaseGenerador Clase = ClaseGenerador::Caldera;
  bool ACS = false, Calefaccion = false, Refrigeracion = false;
  float Salida = 0;       // kW: heat pump and resistance output, cooler sensible power
  float Consumida = 0;    // kW drawn
  float Rendimiento = 0;  // boilers: nominal %; seasonal-efficiency records: per unit
  EnergiaGenerador Energia = EnergiaGenerador::Combustible;
  std::string TextoEnergia;  // seasonal-efficiency records: the energy text as the record holds it
};
// The domain of one generator: its kind's, and for a seasonal-efficiency record its energy's.
float RendimientoMaximo(const GeneradorEquipo& g);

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

// How the messages and the reports say that a seasonal-efficiency record names no energy, after
// "combustible ".
inline constexpr const char* kEnergiaNoIndicada = "no indicado (su demanda la cubre el sistema por defecto)";
// The seasonal-efficiency records of the building whose energy is none of the list, each with the
// uses it would serve, said as the certificate says it (Motivo: "calefacción de rendimiento
// estacional de combustible no indicado (su demanda la cubre el sistema por defecto)"; "calefacción
// y refrigeración ..." for a unit of both).
std::vector<EquipoImposible> EquiposSinEnergia(const Edificio& e);

// Uses in the order of the summary's rows.
enum class UsoServicio { Refrigeracion = 0, Calefaccion = 1, ACS = 2 };
// The largest ratio of delivered heat or cold to final energy that the building's equipment can
// reach in `uso`: the largest domain among the generators that serve it, in the services that
// serve some floor of that use (ServiciosACS.h: the others get none of its demand); 0 when no
// record serves it. With `energia`, only among the generators that use that energy (electricity
// or fuels).
float RendimientoMaximo(const Edificio& e, UsoServicio uso);
float RendimientoMaximo(const Edificio& e, UsoServicio uso, EnergiaGenerador energia);
