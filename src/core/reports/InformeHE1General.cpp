// The HE1 general-method report: its frame, the comparison with the reference building and the
// final valuation.
#include "core/reports/InformeHE1General.h"

#include <cmath>
#include <stdexcept>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/reports/Impresor.h"
#include "core/reports/InformeHE1.h"
#include "core/reports/SeccionesComunes.h"
#include "core/reports/SeccionesHE1.h"

namespace {

// Shared text for the refusal message and for the exception thrown by ResumenDeReferencia, so that
// both read the same.
const char* const kSinReferencia =
    "No hay un edificio de referencia calculado: abra la ventana HE1, que lo construye y lo calcula, antes "
    "de imprimir el informe HE1 por el método general.";
// Returned when the first value of either reference demand is NaN or infinite.
const char* const kReferenciaSinDemanda =
    "El cálculo del edificio de referencia no da una demanda válida: no se puede comprobar el edificio por "
    "el método general.";

// The forms of the general report, as positions in CopiasFichasHE1(). The gauge step after form
// k is the number of opening groups + k + 7, as in the simplified report.
constexpr int kFichas[] = {4, 11, 12};
// With 3 opening groups the forms 4, 11 and 12 give the steps 14, 21 and 22, which is N + 11, N +
// 18 and N + 19 in the header; the last one equals T = grupos + 19, so the gauge shows 100.
int PasoFicha(int grupos, int copia) { return grupos + copia + 7; }

// Labels in the same order as the `valores` pointers in ComparaConReferenciaHE1: the two
// differences first, then the two proportions.
const char* const kLineasReferencia[4] = {
    "% de la demanda de Referencia en calefacción : ", "% de la demanda de Referencia en refrigeración : ",
    "Proporción relativa calefacción : ", "Proporción relativa refrigeración : "};

}  // namespace

// The active pointer is saved before Select changes it, so the destructor can find which key it
// came from.
ActivoTemporal::ActivoTemporal(GestorEdifActivo& gestor, const std::string& clave)
    : gestor_(gestor), anterior_(gestor.m_activo) {
  gestor_.Select(clave);
}

ActivoTemporal::~ActivoTemporal() {
  // Back to the building active before, by its key; a manager left without one keeps none.
  if (anterior_ != nullptr && anterior_ == gestor_.m_viejo)
    gestor_.Select("Viejo");
  else if (anterior_ != nullptr && anterior_ == gestor_.m_nuevo)
    gestor_.Select("Nuevo");
  else if (anterior_ != nullptr && anterior_ == gestor_.m_referencia)
    gestor_.Select("Referencia");
  else
    gestor_.m_activo = nullptr;
}

// A null manager, a missing reference building and a reference without a calculation all give the
// same message.
std::string MotivoSinInformeHE1General(const GestorEdifActivo* gestor) {
  if (gestor == nullptr || gestor->m_referencia == nullptr || gestor->m_referencia->GetCalculo() == nullptr)
    return kSinReferencia;
  // The comparison needs the reference's two demands as numbers: otherwise it has no verdict.
  const BaseCalculo referencia = gestor->m_referencia->GetCalculo()->GetBaseCalculo();
  // Only element 0 of each demand is tested, the value the comparison reads.
  if (!std::isfinite(referencia.DemandaCalef[0]) || !std::isfinite(referencia.DemandaRefrig[0]))
    return kReferenciaSinDemanda;
  return "";
}

BaseCalculo ResumenDeReferencia(GestorEdifActivo& gestor) {
  // The guard's destructor runs after the return value is built, so the summary is read with the
  // reference active and the previous building is restored on return and on throw.
  ActivoTemporal referencia(gestor, "Referencia");
  const Edificio* e = gestor.m_activo;
  // Select is not relied on alone: unless the active building is now the reference and has a
  // calculation, this throws.
  if (e == nullptr || e != gestor.m_referencia || e->GetCalculo() == nullptr)
    throw std::runtime_error(kSinReferencia);
  return e->GetCalculo()->GetBaseCalculo();
}

int ProgresoHE1General(int k, int grupos) {
  // Single-precision division, truncated: with 3 groups T is 22, so step 5 gives 500 / 22 = 22.7,
  // shown as 22.
  const float total = static_cast<float>(grupos + 19);
  return static_cast<int>(static_cast<float>(k) * 100.0f / total);
}

std::vector<int> PasosGaugeHE1General(int grupos) {
  std::vector<int> pasos;
  for (int k = 1; k <= 5; ++k) pasos.push_back(ProgresoHE1General(k, grupos));
  // Step 6 is never pushed: the group steps start at 7.
  for (int i = 1; i <= grupos; ++i) pasos.push_back(ProgresoHE1General(6 + i, grupos));
  for (const int copia : kFichas) pasos.push_back(ProgresoHE1General(PasoFicha(grupos, copia), grupos));
  return pasos;
}

ComparacionReferenciaHE1 ComparaConReferenciaHE1(float hp, float cp, float hr, float cr) {
  ComparacionReferenciaHE1 c;
  c.Resultado = VeredictoGeneral(hp, cp, hr, cr);
  // These four strings are matched by index with kLineasReferencia.
  const std::string* valores[4] = {&c.Resultado.DiferenciaCalefaccion, &c.Resultado.DiferenciaRefrigeracion,
                                   &c.Resultado.PorcentajeCale, &c.Resultado.PorcentajeRefri};
  for (size_t i = 0; i < 4; ++i) c.Lineas[i] = kLineasReferencia[i] + *valores[i];
  return c;
}

bool TImpresor::WriteInformeHE1General() {
  // The check runs before EscribeInforme, so a refused report starts nothing and returns false.
  const std::string motivo = MotivoSinInformeHE1General(Contexto.GestorEdif);
  if (!motivo.empty()) {
    ::MessageBox(motivo, "Impresor", MB_OK | MB_ICONWARNING);
    return false;
  }
  return EscribeInforme(
      [this] {
        // The records as they stand now: section 4 compares this summary with the reference.
        Edificio* e = Activo();
        const CopiasHE1 copias = CopiasInformeHE1(*e);
        const TextosHE1& textos = TextosHE1General();
        const int grupos = e->GetNumHuecos();
        // SetGauge receives the percentage multiplied by 16.
        auto paso = [&](int k) { SetGauge(ProgresoHE1General(k, grupos) * 16); };
        paso(1);
        WriteTituloHE1(*this, textos);
        WriteSeccion1HE1(*this, copias);
        WriteSeccion2HE1(*this, textos, copias, *e);
        paso(2);
        WriteSeccion3HE1(*this, textos, copias, *e, paso);
        // copias.Base is the summary of the building on screen; section 4 compares it with the
        // reference's.
        WriteCumplimientoHE1General(copias.Base, grupos);
      },
      false);
}

void TImpresor::WriteCumplimientoHE1General(const BaseCalculo& actual, int grupos) {
  // Its address is handed to each of the three form copies. The final valuation prints "Cumple"
  // only if it is still 1 after them and the reference comparison also passes.
  unsigned char cumple = 1;
  WriteParagraph(" ");
  FuenteCuerpo(*this);
  FuenteSeccion(*this);
  WriteParagraph("4.     Cumplimiento método general");
  WriteParagraph(" ");
  WriteParagraph("");
  const std::vector<CopiaFicha>& copias = CopiasFichasHE1();
  for (const int copia : kFichas) {
    WriteFichaConTituloHE1(copias[static_cast<size_t>(copia)], &cumple, nullptr);
    // Reports the gauge after each form table, with the same values PasosGaugeHE1General lists.
    SetGauge(ProgresoHE1General(PasoFicha(grupos, copia), grupos) * 16);
    WriteParagraph("");
  }

  FuenteCuerpo(*this);
  FuenteSubtitulo(*this);
  WriteParagraph("Comparación con el edificio de referencia");
  FuenteCuerpo(*this);
  WriteParagraph("");
  PastePicture(GraficoHE1);
  WriteParagraph("");
  WriteParagraph("");
  // The reference is read only here, after the forms. A reference that has gone since the check at
  // the start throws std::runtime_error out of this method.
  const BaseCalculo referencia = ResumenDeReferencia(*Contexto.GestorEdif);
  // Rows 33 and 32 are the heating and cooling demand, the same rows the improvement report prints
  // as demand; element 0 is the annual value.
  const ComparacionReferenciaHE1 comparacion = ComparaConReferenciaHE1(
      actual.Mensual(33)[0], actual.Mensual(32)[0], referencia.Mensual(33)[0], referencia.Mensual(32)[0]);
  for (const std::string& linea : comparacion.Lineas) WriteParagraph(linea);
  WriteParagraph("");
  WriteParagraph(comparacion.Resultado.Veredicto);
  WriteParagraph("");

  FuenteSeccion(*this);
  WriteParagraph("5.     Valoración final");
  WriteParagraph("");
  WriteParagraph(comparacion.Resultado.Cumple && cumple == 1 ? "Cumple" : "No Cumple");
}
