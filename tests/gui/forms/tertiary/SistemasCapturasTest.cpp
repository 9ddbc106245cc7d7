// Pictures of the systems window for a look by a person: each of its eight pages, and each
// family of schematics with choices that change its picture, at the main window's size. With
// TALVO_CAPTURAS set they are saved there; otherwise the test only checks that they are drawn.
#include <QRadioButton>
#include <QWidget>

#include "SistemasPrueba.h"

namespace {

TEST_F(SistemasTest, PicturesOfThePagesAndOfEachSchematicFamily) {
  ArrancaTerciario();
  EnSistemas([&](TSistemas& s) {
    EXPECT_EQ(s.Width(), 1288);
    EXPECT_EQ(s.Height(), 772);
    const std::pair<TTabSheet*, const char*> paginas[] = {{s.TSSResumen, "Resumen"},
                                                          {s.TSSacs, "SAcs"},
                                                          {s.TSunizona, "Joule"},
                                                          {s.TSRendCte, "RendCte"},
                                                          {s.TSMultizonaAgua, "MultizonaAgua"},
                                                          {s.TSConductos, "Conductos"},
                                                          {s.TSMultizonaVRV, "ExpDirecta"},
                                                          {s.TSTratamientoAire, "VentilacionUTAe"}};
    for (const auto& [hoja, nombre] : paginas) {
      TestDriver::ClickTab(s.PCSistemas, hoja);
      Captura(s, std::string("Sistemas-") + nombre);
    }
    // Each family with another choice than the page opens with.
    TestDriver::ClickTab(s.PCSistemas, s.TSMultizonaVRV);
    TestDriver::ClickItem(s.RGTipoEquipo, 0);
    TestDriver::ClickItem(s.RGTomaAireExt, 2);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEMultiExpDirecta), "SSFExpDirectaInd.bmp");
    Captura(s, "Sistemas-Esquema-SSFExpDirectaInd");
    TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
    TestDriver::ClickItem(s.RGTomaAireExt, 1);
    TestDriver::Pick(s.CBFreeCoolingConductos, 2);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEMultiConduc), "SSFConductosEquipoUTAeCFC.bmp");
    Captura(s, "Sistemas-Esquema-SSFConductosEquipoUTAeCFC");
    TestDriver::ClickTab(s.PCSistemas, s.TSMultizonaAgua);
    TestDriver::ClickItem(s.RGTomaAireExt, 3);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEMultiAgua), "SMultiAguaUTAeInd.bmp");
    Captura(s, "Sistemas-Esquema-SMultiAguaUTAeInd");
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    TestDriver::ClickItem(s.RGTomaAireExt, 0);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEUnizona), "SRelecEquipo.bmp");
    Captura(s, "Sistemas-Esquema-SRelecEquipo");
    TestDriver::ClickTab(s.PCSistemas, s.TSRendCte);
    TestDriver::ClickItem(s.RGTomaAireExt, 4);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEUnizona1), "SDescSin.bmp");
    Captura(s, "Sistemas-Esquema-SDescSin");
    TestDriver::ClickTab(s.PCSistemas, s.TSTratamientoAire);
    TestDriver::Pick(s.CBTipoEquipoUTAe, 3);
    TestDriver::Pick(s.CBRecuperadorUTAe, 2);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageUTA), "SUTAFCRecu.bmp");
    Captura(s, "Sistemas-Esquema-SUTAFCRecu");
  });
}

TEST_F(SistemasTest, AMissingPictureShowsAnEmptyImageAndTheRefreshGoesOn) {
  ArrancaTerciario();
  std::filesystem::remove(carpeta_ / "bmp" / "SRelecSin.bmp");
  EnSistemas([&](TSistemas& s) {
    TestDriver::ClickTab(s.PCSistemas, s.TSunizona);
    TestDriver::ClickItem(s.RGTomaAireExt, 4);
    EXPECT_EQ(s.EsquemaMostrado(s.ImageEUnizona), "");
    EXPECT_TRUE(s.ImageEUnizona->Picture().Empty());
    EXPECT_TRUE(driver.Messages().empty());
    TestDriver::ClickItem(s.RGTomaAireExt, 0);
    EXPECT_FALSE(s.ImageEUnizona->Picture().Empty());
  });
}

}  // namespace

namespace {

// Every choice of the window's radio groups is shown whole: none cut by its group's edge or by
// the next column.
TEST_F(SistemasTest, EveryRadioChoiceIsShownWhole) {
  ArrancaTerciario();
  EnSistemas([&](TSistemas& s) {
    std::vector<std::string> cortadas;
    for (QRadioButton* b : s.Widget()->findChildren<QRadioButton*>()) {
      if (b->width() < b->sizeHint().width())
        cortadas.push_back(b->text().toStdString() + " (" + std::to_string(b->width()) + " < " +
                           std::to_string(b->sizeHint().width()) + ")");
    }
    EXPECT_EQ(cortadas, std::vector<std::string>{});
  });
}

}  // namespace
