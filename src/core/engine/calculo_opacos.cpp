// Opaque heat flows of the hour: the value of the hour of each "Opacos" series of a zone.
//
// Elements above ground, and those facing the outdoor air through a non-habitable space, give
// U x area x the hour's light-element temperature of their orientation (the climate fields hold
// that temperature minus 22.5 degC; the zone side of the exchange and the 22.5 degC belong to the
// balance's response coefficients). Floors over the outdoor air take a factor of the previous
// hour's zone temperature. Buried walls and ground floors give the month's ground flow (ground
// floors times the same kind of factor). Values in W, positive into the zone.
//
// The 68 element kinds are a table: suffix of the series, kind of element, the zone's area member
// that decides whether the element exists, the U-value member of BaseCalculo, the climate series
// of the sunlit part, and for the elements beside a non-habitable space the outer area and U and
// the space's air-change class; for buried elements the ground coefficients used.
//
// Pitfalls: a series that the element catalogue did not make is never made here: the element is
// skipped. An air-change class outside 0..4 counts as the nearest class.
#include <algorithm>
#include <cmath>

#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

namespace {

enum class Clase {
  CubiertaExt,      // (AS x SUELOEXT + (AR - AS) x clima) x U
  CubiertaNoHab,    // Aiu x (b x CLIGEROH) x Uiu
  CubiertaTerreno,  // (AS x SUELOEXT + (AR - AS) x SUELOEXT) x U
  MuroNorte,        // AR x MLIGERON x U
  MuroExt,          // AS x MLIGERON x U + (AR - AS) x clima x U
  MuroNoHab,        // Aiu x ((N + S + E + O) x b x 0.25) x Uiu
  MuroTerreno,      // ground flow
  SueloExt,         // A x (f x SUELOEXT) x U
  SueloNoHab,       // Aiu x (b x SUELOEXT) x Uiu
  SueloVacio,       // A x (0.35 x SUELOEXT) x U
  SueloTerreno,     // floor factor x ground flow
};

using Area = float DatosRecinto::*;
using Transmitancia = float BaseCalculo::*;
using Serie = float* calculo::*;

struct Elemento {
  const char* sufijo;
  Clase clase;
  Area area;                // the test area (Aiu beside a non-habitable space)
  Transmitancia u;          // U (Uiu beside a non-habitable space)
  Serie clima;              // light-element temperature of the sunlit part, or null
  Area areaExterior;        // Aue beside a non-habitable space
  Transmitancia uExterior;  // Uue beside a non-habitable space
  int renovacion;           // index into ContextoRun::renov beside a non-habitable space
  int terreno[3];           // ground coefficients passed as steady, internal and external periodic
};

using R = DatosRecinto;
using B = BaseCalculo;
using C = calculo;

constexpr Elemento Cub(const char* s, Area a, Transmitancia u, Serie c) {
  return {s, Clase::CubiertaExt, a, u, c, nullptr, nullptr, 0, {}};
}
constexpr Elemento Muro(const char* s, Area a, Transmitancia u, Serie c) {
  return {s, c == &C::MLIGERON ? Clase::MuroNorte : Clase::MuroExt, a, u, c, nullptr, nullptr, 0, {}};
}
constexpr Elemento NoHab(const char* s, Clase k, Area aiu, Area aue, Transmitancia uiu, Transmitancia uue,
                         int r) {
  return {s, k, aiu, uiu, nullptr, aue, uue, r, {}};
}
constexpr Elemento Simple(const char* s, Clase k, Area a, Transmitancia u) {
  return {s, k, a, u, nullptr, nullptr, nullptr, 0, {}};
}
constexpr Elemento Terreno(const char* s, Clase k, Area a, int hg, int hpi, int hpe) {
  return {s, k, a, nullptr, nullptr, nullptr, nullptr, 0, {hg, hpi, hpe}};
}

// The muros of type t facing each orientation.
#define TALVO_MUROS(t)                                                       \
  Muro("-Muro" #t "N", &R::AMURON##t, &B::UMuroExt##t, &C::MLIGERON),        \
      Muro("-Muro" #t "O", &R::AMUROO##t, &B::UMuroExt##t, &C::MLIGEROO),    \
      Muro("-Muro" #t "SO", &R::AMUROSO##t, &B::UMuroExt##t, &C::MLIGEROSO), \
      Muro("-Muro" #t "S", &R::AMUROS##t, &B::UMuroExt##t, &C::MLIGEROS),    \
      Muro("-Muro" #t "SE", &R::AMUROSE##t, &B::UMuroExt##t, &C::MLIGEROSE), \
      Muro("-Muro" #t "E", &R::AMUROE##t, &B::UMuroExt##t, &C::MLIGEROE)

constexpr Elemento kElementos[68] = {
    Cub("-CubHzExt", &R::ACUBIERTAH1, &B::UTechoExt1, &C::CLIGEROH),
    Cub("-CubHzExt2", &R::ACUBIERTAH12, &B::UTechoExt2, &C::CLIGEROH),
    Cub("-CubHzExt3", &R::ACUBIERTAH13, &B::UTechoExt3, &C::CLIGEROH),
    Cub("-CubIncli30N", &R::ACUBIERTAN1, &B::UTechoInc1, &C::CLIGERON),
    Cub("-CubIncli30N2", &R::ACUBIERTAN12, &B::UTechoInc2, &C::CLIGERON),
    Cub("-CubIncli30N3", &R::ACUBIERTAN13, &B::UTechoInc3, &C::CLIGERON),
    Cub("-CubIncli30O", &R::ACUBIERTAO1, &B::UTechoInc1, &C::CLIGEROO),
    Cub("-CubIncli30O2", &R::ACUBIERTAO12, &B::UTechoInc2, &C::CLIGEROO),
    Cub("-CubIncli30O3", &R::ACUBIERTAO13, &B::UTechoInc3, &C::CLIGEROO),
    Cub("-CubIncli30SO", &R::ACUBIERTASO1, &B::UTechoInc1, &C::CLIGEROSO),
    Cub("-CubIncli30SO2", &R::ACUBIERTASO12, &B::UTechoInc2, &C::CLIGEROSO),
    Cub("-CubIncli30SO3", &R::ACUBIERTASO13, &B::UTechoInc3, &C::CLIGEROSO),
    Cub("-CubIncli30S", &R::ACUBIERTAS1, &B::UTechoInc1, &C::CLIGEROS),
    Cub("-CubIncli30S2", &R::ACUBIERTAS12, &B::UTechoInc2, &C::CLIGEROS),
    Cub("-CubIncli30S3", &R::ACUBIERTAS13, &B::UTechoInc3, &C::CLIGEROS),
    Cub("-CubIncli30SE", &R::ACUBIERTASE1, &B::UTechoInc1, &C::CLIGEROSE),
    Cub("-CubIncli30SE2", &R::ACUBIERTASE12, &B::UTechoInc2, &C::CLIGEROSE),
    Cub("-CubIncli30SE3", &R::ACUBIERTASE13, &B::UTechoInc3, &C::CLIGEROSE),
    Cub("-CubIncli30E", &R::ACUBIERTAE1, &B::UTechoInc1, &C::CLIGEROE),
    Cub("-CubIncli30E2", &R::ACUBIERTAE12, &B::UTechoInc2, &C::CLIGEROE),
    Cub("-CubIncli30E3", &R::ACUBIERTAE13, &B::UTechoInc3, &C::CLIGEROE),
    NoHab("-CubAbuarL_B", Clase::CubiertaNoHab, &R::ACUBIERTAOL1, &R::ACUBIERTAOL3, &B::UTechoVent1,
          &B::UTechoVent2, 0),
    NoHab("-CubAbuarL_B2", Clase::CubiertaNoHab, &R::ACUBIERTAOL12, &R::ACUBIERTAOL32, &B::UTechoVent3,
          &B::UTechoVent4, 1),
    Simple("-CubTerreno", Clase::CubiertaTerreno, &R::ACUBIERTATER, &B::UTechoTerr1),
    Simple("-CubTerreno2", Clase::CubiertaTerreno, &R::ACUBIERTATER2, &B::UTechoTerr2),
    TALVO_MUROS(1),
    NoHab("-MuroLocalNoHabL_N", Clase::MuroNoHab, &R::AMUROOL1, &R::AMUROOL3, &B::UMuroOtro3, &B::UMuroExt6,
          2),
    NoHab("-MuroLocalNoHabL_N2", Clase::MuroNoHab, &R::AMUROOL12, &R::AMUROOL32, &B::UMuroOtro7,
          &B::UMuroExt7, 3),
    Terreno("-MuroTerreno", Clase::MuroTerreno, &R::AMUROTE1, 3, 5, 4),
    Terreno("-MuroTerreno2", Clase::MuroTerreno, &R::AMUROTE12, 15, 17, 16),
    TALVO_MUROS(2),
    TALVO_MUROS(3),
    TALVO_MUROS(4),
    TALVO_MUROS(5),
    Simple("-SueloExt", Clase::SueloExt, &R::ASUELOEX1, &B::USueloExt1),
    Simple("-SueloExt2", Clase::SueloExt, &R::ASUELOEX12, &B::USueloExt2),
    NoHab("-SueloLocalNoHabL_N", Clase::SueloNoHab, &R::ASUELOOL1, &R::ASUELOOL3, &B::USueloVent1,
          &B::UMuroExt8, 4),
    NoHab("-SueloLocalNoHabL_N2", Clase::SueloNoHab, &R::ASUELOOL12, &R::ASUELOOL32, &B::USueloVent3,
          &B::UMuroExt9, 5),
    Simple("-SueloVacioSanitario", Clase::SueloVacio, &R::ASUELOOL2, &B::USueloOtro1),
    Simple("-SueloVacioSanitario2", Clase::SueloVacio, &R::ASUELOOL22, &B::USueloOtro3),
    Terreno("-SueloTerreno", Clase::SueloTerreno, &R::ASUELOTE1, 0, 2, 1),
    Terreno("-SueloTerreno2", Clase::SueloTerreno, &R::ASUELOTE12, 9, 11, 10),
    Terreno("-SueloTerreno3", Clase::SueloTerreno, &R::ASUELOTE13, 12, 14, 13),
};
#undef TALVO_MUROS

constexpr bool SufijosEnOrden() {
  return kElementos[25].sufijo[5] == '1' && kElementos[35].sufijo[5] == '2' &&
         kElementos[67].clase == Clase::SueloTerreno;
}
static_assert(SufijosEnOrden());

// The cosines of the interior and exterior phases of month `mes`, worked out when the month
// changes from one call to the next (the hours come month by month) and kept until it does again.
struct Fases {
  float c1, c2;
};
Fases FasesMes(int mes) {
  thread_local int ultimo = 0;
  thread_local Fases fases{};
  if (mes != ultimo) {
    const float m = static_cast<float>(mes);
    fases = {std::cos((m - 1.0f) * 6.2832f / 12.0f), std::cos((m - 2.0f) * 6.2832f / 12.0f)};
    ultimo = mes;
  }
  return fases;
}

// Ground flow of the month of `hora`, W.
float FlujoTerreno(float hg, float hpi, float hpe, float tMedia, float ai, float ae, int hora) {
  const Fases f = FasesMes(MesDeHora(hora));
  return -(hg * (22.0f - tMedia) - hpi * ai * f.c1 + hpe * ae * f.c2);
}

}  // namespace

const char* const kSufijosOpacos[68] = {
#define TALVO_SUFIJO(i) kElementos[i].sufijo
    TALVO_SUFIJO(0),  TALVO_SUFIJO(1),  TALVO_SUFIJO(2),  TALVO_SUFIJO(3),  TALVO_SUFIJO(4),
    TALVO_SUFIJO(5),  TALVO_SUFIJO(6),  TALVO_SUFIJO(7),  TALVO_SUFIJO(8),  TALVO_SUFIJO(9),
    TALVO_SUFIJO(10), TALVO_SUFIJO(11), TALVO_SUFIJO(12), TALVO_SUFIJO(13), TALVO_SUFIJO(14),
    TALVO_SUFIJO(15), TALVO_SUFIJO(16), TALVO_SUFIJO(17), TALVO_SUFIJO(18), TALVO_SUFIJO(19),
    TALVO_SUFIJO(20), TALVO_SUFIJO(21), TALVO_SUFIJO(22), TALVO_SUFIJO(23), TALVO_SUFIJO(24),
    TALVO_SUFIJO(25), TALVO_SUFIJO(26), TALVO_SUFIJO(27), TALVO_SUFIJO(28), TALVO_SUFIJO(29),
    TALVO_SUFIJO(30), TALVO_SUFIJO(31), TALVO_SUFIJO(32), TALVO_SUFIJO(33), TALVO_SUFIJO(34),
    TALVO_SUFIJO(35), TALVO_SUFIJO(36), TALVO_SUFIJO(37), TALVO_SUFIJO(38), TALVO_SUFIJO(39),
    TALVO_SUFIJO(40), TALVO_SUFIJO(41), TALVO_SUFIJO(42), TALVO_SUFIJO(43), TALVO_SUFIJO(44),
    TALVO_SUFIJO(45), TALVO_SUFIJO(46), TALVO_SUFIJO(47), TALVO_SUFIJO(48), TALVO_SUFIJO(49),
    TALVO_SUFIJO(50), TALVO_SUFIJO(51), TALVO_SUFIJO(52), TALVO_SUFIJO(53), TALVO_SUFIJO(54),
    TALVO_SUFIJO(55), TALVO_SUFIJO(56), TALVO_SUFIJO(57), TALVO_SUFIJO(58), TALVO_SUFIJO(59),
    TALVO_SUFIJO(60), TALVO_SUFIJO(61), TALVO_SUFIJO(62), TALVO_SUFIJO(63), TALVO_SUFIJO(64),
    TALVO_SUFIJO(65), TALVO_SUFIJO(66), TALVO_SUFIJO(67),
#undef TALVO_SUFIJO
};

void calculo::CalcFlujosOpacosHora(int hora, int zona, Registrador& registro) {
  std::unique_ptr<CacheRecinto> temporal;
  FlujosOpacos(hora, zona, Cache(registro, zona, temporal));
}

void calculo::FlujosOpacos(int hora, int zona, const CacheRecinto& cache) {
  if (cache.opacos.empty()) return;
  const ContextoRun& ctx = Contexto();
  const DatosRecinto& r = *cache.recinto;
  const BaseCalculo& base = Base;
  const float sueloExt = SUELOEXT[hora];
  for (const SerieOpaca& o : cache.opacos) {
    const Elemento& e = kElementos[o.elemento];
    Valores* serie = o.serie;
    const float a = r.*e.area;
    float valor = 0;
    switch (e.clase) {
      case Clase::CubiertaExt:
      case Clase::CubiertaTerreno:
      case Clase::MuroNorte:
      case Clase::MuroExt:
      case Clase::MuroTerreno:
      case Clase::SueloExt:
      case Clase::SueloVacio:
      case Clase::SueloTerreno:
        if (!(a > 0)) continue;
        break;
      case Clase::CubiertaNoHab:
      case Clase::MuroNoHab:
      case Clase::SueloNoHab:
        if (a * (base.*e.u) + (r.*e.areaExterior) * (base.*e.uExterior) == 0) continue;
        break;
    }
    const float ar = serie->Area;
    const float as = serie->AreaSombra;
    switch (e.clase) {
      case Clase::CubiertaExt:
        valor = (as * sueloExt + (ar - as) * (this->*e.clima)[hora]) * (base.*e.u);
        break;
      case Clase::CubiertaTerreno:
        valor = (as * sueloExt + (ar - as) * sueloExt) * (base.*e.u);
        break;
      case Clase::MuroNorte:
        valor = ar * MLIGERON[hora] * (base.*e.u);
        break;
      case Clase::MuroExt:
        valor = as * MLIGERON[hora] * (base.*e.u) + (ar - as) * (this->*e.clima)[hora] * (base.*e.u);
        break;
      case Clase::CubiertaNoHab:
      case Clase::MuroNoHab:
      case Clase::SueloNoHab: {
        const float uiu = base.*e.u;
        const float b =
            CalcFactorLocalNoHab(a * uiu, (r.*e.areaExterior) * (base.*e.uExterior), ctx.renov[e.renovacion]);
        if (e.clase == Clase::CubiertaNoHab) {
          valor = a * (b * CLIGEROH[hora]) * uiu;
        } else if (e.clase == Clase::MuroNoHab) {
          valor = a * ((MLIGERON[hora] + MLIGEROS[hora] + MLIGEROE[hora] + MLIGEROO[hora]) * b * 0.25f) * uiu;
        } else {
          valor = a * (b * sueloExt) * uiu;
        }
        break;
      }
      case Clase::MuroTerreno:
        valor = CalcFlujoTerrenoMuro(r.CoeficientesTerreno[e.terreno[0]], r.CoeficientesTerreno[e.terreno[1]],
                                     r.CoeficientesTerreno[e.terreno[2]], ctx.tempMediaAnual, 3.0f,
                                     ctx.oscilacionMaxima, hora);
        break;
      case Clase::SueloExt:
        valor = a * (GetFactorTempRecinto(hora, zona) * sueloExt) * (base.*e.u);
        break;
      case Clase::SueloVacio:
        valor = a * (0.35f * sueloExt) * (base.*e.u);
        break;
      case Clase::SueloTerreno:
        valor =
            GetFactorTempRecintoModo(hora, zona) *
            CalcFlujoTerrenoSuelo(r.CoeficientesTerreno[e.terreno[0]], r.CoeficientesTerreno[e.terreno[1]],
                                  r.CoeficientesTerreno[e.terreno[2]], ctx.tempMediaAnual, 3.0f,
                                  ctx.oscilacionMaxima, hora);
        break;
    }
    serie->Valor[hora] = valor;
  }
}

// ---- within a run --------------------------------------------------------------------------------
// An element's U, areas, air-change class and reduction factor do not change within a run, and
// only the floors over the outdoor air and on the ground read the zone temperature of the
// previous hour. So a run takes the constants once, works every other opaque series out a month
// at a time (the shaded areas change monthly), and leaves the floors to the hours. Each value is
// the same single-precision expression as the hourly step's, so the results do not change.

namespace {
// The zone temperature of the hour before `hora`, 20 degC before the year.
float TemperaturaPrevia(const DatosRecinto& r, int hora) { return hora > 1 ? r.Tf[hora - 1] : 20.0f; }
// The factors of the floors over the outdoor air and on the ground by that temperature t.
float FactorTemperatura(float t) {
  if (t <= 20.0f) return 0.5f;
  if (t >= 25.0f) return 1.5f;
  return 0.5f + 0.2f * (t - 20.0f);
}
float FactorTemperaturaModo(float t, int modo) {
  const float inferior = modo == 3 || modo == 4 ? 0.15f : 0.5f;
  if (t <= 20.0f) return inferior;
  if (t >= 25.0f) return 1.5f;
  return inferior + (t - 20.0f) / (5.0f / (1.5f - inferior));
}
bool LeeTemperaturaZona(Clase clase) { return clase == Clase::SueloExt || clase == Clase::SueloTerreno; }
constexpr int kMaxHorasMes = 744;
}  // namespace

// suma[i] = the sum of series[k][primera + i] over k in order, from 0, for the n hours from
// `primera`: eight hours at a time held in two vectors through all the series, each lane adding in
// the same order as a loop over the series would.
static void SumaSeriesMes(const std::vector<const float*>& series, int primera, int n, float* suma) {
  int i = 0;
#if defined(__GNUC__)
  using V4 = float __attribute__((vector_size(16)));
  for (; i + 8 <= n; i += 8) {
    V4 a = {0, 0, 0, 0}, b = {0, 0, 0, 0};
    for (const float* serie : series) {
      V4 x, y;
      __builtin_memcpy(&x, serie + primera + i, sizeof x);
      __builtin_memcpy(&y, serie + primera + i + 4, sizeof y);
      a += x;
      b += y;
    }
    __builtin_memcpy(suma + i, &a, sizeof a);
    __builtin_memcpy(suma + i + 4, &b, sizeof b);
  }
#endif
  for (; i < n; ++i) {
    float a = 0;
    for (const float* serie : series) a += serie[primera + i];
    suma[i] = a;
  }
}

void calculo::PreparaOpacosRun(CacheRecinto& cache) {
  const ContextoRun& ctx = m_contexto;
  const DatosRecinto& r = *cache.recinto;
  const BaseCalculo& base = Base;
  cache.opacosHorarios.clear();
  for (SerieOpaca& o : cache.opacos) {
    const Elemento& e = kElementos[o.elemento];
    const float a = r.*e.area;
    o.area = a;
    o.u = e.u != nullptr ? base.*e.u : 0.0f;
    o.b = 0;
    switch (e.clase) {
      case Clase::CubiertaNoHab:
      case Clase::MuroNoHab:
      case Clase::SueloNoHab: {
        const float hue = (r.*e.areaExterior) * (base.*e.uExterior);
        o.activo = !(a * o.u + hue == 0);
        if (o.activo) o.b = CalcFactorLocalNoHab(a * o.u, hue, ctx.renov[e.renovacion]);
        break;
      }
      default:
        o.activo = a > 0;
        break;
    }
    if (o.activo && LeeTemperaturaZona(e.clase)) cache.opacosHorarios.push_back(o);
  }
  // The month's sums stop at the first entry, in key order, that the hours write.
  cache.primerOpacoHorario = cache.seriesOpacos.size();
  for (std::size_t i = 0; i < cache.seriesOpacos.size(); ++i) {
    const bool horario = std::any_of(cache.opacosHorarios.begin(), cache.opacosHorarios.end(),
                                     [&](const SerieOpaca& o) { return o.serie == cache.seriesOpacos[i]; });
    if (horario) {
      cache.primerOpacoHorario = i;
      break;
    }
  }
  cache.colaHoraria.clear();
  for (std::size_t i = cache.primerOpacoHorario; i < cache.seriesOpacos.size(); ++i) {
    bool horario = false;
    for (SerieOpaca& o : cache.opacosHorarios) {
      if (o.serie != cache.seriesOpacos[i]) continue;
      o.cola = i - cache.primerOpacoHorario;
      horario = true;
    }
    cache.colaHoraria.push_back(horario);
  }
  cache.colaMes.resize(kMaxHorasMes * cache.colaHoraria.size());
  for (int k = 0; k < 24; ++k) {
    cache.respuesta[k][0] = r.FactoresRespuesta[DatosRecinto::FilaTotal][k];
    cache.respuesta[k][1] = r.FactoresRespuesta[DatosRecinto::FilaMasaInterior][k];
    cache.respuesta[k][2] = r.FactoresRespuesta[DatosRecinto::FilaForjadosInteriores][k];
    cache.respuesta[k][3] = 0;
  }
  cache.sumaOpacos.resize(kMaxHorasMes);
  cache.sumaSolar.resize(kMaxHorasMes);
  cache.temperaturaMes.resize(kMaxHorasMes);
  cache.sumasMes = false;
}

TALVO_BUCLE_VECTORIAL void calculo::FlujosOpacosMes(int primera, int ultima, CacheRecinto& cache) {
  const ContextoRun& ctx = m_contexto;
  const DatosRecinto& r = *cache.recinto;
  const int n = ultima - primera + 1;
  // The month's climate values, from `primera`.
  const float* __restrict sueloExt = SUELOEXT + primera;
  const float* __restrict norte = MLIGERON + primera;
  const float* __restrict sur = MLIGEROS + primera;
  const float* __restrict este = MLIGEROE + primera;
  const float* __restrict oeste = MLIGEROO + primera;
  const float* __restrict horizontal = CLIGEROH + primera;
  for (const SerieOpaca& o : cache.opacos) {
    const Elemento& e = kElementos[o.elemento];
    if (!o.activo || LeeTemperaturaZona(e.clase)) continue;
    float* __restrict v = o.serie->Valor + primera;
    const float ar = o.serie->Area;
    const float as = o.serie->AreaSombra;
    const float a = r.*e.area;
    const float u = o.u;
    const float b = o.b;
    const float* __restrict clima = e.clima != nullptr ? this->*e.clima + primera : nullptr;
    switch (e.clase) {
      case Clase::CubiertaExt:
        for (int i = 0; i < n; ++i) v[i] = (as * sueloExt[i] + (ar - as) * clima[i]) * u;
        break;
      case Clase::CubiertaTerreno:
        for (int i = 0; i < n; ++i) v[i] = (as * sueloExt[i] + (ar - as) * sueloExt[i]) * u;
        break;
      case Clase::MuroNorte:
        for (int i = 0; i < n; ++i) v[i] = ar * norte[i] * u;
        break;
      case Clase::MuroExt:
        for (int i = 0; i < n; ++i) v[i] = as * norte[i] * u + (ar - as) * clima[i] * u;
        break;
      case Clase::CubiertaNoHab:
        for (int i = 0; i < n; ++i) v[i] = a * (b * horizontal[i]) * u;
        break;
      case Clase::MuroNoHab:
        for (int i = 0; i < n; ++i) v[i] = a * ((norte[i] + sur[i] + este[i] + oeste[i]) * b * 0.25f) * u;
        break;
      case Clase::SueloNoHab:
        for (int i = 0; i < n; ++i) v[i] = a * (b * sueloExt[i]) * u;
        break;
      case Clase::SueloVacio:
        for (int i = 0; i < n; ++i) v[i] = a * (0.35f * sueloExt[i]) * u;
        break;
      case Clase::MuroTerreno: {
        const float q = CalcFlujoTerrenoMuro(
            r.CoeficientesTerreno[e.terreno[0]], r.CoeficientesTerreno[e.terreno[1]],
            r.CoeficientesTerreno[e.terreno[2]], ctx.tempMediaAnual, 3.0f, ctx.oscilacionMaxima, primera);
        std::fill(v, v + n, q);
        break;
      }
      case Clase::SueloExt:
      case Clase::SueloTerreno:
        break;
    }
  }
  for (SerieOpaca& o : cache.opacosHorarios) {
    const Elemento& e = kElementos[o.elemento];
    if (e.clase != Clase::SueloTerreno) continue;
    o.flujoMes = CalcFlujoTerrenoSuelo(
        r.CoeficientesTerreno[e.terreno[0]], r.CoeficientesTerreno[e.terreno[1]],
        r.CoeficientesTerreno[e.terreno[2]], ctx.tempMediaAnual, 3.0f, ctx.oscilacionMaxima, primera);
  }
  // The balance's sums of the month, in key order as the balance adds them: the opaque entries
  // up to the first one the hours write, and every window entry (their solar gains, already in).
  m_punterosMes.clear();
  for (std::size_t k = 0; k < cache.primerOpacoHorario; ++k)
    m_punterosMes.push_back(cache.seriesOpacos[k]->Valor);
  SumaSeriesMes(m_punterosMes, primera, n, cache.sumaOpacos.data());
  m_punterosMes.clear();
  for (const SerieHueco& s : cache.huecos) m_punterosMes.push_back(s.serie->Valor);
  SumaSeriesMes(m_punterosMes, primera, n, cache.sumaSolar.data());
  const std::size_t nc = cache.colaHoraria.size();
  for (std::size_t k = 0; k < nc; ++k) {
    if (cache.colaHoraria[k]) continue;
    const float* v = cache.seriesOpacos[cache.primerOpacoHorario + k]->Valor + primera;
    float* fila = cache.colaMes.data() + k;
    for (int i = 0; i < n; ++i) fila[i * nc] = v[i];
  }
  cache.primeraHora = primera;
  cache.sumasMes = true;
}

void calculo::FlujosOpacosHorarios(int hora, int zona, const CacheRecinto& cache) {
  if (cache.opacosHorarios.empty()) return;
  const float sueloExt = SUELOEXT[hora];
  // The zone-temperature factors of the hour, the same for every floor of the zone.
  const float t = TemperaturaPrevia(*cache.recinto, hora);
  const float factor = FactorTemperatura(t);
  const float factorModo = FactorTemperaturaModo(t, m_contexto.modo);
  float* fila = cache.colaMes.data() + (hora - cache.primeraHora) * cache.colaHoraria.size();
  for (const SerieOpaca& o : cache.opacosHorarios) {
    const float valor = kElementos[o.elemento].clase == Clase::SueloExt ? o.area * (factor * sueloExt) * o.u
                                                                        : factorModo * o.flujoMes;
    o.serie->Valor[hora] = valor;
    fila[o.cola] = valor;
  }
}

float calculo::CalcFactorLocalNoHab(float hiu, float hue, int clase) {
  if (hiu + hue <= 0) return 0;
  float b1 = 1.25f * hue / (hiu + hue);
  b1 = std::clamp(b1, 0.28f, 1.0f);
  float b2 = 1.1f * (hue + 1.5f * hue) / ((hiu + hue) + 1.5f * hue);
  b2 = std::clamp(b2, 0.5f, 1.0f);
  static constexpr float kPesos[5][2] = {
      {1.0f, 0.0f}, {0.85f, 0.15f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.0f, 1.0f}};
  const float* w = kPesos[std::clamp(clase, 0, 4)];
  float b = w[0] * b1 + w[1] * b2;
  return std::clamp(b, 0.28f, 1.0f);
}

float calculo::GetFactorTempRecinto(int hora, int zona) const {
  return FactorTemperatura(TemperaturaPrevia(*ZonaDeRun(zona), hora));
}

float calculo::GetFactorTempRecintoModo(int hora, int zona) const {
  return FactorTemperaturaModo(TemperaturaPrevia(*ZonaDeRun(zona), hora), ModoTrabajoCalculo(Modos()));
}

float calculo::CalcFlujoTerrenoMuro(float hg, float hpi, float hpe, float tMedia, float ai, float ae,
                                    int hora) {
  return FlujoTerreno(hg, hpi, hpe, tMedia, ai, ae, hora);
}

float calculo::CalcFlujoTerrenoSuelo(float hg, float hpi, float hpe, float tMedia, float ai, float ae,
                                     int hora) {
  return FlujoTerreno(hg, hpi, hpe, tMedia, ai, ae, hora);
}
