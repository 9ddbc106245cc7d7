// Schematics of the tertiary systems pages (one per equipment, outdoor-air option and the
// choices the page's refresh reads) and the help pictures of the residential systems page.
//
// A schematic shows the outdoors on the left and two zones of the building on the right; the
// equipment stands between them, and the outdoor air (green) reaches the equipment or the zones,
// directly or through an outdoor-air handling unit (UTAe), as the option says.
#include <QPainterPath>
#include <QtMath>

#include <vector>

#include "Dibujos.h"
#include "Lapiz.h"

namespace mk {

namespace {

// Line colours shared below. kRefrigerante is used for refrigerant pipes in the direct-expansion
// schematic and the Eurovent picture. kAguaCaliente is used for hot-water flow in the water and
// solar pictures. kConducto is for ducts, which the ducted schematic only ever draws darkened.
const QColor kRefrigerante(90, 90, 170);
const QColor kAguaCaliente(210, 60, 40);
const QColor kConducto(200, 205, 212);

// A duct or pipe along a polyline, with a flow arrow at its end.
void Linea(QPainter& p, const std::vector<QPointF>& puntos, const QColor& c, double grosor,
           bool flecha = true) {
  // The pen change is wrapped in save/restore, so the caller's pen and brush come back unchanged.
  // Flecha is called after the restore and gets its colour and width as arguments. puntos must
  // hold at least one point, because front() is read before any size check.
  p.save();
  p.setPen(QPen(c, grosor, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath camino(puntos.front());
  // Only the middle points join the path here. The last point is added only when no arrow is
  // wanted; with an arrow, the final segment (next-to-last point to last) is handed to Flecha.
  // With two points and an arrow, the path is a lone moveTo and the whole stroke comes from
  // Flecha.
  for (size_t i = 1; i + 1 < puntos.size(); ++i) camino.lineTo(puntos[i]);
  if (!flecha) camino.lineTo(puntos.back());
  p.drawPath(camino);
  p.restore();
  // The last argument grows with the width: 4 + 2.2 × 2.5 = 9.5 for the 2.5-wide air lines, and
  // 12.8 for the 4-wide supply ducts.
  if (flecha && puntos.size() >= 2)
    Flecha(p, puntos[puntos.size() - 2], puntos.back(), c, grosor, 4 + grosor * 2.2);
}

// Draws a fan symbol: a white disc of radius r with three grey blades at 120° steps. Each blade is
// an ellipse 0.4r wide reaching from 0.05r to 0.85r out from the centre; for r = 18 that is from
// 0.9 to 15.3 px.
void Ventilador(QPainter& p, QPointF c, double r) {
  p.save();
  p.setPen(QPen(kTinta, 1.2));
  p.setBrush(Qt::white);
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(120, 120, 120));
  for (int i = 0; i < 3; ++i) {
    // Each blade has its own save/restore, so rotate(i × 120) starts from the unrotated frame
    // every time instead of adding up. The translate moves the origin to the centre so each blade
    // turns about it.
    p.save();
    p.translate(c);
    p.rotate(i * 120);
    p.drawEllipse(QRectF(-r * 0.2, -r * 0.85, r * 0.4, r * 0.8));
    p.restore();
  }
  p.restore();
}

// Carries geometry between the steps of DibujaSistema. Zonas sets the two zone rectangles, the
// equipment case appends the points where outdoor air reaches the equipment, and AireExterior
// reads both, so AireExterior must come last.
struct Escena {
  QRectF zona1, zona2;
  std::vector<QPointF> entradasEquipo;  // where outdoor air enters the equipment
};

// Paints the outdoor strip (x 0 to 78), the building outline from x = 80, and the two zones, and
// stores the zone rectangles in e. Every later step places its parts against these rectangles, so
// this runs first. The zones stack at x 262 to 412, y 14 to 122 and y 138 to 246, leaving x 80 to
// 262 free for equipment.
void Zonas(QPainter& p, Escena& e) {
  p.fillRect(QRectF(0, 0, 78, kEsquemaAlto), kAzulClaro);
  Texto(p, 6, 6, QStringLiteral("Exterior"), 11, Qt::AlignLeft | Qt::AlignTop, true, kFrio);
  p.save();
  p.setPen(QPen(QColor(120, 120, 120), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(80, 4, kEsquemaAncho - 84, kEsquemaAlto - 8));
  p.restore();
  e.zona1 = QRectF(262, 14, 150, 108);
  e.zona2 = QRectF(262, 138, 150, 108);
  for (const QRectF& z : {e.zona1, e.zona2}) {
    p.save();
    p.setPen(QPen(QColor(170, 150, 120), 1.2));
    p.setBrush(kInterior);
    p.drawRect(z);
    p.restore();
  }
  Texto(p, e.zona1.right() - 6, e.zona1.top() + 4, QStringLiteral("Zona 1"), 11,
        Qt::AlignRight | Qt::AlignTop, true);
  Texto(p, e.zona2.right() - 6, e.zona2.top() + 4, QStringLiteral("Zona 2"), 11,
        Qt::AlignRight | Qt::AlignTop, true);
}

// A terminal in a zone (indoor unit, fan coil, heater): a small box at the zone's left side.
QRectF Terminal(QPainter& p, const QRectF& zona, const QString& nombre, const QColor& color) {
  // Draws a 52 × 24 box, 10 px in from the zone's left edge and starting 6 px above its
  // mid-height. For zone 1 (centre y 68) it spans x 272 to 324, y 62 to 86. The rectangle is
  // returned so callers can run pipes to its left side and record the entry point there.
  const QRectF r(zona.left() + 10, zona.center().y() - 6, 52, 24);
  Caja(p, r, QString(), color, 9);
  Texto(p, r.center().x(), r.bottom() + 2, nombre, 9, Qt::AlignHCenter | Qt::AlignTop, false, kGris);
  return r;
}

// opcion picks how outdoor air is drawn. Each branch runs from a source on the left (x = 10 at y
// 29, or the UTAe box) to the points already in e, so this must run after the equipment case has
// filled e.entradasEquipo. With no entry points, the two equipment options draw only the UTAe box
// (when they use one) and the label.
void AireExterior(QPainter& p, const Escena& e, int opcion) {
  const QColor verde = kAire;
  // The UTAe box appears only when this lambda is called, which happens in the two UTAe options.
  // The box's middle is at y = 14 + 30 / 2 = 29, so the incoming line at y 29 meets it at
  // mid-height. The returned point (150, 29) is the middle of its right side.
  auto utae = [&]() {
    const QRectF r(92, 14, 58, 30);
    Caja(p, r, QStringLiteral("UTAe"), QColor(215, 240, 215), 11, true);
    Linea(p, {QPointF(10, 29), QPointF(r.left(), 29)}, verde, 3);
    return QPointF(r.right(), 29);
  };
  switch (opcion) {
    case AireEquipo:
      // The collinear middle point at q.x − 30 means Flecha is given only the last 30 px, so the
      // arrow head lands at the entry. Each line runs 4 px above its entry point, so it lies
      // beside the pipe or duct already drawn there rather than on top of it.
      for (const QPointF& q : e.entradasEquipo) {
        Linea(p, {QPointF(10, q.y() - 4), QPointF(q.x() - 30, q.y() - 4), QPointF(q.x(), q.y() - 4)}, verde,
              2.5);
      }
      break;
    case AireUTAeEquipo: {
      const QPointF desde = utae();
      // From the UTAe outlet, the line steps 14 px right to a riser at x = 164, drops to the entry
      // height, and turns toward the equipment. When there are two entry points, both lines share
      // the first stretch.
      for (const QPointF& q : e.entradasEquipo) {
        Linea(p,
              {desde, QPointF(desde.x() + 14, desde.y()), QPointF(desde.x() + 14, q.y() - 4),
               QPointF(q.x(), q.y() - 4)},
              verde, 2.5);
      }
      break;
    }
    case AireZona:
    case AireUTAeZona: {
      // Both zone options use the same routing. Either source sits at y = 29, the riser is at x =
      // 240, and the line enters each zone 110 px from its left side and 24 px below its top:
      // (372, 38) and (372, 162).
      const QPointF desde = opcion == AireZona ? QPointF(10, 29) : utae();
      for (const QRectF& z : {e.zona1, e.zona2}) {
        const QPointF entrada(z.left() + 110, z.top() + 24);
        Linea(p, {desde, QPointF(240, desde.y()), QPointF(240, entrada.y()), entrada}, verde, 2.5);
      }
      Texto(p, 244, 10, QStringLiteral("directo a las zonas"), 9, Qt::AlignLeft | Qt::AlignTop, false,
            verde.darker(130));
      break;
    }
    // AireSin returns here, so the shared "Aire exterior" label is skipped. A value matching no
    // case draws no air line but still gets that label.
    case AireSin:
      Texto(p, 6, kEsquemaAlto - 6, QStringLiteral("Aire exterior\nno definido"), 9,
            Qt::AlignLeft | Qt::AlignBottom, false, kGris);
      return;
  }
  Texto(p, 6, 40, QStringLiteral("Aire\nexterior"), 10, Qt::AlignLeft | Qt::AlignTop, true,
        verde.darker(120));
}

}  // namespace

// The order is fixed. Zonas fills e's zones, the system case places its equipment against them and
// appends the air entry points, then AireExterior uses those points and draws over everything
// else. im.p1 picks a variant within the system, and im.p2 is passed on as the outdoor-air option.
void DibujaSistema(QPainter& p, const Imagen& im, Sistema sistema) {
  Escena e;
  Zonas(p, e);
  switch (sistema) {
    case Sistema::ExpDirecta: {
      // im.p1 is clamped to 0..2 for the caption only: p1 = 5 shows the third name and p1 = −1 the
      // first.
      const char* const nombres[] = {"Sólo frío", "Bomba de\ncalor", "BC con\nrecuperación"};
      const QRectF exterior(8, 96, 64, 64);
      Caja(p, exterior, QString(), QColor(235, 235, 240), 9);
      Ventilador(p, exterior.center() + QPointF(0, -6), 18);
      Texto(p, exterior.center().x(), exterior.bottom() + 3, QString::fromUtf8(nombres[qBound(0, im.p1, 2)]),
            9, Qt::AlignHCenter | Qt::AlignTop, true);
      // Refrigerant leaves 6 px right of the outdoor unit at its mid-height (y 128). With heat
      // recovery, the line first goes to the recovery box, and distribution starts from that box's
      // right side instead, at (236, 129).
      QPointF reparto(exterior.right() + 6, exterior.center().y());
      if (im.p1 == BombaCalorRecuperacion) {
        const QRectF caja(176, 112, 60, 34);
        Caja(p, caja, QStringLiteral("Recuperación"), QColor(245, 230, 200), 9);
        Linea(p, {QPointF(exterior.right(), exterior.center().y()), QPointF(caja.left(), caja.center().y())},
              kRefrigerante, 2, false);
        reparto = QPointF(caja.right(), caja.center().y());
      }
      // Each indoor unit gets a line through the riser at x = 244 to its left side. That same
      // point is recorded as the air entry, so in the equipment air options each unit receives its
      // own air line.
      for (const QRectF& z : {e.zona1, e.zona2}) {
        const QRectF t = Terminal(p, z, QStringLiteral("unidad interior"), QColor(240, 240, 250));
        Linea(p,
              {reparto, QPointF(244, reparto.y()), QPointF(244, t.center().y()),
               QPointF(t.left(), t.center().y())},
              kRefrigerante, 2, false);
        e.entradasEquipo.push_back(QPointF(t.left(), t.center().y()));
      }
      Texto(p, 160, 250, QStringLiteral("Expansión directa (multi-split)"), 10,
            Qt::AlignHCenter | Qt::AlignBottom, true);
      break;
    }
    case Sistema::Conductos: {
      // im.p1 is read as two choices: odd values show a heat pump, and values of 2 or more allow
      // the free-cooling box. The box is drawn only when outdoor air goes to the equipment. For
      // example, p1 = 3 with AireUTAeEquipo gives a heat pump plus free-cooling; with AireZona it
      // gives a heat pump only.
      const bool bomba = (im.p1 % 2) == 1;
      const bool free = im.p1 >= 2 && (im.p2 == AireEquipo || im.p2 == AireUTAeEquipo);
      const QRectF equipo(150, 110, 66, 44);
      Caja(p, equipo, bomba ? QStringLiteral("Equipo\nbomba calor") : QStringLiteral("Equipo\nsólo frío"),
           QColor(235, 235, 240), 9, true);
      for (const QRectF& z : {e.zona1, e.zona2}) {
        // Supply ducts leave 8 px above the equipment's middle (y 124), share the riser at x =
        // 236, and end at a grille 60 px into each zone: (322, 74) and (322, 198).
        const QPointF rejilla(z.left() + 60, z.top() + 60);
        Linea(p,
              {QPointF(equipo.right(), equipo.center().y() - 8), QPointF(236, equipo.center().y() - 8),
               QPointF(236, rejilla.y()), rejilla},
              kConducto.darker(150), 4);
      }
      Texto(p, 238, 86, QStringLiteral("impulsión"), 9, Qt::AlignLeft | Qt::AlignTop, false, kGris);
      // A single return duct runs from zone 2, 16 px above its bottom (y 230), up through x = 183
      // into the bottom of the equipment (y 154).
      Linea(p,
            {QPointF(e.zona2.left(), e.zona2.bottom() - 16), QPointF(183, e.zona2.bottom() - 16),
             QPointF(183, equipo.bottom())},
            kConducto.darker(120), 3);
      Texto(p, 188, e.zona2.bottom() - 30, QStringLiteral("retorno"), 9, Qt::AlignLeft | Qt::AlignTop, false,
            kGris);
      e.entradasEquipo.push_back(QPointF(equipo.left(), equipo.center().y() + 4));
      if (free) {
        // The free-cooling box (y 176 to 206, middle 191) has its own outdoor-air line from x =
        // 10. It feeds the equipment from below at x = 170, separately from the lines AireExterior
        // adds.
        Caja(p, QRectF(96, 176, 66, 30), QStringLiteral("Free-cooling"), QColor(215, 240, 215), 9, true);
        Linea(p, {QPointF(10, 191), QPointF(96, 191)}, kAire, 2.5);
        Linea(p, {QPointF(162, 191), QPointF(170, 191), QPointF(170, equipo.bottom())}, kAire, 2.5);
      }
      Texto(p, 160, 250, QStringLiteral("Todo aire por conductos"), 10, Qt::AlignHCenter | Qt::AlignBottom,
            true);
      break;
    }
    case Sistema::MultiAgua: {
      const QRectF generador(120, 104, 76, 52);
      Caja(p, generador, QStringLiteral("Caldera o\nbomba de calor"), QColor(250, 235, 225), 9, true);
      for (const QRectF& z : {e.zona1, e.zona2}) {
        const QRectF t = Terminal(p, z, QStringLiteral("fancoil / radiador"), QColor(240, 245, 255));
        // Flow leaves 12 px below the generator's top (y 116), goes up the riser at x = 236, and
        // enters 6 px below the terminal's top. Return leaves 6 px above the terminal's bottom and
        // comes back through x = 246 to y 144. The two separate risers keep the pipes apart.
        Linea(p,
              {QPointF(generador.right(), generador.top() + 12), QPointF(236, generador.top() + 12),
               QPointF(236, t.top() + 6), QPointF(t.left(), t.top() + 6)},
              kAguaCaliente, 2, false);
        Linea(p,
              {QPointF(t.left(), t.bottom() - 6), QPointF(246, t.bottom() - 6),
               QPointF(246, generador.bottom() - 12), QPointF(generador.right(), generador.bottom() - 12)},
              kFrio, 2, false);
        e.entradasEquipo.push_back(QPointF(t.left(), t.center().y()));
      }
      Texto(p, 160, 250, QStringLiteral("Multizona por agua"), 10, Qt::AlignHCenter | Qt::AlignBottom, true);
      break;
    }
    case Sistema::Joule: {
      for (const QRectF& z : {e.zona1, e.zona2}) {
        const QRectF t = Terminal(p, z, QStringLiteral("resistencia eléctrica"), QColor(255, 240, 220));
        // A zigzag heating element.
        QPainterPath r(QPointF(t.left() + 6, t.center().y()));
        // Eight zigzag points sit 5 px apart, from t.left + 10 to t.left + 45. They alternate 6 px
        // below (even i) and 6 px above (odd i) the middle, then the path returns to mid-height at
        // t.right − 6. Everything stays inside the 52-wide box.
        for (int i = 0; i < 8; ++i) r.lineTo(t.left() + 10 + i * 5, t.center().y() + (i % 2 ? -6 : 6));
        r.lineTo(t.right() - 6, t.center().y());
        p.save();
        p.setPen(QPen(kCalor, 1.5));
        p.drawPath(r);
        p.restore();
        // Both wires start at (120, 130), which lies inside the supply box (x 92 to 132, y 116 to
        // 144). That box is drawn after the loop, so it covers the wires' start and they appear to
        // leave it.
        Linea(p,
              {QPointF(120, 130), QPointF(232, 130), QPointF(232, t.center().y()),
               QPointF(t.left(), t.center().y())},
              QColor(200, 160, 0), 1.5, false);
        e.entradasEquipo.push_back(QPointF(t.left(), t.center().y()));
      }
      Caja(p, QRectF(92, 116, 40, 28), QStringLiteral("⚡"), QColor(255, 245, 200), 14, true);
      Texto(p, 112, 148, QStringLiteral("red eléctrica"), 9, Qt::AlignHCenter | Qt::AlignTop, false, kGris);
      Texto(p, 160, 250, QStringLiteral("Efecto Joule"), 10, Qt::AlignHCenter | Qt::AlignBottom, true);
      break;
    }
    case Sistema::RendCte: {
      const QRectF equipo(122, 104, 84, 52);
      Caja(p, equipo, QStringLiteral("Equipo\nη estacional"), QColor(240, 240, 230), 10, true);
      for (const QRectF& z : {e.zona1, e.zona2}) {
        const QPointF destino(z.left() + 40, z.center().y());
        // Heat and cold arrows leave the equipment's right middle (206, 130), go through x = 236,
        // and end 40 px into each zone at mid-height: (302, 68) and (302, 192).
        Linea(p,
              {QPointF(equipo.right(), equipo.center().y()), QPointF(236, equipo.center().y()),
               QPointF(236, destino.y()), destino},
              kCalor, 2);
      }
      Texto(p, 240, 126, QStringLiteral("calor / frío"), 9, Qt::AlignLeft | Qt::AlignVCenter, false, kGris);
      e.entradasEquipo.push_back(QPointF(equipo.left(), equipo.center().y()));
      Texto(p, 160, 250, QStringLiteral("Rendimiento medio estacional conocido"), 10,
            Qt::AlignHCenter | Qt::AlignBottom, true);
      break;
    }
  }
  // If no case added entry points, the equipment air options draw only their source side.
  AireExterior(p, e, im.p2);
}

// im.p1 is the service: 1 gives only the heating coil, 2 only the cooling coil, 3 both, and any
// other value neither. im.p2 is a set of bit flags; the recuperator, the humidifier and each fan
// are tested separately.
void DibujaUTA(QPainter& p, const Imagen& im) {
  const int servicio = im.p1;
  const int partes = im.p2;
  p.fillRect(QRectF(0, 0, 60, kEsquemaAlto), kAzulClaro);
  Texto(p, 4, 4, QStringLiteral("Exterior"), 11, Qt::AlignLeft | Qt::AlignTop, true, kFrio);
  p.fillRect(QRectF(kEsquemaAncho - 56, 0, 56, kEsquemaAlto), kInterior);
  Texto(p, kEsquemaAncho - 4, 4, QStringLiteral("Zonas"), 11, Qt::AlignRight | Qt::AlignTop, true, kCalor);
  // The unit: extract air above (to the left), supply air below (to the right).
  const QRectF caja(70, 40, 290, 170);
  p.save();
  p.setPen(QPen(kTinta, 2));
  p.setBrush(QColor(246, 246, 248));
  p.drawRect(caja);
  p.setPen(QPen(QColor(150, 150, 150), 1.5));
  p.drawLine(QPointF(caja.left(), caja.center().y()), QPointF(caja.right(), caja.center().y()));
  p.restore();
  // The two streams sit at a quarter and three quarters of the box height: 40 + 170 / 4 = 82.5 for
  // extract/exhaust, and 210 − 42.5 = 167.5 for outdoor/supply. The divider is at 125.
  const double arriba = caja.top() + caja.height() / 4, abajo = caja.bottom() - caja.height() / 4;
  // Each stream is drawn as two arrows outside the box, so the box interior stays clear. Extract
  // air comes in on the right and leaves as exhaust on the left; outdoor air comes in on the left
  // and leaves as supply on the right.
  Linea(p, {QPointF(kEsquemaAncho - 10, arriba), QPointF(caja.right(), arriba)}, kGris, 2.5);
  Linea(p, {QPointF(caja.left(), arriba), QPointF(8, arriba)}, kGris, 2.5);
  Linea(p, {QPointF(8, abajo), QPointF(caja.left(), abajo)}, kAire, 2.5);
  Linea(p, {QPointF(caja.right(), abajo), QPointF(kEsquemaAncho - 10, abajo)}, kAire, 2.5);
  Texto(p, 6, arriba - 6, QStringLiteral("expulsión"), 9, Qt::AlignLeft | Qt::AlignBottom, false, kGris);
  Texto(p, 6, abajo + 6, QStringLiteral("aire ext."), 9, Qt::AlignLeft | Qt::AlignTop, false, kAire);
  Texto(p, kEsquemaAncho - 4, arriba - 6, QStringLiteral("extracción"), 9, Qt::AlignRight | Qt::AlignBottom,
        false, kGris);
  Texto(p, kEsquemaAncho - 4, abajo + 6, QStringLiteral("impulsión"), 9, Qt::AlignRight | Qt::AlignTop, false,
        kAire);
  if (partes & UtaRecuperador) {
    // The diamond spans both halves, from 6 px below the top to 6 px above the bottom and from x
    // 116 to 184, since it sits across both streams. It holds seven plates 6 px apart, each inset
    // 14 + 6.5 × |i| px at both ends; the outermost (i = ±3) run from y 73.5 to 176.5.
    QPolygonF rombo({QPointF(150, caja.top() + 6), QPointF(184, caja.center().y()),
                     QPointF(150, caja.bottom() - 6), QPointF(116, caja.center().y())});
    p.save();
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(QColor(235, 225, 200));
    p.drawPolygon(rombo);
    p.setPen(QPen(QColor(150, 130, 100), 1));
    for (int i = -3; i <= 3; ++i) {
      p.drawLine(QPointF(150 + i * 6, caja.top() + 14 + std::abs(i) * 6.5),
                 QPointF(150 + i * 6, caja.bottom() - 14 - std::abs(i) * 6.5));
    }
    p.restore();
    Texto(p, 150, caja.bottom() + 3, QStringLiteral("recuperador"), 9, Qt::AlignHCenter | Qt::AlignTop, true);
  }
  if (partes & UtaHumectador) {
    // The humidifier sits in the upper half at x 200. Its height is 170 / 2 − 16 = 69, starting at
    // y 48. Its four drops are 14 px apart, alternating 4 px left and right of its middle.
    const QRectF h(200, caja.top() + 8, 22, caja.height() / 2 - 16);
    Caja(p, h, QString(), QColor(220, 238, 255), 9);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kFrio);
    for (int i = 0; i < 4; ++i)
      p.drawEllipse(QPointF(h.center().x() + (i % 2 ? 4 : -4), h.top() + 10 + i * 14), 2.5, 3.5);
    p.restore();
    Texto(p, h.center().x(), caja.top() - 3, QStringLiteral("humectador"), 9,
          Qt::AlignHCenter | Qt::AlignBottom, true);
  }
  // The heating and the cooling coil, each where the unit gives that service (3: both).
  struct Bateria {
    int servicio;
    double x;
    QColor relleno, color;
    const char* nombre;
  };
  const Bateria baterias[] = {{1, 236, QColor(250, 210, 200), kCalor, "calor"},
                              {2, 266, QColor(205, 225, 250), kFrio, "frío"}};
  for (const Bateria& bateria : baterias) {
    // A coil is drawn when the service equals its own number or is 3. Heating sits at x 236 and
    // cooling at x 266, both in the lower half from y 133 and 69 px tall. Each has four bars at
    // fifths of its height.
    if (servicio != bateria.servicio && servicio != 3) continue;
    const QRectF b(bateria.x, caja.center().y() + 8, 20, caja.height() / 2 - 16);
    Caja(p, b, QString(), bateria.relleno, 9, false, bateria.color);
    for (int i = 1; i < 5; ++i)
      p.fillRect(QRectF(b.left() + 3, b.top() + i * b.height() / 5, b.width() - 6, 1.5), bateria.color);
    Texto(p, b.center().x(), caja.bottom() + 3, QString::fromUtf8(bateria.nombre), 9,
          Qt::AlignHCenter | Qt::AlignTop, true, bateria.color);
  }
  // Both fans sit at x = 324: the outdoor fan in the lower stream and the return fan in the upper
  // one. When neither flag is set, the note in the middle of the box replaces them.
  if (partes & UtaVentExterior) {
    Ventilador(p, QPointF(324, abajo), 16);
    Texto(p, 324, caja.bottom() + 3, QStringLiteral("vent. ext."), 9, Qt::AlignHCenter | Qt::AlignTop, true);
  }
  if (partes & UtaVentRetorno) {
    Ventilador(p, QPointF(324, arriba), 16);
    Texto(p, 324, caja.top() - 3, QStringLiteral("vent. retorno"), 9, Qt::AlignHCenter | Qt::AlignBottom,
          true);
  }
  if (!(partes & (UtaVentExterior | UtaVentRetorno))) {
    Texto(p, caja.center().x(), caja.center().y() - 8, QStringLiteral("sin ventiladores"), 10,
          Qt::AlignCenter, false, kGris);
  }
  Texto(p, caja.center().x(), kEsquemaAlto - 4,
        QStringLiteral("Unidad de tratamiento de aire exterior (UTAe)"), 10,
        Qt::AlignHCenter | Qt::AlignBottom, true);
}

// ---- Help pictures of the residential systems page ---------------------------------------

void DibujaEurovent(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Condiciones nominales de los equipos"),
           QStringLiteral("Eurovent / UNE-EN 14511"));
  // A split unit: indoor unit in the room, outdoor unit outside.
  p.fillRect(QRectF(20, 70, 170, 330), kAzulClaro);
  // The outdoor side spans x 20 to 190, the wall x 190 to 210, and the room x 210 to 400. The
  // refrigerant line crosses the wall at x = 200, going from the outdoor unit's right side (x 160)
  // to the indoor unit's left side.
  p.fillRect(QRectF(210, 70, 190, 330), kInterior);
  Material(p, QRectF(190, 70, 20, 330), "LP", true);
  Caja(p, QRectF(40, 260, 120, 90), QString(), QColor(235, 235, 240), 11);
  Ventilador(p, QPointF(100, 305), 30);
  Caja(p, QRectF(240, 110, 140, 40), QStringLiteral("unidad interior"), QColor(245, 245, 250), 12);
  Linea(p, {QPointF(160, 300), QPointF(200, 300), QPointF(200, 130), QPointF(240, 130)}, kRefrigerante, 2,
        false);
  Texto(p, 30, 80, QStringLiteral("Exterior"), 14, Qt::AlignLeft | Qt::AlignTop, true, kFrio);
  Texto(p, 390, 80, QStringLiteral("Interior"), 14, Qt::AlignRight | Qt::AlignTop, true, kCalor);
  Texto(p, 100, 360, QStringLiteral("unidad exterior"), 12, Qt::AlignHCenter | Qt::AlignTop);
  struct Fila {
    const char* modo;
    const char* interior;
    const char* exterior;
  };
  const Fila filas[] = {{"Modo", "Aire interior", "Aire exterior"},
                        {"Refrigeración", "27 ºC bs\n19 ºC bh", "35 ºC bs\n24 ºC bh"},
                        {"Calefacción", "20 ºC bs", "7 ºC bs\n6 ºC bh"}};
  // The table has three rows, each 48 px tall, from y 90, so the frame drawn after the loop is 3 ×
  // 48 = 144 tall. Row 0 is the header (tinted, all cells bold), row 1 is white, and row 2 is
  // pale. The value columns are centred at x 610 and 715.
  for (int f = 0; f < 3; ++f) {
    const double y = 90 + f * 48;
    p.fillRect(QRectF(420, y, 360, 48),
               f == 0 ? QColor(220, 228, 243) : (f % 2 ? Qt::white : QColor(246, 248, 252)));
    Texto(p, 428, y + 24, QString::fromUtf8(filas[f].modo), 13, Qt::AlignLeft | Qt::AlignVCenter, true);
    Texto(p, 610, y + 24, QString::fromUtf8(filas[f].interior), 13, Qt::AlignHCenter | Qt::AlignVCenter,
          f == 0);
    Texto(p, 715, y + 24, QString::fromUtf8(filas[f].exterior), 13, Qt::AlignHCenter | Qt::AlignVCenter,
          f == 0);
  }
  p.save();
  p.setPen(QPen(QColor(160, 170, 190), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(420, 90, 360, 144));
  p.restore();
  Parrafo(p, QRectF(420, 256, 360, 220),
          QStringLiteral(
              "La potencia y el rendimiento nominales (EER en refrigeración, COP en calefacción) que da el "
              "fabricante se refieren a estas condiciones de ensayo, a plena carga.\n\n"
              "bs: temperatura seca; bh: temperatura húmeda."),
          13);
}

void DibujaESolar(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Energía solar para agua caliente sanitaria"));
  // Collectors on the roof, storage, auxiliary heater, mains water and consumption.
  QPolygonF tejado({QPointF(40, 200), QPointF(240, 90), QPointF(440, 200)});
  p.save();
  p.setPen(QPen(QColor(150, 90, 60), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tejado);
  p.restore();
  // The second collector is shifted by (60, 33). That step, and each collector's long edge (50,
  // 27), follows the roof slope of 110 / 200 = 0.55 between the ridge (240, 90) and the eave (440,
  // 200).
  for (int i = 0; i < 2; ++i) {
    QPolygonF captador({QPointF(270 + i * 60, 120 + i * 33), QPointF(320 + i * 60, 147 + i * 33),
                        QPointF(312 + i * 60, 160 + i * 33), QPointF(262 + i * 60, 133 + i * 33)});
    p.save();
    p.setPen(QPen(QColor(40, 50, 80), 1.2));
    p.setBrush(QColor(60, 80, 140));
    p.drawPolygon(captador);
    p.restore();
  }
  Sol(p, QPointF(520, 90), 22);
  Flecha(p, QPointF(500, 110), QPointF(400, 150), QColor(240, 150, 0), 2.5, 10);
  const QRectF acumulador(300, 260, 80, 150);
  p.save();
  p.setPen(QPen(kTinta, 1.5));
  // The tank gradient runs from warm at the top to cool at the bottom.
  QLinearGradient g(acumulador.topLeft(), acumulador.bottomLeft());
  g.setColorAt(0, QColor(250, 200, 190));
  g.setColorAt(1, QColor(200, 225, 250));
  p.setBrush(g);
  p.drawRoundedRect(acumulador, 24, 24);
  p.restore();
  Texto(p, acumulador.center().x(), acumulador.center().y(), QStringLiteral("Acumulador"), 11,
        Qt::AlignCenter, true);
  // In the solar loop, hot water goes from the collectors down a riser at x = 420 into the tank at
  // y 300. Cold water leaves the tank's lower part (y 380), rises at x = 250, and returns to the
  // first collector.
  Linea(p, {QPointF(372, 182), QPointF(420, 182), QPointF(420, 300), QPointF(380, 300)}, kAguaCaliente, 2.5);
  Linea(p, {QPointF(300, 380), QPointF(250, 380), QPointF(250, 160), QPointF(268, 145)}, kFrio, 2.5);
  const QRectF apoyo(470, 270, 100, 60);
  Caja(p, apoyo, QStringLiteral("Apoyo\n(caldera)"), QColor(250, 235, 225), 12, true);
  // Hot water goes from the tank to the auxiliary heater and from there to consumption. Mains
  // water enters at the tank's bottom (y 410).
  Linea(p, {QPointF(380, 280), QPointF(apoyo.left(), 280)}, kAguaCaliente, 2.5);
  Linea(p, {QPointF(apoyo.right(), 300), QPointF(680, 300)}, kAguaCaliente, 2.5);
  Texto(p, 690, 300, QStringLiteral("Consumo\nde ACS"), 13, Qt::AlignLeft | Qt::AlignVCenter, true, kCalor);
  Linea(p, {QPointF(120, 440), QPointF(340, 440), QPointF(340, 410)}, kFrio, 2.5);
  Texto(p, 40, 440, QStringLiteral("Agua de red"), 13, Qt::AlignLeft | Qt::AlignVCenter, true, kFrio);
  Nota(p, QPointF(560, 160), QPointF(330, 150), QStringLiteral("Captadores: superficie (m²)"), 13,
       Qt::AlignLeft | Qt::AlignVCenter);
  Parrafo(p, QRectF(460, 360, 330, 130),
          QStringLiteral(
              "Contribución solar: fracción de la demanda anual de ACS que cubre la energía solar. La "
              "contribución solar mínima depende de la zona de radiación solar y de la demanda (CTE-HE4)."),
          13);
}

void DibujaFactores(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Prestaciones nominales y prestaciones estacionales"));
  // Part-load behaviour: the efficiency relative to the nominal one as the load falls.
  const QRectF grafico(80, 80, 380, 280);
  p.save();
  p.setPen(QPen(kTinta, 1.5));
  p.drawLine(grafico.bottomLeft(), grafico.topLeft());
  p.drawLine(grafico.bottomLeft(), grafico.bottomRight());
  p.setPen(QPen(QColor(220, 220, 220), 1, Qt::DotLine));
  // There are four dotted lines, at 1/5 to 4/5 of the height. The curve is scaled to 0.8 of the
  // height, so relative efficiency 1 lands on the top dotted line, where the nominal point is
  // drawn.
  for (int i = 1; i <= 4; ++i) {
    const double y = grafico.bottom() - i * grafico.height() / 5;
    p.drawLine(QPointF(grafico.left(), y), QPointF(grafico.right(), y));
  }
  p.restore();
  QPainterPath curva;
  for (int i = 0; i <= 40; ++i) {
    // Load runs from 0.05 to 1 in 41 steps. relativo is 1 at full load, 0.5 / 0.55 ≈ 0.91 at half
    // load, and 0.05 / 0.145 ≈ 0.34 at 5 %, so efficiency falls off only at low load.
    const double carga = 0.05 + 0.95 * i / 40.0;
    const double relativo = carga / (0.1 + 0.9 * carga);  // a typical part-load curve
    const QPointF q(grafico.left() + carga * grafico.width(),
                    grafico.bottom() - relativo * grafico.height() * 0.8);
    if (i == 0) {
      curva.moveTo(q);
    } else {
      curva.lineTo(q);
    }
  }
  p.save();
  p.setPen(QPen(kAzul, 3));
  p.drawPath(curva);
  p.restore();
  const QPointF nominal(grafico.right(), grafico.bottom() - grafico.height() * 0.8);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kCalor);
  p.drawEllipse(nominal, 6, 6);
  p.restore();
  Texto(p, nominal.x() - 8, nominal.y() - 10, QStringLiteral("nominal (plena carga)"), 12,
        Qt::AlignRight | Qt::AlignBottom, true, kCalor);
  Texto(p, grafico.center().x(), grafico.bottom() + 10,
        QStringLiteral("Carga parcial (fracción de la potencia nominal)"), 12,
        Qt::AlignHCenter | Qt::AlignTop);
  p.save();
  // The origin moves 30 px left of the axis at mid-height, and rotate(−90) makes the label read
  // bottom to top, centred there. The restore undoes both.
  p.translate(grafico.left() - 30, grafico.center().y());
  p.rotate(-90);
  Texto(p, 0, 0, QStringLiteral("Rendimiento / rendimiento nominal"), 12, Qt::AlignCenter);
  p.restore();
  Caja(p, QRectF(490, 80, 290, 60), QStringLiteral("η estacional = η nominal × factor de corrección"),
       Qt::white, 14, true, kAzul);
  Parrafo(p, QRectF(490, 160, 290, 300),
          QStringLiteral(
              "Las prestaciones nominales se miden a plena carga y en condiciones normalizadas. A lo largo "
              "de la temporada el equipo trabaja casi siempre a carga parcial y con otras temperaturas "
              "exteriores: su rendimiento medio estacional se obtiene del nominal aplicando factores de "
              "corrección."),
          13);
}

}  // namespace mk
