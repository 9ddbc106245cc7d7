// The results registry: key order, adding, finding and emptying.
#include "core/model/Registrador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Iterates the registry as a range of key/value pairs, so the returned vector shows its iteration
// order.
std::vector<std::string> Claves(const Registrador& r) {
  std::vector<std::string> claves;
  for (const auto& [clave, valores] : r) claves.push_back(clave);
  return claves;
}

// Byte order, not numeric or case-blind: a key sorts after its own prefix, uppercase before
// lowercase, bytes above 0x7F after every ASCII key, and "1-" before "10-" because '-' (0x2D) is
// below '0' (0x30).
TEST(Registrador, KeysAreOrderedByteByByte) {
  Registrador r;
  for (const char* k :
       {"10-CargaInterna", "1-CargaInterna", "0-Muro1O", "0-Muro1", "0-muro1", "0-\xC3\x91", "0-Z"})
    r.Add(k);
  const std::vector<std::string> esperado = {
      "0-Muro1", "0-Muro1O", "0-Z", "0-muro1", "0-\xC3\x91", "1-CargaInterna", "10-CargaInterna"};
  EXPECT_EQ(Claves(r), esperado);
}

// A new entry starts with empty strings and zero values.
TEST(Registrador, AddingAnExistingKeyKeepsTheFirstEntry) {
  Registrador r;
  Valores& v = r.Add("0-PuentesT");
  EXPECT_EQ(v.Grupo, "");
  EXPECT_EQ(v.Valor[8772], 0.0f);
  EXPECT_EQ(v.Area, 0.0f);
  v.Recinto = "0";
  v.Grupo = v.Subgrupo = "PuentesT";
  v.Valor[1] = -100;
  // Add on an existing key returns the same entry without resetting it, and no second series is
  // made.
  Valores& otra = r.Add("0-PuentesT");
  EXPECT_EQ(&otra, &v);
  ASSERT_EQ(r.Series.size(), 1u);
  EXPECT_EQ(r.Find("0-PuentesT")->Grupo, "PuentesT");
  EXPECT_EQ(r.Find("0-PuentesT")->Valor[1], -100.0f);
}

// Find is case-sensitive in both its const and non-const forms and returns null when the key is
// missing; the size of one afterwards shows no lookup inserted an entry.
TEST(Registrador, FindNeverCreatesAnEntry) {
  Registrador r;
  r.Add("0-CargaInterna");
  EXPECT_EQ(r.Find("0-Ventilacion"), nullptr);
  EXPECT_EQ(r.Find("0-cargainterna"), nullptr);
  const Registrador& constante = r;
  EXPECT_EQ(constante.Find("1-CargaInterna"), nullptr);
  EXPECT_NE(constante.Find("0-CargaInterna"), nullptr);
  EXPECT_EQ(r.Series.size(), 1u);
}

// After Clear, iteration yields nothing and keys that were present are no longer found.
TEST(Registrador, ClearLeavesNothingToVisitOrFind) {
  Registrador r;
  r.Add("0-CargaInterna");
  r.Add("0-N-G-1");
  r.Clear();
  EXPECT_TRUE(Claves(r).empty());
  EXPECT_EQ(r.Find("0-CargaInterna"), nullptr);
  EXPECT_EQ(r.Find("0-N-G-1"), nullptr);
}

TEST(Registrador, TwoZonesHaveSixLoadEntriesInKeyOrder) {
  Registrador r;
  // Zones are added from 1 down to 0 and loads out of alphabetical order, so the sorted result
  // shows that insertion order does not matter.
  for (int zona = 1; zona >= 0; --zona) {
    for (const char* carga : {"Ventilacion", "CargaInterna", "PuentesT"}) {
      Valores& v = r.Add(std::to_string(zona) + "-" + carga);
      v.Recinto = std::to_string(zona);
      v.Grupo = v.Subgrupo = carga;
    }
  }
  const std::vector<std::string> esperado = {"0-CargaInterna", "0-PuentesT", "0-Ventilacion",
                                             "1-CargaInterna", "1-PuentesT", "1-Ventilacion"};
  EXPECT_EQ(Claves(r), esperado);
  EXPECT_EQ(r.Find("1-PuentesT")->Recinto, "1");
  // Tipo is never set, so it keeps the empty default.
  EXPECT_EQ(r.Find("1-PuentesT")->Tipo, "");
}

}  // namespace
