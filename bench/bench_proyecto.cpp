// Reading and saving a project of 10 zones and 20 window groups (about 5,800 lines): the bytes
// made and parsed in memory, and the whole save and open through the files (the save syncs the
// file to the disk before it replaces the old one). Target: under 5 ms each.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/Dialogs.h"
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
  DatosGenerales d = e->GetDatosGenerales();
  d.Tipologia = "2";
  e->SetDatosGenerales(d);
  Construccion c = e->GetConstruccion();
  c.NumTiposCubiertasHz = 2;
  c.NumTiposCubiertasInc = 2;
  c.NumTiposCubiertasOtras = 1;
  c.NumTiposMurosExt = 4;
  c.NumTiposMurosOtros = 1;
  c.NumTiposSuelosTerreno = 2;
  c.NumTiposSuelosOtros = 1;
  e->SetConstruccion(c);
  e->DeleteHuecos(0);
  e->DeleteRecinto(0);
  for (int z = 0; z < 10; ++z) {
    auto* zona = new Recinto();
    zona->Nombre = "Zona " + std::to_string(z + 1);
    e->AddRecinto(zona);
    for (auto grupos :
         {std::span<const GrupoEnvolvente>(kGruposCubiertas), std::span<const GrupoEnvolvente>(kGruposMuros),
          std::span<const GrupoEnvolvente>(kGruposSuelos)}) {
      int k = 0;
      for (const GrupoEnvolvente& g : grupos)
        for (const FilaZona& f : g.Filas)
          for (int t = 0; t < g.MaxTipos; ++t) zona->*f.Campo[t] = static_cast<float>(10.25 + z + 0.5 * k++);
    }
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

}  // namespace
