// The "Ciudad/Entorno" page driven as a user drives it: province, city, "Otra", altitude bands,
// the map, the obstacles and the sun-path chart; and what reaches the building.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "EditorPrueba.h"

#include "core/model/Registros.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"

namespace {

// Each test runs against the active building that the fixture provides. The helpers open the
// editor on the location tab and read back what the building has stored.
class LocalidadTest : public EditorTest {
 protected:
  // Opens the editor on the main window's TSLocalidad tab and passes the editor and its location
  // page to the action. AlTitulo then sends the editor to the title page, so any check after this
  // call reads what the editor stored.
  void EnLocalidad(std::function<void(TDefEdificio&, TPaginaLocalidad&)> accion) {
    TForm1* form = Principal();
    EnElEditor(form->TSLocalidad, [&](TDefEdificio& f) {
      accion(f, *f.Localidad());
      AlTitulo(f);
    });
  }
  // A name missing from the list gives a negative index and fails here. The ASSERT only returns
  // from this helper, so the calling test goes on with the city unchanged.
  static void EligeCiudad(TPaginaLocalidad& l, const std::string& ciudad) {
    const int i = l.CBCiudad->Items().IndexOf(ciudad);
    ASSERT_GE(i, 0) << ciudad;
    TestDriver::Pick(l.CBCiudad, i);
  }
  // Reads the active building's stored location, not the page's edits. The tests call it after the
  // editor has closed to see what was stored.
  Localizacion Loc() { return Activo()->GetLocalizacion(); }
  // The mouse moved over a control's pixel with no button pressed.
  static void MueveRaton(TControl* control, int x, int y) {
    // The same point is given as both positions, with no button held, as a plain hover would send.
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // sendEvent delivers the event at once, so the page's reaction to the hover is in place before
    // the caller's next line double-clicks.
    QCoreApplication::sendEvent(control->Widget(), &e);
  }
};

TEST_F(LocalidadTest, ShowsTheStoredLocationAndAProvinceLoadsItsCapital) {
  EnLocalidad([&](TDefEdificio& f, TPaginaLocalidad& l) {
    EXPECT_EQ(l.CBProvincia->Text(), "VALENCIA");
    EXPECT_EQ(l.CBCiudad->Text(), "Valencia");
    EXPECT_EQ(l.EZT->Text(), Loc().ZonaClimatica);
    EXPECT_EQ(l.CBProvincia->Items().Count(), 52);
    EXPECT_TRUE(l.Image15->Visible());
    EXPECT_FALSE(l.GBEntorno->Visible());
    EXPECT_TRUE(l.Easnm->ReadOnly());
    EXPECT_FALSE(l.Image15->Picture().Empty());
    Captura(&f, "DefEdificio-CiudadEntorno");

    // Picking a province loads its capital, and with it the capital's altitude, latitude and
    // zones, as the expectations on the next lines show.
    TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf("MADRID"));
    EXPECT_EQ(l.CBCiudad->Text(), "Madrid");
    EXPECT_EQ(l.Easnm->Text(), "589");
    EXPECT_EQ(l.Elatitud->Text(), "40,41");
    EXPECT_EQ(l.EZR->Text(), "III");
    EXPECT_EQ(l.EZT->Text(), "D3");
    EXPECT_EQ(l.ELocalidad->Text(), "Madrid");
    // Putting the focus on the radio group leaves the last edit first, so its exit handler runs
    // before the tab change stores the page.
    TestDriver::Focus(l.RGEntorno);
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);  // the tab is left: the location is stored
  });
  EXPECT_EQ(Loc().IndiceProvincia, 31);
  EXPECT_EQ(Loc().Localidad, "Madrid");
  EXPECT_EQ(Loc().Altitud, 589);
  EXPECT_FLOAT_EQ(Loc().Latitud, 40.41f);
  EXPECT_EQ(Loc().ZonaClimatica, "D3");
  // The edit showed "III" while the stored radiation zone reads 2, so the page and the building
  // hold this zone in different forms.
  EXPECT_EQ(Loc().ZonaRadiacion, 2);
  // No message box was raised on the way.
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(LocalidadTest, CitiesTakeTheZoneOfTheirAltitudeBandAndOtraTakesTheTypedAltitude) {
  EnLocalidad([&](TDefEdificio&, TPaginaLocalidad& l) {
    // The zone comes from the city's height above its province's capital. Buñol, at 344 m above,
    // falls in the 200–400 band and gets C3.
    EligeCiudad(l, "Buñol");  // 344 m above the capital: C200400
    EXPECT_EQ(l.EZT->Text(), "C3");
    EligeCiudad(l, "Ayora");  // 588 m above: C400600
    EXPECT_EQ(l.EZT->Text(), "D2");
    EligeCiudad(l, "Canet d'En Berenguer");  // a name with a quote filters as written
    EXPECT_EQ(l.Easnm->Text(), "10");
    EXPECT_EQ(l.EZT->Text(), "B3");

    // "Otra" unlocks the altitude and shows the radiation-zone list. It resets the altitude to 0
    // but leaves the zone as it was until an altitude is typed.
    EligeCiudad(l, "Otra");
    EXPECT_FALSE(l.Easnm->ReadOnly());
    EXPECT_TRUE(l.CBZonaRad->Visible());
    EXPECT_EQ(l.Easnm->Text(), "0");
    EXPECT_EQ(l.EZT->Text(), "B3") << "the zone of the altitude still shown before";
    Escribe(l.Easnm, "1008", l.Elatitud);  // 1000 m above the capital
    EXPECT_EQ(l.EZT->Text(), "E1");
    // The band edge traced: 192 m above the capital keeps B3, while 200 m gives C3. A height
    // exactly on a band's lower bound belongs to that band.
    Escribe(l.Easnm, "200", l.Elatitud);  // 192 m above
    EXPECT_EQ(l.EZT->Text(), "B3");
    Escribe(l.Easnm, "208", l.Elatitud);  // 200 m above
    EXPECT_EQ(l.EZT->Text(), "C3");
    Escribe(l.ELocalidad, "Mi pueblo", l.Elatitud);
    // Item 1 of this list is stored as radiation zone 1, as the check after the editor closes
    // shows.
    TestDriver::Pick(l.CBZonaRad, 1);
    TestDriver::Focus(l.RGEntorno);
    TestDriver::ClickTab(l.Hoja()->PageControl(), DefEdificio->TSGlobales);
  });
  EXPECT_EQ(Loc().Localidad, "Mi pueblo");
  EXPECT_EQ(Loc().Altitud, 208);
  EXPECT_EQ(Loc().ZonaClimatica, "C3");
  EXPECT_EQ(Loc().ZonaRadiacion, 1);
}

TEST_F(LocalidadTest, ABadAltitudeOrLatitudeGetsTheCheckersDefaultAndTheRestIsStored) {
  TForm1* form = Principal();
  // The building gets a hot-water service so the save is not refused. Saving from the stub below
  // succeeds without writing a file.
  AnadeServicio(Activo(), "Si", "No");
  Vecinos().GuardaProyecto = [] { return true; };
  EnElEditor(form->TSLocalidad, [&](TDefEdificio& f) {
    TPaginaLocalidad& l = *f.Localidad();
    EligeCiudad(l, "Otra");
    TestDriver::Type(l.ELocalidad, "Mi pueblo");
    // Typed and saved at once: the toolbar's buttons take no focus, so no edit was left.
    TestDriver::Type(l.Elatitud, "norte");
    TestDriver::Click(f.SBGuardar);
    // The unreadable latitude is replaced by 40,00 and raises a message box. The altitude below
    // does the same with 0, which gives the two messages counted after the editor closes.
    EXPECT_EQ(l.Elatitud->Text(), "40,00");
    TestDriver::Type(l.Easnm, "alto");
    TestDriver::Click(f.SBGuardar);
    EXPECT_EQ(l.Easnm->Text(), "0");
    AlTitulo(f);
  });
  EXPECT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(Loc().Localidad, "Mi pueblo");
  EXPECT_EQ(Loc().Latitud, 40.0f);
  EXPECT_EQ(Loc().Altitud, 0);
}

TEST_F(LocalidadTest, TheMapPicksTheProvinceUnderTheMouse) {
  EnLocalidad([&](TDefEdificio& f, TPaginaLocalidad& l) {
    struct Caso {
      int x, y;
      const char* provincia;
    };
    // Each double click picks the province under the last hover. After the loop the second case, A
    // Coruña, is left picked with its capital loaded.
    for (const Caso& c : {Caso{610, 145, "BARCELONA"}, Caso{158, 20, "A CORUÑA"}}) {
      MueveRaton(l.Image15, c.x, c.y);
      TestDriver::DoubleClick(l.Image15);
      EXPECT_EQ(l.CBProvincia->Text(), c.provincia);
    }
    EXPECT_EQ(l.CBCiudad->Text(), "A Coruña");
    EXPECT_EQ(l.EZT->Text(), "C1");
    // One pixel to the left lies outside every province. EditComodin then shows -1, and a double
    // click there leaves the pick as it was.
    MueveRaton(l.Image15, 157, 20);
    EXPECT_EQ(f.EditComodin->Text(), "-1");
    TestDriver::DoubleClick(l.Image15);
    EXPECT_EQ(l.CBProvincia->Text(), "A CORUÑA") << "a double click outside every province changes nothing";
  });
}

// A province double-clicked on the map is stored as a pick from the list is, whatever had the
// focus: the map takes none, so arriving from another tab (the focus on the tab row) and leaving
// again used to drop it. The capital comes with the fixed state of the entries, and the page
// shows the new place when visited again.
TEST_F(LocalidadTest, AProvinceDoubleClickedOnTheMapIsStoredWhateverHadTheFocus) {
  struct Caso {
    const char* nombre;
    std::function<void(TDefEdificio&, TPaginaLocalidad&)> antes;  // where the focus is left
  };
  const std::vector<Caso> casos = {
      {"from another tab", [](TDefEdificio&, TPaginaLocalidad&) {}},
      {"the city \"Otra\" picked before",
       [](TDefEdificio&, TPaginaLocalidad& l) {
         TestDriver::Pick(l.CBCiudad, l.CBCiudad->Items().IndexOf("Otra"));
         TestDriver::Focus(l.RGEntorno);
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TForm1* form = Principal();
    std::string zona;
    // The editor opens on the Globales tab and is switched to Localidad by clicking its tab.
    // Nothing on the page holds the focus when the first case double-clicks the map.
    EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
      TPaginaLocalidad& l = *f.Localidad();
      TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
      caso.antes(f, l);
      TestDriver::MouseMove(l.Image15, 300, 340);  // over Sevilla
      TestDriver::DoubleClickAt(l.Image15, 300, 340);
      EXPECT_EQ(l.CBProvincia->Text(), "SEVILLA");
      EXPECT_EQ(l.CBCiudad->Text(), "Sevilla");
      EXPECT_TRUE(l.Easnm->ReadOnly());
      EXPECT_FALSE(l.CBZonaRad->Visible());
      Captura(&f, "DefEdificio-CiudadEntorno-Mapa");
      zona = l.EZT->Text();
      TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
      TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
      EXPECT_EQ(l.CBProvincia->Text(), "SEVILLA") << "shown again when the tab is visited again";
      EXPECT_EQ(l.EZT->Text(), zona);
      AlTitulo(f);
    });
    EXPECT_EQ(Loc().IndiceProvincia, 42);
    EXPECT_EQ(Loc().Localidad, "Sevilla");
    EXPECT_EQ(Loc().ZonaClimatica, zona);
    EXPECT_TRUE(driver.Messages().empty());
    // The forms are destroyed so the next case starts from a newly opened editor.
    Application->DestroyForms();
  }
}

TEST_F(LocalidadTest, LeavingAnObstacleEditStoresAllTenAndLettersGetTheDefault) {
  EnLocalidad([&](TDefEdificio& f, TPaginaLocalidad& l) {
    // Item 1 of the surroundings group shows the obstacle panel and hides the map.
    TestDriver::ClickItem(l.RGEntorno, 1);
    EXPECT_TRUE(l.GBEntorno->Visible());
    EXPECT_TRUE(l.Pentorno->Visible());
    EXPECT_FALSE(l.Image15->Visible());
    Escribe(l.EEntorno[0], "12,5", l.EEntorno[1]);
    // The letters are refused with one message box and replaced by 50,0. SombraOd stores that
    // default while SombraOh keeps 12,5.
    Escribe(l.EEntorno[1], "veinte", l.EEntorno[2]);
    EXPECT_EQ(l.EEntorno[0]->Text(), "12,5");
    EXPECT_EQ(l.EEntorno[1]->Text(), "50,0");
    Captura(&f, "DefEdificio-CiudadEntorno-Sombras");
  });
  EXPECT_EQ(Activo()->GetObstaculosRemotos().SombraOh, 12.5f);
  EXPECT_EQ(Activo()->GetObstaculosRemotos().SombraOd, 50.0f);
  EXPECT_EQ(driver.Messages().size(), 1u);
}

TEST_F(LocalidadTest, TheSunPathChartHasEighteenSeriesAndHidesOnACloseRequest) {
  EnLocalidad([&](TDefEdificio& f, TPaginaLocalidad& l) {
    TestDriver::Click(l.BBPosicionSol);
    ASSERT_TRUE(l.ChartSombras->Visible());
    // The count is asserted, not just expected, because the lines after it index the series list.
    ASSERT_EQ(l.ChartSombras->SeriesCount(), 18);
    const TChartSeries* junio = l.ChartSombras->Series(0);
    EXPECT_EQ(junio->Title(), "Junio");
    EXPECT_GT(junio->Count(), 100);
    EXPECT_EQ(junio->YValue(0), 0.0);
    EXPECT_EQ(junio->ValueColor(0), clBlue);
    EXPECT_EQ(static_cast<const TLineSeries*>(l.ChartSombras->Series(7))->LinePenStyle(), psDot);
    Captura(&f, "DefEdificio-ChartSombras");
    // The close box only asks to close. CloseModal returning false shows the window stayed open,
    // with the chart hidden instead.
    TestDriver::CloseBox(&f);
    EXPECT_FALSE(f.CloseModal());
    EXPECT_FALSE(l.ChartSombras->Visible());
    TestDriver::Click(l.BBPosicionSol);
    // The chart's own hide button does the same as the close request.
    TestDriver::Click(l.BBOcultarPosicionSol);
    EXPECT_FALSE(l.ChartSombras->Visible());
  });
}

}  // namespace
