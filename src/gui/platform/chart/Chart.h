// TChart: a chart drawn with QPainter, placed on forms like any control of the window layer.
//
//     Chart6 = Create<TChart>(TSDemanda, "Chart6", {8, 40, 985, 400});
//     Cons_Calef = Chart6->AddSeries<TBarSeries>("Cons_Calef");
//     Cons_Calef->SetTitle("Dem_Calef");
//     Chart6->Title().Text().Clear();
//     Chart6->Title().Text().Add("Demanda sensible por servicio (kWh/año)");
//     Chart6->LeftAxis().Title().SetCaption("Demanda sensible energía (kWh/mes)");
//     Cons_Calef->AddXY(1, 12.5, "", clRed);
//
// What it draws, from the outside in: the background (Color, or Gradient from its start to its end
// colour), the bevels, the title lines at the top and the subtitle lines under them, the foot lines
// at the bottom, the legend on its side, and in the rest the axes with their titles and the series.
// Free text labels (AddText) go last, at their own pixel places. Pie charts have no axes; a chart
// with a surface series draws a 3D box turned as View3DOptions says.
//
// Every text of the axes stands whole inside the chart: the left margin is as wide as the widest
// label of the left axis, and the topmost label keeps half its height of room above the plot. A
// control the chart carries in its left margin (the results windows' copy and print buttons) is
// kept clear too: when a left-axis label would lie under one, the plot moves right until none
// does. A chart without such controls is laid out as before. AxisLabels says where the last
// drawing put each label.
//
// Draw(painter, rect) is the one drawing routine: the control's paint, Image() and any preview or
// printout call it, so they all show the same chart. The control paints through Image(), the
// picture of the chart in its present state at the control's size, drawn again only after a
// change or a resize; that picture is what is copied to the clipboard and into reports. A print
// preview or a printout at another resolution scales its painter and draws the chart at the
// control's size, so the page keeps the proportions of the screen. Drawing
// is the same on every machine: texts use the Liberation (else DejaVu) fonts that stand in for the
// windows' font names; texts, lines, pies, pointers and the 3D box are antialiased, bars, axes, grids and the
// surface's cells are not.
//
// Every change made from code (a point added, a title line, an axis range) asks the control for a
// repaint; nothing is drawn while the chart is hidden. No change fires an event. OnClick fires
// on a press and release of the left button over the chart, as for panels.
//
// Point colours: clTeeColor (0x20000000) means "no colour of its own": the point takes its
// series' colour, or the palette colour of its index in pies and in series with ColorEachPoint.
//
// The rotation tool (AddRotateTool): with it active, dragging with the left button turns the 3D
// view: sideways changes Rotation, up and down Elevation (kept within 270..360), one degree per two
// pixels. The drag ends with a click like any press and release over the chart.
#pragma once

#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "gui/platform/ui/Canvas.h"
#include "gui/platform/ui/Controls.h"
#include "gui/platform/ui/ExtCtrls.h"

class QPainter;
class QImage;
class TChart;
class TChartSeries;
struct ChartFrame;

// The colour of a point that has none of its own.
constexpr TColor clTeeColor = 0x20000000;

enum TLegendAlignment { laLeft, laRight, laTop, laBottom };
enum TSeriesMarksStyle { smsValue, smsPercent, smsLabel, smsLabelPercent, smsLabelValue };
enum TChartListOrder { loNone, loAscending };
enum TGradientDirection { gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft, gdRadial };
enum TSeriesPointerStyle { psRectangle, psCircle, psTriangle, psDownTriangle, psDiamond, psCross };

// A piece of a chart: changing it repaints the chart.
class TChartPart {
 public:
  explicit TChartPart(TChart* chart) : chart_(chart) {}
  TChartPart(const TChartPart&) = delete;
  TChartPart& operator=(const TChartPart&) = delete;

 protected:
  void Changed() const;
  // Sets one property and repaints.
  template <class T, class V>
  void Set(T& property, const V& value) {
    property = value;
    Changed();
  }
  // A font whose changes repaint the chart.
  void Watch(TFont& font) const;
  // Lines whose changes repaint the chart.
  void Watch(TStrings& lines) const;
  TChart* chart_;
};

// Title, subtitle or foot: lines of text, centred, one under the other.
class TChartTitle : public TChartPart {
 public:
  TChartTitle(TChart* chart, bool bold);
  TStrings& Text() { return text_; }
  const TStrings& Text() const { return text_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

 private:
  TStrings text_;
  TFont font_;
  bool visible_ = true;
};

class TChartAxisTitle : public TChartPart {
 public:
  explicit TChartAxisTitle(TChart* chart);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { Set(caption_, caption); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

 private:
  std::string caption_;
  TFont font_;
};

// An axis: its range is taken from the series' values (Automatic) or fixed, each end on its own.
// Labels stand at multiples of Increment (a round step chosen for the room when Increment is 0),
// written with AxisValuesFormat; the bottom axis of a bar chart labels each bar instead, with the
// point's label when it has one.
class TChartAxis : public TChartPart {
 public:
  explicit TChartAxis(TChart* chart);
  TChartAxisTitle& Title() { return title_; }
  const TChartAxisTitle& Title() const { return title_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  bool Automatic() const { return automaticMinimum_ && automaticMaximum_; }
  void SetAutomatic(bool automatic);
  bool AutomaticMinimum() const { return automaticMinimum_; }
  void SetAutomaticMinimum(bool automatic) { Set(automaticMinimum_, automatic); }
  bool AutomaticMaximum() const { return automaticMaximum_; }
  void SetAutomaticMaximum(bool automatic) { Set(automaticMaximum_, automatic); }
  double Minimum() const { return minimum_; }
  // Fixes the lower end (AutomaticMinimum becomes false).
  void SetMinimum(double minimum);
  double Maximum() const { return maximum_; }
  // Fixes the upper end (AutomaticMaximum becomes false).
  void SetMaximum(double maximum);
  // Fixes both ends.
  void SetMinMax(double minimum, double maximum);
  double Increment() const { return increment_; }
  void SetIncrement(double increment);
  const std::string& AxisValuesFormat() const { return format_; }
  void SetAxisValuesFormat(const std::string& format) { Set(format_, format); }
  bool GridVisible() const { return grid_; }
  void SetGridVisible(bool visible) { Set(grid_, visible); }
  bool LabelsVisible() const { return labels_; }
  void SetLabelsVisible(bool visible) { Set(labels_, visible); }
  TFont& LabelsFont() { return labelsFont_; }
  const TFont& LabelsFont() const { return labelsFont_; }

 private:
  TChartAxisTitle title_;
  TFont labelsFont_;
  bool visible_ = true;
  bool automaticMinimum_ = true;
  bool automaticMaximum_ = true;
  double minimum_ = 0;
  double maximum_ = 0;
  double increment_ = 0;
  std::string format_ = "#,##0.###";
  bool grid_ = true;
  bool labels_ = true;
};

// The legend lists the series by their titles, or, for a pie or a single series that colours each
// point, its points by their labels.
class TChartLegend : public TChartPart {
 public:
  explicit TChartLegend(TChart* chart);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  TLegendAlignment Alignment() const { return alignment_; }
  void SetAlignment(TLegendAlignment alignment) { Set(alignment_, alignment); }
  TStrings& Title() { return title_; }
  const TStrings& Title() const { return title_; }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

 private:
  bool visible_ = true;
  TLegendAlignment alignment_ = laRight;
  TStrings title_;
  TFont font_;
};

// Background gradient: off unless Visible; gdRadial runs from the start colour at the centre.
class TChartGradient : public TChartPart {
 public:
  using TChartPart::TChartPart;
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  TColor StartColor() const { return start_; }
  void SetStartColor(TColor color) { Set(start_, color); }
  TColor EndColor() const { return end_; }
  void SetEndColor(TColor color) { Set(end_, color); }
  TGradientDirection Direction() const { return direction_; }
  void SetDirection(TGradientDirection direction) { Set(direction_, direction); }

 private:
  bool visible_ = false;
  TColor start_ = clWhite;
  TColor end_ = clWhite;
  TGradientDirection direction_ = gdTopBottom;
};

// The 3D view, in degrees as users of chart programs know them: Rotation 360 and Elevation 360 look
// straight at the front; Rotation 340 turns the box 20 degrees, Elevation 300 looks down 60
// degrees. Perspective 0 is a parallel view, higher values a closer eye. Zoom in percent,
// offsets in percent of the drawing's width and height.
class TView3DOptions : public TChartPart {
 public:
  using TChartPart::TChartPart;
  int Elevation() const { return elevation_; }
  void SetElevation(int degrees);
  int Rotation() const { return rotation_; }
  void SetRotation(int degrees);
  int Perspective() const { return perspective_; }
  void SetPerspective(int percent);
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  int HorizOffset() const { return horizOffset_; }
  void SetHorizOffset(int offset) { Set(horizOffset_, offset); }
  int VertOffset() const { return vertOffset_; }
  void SetVertOffset(int offset) { Set(vertOffset_, offset); }

 private:
  int elevation_ = 345;
  int rotation_ = 345;
  int perspective_ = 15;
  int zoom_ = 100;
  int horizOffset_ = 0;
  int vertOffset_ = 0;
};

// The marks of a series: a small framed text by each point.
class TSeriesMarks : public TChartPart {
 public:
  explicit TSeriesMarks(TChart* chart);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  TSeriesMarksStyle Style() const { return style_; }
  void SetStyle(TSeriesMarksStyle style) { Set(style_, style); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

 private:
  bool visible_ = false;
  TSeriesMarksStyle style_ = smsValue;
  TFont font_;
};

// A text drawn at a fixed pixel place of the chart.
class TChartText : public TChartPart {
 public:
  explicit TChartText(TChart* chart);
  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetPosition(int left, int top);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { Set(text_, text); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

 private:
  int left_ = 0;
  int top_ = 0;
  std::string text_;
  TFont font_;
};

// A label of an axis as the chart last drew it: its text and the rectangle the text was drawn
// into, in the pixels of the rectangle the chart was drawn in (the control's, on the screen).
struct TChartAxisLabel {
  const TChartAxis* Axis = nullptr;
  std::string Text;
  QRect Place;
};

// The rotation tool (see the top of this file).
class TRotateTool : public TChartPart {
 public:
  using TChartPart::TChartPart;
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }

 private:
  bool active_ = true;
};

class TChart : public TWinControl {
 public:
  explicit TChart(TComponent* Owner);
  ~TChart() override;

  // Series, owned by the chart, drawn in the order added. `name` is the series' name.
  template <class S>
  S* AddSeries(const std::string& name = {}) {
    auto series = std::make_unique<S>(this);
    S* result = series.get();
    AdoptSeries(std::move(series), name);
    return result;
  }
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  // Throws std::out_of_range past the last series.
  TChartSeries* Series(int index) const;
  // Empties every series.
  void ClearSeries();

  TChartTitle& Title() { return title_; }
  TChartTitle& SubTitle() { return subTitle_; }
  TChartTitle& Foot() { return foot_; }
  TChartAxis& LeftAxis() { return leftAxis_; }
  TChartAxis& BottomAxis() { return bottomAxis_; }
  TChartAxis& DepthAxis() { return depthAxis_; }
  TChartLegend& Legend() { return legend_; }
  TChartGradient& Gradient() { return gradient_; }
  TView3DOptions& View3DOptions() { return view3DOptions_; }
  const TChartTitle& Title() const { return title_; }
  const TChartTitle& SubTitle() const { return subTitle_; }
  const TChartTitle& Foot() const { return foot_; }
  const TChartAxis& LeftAxis() const { return leftAxis_; }
  const TChartAxis& BottomAxis() const { return bottomAxis_; }
  const TChartAxis& DepthAxis() const { return depthAxis_; }
  const TChartLegend& Legend() const { return legend_; }
  const TChartGradient& Gradient() const { return gradient_; }
  const TView3DOptions& View3DOptions() const { return view3DOptions_; }

  // 3D look of bars and pies (depth Chart3DPercent percent); the surface is always 3D.
  bool View3D() const { return view3D_; }
  void SetView3D(bool view3D);
  int Chart3DPercent() const { return chart3DPercent_; }
  void SetChart3DPercent(int percent);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  // The colour of the plot area behind the series; clTeeColor leaves the background showing.
  TColor BackWallColor() const { return backWallColor_; }
  void SetBackWallColor(TColor color);

  // A free text label; owned by the chart.
  TChartText* AddText(int left, int top, const std::string& text);
  void ClearTexts();

  TRotateTool* AddRotateTool();
  TRotateTool* RotateTool() const { return rotateTool_.get(); }

  // Draws the whole chart into `rect` of `painter`.
  void Draw(QPainter& painter, const QRect& rect) const;
  // The chart as last drawn on the screen; drawn now at the control's size when it was not.
  QImage Image() const;
  // Puts Image() on the clipboard.
  void CopyToClipboardBitmap() const;
  // The labels of the 2D axes of the last drawing: the left axis's from bottom to top, then the
  // bottom axis's from left to right (those left out for want of room are not there).
  const std::vector<TChartAxisLabel>& AxisLabels() const { return axisLabels_; }

  // Asks for a repaint; the chart's parts and series call it after every change.
  void Invalidate();
  // The colour the palette gives to point `index`.
  static TColor PaletteColor(int index);

 protected:
  void Resized() override;

 private:
  class Surface;
  friend class Surface;
  void AdoptSeries(std::unique_ptr<TChartSeries> series, const std::string& name);
  void DrawAxes2D(QPainter& painter, ChartFrame& frame) const;
  void DrawLegend(QPainter& painter, QRect& rest) const;
  void DrawSurface3D(QPainter& painter, const QRect& plot) const;

  std::vector<std::unique_ptr<TChartSeries>> series_;
  std::vector<std::unique_ptr<TChartText>> texts_;
  std::unique_ptr<TRotateTool> rotateTool_;
  TChartTitle title_;
  TChartTitle subTitle_;
  TChartTitle foot_;
  TChartAxis leftAxis_;
  TChartAxis bottomAxis_;
  TChartAxis depthAxis_;
  TChartLegend legend_;
  TChartGradient gradient_;
  TView3DOptions view3DOptions_;
  bool view3D_ = true;
  int chart3DPercent_ = 15;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  TColor backWallColor_ = clTeeColor;
  mutable QImage lastDrawn_;
  mutable std::vector<TChartAxisLabel> axisLabels_;
};
