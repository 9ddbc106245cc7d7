// Whether a class limit label of the results window shows its whole text: on one line no wider than
// the label, or, when the window lays it out on two lines, every line no wider than the label and
// all of them within its height (font metrics of the label's own font).
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <string>

#include "gui/platform/ui/StdCtrls.h"

// "" when the label's text is whole; else what it needs against what it has, for a failure.
inline std::string LimiteCortado(const TLabel& l) {
  const QWidget* w = l.Widget();
  const QString texto = QString::fromStdString(l.Caption());
  const QFontMetrics fm(w->font());
  const QRect necesario = l.WordWrap()
                              ? fm.boundingRect(QRect(0, 0, w->width(), 1000), Qt::TextWordWrap, texto)
                              : QRect(0, 0, fm.horizontalAdvance(texto), fm.height());
  if (necesario.width() <= w->width() && necesario.height() <= w->height()) return "";
  return l.Name() + " \"" + l.Caption() + "\": needs " + std::to_string(necesario.width()) + " x " +
         std::to_string(necesario.height()) + " in " + std::to_string(w->width()) + " x " +
         std::to_string(w->height());
}
