// Drawing on pictures and forms: the pen, the brush, the end points and edges the drawing rules
// give, texts opaque or transparent, and the drawing kept when the window shows it again.
#include <QColor>
#include <QTemporaryDir>

#include "Capturas.h"
#include "UiTest.h"
#include "gui/platform/ui/Canvas.h"

namespace {

// Each test gets a new plain form, created in SetUp, to put its picture or panel on. At reads a
// pixel through the image's canvas, so it sees the drawing itself rather than what the screen
// shows.
class Canvas : public UiTest {
 protected:
  void SetUp() override { Application->CreateForm(&form); }
  TColor At(TImage* image, int x, int y) { return image->Canvas().Pixels(x, y); }
  TPlainForm* form = nullptr;
};

// The default canvas draws with a black pen and black font over a solid white brush. The picture
// takes the control's 40×30 size, so its columns run 0..39.
TEST_F(Canvas, AnEmptyPictureBecomesAWhiteDrawingOfTheControlsSize) {
  auto* image = Create<TImage>(form, "Image2", {0, 0, 40, 30});
  TCanvas& canvas = image->Canvas();
  EXPECT_EQ(canvas.Pen().Color(), clBlack);
  EXPECT_EQ(canvas.Brush().Color(), clWhite);
  EXPECT_EQ(canvas.Brush().Style(), bsSolid);
  EXPECT_EQ(canvas.Font().Color(), clBlack);
  EXPECT_EQ(At(image, 5, 5), clWhite);
  EXPECT_EQ(image->Picture().Width(), 40);
  EXPECT_EQ(image->Picture().Height(), 30);
  // Column 40 is one past the last, so At answers -1 rather than a colour.
  EXPECT_EQ(At(image, 40, 0), -1) << "outside the picture";
}

TEST_F(Canvas, LinesStopBeforeTheirEndPointAndRectanglesBeforeTheirRightAndBottomEdges) {
  auto* image = Create<TImage>(form, "Image2", {0, 0, 40, 30});
  TCanvas& canvas = image->Canvas();
  // A line from (0,0) to (5,0) colours columns 0..4 only. The pen is left at (5,0), so the next
  // LineTo starts there and paints column 5.
  canvas.MoveTo(0, 0);
  canvas.LineTo(5, 0);
  EXPECT_EQ(At(image, 0, 0), clBlack);
  EXPECT_EQ(At(image, 4, 0), clBlack);
  EXPECT_EQ(At(image, 5, 0), clWhite) << "the end point is the next line's";
  EXPECT_EQ(canvas.PenPos(), (TPoint{5, 0}));
  canvas.LineTo(5, 4);
  EXPECT_EQ(At(image, 5, 0), clBlack) << "drawn by the line that starts there";

  canvas.Pen().SetColor(clRed);
  canvas.Brush().SetColor(clBlue);
  // Rectangle(10, 10, 20, 16) outlines x 10..19 and y 10..15, and fills inside with the brush. So
  // (20,12) and (15,16) sit just past the right and bottom edges and stay white, as does (9,12) on
  // the left.
  canvas.Rectangle(10, 10, 20, 16);
  const struct {
    int x, y;
    TColor colour;
  } cases[] = {
      {10, 10, clRed}, {19, 10, clRed},   {19, 15, clRed},   {10, 15, clRed},  // the outline
      {15, 12, clBlue},                                                          // the fill
      {20, 12, clWhite}, {15, 16, clWhite}, {9, 12, clWhite},                    // outside
  };
  for (const auto& c : cases) EXPECT_EQ(At(image, c.x, c.y), c.colour) << c.x << "," << c.y;

  // A clear brush keeps what is inside; a clear pen draws no outline.
  canvas.Brush().SetStyle(bsClear);
  canvas.Pen().SetColor(clLime);
  canvas.Rectangle(10, 10, 20, 16);
  EXPECT_EQ(At(image, 15, 12), clBlue);
  EXPECT_EQ(At(image, 10, 10), clLime);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clYellow);
  // With psClear no outline is drawn, so the fill reaches the corner (10,10) and turns it yellow.
  canvas.Pen().SetStyle(psClear);
  canvas.Rectangle(10, 10, 20, 16);
  EXPECT_EQ(At(image, 10, 10), clYellow);
}

TEST_F(Canvas, APolygonIsClosedOutlinedAndFilled) {
  auto* image = Create<TImage>(form, "Image2", {0, 0, 40, 30});
  TCanvas& canvas = image->Canvas();
  canvas.Brush().SetColor(clGreen);
  // The points (2,2), (30,2) and (30,20) give three sides, the last one running from (30,20) back
  // to (2,2). At x = 16 that side is at y = 2 + 18·14/28 = 11.
  canvas.Polygon({{2, 2}, {30, 2}, {30, 20}});
  EXPECT_EQ(At(image, 2, 2), clBlack);
  EXPECT_EQ(At(image, 30, 10), clBlack);
  int closing = 0;  // the closing side crosses column 16 near y = 11
  // Exactly one black pixel in rows 9..13 shows the side is drawn one pixel thick there.
  for (int y = 9; y <= 13; ++y) closing += At(image, 16, y) == clBlack;
  EXPECT_EQ(closing, 1) << "the closing side";
  // The diagonal at x = 25 lies at y ≈ 16.8, so (25,6) is inside the triangle. At x = 5 it lies at
  // y ≈ 3.9, so (5,15) is below it and outside.
  EXPECT_EQ(At(image, 25, 6), clGreen);
  EXPECT_EQ(At(image, 5, 15), clWhite);
  canvas.Polygon({});  // nothing to draw
}

TEST_F(Canvas, TextIsWrittenOnTheBrushOrTransparentlyWithAClearBrush) {
  auto* image = Create<TImage>(form, "Image2", {0, 0, 200, 40});
  TCanvas& canvas = image->Canvas();
  canvas.Brush().SetColor(clNavy);
  // FillRect uses the brush only, and its right and bottom edges (200, 40) are exclusive. So
  // (199,39) is the last pixel it paints.
  canvas.FillRect({0, 0, 200, 40});
  EXPECT_EQ(At(image, 199, 39), clNavy);

  canvas.Brush().SetColor(clWhite);
  const int width = canvas.TextWidth("kWh/m2");
  EXPECT_GT(width, 20);
  EXPECT_GT(canvas.TextHeight("kWh/m2"), 8);
  canvas.TextOut(10, 5, "kWh/m2");
  // TextOut moves the pen along x by TextWidth and leaves y as it was.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10 + width, 5}));
  EXPECT_EQ(At(image, 10, 5), clWhite) << "the box behind the text";
  // The pixel at 10 + width lies just past the box, so it keeps the navy background.
  EXPECT_EQ(At(image, 10 + width, 5), clNavy);

  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(clYellow);
  canvas.TextOut(100, 5, "ll");
  int yellow = 0;
  int navy = 0;
  // The count covers the text's own box. "ll" leaves most of that box unpainted, so navy must
  // outnumber yellow when no box is drawn behind the text.
  for (int x = 100; x < 100 + canvas.TextWidth("ll"); ++x) {
    for (int y = 5; y < 5 + canvas.TextHeight("ll"); ++y) {
      yellow += At(image, x, y) == clYellow;
      navy += At(image, x, y) == clNavy;
    }
  }
  EXPECT_GT(yellow, 0);
  EXPECT_GT(navy, yellow) << "no box behind a transparent text";
}

TEST_F(Canvas, DrawingOnALoadedPictureStaysOnItWhenShownAgain) {
  QTemporaryDir folder;
  // The file is a 30×20 indexed bitmap with a single green palette entry. Blue pixels can only
  // appear on it through drawing done after it is loaded.
  QImage indexed(30, 20, QImage::Format_Indexed8);
  indexed.setColorCount(1);
  indexed.setColor(0, qRgb(0, 128, 0));
  indexed.fill(0);
  ASSERT_TRUE(indexed.save(folder.path() + "/Etiqueta.bmp", "BMP"));

  auto* image = Create<TImage>(form, "Image2", {0, 0, 60, 60});
  // The backslash path is accepted just like the one with '/'.
  image->Picture().LoadFromFile(folder.path().toStdString() + "\\Etiqueta.bmp");
  TCanvas& canvas = image->Canvas();
  canvas.Pen().SetColor(clBlue);
  canvas.MoveTo(0, 10);
  canvas.LineTo(30, 10);
  // The control is 60×60 but has no AutoSize, so the picture stays at the file's 30 width.
  EXPECT_EQ(image->Picture().Width(), 30) << "the loaded picture keeps its size";
  EXPECT_EQ(At(image, 3, 10), clBlue);
  EXPECT_EQ(At(image, 3, 11), clGreen);

  form->Show();
  EXPECT_EQ(image->Grab().pixelColor(3, 10), QColor(Qt::blue));
  // Hiding and showing again forces a fresh paint. The line must still come from the picture, not
  // from a paint that has since gone.
  form->Hide();
  form->Show();
  EXPECT_EQ(image->Grab().pixelColor(3, 10), QColor(Qt::blue));
  EXPECT_EQ(image->Grab().pixelColor(3, 11), QColor(0, 128, 0));
  EXPECT_TRUE(SaveCapture(image, "TCanvas-Imagen"));
}

// The red rectangle covers 0..119, which takes in the panel at 50..89. So (70,70) shows the panel
// over the drawing, and (150,150) lies outside the drawing.
TEST_F(Canvas, AFormsDrawingLiesUnderItsControlsAndStays) {
  auto* panel = Create<TPanel>(form, "Panel1", {50, 50, 40, 40});
  panel->SetColor(clSilver);
  form->Canvas().Brush().SetColor(clRed);
  form->Canvas().Pen().SetStyle(psClear);
  form->Canvas().Rectangle(0, 0, 120, 120);
  form->Canvas().Font().SetColor(clBlack);
  form->Canvas().Brush().SetStyle(bsClear);
  form->Canvas().TextOut(130, 10, "Zona climática");
  form->Show();
  const QImage shown = form->Grab();
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_NE(shown.pixelColor(70, 70), QColor(Qt::red)) << "the panel is drawn over the drawing";
  EXPECT_NE(shown.pixelColor(150, 150), QColor(Qt::red));
  form->Hide();
  form->Show();
  EXPECT_EQ(form->Grab().pixelColor(10, 10), QColor(Qt::red));
  // After the window repaints, the form's canvas still holds the drawing itself, not only the
  // screen.
  EXPECT_EQ(form->Canvas().Pixels(10, 10), clRed);
  EXPECT_TRUE(SaveCapture(form, "TCanvas-Ventana"));
}

}  // namespace
