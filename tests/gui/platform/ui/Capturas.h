// Saving what a window test drew under $TALVO_CAPTURAS (when set), for a person to look at.
#pragma once

#include <QImage>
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
