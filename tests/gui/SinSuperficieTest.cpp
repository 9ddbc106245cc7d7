// A user who types letters in "Suelo habitable" leaves the building without floor area: the
// value checker puts 0, and every path that would rate the building says why instead, in one
// Spanish message that names the missing value, with no class and no label: the results window,
// printing (from the results and the HE1 windows), the improvement study and the HE1 check. Pictures of the
// results and HE1 pages are saved under $TALVO_CAPTURAS.
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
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
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->RGHE1->SetItemIndex(3);  // both HE1 methods
  form->ApplyFormaTrabajo();
  TestDriver::Click(form->SBNuevo);
  driver.ClearMessages();

  // A hot-water service, without which nothing is rated or printed at all.
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        TestDriver::ClickItem(f.Control<TRadioGroup>("RGACSComb"), 0);
        TestDriver::Click(f.BBNuevoServicioEquipo);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  EXPECT_EQ(Mensajes(), "");

  // Letters in "Suelo habitable": the value checker puts 0.
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
        Escribe(f.Global()->ESAcond, "cien", f.Global()->EVAcond);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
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
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
        Escribe(f.Global()->ESAcond, "100", f.Global()->EVAcond);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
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

}  // namespace
