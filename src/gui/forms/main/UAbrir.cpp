// The open window; see UAbrir.h.
#include "gui/forms/main/UAbrir.h"

#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/NombresEnDisco.h"
#include "core/project/GuardarProyecto.h"
#include "gui/forms/main/Programa.h"

TAbrir* Abrir = nullptr;

TAbrir::TAbrir(TComponent* Owner) : TForm(Owner) {
  SetName("Abrir");
  SetCaption("Abrir");
  OpenDialog1 = new TOpenDialog(this);
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TAbrir::FormCreate(TObject* /*Sender*/) {
  Programa& programa = Programa::Actual();
  GestorEdifActivo* gestor = programa.GestorEdif;
  if (gestor != nullptr) {
    // The batch and linked runs name their file themselves; the batch work modes out of a run
    // ask for it as any other mode does.
    if (programa.BateriaEnCurso || programa.ModoIntegrado) {
      Confirmado = true;
      ContextoApertura contexto = programa.Apertura();
      Resultado = AbreProyecto(programa.FicheroProyecto, *gestor, contexto, true);
      Abierto = Resultado.Abierto;
    } else {
      OpenDialog1->SetTitle("Abrir proyecto");
      OpenDialog1->SetFilter("Ficheros de texto (*.txt)|*.TXT");
      OpenDialog1->SetInitialDir(programa.CarpetaProyectos);
      OpenDialog1->SetFileName("");
      if (OpenDialog1->Execute()) {
        Confirmado = true;
        // The dialog gives the path in UTF-8; a project copied from a Windows archive keeps its
        // name, and its folder's, in Windows-1252 bytes, which are looked for too.
        const std::string ruta = RutaEnDisco(OpenDialog1->FileName());
        ContextoApertura contexto = programa.Apertura();
        Resultado = AbreProyecto(ruta, *gestor, contexto);
        Abierto = Resultado.Abierto;
        if (Abierto) programa.CarpetaProyectos = CarpetaDe(ruta);
      }
    }
  }
  Close();
}
