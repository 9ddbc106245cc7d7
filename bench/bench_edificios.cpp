// Whole "Todo" runs (preparation, 8760 hours, months, penalty, hot water, systems, rating) of three
// buildings larger than the dwelling of BM_CalculoAnualVivienda, on the program's own database
// (a copy) in Valencia; the tables are read once, when the calculation object is built, and each
// figure is one run of the same object.
//
// BM_Edificio/0 (a): a block of dwellings (kind "1"), one zone, every envelope type count at its
//   maximum with every area row in use, the three ground-floor insulation kinds, every composition
//   with its own U, the dwelling's window, door and skylight groups (four groups), and five
//   services of every residential kind, two records each (ten records), some with tanks.
// BM_Edificio/1 (b): the six-zone, six-group building of bench_envolvente (zones stacked in six
//   storeys, openings of every group in every zone and facade, obstacles and overhangs), kind "1".
// BM_Edificio/2 (c): the ten-zone tertiary building with twenty groups of bench_proyecto (kind
//   "2"); its first "Todo" also runs the reference building on a copy, the later ones of the
//   unchanged building keep that run's reference values. BM_Edificio/3: (c) in "TodoDesdeBucle",
//   as the improvement study runs it; BM_Edificio/4: (c) changed before every run, so that every
//   "Todo" runs its reference building again.
// Targets on one core: (a) < 6 ms, (b) < 15 ms, (c) < 25 ms.
//
// The counter "reservas" is the number of heap allocations of one run after the first.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <span>
#include <string>

#include "../tests/core/engine/EdificiosGrandes.h"
#include "../tests/core/engine/ViviendaPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/EsquemaProyecto.h"

namespace {
std::atomic<long> g_reservas{0};
}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  g_reservas.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using namespace vivienda_prueba;
using namespace edificios_grandes;

void BM_Edificio(benchmark::State& state) {
  BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  ModosTrabajo modos;
  Tablas tablas;
  Edificio edificio;
  switch (state.range(0)) {
    case 0:
      PreparaBloque(edificio);
      break;
    case 1:
      PreparaSeisZonas(edificio);
      break;
    default:
      PreparaTerciario(edificio);
      break;
  }
  calculo* c = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                      .TablaClima = &tablas.clima,
                                                      .TablaUsos = &tablas.usos,
                                                      .TablaZonas = &tablas.zonas});  // owned by the building
  Registrador registro;
  c->Run(registro, "Todo");  // the first run sizes the storage
  // Range 3: (c) run as the improvement study runs it, with the reference values of the first
  // run kept ("TodoDesdeBucle"). Range 4: (c) changed before every run (a wall area moves
  // between two values), so that every "Todo" copies and runs its reference building again.
  const char* modo = state.range(0) == 3 ? "TodoDesdeBucle" : "Todo";
  const bool cambia = state.range(0) == 4;
  long reservas = 0;
  for (auto _ : state) {
    if (cambia) edificio.GetRecinto(0)->AMURON1 = edificio.GetRecinto(0)->AMURON1 == 12 ? 13 : 12;
    const long antes = g_reservas.load();
    c->Run(registro, modo);
    reservas = g_reservas.load() - antes;
    benchmark::DoNotOptimize(c->Base.DemandaCalef[0]);
  }
  state.counters["reservas"] = static_cast<double>(reservas);
  state.counters["zonas"] = edificio.GetNumRecintos();
  state.counters["calefaccion"] = c->Base.DemandaCalef[0];
  state.counters["refrigeracion"] = c->Base.DemandaRefrig[0];
}
BENCHMARK(BM_Edificio)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// What producing the project text of (c) costs, and what copying the building costs.
void BM_TextoTerciario(benchmark::State& state) {
  BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  Edificio edificio;
  PreparaTerciario(edificio);
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      const std::string texto = EscribeProyecto(edificio, TDate());
      bytes = texto.size();
      benchmark::DoNotOptimize(texto.data());
    } else {
      Edificio copia(edificio);
      benchmark::DoNotOptimize(&copia);
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TextoTerciario)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
