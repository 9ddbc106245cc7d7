// The systems page with the program's own windows around it: the services made on the page let
// the main window save the project and run the whole calculation, and a saved project opened
// again shows the same services on the page.
#include <filesystem>
#include <memory>

#include "EquiposPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/Files.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

using Textos = std::vector<std::string>;

TEST_F(EquiposTest, ServicesMadeOnThePageAreSavedCalculatedAndOpenedAgain) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  VentanasPagina() = VentanasPaginaDelPrograma();
  form->ApplyFormaTrabajo();
  const std::string ruta = (carpeta_ / "proyectos" / "equipos").string();

  // Without a hot-water service the project cannot be saved.
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(driver.MessageTexts(), Textos{"No puede guardar sin ningún sistema de ACS."});
  driver.ClearMessages();

  Textos arbol;
  driver.AnswerModal<TTEquipos>([&](TTEquipos& f) {
    // Hot water from a natural-gas boiler with a tank on 60 m2, with a solar share of 40 %.
    TestDriver::ClickItem(C<TRadioGroup>(f, "RGACSComb"), 0);
    TestDriver::ClickItem(C<TRadioGroup>(f, "RBExistenciaAcumuladorACS"), 0);
    Escribe(f, "Editf", "40", "EditQcalorNACS");
    Escribe(f, "EAcondSistemaACS", "60");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    // Heating by radiators on a diesel boiler, and a cooling split, both on 90 m2.
    PulsaNodo(f, 0);
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    Escribe(f, "EAcondSistemaCalef", "90");
    Escribe(f, "EditRendRadiadCale", "92");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    PulsaNodo(f, 0);
    TestDriver::ClickItem(f.RGTipoServicio, 1);
    Escribe(f, "EAcondSistemaRefrig", "90");
    Escribe(f, "EditQTRefSFRefri", "3,5");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_TRUE(driver.Messages().empty());
    arbol = Arbol(f);
    driver.AnswerFile(ruta);
    TestDriver::Click(f.SBGuardar);
    EXPECT_TRUE(FileExists(ruta + ".txt"));
    // The results window computes the building ("Todo") when it opens.
    driver.AnswerModal<TResultadosT>(
        [](TResultadosT& r) { TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor); });
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
  });
  TestDriver::ClickTab(form->PageControl1, form->TSEquipos);
  EXPECT_EQ(driver.ModalForms(), (Textos{"TEquipos", "ResultadosT"}));
  EXPECT_TRUE(driver.Messages().empty()) << driver.Messages().front().text;
  EXPECT_EQ(arbol, (Textos{"Edificio", "  ACS 60,00/--/--", "    1 Caldera conven.24 kW GasNatural 90%",
                           "  Calefacción --/90,00/--", "    1 Cal.conven.24 kW Gasoleo 92%",
                           "  Refrigeración --/--/90,00", "    1 Unizona. Solo Frio 3,5/1/1 kW"}));

  // The hot water burns natural gas, the heating diesel (kWh over the twelve months).
  const BaseCalculo base = Activo()->GetCalculo()->GetBaseCalculo();
  const auto anual = [](const float(&fila)[13]) {
    double suma = 0;
    for (int m = 1; m <= 12; ++m) suma += fila[m];
    return suma;
  };
  EXPECT_GT(anual(base.FinalGasNaturalACS), 0.0);
  EXPECT_EQ(anual(base.FinalGasoleoACS), 0.0);
  EXPECT_EQ(anual(base.FinalElectricidadACS), 0.0);
  EXPECT_GT(anual(base.FinalGasoleoCalef), 0.0);
  EXPECT_EQ(anual(base.FinalGasNaturalCalef), 0.0);

  // Opened again: every service, record and label, and the solar share.
  std::vector<std::unique_ptr<SistemaResidencial>> antes;
  for (int i = 0; i < Activo()->GetNumSistemasResidenciales(); ++i)
    antes.emplace_back(CloneSistemaResidencial(Activo()->GetSistemaResidencial(i)));
  Activo()->ClearSistemasResidenciales();
  driver.AnswerMessages({IDNO});  // the close question, should the run have changed anything
  driver.AnswerFile(ruta + ".txt");
  form->OpenProyecto();
  ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 3);
  EXPECT_EQ(Activo()->GetDatosGenerales().AporteSolar, 40.0f);
  for (int i = 0; i < 3; ++i) {
    const SistemaResidencial* s = Activo()->GetSistemaResidencial(i);
    EXPECT_EQ(s->GetNombre(), antes[i]->GetNombre());
    EXPECT_EQ(s->GetTipo(), antes[i]->GetTipo());
    EXPECT_EQ(s->GetSupACS(), antes[i]->GetSupACS());
    EXPECT_EQ(s->GetSupCalefaccion(), antes[i]->GetSupCalefaccion());
    EXPECT_EQ(s->GetSupRefrigeracion(), antes[i]->GetSupRefrigeracion());
    ASSERT_EQ(s->GetNumInstalaciones(), 1);
    EXPECT_EQ(*s->GetInstalaciones(0), *antes[i]->GetInstalaciones(0)) << s->GetNombre();
  }
  driver.AnswerModal<TTEquipos>([&](TTEquipos& f) {
    EXPECT_EQ(Arbol(f), arbol);
    EXPECT_EQ(f.Editf->Text(), "40");
    EXPECT_EQ(Paneles(f), Textos{"PanelRefri"});
    EXPECT_EQ(E(f, "EditQTRefSFRefri")->Text(), "3,50");
    PulsaNodo(f, 2);
    EXPECT_EQ(Paneles(f), Textos{"PanelACS"});
    EXPECT_EQ(C<TRadioGroup>(f, "RGACSComb")->ItemIndex(), 0);
    EXPECT_TRUE(Visible(f, "GBAcumulACS"));
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  TestDriver::ClickTab(form->PageControl1, form->TSEquipos);
}

}  // namespace
