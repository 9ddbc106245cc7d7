// The reference building: the building of a calculation object turned, in place, into the
// building with the same zones, geometry and uses but the limit envelope of its climate zone.
//
// Run only in the mode "Referencia", on a copy of the active building made for it (never on the
// building the user edits): applied twice it would merge already merged areas. The steps:
// every composition reset; the limit U of the zone group (A = A3, A4; B = B3, B4; C = C1..C4;
// D = D1..D3; E = E1) on the slots "TechoExt1", "TechoInc1", "MuroExt1" and "SueloExt1" with the
// group's thermal bridges ("Dar valores"); each zone's element areas merged into the first
// element of each kind (roofs into the sunlit horizontal roof 1, floors into the exterior floor 1,
// walls of types 2-5, non-habitable-space and buried walls into the exterior wall 1); an
// orientation glazed above 60 % of its facade brought down to 60 % (wall 0.4 x facade, window
// area factor 0.6 x facade / windows); the window U and solar factor brought to the limit of the
// orientation's glazing band through the columns' factors (FactorU, FactorFS; FactorObstaculos is
// the area factor), and the groups' other window options to plain values.
//
// Units: U W/m2K, linear coefficients W/mK, areas m2, window percentage % of the facade
// (windows + opaque wall). The solar-factor bands compare a float U with double bounds, so a U
// whose float lies just below its decimal (2.1f) falls in the band below (0.63, not 0.65).
//
// Sound behaviour where the steps leave gaps: the window percentage of an orientation counts the
// exterior walls of all zones (not only the first zone's), and a reduced facade shrinks each
// zone's wall in proportion; a climate zone outside the twelve keeps the window factors at 1 and
// the walls as merged (GetULimiteReferencia gives NaN there); a group with a window U or a glass
// solar factor of 0 keeps that factor at 1.
#include <cmath>
#include <limits>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/engine/calculo.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Zone group 0..4 (A..E) of a climate zone, or -1 for a zone outside the twelve.
int GrupoZona(const std::string& zona) {
  static constexpr const char* kZonas[12] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                             "C3", "C4", "D1", "D2", "D3", "E1"};
  static constexpr int kGrupos[12] = {0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
  for (int i = 0; i < 12; ++i) {
    if (zona == kZonas[i]) return kGrupos[i];
  }
  return -1;
}

// Opaque limits of a zone group: roof, wall, floor U (W/m2K); slab-front and pillar bridges (W/mK).
struct LimitesOpacos {
  float cubierta, muro, suelo, forjados, pilares;
};
constexpr LimitesOpacos kOpacos[5] = {
    {0.50f, 0.94f, 0.53f, 0.80f, 0.85f}, {0.45f, 0.82f, 0.52f, 0.75f, 0.85f},
    {0.41f, 0.73f, 0.50f, 0.70f, 0.80f}, {0.38f, 0.66f, 0.49f, 0.65f, 0.75f},
    {0.35f, 0.57f, 0.48f, 0.60f, 0.70f},
};

// Limit window U by group, orientation row (0 N; 1 E, O; 2 S, SE, SO) and glazing band
// (p <= 10, <= 20, <= 30, <= 40, <= 50, above).
constexpr float kULimite[5][3][6] = {
    {{5.7f, 4.7f, 4.1f, 3.8f, 3.5f, 3.4f},
     {5.7f, 5.7f, 5.5f, 5.2f, 5.0f, 4.8f},
     {5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f}},
    {{5.4f, 3.8f, 3.3f, 3.0f, 2.8f, 2.7f},
     {5.7f, 4.9f, 4.3f, 4.0f, 3.7f, 3.6f},
     {5.7f, 5.7f, 5.7f, 5.6f, 5.4f, 5.2f}},
    {{4.4f, 3.4f, 2.9f, 2.6f, 2.4f, 2.2f},
     {4.4f, 3.9f, 3.3f, 3.0f, 2.8f, 2.7f},
     {4.4f, 4.4f, 4.3f, 3.9f, 3.6f, 3.5f}},
    {{3.5f, 3.0f, 2.5f, 2.2f, 2.1f, 1.9f},
     {3.5f, 3.5f, 2.9f, 2.6f, 2.5f, 2.3f},
     {3.5f, 3.5f, 3.5f, 3.4f, 3.2f, 3.0f}},
    {{3.1f, 3.1f, 2.6f, 2.2f, 2.0f, 1.9f},
     {3.1f, 3.1f, 3.0f, 2.7f, 2.4f, 2.3f},
     {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.0f}},
};

// Solar factor of the reference window: the first band whose bound the U reaches (double bounds).
struct BandaFactorSolar {
  double desde;
  float factor;
};
constexpr BandaFactorSolar kFactorSolar[] = {
    {5.5, 0.85f}, {5.3, 0.84f}, {4.9, 0.83f}, {4.7, 0.82f}, {4.5, 0.81f}, {4.3, 0.80f},
    {4.1, 0.79f}, {3.9, 0.78f}, {3.7, 0.77f}, {3.5, 0.76f}, {3.3, 0.74f}, {3.1, 0.73f},
    {2.9, 0.72f}, {2.7, 0.70f}, {2.5, 0.68f}, {2.3, 0.67f}, {2.1, 0.65f},
};

constexpr const char* kOrientaciones[6] = {"N", "O", "SO", "S", "SE", "E"};

// Element slots of the four compositions that carry a U.
constexpr int kMuroExt1 = 0, kTechoExt1 = 15, kTechoInc1 = 18, kSueloExt1 = 34;

// Adds the sources to the first field and sets them to 0.
void Junta(float& destino, std::initializer_list<float*> fuentes) {
  for (float* f : fuentes) {
    destino += *f;
    *f = 0;
  }
}

// The exterior wall of type 1 of orientation o (0 N .. 5 E).
float& MuroExt1(Recinto& r, int o) {
  float* const muros[6] = {&r.AMURON1, &r.AMUROO1, &r.AMUROSO1, &r.AMUROS1, &r.AMUROSE1, &r.AMUROE1};
  return *muros[o];
}

void JuntaAreas(Recinto& r) {
  Junta(r.ACUBIERTAH1, {&r.ACUBIERTAH12, &r.ACUBIERTAH13, &r.ACUBIERTAOL1, &r.ACUBIERTAOL12});
  r.ACUBIERTAOL3 = r.ACUBIERTAOL32 = 0;

  Junta(r.ASUELOEX1,
        {&r.ASUELOEX12, &r.ASUELOTE1, &r.ASUELOTE12, &r.ASUELOTE13, &r.ASUELOOL1, &r.ASUELOOL12});
  r.ASUELOOL3 = r.ASUELOOL32 = 0;

  Junta(r.AMURON1, {&r.AMURON2, &r.AMURON3, &r.AMURON4, &r.AMURON5});
  Junta(r.AMUROO1, {&r.AMUROO2, &r.AMUROO3, &r.AMUROO4, &r.AMUROO5});
  Junta(r.AMUROSO1, {&r.AMUROSO2, &r.AMUROSO3, &r.AMUROSO4, &r.AMUROSO5});
  Junta(r.AMUROS1, {&r.AMUROS2, &r.AMUROS3, &r.AMUROS4, &r.AMUROS5});
  Junta(r.AMUROSE1, {&r.AMUROSE2, &r.AMUROSE3, &r.AMUROSE4, &r.AMUROSE5});
  Junta(r.AMUROE1, {&r.AMUROE2, &r.AMUROE3, &r.AMUROE4, &r.AMUROE5});
  Junta(r.AMURON1, {&r.AMUROOL1, &r.AMUROOL12, &r.AMUROTE1, &r.AMUROTE12});
  r.AMUROOL3 = r.AMUROOL32 = 0;

  Junta(r.AMUROO1Var, {&r.AMUROO2Var, &r.AMUROO3Var, &r.AMUROO4Var, &r.AMUROO5Var});
  Junta(r.AMUROSO1Var, {&r.AMUROSO2Var, &r.AMUROSO3Var, &r.AMUROSO4Var, &r.AMUROSO5Var});
  Junta(r.AMUROS1Var, {&r.AMUROS2Var, &r.AMUROS3Var, &r.AMUROS4Var, &r.AMUROS5Var});
  Junta(r.AMUROSE1Var, {&r.AMUROSE2Var, &r.AMUROSE3Var, &r.AMUROSE4Var, &r.AMUROSE5Var});
  Junta(r.AMUROE1Var, {&r.AMUROE2Var, &r.AMUROE3Var, &r.AMUROE4Var, &r.AMUROE5Var});
}

}  // namespace

float calculo::GetULimiteReferencia(const std::string& orientacion, float porcentajeHuecos) {
  const int grupo = GrupoZona(Edif->GetLocalizacion().ZonaClimatica);
  int fila = -1;
  if (orientacion == "N") fila = 0;
  if (orientacion == "E" || orientacion == "O") fila = 1;
  if (orientacion == "S" || orientacion == "SE" || orientacion == "SO") fila = 2;
  if (grupo < 0 || fila < 0) return kNaN;
  int banda = 5;
  for (int k = 0; k < 5; ++k) {
    if (porcentajeHuecos <= static_cast<float>(10 * (k + 1))) {
      banda = k;
      break;
    }
  }
  return kULimite[grupo][fila][banda];
}

float calculo::GetHuecoReferencia(float u) {
  for (const BandaFactorSolar& b : kFactorSolar) {
    if (static_cast<double>(u) >= b.desde) return b.factor;
  }
  return 0.63f;
}

void calculo::BuildEdificioReferencia() {
  Construccion construccion = Edif->GetConstruccion();
  const Localizacion localizacion = Edif->GetLocalizacion();
  construccion.MarcaConstruccion = "Si";

  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot) Edif->ResetComposicion(slot);
  const int grupo = GrupoZona(localizacion.ZonaClimatica);
  if (grupo >= 0) {
    const LimitesOpacos& l = kOpacos[grupo];
    Edif->GetComposicion(kTechoExt1)->U = l.cubierta;
    Edif->GetComposicion(kTechoInc1)->U = l.cubierta;
    Edif->GetComposicion(kMuroExt1)->U = l.muro;
    Edif->GetComposicion(kSueloExt1)->U = l.suelo;
    construccion.ULVentanas = 0.40f;
    construccion.ULForjados = l.forjados;
    construccion.ULCubiertas = 0.45f;
    construccion.ULSueloExterior = 0.45f;
    construccion.ULEsquinaSaliente = 0.15f;
    construccion.ULPilares = l.pilares;
    construccion.ULSueloTerreno = 0.15f;
    construccion.ModoPuentes = 4;
  }

  for (int z = 0; z < Edif->GetNumRecintos(); ++z) JuntaAreas(*Edif->GetRecinto(z));

  if (grupo >= 0) {
    // Windows and walls by orientation, and the glazing share of each facade.
    float ventanas[6] = {}, porcentaje[6] = {}, multiplicador[6] = {1, 1, 1, 1, 1, 1};
    for (int g = 0; g < Edif->GetNumHuecos(); ++g) {
      const Huecos* h = Edif->GetHuecos(g);
      for (int o = 0; o < 6; ++o)
        ventanas[o] += static_cast<float>(h->GetColumna(o)->GetNumHuecos()) * h->Ancho * h->Alto;
    }
    for (int o = 0; o < 6; ++o) {
      float muro = 0;
      int zonasConMuro = 0;
      for (int z = 0; z < Edif->GetNumRecintos(); ++z) {
        const float a = MuroExt1(*Edif->GetRecinto(z), o);
        muro += a;
        zonasConMuro += a != 0 ? 1 : 0;
      }
      const float w = ventanas[o];
      if (w == 0) continue;
      porcentaje[o] = muro != 0 ? 100.0f * w / (muro + w) : 100.0f;
      if (!(porcentaje[o] > 60)) continue;
      multiplicador[o] = 0.6f * (muro + w) / w;
      const float fachadaOpaca = 0.4f * (muro + w);
      if (zonasConMuro <= 1) {
        // The whole wall lies in one zone (or there is none): it takes the reduced area itself.
        int z = 0;
        for (int k = 0; k < Edif->GetNumRecintos(); ++k) {
          if (MuroExt1(*Edif->GetRecinto(k), o) == 0) continue;
          z = k;
          break;
        }
        if (Edif->GetNumRecintos() > 0) MuroExt1(*Edif->GetRecinto(z), o) = fachadaOpaca;
      } else {
        for (int z = 0; z < Edif->GetNumRecintos(); ++z) {
          float& a = MuroExt1(*Edif->GetRecinto(z), o);
          a = a * fachadaOpaca / muro;
        }
      }
    }
    for (int g = 0; g < Edif->GetNumHuecos(); ++g) {
      const Huecos* h = Edif->GetHuecos(g);
      const float uw = (h->FraccionMarco * h->UMarco + (100.0f - h->FraccionMarco) * h->UCristal) * 0.01f;
      for (int o = 0; o < 6; ++o) {
        ColumnaHuecos* columna = h->GetColumna(o);
        const float ulim = GetULimiteReferencia(kOrientaciones[o], porcentaje[o]);
        if (uw > 0) columna->FactorU = ulim / uw;
        if (h->FSCristal > 0) columna->FactorFS = GetHuecoReferencia(ulim) / h->FSCristal;
        columna->FactorObstaculos = multiplicador[o];
      }
    }
  }

  for (int g = 0; g < Edif->GetNumHuecos(); ++g) {
    Huecos* h = Edif->GetHuecos(g);
    h->FraccionMarco = 0;
    h->MultFSVerano = h->MultFSInvierno = h->MultUVerano = h->MultUInvierno = 1;
    h->Permeabilidad = 50;
    h->CajaPersiana = 1;
    h->UCaja = 0;
    h->VinfCaja = 0;
    h->AlturaCaja = 0;
  }
  Edif->SetConstruccion(construccion);
}
