// The results of a one-zone building must not move when the engine changes inside: a fingerprint
// (64-bit FNV-1a over the bytes) of every hourly series of the zone, every registry series and
// the run summary's monthly rows, limits, letters and totals of the dwelling of ViviendaPrueba.h
// (with a hot-water service that takes no part in the run, so that it is rated) in Valencia and
// Burgos, in the five calculation modes, with and without the heating penalty,
// each after a second run of the same object (so that what a run keeps for the next one is
// checked too).
//
// The same for the three larger buildings of EdificiosGrandes.h (a block of one zone with every
// element kind, six zones with every opening group in every zone, a ten-zone tertiary building
// rated against its reference building), where the run's steps for several zones are exercised.
//
// A change meant to alter results (a fault mended) updates the tables in its own commit and says
// why; the failure message prints the new fingerprint. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/engine/EdificiosGrandes.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/model/Registrador.h"
#include "core/model/TermoPrueba.h"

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

// Runs "Todo" twice in mode `modo` and penalty item `penalizacion` on the building's calculation
// object and checks the fingerprint of what the second run left; `nombre` names the case.
void CompruebaHuella(const std::string& nombre, Edificio& edificio, calculo& calc, ModosTrabajo& modos,
                     int modo, int penalizacion, std::uint64_t esperada) {
  modos.RGModoTrabajo = modo;
  modos.RGPenalizacion = penalizacion;
  Registrador registro;
  calc.Run(registro, "Todo");
  calc.Run(registro, "Todo");
  const std::uint64_t h = Huella(edificio, registro, calc.GetBaseCalculo());
  char texto[32];
  std::snprintf(texto, sizeof texto, "0x%016" PRIx64 "ull", h);
  EXPECT_EQ(h, esperada) << nombre << " mode " << modo << " penalty item " << penalizacion << ": fingerprint "
                         << texto;
}

// A calculation object of the building on the program's tables (owned by the building).
calculo& Calculo(Edificio& edificio, ModosTrabajo& modos, Tablas& tablas) {
  return *new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                 .TablaClima = &tablas.clima,
                                                 .TablaUsos = &tablas.usos,
                                                 .TablaZonas = &tablas.zonas});
}

struct Caso {
  const Localidad* lugar;
  int modo;          // RGModoTrabajo item
  int penalizacion;  // RGPenalizacion item
  std::uint64_t huella;
};

// clang-format off
const Caso kCasos[] = {
    {&kValencia, 0, 0, 0x662ad503b666d6b7ull}, {&kValencia, 0, 1, 0x764e295f448d87c8ull},
    {&kValencia, 1, 0, 0xcbc04f0dc62ea9d5ull}, {&kValencia, 1, 1, 0x648af7cee9a393b6ull},
    {&kValencia, 2, 0, 0x4e4900278f052e3dull}, {&kValencia, 2, 1, 0x0fa758cd390d33fdull},
    {&kValencia, 3, 0, 0x7c0d72783574edc1ull}, {&kValencia, 3, 1, 0xabdf335a8cfee0e1ull},
    {&kValencia, 4, 0, 0xf8459499e79cfd83ull}, {&kValencia, 4, 1, 0x15fa163e72744f5cull},
    {&kBurgos, 0, 0, 0x8df3c2a86e53e079ull},   {&kBurgos, 0, 1, 0x05dbb9a96f75b9eaull},
    {&kBurgos, 1, 0, 0x0ddd1db0d2080014ull},   {&kBurgos, 1, 1, 0x88f8f48dcdcfdaf6ull},
    {&kBurgos, 2, 0, 0xd0739752fc35b680ull},   {&kBurgos, 2, 1, 0xfd2e0ff4aa561e05ull},
    {&kBurgos, 3, 0, 0x51667f6221c3b7a0ull},   {&kBurgos, 3, 1, 0x2453600fa7c7416aull},
    {&kBurgos, 4, 0, 0x611dd8293c8466f3ull},   {&kBurgos, 4, 1, 0xe062ccb67250fc66ull},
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
    termo_prueba::AnadeTermo(edificio, 0, 0);
    calculo& calc = Calculo(edificio, modos, tablas);
    for (const Caso& c : kCasos) {
      if (c.lugar == lugar)
        CompruebaHuella(lugar->nombre, edificio, calc, modos, c.modo, c.penalizacion, c.huella);
    }
  }
}

namespace {

struct CasoGrande {
  int edificio;  // 0 block, 1 six zones, 2 tertiary
  int modo;
  int penalizacion;
  std::uint64_t huella;
};

// clang-format off
const CasoGrande kCasosGrandes[] = {
    {0, 0, 0, 0x7a0b81d6a33bbbedull}, {0, 0, 1, 0x63ea6c4aca09d1ddull},
    {0, 1, 0, 0x1bcde2f39295f005ull}, {0, 1, 1, 0xcbb9113249c76e87ull},
    {0, 2, 0, 0xf04fc9be62fd5c66ull}, {0, 2, 1, 0x106925afec5cfa1aull},
    {0, 3, 0, 0x54bd2bd7db3ee7adull}, {0, 3, 1, 0x869bce726af74f6aull},
    {0, 4, 0, 0x47a67322c9f44fa9ull}, {0, 4, 1, 0x5e536089b44601f4ull},
    {1, 0, 0, 0x1b4886ebe11fdda9ull}, {1, 0, 1, 0xec04d051bb4c2b7aull},
    {1, 1, 0, 0xb82bfbe09f25f5c2ull}, {1, 1, 1, 0x580238cd6e2922d7ull},
    {1, 2, 0, 0x6d062765a51b917aull}, {1, 2, 1, 0xcb6c9e007916d0e0ull},
    {1, 3, 0, 0x7a71d1002656a25cull}, {1, 3, 1, 0x243305c70791fa6aull},
    {1, 4, 0, 0xa15a7e4e026d2c81ull}, {1, 4, 1, 0xbe68a7d191a8f714ull},
    {2, 0, 0, 0x6cc67e36657f3033ull}, {2, 0, 1, 0x6cc67e36657f3033ull},
    {2, 1, 0, 0xc833970c8aaf26ebull}, {2, 1, 1, 0xc833970c8aaf26ebull},
    {2, 2, 0, 0xcb0e1b0efb264aefull}, {2, 2, 1, 0xcb0e1b0efb264aefull},
    {2, 3, 0, 0xb046a2b5852dc582ull}, {2, 3, 1, 0xb046a2b5852dc582ull},
    {2, 4, 0, 0x53659ffc3ca3152dull}, {2, 4, 1, 0x53659ffc3ca3152dull},
};
// clang-format on

}  // namespace

// One test per building, so that the three run side by side.
class HuellaEdificioGrande : public testing::TestWithParam<int> {};

TEST_P(HuellaEdificioGrande, ResultsAreBitForBitThoseRecorded) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  void (*const kPrepara[3])(Edificio&) = {&edificios_grandes::PreparaBloque,
                                          &edificios_grandes::PreparaSeisZonas,
                                          &edificios_grandes::PreparaTerciario};
  const char* const kNombres[3] = {"block", "six zones", "tertiary"};
  const int cual = GetParam();
  Tablas tablas;
  ModosTrabajo modos;
  Edificio edificio;
  kPrepara[cual](edificio);
  calculo& calc = Calculo(edificio, modos, tablas);
  for (const CasoGrande& c : kCasosGrandes) {
    if (c.edificio == cual)
      CompruebaHuella(kNombres[cual], edificio, calc, modos, c.modo, c.penalizacion, c.huella);
  }
}

std::string NombreEdificioGrande(const testing::TestParamInfo<int>& i) {
  const char* const kNombres[3] = {"Block", "SixZones", "Tertiary"};
  return kNombres[i.param];
}

INSTANTIATE_TEST_SUITE_P(HuellaResultados, HuellaEdificioGrande, testing::Values(0, 1, 2),
                         NombreEdificioGrande);
