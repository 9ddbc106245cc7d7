// The clipboard of the desktop: texts and pictures the user pastes into other programs (a chart,
// an energy label, a table as text).
//
//     Clipboard()->SetAsText("...");
//     Clipboard()->Assign(Image1->Picture());
//
// Putting a text replaces a picture on the clipboard and the other way round.
#pragma once

#include <QImage>
#include <string>

#include "gui/platform/ui/Graphics.h"

class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& text);
  // The picture on the clipboard; a null image when it holds none.
  QImage Image() const;
  void SetImage(const QImage& image);
  void Assign(const TPicture& picture) { SetImage(picture.Image()); }
  bool HasText() const;
  bool HasPicture() const;
  void Clear();
};

TClipboard* Clipboard();
