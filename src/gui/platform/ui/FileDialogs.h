// The open and save dialogs.
//
// Set Title, Filter ("Ficheros de texto (*.txt)|*.TXT": description|patterns, pairs
// joined by "|", patterns within a pair by ";"), InitialDir and FileName, then Execute(), which
// returns true when the user confirmed a file (its full path is then in FileName) and false
// when the user cancelled (FileName is left as it was). Patterns match without regard to case,
// since the project files come from systems that ignore it, so "*.TXT" finds "proyecto.txt".
//
// The save dialog adds DefaultExt (when set) to a name typed without one and asks before
// overwriting only with ofOverwritePrompt; the open dialog takes only existing files with
// ofFileMustExist. Both are off by default.
//
// In the tests the test driver answers Execute (TestDriver.h); without it and before
// Application->Initialize() Execute throws instead of waiting for a user who is not there.
#pragma once

#include <string>
#include <vector>

#include "gui/platform/ui/Classes.h"

class QDateTime;
class QFileDialog;

constexpr unsigned ofOverwritePrompt = 1u;
constexpr unsigned ofFileMustExist = 2u;

// One Execute, as the test driver sees it and answers it.
struct TFileDialogRequest {
  bool Save = false;
  std::string Title;
  std::string Filter;
  std::string InitialDir;
  std::string FileName;  // the answer goes here
  std::string DefaultExt;
  int FilterIndex = 1;  // 1-based: the first pair is 1
  unsigned Options = 0;
};

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* Owner) : TComponent(Owner) {}
  const std::string& Filter() const { return request_.Filter; }
  void SetFilter(const std::string& filter) { request_.Filter = filter; }
  int FilterIndex() const { return request_.FilterIndex; }
  void SetFilterIndex(int index) { request_.FilterIndex = index; }
  const std::string& InitialDir() const { return request_.InitialDir; }
  void SetInitialDir(const std::string& folder) { request_.InitialDir = folder; }
  const std::string& FileName() const { return request_.FileName; }
  void SetFileName(const std::string& fileName) { request_.FileName = fileName; }
  const std::string& DefaultExt() const { return request_.DefaultExt; }
  void SetDefaultExt(const std::string& extension) { request_.DefaultExt = extension; }
  const std::string& Title() const { return request_.Title; }
  void SetTitle(const std::string& title) { request_.Title = title; }
  unsigned Options() const { return request_.Options; }
  void SetOptions(unsigned options) { request_.Options = options; }
  bool Execute();

 protected:
  TFileDialogRequest request_;
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* Owner) : TOpenDialog(Owner) { request_.Save = true; }
};

// The dialog's name filters for a filter text: "Ficheros de texto (*.txt)|*.TXT" gives
// "Ficheros de texto (*.txt) (*.[tT][xX][tT])" (the description as written; the patterns, made
// case-blind, in the last parentheses, which the dialog does not show).
std::vector<std::string> NameFilters(const std::string& filter);

// Sets up Qt's own file dialog (not the desktop's) as Execute shows it for `request`: its title
// (when the request has none, "Abrir" or "Guardar", not Qt's English default), folder, filters,
// mode and name; in its list of files, the sizes and dates as below and every column as wide as
// what it holds. The list shows too the files and folders whose names are not UTF-8 (a copy from a
// Windows archive keeps its Windows-1252 bytes), which the toolkit leaves out, under their names
// read as Windows-1252; such a folder is picked, entered, typed and gone back to as any other
// (ListaDeFicheros.h). Execute gives the file confirmed as the disk holds it (such names in their
// own bytes); a path typed is given with its folders as the disk holds them and its name as typed,
// which RutaEnDisco (NombresEnDisco.h) leads to a file the disk holds under the other spelling. The
// dialog starts in the request's folder even when a part of it is such a name. An accent typed with
// a dead key ("´" then "o" for "ó") reaches the name box whether or not the list of completions
// that typing opens is shown. A folder made with the dialog's "new folder" is named in the list and
// Enter leaves the dialog where it was, with the folder picked (ListaDeFicheros.h).
void SetUpFileDialog(QFileDialog& dialog, const TFileDialogRequest& request);

// A file's size in the dialog's list, with the program's decimal separator: "1019 bytes",
// "40,1 KiB", "2,3 MiB".
std::string TamanoDeFichero(long long bytes);
// A file's time in the dialog's list: the program's short date and the time, "14/12/2024 10:35".
std::string FechaDeFichero(const QDateTime& cuando);
