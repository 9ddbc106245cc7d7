// Zones for the tertiary model tests: heap zones named as the building editor names them,
// without ports (as zones read from a project file are).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/Recinto.h"

inline std::vector<std::unique_ptr<Recinto>> ZonasDePrueba(int n) {
  std::vector<std::unique_ptr<Recinto>> zonas;
  for (int i = 1; i <= n; ++i) {
    zonas.push_back(std::make_unique<Recinto>());
    zonas.back()->Nombre = "Zona_Térmica_" + std::to_string(i);
  }
  return zonas;
}
