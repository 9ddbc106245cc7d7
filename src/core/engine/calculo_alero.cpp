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
// The geometry of one hour is that of the basic functions (TFunBas), taken with the calculation's
// own building, so that a calculation of a building other than the active one shades its own
// openings.
//
// Pitfalls: an opening without height or width has nothing to shade: its shaded share is 0. A day
// on which the sun never lights the facade from 5 to 19 h gives D = 0 (all in shade). A group
// without overhang and setback gives D = 1 without sampling.
#include <cmath>
#include <string>

#include "core/model/Edificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Huecos.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

// Day of the year of each month's representative day (index 1..12).
constexpr float kDiaMes[13] = {0, 21, 51, 81, 110, 141, 172, 203, 236, 265, 296, 325, 356};

}  // namespace

float calculo::CalcSombraRetranqueo(int hora, const std::string& orientacion, int dia, float& altura,
                                    float& azimut, float& azimutFachada, std::string& sol, int grupo) {
  // The geometry of the basic functions, on this calculation's own building and summary.
  const Huecos* g = Edif->GetHuecos(grupo - 1);
  const float reduccion = Base.ReduccionHuecosMejora;
  const float sombra = TFunBas::CalcSombraRetranqueoHueco(
      hora, orientacion, dia, Edif->GetLocalizacion().Latitud, g->Ancho, g->Alto, g->Retranqueo,
      g->DistanciaAlero, g->LongitudAlero, reduccion, altura, azimut, azimutFachada, sol);
  // An opening without height or width has nothing the sun could find in shade.
  if (sol == "Si" && !(g->Alto * (g->Ancho * (1 - reduccion)) > 0)) return 0;
  return sombra;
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
