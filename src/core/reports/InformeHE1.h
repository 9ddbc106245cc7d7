// The HE1 simplified-method report: the thirteen justification forms of the HE1 check copied,
// record by record, into tables of the report, and the verdict they give.
//
// One copier serves every form: a form is described by its table, its columns (header text, width
// in points, field position counted from 0), the font size, the field positions whose text marks
// a failure, the failure mark, the note mark and the rows the copier adds to its count.
#pragma once

#include <vector>

#include "core/he1/EvaluacionHE1.h"

struct ColumnaFicha {
  const char* Cabecera;
  int Ancho;
  int Posicion;
};

struct CopiaFicha {
  const char* Titulo;  // the heading the report types before the table
  Ficha Tabla;
  int Tamano;  // font size of the table
  std::vector<ColumnaFicha> Columnas;
  std::vector<int> Cumplimiento;  // positions tested for the failure mark
  const char* NoCumple;           // failure mark (null: no test)
  const char* Nota;               // a row reading this asks for the footnote (null: none)
  int FilasExtra;                 // added to the row count returned
};

// The thirteen forms in the order of the simplified report: the applicability of the method first.
const std::vector<CopiaFicha>& CopiasFichasHE1();

// The gauge of the simplified report with `grupos` opening groups: step k of T = grupos + 19 shows
// 100 k / T in whole numbers.
int ProgresoHE1Simplificado(int k, int grupos);
// Every value the gauge takes, in order: steps 1 and 2 (title and sections 1 and 2), 3 to 5 (the
// roofs, walls and floors details), 6 + i after group i, N + 7 after the applicability form and
// N + 8 to N + 19 after the twelve other forms.
std::vector<int> PasosGaugeHE1Simplificado(int grupos);
