/*
 * Replaces the contents of each HE1 form table with the result's rows inside one database
 * transaction. Each row's cells are written by position into the fields named by the form, and
 * empty texts leave their field unset.
 */
#include "core/he1/TablasHE1.h"

#include <vector>

#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

void EscribeFichasHE1(const ResultadoHE1& r, const std::array<TTable*, kNumFichas>& tablas) {
  for (TTable* t : tablas) {
    if (!t->Active()) t->Open();
  }
  TTransaction escritura(tablas[0]->DatabaseName());
  for (size_t i = 0; i < tablas.size(); ++i) {
    TTable& t = *tablas[i];
    std::vector<TField*> campos;
    for (const char* nombre : FichasHE1()[i].Campos) campos.push_back(t.FieldByName(nombre));
    t.EmptyTable();
    for (const FilaFicha& fila : r.Filas[i]) {
      t.Append();
      for (size_t c = 0; c < fila.size() && c < campos.size(); ++c) {
        if (!fila[c].empty()) campos[c]->SetAsString(fila[c]);
      }
      t.Post();
    }
  }
  escritura.Commit();
  for (TTable* t : tablas) t->First();
}
