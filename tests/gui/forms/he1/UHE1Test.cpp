// The HE1 window driven as a user drives it, in the four HE1 work modes: the tabs each mode
// shows, the calculations it starts, the forms it writes into the tables, the verdict colours,
// the building switch, the integrated-bridge choice, the tab protocol and the picture overlay.
// Pictures of every tab of both methods are saved under $TALVO_CAPTURAS.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "core/engine/calculo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/project/EscritorProyecto.h"
#include "core/reports/InformeHE1General.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/reports/UImpresor.h"

namespace {

// Fixture for the HE1 window. It uses the program's own page windows and a calculation stub whose
// results come from the fields below, so that every figure the window shows can be predicted.
class HE1Test : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    // The program's real page-window table, so that tab clicks open the real windows.
    VentanasPagina() = VentanasPaginaDelPrograma();
    // The calculation: known demands and U-values, so that what the window shows can be checked.
    Vecinos().Calcula = [this](Edificio* e, Registrador&, const std::string& modo) {
      // Records each run's mode, so tests can check which runs the window starts and in what
      // order.
      modos.push_back(modo);
      // Only the reference run throws, and only when a test asks for it.
      if (modo == "Referencia" && fallaReferencia)
        throw std::runtime_error("Fallo del cálculo de referencia");
      BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
      const bool referencia = modo == "Referencia";
      // The reference gets heating 60 and cooling 1; the user's building gets demandaCalef (50 by
      // default) and cooling 2. The general method then reads 50/60 = 83,3 %, 2/1 = 200,0 % and
      // 50/52 = 96,2 %.
      b.DemandaCalef[0] = referencia ? 60 : demandaCalef;
      b.DemandaRefrig[0] = referencia ? 1 : 2;
      // The facade U comes from uMuro, so a test sets pass or fail for the U-value forms by
      // choosing it.
      b.UMuroExt1 = uMuro;
      b.FactorAlturaNeta = 0.9f;
      b.PorcentajeHuecos[0] = 20;
      b.SupCerramientos[0] = 100;
      e->GetCalculo()->SetBaseCalculo(b);
    };
  }

  // The main window in HE1 mode `modo` (1 forms, 2 general, 3 both, 4 HE1 only), with a building
  // that has a north wall with two windows.
  TForm1* Principal(int modo) {
    // RGHE1 picks the HE1 mode before the building is completed.
    TForm1* form = ArrancaYEntra();
    form->RGHE1->SetItemIndex(modo);
    AnadeServicio(Activo(), "Si", "No");
    Recinto& z = *Activo()->GetRecinto(0);
    z.AMURON1 = 100;
    Huecos& g = *Activo()->GetHuecos(0);
    // Two 1,5 by 1,2 windows in the first column of the first group, against a wall area of 100.
    g.GetColumna(0)->AddHuecos(2, &z);
    g.Ancho = 1.5f;
    g.Alto = 1.2f;
    Construccion c = Activo()->GetConstruccion();
    c.ULVentanas = 0.4f;
    Activo()->SetConstruccion(c);
    // A two-layer facade for the condensation forms.
    composicion* muro = Activo()->GetComposicion(0);
    muro->Nombre = "Fachada de ladrillo";
    muro->U = 0.5f;
    Activo()->AddMaterial(
        new material("Ladrillo", 0.115f, 0.85f, 1800, 1000, "LP", 0, 10, "", "", "NO", "", "M"), muro);
    Activo()->AddMaterial(
        new material("Lana mineral", 0.06f, 0.04f, 40, 1000, "MW", 0, 1, "", "", "NO", "", "M"), muro);
    return form;
  }

  // The modal answer is queued before the tab click, because clicking the HE1 tab shows the window
  // modally and the queued action runs inside it.
  void EnHE1(std::function<void(THE1&)> accion) {
    driver.AnswerModal<THE1>(std::move(accion));
    TestDriver::ClickTab(Form1->PageControl1, Form1->TSHE1);
  }

  // Saves a grab of the control to TALVO_CAPTURAS if that is set, otherwise to the test folder; a
  // failed save fails the test.
  void Captura(TControl* control, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino =
        (carpeta != nullptr ? std::string(carpeta) : carpeta_.string()) + "/" + nombre + ".png";
    EXPECT_TRUE(control->SaveGrab(destino)) << destino;
  }

  // Field `campo` (by position) of every record of a form table, as the HE1 reports read them.
  static std::vector<std::string> LeeFicha(THE1& f, Ficha ficha, int campo) {
    TTable* t = f.Tabla(ficha);
    std::vector<std::string> v;
    // Walks the table from First to Eof, taking field `campo` of each record as text.
    for (t->First(); !t->Eof(); t->Next()) v.push_back(t->Fields(campo)->AsString());
    return v;
  }

  // Read by the calculation stub at each run, so a test can change them between two openings of
  // the window.
  std::vector<std::string> modos;
  float uMuro = 0.5f;
  float demandaCalef = 50;
  bool fallaReferencia = false;
};

TEST_F(HE1Test, FormsModeShowsTheSimplifiedMethodAndWritesTheForms) {
  TForm1* form = Principal(1);
  ASSERT_TRUE(form->TSHE1->TabVisible());
  Edificio* usuario = Activo();
  EnHE1([&](THE1& f) {
    EXPECT_EQ(HE1, &f);
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSHE1);
    EXPECT_EQ(Form1->SalirPrograma, "Si");
    EXPECT_EQ(modos, (std::vector<std::string>{"Todo", "Referencia"}));
    EXPECT_EQ(Activo(), usuario) << "the user's building is active after the check";
    EXPECT_NE(Form1->GestorEdif->m_referencia, nullptr);
    EXPECT_FALSE(f.TGeneral->TabVisible());
    EXPECT_TRUE(f.TSimplificado->TabVisible());
    EXPECT_EQ(f.PageControl4->ActivePage(), f.TSimplificado);
    EXPECT_TRUE(f.PageControl4->Visible());

    // The tables, read by position.
    const auto cerramientos = LeeFicha(f, Ficha::Ficha1, 0);
    ASSERT_EQ(cerramientos.size(), 9u);
    EXPECT_EQ(cerramientos[0], "Muros de fachada");
    // The facade's 0,5 U from the stub shows as "0,50" in the maximum-values form.
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha1, 1)[0], "0,50");
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha2MF, 0), (std::vector<std::string>{"N", "O", "SO", "S", "SE", "E"}));
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha3PTermicos, 0).size(), 7u);
    EXPECT_EQ(LeeFicha(f, Ficha::FichaSuper, 0).size(), 7u);
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha3Cerra, 0), (std::vector<std::string>{"MuroExt1", "MuroExt1"}));
    EXPECT_EQ(f.DBGrid4->RowCount(), 9);
    EXPECT_EQ(f.LabelVM->Caption(), "Cumple U valores máximos");
    EXPECT_EQ(f.LabelMF->Caption(), "Cumple U medios muros fachada");
    EXPECT_EQ(f.DBGrid3->Color(), clWhite);
    EXPECT_NE(Activo()->GetConstruccion().Reservado, 0.0f) << "the minimum surface factor is stored";

    // Every tab of the simplified method is grabbed in turn.
    for (TTabSheet* hoja : {f.TCumlimientoS, f.TOpacosS, f.THuecosHE1S, f.TDemandaHE1S, f.TCondensacionesS}) {
      f.PageControl6->SetActivePage(hoja);
      Captura(&f, "HE1-Simplificado-" + hoja->Name());
    }

    // Without the integrated bridges the wall form loses its bridge rows; the check reruns.
    const size_t conPuentes = LeeFicha(f, Ficha::Ficha2, 1).size();
    f.PageControl6->SetActivePage(f.TCumlimientoS);
    TestDriver::ClickItem(f.RGPuentesTermicosIntegrados, 0);
    EXPECT_EQ(modos.back(), "Referencia");
    EXPECT_EQ(modos.size(), 3u);
    EXPECT_LT(LeeFicha(f, Ficha::Ficha2, 1).size(), conPuentes);
    EXPECT_EQ(Activo(), usuario);

    // Clicking another main tab inside the window records it as the page to show next.
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
    EXPECT_EQ(form->PaginaSiguiente, "TituloAutor") << f.PageControl1->ActivePage()->Name();
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->SalirPrograma, "No");
  EXPECT_TRUE(driver.MessageTexts().empty()) << "the check shows no message";
}

// A facade U of 2,0 fails the maximum and mean checks, so their grids take kColorNoCumple; DBGrid5
// stays white.
TEST_F(HE1Test, FailingFormsColourTheirGrids) {
  Principal(1);
  uMuro = 2.0f;  // over the facade limits of zone B3
  EnHE1([&](THE1& f) {
    EXPECT_EQ(f.LabelVM->Caption(), "No Cumple U valores máximos");
    EXPECT_EQ(f.DBGrid4->Color(), kColorNoCumple);
    EXPECT_EQ(f.DBGrid3->Color(), kColorNoCumple);
    EXPECT_EQ(f.LabelMF->Caption(), "No Cumple U medios muros fachada");
    EXPECT_EQ(f.LabelG->Caption(), "NO CUMPLE");
    EXPECT_EQ(f.DBGrid5->Color(), clWhite);
    f.PageControl6->SetActivePage(f.TDemandaHE1S);
    Captura(&f, "HE1-Simplificado-NoCumple");
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// The general method shows only its own tab, with the verdict and percentages worked out from the
// stub's demands. The chart's second series holds the reference heating of 60.
TEST_F(HE1Test, GeneralModeComparesWithTheReference) {
  TForm1* form = Principal(2);
  EnHE1([&](THE1& f) {
    EXPECT_TRUE(f.TGeneral->TabVisible());
    EXPECT_FALSE(f.TSimplificado->TabVisible());
    EXPECT_EQ(f.PageControl4->ActivePage(), f.TGeneral);
    EXPECT_EQ(f.Label16->Caption(), "Cumple");  // 50 / 60 and 2 / 1: cooling under 5 % of heating
    EXPECT_EQ(f.LabelDiferenciaCalefaccion->Caption(), "83,3");
    EXPECT_EQ(f.LabelDiferenciaRefrigeracion->Caption(), "200,0");
    EXPECT_EQ(f.LabelPorcentajeCale->Caption(), "96,2");
    ASSERT_EQ(f.ChartHE1->SeriesCount(), 2);
    EXPECT_EQ(f.ChartHE1->Series(0)->Count(), 2);
    EXPECT_FLOAT_EQ(f.ChartHE1->Series(1)->YValue(0), 60);
    EXPECT_TRUE(f.ChartHE1->Visible());
    for (TTabSheet* hoja : {f.TCumlimientoG, f.TMaximosG, f.TCondensacionesG}) {
      f.PageControl5->SetActivePage(hoja);
      Captura(&f, "HE1-General-" + hoja->Name());
    }
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  // A heating demand of 70 against the reference's 60 fails the general verdict when the window
  // opens again.
  demandaCalef = 70;  // heating over the reference
  EnHE1([&](THE1& f) {
    EXPECT_EQ(f.Label16->Caption(), "No Cumple");
    EXPECT_EQ(f.LabelGG->Caption(), "NO CUMPLE");
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

// In modes 3 and 4 both methods show, with the simplified one first. Mode 4 shows only the
// "Titulo" and "HE1" tabs and hides the save button. The forms are destroyed between the two
// modes.
TEST_F(HE1Test, BothAndOnlyHE1ModesShowTheSimplifiedMethodFirst) {
  for (int modo : {3, 4}) {
    SCOPED_TRACE(modo);
    Principal(modo);
    EnHE1([&](THE1& f) {
      EXPECT_TRUE(f.TGeneral->TabVisible());
      EXPECT_TRUE(f.TSimplificado->TabVisible());
      EXPECT_EQ(f.PageControl4->ActivePage(), f.TSimplificado);
      std::vector<std::string> pestanas;
      for (int i = 0; i < f.PageControl1->PageCount(); ++i) {
        if (f.PageControl1->Pages(i)->TabVisible()) pestanas.push_back(f.PageControl1->Pages(i)->Caption());
      }
      if (modo == 4) {
        EXPECT_EQ(pestanas, (std::vector<std::string>{"Titulo", "HE1"}));
        EXPECT_FALSE(f.SBGuardar->Visible());
      } else {
        EXPECT_GT(pestanas.size(), 2u);
      }
      TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
    });
    Application->DestroyForms();
  }
}

TEST_F(HE1Test, ChoosingTheImprovedBuildingRecalculatesAndWhitensThePanel) {
  TForm1* form = Principal(1);
  form->DuplicateEdificio();
  form->RGEdificio->SetItemIndex(0);
  form->SelectEdificio();
  ASSERT_TRUE(form->GestorEdif->IsViejoActive());
  EnHE1([&](THE1& f) {
    EXPECT_TRUE(f.RGEdificio->Visible());
    EXPECT_EQ(f.Panel8->Color(), clSilver) << "the base building while an improved one exists";
    modos.clear();
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
    EXPECT_EQ(Activo(), form->GestorEdif->m_nuevo);
    EXPECT_EQ(modos, (std::vector<std::string>{"Todo", "Referencia"}));
    EXPECT_EQ(f.Panel8->Color(), clWhite);
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// The reference run's exception is shown as a message. The user's building stays active and the
// methods' tabs still show.
TEST_F(HE1Test, AFailedReferenceRunLeavesTheUsersBuildingActive) {
  Principal(1);
  Edificio* usuario = Activo();
  fallaReferencia = true;
  EnHE1([&](THE1& f) {
    EXPECT_EQ(Activo(), usuario);
    EXPECT_TRUE(f.PageControl4->Visible());
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_NE(driver.Messages().back().text.find("Fallo del cálculo de referencia"), std::string::npos);
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// Resultados is routed to the test page "ResultadosT". The first close with the overlay up hides
// only the overlay and returns caNone, and the next close keeps caHide. A tab click closes the
// window with the overlay showing.
TEST_F(HE1Test, TheOverlayStopsOnlyTheUsersOwnClose) {
  std::vector<VentanaPagina> ventanas = VentanasPaginaDelPrograma();
  for (VentanaPagina& v : ventanas) {
    if (v.Paginas.front() == "Resultados") v.Muestra = Muestra("ResultadosT");
  }
  VentanasPagina() = ventanas;
  TForm1* form = Principal(1);
  driver.AnswerModal<THE1>([&](THE1& f) {
    TestDriver::Click(f.SBAcerca);
    EXPECT_TRUE(f.PanelUFSMax->Visible());
    // The user's close: only the overlay goes; the next one closes.
    TCloseAction accion = caHide;
    f.FormClose(&f, accion);
    EXPECT_EQ(accion, caNone);
    EXPECT_FALSE(f.PanelUFSMax->Visible());
    accion = caHide;
    f.FormClose(&f, accion);
    EXPECT_EQ(accion, caHide);
    f.PageControl6->SetActivePage(f.TOpacosS);
    TestDriver::Click(f.BitBtn1);
    EXPECT_TRUE(f.PanelUFSMax->Visible());
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);  // another page closes the window
  });
  // The test page reached through the tab protocol asks for "TituloAutor" in turn.
  EnLaVentana([&](TPaginaPrueba& p) {
    EXPECT_EQ(p.Name(), "ResultadosT");
    EXPECT_EQ(form->PaginaSiguiente, "Resultados");
    p.Pide("TituloAutor");
  });
  TestDriver::ClickTab(Form1->PageControl1, Form1->TSHE1);
  // Both queued answers, the HE1 window's and the test page's, must have been taken.
  EXPECT_TRUE(driver.AllAnswersUsed());
}

// An empty climate zone makes every verdict label say it cannot be checked. Ficha1 is then empty
// but still the window's TableFicha1, and no message is shown.
TEST_F(HE1Test, AnUnknownClimateZoneIsNeverReportedAsCompliant) {
  Principal(3);
  Localizacion l = Activo()->GetLocalizacion();
  l.ZonaClimatica = "";
  Activo()->SetLocalizacion(l);
  EnHE1([&](THE1& f) {
    EXPECT_EQ(f.LabelG->Caption(), "NO SE PUEDE COMPROBAR");
    EXPECT_EQ(f.LabelGG->Caption(), "NO SE PUEDE COMPROBAR");
    for (TLabel* l : {f.LabelVM, f.LabelMF, f.LabelCC, f.LabelPTG})
      EXPECT_EQ(l->Caption(), "Zona climática desconocida: no se puede comprobar el edificio") << l->Name();
    EXPECT_TRUE(LeeFicha(f, Ficha::Ficha1, 0).empty());
    EXPECT_EQ(f.TableFicha1, f.Tabla(Ficha::Ficha1));
    EXPECT_TRUE(driver.MessageTexts().empty());
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// With the program's real calculation, the north group's row names its two windows and carries a
// nonzero U, and the reference has a positive heating demand.
TEST_F(HE1Test, WithTheProgramsOwnCalculation) {
  Principal(3);
  Vecinos().Calcula = VecinosDelPrograma().Calcula;
  EnHE1([&](THE1& f) {
    EXPECT_TRUE(driver.MessageTexts().empty());
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha1, 0).size(), 9u);
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha2HU, 0).size(), 6u);
    // The two windows facing north, with the U-value of the run.
    const auto grupos = LeeFicha(f, Ficha::Ficha2Huecos, 1);
    ASSERT_FALSE(grupos.empty());
    EXPECT_EQ(grupos[0], "          Grupo_1: (2 Ventanas)");
    EXPECT_NE(LeeFicha(f, Ficha::Ficha2Huecos, 3)[0], "0,00");
    const Edificio* ref = Form1->GestorEdif->m_referencia;
    ASSERT_NE(ref, nullptr);
    EXPECT_GT(ref->GetCalculo()->GetBaseCalculo().DemandaCalef[0], 0);
    EXPECT_EQ(f.ChartHE1->Series(1)->Count(), 2);
    f.PageControl4->SetActivePage(f.TGeneral);
    f.PageControl5->SetActivePage(f.TCumlimientoG);
    Captura(&f, "HE1-General-Calculado");
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// An older table-format house in "Dar valores" carries its bridges' linear transmittances but no
// temperature factor: the open takes those of its climate zone and lists them, and the condensation
// forms of both methods print them and pass (they printed 0,00 and "No Cumple" on all seven rows).
TEST_F(HE1Test, AnOlderProjectInDarValoresPassesTheBridgesCondensationCheckInBothMethods) {
  TForm1* form = ArrancaYEntra();
  form->RGHE1->SetItemIndex(3);
  Vecinos().Calcula = VecinosDelPrograma().Calcula;
  const std::string ruta = (carpeta_ / "vivienda_tabla_v13.txt").string();
  // The fixture is copied into the test folder, so the open works on a copy.
  std::filesystem::copy_file(
      std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/proyectos/reales/vivienda_tabla_v13.txt", ruta);
  driver.AnswerFile(ruta);
  TestDriver::Click(form->SBAbrir);
  // The open shows exactly one message, naming the first bridge's assumed factor of 0,76 for zone
  // D3.
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(
      driver.Messages()[0].text.find(
          "Factor de temperatura fRsi del puente \"Frente de forjado\": se ha supuesto 0,76, el valor por "
          "defecto de la zona climática D3."),
      std::string::npos)
      << driver.Messages()[0].text;
  driver.ClearMessages();
  // Slab fronts, roofs, floors to the exterior, outer corners, window contours, pillars, ground.
  const std::vector<std::string> factores = {"0,76", "0,74", "0,74", "0,81", "0,64", "0,64", "0,75"};
  EnHE1([&](THE1& f) {
    // The form's fields: kind, name, fRsi, the minimum, the verdict.
    EXPECT_EQ(LeeFicha(f, Ficha::Ficha3PTermicos, 2), factores);
    for (const std::string& cumple : LeeFicha(f, Ficha::Ficha3PTermicos, 4)) EXPECT_EQ(cumple, "Cumple");
    // DBGrid13 and DBGrid16 are the condensation grids of the two methods. Each holds seven rows,
    // each row holds its factor, and none holds "No Cumple".
    for (TDBGrid* rejilla : {f.DBGrid13, f.DBGrid16}) {
      SCOPED_TRACE(rejilla->Name());
      ASSERT_EQ(rejilla->RowCount(), 7);
      for (int fila = 0; fila < 7; ++fila) {
        const std::vector<std::string> textos = rejilla->RowTexts(fila);
        EXPECT_NE(std::find(textos.begin(), textos.end(), factores[static_cast<size_t>(fila)]), textos.end());
        EXPECT_EQ(std::find(textos.begin(), textos.end(), "No Cumple"), textos.end());
      }
    }
    EXPECT_EQ(f.LabelPT->Caption(), "Cumple condensaciones puentes térmicos");
    EXPECT_EQ(f.LabelPTG->Caption(), "Cumple condensaciones puentes térmicos");
    f.PageControl4->SetActivePage(f.TSimplificado);
    f.PageControl6->SetActivePage(f.TCondensacionesS);
    Captura(&f, "HE1-Simplificado-DarValoresAntiguo");
    f.PageControl4->SetActivePage(f.TGeneral);
    f.PageControl5->SetActivePage(f.TCondensacionesG);
    Captura(&f, "HE1-General-DarValoresAntiguo");
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// The project is written with a fixed date, so any difference in the text comes from the check
// itself, including a rerun from the bridge choice.
TEST_F(HE1Test, ACheckChangesNothingThatIsSaved) {
  Principal(3);
  const TDate fecha{2026, 12, 12};
  const std::string antes = EscribeProyecto(*Activo(), fecha);
  EnHE1([&](THE1& f) {
    EXPECT_EQ(EscribeProyecto(*Activo(), fecha), antes);
    TestDriver::ClickItem(f.RGPuentesTermicosIntegrados, 0);
    EXPECT_EQ(EscribeProyecto(*Activo(), fecha), antes);
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

// The print dialog is a test page shown modally and closed by the queued answer; its return reruns
// the reference once.
TEST_F(HE1Test, PrintingOpensTheReportDialogAndTheCheckRunsAgainOnReturn) {
  Principal(1);
  int dialogos = 0;
  Vecinos().MuestraImpresor = [&] {
    ++dialogos;
    TPaginaPrueba* dialogo = nullptr;
    Application->CreateForm(&dialogo);
    dialogo->ShowModal();
    delete dialogo;
  };
  EnHE1([&](THE1& f) {
    const size_t antes = modos.size();
    driver.AnswerModal([](TForm& dialogo) { dialogo.Close(); });
    TestDriver::Click(f.SBImpresor);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(modos.size(), antes + 1) << "the reference run again when the window is back";
    EXPECT_EQ(modos.back(), "Referencia");
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
}

TEST_F(HE1Test, TheSimplifiedReportCopiesTheFormsOfTheActiveBuildingsCheck) {
  Principal(1);
  // AbreDocumento is replaced so that written reports are recorded rather than opened, and it is
  // restored at the end.
  const auto abre = TFormImpresor::AbreDocumento();
  std::vector<std::string> abiertos;
  TFormImpresor::AbreDocumento() = [&](const std::string& ruta) {
    abiertos.push_back(ruta);
    return true;
  };
  // A facade U of 0,9 fails in the building's zone, so the report's last line is the NO CUMPLE
  // verdict.
  uMuro = 0.9f;  // a facade that fails in the building's zone
  EnHE1([&](THE1& f) {
    ASSERT_EQ(f.Evaluado, Activo());
    Application->CreateForm(&Impresor);
    TFormImpresor* d = Impresor;
    d->Show();
    TestDriver::Click(d->BBHE1Simpli);
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(d->Caption(), "Documento escrito");
    EXPECT_EQ(d->CGauge5->Progress(), 100);
    const std::vector<std::string> t = d->Documento()->Textos();
    EXPECT_EQ(t.back(),
              f.LabelG->Caption() == "NO CUMPLE" ? "              NO CUMPLE" : "              CUMPLE");
    EXPECT_EQ(t.back(), "              NO CUMPLE");
    // The forms are the window's: the maximum-values table holds its rows.
    const auto m = LeeFicha(f, Ficha::Ficha1, 0);
    ASSERT_FALSE(m.empty());
    EXPECT_NE(std::find(t.begin(), t.end(), m[0]), t.end());
    // A check that could not be made leaves nothing to print.
    f.Evaluado = nullptr;
    TestDriver::Click(d->BBHE1Simpli);
    EXPECT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(driver.MessageTexts().back(),
              "Abra la ventana HE1 y compruebe en ella el edificio activo antes de imprimir su informe HE1.");
    // The dialog is freed and the global Impresor cleared, so later code does not see a dangling
    // pointer.
    delete d;
    Impresor = nullptr;
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  TFormImpresor::AbreDocumento() = abre;
}

TEST_F(HE1Test, TheGeneralReportComparesTheActiveBuildingWithItsReference) {
  Principal(2);
  const auto abre = TFormImpresor::AbreDocumento();
  std::vector<std::string> abiertos;
  TFormImpresor::AbreDocumento() = [&](const std::string& ruta) {
    abiertos.push_back(ruta);
    return true;
  };
  Edificio* usuario = Activo();
  EnHE1([&](THE1& f) {
    ASSERT_EQ(f.Evaluado, usuario);
    Application->CreateForm(&Impresor);
    TFormImpresor* d = Impresor;
    d->Show();
    ASSERT_TRUE(d->BBHE1Gene->Visible());
    const TDate fecha{2026, 12, 12};
    // The project text before printing, compared after the report is written.
    const std::string antes = EscribeProyecto(*usuario, fecha);
    TestDriver::Click(d->BBHE1Gene);
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(EscribeProyecto(*usuario, fecha), antes) << "printing changes nothing that is saved";
    EXPECT_EQ(d->Caption(), "Documento escrito");
    EXPECT_EQ(d->CGauge5->Progress(), 100);
    EXPECT_EQ(Activo(), usuario) << "the user's building is active after the report";
    const std::vector<std::string> t = d->Documento()->Textos();
    EXPECT_EQ(t.front(), "CUMPLIMIENTO DEL CTE-HE1 (Mediante método general)");
    // The window's percentages and verdicts: 50 / 60 and 2 / 1.
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "% de la demanda de Referencia en calefacción : " +
                            f.LabelDiferenciaCalefaccion->Caption()),
              t.end());
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "Proporción relativa calefacción : " + f.LabelPorcentajeCale->Caption()),
              t.end());
    // The verdict sits third from the end and matches Label16; the last line follows LabelGG.
    EXPECT_EQ(t[t.size() - 3], f.Label16->Caption());
    EXPECT_EQ(t[t.size() - 3], "Cumple");
    EXPECT_EQ(t.back(), f.LabelGG->Caption() == "CUMPLE" ? "Cumple" : "No Cumple");
    // The forms are the window's; the chart is pasted as the window draws it.
    const auto maximos = LeeFicha(f, Ficha::Ficha1, 0);
    ASSERT_FALSE(maximos.empty());
    EXPECT_NE(std::find(t.begin(), t.end(), maximos[0]), t.end());
    int imagenes = 0;
    for (const auto& b : d->Documento()->Bloques()) {
      const auto* p = std::get_if<documento::Parrafo>(&b);
      // Only paragraph blocks are searched; other blocks give an empty list of elements.
      for (const auto& e : p != nullptr ? p->Elementos : std::vector<documento::Elemento>{}) {
        if (const auto* im = std::get_if<documento::Imagen>(&e)) {
          ++imagenes;
          EXPECT_EQ(im->Ancho, f.ChartHE1->Image().width());
          EXPECT_FALSE(im->Png.empty());
        }
      }
    }
    // Exactly one image, the chart at its drawn width, with non-empty PNG data.
    EXPECT_EQ(imagenes, 1);

    // Refused without the window's check of the active building, and without a reference building.
    f.Evaluado = nullptr;
    TestDriver::Click(d->BBHE1Gene);
    EXPECT_EQ(driver.MessageTexts().back(),
              "Abra la ventana HE1 y compruebe en ella el edificio activo antes de imprimir su informe HE1.");
    f.Evaluado = usuario;
    // With the reference building deleted, the button shows MotivoSinInformeHE1General's message,
    // opens nothing and leaves the user's building active.
    Form1->GestorEdif->Delete("Referencia");
    TestDriver::Click(d->BBHE1Gene);
    EXPECT_EQ(driver.MessageTexts().back(), MotivoSinInformeHE1General(Form1->GestorEdif));
    EXPECT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(Activo(), usuario);
    delete d;
    Impresor = nullptr;
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  TFormImpresor::AbreDocumento() = abre;
}

}  // namespace
