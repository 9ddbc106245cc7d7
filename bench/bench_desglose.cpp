// The emissions breakdown of the results window's "Detalle emisiones", which runs again at every
// change of view: the allocation of the annual heating and cooling CO2 over a registry of 60
// heat-flow series (one zone's walls of five types in six orientations, roofs, floors, windows of
// four groups, loads) for the 8760 hours, then the view's slices.
//   Desglose/v  view v (0 "Globales" .. 4 "Por orientaciones"), allocation included
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/results/DesgloseEmisiones.h"

namespace {

const char* const kOrientaciones[6] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE"};

void Llena(Valores& v, const char* grupo, const char* subgrupo, const std::string& tipo,
           const char* orientacion, float escala) {
  v.Grupo = grupo;
  v.Subgrupo = subgrupo;
  v.Tipo = tipo;
  v.Orientacion = orientacion;
  for (int h = 1; h <= 8760; ++h)
    v.Valor[h] = escala * static_cast<float>(std::sin(h * 0.0007) * 3 + std::sin(h * 0.26));
}

void Desglose(benchmark::State& state) {
  Edificio edificio;
  for (int g = 2; g <= 4; ++g) (new Huecos(&edificio))->Nombre = "Grupo_" + std::to_string(g);
  Recinto& zona = *edificio.GetRecinto(0);
  zona.Superficie = 100;
  for (int h = 1; h <= 8760; ++h) {
    const float s = static_cast<float>(std::sin(h * 0.0007));
    zona.DemandaCalefaccion[h] = s > 0.2f ? -s : 0;
    zona.DemandaRefrigeracion[h] = s < -0.2f ? -s : 0;
  }
  Registrador registro;
  for (int k = 1; k <= 5; ++k)
    for (int o = 0; o < 6; ++o)
      Llena(registro.Add("0-Muro" + std::to_string(k) + kOrientaciones[o]), "Opacos", "Muros",
            "Muro" + std::to_string(k), kOrientaciones[o], 0.5f);
  for (int g = 1; g <= 4; ++g)
    for (int o = 0; o < 6; ++o)
      Llena(registro.Add("0-" + std::string(kOrientaciones[o]) + "-G-" + std::to_string(g)), "SemiTransp.",
            "G-1", std::to_string(g), kOrientaciones[o], 0.3f);
  Llena(registro.Add("0-CubHzExt"), "Opacos", "Cubiertas", "HzExt1", "HORIZONTAL", 1);
  Llena(registro.Add("0-SueloTerreno"), "Opacos", "Suelos", "Terreno1", "", 0.4f);
  Llena(registro.Add("0-Ventilacion"), "Ventilacion", "Ventilacion", "", "", 2);
  Llena(registro.Add("0-PuentesT"), "PuentesT", "PuentesT", "", "", 0.2f);
  Llena(registro.Add("0-CargaInterna"), "CargaInterna", "CargaInterna", "", "", 1);
  BaseCalculo b;
  b.Mensual(1)[0] = 30;
  b.Mensual(0)[0] = 5;
  b.Mensual(2)[0] = 6;
  const auto vista = static_cast<resultados::VistaDesglose>(state.range(0));
  for (auto _ : state) {
    resultados::DesgloseEmisiones d = resultados::CalculaDesglose(edificio, b, registro, vista);
    benchmark::DoNotOptimize(d);
  }
  state.counters["series"] = static_cast<double>(registro.Series.size());
}
BENCHMARK(Desglose)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
