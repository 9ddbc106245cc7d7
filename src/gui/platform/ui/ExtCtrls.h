// Panels, radio groups and images.
//
// TRadioGroup keeps these rules, on which the windows depend:
// - Setting ItemIndex to a different item (0 or more) fires OnClick inside the call; setting the
//   item it already has, or -1, fires nothing. An index past the last item selects the last
//   item; one below -1 is -1.
// - A user's click on another item sets ItemIndex and fires OnClick; a click on the chosen
//   item fires nothing.
// - Changing Items keeps ItemIndex (lowered to the last item when the list got shorter; -1
//   for an empty list) and fires nothing.
// The items are laid out in Columns columns, filled top to bottom, of equal widths; when an item
// would be cut so, each column takes the width of its widest item and the room left is shared.
// The rows share the height inside the group's frame, as the style draws it: no item is drawn
// over the caption or the frame's lines.
//
// TImage shows its Picture at the top left, centred (Center), or stretched to the control
// (Stretch; keeping its proportions with Proportional). With AutoSize the control takes the
// picture's size whenever a picture is loaded. With Transparent the colour of the picture's
// bottom-left pixel is not painted. Canvas draws on the Picture (see Canvas.h), in the image's
// font; a white picture of the control's size is made when there is none.
#pragma once

#include <memory>
#include <vector>

#include "gui/platform/ui/Canvas.h"
#include "gui/platform/ui/Controls.h"

class QRadioButton;

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* Owner);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);

 protected:
  void ApplyCaption() override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
};

class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* Owner);
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);

 protected:
  void ApplyCaption() override;
  void ApplyFont() override;
  void Resized() override;

 private:
  void ItemsChanged();
  void ShowChoice();
  void ArrangeButtons();
  void ButtonClicked(int index);
  TStrings items_;
  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* Owner);
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch) { SetOption(stretch_, stretch); }
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional) { SetOption(proportional_, proportional); }
  bool Center() const { return center_; }
  void SetCenter(bool center) { SetOption(center_, center); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { SetOption(autoSize_, autoSize); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { SetOption(transparent_, transparent); }
  TCanvas& Canvas();

 private:
  class Surface;
  std::unique_ptr<TCanvas> canvas_;
  void PictureChanged();
  // Sets one of the drawing options and draws the picture again.
  void SetOption(bool& option, bool value) {
    option = value;
    PictureChanged();
  }
  TPicture picture_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
  bool autoSize_ = false;
  bool transparent_ = false;
};
