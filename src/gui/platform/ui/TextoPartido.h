// Break opportunities in the runs of a text too wide for its place. Qt words a text at its blanks
// only: a run without one (a record's name of hundreds of letters, a long path) is laid on one
// line and cut at the edge of the label or box that shows it. A run wider than the place is given
// a break opportunity between each two of its characters (a zero-width space, which shows
// nothing), so that Qt words it like any long text, each line as full as it goes; a run that fits
// is left whole, as Qt lays it. The text read from the control then holds those spaces: the
// program keeps its own copy of what it showed, and what is copied from a control that lets the
// user select its text is taken from that copy (EscritoDe), never with the spaces.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

inline constexpr QChar kEspacioSinAncho(u'\u200B');

// `texto` with the runs wider than `ancho` pixels in `medidas` broken between every two
// characters (between graphemes: no letter is parted from its accent).
inline QString PartidoEnTiras(const QString& texto, const QFontMetrics& medidas, int ancho) {
  QString partido;
  partido.reserve(texto.size());
  qsizetype desde = 0;
  while (desde < texto.size()) {
    qsizetype hasta = desde;
    while (hasta < texto.size() && !texto[hasta].isSpace()) ++hasta;
    const QString tira = texto.mid(desde, hasta - desde);
    if (medidas.horizontalAdvance(tira) <= ancho) {
      partido += tira;
    } else {
      QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, tira);
      qsizetype anterior = 0;
      for (qsizetype k = letras.toNextBoundary(); k > 0; k = letras.toNextBoundary()) {
        if (anterior > 0) partido += kEspacioSinAncho;
        partido += tira.mid(anterior, k - anterior);
        anterior = k;
      }
    }
    // The blanks after it, as they are.
    desde = hasta;
    while (hasta < texto.size() && texto[hasta].isSpace()) ++hasta;
    partido += texto.mid(desde, hasta - desde);
    desde = hasta;
  }
  return partido;
}

// The part of `escrito` that `partido` (`escrito` with break opportunities added, PartidoEnTiras)
// shows in its `cuantos` characters from `desde`: the same text as written, without the breaks.
// A zero-width space that `escrito` holds of its own is kept.
inline QString EscritoDe(const QString& escrito, const QString& partido, qsizetype desde, qsizetype cuantos) {
  desde = std::clamp<qsizetype>(desde, 0, partido.size());
  const qsizetype hasta =
      std::clamp<qsizetype>(desde + std::max<qsizetype>(cuantos, 0), desde, partido.size());
  // Each character of `partido` is the next of `escrito`, or a break the layout added.
  qsizetype j = 0, inicio = 0;
  for (qsizetype i = 0; i < hasta; ++i) {
    if (i == desde) inicio = j;
    if (j < escrito.size() && partido[i] == escrito[j]) ++j;
  }
  if (hasta == desde) return {};
  return escrito.mid(inicio, j - inicio);
}
