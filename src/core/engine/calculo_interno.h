// What the calculation's own files share and nobody else needs: the calculation mode as the
// steps read it, the suffixes of the opaque element series and the frame of the zone balances.
#pragma once

#include <string>

#include "core/engine/calculo.h"

// The item of the calculation-mode selector RGModoTrabajo: 0 "Tf (aire=paredes)", 1 "TRS",
// 2 "TRS2", 3 "Tf2", 4 "Tf3"; an item outside 0..4 counts as 0.
inline int ModoTrabajoCalculo(const ModosTrabajo& modos) {
  const int modo = modos.RGModoTrabajo;
  return modo >= 0 && modo <= 4 ? modo : 0;
}

// Last hour of each month 1..12 (entry 0: the hour before the year).
inline constexpr int kFinMes[13] = {0, 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

namespace detalle_meses {

// Month of every hour 0..8760 of the year, made by the compiler (hour 0 counts as January).
struct Meses {
  unsigned char mes[calculo::kNumHoras] = {};
  constexpr Meses() {
    for (int h = 0; h < calculo::kNumHoras; ++h) {
      int m = 12;
      while (m > 1 && h <= kFinMes[m - 1]) --m;
      mes[h] = static_cast<unsigned char>(m);
    }
  }
};
inline constexpr Meses kMeses{};

}  // namespace detalle_meses

// Month 1..12 of an hour 1..8760 of the year (calculo::GetMesDeHora for whole hours).
inline int MesDeHora(int hora) {
  if (hora < 0 || hora >= calculo::kNumHoras) return calculo::GetMesDeHora(static_cast<float>(hora));
  return detalle_meses::kMeses.mes[hora];
}

// Density of indoor air at `ti` (degC) under the outdoor pressure `p` (Pa), kg/m3.
float DensidadAireInterior(float p, float ti);

// Climate-zone factor of the opaque flows and the ventilation in "Tf (aire=paredes)".
float FactorZonaClimatica(const std::string& zona);

// ApplyPonderacion with the thermal mass 10 that every balance passes (the light weights).
float PonderaCompleto(const float v[24]);
float PonderaParcial(const float v[24]);
float PonderaInicial();

// A function whose loops run over separate arrays value by value (a month of hours), so that the
// compiler may work several hours at once: the same operations on each value, hence the same
// results. GCC at -O2 does so only when its cost model may add a remainder loop.
#if defined(__GNUC__) && !defined(__clang__)
#define TALVO_BUCLE_VECTORIAL \
  [[gnu::optimize("tree-vectorize", "vect-cost-model=dynamic"), gnu::target_clones("avx2", "default")]]
#else
#define TALVO_BUCLE_VECTORIAL
#endif

// Suffixes of the 68 opaque element series, in their order of handling.
extern const char* const kSufijosOpacos[68];

// The common frame of the five zone balances for one zone and hour. PreparaBalance sets every
// member: they have no initial values, so that a balance's frame costs no zeroing at every zone
// and hour.
struct calculo::EstadoBalance {
  Recinto* recinto;
  const CacheRecinto* cache;
  int hora;
  int horaDia;      // 1..24
  bool verano;      // months 6 to 9
  float UAw;        // window conductance of the hour, W/K
  float Qsol;       // solar gains of the zone's windows and skylights, W
  float Qop;        // opaque flows of the zone, W
  float Te;         // outdoor temperature, degC
  float Af;         // floor area, m2
  float G;          // conductance to the fixed 22.5 degC boundary, W/K
  float Kb;         // thermal bridges, W/K
  float qi;         // internal gains acting in the hour, W/m2
  float qr;         // delayed radiant internal gains, W/m2
  float Th;         // heating set point, degC
  float Tc;         // cooling set point, degC
  const float* R0;  // response rows, W/K by lag 0..23
  const float* R19;
  const float* R20;
  // Within a run: the same three rows side by side, lag by lag (CacheRecinto::respuesta).
  const float (*R4)[4];
};

// The sums over the lags 1..23 of the three response rows times the past values of a zone,
// x(k) = pasado[k * paso], each sum in lag order (the balances' thermal memory).
struct SumasRespuesta {
  float s0 = 0, s19 = 0, s20 = 0;
};
inline SumasRespuesta SumasPasadas(const calculo::EstadoBalance& e, const float* pasado, int paso) {
#if defined(__GNUC__)
  if (e.R4 != nullptr) {
    // The three sums side by side in one vector: each lane takes the same single-precision
    // products and additions in the same order as its own sum would.
    using V4 = float __attribute__((vector_size(16)));
    V4 s = {0, 0, 0, 0};
#pragma GCC unroll 23
    for (int k = 1; k <= 23; ++k) {
      V4 r;
      __builtin_memcpy(&r, e.R4[k], sizeof r);
      s += r * pasado[k * paso];
    }
    return {s[0], s[1], s[2]};
  }
#endif
  float s0 = 0, s19 = 0, s20 = 0;
  for (int k = 1; k <= 23; ++k) {
    const float x = pasado[k * paso];
    s0 += e.R0[k] * x;
    s19 += e.R19[k] * x;
    s20 += e.R20[k] * x;
  }
  return {s0, s19, s20};
}

// An hour whose balance has terms that are not finite numbers: coefficients that overflowed (a
// zone of almost no floor area or volume divides by nearly nothing) or a not-a-number that came
// in. It has no temperature and no demand, and both are stored as not a number, so that the
// run's figures say so and the rating refuses the building. Keeping the previous temperature, as
// for a zone with no exchange at all, would make a free-floating zone without any load, and a
// building with no demand rated as the best. Returns the temperature to pass on (not a number).
float HoraSinBalance(Recinto& r, int hora);

// The same sums over a zone's past hours `serie[hora - k]`, `antes` before hour 1.
inline SumasRespuesta SumasHorasPasadas(const calculo::EstadoBalance& e, const float* serie, int hora,
                                        float antes) {
  if (hora > 23) return SumasPasadas(e, serie + hora, -1);
  float x[24] = {};
  for (int k = 1; k <= 23; ++k) x[k] = hora - k >= 1 ? serie[hora - k] : antes;
  return SumasPasadas(e, x, 1);
}
