// Final energy, CO2 and primary energy tell one story. For every building the tests keep (each
// fixture project of every generation, the test dwelling in Valencia and in Burgos served in each
// of the seven fuels, the block, the six-zone and the tertiary buildings), calculated on the
// program's tables, in every month and for every service: the final energy shown is the sum of
// its fuels and default system (hot water's too), its CO2 and primary energy are those fuels'
// energy times their factors, the year is the months' sum per m2 of the building, and so the
// primary energy is never below the final energy (no fuel's primary factor is below 1). Heating
// demand that the simulation finds in a summer month (a cold town's summer nights) must not leave
// heating energy without CO2: the test makes sure its buildings have such demand.
//
// Skipped when the build made no database.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/EdificiosGrandes.h"
#include "core/engine/SistemasPrueba.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/model/Registrador.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"

using namespace vivienda_prueba;
using sistemas_prueba::Cerca;

namespace {

constexpr const char* kCombustibles[7] = {"Electricidad", "GasNatural", "Gasoleo", "Fuel-oil",
                                          "GLP",          "Carbon",     "Biomasa"};
// Rows of the summary's monthly table: use 0 cooling, 1 heating, 2 hot water.
constexpr int kEmisiones = 0, kPrimaria = 3, kFinal = 6, kPorCombustible = 9, kDefecto = 30;
// The default systems' fuels: cooling electric, heating and hot water gas oil.
constexpr const char* kCombustibleDefecto[3] = {"Electricidad", "Gasoleo", "Gasoleo"};

// Checks the building's last run; `nombre` names it. Counts in `conCalefVerano` a building whose
// heating demand reaches a summer month.
void CompruebaFactores(const std::string& nombre, const Edificio& e, calculo& c, int& conCalefVerano) {
  SCOPED_TRACE(nombre);
  const BaseCalculo b = c.GetBaseCalculo();
  const float area = SuperficieEdificio(e);
  ASSERT_GT(area, 0.0f);
  for (int m = 6; m <= 9; ++m) {
    if (b.DemandaCalef[m] < 0) {
      ++conCalefVerano;
      break;
    }
  }
  for (int uso = 0; uso < 3; ++uso) {
    SCOPED_TRACE(testing::Message() << "use " << uso);
    double anual[3] = {};  // final, CO2, primary
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(testing::Message() << "month " << m);
      double final = 0, co2 = 0, primaria = 0;
      for (int k = 0; k < 7; ++k) {
        const float energia = b.Mensual(kPorCombustible + 3 * k + uso)[m];
        EXPECT_GE(energia, 0.0f) << kCombustibles[k];
        final += energia;
        co2 += static_cast<double>(c.CalcEmisionesCO2(kCombustibles[k], 1)) * energia;
        primaria += static_cast<double>(c.CalcEnergiaPrimaria(kCombustibles[k], 1)) * energia;
      }
      {
        // Row 30 heating, 31 cooling; hot water's is kept apart from the numbered rows.
        const float energia = uso < 2 ? b.Mensual(kDefecto + 1 - uso)[m] : b.FinalACSDefecto[m];
        final += energia;
        co2 += static_cast<double>(c.CalcEmisionesCO2(kCombustibleDefecto[uso], 1)) * energia;
        primaria += static_cast<double>(c.CalcEnergiaPrimaria(kCombustibleDefecto[uso], 1)) * energia;
      }
      EXPECT_TRUE(Cerca(final, b.Mensual(kFinal + uso)[m]));
      EXPECT_TRUE(Cerca(co2, b.Mensual(kEmisiones + uso)[m]));
      EXPECT_TRUE(Cerca(primaria, b.Mensual(kPrimaria + uso)[m]));
      EXPECT_GE(b.Mensual(kPrimaria + uso)[m], b.Mensual(kFinal + uso)[m] * (1 - 1e-6f));
      anual[0] += b.Mensual(kFinal + uso)[m];
      anual[1] += b.Mensual(kEmisiones + uso)[m];
      anual[2] += b.Mensual(kPrimaria + uso)[m];
    }
    EXPECT_TRUE(Cerca(anual[0] / area, b.Mensual(kFinal + uso)[0]));
    EXPECT_TRUE(Cerca(anual[1] / area, b.Mensual(kEmisiones + uso)[0]));
    EXPECT_TRUE(Cerca(anual[2] / area, b.Mensual(kPrimaria + uso)[0]));
    EXPECT_GE(b.Mensual(kPrimaria + uso)[0], b.Mensual(kFinal + uso)[0] * (1 - 1e-6f));
  }
}

// Runs "Todo" on `e` with its own calculation object and checks it; false when the calculation
// refuses the building (a fixture without a climate zone).
bool CalculaYComprueba(const std::string& nombre, Edificio& e, Tablas& tablas, int& conCalefVerano) {
  ModosTrabajo modos;
  Registrador registro;
  calculo* c = nullptr;  // owned by the building
  try {
    c = new calculo(&e, ContextoCalculo{.Modos = &modos,
                                        .TablaClima = &tablas.clima,
                                        .TablaUsos = &tablas.usos,
                                        .TablaZonas = &tablas.zonas});
    c->Run(registro, "Todo");
  } catch (const std::exception&) {
    return false;
  }
  CompruebaFactores(nombre, e, *c, conCalefVerano);
  return true;
}

// The test dwelling served in every fuel: seven heating units and seven cooling units of known
// seasonal efficiency, one per fuel, over 84 % of the floor (the rest to the default systems),
// and seven water heaters (six fuel boilers and an electric one).
void ServidaEnCadaCombustible(Edificio& e) {
  const float parte = SuperficieEdificio(e) * 0.12f;
  for (const char* combustible : kCombustibles) {
    Instalaciones calor = sistemas_prueba::RegistroVacio();
    calor.Unizona = "Si";
    calor.RendCte = "Si";
    calor.RendCalefaccion = 0.9f;
    calor.CombustibleRendCteCalef = combustible;
    Instalaciones frio = sistemas_prueba::RegistroVacio();
    frio.Unizona = "Si";
    frio.RendCte = "Si";
    frio.RendRefrigeracion = 2.5f;
    frio.CombustibleRendCteRefrig = combustible;
    Instalaciones agua = sistemas_prueba::RegistroVacio();
    agua.ACS = "Si";
    const bool electrica = std::string(combustible) == "Electricidad";
    agua.TipoACS = electrica ? "Electrica" : "Convencional";
    agua.CombustibleACS = electrica ? "" : combustible;
    agua.PotCalorNACS = 24;
    agua.RendNACS = 90;
    agua.NumEquiposACS = 1;
    const struct {
      const char* tipo;
      float acs, calef, refrig;
      const Instalaciones& registro;
    } servicios[] = {{"Calefaccion", 0, parte, 0, calor},
                     {"Refrigeracion", 0, 0, parte, frio},
                     {"ACS", parte, 0, 0, agua}};
    for (const auto& s : servicios) {
      auto* sistema = new SistemaResidencial(s.tipo, s.acs, s.calef, s.refrig, s.tipo);
      sistema->AddInstalaciones(s.registro);
      e.AddSistemaResidencial(sistema);
    }
  }
}

// The dwelling of the Burgos report: a gas boiler for heating and hot water.
void CalderaDeGas(Edificio& e) {
  Instalaciones caldera = sistemas_prueba::RegistroVacio();
  caldera.Mixto = "Si";
  caldera.TipoCaldera = "Convencional";
  caldera.CombustibleCaldera = "GasNatural";
  caldera.PotCalorNMixto = 24;
  caldera.RendNMixto = 90;
  caldera.NumEquiposMixto = 1;
  const float a = SuperficieEdificio(e);
  auto* sistema = new SistemaResidencial("Caldera", a, a, 0, "ACS+Calefaccion");
  sistema->AddInstalaciones(caldera);
  e.AddSistemaResidencial(sistema);
}

}  // namespace

TEST(EnergiaFinalFactores, EveryFuelMonthAndServiceOfTheTestBuildings) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  int conCalefVerano = 0;
  const struct {
    const char* nombre;
    std::function<void(Edificio&)> prepara;
  } edificios[] = {
      {"dwelling in Valencia, every fuel",
       [](Edificio& e) {
         PreparaVivienda(e, kValencia);
         ServidaEnCadaCombustible(e);
       }},
      {"dwelling in Burgos, every fuel",
       [](Edificio& e) {
         PreparaVivienda(e, kBurgos);
         ServidaEnCadaCombustible(e);
       }},
      {"dwelling in Burgos, gas boiler",
       [](Edificio& e) {
         PreparaVivienda(e, kBurgos);
         CalderaDeGas(e);
       }},
      {"block of dwellings", edificios_grandes::PreparaBloque},
      {"six zones", edificios_grandes::PreparaSeisZonas},
      {"tertiary building of ten zones", edificios_grandes::PreparaTerciario},
  };
  for (const auto& caso : edificios) {
    Edificio e;
    caso.prepara(e);
    EXPECT_TRUE(CalculaYComprueba(caso.nombre, e, tablas, conCalefVerano)) << caso.nombre;
  }
  EXPECT_GT(conCalefVerano, 0);
}

TEST(EnergiaFinalFactores, EveryFuelMonthAndServiceOfTheFixtureProjects) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  const ScopedDecimalSeparator coma(',');
  ScopedMessageRecorder mensajes;
  int calculados = 0, conCalefVerano = 0;
  for (const char* carpeta : {"", "antiguos"}) {
    for (const auto& entrada : std::filesystem::directory_iterator(pruebas::Fixture(carpeta))) {
      if (entrada.path().extension() != ".txt") continue;
      std::vector<std::string> lineas;
      std::string error;
      ASSERT_TRUE(ReadTextLines(entrada.path().string(), lineas, &error)) << error;
      const MarcaProyecto marca = ReconoceGeneracion(lineas);
      if (!GeneracionLegible(marca.Generacion)) continue;
      Edificio e;
      if (!LeeGeneracion(lineas, marca, e).Correcto) continue;  // the damaged fixtures
      if (!(SuperficieEdificio(e) > 0)) continue;               // nothing per m2 to check
      if (CalculaYComprueba(entrada.path().filename().string(), e, tablas, conCalefVerano)) ++calculados;
    }
  }
  EXPECT_GT(calculados, 20);
}
