#include "core/results/PanelCalificacion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "core/engine/Calificable.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/EscalaClases.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/FilasEscalas.h"

namespace resultados {

namespace {

// What sets a scale apart besides where it stands (FilasEscalas.h): the summary's figures it
// rates and how far its arrow and letter panel may go down (or up) the panel, clear of the lines
// and captions around it.
struct DatosEscala {
  int indicador;  // column of the class limits
  int fila;       // monthly row whose year value is rated (-1: the rated total)
  int maxFlecha;  // arrow top at most this (0: no cap)
  int maxPanel;   // letter panel top at most this
  int minPanel;   // letter panel top at least this (0: no floor)
};

constexpr DatosEscala kEscalas[kNumEscalas] = {
    {1, 33, 0, 236, 0},     // heating demand
    {2, 32, 0, 236, 0},     // cooling demand
    {3, 1, 512, 488, 0},    // heating CO2
    {4, 0, 512, 488, 0},    // cooling CO2
    {5, 2, 512, 488, 0},    // hot-water CO2
    {0, -1, 237, 214, 78},  // total CO2
};

constexpr unsigned kColoresClase[7] = {kColorClaseA, kColorClaseB, kColorClaseC, kColorClaseD,
                                       kColorClaseE, kColorClaseD, kColorClaseG};

const char* const kNoCalificada = "( - )";

}  // namespace

std::string F1(double x) { return std::isfinite(x) ? FloatToStrF(x, ffFixed, 5, 1) : "-"; }
std::string F2(double x) { return std::isfinite(x) ? FloatToStrF(x, ffFixed, 5, 2) : "-"; }

std::array<std::string, 7> TextosLimites(const float L[6], bool siete) {
  std::array<std::string, 7> t;
  t[0] = " < " + F1(L[0]);
  for (int k = 1; k < 4; ++k) t[k] = F1(L[k - 1]) + " < " + F1(L[k]);
  if (!siete) {
    // The five-class scale has no F or G: E from its lower limit up, however high.
    t[4] = ">= " + F1(L[3]);
    t[5] = " ";
    t[6] = " ";
    return t;
  }
  // The row of each class says what the class holds, as the rating gives the letters; an empty
  // class says nothing.
  const float desdeF = InicioClaseF(L), desdeG = InicioClaseG(L);
  t[4] = desdeF > L[3] ? F1(L[3]) + " < " + F1(desdeF) : " ";
  t[5] = desdeG > desdeF ? F1(desdeF) + " < " + F1(desdeG) : " ";
  t[6] = ">= " + F1(desdeG);
  return t;
}

EscalaCalificacion CalculaEscala(Escala escala, float v, const float L[6], const std::string& letra,
                                 const std::string& tipoCertificacion, bool terciario, bool sieteClases) {
  const int e = static_cast<int>(escala);
  const DatosEscala& d = kEscalas[e];
  EscalaCalificacion r;
  if (letra == kNoCalificada) {
    r.Calificada = false;
    return r;
  }
  // A new building is rated on five classes whatever the caller asks (EscalaClases.h).
  const bool siete = sieteClases && tipoCertificacion != "Nuevo";
  const float desdeF = InicioClaseF(L);
  const float desdeG = InicioClaseG(L);
  const std::array<std::string, 7> limites = TextosLimites(L, siete);
  std::copy(limites.begin(), limites.end(), r.Limites);
  r.TextoLetra = letra + " " + F1(v);

  // The letter printed is the class shown: its row, its colour, its limit text. Only a text that
  // names no class of the scale drawn (no rated building prints one) falls back on the value's
  // place among the limits: the first limit above the value decides, a value equal to a limit
  // being in the worse class; on the heating-demand scale a limit of 0 for E or F means the
  // class does not exist. A five-class scale ends at E.
  int clase = 6;
  for (int k = 0; k < 6; ++k) {
    if (escala == Escala::DemandaCalef && k >= 4 && !(L[k] > 0)) continue;
    if (v < L[k]) {
      clase = k;
      break;
    }
  }
  const int ultima = siete ? 6 : 4;
  const int impresa = IndiceClase(letra);
  clase = impresa >= 0 && impresa <= ultima ? impresa : std::min(clase, ultima);
  r.Clase = clase;
  r.Color = kColoresClase[clase];

  const float anchoG = terciario ? 0.5f : 40.0f;
  float inferior = clase == 0 ? 0.0f : L[clase - 1];
  float superior = clase == 6 ? L[5] + anchoG : L[clase];
  if (siete && clase >= 4) {
    const float desde[4] = {L[3], desdeF, desdeG, desdeG + anchoG};
    inferior = desde[clase - 4];
    superior = desde[clase - 3];
  }
  // The last band of a five-class scale is open above: without an E|F limit beyond its D|E one it
  // is as wide as band G.
  if (!siete && clase == 4 && !(superior > inferior)) superior = inferior + anchoG;
  // Equal bounds leave no room to place the value: the arrow stays at the band's top.
  float f = superior != inferior ? (v - inferior) / (superior - inferior) : 0.0f;
  if (f > 1) f = 1;
  // A value that is not a number (no rated building has one) stays at the band's top.
  if (std::isnan(f)) f = 0;
  if (f < -100.0f) f = -100.0f;
  r.Fraccion = f;

  // The arrow's tip goes down the bar of the class, kMargenPunta rows clear of either end, in
  // proportion to the value's place between the class's bounds; a value outside them (below 0 in
  // class A, above the F|G limit plus band G's width) stays at the end of that stretch. The letter
  // panel's middle follows the tip. The caps keep the arrow and the panel clear of the lines around
  // the scale, but never take them nearer an end of their class's bar than its margin: a tip or a
  // panel over the line between two classes would name neither.
  const FilasBarra barra = Barra(kFilasEscalas[e], clase);
  const int primeraPunta = barra.Primera + kMargenPunta, ultimaPunta = barra.Ultima - kMargenPunta;
  const float enBarra = std::clamp(f, 0.0f, 1.0f);
  const int filas = ultimaPunta - primeraPunta + 1;
  const int punta =
      std::min(primeraPunta + static_cast<int>(static_cast<float>(filas) * enBarra), ultimaPunta);
  int topFlecha = punta - kPuntaFlecha;
  if (d.maxFlecha != 0) topFlecha = std::min(topFlecha, d.maxFlecha);
  int topPanel = std::min(punta - kMedioPanelLetra, d.maxPanel);
  if (d.minPanel != 0) topPanel = std::max(topPanel, d.minPanel);
  r.TopFlecha = std::clamp(topFlecha, primeraPunta - kPuntaFlecha, ultimaPunta - kPuntaFlecha);
  r.TopPanel = std::clamp(topPanel, barra.Primera + kMargenPanel - kMedioPanelLetra,
                          barra.Ultima - kMargenPanel - kMedioPanelLetra);
  return r;
}

std::optional<unsigned> ColorLetraMaxima(const std::string& letra) {
  static const char* const kLetras = "ABCDEFG";
  if (letra.size() != 1) return std::nullopt;
  for (int k = 0; k < 7; ++k)
    if (letra[0] == kLetras[k]) return k == 5 ? kColorClaseE : kColoresClase[k];
  return std::nullopt;
}

namespace {

void Anade(std::string& servicio, const std::string& combustible) {
  if (servicio.empty() || servicio == combustible)
    servicio = combustible;
  else
    servicio = "Varios";
}

// The fuels one equipment record of service `s` adds to the three uses: the energy of each
// generator the calculation uses of it (DominioEquipos.h, RecorreGeneradores), for the uses whose
// floor the service serves (the calculation gives it none of the others' demand), but for a
// generator the calculation leaves out (no units, no energy of the list, no power, a fuel its kind
// does not burn) or one beyond its domain (a gas cooler at 2,65, a split drawing 1250 kW), which
// uses no energy: the lines name the fuels the run can have booked, rated or not.
void AnadeRegistro(const SistemaResidencial& s, const Instalaciones& r, CombustiblesServicios& c) {
  std::string* const porUso[3] = {&c.Refrigeracion, &c.Calefaccion, &c.ACS};  // by UsoServicio
  RecorreGeneradores(s.GetTipo(), r, [&](const GeneradorEquipo& g) {
    if (g.IndiceEnergia < 0 || !PuedeCubrir(g)) return;
    const bool usos[3] = {g.Refrigeracion, g.Calefaccion, g.ACS};
    for (int uso = 0; uso < 3; ++uso)
      if (usos[uso] && SueloServido(s, static_cast<UsoServicio>(uso)) > 0)
        Anade(*porUso[uso], kEnergias[g.IndiceEnergia]);
  });
}

}  // namespace

CombustiblesServicios CalculaCombustibles(const Edificio& edificio) {
  CombustiblesServicios c;
  for (int i = 0; i < edificio.GetNumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *edificio.GetSistemaResidencial(i);
    for (int k = 0; k < s.GetNumInstalaciones(); ++k) AnadeRegistro(s, *s.GetInstalaciones(k), c);
  }
  c.MaximoACS = RendimientoMaximo(edificio, UsoServicio::ACS);
  c.MaximoCalefaccion = RendimientoMaximo(edificio, UsoServicio::Calefaccion);
  c.MaximoRefrigeracion = RendimientoMaximo(edificio, UsoServicio::Refrigeracion);
  return c;
}

namespace {

// A seasonal efficiency as a line shows it: a finite number above 0 and at most `maximo` (none
// when `maximo` is 0), within the rounding of single-precision sums; else no figure.
std::optional<std::string> Eficiencia(const std::string& texto, float eta, float maximo) {
  if (!(eta > 0) || !std::isfinite(eta)) return std::nullopt;
  if (maximo > 0 && eta > maximo * 1.0001f) return std::nullopt;
  return texto + F2(eta);
}

}  // namespace

LineasServicio CalculaLineasServicio(const BaseCalculo& b, const CombustiblesServicios& comb, float A) {
  LineasServicio l;
  const bool conSuperficie = A > 0;

  // One of heating and cooling: the defined services' efficiency over the final energy they use,
  // and the default system's fixed efficiency and fuel.
  struct Uso {
    float final, defecto, definida, sinSistema, noAbastecida;
    const std::string& combustible;
    const char* textoBombaCalor;
    std::optional<std::string>&rend, &comb, &rendDef, &combDef, &global;
    const char *textoDef, *combustibleDef, *textoGlobal;
    float rendimientoDef, maximo;
  };
  Uso usos[2] = {
      {b.Mensual(7)[0], b.Mensual(30)[0], b.DemandaAbastecidaCalef, b.DemandaSinSistemaCalef,
       b.DemandaNoAbastecidaCalef, comb.Calefaccion, "COP estacional Sist.definido = ", l.RendCale,
       l.CombCale, l.RendCaleDef, l.CombCaleDef, l.RendCaleGlobal, "Rend. estacional Sist.defecto = ",
       "Gasóleo-C", "Rend estacional Global = ", 0.75f, comb.MaximoCalefaccion},
      {b.Mensual(6)[0], b.Mensual(31)[0], b.DemandaAbastecidaRefrig, b.DemandaSinSistemaRefrig,
       b.DemandaNoAbastecidaRefrig, comb.Refrigeracion,
       "EER sensible estacional Sist.definido = ", l.RendRefri, l.CombRefri, l.RendRefriDef, l.CombRefriDef,
       l.RendRefriGlobal, "EER sensible estacional Sist.defecto = ", "Electricidad",
       "Rend sensible estacional Global = ", 1.7f, comb.MaximoRefrigeracion},
  };
  for (Uso& u : usos) {
    if (u.final - u.defecto > 0) {
      if (conSuperficie) {
        const float eta = (u.definida / A) / (u.final - u.defecto);
        u.rend = Eficiencia(
            u.combustible == "Electricidad" ? u.textoBombaCalor : "Rend. estacional Sist.definido = ", eta,
            u.maximo);
      }
      u.comb = "Combust.Sist. definido = " + u.combustible;
    }
    if (u.defecto > 0) {
      u.rendDef = u.textoDef + F2(u.rendimientoDef);
      u.combDef = std::string("Combust.Sist. defecto = ") + u.combustibleDef;
    }
    if (u.comb && u.combDef && conSuperficie && u.final != 0) {
      u.global = Eficiencia(u.textoGlobal, ((u.definida + u.sinSistema + u.noAbastecida) / A) / u.final,
                            u.maximo > 0 ? std::max(u.maximo, u.rendimientoDef) : 0.0f);
    }
  }

  // Hot water: what the equipment met over the energy it used for it (per m2), and the default
  // system's share, as heating. When the equipment met it all, that is the year's demand over the
  // year's energy; otherwise the demand met over the energy of the fuels, summed by month (the
  // difference of the totals would lose a small part to rounding).
  const float finalACS = b.Mensual(8)[0], defectoACS = b.FinalACSDefecto[0];
  float servida = b.Mensual(34)[0], energia = finalACS;
  if (defectoACS > 0 || b.DemandaNoAbastecidaACS > 0) {
    servida = conSuperficie ? b.DemandaAbastecidaACS / A : 0.0f;
    energia = 0;
    for (int k = 0; k < 7; ++k)
      for (int m = 1; m <= 12; ++m) energia += b.Mensual(9 + 3 * k + 2)[m];
    energia = conSuperficie ? energia / A : 0.0f;
  }
  if (energia > 0) {
    l.RendACS = Eficiencia("Rend. estacional ACS = ", servida / energia, comb.MaximoACS);
    l.CombACS = "Combustible ACS = " + comb.ACS;
  }
  if (defectoACS > 0) {
    l.RendACSDef = "Rend. estacional Sist.defecto = " + F2(0.75f);
    l.CombACSDef = "Combust.Sist. defecto = Gasóleo-C";
    if (l.CombACS && finalACS != 0) {
      l.RendACSGlobal = Eficiencia("Rend estacional Global = ", b.Mensual(34)[0] / finalACS,
                                   comb.MaximoACS > 0 ? std::max(comb.MaximoACS, 0.75f) : 0.0f);
    }
  }

  if (conSuperficie) {
    for (const auto& [no, linea] : {std::pair{b.DemandaNoAbastecidaACS, &l.NoACS},
                                    std::pair{b.DemandaNoAbastecidaCalef, &l.NoCalor},
                                    std::pair{b.DemandaNoAbastecidaRefrig, &l.NoFrio}}) {
      const float u = no / A;
      if (u > 0.01f) *linea = "Demanda no abastecida = " + F2(u);
    }
  }
  return l;
}

namespace {

// A building that cannot be rated shows the sentence that says why and no figure of its run: no
// scale, letter or class colour, no gross hot-water demand and no unserved demand. The fuels and
// seasonal efficiencies of its services stay: they describe the equipment that met its demand (a
// record beyond its domain meets none and names no fuel: CalculaCombustibles).
void SinCifras(PanelCalificacion& p, const std::string& motivo) {
  p.SinCalificar = motivo;
  for (EscalaCalificacion& e : p.Escalas) {
    e = EscalaCalificacion{};
    e.Calificada = false;
  }
  p.BrutaACS.clear();
  p.ColorMaxima.reset();
  p.TextoLetraMaxima.clear();
  p.Lineas.NoACS.reset();
  p.Lineas.NoCalor.reset();
  p.Lineas.NoFrio.reset();
}

}  // namespace

PanelCalificacion CalculaPanel(const BaseCalculo& b, const std::string& tipologia,
                               const std::string& tipoCertificacion,
                               const CombustiblesServicios& combustibles, float superficie,
                               bool sieteClases) {
  PanelCalificacion p;
  int tipo = 0;
  TryStrToInt(tipologia, tipo);
  const bool terciario = tipo >= 2;
  p.BrutaACS = F1(b.DemandaACSAnual);
  p.Lineas = CalculaLineasServicio(b, combustibles, superficie);
  std::string motivo = MotivoIndicadoresNoValidos(b);
  if (motivo.empty()) motivo = b.AvisoCalificacion;
  if (!motivo.empty()) {
    SinCifras(p, motivo);
    return p;
  }
  const std::string* letras[kNumEscalas] = {&b.LetraDemandaCalef,    &b.LetraDemandaRefrig,
                                            &b.LetraEmisionesCalef,  &b.LetraEmisionesRefrig,
                                            &b.LetraEmisionesACS,    &b.LetraEmisionesTotales};
  for (int e = 0; e < kNumEscalas; ++e) {
    const DatosEscala& d = kEscalas[e];
    float limites[6];
    for (int k = 0; k < 6; ++k) limites[k] = b.LimiteClase(k, d.indicador);
    const float v = d.fila >= 0 ? b.Mensual(d.fila)[0] : b.EmisionesTotales;
    p.Escalas[e] = CalculaEscala(static_cast<Escala>(e), v, limites, *letras[e], tipoCertificacion, terciario,
                                 sieteClases);
  }
  p.ColorMaxima = ColorLetraMaxima(b.LetraEmisionesTotalesMax);
  p.TextoLetraMaxima = b.LetraEmisionesTotalesMax + " " + F1(b.EmisionesTotalesMax);
  return p;
}

PanelCalificacion CalculaPanel(const Edificio& edificio, const BaseCalculo& b) {
  const DatosGenerales dg = edificio.GetDatosGenerales();
  // The summary's demands are the whole building's, its per-m2 figures per m2 of the building.
  const float superficie = SuperficieEdificio(edificio);
  const ModosTrabajo modos =
      edificio.GetCalculo() != nullptr ? edificio.GetCalculo()->Modos() : ModosTrabajo{};
  PanelCalificacion p = CalculaPanel(b, dg.Tipologia, dg.TipoCertificacion, CalculaCombustibles(edificio),
                                     superficie, EscalaSieteClases(dg, modos));
  // The building's own data decide first: they may have changed since the summary was made.
  const std::string motivo = MotivoSinCalificacion(edificio);
  if (!motivo.empty()) SinCifras(p, motivo);
  // The records beyond their domain, when the reason is theirs and names more than one.
  if (const std::vector<EquipoImposible> imposibles = EquiposImposibles(edificio);
      !imposibles.empty() && motivo == MotivoEquiposImposibles(imposibles)) {
    const bool varios = std::any_of(imposibles.begin(), imposibles.end(), [&](const EquipoImposible& e) {
      return !e.MismoEquipo(imposibles.front());
    });
    if (varios) p.Imposibles = LineasEquiposImposibles(imposibles);
  }
  p.SinCobertura = LineasSinCobertura(edificio);
  // Without a building's measures its demand and energy are figures of no building.
  if (!MotivoSinMedidas(edificio).empty()) {
    LineasServicio& l = p.Lineas;
    for (std::optional<std::string>* linea :
         {&l.RendCale, &l.RendCaleGlobal, &l.RendRefri, &l.RendRefriGlobal, &l.RendACS, &l.RendACSGlobal})
      linea->reset();
  }
  return p;
}

}  // namespace resultados
