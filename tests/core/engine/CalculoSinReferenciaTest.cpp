// A province whose capital record leaves the rating's reference demands empty: the loader holds
// "no reference" (NaN) instead of failing on the empty text, and the rating says the building is
// not rated. Runs where the table layer is built.
#include <gtest/gtest.h>

#if __has_include("platform/db/CsvTables.h")

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/engine/SistemasPrueba.h"
#include "core/platform/db/CsvTables.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

using sistemas_prueba::Prueba;

TEST(CalculoSinReferencia, EmptyReferenceFieldsLoadAsNoReference) {
  namespace fs = std::filesystem;
  // A folder named by process id under the temp directory; leftovers are removed before it is
  // created.
  const fs::path carpeta = fs::temp_directory_path() / ("talvo-sinreferencia-" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "csv");
  {
    std::ofstream f(carpeta / "csv" / "zonaclimaticaM.csv", std::ios::binary);
    // SORIA is a capital record whose heating and cooling reference fields are empty and only the
    // two hot-water ones hold numbers. VALENCIA fills all twelve.
    f << "PROVINCIA,CAPITAL,CIUDAD,DEMCALEFU,DEMREFRIGU,DEMACSU,DEMCALEFB,DEMREFRIGB,DEMACSB,DEMCALEUE,"
         "DEMREFRIUE,DEMACSUE,DEMCALEBE,DEMREFRIBE,DEMACSBE\n"
         "SORIA,S,Soria,,,18.2,,,13.4,,,,,,\n"
         "VALENCIA,S,Valencia,30.5,12,17,25,10,12.5,80,20,17,60,15,12.5\n";
  }
  BuildDatabaseFromCsv((carpeta / "csv").string(), (carpeta / "zonas.sqlite").string());
  SetDatabaseAlias("PRUEBASINREFERENCIA", (carpeta / "zonas.sqlite").string());
  {
    TTable zonas;
    zonas.SetDatabaseName("PRUEBASINREFERENCIA");
    zonas.SetTableName("zonaclimaticaM.DBF");
    Prueba p(50, "0", "E1", 43);
    p.c->TablaZonas = &zonas;
    ASSERT_NO_THROW(p.c->LoadDemandasReferencia("SORIA"));
    // Index 2 holds DEMACSU, so it alone among the checked indices is a number; index 5, DEMACSB,
    // is not checked.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9, 10, 11}) EXPECT_TRUE(std::isnan(p.c->DemandasReferencia[i])) << i;
    EXPECT_FLOAT_EQ(p.c->DemandasReferencia[2], 18.2f);
    // With NaN references the rating gives "-" letters and a non-empty notice.
    p.c->CalcCalificacionResidencial();
    EXPECT_EQ(p.Base().LetraDemandaCalef, "-");
    EXPECT_EQ(p.Base().LetraEmisionesTotales, "-");
    EXPECT_FALSE(p.Base().AvisoCalificacion.empty());

    // Loading a complete province afterwards replaces the NaNs, and the next rating clears the
    // notice.
    p.c->LoadDemandasReferencia("VALENCIA");
    EXPECT_FLOAT_EQ(p.c->DemandasReferencia[0], 30.5f);
    EXPECT_FLOAT_EQ(p.c->DemandasReferencia[11], 12.5f);
    p.c->CalcCalificacionResidencial();
    EXPECT_NE(p.Base().LetraDemandaCalef, "-");
    EXPECT_TRUE(p.Base().AvisoCalificacion.empty());
  }
  RemoveDatabaseAlias("PRUEBASINREFERENCIA");
  // Cleanup passes an error_code so a failed removal does not throw.
  std::error_code ignorado;
  fs::remove_all(carpeta, ignorado);
}

#endif
