// The editor's help as a user meets it: the text of each page and of the thermal bridges, the
// pictures by topic and of the climate zone, the message boxes, "Ocultar".
#include "EditorPrueba.h"

#include "core/model/Registros.h"
#include "gui/forms/editor/UEdificioAyuda.h"
#include "gui/forms/editor/UEdificioHuecos.h"

namespace {

// Adds only a loader for the program's own picture files, so a test can compare the image the help
// panel shows with the file it should come from; carpeta_ is the folder the base fixture filled
// with the program's pictures.
class AyudaTest : public EditorTest {
 protected:
  // The picture file of the program folder, for comparing with what the panel shows.
  QImage Imagen(const std::string& relativa) {
    // The file is read through a TPicture and returned as a QImage, the same type
    // ImageUFSMax->Picture().Image() gives, so EXPECT_EQ compares the two images directly.
    TPicture p;
    p.LoadFromFile(carpeta_.string() + relativa);
    return p.Image();
  }
};

TEST_F(AyudaTest, TheTextOfThePageIsShownOnceHoweverOftenItIsAskedFor) {
  TForm1* form = Principal();
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    // Two clicks on SBAcerca: the second must neither hide the panel nor add the text again, and
    // the count of 43 would be 86 if the lines were appended twice.
    TestDriver::Click(f.SBAcerca);
    TestDriver::Click(f.SBAcerca);
    ASSERT_TRUE(f.PanelUFSMax->Visible());
    EXPECT_TRUE(f.Memo1->Visible());
    EXPECT_FALSE(f.ImageUFSMax->Visible());
    const TStrings& lineas = f.Memo1->Lines();
    // 43 is also the count the next test expects for the "Global" page.
    ASSERT_EQ(lineas.Count(), 43);
    EXPECT_EQ(lineas[0], "\t- Local habitable acondicionado/Local no habitable");
    EXPECT_EQ(lineas[38], "La clasificación de clase higrométrica viene dada en norma EN ISO 13788:2002");
    // rfind with a start of 0 returns 0 only when the line begins with the text, so this is a
    // prefix check on the last line.
    EXPECT_EQ(
        lineas[42].rfind("Por lo tanto en edificios residenciales se considerará siempre como clase3", 0),
        0u);
    Captura(&f, "DefEdificio-PanelUFSMax-Texto");
    // BBZonaClimatica closes the help panel here, as the next line checks.
    TestDriver::Click(f.BBZonaClimatica);
    EXPECT_FALSE(f.PanelUFSMax->Visible());

    // The thermal-bridge help replaces the memo's text with its own 62 lines instead of adding to
    // it, so the memo holds one text at a time.
    TestDriver::Click(f.Global()->SpeedButton1);
    EXPECT_EQ(f.Memo1->Lines().Count(), 62);
    EXPECT_EQ(f.Memo1->Lines()[2], "Los puentes térmicos se pueden agrupar en:");
    TestDriver::Click(f.BBZonaClimatica);
    AlTitulo(f);
  });
}

TEST_F(AyudaTest, EveryPageHasItsTextWithTheGivenLineCountsAndOpenings) {
  struct Caso {
    const char* pagina;
    int lineas;
    const char* primera;
  };
  for (const Caso& c :
       {Caso{"CiudadEntorno", 20, "\t- Ciudad:"}, Caso{"Huecos", 22, "Un grupo es un conjunto"},
        Caso{"Muros", 48, "\t- Clasificación"}, Caso{"Cubiertas", 42, "\t- Clasificación"},
        Caso{"Suelos", 37, "\t- Clasificación"}, Caso{"Global", 43, "\t- Local habitable"}}) {
    // For each page the text must have the exact count and the given opening; a blank line of the
    // help is expected as a single blank, never an empty string.
    const std::vector<std::string>& texto = TextoAyudaPagina(c.pagina);
    ASSERT_EQ(static_cast<int>(texto.size()), c.lineas) << c.pagina;
    EXPECT_EQ(texto[0].rfind(c.primera, 0), 0u) << c.pagina;
    for (const std::string& linea : texto)
      EXPECT_FALSE(linea.empty()) << c.pagina << ": an empty line is one blank";
  }
  // A page with no help, "Equipos", gives an empty list.
  EXPECT_TRUE(TextoAyudaPagina("Equipos").empty());
  EXPECT_EQ(TextoAyudaPagina("Muros")[28], "           U=1/(Rsi+Suma(e/landa)+Rse)");
  EXPECT_EQ(TextoAyudaPagina("Cubiertas")[34], "\t\tCubierta exterior\t0,04\t0,1 ");
}

TEST_F(AyudaTest, APictureReplacesTheTextAndTheZonesPictureFollowsTheZone) {
  TForm1* form = Principal();
  EnElEditor(form->TSLocalidad, [&](TDefEdificio& f) {
    TestDriver::Click(f.SBAcerca);
    EXPECT_EQ(f.Memo1->Lines().Count(), 20);
    // A picture topic hides the memo and shows the image; an unknown topic changes nothing, so the
    // earlier picture stays.
    f.ShowHelpPicture("Cubierta Hz");
    EXPECT_FALSE(f.Memo1->Visible());
    EXPECT_TRUE(f.ImageUFSMax->Visible());
    EXPECT_EQ(f.ImageUFSMax->Picture().Image(), Imagen("/bmp/CubiertaHz.bmp"));
    f.ShowHelpPicture("Sin tema");  // keeps the picture it held
    EXPECT_EQ(f.ImageUFSMax->Picture().Image(), Imagen("/bmp/CubiertaHz.bmp"));
    Captura(&f, "DefEdificio-PanelUFSMax-Imagen");
    // A further click on SBAcerca brings the text back and hides the picture.
    TestDriver::Click(f.SBAcerca);
    EXPECT_TRUE(f.Memo1->Visible());
    EXPECT_FALSE(f.ImageUFSMax->Visible());

    // The limit-values picture is chosen by the building's climate zone, which is B3 for a new
    // building.
    f.ShowLimitValuesPicture();
    EXPECT_EQ(f.ImageUFSMax->Picture().Image(), Imagen("/bmp/B3.bmp"));
    TestDriver::Click(f.BBZonaClimatica);
    // Madrid's zone is D3: the picture follows the page.
    TestDriver::Pick(f.Localidad()->CBProvincia, f.Localidad()->CBProvincia->Items().IndexOf("MADRID"));
    // StoreLocation writes the chosen province to the building before the picture is asked for, so
    // the picture follows the stored location and becomes D3.
    f.Localidad()->StoreLocation();
    f.ShowLimitValuesPicture();
    EXPECT_EQ(f.ImageUFSMax->Picture().Image(), Imagen("/bmp/D3.bmp"));
    // "Ocultar" fills the page again from the building.
    ObstaculosRemotos o = Activo()->GetObstaculosRemotos();
    o.SombraOh = 7;
    Activo()->SetObstaculosRemotos(o);
    TestDriver::Click(f.BBZonaClimatica);
    EXPECT_EQ(f.Localidad()->EEntorno[0]->Text(), "7,0");
    AlTitulo(f);
  });
}

TEST_F(AyudaTest, TheHelpButtonsOfTheGlobalPageOpenTheirMessages) {
  TForm1* form = Principal();
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    TPaginaGlobal& g = *f.Global();
    // Each of the six buttons opens one message box; the driver keeps them in click order, so
    // index 0 is BitBtn60, 4 is BitBtn6 and 5 is BitBtn7.
    for (TBitBtn* b : {g.BitBtn60, g.BitBtn5, g.BitBtn59, g.BitBtn1, g.BitBtn6, g.BitBtn7})
      TestDriver::Click(b);
    AlTitulo(f);
  });
  ASSERT_EQ(driver.Messages().size(), 6u);
  EXPECT_EQ(driver.Messages()[0].caption,
            "S mínima de los recintos sin incluir el espacio para almacenamiento");
  EXPECT_EQ(driver.Messages()[1].caption, "Aclaración");
  EXPECT_EQ(driver.Messages()[4].caption, "Longitud de pilares");
  EXPECT_EQ(
      driver.Messages()[4].text,
      "Se introduce la longitud de pilares en las fachadas exteriores (no contabilizar esquinas), o los "
      "estima el programa por defecto.");
  EXPECT_NE(driver.Messages()[5].text.find("c) Clase 3"), std::string::npos);
  EXPECT_NE(driver.Messages()[5].text.find(";     b) Clase 4"), std::string::npos);
}

TEST_F(AyudaTest, TheHelpButtonsOfTheOpeningsPageShowTheirPictures) {
  TForm1* form = Principal();
  EnElEditor(form->TSHuecos, [&](TDefEdificio& f) {
    // PaginaDeHoja gives the page object behind the openings sheet; the cast checks its type
    // before the buttons are used.
    auto* h = dynamic_cast<TPaginaHuecos*>(f.PaginaDeHoja(f.TSHuecos));
    ASSERT_NE(h, nullptr);
    Captura(&f, "DefEdificio-Huecos-BotonesAyuda");
    struct Caso {
      TBitBtn* boton;
      const char* imagen;
      const char* captura;
    };
    // The maximum U values are those of the building's climate zone, B3 at start.
    for (const Caso& c : {Caso{h->BitBtn14, "/bmp/B3.bmp", "ValoresMaximos"},
                          Caso{h->BitBtn4, "/bmp/Concepto de grupo.bmp", "ConceptoGrupo"},
                          Caso{h->BitBtn2, "/bmp/Toldos.bmp", "Toldos"},
                          Caso{h->BitBtn24, "/bmp/Factor_Solar1.bmp", "FactorSolar1"},
                          Caso{h->BitBtn29, "/bmp/Factor_Solar2.bmp", "FactorSolar2"}}) {
      // Each case opens one picture and closes the panel before the next, so every button is tried
      // with the panel hidden.
      SCOPED_TRACE(c.captura);
      ASSERT_NE(c.boton, nullptr);
      EXPECT_EQ(c.boton->Hint(), "Ayuda");
      TestDriver::Click(c.boton);
      EXPECT_TRUE(f.PanelUFSMax->Visible());
      EXPECT_TRUE(f.ImageUFSMax->Visible());
      EXPECT_FALSE(f.Memo1->Visible());
      EXPECT_FALSE(f.ImageUFSMax->Picture().Empty());
      EXPECT_EQ(f.ImageUFSMax->Picture().Image(), Imagen(c.imagen));
      Captura(&f, std::string("DefEdificio-Huecos-Ayuda-") + c.captura);
      TestDriver::Click(f.BBZonaClimatica);
      EXPECT_FALSE(f.PanelUFSMax->Visible());
    }
    AlTitulo(f);
  });
  // None of these help buttons opens a message box.
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(AyudaTest, AMissingPictureLeavesAnEmptyImageAndTheStepGoesOn) {
  TForm1* form = Principal();
  // The picture is deleted before the editor opens; ShowHelpPicture first loads a real picture, so
  // the empty image after BitBtn20 proves the missing file cleared it and no message box was
  // shown.
  std::filesystem::remove(carpeta_ / "bmp" / "JuntaMarco.bmp");
  EnElEditor(form->TSGlobales, [&](TDefEdificio& f) {
    f.ShowHelpPicture("Cubierta Hz");
    TestDriver::Click(f.Global()->BitBtn20);
    EXPECT_TRUE(f.PanelUFSMax->Visible());
    EXPECT_TRUE(f.ImageUFSMax->Picture().Empty());
    TestDriver::Click(f.BBZonaClimatica);
    AlTitulo(f);
  });
  EXPECT_TRUE(driver.Messages().empty());
}

}  // namespace
