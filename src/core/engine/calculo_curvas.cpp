// Performance curves of the residential generators: sixteen fixed polynomials that correct the
// nominal capacity, efficiency and consumed power of an equipment record for the hour's
// temperatures and part load.
//
// Variables: fcp is the part-load ratio (demand / capacity of the hour, may exceed 1; the
// part-load curves limit it to 1 from above only, there is no lower limit); tw the outdoor
// wet-bulb temperature, twi the indoor wet-bulb temperature, ti the indoor dry-bulb set point, te
// the outdoor dry-bulb temperature (degC); t a water temperature (the generator model passes 60)
// and `uno` the value 1 it passes to the boiler temperature curves.
//
// Precision: the coefficients are double constants with exactly the decimals below; each curve
// evaluates its terms from left to right in double precision and rounds the result to a float.
// Reference points: the heating curves CapCalT, ConCalT and ConTBombaCalorAgua are 1 at tw = 6
// (CapTBombaCalorAgua 0.999); CapRefT and ConRefT are 1 at twi 19, ti 27, te 35; the part-load
// curves of the heat pumps and cooling units are 1 at fcp 1 (within 3e-7).
//
// Boiler kinds outside the lists (which the generator model never passes) give 1: the nominal
// efficiency unchanged.
#include <algorithm>
#include <string>

#include "core/engine/calculo.h"

namespace {

// The part-load ratio limited to 1 from above, in double for the polynomials.
double Limita(float fcp) { return static_cast<double>(std::min(fcp, 1.0f)); }

}  // namespace

float calculo::CapTCalderaACS(const std::string& tipo, float t) { return 1.0f; }

float calculo::RenTCalderaACS(const std::string& tipo, float uno) { return 1.0f; }

float calculo::RenFCPCalderaACS(const std::string& tipo, float fcp) {
  if (tipo == "Electrica") return 1.0f;
  if (tipo == "Convencional") return static_cast<float>(0.9313 + 0.0687 * Limita(fcp));
  return 1.0f;
}

float calculo::CapTCaldera(const std::string& tipo, float t) { return 1.0f; }

float calculo::RenTCaldera(const std::string& tipo, float uno) { return 1.0f; }

float calculo::RenFCPCaldera(const std::string& tipo, float fcp) {
  // Kind, a and b of the line a + b x.
  struct Recta {
    const char* tipo;
    double a, b;
  };
  static constexpr Recta kRectas[] = {
      {"Electrica", 0.9363, 0.0637},     {"Estandar", 0.97, 0.03},    {"Baja temperatura", 1.0, 0.0},
      {"Condensacion", 1.0914, -0.0914}, {"Biomasa", 0.7159, 0.2841},
  };
  const double x = Limita(fcp);
  for (const Recta& r : kRectas) {
    if (tipo == r.tipo) return static_cast<float>(r.a + r.b * x);
  }
  return 1.0f;
}

float calculo::CapTBombaCalorAgua(float t, float tw) {
  const double w = tw;
  return static_cast<float>(0.0281 * w + 0.8232 + 0.0002 * w * w);
}

float calculo::ConTBombaCalorAgua(float t, float tw) {
  const double w = tw;
  return static_cast<float>(0.009 * w + 0.9496 - 0.0001 * w * w);
}

float calculo::ConFCPBombaCalorAgua(float fcp) {
  const double x = Limita(fcp);
  return static_cast<float>(0.938814 * x + 0.0856522 - 0.183436 * x * x + 0.15897 * x * x * x);
}

float calculo::ClampFCP(float fcp) { return std::min(fcp, 1.0f); }

float calculo::CapRefT(float twi, float ti, float te) {
  const double wi = twi, i = ti, e = te;
  return static_cast<float>(0.500601825 - 0.046438331 * wi - 0.000324724 * wi * wi + 0.069957819 * i -
                            0.0000342756 * i * i - 0.013202081 * e + 0.0000793065 * e * e);
}

float calculo::ConRefT(float twi, float te) {
  const double wi = twi, e = te;
  return static_cast<float>(0.028493334 * wi + 0.1117801 - 0.000411156 * wi * wi + 0.021414276 * e +
                            0.000161125 * e * e - 0.000679104 * wi * e);
}

float calculo::ConRefFCP(float fcp) {
  const double x = Limita(fcp);
  return static_cast<float>(0.20123007 - 0.0312175 * x + 1.9504979 * x * x - 1.1205104 * x * x * x);
}

float calculo::CapCalT(float ti, float tw) {
  const double w = tw;
  return static_cast<float>(0.030682602 * w + 0.8147414872 + 0.0000323028 * w * w);
}

float calculo::ConCalT(float tw) {
  const double w = tw;
  return static_cast<float>(1.201222828 - 0.04006338 * w + 0.0010877 * w * w);
}

float calculo::ConCalFCP(float fcp) {
  const double x = Limita(fcp);
  return static_cast<float>(0.93881371 * x + 0.08565215 - 0.1834361 * x * x + 0.15897022 * x * x * x);
}
