// The auxiliary window "FunBas" and the section drawing of a composition: sizes, the pictures
// used band by band, and what happens when pictures are missing.
#include "gui/forms/main/UFunBas.h"

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "core/platform/text/SysUtils.h"
#include "gui/forms/main/Programa.h"
#include "gui/platform/ui/UiTest.h"

namespace {

// The picture of the program folder `carpeta` at `relativo`, as the drawing reads it.
QImage Imagen(const std::string& carpeta, const std::string& relativo) {
  TPicture p;
  // The path is joined as given, backslashes included, the same way the drawing builds it.
  p.LoadFromFile(carpeta + relativo);
  return p.Image().convertToFormat(QImage::Format_RGB32);
}

// `imagen` stretched to w x h (nearest pixel), then cut to the part that fits `limite`.
QImage Banda(const QImage& imagen, int w, int h, QSize limite) {
  // Stretches to w x h with nearest-pixel scaling, then crops to limite. For example, lm stretched
  // to 23 px wide is cut to at most 23 x 74.
  return imagen.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .copy(0, 0, std::min(w, limite.width()), std::min(h, limite.height()))
      .convertToFormat(QImage::Format_RGB32);
}

QImage Trozo(const QImage& imagen, int x, int y, int w, int h) {
  // Both sides are converted to RGB32 so that QImage equality compares pixels, not formats.
  return imagen.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);
}

CapasTexto Capas(std::initializer_list<const char*> textos) {
  CapasTexto capas;
  int i = 0;
  // Texts fill the slots from 0 in order; later slots keep what a default CapasTexto holds.
  for (const char* t : textos) capas[i++] = t;
  return capas;
}

class FunBasTest : public UiTest {
 protected:
  void SetUp() override {
    Application->CreateForm(&FunBas);
    anterior_ = Programa::Actual();
    // Points at the real data folder for the tests that draw with installed pictures; other tests
    // replace it with CarpetaCon.
    Programa::Actual().CarpetaPrograma = TALVO_DATA_DIR;
  }
  void TearDown() override {
    Programa::Actual() = anterior_;
    // Cleared because the driver frees every form; a dangling pointer would outlive the test
    // otherwise.
    FunBas = nullptr;  // freed by the driver with every form
  }
  // A program folder of our own, with only the pictures named (each 3 x 5 px of one colour).
  std::string CarpetaCon(std::initializer_list<const char*> ficheros) {
    for (const char* f : ficheros) {
      // Backslashes become slashes, so Windows-style names still create subfolders.
      const QString ruta = carpeta_.path() + "/" + QString(f).replace('\\', '/');
      QDir().mkpath(QFileInfo(ruta).path());
      QImage i(3, 5, QImage::Format_RGB32);
      // Red depends on the name's length mod 20: "bmp/materiales/vacio.bmp" has 24 characters, so
      // 24 % 20 = 4 and red is 10 * 5 = 50.
      i.fill(QColor(10 * (1 + static_cast<int>(std::string(f).size() % 20)), 100, 200));
      EXPECT_TRUE(i.save(ruta, "BMP")) << f;
    }
    return carpeta_.path().toStdString();
  }

  // Makes ',' the decimal separator for the whole test, so "0,115" parses and "0.1" is rejected.
  ScopedDecimalSeparator coma_{','};
  Programa anterior_;
  QTemporaryDir carpeta_;
};

TEST_F(FunBasTest, TheWindowIsNeverShownAndServesTheBasicFunctions) {
  ASSERT_NE(FunBas, nullptr);
  EXPECT_EQ(FunBas->Caption(), "FunBas");
  EXPECT_FALSE(FunBas->Visible());
  EXPECT_TRUE(FunBas->Image3Comodin->AutoSize());
  EXPECT_TRUE(FunBas->Image3Comodin->Stretch());
  EXPECT_NE(FunBas->EditComodin, nullptr);
  EXPECT_EQ(FunBas->GetCodigoCerramiento(8), "MuroOtro5");
  EXPECT_EQ(FunBas->ParseReal("12.5"), 12.5f);
}

TEST_F(FunBasTest, AWallAgainstTheGroundDrawsSoilThenLayersSideBySide) {
  const std::string carpeta = TALVO_DATA_DIR;
  Programa::Actual().CodigoCerramiento = "MuroTerr1";
  FunBas->DrawComposicion(Capas({"LM", "QQ"}), Capas({"0,115", "0,02"}));

  const QImage dibujo = FunBas->Image3Comodin->Picture().Image().convertToFormat(QImage::Format_RGB32);
  const QImage terreno = Imagen(carpeta, "\\Bmp\\Materiales\\TerrenoPared.BMP");
  const QImage lm = Imagen(carpeta, "\\bmp\\Materiales\\LM.BMP");
  const QImage sinDibujo = Imagen(carpeta, "\\Bmp\\Materiales\\CapaSinDibujo.bmp");
  const int t = terreno.width();
  // The soil picture comes first, then one band per layer: 0,115 m is 11.5 cm, giving 23 px, and
  // 0,02 m is 2 cm, giving 4 px. QQ is drawn with CapaSinDibujo.
  ASSERT_EQ(dibujo.width(), t + 23 + 4);  // 2 px per cm
  ASSERT_EQ(dibujo.height(), 74);
  // Only the rows that both the drawing and the soil picture have are compared.
  const int alto = std::min(74, terreno.height());
  EXPECT_EQ(Trozo(dibujo, 0, 0, t, alto), Trozo(terreno, 0, 0, t, alto));
  const QImage banda1 = Banda(lm, 23, lm.height(), {23, 74});
  EXPECT_EQ(Trozo(dibujo, t, 0, banda1.width(), banda1.height()), banda1);
  const QImage banda2 = Banda(sinDibujo, 4, sinDibujo.height(), {4, 74});
  EXPECT_EQ(Trozo(dibujo, t + 23, 0, banda2.width(), banda2.height()), banda2);
}

TEST_F(FunBasTest, AFloorOnTheGroundStacksLayersThenSoil) {
  const std::string carpeta = TALVO_DATA_DIR;
  Programa::Actual().CodigoCerramiento = "SueloTerr1";
  FunBas->DrawComposicion(Capas({"TT", "LM"}), Capas({"0,5", "0,1"}));

  const QImage dibujo = FunBas->Image3Comodin->Picture().Image().convertToFormat(QImage::Format_RGB32);
  const QImage tt = Imagen(carpeta, "\\bmp\\MaterialesT\\TT.BMP");
  const QImage lm = Imagen(carpeta, "\\bmp\\MaterialesT\\LM.BMP");
  const QImage terreno = Imagen(carpeta, "\\Bmp\\MaterialesT\\TerrenoSuelo.BMP");
  // Floors are 200 px wide. 0,5 m would be 50 px at 1 px per cm but is cut to 20 px, 0,1 m gives
  // 10 px, and the soil starts at y = 30.
  ASSERT_EQ(dibujo.width(), 200);
  ASSERT_EQ(dibujo.height(), 20 + 10 + terreno.height());  // soil layer at most 20 px; 1 px per cm
  const QImage banda1 = Banda(tt, tt.width(), 20, {200, 20});
  EXPECT_EQ(Trozo(dibujo, 0, 0, banda1.width(), banda1.height()), banda1);
  const QImage banda2 = Banda(lm, lm.width(), 10, {200, 10});
  EXPECT_EQ(Trozo(dibujo, 0, 20, banda2.width(), banda2.height()), banda2);
  const int w = std::min(200, terreno.width());
  EXPECT_EQ(Trozo(dibujo, 0, 30, w, terreno.height()), Trozo(terreno, 0, 0, w, terreno.height()));
}

TEST_F(FunBasTest, WithoutTheStartPictureTheImageKeepsWhatItHad) {
  QImage previa(7, 7, QImage::Format_RGB32);
  previa.fill(Qt::red);
  FunBas->Image3Comodin->Picture().SetImage(previa);
  // The folder has no pictures at all, so drawing finds no start picture and the red 7 x 7 image
  // stays.
  Programa::Actual().CarpetaPrograma = CarpetaCon({});
  Programa::Actual().CodigoCerramiento = "MuroExt1";
  FunBas->DrawComposicion(Capas({"LM"}), Capas({"0,1"}));
  EXPECT_EQ(FunBas->Image3Comodin->Picture().Image(), previa);
}

TEST_F(FunBasTest, AMissingTextureFallsBackToTheLayerWithoutPicture) {
  Programa::Actual().CarpetaPrograma =
      CarpetaCon({"bmp/materiales/vacio.bmp", "bmp/materiales/capasindibujo.bmp"});  // names in any case
  Programa::Actual().CodigoCerramiento = "MuroExt1";
  FunBas->DrawComposicion(Capas({"LM"}), Capas({"0,1"}));
  const QImage dibujo = FunBas->Image3Comodin->Picture().Image().convertToFormat(QImage::Format_RGB32);
  // One layer of 0,1 m at 2 px per cm gives 20 px wide; the 3 x 5 texture stretched to that width
  // stays 5 px high.
  ASSERT_EQ(dibujo.size(), QSize(20, 74));
  const QImage sinDibujo = Imagen(carpeta_.path().toStdString(), "\\Bmp\\Materiales\\CapaSinDibujo.bmp");
  EXPECT_EQ(Trozo(dibujo, 0, 0, 20, 5), Banda(sinDibujo, 20, 5, {20, 5}));
  EXPECT_EQ(dibujo.pixel(0, 5), QColor(Qt::white).rgb());  // below the 5 px texture
}

TEST_F(FunBasTest, AMissingLayerWithoutPictureIsAnErrorForTheCaller) {
  Programa::Actual().CarpetaPrograma = CarpetaCon({"Bmp/Materiales/vacio.bmp"});
  Programa::Actual().CodigoCerramiento = "MuroExt1";
  // Only vacio.bmp exists, so the layer-without-picture file cannot be opened. With ',' as
  // separator, "0.1" fails to convert.
  EXPECT_THROW(FunBas->DrawComposicion(Capas({"QQ"}), Capas({"0,1"})), EFOpenError);
  EXPECT_THROW(FunBas->DrawComposicion(Capas({"LM"}), Capas({"0.1"})), EConvertError);
}

}  // namespace
