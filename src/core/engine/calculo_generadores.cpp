// The generator model: what one equipment record of a residential service delivers in one hour,
// the final energy it uses for it and the demand it leaves to the next record.
//
// The hourly split calls CalcGeneradorHora for every record of every service in list order,
// handing each record what the records before it left. Demands are kWh in the hour (= kW on
// average); powers are kW per unit, multiplied by the record's unit count for the service kind;
// nominal efficiencies are percent, seasonal ones per unit. The energy is added to the month's
// entry of one final-energy row of the run summary (fuel x use), never to entry 0.
//
// Which model works follows from the service kind, the record's kind flags ("Si"/"No"), its
// generator kind and its fuel; a record whose flags match no case leaves its demand to the next
// record unchanged. Five models: boiler, air-to-water heat pump, electric resistance, constant
// seasonal efficiency, air-to-air cooling, air-to-air heat-pump heating, each with the load
// limit: the part-load ratio PLR = demand / capacity; above 1 the record delivers its capacity
// and leaves the rest.
//
// A record covers nothing, books nothing and leaves its whole demand when it cannot work out an
// energy: no units (a count of 0 or below), a capacity that is not above 0 (no power, a capacity
// curve at 0), an efficiency that is not above 0, a heat pump, air conditioner or electric heater
// that draws no power (its energy is its power drawn times its curves: 0 kW would meet its demand
// for nothing), an energy that comes out negative or not a finite number, or a fuel text that its
// branch does not list (a "Convencional" hot-water boiler burning "Electricidad", a
// seasonal-efficiency record without a fuel): its demand then goes on to the next record and in
// the end to the default systems, rather than being covered for free or for a negative energy.
//
// Nor does a record whose rated figures lie beyond what its kind of generator can deliver per unit
// of energy (DominioEquipos.h: a COP or EER above 15, heaters or an electric boiler giving more
// heat than the electricity they draw, a heat pump, air conditioner or heaters delivering less
// than a tenth of it, a boiler above 120 % or below 10 %, a seasonal efficiency above 15 on
// electricity, above 2 on a gaseous or liquid fuel, above 1,2 on a solid one, or below 0,1); the
// building is then not rated until it is corrected. DominioEquipos.h lists the records
// that cover nothing by their own figures (EquiposSinCobertura) from the same rules: the fuels a
// boiler burns (IndiceEnergiaCaldera) and the energies of the list are decided there.
// Within its domain a generator still works at no more than that domain in any hour: the hour's
// temperature and part-load curves may raise a rated ratio (a heat pump's COP on a mild day, a
// condensing boiler at part load), but never above 15 for a heat pump or cooler, nor above 1,2
// for a boiler.
//
// Single-zone heating with both electric resistances and a seasonal efficiency: the seasonal
// efficiency meets what the resistances leave, so the demand is never met twice.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/engine/DominioEquipos.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Registros.h"

namespace {

// Final-energy rows of the summary: row 9 + 3 x fuel + use, the fuels in the order of kEnergias.
constexpr int kElectricidad = 0;
enum Uso { kRefrigeracion = 0, kCalefaccion = 1, kACS = 2 };

// A record's kind flag: "Si" exactly. The texts are compared as views, which look at the length
// first: the model asks for flags, fuels and kinds at every hour and record.
bool Si(const std::string& flag) { return std::string_view(flag) == "Si"; }

bool EsTipoCaldera(std::string_view tipo) {
  return tipo == "Baja temperatura" || tipo == "Condensacion" || tipo == "Biomasa" ||
         tipo == "Convencional" || tipo == "Electrica";
}

// What a model did with a demand: whether it worked, the demand it left and the energy it used.
struct Resultado {
  bool cubre = false;
  float resto = 0;    // kWh
  float energia = 0;  // kWh of final energy
  float fcp = 0;      // part-load ratio of the hour
};

Resultado NoCubre(float q) { return {false, q, 0, 0}; }

// The load limit: delivered and left of a demand q for a capacity cap of n units; false when
// there are no units or the capacity is not positive (the record then covers nothing).
bool LimitaCarga(float q, int n, float cap, float& entregado, Resultado& r) {
  if (n <= 0 || !(cap > 0)) return false;
  r.fcp = q / cap;
  if (r.fcp > 1) {
    entregado = cap;
    r.resto = q - cap;
  } else {
    entregado = q;
    r.resto = 0;
  }
  return true;
}

// A model's result when its energy is a finite number of 0 or more; else the record covers
// nothing of q (a negative power or curve value would book a negative energy).
Resultado Valida(const Resultado& r, float q) {
  if (r.energia >= 0 && r.energia <= std::numeric_limits<float>::max()) return r;
  return NoCubre(q);
}

// A heat pump's or cooler's energy for `entregado` kWh: at least what a COP or EER of 15 needs.
void AcotaBombaCalor(Resultado& r, float entregado) {
  r.energia = std::max(r.energia, entregado / kRendimientoMaximoBombaCalor);
}

// The models of one call, with the hour's temperatures and the month's entry to book into.
class Generador {
 public:
  Generador(calculo& c, float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
            float tempSecaExterior, const Instalaciones& inst, int mes)
      : c_(c),
        tw_(tempHumedaExterior),
        twi_(tempHumedaInterior),
        ti_(tempInterior),
        te_(tempSecaExterior),
        i_(inst),
        mes_(mes) {}

  void Anota(int combustible, Uso uso, float energia) {
    c_.Base.Mensual(9 + 3 * combustible + uso)[mes_] += energia;
  }

  // Boiler: n units of nominal output `potencia` (kW) and nominal efficiency `rendimiento` (%).
  // Hot-water-only records use the hot-water curves with their own kind; the others the boiler
  // curves, "Convencional" evaluated as "Estandar".
  Resultado Caldera(bool soloACS, const std::string& tipo, int n, float potencia, float rendimiento,
                    float q) {
    // An electric boiler is a resistance: above 100 % it is beyond its domain; a fuel boiler above
    // 120 %.
    const bool electrica = tipo == "Electrica";
    const float maximo = electrica ? kRendimientoMaximoResistencia : kRendimientoMaximoCaldera;
    if (RendimientoCalderaFueraDeDominio(rendimiento, maximo)) return NoCubre(q);
    Resultado r;
    float entregado = 0;
    if (!LimitaCarga(q, n, static_cast<float>(n) * potencia, entregado, r)) return NoCubre(q);
    const float eficiencia = static_cast<float>(0.01 * rendimiento);
    float rend = 0;
    if (soloACS) {
      rend = eficiencia * c_.CapTCalderaACS(tipo, 60) * c_.RenTCalderaACS(tipo, 1.0f) *
             c_.RenFCPCalderaACS(tipo, r.fcp);
    } else {
      const std::string curva = tipo == "Convencional" ? "Estandar" : tipo;
      rend = eficiencia * c_.CapTCaldera(curva, 60) * c_.RenTCaldera(curva, 1.0f) *
             c_.RenFCPCaldera(curva, r.fcp);
    }
    if (!(rend > 0)) return NoCubre(q);
    rend = std::min(rend, maximo);
    r.cubre = true;
    r.energia = entregado / rend;
    return Valida(r, q);
  }

  // Air-to-water heat pump: n units of nominal output `potencia` and electric input `electrica`.
  Resultado BombaAgua(int n, float potencia, float electrica, float q) {
    const float pnom = static_cast<float>(n) * potencia;
    const float pc = static_cast<float>(n) * electrica;
    Resultado r;
    float entregado = 0;
    if (!(pc > 0) || ParFueraDeDominio(potencia, electrica, kRendimientoMaximoBombaCalor) ||
        !LimitaCarga(q, n, c_.CapTBombaCalorAgua(60, tw_) * pnom, entregado, r))
      return NoCubre(q);
    const float k = c_.ConTBombaCalorAgua(60, tw_);
    if (r.fcp > 1) {
      r.energia = k * pc * c_.ConFCPBombaCalorAgua(1);
    } else if (r.fcp >= 0.1) {
      r.energia = k * pc * c_.ConFCPBombaCalorAgua(r.fcp);
    } else {
      r.energia = static_cast<float>(entregado / (k * 0.6 * pnom / pc));
    }
    r.cubre = true;
    AcotaBombaCalor(r, entregado);
    return Valida(r, q);
  }

  // Electric resistance heaters.
  Resultado Resistencias(int n, float q) {
    if (!(i_.WeJoule > 0) || ParFueraDeDominio(i_.PotCalorJoule, i_.WeJoule, kRendimientoMaximoResistencia))
      return NoCubre(q);
    Resultado r;
    float entregado = 0;
    if (!LimitaCarga(q, n, static_cast<float>(n) * i_.PotCalorJoule, entregado, r)) return NoCubre(q);
    r.cubre = true;
    r.energia = c_.ClampFCP(r.fcp) * (static_cast<float>(n) * i_.WeJoule);
    return Valida(r, q);
  }

  // Constant seasonal efficiency `rend` (per unit) of a record using `energia`: from 0,1 to 15 on
  // electricity, 2 on a gaseous or liquid fuel, 1,2 on a solid one.
  Resultado Constante(float rend, EnergiaGenerador energia, float q) {
    if (!(rend > 0) || RendimientoEstacionalFueraDeDominio(rend, RendimientoMaximoEstacional(energia)))
      return NoCubre(q);
    return Valida({true, 0, q / rend, 0}, q);
  }

  // Air-to-air cooling with the sensible capacity and consumed power of the chosen pair.
  Resultado Frio(int n, float sensible, float consumida, float q) {
    if (!(consumida > 0) || ParFueraDeDominio(sensible, consumida, kRendimientoMaximoBombaCalor))
      return NoCubre(q);
    Resultado r;
    float entregado = 0;
    if (!LimitaCarga(q, n, static_cast<float>(n) * sensible * c_.CapRefT(twi_, ti_, te_), entregado, r)) {
      return NoCubre(q);
    }
    r.cubre = true;
    r.energia = c_.ConRefT(twi_, te_) * (static_cast<float>(n) * consumida) * c_.ConRefFCP(r.fcp);
    AcotaBombaCalor(r, entregado);
    return Valida(r, q);
  }

  // Air-to-air heat pump heating.
  Resultado BombaCalor(int n, float q) {
    if (!(i_.PotConsumidaCalorBC > 0) ||
        ParFueraDeDominio(i_.PotTotalCalorBC, i_.PotConsumidaCalorBC, kRendimientoMaximoBombaCalor))
      return NoCubre(q);
    Resultado r;
    float entregado = 0;
    if (!LimitaCarga(q, n, static_cast<float>(n) * i_.PotTotalCalorBC * c_.CapCalT(ti_, tw_), entregado, r)) {
      return NoCubre(q);
    }
    r.cubre = true;
    r.energia = c_.ConCalT(tw_) * (static_cast<float>(n) * i_.PotConsumidaCalorBC) * c_.ConCalFCP(r.fcp);
    AcotaBombaCalor(r, entregado);
    return Valida(r, q);
  }

  // Books a model's energy to a fuel's row of a use; returns what the model left.
  float Cierra(const Resultado& r, int combustible, Uso uso) {
    if (r.cubre) Anota(combustible, uso, r.energia);
    return r.resto;
  }

  // Fuel row of a combined or heating boiler of kind `tipo`, or -1.
  int CombustibleCaldera(const std::string& tipo) const {
    return IndiceEnergiaCaldera(false, tipo, i_.CombustibleCaldera);
  }

  // Seasonal-efficiency model of one use with its fuel text, for n units: the model has no
  // capacity, so the count only says whether there is a unit at all.
  float ConstanteCon(int n, float rend, const std::string& combustible, Uso uso, float q) {
    const int k = IndiceEnergia(combustible);
    if (k < 0 || n <= 0) return q;
    return Cierra(Constante(rend, EnergiaDeIndice(k), q), k, uso);
  }

  // Multizone water radiators (heating): the boiler or the heat pump of the heating fields.
  float Radiadores(int n, float q) {
    const std::string& tipo = i_.TipoCaldera;
    if (EsTipoCaldera(tipo)) {
      const int k = CombustibleCaldera(tipo);
      if (k < 0) return q;
      return Cierra(Caldera(false, tipo, n, i_.PotCalorNRadiad, i_.RendNRadiad, q), k, kCalefaccion);
    }
    if (tipo == "Bomba de calor") {
      return Cierra(BombaAgua(n, i_.CalorRadiaBC, i_.WeRadiaBC, q), kElectricidad, kCalefaccion);
    }
    return q;
  }

  // Cooling with the SF (cooling-only) or BC (heat pump) pair of powers.
  float FrioSF(int n, float q) {
    return Cierra(Frio(n, i_.PotSensibleFrio, i_.PotConsumidaFrio, q), kElectricidad, kRefrigeracion);
  }
  float FrioBC(int n, float q) {
    return Cierra(Frio(n, i_.PotSensibleFrioBC, i_.PotConsumidaFrioBC, q), kElectricidad, kRefrigeracion);
  }
  float CalorBC(int n, float q) { return Cierra(BombaCalor(n, q), kElectricidad, kCalefaccion); }
  float Joule(int n, float q) { return Cierra(Resistencias(n, q), kElectricidad, kCalefaccion); }

  // ---- the five service kinds ----

  void ServicioACS(float q, float& restoACS) {
    if (!Si(i_.ACS)) return;
    const int n = i_.NumEquiposACS;
    const std::string& tipo = i_.TipoACS;
    if (tipo == "Convencional" || tipo == "Electrica") {
      const int k = IndiceEnergiaCaldera(true, tipo, i_.CombustibleACS);
      if (k < 0) return;
      restoACS = Cierra(Caldera(true, tipo, n, i_.PotCalorNACS, i_.RendNACS, q), k, kACS);
    } else if (tipo == "Bomba de calor") {
      restoACS = Cierra(BombaAgua(n, i_.CalorACS, i_.WeACS, q), kElectricidad, kACS);
    }
  }

  void ServicioMixto(float dACS, float dCal, float& restoACS, float& restoCal) {
    if (!Si(i_.Mixto)) return;
    const int n = i_.NumEquiposMixto;
    const float q = dACS + dCal;
    const std::string& tipo = i_.TipoCaldera;
    Resultado r;
    int k = kElectricidad;
    if (EsTipoCaldera(tipo)) {
      k = CombustibleCaldera(tipo);
      if (k < 0) return;
      r = Caldera(false, tipo, n, i_.PotCalorNMixto, i_.RendNMixto, q);
    } else if (tipo == "Bomba de calor") {
      r = BombaAgua(n, i_.CalorMixto, i_.WeMixto, q);
    } else {
      return;
    }
    if (!r.cubre) return;
    // The rest above the capacity and the energy are shared in proportion to the two demands.
    if (r.fcp > 1) {
      restoACS = r.resto * dACS / q;
      restoCal = r.resto * dCal / q;
    } else {
      restoACS = 0;
      restoCal = 0;
    }
    Anota(k, kACS, r.energia * dACS / q);
    Anota(k, kCalefaccion, r.energia * dCal / q);
  }

  void ServicioCalefaccion(float q, float& restoCal) {
    const int n = i_.NumEquiposCalefaccion;
    if (Si(i_.Radiadores)) {
      restoCal = Radiadores(n, q);
    } else if (Si(i_.Unizona)) {
      float resto = q;
      if (Si(i_.Joule)) resto = Joule(n, resto);
      if (Si(i_.RendCte))
        resto = ConstanteCon(n, i_.RendCalefaccion, i_.CombustibleRendCteCalef, kCalefaccion, resto);
      restoCal = resto;
    }
  }

  void ServicioRefrigeracion(float q, float& restoRef) {
    const int n = i_.NumEquiposRefrigeracion;
    if (Si(i_.Unizona)) {
      if (Si(i_.RendCte)) {
        restoRef = ConstanteCon(n, i_.RendRefrigeracion, i_.CombustibleRendCteRefrig, kRefrigeracion, q);
      } else if (Si(i_.SF)) {
        restoRef = FrioSF(n, q);
      }
    } else if (Si(i_.Conductos) || Si(i_.ExpDirecta)) {
      restoRef = FrioSF(n, q);
    }
  }

  void ServicioCalefRefrig(float dCal, float dRef, float& restoCal, float& restoRef) {
    const int n = i_.NumEquiposCalefRefrig;
    if (dRef > 0) {
      if (Si(i_.Unizona)) {
        if (Si(i_.RendCte) && Si(i_.RendCteRefrigeracion)) {
          restoRef = ConstanteCon(n, i_.RendRefrigeracion, i_.CombustibleRendCteRefrig, kRefrigeracion, dRef);
        } else if (Si(i_.BC)) {
          restoRef = FrioBC(n, dRef);
        } else if (Si(i_.SF)) {
          restoRef = FrioSF(n, dRef);
        }
      } else if (Si(i_.Conductos)) {
        restoRef = FrioMultizona(i_.ConductosTipo, n, dRef);
      } else if (Si(i_.ExpDirecta)) {
        restoRef = FrioMultizona(i_.ExpDirectaTipo, n, dRef);
      }
    }
    if (dCal > 0) {
      if (Si(i_.Unizona)) {
        if (Si(i_.RendCte) && Si(i_.RendCteCalefaccion)) {
          restoCal = ConstanteCon(n, i_.RendCalefaccion, i_.CombustibleRendCteCalef, kCalefaccion, dCal);
        } else if (Si(i_.Joule)) {
          restoCal = Joule(n, dCal);
        } else if (Si(i_.BC)) {
          restoCal = CalorBC(n, dCal);
        }
      } else if (Si(i_.Conductos)) {
        if (i_.ConductosTipo == "1") restoCal = CalorBC(n, dCal);
      } else if (Si(i_.ExpDirecta)) {
        if (i_.ExpDirectaTipo == "1") restoCal = CalorBC(n, dCal);
      } else if (Si(i_.Radiadores)) {
        restoCal = Radiadores(n, dCal);
      }
    }
  }

  // A multizone unit cools with the heat-pump pair ("1") or the cooling-only pair ("0").
  float FrioMultizona(const std::string& tipo, int n, float q) {
    if (tipo == "1") return FrioBC(n, q);
    if (tipo == "0") return FrioSF(n, q);
    return q;
  }

 private:
  calculo& c_;
  float tw_, twi_, ti_, te_;
  const Instalaciones& i_;
  int mes_;
};

}  // namespace

void calculo::CalcGeneradorHora(float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
                                float tempSecaExterior, const Instalaciones* instalacion,
                                const std::string& tipoServicio, float demandaACS, float demandaCalefaccion,
                                float demandaRefrigeracion, float& restoACS, float& restoCalefaccion,
                                float& restoRefrigeracion, int hora) {
  restoACS = demandaACS;
  restoCalefaccion = demandaCalefaccion;
  restoRefrigeracion = demandaRefrigeracion;
  if (instalacion == nullptr) return;
  Generador g(*this, tempHumedaExterior, tempHumedaInterior, tempInterior, tempSecaExterior, *instalacion,
              MesDeHora(hora));
  const std::string_view servicio = tipoServicio;
  if (servicio == "ACS" && demandaACS > 0) {
    g.ServicioACS(demandaACS, restoACS);
  } else if (servicio == "ACS+Calefaccion" && demandaACS + demandaCalefaccion > 0) {
    g.ServicioMixto(demandaACS, demandaCalefaccion, restoACS, restoCalefaccion);
  } else if (servicio == "Calefaccion" && demandaCalefaccion > 0) {
    g.ServicioCalefaccion(demandaCalefaccion, restoCalefaccion);
  } else if (servicio == "Refrigeracion" && demandaRefrigeracion > 0) {
    g.ServicioRefrigeracion(demandaRefrigeracion, restoRefrigeracion);
  } else if (servicio == "Calefaccion+Refrigeracion") {
    g.ServicioCalefRefrig(demandaCalefaccion, demandaRefrigeracion, restoCalefaccion, restoRefrigeracion);
  }
}
