// Pictures of the windows as the user sees them, for a look by a person: with TALVO_CAPTURAS set
// to a folder, the main window is saved there under the splash and on its title page. Without
// it the test only checks that the window can be drawn. And where the splash lays out its way in,
// whatever the window's size.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <string>

#include "Form1Prueba.h"
#include "gui/platform/ui/Capturas.h"

namespace {

TEST_F(Form1Test, MainWindowCanBeSavedAsAPicture) {
  TForm1* form = ArrancaBien();
  form->Show();
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  const std::string destino = carpeta != nullptr ? carpeta : carpeta_.string();
  EXPECT_TRUE(form->SaveGrab(destino + "/form1-caratula.png"));
  TestDriver::Click(form->Label144);
  EXPECT_TRUE(form->SaveGrab(destino + "/form1-titulo.png"));
}

}  // namespace

namespace {

// On a laptop screen smaller than the design size the main window fits the screen and its client
// area scrolls: every control keeps its place and the scroll bars reach the bottom of the design. With
// TALVO_CAPTURAS set the fitted window is saved as Form1-<width>x<height>.png.
TEST_F(Form1Test, OnAScreenSmallerThanTheDesignTheMainWindowFitsAndScrolls) {
  for (const QSize pantalla : {QSize(1280, 800), QSize(1366, 768)}) {
    SCOPED_TRACE(pantalla.width());
    TForm1* form = ArrancaYEntra();
    QWidget* ventana = form->Widget();
    const QSize diseno = ventana->size();
    // The lowest control shown, and where it is.
    QWidget* abajo = nullptr;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow() || w->parentWidget() != ventana) continue;
      if (abajo == nullptr || w->geometry().bottom() > abajo->geometry().bottom()) abajo = w;
    }
    ASSERT_NE(abajo, nullptr);
    const QRect sitio = abajo->geometry();

    ASSERT_TRUE(form->FitToScreen(QRect(QPoint(0, 0), pantalla)));
    // The window with its frame on the screen.
    EXPECT_LE(ventana->frameGeometry().height(), pantalla.height()) << ventana->frameGeometry().height();
    EXPECT_LE(ventana->frameGeometry().width(), pantalla.width()) << ventana->frameGeometry().width();
    auto* area = ventana->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget()->size(), diseno);
    ASSERT_TRUE(area->widget()->isAncestorOf(abajo)) << abajo->metaObject()->className();
    EXPECT_EQ(abajo->geometry(), sitio) << "the control keeps its design place";
    EXPECT_TRUE(abajo->isVisible());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // Scrolled to the end, the bottom right corner of the design shows in the window's corner.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    EXPECT_EQ(area->widget()->mapTo(area->viewport(), QPoint(diseno.width(), diseno.height())),
              QPoint(area->viewport()->width(), area->viewport()->height()));
    EXPECT_TRUE(SaveCapture(ventana->grab().toImage(), "Form1-" + std::to_string(pantalla.width()) + "x" +
                                                           std::to_string(pantalla.height())));
    // A screen that holds the window changes nothing more.
    EXPECT_FALSE(form->FitToScreen(QRect(0, 0, 1920, 1080)));
    Application->DestroyForms();
  }
}

}  // namespace

namespace {

// Where a control lies in the part of the scrolling client area that the window shows.
QRect EnLaVista(const QScrollArea* area, const TControl* control) {
  return QRect(control->Widget()->mapTo(area->viewport(), QPoint(0, 0)), control->Widget()->size());
}

// A left click where the user sees the control: on whatever widget lies under its middle.
void ClicaEnLaVista(const QScrollArea* area, const TControl* control) {
  const QPoint centro = EnLaVista(area, control).center();
  QWidget* bajo = area->viewport()->childAt(centro);
  ASSERT_NE(bajo, nullptr);
  const QPointF en(bajo->mapFrom(area->viewport(), centro));
  for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent evento(tipo, en, bajo->mapToGlobal(en), Qt::LeftButton,
                       tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bajo, &evento);
  }
}

// On a screen smaller than the design the window's client area scrolls, and the bottom right
// corner of the design, where the splash keeps its way in, lies beyond the window's edge. The
// splash is laid out on the part in view instead: the whole cover, the icon and "Entrar" show
// there on start and stay there when the user scrolls, and a click where they show enters. With
// TALVO_CAPTURAS set the splash is saved as Form1-portada-<width>x<height>.png.
TEST_F(Form1Test, OnAScreenSmallerThanTheDesignTheSplashShowsItsWayInAndAClickThereEnters) {
  for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)}) {
    for (const bool icono : {false, true}) {
      SCOPED_TRACE(std::to_string(pantalla.width()) + (icono ? " icon" : " Entrar"));
      TForm1* form = ArrancaBien();
      form->Show();
      ASSERT_TRUE(form->FitToScreen(QRect(QPoint(0, 0), pantalla)));
      auto* area = form->Widget()->findChild<QScrollArea*>();
      ASSERT_NE(area, nullptr);
      const QRect vista = area->viewport()->rect();
      auto enVista = [&] {
        for (const TControl* c : {static_cast<TControl*>(form->Image7), static_cast<TControl*>(form->Image5),
                                  static_cast<TControl*>(form->Label144)}) {
          EXPECT_TRUE(vista.contains(EnLaVista(area, c))) << c->Name();
        }
      };
      enVista();
      if (!icono) {
        EXPECT_TRUE(SaveCapture(
            form->Widget()->grab().toImage(),
            "Form1-portada-" + std::to_string(pantalla.width()) + "x" + std::to_string(pantalla.height())));
      }
      // Scrolled to the end and back halfway: the way in follows the view.
      for (QScrollBar* barra : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        barra->setValue(barra->maximum());
      }
      enVista();
      for (QScrollBar* barra : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        barra->setValue(barra->maximum() / 2);
      }
      enVista();
      ClicaEnLaVista(area, icono ? static_cast<TControl*>(form->Image5) : form->Label144);
      EXPECT_FALSE(form->Panel44->Visible());
      EXPECT_FALSE(form->Image5->Visible());
      EXPECT_FALSE(form->Label144->Visible());
      // The About text comes over the same panel, in view too, with its "Ocultar".
      TestDriver::Click(form->SBAcerca);
      EXPECT_TRUE(vista.contains(EnLaVista(area, form->Memo1)));
      ClicaEnLaVista(area, form->BBZonaClimatica);
      EXPECT_FALSE(form->Panel44->Visible());
      Application->DestroyForms();
    }
  }
}

// At the design size the splash is as designed: over the tab row, the cover filling it, the icon
// and "Entrar" at its bottom right. A window made bigger keeps it over the whole tab row, the way
// in at the window's bottom right; one made smaller without scrolling keeps the way in in view.
TEST_F(Form1Test, TheSplashCoversTheTabRowAndKeepsItsWayInAtTheBottomRightOfTheWindow) {
  TForm1* form = ArrancaBien();
  form->Show();
  EXPECT_FALSE(form->FitToScreen(QRect(0, 0, 1920, 1080)));
  auto sitio = [](const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
  EXPECT_EQ(sitio(form->Panel44), QRect(0, 41, 1288, 731));
  EXPECT_EQ(sitio(form->Image7), QRect(0, 0, 1288, 731));
  EXPECT_EQ(sitio(form->Image5), QRect(1108, 541, 128, 128));
  EXPECT_EQ(QPoint(form->Label144->Left(), form->Label144->Top()), QPoint(1148, 679));
  EXPECT_EQ(sitio(form->Memo1), QRect(40, 24, 820, 600));
  EXPECT_EQ(sitio(form->BBZonaClimatica), QRect(880, 24, 90, 28));
  EXPECT_TRUE(SaveCapture(form, "Form1-portada-1288x772"));

  for (const QSize tamano : {QSize(1600, 900), QSize(900, 600)}) {
    SCOPED_TRACE(tamano.width());
    form->Widget()->resize(tamano);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->Widget()->size(), tamano);
    EXPECT_EQ(sitio(form->Panel44), sitio(form->PageControl1));
    EXPECT_EQ(sitio(form->Image7), QRect(0, 0, form->Panel44->Width(), form->Panel44->Height()));
    const QRect ventana = form->Widget()->rect();
    for (const TControl* c : {static_cast<TControl*>(form->Image5), static_cast<TControl*>(form->Label144)}) {
      const QRect en(c->Widget()->mapTo(form->Widget(), QPoint(0, 0)), c->Widget()->size());
      EXPECT_TRUE(ventana.contains(en)) << c->Name();
      EXPECT_GT(en.left(), ventana.width() - 200) << c->Name() << " at the right";
      EXPECT_GT(en.top(), ventana.height() - 200) << c->Name() << " at the bottom";
    }
  }
  TestDriver::Click(form->Label144);
  EXPECT_FALSE(form->Panel44->Visible());
}

}  // namespace
