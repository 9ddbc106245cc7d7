// The sign of a wait for another program; see AvisoEspera.h.
#include "gui/platform/ui/AvisoEspera.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "core/platform/text/Cp1252.h"
#include "gui/platform/ui/Forms.h"

namespace {

// Turns null once the label is destroyed, also along with its parent window, so later deletes and
// checks never reach a freed label.
QPointer<QLabel> g_aviso;
int g_esperas = 0;  // waits begun and not yet ended: each set the wait cursor once

// The window in front: the one the user looks at.
QWidget* VentanaDelante() {
  // Falls back to the active form's top-level window when Qt has no active window; null when
  // neither exists.
  if (QWidget* activa = QApplication::activeWindow()) return activa;
  TForm* form = Application->ActiveForm();
  return form != nullptr && form->Widget() != nullptr ? form->Widget()->window() : nullptr;
}

void MuestraTexto(const std::string& texto) {
  // Replaces any box shown, so a nested Begin shows its own text; with no window in front the old
  // box still goes.
  delete g_aviso;
  QWidget* ventana = VentanaDelante();
  if (ventana == nullptr) return;
  auto* aviso = new QLabel(QString::fromStdString(LenientUtf8(texto)), ventana);
  aviso->setObjectName("AvisoEspera");
  aviso->setWordWrap(true);
  aviso->setFrameStyle(QFrame::Box | QFrame::Plain);
  aviso->setMargin(12);
  aviso->setAutoFillBackground(true);
  QPalette colores = aviso->palette();
  colores.setColor(QPalette::Window, colores.color(QPalette::ToolTipBase));
  colores.setColor(QPalette::WindowText, colores.color(QPalette::ToolTipText));
  aviso->setPalette(colores);
  // Width between 120 and 440 and 40 short of the window: 300 wide gives 260, 100 wide still 120.
  aviso->setFixedWidth(std::max(120, std::min(ventana->width() - 40, 440)));
  aviso->adjustSize();
  aviso->move((ventana->width() - aviso->width()) / 2, (ventana->height() - aviso->height()) / 2);
  aviso->raise();
  aviso->show();
  g_aviso = aviso;
}

}  // namespace

void MuestraEspera(WaitEvent evento, const std::string& texto) {
  if (qApp == nullptr) return;
  switch (evento) {
    case WaitEvent::Begin:
      ++g_esperas;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      MuestraTexto(texto);
      Application->ProcessPaintMessages();
      return;
    case WaitEvent::Tick:
      Application->ProcessPaintMessages();
      return;
    case WaitEvent::End:
      // An End without a Begin is ignored, so no cursor is popped that was never pushed; the box
      // stays until the last open wait ends.
      if (g_esperas == 0) return;
      --g_esperas;
      QApplication::restoreOverrideCursor();
      if (g_esperas == 0) delete g_aviso;
      return;
  }
}

std::string EsperaMostrada() {
  return g_aviso.isNull() || !g_aviso->isVisible() ? "" : g_aviso->text().toStdString();
}
