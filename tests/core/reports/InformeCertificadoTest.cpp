// The certificate, evaluation and comparison report typed into the document model: golden
// transcripts of the six report types and one outside them, the lines the certificate derives
// from the building, the gauge, the comparison's calculations and refusals, and a project that
// stays as it was.
#include <algorithm>
#include <limits>

#include "ImpresorPrueba.h"
#include "core/project/EscritorProyecto.h"

namespace {

using informes_prueba::InformeTest;
using informes_prueba::Resumen;

// Matches whole texts only, so an expected line must be quoted in full with its leading spaces; a
// text that merely contains `t` does not count.
bool Contiene(const std::vector<std::string>& textos, const std::string& t) {
  return std::find(textos.begin(), textos.end(), t) != textos.end();
}

// The Unifamiliar house rated C with E 23.456, heating 40, cooling 10 and net hot water 15.5, so
// Resumen sets the gross hot-water demand to 2 × 15.5 = 31.
class CertificadoTest : public InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    informes_prueba::Unifamiliar(*gestor.m_activo);
    Resume(gestor.m_activo, Resumen("C", 23.456f, 40.0f, 10.0f, 15.5f));
  }
  // Sets the type on the active building before writing, because the writer reads it from there.
  // The texts come from the document the writer keeps after the call.
  std::vector<std::string> Escribe(const std::string& tipo) {
    Tipo(tipo);
    EXPECT_TRUE(impresor.WriteInformeCertificado());
    return impresor.Documento()->Textos();
  }
};

// SCOPED_TRACE names the failing type, and each type is compared with its own reference file.
TEST_F(CertificadoTest, GoldenTranscriptsOfTheSingleFamilyHouse) {
  for (const char* tipo : {"Nuevo", "Terminado", "Existente"}) {
    SCOPED_TRACE(tipo);
    Tipo(tipo);
    ASSERT_TRUE(impresor.WriteInformeCertificado());
    ComparaConReferencia(std::string("unifamiliar-") + tipo);
  }
}

// Numbers print with a comma because the fixture's ScopedDecimalSeparator is set to ','. For
// example, kitchen 7.0f gives "7,0" and 0.63f air changes gives "0,63".
TEST_F(CertificadoTest, LinesTheSectionsDeriveFromTheBuilding) {
  const auto textos = Escribe("Nuevo");
  for (const char* linea :
       {"    Superficie cocina (m2): 7,0", "    nº renovaciones/hora: 0,63", "    Zona climática HE4: III",
        "    Vivienda unifamiliar", "    Nº de dormitorios dobles: 2", "            a.s.n.m. (m): 16",
        "            latitud (º): 39,47", "    Superficie acondicionada (m2): 100",
        "    Encuentro con pilar aislado por el exterior", "            Localidad:   CP:    Provincia: VALENCIA",
        "            Dirección: Calle Mayor 3   N: 3   Esc.:", "            Apellidos: Luis",
        "            Teléfono:    Movil: 611", "            Profesión: Arquitecto técnico",
        "            Colegio profesional: COACV   NºColegidado: 1234", "Empresa: Estudio & Asociados",
        "Autor: García López", "Datos de huecos grupo: 1", "Datos de huecos grupo: 2  Lucernario",
        "Nº de grupos de huecos: 2"}) {
    EXPECT_TRUE(Contiene(textos, linea)) << linea;
  }
  // Mode 3: the pillar line only; a postcode alone types no promoter block.
  for (const char* ausente : {"    Frente de forjado aislado", "    Datos del promotor:",
                              "    Puente encuentro con jambas de ventanas. Cerramiento constante hasta la "
                              "línea de jamba"}) {
    EXPECT_FALSE(Contiene(textos, ausente)) << ausente;
  }
}

// A house on three slabs, one of each insulation kind: the floors' table describes each slab with
// the insulation its detail lines calculate, and says no insulation where the slab has none.
TEST_F(CertificadoTest, TheFloorsTableDescribesEachGroundFloorWithItsOwnInsulation) {
  // Three ground slabs of 40, 30 and 20 m2, each 0.2 deep, each with a different insulation kind
  // set through the construction.
  Edificio& e = *gestor.m_activo;
  Recinto& z = *e.GetRecinto(0);
  z.ASUELOTE1 = 40;
  z.ASUELOTE12 = 30;
  z.ASUELOTE13 = 20;
  Construccion o = e.GetConstruccion();
  o.AislamientoSueloTerreno1 = "Periferico";
  o.AislamientoSueloTerreno2 = "Continuo";
  o.AislamientoSueloTerreno3 = "SinAislamiento";
  for (float* p : {&o.ProfundidadSueloTerreno1, &o.ProfundidadSueloTerreno2, &o.ProfundidadSueloTerreno3}) *p = 0.2f;
  e.SetConstruccion(o);
  const auto textos = Escribe("Nuevo");
  // Returns the text three entries after the label (area, U, then the insulation word). It returns
  // an empty string when the label is absent or too near the end, so the expectation fails instead
  // of reading past the texts.
  auto despues = [&](const std::string& rotulo) {
    const auto i = std::find(textos.begin(), textos.end(), rotulo);
    return i == textos.end() || i + 3 >= textos.end() ? std::string() : *(i + 3);  // area, U, word
  };
  EXPECT_EQ(despues("Suelo al terreno 1"), "Aisl. periférico");
  EXPECT_EQ(despues("Suelo al terreno 2"), "Aisl. contínuo");
  EXPECT_EQ(despues("Suelo al terreno 3"), "Sin aislamiento");
  // The detail line of the third slab, which has no insulation.
  EXPECT_TRUE(Contiene(textos, "            Estamos en el caso Sin aislamiento"));
}

TEST_F(CertificadoTest, ABuildingThatCannotBeRatedGetsNoCertificateAndTheMessageSaysWhy) {
  // Letters typed in "Suelo habitable" left the zone without floor area; a certificate of it
  // would print class A and its label.
  gestor.m_activo->GetRecinto(0)->Superficie = 0;
  // Each refused type records one message, so two messages are expected afterwards.
  for (const char* tipo : {"Nuevo", "Existente"}) {
    Tipo(tipo);
    EXPECT_FALSE(impresor.WriteInformeCertificado()) << tipo;
  }
  ASSERT_EQ(mensajes.Messages().size(), 2u);
  EXPECT_NE(mensajes.Messages()[0].text.find("superficie útil habitable"), std::string::npos)
      << mensajes.Messages()[0].text;
  // A refusal keeps no document and shows nothing.
  EXPECT_EQ(impresor.Documento(), nullptr);
  EXPECT_EQ(mostrados, 0);

  // A run whose total is not a number is refused the same way, naming that value.
  gestor.m_activo->GetRecinto(0)->Superficie = 100;
  BaseCalculo b = gestor.m_activo->GetCalculo()->GetBaseCalculo();
  b.EmisionesTotales = std::numeric_limits<float>::quiet_NaN();
  gestor.m_activo->GetCalculo()->SetBaseCalculo(b);
  Tipo("Nuevo");
  EXPECT_FALSE(impresor.WriteInformeCertificado());
  // The recorder keeps earlier messages, so the new one is the third.
  ASSERT_EQ(mensajes.Messages().size(), 3u);
  EXPECT_NE(mensajes.Messages()[2].text.find("emisiones totales"), std::string::npos)
      << mensajes.Messages()[2].text;
  EXPECT_EQ(mostrados, 0);
}

// The three texts differ in capitalisation, in the word after "aspectos del" and in the final full
// stop, so each is matched on its own.
TEST_F(CertificadoTest, ObservationsByReportType) {
  const std::string proyecto =
      "Observaciones: la fecha de validez de la etiqueta se mantendrá siempre y cuando no haya variaciones en "
      "aspectos del PROYECTO que puedan modificar el certificado de eficiencia energética.";
  const std::string edificio =
      "Observaciones: La fecha de validez de la etiqueta se mantendrá siempre y cuando no haya variaciones en "
      "aspectos del EDIFICIO que puedan modificar el certificado de eficiencia energética";
  const std::string rehabilitacion =
      "Observaciones: La fecha de validez de la etiqueta se mantendrá siempre y cuando no haya variaciones en "
      "aspectos del PROYECTO DE REHABILITACION DEL EDIFICIO que puedan modificar el certificado de eficiencia "
      "energética";
  struct Caso {
    const char* tipo;
    bool proyecto, edificio, rehabilitacion;
  };
  // "Terminado" carries both the project and the building texts; "Existente" carries none of the
  // three.
  for (const Caso& c : {Caso{"Nuevo", true, false, false}, Caso{"Terminado", true, true, false},
                        Caso{"Existente", false, false, false}, Caso{"Rehabilitado", false, false, true}}) {
    const auto textos = Escribe(c.tipo);
    EXPECT_EQ(Contiene(textos, proyecto), c.proyecto) << c.tipo;
    EXPECT_EQ(Contiene(textos, edificio), c.edificio) << c.tipo;
    EXPECT_EQ(Contiene(textos, rehabilitacion), c.rehabilitacion) << c.tipo;
  }
}

// Each step advances by sixteenths of 100, truncated. The start gives 6, roofs 12, walls 18,
// floors 25, and groups 1 and 2 give 31 and 37 (6 × 100 / 16 = 37.5). After that come 93 and 100.
// The last call hides the gauge.
TEST_F(CertificadoTest, GaugeWithTwoOpeningGroupsTruncatesItsSixteenths) {
  Escribe("Nuevo");
  EXPECT_EQ(gauge, (std::vector<int>{6, 12, 18, 25, 31, 37, 93, 100}));
  EXPECT_TRUE(gaugeOculto);
}

TEST_F(CertificadoTest, GaugeStaysAtAHundredFromTheTwelfthGroup) {
  // With the house's two groups, this makes fourteen opening groups.
  for (int i = 0; i < 12; ++i) gestor.m_activo->AddHuecos(new Huecos(gestor.m_activo));
  Escribe("Existente");
  ASSERT_GE(gauge.size(), 18u);
  // 6, then roofs, walls, floors, then group k at position 3 + k.
  EXPECT_EQ(gauge[14], 93) << "group 11";
  EXPECT_EQ(gauge[15], 100) << "group 12: 1600 / 16";
  EXPECT_EQ(gauge[17], 100) << "group 14: 1800 / 16, clamped";
}

TEST_F(CertificadoTest, LabelOfTheCertificateIsPaintedOnItsPictureAndPasted) {
  Escribe("Terminado");
  // The label path is the program folder followed by backslash-separated parts. Only one label is
  // drawn for a single-building report.
  ASSERT_EQ(ficheros, std::vector<std::string>{"/opt/talvo\\bmp\\Etiqueta.bmp"});
  EXPECT_EQ(impresor.Documento()->SaltosPagina(), 12)
      << "section 1 obstacles; 3 envelope tables, 2 groups and the end of section 4; section 5 and its two "
         "rating tables; section 6 and its signature table";
}

// An unknown type still writes a document and matches its reference file, but it draws no label.
TEST_F(CertificadoTest, ReportTypeOutsideTheSixTypesNoTitleNoLabelNoTables) {
  Tipo("Proyecto");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ComparaConReferencia("unifamiliar-otro");
  EXPECT_TRUE(ficheros.empty());
}

TEST_F(CertificadoTest, TheRegistrationCodeEndsTheProcedureParagraph) {
  // The registration code comes from the writer's context, not from the building.
  impresor.Contexto.CodigoInscripcion = "CE-123";
  const auto textos = Escribe("Terminado");
  EXPECT_TRUE(Contiene(textos,
                       "El procedimiento elegido para obtener la calificación de eficiencia energética ha sido la "
                       "Opción general mediante un programa alternativo a CALENERVYP, con nº de inscripción CE-123"));
}

TEST_F(CertificadoTest, AnExceptionInsideTheReportIsShownAndNoDocumentIsShown) {
  // The throwing drawer makes the report fail inside the writer. The exception text reaches
  // MuestraError, and the document is never shown.
  impresor.DibujaEtiqueta = [](const std::string& fichero, const PlanoEtiqueta&) -> documento::Imagen {
    throw std::runtime_error("No se puede abrir el dibujo " + fichero);
  };
  Tipo("Nuevo");
  EXPECT_FALSE(impresor.WriteInformeCertificado());
  EXPECT_EQ(errores, std::vector<std::string>{"No se puede abrir el dibujo /opt/talvo\\bmp\\Etiqueta.bmp"});
  EXPECT_EQ(mostrados, 0);
}

TEST_F(CertificadoTest, ADocumentThatCannotBeShownIsNoSuccess) {
  // A viewer that refuses the document turns an otherwise complete write into a failure.
  impresor.MuestraDocumento = [](const documento::Documento&) { return false; };
  Tipo("Nuevo");
  EXPECT_FALSE(impresor.WriteInformeCertificado());
}

TEST_F(CertificadoTest, PrintingChangesNothingOfTheProject) {
  // The improved building and six empty charts let the two comparison types run too.
  Mejorado(Resumen("B", 12.0f, 20.0f, 5.0f, 15.5f));
  for (int i = 0; i < 6; ++i) impresor.Graficos.push_back({});
  for (const char* tipo : {"Nuevo", "Terminado", "Existente", "Rehabilitado", "Comparacion2", "Comparacion"}) {
    Tipo(tipo);
    // A fixed date makes the serialisations comparable, so any difference must come from the
    // building data itself.
    const std::string antesViejo = EscribeProyecto(*gestor.m_viejo, TDate{2026, 12, 12});
    const std::string antesNuevo = EscribeProyecto(*gestor.m_nuevo, TDate{2026, 12, 12});
    Edificio* activo = gestor.m_activo;
    EXPECT_TRUE(impresor.WriteInformeCertificado()) << tipo;
    EXPECT_EQ(gestor.m_activo, activo) << tipo;
    EXPECT_EQ(EscribeProyecto(*gestor.m_viejo, TDate{2026, 12, 12}), antesViejo) << tipo;
    EXPECT_EQ(EscribeProyecto(*gestor.m_nuevo, TDate{2026, 12, 12}), antesNuevo) << tipo;
  }
}

// A tertiary building rated F with E 51.25, heating 120, cooling 30 and net hot water 9.
class TerciarioTest : public InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    informes_prueba::Terciario(*gestor.m_activo);
    Resume(gestor.m_activo, Resumen("F", 51.25f, 120.0f, 30.0f, 9.0f));
  }
};

// These three types need the improved building and the six charts, which are set up once for all
// of them.
TEST_F(TerciarioTest, GoldenTranscriptsOfTheTertiaryBuilding) {
  Mejorado(Resumen("D", 30.5f, 60.0f, 20.0f, 9.0f));
  Graficos();
  for (const char* tipo : {"Rehabilitado", "Comparacion", "Comparacion2"}) {
    SCOPED_TRACE(tipo);
    Tipo(tipo);
    ASSERT_TRUE(impresor.WriteInformeCertificado());
    ComparaConReferencia(std::string("terciario-") + tipo);
  }
}

// With no party filled, the lines after the date keep the heading's bold, underlined font.
TEST_F(TerciarioTest, EmptyPartiesLeaveTheClosingLinesInTheHeadingFont) {
  Tipo("Existente");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  const std::string t = Transcripcion();
  EXPECT_NE(t.find("@ TimesRoman 12 negrita subrayado2 color0\n"
                   "¶ \"1.     Identificación del edificio\"\n"
                   "¶ \" \"\n"
                   "¶ \"Fecha: 01/02/2027\"\n"
                   "¶\n"
                   "¶\n"),
            std::string::npos)
      << t;
  const auto textos = impresor.Documento()->Textos();
  EXPECT_TRUE(Contiene(textos, "    Edificio terciario"));
  // Province index 99 yields an empty province name.
  EXPECT_TRUE(Contiene(textos, "    Provincia: "));
  // 1.234567 prints with four decimals and rounds to "1,2346".
  EXPECT_TRUE(Contiene(textos, "    nº renovaciones/hora: 1,2346"));
  EXPECT_TRUE(Contiene(textos, "    Construcción con pilares"));
  EXPECT_FALSE(Contiene(textos, "    Datos de la vivienda. Cálculo renovaciones según CTE-HS3"));
  EXPECT_FALSE(Contiene(textos, "    Datos de tipologías existentes. Cálculo renovaciones según CTE-HS3"));
  // Radiation zone 7 is outside I..V, so no HE4 line may appear anywhere.
  for (const std::string& linea : textos) EXPECT_EQ(linea.find("Zona climática HE4"), std::string::npos);
}

TEST_F(TerciarioTest, ATertiaryBuildingIsNamedSoWithoutDwellingDataOnTheCertificateAndTheLabels) {
  // Finds the text step drawn exactly at (x, y), or returns "(nada)" when there is none. This
  // tells apart a missing field from a wrong value.
  auto uso = [](const PlanoEtiqueta& p, int x, int y) {
    for (const PasoEtiqueta& s : p.Pasos) {
      if (s.Clase == PasoEtiqueta::Texto && s.X == x && s.Y == y) return s.Valor;
    }
    return std::string("(nada)");
  };
  Tipo("Existente");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  const auto textos = impresor.Documento()->Textos();
  EXPECT_TRUE(Contiene(textos, "    Edificio terciario"));
  for (const std::string& linea : textos) {
    // "ivienda" catches both "Vivienda" and "vivienda".
    EXPECT_EQ(linea.find("ivienda"), std::string::npos) << linea;
    EXPECT_EQ(linea.find("tipologías"), std::string::npos) << linea;
  }
  ASSERT_EQ(planos.size(), 1u);
  // A single-building label has one use field at (235, 392).
  EXPECT_EQ(uso(planos[0], 235, 392), "TERCIARIO");

  Mejorado(Resumen("D", 30.5f, 60.0f, 20.0f, 9.0f));
  Graficos();
  Tipo("Comparacion");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ASSERT_EQ(planos.size(), 2u);
  // A comparison label has two fields on row 391, one for each building.
  EXPECT_EQ(uso(planos[1], 235, 391), "TERCIARIO");
  EXPECT_EQ(uso(planos[1], 710, 391), "TERCIARIO");
}

TEST_F(TerciarioTest, ComparisonCalculatesBothAndLeavesTheEarlierBuildingActive) {
  Mejorado(Resumen("D", 30.5f, 60.0f, 20.0f, 9.0f));
  Graficos();
  Tipo("Comparacion2");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  // With the base building active, the other building is calculated first and the active one last,
  // which leaves the base building active again.
  EXPECT_EQ(calculados, (std::vector<std::string>{"Nuevo", "Viejo"}));
  EXPECT_EQ(gestor.m_activo, gestor.m_viejo);
  // A comparison reports only the start and the end on the gauge.
  EXPECT_EQ(gauge, (std::vector<int>{6, 100}));

  calculados.clear();
  // Selecting the improved building reverses the calculation order and keeps that building active.
  gestor.SelectNuevo();
  Tipo("Comparacion2");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  EXPECT_EQ(calculados, (std::vector<std::string>{"Viejo", "Nuevo"}));
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
  ASSERT_EQ(planos.size(), 2u);
  // Left field the base building ("F"), right field the improved one ("D"), whichever was active.
  for (const PlanoEtiqueta& p : planos) {
    std::vector<std::string> flechas;
    for (const PasoEtiqueta& s : p.Pasos) {
      if (s.Clase == PasoEtiqueta::Texto && s.Valor.find("kgCO2") != std::string::npos) {
        flechas.push_back(s.Valor);
      }
    }
    // 51.25 rounds to one decimal as "51,3". The base building always fills the left field,
    // whichever building was active.
    EXPECT_EQ(flechas, (std::vector<std::string>{"F 51,3 kgCO2/m2 año", "D 30,5 kgCO2/m2 año"}));
  }
}

TEST_F(TerciarioTest, ComparisonIsRefusedWithoutImprovedBuildingOrCharts) {
  // With no improved building the refusal reason is MotivoSinComparacion(false, false).
  Tipo("Comparacion");
  EXPECT_FALSE(impresor.WriteInformeCertificado());
  Mejorado(Resumen("D", 30.5f, 60.0f, 20.0f, 9.0f));
  // With the improved building but no charts, the reason becomes MotivoSinComparacion(true,
  // false).
  Tipo("Comparacion");
  EXPECT_FALSE(impresor.WriteInformeCertificado());
  ASSERT_EQ(mensajes.Messages().size(), 2u);
  EXPECT_EQ(mensajes.Messages()[0].text, MotivoSinComparacion(false, false));
  EXPECT_EQ(mensajes.Messages()[1].text, MotivoSinComparacion(true, false));
  // Neither refusal calculates, keeps a document or shows anything.
  EXPECT_TRUE(calculados.empty());
  EXPECT_EQ(impresor.Documento(), nullptr);
  EXPECT_EQ(mostrados, 0);
}

}  // namespace
