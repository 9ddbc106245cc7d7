// The climate zone of a locality from its province and altitude, read from the climate-zone
// table ("zonaclimaticaM.DBF"): the zone of the provincial capital (ZONACLIM of the record whose
// CAPITAL is "S"), shifted by the altitude bands of that record when the locality lies 200 m or
// more above the capital: C200400 from 200 to under 400 m above, C400600, C600800, C8001000,
// and C1000 from 1000 m above. A locality lower than its capital keeps the capital's zone.
//
// Pitfalls: the table is left filtered on the province (the location page relies on where the
// cursor stands only through its own filters). A province name may hold a quote: the filter
// value is quoted, so such a name filters as written. A province without a capital record gives
// the empty zone.
#pragma once

#include <string>

class TTable;

std::string ZonaClimaticaPorAltitud(TTable& tabla, const std::string& provincia, int altitud);
