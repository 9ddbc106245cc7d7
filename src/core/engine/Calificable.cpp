#include "core/engine/Calificable.h"

#include <cmath>

#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"

namespace {

bool Positivo(float v) { return v > 0 && std::isfinite(v); }

// The floor area and the volume the calculation divides by: the one zone's own, or the sums over
// the zones that have them (a zone without floor area does not count for the building).
struct Medidas {
  float superficie = 0;
  float volumen = 0;
};

Medidas MedidasEdificio(const Edificio& e) {
  const int n = e.GetNumRecintos();
  if (n == 1) return {e.GetRecinto(0)->Superficie, e.GetRecinto(0)->Volumen};
  Medidas m;
  for (int z = 0; z < n; ++z) {
    const Recinto* r = e.GetRecinto(z);
    if (Positivo(r->Superficie)) m.superficie += r->Superficie;
    if (Positivo(r->Volumen)) m.volumen += r->Volumen;
  }
  return m;
}

constexpr const char* kPrefijo = "No se puede calificar el edificio: ";

}  // namespace

bool TieneSistemaACS(const Edificio& edificio) {
  for (int s = 0; s < edificio.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = edificio.GetSistemaResidencial(s);
    for (int i = 0; i < sistema->GetNumInstalaciones(); ++i) {
      const Instalaciones* equipo = sistema->GetInstalaciones(i);
      if (equipo->ACS == "Si" || equipo->Mixto == "Si") return true;
    }
  }
  return false;
}

std::string MotivoSinMedidas(const Edificio& edificio) {
  if (edificio.GetNumRecintos() == 0) return std::string(kPrefijo) + "no tiene ninguna zona térmica.";
  const bool terciario = edificio.GetDatosGenerales().Tipologia == "2";
  const Medidas m = MedidasEdificio(edificio);
  if (!Positivo(m.superficie)) {
    return std::string(kPrefijo) +
           (terciario ? "sus zonas térmicas no suman ninguna superficie útil habitable."
                      : "falta la superficie útil habitable (\"Suelo habitable\" en la página \"Global\").");
  }
  if (!Positivo(m.volumen)) {
    return std::string(kPrefijo) + (terciario ? "sus zonas térmicas no suman ningún volumen habitable."
                                              : "falta el volumen habitable (\"Volumen total\" en la página "
                                                "\"Global\").");
  }
  return {};
}

std::string MotivoSinCalificacion(const Edificio& edificio) {
  std::string motivo = MotivoSinMedidas(edificio);
  if (motivo.empty() && !TieneSistemaACS(edificio))
    motivo = std::string(kPrefijo) + "no tiene ningún sistema de ACS.";
  return motivo;
}

std::string MotivoIndicadoresNoValidos(const BaseCalculo& b) {
  struct Indicador {
    float valor;
    const char* nombre;
  };
  const Indicador indicadores[6] = {
      {b.DemandaCalef[0], "la demanda de calefacción"},
      {b.DemandaRefrig[0], "la demanda de refrigeración"},
      {b.EmisionesCalef[0], "las emisiones de CO2 de calefacción"},
      {b.EmisionesRefrig[0], "las emisiones de CO2 de refrigeración"},
      {b.EmisionesACS[0], "las emisiones de CO2 de ACS"},
      {b.EmisionesTotales, "las emisiones totales de CO2"},
  };
  for (const Indicador& i : indicadores) {
    if (i.valor >= 0 && std::isfinite(i.valor)) continue;
    return std::string(kPrefijo) + "el cálculo no da un valor válido de " + i.nombre +
           " (revise los datos del edificio y de sus instalaciones).";
  }
  return {};
}

std::string MotivoSinCalificacion(const Edificio& edificio, const BaseCalculo& base) {
  std::string motivo = MotivoSinCalificacion(edificio);
  if (motivo.empty()) motivo = MotivoIndicadoresNoValidos(base);
  if (motivo.empty()) motivo = base.AvisoCalificacion;
  return motivo;
}

std::string MotivoSinComprobacionHE1(const Edificio& edificio, const BaseCalculo& base) {
  std::string motivo = MotivoSinMedidas(edificio);
  if (motivo.empty()) motivo = MotivoIndicadoresNoValidos(base);
  return motivo;
}
