// The sign that the program waits for another program: a save or an open that waits for the
// folder of a project another window holds (WaitNotice, core/platform/Dialogs.h). While it waits
// the mouse shows the wait cursor, the window in front shows the text of the wait in a framed box
// at its middle, and the windows repaint (their input is dropped, as during a calculation), so that
// a wait of many seconds does not look like a program that hangs. TApplication::Initialize
// installs it as the core's wait handler.
#pragma once

#include <string>

#include "core/platform/Dialogs.h"

void MuestraEspera(WaitEvent evento, const std::string& texto);
// The text of the box shown now, "" when no wait is shown (for tests).
std::string EsperaMostrada();
