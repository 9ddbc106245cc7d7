#include "core/engine/Calificable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/DominioEquipos.h"
#include "core/engine/ServiciosACS.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"

namespace {

bool Positivo(float v) { return v > 0 && std::isfinite(v); }

// The smallest floor area (m2) and volume (m3) a building is rated with. Every indicator is a
// figure per m2 of floor, and the balance works with the storey height volume / floor area: a
// building of a few hundredths of a square metre, or of 1E-30 m2, is no building at all, and its
// figures are its demand divided by almost nothing (1E33 kg/m2) or terms that overflow. No
// dwelling or office is smaller than a square metre or a cubic metre, so no real building is
// refused.
constexpr float kSuperficieMinima = 1;  // m2
constexpr float kVolumenMinimo = 1;     // m3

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
constexpr const char* kPrefijoHE1 = "No se puede comprobar la limitación de demanda (HE1): ";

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

bool AbasteceACS(const Edificio& edificio) {
  for (int s = 0; s < edificio.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = edificio.GetSistemaResidencial(s);
    // The services the calculation gives hot water to, of a finite floor.
    if (!Positivo(SueloACSServido(*sistema))) continue;
    const bool acs = sistema->GetTipo() == "ACS";
    for (int i = 0; i < sistema->GetNumInstalaciones(); ++i) {
      const Instalaciones* equipo = sistema->GetInstalaciones(i);
      if ((acs ? equipo->ACS : equipo->Mixto) == "Si") return true;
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
  if (m.superficie < kSuperficieMinima) {
    return std::string(kPrefijo) +
           (terciario ? "sus zonas térmicas suman menos de 1 m2 de superficie útil habitable."
                      : "la superficie útil habitable (\"Suelo habitable\" en la página \"Global\") es "
                        "menor de 1 m2.");
  }
  if (!Positivo(m.volumen)) {
    return std::string(kPrefijo) + (terciario ? "sus zonas térmicas no suman ningún volumen habitable."
                                              : "falta el volumen habitable (\"Volumen total\" en la página "
                                                "\"Global\").");
  }
  if (m.volumen < kVolumenMinimo) {
    return std::string(kPrefijo) + (terciario ? "sus zonas térmicas suman menos de 1 m3 de volumen habitable."
                                              : "el volumen habitable (\"Volumen total\" en la página "
                                                "\"Global\") es menor de 1 m3.");
  }
  // The calculation takes the mean storey height h = volume / floor area as slab plus room and
  // scales walls and air by the share (h - slab thickness) / h: a height that does not exceed the
  // slab makes that share 0 or negative (walls that conduct backwards, a zone with no load, rated
  // "A"), or one that overflows for a volume of almost nothing.
  if (!(m.volumen / m.superficie > edificio.GetConstruccion().EspesorForjado)) {
    return std::string(kPrefijo) +
           (terciario ? "la altura media de sus zonas térmicas (su volumen entre su superficie útil "
                        "habitable) no supera el \"Espesor de cada forjado\" de la página \"Global\"."
                      : "la altura media de las plantas (\"Volumen total\" entre \"Suelo habitable\") no "
                        "supera el \"Espesor de cada forjado\" de la página \"Global\".");
  }
  return {};
}

std::string MotivoSinCalificacion(const Edificio& edificio) {
  std::string motivo = MotivoSinMedidas(edificio);
  if (!motivo.empty()) return motivo;
  if (!TieneSistemaACS(edificio)) return std::string(kPrefijo) + "no tiene ningún sistema de ACS.";
  if (!AbasteceACS(edificio)) {
    return std::string(kPrefijo) +
           "ningún servicio de ACS con un equipo de ACS abastece superficie (su \"Suelo acondicionado por "
           "servicio\" es 0 en la página \"Equipos\"), así que ningún equipo produce su ACS.";
  }
  return MotivoEquiposImposibles(EquiposImposibles(edificio));
}

std::string MotivoEquiposImposibles(const std::vector<EquipoImposible>& imposibles) {
  if (imposibles.empty()) return {};
  // The records, each once (a record may have two generators beyond their domain), in order; two
  // records are two whatever their names (two services "Vivienda", each with its "Caldera").
  std::vector<const EquipoImposible*> registros;
  for (const EquipoImposible& e : imposibles) {
    const bool visto = std::any_of(registros.begin(), registros.end(),
                                   [&](const EquipoImposible* r) { return r->MismoEquipo(e); });
    if (!visto) registros.push_back(&e);
  }
  // The first record with every reason it has.
  const EquipoImposible& primero = *registros.front();
  std::string texto = std::string(kPrefijo) + NombraEquipo(primero) + " no es posible: ";
  bool otro = false;
  for (const EquipoImposible& e : imposibles) {
    if (!e.MismoEquipo(primero)) continue;
    texto += (otro ? "; y " : "") + e.Motivo;
    otro = true;
  }
  if (registros.size() == 1) return texto + " (corríjalo en la página \"Equipos\").";
  // The others by name, up to kEquiposNombrados in all, then how many more: the "Resultados" page
  // lists every one with its reason (LineasEquiposImposibles).
  const size_t nombrados = std::min(registros.size(), kEquiposNombrados);
  texto += registros.size() == 2 ? "; tampoco lo es " : "; tampoco lo son ";
  for (size_t k = 1; k < nombrados; ++k) {
    if (k > 1) texto += k + 1 == nombrados && nombrados == registros.size() ? " y " : ", ";
    texto += NombraEquipo(*registros[k]);
  }
  if (const size_t mas = registros.size() - nombrados; mas > 0)
    texto += mas == 1 ? " y otro equipo" : " y " + std::to_string(mas) + " equipos más";
  return texto +
         " (corríjalos en la página \"Equipos\"; la página \"Resultados\" los lista todos con sus motivos).";
}

namespace {

// The first of the first `cuantos` indicators (in the order below: the two demands first) that
// is not a finite number of 0 or more, named in the sentence; empty when there is none.
std::string PrimerIndicadorNoValido(const BaseCalculo& b, int cuantos) {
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
  for (int k = 0; k < cuantos && k < 6; ++k) {
    const Indicador& i = indicadores[k];
    if (i.valor >= 0 && std::isfinite(i.valor)) continue;
    return std::string(kPrefijo) + "el cálculo no da un valor válido de " + i.nombre +
           " (revise los datos del edificio y de sus instalaciones).";
  }
  return {};
}

}  // namespace

std::string MotivoIndicadoresNoValidos(const BaseCalculo& b) { return PrimerIndicadorNoValido(b, 6); }

std::string MotivoSinSeriesHorarias(const Edificio& edificio, const BaseCalculo& base) {
  std::string motivo = MotivoSinMedidas(edificio);
  if (motivo.empty()) motivo = PrimerIndicadorNoValido(base, 2);
  return motivo;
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
  // The same reasons, said of what the HE1 window does: it checks the building, it does not rate
  // it (in the HE1-only mode there is no rating at all).
  const std::string prefijo = kPrefijo;
  if (motivo.rfind(prefijo, 0) == 0) motivo.replace(0, prefijo.size(), kPrefijoHE1);
  return motivo;
}
