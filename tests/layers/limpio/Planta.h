// A core file that includes only the core and the standard library.
#include <string>
#include "core/model/Edificio.h"
// "QWidget" in a comment is no include.
