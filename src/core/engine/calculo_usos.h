// The use-schedule table's columns as the calculation object keeps them: each field is read once,
// whole (8760 hours), the first time a profile needs it, so the annual loop reads no table.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/calculo.h"

struct calculo::ColumnasUsos {
  // One field of the table: hour h at valores[h], h = 1..8760.
  struct Campo {
    std::string campo;
    std::unique_ptr<float[]> valores;
  };
  // The fields of one (use level, operating period) profile; null where the profile reads nothing.
  struct Perfil {
    std::string uso;
    std::string control;
    const float* ganancias[3] = {};  // occupancy, lighting, equipment
    const float* controles[3] = {};  // air change, heating set point, cooling set point
  };

  std::vector<Campo> columnas;
  std::deque<Perfil> perfiles;

  // The profile of (uso, control), reading from `tabla` the fields it needs that were not read
  // yet (all in one pass over the table).
  const Perfil& PerfilDe(TTable* tabla, const std::string& uso, const std::string& control);
  // The values of a field already read, or null.
  const float* Columna(const std::string& campo) const;

  // Within a run: the profile of zone `zona`, found by PerfilDe at the zone's first hour and
  // kept until OlvidaZonas (at the start of each run), since a zone's use does not change
  // within a run.
  const Perfil& PerfilDeZona(int zona, TTable* tabla, const std::string& uso, const std::string& control);
  void OlvidaZonas() { porZona.clear(); }
  std::vector<const Perfil*> porZona;
};
