// Calculation objects with contexts of their own: two dwellings in Valencia and Burgos, each with
// its work modes (calculation method, heating penalty, rating scale) and its own tables, give
// exactly the results they give alone, whether they run one after the other or in two threads at
// once. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/ViviendaPrueba.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

using namespace vivienda_prueba;

namespace {

// The configured modes: "Tf (aire=paredes)", heating penalty, existing buildings (two scales).
ModosTrabajo ModosValencia() { return ModosTrabajo(); }

// "Tf3", no penalty, the official mode (one scale).
ModosTrabajo ModosBurgos() {
  ModosTrabajo m;
  m.RGModoTrabajo = 4;
  m.RGPenalizacion = 1;
  m.RTipoCalculos = 0;
  m.AplicarSelectores();
  return m;
}

// One dwelling with its calculation object, its tables and its work modes; made on the thread
// that makes it (the tables are read then), run on any thread.
struct Calculo {
  ModosTrabajo modos;
  Tablas tablas;
  Edificio edificio;
  calculo* calc = nullptr;  // owned by the building
  Registrador registro;

  Calculo(const Localidad& l, const ModosTrabajo& m) : modos(m) {
    PreparaVivienda(edificio, l);
    calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                  .TablaClima = &tablas.clima,
                                                  .TablaUsos = &tablas.usos,
                                                  .TablaZonas = &tablas.zonas});
  }
  void Run() { calc->Run(registro, "Todo"); }
  // The run on a thread of its own: what it throws is kept for the test, not lost to terminate.
  std::thread RunEnHilo(std::string& error) {
    return std::thread([this, &error] {
      try {
        Run();
      } catch (const std::exception& e) {
        error = e.what();
      }
    });
  }
};

// What a run leaves: the run summary, the zone's hourly series and every registry series, as bytes.
struct Resultado {
  BaseCalculo base;
  std::vector<float> zona;
  std::map<std::string, std::vector<float>> series;
};

Resultado ResultadoDe(Calculo& c) {
  Resultado r;
  r.base = c.calc->GetBaseCalculo();
  const Recinto& z = *c.edificio.GetRecinto(0);
  for (const float* serie : {z.Tf, z.DemandaCalefaccion, z.DemandaRefrigeracion})
    r.zona.insert(r.zona.end(), serie, serie + calculo::kNumHoras);
  for (const auto& [clave, v] : c.registro.Series)
    r.series[clave].assign(v.Valor, v.Valor + Valores::kNumValores);
  return r;
}

bool MismosBytes(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void ExpectIguales(const Resultado& esperado, const Resultado& obtenido, const char* que) {
  SCOPED_TRACE(que);
  EXPECT_TRUE(esperado.base == obtenido.base);
  EXPECT_EQ(esperado.base.DemandaCalef[0], obtenido.base.DemandaCalef[0]);
  EXPECT_EQ(esperado.base.LetraEmisionesTotales, obtenido.base.LetraEmisionesTotales);
  EXPECT_TRUE(MismosBytes(esperado.zona, obtenido.zona));
  ASSERT_EQ(esperado.series.size(), obtenido.series.size());
  for (const auto& [clave, valores] : esperado.series) {
    const auto otra = obtenido.series.find(clave);
    ASSERT_NE(otra, obtenido.series.end()) << clave;
    EXPECT_TRUE(MismosBytes(valores, otra->second)) << clave;
  }
}

Resultado Solo(const Localidad& l, const ModosTrabajo& m) {
  Calculo c(l, m);
  c.Run();
  return ResultadoDe(c);
}

TEST(CalculoContexto, TwoBuildingsWithTheirOwnModesOneAfterTheOtherAndInTwoThreads) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  const Resultado valencia = Solo(kValencia, ModosValencia());
  const Resultado burgos = Solo(kBurgos, ModosBurgos());
  // Each object reads the modes it was made with: the same dwelling under the other's modes
  // comes out otherwise.
  const Resultado valenciaConOtrosModos = Solo(kValencia, ModosBurgos());
  EXPECT_NE(valencia.base.DemandaCalef[0], valenciaConOtrosModos.base.DemandaCalef[0]);

  {
    Calculo a(kValencia, ModosValencia());
    Calculo b(kBurgos, ModosBurgos());
    a.Run();
    b.Run();
    ExpectIguales(valencia, ResultadoDe(a), "Valencia, one after the other");
    ExpectIguales(burgos, ResultadoDe(b), "Burgos, one after the other");
  }
  {
    // Made here, where the tables are read; run at the same time.
    Calculo a(kValencia, ModosValencia());
    Calculo b(kBurgos, ModosBurgos());
    std::string errorA, errorB;
    std::thread ta = a.RunEnHilo(errorA);
    std::thread tb = b.RunEnHilo(errorB);
    ta.join();
    tb.join();
    ASSERT_EQ(errorA, "");
    ASSERT_EQ(errorB, "");
    ExpectIguales(valencia, ResultadoDe(a), "Valencia, in a thread of its own");
    ExpectIguales(burgos, ResultadoDe(b), "Burgos, in a thread of its own");
  }
}

}  // namespace
