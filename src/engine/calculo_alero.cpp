// Shading of an opening group by its own overhang and setback.
//
// CalcSombraRetranqueo: for one whole solar hour of a day, the sun's altitude and azimuth, whether
// it lights the facade, and the share of one opening that the setback (side and top reveal) and
// the overhang put in shade. CalcSombraAleroRetranqueo: the month's sunlit share D, the mean of the
// sunlit shares of the hours 5..19 of the month's representative day weighted by the clear-sky
// irradiance on the facade.
//
// Angles: degrees, azimuths from the south, positive towards the west; facade azimuths "E" -90,
// "SE" -45, "S" 0, "SO" 45, "O" 90 (another text 180). Lengths in m.
//
// Pitfalls: an opening without height or width has nothing to shade: its shaded share is 0. A day
// on which the sun never lights the facade from 5 to 19 h gives D = 0 (all in shade). A group
// without overhang and setback gives D = 1 without sampling.
#include <cmath>
#include <string>

#include "Edificio.h"
#include "Huecos.h"
#include "engine/calculo.h"
#include "engine/calculo_envolvente.h"

namespace {

// Day of the year of each month's representative day (index 1..12).
constexpr float kDiaMes[13] = {0, 21, 51, 81, 110, 141, 172, 203, 236, 265, 296, 325, 356};

float AzimutFachada(const std::string& orientacion) {
  if (orientacion == "E") return -90;
  if (orientacion == "SE") return -45;
  if (orientacion == "S") return 0;
  if (orientacion == "SO") return 45;
  if (orientacion == "O") return 90;
  return 180;
}

}  // namespace

float calculo::CalcSombraRetranqueo(int hora, const std::string& orientacion, int dia, float& altura,
                                    float& azimut, float& azimutFachada, std::string& sol, int grupo) {
  const Huecos* g = Edif->GetHuecos(grupo - 1);
  const double phi = ARadianes(Edif->GetLocalizacion().Latitud);
  const BaseCalculo base = Edif->GetCalculo()->GetBaseCalculo();
  sol = "No";
  azimutFachada = AzimutFachada(orientacion);

  const int angulo = (284 + dia) * 360;
  const float delta = F32(23.45 * std::sin(ARadianes(angulo / 365.25)));
  const double d = ARadianes(delta);
  const int h = 15 * (hora - 12);
  const double hr = ARadianes(h);
  double c = std::cos(hr) * std::cos(phi) * std::cos(d) + std::sin(phi) * std::sin(d);
  if (c > 1) c = 1;
  if (c < -1) c = -1;
  float alfa = F32(90 - AGrados(std::acos(c)));
  if (alfa <= 0 || alfa > 90) alfa = 0;
  altura = alfa;
  if (alfa == 0) return 1;

  float a = 0;
  if (alfa != 90) {
    const double ar = ARadianes(alfa);
    const float cosA = F32((std::sin(phi) * std::sin(ar) - std::sin(d)) / (std::cos(ar) * std::cos(phi)));
    float sinA = F32(std::sin(hr) * std::cos(d) / std::cos(ar));
    if (sinA > 1) sinA = 1;
    if (sinA < -1) sinA = -1;
    a = F32(AGrados(std::asin(sinA)));
    if (a <= 0 && cosA < 0) a = -(a + 180);
    if (a >= 0 && cosA < 0) a = 180 - a;
  }
  azimut = a;

  const double e = std::fabs(static_cast<double>(a) - azimutFachada);
  if (!(e < 90 || e > 270)) return 1;
  sol = "Si";
  const double tanH = std::fabs(std::tan(ARadianes(e)));
  const double tanP = std::tan(ARadianes(alfa)) / std::cos(ARadianes(e));

  const double r = g->Retranqueo;
  const double da = g->DistanciaAlero;
  const double l = g->LongitudAlero;
  double lado = r * tanH;
  if (!(lado > 0)) lado = 0;
  const double v = da >= l * tanP ? da + r * tanP : (r + l) * tanP;
  double sombraAlta = v - da;
  if (!(sombraAlta > 0)) sombraAlta = 0;

  const double ancho = g->Ancho * (1 - static_cast<double>(base.ReduccionHuecosMejora));
  const double alto = g->Alto;
  if (!(ancho * alto > 0)) return 0;  // nothing to shade
  double anchoSol = ancho - lado;
  double altoSol = alto - sombraAlta;
  if (anchoSol < 0) anchoSol = 0;
  if (altoSol < 0) altoSol = 0;
  double s = altoSol * anchoSol / (alto * ancho);
  if (s < 0) s = 0;
  return F32(1 - s);
}

float calculo::CalcSombraAleroRetranqueo(const std::string& orientacion, int mes, int grupo) {
  const Huecos* g = Edif->GetHuecos(grupo - 1);
  const float n = kDiaMes[mes >= 1 && mes <= 12 ? mes : 1];
  if (g->LongitudAlero == 0 && g->DistanciaAlero == 0 && g->Retranqueo == 0) return 1;
  float s = 0;
  float t = 0;
  for (int h = 5; h <= 19; ++h) {
    float altura = 0, azimut = 0, azimutFachada = 0;
    std::string sol;
    const float f =
        CalcSombraRetranqueo(h, orientacion, static_cast<int>(n), altura, azimut, azimutFachada, sol, grupo);
    if (sol != "Si") continue;
    const float i = CalcRadiacionCieloClaro(n, mes, altura, azimut, azimutFachada, 90);
    s = F32(s + (1 - static_cast<double>(f)) * i);
    t += i;
  }
  return t != 0 ? s / t : 0.0f;
}
