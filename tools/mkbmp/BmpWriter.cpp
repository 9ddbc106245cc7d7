// 8-bit bitmap writer with optional run-length encoding (see BmpWriter.h).
#include "BmpWriter.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// Squared RGB distance with green weighted 4, blue 3 and red 2. It is only used to compare palette
// candidates, so no square root is taken. Example: (10, 20, 30) against black gives 2·100 + 4·400
// + 3·900 = 4500.
int Distancia(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Little-endian, low byte first, as the bitmap headers need: 0x0B13 is written 0x13, 0x0B. Pon32
// writes the low half and then the high half, so 40 becomes 28 00 00 00.
void Pon16(std::vector<std::uint8_t>& v, unsigned x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Pon32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Pon16(v, x & 0xFFFF);
  Pon16(v, x >> 16);
}

// One row in BI_RLE8: runs of three or more equal indexes as (count, index), the rest in
// absolute blocks (0, n, n indexes, padded to an even length); blocks of one or two as runs.
void CodificarFila(const uchar* fila, int ancho, std::vector<std::uint8_t>& out) {
  int i = 0;
  while (i < ancho) {
    // The run is capped at 255 because its count is one byte; a longer stretch of one index
    // carries on as a new run on the next pass.
    int j = i + 1;
    while (j < ancho && fila[j] == fila[i] && j - i < 255) ++j;
    if (j - i >= 3) {
      out.push_back(std::uint8_t(j - i));
      out.push_back(fila[i]);
      i = j;
      continue;
    }
    int k = i;
    // An absolute block grows until the next three equal indexes, which then start a run, or until
    // 255 bytes. It always takes fila[i], since the run test above found no triple at i. Example
    // row 5 5 5 5 7 8 9 9: a run (4, 5), then the block 0 4 7 8 9 9, because the trailing pair is
    // too short to stop it.
    while (k < ancho && k - i < 255) {
      if (k + 2 < ancho && fila[k] == fila[k + 1] && fila[k] == fila[k + 2]) break;
      ++k;
    }
    const int n = k - i;
    // Blocks of one or two are written as runs of count 1, because in RLE8 the escapes (0, 1) and
    // (0, 2) mean end of bitmap and delta, not short literals.
    if (n >= 3) {
      out.push_back(0);
      out.push_back(std::uint8_t(n));
      for (int m = i; m < k; ++m) out.push_back(fila[m]);
      // An absolute block must end on a 16-bit boundary, so an odd count gets one zero pad byte.
      if (n % 2) out.push_back(0);
    } else {
      for (int m = i; m < k; ++m) {
        out.push_back(1);
        out.push_back(fila[m]);
      }
    }
    i = k;
  }
}

}  // namespace

// Colours are counted with alpha forced opaque, so pixels that differ only in alpha share one
// entry. The 256 most frequent become the palette. Each other colour is matched once to its
// nearest entry by Distancia and the result is cached in indice, so later pixels of that colour
// cost one lookup.
QImage ReducirA256(const QImage& imagen) {
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, long> cuenta;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) ++cuenta[fila[x] | 0xFF000000u];
  }
  std::vector<std::pair<QRgb, long>> orden(cuenta.begin(), cuenta.end());
  // Most frequent first; ties by colour value so that the result does not depend on hashing.
  std::sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  if (orden.size() > 256) orden.resize(256);
  QList<QRgb> paleta;
  for (const auto& [color, n] : orden) paleta.push_back(color);

  std::unordered_map<QRgb, int> indice;
  for (int i = 0; i < paleta.size(); ++i) indice[paleta[i]] = i;
  QImage salida(rgb.width(), rgb.height(), QImage::Format_Indexed8);
  salida.setColorTable(paleta);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* destino = salida.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = fila[x] | 0xFF000000u;
      auto it = indice.find(c);
      if (it == indice.end()) {
        // paleta cannot be empty here: this runs only for a pixel, and every pixel's colour was
        // counted into orden.
        int mejor = 0, distancia = Distancia(c, paleta[0]);
        for (int i = 1; i < paleta.size(); ++i) {
          const int d = Distancia(c, paleta[i]);
          if (d < distancia) distancia = d, mejor = i;
        }
        it = indice.emplace(c, mejor).first;
      }
      destino[x] = uchar(it->second);
    }
  }
  return salida;
}

bool GuardarBmp(const QImage& imagen, const QString& ruta, bool compresion, qint64* bytes, QString* error) {
  const QImage ind = ReducirA256(imagen);
  const int ancho = ind.width(), alto = ind.height();
  const int colores = ind.colorCount();

  // Pixel data, rows from the bottom up.
  std::vector<std::uint8_t> plano;
  // Uncompressed rows are padded to a multiple of 4 bytes: width 22 gives a step of 24 and two
  // zero bytes per row.
  const int paso = (ancho + 3) / 4 * 4;
  plano.reserve(size_t(paso) * alto);
  for (int y = alto - 1; y >= 0; --y) {
    const uchar* fila = ind.constScanLine(y);
    plano.insert(plano.end(), fila, fila + ancho);
    plano.insert(plano.end(), size_t(paso - ancho), 0);
  }
  std::vector<std::uint8_t> rle;
  if (compresion) {
    for (int y = alto - 1; y >= 0; --y) {
      CodificarFila(ind.constScanLine(y), ancho, rle);
      rle.push_back(0);
      // Each encoded row ends with (0, 0). The last row written, the top row y == 0, ends with (0,
      // 1) instead, which closes the bitmap.
      rle.push_back(y == 0 ? 1 : 0);  // end of line, end of bitmap after the last
    }
  }
  // RLE is kept only when it saves at least a quarter: for 10000 plain bytes the encoding must be
  // 7500 bytes or fewer.
  const bool usarRle = compresion && rle.size() * 4 <= plano.size() * 3;
  const std::vector<std::uint8_t>& datos = usarRle ? rle : plano;

  // A 14-byte file header, a 40-byte info header, then 4 bytes per palette entry: with 256 colours
  // the pixels start at byte 1078.
  const std::uint32_t desplazamiento = 14 + 40 + 4 * colores;
  std::vector<std::uint8_t> f;
  f.reserve(desplazamiento + datos.size());
  f.push_back('B');
  f.push_back('M');
  Pon32(f, std::uint32_t(desplazamiento + datos.size()));
  Pon32(f, 0);
  Pon32(f, desplazamiento);
  Pon32(f, 40);
  Pon32(f, std::uint32_t(ancho));
  // A positive height marks the rows as stored bottom-up, which both data forms above follow.
  Pon32(f, std::uint32_t(alto));
  Pon16(f, 1);
  Pon16(f, 8);
  // Compression 1 is BI_RLE8 and 0 is BI_RGB. The next field holds the pixel data size in either
  // case.
  Pon32(f, usarRle ? 1 : 0);
  Pon32(f, std::uint32_t(datos.size()));
  Pon32(f, 2835);  // 72 dpi
  Pon32(f, 2835);
  Pon32(f, std::uint32_t(colores));
  // Zero important colours means that all colours count.
  Pon32(f, 0);
  for (int i = 0; i < colores; ++i) {
    const QRgb c = ind.color(i);
    // Palette entries are stored as blue, green, red, then a zero byte.
    f.push_back(std::uint8_t(qBlue(c)));
    f.push_back(std::uint8_t(qGreen(c)));
    f.push_back(std::uint8_t(qRed(c)));
    f.push_back(0);
  }
  f.insert(f.end(), datos.begin(), datos.end());

  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      archivo.write(reinterpret_cast<const char*>(f.data()), qint64(f.size())) != qint64(f.size()) ||
      !archivo.flush()) {
    if (error) *error = archivo.errorString();
    return false;
  }
  // bytes is set only on success. On failure, error receives the file's message when it is
  // non-null.
  if (bytes) *bytes = qint64(f.size());
  return true;
}
