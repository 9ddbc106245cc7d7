// Sections 1 to 3 of the HE1 reports: which party blocks and lines are typed, the condensation and
// global-data branches, the thermal-bridge option lines and the pillar lengths, the group headings
// and the gauge steps of section 3, and what the two reports word differently.
#include "core/reports/SeccionesHE1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ImpresorPrueba.h"
#include "core/funbas/FunBas.h"
#include "core/reports/SeccionesComunes.h"

namespace {

// Fixture for sections 1 to 3: each helper stores test data in the active building, opens a new
// document, types one section into impresor and returns its paragraphs for comparison.
class SeccionesHE1Test : public informes_prueba::InformeTest {
 protected:
  // Every helper reads and writes the building behind gestor.m_activo, so data stored through
  // Activo() is what the next section call sees.
  Edificio& Activo() { return *gestor.m_activo; }
  // Every paragraph of the document, the empty ones included.
  std::vector<std::string> Seccion1(const DatosGenerales& g) {
    // The data must be stored before CopiasInformeHE1 is built from the building on the next
    // lines, or the section would type the previous case's fields.
    Activo().SetDatosGenerales(g);
    // The document is opened anew on each call, so the paragraphs returned hold only this section;
    // Seccion2 is called twice in one test below and gives the same list both times.
    impresor.OpenWord();
    WriteSeccion1HE1(impresor, CopiasInformeHE1(Activo()));
    return Parrafos();
  }
};

// Twelve spaces: the indent of every field line inside a party block and of the calculation lines
// in section 2.
const std::string k12 = "            ";

// A block is typed only when one of its fields has text, and a line only when one of its own
// fields is filled; the postcode or street number alone opens no block, and the staircase alone
// types the heading but no address line.
TEST_F(SeccionesHE1Test, Section1TypesTheBlocksThatHaveTextAndTheLinesWhoseFieldsAreFilled) {
  // Nombre labels the failure trace, Rellena fills a new set of general data, and Esperado is the
  // whole list of paragraphs section 1 must give.
  struct Caso {
    const char* Nombre;
    std::function<void(DatosGenerales&)> Rellena;
    std::vector<std::string> Esperado;
  };
  // With a date and neither a file number nor designer surnames, section 1 always ends with the
  // date line and two empty paragraphs.
  const std::vector<std::string> cierre = {"Fecha: 12/12/2026", "", ""};
  // Builds the expected list: the section heading and its blank paragraph, then the block under
  // test, then the closing lines.
  auto con = [&](std::vector<std::string> bloque) {
    std::vector<std::string> v = {"1.     Identificación del edificio", " "};
    v.insert(v.end(), bloque.begin(), bloque.end());
    v.insert(v.end(), cierre.begin(), cierre.end());
    return v;
  };
  const Caso casos[] = {
      {"nothing filled", [](DatosGenerales&) {}, con({})},
      {"a promoter's postcode alone", [](DatosGenerales& g) { g.PromotorCP = "46002"; }, con({})},
      {"a promoter's street number alone", [](DatosGenerales& g) { g.PromotorN = "7"; }, con({})},
      {"a designer's postcode alone", [](DatosGenerales& g) { g.ProyectistaCP = "46002"; }, con({})},
      {"the building's staircase alone", [](DatosGenerales& g) { g.EdifEsc = "B"; },
       con({"    Datos del edificio:", " "})},
      {"the building's address and staircase",
       [](DatosGenerales& g) {
         g.EdifDireccion = "Calle Mayor";
         g.EdifEsc = "B";
       },
       con({"    Datos del edificio:", k12 + "Dirección: Calle Mayor   N:    Esc.:B", " "})},
      {"an owner's mobile alone", [](DatosGenerales& g) { g.PropietarioMovil = "611"; },
       con({"    Datos del propietario:", k12 + "Teléfono:    Movil: 611   Fax: ", " "})},
      {"a promoter's address without number and name without surnames",
       [](DatosGenerales& g) {
         g.PromotorDireccion = "Plaza 1";
         g.PromotorNombre = "Juan";
       },
       con({"    Datos del promotor:", k12 + "Apellidos:  , Juan", k12 + "Dirección: Plaza 1   N: ", " "})},
      {"a representative's province and telephone",
       [](DatosGenerales& g) {
         g.RepresentanteProvincia = "SORIA";
         g.RepresentanteTelefono = "975";
       },
       con({"    Datos del representante:", k12 + "Localidad:   CP:    Provincia: SORIA",
            k12 + "Teléfono: 975", " "})},
      {"a contact person's name and telephone",
       [](DatosGenerales& g) {
         g.ContactoNombre = "Luis";
         g.ContactoTelefono = "963";
       },
       con({"    Datos de la persona de contacto:", k12 + "Apellidos: Luis",
            k12 + "Teléfono: 963   Movil: ", " "})},
      {"a certifier's qualification and membership number",
       [](DatosGenerales& g) {
         g.CertificadorNColegiado = "88";
         g.CertificadorTitulacion = "Ingeniero";
         g.CertificadorDireccion = "Calle Sol";
         g.CertificadorEmpresa = "Ingenia";
         g.Certificadoremail = "a@b.es";
         g.CertificadorNIF = "1X";
       },
       con({"    Datos del certificador:", k12 + "Empresa: Ingenia", k12 + "Dirección: Calle Sol",
            k12 + "NIF: 1X", k12 + "e-mail: a@b.es", k12 + "Colegio profesional:    NºColegidado: 88",
            k12 + "Profesión: Ingeniero", " "})},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    // New data for each case, so no field set by an earlier case reaches the next one.
    DatosGenerales g;
    g.Tipologia = "0";
    // A fixed date makes every case end with the same closing lines in cierre.
    g.Fecha = "12/12/2026";
    c.Rellena(g);
    EXPECT_EQ(Seccion1(g), c.Esperado);
  }
}

// A file number adds a line before the date, and designer surnames add an "Autor" line between the
// two closing empty paragraphs: date, empty, author, empty.
TEST_F(SeccionesHE1Test, Section1ClosingLinesNameTheFileTheCompanyAndTheAuthor) {
  DatosGenerales g;
  g.NumExpedientePKN = "PK-1";
  // An empty date still types the "Fecha: " label.
  g.Fecha = "";
  // With surnames but no name, the line reads "García , ": the surnames, a space, a comma, then
  // the empty name.
  g.ProyectistaApellidos = "García";
  const std::vector<std::string> esperado = {"1.     Identificación del edificio",
                                             " ",
                                             "    Datos del proyectista:",
                                             k12 + "Apellidos: García , ",
                                             " ",
                                             "NºExpediente PKN: PK-1",
                                             "Fecha: ",
                                             "",
                                             "Autor: García",
                                             ""};
  EXPECT_EQ(Seccion1(g), esperado);
}

TEST_F(SeccionesHE1Test, Section1WithoutBlocksTypesTheDateInTheHeadingFont) {
  DatosGenerales g;
  g.Fecha = "01/02/2027";
  Seccion1(g);
  // The transcript marks a font change with "@" and a paragraph with "¶"; only one "@" line
  // appears, so the date and the empty paragraphs keep the heading's font.
  EXPECT_EQ(Transcripcion(),
            "@ TimesRoman 12 negrita subrayado2 color0\n"
            "¶ \"1.     Identificación del edificio\"\n"
            "¶ \" \"\n"
            "¶ \"Fecha: 01/02/2027\"\n"
            "¶\n"
            "¶\n");
}

// ---- section 2

class Seccion2HE1Test : public SeccionesHE1Test {
 protected:
  // Every section 2 test starts from a detached house in Soria, climate zone E1, radiation zone 2,
  // and a first zone of 120.5 m2 and 301.25 m3.
  void SetUp() override {
    SeccionesHE1Test::SetUp();
    DatosGenerales g = Activo().GetDatosGenerales();
    g.Tipologia = "0";
    Activo().SetDatosGenerales(g);
    Localizacion l = Activo().GetLocalizacion();
    l.IndiceProvincia = 43;  // SORIA
    l.Localidad = "Soria";
    l.Altitud = 1063;
    l.Latitud = 41.766f;
    l.ZonaClimatica = "E1";
    l.ZonaRadiacion = 2;
    Activo().SetLocalizacion(l);
    Activo().GetRecinto(0)->Superficie = 120.5f;
    Activo().GetRecinto(0)->Volumen = 301.25f;
  }
  // Without an argument the simplified report's texts are used.
  std::vector<std::string> Seccion2(const TextosHE1& t = TextosHE1Simplificado()) {
    impresor.OpenWord();
    WriteSeccion2HE1(impresor, t, CopiasInformeHE1(Activo()), Activo());
    return Parrafos();
  }
  // Hygrometry index 0, 1 or 2 gives class 3, 4 or 5 with 55, 62 or 70 % indoor humidity; any
  // other index gives no class line and 55 %.
  void Higrometria(int indice) {
    Construccion c = Activo().GetConstruccion();
    c.Higrometria = indice;
    Activo().SetConstruccion(c);
  }
  // Kind "0", "1" and "2" give detached house, block of dwellings and tertiary building; text that
  // is not a whole number makes section 2 throw.
  void Tipo(const std::string& tipo) {
    DatosGenerales g = Activo().GetDatosGenerales();
    g.Tipologia = tipo;
    Activo().SetDatosGenerales(g);
  }
};

// The capital lies at the building's own altitude, so the three outdoor January figures are typed
// straight from the climate data with no altitude correction.
TEST_F(Seccion2HE1Test, WholeSectionAtTheCapitalsAltitude) {
  DatosClimaticos clima;
  clima.AltitudCapital = 1063;
  clima.TempEnero = 2.9f;
  clima.HumedadEnero = 78;
  clima.PresionVaporEnero = 588;
  Activo().SetDatosClimaticos(clima);
  // The indoor partial pressure is the saturation pressure at 20 ºC times 55 %, typed with five
  // significant digits.
  const float pi = static_cast<float>(TFunBas::CalcPresionSaturacion(20) * 55 * 0.01);
  const std::vector<std::string> esperado = {
      "2.     Datos globales",
      " ",
      "Datos climáticos",
      "",
      "    Provincia: " + TFunBas::GetNombreProvincia(&Activo()),
      "    Localidad: Soria",
      "            a.s.n.m. (m): 1063",
      "            latitud (º): 41,766",
      "    Zona climática HE1: E1",
      "    Zona climática HE4: III",
      "    Condiciones de cálculo de condensaciones: Clase higrometría 3",
      k12 + "Temperatura interior (ºC) : 20",
      k12 + "Humedad relativa interior (%) : 55",
      k12 + "Lo que da una presión parcial interior (Pa) : " + FloatToStrF(pi, ffGeneral, 5, 0),
      k12 + "Temperatura exterior en Enero(ºC) : 2,9",
      k12 + "Humedad relativa exterior en Enero(%) : 78",
      k12 + "Lo que da una presión parcial exterior (Pa) : 588",
      "",
      "Datos globales edificio",
      "",
      "    Vivienda unifamiliar",
      "    Superficie acondicionada (m2): 120,5",
      "    Volumen total (m3): 301,25",
      " ",
      "Al presente proyecto le es de aplicación la siguiente normativa energética:",
      "    - Real Decreto 314/2006 por el que se aprueba el Código Técnico de la",
      "      Edificación. Texto refundido con modificaciones del RD 1371/2007, de",
      "      19 de octubre, y corrección de errores del BOE de 25 de energo de 2008",
      "      en su Documento Básico de Ahorro de Energía.",
      ""};
  EXPECT_EQ(TFunBas::GetNombreProvincia(&Activo()), "SORIA");
  EXPECT_EQ(Seccion2(), esperado);
  // The general report words it alike at the capital's altitude.
  EXPECT_EQ(Seccion2(TextosHE1General()), esperado);
}

// Floor and volume add up over all zones: 120.5 + 79.5 = 200 m2 and 301.25 + 198.75 = 500 m3.
TEST_F(Seccion2HE1Test, ABuildingOfSeveralZonesGivesTheFloorAndVolumeOfAllOfThem) {
  auto* segunda = new Recinto();
  segunda->Superficie = 79.5f;
  segunda->Volumen = 198.75f;
  Activo().AddRecinto(segunda);
  const std::vector<std::string> p = Seccion2();
  EXPECT_NE(std::find(p.begin(), p.end(), "    Superficie acondicionada (m2): 200"), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "    Volumen total (m3): 500"), p.end());
}

// The capital is at 763 m and the building at 1063 m, so the outdoor lines become an eight-line
// correction: capital temperature, capital humidity and its pressure (Psat(5) × 80 %), the 300 m
// difference, the corrected temperature of 2 ºC, the humidity fixed at 100 %, and the final
// pressure of 705.4 Pa.
TEST_F(Seccion2HE1Test, EachReportLabelsTheCapitalsHumidityItsOwnWay) {
  DatosClimaticos clima;
  clima.AltitudCapital = 763;
  clima.TempEneroCapital = 5;
  clima.HumedadEneroCapital = 80;
  clima.TempEnero = 2;
  clima.HumedadEnero = 100;
  clima.PresionVaporEnero = 705.4f;
  Activo().SetDatosClimaticos(clima);
  const float pc = static_cast<float>(TFunBas::CalcPresionSaturacion(5) * 80 * 0.01);
  // The two reports differ only in the unit on the capital's humidity label: "(ºC)" in the
  // simplified one and "(%)" in the general one.
  auto lineas = [&](const char* rotulo) {
    return std::vector<std::string>{
        k12 + "La temperatura de la capital de provincia en Enero(ºC) : 5",
        k12 + rotulo + "80",
        k12 + "Lo que da una presión parcial exterior (Pa) : " + FloatToStrF(pc, ffGeneral, 5, 0),
        k12 + "Como la diferencia de cotas (m) es : 300",
        k12 + "Tenemos una temperatura exterior en Enero (ºC) : 2",
        k12 + "Lo que da una humedad relativa mayor del 100%, por lo tanto se fija en 100%",
        k12 + "Resultando finalmente una presión parcial exterior (Pa) : 705,4",
        ""};
  };
  for (const auto& [textos, rotulo] :
       {std::pair{&TextosHE1Simplificado(),
                  "La humedad relativa exterior de la capital de provincia en Enero(ºC) : "},
        std::pair{&TextosHE1General(),
                  "La humedad relativa exterior de la capital de provincia en Enero(%) : "}}) {
    SCOPED_TRACE(textos->Titulo);
    const std::vector<std::string> p = Seccion2(*textos);
    ASSERT_GE(p.size(), 22u);
    // Paragraphs 14 to 21 follow the indoor pressure line at index 13 and take the place of the
    // three direct outdoor lines.
    EXPECT_EQ(std::vector<std::string>(p.begin() + 14, p.begin() + 22), lineas(rotulo));
  }
}

TEST_F(Seccion2HE1Test, HygrometryClassZoneAndKindBranches) {
  struct Caso {
    int Higrometria;
    int ZonaHE4;
    const char* Tipo;
    const char* Clase;  // null: no class line
    const char* Humedad;
    const char* Zona;  // null: no HE4 line
    const char* Vivienda;
  };
  const Caso casos[] = {
      {0, 0, "0", "3", "55", "I", "    Vivienda unifamiliar"},
      {1, 1, "1", "4", "62", "II", "    Vivienda en bloque"},
      {2, 3, "2", "5", "70", "IV", "    Edificio terciario"},
      {3, 4, "0", nullptr, "55", "V", "    Vivienda unifamiliar"},  // an index no class has: 55 %
      {-1, 5, "0", nullptr, "55", nullptr, "    Vivienda unifamiliar"},
      {0, -1, "1", "3", "55", nullptr, "    Vivienda en bloque"},
  };
  auto contiene = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.Higrometria) + " / " + std::to_string(c.ZonaHE4) + " / " + c.Tipo);
    Higrometria(c.Higrometria);
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaRadiacion = c.ZonaHE4;
    Activo().SetLocalizacion(l);
    Tipo(c.Tipo);
    const std::vector<std::string> p = Seccion2();
    // rfind with position 0 tests whether a line starts with the prefix, so the count finds the
    // class line whatever class it names.
    const int clases = static_cast<int>(std::count_if(p.begin(), p.end(), [](const std::string& s) {
      return s.rfind("    Condiciones de cálculo de condensaciones", 0) == 0;
    }));
    EXPECT_EQ(clases, c.Clase ? 1 : 0);
    if (c.Clase) {
      EXPECT_TRUE(contiene(
          p, std::string("    Condiciones de cálculo de condensaciones: Clase higrometría ") + c.Clase));
    }
    EXPECT_TRUE(contiene(p, k12 + "Humedad relativa interior (%) : " + c.Humedad));
    // The indoor pressure follows the case's humidity, so a class change also changes this line.
    const float pi = static_cast<float>(TFunBas::CalcPresionSaturacion(20) * std::stoi(c.Humedad) * 0.01);
    EXPECT_TRUE(contiene(
        p, k12 + "Lo que da una presión parcial interior (Pa) : " + FloatToStrF(pi, ffGeneral, 5, 0)));
    const int zonas = static_cast<int>(std::count_if(p.begin(), p.end(), [](const std::string& s) {
      return s.rfind("    Zona climática HE4: ", 0) == 0;
    }));
    EXPECT_EQ(zonas, c.Zona ? 1 : 0);
    if (c.Zona) {
      EXPECT_TRUE(contiene(p, std::string("    Zona climática HE4: ") + c.Zona));
    }
    EXPECT_TRUE(contiene(p, c.Vivienda));
  }
}

// Section 2 throws a runtime_error that quotes the bad kind.
TEST_F(Seccion2HE1Test, ABuildingKindThatIsNoNumberEndsTheReportWithAMessage) {
  Tipo("x");
  impresor.OpenWord();
  try {
    WriteSeccion2HE1(impresor, TextosHE1Simplificado(), CopiasInformeHE1(Activo()), Activo());
    // Reached only if no exception is thrown.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "El tipo de edificio de los datos generales (\"x\") no es un número entero.");
  }
  // The whole report stops there: the message, no document.
  EXPECT_FALSE(impresor.WriteInformeHE1Simplificado());
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_EQ(errores[0], "El tipo de edificio de los datos generales (\"x\") no es un número entero.");
  EXPECT_EQ(mostrados, 0);
}

// ---- section 3

TEST(SeccionesHE1, ThermalBridgeOptionLinesByMode) {
  // Modo, Pilares, Existen and Jambas fill ModoPuentes, PuentesPilares, ExistenPilares and
  // PuentesVentanas; Lineas lists the option lines expected.
  struct Caso {
    int Modo, Pilares, Existen, Jambas;
    std::vector<std::string> Lineas;
  };
  const std::string sin = "    Construcción sin pilares";
  const std::string jamba0 = "    Puente encuentro con jambas de ventanas. Sin aislamiento en fachada";
  const std::string jamba1 =
      "    Puente encuentro con jambas de ventanas. Cerramiento constante hasta la línea de jamba";
  const std::string jamba2 =
      "    Puente encuentro con jambas de ventanas. Cerramiento que varía al doblar la hoja exterior "
      "conformando "
      "la jamba";
  // Modes 0 and 1 give a slab-edge line, a pillar line (3 means no pillars) and a jamb line; mode
  // 2 gives a facade line and a jamb line; mode 3 gives only the pillar line; modes 4 and 5 give a
  // heading and a with/without pillars line; 6 and -1 give none.
  const Caso casos[] = {
      {0, 3, 0, 2, {"    Frente de forjado no aislado", sin, jamba2}},
      {0, 0, 1, 0, {"    Frente de forjado no aislado", "    Encuentro con pilar no aislado", jamba0}},
      {1,
       1,
       0,
       1,
       {"    Frente de forjado aislado", "    Encuentro con pilar aislado por el exterior", jamba1}},
      {1,
       2,
       0,
       7,
       {"    Frente de forjado aislado", "    Encuentro con pilar aislado por el interior", jamba2}},
      {2, 0, 0, 0, {"    Aislamiento contínuo en fachada", jamba0}},
      {3, 1, 1, 0, {"    Encuentro con pilar aislado por el exterior"}},
      {4, 0, 0, 0, {"    Se fijan valores", "    Construcción con pilares"}},
      {4, 3, 1, 1, {"    Se fijan valores", sin}},
      {5, 0, 1, 0, {"    Valores por defecto LIDER", sin}},
      {5, 0, 2, 0, {"    Valores por defecto LIDER", "    Construcción con pilares"}},
      {6, 0, 0, 0, {}},
      {-1, 0, 0, 0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Modo);
    Construccion o;
    o.ModoPuentes = c.Modo;
    o.PuentesPilares = c.Pilares;
    o.ExistenPilares = c.Existen;
    o.PuentesVentanas = c.Jambas;
    EXPECT_EQ(LineasOpcionesPuentes(o), c.Lineas);
    // The HE1 lines: the two dimensions, the option lines, the seven bridges.
    const std::vector<std::string> l = LineasPuentesHE1(o);
    // Two dimension lines, then the option lines, then seven bridge lines: 9 + the option count.
    ASSERT_EQ(l.size(), 9 + c.Lineas.size());
    EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 2 + static_cast<long>(c.Lineas.size())),
              c.Lineas);
  }
}

TEST(SeccionesHE1, BridgeLinesAndPillarLengths) {
  // Decimals are typed with a comma while this object lives.
  ScopedDecimalSeparator coma{','};
  Construccion o;
  o.EspesorForjado = 0.3f;
  o.AnchuraPilar = 0.25f;
  o.ModoPuentes = 2;
  o.ULVentanas = 0.25f;
  o.FiVentanas = 0.6f;
  o.ULForjados = 1.05f;
  o.FiForjados = 0.72f;
  o.ULCubiertas = 0.5f;
  o.ULSueloExterior = 0.82f;
  o.FiSueloExterior = 0.1f;
  o.ULEsquinaSaliente = 0.15f;
  o.ULPilares = 0.72f;
  o.FiPilares = 0.65f;
  o.ULSueloTerreno = 0.45f;
  // Typed as 0,12346, five significant digits, while the roof and projecting corner keep f=0
  // because their f values are never set.
  o.FiSueloTerreno = 0.123456f;
  const std::vector<std::string> esperado = {
      k12 + "Espesor forjado (m)     :  0,3",
      k12 + "Anchura pilar (m)       :  0,25",
      "    Aislamiento contínuo en fachada",
      "    Puente encuentro con jambas de ventanas. Sin aislamiento en fachada",
      k12 + "Puente térmico de la ventana (W/mK)     :  0,25   f=0,6",
      k12 + "Puente térmico forjado/muro (W/mK)     :  1,05   f=0,72",
      k12 + "Puente térmico cubierta (W/mK)             :  0,5   f=0",
      k12 + "Puente térmico suelo/exterior (W/mK)    :  0,82   f=0,1",
      k12 + "Puente térmico esquina saliente (W/mK) :  0,15   f=0",
      k12 + "Puente térmico pilar (W/mK)                   :  0,72   f=0,65",
      k12 + "Puente térmico terreno (W/mK)               :  0,45   f=0,12346"};
  EXPECT_EQ(LineasPuentesHE1(o), esperado);
  BaseCalculo b;
  // Lengths are typed with one decimal in the order N, O, SO, S, SE, E: 3.25 → 3,3, 0.04 → 0,0 and
  // 100.06 → 100,1.
  const float lp[6] = {12, 0, 3.25f, 0.04f, 100.06f, 7};
  for (int k = 0; k < 6; ++k) b.LongitudPilares[k] = lp[k];
  EXPECT_EQ(LineaLongitudesPilares(b),
            "                Lp(N)=12,0   Lp(O)=0,0   Lp(SO)=3,3   Lp(S)=0,0   Lp(SE)=100,1   Lp(E)=7,0");
}

class Seccion3HE1Test : public SeccionesHE1Test {
 protected:
  // All opening groups are deleted first, so each test sets its own group count.
  void SetUp() override {
    SeccionesHE1Test::SetUp();
    while (Activo().GetNumHuecos() > 0) Activo().DeleteHuecos(0);
  }
  // The step list is cleared on each call; the writer's callback appends every step number it
  // reports.
  std::vector<std::string> Seccion3(const TextosHE1& t) {
    pasos.clear();
    impresor.OpenWord();
    WriteSeccion3HE1(impresor, t, CopiasInformeHE1(Activo()), Activo(),
                     [this](int k) { pasos.push_back(k); });
    return Parrafos();
  }
  // Adds one opening group of the given TipoHueco; type 2 is headed "Lucernario".
  void Grupo(int tipo) {
    auto* h = new Huecos(&Activo());
    h->TipoHueco = tipo;
    Activo().AddHuecos(h);
  }
  std::vector<int> pasos;
};

TEST_F(Seccion3HE1Test, GroupHeadingsGaugeStepsAndTheEndOfEachReportsSection) {
  Construccion o = Activo().GetConstruccion();
  o.ModoPuentes = 3;
  o.PuentesPilares = 3;
  // "Estimados" words the length label as estimated pillars; "Facilitados" below drops that word.
  o.ModoLongitudPilares = "Estimados";
  Activo().SetConstruccion(o);
  const std::string estimados =
      k12 + "Las longitudes de los pilares estimados al exterior (no esquinas) son (m) :  ";
  const std::string lp =
      "                Lp(N)=0,0   Lp(O)=0,0   Lp(SO)=0,0   Lp(S)=0,0   Lp(SE)=0,0   Lp(E)=0,0";
  // No groups: the count, then the bridges after two empty paragraphs.
  std::vector<std::string> p = Seccion3(TextosHE1Simplificado());
  // Returns the paragraphs from the first one equal to the argument to the end; if none is found,
  // the failure names the line and the list is empty.
  auto desde = [&p](const std::string& primero) {
    const auto i = std::find(p.begin(), p.end(), primero);
    EXPECT_NE(i, p.end()) << primero;
    return std::vector<std::string>(i, p.end());
  };
  EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 4),
            (std::vector<std::string>{"3.     Descripción de las características energéticas del edificio",
                                      " ", "ENVOLVENTE", " "}));
  // The bridge lines expected in section 3 come from the same settings stored in the building.
  const std::vector<std::string> puentes = LineasPuentesHE1(o);
  std::vector<std::string> cola = {"Nº de grupos de huecos: 0", "", "", "Datos de puentes térmicos", ""};
  cola.insert(cola.end(), puentes.begin(), puentes.end());
  // The simplified report ends with an empty paragraph, the length label, the lengths and a " "
  // paragraph.
  for (const std::string& s : {std::string(""), estimados, lp, std::string(" ")}) cola.push_back(s);
  EXPECT_EQ(desde("Nº de grupos de huecos: 0"), cola);
  // With no groups, the writer reports steps 3, 4 and 5 only.
  EXPECT_EQ(pasos, (std::vector<int>{3, 4, 5}));

  // Three groups, the third a skylight; the general report ends with the lengths.
  Grupo(0);
  Grupo(1);
  Grupo(2);
  o.ModoLongitudPilares = "Facilitados";
  Activo().SetConstruccion(o);
  // Each group's windows detail, typed alone, stands between its heading's empty paragraph and
  // the next group.
  std::vector<std::vector<std::string>> detalles;
  // Each group's detail is typed alone first, numbered from 1, to be expected in the section's
  // output.
  for (int i = 1; i <= 3; ++i) {
    impresor.OpenWord();
    impresor.WriteDetalleHuecosHE1(i);
    detalles.push_back(Parrafos());
  }
  p = Seccion3(TextosHE1General());
  cola = {"Nº de grupos de huecos: 3"};
  const char* const cabeceras[] = {"Datos de huecos grupo: 1", "Datos de huecos grupo: 2",
                                   "Datos de huecos grupo: 3  Lucernario"};
  // Each group adds an empty paragraph, its heading, another empty paragraph and then its detail.
  for (int i = 0; i < 3; ++i) {
    cola.push_back("");
    cola.push_back(cabeceras[i]);
    cola.push_back("");
    cola.insert(cola.end(), detalles[static_cast<size_t>(i)].begin(), detalles[static_cast<size_t>(i)].end());
  }
  for (const char* s : {"", "", "Datos de puentes térmicos", ""}) cola.push_back(s);
  cola.insert(cola.end(), puentes.begin(), puentes.end());
  // The general report ends with the lengths line and has no closing " " paragraph.
  cola.push_back("");
  cola.push_back(k12 + "Las longitudes de los pilares al exterior (no esquinas) son (m) :  ");
  cola.push_back(lp);
  EXPECT_EQ(desde("Nº de grupos de huecos: 3"), cola);
  // Three groups add steps 7, 8 and 9 after 3, 4 and 5.
  EXPECT_EQ(pasos, (std::vector<int>{3, 4, 5, 7, 8, 9}));
}

}  // namespace
