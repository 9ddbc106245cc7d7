// A user who types letters in "Suelo habitable" leaves the building without floor area: the
// value checker puts 0, and every path that would rate the building says why instead, in one
// Spanish message that names the missing value, with no class and no label: the results window,
// printing (from the results and the HE1 windows), the improvement study and the HE1 check. The
// same for a building without volume or whose run gave no valid figure, and then no figure of the
// run is shown either. Pictures of the results and HE1 pages are saved under $TALVO_CAPTURAS.
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Recinto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

class SinSuperficieTest : public RecorridoPrueba {
 protected:
  // The program started with both HE1 methods and a new project given, on "Equipos", the
  // hot-water service without which nothing is rated or printed at all.
  TForm1* NuevoConACS() {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    form->RGHE1->SetItemIndex(3);  // both HE1 methods
    form->ApplyFormaTrabajo();
    TestDriver::Click(form->SBNuevo);
    driver.ClearMessages();
    En<TTEquipos>(
        "Equipos",
        [&](TTEquipos& f) {
          TestDriver::ClickItem(f.Control<TRadioGroup>("RGACSComb"), 0);
          TestDriver::Click(f.BBNuevoServicioEquipo);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
    EXPECT_EQ(Mensajes(), "");
    return form;
  }
  // Types `texto` into a field of the building editor's "Global" page, moves on to `siguiente`
  // and leaves the editor, as the user does.
  void EnGlobal(TForm1* form, TEdit* TPaginaGlobal::*campo, const std::string& texto,
                TEdit* TPaginaGlobal::*siguiente) {
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
          Escribe(f.Global()->*campo, texto, f.Global()->*siguiente);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  }
  // Whether some message shown so far names the missing floor area; the list is then emptied.
  bool AvisoSinSuperficie() {
    bool visto = false;
    for (const ShownMessage& m : driver.Messages())
      if (m.text.find("superficie útil habitable") != std::string::npos) visto = true;
    driver.ClearMessages();
    return visto;
  }
};

TEST_F(SinSuperficieTest, LettersInTheFloorAreaLeaveTheBuildingUnratedEverywhereWithTheReason) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = NuevoConACS();

  // Letters in "Suelo habitable": the value checker puts 0.
  EnGlobal(form, &TPaginaGlobal::ESAcond, "cien", &TPaginaGlobal::EVAcond);
  driver.ClearMessages();
  ASSERT_EQ(Activo()->GetRecinto(0)->Superficie, 0.0f);

  // "Resultados": the reason in place of the six scales; no letter, no arrow, no class colour.
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        ASSERT_TRUE(r.LSinCalificar->Visible());
        EXPECT_NE(r.LSinCalificar->Caption().find("superficie útil habitable"), std::string::npos)
            << r.LSinCalificar->Caption();
        EXPECT_NE(r.LSinCalificar->Caption().find("Suelo habitable"), std::string::npos);
        for (const TResultadosT::Escala& s : r.Escalas) {
          EXPECT_FALSE(s.Panel->Visible());
          EXPECT_FALSE(s.Flecha->Visible());
          EXPECT_EQ(s.Letra->Caption(), "");
        }
        EXPECT_EQ(r.Label376->Caption(), "-");
        Captura(&r, "ResultadosT-Resultados-SinSuperficie");

        // Printing from here is refused with the reason; no report dialog opens (the driver
        // would refuse a window it was not told of).
        TestDriver::Click(r.SBImpresor);
        EXPECT_TRUE(AvisoSinSuperficie());

        // The improvement study is not run: its message says why.
        TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
        driver.ClearMessages();
        TestDriver::Click(r.BBAnalisisTotal);
        EXPECT_TRUE(AvisoSinSuperficie());
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  driver.ClearMessages();

  // The HE1 window: the reason in place of the forms and verdicts.
  En<THE1>(
      "HE1",
      [&](THE1& h) {
        ASSERT_TRUE(h.LSinCalificar->Visible());
        EXPECT_NE(h.LSinCalificar->Caption().find("superficie útil habitable"), std::string::npos);
        EXPECT_FALSE(h.PageControl4->Visible());
        EXPECT_EQ(h.Evaluado, nullptr);
        Captura(&h, "HE1-SinSuperficie");
        // Printing from the HE1 window is refused too.
        driver.ClearMessages();
        TestDriver::Click(h.SBImpresor);
        EXPECT_TRUE(AvisoSinSuperficie());
        TestDriver::ClickTab(h.PageControl1, h.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  driver.ClearMessages();

  // A floor area typed again: the building is rated, the results show its class.
  EnGlobal(form, &TPaginaGlobal::ESAcond, "100", &TPaginaGlobal::EVAcond);
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        EXPECT_FALSE(r.LSinCalificar->Visible());
        EXPECT_TRUE(r.Escalas[5].Panel->Visible());
        EXPECT_NE(r.Escalas[5].Letra->Caption(), "");
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_EQ(Mensajes(), "");
}

// A floor area typed too small for a building: 1E-30 m2 was rated "G 1,3958E33", 1E-37 m2 "A 4,2"
// (its balance overflowed into a zone without load) and 0,5 m2 "G 2782,8". Below 1 m2 the results
// panel and the HE1 window give the reason, naming "Suelo habitable"; 1 m2 is rated.
TEST_F(SinSuperficieTest, AFloorAreaBelowOneSquareMetreIsNotRatedAndTheFieldIsNamed) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = NuevoConACS();
  const struct {
    const char* tecleado;  // in "Suelo habitable", m2
    bool calificado;
  } casos[] = {{"1E-37", false}, {"1E-30", false}, {"0,5", false}, {"1", true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tecleado);
    EnGlobal(form, &TPaginaGlobal::ESAcond, k.tecleado, &TPaginaGlobal::EVAcond);
    driver.ClearMessages();
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          EXPECT_EQ(r.LSinCalificar->Visible(), !k.calificado);
          EXPECT_EQ(r.Escalas[5].Panel->Visible(), k.calificado);
          if (!k.calificado) {
            EXPECT_NE(
                r.LSinCalificar->Caption().find("(\"Suelo habitable\" en la página \"Global\") es menor "
                                                "de 1 m2"),
                std::string::npos)
                << r.LSinCalificar->Caption();
            EXPECT_EQ(r.Label376->Caption(), "-");
            Captura(&r, std::string("ResultadosT-Resultados-Suelo-") + k.tecleado);
          }
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    En<THE1>(
        "HE1",
        [&](THE1& h) {
          EXPECT_EQ(h.LSinCalificar->Visible(), !k.calificado);
          EXPECT_EQ(h.PageControl4->Visible(), k.calificado);
          TestDriver::ClickTab(h.PageControl1, h.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
    driver.ClearMessages();
  }
}

// A building whose last run cannot be rated: the results window gives the reason and no figure of
// the run (it showed "Demanda bruta ACS" and "Demanda no abastecida" beside the reason), and the
// HE1 window gives the reason and no verdict (it checked only the building's data, and its general
// method read "NAN" and "Cumple"). Two ways: a volume of 0 typed in "Volumen total", and a run
// whose heating demand came out not a number (the program's calculation, its heating figures
// then spoiled, as a floor area of almost nothing spoiled them). Pictures of both windows are
// saved under $TALVO_CAPTURAS.
TEST_F(SinSuperficieTest, AnUnratedRunShowsItsReasonAndNoFigureOrVerdict) {
  ScopedDecimalSeparator coma(',');
  bool estropea = false;  // the run's heating figures are spoiled
  const auto calculaPrograma = VecinosDelPrograma().Calcula;
  Vecinos().Calcula = [&](Edificio* e, Registrador& registro, const std::string& modo) {
    calculaPrograma(e, registro, modo);
    if (!estropea || modo != "Todo" || e->GetCalculo() == nullptr) return;
    BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
    b.DemandaCalef[0] = b.EmisionesCalef[0] = std::numeric_limits<float>::quiet_NaN();
    e->GetCalculo()->SetBaseCalculo(b);
  };
  TForm1* form = NuevoConACS();

  const struct {
    const char* nombre;
    const char* volumen;  // typed in "Volumen total", m3
    bool estropea;
    const char* motivo;
  } casos[] = {
      {"SinVolumen", "0", false, "falta el volumen habitable"},
      {"CalculoSinValor", "300", true, "el cálculo no da un valor válido de la demanda de calefacción"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    estropea = k.estropea;
    EnGlobal(form, &TPaginaGlobal::EVAcond, k.volumen, &TPaginaGlobal::ESAcond);
    driver.ClearMessages();

    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          ASSERT_TRUE(r.LSinCalificar->Visible());
          EXPECT_NE(r.LSinCalificar->Caption().find(k.motivo), std::string::npos)
              << r.LSinCalificar->Caption();
          for (const TResultadosT::Escala& s : r.Escalas) {
            EXPECT_FALSE(s.Panel->Visible());
            EXPECT_FALSE(s.Flecha->Visible());
          }
          // No figure of the run: neither the gross hot-water demand nor an unserved demand.
          EXPECT_EQ(r.LabelBrutaACS->Caption(), "");
          for (TLabel* l : {r.LDemandaNoACS, r.LDemandaNoCalor, r.LDemandaNoFrio})
            EXPECT_FALSE(l->Visible()) << l->Caption();
          // The hot-water heater's fuel describes the equipment: it stays.
          EXPECT_TRUE(r.LCombACS->Visible());
          Captura(&r, std::string("ResultadosT-Resultados-") + k.nombre);
          // "Ver detalle" shows no monthly figures: it says why.
          driver.ClearMessages();
          TestDriver::Click(r.BBVerdetalle);
          EXPECT_FALSE(r.PanelDetalle->Visible());
          EXPECT_NE(Mensajes().find(k.motivo), std::string::npos);
          // "Análisis": the reason in place of the shares of its emissions.
          TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
          EXPECT_TRUE(r.LSinCalificarAnalisis->Visible());
          EXPECT_NE(r.LSinCalificarAnalisis->Caption().find(k.motivo), std::string::npos);
          for (TControl* c : std::initializer_list<TControl*>{r.PanelCalefaccion, r.PanelRefrigeracion,
                                                              r.PanelTotal, r.Chart1, r.Chart2, r.Chart4})
            EXPECT_FALSE(c->Visible()) << c->Name();
          Captura(&r, std::string("ResultadosT-Analisis-") + k.nombre);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    driver.ClearMessages();

    En<THE1>(
        "HE1",
        [&](THE1& h) {
          ASSERT_TRUE(h.LSinCalificar->Visible());
          EXPECT_NE(h.LSinCalificar->Caption().find(k.motivo), std::string::npos)
              << h.LSinCalificar->Caption();
          EXPECT_FALSE(h.PageControl4->Visible());
          EXPECT_EQ(h.Evaluado, nullptr);
          Captura(&h, std::string("HE1-") + k.nombre);
          TestDriver::ClickTab(h.PageControl1, h.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
    driver.ClearMessages();
  }

  // A sound run again: the panel shows its class and figures, the HE1 window its verdicts.
  estropea = false;
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        EXPECT_FALSE(r.LSinCalificar->Visible());
        EXPECT_NE(r.LabelBrutaACS->Caption(), "");
        TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
        EXPECT_FALSE(r.LSinCalificarAnalisis->Visible());
        EXPECT_TRUE(r.Chart1->Visible());
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  En<THE1>(
      "HE1",
      [&](THE1& h) {
        EXPECT_FALSE(h.LSinCalificar->Visible());
        EXPECT_TRUE(h.PageControl4->Visible());
        EXPECT_NE(h.LabelGG->Caption(), "");
        TestDriver::ClickTab(h.PageControl1, h.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  EXPECT_EQ(Mensajes(), "");
}

}  // namespace
