// A basic function that wrongly reaches the calculation.
#include "core/engine/calculo.h"
int f();
