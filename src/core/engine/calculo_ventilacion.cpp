// Ventilation, infiltration and moist air: the three air terms of a zone's heat balance.
//
// For one zone and hour: the conductance of the ventilation air, the conductance of the
// infiltration air beyond it (W/K) and the hourly heat capacity of the zone's air (W/K), from the
// outdoor air state (TSE, WE and the pressure at the building's altitude), an indoor density at a
// fixed indoor temperature, the zone volume, the air-change schedule (400 = night ventilation:
// four air changes of the air volume) and the envelope air flow that CalcInfiltracion finds by a
// pressure balance at hour 1 (InfiltracionBase) and at the first night-ventilation hour of June
// (InfiltracionVerano). cp = 1.018 kJ/kg K; 1/3.6 turns kJ/h into W.
//
// Each zone keeps its own pair of envelope flows (calculo::EstadoZona); the object's
// InfiltracionBase and InfiltracionVerano show those of the zone last worked out. A zone of volume 0 has no
// air changes and no envelope flow (the pressure search would never end on a flow that is not a
// number). InfiltracionVerano starts at 0; a run whose hour 3625 is no night-ventilation hour
// works it out at its first night-ventilation hour instead of keeping an older run's value.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/platform/text/SysUtils.h"

namespace {

constexpr float kCalorEspecificoAire = 1.018f;  // kJ/kg K
constexpr float kKJhAW = 1.0f / 3.6f;           // kJ/h to W

// Factor of the ventilation conductance in the night-ventilation hours, by calculation mode (rows)
// and climate-zone group (columns: D2 D3 C2 C3 | B3 C4 | A3 A4 B4 | others).
constexpr float kFactorNocturno[5][4] = {
    {0.625f, 0.8125f, 0.9375f, 1.0f},  // "Tf (aire=paredes)"
    {1.0f, 1.0f, 1.0f, 1.0f},          // "TRS"
    {1.0f, 1.0f, 1.0f, 1.0f},          // "TRS2"
    {0.5f, 0.5f, 0.5f, 0.5f},          // "Tf2"
    {0.5f, 0.6875f, 0.9375f, 1.0f},    // "Tf3"
};

int GrupoZonaNocturna(const std::string& zona) {
  if (zona == "D2" || zona == "D3" || zona == "C2" || zona == "C3") return 0;
  if (zona == "B3" || zona == "C4") return 1;
  if (zona == "A3" || zona == "A4" || zona == "B4") return 2;
  return 3;
}

// The envelope flow of CalcInfiltracion, taken from the zone's last search when its inputs are
// the same bit for bit (the search is a function of them alone).
float Infiltracion(calculo& c, calculo::EstadoZona::BusquedaInfiltracion& b, float n, float v, float ventanas,
                   float cajas, int tipo, const std::string& tipoTexto) {
  const auto mismo = [](float a, float c) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(c);
  };
  if (b.hecha && mismo(b.renovaciones, n) && mismo(b.volumen, v) && mismo(b.ventanas, ventanas) &&
      mismo(b.cajas, cajas) && b.tipo == tipo)
    return b.flujo;
  b = {true, n, v, ventanas, cajas, tipo, c.CalcInfiltracion(n, v, ventanas, cajas, tipoTexto)};
  return b.flujo;
}

}  // namespace

float DensidadAireInterior(float p, float ti) {
  return (p - 0.5f * static_cast<float>(calculo::CalcPresionSaturacion(ti))) / (287.0f * (ti + 273.15f));
}

void calculo::CalcVentilacionHora(int zona, int hora, float& infiltracion, float& ventilacion,
                                  float& capacidad) {
  const ContextoRun& ctx = Contexto();
  const Recinto* recinto = ZonaDeRun(zona);

  // Outdoor air (the pressure at the building's altitude is worked out once per run; within a
  // run the hour's density once for all zones).
  float densidadExterior = 0;
  if (m_cacheActiva && m_horaAire == hora) {
    densidadExterior = m_densidadExteriorHora;
  } else {
    const float p = ctx.presion;
    const float w = WE[hora] * 0.001f;
    const float pv = p * w / (w + 0.62198f);
    densidadExterior = (p - pv) / ((TSE[hora] + 273.15f) * 287.0f);
    if (m_cacheActiva) {
      m_horaAire = hora;
      m_densidadExteriorHora = densidadExterior;
    }
  }

  float factorNocturno = 1.0f;
  const float v = recinto->Volumen;
  float n = 0;
  float qv = 0;
  float qt = 0;
  float densidadInterior = 0;
  EstadoZona& estado = GetEstadoZona(zona);
  if (hora == 1) estado.horaInfiltracionVerano = 0;
  if (ctx.tipo > 1) {
    densidadInterior = ctx.densidad225;
    qv = recinto->CaudalAireExterior;
    n = v > 0 ? qv / v : 0.0f;
    if (hora == 1) {
      estado.infiltracionBase = Infiltracion(*this, estado.busquedas[0], n, v, recinto->InfiltracionVentanas,
                                             recinto->InfiltracionCajas, ctx.tipo, ctx.tipoTexto);
      InfiltracionBase = estado.infiltracionBase;
    }
    qt = estado.infiltracionBase;
  } else {
    const int mes = MesDeHora(hora);
    densidadInterior = mes >= 6 && mes <= 9 ? ctx.densidad25 : ctx.densidad20;  // indoors at 25 or 20 degC
    n = (1.0f - Base.RecuperacionCalorMejora) * ctx.renovacionesHora;
    const float s = Renovaciones[hora];
    const bool nocturna = s == 400.0f;
    if (!nocturna) {
      qv = v * n * s * 0.01f;
    } else {
      qv = v * Base.FactorAlturaNeta * s * 0.01f;
      n = v > 0 ? qv / v : 0.0f;
    }
    if (hora == 1) {
      estado.infiltracionBase = Infiltracion(*this, estado.busquedas[0], n, v, recinto->InfiltracionVentanas,
                                             recinto->InfiltracionCajas, ctx.tipo, ctx.tipoTexto);
      InfiltracionBase = estado.infiltracionBase;
    }
    int& horaVerano = estado.horaInfiltracionVerano;
    if (nocturna && (hora == 3625 || horaVerano == 0 || horaVerano == hora)) {
      estado.infiltracionVerano =
          Infiltracion(*this, estado.busquedas[1], n, v, recinto->InfiltracionVentanas,
                       recinto->InfiltracionCajas, ctx.tipo, ctx.tipoTexto);
      InfiltracionVerano = estado.infiltracionVerano;
      horaVerano = hora;
    }
    qt = nocturna ? estado.infiltracionVerano : estado.infiltracionBase;
    if (nocturna) factorNocturno = kFactorNocturno[ctx.modo][GrupoZonaNocturna(ctx.zonaClimatica)];
  }

  const float qi = (v * n + qt) * 0.5f - v * n;
  infiltracion = densidadExterior * qi * kCalorEspecificoAire * kKJhAW;
  ventilacion = densidadExterior * qv * factorNocturno * kCalorEspecificoAire * kKJhAW;
  capacidad = densidadInterior * v * Base.FactorAlturaNeta * kCalorEspecificoAire * kKJhAW;
}

float calculo::CalcInfiltracion(float renovaciones, float volumen, float caudalVentanas, float caudalCajas,
                                const std::string& tipo) {
  // No air change, no volume or no number: no flow (and no endless search).
  if (renovaciones == 0 || !(volumen > 0) || !std::isfinite(renovaciones)) return 0;
  const float vm = renovaciones * volumen;
  if (!std::isfinite(vm) || !std::isfinite(caudalVentanas) || !std::isfinite(caudalCajas)) return 0;
  const float fuga = (StrToInt(tipo) == 0 ? 5.25f : 6.58f) * volumen;  // envelope flow at 100 Pa, m3/h

  constexpr double kBarlovento = 0.15 * 4 * 4;  // 2.4 Pa
  constexpr double kSotavento = -0.3 * 4 * 4;   // -4.8 Pa
  const double raiz5 = std::sqrt(5.0);
  const double raiz10 = std::sqrt(10.0);
  double pi = kBarlovento - 0.01;
  double flujos[8] = {};
  // The sum of the flows grows as the indoor pressure falls; far below the leeward pressure every
  // path flows inwards, so the search ends. The bound only guards against a fault.
  for (int paso = 0; paso < 1000000; ++paso) {
    pi -= 0.01;
    const double d[2] = {kBarlovento - pi, kSotavento - pi};
    for (int lado = 0; lado < 2; ++lado) {
      const double signo = d[lado] > 0 ? 1.0 : d[lado] < 0 ? -1.0 : 0.0;
      const double relativa = std::fabs(d[lado]) / 100.0;
      const double p067 = std::pow(relativa, 0.67);
      const double p05 = std::pow(relativa, 0.5);
      flujos[lado * 4 + 0] = 0.5 * fuga * p067 * signo;
      flujos[lado * 4 + 1] = 0.5 * caudalVentanas * p067 * signo;
      flujos[lado * 4 + 2] = 0.5 * vm * raiz5 * p05 * signo;
      flujos[lado * 4 + 3] = 0.5 * caudalCajas * raiz10 * p05 * signo;
    }
    double suma = 0;
    for (double f : flujos) suma += f;
    if (suma - vm >= 0) break;
  }
  double absolutos = 0;
  for (double f : flujos) absolutos += std::fabs(f);
  return static_cast<float>(0.5 * (absolutos + vm));
}

int calculo::CalcPresionSaturacion(double temperatura) {
  const double t = temperatura + 273.15;
  // No vapour at or below absolute zero (an altitude far above the capital's corrects January
  // that far down); the whole pascals stay within what an int holds.
  if (!(t > 0)) return 0;
  double lnp = 0;
  if (temperatura >= -0.0606) {
    lnp = -5800.2206 / t + 1.3914993 - 0.048640239 * t + 4.1764768 * std::pow(10.0, -5) * t * t -
          1.4452093 * std::pow(10.0, -8) * t * t * t + 6.5459673 * std::log(t);
  } else {
    lnp = -5674.5359 / t + 6.3925247 - 9.677843 * std::pow(10.0, -3) * t +
          6.2215701 * std::pow(10.0, -7) * t * t + 2.0747825 * std::pow(10.0, -9) * t * t * t -
          9.484024 * std::pow(10.0, -13) * t * t * t * t + 4.1635019 * std::log(t);
  }
  const double p = std::exp(lnp);
  if (!(p < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(p);
}
