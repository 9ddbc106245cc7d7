// The texts and figures of the batch and linked result files; see Salidas.h.
#include "Salidas.h"

#include <cctype>
#include <locale>
#include <sstream>
#include <string_view>

#include "core/engine/AsignacionEmisiones.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/EstudioModificaciones.h"
#include "core/model/Registrador.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/SysUtils.h"

bool FicheroSalida::Abre(const std::string& ruta) {
  Cierra();
  ruta_ = ruta;
  fichero_ = std::fopen(ruta.c_str(), "wb");
  correcto_ = fichero_ != nullptr;
  return correcto_;
}

void FicheroSalida::LineaBytes(const std::string& bytes) {
  if (fichero_ == nullptr) {
    correcto_ = false;
    return;
  }
  const std::string linea = bytes + "\r\n";
  if (std::fwrite(linea.data(), 1, linea.size(), fichero_) != linea.size() || std::fflush(fichero_) != 0) {
    correcto_ = false;
  }
}

void FicheroSalida::Linea(const std::string& texto) { LineaBytes(Utf8ToCp1252(texto)); }

bool FicheroSalida::Cierra() {
  if (fichero_ != nullptr) {
    if (std::fclose(fichero_) != 0) correcto_ = false;
    fichero_ = nullptr;
  }
  return correcto_;
}

void FicheroSalida::Descarta() {
  if (fichero_ != nullptr) {
    std::fclose(fichero_);
    fichero_ = nullptr;
    std::remove(ruta_.c_str());
  }
  correcto_ = true;
}

const char* const kLineaGuiones = "------------------------------------";

std::string TextoFlujo(float valor) {
  std::ostringstream texto;
  texto.imbue(std::locale::classic());
  texto << (valor == 0.0f ? 0.0f : valor);  // a negative zero is written as zero
  return texto.str();
}

ListaBateria LeeListaBateria(const std::string& bytes) {
  ListaBateria lista;
  std::string palabra;
  bool primera = true;
  auto termina = [&] {
    if (palabra.empty()) return;
    // One word at a time, so that a list mixing both encodings still reads every name.
    std::string texto = FileTextToUtf8(palabra);
    if (primera) {
      lista.Prefijo = std::move(texto);
      primera = false;
    } else {
      lista.Nombres.push_back(std::move(texto));
    }
    palabra.clear();
  };
  constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";  // the byte-order mark of some editors
  const std::string_view contenido = std::string_view(bytes).starts_with(kMarcaUtf8)
                                         ? std::string_view(bytes).substr(kMarcaUtf8.size())
                                         : std::string_view(bytes);
  for (const char c : contenido) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      termina();
    } else {
      palabra += c;
    }
  }
  termina();
  return lista;
}

std::string LineaTituloBateria(const std::string& prefijo, const std::string& nombre) {
  return "# " + prefijo + nombre + " :";
}

std::string LineaProyectoNoEncontrado(const std::string& ruta) {
  return "No se encuentra el proyecto. Fichero: " + ruta;
}

std::string LineaProyectoNoAbierto(const std::string& ruta) {
  return "No se ha podido abrir el proyecto. Fichero: " + ruta;
}

std::string LineaDemandasBateria(float demandaCalef, float demandaRefrig, float emisionesCalef,
                                 float emisionesRefrig, float emisionesACS) {
  return "Demanda Calef=" + TextoFlujo(demandaCalef) + " ; Demanda Refri=" + TextoFlujo(demandaRefrig) +
         " ; Emisiones CO2 Cal=" + TextoFlujo(emisionesCalef) +
         " ; Emisiones C02 Refri=" + TextoFlujo(emisionesRefrig) +
         " ; Emisiones CO2 ACS=" + TextoFlujo(emisionesACS);
}

std::string LineaCalificacionBateria(float emisionesTotales) {
  return "Calificación=" + TextoFlujo(emisionesTotales) +
         " ; garantizada=" + TextoFlujo(emisionesTotales + 0.5f);
}

std::string LineaReferenciaBateria(float demandaCalef, float demandaRefrig) {
  return "Demanda Referencia cal=" + TextoFlujo(demandaCalef) +
         " ; Demanda Referencia Refri=" + TextoFlujo(demandaRefrig);
}

namespace {

// The share of `parte` in `total`, in %; 0 when there is no total.
float Porcentaje(float parte, float total) {
  if (total == 0.0f) return 0.0f;
  return static_cast<float>(100.0f * parte / total);
}

}  // namespace

RepartoEmisiones ReparteEmisiones(const Edificio& edificio, Registrador& registro, float eh, float ec,
                                  float ea) {
  constexpr int kPrimerMes = 8760;  // the month m is entry 8760 + m
  AsignaEmisionesMensuales(edificio, registro, eh, ec);

  // Cause totals, in the registry's key order, month by month.
  struct Causa {
    const char* Grupo;
    float Total = 0;
  };
  Causa causas[] = {{"Opacos"}, {"SemiTransp."}, {"Ventilacion"}, {"PuentesT"}, {"CargaInterna"}};
  for (int mes = 1; mes <= 12; ++mes) {
    for (const auto& [clave, valores] : registro) {
      for (Causa& causa : causas) {
        if (valores.Grupo == causa.Grupo) causa.Total = causa.Total + valores.Valor[kPrimerMes + mes];
      }
    }
  }
  const float o = causas[0].Total;
  const float s = causas[1].Total;
  const float vent = causas[2].Total;
  const float p = causas[3].Total;
  const float c = causas[4].Total;
  float t = vent;
  t = t + s;
  t = t + o;
  t = t + ea;
  t = t + c;
  t = t + p;
  RepartoEmisiones reparto;
  reparto.Ventilacion = Porcentaje(vent, t);
  reparto.Semitransparentes = Porcentaje(s, t);
  reparto.Opacos = Porcentaje(o, t);
  reparto.ACS = Porcentaje(ea, t);
  reparto.CargaInterna = Porcentaje(c, t);
  reparto.PuentesTermicos = Porcentaje(p, t);
  return reparto;
}

const std::vector<MedidaAnalisis>& MedidasAnalisis() {
  static const std::vector<MedidaAnalisis> kMedidas = {
      {"muros +10mm", 8},     {"muros +20mm", 9},     {"muros +30mm", 10},
      {"muros +40mm", 11},    {"muros +60mm", 12},    {"muros +80mm", 13},
      {"cubiertas +10mm", 2}, {"cubiertas +20mm", 3}, {"cubiertas +30mm", 4},
      {"cubiertas +40mm", 5}, {"cubiertas +60mm", 6}, {"cubiertas +80mm", 7},
      {"suelos +10mm", 14},   {"suelos +20mm", 15},   {"suelos +30mm", 16},
      {"suelos +40mm", 17},   {"suelos +60mm", 18},   {"suelos +80mm", 19},
      {"todo +10mm", 20},     {"todo +20mm", 21},     {"todo +30mm", 22},
      {"todo +40mm", 23},     {"todo +60mm", 24},     {"todo +80mm", 25},
      {"SOL1", 30},           {"SOL2", 31},           {"SOL3", 32},
      {"SOL4", 33},           {"SOL5", 34},           {"SOL6", 35},
      {"SOL7", 36},           {"SOL8", 37},           {"SOL9", 38}};
  return kMedidas;
}

std::string TextoAhorroEnergiaFinal(const EstudioModificaciones& estudio, int caso) {
  const float base = estudio.Valores2[1];
  const float cambio =
      base == 0.0f ? 0.0f : static_cast<float>(100.0f * (estudio.Valores2[caso] - base) / base);
  return FloatToStrF(cambio, ffFixed, 5, 2);
}

std::string TextoEmisionesCaso(const EstudioModificaciones& estudio, int caso) {
  return FloatToStrF(estudio.Valores4[caso], ffFixed, 5, 1);
}

std::string TextoLetraCaso(const EstudioModificaciones& estudio, int caso) { return estudio.Textos1[caso]; }
