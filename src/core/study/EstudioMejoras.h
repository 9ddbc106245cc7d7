// The improvement study: runs the cases of the catalogue (CatalogoEstudio.h) on one building and
// keeps their results in the building's EstudioModificaciones record.
//
// Every case starts from the building as the user described it: the twelve measure factors and
// the three service triples of the calculation summary are reset first, the case's measures are
// then written into the summary, and only the summary carries them into the calculation; the
// building model itself is never changed. Case 1 (timed) and case 286 are the building without
// measures; after a study the calculation object holds case 286 (factors 0, services
// "Normales") and the registry its hourly series.
//
// The study keeps the results of the cases it runs in a working copy of the record and writes
// it back at every group head and at the end; the entries of the cases a mode skips, and entry 0,
// keep what they held. The base values of a group (Resumen) live only in the working copy.
//
// Failure: a case that throws, or a stop asked for through OpcionesEstudio::Parar, ends the study
// after the running case with nothing applied: the summary is reset and "Todo" runs again as for
// case 286; the building keeps the write-backs made so far (not the final one). The result says
// how the study ended, with a Spanish message for the user.
//
// Which building a study is of: each part of the catalogue (Bloque) that a study mode runs is
// marked in the record with the building's digest (HuellaEstudio) once the study completes, and
// unmarked when it starts, so that a part a stopped or failed study left half done is marked as
// none. A part studied before the building changed keeps the digest of the building it ran on;
// EstudioAlDia tells whether every part is of the building as it is now.
//
// Progress: OpcionesEstudio::Progreso is called whenever the gauge value or the remaining-time
// caption changes; the clock is a monotonic clock in seconds, injectable for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model/BaseCalculo.h"
#include "core/model/EstudioModificaciones.h"

class Edificio;
class calculo;
class Registrador;

namespace estudio {

// What the study needs of a calculation: the summary, a run, and the two fuel factors.
class MotorEstudio {
 public:
  virtual ~MotorEstudio() = default;
  virtual BaseCalculo GetBaseCalculo() = 0;
  virtual void SetBaseCalculo(const BaseCalculo& base) = 0;
  virtual void Run(const std::string& modo) = 0;
  virtual float CalcEnergiaPrimaria(const std::string& combustible, float energiaFinal) = 0;
  virtual float CalcEmisionesCO2(const std::string& combustible, float energiaFinal) = 0;
  // Whether the rating may give the building F and G (EscalaClases.h): the letters of the cases
  // worked out without a run follow the same scale as those of the runs.
  virtual bool SieteClases() = 0;
};

// A building's calculation object with the registry its runs fill.
class MotorCalculo final : public MotorEstudio {
 public:
  MotorCalculo(calculo& c, Registrador& registro) : c_(c), registro_(registro) {}
  BaseCalculo GetBaseCalculo() override;
  void SetBaseCalculo(const BaseCalculo& base) override;
  void Run(const std::string& modo) override;
  float CalcEnergiaPrimaria(const std::string& combustible, float energiaFinal) override;
  float CalcEmisionesCO2(const std::string& combustible, float energiaFinal) override;
  bool SieteClases() override;

 private:
  calculo& c_;
  Registrador& registro_;
};

// Sets the twelve measure factors to 0 and the services to "Normales" (fuels "GasNatural",
// "GasNatural", "Electricidad" for hot water, heating and cooling; efficiencies 0) and stores the
// summary; every other field is kept.
void ResetSistemasBase(MotorEstudio& motor);

// The remaining-time caption for `restantes` runs of `segundos` each: "Quedan: 1 minutos 5
// segundos" from a minute on, "Quedan: 45 segundos" below; "TodoTodo" appends " (Se están
// realizando 280 simulaciones)". Whole seconds, rounded (59.6 s left after the minutes show as
// 60).
std::string TextoTiempoRestante(const std::string& modo, float restantes, float segundos);

// Class letter of a total CO2 (kg/m2 a year) worked out without a run: the letter the rating gives
// the same figure against the total-emissions limits of the summary (those of the latest run), a
// figure equal to a limit taking the worse class, "F" and "G" only on the seven-class scale.
std::string LetraRecalculada(float emisiones, const BaseCalculo& base, bool sieteClases);

// Base values of a group kept in EstudioModificaciones::Resumen, per service in the order
// cooling, heating, hot water.
enum Servicio { kRefrig = 0, kCalef = 1, kACS = 2 };
inline int IndiceDemandaBase(int servicio) { return servicio; }
inline int IndiceFinalBase(int servicio) { return 4 + servicio; }
inline int IndicePrimariaBase(int servicio) { return 8 + servicio; }
inline int IndiceEmisionesBase(int servicio) { return 11 + servicio; }
// The demand over the months whose energy the service counts (calculo::DemandaTemporada): the
// heating of the heating months, the cooling of the cooling months, all the hot water.
inline int IndiceDemandaTemporadaBase(int servicio) { return 14 + servicio; }
// Copies the year values of a run's demand, final energy, primary energy and CO2 by service, and
// the demand of each service's own months.
void CopiaValoresBase(const BaseCalculo& base, EstudioModificaciones& registro);

// Stores case `caso` from a run: demand, final and primary energy (sums over the services),
// the total CO2 and its letter.
void GuardaCasoCalculado(int caso, const BaseCalculo& base, EstudioModificaciones& registro);
// Works out case `caso` from the base values and the service triples of `base`: a "CasoConcreto"
// service gets the base demand of its own months / efficiency as final energy and the factors of
// its fuel, as a run with that service books it (heating only in the heating months, cooling only
// in the cooling months); the others keep their base values. The case's demand is the sum of the
// year's base demands, as a run's case shows it. The letter follows LetraRecalculada on the
// motor's scale.
void RecalculaCaso(int caso, const BaseCalculo& base, EstudioModificaciones& registro, MotorEstudio& motor);

struct AvanceEstudio {
  int Gauge = -1;     // 0..100; -1 while the study has not set it
  std::string Texto;  // remaining-time caption; empty while the study has not set it
};

struct OpcionesEstudio {
  std::function<void(const AvanceEstudio&)> Progreso;  // gauge or caption changed
  std::function<bool()> Parar;                         // asked after each case: true stops
  std::function<double()> Reloj;                       // monotonic seconds (default: steady clock)
};

enum class FinEstudio { Completo, Parado, Error };

struct ResultadoEstudio {
  FinEstudio Fin = FinEstudio::Completo;
  std::string Mensaje;        // for the user when not complete
  int UltimoCaso = 0;         // the last case evaluated (the failing one for Error)
  float SegundosPorCaso = 0;  // the measured duration of case 1
  int Calculos = 0;           // runs of the calculation made by the study's cases
};

// The digest of what the study's figures of `edificio` depend on: the project text the building
// would be saved as (every value of the building the calculation reads; the date left out) and
// the work modes its calculation object reads. Never 0, which marks a part never studied.
std::uint64_t HuellaEstudio(const Edificio& edificio);
// Whether `registro` holds every case of the study (1 to 286) for the building as it is now:
// every part marked with its digest.
bool EstudioAlDia(const Edificio& edificio, const EstudioModificaciones& registro);
// Whether case `caso` of the record holds what a run whose summary is `base` stores for it
// (GuardaCasoCalculado), to the bit: the study's starting case against the building's last run.
bool CasoDeCorrida(const EstudioModificaciones& registro, int caso, const BaseCalculo& base);

// Runs the study mode `modo` ("TodoDemanda", "CombDemanda", "CombDemandaSistema", "TodoSistema",
// "CombSistema", "TodoTodo"; any other text runs cases 1 and 286 only) on `edificio`, whose
// calculation `motor` is. A building that cannot be rated (Calificable.h) is not studied: the
// result is an Error whose message says why, and neither the building nor its study record is
// touched.
ResultadoEstudio RunEstudioMejoras(Edificio& edificio, MotorEstudio& motor, const std::string& modo,
                                   const OpcionesEstudio& opciones = {});

}  // namespace estudio
