// Heat transfer through the ground: for every zone, the steady coefficient Hg and the external
// and internal periodic coefficients Hpe and Hpi (W/K) of its three ground floors, two buried walls
// and two floors over a crawl space, by the methods for slabs on ground, heated basements and
// suspended floors with fixed ground properties (conductivity 2.0 W/mK, heat capacity 2.0 MJ/m3K,
// annual period, periodic penetration depth about 3.17 m).
//
// Representation: CoeficientesTerreno of the zone, 21 floats in triples (Hg, Hpe, Hpi): ground floor
// 1, buried wall 1, crawl space 1, ground floors 2 and 3, buried wall 2, crawl space 2. The hourly
// opaque flows turn the ground-floor and buried-wall triples into monthly ground heat flows.
//
// Every function returns 0 for an absent element (U or area 0). Intermediate thicknesses,
// resistances and the dimension B' are held in single precision, the rest in double.
//
// Pitfalls: a floor deeper than 0.5 m is a basement floor and ignores edge insulation; a slab with
// zero perimeter is taken as a square. The insulation kind text of a ground floor is one of
// "SinAislamiento", "Continuo", "Periferico"; the functions give a slab with another text no
// periodic coefficients, so the zone step reads any other text (an older file may leave it empty)
// as "SinAislamiento".
#include <cmath>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

constexpr double kLambda = 2.0;  // ground conductivity, W/mK
constexpr double kRhoC = 2.0e6;  // ground volumetric heat capacity, J/m3K
constexpr double kPi = 3.1416;   // as the method has always used it
constexpr double kUx = 0.5;      // ventilation term of a crawl space, W/m2K
constexpr double kDg = 3.42;     // equivalent ground thickness under a crawl space, m

// Periodic penetration depth, m: the quotient and the root each rounded to float.
float Delta() {
  const double t0 = 1e7 * 3.15;
  const float cociente = F32(t0 * kLambda / (kPi * kRhoC));
  return F32(std::sqrt(static_cast<double>(cociente)));
}

bool Ausente(float u, float a) { return std::isnan(u) || std::isnan(a) || u == 0 || a == 0; }

// Equivalent thickness of a slab (m) from its U.
float EspesorSuelo(float u) {
  float rf = F32(1.0 / u - 0.17);
  if (rf < 0) rf = 0;
  return F32((0.17 + rf + 0.04) * kLambda + 0.3);
}

// Characteristic dimension B' (m); a zero perimeter takes the floor as a square.
float BPrima(float a, float& p) {
  if (p == 0) p = F32(4 * std::sqrt(static_cast<double>(a)));
  return F32(a / (0.5 * p));
}

// Edge-insulation thickness d' (m) and width D (m) of a "Periferico" slab.
float EspesorAislamiento(float ra) {
  float rPrima = F32(ra - 0.1 / kLambda);
  if (rPrima < 0) rPrima = 0;
  return F32(rPrima * kLambda);
}
float AnchoAislamiento(float d) { return d > 0 ? d : 0.1f; }

bool TipoConocido(const std::string& tipo) {
  return tipo == "SinAislamiento" || tipo == "Continuo" || tipo == "Periferico";
}

// Wall thickness equivalent (m) and depth (m) of a buried wall.
float EspesorMuro(float u) {
  float rw = F32(1.0 / u - 0.1);
  if (rw < 0) rw = 0;
  return F32((0.17 + rw + 0.04) * kLambda);
}
double ProfundidadMuro(float z) { return z > 0 ? z : 1.0; }

}  // namespace

float calculo::CalcHgSueloTerreno(float u, float a, float p, float z, float d, float ra,
                                  const std::string& tipo) {
  if (Ausente(u, a)) return 0;
  const double dt = EspesorSuelo(u);
  const double bp = BPrima(a, p);
  double hg = 0;
  if (z > 0.5f) {
    const double e = dt + 0.5 * z;
    hg = e >= bp ? a * kLambda / (0.457 * bp + dt + 0.5 * z)
                 : a * (2 * kLambda / (kPi * bp + dt + 0.5 * z)) * std::log(kPi * bp / e + 1);
    return F32(hg);
  }
  hg = dt >= bp ? a * kLambda / (0.457 * bp + dt)
                : a * (2 * kLambda / (kPi * bp + dt)) * std::log(kPi * bp / dt + 1);
  if (tipo == "Periferico") {
    const double ancho = AnchoAislamiento(d);
    const double dPrima = EspesorAislamiento(ra);
    const double psi =
        -(kLambda / kPi) * (std::log(2 * ancho / dt + 1) - std::log(2 * ancho / (dt + dPrima) + 1));
    hg += p * psi;
  }
  return F32(hg);
}

float calculo::CalcHpeSueloTerreno(float u, float a, float p, float z, float d, float ra,
                                   const std::string& tipo) {
  if (Ausente(u, a)) return 0;
  const double dt = EspesorSuelo(u);
  BPrima(a, p);
  const double delta = Delta();
  if (z > 0.5f) return F32(0.37 * p * kLambda * std::log(delta / dt + 1) * std::exp(-z / delta));
  if (tipo == "Continuo" || tipo == "SinAislamiento")
    return F32(0.37 * p * kLambda * std::log(delta / dt + 1));
  if (tipo != "Periferico") return 0;
  const double ancho = AnchoAislamiento(d);
  const double dPrima = EspesorAislamiento(ra);
  const double e = std::exp(-2 * ancho / delta);
  return F32(0.37 * p * kLambda *
             (e * std::log(delta / dt + 1) + (1 - e) * std::log(delta / (dt + dPrima) + 1)));
}

float calculo::CalcHpiSueloTerreno(float u, float a, float p, float z, float d, float ra,
                                   const std::string& tipo) {
  if (Ausente(u, a)) return 0;
  if (!(z > 0.5f) && !TipoConocido(tipo)) return 0;
  const double dt = EspesorSuelo(u);
  const double delta = Delta();
  const double c = 1 + delta / dt;
  return F32(a * (kLambda / dt) * std::sqrt(2 / (c * c + 1)));
}

float calculo::CalcHgMuroTerreno(float u, float a, float z, float f) {
  if (Ausente(u, a)) return 0;
  const double dw = EspesorMuro(u);
  const double zz = ProfundidadMuro(z);
  const float ubw = F32((2 * kLambda / (kPi * zz)) * (1 + 0.5 * dw / (dw + zz)) * std::log(zz / dw + 1));
  return F32(static_cast<double>(ubw) * a * (1 - static_cast<double>(f)));
}

float calculo::CalcHpeMuroTerreno(float u, float a, float z, float f) {
  if (Ausente(u, a)) return 0;
  const double dw = EspesorMuro(u);
  const double zz = ProfundidadMuro(z);
  const double delta = Delta();
  return F32(2 * 0.37 * kLambda * ((1 - static_cast<double>(f)) * a / zz) * std::log(delta / dw + 1) *
             (1 - std::exp(-zz / delta)));
}

float calculo::CalcHpiMuroTerreno(float u, float a, float f) {
  if (Ausente(u, a)) return 0;
  const double dw = EspesorMuro(u);
  const double delta = Delta();
  const double c = 1 + delta / dw;
  return F32((1 - static_cast<double>(f)) * a * (kLambda / dw) * std::sqrt(2 / (c * c + 1)));
}

float calculo::CalcHgSueloVacioSanitario(float u, float a) {
  if (Ausente(u, a)) return 0;
  const float p = F32(4 * std::sqrt(static_cast<double>(a)));
  const double bp = F32(2.0 * a / p);
  const float ug = F32((2 * kLambda / (kPi * bp + kDg)) * std::log(kPi * bp / kDg + 1));
  return F32(a / (1.0 / u + 1 / (ug + kUx)));
}

float calculo::CalcHpeSueloVacioSanitario(float u, float a) {
  if (Ausente(u, a)) return 0;
  const double p = F32(4 * std::sqrt(static_cast<double>(a)));
  const double delta = Delta();
  return F32(u * (0.37 * p * kLambda * std::log(delta / kDg + 1) + kUx * a) / (kLambda / delta + kUx + u));
}

float calculo::CalcHpiSueloVacioSanitario(float u, float a) {
  if (Ausente(u, a)) return 0;
  const double delta = Delta();
  return F32(a / (1.0 / u + 1 / (kLambda / delta + kUx)));
}

void calculo::CalcTransmisionTerreno() {
  const Construccion c = Edif->GetConstruccion();
  const BaseCalculo base = Edif->GetCalculo()->GetBaseCalculo();
  const float f = base.ReduccionMurosMejora;
  auto tipo = [](const std::string& t) { return TipoConocido(t) ? t : std::string("SinAislamiento"); };
  const std::string tipo1 = tipo(c.AislamientoSueloTerreno1);
  const std::string tipo2 = tipo(c.AislamientoSueloTerreno2);
  const std::string tipo3 = tipo(c.AislamientoSueloTerreno3);
  const int numRecintos = Edif->GetNumRecintos();
  for (int i = 0; i < numRecintos; ++i) {
    Recinto* r = Edif->GetRecinto(i);
    float* t = r->CoeficientesTerreno;
    auto suelo = [&](float* h, float u, float a, float p, float z, float d, float ra, const std::string& k) {
      h[0] = CalcHgSueloTerreno(u, a, p, z, d, ra, k);
      h[1] = CalcHpeSueloTerreno(u, a, p, z, d, ra, k);
      h[2] = CalcHpiSueloTerreno(u, a, p, z, d, ra, k);
    };
    auto muro = [&](float* h, float u, float a, float z) {
      h[0] = CalcHgMuroTerreno(u, a, z, f);
      h[1] = CalcHpeMuroTerreno(u, a, z, f);
      h[2] = CalcHpiMuroTerreno(u, a, f);
    };
    auto vacio = [&](float* h, float u, float a) {
      h[0] = CalcHgSueloVacioSanitario(u, a);
      h[1] = CalcHpeSueloVacioSanitario(u, a);
      h[2] = CalcHpiSueloVacioSanitario(u, a);
    };
    suelo(t + 0, base.USueloTerr1, r->ASUELOTE1, r->PerimetroSueloTerreno, c.ProfundidadSueloTerreno1,
          c.LongitudAislamientoSuelo1, c.ResistenciaAislanteSuelo1, tipo1);
    muro(t + 3, base.UMuroTerr1, r->AMUROTE1, c.ProfundidadMuroTerreno1);
    vacio(t + 6, base.USueloOtro1, r->ASUELOOL2);
    suelo(t + 9, base.USueloTerr2, r->ASUELOTE12, r->PerimetroSueloTerreno2, c.ProfundidadSueloTerreno2,
          c.LongitudAislamientoSuelo2, c.ResistenciaAislanteSuelo2, tipo2);
    suelo(t + 12, base.USueloTerr3, r->ASUELOTE13, r->PerimetroSueloTerreno3, c.ProfundidadSueloTerreno3,
          c.LongitudAislamientoSuelo3, c.ResistenciaAislanteSuelo3, tipo3);
    muro(t + 15, base.UMuroTerr2, r->AMUROTE12, c.ProfundidadMuroTerreno2);
    vacio(t + 18, base.USueloOtro3, r->ASUELOOL22);
  }
}
