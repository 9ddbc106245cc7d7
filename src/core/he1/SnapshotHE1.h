// What the HE1 check reads of a building, taken in one go.
//
// The check compares the element U-values of the last calculation and the element areas of the
// whole building (each summed over its zones) with the limits of its climate zone, and examines the layered
// compositions for condensation. SnapshotHE1 is a plain copy of exactly those inputs, named as the
// check speaks of them (areas and U-values per element kind, opening groups with their column
// counts), so that the evaluation (EvaluacionHE1.h) is a pure function that tests build in code.
//
// TomaSnapshotHE1 fills it from a building through one mapping (SnapshotHE1.cpp) from the model's
// own fields: the zones' AMURON1.. areas (summed), the calculation summary's per-slot U-values and
// equivalent U-values, the opening groups' FSHueco, FactorRetranqueo and FactorAlero.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/BaseCalculo.h"
#include "core/model/Registros.h"

class Edificio;

// Element areas of the building, each the sum over its zones, m2. Orientations N, O, SO, S, SE, E.
struct AreasHE1 {
  float MuroExt[5][6] = {};            // exterior walls kinds 1..5 ("MuroExt1".."MuroExt5")
  float MuroNoHabitable[2] = {};       // walls to non-habitable spaces 1, 2
  float MuroTerreno[2] = {};           // buried walls
  float Medianera[2] = {};             // party walls
  float CubiertaHz[3] = {};            // horizontal roofs, shaded part included
  float CubiertaInclinada[3][6] = {};  // inclined roofs kinds 1..3 by orientation
  float CubiertaNoHabitable[2] = {};   // ceilings under non-habitable spaces 1, 2
  float CubiertaTerreno[2] = {};       // buried roofs
  float CubiertaMedianera[2] = {};     // party roofs
  float SueloTerreno[3] = {};          // ground floors
  float SueloExt[2] = {};              // floors over the exterior
  float SueloVacioSanitario[2] = {};   // floors over a crawl space
  float SueloNoHabitable[2] = {};      // floors over a non-habitable space
  float SueloMedianera[2] = {};        // party floors
};

// U-values per element kind as the last calculation left them, W/m2K; "Ub" values are the
// equivalent U (reduction coefficient b x U, or the crawl-space U).
struct TransmitanciasHE1 {
  float MuroExt[5] = {};
  float CubiertaHz[3] = {};
  float CubiertaInclinada[3] = {};
  float SueloExt[2] = {};
  float SueloTerreno[3] = {};             // ground-table U of the floor
  float SueloTerrenoPrimerMetro[3] = {};  // the same table for a characteristic dimension of 1
  float MuroTerreno[2] = {};              // buried-wall table at the wall's depth
  float MuroTerrenoPrimerMetro[2] = {};   // buried-wall table at a depth of 1 m
  float CubiertaTerreno[2] = {};
  float UbMuroNoHabitable[2] = {};
  float UbCubiertaNoHabitable[2] = {};
  float UbSueloNoHabitable[2] = {};
  float UbSueloVacioSanitario[2] = {};
  float Medianera[2] = {};
  float CubiertaMedianera[2] = {};
  float SueloMedianera[2] = {};
};

// One opening group. Columns 0..5 are the facade orientations, 7 the horizontal one.
struct GrupoHuecosHE1 {
  std::string Nombre;
  float Ancho = 0, Alto = 0;  // one opening, m
  int TipoHueco = 0;          // 0 "Ventana", 1 "Puerta", 2 "Lucernario"
  float UVidrio = 0, UMarco = 0, PorcentajeMarco = 0;
  float Permeabilidad = 0;  // m3/h m2 at 100 Pa
  int CajaPersiana = 1;     // 0 "Existe"
  float UCajaPersiana = 0, AlturaCajaPersiana = 0;
  float UHueco = 0, FHueco = 0;  // of one opening, from the last calculation
  int NumHuecos[8] = {};
  float FactorRetranqueo[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  float FactorAlero[8] = {1, 1, 1, 1, 1, 1, 1, 1};
};

struct CapaHE1 {
  float Espesor = 0;               // m
  float Conductividad = 0;         // W/mK; 0 for a layer given by its resistance
  float ResistenciaTermica = 0;    // m2K/W
  float ResistividadRelativa = 0;  // water-vapour resistance factor
};

struct ComposicionHE1 {
  std::string Nombre;
  float U = 0, He = 0, Hi = 0;
  std::vector<CapaHE1> Capas;  // stored order
};

struct SnapshotHE1 {
  static constexpr int kNumComposiciones = 46;

  std::string ZonaClimatica;
  BaseCalculo Base;  // the envelope summary, demand and pillar lengths are read from here
  Construccion Obra;
  float TemperaturaEnero = 0;   // degC
  float PresionVaporEnero = 0;  // Pa
  AreasHE1 Areas;
  TransmitanciasHE1 U;
  std::vector<GrupoHuecosHE1> Grupos;
  std::array<ComposicionHE1, kNumComposiciones> Composiciones;
  bool ContabilizarPuentesIntegrados = true;
};

// The U-values per element kind of a calculation summary.
TransmitanciasHE1 TransmitanciasDe(const BaseCalculo& base);

// The inputs of the check for `edificio` (the areas of its zones summed, its calculation's last
// summary, or an empty summary when it has no calculation object).
SnapshotHE1 TomaSnapshotHE1(const Edificio& edificio, bool contabilizarPuentesIntegrados);
