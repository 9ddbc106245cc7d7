// What the chart's drawing routine hands each series: where the plot lies and how values map to
// pixels, plus the small drawing helpers the series share. Internal to the chart layer.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <string>
#include <vector>

#include "gui/platform/ui/Graphics.h"

class QPainter;
class TChart;

// The 3D box of a surface chart: data values to box coordinates (centred on the box, y up, z away
// from the eye), turned by the view's rotation and elevation and seen in perspective.
struct Projection3D {
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1, zMin = 0, zMax = 1;
  double width = 1, height = 1, depth = 1;  // the box in pixels
  double cosR = 1, sinR = 0, cosE = 1, sinE = 0;
  double eye = 0;  // distance of the eye; 0 for a parallel view
  double scale = 1;
  QPointF centre;
  double BoxX(double x) const { return ((x - xMin) / (xMax > xMin ? xMax - xMin : 1) - 0.5) * width; }
  double BoxY(double y) const { return ((y - yMin) / (yMax > yMin ? yMax - yMin : 1) - 0.5) * height; }
  double BoxZ(double z) const { return ((z - zMin) / (zMax > zMin ? zMax - zMin : 1) - 0.5) * depth; }
  // A point of the box on the screen; `distance` gets how far from the eye it lies.
  QPointF Box(double bx, double by, double bz, double* distance = nullptr) const {
    const double x1 = bx * cosR + bz * sinR;
    const double z1 = -bx * sinR + bz * cosR;
    const double y2 = by * cosE + z1 * sinE;
    const double z2 = -by * sinE + z1 * cosE;
    if (distance) *distance = z2;
    const double f = eye > 0 ? eye / (eye + z2) : 1.0;
    return {centre.x() + x1 * f * scale, centre.y() - y2 * f * scale};
  }
  QPointF Data(double x, double y, double z, double* distance = nullptr) const {
    return Box(BoxX(x), BoxY(y), BoxZ(z), distance);
  }
};

struct ChartFrame {
  const TChart* chart = nullptr;
  QRect plot;  // the front plane of the plot, in pixels
  QRect area;  // everything the series may draw on (marks may leave the plot)
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  double xStep = 1;                    // the smallest room between two x values of the bar series
  int depth = 0;                       // 3D depth of bars and pies in pixels; 0 when flat
  int barSeries = 0;                   // bar series drawn side by side
  const Projection3D* view = nullptr;  // the 3D box of a surface chart
  QPoint origin;                       // the chart's top left corner in the painter's pixels
  std::vector<QRect> keepClear;        // the controls the chart carries, in the painter's pixels
  double X(double x) const {
    return plot.left() + (x - xMin) * (plot.width() - 1) / (xMax > xMin ? xMax - xMin : 1.0);
  }
  double Y(double y) const {
    return plot.bottom() - (y - yMin) * (plot.height() - 1) / (yMax > yMin ? yMax - yMin : 1.0);
  }
};

namespace chartdraw {

QColor QtColor(TColor color);
QFont QtFont(const TFont& font);
// The colour lighter (factor > 100) or darker (< 100), as QColor::lighter/darker do.
QColor Shade(const QColor& color, int factor);
// A mark: `text` in a small framed box whose bottom centre is `anchor` (above a point) or, with
// `below`, whose top centre is.
void Mark(QPainter& painter, QPoint anchor, const std::string& text, const TFont& font, bool below = false);
// Text with its reference point at (x, y): `align` is a Qt::Alignment combination telling which
// side of the text the point is on (Qt::AlignRight|Qt::AlignVCenter: the text ends at x). Returns
// the rectangle the text was drawn into.
QRect Text(QPainter& painter, double x, double y, const std::string& text, int align);
// A round step (1, 2, 2.5 or 5 times a power of ten) of at least `raw`.
double NiceStep(double raw);
// The labels of an axis from low to high with `step`; `fromLow` starts at `low` itself, otherwise
// at the first multiple of the step.
std::vector<double> Ticks(double low, double high, double step, bool fromLow);

}  // namespace chartdraw
