// Conduction response factors of the zones in the Tf and TRS modes.
#include <numeric>

#include "EnvolventeFixture.h"

namespace {

using F = DatosRecinto::FilaFactores;
using UA = DatosRecinto::CoeficienteUA;

// Suma adds all 24 hourly factors, while SumaRetardos skips index 0 and adds the 23 delayed ones.
double Suma(const float* fila) { return std::accumulate(fila, fila + 24, 0.0); }
double SumaRetardos(const float* fila) { return std::accumulate(fila + 1, fila + 24, 0.0); }

// One exterior wall of 10 m2 facing south.
struct MuroSur : EdificioPrueba {
  // A FactorAlturaNeta of 1 keeps the wall at 10 m2, so its UA is 10 × u.
  explicit MuroSur(float u) {
    Zona().AMUROS1 = 10;
    CambiaBase([&](BaseCalculo& b) {
      b.UMuroExt1 = u;
      b.FactorAlturaNeta = 1;
    });
  }
};

// For U 0.5 the wall's factors sum to −UA: −50.613236 + 45.613236 = −5. Being the only element,
// its row is the whole total row.
TEST(FactoresRespuestaTf, SouthWallOfTheWorkedExample) {
  MuroSur p(0.5f);
  p.calc->CalcFactoresRespuestaTf();
  const Recinto& z = p.Zona();
  const float* muro = z.FactoresRespuesta[F::FilaMurosExtN + 3];
  EXPECT_CERCA(-50.613236, muro[0]);
  EXPECT_CERCA(45.613236, SumaRetardos(muro));
  EXPECT_CERCA(5.0, z.CoeficientesRespuesta[UA::UAMurosExtN + 3]);
  EXPECT_CERCA(5.0, z.CoeficientesRespuesta[UA::UARespuesta]);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(z.FactoresRespuesta[F::FilaTotal][k], muro[k]) << k;
  EXPECT_CERCA(-5.0, Suma(z.FactoresRespuesta[F::FilaTotal]));
}

// With no envelope, only the interior mass and slab rows are filled, each per m2 of the 100 m2
// floor. Every group row and every UA stays 0.
TEST(FactoresRespuestaTf, ZoneWithoutEnvelopeHasOnlyMassAndSlabs) {
  EdificioPrueba p;
  p.calc->CalcFactoresRespuestaTf();
  const Recinto& z = p.Zona();
  for (int f = 0; f <= F::FilaSuelosAdiabaticos; ++f)
    for (int k = 0; k < 24; ++k) ASSERT_EQ(z.FactoresRespuesta[f][k], 0.0f) << f << " " << k;
  for (float ua : z.CoeficientesRespuesta) EXPECT_EQ(ua, 0.0f);
  EXPECT_CERCA(100 * -4.299487, z.FactoresRespuesta[F::FilaMasaInterior][0]);
  EXPECT_CERCA(100 * -15.208361, z.FactoresRespuesta[F::FilaForjadosInteriores][0]);
  EXPECT_CERCA(100 * 0.13555554, z.FactoresRespuesta[F::FilaForjadosInteriores][23]);
}

// The envelope floors (120 m2) exceed the 100 m2 floor area, and the slab area stops at 0 instead
// of going negative.
TEST(FactoresRespuestaTf, FloorsLargerThanTheZoneLeaveNoSlabs) {
  EdificioPrueba p;
  p.Zona().ASUELOTE1 = 60;
  p.Zona().ASUELOEX12 = 60;
  p.calc->CalcFactoresRespuestaTf();
  for (int k = 0; k < 24; ++k) EXPECT_EQ(p.Zona().FactoresRespuesta[F::FilaForjadosInteriores][k], 0.0f);
}

// Every element of every group at once: the zone total is the sum of the groups, the plain groups
// add up to zero, the rescaled ones to minus their conductance.
TEST(FactoresRespuestaTf, InvariantsOverAllGroups) {
  EdificioPrueba p;
  DatosRecinto& r = p.Zona();
  r.AMURON2 = 5, r.AMUROE4 = 7, r.AMUROOL1 = 3, r.AMUROOL12 = 4, r.AMUROTE1 = 6, r.AMUROADI2 = 8;
  r.ACUBIERTAH1 = 20, r.ACUBIERTASO13 = 4, r.ACUBIERTATER2 = 3, r.ACUBIERTAOL12 = 5, r.ACUBIERTAADI = 2;
  r.ASUELOEX1 = 9, r.ASUELOOL1 = 4, r.ASUELOOL22 = 6, r.ASUELOTE13 = 11, r.ASUELOADI = 3;
  p.CambiaBase([](BaseCalculo& b) {
    b.FactorAlturaNeta = 1;
    b.UMuroExt2 = 0.6f, b.UMuroExt4 = 0.4f, b.UMuroOtro3 = 1, b.UMuroOtro7 = 0.8f, b.UTechoExt1 = 0.3f;
    b.UTechoInc3 = 0.45f, b.UTechoTerr2 = 0.9f, b.UTechoVent3 = 0.7f, b.USueloExt1 = 0.5f,
    b.USueloVent1 = 0.6f;
    b.USueloOtro3 = 0.55f;
  });
  p.calc->CalcFactoresRespuestaTf();
  // The conductance is 36.2 in all; the ground and adiabatic elements add nothing to it.
  const double conductancia = 5 * 0.6 + 7 * 0.4 + 3 * 1 + 4 * 0.8 + 20 * 0.3 + 4 * 0.45 + 3 * 0.9 + 5 * 0.7 +
                              9 * 0.5 + 4 * 0.6 + 6 * 0.55;
  EXPECT_CERCA(conductancia, r.CoeficientesRespuesta[UA::UARespuesta]);
  EXPECT_CERCA_TOL(-conductancia, Suma(r.FactoresRespuesta[F::FilaTotal]), 1e-5);
  for (int k = 0; k < 24; ++k) {
    double suma = 0;
    // The total row is the hour-by-hour sum of every group row from FilaMurosExtN to
    // FilaSuelosAdiabaticos.
    for (int f = F::FilaMurosExtN; f <= F::FilaSuelosAdiabaticos; ++f) suma += r.FactoresRespuesta[f][k];
    EXPECT_CERCA(suma, r.FactoresRespuesta[F::FilaTotal][k]);
  }
  for (int f : {F::FilaMurosTerreno, F::FilaMurosAdiabaticos, F::FilaCubiertasAdiabaticas,
                F::FilaSuelosTerreno, F::FilaSuelosAdiabaticos})
    EXPECT_NEAR(0.0, Suma(r.FactoresRespuesta[f]), 1e-4) << f;
  // Partitions to non-habitable spaces give 3 × 1 + 4 × 0.8 = 6.2, and their row sums to −6.2.
  EXPECT_CERCA(-3 - 3.2, Suma(r.FactoresRespuesta[F::FilaMurosLocal]));
  EXPECT_CERCA(6.2, r.CoeficientesRespuesta[UA::UAMurosLocal]);
  EXPECT_EQ(r.CoeficientesRespuesta[UA::UAMurosTerreno], 0.0f);
  EXPECT_EQ(r.CoeficientesRespuesta[UA::UAMurosAdiabaticos], 0.0f);
  EXPECT_EQ(r.CoeficientesRespuesta[UA::UACubiertasAdiabaticas], 0.0f);
  // Slabs: 100 m2 less the envelope floors 9 + 4 + 6 + 11 + 3.
  EXPECT_CERCA(67 * -15.208361, r.FactoresRespuesta[F::FilaForjadosInteriores][0]);
}

// Exterior walls and roofs conduct through the net areas of their series (walls also shrunk by the
// study), the partitions and floors through the zone's areas as entered.
TEST(FactoresRespuestaTf, NetAreasOfWallsAndRoofs) {
  EdificioPrueba p;
  DatosRecinto& r = p.Zona();
  r.AMUROS1 = 10, r.ACUBIERTAH1 = 20, r.ACUBIERTATER = 5, r.AMUROOL1 = 4, r.ASUELOEX1 = 8;
  p.CambiaBase([](BaseCalculo& b) {
    b.FactorAlturaNeta = 0.9f, b.ReduccionMurosMejora = 0.2f;
    b.UMuroExt1 = 0.5f, b.UTechoExt1 = 0.4f, b.UTechoTerr1 = 1, b.UMuroOtro3 = 1, b.USueloExt1 = 1;
  });
  p.calc->CalcFactoresRespuestaTf();
  // Wall: 10 × (1 − 0.2) × 0.9 × 0.5 = 3.6. Roof: 20 × 0.9 × 0.4 = 7.2. The partition and the
  // floor keep their 4 and 8 m2 at U 1.
  EXPECT_CERCA(10 * 0.8 * 0.9 * 0.5, r.CoeficientesRespuesta[UA::UAMurosExtN + 3]);
  EXPECT_CERCA(20 * 0.9 * 0.4, r.CoeficientesRespuesta[UA::UACubiertasExt]);
  EXPECT_CERCA(5 * 0.9, r.CoeficientesRespuesta[UA::UACubiertasTerreno]);
  EXPECT_CERCA(4.0, r.CoeficientesRespuesta[UA::UAMurosLocal]);
  EXPECT_CERCA(8.0, r.CoeficientesRespuesta[UA::UASuelosExt]);
  // At U 0.5 the hour-0 factor is −5.0613236 per m2, here scaled by the 7.2 m2 net area.
  EXPECT_CERCA(10 * 0.8 * 0.9 * -5.0613236, r.FactoresRespuesta[F::FilaMurosExtN + 3][0]);
}

// In TRS mode the wall row is positive and sums to +UA, while the total row carries it negated.
// Halving U halves every factor, e.g. 44.03 becomes 22.02 at hour 0.
TEST(FactoresRespuestaTRS, SouthWallScalesWithItsU) {
  for (const float u : {0.5f, 0.25f}) {
    SCOPED_TRACE(u);
    MuroSur p(u);
    p.calc->CalcFactoresRespuestaTRS();
    const Recinto& z = p.Zona();
    const float* muro = z.FactoresRespuesta[F::FilaMurosExtN + 3];
    EXPECT_DECIMALES(44.03 * u / 0.5, muro[0], 2);
    EXPECT_CERCA(10 * u, Suma(muro));
    EXPECT_CERCA(10 * u, z.CoeficientesRespuesta[UA::UAMurosExtN + 3]);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(z.FactoresRespuesta[F::FilaTotal][k], -muro[k]) << k;
    EXPECT_CERCA(-10 * u, Suma(z.FactoresRespuesta[F::FilaTotal]));
  }
}

TEST(FactoresRespuestaTRS, UnheatedSpaceFactorByAirChangeClass) {
  struct Caso {
    int clase;
    double ua;
  };
  // For the two 20 m2 walls, class 0 gives a UA of 12.5 and class 4 gives 20 × 11/14 ≈ 15.71.
  for (const Caso c : {Caso{0, 12.5}, Caso{4, 20 * 11.0 / 14}}) {
    SCOPED_TRACE(c.clase);
    EdificioPrueba p;
    p.Zona().AMUROOL1 = 20;
    p.Zona().AMUROOL3 = 20;
    p.CambiaBase([](BaseCalculo& b) { b.UMuroOtro3 = 1, b.UMuroExt6 = 1; });
    p.CambiaConstruccion([&](Construccion& k) { k.RenovOtroLocal1 = c.clase; });
    p.calc->CalcFactoresRespuestaTRS();
    EXPECT_CERCA(c.ua, p.Zona().CoeficientesRespuesta[UA::UAMurosLocal]);
    EXPECT_CERCA(c.ua, p.Zona().CoeficientesRespuesta[UA::UARespuesta]);
  }
}

TEST(FactoresRespuestaTRS, RoofSlotsTakeTheirOwnClass) {
  EdificioPrueba p;
  p.Zona().ACUBIERTAOL12 = 20;
  p.Zona().ACUBIERTAOL32 = 20;
  p.CambiaBase([](BaseCalculo& b) { b.UTechoVent3 = 1, b.UTechoVent4 = 1; });
  // Slot 2 reads RenovBuhardilla2, so class 4 gives the same 20 × 11/14 as it does for walls.
  p.CambiaConstruccion([](Construccion& k) { k.RenovBuhardilla1 = 0, k.RenovBuhardilla2 = 4; });
  p.calc->CalcFactoresRespuestaTRS();
  EXPECT_CERCA(20 * 11.0 / 14, p.Zona().CoeficientesRespuesta[UA::UACubiertasLocal]);
}

// A party wall has no UA. Its row is negative at hour 0, but it enters the total with the opposite
// sign.
TEST(FactoresRespuestaTRS, PartyWallReversesInTheTotalOnly) {
  EdificioPrueba p;
  p.Zona().AMUROADI = 10;
  p.calc->CalcFactoresRespuestaTRS();
  const Recinto& z = p.Zona();
  EXPECT_LT(z.FactoresRespuesta[F::FilaMurosAdiabaticos][0], 0.0f);
  EXPECT_GT(z.FactoresRespuesta[F::FilaTotal][0], 0.0f);
  EXPECT_LT(z.FactoresRespuesta[F::FilaMasaInterior][0], 0.0f);
  EXPECT_EQ(z.CoeficientesRespuesta[UA::UARespuesta], 0.0f);
}

TEST(FactoresRespuesta, RunsAreRepeatable) {
  MuroSur p(0.5f);
  p.NuevaZona().AMUROO2 = 4;
  p.calc->CalcFactoresRespuestaTf();
  // The 21 rows × 24 hours are kept from the first Tf run; the TRS run in between must leave no
  // trace on the second Tf run.
  float primera[21][24];
  std::copy(&p.Zona().FactoresRespuesta[0][0], &p.Zona().FactoresRespuesta[0][0] + 21 * 24, &primera[0][0]);
  p.calc->CalcFactoresRespuestaTRS();
  p.calc->CalcFactoresRespuestaTf();
  for (int f = 0; f < 21; ++f)
    for (int k = 0; k < 24; ++k) ASSERT_EQ(primera[f][k], p.Zona().FactoresRespuesta[f][k]);
  EXPECT_CERCA(0.0, p.Zona(1).CoeficientesRespuesta[UA::UARespuesta]);  // no U for wall type 2
}

}  // namespace
