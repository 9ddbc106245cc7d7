// The summary record of a building's calculation run.
//
// BaseCalculo carries the settings a run takes from the improvement study, the per-element
// values the preparation steps work out and the results every later step, window and report
// reads: building totals, U-values of the 46 element slots, unheated-space and ground
// coefficients, the envelope summary, class letters and limits, and 35 monthly rows of demand,
// final energy, primary energy and CO2. It is the first member of the calculation object; nobody
// keeps a pointer into it: readers take a whole copy, writers change their own fields of a copy
// and write it back whole.
//
// Representation: single-precision floats and texts, all 0 and empty in a new record. A monthly
// row is float[13]: index 0 the year, 1..12 January..December; values per m2 of floor area.
// Class limits are indexed by indicator: 0 total CO2, 1 heating demand, 2 cooling demand,
// 3 heating CO2, 4 cooling CO2, 5 hot-water CO2 (0 for indicators that are not rated).
// Fuels: "Electricidad", "GasNatural", "Gasoleo", "Fuel-oil", "GLP", "Carbon", "Biomasa".
//
// Besides the named fields the record offers the monthly rows by number (Mensual), the class
// limits by boundary and indicator (LimiteClase) and the U-values by element slot index
// (UComposicion); each throws std::out_of_range for a number outside its range.
#pragma once

#include <string>

struct BaseCalculo {
  static constexpr int kNumFilasMensuales = 35;

  // Totals of the building.
  float VolumenTotal = 0;      // sum of the zones' volumes, m3
  float SuperficieTotal = 0;   // sum of the zones' floor areas, m2
  float FactorAlturaNeta = 0;  // (h - slab thickness) / h, h = VolumenTotal / SuperficieTotal

  // Improvement-study settings; 0 always means no change.
  float RAdicionalCubiertas = 0;      // resistance added to the roofs: U = 1/(1/U + R), m2K/W
  float RAdicionalMuros = 0;          // the same for the walls, m2K/W
  float RAdicionalSuelos = 0;         // the same for the floors, m2K/W
  float UVidrioMejora = 0;            // replaces every group's UCristal, W/m2K
  float UMarcoMejora = 0;             // replaces every group's UMarco, W/m2K
  float ModoPuentesMejora = 0;        // thermal-bridge option 0..4 of the study
  float MultiplicadorFSMejora = 0;    // replaces every group's MultFSVerano
  float PermeabilidadMejora = 0;      // replaces every group's Permeabilidad, m3/h m2
  float GVidrioMejora = 0;            // replaces every group's FSCristal
  float ReduccionHuecosMejora = 0;    // window dimensions x (1 - value), fraction
  float ReduccionMurosMejora = 0;     // wall areas x (1 - value), fraction
  float RecuperacionCalorMejora = 0;  // ventilation loss x (1 - value), fraction

  // Service cases: "Normales" (the building's own services) or "CasoConcreto" (this fuel and
  // seasonal efficiency).
  std::string SistemaACS;
  std::string CombustibleACS;
  float RendimientoACS = 0;
  std::string SistemaCalef;
  std::string CombustibleCalef;
  float RendimientoCalef = 0;  // efficiency, or COP of a heat pump
  std::string SistemaRefrig;
  std::string CombustibleRefrig;
  float RendimientoRefrig = 0;  // EER

  // U-values of the element slots as the run uses them, W/m2K (study resistance included).
  float UTechoExt1 = 0, UTechoInc1 = 0, UTechoVent2 = 0, UTechoVent1 = 0, UMuroExt1 = 0, UMuroExt2 = 0,
        UMuroExt3 = 0, UMuroOtro3 = 0, UMuroTerr1 = 0, UMuroExt6 = 0, USueloExt1 = 0, USueloVent1 = 0,
        USueloOtro1 = 0, USueloTerr1 = 0, UMuroExt8 = 0, UMuroOtro1 = 0, UMuroOtro2 = 0, USueloOtro2 = 0,
        USueloInt1 = 0, UTechoOtro1 = 0, UTechoInt1 = 0, UTechoExt2 = 0, UTechoExt3 = 0, UTechoInc2 = 0,
        UTechoInc3 = 0, UTechoVent4 = 0, UTechoVent3 = 0, UMuroExt4 = 0, UMuroExt5 = 0, UMuroOtro7 = 0,
        UMuroTerr2 = 0, UMuroExt7 = 0, USueloExt2 = 0, USueloVent3 = 0, USueloOtro3 = 0, USueloTerr2 = 0,
        USueloTerr3 = 0, UMuroExt9 = 0, UMuroOtro5 = 0, UMuroOtro6 = 0, USueloOtro4 = 0, USueloInt2 = 0,
        UTechoOtro2 = 0, UTechoInt2 = 0, UTechoTerr1 = 0, UTechoTerr2 = 0;

  // Unheated spaces and ground elements: reduction coefficient b and equivalent U = b x U
  // (W/m2K), characteristic dimension B' (m), resistances (m2K/W) and table U-values (W/m2K).
  float bTechoVent1 = 0, UEqTechoVent1 = 0;
  float bTechoVent3 = 0, UEqTechoVent3 = 0;
  float bMuroOtro3 = 0, UEqMuroOtro3 = 0, bMuroOtro7 = 0, UEqMuroOtro7 = 0;
  float bSueloVent1 = 0, UEqSueloVent1 = 0, bSueloVent3 = 0, UEqSueloVent3 = 0;
  float BPSueloOtro1 = 0, bSueloOtro1 = 0, RfSueloOtro1 = 0, UEqSueloOtro1 = 0;
  float BPSueloOtro3 = 0, bSueloOtro3 = 0, RfSueloOtro3 = 0, UEqSueloOtro3 = 0;
  float RMuroTerr1 = 0, U1mMuroTerr1 = 0, UzMuroTerr1 = 0;
  float RMuroTerr2 = 0, U1mMuroTerr2 = 0, UzMuroTerr2 = 0;
  // Ground floors: B', Ra (the floor resistance without the inner film, floors deeper than 0.5 m)
  // and, for floors down to 0.5 m, the table U with B' = 1. The slot's U-value above (USueloTerr1
  // .. USueloTerr3) is the floor's own U as the run uses it; the table U of the floor (tables E3,
  // E4) is UEqSueloTerr1 .. UEqSueloTerr3.
  float BPSueloTerr1 = 0, RaSueloTerr1 = 0, UBP1SueloTerr1 = 0;
  float BPSueloTerr2 = 0, RaSueloTerr2 = 0, UBP1SueloTerr2 = 0;
  float BPSueloTerr3 = 0, RaSueloTerr3 = 0, UBP1SueloTerr3 = 0;
  float UEqSueloTerr1 = 0, UEqSueloTerr2 = 0, UEqSueloTerr3 = 0;

  // Envelope summary; the seven entries are the orientations in the order the envelope-summary
  // step fills them.
  float LongitudPilares[6] = {};     // pillar length by orientation N, O, SO, S, SE, E, m
  float SupCerramientos[7] = {};     // opaque envelope area, m2
  float SupCajonesPersiana[7] = {};  // shutter-box area, m2
  float SupHuecos[7] = {};           // window area, m2
  float PorcentajeHuecos[7] = {};    // 100 x windows / (windows + boxes + opaque), 0 when empty

  // Rating.
  std::string LetraDemandaCalef;   // "A" .. "G"
  std::string LetraDemandaRefrig;  // "( - )" when cooling is not rated
  std::string LetraEmisionesCalef;
  std::string LetraEmisionesRefrig;  // "( - )" when cooling is not rated
  std::string LetraEmisionesACS;
  float EmisionesTotales = 0;  // the rated total, kg CO2/m2 year
  std::string LetraEmisionesTotales;
  float EmisionesTotalesMax = 0;  // shown beside LetraEmisionesTotalesMax; no step writes either
  std::string LetraEmisionesTotalesMax;
  float DemandaACSAnual = 0;  // hot-water figure per m2 of floor area
  float LimiteAB[6] = {};     // class limit between A and B, by indicator
  float LimiteBC[6] = {};
  float LimiteCD[6] = {};
  float LimiteDE[6] = {};
  float LimiteEF[6] = {};
  float LimiteFG[6] = {};
  // Why the building has no class, in Spanish ("" when it was rated): the province has no
  // reference values for the rating, or the climate zone is none of the scale's twelve. The
  // letters are then "-" and the limits 0.
  std::string AvisoCalificacion;

  // Hot water.
  float CaudalACS = 0;                // daily hot-water consumption, l/day
  float ContribucionSolarMinima = 0;  // minimum solar contribution, %

  // Monthly rows (kg/m2 or kWh/m2): CO2, primary and final energy by service (cooling, heating,
  // hot water); final energy by fuel and service; the default systems' final energy; demand.
  // DemandaCalef keeps the heating sign (0 or negative) in the months and holds the year's
  // heating demand as a positive number at index 0.
  float EmisionesRefrig[13] = {}, EmisionesCalef[13] = {}, EmisionesACS[13] = {}, PrimariaRefrig[13] = {},
        PrimariaCalef[13] = {}, PrimariaACS[13] = {}, FinalRefrig[13] = {}, FinalCalef[13] = {},
        FinalACS[13] = {}, FinalElectricidadRefrig[13] = {}, FinalElectricidadCalef[13] = {},
        FinalElectricidadACS[13] = {}, FinalGasNaturalRefrig[13] = {}, FinalGasNaturalCalef[13] = {},
        FinalGasNaturalACS[13] = {}, FinalGasoleoRefrig[13] = {}, FinalGasoleoCalef[13] = {},
        FinalGasoleoACS[13] = {}, FinalFuelOilRefrig[13] = {}, FinalFuelOilCalef[13] = {},
        FinalFuelOilACS[13] = {}, FinalGLPRefrig[13] = {}, FinalGLPCalef[13] = {}, FinalGLPACS[13] = {},
        FinalCarbonRefrig[13] = {}, FinalCarbonCalef[13] = {}, FinalCarbonACS[13] = {},
        FinalBiomasaRefrig[13] = {}, FinalBiomasaCalef[13] = {}, FinalBiomasaACS[13] = {},
        FinalCalefDefecto[13] = {}, FinalRefrigDefecto[13] = {}, DemandaRefrig[13] = {},
        DemandaCalef[13] = {}, DemandaACS[13] = {};

  // Demand split over the services, kWh.
  float DemandaAbastecidaCalef = 0;
  float DemandaNoAbastecidaCalef = 0;
  float DemandaAbastecidaRefrig = 0;
  float DemandaNoAbastecidaRefrig = 0;
  float DemandaAbastecidaACS = 0;
  float DemandaNoAbastecidaACS = 0;
  float DemandaSinSistemaCalefHora = 0;  // this hour's demand on the floor area no service covers
  float DemandaSinSistemaRefrigHora = 0;
  float DemandaSinSistemaCalef = 0;  // annual sums of the two above
  float DemandaSinSistemaRefrig = 0;
  // Final energy of the default hot-water system (the hot water no equipment meets), kWh by month
  // (1..12) and kWh/m2 a year (0); part of FinalACS. Kept out of the numbered monthly rows.
  float FinalACSDefecto[13] = {};

  // Monthly row `fila` (0..34) in declaration order: 0-2 CO2, 3-5 primary, 6-8 final energy
  // (cooling, heating, hot water), 9-29 final energy by fuel, 30 FinalCalefDefecto,
  // 31 FinalRefrigDefecto, 32-34 demand of cooling, heating and hot water.
  float* Mensual(int fila);
  const float* Mensual(int fila) const;
  // Class limit at boundary `frontera` (0 A|B .. 5 F|G) of indicator `indicador` (0..5).
  float& LimiteClase(int frontera, int indicador);
  float LimiteClase(int frontera, int indicador) const;
  // U-value of element slot `slot` (0 "MuroExt1" .. 45 "SueloInt2"), W/m2K.
  float& UComposicion(int slot);
  float UComposicion(int slot) const;

  bool operator==(const BaseCalculo&) const = default;
};
