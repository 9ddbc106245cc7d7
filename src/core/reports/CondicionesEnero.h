// The condensation conditions of the HE1 reports: the hygrometry class line and the interior and
// exterior January lines, worked out from the location's records without a document.
#pragma once

#include <string>
#include <vector>

#include "core/model/Registros.h"

// The interior relative humidity of a hygrometry class index: 0 (class 3) 55 %, 1 (class 4) 62 %,
// 2 (class 5) 70 %; any other index is taken as class 3, 55 %.
int HumedadInterior(int higrometria);

// The lines, in order: the class line (none for an index outside 0..2), interior temperature,
// humidity and partial pressure, then the exterior lines: at the capital's altitude the
// building's January temperature, humidity and pressure; elsewhere the capital's values, the
// difference of altitudes and the building's temperature, with the capping sentence and the final
// pressure when the humidity came out at exactly 100. Numbers in general notation (5 digits).
// `humedadCapital` labels the capital's humidity line (the two HE1 reports word it differently).
inline constexpr const char* kHumedadCapitalSimplificado =
    "La humedad relativa exterior de la capital de provincia en Enero(ºC) : ";
std::vector<std::string> LineasCondicionesEnero(
    int higrometria, int altitud, const DatosClimaticos& clima,
    const std::string& humedadCapital = kHumedadCapitalSimplificado);
