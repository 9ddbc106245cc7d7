// The annual hourly loop: envelope preparation, 8760 hours over all zones, monthly sums, months
// of small demand, kWh, heating penalty and the annual demands.
//
// Monthly sums are single-precision sums, in Wh/m2, of the building's hourly heating (negative) or
// cooling (positive): the sum of the zones' demands of the hour over the sum of their floor areas
// (for one zone, its demand over its floor area). A month whose cooling is below
// 1500 Wh/m2 or whose heating is above -1200 Wh/m2 counts as 0 and its hours are zeroed in every
// zone. The zones' hourly series end the run in kWh per hour; the registry's stay in W.
//
// The hourly steps reach the registry through lists of each zone's entries made once after the
// preparation (see calculo::CacheRecinto), so an hour builds no key and allocates nothing. A zone
// of floor area 0 adds nothing to the per-area sums.
#include <span>

#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/engine/calculo_usos.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Ends the run's use of the registry lists, also when a step throws.
class ListasDeRun {
 public:
  explicit ListasDeRun(bool& activa) : activa_(activa) {}
  ~ListasDeRun() { activa_ = false; }
  ListasDeRun(const ListasDeRun&) = delete;
  ListasDeRun& operator=(const ListasDeRun&) = delete;

 private:
  bool& activa_;
};

// Ends the registry's reuse of its entries (BeginReuse), also when a step throws: the entries
// given back then get their hours zeroed.
class FinReuso {
 public:
  explicit FinReuso(Registrador& registro) : registro_(registro) {}
  ~FinReuso() {
    if (!hecho_) registro_.EndReuse();
  }
  FinReuso(const FinReuso&) = delete;
  FinReuso& operator=(const FinReuso&) = delete;
  void Termina(std::span<Valores* const> escritas) {
    hecho_ = true;
    registro_.EndReuse(escritas);
  }

 private:
  Registrador& registro_;
  bool hecho_ = false;
};

// Heating penalty: factor and addend (kWh/m2) by building kind and climate zone.
struct Penalizacion {
  float factor;
  float sumando;
};
Penalizacion PenalizacionDe(int tipo, const std::string& zona) {
  if (tipo == 0) return {1.05f, 2.0f};
  if (zona == "A1" || zona == "A2") return {1.05f, 1.0f};
  if (zona == "B4") return {1.12f, 0.0f};
  if (zona == "B3") return {1.07f, 0.0f};
  return {1.05f, 0.0f};
}

}  // namespace

void calculo::RunBucleHorario(Registrador& registro) {
  // Preparation, in this order: each step reads what the ones before it stored.
  CalcTotalesEdificio();
  registro.BeginReuse();  // the entries of the previous run keep their storage
  FinReuso finReuso(registro);
  CreateValoresOpacos(registro);
  CalcTransmitancias();
  CreateValoresHuecos(registro);
  CreateValoresCargas(registro);
  const int modo = ModoTrabajoCalculo(Modos());
  if (modo != 0 && modo != 3 && modo != 4) {
    CalcFactoresRespuestaTRS();
  } else {
    CalcFactoresRespuestaTf();
  }
  CalcTransmisionTerreno();
  CalcPuentesTermicos();
  CalcResumenEnvolvente();
  CalcPerimetroHuecos();
  CalcPropiedadesHuecos();
  CalcConductanciaHuecos();

  float calefMes[13] = {};
  float refrigMes[13] = {};
  int mesAnterior = 0;
  BaseCalculo base = GetBaseCalculo();

  // What the hours read of the building, once; and the registry lists of every zone.
  m_cacheActiva = false;
  Contexto();
  const int numRecintos = Edif->GetNumRecintos();
  m_cache.resize(numRecintos);
  if (numRecintos > 0) GetEstadoZona(numRecintos - 1);  // every zone's state, before the hours
  for (int z = 0; z < numRecintos; ++z) LlenaCacheRecinto(registro, z, m_cache[z]);
  ListasDeRun listas(m_cacheActiva);
  m_cacheActiva = true;
  m_horaAire = 0;
  if (m_usos != nullptr) m_usos->OlvidaZonas();  // the zones' uses may have changed since the last run
  // The solar gains and the opaque flows that do not read the zone temperature are worked out a
  // month at a time (see FlujosOpacosMes), from the window series CreateValoresHuecos listed.
  for (int z = 0; z < numRecintos; ++z) PreparaOpacosRun(m_cache[z]);
  // The entries the hours below write in full keep their old hours; the registry zeroes the rest.
  m_seriesEscritas.clear();
  for (const GananciaHueco& g : m_gananciasHuecos) m_seriesEscritas.push_back(g.serie);
  for (const CacheRecinto& c : m_cache) {
    for (const SerieOpaca& o : c.opacos)
      if (o.activo) m_seriesEscritas.push_back(o.serie);
    for (Valores* v : {c.cargaInterna, c.puentes, c.ventilacion})
      if (v != nullptr) m_seriesEscritas.push_back(v);
  }
  finReuso.Termina(m_seriesEscritas);
  const int tipo = m_contexto.tipo;
  const std::string& zonaClimatica = m_contexto.zonaClimatica;  // the balance knows it by its address

  using Balance =
      void (calculo::*)(Registrador&, const std::string&, int, int, float, float, float, float&, float&);
  static constexpr Balance kBalances[5] = {&calculo::CalcBalanceRecintoTf, &calculo::CalcBalanceRecintoTRS,
                                           &calculo::CalcBalanceRecintoTRS2, &calculo::CalcBalanceRecintoTf2,
                                           &calculo::CalcBalanceRecintoTf3};
  const Balance balance = kBalances[modo];

  const float superficie = SuperficieZonasConSuelo();
  for (int h = 1; h <= kHorasAnio; ++h) {
    const int m = MesDeHora(h);
    float calefHora = 0, refrigHora = 0;  // W, the zones with floor area
    if (m != mesAnterior) {
      if (mesAnterior != 0) {
        for (int z = 0; z < numRecintos; ++z)
          ConduccionHuecosMes(kFinMes[mesAnterior - 1] + 1, h - 1, m_cache[z]);
      }
      CalcSombrasHuecosMes(m, registro);
      CalcSombrasMurosMes(m, registro);
      mesAnterior = m;
      GananciasHuecosMes(h, kFinMes[m]);
      for (int z = 0; z < numRecintos; ++z) FlujosOpacosMes(h, kFinMes[m], m_cache[z]);
    }
    for (int z = 0; z < numRecintos; ++z) {
      CalcCargasInternasHora(tipo, z, h);
      float infiltracion = 0, ventilacion = 0, capacidad = 0;
      CalcVentilacionHora(z, h, infiltracion, ventilacion, capacidad);
      FlujosOpacosHorarios(h, z, m_cache[z]);
      float calefaccion = 0, refrigeracion = 0;
      (this->*balance)(registro, zonaClimatica, z, h, ventilacion, infiltracion, capacidad, calefaccion,
                       refrigeracion);
      const Recinto* r = m_cache[z].recinto;
      if (r->Superficie > 0) {
        calefHora += r->DemandaCalefaccion[h];
        refrigHora += r->DemandaRefrigeracion[h];
      }
    }
    if (superficie > 0) {
      calefMes[m] += calefHora / superficie;
      refrigMes[m] += refrigHora / superficie;
    }
  }
  for (int z = 0; z < numRecintos; ++z) ConduccionHuecosMes(kFinMes[11] + 1, kHorasAnio, m_cache[z]);

  CierraBucle(calefMes, refrigMes, base);
  SetBaseCalculo(base);
}

float calculo::SuperficieZonasConSuelo() const {
  float superficie = 0;
  for (const CacheRecinto& c : m_cache) {
    if (c.recinto->Superficie > 0) superficie += c.recinto->Superficie;
  }
  return superficie;
}

void calculo::CierraBucle(float calefMes[13], float refrigMes[13], BaseCalculo& base) {
  // Months of small demand (a sum that is not a number counts as none).
  for (int m = 1; m <= 12; ++m) {
    if (!(refrigMes[m] >= 1500.0f)) refrigMes[m] = 0;
  }
  for (int m = 1; m <= 12; ++m) {
    if (!(calefMes[m] <= -1200.0f)) calefMes[m] = 0;
  }
  float calefAnual = 0, refrigAnual = 0;
  for (int m = 1; m <= 12; ++m) calefAnual += calefMes[m];
  for (int m = 1; m <= 12; ++m) refrigAnual += refrigMes[m];
  base.DemandaCalef[0] = -calefAnual * 0.001f;
  base.DemandaRefrig[0] = refrigAnual * 0.001f;

  const int numRecintos = static_cast<int>(m_cache.size());
  for (int z = 0; z < numRecintos; ++z) {
    Recinto* r = m_cache[z].recinto;
    for (int h = 1; h <= kHorasAnio; ++h) {
      const int m = MesDeHora(h);
      r->DemandaCalefaccion[h] = calefMes[m] != 0 ? r->DemandaCalefaccion[h] * 0.001f : 0.0f;
      r->DemandaRefrigeracion[h] = refrigMes[m] != 0 ? r->DemandaRefrigeracion[h] * 0.001f : 0.0f;
    }
  }

  // Heating penalty of residential buildings.
  const ContextoRun& ctx = m_contexto;
  if (Modos().RGPenalizacion != 0 || ctx.tipo > 1) return;
  const Penalizacion pen = PenalizacionDe(ctx.tipo, ctx.zonaClimatica);
  const float anual = base.DemandaCalef[0];
  const float penalizada = anual * pen.factor + pen.sumando;
  const float ratio = anual > 0 ? penalizada / anual : 0.0f;
  const float superficie = SuperficieZonasConSuelo();
  for (int m = 1; m <= 12; ++m) calefMes[m] = 0;
  for (int h = 1; h <= kHorasAnio; ++h) {
    const int m = MesDeHora(h);
    float calefHora = 0;
    bool conCalefaccion = false;
    for (int z = 0; z < numRecintos; ++z) {
      Recinto* r = m_cache[z].recinto;
      if (!(r->DemandaCalefaccion[h] < 0)) continue;
      r->DemandaCalefaccion[h] *= ratio;
      if (r->Superficie > 0) {
        calefHora += r->DemandaCalefaccion[h];
        conCalefaccion = true;
      }
      for (Valores* v : m_cache[z].todas) v->Valor[h] *= ratio;
    }
    if (conCalefaccion) calefMes[m] += calefHora / superficie;
  }
  float total = 0;
  for (int m = 1; m <= 12; ++m) total += calefMes[m];
  base.DemandaCalef[0] = -total;
}
