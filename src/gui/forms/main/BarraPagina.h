// The toolbar of the page windows (building editor, results): a blue bar of seven flat one-letter
// buttons that run the main window's project actions, in the main window's order.
#pragma once

#include <initializer_list>

#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"

// The blue of the page windows' toolbar and building switch.
inline constexpr TColor kAzulBarraPagina = 8207392;  // RGB 32, 60, 125

struct BotonesBarraPagina {
  TSpeedButton* SBAcerca = nullptr;
  TSpeedButton* SBNuevo = nullptr;
  TSpeedButton* SBAbrir = nullptr;
  TSpeedButton* SBGuardar = nullptr;
  TSpeedButton* SBBorrar = nullptr;
  TSpeedButton* SBDuplicar = nullptr;
  TSpeedButton* SBImpresor = nullptr;
};

// Makes the bar "ToolBarPrincipal" on `ventana` at `donde` with its buttons. `pistaAcerca` is the
// hint of the first button; `letrasBlancas` writes the letters in bold white.
BotonesBarraPagina CreaBarraPagina(TWinControl* ventana, TPanel*& barra, TBounds donde,
                                   const char* pistaAcerca, bool letrasBlancas);

// Makes the hidden base/improved switch "RGEdificio" of a page window at `donde`: blue, white
// letters, "Base" and "Mejorado" side by side, "Base" chosen. The window shows it when the project
// has an improved building.
TRadioGroup* CreaSelectorEdificio(TWinControl* ventana, TBounds donde);

// Every sheet of a page window offers its tab as the main window's sheet of the same name does:
// a page whose window the program lacks (the main window hides its tab) is not offered, nor are
// the pages a work mode hides. A sheet the main window does not have keeps its state.
void CopiaPestanasDelPrincipal(const TComponent& principal, std::initializer_list<TTabSheet*> hojas);
