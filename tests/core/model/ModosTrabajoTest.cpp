// Work-mode flags from the hidden selectors.
#include "core/model/ModosTrabajo.h"

#include <gtest/gtest.h>

namespace {

TEST(ModosTrabajo, FlagsFollowTheSelectors) {
  struct Case {
    int tipoCalculos, tipoEdificio, he1;
    bool integrado;
    // EsResidencial EsTerciario Oficial Rehab Existentes BatNuevo BatExist HE1Simp HE1Gen SoloHE1
    const char* flags;
  } cases[] = {
      {2, 0, 0, false, "1000100000"},  // as configured
      {0, 0, 0, false, "1010000000"},
      {1, 0, 0, false, "1001000000"},
      {3, 0, 0, false, "1010010000"},  // batch of new buildings is official
      {4, 0, 0, false, "1000101000"},  // batch of existing buildings
      {2, 1, 0, false, "0100100000"},
      {2, 0, 1, false, "1000100100"},
      {2, 0, 2, false, "1000100010"},
      {2, 0, 3, false, "1000100110"},
      {2, 0, 4, false, "1000100111"},  // only HE1 uses both methods
      {2, 1, 0, true, "1110100110"},   // linked mode
  };
  for (const Case& c : cases) {
    ModosTrabajo m;
    m.RTipoCalculos = c.tipoCalculos;
    m.RGTipoEdificioRT = c.tipoEdificio;
    m.RGHE1 = c.he1;
    m.AplicarSelectores(c.integrado);
    const unsigned char got[] = {m.EsResidencial, m.EsTerciario,        m.ModoOficial,         m.ModoRehabilitacion,
                                 m.ModoExistentes, m.ModoBateriaNuevo,   m.ModoBateriaExistente, m.ModoHE1Simplificado,
                                 m.ModoHE1General, m.ModoSoloHE1};
    std::string text;
    for (unsigned char f : got) text.push_back(static_cast<char>('0' + f));
    EXPECT_EQ(text, c.flags) << c.tipoCalculos << "/" << c.tipoEdificio << "/" << c.he1;
    m.AplicarSelectores(c.integrado);  // applying twice gives the same state
    std::string again;
    for (unsigned char f : {m.EsResidencial, m.EsTerciario, m.ModoOficial, m.ModoRehabilitacion, m.ModoExistentes,
                            m.ModoBateriaNuevo, m.ModoBateriaExistente, m.ModoHE1Simplificado, m.ModoHE1General,
                            m.ModoSoloHE1})
      again.push_back(static_cast<char>('0' + f));
    EXPECT_EQ(again, text);
  }
}

}  // namespace
