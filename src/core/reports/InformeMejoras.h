// The value texts of the improvement report, worked out without a document.
#pragma once

#include <string>
#include <vector>

#include "core/model/EstudioModificaciones.h"

// The key text and the report title of result kind `tipo` (0..8); "" outside.
std::string ClaveResultadoMejora(int tipo);
std::string TituloResultadoMejora(int tipo);
// Fills r.Textos2 for cases 1..286 for a key text: the value (two decimals; the class letter and
// one decimal for "Calificacion"), "(*)" after every value worse than case 1's. Percentage keys
// ("Por...") give the change against case 1 in %. When case 1's value is 0 nothing can be
// compared and every text is cleared; an unknown key changes nothing.
void TextosValorMejora(EstudioModificaciones& r, const std::string& clave);
// Number of improvement tables.
int NumTablasMejora();
// The gauge of the improvement report: 100 t / 27 in whole numbers once t of its 27 tables are
// written; the starting situation shows the first table's step. PasosGaugeMejoras: every value
// it takes, in order.
int ProgresoMejoras(int tablasEscritas);
std::vector<int> PasosGaugeMejoras();
