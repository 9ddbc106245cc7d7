// Compositions and materials of a building: one material per distinct name, thickness and
// conductivity, use counts, and the purge of unused materials when a slot is reset.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/Assert.h"

namespace {

// Builds a heap material with fixed extra arguments and a chosen density; the tests hand it to a
// building and never delete it themselves.
material* Material(const std::string& nombre, float espesor, float conductividad, float densidad = 1000) {
  return new material(nombre, espesor, conductividad, densidad, 1000, "LM", 0, 10, "cod", "grupo", "SI",
                      "ORV", "M");
}

// Matching ignores density: the second material equals the first by name, thickness and
// conductivity, so the building keeps the first one (1000, not 1800), used by both slots.
TEST(Composicion, EqualMaterialsInTwoCompositionsAreKeptOnceWithTheFirstDensity) {
  Edificio b;
  b.AddMaterial(Material("LM115", 0.115f, 0.85f, 1000), b.GetComposicion(3));
  b.AddMaterial(Material("LM115", 0.115f, 0.85f, 1800), b.GetComposicion(8));
  ASSERT_EQ(b.GetNumMateriales(), 1);
  EXPECT_EQ(b.GetComposicion(3)->GetMaterial(0), b.GetMaterial(0));
  EXPECT_EQ(b.GetComposicion(8)->GetMaterial(0), b.GetMaterial(0));
  EXPECT_EQ(b.GetMaterial(0)->GetUsos(), 2);
  EXPECT_EQ(b.GetMaterial(0)->Densidad, 1000.0f);
}

TEST(Composicion, AnyDifferenceInNameThicknessOrConductivityKeepsBoth) {
  struct Caso {
    const char* que;
    const char* nombre;
    float espesor;
    float conductividad;
  };
  // Matching uses exact values: nextafter gives the very next float above 0.115f, and the two
  // names differ only by a trailing space or by case.
  const Caso casos[] = {
      {"thickness in the last digit", "LM115", std::nextafter(0.115f, 1.0f), 0.85f},
      {"conductivity", "LM115", 0.115f, 0.851f},
      {"name", "LM115 ", 0.115f, 0.85f},
      {"name case", "lm115", 0.115f, 0.85f},
  };
  for (const Caso& c : casos) {
    Edificio b;
    b.AddMaterial(Material("LM115", 0.115f, 0.85f), b.GetComposicion(0));
    b.AddMaterial(Material(c.nombre, c.espesor, c.conductividad), b.GetComposicion(0));
    EXPECT_EQ(b.GetNumMateriales(), 2) << c.que;
    EXPECT_EQ(b.GetComposicion(0)->GetNumMateriales(), 2) << c.que;
  }
}

// With a null composition the material is listed with no uses. IndexOfMaterial finds it by the
// same three keys, ignoring density 30 against 1000, and gives -1 when none matches.
TEST(Composicion, WithoutACompositionTheMaterialIsOnlyListed) {
  Edificio b;
  b.AddMaterial(Material("AT040", 0.04f, 0.035f), nullptr);
  ASSERT_EQ(b.GetNumMateriales(), 1);
  EXPECT_EQ(b.GetMaterial(0)->GetUsos(), 0);
  material otro("AT040", 0.04f, 0.035f, 30, 1000, "AT", 0, 1, "", "", "NO", "", "M");
  EXPECT_EQ(b.IndexOfMaterial(&otro), 0);
  material distinto("AT050", 0.05f, 0.035f, 30, 1000, "AT", 0, 1, "", "", "NO", "", "M");
  EXPECT_EQ(b.IndexOfMaterial(&distinto), -1);
}

// Resetting slot 3 drops its one layer, so the shared material falls from 2 uses to 1 and stays,
// because slot 8 still holds it.
TEST(Composicion, ResettingASlotKeepsMaterialsStillUsedElsewhere) {
  Edificio b;
  b.GetComposicion(3)->Nombre = "Muro";
  b.GetComposicion(3)->U = 0.6f;
  b.AddMaterial(Material("LM115", 0.115f, 0.85f), b.GetComposicion(3));
  b.AddMaterial(Material("LM115", 0.115f, 0.85f), b.GetComposicion(8));
  b.ResetComposicion(3);
  ASSERT_EQ(b.GetNumMateriales(), 1);
  EXPECT_EQ(b.GetMaterial(0)->GetUsos(), 1);
  EXPECT_EQ(b.GetComposicion(3)->GetNumMateriales(), 0);
  EXPECT_EQ(b.GetComposicion(3)->Nombre, "No definido");
  EXPECT_EQ(b.GetComposicion(3)->U, 0.0f);
  EXPECT_EQ(b.GetComposicion(8)->GetMaterial(0), b.GetMaterial(0));
}

// The materials are listed A, B, C, D, E. Resetting slot 1 leaves B and C unused, and E never had
// uses, so all three go while A and D keep their order.
TEST(Composicion, ResettingPurgesAdjacentUnusedMaterials) {
  Edificio b;
  b.AddMaterial(Material("A", 0.1f, 1), b.GetComposicion(0));
  b.AddMaterial(Material("B", 0.1f, 1), b.GetComposicion(1));
  b.AddMaterial(Material("C", 0.1f, 1), b.GetComposicion(1));
  b.AddMaterial(Material("D", 0.1f, 1), b.GetComposicion(0));
  b.AddMaterial(Material("E", 0.1f, 1), nullptr);  // never used: goes with any purge
  b.ResetComposicion(1);                           // B and C, next to each other, both go
  ASSERT_EQ(b.GetNumMateriales(), 2);
  EXPECT_EQ(b.GetMaterial(0)->Nombre, "A");
  EXPECT_EQ(b.GetMaterial(1)->Nombre, "D");
}

// Reset clears the layers but keeps slot 5's he of 9999 and hi of 7.69, its identifier, subtype
// and flag; HA, now unused, leaves the building.
TEST(Composicion, ResetKeepsTheSlotsSurfaceCoefficientsAndLibraryData) {
  Edificio b;
  composicion* c = b.GetComposicion(5);
  c->Identificador = "MT-1";
  c->Subtipo = "MT1 Muro en contacto con el terreno";
  c->McTv = "NO";
  b.AddMaterial(Material("HA", 0.3f, 2.3f), c);
  b.ResetComposicion(5);
  EXPECT_EQ(c->he, 9999.0f);
  EXPECT_EQ(c->hi, 7.69f);
  EXPECT_EQ(c->Identificador, "MT-1");
  EXPECT_EQ(c->Subtipo, "MT1 Muro en contacto con el terreno");
  EXPECT_EQ(c->McTv, "NO");
  EXPECT_EQ(b.GetNumMateriales(), 0);
}

TEST(Composicion, LayersKeepTheirOrderAndCountTheirUses) {
  Edificio b;
  composicion* c = b.GetComposicion(15);
  b.AddMaterial(Material("A", 0.1f, 1), c);
  b.AddMaterial(Material("B", 0.1f, 1), c);
  b.AddMaterial(Material("A", 0.1f, 1), c);  // the same material twice in one composition
  ASSERT_EQ(c->GetNumMateriales(), 3);
  EXPECT_EQ(c->GetMaterial(0)->Nombre, "A");
  EXPECT_EQ(c->GetMaterial(1)->Nombre, "B");
  EXPECT_EQ(c->GetMaterial(2), c->GetMaterial(0));
  EXPECT_EQ(c->GetMaterial(0)->GetUsos(), 2);
  // DeleteMaterial on the composition returns the removed layer with its uses dropped to 0 and
  // leaves it in the building's list. Two layers remain, so index 2 now throws.
  material* quitado = c->DeleteMaterial(1);
  EXPECT_EQ(quitado->Nombre, "B");
  EXPECT_EQ(quitado->GetUsos(), 0);
  EXPECT_EQ(b.GetNumMateriales(), 2);  // the material stays in the building
  EXPECT_THROW(c->GetMaterial(2), std::out_of_range);
  EXPECT_THROW(c->DeleteMaterial(-1), std::out_of_range);
}

// The building refuses to delete a material that still has uses: the assertion throws before the
// list changes.
TEST(Composicion, DeletingAMaterialStillInUseStopsWithAnAssertion) {
  Edificio b;
  b.AddMaterial(Material("A", 0.1f, 1), b.GetComposicion(0));
  EXPECT_THROW(b.DeleteMaterial(0), EAssertionFailed);
  EXPECT_EQ(b.GetNumMateriales(), 1);
}

}  // namespace
