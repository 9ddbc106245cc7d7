// The mouse at a pixel (down, up, move with and without a button, double click), an edit's click
// apart from its focus, panel and group-box colours, the clipboard, the paint-only event step and
// the print preview.
#include <sys/stat.h>

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

#include "Capturas.h"
#include "UiTest.h"
#include "gui/platform/ui/Clipbrd.h"
#include "gui/platform/ui/Printers.h"

namespace {

class MouseAndMore : public UiTest {
 protected:
  void SetUp() override {
    Application->CreateForm(&form);
    form->Show();
  }
  TPlainForm* form = nullptr;
  EventLog log;
};

TEST_F(MouseAndMore, MouseEventsOverAnImageCarryTheButtonAndThePixel) {
  auto* image = Create<TImage>(form, "ImageMapa", {10, 10, 200, 150});
  auto note = [this](const char* what) {
    return [this, what](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
      log.Add(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
              std::to_string(x) + "," + std::to_string(y));
    };
  };
  image->OnMouseDown = note("down");
  image->OnMouseUp = note("up");
  image->OnClick = log.Note("click");
  image->OnDblClick = log.Note("dblclick");
  image->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
    log.Add("move " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  TestDriver::ClickAt(image, 40, 25);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"down 0 8 40,25", "up 0 0 40,25", "click ImageMapa"}));
  TestDriver::ClickAt(image, 5, 6, mbRight);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"down 1 16 5,6", "up 1 0 5,6"}))
      << "a right click is no click";
  TestDriver::MouseMove(image, 120, 80);
  TestDriver::MouseMove(image, 121, 81, ssLeft | ssShift);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"move 0 120,80", "move 9 121,81"}));
  TestDriver::DoubleClickAt(image, 60, 70);
  const auto entries = log.Take();
  ASSERT_FALSE(entries.empty());
  EXPECT_NE(std::find(entries.begin(), entries.end(), "dblclick ImageMapa"), entries.end());
}

TEST_F(MouseAndMore, AnEditsClickIsApartFromItsFocus) {
  auto* other = Create<TEdit>(form, "EOtro", {8, 40, 100, 21});
  auto* edit = Create<TEdit>(form, "Enrenov", {8, 8, 100, 21});
  edit->OnClick = log.Note("click");
  edit->OnEnter = log.Note("enter");
  edit->SetFocus();  // from code
  other->SetFocus();
  TestDriver::Focus(edit);  // as the Tab key
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter Enrenov", "enter Enrenov"}));
  other->SetFocus();
  TestDriver::Click(edit);  // the mouse: the focus first, then the click
  TestDriver::Click(edit);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter Enrenov", "click Enrenov", "click Enrenov"}));
}

TEST_F(MouseAndMore, PanelsAndGroupBoxesPaintTheColourSet) {
  auto* panel = Create<TPanel>(form, "PTechos", {0, 0, 120, 80});
  auto* group = Create<TGroupBox>(form, "GBSuelosTipo1", {130, 0, 120, 80}, "Suelos");
  const struct {
    TColor colour;
    QColor shown;
  } cases[] = {{clSilver, QColor(192, 192, 192)}, {clWhite, Qt::white}, {11599871, QColor(255, 255, 176)}};
  for (const auto& c : cases) {
    panel->SetColor(c.colour);
    group->SetColor(c.colour);
    EXPECT_EQ(panel->Grab().pixelColor(60, 40), c.shown) << c.colour;
    // The style shades a group box's inside by a few levels.
    const QColor inside = group->Grab().pixelColor(60, 50);
    EXPECT_NEAR(inside.red(), c.shown.red(), 6) << c.colour;
    EXPECT_NEAR(inside.green(), c.shown.green(), 6) << c.colour;
    EXPECT_NEAR(inside.blue(), c.shown.blue(), 6) << c.colour;
  }
  group->SetHeight(141);
  EXPECT_EQ(group->Height(), 141);
}

TEST_F(MouseAndMore, TheClipboardHoldsATextOrAPicture) {
  Clipboard()->SetAsText("Calificación: B");
  EXPECT_TRUE(Clipboard()->HasText());
  EXPECT_EQ(TestDriver::ClipboardText(), "Calificación: B");
  EXPECT_EQ(Clipboard()->AsText(), "Calificación: B");

  auto* image = Create<TDBImage>(form, "DBImage1", {0, 0, 30, 20});
  image->Canvas().Brush().SetColor(clRed);
  image->Canvas().FillRect({0, 0, 30, 20});
  image->CopyToClipboard();
  EXPECT_TRUE(Clipboard()->HasPicture());
  const QImage copied = TestDriver::ClipboardImage();
  ASSERT_EQ(copied.size(), QSize(30, 20));
  EXPECT_EQ(copied.pixelColor(15, 10), QColor(Qt::red));
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasPicture());
  EXPECT_TRUE(TestDriver::ClipboardImage().isNull());
}

// A widget that counts its repaints.
class PaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST_F(MouseAndMore, ThePaintOnlyStepRepaintsButLetsNoInputThrough) {
  auto* button = Create<TButton>(form, "BCalcular", {8, 8, 100, 25}, "Calcular");
  auto* edit = Create<TEdit>(form, "EValor", {8, 40, 100, 21});
  button->OnClick = log.Note("click");
  edit->OnClick = log.Note("click");
  auto* counter = new PaintCounter;
  counter->setParent(form->Widget());
  counter->setGeometry(200, 8, 50, 50);
  counter->show();
  WaitFor([&] { return counter->paints > 0; });
  const int before = counter->paints;

  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  counter->update();
  for (QWidget* target : {button->Widget(), edit->Widget()}) {
    const QPointF at(5, 5);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
  }
  QCoreApplication::postEvent(edit->Widget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  Application->ProcessPaintMessages();
  EXPECT_TRUE(timerRan);
  EXPECT_GT(counter->paints, before);
  // The dropped input never arrives, not even after the step.
  Application->ProcessMessages();
  EXPECT_TRUE(log.Take().empty());
  EXPECT_EQ(edit->Text(), "");
  // Outside the step the same input goes through.
  TestDriver::Click(button);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"click BCalcular"});
}

// A close the user asks for during a calculation is noted, never carried out: the close box,
// which the window system sends to the form's window (its QWindow), a close sent to the form's
// widget, and a left click on the exit button given, whether the window system hands it to the
// window (at the button's place) or it is sent to the button. Other clicks, a right click on the
// button, a click on a button not named as the exit, and a close while nothing is noted, are
// dropped and note nothing. Nothing that was dropped arrives afterwards.
TEST_F(MouseAndMore, ThePaintOnlyStepNotesACloseAskedForByTheCloseBoxOrTheExitButton) {
  auto* salir = Create<TButton>(form, "BSalir", {200, 200, 100, 25}, "Salir");
  auto* otro = Create<TButton>(form, "BOtro", {8, 8, 100, 25}, "Otro");
  salir->OnClick = log.Note("click");
  otro->OnClick = log.Note("click");
  form->OnClose = [this](TObject*, TCloseAction&) { log.Add("close"); };
  QWindow* ventana = form->Widget()->windowHandle();
  ASSERT_NE(ventana, nullptr);
  auto clic = [](QObject* destino, QPointF en, Qt::MouseButton boton) {
    const QPointF global = en;
    QCoreApplication::postEvent(
        destino, new QMouseEvent(QEvent::MouseButtonPress, en, global, boton, boton, Qt::NoModifier));
    QCoreApplication::postEvent(destino, new QMouseEvent(QEvent::MouseButtonRelease, en, global, boton,
                                                         Qt::NoButton, Qt::NoModifier));
  };
  const QPointF centroSalir(250, 212);  // in the form's (and its window's) pixels
  struct Caso {
    const char* que;
    std::function<void()> pide;
    bool conSalida;  // the exit button given to the step
    bool notado;
  };
  const std::vector<Caso> casos = {
      {"the close box, sent to the window", [&] { QCoreApplication::postEvent(ventana, new QCloseEvent); },
       true, true},
      {"the close box, no exit button given", [&] { QCoreApplication::postEvent(ventana, new QCloseEvent); },
       false, true},
      {"a close sent to the form's widget",
       [&] { QCoreApplication::postEvent(form->Widget(), new QCloseEvent); }, true, true},
      {"a click on the exit button, sent to the window at its place",
       [&] { clic(ventana, centroSalir, Qt::LeftButton); }, true, true},
      {"a click sent to the exit button", [&] { clic(salir->Widget(), QPointF(5, 5), Qt::LeftButton); }, true,
       true},
      {"a right click on the exit button", [&] { clic(ventana, centroSalir, Qt::RightButton); }, true, false},
      {"a click on another button, sent to the window at its place",
       [&] { clic(ventana, QPointF(20, 15), Qt::LeftButton); }, true, false},
      {"a click sent to another button", [&] { clic(otro->Widget(), QPointF(5, 5), Qt::LeftButton); }, true,
       false},
      {"a click on the button, not named as the exit", [&] { clic(ventana, centroSalir, Qt::LeftButton); },
       false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    c.pide();
    bool cierrePedido = false;
    Application->ProcessPaintMessages(&cierrePedido, c.conSalida ? salir : nullptr);
    EXPECT_EQ(cierrePedido, c.notado);
    Application->ProcessMessages();
    EXPECT_TRUE(log.Take().empty()) << "nothing dropped arrives afterwards";
    EXPECT_TRUE(form->Visible()) << "the form stays until the calculation closes it";
  }
  // Outside the step the close box closes the form.
  QCoreApplication::postEvent(ventana, new QCloseEvent);
  Application->ProcessMessages();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"close"});
}

TEST_F(MouseAndMore, ThePrintPreviewShowsPrintsAndSavesThePage) {
  QImage picture(400, 200, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  auto* preview = new TPrintPreview(Application);
  preview->SetPicture(picture);
  EXPECT_EQ(preview->Page().size(), QSize(1123, 794));
  EXPECT_EQ(preview->Page().pixelColor(561, 397), QColor(Qt::darkGreen)) << "the picture in the middle";
  EXPECT_EQ(preview->Page().pixelColor(10, 10), QColor(Qt::white)) << "the margin";
  preview->SetLandscape(false);
  EXPECT_EQ(preview->Page().size(), QSize(794, 1123));
  preview->SetLandscape(true);

  QTemporaryDir folder;
  const std::string png = folder.path().toStdString() + "/grafica.png";
  const std::string pdf = folder.path().toStdString() + "/grafica.pdf";
  driver.AnswerFile(png);
  driver.CancelFile();
  driver.AnswerFile(folder.path().toStdString() + "/no/existe/grafica.png");
  // A name that is a named pipe: refused with the reason, never opened (which would wait for a
  // reader) nor turned into a file.
  const std::string tuberia = folder.path().toStdString() + "/tuberia.png";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  driver.AnswerFile(tuberia);
  driver.AnswerModal([&](TForm& form) {
    auto& shown = dynamic_cast<TPrintPreview&>(form);
    EXPECT_TRUE(SaveCapture(&shown, "TPrintPreview"));
    TestDriver::Click(shown.BImprimir);  // no printer and no file: the exception box
    shown.SetPrintFile(pdf);
    TestDriver::Click(shown.BImprimir);
    TestDriver::Click(shown.BGuardar);
    TestDriver::Click(shown.BGuardar);  // cancelled
    TestDriver::Click(shown.BGuardar);  // a folder that does not exist
    TestDriver::Click(shown.BGuardar);  // the pipe
    TestDriver::Click(shown.BCerrar);
  });
  EXPECT_EQ(preview->ShowModal(), mrCancel);
  EXPECT_EQ(driver.FileDialogs().size(), 4u);
  EXPECT_TRUE(driver.FileDialogs()[0].Save);
  EXPECT_EQ(driver.FileDialogs()[0].Filter, "Imagen PNG (*.png)|*.png");
  QImage saved(QString::fromStdString(png));
  EXPECT_EQ(saved.size(), QSize(1123, 794));
  QFile printed(QString::fromStdString(pdf));
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5).startsWith("%PDF"));
  const auto texts = driver.MessageTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "No hay impresora a la que enviar la página.");
  EXPECT_NE(texts[1].find("No se pudo guardar la imagen"), std::string::npos);
  EXPECT_EQ(texts[2], "No se pudo guardar la imagen en \"" + tuberia +
                          "\": es una tubería con nombre (FIFO), no un fichero.");
  struct stat datos {};
  ASSERT_EQ(::lstat(tuberia.c_str(), &datos), 0);
  EXPECT_TRUE(S_ISFIFO(datos.st_mode));
  delete preview;
}

}  // namespace
