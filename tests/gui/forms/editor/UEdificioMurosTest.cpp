// The "Muros" page driven as a user drives it: areas with their parts outside the first plane,
// the three views of a small tertiary building, the type counts, the U values and buried depths,
// and a picture of each view.
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "EnvolventePrueba.h"
#include "gui/forms/editor/UEdificioMuros.h"
#include "gui/platform/ui/TextosCortados.h"

namespace {

// Builds on the envelope fixture, whose Zona, Slot and Cons read the active building's zones, wall
// solutions and construction data.
class MurosTest : public EnvolventeTest {
 protected:
  // Opens the editor on the main window's TSMuros tab and hands the action the typed walls page.
  void EnMuros(std::function<void(TDefEdificio&, TPaginaMuros&)> accion) {
    EnPagina<TPaginaMuros>(&TForm1::TSMuros, std::move(accion));
  }
};

TEST_F(MurosTest, APartOutsideTheFirstPlaneNeverExceedsItsTotal) {
  // The decimal separator is a comma for this test, so the edits show values such as "50,0".
  ScopedDecimalSeparator coma(',');
  EnMuros([&](TDefEdificio& f, TPaginaMuros& p) {
    Captura(&f, "DefEdificio-Muros");
    // Total 50, part 60: one box, both 50.
    TestDriver::Type(p.Edit("AMUROO1"), "50");
    Escribe(p.Edit("AMUROO1Var"), "60", p.Edit("AMUROS1"));
    EXPECT_EQ(p.Edit("AMUROO1")->Text(), "50,0");
    EXPECT_EQ(p.Edit("AMUROO1Var")->Text(), "50,0");
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "El area total es inferior al area fuera del 1º plano de fachada");
    EXPECT_EQ(driver.Messages()[0].caption, "Atención. Se pone como area 1º plano la nueva area total");
    // Equal: no box; a negative total gets the checker's box and 0.
    Escribe(p.Edit("AMUROS1"), "20", p.Edit("AMUROS1Var"));
    Escribe(p.Edit("AMUROS1Var"), "20", p.Edit("AMUROSE1"));
    EXPECT_EQ(driver.Messages().size(), 1u);
    Escribe(p.Edit("AMUROSE1"), "-5", p.Edit("AMUROOL1"));
    EXPECT_EQ(Titulos(driver).back(), "Valor fuera de límites");
    EXPECT_EQ(p.Edit("AMUROSE1")->Text(), "0,0");
    // A point typed while the separator is a comma is still read as 12.5, as the stored value
    // below shows.
    Escribe(p.Edit("AMUROOL1"), "12.5", p.Edit("AMURON1"));
  });
  EXPECT_EQ(Zona(0)->AMUROO1, 50.0f);
  EXPECT_EQ(Zona(0)->AMUROO1Var, 50.0f);
  EXPECT_EQ(Zona(0)->AMUROS1, 20.0f);
  EXPECT_EQ(Zona(0)->AMUROS1Var, 20.0f);
  EXPECT_EQ(Zona(0)->AMUROSE1, 0.0f);
  EXPECT_EQ(Zona(0)->AMUROOL1, 12.5f);
}

TEST_F(MurosTest, LoweringTheCountEmptiesTheDroppedTypesAndRaisingItShowsThemEmpty) {
  ScopedDecimalSeparator coma(',');
  Terciario(2);
  EnMuros([&](TDefEdificio& f, TPaginaMuros& p) {
    // Item index 2 shows three exterior types: box 3 is visible and box 4 is not. The count is the
    // index plus one.
    TestDriver::Pick(p.CBMurosTipo, 2);
    EXPECT_TRUE(p.Caja("GBMurosTipo3")->Visible());
    EXPECT_FALSE(p.Caja("GBMurosTipo4")->Visible());
    Slot(1)->U = 0.8f;
    Slot(1)->Nombre = "Fábrica";
    Zona(0)->AMUROS2 = 10;
    Zona(1)->AMUROS3Var = 4;
    // Dropping to one type resets type 2's solution to "No definido" with U 0. It also zeroes the
    // dropped types' areas in every zone, including zone 1.
    TestDriver::Pick(p.CBMurosTipo, 0);
    EXPECT_FALSE(p.Caja("GBMurosTipo2")->Visible());
    EXPECT_EQ(Slot(1)->Nombre, "No definido");
    EXPECT_EQ(Slot(1)->U, 0.0f);
    EXPECT_EQ(Zona(0)->AMUROS2, 0.0f);
    EXPECT_EQ(Zona(1)->AMUROS3Var, 0.0f) << "every zone, not only the first";
    TestDriver::Pick(p.CBMurosTipo, 2);
    EXPECT_TRUE(p.Caja("GBMurosTipo2")->Visible());
    EXPECT_EQ(p.Edit("NombreMuroExt2")->Text(), "No definido");
    EXPECT_EQ(p.Edit("UMURO2")->Text(), "0,00");
    EXPECT_EQ(p.Edit("AMUROS2")->Text(), "0,0");
    // Other walls 2 to 1: type 2's data go back to a new building's.
    TestDriver::Pick(p.CBMurosOtrosTipo, 1);
    TestDriver::ClickItem(p.RGLNAMuro2, 3);
    TestDriver::Pick(p.CBOriMuroL_N2, 4);
    EXPECT_EQ(Cons().RenovOtroLocal2, 3);
    EXPECT_EQ(Cons().OrientacionOtroLocal2, 4);
    TestDriver::Pick(p.CBMurosOtrosTipo, 0);
    EXPECT_FALSE(p.Caja("GBMurosOtrosTipo2")->Visible());
    EXPECT_EQ(Cons().RenovOtroLocal2, 0);
    EXPECT_EQ(Cons().OrientacionOtroLocal2, 0);
    EXPECT_EQ(Cons().ProfundidadMuroTerreno2, 1.0f);
  });
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(MurosTest, UValuesAndBuriedDepthsAreCheckedAndStoredOnEnteringAndLeaving) {
  ScopedDecimalSeparator coma(',');
  EnMuros([&](TDefEdificio& f, TPaginaMuros& p) {
    // A depth of 0 is refused with its own message, and 1 m is both shown and stored.
    Escribe(p.ProfundidadMuro1, "0", p.Edit("UMURO1"));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "El muro enterrado debe tener una profundidad > 0. Se asigna 1 m");
    EXPECT_EQ(driver.Messages()[0].caption, "Valor incorrecto");
    EXPECT_EQ(p.ProfundidadMuro1->Text(), "1");
    EXPECT_EQ(Cons().ProfundidadMuroTerreno1, 1.0f);
    // A negative depth gets the checker's out-of-bounds box, and 50 is stored instead.
    Escribe(p.ProfundidadMuro1, "-2", p.Edit("UMURO1"));
    EXPECT_EQ(Titulos(driver).back(), "Valor fuera de límites");
    EXPECT_EQ(Cons().ProfundidadMuroTerreno1, 50.0f);
    Escribe(p.Edit("UMURO1"), "0,456", p.Edit("UMUROPI"));
    EXPECT_EQ(Slot(0)->U, 0.456f);
    // "10,5" in UMUROPI leaves solution 9's U at 0 and raises the third message box counted at the
    // end.
    Escribe(p.Edit("UMUROPI"), "10,5", p.Edit("UMURO1"));
    EXPECT_EQ(Slot(9)->U, 0.0f);
    TestDriver::ClickItem(p.RGLNAMuro, 4);
    EXPECT_EQ(Cons().RenovOtroLocal1, 4);
  });
  EXPECT_EQ(driver.Messages().size(), 3u);
}

TEST_F(MurosTest, ATertiaryBuildingShowsTheSumsOrOneZoneAndShowingChangesNothing) {
  ScopedDecimalSeparator coma(',');
  Terciario(3);
  // In the building view the three zone areas are shown as their sum: 10 + 20,5 + 4,2 = 34,7.
  const float valores[3] = {10, 20.5f, 4.2f};
  for (int z = 0; z < 3; ++z) Zona(z)->AMURON1 = valores[z];
  Construccion c = Cons();
  c.NumTiposMurosExt = 4;
  c.NumTiposMurosOtros = 1;
  Activo()->SetConstruccion(c);
  // This snapshot of the whole project is compared after showing each view, proving that showing a
  // view writes nothing.
  const std::string antes = Proyecto();
  EnMuros([&](TDefEdificio& f, TPaginaMuros& p) {
    EXPECT_EQ(Proyecto(), antes) << "the building view's show";
    EXPECT_TRUE(p.RGEdificioMuro->Visible());
    EXPECT_FALSE(f.Recintos()->LVRecintos->Visible());
    EXPECT_EQ(p.Edit("AMURON1")->Text(), "34,7");
    EXPECT_TRUE(p.Edit("AMURON1")->ReadOnly());
    EXPECT_EQ(p.Edit("AMUROE5Var")->Color(), clSilver);
    EXPECT_FALSE(p.Edit("UMURO1")->ReadOnly());
    // Leaving an area edit stores nothing in this view.
    TestDriver::Focus(p.Edit("AMURON1"));
    TestDriver::Focus(p.Edit("AMUROO1"));
    EXPECT_EQ(Proyecto(), antes);
    Captura(&f, "DefEdificio-Muros-Edificio");

    TestDriver::ClickItem(p.RGEdificioMuro, 1);
    EXPECT_EQ(Proyecto(), antes) << "the zone view's show";
    EXPECT_TRUE(f.Recintos()->LVRecintos->Visible());
    // With no row clicked, the zone view shows the first zone's area, 10,0. Clicking row 1 shows
    // the second zone's 20,5.
    EXPECT_EQ(p.Edit("AMURON1")->Text(), "10,0") << "no row clicked: the first zone";
    TestDriver::ClickRow(f.Recintos()->LVRecintos, 1);
    EXPECT_EQ(p.Edit("AMURON1")->Text(), "20,5");
    EXPECT_EQ(Proyecto(), antes);
    // In the zone view the per-type fields are read-only or hidden, since they belong to the
    // building: the U values, depths, buttons and renewal group.
    EXPECT_TRUE(p.Edit("UMUROPI2")->ReadOnly());
    EXPECT_EQ(p.Edit("UMUROPI2")->Color(), clSilver);
    EXPECT_TRUE(p.ProfundidadMuro12->ReadOnly());
    EXPECT_FALSE(p.Boton("SBMuroExt1")->Visible());
    EXPECT_FALSE(p.RGLNAMuro2->Enabled());
    // An area written in the zone view is stored in the selected zone only; zones 0 and 2 keep 0.
    Escribe(p.Edit("AMUROE5"), "7", p.Edit("AMUROE5Var"));
    Captura(&f, "DefEdificio-Muros-Zona");
  });
  EXPECT_EQ(Zona(1)->AMUROE5, 7.0f);
  EXPECT_EQ(Zona(0)->AMUROE5, 0.0f);
  EXPECT_EQ(Zona(2)->AMUROE5, 0.0f);
}

}  // namespace

namespace {

TEST_F(MurosTest, TheFramesStoreWritesWhatTheEditsHoldWithTheViewsRule) {
  ScopedDecimalSeparator coma(',');
  Terciario(2);
  EnMuros([&](TDefEdificio& f, TPaginaMuros& p) {
    // Building view: the areas are sums and are not stored; the U values are.
    p.Edit("UMURO1")->SetText("0,75");
    p.Edit("AMURON1")->SetText("99");
    f.StoreActivePage();
    EXPECT_EQ(Slot(0)->U, 0.75f);
    // In the building view the typed 99 is not stored, because the area there is a sum. The U
    // value typed alongside it is stored.
    EXPECT_EQ(Zona(0)->AMURON1, 0.0f);
    // Zone view of the second zone: its areas are stored.
    TestDriver::ClickItem(p.RGEdificioMuro, 1);
    TestDriver::ClickRow(f.Recintos()->LVRecintos, 1);
    // After picking the zone view and row 1, the same store writes 12 into zone 1 only; zone 0
    // keeps 0.
    p.Edit("AMURON1")->SetText("12");
    f.StoreActivePage();
    EXPECT_EQ(Zona(1)->AMURON1, 12.0f);
    EXPECT_EQ(Zona(0)->AMURON1, 0.0f);
  });
}

// The heads of the two area columns of every exterior type ("Area total (m2)" over the totals,
// "fuera 1ºplano (m2)" over the parts outside the first plane): each as wide and as high as its
// text needs, inside its box, and apart from the other head and from every other control of the
// box (the solution's name above, the area edits below).
TEST_F(MurosTest, TheAreaColumnsHeadsAreWholeAndApart) {
  ScopedDecimalSeparator coma(',');
  EnMuros([&](TDefEdificio& f, TPaginaMuros& p) {
    // Item index 4 shows all five exterior types.
    TestDriver::Pick(p.CBMurosTipo, 4);  // the five exterior types
    Captura(&f, "DefEdificio-Muros-CincoTipos");
    for (int t = 1; t <= 5; ++t) {
      TGroupBox* caja = p.Caja("GBMurosTipo" + std::to_string(t));
      ASSERT_TRUE(caja->Widget()->isVisible()) << t;
      SCOPED_TRACE(caja->Caption());
      std::vector<const QLabel*> cabeceras;
      for (const char* texto : {"Area total (m2)", "fuera 1ºplano (m2)"}) {
        const QLabel* cabecera = nullptr;
        // When two labels carry the same text in one box, the last one found is the one checked.
        for (const QLabel* l : caja->Widget()->findChildren<QLabel*>())
          if (l->text() == QString::fromUtf8(texto)) cabecera = l;
        ASSERT_NE(cabecera, nullptr) << texto;
        cabeceras.push_back(cabecera);
      }
      for (const QLabel* cabecera : cabeceras) {
        const std::string texto = cabecera->text().toStdString();
        const QFontMetrics fm(cabecera->font());
        const QRect donde = cabecera->geometry();
        // The head's box must be at least as wide as the text's advance and as high as the font,
        // in its own font, so no letter is cut off.
        EXPECT_GE(donde.width(), fm.horizontalAdvance(cabecera->text())) << texto;
        EXPECT_GE(donde.height(), fm.height()) << texto;
        EXPECT_TRUE(caja->Widget()->contentsRect().contains(donde)) << texto << " runs out of its box";
        // Every other visible child of the box counts, labels included. Hidden widgets and the
        // head itself are skipped.
        for (const QObject* o : caja->Widget()->children()) {
          const auto* otro = qobject_cast<const QWidget*>(o);
          if (otro == nullptr || otro == cabecera || !otro->isVisible()) continue;
          const auto* rotulo = qobject_cast<const QLabel*>(otro);
          EXPECT_FALSE(otro->geometry().intersects(donde))
              << texto << " (" << donde.top() << ".." << donde.bottom() << ") over "
              << textos_cortados::Nombre(otro, rotulo != nullptr ? rotulo->text() : QString()) << " ("
              << otro->geometry().top() << ".." << otro->geometry().bottom() << ")";
        }
      }
    }
  });
}

}  // namespace
