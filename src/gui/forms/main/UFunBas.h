// The auxiliary window "FunBas": the basic functions (TFunBas) with their two scratch controls.
//
// The window is created at start-up right after the main window and is never shown. Every
// service of TFunBas is static and works without it; the window adds only what needs a control:
// the section drawing of a layered composition, which DrawComposicion paints into the scratch
// image Image3Comodin for the construction library and the composition builder to copy.
//
// The drawing follows the plan of TFunBas::PlanDibujoComposicion: pictures are read from the
// program folder (Programa::CarpetaPrograma; names found without regard to case), each band
// stretched to its stated size (nearest pixel, no smoothing) and placed
// after the previous one, to the right for walls, below for roofs and floors. The growing
// drawing keeps what it holds; new area starts white.
//
// Failures: a missing start picture "vacio.bmp" leaves Image3Comodin as it was; a missing
// material texture falls back to "CapaSinDibujo.bmp"; a missing "CapaSinDibujo.bmp",
// "TerrenoPared.BMP" or "TerrenoSuelo.BMP" throws EFOpenError, and an unreadable thickness
// EConvertError, to the caller (the exception box shows it; nothing of the project is touched).
#pragma once

#include <QImage>
#include <string>

#include "core/funbas/FunBas.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class TFormFunBas : public TForm, public TFunBas {
 public:
  explicit TFormFunBas(TComponent* Owner);

  TEdit* EditComodin = nullptr;     // scratch edit, never shown
  TImage* Image3Comodin = nullptr;  // receives the composition drawing; AutoSize and Stretch on

  // Draws the section of the composition of the slot being edited (Programa::CodigoCerramiento)
  // from its layers' initials and thicknesses (m, texts under the system's decimal separator)
  // into Image3Comodin.
  void DrawComposicion(const CapasTexto& ini, const CapasTexto& espesor);

  // The drawing of a plan with the pictures under `carpeta`; false, and `imagen` untouched,
  // when the start picture cannot be read.
  static bool DibujaPlan(const PlanComposicion& plan, const std::string& carpeta, QImage& imagen);

 private:
  void CreateControls();
};

extern TFormFunBas* FunBas;
