// Numbers read from project files held to the physical domains of their quantities; see
// ValoresLeidos.h.
#include "core/project/ValoresLeidos.h"

#include <cmath>
#include <iterator>

#include "core/engine/DominioEquipos.h"
#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"

// ---- The domains ---------------------------------------------------------------------------------
// Each names the value checker's keyword with which its page types the field (its default
// replaces a value outside) and says why its ends sit where they do. "The page's range" is that
// keyword's typed range; a domain is never narrower.

// An area of walls, roofs, floors, zones or served floors, m2: never negative; the page's 900 000
// m2 is already beyond the floor of a whole large building.
const LimiteEtiqueta kLimiteArea{"Area", 0, 900000};
// A length, m (remote and window obstacles, the openings' sizes, setbacks and overhangs, their
// separations, pillar lengths, perimeters, the ground insulation's width, a floor's depth below
// ground): never negative; the page's 1 000 km is beyond any building.
const LimiteEtiqueta kLimiteLongitud{"Long", 0, 1e6f};
// A U value, W/m2K: never negative. The page types the envelope's up to 10, above the worst
// element the program knows (its single glass, 6,9, and the uninsulated metal frame of a
// skylight, 7,2, both beyond the 6 the window page types glass and frames with).
const LimiteEtiqueta kLimiteU{"CoefU", 0, 10};

namespace {

// A buried wall's depth, m: every generation reads 0 or less as 1 m before anything else, and a
// value that is no number takes the same 1 m.
constexpr LimiteEtiqueta kProfundidadMuro{"Long", 0, 1e6f, 1.0f, 1.0f};
// The glass and frame U of an opening group: the window page's keyword and default, the domain of
// every U value.
constexpr LimiteEtiqueta kUHueco{"CoefUH", 0, 10};
// An altitude, m: Spain's land lies between sea level and 3 718 m; the page's -1..4 000 holds it.
constexpr LimiteEtiqueta kAltitud{"Cota", -1, 4000};
constexpr LimiteEtiqueta kLatitud{"Latitud", -90, 90};
// A volume, m3: never negative; the page's 3 million m3 is beyond any building.
constexpr LimiteEtiqueta kVolumen{"Volumen", 0, 3e6f};
// Counts of dwellings and of their rooms: never negative; the page allows a billion.
constexpr LimiteEtiqueta Cuenta(const char* clave) { return {clave, 0, 1e9f}; }
// A kitchen's area, m2: as its page.
constexpr LimiteEtiqueta kCocina{"Cocina", 0, 1e9f};
// Air changes of the dwellings, per hour: the rule HS3 gives about one; the page's 10 is beyond
// any dwelling's ventilation.
constexpr LimiteEtiqueta kRenovaciones{"Renov", 0, 10};
// A tertiary zone's outdoor air, m3/h, lighting efficiency (W/m2 per 100 lux) and lighting load
// (W/m2): never negative; the page's ends (500 000 m3/h, 20, 500 W/m2) are beyond any zone.
constexpr LimiteEtiqueta kCaudal{"CaudalV", 0, 500000};
constexpr LimiteEtiqueta kEficienciaIluminacion{"VEEI", 0, 20};
constexpr LimiteEtiqueta kCargaIluminacion{"PotIlumi", 0, 500};
// A bridge's linear transmittance, W/mK. The program itself writes -0,05 to -0,02 for the slab
// fronts of continuous insulation, below the page's 0; no junction of the program's own tables,
// nor one it lets the user type, loses less, and a lower one could outweigh the envelope a
// junction belongs to (a roof's mean U below 0 in the HE1 forms). Real junctions stay under about
// 2 (steel through the insulation); 3 is beyond any.
constexpr LimiteEtiqueta kPsi{"Puente", -0.05f, 3};
// A bridge's temperature factor, a share between 0 and 1 (as the page types it).
constexpr LimiteEtiqueta kFactorPuente{"Puente", 0, 1};
// The pillars' temperature factor: a building without pillars ("Sin pilares") gets 100 from the
// program, a factor that no condensation check fails.
constexpr LimiteEtiqueta kFactorPilares{"Puente", 0, 100};
// The slab's thickness, m: 0 in the files of generations without it (a save writes it so); the
// page types up to 0,5 m, but post-tensioned and transfer slabs reach 1 m and more; no floor slab
// reaches 2 m.
constexpr LimiteEtiqueta kForjado{"Forjado", 0, 2};
// A pillar's width, m: 0 as the slab; the pillars of tall buildings pass the page's 0,5 m and stay
// under 2.
constexpr LimiteEtiqueta kPilar{"AnchuraPilar", 0, 2};
// The ground insulation's thermal resistance, m2K/W: never negative; the page's 10 is beyond any
// insulation laid along a floor's edge.
constexpr LimiteEtiqueta kResistencia{"Resist", 0, 10};
// The glass's solar factor: the share of the sun let through, at most all of it; the page's 0,9
// is below the clearest (low-iron) glass.
constexpr LimiteEtiqueta kFactorSolar{"FSCristal", 0, 1};
constexpr LimiteEtiqueta kFraccionMarco{"FMarco", 0, 100};
// The four seasonal multipliers of an opening group: real projects hold winter multipliers of the
// solar factor and U of 1,1 and 1,05, beyond the page's 1; 10 is beyond any.
constexpr LimiteEtiqueta kMultiplicador{"Var", 0, 10};
// The shutter box: its U as any U value (the page types up to 5, but a thin metal box loses up to
// what its two surface films let through, near 6); its leakage as the page (the program's own
// options give 3,5 and 2); its height down to 0, a box of no height (the reference building's),
// up to the page's 1 m.
constexpr LimiteEtiqueta kUCaja{"CoefUCaja", 0, 10};
constexpr LimiteEtiqueta kAlturaCaja{"LongPer", 0, 1};
constexpr LimiteEtiqueta kVinfCaja{"CoefVinfCaja", 0, 5};
constexpr LimiteEtiqueta kPermeabilidad{"Permeabilidad", 0, 5000};
// A material's values may be 0 (air chambers hold only a resistance; a material whose file gives
// no thickness has 0). The catalogue's densest material (lead, 11 300 kg/m3) and its perfect
// vapour barrier (1e30) exceed the page's 9 999; the upper ends sit above them, low enough that no
// product of a layer's values overflows a float.
constexpr LimiteEtiqueta kEspesor{"Espesor", 0, 9999};
constexpr LimiteEtiqueta kConductividad{"K", 0, 9999};
constexpr LimiteEtiqueta kDensidad{"Den", 0, 1e5f};
constexpr LimiteEtiqueta kCalorEspecifico{"CP", 0, 9999};
constexpr LimiteEtiqueta kResistenciaCapa{"Resistcapa", 0, 9999};
constexpr LimiteEtiqueta kResistividad{"ResisvT", 0, 1e30f};
// The solar share of hot water, %: a share.
constexpr LimiteEtiqueta kAporteSolar{"AporteSolar", 0, 100};
// An equipment record's power, kW: 0 for the kinds a record does not have (they are written as
// 0); real heaters and heat pumps of a fraction of a kW (a 0,5 kW water heater, a heat pump
// drawing 0,44 kW) lie below the page's 1 and 0,1; its 99 999 kW holds any building's plant.
constexpr LimiteEtiqueta Potencia(const char* clave) { return {clave, 0, 99999}; }
// A boiler's nominal efficiency, %: 0 when unused. Condensing boilers, rated on the lower heating
// value, pass 100 % (104,5 % is ordinary), which the pages (up to 100, from 60 or 80) do not
// type; the fuels' higher heating value keeps any boiler below 111 %.
constexpr LimiteEtiqueta Rendimiento(const char* clave) { return {clave, 0, 120}; }
// A seasonal efficiency per unit: heat pumps' seasonal factors pass the page's 6 (the best
// air-conditioners' seasonal EER come near 10).
constexpr LimiteEtiqueta kRendimientoEstacional{"RendGeneral", 0, 15};
// A water temperature, degC (tank set points, supply temperatures): liquid water, 0..100 (0 when
// unused). Heat-pump tanks kept at 45 degC and underfloor heating supplied at 30 degC lie below the
// page's 50 and 35.
constexpr LimiteEtiqueta Temperatura(const char* clave) { return {clave, 0, 100}; }
// The units of an equipment record: its powers are per unit, and the calculation multiplies them,
// and a tank's losses, by the count. A negative count is no units, as the calculation and the
// certificate have always read it (the record covers nothing): read as 0, and listed. Real records
// hold one unit to some thousands (a block's dwelling boilers, a large building's fan coils; the
// page types up to 4 000). No unit serves less than some 9 m2 of floor, a small room, so that the
// largest floor the program takes (900 000 m2, the area's domain) holds no more than 100 000 units;
// a count beyond is damaged, and the page's default, 1 unit, is taken.
constexpr LimiteEtiqueta kUnidades{"Entero", 0, 100000, 0.0f};
// A tank's volume (litres) and loss coefficient (W/K): never negative, up to the page's ends
// (500 m3, 200 W/K) which hold any building's tank.
constexpr LimiteEtiqueta kVolumenAcumulador{"VolumenAcu", 0, 500000};
constexpr LimiteEtiqueta kUADeposito{"UA", 0, 200};

struct FilaLimite {
  Et Etiqueta;
  LimiteEtiqueta Limite;
};

// clang-format off
const FilaLimite kLimites[] = {
    // Location and remote obstacles
    {Et::Altura, kAltitud},
    {Et::Latitud, kLatitud},
    {Et::SombraOh, kLimiteLongitud}, {Et::SombraOd, kLimiteLongitud}, {Et::SombraSOh, kLimiteLongitud},
    {Et::SombraSOd, kLimiteLongitud}, {Et::SombraSh, kLimiteLongitud}, {Et::SombraSd, kLimiteLongitud},
    {Et::SombraSEh, kLimiteLongitud}, {Et::SombraSEd, kLimiteLongitud}, {Et::SombraEh, kLimiteLongitud},
    {Et::SombraEd, kLimiteLongitud},
    // Global data: dwellings and the conditioned floor
    {Et::NumViviendas, Cuenta("NViviendas")},
    {Et::NumDormitoriosDobles, Cuenta("DormitoriosDobles")},
    {Et::NumDormitoriosSimples, Cuenta("DormitoriosSimples")},
    {Et::NumSalasEstar, Cuenta("EstarComedor")},
    {Et::NumBanos, Cuenta("CuartoBano")},
    {Et::SuperficieCocinas, kCocina},
    {Et::SueloCalefaccion, kLimiteArea}, {Et::SueloRefrigeracion, kLimiteArea},
    {Et::SueloTotalAcondicionado, kLimiteArea},
    {Et::VolumenTotalAcondicionado, kVolumen},
    {Et::RenovacionesHora, kRenovaciones},
    // Tertiary zones
    {Et::VolumenRecinto, kVolumen},
    {Et::SueloRecinto, kLimiteArea},
    {Et::CaudalAireExterior, kCaudal},
    {Et::EficienciaIluminacion, kEficienciaIluminacion},
    {Et::EficienciaIluminacionHE3, kEficienciaIluminacion},
    {Et::CargaIluminacion, kCargaIluminacion},
    // Thermal bridges
    {Et::ULForjados, kPsi}, {Et::ULCubiertas, kPsi}, {Et::ULSueloExterior, kPsi},
    {Et::ULEsquinaSaliente, kPsi}, {Et::ULVentanas, kPsi}, {Et::ULPilares, kPsi}, {Et::ULSueloTerreno, kPsi},
    {Et::FiForjados, kFactorPuente}, {Et::FiCubiertas, kFactorPuente}, {Et::FiSueloExterior, kFactorPuente},
    {Et::FiEsquinaSaliente, kFactorPuente}, {Et::FiVentanas, kFactorPuente}, {Et::FiPilares, kFactorPilares},
    {Et::FiSueloTerreno, kFactorPuente},
    {Et::EspesorForjado, kForjado}, {Et::AnchuraPilar, kPilar},
    {Et::LongitudPilaresN, kLimiteLongitud}, {Et::LongitudPilaresO, kLimiteLongitud},
    {Et::LongitudPilaresSO, kLimiteLongitud}, {Et::LongitudPilaresS, kLimiteLongitud},
    {Et::LongitudPilaresSE, kLimiteLongitud}, {Et::LongitudPilaresE, kLimiteLongitud},
    // Roofs
    {Et::CubiertaHzSol, kLimiteArea}, {Et::CubiertaHzSombra, kLimiteArea}, {Et::UCubiertaHz, kLimiteU},
    {Et::CubiertaInclN, kLimiteArea}, {Et::CubiertaInclO, kLimiteArea}, {Et::CubiertaInclSO, kLimiteArea},
    {Et::CubiertaInclS, kLimiteArea}, {Et::CubiertaInclSE, kLimiteArea}, {Et::CubiertaInclE, kLimiteArea},
    {Et::CubiertaInclSombraN, kLimiteArea}, {Et::CubiertaInclSombraO, kLimiteArea},
    {Et::CubiertaInclSombraSO, kLimiteArea}, {Et::CubiertaInclSombraS, kLimiteArea},
    {Et::CubiertaInclSombraSE, kLimiteArea}, {Et::CubiertaInclSombraE, kLimiteArea},
    {Et::UCubiertaIncl, kLimiteU},
    {Et::CubiertaTechoVentilado, kLimiteArea}, {Et::CubiertaBuhardilla, kLimiteArea},
    {Et::CubiertaAdiabatico, kLimiteArea}, {Et::CubiertaTerreno, kLimiteArea},
    {Et::UCubiertaTechoVentilado, kLimiteU}, {Et::UCubiertaBuhardilla, kLimiteU},
    {Et::UCubiertaAdiabatico, kLimiteU}, {Et::UCubiertaTerreno, kLimiteU}, {Et::UCubiertaParticion, kLimiteU},
    // Walls
    {Et::MuroExtN, kLimiteArea}, {Et::MuroExtO, kLimiteArea}, {Et::MuroExtSO, kLimiteArea},
    {Et::MuroExtS, kLimiteArea}, {Et::MuroExtSE, kLimiteArea}, {Et::MuroExtE, kLimiteArea},
    {Et::MuroExtVarO, kLimiteArea}, {Et::MuroExtVarSO, kLimiteArea}, {Et::MuroExtVarS, kLimiteArea},
    {Et::MuroExtVarSE, kLimiteArea}, {Et::MuroExtVarE, kLimiteArea},
    {Et::UMuroExt, kLimiteU},
    {Et::MuroOtroLocal, kLimiteArea}, {Et::MuroOtroLocalExt, kLimiteArea}, {Et::MuroTerreno, kLimiteArea},
    {Et::MuroAdiabatico, kLimiteArea},
    {Et::UMuroOtroLocal, kLimiteU}, {Et::UMuroOtroLocalExt, kLimiteU}, {Et::UMuroTerreno, kLimiteU},
    {Et::ProfundidadMuro, kProfundidadMuro}, {Et::UMuroAdiabatico, kLimiteU}, {Et::UMuroInterior, kLimiteU},
    // Floors
    {Et::SueloTerreno, kLimiteArea}, {Et::PerimetroSueloTerreno, kLimiteLongitud},
    {Et::USueloTerreno, kLimiteU}, {Et::ProfundidadSuelo, kLimiteLongitud},
    {Et::LongitudAislamiento, kLimiteLongitud}, {Et::ResistenciaAislante, kResistencia},
    {Et::SueloExt, kLimiteArea}, {Et::SueloOtroLocal, kLimiteArea}, {Et::SueloOtroLocalExt, kLimiteArea},
    {Et::SueloVacioSanitario, kLimiteArea}, {Et::SueloAdiabatico, kLimiteArea},
    {Et::PerimetroVacioSanitario, kLimiteLongitud},
    {Et::USueloExt, kLimiteU}, {Et::USueloOtroLocal, kLimiteU}, {Et::USueloOtroLocalExt, kLimiteU},
    {Et::USueloVacioSanitario, kLimiteU}, {Et::USueloAdiabatico, kLimiteU}, {Et::USueloParticion, kLimiteU},
    // Opening groups
    {Et::Ancho, kLimiteLongitud}, {Et::Alto, kLimiteLongitud}, {Et::Retranqueo, kLimiteLongitud},
    {Et::DistanciaAlero, kLimiteLongitud}, {Et::LongitudAlero, kLimiteLongitud},
    {Et::UCristal, kUHueco}, {Et::FSCristal, kFactorSolar}, {Et::UMarco, kUHueco},
    {Et::FraccionMarco, kFraccionMarco},
    {Et::MultFSVerano, kMultiplicador}, {Et::MultFSInvierno, kMultiplicador},
    {Et::MultUVerano, kMultiplicador}, {Et::MultUInvierno, kMultiplicador},
    {Et::UCaja, kUCaja}, {Et::AlturaCaja, kAlturaCaja}, {Et::VinfCaja, kVinfCaja},
    {Et::Permeabilidad, kPermeabilidad},
    {Et::SeparacionO, kLimiteLongitud}, {Et::SeparacionSO, kLimiteLongitud}, {Et::SeparacionS, kLimiteLongitud},
    {Et::SeparacionSE, kLimiteLongitud}, {Et::SeparacionE, kLimiteLongitud},
    {Et::VentanaOAlturaO, kLimiteLongitud}, {Et::VentanaODistanciaO, kLimiteLongitud},
    {Et::VentanaOAlturaSO, kLimiteLongitud}, {Et::VentanaODistanciaSO, kLimiteLongitud},
    {Et::VentanaSOAlturaO, kLimiteLongitud}, {Et::VentanaSODistanciaO, kLimiteLongitud},
    {Et::VentanaSOAlturaSO, kLimiteLongitud}, {Et::VentanaSODistanciaSO, kLimiteLongitud},
    {Et::VentanaSOAlturaS, kLimiteLongitud}, {Et::VentanaSODistanciaS, kLimiteLongitud},
    {Et::VentanaSAlturaSO, kLimiteLongitud}, {Et::VentanaSDistanciaSO, kLimiteLongitud},
    {Et::VentanaSAlturaS, kLimiteLongitud}, {Et::VentanaSDistanciaS, kLimiteLongitud},
    {Et::VentanaSAlturaSE, kLimiteLongitud}, {Et::VentanaSDistanciaSE, kLimiteLongitud},
    {Et::VentanaSEAlturaS, kLimiteLongitud}, {Et::VentanaSEDistanciaS, kLimiteLongitud},
    {Et::VentanaSEAlturaSE, kLimiteLongitud}, {Et::VentanaSEDistanciaSE, kLimiteLongitud},
    {Et::VentanaSEAlturaE, kLimiteLongitud}, {Et::VentanaSEDistanciaE, kLimiteLongitud},
    {Et::VentanaEAlturaSE, kLimiteLongitud}, {Et::VentanaEDistanciaSE, kLimiteLongitud},
    {Et::VentanaEAlturaE, kLimiteLongitud}, {Et::VentanaEDistanciaE, kLimiteLongitud},
    // Materials
    {Et::Espesor, kEspesor}, {Et::Conductividad, kConductividad}, {Et::Densidad, kDensidad},
    {Et::CalorEspecifico, kCalorEspecifico}, {Et::ResistenciaTermica, kResistenciaCapa},
    {Et::ResistividadRelativa, kResistividad},
    // Services and equipment
    {Et::AporteSolar, kAporteSolar},
    {Et::SupACS, kLimiteArea}, {Et::SupCalefaccion, kLimiteArea}, {Et::SupRefrigeracion, kLimiteArea},
    {Et::NumEquipos, kUnidades},
    {Et::PotCalderaACS, Potencia("PotACS")}, {Et::RendNominalACS, Rendimiento("RendACS")},
    {Et::PotBCACS, Potencia("PotBCACS")}, {Et::PotElectricaBCACS, Potencia("ConBCACS")},
    {Et::VolumenAcumulador, kVolumenAcumulador}, {Et::UADeposito, kUADeposito},
    {Et::TempConsignaBaja, Temperatura("Tbaja")}, {Et::TempConsignaAlta, Temperatura("Talta")},
    // The mixed boiler is typed on its own panel with "Rend", from 60 %.
    {Et::PotCalderaMixta, Potencia("PotACS")}, {Et::RendNominalMixta, Rendimiento("Rend")},
    {Et::PotBCMixta, Potencia("PotBCACS")}, {Et::PotElectricaBCMixta, Potencia("ConBCACS")},
    {Et::TempImpulsionACS, Temperatura("TACS")}, {Et::TempImpulsionCalefaccion, Temperatura("TCalef")},
    {Et::PotCalderaCalefaccion, Potencia("PotCale")}, {Et::RendNominalCalefaccion, Rendimiento("RendCale")},
    {Et::PotBCCalefaccion, Potencia("PotBCCale")}, {Et::PotElectricaBCCalefaccion, Potencia("ConBCCale")},
    {Et::PotRadiadoresJoule, Potencia("PotElecCale")}, {Et::PotConsumidaJoule, Potencia("ConElecCale")},
    {Et::RendCalefaccion, kRendimientoEstacional},
    {Et::PotTotalRefrigeracionSF, Potencia("QTRef")}, {Et::PotSensibleRefrigeracionSF, Potencia("QSRef")},
    {Et::PotConsumidaRefrigeracionSF, Potencia("CSRef")}, {Et::RendRefrigeracion, kRendimientoEstacional},
    {Et::PotTotalRefrigeracionBC, Potencia("QTRef")}, {Et::PotSensibleRefrigeracionBC, Potencia("QSRef")},
    {Et::PotConsumidaRefrigeracionBC, Potencia("CSRef")}, {Et::PotTotalCalefaccionBC, Potencia("QTCal")},
    {Et::PotConsumidaCalefaccionBC, Potencia("CTCal")},
};
// clang-format on

// The domain of every label, by its position in Et; "Valor" for those the table does not name.
struct TablaLimites {
  LimiteEtiqueta Limites[kNumEtiquetas + 1];
  bool Nombrada[kNumEtiquetas + 1] = {};
  TablaLimites() {
    for (LimiteEtiqueta& l : Limites) l = LimiteEtiqueta{"Valor", -1e9f, 1e9f};
    for (const FilaLimite& f : kLimites) {
      Limites[static_cast<int>(f.Etiqueta)] = f.Limite;
      Nombrada[static_cast<int>(f.Etiqueta)] = true;
    }
  }
};

const TablaLimites& LaTabla() {
  static const TablaLimites tabla;
  return tabla;
}

bool Dentro(double valor, const LimiteEtiqueta& limite, LimitesLectura limites) {
  if (!std::isfinite(valor)) return false;
  if (limites == LimitesLectura::SoloFinitos) return true;
  return valor >= limite.Minimo && valor <= limite.Maximo;
}

// The value taken for one outside the domain, as a message writes it.
std::string Sustituto(const LimiteEtiqueta& limite) {
  if (!std::isnan(limite.Sustituto)) return FloatToStrF(limite.Sustituto, ffFixed, 5, 2);
  float minimo = 0, maximo = 0;
  std::string defecto, tipo, mensaje, unidad;
  TFunBas::GetValueLimits(limite.Clave, minimo, maximo, defecto, tipo, mensaje, unidad);
  return defecto;
}

}  // namespace

std::string CitaValor(const std::string& valor) {
  constexpr size_t kMax = 40;
  std::string cita = "\"";
  size_t caracteres = 0;
  for (size_t i = 0; i < valor.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(valor[i]);
    if ((c & 0xC0) != 0x80 && caracteres++ == kMax) {  // cut before a whole character
      cita += "...";
      break;
    }
    if (c == '\r') {
      cita += "\\r";
    } else if (c == '\n') {
      cita += "\\n";
    } else if (c == '\t') {
      cita += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      cita += "\\x";
      cita += kHex[c >> 4];
      cita += kHex[c & 0xF];
    } else {
      cita += static_cast<char>(c);
    }
  }
  return cita + "\"";
}

std::string NombreEtiqueta(Et et) {
  std::string texto = TextoEtiqueta(et);
  const size_t etiqueta = texto.find(']');
  if (texto.rfind("*[", 0) == 0 && etiqueta != std::string::npos) {
    texto.erase(0, etiqueta + 1);
  } else if (!texto.empty() && texto[0] == '*') {
    texto.erase(0, 1);
  }
  while (!texto.empty() && texto.front() == ' ') texto.erase(0, 1);
  if (!texto.empty() && texto.back() == '.') texto.pop_back();
  return texto;
}

LimiteEtiqueta LimiteDe(Et et) { return LaTabla().Limites[static_cast<int>(et)]; }

bool TieneLimite(Et et) { return LaTabla().Nombrada[static_cast<int>(et)]; }

float AcotaValores::Real(float valor, const std::string& texto, const LimiteEtiqueta& limite,
                         const std::string& etiqueta, int linea) {
  // "-0" is read as 0: a negative zero would divide into -infinity where 0 gives +infinity, and a
  // save writes it as 0 anyway.
  if (valor == 0) valor = 0.0f;
  if (!std::isnan(limite.NoPositivo) && std::isfinite(valor) && valor <= 0) {
    // A 0 is how a file says the rule's value; a negative one lies outside the quantity's domain,
    // and the message says what the rule took for it.
    if (valor < 0)
      m_sustituidos.push_back(
          {etiqueta, linea, CitaValor(texto), FloatToStrF(limite.NoPositivo, ffFixed, 5, 2)});
    valor = limite.NoPositivo;
  }
  if (Dentro(valor, limite, m_limites)) return valor;
  const std::string tomado = Sustituto(limite);
  m_sustituidos.push_back({etiqueta, linea, CitaValor(texto), tomado});
  return std::isnan(limite.Sustituto) ? TFunBas::ParseReal(tomado) : limite.Sustituto;
}

float AcotaValores::SinNumero(const std::string& texto, const LimiteEtiqueta& limite,
                              const std::string& etiqueta, int linea) {
  const float valor = std::isnan(limite.NoPositivo) ? 0.0f : limite.NoPositivo;
  if (Dentro(valor, limite, m_limites)) {
    m_sustituidos.push_back({etiqueta, linea, CitaValor(texto), FloatToStrF(valor, ffFixed, 5, 2)});
    return valor;
  }
  const std::string tomado = Sustituto(limite);
  m_sustituidos.push_back({etiqueta, linea, CitaValor(texto), tomado});
  return std::isnan(limite.Sustituto) ? TFunBas::ParseReal(tomado) : limite.Sustituto;
}

int AcotaValores::Entero(int valor, const std::string& texto, Et et, int linea) {
  if (!TieneLimite(et)) return valor;
  const LimiteEtiqueta limite = LimiteDe(et);
  // The reading rule first, as for a real: a 0 is the rule's value, a negative one is listed.
  if (!std::isnan(limite.NoPositivo) && valor <= 0) {
    const int regla = static_cast<int>(limite.NoPositivo);
    if (valor < 0) m_sustituidos.push_back({NombreEtiqueta(et), linea, CitaValor(texto), IntToStr(regla)});
    valor = regla;
  }
  if (Dentro(valor, limite, m_limites)) return valor;
  const std::string tomado = Sustituto(limite);
  m_sustituidos.push_back({NombreEtiqueta(et), linea, CitaValor(texto), tomado});
  return static_cast<int>(std::lround(TFunBas::ParseReal(tomado)));
}

void ParesSustituidos::Cierra(Instalaciones& r, AcotaValores& acota) {
  using I = Instalaciones;
  // The power pairs of the generators (output or sensible cooling, power drawn) and the domain of
  // each.
  struct Par {
    float I::*Salida;
    float I::*Consumida;
    float Maximo;
  };
  static const Par kPares[] = {
      {&I::PotCalorJoule, &I::WeJoule, kRendimientoMaximoResistencia},
      {&I::CalorACS, &I::WeACS, kRendimientoMaximoBombaCalor},
      {&I::CalorMixto, &I::WeMixto, kRendimientoMaximoBombaCalor},
      {&I::CalorRadiaBC, &I::WeRadiaBC, kRendimientoMaximoBombaCalor},
      {&I::PotTotalCalorBC, &I::PotConsumidaCalorBC, kRendimientoMaximoBombaCalor},
      {&I::PotSensibleFrio, &I::PotConsumidaFrio, kRendimientoMaximoBombaCalor},
      {&I::PotSensibleFrioBC, &I::PotConsumidaFrioBC, kRendimientoMaximoBombaCalor},
  };
  for (const Par& p : kPares) {
    if (!ParFueraDeDominio(r.*p.Salida, r.*p.Consumida, p.Maximo)) continue;
    // Beyond the top of the domain, or below its floor (less than a tenth of what it draws).
    const bool bajo = ParBajoDominio(r.*p.Salida, r.*p.Consumida);
    for (const auto& [campo, indice] : m_sustituidos) {
      if (campo != p.Salida && campo != p.Consumida) continue;
      const std::string otra = FloatToStrF(r.*(campo == p.Salida ? p.Consumida : p.Salida), ffFixed, 5, 2);
      const char* porque = campo == p.Salida ? (bajo ? " daría menos de una décima de su potencia consumida, "
                                                     : " daría más de lo que permite su potencia consumida, ")
                                             : (bajo ? " consumiría más de diez veces su potencia, "
                                                     : " consumiría menos de lo que necesita su potencia, ");
      acota.Retoma(indice, FloatToStrF(0.0, ffFixed, 5, 2) + " (con " + acota.Sustituidos()[indice].Tomado +
                               porque + otra + " kW; el equipo no cubre demanda hasta que se corrija)");
      r.*campo = 0;
      r.TomadasCero.Anota(campo);
      break;
    }
  }
  m_sustituidos.clear();
}

namespace {

// The line of one value in the message.
std::string LineaMensaje(const ValorSustituido& v) {
  const std::string donde =
      (v.Linea > 0 ? "Línea " + IntToStr(v.Linea) + ", " : std::string()) + v.Etiqueta + ": ";
  switch (v.Clase) {
    case ClaseValor::Sustituido:
    case ClaseValor::TipoEdificio:
      if (v.Linea > 0) return donde + "se ha leído " + v.Leido + " y se toma " + v.Tomado + ".";
      return donde + "el fichero no lo da y se toma " + v.Tomado + ".";
    case ClaseValor::Regla:
      return donde + "se ha leído " + v.Leido + " como " + v.Tomado + ".";
    case ClaseValor::Supuesto:
      if (v.Leido.empty()) return donde + "se ha supuesto " + v.Tomado + ".";
      return donde + "se ha leído " + v.Leido + " y se ha supuesto " + v.Tomado + ".";
  }
  return donde;
}

}  // namespace

std::string MensajeSustituciones(const std::vector<SustitucionesFichero>& ficheros) {
  // Every value is named with its line, however many: the box scrolls a list taller than the
  // screen, and a value left unnamed would be one the certifier cannot find to check.
  const struct {
    ClaseValor Clase;
    const char* Titulo;
  } kApartados[] = {
      {ClaseValor::Sustituido,
       "Algunos valores del proyecto no eran números válidos, estaban fuera de sus límites o no eran "
       "ninguna de las opciones de su dato, y se han sustituido:\n"},
      {ClaseValor::TipoEdificio,
       "Algunos valores del proyecto no corresponden a su tipo de edificio y se han ajustado a él:\n"},
      {ClaseValor::Regla, "Algunos valores del proyecto se han leído según las reglas de su formato:\n"},
      {ClaseValor::Supuesto,
       "Algunos valores del proyecto se han supuesto, porque el fichero no los da o no dice qué son:\n"},
  };
  std::string texto;
  for (const auto& apartado : kApartados) {
    std::string lista;
    for (const SustitucionesFichero& f : ficheros) {
      bool fichero = false;
      for (const ValorSustituido& v : f.Valores) {
        if (v.Clase != apartado.Clase) continue;
        if (!fichero) lista += "\nFichero: " + f.Fichero + "\n";
        fichero = true;
        lista += LineaMensaje(v) + "\n";
      }
    }
    if (!lista.empty()) texto += std::string(texto.empty() ? "" : "\n") + apartado.Titulo + lista;
  }
  if (texto.empty()) return texto;
  texto += "\nRevise estos datos antes de calcular.";
  return texto;
}
