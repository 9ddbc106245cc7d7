// The monthly CO2 of each heat-flow series; see AsignacionEmisiones.h.
#include "core/engine/AsignacionEmisiones.h"

#include <cmath>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

bool EsCausaEmisiones(const std::string& grupo) {
  static const char* const kCausas[] = {"Opacos", "SemiTransp.", "Ventilacion", "PuentesT", "CargaInterna"};
  for (const char* causa : kCausas)
    if (grupo == causa) return true;
  return false;
}

namespace {

// Whether hour h (1..8760) lies in a heating month (1-5, 10-12).
bool MesDeCalefaccion(int h) {
  const int mes = TFunBas::GetMesDeHora(static_cast<float>(h));
  return mes <= 5 || mes >= 10;
}

}  // namespace

void AsignaEmisionesMensuales(const Recinto& primera, Registrador& registro, float eh, float ec) {
  constexpr int kHoras = 8760;
  constexpr int kPrimerMes = 8760;  // the month m is entry 8760 + m
  const float area = primera.Superficie;

  // The series that take part, in the registry's key order.
  std::vector<Valores*> series;
  for (auto& [clave, valores] : registro) {
    for (int mes = 1; mes <= 12; ++mes) valores.Valor[kPrimerMes + mes] = 0;
    if (EsCausaEmisiones(valores.Grupo)) series.push_back(&valores);
  }
  // A calculation with figures that are not finite (a floor area of 1e-30 m2) shares nothing: the
  // results say why it cannot be rated, and the pies show no NaN.
  if (area == 0.0f || !std::isfinite(area)) return;

  // First pass: the flows that leave the zone while it needs heating, and those that enter it
  // while it needs cooling.
  float sh = 0;
  float sc = 0;
  for (int h = 1; h <= kHoras; ++h) {
    const bool invierno = MesDeCalefaccion(h);
    const bool calefaccion = invierno && primera.DemandaCalefaccion[h] < 0;
    const bool refrigeracion = !invierno && primera.DemandaRefrigeracion[h] > 0;
    if (!calefaccion && !refrigeracion) continue;
    for (const Valores* valores : series) {
      const float v = valores->Valor[h];
      if (calefaccion && v < 0) sh = sh + v / area;
      if (refrigeracion && v > 0) sc = sc + v / area;
    }
  }
  float fh = sh == 0.0f ? 0.0f : eh / sh;
  float fc = sc == 0.0f ? 0.0f : ec / sc;
  if (!std::isfinite(fh)) fh = 0;
  if (!std::isfinite(fc)) fc = 0;

  // Second pass: each flow's share of the emissions, by month.
  for (int h = 1; h <= kHoras; ++h) {
    const bool invierno = MesDeCalefaccion(h);
    const bool calefaccion = invierno && primera.DemandaCalefaccion[h] < 0;
    const bool refrigeracion = !invierno && primera.DemandaRefrigeracion[h] > 0;
    if (!calefaccion && !refrigeracion) continue;
    const int entrada = kPrimerMes + TFunBas::GetMesDeHora(static_cast<float>(h));
    for (Valores* valores : series) {
      const float v = valores->Valor[h];
      if (calefaccion && v < 0) {
        const float producto = v * fh;
        const float parte = producto / area;
        if (std::isfinite(parte)) valores->Valor[entrada] = valores->Valor[entrada] + parte;
      }
      if (refrigeracion && v > 0) {
        const float producto = v * fc;
        const float parte = producto / area;
        if (std::isfinite(parte)) valores->Valor[entrada] = valores->Valor[entrada] + parte;
      }
    }
  }
}
