// The active-building manager: base, improved and reference buildings and the active one.
#include "core/model/GestorEdifActivo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/Edificio.h"
#include "core/platform/Assert.h"

namespace {

// Counts the non-null slots among the three building pointers, so the result runs from 0 to 3;
// m_activo is left out because it always points at one of these slots or is null.
int NumEdificios(const GestorEdifActivo& g) {
  return (g.m_viejo != nullptr) + (g.m_nuevo != nullptr) + (g.m_referencia != nullptr);
}

// The data is edited in a local copy, so it has to be written back with SetDatosGenerales before
// the building changes.
void Titula(Edificio* e, const std::string& titulo) {
  DatosGenerales d = e->GetDatosGenerales();
  d.EdifTitulo = titulo;
  e->SetDatosGenerales(d);
}

// The title is what tells the tests which building a copy was taken from.
std::string Titulo(const Edificio* e) { return e->GetDatosGenerales().EdifTitulo; }

// A manager with a base building "base" and an improved building "mejorado", the latter active.
void ConMejorado(GestorEdifActivo& g) {
  // The base must exist first, because CreateNuevo copies it and throws on an empty manager, as
  // the last test shows.
  g.NewEdificio();
  Titula(g.m_viejo, "base");
  g.CreateNuevo();
  Titula(g.m_nuevo, "mejorado");
}

// Fills all three slots before NewEdificio so that the test can show every one of them is
// discarded.
TEST(GestorEdifActivo, NewEdificioLeavesOneBaseBuildingActive) {
  GestorEdifActivo g;
  EXPECT_EQ(g.m_activo, nullptr);
  ConMejorado(g);
  g.CreateReferencia();
  g.NewEdificio();
  EXPECT_EQ(NumEdificios(g), 1);
  ASSERT_NE(g.m_viejo, nullptr);
  EXPECT_EQ(g.m_activo, g.m_viejo);
  EXPECT_TRUE(g.IsViejoActive());
  // An empty title shows the base is a new building, not the old "base" kept.
  EXPECT_EQ(Titulo(g.m_viejo), "");
}

TEST(GestorEdifActivo, CreateNuevoCopiesTheBaseAndActivatesTheCopy) {
  GestorEdifActivo g;
  g.NewEdificio();
  Titula(g.m_viejo, "base");
  g.CreateNuevo();
  ASSERT_NE(g.m_nuevo, nullptr);
  EXPECT_NE(g.m_nuevo, g.m_viejo);
  EXPECT_EQ(g.m_activo, g.m_nuevo);
  EXPECT_EQ(Titulo(g.m_nuevo), "base");
  EXPECT_FALSE(g.IsViejoActive());
  // CreateNuevo again on a manager that already has an improved building.
  g.CreateNuevo();  // replaces the improved building
  // Two buildings, not three, so the second copy took the place of the first one.
  EXPECT_EQ(NumEdificios(g), 2);
}

// The source of the copy depends on which building is active: with "Nuevo" active it is
// "mejorado", and in every other case it is the base, even when the reference itself is active.
TEST(GestorEdifActivo, CreateReferenciaCopiesTheImprovedBuildingOnlyWhenItIsActive) {
  struct Caso {
    const char* activo;
    const char* copiado;
  };
  const Caso casos[] = {{"Nuevo", "mejorado"}, {"Viejo", "base"}, {"Referencia", "base"}};
  for (const Caso& c : casos) {
    GestorEdifActivo g;
    ConMejorado(g);
    g.CreateReferencia();
    // The old reference gets its own title so that a copy made from it would show up, and no case
    // expects that title.
    Titula(g.m_referencia, "referencia anterior");
    g.Select(c.activo);
    g.CreateReferencia();
    ASSERT_NE(g.m_referencia, nullptr) << c.activo;
    EXPECT_EQ(g.m_activo, g.m_referencia) << c.activo;
    EXPECT_EQ(Titulo(g.m_referencia), c.copiado) << "active " << c.activo;
    // Still three buildings: the new reference replaced the old one.
    EXPECT_EQ(NumEdificios(g), 3);
  }
}

// The improved building is promoted: the same object moves into m_viejo and stays active, and
// nothing new is created.
TEST(GestorEdifActivo, DeletingTheBaseMakesTheImprovedBuildingTheBase) {
  GestorEdifActivo g;
  ConMejorado(g);
  Edificio* mejorado = g.m_nuevo;
  g.SelectViejo();
  g.Delete("Viejo");
  EXPECT_EQ(NumEdificios(g), 1);
  EXPECT_EQ(g.m_viejo, mejorado);
  EXPECT_EQ(g.m_nuevo, nullptr);
  EXPECT_EQ(g.m_activo, mejorado);
  EXPECT_EQ(Titulo(g.m_viejo), "mejorado");
}

// Without an improved building to promote, Delete("Viejo") does nothing.
TEST(GestorEdifActivo, DeletingTheBaseWithoutAnImprovedBuildingKeepsIt) {
  GestorEdifActivo g;
  g.NewEdificio();
  Edificio* base = g.m_viejo;
  g.Delete("Viejo");
  EXPECT_EQ(g.m_viejo, base);
  EXPECT_EQ(g.m_activo, base);
}

// In ConMejorado the improved building is the active one, so deleting it moves the active pointer
// to the base.
TEST(GestorEdifActivo, DeletingTheImprovedBuildingActivatesTheBase) {
  GestorEdifActivo g;
  ConMejorado(g);
  g.Delete("Nuevo");
  EXPECT_EQ(NumEdificios(g), 1);
  EXPECT_EQ(g.m_nuevo, nullptr);
  EXPECT_EQ(g.m_activo, g.m_viejo);
}

// Deleting the reference sends the active pointer back to the base only when the reference was
// active.
TEST(GestorEdifActivo, DeletingTheActiveReferenceBuildingActivatesTheBase) {
  GestorEdifActivo g;
  ConMejorado(g);
  g.CreateReferencia();
  g.Delete("Referencia");
  EXPECT_EQ(g.m_referencia, nullptr);
  EXPECT_EQ(g.m_activo, g.m_viejo);

  g.CreateReferencia();
  g.SelectNuevo();
  g.Delete("Referencia");  // another building active: it stays active
  EXPECT_EQ(g.m_activo, g.m_nuevo);
  g.Delete("Referencia");  // none left: nothing happens
  EXPECT_EQ(NumEdificios(g), 2);
}

// Keys differing in case, in trailing spaces or left empty match nothing, so neither the active
// building nor the count changes.
TEST(GestorEdifActivo, KeysAreExactTexts) {
  GestorEdifActivo g;
  ConMejorado(g);
  for (const char* clave : {"viejo", "NUEVO", "Viejo ", ""}) {
    g.Select(clave);
    EXPECT_EQ(g.m_activo, g.m_nuevo) << clave;
    g.Delete(clave);
    EXPECT_EQ(NumEdificios(g), 2) << clave;
  }
  g.Select("Viejo");
  EXPECT_EQ(g.m_activo, g.m_viejo);
  // Select with the key of an empty slot.
  g.Select("Referencia");  // none exists
  // The active pointer becomes null rather than keeping the building selected before.
  EXPECT_EQ(g.m_activo, nullptr);
  g.SelectNuevo();
  EXPECT_EQ(g.m_activo, g.m_nuevo);
}

// Changes location, climate, title and bridge mode on the old project so that the test can tell
// which of them survive.
TEST(GestorEdifActivo, NewEdificioKeepLocalizacionKeepsLocationAndClimateOnly) {
  GestorEdifActivo g;
  g.NewEdificio();
  Localizacion l{47, 18, "Valencia", 8, 39.48f, "B3", 3};
  g.m_activo->SetLocalizacion(l);
  DatosClimaticos clima;
  clima.TempAguaRed[1] = 10;
  clima.PresionVaporEnero = 872;
  g.m_activo->SetDatosClimaticos(clima);
  Titula(g.m_activo, "proyecto anterior");
  Construccion c = g.m_activo->GetConstruccion();
  c.ModoPuentes = 0;
  g.m_activo->SetConstruccion(c);
  // With an improved building also present, the count of one afterwards shows it is discarded too.
  g.CreateNuevo();

  g.NewEdificioKeepLocalizacion();
  EXPECT_EQ(NumEdificios(g), 1);
  EXPECT_EQ(g.m_activo, g.m_viejo);
  EXPECT_EQ(g.m_viejo->GetLocalizacion(), l);
  EXPECT_EQ(g.m_viejo->GetDatosClimaticos(), clima);
  EXPECT_EQ(Titulo(g.m_viejo), "");
  // The bridge mode set to 0 above is back at 5, so construction data is not carried over.
  EXPECT_EQ(g.m_viejo->GetConstruccion().ModoPuentes, 5);
}

// On an empty manager each copying call throws EAssertionFailed and leaves all three slots null.
TEST(GestorEdifActivo, CopiesNeedABuildingToCopy) {
  GestorEdifActivo g;
  EXPECT_THROW(g.CreateNuevo(), EAssertionFailed);
  EXPECT_THROW(g.CreateReferencia(), EAssertionFailed);
  EXPECT_THROW(g.NewEdificioKeepLocalizacion(), EAssertionFailed);
  EXPECT_EQ(NumEdificios(g), 0);
}

}  // namespace
