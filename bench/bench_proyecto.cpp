// Reading and saving a project of 10 zones and 20 window groups (about 5,800 lines): the bytes
// made and parsed in memory, and the whole save and open through the files (the save syncs the
// file to the disk before it replaces the old one). Target: under 5 ms each.
//
// Opening with the program's tables (namespace `apertura` below): the first open of a process
// (under 30 ms to a building ready to calculate), another project of the same location afterwards
// (under 5 ms), and a three-zone project with its improved companion without tables (under 10 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "../tests/core/engine/EdificiosGrandes.h"
#include "../tests/core/engine/ViviendaPrueba.h"
#include "../tests/core/engine/ZonasPrueba.h"
#include "core/engine/DatosCompartidos.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/Dialogs.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/LectorEtiquetas.h"

namespace {

const TDate kFecha{2024, 3, 15};

// A tertiary building: 10 zones with every element type in use, 20 groups with openings in every
// column spread over the zones, a few layered compositions and three services.
std::unique_ptr<Edificio> Proyecto() {
  auto e = std::make_unique<Edificio>();
  edificios_grandes::Tipologia(*e, "2");
  edificios_grandes::TiposMaximos(*e);
  e->DeleteHuecos(0);
  e->DeleteRecinto(0);
  for (int z = 0; z < 10; ++z) {
    auto* zona = new Recinto();
    zona->Nombre = "Zona " + std::to_string(z + 1);
    e->AddRecinto(zona);
    edificios_grandes::AreasTodas(*zona, 10.25f + static_cast<float>(z));
  }
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot)
    e->GetComposicion(slot)->U = 0.3f + 0.01f * slot;
  for (int m = 0; m < 12; ++m) {
    e->AddMaterial(new material("Material " + std::to_string(m) + " (1,5cm)", 0.015f, 0.2f + 0.1f * m, 1200,
                                1000, "M" + std::to_string(m), 0.1f, 10, "Material " + std::to_string(m),
                                "Grupo", "SI", "", "M"),
                   e->GetComposicion(m % 46));
  }
  for (int g = 0; g < 20; ++g) {
    auto* h = new Huecos(e.get());
    h->Nombre = "Grupo " + std::to_string(g + 1);
    for (int k : {0, 1, 2, 3, 4, 5, 7})
      h->GetColumna(k)->AddHuecos(1 + (g + k) % 3, e->GetRecinto((g + k) % 10));
  }
  for (const char* tipo : {"ACS", "Calefaccion", "Calefaccion+Refrigeracion"}) {
    auto* s = new SistemaResidencial(tipo, 100, 100, 100, tipo);
    Instalaciones r = InstalacionInicial();
    r.Radiadores = "Si";
    r.Conductos = "Si";
    r.ConductosTipo = "1";
    s->AddInstalaciones(r);
    s->AddInstalaciones(r);
    e->AddSistemaResidencial(s);
  }
  return e;
}

void BM_EscribeProyectoEnMemoria(benchmark::State& state) {
  const auto e = Proyecto();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string escrito = EscribeProyecto(*e, kFecha);
    bytes = escrito.size();
    benchmark::DoNotOptimize(escrito);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EscribeProyectoEnMemoria)->Unit(benchmark::kMillisecond);

void BM_LeeProyectoEnMemoria(benchmark::State& state) {
  const std::string bytes = EscribeProyecto(*Proyecto(), kFecha);
  size_t lineas = 0;
  for (auto _ : state) {
    const std::vector<std::string> l = SplitTextLines(bytes);
    Edificio e;
    const ResultadoLectura r = LeeEtiquetas(l, GeneracionEtiquetas::Actual, e);
    if (!r.Correcto) state.SkipWithError(r.Motivo.c_str());
    lineas = l.size();
  }
  state.counters["lineas"] = static_cast<double>(lineas);
}
BENCHMARK(BM_LeeProyectoEnMemoria)->Unit(benchmark::kMillisecond);

std::string CarpetaBench() {
  const std::string carpeta =
      std::filesystem::temp_directory_path().string() + "/talvo_bench_proyecto_" + std::to_string(::getpid());
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

void BM_GuardaProyecto(benchmark::State& state) {
  const auto e = Proyecto();
  const std::string carpeta = CarpetaBench();
  std::string error;
  for (auto _ : state) {
    if (!WriteProyecto(*e, carpeta + "/proyecto.txt", kFecha, error)) state.SkipWithError(error.c_str());
  }
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_GuardaProyecto)->Unit(benchmark::kMillisecond);

void BM_AbreProyecto(benchmark::State& state) {
  const std::string carpeta = CarpetaBench();
  std::string error;
  WriteProyecto(*Proyecto(), carpeta + "/proyecto.txt", kFecha, error);
  for (auto _ : state) {
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(carpeta + "/proyecto.txt", gestor, ContextoCalculo{});
    if (!r.Abierto) state.SkipWithError(r.Mensaje.c_str());
  }
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_AbreProyecto)->Unit(benchmark::kMillisecond);

// ---- opening with the program's tables ------------------------------------------------------------
//
// The dwelling of tests/core/engine/ViviendaPrueba.h in Valencia saved as a project with its
// improved companion (a better roof), and another dwelling project of the same location, on a
// copy of the program's database. "A new process" is taken in-process: before each timed open
// every cache is dropped (the tables are made anew and the database alias registered again, so
// the connection and the rows the table layer keeps are gone). The time runs to a building ready
// to calculate: both buildings of the project read, each with its calculation object and its
// location's climate year, schedules and province data loaded.
namespace apertura {

using vivienda_prueba::BaseDatos;

struct Carpeta {
  std::string ruta = CarpetaBench();
  ~Carpeta() { std::filesystem::remove_all(ruta); }
};

// The three tables of the main window on the copy of the database, and the program's store of
// climate years and schedule columns.
struct TablasPrograma {
  TTable clima, usos, zonas;
  DatosCompartidos datos;
  TablasPrograma() {
    for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName(BaseDatos::Alias());
    clima.SetTableName("VALENCIAM.DBF");
    usos.SetTableName("NuevoUsoControlM.DBF");
    zonas.SetTableName("zonaclimaticaM.DBF");
  }
  ContextoCalculo Contexto(const ModosTrabajo* modos) {
    return ContextoCalculo{.Modos = modos,
                           .TablaClima = &clima,
                           .TablaUsos = &usos,
                           .TablaZonas = &zonas,
                           .Compartidos = &datos};
  }
};

// Writes the dwelling at `ruta` and, with `mejorado`, its companion with a better roof.
void GuardaVivienda(const std::string& ruta, float escala, bool mejorado) {
  Edificio e;
  vivienda_prueba::PreparaVivienda(e, vivienda_prueba::kValencia);
  e.GetRecinto(0)->Superficie *= escala;
  std::string error;
  if (!WriteProyecto(e, ruta, kFecha, error)) throw std::runtime_error(error);
  if (!mejorado) return;
  e.GetComposicion(15)->U *= 0.5f;
  if (!WriteProyecto(e, RutaCompanero(ruta), kFecha, error)) throw std::runtime_error(error);
}

// Everything a new process would not have: the database connection (and the rows the table layer
// keeps with it), the tables, the store of climate years and schedules.
void OlvidaTodo(std::unique_ptr<TablasPrograma>& tablas) {
  tablas.reset();
  const std::string ruta = DatabaseAliasPath(BaseDatos::Alias());
  RemoveDatabaseAlias(BaseDatos::Alias());
  SetDatabaseAlias(BaseDatos::Alias(), ruta);
  tablas = std::make_unique<TablasPrograma>();
}

void Abre(benchmark::State& state, const std::string& ruta, GestorEdifActivo& gestor,
          const ContextoCalculo& c) {
  const ResultadoApertura r = LeeProyecto(ruta, gestor, c);
  if (!r.Abierto) state.SkipWithError(r.Mensaje.c_str());
}

// The first open of a process: the project and its companion, with the tables.
void BM_PrimeraApertura(benchmark::State& state) {
  BaseDatos base;
  if (!base.Disponible()) return state.SkipWithError("no database");
  Carpeta carpeta;
  GuardaVivienda(carpeta.ruta + "/casa.txt", 1, true);
  ModosTrabajo modos;
  std::unique_ptr<TablasPrograma> tablas;
  for (auto _ : state) {
    state.PauseTiming();
    OlvidaTodo(tablas);
    auto gestor = std::make_unique<GestorEdifActivo>();
    state.ResumeTiming();
    Abre(state, carpeta.ruta + "/casa.txt", *gestor, tablas->Contexto(&modos));
    state.PauseTiming();
    gestor.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrimeraApertura)->Unit(benchmark::kMillisecond);

// Another project of the same location after the first one (which stays open).
void BM_OtraAperturaMismaLocalidad(benchmark::State& state) {
  BaseDatos base;
  if (!base.Disponible()) return state.SkipWithError("no database");
  Carpeta carpeta;
  GuardaVivienda(carpeta.ruta + "/casa.txt", 1, true);
  GuardaVivienda(carpeta.ruta + "/otra.txt", 1.5f, false);
  ModosTrabajo modos;
  std::unique_ptr<TablasPrograma> tablas;
  for (auto _ : state) {
    state.PauseTiming();
    OlvidaTodo(tablas);
    GestorEdifActivo primero;
    Abre(state, carpeta.ruta + "/casa.txt", primero, tablas->Contexto(&modos));
    auto gestor = std::make_unique<GestorEdifActivo>();
    state.ResumeTiming();
    Abre(state, carpeta.ruta + "/otra.txt", *gestor, tablas->Contexto(&modos));
    state.PauseTiming();
    gestor.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OtraAperturaMismaLocalidad)->Unit(benchmark::kMillisecond);

// A three-zone project with its improved companion, without tables.
void BM_TresZonasConMejorado(benchmark::State& state) {
  Carpeta carpeta;
  {
    BaseDatos base;
    if (!base.Disponible()) return state.SkipWithError("no database");
    Edificio e;
    vivienda_prueba::PreparaVivienda(e, vivienda_prueba::kValencia);
    zonas_prueba::MultiplicaZonas(e, {1.0f, 0.5f, 2.0f}, "2");
    std::string error;
    if (!WriteProyecto(e, carpeta.ruta + "/zonas.txt", kFecha, error))
      return state.SkipWithError(error.c_str());
    e.GetComposicion(15)->U *= 0.5f;
    if (!WriteProyecto(e, carpeta.ruta + "/zonas_M.txt", kFecha, error))
      return state.SkipWithError(error.c_str());
  }
  for (auto _ : state) {
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(carpeta.ruta + "/zonas.txt", gestor, ContextoCalculo{});
    if (!r.Abierto || !r.TieneMejorado) state.SkipWithError(r.Mensaje.c_str());
  }
}
BENCHMARK(BM_TresZonasConMejorado)->Unit(benchmark::kMillisecond);

}  // namespace apertura

}  // namespace
