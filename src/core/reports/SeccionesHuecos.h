// Texts of the opening-group description that more than one report types.
#pragma once

#include <string>

// A number in the reports' fixed notation: at most `precision` significant digits and exactly
// `decimales` decimals, with the program's decimal separator.
std::string NumeroInforme(float v, int precision, int decimales);
// The glass kind paragraph of a glass family (0..5) and glass index; "" for any other family.
std::string NombreCristal(int familia, int cristal);
// The joint class paragraph of an existing building's joint class 1..9; "" for any other.
std::string ParrafoJunta(int junta);
// The fixed shading device paragraph of index 0..22; "" for any other.
std::string ParrafoSombraFija(int indice);
