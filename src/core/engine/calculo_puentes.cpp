// Linear thermal bridges of every zone, as one coefficient in W/K.
//
// The building has no geometry, so junction lengths are estimated from areas: floors and roofs
// are squares (perimeter 4 x sqrt(area)), walls are bands of the mean storey height h = summed
// volume / summed floor area, the storeys n = floor area / footprint, pillars stand every 4 m of
// footprint perimeter. Each zone gets its share of every building length by its share of the
// area; the window contours and the conduction through shutter boxes are added per opening.
// The step also leaves the building height n x h (AlturaEdificio, read by the wall shading) and
// the pillar lengths by orientation N..E in the run summary.
//
// The seven psi values (W/mK) are the building's own; the improvement study's bridge cases
// replace some by the defaults of the winter letter of the climate zone (slab fronts) or by the
// fixed defaults (roofs 0.19, floors over the exterior 0.19, ground 0.12, corners 0.16, pillars
// 0.04, window contours 0.19).
//
// Pitfalls: a building without floor area or volume has no storey height and no junction lengths:
// its zones get no bridge and its height is 0. A zone with neither walls nor party walls gets no
// wall-related bridge. With "Facilitados" the typed lengths are
// averaged with the facade areas as weights, as the program has always done.
#include <cmath>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

// Areas of one zone, or of the building (summed over the zones).
struct Areas {
  float F = 0;      // footprint floors
  float AT = 0;     // ground floors
  float AX = 0;     // floors over the exterior
  float AM = 0;     // party floors
  float AN = 0;     // floors over non-habitable spaces and crawl spaces
  float AC = 0;     // exterior roofs
  float AV = 0;     // roofs to non-habitable spaces
  float W = 0;      // walls (not yet reduced by the study)
  float Q1 = 0;     // party walls of the first kind
  float Q5 = 0;     // party walls of the second kind
  float E[6] = {};  // exterior walls by orientation N..E
};

Areas AreasRecinto(const DatosRecinto& r) {
  Areas a;
  a.AT = r.ASUELOTE1 + r.ASUELOTE12 + r.ASUELOTE13;
  a.AX = r.ASUELOEX1 + r.ASUELOEX12;
  a.AM = r.ASUELOADI + r.ASUELOADI2;
  a.AN = r.ASUELOOL1 + r.ASUELOOL12 + r.ASUELOOL2 + r.ASUELOOL22;
  a.F = r.ASUELOTE1 + r.ASUELOTE12 + r.ASUELOTE13 + r.ASUELOEX1 + r.ASUELOEX12 + r.ASUELOADI + r.ASUELOADI2 +
        r.ASUELOOL2 + r.ASUELOOL22 + r.ASUELOOL1 + r.ASUELOOL12;
  a.AC = r.ACUBIERTAH1 + r.ACUBIERTAH12 + r.ACUBIERTAH13 + r.ACUBIERTAN1 + r.ACUBIERTAO1 + r.ACUBIERTASO1 +
         r.ACUBIERTAS1 + r.ACUBIERTASE1 + r.ACUBIERTAE1 + r.ACUBIERTAN12 + r.ACUBIERTAO12 + r.ACUBIERTASO12 +
         r.ACUBIERTAS12 + r.ACUBIERTASE12 + r.ACUBIERTAE12 + r.ACUBIERTAN13 + r.ACUBIERTAO13 +
         r.ACUBIERTASO13 + r.ACUBIERTAS13 + r.ACUBIERTASE13 + r.ACUBIERTAE13;
  a.AV = r.ACUBIERTAOL1 + r.ACUBIERTAOL12;
  a.E[0] = r.AMURON1 + r.AMURON2 + r.AMURON3 + r.AMURON4 + r.AMURON5;
  a.E[1] = r.AMUROO1 + r.AMUROO2 + r.AMUROO3 + r.AMUROO4 + r.AMUROO5;
  a.E[2] = r.AMUROSO1 + r.AMUROSO2 + r.AMUROSO3 + r.AMUROSO4 + r.AMUROSO5;
  a.E[3] = r.AMUROS1 + r.AMUROS2 + r.AMUROS3 + r.AMUROS4 + r.AMUROS5;
  a.E[4] = r.AMUROSE1 + r.AMUROSE2 + r.AMUROSE3 + r.AMUROSE4 + r.AMUROSE5;
  a.E[5] = r.AMUROE1 + r.AMUROE2 + r.AMUROE3 + r.AMUROE4 + r.AMUROE5;
  a.W = a.E[0] + a.E[1] + a.E[2] + a.E[3] + a.E[4] + a.E[5] + r.AMUROOL1 + r.AMUROOL12 + r.AMUROTE1 +
        r.AMUROTE12;
  a.Q1 = r.AMUROADI;
  a.Q5 = r.AMUROADI2;
  return a;
}

// Perimeter of a square of area `a`.
float Perimetro(float a) { return F32(4 * std::sqrt(static_cast<double>(a))); }

// Slab-front psi of the default table by the winter letter of the climate zone (W/mK). A zone
// text outside the twelve is read by its first letter; without a known letter the C row holds.
float PsiForjadosDefecto(const std::string& zona) {
  static constexpr const char* kZonas[12] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                             "C3", "C4", "D1", "D2", "D3", "E1"};
  static constexpr float kPorLetra[5] = {-0.05f, -0.04f, -0.03f, -0.02f, -0.02f};
  char letra = 'C';
  bool encontrada = false;
  for (const char* z : kZonas)
    if (zona == z) {
      letra = z[0];
      encontrada = true;
    }
  if (!encontrada && !zona.empty() && zona[0] >= 'A' && zona[0] <= 'E') letra = zona[0];
  return kPorLetra[letra - 'A'];
}

}  // namespace

void calculo::CalcPuentesTermicos() {
  BaseCalculo base = Edif->GetCalculo()->GetBaseCalculo();
  const Construccion construccion = Edif->GetConstruccion();
  const int caso = static_cast<int>(base.ModoPuentesMejora);
  const float r = base.ReduccionMurosMejora;
  const float s = base.ReduccionHuecosMejora;

  // The psi of each bridge by the study case (0 outside the study: the building's own).
  const bool propios = caso != 1;
  const float psiForjados =
      propios ? construccion.ULForjados : PsiForjadosDefecto(Edif->GetLocalizacion().ZonaClimatica);
  const float psiCubiertas = propios ? construccion.ULCubiertas : 0.19f;
  const float psiSueloExterior = propios ? construccion.ULSueloExterior : 0.19f;
  const float psiSueloTerreno = propios ? construccion.ULSueloTerreno : 0.12f;
  const float psiEsquinas = propios ? construccion.ULEsquinaSaliente : 0.16f;
  const float psiPilares = caso == 0 || caso == 4 ? construccion.ULPilares : 0.04f;
  const float psiVentanas = caso == 0 || caso == 3 ? construccion.ULVentanas : 0.19f;

  // Building quantities.
  const int numRecintos = Edif->GetNumRecintos();
  float volumen = 0, superficie = 0;
  Areas b;
  for (int i = 0; i < numRecintos; ++i) {
    const Recinto* z = Edif->GetRecinto(i);
    volumen += z->Volumen;
    superficie += z->Superficie;
    const Areas a = AreasRecinto(*z);
    b.F += a.F, b.AT += a.AT, b.AX += a.AX, b.AM += a.AM, b.AN += a.AN, b.AC += a.AC, b.AV += a.AV;
    b.W += a.W, b.Q1 += a.Q1;
  }
  const float W = b.W * (1 - r);
  const float Qb = b.Q1 * (1 - r) * (1 - r);
  // Mean storey height; 0 when the building has no floor area or no volume.
  const float h = superficie > 0 && volumen > 0 ? volumen / superficie : 0.0f;
  float n = b.F != 0 ? superficie / b.F : 1.0f;
  if (!(n >= 1)) n = 1;
  AlturaEdificio = n * h;
  const float PT = Perimetro(b.AT), PX = Perimetro(b.AX), PM = Perimetro(b.AM), PN = Perimetro(b.AN),
              PC = Perimetro(b.AC), PV = Perimetro(b.AV);
  float NP = (PT + PN + PX + PM) * 0.25f - 4 + 1;
  if (NP < 0) NP = 0;
  if ((construccion.ModoPuentes == 4 || construccion.ModoPuentes == 5) && construccion.ExistenPilares == 1)
    NP = 0;
  const float LW = h > 0 ? W / h : 0.0f;
  const bool estimados = construccion.ModoLongitudPilares == "Estimados";
  if (!(h > 0)) {
    // No storey height, no junction lengths: no bridge in any zone.
    for (int k = 0; k < 6; ++k) base.LongitudPilares[k] = estimados ? 0.0f : construccion.LongitudPilares[k];
    for (int i = 0; i < numRecintos; ++i) Edif->GetRecinto(i)->CoeficientePuentes = 0;
    Edif->GetCalculo()->SetBaseCalculo(base);
    return;
  }

  const int numGrupos = Edif->GetNumHuecos();
  for (int i = 0; i < numRecintos; ++i) {
    Recinto* z = Edif->GetRecinto(i);
    const Areas a = AreasRecinto(*z);
    const float Wz = a.W * (1 - r);
    const float Qz = (a.Q1 + a.Q5) * (1 - r);
    const float lC = b.AC > 0 ? PC * a.AC / b.AC : 0.0f;
    const float lV = b.AV > 0 ? PV * a.AV / b.AV : 0.0f;
    const float lW = W > 0 ? LW * Wz / W : 0.0f;
    const float lQ = Qb > 0 && h > 0 ? Qz / h : 0.0f;
    const float lT = b.AT > 0 ? PT * a.AT / b.AT : 0.0f;
    const float lX = b.AX > 0 ? PX * a.AX / b.AX : 0.0f;
    const float lM = b.AM > 0 ? PM * a.AM / b.AM : 0.0f;
    const float lN = b.AN > 0 ? PN * a.AN / b.AN : 0.0f;
    float lF = lW - lT - lN - lX - lM;
    if (lF < 0) lF = 0;
    // The zone's share of the walls against its party walls; a zone with neither has none.
    const float cuotaMuros = lW + lQ != 0 ? lW / (lW + lQ) : 0.0f;

    float lP = 0;
    if (estimados) {
      if (W == 0 || LW == 0) {
        for (float& l : base.LongitudPilares) l = 0;
      } else {
        lP = NP * (Wz / W) * h * n * cuotaMuros;
        for (int k = 0; k < 6; ++k) base.LongitudPilares[k] = lP * a.E[k] / W;
      }
    } else {
      const float divisor = W != 0 ? W : 1.0f;
      for (int k = 0; k < 6; ++k) lP += construccion.LongitudPilares[k] * a.E[k] / divisor;
      for (int k = 0; k < 6; ++k) base.LongitudPilares[k] = construccion.LongitudPilares[k];
    }

    float H = 0;
    if (LW != 0) H = lP * psiPilares + (lW / LW) * 4 * psiEsquinas * h * n;
    if (lW + lQ != 0) H = H * cuotaMuros;
    H = H + psiForjados * lF + psiSueloTerreno * lT + 0.6f * psiForjados * lN + psiSueloExterior * lX +
        0.6f * psiForjados * lV + psiCubiertas * lC;

    float contorno = 0;
    float cajas = 0;
    for (int g = 0; g < numGrupos; ++g) {
      const Huecos* grupo = Edif->GetHuecos(g);
      int ng = 0;
      for (int k = 0; k < Huecos::kNumColumnas; ++k) ng += CuentaHuecosRecinto(*grupo->GetColumna(k), z);
      contorno += 2 * (grupo->Ancho + (1 - s) * grupo->Alto) * static_cast<float>(ng);
      if (grupo->CajaPersiana == 0)
        cajas += grupo->UCaja * grupo->AlturaCaja * grupo->Ancho * static_cast<float>(ng);
    }
    H = H + cajas;
    H = H + psiVentanas * contorno;
    z->CoeficientePuentes = H;
    Edif->GetCalculo()->SetBaseCalculo(base);
  }
}
