// The save window; see UGuardar.h.
#include "gui/forms/main/UGuardar.h"

#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "gui/forms/main/Programa.h"

TGuardar* Guardar = nullptr;

TGuardar::TGuardar(TComponent* Owner) : TForm(Owner) {
  SetName("Guardar");
  SetCaption("Guardar");
  SaveDialog1 = new TSaveDialog(this);
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TGuardar::FormCreate(TObject* /*Sender*/) {
  Programa& programa = Programa::Actual();
  GestorEdifActivo* gestor = programa.GestorEdif;
  if (gestor == nullptr) {
    Estado = EstadoGuardado::Fallido;
    Close();
    return;
  }
  if (programa.Modos.ModoBateriaNuevo != 0 || programa.Modos.ModoBateriaExistente != 0) {
    Resultado = GuardaProyectoBateria(*gestor, programa.FicheroProyecto, programa.Fecha);
    Estado = Resultado.Estado;
    Close();
    return;
  }
  SaveDialog1->SetFilter("Text files (*.txt)|*.TXT");
  SaveDialog1->SetFileName("");
  SaveDialog1->SetInitialDir(programa.CarpetaProyectos);
  if (SaveDialog1->Execute()) {
    Resultado = GuardaProyecto(*gestor, SaveDialog1->FileName(), programa.Fecha);
    Estado = Resultado.Estado;
    if (Estado == EstadoGuardado::Guardado) programa.CarpetaProyectos = Resultado.Carpeta;
  } else {
    Estado = EstadoGuardado::Cancelado;
    // The shown building as the save would leave it.
    SeleccionaTrasGuardar(*gestor);
    MessageBox("No se ha guardado el proyecto.", "Aclaración", MB_OK | MB_ICONINFORMATION);
  }
  Close();
}
