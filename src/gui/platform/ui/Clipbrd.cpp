// The clipboard; see Clipbrd.h.
#include "gui/platform/ui/Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Texts cross as UTF-8, the string convention of this layer.
std::string TClipboard::AsText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void TClipboard::SetAsText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QImage TClipboard::Image() const { return QGuiApplication::clipboard()->image(); }

void TClipboard::SetImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

// The clipboard may offer no data at all; that counts as no text, and likewise as no picture
// below.
bool TClipboard::HasText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

bool TClipboard::HasPicture() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

// One clipboard object serves the whole program, made on the first call.
TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
