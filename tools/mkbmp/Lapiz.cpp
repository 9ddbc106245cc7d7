// Drawing helpers of the picture maker (see Lapiz.h).
#include "Lapiz.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

#include <cstring>
#include <stdexcept>

namespace mk {

// Clamps k into 0..6 before indexing, so k = -3 yields the first colour and k = 9 the last. The
// table runs from green through yellow and orange to red.
QColor ColorClase(int k) {
  static const QColor kClases[] = {QColor(0, 150, 64),  QColor(80, 180, 50), QColor(190, 215, 0),
                                   QColor(255, 237, 0), QColor(250, 180, 0), QColor(240, 110, 20),
                                   QColor(225, 20, 30)};
  if (k < 0) k = 0;
  if (k > 6) k = 6;
  return kClases[k];
}

QFont Fuente(double px, bool negrita, bool cursiva) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // Rounds the size to whole pixels with a floor of 1, so px = 0.3 gives a 1-pixel font instead of
  // an invalid size of zero.
  f.setPixelSize(qMax(1, qRound(px)));
  f.setBold(negrita);
  f.setItalic(cursiva);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void Texto(QPainter& p, double x, double y, const QString& s, double px, int alinea, bool negrita,
           const QColor& c) {
  p.save();
  p.setFont(Fuente(px, negrita));
  p.setPen(c);
  // Starts from an 8000-pixel square centred on the anchor, then cuts each side that the alignment
  // names back to the anchor. AlignLeft makes the text start at x, AlignRight makes it end there,
  // and AlignCenter keeps it centred on the point without measuring the string.
  const double g = 4000;
  QRectF r(x - g, y - g, 2 * g, 2 * g);
  if (alinea & Qt::AlignLeft) r.setLeft(x);
  if (alinea & Qt::AlignRight) r.setRight(x);
  if (alinea & Qt::AlignTop) r.setTop(y);
  if (alinea & Qt::AlignBottom) r.setBottom(y);
  p.drawText(r, alinea, s);
  p.restore();
}

void TextoConFondo(QPainter& p, QPointF centro, const QString& s, double px, bool negrita) {
  // Measures with the same font that Texto will use and pads it 5 px sideways and 2 px vertically.
  // Because Texto centres the text on the same point, the translucent backdrop sits under it.
  const QRectF caja = QFontMetricsF(Fuente(px, negrita)).boundingRect(s).adjusted(-5, -2, 5, 2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 215));
  p.drawRoundedRect(
      QRectF(centro.x() - caja.width() / 2, centro.y() - caja.height() / 2, caja.width(), caja.height()), 4,
      4);
  p.restore();
  Texto(p, centro.x(), centro.y(), s, px, Qt::AlignCenter, negrita);
}

void Parrafo(QPainter& p, const QRectF& r, const QString& s, double px, bool negrita, const QColor& c,
             int alinea) {
  p.save();
  p.setFont(Fuente(px, negrita));
  p.setPen(c);
  // Word wrap is added to the caller's alignment. Text that does not fit in r is not shrunk to
  // fit.
  p.drawText(r, alinea | Qt::TextWordWrap, s);
  p.restore();
}

// Returns the band height, 40, so the caller can lay out the rest of the picture below the header.
double Cabecera(QPainter& p, int ancho, const QString& titulo, const QString& subtitulo) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kAzul);
  p.drawRect(QRectF(0, 0, ancho, 40));
  p.restore();
  Texto(p, 16, 20, titulo, 19, Qt::AlignLeft | Qt::AlignVCenter, true, Qt::white);
  if (!subtitulo.isEmpty()) {
    Texto(p, ancho - 16, 20, subtitulo, 13, Qt::AlignRight | Qt::AlignVCenter, false, QColor(210, 222, 245));
  }
  return 40;
}

void Flecha(QPainter& p, QPointF a, QPointF b, const QColor& c, double grosor, double punta) {
  p.save();
  const QLineF l(a, b);
  // A zero-length arrow has no direction, so nothing is drawn. The painter is restored because it
  // was saved above.
  if (l.length() < 1e-6) {
    p.restore();
    return;
  }
  // QLineF::angle counts degrees counter-clockwise with y pointing up, so the sine is negated for
  // y-down screen space. For a=(0,0) and b=(10,0), the angle is 0 and dir is (1,0).
  const double ang = qDegreesToRadians(l.angle());
  const QPointF dir(std::cos(ang), -std::sin(ang));
  const QPointF nor(-dir.y(), dir.x());
  const QPointF base = b - dir * punta;
  p.setPen(QPen(c, grosor, Qt::SolidLine, Qt::FlatCap));
  // The shaft ends 1 px inside the head so its flat cap meets the triangle without a visible gap.
  p.drawLine(a, base + dir * 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // Head half-width: punta 9 and grosor 2 give 4.05 + 1 = 5.05 px.
  const double w = punta * 0.45 + grosor * 0.5;
  p.drawPolygon(QPolygonF({b, base + nor * w, base - nor * w}));
  p.restore();
}

void Cota(QPainter& p, QPointF a, QPointF b, const QString& texto, double px, bool sobre, const QColor& c) {
  p.save();
  const QLineF l(a, b);
  const double ang = qDegreesToRadians(l.angle());
  const QPointF dir(std::cos(ang), -std::sin(ang));
  const QPointF nor(dir.y(), -dir.x());  // to the left of a->b on screen
  p.setPen(QPen(c, 1));
  p.drawLine(a, b);
  // Ticks across the ends and small heads.
  for (QPointF e : {a, b}) p.drawLine(e - nor * 5, e + nor * 5);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // Both heads are 7 px long and 3 px half-wide, with their tips on the end points and pointing
  // outward.
  const double h = 7, w = 3;
  p.drawPolygon(QPolygonF({a, a + dir * h + nor * w, a + dir * h - nor * w}));
  p.drawPolygon(QPolygonF({b, b - dir * h + nor * w, b - dir * h - nor * w}));
  p.restore();
  if (texto.isEmpty()) return;
  const QPointF m = (a + b) / 2;
  if (sobre) {
    QFontMetricsF fm(Fuente(px, true));
    const QRectF caja = fm.boundingRect(texto).adjusted(-3, -1, 3, 1);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(m.x() - caja.width() / 2, m.y() - caja.height() / 2, caja.width(), caja.height()));
    p.restore();
    Texto(p, m.x(), m.y(), texto, px, Qt::AlignCenter, true, c);
    return;
  }
  // Beside the line: place the text so that it does not cross it.
  const QPointF t = m + nor * (px * 0.6 + 4);
  int al = 0;
  // Aligns the text so it grows away from the line. For a vertical a=(0,0), b=(0,100), nor is
  // (1,0), so the text is left-aligned on the right side. For a horizontal a=(0,0), b=(100,0), nor
  // is (0,-1), so the text is bottom-aligned above the line.
  if (std::abs(nor.x()) > 0.5) {
    al |= nor.x() > 0 ? Qt::AlignLeft : Qt::AlignRight;
    al |= Qt::AlignVCenter;
  } else {
    al |= Qt::AlignHCenter;
    al |= nor.y() > 0 ? Qt::AlignTop : Qt::AlignBottom;
  }
  Texto(p, t.x(), t.y(), texto, px, al, true, c);
}

void Guia(QPainter& p, QPointF desde, QPointF destino) {
  p.save();
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(desde, destino);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 90));
  p.drawEllipse(destino, 2.5, 2.5);
  p.restore();
}

void Nota(QPainter& p, QPointF texto, QPointF destino, const QString& s, double px, int alinea) {
  // The leader leaves the text at the end nearest to the target: a left-aligned text whose target
  // lies to its right is left at its right end.
  QPointF desde = texto;
  // Only left-aligned text is measured. The end point adds the 3 px shift applied below plus a 4
  // px gap. Right-aligned or centred notes always start the leader at the text point.
  if ((alinea & Qt::AlignLeft) && !s.isEmpty()) {
    const double fin = texto.x() + 3 + QFontMetricsF(Fuente(px)).horizontalAdvance(s) + 4;
    if (destino.x() > fin) desde.rx() = fin;
  }
  Guia(p, desde, destino);
  QPointF t = texto;
  if (alinea & Qt::AlignLeft) t.rx() += 3;
  if (alinea & Qt::AlignRight) t.rx() -= 3;
  Texto(p, t.x(), t.y(), s, px, alinea);
}

// Draws the box first, then wraps the text inside it, inset by 3 by 2 px and always in kTinta
// whatever the fill colour.
void Caja(QPainter& p, const QRectF& r, const QString& texto, const QColor& relleno, double px, bool negrita,
          const QColor& borde) {
  p.save();
  p.setPen(QPen(borde, 1.5));
  p.setBrush(relleno);
  p.drawRoundedRect(r, 4, 4);
  p.restore();
  Parrafo(p, r.adjusted(3, 2, -3, -2), texto, px, negrita, kTinta, Qt::AlignCenter);
}

// Linear search by string comparison that returns a reference into kIniciales. Unknown initials
// throw logic_error naming them, so a typo stops the drawing instead of picking a default.
const Iniciales& BuscaIniciales(const char* iniciales) {
  for (const Iniciales& i : kIniciales) {
    if (std::strcmp(i.ini, iniciales) == 0) return i;
  }
  throw std::logic_error(std::string("iniciales sin textura: ") + iniciales);
}

void Material(QPainter& p, const QPolygonF& area, Textura t, QColor base, bool capasVerticales) {
  p.save();
  QPainterPath camino;
  camino.addPolygon(area);
  camino.closeSubpath();
  // Intersects with any clip the caller already set, so the texture stays inside both.
  p.setClipPath(camino, Qt::IntersectClip);
  // The texture fills the whole bounding rectangle, and the clip trims it to the polygon.
  PintaTextura(p, area.boundingRect(), t, base, capasVerticales, 7);
  // Clipping is switched off before the outline so the stroke is not cut in half along the polygon
  // edge. The restore below brings back the caller's clip.
  p.setClipping(false);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(area);
  p.restore();
}

void Material(QPainter& p, const QRectF& r, Textura t, QColor base, bool capasVerticales) {
  Material(p, QPolygonF(r), t, base, capasVerticales);
}

// Resolves the initials to a texture and colour. It throws through BuscaIniciales if they are
// unknown.
void Material(QPainter& p, const QRectF& r, const char* iniciales, bool capasVerticales) {
  const Iniciales& i = BuscaIniciales(iniciales);
  Material(p, r, i.textura, QColor::fromRgb(i.color), capasVerticales);
}

void Terreno(QPainter& p, const QRectF& r) {
  p.save();
  p.setClipRect(r);
  PintaTextura(p, r, Textura::Tierra, QColor(160, 120, 80), false, 3);
  p.setClipping(false);
  p.setPen(QPen(QColor(90, 60, 30), 2));
  // The top edge is drawn as a darker line marking the ground surface.
  p.drawLine(r.topLeft(), r.topRight());
  p.restore();
}

void Sol(QPainter& p, QPointF c, double radio) {
  p.save();
  p.setPen(QPen(QColor(240, 160, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
  // Draws twelve rays 30° apart, from 1.3 to 1.75 radii. They are drawn before the disc.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(c + d * (radio * 1.3), c + d * (radio * 1.75));
  }
  p.setPen(QPen(QColor(230, 140, 0), 1.5));
  p.setBrush(QColor(255, 210, 40));
  p.drawEllipse(c, radio, radio);
  p.restore();
}

void VentanaAlzado(QPainter& p, const QRectF& r, const QColor& vidrio) {
  p.save();
  p.setPen(QPen(QColor(80, 80, 80), 1.2));
  p.setBrush(QColor(245, 245, 245));
  p.drawRect(r);
  // The frame margin is 8% of the shorter side, with a minimum of 3 px. For a 100×60 rectangle, m
  // = 4.8 and the glass is 90.4×50.4.
  const double m = qMax(3.0, qMin(r.width(), r.height()) * 0.08);
  const QRectF v = r.adjusted(m, m, -m, -m);
  p.setBrush(vidrio);
  // The window gets two panes split by an m-wide mullion only when the glass is wider than 3m. In
  // the example above, each pane is 45.2 - 2.4 = 42.8 px wide.
  if (v.width() > 3 * m) {
    const double cx = v.center().x();
    p.drawRect(QRectF(v.left(), v.top(), cx - v.left() - m / 2, v.height()));
    p.drawRect(QRectF(cx + m / 2, v.top(), v.right() - cx - m / 2, v.height()));
  } else {
    p.drawRect(v);
  }
  // A light reflection on the glass.
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
  p.drawLine(QPointF(v.left() + v.width() * 0.15, v.top() + v.height() * 0.35),
             QPointF(v.left() + v.width() * 0.3, v.top() + v.height() * 0.15));
  p.restore();
}

void Norte(QPainter& p, QPointF c, double largo, double angulo) {
  p.save();
  p.translate(c);
  // Rotates clockwise on screen by angulo degrees. The dark and white halves share the tip at (0,
  // -largo/2).
  p.rotate(angulo);
  p.setPen(QPen(kTinta, 1));
  p.setBrush(kTinta);
  p.drawPolygon(
      QPolygonF({QPointF(0, -largo / 2), QPointF(largo * 0.18, largo / 2), QPointF(0, largo * 0.3)}));
  p.setBrush(Qt::white);
  p.drawPolygon(
      QPolygonF({QPointF(0, -largo / 2), QPointF(-largo * 0.18, largo / 2), QPointF(0, largo * 0.3)}));
  p.restore();
  const double a = qDegreesToRadians(angulo);
  // Rotates the up vector by the same angle so the "N" sits 9 px beyond the tip: angulo 90 puts it
  // to the right. It is drawn after restore so the letter stays upright.
  const QPointF n = c + QPointF(std::sin(a), -std::cos(a)) * (largo / 2 + 9);
  Texto(p, n.x(), n.y(), QStringLiteral("N"), 13, Qt::AlignCenter, true);
}

void FlujoCalor(QPainter& p, QPointF a, QPointF b, const QColor& c) {
  const QLineF l(a, b);
  const double len = l.length();
  // Lines shorter than 12 px draw nothing, since the wave and the head need room.
  if (len < 12) return;
  const double ang = qDegreesToRadians(l.angle());
  const QPointF dir(std::cos(ang), -std::sin(ang));
  const QPointF nor(-dir.y(), dir.x());
  QPainterPath camino(a);
  const double fin = len - 10;
  // Samples every 2 px with a 3.5 px amplitude. sin(s/5) repeats about every 31.4 px. The wave
  // stops 10 px before b, where a straight arrow with a 9 px head takes over.
  for (double s = 0; s <= fin; s += 2) camino.lineTo(a + dir * s + nor * (3.5 * std::sin(s / 5.0)));
  p.save();
  p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(camino);
  p.restore();
  Flecha(p, a + dir * fin, b, c, 2, 9);
}

double Azar::Uniforme() {
  // Multiply-add step on the unsigned state, wrapping on overflow. The low 8 bits, which cycle
  // fastest in this kind of generator, are shifted out and the remainder is scaled by 2^-24.
  estado_ = estado_ * 1664525u + 1013904223u;
  return (estado_ >> 8) / 16777216.0;
}

}  // namespace mk
