// The value checker, number parsing and the small conversions: typed numbers on a comma system
// (and a point system where the result depends on it), the boxes the user sees, months of the
// year, orientation indexes and the saturation pressure of water vapour.
#include "core/funbas/FunBas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Captions of the boxes CheckValue shows: a real expected but letters typed, an integer typed with
// decimals, an integer expected but letters typed, and a value outside its limits.
const char kReal[] = "Se espera un nº real y no letras";
const char kEnteroReal[] = "Se espera un nº entero y no un nº real";
const char kEnteroLetras[] = "Se espera un nº entero y no letras";
const char kFuera[] = "Valor fuera de límites";

// One CheckValue case: the decimal system, the keyword looked up in the limits table, the typed
// text, the returned text, and the captions shown in order (empty when the text is accepted
// silently).
struct CasoCheck {
  char separador;
  const char* clave;
  const char* texto;
  const char* esperado;
  std::vector<std::string> titulos;
};

// Keeps the captions in display order, so a case expecting one box fails if two are shown.
std::vector<std::string> Titulos(const ScopedMessageRecorder& recorder) {
  std::vector<std::string> titulos;
  for (const ShownMessage& m : recorder.Messages()) titulos.push_back(m.caption);
  return titulos;
}

// An accepted number comes back as typed but with the system's separator: '1.000' on a comma
// system is read as 1 and returned as '1,000'. A rejected text is replaced by the kind's default.
// An integer kind rounds .5 up (7,5 to 8) with kEnteroReal, but a rounded value outside the range
// gets only kFuera and the default. NaN, infinity and 1e300 fail the range check. Keywords the
// table lacks, such as CoefAbsor or entero, return the text untouched with no box.
TEST(CheckValue, AcceptsOrReplacesTypedNumbersWithTheRightBoxes) {
  const CasoCheck casos[] = {
      {',', "Cota", "4000", "4000", {}},
      {',', "Cota", "-1", "-1", {}},
      {',', "Cota", "-2", "0", {kFuera}},
      {',', "Cota", "4001", "0", {kFuera}},
      {',', "Area", "", "0,00", {kReal}},
      {',', "Area", "abc", "0,00", {kReal}},
      {',', "Area", "2.5.1", "0,00", {kReal}},
      {',', "Area", "1.000", "1,000", {}},  // the point read as a decimal point
      {',', "Area", "12,5", "12,5", {}},
      {',', "Renov", "2.5", "2,5", {}},
      {'.', "Renov", "2,5", "2.5", {}},
      {'.', "Renov", "2.5", "2.5", {}},
      {'.', "Renov", "11", "0.50", {kFuera}},
      {',', "Renov", "11", "0,50", {kFuera}},
      {',', "FSCristal", "0,9", "0,9", {}},  // the maximum itself, in single precision
      {',', "FSCristal", "0,91", "0,80", {kFuera}},
      // A count typed with decimals: the nearest whole number, told.
      {',', "NVentanas", "7,5", "8", {kEnteroReal}},
      {',', "NVentanas", "7.4", "7", {kEnteroReal}},
      {',', "Cota", "650,5", "651", {kEnteroReal}},
      {',', "NVentanas", "abc", "0", {kEnteroLetras}},
      {',', "NVentanas", "", "0", {kEnteroLetras}},
      {',', "NVentanas", "1000,5", "0", {kFuera}},  // rounded outside the limits: the default
      {',', "NVentanas", "1000", "0", {kFuera}},
      {',', "NVentanas", "999", "999", {}},
      {',', "NVentanas", "$1F", "0", {kEnteroLetras}},  // hexadecimal is no typed count
      {',', "NVentanas", "0x1F", "0", {kEnteroLetras}},
      {',', "Permeabilidad", "5001", "27", {kFuera}},
      // A quantity typed whole whose field holds a real: a typed decimal is kept as typed.
      {',', "Permeabilidad", "50,5", "50,5", {}},
      {'.', "Permeabilidad", "50,5", "50.5", {}},
      {',', "AporteSolar", "70,5", "70,5", {}},
      {',', "AporteSolar", "100,5", "50", {kFuera}},
      {',', "Talta", "72.5", "72,5", {}},
      {',', "CaudalV", "350.5", "350,5", {}},
      {',', "Den", "1200,5", "1200,5", {}},
      {',', "EspesorNuevo", "1,5", "0,100", {kFuera}},
      {'.', "EspesorNuevo", "1.5", "0.100", {kFuera}},
      {',', "EspesorNuevo", "0", "0,100", {kFuera}},  // below 0.00001
      {',', "K", "0,00001", "0,00001", {}},
      {',', "Valor", "x", "1,00", {kReal}},
      {',', "Valor", "-1000000000", "-1000000000", {}},
      {',', "VEEI", "x", "6,00", {kReal}},
      {',', "Latitud", "-90", "-90", {}},
      {',', "Area", "NAN", "0,00", {kFuera}},  // not a number is outside every range
      {',', "Area", "INF", "0,00", {kFuera}},
      {',', "Area", "1e300", "0,00", {kFuera}},
      {',', "String", "lo que sea, 1.2", "lo que sea, 1.2", {}},
      {',', "CoefAbsor", "no es un número", "no es un número", {}},
      {',', "entero", "abc", "abc", {}},  // the kind is no keyword: case counts
  };
  // Each case sets its own decimal system and starts with an empty message record.
  for (const CasoCheck& c : casos) {
    ScopedDecimalSeparator separador(c.separador);
    ScopedMessageRecorder recorder;
    const std::string devuelto = TFunBas::CheckValue(c.texto, c.clave);
    EXPECT_EQ(devuelto, c.esperado) << c.clave << " \"" << c.texto << "\" on a '" << c.separador
                                    << "' system";
    // Captions are compared as a whole sequence, so an unexpected extra box fails the case.
    EXPECT_EQ(Titulos(recorder), c.titulos) << c.clave << " \"" << c.texto << "\"";
  }
}

// Limits and default are printed with two decimals for reals and none for integers, in the current
// separator, followed by the unit. An empty unit leaves its spaces, and CoefU's unit ends in a
// point, giving '..'. The default shown is the kind's own default, not a limit: VEEI gives 6,00
// between 0,00 and 20,00.
TEST(CheckValue, BoxesShowTheLimitsMessageOfTheQuantity) {
  struct Caso {
    char separador;
    const char* clave;
    const char* mensaje;
  };
  const Caso casos[] = {
      {',', "Cota", "El valor debe estar entre -1 y 4000 m. Se toma un valor de 0 m."},
      {',', "Area", "El valor debe estar entre 0,00 y 900000,00 m2. Se toma un valor de 0,00 m2."},
      {'.', "Area", "El valor debe estar entre 0.00 y 900000.00 m2. Se toma un valor de 0.00 m2."},
      {',', "CoefU", "El valor debe estar entre 0,00 y 10,00 W/m2K.. Se toma un valor de 0,00 W/m2K.."},
      {',', "NVentanas", "El valor debe estar entre 0 y 999  . Se toma un valor de 0  ."},
      {',', "VEEI", "El valor debe estar entre 0,00 y 20,00 . Se toma un valor de 6,00 ."},
      {',', "EspesorNuevo", "El valor debe estar entre 0,00 y 1,00 m. Se toma un valor de 0,10 m."},
      {',', "Valor",
       "El valor debe estar entre -1000000000,00 y 1000000000,00  . Se toma un valor de 1,00  ."},
      {',', "Latitud", "El valor debe estar entre -90,00 y 90,00 º. Se toma un valor de 40,00 º."},
      {',', "TACS", "El valor debe estar entre 50 y 80 ºC. Se toma un valor de 60 ºC."},
  };
  for (const Caso& c : casos) {
    ScopedDecimalSeparator separador(c.separador);
    ScopedMessageRecorder recorder;
    // 'letras' is no number for any of these kinds, so each must show at least one box, and every
    // box shown carries the expected text with MB_OK.
    TFunBas::CheckValue("letras", c.clave);
    ASSERT_FALSE(recorder.Messages().empty()) << c.clave;
    for (const ShownMessage& m : recorder.Messages()) {
      EXPECT_EQ(m.text, c.mensaje) << c.clave;
      EXPECT_EQ(m.flags, MB_OK);
    }
  }
}

// A whole quantity typed with decimals is rounded, and the box says to what.
TEST(CheckValue, ARoundedCountSaysWhatIsTaken) {
  ScopedDecimalSeparator coma(',');
  ScopedMessageRecorder recorder;
  // 650,5 rounds up to 651, which lies within Cota's -1 to 4000. That gives one box with
  // kEnteroReal, stating the rounded value and the unit.
  EXPECT_EQ(TFunBas::CheckValue("650,5", "Cota"), "651");
  ASSERT_EQ(recorder.Messages().size(), 1u);
  EXPECT_EQ(recorder.Messages()[0].text, "El valor debe ser un número entero. Se toma un valor de 651 m.");
  EXPECT_EQ(recorder.Messages()[0].caption, kEnteroReal);
}

// An unknown keyword leaves all six outputs as they were; the sentinels prove no write happened.
TEST(GetValueLimits, WritesNothingForAKeywordTheTableDoesNotHold) {
  float minimo = -7, maximo = -7;
  std::string defecto = "d", tipo = "t", mensaje = "m", unidad = "u";
  TFunBas::GetValueLimits("CoefAbsor", minimo, maximo, defecto, tipo, mensaje, unidad);
  EXPECT_EQ(minimo, -7);
  EXPECT_EQ(maximo, -7);
  EXPECT_EQ(defecto + tipo + mensaje + unidad, "dtmu");

  // The separator matters only here: the default string of a found keyword is formatted with it,
  // giving '0,20'.
  ScopedDecimalSeparator coma(',');
  TFunBas::GetValueLimits("Forjado", minimo, maximo, defecto, tipo, mensaje, unidad);
  EXPECT_EQ(minimo, 0.1f);
  EXPECT_EQ(maximo, 0.5f);
  EXPECT_EQ(defecto, "0,20");
  EXPECT_EQ(tipo, "real");
  EXPECT_EQ(unidad, "m");
}

// Either mark is read as the decimal point on either system, so '1.000' is 1, not a thousand.
// Surrounding spaces and an exponent are accepted.
TEST(ParseReal, ReadsACommaOrAPointOnEitherSystem) {
  struct Caso {
    const char* texto;
    float valor;
  };
  const Caso casos[] = {{"0,35", 0.35f}, {"0.35", 0.35f}, {"12,5", 12.5f},   {"12.5", 12.5f},
                        {"1.000", 1.0f}, {"-3", -3.0f},   {" 7,25 ", 7.25f}, {"1E3", 1000.0f}};
  for (char separador : {',', '.'}) {
    ScopedDecimalSeparator s(separador);
    for (const Caso& c : casos) {
      bool leido = false;
      EXPECT_EQ(TFunBas::ParseReal(c.texto, leido), c.valor)
          << c.texto << " on a '" << separador << "' system";
      EXPECT_TRUE(leido) << c.texto;
    }
  }
}

// leido starts true so the call must clear it. A repeated or mixed separator makes the text no
// number, and the one-argument form also returns 0.
TEST(ParseReal, ATextThatIsNoNumberGivesZeroAndSaysSo) {
  ScopedDecimalSeparator coma(',');
  for (const char* texto : {"", "abc", "2.5.1", "1,2,3", "1,2.3.4"}) {
    bool leido = true;
    EXPECT_EQ(TFunBas::ParseReal(texto, leido), 0.0f) << texto;
    EXPECT_FALSE(leido) << texto;
    EXPECT_EQ(TFunBas::ParseReal(texto), 0.0f) << texto;
  }
}

// Each boundary is the last hour of a month: 744 = 31 x 24 closes January and 1416 = 744 + 28 x 24
// closes February, so 744.5 is already February. Hours at or below 0 count as January, and hours
// past 8760 as December.
TEST(GetMesDeHora, EachMonthEndBelongsToTheMonthItCloses) {
  struct Caso {
    float hora;
    int mes;
  };
  const Caso casos[] = {{-5, 1},    {0, 1},     {1, 1},        {744, 1},   {744.5f, 2}, {745, 2},
                        {1416, 2},  {1417, 3},  {2160, 3},     {2161, 4},  {2880, 4},   {3624, 5},
                        {3625, 6},  {4344, 6},  {5088, 7},     {5832, 8},  {6552, 9},   {7296, 10},
                        {7297, 11}, {8016, 11}, {8016.5f, 12}, {8760, 12}, {9000, 12}};
  for (const Caso& c : casos) EXPECT_EQ(TFunBas::GetMesDeHora(c.hora), c.mes) << "hour " << c.hora;
}

// Matching is exact and case-sensitive, with no trimming, so HZ, Sur, the empty name and 'N ' give
// -1. The indexes run N 0, O 1, SO 2, S 3, SE 4, E 5, Hz 6, SOM 7.
TEST(GetIndiceOrientacion, LongAndShortNamesExactly) {
  struct Caso {
    const char* nombre;
    int indice;
  };
  const Caso casos[] = {{"NORTE", 0}, {"N", 0},   {"OESTE", 1},      {"O", 1},       {"SUROESTE", 2},
                        {"SO", 2},    {"SUR", 3}, {"S", 3},          {"SURESTE", 4}, {"SE", 4},
                        {"ESTE", 5},  {"E", 5},   {"HORIZONTAL", 6}, {"Hz", 6},      {"SOMBRA", 7},
                        {"SOM", 7},   {"HZ", -1}, {"Sur", -1},       {"", -1},       {"N ", -1}};
  for (const Caso& c : casos)
    EXPECT_EQ(TFunBas::GetIndiceOrientacion(c.nombre), c.indice) << "\"" << c.nombre << "\"";
}

// -0.05 and -0.0606 follow one smooth curve while -0.07 drops onto another, the switch the test
// name places at -0.0606.
TEST(CalcPresionSaturacion, WaterFromMinusPoint0606IceBelow) {
  struct Caso {
    double t;
    double pa;
  };
  const Caso casos[] = {{20, 2338.8037},   {0, 611.2129},       {-10, 259.9029},
                        {-0.05, 608.9964}, {-0.0606, 608.5274}, {-0.07, 607.6399}};
  // Temperatures are in degrees Celsius and pressures in pascals, checked to within 1e-3 Pa.
  for (const Caso& c : casos) EXPECT_NEAR(TFunBas::CalcPresionSaturacion(c.t), c.pa, 1e-3) << c.t << " degC";
}

}  // namespace
