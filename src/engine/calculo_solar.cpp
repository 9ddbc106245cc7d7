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
// Speed: the series of every zone, group and column are found once per run (when they are made)
// and reused while the run's hours last; outside a run they are looked up by key.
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

Valores* calculo::GetSerieHueco(Registrador& registro, int zona, int grupo, int columna) {
  const int numGrupos = Edif->GetNumHuecos();
  const bool cacheValida = m_registroHuecos == &registro && GetCacheRecinto(zona) != nullptr &&
                           m_numRecintosHuecos == Edif->GetNumRecintos() && m_numGruposHuecos == numGrupos;
  if (cacheValida) return m_seriesHuecos[(static_cast<size_t>(zona) * numGrupos + grupo) * 8 + columna];
  const Huecos* g = Edif->GetHuecos(grupo);
  const char* sufijo = SufijoColumna(columna, g->TipoHueco);
  return sufijo != nullptr ? registro.Find(ClaveSerieHueco(zona, sufijo, grupo + 1)) : nullptr;
}

void calculo::GuardaSeriesHuecos(Registrador& registro) {
  const int numRecintos = Edif->GetNumRecintos();
  const int numGrupos = Edif->GetNumHuecos();
  m_registroHuecos = &registro;
  m_numRecintosHuecos = numRecintos;
  m_numGruposHuecos = numGrupos;
  m_seriesHuecos.assign(static_cast<size_t>(numRecintos) * numGrupos * 8, nullptr);
  for (int z = 0; z < numRecintos; ++z)
    for (int g = 0; g < numGrupos; ++g) {
      const Huecos* grupo = Edif->GetHuecos(g);
      for (int k = 0; k < 8; ++k) {
        const char* sufijo = SufijoColumna(k, grupo->TipoHueco);
        if (sufijo == nullptr) continue;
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
      if (tipo > 1 && CuentaHuecosRecinto(*col, recinto) == 0) continue;
      Valores* serie = GetSerieHueco(registro, zona, g, k);
      if (serie == nullptr) continue;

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
        const float fl = GetFactorSombraLucernario(grupo->Ancho, grupo->Alto, grupo->LongitudAlero);
        col->FactorSombraFija = fl;
        ganancia = c1 * ih * (static_cast<double>(fs) * fl);
      } else if (lucernario) {
        const float fl = GetFactorSombraLucernario(grupo->Ancho, grupo->Alto, grupo->LongitudAlero);
        if (k != 0) col->FactorSombraFija = fl;
        ganancia = c1 * (static_cast<double>(fs) * fl) * (0.3 * ik + 0.7 * ih);
      } else if (k == 0) {
        ganancia = c1 * ik * fs;
      } else {
        col->FactorSombraFija = GetFactorSombraDispositivo(grupo->IndiceSombraFija, kOrientacionCorta[k]);
        col->FactorRetranqueo = GetFactorSombraRetranqueo(grupo->Retranqueo, grupo->Ancho, grupo->Alto, k);
        col->FactorAlero =
            GetFactorSombraVoladizo(grupo->LongitudAlero, grupo->DistanciaAlero, grupo->Alto, k);
        const float fPrima = F32(static_cast<double>(fs) * col->FactorSombraFija);
        const double c2 = serie->AreaSombra;
        ganancia = (c2 * IRADN[hora] + (c1 - c2) * ik) * fPrima;
      }
      serie->Valor[hora] = F32(ganancia);
    }
  }
}
