// Typology access by number.
#include "Registros.h"

#include <stdexcept>

TipologiaVivienda& Ventilacion::Tipologia(int t) {
  // The non-const overload reuses the const switch. The const_cast only removes the const this
  // call added, because *this is not const here.
  return const_cast<TipologiaVivienda&>(static_cast<const Ventilacion&>(*this).Tipologia(t));
}

const TipologiaVivienda& Ventilacion::Tipologia(int t) const {
  switch (t) {
    case 1:
      return Tipologia1;
    case 2:
      return Tipologia2;
    case 3:
      return Tipologia3;
    case 4:
      return Tipologia4;
    case 5:
      return Tipologia5;
    case 6:
      return Tipologia6;
  }
  // Any number outside 1..6, including 0, throws instead of returning a typology.
  throw std::out_of_range("Tipologia " + std::to_string(t) + " fuera de 1..6");
}
