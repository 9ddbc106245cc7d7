// mkbmp: draws every picture of the program's "bmp" folder (BmpList.h) into a folder.
//
//   mkbmp <output bmp folder> [--png <folder>]
//
// Each table entry is drawn at its size with its drawing, reduced to a 256-colour palette and
// written as a bitmap under the output folder at its relative path (the leading "\bmp\" or
// "\Bmp\" is the output folder itself; deeper folders are created). Every file is read back
// and compared with what was meant to be written, so a picture that a reader would get wrong
// fails the build. With --png the same pictures are also written as PNG files, for a look.
// Runs without a display (the offscreen platform is chosen when none is set).
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <cstdio>

#include "BmpWriter.h"
#include "Dibujos.h"
#include "Lapiz.h"
#include "core/platform/BmpList.h"

namespace {

// "\bmp\Materiales\LH.BMP" -> "Materiales/LH.BMP" (below the output bmp folder).
QString RutaLocal(const std::string& ruta) {
  QStringList partes = QString::fromUtf8(ruta.c_str()).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (!partes.isEmpty() && partes.front().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
    partes.pop_front();
  }
  return partes.join(QLatin1Char('/'));
}

unsigned Semilla(const char* s) {
  unsigned h = 2166136261u;
  for (; *s; ++s) h = (h ^ unsigned(static_cast<unsigned char>(*s))) * 16777619u;
  return h;
}

struct Salida {
  QDir carpeta;
  QString png;             // empty: no PNG copies
  QSet<QString> escritos;  // lower-case relative paths, to catch names that clash on disk
  qint64 bytes = 0;
  int archivos = 0;

  bool Escribir(const std::string& ruta, const QImage& imagen, int ancho, int alto, bool compresion) {
    const QString local = RutaLocal(ruta);
    if (imagen.width() != ancho || imagen.height() != alto) {
      std::fprintf(stderr, "mkbmp: %s drawn at %dx%d instead of %dx%d\n", ruta.c_str(), imagen.width(),
                   imagen.height(), ancho, alto);
      return false;
    }
    if (local.isEmpty() || escritos.contains(local.toLower())) {
      std::fprintf(stderr, "mkbmp: %s is empty or named twice\n", ruta.c_str());
      return false;
    }
    escritos.insert(local.toLower());
    const QString destino = carpeta.filePath(local);
    if (!QDir().mkpath(QFileInfo(destino).absolutePath())) {
      std::fprintf(stderr, "mkbmp: cannot create the folder of %s\n", qPrintable(destino));
      return false;
    }
    QString error;
    qint64 n = 0;
    if (!GuardarBmp(imagen, destino, compresion, &n, &error)) {
      std::fprintf(stderr, "mkbmp: %s: %s\n", qPrintable(destino), qPrintable(error));
      return false;
    }
    // What a reader gets must be what was meant.
    const QImage leida(destino);
    const QImage esperada = ReducirA256(imagen).convertToFormat(QImage::Format_RGB32);
    if (leida.isNull() || leida.convertToFormat(QImage::Format_RGB32) != esperada) {
      std::fprintf(stderr, "mkbmp: %s does not read back as written\n", qPrintable(destino));
      return false;
    }
    if (!png.isEmpty()) {
      const QString copia = QDir(png).filePath(QString(local).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                               QStringLiteral(".png"));
      leida.save(copia, "PNG");
    }
    bytes += n;
    ++archivos;
    return true;
  }
};

QImage Lienzo(int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::white);
  return imagen;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--png"))) {
    std::fprintf(stderr, "usage: mkbmp <output bmp folder> [--png <folder>]\n");
    return 2;
  }
  // The labels are drawn in DejaVu Sans; without it another font takes its place and long labels
  // may not fit their boxes.
  if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
    std::fprintf(stderr, "mkbmp: warning: font \"DejaVu Sans\" not found (package fonts-dejavu-core)\n");
  }
  Salida salida;
  salida.carpeta = QDir(args[1]);
  if (!QDir().mkpath(args[1])) {
    std::fprintf(stderr, "mkbmp: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  if (args.size() == 4) {
    salida.png = args[3];
    QDir().mkpath(salida.png);
  }

  for (const Imagen& im : kImagenes) {
    QImage imagen = Lienzo(im.ancho, im.alto);
    {
      QPainter p(&imagen);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      mk::Dibuja(p, im);
    }
    if (!salida.Escribir(im.ruta, imagen, im.ancho, im.alto, true)) return 1;
  }
  for (const CarpetaTexturas& carpeta : kCarpetasTexturas) {
    for (const Iniciales& ini : kIniciales) {
      QImage imagen = Lienzo(carpeta.ancho, carpeta.alto);
      {
        QPainter p(&imagen);
        mk::PintaTextura(p, QRectF(0, 0, carpeta.ancho, carpeta.alto), ini.textura,
                         QColor::fromRgb(ini.color), carpeta.pared, Semilla(ini.ini));
      }
      if (!salida.Escribir(RutaTextura(carpeta, ini), imagen, carpeta.ancho, carpeta.alto, false)) return 1;
    }
  }
  std::printf("mkbmp: %d pictures, %lld bytes, in %s\n", salida.archivos,
              static_cast<long long>(salida.bytes), qPrintable(salida.carpeta.absolutePath()));
  return 0;
}
