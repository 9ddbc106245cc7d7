// Building totals and the envelope summary of a calculation run.
//
// CalcTotalesEdificio sums the zones' volumes (m3) and floor areas (m2) and derives the net-area
// factor (h - slab thickness) / h from the mean storey height h = volume / floor area; the
// element series multiply roof and wall areas by it. A building without floor area or volume has
// no storey height: its factor is 1 (areas taken as entered), never a division by zero.
//
// CalcResumenEnvolvente sums, over zones and opening groups, the opaque, shutter-box and opening
// areas by orientation N, O, SO, S, SE, E (positions 0..5) and horizontal (position 6), with the
// share of openings in each. Nothing of the calculation reads the summary; the HE1 check and its
// reports do.
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

void calculo::CalcTotalesEdificio() {
  BaseCalculo base = GetBaseCalculo();
  const Construccion construccion = Edif->GetConstruccion();
  float volumen = 0;
  float superficie = 0;
  const int numRecintos = Edif->GetNumRecintos();
  for (int i = 0; i < numRecintos; ++i) {
    const Recinto* r = Edif->GetRecinto(i);
    volumen += r->Volumen;
    superficie += r->Superficie;
  }
  base.VolumenTotal = volumen;
  base.SuperficieTotal = superficie;
  base.FactorAlturaNeta = 1.0f;
  if (volumen > 0 && superficie > 0) {
    const float h = volumen / superficie;
    base.FactorAlturaNeta = (h - construccion.EspesorForjado) / h;
  }
  SetBaseCalculo(base);
}

void calculo::CalcResumenEnvolvente() {
  BaseCalculo base = GetBaseCalculo();
  const Construccion construccion = Edif->GetConstruccion();
  float opaca[7] = {};
  float cajas[7] = {};
  float huecos[7] = {};

  const int numRecintos = Edif->GetNumRecintos();
  for (int i = 0; i < numRecintos; ++i) {
    const Recinto* r = Edif->GetRecinto(i);
    const float muros[6] = {
        r->AMURON1 + r->AMURON2 + r->AMURON3 + r->AMURON4 + r->AMURON5,
        r->AMUROO1 + r->AMUROO2 + r->AMUROO3 + r->AMUROO4 + r->AMUROO5,
        r->AMUROSO1 + r->AMUROSO2 + r->AMUROSO3 + r->AMUROSO4 + r->AMUROSO5,
        r->AMUROS1 + r->AMUROS2 + r->AMUROS3 + r->AMUROS4 + r->AMUROS5,
        r->AMUROSE1 + r->AMUROSE2 + r->AMUROSE3 + r->AMUROSE4 + r->AMUROSE5,
        r->AMUROE1 + r->AMUROE2 + r->AMUROE3 + r->AMUROE4 + r->AMUROE5,
    };
    for (int o = 0; o < 6; ++o) opaca[o] += muros[o];
    opaca[6] += r->ACUBIERTAH1 + r->ACUBIERTAH12 + r->ACUBIERTAH13 + r->ACUBIERTAN1 + r->ACUBIERTAO1 +
                r->ACUBIERTASO1 + r->ACUBIERTAS1 + r->ACUBIERTASE1 + r->ACUBIERTAE1 + r->ACUBIERTAN12 +
                r->ACUBIERTAO12 + r->ACUBIERTASO12 + r->ACUBIERTAS12 + r->ACUBIERTASE12 + r->ACUBIERTAE12 +
                r->ACUBIERTAN13 + r->ACUBIERTAO13 + r->ACUBIERTASO13 + r->ACUBIERTAS13 + r->ACUBIERTASE13 +
                r->ACUBIERTAE13 + r->ACUBIERTAOL1 + r->ACUBIERTAOL12 + r->ACUBIERTAADI + r->ACUBIERTAADI2 +
                r->ACUBIERTATER + r->ACUBIERTATER2;
    // Walls to a non-habitable space count in the facade their selector names.
    if (r->AMUROOL1 > 0 && construccion.OrientacionOtroLocal1 >= 0 && construccion.OrientacionOtroLocal1 <= 5)
      opaca[construccion.OrientacionOtroLocal1] += r->AMUROOL1;
    if (r->AMUROOL12 > 0 && construccion.OrientacionOtroLocal2 >= 0 &&
        construccion.OrientacionOtroLocal2 <= 5)
      opaca[construccion.OrientacionOtroLocal2] += r->AMUROOL12;
  }

  const int numGrupos = Edif->GetNumHuecos();
  for (int g = 0; g < numGrupos; ++g) {
    const Huecos* grupo = Edif->GetHuecos(g);
    const float a = grupo->Alto * grupo->Ancho;
    int n[8];
    for (int k = 0; k < 8; ++k) n[k] = grupo->GetColumna(k)->GetNumHuecos();
    const bool lucernario = grupo->TipoHueco != 0 && grupo->TipoHueco != 1;
    if (!lucernario) {
      for (int o = 0; o < 6; ++o) huecos[o] += static_cast<float>(n[o]) * a;
    } else {
      huecos[6] += static_cast<float>(n[7] + n[0] + n[1] + n[2] + n[3] + n[4] + n[5]) * a;
    }
    if (grupo->CajaPersiana == 0) {
      for (int o = 0; o < 6; ++o) cajas[o] += static_cast<float>(n[o]) * grupo->Ancho * grupo->AlturaCaja;
      // A skylight group's boxes count again in the horizontal position (the summary has always
      // shown them so).
      if (grupo->TipoHueco == 2)
        cajas[6] += static_cast<float>(n[0] + n[1] + n[2] + n[3] + n[4] + n[5] + n[7]) * grupo->Ancho *
                    grupo->AlturaCaja;
    }
  }

  for (int i = 0; i < 7; ++i) {
    base.SupCerramientos[i] = opaca[i];
    base.SupCajonesPersiana[i] = cajas[i];
    base.SupHuecos[i] = huecos[i];
    base.PorcentajeHuecos[i] =
        huecos[i] > 0 ? F32(100.0 * huecos[i] / (huecos[i] + cajas[i] + opaca[i])) : 0.0f;
  }
  SetBaseCalculo(base);
}
