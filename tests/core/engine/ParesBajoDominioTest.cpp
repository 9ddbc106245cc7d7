// Heat pumps, air conditioners and electric heaters far below any machine, as a certifier meets
// them through the real open and the "Todo" calculation of the results window: a power drawn typed
// in W where the field takes kW (the dwelling's split drawing "1250", rated G; the office's ducted
// heat pump drawing "8850" for heating, rated D) delivers less than a tenth of what it draws,
// which no such machine does. Like a boiler under 10 % it is beyond its domain: the open
// lists it, it covers nothing (a heat pump of 1,5E-30 kW for 1,5 kW drawn booked 12.758 kWh of
// electricity), and the building is not rated, the reason naming the service and the record.
// Poor but real machines (a split of sensible EER 1,1, a heat pump of COP 1,5, heaters at 0,94)
// are rated. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/PrincipioEnergia.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/results/PanelCalificacion.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class ParesBajoDominio : public ConBaseDatos {};

constexpr const char* kVivienda = "completo_residencial.txt";
constexpr const char* kOficina = "reales/terciario_etiquetas.txt";  // three zones, a ducted heat pump

const char* const kConsumoSplit = "*[F] Potencia consumida refrigeracion SF kW.";
const char* const kSensibleSplit = "*[F] Potencia sensible refrigeracion SF kW.";
const char* const kConsumoConductos = "*[F] Potencia consumida calefaccion BC kW.";
const char* const kCalorBC = "*[F] Potencia total calefaccion BC kW.";
const char* const kSalidaJoule = "*[F] Pot. calorifica radiadores electricos (Joule) kW.";
const char* const kConsumoJoule = "*[F] Pot. consumida radiadores electricos (Joule) kW.";
const char* const kConsumoBombaACS = "*[F] Potencia electrica consumida BC ACS kW.";
const char* const kSalidaBombaACS = "*[F] Potencia calorifica nominal BC ACS kW.";

bool Contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

std::string Cajas(const ProyectoCalculado& p) {
  std::string texto;
  for (const ShownMessage& m : p.Mensajes()) texto += m.text + "\n";
  return texto;
}

// The final energy the run booked, by fuel and use and month (the summary's rows 9 to 29), and
// the demand it says the services met: what a record adds to the year.
std::vector<float> EnergiaAnotada(const BaseCalculo& b) {
  std::vector<float> v;
  for (int fila = 9; fila < 30; ++fila) v.insert(v.end(), b.Mensual(fila), b.Mensual(fila) + 13);
  for (float x : {b.DemandaAbastecidaCalef, b.DemandaAbastecidaRefrig, b.DemandaAbastecidaACS})
    v.push_back(x);
  return v;
}

}  // namespace

// The four records of the kinds whose ratio comes from two powers, each with its power drawn
// typed in W: the open lists the record with what is wrong (and what the figure would be in kW),
// and the building is not rated, the reason naming the service and the record; the results panel
// says the same. At the same powers in kW each is rated.
TEST_F(ParesBajoDominio, APowerDrawnTypedInWattsIsListedAtTheOpenAndLeavesTheBuildingUnrated) {
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    std::vector<Cambio> enKW;  // the same record with its power drawn in kW
    std::string dice;          // the reason the building is not rated
  };
  const std::vector<Caso> casos = {
      {"the dwelling's split drawing 1250",
       kVivienda,
       {{kConsumoSplit, "1250", 0}},
       {{kConsumoSplit, "1,25", 0}},
       "el equipo \"Split\" del servicio \"Refrigeración\" no es posible: su potencia sensible de "
       "refrigeración (2,75 kW) entre su potencia eléctrica (1250 kW) da un EER de 0,0022, y ningún equipo "
       "de refrigeración baja de 0,1 (una potencia eléctrica de 1250 W es de 1,25 kW)"},
      {"the office's ducted heat pump drawing 8850 for heating",
       kOficina,
       {{kConsumoConductos, "8850"}},
       {{kConsumoConductos, "8,85"}},
       "el equipo \"1 Conductos Bomba Calor 28,00/31,00 kW\" del servicio \"Conductos\" no es posible: su "
       "potencia calorífica (31 kW) entre su potencia eléctrica (8850 kW) da un COP de 0,0035028, y ninguna "
       "bomba de calor baja de 0,1 (una potencia eléctrica de 8850 W es de 8,85 kW)"},
      {"electric heaters drawing 1500 kW for 1,5 kW",
       kVivienda,
       {{kConsumoJoule, "1500", 0}},
       {{kConsumoJoule, "1,5", 0}},
       "el equipo \"Emisores eléctricos\" del servicio \"Calefacción\" no es posible: su potencia (1,5 kW) "
       "es "
       "menos de una décima de su consumo (1500 kW), y ninguna resistencia eléctrica da menos de una décima "
       "de la electricidad que consume (un consumo de 1500 W es de 1,5 kW)"},
      {"a hot-water heat pump drawing 1125 kW",
       kVivienda,
       {{kConsumoBombaACS, "1125", 1}},
       {{kConsumoBombaACS, "1,125", 1}},
       "el equipo \"Bomba de calor ACS\" del servicio \"Agua caliente\" no es posible: su potencia "
       "calorífica "
       "(3,25 kW) entre su potencia eléctrica (1125 kW) da un COP de 0,0028889, y ninguna bomba de calor "
       "baja "
       "de 0,1 (una potencia eléctrica de 1125 W es de 1,125 kW)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    EXPECT_TRUE(p.Apertura().Sustituidos.empty());
    const BaseCalculo b = p.Base();
    const std::string motivo = MotivoSinCalificacion(p.Edif(), b);
    EXPECT_TRUE(Contiene(motivo, c.dice)) << motivo;
    EXPECT_TRUE(Contiene(motivo, "corríjalo en la página \"Equipos\"")) << motivo;
    EXPECT_EQ(b.LetraEmisionesTotales, "-");
    EXPECT_EQ(resultados::CalculaPanel(p.Edif(), b).SinCalificar, motivo);
    // One record: the reason says all of it, "Resultados" lists nothing more.
    EXPECT_TRUE(resultados::CalculaPanel(p.Edif(), b).Imposibles.empty());
    // The open's box lists it, in the words of the reason.
    const std::string cajas = Cajas(p);
    const std::string motivoRegistro = c.dice.substr(c.dice.find("no es posible: ") + 15);
    EXPECT_TRUE(Contiene(cajas, "no se calificará") && Contiene(cajas, motivoRegistro)) << cajas;
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;

    ProyectoCalculado kw(c.fixture, c.enKW);
    ASSERT_TRUE(kw.Abierto()) << kw.Apertura().Mensaje;
    EXPECT_EQ(MotivoSinCalificacion(kw.Edif(), kw.Base()), "");
    EXPECT_NE(kw.Base().LetraEmisionesTotales, "-");
    EXPECT_TRUE(kw.Mensajes().empty()) << Cajas(kw);
  }
}

// A record far below its domain covers nothing: the run books what it books for the same record
// delivering 0 kW, a record not filled in (a heat pump delivering 1,5E-30 kW for 1,5 kW drawn added
// 12.758 kWh of electricity to the year, meeting nothing). Each record meets demand in the project
// as it is.
TEST_F(ParesBajoDominio, ARecordFarBelowItsDomainCoversNothing) {
  // The hot-water heat pump meets what the gas boiler before it leaves: the boiler gives nothing.
  // The heat pump "Equipo 4" of the service "Clima" meets what "Equipo 1" and "Equipo 3" (units
  // of known seasonal efficiency on gas and LPG) leave: they have no unit.
  const Cambio sinCaldera{"*[F] Potencia calorifica nominal caldera por equipo ACS kW.", "0", 0};
  const std::vector<Cambio> sinEquipos1y3 = {{"*[I] N equipos.", "0", 10}, {"*[I] N equipos.", "0", 12}};
  struct Caso {
    const char* que;
    const char* fixture;
    Cambio abajo, cero;  // the record far below its domain, and delivering 0 kW
    std::vector<Cambio> antes;
  };
  const Caso casos[] = {
      {"a heat pump delivering 1,5E-30 kW for 1,5 kW drawn",
       kVivienda,
       {kCalorBC, "1,5E-30", 0},
       {kCalorBC, "0", 0},
       sinEquipos1y3},
      {"the dwelling's split drawing 1250",
       kVivienda,
       {kConsumoSplit, "1250", 0},
       {kSensibleSplit, "0", 0},
       {}},
      {"the office's heat pump drawing 8850", kOficina, {kConsumoConductos, "8850"}, {kCalorBC, "0"}, {}},
      {"a hot-water heat pump drawing 1125 kW",
       kVivienda,
       {kConsumoBombaACS, "1125", 1},
       {kSalidaBombaACS, "0", 1},
       {sinCaldera}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<Cambio> abajoCambios = c.antes, ceroCambios = c.antes;
    abajoCambios.push_back(c.abajo);
    ceroCambios.push_back(c.cero);
    ProyectoCalculado propio(c.fixture, c.antes), abajo(c.fixture, abajoCambios),
        cero(c.fixture, ceroCambios);
    ASSERT_TRUE(propio.Abierto() && abajo.Abierto() && cero.Abierto()) << abajo.Apertura().Mensaje;
    ASSERT_EQ(abajo.CambiosHechos(), static_cast<int>(abajoCambios.size()));
    ASSERT_EQ(cero.CambiosHechos(), static_cast<int>(ceroCambios.size()));
    EXPECT_NE(EnergiaAnotada(propio.Base()), EnergiaAnotada(cero.Base())) << "the record meets nothing";
    EXPECT_EQ(EnergiaAnotada(abajo.Base()), EnergiaAnotada(cero.Base()));
    EXPECT_FALSE(MotivoSinCalificacion(abajo.Edif(), abajo.Base()).empty());
  }
}

// Poor machines that exist are rated, and so is the least a machine delivers per unit drawn (a
// tenth); just below it the record is beyond its domain.
TEST_F(ParesBajoDominio, PoorButRealMachinesAreRated) {
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    bool calificado;
  };
  const std::vector<Caso> casos = {
      {"a split of sensible EER 1,1", kVivienda, {{kConsumoSplit, "2,5", 0}}, true},
      {"a ducted heat pump of COP 1,5", kOficina, {{kConsumoConductos, "20,6667"}}, true},
      {"electric heaters at 0,94", kVivienda, {{kConsumoJoule, "1,6", 0}}, true},
      {"a hot-water heat pump of COP 0,1", kVivienda, {{kConsumoBombaACS, "32,5", 1}}, true},
      {"a split of sensible EER 0,1", kVivienda, {{kConsumoSplit, "27,5", 0}}, true},
      {"a split of sensible EER 0,099", kVivienda, {{kConsumoSplit, "27,78", 0}}, false},
      {"electric heaters at 0,099", kVivienda, {{kSalidaJoule, "0,1485", 0}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    const BaseCalculo b = p.Base();
    const std::string motivo = MotivoSinCalificacion(p.Edif(), b);
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;
    for (const std::string& f : principio_energia::GeneradoresBajoDominio(p.Edif(), b)) ADD_FAILURE() << f;
    if (c.calificado) {
      EXPECT_EQ(motivo, "");
      EXPECT_NE(b.LetraEmisionesTotales, "-");
      EXPECT_TRUE(p.Mensajes().empty()) << Cajas(p);
    } else {
      EXPECT_TRUE(Contiene(motivo, "no es posible") &&
                  (Contiene(motivo, "baja de 0,1") || Contiene(motivo, "menos de una décima")))
          << motivo;
      EXPECT_TRUE(Contiene(Cajas(p), "no se calificará")) << Cajas(p);
    }
  }
}
