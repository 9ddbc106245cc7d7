// The systems page driven as a user drives it from the main window's tab row.
#include <filesystem>
#include <set>

#include "EquiposPrueba.h"

#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/SistemaResidencial.h"

namespace {

using Textos = std::vector<std::string>;

TEST_F(EquiposTest, OpensOnItsTabWithTheRootAndMakesAHotWaterService) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Principal();
  ASSERT_TRUE(form->TSEquipos->TabVisible());
  EnEquipos([&](TTEquipos& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSEquipos);
    EXPECT_EQ(form->SalirPrograma, "Si");
    EXPECT_EQ(f.Caption(), form->Caption());
    EXPECT_EQ(f.Width(), 1288);
    EXPECT_EQ(f.Height(), 768);
    EXPECT_EQ(f.ESAcondDoble->Text(), "100,00");
    EXPECT_EQ(Arbol(f), Textos{"Edificio"});
    EXPECT_EQ(f.LVSistemas->Selected(), f.LVSistemas->Items()[0]);
    EXPECT_EQ(Botones(f), Textos{"BBNuevoServicioEquipo"});
    EXPECT_TRUE(f.RGTipoServicio->Enabled());
    EXPECT_EQ(Paneles(f), Textos{"PanelACS"});
    EXPECT_EQ(E(f, "EAcondSistemaACS")->Text(), "100,00") << "the habitable area is proposed";
    EXPECT_EQ(f.NombreSistema->Text(), "ACS");
    EXPECT_EQ(f.EditConsumoACS->Text(),
              FloatToStrF(Activo()->GetCalculo()->CalcDemandaDiariaACS(), ffFixed, 5, 0));
    EXPECT_TRUE(Visible(f, "PanelCalderaACS"));
    EXPECT_TRUE(Visible(f, "RGACSComb"));
    EXPECT_FALSE(Visible(f, "PACSBCPot"));
    EXPECT_FALSE(Visible(f, "GBAcumulACS"));

    // Without a hot-water record the results stay closed.
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    EXPECT_EQ(driver.MessageTexts(), Textos{"No puede ser dejar el edificio sin ningún sistema de ACS."});
    EXPECT_EQ(driver.Messages().back().caption, "Valor incorrecto");
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSEquipos);
    EXPECT_EQ(form->PaginaSiguiente, "Equipos");
    EXPECT_EQ(form->SalirPrograma, "Si");
    driver.ClearMessages();

    // A natural-gas boiler with a tank, for the whole habitable area.
    TestDriver::ClickItem(C<TRadioGroup>(f, "RGACSComb"), 0);
    TestDriver::ClickItem(C<TRadioGroup>(f, "RBExistenciaAcumuladorACS"), 0);
    EXPECT_TRUE(Visible(f, "GBAcumulACS"));
    Escribe(f, "EditVolAcumACS", "150");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(Arbol(f),
              (Textos{"Edificio", "  ACS 100,00/--/--", "    1 Caldera conven.24 kW GasNatural 90%"}));
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 2);
    EXPECT_EQ(Botones(f), (Textos{"BBModificarEquipo", "BBEliminarEquipo"}));
    EXPECT_FALSE(f.RGTipoServicio->Enabled());
    EXPECT_TRUE(f.NombreSistema->ReadOnly());
    EXPECT_EQ(f.NombreSistema->Color(), clSilver);
    EXPECT_EQ(f.ESAcondConEquiposACS->Text(), "100,00");
    EXPECT_EQ(f.ESAcondConEquiposC->Text(), "0,00");
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    const SistemaResidencial* s = Activo()->GetSistemaResidencial(0);
    EXPECT_EQ(s->GetTipo(), "ACS");
    EXPECT_EQ(s->GetSupACS(), 100.0f);
    ASSERT_EQ(s->GetNumInstalaciones(), 1);
    EXPECT_EQ(s->GetInstalaciones(0)->CombustibleACS, "GasNatural");
    EXPECT_EQ(s->GetInstalaciones(0)->VolAcumulador, 150.0f);
    EXPECT_EQ(E(f, "EditVolAcumACS")->Text(), "150");
    EXPECT_EQ(E(f, "EditQcalorNACS")->Text(), "24,00") << "the record shown back";

    // Now the results open.
    EnLaVentana([](TPaginaPrueba& v) { v.Pide("TituloAutor"); });
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    EXPECT_TRUE(driver.Messages().empty());
  });
  EXPECT_EQ(driver.ModalForms(), (Textos{"TEquipos", "ResultadosT"}));
  EXPECT_TRUE(form->HasSistemaACS());
}

// A place chosen in the editor since the last calculation: the page shows that place's mains
// water, not the one the building held before.
TEST_F(EquiposTest, TheMainsWaterIsThatOfTheBuildingsPlace) {
  ScopedDecimalSeparator coma(',');
  Principal();
  DatosClimaticos clima = Activo()->GetDatosClimaticos();
  clima.TempAguaRedMedia() = 99;  // left by another place
  Activo()->SetDatosClimaticos(clima);
  EnEquipos([&](TTEquipos& f) {
    const std::string tred = E(f, "EditTred")->Text();
    EXPECT_NE(tred, "99,0");
    EXPECT_EQ(tred, FloatToStrF(Activo()->GetDatosClimaticos().TempAguaRedMedia(), ffFixed, 5, 1));
    EXPECT_LT(Activo()->GetDatosClimaticos().TempAguaRedMedia(), 25.0f);
  });
}

TEST_F(EquiposTest, ServicesAndRecordsAreCreatedModifiedAndDeleted) {
  ScopedDecimalSeparator coma(',');
  Principal();
  EnEquipos([&](TTEquipos& f) {
    // Heating by radiators on a condensing boiler, 60 m2.
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    EXPECT_EQ(f.NombreSistema->Text(), "Calefacción");
    EXPECT_EQ(Paneles(f), Textos{"PanelCale"});
    EXPECT_TRUE(Visible(f, "EAcondSistemaCalef"));
    EXPECT_FALSE(Visible(f, "EAcondSistemaACS"));
    EXPECT_EQ(E(f, "EAcondSistemaCalef")->Text(), "0");
    EXPECT_EQ(C<TComboBox>(f, "CBCaleMedioTipoCombCale")->ItemIndex(), 1);
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(driver.MessageTexts(),
              Textos{"La superficie acondicionada tiene que ser mayor que cero. No se crea el sistema"});
    driver.ClearMessages();
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 0);
    Escribe(f, "EAcondSistemaCalef", "60");
    TestDriver::ClickItem(C<TRadioGroup>(f, "RGRadTipoCale"), 1);
    EXPECT_TRUE(Visible(f, "RGRadCombCale"));
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(Arbol(f),
              (Textos{"Edificio", "  Calefacción --/60,00/--", "    1 Cal.condensa.24 kW Gasoleo 90%"}));

    // A second record in the service: an electric radiator.
    PulsaNodo(f, 1);
    EXPECT_EQ(Botones(f), (Textos{"BBModificaServicio", "BBEliminaServicio", "BBCrearEquipo"}));
    EXPECT_EQ(E(f, "EAcondSistemaCalef")->Text(), "60,00");
    EXPECT_FALSE(f.NombreSistema->ReadOnly());
    TestDriver::Click(C<TRadioButton>(f, "CBUnizonaElectricoCale"));
    EXPECT_TRUE(Visible(f, "PRadiadoresElecPotCale"));
    EXPECT_FALSE(Visible(f, "RGRadTipoCale"));
    Escribe(f, "EditQcalorRadiadElecCale", "1,5");
    Escribe(f, "EditWeRadiadElecCale", "1,5");
    TestDriver::Click(f.BBCrearEquipo);
    EXPECT_EQ(Arbol(f), (Textos{"Edificio", "  Calefacción --/60,00/--",
                                "    1 Cal.condensa.24 kW Gasoleo 90%", "    1 Resist.eléctr.1,5 kW"}));
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 3);

    // The first record shown again, then modified: a heat pump now.
    PulsaNodo(f, 2);
    EXPECT_TRUE(C<TRadioButton>(f, "CBRadiadoresCale")->Checked());
    EXPECT_EQ(C<TRadioGroup>(f, "RGRadTipoCale")->ItemIndex(), 1);
    EXPECT_TRUE(Visible(f, "PRadiadoresPotCale"));
    TestDriver::ClickItem(C<TRadioGroup>(f, "RGRadTipoCale"), 4);
    EXPECT_TRUE(Visible(f, "PRadiaPotBCCale"));
    EXPECT_FALSE(Visible(f, "RGRadCombCale"));
    Escribe(f, "EditQcalorRadiaBCCale", "8");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(Arbol(f)[2], "    1 BC aire-agua8/1,00 kW") << "the label takes the texts as typed";
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 2);
    EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetInstalaciones(0)->TipoCaldera, "Bomba de calor");

    // The service renamed and grown to 100 m2, then beyond the habitable area.
    PulsaNodo(f, 1);
    TestDriver::Type(f.NombreSistema, "Radiadores");
    Escribe(f, "EAcondSistemaCalef", "100");
    TestDriver::Click(f.BBModificaServicio);
    EXPECT_EQ(Arbol(f)[1], "  Radiadores --/100,00/--");
    EXPECT_EQ(f.ESAcondConEquiposC->Text(), "100,00");
    Escribe(f, "EAcondSistemaCalef", "100,2");
    TestDriver::Click(f.BBModificaServicio);
    EXPECT_EQ(
        driver.MessageTexts(),
        Textos{
            "Se ha definido mayor superficie acondicionada en calefacción que la habitable. No se construye "
            "el sistema, modificar dicho valor."});
    driver.ClearMessages();
    EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetSupCalefaccion(), 100.0f);

    // A cooling service beside it; then the records and services deleted. The refused area is
    // still on the page: leaving the service asks, and "No" drops it.
    driver.AnswerMessages({IDNO});
    PulsaNodo(f, 0);
    EXPECT_EQ(
        driver.MessageTexts(),
        Textos{"Ha cambiado datos del servicio seleccionado sin pulsar \"Modificar\".\n\n¿Desea aplicar "
               "los cambios?"});
    driver.ClearMessages();
    EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetSupCalefaccion(), 100.0f);
    TestDriver::ClickItem(f.RGTipoServicio, 1);
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 0);
    EXPECT_EQ(C<TComboBox>(f, "CBRefriMedioTipoCombRefri")->ItemIndex(), 0);
    Escribe(f, "EAcondSistemaRefrig", "12,5");
    TestDriver::Click(C<TRadioButton>(f, "CBExpDirectaRefri"));
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(Arbol(f).size(), 6u);
    EXPECT_EQ(Arbol(f)[4], "  Refrigeración --/--/12,50");
    EXPECT_EQ(Arbol(f)[5], "    1 Exp.Directa. Solo Frio 1/1/1 kW");
    PulsaNodo(f, 3);
    TestDriver::Click(f.BBEliminarEquipo);
    EXPECT_EQ(Arbol(f).size(), 5u);
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 4) << "the last node";
    EXPECT_TRUE(C<TRadioButton>(f, "CBExpDirectaRefri")->Checked());
    PulsaNodo(f, 1);
    TestDriver::Click(f.BBEliminaServicio);
    EXPECT_EQ(Arbol(f),
              (Textos{"Edificio", "  Refrigeración --/--/12,50", "    1 Exp.Directa. Solo Frio 1/1/1 kW"}));
    // Deleting the only record deletes its service; the root is then shown as for a new building.
    PulsaNodo(f, 2);
    TestDriver::Click(f.BBEliminarEquipo);
    EXPECT_EQ(Arbol(f), Textos{"Edificio"});
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 0);
    EXPECT_EQ(Botones(f), Textos{"BBNuevoServicioEquipo"});
    EXPECT_EQ(Paneles(f).size(), 1u) << "one panel at a time";
    EXPECT_TRUE(driver.Messages().empty());
  });
}

TEST_F(EquiposTest, EveryKindAndGeneratorMakesItsRecord) {
  ScopedDecimalSeparator coma(',');
  Principal();
  struct Caso {
    int Item;
    std::function<void(TTEquipos&)> Elige;
    const char* Servicio;
    const char* Equipo;
  };
  const Caso casos[] = {
      {3, [](TTEquipos& f) { TestDriver::ClickItem(C<TRadioGroup>(f, "RGACSTipo"), 1); }, "  ACS 10,00/--/--",
       "    1 BC aire-agua 1/1 kW"},
      {4, [](TTEquipos& f) { TestDriver::ClickItem(C<TRadioGroup>(f, "RGMixtoTipo"), 2); },
       "  ACS+Calef 10,00/10,00/--", "    1 Cal biomasa 24 kW 90%"},
      {2, [](TTEquipos& f) { TestDriver::Click(C<TRadioButton>(f, "CBUnizonaDescCale")); },
       "  Calefacción --/10,00/--", "    1 Rend.Cte Calor 0,9 GasNatural"},
      {1, [](TTEquipos& f) { TestDriver::Click(C<TRadioButton>(f, "CBConductosRefri")); },
       "  Refrigeración --/--/10,00", "    1 Conductos. Solo Frio 1/1/1 kW"},
      {0,
       [](TTEquipos& f) {
         TestDriver::Click(C<TRadioButton>(f, "CBUnizonaDesCaleRefri"));
         TestDriver::Click(C<TCheckBox>(f, "CBCalefMedio"));
         EXPECT_FALSE(Visible(f, "ECaleRendCaleRefri"));
         EXPECT_TRUE(Visible(f, "ERefriRendCaleRefri"));
       },
       "  Calef+Refrig --/10,00/10,00", "    1 Rend.Cte Frio 2,5 Electricidad"},
  };
  EnEquipos([&](TTEquipos& f) {
    int nodos = 1;
    for (const Caso& k : casos) {
      PulsaNodo(f, 0);
      TestDriver::ClickItem(f.RGTipoServicio, k.Item);
      k.Elige(f);
      Escribe(f, TipoDeItem(k.Item)->EditArea, "10");
      TestDriver::Click(f.BBNuevoServicioEquipo);
      nodos += 2;
      const Textos arbol = Arbol(f);
      ASSERT_EQ(arbol.size(), static_cast<size_t>(nodos)) << k.Servicio;
      EXPECT_EQ(arbol[arbol.size() - 2], k.Servicio);
      EXPECT_EQ(arbol.back(), k.Equipo);
      EXPECT_EQ(Paneles(f), Textos{TipoDeItem(k.Item)->Panel});
    }
    EXPECT_EQ(f.ESAcondConEquiposACS->Text(), "20,00");
    EXPECT_EQ(f.ESAcondConEquiposC->Text(), "30,00");
    EXPECT_EQ(f.ESAcondConEquiposR->Text(), "20,00");
    // The known-efficiency unit that neither heats nor cools is refused.
    // The root shows the last record again: the cooling-only unit; its heating box stays off.
    PulsaNodo(f, 0);
    EXPECT_EQ(f.RGTipoServicio->ItemIndex(), 0);
    EXPECT_TRUE(C<TRadioButton>(f, "CBUnizonaDesCaleRefri")->Checked());
    EXPECT_FALSE(C<TCheckBox>(f, "CBCalefMedio")->Checked());
    TestDriver::Click(C<TCheckBox>(f, "CBRefrigMedio"));
    EXPECT_FALSE(Visible(f, "ERefriRendCaleRefri"));
    Escribe(f, "EAcondSistemaCalefRefrig", "95");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(
        driver.MessageTexts(),
        (Textos{
            "No se incluir un equipo unizona que no da calefacción y/o refrigeración",
            "Se ha definido mayor superficie acondicionada en calefacción que la habitable. No se construye "
            "el sistema, modificar dicho valor.",
            "Se ha definido mayor superficie acondicionada en refrigeración que la habitable. No se "
            "construye el sistema, modificar dicho valor."}));
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 5);
  });
}

TEST_F(EquiposTest, EveryEntryIsCheckedOnEnterAndExit) {
  ScopedDecimalSeparator coma(',');
  Principal();
  EnEquipos([&](TTEquipos& f) {
    // A solar share typed with decimals is kept as typed.
    Escribe(f, "Editf", "70,5", "EditQcalorNACS");
    EXPECT_EQ(f.Editf->Text(), "70,5");
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(Activo()->GetDatosGenerales().AporteSolar, 70.5f);
    // Escape gives back the share the field held before the typing, and leaving stores nothing.
    TestDriver::Type(f.Editf, "85");
    TestDriver::PressEscape(f.Editf);
    EXPECT_EQ(f.Editf->Text(), "70,5");
    TestDriver::Focus(E(f, "EditQcalorNACS"));
    EXPECT_EQ(Activo()->GetDatosGenerales().AporteSolar, 70.5f);
    EXPECT_TRUE(driver.Messages().empty());
    Escribe(f, "Editf", "85", "EditQcalorNACS");
    EXPECT_EQ(Activo()->GetDatosGenerales().AporteSolar, 85.0f);
    EXPECT_TRUE(driver.Messages().empty());
    // A wrong value in a hidden panel is reported at the next check.
    E(f, "EditQcalorRadiadElecCale")->SetText("0,05");
    TestDriver::Focus(f.Editf);
    EXPECT_EQ(E(f, "EditQcalorRadiadElecCale")->Text(), "2,00");
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].caption, "Valor fuera de límites");
    driver.ClearMessages();
    // The count and area validators check only their own edit.
    Escribe(f, "ENEquiposACS", "2,7");  // a count: rounded, and told
    EXPECT_EQ(E(f, "ENEquiposACS")->Text(), "3");
    Escribe(f, "EAcondSistemaACS", "abc");
    EXPECT_EQ(E(f, "EAcondSistemaACS")->Text(), "0,00");
    EXPECT_EQ(driver.Messages().size(), 2u);
  });
  // The solar share stays in the building: the page shows it when opened again, with the
  // decimals it has.
  EnEquipos([&](TTEquipos& f) {
    EXPECT_EQ(f.Editf->Text(), "85");
    Escribe(f, "Editf", "63,25", "EditQcalorNACS");
  });
  EnEquipos([&](TTEquipos& f) { EXPECT_EQ(f.Editf->Text(), "63,25"); });
  EXPECT_EQ(Activo()->GetDatosGenerales().AporteSolar, 63.25f);
}

TEST_F(EquiposTest, HelpPicturesHelpTextAndTheCloseRule) {
  Principal();
  EnEquipos([&](TTEquipos& f) {
    for (TBitBtn* boton : {f.BitBtn13, f.BitBtn20}) {
      TestDriver::Click(boton);
      EXPECT_TRUE(f.PanelUFSMax->Visible());
      EXPECT_TRUE(f.ImageUFSMax->Visible());
      EXPECT_FALSE(f.Memo1->Visible());
      EXPECT_FALSE(f.ImageUFSMax->Picture().Empty());
      TestDriver::Click(f.BBZonaClimatica);
      EXPECT_FALSE(f.PanelUFSMax->Visible());
    }
    TestDriver::Click(f.SBAcerca);
    EXPECT_TRUE(f.Memo1->Visible());
    EXPECT_FALSE(f.ImageUFSMax->Visible());
    ASSERT_EQ(f.Memo1->Lines().Count(), 28);
    EXPECT_EQ(f.Memo1->Lines()[1], "\t- Suelo habitable ");
    EXPECT_EQ(f.Memo1->Lines()[9], "\t- Suelo acondicionado en refrigeración");
    // Closing with the help shown only hides it.
    TestDriver::CloseBox(&f);
    EXPECT_FALSE(f.CloseModal());
    EXPECT_FALSE(f.PanelUFSMax->Visible());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Form1->SalirPrograma, "Si");
  });
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(EquiposTest, AFuelChoiceChangesOnlyTheRecordsCarrier) {
  ScopedDecimalSeparator coma(',');
  Principal();
  EnEquipos([&](TTEquipos& f) {
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    TestDriver::Type(f.NombreSistema, "Bomba geotérmica");
    Escribe(f, "EAcondSistemaCalef", "80");
    TestDriver::Click(C<TRadioButton>(f, "CBUnizonaDescCale"));
    Escribe(f, "ECalefRendCale", "3,2");
    TestDriver::Pick(C<TComboBox>(f, "CBCaleMedioTipoCombCale"), 0);
    EXPECT_EQ(f.NombreSistema->Text(), "Bomba geotérmica");
    EXPECT_EQ(E(f, "EAcondSistemaCalef")->Text(), "80");
    EXPECT_TRUE(Visible(f, "PDescCale"));
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(Arbol(f), (Textos{"Edificio", "  Bomba geotérmica --/80,00/--",
                                "    1 Rend.Cte Calor 3,2 Electricidad"}));
    const Instalaciones* r = Activo()->GetSistemaResidencial(0)->GetInstalaciones(0);
    EXPECT_EQ(r->CombustibleRendCteCalef, "Electricidad");
    EXPECT_EQ(r->RendCalefaccion, 3.2f);
    // Changing the carrier of the record shown, then accepting it, changes that record only. A
    // biomass stove does not reach 3,2: the change is refused until its efficiency is one a stove
    // can have.
    TestDriver::Pick(C<TComboBox>(f, "CBCaleMedioTipoCombCale"), 6);
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 2);
    driver.ClearMessages();
    TestDriver::Click(f.BBModificarEquipo);
    ASSERT_EQ(driver.MessageTexts().size(), 1u);
    EXPECT_EQ(
        driver.MessageTexts()[0],
        "No se modifica el equipo: su rendimiento estacional de calefacción es 3,2 consumiendo Biomasa, y "
        "ningún equipo que quema un combustible sólido pasa de 1,2. El equipo se queda como estaba; corrija "
        "su "
        "rendimiento estacional o su combustible.");
    EXPECT_EQ(r->CombustibleRendCteCalef, "Electricidad");
    EXPECT_EQ(r->RendCalefaccion, 3.2f);
    driver.ClearMessages();
    Escribe(f, "ECalefRendCale", "0,85");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetInstalaciones(0)->CombustibleRendCteCalef, "Biomasa");
    EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetInstalaciones(0)->RendCalefaccion, 0.85f);
    EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetSupCalefaccion(), 80.0f);
  });
}

// A stove typed at 6 (the page's top for a seasonal efficiency, which only an electric heat pump
// reaches) with the natural gas the energy box starts at: refused with what is wrong, as a new
// service, as a record added to a service and as the change of a record (which stays as it was);
// a gas absorption heat pump's 1,5 is made.
TEST_F(EquiposTest, AStoveTypedAtAHeatPumpsEfficiencyIsRefused) {
  ScopedDecimalSeparator coma(',');
  Principal();
  const std::string kNoPosible =
      "No se incluye el equipo: su rendimiento estacional de calefacción es 6 consumiendo GasNatural, y "
      "ningún equipo que funciona con un combustible gaseoso o líquido pasa de 2. Corrija su rendimiento "
      "estacional o su combustible.";
  const std::string kNoModificado =
      "No se modifica el equipo: su rendimiento estacional de calefacción es 6 consumiendo GasNatural, y "
      "ningún equipo que funciona con un combustible gaseoso o líquido pasa de 2. El equipo se queda como "
      "estaba; corrija su rendimiento estacional o su combustible.";
  EnEquipos([&](TTEquipos& f) {
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    Escribe(f, "EAcondSistemaCalef", "80");
    TestDriver::Click(C<TRadioButton>(f, "CBUnizonaDescCale"));
    EXPECT_EQ(C<TComboBox>(f, "CBCaleMedioTipoCombCale")->Text(), "GasNatural");
    Escribe(f, "ECalefRendCale", "6");
    driver.ClearMessages();
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(driver.MessageTexts(), Textos{kNoPosible});
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 0);

    driver.ClearMessages();
    Escribe(f, "ECalefRendCale", "1,5");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    const SistemaResidencial* s = Activo()->GetSistemaResidencial(0);
    ASSERT_EQ(s->GetNumInstalaciones(), 1);
    EXPECT_EQ(s->GetInstalaciones(0)->RendCalefaccion, 1.5f);
    EXPECT_EQ(s->GetInstalaciones(0)->CombustibleRendCteCalef, "GasNatural");

    // The record shown, changed to 6: refused, the record as it was.
    Escribe(f, "ECalefRendCale", "6");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(driver.MessageTexts(), Textos{kNoModificado});
    EXPECT_EQ(s->GetInstalaciones(0)->RendCalefaccion, 1.5f);
    // Leaving it would ask to apply the change, and refuse it again: the user types back what it was.
    Escribe(f, "ECalefRendCale", "1,50");
    // The service selected, a second record at 6: refused too; on electricity it is a heat pump's.
    driver.ClearMessages();
    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[1]);
    TestDriver::Click(C<TRadioButton>(f, "CBUnizonaDescCale"));
    Escribe(f, "ECalefRendCale", "6");
    TestDriver::Pick(C<TComboBox>(f, "CBCaleMedioTipoCombCale"), 1);
    TestDriver::Click(f.BBCrearEquipo);
    EXPECT_EQ(driver.MessageTexts(), Textos{kNoPosible});
    EXPECT_EQ(s->GetNumInstalaciones(), 1);
    driver.ClearMessages();
    TestDriver::Pick(C<TComboBox>(f, "CBCaleMedioTipoCombCale"), 0);
    TestDriver::Click(f.BBCrearEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    ASSERT_EQ(s->GetNumInstalaciones(), 2);
    EXPECT_EQ(s->GetInstalaciones(1)->CombustibleRendCteCalef, "Electricidad");
    EXPECT_EQ(s->GetInstalaciones(1)->RendCalefaccion, 6.0f);
    Captura(f, "TEquipos-EstufaRechazada");
  });
}

// A split whose power drawn is typed in W (1250 for 1,25 kW) delivers a five-hundredth of what it
// draws, which no air conditioner does: refused with what is wrong, as a new service and as the
// change of a record (which stays as it was), as a stove at 6 is; at 1,25 kW, and at a poor but real
// sensible EER of 1,1, it is made. Electric heaters drawing 1500 kW for 1,5 kW likewise.
TEST_F(EquiposTest, APowerDrawnTypedInWattsIsRefused) {
  ScopedDecimalSeparator coma(',');
  Principal();
  const std::string kSplit =
      "su potencia sensible de refrigeración (2,75 kW) entre su potencia eléctrica (1250 kW) da un EER de "
      "0,0022, y ningún equipo de refrigeración baja de 0,1 (una potencia eléctrica de 1250 W es de 1,25 kW)";
  EnEquipos([&](TTEquipos& f) {
    TestDriver::ClickItem(f.RGTipoServicio, 1);
    Escribe(f, "EAcondSistemaRefrig", "50");
    EXPECT_TRUE(C<TRadioButton>(f, "CBUnizonaRefri")->Checked());
    Escribe(f, "EditQTRefSFRefri", "3,5");
    Escribe(f, "EditQSRefSFRefri", "2,75");
    Escribe(f, "EditWeRefSFRefri", "1250");
    driver.ClearMessages();
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(driver.MessageTexts(),
              Textos{"No se incluye el equipo: " + kSplit + ". Corrija sus potencias."});
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 0);
    EXPECT_EQ(driver.Messages().back().caption, "Valor fuera de límites");
    Captura(f, "TEquipos-SplitEnVatios");

    driver.ClearMessages();
    Escribe(f, "EditWeRefSFRefri", "1,25");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    const SistemaResidencial* s = Activo()->GetSistemaResidencial(0);
    ASSERT_EQ(s->GetNumInstalaciones(), 1);
    EXPECT_EQ(s->GetInstalaciones(0)->PotConsumidaFrio, 1.25f);

    // The record shown, changed to 1250: refused, the record as it was; a sensible EER of 1,1 is made.
    Escribe(f, "EditWeRefSFRefri", "1250");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(driver.MessageTexts(), Textos{"No se modifica el equipo: " + kSplit +
                                            ". El equipo se queda como estaba; corrija sus potencias."});
    EXPECT_EQ(s->GetInstalaciones(0)->PotConsumidaFrio, 1.25f);
    driver.ClearMessages();
    Escribe(f, "EditWeRefSFRefri", "2,5");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    EXPECT_EQ(s->GetInstalaciones(0)->PotConsumidaFrio, 2.5f);
  });
  EnEquipos([&](TTEquipos& f) {
    PulsaNodo(f, 0);
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    Escribe(f, "EAcondSistemaCalef", "50");
    TestDriver::Click(C<TRadioButton>(f, "CBUnizonaElectricoCale"));
    Escribe(f, "EditQcalorRadiadElecCale", "1,5");
    Escribe(f, "EditWeRadiadElecCale", "1500");
    driver.ClearMessages();
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_EQ(
        driver.MessageTexts(),
        Textos{"No se incluye el equipo: su potencia (1,5 kW) es menos de una décima de su consumo (1500 "
               "kW), y ninguna resistencia eléctrica da menos de una décima de la electricidad que "
               "consume (un consumo de 1500 W es de 1,5 kW). Corrija sus potencias."});
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    driver.ClearMessages();
    Escribe(f, "EditWeRadiadElecCale", "1,6");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 2);
  });
}

// A split delivering exactly a tenth of what it draws as typed (0,11 kW sensible drawing 1,1 kW) is
// made, and changed to the other pairs at a tenth that single-precision products refused; 0,1099
// drawing 1,1 is refused with a ratio that reads below a tenth, the record as it was.
TEST_F(EquiposTest, ASplitAtATenthIsMadeAndOneJustBelowIsRefused) {
  ScopedDecimalSeparator coma(',');
  Principal();
  EnEquipos([&](TTEquipos& f) {
    TestDriver::ClickItem(f.RGTipoServicio, 1);
    Escribe(f, "EAcondSistemaRefrig", "50");
    EXPECT_TRUE(C<TRadioButton>(f, "CBUnizonaRefri")->Checked());
    Escribe(f, "EditQTRefSFRefri", "3,5");
    Escribe(f, "EditQSRefSFRefri", "0,11");
    Escribe(f, "EditWeRefSFRefri", "1,1");
    driver.ClearMessages();
    TestDriver::Click(f.BBNuevoServicioEquipo);
    EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    const SistemaResidencial* s = Activo()->GetSistemaResidencial(0);
    ASSERT_EQ(s->GetNumInstalaciones(), 1);
    EXPECT_EQ(s->GetInstalaciones(0)->PotSensibleFrio, 0.11f);
    EXPECT_EQ(s->GetInstalaciones(0)->PotConsumidaFrio, 1.1f);
    Captura(f, "TEquipos-SplitUnaDecima");
    for (const auto& [sensible, consumida] : std::vector<std::pair<const char*, const char*>>{
             {"0,1125", "1,125"}, {"0,885", "8,85"}, {"0,325", "3,25"}, {"2,85", "28,5"}, {"3,1", "31"}}) {
      SCOPED_TRACE(std::string(sensible) + " / " + consumida);
      Escribe(f, "EditQSRefSFRefri", sensible);
      Escribe(f, "EditWeRefSFRefri", consumida);
      TestDriver::Click(f.BBModificarEquipo);
      EXPECT_TRUE(driver.Messages().empty()) << driver.MessageTexts()[0];
      driver.ClearMessages();
      EXPECT_EQ(s->GetInstalaciones(0)->PotSensibleFrio, TFunBas::ParseReal(sensible));
      EXPECT_EQ(s->GetInstalaciones(0)->PotConsumidaFrio, TFunBas::ParseReal(consumida));
    }
    Escribe(f, "EditQSRefSFRefri", "0,1099");
    Escribe(f, "EditWeRefSFRefri", "1,1");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(driver.MessageTexts(),
              Textos{"No se modifica el equipo: su potencia sensible de refrigeración (0,1099 kW) entre su "
                     "potencia eléctrica (1,1 kW) da un EER de 0,099909, y ningún equipo de refrigeración "
                     "baja de 0,1. El equipo se queda como estaba; corrija sus potencias."});
    EXPECT_EQ(s->GetInstalaciones(0)->PotSensibleFrio, 3.1f);
  });
}

TEST_F(EquiposTest, AServiceWithoutRecordsIsShownWithoutARecordPanel) {
  ScopedDecimalSeparator coma(',');
  Principal();
  AnadeServicio(Activo(), "Si", "No", "ACS");
  Activo()->AddSistemaResidencial(new SistemaResidencial("Vacío", 0, 30, 0, "Calefaccion"));
  EnEquipos([&](TTEquipos& f) {
    EXPECT_EQ(Arbol(f),
              (Textos{"Edificio", "  Servicio 100,00/100,00/100,00", "    ", "  Vacío --/30,00/--"}));
    EXPECT_EQ(f.LVSistemas->Selected()->AbsoluteIndex(), 3);
    EXPECT_EQ(f.NombreSistema->Text(), "Vacío");
    EXPECT_TRUE(Paneles(f).empty());
    EXPECT_EQ(Botones(f), (Textos{"BBModificaServicio", "BBEliminaServicio", "BBCrearEquipo"}));
    // A record added to it from the heating panel.
    PulsaNodo(f, 3);
    EXPECT_TRUE(Paneles(f).empty());
    TestDriver::Click(f.BBCrearEquipo);
    EXPECT_EQ(Arbol(f).back(), "    1 Cal.conven.24 kW Gasoleo 90%");
    EXPECT_EQ(Paneles(f), Textos{"PanelCale"});
    EXPECT_TRUE(driver.Messages().empty());
  });
}

TEST_F(EquiposTest, ATabPickedOverTheHelpHidesItAndTheToolbarHandsOverToTheTitlePage) {
  TForm1* form = Principal();
  EnEquipos([&](TTEquipos& f) {
    // Print is hidden; asked all the same, it needs a hot-water record.
    EXPECT_FALSE(f.SBImpresor->Visible());
    f.SBImpresorClick(nullptr);
    EXPECT_EQ(driver.MessageTexts(), Textos{"No puede imprimir sin ningún sistema de ACS."});
    driver.ClearMessages();
    TestDriver::Click(f.BitBtn13);
    TestDriver::ClickTab(f.PageControl1, f.TSTemp);
    EXPECT_TRUE(driver.Messages().empty()) << "no gate on Temp";
    // The pick only hides the help: the window stays on its own page, and closing it now ends the
    // program.
    EXPECT_FALSE(f.PanelUFSMax->Visible());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSEquipos);
    EXPECT_EQ(form->PaginaSiguiente, "Equipos");
    EXPECT_EQ(form->SalirPrograma, "Si");
    Captura(f, "TEquipos-TrasPestanaConAyuda");
    // Another tab then closes the page.
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  // New project from the page's toolbar: the title page follows, with a building without services.
  AnadeServicio(Activo(), "Si", "No");
  driver.AnswerMessages({IDNO});  // the project changed: not saved
  EnEquipos([&](TTEquipos& f) {
    TestDriver::Click(f.BitBtn20);
    TestDriver::Click(f.SBNuevo);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 0);
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(EquiposTest, TheMainWindowsGateOpensThePageAndItsControlsHaveOneNameEach) {
  TForm1* form = Principal();
  std::string activa;
  driver.AnswerModal<TTEquipos>([&](TTEquipos& f) {
    activa = f.PageControl1->ActivePage()->Name();
    std::set<std::string> nombres;
    for (int i = 0; i < f.ComponentCount(); ++i) {
      const std::string& nombre = f.Components(i)->Name();
      EXPECT_FALSE(nombre.empty());
      EXPECT_TRUE(nombres.insert(nombre).second) << nombre;
    }
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  TestDriver::ClickTab(form->PageControl1, form->TSAnalisis);
  EXPECT_EQ(driver.MessageTexts(), Textos{"No puede ser dejar el edificio sin ningún sistema de ACS."});
  EXPECT_EQ(driver.ModalForms(), Textos{"TEquipos"});
  EXPECT_EQ(activa, "TSEquipos");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(EquiposTest, AHelpPictureThatCannotBeReadIsReportedAndThePanelStaysAsItWas) {
  Principal();
  std::filesystem::remove(carpeta_ / "bmp" / "Eurovent.bmp");
  EnEquipos([&](TTEquipos& f) {
    TestDriver::Click(f.BitBtn13);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_NE(driver.Messages()[0].text.find("Eurovent.bmp"), std::string::npos) << driver.Messages()[0].text;
    EXPECT_FALSE(f.PanelUFSMax->Visible());
    driver.ClearMessages();
    TestDriver::Click(f.BitBtn20);  // the other pictures are there
    EXPECT_TRUE(f.PanelUFSMax->Visible());
    EXPECT_TRUE(driver.Messages().empty());
  });
}

}  // namespace

namespace {

// The supply temperatures of a hot-water-and-heating record are the user's: typed, checked as the
// other temperatures are, stored, and shown again when the record is picked.
TEST_F(EquiposTest, TheMixedRecordKeepsTheSupplyTemperaturesTyped) {
  ScopedDecimalSeparator coma(',');
  Principal();
  EnEquipos([&](TTEquipos& f) {
    TestDriver::ClickItem(f.RGTipoServicio, 4);
    EXPECT_FALSE(E(f, "EditTimpACS")->ReadOnly());
    Escribe(f, "EAcondSistemaACSCalefac", "10");
    Escribe(f, "EditTimpACS", "70");
    Escribe(f, "EditTimpCalef", "99");  // above the limit: set back to its default
    EXPECT_EQ(E(f, "EditTimpCalef")->Text(), "80");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    const Instalaciones* r = Activo()->GetSistemaResidencial(0)->GetInstalaciones(0);
    EXPECT_EQ(r->TempImpulsionACS, 70.0f);
    EXPECT_EQ(r->TempImpulsionCalefaccion, 80.0f);
    // Shown again from the record, once a change not applied is dropped.
    E(f, "EditTimpACS")->SetText("50");
    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    PulsaNodo(f, 2);
    EXPECT_EQ(driver.MessageTexts().size(), 1u);
    EXPECT_EQ(E(f, "EditTimpACS")->Text(), "70");
    EXPECT_EQ(E(f, "EditTimpCalef")->Text(), "80");
  });
}

}  // namespace
