// The results of a one-zone building must not move when the engine changes inside: a fingerprint
// (64-bit FNV-1a over the bytes) of every hourly series of the zone, every registry series and
// the run summary's monthly rows, limits, letters and totals of the dwelling of ViviendaPrueba.h
// (with an electric water heater that serves its floor, so that it is rated) in Valencia and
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
    {&kValencia, 0, 0, 0xc50ffccba5263ce6ull}, {&kValencia, 0, 1, 0x8f1745f529b808a4ull},
    {&kValencia, 1, 0, 0xcc6abd6a9e037418ull}, {&kValencia, 1, 1, 0x4c11db1446113283ull},
    {&kValencia, 2, 0, 0x836e4a6da51ac623ull}, {&kValencia, 2, 1, 0x4dbada5e6de31632ull},
    {&kValencia, 3, 0, 0x63cc2f7b1a5d61f7ull}, {&kValencia, 3, 1, 0x5a00bae4d2bbb39cull},
    {&kValencia, 4, 0, 0xbdb3361ddc1bd196ull}, {&kValencia, 4, 1, 0xde372372bb9d9234ull},
    {&kBurgos, 0, 0, 0x6786c690a5c49e9full},   {&kBurgos, 0, 1, 0x0afecc653ac2895eull},
    {&kBurgos, 1, 0, 0x5509073b5bf91b45ull},   {&kBurgos, 1, 1, 0x32cf36310cd94aacull},
    {&kBurgos, 2, 0, 0x89857fa62f63223eull},   {&kBurgos, 2, 1, 0x56de941611a81ecdull},
    {&kBurgos, 3, 0, 0x033a6ddefee72eecull},   {&kBurgos, 3, 1, 0xc986e92ce3994e52ull},
    {&kBurgos, 4, 0, 0x6e99712e27ea73ebull},   {&kBurgos, 4, 1, 0xa28becc11aef7433ull},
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
    termo_prueba::AnadeTermo(edificio, SuperficieEdificio(edificio));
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
    {0, 0, 0, 0x1cbcbae8a0379014ull}, {0, 0, 1, 0x43971f01a0ddded4ull},
    {0, 1, 0, 0x646b0236422c274dull}, {0, 1, 1, 0x24727880f46b7a84ull},
    {0, 2, 0, 0xffd7e5c5e93086f9ull}, {0, 2, 1, 0xbe47bd69fba95283ull},
    {0, 3, 0, 0x7dd9addd7b67cd13ull}, {0, 3, 1, 0x72e2288fe19b5fa5ull},
    {0, 4, 0, 0x4d1d2adb0a8d450dull}, {0, 4, 1, 0x0790bdef3f713816ull},
    {1, 0, 0, 0x54567a9b4922bc09ull}, {1, 0, 1, 0xcdb62826567e8eccull},
    {1, 1, 0, 0x84ce6f56cba217caull}, {1, 1, 1, 0x702f4d643f80b58bull},
    {1, 2, 0, 0x336b804d2d108238ull}, {1, 2, 1, 0xf95de394c4d1333bull},
    {1, 3, 0, 0xd6b8eb918035ad97ull}, {1, 3, 1, 0x36cb451bc24b4411ull},
    {1, 4, 0, 0x0c48bb7b702d74c4ull}, {1, 4, 1, 0xc3ace9080a13bd02ull},
    {2, 0, 0, 0xf9c1c3cf48fcefacull}, {2, 0, 1, 0xf9c1c3cf48fcefacull},
    {2, 1, 0, 0x6153639bfe3b3f03ull}, {2, 1, 1, 0x6153639bfe3b3f03ull},
    {2, 2, 0, 0x8139e117d66e0182ull}, {2, 2, 1, 0x8139e117d66e0182ull},
    {2, 3, 0, 0xf75bd7ca7e79bbbfull}, {2, 3, 1, 0xf75bd7ca7e79bbbfull},
    {2, 4, 0, 0x40e6a0c1c5f9a558ull}, {2, 4, 1, 0x40e6a0c1c5f9a558ull},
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
