// The emissions breakdown: the allocation of the annual heating and cooling CO2 over the series
// by their hourly flows, the five views with their slices, labels and titles, which panels show,
// and the savings figures and texts.
#include <gtest/gtest.h>

#include <limits>

#include <functional>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/Registros.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/Ahorros.h"
#include "core/results/DesgloseEmisiones.h"

using namespace resultados;

namespace {

constexpr int kEnero = 1;     // hour 1
constexpr int kJunio = 4000;  // hour 4000 is in June

class DesgloseTest : public ::testing::Test {
 public:
  ScopedDecimalSeparator coma{','};

  // One zone of 100 m2 heated in hour 1 and cooled in hour 4000; a wall and the ventilation lose
  // 2 and 6 kWh in January and gain 1 and 3 in June; heating 8, cooling 4, hot water 1 kg/m2.
  void SetUp() override {
    Recinto& z = *edificio.GetRecinto(0);
    z.Superficie = 100;
    z.DemandaCalefaccion[kEnero] = -1;
    z.DemandaRefrigeracion[kJunio] = 1;
    Serie("0-Muro1N", "Opacos", "Muros", "Muro1", "NORTE", -2, 1);
    Serie("0-Ventilacion", "Ventilacion", "Ventilacion", "", "", -6, 3);
    b.Mensual(1)[0] = 8;
    b.Mensual(0)[0] = 4;
    b.Mensual(2)[0] = 1;
    edificio.GetHuecos(0)->Nombre = "Grupo_1";
  }
  Valores& Serie(const std::string& clave, const std::string& grupo, const std::string& subgrupo,
                 const std::string& tipo, const std::string& orientacion, float enero, float junio) {
    Valores& v = registro.Add(clave);
    v.Grupo = grupo;
    v.Subgrupo = subgrupo;
    v.Tipo = tipo;
    v.Orientacion = orientacion;
    v.Valor[kEnero] = enero;
    v.Valor[kJunio] = junio;
    return v;
  }
  using Lista = std::vector<std::pair<std::string, float>>;
  // The slices' labels exactly and their values within a float's rounding.
  static void Comprueba(const GraficaDesglose& g, const Lista& esperado) {
    ASSERT_EQ(g.Porciones.size(), esperado.size()) << g.Titulo;
    for (size_t i = 0; i < esperado.size(); ++i) {
      EXPECT_EQ(g.Porciones[i].Etiqueta, esperado[i].first) << i;
      EXPECT_NEAR(g.Porciones[i].Valor, esperado[i].second, 1e-5) << g.Porciones[i].Etiqueta;
    }
  }

  Edificio edificio;
  BaseCalculo b;
  Registrador registro;
};

TEST_F(DesgloseTest, TheAnnualEmissionsAreSharedByTheFlowsOfTheHeatingAndCoolingHours) {
  const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Globales);
  // SH = (-2 - 6) / 100 = -0.08, rH = -100; SC = 0.04, rC = 100.
  const Valores& muro = *registro.Find("0-Muro1N");
  const Valores& aire = *registro.Find("0-Ventilacion");
  EXPECT_FLOAT_EQ(muro.Valor[8760 + 1], 2);
  EXPECT_FLOAT_EQ(aire.Valor[8760 + 1], 6);
  EXPECT_FLOAT_EQ(muro.Valor[8760 + 6], 1);
  EXPECT_FLOAT_EQ(aire.Valor[8760 + 6], 3);
  EXPECT_FLOAT_EQ(d.Z, 8);
  EXPECT_FLOAT_EQ(d.Y, 4);
  EXPECT_FLOAT_EQ(d.T, 13);
  EXPECT_EQ(d.Calefaccion.Titulo, "Emisiones Calef. 8,0 kgCO2/m2. Total");
  EXPECT_EQ(d.Refrigeracion.Titulo, "Emisiones Refrig. 4,0 kgCO2/m2. Total");
  EXPECT_EQ(d.Total.Titulo, "Emisiones Totales 13,0 kgCO2/m2. Total");
  Comprueba(d.Calefaccion, {{"Opacos", 2}, {"Semitransp.", 0}, {"Ventilación", 6}, {"Puentes T.", 0}});
  Comprueba(d.Refrigeracion,
            {{"Opacos", 1}, {"Semitransp.", 0}, {"Ventilación", 3}, {"Puentes T.", 0}, {"Carga interna", 0}});
  Comprueba(d.Total, {{"Opacos", 3},
                      {"Semitransp.", 0},
                      {"Ventilación", 9},
                      {"Puentes T.", 0},
                      {"Carga interna", 0},
                      {"ACS", 1}});
  ASSERT_EQ(d.Servicio.Porciones.size(), 3u);
  EXPECT_EQ(d.Servicio.Porciones[0].Color, 33023u);
  EXPECT_EQ(d.Servicio.Porciones[1].Color, 16744576u);
  EXPECT_EQ(d.Servicio.Porciones[2].Color, 8454016u);
  Comprueba(d.Servicio, {{"Calef.", 8}, {"Refrig.", 4}, {"ACS", 1}});
  EXPECT_EQ(d.Calefaccion.Porciones[0].Color, kColorPaleta);
}

TEST_F(DesgloseTest, HeatingInACoolingMonthOrCoolingInAHeatingMonthTakesNoShareSoThePiesMatchTheResults) {
  // The zone is also heated on a June night and cooled on an October afternoon: energy whose CO2
  // the heating and cooling figures of the results leave out, so it takes no share either. The
  // heating pie then says the results' heating CO2 (it said less, the rest spread over June).
  constexpr int kNocheDeJunio = 4003, kTardeDeOctubre = 7000;
  Recinto& z = *edificio.GetRecinto(0);
  z.DemandaCalefaccion[kNocheDeJunio] = -1;
  z.DemandaRefrigeracion[kTardeDeOctubre] = 1;
  registro.Find("0-Muro1N")->Valor[kNocheDeJunio] = -4;
  registro.Find("0-Ventilacion")->Valor[kTardeDeOctubre] = 5;
  const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Globales);
  EXPECT_FLOAT_EQ(d.Z, 8);
  EXPECT_FLOAT_EQ(d.Y, 4);
  EXPECT_EQ(d.Calefaccion.Titulo, "Emisiones Calef. 8,0 kgCO2/m2. Total");
  EXPECT_EQ(d.Refrigeracion.Titulo, "Emisiones Refrig. 4,0 kgCO2/m2. Total");
  EXPECT_FLOAT_EQ(registro.Find("0-Muro1N")->Valor[8760 + 1], 2);
  EXPECT_FLOAT_EQ(registro.Find("0-Muro1N")->Valor[8760 + 6], 1);
  EXPECT_FLOAT_EQ(registro.Find("0-Ventilacion")->Valor[8760 + 10], 0);
}

TEST_F(DesgloseTest, RunningTwiceGivesTheSameMonthsAndGainsInHeatingHoursCountNowhere) {
  Serie("0-CargaInterna", "CargaInterna", "CargaInterna", "", "", 5, 0);  // a gain while heated
  Serie("0-Otra", "Otra", "", "", "", -50, 50);                           // no cause: left out
  registro.Find("0-Otra")->Valor[8761] = 7;
  CalculaDesglose(edificio, b, registro, VistaDesglose::Globales);
  const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Globales);
  EXPECT_FLOAT_EQ(registro.Find("0-Muro1N")->Valor[8761], 2);
  EXPECT_FLOAT_EQ(registro.Find("0-CargaInterna")->Valor[8761], 0);
  EXPECT_FLOAT_EQ(registro.Find("0-Otra")->Valor[8761], 0) << "every series' months are cleared";
  EXPECT_FLOAT_EQ(d.T, 13);
}

TEST_F(DesgloseTest, WithoutFlowsAreaOrZonesEverySliceIsZeroAndTitlesShowZero) {
  struct Caso {
    const char* nombre;
    std::function<void(DesgloseTest&)> prepara;
  };
  const Caso casos[] = {
      {"no heating or cooling hours",
       [](DesgloseTest& t) {
         t.edificio.GetRecinto(0)->DemandaCalefaccion[kEnero] = 0;
         t.edificio.GetRecinto(0)->DemandaRefrigeracion[kJunio] = 0;
       }},
      {"first zone without floor area", [](DesgloseTest& t) { t.edificio.GetRecinto(0)->Superficie = 0; }},
      {"no emissions", [](DesgloseTest& t) { t.b = BaseCalculo{}; }},
      // A building that cannot be rated: its emissions or its floor area give no finite share.
      {"heating emissions not finite",
       [](DesgloseTest& t) {
         t.b.Mensual(1)[0] = std::numeric_limits<float>::infinity();
         t.b.Mensual(0)[0] = std::numeric_limits<float>::quiet_NaN();
       }},
      {"a floor area so small that the flows per m2 overflow",
       [](DesgloseTest& t) { t.edificio.GetRecinto(0)->Superficie = 1e-38f; }},
  };
  for (const Caso& c : casos) {
    SetUp();
    c.prepara(*this);
    const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Globales);
    for (const PorcionDesglose& p : d.Calefaccion.Porciones) EXPECT_FLOAT_EQ(p.Valor, 0) << c.nombre;
    EXPECT_EQ(d.Calefaccion.Titulo, "Emisiones Calef. 0,0 kgCO2/m2. Total") << c.nombre;
    EXPECT_FLOAT_EQ(d.Z + d.Y, 0) << c.nombre;
  }
}

TEST_F(DesgloseTest, ByGroupSplitsTheEnvelopeAndGivesEveryOpeningGroupASlice) {
  (new Huecos(&edificio))->Nombre = "Grupo_2";  // no window series: a slice of 0
  Serie("0-N-G-1", "SemiTransp.", "G-1", "1", "NORTE", -2, 2);
  Serie("0-CargaInterna", "CargaInterna", "CargaInterna", "", "", 0, 2);
  registro.Find("0-CargaInterna")->Valor[kEnero] = 0;
  const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::PorGrupos);
  // SH = -0.1, rH = -80: wall 1.6, air 4.8, window 1.6; SC = 0.08, rC = 50: 0.5, 1.5, 1, loads 1.
  Comprueba(d.Calefaccion, {{"Cubiertas", 0},
                            {"Muros", 1.6f},
                            {"Suelos", 0},
                            {"Ventilación", 4.8f},
                            {"Puentes T.", 0},
                            {"H-Grupo_1", 1.6f},
                            {"H-Grupo_2", 0}});
  Comprueba(d.Refrigeracion, {{"Cubiertas", 0},
                              {"Muros", 0.5f},
                              {"Suelos", 0},
                              {"Ventilación", 1.5f},
                              {"Puentes T.", 0},
                              {"H-Grupo_1", 1},
                              {"H-Grupo_2", 0},
                              {"Carga interna", 1}});
  ASSERT_EQ(d.Total.Porciones.size(), 9u);
  EXPECT_EQ(d.Total.Porciones.back().Etiqueta, "ACS");
  EXPECT_NEAR(d.Total.Porciones[5].Valor, 2.6f, 1e-5);
  EXPECT_EQ(d.Total.Titulo, "Emisiones Totales 13,0 kgCO2/m2. Por grupos");
  EXPECT_TRUE(d.Servicio.Porciones.empty());
}

TEST_F(DesgloseTest, OpaqueSeriesTakeTheirLabelsFromTheTable) {
  struct Caso {
    const char* subgrupo;
    const char* tipo;
    const char* orientacion;
    const char* etiqueta;
  };
  const Caso casos[] = {
      {"Cubiertas", "HzExt2", "HORIZONTAL", "C.Hz.Sol2"},
      {"Cubiertas", "Incli30N1", "NORTE", "C.incl.30ºN1"},
      {"Cubiertas", "Incli303", "NORTE", "C.incl.30ºN3"},  // the calculation's name for it
      {"Cubiertas", "Incli302", "SUROESTE", "C.incl.30ºSO2"},
      {"Cubiertas", "Incli301", "ESTE", "C.incl.30ºE1"},
      {"Cubiertas", "AbuarL_B2", "", "C.a no aco2."},
      {"Cubiertas", "Terreno", "", "C. enterrada1"},
      {"Cubiertas", "Terreno2", "", "C. enterrada2"},
      {"Muros", "Muro1", "NORTE", "M.(1). N"},
      {"Muros", "Muro5", "SURESTE", "M.(5). SE"},
      {"Muros", "LocalNoHabL_N1", "", "M.a no aco1."},
      {"Muros", "MuroTerreno2", "", "M.Terreno2"},
      {"Suelos", "Ext1", "", "S.Ext1."},
      {"Suelos", "LocalNoHabL_N2", "", "S.a no aco2."},
      {"Suelos", "VacioSanitario1", "", "S.vacio s1."},
      {"Suelos", "Terreno3", "", "S.Terreno3"},
      {"Suelos", "Desconocido", "", "Desconocido"},  // a kind the table does not know
  };
  for (const Caso& c : casos) {
    Valores v;
    v.Grupo = "Opacos";
    v.Subgrupo = c.subgrupo;
    v.Tipo = c.tipo;
    v.Orientacion = c.orientacion;
    EXPECT_EQ(EtiquetaOpaco(v), c.etiqueta) << c.tipo << " " << c.orientacion;
  }
}

TEST_F(DesgloseTest, OpaqueDetailAddsOneSlicePerSeriesWithAShareInEveryPie) {
  Serie("0-CubHzExt", "Opacos", "Cubiertas", "HzExt1", "HORIZONTAL", -2, 0);  // heating only
  Serie("0-Muro5SE", "Opacos", "Muros", "Muro5", "SURESTE", 0, 0);            // no share: no slice
  const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Opacos);
  // SH = -0.1, rH = -80: roof 1.6, wall 1.6; cooling: the wall 1 (rC = 100 over 0.04).
  Comprueba(d.Calefaccion, {{"C.Hz.Sol1", 1.6f}, {"M.(1). N", 1.6f}});
  Comprueba(d.Refrigeracion, {{"C.Hz.Sol1", 0}, {"M.(1). N", 1}});
  Comprueba(d.Total, {{"C.Hz.Sol1", 1.6f}, {"M.(1). N", 2.6f}});
  EXPECT_EQ(d.Calefaccion.Titulo, "Emisiones Calef. 3,2 kgCO2/m2. Detalle opacos");
  EXPECT_EQ(d.Refrigeracion.Titulo, "Emisiones Refrig. 1,0 kgCO2/m2. Detalle opacos");
  EXPECT_EQ(d.Total.Titulo, "Emisiones Totales 4,2 kgCO2/m2. Detalle opacos");
}

TEST_F(DesgloseTest, WindowDetailAndOrientationsLeaveOutZeroWindowSlices) {
  edificio.GetHuecos(0)->Nombre = "Grupo_1";
  Serie("0-N-G-1", "SemiTransp.", "G-1", "1", "NORTE", -2, 0);       // heating only
  Serie("0-Hz-G-1", "SemiTransp.", "G-1", "1", "HORIZONTAL", 0, 4);  // cooling only
  Serie("0-MuroTerreno", "Opacos", "Muros", "MuroTerreno1", "", -2, 0);
  {
    const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Huecos);
    // SH = -0.12, rH = -66.67: window 1.333; SC = 0.08, rC = 50: skylight 2.
    Comprueba(d.Calefaccion, {{"H-Grupo_1.N", 8.0f / 6}});
    Comprueba(d.Refrigeracion, {{"H-Grupo_1.Cl.", 2}});
    Comprueba(d.Total, {{"H-Grupo_1.Cl.", 2}, {"H-Grupo_1.N", 8.0f / 6}});  // registry order
    EXPECT_EQ(d.Calefaccion.Titulo, "Emisiones Calef. 1,3 kgCO2/m2. Detalle huecos");
  }
  const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Orientaciones);
  // Walls one slice per series (the one against the ground by its opaque label), then windows by
  // orientation.
  ASSERT_EQ(d.Calefaccion.Porciones.size(), 3u);
  EXPECT_EQ(d.Calefaccion.Porciones[0].Etiqueta, "Muros.N");
  EXPECT_EQ(d.Calefaccion.Porciones[1].Etiqueta, "M.Terreno1");
  EXPECT_EQ(d.Calefaccion.Porciones[2].Etiqueta, "Huecos.N");
  ASSERT_EQ(d.Refrigeracion.Porciones.size(), 3u);
  EXPECT_EQ(d.Refrigeracion.Porciones[1].Etiqueta, "M.Terreno1");
  EXPECT_FLOAT_EQ(d.Refrigeracion.Porciones[1].Valor, 0) << "a wall slice of 0 stays";
  EXPECT_EQ(d.Refrigeracion.Porciones[2].Etiqueta, "Huecos.Cl");
  EXPECT_NE(d.Total.Titulo.find(" kgCO2/m2. Orientaciones"), std::string::npos);
}

// Two zones: the offices of the fixture (100 m2, heated in hour 1, cooled in hour 4000) and a
// store room of 50 m2 heated alone on a January night, when the offices need nothing. Each has an
// east wall and a north window of the same group. The building is heated in both hours, so the
// store room's losses of its night take their share of the heating CO2 (with the offices' hours
// alone they took none), and every slice of one series names its zone: the same wall of the two
// zones gives two slices a reader tells apart. Slices summed over the zones keep their labels.
TEST_F(DesgloseTest, InABuildingOfSeveralZonesEachSliceNamesItsZoneAndTheHoursAreTheBuildings) {
  constexpr int kNocheDeEnero = 20;
  Recinto& oficinas = *edificio.GetRecinto(0);
  oficinas.Nombre = "Oficinas";
  auto* almacen = new Recinto(oficinas);
  almacen->Nombre = "Almacén";
  almacen->Superficie = 50;
  almacen->DemandaCalefaccion[kEnero] = 0;
  almacen->DemandaRefrigeracion[kJunio] = 0;
  almacen->DemandaCalefaccion[kNocheDeEnero] = -1;
  edificio.AddRecinto(almacen);
  for (Valores* v : {registro.Find("0-Muro1N"), registro.Find("0-Ventilacion")}) v->Recinto = "0";
  Serie("0-Muro1E", "Opacos", "Muros", "Muro1", "ESTE", -2, 0).Recinto = "0";
  Serie("0-N-G-1", "SemiTransp.", "G-1", "1", "NORTE", -1, 0).Recinto = "0";
  Valores& muroAlmacen = Serie("1-Muro1E", "Opacos", "Muros", "Muro1", "ESTE", 0, 0);
  muroAlmacen.Recinto = "1";
  muroAlmacen.Valor[kNocheDeEnero] = -4;
  Valores& ventanaAlmacen = Serie("1-N-G-1", "SemiTransp.", "G-1", "1", "NORTE", 0, 0);
  ventanaAlmacen.Recinto = "1";
  ventanaAlmacen.Valor[kNocheDeEnero] = -1;
  // Heating: the losses of both hours add up to -16 (per 150 m2), so each loss of v takes v / 16
  // of the 8 kg: walls N 1, E 1 and 2 (store room), air 3, windows 0.5 and 0.5. Cooling: the
  // offices' north wall 1 and air 3 of the 4 kg.
  {
    const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Opacos);
    Comprueba(d.Calefaccion,
              {{"M.(1). E (Oficinas)", 1}, {"M.(1). N (Oficinas)", 1}, {"M.(1). E (Almacén)", 2}});
    Comprueba(d.Refrigeracion,
              {{"M.(1). E (Oficinas)", 0}, {"M.(1). N (Oficinas)", 1}, {"M.(1). E (Almacén)", 0}});
    EXPECT_FLOAT_EQ(d.Z, 8) << "the heating pie says the building's heating CO2";
  }
  {
    const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Huecos);
    Comprueba(d.Calefaccion, {{"H-Grupo_1.N (Oficinas)", 0.5f}, {"H-Grupo_1.N (Almacén)", 0.5f}});
  }
  {
    const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::Orientaciones);
    Comprueba(
        d.Calefaccion,
        {{"Muros.E (Oficinas)", 1}, {"Muros.N (Oficinas)", 1}, {"Muros.E (Almacén)", 2}, {"Huecos.N", 1}});
  }
  {
    const DesgloseEmisiones d = CalculaDesglose(edificio, b, registro, VistaDesglose::PorGrupos);
    Comprueba(d.Calefaccion, {{"Cubiertas", 0},
                              {"Muros", 4},
                              {"Suelos", 0},
                              {"Ventilación", 3},
                              {"Puentes T.", 0},
                              {"H-Grupo_1", 1}});
  }
}

TEST(PanelesEmisiones, TheChoiceTheViewAndTheClimateZoneDecideWhatShows) {
  struct Caso {
    int tipo;
    VistaDesglose vista;
    const char* zona;
    bool calef, refrig, total, servicio;
  };
  const Caso casos[] = {
      {0, VistaDesglose::Globales, "B3", true, true, false, false},
      {0, VistaDesglose::Globales, "E1", true, false, false, false},
      {0, VistaDesglose::Huecos, "D1", true, false, false, false},
      {0, VistaDesglose::Opacos, "C1", true, false, false, false},
      {0, VistaDesglose::Opacos, "C2", true, true, false, false},
      {1, VistaDesglose::Globales, "E1", false, false, true, true},
      {1, VistaDesglose::PorGrupos, "B3", false, false, true, false},
      {1, VistaDesglose::Orientaciones, "C1", false, false, true, false},
  };
  for (const Caso& c : casos) {
    const PanelesEmisiones p = CalculaPaneles(c.tipo, c.vista, c.zona);
    EXPECT_EQ(p.Calefaccion, c.calef) << c.tipo << c.zona;
    EXPECT_EQ(p.Refrigeracion, c.refrig) << c.tipo << c.zona;
    EXPECT_EQ(p.Total, c.total) << c.tipo << c.zona;
    EXPECT_EQ(p.Servicio, c.servicio) << c.tipo << c.zona;
  }
}

TEST_F(DesgloseTest, TheCoolingPieIsLeftOutInZonesWithoutSummerSeason) {
  Localizacion l = edificio.GetLocalizacion();
  for (const char* zona : {"E1", "D1", "C1", "B3"}) {
    l.ZonaClimatica = zona;
    edificio.SetLocalizacion(l);
    EXPECT_EQ(CalculaDesglose(edificio, b, registro, VistaDesglose::Globales).RefrigeracionVisible,
              std::string(zona) == "B3")
        << zona;
  }
}

TEST(Ahorros, SavingsAreWholePercentsOfTheBaseAndEmptyWithoutOne) {
  ScopedDecimalSeparator coma{','};
  struct Caso {
    float base, mejorado;
    const char* texto;
  };
  const Caso casos[] = {
      {0, 5, ""},
      {100, 99.6f, "Ahorro: 0 %"},
      {100, 87.4f, "Ahorro: 13 %"},
      {50, 50, "Ahorro: 0 %"},
      {40, 50, "Ahorro: -25 %"},
      {100, 100.3f, "Ahorro: 0 %"},  // no "-0"
      {20, 0, "Ahorro: 100 %"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoAhorro(c.base, c.mejorado), c.texto) << c.base << " " << c.mejorado;
  EXPECT_EQ(TextoClaseAhorro("Actual: ", "C", 22.46f), "Actual: C 22,5");
}

TEST(Ahorros, TheSixQuantitiesComeInTheOrderOfTheCharts) {
  BaseCalculo b;
  b.Mensual(33)[0] = 1;
  b.Mensual(32)[0] = 2;
  b.Mensual(1)[0] = 3;
  b.Mensual(0)[0] = 4;
  b.Mensual(2)[0] = 5;
  b.EmisionesTotales = 6;
  const auto v = ValoresAhorro(b);
  for (int i = 0; i < kNumGraficasAhorro; ++i)
    EXPECT_FLOAT_EQ(v[static_cast<size_t>(i)], static_cast<float>(i + 1));
  EXPECT_STREQ(kGraficasAhorro[3].Titulo, "Emisiones Refrigeración");
  EXPECT_STREQ(kGraficasAhorro[0].Eje, "kWh/m2");
}

}  // namespace
