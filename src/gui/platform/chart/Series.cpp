/*
 * Keeps each series' points in five parallel vectors (x, y, z, label, colour) that Insert, Delete
 * and Clear change at the same index, each change followed by Changed(). The base class answers
 * shared questions: the colour of a point, the value ranges over drawable points, the text of a
 * mark. Each kind draws itself with a QPainter from a ChartFrame that maps values to pixels. Bars
 * find their slot among the chart's active bar series, line and point series share line and
 * pointer drawing, pies lay out slices, rim and marks inside the plot, and surface series add z
 * values and height colours.
 */
#include "gui/platform/chart/Series.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "gui/platform/chart/ChartFormat.h"
#include "gui/platform/chart/ChartFrame.h"

using namespace chartdraw;

// ---- TChartSeries --------------------------------------------------------------------------

TChartSeries::TChartSeries(TChart* chart) : TChartPart(chart), marks_(chart) {}

// All five vectors are emptied together, so the parallel indexes stay aligned.
void TChartSeries::Clear() {
  x_.clear();
  y_.clear();
  z_.clear();
  labels_.clear();
  colors_.clear();
  Changed();
}

void TChartSeries::Delete(int index) {
  // An index outside 0..Count()-1 throws std::out_of_range naming the series and the index;
  // nothing is erased then.
  if (index < 0 || index >= Count())
    throw std::out_of_range("La serie " + name_ + " no tiene el punto " + std::to_string(index));
  const auto offset = static_cast<std::ptrdiff_t>(index);
  x_.erase(x_.begin() + offset);
  y_.erase(y_.begin() + offset);
  z_.erase(z_.begin() + offset);
  labels_.erase(labels_.begin() + offset);
  colors_.erase(colors_.begin() + offset);
  Changed();
}

int TChartSeries::Insert(double x, double y, double z, const std::string& label, TColor color) {
  size_t at = x_.size();
  // Only with ascending order is the point placed by x; upper_bound puts it after equal x values,
  // so with x = {1, 2, 2, 5} a new 2 goes to index 3. Otherwise it is appended. The index returned
  // is where it landed.
  if (xOrder_ == loAscending)
    at = static_cast<size_t>(std::upper_bound(x_.begin(), x_.end(), x) - x_.begin());
  const auto offset = static_cast<std::ptrdiff_t>(at);
  x_.insert(x_.begin() + offset, x);
  y_.insert(y_.begin() + offset, y);
  z_.insert(z_.begin() + offset, z);
  labels_.insert(labels_.begin() + offset, label);
  colors_.insert(colors_.begin() + offset, color);
  Changed();
  return static_cast<int>(at);
}

int TChartSeries::AddXY(double x, double y, const std::string& label, TColor color) {
  return Insert(x, y, 0, label, color);
}

int TChartSeries::Add(double y, const std::string& label, TColor color) {
  // x is the current count, so a series filled only through Add gets x = 0, 1, 2, ….
  return AddXY(static_cast<double>(Count()), y, label, color);
}

TColor TChartSeries::PointColor(int index) const {
  const TColor own = ValueColor(index);
  // clTeeColor in a point's own colour means it has none of its own.
  if (own != clTeeColor) return own;
  // Without an own colour a point takes the chart palette by its index when points are coloured
  // one by one or the legend lists points, otherwise the series colour.
  return colorEachPoint_ || LegendByPoint() ? TChart::PaletteColor(index) : color_;
}

// The legend shows the points' colour only when every point has the same one; an empty or mixed
// series shows the series colour.
TColor TChartSeries::LegendColor() const {
  if (Count() == 0) return color_;
  const TColor first = PointColor(0);
  for (int i = 1; i < Count(); ++i) {
    if (PointColor(i) != first) return color_;
  }
  return first;
}

// Absolute values of drawable points are summed, so y = 30, -10 and NaN give a total of 40.
double TChartSeries::Total() const {
  double total = 0;
  for (int i = 0; i < Count(); ++i) {
    if (Drawable(i)) total += std::fabs(YValue(i));
  }
  return total;
}

std::string TChartSeries::MarkText(int index) const {
  const double total = Total();
  // share is the point's part in percent: 30 out of a total of 40 gives 75; with a total of 0
  // every share is 0.
  const double share = total > 0 ? std::fabs(YValue(index)) * 100 / total : 0;
  switch (marks_.Style()) {
    case smsValue:
      return FormatFloat(valueFormat_, YValue(index));
    case smsPercent:
      return FormatFloat(percentFormat_, share);
    case smsLabel:
      // A point without a label falls back to its value.
      return Label(index).empty() ? FormatFloat(valueFormat_, YValue(index)) : Label(index);
    case smsLabelPercent:
      return Label(index) + " " + FormatFloat(percentFormat_, share);
    case smsLabelValue:
      return Label(index) + " " + FormatFloat(valueFormat_, YValue(index));
  }
  // Reached only by a style outside the five cases: the mark is empty.
  return {};
}

void TChartSeries::DrawLegendSymbol(QPainter& painter, const QRect& rect, TColor color) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(QtColor(color));
  // The rectangle is shrunk by one pixel on the right and bottom, since an outlined QRect is drawn
  // one pixel wider and taller than its size.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

bool TChartSeries::Drawable(int index) const {
  const auto i = static_cast<size_t>(index);
  // A point counts only when x, y and z are all finite; a NaN or infinity in any one keeps it out
  // of ranges, totals and drawing.
  return std::isfinite(x_[i]) && std::isfinite(y_[i]) && std::isfinite(z_[i]);
}

bool TChartSeries::Range(const std::vector<double>& values, double& low, double& high) const {
  bool any = false;
  for (int i = 0; i < Count(); ++i) {
    if (!Drawable(i)) continue;
    const double value = values[static_cast<size_t>(i)];
    // The first drawable point seeds both bounds; with none, low and high are left untouched and
    // false is returned.
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
  return any;
}

bool TChartSeries::XRange(double& low, double& high) const { return Range(x_, low, high); }

bool TChartSeries::YRange(double& low, double& high) const { return Range(y_, low, high); }

// ---- TBarSeries ----------------------------------------------------------------------------

TBarSeries::TBarSeries(TChart* chart) : TChartSeries(chart) { Marks().SetVisible(true); }

void TBarSeries::SetBarWidthPercent(int percent) {
  // Kept within 1..100 percent of the room between neighbouring x values.
  barWidthPercent_ = std::clamp(percent, 1, 100);
  Changed();
}

bool TBarSeries::XRange(double& low, double& high) const { return TChartSeries::XRange(low, high); }

bool TBarSeries::YRange(double& low, double& high) const {
  if (!TChartSeries::YRange(low, high)) return false;
  // Bars stand on zero.
  low = std::min(low, 0.0);
  // With y from 3 to 8 the range becomes 0..8; with -2 to -1 it becomes -2..0.
  high = std::max(high, 0.0);
  return true;
}

void TBarSeries::Draw(QPainter& painter, const ChartFrame& frame) const {
  // This series' place among the chart's bar series.
  int place = 0;
  // place counts the active bar series before this one in the chart's order; with series Bar
  // (active), Line, Bar (inactive), this one, place is 1.
  for (int i = 0; i < chart_->SeriesCount(); ++i) {
    const TChartSeries* other = chart_->Series(i);
    if (other == this) break;
    if (other->Active() && dynamic_cast<const TBarSeries*>(other)) ++place;
  }
  // At least one so the division below never meets zero bar series.
  const int count = std::max(1, frame.barSeries);
  // slot is the pixel room of one x step scaled by the width percent: a step of 50 pixels at 80%
  // gives 40, and with two bar series each bar is 20 wide. The bar at place 1 then starts at X(x)
  // - 20 + 20, right on the point's x.
  const double slot = std::fabs(frame.X(frame.xStep) - frame.X(0)) * barWidthPercent_ / 100.0;
  const double width = std::max(1.0, slot / count);
  const int depth = frame.depth;
  // The zero line is clamped into the y range, so on an axis from 10 to 50 the bars stand on the
  // bottom edge.
  const double zero = frame.Y(std::clamp(0.0, frame.yMin, frame.yMax));

  painter.save();
  painter.setClipRect(frame.area);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < Count(); ++i) {
    const double x = XValue(i);
    // Points outside the x range are skipped; y values outside the range are clamped below, so
    // bars stop at the plot's edge.
    if (!Drawable(i) || x < frame.xMin || x > frame.xMax) continue;
    const double left = frame.X(x) - slot / 2 + place * width;
    const double top = frame.Y(std::clamp(YValue(i), frame.yMin, frame.yMax));
    // Top and bottom are ordered so a negative value hangs down from the zero line; the right edge
    // is one pixel short so neighbouring bars do not overlap.
    const QRect bar(
        QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(std::min(top, zero)))),
        QPoint(static_cast<int>(std::lround(left + width)) - 1,
               static_cast<int>(std::lround(std::max(top, zero)))));
    const QColor color = QtColor(PointColor(i));
    const QColor edge = Shade(color, 60);
    // The top and side faces are shifted up and right by the depth and drawn before the front,
    // whose outline then covers their shared edges.
    if (depth > 0) {
      const QPoint shift(depth, -depth);
      const QPolygon topFace({bar.topLeft(), bar.topRight() + QPoint(1, 0),
                              bar.topRight() + QPoint(1, 0) + shift, bar.topLeft() + shift});
      const QPolygon sideFace({bar.topRight() + QPoint(1, 0), bar.bottomRight() + QPoint(1, 0),
                               bar.bottomRight() + QPoint(1, 0) + shift,
                               bar.topRight() + QPoint(1, 0) + shift});
      painter.setPen(edge);
      painter.setBrush(Shade(color, 125));
      painter.drawPolygon(topFace);
      painter.setBrush(Shade(color, 75));
      painter.drawPolygon(sideFace);
    }
    // The front face lit from the left, as a solid bar seen in daylight.
    QLinearGradient face(bar.topLeft(), bar.topRight());
    face.setColorAt(0, Shade(color, 118));
    face.setColorAt(1, color);
    painter.setPen(edge);
    painter.setBrush(face);
    painter.drawRect(bar);
  }
  if (Marks().Visible()) {
    for (int i = 0; i < Count(); ++i) {
      const double x = XValue(i);
      if (!Drawable(i) || x < frame.xMin || x > frame.xMax) continue;
      // The mark sits over the middle of this series' bar, moved right by half the depth to stand
      // over the 3D top.
      const double centre = frame.X(x) - slot / 2 + (place + 0.5) * width + depth / 2.0;
      const bool below = YValue(i) < 0;
      // A negative bar gets its mark below the bar's end; a positive one above it, raised by the
      // depth to clear the top face.
      const double y = frame.Y(std::clamp(YValue(i), frame.yMin, frame.yMax)) - (below ? 0 : depth);
      Mark(painter, QPoint(static_cast<int>(std::lround(centre)), static_cast<int>(std::lround(y))),
           MarkText(i), Marks().Font(), below);
    }
  }
  painter.restore();
}

// ---- TLineSeries, TFastLineSeries, TPointSeries -----------------------------------------------

TLineSeries::TLineSeries(TChart* chart) : TChartSeries(chart) {}

void TLineSeries::SetLinePenWidth(int width) {
  // Kept within 1..20 pixels.
  penWidth_ = std::clamp(width, 1, 20);
  Changed();
}

void TLineSeries::SetPointerSize(int size) {
  // Kept within 1..20; it is half the pointer's size, see DrawPointer.
  pointerSize_ = std::clamp(size, 1, 20);
  Changed();
}

QPen TLineSeries::LinePen() const {
  QPen pen(QtColor(SeriesColor()), penWidth_);
  // psClear yields Qt::NoPen: the line disappears while pointers and marks are still drawn.
  switch (penStyle_) {
    case psSolid:
      pen.setStyle(Qt::SolidLine);
      break;
    case psDash:
      pen.setStyle(Qt::DashLine);
      break;
    case psDot:
      pen.setStyle(Qt::DotLine);
      break;
    case psDashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
    case psDashDotDot:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    case psClear:
      pen.setStyle(Qt::NoPen);
      break;
  }
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void TLineSeries::DrawLine(QPainter& painter, const ChartFrame& frame, bool antialiased) const {
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
  painter.setPen(LinePen());
  painter.setBrush(Qt::NoBrush);
  // A point that cannot be drawn breaks the line.
  QPolygonF line;
  line.reserve(Count());
  // The loop runs one past the last point so the final run is flushed. With drawable, drawable,
  // NaN, drawable, one two-point polyline is drawn and the lone last point gets no line.
  for (int i = 0; i <= Count(); ++i) {
    if (i < Count() && Drawable(i)) {
      line.append(QPointF(frame.X(XValue(i)), frame.Y(YValue(i))));
      continue;
    }
    if (line.size() >= 2) painter.drawPolyline(line);
    line.clear();
  }
}

void TLineSeries::DrawLegendSymbol(QPainter& painter, const QRect& rect, TColor color) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPen pen = LinePen();
  pen.setColor(QtColor(color));
  painter.setPen(pen);
  // Half a pixel down so a one pixel line lies on a pixel row instead of between two.
  const double middle = rect.center().y() + 0.5;
  painter.drawLine(QPointF(rect.left(), middle), QPointF(rect.right() + 1, middle));
  if (pointerVisible_) DrawPointer(painter, QPointF(rect.center().x() + 0.5, middle), color);
  painter.restore();
}

void TPointSeries::DrawLegendSymbol(QPainter& painter, const QRect& rect, TColor color) const {
  painter.save();
  DrawPointer(painter, QPointF(rect.center().x() + 0.5, rect.center().y() + 0.5), color);
  painter.restore();
}

void TLineSeries::DrawPointers(QPainter& painter, const ChartFrame& frame) const {
  for (int i = 0; i < Count(); ++i) {
    if (Drawable(i)) DrawPointer(painter, QPointF(frame.X(XValue(i)), frame.Y(YValue(i))), PointColor(i));
  }
}

void TLineSeries::DrawPointer(QPainter& painter, QPointF at, TColor pointColor) const {
  painter.setRenderHint(QPainter::Antialiasing, true);
  // r is half the pointer: a rectangle pointer of size 4 is 8 by 8 pixels.
  const double r = pointerSize_;
  const QColor color = QtColor(pointColor);
  painter.setPen(QPen(Shade(color, 55), 1));
  painter.setBrush(color);
  switch (pointerStyle_) {
    case psRectangle:
      painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
      break;
    case psCircle:
      painter.drawEllipse(at, r, r);
      break;
    case psTriangle:
      painter.drawPolygon(QPolygonF({at + QPointF(0, -r), at + QPointF(r, r), at + QPointF(-r, r)}));
      break;
    case psDownTriangle:
      painter.drawPolygon(QPolygonF({at + QPointF(0, r), at + QPointF(r, -r), at + QPointF(-r, -r)}));
      break;
    case psDiamond:
      painter.drawPolygon(
          QPolygonF({at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)}));
      break;
    case psCross:
      // A cross has no area to fill, so it is drawn with a 2 pixel pen in the point's own colour.
      painter.setPen(QPen(color, 2));
      painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
      painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
      break;
  }
}

void TLineSeries::Draw(QPainter& painter, const ChartFrame& frame) const {
  painter.save();
  // Lines and pointers are clipped to the plot, one pixel wider on the right and bottom; marks
  // drawn afterwards get the larger area.
  painter.setClipRect(frame.plot.adjusted(0, 0, 1, 1));
  DrawLine(painter, frame, true);
  if (pointerVisible_) DrawPointers(painter, frame);
  painter.setClipRect(frame.area);
  if (Marks().Visible()) {
    for (int i = 0; i < Count(); ++i) {
      if (!Drawable(i)) continue;
      const QPoint at(
          static_cast<int>(std::lround(frame.X(XValue(i)))),
          static_cast<int>(std::lround(frame.Y(YValue(i)))) - (pointerVisible_ ? PointerSize() : 1));
      Mark(painter, at, MarkText(i), Marks().Font());
    }
  }
  painter.restore();
}

void TFastLineSeries::Draw(QPainter& painter, const ChartFrame& frame) const {
  painter.save();
  painter.setClipRect(frame.plot.adjusted(0, 0, 1, 1));
  // No antialiasing, pointers or marks: the line alone.
  DrawLine(painter, frame, false);
  painter.restore();
}

TPointSeries::TPointSeries(TChart* chart) : TLineSeries(chart) {
  // A point series is a line series whose Draw never calls DrawLine, so only pointers and marks
  // appear.
  SetPointerVisible(true);
  SetPointerStyle(psCircle);
}

void TPointSeries::Draw(QPainter& painter, const ChartFrame& frame) const {
  painter.save();
  // The clip reaches out by the pointer size so pointers on the plot's edge are drawn whole.
  painter.setClipRect(frame.plot.adjusted(-PointerSize(), -PointerSize(), PointerSize(), PointerSize()));
  DrawPointers(painter, frame);
  painter.setClipRect(frame.area);
  if (Marks().Visible()) {
    for (int i = 0; i < Count(); ++i) {
      if (!Drawable(i)) continue;
      const QPoint at(static_cast<int>(std::lround(frame.X(XValue(i)))),
                      static_cast<int>(std::lround(frame.Y(YValue(i)))) - PointerSize());
      Mark(painter, at, MarkText(i), Marks().Font());
    }
  }
  painter.restore();
}

// ---- TPieSeries ----------------------------------------------------------------------------

TPieSeries::TPieSeries(TChart* chart) : TChartSeries(chart) {
  Marks().SetVisible(true);
  // Pie marks are shown by default, as percents of the total.
  Marks().SetStyle(smsPercent);
}

void TPieSeries::Draw(QPainter& painter, const ChartFrame& frame) const {
  double total = 0;
  // Negative values and values that are not numbers make no slice.
  auto share = [this](int i) { return Drawable(i) ? std::max(0.0, YValue(i)) : 0.0; };
  for (int i = 0; i < Count(); ++i) total += share(i);
  const bool view3D = chart_->View3D();

  // Room around the pie for the marks.
  painter.save();
  painter.setFont(QtFont(Marks().Font()));
  const QFontMetrics metrics(painter.font());
  int markWidth = 0;
  if (Marks().Visible()) {
    for (int i = 0; i < Count(); ++i) {
      // The widest mark plus 8 pixels is reserved on both sides of the pie.
      markWidth = std::max(markWidth, metrics.horizontalAdvance(QString::fromStdString(MarkText(i))) + 8);
    }
  }
  const int markHeight = Marks().Visible() ? metrics.height() + 14 : 4;
  const QRect room = frame.plot.adjusted(markWidth + 8, markHeight, -markWidth - 8, -markHeight);
  // The radius is half the smaller of the room's width and height, the height doubled in 3D where
  // the tilt flattens the disk; at least 4. A 300 by 200 room gives rx 100 flat, and 150 (ry 82.5)
  // in 3D.
  double rx = std::max(4, std::min(room.width(), room.height() * (view3D ? 2 : 1)) / 2);
  // A tilted pie: flattened as seen from above, with a rim as deep as Chart3DPercent says.
  const double tilt = view3D ? 0.55 : 1.0;
  double ry = rx * tilt;
  // The rim is 0.6 of Chart3DPercent of the radius: rx 150 at 15% gives 13.5 pixels.
  double thick = view3D ? rx * chart_->Chart3DPercent() / 100.0 * 0.6 : 0;
  // Disk and rim together must fit the room's height; otherwise all three sizes shrink by the same
  // factor. 165 + 13.5 = 178.5 fits in 200.
  if (2 * ry + thick > room.height()) {
    const double scale = room.height() / (2 * ry + thick);
    rx *= scale;
    ry *= scale;
    thick *= scale;
  }
  // Raised by half the rim so disk and rim together are centred.
  const QPointF centre(room.center().x() + 0.5, room.center().y() + 0.5 - thick / 2);
  const QRectF disk(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);

  painter.setRenderHint(QPainter::Antialiasing, true);
  // With no positive value only a grey outline of the disk is drawn.
  if (total <= 0) {
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disk);
    painter.restore();
    return;
  }

  // Slices from twelve o'clock, clockwise; angles in Qt's degrees (counter-clockwise from three).
  struct Slice {
    int index;
    double start;
    double span;
  };
  std::vector<Slice> slices;
  // 90 degrees is twelve o'clock and negative spans turn clockwise: values 1, 1, 2 give spans -90,
  // -90, -180 starting at 90, 0 and -90.
  double angle = 90;
  for (int i = 0; i < Count(); ++i) {
    const double span = -share(i) * 360 / total;
    slices.push_back({i, angle, span});
    angle += span;
  }
  // Screen y grows downwards, so the sine is subtracted; dy moves a point down to the rim's lower
  // edge.
  auto onEllipse = [&](double degrees, double dy) {
    const double radians = degrees * std::numbers::pi / 180;
    return QPointF(centre.x() + rx * std::cos(radians), centre.y() - ry * std::sin(radians) + dy);
  };

  // The rim: the front half (angles 180..360) of each slice, from the sides inwards.
  if (thick > 0) {
    for (const Slice& slice : slices) {
      double from = slice.start + slice.span;  // the smaller angle
      double to = slice.start;
      // Normalise into the window 0..720 so that the front half 180..360 can be cut out.
      while (from < 0) {
        from += 360;
        to += 360;
      }
      // Two windows, 180..360 and 540..720, catch the front of a slice however far it runs. A
      // slice from 0 to -90 becomes 270..360: the first window draws 270..360 and the second is
      // empty.
      for (double base : {0.0, 360.0}) {
        const double a = std::max(from, base + 180);
        const double b = std::min(to, base + 360);
        if (b <= a) continue;
        QPolygonF rim;
        // About one step per 4 degrees, at least 2, so a long arc stays round.
        const int steps = std::max(2, static_cast<int>((b - a) / 4));
        for (int k = 0; k <= steps; ++k) rim.append(onEllipse(a + (b - a) * k / steps, 0));
        // The lower edge is added in reverse, closing the upper and lower arcs into one band.
        for (int k = steps; k >= 0; --k) rim.append(onEllipse(a + (b - a) * k / steps, thick));
        const QColor color = QtColor(PointColor(slice.index));
        painter.setPen(QPen(Shade(color, 55), 0.8));
        painter.setBrush(Shade(color, 70));
        painter.drawPolygon(rim);
      }
    }
  }
  // The tops.
  for (const Slice& slice : slices) {
    // Zero-width slices, from zero, negative or undrawable values, get no top and no mark.
    if (slice.span == 0) continue;
    const QColor color = QtColor(PointColor(slice.index));
    QPainterPath path(centre);
    path.arcTo(disk, slice.start, slice.span);
    path.closeSubpath();
    painter.setPen(QPen(Shade(color, 55), 0.8));
    if (gradient_) {
      // The gradient is lighter at the centre and has the slice's colour at the rim.
      QRadialGradient fill(centre, rx);
      fill.setColorAt(0, Shade(color, 150));
      fill.setColorAt(1, color);
      painter.setBrush(fill);
    } else {
      painter.setBrush(color);
    }
    painter.drawPath(path);
  }
  // Marks outside the rim, joined to their slice by a short line.
  if (Marks().Visible()) {
    for (const Slice& slice : slices) {
      if (slice.span == 0) continue;
      const double middle = slice.start + slice.span / 2;
      const double radians = middle * std::numbers::pi / 180;
      // Marks of the lower half start from the middle of the rim and end below it, so their lines
      // clear the rim.
      const double below = std::sin(radians) < 0 ? thick : 0;
      const QPointF from = onEllipse(middle, below * 0.5);
      const QPointF to(centre.x() + (rx + 12) * std::cos(radians),
                       centre.y() - (ry + 12) * std::sin(radians) + below);
      painter.setPen(QPen(QColor(80, 80, 80), 1));
      painter.drawLine(from, to);
      const std::string text = MarkText(slice.index);
      const int width = metrics.horizontalAdvance(QString::fromStdString(text)) + 6;
      const int height = metrics.height() + 2;
      const double cosine = std::cos(radians);
      // Right of the pie the box starts at the line's end, left of it it ends there, and near the
      // top or bottom (|cos| ≤ 0.3) it is centred.
      const double left = cosine > 0.3 ? to.x() : (cosine < -0.3 ? to.x() - width : to.x() - width / 2.0);
      // In the upper half the box lies above the line's end, in the lower half below it.
      const double top = std::sin(radians) > 0 ? to.y() - height : to.y();
      // Mark anchors the box's bottom centre, so the anchor is the bottom of the box worked out
      // here, plus 3 pixels.
      Mark(painter,
           QPoint(static_cast<int>(std::lround(left + width / 2.0)),
                  static_cast<int>(std::lround(top + height + 3))),
           text, Marks().Font());
    }
  }
  painter.restore();
}

// ---- TSurfaceSeries (drawn by the chart's 3D box, see Surface3D.cpp) -------------------------

TSurfaceSeries::TSurfaceSeries(TChart* chart) : TChartSeries(chart) {}

int TSurfaceSeries::AddXYZ(double x, double y, double z, const std::string& label, TColor color) {
  // Placed as AddXY does, keeping ascending x order when that is set.
  return Insert(x, y, z, label, color);
}

bool TSurfaceSeries::ZRange(double& low, double& high) const { return Range(z_, low, high); }

void TSurfaceSeries::SetPaletteSteps(int steps) {
  // At least 2 keeps PaletteSteps - 1, a divisor in HeightColor, above zero.
  paletteSteps_ = std::clamp(steps, 2, 256);
  Changed();
}

TColor TSurfaceSeries::HeightColor(double y, double low, double high) const {
  // The rainbow from navy (lowest) through blue, cyan, green and yellow to red (highest), cut
  // into PaletteSteps bands.
  static constexpr int kStops[][3] = {{0, 0, 128},   {0, 0, 255},   {0, 200, 255}, {0, 200, 0},
                                      {255, 255, 0}, {255, 128, 0}, {255, 0, 0}};
  constexpr int stops = 7;
  // A flat range puts every height at the middle of the rainbow.
  double t = high > low ? (y - low) / (high - low) : 0.5;
  t = std::clamp(t, 0.0, 1.0);
  // t picks one of PaletteSteps bands, t = 1 falling in the last; with 7 steps, t = 0.5 gives step
  // 3, band 0.5, at 3.0, i 3 and f 0: green (0, 200, 0).
  const int step = std::min(paletteSteps_ - 1, static_cast<int>(t * paletteSteps_));
  const double band = static_cast<double>(step) / (paletteSteps_ - 1);
  const double at = band * (stops - 1);
  // i is kept at most 5 so i + 1 stays in the table; the top band, at 6.0, becomes i 5 with f 1,
  // which is red.
  const int i = std::min(stops - 2, static_cast<int>(at));
  const double f = at - i;
  auto mix = [&](int c) {
    return static_cast<int>(std::lround(kStops[i][c] + (kStops[i + 1][c] - kStops[i][c]) * f));
  };
  return RGB(mix(0), mix(1), mix(2));
}
