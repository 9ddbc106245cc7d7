// The domains of the generators and the records beyond them; see DominioEquipos.h.
#include "core/engine/DominioEquipos.h"

#include <algorithm>
#include <string_view>

#include "core/engine/ServiciosACS.h"
#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"

namespace {

bool Si(const std::string& flag) { return std::string_view(flag) == "Si"; }

bool EsTipoCaldera(std::string_view tipo) {
  return tipo == "Baja temperatura" || tipo == "Condensacion" || tipo == "Biomasa" ||
         tipo == "Convencional" || tipo == "Electrica";
}

// A figure as the messages write it: up to five significant digits, the user's decimal separator.
std::string Cifra(double x) { return FloatToStrF(x, ffGeneral, 5, 0); }

// Generators of each kind, for the uses given.
struct Usos {
  bool acs = false, calefaccion = false, refrigeracion = false;
};
GeneradorEquipo Con(ClaseGenerador clase, Usos u, float salida, float consumida, float rendimiento) {
  GeneradorEquipo g;
  g.Clase = clase;
  g.Energia =
      clase == ClaseGenerador::Caldera ? EnergiaGenerador::Combustible : EnergiaGenerador::Electricidad;
  g.ACS = u.acs;
  g.Calefaccion = u.calefaccion;
  g.Refrigeracion = u.refrigeracion;
  g.Salida = salida;
  g.Consumida = consumida;
  g.Rendimiento = rendimiento;
  return g;
}

constexpr Usos kACS{true, false, false};
constexpr Usos kMixto{true, true, false};
constexpr Usos kCalefaccion{false, true, false};
constexpr Usos kRefrigeracion{false, false, true};

// The boiler or the heat pump of a record's generator kind `tipo`: a combined one, or the water
// radiators' one.
void CalderaOBomba(const std::string& tipo, Usos usos, float rendimiento, float calor, float electrica,
                   const std::function<void(const GeneradorEquipo&)>& visita) {
  if (EsTipoCaldera(tipo)) {
    visita(Con(tipo == "Electrica" ? ClaseGenerador::CalderaElectrica : ClaseGenerador::Caldera, usos, 0, 0,
               rendimiento));
  } else if (tipo == "Bomba de calor") {
    visita(Con(ClaseGenerador::BombaCalor, usos, calor, electrica, 0));
  }
}

void Radiadores(const Instalaciones& r, const std::function<void(const GeneradorEquipo&)>& visita) {
  CalderaOBomba(r.TipoCaldera, kCalefaccion, r.RendNRadiad, r.CalorRadiaBC, r.WeRadiaBC, visita);
}

GeneradorEquipo FrioSF(const Instalaciones& r) {
  return Con(ClaseGenerador::Frio, kRefrigeracion, r.PotSensibleFrio, r.PotConsumidaFrio, 0);
}
GeneradorEquipo FrioBC(const Instalaciones& r) {
  return Con(ClaseGenerador::Frio, kRefrigeracion, r.PotSensibleFrioBC, r.PotConsumidaFrioBC, 0);
}
GeneradorEquipo CalorBC(const Instalaciones& r) {
  return Con(ClaseGenerador::BombaCalor, kCalefaccion, r.PotTotalCalorBC, r.PotConsumidaCalorBC, 0);
}
GeneradorEquipo Joule(const Instalaciones& r) {
  return Con(ClaseGenerador::Resistencias, kCalefaccion, r.PotCalorJoule, r.WeJoule, 0);
}
GeneradorEquipo Estacional(Usos usos, float rendimiento, const std::string& energia) {
  GeneradorEquipo g = Con(ClaseGenerador::Estacional, usos, 0, 0, rendimiento);
  g.Energia = EnergiaDeTexto(energia);
  g.TextoEnergia = energia;
  return g;
}

}  // namespace

EnergiaGenerador EnergiaDeTexto(const std::string& energia) {
  static const char* const kCombustibles[] = {"GasNatural", "Gasoleo", "Fuel-oil",
                                              "GLP",        "Carbon",  "Biomasa"};
  const std::string_view e = energia;
  if (e == "Electricidad") return EnergiaGenerador::Electricidad;
  for (const char* c : kCombustibles)
    if (e == c) return EnergiaGenerador::Combustible;
  return EnergiaGenerador::Ninguna;
}

float RendimientoMaximoEstacional(EnergiaGenerador energia) {
  switch (energia) {
    case EnergiaGenerador::Electricidad:
      return kRendimientoMaximoBombaCalor;
    case EnergiaGenerador::Combustible:
      return kRendimientoMaximoCaldera;
    case EnergiaGenerador::Ninguna:
      break;
  }
  return 0;
}

float RendimientoMaximo(const GeneradorEquipo& g) {
  return g.Clase == ClaseGenerador::Estacional ? RendimientoMaximoEstacional(g.Energia)
                                               : RendimientoMaximo(g.Clase);
}

float RendimientoMaximo(ClaseGenerador clase) {
  switch (clase) {
    case ClaseGenerador::Caldera:
      return kRendimientoMaximoCaldera;
    case ClaseGenerador::CalderaElectrica:
    case ClaseGenerador::Resistencias:
      return kRendimientoMaximoResistencia;
    case ClaseGenerador::BombaCalor:
    case ClaseGenerador::Frio:
    case ClaseGenerador::Estacional:
      break;
  }
  return kRendimientoMaximoBombaCalor;
}

void RecorreGeneradores(const std::string& tipoServicio, const Instalaciones& r,
                        const std::function<void(const GeneradorEquipo&)>& visita) {
  const std::string_view servicio = tipoServicio;
  if (servicio == "ACS") {
    if (!Si(r.ACS)) return;
    if (r.TipoACS == "Convencional") visita(Con(ClaseGenerador::Caldera, kACS, 0, 0, r.RendNACS));
    if (r.TipoACS == "Electrica") visita(Con(ClaseGenerador::CalderaElectrica, kACS, 0, 0, r.RendNACS));
    if (r.TipoACS == "Bomba de calor") visita(Con(ClaseGenerador::BombaCalor, kACS, r.CalorACS, r.WeACS, 0));
  } else if (servicio == "ACS+Calefaccion") {
    if (Si(r.Mixto)) CalderaOBomba(r.TipoCaldera, kMixto, r.RendNMixto, r.CalorMixto, r.WeMixto, visita);
  } else if (servicio == "Calefaccion") {
    if (Si(r.Radiadores)) {
      Radiadores(r, visita);
    } else if (Si(r.Unizona)) {
      if (Si(r.Joule)) visita(Joule(r));
      if (Si(r.RendCte)) visita(Estacional(kCalefaccion, r.RendCalefaccion, r.CombustibleRendCteCalef));
    }
  } else if (servicio == "Refrigeracion") {
    if (Si(r.Unizona)) {
      if (Si(r.RendCte)) {
        visita(Estacional(kRefrigeracion, r.RendRefrigeracion, r.CombustibleRendCteRefrig));
      } else if (Si(r.SF)) {
        visita(FrioSF(r));
      }
    } else if (Si(r.Conductos) || Si(r.ExpDirecta)) {
      visita(FrioSF(r));
    }
  } else if (servicio == "Calefaccion+Refrigeracion") {
    // Cooling, then heating, as the generator model takes them.
    if (Si(r.Unizona)) {
      if (Si(r.RendCte) && Si(r.RendCteRefrigeracion)) {
        visita(Estacional(kRefrigeracion, r.RendRefrigeracion, r.CombustibleRendCteRefrig));
      } else if (Si(r.BC)) {
        visita(FrioBC(r));
      } else if (Si(r.SF)) {
        visita(FrioSF(r));
      }
    } else {
      const std::string* tipo = Si(r.Conductos)    ? &r.ConductosTipo
                                : Si(r.ExpDirecta) ? &r.ExpDirectaTipo
                                                   : nullptr;
      if (tipo != nullptr && *tipo == "1") visita(FrioBC(r));
      if (tipo != nullptr && *tipo == "0") visita(FrioSF(r));
    }
    if (Si(r.Unizona)) {
      if (Si(r.RendCte) && Si(r.RendCteCalefaccion)) {
        visita(Estacional(kCalefaccion, r.RendCalefaccion, r.CombustibleRendCteCalef));
      } else if (Si(r.Joule)) {
        visita(Joule(r));
      } else if (Si(r.BC)) {
        visita(CalorBC(r));
      }
    } else if (Si(r.Conductos)) {
      if (r.ConductosTipo == "1") visita(CalorBC(r));
    } else if (Si(r.ExpDirecta)) {
      if (r.ExpDirectaTipo == "1") visita(CalorBC(r));
    } else if (Si(r.Radiadores)) {
      Radiadores(r, visita);
    }
  }
}

std::string MotivoGeneradorImposible(const GeneradorEquipo& g) {
  const float maximo = RendimientoMaximo(g);
  switch (g.Clase) {
    case ClaseGenerador::Caldera:
      if (g.Rendimiento > 100 * maximo)
        return "su rendimiento nominal es del " + Cifra(g.Rendimiento) +
               " %, y ninguna caldera pasa del 120 %";
      break;
    case ClaseGenerador::CalderaElectrica:
      if (g.Rendimiento > 100 * maximo)
        return "su rendimiento nominal es del " + Cifra(g.Rendimiento) +
               " %, y una caldera eléctrica no da más calor que la electricidad que consume (100 %)";
      break;
    case ClaseGenerador::Resistencias:
      if (ParFueraDeDominio(g.Salida, g.Consumida, maximo))
        return "su potencia (" + Cifra(g.Salida) + " kW) supera su consumo (" + Cifra(g.Consumida) +
               " kW), y una resistencia eléctrica no da más calor que la electricidad que consume";
      break;
    case ClaseGenerador::BombaCalor:
      if (ParFueraDeDominio(g.Salida, g.Consumida, maximo))
        return "su potencia calorífica (" + Cifra(g.Salida) + " kW) entre su potencia eléctrica (" +
               Cifra(g.Consumida) + " kW) da un COP de " + Cifra(g.Salida / g.Consumida) +
               ", y ninguna bomba de calor pasa de 15";
      break;
    case ClaseGenerador::Frio:
      if (ParFueraDeDominio(g.Salida, g.Consumida, maximo))
        return "su potencia sensible de refrigeración (" + Cifra(g.Salida) +
               " kW) entre su potencia eléctrica (" + Cifra(g.Consumida) + " kW) da un EER de " +
               Cifra(g.Salida / g.Consumida) + ", y ningún equipo de refrigeración pasa de 15";
      break;
    case ClaseGenerador::Estacional:
      // One without an energy is no impossible record: it covers nothing (EquiposSinEnergia).
      if (g.Energia == EnergiaGenerador::Combustible && g.Rendimiento > maximo)
        return "su rendimiento estacional es " + Cifra(g.Rendimiento) + " consumiendo " + g.TextoEnergia +
               ", y ningún equipo que quema un combustible pasa de 1,2";
      if (g.Energia == EnergiaGenerador::Electricidad && g.Rendimiento > maximo)
        return "su rendimiento estacional es " + Cifra(g.Rendimiento) +
               " consumiendo Electricidad, y ningún equipo eléctrico pasa de 15";
      break;
  }
  return {};
}

namespace {

// A record as the messages name it: its label, or its number in the service ("n.º 2").
std::string NombreDeEquipo(const Instalaciones& r, int k) {
  return !r.NombreEquipo.empty() ? r.NombreEquipo : "n.º " + IntToStr(k + 1);
}

}  // namespace

std::vector<EquipoImposible> EquiposImposibles(const Edificio& e) {
  std::vector<EquipoImposible> lista;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      const Instalaciones& r = *servicio.GetInstalaciones(k);
      RecorreGeneradores(servicio.GetTipo(), r, [&](const GeneradorEquipo& g) {
        std::string motivo = MotivoGeneradorImposible(g);
        if (motivo.empty()) return;
        lista.push_back({servicio.GetNombre(), NombreDeEquipo(r, k), std::move(motivo)});
      });
    }
  }
  return lista;
}

std::vector<EquipoImposible> EquiposSinEnergia(const Edificio& e) {
  std::vector<EquipoImposible> lista;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      const Instalaciones& r = *servicio.GetInstalaciones(k);
      bool calor = false, frio = false;
      RecorreGeneradores(servicio.GetTipo(), r, [&](const GeneradorEquipo& g) {
        if (g.Clase != ClaseGenerador::Estacional || g.Energia != EnergiaGenerador::Ninguna) return;
        calor = calor || g.Calefaccion;
        frio = frio || g.Refrigeracion;
      });
      if (!calor && !frio) continue;
      const std::string usos = calor && frio ? "calefacción y refrigeración"
                               : calor       ? "calefacción"
                                             : "refrigeración";
      lista.push_back({servicio.GetNombre(), NombreDeEquipo(r, k),
                       usos + " de rendimiento estacional de combustible " + kEnergiaNoIndicada});
    }
  }
  return lista;
}

std::string NombraEquipo(const EquipoImposible& e) {
  return "el equipo \"" + e.Equipo + "\" del servicio \"" + e.Servicio + "\"";
}

namespace {

// The floor of the use a service serves as the split counts it (ServiciosACS.h): a service that
// serves none gets none of that use's demand, and its equipment uses no energy for it.
float SueloServido(const SistemaResidencial& servicio, UsoServicio uso) {
  switch (uso) {
    case UsoServicio::ACS:
      return SueloACSServido(servicio);
    case UsoServicio::Calefaccion:
      return SueloCalefaccionServido(servicio);
    case UsoServicio::Refrigeracion:
      break;
  }
  return SueloRefrigeracionServido(servicio);
}

float MaximoDeUso(const Edificio& e, UsoServicio uso, const EnergiaGenerador* energia) {
  float maximo = 0;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    if (!(SueloServido(servicio, uso) > 0)) continue;
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      RecorreGeneradores(servicio.GetTipo(), *servicio.GetInstalaciones(k), [&](const GeneradorEquipo& g) {
        const bool sirve = uso == UsoServicio::ACS           ? g.ACS
                           : uso == UsoServicio::Calefaccion ? g.Calefaccion
                                                             : g.Refrigeracion;
        if (sirve && (energia == nullptr || g.Energia == *energia))
          maximo = std::max(maximo, RendimientoMaximo(g));
      });
    }
  }
  return maximo;
}

}  // namespace

float RendimientoMaximo(const Edificio& e, UsoServicio uso) { return MaximoDeUso(e, uso, nullptr); }

float RendimientoMaximo(const Edificio& e, UsoServicio uso, EnergiaGenerador energia) {
  return MaximoDeUso(e, uso, &energia);
}
