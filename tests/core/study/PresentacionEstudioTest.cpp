// The study tabs' texts and colours as a function of the record, the mode and the data type.
#include <gtest/gtest.h>

#include "core/study/PresentacionEstudio.h"

using namespace estudio;

namespace {

// Case 1 is the base: demand 100, CO2 20 with "B"; case 2 saves 20 %, case 3 is 5 % worse,
// case 4 was never computed.
EstudioModificaciones Registro() {
  EstudioModificaciones r;
  // Index 0 is never filled and case 4 holds zero in every array, so case 4 reads as a case that
  // was never computed.
  const float demanda[] = {0, 100, 80, 105, 0};
  const float emisiones[] = {0, 20, 16, 21, 0};
  const char* letras[] = {"", "B", "A", "C", ""};
  for (int i = 1; i <= 4; ++i) {
    r.Valores1[i] = demanda[i];
    // Halving and doubling keep the percentages the same: case 2 against case 1 is -20 % in every
    // array, for example 40 against 50 and 160 against 200.
    r.Valores2[i] = demanda[i] / 2;
    r.Valores3[i] = demanda[i] * 2;
    r.Valores4[i] = emisiones[i];
    r.Textos1[i] = letras[i];
  }
  // Cases 285 and 286 get values, and 286 also gets a letter, so the last test can tell the last
  // case shown from a case that is never shown.
  r.Valores1[285] = 50;
  r.Valores1[286] = 100;
  r.Textos1[286] = "B";
  return r;
}

}  // namespace

// A plain item shows case 1 with its unit and one decimal, and later cases as plain two-decimal
// values. A saving item shows the change against case 1, so case 4's 0 gives (0 - 100) / 100 =
// -100,00. Case 3, which is above case 1, turns silver in both forms.
TEST(PresentacionEstudio, NumbersAsValuesAndAsChangesAgainstCaseOne) {
  const struct {
    int item, caso;
    const char* texto;
    unsigned color;
  } kCasos[] = {
      {ItemDemanda, 1, "100,0 kWh/m2 año", kColorBlanco},
      {ItemDemanda, 2, "80,00", kColorBlanco},
      {ItemDemanda, 3, "105,00", kColorPlata},
      {ItemDemanda, 4, "0,00", kColorBlanco},
      {ItemAhorroDemanda, 1, "100,0 kWh/m2 año", kColorBlanco},
      {ItemAhorroDemanda, 2, "-20,00", kColorBlanco},
      {ItemAhorroDemanda, 3, "5,00", kColorPlata},
      {ItemAhorroDemanda, 4, "-100,00", kColorBlanco},
      {ItemEnergiaFinal, 1, "50,0 kWh/m2 año", kColorBlanco},
      {ItemAhorroEnergiaPrimaria, 2, "-20,00", kColorBlanco},
      {ItemEmisiones, 1, "20,0 kgCO2/m2 año", kColorBlanco},
      {ItemAhorroEmisiones, 3, "5,00", kColorPlata},
      {ItemCalificacion, 1, "B 20,0", 0x00FF00},
      {ItemCalificacion, 2, "A 16,0", 0x008000},
      {ItemCalificacion, 3, "C 21,0", kColorPlata},  // above case 1: silver whatever the letter
      {ItemCalificacion, 4, " 0,0", kColorBlanco},   // never computed: no letter, white
  };
  // Each call builds the whole column, and the row picks one case from it; the streamed item and
  // case identify the failing row.
  const EstudioModificaciones r = Registro();
  for (const auto& c : kCasos) {
    const std::vector<CeldaEstudio> celdas = ShowEstudioMejoras(r, "TodoDemanda", c.item);
    EXPECT_EQ(celdas[c.caso].Texto, c.texto) << c.item << " " << c.caso;
    EXPECT_EQ(celdas[c.caso].Color, c.color) << c.item << " " << c.caso;
  }
}

// The class-only modes ignore the item they are given: a demand item still yields the letter, and
// a saving item yields the emissions value, 16,0 for case 2.
TEST(PresentacionEstudio, ClassOnlyModesWhateverTheItem) {
  const EstudioModificaciones r = Registro();
  const std::vector<CeldaEstudio> letra = ShowEstudioMejoras(r, "SoloLetraCalificacion", ItemDemanda);
  const std::vector<CeldaEstudio> valor = ShowEstudioMejoras(r, "SoloValorCalificacion", ItemAhorroDemanda);
  EXPECT_EQ(letra[2].Texto, "A");
  EXPECT_EQ(valor[2].Texto, "16,0");
  EXPECT_EQ(letra[1].Color, 0x00FF00u);
}

// With case 1 at zero no change can be computed. Case 1 still shows its value with the unit, while
// cases 2 to 285 stay empty, even case 2, which holds 5.
TEST(PresentacionEstudio, AChangeAgainstAZeroBaseIsEmpty) {
  EstudioModificaciones r;  // no study ever ran
  r.Valores1[2] = 5;
  const std::vector<CeldaEstudio> celdas = ShowEstudioMejoras(r, "TodoDemanda", ItemAhorroDemanda);
  EXPECT_EQ(celdas[1].Texto, "0,0 kWh/m2 año");
  for (int n = 2; n <= 285; ++n) EXPECT_EQ(celdas[n].Texto, "") << n;
  EXPECT_EQ(celdas[2].Color, kColorBlanco);
}

// In this mode every item gives a column of 287 cells. Cells 0 and 286 stay empty even though 286
// holds a value and a letter.
TEST(PresentacionEstudio, CaseOneAndTheLastShownAndCase286Never) {
  const EstudioModificaciones r = Registro();
  for (int item = ItemDemanda; item <= ItemCalificacion; ++item) {
    const std::vector<CeldaEstudio> celdas = ShowEstudioMejoras(r, "CombSistema", item);
    ASSERT_EQ(celdas.size(), 287u);
    EXPECT_EQ(celdas[0].Texto, "");
    EXPECT_EQ(celdas[286].Texto, "");
    EXPECT_FALSE(celdas[285].Texto.empty()) << item;
  }
  // An item outside the list shows the demand.
  EXPECT_EQ(ShowEstudioMejoras(r, "TodoDemanda", 12)[2].Texto, "80,00");
}

// E and F share a colour. The empty text, "( - )" and lower-case "a" all fall to white, so letters
// are matched exactly as written, case included.
TEST(PresentacionEstudio, ClassColours) {
  const struct {
    const char* letra;
    unsigned color;
  } kCasos[] = {{"A", 0x008000}, {"B", 0x00FF00}, {"C", 5759649}, {"D", 0x00FFFF},     {"E", 5759735},
                {"F", 5759735},  {"G", 0x0000FF}, {"", 0xFFFFFF}, {"( - )", 0xFFFFFF}, {"a", 0xFFFFFF}};
  for (const auto& c : kCasos) EXPECT_EQ(ColorClaseEstudio(c.letra), c.color) << c.letra;
}
