// Opening groups and their orientation columns.
#include "core/model/Huecos.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"

namespace {

// A new group lists itself last in its building, and each of its eight columns knows its own
// orientation index and holds no openings yet.
TEST(Huecos, NewGroupListsItselfAndHasEightEmptyColumns) {
  // A new Edificio already holds one group at index 0, so the group built here is the second one,
  // at index 1.
  Edificio b;
  Huecos* g = new Huecos(&b);
  ASSERT_EQ(b.GetNumHuecos(), 2);
  EXPECT_EQ(b.GetHuecos(1), g);
  // Each column's Orientacion equals its index in the group.
  for (int k = 0; k < Huecos::kNumColumnas; ++k) {
    const ColumnaHuecos* c = g->GetColumna(k);
    EXPECT_EQ(c->Orientacion, k);
    EXPECT_EQ(c->GetNumHuecos(), 0);
    EXPECT_EQ(c->Area, 0.0f);
  }
}

// A new building already has zone 0, and AddRecinto adds zone 1.
TEST(Huecos, ColumnsAddAndRemoveOpeningsAtTheEnd) {
  Edificio b;
  b.AddRecinto(new Recinto());
  ColumnaHuecos* c = b.GetHuecos(0)->GetColumna(3);
  // AddHuecos(n, zone) appends n openings in that zone, and counts of 0 or less add nothing, so
  // the column ends with 2 + 1 = 3.
  c->AddHuecos(2, b.GetRecinto(0));
  c->AddHuecos(1, b.GetRecinto(1));
  c->AddHuecos(0, b.GetRecinto(1));
  c->AddHuecos(-2, b.GetRecinto(1));
  ASSERT_EQ(c->GetNumHuecos(), 3);
  EXPECT_EQ(c->GetRecinto(0), b.GetRecinto(0));
  EXPECT_EQ(c->GetRecinto(2), b.GetRecinto(1));
  c->SetRecinto(0, b.GetRecinto(1));
  EXPECT_EQ(c->GetRecinto(0), b.GetRecinto(1));
  // Openings are removed from the end: 3 - 1 = 2 left, then asking for 5 with only 2 present
  // empties the column and stops there.
  c->RemoveHuecos(1);
  EXPECT_EQ(c->GetNumHuecos(), 2);
  c->RemoveHuecos(5);  // stops when the column is empty
  EXPECT_EQ(c->GetNumHuecos(), 0);
}

// Constructor arguments are opening count, separation, orientation and building; every opening
// goes into the building's zone 0.
TEST(Huecos, ANewColumnWithOpeningsPutsThemInTheFirstZone) {
  Edificio b;
  ColumnaHuecos c(3, 2.8f, 5, &b);
  ASSERT_EQ(c.GetNumHuecos(), 3);
  EXPECT_EQ(c.GetRecinto(2), b.GetRecinto(0));
  EXPECT_EQ(c.Separacion, 2.8f);
  EXPECT_EQ(c.Orientacion, 5);
}

// Assignment copies the scalar fields and arrays but appends the openings of c, so a holds 1 + 2 =
// 3 of them.
TEST(Huecos, ColumnAssignmentAppendsTheOtherColumnsOpenings) {
  Edificio b;
  ColumnaHuecos a(1, 3.0f, 0, &b), c(2, 2.5f, 4, &b);
  c.FactorFS = 0.7f;
  c.DistanciaObstaculo[2] = 12;
  a = c;
  EXPECT_EQ(a.GetNumHuecos(), 3);  // the list is not emptied first
  EXPECT_EQ(a.Orientacion, 4);
  EXPECT_EQ(a.Separacion, 2.5f);
  EXPECT_EQ(a.FactorFS, 0.7f);
  EXPECT_EQ(a.DistanciaObstaculo[2], 12.0f);
  const ColumnaHuecos& misma = a;
  // Self-assignment does not append, so the count stays 3 and does not become 6.
  a = misma;  // assigning a column to itself changes nothing
  EXPECT_EQ(a.GetNumHuecos(), 3);
}

// The clone adds itself to the same building as group 1 and copies its name, the hourly series and
// the columns, but UHueco and FSHueco come back as zero.
TEST(Huecos, ACloneListsItselfInTheSameBuildingWithoutTheRunsResults) {
  Edificio b;
  Huecos* g = b.GetHuecos(0);
  g->Nombre = "Grupo_7";
  g->UHueco = 2.9f;
  g->FSHueco = 0.6f;
  g->UHorariaVerano[12] = 3.1f;
  g->GetColumna(7)->AddHuecos(4, b.GetRecinto(0));
  g->GetColumna(7)->FactorAlero = 0.5f;
  Huecos* clon = CloneHuecos(g);
  ASSERT_EQ(b.GetNumHuecos(), 2);
  EXPECT_EQ(b.GetHuecos(1), clon);
  EXPECT_EQ(clon->Nombre, "Grupo_7");
  EXPECT_EQ(clon->UHueco, 0.0f);
  EXPECT_EQ(clon->FSHueco, 0.0f);
  EXPECT_EQ(clon->UHorariaVerano[12], 3.1f);
  // Columns are new objects holding the same count, the same overhang factor and pointers to the
  // same zones.
  EXPECT_NE(clon->GetColumna(7), g->GetColumna(7));
  EXPECT_EQ(clon->GetColumna(7)->GetNumHuecos(), 4);
  EXPECT_EQ(clon->GetColumna(7)->FactorAlero, 0.5f);
  EXPECT_EQ(clon->GetColumna(7)->GetRecinto(3), b.GetRecinto(0));
}

}  // namespace
