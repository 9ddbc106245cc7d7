// The frame the five page windows share: each toolbar button shows its picture and gives its
// Spanish hint as the tooltip, a picture that cannot be read leaves the button its letter, and a
// picture of each window's toolbar with a hint shown is saved for a look.
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/main/VentanaPagina.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"
#include "gui/platform/ui/Capturas.h"

namespace {

class VentanaPaginaTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
  }
};

// A page window made as the dispatcher makes it (the form's creation handler runs), and freed.
struct Ventana {
  const char* Nombre;  // the form's name, which names its picture
  std::function<TVentanaPagina*()> Crea;
  std::function<void()> Libera;
  const char* PistaAcerca;
};

template <class T>
Ventana Una(const char* nombre, T*& global, const char* pistaAcerca) {
  return {nombre,
          [&global] {
            Application->CreateForm(&global);
            return global;
          },
          [&global] {
            delete global;
            global = nullptr;
          },
          pistaAcerca};
}

std::vector<Ventana> Ventanas() {
  return {Una("DefEdificio", DefEdificio, "Información"), Una("TEquipos", TEquipos, "Acerca de"),
          Una("Sistemas", Sistemas, "Acerca de"), Una("ResultadosT", ResultadosT, "Acerca de"),
          Una("HE1", HE1, "Acerca de")};
}

QToolButton* BotonQt(TSpeedButton* b) { return qobject_cast<QToolButton*>(b->Widget()); }

TEST_F(VentanaPaginaTest, EveryToolbarButtonOfEveryPageWindowShowsItsPictureAndItsSpanishHint) {
  ArrancaYEntra();
  // As with an improved building: "Borrar" and the switch are offered too, so that the pictures
  // show the whole bar.
  Form1->SBBorrar->Show();
  Form1->RGEdificio->Show();
  for (const Ventana& v : Ventanas()) {
    SCOPED_TRACE(v.Nombre);
    TVentanaPagina* f = v.Crea();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Name(), v.Nombre);
    EXPECT_TRUE(f->SBBorrar->Visible()) << "as the main window offers it";
    for (int k = 0; k < kBotonesBarra; ++k) {
      const AccionBarra b = static_cast<AccionBarra>(k);
      TSpeedButton* boton = f->BotonDeBarra(b);
      const std::string pista = b == AccionBarra::Acerca ? v.PistaAcerca : DatosBoton(b).Pista;
      EXPECT_EQ(boton->Hint(), pista) << k;
      EXPECT_EQ(BotonQt(boton)->toolTip().toStdString(), pista) << k;
      EXPECT_FALSE(boton->Glyph().Empty()) << pista;
      EXPECT_FALSE(BotonQt(boton)->icon().isNull()) << pista;
      EXPECT_TRUE(boton->Caption().empty()) << pista << ": the picture alone, no letter beside it";
    }
    // The picture's background is left to the bar: its corner is not drawn.
    const QImage abrir = BotonQt(f->SBAbrir)->icon().pixmap(22, 22).toImage();
    EXPECT_EQ(qAlpha(abrir.pixel(0, abrir.height() - 1)), 0);
    EXPECT_GT(qAlpha(abrir.pixel(11, 15)), 0);
    EXPECT_TRUE(
        SaveCapture(ToolbarPicture(f, f->ToolBarPrincipal, f->SBAbrir), std::string(v.Nombre) + "-Toolbar"));
    v.Libera();
  }
}

// Each window lays its tab row out in its own order: the results window puts "Sistemas" before
// "HE1", the tertiary systems window "Global" before "Ciudad/Entorno"; the others follow the main
// window. Every window offers the fourteen tabs once, each leading to its own page.
TEST_F(VentanaPaginaTest, EachWindowsTabRowIsInItsOwnOrder) {
  using Orden = std::vector<std::string>;
  const Orden principal = {"Titulo",  "Ciudad/Entorno", "Global",  "Muros",      "Cubiertas",
                           "Suelos",  "Huecos",         "Equipos", "Resultados", "Análisis",
                           "Ahorros", "Temp",           "HE1",     "Sistemas"};
  Orden resultados = principal;
  std::swap(resultados[12], resultados[13]);
  Orden sistemas = principal;
  std::swap(sistemas[1], sistemas[2]);
  const std::map<std::string, Orden> kOrdenes = {{"DefEdificio", principal},
                                                 {"TEquipos", principal},
                                                 {"Sistemas", sistemas},
                                                 {"ResultadosT", resultados},
                                                 {"HE1", principal}};
  auto captions = [](const TPageControl* pc) {
    Orden o;
    for (int i = 0; i < pc->PageCount(); ++i) o.push_back(pc->Pages(i)->Caption());
    return o;
  };
  ArrancaYEntra();
  EXPECT_EQ(captions(Form1->PageControl1), principal);
  for (const Ventana& v : Ventanas()) {
    SCOPED_TRACE(v.Nombre);
    TVentanaPagina* f = v.Crea();
    EXPECT_EQ(captions(f->PageControl1), kOrdenes.at(v.Nombre));
    for (const PestanaPagina& p : PestanasPagina()) {
      TTabSheet* hoja = f->HojaDePagina(p.Pagina);
      ASSERT_NE(hoja, nullptr) << p.Pagina;
      EXPECT_EQ(hoja->Name(), p.Nombre);
      EXPECT_EQ(hoja->Caption(), p.Caption);
    }
    v.Libera();
  }
}

TEST_F(VentanaPaginaTest, TheHintsAreTheMainWindowsAndEachPictureIsItsOwn) {
  const auto& botones = BotonesBarra();
  const char* const pistas[kBotonesBarra] = {"Acerca de",       "Nuevo proyecto",
                                             "Abrir proyecto",  "Guardar",
                                             "Borrar edificio", "Crear edificio mejorado (duplica actual)",
                                             "Imprimir"};
  ArrancaYEntra();
  std::vector<QImage> dibujos;
  for (int k = 0; k < kBotonesBarra; ++k) {
    EXPECT_STREQ(botones[static_cast<size_t>(k)].Pista, pistas[k]);
    auto* principal =
        dynamic_cast<TSpeedButton*>(Form1->FindComponent(botones[static_cast<size_t>(k)].Nombre));
    ASSERT_NE(principal, nullptr) << botones[static_cast<size_t>(k)].Nombre;
    EXPECT_EQ(principal->Hint(), pistas[k]);
    TPicture p;
    p.LoadFromFile(Form1->CarpetaPrograma + botones[static_cast<size_t>(k)].Glifo);
    EXPECT_EQ(p.Width(), 22);
    for (const QImage& otro : dibujos)
      EXPECT_NE(p.Image(), otro) << pistas[k] << " looks like another button";
    dibujos.push_back(p.Image());
  }
}

TEST_F(VentanaPaginaTest, TheMainWindowsButtonsShowTheirPictureBesideTheirWord) {
  ArrancaYEntra();
  Form1->SBBorrar->Show();
  for (int k = 0; k < kBotonesBarra; ++k) {
    auto* boton =
        dynamic_cast<TSpeedButton*>(Form1->FindComponent(BotonesBarra()[static_cast<size_t>(k)].Nombre));
    ASSERT_NE(boton, nullptr);
    EXPECT_FALSE(boton->Glyph().Empty()) << boton->Name();
    EXPECT_FALSE(BotonQt(boton)->icon().isNull()) << boton->Name();
    EXPECT_FALSE(boton->Caption().empty()) << boton->Name();
    EXPECT_EQ(BotonQt(boton)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << boton->Name();
    // The word is not cut by the button's edge.
    EXPECT_LE(BotonQt(boton)->sizeHint().width(), boton->Width()) << boton->Name();
  }
  EXPECT_TRUE(
      SaveCapture(ToolbarPicture(Form1, Form1->ToolBarPrincipal, Form1->SBDuplicar), "Form1-Toolbar"));
}

TEST_F(VentanaPaginaTest, AButtonWhosePictureCannotBeReadShowsItsLetterAndKeepsItsHint) {
  ArrancaYEntra();
  std::filesystem::remove(carpeta_ / "bmp" / "BarraGuardar.bmp");
  for (const Ventana& v : Ventanas()) {
    SCOPED_TRACE(v.Nombre);
    TVentanaPagina* f = v.Crea();
    EXPECT_TRUE(f->SBGuardar->Glyph().Empty());
    EXPECT_EQ(f->SBGuardar->Caption(), "G");
    EXPECT_EQ(f->SBGuardar->Hint(), "Guardar");
    EXPECT_FALSE(f->SBAbrir->Glyph().Empty()) << "the other buttons keep their pictures";
    v.Libera();
  }
}

}  // namespace
