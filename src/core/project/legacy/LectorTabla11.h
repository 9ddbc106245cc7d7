// The reader of the one-zone table generations "TALVO v1.0" to "TALVO v2.0". "TALVO v1.0" and
// "TALVO v1.1" hold a building of one zone in a fixed sequence of comment and value records (the
// "TALVO v1.0" file lacks the old pillar-bridge code, taken as 2).
//
// What the files do not carry is derived: the linear transmittances of the thermal bridges from
// the old bridge and pillar codes (mode "Dar valores"), the pillar existence from the pillar code
// (code 2, or a "TALVO v1.0" file, has no pillars), the number of exterior-wall types from the U
// of the second and third types, the perimeters of the ground floor and of the crawl space as
// those of a square of their area (0 for a negative area), six fixed U values, the shutter-box
// values of every group and the window permeability from the climate zone (50 in "A3", "A4", "B3"
// and "B4", 27 elsewhere). The building has one dwelling typology, the first, which is all the
// files carry (UnaSolaTipologia). The north part of each exterior wall shaded by the building is added
// to its north area. The opening groups stand in 17 fixed places of 60 values, used up to the
// group count; groups beyond the 17th keep their defaults. The old installation record becomes
// residential services and the old bridge codes are renumbered at the end (Migraciones.h). The open
// lists what is derived or supposed so: the transmittances read from the codes, the perimeters, the
// services and the older codes they took, and the bridges' temperature factors, which no file of
// these generations carries (CamposAntiguos.h).
//
// "TALVO v1.2" has the same sequence but carries the four thermal-bridge codes and the seven
// linear transmittances where the older files carry one or two codes, and 67 values per opening
// place (the shutter box, the window permeability and the opening kind at their end) instead of
// the constants above; it derives no exterior-wall type count.
//
// "TALVO v1.3" and "TALVO v2.0" carry, beyond "TALVO v1.2", 34 general values (building,
// promoter and designer) instead of the six-part title, the two perimeters and the six U values
// that the older files derive or fix, and one block per opening group with its name instead of the
// 17 fixed places; a "TALVO v2.0" group also carries its joint kind.
//
// A group count of -1 is a building without opening groups, as its writer saves one (below -1,
// which no writer wrote, the same, listed): every place is passed over, or in "TALVO v1.3" and
// "TALVO v2.0" no block is read, and there a text that is no number where the solar contribution
// follows is a group's name and stops the reading, naming the count (CamposAntiguos.h).
//
// Damaged files stop the reading with the record and the reason, as the other readers of older
// files (FuenteValores.h); so does a word or option code that its field does not know
// (ListasCerradas.h), the bridge and pillar codes of "TALVO v1.0" and "TALVO v1.1" among them
// (each picks a row of the transmittance tables, 0 to 2).
#pragma once

#include <string>
#include <vector>

#include "core/project/LectorEtiquetas.h"

class Edificio;

// Reads `registros` (the whole file as ReadTextLines gives it) of marker `marca` ("TALVO v1.0",
// "TALVO v1.1", "TALVO v1.2", "TALVO v1.3" or "TALVO v2.0") into `edificio`, whose records hold
// the reset values of an open.
ResultadoLectura LeeTabla11(const std::vector<std::string>& registros, const std::string& marca,
                            Edificio& edificio, LimitesLectura limites = LimitesLectura::SoloFinitos);
