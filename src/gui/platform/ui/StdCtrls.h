// The standard controls: labels, edits, memos, buttons, check boxes, radio buttons, combo boxes
// and group boxes.
//
// Event rules of the edit controls (the windows rely on them):
// - TEdit: a mouse click in it fires OnClick (after OnEnter when the click brought the focus);
//   the focus coming by the keyboard or SetFocus fires none. Setting Text to a different text,
//   from code or by typing, fires OnChange; the same text fires nothing. OnChange is guarded even when code
//   set the text (it runs from the edit's change notification), so its exception goes to the exception box
//   and the code that set the text goes on.
// - TEdit: a value shown with ShowValue is remembered with its text until code sets another
//   text or ForgetValue; typing keeps it, so Changed() tells whether the user changed the text.
// - TEdit: a mouse click on it (press and release over it) fires OnClick; entering it with the
//   keyboard, focusing it from code or setting its text fires no OnClick.
// - TEdit: Escape gives back the text the edit held before the typing (when it became the active
//   control, or when code last set its text), as a user's change: OnChange fires, and a value
//   shown stands behind it again. With nothing typed, Escape goes on to the window.
// - TCheckBox: setting Checked to the other value fires OnClick inside the call; the same value
//   fires nothing. A user's click toggles it and fires OnClick.
// - TRadioButton: setting Checked to true when it was false fires OnClick inside the call and
//   unchecks the radio buttons beside it (same parent) without firing theirs; setting false
//   fires nothing. A user's click on an unchecked one does the same; on a checked one, nothing.
// - TComboBox: setting ItemIndex or Text from code fires nothing. A user's pick from the list
//   fires OnClick and then OnChange; typing in an editable one fires OnChange.
// - TButton: a click (user or Click()) first sets its form's ModalResult to the button's
//   ModalResult when that is not mrNone, then fires OnClick.
#pragma once

#include "gui/platform/ui/Controls.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* Owner);
  // With AutoSize (the default) the label takes the size of its text whenever the caption or the
  // font changes; Left and Top stay.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // A transparent label never paints its Color.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void ApplyCaption() override;
  void ApplyColor() override;
  void ApplyFont() override;

 private:
  QLabel* Label() const;
  void FitText();
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  TAlignment alignment_ = taLeftJustify;
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* Owner);
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // The most characters the user may type; 0 = no limit. Text set from code is kept whole,
  // whatever its length (nothing read from a project is cut), and the user can shorten it.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // A value kept elsewhere (in the project) shown in the edit: the text it is shown as, and the
  // value itself, which may have more digits than the text. While the edit still shows that text
  // it stands for that value, and nothing was typed that a store should write: see Changed().
  // ShowValue sets the text and remembers the pair; RememberValue only remembers it.
  void ShowValue(const std::string& text, double value);
  void RememberValue(const std::string& text, double value);
  void ForgetValue() { shown_ = false; }
  // Whether the edit holds something to store: no value was shown in it, or its text is another
  // than the one the value was shown as (typed, or set from code). Typing the shown text again is
  // no change. Setting another text from code forgets the value shown.
  bool Changed() const { return !shown_ || Text() != shownText_; }
  bool HasShownValue() const { return shown_; }
  const std::string& ShownText() const { return shownText_; }
  double ShownValue() const { return shownValue_; }

  TNotifyEvent OnChange;

 protected:
  void ApplyColor() override { ApplyFieldColor(); }
  void Entering() override { beforeTyping_ = Text(); }

 private:
  class LengthLimit;
  class EscapeKey;
  class WholeText;
  // Escape: the text before the typing back; false when there is nothing to give back.
  bool UndoTyping();
  QLineEdit* Edit() const;
  bool readOnly_ = false;
  int maxLength_ = 0;
  int shownLength_ = 0;  // characters of the text before the change being typed
  TAlignment alignment_ = taLeftJustify;
  bool shown_ = false;        // a value was shown and not forgotten
  std::string shownText_;     // the text it was shown as
  double shownValue_ = 0;     // the value itself
  std::string beforeTyping_;  // the text Escape gives back
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text. Lines() is the text, one entry per line; the user's typing updates it.
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* Owner);
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  std::string Text() const { return lines_.Text(); }
  void SetText(const std::string& text) { lines_.SetText(text); }
  void Clear() { lines_.Clear(); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);

 protected:
  void ApplyColor() override { ApplyFieldColor(); }
  void ApplyFont() override;

 private:
  QPlainTextEdit* Memo() const;
  void LinesChanged(TStringsChange change, int index);
  void TypedByUser();
  TStrings lines_;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* Owner);
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // The default button answers Enter in its form.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  void Click() override;

 protected:
  TButton(TComponent* Owner, QPushButton* widget);
  void ApplyCaption() override;
  QPushButton* Button() const;

 private:
  void Connect();
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
};

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* Owner);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void ApplyCaption() override;

 private:
  QCheckBox* Box() const;
  bool checked_ = false;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* Owner);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void ApplyCaption() override;

 private:
  QRadioButton* Radio() const;
  void Check(bool guarded);
  void Uncheck();
  bool checked_ = false;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* Owner);
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // -1 = no item. An index outside the list selects nothing.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The edit text of an editable box, the chosen item's text of a list-only one. Setting it in a
  // list-only box chooses the item with that text (or none); in an editable one it writes the
  // text and chooses the item that equals it, if any.
  std::string Text() const;
  void SetText(const std::string& text);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);
  // Empties the list and the text.
  void Clear() { items_.Clear(); }

  TNotifyEvent OnChange;

 protected:
  void ApplyColor() override { ApplyFieldColor(); }

 private:
  QComboBox* Combo() const;
  void ItemsChanged(TStringsChange change, int index);
  // The drop-down list as wide as its widest item (never narrower than the box), so that no item
  // is shortened in the list.
  void FitListToItems();
  void ConnectEditor();
  TStrings items_;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* Owner);

 protected:
  TGroupBox(TComponent* Owner, QGroupBox* widget);
  void ApplyCaption() override;
};
