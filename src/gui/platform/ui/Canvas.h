// TCanvas: drawing with a pen, a brush and a font on a picture (TImage::Canvas) or on a form
// (TForm::Canvas).
//
// What is drawn stays: an image's canvas draws into the image's Picture, a form's into a layer
// kept under the form's controls, so the drawing is there again whenever the window is shown or
// repainted. Coordinates are the picture's (or the form's client area's) pixels.
//
// The drawing rules the windows and reports rely on:
// - Pen (Color, Width, Style): lines and outlines. psClear draws no line.
// - Brush (Color, Style): fills of Rectangle, Polygon, Ellipse and FillRect, and the box behind a
//   TextOut text. bsClear fills nothing, so text is written over the picture transparently.
//   A new canvas has a black pen of width 1, a solid white brush and the default font (MS Sans
//   Serif 8, black); an image's or form's canvas starts with that control's font.
// - MoveTo(x, y) sets PenPos; LineTo(x, y) draws from PenPos to (x, y), the end point excluded,
//   and moves PenPos there.
// - Rectangle(x1, y1, x2, y2) fills and outlines x1..x2-1, y1..y2-1 (right and bottom edges
//   excluded), as does Ellipse inside that box; FillRect fills it without an outline.
// - Polygon(points) joins the points, closes the figure, outlines it with the pen and fills it
//   with the brush.
// - TextOut(x, y, text): the text with its top-left corner at (x, y), in Font; PenPos moves to the
//   text's right end. TextWidth / TextHeight measure a text in Font.
// - Drawing is not antialiased (lines, fills and texts), so pictures compare pixel for pixel
//   across machines.
// - An image's canvas on an empty Picture first makes a white picture of the control's size; a
//   picture read from a file (any pixel format) is drawn on in true colour.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "gui/platform/ui/Graphics.h"

class QPainter;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class TPen {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width < 1 ? 1 : width; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style) { style_ = style; }

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { style_ = style; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class TCanvas {
 public:
  // `surface` gives the image to draw on (made or grown on demand by its owner); `changed` runs
  // after each drawing, so that the owner shows it.
  using Surface = std::function<QImage&(const QRect& needed)>;
  TCanvas(Surface surface, std::function<void()> changed);

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint position) { penPos_ = position; }

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void FillRect(const TRect& rect);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const std::vector<TPoint>& points);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // The colour of one pixel; -1 outside the drawing.
  TColor Pixels(int x, int y) const;

 private:
  // Runs `draw` with a painter set up with the pen and brush on the surface that covers `area`.
  void Paint(const QRect& area, const std::function<void(QPainter&)>& draw, bool withPen, bool withBrush);

  Surface surface_;
  std::function<void()> changed_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
};
