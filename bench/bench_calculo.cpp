// One annual calculation, calculo::Run in mode "Todo" (preparation, 8760 hours, months, penalty,
// then the systems and rating steps the build holds), of a residential one-zone building.
//
// BM_CalculoAnualVivienda: the dwelling of the annual-run test (tests/engine/ViviendaPrueba.h):
// one zone of 100 m2 with every kind of envelope element and four opening groups, library
// compositions, on the program's own database (a copy, TALVO_DATA_DIR "/talvo.sqlite"), in
// Valencia (argument 0) and Burgos (1), in the configured calculation mode "Tf (aire=paredes)".
// The tables are read once, when the calculation object is built, as in the program; the figure
// is one run. Skipped when the build made no database.
//
// BM_CalculoAnualResidencial: the default building (one zone of 300 m3 and 100 m2, no openings)
// with a synthetic climate year and schedule filled into its calculation object (no tables are
// read), in each of the five calculation modes (argument = RGModoTrabajo item).
//
// The counter "reservas" is the number of heap allocations of one run: the preparation makes a
// few dozen (registry keys and entries, the zones' lists); the hours must make none, so it does
// not grow with the hours and stays far below 8760.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "../tests/core/engine/ViviendaPrueba.h"
#include "../tests/core/engine/ZonasPrueba.h"
#include "../tests/core/model/TermoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

namespace {
std::atomic<long> g_reservas{0};
}  // namespace

// Counting replacement of the global allocation functions (malloc and free underneath).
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

void PreparaEdificio(Edificio& edificio, calculo& c) {
  Localizacion l = edificio.GetLocalizacion();
  l.IndiceProvincia = 47;
  l.IndiceCiudad = 18;
  l.ZonaClimatica = "B3";
  l.Altitud = 8;
  edificio.SetLocalizacion(l);
  Recinto& z = *edificio.GetRecinto(0);
  z.AMURON1 = 30;
  z.AMUROS1 = 30;
  z.ACUBIERTAH1 = 100;
  z.ASUELOTE1 = 100;
  z.AreaTotal = 260;
  z.CoeficientePuentes = 15;
  z.CoeficientesRespuesta[0] = 80;
  for (int k = 0; k < 24; ++k) {
    z.FactoresRespuesta[0][k] = k == 0 ? -60.0f : -20.0f / 23;
    z.FactoresRespuesta[19][k] = k == 0 ? -200.0f : 200.0f / 23;
  }
  for (int hd = 1; hd <= 24; ++hd) z.UHuecosInvierno[hd] = z.UHuecosVerano[hd] = 40;
  for (int h = 1; h <= calculo::kHorasAnio; ++h) {
    const float dia = static_cast<float>((h - 1) % 24);
    const float estacion = -std::cos((h - 1) * 6.2832f / 8760);
    c.TSE[h] = 17 + 8 * estacion + 5 * std::sin(dia * 6.2832f / 24);
    c.WE[h] = 8;
    c.CLIGEROH[h] = c.TSE[h] - 20;
    c.MLIGERON[h] = c.MLIGEROS[h] = c.SUELOEXT[h] = c.TSE[h] - 22.5f;
    c.QOcupacion[h] = dia > 7 && dia < 23 ? 3.0f : 1.5f;
    c.QIluminacion[h] = dia > 18 ? 4.0f : 0.5f;
    c.QEquipos[h] = 2;
    c.Renovaciones[h] = h > 3624 && h <= 6552 && (dia < 8) ? 400.0f : 100.0f;
    c.TConsignaCalef[h] = dia > 7 && dia < 23 ? 20.0f : 17.0f;
    c.TConsignaRefrig[h] = 25;
  }
}

void BM_CalculoAnualResidencial(benchmark::State& state) {
  ModosTrabajo modos;
  modos.RGModoTrabajo = static_cast<int>(state.range(0));
  Edificio edificio;
  calculo* c = new calculo(&edificio, &modos);  // owned by the building
  PreparaEdificio(edificio, *c);
  termo_prueba::AnadeTermo(edificio, SuperficieEdificio(edificio));  // rated: its hot water is met
  Registrador registro;
  long reservas = 0;
  for (auto _ : state) {
    const long antes = g_reservas.load();
    c->Run(registro, "Todo");
    reservas = g_reservas.load() - antes;
    benchmark::DoNotOptimize(c->Base.DemandaCalef[0]);
  }
  state.counters["reservas"] = static_cast<double>(reservas);
}
BENCHMARK(BM_CalculoAnualResidencial)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_CalculoAnualVivienda(benchmark::State& state) {
  using namespace vivienda_prueba;
  BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  ModosTrabajo modos;  // "Tf (aire=paredes)", penalty "Si"
  modos.RGModoTrabajo = 0;
  modos.RGPenalizacion = 0;
  {
    Tablas tablas;
    Edificio edificio;
    PreparaVivienda(edificio, state.range(0) == 0 ? kValencia : kBurgos);
    // A water heater that serves the floor: the building is rated, so that the run includes the
    // rating step.
    termo_prueba::AnadeTermo(edificio, SuperficieEdificio(edificio));
    calculo* c =
        new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                               .TablaClima = &tablas.clima,
                                               .TablaUsos = &tablas.usos,
                                               .TablaZonas = &tablas.zonas});  // owned by the building
    Registrador registro;
    long reservas = 0;
    for (auto _ : state) {
      const long antes = g_reservas.load();
      c->Run(registro, "Todo");
      reservas = g_reservas.load() - antes;
      benchmark::DoNotOptimize(c->Base.DemandaCalef[0]);
    }
    state.counters["reservas"] = static_cast<double>(reservas);
    state.counters["calefaccion"] = c->Base.DemandaCalef[0];
    state.counters["refrigeracion"] = c->Base.DemandaRefrig[0];
  }
}
BENCHMARK(BM_CalculoAnualVivienda)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// BM_CalculoAnualZonas: the dwelling's zone repeated n times (ZonasPrueba.h: every zone a copy with
// its own openings) in Valencia, mode "Todo"; arguments n and the building kind (1 block of
// dwellings, 2 tertiary: a tertiary "Todo" also runs its reference building on a copy). The
// counter "bytes" is what the calculation object holds: the object and its per-zone state and
// lists; "registro" the storage of the registry's entries.
void BM_CalculoAnualZonas(benchmark::State& state) {
  using namespace vivienda_prueba;
  BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  const std::string tipo = std::to_string(state.range(1));
  ModosTrabajo modos;
  Tablas tablas;
  Edificio edificio;
  PreparaVivienda(edificio, kValencia);
  zonas_prueba::MultiplicaZonas(edificio, std::vector<float>(n, 1.0f), tipo);
  // Water heaters that serve the floor, enough for its hot water: rated.
  termo_prueba::AnadeTermo(edificio, SuperficieEdificio(edificio), n);
  calculo* c = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                      .TablaClima = &tablas.clima,
                                                      .TablaUsos = &tablas.usos,
                                                      .TablaZonas = &tablas.zonas});
  Registrador registro;
  long reservas = 0;
  for (auto _ : state) {
    const long antes = g_reservas.load();
    c->Run(registro, "Todo");
    reservas = g_reservas.load() - antes;
    benchmark::DoNotOptimize(c->Base.DemandaCalef[0]);
  }
  state.counters["reservas"] = static_cast<double>(reservas);
  // Per zone: its balance state, its run lists and their three month buffers (744 hours each).
  const std::size_t porZona =
      sizeof(calculo::EstadoZona) + sizeof(calculo::CacheRecinto) + 3 * 744 * sizeof(float);
  state.counters["bytes"] = static_cast<double>(sizeof(calculo) + static_cast<std::size_t>(n) * porZona +
                                                (n > 1 ? 3 * calculo::kNumHoras * sizeof(float) : 0));
  // The registry the run fills (owned by the caller): its entries' storage.
  state.counters["registro"] = static_cast<double>(registro.Series.size() * sizeof(Valores));
}
BENCHMARK(BM_CalculoAnualZonas)->ArgsProduct({{1, 2, 5, 10, 20}, {1, 2}})->Unit(benchmark::kMillisecond);
