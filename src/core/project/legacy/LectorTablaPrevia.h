// The reader of the oldest table generations: "vpQMV 1.0", "vpQMV 1.1", "vpQMV 1.2" (layout A)
// and "vpQMV 2.0", "vpQMV 2.1", "vpQMV 2.2", "TALVO 1.0", "TALVO_1.0" (layout B).
//
// Each holds a building of one zone as a fixed sequence of values: the general data, location,
// dwelling data and roof areas; the envelope (U values, wall and floor areas, air changes of the
// spaces next door, buried depths, ground insulation); the opening groups in fixed places; the
// old installation record. Layout A has one value per record after the marker record; layout B
// has a comment record before every value, after the records "*Version" and the marker.
//
// Layout A differs in order and in a few rules: the U of the inclined roof and of the first two
// exterior-wall types is the largest of six values in the file; the ground insulation kind is
// coded ("0" continuous, anything else perimeter); its ten group places hold 42 records (38 in
// "vpQMV 1.0", whose glass is always family 5, composition 0) and an unused place is passed over
// as 41 (36) records; the installation flags are coded "1" (yes) and come in another order.
// Layout B has seventeen places of 60 values each, used up to the group count.
//
// What the files do not carry is derived: the perimeters of the ground floor and of the crawl
// space as those of a square of their area (0 for a negative area), six fixed U values, the
// shutter box and opening kind of every group ("No existe", "Ventana"), the number of
// exterior-wall types from the U of the second and third types (so that a save keeps them), the
// heated and cooled areas of a "vpQMV 1.0" file (which has none) as the zone's floor, one dwelling
// typology, the first, the only one the files carry (UnaSolaTipologia). The
// old installation record becomes residential services and the old bridge codes are renumbered
// at the end (Migraciones.h). The open lists the perimeters, the services and the older codes they
// took, and the bridges' temperature factors, which no file of these generations carries
// (CamposAntiguos.h).
//
// A group count of -1 is a building without opening groups, as its writer saves one (below -1,
// which no writer wrote, the same, listed): every place is passed over (CamposAntiguos.h). In
// layout A, whose files end with their last value, records left over after such a count are group
// places in use, longer than the ones passed over, and stop the reading, naming the count.
//
// Damaged files stop the reading with the record and the reason, as the other readers of older
// files (FuenteValores.h), and so does a word or option code that its field does not know
// (ListasCerradas.h); the caller reads into a building of its own, so nothing is half-replaced.
// Layout A's coded flags and insulation kind take every value by their rule ("1" yes, "0"
// continuous): a text that is neither code is taken so and listed.
#pragma once

#include <string>
#include <vector>

#include "core/project/LectorEtiquetas.h"

class Edificio;

// Reads `registros` (the whole file as ReadTextLines gives it) of marker `marca` (one of the
// eight above) into `edificio`, whose records hold the reset values of an open.
ResultadoLectura LeeTablaPrevia(const std::vector<std::string>& registros, const std::string& marca,
                                Edificio& edificio, LimitesLectura limites = LimitesLectura::SoloFinitos);
