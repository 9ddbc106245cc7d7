// Pictures of the windows as the user sees them, for a look by a person: with TALVO_CAPTURAS set
// to a folder, the main window is saved there under the splash and on its title page. Without
// it the test only checks that the window can be drawn.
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
