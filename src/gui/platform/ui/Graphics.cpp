// Colours, fonts and pictures; see Graphics.h.
#include "gui/platform/ui/Graphics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QPalette>

#include "core/platform/text/Files.h"

namespace {

struct SystemColour {
  int index;
  QPalette::ColorRole role;
};

// The desktop colours the windows use, by their index in the system-colour table (the low byte of a system
// TColor).
constexpr SystemColour kSystemColours[] = {
    {0x05, QPalette::Base},
    {0x08, QPalette::Text},
    {0x0D, QPalette::Highlight},
    {0x0E, QPalette::HighlightedText},
    {0x0F, QPalette::Button},
    {0x10, QPalette::Dark},
    {0x11, QPalette::PlaceholderText},
    {0x12, QPalette::ButtonText},
    {0x14, QPalette::Light},
    {0x17, QPalette::ToolTipText},
    {0x18, QPalette::ToolTipBase},
};

}  // namespace

QColor ToQColor(TColor color) {
  if ((static_cast<unsigned>(color) & 0xFF000000u) == 0x80000000u) {
    const int index = color & 0xFF;
    const QPalette palette = QApplication::palette();
    for (const SystemColour& entry : kSystemColours) {
      if (entry.index == index) return palette.color(QPalette::Active, entry.role);
    }
    return palette.color(QPalette::Active, QPalette::Window);
  }
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// ---- TFont ---------------------------------------------------------------------------------

void TFont::SetName(const std::string& name) {
  name_ = name;
  Changed();
}

void TFont::SetSize(int points) {
  size_ = points;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style_ = style;
  Changed();
}

void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  size_ = other.size_;
  color_ = other.color_;
  style_ = other.style_;
  Changed();
}

void TFont::Changed() {
  if (!OnChange) return;
  auto hook = OnChange;
  hook();
}

QFont TFont::ToQFont() const {
  InstallFontSubstitutes();
  QFont font(QString::fromStdString(name_));
  // Points at the 96 pixels per inch the windows were designed for.
  font.setPixelSize(std::max(1, (size_ * 96 + 36) / 72));
  font.setBold(style_ & fsBold);
  font.setItalic(style_ & fsItalic);
  font.setUnderline(style_ & fsUnderline);
  font.setStrikeOut(style_ & fsStrikeOut);
  // Glyphs fitted to the pixel grid only vertically, whatever the desktop's hinting setting: full
  // hinting widens each glyph by up to a pixel, and a caption laid out to fit would then be cut.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

void InstallFontSubstitutes() {
  static bool done = false;
  if (done) return;
  done = true;
  // The windows were laid out for narrow sans-serif faces; Liberation Sans keeps Arial's widths, so
  // labels fit where they were placed. DejaVu stands in when the Liberation fonts are missing.
  struct Substitute {
    const char* name;
    const char* replacement;
    const char* fallback;
  };
  constexpr Substitute kSubstitutes[] = {
      {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
      {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"},
      {"Tahoma", "Liberation Sans", "DejaVu Sans"},
      {"Arial", "Liberation Sans", "DejaVu Sans"},
      {"Verdana", "DejaVu Sans", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif", "DejaVu Serif"},
      {"TimesRoman", "Liberation Serif", "DejaVu Serif"},
      {"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
  };
  for (const Substitute& entry : kSubstitutes)
    QFont::insertSubstitutions(entry.name, {QString(entry.replacement), QString(entry.fallback)});
}

// ---- TPicture ------------------------------------------------------------------------------

std::string PicturePath(const std::string& path) {
  if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return NativePath("/", path.substr(1));
  if (FileExists(path)) return path;
  return NativePath("", path);
}

void TPicture::LoadFromFile(const std::string& path) {
  const std::string file = PicturePath(path);
  if (!FileExists(file)) throw EFOpenError("No se encuentra la imagen \"" + path + "\".");
  QImageReader reader(QString::fromStdString(file));
  QImage image = reader.read();
  if (image.isNull()) {
    // Qt's own reason is in English: the user gets the kind of failure in Spanish.
    const char* motivo = reader.error() == QImageReader::UnsupportedFormatError ? "formato de imagen no admitido"
                         : reader.error() == QImageReader::InvalidDataError     ? "la imagen está dañada"
                         : reader.error() == QImageReader::FileNotFoundError    ? "no existe el fichero"
                                                                                 : "no se puede leer el fichero";
    throw EFOpenError("No se puede leer la imagen \"" + path + "\": " + motivo + ".");
  }
  image_ = std::move(image);
  Changed();
}

void TPicture::Assign(const TPicture& other) {
  image_ = other.image_;
  Changed();
}

void TPicture::Clear() {
  image_ = QImage();
  Changed();
}

void TPicture::SetImage(const QImage& image) {
  image_ = image;
  Changed();
}

QImage& TPicture::DrawingImage(int width, int height) {
  if (image_.isNull()) {
    image_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image_.fill(Qt::white);
  } else if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32) {
    image_ = image_.convertToFormat(image_.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
  return image_;
}

void TPicture::Changed() {
  if (!OnChange) return;
  auto hook = OnChange;
  hook();
}
