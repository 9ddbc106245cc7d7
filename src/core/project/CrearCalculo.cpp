// The calculation object of a building read from a project; see CrearCalculo.h.
#include "core/project/CrearCalculo.h"

#include "core/engine/calculo.h"

calculo* CrearCalculo(Edificio* edificio, const ContextoCalculo& contexto) {
  if (contexto.TieneTablas()) return new calculo(edificio, contexto);
  return new calculo(edificio, contexto.Modos);
}
