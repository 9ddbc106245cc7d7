// The improvement study "TodoTodo" on the dwelling of the annual-run test
// (tests/core/engine/ViviendaPrueba.h) with services for hot water, heating and cooling
// (tests/core/study/EstudioPrueba.h), in Valencia, on the program's own database (a copy): 104
// annual runs (case 1, cases 2-95, eight group heads, case 286) and 182 cases worked out without
// a run. The figure is one whole study, on one core.
//
// Counters: "calculos" the runs of one study, "ms_por_calculo" the mean time of one run inside
// the study, "pct_fuera_de_calculos" the share of the study's time spent outside the runs (the
// recompute of the system cases, the resets and the copies of the summary).
// Skipped when the build made no database.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/core/study/EstudioPrueba.h"
#include "core/study/EstudioMejoras.h"

namespace {

// The calculation, with the time spent in its runs.
class MotorCronometrado : public estudio::MotorEstudio {
 public:
  explicit MotorCronometrado(estudio::MotorEstudio& motor) : motor_(motor) {}
  BaseCalculo GetBaseCalculo() override { return motor_.GetBaseCalculo(); }
  void SetBaseCalculo(const BaseCalculo& b) override { motor_.SetBaseCalculo(b); }
  void Run(const std::string& modo) override {
    const auto t0 = std::chrono::steady_clock::now();
    motor_.Run(modo);
    segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++corridas;
  }
  float CalcEnergiaPrimaria(const std::string& c, float e) override {
    return motor_.CalcEnergiaPrimaria(c, e);
  }
  float CalcEmisionesCO2(const std::string& c, float e) override { return motor_.CalcEmisionesCO2(c, e); }
  bool SieteClases() override { return motor_.SieteClases(); }

  double segundos = 0;
  long corridas = 0;

 private:
  estudio::MotorEstudio& motor_;
};

void BM_EstudioTodoTodo(benchmark::State& state) {
  vivienda_prueba::BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database");
    return;
  }
  estudio_prueba::Vivienda v;
  estudio::MotorCalculo motor(*v.calc, v.registro);
  MotorCronometrado cronometrado(motor);
  double total = 0;
  long estudios = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const estudio::ResultadoEstudio r = estudio::RunEstudioMejoras(v.edificio, cronometrado, "TodoTodo");
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++estudios;
    benchmark::DoNotOptimize(r.Calculos);
  }
  state.counters["calculos"] = static_cast<double>(cronometrado.corridas) / static_cast<double>(estudios);
  state.counters["ms_por_calculo"] =
      1000 * cronometrado.segundos / static_cast<double>(cronometrado.corridas);
  state.counters["pct_fuera_de_calculos"] = 100 * (total - cronometrado.segundos) / total;
}
BENCHMARK(BM_EstudioTodoTodo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
