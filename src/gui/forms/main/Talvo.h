// The program entry: the command line, the program folder, the main window and the event loop.
//
// EjecutaTalvo is everything main() does once the Qt application object exists; its exit code is
// the program's: 0 after a normal end (also after an exception shown in the exception box), 1
// when the command line is wrong ("Mal uso") or the start-up could not complete (the message
// names what is missing; no window is shown).
#pragma once

#include <string>
#include <vector>

// At most one argument after the program name; it is kept in OpcionIntegracion for the linked
// mode. With more, the message "Mal uso" under "AVISO" and false.
bool LeeLineaOrdenes(const std::vector<std::string>& argumentos);

int EjecutaTalvo(int argc, char** argv);
