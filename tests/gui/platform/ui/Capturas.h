// Saving what a window test drew under $TALVO_CAPTURAS (when set), for a person to look at.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "gui/platform/ui/Controls.h"

// Saves the picture as <name>.png in $TALVO_CAPTURAS; true when the variable is not set.
inline bool SaveCapture(const QImage& picture, const std::string& name) {
  const char* folder = std::getenv("TALVO_CAPTURAS");
  if (folder == nullptr || *folder == '\0') return true;
  return picture.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG");
}

inline bool SaveCapture(const TControl* control, const std::string& name) {
  return SaveCapture(control->Grab(), name);
}

// The strip of `window` that holds the toolbar `bar` (and what stands under it), with the tooltip
// of `button` drawn below the button as the desktop shows it when the mouse rests there, twice
// the size so that the button pictures can be made out: what a user sees of a toolbar.
inline QImage ToolbarPicture(const TControl* window, const TControl* bar, const TControl* button) {
  const QImage whole = window->Grab();
  const QRect barra(bar->Widget()->mapTo(window->Widget(), QPoint(0, 0)), bar->Widget()->size());
  const QRect boton(button->Widget()->mapTo(window->Widget(), QPoint(0, 0)), button->Widget()->size());
  const int left = std::max(0, barra.left() - 20);
  const int right = std::min(whole.width(), barra.left() + std::min(barra.width(), 620) + 20);
  const int bottom = std::min(whole.height(), barra.bottom() + 80);
  QImage strip = whole.copy(QRect(left, 0, right - left, bottom));

  const QString hint = QString::fromStdString(button->Hint());
  const QFont font = QToolTip::font();
  const QFontMetrics metrics(font);
  QRect tip(boton.left() - left + 6, boton.bottom() + 6, metrics.horizontalAdvance(hint) + 10,
            metrics.height() + 6);
  if (tip.right() >= strip.width()) tip.moveRight(strip.width() - 2);
  {
    QPainter p(&strip);
    const QPalette palette = QToolTip::palette();
    p.setPen(palette.color(QPalette::ToolTipText));
    p.setBrush(palette.color(QPalette::ToolTipBase));
    p.drawRect(tip.adjusted(0, 0, -1, -1));
    p.setFont(font);
    p.drawText(tip, Qt::AlignCenter, hint);
  }
  return strip.scaled(strip.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
