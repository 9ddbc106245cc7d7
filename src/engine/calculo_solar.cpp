// Hourly solar gains through the windows and skylights of one zone, written into the hour's slot
// of the window series (W).
//
// The gain of a column is the hour's irradiance on the column's orientation times the zone's
// opening area of the column times an effective solar factor F of glass and frame:
//   F = ((1 - f/100) x g x c x v + f/100 x 0.028 x Uf) x q,
// f the frame share (%), g the glass solar factor, c the column's factor (reference building),
// v = 0.7 for residential summer hours (shutters), q the group's seasonal multiplier. Vertical
// windows facing west to east see the north irradiance on their shaded part (AreaSombra, set
// monthly by the window shading) and their own on the rest, times the factor of their fixed
// shading element; skylights blend 30 % of the facade and 70 % of the horizontal irradiance and
// carry the factor of their well. The column keeps its shading factors for the HE1 report.
//
// Speed: the series of every zone, group and column, and the shading factors of every column, are
// found once per run (when the series are made) and reused while the run's hours last; outside a
// run they are looked up and worked out at each call.
//
// Pitfall: a residential zone is offered every column with openings, also those it has none in;
// a column whose series the registry does not hold is skipped for that zone.
#include <string>

#include "Edificio.h"
#include "Huecos.h"
#include "Recinto.h"
#include "Registrador.h"
#include "engine/calculo.h"
#include "engine/calculo_envolvente.h"

namespace {

// The shading factors of column k (1..5 for windows and doors; any for skylights) of a group:
// fixed element (or skylight well), setback and overhang.
struct Modificadores {
  float elementos, retranqueo, voladizo;
};

Modificadores ModificadoresColumna(calculo& c, const Huecos& g, int k) {
  if (k == 7 || g.TipoHueco == 2) {
    const float fl = c.GetFactorSombraLucernario(g.Ancho, g.Alto, g.LongitudAlero);
    return {fl, 1, 1};
  }
  if (k == 0) return {1, 1, 1};
  return {c.GetFactorSombraDispositivo(g.IndiceSombraFija, kOrientacionCorta[k]),
          c.GetFactorSombraRetranqueo(g.Retranqueo, g.Ancho, g.Alto, k),
          c.GetFactorSombraVoladizo(g.LongitudAlero, g.DistanciaAlero, g.Alto, k)};
}

}  // namespace

bool calculo::SeriesHuecosGuardadas(const Registrador& registro) const {
  // The run's hours keep the registry whole (its lists are active only while they last).
  return m_cacheActiva && m_registroHuecos == &registro && m_numRecintosHuecos == Edif->GetNumRecintos() &&
         m_numGruposHuecos == Edif->GetNumHuecos();
}

void calculo::GuardaSeriesHuecos(Registrador& registro) {
  const int numRecintos = Edif->GetNumRecintos();
  const int numGrupos = Edif->GetNumHuecos();
  m_registroHuecos = &registro;
  m_numRecintosHuecos = numRecintos;
  m_numGruposHuecos = numGrupos;
  m_seriesHuecos.assign(static_cast<size_t>(numRecintos) * numGrupos * 8, nullptr);
  m_factoresHuecos.assign(static_cast<size_t>(numGrupos) * 8 * 3, 1.0f);
  for (int g = 0; g < numGrupos; ++g) {
    const Huecos* grupo = Edif->GetHuecos(g);
    for (int k = 0; k < 8; ++k) {
      const char* sufijo = SufijoColumna(k, grupo->TipoHueco);
      if (sufijo == nullptr) continue;
      const Modificadores m = ModificadoresColumna(*this, *grupo, k);
      float* f = &m_factoresHuecos[(static_cast<size_t>(g) * 8 + k) * 3];
      f[0] = m.elementos, f[1] = m.retranqueo, f[2] = m.voladizo;
      for (int z = 0; z < numRecintos; ++z)
        m_seriesHuecos[(static_cast<size_t>(z) * numGrupos + g) * 8 + k] =
            registro.Find(ClaveSerieHueco(z, sufijo, g + 1));
    }
  }
}

void calculo::CalcGananciasHuecosHora(int hora, int zona, Registrador& registro) {
  // Read in place: this runs for every hour and zone, and nothing here changes the run summary.
  const BaseCalculo& base = Base;
  const int mes = GetMesDeHora(static_cast<float>(hora));
  const bool verano = EsMesVerano(mes);
  const int tipo = Contexto().tipo;
  const double v = verano && (tipo == 0 || tipo == 1) ? static_cast<double>(0.7f) : 1.0;
  const Recinto* recinto = Edif->GetRecinto(zona);
  const float* irradiancia[8] = {IRADN, IRADO, IRADSO, IRADS, IRADSE, IRADE, nullptr, IRADH};
  static constexpr int kColumnas[7] = {0, 1, 2, 3, 4, 5, 7};
  // During a run the series and the shading factors were found when the series were made (a
  // zone's series exists exactly when it has openings in a column with area); otherwise look up.
  const bool guardadas = SeriesHuecosGuardadas(registro);

  const int numGrupos = Edif->GetNumHuecos();
  for (int g = 0; g < numGrupos; ++g) {
    Huecos* grupo = Edif->GetHuecos(g);
    const bool lucernario = grupo->TipoHueco == 2;
    const double gv = base.GVidrioMejora != 0 ? base.GVidrioMejora : grupo->FSCristal;
    const double uf = base.UMarcoMejora != 0 ? base.UMarcoMejora : grupo->UMarco;
    const double f = grupo->FraccionMarco;
    for (int k : kColumnas) {
      ColumnaHuecos* col = grupo->GetColumna(k);
      if (!(col->Area > 0)) continue;
      Valores* serie = nullptr;
      Modificadores m{};
      if (guardadas) {
        serie = m_seriesHuecos[(static_cast<size_t>(zona) * numGrupos + g) * 8 + k];
        if (serie == nullptr) continue;
        const float* factores = &m_factoresHuecos[(static_cast<size_t>(g) * 8 + k) * 3];
        m = {factores[0], factores[1], factores[2]};
      } else {
        if (tipo > 1 && CuentaHuecosRecinto(*col, recinto) == 0) continue;
        serie = registro.Find(ClaveSerieHueco(zona, SufijoColumna(k, grupo->TipoHueco), g + 1));
        if (serie == nullptr) continue;
        m = ModificadoresColumna(*this, *grupo, k);
      }

      double x = 0, q = 0;
      if (verano) {
        x = static_cast<double>(col->FactorFS) * gv * v;
        q = base.MultiplicadorFSMejora != 0 ? base.MultiplicadorFSMejora : grupo->MultFSVerano;
      } else {
        x = static_cast<double>(col->FactorFS) * gv;
        q = grupo->MultFSInvierno;
      }
      const float fs = F32(((1 - 0.01 * f) * x + f * (0.028 * uf) * 0.01) * q);

      const double c1 = serie->Area;
      const double ik = irradiancia[k][hora];
      const double ih = IRADH[hora];
      double ganancia = 0;
      if (k == 7) {
        col->FactorSombraFija = m.elementos;
        ganancia = c1 * ih * (static_cast<double>(fs) * m.elementos);
      } else if (lucernario) {
        if (k != 0) col->FactorSombraFija = m.elementos;
        ganancia = c1 * (static_cast<double>(fs) * m.elementos) * (0.3 * ik + 0.7 * ih);
      } else if (k == 0) {
        ganancia = c1 * ik * fs;
      } else {
        col->FactorSombraFija = m.elementos;
        col->FactorRetranqueo = m.retranqueo;
        col->FactorAlero = m.voladizo;
        const float fPrima = F32(static_cast<double>(fs) * m.elementos);
        const double c2 = serie->AreaSombra;
        ganancia = (c2 * IRADN[hora] + (c1 - c2) * ik) * fPrima;
      }
      serie->Valor[hora] = F32(ganancia);
    }
  }
}
