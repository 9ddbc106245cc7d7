// Building totals, envelope summary and the element series of a run: opaque elements, loads,
// windows and skylights.
#include <memory>
#include <string>
#include <vector>

#include "EnvolventeFixture.h"
#include "core/engine/calculo_interno.h"

namespace {

// 300 m3 over 100 m2 gives a 3 m height and a net-area factor of 2.8 / 3 ≈ 0.933.
TEST(TotalesEdificio, DefaultZoneGivesTheNetAreaFactor) {
  EdificioPrueba p;
  p.calc->CalcTotalesEdificio();
  EXPECT_EQ(p.Base().VolumenTotal, 300.0f);
  EXPECT_EQ(p.Base().SuperficieTotal, 100.0f);
  EXPECT_CERCA(2.8 / 3.0, p.Base().FactorAlturaNeta);
}

TEST(TotalesEdificio, NoFloorAreaOrVolumeKeepsAreasAsEntered) {
  struct Caso {
    float volumen, superficie;
  };
  // If either total is 0, the factor is 1, so areas are used as entered.
  for (const Caso c : {Caso{300, 0}, Caso{0, 100}, Caso{0, 0}}) {
    EdificioPrueba p;
    p.Zona().Volumen = c.volumen;
    p.Zona().Superficie = c.superficie;
    p.calc->CalcTotalesEdificio();
    EXPECT_EQ(p.Base().FactorAlturaNeta, 1.0f) << c.volumen << " m3, " << c.superficie << " m2";
  }
}

// Column 1 holds one opening of 1.8 m2 and column 3 holds two (3.6 m2); each box is 1.5 × 0.25 =
// 0.375 m2. The percentage is openings over walls plus openings plus boxes: 3.6 / (30 + 3.6 +
// 0.75) = 10.48 %.
TEST(ResumenEnvolvente, WallsWindowsAndBoxesByOrientation) {
  EdificioPrueba p;
  Recinto& z = p.Zona();
  z.AMURON1 = 10;
  z.AMUROO1 = 20;
  z.AMUROS1 = 30;
  Huecos& g = p.Grupo();
  g.Ancho = 1.5f;
  g.Alto = 1.2f;
  g.CajaPersiana = 0;
  g.AlturaCaja = 0.25f;
  g.GetColumna(1)->AddHuecos(1, &z);
  g.GetColumna(3)->AddHuecos(2, &z);
  p.calc->CalcResumenEnvolvente();
  const BaseCalculo b = p.Base();
  struct Fila {
    int o;
    float opaca, huecos, cajas, porcentaje;
  };
  // Orientation 0 has a wall but no opening, and orientation 6 has nothing, so both percentages
  // are 0.
  for (const Fila f : {Fila{3, 30, 3.6f, 0.75f, 10.48f}, Fila{1, 20, 1.8f, 0.375f, 8.12f},
                       Fila{0, 10, 0, 0, 0}, Fila{6, 0, 0, 0, 0}}) {
    EXPECT_CERCA(f.opaca, b.SupCerramientos[f.o]);
    EXPECT_CERCA(f.huecos, b.SupHuecos[f.o]);
    EXPECT_CERCA(f.cajas, b.SupCajonesPersiana[f.o]);
    EXPECT_DECIMALES(f.porcentaje, b.PorcentajeHuecos[f.o], 2);
  }
}

// Skylights (TipoHueco 2) put their area on index 6 whatever their column: 1 m2 from column 0 plus
// 2 m2 from column 7. Column 0's box of 0.5 m2 appears at index 0 and also inside the 1.5 m2 at
// index 6. The percentage is 3 / (3 + 1.5 + 50) ≈ 5.5 %.
TEST(ResumenEnvolvente, SkylightsGoToTheRoofAndTheirBoxesCountTwice) {
  EdificioPrueba p;
  Recinto& z = p.Zona();
  z.ACUBIERTAH1 = 50;
  z.AMUROOL1 = 8;
  p.CambiaConstruccion([](Construccion& c) { c.OrientacionOtroLocal1 = 7; });  // no facade: dropped
  Huecos& g = p.Grupo();
  g.TipoHueco = 2;
  g.Ancho = 1;
  g.Alto = 1;
  g.CajaPersiana = 0;
  g.AlturaCaja = 0.5f;
  g.GetColumna(0)->AddHuecos(1, &z);
  g.GetColumna(6)->AddHuecos(4, &z);  // never counted
  g.GetColumna(7)->AddHuecos(2, &z);
  p.calc->CalcResumenEnvolvente();
  const BaseCalculo b = p.Base();
  EXPECT_EQ(b.SupHuecos[0], 0.0f);
  EXPECT_EQ(b.SupHuecos[6], 3.0f);
  EXPECT_EQ(b.SupCajonesPersiana[0], 0.5f);
  EXPECT_EQ(b.SupCajonesPersiana[6], 1.5f);
  EXPECT_EQ(b.SupCerramientos[6], 50.0f);
  for (int o = 0; o < 6; ++o) EXPECT_EQ(b.SupCerramientos[o], 0.0f);
  EXPECT_CERCA(100.0 * 3 / (3 + 1.5 + 50), b.PorcentajeHuecos[6]);
}

// Net area is the entered area × Fn × (1 − wall reduction): 10 × 0.9 × 0.8 = 7.2, and the shaded 4
// m2 gives 2.88 the same way. The key is zone index, type and orientation, and the zone's SO total
// receives the same 7.2.
TEST(ValoresOpacos, WallOfTheWorkedExample) {
  EdificioPrueba p;
  p.NuevaZona().AMUROSO2 = 10;
  p.Zona(1).AMUROSO2Var = 4;
  p.CambiaBase([](BaseCalculo& b) {
    b.FactorAlturaNeta = 0.9f;
    b.ReduccionMurosMejora = 0.2f;
  });
  p.calc->CreateValoresOpacos(p.registro);
  const Valores* v = p.registro.Find("1-Muro2SO");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Recinto, "1");
  EXPECT_EQ(v->Grupo, "Opacos");
  EXPECT_EQ(v->Subgrupo, "Muros");
  EXPECT_EQ(v->Tipo, "Muro2");
  EXPECT_EQ(v->Orientacion, "SUROESTE");
  EXPECT_CERCA(7.2, v->Area);
  EXPECT_CERCA(2.88, v->AreaSombra);
  EXPECT_CERCA(7.2, p.Zona(1).AreaMurosSO);
  EXPECT_EQ(p.registro.Series.size(), 1u);
}

// One row per kind: area fields set, expected key, texts and areas (Fn 0.9, no wall reduction).
TEST(ValoresOpacos, CatalogueRowsTextsAndAreas) {
  struct Caso {
    const char* nombre;
    void (*pon)(DatosRecinto&);
    const char* clave;  // null: no entry
    const char* subgrupo;
    const char* tipo;
    const char* orientacion;
    float area, sombra;
  };
  // Walls and roofs take Fn 0.9 but floors do not, so 50 stays 50. A negative wall gives no entry,
  // while a negative buried roof is kept at −4.5. A roof with area 0 still gets an entry through
  // its shaded field: 12 × 0.9 = 10.8.
  const Caso casos[] = {
      {"north wall ignores its shaded part", [](DatosRecinto& r) { r.AMURON1 = 10, r.AMURON1Var = 3; },
       "0-Muro1N", "Muros", "Muro1", "NORTE", 9, 0},
      {"east wall takes its shaded part", [](DatosRecinto& r) { r.AMUROE5 = 10, r.AMUROE5Var = 3; },
       "0-Muro5E", "Muros", "Muro5", "ESTE", 9, 2.7f},
      {"roof to an under-roof space without partition",
       [](DatosRecinto& r) { r.ACUBIERTAOL1 = 0, r.ACUBIERTAOL3 = 12; }, "0-CubAbuarL_B", "Cubiertas",
       "AbuarL_B1", "", 0, 10.8f},
      {"negative buried roof", [](DatosRecinto& r) { r.ACUBIERTATER = -5; }, "0-CubTerreno", "Cubiertas",
       "Terreno", "", -4.5f, -4.5f},
      {"second buried roof", [](DatosRecinto& r) { r.ACUBIERTATER2 = 10; }, "0-CubTerreno2", "Cubiertas",
       "Terreno2", "", 9, 9},
      {"negative wall", [](DatosRecinto& r) { r.AMUROS1 = -5; }, nullptr, nullptr, nullptr, nullptr, 0, 0},
      {"floor without factor", [](DatosRecinto& r) { r.ASUELOEX1 = 50; }, "0-SueloExt", "Suelos", "Ext1", "",
       50, 0},
      {"inclined north roof type 3", [](DatosRecinto& r) { r.ACUBIERTAN13 = 10, r.ACUBIERTAN13Sombra = 2; },
       "0-CubIncli30N3", "Cubiertas", "Incli303", "NORTE", 9, 1.8f},
      {"horizontal roof type 2", [](DatosRecinto& r) { r.ACUBIERTAH12 = 10, r.ACUBIERTAH22 = 1; },
       "0-CubHzExt2", "Cubiertas", "HzExt2", "HORIZONTAL", 9, 0.9f},
      {"floor over a non-habitable space", [](DatosRecinto& r) { r.ASUELOOL12 = 20, r.ASUELOOL32 = 30; },
       "0-SueloLocalNoHabL_N2", "Suelos", "LocalNoHabL_N2", "", 20, 30},
      {"wall to a non-habitable space", [](DatosRecinto& r) { r.AMUROOL1 = 10, r.AMUROOL3 = 5; },
       "0-MuroLocalNoHabL_N", "Muros", "LocalNoHabL_N1", "", 9, 4.5f},
      {"buried wall", [](DatosRecinto& r) { r.AMUROTE12 = 10; }, "0-MuroTerreno2", "Muros", "MuroTerreno2",
       "", 9, 0},
      {"crawl-space floor", [](DatosRecinto& r) { r.ASUELOOL22 = 10; }, "0-SueloVacioSanitario2", "Suelos",
       "VacioSanitario2", "", 10, 0},
      {"ground floor 3", [](DatosRecinto& r) { r.ASUELOTE13 = 10; }, "0-SueloTerreno3", "Suelos", "Terreno3",
       "", 10, 0},
      {"adiabatic elements only",
       [](DatosRecinto& r) { r.AMUROADI = 5, r.ACUBIERTAADI2 = 6, r.ASUELOADI = 7; }, nullptr, nullptr,
       nullptr, nullptr, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EdificioPrueba p;
    p.CambiaBase([](BaseCalculo& b) { b.FactorAlturaNeta = 0.9f; });
    c.pon(p.Zona());
    p.calc->CreateValoresOpacos(p.registro);
    // A null key means this kind must add nothing to the registry.
    if (c.clave == nullptr) {
      EXPECT_TRUE(p.registro.Series.empty());
      continue;
    }
    ASSERT_EQ(p.registro.Series.size(), 1u);
    const Valores* v = p.registro.Find(c.clave);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Subgrupo, c.subgrupo);
    EXPECT_EQ(v->Tipo, c.tipo);
    EXPECT_EQ(v->Orientacion, c.orientacion);
    EXPECT_CERCA(c.area, v->Area);
    EXPECT_CERCA(c.sombra, v->AreaSombra);
    // Opaque entries carry no opening count.
    EXPECT_EQ(v->NumHuecos, 0.0f);
  }
}

TEST(ValoresOpacos, ZoneTotalsAndAdiabaticAreas) {
  EdificioPrueba p;
  Recinto& z = p.Zona();
  z.AMURON1 = 10;
  z.AMUROE2 = 20;
  z.ACUBIERTAH1 = 30;
  z.ACUBIERTAS12 = 5;
  z.ACUBIERTAOL1 = 0, z.ACUBIERTAOL3 = 12;
  z.ASUELOTE1 = 40;
  z.AMUROADI = 5, z.AMUROADI2 = 6, z.ACUBIERTAADI = 7, z.ASUELOADI2 = 8;
  z.AreaMurosS = 99;  // an earlier run's total is cleared
  p.CambiaBase([](BaseCalculo& b) { b.FactorAlturaNeta = 1; });
  for (int vez = 0; vez < 2; ++vez) {  // a second call, without emptying the registry, changes nothing
    p.calc->CreateValoresOpacos(p.registro);
    EXPECT_EQ(z.AreaMurosN, 10.0f);
    EXPECT_EQ(z.AreaMurosE, 20.0f);
    EXPECT_EQ(z.AreaMurosS, 0.0f);
    // Roofs total 30 horizontal + 5 inclined = 35, and the under-roof roof with OL1 = 0 adds
    // nothing to the attic total.
    EXPECT_EQ(z.AreaCubiertas, 35.0f);
    EXPECT_EQ(z.AreaCubiertasBuhardilla, 0.0f);
    EXPECT_EQ(z.AreaSuelosTerreno, 40.0f);
    // Adiabatic walls of both kinds add up (5 + 6). Adiabatic elements enter the zone totals but
    // produce no series.
    EXPECT_EQ(z.AreaMurosAdiabaticos, 11.0f);
    EXPECT_EQ(z.AreaCubiertasAdiabaticas, 7.0f);
    EXPECT_EQ(z.AreaSuelosAdiabaticos, 8.0f);
    EXPECT_EQ(z.AreaTotal, 10 + 20 + 35 + 40 + 11 + 7 + 8.0f);
    // The six series are two walls, two exterior roofs, the under-roof roof and the ground floor.
    // The second call leaves the count at six rather than adding new entries.
    EXPECT_EQ(p.registro.Series.size(), 6u);
  }
}

TEST(ValoresOpacos, KeysOfEveryKindInTheirOrder) {
  EdificioPrueba p;
  DatosRecinto& r = p.Zona();
  // Every area field of every kind set to 1.
  for (float* campo : {&r.ACUBIERTAH1,  &r.ACUBIERTAH12,  &r.ACUBIERTAH13, &r.ACUBIERTAOL1, &r.ACUBIERTAOL12,
                       &r.ACUBIERTATER, &r.ACUBIERTATER2, &r.AMUROOL1,     &r.AMUROOL12,    &r.AMUROTE1,
                       &r.AMUROTE12,    &r.ASUELOEX1,     &r.ASUELOEX12,   &r.ASUELOOL1,    &r.ASUELOOL12,
                       &r.ASUELOOL2,    &r.ASUELOOL22,    &r.ASUELOTE1,    &r.ASUELOTE12,   &r.ASUELOTE13})
    *campo = 1;
  for (float* campo : {&r.ACUBIERTAN1, &r.ACUBIERTAO1, &r.ACUBIERTASO1, &r.ACUBIERTAS1, &r.ACUBIERTASE1,
                       &r.ACUBIERTAE1, &r.ACUBIERTAN12, &r.ACUBIERTAO12, &r.ACUBIERTASO12, &r.ACUBIERTAS12,
                       &r.ACUBIERTASE12, &r.ACUBIERTAE12, &r.ACUBIERTAN13, &r.ACUBIERTAO13, &r.ACUBIERTASO13,
                       &r.ACUBIERTAS13, &r.ACUBIERTASE13, &r.ACUBIERTAE13})
    *campo = 1;
  for (float* campo :
       {&r.AMURON1,  &r.AMUROO1, &r.AMUROSO1, &r.AMUROS1, &r.AMUROSE1, &r.AMUROE1, &r.AMURON2,  &r.AMUROO2,
        &r.AMUROSO2, &r.AMUROS2, &r.AMUROSE2, &r.AMUROE2, &r.AMURON3,  &r.AMUROO3, &r.AMUROSO3, &r.AMUROS3,
        &r.AMUROSE3, &r.AMUROE3, &r.AMURON4,  &r.AMUROO4, &r.AMUROSO4, &r.AMUROS4, &r.AMUROSE4, &r.AMUROE4,
        &r.AMURON5,  &r.AMUROO5, &r.AMUROSO5, &r.AMUROS5, &r.AMUROSE5, &r.AMUROE5})
    *campo = 1;
  p.CambiaBase([](BaseCalculo& b) { b.FactorAlturaNeta = 1; });
  p.calc->CreateValoresOpacos(p.registro);
  // 20 + 18 + 30 fields set to 1 give 68 series, one per field.
  EXPECT_EQ(p.registro.Series.size(), 68u);
  // The same suffixes the hourly opaque flows look for.
  for (int k = 0; k < 68; ++k)
    EXPECT_NE(p.registro.Find(std::string("0") + kSufijosOpacos[k]), nullptr) << kSufijosOpacos[k];
}

// Three zones with three series each give 9. Each key is zone index, a dash and the group name,
// and Recinto holds that index as text.
TEST(ValoresCargas, ThreeSeriesPerZone) {
  EdificioPrueba p;
  p.NuevaZona();
  p.NuevaZona();
  p.calc->CreateValoresCargas(p.registro);
  EXPECT_EQ(p.registro.Series.size(), 9u);
  for (const char* clave : {"0-CargaInterna", "1-PuentesT", "2-Ventilacion"}) {
    const Valores* v = p.registro.Find(clave);
    ASSERT_NE(v, nullptr) << clave;
    EXPECT_EQ(v->Recinto, std::string(1, clave[0]));
    EXPECT_EQ(v->Grupo, v->Subgrupo);
    EXPECT_EQ(v->Tipo, "");
    EXPECT_EQ(v->Orientacion, "");
  }
  EXPECT_EQ(p.registro.Find("1-PuentesT")->Grupo, "PuentesT");
}

// Column area is 3 openings × 1.5 × 1.2 × (1 − reduction), i.e. 5.4 or 4.32 m2. Each zone's series
// takes its own share, 3.6 and 1.8 m2 with no reduction. Keys read zone-orientation-G-group
// number.
TEST(ValoresHuecos, ColumnAreasAndZoneSeries) {
  for (const float reduccion : {0.0f, 0.2f}) {
    SCOPED_TRACE(reduccion);
    EdificioPrueba p;
    Recinto& z1 = p.NuevaZona();
    Huecos& g = p.Grupo();
    g.Ancho = 1.5f;
    g.Alto = 1.2f;
    g.GetColumna(0)->AddHuecos(2, &p.Zona());
    g.GetColumna(0)->AddHuecos(1, &z1);
    p.CambiaBase([&](BaseCalculo& b) { b.ReduccionHuecosMejora = reduccion; });
    p.calc->CreateValoresHuecos(p.registro);
    const double f = 1 - reduccion;
    EXPECT_CERCA(5.4 * f, g.GetColumna(0)->Area);
    const Valores* v0 = p.registro.Find("0-N-G-1");
    const Valores* v1 = p.registro.Find("1-N-G-1");
    ASSERT_NE(v0, nullptr);
    ASSERT_NE(v1, nullptr);
    EXPECT_CERCA(3.6 * f, v0->Area);
    EXPECT_EQ(v0->NumHuecos, 2.0f);
    EXPECT_CERCA(1.8 * f, v1->Area);
    EXPECT_EQ(v1->NumHuecos, 1.0f);
    EXPECT_EQ(v1->Recinto, "1");
    EXPECT_EQ(v1->Grupo, "SemiTransp.");
    EXPECT_EQ(v1->Subgrupo, "G-1");
    EXPECT_EQ(v1->Tipo, "1");
    EXPECT_EQ(v1->Orientacion, "NORTE");
    EXPECT_EQ(p.registro.Series.size(), 2u);
  }
}

// Groups are numbered G-1 to G-4 in creation order. Column 7 appears as LH in both window and
// skylight groups, and skylight columns take an L prefix (LN for column 0). Column 6, the empty
// G-2 and the zero-height G-4 give no series.
TEST(ValoresHuecos, SkylightsAndTheHorizontalColumn) {
  EdificioPrueba p;
  Huecos& ventanas = p.Grupo();
  ventanas.GetColumna(7)->AddHuecos(1, &p.Zona());
  ventanas.GetColumna(6)->AddHuecos(1, &p.Zona());
  ventanas.GetColumna(6)->Area = 42;
  Huecos& vacio = p.NuevoGrupo();
  (void)vacio;
  Huecos& lucernarios = p.NuevoGrupo();
  lucernarios.TipoHueco = 2;
  lucernarios.GetColumna(0)->AddHuecos(1, &p.Zona());
  lucernarios.GetColumna(7)->AddHuecos(1, &p.Zona());
  Huecos& sinMedidas = p.NuevoGrupo();
  sinMedidas.Alto = 0;
  sinMedidas.GetColumna(3)->AddHuecos(3, &p.Zona());
  p.calc->CreateValoresHuecos(p.registro);
  std::vector<std::string> claves;
  // Each key is paired with its orientation text, in the order the registry yields them.
  for (const auto& [clave, v] : p.registro) claves.push_back(clave + " " + v.Orientacion);
  EXPECT_EQ(claves,
            (std::vector<std::string>{"0-LH-G-1 HORIZONTAL", "0-LH-G-3 HORIZONTAL", "0-LN-G-3 NORTE"}));
  EXPECT_EQ(ventanas.GetColumna(6)->Area, 42.0f);  // column 6 is never written
  EXPECT_EQ(sinMedidas.GetColumna(3)->Area, 0.0f);
}

TEST(ValoresHuecos, ReferenceAreaFactorReducesTheColumnOnly) {
  EdificioPrueba p;
  Huecos& g = p.Grupo();
  g.Ancho = 1;
  g.Alto = 1;
  g.GetColumna(0)->AddHuecos(2, &p.Zona());
  g.GetColumna(3)->AddHuecos(2, &p.Zona());
  // The obstacle factor scales the column area (2 × 0.8 = 1.6), while the zone series keeps the
  // full 2 m2.
  g.GetColumna(3)->FactorObstaculos = 0.8f;
  p.calc->CreateValoresHuecos(p.registro);
  EXPECT_CERCA(2.0, g.GetColumna(0)->Area);
  EXPECT_CERCA(1.6, g.GetColumna(3)->Area);
  EXPECT_CERCA(2.0, p.registro.Find("0-S-G-1")->Area);
}

TEST(ValoresHuecos, OpeningOutsideTheZoneListCountsInTheColumnOnly) {
  EdificioPrueba p;
  // An opening in a zone outside the building's list adds to the column area (2 m2) but gets no
  // series; only zone 0 gets one, of 1 m2.
  auto ajena = std::make_unique<Recinto>();  // a zone of no building
  Huecos& g = p.Grupo();
  g.Ancho = 1;
  g.Alto = 1;
  g.GetColumna(1)->AddHuecos(1, ajena.get());
  g.GetColumna(1)->AddHuecos(1, &p.Zona());
  p.calc->CreateValoresHuecos(p.registro);
  EXPECT_EQ(g.GetColumna(1)->Area, 2.0f);
  EXPECT_EQ(p.registro.Series.size(), 1u);
  EXPECT_EQ(p.registro.Find("0-O-G-1")->Area, 1.0f);
}

}  // namespace
