// Whether a building can be rated, and if not why: the one decision that the rating, the results
// window, the improvement study, the HE1 check, the reports and the batch all take.
//
// Every indicator of the rating is a figure per square metre of the building's habitable floor:
// a building without floor area has no indicator at all, and rating its zeros would give it the
// best class. So a building is rated only when its habitable floor area (a residential
// building's, or the sum over a tertiary building's zones) and its volume are finite numbers
// above 0, and when the run's six indicators came out finite and not negative. The answer is one
// Spanish sentence that names what is missing or wrong, or an empty text when the building can be
// rated.
#pragma once

#include <string>

class Edificio;
struct BaseCalculo;

// Before a run: the building's own data (zones, habitable floor area, volume).
std::string MotivoSinCalificacion(const Edificio& edificio);

// After a run whose summary is `base`: the building's own reason, else the indicators of the run
// (each finite and not negative), else the reason the rating itself stored (no reference values,
// an unknown climate zone).
std::string MotivoSinCalificacion(const Edificio& edificio, const BaseCalculo& base);

// The indicators of a summary alone: the first of the six that is not a finite number of 0 or
// more, named in the sentence; empty when all six are.
std::string MotivoIndicadoresNoValidos(const BaseCalculo& base);
