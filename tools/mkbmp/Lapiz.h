// Drawing helpers shared by the picture maker's drawings: fonts, texts, arrows, dimension
// lines, boxes, material fills and a few recurring building parts.
//
// Coordinates are pixels of the picture being drawn (x to the right, y downwards). Texts are
// UTF-8 literals (Spanish labels with accents). Every helper leaves the painter's pen, brush and
// font as it found them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "core/platform/BmpList.h"

namespace mk {

// Colours used across the pictures.
inline const QColor kAzul(32, 60, 125);         // the program's toolbar blue
inline const QColor kAzulClaro(232, 242, 252);  // outdoor air
inline const QColor kInterior(253, 241, 222);   // conditioned space
inline const QColor kNoHabitable(236, 236, 236);
inline const QColor kTinta(40, 40, 40);      // labels
inline const QColor kCota(70, 70, 160);      // dimension lines
inline const QColor kCalor(210, 40, 30);     // heat flow
inline const QColor kFrio(30, 110, 200);     // cold and water
inline const QColor kAire(60, 150, 80);      // outdoor air flow
inline const QColor kGris(110, 110, 110);    // secondary labels
inline const QColor kVidrio(190, 225, 245);  // glass

// Colours of the energy classes A to G, green to red.
QColor ColorClase(int k);

QFont Fuente(double px, bool negrita = false, bool cursiva = false);

// Text anchored at (x, y) by `alinea` (Qt::AlignLeft/HCenter/Right with Top/VCenter/Bottom).
void Texto(QPainter& p, double x, double y, const QString& s, double px,
           int alinea = Qt::AlignLeft | Qt::AlignTop, bool negrita = false, const QColor& c = kTinta);
// Centred text on a light rounded backdrop, readable over a textured area.
void TextoConFondo(QPainter& p, QPointF centro, const QString& s, double px, bool negrita = true);
// Word-wrapped text inside a rectangle.
void Parrafo(QPainter& p, const QRectF& r, const QString& s, double px, bool negrita = false,
             const QColor& c = kTinta, int alinea = Qt::AlignLeft | Qt::AlignTop);
// The picture's title band (program blue, white title) of height 40; returns its bottom.
double Cabecera(QPainter& p, int ancho, const QString& titulo, const QString& subtitulo = {});

// A filled arrow from a to b (head at b).
void Flecha(QPainter& p, QPointF a, QPointF b, const QColor& c, double grosor = 2, double punta = 9);
// A dimension line between a and b with arrow heads at both ends and the label beside its middle
// (offset to the left of the direction a->b, or centred on it when `sobre` is true).
void Cota(QPainter& p, QPointF a, QPointF b, const QString& texto, double px = 12, bool sobre = false,
          const QColor& c = kCota);
// A thin leader line from `desde` to `destino`, with a dot at `destino`.
void Guia(QPainter& p, QPointF desde, QPointF destino);
// A label at `texto` with a leader (Guia) to `destino` (from the end of a left-aligned text).
void Nota(QPainter& p, QPointF texto, QPointF destino, const QString& s, double px = 12,
          int alinea = Qt::AlignLeft | Qt::AlignVCenter);
// A box with an outline and a centred (possibly multi-line) label.
void Caja(QPainter& p, const QRectF& r, const QString& texto, const QColor& relleno, double px = 12,
          bool negrita = false, const QColor& borde = kTinta);

// A material fill: the texture of the material look `t`, base colour `base`, clipped to the
// area and outlined. `capasVerticales` is true when the layer runs vertically (a wall section).
void Material(QPainter& p, const QRectF& r, Textura t, QColor base, bool capasVerticales);
void Material(QPainter& p, const QPolygonF& area, Textura t, QColor base, bool capasVerticales);
// The same with the look and colour of two-letter initials of kIniciales.
void Material(QPainter& p, const QRectF& r, const char* iniciales, bool capasVerticales);
// Paints the texture itself (no outline) into `r`; used by the texture pictures.
void PintaTextura(QPainter& p, const QRectF& r, Textura t, QColor base, bool capasVerticales,
                  unsigned semilla);
QColor ColorBase(Textura t);
const Iniciales& BuscaIniciales(const char* iniciales);

// Soil in section, its top edge along r.top().
void Terreno(QPainter& p, const QRectF& r);
// A sun with rays.
void Sol(QPainter& p, QPointF centro, double radio);
// A window in elevation (frame, glass, cross bar).
void VentanaAlzado(QPainter& p, const QRectF& r, const QColor& vidrio = kVidrio);
// A compass arrow pointing north with an "N".
void Norte(QPainter& p, QPointF centro, double largo, double angulo = 0);
// Wavy heat-flow arrow.
void FlujoCalor(QPainter& p, QPointF a, QPointF b, const QColor& c = kCalor);

// A small deterministic pseudo-random sequence, so that the pictures are the same on every build.
class Azar {
 public:
  explicit Azar(unsigned semilla) : estado_(semilla * 2654435761u + 12345u) {}
  double Uniforme();  // [0, 1)
  double Entre(double a, double b) { return a + (b - a) * Uniforme(); }

 private:
  unsigned estado_;
};

}  // namespace mk
