// Texts, mappers and picture tables of the systems window.
#include "core/tertiary/TextosSistemas.h"

#include <array>

#include "core/platform/text/SysUtils.h"
#include "core/tertiary/equipo.h"
#include "core/tertiary/sistema.h"

using textos_sistemas::F;

// Fixed notation with precision 5 and the given number of decimals, through the platform's
// FloatToStrF.
std::string textos_sistemas::F(float v, int decimales) { return FloatToStrF(v, ffFixed, 5, decimales); }
// General notation with precision 5.
std::string textos_sistemas::G(float v) { return FloatToStrF(v, ffGeneral, 5, 0); }

namespace {

// The text depends on the boiler type: Biomasa, Electrica and ACS-Electrica leave out the fuel,
// the two ACS types leave out the name, and an unknown type gives an empty text.
std::string TextoCaldera(const EQ_Caldera& c) {
  const std::string& n = c.GetNombre();
  const std::string& comb = c.Combustible;
  // The shared tail: heating power in kW and the efficiency with a percent sign, both with two
  // decimals.
  const std::string cola = F(c.PotCalorifica, 2) + " kW   Rend " + F(c.Rendimiento, 2) + "%";
  const std::string& t = c.TipoCaldera;
  if (t == "Baja temperatura") return "Caldera Baja temperatura " + n + " - " + comb + "  " + cola;
  if (t == "Condensacion") return "Caldera Condensación " + n + " - " + comb + "  " + cola;
  if (t == "Biomasa") return "Caldera Biomasa " + n + " - " + cola;
  if (t == "Convencional") return "Caldera Convencional " + n + " - " + comb + "  " + cola;
  if (t == "Electrica") return "Caldera Eléctrica " + n + " - " + cola;
  if (t == "ACS-Convencional") return "Caldera Convencional ACS - " + comb + "  " + cola;
  if (t == "ACS-Electrica") return "Caldera Eléctrica ACS - " + cola;
  return "";
}

// Positions are the indices GetIndiceTipoCaldera and GetTipoCaldera exchange; the two ACS types
// lie outside the table.
const std::array<const char*, 6> kTiposCaldera = {"Baja temperatura", "Condensacion", "Biomasa",
                                                  "Convencional",     "BombaCalor",   "Electrica"};
// Stored with accents; GetIndiceCombustible also accepts two unaccented spellings.
const std::array<const char*, 7> kCombustibles = {"GasNatural", "Gasóleo", "Fuel-oil",    "GLP",
                                                  "Carbón",     "Biomasa", "Electricidad"};

struct PaginaClase {
  const char* tipo;
  const char* clase;
};
// Page kind to system class; the summary page has no row, so both lookups give an empty text for
// it.
const std::array<PaginaClase, 7> kPaginas = {{{"ExpDirecta", "SIS_MULTIZONA_ED"},
                                              {"Conductos", "SIS_MULTIZONA_CD"},
                                              {"MultiAgua", "SIS_CAL_MULTIZONA_AGUA"},
                                              {"Unizona", "SIS_UNIZONA"},
                                              {"RendCte", "SIS_RENDCTE"},
                                              {"ACS", "SIS_ACS"},
                                              {"Ventilacion", "SIS_VENTILACION"}}};

// The five outdoor-air endings of the picture names, by option 0..4.
const std::array<const char*, 5> kTomas = {"Equipo", "EquipoUTAe", "Ind", "UTAeInd", "Sin"};

// A valid option is an index into kTomas.
bool TomaValida(int toma) { return toma >= 0 && toma <= 4; }

}  // namespace

std::string GetTextoEquipo(const equipo& e) {
  // Dispatches on the class text and then casts down, so it relies on GetClase naming the object's
  // real type; an unknown class gives an empty text.
  const std::string clase = e.GetClase();
  const std::string& n = e.GetNombre();
  if (clase == "EQ_Caldera") return TextoCaldera(static_cast<const EQ_Caldera&>(e));
  if (clase == "EQ_ED_AireAgua_BDC") {
    const auto& b = static_cast<const EQ_ED_AireAgua_BDC&>(e);
    return "Bomba Calor Aire-Agua " + n + " - " + F(b.PotCalorifica, 2) + " kW   Cons " +
           F(b.PotElectrica, 2) + "kW";
  }
  if (clase == "EQ_ED_UnidadExterior_SF") {
    const auto& u = static_cast<const EQ_ED_UnidadExterior_SF&>(e);
    // Outdoor units show cooling total/electric power; the heat-pump one adds heating/electric
    // power after a dash.
    return "UESF -" + n + " - " + F(u.PotTotalRef, 2) + "/" + F(u.PotElectricaRef, 2) + " kW";
  }
  if (clase == "EQ_ED_UnidadExterior_BdC") {
    const auto& u = static_cast<const EQ_ED_UnidadExterior_BdC&>(e);
    return "UEBC -" + n + " - " + F(u.PotTotalRef, 2) + "/" + F(u.PotElectricaRef, 2) + " - " +
           F(u.PotCalorifica, 2) + "/" + F(u.PotElectricaCal, 2) + " kW";
  }
  if (clase == "EQ_ED_AireAire_SF") {
    const auto& a = static_cast<const EQ_ED_AireAire_SF&>(e);
    return "ConductosSF -" + n + " - " + F(a.PotTotalRef, 2) + "/" + F(a.PotSensibleRef, 2) + "/" +
           F(a.PotElectricaRef, 2) + " kW";
  }
  if (clase == "EQ_ED_AireAire_BdC") {
    const auto& a = static_cast<const EQ_ED_AireAire_BdC&>(e);
    return "ConductosBC -" + n + " - " + F(a.PotTotalRef, 2) + "/" + F(a.PotSensibleRef, 2) + "/" +
           F(a.PotElectricaRef, 2) + " - " + F(a.PotCalorifica, 2) + "/" + F(a.PotElectricaCal, 2) + " kW";
  }
  // The electric radiator's text carries no name, only its power.
  if (clase == "EQ_CalefaccionElectrica")
    return "Radiador eléctrico -" + F(static_cast<const EQ_CalefaccionElectrica&>(e).Potencia, 2) + " kW";
  if (clase == "EQ_RendCteCalef")
    return "RCte-Calef - " + n + " " + e.Combustible + " - Rend " +
           F(static_cast<const EQ_RendCteCalef&>(e).Rendimiento, 2);
  if (clase == "EQ_RendCteRefrig")
    return "RCte-Refrig - " + n + " " + e.Combustible + " - Rend " +
           F(static_cast<const EQ_RendCteRefrig&>(e).Rendimiento, 2);
  return "";
}

// Each page kind shows different terminal values; a kind not listed, including the empty kind of
// ACS systems, gives an empty text.
std::string GetTextoUTZ(const std::string& tipo, const RecintoTerminales& t) {
  const std::string& z = t.NombreRecinto;
  if (tipo == "ExpDirecta")
    return z + " -" + t.Nombre + "- " + F(t.PotTotalRef, 2) + "/" + F(t.PotSensibleRef, 2) + "/" +
           F(t.PotCalorifica, 2) + " kW (" + F(t.CaudalImpulsion, 0) + "m3/h)";
  if (tipo == "Conductos") return z + " - D -(" + F(t.CaudalImpulsion, 0) + "m3/h)";
  if (tipo == "MultiAgua") return z + " - R -(" + F(t.PotCalorifica, 2) + " kW)";
  if (tipo == "Unizona") return z + " - RE -(" + F(t.PotCalorifica, 2) + " kW)";
  if (tipo == "RendCte") return z + " - RendCte";
  if (tipo == "Ventilacion") return z + "          ";
  return "";
}

// Classes without heating give 0; the two direct-expansion heat pumps appear both here and in the
// cooling version.
float GetPotenciaCalefaccion(const equipo& e) {
  const std::string clase = e.GetClase();
  if (clase == "EQ_Caldera") return static_cast<const EQ_Caldera&>(e).PotCalorifica;
  if (clase == "EQ_ED_AireAgua_BDC") return static_cast<const EQ_ED_AireAgua_BDC&>(e).PotCalorifica;
  if (clase == "EQ_ED_UnidadExterior_BdC")
    return static_cast<const EQ_ED_UnidadExterior_BdC&>(e).PotCalorifica;
  if (clase == "EQ_ED_AireAire_BdC") return static_cast<const EQ_ED_AireAire_BdC&>(e).PotCalorifica;
  return 0;
}

float GetPotenciaRefrigeracion(const equipo& e) {
  const std::string clase = e.GetClase();
  if (clase == "EQ_ED_UnidadExterior_SF") return static_cast<const EQ_ED_UnidadExterior_SF&>(e).PotTotalRef;
  if (clase == "EQ_ED_UnidadExterior_BdC") return static_cast<const EQ_ED_UnidadExterior_BdC&>(e).PotTotalRef;
  if (clase == "EQ_ED_AireAire_SF") return static_cast<const EQ_ED_AireAire_SF&>(e).PotTotalRef;
  if (clase == "EQ_ED_AireAire_BdC") return static_cast<const EQ_ED_AireAire_BdC&>(e).PotTotalRef;
  return 0;
}

// 0 to 5 follow kTiposCaldera, the ACS types take 6 and 7, anything else −1; GetTipoCaldera maps
// back only 0 to 5, so 6 and 7 give an empty text there.
int GetIndiceTipoCaldera(const std::string& tipo) {
  for (size_t i = 0; i < kTiposCaldera.size(); ++i)
    if (tipo == kTiposCaldera[i]) return static_cast<int>(i);
  if (tipo == "ACS-Convencional") return 6;
  if (tipo == "ACS-Electrica") return 7;
  return -1;
}

std::string GetTipoCaldera(int indice) {
  return indice >= 0 && indice < static_cast<int>(kTiposCaldera.size())
             ? kTiposCaldera[static_cast<size_t>(indice)]
             : "";
}

int GetIndiceCombustible(const std::string& combustible) {
  for (size_t i = 0; i < kCombustibles.size(); ++i)
    if (combustible == kCombustibles[i]) return static_cast<int>(i);
  // Unaccented spellings map to the accented entry's index, so
  // GetCombustible(GetIndiceCombustible("Gasoleo")) gives "Gasóleo".
  if (combustible == "Gasoleo") return 1;
  if (combustible == "Carbon") return 4;
  return -1;
}

std::string GetCombustible(int indice) {
  return indice >= 0 && indice < static_cast<int>(kCombustibles.size())
             ? kCombustibles[static_cast<size_t>(indice)]
             : "";
}

std::string TipoPaginaDeClase(const std::string& clase) {
  for (const PaginaClase& p : kPaginas)
    if (clase == p.clase && std::string(p.tipo) != "ACS") return p.tipo;
  return "";
}

std::string ClaseDeTipoPagina(const std::string& tipo) {
  for (const PaginaClase& p : kPaginas)
    if (tipo == p.tipo) return p.clase;
  return "";
}

// tipoEquipo 0 picks the SSF names; any other value is a heat pump, with the fixed table when
// recuperacion is 0 and the SCR names otherwise. Example: toma 3, tipoEquipo 0 gives
// "SSFExpDirectaUTAeInd.bmp".
std::string EsquemaExpDirecta(int toma, int tipoEquipo, int recuperacion) {
  if (!TomaValida(toma)) return "";
  // The heat pump without recovery at option 1 has its words in another order.
  static const std::array<const char*, 5> kBombaCalor = {
      "SBCExpDirectaEquipo.bmp", "SBCExpDirectaUTAeEquipo.bmp", "SBCExpDirectaInd.bmp",
      "SBCExpDirectaUTAeInd.bmp", "SBCExpDirectaSin.bmp"};
  if (tipoEquipo == 0) return std::string("SSFExpDirecta") + kTomas[static_cast<size_t>(toma)] + ".bmp";
  if (recuperacion == 0) return kBombaCalor[static_cast<size_t>(toma)];
  return std::string("SCRExpDirecta") + kTomas[static_cast<size_t>(toma)] + ".bmp";
}

std::string EsquemaConductos(int toma, int tipoEquipo, int freeCooling) {
  if (!TomaValida(toma)) return "";
  const std::string equipo = tipoEquipo == 0 ? "SSF" : "SBC";
  // Only options 0 and 1 carry the free-cooling suffix: toma 1, tipoEquipo 1, freeCooling 1 gives
  // "SBCConductosEquipoUTAeCFC.bmp", while toma 2 gives "SBCConductosInd.bmp" whatever freeCooling
  // is.
  if (toma <= 1) {
    return equipo + "Conductos" + kTomas[static_cast<size_t>(toma)] + (freeCooling != 0 ? "CFC" : "SFC") +
           ".bmp";
  }
  return equipo + "Conductos" + kTomas[static_cast<size_t>(toma)] + ".bmp";
}

// An invalid option gives an empty name, as in the two functions below.
std::string EsquemaMultiAgua(int toma) {
  return TomaValida(toma) ? std::string("SMultiAgua") + kTomas[static_cast<size_t>(toma)] + ".bmp" : "";
}

std::string EsquemaUnizona(int toma) {
  return TomaValida(toma) ? std::string("SRelec") + kTomas[static_cast<size_t>(toma)] + ".bmp" : "";
}

std::string EsquemaRendCte(int toma) {
  return TomaValida(toma) ? std::string("SDesc") + kTomas[static_cast<size_t>(toma)] + ".bmp" : "";
}

std::string EsquemaUTA(int recuperador, int humectador, const std::string& servicio, float perdidaExterior,
                       float perdidaRetorno) {
  std::string letras;  // the service's letters in the picture names
  // A service other than these three leaves the letters empty.
  if (servicio == "Calor") letras = "C";
  if (servicio == "Frio") letras = "F";
  if (servicio == "Calor-Frio") letras = "FC";
  // The recuperator is checked first, so with one the losses are ignored: recuperador 1,
  // humectador 0, "Calor-Frio" gives "SUTAFCRecu.bmp", and an unknown service gives
  // "SUTARecu.bmp".
  if (recuperador != 0) return "SUTA" + letras + (humectador != 0 ? "HumecRecu" : "Recu") + ".bmp";
  if (!letras.empty()) return "SUTA" + letras + ".bmp";
  // Reached only with no recuperator and an unknown service; the losses are compared exactly with
  // 0 and choose among three pictures.
  if (perdidaExterior == 0) return "SUTASinV.bmp";
  return perdidaRetorno == 0 ? "SUTAVE.bmp" : "SUTAVEVR.bmp";
}
