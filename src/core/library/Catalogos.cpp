// The construction library's fixed lists and rules; see Catalogos.h.
#include "core/library/Catalogos.h"

#include <cmath>

#include "core/funbas/FunBas.h"
#include "core/platform/db/DB.h"
#include "core/platform/text/SysUtils.h"

namespace biblioteca {
namespace {

struct Familia {
  const char* nombre;
  const char* tabla;
  std::vector<std::string> subtipos;
};

// A function-local static, so the list is built once on first use and returned by reference.
const std::vector<Familia>& Familias() {
  static const std::vector<Familia> familias = {
      {"MuroExt",
       "MuroExt.db",
       {"Todos",
        "F1 Fábrica vista, sin cámara o con cámara de aire no ventilada, aislamiento por el interior",
        "F2 Fábrica vista, con cámara de aire ventilada, aislamiento por el interior",
        "F3 Fábrica con revestimiento contínuo, sin cámara o con cámara de aire no ventilada, aislamiento "
        "por "
        "el interior",
        "F4 Fábrica con revestimiento contínuo, sin cámara o con cámara de aire no ventilada, aislamiento "
        "por "
        "el exterior",
        "F5 Fábrica con revestimiento contínuo, con cámara de aire ventilada, aislamiento por el interior",
        "F6 Fábrica con revestimiento discontínuo, sin cámara o con cámara de aire no ventilada, aislamiento "
        "por el interior",
        "F7 Fábrica con revestimiento discontínuo, con cámara de aire ventilada, aislamiento por el interior",
        "F8 Fábrica con revestimiento discontínuo, con cámara de aire ventilada, aislamiento por el exterior",
        "F9 Fábrica sin aislamiento", "F10 Fachada ventilada ligera",
        "F11 Fachada ligera. No ventilada. Panel sándwich con alma aislante",
        "F12 Fachada de paneles prefabricados de hormigón. No ventilada. Aislamiento por el interior",
        "F13 Fachada de hormigón visto, armado in situ. No ventilada. Aislamiento por el interior",
        "F14 Otra"}},
      {"MuroInt",
       "MuroInt.db",
       {"Todos", "P1 Partición con elemento base de una hoja", "P2 Partición con elemento base de dos hojas",
        "P3 Partición de dos hojas de fábrica con bandas elásticas",
        "P4 Partición de entramado autoportante metálico", "P5 Otra"}},
      {"MuroTerr", "MuroTerr.db", {"Todos", "MT1", "MT2 Otra"}},
      {"TechoExt",
       "TechoExt.db",
       {"Todos", "C1 Plana transitable. No ventilada. Solado fijo",
        "C2 Plana transitable. No ventilada. Solado flotante", "C3 Plana transitable. Ventilada. Solado fijo",
        "C4 Plana transitable. Con cámara. Solado flotante",
        "C5 Plana no transitable. No ventilada. Grava. Invertida",
        "C6 Plana no transitable. No ventilada. Autoprotegida",
        "C8 Plana no transitable. Ventilada. Autoprotegida",
        "C12 Inclinada. Forjado horizontal. Ventilada. Con capa de protección", "C15 Otra"}},
      {"TechoInc",
       "TechoInc.db",
       {"Todos", "C9 Inclinada. Forjado inclinado. No ventilada. Con capa de protección",
        "C10 Inclinada. Forjado/tablero inclinado. No ventilada. Autoprotegida",
        "C11 Inclinada. Forjado inclinado. Ventilada. Con capa de protección",
        "C13 Inclinada. Ligera. No ventilada", "C15 Otra"}},
      {"TechoTerr",
       "TechoTerr.db",
       {"Todos", "C7 Plana no transitable. No ventilada. Ajardinada", "C15 Otra"}},
      {"TechoInt",
       "ForjadoInt.db",
       {"Todos", "SNH Suelo flotante en contacto con local no habitable", "SNH Otra"}},
      {"SueloExt", "SueloExt.db", {"Todos", "SE1", "SE2 Otra"}},
      {"SueloTerr", "SueloTerr.db", {"Todos", "ST1", "ST2 Otra"}},
  };
  return familias;
}

// Exact, case-sensitive match on the family name; nullptr when none matches, which the public
// lookups turn into empty results.
const Familia* BuscaFamilia(const std::string& familia) {
  for (const Familia& f : Familias())
    if (familia == f.nombre) return &f;
  return nullptr;
}

// These three texts are compared for exact equality by the group, initials and resistance lookups,
// so any change must be made here and not in separate copies.
const char kSinVentilar[] = "Cámara de aire sin ventilar";
const char kLigeramente[] = "Cámara de aire ligeramente ventilada";
const char kMuyVentilada[] = "Cámara de aire muy ventilada";

// The brick ranges: bounds lie just outside the limits named in the text, so that a thickness
// typed as a named limit is accepted.
const RangoLadrillo kRangosLadrillo[] = {
    {"Tabique de LH sencillo [40 mm < Espesor < 60 mm]", "Espesor entre 0,04 y 0,06 m)", 0.03999f, 0.06001f},
    {"Tabicón de LH doble [60 mm < E < 90 mm]", "Espesor entre 0,06 y 0,09 m)", 0.05999f, 0.09001f},
    {"Tabicón de LH triple [100 mm < E < 110 mm]", "Espesor entre 0,1 y 0,11 m)", 0.0999f, 0.11001f},
    {"Tabique de LH sencillo Gran Formato [40 mm < E < 60 mm]", "Espesor entre 0,04 y 0,06 m)", 0.03999f,
     0.06001f},
    {"Tabicón de LH doble Gran Formato 60 mm < E < 90 mm", "Espesor entre 0,06 y 0,09 m)", 0.05999f,
     0.09001f},
    {"Tabicón de LH triple Gran Formato 100 mm < E < 110 mm", "Espesor entre 0,1 y 0,11 m)", 0.0999f,
     0.11001f},
    {"1/2 pie LP métrico o catalán 40 mm < G < 60 mm", "Espesor entre 0,115 y 0,13 m)", 0.114999f, 0.13001f},
    {"1/2 pie LP métrico o catalán 60 mm < G < 80 mm", "Espesor entre 0,115 y 0,13 m)", 0.114999f, 0.13001f},
    {"1/2 pie LP métrico o catalán 80 mm < G < 100 mm", "Espesor entre 0,115 y 0,13 m)", 0.114999f, 0.13001f},
    {"1 pie LP métrico o catalán 40 mm < G < 60 mm", "Espesor entre 0,24 y 0,28 m)", 0.23999f, 0.28001f},
    {"1 pie LP métrico o catalán 60 mm < G < 80 mm", "Espesor entre 0,24 y 0,28 m)", 0.23999f, 0.28001f},
    {"1 pie LP métrico o catalán 80 mm < G < 100 mm", "Espesor entre 0,24 y 0,28 m)", 0.23999f, 0.28001f},
    {"1/2 pie LM métrico o catalán 40 mm < G < 50 mm", "Espesor entre 0,115 y 0,13 m)", 0.114999f, 0.13001f},
    {"1 pie LM métrico o catalán 40 mm < G < 50 mm", "Espesor entre 0,24 y 0,28 m)", 0.23999f, 0.28001f},
};

// Resistance by thickness band: e <= 0.01, <= 0.04, <= 0.09, above (m2K/W).
struct FilaRelleno {
  // Cavity initials, as produced by InicialesCamara for the catalogue.
  const char* ini;
  // True for the vertical (wall) families, as decided by FamiliaVertical.
  bool pared;
  // One resistance per thickness band: at most 0.01, at most 0.04, at most 0.09, and above.
  double r[4];
};
// Rows are matched on initials plus orientation; "CM" has the same value in every band and both
// orientations.
const FilaRelleno kRelleno[] = {
    {"CA", true, {0.15, 0.17, 0.18, 0.19}},    {"CA", false, {0.15, 0.16, 0.16, 0.18}},
    {"CV", true, {0.075, 0.085, 0.09, 0.095}}, {"CV", false, {0.075, 0.08, 0.08, 0.09}},
    {"CM", true, {0.05, 0.05, 0.05, 0.05}},    {"CM", false, {0.05, 0.05, 0.05, 0.05}},
};

// Resistance of a new thickness: e <= 0.01, 0.01 < e <= 0.1, e > 0.1 (m2K/W).
struct FilaNueva {
  // One of the three cavity group texts, compared exactly.
  const char* grupo;
  bool vertical;
  // Bands: at most 0.01, over 0.01 up to 0.1, and over 0.1.
  double r[3];
};
// A lightly ventilated horizontal cavity is the only row whose value drops and then rises across
// the bands.
const FilaNueva kNueva[] = {
    {kMuyVentilada, true, {0.05, 0.05, 0.05}},  {kMuyVentilada, false, {0.05, 0.05, 0.05}},
    {kLigeramente, true, {0.07, 0.085, 0.085}}, {kLigeramente, false, {0.085, 0.08, 0.09}},
    {kSinVentilar, true, {0.15, 0.17, 0.17}},   {kSinVentilar, false, {0.14, 0.16, 0.18}},
};

// Fixed format with one decimal.
std::string Centimetros(double cm) { return FloatToStrF(cm, ffFixed, 5, 1); }

}  // namespace

// Empty text for an unknown family.
std::string TablaFamilia(const std::string& familia) {
  const Familia* f = BuscaFamilia(familia);
  return f != nullptr ? f->tabla : "";
}

// A static empty list is returned for unknown families, so the returned reference never dangles.
const std::vector<std::string>& SubtiposFamilia(const std::string& familia) {
  static const std::vector<std::string> ninguno;
  const Familia* f = BuscaFamilia(familia);
  return f != nullptr ? f->subtipos : ninguno;
}

std::string CodigoSubtipo(const std::string& familia, const std::string& texto) {
  if (!EsSubtipoDeFamilia(familia, texto)) return "";
  return texto.substr(0, texto.find(' '));
}

bool EsSubtipoDeFamilia(const std::string& familia, const std::string& texto) {
  const std::vector<std::string>& lista = SubtiposFamilia(familia);
  for (size_t i = 1; i < lista.size(); ++i)
    if (lista[i] == texto) return true;
  return false;
}

// The subtype text is wrapped with QuotedStr, giving a filter of the form "Subtipo=" followed by
// the quoted text.
std::string FiltroSubtipo(const std::string& subtipo) { return "Subtipo=" + QuotedStr(subtipo); }

// Only these three families count as vertical; every other name, unknown ones included, is treated
// as horizontal.
bool FamiliaVertical(const std::string& familia) {
  return familia == "MuroExt" || familia == "MuroInt" || familia == "MuroTerr";
}

// Exact match on the three families listed; any other name returns false.
bool FamiliaConColor(const std::string& familia) {
  return familia == "MuroExt" || familia == "TechoExt" || familia == "TechoInc";
}

// The user list ignores vertical; the catalogue lists differ only in the masonry entries for walls
// and the slab entries for horizontal elements. The very ventilated cavity group appears in none
// of the lists.
const std::vector<std::string>& GruposMateriales(bool catalogo, bool vertical) {
  static const std::vector<std::string> verticales = {"Todos",
                                                      "Aislantes",
                                                      "Bituminosos",
                                                      kSinVentilar,
                                                      kLigeramente,
                                                      "Cauchos",
                                                      "Cerámicos",
                                                      "Enlucidos",
                                                      "Fábricas de bloque cerámico de arcilla aligerada",
                                                      "Fábricas de bloque de hormigón aligerado",
                                                      "Fábricas de bloque de hormigón convencional",
                                                      "Fábricas de ladrillo",
                                                      "Hormigones",
                                                      "Maderas",
                                                      "Metales",
                                                      "Morteros",
                                                      "Pétreos y suelos",
                                                      "Plásticos",
                                                      "Sellantes",
                                                      "Textiles",
                                                      "Vitreos",
                                                      "Yesos"};
  static const std::vector<std::string> horizontales = {"Todos",
                                                        "Aislantes",
                                                        "Bituminosos",
                                                        kSinVentilar,
                                                        kLigeramente,
                                                        "Cauchos",
                                                        "Cerámicos",
                                                        "Enlucidos",
                                                        "Forjados reticulares",
                                                        "Forjados unidireccionales",
                                                        "Hormigones",
                                                        "Losas alveolares",
                                                        "Maderas",
                                                        "Metales",
                                                        "Morteros",
                                                        "Pétreos y suelos",
                                                        "Plásticos",
                                                        "Sellantes",
                                                        "Textiles",
                                                        "Vitreos",
                                                        "Yesos"};
  static const std::vector<std::string> usuario = {"Todos", kSinVentilar, kLigeramente, "Otros"};
  if (!catalogo) return usuario;
  return vertical ? verticales : horizontales;
}

// True for the three cavity group texts, including the very ventilated one.
bool EsGrupoCamara(const std::string& grupo) {
  return grupo == kSinVentilar || grupo == kLigeramente || grupo == kMuyVentilada;
}

bool EsGrupoBloque(const std::string& grupo) {
  return grupo == "Fábricas de bloque cerámico de arcilla aligerada" ||
         grupo == "Fábricas de bloque de hormigón convencional" ||
         grupo == "Fábricas de bloque de hormigón aligerado";
}

// Non-cavity groups give ""; user materials get "XX" for every cavity kind. That value matches no
// kRelleno row, so ResistenciaCamaraCatalogo returns -1 for it.
std::string InicialesCamara(const std::string& grupo, bool catalogo) {
  if (!EsGrupoCamara(grupo)) return "";
  if (!catalogo) return "XX";
  if (grupo == kSinVentilar) return "CA";
  if (grupo == kLigeramente) return "CV";
  return "CM";
}

bool EsInicialesCamara(const std::string& ini) { return ini == "CA" || ini == "CV" || ini == "CM"; }

std::string FiltroMateriales(const std::string& familia, const std::string& grupo, int itemCTE) {
  std::string filtro;
  if (!grupo.empty() && grupo != "Todos") filtro = "Grupo=" + QuotedStr(grupo) + " and ";
  filtro += FamiliaVertical(familia) ? "Aplicacion='M'" : "Aplicacion='F'";
  filtro += itemCTE == 0 ? " and CTE='SI'" : " and CTE='NO'";
  return filtro;
}

// Bands close on their upper bound: e = 0.04 is band 1 and e = 0.05 band 2, so "CA" in a wall
// gives 0.18. Unknown initials return -1.
double ResistenciaCamaraCatalogo(const std::string& ini, const std::string& familia, double e) {
  const bool pared = FamiliaVertical(familia);
  const int banda = e <= 0.01 ? 0 : e <= 0.04 ? 1 : e <= 0.09 ? 2 : 3;
  for (const FilaRelleno& fila : kRelleno)
    if (ini == fila.ini && fila.pared == pared) return fila.r[banda];
  return -1;
}

// e = 0.1 still falls in the middle band, while e = 0.12 in a vertical unventilated cavity gives
// 0.17; a group with no row returns -1.
double ResistenciaCamaraNueva(const std::string& grupo, bool vertical, double e) {
  const int banda = e <= 0.01 ? 0 : e <= 0.1 ? 1 : 2;
  for (const FilaNueva& fila : kNueva)
    if (grupo == fila.grupo && fila.vertical == vertical) return fila.r[banda];
  return -1;
}

// Exact match on the full material text; nullptr when absent.
const RangoLadrillo* BuscaRangoLadrillo(const std::string& material) {
  for (const RangoLadrillo& rango : kRangosLadrillo)
    if (material == rango.material) return &rango;
  return nullptr;
}

// Groups other than brick are always admitted. A brick material with no range is rejected, and
// otherwise the inclusive bounds apply, so 0.06 m passes for the single hollow-brick range.
bool EspesorNuevoAdmitido(const std::string& grupo, const std::string& material, float e) {
  if (grupo != "Fábricas de ladrillo") return true;
  const RangoLadrillo* rango = BuscaRangoLadrillo(material);
  return rango != nullptr && e >= rango->minimo && e <= rango->maximo;
}

// True only when HasCapaPicture returns exactly 1; any other return value counts as not reserved.
bool InicialesReservadas(const std::string& ini) { return TFunBas::HasCapaPicture(ini) == 1; }

// Rounds by formatting and reading back. Infinity and NaN are returned as they are. If the text
// does not parse, it is retried with decimal separators swapped, and if both attempts fail the
// unrounded value is returned.
double Redondea(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  std::string texto = FloatToStrF(valor, ffFixed, 5, decimales);
  double leido = 0;
  if (TryStrToFloat(texto, leido) || TryStrToFloat(SwapDecimalSeparators(texto), leido)) return leido;
  return valor;
}

std::string EtiquetaMaterialNuevo(const std::string& material, double espesor) {
  const long long mm = static_cast<long long>(espesor * 1000 + 0.3);
  return material + " (" + Centimetros(static_cast<double>(mm) * 0.1) + "cm)";
}

// Unlike EtiquetaMaterialNuevo, the thickness is formatted directly in centimetres with one
// decimal, with no millimetre truncation first.
std::string EtiquetaEspesorNuevo(const std::string& material, double espesor) {
  return material + " (" + Centimetros(espesor * 100) + "cm)";
}

// t is taken in metres and shown as whole centimetres.
std::string EtiquetaSuelo(float t) {
  return "Tierra Terreno (" + FloatToStrF(static_cast<double>(t) * 100, ffFixed, 5, 0) + " cm)";
}

// Only the three named classes have a value; "Otro" and anything else give -1.
int AbsortividadColor(const std::string& clase) {
  if (clase == "Claro") return 60;
  if (clase == "Medio") return 75;
  if (clase == "Oscuro") return 90;
  return -1;
}

// "Otro" builds "T" plus the parsed absorptivity without decimals, e.g. "70" gives "T70"; an
// unknown class gives "".
std::string ParteColor(const std::string& clase, const std::string& absortividad) {
  if (clase == "Claro") return "C60";
  if (clase == "Medio") return "M75";
  if (clase == "Oscuro") return "O90";
  if (clase == "Otro") return "T" + FloatToStrF(TFunBas::ParseReal(absortividad), ffFixed, 5, 0);
  return "";
}

// A hidden coefficient is coded as "9999".
std::string ParteCoeficiente(float h, bool mostrado) {
  if (!mostrado) return "9999";
  // Truncates toward zero after scaling by 100, so 0.257 gives 25; negative values stay negative.
  const double v = std::trunc(static_cast<double>(h) * 100);
  // Written as a negated <= so that NaN, which fails every comparison, also yields "9999", as does
  // anything above 9999.
  if (!(v <= 9999)) return "9999";
  return IntToStr(static_cast<long long>(v));
}

}  // namespace biblioteca
