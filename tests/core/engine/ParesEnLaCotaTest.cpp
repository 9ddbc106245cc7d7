// Equipment exactly at a bound of its domain, as typed: a split of 0,11 kW sensible drawing 1,1 kW
// delivers a tenth of what it draws, the least an air conditioner delivers, and a heat pump of 4,8
// kW drawing 0,32 kW has a COP of 15, the most. Held in single precision, 0,11 is 0,1099999994 and
// 1,1 is 1,1000000238, and the product 0,1 x 1,1 rounds above 0,11: a comparison of those products
// refused a quarter of the pairs typed at a tenth ("da un EER de 0,1, y ningún equipo de
// refrigeración baja de 0,1") and an eighth of those typed at 15. Every pair typed at a bound is
// within its domain, at the open, in the calculation, in the reason of the rating and on the
// "Equipos" page (one function decides for all); one typed a unit of its last digit beyond is
// not, and its message prints a ratio that reads beyond the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/PrincipioEnergia.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class ParesEnLaCota : public ConBaseDatos {};

constexpr const char* kVivienda = "completo_residencial.txt";
const char* const kSensibleSF = "*[F] Potencia sensible refrigeracion SF kW.";
const char* const kConsumoSF = "*[F] Potencia consumida refrigeracion SF kW.";
const char* const kCalorBC = "*[F] Potencia total calefaccion BC kW.";
const char* const kConsumoCalorBC = "*[F] Potencia consumida calefaccion BC kW.";
const char* const kSalidaBombaACS = "*[F] Potencia calorifica nominal BC ACS kW.";
const char* const kConsumoBombaACS = "*[F] Potencia electrica consumida BC ACS kW.";
const char* const kSalidaJoule = "*[F] Pot. calorifica radiadores electricos (Joule) kW.";
const char* const kConsumoJoule = "*[F] Pot. consumida radiadores electricos (Joule) kW.";
const char* const kRendimientoMixta = "*[F] Rendimiento nominal caldera mixta %.";
const char* const kRendimientoCalef = "*[F] Rendimiento en calefaccion -tanto por uno.";
const char* const kRendimientoRefrig = "*[F] Rendimiento en refrigeracion -tanto por uno.";

std::string Cajas(const ProyectoCalculado& p) {
  std::string texto;
  for (const ShownMessage& m : p.Mensajes()) texto += m.text + "\n";
  return texto;
}

// A generator of `clase` with the powers typed, read as the program reads a typed figure.
GeneradorEquipo Par(ClaseGenerador clase, const std::string& salida, const std::string& consumida) {
  GeneradorEquipo g;
  g.Clase = clase;
  g.Unidades = 1;
  g.Salida = TFunBas::ParseReal(salida);
  g.Consumida = TFunBas::ParseReal(consumida);
  g.Energia = EnergiaGenerador::Electricidad;
  g.IndiceEnergia = 0;
  return g;
}

// "0,0999" for thousandths 999 and 4 decimals: a figure written as the user types it.
std::string Texto(long unidades, int decimales) {
  std::string digitos = std::to_string(unidades);
  if (static_cast<int>(digitos.size()) <= decimales)
    digitos.insert(0, static_cast<size_t>(decimales + 1) - digitos.size(), '0');
  std::string entero = digitos.substr(0, digitos.size() - static_cast<size_t>(decimales));
  std::string fraccion = digitos.substr(digitos.size() - static_cast<size_t>(decimales));
  while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
  return fraccion.empty() ? entero : entero + "," + fraccion;
}

// The ratio a message prints after "da un EER de " or "da un COP de ", as the reader reads it.
double RazonDicha(const std::string& motivo) {
  static const std::regex razon(R"((?:EER|COP) de ([0-9.,E-]+), y)");
  std::smatch m;
  if (!std::regex_search(motivo, m, razon)) return NAN;
  double valor = NAN;
  return TryStrToFloat(m[1].str(), valor) ? valor : NAN;
}

}  // namespace

// Every power drawn typed with two decimals from 0,01 kW to 100 kW, with the power delivered at a
// tenth of it (an air conditioner) or at 15 times it (a heat pump): within the domain. A unit of
// the fourth decimal delivered less at a tenth, or of the second more at 15, is beyond it, and the
// message prints a ratio that reads below a tenth, or above 15.
TEST(ParesEnLaCotaTecleados, EveryPairTypedAtATenthOrAtFifteenIsWithinAndOneUnitBeyondIsNot) {
  ScopedDecimalSeparator coma(',');
  int dentro = 0, fuera = 0;
  for (long centesimas = 1; centesimas <= 10000; ++centesimas) {
    const std::string consumida = Texto(centesimas, 2);
    // At a tenth: the power delivered in thousandths is the one drawn in hundredths; at 15, in
    // hundredths, fifteen times it.
    const struct {
      ClaseGenerador clase;
      std::string salida, mas_alla;
      double cota;
    } pares[] = {
        {ClaseGenerador::Frio, Texto(centesimas, 3), Texto(10 * centesimas - 1, 4), 0.1},
        {ClaseGenerador::BombaCalor, Texto(15 * centesimas, 2), Texto(15 * centesimas + 1, 2), 15},
    };
    for (const auto& p : pares) {
      const std::string en = MotivoGeneradorImposible(Par(p.clase, p.salida, consumida));
      if (!en.empty()) ADD_FAILURE() << p.salida << " / " << consumida << ": " << en;
      dentro += en.empty();
      const std::string mas_alla = MotivoGeneradorImposible(Par(p.clase, p.mas_alla, consumida));
      const double dicha = RazonDicha(mas_alla);
      if (mas_alla.empty() || !(p.cota < 1 ? dicha < p.cota : dicha > p.cota))
        ADD_FAILURE() << p.mas_alla << " / " << consumida << ": \"" << mas_alla << "\"";
      fuera += !mas_alla.empty();
    }
  }
  EXPECT_EQ(dentro, 20000);
  EXPECT_EQ(fuera, 20000);
}

// A ratio a few millionths below a tenth, or a figure a few millionths beyond a bound, is refused
// in words that never print it as the bound: the ratio with as many digits as it takes, the
// figures as the "Equipos" page shows them.
TEST(ParesEnLaCotaTecleados, AMessagePrintsNoFigureAsTheBoundItIsBeyond) {
  ScopedDecimalSeparator coma(',');
  GeneradorEquipo caldera;
  caldera.Clase = ClaseGenerador::Caldera;
  caldera.Unidades = 1;
  caldera.Energia = EnergiaGenerador::CombustibleFluido;
  caldera.IndiceEnergia = 1;
  GeneradorEquipo estacional = caldera;
  estacional.Clase = ClaseGenerador::Estacional;
  estacional.Calefaccion = true;
  estacional.TextoEnergia = "GasNatural";
  struct Caso {
    const char* que;
    GeneradorEquipo g;
    std::string dice;
  };
  const auto con = [](GeneradorEquipo g, float rendimiento) {
    g.Rendimiento = rendimiento;
    return g;
  };
  const std::vector<Caso> casos = {
      {"a split of 0,1099999 kW drawing 1,1 kW", Par(ClaseGenerador::Frio, "0,1099999", "1,1"),
       "su potencia sensible de refrigeración (0,1099999 kW) entre su potencia eléctrica (1,1 kW) da un EER "
       "de 0,0999999, y ningún equipo de refrigeración baja de 0,1"},
      {"a split of 0,1099 kW drawing 1,1 kW", Par(ClaseGenerador::Frio, "0,1099", "1,1"),
       "su potencia sensible de refrigeración (0,1099 kW) entre su potencia eléctrica (1,1 kW) da un EER de "
       "0,099909, y ningún equipo de refrigeración baja de 0,1"},
      {"a heat pump of 4,80001 kW drawing 0,32 kW", Par(ClaseGenerador::BombaCalor, "4,80001", "0,32"),
       "su potencia calorífica (4,80001 kW) entre su potencia eléctrica (0,32 kW) da un COP de 15,00003, y "
       "ninguna bomba de calor pasa de 15"},
      {"heaters of 0,1499999 kW drawing 1,5 kW", Par(ClaseGenerador::Resistencias, "0,1499999", "1,5"),
       "su potencia (0,1499999 kW) es menos de una décima de su consumo (1,5 kW), y ninguna resistencia "
       "eléctrica da menos de una décima de la electricidad que consume"},
      {"a boiler at 120,0001 %", con(caldera, 120.0001f),
       "su rendimiento nominal es del 120,0001 %, y ninguna caldera pasa del 120 %"},
      {"a boiler at 9,99999 %", con(caldera, 9.99999f),
       "su rendimiento nominal es del 9,99999 %, y ninguna caldera baja del 10 %"},
      {"a gas unit of seasonal efficiency 2,00001", con(estacional, 2.00001f),
       "su rendimiento estacional de calefacción es 2,00001 consumiendo GasNatural, y ningún equipo que "
       "funciona con un combustible gaseoso o líquido pasa de 2"},
      {"a gas unit of seasonal efficiency 0,0999999", con(estacional, 0.0999999f),
       "su rendimiento estacional de calefacción es 0,0999999, y ningún equipo baja de 0,1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(MotivoGeneradorImposible(c.g), c.dice);
  }
}

// Records of the dwelling typed exactly at a bound: at the open nothing is said of them, the
// calculation meets demand with them, and the building is rated. A tenth delivered per unit drawn
// (splits, a hot-water heat pump, heaters), a COP or EER of 15, boilers at 120 % and 10 %, seasonal
// efficiencies of 0,1 and of 1,2 on biomass, 2 on gas and 15 on electricity. The table holds the
// pairs the single-precision products refused and some they did not.
TEST_F(ParesEnLaCota, ARecordExactlyAtABoundIsRatedAndMeetsDemand) {
  struct Cubre {
    int servicio = -1, equipo = -1;
    UsoServicio uso = UsoServicio::ACS;
  };
  const Cubre split{3, 0, UsoServicio::Refrigeracion};
  // The heat pump "Equipo 4" of "Clima" meets what "Equipo 1" and "Equipo 3" (gas and LPG units of
  // known seasonal efficiency) leave: without their units it meets the heating.
  const std::vector<Cambio> sinEquipos1y3 = {{"*[I] N equipos.", "0", 10}, {"*[I] N equipos.", "0", 12}};
  const Cubre bomba{4, 3, UsoServicio::Calefaccion};
  const auto parSF = [](const char* salida, const char* consumida) {
    return std::vector<Cambio>{{kSensibleSF, salida, 0}, {kConsumoSF, consumida, 0}};
  };
  struct Caso {
    std::string que;
    std::vector<Cambio> cambios;
    Cubre cubre;  // the record that meets demand in the run (servicio -1: not looked at)
  };
  std::vector<Caso> casos;
  for (const auto& [salida, consumida] : std::vector<std::pair<const char*, const char*>>{
           {"0,11", "1,1"},
           {"0,1125", "1,125"},
           {"0,885", "8,85"},
           {"0,325", "3,25"},
           {"0,45", "4,5"},
           {"0,65", "6,5"},
           {"0,22", "2,2"},
           {"3,1", "31"},
           {"2,85", "28,5"},
           {"0,275", "2,75"},
           {"0,125", "1,25"},
           {"0,0175", "0,175"},
           {"3,15", "0,21"},  // an EER of 15
       })
    casos.push_back(
        {std::string("the split at ") + salida + " / " + consumida, parSF(salida, consumida), split});
  const auto bombaA = [&](const char* calor, const char* consumida) {
    std::vector<Cambio> c = sinEquipos1y3;
    c.push_back({kCalorBC, calor, 0});
    c.push_back({kConsumoCalorBC, consumida, 0});
    return c;
  };
  casos.push_back({"Equipo 4 at a COP of 15: 4,8 / 0,32", bombaA("4,8", "0,32"), bomba});
  casos.push_back({"Equipo 4 at a COP of 15: 11,55 / 0,77", bombaA("11,55", "0,77"), bomba});
  casos.push_back({"Equipo 4 at a COP of 0,1: 0,15 / 1,5", bombaA("0,15", "1,5"), bomba});
  casos.push_back({"the hot-water heat pump at 0,1125 / 1,125",
                   {{kSalidaBombaACS, "0,1125", 1}, {kConsumoBombaACS, "1,125", 1}},
                   {}});
  casos.push_back({"the heaters at 0,45 / 4,5", {{kSalidaJoule, "0,45", 0}, {kConsumoJoule, "4,5", 0}}, {}});
  casos.push_back(
      {"the heaters at 1: 0,77 / 0,77", {{kSalidaJoule, "0,77", 0}, {kConsumoJoule, "0,77", 0}}, {}});
  casos.push_back(
      {"the combined condensing boiler at 120 %", {{kRendimientoMixta, "120"}}, {1, 0, UsoServicio::ACS}});
  casos.push_back(
      {"the combined condensing boiler at 10 %", {{kRendimientoMixta, "10"}}, {1, 0, UsoServicio::ACS}});
  casos.push_back({"the biomass stove at 1,2", {{kRendimientoCalef, "1,2", 0}}, {}});
  casos.push_back({"the biomass stove at 0,1", {{kRendimientoCalef, "0,1", 0}}, {}});
  casos.push_back(
      {"Equipo 1, on gas, at 2", {{kRendimientoCalef, "2", 1}}, {4, 0, UsoServicio::Calefaccion}});
  casos.push_back({"the electric cooling unit at 15", {{kRendimientoRefrig, "15", 0}}, {}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(kVivienda, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    // The open says nothing of it: no box at all but the list of the two units made of no units
    // before the heat pump.
    const bool sinUnidades = c.cambios.front().Etiqueta == sinEquipos1y3.front().Etiqueta;
    EXPECT_EQ(p.Mensajes().size(), sinUnidades ? 1u : 0u) << Cajas(p);
    EXPECT_EQ(Cajas(p).find("no se calificará"), std::string::npos) << Cajas(p);
    EXPECT_TRUE(EquiposImposibles(p.Edif()).empty());
    const BaseCalculo b = p.Base();
    EXPECT_EQ(MotivoSinCalificacion(p.Edif(), b), "");
    EXPECT_NE(b.LetraEmisionesTotales, "-");
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;
    if (c.cubre.servicio >= 0) {
      const CoberturaRegistro* r = p.Calculo().Cobertura(c.cubre.servicio, c.cubre.equipo);
      ASSERT_NE(r, nullptr);
      EXPECT_GT(r->Cubierta[static_cast<int>(c.cubre.uso)], 0) << "the record meets none of its demand";
    }
  }
}

// Just below a tenth the split is refused, at the open and in the reason, with a ratio that reads
// below it.
TEST_F(ParesEnLaCota, ASplitJustBelowATenthIsNotRated) {
  ProyectoCalculado p(kVivienda, {{kSensibleSF, "0,1099", 0}, {kConsumoSF, "1,1", 0}});
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  const std::string dice =
      "su potencia sensible de refrigeración (0,1099 kW) entre su potencia eléctrica (1,1 kW) da un EER de "
      "0,099909, y ningún equipo de refrigeración baja de 0,1";
  EXPECT_NE(Cajas(p).find(dice), std::string::npos) << Cajas(p);
  EXPECT_EQ(MotivoSinCalificacion(p.Edif(), p.Base()),
            "No se puede calificar el edificio: el equipo \"Split\" del servicio \"Refrigeración\" no es "
            "posible: " +
                dice + " (corríjalo en la página \"Equipos\").");
  EXPECT_EQ(p.Base().LetraEmisionesTotales, "-");
}
