// The detail of one opening group in both HE1 reports: its size, its openings by orientation
// (number Nv, area Av and contour length Lv), overhang and setback, glass and frame, the U-value
// and solar factor the last calculation derived, the modifiers of the solar factor it stored in
// the columns (overhang Fv, setback Fr and fixed shading Ft of a window; the skylight's Fl), the
// modified solar factors Fs, the joints and the shutter box.
//
// The paragraphs are worked out by a pure function of the group, so that the report writer
// (TImpresor::WriteDetalleHuecosHE1) only sets the font and types them. Nothing is looked up in a
// table: the modifiers, U and F are typed as the calculation left them (1 and 0 before any run).
#pragma once

#include <string>
#include <vector>

class Huecos;

// The paragraphs of group h's detail in order, the closing empty paragraph included.
std::vector<std::string> ParrafosDetalleHuecosHE1(const Huecos& h);

// The quotient a / b in fixed notation with precision 4 and two decimals; "---" when it has no
// finite value (b is 0).
std::string CocienteHE1(float a, float b);

// The paragraph that names the fixed shading device 1..22 in the solar-factor justification;
// "" for any other index.
std::string ParrafoDispositivoHE1(int indice);
