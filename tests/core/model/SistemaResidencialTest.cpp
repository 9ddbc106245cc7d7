// Residential services and their equipment records.
#include "core/model/SistemaResidencial.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// DatoAntiguo is set to a nonzero value so that the tests can see the service drop it.
Instalaciones Caldera(const char* nombre) {
  Instalaciones r;
  r.DatoAntiguo = 35;
  r.ACS = "Si";
  r.PotCalorNACS = 24;
  r.CombustibleACS = "Gasoleo";
  r.NombreEquipo = nombre;
  r.NumEquiposACS = 2;
  return r;
}

// AddInstalaciones stores a copy: the later change to r does not reach the stored record, and
// DatoAntiguo comes back as zero.
TEST(SistemaResidencial, RecordsAreCopiesWithoutTheOldDatum) {
  SistemaResidencial s("ACS vivienda", 90, 0, 0, "ACS");
  Instalaciones r = Caldera("Caldera 1");
  s.AddInstalaciones(r);
  r.NombreEquipo = "cambiada";  // the caller keeps its record
  ASSERT_EQ(s.GetNumInstalaciones(), 1);
  const Instalaciones* guardada = s.GetInstalaciones(0);
  EXPECT_EQ(guardada->NombreEquipo, "Caldera 1");
  EXPECT_EQ(guardada->CombustibleACS, "Gasoleo");
  EXPECT_EQ(guardada->NumEquiposACS, 2);
  EXPECT_EQ(guardada->DatoAntiguo, 0.0f);
  EXPECT_EQ(s.GetSupACS(), 90.0f);
  EXPECT_EQ(s.GetTipo(), "ACS");
}

// SetInstalaciones rewrites the record at the same address and also clears DatoAntiguo; an index
// equal to the count throws std::out_of_range.
TEST(SistemaResidencial, SetInstalacionesOverwritesInPlace) {
  SistemaResidencial s("Calefaccion", 0, 80, 0, "Calefaccion");
  s.AddInstalaciones(Caldera("A"));
  s.AddInstalaciones(Caldera("B"));
  Instalaciones* segunda = s.GetInstalaciones(1);
  s.SetInstalaciones(1, Caldera("C"));
  EXPECT_EQ(s.GetInstalaciones(1), segunda);
  EXPECT_EQ(segunda->NombreEquipo, "C");
  EXPECT_EQ(segunda->DatoAntiguo, 0.0f);
  EXPECT_EQ(s.GetInstalaciones(0)->NombreEquipo, "A");
  EXPECT_THROW(s.SetInstalaciones(2, Caldera("D")), std::out_of_range);
}

// The clone owns separate records and fields, so editing, resizing or deleting in the copy leaves
// the original unchanged.
TEST(SistemaResidencial, ACopyOwnsCopiesOfTheRecords) {
  SistemaResidencial s("Clima", 0, 80, 80, "Calefaccion+Refrigeracion");
  for (const char* n : {"A", "B", "C"}) s.AddInstalaciones(Caldera(n));
  std::unique_ptr<SistemaResidencial> copia(CloneSistemaResidencial(&s));
  ASSERT_EQ(copia->GetNumInstalaciones(), 3);
  copia->GetInstalaciones(0)->NombreEquipo = "cambiada";
  copia->SetSupRefrigeracion(10);
  copia->DeleteInstalaciones(2);
  EXPECT_EQ(s.GetInstalaciones(0)->NombreEquipo, "A");
  EXPECT_EQ(s.GetNumInstalaciones(), 3);
  EXPECT_EQ(s.GetSupRefrigeracion(), 80.0f);
  EXPECT_EQ(copia->GetTipo(), "Calefaccion+Refrigeracion");
  EXPECT_EQ(copia->GetInstalaciones(1)->NombreEquipo, "B");
  // After one delete the copy holds two records, so index 2 is now past the end.
  EXPECT_THROW(copia->DeleteInstalaciones(2), std::out_of_range);
}

}  // namespace
