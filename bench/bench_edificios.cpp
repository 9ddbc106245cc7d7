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

void Tipologia(Edificio& e, const char* tipo) {
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia = tipo;
  e.SetDatosGenerales(d);
}

// Every type count at its maximum.
void TiposMaximos(Edificio& e) {
  Construccion c = e.GetConstruccion();
  c.NumTiposCubiertasHz = 2;
  c.NumTiposCubiertasInc = 2;
  c.NumTiposCubiertasOtras = 1;
  c.NumTiposMurosExt = 4;
  c.NumTiposMurosOtros = 1;
  c.NumTiposSuelosTerreno = 2;
  c.NumTiposSuelosOtros = 1;
  e.SetConstruccion(c);
}

// Every area row of every type of zone `z`, a few m2 each (a different figure per field).
void AreasTodas(Recinto& zona, float base) {
  for (auto grupos :
       {std::span<const GrupoEnvolvente>(kGruposCubiertas), std::span<const GrupoEnvolvente>(kGruposMuros),
        std::span<const GrupoEnvolvente>(kGruposSuelos)}) {
    int k = 0;
    for (const GrupoEnvolvente& g : grupos)
      for (const FilaZona& f : g.Filas)
        for (int t = 0; t < g.MaxTipos; ++t)
          if (f.Campo[t] != nullptr) zona.*f.Campo[t] = base + 0.25f * static_cast<float>(k++ % 9);
  }
}

Instalaciones RegistroVacio() {
  Instalaciones r = InstalacionInicial();
  for (std::string* f :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta})
    *f = "No";
  return r;
}

// Five services, one of every residential kind, two records each; the hot-water ones with tanks.
void Servicios(Edificio& e, float superficie) {
  const struct {
    const char* tipo;
    float acs, calef, refrig;
  } kServicios[] = {{"ACS", 1, 0, 0},
                    {"ACS+Calefaccion", 1, 1, 0},
                    {"Calefaccion", 0, 1, 0},
                    {"Refrigeracion", 0, 0, 1},
                    {"Calefaccion+Refrigeracion", 0, 1, 1}};
  for (const auto& s : kServicios) {
    auto* sistema = new SistemaResidencial(s.tipo, s.acs * superficie / 2, s.calef * superficie / 3,
                                           s.refrig * superficie / 2, s.tipo);
    for (int r = 0; r < 2; ++r) {
      Instalaciones i = RegistroVacio();
      i.Radiadores = "Si";
      i.Conductos = "Si";
      i.ConductosTipo = "1";
      i.NumEquiposMixto = 1;
      i.NumEquiposCalefRefrig = 1;
      i.PotSensibleFrioBC = 5;
      i.PotConsumidaFrioBC = 1.8f;
      if (s.acs > 0 && r == 0) {
        i.Acumulador = "Si";
        i.UAAcumulador = 1.5f;
        i.TempConsignaBaja = 55;
        i.TempConsignaAlta = 65;
      }
      sistema->AddInstalaciones(i);
    }
    e.AddSistemaResidencial(sistema);
  }
}

// (a) The block of dwellings.
void PreparaBloque(Edificio& e) {
  PreparaVivienda(e, kValencia);
  Tipologia(e, "1");
  TiposMaximos(e);
  Construccion k = e.GetConstruccion();
  k.AislamientoSueloTerreno1 = "Periferico";
  k.AislamientoSueloTerreno2 = "Continuo";
  k.AislamientoSueloTerreno3 = "SinAislamiento";
  k.LongitudAislamientoSuelo2 = 1.0f;
  k.ResistenciaAislanteSuelo2 = 1.5f;
  k.ProfundidadSueloTerreno2 = 0.5f;
  k.ProfundidadMuroTerreno2 = 2.0f;
  e.SetConstruccion(k);
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot)
    if (e.GetComposicion(slot)->U <= 0) e.GetComposicion(slot)->U = 0.3f + 0.01f * static_cast<float>(slot);
  Recinto& z = *e.GetRecinto(0);
  z.Superficie = 600;
  z.Volumen = 1620;
  AreasTodas(z, 6);
  z.PerimetroSueloTerreno = 60;
  Servicios(e, 600);
}

// (b) The six-zone building of bench_envolvente, on the database and in "Todo".
void PreparaSeisZonas(Edificio& e) {
  PreparaVivienda(e, kValencia);
  Tipologia(e, "1");
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  for (int i = 1; i < 6; ++i) e.AddRecinto(new Recinto());
  for (int i = 0; i < 6; ++i) {
    Recinto& z = *e.GetRecinto(i);
    z.Superficie = 100;
    z.Volumen = 270;
    if (i > 0) {
      z.AMURON1 = z.AMUROO1 = z.AMUROS2 = z.AMUROE1 = 30;
      z.AMUROSO1 = z.AMUROSE2 = 10;
      z.AMUROS2Var = 4;
    }
  }
  e.GetRecinto(5)->ACUBIERTAH1 = 100;
  for (int g = 0; g < 6; ++g) {
    Huecos* grupo = new Huecos(&e);
    grupo->Ancho = 1.2f;
    grupo->Alto = 1.4f;
    grupo->LongitudAlero = g % 2 == 0 ? 0.4f : 0;
    grupo->Retranqueo = 0.1f;
    for (int col = 0; col < 6; ++col) {
      ColumnaHuecos* columna = grupo->GetColumna(col);
      for (int i = 0; i < 6; ++i) columna->AddHuecos(1, e.GetRecinto(i));
      columna->AlturaObstaculo[1] = 9;
      columna->DistanciaObstaculo[1] = 12;
    }
  }
  Servicios(e, 600);
}

// (c) The ten-zone tertiary building with twenty groups of bench_proyecto.
void PreparaTerciario(Edificio& e) {
  PreparaVivienda(e, kValencia);
  Tipologia(e, "2");
  TiposMaximos(e);
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  e.DeleteRecinto(0);
  for (int z = 0; z < 10; ++z) {
    auto* zona = new Recinto();
    zona->Nombre = "Zona " + std::to_string(z + 1);
    zona->Superficie = 100;
    zona->Volumen = 300;
    e.AddRecinto(zona);
    AreasTodas(*zona, 10.25f + static_cast<float>(z));
  }
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot)
    e.GetComposicion(slot)->U = 0.3f + 0.01f * static_cast<float>(slot);
  for (int g = 0; g < 20; ++g) {
    auto* h = new Huecos(&e);
    h->Nombre = "Grupo " + std::to_string(g + 1);
    for (int k : {0, 1, 2, 3, 4, 5, 7})
      h->GetColumna(k)->AddHuecos(1 + (g + k) % 3, e.GetRecinto((g + k) % 10));
  }
  Servicios(e, 1000);
}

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
