// The climate zone by altitude band over the climate-zone table: the capital's zone below 200 m
// above it (a lower locality included) and the five band fields from 200 m on.
#include <gtest/gtest.h>

#include <memory>

#include "core/editor/ZonaPorAltitud.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/db/DbTestSupport.h"

namespace {

class ZonaPorAltitud : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<dbtest::TempFolder>();
    const std::string base = *folder_ / "talvo.sqlite";
    BuildDatabaseFromCsv(std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/zonas_altitud", base);
    SetDatabaseAlias("TALVO_ZONAS", base);
  }
  static void TearDownTestSuite() {
    RemoveDatabaseAlias("TALVO_ZONAS");
    folder_.reset();
  }
  void SetUp() override {
    tabla_.SetDatabaseName("TALVO_ZONAS");
    tabla_.SetTableName("zonaclimaticaM.DBF");
    tabla_.Open();
  }
  static std::unique_ptr<dbtest::TempFolder> folder_;
  TTable tabla_;
};

std::unique_ptr<dbtest::TempFolder> ZonaPorAltitud::folder_;

TEST_F(ZonaPorAltitud, BandsCountFromTheCapitalsAltitude) {
  // The capital of MESETA stands at 500 m: zone C3, bands D3, D2, D1, E1, E2.
  struct Caso {
    int altitud;
    const char* zona;
  };
  const Caso casos[] = {
      {500, "C3"},  {699, "C3"},  {700, "D3"},  {899, "D3"}, {900, "D2"}, {1100, "D1"}, {1300, "E1"},
      {1499, "E1"}, {1500, "E2"}, {3000, "E2"}, {300, "C3"}, {0, "C3"},   {-20, "C3"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ZonaClimaticaPorAltitud(tabla_, "MESETA", c.altitud), c.zona) << c.altitud;
}

TEST_F(ZonaPorAltitud, AProvinceNameWithAQuoteFiltersAsWrittenAndAnUnknownOneGivesNoZone) {
  EXPECT_EQ(ZonaClimaticaPorAltitud(tabla_, "L'ALTA", 100), "C1");
  EXPECT_EQ(ZonaClimaticaPorAltitud(tabla_, "L'ALTA", 1000), "E1");
  EXPECT_EQ(ZonaClimaticaPorAltitud(tabla_, "NINGUNA", 100), "");
}

}  // namespace
