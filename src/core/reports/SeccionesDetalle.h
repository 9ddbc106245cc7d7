// What the detail sections work out themselves, shared with the HE1 reports.
#pragma once

#include <string>

// The area ratio of a non-habitable space, inner over outer area, fixed with two decimals; "---"
// when the outer area is 0 (no ratio exists).
std::string RelacionAreas(float interior, float exterior);
// The insulation case line of a non-habitable space from the U-values of the inner element (ui)
// and of the space's outer element (ue), by the factor 1.2.
std::string CasoAislamiento(float ui, float ue);
