// Small helpers the results window's units share to make their controls.
#pragma once

#include <string>

#include "gui/platform/ui/Controls.h"
#include "gui/platform/ui/StdCtrls.h"

namespace ventana_resultados {

// A transparent label in `fuente` at `alto` pixels (bold unless told).
TLabel* Rotulo(TWinControl* padre, const char* nombre, TBounds donde, const std::string& texto, int alto,
               bool negrita = true, const char* fuente = "Verdana");

// The red, bold, wrapped label of a page that says why the building is not rated (or its hours
// mean nothing), in place of the page's charts; hidden until there is a reason. Its width is the
// one given, its height that of its whole text.
TLabel* RotuloSinCalificar(TWinControl* padre, const char* nombre, TBounds donde);

}  // namespace ventana_resultados
