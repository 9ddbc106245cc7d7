// The calculation object of a building read from a project; see CrearCalculo.h.
#include "core/project/CrearCalculo.h"

#include "core/engine/Programa.h"
#include "core/engine/calculo.h"

calculo* CrearCalculo(Edificio* edificio) {
  const Programa& p = Programa::Actual();
  if (p.Table2 != nullptr && p.Table3 != nullptr && p.TableZonaClimatica != nullptr)
    return new calculo(edificio, p.Table2, p.Table3, p.TableZonaClimatica);
  return new calculo(edificio);
}
