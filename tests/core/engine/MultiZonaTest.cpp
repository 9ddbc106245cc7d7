// Results of buildings of several zones: every zone's hours depend on that zone alone, whatever
// the number and order of the zones, in every calculation mode; the building's figures are those
// of the zones together (their summed demand over their summed floor area).
//
// The buildings are made from the dwelling of ViviendaPrueba.h (ZonasPrueba.h) on the program's
// database; skipped when the build made no database.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "core/engine/ConBaseDatos.h"
#include "core/engine/ZonasPrueba.h"
#include "core/model/Registrador.h"
#include "core/model/TermoPrueba.h"
#include "core/project/EscritorProyecto.h"

using namespace vivienda_prueba;

namespace {

// A building of zones scaled by `escalas` at `lugar`, kind `tipologia`, with its calculation
// object, run in calculation mode `modo`.
struct Corrida {
  ModosTrabajo modos;
  Edificio edificio;
  calculo* calc = nullptr;
  Registrador registro;

  Corrida(const Tablas& tablas, const Localidad& lugar, const std::vector<float>& escalas,
          const std::string& tipologia, int modo, const std::vector<int>& orden = {}, bool identicas = false,
          const std::function<void(Edificio&)>& ajusta = nullptr) {
    modos.RGModoTrabajo = modo;
    PreparaVivienda(edificio, lugar);
    if (identicas) {
      // Openings stacked in a column in front of an obstacle are shaded by their height, so the
      // zones of a column would differ: identical zones need a column without obstacles.
      for (int i = 0; i < edificio.GetNumHuecos(); ++i) {
        for (int k = 0; k < 8; ++k) {
          ColumnaHuecos* c = edificio.GetHuecos(i)->GetColumna(k);
          for (float& a : c->AlturaObstaculo) a = 0;
          for (float& d : c->DistanciaObstaculo) d = 0;
        }
      }
      // The junction lengths of the thermal bridges are estimated from the building's areas as
      // squares, so they do not grow in step with the zones: only the window contours are kept.
      Construccion k = edificio.GetConstruccion();
      k.ULForjados = k.ULCubiertas = k.ULSueloExterior = k.ULEsquinaSaliente = k.ULPilares =
          k.ULSueloTerreno = 0;
      edificio.SetConstruccion(k);
    }
    zonas_prueba::MultiplicaZonas(edificio, escalas, tipologia, orden);
    if (ajusta) ajusta(edificio);
    Tablas& t = const_cast<Tablas&>(tablas);
    calc = new calculo(
        &edificio,
        ContextoCalculo{
            .Modos = &modos, .TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
    calc->Run(registro, "Todo");
  }
  // Annual heating (positive) and cooling of zone z, kWh/m2.
  double Calef(int z) const { return Suma(edificio.GetRecinto(z)->DemandaCalefaccion, z) * -1; }
  double Refrig(int z) const { return Suma(edificio.GetRecinto(z)->DemandaRefrigeracion, z); }
  double Suma(const float* s, int z) const {
    double t = 0;
    for (int h = 1; h <= calculo::kHorasAnio; ++h) t += s[h];
    return t / edificio.GetRecinto(z)->Superficie;
  }
};

class MultiZona : public ConBaseDatos {};

}  // namespace

TEST_F(MultiZona, ZonesListedInAnotherOrderGetTheSameResults) {
  // Three zones of different size (and so of different air flows and openings per m2): listed
  // in another order, every zone keeps its hourly temperatures and demand, in every mode.
  Tablas tablas;
  const std::vector<float> escalas = {1.0f, 0.5f, 2.0f};
  const std::vector<int> orden = {2, 0, 1};  // position of zone i in the other listing
  for (int modo = 0; modo < 5; ++modo) {
    SCOPED_TRACE(modo);
    Corrida a(tablas, kValencia, escalas, "2", modo);
    Corrida b(tablas, kValencia, escalas, "2", modo, orden);
    for (int z = 0; z < 3; ++z) {
      const Recinto& ra = *a.edificio.GetRecinto(z);
      const Recinto& rb = *b.edificio.GetRecinto(orden[z]);
      int distintas = 0;
      for (int h = 1; h <= calculo::kHorasAnio; ++h) {
        distintas += ra.Tf[h] != rb.Tf[h] || ra.DemandaCalefaccion[h] != rb.DemandaCalefaccion[h] ||
                     ra.DemandaRefrigeracion[h] != rb.DemandaRefrigeracion[h];
      }
      EXPECT_EQ(distintas, 0) << "zone " << z;
    }
  }
}

TEST_F(MultiZona, ZonesOfDifferentUsesListedInAnotherOrderGetTheSameResults) {
  // Tertiary zones of three use levels and operating periods: each zone's delayed internal loads
  // follow its own schedules, whatever zone is worked out after it in the hour.
  Tablas tablas;
  const std::vector<float> escalas = {1.0f, 0.5f, 2.0f};
  const std::vector<int> orden = {2, 0, 1};
  const char* usos[3][2] = {{"Alta", "24 h"}, {"Baja", "8 h"}, {"Media", "12 h"}};
  const auto Usos = [&](const std::vector<int>& posicion) {
    return [&usos, posicion](Edificio& e) {
      for (int z = 0; z < 3; ++z) {
        Recinto* r = e.GetRecinto(posicion.empty() ? z : posicion[z]);
        r->Uso = usos[z][0];
        r->Control = usos[z][1];
      }
    };
  };
  for (int modo = 0; modo < 5; ++modo) {
    SCOPED_TRACE(modo);
    Corrida a(tablas, kValencia, escalas, "2", modo, {}, false, Usos({}));
    Corrida b(tablas, kValencia, escalas, "2", modo, orden, false, Usos(orden));
    for (int z = 0; z < 3; ++z) {
      const Recinto& ra = *a.edificio.GetRecinto(z);
      const Recinto& rb = *b.edificio.GetRecinto(orden[z]);
      ASSERT_EQ(ra.Uso, rb.Uso);
      int distintas = 0;
      for (int h = 1; h <= calculo::kHorasAnio; ++h) {
        distintas += ra.Tf[h] != rb.Tf[h] || ra.DemandaCalefaccion[h] != rb.DemandaCalefaccion[h] ||
                     ra.DemandaRefrigeracion[h] != rb.DemandaRefrigeracion[h];
      }
      EXPECT_EQ(distintas, 0) << "zone " << z;
    }
  }
}

TEST_F(MultiZona, WeightedModesStayNearTheDefaultModeInEveryZone) {
  // The weighted balances spread flows over the following hours; each zone's annual demand stays
  // within a quarter of what the default mode gives it.
  Tablas tablas;
  const std::vector<float> escalas = {1.0f, 0.5f, 2.0f};
  // Burgos: months of large demand, so that no month's sum lies near the bound of small demand.
  Corrida defecto(tablas, kBurgos, escalas, "2", 0);
  for (int modo : {3, 4}) {
    Corrida c(tablas, kBurgos, escalas, "2", modo);
    for (int z = 0; z < 3; ++z) {
      SCOPED_TRACE(testing::Message() << "mode " << modo << " zone " << z);
      EXPECT_GT(c.Calef(z), 0);
      EXPECT_NEAR(c.Calef(z), defecto.Calef(z), 0.25 * defecto.Calef(z));
      EXPECT_NEAR(c.Refrig(z), defecto.Refrig(z), 0.25 * defecto.Refrig(z));
    }
  }
}

TEST_F(MultiZona, NoHourHeatsAboveZeroOrCoolsBelowZero) {
  // A held hour's demand in the weighted modes is a weighted sum of flows; an hour whose sum
  // comes out with the other sign counts as a free hour. Every mode, one and three zones, a mild
  // and a cold climate.
  Tablas tablas;
  for (const Localidad* lugar : {&kValencia, &kBurgos}) {
    for (const std::vector<float>& escalas :
         {std::vector<float>{1.0f}, std::vector<float>{1.0f, 0.5f, 2.0f}}) {
      for (int modo = 0; modo < 5; ++modo) {
        Corrida c(tablas, *lugar, escalas, escalas.size() == 1 ? "0" : "2", modo);
        for (int z = 0; z < c.edificio.GetNumRecintos(); ++z) {
          const Recinto& r = *c.edificio.GetRecinto(z);
          int calor = 0, frio = 0;
          for (int h = 1; h <= calculo::kHorasAnio; ++h) {
            calor += r.DemandaCalefaccion[h] > 0;
            frio += r.DemandaRefrigeracion[h] < 0;
          }
          EXPECT_EQ(calor + frio, 0) << lugar->nombre << " zones " << escalas.size() << " mode " << modo
                                     << " zone " << z << ": " << calor << " heating hours above zero, "
                                     << frio << " cooling hours below zero";
        }
      }
    }
  }
}

TEST_F(MultiZona, ThreeIdenticalZonesRateAsOneAlone) {
  // Per m2 of floor, a building of three copies of a zone demands, uses and emits what the zone
  // alone does and gets its letters, in every mode, residential block and tertiary.
  Tablas tablas;
  for (const char* tipologia : {"1", "2"}) {
    for (int modo = 0; modo < 5; ++modo) {
      SCOPED_TRACE(testing::Message() << "kind " << tipologia << " mode " << modo);
      Corrida una(tablas, kBurgos, {1.0f}, tipologia, modo, {}, true);
      Corrida tres(tablas, kBurgos, {1.0f, 1.0f, 1.0f}, tipologia, modo, {}, true);
      const BaseCalculo a = una.calc->GetBaseCalculo();
      const BaseCalculo b = tres.calc->GetBaseCalculo();
      ASSERT_NE(a.DemandaCalef[0], 0);
      const auto igual = [](float x, float y) {
        return std::fabs(x - y) <= 1e-4f * std::max(1.0f, std::fabs(x));
      };
      // Entry 0 of every row is per m2; the months are kWh or kg, except the three demand rows.
      for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila) {
        const bool porM2 = fila >= BaseCalculo::kNumFilasMensuales - 3;
        for (int m : {0, 1, 7}) {
          const float esperado = m == 0 || porM2 ? a.Mensual(fila)[m] : 3 * a.Mensual(fila)[m];
          EXPECT_TRUE(igual(esperado, b.Mensual(fila)[m]))
              << "row " << fila << " month " << m << ": " << esperado << " and " << b.Mensual(fila)[m];
        }
      }
      EXPECT_TRUE(igual(a.EmisionesTotales, b.EmisionesTotales))
          << a.EmisionesTotales << " " << b.EmisionesTotales;
      EXPECT_TRUE(igual(a.DemandaACSAnual, b.DemandaACSAnual));
      EXPECT_FLOAT_EQ(b.CaudalACS, 3 * a.CaudalACS);
      // A tertiary building's limits come from its reference building, whose thermal bridges are
      // estimated from the whole building's areas (not in step with the zones): only the
      // residential limits are the same.
      for (int frontera = 0; tipologia[0] == '1' && frontera < 6; ++frontera) {
        for (int i = 0; i < 6; ++i)
          EXPECT_TRUE(igual(a.LimiteClase(frontera, i), b.LimiteClase(frontera, i)));
      }
      EXPECT_EQ(a.LetraDemandaCalef, b.LetraDemandaCalef);
      EXPECT_EQ(a.LetraDemandaRefrig, b.LetraDemandaRefrig);
      EXPECT_EQ(a.LetraEmisionesCalef, b.LetraEmisionesCalef);
      EXPECT_EQ(a.LetraEmisionesRefrig, b.LetraEmisionesRefrig);
      EXPECT_EQ(a.LetraEmisionesACS, b.LetraEmisionesACS);
      EXPECT_EQ(a.LetraEmisionesTotales, b.LetraEmisionesTotales);
    }
  }
}

namespace {

// The dwelling of Burgos as a tertiary building of three zones.
void EdificioTerciario(Edificio& e) {
  PreparaVivienda(e, kBurgos);
  zonas_prueba::MultiplicaZonas(e, {1.0f, 0.5f, 2.0f}, "2");
  termo_prueba::AnadeTermo(e, 350);
}

// That building, changed by `cambia` when given, with a calculation object of its own that has
// made one "Todo".
struct Terciaria {
  ModosTrabajo modos;
  Edificio edificio;
  calculo* calc = nullptr;  // owned by the building
  Registrador registro;

  explicit Terciaria(Tablas& tablas, const std::function<void(Edificio&, ModosTrabajo&)>& cambia = nullptr) {
    EdificioTerciario(edificio);
    if (cambia) cambia(edificio, modos);
    calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                  .TablaClima = &tablas.clima,
                                                  .TablaUsos = &tablas.usos,
                                                  .TablaZonas = &tablas.zonas});
    calc->Run(registro, "Todo");
  }
  Terciaria(const Terciaria&) = delete;  // the object belongs to this building
  Terciaria& operator=(const Terciaria&) = delete;
};

}  // namespace

TEST_F(MultiZona, TertiaryRatingComparesWithTheReferenceBuilding) {
  // A building whose indicators are those of its reference building: every ratio 1, letter "D"
  // (a value equal to the C-D bound takes the worse letter), limits = bound x its own values. The
  // building's own run in the mode "Referencia" is such a case, and so is any building given its
  // own indicators as reference values.
  Tablas tablas;
  ModosTrabajo modos;
  const ContextoCalculo contexto{
      .Modos = &modos, .TablaClima = &tablas.clima, .TablaUsos = &tablas.usos, .TablaZonas = &tablas.zonas};
  for (const char* modo : {"Referencia", "Todo"}) {
    SCOPED_TRACE(modo);
    Edificio e;
    EdificioTerciario(e);
    calculo* calc = new calculo(&e, contexto);
    Registrador registro;
    calc->Run(registro, modo);
    float valores[6];
    calc->GetIndicadoresTerciario(valores);
    if (std::string(modo) == "Todo") {
      // The monthly sums after the rating leave the heating row negative: the summary is given
      // back the heating demand the rating rated.
      BaseCalculo b = calc->GetBaseCalculo();
      b.DemandaCalef[0] = valores[1];
      calc->SetBaseCalculo(b);
      calc->SetReferenciaTerciario(valores);
      calc->CalcCalificacionTerciario();
    }
    const BaseCalculo b = calc->GetBaseCalculo();
    const std::string letras[6] = {b.LetraEmisionesTotales, b.LetraDemandaCalef,    b.LetraDemandaRefrig,
                                   b.LetraEmisionesCalef,   b.LetraEmisionesRefrig, b.LetraEmisionesACS};
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      if (!(valores[i] > 0)) {
        EXPECT_EQ(letras[i], "( - )");
        continue;
      }
      EXPECT_EQ(letras[i], "D");
      EXPECT_EQ(b.LimiteClase(2, i), valores[i]);
      EXPECT_EQ(b.LimiteClase(0, i), 0.40f * valores[i]);
      EXPECT_EQ(b.LimiteClase(5, i), 2.00f * valores[i]);
    }
  }
}

TEST_F(MultiZona, TertiaryReferenceRunLeavesTheBuildingAlone) {
  Tablas tablas;
  Edificio antes;
  EdificioTerciario(antes);
  Terciaria t(tablas);
  Edificio& e = t.edificio;
  calculo* calc = t.calc;
  Registrador& registro = t.registro;
  const BaseCalculo primera = calc->GetBaseCalculo();
  // The building's data are those it had (its zones' areas and the openings' factors).
  for (int z = 0; z < e.GetNumRecintos(); ++z) {
    EXPECT_EQ(e.GetRecinto(z)->AMUROS1, antes.GetRecinto(z)->AMUROS1);
    EXPECT_EQ(e.GetRecinto(z)->ACUBIERTAS1, antes.GetRecinto(z)->ACUBIERTAS1);
  }
  for (int g = 0; g < e.GetNumHuecos(); ++g) {
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(e.GetHuecos(g)->GetColumna(k)->FactorU, 1.0f);
      EXPECT_EQ(e.GetHuecos(g)->GetColumna(k)->FactorObstaculos, 1.0f);
    }
  }
  EXPECT_EQ(e.GetCalculo(), calc);
  // A second run gives the same summary, and its rating holds real letters.
  calc->Run(registro, "Todo");
  EXPECT_TRUE(calc->GetBaseCalculo() == primera);
  EXPECT_NE(primera.LetraDemandaCalef, "-");
  EXPECT_TRUE(primera.AvisoCalificacion.empty()) << primera.AvisoCalificacion;

  // Half the reference's heating demand rates "B" for it (0.40 <= 0.5 < 0.65).
  float referencias[6];
  for (int i = 0; i < 6; ++i) referencias[i] = primera.LimiteClase(2, i);  // C-D = 1.00 x reference
  BaseCalculo b = primera;
  b.DemandaCalef[0] = 0.5f * referencias[1];
  calc->SetBaseCalculo(b);
  calc->CalcCalificacionTerciario();
  EXPECT_EQ(calc->GetBaseCalculo().LetraDemandaCalef, "B");
}

TEST_F(MultiZona, TertiaryReferenceFollowsTheBuildingBetweenRuns) {
  // The reference run's object and registry are kept between runs of the building's object; a
  // building changed between two runs (a zone's areas, one zone more) must rate exactly as the
  // same changed building in an object of its own.
  Tablas tablas;
  const auto cambia = [](Edificio& e, ModosTrabajo&) {
    e.GetRecinto(1)->AMURON1 += 15;
    e.GetRecinto(1)->ACUBIERTAH1 += 20;
    auto* nueva = new Recinto();
    nueva->Nombre = "Nueva";
    nueva->Superficie = 40;
    nueva->Volumen = 120;
    nueva->AMUROS1 = 12;
    nueva->ASUELOTE1 = 40;
    e.AddRecinto(nueva);
  };
  Terciaria t(tablas);
  const BaseCalculo antes = t.calc->GetBaseCalculo();
  cambia(t.edificio, t.modos);
  t.calc->Run(t.registro, "Todo");
  const BaseCalculo despues = t.calc->GetBaseCalculo();

  const Terciaria propia(tablas, cambia);
  EXPECT_TRUE(despues == propia.calc->GetBaseCalculo());
  EXPECT_FALSE(despues == antes);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(despues.LimiteClase(2, i), propia.calc->GetBaseCalculo().LimiteClase(2, i)) << i;
  EXPECT_EQ(t.registro.Series.size(), propia.registro.Series.size());
}

TEST_F(MultiZona, ReferenceValuesGivenFromOutsideAreNotKeptByTheNextTodo) {
  // The improvement study hands an object reference values; a later "Todo" of the unchanged
  // building runs its own reference building again instead of keeping those values.
  Tablas tablas;
  Terciaria t(tablas);
  const BaseCalculo primera = t.calc->GetBaseCalculo();
  const float ajenas[6] = {1, 1, 1, 1, 1, 1};
  t.calc->SetReferenciaTerciario(ajenas);
  t.calc->Run(t.registro, "TodoDesdeBucle");
  EXPECT_FALSE(t.calc->GetBaseCalculo() == primera);
  t.calc->Run(t.registro, "Todo");
  EXPECT_TRUE(t.calc->GetBaseCalculo() == primera);
}

TEST_F(MultiZona, TertiaryReferenceIsNeverStale) {
  // Whatever changed between two runs of one object, its rating equals that of the changed
  // building in an object of its own: nothing of the previous reference run may be reused for a
  // building or a setting it was not made for. Some changes are invisible in the project file,
  // which does not hold the work modes: the file's text cannot tell these settings apart. (A
  // change of two parts in a million is in the file: it writes every number so that it reads
  // back the same.) Nobody reloads the location after a move: the run itself does.
  struct Caso {
    const char* nombre;
    std::function<void(Edificio&, ModosTrabajo&)> cambia;
    bool invisibleEnFichero;  // the project file's text stays the same
    bool cambiaResultado;     // the building rates otherwise after the change
  };
  const Caso casos[] = {
      {"nothing", [](Edificio&, ModosTrabajo&) {}, true, false},
      {"a wall area, by two parts in a million",
       [](Edificio& e, ModosTrabajo&) { e.GetRecinto(1)->AMURON1 *= 1.000002f; }, false, true},
      {"a wall composition's U, by two parts in a million",
       [](Edificio& e, ModosTrabajo&) { e.GetComposicion(0)->U *= 1.000002f; }, false, true},
      {"a wall area", [](Edificio& e, ModosTrabajo&) { e.GetRecinto(1)->AMURON1 += 15; }, false, true},
      {"a wall composition's U", [](Edificio& e, ModosTrabajo&) { e.GetComposicion(0)->U *= 1.5f; }, false,
       true},
      {"one zone more",
       [](Edificio& e, ModosTrabajo&) {
         auto* nueva = new Recinto();
         nueva->Nombre = "Nueva";
         nueva->Superficie = 40;
         nueva->Volumen = 120;
         nueva->AMUROS1 = 12;
         nueva->ASUELOTE1 = 40;
         e.AddRecinto(nueva);
       },
       false, true},
      {"an opening moved to another zone",
       [](Edificio& e, ModosTrabajo&) { e.GetHuecos(0)->GetColumna(3)->SetRecinto(0, e.GetRecinto(2)); },
       false, true},
      {"a window group's frame U, by two parts in a million",
       [](Edificio& e, ModosTrabajo&) { e.GetHuecos(1)->UMarco *= 1.000002f; }, false, true},
      {"the calculation mode", [](Edificio&, ModosTrabajo& m) { m.RGModoTrabajo = 3; }, true, true},
      // The penalty applies to residential buildings only.
      {"the penalty", [](Edificio&, ModosTrabajo& m) { m.RGPenalizacion = 1; }, true, false},
      {"the location",
       [](Edificio& e, ModosTrabajo&) {
         Localizacion loc = e.GetLocalizacion();
         loc.IndiceProvincia = kValencia.provincia;
         loc.IndiceCiudad = kValencia.ciudad;
         loc.Localidad = kValencia.nombre;
         loc.Altitud = kValencia.altitud;
         loc.Latitud = kValencia.latitud;
         loc.ZonaClimatica = kValencia.zona;
         e.SetLocalizacion(loc);
       },
       false, true},
  };
  Tablas tablas;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Terciaria t(tablas);
    const BaseCalculo antes = t.calc->GetBaseCalculo();
    const std::string textoAntes = EscribeProyecto(t.edificio, TDate());
    caso.cambia(t.edificio, t.modos);
    EXPECT_EQ(EscribeProyecto(t.edificio, TDate()) == textoAntes, caso.invisibleEnFichero);
    t.calc->Run(t.registro, "Todo");
    const BaseCalculo despues = t.calc->GetBaseCalculo();
    EXPECT_EQ(!(despues == antes), caso.cambiaResultado);

    const Terciaria propia(tablas, caso.cambia);
    const BaseCalculo& solo = propia.calc->GetBaseCalculo();
    EXPECT_TRUE(despues == solo);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(despues.LimiteClase(2, i), solo.LimiteClase(2, i)) << i;
      EXPECT_EQ(despues.LimiteClase(5, i), solo.LimiteClase(5, i)) << i;
    }
    EXPECT_EQ(despues.LetraEmisionesTotales, solo.LetraEmisionesTotales);
    EXPECT_EQ(despues.LetraDemandaCalef, solo.LetraDemandaCalef);
    EXPECT_EQ(despues.LetraDemandaRefrig, solo.LetraDemandaRefrig);
  }
}
