// Pictures of the openings: the window and skylight sketches that carry the size entries, the
// obstacle panel's pictures (the entries of heights and distances stand on them), the group
// concept, the solar factor, awnings and the window jambs.
#include <QPainterPath>
#include <QtMath>

#include "Dibujos.h"
#include "Lapiz.h"

namespace mk {

namespace {

// Scans the table in order, comparing control names as Latin-1 text, and returns the first match.
// When no name matches it returns the first entry, so a misspelled control still draws, but at the
// first entry's spot. The table must hold at least one entry.
const PuntoEdicion& Busca(const PuntoEdicion* tabla, int n, const char* control) {
  for (int i = 0; i < n; ++i) {
    if (QLatin1String(tabla[i].control) == QLatin1String(control)) return tabla[i];
  }
  return tabla[0];
}

// The caption of an entry, just above its spot (left-aligned with it, or right-aligned).
void Rotulo(QPainter& p, const PuntoEdicion& e, const QString& s, bool derecha = false) {
  // The right-aligned form takes e.x + 48 as the entry's right edge, the same 48-pixel width the
  // obstacle panel gives its entry boxes. Bottom alignment at e.y - 1 keeps the caption one pixel
  // clear of the entry's top.
  if (derecha) {
    Texto(p, e.x + 48, e.y - 1, s, 10, Qt::AlignRight | Qt::AlignBottom, true, kCota);
  } else {
    Texto(p, e.x + 1, e.y - 1, s, 10, Qt::AlignLeft | Qt::AlignBottom, true, kCota);
  }
}

// Width, height and overhang entries and the plan or elevation of the opening at the left.
void CotasComunes(QPainter& p, const PuntoEdicion* tabla, int n, const QString& vista, bool lucernario) {
  // The view caption sits on y 40 so that it ends just above the background, which starts at y 46.
  Texto(p, 8, 40, vista, 11, Qt::AlignLeft | Qt::AlignBottom, true);
  const QRectF fondo(4, 46, 102, 92);
  p.fillRect(fondo, lucernario ? QColor(215, 200, 190) : QColor(246, 236, 222));
  if (lucernario) {
    // Roof tiles around the skylight.
    p.save();
    p.setPen(QPen(QColor(180, 150, 130), 1));
    // Tile lines start 8 px below the background's top and repeat every 8 px while still inside
    // it. For the 46 to 138 background that gives 11 lines, from y 54 to y 134.
    for (double y = fondo.top() + 8; y < fondo.bottom(); y += 8)
      p.drawLine(QPointF(fondo.left(), y), QPointF(fondo.right(), y));
    p.restore();
  }
  // The opening spans x 10 to 100 and y 54 to 134. Its width dimension at y 142 and height
  // dimension at x 110 fall just outside the background (bottom 138, right 106), so they are drawn
  // over the plain picture.
  const QRectF hueco(10, 54, 90, 80);
  VentanaAlzado(p, hueco, kVidrio);
  // The dimensions carry no text because the numbers are typed into the entries placed over the
  // picture.
  Cota(p, QPointF(hueco.left(), 142), QPointF(hueco.right(), 142), QString());
  Cota(p, QPointF(110, hueco.top()), QPointF(110, hueco.bottom()), QString());
  // The width entry is looked up only for its y. Its caption is drawn at the left margin rather
  // than above the entry.
  const PuntoEdicion& ancho = Busca(tabla, n, "EAncho");
  const PuntoEdicion& alto = Busca(tabla, n, "EAlto");
  // Unlike Rotulo, this caption is vertically centred 10 px below the entry's top, so it sits
  // level with the entry instead of above it.
  Texto(p, 10, ancho.y + 10, QStringLiteral("Ancho"), 10, Qt::AlignLeft | Qt::AlignVCenter, true, kCota);
  Rotulo(p, alto, QStringLiteral("Alto"));
  (void)ancho;
}

}  // namespace

void DibujaCotasVentana(QPainter& p, const Imagen&) {
  // The count comes from the table itself, so Busca never reads past its end.
  const int n = int(std::size(kEdicionesVentana));
  // The common half is drawn first. The section to its right starts at x 140, clear of the height
  // dimension at x 110.
  CotasComunes(p, kEdicionesVentana, n, QStringLiteral("Alzado"), false);
  // Section: exterior to the left, the overhang on top, the window set back in the wall.
  const double cara = 200, interior = 230, vidrio = 214;
  // Sky fills from x 140 up to the outer face at 200 and down to y 210. Wall pieces then cover 48
  // to 100 and 160 to 210, leaving the opening between y 100 and 160 for the glass.
  p.fillRect(QRectF(140, 40, cara - 140, 170), kAzulClaro);
  Texto(p, 142, 206, QStringLiteral("Exterior"), 10, Qt::AlignLeft | Qt::AlignBottom, false, kGris);
  // The overhang slab runs from x 160, 40 px out beyond the outer face, to 240, 10 px past the
  // inner face at 230.
  Material(p, QRectF(160, 40, 80, 8), Textura::HormigonArmado, QColor(200, 200, 200), false);
  Material(p, QRectF(cara, 48, interior - cara, 52), Textura::LadrilloPerforado, QColor(215, 120, 85), true);
  Material(p, QRectF(cara, 160, interior - cara, 50), Textura::LadrilloPerforado, QColor(215, 120, 85), true);
  p.save();
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(kVidrio);
  // With cara 200 and vidrio 214, the frame stands 14 px inside the 30 px wall.
  p.drawRect(QRectF(vidrio, 100, 7, 60));  // frame and glass, set back from the outer face
  p.restore();
  Texto(p, 236, 130, QStringLiteral("Interior"), 10, Qt::AlignLeft | Qt::AlignVCenter, false, kGris);
  const PuntoEdicion& ob = Busca(kEdicionesVentana, n, "EOB");
  const PuntoEdicion& od = Busca(kEdicionesVentana, n, "EOD");
  const PuntoEdicion& re = Busca(kEdicionesVentana, n, "ERetranqueo");
  // This vertical dimension at x 190 runs from the slab's underside (48) to the opening's top
  // (100), which is the overhang's distance above the window.
  Cota(p, QPointF(190, 48), QPointF(190, 100), QString());
  Rotulo(p, ob, QStringLiteral("Dist. alero"), true);
  // This dimension runs along y 32 above the slab, from x 160 to the outer face at 200, which is
  // the part of the overhang that projects.
  Cota(p, QPointF(160, 32), QPointF(cara, 32), QString());
  Rotulo(p, od, QStringLiteral("Long. alero"), true);
  // The setback runs from the outer face (200) to the frame (214) inside the lower part of the
  // opening.
  Cota(p, QPointF(cara, 154), QPointF(vidrio, 154), QString());
  // This caption is set one size smaller than Rotulo's, probably so that the longer word fits the
  // entry's 48 px width.
  Texto(p, re.x + 48, re.y - 1, QStringLiteral("Retranqueo"), 9, Qt::AlignRight | Qt::AlignBottom, true,
        kCota);
  // The leader ends at x 207, the midpoint of the 200 to 214 setback dimension.
  Nota(p, QPointF(re.x + 2, re.y), QPointF(207, 154), QString());
}

void DibujaCotasLucernario(QPainter& p, const Imagen&) {
  const int n = int(std::size(kEdicionesLucernario));
  // Skylights use the plan view and the tiled background, so the left half reads as a roof from
  // above.
  CotasComunes(p, kEdicionesLucernario, n, QStringLiteral("Planta"), true);
  // Section of the roof with the skylight.
  p.fillRect(QRectF(140, 40, 158, 80), kAzulClaro);
  Texto(p, 144, 44, QStringLiteral("Exterior"), 10, Qt::AlignLeft | Qt::AlignTop, false, kGris);
  Material(p, QRectF(140, 120, 50, 20), "HA", false);
  Material(p, QRectF(250, 120, 48, 20), "HA", false);
  Material(p, QRectF(184, 100, 8, 20), "HA", true);
  Material(p, QRectF(248, 100, 8, 20), "HA", true);
  // The dome's two ends sit on the curbs' outer tops (184 and 256, y 100). Both control points at
  // y 70 lift it into an arch.
  QPainterPath cupula(QPointF(184, 100));
  cupula.cubicTo(QPointF(190, 70), QPointF(250, 70), QPointF(256, 100));
  p.save();
  p.setPen(QPen(QColor(80, 120, 150), 1.5));
  p.setBrush(kVidrio);
  p.drawPath(cupula);
  p.setPen(QPen(QColor(80, 80, 80), 1.2));
  p.drawLine(QPointF(256, 100), QPointF(274, 100));  // the rim that projects beyond the curb
  p.restore();
  Texto(p, 220, 150, QStringLiteral("Interior"), 10, Qt::AlignHCenter | Qt::AlignTop, false, kGris);
  Texto(p, 220, 186, QStringLiteral("Lucernario en cubierta"), 10, Qt::AlignHCenter | Qt::AlignTop, true);
  const PuntoEdicion& od = Busca(kEdicionesLucernario, n, "EOD");
  // The dimension spans the rim's 18 px projection, from 256 to 274, at y 90.
  Cota(p, QPointF(256, 90), QPointF(274, 90), QString());
  Rotulo(p, od, QStringLiteral("Long. alero"));
  // The leader runs from 30 px into the entry's 21 px-high bottom edge to x 265, the midpoint of
  // the rim dimension.
  Nota(p, QPointF(od.x + 30, od.y + 21), QPointF(265, 90), QString());
}

// ---- Obstacle panel -------------------------------------------------------------------------

namespace {

// Index 0 is empty so that codes 1 to 5 index their letters directly. Every caller in this file
// clamps the code to 1..5 first, so index 0 is never shown.
const char* const kCodigos[] = {"", "O", "SO", "S", "SE", "E"};

// Plan directions of the orientations (north up): O, SO, S, SE, E.
QPointF Direccion(int codigo) {
  // These are screen vectors with y growing downward, so south is (0, 1) and west is (-1, 0).
  // 0.7071 is about 1/√2 and keeps the diagonals at unit length. Any other code falls back to
  // south.
  switch (codigo) {
    case 1:
      return QPointF(-1, 0);
    case 2:
      return QPointF(-0.7071, 0.7071);
    case 3:
      return QPointF(0, 1);
    case 4:
      return QPointF(0.7071, 0.7071);
    case 5:
      return QPointF(1, 0);
  }
  return QPointF(0, 1);
}

// The entries of the obstacle panel, in pixels of the picture (the panel puts the picture at
// left 144, top 0): height and distance of the obstacle of each orientation, and the vertical
// separation of the openings. A position below 0 means the entry is hidden for that code.
struct EntradasObstaculo {
  // Slot 0 is unused so that an orientation code indexes directly. A hidden entry is marked with
  // (-1, -1).
  QPoint h[6];  // by orientation 1..5
  QPoint d[6];
  QPoint separacion;
  // Unlike the entries, this point is written without subtracting X.
  QPoint hueco;        // where the drawing puts the column of openings, clear of the entries and of the
                       // group and count entries along the top (y 32 to 53)
  bool rotuloDerecha;  // the separation caption ends at the entry's right edge (clear of the building)
};

// Entries are written in panel coordinates minus X, giving picture coordinates. For example, 256 -
// X is 112.
constexpr int X = 144;
// Row 0 is value-initialised and never read, because the code is clamped to at least 1. Each row
// shows its own orientation and its neighbours: code 1 shows 1 and 2, code 2 shows 1 to 3, code 3
// shows 2 to 4, code 4 shows 3 to 5, and code 5 shows 4 and 5.
const EntradasObstaculo kEntradas[6] = {
    {},
    {{{-1, -1}, {256 - X, 112}, {216 - X, 212}, {-1, -1}, {-1, -1}, {-1, -1}},
     {{-1, -1}, {328 - X, 200}, {286 - X, 232}, {-1, -1}, {-1, -1}, {-1, -1}},
     {400 - X, 138},
     {470, 160},
     false},
    {{{-1, -1}, {216 - X, 112}, {176 - X, 244}, {224 - X, 288}, {-1, -1}, {-1, -1}},
     {{-1, -1}, {312 - X, 200}, {326 - X, 240}, {333 - X, 272}, {-1, -1}, {-1, -1}},
     {320 - X, 154},
     {440, 195},
     false},
    {{{-1, -1}, {-1, -1}, {272 - X, 220}, {240 - X, 296}, {472 - X, 360}, {-1, -1}},
     {{-1, -1}, {-1, -1}, {342 - X, 240}, {344 - X, 280}, {440 - X, 304}, {-1, -1}},
     {320 - X, 154},
     {330, 170},
     true},
    {{{-1, -1}, {-1, -1}, {-1, -1}, {304 - X, 288}, {520 - X, 336}, {685 - X, 264}},
     {{-1, -1}, {-1, -1}, {-1, -1}, {368 - X, 296}, {480 - X, 304}, {560 - X, 296}},
     {432 - X, 178},
     {470, 205},
     true},
    {{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {688 - X, 280}, {717 - X, 240}},
     {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {568 - X, 312}, {560 - X, 272}},
     {560 - X, 170},
     {300, 200},
     false},
};

}  // namespace

void DibujaObstaculos(QPainter& p, const Imagen& im) {
  // Out-of-range codes are drawn as the nearest valid one, so kEntradas and kCodigos are only
  // indexed 1..5.
  const int c = qBound(1, im.p1, 5);
  const EntradasObstaculo& e = kEntradas[c];
  const QPointF dir = Direccion(c);
  // perp is dir turned a quarter turn, so it runs along the facade.
  const QPointF perp(-dir.y(), dir.x());
  // The column of openings on the building's facade (plan, north up).
  const QPointF hueco(e.hueco);
  QPolygonF edificio(
      {hueco + perp * 80, hueco - perp * 80, hueco - perp * 80 - dir * 100, hueco + perp * 80 - dir * 100});
  Material(p, edificio, Textura::Hormigon, QColor(225, 225, 230), false);
  p.save();
  p.setPen(QPen(kAzul, 6, Qt::SolidLine, Qt::FlatCap));
  // The openings' column is a thick 28 px stroke on the facade line.
  p.drawLine(hueco + perp * 14, hueco - perp * 14);
  p.restore();
  const QPointF rotulo = hueco - dir * 50;
  TextoConFondo(p, rotulo, QStringLiteral("Edificio"), 12);
  // The separation entry points at the column.
  if (e.rotuloDerecha) {
    Texto(p, e.separacion.x() + 48, e.separacion.y() - 1, QStringLiteral("Separación entre huecos"), 10,
          Qt::AlignRight | Qt::AlignBottom, true, kCota);
  } else {
    Texto(p, e.separacion.x(), e.separacion.y() - 1, QStringLiteral("Separación entre huecos"), 10,
          Qt::AlignLeft | Qt::AlignBottom, true, kCota);
  }
  // Entry boxes are 48×21 in every use in this file.
  const QRectF entradaS(e.separacion, QSizeF(48, 21));
  // The leader leaves from whichever side of the entry faces the column and ends 4 px outside the
  // facade.
  Nota(p,
       hueco.x() < entradaS.left() ? QPointF(entradaS.left(), entradaS.center().y())
                                   : QPointF(entradaS.right(), entradaS.center().y()),
       hueco + dir * 4, QString());

  for (int o = 1; o <= 5; ++o) {
    // Visibility is decided by the height entry alone, so a shown orientation must also have a
    // distance entry.
    if (e.h[o].x() < 0) continue;
    const QRectF entradaH(e.h[o], QSizeF(48, 21));
    const QRectF entradaD(e.d[o], QSizeF(48, 21));
    // The obstacle stands beside its height entry; the distance runs from the openings to it.
    const QRectF bloque(entradaH.right() + 26, entradaH.center().y() - 20, 56, 40);
    Material(p, bloque, Textura::LadrilloMacizo, QColor(214, 196, 180), false);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    // The translucent white plate keeps the code letters readable over the brick texture.
    p.drawRoundedRect(QRectF(bloque.center().x() - 16, bloque.center().y() - 10, 32, 20), 4, 4);
    p.restore();
    Texto(p, bloque.center().x(), bloque.center().y(), QString::fromLatin1(kCodigos[o]), 13, Qt::AlignCenter,
          true);
    QLineF rayo(hueco, bloque.center());
    // The ray is cut 30 px short of the block's centre at t = 1 - 30/length. At length 150, t is
    // 0.8. The length is floored at 1 to avoid dividing by zero, and t is floored at 0, so a block
    // nearer than 30 px gives a point at the column itself.
    const QPointF fin = rayo.pointAt(qMax(0.0, 1 - 30 / qMax(rayo.length(), 1.0)));
    // Starting 8% along the ray keeps the dimension off the column stroke.
    Cota(p, hueco + (fin - hueco) * 0.08, fin, QString());
    const QPointF medio = (hueco + fin) / 2;
    Texto(p, entradaD.left(), entradaD.top() - 1, QStringLiteral("d"), 11, Qt::AlignLeft | Qt::AlignBottom,
          true, kCota);
    // The distance leader leaves from the entry side that faces the dimension's midpoint. It is
    // skipped when the midpoint already falls inside the entry.
    const QPointF desdeD = medio.x() < entradaD.left() ? QPointF(entradaD.left(), entradaD.center().y())
                                                       : QPointF(entradaD.right(), entradaD.center().y());
    if (!entradaD.contains(medio)) Nota(p, desdeD, medio, QString());
    Texto(p, entradaH.left(), entradaH.top() - 1, QStringLiteral("h"), 11, Qt::AlignLeft | Qt::AlignBottom,
          true, kCota);
    // The height leader is horizontal and spans the 26 px gap between the entry and its block.
    Nota(p, QPointF(entradaH.right(), entradaH.center().y()), QPointF(bloque.left(), entradaH.center().y()),
         QString());
  }
  // The north mark is set from the picture's width, so it follows im.ancho.
  Norte(p, QPointF(im.ancho - 30, 110), 34);
  Parrafo(p, QRectF(8, im.alto - 52, 520, 44),
          QStringLiteral("Planta. Huecos orientados al ") + QString::fromLatin1(kCodigos[c]) +
              QStringLiteral(
                  ": altura (h) y distancia (d) de los obstáculos de cada orientación, medidas "
                  "desde el centro del hueco inferior del grupo; separación vertical entre los huecos de "
                  "la columna."),
          11, false, QColor(70, 70, 70));
}

void DibujaPatio(QPainter& p, const Imagen& im) {
  const double w = im.ancho, h = im.alto;
  // The clamp keeps kCodigos' index inside 1..5.
  const QString codigo = QString::fromLatin1(kCodigos[qBound(1, im.p1, 5)]);
  Texto(p, 6, 4, QStringLiteral("Ejemplo: patio (huecos al ") + codigo + QStringLiteral(")"), 11,
        Qt::AlignLeft | Qt::AlignTop, true);
  // The ground band takes the bottom 16 px, and everything above it is sky from y 22.
  const double suelo = h - 16;
  p.fillRect(QRectF(0, 22, w, suelo - 22), kAzulClaro);
  Terreno(p, QRectF(0, suelo, w, h - suelo));
  // Section across the courtyard: the openings' wall on the left, the opposite wall on the right.
  Material(p, QRectF(20, 40, 40, suelo - 40), Textura::LadrilloMacizo, QColor(225, 200, 180), true);
  // The opposite wall starts at y 30, higher than the openings' wall at 40. Its top is the end of
  // the h dimension.
  Material(p, QRectF(200, 30, 50, suelo - 30), Textura::LadrilloMacizo, QColor(214, 196, 180), true);
  for (int i = 0; i < 3; ++i) {
    // The three glass strips are 36 px apart. The lowest spans suelo-38 to suelo-16, so its centre
    // is at suelo-27, the point marked below.
    p.fillRect(QRectF(56, suelo - 38 - i * 36, 6, 22), kVidrio);
  }
  const QPointF centro(62, suelo - 27);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kCalor);
  p.drawEllipse(centro, 3, 3);
  p.restore();
  // d runs from the openings' face (x 62) to the opposite wall's face (x 200).
  Cota(p, QPointF(62, suelo - 6), QPointF(200, suelo - 6), QStringLiteral("d"), 12, true);
  // h runs at x 186 from the lowest opening's centre height up to the opposite wall's top (y 30).
  Cota(p, QPointF(186, centro.y()), QPointF(186, 30), QStringLiteral("h"), 12);
  p.save();
  p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
  // The dashed lines tie both dimensions back to the lowest opening's centre.
  p.drawLine(centro, QPointF(200, centro.y()));
  p.drawLine(centro, QPointF(200, 30));
  p.restore();
  Texto(p, 225, 24, QStringLiteral("Fachada opuesta"), 9, Qt::AlignHCenter | Qt::AlignBottom, false, kGris);
}

void DibujaVuelo(QPainter& p, const Imagen& im) {
  // The code changes only the caption, and the plan is the same for every orientation.
  const int c = qBound(1, im.p1, 5);
  const QString codigo = QString::fromLatin1(kCodigos[c]);
  Texto(p, 6, 4, QStringLiteral("Ejemplo: cuerpo saliente (huecos al ") + codigo + QStringLiteral(")"), 11,
        Qt::AlignLeft | Qt::AlignTop, true);
  // Plan, drawn with the openings' facade facing down; the wing stands beside the openings and
  // shades them from the neighbouring orientation.
  const QRectF planta(30, 40, 220, 70);
  Material(p, planta, Textura::Hormigon, QColor(225, 225, 230), false);
  const QRectF ala(180, 110, 70, 50);
  Material(p, ala, Textura::Hormigon, QColor(225, 225, 230), false);
  // This strip is drawn over the join between the plan and the wing so they read as one outline.
  // It is inset 1 px on each side of the wing's 70 px width.
  p.fillRect(QRectF(181, 109, 68, 3), QColor(225, 225, 230));
  p.save();
  p.setPen(QPen(kAzul, 5, Qt::SolidLine, Qt::FlatCap));
  // The openings are a 30 px stroke on the plan's bottom edge (y 110), left of the wing that
  // starts at x 180.
  p.drawLine(QPointF(95, 110), QPointF(125, 110));
  p.restore();
  const QPointF hueco(110, 112);
  Texto(p, 110, 122, QStringLiteral("Huecos"), 9, Qt::AlignHCenter | Qt::AlignTop, false, kAzul);
  // d runs from just below the openings to the wing's inner corner, 6 px above its bottom.
  Cota(p, hueco, QPointF(ala.left(), ala.bottom() - 6), QStringLiteral("d"), 12);
  Texto(p, ala.center().x(), ala.bottom() + 2, QStringLiteral("h: altura del cuerpo"), 9,
        Qt::AlignHCenter | Qt::AlignTop, false, kGris);
  TextoConFondo(p, QPointF(140, 72), QStringLiteral("Edificio (planta)"), 10);
  Norte(p, QPointF(im.ancho - 18, 40), 22);
}

// ---- Help pictures ---------------------------------------------------------------------------

void DibujaAyudaGrupo(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Concepto de grupo de huecos"));
  // A four-storey facade with three columns of openings.
  const QRectF fachada(40, 70, 400, 380);
  p.fillRect(fachada, QColor(240, 226, 206));
  p.save();
  p.setPen(QPen(QColor(150, 130, 110), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(fachada);
  p.restore();
  Terreno(p, QRectF(20, fachada.bottom(), 440, 30));
  // Each group is one column of equal openings, from floor desde up to floor 3.
  struct Grupo {
    double x, ancho, alto;
    int desde;  // first floor with an opening of the group
    QColor color;
    const char* nombre;
  };
  const Grupo grupos[] = {{80, 60, 56, 0, QColor(40, 110, 210), "Grupo 1: 4 ventanas iguales"},
                          {200, 90, 56, 0, QColor(40, 160, 80), "Grupo 2: 4 ventanas de otro tamaño"},
                          {340, 50, 80, 1, QColor(220, 120, 30), "Grupo 3: 3 puertas de balcón"}};
  // Each floor is 92 px high. Floor f's openings stand on fachada.bottom() - 16 - f·92: floor 0 on
  // 434 and floor 3 on 158.
  const double planta = 92;
  for (const Grupo& g : grupos) {
    QRectF marco;
    for (int f = g.desde; f < 4; ++f) {
      const double base = fachada.bottom() - 16 - f * planta;
      const QRectF r(g.x, base - g.alto, g.ancho, g.alto);
      VentanaAlzado(p, r, kVidrio);
      // A default QRectF is null, so the first opening becomes the outline and the later ones are
      // united into it.
      marco = marco.isNull() ? r : marco.united(r);
    }
    p.save();
    p.setPen(QPen(g.color, 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed outline sits 8 px outside the union of the group's openings.
    p.drawRoundedRect(marco.adjusted(-8, -8, 8, 8), 6, 6);
    p.restore();
  }
  // The ground-floor door belongs to no group of these.
  VentanaAlzado(p, QRectF(340, fachada.bottom() - 86, 50, 86), QColor(170, 130, 90));
  // Separation between the openings of group 1.
  Cota(p, QPointF(150, fachada.bottom() - 16 - 56), QPointF(150, fachada.bottom() - 16 - planta),
       QStringLiteral("Sep."), 11);
  // Legend and rules on the right.
  double y = 80;
  // Legend rows are 28 px apart from y 80. After three groups y is 164, so the paragraph starts at
  // 178.
  for (const Grupo& g : grupos) {
    p.fillRect(QRectF(480, y + 3, 22, 12), g.color);
    Texto(p, 510, y, QString::fromUtf8(g.nombre), 13, Qt::AlignLeft | Qt::AlignTop, true);
    y += 28;
  }
  Parrafo(p, QRectF(480, y + 14, 300, 300),
          QStringLiteral(
              "Un grupo es un conjunto de huecos de las mismas características térmicas (vidrio, marco, "
              "permeabilidad) y dimensiones, situados en una misma vertical.\n\n"
              "De cada grupo se indica el número de huecos por orientación, el ancho y el alto de un hueco "
              "y la separación vertical entre ellos.\n\n"
              "Si cambia el tamaño, el vidrio, el marco o la orientación, los huecos forman otro grupo."),
          14);
}

void DibujaFactorSolar1(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Factor solar del vidrio (g)"));
  // The pane is 16 px thick, centred on cx. The exterior fill stops at its outer face and the
  // interior fill starts at its inner face.
  const double cx = 400, arriba = 70, abajo = 380;
  p.fillRect(QRectF(0, 40, cx - 8, 400), kAzulClaro);
  p.fillRect(QRectF(cx + 8, 40, im.ancho - cx - 8, 400), kInterior);
  Texto(p, 20, 56, QStringLiteral("Exterior"), 14, Qt::AlignLeft | Qt::AlignTop, true, kFrio);
  Texto(p, im.ancho - 20, 56, QStringLiteral("Interior"), 14, Qt::AlignRight | Qt::AlignTop, true, kCalor);
  Material(p, QRectF(cx - 8, arriba, 16, abajo - arriba), Textura::Vidrio, QColor(190, 230, 245), true);
  Sol(p, QPointF(100, 120), 24);
  // Incident and reflected rays meet on the pane's outer face. The transmitted ray leaves from the
  // inner face.
  const QPointF impacto(cx - 8, 230);
  Flecha(p, QPointF(130, 150), impacto, QColor(240, 150, 0), 5, 16);
  Texto(p, 30, 200, QStringLiteral("Radiación solar incidente (100 %)"), 13, Qt::AlignLeft | Qt::AlignTop,
        true);
  Flecha(p, impacto + QPointF(-4, 6), QPointF(200, 330), QColor(240, 190, 80), 3, 12);
  Texto(p, 196, 340, QStringLiteral("Reflejada"), 13, Qt::AlignRight | Qt::AlignTop, true);
  Flecha(p, QPointF(cx + 8, 240), QPointF(640, 330), QColor(240, 150, 0), 4, 14);
  Texto(p, 650, 330, QStringLiteral("Transmitida\ndirectamente (τ)"), 13, Qt::AlignLeft | Qt::AlignTop, true);
  FlujoCalor(p, QPointF(cx + 10, 170), QPointF(560, 150));
  Texto(p, 570, 140, QStringLiteral("Absorbida y cedida\nal interior (qi)"), 13,
        Qt::AlignLeft | Qt::AlignVCenter, true);
  FlujoCalor(p, QPointF(cx - 10, 150), QPointF(300, 110));
  Texto(p, 296, 104, QStringLiteral("Absorbida y cedida\nal exterior"), 12, Qt::AlignRight | Qt::AlignBottom,
        false);
  Caja(p, QRectF(150, 400, 500, 78),
       QStringLiteral(
           "g = τ + qi\nfracción de la radiación incidente que entra en el local a través del vidrio"),
       Qt::white, 15, true, kAzul);
}

void DibujaFactorSolar2(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Factor solar modificado del hueco (F)"));
  // Section of a set-back window under an overhang.
  const double cara = 230;
  // The wall is 60 px thick, from cara 230 to 290, and the interior fill starts at its inner face.
  p.fillRect(QRectF(0, 40, cara, 420), kAzulClaro);
  p.fillRect(QRectF(cara + 60, 40, 140, 420), kInterior);
  // The two wall pieces leave the opening from y 160 to 330. The frame fills it below the slab,
  // from 164.
  Material(p, QRectF(cara, 60, 60, 100), "LP", true);
  Material(p, QRectF(cara, 330, 60, 110), "LP", true);
  // The overhang slab runs from x 130 out in the sky to the wall's inner face at 290.
  Material(p, QRectF(130, 150, 160, 14), "HA", false);
  p.save();
  p.setPen(QPen(QColor(80, 80, 80), 1.2));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(cara + 24, 164, 12, 166));  // frame
  p.setBrush(kVidrio);
  // The glass is inset 3 px within the frame's width and 12 px at the top and bottom.
  p.drawRect(QRectF(cara + 27, 176, 6, 142));  // glass
  p.restore();
  Sol(p, QPointF(60, 90), 20);
  // Three rays fan from near the sun toward the set-back window, each shifted down to hit lower on
  // the section.
  for (int i = 0; i < 3; ++i)
    Flecha(p, QPointF(80 + i * 20, 110 + i * 10), QPointF(240 + i * 8, 230 + i * 40), QColor(240, 150, 0), 2,
           9);
  // All three leaders start at the left margin and point to the part whose factor they name.
  Nota(p, QPointF(12, 200), QPointF(170, 160), QStringLiteral("Voladizo: Fs"), 13,
       Qt::AlignLeft | Qt::AlignVCenter);
  Nota(p, QPointF(12, 380), QPointF(cara + 26, 300), QStringLiteral("Marco: FM, Um, α"), 13,
       Qt::AlignLeft | Qt::AlignVCenter);
  Nota(p, QPointF(12, 420), QPointF(cara + 30, 320), QStringLiteral("Vidrio: g"), 13,
       Qt::AlignLeft | Qt::AlignVCenter);
  // The formula and its terms.
  Caja(p, QRectF(440, 60, 348, 60), QStringLiteral("F = Fs · [ (1 − FM) · g + FM · 0,04 · Um · α ]"),
       Qt::white, 14, true, kAzul);
  Parrafo(p, QRectF(450, 140, 330, 320),
          QStringLiteral("Fs: factor de sombra del hueco por voladizos, retranqueos, lamas o toldos (1 sin "
                         "sombras).\n\n"
                         "FM: fracción del hueco ocupada por el marco.\n\n"
                         "g: factor solar de la parte semitransparente (vidrio).\n\n"
                         "Um: transmitancia térmica del marco (W/m²K).\n\n"
                         "α: absortividad del marco, según su color (claro ≈ 0,2; oscuro ≈ 0,9)."),
          14);
}

void DibujaToldos(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Toldos y protecciones móviles"));
  // Two sections: an awning with its angle, and one with a front valance.
  for (int caso = 0; caso < 2; ++caso) {
    // The two sections sit 380 px apart, each with its outer face 200 px right of its own x0.
    const double x0 = 40 + caso * 380;
    const double cara = x0 + 200;
    p.fillRect(QRectF(x0, 60, 200, 300), kAzulClaro);
    p.fillRect(QRectF(cara + 30, 60, 110, 300), kInterior);
    Material(p, QRectF(cara, 60, 30, 90), "LP", true);
    Material(p, QRectF(cara, 300, 30, 60), "LP", true);
    // The glass fills the 150 px opening left between the wall pieces, at the wall's middle.
    p.fillRect(QRectF(cara + 12, 150, 6, 150), kVidrio);
    // The awning from the top of the opening, sloping out.
    const QPointF raiz(cara, 140);
    // Case 0 slopes down 70 px over its 130 px reach. Case 1 slopes less (40 px) and adds a 50 px
    // vertical valance at its tip.
    const QPointF punta(cara - 130, caso == 0 ? 210 : 180);
    p.save();
    p.setPen(QPen(QColor(200, 70, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(raiz, punta);
    if (caso == 1) p.drawLine(punta, punta + QPointF(0, 50));
    p.restore();
    Sol(p, QPointF(x0 + 20, 80), 14);
    Flecha(p, QPointF(x0 + 30, 95), QPointF(punta.x() + 30, punta.y() - 14), QColor(240, 150, 0), 2, 9);
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    // The dashed sun line ends lower on the glass for the plain awning (330) than for the valanced
    // one (310).
    p.drawLine(QPointF(x0 + 20, 80), QPointF(cara + 10, caso == 0 ? 330 : 310));
    p.restore();
    Texto(p, x0 + 100, 372,
          caso == 0 ? QStringLiteral("Toldo extensible") : QStringLiteral("Toldo con faldón"), 14,
          Qt::AlignHCenter | Qt::AlignTop, true);
  }
  Parrafo(p, QRectF(40, 410, 720, 80),
          QStringLiteral(
              "Los toldos, persianas y cortinas no forman parte del hueco: su efecto se introduce con los "
              "modificadores del factor solar del hueco en verano e invierno (valores multiplicativos). "
              "Para la verificación del CTE-HE1 por la opción simplificada no se consideran."),
          14);
}

void DibujaJuntaMarco(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Encuentro del cerramiento con la jamba de la ventana"));
  // Three plan sections (exterior below); the window frame stands at the right of each.
  const char* const titulos[] = {"Sin aislamiento en fachada (Termoarcilla)",
                                 "Cerramiento cte. hasta la línea de jamba",
                                 "Cerr. conforma la jamba al doblar la hoja exterior"};
  for (int caso = 0; caso < 3; ++caso) {
    // The sections are 260 px apart and 240 px wide, leaving 20 px between them.
    const double x0 = 20 + caso * 260, ancho = 240;
    const double arriba = 110, grosor = 150;  // the wall runs horizontally, exterior at the bottom
    p.fillRect(QRectF(x0, arriba - 40, ancho, 40), kInterior);
    p.fillRect(QRectF(x0, arriba + grosor, ancho, 60), kAzulClaro);
    Texto(p, x0 + 6, arriba - 36, QStringLiteral("Interior"), 11, Qt::AlignLeft | Qt::AlignTop, false, kGris);
    Texto(p, x0 + 6, arriba + grosor + 40, QStringLiteral("Exterior"), 11, Qt::AlignLeft | Qt::AlignTop,
          false, kGris);
    // The wall runs from x0 to 150 px along. The rest of the section is the frame and glass.
    const double fin = x0 + 150;  // the jamb line
    if (caso == 0) {
      Material(p, QRectF(x0, arriba, fin - x0, grosor), Textura::BloqueCeramico, QColor(215, 140, 90), false);
    } else {
      // The layers are 40 + 10 + 40 + 60 = 150 px, matching grosor from the inner face outward.
      Material(p, QRectF(x0, arriba, fin - x0, 40), "LH", false);
      Material(p, QRectF(x0, arriba + 40, fin - x0, 10), Textura::CamaraAire, QColor(240, 248, 255), false);
      // In case 2 the insulation stops 40 px short of the jamb, and the outer leaf's return fills
      // that gap.
      Material(p, QRectF(x0, arriba + 50, fin - x0 - (caso == 2 ? 40 : 0), 40), "MW", false);
      Material(p, QRectF(x0, arriba + 90, fin - x0, 60), "LP", false);
      if (caso == 2) Material(p, QRectF(fin - 40, arriba + 50, 40, 40), "LP", false);
    }
    // The frame in the opening.
    const QRectF marco(fin, arriba + (caso == 0 ? 60 : 50), 18, 40);
    p.save();
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(marco);
    p.setBrush(kVidrio);
    // The glass runs from the frame's right edge to the section's right edge: 240 - 168 = 72 px.
    p.drawRect(QRectF(marco.right(), marco.top() + 14, ancho - (marco.right() - x0), 12));
    p.restore();
    // Where the heat finds its way round.
    FlujoCalor(p, QPointF(fin - 10, arriba - 30), QPointF(fin - 10, arriba + grosor + 30),
               caso == 1 ? QColor(240, 170, 150) : kCalor);
    Parrafo(p, QRectF(x0, arriba + grosor + 70, ancho, 60), QString::fromUtf8(titulos[caso]), 13, true,
            kTinta, Qt::AlignHCenter | Qt::AlignTop);
    Texto(p, x0 + ancho / 2, arriba + grosor + 120,
          caso == 1 ? QStringLiteral("aislamiento continuo hasta el marco")
                    : QStringLiteral("puente térmico en la jamba"),
          12, Qt::AlignHCenter | Qt::AlignTop, false, kGris);
  }
}

}  // namespace mk
