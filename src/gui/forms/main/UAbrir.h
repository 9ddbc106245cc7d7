// The open window "Abrir": never shown; its creation asks for the project file (or takes the
// one of the batch and linked runs) and opens it.
//
// The main window's open action creates it with Application->CreateForm and deletes it right
// after. Its creation handler runs the open dialog ("Abrir proyecto", filter "Ficheros de texto
// (*.txt)|*.TXT", starting in Programa::CarpetaProyectos, no name), and on a confirmed file
// (every part of its path looked for in UTF-8 and in Windows-1252, as RutaEnDisco does: the dialog
// gives UTF-8, a copy from a Windows archive keeps Windows-1252 bytes, in a file's name and in its
// folders' names) opens the project with AbreProyecto: the base file and its companion read into
// buildings of their own, put in place of
// the open project only when both read (the user is told the file, line and reason otherwise).
// After a confirmed open the projects folder becomes the file's folder. Every open that reads
// a project makes its base file the project's own (GestorEdifActivo::RutaProyecto, Resultado.Titulo:
// the file chosen, or the project "X.txt" whose base building "X_M.txt" holds when the two files
// were exchanged). The batch and linked runs (Programa::FicheroProyecto, no dialog) keep the
// location of the active building and the projects folder; the batch's file is read alone. That
// is while a batch run is under way (Programa::BateriaEnCurso) or in the linked mode: the batch
// work modes out of a run ask as any other mode.
//
// What the open did is left in Abierto and Resultado for the main window, which sets its own
// controls from it: the Base/Mejorado choice and the buttons of the improved building
// (Resultado.TieneMejorado), the caption (Resultado.Titulo) and the version field.
#pragma once

#include "core/project/AbrirProyecto.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/Forms.h"

class TAbrir : public TForm {
 public:
  explicit TAbrir(TComponent* Owner);

  TOpenDialog* OpenDialog1 = nullptr;

  void FormCreate(TObject* Sender);

  bool Confirmado = false;  // a file was chosen (always, in the batch and linked runs)
  bool Abierto = false;     // and the project was opened
  ResultadoApertura Resultado;
};

extern TAbrir* Abrir;
