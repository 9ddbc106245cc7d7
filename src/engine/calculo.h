// The calculation object of one building (stand-in until the calculation lands).
//
// Holds the run summary and its building; registers itself in the building, which owns it and
// deletes it with itself (through BorraCalculo, defined in calculo.cpp).
#pragma once

#include "BaseCalculo.h"

class Edificio;

class calculo {
 public:
  // Registers the object in `edificio`, which owns it from then on.
  explicit calculo(Edificio* edificio);
  calculo(const calculo&) = delete;
  calculo& operator=(const calculo&) = delete;
  ~calculo() = default;

  BaseCalculo GetBaseCalculo() const { return Base; }
  void SetBaseCalculo(const BaseCalculo& base) { Base = base; }

  BaseCalculo Base;
  Edificio* Edif;  // not owned
};
