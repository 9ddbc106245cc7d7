/*
 * Renders a chart control into a Qt image and shows it in a widget. Chart parts such as titles,
 * axes, legend, 3D options and free texts report each change through Changed, which calls
 * TChart::Invalidate. Invalidate marks the Surface widget dirty and schedules a paint. paintEvent
 * asks Image, which reuses the last image while it is clean and the same size, and otherwise calls
 * Draw. Draw paints the background, bevels and titles, and DrawLegend takes its share of the
 * remaining rectangle. Then either the 3D surface, the axes from DrawAxes2D with the series drawn
 * into the ChartFrame it fills, or the axis-less series are drawn, and free texts go on top.
 */
#include "gui/platform/chart/Chart.h"

#include <QChildEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gui/platform/chart/ChartFormat.h"
#include "gui/platform/chart/ChartFrame.h"
#include "gui/platform/chart/Series.h"
#include "gui/platform/ui/Clipbrd.h"

// ---- drawing helpers -----------------------------------------------------------------------

namespace chartdraw {

QColor QtColor(TColor color) { return ToQColor(color); }

// Converts the part's font and asks Qt for antialiased, fully hinted glyphs, so every chart text
// is rendered with the same settings.
QFont QtFont(const TFont& font) {
  QFont result = font.ToQFont();
  result.setStyleStrategy(QFont::PreferAntialias);
  result.setHintingPreference(QFont::PreferFullHinting);
  return result;
}

QColor Shade(const QColor& color, int factor) {
  // Values of 100 or more lighten by that percentage. Lower values darken by the inverse, so 50
  // gives darker(200) and halves the brightness. The max with 1 keeps a zero or negative factor
  // from dividing by zero; such a factor gives darker(10000).
  return factor >= 100 ? color.lighter(factor) : color.darker(100 * 100 / std::max(1, factor));
}

// Draws a boxed label centred horizontally on `anchor`, 3 pixels above it, or 3 pixels below when
// `below` is set. The box is the text width plus 6 and the line height plus 2. Empty text draws
// nothing. save/restore leaves the caller's pen, brush and font as they were.
void Mark(QPainter& painter, QPoint anchor, const std::string& text, const TFont& font, bool below) {
  if (text.empty()) return;
  painter.save();
  painter.setFont(QtFont(font));
  const QString shown = QString::fromStdString(text);
  const QFontMetrics metrics(painter.font());
  const int width = metrics.horizontalAdvance(shown) + 6;
  const int height = metrics.height() + 2;
  const int top = below ? anchor.y() + 3 : anchor.y() - 3 - height;
  const QRect box(anchor.x() - width / 2, top, width, height);
  // Antialiasing is off so the one-pixel border stays crisp, and the rectangle is shrunk by one so
  // the outline falls inside `box`.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(96, 96, 96));
  painter.setBrush(QColor(255, 255, 225));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setPen(QtColor(font.Color()));
  painter.drawText(box, Qt::AlignCenter, shown);
  painter.restore();
}

// Places text by `align` flags around (x, y), centring on each axis that has no flag. For example,
// x = 100 with a 40-pixel text and AlignRight gives left = 60. Returns the box used, one pixel
// wider than the advance, which callers keep as the label's place.
QRect Text(QPainter& painter, double x, double y, const std::string& text, int align) {
  const QString shown = QString::fromStdString(text);
  const QFontMetrics metrics(painter.font());
  const int width = metrics.horizontalAdvance(shown);
  const int height = metrics.height();
  double left = x - width / 2.0;
  if (align & Qt::AlignLeft) left = x;
  if (align & Qt::AlignRight) left = x - width;
  double top = y - height / 2.0;
  if (align & Qt::AlignTop) top = y;
  if (align & Qt::AlignBottom) top = y - height;
  const QRect box(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), width + 1, height);
  painter.drawText(QRectF(box), Qt::AlignCenter, shown);
  return box;
}

// A round step (1, 2 or 5 times a power of ten) of at least `raw`.
double NiceStep(double raw) {
  // Zero, negative, NaN and infinite inputs all fall back to a step of 1.
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  // Trace: raw 0.37 gives log10 of about -0.43, floor -1 and power 0.1; the factors give 0.1, 0.2,
  // 0.25, then 0.5 ≥ 0.37, so the step is 0.5. A raw of 0.23 stops at 0.25.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    // The 1e-9 tolerance keeps a raw value that is a round step up to rounding error, such as
    // 2.0000000001, on that step instead of bumping it to the next factor.
    if (factor * power >= raw * (1 - 1e-9)) return factor * power;
  }
  return 10 * power;
}

// The labels of an axis from low to high with `step`; `fromLow` starts at `low` itself, otherwise
// at the first multiple of the step.
std::vector<double> Ticks(double low, double high, double step, bool fromLow) {
  std::vector<double> ticks;
  // A non-positive step or a reversed range yields no ticks.
  if (!(step > 0) || high < low) return ticks;
  // The first multiple at or above `low`: low = -3 and step 5 gives ceil(-0.6) * 5 = 0, so the
  // ticks for high = 12 are 0, 5 and 10.
  double first = fromLow ? low : std::ceil(low / step - 1e-9) * step;
  // The 2000-iteration cap bounds the loop when the step is tiny next to the range.
  for (int i = 0; i < 2000; ++i) {
    // Each value is computed from `first` rather than summed step by step, so rounding error does
    // not build up along the axis.
    const double value = first + i * step;
    if (value > high + step * 1e-9) break;
    // Values within a billionth of a step of zero become exactly 0, so a residue like 1e-17 does
    // not format as a tiny or negative number.
    ticks.push_back(std::fabs(value) < step * 1e-9 ? 0.0 : value);
  }
  return ticks;
}

}  // namespace chartdraw

using namespace chartdraw;

namespace {

// Chart texts are black unless a form says otherwise (the window default follows the desktop).
void ChartFont(TFont& font, int size, TColor color, TFontStyles style = 0) {
  // The constructors below call this before Watch, so the defaults are written before the font's
  // change hook is installed.
  font.SetName("Verdana");
  font.SetSize(size);
  font.SetColor(color);
  font.SetStyle(style);
}

// Draws `width` nested one-pixel frames, light top and left with dark bottom and right for raised,
// swapped otherwise. Each pass shrinks `rect` by one pixel on every side, so the caller is left
// with the inner area. bvNone or a width of 0 leaves `rect` untouched.
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  const QColor light(255, 255, 255);
  const QColor dark(128, 128, 128);
  for (int i = 0; i < width; ++i) {
    painter.setPen(cut == bvRaised ? light : dark);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(cut == bvRaised ? dark : light);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
}

// Title lines centred at the top (or, with `atBottom`, at the bottom) of `rest`, which shrinks.
void DrawTitle(QPainter& painter, QRect& rest, const TChartTitle& title, bool atBottom) {
  // A hidden title or one without lines draws nothing and takes no room.
  if (!title.Visible() || title.Text().Count() == 0) return;
  painter.setFont(QtFont(title.Font()));
  painter.setPen(QtColor(title.Font().Color()));
  const int line = QFontMetrics(painter.font()).height();
  const int count = title.Text().Count();
  // At the bottom, the first line starts count line-heights above the bottom edge so the last line
  // ends on it.
  int y = atBottom ? rest.bottom() - count * line : rest.top();
  for (const std::string& text : title.Text()) {
    painter.drawText(QRect(rest.left(), y, rest.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::fromStdString(text));
    y += line;
  }
  if (atBottom) {
    // The title's lines plus a 4-pixel gap are taken off `rest`. For example, two 14-pixel lines
    // at the top move the top edge down by 32.
    rest.setBottom(rest.bottom() - count * line - 4);
  } else {
    rest.setTop(rest.top() + count * line + 4);
  }
}

}  // namespace

// ---- parts ---------------------------------------------------------------------------------

void TChartPart::Changed() const {
  // A part constructed without a chart does nothing on change.
  if (chart_) chart_->Invalidate();
}

void TChartPart::Watch(TFont& font) const {
  // The hook captures this part's address, so any later change to the font repaints the part's
  // chart.
  font.OnChange = [this] { Changed(); };
}

void TChartPart::Watch(TStrings& lines) const {
  lines.OnChanged = [this](TStringsChange, int) { Changed(); };
}

TChartTitle::TChartTitle(TChart* chart, bool bold) : TChartPart(chart) {
  // The `bold` flag only picks the size, 9 against 8 points; the style passed is 0.
  ChartFont(font_, bold ? 9 : 8, clNavy, 0);
  Watch(font_);
  Watch(text_);
}

TChartAxisTitle::TChartAxisTitle(TChart* chart) : TChartPart(chart) {
  ChartFont(font_, 8, clBlack);
  Watch(font_);
}

// The axis title gets the same chart, so edits to it repaint that chart as well.
TChartAxis::TChartAxis(TChart* chart) : TChartPart(chart), title_(chart) {
  ChartFont(labelsFont_, 8, clBlack);
  Watch(labelsFont_);
}

void TChartAxis::SetAutomatic(bool automatic) {
  // Switches both ends at once; DrawAxes2D then takes each end from the data, rounded to the axis
  // step.
  automaticMinimum_ = automaticMaximum_ = automatic;
  Changed();
}

void TChartAxis::SetMinimum(double minimum) {
  minimum_ = minimum;
  // Fixing one end turns off automatic only for that end; the other keeps following the data.
  automaticMinimum_ = false;
  Changed();
}

void TChartAxis::SetMaximum(double maximum) {
  maximum_ = maximum;
  automaticMaximum_ = false;
  Changed();
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
  // The ends are ordered, so SetMinMax(10, 0) yields 0 to 10.
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  automaticMinimum_ = automaticMaximum_ = false;
  Changed();
}

void TChartAxis::SetIncrement(double increment) {
  // A negative increment becomes 0, which DrawAxes2D reads as choosing a round step for the room.
  increment_ = std::max(0.0, increment);
  Changed();
}

TChartLegend::TChartLegend(TChart* chart) : TChartPart(chart) {
  ChartFont(font_, 8, clBlack);
  Watch(font_);
  Watch(title_);
}

void TView3DOptions::SetElevation(int degrees) {
  // Elevation is held in 270 to 360 degrees, which also bounds the vertical drag of the rotation
  // tool.
  elevation_ = std::clamp(degrees, 270, 360);
  Changed();
}

void TView3DOptions::SetRotation(int degrees) {
  // Wraps any angle, negative too, into 1 to 360: -30 becomes 330, and 720 wraps to 0, which is
  // stored as 360.
  rotation_ = ((degrees % 360) + 360) % 360;
  if (rotation_ == 0) rotation_ = 360;
  Changed();
}

void TView3DOptions::SetPerspective(int percent) {
  perspective_ = std::clamp(percent, 0, 100);
  Changed();
}

void TView3DOptions::SetZoom(int percent) {
  zoom_ = std::clamp(percent, 1, 1000);
  Changed();
}

TSeriesMarks::TSeriesMarks(TChart* chart) : TChartPart(chart) {
  ChartFont(font_, 7, clBlack);
  Watch(font_);
}

// Free texts use 8-point black unless changed.
TChartText::TChartText(TChart* chart) : TChartPart(chart) {
  ChartFont(font_, 8, clBlack);
  Watch(font_);
}

// The position is an offset from the top-left corner of the rectangle Draw is given.
void TChartText::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  Changed();
}

// ---- the control ---------------------------------------------------------------------------

// The widget: paints the chart through the image it keeps, and turns the 3D view when the
// rotation tool is on.
class TChart::Surface : public QWidget {
 public:
  explicit Surface(TChart* chart) : chart_(chart) {}
  // Starts dirty so the first paint always renders an image.
  bool dirty = true;

 protected:
  // Image re-renders only when the chart is dirty or the widget's size changed; otherwise the
  // cached image is drawn as is.
  void paintEvent(QPaintEvent*) override {
    const QImage& image = chart_->Image();
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Remembers the press point and the angles at that moment, so every move sets the angles from
    // the drag start instead of adding up small steps.
    if (event->button() == Qt::LeftButton && Rotating()) {
      dragFrom_ = event->position().toPoint();
      dragging_ = true;
      startRotation_ = chart_->view3DOptions_.Rotation();
      startElevation_ = chart_->view3DOptions_.Elevation();
    }
    // The base handler still runs, so clicks keep reaching the rest of the control.
    QWidget::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragging_ && (event->buttons() & Qt::LeftButton) && Rotating()) {
      const QPoint moved = event->position().toPoint() - dragFrom_;
      // Half a degree per pixel: 60 pixels right adds 30 degrees of rotation. The setters wrap
      // rotation and clamp elevation to 270..360.
      chart_->view3DOptions_.SetRotation(startRotation_ + moved.x() / 2);
      chart_->view3DOptions_.SetElevation(startElevation_ + moved.y() / 2);
    }
    QWidget::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Any left-button release ends the drag, whether or not the tool is still active.
    if (event->button() == Qt::LeftButton) dragging_ = false;
    QWidget::mouseReleaseEvent(event);
  }
  // The axes keep clear of the controls the chart carries: a control put on it or taken away
  // lays the chart out again.
  void childEvent(QChildEvent* event) override {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
      dirty = true;
      update();
    }
    QWidget::childEvent(event);
  }

 private:
  // Without a rotation tool, or with it inactive, the mouse does not turn the view.
  bool Rotating() const { return chart_->rotateTool_ && chart_->rotateTool_->Active(); }
  TChart* chart_;
  QPoint dragFrom_;
  bool dragging_ = false;
  int startRotation_ = 0;
  int startElevation_ = 0;
};

// The Surface is created with this chart before the parts, and every part is constructed with the
// chart so its changes repaint it. The widget starts at 400 by 250 pixels, the footer is grey
// italic, and the depth axis is hidden.
TChart::TChart(TComponent* Owner)
    : TWinControl(Owner, new Surface(this)),
      title_(this, true),
      subTitle_(this, false),
      foot_(this, false),
      leftAxis_(this),
      bottomAxis_(this),
      depthAxis_(this),
      legend_(this),
      gradient_(this),
      view3DOptions_(this) {
  Widget()->resize(400, 250);
  SetDefaultColor(clBtnFace);
  ClickOnMouseRelease();
  foot_.Font().SetColor(RGB(96, 96, 96));
  foot_.Font().SetStyle(fsItalic);
  depthAxis_.SetVisible(false);
}

TChart::~TChart() = default;

// Takes ownership of the series and uses `name` as both its name and its title. The first series
// keeps its own colour; each later one takes the palette entry of its index, so the third series
// gets PaletteColor(2).
void TChart::AdoptSeries(std::unique_ptr<TChartSeries> series, const std::string& name) {
  series->SetName(name);
  series->SetTitle(name);
  if (series_.size() > 0) series->SetSeriesColor(PaletteColor(static_cast<int>(series_.size())));
  series_.push_back(std::move(series));
  Invalidate();
}

TChartSeries* TChart::Series(int index) const {
  // An index outside 0..SeriesCount()-1 throws std::out_of_range naming the chart and the index.
  if (index < 0 || index >= SeriesCount()) {
    throw std::out_of_range("El gráfico " + Name() + " no tiene la serie " + std::to_string(index));
  }
  return series_[static_cast<size_t>(index)].get();
}

void TChart::ClearSeries() {
  // Empties the data of every series but keeps the series themselves; nothing here calls
  // Invalidate.
  for (auto& series : series_) series->Clear();
}

void TChart::SetView3D(bool view3D) {
  view3D_ = view3D;
  Invalidate();
}

void TChart::SetChart3DPercent(int percent) {
  // Held in 1..100. DrawAxes2D turns it into the 3D depth of bar charts as the smaller plot side
  // times this percentage over 300.
  chart3DPercent_ = std::clamp(percent, 1, 100);
  Invalidate();
}

void TChart::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  Invalidate();
}

void TChart::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  Invalidate();
}

void TChart::SetBevelWidth(int width) {
  // The bevel width is held in 0..20 pixels, and each pixel of it is drawn as one frame by
  // DrawBevel.
  bevelWidth_ = std::clamp(width, 0, 20);
  Invalidate();
}

void TChart::SetBackWallColor(TColor color) {
  backWallColor_ = color;
  Invalidate();
}

TChartText* TChart::AddText(int left, int top, const std::string& text) {
  // The chart owns the text; the returned pointer stays valid until ClearTexts destroys it.
  // SetPosition already invalidates the chart.
  texts_.push_back(std::make_unique<TChartText>(this));
  TChartText* label = texts_.back().get();
  label->SetPosition(left, top);
  label->SetText(text);
  return label;
}

void TChart::ClearTexts() {
  texts_.clear();
  Invalidate();
}

TRotateTool* TChart::AddRotateTool() {
  // Only one rotation tool exists; later calls return the same one.
  if (!rotateTool_) rotateTool_ = std::make_unique<TRotateTool>(this);
  return rotateTool_.get();
}

void TChart::Invalidate() {
  // The widget is the Surface handed to TWinControl in the constructor. This only marks it dirty
  // and schedules a paint; the redraw happens lazily in Image.
  auto* surface = static_cast<Surface*>(Widget());
  if (!surface) return;
  surface->dirty = true;
  surface->update();
}

void TChart::Resized() {
  TWinControl::Resized();
  Invalidate();
}

QImage TChart::Image() const {
  auto* surface = static_cast<Surface*>(Widget());
  // Each side is at least 1 so a zero-sized control still yields a valid image.
  const QSize size(std::max(1, Width()), std::max(1, Height()));
  // A clean chart of unchanged size returns the cached image; QImage is implicitly shared, so the
  // copy is cheap.
  if (surface && !surface->dirty && lastDrawn_.size() == size) return lastDrawn_;
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives in its own scope so it finishes before the image is copied into the cache.
    QPainter painter(&image);
    Draw(painter, QRect(QPoint(0, 0), size));
  }
  lastDrawn_ = image;
  // Without a surface nothing is marked clean, so every call renders anew.
  if (surface) surface->dirty = false;
  return lastDrawn_;
}

// Copies the same cached or fresh image that the widget shows.
void TChart::CopyToClipboardBitmap() const { Clipboard()->SetImage(Image()); }

TColor TChart::PaletteColor(int index) {
  // Clear, well apart colours that print well in grey too.
  static constexpr TColor kPalette[] = {
      RGB(220, 60, 50),  RGB(40, 110, 190),  RGB(250, 190, 40),  RGB(60, 160, 80),
      RGB(140, 90, 170), RGB(40, 170, 180),  RGB(240, 130, 40),  RGB(130, 130, 130),
      RGB(200, 90, 140), RGB(130, 90, 50),   RGB(30, 50, 120),   RGB(170, 200, 60),
      RGB(110, 30, 40),  RGB(150, 200, 230), RGB(250, 220, 150), RGB(20, 90, 60),
  };
  constexpr int count = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);
  // The double modulo wraps negative indexes too: with 16 colours, 17 gives entry 1 and -1 gives
  // entry 15.
  return kPalette[((index % count) + count) % count];
}

// ---- drawing -------------------------------------------------------------------------------

void TChart::Draw(QPainter& painter, const QRect& rect) const {
  // DrawAxes2D refills the axis labels, so after a surface or axis-less drawing they stay empty.
  axisLabels_.clear();
  painter.save();
  // The clip keeps every part inside `rect`. Lines are drawn without antialiasing to stay sharp,
  // while text is antialiased.
  painter.setClipRect(rect);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  // Background.
  const TColor face = Color() == clBtnFace ? RGB(240, 240, 240) : Color();
  if (gradient_.Visible()) {
    const QColor start = QtColor(gradient_.StartColor());
    const QColor end = QtColor(gradient_.EndColor());
    if (gradient_.Direction() == gdRadial) {
      // Centre to corner fades over half the larger side; beyond that radius the end colour
      // continues to the corners.
      QRadialGradient fill(rect.center(), std::max(rect.width(), rect.height()) / 2.0);
      fill.setColorAt(0, start);
      fill.setColorAt(1, end);
      painter.fillRect(rect, fill);
    } else {
      // The default runs top to bottom; only gdBottomTop, gdLeftRight and gdRightLeft change it,
      // and any other non-radial direction draws top to bottom.
      QPointF from = rect.topLeft();
      QPointF to = rect.bottomLeft();
      if (gradient_.Direction() == gdBottomTop) std::swap(from, to);
      if (gradient_.Direction() == gdLeftRight) to = rect.topRight();
      if (gradient_.Direction() == gdRightLeft) {
        from = rect.topRight();
        to = rect.topLeft();
      }
      QLinearGradient fill(from, to);
      fill.setColorAt(0, start);
      fill.setColorAt(1, end);
      painter.fillRect(rect, fill);
    }
  } else {
    painter.fillRect(rect, QtColor(face));
  }

  // `rest` is what is left for the chart. The outer bevel, a 2-pixel gap, the inner bevel and a 6
  // by 4 margin come off it, then the titles at top, the subtitle under them, the foot at the
  // bottom, and finally the legend. Because of this order the legend never covers a title.
  QRect rest = rect;
  DrawBevel(painter, rest, bevelOuter_, bevelWidth_);
  if (bevelInner_ != bvNone) {
    rest.adjust(2, 2, -2, -2);
    DrawBevel(painter, rest, bevelInner_, bevelWidth_);
  }
  rest.adjust(6, 4, -6, -4);
  DrawTitle(painter, rest, title_, false);
  DrawTitle(painter, rest, subTitle_, false);
  DrawTitle(painter, rest, foot_, true);
  DrawLegend(painter, rest);

  // Any active surface series puts the whole chart in 3D surface mode. Otherwise axes are drawn
  // when an active series uses them or when there are no series, giving an empty frame. Only
  // active series that need no axes are drawn freely.
  bool anySurface = false;
  bool anyAxes = false;
  for (const auto& series : series_) {
    if (!series->Active()) continue;
    if (dynamic_cast<const TSurfaceSeries*>(series.get())) anySurface = true;
    if (series->UsesAxes()) anyAxes = true;
  }
  if (anySurface) {
    DrawSurface3D(painter, rest);
  } else if (anyAxes || series_.empty()) {
    ChartFrame frame;
    frame.chart = this;
    frame.area = rest;
    frame.origin = rect.topLeft();
    if (const QWidget* surface = Widget()) {
      // Visible child widgets placed on the chart become keepClear rectangles in drawing
      // coordinates, so DrawAxes2D can move its left labels out from under them.
      for (const QObject* child : surface->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control != nullptr && !control->isWindow() && control->isVisibleTo(surface))
          frame.keepClear.push_back(control->geometry().translated(frame.origin));
      }
    }
    DrawAxes2D(painter, frame);
    // Series are drawn after the axes so the data lies over walls and grid. Active series that do
    // not use axes are not drawn in this branch.
    for (const auto& series : series_) {
      if (series->Active() && series->UsesAxes()) series->Draw(painter, frame);
    }
  } else {
    ChartFrame frame;
    frame.chart = this;
    frame.area = rest;
    // Axis-less series get the whole remaining area, inset by 4 pixels on every side.
    frame.plot = rest.adjusted(4, 4, -4, -4);
    for (const auto& series : series_) {
      if (series->Active()) series->Draw(painter, frame);
    }
  }

  // Free texts are drawn last, over everything, with their top-left at the stored offset from the
  // chart's corner.
  for (const auto& text : texts_) {
    painter.setFont(QtFont(text->Font()));
    painter.setPen(QtColor(text->Font().Color()));
    chartdraw::Text(painter, rect.left() + text->Left(), rect.top() + text->Top(), text->Text(),
                    Qt::AlignLeft | Qt::AlignTop);
  }
  painter.restore();
}

void TChart::DrawLegend(QPainter& painter, QRect& rest) const {
  // A hidden legend draws nothing and leaves `rest` unchanged.
  if (!legend_.Visible()) return;
  struct Entry {
    const TChartSeries* series;
    TColor color;
    std::string text;
  };
  std::vector<Entry> entries;
  std::vector<const TChartSeries*> shown;
  for (const auto& series : series_) {
    if (series->Active()) shown.push_back(series.get());
  }
  // When exactly one series is active and wants a legend by point, each of its points becomes an
  // entry with the point's colour and label. Otherwise each active series becomes one entry,
  // except surface series.
  if (shown.size() == 1 && shown[0]->LegendByPoint()) {
    for (int i = 0; i < shown[0]->Count(); ++i) {
      entries.push_back({shown[0], shown[0]->PointColor(i), shown[0]->Label(i)});
    }
  } else {
    for (const TChartSeries* series : shown) {
      if (dynamic_cast<const TSurfaceSeries*>(series)) continue;
      entries.push_back({series, series->LegendColor(), series->Title()});
    }
  }
  // With no entries, the legend takes no room.
  if (entries.empty()) return;

  painter.save();
  painter.setFont(QtFont(legend_.Font()));
  const QFontMetrics metrics(painter.font());
  const int line = metrics.height() + 2;
  // The symbol is a little shorter than the text, but never under 8 pixels.
  const int swatchHeight = std::max(8, metrics.height() - 4);
  // Lines show as a stretch of line: their symbols are wider.
  int swatch = swatchHeight;
  for (const Entry& entry : entries) {
    // One line series among the entries widens every symbol, so all text columns start at the same
    // offset.
    if (dynamic_cast<const TLineSeries*>(entry.series)) swatch = 2 * swatchHeight;
  }
  std::vector<int> widths;
  int widest = 0;
  for (const Entry& entry : entries) {
    // Each entry's width is its symbol, a 6-pixel gap and its text.
    widths.push_back(swatch + 6 + metrics.horizontalAdvance(QString::fromStdString(entry.text)));
    widest = std::max(widest, widths.back());
  }
  QFont titleFont = painter.font();
  titleFont.setBold(true);
  const QFontMetrics titleMetrics(titleFont);
  int titleWidth = 0;
  for (const std::string& text : legend_.Title()) {
    titleWidth = std::max(titleWidth, titleMetrics.horizontalAdvance(QString::fromStdString(text)));
  }
  const int titleLines = legend_.Title().Count();
  const bool horizontal = legend_.Alignment() == laTop || legend_.Alignment() == laBottom;

  // Items of a top or bottom legend go in rows as wide as the room allows.
  std::vector<std::vector<int>> rows;
  if (horizontal) {
    int used = 0;
    rows.emplace_back();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      const int w = widths[static_cast<size_t>(i)] + 12;
      // Each item takes its width plus a 12-pixel gap, and a new row starts when the next one
      // would pass the room less 16 pixels. The first item of a row is always placed, even when
      // too wide. For example, in 300 pixels, items of width 100 take 112 each: 224 fits, 336
      // exceeds 284, so two go in each row.
      if (!rows.back().empty() && used + w > rest.width() - 16) {
        rows.emplace_back();
        used = 0;
      }
      rows.back().push_back(i);
      used += w;
    }
  } else {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) rows.push_back({i});
  }
  // A side legend is as wide as its widest entry or title plus 12. A top or bottom legend is as
  // wide as its fullest row plus 4, or its title plus 12. Both are clipped to the room.
  int boxWidth = std::max(titleWidth, widest) + 12;
  if (horizontal) {
    boxWidth = titleWidth + 12;
    for (const auto& row : rows) {
      int w = 0;
      for (int i : row) w += widths[static_cast<size_t>(i)] + 12;
      boxWidth = std::max(boxWidth, w + 4);
    }
  }
  boxWidth = std::min(boxWidth, rest.width());
  // The height is one line per title line and per row, plus 8, clipped to the room.
  const int boxHeight = std::min(rest.height(), (titleLines + static_cast<int>(rows.size())) * line + 8);
  QRect box;
  // The box is placed on its side and `rest` is trimmed past it by a 6-pixel gap above or below,
  // or 8 at the sides. The right-hand box sits 2 pixels in from the edge, the same offset as the
  // shadow.
  switch (legend_.Alignment()) {
    case laBottom:
      box = QRect(rest.center().x() - boxWidth / 2, rest.bottom() - boxHeight - 1, boxWidth, boxHeight);
      rest.setBottom(box.top() - 6);
      break;
    case laTop:
      box = QRect(rest.center().x() - boxWidth / 2, rest.top(), boxWidth, boxHeight);
      rest.setTop(box.bottom() + 6);
      break;
    case laLeft:
      box = QRect(rest.left(), rest.center().y() - boxHeight / 2, boxWidth, boxHeight);
      rest.setLeft(box.right() + 8);
      break;
    case laRight:
      box = QRect(rest.right() - boxWidth - 2, rest.center().y() - boxHeight / 2, boxWidth, boxHeight);
      rest.setRight(box.left() - 8);
      break;
  }
  painter.setPen(Qt::NoPen);
  // A translucent black copy offset by 2 pixels makes the shadow, and the white box is drawn over
  // it.
  painter.setBrush(QColor(0, 0, 0, 60));
  painter.drawRect(box.translated(2, 2));
  painter.setBrush(Qt::white);
  painter.setPen(QColor(120, 120, 120));
  painter.drawRect(box.adjusted(0, 0, -1, -1));

  int y = box.top() + 4;
  painter.setPen(QtColor(legend_.Font().Color()));
  if (titleLines > 0) {
    painter.setFont(titleFont);
    for (const std::string& text : legend_.Title()) {
      painter.drawText(QRect(box.left(), y, box.width(), line), Qt::AlignCenter,
                       QString::fromStdString(text));
      y += line;
    }
    // The title is drawn bold; the plain legend font is restored for the entries.
    painter.setFont(QtFont(legend_.Font()));
  }
  for (const auto& row : rows) {
    int rowWidth = 0;
    for (int i : row) rowWidth += widths[static_cast<size_t>(i)] + 12;
    // A row's total includes a trailing 12-pixel gap, which is taken off before centring it; side
    // legends start 6 pixels in.
    int x = horizontal ? box.center().x() - (rowWidth - 12) / 2 : box.left() + 6;
    for (int i : row) {
      const Entry& entry = entries[static_cast<size_t>(i)];
      // The symbol is centred vertically in the line; the series draws it in the entry's colour.
      entry.series->DrawLegendSymbol(painter, QRect(x, y + (line - swatchHeight) / 2, swatch, swatchHeight),
                                     entry.color);
      // The pen is set again for each entry because drawing the symbol may have changed it.
      painter.setPen(QtColor(legend_.Font().Color()));
      painter.drawText(QRect(x + swatch + 6, y, widths[static_cast<size_t>(i)], line),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(entry.text));
      x += widths[static_cast<size_t>(i)] + 12;
    }
    y += line;
  }
  painter.restore();
}

void TChart::DrawAxes2D(QPainter& painter, ChartFrame& frame) const {
  // Ranges: the series' values, then the fixed ends.
  bool anyX = false;
  bool anyY = false;
  double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  bool bars = false;
  bool marks = false;
  frame.xStep = 0;
  for (const auto& series : series_) {
    if (!series->Active() || !series->UsesAxes()) continue;
    double low, high;
    if (series->XRange(low, high)) {
      xLow = anyX ? std::min(xLow, low) : low;
      xHigh = anyX ? std::max(xHigh, high) : high;
      anyX = true;
    }
    if (series->YRange(low, high)) {
      yLow = anyY ? std::min(yLow, low) : low;
      yHigh = anyY ? std::max(yHigh, high) : high;
      anyY = true;
    }
    if (dynamic_cast<const TBarSeries*>(series.get())) {
      bars = true;
      ++frame.barSeries;
      for (int i = 1; i < series->Count(); ++i) {
        const double gap = std::fabs(series->XValue(i) - series->XValue(i - 1));
        if (gap > 0 && (frame.xStep == 0 || gap < frame.xStep)) frame.xStep = gap;
      }
    }
    if (series->Marks().Visible()) marks = true;
  }
  // A single bar, or no bars, gives a step of 1.
  if (frame.xStep == 0) frame.xStep = 1;
  // Without data the axes span 0 to 10 so an empty frame still shows labels.
  if (!anyX) {
    xLow = 0;
    xHigh = 10;
  }
  if (!anyY) {
    yLow = 0;
    yHigh = 10;
  }
  if (!bottomAxis_.AutomaticMinimum()) xLow = bottomAxis_.Minimum();
  if (!bottomAxis_.AutomaticMaximum()) xHigh = bottomAxis_.Maximum();
  // The ends of a bar chart's bottom axis name the first and last bars, which stand whole.
  if (bars) {
    // Widening by half a step keeps the end bars whole: bars at 1..5 with step 1 span 0.5..5.5.
    // This applies to fixed ends too.
    xLow -= frame.xStep / 2;
    xHigh += frame.xStep / 2;
  }
  // A degenerate x range becomes one unit wide; a flat y range is opened by 1 each way, so all
  // values of 5 give 4..6.
  if (xHigh <= xLow) xHigh = xLow + 1;
  if (yHigh <= yLow) {
    yLow -= 1;
    yHigh += 1;
  }
  // Room above the highest bar for its mark.
  if (marks && leftAxis_.AutomaticMaximum() && yHigh > 0) yHigh += (yHigh - yLow) * 0.08;

  painter.save();
  const QFontMetrics leftMetrics(QtFont(leftAxis_.LabelsFont()));
  const QFontMetrics bottomMetrics(QtFont(bottomAxis_.LabelsFont()));
  const QFontMetrics leftTitleMetrics(QtFont(leftAxis_.Title().Font()));
  const QFontMetrics bottomTitleMetrics(QtFont(bottomAxis_.Title().Font()));

  // Space is taken from the plot for the turned left title, the bottom title and the bottom
  // labels. The top keeps half a label height plus 2 so the highest label is not clipped.
  QRect plot = frame.area;
  const bool leftTitle = leftAxis_.Visible() && !leftAxis_.Title().Caption().empty();
  const bool bottomTitle = bottomAxis_.Visible() && !bottomAxis_.Title().Caption().empty();
  if (leftTitle) plot.setLeft(plot.left() + leftTitleMetrics.height() + 4);
  if (bottomTitle) plot.setBottom(plot.bottom() - bottomTitleMetrics.height() - 2);
  if (bottomAxis_.Visible() && bottomAxis_.LabelsVisible())
    plot.setBottom(plot.bottom() - bottomMetrics.height() - 6);
  plot.setTop(plot.top() + leftMetrics.height() / 2 + 2);

  // The left axis: a round step for the room, the automatic ends on multiples of it.
  const int rows = std::max(2, plot.height() / (leftMetrics.height() * 2 + 4));
  // An increment is a lower bound: a smaller fixed increment is replaced by the larger round step
  // the room needs.
  double yStep = leftAxis_.Increment() > 0 ? leftAxis_.Increment() : 0;
  yStep = std::max(yStep, NiceStep((yHigh - yLow) / rows));
  if (leftAxis_.AutomaticMinimum()) yLow = std::floor(yLow / yStep + 1e-9) * yStep;
  if (leftAxis_.AutomaticMaximum()) yHigh = std::ceil(yHigh / yStep - 1e-9) * yStep;
  // Fixed ends override the rounding, so their labels start on the first multiple inside them.
  if (!leftAxis_.AutomaticMinimum()) yLow = leftAxis_.Minimum();
  if (!leftAxis_.AutomaticMaximum()) yHigh = leftAxis_.Maximum();
  if (yHigh <= yLow) yHigh = yLow + 1;
  const std::vector<double> yTicks = Ticks(yLow, yHigh, yStep, false);
  int labelWidth = 0;
  for (double value : yTicks) {
    labelWidth = std::max(labelWidth, leftMetrics.horizontalAdvance(QString::fromStdString(
                                          FormatFloat(leftAxis_.AxisValuesFormat(), value))));
  }
  // The plot moves right past the widest formatted label plus 6 pixels.
  if (leftAxis_.Visible() && leftAxis_.LabelsVisible()) plot.setLeft(plot.left() + labelWidth + 6);
  // The right margin is half the width of "0000" in the bottom label font, at least 4 pixels, so a
  // label centred on the right end has room.
  plot.setRight(plot.right() - std::max(4, bottomMetrics.horizontalAdvance("0000") / 2));

  // Depth exists only in 3D with bars: the smaller plot side times the percentage over 300, at
  // least 4. A 300 by 200 plot at 15% gives 10. The plot gives up that much on the right and top
  // so the shifted back wall fits.
  frame.depth =
      view3D_ && bars ? std::max(4, std::min(plot.width(), plot.height()) * chart3DPercent_ / 300) : 0;
  plot.setRight(plot.right() - frame.depth);
  plot.setTop(plot.top() + frame.depth);
  frame.plot = plot;
  frame.xMin = xLow;
  frame.xMax = xHigh;
  frame.yMin = yLow;
  frame.yMax = yHigh;

  // The left axis's labels, right-aligned 6 pixels left of the plot, as Text draws them. A label
  // under a control the chart carries in its left margin moves the plot right, clear of it; the
  // heights of the rows do not depend on the left edge, so one move clears every label.
  const auto leftLabel = [&](double value, const std::string& text) {
    const int width = leftMetrics.horizontalAdvance(QString::fromStdString(text));
    const double y = std::lround(frame.Y(value));
    return QRect(plot.left() - 6 - width, static_cast<int>(std::lround(y - leftMetrics.height() / 2.0)),
                 width + 1, leftMetrics.height());
  };
  if (leftAxis_.Visible() && leftAxis_.LabelsVisible()) {
    int shift = 0;
    for (double value : yTicks) {
      const QRect label = leftLabel(value, FormatFloat(leftAxis_.AxisValuesFormat(), value));
      for (const QRect& control : frame.keepClear) {
        // Only controls reaching left of the plot count. Each pushes the plot so the label starts
        // 5 pixels past the control's right edge: control right 40 and label left 30 give a shift
        // of 15.
        if (control.left() < plot.left() && control.intersects(label))
          shift = std::max(shift, control.right() + 5 - label.left());
      }
    }
    // A shift of half the plot width or more is not applied, and the labels stay where they were.
    if (shift > 0 && shift < plot.width() / 2) {
      plot.setLeft(plot.left() + shift);
      frame.plot = plot;
    }
  }

  // Walls: the back wall (shifted by the depth in 3D) and the floor joining it to the front.
  const QPoint shift(frame.depth, -frame.depth);
  const QRect back = plot.translated(shift);
  const QColor wallColor = backWallColor_ == clTeeColor ? QColor(Qt::white) : QtColor(backWallColor_);
  painter.setPen(QColor(128, 128, 128));
  // A clTeeColor wall over a visible gradient is left unfilled so the gradient shows through;
  // otherwise clTeeColor fills white.
  if (backWallColor_ != clTeeColor || !gradient_.Visible())
    painter.setBrush(wallColor);
  else
    painter.setBrush(Qt::NoBrush);
  painter.drawRect(back.adjusted(0, 0, -1, -1));
  // Floor and side walls exist only in 3D, joining the front edges of the plot to the back wall.
  if (frame.depth > 0) {
    const QPolygon floor({plot.bottomLeft(), plot.bottomRight(), back.bottomRight(), back.bottomLeft()});
    const QPolygon side({plot.bottomLeft(), plot.topLeft(), back.topLeft(), back.bottomLeft()});
    painter.setBrush(QColor(225, 225, 225));
    painter.drawPolygon(floor);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawPolygon(side);
  }

  // Grid and labels of the left axis.
  QPen gridPen(QColor(170, 170, 170));
  gridPen.setStyle(Qt::DotLine);
  painter.setFont(QtFont(leftAxis_.LabelsFont()));
  for (double value : yTicks) {
    const int y = static_cast<int>(std::lround(frame.Y(value)));
    // Grid lines are drawn only strictly inside the range, so they never double the wall border.
    // In 3D each line also runs along the side wall from the front left edge to the back.
    if (leftAxis_.GridVisible() && value > yLow && value < yHigh) {
      painter.setPen(gridPen);
      painter.drawLine(back.left(), y - frame.depth, back.right(), y - frame.depth);
      if (frame.depth > 0) painter.drawLine(plot.left(), y, back.left(), y - frame.depth);
    }
    if (leftAxis_.Visible() && leftAxis_.LabelsVisible()) {
      painter.setPen(QColor(0, 0, 0));
      painter.drawLine(plot.left() - 4, y, plot.left() - 1, y);
      painter.setPen(QtColor(leftAxis_.LabelsFont().Color()));
      const std::string text = FormatFloat(leftAxis_.AxisValuesFormat(), value);
      const QRect place =
          chartdraw::Text(painter, plot.left() - 6, y, text, Qt::AlignRight | Qt::AlignVCenter);
      // Each label is recorded with its axis and its box, relative to the corner of the rectangle
      // Draw was given.
      axisLabels_.push_back({&leftAxis_, text, place.translated(-frame.origin)});
    }
  }

  // The bottom axis: each bar position of a bar chart, or round steps.
  std::vector<std::pair<double, std::string>> xLabels;
  // A bar chart labels each distinct x inside the range once across all active bar series, using
  // the point's label when it has one. Duplicates are found by exact equality, and the labels are
  // then sorted by value.
  if (bars) {
    for (const auto& series : series_) {
      if (!series->Active() || !dynamic_cast<const TBarSeries*>(series.get())) continue;
      for (int i = 0; i < series->Count(); ++i) {
        const double x = series->XValue(i);
        if (x < xLow || x > xHigh) continue;
        const bool known =
            std::any_of(xLabels.begin(), xLabels.end(), [&](const auto& l) { return l.first == x; });
        if (known) continue;
        xLabels.emplace_back(
            x, series->Label(i).empty() ? FormatFloat(bottomAxis_.AxisValuesFormat(), x) : series->Label(i));
      }
    }
    std::sort(xLabels.begin(), xLabels.end());
  } else {
    // Columns are how many labels the width of xHigh's label plus 24 pixels allows, at least 2.
    const int columns = std::max(2, plot.width() / (bottomMetrics.horizontalAdvance(QString::fromStdString(
                                                        FormatFloat(bottomAxis_.AxisValuesFormat(), xHigh))) +
                                                    24));
    double xStep = bottomAxis_.Increment() > 0 ? bottomAxis_.Increment() : 0;
    xStep = std::max(xStep, NiceStep((xHigh - xLow) / columns));
    // Only a fixed minimum with an explicit increment starts the ticks at the minimum itself:
    // minimum 3 and increment 5 give 3, 8, 13 rather than 5, 10, 15.
    const bool fromLow = !bottomAxis_.AutomaticMinimum() && bottomAxis_.Increment() > 0;
    for (double x : Ticks(xLow, xHigh, xStep, fromLow)) {
      xLabels.emplace_back(x, FormatFloat(bottomAxis_.AxisValuesFormat(), x));
    }
  }
  painter.setFont(QtFont(bottomAxis_.LabelsFont()));
  int lastRight = -1000000;
  for (const auto& [value, text] : xLabels) {
    const int x = static_cast<int>(std::lround(frame.X(value)));
    // Vertical grid lines are left out for bar charts and are drawn on the back wall.
    if (bottomAxis_.GridVisible() && !bars && value > xLow && value < xHigh) {
      painter.setPen(gridPen);
      painter.drawLine(x + frame.depth, back.top(), x + frame.depth, back.bottom());
    }
    // A hidden bottom axis or hidden labels skip the ticks and text, but the grid above is still
    // drawn.
    if (!bottomAxis_.Visible() || !bottomAxis_.LabelsVisible()) continue;
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + 4);
    const int width = bottomMetrics.horizontalAdvance(QString::fromStdString(text));
    // A label needs 4 pixels clear of the previous one, or it is skipped while its tick stays. For
    // example, 30-pixel labels at x = 100 and 120: the first ends at 115, the second would start
    // at 105, so it is skipped. lastRight starts far left so the first label always shows.
    if (x - width / 2 < lastRight + 4) continue;  // no label over another
    lastRight = x + width / 2;
    painter.setPen(QtColor(bottomAxis_.LabelsFont().Color()));
    const QRect place = chartdraw::Text(painter, x, plot.bottom() + 5, text, Qt::AlignHCenter | Qt::AlignTop);
    axisLabels_.push_back({&bottomAxis_, text, place.translated(-frame.origin)});
  }

  // The axis lines over the walls.
  painter.setPen(QColor(0, 0, 0));
  if (leftAxis_.Visible()) painter.drawLine(plot.left(), plot.top() - 0, plot.left(), plot.bottom());
  if (bottomAxis_.Visible()) painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

  // Axis titles: the left one turned to read upwards.
  if (leftTitle) {
    painter.setFont(QtFont(leftAxis_.Title().Font()));
    painter.setPen(QtColor(leftAxis_.Title().Font().Color()));
    painter.save();
    // The origin moves to the middle of the title strip at the plot's vertical centre, and the -90
    // degree turn makes the text read upwards around it.
    painter.translate(frame.area.left() + leftTitleMetrics.height() / 2.0, plot.center().y());
    painter.rotate(-90);
    chartdraw::Text(painter, 0, 0, leftAxis_.Title().Caption(), Qt::AlignCenter);
    painter.restore();
  }
  if (bottomTitle) {
    painter.setFont(QtFont(bottomAxis_.Title().Font()));
    painter.setPen(QtColor(bottomAxis_.Title().Font().Color()));
    // The bottom title sits in the strip kept for it at the bottom of the area, centred under the
    // plot.
    chartdraw::Text(painter, plot.center().x(), frame.area.bottom() - bottomTitleMetrics.height(),
                    bottomAxis_.Title().Caption(), Qt::AlignHCenter | Qt::AlignTop);
  }
  painter.restore();
}
