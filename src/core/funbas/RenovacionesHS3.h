// The air-change rate the ventilation rule HS3 proposes for the dwellings of a residential
// building, from its dwelling typologies and the volume of its first zone.
//
// Per dwelling: supply = 10 l/s per double bedroom + 5 per single bedroom + 3 per occupant in
// each living-dining room (occupants: 2 per double and 1 per single bedroom); extract = 15 l/s
// per bathroom + 2 l/s per m2 of kitchen. A typology's flow is its number of dwellings times the
// larger of the two (extract on a tie); the building's flow Q (l/s) is the sum over the
// typologies in use (typology 1 and each later one up to Ventilacion::UltimaTipologia), and the
// rate is Q x 3.6 / volume (1/h); 0 when the volume is 0.
//
// Counts may be as large as the value checker allows (10^9 dwellings or rooms): the products are
// taken in double precision, never in 32-bit integers, whose overflow would be undefined; the
// result is a single-precision float as the building stores it.
#pragma once

#include <string>

struct Ventilacion;

// Air changes per hour for a building of kind "0" or "1" (any kind that sorts before "2");
// 0 for other kinds, which have no dwellings. `volumen` in m3.
float CalcRenovacionesHS3(const Ventilacion& ventilacion, const std::string& tipologiaEdificio,
                          float volumen);
