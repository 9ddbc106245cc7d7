// Opening a written document with the desktop's application for it, and knowing when that failed.
//
// QDesktopServices::openUrl only starts the desktop's opener (xdg-open) and reports success
// whether or not the opener found an application: on a machine without a word processor the user
// would be told nothing. So the opening asks the desktop first and then watches the opener:
// 1. `xdg-mime query default <type of .docx>`: when it answers, with an empty line, no
//    application is set for the type and nothing is started. When it cannot be run or fails, the
//    opener is tried anyway.
// 2. `xdg-open <file>`, watched for a few seconds: it failed when it cannot be started or ends
//    with an exit code other than 0; it succeeded when it ends with 0 or is still running when the
//    wait is over (without a desktop environment it runs the application itself and ends only
//    when that ends); it is then left running.
//
// The commands are run through an `EjecutaOrden`, which tests replace.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace word {

// The media type of a .docx document.
inline constexpr const char* kTipoDocx =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

struct ResultadoOrden {
  bool Iniciada = false;   // the program could be started
  bool Terminada = false;  // it ended within the wait (else it is still running)
  int Codigo = -1;         // its exit code, when it ended normally
  std::string Salida;      // what it wrote to its standard output, when it ended
};

// Runs `programa` with `argumentos`, waiting at most `esperaMs` milliseconds for it to end; a
// program still running then is left running.
using EjecutaOrden = std::function<ResultadoOrden(const std::string& programa,
                                                  const std::vector<std::string>& argumentos, int esperaMs)>;
ResultadoOrden EjecutaConEspera(const std::string& programa, const std::vector<std::string>& argumentos,
                                int esperaMs);

// Opens the .docx document at `ruta` with the desktop's application; false when no application
// is set for .docx documents or the desktop's opener could not open it.
bool AbreConAplicacion(const std::string& ruta, const EjecutaOrden& ejecuta = EjecutaConEspera);

}  // namespace word
