// A core file that wrongly reaches a window.
#include "gui/forms/main/UForm1.h"
int f();
