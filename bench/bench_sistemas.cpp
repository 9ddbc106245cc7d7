// One run of the steps after the annual loop on a one-zone house: hot-water demand, the hourly
// split over a combined gas boiler and a ducted heat pump, energy per fuel, CO2, primary energy
// and the residential rating. The hourly heating and cooling demand is set once, as the annual
// loop would leave it.
#include <benchmark/benchmark.h>

#include "Edificio.h"
#include "Recinto.h"
#include "Registrador.h"
#include "SistemaResidencial.h"
#include "engine/calculo.h"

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

}  // namespace
