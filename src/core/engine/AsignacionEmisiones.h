// The monthly CO2 of each heat-flow series: the building's annual heating and cooling emissions
// spread over the series of the results registry that cause them.
//
// A series of one of the five cause categories ("Opacos", "SemiTransp.", "Ventilacion",
// "PuentesT", "CargaInterna") takes part in the hours in which the first zone needs heating (its
// hourly heating demand below 0) with its losses (flow below 0), and in the hours in which it
// needs cooling (cooling demand above 0) with its gains (flow above 0). Each flow, per m2 of the
// zone's floor, is weighted by the ratio of the annual emissions to the sum of all such flows of
// that season, and added to the series' entry of the hour's month (Valor[8760 + m]). Every
// series' twelve monthly entries, of any category, are set to 0 first, so that running it twice
// gives the same figures. Sums are kept in single precision in the registry's key order.
//
// Where the split would divide by zero (a first zone without floor area, no flow in a season) the
// shares of that season are 0. The results window's breakdown and the linked certification
// output both read these monthly entries.
#pragma once

#include <string>

class Recinto;
class Registrador;

// Whether the category text names one of the five causes (compared exactly).
bool EsCausaEmisiones(const std::string& grupo);

// Writes the monthly entries of every series of `registro`: `eh` and `ec` are the annual heating
// and cooling emissions, kg CO2/m2 year; `primera` is the building's first zone.
void AsignaEmisionesMensuales(const Recinto& primera, Registrador& registro, float eh, float ec);
