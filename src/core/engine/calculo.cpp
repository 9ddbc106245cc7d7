// The calculation object: construction and loading order, the run driver, the month of an hour,
// and the per-run context and registry lists that keep the hourly steps free of lookups by text.
//
// Construction loads the climate of the location's data set, the residential schedules, the
// province data with the January conditions and the reference demands, and registers the object
// in its building only after all of them loaded: a failed load throws and leaves the building as
// it was (no calculation object, climate summary unchanged).
#include "core/engine/calculo.h"

#include <cmath>

#include "core/engine/DatosCompartidos.h"
#include "core/engine/calculo_envolvente.h"
#include "core/engine/calculo_interno.h"
#include "core/engine/calculo_usos.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"

calculo::calculo(Edificio* edificio, const ContextoCalculo& contexto)
    : Edif(edificio),
      TablaClima(contexto.TablaClima),
      TablaUsos(contexto.TablaUsos),
      TablaZonas(contexto.TablaZonas),
      m_contextoCalculo(contexto) {
  const DatosClimaticos anteriores = Edif->GetDatosClimaticos();
  try {
    CargaTablas();
  } catch (...) {
    Edif->SetDatosClimaticos(anteriores);
    delete m_usos;
    throw;
  }
  Edif->SetCalculo(this);
}

calculo::calculo(Edificio* edificio, const ModosTrabajo* modos) : Edif(edificio) {
  m_contextoCalculo.Modos = modos;
  UsaClima(std::make_shared<ClimaAnual>());
  Edif->SetCalculo(this);
}

calculo::~calculo() { delete m_usos; }

static_assert(ClimaAnual::kNumHoras == calculo::kNumHoras);

DatosCompartidos& calculo::Datos() {
  if (m_contextoCalculo.Compartidos != nullptr) return *m_contextoCalculo.Compartidos;
  if (m_datosPropios == nullptr) m_datosPropios = std::make_unique<DatosCompartidos>();
  return *m_datosPropios;
}

void calculo::UsaClima(std::shared_ptr<const ClimaAnual> clima) {
  m_clima = std::move(clima);
  // The series of an object's own year are written by its caller; a shared year is only read.
  float(*const s)[kNumHoras] = const_cast<ClimaAnual&>(*m_clima).series;
  using C = ClimaAnual;
  TSE = s[C::TSE], WE = s[C::WE], THE = s[C::THE], IDIRECTA = s[C::IDIRECTA];
  MLIGERON = s[C::MLIGERON], MLIGEROO = s[C::MLIGEROO], MLIGEROSO = s[C::MLIGEROSO];
  MLIGEROS = s[C::MLIGEROS], MLIGEROSE = s[C::MLIGEROSE], MLIGEROE = s[C::MLIGEROE];
  CLIGEROH = s[C::CLIGEROH], CLIGERON = s[C::CLIGERON], CLIGEROO = s[C::CLIGEROO];
  CLIGEROSO = s[C::CLIGEROSO], CLIGEROS = s[C::CLIGEROS], CLIGEROSE = s[C::CLIGEROSE];
  CLIGEROE = s[C::CLIGEROE], CLIGEROSS = s[C::CLIGEROSS], SUELOEXT = s[C::SUELOEXT];
  IRADN = s[C::IRADN], IRADO = s[C::IRADO], IRADSO = s[C::IRADSO], IRADS = s[C::IRADS];
  IRADSE = s[C::IRADSE], IRADE = s[C::IRADE], IRADH = s[C::IRADH];
}

void BorraCalculo::operator()(calculo* c) const { delete c; }

Recinto* calculo::ZonaDelEdificio(int zona) const { return Edif->GetRecinto(zona); }

void calculo::CargaTablas() {
  if (TablaClima == nullptr || TablaUsos == nullptr || TablaZonas == nullptr) {
    throw ECalculoError(
        "No se puede preparar el cálculo: faltan las tablas de clima, de usos o de zonas climáticas.");
  }
  const LugarCargado lugar = LugarDe(Edif->GetLocalizacion());
  LoadClima(GetNombreClima());
  LoadUsos();
  LoadDatosProvincia(GetNombreProvincia());
  LoadDemandasReferencia(GetNombreClima());
  m_lugarCargado = lugar;
}

calculo::LugarCargado calculo::LugarDe(const Localizacion& l) {
  return {l.IndiceProvincia, l.IndiceCiudad, l.Altitud, l.ZonaClimatica};
}

void calculo::ReloadLocalizacion() {
  if (TablaClima == nullptr || TablaZonas == nullptr) return;  // an object without tables keeps its series
  const LugarCargado lugar = LugarDe(Edif->GetLocalizacion());
  m_lugarCargado.reset();
  LoadClima(GetNombreClima());
  LoadDatosProvincia(GetNombreProvincia());
  LoadDemandasReferencia(GetNombreClima());
  m_lugarCargado = lugar;
}

// The location's data live in this object (climate series, reference demands) and in the building
// (its climate summary), while the run reads the zone and the altitude from the building as it is
// now: a building moved on "Localidad" since they were loaded would be run on its new zone with the
// old place's climate. Only the object knows what place its data are of, so it is the object that
// reloads, whoever asks for the run. The comparison is of four values: the improvement study's
// hundreds of runs of an unchanged building pay nothing for it, and reload nothing.
void calculo::LocalizacionAlDia() {
  if (TablaClima == nullptr || TablaZonas == nullptr) return;  // an object without tables keeps its series
  if (m_lugarCargado && *m_lugarCargado == LugarDe(Edif->GetLocalizacion())) return;
  ReloadLocalizacion();
}

void calculo::Run(Registrador& registro, const std::string& modo) {
  LocalizacionAlDia();
  if (modo == "Todo") {
    BaseCalculo base = GetBaseCalculo();
    base.SistemaACS = "Normales";
    base.SistemaCalef = "Normales";
    base.SistemaRefrig = "Normales";
    SetBaseCalculo(base);
    RunBucleHorario(registro);
  }
  if (modo == "TodoDesdeBucle") {
    RunBucleHorario(registro);
  } else if (modo == "Referencia") {
    BuildEdificioReferencia();
    RunBucleHorario(registro);
  }
  CalcDemandaACS();
  CalcConsumosSistemas();
  if (StrToInt(Edif->GetDatosGenerales().Tipologia) == 2) {
    m_corridaReferencia = modo == "Referencia";
    if (!m_corridaReferencia && (modo == "Todo" || !m_hayReferenciaTerciario)) {
      CalcReferenciaTerciario(m_avisoReferencia);
    }
    CalcCalificacionTerciario();
    m_corridaReferencia = false;
    CalcSumasMensualesTerciario();
  } else {
    CalcCalificacionResidencial();
  }
}

int calculo::GetMesDeHora(float hora) {
  for (int m = 1; m <= 11; ++m) {
    if (hora <= static_cast<float>(kFinMes[m])) return m;
  }
  return 12;
}

// ---- context of a run ---------------------------------------------------------------------------

const calculo::ContextoRun& calculo::LeeContextoRun() {
  const DatosGenerales generales = Edif->GetDatosGenerales();
  const Localizacion localizacion = Edif->GetLocalizacion();
  const DatosClimaticos clima = Edif->GetDatosClimaticos();
  const Construccion construccion = Edif->GetConstruccion();
  ContextoRun& c = m_contexto;
  c.tipoTexto = generales.Tipologia;
  c.tipo = StrToInt(generales.Tipologia);
  c.altitud = localizacion.Altitud;
  c.zonaClimatica = localizacion.ZonaClimatica;
  c.renovacionesHora = Edif->GetVentilacion().RenovacionesHora;
  c.modo = ModoTrabajoCalculo(Modos());
  c.tempMediaAnual = clima.TempMediaAnual;
  c.oscilacionMaxima = clima.OscilacionMaxima;
  c.renov[0] = construccion.RenovBuhardilla1;
  c.renov[1] = construccion.RenovBuhardilla2;
  c.renov[2] = construccion.RenovOtroLocal1;
  c.renov[3] = construccion.RenovOtroLocal2;
  c.renov[4] = construccion.RenovSueloOtroLocal1;
  c.renov[5] = construccion.RenovSueloOtroLocal2;
  c.presion = 101325.0f * std::exp(-0.0001184f * static_cast<float>(c.altitud));
  c.densidad20 = DensidadAireInterior(c.presion, 20.0f);
  c.densidad25 = DensidadAireInterior(c.presion, 25.0f);
  c.densidad225 = DensidadAireInterior(c.presion, 22.5f);
  c.factorZona = FactorZonaClimatica(c.zonaClimatica);
  return c;
}

// ---- registry entries of a zone -------------------------------------------------------------------

void calculo::LlenaCacheRecinto(Registrador& registro, int zona, CacheRecinto& cache) const {
  // Emptied in place: the lists keep their storage from one run to the next.
  cache.opacos.clear();
  cache.seriesOpacos.clear();
  cache.huecos.clear();
  cache.todas.clear();
  cache.opacosHorarios.clear();
  cache.primerOpacoHorario = 0;
  cache.sumasMes = false;
  const std::string prefijo = std::to_string(zona);
  cache.recinto = Edif->GetRecinto(zona);
  thread_local std::string clave;  // the keys are built in one buffer, kept
  auto busca = [&](const char* sufijo) { return registro.Find(clave.assign(prefijo).append(sufijo)); };
  for (int k = 0; k < 68; ++k) {
    if (Valores* serie = busca(kSufijosOpacos[k])) cache.opacos.push_back({k, serie});
  }
  cache.cargaInterna = busca("-CargaInterna");
  cache.puentes = busca("-PuentesT");
  cache.ventilacion = busca("-Ventilacion");
  for (auto& [clave, serie] : registro) {
    if (serie.Recinto != prefijo) continue;
    cache.todas.push_back(&serie);
    if (serie.Grupo == "Opacos") cache.seriesOpacos.push_back(&serie);
    if (serie.Grupo != "SemiTransp.") continue;
    SerieHueco hueco{&serie, nullptr, nullptr};
    int grupo = 0;
    if (TryStrToInt(serie.Tipo, grupo) && grupo >= 1 && grupo <= Edif->GetNumHuecos()) {
      hueco.grupo = Edif->GetHuecos(grupo - 1);
      // Orientations 1..6 are the façade columns 0..5; horizontal skylights are counted in
      // column 7 (column 6 is never filled).
      const int orientacion = GetIndiceOrientacion(serie.Orientacion);
      if (orientacion >= 1 && orientacion <= 6) hueco.columna = hueco.grupo->GetColumna(orientacion - 1);
      if (serie.Orientacion == "HORIZONTAL") hueco.columna = hueco.grupo->GetColumna(7);
      // The zone's share of the column by its openings; a column that lists no openings (its
      // area set directly) is taken whole.
      if (hueco.columna != nullptr) {
        const int total = hueco.columna->GetNumHuecos();
        const int n = total > 0 ? CuentaHuecosRecinto(*hueco.columna, cache.recinto) : 1;
        hueco.areaColumna =
            static_cast<float>(static_cast<double>(hueco.columna->Area) * n / (total > 0 ? total : 1));
      }
    }
    cache.huecos.push_back(hueco);
  }
}

const calculo::CacheRecinto& calculo::CacheTemporal(Registrador& registro, int zona,
                                                    std::unique_ptr<CacheRecinto>& temporal) const {
  temporal = std::make_unique<CacheRecinto>();
  LlenaCacheRecinto(registro, zona, *temporal);
  return *temporal;
}

const calculo::CacheRecinto* calculo::GetCacheRecinto(int zona) const {
  if (!m_cacheActiva || zona < 0 || zona >= static_cast<int>(m_cache.size())) return nullptr;
  return &m_cache[zona];
}
