// Equipment that would give energy for free, as a user meets it: a real office project whose ducted
// heat pump heats 99 999 kW for 9 kW drawn, opened in the tertiary mode, is listed when it opens
// and "Resultados" gives the reason it is not rated, naming the record and its service, whole above
// the empty scales; a project whose hot-water services serve no floor says so there too; and the
// office as it is shows its hot water's default system beside its heat pump. Pictures of the
// pages are saved under $TALVO_CAPTURAS.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RecorridoPrueba.h"
#include "core/engine/Calificable.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/results/PanelCalificacion.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/platform/ui/TextosCortados.h"

namespace {

class EquiposSinEnergiaTest : public RecorridoPrueba {
 protected:
  // Opens, as the main window's "Abrir" does, a copy of the fixture with the value lines after
  // `etiqueta` set to `valor` (none when `etiqueta` is empty); the boxes the open showed are kept.
  TForm1* AbreCambiado(const std::string& fixture, const std::string& etiqueta, const std::string& valor,
                       bool terciario) {
    std::vector<proyecto_calculado::Cambio> cambios;
    if (!etiqueta.empty()) cambios.push_back({etiqueta, valor});
    return AbreCambiado(fixture, cambios, terciario);
  }
  TForm1* AbreCambiado(const std::string& fixture, const std::vector<proyecto_calculado::Cambio>& cambios,
                       bool terciario) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);  // the program makes it right after the main window
    if (terciario) form->RGTipoEdificioRT->SetItemIndex(1);
    form->ApplyFormaTrabajo();
    const std::filesystem::path copia = carpeta_ / std::filesystem::path(fixture).filename();
    int hechos = 0;
    std::ifstream leido(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / fixture,
                        std::ios::binary);
    std::ostringstream bytes;
    bytes << leido.rdbuf();
    std::ofstream(copia, std::ios::binary) << proyecto_calculado::Cambia(bytes.str(), cambios, hechos);
    EXPECT_EQ(hechos > 0, !cambios.empty());
    driver.ClearMessages();
    driver.AnswerFile(copia.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, copia.string()) << fixture << " did not open";
    return form;
  }

  // Opens the fixture with `cambios` and checks that the open and "Resultados" name the records the
  // calculation leaves out as `dice` says, one line each, whole, above the scales of a rated
  // building: in the label under the title when they fit the window's room, else in the box of the
  // same place, which scrolls; the demand block's heading stays below them (ListaSinCoberturaTest
  // checks that they cover nothing).
  void RevisaSinCobertura(const std::string& fixture, const std::vector<proyecto_calculado::Cambio>& cambios,
                          bool terciario, const std::vector<std::string>& dice, const std::string& captura) {
    TForm1* form = AbreCambiado(fixture, cambios, terciario);
    const std::string caja = Mensajes();
    EXPECT_NE(caja.find("Algunos equipos no cubren demanda"), std::string::npos) << caja;
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          EXPECT_FALSE(r.LSinCalificar->Visible());
          ASSERT_NE(r.LSinCobertura->Visible(), r.MSinCobertura->Visible());
          if (r.LSinCobertura->Visible()) {
            std::string texto;
            for (const std::string& l : dice) texto += (texto.empty() ? "" : "\n") + l;
            EXPECT_EQ(r.LSinCobertura->Caption(), texto);
            for (const std::string& corte : TextosCortados(r.Widget()))
              if (corte.rfind("LSinCobertura", 0) == 0) ADD_FAILURE() << corte;
          } else {
            EXPECT_EQ(r.MSinCobertura->Lines().Count(), static_cast<int>(dice.size()));
            for (int i = 0; i < r.MSinCobertura->Lines().Count() && i < static_cast<int>(dice.size()); ++i)
              EXPECT_EQ(r.MSinCobertura->Lines()[i], dice[static_cast<size_t>(i)]);
          }
          EXPECT_TRUE(r.LRendCaleDef->Visible());
          EXPECT_TRUE(r.Escalas[resultados::kNumEscalas - 1].Panel->Visible());
          // Under the title, above the demand block's heading.
          const auto* titulo = dynamic_cast<const TControl*>(r.FindComponent("Label113"));
          const auto* demanda = dynamic_cast<const TControl*>(r.FindComponent("Label97"));
          ASSERT_NE(titulo, nullptr);
          ASSERT_NE(demanda, nullptr);
          for (const TControl* c : {static_cast<const TControl*>(r.LSinCobertura),
                                    static_cast<const TControl*>(r.MSinCobertura)}) {
            if (!c->Visible()) continue;
            EXPECT_GE(c->Top(), titulo->Top() + titulo->Height());
            EXPECT_LE(c->Top() + c->Height(), demanda->Top());
          }
          Captura(&r, captura);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  }

  // Checks on "Resultados" that the building is not rated for a reason saying `dice`, read whole.
  void RevisaSinCalificar(TForm1* form, const std::string& dice, const std::string& captura) {
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          ASSERT_TRUE(r.LSinCalificar->Visible());
          EXPECT_NE(r.LSinCalificar->Caption().find(dice), std::string::npos) << r.LSinCalificar->Caption();
          for (const TResultadosT::Escala& s : r.Escalas) EXPECT_FALSE(s.Panel->Visible());
          // Under the title, above the demand block's heading, and nowhere cut.
          const auto* titulo = dynamic_cast<const TControl*>(r.FindComponent("Label113"));
          const auto* demanda = dynamic_cast<const TControl*>(r.FindComponent("Label97"));
          ASSERT_NE(titulo, nullptr);
          ASSERT_NE(demanda, nullptr);
          EXPECT_GE(r.LSinCalificar->Top(), titulo->Top() + titulo->Height());
          EXPECT_LE(r.LSinCalificar->Top() + r.LSinCalificar->Height(), demanda->Top());
          for (const std::string& corte : TextosCortados(r.Widget()))
            if (corte.rfind("LSinCalificar", 0) == 0) ADD_FAILURE() << corte;
          Captura(&r, captura);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  }
};

}  // namespace

TEST_F(EquiposSinEnergiaTest, AHeatPumpThatPromisesMoreThanAnyIsListedAtTheOpenAndNotRated) {
  ScopedDecimalSeparator coma(',');
  TForm1* form =
      AbreCambiado("reales/terciario_etiquetas.txt", "*[F] Potencia total calefaccion BC kW.", "99999", true);
  const std::string caja = Mensajes();
  EXPECT_NE(caja.find("Algunos equipos del proyecto tienen potencias o rendimientos"), std::string::npos)
      << caja;
  EXPECT_NE(caja.find("COP de 11111"), std::string::npos) << caja;
  RevisaSinCalificar(form, "del servicio \"Conductos\" no es posible",
                     "ResultadosT-Resultados-EquipoImposible");
}

TEST_F(EquiposSinEnergiaTest, HotWaterServicesThatServeNoFloorLeaveTheBuildingUnrated) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreCambiado("completo_residencial.txt", "*[F] Sup ACS.", "0", false);
  EXPECT_EQ(Mensajes(), "");
  RevisaSinCalificar(form, "ningún servicio de ACS con un equipo de ACS abastece superficie",
                     "ResultadosT-Resultados-ACSSinSuperficie");
}

// Four records of the dwelling beyond their domain (a boiler of 5 %, and the split, the electric
// emitters and the hot-water heat pump with their power drawn typed in W): "Resultados", the
// "Análisis" pages, the improvement study and the print refusal give the one reason, which names
// the first record with what is wrong, two more by name and how many more, and sends to
// "Resultados", which lists every one with its reason under it; nothing printed.
TEST_F(EquiposSinEnergiaTest, SeveralRecordsBeyondTheirDomainAreCountedWhereverTheBuildingIsRefused) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreCambiado("completo_residencial.txt",
                              {{"*[F] Rendimiento nominal caldera calefaccion %.", "5", 0},
                               {"*[F] Potencia consumida refrigeracion SF kW.", "1250", 0},
                               {"*[F] Pot. consumida radiadores electricos (Joule) kW.", "1500", 0},
                               {"*[F] Potencia electrica consumida BC ACS kW.", "1125", 1}},
                              false);
  const std::vector<EquipoImposible> imposibles = EquiposImposibles(*Activo());
  ASSERT_EQ(imposibles.size(), 4u);
  const std::string motivo = MotivoSinCalificacion(*Activo());
  EXPECT_EQ(motivo, MotivoEquiposImposibles(imposibles));
  EXPECT_NE(motivo.find("no es posible: " + imposibles[0].Motivo + "; tampoco lo son " +
                        NombraEquipo(imposibles[1]) + ", " + NombraEquipo(imposibles[2]) + " y otro equipo"),
            std::string::npos)
      << motivo;
  EXPECT_NE(motivo.find("la página \"Resultados\" los lista todos con sus motivos"), std::string::npos)
      << motivo;
  // The open's box lists the four.
  const std::string caja = Mensajes();
  for (const EquipoImposible& e : imposibles) EXPECT_NE(caja.find(e.Motivo), std::string::npos) << caja;

  const std::vector<std::string> lista = LineasEquiposImposibles(imposibles);
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        ASSERT_TRUE(r.LSinCalificar->Visible());
        EXPECT_EQ(r.LSinCalificar->Caption(), motivo);
        // The list under the reason, whole: in the label, or in the box that scrolls.
        ASSERT_NE(r.LSinCobertura->Visible(), r.MSinCobertura->Visible());
        if (r.LSinCobertura->Visible()) {
          std::string texto;
          for (const std::string& l : lista) texto += (texto.empty() ? "" : "\n") + l;
          EXPECT_EQ(r.LSinCobertura->Caption(), texto);
          EXPECT_GE(r.LSinCobertura->Top(), r.LSinCalificar->Top() + r.LSinCalificar->Height());
        } else {
          ASSERT_EQ(r.MSinCobertura->Lines().Count(), static_cast<int>(lista.size()));
          for (int i = 0; i < r.MSinCobertura->Lines().Count(); ++i)
            EXPECT_EQ(r.MSinCobertura->Lines()[i], lista[static_cast<size_t>(i)]);
          EXPECT_GE(r.MSinCobertura->Top(), r.LSinCalificar->Top() + r.LSinCalificar->Height());
        }
        for (const std::string& corte : TextosCortados(r.Widget()))
          if (corte.rfind("LSin", 0) == 0) ADD_FAILURE() << corte;
        for (const TResultadosT::Escala& s : r.Escalas) EXPECT_FALSE(s.Panel->Visible());
        Captura(&r, "ResultadosT-Resultados-VariosImposibles");

        // "Análisis": its pages say the same, and the improvement study is refused with it.
        driver.ClearMessages();
        TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
        EXPECT_TRUE(r.LSinCalificarAnalisis->Visible());
        EXPECT_EQ(r.LSinCalificarAnalisis->Caption(), motivo);
        for (const std::string& corte : TextosCortados(r.Widget()))
          if (corte.rfind("LSinCalificar", 0) == 0) ADD_FAILURE() << corte;
        Captura(&r, "ResultadosT-Analisis-VariosImposibles");
        TestDriver::ClickTab(r.PageControl2, r.TabSheet19);
        ASSERT_EQ(driver.Messages().size(), 1u) << Mensajes();
        EXPECT_EQ(driver.Messages()[0].caption, "Análisis de mejoras");
        EXPECT_EQ(driver.Messages()[0].text, motivo);
        driver.ClearMessages();

        // Printing from the window: refused with the same reason, no dialog.
        TestDriver::Click(r.SBImpresor);
        ASSERT_EQ(driver.Messages().size(), 1u) << Mensajes();
        EXPECT_EQ(driver.Messages()[0].caption, "Impresor");
        EXPECT_EQ(driver.Messages()[0].text, motivo);
        driver.ClearMessages();
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_TRUE(documentos.empty());
}

// The office as it is: its hot-water heat pump does not meet every hour's hot water, and the rest
// goes to the default system, which the panel shows under the heat pump's own lines.
TEST_F(EquiposSinEnergiaTest, TheOfficesHotWaterShowsItsDefaultSystem) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreCambiado("reales/terciario_etiquetas.txt", "", "", true);
  EXPECT_EQ(Mensajes(), "");
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        EXPECT_FALSE(r.LSinCalificar->Visible());
        EXPECT_TRUE(r.LRendACS->Visible());
        EXPECT_EQ(r.LCombACS->Caption(), "Combustible ACS = Electricidad");
        EXPECT_TRUE(r.LRendACSDef->Visible());
        EXPECT_EQ(r.LRendACSDef->Caption(), "Rend. estacional Sist.defecto = 0,75");
        EXPECT_EQ(r.LCombACSDef->Caption(), "Combust.Sist. defecto = Gasóleo-C");
        EXPECT_TRUE(r.LRendACSDefGlobal->Visible());
        EXPECT_TRUE(r.LDemandaNoACS->Visible());
        for (const std::string& corte : TextosCortados(r.Widget()))
          if (corte.find("ACS") != std::string::npos) ADD_FAILURE() << corte;
        Captura(&r, "ResultadosT-Resultados-ACSDefecto");
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
}

// Records the calculation leaves out, as the certifier meets them on "Resultados": in the dwelling
// whose stove is left with no energy (the page's starting value "1") after its boiler was given no
// power and its electric emitters no unit, the three of them, and the heat pump of the "Clima"
// service that gives no heat (its cooling meets the cooling), each with what met its demand in the
// run: more than the label's room, so in the box that scrolls. In the office its ducted unit, made a
// unit of known efficiency with no energy, for both uses: one record, in the label.
TEST_F(EquiposSinEnergiaTest, AStoveLeftWithNoEnergyIsNamedOnTheResultsPage) {
  ScopedDecimalSeparator coma(',');
  RevisaSinCobertura(
      "completo_residencial.txt",
      {{"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"},
       {"*[I] N equipos.", "0", 4},
       {"Tipo combustible Rend.Cte. Calefaccion", "1", 0}},
      false,
      {"Equipo \"Radiadores\" (Calefacción): no cubre demanda: su potencia calorífica es 0 kW; su demanda de "
       "calefacción la cubre el sistema por defecto.",
       "Equipo \"Emisores eléctricos\" (Calefacción): no cubre demanda: su número de equipos es 0; su "
       "demanda de "
       "calefacción la cubre el sistema por defecto.",
       "Equipo \"Estufa\" (Calefacción): no cubre demanda: no indica su combustible; su demanda de "
       "calefacción la "
       "cubre el sistema por defecto.",
       "Equipo \"Equipo 10\" (Clima): no cubre demanda: su potencia calorífica es 0 kW; los equipos "
       "anteriores de "
       "su servicio cubren toda su demanda de calefacción."},
      "ResultadosT-Resultados-SinCobertura");
}

TEST_F(EquiposSinEnergiaTest, AnOfficeUnitLeftWithNoEnergyIsNamedOnTheResultsPage) {
  ScopedDecimalSeparator coma(',');
  RevisaSinCobertura(
      "reales/terciario_etiquetas.txt", {{"*[S] tipo de equipos:", "Unizona Rend.est.calef.+refrig."}}, true,
      {"Equipo \"1 Conductos Bomba Calor 28,00/31,00 kW\" (Conductos): no cubre demanda: no indica su "
       "combustible; su demanda de calefacción y refrigeración la cubre el sistema por defecto."},
      "ResultadosT-Resultados-SinCombustibleTerciario");
}
