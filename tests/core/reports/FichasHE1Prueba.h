// The thirteen HE1 form tables of the test database, handed to a report writer, for the tests of
// the HE1 reports.
#pragma once

#include <array>
#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "core/he1/EvaluacionHE1.h"
#include "core/he1/TablasHE1.h"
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

  // The same, and the tables then hold the forms of a check with rows in every kind of form: a
  // facade of 0.9 W/m2K that fails in C3.
  bool EntregaConFachadaQueFalla(TImpresor& impresor) {
    if (!Entrega(impresor)) return false;
    SnapshotHE1 s;
    s.ZonaClimatica = "C3";
    s.Base.FactorAlturaNeta = 1;
    s.Areas.MuroExt[0][0] = 50;
    s.U.MuroExt[0] = 0.9f;
    EscribeFichasHE1(EvaluaHE1(s), impresor.TablasHE1);
    return true;
  }

  vivienda_prueba::BaseDatos base;
  std::array<std::unique_ptr<TTable>, kNumFichas> propias;
};

}  // namespace informes_prueba
