// What a window shows, as lines of text a test can compare: for every control on view, its name
// and what the user reads or sees of it (a text, a checked box, the rows of a list or tree, the
// points of a chart's series, its colour and place). Two windows, or one window at two moments,
// that give the same lines show the same things; the lines that differ name the controls at fault.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"
#include "gui/platform/ui/Controls.h"

namespace lo_que_muestra {

inline std::string Texto(const QString& s) { return s.toStdString(); }

inline std::string Numero(double v) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.6g", v);
  return texto;
}

// Every row of a list, tree or table with its columns' texts and check marks, the selected ones
// marked.
inline void Filas(const QAbstractItemView& vista, const QModelIndex& padre, const std::string& prefijo,
                  std::vector<std::string>& lineas) {
  const QAbstractItemModel* modelo = vista.model();
  for (int f = 0; f < modelo->rowCount(padre); ++f) {
    std::string fila = prefijo + "[" + std::to_string(f) + "]";
    if (vista.selectionModel() != nullptr && vista.selectionModel()->isRowSelected(f, padre)) fila += "*";
    for (int c = 0; c < modelo->columnCount(padre); ++c) {
      const QModelIndex i = modelo->index(f, c, padre);
      fila += " | " + Texto(i.data(Qt::DisplayRole).toString());
      const QVariant marca = i.data(Qt::CheckStateRole);
      if (marca.isValid()) fila += marca.toInt() == Qt::Checked ? " [x]" : " [ ]";
    }
    lineas.push_back(fila);
    const QModelIndex hijo = modelo->index(f, 0, padre);
    if (modelo->hasChildren(hijo)) Filas(vista, hijo, prefijo + "[" + std::to_string(f) + "]", lineas);
  }
}

inline void Chart(const TChart& c, const std::string& nombre, std::vector<std::string>& lineas) {
  const auto textos = [](const TChartTitle& t) {
    std::string s;
    for (int i = 0; i < t.Text().Count(); ++i) s += t.Text()[i] + "/";
    return s;
  };
  lineas.push_back(nombre + " titles: " + textos(c.Title()) + " " + textos(c.SubTitle()) + " " +
                   textos(c.Foot()) + " axis: " + c.LeftAxis().Title().Caption());
  for (int s = 0; s < c.SeriesCount(); ++s) {
    const TChartSeries& serie = *c.Series(s);
    // A long series (the year's hours) by its first points and a fingerprint of all of them.
    std::string puntos;
    unsigned long long huella = 1469598103934665603ULL;
    for (int i = 0; i < serie.Count(); ++i) {
      const std::string punto =
          " (" + Numero(serie.XValue(i)) + "," + Numero(serie.YValue(i)) + "," + serie.Label(i) + ")";
      if (i < 24) puntos += punto;
      for (const char ch : punto) huella = (huella ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    }
    if (serie.Count() > 24) puntos += " ... #" + std::to_string(huella);
    lineas.push_back(nombre + " series " + std::to_string(s) + " \"" + serie.Title() + "\" " +
                     std::to_string(serie.Count()) + ":" + puntos);
  }
}

inline void Recorre(const QWidget* w, const std::string& padre, std::vector<std::string>& lineas) {
  if (!w->isVisible()) return;
  const TControl* control = TControl::FromWidget(w);
  std::string nombre = padre;
  if (control != nullptr && !control->Name().empty()) {
    nombre = control->Name();
    const QPoint en = w->mapTo(w->window(), QPoint(0, 0));
    lineas.push_back(nombre + " at " + std::to_string(en.x()) + "," + std::to_string(en.y()) + " " +
                     std::to_string(w->width()) + "x" + std::to_string(w->height()) + " colour " +
                     std::to_string(static_cast<long>(control->Color())));
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    lineas.push_back(nombre + " label: " + Texto(l->text()));
  } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    lineas.push_back(nombre + " edit: " + Texto(e->text()));
  } else if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
    lineas.push_back(nombre + " text: " + Texto(t->toPlainText()));
  } else if (auto* t2 = qobject_cast<const QTextEdit*>(w)) {
    lineas.push_back(nombre + " text: " + Texto(t2->toPlainText()));
  } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
    lineas.push_back(nombre + " combo: " + std::to_string(c->currentIndex()) + " " + Texto(c->currentText()));
  } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    lineas.push_back(nombre + " button: " + Texto(b->text()) +
                     (b->isCheckable() ? (b->isChecked() ? " [x]" : " [ ]") : ""));
  } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    lineas.push_back(nombre + " group: " + Texto(g->title()));
  } else if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
    std::string pestanas;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i))
        pestanas += Texto(tabs->tabText(i)) + (i == tabs->currentIndex() ? "* " : " ");
    lineas.push_back(nombre + " tabs: " + pestanas);
  } else if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
    if (v->model() != nullptr) Filas(*v, QModelIndex(), nombre, lineas);
  }
  if (auto* grafica = dynamic_cast<const TChart*>(control)) Chart(*grafica, nombre, lineas);
  for (const QObject* hijo : w->children())
    if (auto* hw = qobject_cast<const QWidget*>(hijo); hw != nullptr && !hw->isWindow())
      Recorre(hw, nombre, lineas);
}

}  // namespace lo_que_muestra

// What the window of `w` shows: its caption, then one line per fact of each control on view.
inline std::vector<std::string> LoQueMuestra(const QWidget* w) {
  std::vector<std::string> lineas{"caption: " + w->window()->windowTitle().toStdString()};
  lo_que_muestra::Recorre(w, "", lineas);
  return lineas;
}

// The lines of `a` and `b` that differ, each marked "-" (only in a) or "+" (only in b); empty when
// both show the same.
inline std::string DiferenciasMostradas(const std::vector<std::string>& a,
                                        const std::vector<std::string>& b) {
  std::vector<std::string> x = a, y = b;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  std::vector<std::string> solo;
  std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(solo));
  std::string texto;
  for (const std::string& l : solo) texto += "- " + l + "\n";
  solo.clear();
  std::set_difference(y.begin(), y.end(), x.begin(), x.end(), std::back_inserter(solo));
  for (const std::string& l : solo) texto += "+ " + l + "\n";
  return texto;
}
