// Construction of the calculation object and its deletion on behalf of the building.
#include "engine/calculo.h"

#include "Edificio.h"

calculo::calculo(Edificio* edificio) : Edif(edificio) { edificio->SetCalculo(this); }

void BorraCalculo::operator()(calculo* c) const { delete c; }
