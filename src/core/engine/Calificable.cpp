#include "core/engine/Calificable.h"

#include <cmath>

#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"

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

std::string MotivoSinCalificacion(const Edificio& edificio) {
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
