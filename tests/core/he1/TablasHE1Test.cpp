// The forms written into the program's form tables and read back by field position, as the HE1
// reports read them; a second check replaces the first; a missing table loses nothing.
#include "core/he1/TablasHE1.h"

#include <gtest/gtest.h>

#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "core/platform/text/SysUtils.h"

namespace {

using vivienda_prueba::BaseDatos;

struct Fichas {
  std::array<std::unique_ptr<TTable>, kNumFichas> propias;
  std::array<TTable*, kNumFichas> tablas{};
  Fichas() {
    for (size_t i = 0; i < tablas.size(); ++i) {
      propias[i] = std::make_unique<TTable>();
      propias[i]->SetDatabaseName(BaseDatos::Alias());
      propias[i]->SetTableName(FichasHE1()[i].Tabla);
      tablas[i] = propias[i].get();
    }
  }
  std::vector<std::string> Columna(Ficha f, int campo) {
    TTable* t = tablas[static_cast<size_t>(f)];
    std::vector<std::string> v;
    for (t->First(); !t->Eof(); t->Next()) v.push_back(t->Fields(campo)->AsString());
    return v;
  }
};

SnapshotHE1 Edificio(float uMuro) {
  SnapshotHE1 s;
  s.ZonaClimatica = "C3";
  s.Base.FactorAlturaNeta = 1;
  s.Areas.MuroExt[0][0] = 50;
  s.U.MuroExt[0] = uMuro;
  return s;
}

TEST(TablasHE1, FormsAreWrittenAndReadBackByPosition) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database";
  const char separador = DecimalSeparator();
  SetDecimalSeparator(',');
  Fichas f;
  EscribeFichasHE1(EvaluaHE1(Edificio(0.5f)), f.tablas);
  EXPECT_EQ(f.Columna(Ficha::Ficha1, 0).size(), 9u);
  EXPECT_EQ(f.Columna(Ficha::Ficha1, 1)[0], "0,50");
  EXPECT_EQ(f.Columna(Ficha::Ficha2, 1)[0], "        Muro Exterior 1");
  EXPECT_EQ(f.Columna(Ficha::Ficha2, 3)[0], "0,50");
  EXPECT_EQ(f.Columna(Ficha::Ficha2, 3)[1], "") << "a field the row does not write stays empty";
  EXPECT_EQ(f.Columna(Ficha::Ficha2MF, 3), std::vector<std::string>(6, "Cumple"));

  // A second check leaves only its own rows.
  EscribeFichasHE1(EvaluaHE1(Edificio(0.9f)), f.tablas);
  EXPECT_EQ(f.Columna(Ficha::Ficha1, 0).size(), 9u);
  EXPECT_EQ(f.Columna(Ficha::Ficha1, 1)[0], "0,90");
  EXPECT_EQ(f.Columna(Ficha::Ficha2MF, 3)[0], "No Cumple");

  // A form table missing from the database: an error, and every form keeps the last check.
  TTable falta;
  falta.SetDatabaseName(BaseDatos::Alias());
  falta.SetTableName("FICHA_INEXISTENTE");
  std::array<TTable*, kNumFichas> conFalta = f.tablas;
  conFalta[kNumFichas - 1] = &falta;
  EXPECT_ANY_THROW(EscribeFichasHE1(EvaluaHE1(Edificio(0.2f)), conFalta));
  EXPECT_EQ(f.Columna(Ficha::Ficha1, 1)[0], "0,90");
  SetDecimalSeparator(separador);
}

}  // namespace
