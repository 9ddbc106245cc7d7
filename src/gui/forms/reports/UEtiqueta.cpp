#include "gui/forms/reports/UEtiqueta.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "gui/platform/ui/Graphics.h"

void PintaPlano(QImage& imagen, const PlanoEtiqueta& plano) {
  if (imagen.format() != QImage::Format_RGB32 && imagen.format() != QImage::Format_ARGB32) {
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
  }
  QPainter p(&imagen);
  const TFont porDefecto;
  QFont letra = porDefecto.ToQFont();
  p.setFont(letra);
  const QFontMetrics medida(letra);
  for (const PasoEtiqueta& s : plano.Pasos) {
    switch (s.Clase) {
      case PasoEtiqueta::Linea:
        p.setPen(QPen(ToQColor(s.Pluma), 1));
        p.drawLine(s.X, s.Y, s.X2, s.Y2);
        break;
      case PasoEtiqueta::Texto: {
        const QString texto = QString::fromStdString(s.Valor);
        const QRect caja(s.X, s.Y, medida.horizontalAdvance(texto), medida.height());
        if (s.Opaco) p.fillRect(caja, ToQColor(s.Fondo));
        p.setPen(ToQColor(clBlack));
        p.drawText(s.X, s.Y + medida.ascent(), texto);
        break;
      }
      case PasoEtiqueta::Flecha: {
        QPolygon poligono;
        for (const auto& [x, y] : s.Puntos) poligono << QPoint(x, y);
        p.setPen(QPen(ToQColor(s.Pluma), 1));
        p.setBrush(s.Opaco ? QBrush(ToQColor(s.Relleno)) : QBrush(Qt::NoBrush));
        p.drawPolygon(poligono);
        p.setBrush(Qt::NoBrush);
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
