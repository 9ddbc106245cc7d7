// The file dialog's list of files, with the entries the toolkit cannot name.
//
// The toolkit's file model leaves out every entry whose name is not UTF-8, which it cannot spell: a
// project copied from a Windows archive keeps its name in Windows-1252 bytes ("Copia
// Bego\xF1a.txt"), and so does a folder copied with it ("Bego\xF1a"), whose files the toolkit can
// neither list nor reach. The list shows such entries of the folder on view after the model's own
// rows, under their names read as Windows-1252 ("Copia Begoña.txt", "Begoña", with the kind
// "Carpeta"). A folder so listed is entered as any other (a double click, Enter, or its name in the
// name box and "Abrir"): the list then shows all it holds, folders first, under names read so, and
// the folder box above the list its path as text; "Subir" (or Backspace) leaves it. Picking a file
// there gives its path as text, folders included ("/p/Begoña/casa.txt"), which the open and the
// save lead back to the file on disk (RutaEnDisco, NombresEnDisco.h), and so does a name typed in
// the name box. A folder the dialog is asked to start in is entered so when one of its parts is
// such a name.
//
// A picked name is confirmed through the dialog's own confirmation, which checks it as it checks
// any other: a dialog that asks for existing files only (ofFileMustExist) refuses these.
#pragma once

#include <string>

class QFileDialog;

// Gives `dialogo` (set up with its folder and name filters) that list, and starts it in
// `carpeta` (a path as the disk holds it; empty: the dialog's own folder).
void ListaConNombresAjenos(QFileDialog& dialogo, const std::string& carpeta);
