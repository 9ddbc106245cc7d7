// The storage tanks of the hot-water services, on the fixture projects as a user opens them and
// reads "Resultados": only the tanks of a service that serves some hot-water floor add their
// standing losses to the building's hot-water demand. A service that serves none gets no share of
// the hot water, so its tanks hold hot water for nobody; their losses were added all the same and
// met by the other services' equipment. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/FigurasCalculo.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/results/PanelCalificacion.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class DepositosACS : public ConBaseDatos {};

constexpr const char* kResidencial = "completo_residencial.txt";  // a block, one zone, six services
constexpr const char* kTerciario = "completo_terciario.txt";      // offices, three zones, one service

// The standing losses of the added record's tanks over the year, kWh: two tanks of UA 1,1 W/K kept
// between 55 and 65 degC (60 on average), against 20 degC in the 5 832 hours outside June to
// September and 25 degC in their 2 928.
constexpr double kPerdidasTermos = 2 * 1.1 * (5832 * (60 - 20) + 2928 * (60 - 25)) / 1000.0;  // 738,672

// A service of kind `tipo` ("ACS" or "ACS+Calefaccion"), number `numero` in the file, that serves
// `supACS` m2 of hot water and no heated or cooled floor, with one record of two electric units
// (water heaters, or combined electric boilers) of 2 kW at 100 %, each with an 80-litre tank. The
// "º" of the set-point labels is the file's own byte (Windows-1252).
std::string ServicioConDepositos(int numero, const std::string& tipo, const std::string& supACS) {
  std::string s = "*[I] Numero sistemas/servicios.\n" + std::to_string(numero) + "\n*[S] Tipo sistema.\n" +
                  tipo + "\n*[S] Nombre sistema.\nTermos\n*[F] Sup ACS.\n" + supACS +
                  "\n*[F] Sup Calefaccion.\n0\n*[F] Sup Refrigeracion.\n0\n*[I] N instalaciones.\n1\n"
                  "*[I] N instalacion.\n1\n*[I] N equipos.\n2\n*[S] nombre equipo.\nTermo\n";
  if (tipo == "ACS") {
    s += "*[F] Potencia calorifica nominal caldera por equipo ACS kW.\n2\n"
         "*[F] Rendimiento nominal ACS %.\n100\n"
         "*[F] Potencia calorifica nominal BC ACS kW.\n0\n"
         "*[F] Potencia electrica consumida BC ACS kW.\n0\n"
         "*[S] Tipo caldera ACS: Convencional/Bomba de calor/Electrica.\nElectrica\n"
         "*[S] Tipo combustible ACS : GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.\nElectricidad\n";
  } else {
    s += "*[F] Potencia calorifica nominal caldera mixta kW.\n2\n"
         "*[F] Rendimiento nominal caldera mixta %.\n100\n"
         "*[F] Potencia calorifica nominal BC mixta kW.\n0\n"
         "*[F] Potencia electrica consumida BC mixto kW.\n0\n"
         "*[S] Tipo caldera Mixta: Baja temperatura/Condensacion/Biomasa/Convencional/Bomba de calor/"
         "Electrica.\nElectrica\n"
         "*[S] Tipo combustible Caldera mixta: Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/"
         "Biomasa.\nElectricidad\n"
         "*[F] Temp. impulsion ACS.\n55\n*[F] Temp. impulsion Calefaccion.\n70\n";
  }
  s += "*[S] Existencia acumulador: Si/No.\nSi\n*[F] Volumen acumulador litros.\n80\n*[F] UA deposito "
       "W/K.\n1,1\n"
       "*[F] Temp. consigna baja \xBA"
       "C.\n55\n*[F] Temp. consigna alta \xBA"
       "C.\n65";
  return s;
}

// The fixture with that service added after its `servicios` services.
std::vector<Cambio> AnadeServicio(int servicios, const std::string& tipo, const std::string& supACS) {
  return {{"*[I] Numero de sistemas/servicios.", std::to_string(servicios + 1)},
          {"*[S] Final.", ServicioConDepositos(servicios + 1, tipo, supACS), -1, true}};
}

// The open read the added service as written: last, with its two units and their tanks.
void CompruebaServicioLeido(ProyectoCalculado& p, int servicios, const std::string& tipo) {
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  ASSERT_EQ(p.CambiosHechos(), 2);
  for (const ShownMessage& m : p.Mensajes()) ADD_FAILURE() << m.text;
  Edificio& e = p.Edif();
  ASSERT_EQ(e.GetNumSistemasResidenciales(), servicios + 1);
  const SistemaResidencial& s = *e.GetSistemaResidencial(servicios);
  ASSERT_EQ(s.GetTipo(), tipo);
  ASSERT_EQ(s.GetNumInstalaciones(), 1);
  const Instalaciones& r = *s.GetInstalaciones(0);
  EXPECT_EQ(r.Acumulador, "Si");
  EXPECT_EQ(r.UAAcumulador, 1.1f);
  EXPECT_EQ(r.TempConsignaBaja, 55.0f);
  EXPECT_EQ(r.TempConsignaAlta, 65.0f);
  EXPECT_EQ(tipo == "ACS" ? r.NumEquiposACS : r.NumEquiposMixto, 2);
}

// The sum of zone z's hourly hot-water demand, kWh.
double SumaACS(ProyectoCalculado& p, int z) {
  double suma = 0;
  const float* serie = p.Edif().GetRecinto(z)->DemandaACS;
  for (int h = 1; h <= 8760; ++h) suma += serie[h];
  return suma;
}

struct Caso {
  const char* que;
  const char* fixture;
  int servicios;  // the fixture's own
  const char* tipo;
  const char* supACS;
};

}  // namespace

// A second hot-water service that serves no hot-water floor, with two 80-litre electric water
// heaters: the building's figures are exactly those of the building without it, its gross
// hot-water demand, hot-water final energy, CO2 and classes alike. The block read 35,0 kWh/m2 of
// gross hot-water demand instead of 28,9, hot-water CO2 "F 6,1" instead of "E 4,7" and total CO2
// "G 38,0" instead of "G 36,6": the tanks' 739 kWh a year met by the other services' equipment.
// The offices of three zones, whose tanks' losses are shared by floor, read 16,0 instead of 13,2
// and "D 7,8" instead of "D 6,0"; every zone is unchanged now.
TEST_F(DepositosACS, TheTanksOfAServiceThatServesNoHotWaterFloorAddNothing) {
  const Caso casos[] = {
      {"block, water heaters", kResidencial, 6, "ACS", "0"},
      {"block, combined electric boilers serving no floor", kResidencial, 6, "ACS+Calefaccion", "0"},
      {"offices of three zones, water heaters", kTerciario, 1, "ACS", "0"},
      {"offices of three zones, combined electric boilers", kTerciario, 1, "ACS+Calefaccion", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado sin(c.fixture);
    ProyectoCalculado con(c.fixture, AnadeServicio(c.servicios, c.tipo, c.supACS));
    ASSERT_TRUE(sin.Abierto()) << sin.Apertura().Mensaje;
    CompruebaServicioLeido(con, c.servicios, c.tipo);
    const BaseCalculo a = sin.Base(), b = con.Base();
    ASSERT_GT(a.DemandaACSAnual, 0.0f);
    EXPECT_EQ(b.DemandaACSAnual, a.DemandaACSAnual);
    EXPECT_EQ(b.FinalACS[0], a.FinalACS[0]);
    EXPECT_EQ(b.EmisionesACS[0], a.EmisionesACS[0]);
    EXPECT_EQ(b.LetraEmisionesACS, a.LetraEmisionesACS);
    EXPECT_EQ(b.EmisionesTotales, a.EmisionesTotales);
    EXPECT_EQ(b.LetraEmisionesTotales, a.LetraEmisionesTotales);
    // Every monthly row, class limit and zone series, bit for bit.
    const auto figuras = [](ProyectoCalculado& p) {
      return calculo_prueba::FigurasCalculo::De(p.Base(), p.Edif());
    };
    EXPECT_TRUE(figuras(con) == figuras(sin)) << figuras(con).Diferencia(figuras(sin));
    // What the results window shows of them: the gross hot-water demand and the six classes.
    const resultados::PanelCalificacion pa = resultados::CalculaPanel(sin.Edif(), a);
    const resultados::PanelCalificacion pb = resultados::CalculaPanel(con.Edif(), b);
    EXPECT_EQ(pb.SinCalificar, pa.SinCalificar);
    EXPECT_EQ(pb.BrutaACS, pa.BrutaACS);
    for (int k = 0; k < resultados::kNumEscalas; ++k)
      EXPECT_EQ(pb.Escalas[k].TextoLetra, pa.Escalas[k].TextoLetra);
  }
}

// The same service serving some hot-water floor keeps its tanks: the building's hot-water demand
// grows by their 738,672 kWh a year, which a zone of a building of several zones shares by its
// floor.
TEST_F(DepositosACS, TheTanksOfAServiceThatServesSomeHotWaterFloorAddTheirLosses) {
  const Caso casos[] = {
      {"block, water heaters for 10 m2", kResidencial, 6, "ACS", "10"},
      {"block, combined electric boilers for 10 m2", kResidencial, 6, "ACS+Calefaccion", "10"},
      {"offices of three zones, water heaters for 30 m2", kTerciario, 1, "ACS", "30"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado sin(c.fixture);
    ProyectoCalculado con(c.fixture, AnadeServicio(c.servicios, c.tipo, c.supACS));
    ASSERT_TRUE(sin.Abierto()) << sin.Apertura().Mensaje;
    CompruebaServicioLeido(con, c.servicios, c.tipo);
    const double superficie = SuperficieEdificio(sin.Edif());
    ASSERT_GT(superficie, 0);
    // The annual figure sums its 8760 hours in single precision.
    EXPECT_NEAR((con.Base().DemandaACSAnual - sin.Base().DemandaACSAnual) * superficie, kPerdidasTermos,
                1e-3 * kPerdidasTermos);
    const int zonas = sin.Edif().GetNumRecintos();
    ASSERT_EQ(con.Edif().GetNumRecintos(), zonas);
    for (int z = 0; z < zonas; ++z) {
      SCOPED_TRACE("zone " + std::to_string(z + 1));
      const double parte = zonas == 1 ? 1.0 : sin.Edif().GetRecinto(z)->Superficie / superficie;
      EXPECT_NEAR(SumaACS(con, z) - SumaACS(sin, z), kPerdidasTermos * parte, 0.01);
    }
  }
}
