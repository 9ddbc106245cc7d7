// U-values of the element slots and the ground, crawl-space and unheated-space tables.
#include <string>

#include "EnvolventeFixture.h"
#include "core/model/composicion.h"

namespace {

// Table lookups at their edges and worked points.
TEST(TablasEnvolvente, GroundFloorsDownToHalfAMetre) {
  EdificioPrueba p;
  calculo& c = *p.calc;
  // Each case gives B', the insulation depth D and its resistance Ra to the ground-floor table,
  // and says which U it should read.
  struct Caso {
    float bPrima, d, ra;
    double esperado;
  };
  // Values past the edges clamp: B' 40 reads like 20, B' 0.2 like 1, and D 3 like 1.5. With D 0,
  // Ra is ignored, so Ra 2 still gives 0.85. Between points the value is interpolated: D 0.25 at
  // Ra 1 gives 0.745, halfway between 0.85 at D 0 and the 0.64 that the Periferico case below
  // reads at D 0.5.
  for (const Caso k : {Caso{5, 0, 0, 0.85}, Caso{1, 0, 0, 2.35}, Caso{20, 0, 0, 0.30}, Caso{40, 0, 0, 0.30},
                       Caso{5, 0, 2.0f, 0.85}, Caso{5, 1.5f, 1.0f, 0.55}, Caso{5, 0.25f, 1.0f, 0.745},
                       Caso{5, 3.0f, 1.0f, 0.55}, Caso{7, 1.5f, 0.5f, 0.10}, Caso{0.2f, -1, -1, 2.35},
                       Caso{5.5f, 0, 0, 0.795}, Caso{5, 0.5f, 0.75f, 0.665}, Caso{5, 1.5f, 3, 0.44}})
    EXPECT_CERCA(k.esperado, c.GetUSueloTerrenoPeriferico(k.bPrima, k.d, k.ra))
        << "B' " << k.bPrima << " D " << k.d << " Ra " << k.ra;
}

TEST(TablasEnvolvente, BuriedFloorsWallsCrawlSpacesAndUnheatedSpaces) {
  EdificioPrueba p;
  calculo& c = *p.calc;
  // E4: below B' 5 the first row; the depth picks a group; Rf above 1.5 the last column.
  EXPECT_CERCA(0.64, c.GetUSueloTerreno(3, 0.8f, 0));
  EXPECT_CERCA(0.54, c.GetUSueloTerreno(5, 1.5f, 0));
  EXPECT_CERCA(0.42, c.GetUSueloTerreno(5, 2.5f, 0));
  EXPECT_CERCA(0.35, c.GetUSueloTerreno(5, 4, 0));
  EXPECT_CERCA(0.39, c.GetUSueloTerreno(5, 0.3f, 2));
  EXPECT_CERCA(0.24, c.GetUSueloTerreno(25, 1, 0));
  // B' 5.5 falls between two rows, so the value is interpolated rather than taken from either row.
  EXPECT_CERCA(0.605, c.GetUSueloTerreno(5.5f, 1, 0));
  // E5: rows by Rm, columns by depth.
  EXPECT_CERCA(2.20, c.GetUMuroTerreno(1, 0));
  EXPECT_CERCA(3.05, c.GetUMuroTerreno(0.3f, 0));
  EXPECT_CERCA(0.71, c.GetUMuroTerreno(10, 0));
  EXPECT_CERCA(0.24, c.GetUMuroTerreno(10, 5));
  EXPECT_CERCA(1.84, c.GetUMuroTerreno(1.5f, 0));
  // A depth of 0.25 lies between the first two depth columns, so 1.595 is read between 2.20 at
  // depth 0 and the next column.
  EXPECT_CERCA(1.595, c.GetUMuroTerreno(1, 0.25f));
  // E7: rows by ratio, columns by insulation case and ventilation.
  EXPECT_CERCA(0.94, c.GetCoefReduccionNoHab("= Aislado", "Poco Vent", 0.1f));
  // A ratio of 0.1 reads as the first row, 0.25, so it gives the same 0.94.
  EXPECT_CERCA(0.94, c.GetCoefReduccionNoHab("= Aislado", "Poco Vent", 0.25f));
  EXPECT_CERCA(0.895, c.GetCoefReduccionNoHab("= Aislado", "Poco Vent", 0.375f));
  EXPECT_CERCA(0.43, c.GetCoefReduccionNoHab("= Aislado", "Poco Vent", 3.0f));
  // Above a ratio of 3 the value steps straight to the last row, from 0.43 at 3.0 to 0.39 at 3.01,
  // with no interpolation. This is the 0.39 that an unheated space with no outside area gets
  // further down.
  EXPECT_CERCA(0.39, c.GetCoefReduccionNoHab("= Aislado", "Poco Vent", 3.01f));
  EXPECT_CERCA(0.90, c.GetCoefReduccionNoHab("+ Aislado", "Muy Vent", 10));
  EXPECT_CERCA(0.28, c.GetCoefReduccionNoHab("- Aislado", "Poco Vent", 10));
  EXPECT_CERCA(0.50, c.GetCoefReduccionNoHab("- Aislado", "Muy Vent", 10));
  // E9: rows by B', columns by Rf.
  EXPECT_CERCA(2.63, c.GetUSueloVacioSanitario(0, 2));
  EXPECT_CERCA(0.35, c.GetUSueloVacioSanitario(2.5f, 5));
  EXPECT_CERCA(0.35, c.GetUSueloVacioSanitario(4, 5));
  EXPECT_CERCA(0.79, c.GetUSueloVacioSanitario(0, 50));
  EXPECT_CERCA(1.885, c.GetUSueloVacioSanitario(0.25f, 5));
}

// A building with one composition per slot that the test gives a U.
struct Transmitancias : EdificioPrueba {
  // Writes the U of a slot's composition. The tests read slot 5 back as a buried wall, 27 and 28
  // as an unheated space, 31 to 33 as ground floors and 40 as a crawl space.
  void U(int slot, float u) { edificio->GetComposicion(slot)->U = u; }
  void Calcula() { calc->CalcTransmitancias(); }
};

TEST(Transmitancias, UndefinedSlotsGiveZeroAndKeepDerivedFields) {
  Transmitancias p;
  p.CambiaBase([](BaseCalculo& b) {
    // All 46 slots and three derived fields are first set to values that the calculation must
    // either overwrite or leave alone.
    for (int s = 0; s < 46; ++s) b.UComposicion(s) = 9;
    b.bTechoVent1 = 0.5f, b.RMuroTerr1 = 0.7f, b.UEqSueloTerr2 = 0.3f;
  });
  p.Calcula();
  const BaseCalculo b = p.Base();
  // Slots given no U come out 0 over the 9, while the derived fields that no slot feeds keep their
  // preset values.
  for (int s = 0; s < 46; ++s) EXPECT_EQ(b.UComposicion(s), 0.0f) << s;
  EXPECT_EQ(b.bTechoVent1, 0.5f);
  EXPECT_EQ(b.RMuroTerr1, 0.7f);
  EXPECT_EQ(b.UEqSueloTerr2, 0.3f);
}

TEST(Transmitancias, FilmsAndAddedResistanceBySlot) {
  struct Caso {
    const char* nombre;
    int slot;
    float u0;
    const char* uReal;
    float rCubiertas, rMuros, rSuelos;
    double esperado;
  };
  // With "No" the stored U gets films: 1/0.5 = 2, less 0.17, plus 0.21 and the floor's added 1,
  // gives 1/3.04. With "Si" the U stands, yet an added resistance still applies: 1/(2 + 1) = 1/3
  // for the exterior wall. A U of 50 is kept, because 1/50 = 0.02 is already below the 0.17 it
  // would lose.
  const Caso casos[] = {
      {"stored U as it stands", 15, 0.5f, "Si", 0, 0, 0, 0.5},
      {"horizontal roof with films", 15, 0.5f, "No", 0, 0, 0, 1 / 1.97},
      {"exterior wall keeps its U", 2, 0.5f, "No", 0, 0, 0, 0.5},
      {"exterior wall with study resistance", 0, 0.5f, "Si", 0, 1.0f, 0, 1.0 / 3},
      {"party wall takes no resistance", 7, 0.5f, "Si", 1, 1, 1, 0.5},
      {"interior floor takes no resistance", 44, 0.5f, "Si", 1, 1, 1, 0.5},
      {"floor over the exterior", 34, 0.5f, "No", 0, 0, 1, 1 / (2 - 0.17 + 0.21 + 1)},
      {"roof with study resistance", 20, 0.5f, "Si", 2, 0, 0, 1 / 4.0},
      {"outer wall of a space, films", 37, 0.5f, "No", 0, 0, 1, 1 / (2 - 0.17 + 0.34)},
      {"U too large for the films", 15, 50, "No", 0, 0, 0, 50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Transmitancias p;
    p.U(c.slot, c.u0);
    // "Si" keeps the stored U, and "No" converts it with the slot's films.
    p.CambiaConstruccion([&](Construccion& k) { k.MarcaConstruccion = c.uReal; });
    p.CambiaBase([&](BaseCalculo& b) {
      b.RAdicionalCubiertas = c.rCubiertas, b.RAdicionalMuros = c.rMuros, b.RAdicionalSuelos = c.rSuelos;
    });
    p.Calcula();
    EXPECT_CERCA(c.esperado, p.Base().UComposicion(c.slot));
  }
}

TEST(Transmitancias, UnheatedSpaceCaseVentilationAndRatio) {
  struct Caso {
    const char* nombre;
    float uParticion, uExterior;
    int clase;
    float ap, ae;
    double b;
  };
  // Both areas are 10, a ratio of 1. 0.625 × 1.2 is exactly 0.75 and still counts as alike, and
  // class 2 reads like class 0, as little ventilated.
  const Caso casos[] = {
      {"better partition", 0.4f, 0.6f, 0, 10, 10, 0.94},
      {"worse partition", 0.6f, 0.4f, 0, 10, 10, 0.59},
      {"alike", 0.5f, 0.55f, 0, 10, 10, 0.70},
      {"exactly 1.2 times is alike", 0.625f, 0.75f, 0, 10, 10, 0.70},
      {"class 2 is little ventilated", 0.5f, 0.55f, 2, 10, 10, 0.70},
      {"class 3 is very ventilated", 0.5f, 0.55f, 3, 10, 10, 0.83},
      {"no outside area: ratio 10", 0.5f, 0.55f, 0, 10, 0, 0.39},
      {"no areas at all", 0.5f, 0.55f, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Transmitancias p;
    // The partition's U against the outside U picks the insulation column of the table.
    p.U(27, c.uParticion);
    p.U(28, c.uExterior);
    p.Zona().ACUBIERTAOL1 = c.ap;
    p.Zona().ACUBIERTAOL3 = c.ae;
    p.CambiaConstruccion([&](Construccion& k) { k.RenovBuhardilla1 = c.clase; });
    p.Calcula();
    EXPECT_CERCA(c.b, p.Base().bTechoVent1);
    // The equivalent U is b times the partition's U, so with no areas both are 0.
    EXPECT_CERCA(c.b * c.uParticion, p.Base().UEqTechoVent1);
  }
}

TEST(Transmitancias, BuriedWallCrawlSpaceAndGroundFloor) {
  Transmitancias p;
  p.U(5, 1 / 0.63f);  // Rm = 0.5 after the inner film
  // At depth 2 with Rm 0.5, the wall table gives 0.99 for the first metre and 0.77 overall.
  p.CambiaConstruccion([](Construccion& k) { k.ProfundidadMuroTerreno1 = 2; });
  p.U(40, 0.5f);
  p.Zona().ASUELOOL2 = 100;
  p.Zona().PerimetroVacioSani = 40;
  p.U(41, 0.5f);  // a crawl space of no zone: U 0
  p.U(31, 0.5f);
  p.Zona().ASUELOTE1 = 100;  // perimeter 0: B' = 20
  p.U(32, 0.5f);
  p.Zona().ASUELOTE12 = 50;
  p.Zona().PerimetroSueloTerreno2 = 20;  // B' 5
  p.U(33, 0.5f);
  p.CambiaConstruccion([](Construccion& k) {
    k.ProfundidadSueloTerreno2 = 0.5f;
    k.ProfundidadSueloTerreno3 = 2.5f;
    k.AislamientoSueloTerreno1 = "";  // an older file may leave it empty
  });
  p.Calcula();
  const BaseCalculo b = p.Base();
  EXPECT_CERCA(0.5, b.RMuroTerr1);
  EXPECT_CERCA(0.99, b.U1mMuroTerr1);
  EXPECT_CERCA(0.77, b.UzMuroTerr1);

  EXPECT_CERCA(0.5, b.USueloOtro1);
  EXPECT_CERCA(5.0, b.BPSueloOtro1);
  // Rf = 1/0.5 - 0.34 = 1.66.
  EXPECT_CERCA(2 - 0.34, b.RfSueloOtro1);
  // E9, row B' 5, between the Rf columns 1.5 and 2.0.
  EXPECT_CERCA_TOL(0.53 + (1.66 - 1.5) / 0.5 * (0.42 - 0.53), b.bSueloOtro1, 1e-3);
  EXPECT_CERCA(b.bSueloOtro1 * 0.5, b.UEqSueloOtro1);
  EXPECT_EQ(b.USueloOtro3, 0.0f);

  // The empty insulation kind reads as none: B' 20 gives 0.30, and the first metre takes 2.35, the
  // table's value at B' 1.
  EXPECT_CERCA(0.5, b.USueloTerr1);
  EXPECT_CERCA(20.0, b.BPSueloTerr1);
  EXPECT_CERCA(0.30, b.UEqSueloTerr1);
  EXPECT_CERCA(2.35, b.UBP1SueloTerr1);
  EXPECT_EQ(b.RaSueloTerr1, 0.0f);

  // At depth 0.5 this floor still uses the ground-floor table: B' = 50 / (20 / 2) = 5, and
  // uninsulated that gives 0.85.
  EXPECT_CERCA(5.0, b.BPSueloTerr2);
  EXPECT_CERCA(0.85, b.UEqSueloTerr2);

  EXPECT_CERCA(20.0, b.BPSueloTerr3);
  // At 2.5 m the floor is buried: Ra = 1/0.5 - 0.17 = 1.83, above 1.5, and it gets no first-metre
  // value.
  EXPECT_CERCA(2 - 0.17, b.RaSueloTerr3);
  EXPECT_CERCA(0.15, b.UEqSueloTerr3);  // group 2 < z <= 3, Rf above 1.5
  EXPECT_EQ(b.UBP1SueloTerr3, 0.0f);
}

// A U above what the surface films alone allow (9 W/m2K) would leave a negative resistance: the
// tables read it as 0, so 0 is what is stored and reported, and the U read is the table's at 0.
TEST(Transmitancias, AResistanceBelowZeroIsTakenAsTheTablesTakeIt) {
  Transmitancias p;
  // 1/9 ≈ 0.111, which is below the 0.13 that the wall subtracts, so the raw resistance would be
  // negative.
  p.U(5, 9);
  p.CambiaConstruccion([](Construccion& k) {
    k.ProfundidadMuroTerreno1 = 2;
    k.ProfundidadSueloTerreno1 = 2.5f;
  });
  p.U(40, 9);
  p.Zona().ASUELOOL2 = 100;
  p.Zona().PerimetroVacioSani = 40;
  p.U(31, 9);
  p.Zona().ASUELOTE1 = 100;
  p.Calcula();
  const BaseCalculo b = p.Base();
  EXPECT_EQ(b.RMuroTerr1, 0.0f);
  EXPECT_EQ(b.RfSueloOtro1, 0.0f);
  EXPECT_EQ(b.RaSueloTerr1, 0.0f);

  Transmitancias q;
  q.U(5, 1 / 0.13f);  // exactly the inner film: resistance 0
  q.CambiaConstruccion([](Construccion& k) { k.ProfundidadMuroTerreno1 = 2; });
  q.Calcula();
  // A wall at U 9 and one at exactly the inner film both read the table at Rm 0, so their Uz
  // match.
  EXPECT_EQ(b.UzMuroTerr1, q.Base().UzMuroTerr1);
}

TEST(Transmitancias, GroundFloorInsulationKinds) {
  struct Caso {
    const char* tipo;
    float d, ra;
    double valor, primerMetro;
  };
  // B' = 50 / (20 / 2) = 5. SinAislamiento and Otro ignore D and Ra. Continuo gives 0.55 for both
  // fields, the value the table reads at D 1.5 and Ra 1. Periferico at D 0.5 gives 0.64, with 1.30
  // for the first metre.
  for (const Caso c : {Caso{"SinAislamiento", 1, 1, 0.85, 2.35}, Caso{"Continuo", 0.2f, 1, 0.55, 0.55},
                       Caso{"Periferico", 0.5f, 1, 0.64, 1.30}, Caso{"Otro", 0.5f, 1, 0.85, 2.35}}) {
    SCOPED_TRACE(c.tipo);
    Transmitancias p;
    p.U(31, 0.5f);
    p.Zona().ASUELOTE1 = 50;
    p.Zona().PerimetroSueloTerreno = 20;
    p.CambiaConstruccion([&](Construccion& k) {
      k.AislamientoSueloTerreno1 = c.tipo;
      k.LongitudAislamientoSuelo1 = c.d;
      k.ResistenciaAislanteSuelo1 = c.ra;
    });
    p.Calcula();
    EXPECT_CERCA(c.valor, p.Base().UEqSueloTerr1);
    EXPECT_CERCA(c.primerMetro, p.Base().UBP1SueloTerr1);
  }
}

}  // namespace
