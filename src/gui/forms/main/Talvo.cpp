// The program entry; see Talvo.h.
#include "gui/forms/main/Talvo.h"

#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UFunBas.h"
#include "core/platform/Instalacion.h"
#include "gui/platform/ui/Forms.h"

bool LeeLineaOrdenes(const std::vector<std::string>& argumentos) {
  if (argumentos.size() > 2) {
    Application->MessageBox("Mal uso", "AVISO", MB_OK);
    return false;
  }
  if (argumentos.size() == 2) OpcionIntegracion = argumentos[1];
  return true;
}

int EjecutaTalvo(int argc, char** argv) {
  Application->Initialize();
  Application->SetTitle("TALVO");
  if (!LeeLineaOrdenes(std::vector<std::string>(argv, argv + argc))) return 1;

  // The program folder, brought up to date from the data the build put beside the program.
  std::string error;
  if (!PreparaCarpetaPrograma(CarpetaProgramaPorDefecto(), DatosInstaladosJuntoA("/proc/self/exe"), error)) {
    Application->MessageBox("TALVO no puede arrancar: " + error, "AVISO", MB_OK | MB_ICONERROR);
    return 1;
  }
  try {
    Application->CreateForm(&Form1);
    if (!Form1->ArranqueCorrecto()) {
      Application->DestroyForms();
      return 1;
    }
    Application->CreateForm(&FunBas);
    Application->Run();
  } catch (const std::exception& excepcion) {
    Application->ShowException(excepcion);
  }
  Application->DestroyForms();
  return 0;
}
