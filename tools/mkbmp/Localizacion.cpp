// The pictures of the location page: the map of Spain whose province areas the page hit-tests,
// the orientation rose of the surroundings group and the surroundings sketch.
#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

#include "Dibujos.h"
#include "core/editor/Provincias.h"
#include "Lapiz.h"

namespace mk {

namespace {

// Reads the list two values at a time as x then y, so {430, 0, 697, 0} gives the points (430, 0)
// and (697, 0).
QPolygonF Poligono(std::initializer_list<double> xy) {
  QPolygonF pol;
  for (auto it = xy.begin(); it != xy.end(); it += 2) pol << QPointF(*it, *(it + 1));
  return pol;
}

// Draws one land mass with a grey-green rounded outline. save/restore return the caller's pen and
// brush, so the islands and provinces drawn next are unaffected.
void Tierra(QPainter& p, const QPolygonF& pol, const QColor& relleno) {
  QPainterPath camino;
  camino.addPolygon(pol);
  // Closing the subpath joins the last point to the first, so the coastline outline has no gap.
  camino.closeSubpath();
  p.save();
  p.setPen(QPen(QColor(110, 130, 110), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(relleno);
  p.drawPath(camino);
  p.restore();
}

}  // namespace

void DibujaMapa(QPainter& p, const Imagen& im) {
  // The sea is filled over the whole picture first; all land is painted on top of it.
  p.fillRect(QRectF(0, 0, im.ancho, im.alto), QColor(214, 234, 248));  // the sea
  const QColor vecino(232, 230, 222);
  const QColor espana(238, 245, 222);
  // Neighbours: France, Portugal and the African coast.
  Tierra(p, Poligono({430, 0,   697, 0,   697, 86,  672, 86,  640, 82,  600,
                      70,  560, 56,  528, 32,  515, 22,  480, 10,  470, 0}),
         vecino);
  // Portugal's eastern edge repeats the Spanish outline's western points in reverse order, from
  // (288, 140) to (240, 366), so the two fills meet along a common border.
  Tierra(p, Poligono({132, 100, 160, 104, 190, 100, 220, 104, 250, 102, 280, 104, 292, 118,
                      288, 140, 276, 160, 266, 180, 255, 200, 250, 224, 236, 238, 210, 250,
                      206, 270, 218, 295, 230, 312, 242, 330, 236, 350, 240, 366, 205, 368,
                      160, 362, 138, 340, 130, 300, 118, 262, 108, 222, 112, 180, 120, 140}),
         vecino);
  // Morocco is drawn before Ceuta and Melilla, so their fills lie over its coast.
  Tierra(p, Poligono({230, 497, 240, 452, 280, 440, 318, 432, 350, 438, 380,
                      432, 430, 428, 470, 436, 520, 430, 560, 438, 560, 497}),
         vecino);
  Texto(p, 600, 30, QStringLiteral("FRANCIA"), 12, Qt::AlignCenter, true, QColor(150, 150, 140));
  Texto(p, 170, 230, QStringLiteral("PORTUGAL"), 12, Qt::AlignCenter, true, QColor(150, 150, 140));
  Texto(p, 500, 470, QStringLiteral("MARRUECOS"), 12, Qt::AlignCenter, true, QColor(150, 150, 140));
  // Spain: the peninsula, the Balearic Islands, Ceuta and Melilla.
  Tierra(p, Poligono({150, 22,  180, 14,  215, 10,  250, 18,  290, 22,  330, 24,  370, 12,  410, 8,   445,
                      14,  480, 12,  515, 22,  528, 34,  560, 58,  600, 72,  640, 84,  672, 88,  700, 92,
                      694, 112, 684, 132, 660, 150, 636, 164, 612, 178, 590, 196, 580, 210, 565, 228, 548,
                      242, 556, 258, 578, 270, 566, 290, 560, 306, 540, 316, 522, 332, 505, 352, 492, 378,
                      470, 390, 440, 388, 410, 392, 380, 400, 345, 404, 310, 414, 298, 410, 280, 400, 258,
                      392, 252, 376, 240, 366, 236, 350, 242, 330, 230, 312, 218, 295, 206, 270, 210, 250,
                      236, 238, 250, 224, 255, 200, 266, 180, 276, 160, 288, 140, 292, 118, 280, 104, 250,
                      102, 220, 104, 190, 100, 160, 104, 132, 100, 126, 84,  124, 62,  130, 44,  140, 30}),
         espana);
  Tierra(p, Poligono({606, 236, 626, 220, 652, 224, 664, 242, 648, 258, 620, 256}), espana);  // Mallorca
  Tierra(p, Poligono({670, 212, 686, 208, 696, 216, 684, 224, 672, 222}), espana);            // Menorca
  Tierra(p, Poligono({572, 258, 584, 252, 590, 262, 580, 270}), espana);                      // Ibiza
  Tierra(p, Poligono({320, 426, 334, 424, 340, 432, 326, 436}), espana);                      // Ceuta
  Tierra(p, Poligono({400, 424, 412, 422, 414, 432, 402, 434}), espana);                      // Melilla
  // The Canary Islands in a box of their own.
  p.save();
  p.setPen(QPen(QColor(120, 140, 160), 1));
  p.setBrush(QColor(205, 228, 245));
  // The Canary box is drawn after the peninsula and before the islands, so the islands lie on its
  // lighter sea inside the 170 × 104 inset.
  p.drawRect(QRectF(100, 384, 170, 104));
  p.restore();
  Tierra(p, Poligono({112, 410, 120, 404, 124, 416, 116, 420}), espana);            // La Palma
  Tierra(p, Poligono({128, 440, 138, 436, 140, 444, 130, 446}), espana);            // La Gomera
  Tierra(p, Poligono({112, 458, 124, 454, 126, 462, 114, 464}), espana);            // El Hierro
  Tierra(p, Poligono({146, 438, 162, 424, 186, 418, 180, 432, 160, 446}), espana);  // Tenerife
  Tierra(p, Poligono({194, 458, 206, 450, 218, 456, 214, 470, 198, 470}), espana);  // Gran Canaria
  Tierra(p, Poligono({230, 462, 246, 444, 256, 438, 252, 452, 236, 470}), espana);  // Fuerteventura
  Tierra(p, Poligono({252, 430, 262, 420, 268, 424, 258, 436}), espana);            // Lanzarote
  Texto(p, 104, 388, QStringLiteral("Islas Canarias"), 10, Qt::AlignLeft | Qt::AlignTop, true,
        QColor(80, 100, 120));

  // The province areas, each named within its rectangle.
  // The province rectangles are those the location page hit-tests, so each name is written
  // inside its own rectangle.
  for (const ProvinciaMapa& pr : TablaProvinciasMapa()) {
    // The table's bounds are inclusive pixels, hence the + 1: X0 = 10 and X1 = 19 give a width of
    // 10, covering pixels 10 to 19.
    const QRectF r(pr.X0, pr.Y0, pr.X1 - pr.X0 + 1, pr.Y1 - pr.Y0 + 1);
    p.save();
    p.setPen(QPen(QColor(120, 150, 110), 1, Qt::DotLine));
    // The half-transparent white lightens the land beneath each province, so the names stand out
    // from the coastline colours.
    p.setBrush(QColor(255, 255, 255, 110));
    // Pulling each edge in by half a pixel keeps the 1-pixel dotted outline on pixel centres
    // inside the hit-tested rectangle.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
    const QString nombre = QString::fromUtf8(pr.Rotulo);
    // The bold size shrinks in 0.5 steps from 11 until the name fits the rectangle's width less 2.
    // It stops at 7 even if the name is still wider.
    double px = 11;
    while (px > 7 && QFontMetricsF(Fuente(px, true)).horizontalAdvance(nombre) > r.width() - 2) px -= 0.5;
    Texto(p, r.center().x(), r.center().y(), nombre, px, Qt::AlignCenter, true, QColor(40, 70, 40));
  }
  // The hint is anchored to the bottom-right corner, 8 pixels in from each edge.
  Texto(p, im.ancho - 8, im.alto - 8, QStringLiteral("Doble clic sobre una provincia: se elige su capital"),
        11, Qt::AlignRight | Qt::AlignBottom, false, QColor(60, 80, 110));
}

void DibujaRosa(QPainter& p, const Imagen& im) {
  // The centre sits 6 pixels below the middle, which leaves room for the title at the top.
  const QPointF c(im.ancho / 2.0, im.alto / 2.0 + 6);
  // The 26 pixels reserve space for the boundary labels at r + 12; a 200 × 200 picture gives r =
  // 74.
  const double r = qMin(im.ancho, im.alto) / 2.0 - 26;
  p.fillRect(QRectF(0, 0, im.ancho, im.alto), QColor(28, 38, 62));
  // The six orientations of the program, as azimuths from north, clockwise.
  struct Sector {
    const char* nombre;
    double desde, hasta;
    QColor color;
  };
  // The sectors run without gaps from -60 to 300, each starting where the previous one ends, so
  // together they cover the full circle.
  const Sector sectores[] = {{"N", -60, 60, QColor(70, 100, 150)},   {"E", 60, 111, QColor(200, 150, 60)},
                             {"SE", 111, 162, QColor(210, 120, 60)}, {"S", 162, 198, QColor(200, 70, 50)},
                             {"SO", 198, 249, QColor(210, 120, 60)}, {"O", 249, 300, QColor(200, 150, 60)}};
  const QRectF caja(c.x() - r, c.y() - r, 2 * r, 2 * r);
  for (const Sector& s : sectores) {
    // Qt angles: counter-clockwise from east; azimuth a (clockwise from north) is 90 - a.
    p.save();
    // The pen uses the background colour, so a 2-pixel line separates neighbouring sectors.
    p.setPen(QPen(QColor(28, 38, 62), 2));
    p.setBrush(s.color);
    // Qt takes angles in sixteenths of a degree, counter-clockwise. For N, the start is (90 - 60)
    // × 16 = 480 and the span is 120 × 16. That covers Qt angles 30° to 150°, which are azimuths
    // 60 to -60.
    p.drawPie(caja, int((90 - s.hasta) * 16), int((s.hasta - s.desde) * 16));
    p.restore();
    const double medio = qDegreesToRadians((s.desde + s.hasta) / 2);
    // With y pointing down, azimuth a lies along (sin a, -cos a). For E the middle is 85.5°,
    // nearly straight right, at 0.66 r from the centre.
    const QPointF t = c + QPointF(std::sin(medio), -std::cos(medio)) * (r * 0.66);
    Texto(p, t.x(), t.y(), QString::fromLatin1(s.nombre), 15, Qt::AlignCenter, true, Qt::white);
    // The boundary's azimuth outside the circle.
    const double b = qDegreesToRadians(s.hasta);
    const QPointF e = c + QPointF(std::sin(b), -std::cos(b)) * (r + 12);
    // Only each sector's end is labelled, because every start is the previous sector's end. Ends
    // above 180 are shown as negatives: 198 → -162, 249 → -111 and 300 → -60, the N sector's other
    // edge.
    double grados = s.hasta > 180 ? s.hasta - 360 : s.hasta;
    Texto(p, e.x(), e.y(), QString::number(int(grados)) + QStringLiteral("º"), 9, Qt::AlignCenter, false,
          QColor(200, 210, 230));
  }
  p.save();
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(28, 38, 62));
  // The hub covers the point where all the sector tips and separating lines meet.
  p.drawEllipse(c, 9, 9);
  p.restore();
  Texto(p, 6, 4, QStringLiteral("Orientaciones"), 11, Qt::AlignLeft | Qt::AlignTop, true, Qt::white);
}

void DibujaEntorno(QPainter& p, const Imagen& im) {
  const double w = im.ancho, h = im.alto;
  // A 30-pixel strip at the bottom is soil; the sky fills everything above it.
  const double suelo = h - 30;
  p.fillRect(QRectF(0, 0, w, suelo), kAzulClaro);
  Terreno(p, QRectF(0, suelo, w, h - suelo));
  // The building and its lowest point.
  const QRectF edificio(20, suelo - 70, 70, 70);
  Material(p, edificio, Textura::LadrilloMacizo, QColor(225, 200, 180), true);
  // The two windows start 32 pixels apart and are each 20 high, so the lower one ends 8 pixels
  // above the ground.
  for (int f = 0; f < 2; ++f) VentanaAlzado(p, QRectF(36, suelo - 60 + f * 32, 16, 20));
  Texto(p, edificio.center().x(), edificio.top() - 4, QStringLiteral("Edificio"), 11,
        Qt::AlignHCenter | Qt::AlignBottom, true);
  // The obstacle: another building or the terrain.
  const QRectF obstaculo(210, suelo - 90, 70, 90);
  Material(p, obstaculo, Textura::HormigonLigero, QColor(200, 200, 205), true);
  Texto(p, obstaculo.center().x(), obstaculo.top() - 4, QStringLiteral("Obstáculo"), 11,
        Qt::AlignHCenter | Qt::AlignBottom, true);
  // The distance dimension runs 8 pixels above the ground, from the building's right face (x 90)
  // to the obstacle's left face (x 210). With sobre set to true, "d (m)" is centred on the line.
  Cota(p, QPointF(edificio.right(), suelo - 8), QPointF(obstaculo.left(), suelo - 8), QStringLiteral("d (m)"),
       12, true);
  // The height dimension stands 14 pixels right of the obstacle, drawn from the ground up to its
  // top.
  Cota(p, QPointF(obstaculo.right() + 14, suelo), QPointF(obstaculo.right() + 14, obstaculo.top()),
       QStringLiteral("h"), 12);
  // The sun grazing the obstacle: its shadow reaches the building.
  const QPointF sol(w - 24, 16);
  Sol(p, sol, 8);
  const QPointF arista = obstaculo.topLeft();
  // t stretches the ray from the sun through the obstacle's top-left corner until it reaches the
  // building's right face. For w = 400 the sun is at x 376, so t = (90 - 376) / (210 - 376) ≈
  // 1.72, and the dashed line runs past the corner to x 90.
  const double t = (edificio.right() - sol.x()) / (arista.x() - sol.x());
  p.save();
  p.setPen(QPen(QColor(240, 160, 0), 1.5, Qt::DashLine));
  p.drawLine(sol, sol + (arista - sol) * t);
  p.restore();
  // The note explains that h is measured from the building's lowest point, not from the ground
  // drawn here.
  Parrafo(p, QRectF(6, 4, 190, 40), QStringLiteral("h: altura sobre el punto más bajo del edificio"), 10,
          false, QColor(70, 70, 70));
}

}  // namespace mk
