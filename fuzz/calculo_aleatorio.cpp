// A fuzz of the whole path from a project file to what the user reads, without any window: each
// run takes a fixture project, changes a few of its values (numbers for odd, extreme or
// non-numbers, lines dropped or repeated), opens it as the program does (LeeProyecto, with the
// calculation objects on the program's tables), runs the "Todo" calculation, works out the
// results panels (rating panel, emissions breakdown, monthly detail), the HE1 forms and the
// certificate's document, and looks at every figure shown. A run breaks the principle that no
// energy comes for free (tests/core/engine/PrincipioEnergia.h) when what it says the equipment met
// of a use has no final energy, or more than its fuels and electricity can give (heat from a fuel
// beyond 1,2 per unit of the fuel, from electricity beyond what the use's electric equipment
// reaches); a seasonal efficiency the panel shows outside that domain is a finding too, and so is
// a unit of known seasonal efficiency between 1,2 and 2 on a gaseous or liquid fuel that stops the
// rating (such machines exist: gas absorption heat pumps). A rated run has no generator that
// delivers less than a tenth of the energy it draws, by its own figures (PrincipioEnergia.h): a
// heat pump, air conditioner or electric heater, a boiler, a unit of known seasonal efficiency.
// Besides any number, a mutation sets an equipment figure (an efficiency, a power) to a small
// plausible one, to a fraction, to a thousand times its value (a power typed in W where the field
// takes kW) or to a count of 0, and another changes the energy of an equipment record to another of
// the list or to none.
//
// The records the calculation leaves out (DominioEquipos.h, EquiposSinCobertura): every record
// that was given demand of a use and met none of it must be named on the results panel (or lie
// beyond its domain, which stops the rating), none named may have met any, and what the panel's
// line says met its demand must be what the run booked: the records it names met some, and the
// default system is named exactly when some was left to it (and the use then shows unmet demand).
//
// Every run that calculates then opens its input once more and adds a hot-water service that
// serves no hot-water floor (electric water heaters or a combined gas boiler, with their storage
// tanks; a hot-water floor of 0, below 0 or not a number): such a service gets no hot water to
// meet and holds none for anybody, so the run's demands, final energies by fuel and use, CO2 and
// classes must come out the same, bit for bit. A difference is a finding.
//
//   calculo_aleatorio <runs> <seed> <database> <fixtures folder> [<work folder>]
//
// Each run's input is written to <work folder>/entrada.txt before it is opened, so that a crash
// (a sanitizer report) leaves the input that caused it. A run that takes more than 120 s is a
// hang: the input is kept as colgado-<run>.txt and the program stops. Findings that are not
// faults of this program's process (a non-finite or negative figure where the user reads one)
// are counted and the first of each kind printed with its input, kept as hallazgo-<run>.txt.
// Exit status: 0, or 1 when a run hung. Built with the sanitizers (TALVO_FUZZ, see the top-level
// CMakeLists.txt; float-cast-overflow included), a crash stops it with the sanitizer's report.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "../tests/core/engine/CertificadoSinVentanas.h"
#include "../tests/core/engine/CoberturaDicha.h"
#include "../tests/core/engine/PrincipioEnergia.h"
#include "core/engine/Calificable.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/calculo.h"
#include "core/he1/EvaluacionHE1.h"
#include "core/he1/SnapshotHE1.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/Dialogs.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/results/DesgloseEmisiones.h"
#include "core/results/DetalleResultados.h"
#include "core/results/PanelCalificacion.h"

using namespace resultados;

namespace {

namespace fs = std::filesystem;

std::string g_entrada;  // the input of the run in progress, for the hang handler
std::string g_carpeta;
int g_vuelta = 0;

void Colgado(int) {
  const std::string ruta = g_carpeta + "/colgado-" + std::to_string(g_vuelta) + ".txt";
  std::ofstream(ruta, std::ios::binary) << g_entrada;
  std::fprintf(stderr, "COLGADO: la vuelta %d pasa de 120 s; entrada en %s\n", g_vuelta, ruta.c_str());
  std::_Exit(1);
}

// Texts of a number line of a project file: a value line that reads as a number.
bool EsNumero(const std::string& linea) {
  static const std::regex numero(R"(^"?-?[0-9]+([.,][0-9]+)?"?$)");
  return std::regex_match(linea, numero);
}

const char* const kExtremos[] = {"NAN",   "INF",        "-INF",        "1e39",  "-1e39", "-1", "-0,5",  "0",
                                 "1e-30", "2147483647", "-2147483648", "99999", "1e9",   "",   "3.4e38"};

// A few changes of the input.
std::string Muta(const std::vector<std::string>& lineas, std::mt19937& azar) {
  std::vector<std::string> l = lineas;
  std::vector<size_t> numeros;
  for (size_t i = 2; i < l.size(); ++i)
    if (EsNumero(l[i])) numeros.push_back(i);
  const int cambios = 1 + static_cast<int>(azar() % 4);
  for (int c = 0; c < cambios && !l.empty(); ++c) {
    const unsigned tipo = azar() % 12;
    if (tipo == 11) {
      // An equipment figure (an efficiency, a power) set to a small plausible one: a boiler or a
      // stove at what only a heat pump reaches, a heater that gives more than it draws.
      std::vector<size_t> equipos;
      for (size_t i : numeros)
        if (l[i - 1].find("endimiento") != std::string::npos || l[i - 1].find("Pot") != std::string::npos)
          equipos.push_back(i);
      if (equipos.empty()) continue;
      const size_t i = equipos[azar() % equipos.size()];
      // Mostly 0 to 20; else one of a fuel-driven machine's (1,2 to 2), a fraction written for a
      // percentage, nothing at all, or the figure as written in a unit a thousand times smaller.
      const unsigned forma = azar() % 5;
      std::uniform_real_distribution<double> d(forma == 1 ? 1.2 : 0, forma == 1   ? 2.0
                                                                     : forma == 2 ? 1.0
                                                                                  : 20);
      std::string v = forma == 3 ? "0" : FloatToStrF(d(azar), ffFixed, 4, 3);
      if (forma == 4) {
        const bool comillas = l[i][0] == '"';
        const std::string escrito = l[i].substr(comillas ? 1 : 0, l[i].size() - (comillas ? 2 : 0));
        double x = 0;
        if (!TryStrToFloat(SwapDecimalSeparators(escrito), x) && !TryStrToFloat(escrito, x)) continue;
        v = FloatToStrF(1000 * x, ffGeneral, 6, 0);
      }
      l[i] = l[i][0] == '"' ? "\"" + v + "\"" : v;
    } else if (tipo == 9 && azar() % 2 == 0) {
      // A record's unit count set to 0: it covers nothing, whatever its figures.
      std::vector<size_t> cuentas;
      for (size_t i : numeros)
        if (l[i - 1].find("N equipos") != std::string::npos) cuentas.push_back(i);
      if (cuentas.empty()) continue;
      const size_t i = cuentas[azar() % cuentas.size()];
      l[i] = l[i][0] == '"' ? "\"0\"" : "0";
    } else if (tipo == 10) {
      // The energy of an equipment record changed to another of the list, or to none ("1", the
      // page's starting value): a unit of known seasonal efficiency then burns a fuel at what an
      // electric heat pump reaches, or uses no energy the calculation can book.
      static const char* const kEnergias[] = {"Electricidad", "GasNatural", "Gasoleo", "Fuel-oil",
                                              "GLP",          "Carbon",     "Biomasa", "1"};
      std::vector<size_t> energias;
      for (size_t i = 2; i < l.size(); ++i)
        for (const char* e : kEnergias)
          if (l[i] == e || l[i] == "\"" + std::string(e) + "\"") energias.push_back(i);
      if (energias.empty()) continue;
      const size_t i = energias[azar() % energias.size()];
      const std::string e = kEnergias[azar() % std::size(kEnergias)];
      l[i] = l[i][0] == '"' ? "\"" + e + "\"" : e;
    } else if (tipo < 8 && !numeros.empty()) {
      const size_t i = numeros[azar() % numeros.size()];
      const bool comillas = !l[i].empty() && l[i][0] == '"';
      std::string v;
      const unsigned forma = azar() % 5;
      if (forma == 4) {  // a small plausible figure: an efficiency, a power of a few kW
        std::uniform_real_distribution<double> d(0, 20);
        v = FloatToStrF(d(azar), ffFixed, 4, 2);
      } else if (forma == 0) {
        v = kExtremos[azar() % std::size(kExtremos)];
      } else if (forma == 1) {  // a plausible-looking value of another magnitude
        std::uniform_real_distribution<double> d(-1e4, 1e6);
        v = FloatToStrF(d(azar), ffGeneral, 6, 0);
      } else if (forma == 2) {  // the value scaled by a power of ten, or negated
        double x = 0;
        TryStrToFloat(SwapDecimalSeparators(l[i].substr(comillas ? 1 : 0, l[i].size() - (comillas ? 2 : 0))),
                      x) ||
            TryStrToFloat(l[i].substr(comillas ? 1 : 0, l[i].size() - (comillas ? 2 : 0)), x);
        const int e = static_cast<int>(azar() % 13) - 6;
        v = FloatToStrF((azar() % 3 == 0 ? -x : x) * std::pow(10.0, e), ffGeneral, 6, 0);
      } else {
        v = std::to_string(static_cast<int>(azar() % 2000) - 1000);
      }
      l[i] = comillas ? "\"" + v + "\"" : v;
    } else if (tipo == 8) {
      l.erase(l.begin() + static_cast<long>(2 + azar() % (l.size() - 2 > 0 ? l.size() - 2 : 1)));
      numeros.clear();
      for (size_t i = 2; i < l.size(); ++i)
        if (EsNumero(l[i])) numeros.push_back(i);
    } else {
      const size_t i = 2 + azar() % (l.size() > 2 ? l.size() - 2 : 1);
      if (i < l.size()) l.insert(l.begin() + static_cast<long>(i), l[i]);
    }
  }
  std::string texto;
  for (const std::string& s : l) texto += s + "\r\n";
  return texto;
}

struct Hallazgos {
  std::map<std::string, int> Cuenta;  // kind -> runs
  std::map<std::string, std::string> Primero;

  void Anota(const std::string& clase, const std::string& detalle) {
    if (Cuenta[clase]++ == 0) {
      Primero[clase] = detalle;
      const std::string ruta = g_carpeta + "/hallazgo-" + std::to_string(g_vuelta) + ".txt";
      std::ofstream(ruta, std::ios::binary) << g_entrada;
      std::printf("HALLAZGO %s (vuelta %d, entrada %s): %s\n", clase.c_str(), g_vuelta, ruta.c_str(),
                  detalle.c_str());
    }
  }
};

bool NoFinitoEnTexto(const std::string& t) {
  static const std::regex malo(R"((^|[^A-Za-z])(NAN|INF|nan|inf)([^A-Za-z]|$))");
  return std::regex_search(t, malo);
}
bool NegativoEnTexto(const std::string& t) {
  // A minus sign before a number, but not an angle ("Lamas verticales -60º") nor a latitude or an
  // altitude, which the value checker takes down to -90 and -1, nor a thermal bridge's linear
  // transmittance, which the program itself sets down to -0,05 (continuous slab fronts).
  static const std::regex negativo(R"((^|[\s:(=])-[0-9]+([.,][0-9]+)?(?!º|[0-9]))");
  static const std::regex valido(R"((latitud \(º\)|a\.s\.n\.m\. \(m\)|\(W/mK\)) *: +-)", std::regex::icase);
  return std::regex_search(t, negativo) && !std::regex_search(t, valido);
}

// The parties' data as the user typed them (a post code, a house number, a telephone): texts of
// the title page that the reports print as they are, not figures of the program.
bool TextoDeLasPartes(const std::string& t) {
  static const std::regex partes(
      R"(^\s*(NºExpediente|Título|Dirección|Localidad|Apellidos|Teléfono|Colegio profesional|Profesión|Empresa|Autor):)");
  return std::regex_search(t, partes);
}

// Looks at one shown text: `donde` names the place.
void MiraTexto(Hallazgos& h, std::map<std::string, bool>& vistos, const std::string& donde,
               const std::string& t) {
  if (TextoDeLasPartes(t)) return;
  if (NoFinitoEnTexto(t) && !vistos["nf" + donde]) {
    vistos["nf" + donde] = true;
    h.Anota("no finito en " + donde, t);
  }
  if (NegativoEnTexto(t) && !vistos["neg" + donde]) {
    vistos["neg" + donde] = true;
    h.Anota("negativo en " + donde, t);
  }
}
void MiraNumero(Hallazgos& h, std::map<std::string, bool>& vistos, const std::string& donde, float v) {
  if (!std::isfinite(v) && !vistos["nf" + donde]) {
    vistos["nf" + donde] = true;
    h.Anota("no finito en " + donde, FloatToStr(v));
  }
  if (v < 0 && !vistos["neg" + donde]) {
    vistos["neg" + donde] = true;
    h.Anota("negativo en " + donde, FloatToStr(v));
  }
}

// The seasonal efficiencies of the panel: each figure shown above 0 and within what the use's
// equipment can reach (a global line: or its default system).
void MiraEficiencias(Hallazgos& h, std::map<std::string, bool>& vistos, const Edificio& e,
                     const resultados::LineasServicio& l) {
  const struct {
    const std::optional<std::string>* linea;
    UsoServicio uso;
    float defecto;  // the default system's efficiency, for a global line; 0 for the others
  } lineas[] = {
      {&l.RendCale, UsoServicio::Calefaccion, 0},
      {&l.RendCaleGlobal, UsoServicio::Calefaccion, 0.75f},
      {&l.RendRefri, UsoServicio::Refrigeracion, 0},
      {&l.RendRefriGlobal, UsoServicio::Refrigeracion, 1.7f},
      {&l.RendACS, UsoServicio::ACS, 0},
      {&l.RendACSGlobal, UsoServicio::ACS, 0.75f},
  };
  for (const auto& k : lineas) {
    if (!k.linea->has_value()) continue;
    const std::string& t = **k.linea;
    const size_t igual = t.rfind("= ");
    double v = 0;
    const float maximo = std::max(RendimientoMaximo(e, k.uso), k.defecto);
    // The figure is written with two decimals: its rounding is forgiven (a true 0,003 reads 0,00).
    if (igual != std::string::npos && TryStrToFloat(t.substr(igual + 2), v) && v >= 0 && v <= maximo + 0.005)
      continue;
    const std::string clave = "ef" + t.substr(0, igual);
    if (vistos[clave]) continue;
    vistos[clave] = true;
    h.Anota("eficiencia del panel fuera de su dominio",
            t + " (sus equipos llegan a " + FloatToStr(maximo) + ")");
  }
}

// The column `campo` of form `f`, or -1.
int ColumnaFicha(Ficha f, const char* campo) {
  const auto& campos = FichasHE1()[static_cast<size_t>(f)].Campos;
  for (size_t i = 0; i < campos.size(); ++i)
    if (std::string(campos[i]) == campo) return static_cast<int>(i);
  return -1;
}

// The figures of the HE1 forms: none not finite, none negative (an area, U, factor or percentage
// cannot be) but where a figure may be so by its nature, and the shares within their domain: the
// enclosures' surface factor fRsi between 0 and 1, the openings' percentage of a facade at most
// 100.
void MiraFichasHE1(Hallazgos& h, std::map<std::string, bool>& vistos, const ResultadoHE1& he1) {
  const int f1 = ColumnaFicha(Ficha::Ficha3Cerra, "F1"), f2 = ColumnaFicha(Ficha::Ficha3Cerra, "F2");
  const int frsiMin = ColumnaFicha(Ficha::Ficha3PTermicos, "FRSIMIN");
  const int porcentaje = ColumnaFicha(Ficha::FichaSuper, "POR_HUECOS");
  for (size_t k = 0; k < he1.Filas.size(); ++k) {
    const Ficha ficha = static_cast<Ficha>(k);
    for (const FilaFicha& fila : he1.Filas[k]) {
      // A row of the window contours carries the windows' bridge, which may be below 0 (see
      // NegativoEnTexto).
      const bool contorno = std::any_of(fila.begin(), fila.end(),
                                        [](const std::string& c) { return c.find("Cont.(*)") != c.npos; });
      for (size_t c = 0; c < fila.size(); ++c) {
        const std::string& celda = fila[c];
        const int columna = static_cast<int>(c);
        // The minimum surface factor of a January warmer than the coldest surface allowed is below
        // 0: every surface passes, and the form shows it with its sign.
        const bool minimo =
            (ficha == Ficha::Ficha3Cerra && columna == f2 && fila[static_cast<size_t>(f1)] == "fRsi,min") ||
            (ficha == Ficha::Ficha3PTermicos && columna == frsiMin);
        if ((contorno || minimo) && NegativoEnTexto(celda)) {
          if (NoFinitoEnTexto(celda)) MiraTexto(h, vistos, "las fichas HE1", celda);
          continue;
        }
        MiraTexto(h, vistos, "las fichas HE1", celda);
        double v = 0;
        const bool factor =
            ficha == Ficha::Ficha3Cerra && columna == f2 && fila[static_cast<size_t>(f1)] == "fRsi";
        const bool parte = ficha == Ficha::FichaSuper && columna == porcentaje;
        if (!(factor || parte) || !TryStrToFloat(celda, v)) continue;
        if ((factor && v > 1) || (parte && v > 100)) {
          if (vistos["dom" + celda]) continue;
          vistos["dom" + celda] = true;
          h.Anota("fichas HE1: cifra fuera de su dominio",
                  std::string(factor ? "fRsi " : "porcentaje de huecos ") + celda);
        }
      }
    }
  }
}

// A hot-water service that serves no hot-water floor, heated or cooled floor: either two electric
// water heaters ("ACS") or a combined gas boiler ("ACS+Calefaccion"), each unit with an 80-litre
// tank that loses heat (UA 1,1 W/K, kept at 55-65 degC). Its hot-water floor is 0, below 0 or not
// a number: none of them is a floor. `vuelta` picks which of the six, so that the mutations of
// the runs draw the same numbers as without this check.
SistemaResidencial* ServicioSinSuelo(int vuelta) {
  const bool mixto = vuelta % 2 == 1;
  const float suelos[] = {0.0f, -1.0f, std::nanf("")};
  auto* servicio = new SistemaResidencial("Sin suelo", suelos[(vuelta / 2) % std::size(suelos)], 0, 0,
                                          mixto ? "ACS+Calefaccion" : "ACS");
  Instalaciones r;
  for (std::string* bandera :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta})
    *bandera = "No";
  if (mixto) {
    r.Mixto = "Si";
    r.TipoCaldera = "Condensacion";
    r.CombustibleCaldera = "GasNatural";
    r.PotCalorNMixto = 24;
    r.RendNMixto = 105;
    r.TempImpulsionACS = 55;
    r.TempImpulsionCalefaccion = 70;
    r.NumEquiposMixto = 1;
  } else {
    r.ACS = "Si";
    r.TipoACS = "Electrica";
    r.CombustibleACS = "Electricidad";
    r.PotCalorNACS = 2;
    r.RendNACS = 100;
    r.NumEquiposACS = 2;
  }
  r.Acumulador = "Si";
  r.VolAcumulador = 80;
  r.UAAcumulador = 1.1f;
  r.TempConsignaBaja = 55;
  r.TempConsignaAlta = 65;
  servicio->AddInstalaciones(r);
  return servicio;
}

// The first figure that differs between two runs of the same building, by what the other services
// meet: the hot-water demand, the monthly rows (demand, final energy by fuel and use, CO2, primary
// energy), what was met and left to the default systems, the total CO2 and the classes; empty
// when none does. Figures compare bit for bit, so that a NaN is the same as itself.
std::string PrimeraDiferencia(const BaseCalculo& a, const BaseCalculo& b) {
  const auto distinto = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) != 0; };
  const auto texto = [](float x, float y) { return FloatToStr(x) + " / " + FloatToStr(y); };
  if (distinto(a.DemandaACSAnual, b.DemandaACSAnual))
    return "demanda bruta de ACS " + texto(a.DemandaACSAnual, b.DemandaACSAnual);
  for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila)
    for (int m = 0; m <= 12; ++m)
      if (distinto(a.Mensual(fila)[m], b.Mensual(fila)[m]))
        return "fila mensual " + std::to_string(fila) + ", entrada " + std::to_string(m) + ": " +
               texto(a.Mensual(fila)[m], b.Mensual(fila)[m]);
  for (int m = 0; m <= 12; ++m)
    if (distinto(a.FinalACSDefecto[m], b.FinalACSDefecto[m]))
      return "ACS del sistema por defecto, entrada " + std::to_string(m) + ": " +
             texto(a.FinalACSDefecto[m], b.FinalACSDefecto[m]);
  const std::pair<const char*, float BaseCalculo::*> sumas[] = {
      {"ACS abastecida", &BaseCalculo::DemandaAbastecidaACS},
      {"ACS no abastecida", &BaseCalculo::DemandaNoAbastecidaACS},
      {"calefacción abastecida", &BaseCalculo::DemandaAbastecidaCalef},
      {"refrigeración abastecida", &BaseCalculo::DemandaAbastecidaRefrig},
      {"emisiones totales", &BaseCalculo::EmisionesTotales}};
  for (const auto& [nombre, campo] : sumas)
    if (distinto(a.*campo, b.*campo)) return std::string(nombre) + " " + texto(a.*campo, b.*campo);
  const std::pair<const char*, std::string BaseCalculo::*> letras[] = {
      {"letra de emisiones de ACS", &BaseCalculo::LetraEmisionesACS},
      {"letra de emisiones de calefacción", &BaseCalculo::LetraEmisionesCalef},
      {"letra de emisiones de refrigeración", &BaseCalculo::LetraEmisionesRefrig},
      {"letra de emisiones totales", &BaseCalculo::LetraEmisionesTotales}};
  for (const auto& [nombre, campo] : letras)
    if (a.*campo != b.*campo) return std::string(nombre) + " " + a.*campo + " / " + b.*campo;
  return {};
}

// The run's input opened again with a service that serves no hot-water floor added, and run:
// a finding when anything the other services meet differs from `b`, the run without it.
void MiraServicioSinSuelo(Hallazgos& h, const std::string& ruta, const ContextoCalculo& contexto,
                          const BaseCalculo& b) {
  GestorEdifActivo gestor;
  ModosTrabajo modos;
  ContextoCalculo c = contexto;
  c.Modos = &modos;
  if (!LeeProyecto(ruta, gestor, c).Abierto) {
    h.Anota("la entrada no se abre la segunda vez", ruta);
    return;
  }
  Edificio& e = *gestor.m_activo;
  SistemaResidencial* servicio = ServicioSinSuelo(g_vuelta);
  const std::string cual =
      std::string(servicio->GetTipo()) + " de " + FloatToStr(servicio->GetSupACS()) + " m2";
  e.AddSistemaResidencial(servicio);
  Registrador registro;
  try {
    e.GetCalculo()->Run(registro, "Todo");
  } catch (const std::exception& error) {
    h.Anota("un servicio de ACS sin superficie impide el cálculo", cual + ": " + error.what());
    return;
  }
  const std::string diferencia = PrimeraDiferencia(b, e.GetCalculo()->GetBaseCalculo());
  if (!diferencia.empty())
    h.Anota("un servicio de ACS sin superficie cambia lo que abastecen los demás", cual + ": " + diferencia);
}

// The records left out, against the run (tests/core/engine/CoberturaDicha.h).
void MiraEquiposSinCobertura(Hallazgos& h, const Edificio& e, const BaseCalculo& b,
                             const std::vector<std::string>& lineas) {
  for (const auto& [clase, detalle] : cobertura_dicha::Incoherencias(e, b, lineas)) h.Anota(clase, detalle);
}

// A unit of known seasonal efficiency from 1,2 to 2 on a gaseous or liquid fuel is a real machine
// (a gas absorption heat pump, a double-effect absorption chiller): it never stops the rating.
void MiraMaquinasDeGas(Hallazgos& h, const Edificio& e, const std::string& motivo) {
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k)
      RecorreGeneradores(servicio.GetTipo(), *servicio.GetInstalaciones(k), [&](const GeneradorEquipo& g) {
        if (g.Clase != ClaseGenerador::Estacional || g.Energia != EnergiaGenerador::CombustibleFluido ||
            g.Unidades <= 0 || !(g.Rendimiento > kRendimientoMaximoCaldera) ||
            !(g.Rendimiento <= kRendimientoMaximoCombustibleFluido))
          return;
        if (!MotivoGeneradorImposible(g).empty() ||
            motivo.find("consumiendo " + g.TextoEnergia) != std::string::npos)
          h.Anota(
              "una máquina de gas entre 1,2 y 2 impide la calificación",
              servicio.GetNombre() + ": " + FloatToStr(g.Rendimiento) + " " + g.TextoEnergia + ": " + motivo);
      });
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(
        stderr, "uso: %s <vueltas> <semilla> <base de datos> <carpeta de proyectos> [<carpeta de trabajo>]\n",
        argv[0]);
    return 2;
  }
  const int vueltas = std::atoi(argv[1]);
  std::mt19937 azar(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  const fs::path base = argv[3];
  const fs::path proyectos = argv[4];
  g_carpeta = argc > 5
                  ? argv[5]
                  : (fs::temp_directory_path() / ("calculo-aleatorio-" + std::to_string(getpid()))).string();
  fs::create_directories(g_carpeta);

  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // findings show as they come
  SetMessageBoxHandler([](const std::string&, const std::string&, int) { return IDOK; });
  SetDecimalSeparator(',');
  // The database copied, so that nothing shipped is written to.
  const fs::path copia = fs::path(g_carpeta) / "talvo.sqlite";
  fs::copy_file(base, copia, fs::copy_options::overwrite_existing);
  SetDatabaseAlias("TALVO_FUZZ", copia.string());
  TTable clima, usos, zonas;
  for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName("TALVO_FUZZ");
  clima.SetTableName("VALENCIAM.DBF");
  usos.SetTableName("NuevoUsoControlM.DBF");
  zonas.SetTableName("zonaclimaticaM.DBF");

  std::vector<std::vector<std::string>> fixtures;
  for (const fs::path& carpeta : {proyectos, proyectos / "antiguos"}) {
    if (!fs::is_directory(carpeta)) continue;
    for (const auto& e : fs::directory_iterator(carpeta)) {
      if (e.path().extension() != ".txt") continue;
      std::vector<std::string> lineas;
      if (!ReadTextLines(e.path().string(), lineas, nullptr)) continue;
      if (!GeneracionLegible(ReconoceGeneracion(lineas).Generacion)) continue;
      fixtures.push_back(lineas);
    }
  }
  // Only the fixtures that open and calculate as they are: a mutation then tries what a value
  // does to a project that otherwise works.
  {
    std::vector<std::vector<std::string>> utiles;
    for (const std::vector<std::string>& lineas : fixtures) {
      std::string texto;
      for (const std::string& l : lineas) texto += l + "\r\n";
      std::ofstream(g_carpeta + "/entrada.txt", std::ios::binary) << Utf8ToCp1252(texto);
      GestorEdifActivo gestor;
      ModosTrabajo modos;
      const ResultadoApertura r = LeeProyecto(
          g_carpeta + "/entrada.txt", gestor,
          ContextoCalculo{.Modos = &modos, .TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas});
      if (!r.Abierto) continue;
      try {
        Registrador registro;
        gestor.m_activo->GetCalculo()->Run(registro, "Todo");
        utiles.push_back(lineas);
      } catch (const std::exception&) {
      }
    }
    std::printf("proyectos que se abren y calculan: %zu de %zu\n", utiles.size(), fixtures.size());
    fixtures = utiles;
  }
  if (fixtures.empty()) {
    std::fprintf(stderr, "no hay proyectos en %s\n", proyectos.c_str());
    return 2;
  }
  signal(SIGALRM, Colgado);

  Hallazgos h;
  int abiertos = 0, calculados = 0, rechazados = 0, errores = 0;
  const std::string ruta = g_carpeta + "/entrada.txt";
  for (g_vuelta = 1; g_vuelta <= vueltas; ++g_vuelta) {
    // The input is written in the program's own encoding (Windows-1252), as a project file is.
    g_entrada = Utf8ToCp1252(Muta(fixtures[azar() % fixtures.size()], azar));
    std::ofstream(ruta, std::ios::binary) << g_entrada;
    alarm(120);
    std::map<std::string, bool> vistos;
    GestorEdifActivo gestor;
    ModosTrabajo modos;
    const ResultadoApertura r = LeeProyecto(
        ruta, gestor,
        ContextoCalculo{.Modos = &modos, .TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas});
    if (!r.Abierto) {
      ++rechazados;
      if (std::getenv("CALCULO_ALEATORIO_MOTIVOS") != nullptr)
        std::printf("rechazo: %s\n", r.Mensaje.c_str());
      if (r.Mensaje.find("is not") != std::string::npos || r.Mensaje.find("invalid") != std::string::npos)
        h.Anota("mensaje en inglés al abrir", r.Mensaje);
      alarm(0);
      continue;
    }
    ++abiertos;
    Edificio& e = *gestor.m_activo;
    Registrador registro;
    try {
      e.GetCalculo()->Run(registro, "Todo");
      ++calculados;
    } catch (const std::exception& error) {
      ++errores;
      const std::string m = error.what();
      if (m.find("is not") != std::string::npos || m.find("invalid") != std::string::npos ||
          m.find("out of range") != std::string::npos)
        h.Anota("mensaje en inglés al calcular", m);
      alarm(0);
      continue;
    }
    const BaseCalculo& b = e.GetCalculo()->GetBaseCalculo();
    // No energy for free: each use's met demand has its final energy, within its equipment's domain.
    for (const std::string& f : principio_energia::Incumplimientos(e, b))
      h.Anota(f.find("sin energía") != std::string::npos
                  ? "demanda abastecida sin energía final"
                  : "demanda abastecida fuera del dominio de sus equipos",
              f);
    // No rated run has a generator far below any machine.
    for (const std::string& f : principio_energia::GeneradoresBajoDominio(e, b))
      h.Anota("un equipo que da menos de una décima de lo que consume se califica", f);
    // The results window: the rating panel, the emissions breakdown of every view, the detail.
    const resultados::PanelCalificacion panel = resultados::CalculaPanel(e, b);
    MiraEficiencias(h, vistos, e, panel.Lineas);
    MiraEquiposSinCobertura(h, e, b, panel.SinCobertura);
    MiraMaquinasDeGas(h, e, MotivoSinCalificacion(e, b));
    for (const resultados::EscalaCalificacion& esc : panel.Escalas) {
      MiraTexto(h, vistos, "el panel de calificación", esc.TextoLetra);
      for (const std::string& l : esc.Limites) MiraTexto(h, vistos, "los límites del panel", l);
    }
    MiraTexto(h, vistos, "el panel de calificación", panel.BrutaACS);
    for (const std::optional<std::string>* o :
         {&panel.Lineas.RendCale, &panel.Lineas.RendCaleDef, &panel.Lineas.RendCaleGlobal,
          &panel.Lineas.RendRefri, &panel.Lineas.RendRefriDef, &panel.Lineas.RendRefriGlobal,
          &panel.Lineas.RendACS, &panel.Lineas.NoCalor, &panel.Lineas.NoFrio, &panel.Lineas.NoACS})
      if (o->has_value()) MiraTexto(h, vistos, "las líneas de servicio del panel", **o);
    for (int vista = 0; vista < kNumVistasDesglose; ++vista) {
      const DesgloseEmisiones d = CalculaDesglose(e, b, registro, static_cast<VistaDesglose>(vista));
      for (const GraficaDesglose* g : {&d.Calefaccion, &d.Refrigeracion, &d.Total, &d.Servicio})
        for (const PorcionDesglose& p : g->Porciones)
          MiraNumero(h, vistos, "el desglose de emisiones", p.Valor);
    }
    const DetalleMensual detalle = CalculaDetalleMensual(e, b, -1);
    // Its bars keep the calculation's signs (the heating demand rows are negative), so only their
    // being finite is looked at; the totals under each chart are figures the user reads. A detail
    // without values shows only its reason.
    MiraTexto(h, vistos, "el motivo del detalle mensual", detalle.SinValores);
    const std::pair<const char*, const GraficaMensual*> graficas[] = {{"demanda", &detalle.Demanda},
                                                                      {"energía final", &detalle.Final},
                                                                      {"energía primaria", &detalle.Primaria},
                                                                      {"emisiones", &detalle.Emisiones}};
    for (const auto& [nombre, g] : graficas) {
      const std::string donde = std::string("el detalle mensual (") + nombre + ")";
      MiraTexto(h, vistos, donde, g->Titulo + " " + g->Subtitulo + " " + g->Pie);
      for (const auto& serie : g->Valores)
        for (const float v : serie)
          if (!std::isfinite(v)) MiraNumero(h, vistos, donde, v);
    }
    // The HE1 forms, as the window shows them at first (the integrated bridges counted) and
    // without them; like the window, only for a building it checks (one whose storeys are lower
    // than their slabs gets the reason, not forms).
    if (MotivoSinComprobacionHE1(e, b).empty())
      for (const bool puentes : {true, false}) MiraFichasHE1(h, vistos, EvaluaHE1(TomaSnapshotHE1(e, puentes)));
    // The certificate's document.
    std::string fallo;
    if (const auto textos = certificado_sin_ventanas::Textos(gestor, registro, g_carpeta, fallo)) {
      for (const std::string& t : *textos) MiraTexto(h, vistos, "el certificado", t);
    } else if (!fallo.empty()) {
      h.Anota("el certificado no se escribe", fallo);
    }
    // The same input with a hot-water service that serves no floor added.
    MiraServicioSinSuelo(h, ruta,
                         ContextoCalculo{.TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas}, b);
    alarm(0);
  }
  std::printf("\nvueltas %d: abiertos %d, rechazados al abrir %d, calculados %d, cálculos rechazados %d\n",
              vueltas, abiertos, rechazados, calculados, errores);
  for (const auto& [clase, n] : h.Cuenta)
    std::printf("  %-55s %6d vueltas; primera: %s\n", clase.c_str(), n, h.Primero[clase].c_str());
  return 0;
}
