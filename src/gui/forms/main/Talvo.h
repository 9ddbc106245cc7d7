// The program entry: the command line, the program folder, the main window and the event loop.
//
// EjecutaTalvo is everything main() does once the Qt application object exists; its exit code is
// the program's: 0 after a normal end (also after an exception shown in the exception box), 1
// when the command line is wrong ("Mal uso") or the start-up could not complete (the message
// names what is missing; no window is shown).
//
// Around it: the program needs a display. Without one (no X11 or Wayland display and no Qt
// platform chosen) NecesitaPantalla gives the message, in Spanish and English, that says how to
// run it anyway (the offscreen platform, or xvfb-run), instead of the toolkit's own abort. On the
// offscreen platform the program prints one line that it started and where its program folder
// is, since no window will show it.
//
// The work modes come from the environment variable TALVO_MODOS (ModosArranque.h); a value it
// cannot read is said at start, and the program goes on in the configured modes.
//
// The toolkit's own texts (the file dialogs' buttons and labels, the edits' context menus, the
// print dialog) are Spanish, as the program's own are, whatever the system's language:
// CargaTraduccionesQt.
#pragma once

#include <string>
#include <vector>

class QTranslator;

// At most one argument after the program name; it is kept in OpcionIntegracion for the linked
// mode. With more, the message "Mal uso" under "AVISO" and false.
bool LeeLineaOrdenes(const std::vector<std::string>& argumentos);

int EjecutaTalvo(int argc, char** argv);

// The work modes of the run, from the setting TALVO_MODOS (ModosArranque.h), into the program
// record before the main window is made; "" when they were understood, else the message for the
// user (the record then keeps the configured modes).
std::string ModosDeArranque();
// A message at start-up that does not stop the program: on the standard error stream, and in a
// box when there is a screen to show it on (on the offscreen platform nobody could close it).
void AvisoDeArranque(const std::string& texto);

// The message for a start without a display, or "" when the program can show its windows:
// QT_QPA_PLATFORM set, or a DISPLAY or WAYLAND_DISPLAY to use. `programa`: how the user started it.
std::string NecesitaPantalla(const std::string& programa);

// Installs Qt's Spanish translation of its own texts; returns the translator installed (owned by
// the application), or null when it could not be loaded (Qt's translations not installed). Makes
// Spanish of Spain the toolkit's default language too, whatever the system's: what the toolkit
// names by itself (the kinds of file in the file dialog's list) is then named in Spanish.
QTranslator* CargaTraduccionesQt();
