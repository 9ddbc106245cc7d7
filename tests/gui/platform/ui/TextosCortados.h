// The texts of a window the user cannot read whole: a label, radio button, check box, group title
// or button whose text is wider than its control, runs out of the control that holds it, or lies
// under a control beside it; a radio button or check box of a group box drawn over the box's
// caption or frame line; a drop-down list narrower than its longest item; the head of a grid's
// or list's column narrower than its text; a tab narrower than its caption or out of its row. A
// window test calls TextosCortados on what it shows and expects nothing back.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "gui/platform/ui/Controls.h"

namespace textos_cortados {

// How the control is named in a report: its name and its text.
inline std::string Nombre(const QWidget* w, const QString& texto) {
  const TControl* c = TControl::FromWidget(w);
  std::string nombre = c != nullptr && !c->Name().empty() ? c->Name() : w->metaObject()->className();
  if (c == nullptr && w->parentWidget() != nullptr) {
    // A radio button of a radio group is named after its group.
    if (const TControl* grupo = TControl::FromWidget(w->parentWidget()))
      nombre = grupo->Name() + "/" + nombre;
  }
  return nombre + " \"" + texto.toStdString() + "\"";
}

// The widest line of a text.
inline int Ancho(const QFontMetrics& fm, const QString& texto) {
  int ancho = 0;
  for (const QString& linea : texto.split('\n')) ancho = std::max(ancho, fm.horizontalAdvance(linea));
  return ancho;
}

// The part of `w` that its text takes, in its own coordinates; empty when it shows no text that
// could be cut. `necesario` is the width the text needs.
inline QRect ZonaDelTexto(const QWidget* w, QString& texto, int& necesario) {
  const QFontMetrics fm(w->font());
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    texto = l->text();
    if (texto.trimmed().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return {};
    // A label's trailing dots lead the eye to the edit beside it, which may cover them.
    QString leido = texto;
    while (!leido.isEmpty() && (leido.back() == '.' || leido.back() == ' ')) leido.chop(1);
    if (leido.isEmpty()) return {};
    necesario = Ancho(fm, leido) + 2 * l->margin() + std::max(0, l->indent());
    const QRect contenido = l->contentsRect();
    int x = contenido.left();
    if (l->alignment() & Qt::AlignRight) x = contenido.right() + 1 - necesario;
    if (l->alignment() & Qt::AlignHCenter) x = contenido.left() + (contenido.width() - necesario) / 2;
    return QRect(x, 0, necesario, std::min(w->height(), fm.height()));
  }
  if (qobject_cast<const QRadioButton*>(w) != nullptr || qobject_cast<const QCheckBox*>(w) != nullptr) {
    texto = static_cast<const QAbstractButton*>(w)->text();
    if (texto.trimmed().isEmpty()) return {};
    necesario = w->sizeHint().width();
    return QRect(0, 0, necesario, w->height());
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    texto = b->text();
    if (texto.trimmed().isEmpty() || !b->icon().isNull()) return {};
    necesario = Ancho(fm, texto) + 4;
    return QRect((w->width() - necesario) / 2, 0, necesario, w->height());
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    texto = g->title();
    if (texto.trimmed().isEmpty()) return {};
    necesario = Ancho(fm, texto) + 12;
    return QRect(0, 0, necesario, fm.height());
  }
  return {};
}

// What a radio button or check box draws, in its own coordinates: its mark and its text's line,
// each centred on the button's height as the style draws them.
inline QRect ParteDibujada(const QAbstractButton* b) {
  QStyleOptionButton opcion;
  opcion.initFrom(b);
  opcion.text = b->text();
  const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
  const QRect marca = b->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opcion, b);
  const int alto = QFontMetrics(b->font()).height();
  return marca.united(QRect(0, (b->height() - alto) / 2, std::min(b->width(), b->sizeHint().width()), alto));
}

// A radio button or check box of a group box must be drawn whole within its own height (a row
// lower than its mark cuts the mark), and within the box's frame: over its caption or its frame
// line, the caption and the item are read over each other.
inline void RevisaMarco(const QWidget* w, std::vector<std::string>& cortes) {
  auto* boton = qobject_cast<const QAbstractButton*>(w);
  auto* grupo = qobject_cast<const QGroupBox*>(w->parentWidget());
  if (grupo == nullptr || boton == nullptr || boton->text().trimmed().isEmpty()) return;
  if (qobject_cast<const QRadioButton*>(w) == nullptr && qobject_cast<const QCheckBox*>(w) == nullptr) return;
  const QRect propio = ParteDibujada(boton);
  if (propio.top() < 0 || propio.bottom() >= w->height()) {
    cortes.push_back(Nombre(w, boton->text()) + ": needs " + std::to_string(propio.height()) +
                     " px high, has " + std::to_string(w->height()));
    return;
  }
  const QRect dibujado = propio.translated(w->pos());
  // An item wholly outside its box is hidden by design (a box cut short to leave out its last row).
  if (!grupo->rect().intersects(dibujado)) return;
  const QRect dentro = grupo->contentsRect();
  if (dibujado.top() < dentro.top() || dibujado.bottom() > dentro.bottom())
    cortes.push_back(Nombre(w, boton->text()) + ": drawn over the frame of " + Nombre(grupo, grupo->title()) +
                     " (rows " + std::to_string(dibujado.top()) + ".." + std::to_string(dibujado.bottom()) +
                     ", inside the frame " + std::to_string(dentro.top()) + ".." +
                     std::to_string(dentro.bottom()) + ")");
}

inline void Revisa(const QWidget* raiz, const QWidget* w, std::vector<std::string>& cortes) {
  if (!w->isVisible()) return;
  QString texto;
  int necesario = 0;
  const QRect zona = ZonaDelTexto(w, texto, necesario);
  if (!zona.isEmpty()) {
    const std::string nombre = Nombre(w, texto);
    if (necesario > w->width()) {
      cortes.push_back(nombre + ": needs " + std::to_string(necesario) + " px, has " +
                       std::to_string(w->width()));
    } else {
      // Out of a control that holds it, or under a control beside it (one made later, drawn above).
      const QWidget* hijo = w;
      QRect aqui = zona.intersected(w->rect());
      while (hijo != raiz && hijo->parentWidget() != nullptr && !hijo->isWindow()) {
        const QWidget* padre = hijo->parentWidget();
        const QRect enPadre = aqui.translated(hijo->pos());
        // A text wholly outside the control that holds it is hidden by design (a box cut short
        // to leave out its last row), not cut.
        if (!padre->rect().intersects(enPadre)) break;
        if (!padre->rect().contains(enPadre)) {
          cortes.push_back(nombre + ": runs out of " + Nombre(padre, ""));
          break;
        }
        bool tapado = false;
        const QObjectList& hermanos = padre->children();
        for (qsizetype i = hermanos.indexOf(const_cast<QWidget*>(hijo)) + 1; i < hermanos.size(); ++i) {
          auto* h = qobject_cast<const QWidget*>(hermanos[i]);
          if (h == nullptr || !h->isVisible() || h->isWindow()) continue;
          if (h->geometry().intersects(enPadre)) {
            cortes.push_back(nombre + ": under " + Nombre(h, ""));
            tapado = true;
            break;
          }
        }
        if (tapado) break;
        hijo = padre;
        aqui = enPadre;
      }
    }
  }
  RevisaMarco(w, cortes);
  if (auto* combo = qobject_cast<const QComboBox*>(w)) {
    const QFontMetrics fm(combo->view()->font());
    int mayor = 0;
    QString largo;
    for (int i = 0; i < combo->count(); ++i) {
      const int a = fm.horizontalAdvance(combo->itemText(i));
      if (a > mayor) {
        mayor = a;
        largo = combo->itemText(i);
      }
    }
    // The text shown in the closed box, beside its arrow.
    const int cerrado = QFontMetrics(combo->font()).horizontalAdvance(combo->currentText()) + 28;
    if (!combo->currentText().isEmpty() && cerrado > combo->width())
      cortes.push_back(Nombre(w, combo->currentText()) + ": needs " + std::to_string(cerrado) + " px, has " +
                       std::to_string(combo->width()));
    // The item's text with the list's margins and its scroll bar.
    const int lista = std::max(combo->width(), combo->view()->minimumWidth());
    if (mayor + 24 > lista)
      cortes.push_back(Nombre(w, largo) + ": list item needs " + std::to_string(mayor + 24) +
                       " px, list has " + std::to_string(lista));
  }
  if (auto* cabecera = qobject_cast<const QHeaderView*>(w);
      cabecera != nullptr && cabecera->orientation() == Qt::Horizontal && cabecera->model() != nullptr) {
    // The head's text between the section's margins.
    const QFontMetrics fm(cabecera->font());
    const int margenes = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera) + 1;
    for (int i = 0; i < cabecera->count(); ++i) {
      if (cabecera->isSectionHidden(i) || cabecera->sectionSize(i) == 0) continue;
      const QString texto = cabecera->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
      const int necesario = Ancho(fm, texto) + margenes;
      if (!texto.isEmpty() && necesario > cabecera->sectionSize(i))
        cortes.push_back(Nombre(cabecera->parentWidget() != nullptr ? cabecera->parentWidget() : w, texto) +
                         ": column head needs " + std::to_string(necesario) + " px, has " +
                         std::to_string(cabecera->sectionSize(i)));
    }
  }
  if (auto* pestanas = qobject_cast<const QTabBar*>(w)) {
    for (int i = 0; i < pestanas->count(); ++i) {
      if (!pestanas->isTabVisible(i)) continue;
      const QRect donde = pestanas->tabRect(i);
      // The caption between the tab's margins.
      const int necesario = Ancho(QFontMetrics(pestanas->font()), QString(pestanas->tabText(i)).remove('&')) +
                            pestanas->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, pestanas);
      const std::string nombre =
          Nombre(pestanas->parentWidget() != nullptr ? pestanas->parentWidget() : w, pestanas->tabText(i));
      if (donde.width() < necesario)
        cortes.push_back(nombre + ": tab needs " + std::to_string(necesario) + " px, has " +
                         std::to_string(donde.width()));
      else if (!pestanas->rect().contains(donde))
        cortes.push_back(nombre + ": tab out of its row");
    }
  }
  for (const QObject* o : w->children())
    if (auto* h = qobject_cast<const QWidget*>(o)) Revisa(raiz, h, cortes);
}

}  // namespace textos_cortados

// The cut texts of everything `raiz` shows, one line each.
inline std::vector<std::string> TextosCortados(const QWidget* raiz) {
  std::vector<std::string> cortes;
  for (const QObject* o : raiz->children())
    if (auto* h = qobject_cast<const QWidget*>(o)) textos_cortados::Revisa(raiz, h, cortes);
  return cortes;
}
