// The calculation object of the start-up building (Valencia) on the tables the program ships:
// the climate, the province data and the reference demands of the rating scale load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

namespace {

TEST(CalculoDatosInstalados, TheStartUpBuildingLoadsItsClimateAndReferenceDemands) {
  // A copy of the shipped database: test programs run side by side.
  char plantilla[] = "/tmp/talvo-calculo-XXXXXX";
  const std::filesystem::path carpeta = mkdtemp(plantilla);
  std::filesystem::copy_file(std::filesystem::path(TALVO_DATA_DIR) / "talvo.sqlite",
                             carpeta / "talvo.sqlite");
  SetDatabaseAlias("TALVO_INSTALADO", (carpeta / "talvo.sqlite").string());
  {
    TTable clima, usos, zonas;
    const std::pair<TTable*, const char*> tablas[] = {
        {&clima, "ValenciaM.DBF"}, {&usos, "NuevoUsoControlM.DBF"}, {&zonas, "zonaclimaticaM.DBF"}};
    for (const auto& [tabla, nombre] : tablas) {
      tabla->SetDatabaseName("TALVO_INSTALADO");
      tabla->SetTableName(nombre);
      tabla->Open();
    }
    Edificio edificio;
    Localizacion lugar = edificio.GetLocalizacion();
    lugar.IndiceProvincia = 47;
    lugar.IndiceCiudad = 18;
    lugar.Localidad = "Valencia";
    lugar.Altitud = 8;
    lugar.Latitud = 39.48f;
    lugar.ZonaClimatica = "B3";
    lugar.ZonaRadiacion = 3;
    edificio.SetLocalizacion(lugar);

    auto* c = new calculo(&edificio,
                          ContextoCalculo{.TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas});
    EXPECT_EQ(edificio.GetCalculo(), c);
    EXPECT_EQ(c->GetNombreClima(), "VALENCIA");
    const DatosClimaticos datos = edificio.GetDatosClimaticos();
    EXPECT_FLOAT_EQ(datos.TempEneroCapital, 10.4f);
    EXPECT_FLOAT_EQ(datos.TempAguaRed[1], 10.0f);
    for (int i = 0; i < 12; ++i) {
      EXPECT_TRUE(std::isfinite(c->DemandasReferencia[i])) << i;
      EXPECT_GE(c->DemandasReferencia[i], 0.0f) << i;
    }
    // The existing buildings' hot-water references lie above 73/60 of the new buildings' ones, so
    // that the hot-water scale rises.
    EXPECT_GT(c->DemandasReferencia[8], c->DemandasReferencia[2] * 73 / 60);
    EXPECT_GT(c->DemandasReferencia[11], c->DemandasReferencia[5] * 73 / 60);
  }
  RemoveDatabaseAlias("TALVO_INSTALADO");
  std::filesystem::remove_all(carpeta);
}

}  // namespace
