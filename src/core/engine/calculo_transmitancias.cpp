// The U-values a calculation run uses for the 46 element slots, and the equivalent coefficients of
// unheated spaces, crawl spaces, buried walls and ground floors.
//
// Each slot's stored U0 (W/m2K, 0 while the slot is "No definido") is used as it stands when the
// construction record's first field says "Si"; otherwise it was worked out with the films 0.13 and
// 0.04 m2K/W and is converted to the films a + b of its family: u = 1 / (1/U0 - 0.17 + a + b).
// The improvement study's added resistance of roofs, walls or floors then gives the used U =
// 1 / (1/u + Radd), stored in the slot's U field of the run summary. Party walls, interior
// partitions, the outer envelope of unheated spaces and interior floors and roofs get no Radd.
//
// Unheated spaces: b from table E7 by the ratio of the partition area to the space's outside area
// (summed over the zones), the insulation case (partition u against the outer U0) and the
// ventilation; crawl spaces, buried walls and ground floors: their table values (E9, E5, E3/E4).
//
// Pitfalls: a slot whose U0 is 0 gets U 0 and leaves its derived fields as an earlier run left
// them (the reports print them only for defined slots). A stored U so large that the film
// conversion leaves no positive resistance is used as stored. A ground-floor insulation kind
// other than the three texts counts as "SinAislamiento".
#include <algorithm>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

enum class Radd { Ninguna, Cubiertas, Muros, Suelos };

struct Slot {
  int indice;
  double a, b;  // surface resistances of the family, m2K/W; a < 0: used as stored
  Radd radd;
};

// The slots in their order of handling (no slot reads another's result).
constexpr double kTalCual = -1;
constexpr Slot kSlots[46] = {
    {15, 0.04, 0.10, Radd::Cubiertas}, {16, 0.04, 0.10, Radd::Cubiertas}, {17, 0.04, 0.10, Radd::Cubiertas},
    {18, 0.04, 0.10, Radd::Cubiertas}, {19, 0.04, 0.10, Radd::Cubiertas}, {20, 0.04, 0.10, Radd::Cubiertas},
    {28, 0.10, 0.10, Radd::Cubiertas}, {30, 0.10, 0.10, Radd::Cubiertas}, {27, 0.10, 0.10, Radd::Cubiertas},
    {29, 0.10, 0.10, Radd::Cubiertas}, {21, 0.04, 0.10, Radd::Cubiertas}, {22, 0.04, 0.10, Radd::Cubiertas},
    {0, kTalCual, 0, Radd::Muros},     {1, kTalCual, 0, Radd::Muros},     {2, kTalCual, 0, Radd::Muros},
    {3, kTalCual, 0, Radd::Muros},     {4, kTalCual, 0, Radd::Muros},     {11, 0.13, 0.13, Radd::Muros},
    {13, 0.13, 0.13, Radd::Muros},     {5, 0.13, 0, Radd::Muros},         {6, 0.13, 0, Radd::Muros},
    {12, kTalCual, 0, Radd::Ninguna},  {14, kTalCual, 0, Radd::Ninguna},  {34, 0.04, 0.17, Radd::Suelos},
    {35, 0.04, 0.17, Radd::Suelos},    {36, 0.17, 0.17, Radd::Suelos},    {38, 0.17, 0.17, Radd::Suelos},
    {40, 0.17, 0.17, Radd::Suelos},    {41, 0.17, 0.17, Radd::Suelos},    {31, 0.17, 0, Radd::Suelos},
    {32, 0.17, 0, Radd::Suelos},       {33, 0.17, 0, Radd::Suelos},       {37, 0.17, 0.17, Radd::Ninguna},
    {39, 0.17, 0.17, Radd::Ninguna},   {7, 0.13, 0.13, Radd::Ninguna},    {8, 0.13, 0.13, Radd::Ninguna},
    {9, 0.13, 0.13, Radd::Ninguna},    {10, 0.13, 0.13, Radd::Ninguna},   {42, 0.17, 0.17, Radd::Ninguna},
    {43, 0.17, 0.17, Radd::Ninguna},   {44, 0.17, 0.17, Radd::Ninguna},   {45, 0.17, 0.17, Radd::Ninguna},
    {23, 0.10, 0.10, Radd::Ninguna},   {24, 0.10, 0.10, Radd::Ninguna},   {25, 0.10, 0.10, Radd::Ninguna},
    {26, 0.10, 0.10, Radd::Ninguna},
};

using CampoRecinto = float DatosRecinto::*;
using CampoBase = float BaseCalculo::*;

// An unheated space: partition slot P, the slot E of the space's outer envelope, their areas in
// the zones, the space's air-change class and the two fields it fills.
struct LocalNoHabitable {
  int p, e;
  CampoRecinto areaParticion, areaExterior;
  int Construccion::*clase;
  CampoBase b, bU;
};
const LocalNoHabitable kLocales[6] = {
    {27, 28, &DatosRecinto::ACUBIERTAOL1, &DatosRecinto::ACUBIERTAOL3, &Construccion::RenovBuhardilla1,
     &BaseCalculo::bTechoVent1, &BaseCalculo::UEqTechoVent1},
    {29, 30, &DatosRecinto::ACUBIERTAOL12, &DatosRecinto::ACUBIERTAOL32, &Construccion::RenovBuhardilla2,
     &BaseCalculo::bTechoVent3, &BaseCalculo::UEqTechoVent3},
    {11, 12, &DatosRecinto::AMUROOL1, &DatosRecinto::AMUROOL3, &Construccion::RenovOtroLocal1,
     &BaseCalculo::bMuroOtro3, &BaseCalculo::UEqMuroOtro3},
    {13, 14, &DatosRecinto::AMUROOL12, &DatosRecinto::AMUROOL32, &Construccion::RenovOtroLocal2,
     &BaseCalculo::bMuroOtro7, &BaseCalculo::UEqMuroOtro7},
    {36, 37, &DatosRecinto::ASUELOOL1, &DatosRecinto::ASUELOOL3, &Construccion::RenovSueloOtroLocal1,
     &BaseCalculo::bSueloVent1, &BaseCalculo::UEqSueloVent1},
    {38, 39, &DatosRecinto::ASUELOOL12, &DatosRecinto::ASUELOOL32, &Construccion::RenovSueloOtroLocal2,
     &BaseCalculo::bSueloVent3, &BaseCalculo::UEqSueloVent3},
};

struct MuroTerreno {
  int slot;
  float Construccion::*profundidad;
  CampoBase r, uPrimerMetro, uProfundidad;
};
const MuroTerreno kMurosTerreno[2] = {
    {5, &Construccion::ProfundidadMuroTerreno1, &BaseCalculo::RMuroTerr1, &BaseCalculo::U1mMuroTerr1,
     &BaseCalculo::UzMuroTerr1},
    {6, &Construccion::ProfundidadMuroTerreno2, &BaseCalculo::RMuroTerr2, &BaseCalculo::U1mMuroTerr2,
     &BaseCalculo::UzMuroTerr2},
};

struct VacioSanitario {
  int slot;
  CampoRecinto area, perimetro;
  CampoBase bPrima, coef, rf, uEq;
};
const VacioSanitario kVacios[2] = {
    {40, &DatosRecinto::ASUELOOL2, &DatosRecinto::PerimetroVacioSani, &BaseCalculo::BPSueloOtro1,
     &BaseCalculo::bSueloOtro1, &BaseCalculo::RfSueloOtro1, &BaseCalculo::UEqSueloOtro1},
    {41, &DatosRecinto::ASUELOOL22, &DatosRecinto::PerimetroVacioSani2, &BaseCalculo::BPSueloOtro3,
     &BaseCalculo::bSueloOtro3, &BaseCalculo::RfSueloOtro3, &BaseCalculo::UEqSueloOtro3},
};

struct SueloTerreno {
  int slot;
  CampoRecinto area, perimetro;
  float Construccion::*profundidad;
  std::string Construccion::*aislamiento;
  float Construccion::*ancho;
  float Construccion::*ra;
  CampoBase bPrima, rf, uEq, uPrimerMetro;
};
const SueloTerreno kSuelosTerreno[3] = {
    {31, &DatosRecinto::ASUELOTE1, &DatosRecinto::PerimetroSueloTerreno,
     &Construccion::ProfundidadSueloTerreno1, &Construccion::AislamientoSueloTerreno1,
     &Construccion::LongitudAislamientoSuelo1, &Construccion::ResistenciaAislanteSuelo1,
     &BaseCalculo::BPSueloTerr1, &BaseCalculo::RaSueloTerr1, &BaseCalculo::UEqSueloTerr1,
     &BaseCalculo::UBP1SueloTerr1},
    {32, &DatosRecinto::ASUELOTE12, &DatosRecinto::PerimetroSueloTerreno2,
     &Construccion::ProfundidadSueloTerreno2, &Construccion::AislamientoSueloTerreno2,
     &Construccion::LongitudAislamientoSuelo2, &Construccion::ResistenciaAislanteSuelo2,
     &BaseCalculo::BPSueloTerr2, &BaseCalculo::RaSueloTerr2, &BaseCalculo::UEqSueloTerr2,
     &BaseCalculo::UBP1SueloTerr2},
    {33, &DatosRecinto::ASUELOTE13, &DatosRecinto::PerimetroSueloTerreno3,
     &Construccion::ProfundidadSueloTerreno3, &Construccion::AislamientoSueloTerreno3,
     &Construccion::LongitudAislamientoSuelo3, &Construccion::ResistenciaAislanteSuelo3,
     &BaseCalculo::BPSueloTerr3, &BaseCalculo::RaSueloTerr3, &BaseCalculo::UEqSueloTerr3,
     &BaseCalculo::UBP1SueloTerr3},
};

}  // namespace

void calculo::CalcTransmitancias() {
  BaseCalculo base = Edif->GetCalculo()->GetBaseCalculo();
  const Construccion construccion = Edif->GetConstruccion();
  const bool uReal = construccion.MarcaConstruccion == "Si";
  const int numRecintos = Edif->GetNumRecintos();
  auto suma = [&](CampoRecinto campo) {
    float total = 0;
    for (int i = 0; i < numRecintos; ++i) total += Edif->GetRecinto(i)->*campo;
    return total;
  };
  auto resistencia = [&](Radd familia) -> double {
    switch (familia) {
      case Radd::Ninguna:
        return 0;
      case Radd::Cubiertas:
        return base.RAdicionalCubiertas;
      case Radd::Muros:
        return base.RAdicionalMuros;
      case Radd::Suelos:
        return base.RAdicionalSuelos;
    }
    return 0;
  };
  // The stored U0, the converted u and the added resistance of every slot, for the special
  // procedures.
  float u0[46] = {};
  float u[46] = {};
  double radd[46] = {};

  for (const Slot& s : kSlots) {
    const int i = s.indice;
    u0[i] = Edif->GetComposicion(i)->U;
    if (u0[i] == 0) {
      base.UComposicion(i) = 0;
      continue;
    }
    u[i] = u0[i];
    if (s.a >= 0 && !uReal) {
      // A U so large that no positive resistance is left after the films is used as stored.
      const double r = 1.0 / u0[i] - 0.13 - 0.04 + s.a + s.b;
      if (r > 0) u[i] = F32(1.0 / r);
    }
    radd[i] = resistencia(s.radd);
    base.UComposicion(i) = F32(1.0 / (1.0 / u[i] + radd[i]));
  }

  for (const LocalNoHabitable& l : kLocales) {
    if (u0[l.p] == 0) continue;
    const float ap = suma(l.areaParticion);
    float ae = suma(l.areaExterior);
    const std::string ventilacion = construccion.*l.clase > 2 ? "Muy Vent" : "Poco Vent";
    std::string caso = "= Aislado";
    if (static_cast<double>(u[l.p]) * 1.2 < u0[l.e])
      caso = "+ Aislado";
    else if (static_cast<double>(u0[l.e]) * 1.2 < u[l.p])
      caso = "- Aislado";
    if (ae == 0) ae = F32(0.1 * ap);
    const float b =
        ae != 0 ? GetCoefReduccionNoHab(caso, ventilacion, F32(static_cast<double>(ap) / ae)) : 0.0f;
    base.*l.b = b;
    base.*l.bU = F32(b / (1.0 / u[l.p] + radd[l.p]));
  }

  for (const MuroTerreno& m : kMurosTerreno) {
    if (u0[m.slot] == 0) continue;
    // A U above what the surface films alone allow gives a negative resistance; the ground tables
    // read it as 0, and the report shows the value they read.
    const float rm = std::max(F32((1.0 / u[m.slot] + radd[m.slot]) - 0.13), 0.0f);
    base.*m.r = rm;
    base.*m.uPrimerMetro = GetUMuroTerreno(1.0f, rm);
    base.*m.uProfundidad = GetUMuroTerreno(construccion.*m.profundidad, rm);
  }

  for (const VacioSanitario& v : kVacios) {
    const float a = suma(v.area);
    const float p = suma(v.perimetro);
    if (u0[v.slot] == 0 || a == 0) {
      base.UComposicion(v.slot) = 0;
      continue;
    }
    const float bPrima = p > 0 ? F32(2.0 * a / p) : 20.0f;
    const float rf = std::max(F32(1.0 / base.UComposicion(v.slot) - 0.17 - 0.17), 0.0f);
    const float coef = GetUSueloVacioSanitario(rf, bPrima);
    base.*v.bPrima = bPrima;
    base.*v.coef = coef;
    base.*v.rf = rf;
    base.*v.uEq = F32(coef / (1.0 / u[v.slot] + radd[v.slot]));
  }

  for (const SueloTerreno& t : kSuelosTerreno) {
    if (u0[t.slot] == 0) continue;
    const float a = suma(t.area);
    const float p = suma(t.perimetro);
    const float bPrima = p != 0 ? F32(2.0 * a / p) : 20.0f;
    const float profundidad = construccion.*t.profundidad;
    float rf = 0;
    float valor = 0;
    float primerMetro = 0;
    if (profundidad > 0.5f) {
      rf = std::max(F32((1.0 / u[t.slot] + radd[t.slot]) - 0.17), 0.0f);
      valor = GetUSueloTerreno(bPrima, profundidad, rf);
    } else {
      const std::string& tipo = construccion.*t.aislamiento;
      float ra = 0;
      float d = 0;
      if (tipo == "Continuo") {
        ra = construccion.*t.ra;
        d = 1.5f;
      } else if (tipo == "Periferico") {
        ra = construccion.*t.ra;
        d = construccion.*t.ancho;
      }
      valor = GetUSueloTerrenoPeriferico(bPrima, d, ra);
      primerMetro = GetUSueloTerrenoPeriferico(1.0f, d, ra);
    }
    base.*t.bPrima = bPrima;
    base.*t.rf = rf;
    base.*t.uEq = valor;
    base.*t.uPrimerMetro = primerMetro;
  }

  Edif->GetCalculo()->SetBaseCalculo(base);
}
