// Controls, containers and focus; see Controls.h.
#include "gui/platform/ui/Controls.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "gui/platform/ui/Forms.h"

namespace {

// Name of the widget property in which each control stores a pointer to itself; FromWidget reads
// it back, and the destructor clears it.
constexpr const char* kControlProperty = "talvoControl";

// Combines the keyboard modifiers and the mouse buttons held into one shift state; for example,
// Ctrl held with the left button down gives ssCtrl | ssLeft = 4 | 8 = 12.
TShiftState ShiftOf(const QMouseEvent* event) {
  TShiftState shift = 0;
  if (event->modifiers() & Qt::ShiftModifier) shift |= ssShift;
  if (event->modifiers() & Qt::AltModifier) shift |= ssAlt;
  if (event->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
  if (event->buttons() & Qt::LeftButton) shift |= ssLeft;
  if (event->buttons() & Qt::RightButton) shift |= ssRight;
  if (event->buttons() & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// Gives the button that caused the event and returns true; any other button returns false and
// leaves `button` as it was, so OnMouseDown and OnMouseUp never fire for such buttons.
bool MouseButtonOf(const QMouseEvent* event, TMouseButton& button) {
  switch (event->button()) {
    case Qt::LeftButton:
      button = mbLeft;
      return true;
    case Qt::RightButton:
      button = mbRight;
      return true;
    case Qt::MiddleButton:
      button = mbMiddle;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Passes the events of the control's widget to WidgetEvent. It is a child of the widget, and
// WidgetEvent always returns false, so the widget still handles every event.
class TControl::EventFilter : public QObject {
 public:
  EventFilter(TControl* control, QWidget* widget) : QObject(widget), control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the control's own widget is handled; any other watched object is let through untouched.
    if (watched != control_->widget_) return false;
    return control_->WidgetEvent(event);
  }

 private:
  TControl* control_;
};

// ---- TControl ------------------------------------------------------------------------------

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), widget_(widget) {
  // The raw pointer lets FromWidget find this control from its widget or from any widget inside
  // it.
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  filter_ = new EventFilter(this, widget);
  widget->installEventFilter(filter_);
  // Whenever the form changes the font, it is marked as set and pushed to the widget at once.
  font_.OnChange = [this] {
    fontSet_ = true;
    ApplyFont();
  };
}

// Leaves the parent first, so its controls_ keeps no dangling pointer. The filter is deleted
// before the widget, so the events the widget sends while it is being deleted no longer reach
// WidgetEvent.
TControl::~TControl() {
  if (parent_) parent_->RemoveControl(this);
  if (widget_) {
    // Whatever Qt does while the widget goes (moving the focus, hiding) is no user's doing.
    TApplication::QuietScope quiet;
    // Clears the property, so FromWidget cannot hand out this half-destroyed control while the
    // widget is being deleted.
    widget_->setProperty(kControlProperty, QVariant());
    delete filter_.data();
    delete widget_.data();
  }
}

void TControl::BeforeDestruction() {
  // While the whole control still exists: its form forgets it as the active control, and its
  // parent (a page control looks at what kind of child leaves) lets it go.
  TForm* form = ParentForm();
  // A form is its own ParentForm, so it is never told that it lost itself.
  if (form && static_cast<TControl*>(form) != this) form->ControlGone(this);
  if (parent_) {
    parent_->RemoveControl(this);
    // parent_ is cleared, so the destructor does not call RemoveControl a second time.
    parent_ = nullptr;
  }
}

QWidget* TControl::Widget() const { return widget_.data(); }

// Walks up from the widget, and the first widget that carries the property decides. Inner widgets
// that have no property, such as a navigator's tool buttons, map to the control that holds them.
TControl* TControl::FromWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant value = w->property(kControlProperty);
    if (value.isValid()) return static_cast<TControl*>(value.value<void*>());
  }
  return nullptr;
}

// The walk starts at this control, so a form returns itself; any control with no form above it
// returns nullptr.
TForm* TControl::ParentForm() const {
  for (const TControl* control = this; control; control = control->parent_) {
    if (auto* form = dynamic_cast<const TForm*>(control)) return const_cast<TForm*>(form);
  }
  return nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  // Setting the same parent again does nothing, which keeps a control from appearing twice in its
  // parent's controls_.
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    parent_->InsertControl(this);
  } else if (widget_) {
    widget_->hide();
    widget_->setParent(nullptr);
  }
}

// Each of these reads the widget's own geometry and gives 0 once the widget is gone.
int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }
// Here the client area is the whole control; derived classes can override this.
int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!widget_) return;
  // Negative sizes are clamped, so SetBounds(0, 0, -5, 20) gives a control 0 wide and 20 high.
  widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
  // A hidden widget hears of its new size only when shown; its children are laid out now.
  Resized();
  // The parent's Realign can override what was just set; for example, an alTop control keeps only
  // the height it was given.
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  // The parent realigns even for alNone; Realign skips alNone children, so the control keeps its
  // current geometry.
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  // Without a parent only the flag is stored; InsertControl applies it when the control is placed.
  if (widget_ && parent_) widget_->setVisible(visible);
  if (parent_ && align_ != alNone) parent_->Realign();
}

bool TControl::Showing() const { return widget_ && widget_->isVisible(); }

void TControl::BringToFront() {
  if (widget_) widget_->raise();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (widget_) widget_->setToolTip(QString::fromStdString(hint));
}

void TControl::SetCaption(const std::string& caption) {
  caption_ = caption;
  ApplyCaption();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  // colorSet_ tells a colour chosen by the form from the default that SetDefaultColor gives.
  colorSet_ = true;
  ApplyColor();
}

void TControl::ApplyColor() {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(color_));
  widget_->setPalette(palette);
  // Without auto-fill, a plain child widget does not paint its Window colour, and the colour would
  // never show.
  widget_->setAutoFillBackground(true);
}

void TControl::ApplyFieldColor() {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  // The Base role colours only the text field itself, so no auto-fill is needed.
  palette.setColor(QPalette::Base, ToQColor(color_));
  widget_->setPalette(palette);
}

void TControl::ApplyFont() {
  if (!widget_) return;
  widget_->setFont(font_.ToQFont());
  QPalette palette = widget_->palette();
  // The font colour goes to all three text roles, so it applies to labels, fields and buttons
  // alike.
  const QColor text = ToQColor(font_.Color());
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  widget_->setPalette(palette);
}

// Fired unguarded, so when code calls Click() its exceptions reach the caller; WidgetEvent wraps
// mouse clicks in Guarded.
void TControl::Click() { Fire(OnClick, false, this); }

QImage TControl::Grab() const {
  if (!widget_) return QImage();
  // Polishing and activating every layout first means a widget that has never been shown is still
  // laid out before it is painted.
  widget_->ensurePolished();
  if (QLayout* layout = widget_->layout()) layout->activate();
  for (QWidget* child : widget_->findChildren<QWidget*>()) {
    if (QLayout* layout = child->layout()) layout->activate();
  }
  return widget_->grab().toImage();
}

bool TControl::SaveGrab(const std::string& path) const {
  // QImage::save returns false when the file cannot be written, and also when the grab is empty.
  return Grab().save(QString::fromStdString(path), "PNG");
}

bool TControl::WidgetEvent(QEvent* event) {
  // The event is still delivered to the widget. Nothing fires while the control is being destroyed
  // or while a quiet scope lives, such as the one in the destructor.
  if (Destroying() || TApplication::Quiet()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Only controls that click on release note a left press; the release needs it before it
      // makes a click.
      if (mouseClicks_ && mouse->button() == Qt::LeftButton) pressed_ = true;
      TMouseButton button;
      const QPoint at = mouse->position().toPoint();
      if (MouseButtonOf(mouse, button)) Fire(OnMouseDown, true, this, button, ShiftOf(mouse), at.x(), at.y());
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      TMouseButton button;
      const QPoint at = mouse->position().toPoint();
      if (MouseButtonOf(mouse, button)) Fire(OnMouseUp, true, this, button, ShiftOf(mouse), at.x(), at.y());
      // The OnMouseUp handler may have started destroying the control, so widget_ is not touched
      // after that.
      if (Destroying()) break;
      // A press, a drag outside the widget and a release there clear pressed_ without a click; a
      // release inside the widget calls Click() guarded.
      if (mouseClicks_ && pressed_ && mouse->button() == Qt::LeftButton) {
        pressed_ = false;
        if (widget_->rect().contains(mouse->position().toPoint())) Guarded([this] { Click(); });
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      Fire(OnDblClick, true, this);
      break;
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      Fire(OnMouseMove, true, this, ShiftOf(mouse), at.x(), at.y());
      break;
    }
    case QEvent::Resize:
      Resized();
      break;
    case QEvent::Show:
    case QEvent::Hide:
      // Spontaneous show and hide events come from the window system, such as minimizing the
      // window; only changes made within the program notify ShowingChanged.
      if (!event->spontaneous()) ShowingChanged();
      break;
    default:
      break;
  }
  return false;
}

// ---- TWinControl ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* Owner, QWidget* widget) : TControl(Owner, widget) {}

// Each child removes itself from controls_ while it is destroyed (~TControl calls RemoveControl),
// so the loop shrinks the vector and ends.
TWinControl::~TWinControl() {
  while (!controls_.empty()) delete controls_.back();
}

void TWinControl::BeforeDestruction() {
  while (!controls_.empty()) delete controls_.back();
  TControl::BeforeDestruction();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent()) {
    // Walking up from `control` reaches this control when it is this one or any descendant.
    if (c == this) return true;
  }
  return false;
}

bool TWinControl::CanFocus() const {
  const TForm* form = ParentForm();
  // A control with no form can never take the focus.
  if (!form) return false;
  // Each control from this one up to the form must be shown in its parent and enabled; the form's
  // own state is not checked here.
  for (const TControl* c = this; c && c != form; c = c->Parent()) {
    if (!c->ShownInParent() || !c->Enabled()) return false;
  }
  return true;
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  // Checked before `form` is used, so `form` is known not to be null below.
  if (!CanFocus()) throw EInvalidOperation("No se puede dar el foco a un control desactivado o invisible.");
  form->FocusControl(this);
  // The form always records the active control; keyboard focus is given only when the form is on
  // screen.
  if (Widget() && form->Showing()) Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::InsertControl(TControl* child) {
  controls_.push_back(child);
  QWidget* widget = child->Widget();
  if (!widget) return;
  // The child's widget goes into the client widget, and its stored Visible flag now takes effect.
  widget->setParent(ClientWidget());
  widget->setVisible(child->Visible());
  if (child->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* child) {
  auto found = std::find(controls_.begin(), controls_.end(), child);
  // An unknown child is ignored, so removing a child twice (BeforeDestruction, then the
  // destructor) does no harm.
  if (found == controls_.end()) return;
  controls_.erase(found);
  // No layout work is done while this control is itself being destroyed.
  if (child->Align() != alNone && !Destroying()) Realign();
}

// Shrinks a free rectangle one child at a time. For a 400x300 client with a top panel 40 high, a
// left panel 100 wide and a client panel, they get (0,0,400,40), (0,40,100,260) and
// (100,40,300,260).
void TWinControl::Realign() {
  QWidget* client = ClientWidget();
  if (!client) return;
  int left = 0;
  int top = 0;
  int right = client->width();
  int bottom = client->height();
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* child : controls_) {
      QWidget* widget = child->Widget();
      // Within each kind, children keep their order in controls_. Hidden children and children
      // with no widget take no room.
      if (child->Align() != align || !child->Visible() || !widget) continue;
      // Clamped so that overlapping edges give 0 instead of a negative size.
      const int width = std::max(0, right - left);
      const int height = std::max(0, bottom - top);
      switch (align) {
        case alTop:
          widget->setGeometry(left, top, width, widget->height());
          top += widget->height();
          break;
        case alBottom:
          widget->setGeometry(left, bottom - widget->height(), width, widget->height());
          bottom -= widget->height();
          break;
        case alLeft:
          widget->setGeometry(left, top, widget->width(), height);
          left += widget->width();
          break;
        case alRight:
          widget->setGeometry(right - widget->width(), top, widget->width(), height);
          right -= widget->width();
          break;
        case alClient:
          // alClient does not shrink the rectangle, so several client-aligned children all get the
          // same area.
          widget->setGeometry(left, top, width, height);
          break;
        case alNone:
          break;
      }
    }
  }
}

// ---- TGraphicControl -----------------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* Owner, QWidget* widget) : TControl(Owner, widget) {
  // Never takes the keyboard focus. Mouse tracking lets OnMouseMove fire with no button held.
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setMouseTracking(true);
}

TComponent* OwnerFor(TWinControl* parent) {
  if (!parent) return nullptr;
  // A parent with no form becomes the owner itself.
  TForm* form = parent->ParentForm();
  return form ? static_cast<TComponent*>(form) : parent;
}
