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
// Speed: the series of every zone, with their columns' shading factors and seasonal solar factors,
// are listed once per run (when the series are made) and the hours walk the zone's list; outside
// a run they are looked up and worked out at each call, by the same arithmetic.
//
// Pitfall: a residential zone is offered every column with openings, also those it has none in;
// a column whose series the registry does not hold is skipped for that zone.
#include <string>

#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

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

// The effective solar factor F of a column of group `g` in a summer or winter month; `v` is the
// shutters' summer factor (0.7 residential, 1 tertiary).
float FactorSolarEfectivo(const BaseCalculo& base, const Huecos& g, const ColumnaHuecos& col, bool verano,
                          double v) {
  const double gv = base.GVidrioMejora != 0 ? base.GVidrioMejora : g.FSCristal;
  const double uf = base.UMarcoMejora != 0 ? base.UMarcoMejora : g.UMarco;
  const double f = g.FraccionMarco;
  double x = 0, q = 0;
  if (verano) {
    x = static_cast<double>(col.FactorFS) * gv * v;
    q = base.MultiplicadorFSMejora != 0 ? base.MultiplicadorFSMejora : g.MultFSVerano;
  } else {
    x = static_cast<double>(col.FactorFS) * gv;
    q = g.MultFSInvierno;
  }
  return F32(((1 - 0.01 * f) * x + f * (0.028 * uf) * 0.01) * q);
}

// The summer factor of the shutters by building kind.
double FactorPersianasVerano(int tipo) { return tipo == 0 || tipo == 1 ? static_cast<double>(0.7f) : 1.0; }

// The gain of the hour (W) of series `serie` of column k, with the column's irradiance `ik`, the
// horizontal `ih` and the north `in` (W/m2); keeps the shading factors in the column.
float GananciaColumna(const Valores& serie, ColumnaHuecos& col, int k, bool lucernario, float fs,
                      const Modificadores& m, double ik, double ih, double in) {
  const double c1 = serie.Area;
  double ganancia = 0;
  if (k == 7) {
    col.FactorSombraFija = m.elementos;
    ganancia = c1 * ih * (static_cast<double>(fs) * m.elementos);
  } else if (lucernario) {
    if (k != 0) col.FactorSombraFija = m.elementos;
    ganancia = c1 * (static_cast<double>(fs) * m.elementos) * (0.3 * ik + 0.7 * ih);
  } else if (k == 0) {
    ganancia = c1 * ik * fs;
  } else {
    col.FactorSombraFija = m.elementos;
    col.FactorRetranqueo = m.retranqueo;
    col.FactorAlero = m.voladizo;
    const float fPrima = F32(static_cast<double>(fs) * m.elementos);
    const double c2 = serie.AreaSombra;
    ganancia = (c2 * in + (c1 - c2) * ik) * fPrima;
  }
  return F32(ganancia);
}

constexpr int kColumnas[7] = {0, 1, 2, 3, 4, 5, 7};

}  // namespace

bool calculo::SeriesHuecosGuardadas(const Registrador& registro) const {
  // The run's hours keep the registry whole (its lists are active only while they last).
  return m_cacheActiva && m_registroHuecos == &registro &&
         static_cast<int>(m_primeraGananciaHueco.size()) == Edif->GetNumRecintos() + 1 &&
         m_numGruposHuecos == Edif->GetNumHuecos();
}

void calculo::GuardaSeriesHuecos(Registrador& registro) {
  const int numRecintos = Edif->GetNumRecintos();
  const int numGrupos = Edif->GetNumHuecos();
  const BaseCalculo& base = Base;
  const double v = FactorPersianasVerano(TipologiaEntera(Edif->GetDatosGenerales()));
  m_registroHuecos = &registro;
  m_numGruposHuecos = numGrupos;
  m_gananciasHuecos.clear();
  m_primeraGananciaHueco.assign(1, 0);
  for (int z = 0; z < numRecintos; ++z) {
    for (int g = 0; g < numGrupos; ++g) {
      Huecos* grupo = Edif->GetHuecos(g);
      for (int k : kColumnas) {
        ColumnaHuecos* col = grupo->GetColumna(k);
        if (!(col->Area > 0)) continue;
        Valores* serie = registro.Find(ClaveSerieHueco(z, SufijoColumna(k, grupo->TipoHueco), g + 1));
        if (serie == nullptr) continue;
        const Modificadores m = ModificadoresColumna(*this, *grupo, k);
        m_gananciasHuecos.push_back(
            {serie, col, k, grupo->TipoHueco == 2, FactorSolarEfectivo(base, *grupo, *col, true, v),
             FactorSolarEfectivo(base, *grupo, *col, false, v), m.elementos, m.retranqueo, m.voladizo});
      }
    }
    m_primeraGananciaHueco.push_back(static_cast<int>(m_gananciasHuecos.size()));
  }
}

// The month's gains series by series, the column's kind decided once per series; each hour's
// value is the expression of GananciaColumna, so that the compiler may work several hours at once
// with the same results (see TALVO_BUCLE_VECTORIAL).
TALVO_BUCLE_VECTORIAL void calculo::GananciasHuecosMes(int primera, int ultima) {
  const bool verano = EsMesVerano(MesDeHora(primera));
  const int n = ultima - primera + 1;
  const float* irradiancia[8] = {IRADN, IRADO, IRADSO, IRADS, IRADSE, IRADE, nullptr, IRADH};
  const float* __restrict ih = IRADH + primera;
  const float* __restrict in = IRADN + primera;
  for (GananciaHueco& e : m_gananciasHuecos) {
    const float fs = verano ? e.fsVerano : e.fsInvierno;
    const float* __restrict ik = irradiancia[e.k] + primera;
    float* __restrict v = e.serie->Valor + primera;
    const double c1 = e.serie->Area;
    ColumnaHuecos& col = *e.columna;
    if (e.k == 7) {
      col.FactorSombraFija = e.elementos;
      const double f = static_cast<double>(fs) * e.elementos;
      for (int i = 0; i < n; ++i) v[i] = F32(c1 * static_cast<double>(ih[i]) * f);
    } else if (e.lucernario) {
      if (e.k != 0) col.FactorSombraFija = e.elementos;
      const double f = static_cast<double>(fs) * e.elementos;
      for (int i = 0; i < n; ++i)
        v[i] = F32(c1 * f * (0.3 * static_cast<double>(ik[i]) + 0.7 * static_cast<double>(ih[i])));
    } else if (e.k == 0) {
      for (int i = 0; i < n; ++i) v[i] = F32(c1 * static_cast<double>(ik[i]) * fs);
    } else {
      col.FactorSombraFija = e.elementos;
      col.FactorRetranqueo = e.retranqueo;
      col.FactorAlero = e.voladizo;
      const float fPrima = F32(static_cast<double>(fs) * e.elementos);
      const double c2 = e.serie->AreaSombra;
      for (int i = 0; i < n; ++i)
        v[i] = F32((c2 * static_cast<double>(in[i]) + (c1 - c2) * static_cast<double>(ik[i])) * fPrima);
    }
  }
}

void calculo::CalcGananciasHuecosHora(int hora, int zona, Registrador& registro) {
  const int mes = MesDeHora(hora);
  const bool verano = EsMesVerano(mes);
  const float* irradiancia[8] = {IRADN, IRADO, IRADSO, IRADS, IRADSE, IRADE, nullptr, IRADH};
  const double ih = IRADH[hora];
  const double in = IRADN[hora];

  // During a run: the zone's list (a zone's series exists exactly when it has openings in a
  // column with area).
  if (SeriesHuecosGuardadas(registro)) {
    const int fin = m_primeraGananciaHueco[zona + 1];
    for (int i = m_primeraGananciaHueco[zona]; i < fin; ++i) {
      GananciaHueco& e = m_gananciasHuecos[i];
      const Modificadores m{e.elementos, e.retranqueo, e.voladizo};
      e.serie->Valor[hora] =
          GananciaColumna(*e.serie, *e.columna, e.k, e.lucernario, verano ? e.fsVerano : e.fsInvierno, m,
                          irradiancia[e.k][hora], ih, in);
    }
    return;
  }

  // Outside a run: look every series up. Read in place: nothing here changes the run summary.
  const BaseCalculo& base = Base;
  const int tipo = Contexto().tipo;
  const double v = FactorPersianasVerano(tipo);
  const Recinto* recinto = Edif->GetRecinto(zona);
  const int numGrupos = Edif->GetNumHuecos();
  for (int g = 0; g < numGrupos; ++g) {
    Huecos* grupo = Edif->GetHuecos(g);
    for (int k : kColumnas) {
      ColumnaHuecos* col = grupo->GetColumna(k);
      if (!(col->Area > 0)) continue;
      if (tipo > 1 && CuentaHuecosRecinto(*col, recinto) == 0) continue;
      Valores* serie = registro.Find(ClaveSerieHueco(zona, SufijoColumna(k, grupo->TipoHueco), g + 1));
      if (serie == nullptr) continue;
      const Modificadores m = ModificadoresColumna(*this, *grupo, k);
      const float fs = FactorSolarEfectivo(base, *grupo, *col, verano, v);
      serie->Valor[hora] =
          GananciaColumna(*serie, *col, k, grupo->TipoHueco == 2, fs, m, irradiancia[k][hora], ih, in);
    }
  }
}
