// Covers and icons, the composition drawing's start and soil pictures, the rating-scale
// backgrounds of the results window, the label backgrounds of the certificate report and the
// HE1 limit-value tables of the climate zones.
//
// The rating scales and the labels are backgrounds that the program draws on: their class
// bands, boxes and captions stand at the pixel positions where the windows and the report put
// their arrows, letters and figures (given with each drawing below).
#include <QPainterPath>

#include "Dibujos.h"
#include "Lapiz.h"
#include "core/results/FilasEscalas.h"

namespace mk {

namespace {

const char* const kLetras[] = {"A", "B", "C", "D", "E", "F", "G"};

// A decimal number with a comma, as the program's users read it.
QString Num(double x, int decimales = 2) {
  return QString::number(x, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A house outline (roof and body) in the square r.
QPainterPath Casa(const QRectF& r) {
  QPainterPath casa;
  const double alero = r.height() * 0.42;
  casa.moveTo(r.left() + r.width() * 0.5, r.top());
  casa.lineTo(r.right(), r.top() + alero);
  casa.lineTo(r.right() - r.width() * 0.1, r.top() + alero);
  casa.lineTo(r.right() - r.width() * 0.1, r.bottom());
  casa.lineTo(r.left() + r.width() * 0.1, r.bottom());
  casa.lineTo(r.left() + r.width() * 0.1, r.top() + alero);
  casa.lineTo(r.left(), r.top() + alero);
  casa.closeSubpath();
  return casa;
}

// The rectangle r ending to the right in a point `punta` long (its tip at the middle height).
QPainterPath Punta(const QRectF& r, double punta) {
  QPainterPath camino;
  camino.moveTo(r.topLeft());
  camino.lineTo(r.right() - punta, r.top());
  camino.lineTo(r.right(), r.center().y());
  camino.lineTo(r.right() - punta, r.bottom());
  camino.lineTo(r.bottomLeft());
  camino.closeSubpath();
  return camino;
}

// The bar of class k (0..6 for A..G) in the class colour, its point half its height long.
void BarraClase(QPainter& p, const QRectF& barra, int k) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(ColorClase(k));
  p.drawPath(Punta(barra, barra.height() / 2));
  p.restore();
}

// The letter of class k at (x, y), dark on the yellow D and white on the others.
void LetraClase(QPainter& p, double x, double y, int k, double px, int alinea) {
  Texto(p, x, y, QString::fromLatin1(kLetras[k]), px, alinea, true, k == 3 ? kTinta : Qt::white);
}

// The seven class bars A..G, growing to the right, in r.
void BarrasClases(QPainter& p, const QRectF& r, int clases = 7, bool letras = true) {
  const double alto = r.height() / clases;
  for (int k = 0; k < clases; ++k) {
    const double largo = r.width() * (0.35 + 0.65 * k / double(clases - 1));
    const QRectF barra(r.left(), r.top() + k * alto + alto * 0.1, largo, alto * 0.8);
    BarraClase(p, barra, k);
    if (letras) {
      LetraClase(p, barra.right() - barra.height() * 0.75, barra.center().y(), k, barra.height() * 0.72,
                 Qt::AlignRight | Qt::AlignVCenter);
    }
  }
}

}  // namespace

void DibujaCaratula(QPainter& p, const Imagen& im) {
  const double w = im.ancho, h = im.alto;
  // Left: a blue panel with a house holding the class bars (the HE1 cover: an insulated house).
  const QRectF panel(0, 0, w * 0.38, h);
  p.fillRect(panel, kAzul);
  const QRectF casa(panel.width() * 0.12, h * 0.2, panel.width() * 0.76, panel.width() * 0.76);
  p.save();
  if (im.p1 == 2) {
    p.setPen(QPen(QColor(255, 214, 60), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(253, 241, 222));
  } else {
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 40));
  }
  p.drawPath(Casa(casa));
  p.restore();
  const QRectF cuerpo(casa.left() + casa.width() * 0.18, casa.top() + casa.height() * 0.47,
                      casa.width() * 0.64, casa.height() * 0.48);
  if (im.p1 == 2) {
    // Heat kept in: arrows turning back at the envelope.
    Sol(p, QPointF(casa.right() + 10, casa.top() + 5), 16);
    for (int i = 0; i < 3; ++i) {
      const double y = cuerpo.top() + 18 + i * 26;
      FlujoCalor(p, QPointF(cuerpo.left() + 20, y), QPointF(cuerpo.right() - 20, y), kCalor);
    }
  } else {
    BarrasClases(p, cuerpo);
  }
  // Right: the program's name and what it does.
  const double x = panel.right() + 50;
  Texto(p, x, h * 0.16, QStringLiteral("TALVO"), 96, Qt::AlignLeft | Qt::AlignTop, true, kAzul);
  p.fillRect(QRectF(x, h * 0.16 + 120, 120, 6), ColorClase(0));
  p.fillRect(QRectF(x + 120, h * 0.16 + 120, 80, 6), ColorClase(3));
  p.fillRect(QRectF(x + 200, h * 0.16 + 120, 50, 6), ColorClase(6));
  QString linea1, linea2, linea3;
  switch (im.p1) {
    case 1:
      linea1 = QStringLiteral("Calificación de eficiencia energética");
      linea2 = QStringLiteral("Edificios existentes");
      linea3 = QStringLiteral("Evaluación del edificio y de sus mejoras");
      break;
    case 2:
      linea1 = QStringLiteral("Verificación del CTE-HE1");
      linea2 = QStringLiteral("Limitación de la demanda energética");
      linea3 = QStringLiteral("Opción simplificada: fichas justificativas");
      break;
    default:
      linea1 = QStringLiteral("Calificación de eficiencia energética");
      linea2 = QStringLiteral("Edificios de viviendas y pequeño terciario");
      linea3 = QStringLiteral("Proyecto y edificio terminado");
      break;
  }
  Texto(p, x, h * 0.16 + 150, linea1, 25, Qt::AlignLeft | Qt::AlignTop, true, kTinta);
  Texto(p, x, h * 0.16 + 192, linea2, 22, Qt::AlignLeft | Qt::AlignTop, false, kTinta);
  Texto(p, x, h * 0.16 + 226, linea3, 17, Qt::AlignLeft | Qt::AlignTop, false, QColor(90, 90, 90));
  Texto(p, x, h * 0.16 + 290,
        QStringLiteral("Simulación horaria de la demanda, los sistemas y las emisiones de CO2"), 14,
        Qt::AlignLeft | Qt::AlignTop, false, QColor(90, 90, 90));
  p.fillRect(QRectF(panel.right(), h - 44, w - panel.right(), 44), QColor(236, 240, 248));
  Texto(p, x, h - 22, QStringLiteral("Versión 2.0"), 15, Qt::AlignLeft | Qt::AlignVCenter, true, kAzul);
}

void DibujaIcono(QPainter& p, const Imagen& im) {
  const QRectF r(4, 4, im.ancho - 8, im.alto - 8);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kAzul);
  p.drawRoundedRect(r, 22, 22);
  p.restore();
  const QRectF casa(r.left() + r.width() * 0.14, r.top() + r.height() * 0.1, r.width() * 0.72,
                    r.width() * 0.72);
  p.save();
  p.setPen(QPen(im.p1 == 1 ? QColor(255, 214, 60) : Qt::white, im.p1 == 1 ? 7 : 4, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Casa(casa));
  p.restore();
  const QRectF cuerpo(casa.left() + casa.width() * 0.2, casa.top() + casa.height() * 0.48, casa.width() * 0.6,
                      casa.height() * 0.46);
  if (im.p1 == 1) {
    Texto(p, cuerpo.center().x(), cuerpo.center().y(), QStringLiteral("HE1"), 24, Qt::AlignCenter, true,
          Qt::white);
  } else {
    BarrasClases(p, cuerpo, 7, false);
  }
  Texto(p, r.center().x(), r.bottom() - 12, QStringLiteral("TALVO"), 15, Qt::AlignCenter, true, Qt::white);
}

void DibujaVacio(QPainter&, const Imagen&) {
  // White: the composition drawing only takes its start from it.
}

void DibujaTerrenoPared(QPainter& p, const Imagen& im) {
  PintaTextura(p, QRectF(0, 0, im.ancho, im.alto), Textura::Tierra, QColor(150, 112, 74), true, 11);
  // The ground surface: a strip of grass along the top.
  p.fillRect(QRectF(0, 0, im.ancho, 3), QColor(90, 150, 60));
}

void DibujaTerrenoSuelo(QPainter& p, const Imagen& im) {
  PintaTextura(p, QRectF(0, 0, im.ancho, im.alto), Textura::Tierra, QColor(150, 112, 74), false, 13);
}

void DibujaCapaSinDibujo(QPainter& p, const Imagen& im) {
  PintaTextura(p, QRectF(0, 0, im.ancho, im.alto), Textura::SinDibujo, ColorBase(Textura::SinDibujo),
               im.p1 == 1, 17);
}

// ---- Rating scales --------------------------------------------------------------------------

namespace {

// One class scale of the rating panel: where its limit labels start, where its arrow starts
// (the class bars run between the two, under the labels) and where its class bands run (band k
// from bandas[k] to bandas[k + 1]), in the panel's pixels.
struct Escala {
  double izquierda;  // left of the limit labels
  double flecha;     // left of the arrow picture
  double bandas[8];
};

// A scale whose class bars sit on the rows of its limit labels: bar k is centred on label k and
// meets its neighbours half-way (resultados::Bandas). The results window lays its labels out and
// places its arrows by the same rows, so an arrow points at the bar of the letter it names.
Escala PorRotulos(const resultados::FilasEscala& filas) {
  Escala e{static_cast<double>(filas.LeftRotulos), static_cast<double>(filas.LeftFlecha), {}};
  const resultados::BandasEscala b = resultados::Bandas(filas);
  for (int k = 0; k < 8; ++k) e.bandas[k] = b.y[k];
  return e;
}

void PintaEscala(QPainter& p, const Escala& e, int clases) {
  for (int k = 0; k < clases; ++k) {
    const double y0 = e.bandas[k] + resultados::kMargenBarra, y1 = e.bandas[k + 1] - resultados::kMargenBarra;
    const QColor c = ColorClase(k);
    // A pale bar under the limit label (black text stays readable on it), ending in the class
    // colour with its letter and a point towards the arrow.
    const double fin = e.flecha - 2, punta = qMin(8.0, (y1 - y0) / 2);
    const QPainterPath banda = Punta(QRectF(QPointF(e.izquierda - 4, y0), QPointF(fin, y1)), punta);
    QColor palido = c;
    palido.setAlpha(80);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(palido);
    p.drawPath(banda);
    p.setClipPath(banda);
    p.setBrush(c);
    p.drawRect(QRectF(fin - punta - 18, y0, 18 + punta, y1 - y0));
    p.restore();
    LetraClase(p, fin - punta - 9, (y0 + y1) / 2, k, qMin(14.0, (y1 - y0) * 0.7), Qt::AlignCenter);
  }
}

}  // namespace

void DibujaCalificacion(QPainter& p, const Imagen& im) {
  const int clases = im.p1;
  // Heating and cooling demand, heating/cooling/hot-water emissions and total emissions, each on
  // the rows of its limit labels. The demand bars start further left than the emission bars:
  // their arrows sit closer to the letters, and a limit text such as "30,0 < 40,0" needs the same
  // width on both.
  for (const resultados::FilasEscala& filas : resultados::kFilasEscalas)
    PintaEscala(p, PorRotulos(filas), clases);
  // Tertiary buildings also rate their lighting, in the free corner at the lower right, on the
  // rows of the emission scales.
  if (im.p2 == 1) {
    resultados::FilasEscala iluminacion = resultados::kFilasEscalas[2];
    iluminacion.LeftRotulos = kIluminacionEtiquetas;
    iluminacion.LeftFlecha = kIluminacionFlecha;
    PintaEscala(p, PorRotulos(iluminacion), clases);
  }
  // A thin rule between the demand and the emission blocks.
  p.save();
  p.setPen(QPen(QColor(200, 205, 215), 1));
  p.drawLine(QPointF(8, 298), QPointF(690, 298));
  p.restore();
}

// ---- Label backgrounds ----------------------------------------------------------------------

namespace {

// One label field of the certificate or of the comparison, dx pixels from the left. The arrows
// are drawn by the report at x 305..450 with tops y0 = 110 + 30 k (certificate) and centres
// y0 + 10 (certificate) or y0 - 3 (comparison); the limit texts at x 30.
void CampoEtiqueta(QPainter& p, double dx, double ancho, bool comparacion, const QString& titulo) {
  const double centro = comparacion ? -3 : 10;  // arrow centre below its y0
  p.save();
  p.setPen(QPen(kAzul, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(dx + 4, 4, ancho - 8, (comparacion ? 492 : 512)), 8, 8);
  p.restore();
  // Title band.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kAzul);
  p.drawRoundedRect(QRectF(dx + 4, 4, ancho - 8, 44), 8, 8);
  p.drawRect(QRectF(dx + 4, 30, ancho - 8, 18));
  p.restore();
  Texto(p, dx + 16, 16, QStringLiteral("CALIFICACIÓN DE EFICIENCIA ENERGÉTICA"), 14,
        Qt::AlignLeft | Qt::AlignTop, true, Qt::white);
  Texto(p, dx + 16, 33, titulo, 11, Qt::AlignLeft | Qt::AlignTop, false, QColor(215, 225, 245));
  if (!comparacion) {
    // Phase boxes: the report crosses (29..33, 59..66) or (117..123, 59..66).
    p.save();
    p.setPen(QPen(kTinta, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(dx + 25.5, 56.5, 11, 13));
    p.drawRect(QRectF(dx + 114.5, 56.5, 12, 13));
    p.restore();
    Texto(p, dx + 41, 63, QStringLiteral("Proyecto"), 11, Qt::AlignLeft | Qt::AlignVCenter);
    Texto(p, dx + 131, 63, QStringLiteral("Edificio terminado"), 11, Qt::AlignLeft | Qt::AlignVCenter);
  }
  Texto(p, dx + 258, 84, QStringLiteral("Fecha:"), 11, Qt::AlignRight | Qt::AlignVCenter, true);
  // Class bars A..G; the limit texts stand to their left, the arrow to their right.
  const double arriba = comparacion ? 82 : 94;
  Texto(p, dx + 30, arriba, QStringLiteral("Más eficiente"), 11, Qt::AlignLeft | Qt::AlignVCenter, true,
        ColorClase(0).darker(120));
  Texto(p, dx + 350, arriba, QStringLiteral("Edificio"), 11, Qt::AlignLeft | Qt::AlignVCenter, true);
  for (int k = 0; k < 7; ++k) {
    const double y0 = 110 + 30 * k;
    const double cy = y0 + centro + (comparacion ? 2 : 4);
    const QRectF barra(dx + 150, cy - 11, 55 + 15 * k, 22);
    BarraClase(p, barra, k);
    LetraClase(p, barra.right() - 16, cy, k, 16, Qt::AlignRight | Qt::AlignVCenter);
  }
  Texto(p, dx + 30, 110 + 30 * 6 + centro + 30, QStringLiteral("Menos eficiente"), 11,
        Qt::AlignLeft | Qt::AlignVCenter, true, ColorClase(6).darker(120));
  // Building data and annual figures.
  const double datos = 338;
  p.save();
  p.setPen(QPen(QColor(190, 198, 215), 1));
  p.drawLine(QPointF(dx + 16, datos), QPointF(dx + ancho - 16, datos));
  p.restore();
  struct Rotulo {
    double y;
    const char* texto;
  };
  const Rotulo rotulosCertificado[] = {{355, "Edificio (dirección):"},
                                       {373, "Municipio / zona climática:"},
                                       {392, "Uso del edificio:"},
                                       {425, "Demanda anual de energía:"},
                                       {470, "Emisiones anuales de CO2:"}};
  // The comparison's fields keep the certificate's rows for address, locality and kind.
  const Rotulo rotulosComparacion[] = {{355, "Edificio (dirección):"},
                                       {373, "Municipio / zona climática:"},
                                       {391, "Uso del edificio:"},
                                       {411, "Demanda anual de energía:"},
                                       {456, "Emisiones anuales de CO2:"}};
  const Rotulo* rotulos = comparacion ? rotulosComparacion : rotulosCertificado;
  const int n = 5;
  for (int i = 0; i < n; ++i) {
    Texto(p, dx + 26, rotulos[i].y + 1, QString::fromUtf8(rotulos[i].texto), 11, Qt::AlignLeft | Qt::AlignTop,
          true);
  }
  const double linea = comparacion ? 446 : 460;
  p.save();
  p.setPen(QPen(QColor(220, 224, 232), 1, Qt::DotLine));
  p.drawLine(QPointF(dx + 26, linea), QPointF(dx + ancho - 26, linea));
  p.restore();
}

}  // namespace

void DibujaEtiqueta(QPainter& p, const Imagen& im) {
  CampoEtiqueta(p, 0, im.ancho, false, QStringLiteral("Edificios de viviendas y pequeño terciario (RD 47/2007)"));
}

void DibujaEtiquetaRehab(QPainter& p, const Imagen& im) {
  CampoEtiqueta(p, 0, 475, true, QStringLiteral("Edificio existente / base"));
  CampoEtiqueta(p, 475, 475, true, QStringLiteral("Edificio rehabilitado / mejorado"));
  (void)im;
}

// ---- CTE-HE1 limit values of a climate zone -------------------------------------------------

namespace {

// Limits by the winter letter A..E (the zone's first letter), as the HE1 check uses them.
struct LimitesLetra {
  double muros, primerMetro, noHabitables, suelos, cubiertas, huecos, medianerias, particiones, permeabilidad;
  double umLim, usLim, ucLim, umUmbral;
  double uh[4][6];   // N, E/O, SE/SO, S; bands of the share of openings
  double uhA[4][6];  // enlarged limits
};

// clang-format off
const LimitesLetra kLetra[5] = {
    {1.22, 1.22, 1.22, 0.69, 0.65, 5.70, 1.22, 1.20, 50,
     0.94, 0.53, 0.50, 0.67,
     {{5.7, 4.7, 4.1, 3.8, 3.5, 3.4},
      {5.7, 5.7, 5.5, 5.2, 5.0, 4.8},
      {5.7, 5.7, 5.7, 5.7, 5.7, 5.7},
      {5.7, 5.7, 5.7, 5.7, 5.7, 5.7}},
     {{5.7, 5.6, 4.6, 4.1, 3.8, 3.6},
      {5.7, 5.7, 5.7, 5.5, 5.2, 4.9},
      {5.7, 5.7, 5.7, 5.7, 5.7, 5.7},
      {5.7, 5.7, 5.7, 5.7, 5.7, 5.7}}},
    {1.07, 1.07, 1.07, 0.68, 0.59, 5.70, 1.07, 1.20, 50,
     0.82, 0.52, 0.45, 0.58,
     {{5.4, 3.8, 3.3, 3.0, 2.8, 2.7},
      {5.7, 4.9, 4.3, 4.0, 3.7, 3.6},
      {5.7, 5.7, 5.7, 5.6, 5.4, 5.2},
      {5.7, 5.7, 5.7, 5.6, 5.4, 5.2}},
     {{5.7, 4.7, 3.8, 3.3, 3.0, 2.8},
      {5.7, 5.7, 4.7, 4.2, 3.9, 3.7},
      {5.7, 5.7, 5.7, 5.7, 5.5, 5.3},
      {5.7, 5.7, 5.7, 5.7, 5.5, 5.3}}},
    {0.95, 0.95, 0.95, 0.65, 0.53, 4.40, 1.00, 1.20, 27,
     0.73, 0.50, 0.41, 0.52,
     {{4.4, 3.4, 2.9, 2.6, 2.4, 2.2},
      {4.4, 3.9, 3.3, 3.0, 2.8, 2.7},
      {4.4, 4.4, 4.3, 3.9, 3.6, 3.5},
      {4.4, 4.4, 4.3, 3.9, 3.6, 3.5}},
     {{4.4, 4.2, 3.3, 2.9, 2.6, 2.4},
      {4.4, 4.4, 3.8, 3.3, 3.0, 2.8},
      {4.4, 4.4, 4.4, 4.1, 3.8, 3.6},
      {4.4, 4.4, 4.4, 4.1, 3.8, 3.6}}},
    {0.86, 0.86, 0.86, 0.64, 0.49, 3.50, 1.00, 1.20, 27,
     0.66, 0.49, 0.38, 0.47,
     {{3.5, 3.0, 2.5, 2.2, 2.1, 1.9},
      {3.5, 3.5, 2.9, 2.6, 2.5, 2.3},
      {3.5, 3.5, 3.5, 3.4, 3.2, 3.0},
      {3.5, 3.5, 3.5, 3.4, 3.2, 3.0}},
     {{3.5, 3.5, 2.9, 2.5, 2.2, 2.1},
      {3.5, 3.5, 3.3, 2.9, 2.6, 2.4},
      {3.5, 3.5, 3.5, 3.5, 3.4, 3.1},
      {3.5, 3.5, 3.5, 3.5, 3.4, 3.1}}},
    {0.74, 0.74, 0.74, 0.62, 0.46, 3.10, 1.00, 1.20, 27,
     0.57, 0.48, 0.35, 0.43,
     {{3.1, 3.1, 2.6, 2.2, 2.0, 1.9},
      {3.1, 3.1, 3.0, 2.7, 2.4, 2.3},
      {3.1, 3.1, 3.1, 3.1, 3.1, 3.0},
      {3.1, 3.1, 3.1, 3.1, 3.1, 3.0}},
     {{3.1, 3.1, 2.9, 2.4, 2.2, 2.0},
      {3.1, 3.1, 3.1, 2.8, 2.6, 2.4},
      {3.1, 3.1, 3.1, 3.1, 3.1, 3.1},
      {3.1, 3.1, 3.1, 3.1, 3.1, 3.1}}},
};
// clang-format on

// Solar-factor limits of skylights and windows by zone (order of kZonasHE1). Window columns
// SE/SO, S, E/O; 1.00 stands for no limit.
struct LimitesZonaSolar {
  double flLim;
  double fh[3][6];
};

const LimitesZonaSolar kSolar[12] = {
    {0.29, {{1, 1, 1, 1, 0.60, 0.54}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0.57, 0.50}}},
    {0.29, {{1, 1, 1, 0.58, 0.48, 0.42}, {1, 1, 1, 1, 1, 0.55}, {1, 1, 1, 0.57, 0.47, 0.40}}},
    {0.30, {{1, 1, 1, 1, 0.59, 0.52}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0.53, 0.46}}},
    {0.28, {{1, 1, 1, 0.58, 0.48, 0.41}, {1, 1, 1, 1, 1, 0.55}, {1, 1, 1, 0.55, 0.45, 0.39}}},
    {0.37, {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}}},
    {0.32, {{1, 1, 1, 1, 1, 0.55}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0.59, 0.51}}},
    {0.28, {{1, 1, 1, 1, 0.54, 0.47}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0.51, 0.43}}},
    {0.27, {{1, 1, 1, 0.56, 0.46, 0.39}, {1, 1, 1, 1, 1, 0.53}, {1, 1, 1, 0.54, 0.47, 0.38}}},
    {0.36, {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}}},
    {0.31, {{1, 1, 1, 1, 0.61, 0.53}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0.49}}},
    {0.28, {{1, 1, 1, 1, 0.53, 0.46}, {1, 1, 1, 1, 1, 0.61}, {1, 1, 1, 1, 0.50, 0.42}}},
    {0.36, {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}}},
};

// A simple table: a header row and rows of cells, column widths given.
void Tabla(QPainter& p, double x, double y, const QList<double>& anchos, const QList<QStringList>& filas,
           double altoFila = 21, double px = 12) {
  double total = 0;
  for (double a : anchos) total += a;
  for (int f = 0; f < filas.size(); ++f) {
    const QRectF fila(x, y + f * altoFila, total, altoFila);
    p.fillRect(fila, f == 0 ? QColor(220, 228, 243) : (f % 2 ? Qt::white : QColor(246, 248, 252)));
    double cx = x;
    for (int c = 0; c < anchos.size() && c < filas[f].size(); ++c) {
      const QRectF celda(cx + 5, fila.top(), anchos[c] - 10, altoFila);
      Parrafo(p, celda, filas[f][c], px, f == 0, kTinta,
              (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
      cx += anchos[c];
    }
  }
  p.save();
  p.setPen(QPen(QColor(160, 170, 190), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x, y, total, altoFila * filas.size()));
  p.drawLine(QPointF(x, y + altoFila), QPointF(x + total, y + altoFila));
  p.restore();
}

}  // namespace

void DibujaLimitesZona(QPainter& p, const Imagen& im) {
  const int z = qBound(0, im.p1, 11);
  const QString zona = QString::fromLatin1(kZonasHE1[z]);
  const int letra = zona[0].toLatin1() - 'A';
  const LimitesLetra& L = kLetra[qBound(0, letra, 4)];
  const LimitesZonaSolar& S = kSolar[z];
  Cabecera(p, im.ancho, QStringLiteral("Valores máximos y límite (CTE-HE1)"),
           QStringLiteral("Zona climática ") + zona);

  Texto(p, 16, 52, QStringLiteral("Transmitancia térmica máxima (W/m²K)"), 13, Qt::AlignLeft | Qt::AlignTop,
        true, kAzul);
  Tabla(p, 16, 72, {300, 80},
        {{QStringLiteral("Cerramientos y particiones interiores"), QStringLiteral("U máx.")},
         {QStringLiteral("Muros de fachada"), Num(L.muros)},
         {QStringLiteral("Primer metro de suelos y muros al terreno"), Num(L.primerMetro)},
         {QStringLiteral("Particiones con espacios no habitables"), Num(L.noHabitables)},
         {QStringLiteral("Suelos"), Num(L.suelos)},
         {QStringLiteral("Cubiertas"), Num(L.cubiertas)},
         {QStringLiteral("Vidrios y marcos de huecos y lucernarios"), Num(L.huecos)},
         {QStringLiteral("Medianerías"), Num(L.medianerias)},
         {QStringLiteral("Particiones interiores (edificios de viviendas)"), Num(L.particiones)},
         {QStringLiteral("Permeabilidad de huecos (m³/h·m² a 100 Pa)"), Num(L.permeabilidad, 0)}},
        21, 11);

  Texto(p, 420, 52, QStringLiteral("Parámetros medios: valores límite"), 13, Qt::AlignLeft | Qt::AlignTop,
        true, kAzul);
  Tabla(p, 420, 72, {280, 84},
        {{QStringLiteral("Parámetro"), QStringLiteral("Límite")},
         {QStringLiteral("UMlim: muros y contacto con el terreno"), Num(L.umLim)},
         {QStringLiteral("USlim: suelos"), Num(L.usLim)},
         {QStringLiteral("UClim: cubiertas"), Num(L.ucLim)},
         {QStringLiteral("FLlim: factor solar de lucernarios"), Num(S.flLim)}},
        21, 11);
  Parrafo(p, QRectF(420, 186, 364, 80),
          QStringLiteral(
              "U en W/m²K. Los límites de huecos dependen de la orientación y del porcentaje de huecos de "
              "la fachada; entre paréntesis, el límite cuando la transmitancia media de los muros de la "
              "orientación es inferior a ") +
              Num(L.umUmbral) + QStringLiteral(" W/m²K."),
          11, false, QColor(90, 90, 90));

  Texto(p, 16, 290,
        QStringLiteral("Huecos: transmitancia límite UHlim (W/m²K) y factor solar modificado límite FHlim"),
        13, Qt::AlignLeft | Qt::AlignTop, true, kAzul);
  const char* const bandas[] = {"de 0 a 10",  "de 11 a 20", "de 21 a 30",
                                "de 31 a 40", "de 41 a 50", "de 51 a 60"};
  QList<QStringList> filas;
  filas << QStringList{QStringLiteral("% de huecos"), QStringLiteral("U  N"),     QStringLiteral("U  E/O"),
                       QStringLiteral("U  S"),        QStringLiteral("U  SE/SO"), QStringLiteral("F  E/O"),
                       QStringLiteral("F  S"),        QStringLiteral("F  SE/SO")};
  auto u = [](double a, double b) {
    return a == b ? Num(a, 1) : Num(a, 1) + QStringLiteral(" (") + Num(b, 1) + QStringLiteral(")");
  };
  auto f = [](double x) { return x >= 0.995 ? QStringLiteral("-") : Num(x); };
  for (int b = 0; b < 6; ++b) {
    filas << QStringList{QString::fromLatin1(bandas[b]),
                         u(L.uh[0][b], L.uhA[0][b]),
                         u(L.uh[1][b], L.uhA[1][b]),
                         u(L.uh[3][b], L.uhA[3][b]),
                         u(L.uh[2][b], L.uhA[2][b]),
                         f(S.fh[2][b]),
                         f(S.fh[1][b]),
                         f(S.fh[0][b])};
  }
  Tabla(p, 16, 312, {110, 96, 96, 96, 96, 86, 86, 86}, filas, 24, 12);
  Texto(p, 16, 486, QStringLiteral("«-»: sin limitación del factor solar."), 11,
        Qt::AlignLeft | Qt::AlignVCenter, false, QColor(90, 90, 90));
}

}  // namespace mk
