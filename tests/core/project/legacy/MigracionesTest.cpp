// The conversions of old thermal-bridge codes and of the old installation record.
#include "core/project/legacy/Migraciones.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/platform/text/SysUtils.h"

namespace {

// ---- Thermal bridges ------------------------------------------------------------------------

TEST(PuentesAntiguos, CodesAreRenumberedEachFromItsOwnOldValue) {
  struct Caso {
    int modo, pilares, existen, ventanas;
    int modoN, pilaresN, existenN, ventanasN;
  };
  // Each old field has its own table, so one row can move each field differently. For example, row
  // {3, 3, 1, 0} becomes {4, 3, 0, 1}: mode 3 becomes 4, pillars 3 stays 3, existence 1 becomes 0,
  // and windows 0 becomes 1. Mode 3 is the only mode value that changes.
  const Caso casos[] = {
      {0, 0, 0, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 0, 0, 2}, {2, 2, 0, 2, 2, 3, 1, 2},
      {3, 3, 1, 0, 4, 3, 0, 1}, {4, 0, 0, 1, 4, 1, 1, 2}, {5, 1, 1, 2, 5, 0, 0, 2},
      {6, 7, 4, 5, 6, 7, 4, 5},  // values outside the lists stay
  };
  // Only the four bridge fields are set on a default Construccion. Each failure message streams
  // the old value so the failing row can be found.
  for (const Caso& k : casos) {
    Construccion c;
    c.ModoPuentes = k.modo;
    c.PuentesPilares = k.pilares;
    c.ExistenPilares = k.existen;
    c.PuentesVentanas = k.ventanas;
    // The conversion works in place on the struct passed in and needs no building or marker.
    RemapPuentesAntiguos(c);
    EXPECT_EQ(c.ModoPuentes, k.modoN) << k.modo;
    EXPECT_EQ(c.PuentesPilares, k.pilaresN) << k.pilares;
    EXPECT_EQ(c.ExistenPilares, k.existenN) << k.existen;
    EXPECT_EQ(c.PuentesVentanas, k.ventanasN) << k.ventanas;
  }
}

// The first loop's markers each differ from a converting marker by only a character, the case or
// the version. Neither the construction nor the first roof U may change for them, even though a
// positive second U of 1.5 is passed.
TEST(PuentesAntiguos, OnlyTheOldTableMarkersAreConverted) {
  for (const char* marca : {"TALVO_v2.1", "TALVO v2.1", "TALVO v_2.1", "talvo v2.0", ""}) {
    Edificio e;
    Construccion c = e.GetConstruccion();
    c.ModoPuentes = 3;
    c.PuentesPilares = 0;
    e.SetConstruccion(c);
    // The first roof U is zeroed because a running conversion would then give it the second U. The
    // reconciliation test shows an empty first U taking x.
    e.GetComposicion(15)->U = 0;
    ConvertPuentesAntiguos(marca, 1.5f, e);
    // This compares the whole Construccion with its equality operator, so any field the conversion
    // touched would fail the check.
    EXPECT_EQ(e.GetConstruccion(), c) << marca;
    EXPECT_EQ(e.GetComposicion(15)->U, 0.0f) << marca;
  }
  // Both marker families count here, with or without an underscore or a space before the version.
  // In contrast, "TALVO v2.1" and the lower-case "talvo v2.0" above do not.
  for (const char* marca : {"vpQMV 1.0", "vpQMV 2.2", "TALVO 1.0", "TALVO_1.0", "TALVO v1.1", "TALVO v2.0"}) {
    Edificio e;
    Construccion c = e.GetConstruccion();
    c.ModoPuentes = 3;
    e.SetConstruccion(c);
    // A second U of 0 changes no U, as the first reconciliation case shows. Only the renumbering
    // of mode 3 to 4 is left to observe.
    ConvertPuentesAntiguos(marca, 0, e);
    EXPECT_EQ(e.GetConstruccion().ModoPuentes, 4) << marca;
  }
}

// x is the second roof U handed to the conversion, and u15 is composition 15's U before the call.
// sombra is the zone's first shaded roof area. The rest are the expected U of compositions 15 and
// 16, the four roof areas and the count of horizontal roof types.
TEST(PuentesAntiguos, TheSecondRoofUIsReconciledWithTheFirst) {
  struct Caso {
    float x, u15, sombra;
    float u15N, u16N, sol1, sombra1, sol2, sombra2;
    int tipos;
  };
  // In the last case (x = 1.5, u15 = 0.8), composition 16 takes 1.5 and the count becomes 1. The
  // first sunlit area keeps 7, the shaded 40 moves out of the first pair, and both second areas
  // become 40. In the fourth case (u15 = 0), the sunlit area takes the shaded 40 instead.
  const Caso casos[] = {
      {0, 0.8f, 40, 0.8f, 0, 7, 40, 0, 0, 0},          // no second U
      {-1, 0, 40, 0, 0, 7, 40, 0, 0, 0},               // negative: nothing
      {1.5f, 1.5f, 40, 1.5f, 0, 7, 40, 0, 0, 0},       // equal: nothing
      {1.5f, 0, 40, 1.5f, 0, 40, 40, 0, 0, 0},         // first U empty: it takes x, sunlit = shaded
      {1.5f, 0.8f, 40, 0.8f, 1.5f, 7, 0, 40, 40, 1},   // different: a second type
  };
  for (const Caso& k : casos) {
    Edificio e;
    e.GetComposicion(15)->U = k.u15;
    Recinto& z = *e.GetRecinto(0);
    // The fixed sunlit area of 7 shows whether a case overwrites the first sunlit area.
    z.ACUBIERTAH1 = 7;
    z.ACUBIERTAH2 = k.sombra;
    // "vpQMV 2.0" is a converting marker, so only x and the first U decide the outcome.
    ConvertPuentesAntiguos("vpQMV 2.0", k.x, e);
    EXPECT_EQ(e.GetComposicion(15)->U, k.u15N) << k.x << " " << k.u15;
    EXPECT_EQ(e.GetComposicion(16)->U, k.u16N) << k.x << " " << k.u15;
    EXPECT_EQ(z.ACUBIERTAH1, k.sol1) << k.x << " " << k.u15;
    EXPECT_EQ(z.ACUBIERTAH2, k.sombra1) << k.x << " " << k.u15;
    EXPECT_EQ(z.ACUBIERTAH12, k.sol2) << k.x << " " << k.u15;
    EXPECT_EQ(z.ACUBIERTAH22, k.sombra2) << k.x << " " << k.u15;
    EXPECT_EQ(e.GetConstruccion().NumTiposCubiertasHz, k.tipos) << k.x << " " << k.u15;
  }
}

// ---- Installations --------------------------------------------------------------------------

Instalaciones Antiguo(const std::function<void(Instalaciones&)>& f) {
  // Every service flag starts as "No", so each case only sets the flags and values it tests. Every
  // other field keeps the default of Instalaciones.
  Instalaciones a;
  a.ACS = a.Mixto = a.Radiadores = a.Unizona = a.Joule = a.SF = a.BC = a.RendCte = "No";
  a.Conductos = a.ExpDirecta = "No";
  f(a);
  return a;
}

TEST(InstalacionesAntiguas, EquipmentNamesFollowTheKindFuelAndPowers) {
  // The decimal separator is pinned to a point here because the next test shows that names follow
  // the program's separator.
  const ScopedDecimalSeparator punto('.');
  struct Caso {
    const char* que;
    std::function<void(Instalaciones&)> antiguo;
    const char* nombre;
  };
  // The names are compared exactly, spacing included. Powers always carry two decimals. A fuel
  // given as a digit code is replaced by its name, for example "1" becomes Gasoleo and "3" becomes
  // GLP. An out-of-list code such as "7" leaves the fuel text empty after the trailing space. An
  // unknown generator code gives an empty name.
  const Caso casos[] = {
      {"DHW conventional",
       [](Instalaciones& a) { a.ACS = "Si", a.TipoACS = "0", a.PotCalorNACS = 24, a.CombustibleACS = "1"; },
       "1 Caldera conven.24.00 kW Gasoleo"},
      {"DHW fuel out of list",
       [](Instalaciones& a) { a.ACS = "Si", a.TipoACS = "Convencional", a.PotCalorNACS = 24, a.CombustibleACS = "7"; },
       "1 Caldera conven.24.00 kW "},
      {"DHW heat pump", [](Instalaciones& a) { a.ACS = "Si", a.TipoACS = "1", a.CalorACS = 8; }, "1 BC aire-agua 8.00 kW"},
      {"DHW electric", [](Instalaciones& a) { a.ACS = "Si", a.TipoACS = "2", a.PotCalorNACS = 5; },
       "1 Caldera eléctr.5.00 kW"},
      {"DHW unknown generator", [](Instalaciones& a) { a.ACS = "Si", a.TipoACS = "3"; }, ""},
      {"combined condensing",
       [](Instalaciones& a) { a.Mixto = "Si", a.TipoCaldera = "1", a.PotCalorNMixto = 30, a.CombustibleCaldera = "0"; },
       "1 Cal.condensa.30.00 kWGasNatural"},
      {"combined low temperature",
       [](Instalaciones& a) { a.Mixto = "Si", a.TipoCaldera = "0", a.PotCalorNMixto = 30, a.CombustibleCaldera = "3"; },
       "1 Cal.baja.temp.30.00 kW GLP"},
      {"combined heat pump", [](Instalaciones& a) { a.Mixto = "Si", a.TipoCaldera = "4", a.CalorMixto = 8; },
       "1 BC aire-agua8.00 kW"},
      {"radiators biomass", [](Instalaciones& a) { a.Radiadores = "Si", a.TipoCaldera = "2", a.PotCalorNRadiad = 24; },
       "1 Cal biomasa24.00 kW"},
      {"radiators conventional",
       [](Instalaciones& a) {
         // A fuel given as its exact text is kept as it is.
         a.Radiadores = "Si", a.TipoCaldera = "3", a.PotCalorNRadiad = 24, a.CombustibleCaldera = "Gasoleo";
       },
       "1 Cal.conven.24.00 kWGasoleo"},
      {"radiators electric", [](Instalaciones& a) { a.Radiadores = "Si", a.TipoCaldera = "5", a.PotCalorNRadiad = 9; },
       "1 Cal.eléctr.9.00 kW"},
      {"resistances", [](Instalaciones& a) { a.Unizona = "Si", a.Joule = "Si", a.PotCalorJoule = 5; },
       "1 Resist.eléctr.5.00 kW"},
      {"cooling only", [](Instalaciones& a) { a.Unizona = "Si", a.SF = "Si", a.PotTotalFrio = 9; }, "1 Solo Frio 9.00 kW"},
      {"heat pump",
       [](Instalaciones& a) { a.Unizona = "Si", a.BC = "Si", a.PotTotalFrioBC = 5.5f, a.PotTotalCalorBC = 6; },
       "1 Bomba Calor 5.50/6.00 kW"},
      {"constant efficiency both",
       [](Instalaciones& a) {
         // With both constant efficiencies set, cooling comes first in the name: 2.50 (cooling) /
         // 0.90 (heating).
         a.Unizona = a.RendCte = a.RendCteCalefaccion = a.RendCteRefrigeracion = "Si";
         a.RendCalefaccion = 0.9f, a.RendRefrigeracion = 2.5f;
       },
       "1 Rend.Cte.Frio/Calor 2.50/0.90"},
      {"constant efficiency heating",
       [](Instalaciones& a) { a.Unizona = a.RendCte = a.RendCteCalefaccion = "Si", a.RendCalefaccion = 0.9f; },
       "1 Rend.Cte.Calor. 0.90"},
      {"ducted heat pump",
       [](Instalaciones& a) {
         // Duct mode "1" names a heat pump and shows cooling / heating power, as the single-zone
         // heat pump does.
         a.Conductos = "Si", a.ConductosTipo = "1", a.PotTotalFrioBC = 9, a.PotTotalCalorBC = 10;
       },
       "1 Conductos Bomba Calor 9.00/10.00 kW"},
      {"direct expansion cooling", [](Instalaciones& a) { a.ExpDirecta = "Si", a.ExpDirectaTipo = "0", a.PotTotalFrio = 9; },
       "1 Exp.Dir. Solo Frio 9.00 kW"},
  };
  // The three areas do not affect the names. Every record in the table must yield exactly one
  // service.
  for (const Caso& k : casos) {
    const auto s = MigraInstalaciones(Antiguo(k.antiguo), 80, 60, 90);
    ASSERT_EQ(s.size(), 1u) << k.que;
    EXPECT_EQ(s[0].Equipo.NombreEquipo, k.nombre) << k.que;
  }
}

TEST(InstalacionesAntiguas, NamesTakeTheProgramsDecimalSeparator) {
  // The same heat pump as in the name table gives "5,50/6,00" under a comma separator.
  const ScopedDecimalSeparator coma(',');
  const auto s = MigraInstalaciones(Antiguo([](Instalaciones& a) {
                                      a.Unizona = "Si", a.BC = "Si", a.PotTotalFrioBC = 5.5f, a.PotTotalCalorBC = 6;
                                    }),
                                    0, 0, 0);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Equipo.NombreEquipo, "1 Bomba Calor 5,50/6,00 kW");
}

// With every flag set, nine services come out in a fixed order, and three come from the
// single-zone flag (resistances, cooling only, heat pump). The arguments 80, 60 and 90 become the
// heating, cooling and hot-water areas. Each service gets only the areas of the kinds it covers.
TEST(InstalacionesAntiguas, ServicesKindsAndAreasFollowTheFlags) {
  const ScopedDecimalSeparator punto('.');
  const Instalaciones a = Antiguo([](Instalaciones& r) {
    r.ACS = r.Mixto = r.Radiadores = r.Unizona = r.Joule = r.SF = r.BC = r.RendCte = "Si";
    // Only the cooling sub-flag is set, so the constant-efficiency service is of kind
    // Refrigeracion.
    r.RendCteRefrigeracion = "Si";
    // Duct mode "0" gives a cooling-only service, and direct-expansion mode "1" gives heating plus
    // cooling.
    r.Conductos = "Si", r.ConductosTipo = "0";
    r.ExpDirecta = "Si", r.ExpDirectaTipo = "1";
    r.TipoCaldera = "3";
  });
  const auto s = MigraInstalaciones(a, 80, 60, 90);
  struct Esperado {
    const char* nombre;
    const char* tipo;
    float acs, cal, ref;
  };
  const Esperado esperado[] = {
      {"ACS", "ACS", 90, 0, 0},
      {"Mixto", "ACS+Calefaccion", 90, 80, 0},
      {"Radiadores agua", "Calefaccion", 0, 80, 0},
      {"Unizona", "Calefaccion", 0, 80, 0},
      {"Unizona", "Refrigeracion", 0, 0, 60},
      {"Unizona", "Calefaccion+Refrigeracion", 0, 80, 60},
      {"Rend.Cte.", "Refrigeracion", 0, 0, 60},
      {"Conductos", "Refrigeracion", 0, 0, 60},
      {"Exp.Directa", "Calefaccion+Refrigeracion", 0, 80, 60},
  };
  // ASSERT stops the test before indexing if the count differs from the nine expected services.
  ASSERT_EQ(s.size(), std::size(esperado));
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].Nombre, esperado[i].nombre) << i;
    EXPECT_EQ(s[i].Tipo, esperado[i].tipo) << i;
    EXPECT_EQ(s[i].SupACS, esperado[i].acs) << i;
    EXPECT_EQ(s[i].SupCalefaccion, esperado[i].cal) << i;
    EXPECT_EQ(s[i].SupRefrigeracion, esperado[i].ref) << i;
  }
  // Each record holds only its own equipment: the combined boiler's record is not a hot-water
  // generator, the heat pump's record carries no resistances or cooling-only unit.
  EXPECT_EQ(s[1].Equipo.ACS, "No");
  // The combined boiler is counted as mixed equipment, not as hot-water equipment.
  EXPECT_EQ(s[1].Equipo.NumEquiposACS, 0);
  EXPECT_EQ(s[1].Equipo.NumEquiposMixto, 1);
  EXPECT_EQ(s[5].Equipo.Joule, "No");
  EXPECT_EQ(s[5].Equipo.SF, "No");
  EXPECT_EQ(s[5].Equipo.BC, "Si");
  EXPECT_EQ(s[5].Equipo.Unizona, "Si");
  // The heat pump counts as heating-and-cooling equipment and not as heating-only equipment.
  EXPECT_EQ(s[5].Equipo.NumEquiposCalefRefrig, 1);
  EXPECT_EQ(s[5].Equipo.NumEquiposCalefaccion, 0);
}

// The hot-water and heating fuel lists differ. Code "5" and the text "Biomasa" are known to the
// hot-water list but come out empty for heating. Lower-case text and a leading space match neither
// list.
TEST(InstalacionesAntiguas, CodeListsMatchDigitOrTextExactly) {
  struct Caso {
    const char* combustible;
    const char* acs;
    const char* calefaccion;
  };
  const Caso casos[] = {
      {"0", "GasNatural", "GasNatural"}, {"Gasoleo", "Gasoleo", "Gasoleo"}, {"5", "Biomasa", ""},
      {"Biomasa", "Biomasa", ""},        {"gasoleo", "", ""},                 {" 1", "", ""},
  };
  for (const Caso& k : casos) {
    // The lambda captures the case by reference. This works because Antiguo calls it before the
    // loop moves on.
    const auto s = MigraInstalaciones(Antiguo([&](Instalaciones& a) {
                                        a.ACS = a.Mixto = "Si";
                                        a.TipoACS = "0", a.TipoCaldera = "3";
                                        a.CombustibleACS = a.CombustibleCaldera = k.combustible;
                                      }),
                                      0, 0, 0);
    // Hot water always precedes the combined service, so index 0 holds the hot-water fuel and
    // index 1 the heating fuel.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Equipo.CombustibleACS, k.acs) << k.combustible;
    EXPECT_EQ(s[1].Equipo.CombustibleCaldera, k.calefaccion) << k.combustible;
  }
  // An unknown heating generator empties the kind and makes no name; the constant-efficiency
  // fuels keep their defaults for an unknown code, as the fuels those default codes name.
  const auto s = MigraInstalaciones(Antiguo([](Instalaciones& a) {
                                      // The unknown generator "9" still makes a radiator service;
                                      // only its kind and name come out empty.
                                      a.Radiadores = "Si", a.TipoCaldera = "9";
                                      // Setting the heating sub-flag alone is enough for a
                                      // constant-efficiency service. Without any sub-flag no
                                      // service appears, as the next test shows.
                                      a.Unizona = a.RendCte = a.RendCteCalefaccion = "Si";
                                      a.CombustibleRendCteCalef = "6", a.CombustibleRendCteRefrig = "x";
                                    }),
                                    0, 0, 0);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Equipo.TipoCaldera, "");
  EXPECT_EQ(s[0].Equipo.NombreEquipo, "");
  EXPECT_EQ(s[1].Equipo.CombustibleRendCteCalef, "Biomasa");
  EXPECT_EQ(s[1].Equipo.CombustibleRendCteRefrig, "Electricidad");  // the default code "0"
}

TEST(InstalacionesAntiguas, OnlyAnExactSiCountsAndUnknownModesMakeNoService) {
  // Only the exact text "Si" counts as set. Lower case, upper case and a trailing space all fail,
  // as do "1" and the empty string.
  for (const char* flag : {"No", "", "1", "si", "SI", "Si "})
    EXPECT_TRUE(MigraInstalaciones(Antiguo([&](Instalaciones& a) { a.ACS = a.Mixto = a.Radiadores = flag; }), 0, 0, 0)
                    .empty())
        << flag;
  // Duct modes "0" and "1" are known, so mode "2" yields no service.
  EXPECT_TRUE(MigraInstalaciones(Antiguo([](Instalaciones& a) { a.Conductos = "Si", a.ConductosTipo = "2"; }), 0, 0, 0)
                  .empty());
  // Constant efficiency with neither the heating nor the cooling sub-flag yields nothing.
  EXPECT_TRUE(MigraInstalaciones(Antiguo([](Instalaciones& a) { a.Unizona = a.RendCte = "Si"; }), 0, 0, 0).empty());
  // Equipment flags without the single-zone flag make nothing.
  EXPECT_TRUE(MigraInstalaciones(Antiguo([](Instalaciones& a) { a.Joule = a.SF = a.BC = "Si"; }), 0, 0, 0).empty());
}

TEST(InstalacionesAntiguas, TheBuildingGetsTheServicesAndAreaTotalsOverAllOfThem) {
  Edificio e;
  e.GetRecinto(0)->Superficie = 90;
  // An existing service stays first, and the migrated ones are appended after it.
  e.AddSistemaResidencial(new SistemaResidencial("previo", 1, 2, 3, "ACS"));
  DatosGenerales d = e.GetDatosGenerales();
  d.Reservado1 = 80;
  d.Reservado2 = 60;
  d.Reservado3 = 55;
  e.SetDatosGenerales(d);
  // The areas read come in through d. The hot-water area comes from the zone's Superficie of 90,
  // not from Reservado3.
  ConvertInstalacionesAntiguas(d, Antiguo([](Instalaciones& a) { a.ACS = "Si", a.Unizona = a.BC = "Si"; }), e);
  ASSERT_EQ(e.GetNumSistemasResidenciales(), 3);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "previo");
  EXPECT_EQ(e.GetSistemaResidencial(1)->GetNombre(), "ACS");
  EXPECT_EQ(e.GetSistemaResidencial(1)->GetNumInstalaciones(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(2)->GetTipo(), "Calefaccion+Refrigeracion");
  // Each expected total is the conversion's area plus the existing service's: 80 + 2 = 82, 60 + 3
  // = 63, and 90 + 1 = 91. The 55 in Reservado3 does not appear in any total.
  EXPECT_EQ(e.GetDatosGenerales().Reservado1, 82.0f);
  EXPECT_EQ(e.GetDatosGenerales().Reservado2, 63.0f);
  EXPECT_EQ(e.GetDatosGenerales().Reservado3, 91.0f);

  // No flag set: no service, and the totals (over no services) replace the areas read.
  Edificio vacio;
  // The same d, with 80, 60 and 55 in it, is reused here, yet all three totals come out 0.
  ConvertInstalacionesAntiguas(d, Antiguo([](Instalaciones&) {}), vacio);
  EXPECT_EQ(vacio.GetNumSistemasResidenciales(), 0);
  EXPECT_EQ(vacio.GetDatosGenerales().Reservado1, 0.0f);
  EXPECT_EQ(vacio.GetDatosGenerales().Reservado2, 0.0f);
  EXPECT_EQ(vacio.GetDatosGenerales().Reservado3, 0.0f);

  // A building without zones: the hot-water area is 0, not a read past the zone list.
  Edificio sinZonas;
  // Removing the building's only zone leaves the hot-water area nothing to read.
  sinZonas.DeleteRecinto(0);
  ConvertInstalacionesAntiguas(d, Antiguo([](Instalaciones& a) { a.ACS = "Si"; }), sinZonas);
  // The hot-water service is still created, with an area of 0.
  ASSERT_EQ(sinZonas.GetNumSistemasResidenciales(), 1);
  EXPECT_EQ(sinZonas.GetSistemaResidencial(0)->GetSupACS(), 0.0f);
}

}  // namespace
