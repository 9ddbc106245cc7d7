// Final energy per fuel and use, CO2 and primary energy of a run, and the hourly split of the
// building's demand over its residential services.
//
// CalcConsumosSistemas runs after the annual loop and the hot-water step. It turns the building's
// hourly heating (stored negative), cooling and hot-water demand (kWh: the sums over its zones)
// into monthly demand per m2 of the building's floor (SuperficieEdificio), then
// hands every hour that needs it to the split with the indoor conditions of the hour: heating
// months (1-5, 10-12) with heating demand (15, 17) at night (hours of the day 1-7 and 24) and
// (17, 20) by day; cooling months (6-9) with cooling demand (17.8, 27) at night (hours 1-7 and
// 24) and (17.8, 25) by day (8-23); otherwise (17.8, 25) for hot water alone. The split shares
// each demand over the services by served area, lets their equipment records meet it one after
// another (the generator model) and books what no record covers on the default systems: heating
// at efficiency 0.75 (counted as "Gasoleo"), cooling at ratio 1.7 (as "Electricidad"), the
// latter not in the climate zones without cooling C1, D1, E1, and hot water at 0.75 (as
// "Gasoleo", as heating). The improvement study's "CasoConcreto" replaces a use's energy by
// demand / efficiency in one fuel.
//
// Monthly rows (BaseCalculo::Mensual): entries 1..12 kWh or kg of the month, entry 0 the year per
// m2 of the building's floor. Heating counts the heating months only and cooling the cooling
// months only, in its final energy (by fuel, default system and total) as in its CO2 and primary
// energy: the split still meets whatever demand an hour of the other season brings (a summer
// night's heating in a cold town, so the equipment sees the same loads and the hot water the same
// energy), but that energy is left out of every figure of the use, so that CO2 and primary energy
// always follow from the final energy shown by the fuels' factors. The split's annual sums of
// served, unserved and unassigned heating and cooling demand (the seasonal efficiencies' demand)
// count the same months. Every monthly entry of the energy rows is cleared at the start of a run,
// so the other season's months hold 0 and nothing is left from an earlier run.
//
// Deliberate departures, each for a plainly wrong result:
// - a cooling-season hour of the day 8-15 with cooling demand is split like the afternoon's hours
//   (17.8, 25): an office cools mostly in those hours, and leaving them out gave most of its
//   cooling no energy (a dwelling's cooling profile has no demand then, so it does not change);
// - served areas that add up to more than the floor area share out exactly the demand there is
//   (divided by the larger of the two areas) and leave no negative unserved demand;
// - a floor area of 0, a hot-water area of 0 and an efficiency of 0 give 0 instead of dividing by
//   zero;
// - a served area below 0 (or not a number) counts as 0, and a "CasoConcreto" efficiency that is
//   not above 0 books no energy: a negative area or efficiency would give negative demand or
//   energy;
// - hot water is shared only among the services that make it ("ACS", "ACS+Calefaccion") and
//   serve some floor (ServiciosACS.h: the same rule decides whose tanks lose heat and whether the
//   building is rated), the same services whose hot-water areas make the divisor: a hot-water area
//   given to a heating or cooling service would otherwise get a share of a demand that its
//   equipment cannot meet, and the shares would add up to more than the demand (unserved hot water
//   above the demand, served hot water below 0). The shares then add up to the hour's demand, so
//   served plus unserved is the demand and neither is negative. When no such service serves any
//   floor, no equipment meets the hot water: it is all unserved (it was booked as served, with no
//   energy);
// - hot water that no equipment meets goes to a default hot-water system, as heating's does
//   (0.75, "Gasoleo"), instead of costing nothing; what is met is counted only when some record met
//   a part of it, and never below 0, so a service whose equipment meets nothing shows no served
//   hot water from the rounding of its shares. An hour whose hot-water demand is not above 0 (tank
//   losses of set points below the room's temperature) asks for nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/ServiciosACS.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"

namespace {

// The building's hourly demand, kWh, index 1..8760: the one zone's own series, or the sums over
// the zones of floor area above 0 kept in `suma` (three series of kNumHoras).
struct DemandaEdificio {
  const float* calef = nullptr;  // negative
  const float* refrig = nullptr;
  const float* acs = nullptr;
};

DemandaEdificio SumaZonas(const Edificio& e, std::vector<float>& suma) {
  const int n = e.GetNumRecintos();
  if (n == 1) {
    const Recinto* r = e.GetRecinto(0);
    return {r->DemandaCalefaccion, r->DemandaRefrigeracion, r->DemandaACS};
  }
  constexpr int kN = calculo::kNumHoras;
  suma.assign(3 * kN, 0.0f);
  float* const calef = suma.data();
  float* const refrig = calef + kN;
  float* const acs = refrig + kN;
  for (int z = 0; z < n; ++z) {
    const Recinto* r = e.GetRecinto(z);
    if (!(r->Superficie > 0)) continue;
    for (int h = 1; h <= calculo::kHorasAnio; ++h) {
      calef[h] += r->DemandaCalefaccion[h];
      refrig[h] += r->DemandaRefrigeracion[h];
      acs[h] += r->DemandaACS[h];
    }
  }
  return {calef, refrig, acs};
}

// Rows of the summary's monthly table; the fuels' rows in the order of kEnergias (DominioEquipos.h).
constexpr int kFilaEmisiones = 0;  // + use: 0 cooling, 1 heating, 2 hot water
constexpr int kFilaPrimaria = 3;
constexpr int kFilaFinal = 6;
constexpr int kFilaCombustibles = 9;  // + 3 x fuel + use
constexpr int kFilaDefectoCalef = 30;
constexpr int kFilaDefectoRefrig = 31;
enum Uso { kRefrig = 0, kCalef = 1, kACS = 2 };

// Factors per kWh of final energy: kg CO2 and kWh primary; electricity on the peninsula and off it.
struct Factores {
  const char* combustible;
  double co2, co2Islas, primaria, primariaIslas;
};
constexpr Factores kFactores[7] = {
    {"Electricidad", 0.649, 0.981, 2.6, 3.35}, {"GasNatural", 0.204, 0.204, 1.01, 1.01},
    {"Gasoleo", 0.287, 0.287, 1.08, 1.08},     {"Fuel-oil", 0.287, 0.287, 1.08, 1.08},
    {"GLP", 0.244, 0.244, 1.08, 1.08},         {"Carbon", 0.347, 0.347, 1.0, 1.0},
    {"Biomasa", 0.0, 0.0, 1.0, 1.0},
};

// Provinces outside the peninsula: Ceuta, Illes Balears, Las Palmas, Melilla, Santa Cruz de Tenerife.
bool FueraPeninsula(int provincia) {
  return provincia == 14 || provincia == 24 || provincia == 27 || provincia == 33 || provincia == 40;
}

const Factores* BuscaFactores(const std::string& combustible) {
  for (const Factores& f : kFactores) {
    if (combustible == f.combustible) return &f;
  }
  return nullptr;
}

bool MesCalefaccion(int m) { return m <= 5 || m >= 10; }

// What the split of one hour reads besides the hour's demand.
struct ContextoReparto {
  float superficie = 0;  // the building's floor, m2
  bool sinRefrigeracion = false;
  float aCal = 0, aRef = 0;  // the services' heated and cooled areas, m2
  // Whether heating is booked only in the heating months and cooling only in the cooling months
  // (the annual run); the split of a single hour books what it is given.
  bool porTemporada = false;
  // The annual run's figures of each record (calculo::Cobertura), the first record of each service
  // in it, and what each service left to the default system; null outside that run.
  CoberturaRegistro* cobertura = nullptr;
  const int* inicioCobertura = nullptr;
  double* alDefecto = nullptr;  // by service and use
};

ContextoReparto LeeContexto(const Edificio& e) {
  ContextoReparto c;
  c.superficie = SuperficieEdificio(e);
  c.sinRefrigeracion = ZonaSinRefrigeracion(e.GetLocalizacion().ZonaClimatica);
  for (int i = 0; i < e.GetNumSistemasResidenciales(); ++i) {
    c.aCal += SueloCalefaccionServido(*e.GetSistemaResidencial(i));
    c.aRef += SueloRefrigeracionServido(*e.GetSistemaResidencial(i));
  }
  return c;
}

// One hour of a record in its figures of the run: it was given `antes` of use `uso` and left
// `despues`. A record never meets less than nothing: a combined boiler above its capacity shares
// what it leaves between its two uses, and with a demand of a vast size that share can round
// above what it was given. What it left, less what its service left, is what the records after it
// met (worked out at the end of the run).
inline void Anota(CoberturaRegistro& r, int uso, float antes, float despues) {
  r.Recibida[uso] += antes;
  r.Cubierta[uso] += std::max(0.0f, antes - despues);
  r.CubiertaDespues[uso] += despues;
}

// Whether some record met part of the heating or cooling it was given in an hour's split.
struct Cubiertos {
  bool Calef = false, Refrig = false;
};

// The split of one hour with the demands given (kWh; heating positive); says which of heating and
// cooling some record met part of, in the hours that book them.
Cubiertos Reparte(calculo& c, const ContextoReparto& ctx, float tempHumedaExterior, float tempHumedaInterior,
                  float tempInterior, float tempSecaExterior, int hora, float supACSTotal, float dACS,
                  float dCal, float dRef) {
  const Edificio& e = *c.Edif;
  const int numSistemas = e.GetNumSistemasResidenciales();
  const float s = ctx.superficie;
  const float aCal = ctx.aCal, aRef = ctx.aRef;
  // Shares are taken over the floor, or over the served areas when they add up to more.
  const float divCal = std::max(s, aCal);
  const float divRef = std::max(s, aRef);

  // Hot water goes to the services only when some service serves a hot-water floor.
  const float tACS = supACSTotal > 0 ? dACS : 0.0f;
  const float tCal = divCal > 0 ? dCal * aCal / divCal : 0.0f;
  const float tRef = ctx.sinRefrigeracion || !(divRef > 0) ? 0.0f : dRef * aRef / divRef;

  const int m = MesDeHora(hora);
  const bool cuentaCalef = !ctx.porTemporada || MesCalefaccion(m);
  const bool cuentaRefrig = !ctx.porTemporada || !MesCalefaccion(m);

  float uACS = 0, uCal = 0, uRef = 0;
  bool cubreACS = false;  // some record met part of its hot-water share
  Cubiertos cubiertos;
  for (int i = 0; i < numSistemas; ++i) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(i);
    const float supACS = SueloACSServido(*sistema);
    const float supCal = SueloCalefaccionServido(*sistema);
    const float supRef = SueloRefrigeracionServido(*sistema);
    float sACS = dACS != 0 && supACS != 0 && supACSTotal > 0 ? supACS * dACS / supACSTotal : 0.0f;
    float sCal = dCal != 0 && supCal != 0 && divCal > 0 ? supCal * dCal / divCal : 0.0f;
    float sRef =
        dRef != 0 && supRef != 0 && divRef > 0 && !ctx.sinRefrigeracion ? supRef * dRef / divRef : 0.0f;
    const float parteACS = sACS, parteCal = sCal, parteRef = sRef;
    if (tACS > 0 || tCal > 0 || tRef > 0) {
      const std::string& tipo = sistema->GetTipo();
      const int numRegistros = sistema->GetNumInstalaciones();
      CoberturaRegistro* const cobertura =
          ctx.cobertura != nullptr ? ctx.cobertura + ctx.inicioCobertura[i] : nullptr;
      for (int k = 0; k < numRegistros; ++k) {
        float rACS = 0, rCal = 0, rRef = 0;
        c.CalcGeneradorHora(tempHumedaExterior, tempHumedaInterior, tempInterior, tempSecaExterior,
                            sistema->GetInstalaciones(k), tipo, sACS, sCal, sRef, rACS, rCal, rRef, hora);
        if (cobertura != nullptr) {
          // A use the record was given none of leaves nothing either.
          CoberturaRegistro& r = cobertura[k];
          if (cuentaRefrig && sRef != 0) Anota(r, kRefrig, sRef, rRef);
          if (cuentaCalef && sCal != 0) Anota(r, kCalef, sCal, rCal);
          if (sACS != 0) Anota(r, kACS, sACS, rACS);
        }
        sACS = rACS;
        sCal = rCal;
        sRef = rRef;
      }
      // What the service left to the default system: the same for each of its records that was
      // given some, as what one record leaves passes whole to the next.
      if (cobertura != nullptr) {
        double* const alDefecto = ctx.alDefecto + 3 * i;
        if (cuentaRefrig) alDefecto[kRefrig] += sRef;
        if (cuentaCalef) alDefecto[kCalef] += sCal;
        alDefecto[kACS] += sACS;
      }
    }
    cubreACS = cubreACS || sACS < parteACS;
    cubiertos.Calef = cubiertos.Calef || sCal < parteCal;
    cubiertos.Refrig = cubiertos.Refrig || sRef < parteRef;
    uACS += sACS;
    uCal += sCal;
    uRef += sRef;
  }

  BaseCalculo& b = c.Base;
  // Hot water met (between 0 and the demand the services were given) and left to the default.
  float servidaACS = 0, noServidaACS = 0;
  if (dACS > 0) {
    if (cubreACS) servidaACS = std::clamp(tACS - uACS, 0.0f, tACS);
    noServidaACS = dACS - servidaACS;
  }
  b.DemandaAbastecidaACS += servidaACS;
  b.DemandaNoAbastecidaACS += noServidaACS;
  b.FinalACSDefecto[m] += noServidaACS / 0.75f;
  b.DemandaSinSistemaCalefHora = divCal > 0 ? (divCal - aCal) * dCal / divCal : dCal;
  b.DemandaSinSistemaRefrigHora = divRef > 0 ? (divRef - aRef) * dRef / divRef : dRef;
  if (cuentaCalef) {
    b.DemandaAbastecidaCalef += tCal - uCal;
    b.DemandaNoAbastecidaCalef += uCal;
    b.DemandaSinSistemaCalef += b.DemandaSinSistemaCalefHora;
    b.FinalCalefDefecto[m] += (uCal + b.DemandaSinSistemaCalefHora) / 0.75f;
  }
  if (cuentaRefrig) {
    b.DemandaAbastecidaRefrig += tRef - uRef;
    b.DemandaNoAbastecidaRefrig += uRef;
    b.DemandaSinSistemaRefrig += b.DemandaSinSistemaRefrigHora;
    if (!ctx.sinRefrigeracion) b.FinalRefrigDefecto[m] += (uRef + b.DemandaSinSistemaRefrigHora) / 1.7f;
  }
  cubiertos.Calef = cubiertos.Calef && cuentaCalef;
  cubiertos.Refrig = cubiertos.Refrig && cuentaRefrig;
  return cubiertos;
}

// Sets entry m of the use's rows (seven fuels, the total and, for heating and cooling, the default
// system) for a "CasoConcreto": energy / efficiency in its fuel; a fuel outside the seven, or one
// that the use does not take, leaves the month at 0.
void CasoConcreto(BaseCalculo& b, Uso uso, int m, const std::string& combustible, float energia, float rend,
                  bool soloElectricidad) {
  for (int k = 0; k < 7; ++k) b.Mensual(kFilaCombustibles + 3 * k + uso)[m] = 0;
  b.Mensual(kFilaFinal + uso)[m] = 0;
  if (uso == kCalef) b.FinalCalefDefecto[m] = 0;
  if (uso == kRefrig) b.FinalRefrigDefecto[m] = 0;
  if (uso == kACS) b.FinalACSDefecto[m] = 0;
  for (int k = 0; k < 7; ++k) {
    if (combustible != kEnergias[k]) continue;
    if (soloElectricidad && k != 0) return;
    b.Mensual(kFilaCombustibles + 3 * k + uso)[m] = rend > 0 ? energia / rend : 0.0f;
  }
}

}  // namespace

float calculo::CalcEmisionesCO2(const std::string& combustible, float energiaFinal) {
  const Factores* f = BuscaFactores(combustible);
  if (f == nullptr) return 0;
  const double factor = FueraPeninsula(Edif->GetLocalizacion().IndiceProvincia) ? f->co2Islas : f->co2;
  return static_cast<float>(energiaFinal * factor);
}

float calculo::CalcEnergiaPrimaria(const std::string& combustible, float energiaFinal) {
  const Factores* f = BuscaFactores(combustible);
  if (f == nullptr) return 0;
  const double factor =
      FueraPeninsula(Edif->GetLocalizacion().IndiceProvincia) ? f->primariaIslas : f->primaria;
  return static_cast<float>(energiaFinal * factor);
}

const CoberturaRegistro* calculo::Cobertura(int servicio, int equipo) const {
  const int n = Edif->GetNumSistemasResidenciales();
  if (m_inicioCobertura.size() != static_cast<size_t>(n) + 1 || servicio < 0 || servicio >= n) return nullptr;
  const int inicio = m_inicioCobertura[static_cast<size_t>(servicio)];
  const int registros = m_inicioCobertura[static_cast<size_t>(servicio) + 1] - inicio;
  if (registros != Edif->GetSistemaResidencial(servicio)->GetNumInstalaciones()) return nullptr;
  if (equipo < 0 || equipo >= registros) return nullptr;
  return &m_cobertura[static_cast<size_t>(inicio + equipo)];
}

float calculo::DemandaTemporada(const BaseCalculo& base, int uso) {
  const float* demanda = base.Mensual(32 + uso);
  float suma = 0;
  for (int m = 1; m <= 12; ++m) {
    if ((uso == kCalef && !MesCalefaccion(m)) || (uso == kRefrig && MesCalefaccion(m))) continue;
    suma += demanda[m];
  }
  return uso == kCalef ? -suma : suma;  // heating is kept negative in the months
}

void calculo::SplitDemandaHora(float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
                               float tempSecaExterior, int hora, float supACSTotal) {
  if (Edif->GetNumRecintos() == 0 || hora < 1 || hora > kHorasAnio) return;
  // The building's demand of the hour: the one zone's, or the sums over the zones with floor.
  float acs = 0, calef = 0, refrig = 0;
  if (Edif->GetNumRecintos() == 1) {
    const Recinto* r = Edif->GetRecinto(0);
    acs = r->DemandaACS[hora];
    calef = r->DemandaCalefaccion[hora];
    refrig = r->DemandaRefrigeracion[hora];
  } else {
    for (int z = 0; z < Edif->GetNumRecintos(); ++z) {
      const Recinto* r = Edif->GetRecinto(z);
      if (!(r->Superficie > 0)) continue;
      acs += r->DemandaACS[hora];
      calef += r->DemandaCalefaccion[hora];
      refrig += r->DemandaRefrigeracion[hora];
    }
  }
  Reparte(*this, LeeContexto(*Edif), tempHumedaExterior, tempHumedaInterior, tempInterior, tempSecaExterior,
          hora, supACSTotal, acs, -calef, refrig);
}

void calculo::CalcConsumosSistemas() {
  if (Edif->GetNumRecintos() == 0) return;
  BaseCalculo base = GetBaseCalculo();
  const DemandaEdificio de = SumaZonas(*Edif, m_demandaEdificio);
  const float a0 = SuperficieEdificio(*Edif);
  const bool conSuperficie = a0 > 0;

  // Monthly demand per m2 of the building.
  for (int m = 1; m <= 12; ++m) base.DemandaCalef[m] = base.DemandaRefrig[m] = base.DemandaACS[m] = 0;
  if (conSuperficie) {
    for (int h = 1; h <= kHorasAnio; ++h) {
      const int m = MesDeHora(h);
      base.DemandaCalef[m] += de.calef[h] / a0;
      base.DemandaRefrig[m] += de.refrig[h] / a0;
      base.DemandaACS[m] += de.acs[h] / a0;
    }
  }
  float calef = 0, refrig = 0, acs = 0;
  for (int m = 1; m <= 12; ++m) {
    calef += base.DemandaCalef[m];
    refrig += base.DemandaRefrig[m];
    acs += base.DemandaACS[m];
  }
  base.DemandaCalef[0] = -calef;
  base.DemandaRefrig[0] = refrig;
  base.DemandaACS[0] = acs;

  // Every energy row starts the run from 0: final energy by fuel, defaults and totals (the
  // months), and emissions and primary energy (all entries).
  for (int fila = kFilaFinal; fila <= kFilaDefectoRefrig; ++fila)
    std::fill_n(base.Mensual(fila) + 1, 12, 0.0f);
  for (int fila = kFilaEmisiones; fila < kFilaFinal; ++fila) std::fill_n(base.Mensual(fila), 13, 0.0f);
  std::fill_n(base.FinalACSDefecto, 13, 0.0f);

  float supACSTotal = 0;
  for (int i = 0; i < Edif->GetNumSistemasResidenciales(); ++i)
    supACSTotal += SueloACSServido(*Edif->GetSistemaResidencial(i));

  base.DemandaAbastecidaCalef = base.DemandaNoAbastecidaCalef = 0;
  base.DemandaAbastecidaRefrig = base.DemandaNoAbastecidaRefrig = 0;
  base.DemandaAbastecidaACS = base.DemandaNoAbastecidaACS = 0;
  base.DemandaSinSistemaCalef = base.DemandaSinSistemaRefrig = 0;
  SetBaseCalculo(base);

  ContextoReparto ctx = LeeContexto(*Edif);
  ctx.porTemporada = true;
  // Every record's figures start the run from 0.
  const int numServicios = Edif->GetNumSistemasResidenciales();
  m_inicioCobertura.assign(static_cast<size_t>(numServicios) + 1, 0);
  for (int i = 0; i < numServicios; ++i) {
    const int n = Edif->GetSistemaResidencial(i)->GetNumInstalaciones();
    m_inicioCobertura[static_cast<size_t>(i) + 1] = m_inicioCobertura[static_cast<size_t>(i)] + n;
  }
  m_cobertura.assign(static_cast<size_t>(m_inicioCobertura.back()), CoberturaRegistro{});
  m_alDefectoServicio.assign(3 * static_cast<size_t>(numServicios), 0.0);
  ctx.cobertura = m_cobertura.data();
  ctx.inicioCobertura = m_inicioCobertura.data();
  ctx.alDefecto = m_alDefectoServicio.data();
  Cubiertos cubiertos;  // whether some record met heating, cooling, in some hour of the year
  const auto reparte = [&](int h, float tempHumedaInterior, float tempInterior, float dACS, float dCal,
                           float dRef) {
    const Cubiertos c = Reparte(*this, ctx, THE[h], tempHumedaInterior, tempInterior, TSE[h], h, supACSTotal,
                                dACS, dCal, dRef);
    cubiertos.Calef = cubiertos.Calef || c.Calef;
    cubiertos.Refrig = cubiertos.Refrig || c.Refrig;
  };
  for (int h = 1; h <= kHorasAnio; ++h) {
    const int m = MesDeHora(h);
    const int d = (h - 1) % 24 + 1;
    const int periodo = d <= 7 || d == 24 ? 1 : (d <= 15 ? 2 : 3);
    const float dACS = de.acs[h];
    const float dCal = -de.calef[h];
    const float dRef = de.refrig[h];
    if (MesCalefaccion(m)) {
      if (de.calef[h] < 0) {
        if (periodo == 1) {
          reparte(h, 15, 17, dACS, dCal, dRef);
        } else {
          reparte(h, 17, 20, dACS, dCal, dRef);
        }
      } else if (dACS > 0) {
        reparte(h, 17.8f, 25, dACS, dCal, dRef);
      }
    } else if (dRef > 0) {
      if (periodo == 1) {
        reparte(h, 17.8f, 27, dACS, dCal, dRef);
      } else {
        reparte(h, 17.8f, 25, dACS, dCal, dRef);
      }
    } else if (dACS > 0) {
      reparte(h, 17.8f, 25, dACS, dCal, dRef);
    }
  }

  // Each record's share of what its service left: what the records after it met of what it left
  // passed on, and the rest, the default system's. Equal sums (the records after it met nothing)
  // give exactly 0.
  for (int i = 0; i < numServicios; ++i)
    for (int j = m_inicioCobertura[static_cast<size_t>(i)]; j < m_inicioCobertura[static_cast<size_t>(i) + 1];
         ++j)
      for (int uso = 0; uso < 3; ++uso) {
        CoberturaRegistro& r = m_cobertura[static_cast<size_t>(j)];
        const double alDefecto =
            r.Recibida[uso] > 0 ? m_alDefectoServicio[3 * static_cast<size_t>(i) + uso] : 0.0;
        r.CubiertaDespues[uso] = std::max(0.0, r.CubiertaDespues[uso] - alDefecto);
        r.AlDefecto[uso] = alDefecto;
      }

  base = GetBaseCalculo();
  // The heating (cooling) met is summed hour by hour as what the services were given less what
  // their records left. The services' shares are worked out one by one, and their sum differs
  // from the hour's total by a rounding of the size of the demand: in a year in which no record
  // met any, that rounding is all the sum holds, and a building whose demand is vast would show
  // demand met with no energy, even below 0. What no record met is none; and a sum of hours none
  // of which met less than nothing is not below 0.
  if (!cubiertos.Calef || base.DemandaAbastecidaCalef < 0) base.DemandaAbastecidaCalef = 0;
  if (!cubiertos.Refrig || base.DemandaAbastecidaRefrig < 0) base.DemandaAbastecidaRefrig = 0;
  for (int m = 1; m <= 12; ++m) {
    if (base.SistemaCalef == "CasoConcreto") {
      CasoConcreto(base, kCalef, m, base.CombustibleCalef, a0 * -base.DemandaCalef[m], base.RendimientoCalef,
                   false);
    }
    if (base.SistemaRefrig == "CasoConcreto") {
      CasoConcreto(base, kRefrig, m, base.CombustibleRefrig, a0 * base.DemandaRefrig[m],
                   base.RendimientoRefrig, true);
    }
    if (base.SistemaACS == "CasoConcreto") {
      CasoConcreto(base, kACS, m, base.CombustibleACS, a0 * base.DemandaACS[m], base.RendimientoACS, false);
    }
  }

  // The other season's energy of heating and cooling (what the equipment used for it, or a
  // "CasoConcreto" booked over the whole year) is no figure of the use.
  for (int m = 1; m <= 12; ++m) {
    const Uso fuera = MesCalefaccion(m) ? kRefrig : kCalef;
    for (int k = 0; k < 7; ++k) base.Mensual(kFilaCombustibles + 3 * k + fuera)[m] = 0;
    (fuera == kCalef ? base.FinalCalefDefecto : base.FinalRefrigDefecto)[m] = 0;
  }

  // Totals of final energy.
  for (int m = 1; m <= 12; ++m) {
    float total[3] = {};
    for (int k = 0; k < 7; ++k) {
      for (int uso = 0; uso < 3; ++uso) total[uso] += base.Mensual(kFilaCombustibles + 3 * k + uso)[m];
    }
    base.FinalACS[m] = total[kACS] + base.FinalACSDefecto[m];
    base.FinalCalef[m] = total[kCalef] + base.FinalCalefDefecto[m];
    base.FinalRefrig[m] = total[kRefrig] + base.FinalRefrigDefecto[m];
  }
  for (float* v : {base.Mensual(kFilaFinal + kRefrig), base.Mensual(kFilaFinal + kCalef),
                   base.Mensual(kFilaFinal + kACS), base.Mensual(kFilaDefectoCalef),
                   base.Mensual(kFilaDefectoRefrig), base.FinalACSDefecto}) {
    float suma = 0;
    for (int m = 1; m <= 12; ++m) suma += v[m];
    v[0] = conSuperficie ? suma / a0 : 0.0f;
  }

  // CO2 and primary energy: hot water every month, heating in the heating months, cooling in the
  // cooling months; the default heating and hot water count as "Gasoleo", the default cooling as
  // "Electricidad".
  using Conversion = float (calculo::*)(const std::string&, float);
  const auto convierte = [&](Conversion f, int filaDestino) {
    float* destino[3] = {base.Mensual(filaDestino + kRefrig), base.Mensual(filaDestino + kCalef),
                         base.Mensual(filaDestino + kACS)};
    float suma[3] = {};
    for (int m = 1; m <= 12; ++m) {
      const bool invierno = MesCalefaccion(m);
      for (int uso = 0; uso < 3; ++uso) {
        if ((uso == kCalef && !invierno) || (uso == kRefrig && invierno)) continue;
        float v = 0;
        for (int k = 0; k < 7; ++k)
          v += (this->*f)(kEnergias[k], base.Mensual(kFilaCombustibles + 3 * k + uso)[m]);
        if (uso == kCalef) v += (this->*f)("Gasoleo", base.FinalCalefDefecto[m]);
        if (uso == kACS) v += (this->*f)("Gasoleo", base.FinalACSDefecto[m]);
        if (uso == kRefrig) v += (this->*f)("Electricidad", base.FinalRefrigDefecto[m]);
        destino[uso][m] = v;
        suma[uso] += v;
      }
    }
    for (int uso = 0; uso < 3; ++uso) destino[uso][0] = conSuperficie ? suma[uso] / a0 : 0.0f;
  };
  convierte(&calculo::CalcEmisionesCO2, kFilaEmisiones);
  convierte(&calculo::CalcEnergiaPrimaria, kFilaPrimaria);
  SetBaseCalculo(base);
}
