// What the results panel says of the records the calculation leaves out, against what the run
// booked (DominioEquipos.h, EquiposSinCobertura; calculo::Cobertura): every record that was given
// demand of a use and met none of it is named (or lies beyond its domain, which stops the rating),
// no record named met any of a use it is named for, and what each line says met its demand is
// what the run booked: the records it names met some of that use, and the default system is named
// exactly when some of the demand passed on was left to it (the use then shows unmet demand). A
// line that says the record got no demand got none. The texts are read as the user reads them.
// The tests check it over the fixtures and the calculation fuzz over its mutated projects.
#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"

namespace cobertura_dicha {

// One clause of a line: its uses, what it says met their demand (the records it names, the
// default system), or that there was none to meet.
struct ClausulaLeida {
  std::vector<int> Usos;  // UsoServicio
  std::vector<std::string> Nombres;
  bool Defecto = false, SinDemanda = false;
};

inline std::vector<int> UsosDeTexto(const std::string& t) {
  std::vector<int> usos;
  if (t.find("calefacción") != std::string::npos) usos.push_back(static_cast<int>(UsoServicio::Calefaccion));
  if (t.find("refrigeración") != std::string::npos)
    usos.push_back(static_cast<int>(UsoServicio::Refrigeracion));
  if (t.find("ACS") != std::string::npos) usos.push_back(static_cast<int>(UsoServicio::ACS));
  return usos;
}

// The clauses of the part of a line after its reason, separated by "; ".
inline std::vector<ClausulaLeida> LeeClausulas(const std::string& destino) {
  std::vector<ClausulaLeida> clausulas;
  static const std::regex demanda(R"(^su demanda de (.+?) (la cubre|la cubren|pasa) (.*)$)");
  static const std::regex nombre("\"([^\"]*)\"");
  size_t inicio = 0;
  while (inicio <= destino.size()) {
    const size_t fin = std::min(destino.find("; ", inicio), destino.size());
    const std::string t = destino.substr(inicio, fin - inicio);
    ClausulaLeida c;
    std::smatch m;
    if (std::regex_match(t, m, demanda)) {
      c.Usos = UsosDeTexto(m[1].str());
      const std::string resto = m[3].str();
      for (auto i = std::sregex_iterator(resto.begin(), resto.end(), nombre); i != std::sregex_iterator();
           ++i)
        c.Nombres.push_back((*i)[1].str());
      c.Defecto = resto.find("sistema por defecto") != std::string::npos;
    } else {
      c.Usos = UsosDeTexto(t);
      c.SinDemanda = true;
    }
    clausulas.push_back(std::move(c));
    inicio = fin + 2;
  }
  return clausulas;
}

// Whether use `uso` (UsoServicio) is one of the uses of the kind of service `s`: hot water of the
// hot-water kinds, heating of the heating kinds, cooling of the cooling kinds; a service of no
// known kind (a file that lost its kind) has the heating and cooling of the floors it serves.
inline bool UsoDelTipo(const SistemaResidencial& s, int uso) {
  const std::string& tipo = s.GetTipo();
  const bool acs = uso == static_cast<int>(UsoServicio::ACS);
  const bool calefaccion = uso == static_cast<int>(UsoServicio::Calefaccion);
  if (tipo == "ACS") return acs;
  if (tipo == "ACS+Calefaccion") return acs || calefaccion;
  if (tipo == "Calefaccion") return calefaccion;
  if (tipo == "Refrigeracion") return uso == static_cast<int>(UsoServicio::Refrigeracion);
  if (tipo == "Calefaccion+Refrigeracion") return !acs;
  return !acs && SueloServido(s, static_cast<UsoServicio>(uso)) > 0;
}

// Whether record `k` of service `s` is one that should meet use `uso`: it has a generator of the
// use and none of its generators of the use is beyond its domain, or it has no generator at all
// and the use is one of its service's kind. A heating unit in a service of heating and cooling
// passes the cooling on, as it should; so does a record of no generator in a hot-water service
// with the heating of the floor that service also serves, as its water heaters do.
inline bool DebeCubrir(const SistemaResidencial& s, int k, int uso) {
  bool generadores = false, sirve = false, imposible = false;
  RecorreGeneradores(s.GetTipo(), *s.GetInstalaciones(k), [&](const GeneradorEquipo& g) {
    generadores = true;
    const bool delUso = uso == 0 ? g.Refrigeracion : uso == 1 ? g.Calefaccion : g.ACS;
    sirve = sirve || delUso;
    imposible = imposible || (delUso && !MotivoGeneradorImposible(g).empty());
  });
  if (!generadores) return UsoDelTipo(s, uso);
  return sirve && !imposible;
}

// The records of service `s` a cited text points at, as a reader of the paper finds them: "n.º 3"
// is the third, and a record whose name reads as the text, blanks around it aside, is one too. A
// text that points at none or at more than one names no record a reader can tell apart.
inline std::vector<int> RegistrosCitados(const SistemaResidencial& s, const std::string& cita) {
  const auto visible = [](std::string t) {
    static const std::regex blancos("^(?:\\s|\xC2\xA0)+|(?:\\s|\xC2\xA0)+$");
    return std::regex_replace(t, blancos, "");
  };
  std::vector<int> registros;
  for (int j = 0; j < s.GetNumInstalaciones(); ++j) {
    const std::string nombre = visible(s.GetInstalaciones(j)->NombreEquipo);
    if (cita == "n.º " + std::to_string(j + 1) || (!nombre.empty() && nombre == visible(cita)))
      registros.push_back(j);
  }
  return registros;
}

// A finding: its kind and what shows it.
using Incoherencia = std::pair<std::string, std::string>;

// What the panel's `lineas` (PanelCalificacion::SinCobertura) of building `e`, whose last run is
// `b`, say against that run; empty when all holds.
inline std::vector<Incoherencia> Incoherencias(const Edificio& e, const BaseCalculo& b,
                                               const std::vector<std::string>& lineas) {
  std::vector<Incoherencia> fallos;
  // The panel names the records left out of a building it rates, and the certificate of a building
  // not rated gives the reason instead: a building of a vast demand (a floor of 1E-30 m2) has
  // figures that a record's few kW no longer change.
  if (!MotivoSinCalificacion(e, b).empty()) return fallos;
  const calculo& c = *e.GetCalculo();
  const std::vector<EquipoSinCobertura> lista = EquiposSinCobertura(e);
  if (lineas.size() != lista.size()) {
    fallos.emplace_back(
        "el panel no nombra cada equipo que no cubre demanda",
        std::to_string(lineas.size()) + " líneas para " + std::to_string(lista.size()) + " equipos");
    return fallos;
  }
  const char* const kUsos[3] = {"refrigeración", "calefacción", "ACS"};
  const float noAbastecida[3] = {b.DemandaNoAbastecidaRefrig, b.DemandaNoAbastecidaCalef,
                                 b.DemandaNoAbastecidaACS};
  const auto cifra = [](double x) { return FloatToStr(static_cast<float>(x)); };
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      const CoberturaRegistro* cob = c.Cobertura(s, k);
      if (cob == nullptr) {
        fallos.emplace_back("el cálculo no da las cifras de un equipo", servicio.GetNombre());
        return fallos;
      }
      for (int uso = 0; uso < 3; ++uso) {
        const bool nombrado = std::any_of(lista.begin(), lista.end(), [&](const EquipoSinCobertura& x) {
          return x.IndiceServicio == s && x.IndiceEquipo == k && x.Usos[uso];
        });
        const std::string quien =
            "servicio \"" + servicio.GetNombre() + "\", equipo " + std::to_string(k + 1) + ", " + kUsos[uso] +
            ": recibe " + cifra(cob->Recibida[uso]) + " kWh, cubre " + cifra(cob->Cubierta[uso]) + " kWh";
        if (nombrado && cob->Cubierta[uso] > 0)
          fallos.emplace_back("un equipo nombrado como que no cubre demanda la cubre", quien);
        if (!nombrado && CuentaComoDemanda(cob->Recibida[uso], 0) && !(cob->Cubierta[uso] > 0) &&
            DebeCubrir(servicio, k, uso))
          fallos.emplace_back("un equipo no cubre demanda y nadie lo dice", quien);
      }
    }
  }
  for (size_t i = 0; i < lista.size(); ++i) {
    const EquipoSinCobertura& x = lista[i];
    const std::string& linea = lineas[i];
    const std::string cabeza =
        "Equipo \"" + x.Equipo + "\" (" + x.Servicio + "): " + kNoCubreDemanda + ": " + x.Motivo + "; ";
    if (linea.rfind(cabeza, 0) != 0 || linea.back() != '.') {
      fallos.emplace_back("línea del panel de un equipo que no cubre demanda mal formada", linea);
      continue;
    }
    const CoberturaRegistro& cob = *c.Cobertura(x.IndiceServicio, x.IndiceEquipo);
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(x.IndiceServicio);
    for (const ClausulaLeida& cl :
         LeeClausulas(linea.substr(cabeza.size(), linea.size() - cabeza.size() - 1))) {
      for (const int uso : cl.Usos) {
        const std::string que = linea + " [" + kUsos[uso] + ": recibe " + cifra(cob.Recibida[uso]) +
                                ", después " + cifra(cob.CubiertaDespues[uso]) + ", al sistema por defecto " +
                                cifra(cob.AlDefecto[uso]) + "]";
        if (!x.Usos[uso])
          fallos.emplace_back("la línea de un equipo que no cubre demanda habla de otro uso", que);
        if (cl.SinDemanda) {
          if (CuentaComoDemanda(cob.Recibida[uso], 0))
            fallos.emplace_back("la línea dice que no le llega demanda y le llega", que);
          continue;
        }
        const bool alDefecto = CuentaComoDemanda(cob.AlDefecto[uso], cob.Recibida[uso]);
        if (cl.Defecto != alDefecto)
          fallos.emplace_back(cl.Defecto ? "la línea nombra el sistema por defecto y no le llega nada"
                                         : "la línea calla el sistema por defecto y le llega demanda",
                              que);
        if (cl.Defecto && !(noAbastecida[uso] > 0))
          fallos.emplace_back(
              "la línea nombra el sistema por defecto y el uso no tiene demanda no abastecida", que);
        for (const std::string& n : cl.Nombres) {
          const std::vector<int> citados = RegistrosCitados(servicio, n);
          if (citados.size() != 1) {
            fallos.emplace_back("la línea nombra un equipo que no se distingue de otro",
                                que + " (" + n + ")");
            continue;
          }
          const int j = citados.front();
          const CoberturaRegistro* otro = c.Cobertura(x.IndiceServicio, j);
          if (j <= x.IndiceEquipo || otro == nullptr || !(otro->Cubierta[uso] > 0))
            fallos.emplace_back("la línea nombra un equipo que no cubre esa demanda", que + " (" + n + ")");
        }
        if (cl.Nombres.empty() && !cl.Defecto)
          fallos.emplace_back("la línea no dice qué cubre la demanda", que);
      }
    }
  }
  return fallos;
}

}  // namespace cobertura_dicha
