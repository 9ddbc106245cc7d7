// Opaque heat flows of the hour: element values, non-habitable spaces, floor factors, ground flow,
// and the registry left as the element catalogue made it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/engine/CalculoPrueba.h"

using namespace calculo_prueba;

// Each row gives the two side inputs and the expected factor for classes 0 to 4, within 5e-4. With
// both inputs 1 the factor rises with the class, from 0.625 to 0.786. A zero second input lowers
// every class. A zero first input gives 1, and both zero give 0.
TEST(LocalNoHabitable, FactorDeReduccionPorClase) {
  struct Caso {
    float hiu, hue;
    float b[5];  // classes 0..4
  } casos[] = {
      {1, 1, {0.625f, 0.649f, 0.673f, 0.737f, 0.786f}},
      {1, 0, {0.28f, 0.313f, 0.346f, 0.434f, 0.5f}},
      {0, 1, {1, 1, 1, 1, 1}},
      {0, 0, {0, 0, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(calculo::CalcFactorLocalNoHab(c.hiu, c.hue, k), c.b[k], 5e-4)
          << c.hiu << " " << c.hue << " " << k;
    }
  }
  // A class outside 0..4 counts as the nearest one.
  EXPECT_EQ(calculo::CalcFactorLocalNoHab(1, 1, -3), calculo::CalcFactorLocalNoHab(1, 1, 0));
  EXPECT_EQ(calculo::CalcFactorLocalNoHab(1, 1, 9), calculo::CalcFactorLocalNoHab(1, 1, 4));
}

// The expected tables are linear between 20 and 25 degC and flat outside. The plain factor rises
// 0.2 per degree from 0.5: 22.5 gives 0.5 + 2.5 x 0.2 = 1.0. The mode factor rises 0.27 per degree
// from 0.15: 21 gives 0.42. Both reach 1.5 at 25.
TEST(FactorTemperatura, SuelosSegunLaHoraAnterior) {
  const float temperaturas[] = {15, 20, 21, 22.5f, 24, 25, 30};
  const float normal[] = {0.5f, 0.5f, 0.7f, 1.0f, 1.3f, 1.5f, 1.5f};
  const float bajo[] = {0.15f, 0.15f, 0.42f, 0.825f, 1.23f, 1.5f, 1.5f};
  for (int modoTrabajo = 0; modoTrabajo < 5; ++modoTrabajo) {
    ModoCalculo modo(modoTrabajo);
    // Only work modes 3 and 4 switch the mode-dependent factor to the lower table; in modes 0, 1
    // and 2 it must match the plain factor.
    const bool tf23 = modoTrabajo == 3 || modoTrabajo == 4;
    Prueba p(modo);
    for (int i = 0; i < 7; ++i) {
      // Hour 10 reads the zone temperature stored at index 9, the hour before it, so that is the
      // slot each case writes.
      p.Zona().Tf[9] = temperaturas[i];
      // The plain factor ignores the work mode, so it is checked against the normal table in every
      // mode.
      EXPECT_NEAR(p.calc->GetFactorTempRecinto(10, 0), normal[i], 1e-6) << temperaturas[i];
      EXPECT_NEAR(p.calc->GetFactorTempRecintoModo(10, 0), tf23 ? bajo[i] : normal[i], 1e-6)
          << modoTrabajo << " " << temperaturas[i];
    }
    p.Zona().Tf[0] = 30;  // never read: hour 1 takes 20 degC
    EXPECT_FLOAT_EQ(p.calc->GetFactorTempRecinto(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(p.calc->GetFactorTempRecintoModo(1, 0), tf23 ? 0.15f : 0.5f);
  }
}

TEST(FlujoTerreno, MesDelAnio) {
  // hg 10, hpi 2, hpe 3, mean 15, amplitudes 3 and 8, January: -(70 - 6 + 24 cos(-pi/6)).
  EXPECT_NEAR(calculo::CalcFlujoTerrenoSuelo(10, 2, 3, 15, 3, 8, 1), -84.78f, 0.01f);
  // The wall and floor variants must give equal results for equal inputs.
  EXPECT_EQ(calculo::CalcFlujoTerrenoMuro(10, 2, 3, 15, 3, 8, 1),
            calculo::CalcFlujoTerrenoSuelo(10, 2, 3, 15, 3, 8, 1));
  // Only the periodic parts: c1 = cos((m-1) 2pi/12), c2 = cos((m-2) 2pi/12).
  struct Caso {
    int hora;
    float c1, c2;
  } casos[] = {{1, 1, 0.866f}, {744, 1, 0.866f}, {2200, 0, 0.5f}, {4345, -1, -0.866f}};
  for (const Caso& c : casos) {
    // A mean of 22 with a steady coefficient of 0 leaves only the internal periodic term, which
    // equals c1 when its coefficient and swing are 1. The next line keeps only the external term,
    // which enters with a minus sign.
    EXPECT_NEAR(calculo::CalcFlujoTerrenoMuro(0, 1, 0, 22, 1, 1, c.hora), c.c1, 1e-3) << c.hora;
    EXPECT_NEAR(calculo::CalcFlujoTerrenoMuro(0, 0, 1, 22, 1, 1, c.hora), -c.c2, 1e-3) << c.hora;
  }
  EXPECT_LT(calculo::CalcFlujoTerrenoMuro(5, 0, 0, 15, 3, 8, 100), 0);  // a loss below 22 degC
}

namespace {

// Fixture with its own registry and an empty BaseCalculo, so every U-value starts at its default
// and a case sets only the ones it needs.
struct ZonaOpaca : Prueba {
  Registrador reg;
  explicit ZonaOpaca(const ModosTrabajo& modos = ModosTrabajo()) : Prueba(modos) { BaseVacia(); }
  void BaseVacia() { calc->SetBaseCalculo(BaseCalculo()); }
  // Sets one float member through a pointer to member. The base is read and written back as a
  // whole copy, so the other members keep their values.
  void U(float BaseCalculo::*campo, float valor) {
    BaseCalculo b = calc->GetBaseCalculo();
    b.*campo = valor;
    calc->SetBaseCalculo(b);
  }
  // Adds zone 0's entry in group Opacos with the element's area and shaded area. It puts -12345 in
  // hour 1 so a test can tell whether the step wrote there.
  Valores& Elemento(const std::string& sufijo, float area, float sombra) {
    Valores& v = Serie(reg, 0, sufijo, "Opacos");
    v.Area = area;
    v.AreaSombra = sombra;
    v.Valor[1] = -12345;  // what a step that skips the element leaves
    return v;
  }
  // Runs the opaque step for hour 1 and zone 0 over the fixture's registry and returns hour 1 of
  // that zone-0 entry. Find is dereferenced unchecked, so the entry must exist.
  float Corre(const std::string& sufijo) {
    calc->CalcFlujosOpacosHora(1, 0, reg);
    return reg.Find("0" + sufijo)->Valor[1];
  }
};

}  // namespace

// Each case prepares a fresh zone in mode 0 and compares hour 1 of one entry. The tolerance is
// 1e-4 relative plus 1e-5 absolute, so a zero expectation still tolerates tiny noise.
TEST(FlujosOpacos, ValoresDeLosElementos) {
  ModoCalculo modo(0);
  struct Caso {
    const char* nombre;
    std::function<void(ZonaOpaca&)> prepara;
    const char* sufijo;
    float esperado;
  } casos[] = {
      {"cubierta horizontal",
       [](ZonaOpaca& z) {
         z.Zona().ACUBIERTAH1 = 10;
         // The element's own areas split the flow. Its 2 m2 in shadow take SUELOEXT 5 and the
         // other 8 m2 take CLIGEROH 30, so (10 + 240) x 0.5 = 125.
         z.Elemento("-CubHzExt", 10, 2);
         z.U(&BaseCalculo::UTechoExt1, 0.5f);
         z.calc->SUELOEXT[1] = 5;
         z.calc->CLIGEROH[1] = 30;
       },
       "-CubHzExt", (2 * 5 + 8 * 30) * 0.5f},
      {"cubierta horizontal tipo 3",
       [](ZonaOpaca& z) {
         // A zone area of 1 still lets the element's 10 m2 count in full: 10 x CLIGEROH 3 x U 2 =
         // 60.
         z.Zona().ACUBIERTAH13 = 1;
         z.Elemento("-CubHzExt3", 10, 0);
         z.U(&BaseCalculo::UTechoExt3, 2);
         z.calc->CLIGEROH[1] = 3;
       },
       "-CubHzExt3", 60},
      {"cubierta inclinada norte usa CLIGERON",
       [](ZonaOpaca& z) {
         z.Zona().ACUBIERTAN1 = 1;
         // North-facing inclined roofs read CLIGERON for the sunlit part; the 99 in CLIGEROH would
         // show if the horizontal series were used. The result is 1 x 1 + 3 x 10 = 31.
         z.Elemento("-CubIncli30N", 4, 1);
         z.U(&BaseCalculo::UTechoInc1, 1);
         z.calc->SUELOEXT[1] = 1;
         z.calc->CLIGERON[1] = 10;
         z.calc->CLIGEROH[1] = 99;
       },
       "-CubIncli30N", 1 * 1 + 3 * 10},
      {"cubierta inclinada sureste tipo 2",
       [](ZonaOpaca& z) {
         z.Zona().ACUBIERTASE12 = 1;
         z.Elemento("-CubIncli30SE2", 4, 0);
         z.U(&BaseCalculo::UTechoInc2, 1);
         z.calc->CLIGEROSE[1] = 7;
       },
       "-CubIncli30SE2", 28},
      {"muro oeste",
       [](ZonaOpaca& z) {
         z.Zona().AMUROO1 = 10;
         // For walls the shaded part reads MLIGERON, not SUELOEXT: 4 m2 x 10 + 6 m2 x MLIGEROO 20
         // = 160.
         z.Elemento("-Muro1O", 10, 4);
         z.U(&BaseCalculo::UMuroExt1, 1);
         z.calc->MLIGERON[1] = 10;
         z.calc->MLIGEROO[1] = 20;
       },
       "-Muro1O", 160},
      {"muro norte no lee la parte en sombra",
       [](ZonaOpaca& z) {
         z.Zona().AMURON1 = 10;
         // On a north wall both parts read MLIGERON, so 10 m2 x 10 gives 100 whatever the shaded
         // area.
         z.Elemento("-Muro1N", 10, 4);
         z.U(&BaseCalculo::UMuroExt1, 1);
         z.calc->MLIGERON[1] = 10;
       },
       "-Muro1N", 100},
      {"muro sur tipo 5",
       [](ZonaOpaca& z) {
         z.Zona().AMUROS5 = 1;
         // 1 m2 shaded at MLIGERON 1 and 2 m2 at MLIGEROS 4, each times U 2, gives 2 + 16 = 18.
         z.Elemento("-Muro5S", 3, 1);
         z.U(&BaseCalculo::UMuroExt5, 2);
         z.calc->MLIGERON[1] = 1;
         z.calc->MLIGEROS[1] = 4;
       },
       "-Muro5S", 1 * 1 * 2 + 2 * 4 * 2},
      {"cubierta enterrada",
       [](ZonaOpaca& z) {
         z.Zona().ACUBIERTATER2 = 1;
         // A buried roof ignores the shade split: all 6 m2 take SUELOEXT -4, times U 0.5, giving
         // -12.
         z.Elemento("-CubTerreno2", 6, 2);
         z.U(&BaseCalculo::UTechoTerr2, 0.5f);
         z.calc->SUELOEXT[1] = -4;
       },
       "-CubTerreno2", -12},
      {"cubierta bajo local no habitable",
       [](ZonaOpaca& z) {
         z.Zona().ACUBIERTAOL1 = 10;
         z.Zona().ACUBIERTAOL3 = 10;
         // Element area 0 shows that a zone area of 10 is used for a roof under a non-habitable
         // space. It takes b 0.625, the class 0 value of the table above with both inputs present.
         // So 10 x 0.625 x CLIGEROH 8 x U 0.1 = 5.
         z.Elemento("-CubAbuarL_B", 0, 0);
         z.U(&BaseCalculo::UTechoVent1, 0.1f);
         z.U(&BaseCalculo::UTechoVent2, 0.1f);
         z.calc->CLIGEROH[1] = 8;
       },
       "-CubAbuarL_B", 10 * (0.625f * 8) * 0.1f},
      {"muro a local no habitable, clase 4",
       [](ZonaOpaca& z) {
         Construccion c = z.edificio.GetConstruccion();
         // RenovOtroLocal2 selects class 4. The expectation writes b as 1.1 x 2.5 x 2 / (2 + 2.5 x
         // 2) = 0.786, the class 4 value of the table above. The temperature is the mean of the
         // four wall series, (1 + 2 + 3 + 6) / 4 = 3. So 2 m2 x 3 x 0.786 x U 1 is about 4.71.
         c.RenovOtroLocal2 = 4;
         z.edificio.SetConstruccion(c);
         z.Zona().AMUROOL12 = 2;
         z.Zona().AMUROOL32 = 2;
         z.Elemento("-MuroLocalNoHabL_N2", 0, 0);
         z.U(&BaseCalculo::UMuroOtro7, 1);
         z.U(&BaseCalculo::UMuroExt7, 1);
         z.calc->MLIGERON[1] = 1;
         z.calc->MLIGEROS[1] = 2;
         z.calc->MLIGEROE[1] = 3;
         z.calc->MLIGEROO[1] = 6;
       },
       "-MuroLocalNoHabL_N2", 2 * (12 * (1.1f * 2.5f * 2 / (2 + 2.5f * 2)) * 0.25f) * 1},
      {"suelo exterior con el factor de la hora anterior",
       [](ZonaOpaca& z) {
         // At hour 1 the floor factor is 0.5, since the hour before counts as 20 degC as the
         // temperature test shows. So 8 m2 x 0.5 x SUELOEXT -10 x U 0.5 = -20.
         z.Zona().ASUELOEX12 = 8;
         z.Elemento("-SueloExt2", 0, 0);
         z.U(&BaseCalculo::USueloExt2, 0.5f);
         z.calc->SUELOEXT[1] = -10;
       },
       "-SueloExt2", 8 * (0.5f * -10) * 0.5f},
      {"suelo sobre local no habitable",
       [](ZonaOpaca& z) {
         z.Zona().ASUELOOL1 = 4;
         z.Elemento("-SueloLocalNoHabL_N", 0, 0);
         z.U(&BaseCalculo::USueloVent1, 1);  // no outer side: b = 0.28
         z.calc->SUELOEXT[1] = -10;
       },
       "-SueloLocalNoHabL_N", 4 * (0.28f * -10) * 1},
      {"suelo sobre camara sanitaria",
       [](ZonaOpaca& z) {
         // The crawl space takes 0.35 as its factor instead of a table value: 10 x 0.35 x -10 =
         // -35.
         z.Zona().ASUELOOL22 = 10;
         z.Elemento("-SueloVacioSanitario2", 0, 0);
         z.U(&BaseCalculo::USueloOtro3, 1);
         z.calc->SUELOEXT[1] = -10;
       },
       "-SueloVacioSanitario2", 10 * (0.35f * -10) * 1},
      {"muro enterrado: permanente 3, periodico interior 5, exterior 4",
       [](ZonaOpaca& z) {
         z.Zona().AMUROTE1 = 1;
         z.Elemento("-MuroTerreno", 0, 0);
         // Indices 3, 4 and 5 hold the buried wall's steady, external periodic and internal
         // periodic coefficients. They reach the ground function as 10, 2 (internal) and 3
         // (external), with the climate's mean 15 and swing 8.
         z.Zona().CoeficientesTerreno[3] = 10;
         z.Zona().CoeficientesTerreno[4] = 3;  // external periodic
         z.Zona().CoeficientesTerreno[5] = 2;  // internal periodic
         DatosClimaticos d = z.edificio.GetDatosClimaticos();
         d.TempMediaAnual = 15;
         d.OscilacionMaxima = 8;
         z.edificio.SetDatosClimaticos(d);
       },
       "-MuroTerreno", calculo::CalcFlujoTerrenoMuro(10, 2, 3, 15, 3, 8, 1)},
      {"suelo en contacto con el terreno 3",
       [](ZonaOpaca& z) {
         z.Zona().ASUELOTE13 = 1;
         z.Elemento("-SueloTerreno3", 0, 0);
         // Floor type 3 takes its coefficients from indices 12, 13 and 14, and its flow is half
         // that of the floor function for the same inputs.
         z.Zona().CoeficientesTerreno[12] = 10;
         z.Zona().CoeficientesTerreno[13] = 3;
         z.Zona().CoeficientesTerreno[14] = 2;
         DatosClimaticos d = z.edificio.GetDatosClimaticos();
         d.TempMediaAnual = 15;
         d.OscilacionMaxima = 8;
         z.edificio.SetDatosClimaticos(d);
       },
       "-SueloTerreno3", 0.5f * calculo::CalcFlujoTerrenoSuelo(10, 2, 3, 15, 3, 8, 1)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ZonaOpaca z(modo);
    c.prepara(z);
    EXPECT_NEAR(z.Corre(c.sufijo), c.esperado, 1e-4 * std::fabs(c.esperado) + 1e-5);
  }
}

TEST(FlujosOpacos, ElementoOmitidoSeDejaComoEstaba) {
  ModoCalculo modo(0);
  {
    // The area test fails: the entry keeps its value.
    ZonaOpaca z(modo);
    // No zone area is set for this wall, so the element is skipped even with U and MLIGEROS set,
    // and the sentinel -12345 survives.
    z.Elemento("-Muro1S", 10, 0);
    z.U(&BaseCalculo::UMuroExt1, 1);
    z.calc->MLIGEROS[1] = 10;
    EXPECT_EQ(z.Corre("-Muro1S"), -12345);
  }
  {
    // Beside a non-habitable space with both U-values 0: skipped although the entry exists.
    ZonaOpaca z(modo);
    z.Zona().ASUELOOL1 = 4;
    z.Zona().ASUELOOL3 = 4;
    z.Elemento("-SueloLocalNoHabL_N", 0, 0);
    EXPECT_EQ(z.Corre("-SueloLocalNoHabL_N"), -12345);
  }
}

TEST(FlujosOpacos, NuncaCreaSeriesQueNoEstanEnElRegistro) {
  ModoCalculo modo(0);
  ZonaOpaca z(modo);
  // Areas and U-values are set but the registry is empty: the step writes only into entries that
  // already exist and adds none.
  z.Zona().ACUBIERTAH1 = 10;
  z.Zona().AMURON1 = 10;
  z.Zona().ASUELOTE1 = 10;
  z.U(&BaseCalculo::UTechoExt1, 1);
  z.U(&BaseCalculo::UMuroExt1, 1);
  z.calc->CalcFlujosOpacosHora(1, 0, z.reg);
  EXPECT_TRUE(z.reg.Series.empty());
  // Another zone's entries are not written.
  Valores& otra = Serie(z.reg, 1, "-CubHzExt", "Opacos");
  otra.Area = 10;
  z.calc->CLIGEROH[1] = 10;
  z.calc->CalcFlujosOpacosHora(1, 0, z.reg);
  EXPECT_EQ(otra.Valor[1], 0);
  EXPECT_EQ(z.reg.Series.size(), 1u);
}
