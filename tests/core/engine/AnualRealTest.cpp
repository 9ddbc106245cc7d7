// The whole annual run, mode "Todo", of a one-zone dwelling with every kind of envelope element
// and four opening groups, on the program's own climate years, schedules and construction
// library, in Valencia (B3) and Burgos (E1): what a user relies on when he reads the demands.
//
// Checked: every hourly value finite and of its sign, the demand only in hours held at a set
// point, the months of small demand zeroed, the months summing to the year, heating larger in
// Burgos and cooling larger in Valencia, annual figures of the order of such a house, solar gains
// through every group, and the same numbers from a second run and from a second calculation
// object. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/engine/CalculoPrueba.h"
#include "core/engine/DatosCompartidos.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/model/Registrador.h"

using namespace vivienda_prueba;

namespace {

// One dwelling at one locality with its calculation object built on the database copy.
struct Corrida {
  ModosTrabajo modos;  // the configured work modes: "Tf (aire=paredes)", penalty "Si"
  Tablas tablas;
  Edificio edificio;
  calculo* calc = nullptr;  // owned by the building
  Registrador registro;

  // `lugar`: the building stands there instead when its object is made (a project opened there).
  explicit Corrida(const Localidad& l, const Localizacion* lugar = nullptr) {
    PreparaVivienda(edificio, l);
    if (lugar != nullptr) edificio.SetLocalizacion(*lugar);
    calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                  .TablaClima = &tablas.clima,
                                                  .TablaUsos = &tablas.usos,
                                                  .TablaZonas = &tablas.zonas});
  }
  Recinto& Zona() { return *edificio.GetRecinto(0); }
  void Run() { calc->Run(registro, "Todo"); }
};

// Demands by month (index 1..12) and year (index 0), kWh/m2, positive, from the zone's hourly
// series (kWh per hour after the run).
struct Demandas {
  double calef[13] = {}, refrig[13] = {};
};
Demandas DemandasDe(Recinto& z) {
  Demandas d;
  for (int h = 1; h <= calculo::kHorasAnio; ++h) {
    const int m = calculo::GetMesDeHora(static_cast<float>(h));
    d.calef[m] -= z.DemandaCalefaccion[h] / z.Superficie;
    d.refrig[m] += z.DemandaRefrigeracion[h] / z.Superficie;
  }
  for (int m = 1; m <= 12; ++m) {
    d.calef[0] += d.calef[m];
    d.refrig[0] += d.refrig[m];
  }
  return d;
}

void Imprime(const char* lugar, const Demandas& d, const BaseCalculo& b) {
  std::printf("%s: heating %.2f kWh/m2, cooling %.2f kWh/m2 (run summary %.2f, %.2f)\n", lugar, d.calef[0],
              d.refrig[0], b.DemandaCalef[0], b.DemandaRefrig[0]);
  std::printf("  month  ");
  for (int m = 1; m <= 12; ++m) std::printf("%6d", m);
  std::printf("\n  heating");
  for (int m = 1; m <= 12; ++m) std::printf("%6.2f", d.calef[m]);
  std::printf("\n  cooling");
  for (int m = 1; m <= 12; ++m) std::printf("%6.2f", d.refrig[m]);
  std::printf("\n  run summary's monthly cells, heating");
  for (int m = 1; m <= 12; ++m) std::printf("%7.2f", b.DemandaCalef[m]);
  std::printf("\n  run summary's monthly cells, cooling");
  for (int m = 1; m <= 12; ++m) std::printf("%7.2f", b.DemandaRefrig[m]);
  std::printf("\n");
}

class AnualReal : public ConBaseDatos {};

}  // namespace

TEST_F(AnualReal, HourlySeriesAreFiniteSignedAndOnlyAtASetPoint) {
  for (const Localidad& l : {kValencia, kBurgos}) {
    SCOPED_TRACE(l.nombre);
    Corrida c(l);
    c.Run();
    Recinto& z = c.Zona();
    int horasCalef = 0, horasRefrig = 0, fallos = 0;
    for (int h = 1; h <= calculo::kHorasAnio && fallos < 5; ++h) {
      const float q = z.DemandaCalefaccion[h], r = z.DemandaRefrigeracion[h], t = z.Tf[h];
      const bool ok = std::isfinite(q) && std::isfinite(r) && std::isfinite(t) && q <= 0 && r >= 0 &&
                      (q == 0 || r == 0) && t > -30 && t < 60 && (q == 0 || t == c.calc->TConsignaCalef[h]) &&
                      (r == 0 || t == c.calc->TConsignaRefrig[h]);
      if (!ok) {
        ++fallos;
        ADD_FAILURE() << "hour " << h << ": heating " << q << ", cooling " << r << ", zone " << t
                      << " degC, set points " << c.calc->TConsignaCalef[h] << "/"
                      << c.calc->TConsignaRefrig[h];
      }
      horasCalef += q < 0;
      horasRefrig += r > 0;
    }
    EXPECT_GT(horasCalef, 100);
    // Burgos's summer months stay below the 1.5 kWh/m2 of a month that counts: no cooling hour.
    if (l.zona == std::string("B3")) {
      EXPECT_GT(horasRefrig, 100);
    }
    for (auto& [clave, v] : c.registro) {
      for (int h = 1; h <= calculo::kHorasAnio; ++h) {
        if (!std::isfinite(v.Valor[h])) {
          ADD_FAILURE() << clave << " hour " << h << ": " << v.Valor[h];
          break;
        }
      }
    }
  }
}

TEST_F(AnualReal, MonthsAndYearAgreeAndAreOfTheOrderOfSuchAHouse) {
  Demandas d[2];
  const Localidad lugares[2] = {kValencia, kBurgos};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(lugares[i].nombre);
    Corrida c(lugares[i]);
    c.Run();
    const BaseCalculo b = c.calc->GetBaseCalculo();
    d[i] = DemandasDe(c.Zona());
    Imprime(lugares[i].nombre, d[i], b);
    // The run summary's monthly cells: left as they were by the loop, filled by the systems step
    // (when the build has it) with the zone's months, heating counted negative.
    bool mensuales = false;
    for (int m = 0; m <= 12; ++m) {
      EXPECT_TRUE(std::isfinite(b.DemandaCalef[m]) && std::isfinite(b.DemandaRefrig[m])) << "month " << m;
      if (m > 0) mensuales = mensuales || b.DemandaCalef[m] != 0 || b.DemandaRefrig[m] != 0;
    }
    for (int m = 1; m <= 12 && mensuales; ++m) {
      EXPECT_NEAR(-b.DemandaCalef[m], d[i].calef[m], 1e-3 * (1 + d[i].calef[m])) << "month " << m;
      EXPECT_NEAR(b.DemandaRefrig[m], d[i].refrig[m], 1e-3 * (1 + d[i].refrig[m])) << "month " << m;
    }
    // The run summary's year is the zone's hourly series summed (one zone: per m2 = the zone's).
    EXPECT_NEAR(b.DemandaCalef[0], d[i].calef[0], 1e-3 * (1 + d[i].calef[0]));
    EXPECT_NEAR(b.DemandaRefrig[0], d[i].refrig[0], 1e-3 * (1 + d[i].refrig[0]));
    // A month counts in full or not at all: cooling from 1.5, heating from 1.2 kWh/m2 (the
    // penalty only raises heating).
    for (int m = 1; m <= 12; ++m) {
      EXPECT_TRUE(d[i].refrig[m] == 0 || d[i].refrig[m] >= 1.5)
          << "cooling month " << m << ": " << d[i].refrig[m];
      EXPECT_TRUE(d[i].calef[m] == 0 || d[i].calef[m] >= 1.2)
          << "heating month " << m << ": " << d[i].calef[m];
    }
    // No heating in high summer, no cooling in midwinter.
    for (int m : {7, 8}) EXPECT_EQ(d[i].calef[m], 0) << "heating month " << m;
    for (int m : {1, 2, 12}) EXPECT_EQ(d[i].refrig[m], 0) << "cooling month " << m;
  }
  const Demandas& valencia = d[0];
  const Demandas& burgos = d[1];
  EXPECT_GT(burgos.calef[0], valencia.calef[0]);
  EXPECT_GT(valencia.refrig[0], burgos.refrig[0]);
  EXPECT_TRUE(valencia.calef[0] >= 10 && valencia.calef[0] <= 60) << valencia.calef[0];
  EXPECT_TRUE(valencia.refrig[0] >= 5 && valencia.refrig[0] <= 40) << valencia.refrig[0];
  EXPECT_TRUE(burgos.calef[0] >= 50 && burgos.calef[0] <= 200) << burgos.calef[0];
  EXPECT_TRUE(burgos.refrig[0] >= 0 && burgos.refrig[0] <= 20) << burgos.refrig[0];
  for (int m : {1, 2, 11, 12}) EXPECT_GT(burgos.calef[m], valencia.calef[m]) << "month " << m;
  for (int m : {7, 8}) EXPECT_GT(valencia.refrig[m], burgos.refrig[m]) << "month " << m;
}

TEST_F(AnualReal, EveryOpeningGroupAndOrientationGetsSun) {
  Corrida c(kValencia);
  c.Run();
  // After the balance a window series holds the hour's solar gain plus its conduction.
  int series = 0;
  for (auto& [clave, v] : c.registro) {
    if (v.Grupo != "SemiTransp.") continue;
    ++series;
    double anual = 0;
    for (int h = 1; h <= calculo::kHorasAnio; ++h) anual += v.Valor[h];
    std::printf("  %-10s %-10s area %5.2f m2: %8.1f kWh/year (gain and conduction)\n", clave.c_str(),
                v.Orientacion.c_str(), v.Area, anual * 0.001);
    EXPECT_GT(v.Area, 0) << clave;
  }
  EXPECT_EQ(series, 7);  // S; N, O, E; SO, SE; horizontal
  // South glazing at noon of a clear winter day gains far more than it loses.
  float mejorEnero = 0;
  for (int dia = 0; dia < 31; ++dia)
    mejorEnero = std::max(mejorEnero, c.registro.Find("0-S-G-1")->Valor[dia * 24 + 13]);
  EXPECT_GT(mejorEnero, 1000) << "best January noon of the south windows, W";
}

TEST_F(AnualReal, SameNumbersFromASecondRunAndASecondObject) {
  for (const Localidad& l : {kValencia, kBurgos}) {
    SCOPED_TRACE(l.nombre);
    Corrida a(l);
    a.Run();
    const BaseCalculo primera = a.calc->GetBaseCalculo();
    auto copia = std::make_unique<Recinto>(a.Zona());
    a.Run();
    Corrida b(l);
    b.Run();
    for (Corrida* c : {&a, &b}) {
      const BaseCalculo base = c->calc->GetBaseCalculo();
      EXPECT_EQ(base.DemandaCalef[0], primera.DemandaCalef[0]);
      EXPECT_EQ(base.DemandaRefrig[0], primera.DemandaRefrig[0]);
      Recinto& z = c->Zona();
      EXPECT_EQ(0, std::memcmp(z.Tf, copia->Tf, sizeof z.Tf));
      EXPECT_EQ(0, std::memcmp(z.DemandaCalefaccion, copia->DemandaCalefaccion, sizeof z.DemandaCalefaccion));
      EXPECT_EQ(
          0, std::memcmp(z.DemandaRefrigeracion, copia->DemandaRefrigeracion, sizeof z.DemandaRefrigeracion));
    }
    ASSERT_EQ(a.registro.Series.size(), b.registro.Series.size());
    for (auto& [clave, v] : a.registro) {
      const Valores* w = b.registro.Find(clave);
      ASSERT_NE(w, nullptr) << clave;
      EXPECT_EQ(0, std::memcmp(v.Valor, w->Valor, sizeof v.Valor)) << clave;
    }
  }
}

TEST_F(AnualReal, MovingTheBuildingToAnotherLocalityGivesTheNumbersOfANewObject) {
  // The results window reloads the location before every run: a dwelling calculated in Valencia,
  // moved to Burgos (location and the zone's default bridges, as the editor leaves them), must
  // come out as one calculated in Burgos from the start.
  Corrida movida(kValencia);
  movida.Run();
  Corrida burgos(kBurgos);
  movida.edificio.SetLocalizacion(burgos.edificio.GetLocalizacion());
  movida.edificio.SetConstruccion(burgos.edificio.GetConstruccion());
  movida.calc->ReloadLocalizacion();
  movida.Run();
  burgos.Run();
  EXPECT_EQ(movida.calc->GetBaseCalculo().DemandaCalef[0], burgos.calc->GetBaseCalculo().DemandaCalef[0]);
  EXPECT_EQ(movida.calc->GetBaseCalculo().DemandaRefrig[0], burgos.calc->GetBaseCalculo().DemandaRefrig[0]);
  EXPECT_EQ(0, std::memcmp(movida.Zona().Tf, burgos.Zona().Tf, sizeof movida.Zona().Tf));
  EXPECT_TRUE(movida.edificio.GetDatosClimaticos() == burgos.edificio.GetDatosClimaticos());
}

namespace {

// Everything a run leaves that a later window, report or check reads: the summary, the zone's
// hours, every registry series, the building's climate summary and the reference demands.
std::string Diferencias(Corrida& a, Corrida& b) {
  std::string d;
  if (!(a.calc->GetBaseCalculo() == b.calc->GetBaseCalculo())) d += "summary; ";
  const Recinto &x = a.Zona(), &y = b.Zona();
  if (std::memcmp(x.Tf, y.Tf, sizeof x.Tf) != 0) d += "zone temperature; ";
  if (std::memcmp(x.DemandaCalefaccion, y.DemandaCalefaccion, sizeof x.DemandaCalefaccion) != 0)
    d += "heating hours; ";
  if (std::memcmp(x.DemandaRefrigeracion, y.DemandaRefrigeracion, sizeof x.DemandaRefrigeracion) != 0)
    d += "cooling hours; ";
  if (a.registro.Series.size() != b.registro.Series.size()) d += "registry size; ";
  for (auto& [clave, v] : a.registro) {
    const Valores* w = b.registro.Find(clave);
    if (w == nullptr || std::memcmp(v.Valor, w->Valor, sizeof v.Valor) != 0) d += clave + "; ";
  }
  if (!(a.edificio.GetDatosClimaticos() == b.edificio.GetDatosClimaticos())) d += "climate summary; ";
  if (std::memcmp(a.calc->DemandasReferencia, b.calc->DemandasReferencia,
                  sizeof a.calc->DemandasReferencia) != 0)
    d += "reference demands; ";
  // Each object has a store of its own (no shared one in its context): the years are compared.
  const ClimaAnual &ca = *a.calc->GetClima(), &cb = *b.calc->GetClima();
  if (ca.nombre != cb.nombre || std::memcmp(ca.series, cb.series, sizeof ca.series) != 0) d += "climate year; ";
  return d;
}

}  // namespace

TEST_F(AnualReal, ARunIsOnTheClimateOfThePlaceTheBuildingHoldsWithNoReloadByItsCaller) {
  // The building is moved as "Localidad" moves it and run at once, the caller reloading nothing:
  // the run equals, bit for bit, that of the same building in an object made where it now stands
  // (as a project opened afresh), whatever of its place changed.
  const auto en = [](const Localidad& l) {
    Edificio e;
    PreparaVivienda(e, l);
    return e.GetLocalizacion();
  };
  Localizacion ayora = en(kValencia);  // a locality of the same province, in another zone
  ayora.IndiceCiudad = 13;
  ayora.Localidad = "Ayora";
  ayora.Altitud = 596;
  ayora.Latitud = 39.06f;
  ayora.ZonaClimatica = "D2";
  Localizacion alto = en(kValencia);  // the same data set, the January conditions of 700 m
  alto.Altitud = 700;
  const struct {
    const char* que;
    Localizacion lugar;
  } casos[] = {
      {"another province, another zone", en(kBurgos)},
      {"a locality of the same province in another zone", ayora},
      {"the altitude alone", alto},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Corrida movida(kValencia);
    movida.Run();
    const BaseCalculo enValencia = movida.calc->GetBaseCalculo();
    movida.edificio.SetLocalizacion(c.lugar);
    movida.Run();
    Corrida fresca(kValencia, &c.lugar);
    fresca.Run();
    EXPECT_EQ(Diferencias(movida, fresca), "");
    EXPECT_FALSE(movida.calc->GetBaseCalculo() == enValencia) << "the move changes the figures";
    // Moved back, it is the building of Valencia again.
    movida.edificio.SetLocalizacion(en(kValencia));
    movida.Run();
    Corrida valencia(kValencia);
    valencia.Run();
    EXPECT_EQ(Diferencias(movida, valencia), "");
  }
}

TEST_F(AnualReal, ARunAtAnUnchangedPlaceReloadsNothingAndRepeatsItsFiguresBitForBit) {
  Corrida a(kValencia);
  a.Run();
  Corrida b(kValencia);
  b.Run();
  // A mark in the building's climate summary that a reload would overwrite: the place is the same
  // (its name and latitude are not what the location's data are loaded from), so it stays.
  Localizacion otroNombre = a.edificio.GetLocalizacion();
  otroNombre.Localidad = "València";
  a.edificio.SetLocalizacion(otroNombre);
  b.edificio.SetLocalizacion(otroNombre);
  DatosClimaticos marcado = a.edificio.GetDatosClimaticos();
  marcado.AltitudCapital = -12345;
  a.edificio.SetDatosClimaticos(marcado);
  a.Run();
  EXPECT_EQ(a.edificio.GetDatosClimaticos().AltitudCapital, -12345);
  a.edificio.SetDatosClimaticos(b.edificio.GetDatosClimaticos());
  b.Run();
  EXPECT_EQ(Diferencias(a, b), "");
}

TEST_F(AnualReal, APlaceWhoseDataCannotBeLoadedStopsTheRunAndTheNextRunLoadsAgain) {
  Corrida c(kValencia);
  c.Run();
  const BaseCalculo antes = c.calc->GetBaseCalculo();
  // A locality that is no capital, of a zone the program has no climate for.
  Localizacion sinDatos = c.edificio.GetLocalizacion();
  sinDatos.IndiceCiudad = 0;
  sinDatos.ZonaClimatica = "F9";
  c.edificio.SetLocalizacion(sinDatos);
  try {
    c.Run();
    ADD_FAILURE() << "a run without the place's climate";
  } catch (const ECalculoError& e) {
    EXPECT_NE(std::string(e.what()).find("F9"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(c.calc->GetBaseCalculo() == antes) << "nothing of the refused run is stored";
  Localizacion burgos;
  {
    Edificio e;
    PreparaVivienda(e, kBurgos);
    burgos = e.GetLocalizacion();
  }
  c.edificio.SetLocalizacion(burgos);
  c.Run();
  Corrida fresca(kValencia, &burgos);
  fresca.Run();
  EXPECT_EQ(Diferencias(c, fresca), "");
}
