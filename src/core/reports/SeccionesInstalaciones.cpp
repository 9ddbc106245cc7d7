// The installations section of the building description: the hot-water figures, then every
// residential service with its served areas and, per equipment record, a unit line (how many units
// of which kind) and its value lines. Paragraphs only. A record is printed as the one kind the
// calculation counts in its service (ClaseContada, EsquemaProyecto.h).
//
// A building with records the calculation leaves out gets a line in each such record's entry that
// says so and where its demand went, citing the records that met it as the open's box and the
// results page cite them (CitaEquipo); so every entry of such a certificate cited by its name shows
// that name under its number, and one cited by its number (a record without a name, one named
// only with blanks, one whose name another record of its service shares) is found by that number.
// Certificates of buildings without records left out name no record and show no names.
#include <string>

#include "core/engine/DominioEquipos.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EsquemaProyecto.h"
#include "core/reports/Impresor.h"

namespace {

const char* const k16 = "                ";
const char* const k12 = "            ";

std::string General(float v) { return FloatToStrF(v, ffGeneral, 5, 0); }

// A unit phrase: singular and plural; those ending in "de " are followed by a fuel.
struct Frase {
  const char* Uno;
  const char* Varios;
};

struct FraseGenerador {
  const char* Tipo;
  Frase Texto;
};

// The hot-water generators and the heating (and combined) generators: the two tables word their
// phrases differently, and each is typed as it stands.
const FraseGenerador kGeneradoresACS[] = {
    {"Convencional", {" Caldera Convencional de ", " Calderas Convencionales de "}},
    {"Bomba de calor", {" Bomba de Calor aire-agua", " Bombas de Calor aire-agua"}},
    {"Electrica", {" Caldera Eléctrica", " Calderas Eléctricas"}}};
const FraseGenerador kGeneradoresCalefaccion[] = {
    {"Baja temperatura", {" Caldera de Baja temperatura de ", " Calderas de Baja temperatura de "}},
    {"Condensacion", {" Caldera de Condensacion de ", " Calderas de Condensacion de "}},
    {"Biomasa", {" Caldera de Biomasa", " Calderas de Biomasa"}},
    {"Convencional", {" Caldera Convencional de ", " Calderas Convencional de "}},
    {"Bomba de calor", {" Bomba de Calor aire-agua", " Bombas de Calor aire-agua"}},
    {"Electrica", {" Caldera eléctrica", " Calderas eléctricas"}}};

const Frase kRadiadores = {" Radiador eléctrico", " Radiadores eléctricos"};
const Frase kEstacional = {" Equipo rendimiento estacional de ", " Equipos rendimiento estacional de "};
const Frase kUnizonaFrio = {" Equipo unizona sólo frio", " Equipos unizona sólo frio"};
const Frase kUnizonaBomba = {" Equipo unizona bomba de calor", " Equipos unizona bomba de calor"};
const Frase kConductosFrio = {" Equipo multizona conductos sólo frio",
                              " Equipos multizona conductos sólo frio"};
const Frase kConductosBomba = {" Equipo multizona conductos bomba de calor",
                               " Equipos multizona conductos bomba de calor"};
const Frase kExpansionFrio = {" Equipo multizona expansión directa sólo frio",
                              " Equipos multizona expansión directa sólo frio"};
const Frase kExpansionBomba = {" Equipo multizona expansión directa bomba de calor",
                               " Equipos multizona expansión directa bomba de calor"};
const Frase kRefrigEstacional = {" Equipo refrigeración de rendimiento estacional de ",
                                 " Equipos refrigeración de rendimiento estacional de "};
const Frase kCalefEstacional = {" Equipo calefacción de rendimiento estacional de ",
                                " Equipos calefacción de rendimiento estacional de "};
const Frase kCalefRefrigEstacional = {" Equipo calef/refrig. de rendimiento estacional",
                                      " Equipos calef/refrig. de rendimiento estacional"};

bool Si(const std::string& s) { return s == "Si"; }

// The energy of a known-efficiency unit as the calculation books it: one of the seven of the list
// as it reads; any other text (the starting value "1", an empty one) is no energy: the line says
// so instead of printing the text, and the record's "no cubre demanda" line says where its demand
// goes.
const char* const kSinEnergia = kEnergiaNoIndicada;
bool EnergiaConocida(const std::string& energia) {
  return EnergiaDeTexto(energia) != EnergiaGenerador::Ninguna;
}
std::string EnergiaEstacional(const std::string& energia) {
  return EnergiaConocida(energia) ? energia : std::string("combustible ") + kSinEnergia;
}
std::string CombustibleEstacional(const std::string& energia) {
  return EnergiaConocida(energia) ? energia : kSinEnergia;
}

// Types the record's lines for one service; `c` is the record's unit count for that service.
class Equipo {
 public:
  Equipo(TImpresor& w, const Instalaciones& r, int c) : w_(w), r_(r), c_(c) {}

  // A record of no units gets its unit line too ("0 Equipos rendimiento estacional de Biomasa"):
  // the calculation leaves it out, and the line beside it that says so needs the paper to say
  // what it is. A file's negative count is no number of units: the line says what the record is
  // and that its count is not valid, without printing it ("-455 Equipos" would read as a figure).
  void Unidades(const Frase& f, const std::string& combustible = "") {
    if (c_ < 0) {
      w_.WriteParagraph(k16 + std::string("Número de equipos no válido:") + f.Varios + combustible);
      return;
    }
    w_.WriteParagraph(k16 + std::to_string(c_) + (c_ == 1 ? f.Uno : f.Varios) + combustible);
  }
  void Valor(const char* rotulo, float v) { w_.WriteParagraph(std::string(k16) + rotulo + General(v)); }
  // The generator phrase of `tipo` in `tabla`, if any.
  template <std::size_t N>
  void Generador(const FraseGenerador (&tabla)[N], const std::string& tipo, const std::string& combustible) {
    for (const FraseGenerador& g : tabla) {
      if (tipo == g.Tipo) {
        const std::string texto = c_ == 1 ? g.Texto.Uno : g.Texto.Varios;
        const bool conCombustible = texto.size() >= 3 && texto.compare(texto.size() - 3, 3, "de ") == 0;
        Unidades(g.Texto, conCombustible ? combustible : "");
        return;
      }
    }
  }
  // The tank as the calculation counts it: only a flag "Si" adds a tank's losses to the hot-water
  // demand, so only "Si" is a tank on paper; any other text (an empty one, a word) is none.
  void Acumulador() {
    const bool tanque = Si(r_.Acumulador);
    w_.WriteParagraph(std::string(k16) + (tanque ? "Con acumulador" : "Sin acumulador"));
    if (!tanque) return;
    const std::string k20 = std::string(k16) + "    ";
    w_.WriteParagraph(k20 + "Volumen (litros): " + General(r_.VolAcumulador));
    w_.WriteParagraph(k20 + "UxA (W/K): " + General(r_.UAAcumulador));
    w_.WriteParagraph(k20 + "Temperatura consigna baja (ºC): " + General(r_.TempConsignaBaja));
    w_.WriteParagraph(k20 + "Temperatura consigna alta (ºC): " + General(r_.TempConsignaAlta));
  }
  void SoloFrio(bool acentos) {
    const char* e = acentos ? "refrigeración" : "refrigeracion";
    w_.WriteParagraph(std::string(k16) + "Potencia total " + e + "/equipo (kW): " + General(r_.PotTotalFrio));
    w_.WriteParagraph(std::string(k16) + "Potencia sensible " + e +
                      "/equipo (kW): " + General(r_.PotSensibleFrio));
    w_.WriteParagraph(std::string(k16) + "Potencia consumida en " + e +
                      "/equipo (kW): " + General(r_.PotConsumidaFrio));
  }
  void BombaCalor() {
    Valor("Potencia total refrigeración/equipo (kW): ", r_.PotTotalFrioBC);
    Valor("Potencia sensible refrigeración/equipo (kW): ", r_.PotSensibleFrioBC);
    Valor("Potencia consumida en refrigeración/equipo (kW): ", r_.PotConsumidaFrioBC);
    Valor("Potencia total calefacción/equipo (kW): ", r_.PotTotalCalorBC);
    Valor("Potencia consumida en calefacción/equipo (kW): ", r_.PotConsumidaCalorBC);
  }
  bool Caldera(const std::string& tipo) const {
    return tipo != "Bomba de calor" && EsGeneradorCalefaccion(tipo);
  }
  static bool EsGeneradorCalefaccion(const std::string& tipo) {
    for (const FraseGenerador& g : kGeneradoresCalefaccion)
      if (tipo == g.Tipo) return true;
    return false;
  }
  // The multizone water-radiator generator of a heating service.
  void GeneradorRadiadores() {
    if (!Si(r_.Radiadores)) return;
    Generador(kGeneradoresCalefaccion, r_.TipoCaldera, r_.CombustibleCaldera);
    if (Caldera(r_.TipoCaldera)) {
      Valor("Potencia calorífica/equipo (kW): ", r_.PotCalorNRadiad);
      Valor("Rendimiento nominal (%): ", r_.RendNRadiad);
    } else if (r_.TipoCaldera == "Bomba de calor") {
      Valor("Potencia calorífica/equipo (kW): ", r_.CalorRadiaBC);
      Valor("Pot. eléctrica consumida/equipo (kW): ", r_.WeRadiaBC);
    }
  }
  void RadiadoresElectricos() {
    if (!(Si(r_.Unizona) && Si(r_.Joule))) return;
    Unidades(kRadiadores);
    Valor("Potencia calorífica/equipo (kW): ", r_.PotCalorJoule);
    Valor("Pot. eléctrica consumida/equipo (kW): ", r_.WeJoule);
  }
  bool Estacional() const { return Si(r_.Unizona) && Si(r_.RendCte); }

  void ACS() {
    Generador(kGeneradoresACS, r_.TipoACS, r_.CombustibleACS);
    if (r_.TipoACS == "Convencional" || r_.TipoACS == "Electrica") {
      Valor("Potencia calorífica (kW): ", r_.PotCalorNACS);
      Valor("Rendimiento nominal (%): ", r_.RendNACS);
    } else if (r_.TipoACS == "Bomba de calor") {
      Valor("Potencia calorífica (kW): ", r_.CalorACS);
      Valor("Pot. eléctrica consumida (kW): ", r_.WeACS);
    }
    Acumulador();
  }
  void Mixto() {
    Generador(kGeneradoresCalefaccion, r_.TipoCaldera, r_.CombustibleCaldera);
    if (Caldera(r_.TipoCaldera)) {
      Valor("Potencia calorífica/equipo (kW): ", r_.PotCalorNMixto);
      Valor("Rendimiento nominal (%): ", r_.RendNMixto);
    } else if (r_.TipoCaldera == "Bomba de calor") {
      Valor("Potencia calorífica/equipo (kW): ", r_.CalorMixto);
      Valor("Pot. eléctrica consumida/equipo (kW): ", r_.WeMixto);
    }
    Valor("Temp. impulsion ACS (ºC) :", r_.TempImpulsionACS);
    Valor("Temp. impulsion Calefacción (ºC) :", r_.TempImpulsionCalefaccion);
    Acumulador();
  }
  void Calefaccion() {
    GeneradorRadiadores();
    RadiadoresElectricos();
    if (Estacional()) {
      Unidades(kEstacional, EnergiaEstacional(r_.CombustibleRendCteCalef));
      Valor("Rendimiento estacional -tanto por uno-: ", r_.RendCalefaccion);
    }
  }
  void Refrigeracion() {
    if (Estacional()) {
      Unidades(kEstacional, EnergiaEstacional(r_.CombustibleRendCteRefrig));
      Valor("Rendimiento estacional -tanto por uno-: ", r_.RendRefrigeracion);
    }
    if (Si(r_.Unizona) && Si(r_.SF)) {
      Unidades(kUnizonaFrio);
      SoloFrio(true);
    }
    if (Si(r_.Conductos) && r_.ConductosTipo == "0") {
      Unidades(kConductosFrio);
      SoloFrio(true);
    }
    if (Si(r_.ExpDirecta) && r_.ExpDirectaTipo == "0") {
      Unidades(kExpansionFrio);
      SoloFrio(true);
    }
  }
  void CalefaccionRefrigeracion() {
    const bool calef = Si(r_.RendCteCalefaccion);
    const bool refrig = Si(r_.RendCteRefrigeracion);
    if (Estacional() && r_.RendCteCalefaccion == "No" && refrig) {
      Unidades(kRefrigEstacional, EnergiaEstacional(r_.CombustibleRendCteRefrig));
      Valor("Rendimiento estacional -tanto por uno-: ", r_.RendRefrigeracion);
    }
    if (Estacional() && calef && r_.RendCteRefrigeracion == "No") {
      Unidades(kCalefEstacional, EnergiaEstacional(r_.CombustibleRendCteCalef));
      Valor("Rendimiento estacional -tanto por uno-: ", r_.RendCalefaccion);
    }
    if (Estacional() && calef && refrig) {
      Unidades(kCalefRefrigEstacional);
      w_.WriteParagraph(std::string(k16) +
                        "Combustible en calefacción: " + CombustibleEstacional(r_.CombustibleRendCteCalef));
      w_.WriteParagraph(std::string(k16) + "Combustible en refrigeración: " +
                        CombustibleEstacional(r_.CombustibleRendCteRefrig));
      Valor("Rendimiento estacional en calefacción -tanto por uno-: ", r_.RendCalefaccion);
      Valor("Rendimiento estacional en refrigeración -tanto por uno-: ", r_.RendRefrigeracion);
    }
    if (Si(r_.Unizona) && Si(r_.SF)) {
      Unidades(kUnizonaFrio);
      SoloFrio(true);
    }
    if (Si(r_.Unizona) && Si(r_.BC)) {
      Unidades(kUnizonaBomba);
      BombaCalor();
    }
    if (Si(r_.Conductos) && r_.ConductosTipo == "0") {
      Unidades(kConductosFrio);
      SoloFrio(false);
    }
    if (Si(r_.Conductos) && r_.ConductosTipo == "1") {
      Unidades(kConductosBomba);
      BombaCalor();
    }
    if (Si(r_.ExpDirecta) && r_.ExpDirectaTipo == "0") {
      Unidades(kExpansionFrio);
      SoloFrio(false);
    }
    if (Si(r_.ExpDirecta) && r_.ExpDirectaTipo == "1") {
      Unidades(kExpansionBomba);
      BombaCalor();
    }
    GeneradorRadiadores();
    RadiadoresElectricos();
  }

 private:
  TImpresor& w_;
  const Instalaciones& r_;
  int c_;
};

// The five service kinds: header, area lines and which unit count and block they take.
enum class Bloque { ACS, Mixto, Calefaccion, Refrigeracion, CalefRefrig };
struct Servicio {
  const char* Tipo;
  const char* Cabecera;
  Bloque Tipo2;
};
const Servicio kServicios[] = {
    {"ACS", "    Servicio ACS: ", Bloque::ACS},
    {"ACS+Calefaccion", "    Servicio ACS + Calefacción: ", Bloque::Mixto},
    {"Calefaccion", "    Servicio Calefacción: ", Bloque::Calefaccion},
    {"Refrigeracion", "    Servicio Refrigeración: ", Bloque::Refrigeracion},
    {"Calefaccion+Refrigeracion", "    Servicio Calefacción y Refrigeración: ", Bloque::CalefRefrig}};

}  // namespace

int TImpresor::WriteInstalaciones() {
  Edificio* e = Activo();
  const DatosGenerales generales = e->GetDatosGenerales();
  const DatosClimaticos clima = e->GetDatosClimaticos();
  const BaseCalculo base = e->GetCalculo() != nullptr ? e->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
  const float superficie = SuperficieEdificio(*e);
  SetFont("TimesRoman", "Normal", 0, 12, "Negro");
  // Daily hot-water demand: 30 l/m2 (x 0.03) in single-family houses, 22 in every other kind.
  const float litros = StrToInt(generales.Tipologia) == 0 ? 30.0f : 22.0f;
  WriteParagraph("    Caudal de ACS (l/dia): " + General(superficie * (0.03f * litros)));
  WriteParagraph("    Aporte solar mínimo según CTE-HE4 (%): " + General(base.ContribucionSolarMinima));
  WriteParagraph("    Aporte solar de nuestra instalación (%): " + General(generales.AporteSolar));
  WriteParagraph("    Temperatura media agua de red (ºC): " + General(clima.TempAguaRedMedia()));
  WriteParagraph("");
  const std::vector<EquipoSinCobertura> fuera = EquiposSinCobertura(*e);
  const CoberturaDeRegistro cobertura = CoberturaDeCorrida(*e);
  const bool conNombres = !fuera.empty();
  for (int i = 0; i < e->GetNumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e->GetSistemaResidencial(i);
    const std::string tipo = s.GetTipo();
    const Servicio* servicio = nullptr;
    for (const Servicio& k : kServicios)
      if (tipo == k.Tipo) servicio = &k;
    if (servicio == nullptr) continue;
    WriteParagraph(servicio->Cabecera + s.GetNombre());
    const std::string acs = std::string(k12) + "Superficie servida ACS: " + General(s.GetSupACS());
    const std::string calef =
        std::string(k12) + "Superficie servida Calefacción: " + General(s.GetSupCalefaccion());
    const std::string refrig =
        std::string(k12) + "Superficie servida Refrigeración: " + General(s.GetSupRefrigeracion());
    switch (servicio->Tipo2) {
      case Bloque::ACS:
        WriteParagraph(std::string(k12) + "Superficie servida: " + General(s.GetSupACS()));
        break;
      case Bloque::Mixto:
        WriteParagraph(acs);
        WriteParagraph(calef);
        break;
      case Bloque::Calefaccion:
        WriteParagraph(calef);
        break;
      case Bloque::Refrigeracion:
        WriteParagraph(refrig);
        break;
      case Bloque::CalefRefrig:
        WriteParagraph(calef);
        WriteParagraph(refrig);
        break;
    }
    WriteParagraph(std::string(k12) +
                   "Numero de equipos diferentes: " + std::to_string(s.GetNumInstalaciones()));
    for (int j = 0; j < s.GetNumInstalaciones(); ++j) {
      WriteParagraph(std::string(k16) + "Equipo numero: " + std::to_string(j + 1));
      // The record as the calculation counts it, of its one kind (TomaClaseContada, as the open
      // takes every record): no unit line names a kind the rating leaves out.
      Instalaciones r = *s.GetInstalaciones(j);
      TomaClaseContada(tipo, r);
      // The lines about records left out cite records as the results page does: an entry shows the
      // name it is cited by (one cited by its number shows none).
      if (conNombres && CitadoPorNombre(s, j))
        WriteParagraph(std::string(k16) + "Nombre: " + CitaEquipo(s, j));
      // A record the calculation leaves out says so first, with what met its demand in the run.
      for (const EquipoSinCobertura& f : fuera) {
        if (f.IndiceServicio != i || f.IndiceEquipo != j) continue;
        WriteParagraph(std::string(k16) + "Este equipo " + kNoCubreDemanda + " de " + UsosEnPalabras(f) +
                       ": " + f.Motivo + "; " + DestinoSinCobertura(*e, f, cobertura) + ".");
      }
      switch (servicio->Tipo2) {
        case Bloque::ACS:
          Equipo(*this, r, r.NumEquiposACS).ACS();
          break;
        case Bloque::Mixto:
          Equipo(*this, r, r.NumEquiposMixto).Mixto();
          break;
        case Bloque::Calefaccion:
          Equipo(*this, r, r.NumEquiposCalefaccion).Calefaccion();
          break;
        case Bloque::Refrigeracion:
          Equipo(*this, r, r.NumEquiposRefrigeracion).Refrigeracion();
          break;
        case Bloque::CalefRefrig:
          Equipo(*this, r, r.NumEquiposCalefRefrig).CalefaccionRefrigeracion();
          break;
      }
    }
  }
  return 0;
}
