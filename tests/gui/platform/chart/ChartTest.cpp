// The chart layer: number formats, series contents, the one drawing routine and the rotation tool,
// and every chart kind drawn against its control image.
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "ChartImage.h"
#include "ChartSamples.h"
#include "core/platform/text/SysUtils.h"
#include "gui/platform/chart/ChartFormat.h"
#include "gui/platform/chart/ChartFrame.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/Capturas.h"
#include "gui/platform/ui/UiTest.h"

namespace {

TEST(FormatFloat, WritesThePatternsTheChartsUse) {
  struct Case {
    const char* pattern;
    double value;
    const char* comma;  // with "," as the decimal separator
    const char* point;  // with "."
  };
  const Case cases[] = {
      {"0", 12.5, "13", "13"},
      {"0", -0.4, "0", "0"},
      {"0", -2.5, "-3", "-3"},
      {"#", 7, "7", "7"},
      {"#", 0, "", ""},
      {"#", 8760, "8760", "8760"},
      {"#,##0.##", 1234.567, "1.234,57", "1,234.57"},
      {"#,##0.##", 64.8, "64,8", "64.8"},
      {"#,##0.##", 0, "0", "0"},
      {"#,##0.##", 1234567.125, "1.234.567,13", "1,234,567.13"},
      {"#,##0.##", -0.004, "0", "0"},
      {"0.0", 3, "3,0", "3.0"},
      {"##0.## %", 61.53846, "61,54 %", "61.54 %"},
      {"##0.## %", 100, "100 %", "100 %"},
      {"", 2.125, "2,125", "2.125"},
  };
  for (const Case& c : cases) {
    {
      ScopedDecimalSeparator comma(',');
      EXPECT_EQ(FormatFloat(c.pattern, c.value), c.comma) << c.pattern << " " << c.value;
    }
    {
      ScopedDecimalSeparator point('.');
      EXPECT_EQ(FormatFloat(c.pattern, c.value), c.point) << c.pattern << " " << c.value;
    }
  }
}

class ChartTest : public UiTest {
 protected:
  void SetUp() override {
    form = new TPlainForm(nullptr);
    form->SetBounds(0, 0, 1000, 480);
    separator = std::make_unique<ScopedDecimalSeparator>(',');
  }
  void TearDown() override { delete form; }

  // A drag with the left button from `from` to `to` over the chart, as a user does it.
  static void Drag(TChart* chart, QPoint from, QPoint to) {
    QWidget* widget = chart->Widget();
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    for (int step = 1; step <= 4; ++step) {
      const QPoint at = from + (to - from) * step / 4;
      QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(widget, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }

  TPlainForm* form = nullptr;
  std::unique_ptr<ScopedDecimalSeparator> separator;
};

TEST_F(ChartTest, SeriesKeepTheirPointsInTheOrderAskedFor) {
  auto* chart = Create<TChart>(form, "Chart");
  auto* bars = chart->AddSeries<TBarSeries>("Barras");
  EXPECT_EQ(bars->AddXY(3, 30, "c"), 0);
  EXPECT_EQ(bars->AddXY(1, 10, "a"), 1);
  EXPECT_EQ(bars->Add(99), 2);  // x = the points so far
  EXPECT_DOUBLE_EQ(bars->XValue(2), 2);
  EXPECT_EQ(bars->Label(0), "c");

  auto* line = chart->AddSeries<TLineSeries>("Linea");
  line->SetXOrder(loAscending);
  line->AddXY(5, 50);
  line->AddXY(1, 10);
  EXPECT_EQ(line->AddXY(3, 30), 1);
  line->AddXY(5, 51);  // after the points with the same x
  std::vector<double> ys;
  for (int i = 0; i < line->Count(); ++i) ys.push_back(line->YValue(i));
  EXPECT_EQ(ys, (std::vector<double>{10, 30, 50, 51}));

  ASSERT_EQ(chart->SeriesCount(), 2);
  EXPECT_EQ(chart->Series(1), line);
  EXPECT_THROW(chart->Series(2), std::out_of_range);
  EXPECT_THROW(chart->Series(-1), std::out_of_range);
  bars->Delete(0);
  EXPECT_EQ(bars->Label(0), "a");
  EXPECT_THROW(bars->Delete(2), std::out_of_range);
  chart->ClearSeries();
  EXPECT_EQ(bars->Count(), 0);
  EXPECT_EQ(line->Count(), 0);
}

TEST_F(ChartTest, PointsWithoutAColourTakeTheSeriesOrThePalette) {
  auto* chart = Create<TChart>(form, "Chart");
  auto* bars = chart->AddSeries<TBarSeries>("Barras");
  bars->SetSeriesColor(clBlue);
  bars->AddXY(1, 1, "", clTeeColor);
  bars->AddXY(2, 2, "", clLime);
  EXPECT_EQ(bars->PointColor(0), clBlue);
  EXPECT_EQ(bars->PointColor(1), clLime);
  bars->SetColorEachPoint(true);
  EXPECT_EQ(bars->PointColor(0), TChart::PaletteColor(0));

  auto* pie = chart->AddSeries<TPieSeries>("Tarta");
  pie->AddXY(1, 1, "uno");
  pie->AddXY(2, 1, "dos");
  EXPECT_EQ(pie->PointColor(1), TChart::PaletteColor(1));
  EXPECT_NE(pie->PointColor(0), pie->PointColor(1));
}

TEST_F(ChartTest, MarksWriteValueShareOrLabel) {
  auto* chart = Create<TChart>(form, "Chart");
  auto* pie = chart->AddSeries<TPieSeries>("Tarta");
  pie->SetValueFormat("#,##0.##");
  pie->AddXY(1, 2, "Opacos");
  pie->AddXY(2, 6, "Ventilación");
  pie->AddXY(3, 0, "Puentes T.");
  EXPECT_EQ(pie->MarkText(0), "25 %");  // pies show shares unless told otherwise
  pie->Marks().SetStyle(smsValue);
  EXPECT_EQ(pie->MarkText(1), "6");
  pie->Marks().SetStyle(smsLabelPercent);
  EXPECT_EQ(pie->MarkText(1), "Ventilación 75 %");
  EXPECT_EQ(pie->MarkText(2), "Puentes T. 0 %");
  pie->Marks().SetStyle(smsLabel);
  EXPECT_EQ(pie->MarkText(0), "Opacos");

  // A series of zeros has no shares to give, and says 0 rather than failing.
  auto* empty = chart->AddSeries<TBarSeries>("Ceros");
  empty->Marks().SetStyle(smsPercent);
  empty->AddXY(1, 0);
  EXPECT_EQ(empty->MarkText(0), "0 %");
}

TEST_F(ChartTest, OneDrawingServesTheScreenTheImageAndAnyOtherTarget) {
  TChart* chart = samples::Ahorro(form);
  const QImage first = chart->Image();
  ASSERT_EQ(first.size(), QSize(320, 220));
  EXPECT_EQ(chart->Image(), first);  // as last drawn, not drawn again differently

  // Drawn into a bigger picture at an offset (a print preview page), the chart is the same.
  QImage page(400, 300, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    chart->Draw(painter, QRect(30, 40, 320, 220));
  }
  EXPECT_EQ(page.copy(30, 40, 320, 220), first);

  // The screen shows the same picture.
  form->Show();
  EXPECT_EQ(chart->Grab().convertToFormat(QImage::Format_RGB32), first);

  // A change is drawn at the next look: a third bar.
  auto* series = static_cast<TBarSeries*>(chart->Series(0));
  series->AddXY(3, 10, "Otro", clRed);
  EXPECT_NE(chart->Image(), first);
  series->Clear();
  series->AddXY(1, 64.83, "Actual", clGray);
  series->AddXY(2, 41.275, "Mejorado", clLime);
  EXPECT_EQ(chart->Image(), first);  // drawing depends only on the contents
}

TEST_F(ChartTest, CopyPutsTheChartOnTheClipboard) {
  TChart* chart = samples::Servicios(form);
  chart->CopyToClipboardBitmap();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), chart->Image());
}

TEST_F(ChartTest, TheRotationToolTurnsTheViewWithinItsLimits) {
  TChart* chart = samples::Superficie(form);
  form->Show();
  Drag(chart, {400, 200}, {440, 180});  // right and up: turned 20 degrees, 10 degrees flatter
  EXPECT_EQ(chart->View3DOptions().Rotation(), 360);
  EXPECT_EQ(chart->View3DOptions().Elevation(), 290);
  Drag(chart, {400, 200}, {400, 0});  // far up: no further than looking straight down
  EXPECT_EQ(chart->View3DOptions().Elevation(), 270);
  Drag(chart, {400, 0}, {400, 400});  // far down: no further than the front view
  EXPECT_EQ(chart->View3DOptions().Elevation(), 360);
  Drag(chart, {400, 200}, {300, 200});
  EXPECT_EQ(chart->View3DOptions().Rotation(), 310);

  chart->RotateTool()->SetActive(false);
  Drag(chart, {400, 200}, {500, 100});
  EXPECT_EQ(chart->View3DOptions().Rotation(), 310);
  EXPECT_EQ(chart->View3DOptions().Elevation(), 360);
}

TEST_F(ChartTest, ChangesFromCodeFireNothingAndAClickFiresOnClick) {
  TChart* chart = samples::Demanda(form);
  EventLog log;
  chart->OnClick = log.Note("OnClick");
  form->Show();
  chart->Series(0)->Clear();
  chart->Series(0)->AddXY(1, 5, "", clRed);
  chart->Title().Text().Clear();
  chart->LeftAxis().SetMinMax(0, 20);
  chart->SetBounds(0, 0, 793, 400);
  chart->Hide();
  chart->Show();
  EXPECT_TRUE(log.Take().empty());
  TestDriver::Click(chart);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"OnClick Chart6"}));
  EXPECT_EQ(chart->Image().width(), 793);  // the new width is drawn
}

TEST_F(ChartTest, AChartWithoutRotationToolIgnoresDrags) {
  TChart* chart = samples::Tarta(form, true);
  form->Show();
  const int rotation = chart->View3DOptions().Rotation();
  Drag(chart, {100, 100}, {200, 150});
  EXPECT_EQ(chart->View3DOptions().Rotation(), rotation);
}

TEST_F(ChartTest, EmptyAndDegenerateChartsStillDraw) {
  auto* chart = Create<TChart>(form, "Vacio", {0, 0, 300, 200});
  chart->AddSeries<TBarSeries>("Barras");
  chart->AddSeries<TPieSeries>("Tarta");
  EXPECT_FALSE(chart->Image().isNull());
  auto* flat = chart->AddSeries<TLineSeries>("Plana");
  flat->AddXY(5, 3);  // one point: no range on either axis
  EXPECT_FALSE(chart->Image().isNull());
  auto* surface = Create<TChart>(form, "Superficie", {0, 0, 300, 200})->AddSeries<TSurfaceSeries>("S");
  surface->AddXYZ(1, 5, 1);  // a single row: no cell to draw
  EXPECT_FALSE(surface->ParentChart()->Image().isNull());
  auto* tiny = Create<TChart>(form, "Diminuto", {0, 0, 2, 2});
  tiny->AddSeries<TBarSeries>("B")->AddXY(1, 1);
  EXPECT_EQ(tiny->Image().size(), QSize(2, 2));
}

TEST_F(ChartTest, PointsThatAreNotNumbersAreKeptButNeitherCountedNorDrawn) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  auto* chart = Create<TChart>(form, "Raros", {0, 0, 400, 250});
  auto* line = chart->AddSeries<TLineSeries>("Linea");
  line->AddXY(1, 20);
  line->AddXY(2, nan);
  line->AddXY(3, 22);
  line->AddXY(inf, 30);
  EXPECT_EQ(line->Count(), 4);
  EXPECT_FALSE(line->Drawable(1));
  EXPECT_FALSE(line->Drawable(3));
  double low = 0, high = 0;
  ASSERT_TRUE(line->YRange(low, high));
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 22);
  ASSERT_TRUE(line->XRange(low, high));
  EXPECT_EQ(high, 3);
  const QImage withGap = chart->Image();
  line->Delete(3);
  line->Delete(1);
  EXPECT_NE(chart->Image(), withGap);  // the line was broken at the point, not drawn through it

  auto* pie = Create<TChart>(form, "Tarta", {0, 0, 300, 300})->AddSeries<TPieSeries>("Tarta");
  pie->AddXY(1, 3, "a");
  pie->AddXY(2, -inf, "b");
  pie->AddXY(3, 1, "c");
  pie->AddXY(4, nan, "d");
  EXPECT_EQ(pie->Total(), 4);
  EXPECT_EQ(pie->MarkText(0), "75 %");
  EXPECT_FALSE(pie->ParentChart()->Image().isNull());

  auto* bars = Create<TChart>(form, "Barras", {0, 0, 300, 200})->AddSeries<TBarSeries>("Barras");
  bars->AddXY(1, nan);
  bars->AddXY(2, nan);
  EXPECT_FALSE(bars->YRange(low, high));
  EXPECT_FALSE(bars->ParentChart()->Image().isNull());

  auto* surface = Create<TChart>(form, "Superficie", {0, 0, 300, 200})->AddSeries<TSurfaceSeries>("S");
  for (int x = 1; x <= 3; ++x) {
    for (int z = 1; z <= 3; ++z) surface->AddXYZ(x, x == 2 && z == 2 ? nan : x + z, z);
  }
  surface->AddXYZ(nan, 1, 1);
  ASSERT_TRUE(surface->ZRange(low, high));
  EXPECT_EQ(high, 3);
  EXPECT_FALSE(surface->ParentChart()->Image().isNull());
}

// The chart with every value of its series times `factor` plus `offset`.
TChart* Escala(TChart* chart, double factor, double offset) {
  for (int s = 0; s < chart->SeriesCount(); ++s) {
    TChartSeries* series = chart->Series(s);
    std::vector<double> x, y;
    std::vector<std::string> labels;
    std::vector<TColor> colors;
    for (int i = 0; i < series->Count(); ++i) {
      x.push_back(series->XValue(i));
      y.push_back(series->YValue(i) * factor + offset);
      labels.push_back(series->Label(i));
      colors.push_back(series->ValueColor(i));
    }
    series->Clear();
    for (size_t i = 0; i < x.size(); ++i) series->AddXY(x[i], y[i], labels[i], colors[i]);
  }
  return chart;
}

// The labels of the left axis in a list of texts and rows, for comparing two layouts.
std::vector<std::pair<std::string, int>> LeftRows(const TChart* chart) {
  std::vector<std::pair<std::string, int>> rows;
  for (const TChartAxisLabel& l : chart->AxisLabels())
    if (l.Axis == &chart->LeftAxis()) rows.emplace_back(l.Text, l.Place.center().y());
  return rows;
}

// Every label of the axes stands whole inside the chart, the topmost one included. A pair of
// buttons the chart carries in its top left corner, as the results windows put their copy and
// print buttons, never covers a label of the left axis: the plot moves right, clear of them, and
// the labels keep their texts and rows. A pair in the top right corner covers no label: the chart
// is laid out as without it.
TEST_F(ChartTest, AxisLabelsStandWholeInsideTheChartAndClearOfTheControlsItCarries) {
  struct Case {
    const char* name;
    TChart* (*make)(TWinControl*);
    bool right;    // the buttons in the top right corner, else in the top left one
    bool covered;  // whether the buttons would cover a label of the chart as drawn without them
  };
  const Case cases[] = {
      // Monthly figures in thousands: "2.500" at the top of the axis, by the print button.
      {"Miles",
       [](TWinControl* p) {
         TChart* c = Escala(samples::Demanda(p), 150, 0);
         for (int s = 0; s < c->SeriesCount(); ++s) c->Series(s)->Marks().SetVisible(true);
         return c;
       },
       false, true},
      {"Miles3D",
       [](TWinControl* p) {
         TChart* c = Escala(samples::Demanda(p), 150, -900);
         c->SetView3D(true);
         return c;
       },
       false, true},
      {"Unidades", [](TWinControl* p) { return samples::Demanda(p); }, false, true},
      {"Horaria", [](TWinControl* p) { return samples::Horaria(p); }, false, true},
      {"Ahorro", [](TWinControl* p) { return samples::Ahorro(p); }, true, false},
      {"Cumplimiento", [](TWinControl* p) { return samples::Cumplimiento(p); }, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TChart* chart = k.make(form);
    const QRect whole(0, 0, chart->Width(), chart->Height());
    chart->Image();
    const std::vector<TChartAxisLabel> before = chart->AxisLabels();
    const std::vector<std::pair<std::string, int>> rowsBefore = LeftRows(chart);
    ASSERT_GE(rowsBefore.size(), 3u);
    const int x = k.right ? chart->Width() - 37 : 4;
    const QRect copiar(x, 4, 33, 25);
    const QRect imprimir(x, 31, 33, 25);
    bool covered = false;
    for (const TChartAxisLabel& l : before) {
      EXPECT_TRUE(whole.contains(l.Place)) << l.Text << " runs out of the chart";
      if (l.Axis == &chart->LeftAxis() && (l.Place.intersects(copiar) || l.Place.intersects(imprimir)))
        covered = true;
    }
    EXPECT_EQ(covered, k.covered) << "the case does not test what it says";

    Create<TBitBtn>(chart, "Copiar", {copiar.x(), copiar.y(), copiar.width(), copiar.height()});
    Create<TBitBtn>(chart, "Imprimir", {imprimir.x(), imprimir.y(), imprimir.width(), imprimir.height()});
    chart->Image();
    // The chart with its buttons, as the window shows it.
    EXPECT_TRUE(SaveCapture(chart, std::string("TChart-EtiquetasConBotones-") + k.name));
    EXPECT_EQ(LeftRows(chart), rowsBefore);
    for (const TChartAxisLabel& l : chart->AxisLabels()) {
      EXPECT_TRUE(whole.contains(l.Place)) << l.Text << " runs out of the chart";
      if (l.Axis != &chart->LeftAxis()) continue;
      const int width = QFontMetrics(chartdraw::QtFont(chart->LeftAxis().LabelsFont()))
                            .horizontalAdvance(QString::fromStdString(l.Text));
      EXPECT_GE(l.Place.width(), width) << l.Text;
      EXPECT_FALSE(l.Place.intersects(copiar)) << l.Text << " under the copy button";
      EXPECT_FALSE(l.Place.intersects(imprimir)) << l.Text << " under the print button";
    }
    if (!k.covered) {
      // The same picture as without the buttons, under them.
      ASSERT_EQ(chart->AxisLabels().size(), before.size());
      for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(chart->AxisLabels()[i].Place, before[i].Place);
    }
    delete chart;
  }
}

// ---- every kind against its control image, and the gallery ---------------------------------

struct Kind {
  const char* name;
  TChart* (*make)(TWinControl*);
};

const Kind kKinds[] = {
    {"TChart-BarrasMensuales", [](TWinControl* p) { return samples::Demanda(p); }},
    {"TChart-BarrasAhorro", [](TWinControl* p) { return samples::Ahorro(p); }},
    {"TChart-Barras3D", [](TWinControl* p) { return samples::Servicios(p); }},
    {"TChart-BarrasCumplimiento", [](TWinControl* p) { return samples::Cumplimiento(p); }},
    {"TChart-Tarta3D", [](TWinControl* p) { return samples::Tarta(p, true); }},
    {"TChart-TartaPlana", [](TWinControl* p) { return samples::Tarta(p, false); }},
    {"TChart-LineaRapida", [](TWinControl* p) { return samples::Horaria(p); }},
    {"TChart-LineasYPuntos", [](TWinControl* p) { return samples::Lineas(p); }},
    {"TChart-Superficie", [](TWinControl* p) { return samples::Superficie(p); }},
};

TEST_F(ChartTest, EveryKindLooksAsItsControlImage) {
  for (const Kind& kind : kKinds) {
    TChart* chart = kind.make(form);
    const QImage image = chart->Image();
    EXPECT_TRUE(chartimage::MatchesControl(image, kind.name));
    EXPECT_TRUE(SaveCapture(image, kind.name));
    delete chart;
  }
}

TEST_F(ChartTest, TheSurfaceTurnedByTheMouseLooksAsItsControlImage) {
  TChart* chart = samples::Superficie(form);
  form->Show();
  const QImage before = chart->Image();
  Drag(chart, {400, 200}, {480, 230});  // 40 degrees round, 15 degrees less steep
  EXPECT_EQ(chart->View3DOptions().Rotation(), 20);
  EXPECT_EQ(chart->View3DOptions().Elevation(), 315);
  const QImage after = chart->Image();
  EXPECT_NE(after, before);
  EXPECT_TRUE(chartimage::MatchesControl(after, "TChart-SuperficieGirada"));
  EXPECT_TRUE(SaveCapture(after, "TChart-SuperficieGirada"));
}

TEST(ChartImage, AMismatchIsReportedWithThePicturesWritten) {
  if (std::getenv("TALVO_NUEVOS_CONTROLES") != nullptr) GTEST_SKIP() << "control images being remade";
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  const auto missing = chartimage::MatchesControl(image, "no-existe-este-control");
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("no control image"), std::string::npos);
  EXPECT_TRUE(QFile::exists("graficos-fallos/no-existe-este-control-obtenido.png"));
}

}  // namespace
