// The form tables of the HE1 check: each evaluation empties the thirteen tables and writes its
// rows, as texts, field by field; the HE1 window's grids and the HE1 reports read them back.
#pragma once

#include <array>

#include "core/he1/EvaluacionHE1.h"

class TTable;

// Writes every form of `r` into its table (`tablas` in the order of FichasHE1(), all on one
// database alias; closed ones are opened). The thirteen forms are one write: when one fails
// (a missing table or field) every table keeps the rows of the previous check, and the error
// (EDatabaseError) reaches the caller. Each table is left on its first record.
void EscribeFichasHE1(const ResultadoHE1& r, const std::array<TTable*, kNumFichas>& tablas);
