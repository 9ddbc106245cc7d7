// The material textures: one hatch per material look, drawn the way building sections are
// drawn (insulation loops, brick hatch, concrete aggregate, wood grain, soil...).
//
// Each pattern is drawn in the layer's own frame: u runs along the layer, v across it (through
// its thickness), so that the same code serves wall layers (which run vertically: u is y) and
// roof and floor layers (which run horizontally: u is x). Spacings are in pixels and do not
// depend on the size of the area, so a hatch looks alike in a 24 x 74 texture tile and in a
// help picture.
#include <QPainterPath>
#include <QtMath>

#include "Lapiz.h"

namespace mk {

namespace {

// Draws in the layer frame: (u, v) with u along the layer and v across it.
struct Capa {
  // Holds a reference to the caller's painter, already moved into the layer frame by PintaTextura,
  // so a Capa must not outlive that call. Every random value a pattern uses comes from this one
  // Azar, which is built from semilla.
  QPainter& p;
  double L;  // length along the layer, px
  double T;  // thickness, px
  QColor base;
  Azar azar;
};

// Flat caps end each stroke exactly at its end points, so joints and hatch lines that run face to
// face stop at the faces.
QPen Pluma(const QColor& c, double w = 1) { return QPen(c, w, Qt::SolidLine, Qt::FlatCap); }

// Parallel lines at 45 degrees over the whole layer.
void Rayado(Capa& c, double paso, const QColor& color, double grosor = 1, bool cruzado = false) {
  c.p.setPen(Pluma(color, grosor));
  // Each line advances T along u while crossing T in v, which is 45°. Starting at s = −T means
  // lines that begin before u = 0 still hatch the corner triangle. For a 24 × 74 wall tile (L =
  // 74, T = 24) with paso 5, s runs −24, −19, …, 96.
  const double n = c.L + c.T;
  for (double s = -c.T; s <= n; s += paso) {
    c.p.drawLine(QPointF(s, 0), QPointF(s + c.T, c.T));
    // Crossed hatching also draws the mirror line from (s + T, 0) to (s, T) at each step, giving a
    // diamond mesh.
    if (cruzado) c.p.drawLine(QPointF(s + c.T, 0), QPointF(s, c.T));
  }
}

// Joints across the layer every `paso` along it.
void Juntas(Capa& c, double paso, const QColor& color, double grosor, double desfase = 0) {
  c.p.setPen(Pluma(color, grosor));
  for (double u = desfase; u < c.L + paso; u += paso) c.p.drawLine(QPointF(u, 0), QPointF(u, c.T));
}

void Puntos(Capa& c, double densidad, const QColor& color, double radio) {
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(color);
  // The count is proportional to area, with at least one. For example, mortar on a wall tile gives
  // 74 × 24 × 0.16 = 284 dots.
  const int n = qMax(1, int(c.L * c.T * densidad));
  for (int i = 0; i < n; ++i) {
    c.p.drawEllipse(QPointF(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T)), radio, radio);
  }
}

void Aridos(Capa& c, double densidad, const QColor& color) {
  c.p.setPen(Pluma(color, 1));
  c.p.setBrush(Qt::NoBrush);
  const int n = qMax(1, int(c.L * c.T * densidad));
  for (int i = 0; i < n; ++i) {
    const QPointF m(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T));
    const double r = c.azar.Entre(1.5, 3.0);
    const double a = c.azar.Entre(0, 2 * M_PI);
    QPolygonF tri;
    for (int k = 0; k < 3; ++k) {
      // The vertices sit at angles a, a + 2.1 and a + 4.2 rad, close to 120° apart. Each chip is
      // therefore a near-equilateral triangle of radius 1.5 to 3 with a random turn. Fine dots at
      // 1.5× the density are added afterwards.
      tri << m + QPointF(std::cos(a + k * 2.1), std::sin(a + k * 2.1)) * r;
    }
    c.p.drawPolygon(tri);
  }
  Puntos(c, densidad * 1.5, color, 0.7);
}

void LanaMineral(Capa& c) {
  // The insulation symbol: loops that cross the layer from face to face.
  const double P = qBound(8.0, c.T * 0.75, 26.0);
  const double k = P / (2 * M_PI);
  // With b = 1.5k > k, x = k t − b sin t runs backwards wherever cos t > 2/3, and those stretches
  // draw the loops. One turn of t advances 2πk = P along the layer. y swings to within 1.5 px of
  // each face.
  const double b = 1.5 * k;
  const double amp = c.T / 2 - 1.5;
  QPainterPath camino;
  bool primero = true;
  // t starts at −2π, so the curve begins about one period before u = 0. It stops past L + P, so
  // cut loops show at both ends. Steps of 0.08 rad give about 79 points per loop.
  for (double t = -2 * M_PI; k * t - b < c.L + P; t += 0.08) {
    const QPointF q(k * t - b * std::sin(t), c.T / 2 - amp * std::cos(t));
    if (primero) {
      camino.moveTo(q);
      primero = false;
    } else {
      camino.lineTo(q);
    }
  }
  c.p.setPen(Pluma(c.base.darker(190), 1.1));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawPath(camino);
}

void Poliestireno(Capa& c) {
  c.p.setPen(Pluma(QColor(165, 165, 170), 0.9));
  c.p.setBrush(Qt::NoBrush);
  const double paso = 6;
  int fila = 0;
  // Rows are 6 × 0.87 ≈ 5.2 px apart, and odd rows shift half a step. This is a hexagonal packing
  // of beads of radius 2.6 whose centres are 6 px apart, leaving a 0.8 px gap.
  for (double v = 3; v < c.T; v += paso * 0.87, ++fila) {
    for (double u = (fila % 2) * paso / 2; u < c.L + paso; u += paso)
      c.p.drawEllipse(QPointF(u, v), 2.6, 2.6);
  }
}

void Extruido(Capa& c) {
  c.p.setPen(Pluma(c.base.darker(135), 1));
  // Lines run along the layer every 4 px, with lighter cross lines every 10 px.
  for (double v = 2; v < c.T; v += 4) c.p.drawLine(QPointF(0, v), QPointF(c.L, v));
  c.p.setPen(Pluma(c.base.darker(115), 1));
  for (double u = 5; u < c.L; u += 10) c.p.drawLine(QPointF(u, 0), QPointF(u, c.T));
}

void Espuma(Capa& c) {
  c.p.setPen(Pluma(c.base.darker(160), 0.9));
  c.p.setBrush(c.base.lighter(108));
  // One cell per 22 px² of area, with at least two.
  const int n = qMax(2, int(c.L * c.T / 22));
  for (int i = 0; i < n; ++i) {
    const double r = c.azar.Entre(1.2, 3.2);
    c.p.drawEllipse(QPointF(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T)), r, r);
  }
}

void Corcho(Capa& c) {
  Puntos(c, 0.12, c.base.darker(170), 0.9);
  Puntos(c, 0.05, c.base.lighter(130), 1.1);
  c.p.setPen(Pluma(c.base.darker(140), 1));
  c.p.setBrush(Qt::NoBrush);
  const int n = qMax(1, int(c.L * c.T / 60));
  for (int i = 0; i < n; ++i) {
    c.p.drawEllipse(QPointF(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T)), c.azar.Entre(1.5, 3),
                    c.azar.Entre(1, 2));
  }
}

void VidrioCelular(Capa& c) {
  c.p.setPen(Pluma(c.base.darker(150), 0.9));
  c.p.setBrush(Qt::NoBrush);
  const double r = 3.5;
  // The hexagons have radius 3.5 with a vertex on the u axis. Columns are 1.5r = 5.25 apart and
  // rows r√3 ≈ 6.06 apart, with odd columns shifted half a row; at that spacing neighbouring cells
  // share edges. Both loops run one step past the end, so cut cells at the far edges are drawn.
  const double dx = r * 1.5, dy = r * std::sqrt(3.0);
  int col = 0;
  for (double u = 0; u < c.L + dx; u += dx, ++col) {
    for (double v = (col % 2) * dy / 2; v < c.T + dy; v += dy) {
      QPolygonF hex;
      for (int k = 0; k < 6; ++k)
        hex << QPointF(u + r * std::cos(k * M_PI / 3), v + r * std::sin(k * M_PI / 3));
      c.p.drawPolygon(hex);
    }
  }
}

void Ladrillo(Capa& c, Textura t) {
  const QColor junta(228, 222, 210);
  // Hollow pieces get cells in columns: 2 for hollow brick every 14 px, 3 for ceramic block every
  // 20 px. The rows come from the thickness, and joints are drawn over the gaps afterwards. For
  // hollow brick with T = 24: filas = int(22 / 7) = 3, alto ≈ 7.33, ancho = (14 − 3) / 2 = 5.5, so
  // each cell is 4.3 × 5.53 after insets.
  if (t == Textura::LadrilloHueco || t == Textura::BloqueCeramico) {
    // Cells of the hollow pieces, between joints.
    const double paso = t == Textura::LadrilloHueco ? 14 : 20;
    const int filas = qMax(1, int((c.T - 2) / (t == Textura::LadrilloHueco ? 7.0 : 5.0)));
    const double alto = (c.T - 2) / filas;
    c.p.setPen(Pluma(c.base.darker(150), 0.9));
    c.p.setBrush(c.base.lighter(135));
    for (double u = 0; u < c.L; u += paso) {
      const int columnas = t == Textura::LadrilloHueco ? 2 : 3;
      const double ancho = (paso - 3) / columnas;
      for (int i = 0; i < columnas; ++i) {
        for (int f = 0; f < filas; ++f) {
          c.p.drawRect(QRectF(u + 2 + i * ancho + 0.6, 1 + f * alto + 0.9, ancho - 1.2, alto - 1.8));
        }
      }
    }
    Juntas(c, paso, junta, 1.6);
    return;
  }
  // Solid and perforated bricks get the 45° section hatch every 5 px. Perforated bricks also get
  // holes on a 7 px grid. Joints every 12 px go on top.
  Rayado(c, 5, c.base.darker(165), 1);
  if (t == Textura::LadrilloPerforado) {
    c.p.setPen(Pluma(c.base.darker(170), 0.9));
    c.p.setBrush(c.base.lighter(150));
    for (double u = 4; u < c.L; u += 7) {
      for (double v = 4; v < c.T - 2; v += 7) c.p.drawEllipse(QPointF(u, v), 1.8, 1.8);
    }
  }
  Juntas(c, 12, junta, 1.6);
}

void BloqueHormigon(Capa& c) {
  Aridos(c, 0.02, c.base.darker(150));
  const double paso = 22;
  c.p.setPen(Pluma(c.base.darker(160), 1));
  c.p.setBrush(QColor(246, 246, 244));
  // The margin min(3, 0.18 T) keeps the hollows inside thin layers. Each 22 px block holds two
  // hollows 6.5 px wide, starting at u + 3 and u + 12.5. Joints are drawn last.
  const double m = qMin(3.0, c.T * 0.18);
  for (double u = 0; u < c.L; u += paso) {
    for (int i = 0; i < 2; ++i) {
      c.p.drawRoundedRect(QRectF(u + 3 + i * (paso - 3) / 2, m, (paso - 3) / 2 - 3, c.T - 2 * m), 1.5, 1.5);
    }
  }
  Juntas(c, paso, QColor(225, 222, 215), 1.5);
}

void Hormigon(Capa& c, Textura t) {
  // Lightweight concrete gets open pores and dots but no aggregate, and returns early. The other
  // two types share the aggregate.
  if (t == Textura::HormigonLigero) {
    c.p.setPen(Pluma(c.base.darker(140), 0.9));
    c.p.setBrush(Qt::NoBrush);
    const int n = qMax(2, int(c.L * c.T / 30));
    for (int i = 0; i < n; ++i) {
      const double r = c.azar.Entre(1, 2.4);
      c.p.drawEllipse(QPointF(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T)), r, r);
    }
    Puntos(c, 0.02, c.base.darker(160), 0.7);
    return;
  }
  Aridos(c, 0.018, c.base.darker(165));
  if (t == Textura::HormigonArmado) {
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(30, 30, 30));
    // Bars sit every 12 px at borde = min(4.5, T / 4) from the near face. The far row is added
    // only when T > 8, so T = 8 (borde 2) gets a single row.
    const double borde = qMin(4.5, c.T / 4);
    for (double u = 5; u < c.L; u += 12) {
      c.p.drawEllipse(QPointF(u, borde), 1.9, 1.9);
      if (c.T > 8) c.p.drawEllipse(QPointF(u, c.T - borde), 1.9, 1.9);
    }
  }
}

void Forjado(Capa& c) {
  // Concrete ribs with the infill blocks (in the base colour) in a row between them.
  const QColor hormigon(195, 195, 195);
  // The concrete grey covers PintaTextura's base fill, so the base colour shows only in the
  // blocks.
  c.p.fillRect(QRectF(0, 0, c.L, c.T), hormigon);
  Aridos(c, 0.015, hormigon.darker(165));
  const double paso = 26;
  // For T = 40: arriba = 8.8, the bottom margin is max(0.5, 2.4) = 2.4, and alto = 28.8. Each
  // block is 18 px wide (u + 4 to u + 22). Its lighter hollow is inset 3 px on each side and a
  // quarter of the height top and bottom.
  const double arriba = qMax(1.0, c.T * 0.22);
  const double alto = c.T - arriba - qMax(0.5, c.T * 0.06);
  c.p.setPen(Pluma(c.base.darker(170), 0.9));
  for (double u = 3; u < c.L; u += paso) {
    const QRectF bloque(u + 4, arriba, paso - 8, alto);
    c.p.setBrush(c.base);
    c.p.drawRoundedRect(bloque, 2, 2);
    if (bloque.height() > 6) {
      c.p.setBrush(c.base.lighter(125));
      c.p.drawRect(bloque.adjusted(3, bloque.height() * 0.25, -3, -bloque.height() * 0.25));
    }
    // The joist between two blocks, with its bar.
    c.p.save();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(30, 30, 30));
    c.p.drawEllipse(QPointF(u, c.T - qMax(1.5, c.T * 0.15)), 1.6, 1.6);
    c.p.restore();
  }
}

void LosaAlveolar(Capa& c) {
  Aridos(c, 0.015, c.base.darker(165));
  c.p.setPen(Pluma(c.base.darker(160), 1));
  c.p.setBrush(QColor(248, 248, 246));
  // Voids have radius max(1.5, 0.3 T) and sit at mid-thickness. Centres are 2r + 5 apart, leaving
  // 5 px webs. The loop runs to L + r so a partly visible last void is still drawn.
  const double r = qMax(1.5, c.T * 0.3);
  for (double u = r + 3; u < c.L + r; u += 2 * r + 5) c.p.drawEllipse(QPointF(u, c.T / 2), r, r);
}

void Madera(Capa& c, Textura t) {
  if (t == Textura::Tablero) {
    c.p.setPen(Pluma(c.base.darker(145), 1));
    // Board gets short random strokes, one per 14 px² of area, each within ±0.5 rad of the layer
    // direction and 2 to 5 px long.
    const int n = qMax(2, int(c.L * c.T / 14));
    for (int i = 0; i < n; ++i) {
      const QPointF m(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T));
      const double a = c.azar.Entre(-0.5, 0.5);
      const double l = c.azar.Entre(2, 5);
      c.p.drawLine(m, m + QPointF(std::cos(a), std::sin(a)) * l);
    }
    return;
  }
  // Grain along the layer, gently waving, and a knot now and then.
  c.p.setPen(Pluma(c.base.darker(150), 1));
  c.p.setBrush(Qt::NoBrush);
  // Grain lines run every 4 px across the thickness, with amplitude 0.9 and wavelength 2π × 9 ≈ 57
  // px, each with its own random phase. Knots appear only in layers at least 8 px thick, 40 to 70
  // px apart and kept 3 px from the faces.
  for (double v = 2; v < c.T; v += 4) {
    QPainterPath veta(QPointF(0, v));
    const double fase = c.azar.Entre(0, 6.3);
    for (double u = 0; u <= c.L; u += 2) veta.lineTo(u, v + 0.9 * std::sin(u / 9 + fase));
    c.p.drawPath(veta);
  }
  if (c.T >= 8) {
    for (double u = c.azar.Entre(10, 30); u < c.L; u += c.azar.Entre(40, 70)) {
      c.p.drawEllipse(QPointF(u, c.azar.Entre(3, c.T - 3)), 3.5, 1.8);
    }
  }
}

void Camara(Capa& c, bool ventilada) {
  c.p.setPen(Pluma(QColor(150, 190, 230), 1));
  c.p.setBrush(Qt::NoBrush);
  // Small air curls.
  for (double u = 6; u < c.L; u += 16) {
    for (double v = 5; v < c.T; v += 10) {
      // Curl rows are 10 px apart, and every other row shifts 8 px: v = 5 gives 0, v = 15 gives 8.
      // Each curl is an S shape 6 px wide.
      const double du = (int(v / 10) % 2) * 8;
      QPainterPath rizo(QPointF(u + du - 3, v));
      rizo.cubicTo(QPointF(u + du - 1.5, v - 2.5), QPointF(u + du + 1.5, v + 2.5), QPointF(u + du + 3, v));
      c.p.drawPath(rizo);
    }
  }
  if (!ventilada) return;
  const QColor azul(60, 120, 200);
  // A ventilated cavity adds an arrow every 22 px at mid-thickness: a 10 px shaft followed by a
  // head from u + 9 to u + 13.
  for (double u = 4; u < c.L; u += 22) {
    const double v = c.T / 2;
    c.p.setPen(Pluma(azul, 1.2));
    c.p.drawLine(QPointF(u, v), QPointF(u + 10, v));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(azul);
    c.p.drawPolygon(QPolygonF({QPointF(u + 13, v), QPointF(u + 9, v - 2.5), QPointF(u + 9, v + 2.5)}));
  }
}

void Tierra(Capa& c) {
  Rayado(c, 9, c.base.darker(135), 1);
  Puntos(c, 0.05, c.base.darker(175), 0.9);
  Puntos(c, 0.03, c.base.lighter(135), 0.8);
  c.p.setPen(Pluma(c.base.darker(170), 1));
  const int n = qMax(1, int(c.L * c.T / 50));
  for (int i = 0; i < n; ++i) {
    const QPointF m(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T));
    c.p.drawLine(m, m + QPointF(2.5, 0));
  }
}

void Piedra(Capa& c) {
  // Rows of irregular stones along the layer.
  c.p.setPen(Pluma(c.base.darker(170), 1));
  // Rows are min(T, 9) px tall. Each row starts up to 8 px before u = 0 so stones in adjacent rows
  // don't line up. Corners are inset 0.5 to 2 px, leaving irregular gaps. Because darker() with a
  // factor under 100 gives a lighter colour, shades range from slightly lighter to slightly darker
  // than the base.
  const double fila = qMin(c.T, 9.0);
  for (double v = 0; v < c.T; v += fila) {
    double u = -c.azar.Entre(0, 8);
    while (u < c.L) {
      const double largo = c.azar.Entre(7, 15);
      QPolygonF piedra({QPointF(u + c.azar.Entre(0.5, 1.5), v + c.azar.Entre(0.5, 1.5)),
                        QPointF(u + largo - c.azar.Entre(0.5, 2), v + c.azar.Entre(0.5, 1.5)),
                        QPointF(u + largo - c.azar.Entre(0.5, 1.5), v + fila - c.azar.Entre(0.5, 1.5)),
                        QPointF(u + c.azar.Entre(0.5, 2), v + fila - c.azar.Entre(0.5, 1.5))});
      c.p.setBrush(c.base.darker(int(c.azar.Entre(95, 112))));
      c.p.drawPolygon(piedra);
      u += largo;
    }
  }
}

void Granular(Capa& c) {
  c.p.setPen(Pluma(c.base.darker(165), 0.9));
  // One grain per 11 px² of area, with at least three.
  const int n = qMax(3, int(c.L * c.T / 11));
  for (int i = 0; i < n; ++i) {
    const double r = c.azar.Entre(0.8, 2.6);
    c.p.setBrush(c.base.darker(int(c.azar.Entre(98, 120))));
    c.p.drawEllipse(QPointF(c.azar.Entre(0, c.L), c.azar.Entre(0, c.T)), r, r);
  }
}

void Textil(Capa& c) {
  c.p.setPen(Pluma(c.base.darker(160), 1));
  for (double u = 2; u < c.L; u += 5) {
    for (double v = 2; v < c.T; v += 5) {
      c.p.drawLine(QPointF(u - 1.5, v - 1.5), QPointF(u + 1.5, v + 1.5));
      c.p.drawLine(QPointF(u - 1.5, v + 1.5), QPointF(u + 1.5, v - 1.5));
    }
  }
}

}  // namespace

QColor ColorBase(Textura t) {
  switch (t) {
    case Textura::LanaMineral:
      return QColor(255, 235, 170);
    case Textura::Poliestireno:
      return Qt::white;
    case Textura::Extruido:
      return QColor(180, 215, 255);
    case Textura::Espuma:
      return QColor(250, 230, 150);
    case Textura::Corcho:
      return QColor(190, 140, 90);
    case Textura::VidrioCelular:
      return QColor(155, 165, 160);
    case Textura::LadrilloHueco:
      return QColor(230, 130, 90);
    case Textura::LadrilloMacizo:
      return QColor(190, 80, 55);
    case Textura::LadrilloPerforado:
      return QColor(210, 110, 75);
    case Textura::BloqueCeramico:
      return QColor(215, 140, 90);
    case Textura::BloqueHormigon:
      return QColor(170, 170, 170);
    case Textura::Hormigon:
      return QColor(200, 200, 200);
    case Textura::HormigonArmado:
      return QColor(190, 190, 190);
    case Textura::HormigonLigero:
      return QColor(215, 215, 205);
    case Textura::Forjado:
      return QColor(210, 130, 90);
    case Textura::LosaAlveolar:
      return QColor(195, 195, 195);
    case Textura::Mortero:
      return QColor(215, 210, 200);
    case Textura::Yeso:
      return QColor(245, 240, 230);
    case Textura::PlacaYeso:
      return QColor(245, 245, 240);
    case Textura::Madera:
      return QColor(205, 160, 100);
    case Textura::Tablero:
      return QColor(215, 180, 120);
    case Textura::Metal:
      return QColor(150, 165, 185);
    case Textura::CamaraAire:
      return QColor(240, 248, 255);
    case Textura::CamaraVentilada:
      return QColor(225, 238, 255);
    case Textura::Tierra:
      return QColor(150, 112, 74);
    case Textura::Piedra:
      return QColor(190, 185, 175);
    case Textura::Granular:
      return QColor(225, 205, 160);
    case Textura::Ceramica:
      return QColor(200, 100, 60);
    case Textura::Bituminoso:
      return QColor(50, 50, 50);
    case Textura::Plastico:
      return QColor(210, 200, 230);
    case Textura::Caucho:
      return QColor(80, 80, 90);
    case Textura::Sellante:
      return QColor(230, 230, 200);
    case Textura::Textil:
      return QColor(190, 150, 200);
    case Textura::Vidrio:
      return QColor(200, 235, 245);
    case Textura::NoCodigo:
      return Qt::white;
    case Textura::SinDibujo:
      return QColor(222, 222, 222);
  }
  // This return covers any value that matches no case.
  return Qt::white;
}

void PintaTextura(QPainter& p, const QRectF& r, Textura t, QColor base, bool capasVerticales,
                  unsigned semilla) {
  // The whole call is wrapped in save/restore, so the transform, pen, brush and antialiasing set
  // by the patterns are all undone.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // The base fill uses the colour passed in, which need not be the one from ColorBase. It is drawn
  // in the caller's coordinates, before the frame change.
  p.fillRect(r, base);
  // The layer frame: u along the layer, v across it.
  const double L = capasVerticales ? r.height() : r.width();
  const double T = capasVerticales ? r.width() : r.height();
  if (capasVerticales) {
    // QTransform(0, 1, 1, 0, left, top) maps (u, v) to (left + v, top + u), so u runs down the
    // rectangle and v across it. Passing true combines it with the painter's current transform,
    // just as translate does in the other branch.
    p.setTransform(QTransform(0, 1, 1, 0, r.left(), r.top()), true);
  } else {
    p.translate(r.topLeft());
  }
  // L and T are already swapped for vertical layers, so every pattern works in the same frame.
  Capa c{p, L, T, base, Azar(semilla)};
  switch (t) {
    case Textura::LanaMineral:
      LanaMineral(c);
      break;
    case Textura::Poliestireno:
      Poliestireno(c);
      break;
    case Textura::Extruido:
      Extruido(c);
      break;
    case Textura::Espuma:
      Espuma(c);
      break;
    case Textura::Corcho:
      Corcho(c);
      break;
    case Textura::VidrioCelular:
      VidrioCelular(c);
      break;
    case Textura::LadrilloHueco:
    case Textura::LadrilloMacizo:
    case Textura::LadrilloPerforado:
    case Textura::BloqueCeramico:
      Ladrillo(c, t);
      break;
    case Textura::BloqueHormigon:
      BloqueHormigon(c);
      break;
    case Textura::Hormigon:
    case Textura::HormigonArmado:
    case Textura::HormigonLigero:
      Hormigon(c, t);
      break;
    case Textura::Forjado:
      Forjado(c);
      break;
    case Textura::LosaAlveolar:
      LosaAlveolar(c);
      break;
    case Textura::Mortero:
      Puntos(c, 0.16, base.darker(135), 0.55);
      break;
    case Textura::Yeso:
      Puntos(c, 0.05, base.darker(130), 0.6);
      break;
    case Textura::PlacaYeso:
      Puntos(c, 0.03, base.darker(125), 0.6);
      p.setPen(Pluma(QColor(150, 140, 120), 1));
      p.drawLine(QPointF(0, 0.8), QPointF(L, 0.8));
      p.drawLine(QPointF(0, T - 0.8), QPointF(L, T - 0.8));
      break;
    case Textura::Madera:
    case Textura::Tablero:
      Madera(c, t);
      break;
    case Textura::Metal:
      Rayado(c, 4, base.darker(175), 1, true);
      break;
    case Textura::CamaraAire:
      Camara(c, false);
      break;
    case Textura::CamaraVentilada:
      Camara(c, true);
      break;
    case Textura::Tierra:
      Tierra(c);
      break;
    case Textura::Piedra:
      Piedra(c);
      break;
    case Textura::Granular:
      Granular(c);
      break;
    case Textura::Ceramica:
      Rayado(c, 6, base.darker(140), 1);
      Juntas(c, 18, base.darker(210), 2);
      break;
    case Textura::Bituminoso:
      p.setPen(Pluma(QColor(120, 120, 120), 1));
      // Lines run along the layer every 3 px.
      for (double v = 1.5; v < T; v += 3) p.drawLine(QPointF(0, v), QPointF(L, v));
      break;
    case Textura::Plastico:
      p.setPen(Pluma(base.darker(135), 1));
      for (double v = 2.5; v < T; v += 5) p.drawLine(QPointF(0, v), QPointF(L, v));
      Rayado(c, 14, base.darker(120), 1);
      break;
    case Textura::Caucho:
      p.setPen(Qt::NoPen);
      p.setBrush(base.lighter(170));
      for (double u = 2; u < L; u += 5) {
        // Dots sit on a 5 px grid, with alternate rows shifted 2.5 px.
        for (double v = 2; v < T; v += 5) p.drawEllipse(QPointF(u + (int(v / 5) % 2) * 2.5, v), 0.9, 0.9);
      }
      break;
    case Textura::Sellante: {
      p.setPen(Pluma(base.darker(160), 1.2));
      QPainterPath onda(QPointF(0, T / 2));
      // The wave's amplitude is 0.6 × (T / 2 − 2) and its wavelength 2π × 3 ≈ 19 px, centred at
      // mid-thickness.
      for (double u = 0; u <= L; u += 1.5) onda.lineTo(u, T / 2 + (T / 2 - 2) * 0.6 * std::sin(u / 3));
      p.setBrush(Qt::NoBrush);
      p.drawPath(onda);
      break;
    }
    case Textura::Textil:
      Textil(c);
      break;
    case Textura::Vidrio:
      p.setPen(Pluma(QColor(120, 170, 200), 1));
      p.drawLine(QPointF(0, 0.8), QPointF(L, 0.8));
      p.drawLine(QPointF(0, T - 0.8), QPointF(L, T - 0.8));
      Rayado(c, 16, QColor(255, 255, 255), 1.5);
      break;
    case Textura::NoCodigo: {
      QPen pluma(QColor(150, 150, 150), 1, Qt::DashLine);
      p.setPen(pluma);
      // Dashed crosses fill cells max(T, 12) long, so thin layers still get cells 12 px long.
      const double paso = qMax(T, 12.0);
      for (double u = 0; u < L; u += paso) {
        p.drawLine(QPointF(u, 0), QPointF(u + paso, T));
        p.drawLine(QPointF(u + paso, 0), QPointF(u, T));
      }
      break;
    }
    case Textura::SinDibujo:
      // A grey hatch every 7 px with sparse dots.
      Rayado(c, 7, QColor(190, 190, 190), 1);
      Puntos(c, 0.02, QColor(150, 150, 150), 0.8);
      break;
  }
  p.restore();
}

}  // namespace mk
