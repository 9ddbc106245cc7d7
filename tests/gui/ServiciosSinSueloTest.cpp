// A service that serves no floor of a use, as a user meets it: the real dwelling whose gas
// condensing boiler makes all its hot water and heating (and a split unit cools a room), opened
// with one more service that serves no floor of its use, shows on "Resultados" the very service
// lines of the dwelling as it is: the calculation gives that service none of the use's demand, so
// its equipment adds no fuel ("Varios") and no efficiency bound. Pictures of the panel are saved
// under $TALVO_CAPTURAS.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/ProyectoCalculado.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

class ServiciosSinSueloTest : public RecorridoPrueba {
 protected:
  // Opens, as the main window's "Abrir" does, a copy of the dwelling with `cambios` made.
  TForm1* Abre(const std::vector<proyecto_calculado::Cambio>& cambios) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);  // the program makes it right after the main window
    form->ApplyFormaTrabajo();
    const std::filesystem::path copia = carpeta_ / "vivienda_etiquetas.txt";
    std::ifstream leido(
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/reales/vivienda_etiquetas.txt",
        std::ios::binary);
    std::ostringstream bytes;
    bytes << leido.rdbuf();
    int hechos = 0;
    std::ofstream(copia, std::ios::binary) << proyecto_calculado::Cambia(bytes.str(), cambios, hechos);
    EXPECT_EQ(hechos, static_cast<int>(cambios.size()));
    driver.AnswerFile(copia.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, copia.string()) << "did not open:\n" << Mensajes();
    driver.ClearMessages();
    return form;
  }

  // The service lines "Resultados" shows (a hidden line as ""), by name, after the "Todo" run the
  // page makes; its picture saved as `captura`.
  std::map<std::string, std::string> Lineas(TForm1* form, const std::string& captura) {
    std::map<std::string, std::string> lineas;
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          EXPECT_FALSE(r.LSinCalificar->Visible()) << r.LSinCalificar->Caption();
          for (TLabel* l : {r.LRendCale, r.LCombCale, r.LRendCaleDef, r.LCombCaleDef, r.LRendCaleDefGlobal,
                            r.LRendRefri, r.LCombRefri, r.LRendRefriDef, r.LCombRefriDef,
                            r.LRendRefriDefGlobal, r.LRendACS, r.LCombACS, r.LRendACSDef, r.LCombACSDef,
                            r.LRendACSDefGlobal, r.LDemandaNoCalor, r.LDemandaNoFrio, r.LDemandaNoACS})
            lineas[l->Name()] = l->Visible() ? l->Caption() : "";
          Captura(r.PResultados, captura);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    return lineas;
  }
};

// A service block of the project file, numbered 3, serving the floors given ("0" m2 each but one).
std::string Servicio(const std::string& tipo, const std::string& acs, const std::string& calefaccion,
                     const std::string& refrigeracion, const std::string& equipo) {
  return "*[I] Numero sistemas/servicios.\n3\n*[S] Tipo sistema.\n" + tipo +
         "\n*[S] Nombre sistema.\nSin suelo\n" + "*[F] Sup ACS.\n" + acs + "\n*[F] Sup Calefaccion.\n" +
         calefaccion + "\n*[F] Sup Refrigeracion.\n" + refrigeracion +
         "\n*[I] N instalaciones.\n1\n*[I] N instalacion.\n1\n*[I] N equipos.\n1\n" + equipo;
}

// An electric water heater of 1,5 kW.
const std::string kTermo =
    "*[S] nombre equipo.\nTermo\n"
    "*[F] Potencia calorifica nominal caldera por equipo ACS kW.\n1,5\n"
    "*[F] Rendimiento nominal ACS %.\n95\n"
    "*[F] Potencia calorifica nominal BC ACS kW.\n0\n"
    "*[F] Potencia electrica consumida BC ACS kW.\n0\n"
    "*[S] Tipo caldera ACS: Convencional/Bomba de calor/Electrica.\nElectrica\n"
    "*[S] Tipo combustible ACS : GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.\nElectricidad\n"
    "*[S] Existencia acumulador: Si/No.\nNo";

// Water radiators on an air-to-water heat pump of 6 kW for 2 kW drawn.
const std::string kBombaRadiadores =
    "*[S] nombre equipo.\nBomba radiadores\n"
    "*[S] tipo de equipos: Multizona Radiadores agua/Unizona Radiadores electricos/Unizona Rendimiento "
    "estacional.\nMultizona Radiadores agua\n"
    "*[F] Potencia calorifica nominal caldera calefaccion kW.\n0\n"
    "*[F] Rendimiento nominal caldera calefaccion %.\n0\n"
    "*[F] Potencia calorifica nominal BC calefaccion kW.\n6\n"
    "*[F] Potencia electrica consumida BC calefaccion kW.\n2\n"
    "*[S] Tipo caldera Calefaccion: Baja temperatura/Condensacion/Biomasa/Convencional/Bomba de "
    "calor/Electrica.\nBomba de calor\n"
    "*[S] Tipo combustible Calefaccion: "
    "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.\nElectricidad";

// A cooler of known seasonal efficiency 1 burning gas-oil.
const std::string kFrioGasoleo =
    "*[S] nombre equipo.\nFrio gasoleo\n"
    "*[S] tipo de equipos: Unizona Solo Frio/Multizona Conductos Solo Frio/Multizona Exp.Directa Solo "
    "Frio/Unizona Rendimiento estacional.\nUnizona Rendimiento estacional\n"
    "*[F] Rendimiento en refrigeracion -tanto por uno.\n1\n"
    "*[S] Tipo combustible Rend.Cte. Refrigeracion: "
    "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.\nGasoleo";

TEST_F(ServiciosSinSueloTest, AServiceThatServesNoFloorOfAUseLeavesItsLinesAsTheyWere) {
  ScopedDecimalSeparator coma(',');
  const std::map<std::string, std::string> antes =
      Lineas(Abre({}), "ResultadosT-Resultados-SinServicioSinSuelo");
  Application->DestroyForms();
  // The dwelling as it is: its hot water and heating are gas, its cooling electric.
  EXPECT_EQ(antes.at("LCombACS"), "Combustible ACS = GasNatural");
  EXPECT_EQ(antes.at("LCombCale"), "Combust.Sist. definido = GasNatural");
  EXPECT_EQ(antes.at("LCombRefri"), "Combust.Sist. definido = Electricidad");
  EXPECT_NE(antes.at("LRendACS"), "");

  const struct {
    const char* nombre;
    std::string servicio;
  } kCasos[] = {
      {"ACS", Servicio("ACS", "0", "0", "0", kTermo)},
      // A hot-water floor given to a heating service makes none of the hot water.
      {"Calefaccion", Servicio("Calefaccion", "142,6", "0", "0", kBombaRadiadores)},
      {"Refrigeracion", Servicio("Refrigeracion", "0", "0", "0", kFrioGasoleo)},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    TForm1* form = Abre({{"Numero de sistemas/servicios.", "3"}, {"*[S] Final.", c.servicio, -1, true}});
    ASSERT_EQ(form->GestorEdif->m_activo->GetNumSistemasResidenciales(), 3);
    EXPECT_EQ(Lineas(form, std::string("ResultadosT-Resultados-ServicioSinSuelo") + c.nombre), antes);
    Application->DestroyForms();
  }
}

}  // namespace
