// The calculation object of one building: everything a calculation run needs besides the building.
//
// A calculo holds the run summary (BaseCalculo), a pointer to its building, the three shared
// tables it reads (hourly climate, use schedules, climate zones and provinces) and the
// hour-of-year series of the location's climate, the use schedules and the per-hour working
// values of the annual loop. Every step of a run is a method of this class; the steps of the
// envelope preparation, solar gains, systems energy and rating live in their own files (see the
// sections below).
//
// Representation: an hourly series is float[8761] indexed by the hour of the year 1..8760 (hour 1
// = 1 January 00:00-01:00; months end at hours 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832,
// 6552, 7296, 8016, 8760); index 0 is never read or written. A 24-entry history is indexed by the
// lag in hours, 0 = the current hour. Values are single-precision floats, and intermediate values
// and comparisons stay in single precision as the steps give them.
//
// Lifecycle: one object per building, made right after the building with the calculation context
// of its caller (ContextoCalculo.h: the work modes and the three tables). The constructor with a
// context loads the climate, schedules and province data and only then registers the object in
// its building (which owns it and deletes it with itself), so a failed load leaves the building
// without a half-made object. The object is large (about 1.4 MB): it lives on the heap. Objects
// of different buildings with contexts of their own run independently, also in two threads.
//
// Units of the climate series: TSE, THE degC; WE g water/kg dry air; IDIRECTA and IRAD* W/m2.
// The light-element fields MLIGERO*, CLIGERO*, CLIGEROSS and SUELOEXT hold the equivalent outdoor
// temperature of a light element MINUS 22.5 degC, the fixed boundary temperature of the response
// coefficients: the opaque step multiplies them by U x A and the zone balance adds
// 22.5 x CoeficientesRespuesta[0], so in steady conditions an element passes U x A x (equivalent
// temperature - zone temperature).
//
// Pitfalls: the nine internal-load series are one set per object, shared by all zones: index h
// holds the values of the zone last set for hour h (each zone sets them before its balance of the
// hour). The balance histories and the envelope air flows are kept per zone (EstadoZona). The calculation
// mode (RGModoTrabajo), the penalty selector (RGPenalizacion) and the existing-buildings mode (rating scale)
// come from the work modes of the object's context, read at each run.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/ContextoCalculo.h"
#include "core/engine/DominioEquipos.h"
#include "core/model/BaseCalculo.h"

struct ClimaAnual;
class ColumnaHuecos;
class DatosCompartidos;
class Edificio;
class Huecos;
struct Instalaciones;
struct Localizacion;
class Recinto;
class Registrador;
class TTable;
struct Valores;

// A calculation that cannot start or go on: a climate or schedule table with too few records, a
// missing table. The text, in Spanish, says what is wrong; nothing of the run is stored.
class ECalculoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class calculo {
 public:
  static constexpr int kNumHoras = 8761;  // hourly series: index 1..8760
  static constexpr int kHorasAnio = 8760;

  // Builds the object of `edificio` with the work modes and the three tables of `contexto`:
  // loads the climate of the location's data set, the residential schedules, the province data
  // with the January conditions and the reference demands, then registers itself in the
  // building. A load that fails throws (the table layer's EDatabaseError, EConvertError for a
  // value that is not a number, ECalculoError for a short or missing table) and the building is
  // left without calculation object.
  calculo(Edificio* edificio, const ContextoCalculo& contexto);
  // An object without tables reading the work modes `modos` (null: the configured ones):
  // nothing is loaded, every series is 0; registers itself at once. For callers and tests that
  // fill the series themselves.
  explicit calculo(Edificio* edificio, const ModosTrabajo* modos = nullptr);
  calculo(const calculo&) = delete;
  calculo& operator=(const calculo&) = delete;
  ~calculo();

  // The work modes this object reads (its context's).
  const ModosTrabajo& Modos() const { return m_contextoCalculo.ModosLeidos(); }

  // ---- run summary -------------------------------------------------------------------------------
  BaseCalculo GetBaseCalculo() const { return Base; }
  void SetBaseCalculo(const BaseCalculo& base) { Base = base; }

  // ---- location, climate, province, schedules (loaders) ------------------------------------------
  // Reloads the climate, the province data and the reference demands from the building's current
  // Localizacion (not the schedules). Run does it by itself when the building stands at another
  // place than the one they were loaded for (see Run); a caller need not.
  void ReloadLocalizacion();
  // Data set of the location: the capital's own, else the reference set of the climate zone;
  // empty for an unknown zone.
  std::string GetNombreClima() const;
  // Takes the year of the table nombre + "M.DBF" (from the context's shared store, read once per
  // location) as the 26 climate series and writes the annual mean and the largest monthly deviation
  // into the building's DatosClimaticos.
  void LoadClima(const std::string& nombre);
  // The climate year the series point into: the location's shared year, or the object's own.
  const std::shared_ptr<const ClimaAnual>& GetClima() const { return m_clima; }
  // Province name of Localizacion::IndiceProvincia (0..51), or empty.
  std::string GetNombreProvincia() const;
  // Mains-water temperatures of the province capital (a data-set name is mapped to its province),
  // then LoadCondicionesEnero.
  void LoadDatosProvincia(const std::string& nombre);
  // January temperature, humidity and vapour pressure at the building's altitude.
  void LoadCondicionesEnero();
  // The twelve reference values of the capital into DemandasReferencia; a field the table leaves
  // empty gives NaN (no reference: the rating leaves the building unrated).
  void LoadDemandasReferencia(const std::string& nombre);
  // Text to number with the program's decimal separator, then with "." and "," swapped; a second
  // failure throws EConvertError.
  static float TextToFloat(const std::string& texto);
  // Residential schedules (building kinds 0 and 1) into the load and set-point series.
  void LoadUsos();
  // The nine hourly values of the schedule profile (use level `uso`, operating period `control`)
  // at `hora`: gains (W/m2; lighting of a tertiary profile in % of the zone's load), delayed
  // radiant gains, air-change value (% of nominal; 400 = night ventilation), heating and cooling
  // set points (degC). `zona` from 0.
  void GetCargasUsoHora(const std::string& uso, const std::string& control, int hora, float& cargaOcupacion,
                        float& cargaIluminacion, float& cargaEquipos, float& cargaOcupacionRad,
                        float& cargaIluminacionRad, float& cargaEquiposRad, float& renovaciones,
                        float& tConsignaCalef, float& tConsignaRefrig, int zona);

  // ---- driver and annual loop --------------------------------------------------------------------
  // Runs a calculation: "Todo" (service cases to "Normales", then the loop), "TodoDesdeBucle"
  // (the loop), "Referencia" (reference building, then the loop); any other text runs no loop.
  // Then hot water, systems energy and rating, in every mode. Every run is on the climate of the
  // place the building holds when it starts: a building moved since the location's data were
  // loaded (its province, locality, climate zone or altitude changed) has them reloaded first
  // (ReloadLocalizacion, whose failure throws before anything of the run is done); an unchanged
  // place reloads nothing. A tertiary building is rated
  // against its reference building: "Todo" runs the reference building on a copy of the building
  // (the building itself is not touched) for the reference values; the other modes reuse those of
  // the object's last run when it has them (the improvement study's measures do not change the
  // reference building), else work them out. In "Referencia" the building is its own reference.
  void Run(Registrador& registro, const std::string& modo);
  // The annual simulation of 8760 hours over all zones; leaves the zones' hourly demand in kWh,
  // the annual demands in BaseCalculo and the registry's series.
  void RunBucleHorario(Registrador& registro);
  // Month 1..12 of an hour of the year; 0 and below give 1, above 8016 give 12.
  static int GetMesDeHora(float hora);

  // ---- hourly steps --------------------------------------------------------------------------------
  // Internal loads, air-change schedule and set points of zone `zona` at `hora` (tipo: the
  // building kind, 2 tertiary).
  void CalcCargasInternasHora(int tipo, int zona, int hora);
  // Air terms of the zone for the hour: infiltration and ventilation conductances (W/K) and the
  // hourly heat capacity of the zone air (W/K).
  void CalcVentilacionHora(int zona, int hora, float& infiltracion, float& ventilacion, float& capacidad);
  // Total air flow through the envelope, m3/h, from a pressure balance in a 4 m/s wind: n air
  // changes of the ventilation (1/h), zone volume (m3), window flow at 100 Pa and shutter-box flow
  // at 10 Pa (m3/h), building kind text.
  float CalcInfiltracion(float renovaciones, float volumen, float caudalVentanas, float caudalCajas,
                         const std::string& tipo);
  // Saturation vapour pressure at `temperatura` (degC), whole pascals truncated toward zero.
  static int CalcPresionSaturacion(double temperatura);
  // Opaque heat flows of the hour into the zone's "Opacos" series.
  void CalcFlujosOpacosHora(int hora, int zona, Registrador& registro);
  // Reduction factor of an element beside a non-habitable space: hiu, hue (W/K) the conductances
  // zone-space and space-outside, `clase` the space's air-change class 0..4 (clamped).
  static float CalcFactorLocalNoHab(float hiu, float hue, int clase);
  // Floor factors from the zone temperature of the previous hour (20 degC before hour 1).
  float GetFactorTempRecinto(int hora, int zona) const;
  float GetFactorTempRecintoModo(int hora, int zona) const;
  // Ground heat flow of the month of `hora` into the zone, W: steady, internal and external
  // periodic coefficients (W/K), annual mean outdoor temperature (degC), interior and exterior
  // amplitudes (K).
  static float CalcFlujoTerrenoMuro(float hg, float hpi, float hpe, float tMedia, float ai, float ae,
                                    int hora);
  static float CalcFlujoTerrenoSuelo(float hg, float hpi, float hpe, float tMedia, float ai, float ae,
                                     int hora);

  // ---- zone heat balance: one of five, by RGModoTrabajo -------------------------------------------
  // Arguments: registry, climate-zone text, zone index, hour, ventilation conductance (W/K),
  // infiltration conductance (W/K), air heat capacity (W/K); out: heating (W/m2, 0 or negative)
  // and cooling (W/m2, 0 or positive) of the hour per m2 of floor.
  void CalcBalanceRecintoTf(Registrador& registro, const std::string& zonaClimatica, int zona, int hora,
                            float ventilacion, float infiltracion, float capacidad, float& calefaccion,
                            float& refrigeracion);
  void CalcBalanceRecintoTRS(Registrador& registro, const std::string& zonaClimatica, int zona, int hora,
                             float ventilacion, float infiltracion, float capacidad, float& calefaccion,
                             float& refrigeracion);
  void CalcBalanceRecintoTRS2(Registrador& registro, const std::string& zonaClimatica, int zona, int hora,
                              float ventilacion, float infiltracion, float capacidad, float& calefaccion,
                              float& refrigeracion);
  void CalcBalanceRecintoTf2(Registrador& registro, const std::string& zonaClimatica, int zona, int hora,
                             float ventilacion, float infiltracion, float capacidad, float& calefaccion,
                             float& refrigeracion);
  void CalcBalanceRecintoTf3(Registrador& registro, const std::string& zonaClimatica, int zona, int hora,
                             float ventilacion, float infiltracion, float capacidad, float& calefaccion,
                             float& refrigeracion);
  // "NORTE" 1 .. "ESTE" 6, "HORIZONTAL" 7, "SOMBRA" 8 (exact, case-sensitive); other texts -1.
  static int GetIndiceOrientacion(const std::string& orientacion);
  // Weighting of a 24-hour history v (element 0 = this hour) with thermal mass `masa` (%):
  // "Completo", "Parcial" (past only), "Inicial" (the factor of the current value); other modes 0.
  static float ApplyPonderacion(const float v[24], float masa, const std::string& modo);

  // ---- envelope preparation and element series (run once before the hourly loop) ------------------
  void CalcTotalesEdificio();
  void CreateValoresOpacos(Registrador& registro);
  void CalcTransmitancias();
  void CreateValoresHuecos(Registrador& registro);
  void CreateValoresCargas(Registrador& registro);
  void CalcFactoresRespuestaTf();
  void CalcFactoresRespuestaTRS();
  void CalcTransmisionTerreno();
  void CalcPuentesTermicos();
  void CalcResumenEnvolvente();
  void CalcPerimetroHuecos();
  void CalcPropiedadesHuecos();
  void CalcConductanciaHuecos();
  // Ground, crawl-space and unheated-space tables.
  static float InterpolateLineal(float f11, float f10, float f01, float f00, float y1, float y0, float y,
                                 float x1, float x0, float x);
  float GetUSueloTerrenoPeriferico(float bPrima, float d, float ra);
  float GetUSueloTerreno(float bPrima, float z, float rf);
  float GetUMuroTerreno(float z, float rm);
  float GetCoefReduccionNoHab(const std::string& caso, const std::string& ventilacion, float relacion);
  float GetUSueloVacioSanitario(float rf, float bPrima);
  // Ground coefficients of slabs (U, A, P, z, D, Ra, insulation kind), buried walls (U, A, z, f
  // area reduction) and crawl spaces (U, A), W/K.
  float CalcHgSueloTerreno(float u, float a, float p, float z, float d, float ra, const std::string& tipo);
  float CalcHpeSueloTerreno(float u, float a, float p, float z, float d, float ra, const std::string& tipo);
  float CalcHpiSueloTerreno(float u, float a, float p, float z, float d, float ra, const std::string& tipo);
  float CalcHgMuroTerreno(float u, float a, float z, float f);
  float CalcHpeMuroTerreno(float u, float a, float z, float f);
  float CalcHpiMuroTerreno(float u, float a, float f);
  float CalcHgSueloVacioSanitario(float u, float a);
  float CalcHpeSueloVacioSanitario(float u, float a);
  float CalcHpiSueloVacioSanitario(float u, float a);

  // ---- solar radiation and shading ------------------------------------------------------------------
  // Monthly steps at each change of month (mes 1..12), then the hourly gains of each zone.
  void CalcSombrasHuecosMes(int mes, Registrador& registro);
  void CalcSombrasMurosMes(int mes, Registrador& registro);
  void CalcGananciasHuecosHora(int hora, int zona, Registrador& registro);
  float CombineSombraEstacion(const std::string& estacion, float fraccion, float area, float areaSombra,
                              const std::string& tipologia);
  int CalcAzimutSolar(float declinacion, float hora, float latitud, float altura);
  int CalcHuecosSombreadosObstaculo(const std::string& orientacion, const std::string& direccionSol, int mes,
                                    int grupo);
  float CalcSombraObstaculoMuro(const std::string& orientacion, const std::string& direccionSol, int mes);
  float CalcSombraAleroRetranqueo(const std::string& orientacion, int mes, int grupo);
  float CalcSombraRetranqueo(int hora, const std::string& orientacion, int dia, float& altura, float& azimut,
                             float& azimutFachada, std::string& sol, int grupo);
  float CalcRadiacionCieloClaro(float dia, int mes, float alturaSolar, float azimutSolar,
                                float azimutSuperficie, float inclinacion);
  float GetFactorSombraDispositivo(int dispositivo, const std::string& orientacion);
  float GetFactorSombraLucernario(float x, float y, float z);
  float GetFactorSombraVoladizo(float l, float d, float h, int tipoOrientacion);
  float GetFactorSombraRetranqueo(float r, float w, float h, int tipoOrientacion);

  // ---- systems energy, fuels and emissions (after the loop) ----------------------------------------
  void CalcDemandaACS();
  float CalcDemandaDiariaACS();
  float CalcContribucionSolarMinima();
  void StoreDatosACS();
  void CalcConsumosSistemas();
  float CalcEmisionesCO2(const std::string& combustible, float energiaFinal);
  float CalcEnergiaPrimaria(const std::string& combustible, float energiaFinal);
  // The demand of use `uso` (0 cooling, 1 heating, 2 hot water), kWh/m2, over the months whose
  // energy the use counts: heating the heating months 1-5 and 10-12, cooling the cooling months
  // 6-9, hot water all twelve; from the monthly demand rows of a run. A "CasoConcreto" turns this
  // much demand into final energy; the year's demand (Mensual(32 + uso)[0]) also holds the other
  // season's.
  static float DemandaTemporada(const BaseCalculo& base, int uso);
  // Record `equipo` of service `servicio` in the last annual run; null before a run, or when the
  // building's services have not the records they had in it.
  const CoberturaRegistro* Cobertura(int servicio, int equipo) const;
  void SplitDemandaHora(float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
                        float tempSecaExterior, int hora, float supACSTotal);
  void CalcGeneradorHora(float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
                         float tempSecaExterior, const Instalaciones* instalacion,
                         const std::string& tipoServicio, float demandaACS, float demandaCalefaccion,
                         float demandaRefrigeracion, float& restoACS, float& restoCalefaccion,
                         float& restoRefrigeracion, int hora);
  // Generator performance curves.
  float CapTCalderaACS(const std::string& tipo, float t);
  float RenTCalderaACS(const std::string& tipo, float uno);
  float RenFCPCalderaACS(const std::string& tipo, float fcp);
  float CapTCaldera(const std::string& tipo, float t);
  float RenTCaldera(const std::string& tipo, float uno);
  float RenFCPCaldera(const std::string& tipo, float fcp);
  float CapTBombaCalorAgua(float t, float tw);
  float ConTBombaCalorAgua(float t, float tw);
  float ConFCPBombaCalorAgua(float fcp);
  float ClampFCP(float fcp);
  float CapRefT(float twi, float ti, float te);
  float ConRefT(float twi, float te);
  float ConRefFCP(float fcp);
  float CapCalT(float ti, float tw);
  float ConCalT(float tw);
  float ConCalFCP(float fcp);

  // ---- energy rating and reference building ----------------------------------------------------------
  float GetCoeficienteR(const std::string& indicador, const std::string& tipo, const std::string& zona);
  float GetCoeficienteR2(const std::string& indicador, const std::string& tipo, const std::string& zona);
  float GetLimiteEscalaC1(const std::string& limite, float r1);
  float GetLimiteEscalaC2(const std::string& limite, float r2);
  void CalcCalificacionResidencial();
  // Rates a tertiary building: each indicator against the same indicator of the building's
  // reference building (the reference values), class limit = fixed bound x reference value. A
  // run works the reference values out itself (see Run); without them every letter is "-"; an
  // indicator whose reference value is not above 0 is not rated ("( - )", limits 0).
  void CalcCalificacionTerciario();
  // Gives the tertiary rating its six reference values, in the order of the limit arrays (0 total
  // CO2, 1 heating demand, 2 cooling demand, 3 heating CO2, 4 cooling CO2, 5 hot-water CO2), as a
  // run of the reference building would.
  void SetReferenciaTerciario(const float referencias[6]);
  // The six indicators the last tertiary rating rated, in the same order.
  void GetIndicadoresTerciario(float indicadores[6]) const;
  // The monthly demands of every zone per m2 of its floor and of the building per m2 of all
  // floors. The heating months keep the sign of the hourly series (negative when heated); the
  // year entries of heating are positive, as the energy step leaves the building's, so that the
  // results, reports and comparisons read a heating demand as a positive figure.
  void CalcSumasMensualesTerciario();
  void BuildEdificioReferencia();
  float GetULimiteReferencia(const std::string& orientacion, float porcentajeHuecos);
  float GetHuecoReferencia(float u);

  // ---- data members, in declaration order ------------------------------------------------------------
  BaseCalculo Base;
  // Envelope air flow of the ordinary hours (set at hour 1) and of the night-ventilation hours,
  // m3/h, of the zone last worked out; each zone keeps its own (EstadoZona).
  float InfiltracionBase = 0;
  float InfiltracionVerano = 0;
  Edificio* Edif = nullptr;      // the building; not owned
  TTable* TablaClima = nullptr;  // hourly climate; shared, owned by the main window
  TTable* TablaUsos = nullptr;   // "NuevoUsoControlM.DBF"; shared
  TTable* TablaZonas = nullptr;  // "zonaclimaticaM.DBF"; shared

  // Climate series (see the units above; the light-element fields are minus 22.5 degC), each
  // kNumHoras values of the year the object holds (GetClima). An object made with tables reads the
  // location's year shared with every object of that location (DatosCompartidos.h): its series
  // are read only. An object without tables has a year of its own, all 0, that its caller fills.
  float *TSE = nullptr, *WE = nullptr, *THE = nullptr, *IDIRECTA = nullptr;
  float *MLIGERON = nullptr, *MLIGEROO = nullptr, *MLIGEROSO = nullptr, *MLIGEROS = nullptr,
        *MLIGEROSE = nullptr, *MLIGEROE = nullptr;
  float *CLIGEROH = nullptr, *CLIGERON = nullptr, *CLIGEROO = nullptr, *CLIGEROSO = nullptr,
        *CLIGEROS = nullptr, *CLIGEROSE = nullptr, *CLIGEROE = nullptr, *CLIGEROSS = nullptr;
  float* SUELOEXT = nullptr;
  float *IRADN = nullptr, *IRADO = nullptr, *IRADSO = nullptr, *IRADS = nullptr, *IRADSE = nullptr,
        *IRADE = nullptr, *IRADH = nullptr;

  // Internal loads of the hour, W/m2 of floor (the whole gain in mode "Tf (aire=paredes)", else
  // the part acting in the hour), their delayed radiant parts, the air-change schedule (% of the
  // nominal air changes; 400 = night ventilation) and the set points (degC; 0 or less = off).
  float CargaOcupacion[kNumHoras] = {}, CargaIluminacion[kNumHoras] = {}, CargaEquipos[kNumHoras] = {};
  float CargaOcupacionRad[kNumHoras] = {}, CargaIluminacionRad[kNumHoras] = {},
        CargaEquiposRad[kNumHoras] = {};
  float Renovaciones[kNumHoras] = {}, TConsignaCalef[kNumHoras] = {}, TConsignaRefrig[kNumHoras] = {};
  // Schedule values of the hour as read (W/m2; lighting of a tertiary profile in %).
  float QOcupacion[kNumHoras] = {}, QIluminacion[kNumHoras] = {}, QEquipos[kNumHoras] = {};

  // Building height, m: storeys x mean storey height (set by the thermal-bridge step).
  float AlturaEdificio = 0;
  // Reference values of the province capital: DEMCALEFU, DEMREFRIGU, DEMACSU, DEMCALEFB,
  // DEMREFRIGB, DEMACSB, DEMCALEUE, DEMREFRIUE, DEMACSUE, DEMCALEBE, DEMREFRIBE, DEMACSBE
  // (kWh/m2 year). NaN: the table has no value, so the rating has no reference.
  float DemandasReferencia[12] = {};

  // What the hours of one zone carry over to its following hours: the 24-hour histories of the
  // weighted balances (element 0 = the zone's latest hour) and the zone's envelope air flows
  // (m3/h) with the first night-ventilation hour whose flow was worked out (0: none yet). One per
  // zone, so that no zone's hours read another zone's.
  struct EstadoZona {
    float HistTRSFlujos[24] = {}, HistTRSSuperficie[24] = {};
    float HistTf3PasadoOpacos[24] = {}, HistTf3Opacos[24] = {}, HistTf3Solar[24] = {},
          HistTf3PasadoMasa[24] = {}, HistTf3Masa[24] = {}, HistTf3PasadoForjados[24] = {},
          HistTf3Forjados[24] = {}, HistTf3CargasRad[24] = {}, HistTf3PasadoPuentes[24] = {},
          HistTf3Puentes[24] = {}, HistTf3PasadoHuecos[24] = {}, HistTf3Huecos[24] = {};
    float HistTf2Ventilacion[24] = {}, HistTf2Capacidad[24] = {}, HistTf2Opacos[24] = {},
          HistTf2Solar[24] = {}, HistTf2Huecos[24] = {}, HistTf2Puentes[24] = {}, HistTf2CargasRad[24] = {},
          HistTf2Masa[24] = {}, HistTf2Forjados[24] = {};
    float infiltracionBase = 0, infiltracionVerano = 0;
    int horaInfiltracionVerano = 0;
    // The envelope flow's last pressure search for each of the two (base, night ventilation):
    // its inputs, bit for bit, and its result; the next run of an unchanged zone takes it again.
    struct BusquedaInfiltracion {
      bool hecha = false;
      float renovaciones = 0, volumen = 0, ventanas = 0, cajas = 0;
      int tipo = 0;
      float flujo = 0;
    };
    BusquedaInfiltracion busquedas[2];
  };
  // The state of zone `zona` (from 0; below 0 counts as 0), made when first asked for and kept
  // between runs.
  EstadoZona& GetEstadoZona(int zona) {
    const std::size_t i = zona > 0 ? static_cast<std::size_t>(zona) : 0;
    if (i >= m_estadoZonas.size()) m_estadoZonas.resize(i + 1);
    return m_estadoZonas[i];
  }

  // ---- registry entries of one zone, looked up once per run ------------------------------------------
  // While RunBucleHorario runs its hours, the hourly steps reach the registry through these lists
  // instead of looking keys up hour by hour (no text is built and nothing is allocated per hour).
  // Built from the registry after the preparation; valid only during the hours of that run.
  struct SerieHueco {
    Valores* serie;          // a "SemiTransp." entry of the zone
    Huecos* grupo;           // group of Valores::Tipo, or null when Tipo names no group
    ColumnaHuecos* columna;  // column of Valores::Orientacion, or null when it names none
    float areaColumna = 0;   // the column's area (m2) that lies in the zone: its share of openings
  };
  struct SerieOpaca {
    int elemento;    // opaque element kind 0..67, in the order of handling of the opaque step
    Valores* serie;  // its entry "<zone>" + suffix
    // Taken once per run (constant within it): whether the element passes heat, its U (Uiu beside
    // a non-habitable space, W/m2K) and, beside a non-habitable space, the space's reduction factor.
    bool activo = false;
    float u = 0;
    float b = 0;
    // A floor on the ground during a run: its ground flow of the month being worked out (W), the
    // same all month; the hours scale it by the zone-temperature factor.
    float flujoMes = 0;
    float area = 0;  // the element's test area (DatosRecinto), taken when the run starts
    // An hourly kind during a run: its place among the entries the balance adds hour by hour
    // (CacheRecinto::colaMes).
    std::size_t cola = 0;
  };
  struct CacheRecinto {
    Recinto* recinto = nullptr;
    std::vector<SerieOpaca> opacos;      // the opaque kinds whose series exist, in order of handling
    std::vector<Valores*> seriesOpacos;  // the zone's "Opacos" entries in key order
    std::vector<SerieHueco> huecos;      // the zone's "SemiTransp." entries in key order
    std::vector<Valores*> todas;         // every entry of the zone (heating penalty)
    Valores* cargaInterna = nullptr;
    Valores* puentes = nullptr;
    Valores* ventilacion = nullptr;
    // During a run: the opaque kinds whose flow depends on the zone temperature of the previous
    // hour (floors), worked out hour by hour; every other opaque series and the solar gains are
    // worked out a month at a time when the month starts. `sumaOpacos` holds, for each hour of the
    // month from `primeraHora`, the sum in key order of the "Opacos" entries before
    // `primerOpacoHorario` (the first entry of an hourly kind); `sumaSolar` the sum of the
    // "SemiTransp." entries. Valid while `sumasMes` is set; storage kept between runs.
    std::vector<SerieOpaca> opacosHorarios;
    std::size_t primerOpacoHorario = 0;
    std::vector<float> sumaOpacos, sumaSolar;
    // The "Opacos" entries from `primerOpacoHorario` on, which the balance adds hour by hour:
    // whether each is of an hourly kind, and their values hour-major for the month (row i: hour
    // primeraHora + i; the month's when it starts, the hourly kinds' as the hours write them), so
    // an hour reads one short row instead of one value from each series.
    std::vector<bool> colaHoraria;
    mutable std::vector<float> colaMes;
    // The zone's response rows total, inner mass and inner floors (FactoresRespuesta) side by
    // side by lag 0..23, the fourth value 0, taken when the run starts.
    alignas(16) float respuesta[24][4] = {};
    int primeraHora = 0;
    bool sumasMes = false;
    // While `sumasMes` is set the balance leaves the windows' conduction of the hour to the end of
    // the month (ConduccionHuecosMes): it keeps the zone temperature of each hour of the month here.
    mutable std::vector<float> temperaturaMes;
  };
  // The lists of zone `zona` during a run's hours; null outside them.
  const CacheRecinto* GetCacheRecinto(int zona) const;
  // The common frame of the five zone balances for one zone and hour (calculation files only).
  struct EstadoBalance;

 private:
  struct ColumnasUsos;  // the schedule table's columns, read once (calculo_usos.h)
  // What the hourly steps read of the building and of the work modes: taken once per run, or
  // afresh at each call outside a run.
  struct ContextoRun {
    int tipo = 0;           // DatosGenerales::Tipologia as an integer
    std::string tipoTexto;  // the same text
    int altitud = 0;        // Localizacion::Altitud, m
    std::string zonaClimatica;
    float renovacionesHora = 0;  // Ventilacion::RenovacionesHora, 1/h
    int modo = 0;                // RGModoTrabajo item, 0..4
    float tempMediaAnual = 0;    // DatosClimaticos, degC
    float oscilacionMaxima = 0;  // K
    // Air-change classes 0..4 of the non-habitable spaces: RenovBuhardilla1, 2, RenovOtroLocal1, 2,
    // RenovSueloOtroLocal1, 2.
    int renov[6] = {};
    // Worked out once from the above: outdoor pressure (Pa), indoor air densities (kg/m3) at 20,
    // 25 and 22.5 degC, the climate-zone factor of the "Tf (aire=paredes)" balance.
    float presion = 0;
    float densidad20 = 0, densidad25 = 0, densidad225 = 0;
    float factorZona = 1;
  };

  void CargaTablas();  // construction steps 4 to 7
  // What of the building's Localizacion the location's data are loaded from (GetNombreClima,
  // GetNombreProvincia, LoadCondicionesEnero read these four and nothing else of it).
  struct LugarCargado {
    int indiceProvincia = 0;
    int indiceCiudad = 0;
    int altitud = 0;
    std::string zonaClimatica;
    bool operator==(const LugarCargado&) const = default;
  };
  static LugarCargado LugarDe(const Localizacion& localizacion);
  // Reloads the location's data when the building no longer stands where they were loaded for.
  void LocalizacionAlDia();
  // The place the climate series, the building's climate summary and the reference demands were
  // last loaded for; none before the first load, or after a load that failed half-way (the data
  // are then of no one place, and the next run loads them again).
  std::optional<LugarCargado> m_lugarCargado;
  // The run's context, or read afresh outside a run.
  const ContextoRun& Contexto() { return m_cacheActiva ? m_contexto : LeeContextoRun(); }
  const ContextoRun& LeeContextoRun();
  // The registry entries of zone `zona`: the run's lists during its hours, else `temporal`
  // filled from the registry.
  const CacheRecinto& Cache(Registrador& registro, int zona, std::unique_ptr<CacheRecinto>& temporal) const {
    if (m_cacheActiva && zona >= 0 && zona < static_cast<int>(m_cache.size())) return m_cache[zona];
    return CacheTemporal(registro, zona, temporal);
  }
  const CacheRecinto& CacheTemporal(Registrador& registro, int zona,
                                    std::unique_ptr<CacheRecinto>& temporal) const;
  void LlenaCacheRecinto(Registrador& registro, int zona, CacheRecinto& cache) const;
  void FlujosOpacos(int hora, int zona, const CacheRecinto& cache);
  // Within a run: the per-run constants of the zone's opaque kinds and its hourly lists
  // (after LlenaCacheRecinto); the opaque series and the sums of a month (hours primera..ultima,
  // after the month's shading), and the opaque kinds of one hour that read the zone temperature.
  void PreparaOpacosRun(CacheRecinto& cache);
  void FlujosOpacosMes(int primera, int ultima, CacheRecinto& cache);
  void FlujosOpacosHorarios(int hora, int zona, const CacheRecinto& cache);
  // Within a run: the solar gains of every zone's windows for the hours primera..ultima of a month.
  void GananciasHuecosMes(int primera, int ultima);
  // Within a run: adds to the zone's window series the conduction of the hours primera..ultima of
  // a month, from the zone temperatures the balance kept (the same terms the balance would add).
  void ConduccionHuecosMes(int primera, int ultima, CacheRecinto& cache);
  void PreparaBalance(Registrador& registro, int zona, int hora, std::unique_ptr<CacheRecinto>& temporal,
                      EstadoBalance& e);
  void TerminaBalance(EstadoBalance& e, float temperatura, float cargaInterna, float ventilacion,
                      float infiltracion, float& calefaccion, float& refrigeracion);
  // Months of small demand, kWh, the heating penalty; writes the annual demands into `base`.
  void CierraBucle(float calefMes[13], float refrigMes[13], BaseCalculo& base);
  // Sum of the floor areas above 0 of the run's zones, m2.
  float SuperficieZonasConSuelo() const;

  ContextoCalculo m_contextoCalculo;  // what the object was made with; nothing owned
  ContextoRun m_contexto;
  std::vector<CacheRecinto> m_cache;  // one per zone during a run's hours
  bool m_cacheActiva = false;
  // Zone `zona` of the building: during a run's hours from the run's list, else from the building
  // (which throws for an index outside its zones).
  Recinto* ZonaDeRun(int zona) const {
    return m_cacheActiva && zona >= 0 && zona < static_cast<int>(m_cache.size()) ? m_cache[zona].recinto
                                                                                 : ZonaDelEdificio(zona);
  }
  Recinto* ZonaDelEdificio(int zona) const;
  std::vector<EstadoZona> m_estadoZonas;  // one per zone, kept between runs
  // Tertiary rating: the reference values (valid when m_hayReferenciaTerciario), the indicators
  // last rated, and whether the run under way is a run of the reference building itself.
  float m_referenciaTerciario[6] = {};
  bool m_hayReferenciaTerciario = false;
  float m_indicadoresTerciario[6] = {};
  bool m_corridaReferencia = false;
  // Runs the building's reference building on a copy and keeps its indicators as the reference
  // values; a run that fails leaves no reference values and says why in `aviso`.
  void CalcReferenciaTerciario(std::string& aviso);
  std::string m_avisoReferencia;
  // The copy the last reference run used, which owns that run's calculation object, and that
  // run's registry: the next reference run moves the object onto its new copy and reuses both, so
  // that their storage is not made anew at every run.
  std::unique_ptr<Edificio> m_edificioReferencia;
  std::unique_ptr<Registrador> m_registroReferencia;
  // What the last reference run was made from: a snapshot of the building (a completed copy),
  // the work modes, the tables, the climate year and store it read, and the schedule series and
  // reference demands it was given. While all of it is still the same, the reference values of
  // that run stand and the reference building is not copied and run again; anything else
  // (SetReferenciaTerciario, a failed run) drops the snapshot.
  struct EntradaReferencia {
    std::unique_ptr<Edificio> edificio;
    ModosTrabajo modos;
    const void* tablas[3] = {};
    std::shared_ptr<const ClimaAnual> clima;  // held, so that no other year takes its address
    const DatosCompartidos* datos = nullptr;
    std::vector<float> series;  // the schedule series, one after another
    float demandas[12] = {};
  };
  std::unique_ptr<EntradaReferencia> m_entradaReferencia;
  // Whether the snapshot matches the building and this object as they are now.
  bool ReferenciaVigente();
  void GuardaEntradaReferencia();
  // The building's hourly heating, cooling and hot-water demand of a building of several zones
  // (three series of kNumHoras, kWh), summed by the systems step; kept between runs.
  std::vector<float> m_demandaEdificio;
  // The records' figures of the last annual run (Cobertura): the services' first record in
  // m_cobertura (one more entry for the end), and what each service left to the default system by
  // use (kWh). Storage kept between runs.
  std::vector<CoberturaRegistro> m_cobertura;
  std::vector<int> m_inicioCobertura;
  std::vector<double> m_alDefectoServicio;
  ColumnasUsos* m_usos = nullptr;  // owned; null until the schedule table is first read
  // The climate year the series point into, and the store the climate and schedules come from
  // when the context gives none (made when first needed).
  std::shared_ptr<const ClimaAnual> m_clima;
  std::unique_ptr<DatosCompartidos> m_datosPropios;
  DatosCompartidos& Datos();
  void UsaClima(std::shared_ptr<const ClimaAnual> clima);
  // The registry entries whose every hour a run's loop writes (the opaque elements that pass heat,
  // the windows' solar gains, the zones' load, bridge and air series): the registry need not zero
  // them when it gives them back for the run. Storage kept between runs.
  std::vector<Valores*> m_seriesEscritas;
  // The series whose month a run adds up (FlujosOpacosMes); storage kept between runs.
  std::vector<const float*> m_punterosMes;
  // Within a run: the outdoor air density of hour m_horaAire (0: none yet), the same for every zone.
  int m_horaAire = 0;
  float m_densidadExteriorHora = 0;

  // ---- envelope preparation and solar gains (private) ---------------------------------------------
  // The window and skylight series of the run, zone by zone in the order of the groups and their
  // columns, with what their hourly gain takes that does not change within the run (the column's
  // shading factors and the effective solar factor of each season), found once when
  // CreateValoresHuecos makes the series; the hourly gains use them while the run's hours last
  // (SeriesHuecosGuardadas).
  struct GananciaHueco {
    Valores* serie;                         // not owned
    ColumnaHuecos* columna;                 // its column
    int k;                                  // column index 0..5, 7
    bool lucernario;                        // a skylight group
    float fsVerano, fsInvierno;             // effective solar factor, summer and winter months
    float elementos, retranqueo, voladizo;  // shading factors: fixed element (or well), setback, overhang
  };
  void GuardaSeriesHuecos(Registrador& registro);
  bool SeriesHuecosGuardadas(const Registrador& registro) const;
  std::vector<GananciaHueco> m_gananciasHuecos;  // of every zone, zone after zone
  std::vector<int> m_primeraGananciaHueco;       // first entry of zone z at z; one more at the end
  const Registrador* m_registroHuecos = nullptr;
  int m_numGruposHuecos = 0;
};
