/*
 * Paints the label in three steps: PintaEtiqueta loads the picture file into a TPicture,
 * PintaPlano replays the plan's steps on a canvas laid over that image, and ImagenDocumento
 * encodes the painted image as PNG and records its width and height for the document.
 */
#include "gui/forms/reports/UEtiqueta.h"

#include <QBuffer>
#include <vector>

#include "gui/platform/ui/Canvas.h"

void PintaPlano(QImage& imagen, const PlanoEtiqueta& plano) {
  // Any other pixel format, such as an indexed bitmap, is replaced by an RGB32 copy before
  // drawing, so the caller's image changes format as well.
  if (imagen.format() != QImage::Format_RGB32 && imagen.format() != QImage::Format_ARGB32) {
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
  }
  // A canvas on the picture, with the default font that a new canvas has.
  TCanvas lienzo([&imagen](const QRect&) -> QImage& { return imagen; }, [] {});
  // Steps are drawn in plan order, so where two overlap the later one paints over the earlier one.
  for (const PasoEtiqueta& s : plano.Pasos) {
    switch (s.Clase) {
      case PasoEtiqueta::Linea:
        lienzo.Pen().SetColor(s.Pluma);
        lienzo.MoveTo(s.X, s.Y);
        lienzo.LineTo(s.X2, s.Y2);
        break;
      case PasoEtiqueta::Texto:
        lienzo.Brush().SetStyle(s.Opaco ? bsSolid : bsClear);
        lienzo.Brush().SetColor(s.Fondo);
        lienzo.TextOut(s.X, s.Y, s.Valor);
        break;
      case PasoEtiqueta::Flecha: {
        std::vector<TPoint> puntos;
        for (const auto& [x, y] : s.Puntos) puntos.push_back({x, y});
        lienzo.Pen().SetColor(s.Pluma);
        lienzo.Brush().SetStyle(s.Opaco ? bsSolid : bsClear);
        lienzo.Brush().SetColor(s.Relleno);
        lienzo.Polygon(puntos);
        break;
      }
    }
  }
}

documento::Imagen ImagenDocumento(const QImage& imagen) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  imagen.save(&buffer, "PNG");
  documento::Imagen im;
  im.Png.assign(png.begin(), png.end());
  im.Ancho = imagen.width();
  im.Alto = imagen.height();
  return im;
}

documento::Imagen PintaEtiqueta(const std::string& fichero, const PlanoEtiqueta& plano) {
  TPicture dibujo;
  dibujo.LoadFromFile(fichero);
  QImage imagen = dibujo.Image();
  PintaPlano(imagen, plano);
  return ImagenDocumento(imagen);
}
