// The construction library as the tool builds it, before it becomes CSV.
//
// Materials come from one section of the public materials database (the 2009 catalogue of
// constructive elements): one entry per material with its properties, group and initials, and
// the thicknesses at which the table holds it for walls ("M") and for roofs and floors ("F").
// Air gaps are fixed rows per kind, use and thickness. Solutions are recipes of layers naming
// materials and air gaps; the tool adds the material rows their thicknesses need and works out
// every derived field (U, weight, vapour resistance, identifier) the way the composition builder
// does, so a record looks as if a user had built it.
//
// Units: thickness m, conductivity W/mK, density kg/m3, specific heat J/kgK, resistance m2K/W,
// surface coefficients W/m2K; the vapour-resistance factor is dimensionless.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DataCsv.h"
#include "Numbers.h"

// One material of the catalogue (a name identifies it; each thickness is one table row).
struct CatalogueMaterial {
  std::string Material;                   // name, at most 60 characters
  std::string Grupo;                      // group name as the builder's group lists spell it
  std::string Ini;                        // two-letter initials, one of the codes that have a texture
  double K = 0;                           // W/mK, > 0
  double Den = 0;                         // kg/m3
  double Cp = 0;                          // J/kgK
  double Resisv = 0;                      // vapour-resistance factor
  double DefaultEspesor = 0;              // m
  std::vector<std::string> Aplicaciones;  // "M", "F" or both, by group
  std::map<std::string, std::vector<double>> Espesores;  // per application: thicknesses held, m
};

// One row of the air-gap table.
struct AirGapRow {
  std::string Capa;
  double Espesor = 0;  // m
  std::string Ini;     // "CA", "CV" or "CM"
  double Resist = 0;   // m2K/W
  std::string Material;
  std::string Grupo;
  std::string Aplicacion;
};

// Reads the public materials file and makes the catalogue (section chosen, names made to fit
// and unique, groups and initials assigned). False with a message on any surprise in the data.
bool LoadCatalogue(const std::string& materialsCsvPath, std::vector<CatalogueMaterial>& catalogue,
                   std::string& error);
// The fixed air-gap rows.
std::vector<AirGapRow> MakeAirGaps();

// Adds to the catalogue the thicknesses the solutions use and builds the nine solutions tables,
// keyed by table name ("MuroExt", ...). False with a message when a recipe names a material,
// air gap or use that does not exist.
bool MakeSolutionTables(std::vector<CatalogueMaterial>& catalogue, const std::vector<AirGapRow>& airGaps,
                        std::map<std::string, CsvTable>& tables, std::string& error);

// The rows of "Materiales" and "CamAire" once the catalogue is complete.
CsvTable MaterialesTable(const std::vector<CatalogueMaterial>& catalogue);
CsvTable CamAireTable(const std::vector<AirGapRow>& airGaps);

// The tables that ship empty: "murotipo" and the thirteen HE1 justification forms, keyed by
// table name.
std::map<std::string, CsvTable> EmptyTables();

// Label of a catalogue row: name, " (", thickness in cm with one decimal and a decimal comma,
// "cm)".
std::string CapaLabel(const std::string& material, double espesor);
