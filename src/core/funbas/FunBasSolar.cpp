// The sun's position and the shading of a window group by its overhang and its setback, for the
// building editor's sun-path and setback-shading charts.
//
// Angles are degrees at the interfaces; they become radians through the single-precision factor
// 0.017453292 and come back by dividing by it. Trigonometry runs in double precision and the
// named intermediate quotients are kept in single precision, so the charts show what they always
// showed. Azimuths are measured from the south, negative to the east, positive to the west; the
// hour angle is cut to whole degrees towards zero before any trigonometry.
#include <algorithm>
#include <cmath>

#include "FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"

namespace {

constexpr float kGradRad = 0.017453292f;

double Rad(float grados) { return static_cast<double>(grados * kGradRad); }
double Grados(double radianes) { return radianes / kGradRad; }

// Altitude (deg) for a whole-degree hour angle; 0 when the sun is not above the horizon.
float Altura(float declinacion, float anguloHorario, float latitud) {
  double cosZenit = std::cos(Rad(anguloHorario)) * std::cos(Rad(latitud)) * std::cos(Rad(declinacion)) +
                    std::sin(Rad(latitud)) * std::sin(Rad(declinacion));
  // Rounding can put the cosine a hair beyond 1 with the sun at the zenith.
  cosZenit = std::clamp(cosZenit, -1.0, 1.0);
  const float altura = static_cast<float>(90 - Grados(std::acos(cosZenit)));
  if (altura <= 0 || altura > 90) return 0;
  return altura;
}

float Azimut(float declinacion, float anguloHorario, float latitud, float altura) {
  if (altura == 0 || altura == 90) return 0;
  float s =
      static_cast<float>(std::sin(Rad(anguloHorario)) * std::cos(Rad(declinacion)) / std::cos(Rad(altura)));
  if (std::fabs(s) > 1) s = s / std::fabs(s);
  // A negative c puts the sun north of the east-west line.
  const float c =
      static_cast<float>((std::sin(Rad(altura)) * std::sin(Rad(latitud)) - std::sin(Rad(declinacion))) /
                         (std::cos(Rad(altura)) * std::cos(Rad(latitud))));
  float a = static_cast<float>(Grados(std::asin(s)));
  if (a <= 0 && c < 0) a = -(180 + a);
  if (a >= 0 && c < 0) a = 180 - a;
  return a;
}

float AzimutFachada(const std::string& orientacion) {
  struct Fachada {
    const char* Orientacion;
    float Azimut;  // deg
  };
  static const Fachada kFachadas[] = {{"E", -90}, {"SE", -45}, {"S", 0}, {"SO", 45}, {"O", 90}};
  for (const Fachada& f : kFachadas)
    if (orientacion == f.Orientacion) return f.Azimut;
  return 180;
}

}  // namespace

float TFunBas::CalcAlturaSolar(float declinacion, float hora, float latitud) {
  return Altura(declinacion, std::trunc(15 * (hora - 12)), latitud);
}

float TFunBas::CalcAzimutSolar(float declinacion, float hora, float latitud, float altura) {
  return Azimut(declinacion, std::trunc(15 * (hora - 12)), latitud, altura);
}

float TFunBas::CalcSombraRetranqueoHueco(int hora, const std::string& orientacion, int dia, float latitud,
                                         float ancho, float alto, float retranqueo, float distanciaAlero,
                                         float longitudAlero, float reduccionHuecos, float& altura,
                                         float& azimut, float& azimutFachada, std::string& solEnFachada) {
  solEnFachada = "No";
  azimutFachada = AzimutFachada(orientacion);

  const double anguloDia = ((284 + dia) * 360) * (1 / 365.25);  // deg
  const float declinacion = static_cast<float>(23.45 * std::sin(anguloDia * kGradRad));
  const float anguloHorario = static_cast<float>(15 * hora - 180);
  altura = Altura(declinacion, anguloHorario, latitud);
  if (altura == 0) return 1;  // the sun is down

  azimut = Azimut(declinacion, anguloHorario, latitud, altura);
  const float gamma = std::fabs(azimut - azimutFachada);
  if (!(gamma < 90 || gamma > 270)) return 1;  // the sun is behind the facade
  solEnFachada = "Si";

  const float tanH = static_cast<float>(std::fabs(std::tan(Rad(gamma))));
  const float tanP = static_cast<float>(std::tan(Rad(altura)) / std::cos(Rad(gamma)));
  // Side shadow of the setback, and the shaded height under the overhang and the setback's top.
  float lateral = retranqueo * tanH;
  if (!(lateral > 0)) lateral = 0;
  const float vertical = distanciaAlero >= longitudAlero * tanP ? distanciaAlero + retranqueo * tanP
                                                                : (longitudAlero + retranqueo) * tanP;
  float sombraAlto = vertical - distanciaAlero;
  if (!(sombraAlto > 0)) sombraAlto = 0;

  const float anchoEfectivo = ancho * (1 - reduccionHuecos);
  const float anchoSol = std::max(anchoEfectivo - lateral, 0.0f);
  const float altoSol = std::max(alto - sombraAlto, 0.0f);
  float soleado = 0;
  if (alto * anchoEfectivo > 0) {
    soleado = altoSol * anchoSol / (alto * anchoEfectivo);
  } else {
    // No area: each side is sunlit as far as the shadow leaves it, in the limit of a vanishing
    // side wholly or not at all.
    const float fraccionAlto = alto > 0 ? altoSol / alto : (sombraAlto > 0 ? 0.0f : 1.0f);
    const float fraccionAncho = anchoEfectivo > 0 ? anchoSol / anchoEfectivo : (lateral > 0 ? 0.0f : 1.0f);
    soleado = fraccionAlto * fraccionAncho;
  }
  if (soleado < 0) soleado = 0;
  return 1 - soleado;
}

float TFunBas::CalcSombraRetranqueo(const Edificio* edificio, float reduccionHuecos, int hora,
                                    const std::string& orientacion, int dia, float& altura, float& azimut,
                                    float& azimutFachada, std::string& solEnFachada, int grupo) {
  if (edificio == nullptr) {  // no building, no opening to light
    solEnFachada = "No";
    return 1;
  }
  const Huecos* hueco = edificio->GetHuecos(grupo - 1);  // throws std::out_of_range for no such group
  return CalcSombraRetranqueoHueco(hora, orientacion, dia, edificio->GetLocalizacion().Latitud, hueco->Ancho,
                                   hueco->Alto, hueco->Retranqueo, hueco->DistanciaAlero,
                                   hueco->LongitudAlero, reduccionHuecos, altura, azimut, azimutFachada,
                                   solEnFachada);
}
