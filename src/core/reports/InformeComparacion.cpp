// The comparison of the base (or existing) building with the improved (or rehabilitated) one:
// both calculated, one label with both ratings side by side, and the six savings charts.
#include <stdexcept>

#include "core/engine/EscalaClases.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/reports/Impresor.h"
#include "core/reports/TextosInforme.h"
#include "core/results/Ahorros.h"

namespace {

using namespace textos_informe;

// Calculates `edificio` as the active building and returns its summary and floor area.
BaseCalculo CalculaEdificio(GestorEdifActivo& gestor, Edificio* edificio,
                            const std::function<void(Edificio*, const std::string&)>& calcula, float& area) {
  gestor.m_activo = edificio;
  calcula(edificio, "Todo");
  area = SuperficieEdificio(*edificio);
  return edificio->GetCalculo() != nullptr ? edificio->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
}

}  // namespace

void TImpresor::WriteComparacion(const Copias& c) {
  GestorEdifActivo& gestor = *Contexto.GestorEdif;
  Edificio* antes = gestor.m_activo;
  // The building that was active is calculated last and made active again, so that the windows
  // and the results registry go on showing the building the user was working on.
  Edificio* primero = antes == gestor.m_nuevo ? gestor.m_viejo : gestor.m_nuevo;
  float areaPrimero = 0, areaUltimo = 0;
  BaseCalculo basePrimero, baseUltimo;
  try {
    basePrimero = CalculaEdificio(gestor, primero, Calcula, areaPrimero);
    baseUltimo = CalculaEdificio(gestor, antes, Calcula, areaUltimo);
  } catch (...) {
    gestor.m_activo = antes;
    throw;
  }
  gestor.m_activo = antes;
  const bool viejoPrimero = primero == gestor.m_viejo;
  // Both labels print a class: a building that cannot be rated stops the report with the reason,
  // in the words of the savings page.
  if (const std::string motivo =
          viejoPrimero ? resultados::MotivoSinAhorros(*primero, basePrimero, *antes, baseUltimo)
                       : resultados::MotivoSinAhorros(*antes, baseUltimo, *primero, basePrimero);
      !motivo.empty())
    throw std::runtime_error(motivo);
  const DatosEtiqueta base =
      DatosDeEtiqueta(c.Generales, c.Lugar, viejoPrimero ? basePrimero : baseUltimo,
                      viejoPrimero ? areaPrimero : areaUltimo, EscalaSieteClases(*gestor.m_viejo));
  const DatosEtiqueta mejorado =
      DatosDeEtiqueta(c.Generales, c.Lugar, viejoPrimero ? baseUltimo : basePrimero,
                      viejoPrimero ? areaUltimo : areaPrimero, EscalaSieteClases(*gestor.m_nuevo));

  Fuente("Bold", 1);
  WriteParagraph("1.     Comparación de certificados");
  WriteParagraph(" ");
  Fuente("Normal", 0);
  WriteParagraph(std::string(kProcedimiento) + ".");
  WriteParagraph(" ");
  WriteParagraph(kVersion);
  WriteParagraph(" ");
  if (c.Generales.TipoImpreso == "Comparacion") {
    Fuente("Normal", 1);
    WriteParagraph(kNotaExistentes1);
    WriteParagraph(kNotaExistentes2);
    WriteParagraph(" ");
  }
  Fuente("Italic", 0);
  WriteParagraph(kDescargo);
  WriteParagraph("");
  Fuente("Normal", 1);
  WriteParagraph(" ");
  WriteParagraph(" ");
  PegaEtiqueta("\\bmp\\EtiquetaRehab.bmp", PlanEtiquetaComparacion(base, mejorado));
  WriteParagraph(" ");
  WriteParagraph(" ");
  Fuente("Bold", 1);
  WriteParagraph("2.     Datos comparativos de ahorro");
  WriteParagraph(" ");
  Fuente("Normal", 0);
  WriteParagraph(" ");
  WriteParagraph(
      "Los resultados obtenidos de la comparación entre el edificio existente y el edificio rehabilitado, "
      "ofrecen los siguientes resultados de demanda (calefacción y refrigeración), emisiones parciales "
      "(calefacción, refrigeración y ACS), tanto en procentaje de ahorro como en valor absoulto (nótese que "
      "el valor aparece indicado en el gráfico).");
  Fuente("Normal", 1);
  for (std::size_t i = 0; i < Graficos.size() && i < 6; ++i) {
    PastePicture(Graficos[i].Imagen);
    WriteParagraph("");
    WriteParagraph(Graficos[i].Rotulo);
    WriteParagraph("");
    WriteParagraph("");
  }
  SetGauge(1600);
}
