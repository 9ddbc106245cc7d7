// Page controls, tab sheets and the date picker; see ComCtrls.h for their event rules.
#include "gui/platform/ui/ComCtrls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "gui/platform/ui/Forms.h"

// ---- TPageControl --------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* Owner) : TWinControl(Owner, new QWidget) {
  // The tab row sits above the page stack, which takes all the remaining height (stretch 1); no
  // margins or spacing separate them.
  QWidget* widget = Widget();
  widget->resize(289, 193);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new QTabBar(widget);
  tabs_->setExpanding(false);
  tabs_->setDrawBase(false);
  stack_ = new QStackedWidget(widget);
  stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  // The blank page fills the stack when no sheet is active.
  blank_ = new QWidget(stack_);
  stack_->addWidget(blank_);
  layout->addWidget(tabs_);
  layout->addWidget(stack_, 1);
  QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int index) {
    // Changes made from code, changes during destruction, and the -1 the tab bar reports when it
    // has no current tab are ignored; a user's pick runs guarded, so an exception from OnChanging
    // goes to the exception box.
    if (FromCode() || Destroying() || index < 0) return;
    Guarded([this, index] { TabPicked(index); });
  });
}

// -1 for nullptr or for a sheet of another page control.
int TPageControl::IndexOf(const TTabSheet* page) const {
  auto found = std::find(pages_.begin(), pages_.end(), page);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

int TPageControl::ActivePageIndex() const { return IndexOf(active_); }

// An index out of range makes no sheet active rather than throwing.
void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && IndexOf(page) < 0)
    throw EInvalidOperation("La hoja \"" + page->Name() + "\" no es de " + Name() + ".");
  ChangeActivePage(page);
}

// Puts the tab row back on the active sheet without firing anything, after a refused or failed
// change.
void TPageControl::ShowActiveTab() {
  CodeChange change(*this);
  tabs_->setCurrentIndex(IndexOf(active_));
}

void TPageControl::ChangeActivePage(TTabSheet* page) {
  // Choosing the sheet already active fires nothing.
  if (page == active_) return;
  TTabSheet* old = active_;
  TForm* form = ParentForm();
  if (form && old && old->ContainsControl(form->ActiveControl())) {
    // The focus first goes to the page control itself, so the old sheet's edit gets its OnExit
    // before the sheet hides.
    form->FocusControl(this);
    // The tab row takes the focus only when it is on the screen.
    if (tabs_->isVisible()) tabs_->setFocus(Qt::OtherFocusReason);
  }
  // active_ changes before the widgets switch, and switching_ makes each sheet's ShowingChanged
  // return early, so OnShow and OnHide fire only through the two UpdateShowing calls below, in
  // their set order.
  active_ = page;
  {
    CodeChange change(*this);
    switching_ = true;
    tabs_->setCurrentIndex(IndexOf(page));
    stack_->setCurrentWidget(page ? page->Widget() : blank_);
    switching_ = false;
  }
  // The tab row's height can change with the tabs shown; the layout must ask it again, or a
  // page control whose page changed before its window was shown keeps a tab row of no height.
  tabs_->updateGeometry();
  // The new sheet is shown before the old one is hidden: its OnShow may read what the old
  // sheet's controls still hold.
  if (page) page->UpdateShowing();
  if (old) old->UpdateShowing();
}

void TPageControl::TabPicked(int index) {
  // A stale index past the sheets is ignored, as is a click on the tab already active.
  if (index >= PageCount()) return;
  TTabSheet* page = pages_[static_cast<size_t>(index)];
  if (page == active_) return;
  bool allow = true;
  try {
    // OnChanging runs with ActivePage still the old sheet; if it throws, the tab row goes back to
    // the old sheet and the exception travels on to the guard.
    Fire(OnChanging, false, this, allow);
  } catch (...) {
    ShowActiveTab();
    throw;
  }
  if (!allow) {
    ShowActiveTab();
    return;
  }
  ChangeActivePage(page);
  // OnChange fires only after the sheets' OnShow and OnHide.
  Fire(OnChange, false, this);
}

// Controls other than sheets go in as on any windowed control.
void TPageControl::InsertControl(TControl* child) {
  auto* page = dynamic_cast<TTabSheet*>(child);
  if (!page) {
    TWinControl::InsertControl(child);
    return;
  }
  AddChild(child);  // a sheet's widget goes into the stack, not onto the page control
  pages_.push_back(page);
  {
    CodeChange change(*this);
    switching_ = true;
    stack_->addWidget(page->Widget());
    // The tab is appended, so its index equals the sheet's place in pages_.
    const int index = tabs_->addTab(QString::fromStdString(page->Caption()));
    tabs_->setTabVisible(index, page->TabVisible());
    switching_ = false;
  }
  // The first sheet becomes active; later ones leave the active page as it is and only realign the
  // tab row.
  if (!active_) {
    ChangeActivePage(page);
  } else {
    ShowActiveTab();
  }
}

void TPageControl::RemoveControl(TControl* child) {
  auto* page = dynamic_cast<TTabSheet*>(child);
  const int index = IndexOf(page);
  if (index >= 0) {
    // Sheet and tab are removed at the same index, keeping pages_ and the tab row in step.
    pages_.erase(pages_.begin() + index);
    CodeChange change(*this);
    switching_ = true;
    tabs_->removeTab(index);
    if (page->Widget()) stack_->removeWidget(page->Widget());
    switching_ = false;
    // Removing the active sheet hands over to the sheet now at its place, or to the last one: of
    // A, B, C, removing active B makes C active, removing active C makes B active. The removed
    // sheet is marked hidden without an OnHide, and while the page control is being destroyed no
    // sheet takes over.
    if (page == active_) {
      active_ = nullptr;
      page->showing_ = false;
      if (!Destroying())
        ChangeActivePage(pages_.empty() ? nullptr : pages_[std::min<size_t>(index, pages_.size() - 1)]);
    }
  }
  TWinControl::RemoveControl(child);
}

void TPageControl::TabVisibilityChanged(TTabSheet* page) {
  const int index = IndexOf(page);
  if (index < 0) return;
  {
    CodeChange change(*this);
    switching_ = true;
    tabs_->setTabVisible(index, page->TabVisible());
    switching_ = false;
  }
  tabs_->updateGeometry();
  // A sheet that is not active, or whose tab came back, only needs the tab row realigned.
  if (page != active_ || page->TabVisible()) {
    ShowActiveTab();
    return;
  }
  // The active sheet lost its tab: the next sheet with a tab takes over, else the one before.
  TTabSheet* next = nullptr;
  // With sheets 0..3, active sheet 1 losing its tab, sheet 2 without a tab and sheet 3 with one,
  // sheet 3 takes over; when no sheet has a tab, none is active.
  for (int i = index + 1; i < PageCount() && !next; ++i) {
    if (pages_[static_cast<size_t>(i)]->TabVisible()) next = pages_[static_cast<size_t>(i)];
  }
  for (int i = index - 1; i >= 0 && !next; --i) {
    if (pages_[static_cast<size_t>(i)]->TabVisible()) next = pages_[static_cast<size_t>(i)];
  }
  ChangeActivePage(next);
}

// ---- TTabSheet -----------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* Owner) : TWinControl(Owner, new QWidget) {}

// nullptr when the sheet's parent is not a page control.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

int TTabSheet::PageIndex() const {
  const TPageControl* pageControl = PageControl();
  return pageControl ? pageControl->IndexOf(this) : -1;
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  // A sheet not on a page control only records the flag.
  if (TPageControl* pageControl = PageControl()) pageControl->TabVisibilityChanged(this);
}

bool TTabSheet::ShownInParent() const {
  const TPageControl* pageControl = PageControl();
  // Inside a page control only the active sheet counts as shown; elsewhere the usual rule applies.
  return pageControl ? pageControl->ActivePage() == this : TWinControl::ShownInParent();
}

void TTabSheet::ApplyCaption() {
  TPageControl* pageControl = PageControl();
  const int index = PageIndex();
  // The tab text is set at the sheet's index, which matches the tab row's order.
  if (pageControl && index >= 0) pageControl->tabs_->setTabText(index, QString::fromStdString(Caption()));
}

void TTabSheet::ShowingChanged() {
  const TPageControl* pageControl = PageControl();
  // During a switch the page control calls UpdateShowing itself, in its own order.
  if (pageControl && pageControl->switching_) return;
  UpdateShowing();
}

void TTabSheet::UpdateShowing() {
  // isVisible is true only when the widget and all its ancestors are shown, so OnShow waits until
  // the window is on the screen; nothing fires unless that state changed.
  const bool now = Widget() && Widget()->isVisible();
  if (now == showing_) return;
  showing_ = now;
  Fire(now ? OnShow : OnHide, true, this);
}

// ---- TDateTimePicker -----------------------------------------------------------------------

TDateTimePicker::TDateTimePicker(TComponent* Owner) : TWinControl(Owner, new QDateEdit) {
  SetDefaultColor(clWindow);
  QDateEdit* editor = Editor();
  editor->resize(186, 21);
  editor->setDisplayFormat("dd/MM/yyyy");
  // The calendar's month and day names in Spanish, whatever the system's language, its weeks from
  // Monday to Sunday.
  editor->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  editor->setCalendarPopup(true);
  editor->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
  // The range matches the one SetDate checks.
  editor->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
  // A new picker shows today's date.
  const TDate today = ::Date();
  editor->setDate(QDate(today.Year, today.Month, today.Day));
  QObject::connect(editor, &QDateEdit::dateChanged, editor, [this](QDate) {
    // Only a user's change fires OnChange; dates set from code come inside a CodeChange.
    if (!FromCode()) Fire(OnChange, true, this);
  });
}

QDateEdit* TDateTimePicker::Editor() const { return static_cast<QDateEdit*>(Widget()); }

TDate TDateTimePicker::Date() const {
  // Without an editor the date is Qt's invalid date, whose year, month and day read as 0.
  const QDate date = Editor() ? Editor()->date() : QDate();
  return TDate{date.year(), date.month(), date.day()};
}

void TDateTimePicker::SetDate(const TDate& date) {
  // The date is checked before the editor is looked at, so a bad date throws even on a picker
  // without one: 29/2/2023 is refused, as is any year before 1601.
  if (!IsValidDate(date.Year, date.Month, date.Day) || date.Year < 1601 || date.Year > 9999) {
    throw EDateTimeError("No se puede poner la fecha " + std::to_string(date.Day) + "/" +
                         std::to_string(date.Month) + "/" + std::to_string(date.Year) + " en el calendario.");
  }
  if (!Editor()) return;
  // CodeChange marks the change as made by code, so the editor's dateChanged handler fires no
  // OnChange.
  CodeChange change(*this);
  Editor()->setDate(QDate(date.Year, date.Month, date.Day));
}
