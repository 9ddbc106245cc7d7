// No heating, cooling or hot water with no energy, on the fixture projects as a user opens them
// and reads "Resultados": hot water is met only by services that serve some floor; a heater, heat
// pump or air conditioner that draws no power meets nothing; a record whose powers promise more
// than its kind can deliver is listed at the open and leaves the building unrated; hot water that
// no equipment meets is charged to the default hot-water system (gas-oil at 0,75); and the
// efficiency lines of the panel show only figures that can be true. Skipped when the build made no
// database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/FigurasCalculo.h"
#include "core/engine/PrincipioEnergia.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/results/PanelCalificacion.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class SinEnergiaGratis : public ConBaseDatos {};

constexpr const char* kResidencial = "completo_residencial.txt";
constexpr const char* kTerciario = "completo_terciario.txt";
constexpr const char* kOficina = "reales/terciario_etiquetas.txt";

bool Contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The hot-water demand of the run, kWh.
double DemandaACS(ProyectoCalculado& p) {
  return static_cast<double>(p.Base().DemandaACS[0]) * SuperficieEdificio(p.Edif());
}

// Every figure the run leaves, to compare two runs bit for bit.
calculo_prueba::FigurasCalculo Figuras(ProyectoCalculado& p) {
  return calculo_prueba::FigurasCalculo::De(p.Base(), p.Edif());
}

resultados::PanelCalificacion Panel(ProyectoCalculado& p) {
  return resultados::CalculaPanel(p.Edif(), p.Base());
}

}  // namespace

// Every "Sup ACS" at 0: the hot-water services serve no floor. The hot water is met by nothing,
// so it goes whole to the default system, and the building is not rated, as one without a
// hot-water service (it was rated, its hot water booked as met with no energy: "E 31,9" instead of
// "G 36,6" for the block, a better class for the offices too).
TEST_F(SinEnergiaGratis, HotWaterServicesThatServeNoFloorMeetNoHotWater) {
  for (const char* fixture : {kResidencial, kTerciario}) {
    SCOPED_TRACE(fixture);
    ProyectoCalculado p(fixture, {{"*[F] Sup ACS.", "0"}});
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_GT(p.CambiosHechos(), 0);
    const BaseCalculo b = p.Base();
    const double demanda = DemandaACS(p);
    ASSERT_GT(demanda, 100);
    EXPECT_EQ(b.DemandaAbastecidaACS, 0.0f);
    EXPECT_NEAR(b.DemandaNoAbastecidaACS, demanda, 1e-4 * demanda);
    EXPECT_NEAR(b.FinalACSDefecto[0] * SuperficieEdificio(p.Edif()), demanda / 0.75, 1e-4 * demanda);
    EXPECT_GT(b.EmisionesACS[0], 0);
    const std::string motivo = MotivoSinCalificacion(p.Edif(), b);
    EXPECT_TRUE(Contiene(motivo, "ningún servicio de ACS con un equipo de ACS abastece superficie"))
        << motivo;
    const resultados::PanelCalificacion panel = Panel(p);
    EXPECT_EQ(panel.SinCalificar, motivo);
    EXPECT_FALSE(panel.Escalas[resultados::kNumEscalas - 1].Calificada);
  }
}

// A heater, heat pump or air conditioner that draws 0 kW meets nothing, as one that gives 0 kW:
// its demand goes to the next record or the default system, and the run's figures are those of
// the same record without output. The table gives each kind of equipment that has a power drawn,
// on a fixture where that record meets demand (other values changed where the fixture's own
// records would meet it first).
TEST_F(SinEnergiaGratis, ARecordThatDrawsNoPowerMeetsNothing) {
  struct Caso {
    const char* que;
    const char* fixture;
    const char* consumida;  // the label of the power drawn
    const char* salida;     // the label of the output
    std::vector<Cambio> antes;
  };
  const std::vector<Caso> casos = {
      {"split unit (gave G 36,6 -> F 34,8 and an EER of 3,98)",
       kResidencial,
       "*[F] Potencia consumida refrigeracion SF kW.",
       "*[F] Potencia sensible refrigeracion SF kW.",
       {}},
      {"reversible unit cooling",
       kOficina,
       "*[F] Potencia consumida refrigeracion BC kW.",
       "*[F] Potencia sensible refrigeracion BC kW.",
       {}},
      {"ducted heat pump heating",
       kOficina,
       "*[F] Potencia consumida calefaccion BC kW.",
       "*[F] Potencia total calefaccion BC kW.",
       {}},
      {"electric radiators (gave resistances above 100 %)",
       kResidencial,
       "*[F] Pot. consumida radiadores electricos (Joule) kW.",
       "*[F] Pot. calorifica radiadores electricos (Joule) kW.",
       {{"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"}}},
      {"hot-water heat pump",
       kOficina,
       "*[F] Potencia electrica consumida BC ACS kW.",
       "*[F] Potencia calorifica nominal BC ACS kW.",
       {}},
      {"combined heat pump",
       kResidencial,
       "*[F] Potencia electrica consumida BC mixto kW.",
       "*[F] Potencia calorifica nominal BC mixta kW.",
       {{"*[S] Tipo caldera Mixta:", "Bomba de calor"},
        {"*[F] Potencia calorifica nominal BC mixta kW.", "12"},
        {"*[F] Potencia electrica consumida BC mixto kW.", "4"}}},
      {"water-radiator heat pump",
       kResidencial,
       "*[F] Potencia electrica consumida BC calefaccion kW.",
       "*[F] Potencia calorifica nominal BC calefaccion kW.",
       {{"*[S] Tipo caldera Calefaccion:", "Bomba de calor"},
        {"*[F] Potencia calorifica nominal BC calefaccion kW.", "9"},
        {"*[F] Potencia electrica consumida BC calefaccion kW.", "3"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<Cambio> sinConsumo = c.antes, sinPotencia = c.antes;
    sinConsumo.push_back({c.consumida, "0"});
    sinPotencia.push_back({c.salida, "0"});
    ProyectoCalculado propio(c.fixture, c.antes), a(c.fixture, sinConsumo), b(c.fixture, sinPotencia);
    ASSERT_TRUE(propio.Abierto() && a.Abierto() && b.Abierto()) << a.Apertura().Mensaje;
    // The record met demand in the project as it is ...
    EXPECT_FALSE(Figuras(propio) == Figuras(b)) << "the record meets nothing in the fixture";
    // ... and drawing no power it meets what it meets giving none: nothing.
    EXPECT_TRUE(Figuras(a) == Figuras(b)) << Figuras(a).Diferencia(Figuras(b));
    EXPECT_EQ(a.Base().DemandaAbastecidaCalef, b.Base().DemandaAbastecidaCalef);
    EXPECT_EQ(a.Base().DemandaAbastecidaRefrig, b.Base().DemandaAbastecidaRefrig);
    EXPECT_EQ(a.Base().DemandaAbastecidaACS, b.Base().DemandaAbastecidaACS);
  }
}

// Powers whose ratio no equipment of the kind reaches: the open keeps them and lists the record
// with what is wrong, the record meets nothing, and the building is not rated, the reason naming
// the service and the record (a ducted heat pump of 99 999 kW for 8,85 kW drawn gave C 46,4 with
// a plausible-looking 3,53 on the panel).
TEST_F(SinEnergiaGratis, PowersBeyondTheirKindsDomainAreListedAtTheOpenAndLeaveTheBuildingUnrated) {
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    const char* equipo;  // the record named, and what its message says
    const char* dice;
  };
  const std::vector<Caso> casos = {
      {"heat pump heating output 99 999 kW",
       kOficina,
       {{"*[F] Potencia total calefaccion BC kW.", "99999"}},
       "equipo \"",
       "COP de"},
      {"split unit cooling 99 999 kW sensible",
       kResidencial,
       {{"*[F] Potencia sensible refrigeracion SF kW.", "99999", 0}},
       "\"Split\" del servicio \"Refrigeración\"",
       "EER de"},
      {"electric radiators giving more than they draw",
       kResidencial,
       {{"*[F] Pot. calorifica radiadores electricos (Joule) kW.", "3", 0}},
       "\"Emisores eléctricos\" del servicio \"Calefacción\"",
       "resistencia eléctrica"},
      {"electric boiler of 110 %",
       kResidencial,
       {{"*[S] Tipo caldera Mixta:", "Electrica"}, {"*[F] Rendimiento nominal caldera mixta %.", "110"}},
       "\"Caldera mixta\" del servicio \"Mixto\"",
       "caldera eléctrica"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    EXPECT_TRUE(p.Apertura().Sustituidos.empty());
    ASSERT_EQ(p.Mensajes().size(), 1u);
    const std::string& caja = p.Mensajes()[0].text;
    EXPECT_TRUE(Contiene(caja, "Servicio \"") && Contiene(caja, c.dice)) << caja;
    EXPECT_TRUE(Contiene(caja, "no se calificará")) << caja;
    const std::string motivo = MotivoSinCalificacion(p.Edif(), p.Base());
    EXPECT_TRUE(Contiene(motivo, c.equipo) && Contiene(motivo, c.dice)) << motivo;
    EXPECT_EQ(Panel(p).SinCalificar, motivo);
    EXPECT_EQ(p.Base().LetraEmisionesTotales, "-");
  }
}

// Hot water that no equipment meets is charged to the default hot-water system, gas-oil at 0,75,
// as heating's: the offices' hot-water heater at 0 kW went from C 64,6 to C 58,6 (its hot water
// free); at 0,001 kW the panel read "Rend. estacional ACS = 271,94" (the whole demand over the
// energy of the part met); with no unit the met hot water read -2,4E-5.
TEST_F(SinEnergiaGratis, HotWaterNoEquipmentMeetsIsChargedToTheDefaultHotWaterSystem) {
  ProyectoCalculado propio(kTerciario);
  ASSERT_TRUE(propio.Abierto());
  const BaseCalculo b0 = propio.Base();
  const float superficie = SuperficieEdificio(propio.Edif());
  EXPECT_EQ(b0.DemandaNoAbastecidaACS, 0.0f) << "the fixture's heater meets its hot water";
  EXPECT_EQ(b0.FinalACSDefecto[0], 0.0f);

  struct Caso {
    const char* que;
    Cambio cambio;
  };
  const Caso casos[] = {
      {"a heater of 0 kW", {"*[F] Potencia calorifica nominal caldera por equipo ACS kW.", "0"}},
      {"a heater of 0,001 kW", {"*[F] Potencia calorifica nominal caldera por equipo ACS kW.", "0,001"}},
      {"no unit", {"*[I] N equipos.", "0", 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(kTerciario, {c.cambio});
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    const BaseCalculo b = p.Base();
    const double demanda = DemandaACS(p);
    EXPECT_GE(b.DemandaAbastecidaACS, 0.0f);
    EXPECT_NEAR(static_cast<double>(b.DemandaAbastecidaACS) + b.DemandaNoAbastecidaACS, demanda,
                1e-4 * demanda);
    // What no equipment met is charged at 0,75 as gas-oil, and its CO2 counts with the heater's.
    EXPECT_NEAR(b.FinalACSDefecto[0] * superficie, b.DemandaNoAbastecidaACS / 0.75, 1e-3 * demanda);
    const float defecto = b.FinalACSDefecto[0] * superficie;
    const double co2 = p.Calculo().CalcEmisionesCO2("Gasoleo", defecto) +
                       p.Calculo().CalcEmisionesCO2("Electricidad", b.FinalACS[0] * superficie - defecto);
    EXPECT_GT(co2, 0.5 * b0.EmisionesACS[0] * superficie);
    EXPECT_NEAR(b.EmisionesACS[0] * superficie, co2, 1e-3 * co2);
    const resultados::LineasServicio l = Panel(p).Lineas;
    EXPECT_EQ(l.RendACSDef, "Rend. estacional Sist.defecto = 0,75");
    EXPECT_EQ(l.CombACSDef, "Combust.Sist. defecto = Gasóleo-C");
    EXPECT_TRUE(l.NoACS.has_value());
    // The heater's own efficiency: what it met over what it used, never above its 100 %.
    if (b.DemandaAbastecidaACS > 0) {
      ASSERT_TRUE(l.RendACS.has_value());
      EXPECT_EQ(*l.RendACS, "Rend. estacional ACS = 1,00");
    } else {
      EXPECT_FALSE(l.RendACS.has_value()) << *l.RendACS;
    }
  }
}

// A building refused for its measures shows no efficiency: its demand and energy are figures of no
// building ("-", a hidden NaN, and 1,13 for a floor of 1E-30 m2; "Rend. estacional ACS = 315,36"
// for a zone of 900 000 m2 whose storeys are lower than their slabs). Its fuels stay.
TEST_F(SinEnergiaGratis, TheEfficienciesOfABuildingRefusedForItsMeasuresShowNoFigure) {
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
  };
  const std::vector<Caso> casos = {
      {"a floor of 1E-30 m2", kResidencial, {{"*[F] Suelo total acondicionado m2.", "1E-30"}}},
      {"a zone of 900 000 m2 lower than its slab", kTerciario, {{"*[F] Suelo habitable m3.", "900000", 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_GT(p.CambiosHechos(), 0);
    ASSERT_FALSE(MotivoSinMedidas(p.Edif()).empty());
    const resultados::PanelCalificacion panel = Panel(p);
    EXPECT_FALSE(panel.SinCalificar.empty());
    const resultados::LineasServicio& l = panel.Lineas;
    for (const std::optional<std::string>* linea :
         {&l.RendCale, &l.RendCaleGlobal, &l.RendRefri, &l.RendRefriGlobal, &l.RendACS, &l.RendACSGlobal})
      EXPECT_FALSE(linea->has_value()) << **linea;
    EXPECT_TRUE(l.CombACS.has_value() || l.CombACSDef.has_value());
  }
}

// Records that meet nothing (the old-codes block's boiler, towel rails and split units, each with
// no unit) meet no heating nor cooling: all of it goes to the default systems and none is booked
// as met, whatever the demand. The met figure is summed as what the services were given less what
// they left, and the shares of two services differ from their total by a rounding of the size of
// the demand: it read -2,5E-6 kWh of heating met as the project is, +0,083 kWh of heating and
// -0,090 kWh of cooling with a north window 99 999 m wide, and -0,94 kWh of heating with one
// 761 474 m wide. With one unit on every record the same projects meet part of both, within what
// the equipment can deliver.
TEST_F(SinEnergiaGratis, RecordsThatMeetNothingBookNoMetHeatingNorCooling) {
  constexpr const char* kSinUnidades = "codigos_antiguos_radiadores.txt";
  const Cambio unidades{"*[I] N equipos.", "1"};
  // The towel rails' service serves some floor with cooling too: two services share it.
  const Cambio frio{"*[F] Sup Refrigeracion.", "54", 2};
  struct Caso {
    const char* que;
    std::vector<Cambio> cambios;
  };
  const std::vector<Caso> casos = {
      {"as it is", {}},
      {"cooling shared by two services", {frio}},
      {"a north window 99 999 m wide", {{"*[F] Ancho m.", "99999", 1}, frio}},
      {"a north window 761 474 m wide", {{"*[F] Ancho m.", "761474", 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(kSinUnidades, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    const BaseCalculo b = p.Base();
    EXPECT_EQ(b.DemandaAbastecidaCalef, 0.0f);
    EXPECT_EQ(b.DemandaAbastecidaRefrig, 0.0f);
    EXPECT_GT(b.DemandaNoAbastecidaCalef, 0.0f);
    EXPECT_EQ(b.FinalCalef[0], b.FinalCalefDefecto[0]);
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;

    std::vector<Cambio> conUnidades = c.cambios;
    conUnidades.push_back(unidades);
    ProyectoCalculado q(kSinUnidades, conUnidades);
    ASSERT_TRUE(q.Abierto()) << q.Apertura().Mensaje;
    EXPECT_GT(q.Base().DemandaAbastecidaCalef, 0.0f);
    EXPECT_GT(q.Base().DemandaAbastecidaRefrig, 0.0f);
    for (const std::string& f : principio_energia::Incumplimientos(q.Edif(), q.Base())) ADD_FAILURE() << f;
  }
}

namespace {

// A record of the office's heating-and-cooling service made a unit of known seasonal efficiency
// in both uses, with the lines `lineas` (label and value, one after another) after its kind: the
// file's record has none of those lines, so they are written in after the kind's value line.
std::vector<Cambio> OficinaEstacional(const std::string& lineas) {
  return {{"*[S] tipo de equipos:", "Unizona Rend.est.calef.+refrig." + lineas}};
}
std::string Linea(const std::string& etiqueta, const std::string& valor) {
  return "\r\n" + etiqueta + "\r\n" + valor;
}
const std::string kRendCalef = "*[F] Rendimiento en calefaccion -tanto por uno.";
const std::string kRendRefrig = "*[F] Rendimiento en refrigeracion -tanto por uno.";
const std::string kCombCalef =
    "*[S] Tipo combustible Rend.Cte. Calefaccion: "
    "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.";
const std::string kCombRefrig =
    "*[S] Tipo combustible Rend.Cte. Refrigeracion: Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/"
    "Biomasa.";

}  // namespace

// A unit of known seasonal efficiency is bounded by the energy it uses: on a gaseous or liquid fuel
// it may be a machine the fuel drives (a gas absorption heat pump, a double-effect absorption
// chiller), at most 2; a solid fuel can only burn, at most 1,2; on electricity it may be a heat
// pump, at most 15. The block's natural-gas unit at 15 (inside what the open reads) turned G 36,6
// into E 28,5 with no message and "Rend. estacional 1,50" on the panel; a gas absorption heat pump
// at 1,4 was refused as if it were a stove. Beyond its energy's domain the open lists the record
// and the building is not rated, the reason naming the record and which figure is beyond; at the
// bound it is rated and meets its demand with no more than the bound.
TEST_F(SinEnergiaGratis, ASeasonalEfficiencyIsBoundedByItsEnergy) {
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    bool posible;
    const char* dice;  // in the open's box and the reason, for a record that is not possible
  };
  const std::vector<Caso> casos = {
      {"natural-gas heating at 15",
       kResidencial,
       {{"Rendimiento en calefaccion", "15", 1}},
       false,
       "su rendimiento estacional de calefacción es 15 consumiendo GasNatural, y ningún equipo que funciona "
       "con un combustible gaseoso o líquido pasa de 2"},
      {"natural-gas heating at 2,05",
       kResidencial,
       {{"Rendimiento en calefaccion", "2,05", 1}},
       false,
       "consumiendo GasNatural"},
      {"a gas absorption heat pump at 1,4",
       kResidencial,
       {{"Rendimiento en calefaccion", "1,4", 1}},
       true,
       ""},
      {"natural-gas heating at 2", kResidencial, {{"Rendimiento en calefaccion", "2", 1}}, true, ""},
      {"a biomass stove at 1,5",
       kResidencial,
       {{"Rendimiento en calefaccion", "1,5", 0}},
       false,
       "es 1,5 consumiendo Biomasa, y ningún equipo que quema un combustible sólido pasa de 1,2"},
      {"a coal stove at 1,25",
       kResidencial,
       {{"Rendimiento en calefaccion", "1,25", 0}, {"Tipo combustible Rend.Cte. Calefaccion", "Carbon", 0}},
       false,
       "consumiendo Carbon"},
      {"a biomass stove at 1,2", kResidencial, {{"Rendimiento en calefaccion", "1,2", 0}}, true, ""},
      {"LPG heating of a heating-and-cooling unit at 3",
       kResidencial,
       {{"Rendimiento en calefaccion", "3", 2}},
       false,
       "su rendimiento estacional de calefacción es 3 consumiendo GLP"},
      {"LPG heating of a heating-and-cooling unit at 1,6",
       kResidencial,
       {{"Rendimiento en calefaccion", "1,6", 2}},
       true,
       ""},
      {"electric cooling at 15 (above, the open replaces it)",
       kResidencial,
       {{"Rendimiento en refrigeracion", "15", 0}},
       true,
       ""},
      {"gas-fired cooling at 2,75",
       kResidencial,
       {{"Tipo combustible Rend.Cte. Refrigeracion", "GasNatural", 0}},
       false,
       "su rendimiento estacional de refrigeración es 2,75 consumiendo GasNatural"},
      {"a double-effect absorption chiller at 1,3",
       kResidencial,
       {{"Tipo combustible Rend.Cte. Refrigeracion", "GasNatural", 0},
        {"Rendimiento en refrigeracion", "1,3", 0}},
       true,
       ""},
      {"the office's gas-oil heating at 6", kOficina,
       OficinaEstacional(Linea(kRendCalef, "6") + Linea(kCombCalef, "Gasoleo") + Linea(kRendRefrig, "3") +
                         Linea(kCombRefrig, "Electricidad")),
       false, "es 6 consumiendo Gasoleo"},
      {"the office's gas-oil heating at 1,1", kOficina,
       OficinaEstacional(Linea(kRendCalef, "1,1") + Linea(kCombCalef, "Gasoleo") + Linea(kRendRefrig, "3") +
                         Linea(kCombRefrig, "Electricidad")),
       true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    EXPECT_TRUE(p.Apertura().Sustituidos.empty());
    const BaseCalculo b = p.Base();
    const std::string motivo = MotivoSinCalificacion(p.Edif(), b);
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;
    if (c.posible) {
      EXPECT_TRUE(p.Mensajes().empty()) << p.Mensajes()[0].text;
      EXPECT_EQ(motivo, "");
      EXPECT_NE(b.LetraEmisionesTotales, "-");
      continue;
    }
    ASSERT_EQ(p.Mensajes().size(), 1u);
    const std::string& caja = p.Mensajes()[0].text;
    EXPECT_TRUE(Contiene(caja, "no se calificará") && Contiene(caja, c.dice)) << caja;
    EXPECT_TRUE(Contiene(motivo, "no es posible") && Contiene(motivo, c.dice)) << motivo;
    EXPECT_EQ(Panel(p).SinCalificar, motivo);
    EXPECT_EQ(b.LetraEmisionesTotales, "-");
  }
}

// A record beyond its energy's domain meets nothing, whatever it claims: the block's natural-gas
// unit at 15 gives the figures of the same unit with no units at all. (A unit of known seasonal
// efficiency with no unit met the whole of its demand: its model has no power to multiply.)
TEST_F(SinEnergiaGratis, ASeasonalEfficiencyBeyondItsEnergyMeetsNothing) {
  ProyectoCalculado imposible(kResidencial, {{"Rendimiento en calefaccion", "15", 1}});
  ProyectoCalculado ninguno(kResidencial, {{"*[I] N equipos.", "0", 10}});
  ProyectoCalculado propio(kResidencial);
  ASSERT_TRUE(imposible.Abierto() && ninguno.Abierto() && propio.Abierto());
  EXPECT_FALSE(Figuras(propio) == Figuras(ninguno)) << "the unit meets nothing in the fixture";
  const BaseCalculo a = imposible.Base(), b = ninguno.Base();
  EXPECT_EQ(a.DemandaAbastecidaCalef, b.DemandaAbastecidaCalef);
  EXPECT_EQ(a.FinalCalef[0], b.FinalCalef[0]);
  EXPECT_EQ(a.EmisionesCalef[0], b.EmisionesCalef[0]);
}

// A unit of known seasonal efficiency whose energy is none of the list (the page's starting value
// "1", an empty text, a tertiary record made of another kind) meets nothing: its demand goes on to
// the default system, as the panel says. The open names it, and the results panel names it with
// what met its demand in the run; the building is rated. (The dwelling with its stove so went from
// F 93,8 to G 142,2 with no word of why.)
TEST_F(SinEnergiaGratis, AUnitWithNoEnergyIsNamedAtTheOpenAndOnThePanel) {
  // The stove meets the heating: the boiler gives nothing and the electric emitters have no unit.
  const std::vector<Cambio> estufa = {{"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"},
                                      {"*[I] N equipos.", "0", 4}};
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    std::string servicio, equipo, usos;
  };
  const auto con = [&](Cambio c) {
    std::vector<Cambio> v = estufa;
    v.push_back(std::move(c));
    return v;
  };
  const std::vector<Caso> casos = {
      {"the starting value \"1\"", kResidencial, con({"Tipo combustible Rend.Cte. Calefaccion", "1", 0}),
       "Calefacción", "Estufa", "calefacción"},
      {"an empty energy", kResidencial, con({"Tipo combustible Rend.Cte. Calefaccion", "", 0}), "Calefacción",
       "Estufa", "calefacción"},
      {"the office's unit made of another kind", kOficina, OficinaEstacional(""), "Conductos",
       "1 Conductos Bomba Calor 28,00/31,00 kW", "calefacción y refrigeración"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_GE(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    ASSERT_EQ(p.Mensajes().size(), 1u);
    const std::string& caja = p.Mensajes()[0].text;
    EXPECT_TRUE(Contiene(caja, "Algunos equipos no cubren demanda")) << caja;
    EXPECT_TRUE(Contiene(caja, "Servicio \"" + c.servicio + "\", equipo \"" + c.equipo + "\" (" + c.usos +
                                   "): no cubre demanda: no indica su combustible; "))
        << caja;
    const std::string linea =
        "Equipo \"" + c.equipo + "\" (" + c.servicio + "): no cubre demanda: no indica su combustible; ";
    const std::vector<std::string> panel = Panel(p).SinCobertura;
    EXPECT_TRUE(std::any_of(panel.begin(), panel.end(), [&](const std::string& l) {
      return l.starts_with(linea) && Contiene(l, "sistema por defecto");
    })) << ::testing::PrintToString(panel);
    const BaseCalculo b = p.Base();
    EXPECT_EQ(MotivoSinCalificacion(p.Edif(), b), "");
    EXPECT_NE(b.LetraEmisionesTotales, "-");
    EXPECT_GT(b.FinalCalefDefecto[0], 0.0f);
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;
  }
  // The stove with no energy meets what a stove of no unit meets: nothing.
  ProyectoCalculado sinEnergia(kResidencial, con({"Tipo combustible Rend.Cte. Calefaccion", "1", 0}));
  ProyectoCalculado sinUnidad(kResidencial, con({"*[I] N equipos.", "0", 5}));
  ProyectoCalculado conEnergia(kResidencial, estufa);
  EXPECT_FALSE(Figuras(conEnergia) == Figuras(sinUnidad)) << "the stove meets nothing";
  EXPECT_TRUE(Figuras(sinEnergia) == Figuras(sinUnidad))
      << Figuras(sinEnergia).Diferencia(Figuras(sinUnidad));
  for (const std::string& l : Panel(conEnergia).SinCobertura)
    EXPECT_FALSE(l.starts_with("Equipo \"Estufa\"")) << l;
}

// A power the open cannot take as written is replaced by its page's default, which knows nothing of
// the record's other power: an electric heater whose output read "nan" got 2,00 kW for the 1,5 kW
// it draws, and the building was then not rated "because a resistance cannot give more heat than
// it draws", while the message said the values were kept as read. A replacement never makes a
// record impossible, above its domain or below it (2,00 kW for 1500 kW drawn): where the default
// would, the power is taken as 0, the record covers nothing and the message says what was taken
// and why; where the default fits, it is taken as before.
TEST_F(SinEnergiaGratis, AReplacedPowerNeverMakesARecordImpossible) {
  const char* const kSalidaJoule = "Pot. calorifica radiadores electricos";
  const char* const kConsumoJoule = "Pot. consumida radiadores electricos";
  // The emitters meet the heating: the boiler before them gives nothing.
  const Cambio sinCaldera{"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"};
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    std::vector<Cambio> comoCero;  // the same record with the replaced power at 0
    const char* dice;              // the message's line for the value
  };
  const std::vector<Caso> casos = {
      {"a heater's output \"nan\" for 1,5 kW drawn",
       kResidencial,
       {sinCaldera, {kSalidaJoule, "nan"}},
       {sinCaldera, {kSalidaJoule, "0"}},
       "se ha leído \"nan\" y se toma 0,00 (con 2,00 daría más de lo que permite su potencia consumida, 1,50 "
       "kW; el equipo no cubre demanda hasta que se corrija)."},
      {"a heater's output \"-1\"",
       kResidencial,
       {sinCaldera, {kSalidaJoule, "-1"}},
       {sinCaldera, {kSalidaJoule, "0"}},
       "se ha leído \"-1\" y se toma 0,00 (con 2,00"},
      {"a heater's output \"1E30\"",
       kResidencial,
       {sinCaldera, {kSalidaJoule, "1E30"}},
       {sinCaldera, {kSalidaJoule, "0"}},
       "se ha leído \"1E30\" y se toma 0,00 (con 2,00"},
      {"a heater's power drawn \"nan\" for 3 kW of output",
       kResidencial,
       {sinCaldera, {kSalidaJoule, "3"}, {kConsumoJoule, "nan"}},
       {sinCaldera, {kSalidaJoule, "3"}, {kConsumoJoule, "0"}},
       "se ha leído \"nan\" y se toma 0,00 (con 2,00 consumiría menos de lo que necesita su potencia, 3,00 "
       "kW"},
      // Below the domain too: less than a tenth of what the record draws, or draws.
      {"a heater's output \"nan\" for 1500 kW drawn",
       kResidencial,
       {sinCaldera, {kSalidaJoule, "nan"}, {kConsumoJoule, "1500"}},
       {sinCaldera, {kSalidaJoule, "0"}, {kConsumoJoule, "1500"}},
       "se ha leído \"nan\" y se toma 0,00 (con 2,00 daría menos de una décima de su potencia consumida, "
       "1500,00 kW; el equipo no cubre demanda hasta que se corrija)."},
      {"a heater's power drawn \"nan\" for 0,1 kW of output",
       kResidencial,
       {sinCaldera, {kSalidaJoule, "0,1"}, {kConsumoJoule, "nan"}},
       {sinCaldera, {kSalidaJoule, "0,1"}, {kConsumoJoule, "0"}},
       "se ha leído \"nan\" y se toma 0,00 (con 2,00 consumiría más de diez veces su potencia, 0,10 kW"},
      {"a heat pump's output \"nan\" for 0,1 kW drawn",
       kOficina,
       {{"*[F] Potencia total calefaccion BC kW.", "nan"},
        {"*[F] Potencia consumida calefaccion BC kW.", "0,1"}},
       {{"*[F] Potencia total calefaccion BC kW.", "0"},
        {"*[F] Potencia consumida calefaccion BC kW.", "0,1"}},
       "se ha leído \"nan\" y se toma 0,00 (con 2,00 daría más"},
      {"a heater's output \"nan\" in a line-format file",
       "reales/bloque_lineas_v21.txt",
       {{kSalidaJoule, "nan"}},
       {{kSalidaJoule, "0"}},
       "se ha leído \"nan\" y se toma 0,00 (con 2,00 daría más"},
      // The default within the record's domain: taken, as any replacement.
      {"a heat pump's output \"nan\" for 9 kW drawn",
       kOficina,
       {{"*[F] Potencia total calefaccion BC kW.", "nan"}},
       {{"*[F] Potencia total calefaccion BC kW.", "2"}},
       "se ha leído \"nan\" y se toma 2,00."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios), cero(c.fixture, c.comoCero);
    ASSERT_TRUE(p.Abierto() && cero.Abierto()) << p.Apertura().Mensaje;
    ASSERT_GE(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    ASSERT_EQ(p.Mensajes().size(), 1u);
    const std::string& caja = p.Mensajes()[0].text;
    EXPECT_TRUE(Contiene(caja, c.dice)) << caja;
    EXPECT_FALSE(Contiene(caja, "no se calificará")) << caja;
    EXPECT_TRUE(p.Apertura().Imposibles.empty());
    EXPECT_EQ(MotivoSinCalificacion(p.Edif(), p.Base()), "");
    EXPECT_TRUE(Figuras(p) == Figuras(cero)) << Figuras(p).Diferencia(Figuras(cero));
  }
}

namespace {

// The fuels whose final-energy row of `uso` the run booked some energy to (the defined services').
std::set<std::string> CombustiblesAnotados(const BaseCalculo& b, UsoServicio uso) {
  std::set<std::string> anotados;
  for (int k = 0; k < 7; ++k)
    for (int m = 1; m <= 12; ++m)
      if (b.Mensual(9 + 3 * k + static_cast<int>(uso))[m] > 0) anotados.insert(kEnergias[k]);
  return anotados;
}

// The office with its ducted heat pump, and a cooling service "Frio" of 100 m2 added after its
// services: one unit of known seasonal efficiency `rendimiento` on natural gas.
std::vector<Cambio> OficinaConFrioDeGas(const std::string& rendimiento) {
  const std::string servicio =
      "*[I] Numero sistemas/servicios.\n3\n*[S] Tipo sistema.\nRefrigeracion\n*[S] Nombre sistema.\nFrio\n"
      "*[F] Sup ACS.\n0\n*[F] Sup Calefaccion.\n0\n*[F] Sup Refrigeracion.\n100\n"
      "*[I] N instalaciones.\n1\n*[I] N instalacion.\n1\n*[I] N equipos.\n1\n*[S] nombre "
      "equipo.\nEnfriadora\n"
      "*[S] tipo de equipos: Unizona Solo Frio/Multizona Conductos Solo Frio/Multizona Exp.Directa Solo "
      "Frio/Unizona Rendimiento estacional.\nUnizona Rendimiento estacional\n"
      "*[F] Rendimiento en refrigeracion -tanto por uno.\n" +
      rendimiento + "\n" + kCombRefrig + "\nGasNatural\n";
  return {{"*[I] Numero de sistemas/servicios.", "3"}, {"*[S] Final.", servicio, -1, true}};
}

}  // namespace

// The fuel lines of the panel name what the run can have booked, rated or not: a record beyond its
// domain meets nothing and books no fuel. The office with a gas cooling unit at 2,65 (no machine
// on gas reaches 2), not rated, read "Combust.Sist. definido = Varios" for cooling while the run
// booked electricity alone, its ducted heat pump's. A double-effect absorption chiller at 1,3 is
// rated and meets part of the cooling on gas: both fuels are booked and named.
TEST_F(SinEnergiaGratis, AnUnratedPanelsFuelLinesNameWhatTheRunBooked) {
  struct Caso {
    const char* que;
    std::string rendimiento;
    bool calificado;
    const char* linea;
  };
  const Caso casos[] = {
      {"a gas cooling unit at 2,65", "2,65", false, "Combust.Sist. definido = Electricidad"},
      {"a double-effect absorption chiller at 1,3", "1,3", true, "Combust.Sist. definido = Varios"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(kOficina, OficinaConFrioDeGas(c.rendimiento));
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), 2);
    const BaseCalculo b = p.Base();
    EXPECT_EQ(MotivoSinCalificacion(p.Edif(), b).empty(), c.calificado) << MotivoSinCalificacion(p.Edif(), b);
    const resultados::PanelCalificacion panel = Panel(p);
    EXPECT_EQ(panel.SinCalificar.empty(), c.calificado);
    ASSERT_TRUE(panel.Lineas.CombRefri.has_value());
    EXPECT_EQ(*panel.Lineas.CombRefri, c.linea);
    const std::set<std::string> anotados = CombustiblesAnotados(b, UsoServicio::Refrigeracion);
    if (c.calificado) {
      EXPECT_EQ(anotados, (std::set<std::string>{"Electricidad", "GasNatural"}));
    } else {
      EXPECT_EQ(anotados, std::set<std::string>{"Electricidad"});
    }
    // The seasonal efficiency is the booked energy's, within what the equipment can reach.
    ASSERT_TRUE(panel.Lineas.RendRefri.has_value());
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;
  }
}
