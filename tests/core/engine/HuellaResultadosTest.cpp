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
    {&kValencia, 0, 0, 0xc580fe7006633895ull}, {&kValencia, 0, 1, 0x9f32bf5a2883ab7eull},
    {&kValencia, 1, 0, 0x1a8c4ac9960a0fdcull}, {&kValencia, 1, 1, 0x8a48e5f923ea99b3ull},
    {&kValencia, 2, 0, 0xb6ec078ea5ede5ccull}, {&kValencia, 2, 1, 0xabcfa949325dd544ull},
    {&kValencia, 3, 0, 0xd25802f890158791ull}, {&kValencia, 3, 1, 0x8b872a5d0e0e19e9ull},
    {&kValencia, 4, 0, 0xebcd70e8ecc47195ull}, {&kValencia, 4, 1, 0x9474b287164fc332ull},
    {&kBurgos, 0, 0, 0x3b35a0c563312f00ull},   {&kBurgos, 0, 1, 0x079cfbbeec127950ull},
    {&kBurgos, 1, 0, 0x4f7a99fc163fb1a4ull},   {&kBurgos, 1, 1, 0x3da941526b513142ull},
    {&kBurgos, 2, 0, 0x45ea2471b56af4caull},   {&kBurgos, 2, 1, 0x5f30e58e4cb62c6cull},
    {&kBurgos, 3, 0, 0xb7545d0d6ea24178ull},   {&kBurgos, 3, 1, 0x104212731bf3dc00ull},
    {&kBurgos, 4, 0, 0xee664d19e4b58dd4ull},   {&kBurgos, 4, 1, 0x14e5b3e8acb9e630ull},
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
    {1, 0, 0, 0x6b3aade106f58db7ull}, {1, 0, 1, 0xd60abd50042e525cull},
    {1, 1, 0, 0x50fca5811c9a2c64ull}, {1, 1, 1, 0xc325bfd1473b4d15ull},
    {1, 2, 0, 0x2f02257b5611669full}, {1, 2, 1, 0xf595df1c44058bedull},
    {1, 3, 0, 0xb75b98890f13ae49ull}, {1, 3, 1, 0x80c4f914922291afull},
    {1, 4, 0, 0xf2b8867c69c84832ull}, {1, 4, 1, 0xdae4caa79694a86bull},
    {2, 0, 0, 0xeed660ce2f576d14ull}, {2, 0, 1, 0xeed660ce2f576d14ull},
    {2, 1, 0, 0x57dbb67d7fb02059ull}, {2, 1, 1, 0x57dbb67d7fb02059ull},
    {2, 2, 0, 0xd8dd490f9fb0859dull}, {2, 2, 1, 0xd8dd490f9fb0859dull},
    {2, 3, 0, 0x166b3685188d6d3aull}, {2, 3, 1, 0x166b3685188d6d3aull},
    {2, 4, 0, 0xb5396b6613259226ull}, {2, 4, 1, 0xb5396b6613259226ull},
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
