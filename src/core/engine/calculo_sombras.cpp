// Monthly shading of the window and wall series by obstacles, overhangs and setbacks.
//
// The sun is looked at once a month, on a day of fixed declination, at the moment it stands in a
// sun direction ("O" west, "SO", "S", "SE", "E" east; azimuth 90, 45, 0, -45, -90 degrees from the
// south, positive west). An obstacle of height h at distance d in that direction shades a facade
// up to s = h - d x tan(altitude) above its reference level (the centre of the lowest opening of a
// window column, the lowest point of the building for the remote obstacles).
//  - Window columns: the openings stacked one storey apart whose centres lie below s are shaded;
//    each zone's shaded area = its area x (1 - D x E), E its sunlit share over the sun directions
//    of the column's orientation and D the sunlit share its overhang and setback leave.
//  - Walls: the share s / building height, averaged over the sun directions, combined by season
//    with the part of the wall outside the facade's first plane.
// The west and east directions count only in months whose sun rises north of the east-west line
// (months 3..9 at the latitudes of the country).
//
// Pitfalls: a month without obstacle shadow still writes every window series (the overhang and
// setback part, or 0), so no shade of an earlier month stays behind. A window series that the
// registry does not hold (skylight groups, whose keys differ) is skipped. A building height or a
// storey spacing of 0 divides nothing: no wall share, no shaded opening.
// Where the sun reaches no altitude in a direction (latitudes near the tropics or the poles) there
// is no shadow.
#include <cmath>
#include <string>

#include "core/model/Edificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

// Declination of the month's sun, degrees (index 1..12).
constexpr float kDeclinacionMes[13] = {0,      -20.23f, -11.48f, 0,       11.48f,  20.23f, 23.45f,
                                       20.23f, 11.48f,  0,       -11.48f, -20.23f, -23.45f};

// Azimuth of a sun direction "O" .. "E" (degrees from the south, west positive); 180 otherwise.
float AzimutDireccion(const std::string& direccion) {
  static constexpr float kAzimut[6] = {180, 90, 45, 0, -45, -90};
  const int k = ColumnaDeOrientacion(direccion);
  return k >= 0 ? kAzimut[k] : 180;
}

float Declinacion(int mes) { return kDeclinacionMes[mes >= 1 && mes <= 12 ? mes : 1]; }

// Result of looking at the sun in one direction.
enum class Sol { NoSale, SinSombra, Altura };

}  // namespace

int calculo::CalcAzimutSolar(float declinacion, float hora, float latitud, float altura) {
  // The azimuth of the basic functions, cut to whole degrees.
  return static_cast<int>(TFunBas::CalcAzimutSolar(declinacion, hora, latitud, altura));
}

// Whether the sun stands in `direccion` in month `mes`, and then its altitude there (degrees).
static Sol AlturaSolDireccion(calculo& c, const std::string& direccion, int mes, double& altura) {
  const double phi = ARadianes(c.Edif->GetLocalizacion().Latitud);
  const float declinacion = Declinacion(mes);
  const double d = ARadianes(declinacion);
  const float az = AzimutDireccion(direccion);
  if (direccion == "O" || direccion == "E") {
    // Sunrise test: the sun stands due west or east only when it rises north of the east-west line.
    double x = -std::tan(phi) * std::tan(d);
    if (x > 1) x = 1;
    if (x < -1) x = -1;
    const double omega = AGrados(std::acos(x));
    const float t = F32(12 - omega / 15);
    const int a = c.CalcAzimutSolar(declinacion, t, c.Edif->GetLocalizacion().Latitud, 0.0001f);
    if (std::abs(a) < 90) return Sol::NoSale;
  }
  const double cz = az == 90 || az == -90 ? 0 : std::cos(ARadianes(az));
  const double qa = std::sin(phi) * std::sin(phi) + cz * cz * std::cos(phi) * std::cos(phi);
  const double qb = -2 * std::sin(phi) * std::sin(d);
  const double qc = std::sin(d) * std::sin(d) - cz * cz * std::cos(phi) * std::cos(phi);
  const double q = az == 90 || az == -90 ? 0 : qb * qb - 4 * qa * qc;
  if (q < 0 || qa == 0) return Sol::SinSombra;
  const double x = (std::sqrt(q) - qb) / (2 * qa);
  // No altitude between the horizon and the zenith: no shadow.
  if (!(x >= 0 && x < 1)) return Sol::SinSombra;
  altura = AGrados(std::asin(x));
  return Sol::Altura;
}

int calculo::CalcHuecosSombreadosObstaculo(const std::string& orientacion, const std::string& direccionSol,
                                           int mes, int grupo) {
  const int k = ColumnaDeOrientacion(orientacion);
  const int dir = ColumnaDeOrientacion(direccionSol);
  if (k < 1 || dir < 1) return 0;
  const ColumnaHuecos* col = Edif->GetHuecos(grupo - 1)->GetColumna(k);
  // Obstacles [0] on the east side (next column), [1] in front, [2] on the west side.
  int obstaculo = -1;
  if (dir == k) obstaculo = 1;
  if (dir == k + 1) obstaculo = 0;
  if (dir == k - 1) obstaculo = 2;
  if (obstaculo < 0) return 0;
  double altura = 0;
  if (AlturaSolDireccion(*this, direccionSol, mes, altura) != Sol::Altura) return 0;
  const double s =
      col->AlturaObstaculo[obstaculo] - col->DistanciaObstaculo[obstaculo] * std::tan(ARadianes(altura));
  if (!(s > 0)) return 0;
  const int numero = col->GetNumHuecos();
  // Openings one storey apart: those whose centres lie below the shadow line, from the lowest up.
  // A column without a storey spacing has no stack to count.
  if (!(col->Separacion > 0)) return 0;
  const double n = s / col->Separacion + 1;
  return n >= numero ? numero : static_cast<int>(n);
}

float calculo::CalcSombraObstaculoMuro(const std::string& orientacion, const std::string& direccionSol,
                                       int mes) {
  const ObstaculosRemotos o = Edif->GetObstaculosRemotos();
  float h = 0, d = 0;
  switch (ColumnaDeOrientacion(direccionSol)) {
    case 1:
      h = o.SombraOh, d = o.SombraOd;
      break;
    case 2:
      h = o.SombraSOh, d = o.SombraSOd;
      break;
    case 3:
      h = o.SombraSh, d = o.SombraSd;
      break;
    case 4:
      h = o.SombraSEh, d = o.SombraSEd;
      break;
    case 5:
      h = o.SombraEh, d = o.SombraEd;
      break;
    default:
      return 0;  // north and unknown texts: no sun, no shadow
  }
  double altura = 0;
  const Sol sol = AlturaSolDireccion(*this, direccionSol, mes, altura);
  if (sol == Sol::NoSale) return -1;
  if (sol == Sol::SinSombra || !(AlturaEdificio > 0)) return 0;
  const double s = h - d * std::tan(ARadianes(altura));
  double f = s / AlturaEdificio;
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  return F32(f);
}

float calculo::CombineSombraEstacion(const std::string& estacion, float fraccion, float area,
                                     float areaSombra, const std::string& tipologia) {
  int tipo = 0;
  if (!TryStrToInt(tipologia, tipo)) tipo = 0;
  const double f = fraccion, a = area, sd = areaSombra;
  if (tipo == 2) return F32((f * a + sd + f * (a - sd)) / 2);
  if (estacion == "Verano") return F32(f * a);
  return F32(sd + f * (a - sd));
}

void calculo::CalcSombrasHuecosMes(int mes, Registrador& registro) {
  const bool verano = EsMesVerano(mes);
  const bool terciario = EsTerciario(Edif->GetDatosGenerales());
  const int numGrupos = Edif->GetNumHuecos();
  const int numRecintos = Edif->GetNumRecintos();
  // Sun directions of each column 1..5 (the facade's own and its neighbours), as columns.
  static constexpr int kDirecciones[6][3] = {{0, 0, 0}, {1, 2, 0}, {1, 2, 3},
                                             {2, 3, 4}, {3, 4, 5}, {4, 5, 0}};
  static constexpr int kNumDirecciones[6] = {0, 2, 3, 3, 3, 2};
  for (int g = 1; g <= numGrupos; ++g) {
    const Huecos* grupo = Edif->GetHuecos(g - 1);
    for (int k = 1; k <= 5; ++k) {
      const ColumnaHuecos* col = grupo->GetColumna(k);
      if (!(col->Area > 0)) continue;
      const std::string orientacion = kOrientacionCorta[k];
      // Shaded openings at the bottom of the stack, by sun direction (indexed by column).
      int n[6] = {};
      for (int j = 0; j < kNumDirecciones[k]; ++j) {
        const int dir = kDirecciones[k][j];
        n[dir] = CalcHuecosSombreadosObstaculo(orientacion, kOrientacionCorta[dir], mes, g);
      }
      const float d = CalcSombraAleroRetranqueo(orientacion, mes, g);
      for (int z = 0; z < numRecintos; ++z) {
        const Recinto* r = Edif->GetRecinto(z);
        int w = 0;
        int c[6] = {};
        for (int p = 0; p < col->GetNumHuecos(); ++p) {
          if (col->GetRecinto(p) != r) continue;
          ++w;
          for (int dir = 1; dir <= 5; ++dir)
            if (p < n[dir]) ++c[dir];
        }
        if (w == 0) continue;
        Valores* v = registro.Find(ClaveSerieHueco(z, kSufijoVentana[k], g));
        if (v == nullptr) continue;
        const double nh = v->NumHuecos;
        // Sunlit share by season; the winter sun is never due west or east.
        double eVerano = 1, eInvierno = 1;
        switch (k) {
          case 1:
            eVerano = 1 - (c[1] + c[2]) / (2 * nh);
            eInvierno = 1 - c[2] / nh;
            break;
          case 2:
            eVerano = 1 - (c[1] + c[2] + c[3]) / (3 * nh);
            eInvierno = 1 - (c[2] + c[3]) / (2 * nh);
            break;
          case 3:
            eVerano = 1 - (c[2] + c[3] + c[4]) / (3 * nh);
            eInvierno = eVerano;
            break;
          case 4:
            eVerano = 1 - (c[3] + c[4] + c[5]) / (3 * nh);
            eInvierno = 1 - (c[3] + c[4]) / (2 * nh);
            break;
          case 5:
            eVerano = 1 - (c[4] + c[5]) / (2 * nh);
            eInvierno = 1 - c[4] / nh;
            break;
        }
        const float e = F32(terciario ? (eVerano + eInvierno) / 2 : verano ? eVerano : eInvierno);
        v->AreaSombra = F32(v->Area * (1 - static_cast<double>(d) * e));
      }
    }
  }
}

void calculo::CalcSombrasMurosMes(int mes, Registrador& registro) {
  const std::string estacion = EsMesVerano(mes) ? "Verano" : "Invierno";
  const std::string tipologia = Edif->GetDatosGenerales().Tipologia;
  // Walls [orientation O..E as 1..5][type 1..5]: area and part outside the first plane.
  using Campo = float DatosRecinto::*;
  static constexpr Campo kA[6][5] = {
      {},
      {&DatosRecinto::AMUROO1, &DatosRecinto::AMUROO2, &DatosRecinto::AMUROO3, &DatosRecinto::AMUROO4,
       &DatosRecinto::AMUROO5},
      {&DatosRecinto::AMUROSO1, &DatosRecinto::AMUROSO2, &DatosRecinto::AMUROSO3, &DatosRecinto::AMUROSO4,
       &DatosRecinto::AMUROSO5},
      {&DatosRecinto::AMUROS1, &DatosRecinto::AMUROS2, &DatosRecinto::AMUROS3, &DatosRecinto::AMUROS4,
       &DatosRecinto::AMUROS5},
      {&DatosRecinto::AMUROSE1, &DatosRecinto::AMUROSE2, &DatosRecinto::AMUROSE3, &DatosRecinto::AMUROSE4,
       &DatosRecinto::AMUROSE5},
      {&DatosRecinto::AMUROE1, &DatosRecinto::AMUROE2, &DatosRecinto::AMUROE3, &DatosRecinto::AMUROE4,
       &DatosRecinto::AMUROE5},
  };
  static constexpr Campo kSd[6][5] = {
      {},
      {&DatosRecinto::AMUROO1Var, &DatosRecinto::AMUROO2Var, &DatosRecinto::AMUROO3Var,
       &DatosRecinto::AMUROO4Var, &DatosRecinto::AMUROO5Var},
      {&DatosRecinto::AMUROSO1Var, &DatosRecinto::AMUROSO2Var, &DatosRecinto::AMUROSO3Var,
       &DatosRecinto::AMUROSO4Var, &DatosRecinto::AMUROSO5Var},
      {&DatosRecinto::AMUROS1Var, &DatosRecinto::AMUROS2Var, &DatosRecinto::AMUROS3Var,
       &DatosRecinto::AMUROS4Var, &DatosRecinto::AMUROS5Var},
      {&DatosRecinto::AMUROSE1Var, &DatosRecinto::AMUROSE2Var, &DatosRecinto::AMUROSE3Var,
       &DatosRecinto::AMUROSE4Var, &DatosRecinto::AMUROSE5Var},
      {&DatosRecinto::AMUROE1Var, &DatosRecinto::AMUROE2Var, &DatosRecinto::AMUROE3Var,
       &DatosRecinto::AMUROE4Var, &DatosRecinto::AMUROE5Var},
  };
  const int numRecintos = Edif->GetNumRecintos();
  for (int z = 0; z < numRecintos; ++z) {
    const Recinto* r = Edif->GetRecinto(z);
    for (int o = 1; o <= 5; ++o) {
      const std::string orientacion = kOrientacionCorta[o];
      auto f = [&](const char* direccion) { return CalcSombraObstaculoMuro(orientacion, direccion, mes); };
      float fraccion = 0;
      switch (o) {
        case 1: {
          const float fo = f("O");
          fraccion = fo != -1 ? F32((static_cast<double>(fo) + f("SO")) / 2) : f("SO");
          break;
        }
        case 2: {
          const float fo = f("O");
          fraccion = fo != -1 ? F32((static_cast<double>(fo) + f("SO") + f("S")) / 3)
                              : F32((static_cast<double>(f("SO")) + f("S")) / 2);
          break;
        }
        case 3:
          fraccion = F32((static_cast<double>(f("SO")) + f("S") + f("SE")) / 3);
          break;
        case 4: {
          const float fe = f("E");
          fraccion = fe != -1 ? F32((static_cast<double>(f("S")) + f("SE") + fe) / 3)
                              : F32((static_cast<double>(f("S")) + f("SE")) / 2);
          break;
        }
        case 5: {
          const float fe = f("E");
          fraccion = fe != -1 ? F32((static_cast<double>(fe) + f("SE")) / 2) : f("SE");
          break;
        }
      }
      for (int t = 0; t < 5; ++t) {
        const float a = r->*kA[o][t];
        const float sd = r->*kSd[o][t];
        if (!(a - sd > 0)) continue;
        Valores* v = registro.Find(std::to_string(z) + "-Muro" + std::to_string(t + 1) + orientacion);
        if (v == nullptr) continue;
        v->AreaSombra = CombineSombraEstacion(estacion, fraccion, a, sd, tipologia);
      }
    }
  }
}
