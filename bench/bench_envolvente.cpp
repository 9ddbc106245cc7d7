// The envelope preparation and the solar steps within one annual run of a building of several
// zones and opening groups: calculo::RunBucleHorario in the default calculation mode, 8760 hours.
//
// Six zones of 100 m2 stacked in six storeys, walls in every orientation, a roof and a ground
// floor, and six window groups whose openings lie in every zone and facade, with obstacles,
// overhangs and shutter boxes; a synthetic climate year is filled into the calculation object
// (no table is read). The figure covers the preparation (series, U-values, response factors,
// ground, bridges, window totals), the twelve monthly shadings and the hourly solar gains, with
// the loop's own loads, flows and balances.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/composicion.h"
#include "core/engine/calculo.h"

namespace {

void PreparaEdificio(Edificio& edificio, calculo& c) {
  Localizacion l = edificio.GetLocalizacion();
  l.ZonaClimatica = "B3";
  l.Altitud = 8;
  l.Latitud = 39.48f;
  edificio.SetLocalizacion(l);
  Construccion k = edificio.GetConstruccion();
  k.ModoLongitudPilares = "Estimados";
  k.ULForjados = 0.4f, k.ULCubiertas = 0.3f, k.ULSueloTerreno = 0.12f, k.ULPilares = 0.8f,
  k.ULVentanas = 0.1f;
  k.ULEsquinaSaliente = 0.08f;
  edificio.SetConstruccion(k);
  for (int slot : {0, 1, 15, 31}) edificio.GetComposicion(slot)->U = 0.6f;
  for (int i = 1; i < 6; ++i) edificio.AddRecinto(new Recinto());
  for (int i = 0; i < 6; ++i) {
    Recinto& z = *edificio.GetRecinto(i);
    z.AMURON1 = z.AMUROO1 = z.AMUROS2 = z.AMUROE1 = 30;
    z.AMUROSO1 = z.AMUROSE2 = 10;
    z.AMUROS2Var = 4;
  }
  edificio.GetRecinto(5)->ACUBIERTAH1 = 100;
  edificio.GetRecinto(0)->ASUELOTE1 = 100;
  edificio.GetRecinto(0)->PerimetroSueloTerreno = 40;
  for (int g = 0; g < 6; ++g) {
    Huecos* grupo = g == 0 ? edificio.GetHuecos(0) : new Huecos(&edificio);
    grupo->Ancho = 1.2f;
    grupo->Alto = 1.4f;
    grupo->LongitudAlero = g % 2 == 0 ? 0.4f : 0;
    grupo->Retranqueo = 0.1f;
    grupo->CajaPersiana = 0;
    grupo->UCaja = 1;
    for (int col = 0; col < 6; ++col) {
      ColumnaHuecos* columna = grupo->GetColumna(col);
      for (int i = 0; i < 6; ++i) columna->AddHuecos(1, edificio.GetRecinto(i));
      columna->AlturaObstaculo[1] = 9;
      columna->DistanciaObstaculo[1] = 12;
    }
  }
  for (int h = 1; h <= calculo::kHorasAnio; ++h) {
    const float dia = static_cast<float>((h - 1) % 24);
    const float estacion = -std::cos((h - 1) * 6.2832f / 8760);
    c.TSE[h] = 17 + 8 * estacion + 5 * std::sin(dia * 6.2832f / 24);
    c.WE[h] = 8;
    for (float* serie :
         {c.MLIGERON, c.MLIGEROO, c.MLIGEROSO, c.MLIGEROS, c.MLIGEROSE, c.MLIGEROE, c.CLIGEROH, c.SUELOEXT})
      serie[h] = c.TSE[h] - 22.5f;
    const float sol = dia > 7 && dia < 19 ? 400 * std::sin((dia - 7) * 3.1416f / 12) : 0.0f;
    for (float* serie : {c.IRADN, c.IRADO, c.IRADSO, c.IRADS, c.IRADSE, c.IRADE, c.IRADH}) serie[h] = sol;
    c.TConsignaCalef[h] = dia > 7 && dia < 23 ? 20.0f : 17.0f;
    c.TConsignaRefrig[h] = 25;
  }
}

void BM_CalculoAnualEnvolvente(benchmark::State& state) {
  Edificio edificio;
  calculo* c = new calculo(&edificio);  // owned by the building
  PreparaEdificio(edificio, *c);
  Registrador registro;
  for (auto _ : state) {
    c->RunBucleHorario(registro);
    benchmark::DoNotOptimize(edificio.GetRecinto(0)->Tf[4000]);
  }
}
BENCHMARK(BM_CalculoAnualEnvolvente)->Unit(benchmark::kMillisecond);

}  // namespace
