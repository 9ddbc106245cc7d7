// Conduction response of every zone for the calculation modes: arrays of 24 factors (W/K) that
// give the heat flow into the zone air at hour h caused by one kelvin of zone temperature at hour
// h - k (k = 0 .. 23), for the zone's opaque envelope by element group, its internal mass and its
// interior slabs, with the steady conductance of each group (W/K).
//
// Each element adds its family's reference table (W/m2K per lag) times its area (for exterior
// roofs and walls the net area of their series, the area their hourly flows use). Exterior and
// non-habitable-space elements, buried roofs and crawl-space floors are rescaled to their U:
//  - Tf modes: lag 0 keeps the table's value, lags 1..23 are scaled so that the 24 entries add up
//    to -U x A;
//  - TRS modes: the whole table is scaled by U / S0 (S0 the table's sum) and multiplied by the
//    reduction factor b of a partition towards a non-habitable space, so the entries add up to
//    +b x U x A; the zone total is then reversed in sign.
// Buried walls, ground floors, party elements and internal masses use their tables as they stand
// (entries adding up to zero: no steady flow). Either way the zone total's 24 entries add up to
// minus the zone conductance, so a zone held at the fixed 22.5 degC boundary gets no net flow.
//
// Representation: the zone's FactoresRespuesta rows 0 (total), 1..18 (groups, see
// DatosRecinto::FilaFactores), 19 (internal mass) and 20 (interior slabs); CoeficientesRespuesta
// entries 0 (total) .. 16 (groups). Contributions are formed in double and added to the float rows.
//
// Pitfall: the reference tables keep four entries that break their decreasing runs (buried wall
// lags 11 and 14, party floor lag 10, internal mass lag 22); they are the values the method was
// calibrated with and their lag 0 balances them.
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

using Tabla = float[24];

constexpr Tabla kRespuestaMuro = {
    -5.0613236f, 1.762527f,   0.98505014f, 0.62172157f, 0.3944478f,  0.25155923f, 0.16139548f, 0.10426067f,
    0.06787614f, 0.04457217f, 0.0295471f,  0.01978673f, 0.01339282f, 0.00916533f, 0.00634217f, 0.0044368f,
    0.00313667f, 0.00223962f, 0.00161381f, 0.00117253f, 0.00085818f, 0.00063213f, 0.00046816f, 0.00034829f};
constexpr Tabla kRespuestaMuroTerreno = {
    -5.350886f,  1.2105969f,  0.5663152f,  0.3793238f,  0.28225014f, 0.22301286f, 0.18375292f, 0.15626128f,
    0.13618392f, 0.12101081f, 0.1092024f,  0.7046866f,  0.09215204f, 0.08580955f, 0.52644527f, 0.07591285f,
    0.07197527f, 0.06853598f, 0.06550242f, 0.06280293f, 0.06038124f, 0.05819262f, 0.05620113f, 0.05437761f};
constexpr Tabla kRespuestaMuroAdiabatico = {
    -5.1268907f, 1.4684786f,  0.7801049f,  0.59806055f, 0.47368565f, 0.37617376f, 0.29880303f, 0.23735446f,
    0.18854769f, 0.14978167f, 0.1189908f,  0.09453436f, 0.07510921f, 0.05968029f, 0.04742548f, 0.03769178f,
    0.02996054f, 0.02381981f, 0.01894238f, 0.01506836f, 0.01199131f, 0.00954729f, 0.00760607f, 0.00553248f};
constexpr Tabla kRespuestaCubierta = {
    -7.7114596f, 1.4381334f,  0.7686557f,  0.55748653f, 0.44596308f, 0.37721267f, 0.33136314f, 0.2991266f,
    0.27539787f, 0.25713205f, 0.24244481f, 0.23015083f, 0.21949814f, 0.21000674f, 0.2013682f,  0.19338252f,
    0.18591844f, 0.17888832f, 0.1722323f,  0.16590825f, 0.15988539f, 0.15414038f, 0.14865464f, 0.14341286f};
constexpr Tabla kRespuestaCubiertaAdiabatica = {
    -6.663538f,  1.4147455f,  0.6843439f,  0.48714292f, 0.38702062f, 0.3282756f,  0.2910089f,  0.265615f,
    0.24697173f, 0.23226953f, 0.21995255f, 0.20915353f, 0.19938473f, 0.19036806f, 0.18194132f, 0.17400669f,
    0.16650216f, 0.15938595f, 0.15262765f, 0.1462036f,  0.14009415f, 0.13428213f, 0.1287521f,  0.12348989f};
constexpr Tabla kRespuestaSuelo = {
    -4.824067f,  1.5160882f,  0.9895315f,  0.64713126f, 0.42344722f, 0.27727824f, 0.18173756f, 0.11926976f,
    0.07840965f, 0.05166858f, 0.03415485f, 0.02267288f, 0.01513501f, 0.01017718f, 0.00690807f, 0.00474514f,
    0.00330756f, 0.0023463f,  0.00169846f, 0.00125738f, 0.00095319f, 0.00074008f, 0.00058793f, 0.00047693f};
constexpr Tabla kRespuestaSueloTerreno = {
    -4.8741016f, 0.6034523f,  0.40423197f, 0.33728695f, 0.2951556f,  0.26518968f, 0.24247f,    0.22452001f,
    0.20991556f, 0.19776526f, 0.18747674f, 0.17863835f, 0.17095375f, 0.16420355f, 0.1582215f,  0.15287916f,
    0.14807566f, 0.14373058f, 0.13977903f, 0.13616805f, 0.13285394f, 0.12980033f, 0.12697665f, 0.124357f};
constexpr Tabla kRespuestaSueloAdiabatico = {
    -4.7647557f, 0.74199396f, 0.4300989f,  0.32956445f, 0.27733597f, 0.24657951f, 0.22679165f, 0.21284173f,
    0.2020857f,  0.19314295f, 0.02382326f, 0.1781374f,  0.17148466f, 0.16521703f, 0.15927029f, 0.1536058f,
    0.14819854f, 0.14303067f, 0.13808845f, 0.13336034f, 0.1288362f,  0.12450677f, 0.12036345f, 0.1163981f};
constexpr Tabla kRespuestaMasaInterior = {
    -4.299487f,  1.7842946f,  0.961994f,   0.5939641f,  0.36683634f, 0.22656117f, 0.13992645f, 0.08642035f,
    0.05337468f, 0.03296549f, 0.02036066f, 0.01257585f, 0.0077679f,  0.00479849f, 0.00296456f, 0.00183192f,
    0.00113239f, 0.00070036f, 0.00043353f, 0.00026874f, 0.00016696f, 0.00010411f, 3.28e-06f,   4.131e-05f};
constexpr Tabla kRespuestaForjadoInterior = {
    -15.208361f, 2.7592876f,  1.5617615f,  1.2948961f,  1.1432326f,  1.0194352f,  0.91044796f, 0.8133541f,
    0.7266897f,  0.64926237f, 0.5799968f,  0.51840127f, 0.46326974f, 0.41403422f, 0.37006414f, 0.3307963f,
    0.29572782f, 0.26440963f, 0.23644064f, 0.2114627f,  0.18915594f, 0.16923468f, 0.15144382f, 0.13555554f};

// Sum of the entries from..23 of a table, added in lag order in single precision.
float SumaTabla(const Tabla& a, int desde) {
  float s = 0;
  for (int k = desde; k < 24; ++k) s += a[k];
  return s;
}

using CampoRecinto = float DatosRecinto::*;
using CampoU = float BaseCalculo::*;
using Fila = DatosRecinto::FilaFactores;
using UA = DatosRecinto::CoeficienteUA;

enum class Modo { Tf, TRS };

// A partition towards a non-habitable space and the outer side of that space.
struct Particion {
  CampoRecinto area;
  CampoU u;
  CampoRecinto areaExterior;
  CampoU uExterior;
  int Construccion::*clase;
};
constexpr int kSinParticion = -1;
const Particion kParticiones[6] = {
    {&DatosRecinto::AMUROOL1, &BaseCalculo::UMuroOtro3, &DatosRecinto::AMUROOL3, &BaseCalculo::UMuroExt6,
     &Construccion::RenovOtroLocal1},
    {&DatosRecinto::AMUROOL12, &BaseCalculo::UMuroOtro7, &DatosRecinto::AMUROOL32, &BaseCalculo::UMuroExt7,
     &Construccion::RenovOtroLocal2},
    {&DatosRecinto::ACUBIERTAOL1, &BaseCalculo::UTechoVent1, &DatosRecinto::ACUBIERTAOL3,
     &BaseCalculo::UTechoVent2, &Construccion::RenovBuhardilla1},
    {&DatosRecinto::ACUBIERTAOL12, &BaseCalculo::UTechoVent3, &DatosRecinto::ACUBIERTAOL32,
     &BaseCalculo::UTechoVent4, &Construccion::RenovBuhardilla2},
    {&DatosRecinto::ASUELOOL1, &BaseCalculo::USueloVent1, &DatosRecinto::ASUELOOL3, &BaseCalculo::UMuroExt8,
     &Construccion::RenovSueloOtroLocal1},
    {&DatosRecinto::ASUELOOL12, &BaseCalculo::USueloVent3, &DatosRecinto::ASUELOOL32, &BaseCalculo::UMuroExt9,
     &Construccion::RenovSueloOtroLocal2},
};

// One element of a group: its area field, its U field (null for a plain table) and its partition
// (kSinParticion when it separates the zone from no non-habitable space).
struct Elemento {
  CampoRecinto area;
  CampoU u;
  int particion;
};

// The area an element conducts through: the zone's field as entered, or the net area of its
// series (roofs x Fn), the area its hourly opaque flow uses.
enum class Area { Zona, NetaCubierta };

struct Grupo {
  Fila fila;
  int ua;  // entry of CoeficientesRespuesta, or -1 for groups without conductance
  const Tabla* tabla;
  Elemento elementos[21];
  int numElementos;
  Area area = Area::Zona;
};

// The groups after the exterior walls, in their order of handling.
const Grupo kGrupos[12] = {
    {DatosRecinto::FilaMurosLocal,
     UA::UAMurosLocal,
     &kRespuestaMuro,
     {{&DatosRecinto::AMUROOL1, &BaseCalculo::UMuroOtro3, 0},
      {&DatosRecinto::AMUROOL12, &BaseCalculo::UMuroOtro7, 1}},
     2},
    {DatosRecinto::FilaMurosTerreno,
     UA::UAMurosTerreno,
     &kRespuestaMuroTerreno,
     {{&DatosRecinto::AMUROTE1, nullptr, kSinParticion}, {&DatosRecinto::AMUROTE12, nullptr, kSinParticion}},
     2},
    {DatosRecinto::FilaMurosAdiabaticos,
     UA::UAMurosAdiabaticos,
     &kRespuestaMuroAdiabatico,
     {{&DatosRecinto::AMUROADI, nullptr, kSinParticion}, {&DatosRecinto::AMUROADI2, nullptr, kSinParticion}},
     2},
    {DatosRecinto::FilaCubiertasExt,
     UA::UACubiertasExt,
     &kRespuestaCubierta,
     {{&DatosRecinto::ACUBIERTAH1, &BaseCalculo::UTechoExt1, kSinParticion},
      {&DatosRecinto::ACUBIERTAN1, &BaseCalculo::UTechoInc1, kSinParticion},
      {&DatosRecinto::ACUBIERTAO1, &BaseCalculo::UTechoInc1, kSinParticion},
      {&DatosRecinto::ACUBIERTASO1, &BaseCalculo::UTechoInc1, kSinParticion},
      {&DatosRecinto::ACUBIERTAS1, &BaseCalculo::UTechoInc1, kSinParticion},
      {&DatosRecinto::ACUBIERTASE1, &BaseCalculo::UTechoInc1, kSinParticion},
      {&DatosRecinto::ACUBIERTAE1, &BaseCalculo::UTechoInc1, kSinParticion},
      {&DatosRecinto::ACUBIERTAH12, &BaseCalculo::UTechoExt2, kSinParticion},
      {&DatosRecinto::ACUBIERTAN12, &BaseCalculo::UTechoInc2, kSinParticion},
      {&DatosRecinto::ACUBIERTAO12, &BaseCalculo::UTechoInc2, kSinParticion},
      {&DatosRecinto::ACUBIERTASO12, &BaseCalculo::UTechoInc2, kSinParticion},
      {&DatosRecinto::ACUBIERTAS12, &BaseCalculo::UTechoInc2, kSinParticion},
      {&DatosRecinto::ACUBIERTASE12, &BaseCalculo::UTechoInc2, kSinParticion},
      {&DatosRecinto::ACUBIERTAE12, &BaseCalculo::UTechoInc2, kSinParticion},
      {&DatosRecinto::ACUBIERTAH13, &BaseCalculo::UTechoExt3, kSinParticion},
      {&DatosRecinto::ACUBIERTAN13, &BaseCalculo::UTechoInc3, kSinParticion},
      {&DatosRecinto::ACUBIERTAO13, &BaseCalculo::UTechoInc3, kSinParticion},
      {&DatosRecinto::ACUBIERTASO13, &BaseCalculo::UTechoInc3, kSinParticion},
      {&DatosRecinto::ACUBIERTAS13, &BaseCalculo::UTechoInc3, kSinParticion},
      {&DatosRecinto::ACUBIERTASE13, &BaseCalculo::UTechoInc3, kSinParticion},
      {&DatosRecinto::ACUBIERTAE13, &BaseCalculo::UTechoInc3, kSinParticion}},
     21,
     Area::NetaCubierta},
    {DatosRecinto::FilaCubiertasTerreno,
     UA::UACubiertasTerreno,
     &kRespuestaCubierta,
     {{&DatosRecinto::ACUBIERTATER, &BaseCalculo::UTechoTerr1, kSinParticion},
      {&DatosRecinto::ACUBIERTATER2, &BaseCalculo::UTechoTerr2, kSinParticion}},
     2,
     Area::NetaCubierta},
    {DatosRecinto::FilaCubiertasLocal,
     UA::UACubiertasLocal,
     &kRespuestaCubierta,
     {{&DatosRecinto::ACUBIERTAOL1, &BaseCalculo::UTechoVent1, 2},
      {&DatosRecinto::ACUBIERTAOL12, &BaseCalculo::UTechoVent3, 3}},
     2},
    {DatosRecinto::FilaCubiertasAdiabaticas,
     UA::UACubiertasAdiabaticas,
     &kRespuestaCubiertaAdiabatica,
     {{&DatosRecinto::ACUBIERTAADI, nullptr, kSinParticion},
      {&DatosRecinto::ACUBIERTAADI2, nullptr, kSinParticion}},
     2},
    {DatosRecinto::FilaSuelosExt,
     UA::UASuelosExt,
     &kRespuestaSuelo,
     {{&DatosRecinto::ASUELOEX1, &BaseCalculo::USueloExt1, kSinParticion},
      {&DatosRecinto::ASUELOEX12, &BaseCalculo::USueloExt2, kSinParticion}},
     2},
    {DatosRecinto::FilaSuelosLocal,
     UA::UASuelosLocal,
     &kRespuestaSuelo,
     {{&DatosRecinto::ASUELOOL1, &BaseCalculo::USueloVent1, 4},
      {&DatosRecinto::ASUELOOL12, &BaseCalculo::USueloVent3, 5}},
     2},
    {DatosRecinto::FilaSuelosVacioSanitario,
     UA::UASuelosVacioSanitario,
     &kRespuestaSuelo,
     {{&DatosRecinto::ASUELOOL2, &BaseCalculo::USueloOtro1, kSinParticion},
      {&DatosRecinto::ASUELOOL22, &BaseCalculo::USueloOtro3, kSinParticion}},
     2},
    {DatosRecinto::FilaSuelosTerreno,
     -1,
     &kRespuestaSueloTerreno,
     {{&DatosRecinto::ASUELOTE1, nullptr, kSinParticion},
      {&DatosRecinto::ASUELOTE12, nullptr, kSinParticion},
      {&DatosRecinto::ASUELOTE13, nullptr, kSinParticion}},
     3},
    {DatosRecinto::FilaSuelosAdiabaticos,
     -1,
     &kRespuestaSueloAdiabatico,
     {{&DatosRecinto::ASUELOADI, nullptr, kSinParticion},
      {&DatosRecinto::ASUELOADI2, nullptr, kSinParticion}},
     2},
};

// Exterior walls [orientation N..E][type 1..5] with the U fields of the five types.
constexpr CampoRecinto kMurosExt[6][5] = {
    {&DatosRecinto::AMURON1, &DatosRecinto::AMURON2, &DatosRecinto::AMURON3, &DatosRecinto::AMURON4,
     &DatosRecinto::AMURON5},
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
constexpr CampoU kUMurosExt[5] = {&BaseCalculo::UMuroExt1, &BaseCalculo::UMuroExt2, &BaseCalculo::UMuroExt3,
                                  &BaseCalculo::UMuroExt4, &BaseCalculo::UMuroExt5};

// The floor fields subtracted from the floor area to leave the interior slabs, in their order.
constexpr CampoRecinto kSuelosEnvolvente[11] = {
    &DatosRecinto::ASUELOADI,  &DatosRecinto::ASUELOADI2, &DatosRecinto::ASUELOTE1,
    &DatosRecinto::ASUELOTE12, &DatosRecinto::ASUELOTE13, &DatosRecinto::ASUELOOL1,
    &DatosRecinto::ASUELOOL12, &DatosRecinto::ASUELOOL2,  &DatosRecinto::ASUELOOL22,
    &DatosRecinto::ASUELOEX1,  &DatosRecinto::ASUELOEX12,
};

// Adds the rescaled contribution of an element (area a m2, U W/m2K, factor b) to a group row and
// its conductance.
void SumaEscalada(Modo modo, const Tabla& t, double a, double u, double b, float fila[24], float& ua) {
  if (modo == Modo::Tf) {
    const double s = SumaTabla(t, 1);
    Acumula(fila[0], a * t[0]);
    for (int k = 1; k < 24; ++k) Acumula(fila[k], a * t[k] * (-(t[0] + u)) / s);
    Acumula(ua, a * u);
  } else {
    const double s0 = SumaTabla(t, 0);
    for (int k = 0; k < 24; ++k) Acumula(fila[k], a * b * t[k] * u / s0);
    Acumula(ua, a * b * u);
  }
}

void SumaSimple(const Tabla& t, double a, float fila[24]) {
  for (int k = 0; k < 24; ++k) Acumula(fila[k], a * t[k]);
}

void CalcFactoresRespuesta(Edificio* edificio, const BaseCalculo& base, Modo modo) {
  const Construccion construccion = edificio->GetConstruccion();
  // Exterior roofs and walls conduct through the net areas of their series, as their hourly flows
  // do, so that the response's steady flow and the flow of the equivalent temperatures together
  // make U x A x (equivalent temperature - zone temperature).
  const float fn = base.FactorAlturaNeta;
  const float fr = 1 - base.ReduccionMurosMejora;
  const int numRecintos = edificio->GetNumRecintos();
  for (int i = 0; i < numRecintos; ++i) {
    DatosRecinto& r = *edificio->GetRecinto(i);
    for (int f = 0; f <= DatosRecinto::FilaSuelosAdiabaticos; ++f)
      for (int k = 0; k < 24; ++k) r.FactoresRespuesta[f][k] = 0;
    for (float& ua : r.CoeficientesRespuesta) ua = 0;
    float* total = r.FactoresRespuesta[DatosRecinto::FilaTotal];
    float& uaTotal = r.CoeficientesRespuesta[UA::UARespuesta];

    // Factor b of the partitions towards non-habitable spaces (TRS); 1 for every other element.
    float b[6] = {1, 1, 1, 1, 1, 1};
    if (modo == Modo::TRS)
      for (int p = 0; p < 6; ++p) {
        const Particion& q = kParticiones[p];
        b[p] = calculo::CalcFactorLocalNoHab(
            F32(static_cast<double>(r.*q.area) * (base.*q.u)),
            F32(static_cast<double>(r.*q.areaExterior) * (base.*q.uExterior)), construccion.*q.clase);
      }

    for (int o = 0; o < 6; ++o) {
      float* fila = r.FactoresRespuesta[DatosRecinto::FilaMurosExtN + o];
      float& ua = r.CoeficientesRespuesta[UA::UAMurosExtN + o];
      for (int t = 0; t < 5; ++t)
        SumaEscalada(modo, kRespuestaMuro, r.*kMurosExt[o][t] * fr * fn, base.*kUMurosExt[t], 1, fila, ua);
    }
    for (int o = 0; o < 6; ++o) {
      for (int k = 0; k < 24; ++k) total[k] += r.FactoresRespuesta[DatosRecinto::FilaMurosExtN + o][k];
      uaTotal += r.CoeficientesRespuesta[UA::UAMurosExtN + o];
    }

    for (const Grupo& g : kGrupos) {
      float* fila = r.FactoresRespuesta[g.fila];
      float sinConductancia = 0;
      float& ua = g.ua >= 0 ? r.CoeficientesRespuesta[g.ua] : sinConductancia;
      for (int e = 0; e < g.numElementos; ++e) {
        const Elemento& el = g.elementos[e];
        if (el.u == nullptr) {
          SumaSimple(*g.tabla, r.*el.area, fila);
          continue;
        }
        const double factor = el.particion == kSinParticion ? 1.0 : b[el.particion];
        const float area = g.area == Area::NetaCubierta ? r.*el.area * fn : r.*el.area;
        SumaEscalada(modo, *g.tabla, area, base.*el.u, factor, fila, ua);
      }
      for (int k = 0; k < 24; ++k) total[k] += fila[k];
      if (g.ua >= 0) uaTotal += ua;
    }

    // Internal mass on the floor area, interior slabs on what the envelope floors leave of it.
    float forjados = r.Superficie;
    for (CampoRecinto campo : kSuelosEnvolvente) forjados -= r.*campo;
    if (forjados < 0) forjados = 0;
    for (int k = 0; k < 24; ++k) {
      r.FactoresRespuesta[DatosRecinto::FilaMasaInterior][k] =
          F32(static_cast<double>(r.Superficie) * kRespuestaMasaInterior[k]);
      r.FactoresRespuesta[DatosRecinto::FilaForjadosInteriores][k] =
          F32(static_cast<double>(forjados) * kRespuestaForjadoInterior[k]);
    }

    if (modo == Modo::TRS)
      for (int k = 0; k < 24; ++k) total[k] = -total[k];
  }
}

}  // namespace

void calculo::CalcFactoresRespuestaTf() {
  CalcFactoresRespuesta(Edif, Edif->GetCalculo()->GetBaseCalculo(), Modo::Tf);
}

void calculo::CalcFactoresRespuestaTRS() {
  CalcFactoresRespuesta(Edif, Edif->GetCalculo()->GetBaseCalculo(), Modo::TRS);
}
