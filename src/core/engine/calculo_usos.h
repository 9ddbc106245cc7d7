// The use-schedule table's columns as the calculation object keeps them: each field is taken the
// first time a profile needs it from the store of shared columns (DatosCompartidos.h), which reads
// it once, whole (8760 hours), for every object; the annual loop reads no table.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/DatosCompartidos.h"
#include "core/engine/calculo.h"

struct calculo::ColumnasUsos {
  // One field of the table: hour h at valores[h], h = 1..8760.
  struct Campo {
    std::string campo;
    ColumnaHoraria valores;
  };
  // The fields of one (use level, operating period) profile; null where the profile reads nothing.
  struct Perfil {
    std::string uso;
    std::string control;
    const float* ganancias[3] = {};  // occupancy, lighting, equipment
    const float* controles[3] = {};  // air change, heating set point, cooling set point
    // The delayed radiant sum of each gain over the lags 1..47, hour h at [h], worked out for
    // the whole year the first time a weighted mode asks for it: it depends on the schedule
    // column alone, so every zone of the profile and every later run read it.
    mutable std::vector<float> retardos[3];
    const float* Retardos(int ganancia) const;
    // Writes the hour `hora` of the columns the profile has into the object's schedule series.
    void LeeHora(calculo& c, int hora) const;
  };

  std::vector<Campo> columnas;
  std::deque<Perfil> perfiles;

  // The profile of (uso, control), taking from `datos` the fields of `tabla` it needs that were not
  // taken yet.
  const Perfil& PerfilDe(DatosCompartidos& datos, TTable* tabla, const std::string& uso,
                         const std::string& control);
  // The values of a field already read, or null.
  const float* Columna(const std::string& campo) const;

  // Within a run: the profile of zone `zona`, found by PerfilDe at the zone's first hour and
  // kept until OlvidaZonas (at the start of each run), since a zone's use does not change
  // within a run.
  const Perfil& PerfilDeZona(int zona, DatosCompartidos& datos, TTable* tabla, const std::string& uso,
                             const std::string& control);
  void OlvidaZonas() { porZona.clear(); }
  // The profile PerfilDeZona found for zone `zona` in this run, or null.
  const Perfil* PerfilGuardado(int zona) const {
    const std::size_t i = static_cast<std::size_t>(zona);
    return i < porZona.size() ? porZona[i] : nullptr;
  }
  std::vector<const Perfil*> porZona;
};
