// The controls on view that show their own name where a text of theirs belongs: a label reading
// "LL25" or "Label376", a button, a group's title or an edit holding the control's name. A
// control's name ("LL25", "TSAnalisis") is the program's, never a text for the user. A window test calls NombresALaVista
// on what it shows and expects nothing back.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cctype>
#include <string>
#include <vector>

#include "gui/platform/ui/Controls.h"

namespace nombres_a_la_vista {

// What the widget shows as its text; empty for any other kind.
inline QString TextoDe(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return {};
}

// Whether a name reads as a control's name rather than a word: it holds a digit ("LL25",
// "Label376") or a capital after its first letter ("TSAnalisis", "BBPuentes"). A control may well
// be named after the word it shows ("Ventiladores").
inline bool EsNombreInterno(const std::string& nombre) {
  for (size_t i = 0; i < nombre.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(nombre[i]);
    if (std::isdigit(c) || (i > 0 && std::isupper(c))) return true;
  }
  return false;
}

}  // namespace nombres_a_la_vista

// Each control on view under `raiz` (itself included) whose text is its own name, as
// "LL25 \"LL25\"".
inline std::vector<std::string> NombresALaVista(const QWidget* raiz) {
  std::vector<std::string> halladas;
  QList<const QWidget*> widgets{raiz};
  for (const QWidget* w : raiz->findChildren<const QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    const TControl* c = TControl::FromWidget(w);
    if (c == nullptr || !nombres_a_la_vista::EsNombreInterno(c->Name())) continue;
    QString texto = nombres_a_la_vista::TextoDe(w);
    texto.remove('&');
    if (texto.trimmed().toStdString() == c->Name() || c->Caption() == c->Name())
      halladas.push_back(c->Name() + " \"" + texto.toStdString() + "\"");
  }
  return halladas;
}
