// The HE1 check of the dwelling of the annual-run test (tests/engine/ViviendaPrueba.h), on the
// program's own database (a copy, TALVO_DATA_DIR "/talvo.sqlite"), in Valencia.
//
// BM_EvaluacionHE1: the evaluation alone, from the snapshot of the calculated dwelling to the
// rows of the thirteen forms, the flags and the applicability (target: under 1 ms).
//
// BM_DisparoHE1: one whole trigger of the HE1 window without the window: the reference building
// made from the active one with its calculation object, its run in the mode "Referencia", the
// user's building active again, the snapshot, the evaluation and the thirteen form tables
// written (target: under 100 ms on one core). Skipped when the build made no database.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "../tests/core/engine/ViviendaPrueba.h"
#include "core/engine/calculo.h"
#include "core/he1/EvaluacionHE1.h"
#include "core/he1/TablasHE1.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Registrador.h"

namespace {

using namespace vivienda_prueba;

ContextoCalculo Contexto(Tablas& tablas, ModosTrabajo& modos) {
  return ContextoCalculo{
      .Modos = &modos, .TablaClima = &tablas.clima, .TablaUsos = &tablas.usos, .TablaZonas = &tablas.zonas};
}

void BM_EvaluacionHE1(benchmark::State& state) {
  BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  ModosTrabajo modos;
  Tablas tablas;
  Edificio edificio;
  PreparaVivienda(edificio, kValencia);
  calculo* c = new calculo(&edificio, Contexto(tablas, modos));  // owned by the building
  Registrador registro;
  c->Run(registro, "Todo");
  const SnapshotHE1 s = TomaSnapshotHE1(edificio, true);
  size_t filas = 0;
  for (auto _ : state) {
    const ResultadoHE1 r = EvaluaHE1(s);
    filas = 0;
    for (const auto& f : r.Filas) filas += f.size();
    benchmark::DoNotOptimize(filas);
  }
  state.counters["filas"] = static_cast<double>(filas);
}
BENCHMARK(BM_EvaluacionHE1)->Unit(benchmark::kMicrosecond);

void BM_DisparoHE1(benchmark::State& state) {
  BaseDatos base;
  if (!base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  ModosTrabajo modos;
  Tablas tablas;
  GestorEdifActivo gestor;
  gestor.NewEdificio();
  PreparaVivienda(*gestor.m_activo, kValencia);
  new calculo(gestor.m_activo, Contexto(tablas, modos));
  Registrador registro;
  gestor.m_activo->GetCalculo()->Run(registro, "Todo");

  std::array<std::unique_ptr<TTable>, kNumFichas> propias;
  std::array<TTable*, kNumFichas> fichas{};
  for (size_t i = 0; i < fichas.size(); ++i) {
    propias[i] = std::make_unique<TTable>();
    propias[i]->SetDatabaseName(BaseDatos::Alias());
    propias[i]->SetTableName(FichasHE1()[i].Tabla);
    fichas[i] = propias[i].get();
  }
  for (auto _ : state) {
    const bool viejo = gestor.IsViejoActive();
    gestor.CreateReferencia();
    new calculo(gestor.m_activo, Contexto(tablas, modos));
    gestor.m_activo->GetCalculo()->Run(registro, "Referencia");
    gestor.Select(viejo ? "Viejo" : "Nuevo");
    const ResultadoHE1 r = EvaluaHE1(TomaSnapshotHE1(*gestor.m_activo, true));
    EscribeFichasHE1(r, fichas);
    benchmark::DoNotOptimize(r.CumpleGlobal);
  }
  const Edificio* ref = gestor.m_referencia;
  state.counters["calefaccion_ref"] = ref->GetCalculo()->GetBaseCalculo().DemandaCalef[0];
}
BENCHMARK(BM_DisparoHE1)->Unit(benchmark::kMillisecond);

}  // namespace
