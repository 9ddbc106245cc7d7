// Runs of a one-zone house with a combined gas boiler and a ducted heat pump:
//  - BM_SistemasYCalificacion: the steps after the annual loop alone (hot-water demand, the hourly
//    split over the equipment, energy per fuel, CO2, primary energy, the residential rating), on
//    an hourly heating and cooling demand set once as the annual loop would leave it;
//  - BM_CorridaCompleta: a whole run "Todo" on the program's tables (the climate year, schedules
//    and reference values of Madrid): envelope, solar gains, the 8760 hours, then the same steps.
//    The tables are loaded once, as the program does when it builds the calculation object.
#include <benchmark/benchmark.h>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/SistemaResidencial.h"

#if __has_include("platform/db/CsvTables.h")
#include <unistd.h>

#include <filesystem>

#include "core/model/Huecos.h"
#include "core/model/composicion.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#endif

namespace {

Instalaciones Registro() {
  Instalaciones r;
  for (std::string* f :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta}) {
    *f = "No";
  }
  return r;
}

void BM_SistemasYCalificacion(benchmark::State& state) {
  Edificio e;
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "D3";
  l.IndiceProvincia = 31;
  l.ZonaRadiacion = 3;
  e.SetLocalizacion(l);
  DatosClimaticos clima = e.GetDatosClimaticos();
  for (float& t : clima.TempAguaRed) t = 12;
  e.SetDatosClimaticos(clima);
  auto* c = new calculo(&e);
  Recinto* z = e.GetRecinto(0);
  for (int h = 1; h <= 8760; ++h) {
    const int m = calculo::GetMesDeHora(static_cast<float>(h));
    const int d = (h - 1) % 24 + 1;
    const bool verano = m >= 6 && m <= 9;
    c->TSE[h] = verano ? 30.0f : 6.0f;
    c->THE[h] = verano ? 20.0f : 4.0f;
    z->DemandaCalefaccion[h] = !verano && (d <= 9 || d >= 18) ? -1.2f : 0.0f;
    z->DemandaRefrigeracion[h] = verano && d >= 14 && d <= 22 ? 1.5f : 0.0f;
  }
  for (int i = 0; i < 12; ++i) c->DemandasReferencia[i] = 20.0f + static_cast<float>(i);

  Instalaciones caldera = Registro();
  caldera.Mixto = "Si";
  caldera.TipoCaldera = "Condensacion";
  caldera.CombustibleCaldera = "GasNatural";
  caldera.PotCalorNMixto = 24;
  caldera.RendNMixto = 98;
  caldera.NumEquiposMixto = 1;
  caldera.Acumulador = "Si";
  caldera.UAAcumulador = 1.5f;
  caldera.TempConsignaBaja = 55;
  caldera.TempConsignaAlta = 65;
  auto* mixto = new SistemaResidencial("Caldera", 100, 100, 0, "ACS+Calefaccion");
  mixto->AddInstalaciones(caldera);
  e.AddSistemaResidencial(mixto);
  Instalaciones bomba = Registro();
  bomba.Conductos = "Si";
  bomba.ConductosTipo = "1";
  bomba.PotSensibleFrioBC = 5;
  bomba.PotConsumidaFrioBC = 1.8f;
  bomba.NumEquiposCalefRefrig = 1;
  auto* frio = new SistemaResidencial("Bomba de calor", 0, 0, 100, "Calefaccion+Refrigeracion");
  frio->AddInstalaciones(bomba);
  e.AddSistemaResidencial(frio);

  Registrador registro;
  for (auto _ : state) {
    c->Run(registro, "Sistemas");  // no hourly loop: hot water, systems, rating
    benchmark::DoNotOptimize(c->Base.EmisionesTotales);
  }
}
BENCHMARK(BM_SistemasYCalificacion)->Unit(benchmark::kMillisecond);

#if __has_include("platform/db/CsvTables.h")
void BM_CorridaCompleta(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path copia =
      fs::temp_directory_path() / ("talvo-bench-" + std::to_string(::getpid()) + ".sqlite");
  fs::copy_file(std::string(TALVO_DATA_DIR) + "/talvo.sqlite", copia, fs::copy_options::overwrite_existing);
  SetDatabaseAlias("TALVOBENCH", copia.string());
  {
    TTable clima, usos, zonas;
    for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName("TALVOBENCH");
    usos.SetTableName("NuevoUsoControlM.DBF");
    zonas.SetTableName("zonaclimaticaM.DBF");
    Edificio e;
    Localizacion l = e.GetLocalizacion();
    l.IndiceProvincia = 31;
    l.IndiceCiudad = 10;
    l.ZonaClimatica = "D3";
    l.Altitud = 589;
    l.Latitud = 40.4f;
    l.ZonaRadiacion = 3;
    e.SetLocalizacion(l);
    Recinto& z = *e.GetRecinto(0);
    z.Superficie = 120;
    z.Volumen = 324;
    z.AMURON1 = 50;
    z.AMUROS1 = 43;
    z.AMUROE1 = z.AMUROO1 = 29;
    z.ACUBIERTAH1 = 60;
    z.ASUELOEX1 = 60;
    e.GetComposicion(0)->U = 0.9f;
    e.GetComposicion(15)->U = 0.6f;
    e.GetComposicion(34)->U = 0.7f;
    Huecos* h = e.GetHuecos(0);
    h->Ancho = 1.5f;
    h->Alto = 1.2f;
    h->GetColumna(0)->AddHuecos(2, &z);
    h->GetColumna(3)->AddHuecos(6, &z);
    Instalaciones caldera = Registro();
    caldera.Mixto = "Si";
    caldera.TipoCaldera = "Convencional";
    caldera.CombustibleCaldera = "GasNatural";
    caldera.PotCalorNMixto = 24;
    caldera.RendNMixto = 90;
    caldera.NumEquiposMixto = 1;
    auto* mixto = new SistemaResidencial("Caldera", 120, 120, 0, "ACS+Calefaccion");
    mixto->AddInstalaciones(caldera);
    e.AddSistemaResidencial(mixto);
    Instalaciones bomba = Registro();
    bomba.Conductos = "Si";
    bomba.ConductosTipo = "1";
    bomba.PotSensibleFrioBC = 6;
    bomba.PotConsumidaFrioBC = 2.2f;
    bomba.NumEquiposCalefRefrig = 1;
    auto* frio = new SistemaResidencial("Bomba de calor", 0, 0, 120, "Calefaccion+Refrigeracion");
    frio->AddInstalaciones(bomba);
    e.AddSistemaResidencial(frio);
    auto* c =
        new calculo(&e, ContextoCalculo{.TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas});
    Registrador registro;
    for (auto _ : state) {
      c->Run(registro, "Todo");
      benchmark::DoNotOptimize(c->Base.EmisionesTotales);
    }
  }
  RemoveDatabaseAlias("TALVOBENCH");
  std::error_code ignorado;
  fs::remove(copia, ignorado);
}
BENCHMARK(BM_CorridaCompleta)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
