// The 3D box of a surface chart and the surface in it.
//
// The box lies on its floor; its two walls at the back (whichever sides the rotation turns away
// from the eye) carry the grid of the left axis, the floor that of the bottom and depth axes. The
// surface's cells are drawn from the farthest to the nearest, so that near hills hide what lies
// behind them. Labels go along the box's front edges, the axis titles beyond them.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/ChartFormat.h"
#include "gui/platform/chart/ChartFrame.h"
#include "gui/platform/chart/Series.h"

using namespace chartdraw;

namespace {

// Axis ends: the data's, with the fixed ends of the axis and, for the height, on round steps.
void AxisRange(const TChartAxis& axis, double& low, double& high, bool round) {
  if (high <= low) {
    low -= 1;
    high += 1;
  }
  if (round) {
    const double step = NiceStep((high - low) / 8);
    if (axis.AutomaticMinimum()) low = std::floor(low / step + 1e-9) * step;
    if (axis.AutomaticMaximum()) high = std::ceil(high / step - 1e-9) * step;
  }
  if (!axis.AutomaticMinimum()) low = axis.Minimum();
  if (!axis.AutomaticMaximum()) high = axis.Maximum();
  if (high <= low) high = low + 1;
}

// Labels of an axis whose screen length is `pixels`, each label about `room` pixels apart at least.
std::vector<double> AxisTicks(const TChartAxis& axis, double low, double high, double pixels, double room) {
  const double count = std::max(1.0, pixels / std::max(8.0, room));
  double step = NiceStep((high - low) / count);
  if (axis.Increment() > 0)
    step = std::max(axis.Increment(), std::ceil(step / axis.Increment() - 1e-9) * axis.Increment());
  const bool fromLow = !axis.AutomaticMinimum() && axis.Increment() > 0;
  return Ticks(low, high, step, fromLow);
}

double Length(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Texts placed beside points of the box, none over another: a text that would cover one already
// placed is left out (the labels are drawn first-come, so an axis keeps its first labels).
class Labels {
 public:
  explicit Labels(QPainter& painter) : painter_(painter) {}
  // `text` beside `at`, pushed away from `centre` until its box clears the point by `gap` pixels.
  void Away(QPointF at, QPointF centre, const std::string& text, double gap) {
    QPointF away = at - centre;
    const double length = std::hypot(away.x(), away.y());
    if (length > 0) away /= length;
    const QFontMetrics metrics(painter_.font());
    const double w = metrics.horizontalAdvance(QString::fromStdString(text));
    const double h = metrics.height();
    const double reach = gap + std::abs(away.x()) * w / 2 + std::abs(away.y()) * h / 2;
    const QPointF middle(at.x() + away.x() * reach, at.y() + away.y() * reach);
    const QRectF box(middle.x() - w / 2 - 1, middle.y() - h / 2, w + 2, h);
    for (const QRectF& taken : taken_) {
      if (taken.intersects(box)) return;
    }
    taken_.push_back(box);
    Text(painter_, middle.x(), middle.y(), text, Qt::AlignCenter);
  }

 private:
  QPainter& painter_;
  std::vector<QRectF> taken_;
};

}  // namespace

void TChart::DrawSurface3D(QPainter& painter, const QRect& rest) const {
  const TSurfaceSeries* surface = nullptr;
  for (const auto& series : series_) {
    if (!series->Active()) continue;
    surface = dynamic_cast<const TSurfaceSeries*>(series.get());
    if (surface) break;
  }
  if (!surface) return;

  Projection3D view;
  if (!surface->XRange(view.xMin, view.xMax) || !surface->YRange(view.yMin, view.yMax) ||
      !surface->ZRange(view.zMin, view.zMax)) {
    view.xMin = view.zMin = view.yMin = 0;
    view.xMax = view.zMax = view.yMax = 1;
  }
  AxisRange(bottomAxis_, view.xMin, view.xMax, false);
  AxisRange(depthAxis_, view.zMin, view.zMax, false);
  AxisRange(leftAxis_, view.yMin, view.yMax, true);

  // Room around the box for the labels and titles.
  const QRect plot = rest.adjusted(80, 16, -80, -36);
  // A low box, as deep at 100 % as most of the plot's height: wide enough to tell the days apart,
  // deep enough to tell the hours apart once tilted.
  view.width = plot.width();
  view.height = plot.height() * 0.6;
  view.depth = std::min(plot.width(), plot.height()) * 0.7 * chart3DPercent_ / 100.0;
  const double rotation = (view3DOptions_.Rotation() - 360) * std::numbers::pi / 180;
  const double elevation = (360 - view3DOptions_.Elevation()) * std::numbers::pi / 180;
  view.cosR = std::cos(rotation);
  view.sinR = std::sin(rotation);
  view.cosE = std::cos(elevation);
  view.sinE = std::sin(elevation);
  const double size = std::max({view.width, view.height, view.depth});
  view.eye = view3DOptions_.Perspective() > 0 ? size * 100.0 / view3DOptions_.Perspective() : 0;
  view.centre = QPointF(plot.center().x() + 0.5 + view3DOptions_.HorizOffset(),
                        plot.center().y() + 0.5 + view3DOptions_.VertOffset());
  const double W = view.width / 2;
  const double H = view.height / 2;
  const double D = view.depth / 2;

  // Zoom 100 % shows the box's front face as large as the plot; a turned box that would not fit
  // at that zoom is made smaller until it does, so no view hides a part of the surface.
  view.scale = 1;
  double fit = view3DOptions_.Zoom() / 100.0;
  for (double bx : {-W, W}) {
    for (double by : {-H, H}) {
      for (double bz : {-D, D}) {
        const QPointF corner = view.Box(bx, by, bz) - view.centre;
        if (corner.x() < 0) fit = std::min(fit, (view.centre.x() - plot.left()) / -corner.x());
        if (corner.x() > 0) fit = std::min(fit, (plot.right() - view.centre.x()) / corner.x());
        if (corner.y() < 0) fit = std::min(fit, (view.centre.y() - plot.top()) / -corner.y());
        if (corner.y() > 0) fit = std::min(fit, (plot.bottom() - view.centre.y()) / corner.y());
      }
    }
  }
  view.scale = std::max(0.05, fit);
  // The sides turned away from the eye hold the walls.
  double left, right, nearSide, farSide;
  view.Box(-W, 0, 0, &left);
  view.Box(W, 0, 0, &right);
  view.Box(0, 0, -D, &nearSide);
  view.Box(0, 0, D, &farSide);
  const double wallX = left > right ? -W : W;        // the side wall's x
  const double wallZ = farSide > nearSide ? D : -D;  // the back wall's z
  const double frontX = -wallX;
  const double frontZ = -wallZ;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor edge(120, 120, 120);
  auto polygon = [&](std::initializer_list<std::array<double, 3>> corners) {
    QPolygonF shape;
    for (const auto& c : corners) shape.append(view.Box(c[0], c[1], c[2]));
    return shape;
  };
  painter.setPen(QPen(edge, 1));
  painter.setBrush(QColor(236, 236, 236));
  painter.drawPolygon(polygon({{{-W, -H, -D}}, {{W, -H, -D}}, {{W, -H, D}}, {{-W, -H, D}}}));
  painter.setBrush(QColor(250, 250, 250));
  painter.drawPolygon(polygon({{{-W, -H, wallZ}}, {{W, -H, wallZ}}, {{W, H, wallZ}}, {{-W, H, wallZ}}}));
  painter.setBrush(QColor(244, 244, 244));
  painter.drawPolygon(polygon({{{wallX, -H, -D}}, {{wallX, -H, D}}, {{wallX, H, D}}, {{wallX, H, -D}}}));

  // Ticks, spaced by the length of each axis on the screen.
  const QFontMetrics bottomMetrics(QtFont(bottomAxis_.LabelsFont()));
  const QFontMetrics leftMetrics(QtFont(leftAxis_.LabelsFont()));
  const QFontMetrics depthMetrics(QtFont(depthAxis_.LabelsFont()));
  const double xPixels = Length(view.Box(-W, -H, frontZ), view.Box(W, -H, frontZ));
  const double yPixels = Length(view.Box(wallX, -H, frontZ), view.Box(wallX, H, frontZ));
  const double zPixels = Length(view.Box(frontX, -H, -D), view.Box(frontX, -H, D));
  const auto xTicks = AxisTicks(bottomAxis_, view.xMin, view.xMax, xPixels,
                                bottomMetrics.horizontalAdvance(QString::fromStdString(
                                    FormatFloat(bottomAxis_.AxisValuesFormat(), view.xMax))) +
                                    14);
  const auto yTicks = AxisTicks(leftAxis_, view.yMin, view.yMax, yPixels, leftMetrics.height() + 8);
  const auto zTicks = AxisTicks(depthAxis_, view.zMin, view.zMax, zPixels, depthMetrics.height() + 4);

  QPen grid(QColor(190, 190, 190), 1);
  grid.setStyle(Qt::DotLine);
  painter.setPen(grid);
  for (double y : yTicks) {
    const double by = view.BoxY(y);
    painter.drawLine(view.Box(-W, by, wallZ), view.Box(W, by, wallZ));
    painter.drawLine(view.Box(wallX, by, -D), view.Box(wallX, by, D));
  }
  for (double x : xTicks) {
    const double bx = view.BoxX(x);
    painter.drawLine(view.Box(bx, -H, -D), view.Box(bx, -H, D));
  }
  for (double z : zTicks) {
    const double bz = view.BoxZ(z);
    painter.drawLine(view.Box(-W, -H, bz), view.Box(W, -H, bz));
  }

  ChartFrame frame;
  frame.chart = this;
  frame.area = rest;
  frame.plot = plot;
  frame.view = &view;
  surface->Draw(painter, frame);

  // Labels along the front edges, titles beyond them.
  const QPointF middle = view.Box(0, 0, 0);
  Labels labels(painter);
  auto label = [&](const TChartAxis& axis, QPointF at, double value, QPointF from) {
    painter.setFont(QtFont(axis.LabelsFont()));
    painter.setPen(QtColor(axis.LabelsFont().Color()));
    labels.Away(at, from, FormatFloat(axis.AxisValuesFormat(), value), 4);
  };
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.drawLine(view.Box(-W, -H, frontZ), view.Box(W, -H, frontZ));
  painter.drawLine(view.Box(frontX, -H, -D), view.Box(frontX, -H, D));
  painter.drawLine(view.Box(wallX, -H, frontZ), view.Box(wallX, H, frontZ));
  const QPointF floorCentre = view.Box(0, -H, 0);
  if (bottomAxis_.Visible() && bottomAxis_.LabelsVisible()) {
    for (double x : xTicks) label(bottomAxis_, view.Box(view.BoxX(x), -H, frontZ), x, floorCentre);
  }
  if (depthAxis_.Visible() && depthAxis_.LabelsVisible()) {
    for (double z : zTicks) label(depthAxis_, view.Box(frontX, -H, view.BoxZ(z)), z, floorCentre);
  }
  if (leftAxis_.Visible() && leftAxis_.LabelsVisible()) {
    for (double y : yTicks) {
      const QPointF at = view.Box(wallX, view.BoxY(y), frontZ);
      label(leftAxis_, at, y, QPointF(middle.x(), at.y()));
    }
  }
  auto title = [&](const TChartAxis& axis, QPointF at, QPointF from, double gap) {
    if (!axis.Visible() || axis.Title().Caption().empty()) return;
    painter.setFont(QtFont(axis.Title().Font()));
    painter.setPen(QtColor(axis.Title().Font().Color()));
    labels.Away(at, from, axis.Title().Caption(), gap);
  };
  title(bottomAxis_, view.Box(0, -H, frontZ), floorCentre, bottomMetrics.height() + 10);
  title(depthAxis_, view.Box(frontX, -H, 0), floorCentre, depthMetrics.horizontalAdvance("0000") + 12);
  const QPointF top = view.Box(wallX, H, frontZ);
  title(leftAxis_, top, QPointF(top.x(), top.y() + 1), leftMetrics.height() + 2);
  painter.restore();
}

void TSurfaceSeries::Draw(QPainter& painter, const ChartFrame& frame) const {
  if (!frame.view || Count() == 0) return;
  const Projection3D& view = *frame.view;

  // The grid: the distinct x and z values, each point in its cell of the grid.
  std::vector<double> xs;
  std::vector<double> zs;
  for (int i = 0; i < Count(); ++i) {
    if (!Drawable(i)) continue;
    xs.push_back(x_[static_cast<size_t>(i)]);
    zs.push_back(z_[static_cast<size_t>(i)]);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(zs.begin(), zs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
  const size_t nx = xs.size();
  const size_t nz = zs.size();
  if (nx < 2 || nz < 2) return;
  std::vector<double> heights(nx * nz, std::nan(""));
  for (int i = 0; i < Count(); ++i) {
    if (!Drawable(i)) continue;
    const size_t ix =
        static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), x_[static_cast<size_t>(i)]) - xs.begin());
    const size_t iz =
        static_cast<size_t>(std::lower_bound(zs.begin(), zs.end(), z_[static_cast<size_t>(i)]) - zs.begin());
    heights[ix * nz + iz] = y_[static_cast<size_t>(i)];
  }

  // Every grid point on the screen once.
  std::vector<QPointF> screen(nx * nz);
  std::vector<double> distance(nx * nz);
  for (size_t ix = 0; ix < nx; ++ix) {
    for (size_t iz = 0; iz < nz; ++iz) {
      const size_t k = ix * nz + iz;
      const double y = std::isnan(heights[k]) ? view.yMin : std::clamp(heights[k], view.yMin, view.yMax);
      screen[k] = view.Data(xs[ix], y, zs[iz], &distance[k]);
    }
  }
  struct Cell {
    float distance;
    unsigned index;  // ix * nz + iz of its first corner
  };
  std::vector<Cell> cells;
  cells.reserve((nx - 1) * (nz - 1));
  for (size_t ix = 0; ix + 1 < nx; ++ix) {
    for (size_t iz = 0; iz + 1 < nz; ++iz) {
      const size_t k = ix * nz + iz;
      if (std::isnan(heights[k]) || std::isnan(heights[k + 1]) || std::isnan(heights[k + nz]) ||
          std::isnan(heights[k + nz + 1])) {
        continue;
      }
      const double d = distance[k] + distance[k + 1] + distance[k + nz] + distance[k + nz + 1];
      cells.push_back({static_cast<float>(d), static_cast<unsigned>(k)});
    }
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Cell& a, const Cell& b) { return a.distance > b.distance; });

  // The palette once: one brush per band.
  std::vector<QColor> palette;
  for (int s = 0; s < paletteSteps_; ++s) {
    const double y = view.yMin + (view.yMax - view.yMin) * (s + 0.5) / paletteSteps_;
    palette.push_back(QtColor(HeightColor(y, view.yMin, view.yMax)));
  }
  painter.save();
  painter.setClipRect(frame.area);
  // Cells are far smaller than a pixel's blur: antialiasing would only show their seams.
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen cellPen(QColor(40, 40, 40, 90), 0);
  QPointF quad[4];
  for (const Cell& cell : cells) {
    const size_t k = cell.index;
    const double mean = (heights[k] + heights[k + 1] + heights[k + nz] + heights[k + nz + 1]) / 4;
    const double t = std::clamp((mean - view.yMin) / (view.yMax - view.yMin), 0.0, 1.0);
    const int band = std::min(paletteSteps_ - 1, static_cast<int>(t * paletteSteps_));
    const QColor& color = palette[static_cast<size_t>(band)];
    quad[0] = screen[k];
    quad[1] = screen[k + 1];
    quad[2] = screen[k + nz + 1];
    quad[3] = screen[k + nz];
    painter.setPen(penVisible_ ? cellPen : QPen(color, 0));
    painter.setBrush(color);
    painter.drawPolygon(quad, 4);
  }
  painter.restore();
}
