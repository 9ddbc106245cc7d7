// The reader of the table generations "TALVO v1.0" and "TALVO v1.1": a building of one zone in a
// fixed sequence of comment and value records (the "TALVO v1.0" file lacks the old pillar-bridge
// code, taken as 2).
//
// What the files do not carry is derived: the linear transmittances of the thermal bridges from
// the old bridge and pillar codes (mode "Dar valores"), the pillar existence from the pillar code
// (code 2, or a "TALVO v1.0" file, has no pillars), the number of exterior-wall types from the U
// of the second and third types, the perimeters of the ground floor and of the crawl space as
// those of a square of their area (0 for a negative area), six fixed U values, the shutter-box
// values of every group and the window permeability from the climate zone (50 in "A3", "A4", "B3"
// and "B4", 27 elsewhere). The north part of each exterior wall shaded by the building is added
// to its north area. The opening groups stand in 17 fixed places of 60 values, used up to the
// group count; groups beyond the 17th keep their defaults. The old installation record becomes
// residential services and the old bridge codes are renumbered at the end (Migraciones.h).
//
// Damaged files stop the reading with the record and the reason, as the other readers of older
// files (FuenteValores.h).
#pragma once

#include <string>
#include <vector>

#include "core/project/LectorEtiquetas.h"

class Edificio;

// Reads `registros` (the whole file as ReadTextLines gives it) of marker `marca` ("TALVO v1.0" or
// "TALVO v1.1") into `edificio`, whose records hold the reset values of an open.
ResultadoLectura LeeTabla11(const std::vector<std::string>& registros, const std::string& marca, Edificio& edificio);
