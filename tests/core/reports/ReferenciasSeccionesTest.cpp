// Golden transcripts of the building description and the rating tables of a terraced house that
// uses every part of them: roofs (horizontal, inclined, attic), walls (exterior, to a
// non-habitable space, against the ground, party), floors (on the ground, crawl space,
// partition), a window group and a skylight group, a hot-water and a heating service. Each file
// holds one stretch of the certificate, so that a change in another section leaves it alone.
#include "ImpresorPrueba.h"

namespace {

using informes_prueba::InformeTest;

class ReferenciasSeccionesTest : public InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    informes_prueba::Adosada(*gestor.m_activo);
  }

  // The lines of the transcript from the one that holds `desde` (with the font line before it, if
  // any) up to the one before the line that holds `hasta`.
  std::string Tramo(const std::string& desde, const std::string& hasta) {
    const std::string t = Transcripcion();
    const size_t i = t.find(desde);
    EXPECT_NE(i, std::string::npos) << desde;
    const size_t j = t.find(hasta, i);
    EXPECT_NE(j, std::string::npos) << hasta;
    if (i == std::string::npos || j == std::string::npos) return "";
    size_t inicio = t.rfind('\n', i) + 1;
    // The font line in force, when it stands right before.
    if (inicio > 0) {
      const size_t anterior =
          t.rfind('\n', inicio - 2) == std::string::npos ? 0 : t.rfind('\n', inicio - 2) + 1;
      if (t.compare(anterior, 2, "@ ") == 0) inicio = anterior;
    }
    const size_t fin = t.rfind('\n', j) + 1;
    return t.substr(inicio, fin - inicio);
  }
};

TEST_F(ReferenciasSeccionesTest, DescriptionOfTheTerracedHouse) {
  Resume(gestor.m_activo, informes_prueba::ResumenAdosada());
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ComparaTramoConReferencia("adosada-Descripcion",
                            Tramo("\"4.     Descripción", "\"5.     Calificación de eficiencia"));
}

TEST_F(ReferenciasSeccionesTest, RatingTablesOfTheTerracedHouse) {
  Resume(gestor.m_activo, informes_prueba::ResumenAdosada());
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ComparaTramoConReferencia("adosada-Calificacion",
                            Tramo("\"Análisis detallado de Resultados", "TALVO es un Documento"));
}

}  // namespace
