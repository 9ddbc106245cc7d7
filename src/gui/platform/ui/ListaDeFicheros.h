// The file dialog's list of files, with the entries the toolkit cannot name.
//
// The toolkit's file model leaves out every entry whose name is not UTF-8, which it cannot spell: a
// project copied from a Windows archive keeps its name in Windows-1252 bytes ("Copia
// Bego\xF1a.txt"), and so does a folder copied with it ("Bego\xF1a"), whose files the toolkit can
// neither list nor reach. The list shows such entries of the folder on view among the model's own
// rows, under their names read as Windows-1252 ("Copia Begoña.txt", "Begoña", with the kind
// "Carpeta"), each where the model would place it in the order the user chose (by name, size, kind
// or date, either way), a folder among the folders. Where another entry of the folder reads alike
// ("Año" in UTF-8 beside "A\xF1o"), both are listed, next to each other, and the one not in UTF-8
// is named "Año (nombre en Windows-1252)", with a tip that says why, and so in the folder box once
// entered; each leads to itself.
//
// Such a folder is picked, entered and left as any other: a click picks it, a double click, Enter
// on its row, or its path typed in the name box (from the folder on view, from the top, or from
// "~") enters it, and "Subir", Backspace, Alt+Up or Ctrl+Up leave it; the list then shows all it
// holds, in the same order, under names read so, and the folder box above the list its path as
// text. Picked, it leaves the name box and the button that confirms as a folder of the model does.
// "Atrás" and "Adelante" (Alt+Left, Alt+Right) go through every folder shown, these included. A
// file picked there, or a name typed there, is confirmed through the dialog's own confirmation,
// which checks it as it checks any other (a dialog that asks for existing files only,
// ofFileMustExist, refuses these), and FicheroElegidoEnDisco gives it as the disk holds it. A folder
// the dialog is asked to start in is entered so when one of its parts is such a name.
//
// "Nueva carpeta" (its button or the list's menu) makes a folder so named in the toolkit's folder
// on view (not inside a folder entered through the list, where it is off) and opens its name in
// the list for typing over; Enter ends the naming, and the dialog stays in the folder it was in,
// with the new folder picked. So whatever the listing of the folders does meanwhile: rows that
// leave the model anywhere (a file another program removes from a folder the dialog has shown), or
// a reading of the folder on view made before the new folder and taken in after it, which would
// take the new folder's row away; the list keeps that row while the folder is on disk.
#pragma once

#include <string>

class QFileDialog;

// Gives `dialogo` (set up with its folder and name filters) that list, and starts it in
// `carpeta` (a path as the disk holds it; empty: the dialog's own folder).
void ListaConNombresAjenos(QFileDialog& dialogo, const std::string& carpeta);

// The file `dialogo` confirmed (its first selected file) as the disk holds it: an entry of the list's
// own picked is its own bytes, even where another entry of its folder reads alike, and a name
// confirmed inside a folder entered through the list is in that folder's bytes; the folders of a
// path typed are those the disk holds under either spelling, one or several named in Windows-1252
// (GrafiaEnDisco), and its name is as typed. A save dialog that asks before it replaces a file asks
// so about such a file too, which the toolkit does not see.
std::string FicheroElegidoEnDisco(const QFileDialog& dialogo);
