// Page controls with their tab sheets, and the date picker.
//
// TPageControl keeps these rules, on which the windows' page protocol depends:
// - Setting ActivePage (or ActivePageIndex) from code fires neither OnChanging nor OnChange.
//   The new sheet's OnShow and then the old sheet's OnHide fire, when the page control is on
//   the screen; while its window is hidden they wait until it is shown (a sheet's OnShow fires
//   whenever the sheet comes on the screen: its window shown, its page control or outer sheet
//   shown, or itself made the active page).
// - A user's click on a tab fires OnChanging(Sender, AllowChange) while ActivePage is still the
//   old sheet; AllowChange set to false (or an exception) keeps the old sheet. Otherwise the
//   sheet changes as above and OnChange fires last.
// - When the focused control is on the sheet being left, the focus first moves to the page
//   control, so that control and the sheet get OnExit.
// - Hiding the tab of the active sheet (TabVisible false) makes the next sheet with a visible
//   tab active (or the previous one, or none), as from code.
// - The first sheet placed on a page control becomes its active page.
// Sheet OnShow/OnHide are guarded (their exceptions go to the exception box).
//
// TDateTimePicker shows a date as "dd/mm/yyyy", its calendar in Spanish. Setting Date from code
// fires nothing, keeps the picker's own time of day, and throws EDateTimeError for a date that is
// not a valid calendar date or lies outside 1601-01-01..9999-12-31; a user's change fires
// OnChange.
#pragma once

#include <stdexcept>
#include <vector>

#include "core/platform/text/SysUtils.h"
#include "gui/platform/ui/Controls.h"

class QDateEdit;
class QStackedWidget;
class QTabBar;
class TTabSheet;

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* Owner);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
  TTabSheet* ActivePage() const { return active_; }
  // A sheet of another page control is refused with EInvalidOperation; nullptr shows no sheet.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;  // -1 when no sheet is active
  void SetActivePageIndex(int index);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  void InsertControl(TControl* child) override;
  void RemoveControl(TControl* child) override;

 private:
  friend class TTabSheet;
  void ChangeActivePage(TTabSheet* page);
  void TabPicked(int index);
  void ShowActiveTab();
  void TabVisibilityChanged(TTabSheet* page);
  int IndexOf(const TTabSheet* page) const;

  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QWidget* blank_ = nullptr;
  bool switching_ = false;
};

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* Owner);
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  void ApplyCaption() override;
  void ShowingChanged() override;
  // Only the active sheet is shown in its page control (and can hold the focus).
  bool ShownInParent() const override;

 private:
  friend class TPageControl;
  void UpdateShowing();
  bool tabVisible_ = true;
  bool showing_ = false;
};

class EDateTimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* Owner);
  TDate Date() const;
  void SetDate(const TDate& date);

  TNotifyEvent OnChange;

 protected:
  void ApplyColor() override { ApplyFieldColor(); }

 private:
  QDateEdit* Editor() const;
};
// The list and tree views belong with these controls.
#include "gui/platform/ui/ListViews.h"
