// The "Global" page driven as a user drives it: the HS3 proposal and the final rate, the use and
// the typology count, the thermal-bridge options and their panel, pillars, slab and hygrometry.
#include <QFontMetrics>
#include <QWidget>

#include "EditorPrueba.h"

#include "core/model/Registros.h"

namespace {

// The fixture opens the editor on "Global" and reads the ventilation and construction records of
// the active building.
class GlobalTest : public EditorTest {
 protected:
  // Opens the editor on "Global" and runs `accion` with the page; leaves for the title page.
  void EnGlobal(std::function<void(TDefEdificio&, TPaginaGlobal&)> accion) {
    TForm1* form = Principal();
    EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
      accion(f, *f.Global());
      AlTitulo(f);
    });
  }
  // Types the six values of a typology into its edits, leaving each edit.
  static void Tipologia(TPaginaGlobal& g, int t, const std::vector<std::string>& valores) {
    // An empty value skips its edit and leaves what it held; each typed edit is left for Enrenov,
    // so the page's checker runs on leaving.
    for (int c = 0; c < 6; ++c) {
      if (!valores[static_cast<size_t>(c)].empty())
        Escribe(g.ETipologia[t][c], valores[static_cast<size_t>(c)], g.Enrenov);
    }
  }
  // Vent and Cons read the active building again on each call, so a check made after a page action
  // sees what the page stored.
  Ventilacion Vent() { return Activo()->GetVentilacion(); }
  Construccion Cons() { return Activo()->GetConstruccion(); }
};

TEST_F(GlobalTest, TheHS3ProposalFollowsTheTypologiesAndTheVolume) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    EXPECT_EQ(g.LabelRenov->Caption(), "0,30") << "design typology, 300 m3";
    // The dwelling count is left as it is; the other five values raise the proposal from 0,30 to
    // 0,60.
    Tipologia(g, 0, {"", "2", "1", "1", "2", "10"});
    EXPECT_EQ(g.LabelRenov->Caption(), "0,60");

    // A block with two typologies and 600 m3.
    TestDriver::Pick(g.CBUso, 1);
    EXPECT_TRUE(g.CBTipologia->Visible());
    TestDriver::Pick(g.CBTipologia, 1);
    EXPECT_TRUE(g.GBTipo[1]->Visible());
    EXPECT_FALSE(g.GBTipo[2]->Visible());
    Tipologia(g, 0, {"4", "2", "1", "1", "1", "5"});
    Tipologia(g, 1, {"2", "1", "0", "0", "1", "5"});
    Escribe(g.EVAcond, "600", g.Enrenov);
    EXPECT_EQ(g.LabelRenov->Caption(), "1,26");
    EXPECT_EQ(Vent().UltimaTipologia, 1);
    EXPECT_EQ(Vent().Tipologia2.NumViviendas, 2);
    // The conditioned volume typed on the page goes to zone 0's Volumen.
    EXPECT_EQ(Activo()->GetRecinto(0)->Volumen, 600.0f);

    // A volume of 0 gives 0, and "Aceptar" stores it.
    Escribe(g.EVAcond, "0", g.Enrenov);
    // A volume of 0 gives a proposal of 0,00; accepting it stores 0 and marks the rate as HS3.
    EXPECT_EQ(g.LabelRenov->Caption(), "0,00");
    TestDriver::Click(g.BBAceptarPuentes);
    EXPECT_EQ(Vent().RenovacionesHora, 0.0f);
    EXPECT_EQ(Vent().CalcularRenovHS3, "Si");
  });
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(GlobalTest, LettersShowADashWhileTypingAndTheCheckersDefaultOnLeaving) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    TestDriver::Type(g.ETipologia[0][1], "dos");
    // While letters stand in a count, the proposal shows "-"; on leaving, the checker puts back 1
    // and shows a range message.
    EXPECT_EQ(g.LabelRenov->Caption(), "-");
    TestDriver::Focus(g.Enrenov);
    EXPECT_EQ(g.ETipologia[0][1]->Text(), "1");
    // A real where a count is wanted is rounded to the nearest whole number, and told.
    Escribe(g.ETipologia[0][4], "2,5", g.Enrenov);
    EXPECT_EQ(g.ETipologia[0][4]->Text(), "3");
    // Letters for the kitchen area give 10,0 and the third message.
    Escribe(g.ETipologia[0][5], "cocina", g.Enrenov);
    EXPECT_EQ(g.ETipologia[0][5]->Text(), "10,0");
  });
  ASSERT_EQ(driver.Messages().size(), 3u);
  EXPECT_EQ(driver.Messages()[0].text.rfind("El valor debe estar entre ", 0), 0u)
      << driver.Messages()[0].text;
  EXPECT_EQ(driver.Messages()[1].text, "El valor debe ser un número entero. Se toma un valor de 3  .");
  EXPECT_EQ(driver.Messages()[2].text.rfind("El valor debe estar entre ", 0), 0u)
      << driver.Messages()[2].text;
  // Column 4 is the number of bathrooms (2,5 rounded to 3), column 1 the double bedrooms and
  // column 5 the kitchen area.
  EXPECT_EQ(Vent().Tipologia1.NumBanos, 3);
  EXPECT_EQ(Vent().Tipologia1.NumDormitoriosDobles, 1);
  EXPECT_EQ(Vent().Tipologia1.SuperficieCocinas, 10.0f);
}

TEST_F(GlobalTest, AcceptingAProposalAboveTheLimitGivesTheDefaultRateMarkedAsHS3) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    Escribe(g.EVAcond, "7,2", g.Enrenov);  // 25 l/s x 3.6 / 7.2 = 12.5 changes an hour
    EXPECT_EQ(g.LabelRenov->Caption(), "12,50");
    // A proposal of 12,50 is above the limit, so accepting it stores 0,50 with the HS3 mark and
    // one message box.
    TestDriver::Click(g.BBAceptarPuentes);
    EXPECT_EQ(g.Enrenov->Text(), "0,50");
  });
  EXPECT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(Vent().RenovacionesHora, 0.5f);
  EXPECT_EQ(Vent().CalcularRenovHS3, "Si");
}

// The rate is marked as the HS3 proposal while it is the accepted one: entering and leaving it,
// with the keyboard or with a click, keeps the mark (and the certificate's HS3 data); a rate the
// user types takes it off.
TEST_F(GlobalTest, OnlyATypedRateTakesOffTheHS3Mark) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    TestDriver::Click(g.BBAceptarPuentes);
    EXPECT_EQ(Vent().CalcularRenovHS3, "Si");
    // Focus moving through the rate without typing keeps "Si"; a click on it with nothing typed
    // does too.
    TestDriver::Focus(g.Enrenov);
    TestDriver::Focus(g.EVAcond);
    EXPECT_EQ(Vent().CalcularRenovHS3, "Si") << "entering with the keyboard";
    TestDriver::Click(g.Enrenov);
    TestDriver::Focus(g.EVAcond);
    EXPECT_EQ(Vent().CalcularRenovHS3, "Si") << "a click, nothing typed";
    // Only a typed rate stores "No" along with its value of 0.8.
    Escribe(g.Enrenov, "0,8", g.EVAcond);
  });
  EXPECT_EQ(Vent().RenovacionesHora, 0.8f);
  EXPECT_EQ(Vent().CalcularRenovHS3, "No");
}

TEST_F(GlobalTest, SingleFamilyAfterABlockKeepsOneDwellingOfTypologyA) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    TestDriver::Pick(g.CBUso, 1);
    // Index 3 gives four typologies, and the one newly taken into use gets one dwelling.
    TestDriver::Pick(g.CBTipologia, 3);
    EXPECT_EQ(Vent().Tipologia4.NumViviendas, 1) << "a typology taken into use gets one dwelling";
    EXPECT_TRUE(g.GBTipo[3]->Visible());
    // Lowering to two typologies resets typology 3 to 0 dwellings and a kitchen of 5.
    TestDriver::Pick(g.CBTipologia, 1);
    EXPECT_EQ(Vent().Tipologia3.NumViviendas, 0);
    EXPECT_EQ(Vent().Tipologia3.SuperficieCocinas, 5.0f);
    EXPECT_FALSE(g.GBTipo[2]->Visible());
    // Single family hides the typology controls; after the editor closes, typology 1 keeps one
    // dwelling and typology 2 holds the reset values {0, 1, 0, 0, 1, 5}.
    TestDriver::Pick(g.CBUso, 0);
    EXPECT_FALSE(g.CBTipologia->Visible());
    EXPECT_FALSE(g.ETipologia[0][0]->Visible());
    EXPECT_FALSE(g.GBTipo[1]->Visible());
  });
  EXPECT_EQ(Activo()->GetDatosGenerales().Tipologia, "0");
  EXPECT_EQ(Vent().UltimaTipologia, 0);
  EXPECT_EQ(Vent().Tipologia1.NumViviendas, 1);
  EXPECT_EQ(Vent().Tipologia2, (TipologiaVivienda{0, 1, 0, 0, 1, 5.0f}));
}

TEST_F(GlobalTest, ContinuousInsulationSetsItsDetailsAndNoPillarsHidesThePillarGroup) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    TestDriver::Click(g.RBPuentesTipicos);
    EXPECT_EQ(Cons().ModoPuentes, 0);
    // Item 3 of the pillar group sets ExistenPilares to 1 and hides the pillar lengths.
    TestDriver::ClickItem(g.RGPuentesPilar, 3);
    EXPECT_EQ(Cons().ExistenPilares, 1);
    EXPECT_FALSE(g.GBLongPilares->Visible());
    TestDriver::ClickItem(g.RGPuentesVentanas, 2);
    // Slab item 2 is continuous insulation: mode 2, pillar and window details set to 1 with their
    // groups on item 1, ExistenPilares back to 0, the window group moved to a top of 48 and the
    // pillar lengths shown again.
    TestDriver::ClickItem(g.RGForjados, 2);
    EXPECT_EQ(Cons().ModoPuentes, 2);
    EXPECT_EQ(Cons().PuentesPilares, 1);
    EXPECT_EQ(Cons().PuentesVentanas, 1);
    EXPECT_EQ(Cons().ExistenPilares, 0);
    EXPECT_EQ(g.RGPuentesPilar->ItemIndex(), 1);
    EXPECT_EQ(g.RGPuentesVentanas->ItemIndex(), 1);
    EXPECT_EQ(g.RGPuentesVentanas->Top(), 48);
    EXPECT_TRUE(g.GBLongPilares->Visible());
    // The panel of typical details shows read-only silver coefficients.
    TestDriver::Click(g.BBPuentes);
    EXPECT_TRUE(g.PanelPuentes->Visible());
    EXPECT_TRUE(g.EPsi[0]->ReadOnly());
    EXPECT_EQ(g.EPsi[0]->Color(), clSilver);
    EXPECT_FALSE(g.RGDoble->Visible());
    TestDriver::Click(g.BitBtn40);
    EXPECT_FALSE(g.PanelPuentes->Visible());
  });
}

TEST_F(GlobalTest, FixedValuesOpenTheEditablePanelAndOtherModesOverwriteTheTypedValues) {
  EnGlobal([&](TDefEdificio& f, TPaginaGlobal& g) {
    // Fixed values are mode 4: the panel opens editable with RGDoble, the slab group is hidden and
    // the window group and BitBtn20 move down to 136 and 152.
    TestDriver::Click(g.RBPuentesEspeciales);
    EXPECT_EQ(Cons().ModoPuentes, 4);
    ASSERT_TRUE(g.PanelPuentes->Visible());
    EXPECT_TRUE(g.RGDoble->Visible());
    EXPECT_FALSE(g.EPsi[0]->ReadOnly());
    EXPECT_EQ(g.EPsi[0]->Color(), clWhite);
    EXPECT_FALSE(g.RGForjados->Visible());
    EXPECT_EQ(g.RGPuentesVentanas->Top(), 136);
    EXPECT_EQ(g.BitBtn20->Top(), 152);
    Captura(&f, "DefEdificio-PanelPuentes");
    {
      // The letter psi stands in the gap its caption leaves for it, clear of the "(" before it and
      // of the "W/m2K)" after it, in whatever font the caption is drawn.
      TLabel* psi = nullptr;
      TLabel* primera = nullptr;
      // The panel's labels are searched for the psi letter and for the first label whose caption
      // begins with the sentence it sits in.
      for (int i = 0; i < g.PanelPuentes->ControlCount(); ++i)
        if (auto* rotulo = dynamic_cast<TLabel*>(g.PanelPuentes->Controls(i))) {
          if (rotulo->Caption() == "ψ") psi = rotulo;
          if (primera == nullptr && rotulo->Caption().starts_with("El valor de la pérdida lineal"))
            primera = rotulo;
        }
      ASSERT_NE(psi, nullptr);
      ASSERT_NE(primera, nullptr);
      const QFontMetrics medida(primera->Widget()->font());
      const std::string texto = primera->Caption();
      // hasta gives the x where a part of the caption begins: the label's left plus the width of
      // the text before that part, measured in the label's own font.
      const auto hasta = [&](const std::string& parte) {
        return primera->Left() +
               medida.horizontalAdvance(QString::fromStdString(texto.substr(0, texto.find(parte))));
      };
      EXPECT_GE(psi->Left(), hasta("(") + medida.horizontalAdvance("("));
      EXPECT_LE(psi->Left() + psi->Width(), hasta("W/m2K)"));
    }
    // 0,75 is stored; 2 is refused, so FiForjados is 0.3 rather than 2, and this is the test's
    // only message box.
    Escribe(g.EPsi[0], "0,75", g.EFi[0]);
    Escribe(g.EFi[0], "2", g.EPsi[1]);  // above the limit of 1
    EXPECT_EQ(Cons().ULForjados, 0.75f);
    EXPECT_EQ(Cons().FiForjados, 0.3f);
    // Item 1 of RGDoble sets ExistenPilares to 1 and hides the pillar picture and the sixth psi;
    // after the panel closes the pillar lengths stay hidden.
    TestDriver::ClickItem(g.RGDoble, 1);
    EXPECT_EQ(Cons().ExistenPilares, 1);
    EXPECT_TRUE(g.PanelPuentes->Visible());
    EXPECT_FALSE(g.ImagePilar->Visible());
    EXPECT_FALSE(g.EPsi[5]->Visible());
    TestDriver::Click(g.BitBtn40);
    EXPECT_FALSE(g.GBLongPilares->Visible());
    // Mode 5 loads its own values over the typed psi.
    TestDriver::Click(g.RBPuentesLider);
    EXPECT_EQ(Cons().ModoPuentes, 5);
    EXPECT_NE(Cons().ULForjados, 0.75f) << "the LIDER defaults replace the typed value";
  });
  EXPECT_EQ(driver.Messages().size(), 1u);
}

TEST_F(GlobalTest, AnOldProjectsModeThreeShowsContinuousInsulationAndStaysThree) {
  TForm1* form = Principal();
  // Mode 3 is set in the model before the editor opens; the page shows it as typical details with
  // continuous-insulation slabs, and a save keeps 3.
  Construccion c = Activo()->GetConstruccion();
  c.ModoPuentes = 3;
  Activo()->SetConstruccion(c);
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    EXPECT_TRUE(f.Global()->RBPuentesTipicos->Checked());
    EXPECT_EQ(f.Global()->RGForjados->ItemIndex(), 2);
    TestDriver::Click(f.SBGuardar);
    AlTitulo(f);
  });
  EXPECT_EQ(Cons().ModoPuentes, 3);
}

TEST_F(GlobalTest, SlabPillarWidthHygrometryAndPillarLengths) {
  EnGlobal([&](TDefEdificio&, TPaginaGlobal& g) {
    // A thickness of 0,05 is replaced by 0,20 with a message; 0,5 is then accepted.
    Escribe(g.EForjado, "0,05", g.EAnchuraPilar);
    EXPECT_EQ(g.EForjado->Text(), "0,20");
    Escribe(g.EForjado, "0,5", g.EAnchuraPilar);
    Escribe(g.EAnchuraPilar, "0,4", g.EForjado);
    EXPECT_EQ(Cons().EspesorForjado, 0.5f);
    EXPECT_EQ(Cons().AnchuraPilar, 0.4f);
    TestDriver::ClickItem(g.RGClaseHigro, 2);
    EXPECT_EQ(Cons().Higrometria, 2);

    // Supplied lengths show the length edits; an empty entry is refused and gets 50 with the
    // second message.
    TestDriver::Click(g.RBFacilitados);
    EXPECT_EQ(Cons().ModoLongitudPilares, "Facilitados");
    ASSERT_TRUE(g.ELP[0]->Visible());
    Escribe(g.ELP[3], "12,5", g.ELP[4]);
    Escribe(g.ELP[4], "", g.ELP[5]);
    EXPECT_EQ(Cons().LongitudPilares[3], 12.5f);
    EXPECT_EQ(Cons().LongitudPilares[4], 50.0f) << "an empty length is refused and gets the default";
    // Estimated lengths hide the edits, but the typed 12.5 stays in the model.
    TestDriver::Click(g.RBEstimados);
    EXPECT_FALSE(g.ELP[0]->Visible());
  });
  EXPECT_EQ(Cons().ModoLongitudPilares, "Estimados");
  EXPECT_EQ(Cons().LongitudPilares[3], 12.5f) << "kept until the page is stored";
  EXPECT_EQ(driver.Messages().size(), 2u);
}

TEST_F(GlobalTest, TheStoreOfEstimatedLengthsClearsThemAndASaveStoresThePageFirst) {
  TForm1* form = Principal();
  AnadeServicio(Activo(), "Si", "No");
  // GuardaProyecto is replaced by one that reports success, so the save button runs without the
  // program's own save.
  Vecinos().GuardaProyecto = [] { return true; };
  Construccion c = Activo()->GetConstruccion();
  c.ModoLongitudPilares = "Estimados";
  c.LongitudPilares[0] = 9;
  Activo()->SetConstruccion(c);
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    // The save stores the page first, and storing with estimated lengths clears them: 9 becomes 0.
    TestDriver::Click(f.SBGuardar);
    AlTitulo(f);
  });
  EXPECT_EQ(Cons().LongitudPilares[0], 0.0f);
}

TEST_F(GlobalTest, PicturesOfTheResidentialPageAndTheUPanel) {
  EnGlobal([&](TDefEdificio& f, TPaginaGlobal& g) {
    TestDriver::Pick(g.CBUso, 1);
    TestDriver::Pick(g.CBTipologia, 2);
    Captura(&f, "DefEdificio-Global-Bloque");
    // ShowPanelU opens the U panel with its picture, and BBPanelu closes it.
    f.ShowPanelU();
    EXPECT_TRUE(g.PanelU->Visible());
    EXPECT_FALSE(g.Image13->Picture().Empty());
    Captura(&f, "DefEdificio-PanelU");
    TestDriver::Click(g.BBPanelu);
    EXPECT_FALSE(g.PanelU->Visible());
  });
}

}  // namespace
