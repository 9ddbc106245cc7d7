// Window properties of a calculation run: the U-value of every opening group by hour of the day
// with and without shutters, its solar factor, and per zone the air leakage of shutter boxes and
// windows and the window conductance by hour of the day.
//
// U of an opening (W/m2K) = ((100 - f) x Ug + f x Uf) / 100, f the frame share in %. A shutter
// closed at night adds 0.165 m2K/W to 30 % of the opening: Us = U x (0.3 / (0.165 U + 1) + 0.7).
// Residential buildings close them in summer from hour 6 to 21 and in winter outside 8 to 15;
// tertiary buildings never. Tables by hour of the day have 25 entries, 1..24 used.
//
// A zone's share of a column is the column's area x (openings in the zone / openings of the
// column); an opening whose zone is not in the building belongs to no zone but still counts in
// the column, so it does not enlarge the shares of the others.
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

// Area (m2) of the openings of column `c` that lie in zone `r`, and their number.
float CuotaColumna(const ColumnaHuecos& c, const Recinto* r, int& n) {
  n = CuentaHuecosRecinto(c, r);
  if (n == 0) return 0;
  return F32(static_cast<double>(c.Area) * n / c.GetNumHuecos());
}

}  // namespace

void calculo::CalcPropiedadesHuecos() {
  const BaseCalculo base = GetBaseCalculo();
  const bool terciario = EsTerciario(Edif->GetDatosGenerales());
  const int numGrupos = Edif->GetNumHuecos();
  for (int g = 0; g < numGrupos; ++g) {
    Huecos* grupo = Edif->GetHuecos(g);
    const double ug = base.UVidrioMejora != 0 ? base.UVidrioMejora : grupo->UCristal;
    const double uf = base.UMarcoMejora != 0 ? base.UMarcoMejora : grupo->UMarco;
    const double f = grupo->FraccionMarco;
    const float u = F32(((100 - f) * ug + f * uf) * 0.01);
    const float us = F32(u * (0.3 / (0.165 * u + 1) + 0.7));
    for (int h = 1; h <= 24; ++h) {
      if (terciario) {
        grupo->UHorariaVerano[h] = u;
        grupo->UHorariaInvierno[h] = u;
      } else {
        grupo->UHorariaVerano[h] = h >= 6 && h <= 21 ? us : u;
        grupo->UHorariaInvierno[h] = h >= 8 && h <= 15 ? u : us;
      }
    }
    const double gs = base.GVidrioMejora != 0 ? base.GVidrioMejora : grupo->FSCristal;
    grupo->UHueco = u;
    grupo->FSHueco = F32((1 - 0.01 * f) * gs + 0.01 * f * 0.028 * uf);
  }
}

void calculo::CalcPerimetroHuecos() {
  const BaseCalculo base = GetBaseCalculo();
  const int numRecintos = Edif->GetNumRecintos();
  const int numGrupos = Edif->GetNumHuecos();
  for (int z = 0; z < numRecintos; ++z) {
    Recinto* r = Edif->GetRecinto(z);
    r->InfiltracionCajas = 0;
    r->InfiltracionVentanas = 0;
    for (int g = 0; g < numGrupos; ++g) {
      const Huecos* grupo = Edif->GetHuecos(g);
      float numero = 0;  // the group's openings in the zone
      float area = 0;    // their area, m2
      for (int k = 0; k < Huecos::kNumColumnas; ++k) {
        const ColumnaHuecos* c = grupo->GetColumna(k);
        if (c->GetNumHuecos() == 0) continue;
        int n = 0;
        const float cuota = CuotaColumna(*c, r, n);
        if (n == 0) continue;
        numero += static_cast<float>(n);
        area += cuota;
      }
      // Each opening has 2 x (width + 0.3) m of shutter-box joint.
      if (grupo->CajaPersiana == 0)
        Acumula(r->InfiltracionCajas,
                static_cast<double>(grupo->VinfCaja) * ((grupo->Ancho + 0.3) * 2) * numero);
      const float p = base.PermeabilidadMejora != 0 ? base.PermeabilidadMejora : grupo->Permeabilidad;
      Acumula(r->InfiltracionVentanas, static_cast<double>(p) * area);
    }
  }
}

void calculo::CalcConductanciaHuecos() {
  const int numRecintos = Edif->GetNumRecintos();
  const int numGrupos = Edif->GetNumHuecos();
  for (int z = 0; z < numRecintos; ++z) {
    Recinto* r = Edif->GetRecinto(z);
    for (int h = 1; h <= 24; ++h) {
      r->UHuecosVerano[h] = 0;
      r->UHuecosInvierno[h] = 0;
      for (int g = 0; g < numGrupos; ++g) {
        const Huecos* grupo = Edif->GetHuecos(g);
        for (int k = 0; k < Huecos::kNumColumnas; ++k) {
          const ColumnaHuecos* c = grupo->GetColumna(k);
          if (c->GetNumHuecos() == 0) continue;
          int n = 0;
          const double cuota = CuotaColumna(*c, r, n);
          if (n == 0) continue;
          Acumula(r->UHuecosVerano[h], cuota * c->FactorU * grupo->MultUVerano * grupo->UHorariaVerano[h]);
          Acumula(r->UHuecosInvierno[h],
                  cuota * c->FactorU * grupo->MultUInvierno * grupo->UHorariaInvierno[h]);
        }
      }
    }
  }
}
