// The study's driver with a counting stand-in for the calculation, its recompute of cases
// without a run, the letter rule and the remaining-time caption.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/TermoPrueba.h"
#include "core/study/CatalogoEstudio.h"
#include "core/study/EstudioMejoras.h"

using namespace estudio;

namespace {

// A calculation that only counts: every run writes fixed year values (heating demand falls with
// the wall resistance, so envelope cases differ) and the total-emissions limits 10, 20, 30, 40.
class MotorContador : public MotorEstudio {
 public:
  BaseCalculo base;
  std::vector<std::string> corridas;  // modes, in order
  int fallaEnCorrida = -1;            // index of a run that throws

  BaseCalculo GetBaseCalculo() override { return base; }
  void SetBaseCalculo(const BaseCalculo& b) override { base = b; }
  void Run(const std::string& modo) override {
    if (static_cast<int>(corridas.size()) == fallaEnCorrida) {
      ++fallaEnCorrida;  // the next try succeeds
      throw std::runtime_error("tabla de clima incompleta");
    }
    corridas.push_back(modo);
    if (modo == "Todo") base.SistemaACS = base.SistemaCalef = base.SistemaRefrig = "Normales";
    const float filas[12] = {
        2.6f, 17.2f, 5.1f, 10.4f, 64.8f, 27, 4, 60, 25, 10, 50 - 10 * base.RAdicionalMuros, 20};
    const int numeros[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 32, 33, 34};
    for (int k = 0; k < 12; ++k) base.Mensual(numeros[k])[0] = filas[k];
    base.EmisionesTotales = 24.9f;
    base.LetraEmisionesTotales = "C";
    for (int k = 0; k < 4; ++k) base.LimiteClase(k, 0) = 10.0f * static_cast<float>(k + 1);
  }
  float CalcEnergiaPrimaria(const std::string& c, float e) override { return e * Factor(c, true); }
  float CalcEmisionesCO2(const std::string& c, float e) override { return e * Factor(c, false); }
  bool SieteClases() override { return sieteClases; }
  bool sieteClases = false;  // the building may be rated F and G

 private:
  static float Factor(const std::string& c, bool primaria) {
    if (c == "Electricidad") return primaria ? 2.6f : 0.649f;
    if (c == "GasNatural") return primaria ? 1.01f : 0.204f;
    return primaria ? 1.08f : 0.287f;
  }
};

// A building the study takes: one with a hot-water service (without one no building is rated).
struct EdificioConACS : Edificio {
  EdificioConACS() { termo_prueba::AnadeTermo(*this, 100); }
};

// A record whose every entry is marked, to see which the study writes.
EstudioModificaciones RegistroMarcado() {
  EstudioModificaciones r;
  for (int i = 0; i < EstudioModificaciones::kNumCasos; ++i) {
    r.Valores1[i] = r.Valores2[i] = r.Valores3[i] = r.Valores4[i] = -1;
    r.Textos1[i] = "x";
  }
  return r;
}

std::set<int> CasosEscritos(const EstudioModificaciones& r) {
  std::set<int> casos;
  for (int i = 0; i < EstudioModificaciones::kNumCasos; ++i) {
    if (r.Valores1[i] != -1 || r.Textos1[i] != "x") casos.insert(i);
  }
  return casos;
}

std::set<int> Rangos(std::initializer_list<std::pair<int, int>> rangos) {
  std::set<int> casos;
  for (auto [a, b] : rangos) {
    for (int i = a; i <= b; ++i) casos.insert(i);
  }
  return casos;
}

void EsperaSinMedidas(const BaseCalculo& b) {
  BaseCalculo copia = b;
  for (float* f : FactoresDe(copia)) EXPECT_EQ(*f, 0);
  EXPECT_EQ(b.SistemaACS, "Normales");
  EXPECT_EQ(b.SistemaCalef, "Normales");
  EXPECT_EQ(b.SistemaRefrig, "Normales");
}

// The progress shown during each case: Parar is asked after every case but the last.
struct Seguimiento {
  std::vector<std::vector<AvanceEstudio>> porCaso = std::vector<std::vector<AvanceEstudio>>(kUltimoCaso + 1);
  int caso = 1;
  int pararTrasCaso = 0;
  OpcionesEstudio Opciones(std::vector<double> reloj = {0, 2}) {
    OpcionesEstudio o;
    o.Progreso = [this](const AvanceEstudio& a) { porCaso[caso].push_back(a); };
    o.Parar = [this] { return caso++ == pararTrasCaso; };
    o.Reloj = [reloj, n = std::size_t{0}]() mutable { return reloj[std::min(n++, reloj.size() - 1)]; };
    return o;
  }
};

}  // namespace

TEST(EstudioMejoras, RunsAndStoredCasesPerMode) {
  const struct {
    const char* modo;
    int corridas;
    std::set<int> casos;
  } kModos[] = {
      {"TodoDemanda", 60, Rangos({{1, 59}, {286, 286}})},
      {"CombDemanda", 38, Rangos({{1, 1}, {60, 95}, {286, 286}})},
      {"CombDemandaSistema", 8, Rangos({{1, 1}, {96, 163}, {252, 286}})},
      {"TodoSistema", 3, Rangos({{1, 1}, {164, 198}, {286, 286}})},
      {"CombSistema", 3, Rangos({{1, 1}, {199, 251}, {286, 286}})},
      {"TodoTodo", 104, Rangos({{1, 286}})},
      {"Mejoras", 2, Rangos({{1, 1}, {286, 286}})},
      {"", 2, Rangos({{1, 1}, {286, 286}})},
  };
  for (const auto& m : kModos) {
    SCOPED_TRACE(m.modo);
    EdificioConACS edificio;
    edificio.SetEstudioModificaciones(RegistroMarcado());
    MotorContador motor;
    const ResultadoEstudio r = RunEstudioMejoras(edificio, motor, m.modo);
    EXPECT_EQ(r.Fin, FinEstudio::Completo);
    EXPECT_EQ(static_cast<int>(motor.corridas.size()), m.corridas);
    EXPECT_EQ(r.Calculos, m.corridas);
    EXPECT_EQ(CasosEscritos(edificio.GetEstudioModificaciones()), m.casos);
    EXPECT_EQ(motor.corridas.front(), "Todo");
    EXPECT_EQ(motor.corridas.back(), "Todo");
    EsperaSinMedidas(motor.base);
  }
}

TEST(EstudioMejoras, EnvelopeCasesRunFromTheLoopWithTheirOwnFactor) {
  EdificioConACS edificio;
  MotorContador motor;
  RunEstudioMejoras(edificio, motor, "TodoDemanda");
  ASSERT_EQ(motor.corridas.size(), 60u);
  for (std::size_t k = 1; k < 59; ++k) EXPECT_EQ(motor.corridas[k], "TodoDesdeBucle");
  const EstudioModificaciones r = edificio.GetEstudioModificaciones();
  EXPECT_FLOAT_EQ(r.Valores1[1], 80);
  EXPECT_FLOAT_EQ(r.Valores1[11], 70);  // walls R 1.0: 10 + 40 + 20
  EXPECT_FLOAT_EQ(r.Valores1[13], 60);  // walls R 2.0
  EXPECT_EQ(r.Textos1[11], "C");        // the run's own letter
  EXPECT_FLOAT_EQ(r.Valores4[11], 24.9f);
}

TEST(EstudioMejoras, GroupHeadsRunWithTheirEnvelopeAndOwnServices) {
  EdificioConACS edificio;
  std::vector<BaseCalculo> alCorrer;
  struct Espia : MotorContador {
    std::vector<BaseCalculo>* vistos;
    void Run(const std::string& modo) override {
      vistos->push_back(base);
      MotorContador::Run(modo);
    }
  } espia;
  espia.vistos = &alCorrer;
  RunEstudioMejoras(edificio, espia, "CombDemandaSistema");
  ASSERT_EQ(alCorrer.size(), 8u);
  const float kR[6] = {0.5f, 1.5f, 0.5f, 1.5f, 1.0f, 1.0f};
  const float kVidrio[6] = {3.3f, 3.3f, 2.5f, 2.5f, 3.3f, 2.5f};
  for (int g = 0; g < 6; ++g) {
    const BaseCalculo& b = alCorrer[g + 1];
    EXPECT_EQ(b.RAdicionalCubiertas, kR[g]) << g;
    EXPECT_EQ(b.RAdicionalMuros, kR[g]) << g;
    EXPECT_EQ(b.UVidrioMejora, kVidrio[g]) << g;
    EXPECT_EQ(b.PermeabilidadMejora, 27) << g;
    EXPECT_EQ(b.SistemaCalef, "Normales") << g;
  }
  // Every case of a group has its group's demand; a case that keeps cooling keeps its base.
  const EstudioModificaciones r = edificio.GetEstudioModificaciones();
  for (int caso = 96; caso <= 112; ++caso) EXPECT_FLOAT_EQ(r.Valores1[caso], 75) << caso;  // 10 + 45 + 20
  for (int caso = 113; caso <= 129; ++caso) EXPECT_FLOAT_EQ(r.Valores1[caso], 65) << caso;
}

TEST(EstudioMejoras, RecomputeFromTheGroupBase) {
  // Base demands of the year 12, 52, 20 (cooling, heating, hot water) and of each service's own
  // months 10, 50, 20 (winter cooling and summer heating left out), final 4, 60, 25, primary
  // 10.4, 64.8, 27, CO2 2.6, 17.2, 5.1; the fuel factors of the calculation outside the islands.
  ModosTrabajo modos;
  EdificioConACS edificio;
  Localizacion l = edificio.GetLocalizacion();
  l.IndiceProvincia = 47;
  edificio.SetLocalizacion(l);
  calculo* c = new calculo(&edificio, &modos);
  Registrador registro;
  MotorCalculo motor(*c, registro);
  EstudioModificaciones r;
  const float base[17] = {12, 52, 20, 0, 4, 60, 25, 0, 10.4f, 64.8f, 27, 2.6f, 17.2f, 5.1f, 10, 50, 20};
  std::copy(base, base + 17, r.Resumen);
  BaseCalculo b;
  for (int k = 0; k < 4; ++k) b.LimiteClase(k, 0) = 10.0f * static_cast<float>(k + 1);

  BaseCalculo caso164 = b;
  AplicaCaso(FilaCatalogo(164), caso164);
  RecalculaCaso(164, caso164, r, motor);
  // The demand shown is the year's, as a run's case shows it; the gas boiler burns for the 50 of
  // the heating months: 4 + 50 / 0.8 + 25.
  EXPECT_FLOAT_EQ(r.Valores1[164], 84);
  EXPECT_FLOAT_EQ(r.Valores2[164], 91.5f);
  EXPECT_FLOAT_EQ(r.Valores3[164], 100.525f);
  EXPECT_FLOAT_EQ(r.Valores4[164], 20.45f);
  EXPECT_EQ(r.Textos1[164], "C");

  // Hot water by a Joule heater: final = demand; heating and cooling keep their base.
  BaseCalculo caso194 = b;
  AplicaCaso(FilaCatalogo(194), caso194);
  RecalculaCaso(194, caso194, r, motor);
  EXPECT_FLOAT_EQ(r.Valores2[194], 4 + 60 + 20.0f);
  EXPECT_FLOAT_EQ(r.Valores3[194], 10.4f + 64.8f + 52.0f);
  EXPECT_FLOAT_EQ(r.Valores4[194], 2.6f + 17.2f + 12.98f);

  // A case that replaces nothing stores the sums of the base values.
  RecalculaCaso(200, b, r, motor);
  EXPECT_FLOAT_EQ(r.Valores2[200], 89);
  EXPECT_FLOAT_EQ(r.Valores4[200], 24.9f);
}

// A case worked out without a run gets the letter the rating gives the same CO2: a figure equal
// to a limit takes the worse class, and F and G exist on the seven-class scale only.
TEST(EstudioMejoras, RecomputedLettersAreThoseOfTheRating) {
  BaseCalculo b;
  const float limites[6] = {10, 20, 30, 40, 50, 60};
  for (int k = 0; k < 6; ++k) b.LimiteClase(k, 0) = limites[k];
  const struct {
    float t;
    const char* cinco;  // new building, or outside the existing-buildings mode
    const char* siete;  // existing building in the existing-buildings mode
  } kCasos[] = {
      {0, "A", "A"},      {9.99f, "A", "A"}, {10, "B", "B"}, {10.01f, "B", "B"}, {20, "C", "C"},
      {30, "D", "D"},     {39.9f, "D", "D"}, {40, "E", "E"}, {49.9f, "E", "E"},  {50, "E", "F"},
      {59.99f, "E", "F"}, {60, "E", "G"},    {99, "E", "G"},
  };
  for (const auto& c : kCasos) {
    EXPECT_EQ(LetraRecalculada(c.t, b, false), c.cinco) << c.t;
    EXPECT_EQ(LetraRecalculada(c.t, b, true), c.siete) << c.t;
  }
}

// The recompute takes its letters on the scale of the building: an existing building whose system
// case lands above its own F-G limit is "G" in the study, as the rating would rate that figure.
TEST(EstudioMejoras, RecomputedCasesOfAnExistingBuildingReachFAndG) {
  EstudioModificaciones r;
  // Base CO2 (cooling, heating, hot water) 2, 50, 10; demands 10, 100, 20.
  const float base[17] = {10, 100, 20, 0, 4, 120, 25, 0, 10, 130, 27, 2, 50, 10, 10, 100, 20};
  std::copy(base, base + 17, r.Resumen);
  BaseCalculo b;
  const float limites[6] = {10, 20, 30, 40, 50, 62};
  for (int k = 0; k < 6; ++k) b.LimiteClase(k, 0) = limites[k];
  MotorContador motor;
  // Cases whose letter the limits decide: none replaced (62, on the F-G limit), and heating by
  // a boiler of 80 % on gas (100 / 0.8 x 0.204 = 25.5, total 37.5).
  BaseCalculo ninguno = b;
  BaseCalculo caldera = b;
  caldera.SistemaCalef = "CasoConcreto";
  caldera.CombustibleCalef = "GasNatural";
  caldera.RendimientoCalef = 0.8f;
  // Heating by an electric heater (100 x 0.649 = 64.9, total 76.9).
  BaseCalculo joule = caldera;
  joule.CombustibleCalef = "Electricidad";
  joule.RendimientoCalef = 1;
  const struct {
    const BaseCalculo* caso;
    float emisiones;
    const char* cinco;
    const char* siete;
  } kCasos[] = {{&ninguno, 62, "E", "G"}, {&caldera, 37.5f, "D", "D"}, {&joule, 76.9f, "E", "G"}};
  for (const auto& c : kCasos) {
    for (const bool siete : {false, true}) {
      motor.sieteClases = siete;
      RecalculaCaso(200, *c.caso, r, motor);
      EXPECT_FLOAT_EQ(r.Valores4[200], c.emisiones);
      EXPECT_EQ(r.Textos1[200], siete ? c.siete : c.cinco) << c.emisiones;
    }
  }
}

TEST(EstudioMejoras, RemainingTimeCaption) {
  const struct {
    const char* modo;
    float restantes, segundos;
    const char* texto;
  } kCasos[] = {
      {"TodoDemanda", 1, 59.6f, "Quedan: 60 segundos"},
      {"TodoDemanda", 1, 60, "Quedan: 1 minutos 0 segundos"},
      {"TodoDemanda", 2, 59.8f, "Quedan: 1 minutos 60 segundos"},
      {"TodoDemanda", 10, 0.26f, "Quedan: 3 segundos"},
      {"CombSistema", 0, 5, "Quedan: 0 segundos"},
      {"TodoTodo", 8, 10, "Quedan: 1 minutos 20 segundos (Se están realizando 280 simulaciones)"},
      {"TodoTodo", 1, 0.004f, "Quedan: 0 segundos (Se están realizando 280 simulaciones)"},
  };
  for (const auto& c : kCasos) EXPECT_EQ(TextoTiempoRestante(c.modo, c.restantes, c.segundos), c.texto);
}

TEST(EstudioMejoras, ProgressOfTheSystemsStudyCaseByCase) {
  EdificioConACS edificio;
  MotorContador motor;
  Seguimiento s;
  const ResultadoEstudio r = RunEstudioMejoras(edificio, motor, "TodoSistema", s.Opciones({5, 7}));
  EXPECT_FLOAT_EQ(r.SegundosPorCaso, 2);
  ASSERT_EQ(s.porCaso[164].size(), 2u);
  EXPECT_EQ(s.porCaso[164][0].Gauge, 14);
  EXPECT_EQ(s.porCaso[164][0].Texto, "Quedan: 4 segundos");
  EXPECT_EQ(s.porCaso[164][1].Gauge, 0);
  EXPECT_EQ(s.porCaso[165].back().Gauge, 2);
  EXPECT_EQ(s.porCaso[197].back().Gauge, 97);
  EXPECT_EQ(s.porCaso[198].back().Gauge, 100);
  EXPECT_EQ(s.porCaso[198].back().Texto, "Quedan: 4 segundos");  // the caption stays
  ASSERT_EQ(s.porCaso[286].size(), 1u);
  EXPECT_EQ(s.porCaso[286][0].Texto, "Quedan: 2 segundos");
  EXPECT_TRUE(s.porCaso[1].empty());
  EXPECT_TRUE(s.porCaso[2].empty());
}

TEST(EstudioMejoras, GroupHeadsShowTheirValueBeforeTheBlocksOwn) {
  const struct {
    const char* modo;
    int cabezas[6];
    int restantes[6];
  } kModos[] = {{"CombDemandaSistema", {100, 85, 71, 57, 42, 28}, {7, 6, 5, 4, 3, 2}},
                {"TodoTodo", {94, 95, 96, 97, 98, 99}, {8, 7, 6, 5, 3, 2}}};
  const int kCabezas[6] = {96, 113, 130, 147, 252, 269};
  const int kFinales[6] = {0, 16, 33, 50, 66, 83};
  for (const auto& m : kModos) {
    SCOPED_TRACE(m.modo);
    EdificioConACS edificio;
    MotorContador motor;
    Seguimiento s;
    RunEstudioMejoras(edificio, motor, m.modo, s.Opciones({0, 1}));
    for (int g = 0; g < 6; ++g) {
      const std::vector<AvanceEstudio>& a = s.porCaso[kCabezas[g]];
      ASSERT_EQ(a.size(), 2u) << kCabezas[g];
      EXPECT_EQ(a[0].Gauge, m.cabezas[g]);
      EXPECT_EQ(a[0].Texto, TextoTiempoRestante(m.modo, static_cast<float>(m.restantes[g]), 1));
      EXPECT_EQ(a[1].Gauge, kFinales[g]);
    }
  }
  // "TodoTodo" over the envelope cases: i x 100 / 102 with 103 - i runs left.
  EdificioConACS edificio;
  MotorContador motor;
  Seguimiento s;
  RunEstudioMejoras(edificio, motor, "TodoTodo", s.Opciones({0, 1}));
  EXPECT_EQ(s.porCaso[51].at(0).Gauge, 50);
  EXPECT_EQ(s.porCaso[51].at(0).Texto, TextoTiempoRestante("TodoTodo", 52, 1));
  EXPECT_EQ(s.porCaso[164].at(0).Gauge, 100);
  EXPECT_EQ(s.porCaso[199].at(0).Gauge, 100);
  EXPECT_EQ(s.porCaso[199].at(0).Texto, TextoTiempoRestante("TodoTodo", 3, 1));
}

TEST(EstudioMejoras, ACaseThatThrowsLeavesNothingApplied) {
  EdificioConACS edificio;
  edificio.SetEstudioModificaciones(RegistroMarcado());
  MotorContador motor;
  motor.fallaEnCorrida = 97;  // case 1, cases 2-95, heads 96 and 113: the head of 130 throws
  const ResultadoEstudio r = RunEstudioMejoras(edificio, motor, "TodoTodo");
  EXPECT_EQ(r.Fin, FinEstudio::Error);
  EXPECT_EQ(r.UltimoCaso, 130);
  EXPECT_NE(r.Mensaje.find("caso 130"), std::string::npos) << r.Mensaje;
  EXPECT_NE(r.Mensaje.find("tabla de clima incompleta"), std::string::npos) << r.Mensaje;
  // The write-back of head 113 carried cases 1-112; nothing after it reached the building.
  EXPECT_EQ(CasosEscritos(edificio.GetEstudioModificaciones()), Rangos({{1, 112}}));
  EsperaSinMedidas(motor.base);
  EXPECT_EQ(motor.corridas.back(), "Todo");
  EXPECT_EQ(motor.base.CombustibleCalef, "GasNatural");
}

TEST(EstudioMejoras, AStopAskedForEndsAfterTheRunningCase) {
  EdificioConACS edificio;
  edificio.SetEstudioModificaciones(RegistroMarcado());
  MotorContador motor;
  Seguimiento s;
  s.pararTrasCaso = 3;
  const ResultadoEstudio r = RunEstudioMejoras(edificio, motor, "TodoDemanda", s.Opciones());
  EXPECT_EQ(r.Fin, FinEstudio::Parado);
  EXPECT_EQ(r.UltimoCaso, 3);
  EXPECT_FALSE(r.Mensaje.empty());
  // Cases 1, 2, 3 and the building again without measures; the record was never written back.
  EXPECT_EQ(motor.corridas, (std::vector<std::string>{"Todo", "TodoDesdeBucle", "TodoDesdeBucle", "Todo"}));
  EXPECT_EQ(edificio.GetEstudioModificaciones(), RegistroMarcado());
  EsperaSinMedidas(motor.base);
}

TEST(EstudioMejoras, BaseValuesNeverReachTheBuilding) {
  EdificioConACS edificio;
  MotorContador motor;
  RunEstudioMejoras(edificio, motor, "TodoSistema");
  for (float v : edificio.GetEstudioModificaciones().Resumen) EXPECT_EQ(v, 0);
}

TEST(EstudioMejoras, ABuildingThatCannotBeRatedIsNotStudiedAndTheMessageSaysWhy) {
  for (const char* modo : {"TodoDemanda", "TodoSistema", "TodoTodo"}) {
    EdificioConACS edificio;
    edificio.GetRecinto(0)->Superficie = 0;  // letters typed in "Suelo habitable"
    edificio.SetEstudioModificaciones(RegistroMarcado());
    MotorContador motor;
    const ResultadoEstudio r = RunEstudioMejoras(edificio, motor, modo);
    EXPECT_EQ(r.Fin, FinEstudio::Error) << modo;
    EXPECT_NE(r.Mensaje.find("superficie útil habitable"), std::string::npos) << r.Mensaje;
    EXPECT_TRUE(motor.corridas.empty()) << modo;
    EXPECT_TRUE(CasosEscritos(edificio.GetEstudioModificaciones()).empty()) << modo;
  }
}
