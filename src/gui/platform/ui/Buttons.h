// Toolbar speed buttons and buttons with a picture.
//
// A speed button never takes the keyboard focus: clicking it leaves the
// focused edit where it is, so that edit gets no OnExit. A click fires OnClick. A bitmap button
// is a TButton (ModalResult, Default) with a picture beside its caption.
//
// Glyphs are loaded with Glyph().LoadFromFile(path), paths as in Graphics.h.
#pragma once

#include "gui/platform/ui/StdCtrls.h"

class QToolButton;

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* Owner);
  TPicture& Glyph() { return glyph_; }
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);

 protected:
  void ApplyCaption() override;

 private:
  QToolButton* Button() const;
  void GlyphChanged();
  TPicture glyph_;
  bool flat_ = false;
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* Owner);
  TPicture& Glyph() { return glyph_; }

 private:
  void GlyphChanged();
  TPicture glyph_;
};
