// Totals and section drawing of a layered composition (at most ten layers).
//
// The callers read a composition's layer records into texts, one per field and layer (Ini,
// Espesor, K, Resist, Den, Resisv) plus the surface coefficients he and hi, and pass them in.
// The layers counted are those before the first empty initials text. Numbers are read with
// ParseReal, so a decimal comma or point is accepted; sums run in single precision.
//
// The section drawing is described here as a plan (which pictures, at which sizes, in which
// order); the window layer loads the pictures and paints it. Walls are drawn as bands side by
// side at 2 px per cm, roofs and floors as bands stacked from the top at 1 px per cm, a soil
// layer "TT" of a floor at most 20 px high. Picture paths are relative to the program folder and
// written as the program always wrote them ("\Bmp\", "\bmp\", ".BMP"); NativePath finds them
// without regard to case.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "FunBas.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Materials of the library that have a texture of their own.
const char* const kInicialesConDibujo[] = {
    "AC", "AE", "AF", "AI", "AL", "AP", "AR", "AS", "BA", "BC", "BE", "BH", "BM", "BR", "BT", "BU", "BX",
    "CA", "CC", "CD", "CS", "CL", "CX", "CG", "CM", "CN", "CO", "CR", "CU", "CV", "CZ", "ED", "EE", "EP",
    "ES", "EY", "FA", "FC", "FD", "FE", "FH", "FM", "FS", "GN", "GR", "HA", "HL", "HM", "LA", "LC", "LI",
    "LH", "LM", "LN", "LP", "LS", "MB", "MC", "MF", "MH", "MN", "MO", "MP", "MR", "MS", "MT", "MU", "MV",
    "MW", "MY", "NE", "NI", "PA", "PB", "PC", "PD", "PE", "PF", "PI", "PL", "PM", "PN", "PP", "PR", "PS",
    "PT", "PU", "PV", "PX", "RA", "RC", "RD", "RE", "RF", "RH", "RM", "RP", "RS", "RT", "SC", "SF", "SG",
    "SI", "SL", "SX", "TC", "TD", "TH", "TI", "TP", "TV", "TR", "TT", "VI", "XP", "XX", "ZI"};
static_assert(std::size(kInicialesConDibujo) == 117);

const char kVacio[] = "\\Bmp\\Materiales\\vacio.bmp";
const char kTerrenoPared[] = "\\Bmp\\Materiales\\TerrenoPared.BMP";
const char kTerrenoSuelo[] = "\\Bmp\\MaterialesT\\TerrenoSuelo.BMP";
const char kSinDibujoPared[] = "\\Bmp\\Materiales\\CapaSinDibujo.bmp";
const char kSinDibujoSuelo[] = "\\Bmp\\MaterialesT\\CapaSinDibujo.bmp";

// Drawing sizes.
constexpr int kAltoPared = 74;     // px, height of a wall section
constexpr int kAnchoSuelo = 200;   // px, width of a roof or floor section
constexpr int kAltoMaximoTT = 20;  // px, soil layer of a floor
// A band is never drawn larger than this, so that a thickness typed in metres by mistake
// (the checker allows up to 9999 m) cannot ask for a picture of millions of pixels.
constexpr int kPixelesMaximosBanda = 4000;

// Texture of a material, relative to the program folder.
std::string DibujoCapa(const std::string& iniciales, const std::string& tipo) {
  std::string limpias;
  for (char c : iniciales)
    if (c != '\\') limpias.push_back(c);
  const char* carpeta = tipo == "Pared" ? "\\bmp\\Materiales\\" : "\\bmp\\MaterialesT\\";
  return carpeta + limpias + ".BMP";
}

int Pixeles(double valor) {
  if (!(valor > 0)) return 0;
  return static_cast<int>(std::min(valor, static_cast<double>(kPixelesMaximosBanda)));
}

}  // namespace

int TFunBas::NumeroCapas(const CapasTexto& ini) {
  for (int i = 0; i < 10; ++i)
    if (ini[i].empty()) return i;
  return 10;
}

float TFunBas::CalcUComposicion(const CapasTexto& ini, const std::string& hi, const CapasTexto& espesor,
                                const std::string& he, const CapasTexto& k, const CapasTexto& resist) {
  float r = 0;
  if (!he.empty() && ParseReal(he) != 0) r = 1 / ParseReal(he);
  if (!hi.empty() && ParseReal(hi) != 0) r += 1 / ParseReal(hi);
  const int n = NumeroCapas(ini);
  for (int i = 0; i < n; ++i) {
    const float conductividad = ParseReal(k[i]);
    r += conductividad != 0 ? ParseReal(espesor[i]) / conductividad : ParseReal(resist[i]);
  }
  // No layer and no surface coefficient: there is no resistance and no transmittance to give.
  if (r == 0) return 0;
  return 1 / r;
}

float TFunBas::CalcPesoComposicion(const CapasTexto& ini, const CapasTexto& espesor, const CapasTexto& den) {
  float suma = 0;
  const int n = NumeroCapas(ini);
  for (int i = 0; i < n; ++i) suma += ParseReal(espesor[i]) * ParseReal(den[i]);
  return suma;
}

float TFunBas::CalcResisvaporComposicion(const CapasTexto& ini, const CapasTexto& espesor,
                                         const CapasTexto& resisv) {
  float suma = 0;
  const int n = NumeroCapas(ini);
  for (int i = 0; i < n; ++i) suma += ParseReal(espesor[i]) * ParseReal(resisv[i]);
  return suma;
}

float TFunBas::CalcEspesorComposicion(const CapasTexto& ini, const CapasTexto& espesor) {
  float suma = 0;
  const int n = NumeroCapas(ini);
  for (int i = 0; i < n; ++i) suma += ParseReal(espesor[i]);
  return suma;
}

std::string TFunBas::GetCapaPicturePath(const std::string& carpetaPrograma, const std::string& iniciales,
                                        const std::string& tipo) {
  return carpetaPrograma + DibujoCapa(iniciales, tipo);
}

int TFunBas::HasCapaPicture(const std::string& iniciales) {
  for (const char* c : kInicialesConDibujo)
    if (iniciales == c) return 1;
  return 0;
}

std::string TFunBas::GetNombreCapa(const std::string& iniciales, float espesor) {
  const int mm = static_cast<int>(static_cast<double>(espesor) * 1000 + 0.3);
  const std::string relleno = mm >= 100 ? "" : mm >= 10 ? "0" : "00";
  return iniciales + relleno + std::to_string(mm);
}

PlanComposicion TFunBas::PlanDibujoComposicion(const std::string& codigoCerramiento, const CapasTexto& ini,
                                               const CapasTexto& espesor) {
  const std::string familia = GetFamiliaCerramiento(codigoCerramiento);
  const bool pared = familia == "MuroExt" || familia == "MuroInt" || familia == "MuroTerr";

  PlanComposicion plan;
  plan.Tipo = pared ? "Pared" : "Suelo";
  plan.Fondo = kVacio;
  plan.CreceHaciaDerecha = pared;
  plan.AnchoInicial = pared ? 0 : kAnchoSuelo;
  plan.AltoInicial = pared ? kAltoPared : 0;

  if (codigoCerramiento == "MuroTerr1" || codigoCerramiento == "MuroTerr2")
    plan.Bandas.push_back({kTerrenoPared, "", -1, -1});

  const char* sinDibujo = pared ? kSinDibujoPared : kSinDibujoSuelo;
  const int n = NumeroCapas(ini);
  for (int i = 0; i < n; ++i) {
    BandaDibujo banda;
    if (HasCapaPicture(ini[i])) {
      banda.Fichero = DibujoCapa(ini[i], plan.Tipo);
      banda.FicheroSustituto = sinDibujo;
    } else {
      banda.Fichero = sinDibujo;
    }
    const double grosor = StrToFloat(espesor[i]);  // m
    if (pared) {
      banda.Ancho = Pixeles(grosor * 100 * 2 + 0.004);
    } else {
      banda.Alto = Pixeles(grosor * 100 + 0.004);
      if (ini[i] == "TT") banda.Alto = std::min(banda.Alto, kAltoMaximoTT);
    }
    plan.Bandas.push_back(banda);
  }

  if (codigoCerramiento == "SueloTerr1" || codigoCerramiento == "SueloTerr2" ||
      codigoCerramiento == "SueloTerr3")
    plan.Bandas.push_back({kTerrenoSuelo, "", -1, -1});
  return plan;
}
