// The texts of a window the user cannot read whole: a label, radio button, check box, group title
// or button whose text is wider than its control, runs out of the control that holds it, or lies
// under a control beside it; a radio button or check box of a group box drawn over the box's
// caption or frame line; a drop-down list narrower than its longest item; the head of a grid's
// or list's column narrower than its text; a tab narrower than its caption or out of its row; a
// number in an edit wider than the edit's text area (the edit then scrolls it, and 133,65 reads
// as 33,65). A window test calls TextosCortados on what it shows and expects nothing back. A name
// wider than its edit (NombresCortados) is listed apart: the user reads it whole by scrolling it,
// and the window tests look at them without failing. EditsCortadas fills each number edit with
// the widest value it can hold and lists those the edit cuts.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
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

// An edit the user types in: a line edit of its own, not the one inside a drop-down list or a
// spin box, which the list's check covers.
inline const QLineEdit* EditPropia(const QWidget* w) {
  auto* e = qobject_cast<const QLineEdit*>(w);
  if (e == nullptr || w->parentWidget() == nullptr) return e;
  const QWidget* padre = w->parentWidget();
  if (padre->inherits("QComboBox") || padre->inherits("QAbstractSpinBox")) return nullptr;
  return e;
}

// Whether a text is a number as a page shows one: digits with a decimal comma or point, a sign,
// a thousands separator, an exponent.
inline bool EsNumero(const QString& texto) {
  static const QRegularExpression numero(QStringLiteral("^\\s*[-+]?[0-9][0-9.,]*([eE][-+]?[0-9]+)?\\s*$"));
  return numero.match(texto).hasMatch();
}

// The width `texto` takes in the edit and the width of the edit's text area, as the line edit
// measures them when it decides whether to scroll its text: the text and the cursor's pixel,
// within the edit's contents less its text margins and its fixed margin of 2 pixels a side.
inline void AnchosDeEdit(const QLineEdit* e, const QString& texto, int& necesario, int& disponible) {
  necesario = qRound(QFontMetricsF(e->font()).horizontalAdvance(texto)) + 1;
  QStyleOptionFrame opcion;
  opcion.initFrom(e);
  opcion.rect = e->rect();
  opcion.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, e) : 0;
  opcion.midLineWidth = 0;
  opcion.state |= QStyle::State_Sunken;
  const QRect contenido =
      e->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, e).marginsRemoved(e->textMargins());
  disponible = contenido.width() - 2 * 2;
}

// The report of `texto` cut in the edit `e`; empty when it fits.
inline std::string EditCorta(const QLineEdit* e, const QString& texto) {
  int necesario = 0, disponible = 0;
  AnchosDeEdit(e, texto, necesario, disponible);
  if (necesario <= disponible) return {};
  return Nombre(e, texto) + ": edit's text needs " + std::to_string(necesario) + " px, its text area has " +
         std::to_string(disponible) + " (edit " + std::to_string(e->width()) + " px)";
}

// The edits under `w` that are shown, in the order they were made.
inline void EditsVisibles(const QWidget* w, std::vector<const QLineEdit*>& edits) {
  for (const QObject* o : w->children()) {
    auto* h = qobject_cast<const QWidget*>(o);
    if (h == nullptr || !h->isVisible()) continue;
    if (const QLineEdit* e = EditPropia(h)) edits.push_back(e);
    EditsVisibles(h, edits);
  }
}

inline void Revisa(const QWidget* raiz, const QWidget* w, std::vector<std::string>& cortes) {
  if (!w->isVisible()) return;
  if (const QLineEdit* e = EditPropia(w); e != nullptr && EsNumero(e->text())) {
    const std::string corte = EditCorta(e, e->text());
    if (!corte.empty()) cortes.push_back(corte);
  }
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

// The numbers that the edits `raiz` shows cannot show whole (what TextosCortados checks of them).
inline std::vector<std::string> NumerosCortados(const QWidget* raiz) {
  std::vector<const QLineEdit*> edits;
  textos_cortados::EditsVisibles(raiz, edits);
  std::vector<std::string> cortes;
  for (const QLineEdit* e : edits) {
    if (!textos_cortados::EsNumero(e->text())) continue;
    const std::string corte = textos_cortados::EditCorta(e, e->text());
    if (!corte.empty()) cortes.push_back(corte);
  }
  return cortes;
}

// The texts other than numbers (names) that the edits `raiz` shows cannot show whole.
inline std::vector<std::string> NombresCortados(const QWidget* raiz) {
  std::vector<const QLineEdit*> edits;
  textos_cortados::EditsVisibles(raiz, edits);
  std::vector<std::string> cortes;
  for (const QLineEdit* e : edits) {
    if (e->text().trimmed().isEmpty() || textos_cortados::EsNumero(e->text())) continue;
    const std::string corte = textos_cortados::EditCorta(e, e->text());
    if (!corte.empty()) cortes.push_back(corte);
  }
  return cortes;
}

// Each edit `raiz` shows that holds a number, filled in turn with the widest value it can hold as
// `masAncho` gives it, and given back its text untouched (no change reaches the window: nothing is
// typed, stored or told). Lists each such value the edit cuts, and each number edit for which
// `masAncho` knows no value (nullopt), so that no new number edit goes unchecked.
inline std::vector<std::string> EditsCortadas(
    const QWidget* raiz, const std::function<std::optional<QString>(const QLineEdit*)>& masAncho) {
  std::vector<const QLineEdit*> edits;
  textos_cortados::EditsVisibles(raiz, edits);
  std::vector<std::string> cortes;
  for (const QLineEdit* e : edits) {
    const std::optional<QString> valor = masAncho(e);
    if (!valor.has_value()) {
      if (textos_cortados::EsNumero(e->text()))
        cortes.push_back(textos_cortados::Nombre(e, e->text()) + ": no widest value known for this number edit");
      continue;
    }
    if (valor->isEmpty()) continue;  // an edit known to hold no number
    auto* editable = const_cast<QLineEdit*>(e);
    const QString antes = e->text();
    {
      const QSignalBlocker callado(editable);
      editable->setText(*valor);
    }
    editable->grab();  // drawn as the user sees it, with whatever room the edit makes for it
    const std::string corte = textos_cortados::EditCorta(e, *valor);
    {
      const QSignalBlocker callado(editable);
      editable->setText(antes);
    }
    editable->grab();
    if (!corte.empty()) cortes.push_back(corte);
  }
  return cortes;
}
