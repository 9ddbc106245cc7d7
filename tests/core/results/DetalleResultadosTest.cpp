// The monthly detail charts (building or one zone, the areas behind the totals) and the hourly
// chart's day, hour and values.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/TermoPrueba.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/DetalleResultados.h"
#include "core/results/PanelCalificacion.h"

using namespace resultados;

namespace {

class DetalleResultadosTest : public ::testing::Test {
 protected:
  ScopedDecimalSeparator coma{','};

  // A tertiary building of two zones of 100 and 50 m2, with a hot-water heater.
  void SetUp() override {
    DatosGenerales dg = edificio.GetDatosGenerales();
    dg.Tipologia = "2";
    edificio.SetDatosGenerales(dg);
    while (edificio.GetNumRecintos() < 2) edificio.AddRecinto(new Recinto());
    ASSERT_EQ(edificio.GetNumRecintos(), 2);
    edificio.GetRecinto(0)->Superficie = 100;
    edificio.GetRecinto(1)->Superficie = 50;
    edificio.GetRecinto(1)->Nombre = "Aulas";
    edificio.GetRecinto(0)->Volumen = 300;
    edificio.GetRecinto(1)->Volumen = 150;
    termo_prueba::AnadeTermo(edificio, 150);
    for (int m = 0; m <= 12; ++m) {
      b.Mensual(33)[m] = 2;  // heating demand
      b.Mensual(32)[m] = 1;
      b.Mensual(34)[m] = 0.5f;
      b.Mensual(7)[m] = 3;  // heating final energy
      b.Mensual(1)[m] = 0.2f;
      edificio.GetRecinto(1)->DemandaCalefaccionMes[m] = 4;
    }
  }
  Edificio edificio;
  BaseCalculo b;
};

// Every kWh/año and kg/año total of the whole building is its per-m2 figure times the building's
// floor, 150 m2: the first zone's 100 m2 gave two-thirds of the building's energy and CO2.
TEST_F(DetalleResultadosTest, WholeBuildingTotalsUseTheFloorOfAllItsZones) {
  const auto d = CalculaDetalleMensual(edificio, b, -1);
  EXPECT_EQ(d.Demanda.Valores[0][0], 300);  // 2 x 150
  EXPECT_EQ(d.Demanda.Valores[1][11], 150);
  EXPECT_EQ(d.Demanda.Valores[2][5], 75);
  EXPECT_EQ(d.Demanda.Titulo,
            "Demanda sensible por servicio (kWh/año):   Calef. 300,0    Refrig. 150,0    ACS(neta) 75,0");
  EXPECT_EQ(d.Demanda.Subtitulo,
            "Demanda sensible por servicio (kWh/m2 año):   Calef. 2,0    Refrig. 1,0    ACS(neta) 0,5");
  EXPECT_EQ(d.Demanda.Pie, "");
  EXPECT_EQ(d.Final.Valores[0][3], 3);  // per m2 as stored
  EXPECT_EQ(d.Final.Titulo,
            "Consumo Energía Final por servicio (kWh/año):   Calef. 450,0    Refrig. 0,0    ACS(neta) 0,0");
  EXPECT_EQ(d.Emisiones.Titulo,
            "Emisiones Totales de CO2: 0,2 (kg/m2 año) que supone un total de 30,0 (kg/año)");
  EXPECT_EQ(d.Primaria.Titulo,
            "Energia primaria Total: 0,0 (kWh/m2 año) que supone un total de 0,0 (kWh/año)");
}

// A figure that is not finite anywhere (a bar, a total in a title) empties the whole detail and
// says why, rather than drawing NaN; finite figures keep the reason empty.
TEST_F(DetalleResultadosTest, AFigureThatIsNotFiniteEmptiesTheDetailAndSaysWhy) {
  EXPECT_EQ(CalculaDetalleMensual(edificio, b, -1).SinValores, "");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Caso {
    const char* Que;
    int Fila, Mes;
    float Valor;
  };
  const Caso casos[] = {
      {"a heating demand bar", 33, 4, nan},
      {"the annual primary energy in a title", 3, 0, inf},
      {"an emissions bar", 2, 12, -inf},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    BaseCalculo roto = b;
    roto.Mensual(c.Fila)[c.Mes] = c.Valor;
    const DetalleMensual d = CalculaDetalleMensual(edificio, roto, -1);
    EXPECT_FALSE(d.SinValores.empty());
    EXPECT_EQ(d.Demanda.Titulo, "");
    EXPECT_EQ(d.Emisiones.Valores[2][11], 0);
    EXPECT_EQ(d.Demanda.Valores[0][3], 0);
  }
  // Finite values whose kWh totals (per-m2 value times the floor area) overflow.
  edificio.GetRecinto(1)->Superficie = 3e38f;
  EXPECT_NE(CalculaDetalleMensual(edificio, b, -1).SinValores, "");
}

// A building that cannot be rated shows no figure of its run in the detail either, whatever its
// figures: the detail is empty and gives the reason.
TEST_F(DetalleResultadosTest, ABuildingThatCannotBeRatedHasNoDetail) {
  Recinto& z0 = *edificio.GetRecinto(0);
  Recinto& z1 = *edificio.GetRecinto(1);
  std::string& acs = edificio.GetSistemaResidencial(0)->GetInstalaciones(0)->ACS;
  struct Caso {
    const char* que;
    std::function<void(bool)> cambia;  // true: the change, false: back as it was
    const char* motivo;
  };
  BaseCalculo r = b;
  const Caso casos[] = {
      {"no volume", [&](bool si) { z0.Volumen = si ? 0 : 300, z1.Volumen = si ? 0 : 150; }, "volumen"},
      {"no hot-water service", [&](bool si) { acs = si ? "No" : "Si"; }, "sistema de ACS"},
      {"a rating that found no reference values",
       [&](bool si) { r.AvisoCalificacion = si ? "No hay valores de referencia de la calificación." : ""; },
       "valores de referencia"},
  };
  for (const Caso& k : casos) {
    k.cambia(true);
    for (const int recinto : {-1, 1}) {
      SCOPED_TRACE(std::string(k.que) + ", zone " + std::to_string(recinto));
      const DetalleMensual d = CalculaDetalleMensual(edificio, r, recinto);
      EXPECT_NE(d.SinValores.find(k.motivo), std::string::npos) << d.SinValores;
      EXPECT_EQ(d.Demanda.Titulo, "");
      EXPECT_EQ(d.Demanda.Valores[0][0], 0);
      EXPECT_EQ(d.Final.Valores[0][3], 0);
    }
    k.cambia(false);
    EXPECT_EQ(CalculaDetalleMensual(edificio, r, -1).SinValores, "") << k.que;
  }
}

TEST_F(DetalleResultadosTest, OneZoneShowsItsOwnDemandOnly) {
  const auto d = CalculaDetalleMensual(edificio, b, 1);
  EXPECT_EQ(d.Demanda.Valores[0][0], 200);  // 4 x 50
  EXPECT_EQ(d.Demanda.Valores[1][0], 0);
  EXPECT_EQ(d.Demanda.Titulo,
            "  Demanda sensible por servicio (kWh/año):   Calef. 200,0    Refrig. 0,0    ACS(neta) 0,0");
  EXPECT_EQ(d.Demanda.Pie, "Recinto:Aulas");
  EXPECT_EQ(d.Final.Valores[0][0], 3);
}

// The floor behind the building's totals is the one the calculation divides by, whatever the
// building's kind: a one-zone building's own, else the sum of the zones that have a floor.
TEST_F(DetalleResultadosTest, BuildingFloorOfEveryKindAndZoneCount) {
  struct Caso {
    const char* Que;
    const char* Tipologia;
    std::vector<float> Zonas;  // floor of each zone, m2
    float Area;                // the floor the totals use
  };
  const Caso casos[] = {
      {"a dwelling", "0", {100}, 100},
      {"a block of one zone", "1", {80}, 80},
      {"a residential building read with two zones", "0", {100, 50}, 150},
      {"a tertiary building of one zone", "2", {70}, 70},
      {"a tertiary building with a zone without floor", "2", {100, 0, 50}, 150},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    Edificio e;
    DatosGenerales dg = e.GetDatosGenerales();
    dg.Tipologia = c.Tipologia;
    e.SetDatosGenerales(dg);
    while (e.GetNumRecintos() < static_cast<int>(c.Zonas.size())) e.AddRecinto(new Recinto());
    for (size_t z = 0; z < c.Zonas.size(); ++z) e.GetRecinto(static_cast<int>(z))->Superficie = c.Zonas[z];
    termo_prueba::AnadeTermo(e, c.Area);
    const auto d = CalculaDetalleMensual(e, b, -1);
    EXPECT_EQ(d.Demanda.Valores[0][0], 2 * c.Area);
    EXPECT_EQ(d.Final.Titulo, "Consumo Energía Final por servicio (kWh/año):   Calef. " + F1(3 * c.Area) +
                                  "    Refrig. 0,0    ACS(neta) 0,0");
    EXPECT_EQ(d.Emisiones.Titulo, "Emisiones Totales de CO2: 0,2 (kg/m2 año) que supone un total de " +
                                      F1(0.2f * c.Area) + " (kg/año)");
  }
  // Large totals go to exponent notation.
  b.Mensual(33)[0] = 1500;
  EXPECT_NE(CalculaDetalleMensual(edificio, b, -1).Demanda.Titulo.find("Calef. 2,25E5"), std::string::npos);
}

TEST_F(DetalleResultadosTest, HourlyDayAndHour) {
  struct Caso {
    int hora, dia, horaDia;
  } casos[] = {{1, 1, 1}, {24, 1, 24}, {25, 2, 1}, {8760, 365, 24}};
  for (const auto& c : casos) {
    EXPECT_EQ(DiaDeHora(c.hora), c.dia) << c.hora;
    EXPECT_EQ(HoraDelDia(c.hora), c.horaDia) << c.hora;
  }
}

TEST_F(DetalleResultadosTest, HourlyValues) {
  Recinto& z = *edificio.GetRecinto(0);
  z.Tf[5] = 21.5f;
  z.Tx[5] = 19;
  z.DemandaCalefaccion[5] = -2.5f;
  z.DemandaRefrigeracion[6] = 1.25f;
  EXPECT_EQ(ValorHorario(z, VariableHoraria::Tf, 5), 21.5f);
  EXPECT_EQ(ValorHorario(z, VariableHoraria::Tx, 5), 19);
  EXPECT_EQ(ValorHorario(z, VariableHoraria::Q, 5), -2500);
  EXPECT_EQ(ValorHorario(z, VariableHoraria::Q, 6), 1250);
  EXPECT_EQ(ValorHorario(z, VariableHoraria::Q, 0), 0);
  EXPECT_EQ(TituloEjeHorario(VariableHoraria::Q), "Potencia térmica W");
  EXPECT_EQ(TituloEjeHorario(VariableHoraria::Tx), "Temperatura ºC");
}

}  // namespace
