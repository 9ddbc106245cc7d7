// The "Sistemas" window driven as a user drives it, in the tertiary mode on a three-zone
// building read from a project file.
#include "SistemasPrueba.h"

#include <QAbstractButton>

#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Files.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

// The zones' terminal units as the zones list them.
int UnidadesEn(Recinto* zona) {
  zona->UpdateUtes();
  return static_cast<int>(zona->GetUtes().size());
}

TEST_F(SistemasTest, OpensOnItsTabWithTheZonesAndLeavesTheZonesFreeWhenItCloses) {
  TForm1* form = ArrancaTerciario();
  ASSERT_TRUE(form->TabSistemas->TabVisible());
  EnSistemas([&](TSistemas& s) {
    EXPECT_EQ(s.PageControl1->ActivePage(), s.TabSistemas);
    EXPECT_EQ(form->SalirPrograma, "Si");
    EXPECT_EQ(s.Caption(), form->Caption());
    EXPECT_EQ(Textos(s.LVRecintos), (std::vector<std::string>{"Aula 1", "Aula 2", "Aula 3"}));
    EXPECT_EQ(s.PCSistemas->ActivePage(), s.TSSResumen);
    EXPECT_FALSE(s.LVUTZ->Visible());  // the summary edits nothing
    EXPECT_FALSE(s.BBCrearSistemaUTA->Visible());

    // A ducted system with a new air-handling unit, on zones without ports.
    TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
    EXPECT_EQ(s.ENombreSistema->Text(), "Conductos_1");
    for (int z = 0; z < 3; ++z) {
      PulsaFila(s.LVRecintos, z);
      TestDriver::Click(s.BBIncluirUTZ);
    }
    TestDriver::Click(s.BBIncluirEquipo);
    EXPECT_FALSE(s.BBIncluirEquipo->Visible()) << "one equipment per ducted system";
    EXPECT_EQ(s.RGEleccionUTA->ItemIndex(), 1);  // a new unit for this system
    TestDriver::Click(s.BBCrearSistemaUTA);
    EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"Conductos_1"}));
    EXPECT_TRUE(s.GBUTA->Visible());
    // the ducted system's three air outlets and the air-handling unit's three
    EXPECT_EQ(UnidadesEn(Zona(0)), 2);
    // The air-handling choice goes with the ducted system: not on the summary nor on a page
    // without systems; back with the system.
    for (TTabSheet* otra : {s.TSSResumen, s.TSSacs}) {
      TestDriver::ClickTab(s.PCSistemas, otra);
      EXPECT_FALSE(s.GBUTA->Visible()) << otra->Caption();
    }
    TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
    EXPECT_TRUE(s.GBUTA->Visible());
    TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(Sistemas, nullptr);
  for (int z = 0; z < 3; ++z) EXPECT_EQ(UnidadesEn(Zona(z)), 0) << "zone " << z;
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(SistemasTest, DirectExpansionPageCreatesSelectsModifiesAndDeletesSystems) {
  ArrancaTerciario();
  ScopedDecimalSeparator coma(',');
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSMultizonaVRV);
    EXPECT_EQ(s.GBTomaAireExterior->Height(), 169);
    EXPECT_TRUE(s.GBRecuperacionExpDirecta->Visible());
    EXPECT_FALSE(s.GBTimpul->Visible());
    TestDriver::ClickItem(s.RGTomaAireExt, 4);
    TestDriver::Pick(s.GBRecupExpDirecta, 1);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEMultiExpDirecta), "SCRExpDirectaSin.bmp");

    PulsaFila(s.LVRecintos, 0);
    TestDriver::Type(s.EQtrExpDirecta, "10");
    TestDriver::Click(s.BBIncluirUTZ);
    PulsaFila(s.LVRecintos, 2);
    TestDriver::Type(s.EQtrExpDirecta, "12");
    TestDriver::Click(s.BBIncluirUTZ);
    EXPECT_EQ(s.LUTQtr->Caption(), "22");
    EXPECT_EQ(TextoFila(s.LVUTZ, 1), "Aula 3 -UI- 12,00/8,00/11,00 kW (3000m3/h)");
    TestDriver::Type(s.ENombreEquipoExpDirecta, "UE");
    TestDriver::Click(s.BBIncluirEquipo);
    EXPECT_EQ(Textos(s.LVEquipos), (std::vector<std::string>{"UEBC -UE - 10,00/4,00 - 11,00/4,00 kW"}));
    EXPECT_FALSE(s.RGTipoEquipo->Enabled()) << "the type is fixed by the first equipment";
    EXPECT_EQ(s.LVSistemasParciales->Color(), clYellow);
    TestDriver::Click(s.BBCrearSistema);
    ASSERT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1);
    const sistema* creado = s.Modelo.Sistemas.GetSistema(0);
    EXPECT_EQ(creado->GetClase(), "SIS_MULTIZONA_ED");
    EXPECT_EQ(static_cast<const sistema_multizona_ed*>(creado)->Recuperacion, 1);
    EXPECT_EQ(creado->TomaAireExterior, 4);
    EXPECT_EQ(s.LVSistemasParciales->Color(), clWhite);
    EXPECT_TRUE(s.BBModificarSistema->Visible());

    // A second system, then the first chosen again: its terminals come back into the lists.
    TestDriver::Click(s.BBNuevo);
    EXPECT_EQ(Filas(s.LVUTZ), 0);
    PulsaFila(s.LVRecintos, 1);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBIncluirEquipo);
    TestDriver::Type(s.ENombreSistema, "Segundo");
    TestDriver::Click(s.BBCrearSistema);
    EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"Exp.Directa_1", "Segundo"}));
    EXPECT_EQ(FilaElegida(s.LVSistemasParciales), 1);
    PulsaFila(s.LVSistemasParciales, 0);
    EXPECT_EQ(s.ENombreSistema->Text(), "Exp.Directa_1");
    EXPECT_EQ(Filas(s.LVUTZ), 2);

    // Modify the first terminal, then the system, which keeps its place.
    PulsaFila(s.LVUTZ, 0);
    EXPECT_EQ(s.EQtrExpDirecta->Text(), "10");
    TestDriver::Type(s.EQtrExpDirecta, "9");
    TestDriver::Click(s.BBModificarUTZ);
    TestDriver::Type(s.ENombreSistema, "Primero");
    TestDriver::Click(s.BBModificarSistema);
    EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"Primero", "Segundo"}));
    EXPECT_EQ(s.Modelo.Sistemas.GetSistema(0)->GetUte(0)->GetRecinto(), Zona(0));

    PulsaFila(s.LVSistemasParciales, 1);
    TestDriver::Click(s.BBEliminarSistema);
    EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"Primero"}));
    EXPECT_EQ(UnidadesEn(Zona(1)), 0);
    Captura(s, "Sistemas-ExpDirecta");
  });
}

TEST_F(SistemasTest, TheCheckerRepliesOnLeavingAnEdit) {
  ArrancaTerciario();
  ScopedDecimalSeparator coma(',');
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    TestDriver::Type(s.EQcUnizona, "0,05");
    TestDriver::Focus(s.ENombreSistema);
    EXPECT_EQ(s.EQcUnizona->Text(), "2,00");
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().caption, "Valor fuera de límites");
    EXPECT_EQ(driver.Messages().back().text,
              "El valor debe estar entre 0,10 y 99999,00 kW. Se toma un valor de 2,00 kW.");

    TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
    driver.ClearMessages();
    TestDriver::Type(s.EVIConductos, "abc");
    TestDriver::Focus(s.ENombreSistema);
    EXPECT_EQ(s.EVIConductos->Text(), "300");
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().caption, "Se espera un nº entero y no letras");
    // An air flow typed with decimals is kept as typed (the separator the program's).
    driver.ClearMessages();
    TestDriver::Type(s.EVIConductos, "350.5");
    TestDriver::Focus(s.ENombreSistema);
    EXPECT_EQ(s.EVIConductos->Text(), "350,5");
    EXPECT_TRUE(driver.Messages().empty());

    TestDriver::ClickTab(s.PCSistemas, s.TSMultizonaAgua);
    TestDriver::Type(s.ErendCaldera, "95");
    TestDriver::Focus(s.ENombreSistema);
    EXPECT_EQ(s.ErendCaldera->Text(), "95");
    TestDriver::Type(s.ErendCaldera, "55");
    TestDriver::Focus(s.ENombreSistema);
    EXPECT_EQ(s.ErendCaldera->Text(), "90,00");
  });
}

TEST_F(SistemasTest, JouleRendCteWaterAndHotWaterPages) {
  ArrancaTerciario();
  ScopedDecimalSeparator coma(',');
  EnSistemas([&](TSistemas& s) {
    // "Joule": one radiator for the zone chosen, with nothing gathered.
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    EXPECT_EQ(s.GBTomaAireExterior->Height(), 113);
    EXPECT_FALSE(s.BBIncluirUTZ->Visible());
    EXPECT_FALSE(s.BBNuevo->Visible());
    PulsaFila(s.LVRecintos, 1);
    TestDriver::Click(s.BBCrearSistema);
    ASSERT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1);
    const sistema* joule = s.Modelo.Sistemas.GetSistema(0);
    EXPECT_EQ(joule->GetNumUtes(), 1);
    EXPECT_EQ(joule->GetUte(0)->GetRecinto(), Zona(1));
    EXPECT_EQ(joule->GetEquipo(0)->GetNombre(), "Radiador");
    EXPECT_EQ(Textos(s.LVEquipos), (std::vector<std::string>{"Radiador eléctrico -2,00 kW"}));
    Captura(s, "Sistemas-Joule");

    // "Rend.Cte": the last box cannot be unticked; "Modificar" replaces the pair.
    TestDriver::ClickTab(s.PCSistemas, s.TSRendCte);
    TestDriver::Click(s.CBUnizonaRendCteCale);
    TestDriver::Click(s.CBUnizonaRendCteRefri);
    EXPECT_TRUE(s.CBUnizonaRendCteRefri->Checked());
    EXPECT_FALSE(s.EUnizonaRendCteCale->Visible());
    TestDriver::Click(s.BBIncluirEquipo);
    EXPECT_EQ(s.Modelo.Equipos.GetNumEquipos(), 1);
    EXPECT_FALSE(s.BBIncluirEquipo->Visible());
    TestDriver::Click(s.CBUnizonaRendCteCale);
    TestDriver::Click(s.BBModificarEquipo);
    EXPECT_EQ(Textos(s.LVEquipos), (std::vector<std::string>{"RCte-Calef - Equipo Electricidad - Rend 0,90",
                                                             "RCte-Refrig - Equipo GasNatural - Rend 2,50"}));
    PulsaFila(s.LVRecintos, 0);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBCrearSistema);
    Captura(s, "Sistemas-RendCte");

    // "Multizona Agua": a condensing boiler; the electric one burns electricity.
    TestDriver::ClickTab(s.PCSistemas, s.TSMultizonaAgua);
    EXPECT_EQ(s.GBTomaAireExterior->Height(), 141);
    EXPECT_TRUE(s.GBTimpul->Visible());
    TestDriver::ClickItem(s.RGMixtoTipoAgua, 5);
    EXPECT_FALSE(s.RGMAguaTipoCombustible->Visible());
    TestDriver::Click(s.BBIncluirEquipo);
    EXPECT_EQ(s.Modelo.Equipos.GetEquipo(0)->Combustible, "Electricidad");
    TestDriver::ClickItem(s.RGMixtoTipoAgua, 1);
    TestDriver::Click(s.BBIncluirEquipo);
    // Showing the electric boiler left the fuel choice alone: the next boiler burns gas.
    EXPECT_EQ(s.Modelo.Equipos.GetEquipo(1)->Combustible, "GasNatural");
    PulsaFila(s.LVRecintos, 2);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBCrearSistema);
    EXPECT_EQ(s.Modelo.SistemasPagina.GetSistema(0)->GetClase(), "SIS_CAL_MULTIZONA_AGUA");
    // A supply temperature that is no whole number: the user is told and the system stays.
    const sistema* agua = s.Modelo.SistemasPagina.GetSistema(0);
    TestDriver::Type(s.ETimpulsionMultiAgua, "80,5");
    driver.ClearMessages();
    TestDriver::Click(s.BBModificarSistema);
    EXPECT_EQ(
        driver.MessageTexts(),
        (std::vector<std::string>{"El valor \"80,5\" de ETimpulsionMultiAgua no es un número entero."}));
    EXPECT_EQ(s.Modelo.SistemasPagina.GetSistema(0), agua);
    EXPECT_EQ(UnidadesEn(Zona(2)), 1);
    Captura(s, "Sistemas-MultizonaAgua");

    // "S. acs": no zones, one boiler.
    TestDriver::ClickTab(s.PCSistemas, s.TSSacs);
    EXPECT_FALSE(s.LVRecintos->Visible());
    EXPECT_FALSE(s.GBTomaAireExterior->Visible());
    TestDriver::Click(s.BBIncluirEquipo);
    EXPECT_TRUE(s.BBCrearSistema->Visible());
    TestDriver::Click(s.BBCrearSistema);
    EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"ACS_1"}));
    EXPECT_EQ(s.EDemandaACST->Text(), "100");
    TestDriver::ClickItem(s.RGEquipoacs, 0);
    EXPECT_TRUE(s.CBOtroSistemaGeneradoracs->Visible());
    Captura(s, "Sistemas-ACS");

    // The summary lists each system under its service.
    TestDriver::ClickTab(s.PCSistemas, s.TSSResumen);
    const NodoResumen calor = s.Modelo.ArbolResumen(1);
    ASSERT_EQ(calor.Hijos.size(), 3u);
    EXPECT_EQ(calor.Hijos[0].Texto, "Efecto_Joule_1");
    TestDriver::ClickItem(s.RGOpcionResumen, 0);
    Captura(s, "Sistemas-Resumen");
  });
}

TEST_F(SistemasTest, AirHandlingBranchesAndTheVentilationPage) {
  ArrancaTerciario();
  ScopedDecimalSeparator coma(',');
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSTratamientoAire);
    EXPECT_FALSE(s.GBTomaAireExterior->Visible());
    EXPECT_FALSE(s.BBCrearSistemaUTA->Visible());
    TestDriver::Type(s.EPerdidaExterior, "0");
    TestDriver::Focus(s.ERetorno);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageUTA), "SUTASinV.bmp");
    TestDriver::Pick(s.CBRecuperadorUTAe, 1);
    TestDriver::Pick(s.CBHumectadorExtUTAe, 1);
    EXPECT_TRUE(s.EPPEficienciaHumectador->Visible());
    TestDriver::Pick(s.CBTipoEquipoUTAe, 7);
    EXPECT_FALSE(s.RGTipoCombustibleUTAe->Visible()) << "biomass shows no fuel";
    EXPECT_EQ(s.EsquemaMostrado(s.ImageUTA), "SUTACHumecRecu.bmp");
    TestDriver::Type(s.ERendVentiladorExterior, "0,7");
    Captura(s, "Sistemas-UTA");

    // A Joule system with a new unit, made from the ventilation page's values.
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    TestDriver::ClickItem(s.RGTomaAireExt, 1);
    PulsaFila(s.LVRecintos, 0);
    TestDriver::Click(s.BBCrearSistema);  // with outdoor air through a unit: nothing is built
    EXPECT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 0);
    EXPECT_EQ(s.CBUTAVentilacion->Items().Count(), 0);
    TestDriver::ClickItem(s.RGEleccionUTA, 0);
    driver.ClearMessages();
    TestDriver::Click(s.BBCrearSistemaUTA);  // nothing chosen: refused
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{"Elija primero la UTA que ha de ventilar las zonas del sistema."}));
    TestDriver::ClickItem(s.RGEleccionUTA, 1);
    TestDriver::Click(s.BBCrearSistemaUTA);  // a radiator for the zone chosen, and a new unit
    ASSERT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 2);
    auto* v = static_cast<sistema_ventilacion*>(s.Modelo.Sistemas.GetSistema(0));
    EXPECT_EQ(v->GetNombre(), "Efecto_Joule_1Vent");
    EXPECT_EQ(v->HumectadorExtraccion, 1);
    EXPECT_EQ(v->RendVentiladorExterior, 0.7f);
    EXPECT_EQ(s.Modelo.Sistemas.GetSistema(1)->GetNumEquipos(), 1);
    EXPECT_EQ(Zona(0)->GetUteVentilacion(), v->GetUte(0));

    // The second branch: the existing unit chosen for another system.
    PulsaFila(s.LVRecintos, 1);
    TestDriver::Click(s.BBCrearSistema);  // lists the units to choose from
    TestDriver::ClickItem(s.RGEleccionUTA, 0);
    ASSERT_EQ(s.CBUTAVentilacion->Items().Count(), 1);
    TestDriver::Pick(s.CBUTAVentilacion, 0);
    TestDriver::Click(s.BBCrearSistemaUTA);
    ASSERT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 3);
    EXPECT_EQ(s.Modelo.Sistemas.GetSistema(2)->GetSistemaVentilacion(), v);
    EXPECT_EQ(s.Modelo.Sistemas.GetSistema(2)->GetUte(0)->GetRecinto(), Zona(1));

    // On the ventilation page its values come back in the general form.
    TestDriver::ClickTab(s.PCSistemas, s.TSTratamientoAire);
    EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"Efecto_Joule_1Vent"}));
    EXPECT_EQ(s.ERendVentiladorExterior->Text(), "0,7");
    EXPECT_EQ(s.CBHumectadorExtUTAe->ItemIndex(), 1);
    EXPECT_EQ(s.CBRecuperadorUTAe->Text(), "Termico");
    // Deleting it detaches both systems it served.
    TestDriver::Click(s.BBEliminarSistema);
    for (int i = 0; i < s.Modelo.Sistemas.GetNumSistemas(); ++i)
      EXPECT_EQ(s.Modelo.Sistemas.GetSistema(i)->GetSistemaVentilacion(), nullptr);
    EXPECT_EQ(s.CBUTAVentilacion->Items().Count(), 0);
    EXPECT_EQ(Zona(0)->GetUteVentilacion(), nullptr);
  });
}

TEST_F(SistemasTest, SummaryTabsAndColourScheme) {
  TForm1* form = ArrancaTerciario();
  form->DuplicateEdificio();
  EnSistemas([&](TSistemas& s) {
    EXPECT_TRUE(s.RGEdificio->Visible());
    for (TGroupBox* grupo : s.GruposColoreados()) EXPECT_EQ(grupo->Color(), 11599871);
    TestDriver::ClickItem(s.RGEdificio, 0);
    EXPECT_EQ(form->EsquemaColor, "Gris");
    ASSERT_EQ(s.GruposColoreados().size(), 18u);
    for (TGroupBox* grupo : s.GruposColoreados()) EXPECT_EQ(grupo->Color(), clSilver) << grupo->Name();
    TestDriver::ClickItem(s.RGEdificio, 1);
    for (TGroupBox* grupo : s.GruposColoreados()) EXPECT_EQ(grupo->Color(), clWhite);
    EXPECT_EQ(Activo(), form->GestorEdif->m_nuevo);
    EXPECT_EQ(Textos(s.LVRecintos), (std::vector<std::string>{"Aula 1", "Aula 2", "Aula 3"}));

    // Building on the improved building's copied zones, which carry no ports either.
    TestDriver::ClickTab(s.PCSistemas, s.TSRendCte);
    PulsaFila(s.LVRecintos, 2);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBIncluirEquipo);
    TestDriver::Click(s.BBCrearSistema);
    EXPECT_EQ(s.Modelo.Sistemas.GetSistema(0)->GetUte(0)->GetRecinto(), Activo()->GetRecinto(2));

    TestDriver::ClickTab(s.PCSistemas, s.TSSResumen);
    TestDriver::Click(s.CheckBoxACS);
    EXPECT_TRUE(s.TSSacs->TabVisible());
    TestDriver::Click(s.CheckBoxACS);
    EXPECT_FALSE(s.TSSacs->TabVisible());
    TestDriver::Click(s.CheckBoxACS);
    EXPECT_TRUE(s.TSSacs->TabVisible());
  });
}

TEST_F(SistemasTest, TheHotWaterGateLeadsToEquipos) {
  TForm1* form = ArrancaYEntra();
  form->RGTipoEdificioRT->SetItemIndex(1);  // tertiary, on the new building without hot water
  std::string paginaEquipos;
  EnSistemas([&](TSistemas& s) {
    // The "Equipos" window the gate leads to goes back to the title page.
    driver.AnswerModal<TTEquipos>([&](TTEquipos& e) {
      paginaEquipos = form->PaginaSiguiente;
      TestDriver::ClickTab(e.PageControl1, e.TSTituloAutor);
    });
    TestDriver::ClickTab(s.PageControl1, s.TSResultados);
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{"No puede ser dejar el edificio sin ningún sistema de ACS."}));
    EXPECT_EQ(s.PageControl1->ActivePage(), s.TSEquipos);
  });
  EXPECT_EQ(driver.ModalForms().back(), "TEquipos");
  EXPECT_EQ(paginaEquipos, "Equipos");
  EXPECT_EQ(form->SalirPrograma, "No");
}

TEST_F(SistemasTest, SaveFromTheWindowWritesWhatTheMainWindowWritesAndOpenLeavesForTheTitlePage) {
  TForm1* form = ArrancaTerciario();
  const std::string carpeta = (carpeta_ / "proyectos").string();
  driver.AnswerFile(carpeta + "/principal");
  form->SaveProyecto();
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    PulsaFila(s.LVRecintos, 0);
    TestDriver::Click(s.BBCrearSistema);
    driver.AnswerFile(carpeta + "/ventana");
    TestDriver::Click(s.SpeedButton10);
    EXPECT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1) << "the window stays with its systems";
    EXPECT_EQ(Sistemas, &s);
    driver.AnswerFile(carpeta + "/ventana.txt");
    TestDriver::Click(s.SpeedButton9);
  });
  EXPECT_EQ(Lee(carpeta + "/principal.txt"), Lee(carpeta + "/ventana.txt"));
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  driver.AnswerFile(carpeta + "/otra");
  form->SaveProyecto();
  EXPECT_EQ(Lee(carpeta + "/ventana.txt"), Lee(carpeta + "/otra.txt"));
}

}  // namespace

namespace {

// On every system page: gather, create two systems, choose the first, modify it and delete the
// second, all through the buttons.
TEST_F(SistemasTest, EveryPageCreatesSelectsModifiesAndDeletesThroughTheButtons) {
  ArrancaTerciario();
  EnSistemas([&](TSistemas& s) {
    struct Caso {
      TTabSheet* hoja;
      const char* clase;
      bool zonas;  // the systems serve zones (the zone chosen in LVRecintos)
    };
    const Caso casos[] = {{s.TSMultizonaVRV, "SIS_MULTIZONA_ED", true},
                          {s.TSConductos, "SIS_MULTIZONA_CD", true},
                          {s.TSMultizonaAgua, "SIS_CAL_MULTIZONA_AGUA", true},
                          {s.TSunizona, "SIS_UNIZONA", true},
                          {s.TSRendCte, "SIS_RENDCTE", true},
                          {s.TSSacs, "SIS_ACS", false}};
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.clase);
      TestDriver::ClickTab(s.PCSistemas, c.hoja);
      EXPECT_EQ(Filas(s.LVSistemasParciales), 0);
      for (const char* nombre : {"A", "B"}) {
        if (s.BBNuevo->Visible()) TestDriver::Click(s.BBNuevo);
        if (c.zonas) {
          PulsaFila(s.LVRecintos, nombre[0] == 'A' ? 0 : 2);
          if (s.BBIncluirUTZ->Visible()) TestDriver::Click(s.BBIncluirUTZ);
        }
        if (s.BBIncluirEquipo->Visible()) TestDriver::Click(s.BBIncluirEquipo);
        TestDriver::Type(s.ENombreSistema, nombre);
        ASSERT_TRUE(s.BBCrearSistema->Visible());
        TestDriver::Click(s.BBCrearSistema);
      }
      EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"A", "B"}));
      PulsaFila(s.LVSistemasParciales, 0);
      EXPECT_EQ(s.ENombreSistema->Text(), "A");
      EXPECT_GT(Filas(s.LVEquipos), 0);
      TestDriver::Type(s.ENombreSistema, "A2");
      TestDriver::Click(s.BBModificarSistema);
      EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"A2", "B"}));
      EXPECT_EQ(s.Modelo.SistemasPagina.GetSistema(0)->GetClase(), c.clase);
      PulsaFila(s.LVSistemasParciales, 1);
      TestDriver::Click(s.BBEliminarSistema);
      EXPECT_EQ(Textos(s.LVSistemasParciales), (std::vector<std::string>{"A2"}));
      if (c.zonas) {
        EXPECT_EQ(UnidadesEn(Zona(2)), 0);
        EXPECT_EQ(s.Modelo.SistemasPagina.GetSistema(0)->GetUte(0)->GetRecinto(), Zona(0));
      }
    }
    // Each kind's page lists its own systems only; the summary lists them per service.
    EXPECT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 6);
    TestDriver::ClickTab(s.PCSistemas, s.TSSResumen);
    TestDriver::ClickItem(s.RGOpcionResumen, 2);
    const TTreeNode* raiz = s.TVResumen->Items().GetFirstNode();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->getNextSibling(), nullptr);
    EXPECT_EQ(raiz->Text(), "Refrigeracion");
    EXPECT_EQ(raiz->Count(), 3);  // the direct-expansion, ducted and constant-efficiency ones
    EXPECT_TRUE(raiz->Expanded());
    EXPECT_EQ(TestDriver::ShownTexts(s.TVResumen).at(1), "  A2");
    // With no system of the service the root stands alone, not expanded.
    TestDriver::ClickItem(s.RGOpcionResumen, 3);
    EXPECT_EQ(s.TVResumen->Items().Count(), 1);
    EXPECT_FALSE(s.TVResumen->Items().GetFirstNode()->Expanded());
  });
}

}  // namespace

namespace {

const char kPreguntaCierre[] =
    "Los sistemas compuestos en esta ventana no se guardan en el proyecto ni intervienen en el cálculo: "
    "al cerrarla se pierden. ¿Cerrar la ventana?";
const char kPreguntaNuevo[] =
    "Las unidades terminales y los equipos añadidos, que ningún sistema ha tomado todavía, se perderán. "
    "¿Empezar un sistema nuevo?";

TEST_F(SistemasTest, SaysThatNothingComposedIsKeptAndAsksBeforeDroppingIt) {
  TForm1* form = ArrancaTerciario();
  ScopedDecimalSeparator coma(',');
  EnSistemas([&](TSistemas& s) {
    // Where the user composes, on every page of the tab, the window says what becomes of it.
    for (TTabSheet* pagina : {s.TSSResumen, s.TSConductos, s.TSSacs}) {
      TestDriver::ClickTab(s.PCSistemas, pagina);
      EXPECT_TRUE(s.LAvisoNoGuardado->Visible()) << pagina->Caption();
    }
    const TLabel* aviso = s.LAvisoNoGuardado;
    EXPECT_EQ(aviso->Caption(), "Lo que se compone en esta ventana no se guarda en el proyecto ni se calcula.");
    EXPECT_LE(aviso->Left() + aviso->Width(), s.TabSistemas->Width()) << "whole, within the tab";
    EXPECT_LE(aviso->Top() + aviso->Height(), s.TabSistemas->Height()) << "whole, within the tab";

    // Two zone terminals and an equipment that no system has taken yet.
    TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
    for (int z : {0, 2}) {
      PulsaFila(s.LVRecintos, z);
      TestDriver::Click(s.BBIncluirUTZ);
    }
    TestDriver::Click(s.BBIncluirEquipo);
    const std::vector<std::string> terminales = Textos(s.LVUTZ), equipos = Textos(s.LVEquipos);
    ASSERT_EQ(terminales.size(), 2u);
    Captura(s, "Sistemas-AvisoNoGuardado");

    // "Nuevo" asks first; no keeps both lists.
    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    TestDriver::Click(s.BBNuevo);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{kPreguntaNuevo});
    EXPECT_EQ(Textos(s.LVUTZ), terminales);
    EXPECT_EQ(Textos(s.LVEquipos), equipos);

    // Every way out asks first; no keeps the window on its own tab, with what it holds.
    const size_t dialogos = driver.FileDialogs().size();
    const std::pair<const char*, std::function<void()>> salidas[] = {
        {"another tab", [&] { TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor); }},
        // The close box asks the modal window to close; the close itself runs when the user's
        // action is over, as CloseModal does here.
        {"the close box",
         [&] {
           TestDriver::CloseBox(&s);
           EXPECT_FALSE(s.CloseModal());
         }},
        {"Abrir proyecto", [&] { TestDriver::Click(s.SpeedButton9); }},
    };
    for (const auto& [salida, sal] : salidas) {
      driver.ClearMessages();
      driver.AnswerMessages({IDNO});
      sal();
      EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{kPreguntaCierre}) << salida;
      EXPECT_EQ(Sistemas, &s) << salida;
      EXPECT_EQ(s.PageControl1->ActivePage(), s.TabSistemas) << salida;
      EXPECT_EQ(s.PCSistemas->ActivePage(), s.TSConductos) << salida;
      EXPECT_EQ(form->SalirPrograma, "Si") << salida;
      EXPECT_EQ(form->PaginaSiguiente, "Sistemas") << salida;
      EXPECT_EQ(Textos(s.LVUTZ), terminales) << salida;
      EXPECT_EQ(Textos(s.LVEquipos), equipos) << salida;
    }
    EXPECT_EQ(driver.FileDialogs().size(), dialogos) << "no project was opened";
    EXPECT_FALSE(Application->Terminated());

    // Yes to "Nuevo" empties the lists.
    driver.AnswerMessages({IDYES});
    TestDriver::Click(s.BBNuevo);
    EXPECT_TRUE(Textos(s.LVUTZ).empty());
    EXPECT_TRUE(Textos(s.LVEquipos).empty());

    // Once a system holds the entries, "Nuevo" loses nothing and asks nothing.
    PulsaFila(s.LVRecintos, 1);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBIncluirEquipo);
    TestDriver::Click(s.BBCrearSistema);
    ASSERT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1);
    driver.ClearMessages();
    TestDriver::Click(s.BBNuevo);
    EXPECT_TRUE(driver.MessageTexts().empty());
    EXPECT_TRUE(Textos(s.LVUTZ).empty());
    EXPECT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1);

    // Leaving with the system, answered yes, goes.
    driver.AnswerMessages({IDYES});
    TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{kPreguntaCierre});
  });
  EXPECT_EQ(Sistemas, nullptr);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  for (int z = 0; z < 3; ++z) EXPECT_EQ(UnidadesEn(Zona(z)), 0) << "zone " << z;
}

TEST_F(SistemasTest, AWindowWithNothingComposedLeavesWithoutAQuestion) {
  TForm1* form = ArrancaTerciario();
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
    driver.ClearMessages();
    TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
    EXPECT_TRUE(driver.MessageTexts().empty());
  });
  EXPECT_EQ(Sistemas, nullptr);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

TEST_F(SistemasTest, TheCloseBoxEndsTheProgramThroughTheSaveQuestion) {
  ArrancaTerciario();
  // The window's systems are never saved: a change of the building makes the question come.
  DatosGenerales datos = Activo()->GetDatosGenerales();
  datos.EdifTitulo = "Oficinas cambiadas";
  Activo()->SetDatosGenerales(datos);
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    TestDriver::Click(s.BBCrearSistema);   // a unit linked to a zone when the window goes
    driver.AnswerMessages({IDYES, IDNO});  // drop the window's systems; do not save
    TestDriver::CloseBox(&s);
  });
  ASSERT_FALSE(driver.Messages().empty());
  EXPECT_EQ(driver.MessageTexts().front(), kPreguntaCierre);
  EXPECT_EQ(driver.MessageTexts().back(), "¿Quiere guardar el proyecto?");
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(UnidadesEn(Zona(0)), 0);
}

const char kPreguntaCambioEdificio[] =
    "Las unidades terminales y los equipos añadidos, que ningún sistema ha tomado todavía, se perderán. "
    "¿Cambiar de edificio?";

// The Base/Mejorado switch empties the working lists (their terminals name the zones of the
// building shown until then) and keeps the systems: it asks first when the lists hold what no
// system has taken, and only then.
TEST_F(SistemasTest, TheBuildingSwitchAsksBeforeItDropsEntriesNoSystemHasTaken) {
  TForm1* form = ArrancaTerciario();
  form->DuplicateEdificio();  // the improved building, shown
  const Edificio* base = form->GestorEdif->m_viejo;
  const Edificio* mejorado = form->GestorEdif->m_nuevo;
  EnSistemas([&](TSistemas& s) {
    ASSERT_TRUE(s.RGEdificio->Visible());
    ASSERT_EQ(s.RGEdificio->ItemIndex(), 1);
    // Nothing composed: no question either way.
    driver.ClearMessages();
    TestDriver::ClickItem(s.RGEdificio, 0);
    EXPECT_EQ(Activo(), base);
    TestDriver::ClickItem(s.RGEdificio, 1);
    EXPECT_EQ(Activo(), mejorado);
    EXPECT_TRUE(driver.MessageTexts().empty());

    // A system; then a zone terminal and an equipment that no system has taken.
    TestDriver::ClickTab(s.PCSistemas, s.TSRendCte);
    PulsaFila(s.LVRecintos, 2);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBIncluirEquipo);
    TestDriver::Click(s.BBCrearSistema);
    TestDriver::Click(s.BBNuevo);
    PulsaFila(s.LVRecintos, 0);
    TestDriver::Click(s.BBIncluirUTZ);
    TestDriver::Click(s.BBIncluirEquipo);
    const std::vector<std::string> terminales = Textos(s.LVUTZ), equipos = Textos(s.LVEquipos),
                                   sistemas = Textos(s.LVSistemasParciales);
    ASSERT_EQ(terminales.size(), 1u);
    ASSERT_FALSE(equipos.empty());
    ASSERT_EQ(sistemas.size(), 1u);
    const std::string titulo = s.Caption();
    const auto items = s.RGEdificio->Widget()->findChildren<QAbstractButton*>();
    ASSERT_EQ(items.size(), 2);

    // No: the building shown stays, and so do the switch's item (as the user sees it), the
    // caption, the colours and the lists.
    driver.ClearMessages();
    driver.AnswerMessages({IDNO});
    TestDriver::ClickItem(s.RGEdificio, 0);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{kPreguntaCambioEdificio});
    EXPECT_EQ(Activo(), mejorado);
    EXPECT_EQ(s.RGEdificio->ItemIndex(), 1);
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
    EXPECT_EQ(s.Caption(), titulo);
    EXPECT_EQ(form->EsquemaColor, "Colores");
    EXPECT_EQ(Textos(s.LVUTZ), terminales);
    EXPECT_EQ(Textos(s.LVEquipos), equipos);
    EXPECT_EQ(Textos(s.LVSistemasParciales), sistemas);

    // The toolbar's other buttons on view carry no action here: they drop nothing and ask nothing.
    for (TSpeedButton* boton : {s.SpeedButton7, s.SpeedButton8, s.SBBorrar, s.SBDuplicar}) {
      if (!boton->Visible()) continue;
      SCOPED_TRACE(boton->Hint());
      driver.ClearMessages();
      TestDriver::Click(boton);
      EXPECT_TRUE(driver.MessageTexts().empty());
      EXPECT_EQ(Sistemas, &s);
      EXPECT_EQ(form->GestorEdif->m_nuevo, mejorado);
      EXPECT_EQ(Textos(s.LVUTZ), terminales);
      EXPECT_EQ(Textos(s.LVEquipos), equipos);
      EXPECT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1);
    }

    // Yes: the other building, the working lists emptied, the system kept.
    driver.ClearMessages();
    driver.AnswerMessages({IDYES});
    TestDriver::ClickItem(s.RGEdificio, 0);
    EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{kPreguntaCambioEdificio});
    EXPECT_EQ(Activo(), base);
    EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
    EXPECT_TRUE(Textos(s.LVUTZ).empty());
    EXPECT_TRUE(Textos(s.LVEquipos).empty());
    EXPECT_EQ(Textos(s.LVSistemasParciales), sistemas);
    EXPECT_EQ(s.Modelo.Sistemas.GetNumSistemas(), 1);

    // Lists that show a system's own entries lose nothing: no question.
    PulsaFila(s.LVSistemasParciales, 0);
    ASSERT_EQ(Textos(s.LVUTZ).size(), 1u);
    driver.ClearMessages();
    TestDriver::ClickItem(s.RGEdificio, 1);
    EXPECT_TRUE(driver.MessageTexts().empty());
    EXPECT_EQ(Activo(), mejorado);

    driver.AnswerMessages({IDYES});  // leaving drops the system
    TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
  });
  EXPECT_EQ(Sistemas, nullptr);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

}  // namespace
