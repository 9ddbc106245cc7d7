// The calculation object of a building read from a project; see CrearCalculo.h.
#include "project/CrearCalculo.h"

#include "engine/calculo.h"

calculo* CrearCalculo(Edificio* edificio) { return new calculo(edificio); }
