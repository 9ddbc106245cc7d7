// Reading older project files: a table-format and a line-format "TALVO_v2.1" file of 10 zones
// and 20 window groups with every element type in use (3,309 values), and a table "TALVO v1.1"
// file (one zone, 17 group places, 1,188 values), from the lines in memory to the building with
// its migrated services. Target: under 5 ms each.
#include <benchmark/benchmark.h>

#include "core/model/Edificio.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

pruebas::OpcionesLineas Grande() {
  pruebas::OpcionesLineas o;
  o.Tipo = "2";
  o.Recintos = 10;
  o.Grupos = 19;
  o.HuecosNorte = 10;
  for (int i = 0; i < 10; ++i) o.ZonasHuecos.push_back(i);
  const int tipos[7] = {3, 3, 2, 5, 2, 3, 2};
  std::copy(std::begin(tipos), std::end(tipos), o.Tipos);
  o.Materiales = 4;
  o.Composiciones = {{"MuroExt1", {0, 1, 2}}, {"TechoExt1", {3, 0}}, {"SueloTerr1", {1}}};
  o.Instalacion[1] = "Si";
  return o;
}

void Lee(benchmark::State& state, bool tabla) {
  SetDecimalSeparator(',');
  const pruebas::ConstructorAntiguo c = pruebas::ProyectoLineas(Grande());
  const std::vector<std::string> lineas =
      SplitTextLines(pruebas::ConstructorAntiguo::Bytes(tabla ? c.RegistrosConComentarios("TALVO_v2.1")
                                                              : c.Lineas("TALVO_v2.1")));
  const MarcaProyecto generacion = ReconoceGeneracion(lineas);
  for (auto _ : state) {
    Edificio e;
    const ResultadoLectura r = LeeGeneracion(lineas, generacion, e);
    if (!r.Correcto) state.SkipWithError(r.Motivo.c_str());
    benchmark::DoNotOptimize(e.GetNumHuecos());
  }
  state.counters["valores"] = static_cast<double>(c.Numero());
}

void BM_LeeTabla21Sub(benchmark::State& state) { Lee(state, true); }

void BM_LeeTabla11(benchmark::State& state) {
  SetDecimalSeparator(',');
  pruebas::OpcionesTabla11 o;
  o.Grupos = 16;
  const std::vector<std::string> lineas =
      SplitTextLines(pruebas::ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11(o)));
  const MarcaProyecto marca = ReconoceGeneracion(lineas);
  for (auto _ : state) {
    Edificio e;
    const ResultadoLectura r = LeeGeneracion(lineas, marca, e);
    if (!r.Correcto) state.SkipWithError(r.Motivo.c_str());
    benchmark::DoNotOptimize(e.GetNumHuecos());
  }
}
BENCHMARK(BM_LeeTabla11)->Unit(benchmark::kMillisecond);
void BM_LeeLineas21Sub(benchmark::State& state) { Lee(state, false); }

BENCHMARK(BM_LeeTabla21Sub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeLineas21Sub)->Unit(benchmark::kMillisecond);

}  // namespace
