// Controls: what every window element has (TControl), the elements that hold others and take
// the keyboard focus (TWinControl), those that never take it (TGraphicControl), and Create<T>,
// the one call with which a form declares its controls.
//
// Each control wraps one Qt widget, made by the control and destroyed with it; Widget() gives it
// to the window layer, the tests and picture grabs, never to form code. Positions and sizes are
// the windows' design pixels: Left/Top relative to the parent's client area.
// Align (alTop, alClient, ...) lays a control along its parent's edges in this order: the
// top-aligned ones first, then bottom, left, right, and the client-aligned one fills the rest.
//
// Declaring a form's controls, in one builder function of the form's unit:
//
//     PageControl1 = Create<TPageControl>(this, "PageControl1", {0, 41, 1280, 690});
//     TSTituloAutor = Create<TTabSheet>(PageControl1, "TSTituloAutor", {}, "Titulo");
//     ENExpediente = Create<TEdit>(Panel9, "ENExpediente", {120, 16, 145, 21});
//     ENExpediente->SetHint("Referencia para el autor, cualquier conjunto de caracteres");
//
// The owner is the parent's form; the fourth argument is the caption, or the text of edit-like
// controls. Long rows of alike controls (the 75 edits of a title page) go in a table of
// {name, &TForm1::member, bounds, label} looped over with Create<T>. Nothing fires while a form
// is being built: no handler is bound yet.
//
// Events of every control (each class documents its own):
// - OnClick: labels, images and panels click on a mouse press and release over them; buttons,
//   check boxes and radio buttons as their classes say; edits on a mouse click only (never when
//   the focus comes by the keyboard or from code). OnDblClick, OnMouseMove (with or without a
//   button held), OnMouseDown and OnMouseUp (the button, and X, Y in the control's pixels) come
//   from the mouse: a press fires OnMouseDown, a release OnMouseUp and then OnClick. All are
//   guarded. Click() runs what a click does, inside the call.
// - OnEnter / OnExit (TWinControl): the form keeps one active control. When it changes, by the
//   user or by SetFocus, the old control and each of its parents that does not hold the new one
//   get OnExit (innermost first), then the new one's parents that did not hold the old one and the
//   new control get OnEnter (outermost first). Focus leaving the window (a message box, a dialog,
//   another program) and coming back to the same control fires nothing. A handler that moves the
//   focus on stops the rest of the sequence.
// - Handlers started by the windowing system (the user's clicks, keys and focus moves, windows
//   shown) are guarded: an exception goes to the exception box (see Forms.h) and the program goes
//   on. OnEnter and OnExit are guarded even when SetFocus started them.
//   Other handlers fired by a setter called from code run inside that call, and their exceptions
//   reach the caller, except where a class says otherwise.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "gui/platform/ui/Classes.h"
#include "gui/platform/ui/Graphics.h"

class QEvent;
class QWidget;
class TWinControl;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Mouse buttons and keys held during a mouse event, combined with |.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u;
constexpr TShiftState ssAlt = 2u;
constexpr TShiftState ssCtrl = 4u;
constexpr TShiftState ssLeft = 8u;
constexpr TShiftState ssRight = 16u;
constexpr TShiftState ssMiddle = 32u;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// Design-pixel rectangle of Create<T>; a negative width or height keeps the control's own.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = -1;
  int Height = -1;
};

// How a modal form ended: the value ShowModal returns (the same numbers as the message-box
// answers IDOK, IDCANCEL, IDYES, IDNO).
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

class EInvalidOperation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form the control is on (the form itself for a form); nullptr while it has none.
  TForm* ParentForm() const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // The control's own flag; Showing() is whether it is on the screen (all its parents and its
  // window shown too).
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Showing() const;
  void BringToFront();
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  // Does what a click does (buttons first set their form's ModalResult) and fires OnClick.
  virtual void Click();

  QWidget* Widget() const;
  // What the user sees of the control, drawn now.
  QImage Grab() const;
  // Saves Grab() as a PNG; false when the file cannot be written.
  bool SaveGrab(const std::string& path) const;
  // The control whose widget is `widget` or holds it; nullptr for widgets of no control.
  static TControl* FromWidget(const QWidget* widget);

 protected:
  // `widget` is made by the derived class and belongs to this control from now on.
  TControl(TComponent* Owner, QWidget* widget);
  void BeforeDestruction() override;

  // Hooks for the derived classes.
  virtual void ApplyCaption() {}
  virtual void ApplyColor();
  // Color as the background of the field the user types in (edits, memos, combo boxes, date
  // pickers): the palette's base instead of the window.
  void ApplyFieldColor();
  virtual void ApplyFont();
  virtual void Resized() {}
  virtual void ShowingChanged() {}
  // Whether the parent shows this control when the parent is shown.
  virtual bool ShownInParent() const { return visible_; }
  // Mouse press and release over the control make a click (labels, images, panels).
  void ClickOnMouseRelease() { mouseClicks_ = true; }
  // While one of these lives, the widget's change signals are the control's own doing.
  class CodeChange {
   public:
    explicit CodeChange(TControl& control) : control_(control) { ++control_.fromCode_; }
    ~CodeChange() { --control_.fromCode_; }
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;

   private:
    TControl& control_;
  };
  bool FromCode() const { return fromCode_ > 0; }
  // Fires a handler; `guarded` when the windowing system started it.
  template <class Handler, class... Args>
  void Fire(const Handler& handler, bool guarded, Args&&... args) {
    if (!handler || Destroying()) return;
    auto copy = handler;  // the handler may reassign itself
    if (guarded) {
      Guarded([&] { copy(std::forward<Args>(args)...); });
    } else {
      copy(std::forward<Args>(args)...);
    }
  }
  // The colour the control has until the form sets one (clWindow for edits).
  void SetDefaultColor(TColor color) { color_ = color; }
  bool colorSet_ = false;

 private:
  class EventFilter;
  friend class EventFilter;
  friend class TWinControl;
  friend class TForm;
  bool WidgetEvent(QEvent* event);

  QPointer<QWidget> widget_;
  QPointer<QObject> filter_;  // child of the widget
  TWinControl* parent_ = nullptr;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  std::string caption_;
  TFont font_;
  bool fontSet_ = false;
  TColor color_ = clBtnFace;
  bool mouseClicks_ = false;
  bool pressed_ = false;
  int fromCode_ = 0;
};

class TWinControl : public TControl {
 public:
  // Destroys the child controls first, the last placed first.
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  // Whether `control` is this control or lies inside it.
  bool ContainsControl(const TControl* control) const;

  // Whether it and every parent up to its form are visible and enabled.
  virtual bool CanFocus() const;
  // Whether it is its form's active control.
  bool Focused() const;
  // Makes it the form's active control (OnExit/OnEnter as above) and gives it the keyboard.
  // Throws EInvalidOperation when it cannot take the focus.
  virtual void SetFocus();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Lays the aligned children out again (done by itself on every resize).
  void Realign();

 protected:
  TWinControl(TComponent* Owner, QWidget* widget);
  // The widget the children's widgets go into.
  virtual QWidget* ClientWidget() const { return Widget(); }
  // Places a new child's widget; a page control overrides it to take its sheets.
  virtual void InsertControl(TControl* child);
  virtual void RemoveControl(TControl* child);
  // Runs when the control loses the form's focus, just before its OnExit (data-aware edits
  // write their text there).
  virtual void Exiting() {}
  // Runs when the control becomes its form's active control, just before its OnEnter (edits
  // remember the text that Escape gives back).
  virtual void Entering() {}
  // Only records the child; for InsertControl overrides that place its widget themselves.
  void AddChild(TControl* child) { controls_.push_back(child); }
  void Resized() override { Realign(); }
  // The children go first, while the whole of this control still exists.
  void BeforeDestruction() override;

 private:
  friend class TControl;
  friend class TForm;
  std::vector<TControl*> controls_;
};

// A control that never takes the keyboard focus (labels, images, speed buttons, gauges).
class TGraphicControl : public TControl {
 protected:
  TGraphicControl(TComponent* Owner, QWidget* widget);
};

// The owner a control placed on `parent` gets: the parent's form, or the parent itself when it is
// on no form.
TComponent* OwnerFor(TWinControl* parent);

template <class T>
T* Create(TWinControl* parent, const std::string& name, TBounds bounds = {}, const std::string& text = {}) {
  T* control = new T(OwnerFor(parent));
  control->SetName(name);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width >= 0 ? bounds.Width : control->Width(),
                     bounds.Height >= 0 ? bounds.Height : control->Height());
  control->SetParent(parent);
  if (!text.empty()) {
    if constexpr (requires { control->SetText(text); }) {
      control->SetText(text);
    } else {
      control->SetCaption(text);
    }
  }
  return control;
}
