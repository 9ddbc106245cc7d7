// Record layouts shared by the readers of the older project files.
#pragma once

#include <string>

#include "core/model/Registros.h"

// One field of the building's old installation record, by its position in the files: a text or
// a real.
struct CampoInstalacionAntigua {
  std::string Instalaciones::*Texto;  // null for a real
  float Instalaciones::*Real;
};
// Positions 2 to 52 of the old installation record, in file order (position 1, the solar
// contribution, is read apart). Every generation that carries the record carries these.
extern const CampoInstalacionAntigua kCamposInstalacionAntigua[51];
