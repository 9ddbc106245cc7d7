// The class letters of the energy rating: which letters a building can be given, and which letter a
// value takes against the limits of its scale. The rating, the improvement study's cases worked
// out without a run and the results panel take their letters from here, so that one building's
// figures never carry two different classes.
//
// A scale has six limits, in the unit of the value it rates (kWh/m2 or kg CO2/m2 a year): the
// boundaries A|B, B|C, C|D, D|E, E|F and F|G, in this order. A value below a limit is in the class
// above that limit; a value equal to a limit takes the worse class. New buildings, and existing
// buildings outside the existing-buildings work mode, are rated on five classes, A to E (E from
// the D|E limit up, however high); an existing building in the existing-buildings mode is rated on
// seven: F from the E|F limit, G from the F|G limit. A value that is not a number passes no test
// and takes the last class of its scale (such a building is not rated anyway: Calificable.h).
#pragma once

#include <string>

class Edificio;
struct DatosGenerales;
struct ModosTrabajo;

// Whether the building is rated on the seven-class scale: its certification kind is not "Nuevo"
// and the work mode is the existing-buildings one (the batch over existing buildings included).
bool EscalaSieteClases(const DatosGenerales& generales, const ModosTrabajo& modos);
// The same for a building as its calculation object rates it (its kind and the modes the object
// was made with); false for a building without one.
bool EscalaSieteClases(const Edificio& edificio);

// The letter of `v` against `limites` (A|B .. F|G): "A" .. "E" on five classes; on seven classes
// a value at or above `desdeF` is placed on the E|F and F|G limits instead ("E", "F" or "G").
// `desdeF` is the D|E limit where the two scales meet: the scale's own one, except on a dwelling's
// hot-water scale, whose first four limits shrink with the minimum solar share while its second
// scale starts from the limit before that reduction.
std::string LetraClase(float v, const float limites[6], bool sieteClases, float desdeF);
inline std::string LetraClase(float v, const float limites[6], bool sieteClases) {
  return LetraClase(v, limites, sieteClases, limites[3]);
}

// Where classes F and G begin on the seven-class scale of `limites` (A|B .. F|G), as LetraClase
// places values at or above the D|E limit: F from the E|F limit, G from the F|G limit, each from
// where the class before it begins when its limit is not above that (a limit of 0 where the
// building has no second scale): the class is then empty.
float InicioClaseF(const float limites[6]);
float InicioClaseG(const float limites[6]);

// The index of a class letter, 0 for "A" to 6 for "G"; -1 for any other text.
int IndiceClase(const std::string& letra);
