// The four weighted zone balances: "Tf2", "Tf3" (one air node) and "TRS", "TRS2" (air and surface
// nodes). They spread heat flows over the following hours with ApplyPonderacion (mass 10, the
// light weight series) and 24-hour histories held by the calculation object.
//
// Histories: each zone has its own (calculo::EstadoZona); element 0 is the value of the zone's
// latest call, element i that of i calls before. Every call of a method shifts the zone's
// histories one place, then sets element 0; at hour 1 all 24 elements take element 0, so a run
// never depends on the one before. The "Pasado" arrays of "Tf3" are not shifted: elements 1..23
// are rewritten at each call from the zone's own past temperatures.
//
// A held hour's demand is a weighted sum of flows and can come out with the other sign than its
// control (heating above 0, cooling below 0: a few hours a year, a few hundred in "TRS2"): the
// flows the weighting spreads over the hour already keep the zone at its set point. Such an hour
// counts as a free hour, with no demand, so that heating is never positive and cooling never
// negative, as the monthly sums, the months of small demand and the systems step take them.
//
// In these modes CargaOcupacion, CargaIluminacion and CargaEquipos hold the convective part of the
// internal gains and the *Rad series the delayed radiant part. "TRS" and "TRS2" write the sum of
// both parts into "-CargaInterna", as the other methods write their internal-gain flow there.
//
// A balance whose terms are not all finite numbers stores an hour without temperature or demand
// (HoraSinBalance, as "Tf (aire=paredes)" does); such a run has no valid figure at all.
#include <cmath>
#include <initializer_list>

#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Recinto.h"

namespace {

void Desplaza(float h[24]) {
  for (int i = 23; i >= 1; --i) h[i] = h[i - 1];
}

void Llena(float h[24]) {
  for (int i = 1; i < 24; ++i) h[i] = h[0];
}

// 0 free hour, 1 heating, 2 cooling.
int Control(float t, float th, float tc) {
  if (th > 0 && t < th) return 1;
  if (tc > 0 && t > tc) return 2;
  return 0;
}

float Completo(const float h[24]) { return PonderaCompleto(h); }

// Stores the hour's demand of a held hour (control 1 heating, 2 cooling); a demand of the other
// sign is no demand.
void GuardaDemanda(Recinto& r, int hora, int control, float demanda) {
  r.DemandaCalefaccion[hora] = control == 1 && !(demanda > 0) ? demanda : 0.0f;
  r.DemandaRefrigeracion[hora] = control == 2 && !(demanda < 0) ? demanda : 0.0f;
}
float Parcial(const float h[24]) { return PonderaParcial(h); }

}  // namespace

void calculo::CalcBalanceRecintoTf2(Registrador& registro, const std::string& zonaClimatica, int zona,
                                    int hora, float ventilacion, float infiltracion, float capacidad,
                                    float& calefaccion, float& refrigeracion) {
  std::unique_ptr<CacheRecinto> temporal;
  EstadoBalance e;
  PreparaBalance(registro, zona, hora, temporal, e);
  Recinto& r = *e.recinto;
  EstadoZona& z = GetEstadoZona(zona);
  const float v = ventilacion, i = infiltracion, c = capacidad;
  float tp[24] = {};
  for (int k = 1; k <= 23; ++k) tp[k] = hora - k >= 1 ? r.Tf[hora - k] : 20.0f;
  const SumasRespuesta s = SumasPasadas(e, tp, 1);
  const float tPrevia = hora > 1 ? r.Tf[hora - 1] : 20.0f;

  const float n = 22.5f * e.G + e.Qop + s.s0 + e.Qsol + e.UAw * e.Te + e.Kb * e.Te + (e.qi + e.qr) * e.Af +
                  (v + i) * e.Te + s.s19 + s.s20 + c * tPrevia;
  const float d = e.R20[0] + e.R19[0] + e.R0[0] - e.UAw - e.Kb - (v + i) - c;
  if (!std::isfinite(n) || !std::isfinite(d)) {
    TerminaBalance(e, HoraSinBalance(r, hora), e.qi * e.Af, v, i, calefaccion, refrigeracion);
    return;
  }
  float tLibre = n / (-d);
  if (d == 0 || !std::isfinite(tLibre)) tLibre = tPrevia;

  float* const historias[9] = {z.HistTf2Ventilacion, z.HistTf2Capacidad, z.HistTf2Opacos,
                               z.HistTf2Solar,       z.HistTf2Huecos,    z.HistTf2Puentes,
                               z.HistTf2CargasRad,   z.HistTf2Masa,      z.HistTf2Forjados};
  for (float* h : historias) Desplaza(h);
  const int control = Control(tLibre, e.Th, e.Tc);
  const float t = control == 1 ? e.Th : control == 2 ? e.Tc : tLibre;
  r.Tf[hora] = t;
  z.HistTf2Ventilacion[0] = (v + i) * (e.Te - t);
  z.HistTf2Capacidad[0] = (tPrevia - t) * c;
  z.HistTf2Opacos[0] = 22.5f * e.G + e.Qop + s.s0 + e.R0[0] * t;
  z.HistTf2Solar[0] = e.Qsol;
  z.HistTf2Huecos[0] = 0.54f * e.UAw * (e.Te - t);
  z.HistTf2Puentes[0] = (e.Te - t) * e.Kb;
  z.HistTf2CargasRad[0] = e.qr * e.Af;
  z.HistTf2Masa[0] = e.R19[0] * t + s.s19;
  z.HistTf2Forjados[0] = e.R20[0] * t + s.s20;
  if (hora == 1) {
    for (float* h : historias) Llena(h);
  }

  float demanda = 0;
  if (control != 0) {
    const float opacos = Completo(z.HistTf2Opacos);
    const float solar = Completo(z.HistTf2Solar);
    const float huecos = 0.46f * e.UAw * (e.Te - t) + Completo(z.HistTf2Huecos);
    const float puentes = (e.Te - t) * e.Kb;
    const float internas = e.qi * e.Af + Completo(z.HistTf2CargasRad);
    const float masa = Completo(z.HistTf2Masa);
    const float forjados = Completo(z.HistTf2Forjados);
    const float aire = (v + i) * (e.Te - t);
    const float almacen = (tPrevia - t) * c;
    demanda = opacos + solar + huecos + puentes + internas + masa + forjados + aire + almacen;
  }
  GuardaDemanda(r, hora, control, demanda);
  TerminaBalance(e, t, e.qi * e.Af, v, i, calefaccion, refrigeracion);
}

void calculo::CalcBalanceRecintoTf3(Registrador& registro, const std::string& zonaClimatica, int zona,
                                    int hora, float ventilacion, float infiltracion, float capacidad,
                                    float& calefaccion, float& refrigeracion) {
  std::unique_ptr<CacheRecinto> temporal;
  EstadoBalance e;
  PreparaBalance(registro, zona, hora, temporal, e);
  Recinto& r = *e.recinto;
  EstadoZona& z = GetEstadoZona(zona);
  const float v = ventilacion, i = infiltracion, c = capacidad;
  const float phi0 = PonderaInicial();
  float tp[24] = {};
  for (int k = 1; k <= 23; ++k) tp[k] = hora - k >= 1 ? r.Tf[hora - k] : 20.0f;
  const SumasRespuesta s = SumasPasadas(e, tp, 1);
  const float tPrevia = hora > 1 ? r.Tf[hora - 1] : 20.0f;

  float* const historias[7] = {z.HistTf3Opacos,    z.HistTf3Solar,   z.HistTf3Masa,  z.HistTf3Forjados,
                               z.HistTf3CargasRad, z.HistTf3Puentes, z.HistTf3Huecos};
  for (float* h : historias) Desplaza(h);
  z.HistTf3Opacos[0] = 22.5f * e.G + e.Qop + s.s0;
  z.HistTf3Solar[0] = e.Qsol;
  z.HistTf3Masa[0] = s.s19;
  z.HistTf3Forjados[0] = s.s20;
  z.HistTf3CargasRad[0] = e.qr * e.Af;
  z.HistTf3Puentes[0] = e.Kb * e.Te;
  z.HistTf3Huecos[0] = e.UAw * e.Te;
  for (int k = 1; k <= 23; ++k) {
    z.HistTf3PasadoOpacos[k] = e.R0[0] * tp[k];
    z.HistTf3PasadoMasa[k] = e.R19[0] * tp[k];
    z.HistTf3PasadoForjados[k] = e.R20[0] * tp[k];
    z.HistTf3PasadoPuentes[k] = -e.Kb * tp[k];
    z.HistTf3PasadoHuecos[k] = -e.UAw * tp[k];
  }
  const float ppOpacos = Parcial(z.HistTf3PasadoOpacos);
  const float ppMasa = Parcial(z.HistTf3PasadoMasa);
  const float ppForjados = Parcial(z.HistTf3PasadoForjados);
  const float ppPuentes = Parcial(z.HistTf3PasadoPuentes);
  const float ppHuecos = Parcial(z.HistTf3PasadoHuecos);
  if (hora == 1) {
    for (float* h : historias) Llena(h);
  }
  const float pcOpacos = Completo(z.HistTf3Opacos);
  const float pcSolar = Completo(z.HistTf3Solar);
  const float pcMasa = Completo(z.HistTf3Masa);
  const float pcForjados = Completo(z.HistTf3Forjados);
  const float pcCargasRad = Completo(z.HistTf3CargasRad);
  const float pcPuentes = Completo(z.HistTf3Puentes);
  const float pcHuecos = Completo(z.HistTf3Huecos);

  const float n = (v + i) * e.Te + pcOpacos + ppOpacos + pcSolar + ppHuecos + pcHuecos + ppPuentes +
                  pcPuentes + e.qi * e.Af + pcCargasRad + ppMasa + pcMasa + ppForjados + pcForjados +
                  c * tPrevia;
  const float d = phi0 * (e.R20[0] + e.R19[0] + e.R0[0] - e.UAw - e.Kb) - (v + i) - c;
  if (!std::isfinite(n) || !std::isfinite(d)) {
    TerminaBalance(e, HoraSinBalance(r, hora), e.qi * e.Af + pcCargasRad, v, i, calefaccion, refrigeracion);
    return;
  }
  float tLibre = n / (-d);
  if (d == 0 || !std::isfinite(tLibre)) tLibre = tPrevia;

  const int control = Control(tLibre, e.Th, e.Tc);
  const float t = control == 1 ? e.Th : control == 2 ? e.Tc : tLibre;
  r.Tf[hora] = t;
  const float internas = e.qi * e.Af + pcCargasRad;
  float demanda = 0;
  if (control != 0) {
    const float opacos = pcOpacos + ppOpacos + phi0 * e.R0[0] * t;
    const float huecos = pcHuecos + ppHuecos - phi0 * e.UAw * t;
    const float puentes = pcPuentes + ppPuentes - phi0 * e.Kb * t;
    const float masa = pcMasa + ppMasa + phi0 * e.R19[0] * t;
    const float forjados = pcForjados + ppForjados + phi0 * e.R20[0] * t;
    const float aire = (v + i) * (e.Te - t);
    const float almacen = (tPrevia - t) * c;
    demanda = opacos + pcSolar + huecos + puentes + internas + masa + forjados + aire + almacen;
  }
  GuardaDemanda(r, hora, control, demanda);
  TerminaBalance(e, t, internas, v, i, calefaccion, refrigeracion);
}

namespace {

// What "TRS" and "TRS2" share up to the solution of the two nodes.
struct DosNodos {
  float tep, ts1, t1;      // previous outdoor, surface and air temperatures
  float phi0, ka, kw, rs;  // current-hour factor, conductances (W/K)
  float qr, qc;            // radiant and convective internal gains, W
  float h;                 // surface-air conductance, W/K
  float p;                 // weighted flows reaching the surfaces, W
};

}  // namespace

// Two-node balance; `segunda` selects the "TRS2" discretisation. False, with nothing stored, when
// its terms are not all finite numbers (HoraSinBalance).
static bool BalanceDosNodos(calculo& calc, calculo::EstadoZona& z, calculo::EstadoBalance& e, bool segunda,
                            float v, float i, float c, float& t, float& demanda, int& control) {
  Recinto& r = *e.recinto;
  const int hora = e.hora;
  float tsp[24] = {};
  for (int k = 1; k <= 23; ++k) tsp[k] = hora - k >= 1 ? r.Tx[hora - k] : 22.5f;
  const SumasRespuesta s = SumasPasadas(e, tsp, 1);

  DosNodos n;
  if (hora == 1) {
    n.tep = calc.TSE[1];
    n.ts1 = 22.5f;
    n.t1 = 22.5f;
  } else {
    n.tep = calc.TSE[hora - 1];
    n.ts1 = r.Tx[hora - 1];
    n.t1 = r.Tf[hora - 1];
  }
  n.phi0 = PonderaInicial();
  n.ka = 0.46f * e.UAw + i + v + e.Kb;
  n.kw = 0.54f * n.phi0 * e.UAw + n.ka;
  n.rs = e.R20[0] + e.R19[0] + e.R0[0];
  n.qr = e.qr * e.Af;
  n.qc = e.qi * e.Af;
  const float area = r.AreaTotal + r.AreaTotal1 + r.AreaTotal2;
  n.h = (5.0f + 5.0f) * 5.0f * area / (2.0f * 5.0f);

  Desplaza(z.HistTRSFlujos);
  Desplaza(z.HistTRSSuperficie);
  z.HistTRSFlujos[0] = 22.5f * e.G + e.Qop + s.s0 + s.s19 + s.s20 + e.Qsol + n.qr;
  if (hora == 1) {
    z.HistTRSSuperficie[0] = 22.5f * n.rs + (2.0f * e.Te - 45.0f) * 0.54f * e.UAw * 0.5f;
    Llena(z.HistTRSFlujos);
    Llena(z.HistTRSSuperficie);
  }
  n.p = Completo(z.HistTRSFlujos) + Parcial(z.HistTRSSuperficie) + n.qc;

  const float te = e.Te;
  float ts = 0;
  if (!segunda) {
    const float ee = -n.h - c - 0.5f * n.ka;
    const float a = -n.h / ee;
    const float b = ((n.ts1 - n.t1) * (-n.h) - c * n.t1 - n.qc - (te + n.tep - n.t1) * 0.5f * n.ka) / ee;
    ts = ((te + n.tep - b - n.t1) * 0.5f * n.kw - c * (b - n.t1) + n.p) /
         (0.5f * n.kw * a + c * a - n.phi0 * n.rs);
    t = a * ts + b;
  } else {
    const float ee = -2.0f * n.h - c - n.ka;
    const float a = -n.h / ee;
    const float b = (-n.h * n.ts1 - c * n.t1 - n.qc - (te + n.tep) * 0.5f * n.ka) / ee;
    ts = ((te + n.tep - b) * 0.5f * n.kw - c * (b - n.t1) + n.p) / (n.kw * a + c * a - n.phi0 * n.rs);
    t = a * ts + b;
  }
  // A zone with no exchange at all has no solution: it keeps its previous temperatures. Terms
  // that are not finite are no such zone.
  if (!std::isfinite(ts) || !std::isfinite(t)) {
    for (const float termino : {n.p, n.ka, n.kw, n.rs, n.h, n.qc, c, te, n.tep, n.ts1, n.t1})
      if (!std::isfinite(termino)) return false;
    ts = n.ts1;
    t = n.t1;
  }
  z.HistTRSSuperficie[0] = segunda ? n.rs * ts + (te + n.tep - t) * 0.54f * e.UAw * 0.5f
                                   : n.rs * ts + (te + n.tep - t - n.t1) * 0.54f * e.UAw * 0.5f;
  r.Tx[hora] = ts;
  r.Tf[hora] = t;

  control = Control(t, e.Th, e.Tc);
  demanda = 0;
  if (control == 0) return true;
  const float consigna = control == 1 ? e.Th : e.Tc;
  t = consigna;
  r.Tf[hora] = consigna;
  float m = 0;
  if (!segunda) {
    ts = ((n.p - n.qc) + 0.54f * n.phi0 * e.UAw * 0.5f * (te + n.tep - consigna - n.t1) -
          n.h * (n.ts1 - consigna - n.t1)) /
         (n.h - n.phi0 * n.rs);
    const float tq = control == 2 ? n.t1 : consigna;
    const float x = (n.p - n.qc) + n.phi0 * (n.rs * ts + 0.54f * e.UAw * 0.5f * (te + n.tep - consigna - tq));
    m = (consigna - tq) * c - x - n.qc - 0.5f * n.ka * (te + n.tep - consigna - tq);
  } else {
    ts = ((n.p - n.qc) + 0.54f * n.phi0 * e.UAw * 0.5f * (te + n.tep - 2.0f * consigna) -
          n.h * (n.ts1 - 2.0f * consigna)) /
         (n.h - n.phi0 * n.rs);
    m = (consigna - n.t1) * c - n.h * (ts + n.ts1 - 2.0f * consigna) - n.qc -
        0.5f * n.ka * (te + n.tep - 2.0f * consigna);
  }
  if (!std::isfinite(ts)) ts = n.ts1;
  r.Tx[hora] = ts;
  demanda = -m;
  return true;
}

void calculo::CalcBalanceRecintoTRS(Registrador& registro, const std::string& zonaClimatica, int zona,
                                    int hora, float ventilacion, float infiltracion, float capacidad,
                                    float& calefaccion, float& refrigeracion) {
  std::unique_ptr<CacheRecinto> temporal;
  EstadoBalance e;
  PreparaBalance(registro, zona, hora, temporal, e);
  float t = 0, demanda = 0;
  int control = 0;
  if (BalanceDosNodos(*this, GetEstadoZona(zona), e, false, ventilacion, infiltracion, capacidad, t, demanda,
                      control))
    GuardaDemanda(*e.recinto, hora, control, demanda);
  else
    t = HoraSinBalance(*e.recinto, hora);
  TerminaBalance(e, t, e.qi * e.Af + e.qr * e.Af, ventilacion, infiltracion, calefaccion, refrigeracion);
}

void calculo::CalcBalanceRecintoTRS2(Registrador& registro, const std::string& zonaClimatica, int zona,
                                     int hora, float ventilacion, float infiltracion, float capacidad,
                                     float& calefaccion, float& refrigeracion) {
  std::unique_ptr<CacheRecinto> temporal;
  EstadoBalance e;
  PreparaBalance(registro, zona, hora, temporal, e);
  float t = 0, demanda = 0;
  int control = 0;
  if (BalanceDosNodos(*this, GetEstadoZona(zona), e, true, ventilacion, infiltracion, capacidad, t, demanda,
                      control))
    GuardaDemanda(*e.recinto, hora, control, demanda);
  else
    t = HoraSinBalance(*e.recinto, hora);
  TerminaBalance(e, t, e.qi * e.Af + e.qr * e.Af, ventilacion, infiltracion, calefaccion, refrigeracion);
}
