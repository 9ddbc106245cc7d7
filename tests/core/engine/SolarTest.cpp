// Sun position, obstacle shadows, overhangs and setbacks, clear-sky irradiance, shading tables,
// monthly shading of the window and wall series and the hourly solar gains.
#include <string>

#include "EnvolventeFixture.h"

namespace {

// A building at a given latitude and altitude.
struct Situado : EdificioPrueba {
  // Each Situado starts from the EdificioPrueba defaults and changes only latitude and altitude,
  // through the fixture's location callback, so the sun-position tests below differ only in place.
  explicit Situado(float latitud, int altitud = 0) {
    CambiaLocalizacion([&](Localizacion& l) {
      l.Latitud = latitud;
      l.Altitud = altitud;
    });
  }
};

// Every case uses the same first four arguments (17, 1, 30, 0) and changes only place, surface
// azimuth and tilt, checked to two decimals; azimuths 90 and 180 expect the same 129.67.
TEST(RadiacionCieloClaro, WorkedExample) {
  struct Caso {
    const char* nombre;
    float latitud;
    int altitud;
    float azimutSuperficie, inclinacion;
    double esperado;
  };
  for (const Caso c :
       {Caso{"south facade", 39.48f, 8, 0, 90, 797.51}, Caso{"horizontal", 39.48f, 8, 0, 0, 537.43},
        Caso{"facade at 90 degrees", 39.48f, 8, 90, 90, 129.67},
        Caso{"facade facing away", 39.48f, 8, 180, 90, 129.67},
        Caso{"row 7, 500 m", 28, 500, 0, 90, 813.58}}) {
    SCOPED_TRACE(c.nombre);
    // A new building for each case, so one case's location never carries into the next.
    Situado p(c.latitud, c.altitud);
    EXPECT_DECIMALES(c.esperado,
                     p.calc->CalcRadiacionCieloClaro(17, 1, 30, 0, c.azimutSuperficie, c.inclinacion), 2);
  }
}

// A third argument of 0 or -5 must give exactly 0 on both a horizontal and a vertical surface,
// with no small positive remainder.
TEST(RadiacionCieloClaro, SunDownGivesNothing) {
  Situado p(39.48f);
  for (const float alfa : {0.0f, -5.0f})
    for (const float beta : {0.0f, 90.0f})
      EXPECT_EQ(p.calc->CalcRadiacionCieloClaro(17, 1, alfa, 0, 0, beta), 0.0f);
}

TEST(TablasSombra, DevicesSkylightsOverhangsSetbacks) {
  EdificioPrueba p;
  calculo& c = *p.calc;
  // Exact float equality here means each factor must come straight from the table with no
  // arithmetic; index 0 is 1 on every side.
  for (const char* o : {"S", "SE", "SO", "E", "O"}) EXPECT_EQ(c.GetFactorSombraDispositivo(0, o), 1.0f);
  for (const char* o : {"S", "SE", "SO"}) EXPECT_EQ(c.GetFactorSombraDispositivo(11, o), 0.02f);
  for (const char* o : {"E", "O"}) EXPECT_EQ(c.GetFactorSombraDispositivo(11, o), 0.04f);
  EXPECT_EQ(c.GetFactorSombraDispositivo(4, "SO"), 0.38f);
  // Index 23 and the north side both fall back to 1.
  EXPECT_EQ(c.GetFactorSombraDispositivo(23, "S"), 1.0f);
  EXPECT_EQ(c.GetFactorSombraDispositivo(3, "N"), 1.0f);

  struct Lucernario {
    float x, y, z, f;
  };
  // A depth of 0 gives 1, and 5 against 5.01 sits on a boundary of the table: 0.75 against 0.85 at
  // the same depth.
  for (const Lucernario l :
       {Lucernario{1, 1, 0.5f, 0.60f}, Lucernario{1, 1, 0, 1.0f}, Lucernario{0.5f, 0.5f, 1, 0.46f},
        Lucernario{5, 5, 1, 0.75f}, Lucernario{5.01f, 5.01f, 1, 0.85f}, Lucernario{0.1f, 1, 1, 0.48f},
        Lucernario{0.05f, 0.05f, 1, 0.42f}})
    EXPECT_EQ(c.GetFactorSombraLucernario(l.x, l.y, l.z), l.f) << l.x << " " << l.y << " " << l.z;

  struct Voladizo {
    float l, d, h;
    int tipo;
    float f;
  };
  // Types 1 and 5 share 0.94 and types 2 and 4 share 0.96; types 0 and 6 are outside the table and
  // give 1, as do a zero length or a zero height.
  for (const Voladizo v :
       {Voladizo{0.3f, 0.3f, 1, 1, 0.94f}, Voladizo{0.3f, 0.3f, 1, 5, 0.94f},
        Voladizo{0.3f, 0.3f, 1, 2, 0.96f}, Voladizo{0.3f, 0.3f, 1, 4, 0.96f},
        Voladizo{0.3f, 0.3f, 1, 3, 0.87f}, Voladizo{0.2f, 0, 1, 3, 0.82f}, Voladizo{0, 0.3f, 1, 3, 1.0f},
        Voladizo{0.3f, 0.3f, 1, 0, 1.0f}, Voladizo{0.3f, 0.3f, 1, 6, 1.0f}, Voladizo{3, 1, 1, 3, 0.39f},
        Voladizo{1, 1, 0, 3, 1.0f}})
    EXPECT_EQ(c.GetFactorSombraVoladizo(v.l, v.d, v.h, v.tipo), v.f)
        << v.l << " " << v.d << " type " << v.tipo;

  struct Retranqueo {
    float r, w, h;
    int tipo;
    float f;
  };
  // A setback of 0.04 gives 1 while 0.1 gives 0.74, and types 0 and 6 or a zero width also give 1.
  for (const Retranqueo r :
       {Retranqueo{0.1f, 1, 2, 3, 0.74f}, Retranqueo{0.04f, 1, 2, 3, 1.0f}, Retranqueo{0.1f, 1, 2, 0, 1.0f},
        Retranqueo{0.1f, 1, 2, 6, 1.0f}, Retranqueo{1, 1, 1, 1, 0.23f}, Retranqueo{1, 1, 1, 2, 0.39f},
        Retranqueo{0.1f, 0, 2, 3, 1.0f}})
    EXPECT_EQ(c.GetFactorSombraRetranqueo(r.r, r.w, r.h, r.tipo), r.f)
        << r.r << " " << r.w << " type " << r.tipo;
}

// The sunrise hour comes from the hour angle omega = acos(-tan(lat) tan(dec)) in degrees
// (0.017453292 being pi/180), at 15 degrees an hour before noon; for dec 0, omega = 90 and t = 6,
// expecting azimuth -90; for dec 23.45, omega is about 111.4 and t about 4.58, expecting -121.
TEST(PosicionSol, AzimuthAtSunrise) {
  Situado p(40);
  calculo& c = *p.calc;
  struct Caso {
    float declinacion;
    int esperado;
  };
  for (const Caso k : {Caso{23.45f, -121}, Caso{0, -90}, Caso{-23.45f, -58}}) {
    const double phi = 40 * 0.017453292, d = k.declinacion * 0.017453292;
    const double omega = std::acos(-std::tan(phi) * std::tan(d)) / 0.017453292;
    const float t = static_cast<float>(12 - omega / 15);
    // The altitude 0.0001 is used instead of 0 because the two checks below show that an altitude
    // of exactly 0 (or 90) returns 0.
    EXPECT_EQ(k.esperado, c.CalcAzimutSolar(k.declinacion, t, 40, 0.0001f)) << k.declinacion;
  }
  EXPECT_EQ(c.CalcAzimutSolar(10, 15, 40, 0), 0);
  EXPECT_EQ(c.CalcAzimutSolar(10, 15, 40, 90), 0);
}

// A south column of five openings three metres apart with a front obstacle.
struct ColumnaSur : Situado {
  // AlturaObstaculo and DistanciaObstaculo index 1 is the side met by the sun from "S"; the checks
  // with "SO" find no obstacle there.
  ColumnaSur() : Situado(40) {
    ColumnaHuecos* c = Grupo().GetColumna(3);
    c->AddHuecos(5, &Zona());
    c->AlturaObstaculo[1] = 10;
    c->DistanciaObstaculo[1] = 10;
  }
};

TEST(PosicionSol, OpeningsInTheObstacleShadow) {
  ColumnaSur p;
  calculo& c = *p.calc;
  // December shades two of the five openings; March and June shade none.
  EXPECT_EQ(2, c.CalcHuecosSombreadosObstaculo("S", "S", 12, 1));
  EXPECT_EQ(0, c.CalcHuecosSombreadosObstaculo("S", "S", 3, 1));
  EXPECT_EQ(0, c.CalcHuecosSombreadosObstaculo("S", "S", 6, 1));
  EXPECT_EQ(0, c.CalcHuecosSombreadosObstaculo("S", "SO", 12, 1));  // no obstacle on that side

  ColumnaHuecos* oeste = p.Grupo().GetColumna(1);
  oeste->AddHuecos(5, &p.Zona());
  oeste->AlturaObstaculo[1] = 6;
  oeste->DistanciaObstaculo[1] = 4;
  EXPECT_EQ(3, c.CalcHuecosSombreadosObstaculo("O", "O", 3, 1));   // altitude 0: shadow 6 m
  EXPECT_EQ(0, c.CalcHuecosSombreadosObstaculo("O", "O", 12, 1));  // the sun is never due west
  // With two openings left, the count is capped at two even though the shadow is the same.
  oeste->RemoveHuecos(3);
  EXPECT_EQ(2, c.CalcHuecosSombreadosObstaculo("O", "O", 3, 1));  // no more than the column holds
  oeste->Separacion = 0;
  EXPECT_EQ(0, c.CalcHuecosSombreadosObstaculo("O", "O", 3, 1));  // no spacing, no stack to count
}

// The remote south obstacle (height 6, distance 8) gives a share of the 9 m building height; -1
// for west in January is a result apart from the 0 to 1 shares, and a building height of 0 gives
// 0.
TEST(PosicionSol, RemoteObstacleShareOfTheBuildingHeight) {
  Situado p(40);
  p.calc->AlturaEdificio = 9;
  ObstaculosRemotos o;
  o.SombraSh = 6;
  o.SombraSd = 8;
  p.edificio->SetObstaculosRemotos(o);
  calculo& c = *p.calc;
  EXPECT_DECIMALES(0.22, c.CalcSombraObstaculoMuro("S", "S", 12), 2);
  EXPECT_EQ(0.0f, c.CalcSombraObstaculoMuro("S", "S", 6));
  EXPECT_EQ(-1.0f, c.CalcSombraObstaculoMuro("O", "O", 1));
  EXPECT_EQ(0.0f, c.CalcSombraObstaculoMuro("O", "O", 7));  // no west obstacle
  p.calc->AlturaEdificio = 0;
  EXPECT_EQ(0.0f, c.CalcSombraObstaculoMuro("S", "S", 12));
}

// For every month and sun direction, the opening count must stay within the five the column holds,
// and the wall share must be either -1 or within 0 to 1.
TEST(PosicionSol, LatitudesNearTheTropicsCastNoUndefinedShadow) {
  for (const float latitud : {5.0f, 20.0f, 80.0f}) {
    SCOPED_TRACE(latitud);
    ColumnaSur p;
    p.CambiaLocalizacion([&](Localizacion& l) { l.Latitud = latitud; });
    p.calc->AlturaEdificio = 9;
    for (int mes = 1; mes <= 12; ++mes)
      for (const char* d : {"O", "SO", "S", "SE", "E"}) {
        const int n = p.calc->CalcHuecosSombreadosObstaculo("S", d, mes, 1);
        EXPECT_TRUE(n >= 0 && n <= 5);
        const float f = p.calc->CalcSombraObstaculoMuro("S", d, mes);
        EXPECT_TRUE(f == -1 || (f >= 0 && f <= 1)) << d << " " << mes << ": " << f;
      }
  }
}

// CalcSombraRetranqueo writes the sun altitude, azimuth, facade azimuth and a "Si"/"No" sun flag
// through its reference parameters, and returns the shaded share of the opening.
TEST(AleroRetranqueo, OneHourOfOneDay) {
  // Day 81, noon: declination -0.1 degrees, so a latitude of 29.9 puts the sun 60 degrees high.
  Situado p(29.899f);
  Huecos& g = p.Grupo();
  g.LongitudAlero = 1;
  g.Ancho = 1;
  float altura = 0, azimut = 0, fachada = 0;
  std::string sol;
  g.Alto = 1.2f;
  // With a 1 m overhang and the sun at 60 degrees, the shadow reaches 1 x tan 60 = 1.732 m down,
  // more than the 1.2 m height, so the share is capped at 1.
  EXPECT_EQ(1.0f, p.calc->CalcSombraRetranqueo(12, "S", 81, altura, azimut, fachada, sol, 1));
  EXPECT_EQ(sol, "Si");
  EXPECT_CERCA_TOL(60.0, altura, 1e-3);
  g.Alto = 2;  // the overhang's shadow reaches 1.73 m down
  EXPECT_CERCA_TOL(1.732 / 2, p.calc->CalcSombraRetranqueo(12, "S", 81, altura, azimut, fachada, sol, 1),
                   1e-3);
  // At hour 17 on the east facade the flag is "No" and the whole opening counts as shaded; the
  // facade azimuth of E comes out as -90.
  EXPECT_EQ(1.0f, p.calc->CalcSombraRetranqueo(17, "E", 81, altura, azimut, fachada, sol, 1));
  EXPECT_EQ(sol, "No");
  EXPECT_EQ(fachada, -90.0f);
  // Hour 5 of day 356 is before sunrise: altitude 0, flag "No", share 1.
  EXPECT_EQ(1.0f, p.calc->CalcSombraRetranqueo(5, "S", 356, altura, azimut, fachada, sol, 1));
  EXPECT_EQ(altura, 0.0f);
  EXPECT_EQ(sol, "No");
  // An opening without height or width has nothing to shade (no division by zero).
  g.Alto = 0;
  EXPECT_EQ(0.0f, p.calc->CalcSombraRetranqueo(12, "S", 81, altura, azimut, fachada, sol, 1));
  EXPECT_EQ(sol, "Si");
  g.Alto = 1;
  g.Ancho = 0;
  EXPECT_EQ(0.0f, p.calc->CalcSombraRetranqueo(12, "S", 81, altura, azimut, fachada, sol, 1));
}

// CalcSombraAleroRetranqueo returns the sunlit share, the reverse of CalcSombraRetranqueo: 1 with
// no overhang or setback, and 0 when the sun never reaches the opening.
TEST(AleroRetranqueo, MonthlySunlitShare) {
  Situado p(39.48f);
  Huecos& g = p.Grupo();
  for (int mes = 1; mes <= 12; ++mes) EXPECT_EQ(1.0f, p.calc->CalcSombraAleroRetranqueo("S", mes, 1));
  g.Alto = 2;
  g.Retranqueo = 0.1f;
  g.LongitudAlero = 0.2f;
  const float invierno = p.calc->CalcSombraAleroRetranqueo("S", 12, 1);
  const float verano = p.calc->CalcSombraAleroRetranqueo("S", 6, 1);
  EXPECT_GT(invierno, verano);  // the overhang shades the high summer sun more
  EXPECT_GT(verano, 0.0f);
  EXPECT_LT(invierno, 1.0f);
  g.Alto = 0.5f;  // a low opening under a deeper overhang: the June sun never reaches it
  g.LongitudAlero = 0.5f;
  EXPECT_EQ(0.0f, p.calc->CalcSombraAleroRetranqueo("S", 6, 1));
  // The study's narrower openings are what the setback shades.
  g.Ancho = 1;
  p.CambiaBase([](BaseCalculo& b) { b.ReduccionHuecosMejora = 0.1f; });
  const float reducida = p.calc->CalcSombraAleroRetranqueo("SO", 6, 1);
  p.CambiaBase([](BaseCalculo& b) { b.ReduccionHuecosMejora = 0; });
  g.Ancho = 0.9f;
  EXPECT_CERCA(p.calc->CalcSombraAleroRetranqueo("SO", 6, 1), reducida);
}

// A south column of three openings 1 x 1 m: zone 0 at the two lowest, zone 1 above, with obstacles
// 4 m high right in front of it in the three sun directions (two openings shaded wherever the sun
// stands there).
struct ColumnaDosZonas : Situado {
  // The series are created only after both zones' openings exist, so each zone has its own window
  // series; series keys begin with the zone index.
  ColumnaDosZonas() : Situado(40) {
    NuevaZona();
    Huecos& g = Grupo();
    g.Ancho = 1;
    g.Alto = 1;
    ColumnaHuecos* c = g.GetColumna(3);
    c->AddHuecos(2, &Zona(0));
    c->AddHuecos(1, &Zona(1));
    for (int i = 0; i < 3; ++i) c->AlturaObstaculo[i] = 4;
    calc->CreateValoresHuecos(registro);
  }
  Valores& Serie(const char* clave) { return *registro.Find(clave); }
};

// Zone 0's two 1 x 1 openings are the shaded pair, 2 m2 in December; zone 1's single opening is
// clear of the obstacle.
TEST(SombrasHuecosMes, ZonesBelowAndAboveTheShadow) {
  ColumnaDosZonas p;
  p.calc->CalcSombrasHuecosMes(12, p.registro);
  EXPECT_EQ(p.Serie("0-S-G-1").AreaSombra, 2.0f);
  EXPECT_EQ(p.Serie("1-S-G-1").AreaSombra, 0.0f);
  // With an overhang, zone 0 stays at 2 m2 (obstacle shade is not added to overhang shade), while
  // zone 1 gets its 1 m2 times the unlit share 1 - d.
  p.Grupo().LongitudAlero = 0.5f;  // the upper zone keeps the overhang's shade
  p.calc->CalcSombrasHuecosMes(12, p.registro);
  const float d = p.calc->CalcSombraAleroRetranqueo("S", 12, 1);
  EXPECT_EQ(p.Serie("0-S-G-1").AreaSombra, 2.0f);
  EXPECT_CERCA(1 - d, p.Serie("1-S-G-1").AreaSombra);
}

// Each monthly call overwrites AreaSombra, so June's 0 replaces December's value instead of adding
// to it.
TEST(SombrasHuecosMes, AMonthWithoutShadowLeavesNoEarlierShade) {
  ColumnaSur p;  // front obstacle: two openings shaded in December, none in June
  p.Grupo().Ancho = 1;
  p.Grupo().Alto = 1;
  p.calc->CreateValoresHuecos(p.registro);
  p.calc->CalcSombrasHuecosMes(12, p.registro);
  EXPECT_CERCA(5 * 2.0 / 15, p.registro.Find("0-S-G-1")->AreaSombra);  // 2 of 5 in one of 3 directions
  p.calc->CalcSombrasHuecosMes(6, p.registro);
  EXPECT_EQ(p.registro.Find("0-S-G-1")->AreaSombra, 0.0f);
}

TEST(SombrasHuecosMes, OverhangShadesAGroupWithoutObstacles) {
  Situado p(39.48f);
  Huecos& g = p.Grupo();
  g.Ancho = 1;
  g.Alto = 1.5f;
  g.LongitudAlero = 1;
  g.GetColumna(3)->AddHuecos(2, &p.Zona());
  p.calc->CreateValoresHuecos(p.registro);
  p.calc->CalcSombrasHuecosMes(7, p.registro);
  const float d = p.calc->CalcSombraAleroRetranqueo("S", 7, 1);
  EXPECT_LT(d, 1.0f);
  // Two openings of 1 x 1.5 give 3 m2; shaded area = 3 x (1 - sunlit share).
  EXPECT_CERCA(3 * (1 - d), p.registro.Find("0-S-G-1")->AreaSombra);
}

TEST(SombrasHuecosMes, WestColumnBySeasonAndBuildingKind) {
  struct Caso {
    const char* tipo;
    int mes;
    double sombra;  // of 2 m2
  };
  // Kind "2" expects 1.5 in both months, the mean of kind "0"'s January 2.0 and July 1.0, matching
  // the season blend tested below.
  for (const Caso c : {Caso{"0", 1, 2.0}, Caso{"0", 7, 1.0}, Caso{"2", 1, 1.5}, Caso{"2", 7, 1.5}}) {
    SCOPED_TRACE(std::string(c.tipo) + " month " + std::to_string(c.mes));
    Situado p(40);
    p.Tipologia(c.tipo);
    Huecos& g = p.Grupo();
    g.Ancho = 1;
    g.Alto = 1;
    ColumnaHuecos* oeste = g.GetColumna(1);
    oeste->AddHuecos(2, &p.Zona());
    oeste->AlturaObstaculo[0] = 4;  // south-west side only
    p.calc->CreateValoresHuecos(p.registro);
    p.calc->CalcSombrasHuecosMes(c.mes, p.registro);
    EXPECT_CERCA(c.sombra, p.registro.Find("0-O-G-1")->AreaSombra);
  }
}

TEST(SombrasHuecosMes, SkylightGroupsAreSkippedWithoutNewSeries) {
  ColumnaDosZonas p;
  p.Grupo().TipoHueco = 2;
  p.registro.Clear();
  p.calc->CreateValoresHuecos(p.registro);
  const size_t antes = p.registro.Series.size();
  p.calc->CalcSombrasHuecosMes(12, p.registro);
  EXPECT_EQ(p.registro.Series.size(), antes);
  EXPECT_EQ(p.registro.Find("0-LS-G-1")->AreaSombra, 0.0f);
}

// Summer for kind "0" gives the fourth argument, 5; winter gives 0.25 x 20 + 0.75 x 5 = 8.75; kind
// "2" gives the mean of the two, 6.875, in either season.
TEST(SombrasMurosMes, SeasonCombination) {
  EdificioPrueba p;
  calculo& c = *p.calc;
  EXPECT_CERCA(5.0, c.CombineSombraEstacion("Verano", 0.25f, 20, 5, "0"));
  EXPECT_CERCA(8.75, c.CombineSombraEstacion("Invierno", 0.25f, 20, 5, "1"));
  EXPECT_CERCA(6.875, c.CombineSombraEstacion("Verano", 0.25f, 20, 5, "2"));
  EXPECT_CERCA(6.875, c.CombineSombraEstacion("Invierno", 0.25f, 20, 5, "2"));
}

// Walls of 10 m2 facing every orientation, with 4 m2 outside the first plane.
struct Muros : Situado {
  // The walls get 10 m2 each, of which 4 m2 lie outside the first plane. FactorAlturaNeta is set
  // before the opaque series are made from these areas, and the building height of 10 is the one
  // the remote obstacle shares are measured against.
  Muros() : Situado(40) {
    Recinto& z = Zona();
    z.AMURON1 = z.AMUROO1 = z.AMUROSO2 = z.AMUROS3 = z.AMUROSE4 = z.AMUROE5 = 10;
    z.AMURON1Var = z.AMUROO1Var = z.AMUROSO2Var = z.AMUROS3Var = z.AMUROSE4Var = z.AMUROE5Var = 4;
    z.AMUROS1 = 6, z.AMUROS1Var = 6;  // wholly outside the first plane
    CambiaBase([](BaseCalculo& b) { b.FactorAlturaNeta = 1; });
    calc->CreateValoresOpacos(registro);
    calc->AlturaEdificio = 10;
  }
};

TEST(SombrasMurosMes, WithoutObstacles) {
  struct Caso {
    const char* tipo;
    int mes;
    double sombra;
  };
  // Without obstacles, kind "0" shades the 4 m2 outside the first plane in January and nothing in
  // July; kind "2" takes the mean, 2, in both months.
  for (const Caso c : {Caso{"0", 7, 0}, Caso{"0", 1, 4}, Caso{"2", 7, 2}, Caso{"2", 1, 2}}) {
    SCOPED_TRACE(std::string(c.tipo) + " month " + std::to_string(c.mes));
    Muros p;
    p.Tipologia(c.tipo);
    p.calc->CalcSombrasMurosMes(c.mes, p.registro);
    for (const char* clave : {"0-Muro1O", "0-Muro2SO", "0-Muro3S", "0-Muro4SE", "0-Muro5E"})
      EXPECT_CERCA(c.sombra, p.registro.Find(clave)->AreaSombra) << clave;
    // The north wall is never shaded, and Muro1S is left untouched by the monthly pass.
    EXPECT_EQ(p.registro.Find("0-Muro1N")->AreaSombra, 0.0f);
    EXPECT_EQ(p.registro.Find("0-Muro1S")->AreaSombra, 6.0f);  // as the series were made
  }
}

TEST(SombrasMurosMes, WestWallCountsTheWestSunInSummerOnly) {
  for (const int mes : {1, 7}) {
    SCOPED_TRACE(mes);
    Muros p;
    ObstaculosRemotos o;
    o.SombraSOh = 2;  // shares 0.2 (south-west) and 0.6 (west) of 10 m
    o.SombraOh = 6;
    p.edificio->SetObstaculosRemotos(o);
    p.calc->CalcSombrasMurosMes(mes, p.registro);
    // January: 4 + 0.2 x 6; July: the mean share 0.4 x 10.
    EXPECT_CERCA(mes == 1 ? 5.2 : 4.0, p.registro.Find("0-Muro1O")->AreaSombra);
  }
}

// Window series of the gains: one opening group, series made by the run's step.
struct Ganancias : EdificioPrueba {
  // Hour indices into the year-long hourly arrays, one in each season the gain rules tell apart.
  static constexpr int kEnero = 12;      // an hour of January
  static constexpr int kJunio = 4000;    // of June
  static constexpr int kOctubre = 7000;  // of October
  void Prepara() { calc->CreateValoresHuecos(registro); }
  float Ganancia(const char* clave, int hora) { return registro.Find(clave)->Valor[hora]; }
};

// Two 1.5 x 1.2 openings make 3.6 m2; the sunlit 2.4 m2 take west irradiance and the shaded 1.2 m2
// take north: (2.4 x 400 + 1.2 x 100) x 0.78096 = 843.44.
TEST(GananciasHuecos, WestWindowWithShade) {
  Ganancias p;
  Huecos& g = p.Grupo();
  g.Ancho = 1.5f;
  g.Alto = 1.2f;
  g.GetColumna(1)->AddHuecos(2, &p.Zona());
  p.Prepara();
  p.registro.Find("0-O-G-1")->AreaSombra = 1.2f;
  p.calc->IRADN[Ganancias::kEnero] = 100;
  p.calc->IRADO[Ganancias::kEnero] = 400;
  p.calc->CalcGananciasHuecosHora(Ganancias::kEnero, 0, p.registro);
  EXPECT_DECIMALES(843.44, p.Ganancia("0-O-G-1", Ganancias::kEnero), 2);
  EXPECT_EQ(g.GetColumna(1)->FactorSombraFija, 1.0f);
  p.registro.Find("0-O-G-1")->AreaSombra = 3.6f;  // all in shade: north irradiance only
  p.calc->CalcGananciasHuecosHora(Ganancias::kEnero, 0, p.registro);
  EXPECT_CERCA(3.6 * 100 * 0.78096, p.Ganancia("0-O-G-1", Ganancias::kEnero));
}

// Both skylight series use 2 m2 x 0.78096 and the skylight factor 0.60 (the table value for 1, 1,
// 0.5): LS takes 0.6 x (0.3 x 500 + 0.7 x 700) = 384 per unit, so 599.78; LH takes 0.6 x 700 =
// 420, so 656.01.
TEST(GananciasHuecos, SkylightsBlendFacadeAndHorizontal) {
  Ganancias p;
  Huecos& g = p.Grupo();
  g.TipoHueco = 2;
  g.Ancho = 1;
  g.Alto = 1;
  g.LongitudAlero = 0.5f;
  g.GetColumna(3)->AddHuecos(2, &p.Zona());
  g.GetColumna(7)->AddHuecos(2, &p.Zona());
  p.Prepara();
  p.calc->IRADS[Ganancias::kEnero] = 500;
  p.calc->IRADH[Ganancias::kEnero] = 700;
  p.calc->CalcGananciasHuecosHora(Ganancias::kEnero, 0, p.registro);
  EXPECT_DECIMALES(599.78, p.Ganancia("0-LS-G-1", Ganancias::kEnero), 2);
  EXPECT_DECIMALES(656.01, p.Ganancia("0-LH-G-1", Ganancias::kEnero), 2);
  EXPECT_EQ(g.GetColumna(3)->FactorSombraFija, 0.60f);
  EXPECT_EQ(g.GetColumna(7)->FactorSombraFija, 0.60f);
}

// Each factor is the gain of 1 m2 at 1000 W/m2; June is the only hour here where kinds "0" and "1"
// use the summer value, and the study multiplier scales only that summer value.
TEST(GananciasHuecos, SolarFactorBySeasonBuildingKindAndStudy) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    int hora;
    float multiplicadorEstudio;
    double factor;  // the gain of 1 m2 under 1000 W/m2, / 1000
  };
  const Caso casos[] = {
      {"winter", "0", Ganancias::kEnero, 0, 0.78096},
      {"residential summer", "1", Ganancias::kJunio, 0, 0.85 * 0.9 * 0.7 + 0.01596},
      {"tertiary summer", "2", Ganancias::kJunio, 0, 0.78096},
      {"residential October", "0", Ganancias::kOctubre, 0, 0.78096},
      {"study summer multiplier", "0", Ganancias::kJunio, 0.5f, (0.85 * 0.9 * 0.7 + 0.01596) * 0.5},
      {"study multiplier in winter", "0", Ganancias::kEnero, 0.5f, 0.78096},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ganancias p;
    p.Tipologia(c.tipo);
    Huecos& g = p.Grupo();
    g.Ancho = 1;
    g.Alto = 1;
    g.GetColumna(0)->AddHuecos(1, &p.Zona());
    p.Prepara();
    // The base change comes after the series are made, so it acts on the gain calculation and not
    // on series creation.
    p.CambiaBase([&](BaseCalculo& b) { b.MultiplicadorFSMejora = c.multiplicadorEstudio; });
    p.calc->IRADN[c.hora] = 1000;
    p.calc->CalcGananciasHuecosHora(c.hora, 0, p.registro);
    EXPECT_CERCA(c.factor, p.Ganancia("0-N-G-1", c.hora) / 1000);
  }
}

// The south column stores an overhang factor of 0.87 (the type 3 table value for 0.3, 0.3, 1) and
// a setback factor of 0.67, yet its gain uses only the device factor 0.02.
TEST(GananciasHuecos, DeviceFactorAndStoredModifiers) {
  Ganancias p;
  Huecos& g = p.Grupo();
  g.Ancho = 1;
  g.Alto = 1;
  g.IndiceSombraFija = 11;
  g.LongitudAlero = 0.3f;
  g.DistanciaAlero = 0.3f;
  g.Retranqueo = 0.1f;
  g.TipoHueco = 1;  // doors gain like windows
  g.GetColumna(3)->AddHuecos(1, &p.Zona());
  g.GetColumna(0)->AddHuecos(1, &p.Zona());
  p.Prepara();
  p.calc->IRADS[Ganancias::kEnero] = 1000;
  p.calc->IRADN[Ganancias::kEnero] = 1000;
  p.calc->CalcGananciasHuecosHora(Ganancias::kEnero, 0, p.registro);
  const ColumnaHuecos* sur = g.GetColumna(3);
  EXPECT_EQ(sur->FactorSombraFija, 0.02f);
  EXPECT_EQ(sur->FactorAlero, 0.87f);
  EXPECT_EQ(sur->FactorRetranqueo, 0.67f);
  EXPECT_CERCA(1000 * 0.78096 * 0.02, p.Ganancia("0-S-G-1", Ganancias::kEnero));
  EXPECT_CERCA(1000 * 0.78096, p.Ganancia("0-N-G-1", Ganancias::kEnero));
  EXPECT_EQ(g.GetColumna(0)->FactorSombraFija, 1.0f);  // north: no modifier
}

// Each call for zone z writes only that zone's series and only the slot of the given hour: the
// series count stays the same, and the next hour stays 0.
TEST(GananciasHuecos, ZonesTakeOnlyTheirOwnSeries) {
  for (const char* tipo : {"0", "2"}) {
    SCOPED_TRACE(tipo);
    Ganancias p;
    p.Tipologia(tipo);
    p.NuevaZona();
    Huecos& g = p.Grupo();
    g.Ancho = 1;
    g.Alto = 1;
    g.GetColumna(0)->AddHuecos(1, &p.Zona(0));
    g.GetColumna(1)->AddHuecos(1, &p.Zona(1));
    p.Prepara();
    const size_t series = p.registro.Series.size();
    p.calc->IRADN[Ganancias::kEnero] = 100;
    p.calc->IRADO[Ganancias::kEnero] = 100;
    for (int z = 0; z < 2; ++z) p.calc->CalcGananciasHuecosHora(Ganancias::kEnero, z, p.registro);
    EXPECT_EQ(p.registro.Series.size(), series);
    EXPECT_GT(p.Ganancia("0-N-G-1", Ganancias::kEnero), 0.0f);
    EXPECT_GT(p.Ganancia("1-O-G-1", Ganancias::kEnero), 0.0f);
    EXPECT_EQ(p.Ganancia("0-N-G-1", Ganancias::kEnero + 1), 0.0f);  // only the hour's slot
  }
}

}  // namespace
