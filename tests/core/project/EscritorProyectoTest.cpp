// The writer: the frame of every file, the number formats, the lines each section writes and
// the values written where the model holds something the format has no text for.
#include "core/project/EscritorProyecto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/text/Files.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/EtiquetasProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"

namespace {

std::vector<std::string> Escribe(const Edificio& e) {
  return SplitTextLines(EscribeProyecto(e, pruebas::Fecha()));
}

// Lines of a section, its two head lines included.
std::vector<std::string> Seccion(const std::vector<std::string>& lineas, const std::string& nombre) {
  // Walks the file two lines at a time, because every file is label and value pairs. Testing only
  // even positions keeps a value line that happens to read "** Seccion." from being taken for a
  // section head. A name that heads no section yields an empty vector.
  std::vector<std::string> s;
  for (size_t i = 0; i + 1 < lineas.size(); i += 2) {
    if (lineas[i] == "** Seccion." && lineas[i + 1] == nombre) {
      // Copies pairs from the head on until the next section head or the end marker. The j > i
      // test keeps the section's own head from stopping the copy at once. For a new building,
      // "Instalaciones." gives six lines. The outer loop keeps going afterwards, so a name heading
      // two sections collects both.
      for (size_t j = i; j + 1 < lineas.size(); j += 2) {
        if (j > i && (lineas[j] == "** Seccion." || lineas[j] == "*[S] Final.")) break;
        s.push_back(lineas[j]);
        s.push_back(lineas[j + 1]);
      }
    }
  }
  return s;
}

// The value lines of every occurrence of a label.
std::vector<std::string> Valores(const std::vector<std::string>& lineas, Et et) {
  // Collects the line after each occurrence of the label's text at an even position, in file
  // order, so a label repeated per zone or per slot yields one entry each.
  std::vector<std::string> v;
  for (size_t i = 0; i + 1 < lineas.size(); i += 2)
    if (lineas[i] == TextoEtiqueta(et)) v.push_back(lineas[i + 1]);
  return v;
}
std::string Valor(const std::vector<std::string>& lineas, Et et) {
  const auto v = Valores(lineas, et);
  // Absence comes back as the text "(ausente)", so a test can expect a missing line with the same
  // EXPECT_EQ it uses for values.
  return v.empty() ? "(ausente)" : v.front();
}

TEST(EscritorProyecto, EveryFileIsLinePairsFromTheVersionToTheEndMarker) {
  // Pins the decimal separator to '.' until s leaves scope.
  ScopedDecimalSeparator s('.');
  const std::string bytes = EscribeProyecto(*pruebas::Residencial(), pruebas::Fecha());
  const std::vector<std::string> l = SplitTextLines(bytes);
  // ASSERT rather than EXPECT: the checks below index l[3] and l[size - 2], which need at least
  // six lines, so a shorter result ends the test before reading out of range.
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l[0], "*[S] Version");
  EXPECT_EQ(l[1], "TALVO v2.0");
  EXPECT_EQ(l[2], "** Seccion.");
  EXPECT_EQ(l[3], "Datos Generales.");
  EXPECT_EQ(l[l.size() - 2], "*[S] Final.");
  EXPECT_EQ(l.back(), "Fin");
  // An even count means no label is left without its value line.
  EXPECT_EQ(l.size() % 2, 0u);
  // Label lines sit at the even indexes and each starts with '*'. The message gives the line's
  // 1-based number.
  for (size_t i = 0; i < l.size(); i += 2) EXPECT_EQ(l[i][0], '*') << "línea " << i + 1 << ": " << l[i];
  // Every line, the last one included, ends with CR LF; no line holds another CR or LF.
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "Fin\r\n");
  size_t crlf = 0;
  // Each search resumes two bytes past the last CR LF found. The count has to equal the number of
  // split lines, one line end per line.
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++crlf;
  EXPECT_EQ(crlf, l.size());
}

TEST(EscritorProyecto, NewResidentialBuildingWrites792LinesSectionBySection) {
  Edificio e;
  const std::vector<std::string> l = Escribe(e);
  // The eleven sections below sum to 788 lines; the version pair and the end pair bring the file
  // to 792.
  EXPECT_EQ(l.size(), 792u);
  const std::pair<const char*, size_t> secciones[] = {
      {"Datos Generales.", 158}, {"Datos Geograficos/obstaculos remotos.", 36},
      {"Datos Globales.", 26},   {"Puentes Termicos.", 46},
      {"Cubiertas.", 72},        {"Muros.", 62},
      {"Suelos.", 54},           {"Huecos.", 136},
      {"Capas materiales.", 4},  {"Composiciones.", 188},
      {"Instalaciones.", 6},
  };
  // The message names the section whose count differs.
  for (const auto& [nombre, lineas] : secciones) EXPECT_EQ(Seccion(l, nombre).size(), lineas) << nombre;
}

// Each item's usual text (five significant digits, its decimals) where that reads back as the
// value; the digits the value needs where it does not (123456 m2, a bridge coefficient of 1.234,
// a roof of 12.34 m2, once written 1.2346E5, 1.23 and 12.3).
TEST(EscritorProyecto, RealsKeepFiveDigitsAndTheDecimalsOfTheirItemWhenThatReadsBack) {
  Edificio e;
  // Each group of settings is read, changed and stored back through its setter. Zones,
  // compositions and opening groups are changed through the pointers the building returns.
  Localizacion loc = e.GetLocalizacion();
  loc.Latitud = 39.48f;
  loc.ZonaRadiacion = 3;
  e.SetLocalizacion(loc);
  ObstaculosRemotos o;
  o.SombraOh = 123456;
  e.SetObstaculosRemotos(o);
  Ventilacion v = e.GetVentilacion();
  v.Tipologia1.SuperficieCocinas = 7.5f;
  e.SetVentilacion(v);
  Construccion c = e.GetConstruccion();
  c.EspesorForjado = 0.3f;
  c.ULForjados = 1.234f;
  e.SetConstruccion(c);
  e.GetRecinto(0)->ACUBIERTAH1 = 12.34f;
  e.GetRecinto(0)->AMURON1 = 123456;
  e.GetComposicion(15)->U = 0.25f;
  // Three openings of zone 0 in column 3, which the cases read under NumVentanasS as "3.00".
  e.GetHuecos(0)->GetColumna(3)->AddHuecos(3, e.GetRecinto(0));
  // The material joins the building's list with no composition. Its thickness 0.115, conductivity
  // 0.0125 and density 1000 are the Espesor, Conductividad and Densidad cases.
  e.AddMaterial(new material("L (11.5cm)", 0.115f, 0.0125f, 1000, 1000, "L", 0, 10, "L", "G", "SI", "", "M"),
                nullptr);

  struct Caso {
    char separador;
    Et etiqueta;
    const char* esperado;
  };
  // A layer material keeps the digits its three decimals would lose (the conductivity 0.0125).
  const Caso casos[] = {
      {'.', Et::Latitud, "39.48"},        {',', Et::Latitud, "39,48"},
      {'.', Et::SombraOd, "0.00"},        {'.', Et::SombraOh, "123456.00"},
      {',', Et::SombraOh, "123456,00"},   {'.', Et::SuperficieCocinas, "7.5"},
      {'.', Et::ZonaHE4, "IV(4)"},        {'.', Et::EspesorForjado, "0.30"},
      {'.', Et::ULForjados, "1.234"},     {'.', Et::CubiertaHzSol, "12.34"},
      {'.', Et::CubiertaHzSombra, "0.0"}, {'.', Et::UCubiertaHz, "0.25"},
      {'.', Et::MuroExtN, "123456"},      {'.', Et::MuroExtO, "0"},
      {'.', Et::UMuroExt, "0"},           {'.', Et::NumVentanasS, "3.00"},
      {',', Et::NumVentanasS, "3,00"},    {'.', Et::Espesor, "0.115"},
      {'.', Et::Conductividad, "0.0125"}, {'.', Et::Densidad, "1000.000"},
      {'.', Et::Ancho, "2.00"},           {'.', Et::SeparacionO, "3.00"},
  };
  // Each case writes the whole building again under its own separator, since the separator holds
  // only while s is in scope. For example, ULForjados 1.234 with two decimals would read "1.23",
  // which parses to another float, so a third decimal is added. CubiertaHzSol 12.34 likewise keeps
  // both decimals.
  for (const Caso& k : casos) {
    ScopedDecimalSeparator s(k.separador);
    EXPECT_EQ(Valor(Escribe(e), k.etiqueta), k.esperado)
        << TextoEtiqueta(k.etiqueta) << " con " << k.separador;
  }
}

// Every real is written so that the readers take it back as the same float: with the usual text
// of its item when that reads back (so files whose values fit it keep their bytes), otherwise
// with the fewest digits more that do.
TEST(EscritorProyecto, RealsReadBackAsTheSameFloatAndKeepTheirUsualTextWhenItDoes) {
  // Every case is parsed back with the comma in force, so TextoReal and ParseReal must agree on
  // the separator.
  ScopedDecimalSeparator s(',');
  using F = FormatoValor;
  struct Caso {
    float valor;
    FormatoValor formato;
    const char* esperado;
  };
  // In the first group the usual text misses the float, and the writer adds digits. For 12345.67f
  // in Fijo1 the usual "12346,0" parses to 12346, so the writer uses the shortest longer text,
  // "12345,67". 1.23456789e-7f needs eight significant digits and keeps the exponent form. In the
  // second group the usual text parses back exactly and is kept byte for byte, -0.0f included,
  // which is written without its sign.
  const Caso casos[] = {
      // The usual text loses these.
      {12345.67f, F::Fijo1, "12345,67"},  // a floor area, once 12346,0
      {123456.7f, F::Fijo1, "123456,7"},  // a volume, once 1,2346E5
      {123456.7f, F::General, "123456,7"},
      {1e-5f, F::Fijo2, "0,00001"},
      {111.25f, F::Fijo1, "111,25"},
      {12.06f, F::Fijo1, "12,06"},
      {1.234f, F::Fijo2, "1,234"},
      {123456.0f, F::Fijo2, "123456,00"},
      {123456.0f, F::General, "123456"},
      {-2.345678f, F::General, "-2,345678"},
      {0.1234567f, F::Fijo3, "0,1234567"},
      {1234567.9f, F::General, "1234567,9"},
      {1.23456789e-7f, F::Fijo2, "1,2345679E-7"},
      // The usual text keeps these: the same bytes as ever.
      {1e-5f, F::General, "1E-5"},
      {1.5e-6f, F::General, "1,5E-6"},
      {100000.0f, F::Fijo2, "1E5"},
      {12346.0f, F::Fijo1, "12346,0"},
      {39.48f, F::Fijo2, "39,48"},
      {21.5f, F::Fijo2, "21,50"},
      {6.12f, F::Fijo2, "6,12"},
      {0.1f, F::General, "0,1"},
      {0.115f, F::Fijo3, "0,115"},
      {0.0f, F::Fijo1, "0,0"},
      {-0.0f, F::Fijo2, "0,00"},
      {-7.25f, F::Fijo2, "-7,25"},
  };
  for (const Caso& k : casos) {
    const std::string texto = TextoReal(k.valor, k.formato);
    EXPECT_EQ(texto, k.esperado) << k.valor << " en el formato " << static_cast<int>(k.formato);
    // Exact float equality: the text has to parse to the very same float, not a near one.
    EXPECT_EQ(TFunBas::ParseReal(texto), k.valor) << texto;
  }
  // Infinities and NaN get fixed texts and no round-trip check, because NaN never compares equal,
  // not even to itself.
  EXPECT_EQ(TextoReal(INFINITY, F::Fijo2), "INF");
  EXPECT_EQ(TextoReal(-INFINITY, F::General), "-INF");
  EXPECT_EQ(TextoReal(NAN, F::Fijo1), "NAN");
}

// The same for any float of the quantities a project holds, in every format: values of up to
// nine significant digits from a millionth to a thousand millions, and values typed with two
// decimals.
TEST(EscritorProyecto, AnyFloatReadsBackInEveryFormat) {
  // A fixed seed makes any failing value reproducible from run to run.
  std::mt19937 azar(20260115);
  // Exponents from -6 to 9 give magnitudes from a millionth to a thousand millions.
  std::uniform_real_distribution<double> exponente(-6.0, 9.0);
  // Hundredths up to ten million in size give values typed with two decimals, up to 100000.00
  // either way.
  std::uniform_int_distribution<int> centesimas(-10000000, 10000000);
  // Each format with the decimals of its usual text (-1: the general one).
  const std::pair<FormatoValor, int> formatos[] = {{FormatoValor::Fijo1, 1},
                                                   {FormatoValor::Fijo2, 2},
                                                   {FormatoValor::Fijo3, 3},
                                                   {FormatoValor::General, -1}};
  for (const char separador : {',', '.'}) {
    ScopedDecimalSeparator s(separador);
    for (int n = 0; n < 3000; ++n) {
      // Even n gives positive powers and odd n negative ones, so both signs are covered.
      const float valores[] = {static_cast<float>((n % 2 == 0 ? 1 : -1) * std::pow(10.0, exponente(azar))),
                               static_cast<float>(centesimas(azar) / 100.0)};
      for (const float v : valores) {
        for (const auto& [f, decimales] : formatos) {
          const std::string texto = TextoReal(v, f);
          // ASSERT stops at the first value that fails, instead of reporting one failure for each
          // of thousands of remaining cases.
          ASSERT_EQ(TFunBas::ParseReal(texto), v) << texto;
          // A value its usual text keeps is written with it.
          const std::string habitual =
              decimales < 0 ? FloatToStrF(v, ffGeneral, 5, 0) : FloatToStrF(v, ffFixed, 5, decimales);
          // The writer must reproduce the usual text byte for byte only when that text already
          // parses back to v. Otherwise any longer text that reads back passes.
          if (TFunBas::ParseReal(habitual) == v) {
            ASSERT_EQ(texto, habitual);
          }
        }
        // The layer text has no usual form to keep, so only its round trip is checked.
        ASSERT_EQ(TFunBas::ParseReal(TextoRealCapa(v)), v) << TextoRealCapa(v);
      }
    }
  }
}

// How a list or a field shows a value the user typed, and how a table of doubles keeps it: the
// fewest decimals that read back as the float, in plain digits, and the decimal they write.
TEST(EscritorProyecto, AValueTypedShowsAndIsKeptAsTyped) {
  ScopedDecimalSeparator coma(',');
  const std::pair<float, const char*> casos[] = {
      {1850.2f, "1850,2"}, {3.85f, "3,85"},    {0.04f, "0,04"},         {0.05f, "0,05"},
      {7.69f, "7,69"},     {100000, "100000"}, {123456.7f, "123456,7"}, {1e-7f, "0,0000001"},
      {-2.5f, "-2,5"},     {0, "0"},           {0.1225f, "0,1225"},
  };
  // TextoRealCorto gives the fewest decimals that read back as the float, in plain digits and
  // never an exponent: 1e-7f comes out as "0,0000001".
  for (const auto& [valor, texto] : casos) {
    EXPECT_EQ(TextoRealCorto(valor), texto) << valor;
    // DecimalDeReal must equal the typed text read as a double. So 0.04f becomes exactly the
    // double of "0.04", not the float's own binary value widened. The comma text is swapped before
    // std::stod reads it.
    EXPECT_EQ(DecimalDeReal(valor), std::stod(SwapDecimalSeparators(texto))) << texto;
    // Narrowed back, that double returns the original float.
    EXPECT_EQ(static_cast<float>(DecimalDeReal(valor)), valor) << texto;
  }
  EXPECT_EQ(TextoRealCorto(INFINITY), "INF");
  // NaN is checked with isnan, since it never equals itself.
  EXPECT_TRUE(std::isnan(DecimalDeReal(NAN)));
}

TEST(EscritorProyecto, GlobalDataWritesTypologiesForDwellingsAndZonesForTertiary) {
  Edificio e;
  std::vector<std::string> l = Escribe(e);
  // A new residential building has one typology and writes no zone count.
  EXPECT_EQ(Valor(l, Et::NumTipologiasTotales), "1");
  EXPECT_EQ(Valores(l, Et::NumTipologia), std::vector<std::string>{"1"});
  EXPECT_TRUE(Valores(l, Et::NumTotalRecintos).empty());

  Ventilacion v = e.GetVentilacion();
  // UltimaTipologia holds the last index counting from zero, so 5 yields six typologies numbered 1
  // to 6.
  v.UltimaTipologia = 5;
  e.SetVentilacion(v);
  l = Escribe(e);
  EXPECT_EQ(Valor(l, Et::NumTipologiasTotales), "6");
  EXPECT_EQ(Valores(l, Et::NumTipologia), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

  // A tertiary building whose three zones are named "Aula 1" to "Aula 3". It writes zone lines,
  // and none of the typology or conditioned-area lines.
  const auto terciario = pruebas::Terciario(3, 1);
  l = Escribe(*terciario);
  EXPECT_EQ(Valor(l, Et::NumTotalRecintos), "3");
  EXPECT_EQ(Valores(l, Et::NumDelRecinto), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Valores(l, Et::NombreRecinto), (std::vector<std::string>{"Aula 1", "Aula 2", "Aula 3"}));
  EXPECT_TRUE(Valores(l, Et::NumTipologiasTotales).empty());
  EXPECT_TRUE(Valores(l, Et::SueloTotalAcondicionado).empty());
  // Every zone block of every envelope section, in zone order.
  EXPECT_EQ(Valores(Seccion(l, "Muros."), Et::NumRecinto),
            (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1", "2", "3"}));

  // A residential kind writes its first zone only, whatever its list holds.
  DatosGenerales d = terciario->GetDatosGenerales();
  // Changing only the kind to "1" makes the writer treat the same three zones as a residential
  // building.
  d.Tipologia = "1";
  terciario->SetDatosGenerales(d);
  l = Escribe(*terciario);
  // Cubiertas has two zone blocks, each now with zone 1 only.
  EXPECT_EQ(Valores(Seccion(l, "Cubiertas."), Et::NumRecinto), (std::vector<std::string>{"1", "1"}));
}

TEST(EscritorProyecto, BridgeSectionWritesPillarLengthsOnlyWhenGiven) {
  struct Caso {
    int existencia;
    const char* modo;
    size_t lineas;
    const char* escrito;
  };
  // Existence 1 drops the mode pair: 44 lines instead of 46. Existence 0 with "Facilitados" adds
  // six pillar lengths, 12 lines more. The empty and "0" modes are written as "Estimados", with no
  // lengths.
  const Caso casos[] = {
      {1, "Facilitados", 44, "(ausente)"},
      {0, "Estimados", 46, "Estimados"},
      {0, "Facilitados", 58, "Facilitados"},
      {0, "", 46, "Estimados"},
      {0, "0", 46, "Estimados"},
  };
  for (const Caso& k : casos) {
    Edificio e;
    Construccion c = e.GetConstruccion();
    c.ExistenPilares = k.existencia;
    c.ModoLongitudPilares = k.modo;
    // Index 3 is written under LongitudPilaresS, and only when the lengths themselves are written.
    c.LongitudPilares[3] = 12.5f;
    e.SetConstruccion(c);
    const auto l = Escribe(e);
    EXPECT_EQ(Seccion(l, "Puentes Termicos.").size(), k.lineas) << k.modo;
    EXPECT_EQ(Valor(l, Et::ModoLongitudPilares), k.escrito) << k.modo;
    if (k.lineas == 58) {
      // No separator scope is set here, so the expected comma is the separator the test run
      // otherwise uses.
      EXPECT_EQ(Valor(l, Et::LongitudPilaresS), "12,50");
    }
  }
}

// The U mode of the LIDER values survives a save and reopen; the usual mode writes no line, so
// files in that mode keep their bytes, and a file without the line reads the usual mode.
TEST(EscritorProyecto, TheUModeIsWrittenOnlyWhenItIsNotTheUsualOneAndReadBack) {
  // "Si" is the usual mode and writes no UReal line, giving 46 lines. "No" adds that pair, giving
  // 48.
  for (const char* modo : {"Si", "No"}) {
    Edificio e;
    Construccion c = e.GetConstruccion();
    c.MarcaConstruccion = modo;
    e.SetConstruccion(c);
    const auto l = Escribe(e);
    const bool usual = std::string(modo) == "Si";
    EXPECT_EQ(Seccion(l, "Puentes Termicos.").size(), usual ? 46u : 48u) << modo;
    EXPECT_EQ(Valor(l, Et::UReal), usual ? "(ausente)" : "No");
    std::string texto;
    // The lines are joined back with CR LF so the reader gets a file's text. For "Si", the mode
    // read back comes from the default that applies when the line is missing.
    for (const std::string& linea : l) texto += linea + "\r\n";
    Edificio leido;
    // ASSERT, because a failed read leaves nothing to compare.
    ASSERT_TRUE(LeeEtiquetas(SplitTextLines(texto), GeneracionEtiquetas::Actual, leido).Correcto);
    EXPECT_EQ(leido.GetConstruccion().MarcaConstruccion, modo);
  }
}

TEST(EscritorProyecto, ChoicesOutsideTheirListsGetDefinedTexts) {
  struct Caso {
    const char* que;
    // Each case sets one field through a captureless lambda, which converts to this function
    // pointer.
    void (*pon)(Edificio&);
    Et etiqueta;
    const char* esperado;
  };
  // Each value lies outside its choice list and must still map to a fixed text. Higrometría 0 and
  // 7 both give "3", and renovation 4 and 12 both give "renovh=10". A floor insulation text that
  // differs from the list, even by a tilde, gives "SinAislamiento". An unlisted building kind
  // writes an empty value. The glass index depends on the family: family 5 writes 0, while family
  // 4 keeps index 4.
  const Caso casos[] = {
      // The older projects' fixed coefficients are kept as given values (read back as 4, not 2).
      {"modo 3",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.ModoPuentes = 3;
         e.SetConstruccion(c);
       },
       Et::ModoPuentes, "Dar valores"},
      {"modo 7",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.ModoPuentes = 7;
         e.SetConstruccion(c);
       },
       Et::ModoPuentes, "Lider"},
      {"pilares 9",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.PuentesPilares = 9;
         e.SetConstruccion(c);
       },
       Et::PuentesPilares, "Pilares no aislados"},
      {"existencia 2",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.ExistenPilares = 2;
         e.SetConstruccion(c);
       },
       Et::ExistenciaPilares, "Sin pilares"},
      {"ventanas -1",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.PuentesVentanas = -1;
         e.SetConstruccion(c);
       },
       Et::PuentesVentanas, "Sin aislamiento"},
      {"higrometría 0",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.Higrometria = 0;
         e.SetConstruccion(c);
       },
       Et::Higrometria, "3"},
      {"higrometría 2",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.Higrometria = 2;
         e.SetConstruccion(c);
       },
       Et::Higrometria, "5"},
      {"higrometría 7",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.Higrometria = 7;
         e.SetConstruccion(c);
       },
       Et::Higrometria, "3"},
      {"renovación 1",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.RenovBuhardilla1 = 1;
         e.SetConstruccion(c);
       },
       Et::RenovacionBuhardilla, "renovh=05"},
      {"renovación 4",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.RenovOtroLocal1 = 4;
         e.SetConstruccion(c);
       },
       Et::RenovacionOtroLocal, "renovh=10"},
      {"renovación 12",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.RenovSueloOtroLocal1 = 12;
         e.SetConstruccion(c);
       },
       Et::RenovacionOtroLocalSuelo, "renovh=10"},
      {"renovación -3",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.RenovOtroLocal1 = -3;
         e.SetConstruccion(c);
       },
       Et::RenovacionOtroLocal, "renovh=0."},
      {"orientación 3",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.OrientacionOtroLocal1 = 3;
         e.SetConstruccion(c);
       },
       Et::OrientacionOtroLocal, "Sur"},
      {"orientación 8",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.OrientacionOtroLocal1 = 8;
         e.SetConstruccion(c);
       },
       Et::OrientacionOtroLocal, "Este"},
      {"zona HE4 9",
       [](Edificio& e) {
         auto l = e.GetLocalizacion();
         l.ZonaRadiacion = 9;
         e.SetLocalizacion(l);
       },
       Et::ZonaHE4, "V(5)"},
      {"aislamiento vacío",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.AislamientoSueloTerreno1 = "";
         e.SetConstruccion(c);
       },
       Et::TipoAislamientoSuelo, "SinAislamiento"},
      {"aislamiento con tilde",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.AislamientoSueloTerreno1 = "Periférico";
         e.SetConstruccion(c);
       },
       Et::TipoAislamientoSuelo, "SinAislamiento"},
      {"caja 5", [](Edificio& e) { e.GetHuecos(0)->CajaPersiana = 5; }, Et::ExisteCaja, "No existe"},
      {"tipo U caja 4", [](Edificio& e) { e.GetHuecos(0)->TipoUCaja = 4; }, Et::TipoUCaja,
       "1-2 cm aislamiento"},
      {"tipo U caja 3", [](Edificio& e) { e.GetHuecos(0)->TipoUCaja = 3; }, Et::TipoUCaja, "Se falicita U"},
      {"Vinf caja -1", [](Edificio& e) { e.GetHuecos(0)->TipoVinfCaja = -1; }, Et::TipoVinfCaja, "Estanco"},
      {"tipo hueco 3", [](Edificio& e) { e.GetHuecos(0)->TipoHueco = 3; }, Et::TipoHueco, "Ventana"},
      {"tipo edificio 7",
       [](Edificio& e) {
         auto d = e.GetDatosGenerales();
         d.Tipologia = "7";
         e.SetDatosGenerales(d);
       },
       Et::TipologiaEdificio, ""},
      {"familia de vidrio 5",
       [](Edificio& e) {
         e.GetHuecos(0)->IndiceTipoCristal = 5;
         e.GetHuecos(0)->IndiceCristal = 4;
       },
       Et::IndiceCristal, "0"},
      {"familia de vidrio 4",
       [](Edificio& e) {
         e.GetHuecos(0)->IndiceTipoCristal = 4;
         e.GetHuecos(0)->IndiceCristal = 4;
       },
       Et::IndiceCristal, "4"},
      {"profundidad de muro 0",
       [](Edificio& e) {
         auto c = e.GetConstruccion();
         c.ProfundidadMuroTerreno1 = 0;
         e.SetConstruccion(c);
       },
       Et::ProfundidadMuro, "1"},
  };
  // A fresh building per case, so no case's change reaches the next.
  for (const Caso& k : casos) {
    Edificio e;
    k.pon(e);
    EXPECT_EQ(Valor(Escribe(e), k.etiqueta), k.esperado) << k.que;
  }
}

TEST(EscritorProyecto, EnvelopeTypeCountsDecideTheBlocksAndTheirSlots) {
  Edificio e;
  Construccion c = e.GetConstruccion();
  c.NumTiposCubiertasHz = 2;
  // A written count is the field plus one: 2 writes "3", and -1 writes "0" with no blocks.
  c.NumTiposCubiertasInc = -1;
  c.NumTiposCubiertasOtras = 1;
  c.NumTiposMurosExt = 7;  // more types than the format has: the empty ones are not written
  e.SetConstruccion(c);
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot)
    e.GetComposicion(slot)->U = static_cast<float>(slot);
  const auto l = Escribe(e);
  const auto cubiertas = Seccion(l, "Cubiertas.");
  EXPECT_EQ(Valores(cubiertas, Et::NumTiposCubiertaHz), std::vector<std::string>{"3"});
  EXPECT_EQ(Valores(cubiertas, Et::UCubiertaHz), (std::vector<std::string>{"15", "16", "17"}));
  EXPECT_EQ(Valores(cubiertas, Et::NumTiposCubiertaIncl), std::vector<std::string>{"0"});
  EXPECT_TRUE(Valores(cubiertas, Et::NumCubiertaIncl).empty());
  EXPECT_EQ(Valores(cubiertas, Et::UCubiertaTechoVentilado), (std::vector<std::string>{"27", "29"}));
  EXPECT_EQ(Valores(cubiertas, Et::UCubiertaBuhardilla), (std::vector<std::string>{"28", "30"}));
  EXPECT_EQ(Valores(cubiertas, Et::UCubiertaParticion), (std::vector<std::string>{"25", "26"}));
  const auto muros = Seccion(l, "Muros.");
  EXPECT_EQ(Valores(muros, Et::NumTiposMurosExt), std::vector<std::string>{"8"});
  // The block numbers run 1 to 5, while the U values run 0 to 4: the slots counted from zero.
  EXPECT_EQ(Valores(muros, Et::NumMurosExt), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Valores(muros, Et::UMuroExt), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  // One block for the floor over another local, taken from slot 37.
  EXPECT_EQ(Valores(Seccion(l, "Suelos."), Et::USueloOtroLocalExt), std::vector<std::string>{"37"});
}

TEST(EscritorProyecto, OpeningsWriteZonePositionsOnlyForTertiaryBuildings) {
  Edificio sinGrupos;
  // With no opening group, the section is its head and a zero count: four lines.
  sinGrupos.DeleteHuecos(0);
  EXPECT_EQ(Seccion(Escribe(sinGrupos), "Huecos."),
            (std::vector<std::string>{"** Seccion.", "Huecos.", "*[I] Numero total grupos huecos definidos.",
                                      "0"}));

  Edificio nuevo;
  auto l = Escribe(nuevo);
  // A new building has one group with the default texts, and its reals are written with the comma.
  EXPECT_EQ(Valor(l, Et::NombreHueco), "Grupo_1");
  EXPECT_EQ(Valor(l, Et::Alto), "1,00");
  EXPECT_EQ(Valor(l, Et::ExisteCaja), "No existe");
  EXPECT_EQ(Valor(l, Et::TipoUCaja), "1-2 cm aislamiento");
  EXPECT_EQ(Valor(l, Et::TipoVinfCaja), "Estanco");
  EXPECT_EQ(Valor(l, Et::TipoHueco), "Ventana");
  EXPECT_EQ(Valor(l, Et::NumLucernarios), "0,00");
  EXPECT_EQ(Valores(l, Et::SeparacionSE), std::vector<std::string>{"3,00"});

  auto terciario = pruebas::Terciario(3, 1);
  Huecos* g = terciario->GetHuecos(0);
  // Column 3 is the one written under NumVentanasS.
  ColumnaHuecos* sur = g->GetColumna(3);
  // Removing as many openings as the column holds empties it before the new ones are added.
  sur->RemoveHuecos(sur->GetNumHuecos());
  // Two openings in zone 0 and one in zone 2 give one zone line per opening, numbered from zero.
  sur->AddHuecos(2, terciario->GetRecinto(0));
  sur->AddHuecos(1, terciario->GetRecinto(2));
  l = Escribe(*terciario);
  const auto h = Seccion(l, "Huecos.");
  // Finds the south count's label by a scan over every line. The slice below reads its value and
  // the three zone pairs after it.
  size_t i = 0;
  while (i < h.size() && h[i] != TextoEtiqueta(Et::NumVentanasS)) ++i;
  // Guards the seven-line slice against running past the end.
  ASSERT_LT(i + 7, h.size());
  EXPECT_EQ(std::vector<std::string>(h.begin() + i + 1, h.begin() + i + 8),
            (std::vector<std::string>{"3,00", "*[I] Numero Recinto.", "0", "*[I] Numero Recinto.", "0",
                                      "*[I] Numero Recinto.", "2"}));
  // The same openings in a block of dwellings carry no zone lines.
  DatosGenerales d = terciario->GetDatosGenerales();
  d.Tipologia = "1";
  terciario->SetDatosGenerales(d);
  // Only the kind differs from the write above, and the zone lines are gone.
  EXPECT_TRUE(Valores(Seccion(Escribe(*terciario), "Huecos."), Et::NumRecinto).empty());
}

TEST(EscritorProyecto, CompositionsNameTheirLayersByPositionInTheWrittenMaterialList) {
  Edificio e;
  // A joins the list with composition 9, and B with composition 8. Composition 8 then takes list
  // entry 0 as a second layer, so it holds B then A.
  e.AddMaterial(new material("A", 0.1f, 1, 1000, 1000, "A", 0, 10, "A", "G", "SI", "", "M"),
                e.GetComposicion(9));
  e.AddMaterial(new material("B", 0.2f, 1, 1000, 1000, "B", 0, 10, "B", "G", "SI", "", "M"),
                e.GetComposicion(8));
  e.GetComposicion(8)->AddMaterial(e.GetMaterial(0));
  e.GetComposicion(8)->Nombre = "Medianera";
  // A layer whose material the list does not hold (edited in place elsewhere): it is written
  // after the list's own materials, and the layer names it.
  material suelto("C", 0.3f, 1, 1000, 1000, "C", 0, 10, "C", "G", "SI", "", "M");
  // suelto is a local: composition 45 holds it as a layer, while the list does not.
  e.GetComposicion(45)->AddMaterial(&suelto);
  const auto l = Escribe(e);
  EXPECT_EQ(Valor(l, Et::NumCapasMateriales), "3");
  EXPECT_EQ(Valores(l, Et::NombreMaterial), (std::vector<std::string>{"A", "B", "C"}));
  // The size below works out to 210 lines: 4 head lines, 184 for the 46 slots, 10 for slot 8, and
  // 6 each for slots 9 and 45. Slots 0 to 7 have no layers, so slot 8's block starts at 4 + 8 × 4
  // = 36.
  const auto co = Seccion(l, "Composiciones.");
  // 46 slots of two items, plus a name and two items a layer for the three slots with layers.
  EXPECT_EQ(co.size(), 4 + 46 * 4 + (1 + 2 * 2) * 2 + (1 + 2) * 2 * 2u);
  // Slot order is index order: MuroOtro5 (8) before MuroOtro2 (9).
  EXPECT_EQ(std::vector<std::string>(co.begin() + 36, co.begin() + 50),
            (std::vector<std::string>{"*[S] Aplicacion.", "MuroOtro5", "*[I] NumeroCapasComposicion.", "2",
                                      "*[S] NombreComposicion.", "Medianera", "*[I] NumeroCapa.", "1",
                                      "*[I] IndiceMaterial.", "2", "*[I] NumeroCapa.", "2",
                                      "*[I] IndiceMaterial.", "1"}));
  // Each layer names its material's 1-based place in the written list. B is 2 and A is 1, and the
  // loose C, written after the list's own materials, is 3.
  EXPECT_EQ(Valores(co, Et::IndiceMaterial), (std::vector<std::string>{"2", "1", "1", "3"}));
  // suelto is declared after e, so it is destroyed first. Clearing the layer here leaves the
  // building no layer pointing at it.
  e.GetComposicion(45)->ClearMateriales();
}

TEST(EscritorProyecto, InstallationBlocksFollowTheServiceKindAndTheRecordFlags) {
  Edificio e;
  // With no systems, the section is the head, the solar share and a zero system count.
  auto l = Escribe(e);
  EXPECT_EQ(Seccion(l, "Instalaciones."),
            (std::vector<std::string>{"** Seccion.", "Instalaciones.", "*[F] Aporte solar %.", "0,00",
                                      "*[I] Numero de sistemas/servicios.", "0"}));

  auto* acs = new SistemaResidencial("ACS", 100, 0, 0, "ACS");
  Instalaciones r = InstalacionInicial();
  r.Acumulador = "Si";
  acs->AddInstalaciones(r);
  r.Acumulador = "si";  // not "Si": no tank
  acs->AddInstalaciones(r);
  e.AddSistemaResidencial(acs);
  l = Escribe(e);
  // This one system with two records fills 68 lines.
  EXPECT_EQ(Seccion(l, "Instalaciones.").size(), 2 + 2 * (2 + 7 + 1 + 13 + 1 + 9u));
  // One volume only: of the two marks, only the first matches exactly.
  EXPECT_EQ(Valores(l, Et::VolumenAcumulador).size(), 1u);

  auto* calefaccion = new SistemaResidencial("C", 0, 50, 0, "Calefaccion");
  r = InstalacionInicial();
  // Unizona with both the Joule and RendCte marks puts two heating kinds in one record.
  r.Unizona = r.Joule = r.RendCte = "Si";
  calefaccion->AddInstalaciones(r);
  e.AddSistemaResidencial(calefaccion);
  // The first record of ambos is SF with Unizona, its second is Radiadores without Unizona, and
  // both carry cooling powers 3 and 9.
  auto* ambos = new SistemaResidencial("B", 0, 50, 50, "Calefaccion+Refrigeracion");
  r = InstalacionInicial();
  r.Unizona = r.SF = "Si";
  r.PotTotalFrio = 3;
  r.PotTotalFrioBC = 9;
  ambos->AddInstalaciones(r);
  r = InstalacionInicial();
  r.Radiadores = "Si";
  r.PotTotalFrio = 3;
  r.PotTotalFrioBC = 9;
  ambos->AddInstalaciones(r);
  e.AddSistemaResidencial(ambos);
  // A system of kind "Otro" with one blank record. GetSistemaResidencial(3) is the fourth system
  // added.
  e.AddSistemaResidencial(new SistemaResidencial("X", 0, 0, 0, "Otro"));
  e.GetSistemaResidencial(3)->AddInstalaciones(InstalacionInicial());
  l = Escribe(e);
  // A record with two kinds names both, and writes the items of both.
  EXPECT_EQ(Valor(l, Et::TipoEquiposCalefaccion),
            "Unizona Radiadores electricos/Unizona Rendimiento estacional");
  EXPECT_EQ(Valores(l, Et::PotRadiadoresJoule).size(), 1u);
  EXPECT_EQ(Valores(l, Et::RendCalefaccion).size(), 1u);
  // Cooling-only equipment writes its cooling-only powers under the heat-pump labels; the next
  // record starts without that mark.
  EXPECT_EQ(Valores(l, Et::TipoEquiposCalefRefrig),
            (std::vector<std::string>{"Unizona SF", "Multizona Radiadores agua calef."}));
  EXPECT_EQ(Valores(l, Et::PotTotalRefrigeracionBC), (std::vector<std::string>{"3", "9"}));
  EXPECT_TRUE(Valores(l, Et::PotTotalCalefaccionBC).empty());
  // A kind outside the five writes the record number alone.
  const auto s = Seccion(l, "Instalaciones.");
  // The section's last four lines are the record count and the record's number.
  EXPECT_EQ(std::vector<std::string>(s.end() - 4, s.end()),
            (std::vector<std::string>{"*[I] N instalaciones.", "1", "*[I] N instalacion.", "1"}));
}

TEST(EscritorProyecto, TextsAreOneLineOfWindows1252) {
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  // CR and LF each become a space, so "\r\n" leaves two spaces and "\n" leaves one.
  d.EdifTitulo = "Vivienda\r\nde dos\nplantas";
  // Windows-1252 writes ñ as the byte 0xF1 and € as 0x80.
  d.PromotorNombre = "Peña €";
  // Three characters that have no byte become three question marks.
  d.PromotorApellidos = "Дом";  // no Windows-1252 byte
  e.SetDatosGenerales(d);
  const std::string bytes = EscribeProyecto(e, pruebas::Fecha());
  EXPECT_NE(bytes.find("*[S] Edificio Titulo.\r\nVivienda  de dos plantas\r\n"), std::string::npos);
  // The literal is split so the hex escape \xF1 does not take the following "a" as another hex
  // digit.
  EXPECT_NE(bytes.find("*[S] Promotor Nombre.\r\nPe\xF1"
                       "a \x80\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("*[S] Promotor Apellidos.\r\n???\r\n"), std::string::npos);
}

TEST(EscritorProyecto, BuildingWithoutZonesIsNotWritten) {
  Edificio e;
  e.DeleteHuecos(0);
  // The building is left with no opening group and no zone.
  e.DeleteRecinto(0);
  // Building the bytes throws. WriteProyecto reports the same case through a false result and its
  // error text.
  EXPECT_THROW(EscribeProyecto(e, pruebas::Fecha()), std::runtime_error);
  pruebas::CarpetaTemporal carpeta;
  std::string error;
  EXPECT_FALSE(WriteProyecto(e, carpeta / "p.txt", pruebas::Fecha(), error));
  EXPECT_NE(error.find("recinto"), std::string::npos);
  // The failed write leaves no file behind.
  EXPECT_FALSE(FileExists(carpeta / "p.txt"));
}

}  // namespace
