// The envelope preparation and solar steps together with the hourly opaque flows, the zone balance
// and the annual loop.
#include <cmath>
#include <string>

#include "EnvolventeFixture.h"
#include "core/model/composicion.h"

namespace {

double Suma24(const float* fila) {
  double s = 0;
  for (int k = 0; k < 24; ++k) s += fila[k];
  return s;
}

// Exterior walls and roofs of every kind the equivalent temperatures reach, with their U.
struct EnvolventeExterior : EdificioPrueba {
  double UA = 0;  // W/K over the net areas
  EnvolventeExterior() {
    DatosRecinto& r = Zona();
    r.AMURON1 = 10;
    r.AMUROS2 = 20, r.AMUROS2Var = 5;
    r.AMUROE4 = 8, r.AMUROE4Var = 8;
    r.ACUBIERTAH1 = 30, r.ACUBIERTAH2 = 10;
    r.ACUBIERTAS12 = 8;
    r.ACUBIERTATER = 5;
    const struct {
      int slot;
      float u;
    } slots[] = {{0, 0.5f}, {1, 0.7f}, {3, 1.2f}, {15, 0.4f}, {19, 0.9f}, {21, 1.5f}};
    for (const auto& s : slots) edificio->GetComposicion(s.slot)->U = s.u;
    CambiaBase([](BaseCalculo& b) { b.ReduccionMurosMejora = 0.1f; });
    calc->CalcTotalesEdificio();
    calc->CreateValoresOpacos(registro);
    calc->CalcTransmitancias();
    calc->CreateValoresCargas(registro);
    calc->CalcFactoresRespuestaTf();
    const double fn = Base().FactorAlturaNeta, fm = 0.9 * fn;
    UA = 10 * fm * 0.5 + 20 * fm * 0.7 + 8 * fm * 1.2 + 30 * fn * 0.4 + 8 * fn * 0.9 + 5 * fn * 1.5;
  }
};

// Under constant outdoor conditions a zone held at 20 degC takes from its opaque envelope
// U x A x (equivalent temperature - 20): the flows of the equivalent temperatures (stored minus
// 22.5 degC) and the response, whose factors add up to minus the conductance, make it together.
TEST(BalanceEnvolvente, SteadyOpaqueFlowIsUATimesTheTemperatureDifference) {
  for (const float equivalente : {5.0f, 35.0f}) {
    SCOPED_TRACE(equivalente);
    EnvolventeExterior p;
    calculo& c = *p.calc;
    for (int h = 1; h <= 30; ++h) {
      for (float* serie :
           {c.MLIGERON, c.MLIGEROO, c.MLIGEROSO, c.MLIGEROS, c.MLIGEROSE, c.MLIGEROE, c.CLIGEROH, c.CLIGERON,
            c.CLIGEROO, c.CLIGEROSO, c.CLIGEROS, c.CLIGEROSE, c.CLIGEROE, c.CLIGEROSS, c.SUELOEXT})
        serie[h] = equivalente - 22.5f;
      c.TSE[h] = equivalente;
      c.TConsignaCalef[h] = 20;
      c.TConsignaRefrig[h] = 20;
    }
    for (int h = 1; h <= 30; ++h) {
      c.CalcFlujosOpacosHora(h, 0, p.registro);
      float calefaccion = 0, refrigeracion = 0;
      c.CalcBalanceRecintoTf(p.registro, "B3", 0, h, 0, 0, 0, calefaccion, refrigeracion);
      const Recinto& z = p.Zona();
      ASSERT_EQ(z.Tf[h], 20.0f);
      EXPECT_CERCA_TOL(p.UA * (equivalente - 20), z.DemandaCalefaccion[h] + z.DemandaRefrigeracion[h], 1e-4)
          << "hour " << h;
    }
  }
}

// A whole year on a small building: every step of the envelope and the sun runs in the loop.
TEST(BalanceEnvolvente, AnnualRunFillsTheWindowSeries) {
  EdificioPrueba p;
  p.CambiaLocalizacion([](Localizacion& l) {
    l.Latitud = 39.48f;
    l.Altitud = 8;
    l.ZonaClimatica = "B3";
  });
  Recinto& z = p.Zona();
  z.AMUROS1 = 30;
  z.AMURON1 = 30;
  z.ACUBIERTAH1 = 100;
  z.ASUELOTE1 = 100;
  z.PerimetroSueloTerreno = 40;
  for (int slot : {0, 15, 31}) p.edificio->GetComposicion(slot)->U = 0.5f;
  p.CambiaConstruccion([](Construccion& k) {
    k.ULCubiertas = 0.2f, k.ULSueloTerreno = 0.15f, k.ULVentanas = 0.1f, k.ULEsquinaSaliente = 0.1f;
  });
  Huecos& g = p.Grupo();
  g.Ancho = 1.2f;
  g.Alto = 1.5f;
  g.LongitudAlero = 0.5f;
  ColumnaHuecos* sur = g.GetColumna(3);
  sur->AddHuecos(2, &z);
  sur->AlturaObstaculo[1] = 8;
  sur->DistanciaObstaculo[1] = 10;
  g.GetColumna(0)->AddHuecos(1, &z);
  calculo& c = *p.calc;
  for (int h = 1; h <= calculo::kHorasAnio; ++h) {
    const int horaDia = (h - 1) % 24 + 1;
    const float sol = horaDia >= 8 && horaDia <= 18 ? 300.0f : 0.0f;
    for (float* serie : {c.IRADN, c.IRADO, c.IRADSO, c.IRADS, c.IRADSE, c.IRADE, c.IRADH}) serie[h] = sol;
    c.TSE[h] = 10;
    c.TConsignaCalef[h] = 20;
    c.TConsignaRefrig[h] = 25;
  }
  c.RunBucleHorario(p.registro);

  const Valores* ventanas = p.registro.Find("0-S-G-1");
  ASSERT_NE(ventanas, nullptr);
  EXPECT_GT(ventanas->AreaSombra, 0.0f);  // December: obstacle and overhang
  EXPECT_LE(ventanas->AreaSombra, ventanas->Area);
  const Valores* norte = p.registro.Find("0-N-G-1");
  ASSERT_NE(norte, nullptr);
  EXPECT_GT(norte->Valor[12], 0.0f);  // sun and window conduction; at night conduction only
  EXPECT_LT(norte->Valor[3], 0.0f);
  EXPECT_GT(z.CoeficientePuentes, 0.0f);
  EXPECT_GT(z.CoeficientesTerreno[0], 0.0f);
  EXPECT_GT(z.UHuecosInvierno[12], 0.0f);
  EXPECT_CERCA(-Suma24(z.FactoresRespuesta[0]), z.CoeficientesRespuesta[0]);
  double calefaccion = 0;
  for (int h = 1; h <= calculo::kHorasAnio; ++h) {
    ASSERT_TRUE(std::isfinite(z.Tf[h])) << h;
    ASSERT_TRUE(std::isfinite(ventanas->Valor[h])) << h;
    calefaccion += z.DemandaCalefaccion[h];
  }
  EXPECT_LT(calefaccion, 0.0);
}

}  // namespace

namespace {

// Horizontal skylights live in column 7 of their group: the hour's conduction through them must
// reach their series like that of any window.
TEST(BalanceEnvolvente, HorizontalSkylightsConductThroughColumnSeven) {
  EdificioPrueba p;
  Recinto& z = p.Zona();
  z.ACUBIERTAH1 = 100;
  p.edificio->GetComposicion(0)->U = 0.5f;
  Huecos& g = p.Grupo();
  g.Ancho = 1.0f;
  g.Alto = 1.0f;
  g.GetColumna(7)->AddHuecos(2, &z);
  calculo& c = *p.calc;
  // Without the penalty of the yearly demand, which would scale the hour's series.
  p.modos.RGPenalizacion = 1;
  for (int h = 1; h <= calculo::kHorasAnio; ++h) {
    c.TSE[h] = 0;
    c.TConsignaCalef[h] = 20;
    c.TConsignaRefrig[h] = 25;
  }
  c.RunBucleHorario(p.registro);
  const Valores* lucernarios = p.registro.Find("0-LH-G-1");
  ASSERT_NE(lucernarios, nullptr);
  // Held at 20 C with 0 C outside and no sun: a steady loss of area x U x 20 through the skylights.
  const float esperado = -g.GetColumna(7)->Area * g.UHorariaInvierno[1] * 20.0f;
  EXPECT_LT(esperado, 0.0f);
  EXPECT_CERCA_TOL(esperado, lucernarios->Valor[100], 1e-2);
}

}  // namespace
