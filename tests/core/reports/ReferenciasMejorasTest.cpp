// Golden transcripts of the improvement report of an existing house: the whole document in the
// result kinds "Calificacion" and "PorDemanda", with the marks of the cases worse than the starting
// situation and the texts of cases of no value. The report runs the study of the house first (its
// record is of no building yet): the study is stood in for by one that leaves the record below,
// whose last two cases hold zeros.
#include "ImpresorPrueba.h"
#include "core/reports/InformeMejoras.h"
#include "core/study/EstudioMejoras.h"

namespace {

using informes_prueba::InformeTest;

class ReferenciasMejorasTest : public InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    Tipo("Existente");
    termo_prueba::AnadeTermo(*gestor.m_activo, 100);  // rated: it has a hot-water service
    BaseCalculo b;
    const float anuales[] = {4.2f,  18.65f, 3.1f,     // emissions: cooling, heating, hot water
                             16.8f, 75.32f, 12.4f,    // primary energy
                             8.4f,  80.15f, 11.05f};  // final energy
    for (int fila = 0; fila < 9; ++fila) b.Mensual(fila)[0] = anuales[fila];
    b.Mensual(32)[0] = 14.5f;  // demand: cooling, heating, hot water
    b.Mensual(33)[0] = 61.25f;
    b.Mensual(34)[0] = 21.96f;
    Resume(gestor.m_activo, b);
    gestor.m_activo->SetEstudioModificaciones(Estudio());
    impresor.EstudiaMejoras = [](Edificio& e) {
      EstudioModificaciones r = Estudio();
      for (std::uint64_t& h : r.Huellas) h = estudio::HuellaEstudio(e);
      e.SetEstudioModificaciones(r);
      return estudio::ResultadoEstudio{};
    };
  }

  // Case 1 has demand 100 and emissions 26; the others scatter around them, some above (marked),
  // some equal (not marked). Cases 284 and 285 hold zeros.
  static EstudioModificaciones Estudio() {
    EstudioModificaciones r;
    for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
      r.Valores1[i] = 100.0f + static_cast<float>((i * 7) % 23 - 15) * 1.25f;
      r.Valores4[i] = 26.0f + static_cast<float>((i * 5) % 19 - 12) * 0.55f;
      r.Valores2[i] = 2 * r.Valores1[i];
      r.Valores3[i] = 3 * r.Valores1[i];
      r.Textos1[i] = r.Valores4[i] < 22 ? "C" : (r.Valores4[i] < 27 ? "D" : "E");
    }
    r.Valores1[1] = 100;
    r.Valores4[1] = 26;
    r.Textos1[1] = "D";
    for (int i : {284, 285}) {
      r.Valores1[i] = r.Valores2[i] = r.Valores3[i] = r.Valores4[i] = 0;
      r.Textos1[i] = "";
    }
    return r;
  }
};

TEST_F(ReferenciasMejorasTest, ReportInEachOfTwoResultKinds) {
  struct Caso {
    int Tipo;
    const char* Referencia;
  };
  for (const Caso& c : {Caso{8, "mejoras-Calificacion"}, Caso{1, "mejoras-PorDemanda"}}) {
    SCOPED_TRACE(c.Referencia);
    impresor.TipoResultadoMejora = c.Tipo;
    ASSERT_TRUE(impresor.WriteInformeMejoras());
    ComparaConReferencia(c.Referencia);
  }
}

}  // namespace
