// The study on the real calculation: a dwelling with hot water, heating and cooling on the
// program's database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "EstudioPrueba.h"
#include "core/engine/ConBaseDatos.h"
#include "core/project/EscritorProyecto.h"
#include "core/study/CatalogoEstudio.h"
#include "core/study/EstudioMejoras.h"

using namespace estudio;
using estudio_prueba::Vivienda;

namespace {

class EstudioReal : public ConBaseDatos {};

// The building as the user described it, calculated once: what the study must leave.
BaseCalculo CalculoSinMedidas() {
  Vivienda v;
  MotorCalculo motor(*v.calc, v.registro);
  ResetSistemasBase(motor);
  motor.Run("Todo");
  return motor.GetBaseCalculo();
}

// Throws at one run, then calculates as usual.
class MotorQueFalla : public MotorEstudio {
 public:
  MotorQueFalla(MotorEstudio& motor, int corrida) : motor_(motor), falla_(corrida) {}
  BaseCalculo GetBaseCalculo() override { return motor_.GetBaseCalculo(); }
  void SetBaseCalculo(const BaseCalculo& b) override { motor_.SetBaseCalculo(b); }
  void Run(const std::string& modo) override {
    if (corridas_++ == falla_) throw std::runtime_error("fallo provocado");
    motor_.Run(modo);
  }
  float CalcEnergiaPrimaria(const std::string& c, float e) override {
    return motor_.CalcEnergiaPrimaria(c, e);
  }
  float CalcEmisionesCO2(const std::string& c, float e) override { return motor_.CalcEmisionesCO2(c, e); }
  bool SieteClases() override { return motor_.SieteClases(); }

 private:
  MotorEstudio& motor_;
  int falla_;
  int corridas_ = 0;
};

}  // namespace

TEST_F(EstudioReal, EnvelopeCasesEqualADirectRunWithTheirFactorBitForBit) {
  Vivienda estudio;
  MotorCalculo motor(*estudio.calc, estudio.registro);
  ASSERT_EQ(RunEstudioMejoras(estudio.edificio, motor, "TodoDemanda").Fin, FinEstudio::Completo);
  const EstudioModificaciones r = estudio.edificio.GetEstudioModificaciones();

  Vivienda directa;
  MotorCalculo directo(*directa.calc, directa.registro);
  EstudioModificaciones esperado;
  for (int caso : {11, 26, 31, 40, 44, 45, 50, 54, 58}) {
    SCOPED_TRACE(caso);
    ResetSistemasBase(directo);
    BaseCalculo b = directo.GetBaseCalculo();
    AplicaCaso(FilaCatalogo(caso), b);
    directo.SetBaseCalculo(b);
    directo.Run("TodoDesdeBucle");
    GuardaCasoCalculado(caso, directo.GetBaseCalculo(), esperado);
    EXPECT_EQ(r.Valores1[caso], esperado.Valores1[caso]);
    EXPECT_EQ(r.Valores2[caso], esperado.Valores2[caso]);
    EXPECT_EQ(r.Valores3[caso], esperado.Valores3[caso]);
    EXPECT_EQ(r.Valores4[caso], esperado.Valores4[caso]);
    EXPECT_EQ(r.Textos1[caso], esperado.Textos1[caso]);
  }
  // The measures do something: added wall insulation lowers the demand of the building.
  EXPECT_LT(r.Valores1[11], r.Valores1[1]);
  EXPECT_GT(r.Valores1[1], 0);
  EXPECT_EQ(r.Valores1[1], r.Valores1[286]);
}

// A system case worked out without a run and a run of the building with that system tell the same
// story: the recompute took the whole year's demand (summer heating in Burgos, winter cooling in
// Valencia) over the new generator, while the run, as the rating, counts heating only in the
// heating months and cooling only in the cooling months.
TEST_F(EstudioReal, ARecomputedSystemCaseEqualsARunOfTheBuildingWithThatSystem) {
  const struct {
    const char* modo;
    std::vector<int> casos;
  } kModos[] = {
      {"TodoSistema", {164, 177, 181, 185, 194}},  // heating, heat pump, cooling, hot water, Joule
      {"CombSistema", {199, 216, 223}},            // hot water and heating, with cooling
      {"CombDemandaSistema", {101, 110, 145}},     // on an improved envelope
  };
  // Relative agreement of two single-precision sums of the same energy taken in another order.
  const auto cerca = [](float esperado, float obtenido) {
    return std::fabs(esperado - obtenido) <= 2e-5f * std::max(1.0f, std::fabs(esperado));
  };
  for (const vivienda_prueba::Localidad& l : {vivienda_prueba::kBurgos, vivienda_prueba::kValencia}) {
    for (const auto& m : kModos) {
      Vivienda estudio(l);
      MotorCalculo motor(*estudio.calc, estudio.registro);
      ASSERT_EQ(RunEstudioMejoras(estudio.edificio, motor, m.modo).Fin, FinEstudio::Completo);
      const EstudioModificaciones r = estudio.edificio.GetEstudioModificaciones();

      Vivienda directa(l);
      MotorCalculo directo(*directa.calc, directa.registro);
      for (const int caso : m.casos) {
        SCOPED_TRACE(std::string(l.nombre) + " case " + std::to_string(caso));
        ResetSistemasBase(directo);
        BaseCalculo b = directo.GetBaseCalculo();
        AplicaCaso(FilaCatalogo(caso), b);
        directo.SetBaseCalculo(b);
        directo.Run("TodoDesdeBucle");  // "Todo" would put the building's own services back
        EstudioModificaciones esperado;
        GuardaCasoCalculado(caso, directo.GetBaseCalculo(), esperado);
        EXPECT_EQ(r.Valores1[caso], esperado.Valores1[caso]) << "demand";
        EXPECT_TRUE(cerca(esperado.Valores2[caso], r.Valores2[caso]))
            << "final energy: run " << esperado.Valores2[caso] << ", recomputed " << r.Valores2[caso];
        EXPECT_TRUE(cerca(esperado.Valores3[caso], r.Valores3[caso]))
            << "primary energy: run " << esperado.Valores3[caso] << ", recomputed " << r.Valores3[caso];
        EXPECT_TRUE(cerca(esperado.Valores4[caso], r.Valores4[caso]))
            << "CO2: run " << esperado.Valores4[caso] << ", recomputed " << r.Valores4[caso];
        EXPECT_EQ(r.Textos1[caso], esperado.Textos1[caso]) << r.Valores4[caso];
      }
    }
  }
}

TEST_F(EstudioReal, AfterAStudyTheBuildingIsAsDescribedAndCalculated) {
  Vivienda v;
  const TDate fecha{2026, 12, 12};
  const std::string antes = EscribeProyecto(v.edificio, fecha);
  MotorCalculo motor(*v.calc, v.registro);
  const ResultadoEstudio r = RunEstudioMejoras(v.edificio, motor, "TodoTodo");
  ASSERT_EQ(r.Fin, FinEstudio::Completo);
  EXPECT_EQ(r.Calculos, 104);
  EXPECT_TRUE(motor.GetBaseCalculo() == CalculoSinMedidas());
  EXPECT_EQ(EscribeProyecto(v.edificio, fecha), antes);

  // System cases: a group shares its demand, and a heat pump of COP 3 for heating uses less
  // final energy than a gas boiler of 80 %.
  const EstudioModificaciones e = v.edificio.GetEstudioModificaciones();
  EXPECT_EQ(e.Valores1[165], e.Valores1[198]);
  EXPECT_LT(e.Valores2[180], e.Valores2[164]);
  // Run cases and cases worked out without a run are rated alike: a case with more CO2 never has
  // a better class than another.
  for (int i = 1; i <= 286; ++i) {
    ASSERT_TRUE(e.Textos1[i] >= "A" && e.Textos1[i] <= "G") << i << " " << e.Textos1[i];
    for (int j = 1; j <= 286; ++j) {
      if (e.Valores4[i] < e.Valores4[j] && e.Textos1[i] > e.Textos1[j])
        ADD_FAILURE() << "case " << i << " " << e.Textos1[i] << " " << e.Valores4[i] << ", case " << j << " "
                      << e.Textos1[j] << " " << e.Valores4[j];
    }
  }
}

TEST_F(EstudioReal, ACaseThatThrowsLeavesTheBuildingAsDescribedAndCalculated) {
  Vivienda v;
  MotorCalculo motor(*v.calc, v.registro);
  MotorQueFalla falla(motor, 30);  // case 30: a measure on the glass is in the summary
  const ResultadoEstudio r = RunEstudioMejoras(v.edificio, falla, "TodoDemanda");
  EXPECT_EQ(r.Fin, FinEstudio::Error);
  EXPECT_EQ(r.UltimoCaso, 31);
  EXPECT_TRUE(motor.GetBaseCalculo() == CalculoSinMedidas());
}
