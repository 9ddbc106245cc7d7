// The results of a one-zone building must not move when the engine changes inside: a fingerprint
// (64-bit FNV-1a over the bytes) of every hourly series of the zone, every registry series and
// the run summary's monthly rows, limits, letters and totals of the dwelling of ViviendaPrueba.h,
// in Valencia and Burgos, in the five calculation modes, with and without the heating penalty,
// each after a second run of the same object (so that what a run keeps for the next one is
// checked too).
//
// A change meant to alter results (a fault mended) updates the table in its own commit and says
// why; the failure message prints the new fingerprint. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/engine/ViviendaPrueba.h"
#include "core/model/Registrador.h"

using namespace vivienda_prueba;

namespace {

class Fnv {
 public:
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  void Floats(const float* v, std::size_t n) { Bytes(v, n * sizeof(float)); }
  void Texto(const std::string& s) { Bytes(s.data(), s.size() + 1); }
  std::uint64_t Valor() const { return h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

std::uint64_t Huella(const Edificio& e, const Registrador& registro, const BaseCalculo& b) {
  Fnv f;
  for (int z = 0; z < e.GetNumRecintos(); ++z) {
    const Recinto& r = *e.GetRecinto(z);
    for (const float* s : {r.Tf, r.Tx, r.DemandaCalefaccion, r.DemandaRefrigeracion, r.DemandaACS})
      f.Floats(s, Recinto::kNumHoras);
    for (const float* s : {r.DemandaCalefaccionMes, r.DemandaRefrigeracionMes, r.DemandaACSMes})
      f.Floats(s, 13);
  }
  for (const auto& [clave, serie] : registro) {
    f.Texto(clave);
    f.Floats(serie.Valor, Valores::kNumValores);
  }
  for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila) f.Floats(b.Mensual(fila), 13);
  for (int frontera = 0; frontera < 6; ++frontera) {
    for (int i = 0; i < 6; ++i) {
      const float l = b.LimiteClase(frontera, i);
      f.Floats(&l, 1);
    }
  }
  for (const std::string* s : {&b.LetraDemandaCalef, &b.LetraDemandaRefrig, &b.LetraEmisionesCalef,
                               &b.LetraEmisionesRefrig, &b.LetraEmisionesACS, &b.LetraEmisionesTotales})
    f.Texto(*s);
  for (const float v : {b.EmisionesTotales, b.DemandaACSAnual, b.CaudalACS, b.ContribucionSolarMinima,
                        b.DemandaAbastecidaCalef, b.DemandaNoAbastecidaCalef, b.DemandaAbastecidaRefrig,
                        b.DemandaNoAbastecidaRefrig, b.DemandaAbastecidaACS, b.DemandaNoAbastecidaACS,
                        b.DemandaSinSistemaCalef, b.DemandaSinSistemaRefrig})
    f.Floats(&v, 1);
  return f.Valor();
}

struct Caso {
  const Localidad* lugar;
  int modo;          // RGModoTrabajo item
  int penalizacion;  // RGPenalizacion item
  std::uint64_t huella;
};

// clang-format off
const Caso kCasos[] = {
    {&kValencia, 0, 0, 0x71399ad5560ee0bdull}, {&kValencia, 0, 1, 0x7e95b1c65aed31deull},
    {&kValencia, 1, 0, 0x0e7b95dead1f943cull}, {&kValencia, 1, 1, 0x062098eb3b6cc45bull},
    {&kValencia, 2, 0, 0x96dd47c02f58f0d4ull}, {&kValencia, 2, 1, 0x16ced076100f45bcull},
    {&kValencia, 3, 0, 0x8a3e33edd3cd07c9ull}, {&kValencia, 3, 1, 0xa7f58c436ab86089ull},
    {&kValencia, 4, 0, 0xba4e183eac54d0adull}, {&kValencia, 4, 1, 0x41ff315fd775631aull},
    {&kBurgos, 0, 0, 0xcb5cbacd379f59b9ull},   {&kBurgos, 0, 1, 0xbc8638f176e12745ull},
    {&kBurgos, 1, 0, 0x005f73804f74417dull},   {&kBurgos, 1, 1, 0xc1ce6759da97287full},
    {&kBurgos, 2, 0, 0x240c862f7ba8c39bull},   {&kBurgos, 2, 1, 0x214e9d0a21d933a1ull},
    {&kBurgos, 3, 0, 0xb13722641fea3455ull},   {&kBurgos, 3, 1, 0x2890243a44aa6571ull},
    {&kBurgos, 4, 0, 0x270ed0a129bcef15ull},   {&kBurgos, 4, 1, 0x64995a44a88d5281ull},
};
// clang-format on

}  // namespace

TEST(HuellaResultados, OneZoneResultsAreBitForBitThoseRecorded) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  for (const Localidad* lugar : {&kValencia, &kBurgos}) {
    ModosTrabajo modos;
    Edificio edificio;
    PreparaVivienda(edificio, *lugar);
    calculo* calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                           .TablaClima = &tablas.clima,
                                                           .TablaUsos = &tablas.usos,
                                                           .TablaZonas = &tablas.zonas});
    for (const Caso& c : kCasos) {
      if (c.lugar != lugar) continue;
      modos.RGModoTrabajo = c.modo;
      modos.RGPenalizacion = c.penalizacion;
      Registrador registro;
      calc->Run(registro, "Todo");
      calc->Run(registro, "Todo");
      const std::uint64_t h = Huella(edificio, registro, calc->GetBaseCalculo());
      char texto[32];
      std::snprintf(texto, sizeof texto, "0x%016" PRIx64 "ull", h);
      EXPECT_EQ(h, c.huella) << lugar->nombre << " mode " << c.modo << " penalty item " << c.penalizacion
                             << ": fingerprint " << texto;
    }
  }
}
