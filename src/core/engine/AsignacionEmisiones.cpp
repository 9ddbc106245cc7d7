// The monthly CO2 of each heat-flow series; see AsignacionEmisiones.h.
#include "core/engine/AsignacionEmisiones.h"

#include <cmath>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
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

// The split over the building's hourly heating demand `calef` (negative) and cooling demand
// `refrig` (index 1..8760) and its floor area.
void Asigna(const float* calef, const float* refrig, float area, Registrador& registro, float eh, float ec) {
  constexpr int kHoras = 8760;
  constexpr int kPrimerMes = 8760;  // the month m is entry 8760 + m

  // The series that take part, in the registry's key order.
  std::vector<Valores*> series;
  for (auto& [clave, valores] : registro) {
    for (int mes = 1; mes <= 12; ++mes) valores.Valor[kPrimerMes + mes] = 0;
    if (EsCausaEmisiones(valores.Grupo)) series.push_back(&valores);
  }
  // A calculation with figures that are not finite (a floor area of 1e-30 m2) shares nothing: the
  // results say why it cannot be rated, and the pies show no NaN.
  if (area == 0.0f || !std::isfinite(area)) return;

  // First pass: the flows that leave a zone while the building needs heating, and those that
  // enter one while it needs cooling.
  float sh = 0;
  float sc = 0;
  for (int h = 1; h <= kHoras; ++h) {
    const bool invierno = MesDeCalefaccion(h);
    const bool calefaccion = invierno && calef[h] < 0;
    const bool refrigeracion = !invierno && refrig[h] > 0;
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
    const bool calefaccion = invierno && calef[h] < 0;
    const bool refrigeracion = !invierno && refrig[h] > 0;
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

}  // namespace

void AsignaEmisionesMensuales(const Edificio& edificio, Registrador& registro, float eh, float ec) {
  const int n = edificio.GetNumRecintos();
  if (n == 1) {
    const Recinto& zona = *edificio.GetRecinto(0);
    Asigna(zona.DemandaCalefaccion, zona.DemandaRefrigeracion, zona.Superficie, registro, eh, ec);
    return;
  }
  // The building's demand of each hour: the sums over the zones with floor area, as its systems
  // meet it. A building without zones has no demand: every share is 0.
  std::vector<float> calef(static_cast<size_t>(DatosRecinto::kNumHoras), 0.0f);
  std::vector<float> refrig(static_cast<size_t>(DatosRecinto::kNumHoras), 0.0f);
  for (int z = 0; z < n; ++z) {
    const Recinto& zona = *edificio.GetRecinto(z);
    if (!(zona.Superficie > 0)) continue;
    for (int h = 1; h < DatosRecinto::kNumHoras; ++h) {
      calef[static_cast<size_t>(h)] += zona.DemandaCalefaccion[h];
      refrig[static_cast<size_t>(h)] += zona.DemandaRefrigeracion[h];
    }
  }
  Asigna(calef.data(), refrig.data(), n > 0 ? SuperficieEdificio(edificio) : 0.0f, registro, eh, ec);
}
