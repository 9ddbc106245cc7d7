// Numbers read from project files held to the value checker's limits; see ValoresLeidos.h.
#include "core/project/ValoresLeidos.h"

#include <cmath>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"

namespace {

struct FilaLimite {
  Et Etiqueta;
  LimiteEtiqueta Limite;
};

constexpr LimiteEtiqueta kArea{"Area"};
constexpr LimiteEtiqueta kLong{"Long"};
constexpr LimiteEtiqueta kCoefU{"CoefU"};
constexpr LimiteEtiqueta kMultiplicador{"Var", false, false, 10.0f};
// An equipment record's field: 0 when the record's kind does not use it.
constexpr LimiteEtiqueta Equipo(const char* clave) { return {clave, true, false}; }

// clang-format off
const FilaLimite kLimites[] = {
    // Location and remote obstacles
    {Et::Altura, {"Cota"}},
    {Et::Latitud, {"Latitud"}},
    {Et::SombraOh, kLong}, {Et::SombraOd, kLong},
    {Et::SombraSOh, kLong}, {Et::SombraSOd, kLong}, {Et::SombraSh, kLong}, {Et::SombraSd, kLong},
    {Et::SombraSEh, kLong}, {Et::SombraSEd, kLong}, {Et::SombraEh, kLong}, {Et::SombraEd, kLong},
    // Global data: dwellings and the conditioned floor
    {Et::NumViviendas, {"NViviendas"}},
    {Et::NumDormitoriosDobles, {"DormitoriosDobles"}},
    {Et::NumDormitoriosSimples, {"DormitoriosSimples"}},
    {Et::NumSalasEstar, {"EstarComedor"}},
    {Et::NumBanos, {"CuartoBano"}},
    {Et::SuperficieCocinas, {"Cocina"}},
    {Et::SueloCalefaccion, kArea}, {Et::SueloRefrigeracion, kArea},
    {Et::SueloTotalAcondicionado, kArea},
    {Et::VolumenTotalAcondicionado, {"Volumen"}},
    {Et::RenovacionesHora, {"Renov"}},
    // Tertiary zones
    {Et::VolumenRecinto, {"Volumen"}},
    {Et::SueloRecinto, kArea},
    {Et::CaudalAireExterior, {"CaudalV"}},
    {Et::EficienciaIluminacion, {"VEEI"}},
    {Et::EficienciaIluminacionHE3, {"VEEI"}},
    {Et::CargaIluminacion, {"PotIlumi"}},
    // Thermal bridges
    {Et::ULForjados, {"Puente"}}, {Et::ULCubiertas, {"Puente"}}, {Et::ULSueloExterior, {"Puente"}},
    {Et::ULEsquinaSaliente, {"Puente"}}, {Et::ULVentanas, {"Puente"}}, {Et::ULPilares, {"Puente"}},
    {Et::ULSueloTerreno, {"Puente"}},
    {Et::FiForjados, {"Puente"}}, {Et::FiCubiertas, {"Puente"}}, {Et::FiSueloExterior, {"Puente"}},
    {Et::FiEsquinaSaliente, {"Puente"}}, {Et::FiVentanas, {"Puente"}}, {Et::FiPilares, {"Puente"}},
    {Et::FiSueloTerreno, {"Puente"}},
    // A file of a generation without these fields leaves them at 0, which a save writes.
    {Et::EspesorForjado, {"Forjado", true}}, {Et::AnchuraPilar, {"AnchuraPilar", true}},
    {Et::LongitudPilaresN, kLong}, {Et::LongitudPilaresO, kLong}, {Et::LongitudPilaresSO, kLong},
    {Et::LongitudPilaresS, kLong}, {Et::LongitudPilaresSE, kLong}, {Et::LongitudPilaresE, kLong},
    // Roofs
    {Et::CubiertaHzSol, kArea}, {Et::CubiertaHzSombra, kArea}, {Et::UCubiertaHz, kCoefU},
    {Et::CubiertaInclN, kArea}, {Et::CubiertaInclO, kArea}, {Et::CubiertaInclSO, kArea},
    {Et::CubiertaInclS, kArea}, {Et::CubiertaInclSE, kArea}, {Et::CubiertaInclE, kArea},
    {Et::CubiertaInclSombraN, kArea}, {Et::CubiertaInclSombraO, kArea}, {Et::CubiertaInclSombraSO, kArea},
    {Et::CubiertaInclSombraS, kArea}, {Et::CubiertaInclSombraSE, kArea}, {Et::CubiertaInclSombraE, kArea},
    {Et::UCubiertaIncl, kCoefU},
    {Et::CubiertaTechoVentilado, kArea}, {Et::CubiertaBuhardilla, kArea}, {Et::CubiertaAdiabatico, kArea},
    {Et::CubiertaTerreno, kArea},
    {Et::UCubiertaTechoVentilado, kCoefU}, {Et::UCubiertaBuhardilla, kCoefU}, {Et::UCubiertaAdiabatico, kCoefU},
    {Et::UCubiertaTerreno, kCoefU}, {Et::UCubiertaParticion, kCoefU},
    // Walls
    {Et::MuroExtN, kArea}, {Et::MuroExtO, kArea}, {Et::MuroExtSO, kArea}, {Et::MuroExtS, kArea},
    {Et::MuroExtSE, kArea}, {Et::MuroExtE, kArea},
    {Et::MuroExtVarO, kArea}, {Et::MuroExtVarSO, kArea}, {Et::MuroExtVarS, kArea}, {Et::MuroExtVarSE, kArea},
    {Et::MuroExtVarE, kArea},
    {Et::UMuroExt, kCoefU},
    {Et::MuroOtroLocal, kArea}, {Et::MuroOtroLocalExt, kArea}, {Et::MuroTerreno, kArea},
    {Et::MuroAdiabatico, kArea},
    {Et::UMuroOtroLocal, kCoefU}, {Et::UMuroOtroLocalExt, kCoefU}, {Et::UMuroTerreno, kCoefU},
    {Et::ProfundidadMuro, kLong}, {Et::UMuroAdiabatico, kCoefU}, {Et::UMuroInterior, kCoefU},
    // Floors
    {Et::SueloTerreno, kArea}, {Et::PerimetroSueloTerreno, kLong}, {Et::USueloTerreno, kCoefU},
    {Et::ProfundidadSuelo, kLong}, {Et::LongitudAislamiento, kLong}, {Et::ResistenciaAislante, {"Resist"}},
    {Et::SueloExt, kArea}, {Et::SueloOtroLocal, kArea}, {Et::SueloOtroLocalExt, kArea},
    {Et::SueloVacioSanitario, kArea}, {Et::SueloAdiabatico, kArea}, {Et::PerimetroVacioSanitario, kLong},
    {Et::USueloExt, kCoefU}, {Et::USueloOtroLocal, kCoefU}, {Et::USueloOtroLocalExt, kCoefU}, {Et::USueloVacioSanitario, kCoefU},
    {Et::USueloAdiabatico, kCoefU}, {Et::USueloParticion, kCoefU},
    // Opening groups
    {Et::Ancho, kLong}, {Et::Alto, kLong}, {Et::Retranqueo, kLong}, {Et::DistanciaAlero, kLong},
    {Et::LongitudAlero, kLong},
    {Et::UCristal, kCoefU}, {Et::FSCristal, {"FSCristal"}}, {Et::UMarco, kCoefU},
    {Et::FraccionMarco, {"FMarco"}},
    {Et::MultFSVerano, kMultiplicador}, {Et::MultFSInvierno, kMultiplicador},
    {Et::MultUVerano, kMultiplicador}, {Et::MultUInvierno, kMultiplicador},
    {Et::UCaja, {"CoefUCaja"}}, {Et::AlturaCaja, {"LongPer"}}, {Et::VinfCaja, {"CoefVinfCaja"}},
    {Et::Permeabilidad, {"Permeabilidad"}},
    {Et::SeparacionO, kLong}, {Et::SeparacionSO, kLong}, {Et::SeparacionS, kLong}, {Et::SeparacionSE, kLong},
    {Et::SeparacionE, kLong},
    {Et::VentanaOAlturaO, kLong}, {Et::VentanaODistanciaO, kLong}, {Et::VentanaOAlturaSO, kLong},
    {Et::VentanaODistanciaSO, kLong},
    {Et::VentanaSOAlturaO, kLong}, {Et::VentanaSODistanciaO, kLong}, {Et::VentanaSOAlturaSO, kLong},
    {Et::VentanaSODistanciaSO, kLong}, {Et::VentanaSOAlturaS, kLong}, {Et::VentanaSODistanciaS, kLong},
    {Et::VentanaSAlturaSO, kLong}, {Et::VentanaSDistanciaSO, kLong}, {Et::VentanaSAlturaS, kLong},
    {Et::VentanaSDistanciaS, kLong}, {Et::VentanaSAlturaSE, kLong}, {Et::VentanaSDistanciaSE, kLong},
    {Et::VentanaSEAlturaS, kLong}, {Et::VentanaSEDistanciaS, kLong}, {Et::VentanaSEAlturaSE, kLong},
    {Et::VentanaSEDistanciaSE, kLong}, {Et::VentanaSEAlturaE, kLong}, {Et::VentanaSEDistanciaE, kLong},
    {Et::VentanaEAlturaSE, kLong}, {Et::VentanaEDistanciaSE, kLong}, {Et::VentanaEAlturaE, kLong},
    {Et::VentanaEDistanciaE, kLong},
    // Materials. The catalogue's densest material (lead, 11 300 kg/m3) and its perfect vapour
    // barrier (1e30) exceed the typed limits; the upper limits sit above them, low enough that no
    // product of a layer's values overflows a float.
    {Et::Espesor, {"Espesor", true, false}},
    {Et::Conductividad, {"K", true, false}},
    {Et::Densidad, {"Den", true, false, 1e5f}},
    {Et::CalorEspecifico, {"CP", true, false}},
    {Et::ResistenciaTermica, {"Resistcapa", true, false}},
    {Et::ResistividadRelativa, {"ResisvT", true, false, 1e30f}},
    // Services and equipment
    {Et::AporteSolar, {"AporteSolar"}},
    {Et::SupACS, kArea}, {Et::SupCalefaccion, kArea}, {Et::SupRefrigeracion, kArea},
    {Et::PotCalderaACS, Equipo("PotACS")}, {Et::RendNominalACS, Equipo("RendACS")},
    {Et::PotBCACS, Equipo("PotBCACS")}, {Et::PotElectricaBCACS, Equipo("ConBCACS")},
    {Et::VolumenAcumulador, Equipo("VolumenAcu")}, {Et::UADeposito, Equipo("UA")},
    {Et::TempConsignaBaja, Equipo("Tbaja")}, {Et::TempConsignaAlta, Equipo("Talta")},
    {Et::PotCalderaMixta, Equipo("PotACS")}, {Et::RendNominalMixta, Equipo("RendACS")},
    {Et::PotBCMixta, Equipo("PotBCACS")}, {Et::PotElectricaBCMixta, Equipo("ConBCACS")},
    {Et::TempImpulsionACS, Equipo("TACS")}, {Et::TempImpulsionCalefaccion, Equipo("TCalef")},
    {Et::PotCalderaCalefaccion, Equipo("PotCale")}, {Et::RendNominalCalefaccion, Equipo("RendCale")},
    {Et::PotBCCalefaccion, Equipo("PotBCCale")}, {Et::PotElectricaBCCalefaccion, Equipo("ConBCCale")},
    {Et::PotRadiadoresJoule, Equipo("PotElecCale")}, {Et::PotConsumidaJoule, Equipo("ConElecCale")},
    {Et::RendCalefaccion, Equipo("RendGeneral")},
    {Et::PotTotalRefrigeracionSF, Equipo("QTRef")}, {Et::PotSensibleRefrigeracionSF, Equipo("QSRef")},
    {Et::PotConsumidaRefrigeracionSF, Equipo("CSRef")}, {Et::RendRefrigeracion, Equipo("RendGeneral")},
    {Et::PotTotalRefrigeracionBC, Equipo("QTRef")}, {Et::PotSensibleRefrigeracionBC, Equipo("QSRef")},
    {Et::PotConsumidaRefrigeracionBC, Equipo("CSRef")}, {Et::PotTotalCalefaccionBC, Equipo("QTCal")},
    {Et::PotConsumidaCalefaccionBC, Equipo("CTCal")},
};
// clang-format on

// The limits of every label, by its position in Et; "Valor" for those the table does not name.
struct TablaLimites {
  LimiteEtiqueta Limites[kNumEtiquetas + 1];
  bool Nombrada[kNumEtiquetas + 1] = {};
  TablaLimites() {
    for (LimiteEtiqueta& l : Limites) l = LimiteEtiqueta{"Valor"};
    for (const FilaLimite& f : kLimites) {
      Limites[static_cast<int>(f.Etiqueta)] = f.Limite;
      Nombrada[static_cast<int>(f.Etiqueta)] = true;
    }
  }
};

const TablaLimites& LaTabla() {
  static const TablaLimites tabla;
  return tabla;
}

bool Dentro(double valor, const LimiteEtiqueta& limite, LimitesLectura limites, float& minimo, float& maximo,
            std::string& defecto) {
  std::string tipo, mensaje, unidad;
  TFunBas::GetValueLimits(limite.Clave, minimo, maximo, defecto, tipo, mensaje, unidad);
  if (!std::isfinite(valor)) return false;
  if (limites == LimitesLectura::SoloFinitos) return true;
  if (limite.CeroValido && valor == 0) return true;
  if (limite.Maximo != 0) maximo = limite.Maximo;
  return valor >= minimo && (limite.SinMaximo || valor <= maximo);
}

}  // namespace

std::string CitaValor(const std::string& valor) {
  constexpr size_t kMax = 40;
  std::string cita = "\"";
  size_t caracteres = 0;
  for (size_t i = 0; i < valor.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(valor[i]);
    if ((c & 0xC0) != 0x80 && caracteres++ == kMax) {  // cut before a whole character
      cita += "...";
      break;
    }
    if (c == '\r') {
      cita += "\\r";
    } else if (c == '\n') {
      cita += "\\n";
    } else if (c == '\t') {
      cita += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      cita += "\\x";
      cita += kHex[c >> 4];
      cita += kHex[c & 0xF];
    } else {
      cita += static_cast<char>(c);
    }
  }
  return cita + "\"";
}

std::string NombreEtiqueta(Et et) {
  std::string texto = TextoEtiqueta(et);
  const size_t etiqueta = texto.find(']');
  if (texto.rfind("*[", 0) == 0 && etiqueta != std::string::npos) {
    texto.erase(0, etiqueta + 1);
  } else if (!texto.empty() && texto[0] == '*') {
    texto.erase(0, 1);
  }
  while (!texto.empty() && texto.front() == ' ') texto.erase(0, 1);
  if (!texto.empty() && texto.back() == '.') texto.pop_back();
  return texto;
}

LimiteEtiqueta LimiteDe(Et et) { return LaTabla().Limites[static_cast<int>(et)]; }

float AcotaValores::Real(float valor, const std::string& texto, const LimiteEtiqueta& limite,
                         const std::string& etiqueta, int linea) {
  // "-0" is read as 0: a negative zero would divide into -infinity where 0 gives +infinity, and a
  // save writes it as 0 anyway.
  if (valor == 0) valor = 0.0f;
  float minimo = 0, maximo = 0;
  std::string defecto;
  if (Dentro(valor, limite, m_limites, minimo, maximo, defecto)) return valor;
  m_sustituidos.push_back({etiqueta, linea, CitaValor(texto), defecto});
  return TFunBas::ParseReal(defecto);
}

int AcotaValores::Entero(int valor, const std::string& texto, Et et, int linea) {
  if (!LaTabla().Nombrada[static_cast<int>(et)]) return valor;
  const LimiteEtiqueta limite = LimiteDe(et);
  float minimo = 0, maximo = 0;
  std::string defecto;
  if (Dentro(valor, limite, m_limites, minimo, maximo, defecto)) return valor;
  m_sustituidos.push_back({NombreEtiqueta(et), linea, CitaValor(texto), defecto});
  return static_cast<int>(std::lround(TFunBas::ParseReal(defecto)));
}

std::string MensajeSustituciones(const std::vector<SustitucionesFichero>& ficheros) {
  // A box taller than the screen helps nobody: past this many lines the rest is counted.
  constexpr size_t kMaxLineas = 40;
  std::string texto =
      "Algunos valores del proyecto no eran números válidos, estaban fuera de sus límites o no eran "
      "ninguna de las opciones de su dato, y se han sustituido:\n";
  size_t lineas = 0, restantes = 0;
  for (const SustitucionesFichero& f : ficheros) {
    if (f.Valores.empty()) continue;
    texto += "\nFichero: " + f.Fichero + "\n";
    for (const ValorSustituido& v : f.Valores) {
      if (lineas == kMaxLineas) {
        ++restantes;
        continue;
      }
      ++lineas;
      if (v.Linea > 0) {
        texto += "Línea " + IntToStr(v.Linea) + ", " + v.Etiqueta + ": se ha leído " + v.Leido +
                 " y se toma " + v.Tomado + ".\n";
      } else {
        texto += v.Etiqueta + ": el fichero no lo da y se toma " + v.Tomado + ".\n";
      }
    }
  }
  if (restantes > 0) texto += "\n... y " + IntToStr(static_cast<long long>(restantes)) + " valores más.\n";
  texto += "\nRevise estos datos antes de calcular.";
  return texto;
}
