// Writes pictures as Windows bitmaps with a palette of at most 256 colours.
//
// The pictures are flat schematic drawings: a few hundred colours at most, most of them the
// anti-aliased edges of lines and letters. Each picture is reduced to its most frequent 256
// colours (every other colour takes the nearest of them) and written as an 8-bit bitmap;
// when run-length encoding (BI_RLE8) makes the file at least a quarter smaller it is used,
// which keeps the large, mostly white help pictures at a few tens of kilobytes. Both forms are
// read by every bitmap reader the program uses (QImage reads RLE8).
#pragma once

#include <QImage>
#include <QString>

// Writes `imagen` to `ruta`; false with a message in `error` when the file cannot be written.
// `compresion` false forces the uncompressed form. Returns the bytes written in `bytes`.
bool GuardarBmp(const QImage& imagen, const QString& ruta, bool compresion, qint64* bytes, QString* error);

// The palette image that GuardarBmp writes for `imagen` (what a reader gets back).
QImage ReducirA256(const QImage& imagen);
