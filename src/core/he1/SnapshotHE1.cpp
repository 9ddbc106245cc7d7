/*
 * Copies what the HE1 check needs out of an Edificio into a plain SnapshotHE1. Tables of
 * pointers-to-member pair each snapshot array slot with a model field, and the generic Copia walks
 * one table into one destination array. TomaSnapshotHE1 takes the climate zone, calculation
 * summary, works data and January climate first, then derives the U-values from the copied
 * summary. After that it reads areas from the building's zones, summing them when there are
 * several, then the opening groups with their per-column counts and factors, then every
 * composition slot with its layers.
 */
#include "core/he1/SnapshotHE1.h"

#include <cstddef>
#include <memory>

#include "core/editor/Envolvente.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/model/material.h"

namespace {

using R = DatosRecinto;
using B = BaseCalculo;
using CampoRecinto = float R::*;
using CampoBase = float B::*;

// ---- The mapping from the model: areas of the building (its zones summed) ----
constexpr CampoRecinto kMuroExt[5][6] = {
    {&R::AMURON1, &R::AMUROO1, &R::AMUROSO1, &R::AMUROS1, &R::AMUROSE1, &R::AMUROE1},
    {&R::AMURON2, &R::AMUROO2, &R::AMUROSO2, &R::AMUROS2, &R::AMUROSE2, &R::AMUROE2},
    {&R::AMURON3, &R::AMUROO3, &R::AMUROSO3, &R::AMUROS3, &R::AMUROSE3, &R::AMUROE3},
    {&R::AMURON4, &R::AMUROO4, &R::AMUROSO4, &R::AMUROS4, &R::AMUROSE4, &R::AMUROE4},
    {&R::AMURON5, &R::AMUROO5, &R::AMUROSO5, &R::AMUROS5, &R::AMUROSE5, &R::AMUROE5},
};
// Rows are inclined-roof kinds 1..3 and columns the orientations N, O, SO, S, SE, E, the order
// AreasHE1 declares.
constexpr CampoRecinto kCubiertaInclinada[3][6] = {
    {&R::ACUBIERTAN1, &R::ACUBIERTAO1, &R::ACUBIERTASO1, &R::ACUBIERTAS1, &R::ACUBIERTASE1, &R::ACUBIERTAE1},
    {&R::ACUBIERTAN12, &R::ACUBIERTAO12, &R::ACUBIERTASO12, &R::ACUBIERTAS12, &R::ACUBIERTASE12,
     &R::ACUBIERTAE12},
    {&R::ACUBIERTAN13, &R::ACUBIERTAO13, &R::ACUBIERTASO13, &R::ACUBIERTAS13, &R::ACUBIERTASE13,
     &R::ACUBIERTAE13},
};
// In these single-dimension tables the position of each member pointer is the index it lands on in
// the matching AreasHE1 array.
constexpr CampoRecinto kMuroNoHabitable[2] = {&R::AMUROOL1, &R::AMUROOL12};
constexpr CampoRecinto kMuroTerreno[2] = {&R::AMUROTE1, &R::AMUROTE12};
constexpr CampoRecinto kMedianera[2] = {&R::AMUROADI, &R::AMUROADI2};
constexpr CampoRecinto kCubiertaHz[3] = {&R::ACUBIERTAH1, &R::ACUBIERTAH12, &R::ACUBIERTAH13};
constexpr CampoRecinto kCubiertaNoHabitable[2] = {&R::ACUBIERTAOL1, &R::ACUBIERTAOL12};
constexpr CampoRecinto kCubiertaTerreno[2] = {&R::ACUBIERTATER, &R::ACUBIERTATER2};
constexpr CampoRecinto kCubiertaMedianera[2] = {&R::ACUBIERTAADI, &R::ACUBIERTAADI2};
constexpr CampoRecinto kSueloTerreno[3] = {&R::ASUELOTE1, &R::ASUELOTE12, &R::ASUELOTE13};
constexpr CampoRecinto kSueloExt[2] = {&R::ASUELOEX1, &R::ASUELOEX12};
constexpr CampoRecinto kSueloVacioSanitario[2] = {&R::ASUELOOL2, &R::ASUELOOL22};
constexpr CampoRecinto kSueloNoHabitable[2] = {&R::ASUELOOL1, &R::ASUELOOL12};
constexpr CampoRecinto kSueloMedianera[2] = {&R::ASUELOADI, &R::ASUELOADI2};

// ---- U-values of the calculation summary ----
constexpr CampoBase kUMuroExt[5] = {&B::UMuroExt1, &B::UMuroExt2, &B::UMuroExt3, &B::UMuroExt4,
                                    &B::UMuroExt5};
// Entry i fills TransmitanciasHE1 slot i, so reordering a table reorders the snapshot's kinds.
constexpr CampoBase kUCubiertaHz[3] = {&B::UTechoExt1, &B::UTechoExt2, &B::UTechoExt3};
constexpr CampoBase kUCubiertaInclinada[3] = {&B::UTechoInc1, &B::UTechoInc2, &B::UTechoInc3};
constexpr CampoBase kUSueloExt[2] = {&B::USueloExt1, &B::USueloExt2};
constexpr CampoBase kUSueloTerreno[3] = {&B::UEqSueloTerr1, &B::UEqSueloTerr2, &B::UEqSueloTerr3};
constexpr CampoBase kUSueloTerrenoPrimerMetro[3] = {&B::UBP1SueloTerr1, &B::UBP1SueloTerr2,
                                                    &B::UBP1SueloTerr3};
// Buried walls: the ground table's U at the wall's depth, as for the ground floors (not the
// composition's own U, which ignores the ground).
constexpr CampoBase kUMuroTerreno[2] = {&B::UzMuroTerr1, &B::UzMuroTerr2};
constexpr CampoBase kUMuroTerrenoPrimerMetro[2] = {&B::U1mMuroTerr1, &B::U1mMuroTerr2};
constexpr CampoBase kUCubiertaTerreno[2] = {&B::UTechoTerr1, &B::UTechoTerr2};
// The equivalent-U tables are paired with Ub fields of TransmitanciasHE1 purely by position, like
// the others.
constexpr CampoBase kUbMuroNoHabitable[2] = {&B::UEqMuroOtro3, &B::UEqMuroOtro7};
constexpr CampoBase kUbCubiertaNoHabitable[2] = {&B::UEqTechoVent1, &B::UEqTechoVent3};
constexpr CampoBase kUbSueloNoHabitable[2] = {&B::UEqSueloVent1, &B::UEqSueloVent3};
constexpr CampoBase kUbSueloVacioSanitario[2] = {&B::UEqSueloOtro1, &B::UEqSueloOtro3};
constexpr CampoBase kUMedianera[2] = {&B::UMuroOtro1, &B::UMuroOtro5};
constexpr CampoBase kUCubiertaMedianera[2] = {&B::UTechoOtro1, &B::UTechoOtro2};
constexpr CampoBase kUSueloMedianera[2] = {&B::USueloOtro2, &B::USueloOtro4};

// N is deduced from both the field table and the destination, so a table whose length differs from
// its destination array fails to compile rather than overrunning.
template <typename Origen, typename Campo, size_t N>
void Copia(const Origen& origen, const Campo (&campos)[N], float (&destino)[N]) {
  // Reads each float member through its pointer-to-member; the source object is not modified.
  for (size_t i = 0; i < N; ++i) destino[i] = origen.*campos[i];
}

}  // namespace

// A field-by-field copy from the summary; a default-constructed BaseCalculo yields its default
// values.
TransmitanciasHE1 TransmitanciasDe(const BaseCalculo& base) {
  TransmitanciasHE1 u;
  Copia(base, kUMuroExt, u.MuroExt);
  Copia(base, kUCubiertaHz, u.CubiertaHz);
  Copia(base, kUCubiertaInclinada, u.CubiertaInclinada);
  Copia(base, kUSueloExt, u.SueloExt);
  Copia(base, kUSueloTerreno, u.SueloTerreno);
  Copia(base, kUSueloTerrenoPrimerMetro, u.SueloTerrenoPrimerMetro);
  Copia(base, kUMuroTerreno, u.MuroTerreno);
  Copia(base, kUMuroTerrenoPrimerMetro, u.MuroTerrenoPrimerMetro);
  Copia(base, kUCubiertaTerreno, u.CubiertaTerreno);
  Copia(base, kUbMuroNoHabitable, u.UbMuroNoHabitable);
  Copia(base, kUbCubiertaNoHabitable, u.UbCubiertaNoHabitable);
  Copia(base, kUbSueloNoHabitable, u.UbSueloNoHabitable);
  Copia(base, kUbSueloVacioSanitario, u.UbSueloVacioSanitario);
  Copia(base, kUMedianera, u.Medianera);
  Copia(base, kUCubiertaMedianera, u.CubiertaMedianera);
  Copia(base, kUSueloMedianera, u.SueloMedianera);
  return u;
}

// The order matters: s.U is derived from s.Base, so Base must be assigned first.
SnapshotHE1 TomaSnapshotHE1(const Edificio& edificio, bool contabilizarPuentesIntegrados) {
  SnapshotHE1 s;
  s.ZonaClimatica = edificio.GetLocalizacion().ZonaClimatica;
  // Without a calculation object Base stays default-constructed, and every U-value then comes from
  // that default summary.
  if (const calculo* c = edificio.GetCalculo()) s.Base = c->GetBaseCalculo();
  s.Obra = edificio.GetConstruccion();
  const DatosClimaticos clima = edificio.GetDatosClimaticos();
  s.TemperaturaEnero = clima.TempEnero;
  s.PresionVaporEnero = clima.PresionVaporEnero;
  // Reads the summary just stored in s.Base, not the building.
  s.U = TransmitanciasDe(s.Base);
  s.ContabilizarPuentesIntegrados = contabilizarPuentesIntegrados;

  // A building with no zones leaves every area at zero.
  if (edificio.GetNumRecintos() > 0) {
    // The whole building's envelope: each area summed over the zones, as the calculation's
    // envelope summary and the reports take it; a one-zone building is read as it stands.
    std::unique_ptr<DatosRecinto> suma;
    // The summed zone is owned by suma and lives until the end of this block, which covers every
    // use of z.
    if (edificio.GetNumRecintos() > 1) suma = ZonaDelEdificio(edificio);
    // A one-zone building reads its only zone in place, with no summing copy.
    const DatosRecinto& z = suma != nullptr ? *suma : *edificio.GetRecinto(0);
    AreasHE1& a = s.Areas;
    // One Copia per wall kind; each row of kMuroExt fills the six orientations of the same kind.
    for (int k = 0; k < 5; ++k) Copia(z, kMuroExt[k], a.MuroExt[k]);
    for (int k = 0; k < 3; ++k) Copia(z, kCubiertaInclinada[k], a.CubiertaInclinada[k]);
    Copia(z, kMuroNoHabitable, a.MuroNoHabitable);
    Copia(z, kMuroTerreno, a.MuroTerreno);
    Copia(z, kMedianera, a.Medianera);
    Copia(z, kCubiertaHz, a.CubiertaHz);
    Copia(z, kCubiertaNoHabitable, a.CubiertaNoHabitable);
    Copia(z, kCubiertaTerreno, a.CubiertaTerreno);
    Copia(z, kCubiertaMedianera, a.CubiertaMedianera);
    Copia(z, kSueloTerreno, a.SueloTerreno);
    Copia(z, kSueloExt, a.SueloExt);
    Copia(z, kSueloVacioSanitario, a.SueloVacioSanitario);
    Copia(z, kSueloNoHabitable, a.SueloNoHabitable);
    Copia(z, kSueloMedianera, a.SueloMedianera);
  }

  // Reserved to the group count, so the push_back calls below do not reallocate.
  s.Grupos.reserve(static_cast<size_t>(edificio.GetNumHuecos()));
  for (int i = 0; i < edificio.GetNumHuecos(); ++i) {
    const Huecos& h = *edificio.GetHuecos(i);
    GrupoHuecosHE1 g;
    g.Nombre = h.Nombre;
    g.Ancho = h.Ancho;
    g.Alto = h.Alto;
    g.TipoHueco = h.TipoHueco;
    g.UVidrio = h.UCristal;
    g.UMarco = h.UMarco;
    g.PorcentajeMarco = h.FraccionMarco;
    g.Permeabilidad = h.Permeabilidad;
    g.CajaPersiana = h.CajaPersiana;
    g.UCajaPersiana = h.UCaja;
    g.AlturaCajaPersiana = h.AlturaCaja;
    g.UHueco = h.UHueco;
    g.FHueco = h.FSHueco;
    // Copies per-column counts and shading factors; columns not covered keep their defaults of 0
    // openings and factors of 1.
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      const ColumnaHuecos& c = *h.GetColumna(k);
      g.NumHuecos[k] = c.GetNumHuecos();
      g.FactorRetranqueo[k] = c.FactorRetranqueo;
      g.FactorAlero[k] = c.FactorAlero;
    }
    s.Grupos.push_back(std::move(g));
  }

  // Slots keep their index, so Composiciones[k] always corresponds to model slot k.
  for (int slot = 0; slot < SnapshotHE1::kNumComposiciones; ++slot) {
    const composicion* c = edificio.GetComposicion(slot);
    ComposicionHE1& d = s.Composiciones[static_cast<size_t>(slot)];
    // An empty slot stays default: empty name, U, He and Hi of 0, and no layers.
    if (c == nullptr) continue;
    d.Nombre = c->Nombre;
    d.U = c->U;
    d.He = c->he;
    d.Hi = c->hi;
    d.Capas.reserve(static_cast<size_t>(c->GetNumMateriales()));
    for (int j = 0; j < c->GetNumMateriales(); ++j) {
      const material& m = *c->GetMaterial(j);
      // Braced values follow CapaHE1's declaration order: thickness, conductivity, thermal
      // resistance, vapour-resistance factor.
      d.Capas.push_back({m.Espesor, m.Conductividad, m.Resistencia, m.ResistividadVapor});
    }
  }
  return s;
}
