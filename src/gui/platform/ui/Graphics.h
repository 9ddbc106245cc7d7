// Colours, fonts and pictures of the window layer.
//
// TColor is a 32-bit number, because the windows set colours by number
// (12632256 = silver, 8048113 = RGB 241,205,122): 0x00BBGGRR for a plain colour (red in the low
// byte), 0x800000NN for a system colour NN (clBtnFace, clWindow, ...), which follows the
// desktop's palette. ToQColor turns either into a QColor.
//
// TFont sizes are points; a point is 96/72 design pixels, so a control laid
// out for 8-point text keeps its proportions whatever the screen's resolution. Font names the
// windows ask for ("MS Sans Serif", "Verdana", "Times New Roman", ...) are mapped to fonts found
// here by the font substitution table (see InstallFontSubstitutes).
//
// TPicture holds one image. LoadFromFile takes the paths the windows form ("<folder>\bmp\X.bmp",
// with either separator and any case of the names) and throws EFOpenError, with a message in
// Spanish, when the file is missing or is not a picture; the previous picture is kept then.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

class QColor;
class QFont;

using TColor = int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// System colours: 0x80000000 + the index of the desktop colour.
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindow = clSystemColor | 0x05;
constexpr TColor clWindowText = clSystemColor | 0x08;
constexpr TColor clHighlight = clSystemColor | 0x0D;
constexpr TColor clHighlightText = clSystemColor | 0x0E;
constexpr TColor clBtnFace = clSystemColor | 0x0F;
constexpr TColor clBtnShadow = clSystemColor | 0x10;
constexpr TColor clGrayText = clSystemColor | 0x11;
constexpr TColor clBtnText = clSystemColor | 0x12;
constexpr TColor clBtnHighlight = clSystemColor | 0x14;
constexpr TColor clInfoText = clSystemColor | 0x17;
constexpr TColor clInfoBk = clSystemColor | 0x18;

// The colour from red, green and blue (0..255 each): RGB(32, 60, 125) = 8207392.
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
QColor ToQColor(TColor color);

// Font styles, combined with |.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1u;
constexpr TFontStyles fsItalic = 2u;
constexpr TFontStyles fsUnderline = 4u;
constexpr TFontStyles fsStrikeOut = 8u;

class TFont {
 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Size() const { return size_; }  // points
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  void Assign(const TFont& other);
  QFont ToQFont() const;

  // Set by the control that uses the font; runs after every change.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
};

// Registers, once, the fonts that stand in for the font names the windows ask for.
void InstallFontSubstitutes();

class EFOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TPicture {
 public:
  // Reads a BMP (or any picture format Qt reads). Throws EFOpenError when it cannot.
  void LoadFromFile(const std::string& path);
  void Assign(const TPicture& other);
  void Clear();
  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }
  void SetImage(const QImage& image);
  // The picture as a canvas draws on it: in true colour, made white of `width` x `height` when
  // empty. Call Modified after drawing.
  QImage& DrawingImage(int width, int height);
  void Modified() { Changed(); }

  // Set by the control that shows the picture.
  std::function<void()> OnChange;

 private:
  void Changed();
  QImage image_;
};

// The file a path of the windows names: "\" and "/" both separate, and each part of the path is
// found without regard to case when the exact name does not exist.
std::string PicturePath(const std::string& path);
