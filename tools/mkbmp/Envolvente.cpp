// Help pictures of the envelope: roofs, floors and walls by kind, the U of a layered element,
// the thermal-bridge details of the bridge panel and the bridges integrated in a facade.
//
// Sections are drawn with the program's own layer textures (Lapiz.h), so that a layer looks
// the same here as in the composition drawings.
#include <QPainterPath>
#include <QtMath>

#include <vector>

#include "Dibujos.h"
#include "Lapiz.h"

namespace mk {

namespace {

// One layer for Capas: ini is the texture code handed to Material, and grosor is its thickness in
// pixels.
struct Capa {
  const char* ini;
  double grosor;  // px
};

// Layers side by side (vertical: left to right) or stacked (top to bottom) from r's corner;
// returns the rectangle of each layer.
std::vector<QRectF> Capas(QPainter& p, const QRectF& r, std::initializer_list<Capa> capas, bool vertical) {
  std::vector<QRectF> salida;
  double o = 0;
  for (const Capa& c : capas) {
    const QRectF rc = vertical ? QRectF(r.left() + o, r.top(), c.grosor, r.height())
                               : QRectF(r.left(), r.top() + o, r.width(), c.grosor);
    Material(p, rc, c.ini, vertical);
    salida.push_back(rc);
    o += c.grosor;
  }
  return salida;
}

// The label is inset 8 px on every side and centred; an empty name fills the room without text.
void Local(QPainter& p, const QRectF& r, const QString& nombre, const QColor& relleno = kInterior,
           double px = 14) {
  p.fillRect(r, relleno);
  if (!nombre.isEmpty()) Parrafo(p, r.adjusted(8, 8, -8, -8), nombre, px, true, kTinta, Qt::AlignCenter);
}

// A leader from a label at the right margin to a point of the drawing.
void Rotulo(QPainter& p, double y, QPointF destino, const QString& s, double x = 560, double ancho = 224) {
  Guia(p, QPointF(x - 6, y + 9), destino);
  Parrafo(p, QRectF(x, y, ancho, 80), s, 13);
}

}  // namespace

// Sky from y 40 to the ground at 450. The room (x 90–490) sits between walls at 70–90 and 490–510,
// under a 28-px slab from 272 to 300.
void DibujaCubiertaOtro(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Cubierta a espacio no habitable (techo ventilado)"));
  const double suelo = 450;
  p.fillRect(QRectF(0, 40, im.ancho, suelo - 40), kAzulClaro);
  Terreno(p, QRectF(0, suelo, im.ancho, im.alto - suelo));
  // The dwelling below, its ceiling slab, and the loft under the pitched roof.
  Local(p, QRectF(90, 300, 400, suelo - 300), QStringLiteral("Local habitable"));
  Material(p, QRectF(70, 300, 20, suelo - 300), "LP", true);
  Material(p, QRectF(490, 300, 20, suelo - 300), "LP", true);
  Capas(p, QRectF(70, 272, 440, 0), {{"MW", 10}, {"FC", 18}}, false);
  // The loft triangle is drawn before the roof band, so the band covers its sloping edges.
  // save/restore keeps the NoPen setting from reaching the later drawings.
  QPolygonF desvan({QPointF(70, 272), QPointF(290, 110), QPointF(510, 272)});
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kNoHabitable);
  p.drawPolygon(desvan);
  p.restore();
  // The roof is a band between an outer line through (290, 96) and an inner line through (290,
  // 114), 18 px thick at the ridge. It reaches x 40 and 540, beyond the walls, to form the eaves.
  QPolygonF faldon({QPointF(40, 280), QPointF(290, 96), QPointF(540, 280), QPointF(524, 284),
                    QPointF(290, 114), QPointF(56, 284)});
  Material(p, faldon, Textura::Ceramica, QColor(200, 100, 60), false);
  Texto(p, 290, 215, QStringLiteral("Espacio no habitable\nbajo cubierta"), 14, Qt::AlignCenter, true, kGris);
  // Ventilation at the eaves.
  Flecha(p, QPointF(20, 262), QPointF(100, 258), kAire, 2, 9);
  Flecha(p, QPointF(480, 258), QPointF(560, 262), kAire, 2, 9);
  Rotulo(p, 90, QPointF(420, 205),
         QStringLiteral("Cerramientos del espacio no habitable con el exterior: área y U"));
  Rotulo(p, 170, QPointF(505, 277),
         QStringLiteral("Cubierta a espacio no habitable: el forjado entre el local y el "
                        "espacio no habitable (área y U)"));
  Rotulo(p, 270, QPointF(470, 262),
         QStringLiteral("Techo ventilado: la cámara bajo cubierta comunica con el exterior"));
}

void DibujaTechoInclinado(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Cubiertas inclinadas"));
  const double suelo = 400;
  for (int caso = 0; caso < 2; ++caso) {
    // Two panels 350 px wide, at x 30 and 420, with a 40-px gap between them.
    const double x0 = 30 + caso * 390, ancho = 350;
    p.fillRect(QRectF(x0, 60, ancho, suelo - 60), kAzulClaro);
    Terreno(p, QRectF(x0, suelo, ancho, 30));
    const double muro = 250;  // top of the walls
    Material(p, QRectF(x0 + 30, muro, 16, suelo - muro), "LP", true);
    Material(p, QRectF(x0 + ancho - 46, muro, 16, suelo - muro), "LP", true);
    const QPointF cumbre(x0 + ancho / 2, 100);
    // Case 0: the room polygon rises to 24 px below the ridge, the inner face of the inclined
    // slab. The slab band is drawn after it, between the line through the ridge and the line
    // through cumbre + 24, so it covers the room's upper edges.
    if (caso == 0) {
      // The slab itself is inclined: the room reaches up to it.
      QPolygonF local({QPointF(x0 + 46, suelo), QPointF(x0 + 46, muro), cumbre + QPointF(0, 24),
                       QPointF(x0 + ancho - 46, muro), QPointF(x0 + ancho - 46, suelo)});
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(kInterior);
      p.drawPolygon(local);
      p.restore();
      QPolygonF losa({QPointF(x0 + 20, muro + 6), cumbre, QPointF(x0 + ancho - 20, muro + 6),
                      QPointF(x0 + ancho - 44, muro + 8), cumbre + QPointF(0, 24),
                      QPointF(x0 + 44, muro + 8)});
      Material(p, losa, Textura::HormigonArmado, QColor(195, 195, 195), false);
      Texto(p, x0 + ancho / 2, 320, QStringLiteral("Local habitable"), 14, Qt::AlignCenter, true);
    } else {
      // A pitched roof on a horizontal slab: the loft is an air gap of the roof.
      Local(p, QRectF(x0 + 46, muro, ancho - 92, suelo - muro), QStringLiteral("Local habitable"));
      // Case 1: the slab layers (8 + 12 px) run from y 230 to 250, ending exactly on the wall
      // tops. The air gap triangle then runs from the slab up to 14 px below the ridge, where the
      // 14-px roof band starts.
      Capas(p, QRectF(x0 + 30, muro - 20, ancho - 60, 0), {{"MW", 8}, {"FC", 12}}, false);
      QPolygonF camara(
          {QPointF(x0 + 30, muro - 20), cumbre + QPointF(0, 14), QPointF(x0 + ancho - 30, muro - 20)});
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(236, 244, 252));
      p.drawPolygon(camara);
      p.restore();
      QPolygonF faldon({QPointF(x0 + 10, muro - 14), cumbre, QPointF(x0 + ancho - 10, muro - 14),
                        QPointF(x0 + ancho - 28, muro - 12), cumbre + QPointF(0, 14),
                        QPointF(x0 + 28, muro - 12)});
      Material(p, faldon, Textura::Ceramica, QColor(200, 100, 60), false);
      Texto(p, x0 + ancho / 2, muro - 50, QStringLiteral("cámara"), 12, Qt::AlignCenter, false, kGris);
    }
    // The title and the rule text change with the case; the title sits in the sky at y 66 and the
    // rule below the ground at y 436.
    const QString titulo = caso == 0 ? QStringLiteral("Cubierta inclinada sobre forjado inclinado")
                                     : QStringLiteral("Cubierta inclinada sobre forjado horizontal");
    const QString regla = caso == 0 ? QStringLiteral(
                                          "Se introduce como cubierta inclinada, con la orientación de "
                                          "cada faldón.")
                                    : QStringLiteral(
                                          "Se introduce como cubierta horizontal: área del forjado "
                                          "horizontal; la cámara, con la altura media del espacio.");
    Texto(p, x0 + ancho / 2, 66, titulo, 14, Qt::AlignHCenter | Qt::AlignTop, true);
    Parrafo(p, QRectF(x0, 436, ancho, 60), regla, 13, false, kTinta, Qt::AlignHCenter | Qt::AlignTop);
  }
}

void DibujaSueloTerreno(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Suelos en contacto con el terreno: profundidad"));
  for (int caso = 0; caso < 2; ++caso) {
    const double x0 = 30 + caso * 390, ancho = 350;
    const double cota0 = 230;
    // Case 0 puts the floor on grade (z = 0); case 1 puts it 110 px lower, at 340, so only case 1
    // draws the z dimension.
    const double suelo = caso == 0 ? cota0 : 340;
    p.fillRect(QRectF(x0, 60, ancho, cota0 - 60), kAzulClaro);
    Terreno(p, QRectF(x0, cota0, ancho, 440 - cota0));
    // The room is filled after the ground, so it looks dug into it. In case 1 its top (210) stays
    // 20 px above grade, like a basement that rises above the terrain.
    const QRectF local(x0 + 90, suelo - 130, 170, 130);
    p.fillRect(local, kInterior);
    Material(p, QRectF(local.left() - 16, local.top(), 16, local.height() + 20), "HA", true);
    Material(p, QRectF(local.right(), local.top(), 16, local.height() + 20), "HA", true);
    Capas(p, QRectF(local.left(), suelo, local.width(), 0), {{"SC", 14}, {"GR", 10}}, false);
    Texto(p, local.center().x(), local.center().y(), QStringLiteral("Local"), 14, Qt::AlignCenter, true);
    p.save();
    p.setPen(QPen(kCota, 1, Qt::DashLine));
    p.drawLine(QPointF(x0, cota0), QPointF(x0 + ancho, cota0));
    p.restore();
    Texto(p, x0 + 6, cota0 - 4, QStringLiteral("Cota 0"), 12, Qt::AlignLeft | Qt::AlignBottom, true, kCota);
    if (caso == 1) Cota(p, QPointF(x0 + 50, cota0), QPointF(x0 + 50, suelo), QStringLiteral("z"), 14);
    Texto(p, x0 + ancho / 2, 66,
          caso == 0 ? QStringLiteral("Solera a nivel del terreno: z = 0")
                    : QStringLiteral("Sótano: suelo a z metros"),
          14, Qt::AlignHCenter | Qt::AlignTop, true);
  }
  Parrafo(
      p, QRectF(30, 446, 740, 50),
      QStringLiteral(
          "Profundidad del suelo: distancia entre la cota 0 (el terreno exterior) y la cota donde está "
          "el suelo (valor positivo). El perímetro es el del suelo en contacto con el ambiente exterior."),
      13);
}

void DibujaMuroTerreno(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Muros en contacto con el terreno: profundidad"));
  // cara is the outer face of the buried wall at x 300. The wall layers (4 + 10 + 20 px) end at
  // 334, which is where the room starts, and the floor layer sits under it from fondo down.
  const double cota0 = 170, fondo = 420, cara = 300;
  p.fillRect(QRectF(0, 40, cara, cota0 - 40), kAzulClaro);
  Terreno(p, QRectF(0, cota0, cara, fondo + 30 - cota0));
  Local(p, QRectF(cara + 34, 120, 190, fondo - 120), QStringLiteral("Local (sótano o semisótano)"));
  Capas(p, QRectF(cara, 60, 0, fondo - 60), {{"BT", 4}, {"XP", 10}, {"HA", 20}}, true);
  Capas(p, QRectF(cara, fondo, 224, 0), {{"SC", 16}}, false);
  // The z dimension runs from grade (170) down to the wall's base (420), on the soil side of the
  // wall.
  Cota(p, QPointF(250, cota0), QPointF(250, fondo), QStringLiteral("z"), 14);
  Texto(p, 20, cota0 - 4, QStringLiteral("Cota 0 (terreno exterior)"), 12, Qt::AlignLeft | Qt::AlignBottom,
        true, kCota);
  Rotulo(p, 250, QPointF(cara + 14, 300), QStringLiteral("Muro en contacto con el terreno"), 560, 220);
  Parrafo(
      p, QRectF(20, 456, 760, 40),
      QStringLiteral("Profundidad del muro: distancia entre la cota 0 y la base del muro (valor positivo)."),
      13);
}

void DibujaPlanoFachada(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Área fuera del 1º plano de fachada"));
  // A plan with a courtyard open to the south and a set-back corner.
  const QPolygonF planta({QPointF(80, 80), QPointF(460, 80), QPointF(460, 380), QPointF(330, 380),
                          QPointF(330, 250), QPointF(210, 250), QPointF(210, 380), QPointF(140, 380),
                          QPointF(140, 330), QPointF(80, 330)});
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kInterior);
  p.drawPolygon(planta);
  p.restore();
  // The envelope stretched around the building: the first facade plane.
  const QPolygonF film(
      {QPointF(72, 72), QPointF(468, 72), QPointF(468, 388), QPointF(140, 388), QPointF(72, 330)});
  p.save();
  p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(film);
  p.restore();
  const QColor primero(40, 110, 210), fuera(220, 110, 30);
  // Each wall is a 6-px line with square caps, so consecutive segments meet without gaps at the
  // corners.
  auto muro = [&](QPointF a, QPointF b, const QColor& c) {
    p.save();
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    p.restore();
  };
  // The first five walls are the ones the film touches (blue). The last five line the two notches
  // and are drawn in orange as outside the first plane.
  muro(QPointF(80, 80), QPointF(460, 80), primero);
  muro(QPointF(460, 80), QPointF(460, 380), primero);
  muro(QPointF(460, 380), QPointF(330, 380), primero);
  muro(QPointF(210, 380), QPointF(140, 380), primero);
  muro(QPointF(80, 80), QPointF(80, 330), primero);
  muro(QPointF(330, 380), QPointF(330, 250), fuera);
  muro(QPointF(330, 250), QPointF(210, 250), fuera);
  muro(QPointF(210, 250), QPointF(210, 380), fuera);
  muro(QPointF(140, 380), QPointF(140, 330), fuera);
  muro(QPointF(140, 330), QPointF(80, 330), fuera);
  Texto(p, 270, 160, QStringLiteral("Edificio (planta)"), 15, Qt::AlignCenter, true);
  Texto(p, 270, 320, QStringLiteral("Patio abierto"), 13, Qt::AlignCenter, false, kGris);
  Norte(p, QPointF(40, 110), 30);
  // The legend at x 500 uses 26×8 colour swatches and, for the film, a dashed line in the same pen
  // as the film.
  p.fillRect(QRectF(500, 80, 26, 8), primero);
  Parrafo(p, QRectF(536, 72, 250, 60), QStringLiteral("Muros en el 1º plano de fachada"), 14, true);
  p.fillRect(QRectF(500, 140, 26, 8), fuera);
  Parrafo(p, QRectF(536, 132, 250, 60), QStringLiteral("Muros fuera del 1º plano (retranqueados)"), 14, true);
  p.save();
  p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::DashLine));
  p.drawLine(QPointF(500, 204), QPointF(526, 204));
  p.restore();
  Parrafo(p, QRectF(536, 194, 250, 60), QStringLiteral("Lámina tensa que envuelve el edificio"), 14, true);
  Parrafo(p, QRectF(500, 260, 286, 220),
          QStringLiteral(
              "El área fuera del 1º plano de fachada es la de los muros retranqueados, que la propia forma "
              "del edificio sombrea en algún momento del año: la que no tocaría una lámina tensa que "
              "envolviera el edificio. Se indica por orientaciones."),
          13);
}

void DibujaMuroOtro(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Muros a local no habitable"));
  // Plan: the dwelling on the left, the unconditioned space (garage, storage) on the right.
  p.fillRect(QRectF(0, 40, im.ancho, 440), kAzulClaro);
  // Plan view: the dwelling spans x 60–310 and the unconditioned space 330–530. They share the
  // partition at 310–330, drawn with a texture code different from the outer walls.
  Local(p, QRectF(60, 90, 250, 300), QStringLiteral("Local habitable"));
  Local(p, QRectF(330, 90, 200, 300), QStringLiteral("Local no habitable\n(garaje, trastero)"), kNoHabitable);
  Material(p, QRectF(40, 70, 510, 20), "LP", false);
  Material(p, QRectF(40, 390, 290, 20), "LP", false);
  Material(p, QRectF(40, 90, 20, 300), "LP", true);
  Material(p, QRectF(310, 90, 20, 300), "LH", true);
  Material(p, QRectF(330, 390, 220, 20), "BH", false);
  // The far wall of the space (530–550) is drawn with the concrete texture directly. The grey
  // strip beyond it (550–590) stands for the neighbouring building.
  Material(p, QRectF(530, 90, 20, 300), Textura::Hormigon, QColor(200, 200, 200), true);
  // The neighbour beside the space: a party wall, not counted.
  p.fillRect(QRectF(550, 60, 40, 360), QColor(225, 225, 225));
  Texto(p, 570, 240, QStringLiteral("Otro\nedificio"), 11, Qt::AlignCenter, false, kGris);
  // The labels sit at x 610, 176 wide, to the right of the neighbour strip, so their leaders cross
  // it.
  Rotulo(p, 110, QPointF(320, 200), QStringLiteral("Muro a local no habitable: área y U"), 610, 176);
  Rotulo(p, 200, QPointF(440, 400),
         QStringLiteral("Cerramientos del local no habitable con el exterior: área y U"), 610, 176);
  Rotulo(p, 320, QPointF(540, 300), QStringLiteral("Muros a otros edificios o al terreno: no se consideran"),
         610, 176);
  Texto(p, 20, 460, QStringLiteral("Exterior"), 14, Qt::AlignLeft | Qt::AlignVCenter, true, kFrio);
}

void DibujaSueloOtro(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Suelos sobre local no habitable"));
  const double suelo = 420;
  p.fillRect(QRectF(0, 40, im.ancho, suelo - 40), kAzulClaro);
  Terreno(p, QRectF(0, suelo, im.ancho, im.alto - suelo));
  Local(p, QRectF(80, 90, 420, 150), QStringLiteral("Local habitable"));
  Material(p, QRectF(60, 90, 20, 150), "LP", true);
  Material(p, QRectF(500, 90, 20, 150), "LP", true);
  // The floor layers (6 + 6 + 8 + 18 px) run from y 240 to 278, where the garage below begins.
  Capas(p, QRectF(60, 240, 460, 0), {{"BA", 6}, {"MC", 6}, {"XP", 8}, {"FC", 18}}, false);
  Local(p, QRectF(80, 278, 420, suelo - 278), QStringLiteral("Local no habitable (garaje)"), kNoHabitable);
  Material(p, QRectF(60, 278, 20, suelo - 278), "BH", true);
  Material(p, QRectF(500, 278, 20, suelo - 278), "BH", true);
  Rotulo(p, 150, QPointF(470, 255), QStringLiteral("Suelo sobre local no habitable: área y U"), 560, 224);
  Rotulo(p, 250, QPointF(510, 330),
         QStringLiteral("Cerramientos del local no habitable con el exterior: área y U"), 560, 224);
  Rotulo(p, 350, QPointF(300, 430),
         QStringLiteral("Contacto con el terreno o con otros locales: no se considera"), 560, 224);
}

void DibujaCubiertaHz(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Cubierta horizontal al exterior"));
  p.fillRect(QRectF(0, 40, im.ancho, 440), kAzulClaro);
  const double x0 = 40, ancho = 480, arriba = 200;
  // The roof layers from y 200 add up to 84 px (14 + 5 + 16 + 18 + 26 + 5), so the room starts at
  // 284 and runs to 430.
  const std::vector<QRectF> capas =
      Capas(p, QRectF(x0, arriba, ancho, 0),
            {{"GR", 14}, {"BM", 5}, {"XP", 16}, {"HL", 18}, {"FC", 26}, {"EY", 5}}, false);
  Local(p, QRectF(x0 + 20, capas.back().bottom(), ancho - 40, 430 - capas.back().bottom()),
        QStringLiteral("Local habitable"));
  Material(p, QRectF(x0, capas.back().bottom(), 20, 430 - capas.back().bottom()), "LP", true);
  Material(p, QRectF(x0 + ancho - 20, capas.back().bottom(), 20, 430 - capas.back().bottom()), "LP", true);
  const char* const nombres[] = {"Grava",   "Impermeabilización", "Aislante (XPS)", "Formación de pendientes",
                                 "Forjado", "Enlucido de yeso"};
  // One label per layer, stacked 34 px apart from y 150. Each leader points at its layer's centre,
  // near the right end of the roof (x 490). nombres[i] names capas[i], so both lists must keep the
  // same order and count.
  for (int i = 0; i < 6; ++i) {
    Rotulo(p, 150 + i * 34, QPointF(x0 + ancho - 30, capas[size_t(i)].center().y()),
           QString::fromUtf8(nombres[i]), 580, 200);
  }
  // Solar collectors on the roof and the area they keep in shade.
  for (int i = 0; i < 3; ++i) {
    // Three collectors at x 100, 190 and 280, each a thin parallelogram rising 48 px from the roof
    // to the right.
    const double x = x0 + 60 + i * 90;
    QPolygonF panel({QPointF(x, arriba - 2), QPointF(x + 60, arriba - 50), QPointF(x + 66, arriba - 44),
                     QPointF(x + 8, arriba - 2)});
    p.save();
    p.setPen(QPen(QColor(60, 60, 90), 1));
    p.setBrush(QColor(70, 90, 150));
    p.drawPolygon(panel);
    p.restore();
  }
  // The shade strip covers x 100–350 just above the roof, the span from the first panel's foot to
  // the end of the last (280 + 66 = 346).
  p.fillRect(QRectF(x0 + 60, arriba - 4, 250, 3), QColor(90, 90, 90, 120));
  // The y works out to 188, 12 px above the roof. The unlabelled dimension spans x 100–356 under
  // the text above.
  Cota(p, QPointF(x0 + 60, arriba + 100 - 112), QPointF(x0 + 316, arriba + 100 - 112), QString());
  Parrafo(p, QRectF(x0 + 60, 90, 260, 60),
          QStringLiteral("Área en sombra (siempre sombreada, p. ej. bajo captadores)"), 13, true, kCota);
}

void DibujaSueloExterior(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Suelo en contacto con el aire exterior"));
  const double suelo = 430;
  p.fillRect(QRectF(0, 40, im.ancho, suelo - 40), kAzulClaro);
  Terreno(p, QRectF(0, suelo, im.ancho, im.alto - suelo));
  Local(p, QRectF(80, 90, 440, 170), QStringLiteral("Local habitable"));
  Material(p, QRectF(60, 90, 20, 170), "LP", true);
  Material(p, QRectF(520, 90, 20, 170), "LP", true);
  // The floor layers (6 + 6 + 22 + 8 + 5 px) run from y 260 to 307. The pillars then go from that
  // bottom face down to the ground at 430, leaving the porch open between them.
  const std::vector<QRectF> capas =
      Capas(p, QRectF(60, 260, 480, 0), {{"BA", 6}, {"MC", 6}, {"FC", 22}, {"MW", 8}, {"PL", 5}}, false);
  // Pillars over an open porch.
  for (double x : {70.0, 290.0, 510.0})
    Material(p, QRectF(x, capas.back().bottom(), 20, suelo - capas.back().bottom()), "HA", true);
  Texto(p, 300, 370, QStringLiteral("Soportal abierto (aire exterior)"), 14, Qt::AlignCenter, true, kFrio);
  Rotulo(p, 230, QPointF(500, 290),
         QStringLiteral("Suelo al exterior: su cara inferior está en contacto con el aire "
                        "exterior (soportales, pasos, voladizos)"),
         570, 214);
}

void DibujaAyudaU(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Cálculo de la transmitancia térmica U"));
  // The formula box heads the picture on the left; the section below it and the two tables on the
  // right illustrate its terms.
  Caja(p, QRectF(20, 56, 360, 52), QStringLiteral("U = 1 / ( Rsi + Σ e/λ + Rse )"), Qt::white, 20, true,
       kAzul);
  // A wall section with its layers, exterior on the left.
  const double arriba = 150, alto = 250;
  p.fillRect(QRectF(20, arriba, 70, alto), kAzulClaro);
  // The wall layers from x 90 add up to 136 px, ending at 226. The interior strip 226–286 follows,
  // with Rsi centred in it at 256 and Rse centred in the exterior strip at 55.
  const std::vector<QRectF> capas =
      Capas(p, QRectF(90, arriba, 0, alto),
            {{"MC", 10}, {"LP", 46}, {"CA", 18}, {"MW", 26}, {"LH", 28}, {"EY", 8}}, true);
  p.fillRect(QRectF(capas.back().right(), arriba, 60, alto), kInterior);
  Texto(p, 24, arriba + 6, QStringLiteral("Exterior"), 12, Qt::AlignLeft | Qt::AlignTop, true, kFrio);
  Texto(p, capas.back().right() + 4, arriba + 6, QStringLiteral("Interior"), 12, Qt::AlignLeft | Qt::AlignTop,
        true, kCalor);
  Texto(p, 55, arriba + alto / 2, QStringLiteral("Rse"), 14, Qt::AlignCenter, true, kFrio);
  Texto(p, capas.back().right() + 30, arriba + alto / 2, QStringLiteral("Rsi"), 14, Qt::AlignCenter, true,
        kCalor);
  // The dimension lies under the second layer (x 100–146), 12 px below the section, and stands for
  // one layer's thickness and conductivity.
  Cota(p, QPointF(capas[1].left(), arriba + alto + 12), QPointF(capas[1].right(), arriba + alto + 12),
       QStringLiteral("e, λ"), 12);
  Parrafo(
      p, QRectF(20, arriba + alto + 40, 360, 60),
      QStringLiteral("e: espesor de cada capa (m); λ: conductividad (W/mK). En una cámara de aire se toma su "
                     "resistencia térmica."),
      12);
  // Surface resistances and air gaps.
  Texto(p, 420, 56, QStringLiteral("Resistencias superficiales (m²K/W)"), 14, Qt::AlignLeft | Qt::AlignTop,
        true, kAzul);
  const char* const filas[][3] = {{"Elemento", "Rse", "Rsi"},
                                  {"Pared exterior", "0,04", "0,13"},
                                  {"Pared a otro local", "0,13", "0,13"},
                                  {"Pared en contacto con el terreno", "-", "0,13"},
                                  {"Cubierta exterior", "0,04", "0,10"},
                                  {"Cubierta a otro local", "0,10", "0,10"},
                                  {"Suelo exterior", "0,04", "0,17"},
                                  {"Suelo a otro local o vacío sanitario", "0,17", "0,17"},
                                  {"Suelo en contacto con el terreno", "-", "0,17"}};
  // Nine rows of 24 px from y 80, the first being the header, ending at 296. The header is shaded,
  // odd rows are white and even rows light, so the count here must match the 9 rows of filas.
  for (int f = 0; f < 9; ++f) {
    const double y = 80 + f * 24;
    p.fillRect(QRectF(420, y, 360, 24),
               f == 0 ? QColor(220, 228, 243) : (f % 2 ? Qt::white : QColor(246, 248, 252)));
    Texto(p, 426, y + 12, QString::fromUtf8(filas[f][0]), 12, Qt::AlignLeft | Qt::AlignVCenter, f == 0);
    Texto(p, 690, y + 12, QString::fromUtf8(filas[f][1]), 12, Qt::AlignHCenter | Qt::AlignVCenter, f == 0);
    Texto(p, 750, y + 12, QString::fromUtf8(filas[f][2]), 12, Qt::AlignHCenter | Qt::AlignVCenter, f == 0);
  }
  Texto(p, 420, 312, QStringLiteral("Cámaras de aire sin ventilar (m²K/W)"), 14, Qt::AlignLeft | Qt::AlignTop,
        true, kAzul);
  const char* const camaras[][4] = {{"Espesor (mm)", "10", "20", "≥ 50"},
                                    {"Vertical (muros)", "0,15", "0,17", "0,18"},
                                    {"Horizontal", "0,15", "0,16", "0,16"}};
  // Three rows from y 336 to 408; the values sit in columns at x 600, 666 and 732, 66 px apart.
  for (int f = 0; f < 3; ++f) {
    const double y = 336 + f * 24;
    p.fillRect(QRectF(420, y, 360, 24),
               f == 0 ? QColor(220, 228, 243) : (f % 2 ? Qt::white : QColor(246, 248, 252)));
    Texto(p, 426, y + 12, QString::fromUtf8(camaras[f][0]), 12, Qt::AlignLeft | Qt::AlignVCenter, f == 0);
    for (int c = 1; c < 4; ++c) {
      Texto(p, 600 + (c - 1) * 66, y + 12, QString::fromUtf8(camaras[f][c]), 12,
            Qt::AlignHCenter | Qt::AlignVCenter, f == 0);
    }
  }
  Parrafo(p, QRectF(420, 414, 360, 70),
          QStringLiteral(
              "Cámara ligeramente ventilada: la mitad de estos valores. Cámara muy ventilada: se desprecian "
              "las capas exteriores a ella."),
          12);
}

// ---- Thermal-bridge details ------------------------------------------------------------------

namespace {

// Slab fronts in section: exterior on the left, the slab entering from the right.
void FrenteForjado(QPainter& p, PuenteTipo t) {
  // Each detail is drawn in a 230×150 tile: exterior on the left up to x 60, interior from x 132,
  // and the slab between y 62 and 88.
  p.fillRect(QRectF(0, 0, 60, 150), kAzulClaro);
  p.fillRect(QRectF(132, 0, 98, 150), kInterior);
  const double losaArriba = 62, losaAbajo = 88;
  // With continuous insulation, the insulation runs the full height at 44–60, the wall is a single
  // 40-px leaf (60–100) and the slab passes through it. The early return skips the layered wall
  // drawn for the other two kinds.
  if (t == AislamientoContinuo) {
    Material(p, QRectF(44, 0, 16, 150), "EP", true);
    Material(p, QRectF(60, 0, 40, losaArriba), "LP", true);
    Material(p, QRectF(60, losaAbajo, 40, 150 - losaAbajo), "LP", true);
    Material(p, QRectF(60, losaArriba, 170, losaAbajo - losaArriba), "HA", false);
    return;
  }
  for (const QRectF& r : {QRectF(60, 0, 72, losaArriba), QRectF(60, losaAbajo, 72, 150 - losaAbajo)}) {
    // The wall layers add up to 72 px (26 + 14 + 8 + 16 + 8), spanning x 60–132 and meeting the
    // interior exactly, above and below the slab.
    Capas(p, r, {{"LP", 26}, {"MW", 14}, {"CA", 8}, {"LH", 16}, {"EY", 8}}, true);
  }
  // The insulated front places 10 + 12 px of facing and insulation at the slab edge and starts the
  // slab at 82. The uninsulated front runs the slab out to x 60 and draws a heat-flow arrow along
  // it, from the interior to the exterior.
  if (t == FrenteForjadoAislado) {
    Material(p, QRectF(60, losaArriba, 10, losaAbajo - losaArriba), "CR", true);
    Material(p, QRectF(70, losaArriba, 12, losaAbajo - losaArriba), "XP", true);
    Material(p, QRectF(82, losaArriba, 148, losaAbajo - losaArriba), "HA", false);
  } else {
    Material(p, QRectF(60, losaArriba, 170, losaAbajo - losaArriba), "HA", false);
    FlujoCalor(p, QPointF(190, 75), QPointF(30, 75));
  }
}

// Window jambs in plan: interior at the top, the frame at the right.
void Jamba(QPainter& p, PuenteTipo t) {
  // Plan view: interior strip y 0–24, exterior strip 124–150. The wall runs from x 10 to fin =
  // 140, and the frame sits at fin.
  p.fillRect(QRectF(0, 0, 230, 24), kInterior);
  p.fillRect(QRectF(0, 124, 230, 26), kAzulClaro);
  const double fin = 140;
  if (t == VentanaSinAislamiento) {
    Material(p, QRectF(10, 24, fin - 10, 100), Textura::BloqueCeramico, QColor(215, 140, 90), false);
  } else {
    Material(p, QRectF(10, 24, fin - 10, 26), "LH", false);
    // In the folded-leaf kind, the insulation stops 32 px short (at x 108) and the outer leaf
    // fills 108–140 at the same height, reaching the frame.
    Material(p, QRectF(10, 50, fin - 10 - (t == VentanaNoAislContinuoMarco ? 32 : 0), 22), "MW", false);
    Material(p, QRectF(10, 72, fin - 10, 52), "LP", false);
    if (t == VentanaNoAislContinuoMarco) Material(p, QRectF(fin - 32, 50, 32, 22), "LP", false);
  }
  p.save();
  p.setPen(QPen(QColor(70, 70, 70), 1.2));
  p.setBrush(QColor(235, 235, 235));
  // The frame is 16×28 px, lower (top at 60) on the single block wall than on the layered ones
  // (48). The glass runs 8 px thick from the frame's right edge to the tile's edge.
  const QRectF marco(fin, t == VentanaSinAislamiento ? 60 : 48, 16, 28);
  p.drawRect(marco);
  p.setBrush(kVidrio);
  p.drawRect(QRectF(marco.right(), marco.top() + 10, 230 - marco.right(), 8));
  p.restore();
  // Every kind but insulation up to the frame gets a vertical heat-flow arrow at x 128, crossing
  // from the interior to the exterior.
  if (t != VentanaAislContinuoMarco) FlujoCalor(p, QPointF(fin - 12, 6), QPointF(fin - 12, 142));
}

// Pillars in plan: interior at the top.
void Pilar(QPainter& p, PuenteTipo t) {
  p.fillRect(QRectF(0, 0, 230, 24), kInterior);
  p.fillRect(QRectF(0, 126, 230, 24), kAzulClaro);
  // The wall on both sides of the pillar.
  for (const QRectF& r : {QRectF(0, 24, 80, 0), QRectF(150, 24, 80, 0)}) {
    // The wall on each side of the pillar is 80 px wide, and its layers run down from y 24.
    Capas(p, r, {{"EY", 6}, {"LH", 22}, {"MW", 16}, {"LP", 40}, {"MC", 6}}, false);
  }
  // The pillar spans x 80–150. Insulated outside: concrete 24–90, insulation 90–104, render
  // 104–126, with no arrow. Insulated inside: board, insulation, then concrete to 126, with a
  // paler arrow. Uninsulated: concrete to 104 and render, with the full arrow.
  if (t == PilarAisladoExterior) {
    Material(p, QRectF(80, 24, 70, 66), "HA", false);
    Material(p, QRectF(80, 90, 70, 14), "MW", false);
    Material(p, QRectF(80, 104, 70, 22), "RA", false);
  } else if (t == PilarAisladoInterior) {
    Material(p, QRectF(80, 24, 70, 14), "PL", false);
    Material(p, QRectF(80, 38, 70, 12), "MW", false);
    Material(p, QRectF(80, 50, 70, 76), "HA", false);
    FlujoCalor(p, QPointF(115, 10), QPointF(115, 142), QColor(240, 170, 150));
  } else {
    Material(p, QRectF(80, 24, 70, 80), "HA", false);
    Material(p, QRectF(80, 104, 70, 22), "RA", false);
    FlujoCalor(p, QPointF(115, 10), QPointF(115, 142));
  }
}

// The junction of a ground floor and the facade, in section: exterior on the left.
void EncuentroTerreno(QPainter& p) {
  p.fillRect(QRectF(0, 0, 70, 90), kAzulClaro);
  Terreno(p, QRectF(0, 90, 70, 60));
  Terreno(p, QRectF(70, 118, 160, 32));
  p.fillRect(QRectF(126, 0, 104, 88), kInterior);
  // The wall layers (30 + 14 + 12 px) from x 70 end at 126, where the interior starts. The floor
  // layers (6 + 6 + 18) from y 88 end at 118, on the soil laid under the floor.
  Capas(p, QRectF(70, 0, 0, 88), {{"LP", 30}, {"MW", 14}, {"LH", 12}}, true);
  Capas(p, QRectF(70, 88, 160, 0), {{"BA", 6}, {"MC", 6}, {"SC", 18}}, false);
  FlujoCalor(p, QPointF(160, 72), QPointF(30, 124));
}

// Each case calls one of the four tile drawings; the three slab, jamb and pillar kinds pass t on
// to choose their variant.
void DibujaDetalle(QPainter& p, PuenteTipo t) {
  switch (t) {
    case FrenteForjadoNoAislado:
    case FrenteForjadoAislado:
    case AislamientoContinuo:
      FrenteForjado(p, t);
      return;
    case VentanaSinAislamiento:
    case VentanaAislContinuoMarco:
    case VentanaNoAislContinuoMarco:
      Jamba(p, t);
      return;
    case PilarNoAislado:
    case PilarAisladoExterior:
    case PilarAisladoInterior:
      Pilar(p, t);
      return;
    case PuenteTerrenoNormal:
      EncuentroTerreno(p);
      return;
  }
}

const char* TituloDetalle(PuenteTipo t) {
  switch (t) {
    case FrenteForjadoNoAislado:
      return "Frente de forjado no aislado";
    case FrenteForjadoAislado:
      return "Frente de forjado aislado";
    case AislamientoContinuo:
      return "Aislamiento continuo exterior";
    case VentanaSinAislamiento:
      return "Jamba: fachada sin aislamiento";
    case VentanaAislContinuoMarco:
      return "Jamba: aislamiento hasta el marco";
    case VentanaNoAislContinuoMarco:
      return "Jamba: hoja exterior doblada";
    case PilarNoAislado:
      return "Pilar no aislado";
    case PilarAisladoExterior:
      return "Pilar aislado por el exterior";
    case PilarAisladoInterior:
      return "Pilar aislado por el interior";
    case PuenteTerrenoNormal:
      return "Encuentro de fachada con solera";
  }
  // A PuenteTipo not listed above gets an empty title.
  return "";
}

}  // namespace

void DibujaPuenteDetalle(QPainter& p, const Imagen& im) {
  // im.p1 selects the detail. The clip keeps the tile above the title band, and restore removes
  // the clip before the band is filled.
  const PuenteTipo t = static_cast<PuenteTipo>(im.p1);
  p.save();
  p.setClipRect(QRectF(0, 0, im.ancho, 150));
  DibujaDetalle(p, t);
  p.restore();
  // The blue band from y 150 to the bottom carries the title, centred at y 160 in white.
  p.fillRect(QRectF(0, 150, im.ancho, im.alto - 150), kAzul);
  Texto(p, im.ancho / 2.0, 160, QString::fromUtf8(TituloDetalle(t)), 11, Qt::AlignCenter, true, Qt::white);
}

void DibujaPuenteGenerico(QPainter& p, const Imagen& im) {
  static const PuenteTipo kRepresentante[] = {FrenteForjadoNoAislado, VentanaAislContinuoMarco,
                                              PilarNoAislado, PuenteTerrenoNormal};
  static const char* const kElemento[] = {"Frentes de forjado", "Contorno de huecos", "Pilares",
                                          "Encuentro con el terreno"};
  // p1 is clamped to 0–3 so it always indexes the two four-entry tables; p1 = 7 picks entry 3, the
  // ground junction.
  const int e = qBound(0, im.p1, 3);
  p.save();
  p.setClipRect(QRectF(0, 0, im.ancho, 150));
  DibujaDetalle(p, kRepresentante[e]);
  // White at alpha 150 over the clipped detail fades it, so the stamp drawn next stands out.
  p.fillRect(QRectF(0, 0, im.ancho, 150), QColor(255, 255, 255, 150));
  p.restore();
  const QRectF sello(35, 44, 160, 60);
  // p2 == 1 selects the default-values text; any other value selects the user-value text.
  Caja(p, sello,
       im.p2 == 1 ? QStringLiteral("ψ: valores por\ndefecto (LIDER)")
                  : QStringLiteral("ψ: valor fijado\npor el usuario"),
       QColor(255, 255, 255, 235), 13, true, kAzul);
  p.fillRect(QRectF(0, 150, im.ancho, im.alto - 150), kAzul);
  Texto(p, im.ancho / 2.0, 160, QString::fromUtf8(kElemento[e]), 11, Qt::AlignCenter, true, Qt::white);
}

void DibujaExplicacionPuentes(QPainter& p, const Imagen& im) {
  Cabecera(p, im.ancho, QStringLiteral("Puentes térmicos integrados en la fachada"));
  // A facade of three storeys: slab fronts, pillars, window contours and shutter boxes.
  const QRectF fachada(30, 70, 440, 390);
  p.fillRect(fachada, QColor(236, 222, 204));
  const QColor forjado(120, 120, 120), pilar(200, 80, 60), contorno(40, 130, 210), caja(230, 170, 30);
  const double planta = 130;
  // Four slab bands at the top of each storey and at the base. The last one is moved 12 px up
  // (448–460) so it stays inside the facade.
  for (int f = 0; f <= 3; ++f)
    p.fillRect(QRectF(fachada.left(), fachada.top() + f * planta - (f == 3 ? 12 : 0), fachada.width(), 12),
               forjado);
  // Three 24-px pillars over the full height: at the left edge, centred (centre − 12) and at the
  // right edge (right − 24).
  for (double x : {fachada.left(), fachada.center().x() - 12, fachada.right() - 24}) {
    p.fillRect(QRectF(x, fachada.top(), 24, fachada.height()), pilar);
  }
  for (int f = 0; f < 3; ++f) {
    for (int c = 0; c < 2; ++c) {
      // Two windows per storey, at x 100 and 320, 46 px below the slab line. The contour extends
      // 10 px at the sides and bottom and 26 px at the top to enclose the shutter box. The
      // contour, box and window are drawn in that order, so each covers the last.
      const QRectF hueco(fachada.left() + 70 + c * 220, fachada.top() + f * planta + 46, 90, 64);
      p.fillRect(hueco.adjusted(-10, -26, 10, 10), contorno);
      p.fillRect(QRectF(hueco.left(), hueco.top() - 20, hueco.width(), 18), caja);
      VentanaAlzado(p, hueco, kVidrio);
    }
  }
  struct Leyenda {
    QColor color;
    const char* texto;
  };
  const Leyenda leyenda[] = {{forjado, "Frentes de forjado"},
                             {pilar, "Pilares"},
                             {contorno, "Contorno de huecos: jambas, dinteles y alféizares"},
                             {caja, "Cajas de persiana"},
                             {QColor(236, 222, 204), "Muro (resto de la fachada)"}};
  // Legend entries are 34 px apart from y 70; after five entries y is 240, and the explanation
  // starts 10 px lower. The last swatch uses the facade fill to stand for the rest of the wall.
  double y = 70;
  for (const Leyenda& l : leyenda) {
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(l.color);
    p.drawRect(QRectF(500, y + 2, 24, 14));
    p.restore();
    Parrafo(p, QRectF(532, y, 250, 40), QString::fromUtf8(l.texto), 13, true);
    y += 34;
  }
  Parrafo(p, QRectF(500, y + 10, 284, 240),
          QStringLiteral(
              "Las áreas de muro se obtienen descontando de la superficie exterior los forjados, los pilares "
              "y los encuentros de ventana.\n\n"
              "La U de cada puente térmico se obtiene de su pérdida lineal ψ (W/mK), de su longitud y del "
              "área asignada, con un máximo de 3 W/m²K."),
          13);
}

}  // namespace mk
