// The HE1 report by the general method: the building's heating and cooling demand compared with
// its reference building's, beside the maximum-U and condensation forms of the HE1 check.
//
// The report (TImpresor::WriteInformeHE1General) reads the reference building that the HE1
// window built and calculated; it never calculates it again. The reference building's summary is
// read with the reference building made active for that moment only (ActivoTemporal), so the
// building the user works on is active again however the reading ends. Without a calculated
// reference building the report is refused with MotivoSinInformeHE1General's message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/he1/EvaluacionHE1.h"
#include "core/model/BaseCalculo.h"

class GestorEdifActivo;
class Edificio;

// Makes the building of a manager key ("Viejo", "Nuevo", "Referencia") active while it lives and,
// when it ends (an exception included), the building that was active before.
class ActivoTemporal {
 public:
  ActivoTemporal(GestorEdifActivo& gestor, const std::string& clave);
  ~ActivoTemporal();
  ActivoTemporal(const ActivoTemporal&) = delete;
  ActivoTemporal& operator=(const ActivoTemporal&) = delete;

 private:
  GestorEdifActivo& gestor_;
  Edificio* anterior_;
};

// Why the general report cannot be written from this manager: no reference building, or one
// without its calculation. Empty when it can.
std::string MotivoSinInformeHE1General(const GestorEdifActivo* gestor);

// The calculation summary of the manager's reference building, read with that building active;
// the building active before is active again afterwards. Throws std::runtime_error (with
// MotivoSinInformeHE1General's text) when there is no calculated reference building.
BaseCalculo ResumenDeReferencia(GestorEdifActivo& gestor);

// The gauge of the general report with `grupos` opening groups: step k of T = grupos + 19 shows
// k x 100 / T, worked in single precision and truncated.
int ProgresoHE1General(int k, int grupos);
// Every value the gauge takes, in order: steps 1 to 5, 6 + i for each group i, then N + 11,
// N + 18 and N + 19 after the three form tables.
std::vector<int> PasosGaugeHE1General(int grupos);

// The four lines of the comparison with the reference building, from the annual heating and
// cooling demands of the building (hp, cp) and of its reference building (hr, cr), kWh/m2, and
// the comparison's verdict.
struct ComparacionReferenciaHE1 {
  std::array<std::string, 4> Lineas;
  ResultadoGeneral Resultado;
};
ComparacionReferenciaHE1 ComparaConReferenciaHE1(float hp, float cp, float hr, float cr);
