// The value source of older project files: positions, conversions, the end of the file.
#include "core/project/legacy/FuenteValores.h"

#include <gtest/gtest.h>

#include "core/funbas/FunBas.h"
#include "core/project/legacy/ConstructorAntiguo.h"

namespace {

using pruebas::ConstructorAntiguo;

ConstructorAntiguo Tres() {
  ConstructorAntiguo c;
  c.comment("*Composicion").value("v0001").value("2,25").value("03/05/2004");
  return c;
}

TEST(FuenteValores, EachFormFindsValueKWhereTheFormatPutsIt) {
  const ConstructorAntiguo c = Tres();
  struct Caso {
    std::vector<std::string> lineas;
    FormaFichero forma;
    int lineas3[3];
  };
  const Caso casos[] = {
      {c.Lineas("TALVO_v2.1"), FormaFichero::Lineas, {4, 6, 8}},
      {c.RegistrosConComentarios("TALVO_v2.1"), FormaFichero::RegistrosConComentarios, {4, 6, 8}},
      {c.Registros("vpQMV 1.1"), FormaFichero::Registros, {2, 3, 4}},
  };
  for (const Caso& k : casos) {
    FuenteValores f(k.lineas, k.forma);
    EXPECT_EQ(f.Restantes(), 3);
    EXPECT_EQ(f.ComentarioSiguiente(), k.forma == FormaFichero::Registros ? "" : "*Composicion");
    EXPECT_EQ(f.Texto(), "v0001");
    EXPECT_EQ(f.Linea(), k.lineas3[0]);
    EXPECT_EQ(f.Real(), 2.25f);
    EXPECT_EQ(f.Linea(), k.lineas3[1]);
    EXPECT_EQ(f.Fecha(), (TDate{2004, 5, 3}));
    EXPECT_EQ(f.Linea(), k.lineas3[2]);
    EXPECT_EQ(f.Restantes(), 0);
    try {
      f.Texto();
      ADD_FAILURE() << "read past the end";
    } catch (const ErrorLecturaAntigua& e) {
      EXPECT_EQ(e.Linea, k.lineas3[2] + (k.forma == FormaFichero::Registros ? 1 : 2));
      EXPECT_NE(e.Motivo.find("termina antes de tiempo"), std::string::npos) << e.Motivo;
    }
  }
}

// Lines at the end that hold nothing, as editors and copies add them, are no values left; an empty
// value after its comment is one, and so is a last value that holds something.
TEST(FuenteValores, LinesAtTheEndThatHoldNothingAreNoValuesLeft) {
  const ConstructorAntiguo c = Tres();
  struct Caso {
    std::vector<std::string> lineas;
    FormaFichero forma;
  };
  const Caso formas[] = {
      {c.Lineas("TALVO_v2.1"), FormaFichero::Lineas},
      {c.RegistrosConComentarios("TALVO_v2.1"), FormaFichero::RegistrosConComentarios},
      {c.Registros("vpQMV 1.1"), FormaFichero::Registros},
  };
  const struct Final {
    std::vector<std::string> lineas;
    int restantes[3];  // per form, after the three values
  } finales[] = {
      {{}, {0, 0, 0}},
      {{""}, {0, 0, 0}},
      {{" ", "\t"}, {0, 0, 0}},
      {{"\x1A"}, {0, 0, 0}},
      {{"\"\""}, {0, 0, 0}},
      {{"\"\",\"\""}, {0, 0, 0}},
      // With comments a line after the last value is a comment: what follows it is a value, empty
      // or not (two quotes are a text in the line form).
      {{"*c", ""}, {1, 1, 1}},
      {{"*c", "\"\""}, {1, 1, 1}},
      {{"", "0"}, {1, 1, 2}},
      {{"", "*c", ""}, {1, 1, 2}},
  };
  for (size_t i = 0; i < std::size(formas); ++i)
    for (const Final& fin : finales) {
      std::vector<std::string> lineas = formas[i].lineas;
      lineas.insert(lineas.end(), fin.lineas.begin(), fin.lineas.end());
      FuenteValores f(lineas, formas[i].forma);
      EXPECT_EQ(f.Restantes(), 3 + fin.restantes[i]) << i << ": " << fin.lineas.size();
      for (int v = 0; v < 3; ++v) f.Salta();
      EXPECT_EQ(f.Restantes(), fin.restantes[i]) << i << ": " << fin.lineas.size();
    }
}

TEST(FuenteValores, FieldZeroOfARecordIsTakenWithoutTrimming) {
  const std::pair<const char*, const char*> casos[] = {
      {"\" 0\"", " 0"}, {"\"3,5\",\"x\"", "3,5"}, {"\"\"", ""}, {"\"abierto", "abierto"},
      {"sin,comillas", "sin"}, {"", ""}, {" 1 ", " 1 "},
  };
  for (const auto& [registro, campo] : casos) EXPECT_EQ(PrimerCampo(registro), campo) << registro;
}

TEST(FuenteValores, ConversionsThatFailNameTheTextAndTheLine) {
  struct Caso {
    const char* valor;
    int tipo;  // 0 integer, 1 date, 2 real
    bool falla;
  };
  const Caso casos[] = {
      {"12", 0, false}, {"-3", 0, false}, {"x", 0, true},  {"", 0, true},     {"2,5", 0, true},
      {"$1F", 0, true}, {"", 1, true},    {"31/02/2004", 1, true}, {"1/2/2004", 1, false},
      {"abc", 2, false}, {"", 2, false}, {"nan", 2, false},
  };
  for (const Caso& k : casos) {
    ConstructorAntiguo c;
    c.value("uno").value(k.valor);
    const auto lineas = c.Lineas("TALVO_v2.1");
    FuenteValores f(lineas, FormaFichero::Lineas);
    f.Salta();
    try {
      if (k.tipo == 0) f.Entero();
      if (k.tipo == 1) f.Fecha();
      if (k.tipo == 2) {
        // A word or nothing is no number: the 0 the format's conversion gave it, listed at its line
        // with its text; a NaN takes the domain's replacement.
        const float v = f.Real();
        ASSERT_EQ(f.Sustituidos().size(), 1u) << k.valor;
        EXPECT_EQ(f.Sustituidos()[0].Linea, 6);
        EXPECT_EQ(f.Sustituidos()[0].Leido, "\"" + std::string(k.valor) + "\"");
        EXPECT_EQ(v, TFunBas::ParseReal(f.Sustituidos()[0].Tomado)) << k.valor;
        EXPECT_EQ(v == 0.0f, std::string(k.valor) != "nan") << k.valor;
      }
      EXPECT_FALSE(k.falla) << k.valor;
    } catch (const ErrorLecturaAntigua& e) {
      EXPECT_TRUE(k.falla) << k.valor;
      EXPECT_EQ(e.Linea, 6);
      EXPECT_NE(e.Motivo.find("\"" + std::string(k.valor) + "\""), std::string::npos) << e.Motivo;
    }
  }
}

TEST(FuenteValores, DecimalCommaAndPointReadAlike) {
  ConstructorAntiguo c;
  c.value("2,5").value("2.5");
  const auto lineas = c.Lineas("TALVO_v2.1");
  FuenteValores f(lineas, FormaFichero::Lineas);
  EXPECT_EQ(f.Real(), f.Real());
}

}  // namespace
