// The toolbar buttons' pictures: about, new sheet, open folder, floppy, waste bin, two houses
// (the improved building made from the current one), printer.
//
// The buttons sit on the page windows' dark blue bar and on the main window's grey one, and the
// button leaves the colour of the bottom-left pixel transparent. An antialiased edge would be
// half background and show a fringe of that colour on either bar, so each glyph is drawn smooth on
// a transparent picture and its outline is then cut hard: a pixel is kept whole (its own colour)
// or left to the background. Every shape has a dark outline and a light fill, which reads on both
// bars.
#include <QPainterPath>

#include "Dibujos.h"
#include "Lapiz.h"

namespace mk {

namespace {

const QColor kClave(255, 0, 255);  // left transparent by the button
const QColor kContorno(25, 25, 30);

void Forma(QPainter& p, const QPolygonF& forma, const QColor& relleno) {
  p.setPen(QPen(kContorno, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(relleno);
  p.drawPolygon(forma);
}

void Rect(QPainter& p, const QRectF& r, const QColor& relleno, double radio = 0) {
  p.setPen(QPen(kContorno, 1.2));
  p.setBrush(relleno);
  if (radio > 0)
    p.drawRoundedRect(r, radio, radio);
  else
    p.drawRect(r);
}

void Rayas(QPainter& p, double x0, double x1, std::initializer_list<double> ys, const QColor& c) {
  p.setPen(QPen(c, 1.0));
  for (double y : ys) p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

// A house of side `l` with its top left corner at (x, y), a door in the middle.
void Casa(QPainter& p, double x, double y, double l, const QColor& relleno) {
  const double alero = 0.45 * l;
  Forma(p,
        QPolygonF({QPointF(x + 0.14 * l, y + l), QPointF(x + 0.14 * l, y + alero), QPointF(x, y + alero),
                   QPointF(x + l / 2, y), QPointF(x + l, y + alero), QPointF(x + 0.86 * l, y + alero),
                   QPointF(x + 0.86 * l, y + l)}),
        relleno);
  p.setPen(Qt::NoPen);
  p.setBrush(kContorno);
  p.drawRect(QRectF(x + 0.42 * l, y + 0.68 * l, 0.18 * l, 0.32 * l));
}

void Acerca(QPainter& p) {
  p.setPen(QPen(kContorno, 1.2));
  p.setBrush(QColor(55, 125, 225));
  p.drawEllipse(QPointF(11, 11), 9.6, 9.6);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(11, 6.2), 1.9, 1.9);
  p.drawRoundedRect(QRectF(9.5, 9.2, 3.0, 8.2), 0.8, 0.8);
}

void Nuevo(QPainter& p) {
  Forma(p,
        QPolygonF(
            {QPointF(4, 1.5), QPointF(13.5, 1.5), QPointF(18.5, 6.5), QPointF(18.5, 20.5), QPointF(4, 20.5)}),
        Qt::white);
  Forma(p, QPolygonF({QPointF(13.5, 1.5), QPointF(13.5, 6.5), QPointF(18.5, 6.5)}), QColor(200, 200, 205));
  Rayas(p, 7, 15.5, {10.5, 13.5, 16.5}, QColor(150, 150, 160));
}

void Abrir(QPainter& p) {
  Forma(p,
        QPolygonF({QPointF(1.5, 4.5), QPointF(7.5, 4.5), QPointF(9.5, 6.5), QPointF(17.5, 6.5),
                   QPointF(17.5, 19.5), QPointF(1.5, 19.5)}),
        QColor(215, 150, 30));
  Forma(p, QPolygonF({QPointF(5, 10), QPointF(21, 10), QPointF(17.5, 19.5), QPointF(1.5, 19.5)}),
        QColor(255, 210, 80));
}

void Guardar(QPainter& p) {
  Rect(p, QRectF(2.5, 2.5, 17, 17), QColor(70, 125, 215), 1.5);
  Rect(p, QRectF(6.5, 2.5, 9, 6), QColor(215, 215, 222));
  p.setPen(Qt::NoPen);
  p.setBrush(kContorno);
  p.drawRect(QRectF(12, 3.6, 2, 3.8));
  Rect(p, QRectF(5.5, 11.5, 11, 8), Qt::white);
  Rayas(p, 7.5, 14.5, {14, 16.5}, QColor(150, 150, 160));
}

void Borrar(QPainter& p) {
  Forma(p, QPolygonF({QPointF(4.5, 7), QPointF(17.5, 7), QPointF(16, 20.5), QPointF(6, 20.5)}),
        QColor(220, 222, 228));
  p.setPen(QPen(QColor(120, 120, 130), 1.2));
  for (double x : {8.5, 11.0, 13.5}) p.drawLine(QPointF(x, 9.5), QPointF(x, 18.5));
  Rect(p, QRectF(8, 1.8, 6, 2.6), QColor(190, 190, 198), 0.8);
  Rect(p, QRectF(2.5, 4.2, 17, 2.8), QColor(190, 190, 198), 0.8);
}

void Duplicar(QPainter& p) {
  Casa(p, 0.8, 1, 13.5, QColor(200, 200, 208));
  Casa(p, 7, 6.5, 14.5, QColor(120, 205, 110));
}

void Imprimir(QPainter& p) {
  Rect(p, QRectF(6, 1.5, 10, 7), Qt::white);
  Rect(p, QRectF(1.5, 7.5, 19, 9), QColor(178, 180, 192), 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 80));
  p.drawEllipse(QPointF(17, 10.5), 1.2, 1.2);
  Rect(p, QRectF(5.5, 13, 11, 7.5), Qt::white);
  Rayas(p, 7.5, 14.5, {16, 18.2}, QColor(150, 150, 160));
}

}  // namespace

void DibujaBotonBarra(QPainter& p, const Imagen& im) {
  QImage suave(im.ancho, im.alto, QImage::Format_ARGB32);
  suave.fill(Qt::transparent);
  {
    QPainter q(&suave);
    q.setRenderHint(QPainter::Antialiasing, true);
    q.scale(im.ancho / 22.0, im.alto / 22.0);
    switch (static_cast<GlifoBarra>(im.p1)) {
      case GlifoAcerca:
        Acerca(q);
        break;
      case GlifoNuevo:
        Nuevo(q);
        break;
      case GlifoAbrir:
        Abrir(q);
        break;
      case GlifoGuardar:
        Guardar(q);
        break;
      case GlifoBorrar:
        Borrar(q);
        break;
      case GlifoDuplicar:
        Duplicar(q);
        break;
      case GlifoImprimir:
        Imprimir(q);
        break;
    }
  }
  // The outline cut hard: half-covered pixels and more keep their own colour, the rest is left
  // to the background.
  QImage nitida(im.ancho, im.alto, QImage::Format_RGB32);
  for (int y = 0; y < im.alto; ++y) {
    for (int x = 0; x < im.ancho; ++x) {
      const QColor c = suave.pixelColor(x, y);
      nitida.setPixelColor(x, y, c.alpha() >= 110 ? QColor(c.red(), c.green(), c.blue()) : kClave);
    }
  }
  nitida.setPixelColor(0, im.alto - 1, kClave);
  p.drawImage(0, 0, nitida);
}

}  // namespace mk
