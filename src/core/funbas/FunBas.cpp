// The value checker and its quantity table, number parsing and the small conversions.
//
// The quantity table holds, per keyword, the kind ("entero" or "real"), the limits and default
// as single-precision floats, and the unit text shown after a blank in the message. Units are
// joined in unchanged: a blank unit gives two blanks before the closing point, an empty one a
// single blank, and "W/m2K." ends the message in two points; users have always seen them so.
//
// A typed number is first read as a real under the program's decimal separator and, when that
// fails, once more with every "." and "," exchanged; the exchanged text is the one handed back.
// So "2.5" on a comma system comes back as "2,5", and "1.000" reads as 1.
//
// An "entero" quantity is typed as a whole number. Where its field holds a real (a solar share,
// a temperature, a permeability: a file may hold 63,50 % and a user may type 70,5), a typed
// decimal is kept as typed; where the field holds a whole number (a count, an altitude), a typed
// decimal is rounded to the nearest whole number and the user is told. A number within the limits
// is never replaced by the default.
#include "FunBas.h"

#include <cmath>
#include <limits>

#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"

namespace {

struct Cantidad {
  const char* Clave;
  const char* Tipo;  // "entero" or "real"
  float Minimo;
  float Maximo;
  float Defecto;
  const char* Unidad;
  // For "entero": the field holds a real, so a typed decimal is kept (else it is rounded).
  bool Decimales = false;
};

// clang-format off
const Cantidad kCantidades[] = {
    {"Cota", "entero", -1, 4000, 0, "m"},
    {"Entero", "entero", 1, 4000, 1, " "},
    {"Area", "real", 0, 900000, 0, "m2"},
    {"Latitud", "real", -90, 90, 40, "º"},
    {"Long", "real", 0, 1000000, 50, "m"},
    {"Volumen", "real", 0, 3000000, 0, "m3"},
    {"CoefU", "real", 0, 10, 0, "W/m2K."},
    {"CoefUH", "real", 0, 6, 5, "W/m2K."},
    {"Renov", "real", 0, 10, 0.5f, "Renov/h"},
    {"Resist", "real", 0, 10, 0, "m2K/W"},
    {"FSCristal", "real", 0, 0.9f, 0.8f, " "},
    {"Var", "real", 0, 1, 1, " "},
    {"Sombra", "real", 0, 100, 0, "%"},
    {"FMarco", "real", 0, 100, 10, "%"},
    {"NVentanas", "entero", 0, 999, 0, " "},
    {"AporteSolar", "entero", 0, 100, 50, "%", true},
    {"TACS", "entero", 50, 80, 60, "ºC", true},
    {"TCalef", "entero", 35, 95, 80, "ºC", true},
    {"VolumenAcu", "entero", 0, 500000, 100, "litros", true},
    {"UA", "real", 0, 200, 1, "W/K"},
    {"Tbaja", "entero", 50, 90, 60, "ºC", true},
    {"Talta", "entero", 50, 90, 80, "ºC", true},
    {"PotACS", "real", 1, 99999, 24, "kW"},
    {"RendACS", "real", 80, 100, 90, "%"},
    {"Rend", "real", 60, 100, 90, "%"},
    {"PotBCACS", "real", 1, 99999, 10, "kW"},
    {"ConBCACS", "real", 1, 99999, 4, "kW"},
    {"PotCale", "real", 1, 99999, 24, "kW"},
    {"RendCale", "real", 60, 100, 90, "%"},
    {"PotBCCale", "real", 1, 99999, 10, "kW"},
    {"ConBCCale", "real", 1, 99999, 4, "kW"},
    {"PotElecCale", "real", 0.1f, 99999, 2, "kW"},
    {"ConElecCale", "real", 0.1f, 99999, 2, "kW"},
    {"RendGeneral", "real", 0.6f, 6, 1, "Tanto por uno"},
    {"QTRef", "real", 0.1f, 99999, 2, "kW"},
    {"QSRef", "real", 0.1f, 99999, 2, "kW"},
    {"CSRef", "real", 0.1f, 99999, 2, "kW"},
    {"QTCal", "real", 0.1f, 99999, 2, "kW"},
    {"CTCal", "real", 0.1f, 99999, 2, "kW"},
    {"Valor", "real", -1000000000, 1000000000, 1, " "},
    {"DormitoriosDobles", "entero", 0, 1000000000, 1, " "},
    {"DormitoriosSimples", "entero", 0, 1000000000, 1, " "},
    {"EstarComedor", "entero", 0, 1000000000, 1, " "},
    {"CuartoBano", "entero", 0, 1000000000, 1, " "},
    {"Cocina", "real", 0, 1000000000, 10, "m2"},
    {"NViviendas", "entero", 0, 1000000000, 1, " "},
    {"Puente", "real", 0, 1, 0.3f, "W/mK"},
    {"CoefVinfCaja", "real", 0, 5, 1, "m3/hm"},
    {"CoefUCaja", "real", 0, 5, 2, "W/m2K2"},
    {"Permeabilidad", "entero", 0, 5000, 27, "m3/hm2", true},
    {"HE", "real", 0, 9999, 10, "W/m2K"},
    {"HI", "real", 0, 9999, 10, "W/m2K"},
    {"Den", "entero", 1, 9999, 1000, "kg/m3", true},
    {"CP", "entero", 1, 9999, 1000, "J/kgK", true},
    {"K", "real", 0.00001f, 9999, 1, "W/mK"},
    {"Resistcapa", "real", 0.00001f, 9999, 1, "m2K/W"},
    {"Espesor", "real", 0.00001f, 9999, 0.01f, "m"},
    {"EspesorTerreno", "real", 0.00001f, 9999, 0.2f, "m"},
    {"ResisvT", "real", 0.00001f, 9999, 0.01f, "MNs/gm"},
    {"LongPer", "real", 0.00001f, 1, 0.2f, "m"},
    {"EspesorNuevo", "real", 0.00001f, 1, 0.1f, "m"},
    {"CaudalV", "entero", 0, 500000, 300, "m3/h", true},
    {"PotIlumi", "entero", 0, 500, 20, "W/m2", true},
    {"VEEI", "real", 0, 20, 6, ""},
    {"Forjado", "real", 0.1f, 0.5f, 0.2f, "m"},
    {"AnchuraPilar", "real", 0.1f, 0.5f, 0.3f, "m"},
};
// clang-format on

// Significant digits of the numbers in the limits message (1000000000 is written in full) and
// of the default text.
constexpr int kDigitosMensaje = 10;
constexpr int kDigitosDefecto = 5;

// A double as the nearest float; values beyond the float range become infinite instead of
// undefined.
float ASimple(double valor) {
  if (std::isfinite(valor) && std::fabs(valor) > std::numeric_limits<float>::max())
    return valor > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(valor);
}

// Reads `texto` as a real, then its exchanged form; `texto` keeps the exchanged separators
// after a failed first reading.
bool LeeReal(std::string& texto, float& valor) {
  double v = 0;
  if (TryStrToFloat(texto, v)) {
    valor = ASimple(v);
    return true;
  }
  texto = SwapDecimalSeparators(texto);
  if (TryStrToFloat(texto, v)) {
    valor = ASimple(v);
    return true;
  }
  return false;
}

const Cantidad* BuscaCantidad(const std::string& clave) {
  for (const Cantidad& c : kCantidades)
    if (clave == c.Clave) return &c;
  return nullptr;
}

}  // namespace

void TFunBas::GetValueLimits(const std::string& clave, float& minimo, float& maximo, std::string& defecto,
                             std::string& tipo, std::string& mensaje, std::string& unidad) {
  const Cantidad* c = BuscaCantidad(clave);
  if (c == nullptr) return;
  tipo = c->Tipo;
  minimo = c->Minimo;
  maximo = c->Maximo;
  unidad = c->Unidad;
  const int decimales = tipo == "entero" ? 0 : 2;
  const int decimalesDefecto = clave == "EspesorNuevo" ? 3 : decimales;
  const auto numero = [&](float v) { return FloatToStrF(v, ffFixed, kDigitosMensaje, decimales); };
  mensaje = "El valor debe estar entre " + numero(c->Minimo) + " y " + numero(c->Maximo) + " " + unidad +
            ". Se toma un valor de " + numero(c->Defecto) + " " + unidad + ".";
  defecto = FloatToStrF(c->Defecto, ffFixed, kDigitosDefecto, decimalesDefecto);
}

std::string TFunBas::CheckValue(const std::string& texto, const std::string& clave) {
  if (clave == "String") return texto;

  float minimo = 0, maximo = 0;
  std::string defecto, tipo, mensaje, unidad;
  GetValueLimits(clave, minimo, maximo, defecto, tipo, mensaje, unidad);
  const Cantidad* cantidad = BuscaCantidad(clave);
  const bool decimales = cantidad != nullptr && cantidad->Decimales;

  enum class Lectura { Nada, Real, Entero };
  Lectura lectura = Lectura::Nada;
  std::string copia = texto;
  float valor = 0;
  bool avisado = false;
  const auto aviso = [&](const char* titulo) {
    MessageBox(mensaje, titulo, MB_OK);
    avisado = true;
  };
  const auto dentro = [&](float v) { return v >= minimo && v <= maximo; };

  if (tipo == "entero" || tipo == "real") {
    if (LeeReal(copia, valor)) lectura = Lectura::Real;
  }
  if (tipo == "real" && lectura == Lectura::Nada) aviso("Se espera un nº real y no letras");
  if (tipo == "entero") {
    // A text that only the integer conversion reads (hexadecimal such as "$1F" or "0x1F") has no
    // value for the limit test: it counts as letters.
    int entero = 0;
    if (lectura != Lectura::Nada && TryStrToInt(copia, entero))
      lectura = Lectura::Entero;
    else if (lectura != Lectura::Real)
      lectura = Lectura::Nada;
    if (lectura == Lectura::Real && !decimales) {
      // A whole quantity typed with decimals: the nearest whole number, told, unless that lies
      // outside the limits (then the limits' message below).
      const double redondeado = std::round(static_cast<double>(valor));
      if (dentro(static_cast<float>(redondeado))) {
        valor = static_cast<float>(redondeado);
        copia = IntToStr(static_cast<long long>(redondeado));
        MessageBox("El valor debe ser un número entero. Se toma un valor de " + copia + " " + unidad + ".",
                   "Se espera un nº entero y no un nº real", MB_OK);
      }
    }
    if (lectura == Lectura::Nada) aviso("Se espera un nº entero y no letras");
  }
  // Both limits are allowed; a value that is not a number (a typed "NAN") is outside them.
  if (lectura != Lectura::Nada && !dentro(valor)) aviso("Valor fuera de límites");

  return avisado ? defecto : copia;
}

float TFunBas::ParseReal(const std::string& texto) {
  bool leido = false;
  return ParseReal(texto, leido);
}

float TFunBas::ParseReal(const std::string& texto, bool& leido) {
  std::string copia = texto;
  float valor = 0;
  leido = LeeReal(copia, valor);
  return leido ? valor : 0.0f;
}

int TFunBas::GetMesDeHora(float hora) {
  // Last hour of each month but December, in a year of 365 days.
  static const float kFinMes[] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016};
  for (int i = 0; i < 11; ++i)
    if (hora <= kFinMes[i]) return i + 1;
  return 12;
}

int TFunBas::GetIndiceOrientacion(const std::string& nombre) {
  static const char* const kLargo[] = {"NORTE",   "OESTE", "SUROESTE",   "SUR",
                                       "SURESTE", "ESTE",  "HORIZONTAL", "SOMBRA"};
  static const char* const kCorto[] = {"N", "O", "SO", "S", "SE", "E", "Hz", "SOM"};
  for (int i = 0; i < 8; ++i)
    if (nombre == kLargo[i] || nombre == kCorto[i]) return i;
  return -1;
}

double TFunBas::CalcPresionSaturacion(double temperatura) {
  // Hyland and Wexler's formulation; the two surfaces meet at -0.0606 degC.
  const double T = temperatura + 273.15;
  if (!(T > 0)) return 0;  // no vapour at or below absolute zero
  double lnP = 0;
  if (temperatura >= -0.0606) {
    lnP = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
          6.5459673 * std::log(T);
  } else {
    lnP = -5674.5359 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T -
          9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
  }
  return std::exp(lnP);
}
