// Zone heat balance, method "Tf (aire=paredes)", and the frame the five balance methods share.
//
// For one zone and hour the balance gathers what the earlier steps of the hour left (opaque flows
// and solar gains in the registry, internal gains, air terms), adds window conduction, thermal
// bridges and the zone's thermal memory (24 response coefficients by hour lag acting on the zone
// temperatures of the past hours, 20 degC before hour 1), solves the free-floating temperature,
// holds it at a set point when needed and stores the demand: the sum of all flows into the zone
// at that temperature, W, negative in heating hours (DemandaCalefaccion), positive in cooling
// hours (DemandaRefrigeracion). It writes the zone's "-CargaInterna", "-PuentesT" and
// "-Ventilacion" series and adds each window's conduction to its "SemiTransp." series.
//
// Control: heating when its set point is above 0 and the free temperature below it, else cooling
// when its set point is above 0 and the free temperature above it, else a free hour (strict
// comparisons; heating is tested first).
//
// Pitfalls: a zone with no heat exchange at all (denominator 0) keeps its previous temperature
// instead of an infinite one; a zone of floor area 0 gives 0 W/m2 instead of dividing by 0; a
// balance whose terms are not finite numbers (overflowed coefficients) gives an hour without
// temperature or demand (HoraSinBalance), never one without load.
#include <cmath>
#include <limits>

#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

namespace {

// Weights of the past values of a flow, by hour lag 0..23.
constexpr float kLigero[24] = {0.31f, 0.16f, 0.11f, 0.07f, 0.06f, 0.04f, 0.04f, 0.03f,
                               0.03f, 0.02f, 0.02f, 0.02f, 0.01f, 0.01f, 0.01f, 0.01f,
                               0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.0f,  0.0f,  0.0f};
constexpr float kMedio[24] = {0.33f, 0.16f, 0.10f, 0.07f, 0.05f, 0.04f, 0.04f, 0.03f,
                              0.03f, 0.02f, 0.02f, 0.02f, 0.01f, 0.01f, 0.01f, 0.01f,
                              0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.0f,  0.0f,  0.0f};
constexpr float kPesado[24] = {0.36f, 0.15f, 0.10f, 0.07f, 0.05f, 0.04f, 0.03f, 0.03f,
                               0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.01f, 0.01f, 0.01f,
                               0.01f, 0.01f, 0.01f, 0.01f, 0.0f,  0.0f,  0.0f,  0.0f};
constexpr float kInmediata = 0.54f;  // share of a flow that acts in its own hour
constexpr float kRetardada = 0.46f;

}  // namespace

float HoraSinBalance(Recinto& r, int hora) {
  constexpr float kSinValor = std::numeric_limits<float>::quiet_NaN();
  r.Tf[hora] = r.Tx[hora] = kSinValor;
  r.DemandaCalefaccion[hora] = r.DemandaRefrigeracion[hora] = kSinValor;
  return kSinValor;
}

float FactorZonaClimatica(const std::string& zona) {
  if (zona == "E1" || zona == "D1") return 0.95f;
  if (zona == "D3" || zona == "C4" || zona == "D2") return 0.975f;
  if (zona == "C3") return 0.985f;
  return 1.0f;
}

// With mass 10 the weights are the light series.
float PonderaCompleto(const float v[24]) {
  float suma = kInmediata * v[0];
  for (int i = 0; i < 24; ++i) suma += kRetardada * v[i] * kLigero[i];
  return suma;
}

float PonderaParcial(const float v[24]) {
  float suma = 0;
  for (int i = 1; i < 24; ++i) suma += kRetardada * v[i] * kLigero[i];
  return suma;
}

float PonderaInicial() { return kInmediata + kRetardada * kLigero[0]; }

float calculo::ApplyPonderacion(const float v[24], float masa, const std::string& modo) {
  const float f = masa * 0.01f;
  float w[24];
  for (int i = 0; i < 24; ++i) {
    if (f < 0.5f) {
      w[i] = kLigero[i];
    } else if (f == 0.5f) {
      w[i] = kMedio[i];
    } else if (f < 0.9f) {
      w[i] = kMedio[i] + (kPesado[i] - kMedio[i]) * (f - 0.5f) * 2.5f;
    } else {
      w[i] = kPesado[i];
    }
  }
  if (modo == "Completo") {
    float suma = kInmediata * v[0];
    for (int i = 0; i < 24; ++i) suma += kRetardada * v[i] * w[i];
    return suma;
  }
  if (modo == "Parcial") {
    float suma = 0;
    for (int i = 1; i < 24; ++i) suma += kRetardada * v[i] * w[i];
    return suma;
  }
  if (modo == "Inicial") return kInmediata + kRetardada * w[0];
  return 0;
}

int calculo::GetIndiceOrientacion(const std::string& orientacion) {
  static const char* const kNombres[8] = {"NORTE",   "OESTE", "SUROESTE",   "SUR",
                                          "SURESTE", "ESTE",  "HORIZONTAL", "SOMBRA"};
  for (int i = 0; i < 8; ++i) {
    if (orientacion == kNombres[i]) return i + 1;
  }
  return -1;
}

void calculo::PreparaBalance(Registrador& registro, int zona, int hora,
                             std::unique_ptr<CacheRecinto>& temporal, EstadoBalance& e) {
  e.cache = &Cache(registro, zona, temporal);
  e.recinto = e.cache->recinto;
  const Recinto& r = *e.recinto;
  e.hora = hora;
  e.horaDia = (hora - 1) % 24 + 1;
  const int mes = MesDeHora(hora);
  e.verano = mes >= 6 && mes <= 9;
  e.UAw = e.verano ? r.UHuecosVerano[e.horaDia] : r.UHuecosInvierno[e.horaDia];
  const CacheRecinto& c = *e.cache;
  if (c.sumasMes) {
    // Within a run the month's sums hold the solar gains and the opaque entries the hours do not
    // write; the rest are added here in the same order.
    const int i = hora - c.primeraHora;
    e.Qsol = c.sumaSolar[i];
    float qop = c.sumaOpacos[i];
    const std::size_t nc = c.colaHoraria.size();
    const float* fila = c.colaMes.data() + i * nc;
    for (std::size_t k = 0; k < nc; ++k) qop += fila[k];
    e.Qop = qop;
  } else {
    float qsol = 0;
    for (const SerieHueco& h : c.huecos) qsol += h.serie->Valor[hora];
    e.Qsol = qsol;
    float qop = 0;
    for (const Valores* v : c.seriesOpacos) qop += v->Valor[hora];
    e.Qop = qop;
  }
  e.Te = TSE[hora];
  e.Af = r.Superficie;
  e.G = r.CoeficientesRespuesta[0];
  e.Kb = r.CoeficientePuentes;
  e.qi = CargaOcupacion[hora] + CargaIluminacion[hora] + CargaEquipos[hora];
  e.qr = CargaOcupacionRad[hora] + CargaIluminacionRad[hora] + CargaEquiposRad[hora];
  e.Th = TConsignaCalef[hora];
  e.Tc = TConsignaRefrig[hora];
  e.R0 = r.FactoresRespuesta[DatosRecinto::FilaTotal];
  e.R19 = r.FactoresRespuesta[DatosRecinto::FilaMasaInterior];
  e.R20 = r.FactoresRespuesta[DatosRecinto::FilaForjadosInteriores];
  e.R4 = c.sumasMes ? c.respuesta : nullptr;
}

void calculo::TerminaBalance(EstadoBalance& e, float temperatura, float cargaInterna, float ventilacion,
                             float infiltracion, float& calefaccion, float& refrigeracion) {
  const int h = e.hora;
  const CacheRecinto& c = *e.cache;
  const float t = temperatura;
  if (c.cargaInterna != nullptr) c.cargaInterna->Valor[h] = cargaInterna;
  if (c.puentes != nullptr) c.puentes->Valor[h] = (e.Te - t) * e.Kb;
  if (c.ventilacion != nullptr) c.ventilacion->Valor[h] = (ventilacion + infiltracion) * (e.Te - t);
  // Window conduction of the hour into each window series of the zone, through the zone's share
  // of the column; within a run, at the end of the month (ConduccionHuecosMes).
  if (c.sumasMes) {
    c.temperaturaMes[h - c.primeraHora] = t;
  } else {
    for (const SerieHueco& s : c.huecos) {
      if (s.grupo == nullptr || s.columna == nullptr) continue;
      const float u = e.verano ? s.grupo->MultUVerano * s.grupo->UHorariaVerano[e.horaDia]
                               : s.grupo->MultUInvierno * s.grupo->UHorariaInvierno[e.horaDia];
      s.serie->Valor[h] += (e.Te - t) * s.areaColumna * u;
    }
  }
  // Per m2 of floor; a zone without floor area adds nothing to the building's per-area sums.
  const bool conArea = e.Af > 0;
  calefaccion = conArea ? e.recinto->DemandaCalefaccion[h] / e.Af : 0.0f;
  refrigeracion = conArea ? e.recinto->DemandaRefrigeracion[h] / e.Af : 0.0f;
}

TALVO_BUCLE_VECTORIAL void calculo::ConduccionHuecosMes(int primera, int ultima, CacheRecinto& cache) {
  if (!cache.sumasMes) return;
  const int mes = MesDeHora(primera);
  const bool verano = mes >= 6 && mes <= 9;
  const int n = ultima - primera + 1;
  const float* __restrict t = cache.temperaturaMes.data();
  const float* __restrict te = TSE + primera;
  for (const SerieHueco& s : cache.huecos) {
    if (s.grupo == nullptr || s.columna == nullptr) continue;
    float u[24];
    for (int hd = 1; hd <= 24; ++hd)
      u[hd - 1] = verano ? s.grupo->MultUVerano * s.grupo->UHorariaVerano[hd]
                         : s.grupo->MultUInvierno * s.grupo->UHorariaInvierno[hd];
    float* __restrict v = s.serie->Valor + primera;
    const float area = s.areaColumna;
    // Months start at midnight and hold whole days: hour k of each day of the month is hour k + 1
    // of its day.
    for (int d = 0; d < n; d += 24) {
      for (int k = 0; k < 24; ++k) v[d + k] += (te[d + k] - t[d + k]) * area * u[k];
    }
  }
}

void calculo::CalcBalanceRecintoTf(Registrador& registro, const std::string& zonaClimatica, int zona,
                                   int hora, float ventilacion, float infiltracion, float capacidad,
                                   float& calefaccion, float& refrigeracion) {
  std::unique_ptr<CacheRecinto> temporal;
  EstadoBalance e;
  PreparaBalance(registro, zona, hora, temporal, e);
  Recinto& r = *e.recinto;
  const float factor = m_cacheActiva && (&zonaClimatica == &m_contexto.zonaClimatica ||
                                         zonaClimatica == m_contexto.zonaClimatica)
                           ? m_contexto.factorZona
                           : FactorZonaClimatica(zonaClimatica);
  const float qop = e.Qop * factor;
  const float v = ventilacion * factor;
  const float i = infiltracion;
  const float c = capacidad;

  const SumasRespuesta sumas = SumasHorasPasadas(e, r.Tf, hora, 20.0f);
  const float s0 = sumas.s0, s19 = sumas.s19, s20 = sumas.s20;
  const float tPrevia = hora > 1 ? r.Tf[hora - 1] : 20.0f;

  const float n = 22.5f * e.G + qop + s0 + e.Qsol + e.UAw * e.Te + e.Kb * e.Te + e.qi * e.Af +
                  (v + i) * e.Te + s19 + s20 + c * tPrevia;
  const float d = e.R20[0] + e.R19[0] + e.R0[0] - e.UAw - e.Kb - (v + i) - c;
  if (!std::isfinite(n) || !std::isfinite(d)) {
    TerminaBalance(e, HoraSinBalance(r, hora), e.qi * e.Af, v, i, calefaccion, refrigeracion);
    return;
  }
  float tLibre = n / (-d);
  if (d == 0 || !std::isfinite(tLibre)) tLibre = tPrevia;  // no exchange: the zone keeps its temperature

  float t = tLibre;
  int control = 0;  // 0 free, 1 heating, 2 cooling
  if (e.Th > 0 && tLibre < e.Th) {
    t = e.Th;
    control = 1;
  } else if (e.Tc > 0 && tLibre > e.Tc) {
    t = e.Tc;
    control = 2;
  }
  r.Tf[hora] = t;

  float demanda = 0;
  if (control != 0) {
    const float opacos = 22.5f * e.G + qop + s0 + e.R0[0] * t;
    const float huecos = (e.Te - t) * e.UAw;
    const float puentes = (e.Te - t) * e.Kb;
    const float internas = e.qi * e.Af;
    const float masa = e.R19[0] * t + s19;
    const float forjados = e.R20[0] * t + s20;
    const float aire = (v + i) * (e.Te - t);
    const float almacen = (tPrevia - t) * c;
    demanda = opacos + e.Qsol + huecos + puentes + internas + masa + forjados + aire + almacen;
  }
  r.DemandaCalefaccion[hora] = control == 1 ? demanda : 0.0f;
  r.DemandaRefrigeracion[hora] = control == 2 ? demanda : 0.0f;
  TerminaBalance(e, t, e.qi * e.Af, v, i, calefaccion, refrigeracion);
}
