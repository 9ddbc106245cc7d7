// Sections 1 to 3 of the HE1 reports. The fixed texts are typed as they stand, blanks and typos
// included ("energo", "contínuo"): the certifier completes and signs the document.
#include "core/reports/SeccionesHE1.h"

#include <memory>
#include <stdexcept>

#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/AreasZona.h"
#include "core/reports/CondicionesEnero.h"
#include "core/reports/Impresor.h"
#include "core/reports/SeccionesComunes.h"

namespace {

// Every number in these sections goes through this format, general notation with five significant
// digits, so 0.5 is typed as "0.5".
std::string General(float v) { return FloatToStrF(v, ffGeneral, 5, 0); }

// Section 2 types each entry as its own paragraph, in this order, after the building's global
// data.
const char* const kNormativa[] = {
    "Al presente proyecto le es de aplicación la siguiente normativa energética:",
    "    - Real Decreto 314/2006 por el que se aprueba el Código Técnico de la",
    "      Edificación. Texto refundido con modificaciones del RD 1371/2007, de",
    "      19 de octubre, y corrección de errores del BOE de 25 de energo de 2008",
    "      en su Documento Básico de Ahorro de Energía."};

// The seven thermal bridges: label (padded so that the colons line up), psi and f of the
// construction options.
struct Puente {
  // Psi and F are pointers to members of Construccion, so one table serves all seven bridges and
  // LineasPuentesHE1 reads each value with o.*p.Psi and o.*p.F.
  const char* Rotulo;
  float Construccion::*Psi;
  float Construccion::*F;
};
// The order of these entries is the order of the bridge lines on the paper.
const Puente kPuentes[] = {
    {"            Puente térmico de la ventana (W/mK)     :  ", &Construccion::ULVentanas,
     &Construccion::FiVentanas},
    {"            Puente térmico forjado/muro (W/mK)     :  ", &Construccion::ULForjados,
     &Construccion::FiForjados},
    {"            Puente térmico cubierta (W/mK)             :  ", &Construccion::ULCubiertas,
     &Construccion::FiCubiertas},
    {"            Puente térmico suelo/exterior (W/mK)    :  ", &Construccion::ULSueloExterior,
     &Construccion::FiSueloExterior},
    {"            Puente térmico esquina saliente (W/mK) :  ", &Construccion::ULEsquinaSaliente,
     &Construccion::FiEsquinaSaliente},
    {"            Puente térmico pilar (W/mK)                   :  ", &Construccion::ULPilares,
     &Construccion::FiPilares},
    {"            Puente térmico terreno (W/mK)               :  ", &Construccion::ULSueloTerreno,
     &Construccion::FiSueloTerreno},
};

}  // namespace

// The function-local static is built once, on the first call, and the returned reference stays
// valid for the rest of the program.
const TextosHE1& TextosHE1Simplificado() {
  static const TextosHE1 t{"CUMPLIMIENTO DEL CTE-HE1 (Mediante método simplificado, Fichas)",
                           kHumedadCapitalSimplificado, true};
  return t;
}

// The general-method report names the January humidity line with its own label instead of
// kHumedadCapitalSimplificado.
const TextosHE1& TextosHE1General() {
  static const TextosHE1 t{"CUMPLIMIENTO DEL CTE-HE1 (Mediante método general)",
                           "La humedad relativa exterior de la capital de provincia en Enero(%) : ", false};
  return t;
}

// The sections read these copies instead of asking the building again, so one report uses one set
// of data; Base is copied only when a calculation exists, and otherwise keeps the value CopiasHE1
// gives it.
CopiasHE1 CopiasInformeHE1(const Edificio& e) {
  CopiasHE1 c;
  c.Generales = e.GetDatosGenerales();
  c.Lugar = e.GetLocalizacion();
  c.Obra = e.GetConstruccion();
  c.Clima = e.GetDatosClimaticos();
  if (e.GetCalculo() != nullptr) c.Base = e.GetCalculo()->GetBaseCalculo();
  return c;
}

// The title is bold at 13 points and is followed by two blank paragraphs before section 1.
void WriteTituloHE1(TImpresor& w, const TextosHE1& t) {
  w.SetFont("TimesRoman", "Bold", 1, 13, "Negro");
  w.WriteParagraph(t.Titulo);
  w.WriteParagraph(" ");
  w.WriteParagraph(" ");
}

void WriteSeccion1HE1(TImpresor& w, const CopiasHE1& c) {
  WriteIdentificacion(w, c.Generales, BloquesPartes());
}

void WriteSeccion2HE1(TImpresor& w, const TextosHE1& t, const CopiasHE1& c, const Edificio& e) {
  FuenteCuerpo(w);
  FuenteSeccion(w);
  w.WriteParagraph("2.     Datos globales");
  w.WriteParagraph(" ");

  // Climate data and zones.
  FuenteCuerpo(w);
  FuenteSubtitulo(w);
  w.WriteParagraph("Datos climáticos");
  FuenteCuerpo(w);
  w.WriteParagraph("");
  // The location lines take the province's name from the building and the rest from the
  // Localizacion copy.
  for (const std::string& l : LineasLugar(TFunBas::GetNombreProvincia(&e), c.Lugar)) w.WriteParagraph(l);

  // Condensation conditions: the class line, interior and January exterior lines.
  for (const std::string& l :
       LineasCondicionesEnero(c.Obra.Higrometria, c.Lugar.Altitud, c.Clima, t.HumedadCapital)) {
    // The class line and the interior and January exterior lines come from the hygrometry, the
    // altitude, the climate data and the variant's humidity label.
    w.WriteParagraph(l);
  }

  // Global data of the building: the floor and volume of its zones (the one zone's own in a
  // one-zone building), as the certificate and the envelope details of section 3 take them.
  FuenteSubtitulo(w);
  w.WriteParagraph("");
  w.WriteParagraph("Datos globales edificio");
  FuenteCuerpo(w);
  w.WriteParagraph("");
  int tipo = 0;
  // The building type is stored as text: "2" gives tipo 2, while any text that is not an integer
  // throws, so no type line is typed from a value that cannot be parsed.
  if (!TryStrToInt(c.Generales.Tipologia, tipo)) {
    throw std::runtime_error("El tipo de edificio de los datos generales (\"" + c.Generales.Tipologia +
                             "\") no es un número entero.");
  }
  w.WriteParagraph(LineaTipoEdificio(tipo));
  // The zone is summed from the building's zones, is owned here and is freed when section 2 ends.
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(e);
  w.WriteParagraph("    Superficie acondicionada (m2): " + General(zona->Superficie));
  w.WriteParagraph("    Volumen total (m3): " + General(zona->Volumen));
  w.WriteParagraph(" ");

  // Regulations.
  FuenteCuerpo(w);
  for (const char* p : kNormativa) w.WriteParagraph(p);
  w.WriteParagraph("");
}

// Each bridge line is its label, then psi, then "   f=" and f; a psi of 0.5 with an f of 0.7 ends
// in "0.5   f=0.7". The slab thickness, the pillar width and the option lines come before the
// bridges.
std::vector<std::string> LineasPuentesHE1(const Construccion& o) {
  std::vector<std::string> l;
  l.push_back("            Espesor forjado (m)     :  " + General(o.EspesorForjado));
  l.push_back("            Anchura pilar (m)       :  " + General(o.AnchuraPilar));
  for (const std::string& opcion : LineasOpcionesPuentes(o)) l.push_back(opcion);
  for (const Puente& p : kPuentes) l.push_back(p.Rotulo + General(o.*p.Psi) + "   f=" + General(o.*p.F));
  return l;
}

// The six pillar lengths are typed in the order N, O, SO, S, SE, E, each fixed with one decimal,
// so a length of 3 reads "Lp(N)=3.0".
std::string LineaLongitudesPilares(const BaseCalculo& b) {
  static const char* const kRotulos[6] = {
      "                Lp(N)=", "   Lp(O)=", "   Lp(SO)=", "   Lp(S)=", "   Lp(SE)=", "   Lp(E)="};
  std::string s;
  for (int k = 0; k < 6; ++k) s += kRotulos[k] + FloatToStrF(b.LongitudPilares[k], ffFixed, 5, 1);
  return s;
}

// paso is called after each detail is typed, with 3, 4 and 5 for roofs, walls and floors, and 6 +
// i for opening group i.
void WriteSeccion3HE1(TImpresor& w, const TextosHE1& t, const CopiasHE1& c, const Edificio& e,
                      const std::function<void(int k)>& paso) {
  FuenteCuerpo(w);
  FuenteSeccion(w);
  w.WriteParagraph("3.     Descripción de las características energéticas del edificio");
  w.WriteParagraph(" ");
  w.WriteParagraph("ENVOLVENTE");
  w.WriteParagraph(" ");

  // The opaque elements.
  struct Opaco {
    const char* Titulo;
    void (*Detalle)(TImpresor&);
  };
  // The captureless lambdas convert to plain function pointers, which lets the table be static
  // constexpr.
  static constexpr Opaco kOpacos[] = {
      {"Datos de cubiertas", [](TImpresor& x) { x.WriteDetalleCubiertas(); }},
      {"Datos de muros", [](TImpresor& x) { x.WriteDetalleMuros(); }},
      {"Datos de suelos", [](TImpresor& x) { x.WriteDetalleSuelos(); }},
  };
  int pasoOpaco = 3;
  for (const Opaco& opaco : kOpacos) {
    FuenteCuerpo(w);
    FuenteSubtitulo(w);
    w.WriteParagraph(opaco.Titulo);
    FuenteCuerpo(w);
    w.WriteParagraph("");
    opaco.Detalle(w);
    paso(pasoOpaco++);
    w.WriteParagraph("");
  }

  // The opening groups: the heading of each, then its windows detail.
  FuenteCuerpo(w);
  FuenteSubtitulo(w);
  w.WriteParagraph("Nº de grupos de huecos: " + std::to_string(e.GetNumHuecos()));
  // Groups are numbered from 1 on the paper, but GetHuecos takes the zero-based index i - 1; a
  // TipoHueco of 2 marks the group as a skylight.
  for (int i = 1; i <= e.GetNumHuecos(); ++i) {
    w.WriteParagraph("");
    FuenteCuerpo(w);
    FuenteSubtitulo(w);
    w.WriteParagraph("Datos de huecos grupo: " + std::to_string(i) +
                     (e.GetHuecos(i - 1)->TipoHueco == 2 ? "  Lucernario" : ""));
    FuenteCuerpo(w);
    w.WriteParagraph("");
    w.WriteDetalleHuecosHE1(i);
    // Group 1 reports step 7, after the opaque steps 3 to 5.
    paso(6 + i);
  }

  // Thermal bridges, in the small font.
  w.WriteParagraph("");
  FuenteSubtitulo(w);
  w.WriteParagraph("");
  w.WriteParagraph("Datos de puentes térmicos");
  FuentePequena(w);
  w.WriteParagraph("");
  for (const std::string& l : LineasPuentesHE1(c.Obra)) w.WriteParagraph(l);
  w.WriteParagraph("");
  // Only the exact text "Estimados" selects the estimated-lengths wording; any other mode uses the
  // plain wording.
  w.WriteParagraph(
      c.Obra.ModoLongitudPilares == "Estimados"
          ? "            Las longitudes de los pilares estimados al exterior (no esquinas) son (m) :  "
          : "            Las longitudes de los pilares al exterior (no esquinas) son (m) :  ");
  FuentePequena(w);
  w.WriteParagraph(LineaLongitudesPilares(c.Base));
  // The variant's flag decides whether section 3 ends with a blank paragraph in the body font.
  if (t.BlancoFinalSeccion3) {
    FuenteCuerpo(w);
    w.WriteParagraph(" ");
  }
}
