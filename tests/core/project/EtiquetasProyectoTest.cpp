// The label table shared by the reader and the writer: its size, that every label finds itself
// in both generations, and the labels that lie inside others without their final period.
#include "core/project/EtiquetasProyecto.h"

#include <gtest/gtest.h>

#include <set>

#include "core/platform/text/Cp1252.h"

namespace {

constexpr ConjuntoEtiquetas kConjuntos[] = {
    ConjuntoEtiquetas::DatosGenerales,
    ConjuntoEtiquetas::Localizacion,
    ConjuntoEtiquetas::GlobalesResidencial,
    ConjuntoEtiquetas::GlobalesTerciario,
    ConjuntoEtiquetas::PuentesTermicos,
    ConjuntoEtiquetas::Cubiertas,
    ConjuntoEtiquetas::Muros,
    ConjuntoEtiquetas::Suelos,
    ConjuntoEtiquetas::Huecos,
    ConjuntoEtiquetas::CapasMateriales,
    ConjuntoEtiquetas::Composiciones,
    ConjuntoEtiquetas::Instalaciones,
};

// SeccionesEtiqueta gives a bit mask with one bit per set, at the position of the set's enum
// value. For example, a label whose mask is 5 (bits 0 and 2) is in the set of value 2, because 5 &
// (1u << 2) = 4, which is nonzero.
bool EnConjunto(Et et, ConjuntoEtiquetas c) {
  return (SeccionesEtiqueta(et) & (1u << static_cast<int>(c))) != 0;
}

// Each label falls into one of two counts by its kSoloLectura flag. The two counts together must
// cover all kNumEtiquetas values of Et.
TEST(EtiquetasProyecto, TheWriterHas373LabelsAndTheReaderThreeMoreOfOlderWriters) {
  int escritas = 0;
  int soloLectura = 0;
  std::set<std::string> textos;
  for (int i = 0; i < kNumEtiquetas; ++i) {
    const Et et = static_cast<Et>(i);
    ((FlagsEtiqueta(et) & etiq::kSoloLectura) != 0 ? soloLectura : escritas)++;
    // A false `second` from insert means another label already has this exact text. So any
    // duplicate text fails the test, naming the repeated line.
    EXPECT_TRUE(textos.insert(TextoEtiqueta(et)).second) << "repetida: " << TextoEtiqueta(et);
    // A zero mask puts the label in no set, and then no BuscaEtiqueta call with a set could ever
    // return it.
    EXPECT_NE(SeccionesEtiqueta(et), 0) << TextoEtiqueta(et);
  }
  EXPECT_EQ(escritas, 373);  // the U mode among them
  EXPECT_EQ(soloLectura, 3);
}

// Each label of a section is found as itself, alone or inside a longer line, in both
// generations; no other label of the section takes its line.
TEST(EtiquetasProyecto, EveryLabelTakesItsOwnLineInBothGenerations) {
  // The inner loops run once per generation, so every label of every listed set is looked up in
  // both the current and the 2.2 text.
  for (GeneracionEtiquetas g : {GeneracionEtiquetas::Actual, GeneracionEtiquetas::V22}) {
    for (ConjuntoEtiquetas c : kConjuntos) {
      for (int i = 0; i < kNumEtiquetas; ++i) {
        const Et et = static_cast<Et>(i);
        if (!EnConjunto(et, c)) continue;
        const std::string& texto = TextoEtiqueta(et, g);
        EXPECT_EQ(BuscaEtiqueta(texto, c, g), et) << texto;
        // The text wrapped in "x " and " y" checks that a match is found inside a longer line, not
        // only when the line is the label alone.
        EXPECT_EQ(BuscaEtiqueta("x " + texto + " y", c, g), et) << texto;
        // The 2.2 labels also take the lines written with the period.
        if (g == GeneracionEtiquetas::V22) {
          EXPECT_EQ(BuscaEtiqueta(TextoEtiqueta(et), c, g), et) << texto;
        }
      }
    }
  }
}

TEST(EtiquetasProyecto, LabelsInsideOthersWithoutThePeriodGoToTheirOwnItem) {
  struct Caso {
    const char* linea;
    ConjuntoEtiquetas conjunto;
    Et esperada;
  };
  // Each shorter line here is a prefix of a longer one, for example "Numero ventanas sur" inside
  // "Numero ventanas sur-este". The lookup must return the longer label for the longer line and
  // the shorter label for the shorter line.
  const Caso casos[] = {
      {"*[I] Numero ventanas sur-este", ConjuntoEtiquetas::Huecos, Et::NumVentanasSE},
      {"*[I] Numero ventanas sur", ConjuntoEtiquetas::Huecos, Et::NumVentanasS},
      {"*[F] Separacion ventanas vertical sur-este", ConjuntoEtiquetas::Huecos, Et::SeparacionSE},
      {"*[F] Separacion ventanas vertical sur", ConjuntoEtiquetas::Huecos, Et::SeparacionS},
      {"*[F] Ventana sur altura obstaculo sur-oeste", ConjuntoEtiquetas::Huecos, Et::VentanaSAlturaSO},
      {"*[F] Ventana sur altura obstaculo sur", ConjuntoEtiquetas::Huecos, Et::VentanaSAlturaS},
      {"*[F] Ventana sur-oeste distancia obstaculo sur", ConjuntoEtiquetas::Huecos, Et::VentanaSODistanciaS},
      {"*[F] Longitud pilares S", ConjuntoEtiquetas::PuentesTermicos, Et::LongitudPilaresS},
      {"*[F] Longitud pilares SE", ConjuntoEtiquetas::PuentesTermicos, Et::LongitudPilaresSE},
      {"*[F] Longitud pilares SO", ConjuntoEtiquetas::PuentesTermicos, Et::LongitudPilaresSO},
      {"*[I] Numero tipologia", ConjuntoEtiquetas::GlobalesResidencial, Et::NumTipologia},
      {"*[I] Numero tipologias totales", ConjuntoEtiquetas::GlobalesResidencial, Et::NumTipologiasTotales},
      {"*[I] N instalacion", ConjuntoEtiquetas::Instalaciones, Et::NumInstalacion},
      {"*[I] N instalaciones", ConjuntoEtiquetas::Instalaciones, Et::NumInstalaciones},
      {"*[I] NumeroCapa", ConjuntoEtiquetas::Composiciones, Et::NumCapa},
      {"*[I] NumeroCapasComposicion", ConjuntoEtiquetas::Composiciones, Et::NumCapasComposicion},
      // The shutter-box height keeps its period in the 2.2 generation.
      {"*[F] Altura Caja de persiana m", ConjuntoEtiquetas::Huecos, Et::Ninguna},
      {"*[F] Altura Caja de persiana m.", ConjuntoEtiquetas::Huecos, Et::AlturaCaja},
      // The group count with or without its asterisk.
      {"[I] Numero total grupos huecos definidos", ConjuntoEtiquetas::Huecos, Et::NumTotalGruposSinAsterisco},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(BuscaEtiqueta(c.linea, c.conjunto, GeneracionEtiquetas::V22), c.esperada) << c.linea;
}

TEST(EtiquetasProyecto, CurrentLabelsNeedTheirPeriodCapitalsAndAccents) {
  struct Caso {
    const char* linea;
    ConjuntoEtiquetas conjunto;
    Et esperada;
  };
  // The current generation matches strictly. The same words lacking the final period, with other
  // capitals, with a type tag the label lacks, or with mis-decoded accents all give Ninguna.
  const Caso casos[] = {
      {"*[F] Suelo ext. m2", ConjuntoEtiquetas::Suelos, Et::Ninguna},
      {"*[F] Suelo ext. m2.", ConjuntoEtiquetas::Suelos, Et::SueloExt},
      {"*[I] Numero total tipos Suelo Terreno.", ConjuntoEtiquetas::Suelos, Et::Ninguna},
      {"*[F] Anchura Pilar.", ConjuntoEtiquetas::PuentesTermicos, Et::Ninguna},
      {"*[F] Valor multiplicativo FS verano.", ConjuntoEtiquetas::Huecos, Et::Ninguna},
      {"*Valor multiplicativo FS verano.", ConjuntoEtiquetas::Huecos, Et::MultFSVerano},
      // A file in another code page: "á" read as the two bytes of UTF-8.
      {"*[F] Suelo adiabÃ¡tico m2.", ConjuntoEtiquetas::Suelos, Et::Ninguna},
      // A label of another section is no label here.
      {"*[F] Latitud.", ConjuntoEtiquetas::Muros, Et::Ninguna},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(BuscaEtiqueta(c.linea, c.conjunto, GeneracionEtiquetas::Actual), c.esperada) << c.linea;
}

TEST(EtiquetasProyecto, AccentedLabelsAreSingleWindows1252Bytes) {
  // The labels are stored as UTF-8, and Utf8ToCp1252 must turn each accented character into a
  // single byte.
  EXPECT_EQ(Utf8ToCp1252(TextoEtiqueta(Et::EdificioN)), "*[S] Edificio N\xBA.");
  EXPECT_EQ(Utf8ToCp1252(TextoEtiqueta(Et::SueloAdiabatico)), "*[F] Suelo adiab\xE1tico m2.");
  EXPECT_EQ(Utf8ToCp1252(TextoEtiqueta(Et::USueloParticion)), "*[F] U Suelo partici\xF3n interior W/m2K.");
  EXPECT_EQ(Utf8ToCp1252(TextoEtiqueta(Et::CalcularRenovHS3)), "*[S] Calcular Renov/h seg\xFAn HS3: Si/No.");
  // The literal is split in two because "\xBAC" would read the C as a further hex digit of the
  // escape.
  EXPECT_EQ(Utf8ToCp1252(TextoEtiqueta(Et::TempConsignaBaja)),
            "*[F] Temp. consigna baja \xBA"
            "C.");
}

TEST(EtiquetasProyecto, SectionNamesOfBothGenerations) {
  // The start value differs from both expected results, so each true return is seen to write `s`.
  SeccionProyecto s = SeccionProyecto::Instalaciones;
  EXPECT_TRUE(BuscaSeccion("Datos Geograficos/obstaculos remotos.", GeneracionEtiquetas::Actual, s));
  EXPECT_EQ(s, SeccionProyecto::Localizacion);
  EXPECT_TRUE(BuscaSeccion("Capas materiales", GeneracionEtiquetas::V22, s));
  EXPECT_EQ(s, SeccionProyecto::CapasMateriales);
  // Section names match only exactly in their own generation: a trailing space, a missing period,
  // or the current spelling under V22 are all rejected.
  EXPECT_FALSE(BuscaSeccion("Muros. ", GeneracionEtiquetas::Actual, s));
  EXPECT_FALSE(BuscaSeccion("Muros", GeneracionEtiquetas::Actual, s));
  EXPECT_FALSE(BuscaSeccion("Muros.", GeneracionEtiquetas::V22, s));
}

}  // namespace
