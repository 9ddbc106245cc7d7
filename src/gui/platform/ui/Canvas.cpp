// Drawing on pictures and forms; see Canvas.h.
#include "gui/platform/ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

// Maps the canvas pen style to Qt's; psClear becomes Qt::NoPen, so a painter given it draws no
// outline.
Qt::PenStyle QtPenStyle(TPenStyle style) {
  switch (style) {
    case psSolid:
      return Qt::SolidLine;
    case psDash:
      return Qt::DashLine;
    case psDot:
      return Qt::DotLine;
    case psDashDot:
      return Qt::DashDotLine;
    case psDashDotDot:
      return Qt::DashDotDotLine;
    case psClear:
      return Qt::NoPen;
  }
  // Reached only for a value outside the enumerators; such a style draws solid.
  return Qt::SolidLine;
}

// The canvas's font, drawn without antialiasing so that pictures compare exactly.
QFont CanvasFont(const TFont& font) {
  QFont result = font.ToQFont();
  result.setStyleStrategy(QFont::NoAntialias);
  return result;
}

}  // namespace

TCanvas::TCanvas(Surface surface, std::function<void()> changed)
    : surface_(std::move(surface)), changed_(std::move(changed)) {
  // A new canvas writes in black until its owner sets another font colour.
  font_.SetColor(clBlack);
}

// The surface may make or grow the image to cover area; a null image means nothing is drawn and
// changed_ is not called.
void TCanvas::Paint(const QRect& area, const std::function<void(QPainter&)>& draw, bool withPen, bool withBrush) {
  QImage& image = surface_(area);
  if (image.isNull()) return;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (withPen && pen_.Style() != psClear) {
      QPen pen(ToQColor(pen_.Color()), pen_.Width(), QtPenStyle(pen_.Style()));
      // Flat caps and mitred joins keep a line from reaching past its end points and make
      // rectangle corners square.
      pen.setCapStyle(Qt::FlatCap);
      pen.setJoinStyle(Qt::MiterJoin);
      painter.setPen(pen);
    } else {
      painter.setPen(Qt::NoPen);
    }
    if (withBrush && brush_.Style() == bsSolid) {
      painter.setBrush(ToQColor(brush_.Color()));
    } else {
      painter.setBrush(Qt::NoBrush);
    }
    draw(painter);
  }
  // The painter's block has closed before this, so the drawing is finished on the image when the
  // owner is told to show it.
  if (changed_) changed_();
}

// PenPos moves even when nothing is drawn (a clear pen or a line of no length). The area asked for
// is the line's box grown by the pen width: from (0,0) to (10,0) with width 1 asks for
// (-1,-1)..(11,1).
void TCanvas::LineTo(int x, int y) {
  const QPoint from(penPos_.X, penPos_.Y);
  const QPoint to(x, y);
  penPos_ = {x, y};
  if (pen_.Style() == psClear || from == to) return;
  const int w = pen_.Width();
  Paint(QRect(from, to).normalized().adjusted(-w, -w, w, w), [&](QPainter& painter) {
    auto* image = static_cast<QImage*>(painter.device());
    // Only a one-pixel line gets its end pixel restored, and only when the end lies on the image;
    // its colour is read before the line is drawn.
    const bool keepEnd = w == 1 && image->valid(to);
    const QColor endBefore = keepEnd ? image->pixelColor(to) : QColor();
    painter.drawLine(from, to);
    if (keepEnd) {
      // The end point belongs to the next line, not to this one.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      // Source mode writes the saved colour back as it was, alpha included, rather than blending
      // it over the line.
      painter.fillRect(QRect(to, QSize(1, 1)), endBefore);
    }
  }, true, false);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The box leaves out the right and bottom edges: Rectangle(0, 0, 10, 5) covers (0,0)..(9,4), ten
  // by five pixels; swapped corners are put in order.
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
  Paint(box, [&](QPainter& painter) {
    // The fill comes first so the outline is drawn over it.
    if (brush_.Style() == bsSolid) painter.fillRect(box, ToQColor(brush_.Color()));
    if (pen_.Style() != psClear) {
      // The brush is cleared so drawRect draws only the outline and does not fill a second time.
      painter.setBrush(Qt::NoBrush);
      // With width 3 the box (0,0)..(9,4) is drawn at (1,1)..(7,2), pulled in by 1 on the left and
      // top and by 2 on the right and bottom.
      const int w = pen_.Width();
      // The outline lies inside the box.
      painter.drawRect(box.adjusted(w / 2, w / 2, -(w - w / 2), -(w - w / 2)));
    }
  }, true, true);
}

void TCanvas::FillRect(const TRect& rect) {
  const QRect box = QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)).normalized();
  // A clear brush fills nothing and no pen is used, so FillRect then draws nothing at all.
  if (brush_.Style() != bsSolid) return;
  Paint(box, [&](QPainter& painter) { painter.fillRect(box, ToQColor(brush_.Color())); }, false, true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
  // Qt gets a box one pixel smaller on the right and bottom: Ellipse(0, 0, 10, 10) draws in
  // (0,0)..(8,8).
  Paint(box, [&](QPainter& painter) { painter.drawEllipse(box.adjusted(0, 0, -1, -1)); }, true, true);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  // An empty list draws nothing; Qt closes the figure from the last point back to the first.
  if (points.empty()) return;
  QPolygon polygon;
  for (const TPoint& point : points) polygon << QPoint(point.X, point.Y);
  Paint(polygon.boundingRect(), [&](QPainter& painter) { painter.drawPolygon(polygon); }, true, true);
}

// The box is measured with the same non-antialiased font that draws the text, so the background
// fill and PenPos match the drawn width.
void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const QFont font = CanvasFont(font_);
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
  Paint(box, [&](QPainter& painter) {
    if (brush_.Style() == bsSolid) painter.fillRect(box, ToQColor(brush_.Color()));
    painter.setFont(font);
    // Paint gave no pen here, so the font colour is set as the pen to colour the text.
    painter.setPen(ToQColor(font_.Color()));
    // Text is drawn on its baseline, ascent below y, so its top lies at y.
    painter.drawText(QPoint(x, y + metrics.ascent()), shown);
  }, false, true);
  // PenPos moves to the right end even when nothing could be drawn.
  penPos_ = {x + box.width(), y};
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(CanvasFont(font_)).horizontalAdvance(QString::fromStdString(text));
}

// The height is the font's line height, the same for any text.
int TCanvas::TextHeight(const std::string& text) const {
  (void)text;
  return QFontMetrics(CanvasFont(font_)).height();
}

TColor TCanvas::Pixels(int x, int y) const {
  // An empty area asks for the image without needing it to cover anything; the alpha channel is
  // dropped from the colour returned.
  const QImage& image = surface_(QRect());
  if (!image.valid(x, y)) return -1;
  const QColor colour = image.pixelColor(x, y);
  return RGB(colour.red(), colour.green(), colour.blue());
}
