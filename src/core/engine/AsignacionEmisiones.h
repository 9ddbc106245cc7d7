// The monthly CO2 of each heat-flow series: the building's annual heating and cooling emissions
// spread over the series of the results registry that cause them.
//
// A series of one of the five cause categories ("Opacos", "SemiTransp.", "Ventilacion",
// "PuentesT", "CargaInterna") takes part in the hours of the heating months (1-5, 10-12) in which
// the building needs heating (its hourly heating demand below 0) with its losses (flow below 0),
// and in the hours of the cooling months (6-9) in which it needs cooling (cooling demand above 0)
// with its gains (flow above 0). The building's demand of an hour is its one zone's, or in a
// building of several zones the sum over its zones with floor area (the demand its systems meet).
// Those are the hours whose energy the annual emissions count (the CO2 of heating is that of the heating
// months, the CO2 of cooling that of the cooling months), so the heating months of the breakdown
// hold exactly the heating CO2 of the results and the cooling months the cooling CO2: a share
// spread over a summer night's heating would have left the heating pie short of the heating figure
// the rating shows. Each flow, per m2 of the building's floor, is weighted by the ratio of the
// annual emissions to the sum of all such flows of that season, and added to the series' entry of
// the hour's month (Valor[8760 + m]). Every series' twelve monthly entries, of any category, are
// set to 0 first, so that running it twice gives the same figures. Sums are kept in single
// precision in the registry's key order.
//
// Where the split would divide by zero (a building without zones or floor area, no flow in a
// season) the shares of that season are 0. The results window's breakdown and the linked
// certification output both read these monthly entries.
#pragma once

#include <string>

class Edificio;
class Registrador;

// Whether the category text names one of the five causes (compared exactly).
bool EsCausaEmisiones(const std::string& grupo);

// Writes the monthly entries of every series of `registro`: `eh` and `ec` are the annual heating
// and cooling emissions of `edificio`, kg CO2/m2 year.
void AsignaEmisionesMensuales(const Edificio& edificio, Registrador& registro, float eh, float ec);
