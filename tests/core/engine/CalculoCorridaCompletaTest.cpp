// A whole run on the program's own tables: a one-zone house in Madrid with a gas boiler for
// heating and hot water and an air-to-air heat pump for cooling gives energy per fuel, CO2,
// primary energy and six letters. Runs where the table layer is built.
#include <gtest/gtest.h>

#if __has_include("platform/db/CsvTables.h")

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/engine/SistemasPrueba.h"
#include "core/model/Huecos.h"
#include "core/model/Registrador.h"
#include "core/model/composicion.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::RegistroVacio;

namespace {

// A house of 120 m2 on two storeys at the capital of Madrid (province 31, city 10, zone D3).
void Casa(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.IndiceProvincia = 31;
  l.IndiceCiudad = 10;
  l.Localidad = "Madrid";
  l.ZonaClimatica = "D3";
  l.Altitud = 589;
  l.Latitud = 40.4f;
  l.ZonaRadiacion = 3;
  e.SetLocalizacion(l);
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = "0";
  g.TipoCertificacion = "Existente";
  e.SetDatosGenerales(g);
  Recinto& z = *e.GetRecinto(0);
  z.Superficie = 120;
  z.Volumen = 324;
  z.AMURON1 = 50;
  z.AMUROS1 = 43;
  z.AMUROE1 = z.AMUROO1 = 29;
  z.ACUBIERTAH1 = 60;
  z.ASUELOEX1 = 60;
  e.GetComposicion(0)->U = 0.9f;   // MuroExt1
  e.GetComposicion(15)->U = 0.6f;  // TechoExt1
  e.GetComposicion(34)->U = 0.7f;  // SueloExt1
  Huecos* h = e.GetHuecos(0);
  h->Ancho = 1.5f;
  h->Alto = 1.2f;
  h->GetColumna(0)->AddHuecos(2, &z);
  h->GetColumna(3)->AddHuecos(6, &z);

  Instalaciones caldera = RegistroVacio();
  caldera.Mixto = "Si";
  caldera.TipoCaldera = "Convencional";
  caldera.CombustibleCaldera = "GasNatural";
  caldera.PotCalorNMixto = 24;
  caldera.RendNMixto = 90;
  caldera.NumEquiposMixto = 1;
  auto* mixto = new SistemaResidencial("Caldera", 120, 120, 0, "ACS+Calefaccion");
  mixto->AddInstalaciones(caldera);
  e.AddSistemaResidencial(mixto);
  Instalaciones bomba = RegistroVacio();
  bomba.Unizona = "Si";
  bomba.BC = "Si";
  bomba.PotSensibleFrioBC = 6;
  bomba.PotConsumidaFrioBC = 2.2f;
  bomba.NumEquiposCalefRefrig = 1;
  auto* frio = new SistemaResidencial("Bomba de calor", 0, 0, 120, "Calefaccion+Refrigeracion");
  frio->AddInstalaciones(bomba);
  e.AddSistemaResidencial(frio);
}

}  // namespace

TEST(CalculoCorridaCompleta, HouseWithGasBoilerAndHeatPump) {
  namespace fs = std::filesystem;
  ModosTrabajo modos;
  modos.ModoExistentes = 1;
  const fs::path copia =
      fs::temp_directory_path() / ("talvo-corrida-" + std::to_string(::getpid()) + ".sqlite");
  fs::copy_file(std::string(TALVO_DATA_DIR) + "/talvo.sqlite", copia, fs::copy_options::overwrite_existing);
  SetDatabaseAlias("TALVOCORRIDA", copia.string());
  {
    TTable clima, usos, zonas;
    for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName("TALVOCORRIDA");
    usos.SetTableName("NuevoUsoControlM.DBF");
    zonas.SetTableName("zonaclimaticaM.DBF");
    Edificio e;
    Casa(e);
    auto* c = new calculo(
        &e, ContextoCalculo{.Modos = &modos, .TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas});
    Registrador registro;
    c->Run(registro, "Todo");
    const BaseCalculo b = c->GetBaseCalculo();

    // Demand and energy per fuel: gas for heating and hot water, electricity for cooling.
    EXPECT_GT(b.DemandaCalef[0], 20.0f);
    EXPECT_GT(b.DemandaRefrig[0], 2.0f);
    EXPECT_GT(b.FinalGasNaturalCalef[1], 0.0f);
    EXPECT_GT(b.FinalGasNaturalACS[4], 0.0f);
    EXPECT_GT(b.FinalElectricidadRefrig[7], 0.0f);
    EXPECT_EQ(b.FinalCalefDefecto[0], 0.0f);
    double gas = 0, electricidad = 0;
    for (int m = 1; m <= 12; ++m) {
      gas += b.FinalGasNaturalCalef[m] + b.FinalGasNaturalACS[m];
      electricidad += b.FinalElectricidadRefrig[m];
    }
    // A 90 % boiler uses more energy than the heating demand.
    EXPECT_GT(b.FinalCalef[0], b.DemandaCalef[0]);
    // CO2 and primary energy: the fuel rows times the factors of Madrid (on the peninsula).
    double co2 = 0, primaria = 0;
    for (int m = 1; m <= 12; ++m) {
      const bool verano = m >= 6 && m <= 9;
      co2 += 0.204 * b.FinalGasNaturalACS[m] +
             (verano ? 0.649 * (b.FinalElectricidadRefrig[m] + b.FinalRefrigDefecto[m])
                     : 0.204 * b.FinalGasNaturalCalef[m]);
      primaria += 1.01 * b.FinalGasNaturalACS[m] +
                  (verano ? 2.6 * (b.FinalElectricidadRefrig[m] + b.FinalRefrigDefecto[m])
                          : 1.01 * b.FinalGasNaturalCalef[m]);
    }
    EXPECT_TRUE(Cerca(co2 / 120, b.EmisionesTotales, 1e-4));
    EXPECT_TRUE(Cerca(primaria / 120, b.PrimariaCalef[0] + b.PrimariaRefrig[0] + b.PrimariaACS[0], 1e-4));
    EXPECT_GT(gas, 0);
    EXPECT_GT(electricidad, 0);

    // Six letters against Madrid's reference values.
    EXPECT_EQ(b.AvisoCalificacion, "");
    const std::set<std::string> letras = {"A", "B", "C", "D", "E", "F", "G"};
    for (const std::string* l : {&b.LetraDemandaCalef, &b.LetraDemandaRefrig, &b.LetraEmisionesCalef,
                                 &b.LetraEmisionesRefrig, &b.LetraEmisionesACS, &b.LetraEmisionesTotales}) {
      EXPECT_EQ(letras.count(*l), 1u) << *l;
    }
    EXPECT_EQ(b.CaudalACS, 108.0f);
    EXPECT_EQ(b.ContribucionSolarMinima, 60.0f);
    std::printf("calef %.1f refrig %.1f kWh/m2; CO2 %.2f kg/m2; letras %s %s %s %s %s %s\n",
                b.DemandaCalef[0], b.DemandaRefrig[0], b.EmisionesTotales, b.LetraDemandaCalef.c_str(),
                b.LetraDemandaRefrig.c_str(), b.LetraEmisionesCalef.c_str(), b.LetraEmisionesRefrig.c_str(),
                b.LetraEmisionesACS.c_str(), b.LetraEmisionesTotales.c_str());
  }
  RemoveDatabaseAlias("TALVOCORRIDA");
  std::error_code ignorado;
  fs::remove(copia, ignorado);
}

#endif
