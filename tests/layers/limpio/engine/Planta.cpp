// The calculation may include the model and the basic functions.
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
int f();
