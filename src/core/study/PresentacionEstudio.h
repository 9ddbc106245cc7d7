// What the study tabs show: a text and a background colour for each case 1..285, from the study
// record, the study mode and the item of the tab's data-type choice.
//
// Number kind (items 0..7 of the demand list): case 1 is the base B, shown with one decimal and
// its unit; a value item shows each case with two decimals (silver when above B), a change item
// the change against B in percent, (v - B) x 100 / B, negative for a saving (silver when
// positive). A change against a base of 0 has no meaning and shows the empty text.
// Class kind (item 8, or the modes "SoloValorCalificacion" and "SoloLetraCalificacion"): the
// letter and the CO2 with one decimal on the class colour (white for a text that is no letter
// A..G), silver when the case emits more than case 1.
// Case 286, the building without measures computed again, is never shown.
#pragma once

#include <string>
#include <vector>

#include "core/model/EstudioModificaciones.h"

namespace estudio {

inline constexpr unsigned kColorBlanco = 0xFFFFFF;
inline constexpr unsigned kColorPlata = 0xC0C0C0;  // clSilver

// Items of the demand list of the data-type choices; the systems list is this list from
// ItemEnergiaFinal on (its item k is item k + 2 here).
enum ItemDatos {
  ItemDemanda = 0,
  ItemAhorroDemanda = 1,
  ItemEnergiaFinal = 2,
  ItemAhorroEnergiaFinal = 3,
  ItemEnergiaPrimaria = 4,
  ItemAhorroEnergiaPrimaria = 5,
  ItemEmisiones = 6,
  ItemAhorroEmisiones = 7,
  ItemCalificacion = 8,
};
inline constexpr int kDesfaseListaSistemas = 2;

struct CeldaEstudio {
  std::string Texto;
  unsigned Color = kColorBlanco;
};

// Colour of a class letter "A".."G"; white for any other text.
unsigned ColorClaseEstudio(const std::string& letra);

// Cells of cases 1..285 (entries 0 and 286 are empty and never shown) for the study mode `modo`
// and the demand-list item `item` (an item outside 0..8 is taken as 0).
std::vector<CeldaEstudio> ShowEstudioMejoras(const EstudioModificaciones& registro, const std::string& modo,
                                             int item);

}  // namespace estudio
