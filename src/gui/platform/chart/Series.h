// The series a TChart draws. Each holds its points (x, y, for surfaces z, a label and a colour)
// in the order added, unless XOrder is loAscending: then a point goes in by its x (after the points
// with the same x), as a line over time needs.
//
// Marks write each point's value with ValueFormat, its share of the series' total with
// PercentFormat, or its label (see TSeriesMarksStyle).
#pragma once

#include <string>
#include <vector>

#include "gui/platform/chart/Chart.h"

class QPainter;
class QPen;
class QPointF;
class QRect;

class TChartSeries : public TChartPart {
 public:
  explicit TChartSeries(TChart* chart);
  virtual ~TChartSeries() = default;

  TChart* ParentChart() const { return chart_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // The text of the series in the legend.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { Set(title_, title); }
  TColor SeriesColor() const { return color_; }
  void SetSeriesColor(TColor color) { Set(color_, color); }
  // Each point in its own colour (the palette's where it has none) instead of the series'.
  bool ColorEachPoint() const { return colorEachPoint_; }
  void SetColorEachPoint(bool each) { Set(colorEachPoint_, each); }
  bool Active() const { return active_; }
  void SetActive(bool active) { Set(active_, active); }
  TSeriesMarks& Marks() { return marks_; }
  const TSeriesMarks& Marks() const { return marks_; }
  const std::string& ValueFormat() const { return valueFormat_; }
  void SetValueFormat(const std::string& format) { Set(valueFormat_, format); }
  const std::string& PercentFormat() const { return percentFormat_; }
  void SetPercentFormat(const std::string& format) { Set(percentFormat_, format); }
  TChartListOrder XOrder() const { return xOrder_; }
  void SetXOrder(TChartListOrder order) { Set(xOrder_, order); }

  void Clear();
  // Removes point `index`; throws std::out_of_range past the last point.
  void Delete(int index);
  // Adds a point; returns its index.
  int AddXY(double x, double y, const std::string& label = {}, TColor color = clTeeColor);
  // Adds a point at x = the number of points so far.
  int Add(double y, const std::string& label = {}, TColor color = clTeeColor);
  int Count() const { return static_cast<int>(y_.size()); }
  double XValue(int index) const { return x_.at(static_cast<size_t>(index)); }
  double YValue(int index) const { return y_.at(static_cast<size_t>(index)); }
  const std::string& Label(int index) const { return labels_.at(static_cast<size_t>(index)); }
  TColor ValueColor(int index) const { return colors_.at(static_cast<size_t>(index)); }
  // The colour point `index` is drawn in.
  TColor PointColor(int index) const;
  // Its colour in the legend: the one all its points are drawn in when they share one (a series
  // filled with coloured points), else SeriesColor.
  TColor LegendColor() const;
  // The mark text of point `index`.
  std::string MarkText(int index) const;
  // The sum of the values' sizes, over the points that can be drawn.
  double Total() const;
  // Whether point `index` has finite values: a point whose value is not a number (a result left
  // undefined) is kept in the series but takes no part in ranges, totals and drawing.
  bool Drawable(int index) const;

  // Whether the series is drawn over the chart's axes (pies are not).
  virtual bool UsesAxes() const { return true; }
  // Whether the legend lists its points rather than the series itself.
  virtual bool LegendByPoint() const { return colorEachPoint_; }
  // Range of its values for automatic axes; false when it has none.
  virtual bool XRange(double& low, double& high) const;
  virtual bool YRange(double& low, double& high) const;
  virtual void Draw(QPainter& painter, const ChartFrame& frame) const = 0;
  // Its symbol in the legend, in `rect`: a framed box of `color` unless the kind draws otherwise.
  virtual void DrawLegendSymbol(QPainter& painter, const QRect& rect, TColor color) const;

 protected:
  int Insert(double x, double y, double z, const std::string& label, TColor color);
  // Lowest and highest of `values` over the drawable points; false when there is none.
  bool Range(const std::vector<double>& values, double& low, double& high) const;
  std::vector<double> x_;
  std::vector<double> y_;
  std::vector<double> z_;
  std::vector<std::string> labels_;
  std::vector<TColor> colors_;

 private:
  std::string name_;
  std::string title_;
  TColor color_ = clRed;
  bool colorEachPoint_ = false;
  bool active_ = true;
  TSeriesMarks marks_;
  std::string valueFormat_ = "#,##0.###";
  std::string percentFormat_ = "##0.## %";
  TChartListOrder xOrder_ = loNone;
};

// Vertical bars; the bar series of one chart stand side by side at each x.
class TBarSeries : public TChartSeries {
 public:
  explicit TBarSeries(TChart* chart);
  // Width of the bars of one x together, in percent of the room between two x values.
  int BarWidthPercent() const { return barWidthPercent_; }
  void SetBarWidthPercent(int percent);
  bool XRange(double& low, double& high) const override;
  bool YRange(double& low, double& high) const override;
  void Draw(QPainter& painter, const ChartFrame& frame) const override;

 private:
  int barWidthPercent_ = 70;
};

// Points joined by straight lines (none with the pen style psClear); with its pointer visible
// each point also gets a marker.
class TLineSeries : public TChartSeries {
 public:
  explicit TLineSeries(TChart* chart);
  int LinePenWidth() const { return penWidth_; }
  void SetLinePenWidth(int width);
  TPenStyle LinePenStyle() const { return penStyle_; }
  void SetLinePenStyle(TPenStyle style) { Set(penStyle_, style); }
  bool PointerVisible() const { return pointerVisible_; }
  void SetPointerVisible(bool visible) { Set(pointerVisible_, visible); }
  TSeriesPointerStyle PointerStyle() const { return pointerStyle_; }
  void SetPointerStyle(TSeriesPointerStyle style) { Set(pointerStyle_, style); }
  int PointerSize() const { return pointerSize_; }
  void SetPointerSize(int size);
  void Draw(QPainter& painter, const ChartFrame& frame) const override;
  void DrawLegendSymbol(QPainter& painter, const QRect& rect, TColor color) const override;

 protected:
  void DrawPointers(QPainter& painter, const ChartFrame& frame) const;
  void DrawPointer(QPainter& painter, QPointF at, TColor color) const;
  QPen LinePen() const;
  void DrawLine(QPainter& painter, const ChartFrame& frame, bool antialiased) const;

 private:
  int penWidth_ = 1;
  TPenStyle penStyle_ = psSolid;
  bool pointerVisible_ = false;
  TSeriesPointerStyle pointerStyle_ = psRectangle;
  int pointerSize_ = 3;
};

// A line for many points (a year of hours): no markers, no antialiasing, one stroke.
class TFastLineSeries : public TLineSeries {
 public:
  explicit TFastLineSeries(TChart* chart) : TLineSeries(chart) {}
  void Draw(QPainter& painter, const ChartFrame& frame) const override;
};

// Markers only.
class TPointSeries : public TLineSeries {
 public:
  explicit TPointSeries(TChart* chart);
  void Draw(QPainter& painter, const ChartFrame& frame) const override;
  void DrawLegendSymbol(QPainter& painter, const QRect& rect, TColor color) const override;
};

// Slices in the order added, each the share of its value in the total; negative values count as
// nothing. With the chart's View3D the pie is tilted and has the depth of Chart3DPercent.
class TPieSeries : public TChartSeries {
 public:
  explicit TPieSeries(TChart* chart);
  bool UsesAxes() const override { return false; }
  bool LegendByPoint() const override { return true; }
  // Slices shaded from a lighter centre to their colour.
  bool Gradient() const { return gradient_; }
  void SetGradient(bool gradient) { Set(gradient_, gradient); }
  void Draw(QPainter& painter, const ChartFrame& frame) const override;

 private:
  bool gradient_ = false;
};

// A surface over a grid of x and z values (day of the year by hour of the day), y the height,
// coloured by height from a palette of PaletteSteps colours: navy for the lowest values through
// yellow to red for the highest. Drawn in the chart's 3D box.
class TSurfaceSeries : public TChartSeries {
 public:
  explicit TSurfaceSeries(TChart* chart);
  int AddXYZ(double x, double y, double z, const std::string& label = {}, TColor color = clTeeColor);
  double ZValue(int index) const { return z_.at(static_cast<size_t>(index)); }
  bool UsesAxes() const override { return false; }
  bool ZRange(double& low, double& high) const;
  int PaletteSteps() const { return paletteSteps_; }
  void SetPaletteSteps(int steps);
  // Lines along the grid's cells.
  bool PenVisible() const { return penVisible_; }
  void SetPenVisible(bool visible) { Set(penVisible_, visible); }
  // The colour of height `y` between `low` and `high`.
  TColor HeightColor(double y, double low, double high) const;
  void Draw(QPainter& painter, const ChartFrame& frame) const override;

 private:
  int paletteSteps_ = 21;
  bool penVisible_ = true;
};
