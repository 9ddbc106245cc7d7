// What an equipment record can deliver per unit of the final energy it uses, the records whose own
// rated figures promise more (or far less) than any such equipment can, and the records the
// calculation leaves out.
//
// The physical domain of each kind of generator, as a ratio of heat or cold delivered to final
// energy used: a fuel boiler at most 1,2 (condensing boilers rated on the fuel's lower heating
// value reach about 1,1 at part load; the project files hold nominal efficiencies up to 120 %),
// an electric resistance or electric boiler at most 1 (its electricity all becomes heat, and no
// more), a heat pump or an air conditioner at most 15 (the project files' top COP and EER; the
// best air conditioners' seasonal figures come near 10). A record of known seasonal efficiency is
// bounded by the energy it uses. On a gaseous or liquid fuel (GasNatural, GLP, Gasoleo, Fuel-oil)
// it may be a boiler or a stove, but also a machine the fuel drives: gas-fired absorption and
// gas-engine heat pumps reach seasonal efficiencies of about 1,3 to 1,6, direct-fired
// double-effect absorption chillers about 1,0 to 1,4; such a unit reaches at most 2, heating or
// cooling. A solid fuel (Carbon, Biomasa) can only be burnt: at most 1,2. On electricity it may be
// a heat pump: at most 15.
//
// Below the domain: no boiler has a nominal efficiency under 10 % nor any unit a seasonal
// efficiency under 0,1, and no heat pump, air conditioner or electric heater delivers less than a
// tenth of the electricity it draws (a heater gives all of it as heat, the poorest air conditioner
// about one unit of cold per unit); a figure above 0 and below those (a fraction 0,955 written
// where the page takes 95,5 %, a 1E-30, a power drawn typed in W where the field takes kW: 1250
// for 1,25) would book tens or thousands of times the energy the demand needs.
// Such a record, like one above its domain, cannot be calculated as what it claims: it covers
// nothing, and the building is not rated until it is corrected (Calificable.h), with a reason
// that names its service and the record. A record of no units is never beyond its domain: it
// covers nothing whatever its figures, and does not stop the rating.
//
// A record the calculation leaves out (EquiposSinCobertura): it covers nothing of a use, whatever
// the demand, and its demand goes on to the records after it in its service and in the end to the
// default system: no units, no energy of the list for a unit of known seasonal efficiency (the
// page's starting value "1", an empty text), a power of 0 kW (one drawn or delivered: a record not
// filled in, or a power the open could not read and took as 0), an efficiency of 0, a boiler on a
// fuel its kind does not burn in the calculation (a condensing boiler on "Biomasa"), or kind
// flags that make no generator of its service. The open lists those of the file, "Resultados"
// and the certificate say, from the run, what met their demand instead.
//
// RecorreGeneradores walks the generators the calculation uses for a record of a service kind
// (the same choice of kind flags, generator kinds, fields and fuels as the generator model), so
// that the checks, the bounds of the results panel and the lists see what the calculation sees.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Edificio;
class SistemaResidencial;
struct Instalaciones;

inline constexpr float kRendimientoMaximoCaldera = 1.2f;      // heat / fuel energy
inline constexpr float kRendimientoMaximoResistencia = 1.0f;  // heat / electricity
inline constexpr float kRendimientoMaximoBombaCalor = 15.0f;  // COP, EER, seasonal efficiency
// Heat or cold per unit of a gaseous or liquid fuel of a unit of known seasonal efficiency.
inline constexpr float kRendimientoMaximoCombustibleFluido = 2.0f;
// The least a boiler's nominal efficiency (per unit: 10 %), a seasonal efficiency and the output
// of a heat pump, air conditioner or electric heater per unit of power drawn can be.
inline constexpr float kRendimientoMinimoCaldera = 0.1f;
inline constexpr float kRendimientoMinimoEstacional = 0.1f;
inline constexpr float kRendimientoMinimoPar = 0.1f;

// The kinds of generator, each with its domain.
enum class ClaseGenerador { Caldera, CalderaElectrica, Resistencias, BombaCalor, Frio, Estacional };

// The energy a generator uses: electricity, a gaseous or liquid fuel, a solid fuel, or none the
// calculation can book (a seasonal-efficiency record whose energy names none of the list, a
// boiler on a fuel its kind does not burn).
enum class EnergiaGenerador { Electricidad, CombustibleFluido, CombustibleSolido, Ninguna };

// The seven energies of the summary's final-energy rows, in row order (row 9 + 3 x index + use).
inline constexpr const char* kEnergias[7] = {"Electricidad", "GasNatural", "Gasoleo", "Fuel-oil",
                                             "GLP",          "Carbon",     "Biomasa"};
// The index in kEnergias of an energy text, or -1.
int IndiceEnergia(std::string_view energia);
// The kind of the energy of index `indice` in kEnergias (-1: Ninguna).
EnergiaGenerador EnergiaDeIndice(int indice);
// The energy of a record's energy text: "Electricidad", one of the four gaseous or liquid fuels,
// one of the two solid ones, or none.
EnergiaGenerador EnergiaDeTexto(const std::string& energia);
// The domain of a record of known seasonal efficiency using `energia`: 15 for electricity, 2 for
// a gaseous or liquid fuel, 1,2 for a solid one, 0 for none (it covers nothing).
float RendimientoMaximoEstacional(EnergiaGenerador energia);
// The domain of a kind whose energy is fixed by the kind (every kind but Estacional).
float RendimientoMaximo(ClaseGenerador clase);
// The index in kEnergias that a boiler of kind `tipo` books to when it burns `combustible`, or -1
// when the calculation books it to none: a hot-water boiler ("Convencional", `soloACS`) burns the
// six fuels; a combined or heating boiler "Baja temperatura", "Condensacion" or "Convencional"
// the five but biomass; "Biomasa" burns biomass and "Electrica" uses electricity whatever the text.
int IndiceEnergiaCaldera(bool soloACS, std::string_view tipo, std::string_view combustible);

// One generator of a record as the calculation uses it: the uses it serves and its rated figures.
struct GeneradorEquipo {
  ClaseGenerador Clase = ClaseGenerador::Caldera;
  bool ACS = false, Calefaccion = false, Refrigeracion = false;
  int Unidades = 0;       // the record's unit count for its service kind
  float Salida = 0;       // kW per unit: boiler nominal output, heat pump and resistance output,
                          // cooler sensible power
  float Consumida = 0;    // kW drawn per unit
  float Rendimiento = 0;  // boilers: nominal %; seasonal-efficiency records: per unit
  // The energy it books to: its index in kEnergias (-1 none) and its kind.
  int IndiceEnergia = -1;
  EnergiaGenerador Energia = EnergiaGenerador::Ninguna;
  std::string TextoEnergia;  // the energy or fuel text as the record holds it
  std::string Tipo;          // boilers: their generator kind ("Condensacion", ...)
  bool SalidaTomadaCero = false, ConsumidaTomadaCero = false;  // powers the open took as 0
  bool operator==(const GeneradorEquipo&) const = default;
};
// The domain of one generator: its kind's, and for a seasonal-efficiency record its energy's.
float RendimientoMaximo(const GeneradorEquipo& g);

// Calls `visita` for every generator the calculation uses of record `r` in a service of kind
// `tipoServicio`.
void RecorreGeneradores(const std::string& tipoServicio, const Instalaciones& r,
                        const std::function<void(const GeneradorEquipo&)>& visita);

// Ratios at a bound. A figure is held in single precision, within one part in 2^24 (6E-8) of the
// figure typed, so that a ratio of two figures may lie a little off the ratio of the figures typed:
// a split of 0,11 kW sensible drawing 1,1 kW holds 0,1099999994 / 1,1000000238, a ratio of
// 0,0999999976, and the single-precision product 0,1 x 1,1 rounds above 0,11. A ratio counts as
// beyond a bound only by more than kHolguraRazon (2^-21, about 4,8E-7: four times the most two
// roundings can move it), compared in double so that no product rounds or overflows: a pair typed
// exactly at a bound (0,11 / 1,1; a COP of 15 as 4,8 / 0,32) is within, and one whose figures of up
// to five significant digits lie one unit of the last digit beyond is not. A bound is the
// constant's single-precision value, as the calculation uses it (1,2 is 1,2000000477: within the
// margin). The one comparison of the open, the calculation, the rating, the results panel and the
// "Equipos" page: every domain check below is made of these two.
inline constexpr double kHolguraRazon = 0x1p-21;
// Whether `salida` per unit of `consumida` falls below `cota` / passes `cota` beyond the margin.
inline bool RazonBajaDe(double salida, double consumida, double cota) {
  return salida < cota * consumida * (1 - kHolguraRazon);
}
inline bool RazonPasaDe(double salida, double consumida, double cota) {
  return salida > cota * consumida * (1 + kHolguraRazon);
}

// Whether a power pair promises more than `maximo` units of heat or cold per unit drawn, or
// delivers some but less than a tenth of it (ParBajoDominio); a pair that draws nothing or
// delivers nothing promises nothing (the record covers nothing). The one rule of the open, the
// calculation, the rating and the "Equipos" page.
inline bool ParBajoDominio(float salida, float consumida) {
  return consumida > 0 && salida > 0 && RazonBajaDe(salida, consumida, kRendimientoMinimoPar);
}
inline bool ParFueraDeDominio(float salida, float consumida, float maximo) {
  return (consumida > 0 && RazonPasaDe(salida, consumida, maximo)) || ParBajoDominio(salida, consumida);
}
// Whether a boiler's nominal efficiency (%) lies beyond the domain of a boiler whose most is
// `maximo` per unit: above it, or above 0 and below 10 % (RendimientoCalderaBajoDominio).
inline bool RendimientoCalderaBajoDominio(float rendimiento) {
  return rendimiento > 0 && RazonBajaDe(rendimiento, 100, kRendimientoMinimoCaldera);
}
inline bool RendimientoCalderaFueraDeDominio(float rendimiento, float maximo) {
  return RazonPasaDe(rendimiento, 100, maximo) || RendimientoCalderaBajoDominio(rendimiento);
}
// The same for a seasonal efficiency (per unit): above `maximo`, or above 0 and below 0,1.
inline bool RendimientoEstacionalBajoDominio(float rendimiento) {
  return rendimiento > 0 && RazonBajaDe(rendimiento, 1, kRendimientoMinimoEstacional);
}
inline bool RendimientoEstacionalFueraDeDominio(float rendimiento, float maximo) {
  return RazonPasaDe(rendimiento, 1, maximo) || RendimientoEstacionalBajoDominio(rendimiento);
}

// What is wrong with a generator's rated figures, in Spanish; empty when they lie in its domain
// (or it has no units: it then covers nothing, whatever its figures).
std::string MotivoGeneradorImposible(const GeneradorEquipo& g);
// Why a generator covers nothing whatever its demand (MotivoGeneradorImposible's records apart),
// in Spanish ("no indica su combustible"); empty when it may cover some.
std::string MotivoSinCobertura(const GeneradorEquipo& g);
// Whether the calculation may meet some demand with a generator and book its energy: neither
// beyond its domain nor left out.
bool PuedeCubrir(const GeneradorEquipo& g);

// How every text cites record `k` of a service (the open's box, "Resultados", the certificate, the
// batch summary, the reason of a building not rated): by its name when a reader can tell the record
// by it, else by its number in the service, "n.º 3" (the certificate's "Equipo numero: 3"). A record
// without a name is cited by its number, and so is one named only with blanks, one whose name
// (blanks around it aside) another record of its service has too, and one named as another record's
// number reads ("n.º 1" on the third).
std::string CitaEquipo(const SistemaResidencial& servicio, int k);
// Whether CitaEquipo cites record `k` of a service by its name.
bool CitadoPorNombre(const SistemaResidencial& servicio, int k);

// A record of the building whose figures lie beyond its domain. A record is told apart by its
// place, never by its names: two services may share a name, and so may their records.
struct EquipoImposible {
  int IndiceServicio = 0, IndiceEquipo = 0;  // the service's and the record's positions
  std::string Servicio;                      // the service's name
  std::string Equipo;  // how it is cited (CitaEquipo): its name, or its number ("n.º 2")
  std::string Motivo;  // MotivoGeneradorImposible
  // Whether `otro` is a reason of the same record.
  bool MismoEquipo(const EquipoImposible& otro) const {
    return IndiceServicio == otro.IndiceServicio && IndiceEquipo == otro.IndiceEquipo;
  }
};
std::vector<EquipoImposible> EquiposImposibles(const Edificio& e);
// "el equipo "Split" del servicio "Refrigeración"": how the messages name a record.
std::string NombraEquipo(const EquipoImposible& e);
// "Equipo "Split" (Refrigeración): no es posible: su potencia sensible ...": a record beyond its
// domain as the "Resultados" page lists it under the reason the building is not rated, one line
// per reason (MotivoEquiposImposibles, Calificable.h, names the first and counts the rest).
std::vector<std::string> LineasEquiposImposibles(const std::vector<EquipoImposible>& imposibles);

// How the reports write the energy of a seasonal-efficiency record that names none of the list,
// after "combustible ".
inline constexpr const char* kEnergiaNoIndicada = "no indicado";
// The words every text about a record left out holds.
inline constexpr const char* kNoCubreDemanda = "no cubre demanda";

// Whether the building holds something that the open's box or "Resultados" asks the user to
// correct on the "Equipos" page: a record beyond its domain (EquiposImposibles), a record the
// calculation leaves out (EquiposSinCobertura), or hot-water services none of which serves a
// floor (Calificable.h, AbasteceACS). The tertiary mode, whose services are otherwise
// described through the "Sistemas" window, offers the "Equipos" page while this holds, so that
// the page those messages name is one the user can reach. The one place that says what must be
// corrected there: a new kind of record to correct is added here.
bool HayEquiposPorCorregir(const Edificio& e);

// Uses in the order of the summary's rows.
enum class UsoServicio { Refrigeracion = 0, Calefaccion = 1, ACS = 2 };

// A record the calculation leaves out of some uses (every use it serves, or one of a unit of
// heating and cooling), with why.
struct EquipoSinCobertura {
  int IndiceServicio = 0, IndiceEquipo = 0;  // the service's and the record's positions
  std::string Servicio;                      // the service's name
  std::string Equipo;                        // how it is cited (CitaEquipo)
  bool Usos[3] = {};                         // by UsoServicio: the uses it leaves
  std::string Motivo;                        // MotivoSinCobertura
};
// The records the calculation leaves out, in the order of the services and records; a record
// left out of two uses for two reasons is listed twice. A record beyond its domain is not here
// (EquiposImposibles) unless it has no units.
std::vector<EquipoSinCobertura> EquiposSinCobertura(const Edificio& e);
// The uses of an entry in words: "calefacción", "calefacción y refrigeración", "ACS".
std::string UsosEnPalabras(const EquipoSinCobertura& e);
// Records named in a sentence: "el equipo "Caldera"", "los equipos "Caldera" y "Bomba""; after
// the preposition "a" (`trasA`): "al equipo ...", "a los equipos ...".
std::string NombraEquipos(const std::vector<std::string>& nombres, bool trasA = false);
// "Servicio "Calefacción", equipo "Estufa" (calefacción): no cubre demanda: no indica su
// combustible; su demanda de calefacción pasa al equipo "Caldera" de su servicio y, lo que este no
// cubra, al sistema por defecto.": a line of the open's list, said of the building's services as
// they are (DestinoSinCobertura without a run).
std::string LineaSinCoberturaApertura(const Edificio& e, const EquipoSinCobertura& s);

// What one equipment record did with the demand of the last annual run of its building, kWh, by
// use (UsoServicio), counted in the hours whose energy the use books (heating in the heating
// months, cooling in the cooling months, hot water all year): the demand the split gave it, the
// part it met, and of what it left, the part the records after it in its service met and the part
// left to the default system (calculo::Cobertura).
struct CoberturaRegistro {
  double Recibida[3] = {}, Cubierta[3] = {}, CubiertaDespues[3] = {}, AlDefecto[3] = {};
};
// The figures of record `equipo` of service `servicio` in a run, or null (no run).
using CoberturaDeRegistro = std::function<const CoberturaRegistro*(int servicio, int equipo)>;

// Where the demand of the uses an entry leaves goes: "su demanda de calefacción la cubre el equipo
// "Caldera" de su servicio". With the figures of a run (`cobertura`), as that run booked it: the
// records after it that met some, the default system when some was left to it; a use the run gave
// it no demand of says why. Without them, as the services are: what the records before it in its
// service leave (when some may meet the use) goes on to the records after it that can meet the
// use, and what they do not meet to the default system.
std::string DestinoSinCobertura(const Edificio& e, const EquipoSinCobertura& s,
                                const CoberturaDeRegistro& cobertura = {});
// The figures of the last annual run of the building's calculation object: empty when it has none.
CoberturaDeRegistro CoberturaDeCorrida(const Edificio& e);
// "Equipo "Estufa" (Calefacción): no cubre demanda: no indica su combustible; su demanda de
// calefacción la cubre el equipo "Caldera" de su servicio.": the records left out as the results
// page names them, each with where its demand went in the building's last run.
std::vector<std::string> LineasSinCobertura(const Edificio& e);
// Whether a run's figure counts as some demand: above 0,01 kWh and a ten-thousandth of `de`.
inline bool CuentaComoDemanda(double valor, double de) { return valor > 0.01 && valor > 1e-4 * de; }

// The floor of use `uso` a service serves as the split counts it, m2 (ServiciosACS.h): a service
// that serves none gets none of that use's demand, and its equipment uses no energy for it.
float SueloServido(const SistemaResidencial& servicio, UsoServicio uso);

// The largest ratio of delivered heat or cold to final energy that the building's equipment can
// reach in `uso`: the largest domain among the generators that serve it, in the services that
// serve some floor of that use (ServiciosACS.h: the others get none of its demand); 0 when no
// record serves it. With `energia`, only among the generators that use that kind of energy.
float RendimientoMaximo(const Edificio& e, UsoServicio uso);
float RendimientoMaximo(const Edificio& e, UsoServicio uso, EnergiaGenerador energia);
