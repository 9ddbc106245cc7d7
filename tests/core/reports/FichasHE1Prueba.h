// The thirteen HE1 form tables of the test database, handed to a report writer, for the tests of
// the HE1 reports.
#pragma once

#include <array>
#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "core/he1/EvaluacionHE1.h"
#include "core/platform/db/DBTables.h"
#include "core/reports/Impresor.h"

namespace informes_prueba {

struct FichasHE1Prueba {
  // Opens the tables on the test database and gives them to `impresor`; false without a database.
  bool Entrega(TImpresor& impresor) {
    if (!base.Disponible()) return false;
    for (size_t i = 0; i < propias.size(); ++i) {
      propias[i] = std::make_unique<TTable>();
      propias[i]->SetDatabaseName(vivienda_prueba::BaseDatos::Alias());
      propias[i]->SetTableName(FichasHE1()[i].Tabla);
      impresor.TablasHE1[i] = propias[i].get();
    }
    return true;
  }

  vivienda_prueba::BaseDatos base;
  std::array<std::unique_ptr<TTable>, kNumFichas> propias;
};

}  // namespace informes_prueba
