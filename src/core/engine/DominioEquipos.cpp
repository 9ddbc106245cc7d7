// The domains of the generators, the records beyond them and the records left out; see
// DominioEquipos.h.
#include "core/engine/DominioEquipos.h"

#include <algorithm>

#include "core/engine/Calificable.h"
#include "core/engine/ServiciosACS.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"

namespace {

using I = Instalaciones;

bool Si(const std::string& flag) { return std::string_view(flag) == "Si"; }

bool EsTipoCaldera(std::string_view tipo) {
  return tipo == "Baja temperatura" || tipo == "Condensacion" || tipo == "Biomasa" ||
         tipo == "Convencional" || tipo == "Electrica";
}

// A derived figure as the messages write it: up to five significant digits, the user's decimal
// separator.
std::string Cifra(double x) { return FloatToStrF(x, ffGeneral, 5, 0); }
// A record's own figure as the messages write it: the text that reads back as the figure held
// (TextoRealCorto), as the "Equipos" page shows it; so that a figure beyond a bound never reads as
// the bound (an efficiency of 120,0001 % is not "120 %").
std::string Figura(float x) { return TextoRealCorto(x); }
// A ratio beside the bound `cota` it lies beyond: five significant digits, or as many more as it
// takes for the text to read beyond the bound as the message writes it (a ratio of 0,09999991 is
// not "0,1").
std::string CifraRazon(double razon, float cota) {
  const double escrita = DecimalDeReal(cota);  // 0,1, not the float's 0,100000001
  for (int digitos = 5; digitos < 17; ++digitos) {
    const std::string texto = FloatToStrF(razon, ffGeneral, digitos, 0);
    double leido = 0;
    if (TryStrToFloat(texto, leido) && (razon < escrita ? leido < escrita : leido > escrita)) return texto;
  }
  return FloatToStr(razon);
}

// The uses a generator serves.
struct Usos {
  bool acs = false, calefaccion = false, refrigeracion = false;
};
constexpr Usos kACS{true, false, false};
constexpr Usos kMixto{true, true, false};
constexpr Usos kCalefaccion{false, true, false};
constexpr Usos kRefrigeracion{false, false, true};

// Builds the generators of one record: its unit count for the service kind, the powers the open
// took as 0.
class Generadores {
 public:
  Generadores(const Instalaciones& r, int unidades, const std::function<void(const GeneradorEquipo&)>& visita)
      : r_(r), n_(unidades), visita_(visita) {}

  // A boiler of kind `tipo` burning `combustible`.
  void Caldera(bool soloACS, const std::string& tipo, Usos u, float I::*salida, float rendimiento,
               const std::string& combustible) {
    GeneradorEquipo g = Base(tipo == "Electrica" ? ClaseGenerador::CalderaElectrica : ClaseGenerador::Caldera,
                             u, salida, nullptr);
    g.Rendimiento = rendimiento;
    g.Tipo = tipo;
    g.TextoEnergia = combustible;
    g.IndiceEnergia = IndiceEnergiaCaldera(soloACS, tipo, combustible);
    g.Energia = EnergiaDeIndice(g.IndiceEnergia);
    visita_(g);
  }
  // An electric generator with a power pair.
  void Par(ClaseGenerador clase, Usos u, float I::*salida, float I::*consumida) {
    GeneradorEquipo g = Base(clase, u, salida, consumida);
    g.IndiceEnergia = 0;
    g.Energia = EnergiaGenerador::Electricidad;
    visita_(g);
  }
  void Estacional(Usos u, float rendimiento, const std::string& energia) {
    GeneradorEquipo g = Base(ClaseGenerador::Estacional, u, nullptr, nullptr);
    g.Rendimiento = rendimiento;
    g.TextoEnergia = energia;
    g.IndiceEnergia = IndiceEnergia(energia);
    g.Energia = EnergiaDeIndice(g.IndiceEnergia);
    visita_(g);
  }
  // The boiler or the heat pump of a record's generator kind: a combined one, or the water
  // radiators' one.
  void CalderaOBomba(const std::string& tipo, Usos u, float I::*potencia, float rendimiento, float I::*calor,
                     float I::*electrica) {
    if (EsTipoCaldera(tipo)) {
      Caldera(false, tipo, u, potencia, rendimiento, r_.CombustibleCaldera);
    } else if (tipo == "Bomba de calor") {
      Par(ClaseGenerador::BombaCalor, u, calor, electrica);
    }
  }
  void Radiadores() {
    CalderaOBomba(r_.TipoCaldera, kCalefaccion, &I::PotCalorNRadiad, r_.RendNRadiad, &I::CalorRadiaBC,
                  &I::WeRadiaBC);
  }
  void FrioSF() { Par(ClaseGenerador::Frio, kRefrigeracion, &I::PotSensibleFrio, &I::PotConsumidaFrio); }
  void FrioBC() { Par(ClaseGenerador::Frio, kRefrigeracion, &I::PotSensibleFrioBC, &I::PotConsumidaFrioBC); }
  void CalorBC() {
    Par(ClaseGenerador::BombaCalor, kCalefaccion, &I::PotTotalCalorBC, &I::PotConsumidaCalorBC);
  }
  void Joule() { Par(ClaseGenerador::Resistencias, kCalefaccion, &I::PotCalorJoule, &I::WeJoule); }

 private:
  GeneradorEquipo Base(ClaseGenerador clase, Usos u, float I::*salida, float I::*consumida) const {
    GeneradorEquipo g;
    g.Clase = clase;
    g.ACS = u.acs;
    g.Calefaccion = u.calefaccion;
    g.Refrigeracion = u.refrigeracion;
    g.Unidades = n_;
    if (salida != nullptr) {
      g.Salida = r_.*salida;
      g.SalidaTomadaCero = r_.TomadasCero.Tiene(salida);
    }
    if (consumida != nullptr) {
      g.Consumida = r_.*consumida;
      g.ConsumidaTomadaCero = r_.TomadasCero.Tiene(consumida);
    }
    return g;
  }

  const Instalaciones& r_;
  int n_;
  const std::function<void(const GeneradorEquipo&)>& visita_;
};

// A record's unit count for a service kind, and the uses the kind serves.
int UnidadesDeServicio(std::string_view servicio, const Instalaciones& r) {
  if (servicio == "ACS") return r.NumEquiposACS;
  if (servicio == "ACS+Calefaccion") return r.NumEquiposMixto;
  if (servicio == "Calefaccion") return r.NumEquiposCalefaccion;
  if (servicio == "Refrigeracion") return r.NumEquiposRefrigeracion;
  return r.NumEquiposCalefRefrig;
}
Usos UsosDeServicio(std::string_view servicio) {
  if (servicio == "ACS") return kACS;
  if (servicio == "ACS+Calefaccion") return kMixto;
  if (servicio == "Calefaccion") return kCalefaccion;
  if (servicio == "Refrigeracion") return kRefrigeracion;
  if (servicio == "Calefaccion+Refrigeracion") return {false, true, true};
  return {};
}

}  // namespace

int IndiceEnergia(std::string_view energia) {
  for (int k = 0; k < 7; ++k)
    if (energia == kEnergias[k]) return k;
  return -1;
}

EnergiaGenerador EnergiaDeIndice(int indice) {
  if (indice == 0) return EnergiaGenerador::Electricidad;
  if (indice >= 1 && indice <= 4) return EnergiaGenerador::CombustibleFluido;
  if (indice == 5 || indice == 6) return EnergiaGenerador::CombustibleSolido;
  return EnergiaGenerador::Ninguna;
}

EnergiaGenerador EnergiaDeTexto(const std::string& energia) {
  return EnergiaDeIndice(IndiceEnergia(energia));
}

int IndiceEnergiaCaldera(bool soloACS, std::string_view tipo, std::string_view combustible) {
  if (tipo == "Electrica") return 0;
  if (!soloACS && tipo == "Biomasa") return 6;
  const int k = IndiceEnergia(combustible);
  // Fuels only: a hot-water boiler burns the six, the combined and heating boilers all but biomass.
  return k >= 1 && k <= (soloACS ? 6 : 5) ? k : -1;
}

float RendimientoMaximoEstacional(EnergiaGenerador energia) {
  switch (energia) {
    case EnergiaGenerador::Electricidad:
      return kRendimientoMaximoBombaCalor;
    case EnergiaGenerador::CombustibleFluido:
      return kRendimientoMaximoCombustibleFluido;
    case EnergiaGenerador::CombustibleSolido:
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
  Generadores g(r, UnidadesDeServicio(servicio, r), visita);
  if (servicio == "ACS") {
    if (!Si(r.ACS)) return;
    if (r.TipoACS == "Convencional" || r.TipoACS == "Electrica")
      g.Caldera(true, r.TipoACS, kACS, &I::PotCalorNACS, r.RendNACS, r.CombustibleACS);
    if (r.TipoACS == "Bomba de calor") g.Par(ClaseGenerador::BombaCalor, kACS, &I::CalorACS, &I::WeACS);
  } else if (servicio == "ACS+Calefaccion") {
    if (Si(r.Mixto))
      g.CalderaOBomba(r.TipoCaldera, kMixto, &I::PotCalorNMixto, r.RendNMixto, &I::CalorMixto, &I::WeMixto);
  } else if (servicio == "Calefaccion") {
    if (Si(r.Radiadores)) {
      g.Radiadores();
    } else if (Si(r.Unizona)) {
      if (Si(r.Joule)) g.Joule();
      if (Si(r.RendCte)) g.Estacional(kCalefaccion, r.RendCalefaccion, r.CombustibleRendCteCalef);
    }
  } else if (servicio == "Refrigeracion") {
    if (Si(r.Unizona)) {
      if (Si(r.RendCte)) {
        g.Estacional(kRefrigeracion, r.RendRefrigeracion, r.CombustibleRendCteRefrig);
      } else if (Si(r.SF)) {
        g.FrioSF();
      }
    } else if (Si(r.Conductos) || Si(r.ExpDirecta)) {
      g.FrioSF();
    }
  } else if (servicio == "Calefaccion+Refrigeracion") {
    // Cooling, then heating, as the generator model takes them.
    if (Si(r.Unizona)) {
      if (Si(r.RendCte) && Si(r.RendCteRefrigeracion)) {
        g.Estacional(kRefrigeracion, r.RendRefrigeracion, r.CombustibleRendCteRefrig);
      } else if (Si(r.BC)) {
        g.FrioBC();
      } else if (Si(r.SF)) {
        g.FrioSF();
      }
    } else {
      const std::string* tipo = Si(r.Conductos)    ? &r.ConductosTipo
                                : Si(r.ExpDirecta) ? &r.ExpDirectaTipo
                                                   : nullptr;
      if (tipo != nullptr && *tipo == "1") g.FrioBC();
      if (tipo != nullptr && *tipo == "0") g.FrioSF();
    }
    if (Si(r.Unizona)) {
      if (Si(r.RendCte) && Si(r.RendCteCalefaccion)) {
        g.Estacional(kCalefaccion, r.RendCalefaccion, r.CombustibleRendCteCalef);
      } else if (Si(r.Joule)) {
        g.Joule();
      } else if (Si(r.BC)) {
        g.CalorBC();
      }
    } else if (Si(r.Conductos)) {
      if (r.ConductosTipo == "1") g.CalorBC();
    } else if (Si(r.ExpDirecta)) {
      if (r.ExpDirectaTipo == "1") g.CalorBC();
    } else if (Si(r.Radiadores)) {
      g.Radiadores();
    }
  }
}

namespace {

// "de calefacción", "de refrigeración": the use of a seasonal-efficiency generator, which serves one.
std::string DeUso(const GeneradorEquipo& g) {
  return g.Calefaccion ? "de calefacción" : g.Refrigeracion ? "de refrigeración" : "de ACS";
}

// Why a boiler's efficiency below 10 % cannot be, with the reading that was probably meant.
std::string RendimientoCalderaBajo(const GeneradorEquipo& g) {
  std::string texto =
      "su rendimiento nominal es del " + Figura(g.Rendimiento) + " %, y ninguna caldera baja del 10 %";
  if (g.Rendimiento <= kRendimientoMaximoCaldera)
    texto += " (un rendimiento de " + Figura(g.Rendimiento) + " en tanto por uno es del " +
             Cifra(100.0 * g.Rendimiento) + " %)";
  return texto;
}

// After a pair below its domain whose power drawn, read as W, would put it within: "(una potencia
// eléctrica de 1250 W es de 1,25 kW)"; empty otherwise. `consumo` names the power drawn.
std::string ConsumoEnVatios(const GeneradorEquipo& g, const char* consumo, float maximo) {
  const float kw = g.Consumida / 1000;
  if (ParFueraDeDominio(g.Salida, kw, maximo)) return {};
  return std::string(" (") + consumo + " de " + Figura(g.Consumida) + " W es de " + Figura(kw) + " kW)";
}

// "su potencia calorífica (50 kW) entre su potencia eléctrica (1,5 kW) da un COP de 33,333" with
// the bound its kind passes or does not reach: a heat pump's or an air conditioner's pair beyond
// its domain.
std::string RazonPar(const GeneradorEquipo& g, const char* salida, const char* razon, const char* equipo,
                     float maximo) {
  const bool bajo = ParBajoDominio(g.Salida, g.Consumida);
  const std::string texto =
      std::string("su ") + salida + " (" + Figura(g.Salida) + " kW) entre su potencia eléctrica (" +
      Figura(g.Consumida) + " kW) da un " + razon + " de " +
      CifraRazon(static_cast<double>(g.Salida) / g.Consumida, bajo ? kRendimientoMinimoPar : maximo) +
      ", y " + equipo;
  if (!bajo) return texto + " pasa de 15";
  return texto + " baja de 0,1" + ConsumoEnVatios(g, "una potencia eléctrica", maximo);
}

}  // namespace

std::string MotivoGeneradorImposible(const GeneradorEquipo& g) {
  // A record of no units covers nothing: what its figures say is of no equipment.
  if (g.Unidades <= 0) return {};
  const float maximo = RendimientoMaximo(g);
  switch (g.Clase) {
    case ClaseGenerador::Caldera:
      if (RendimientoCalderaBajoDominio(g.Rendimiento)) return RendimientoCalderaBajo(g);
      if (RendimientoCalderaFueraDeDominio(g.Rendimiento, maximo))
        return "su rendimiento nominal es del " + Figura(g.Rendimiento) +
               " %, y ninguna caldera pasa del 120 %";
      break;
    case ClaseGenerador::CalderaElectrica:
      if (RendimientoCalderaBajoDominio(g.Rendimiento)) return RendimientoCalderaBajo(g);
      if (RendimientoCalderaFueraDeDominio(g.Rendimiento, maximo))
        return "su rendimiento nominal es del " + Figura(g.Rendimiento) +
               " %, y una caldera eléctrica no da más calor que la electricidad que consume (100 %)";
      break;
    case ClaseGenerador::Resistencias:
      if (ParBajoDominio(g.Salida, g.Consumida))
        return "su potencia (" + Figura(g.Salida) + " kW) es menos de una décima de su consumo (" +
               Figura(g.Consumida) +
               " kW), y ninguna resistencia eléctrica da menos de una décima de la electricidad que consume" +
               ConsumoEnVatios(g, "un consumo", maximo);
      if (ParFueraDeDominio(g.Salida, g.Consumida, maximo))
        return "su potencia (" + Figura(g.Salida) + " kW) supera su consumo (" + Figura(g.Consumida) +
               " kW), y una resistencia eléctrica no da más calor que la electricidad que consume";
      break;
    case ClaseGenerador::BombaCalor:
      if (ParFueraDeDominio(g.Salida, g.Consumida, maximo))
        return RazonPar(g, "potencia calorífica", "COP", "ninguna bomba de calor", maximo);
      break;
    case ClaseGenerador::Frio:
      if (ParFueraDeDominio(g.Salida, g.Consumida, maximo))
        return RazonPar(g, "potencia sensible de refrigeración", "EER", "ningún equipo de refrigeración",
                        maximo);
      break;
    case ClaseGenerador::Estacional: {
      // One without an energy is no impossible record: it covers nothing (EquiposSinCobertura).
      if (g.Energia == EnergiaGenerador::Ninguna) break;
      const std::string es = "su rendimiento estacional " + DeUso(g) + " es " + Figura(g.Rendimiento);
      if (RendimientoEstacionalBajoDominio(g.Rendimiento)) return es + ", y ningún equipo baja de 0,1";
      if (!RendimientoEstacionalFueraDeDominio(g.Rendimiento, maximo)) break;
      const std::string consumiendo = es + " consumiendo " + g.TextoEnergia;
      switch (g.Energia) {
        case EnergiaGenerador::CombustibleFluido:
          return consumiendo +
                 ", y ningún equipo que funciona con un combustible gaseoso o líquido pasa de 2";
        case EnergiaGenerador::CombustibleSolido:
          return consumiendo + ", y ningún equipo que quema un combustible sólido pasa de 1,2";
        case EnergiaGenerador::Electricidad:
          return consumiendo + ", y ningún equipo eléctrico pasa de 15";
        case EnergiaGenerador::Ninguna:
          break;
      }
      break;
    }
  }
  return {};
}

namespace {

// "su potencia calorífica es 0 kW", and when the open took it as 0, that it did.
std::string PotenciaNula(const char* que, float valor, bool tomadaCero) {
  std::string texto = std::string("su ") + que + " es " + Figura(valor) + " kW";
  if (tomadaCero) texto += " (el valor del fichero no era válido y se tomó 0 al abrirlo)";
  return texto;
}

// A record of no units, said without a negative count (a file's "-10" is no number of units).
std::string SinUnidades(int unidades) {
  return unidades == 0 ? "su número de equipos es 0" : "su número de equipos no es mayor que 0";
}

std::string ListaCombustiblesCaldera(bool soloACS) {
  return soloACS ? "GasNatural, Gasoleo, Fuel-oil, GLP, Carbon o Biomasa"
                 : "GasNatural, Gasoleo, Fuel-oil, GLP o Carbon";
}

}  // namespace

std::string MotivoSinCobertura(const GeneradorEquipo& g) {
  if (g.Unidades <= 0) return SinUnidades(g.Unidades);
  if (!MotivoGeneradorImposible(g).empty()) return {};
  switch (g.Clase) {
    case ClaseGenerador::Caldera:
      if (g.IndiceEnergia < 0)
        return "una caldera de tipo \"" + g.Tipo + "\" no funciona en el cálculo con " +
               (g.TextoEnergia.empty() ? std::string("un combustible sin indicar")
                                       : "\"" + g.TextoEnergia + "\"") +
               " (sólo con " + ListaCombustiblesCaldera(!g.Calefaccion) + ")";
      [[fallthrough]];
    case ClaseGenerador::CalderaElectrica:
      if (!(g.Salida > 0)) return PotenciaNula("potencia calorífica", g.Salida, g.SalidaTomadaCero);
      if (!(g.Rendimiento > 0)) return "su rendimiento nominal es del " + Figura(g.Rendimiento) + " %";
      break;
    case ClaseGenerador::Resistencias:
    case ClaseGenerador::BombaCalor:
      if (!(g.Consumida > 0))
        return PotenciaNula("potencia eléctrica consumida", g.Consumida, g.ConsumidaTomadaCero);
      if (!(g.Salida > 0)) return PotenciaNula("potencia calorífica", g.Salida, g.SalidaTomadaCero);
      break;
    case ClaseGenerador::Frio:
      if (!(g.Consumida > 0))
        return PotenciaNula("potencia consumida en refrigeración", g.Consumida, g.ConsumidaTomadaCero);
      if (!(g.Salida > 0))
        return PotenciaNula("potencia sensible de refrigeración", g.Salida, g.SalidaTomadaCero);
      break;
    case ClaseGenerador::Estacional:
      if (g.Energia == EnergiaGenerador::Ninguna) return "no indica su combustible";
      if (!(g.Rendimiento > 0))
        return "su rendimiento estacional " + DeUso(g) + " es " + Figura(g.Rendimiento);
      break;
  }
  return {};
}

bool PuedeCubrir(const GeneradorEquipo& g) {
  return MotivoSinCobertura(g).empty() && MotivoGeneradorImposible(g).empty();
}

namespace {

// "a", "a y b", "a, b y c".
std::string Enumera(const std::vector<std::string>& partes) {
  std::string texto;
  for (size_t i = 0; i < partes.size(); ++i)
    texto += (i == 0 ? "" : i + 1 == partes.size() ? " y " : ", ") + partes[i];
  return texto;
}

// A record's number in its service as the texts cite it: "n.º 2".
std::string NumeroDeEquipo(int k) { return "n.º " + IntToStr(k + 1); }

// A name as the paper shows it, without the blanks around it (spaces, tabs, line ends, no-break
// spaces), which print as nothing.
std::string_view NombreVisible(std::string_view nombre) {
  for (bool cambia = true; cambia;) {
    cambia = false;
    for (const std::string_view blanco : {" ", "\t", "\r", "\n", "\xC2\xA0"}) {
      for (; nombre.starts_with(blanco); cambia = true) nombre.remove_prefix(blanco.size());
      for (; nombre.ends_with(blanco); cambia = true) nombre.remove_suffix(blanco.size());
    }
  }
  return nombre;
}

bool Sirve(const GeneradorEquipo& g, int uso) {
  return uso == static_cast<int>(UsoServicio::ACS)           ? g.ACS
         : uso == static_cast<int>(UsoServicio::Calefaccion) ? g.Calefaccion
                                                             : g.Refrigeracion;
}

// Why a record covers nothing of each use (empty when it does not serve the use, when one of its
// generators of the use may cover some, or when one is beyond its domain).
struct UsosDeRegistro {
  std::string Motivo[3];
  bool Generadores = false;  // some generator was visited
};
UsosDeRegistro AnalizaRegistro(const SistemaResidencial& servicio, const Instalaciones& r) {
  const std::string& tipoServicio = servicio.GetTipo();
  UsosDeRegistro u;
  bool cubre[3] = {};
  RecorreGeneradores(tipoServicio, r, [&](const GeneradorEquipo& g) {
    u.Generadores = true;
    // An impossible generator has no reason here (MotivoSinCobertura): it is told apart, since
    // the building is not rated at all.
    const std::string motivo = MotivoSinCobertura(g);
    for (int uso = 0; uso < 3; ++uso) {
      if (!Sirve(g, uso)) continue;
      if (motivo.empty()) {
        cubre[uso] = true;
      } else if (u.Motivo[uso].empty()) {
        u.Motivo[uso] = motivo;
      }
    }
  });
  for (int uso = 0; uso < 3; ++uso)
    if (cubre[uso]) u.Motivo[uso].clear();
  if (!u.Generadores) {
    // Kind flags that make no generator of its service: left out of every use of the service. A
    // service of no known kind (a file that lost its kind) still gets the heating and cooling of
    // the floors it serves, which none of its records meets.
    const Usos usos = UsosDeServicio(tipoServicio);
    const bool conocido = usos.acs || usos.calefaccion || usos.refrigeracion;
    const bool sirve[3] = {conocido ? usos.refrigeracion : SueloRefrigeracionServido(servicio) > 0,
                           conocido ? usos.calefaccion : SueloCalefaccionServido(servicio) > 0, usos.acs};
    const int n = UnidadesDeServicio(tipoServicio, r);
    for (int uso = 0; uso < 3; ++uso) {
      if (!sirve[uso]) continue;
      u.Motivo[uso] = !conocido ? "su servicio no es de ningún tipo que el cálculo conozca"
                      : n <= 0  ? SinUnidades(n)
                                : "no es ningún tipo de equipo que el cálculo conozca para su servicio";
    }
  }
  return u;
}

}  // namespace

bool CitadoPorNombre(const SistemaResidencial& servicio, int k) {
  const std::string_view propio = NombreVisible(servicio.GetInstalaciones(k)->NombreEquipo);
  if (propio.empty()) return false;
  for (int j = 0; j < servicio.GetNumInstalaciones(); ++j) {
    if (j != k &&
        (NombreVisible(servicio.GetInstalaciones(j)->NombreEquipo) == propio || propio == NumeroDeEquipo(j)))
      return false;
  }
  return true;
}

std::string CitaEquipo(const SistemaResidencial& servicio, int k) {
  return CitadoPorNombre(servicio, k) ? servicio.GetInstalaciones(k)->NombreEquipo : NumeroDeEquipo(k);
}

std::vector<EquipoImposible> EquiposImposibles(const Edificio& e) {
  std::vector<EquipoImposible> lista;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      const Instalaciones& r = *servicio.GetInstalaciones(k);
      RecorreGeneradores(servicio.GetTipo(), r, [&](const GeneradorEquipo& g) {
        std::string motivo = MotivoGeneradorImposible(g);
        if (motivo.empty()) return;
        lista.push_back({s, k, servicio.GetNombre(), CitaEquipo(servicio, k), std::move(motivo)});
      });
    }
  }
  return lista;
}

std::string NombraEquipo(const EquipoImposible& e) {
  return "el equipo \"" + e.Equipo + "\" del servicio \"" + e.Servicio + "\"";
}

std::vector<std::string> LineasEquiposImposibles(const std::vector<EquipoImposible>& imposibles) {
  std::vector<std::string> lineas;
  for (const EquipoImposible& e : imposibles)
    lineas.push_back("Equipo \"" + e.Equipo + "\" (" + e.Servicio + "): no es posible: " + e.Motivo + ".");
  return lineas;
}

std::vector<EquipoSinCobertura> EquiposSinCobertura(const Edificio& e) {
  std::vector<EquipoSinCobertura> lista;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      const Instalaciones& r = *servicio.GetInstalaciones(k);
      const UsosDeRegistro u = AnalizaRegistro(servicio, r);
      const size_t primero = lista.size();
      // Heating first, then cooling, then hot water: the order the certificate names them.
      for (const int uso : {1, 0, 2}) {
        if (u.Motivo[uso].empty()) continue;
        auto igual = std::find_if(lista.begin() + static_cast<long>(primero), lista.end(),
                                  [&](const EquipoSinCobertura& x) { return x.Motivo == u.Motivo[uso]; });
        if (igual == lista.end()) {
          EquipoSinCobertura nuevo;
          nuevo.IndiceServicio = s;
          nuevo.IndiceEquipo = k;
          nuevo.Servicio = servicio.GetNombre();
          nuevo.Equipo = CitaEquipo(servicio, k);
          nuevo.Motivo = u.Motivo[uso];
          lista.push_back(std::move(nuevo));
          igual = lista.end() - 1;
        }
        igual->Usos[uso] = true;
      }
    }
  }
  return lista;
}

std::string UsosEnPalabras(const EquipoSinCobertura& e) {
  std::vector<std::string> usos;
  if (e.Usos[static_cast<int>(UsoServicio::Calefaccion)]) usos.emplace_back("calefacción");
  if (e.Usos[static_cast<int>(UsoServicio::Refrigeracion)]) usos.emplace_back("refrigeración");
  if (e.Usos[static_cast<int>(UsoServicio::ACS)]) usos.emplace_back("ACS");
  return Enumera(usos);
}

namespace {

// The records `desde` to `hasta` (not included) of a service that may meet use `uso`: those with a
// generator of the use that is neither left out nor beyond its domain.
std::vector<std::string> QueCubren(const SistemaResidencial& servicio, int desde, int hasta, int uso) {
  std::vector<std::string> nombres;
  for (int j = desde; j < hasta; ++j) {
    const Instalaciones& r = *servicio.GetInstalaciones(j);
    bool cubre = false;
    RecorreGeneradores(servicio.GetTipo(), r,
                       [&](const GeneradorEquipo& g) { cubre = cubre || (Sirve(g, uso) && PuedeCubrir(g)); });
    if (cubre) nombres.push_back(CitaEquipo(servicio, j));
  }
  return nombres;
}

const char* const kNombresUso[3] = {"refrigeración", "calefacción", "ACS"};

// Where the demand of a use of a record left out goes.
struct Destino {
  enum Clase {
    SinRefrigeracion,  // the climate zone has no cooling to meet
    SinSuperficie,     // its service serves no floor of the use
    SinDemanda,        // the run gave it none
    Anteriores,        // the run gave it none: the records before it met it all
    Siguientes,        // as the services are: it passes to the records after it, then the default system
    Cubren,            // in the run: the records after it met it all
    CubrenYDefecto,    // in the run: the records after it met some, the default system the rest
    Defecto,           // the default system
  } Clase = Defecto;
  std::vector<std::string> Nombres;  // the records after it
  // As the services are: records before it in its service may meet the use, so that only what
  // they leave reaches it.
  bool Previos = false;
  bool operator==(const Destino&) const = default;
};

// One clause per destination, the uses that share it together: "su demanda de calefacción y ACS
// la cubre el sistema por defecto".
std::string ClausulaDestino(const Destino& d, const std::string& usos) {
  const std::string suDemanda = "su demanda de " + usos;
  const std::string laQueLeDejan =
      "la demanda de " + usos + " que le dejen los equipos anteriores de su servicio";
  const bool uno = d.Nombres.size() == 1;
  switch (d.Clase) {
    case Destino::SinRefrigeracion:
      return "la refrigeración no se calcula en su zona climática";
    case Destino::SinSuperficie:
      return "su servicio no abastece superficie de " + usos;
    case Destino::SinDemanda:
      return "el cálculo no le da demanda de " + usos;
    case Destino::Anteriores:
      return "los equipos anteriores de su servicio cubren toda su demanda de " + usos;
    case Destino::Siguientes:
      return (d.Previos ? laQueLeDejan : suDemanda) + " pasa " + NombraEquipos(d.Nombres, true) +
             " de su servicio y, lo que " + (uno ? "este no cubra" : "estos no cubran") +
             ", al sistema por defecto";
    case Destino::Cubren:
      return suDemanda + (uno ? " la cubre " : " la cubren ") + NombraEquipos(d.Nombres) + " de su servicio";
    case Destino::CubrenYDefecto:
      return suDemanda + " la cubren " + NombraEquipos(d.Nombres) +
             " de su servicio y el sistema por defecto";
    case Destino::Defecto:
      break;
  }
  if (d.Previos) return laQueLeDejan + " pasa al sistema por defecto";
  return suDemanda + " la cubre el sistema por defecto";
}

// Where use `uso` of record `k` of service `s` goes in the run of `cobertura`, or as the services
// are without it.
Destino DestinoDeUso(const Edificio& e, int s, int k, int uso, const CoberturaDeRegistro& cobertura) {
  const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
  Destino d;
  const CoberturaRegistro* c = cobertura ? cobertura(s, k) : nullptr;
  const bool sinDemanda = c != nullptr && !CuentaComoDemanda(c->Recibida[uso], 0);
  if (c == nullptr || sinDemanda) {
    if (uso == static_cast<int>(UsoServicio::Refrigeracion) &&
        ZonaSinRefrigeracion(e.GetLocalizacion().ZonaClimatica)) {
      d.Clase = Destino::SinRefrigeracion;
    } else if (!(SueloServido(servicio, static_cast<UsoServicio>(uso)) > 0)) {
      d.Clase = Destino::SinSuperficie;
    } else if (sinDemanda) {
      d.Clase = Destino::SinDemanda;
      for (int j = 0; j < k; ++j)
        if (const CoberturaRegistro* antes = cobertura(s, j); antes != nullptr && antes->Cubierta[uso] > 0)
          d.Clase = Destino::Anteriores;
    } else {
      d.Nombres = QueCubren(servicio, k + 1, servicio.GetNumInstalaciones(), uso);
      if (!d.Nombres.empty()) d.Clase = Destino::Siguientes;
      d.Previos = !QueCubren(servicio, 0, k, uso).empty();
    }
    return d;
  }
  // The records after it that met some of what it passed on.
  if (CuentaComoDemanda(c->CubiertaDespues[uso], c->Recibida[uso])) {
    for (int j = k + 1; j < servicio.GetNumInstalaciones(); ++j)
      if (const CoberturaRegistro* despues = cobertura(s, j);
          despues != nullptr && despues->Cubierta[uso] > 0)
        d.Nombres.push_back(CitaEquipo(servicio, j));
  }
  if (!d.Nombres.empty())
    d.Clase =
        CuentaComoDemanda(c->AlDefecto[uso], c->Recibida[uso]) ? Destino::CubrenYDefecto : Destino::Cubren;
  return d;
}

}  // namespace

std::string NombraEquipos(const std::vector<std::string>& nombres, bool trasA) {
  std::vector<std::string> citados;
  for (const std::string& n : nombres) citados.push_back("\"" + n + "\"");
  return (nombres.size() == 1 ? (trasA ? "al equipo " : "el equipo ")
                              : (trasA ? "a los equipos " : "los equipos ")) +
         Enumera(citados);
}

std::string DestinoSinCobertura(const Edificio& e, const EquipoSinCobertura& s,
                                const CoberturaDeRegistro& cobertura) {
  std::vector<std::pair<Destino, std::string>> clausulas;  // destination, uses
  for (const int uso : {1, 0, 2}) {
    if (!s.Usos[uso]) continue;
    const Destino d = DestinoDeUso(e, s.IndiceServicio, s.IndiceEquipo, uso, cobertura);
    auto igual =
        std::find_if(clausulas.begin(), clausulas.end(), [&](const auto& c) { return c.first == d; });
    if (igual == clausulas.end()) {
      clausulas.emplace_back(d, kNombresUso[uso]);
    } else {
      igual->second += std::string(" y ") + kNombresUso[uso];
    }
  }
  std::string texto;
  for (const auto& [destino, usos] : clausulas)
    texto += (texto.empty() ? "" : "; ") + ClausulaDestino(destino, usos);
  return texto;
}

std::string LineaSinCoberturaApertura(const Edificio& e, const EquipoSinCobertura& s) {
  return "Servicio \"" + s.Servicio + "\", equipo \"" + s.Equipo + "\" (" + UsosEnPalabras(s) +
         "): " + kNoCubreDemanda + ": " + s.Motivo + "; " + DestinoSinCobertura(e, s) + ".";
}

CoberturaDeRegistro CoberturaDeCorrida(const Edificio& e) {
  const calculo* c = e.GetCalculo();
  if (c == nullptr) return {};
  return [c](int servicio, int equipo) { return c->Cobertura(servicio, equipo); };
}

std::vector<std::string> LineasSinCobertura(const Edificio& e) {
  std::vector<std::string> lineas;
  const CoberturaDeRegistro cobertura = CoberturaDeCorrida(e);
  for (const EquipoSinCobertura& s : EquiposSinCobertura(e))
    lineas.push_back("Equipo \"" + s.Equipo + "\" (" + s.Servicio + "): " + kNoCubreDemanda + ": " +
                     s.Motivo + "; " + DestinoSinCobertura(e, s, cobertura) + ".");
  return lineas;
}

bool HayEquiposPorCorregir(const Edificio& e) {
  // Hot-water services none of which serves a floor leave the building unrated for a reason the
  // "Equipos" page corrects too.
  return !EquiposImposibles(e).empty() || !EquiposSinCobertura(e).empty() ||
         (TieneSistemaACS(e) && !AbasteceACS(e));
}

namespace {

float MaximoDeUso(const Edificio& e, UsoServicio uso, const EnergiaGenerador* energia) {
  float maximo = 0;
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial& servicio = *e.GetSistemaResidencial(s);
    if (!(SueloServido(servicio, uso) > 0)) continue;
    for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) {
      RecorreGeneradores(servicio.GetTipo(), *servicio.GetInstalaciones(k), [&](const GeneradorEquipo& g) {
        if (Sirve(g, static_cast<int>(uso)) && (energia == nullptr || g.Energia == *energia))
          maximo = std::max(maximo, RendimientoMaximo(g));
      });
    }
  }
  return maximo;
}

}  // namespace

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

float RendimientoMaximo(const Edificio& e, UsoServicio uso) { return MaximoDeUso(e, uso, nullptr); }

float RendimientoMaximo(const Edificio& e, UsoServicio uso, EnergiaGenerador energia) {
  return MaximoDeUso(e, uso, &energia);
}
