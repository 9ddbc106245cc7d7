// The save window "Guardar": never shown; its creation asks for the project name (or takes the
// one of the batch runs) and saves the project.
//
// The main window's save action creates it with Application->CreateForm (only when the active
// building has a hot-water service) and deletes it right after. Its creation handler runs the save
// dialog ("Guardar proyecto", filter "Ficheros de texto (*.txt)|*.TXT", starting in
// Programa::CarpetaProyectos, no name) and on a confirmed name saves with GuardaProyecto:
// "<name>.txt" and, with an improved building, "<name>_M.txt" (a final ".txt" of the name is not
// doubled), each written whole or not at all, a stale companion removed; the shown building is
// shown again. A "<name>.txt" the folder holds in the other spelling (RutaEnDisco: a name chosen
// in UTF-8 for a file copied from a Windows archive, kept in Windows-1252 bytes) is that file,
// written again: the save never leaves a second file of the same name beside it; and a folder of
// the path held in the other spelling is that folder, where the file goes. A confirmed save moves
// the projects folder to the name's folder and makes the file
// the project's own (GestorEdifActivo::RutaProyecto). A name whose file, or companion file, exists
// and is not the project's own file belongs to another project: the user is asked before it is
// replaced (the question names both files, and says when the file is the improved building
// "X_M.txt" of a project "X.txt" beside it), and "No" writes nothing. While a batch run is under
// way (Programa::BateriaEnCurso) the active building is saved to Programa::FicheroProyecto +
// "a.txt" without a dialog; the batch work modes out of a run ask as any other mode.
//
// The outcome is in Estado for the caller: the program must not take a save that failed, or
// that the user cancelled, for a saved project (leaving the program after "OK, save" stays in
// the program then). The user is told of both: a failure names the file and the reason, a
// cancelled dialog that nothing was saved.
#pragma once

#include "core/project/GuardarProyecto.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/Forms.h"

class TGuardar : public TForm {
 public:
  explicit TGuardar(TComponent* Owner);

  TSaveDialog* SaveDialog1 = nullptr;

  void FormCreate(TObject* Sender);

  EstadoGuardado Estado = EstadoGuardado::Cancelado;
  ResultadoGuardado Resultado;
};

extern TGuardar* Guardar;
