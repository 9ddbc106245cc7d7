// Speed buttons and bitmap buttons; see Buttons.h.
#include "gui/platform/ui/Buttons.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

// The toolbar bitmaps carry their transparent colour in the bottom-left pixel.
QIcon GlyphIcon(const TPicture& glyph) {
  if (glyph.Empty()) return QIcon();
  QPixmap pixmap = QPixmap::fromImage(glyph.Image());
  // Every pixel of exactly that colour turns transparent, inside the picture as well as around it.
  const QColor key = glyph.Image().pixelColor(0, glyph.Height() - 1);
  pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
  return QIcon(pixmap);
}

}  // namespace

// Starts 23 by 22 with autoRaise off; hooking the glyph's OnChange makes any later load of a
// picture update the icon.
TSpeedButton::TSpeedButton(TComponent* Owner) : TGraphicControl(Owner, new QToolButton) {
  QToolButton* button = Button();
  button->resize(23, 22);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(flat_);
  glyph_.OnChange = [this] { GlyphChanged(); };
  QObject::connect(button, &QToolButton::clicked, button, [this] {
    // Clicks that arrive while the component is being destroyed are dropped instead of reaching
    // Click.
    if (!Destroying()) Guarded([this] { Click(); });
  });
}

QToolButton* TSpeedButton::Button() const { return static_cast<QToolButton*>(Widget()); }

void TSpeedButton::SetFlat(bool flat) {
  // flat_ is kept even without a widget.
  flat_ = flat;
  if (Button()) Button()->setAutoRaise(flat);
}

void TSpeedButton::ApplyCaption() {
  if (!Button()) return;
  Button()->setText(QString::fromStdString(Caption()));
  // Icon only when there is no caption, so an empty text takes no room beside the glyph.
  Button()->setToolButtonStyle(Caption().empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::GlyphChanged() {
  if (!Button()) return;
  Button()->setIcon(GlyphIcon(glyph_));
  // The icon is shown at the bitmap's own size.
  Button()->setIconSize(QSize(glyph_.Width(), glyph_.Height()));
}

TBitBtn::TBitBtn(TComponent* Owner) : TButton(Owner, new QPushButton) {
  glyph_.OnChange = [this] { GlyphChanged(); };
}

void TBitBtn::GlyphChanged() {
  if (!Button()) return;
  Button()->setIcon(GlyphIcon(glyph_));
  Button()->setIconSize(QSize(glyph_.Width(), glyph_.Height()));
}
