// The event rules that the windows rely on: which setters fire
// which handlers, what the user's actions fire, and in which order.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <functional>

#include "UiTest.h"
#include "gui/platform/ui/Buttons.h"

namespace {

class EventRules : public UiTest {
 protected:
  // SetUp runs before each test body, so every test starts with a fresh plain form for Create to
  // place controls on, and an empty log whose Note handlers record entries as "<event> <sender
  // name>".
  void SetUp() override { Application->CreateForm(&form); }
  TPlainForm* form = nullptr;
  EventLog log;
};

// From code, OnChange fires only when the new text differs from the old. "Ana" fires, the second
// "Ana" does not, and "" fires again, which gives exactly two entries.
TEST_F(EventRules, EditTextFromCodeFiresOnChangeOnlyWhenTheTextChanges) {
  auto* edit = Create<TEdit>(form, "EPromotorNombre", {8, 8, 120, 21});
  edit->OnChange = log.Note("change");
  edit->SetText("Ana");
  edit->SetText("Ana");
  edit->SetText("");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"change EPromotorNombre", "change EPromotorNombre"}));

  // Typing through the driver is one user change. The whole text "Luis" gives a single change
  // entry, not one per character.
  TestDriver::Type(edit, "Luis");
  EXPECT_EQ(edit->Text(), "Luis");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change EPromotorNombre"});

  // OnChange runs from the edit's own notification: its exception is shown
  // and the code that set the text goes on.
  edit->OnChange = [](TObject*) { throw EConvertError("'x' is not a valid floating point value"); };
  // The exception raised in OnChange does not reach the caller of SetText, and the new text stays
  // in the edit.
  EXPECT_NO_THROW(edit->SetText("x"));
  EXPECT_EQ(edit->Text(), "x");
  // The driver records the shown box text with a full stop added after the final letter, as
  // ExceptionMessage does for the exception box.
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{"'x' is not a valid floating point value."});
}

// A value shown in an edit stands behind its text until the text changes: typing another text
// (or code setting one) is a change, typing the shown text again is none.
TEST_F(EventRules, AShownValueStandsBehindItsTextUntilTheTextChanges) {
  auto* edit = Create<TEdit>(form, "AMURON1", {8, 8, 60, 21});
  // Before any ShowValue, nothing stands behind the text, so Changed starts out true.
  EXPECT_TRUE(edit->Changed()) << "no value shown yet: whatever it holds is to be stored";
  // One step of the table: a label for the failure output, the action to run, and the Changed
  // value expected right after it.
  struct Paso {
    const char* Que;
    std::function<void()> Hace;
    bool Cambiado;
  };
  // The steps run in order and each builds on the state left by the one before. Typing "111,3"
  // back counts as no change, because it equals the shown text. Setting that same text from code
  // still counts as a change. RememberValue makes the current text the stored one again, and
  // ForgetValue drops it.
  const Paso pasos[] = {
      {"shown", [&] { edit->ShowValue("111,3", 111.25); }, false},
      {"typed", [&] { TestDriver::Type(edit, "111,4"); }, true},
      {"typed back as shown", [&] { TestDriver::Type(edit, "111,3"); }, false},
      {"another text from code", [&] { edit->SetText("12"); }, true},
      {"the shown text again from code", [&] { edit->SetText("111,3"); }, true},
      {"remembered as stored", [&] { edit->RememberValue("111,3", 111.3); }, false},
      {"forgotten", [&] { edit->ForgetValue(); }, true},
  };
  for (const Paso& p : pasos) {
    p.Hace();
    EXPECT_EQ(edit->Changed(), p.Cambiado) << p.Que;
  }
  // The shown text "111,3" stands for 111.25. Typing "120,75" changes the text but leaves
  // ShownValue at 111.25.
  edit->ShowValue("111,3", 111.25);
  TestDriver::Type(edit, "120,75");
  EXPECT_EQ(edit->ShownValue(), 111.25) << "typing keeps the value shown, for a store to compare";
}

// Escape in an edit gives back the text it held before the typing, as the user's change: the value
// shown stands behind it again.
TEST_F(EventRules, EscapeGivesBackTheTextBeforeTheTyping) {
  auto* edit = Create<TEdit>(form, "Editf", {8, 8, 60, 21});
  // The second edit is only a place to move the focus to, so the first edit can be left and
  // entered again.
  auto* otra = Create<TEdit>(form, "EditQcalorNACS", {8, 40, 60, 21});
  edit->ShowValue("50", 50);
  edit->OnChange = log.Note("change");
  TestDriver::Type(edit, "70,5");
  // Clears the entry from the typing, so only what Escape fires is checked next.
  log.Take();
  // Escape puts back "50", the text from before the typing, and fires OnChange once as a user
  // change. Changed turns false because "50" is the shown text again.
  TestDriver::PressEscape(edit);
  EXPECT_EQ(edit->Text(), "50");
  EXPECT_FALSE(edit->Changed());
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change Editf"});
  // The text is already the one held on entry, so a second Escape neither changes the text nor
  // fires anything.
  TestDriver::PressEscape(edit);  // nothing to give back
  EXPECT_EQ(edit->Text(), "50");
  EXPECT_TRUE(log.Take().empty());

  // Typed, left (the text stands), entered again and typed: Escape gives back the text the edit
  // held when it was entered; one set from code meanwhile is the one given back.
  TestDriver::Type(edit, "70,5");
  // Leaving the edit keeps "70,5". Entering again makes "70,5" the text that Escape returns to,
  // not the shown "50".
  TestDriver::Focus(otra);
  TestDriver::Type(edit, "80");
  TestDriver::PressEscape(edit);
  EXPECT_EQ(edit->Text(), "70,5");
  TestDriver::Type(edit, "80");
  // A text set from code while the edit is entered replaces the one Escape gives back. Here Escape
  // returns "75", not "80".
  edit->SetText("75");
  TestDriver::Type(edit, "90");
  TestDriver::PressEscape(edit);
  EXPECT_EQ(edit->Text(), "75");
}

TEST_F(EventRules, MaxLengthLimitsTypingButKeepsALongerTextSetFromCode) {
  auto* edit = Create<TEdit>(form, "ECodigo", {8, 8, 120, 21});
  edit->SetMaxLength(3);
  // SetMaxLength does not apply to SetText: the 13-character text is kept whole although the limit
  // is 3.
  edit->SetText("Calle Mayor 1");  // read from a project: nothing is cut
  EXPECT_EQ(edit->Text(), "Calle Mayor 1");
  TestDriver::Type(edit, "ab");  // shorter: accepted
  EXPECT_EQ(edit->Text(), "ab");
  // The driver refuses a typed text longer than the limit as a whole, without cutting it. The text
  // stays "ab".
  TestDriver::Type(edit, "abcd");  // longer than the limit: refused
  EXPECT_EQ(edit->Text(), "ab");
}

TEST_F(EventRules, RadioGroupItemIndexFiresOnClickForAnotherItemOnly) {
  auto* group = Create<TRadioGroup>(form, "RGEdificio", {8, 8, 185, 105}, "Edificio");
  group->Items().Assign(std::vector<std::string>{"Base", "Mejorado", "Referencia"});
  // The handler logs the index as it reads during OnClick, so the entry shows the new choice.
  group->OnClick = [&](TObject*) { log.Add("click " + std::to_string(group->ItemIndex())); };
  // Each case gives the value set, the index expected afterwards and whether OnClick fires. With
  // three items, 7 clamps to 2 and -5 clamps to -1. Firing depends on the clamped index differing
  // from the current one, so the second 7 fires nothing.
  const struct {
    int set;
    int index;
    bool click;
  } cases[] = {
      {1, 1, true},                      // another item
      {1, 1, false},                     // the same item
      {-1, -1, false},                   // no item
      {0, 0, true},    {7, 2, true},     // past the last item: the last item
      {7, 2, false},   {-5, -1, false},  // below -1: -1
  };
  for (const auto& c : cases) {
    group->SetItemIndex(c.set);
    EXPECT_EQ(group->ItemIndex(), c.index) << "set " << c.set;
    EXPECT_EQ(log.Take().size(), c.click ? 1u : 0u) << "set " << c.set;
  }

  // After the table the index is -1. The first user click on item 1 fires; clicking the same item
  // again fires nothing.
  TestDriver::ClickItem(group, 1);
  TestDriver::ClickItem(group, 1);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"click 1"});

  // New captions keep the choice and fire nothing; a shorter list lowers it; an empty one clears it.
  group->Items().Put(0, "Existente");
  group->Items().Put(1, "Rehabilitado");
  EXPECT_EQ(group->ItemIndex(), 1);
  // With item 1 chosen, deleting item 2 leaves the choice alone. Deleting item 1 lowers it to 0,
  // the last item left.
  group->Items().Delete(2);
  group->Items().Delete(1);
  EXPECT_EQ(group->ItemIndex(), 0);
  group->Items().Clear();
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_TRUE(log.Take().empty());

  // From code the handler runs inside the call.
  group->Items().Assign(std::vector<std::string>{"Base", "Mejorado"});
  group->OnClick = [](TObject*) { throw std::runtime_error("sin edificio"); };
  EXPECT_THROW(group->SetItemIndex(1), std::runtime_error);
}

TEST_F(EventRules, CheckBoxFiresOnClickForANewValueFromCodeAndOnEveryUserClick) {
  auto* box = Create<TCheckBox>(form, "CBCalefMedio", {8, 8, 120, 17}, "Calefacción");
  box->OnClick = [&](TObject*) { log.Add(box->Checked() ? "on" : "off"); };
  // From code, only a new value fires OnClick ("on", then "off"); the repeated true fires nothing.
  // Each user click toggles and fires, which gives the last two entries.
  box->SetChecked(true);
  box->SetChecked(true);
  box->SetChecked(false);
  TestDriver::Click(box);
  TestDriver::Click(box);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(EventRules, RadioButtonsFireOnClickWhenCheckedAndUncheckTheirNeighboursSilently) {
  // Both radio buttons sit on one panel, so they behave as one group: checking one unchecks the
  // other.
  auto* panel = Create<TPanel>(form, "Panel1", {0, 0, 300, 100});
  auto* acs = Create<TRadioButton>(panel, "CBACS", {8, 8, 100, 17}, "ACS");
  auto* mixto = Create<TRadioButton>(panel, "CBMixto", {8, 30, 100, 17}, "Mixto");
  acs->OnClick = log.Note("click");
  mixto->OnClick = log.Note("click");

  acs->SetChecked(true);
  // Checking CBMixto unchecks CBACS without a click entry for CBACS. Checking CBMixto again fires
  // nothing either.
  mixto->SetChecked(true);
  EXPECT_FALSE(acs->Checked());
  mixto->SetChecked(true);
  mixto->SetChecked(false);  // unchecking fires nothing
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click CBACS", "click CBMixto"}));

  // User clicks follow the same rule. Clicking the already checked CBMixto neither fires nor
  // changes the group.
  TestDriver::Click(acs);
  TestDriver::Click(mixto);
  TestDriver::Click(mixto);  // already checked: nothing
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click CBACS", "click CBMixto"}));
  EXPECT_FALSE(acs->Checked());
  EXPECT_TRUE(mixto->Checked());
}

TEST_F(EventRules, ComboBoxFromCodeFiresNothingAUserPickFiresOnClickThenOnChange) {
  auto* combo = Create<TComboBox>(form, "CBProvincia", {8, 8, 145, 21});
  combo->Items().Assign(std::vector<std::string>{"ALICANTE", "CASTELLON", "VALENCIA"});
  EXPECT_EQ(combo->ItemIndex(), -1) << "adding items chooses none";
  combo->OnClick = log.Note("click");
  combo->OnChange = log.Note("change");

  // No setter here fires anything. SetText picks the item equal to the text regardless of case, or
  // -1 with the text kept as typed. An index past the list gives -1 rather than the last item,
  // which differs from the radio group.
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->Text(), "VALENCIA");
  combo->SetText("castellon");  // chooses the equal item, whatever the case
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetText("Otra");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "Otra");
  combo->SetItemIndex(9);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_TRUE(log.Take().empty());

  // A user pick fires OnClick before OnChange. Typing into the box fires only OnChange.
  TestDriver::Pick(combo, 0);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click CBProvincia", "change CBProvincia"}));
  TestDriver::TypeIn(combo, "ALI");
  EXPECT_EQ(combo->Text(), "ALI");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change CBProvincia"});

  // A list-only box: text that is no item chooses nothing; a new list chooses nothing.
  combo->SetStyle(csDropDownList);
  combo->SetText("VALENCIA");
  EXPECT_EQ(combo->ItemIndex(), 2);
  combo->SetText("MADRID");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  combo->SetItemIndex(1);
  combo->Items().Add("ZARAGOZA");
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->Items().Assign(std::vector<std::string>{"A", "B"});
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_TRUE(log.Take().empty());
}

// Adds a page control with three sheets to the EventRules form. Every sheet logs show and hide,
// and the control logs change and changing. OnChanging logs the sheet being left and answers with
// allowChange.
class PageRules : public EventRules {
 protected:
  void SetUp() override {
    EventRules::SetUp();
    pages = Create<TPageControl>(form, "PageControl1", {0, 0, 400, 300});
    // The order of creation sets the tab order, and the first sheet created becomes the active
    // page.
    for (const char* name : {"TSTituloAutor", "TSLocalidad", "TSGlobales"}) {
      TTabSheet* sheet = Create<TTabSheet>(pages, name, {}, name);
      sheet->OnShow = log.Note("show");
      sheet->OnHide = log.Note("hide");
      sheets.push_back(sheet);
    }
    pages->OnChange = log.Note("change");
    pages->OnChanging = [this](TObject*, bool& allow) {
      log.Add("changing from " + pages->ActivePage()->Name());
      // allowChange is read each time OnChanging runs, so a test can refuse later tab changes by
      // clearing the field.
      allow = allowChange;
    };
  }
  TPageControl* pages = nullptr;
  std::vector<TTabSheet*> sheets;
  bool allowChange = true;
};

TEST_F(PageRules, ActivePageFromCodeFiresTheSheetsShowAndHideButNoChange) {
  EXPECT_EQ(pages->ActivePage(), sheets[0]) << "the first sheet placed is the active one";
  // Showing the form fires OnShow for the active sheet only.
  form->Show();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"show TSTituloAutor"});

  // From code, the new sheet is shown before the old one is hidden, and OnChange never fires.
  // Setting the page that is already active fires nothing.
  pages->SetActivePage(sheets[2]);
  pages->SetActivePage(sheets[2]);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"show TSGlobales", "hide TSTituloAutor"}));
  pages->SetActivePageIndex(1);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"show TSLocalidad", "hide TSGlobales"}));
  // The toolkit's tab bar follows the index set from code.
  EXPECT_EQ(pages->Widget()->findChild<QTabBar*>()->currentIndex(), 1);
}

TEST_F(PageRules, SheetsOfAHiddenFormShowWhenTheFormIsShown) {
  // While the form is hidden, changing the active page fires neither show nor hide. The show comes
  // once the form itself is shown.
  pages->SetActivePage(sheets[1]);
  EXPECT_TRUE(log.Take().empty());
  form->Show();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"show TSLocalidad"});
  form->Hide();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"hide TSLocalidad"});
}

TEST_F(PageRules, ANestedPageControlKeepsItsTabRowWhenItsPageChangesBeforeItIsShown) {
  // As the HE1 window's method tabs: a page control on a sheet that is not the active one, its
  // first tab hidden and shown again and its page changed before the window is on screen.
  auto* inner = Create<TPageControl>(sheets[2], "PageControl4", {0, 0, 380, 260});
  TTabSheet* first = Create<TTabSheet>(inner, "TGeneral", {}, "General");
  TTabSheet* second = Create<TTabSheet>(inner, "TSimplificado", {}, "Simplificado");
  // A third page control nested inside the second inner sheet. It reproduces the nesting whose tab
  // row the test checks.
  Create<TPageControl>(second, "PageControl6", {0, 0, 370, 220});
  first->SetTabVisible(false);
  first->SetTabVisible(true);
  inner->SetActivePage(first);
  inner->SetActivePage(second);
  form->Show();
  pages->SetActivePage(sheets[2]);
  // Lets the toolkit run its pending layout before the tab row height is measured.
  QApplication::processEvents();
  EXPECT_GT(inner->Widget()->findChild<QTabBar*>()->height(), 0);
}

TEST_F(PageRules, AUserTabClickAsksOnChangingThenChangesTheSheetThenFiresOnChange) {
  form->Show();
  log.Take();
  TestDriver::ClickTab(pages, sheets[1]);
  // The order of a user tab click: OnChanging, then the new sheet's show, then the old sheet's
  // hide, then the control's OnChange.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"changing from TSTituloAutor", "show TSLocalidad",
                                                  "hide TSTituloAutor", "change PageControl1"}));

  allowChange = false;
  // A refusal logs only the question. The active page stays TSLocalidad and the tab bar is put
  // back to index 1.
  TestDriver::ClickTab(pages, sheets[2]);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"changing from TSLocalidad"});
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(pages->Widget()->findChild<QTabBar*>()->currentIndex(), 1)
      << "the refused tab is not left selected";

  // An exception in OnChanging refuses too, and is shown.
  pages->OnChanging = [](TObject*, bool&) { throw std::runtime_error("No se puede cambiar"); };
  TestDriver::ClickTab(pages, sheets[0]);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{"No se puede cambiar."});
}

TEST_F(PageRules, HidingTheActiveSheetsTabMakesTheNextVisibleSheetActive) {
  form->Show();
  log.Take();
  // TSLocalidad is already hidden, so hiding TSTituloAutor's tab skips it and activates
  // TSGlobales. Hiding the last visible tab leaves no active page.
  sheets[1]->SetTabVisible(false);  // not the active one: nothing moves
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  sheets[2]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), nullptr);
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{"show TSGlobales", "hide TSTituloAutor", "hide TSGlobales"}));
  // The driver refuses a click on a hidden tab with logic_error.
  EXPECT_THROW(TestDriver::ClickTab(pages, sheets[0]), std::logic_error);
}

TEST_F(PageRules, FocusMovesFireOnExitAndOnEnterAlongTheParentsAndLeavingASheetExitsIt) {
  auto* e1 = Create<TEdit>(sheets[0], "E1", {8, 8, 100, 21});
  auto* panel = Create<TPanel>(sheets[0], "Panel9", {8, 40, 200, 100});
  auto* e2 = Create<TEdit>(panel, "E2", {8, 8, 100, 21});
  auto* e3 = Create<TEdit>(sheets[1], "E3", {8, 8, 100, 21});
  // Every control on the path logs enter and exit, so each log shows which parents the focus move
  // crosses.
  for (TWinControl* c : std::vector<TWinControl*>{pages, sheets[0], sheets[1], panel, e1, e2, e3}) {
    c->OnEnter = log.Note("enter");
    c->OnExit = log.Note("exit");
  }
  form->Show();
  log.Take();

  // Entering fires from the outermost parent inward. Moving to E2 exits only E1, because
  // TSTituloAutor is a shared parent.
  e1->SetFocus();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter PageControl1", "enter TSTituloAutor", "enter E1"}));
  TestDriver::Focus(e2);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit E1", "enter Panel9", "enter E2"}));
  EXPECT_TRUE(e2->Focused());

  // OnChanging runs before any exit. Exits then run from E2 outward to the sheet, but not for
  // PageControl1, which keeps the focus as the form's active control.
  TestDriver::ClickTab(pages, sheets[1]);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"changing from TSTituloAutor", "exit E2", "exit Panel9",
                                                  "exit TSTituloAutor", "show TSLocalidad",
                                                  "hide TSTituloAutor", "change PageControl1"}));
  EXPECT_EQ(form->ActiveControl(), pages);

  // A control on a sheet that is not shown cannot take the focus.
  EXPECT_THROW(e1->SetFocus(), EInvalidOperation);
  // PageControl1 is still entered, so focusing E3 enters only its sheet and E3 itself.
  TestDriver::Focus(e3);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter TSLocalidad", "enter E3"}));
}

TEST_F(EventRules, AMessageBoxShownFromOnExitDoesNotMoveTheFocusAgain) {
  auto* e1 = Create<TEdit>(form, "E1", {8, 8, 100, 21});
  auto* e2 = Create<TEdit>(form, "E2", {8, 40, 100, 21});
  e1->OnEnter = log.Note("enter");
  e2->OnEnter = log.Note("enter");
  e2->OnExit = log.Note("exit");
  e1->OnExit = [&](TObject* sender) {
    log.Note("exit")(sender);
    // The value checker's box, on the (offscreen) screen, answered by a click.
    QTimer::singleShot(50, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->buttons().front()->click();
    });
    MessageBoxOnScreen("Valor fuera de rango", "Valor incorrecto", MB_OK);
  };
  form->Show();
  // The form must hold the activation before the focus moves; otherwise the focus events would not
  // follow.
  ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == form->Widget(); }));
  e1->SetFocus();
  log.Take();

  // The user's own focus move, through the toolkit.
  e2->Widget()->setFocus(Qt::MouseFocusReason);
  // The window gets the keyboard back once the box has gone; the focus returns to E2.
  form->Widget()->activateWindow();
  EXPECT_TRUE(
      WaitFor([&] { return QApplication::activeWindow() == form->Widget() && e2->Widget()->hasFocus(); }));
  // Each event appears once: the box taking and returning the activation does not fire another
  // exit or enter.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit E1", "enter E2"}));
  EXPECT_EQ(form->ActiveControl(), e2);
}

TEST_F(EventRules, DatePickerFromCodeFiresNothingAndRefusesDatesThatAreNone) {
  auto* picker = Create<TDateTimePicker>(form, "DateTimePicker1", {8, 8, 186, 21});
  picker->OnChange = log.Note("change");
  // 2008 is a leap year, so 29 February is accepted. Setting the date from code fires no OnChange.
  picker->SetDate({2008, 2, 29});
  EXPECT_EQ(picker->Date(), (TDate{2008, 2, 29}));
  EXPECT_TRUE(log.Take().empty());

  // Each of these dates is refused with EDateTimeError, and the date from before stays in place.
  for (const TDate& refused : {TDate{2023, 2, 29}, TDate{2023, 13, 1}, TDate{1500, 1, 1}, TDate{0, 0, 0}}) {
    EXPECT_THROW(picker->SetDate(refused), EDateTimeError) << refused.Year << "-" << refused.Month;
    EXPECT_EQ(picker->Date(), (TDate{2008, 2, 29}));
  }

  TestDriver::PickDate(picker, {2024, 5, 17});
  EXPECT_EQ(picker->Date(), (TDate{2024, 5, 17}));
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change DateTimePicker1"});
}

TEST_F(EventRules, LabelsImagesAndPanelsClickOnAMouseClickAndSpeedButtonsLeaveTheFocus) {
  auto* entrar = Create<TLabel>(form, "Label144", {8, 8, 40, 13}, "Entrar");
  auto* icono = Create<TImage>(form, "Image5", {60, 8, 32, 32});
  auto* edit = Create<TEdit>(form, "EPromotorApellidos", {8, 50, 100, 21});
  auto* guardar = Create<TSpeedButton>(form, "SBGuardar", {120, 50, 23, 22});
  entrar->OnClick = log.Note("click");
  icono->OnClick = log.Note("click");
  icono->OnDblClick = log.Note("dblclick");
  edit->OnExit = log.Note("exit");
  guardar->OnClick = log.Note("click");
  TestDriver::Click(entrar);
  // A double click fires OnClick before OnDblClick.
  TestDriver::DoubleClick(icono);
  TestDriver::Focus(edit);
  // A speed button does not take the focus. The edit fires no OnExit and stays focused.
  TestDriver::Click(guardar);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click Label144", "click Image5", "dblclick Image5",
                                                  "click SBGuardar"}));
  EXPECT_TRUE(edit->Focused());
}

TEST_F(EventRules, AnEditClicksOnAMouseClickOnlyNeverOnTheKeyboardOrFromCode) {
  auto* tasa = Create<TEdit>(form, "Enrenov", {8, 8, 60, 21});
  auto* otra = Create<TEdit>(form, "EVAcond", {8, 40, 60, 21});
  tasa->OnClick = log.Note("click");
  tasa->OnEnter = log.Note("enter");
  // Entering the edit by a focus move, setting its text and typing all leave OnClick silent; only
  // OnEnter is logged.
  TestDriver::Focus(otra);
  TestDriver::Focus(tasa);
  tasa->SetText("0,5");
  TestDriver::Type(tasa, "0,7");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter Enrenov"}));
  TestDriver::Click(tasa);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"click Enrenov"}));
}

TEST_F(EventRules, UserActionsRefuseWhatAPersonCouldNotDo) {
  // Each control is out of the user's reach in a different way: hidden, disabled, or read-only.
  // The driver refuses each action with logic_error before any handler runs.
  auto* hidden = Create<TButton>(form, "Button2", {8, 8, 75, 25}, "Bateria");
  hidden->SetVisible(false);
  auto* disabled = Create<TEdit>(form, "E1", {8, 40, 75, 21});
  disabled->SetEnabled(false);
  auto* readOnly = Create<TEdit>(form, "EditVersion", {8, 70, 75, 21}, "TALVO v2.0");
  readOnly->SetReadOnly(true);
  int clicks = 0;
  hidden->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_THROW(TestDriver::Click(hidden), std::logic_error);
  EXPECT_THROW(TestDriver::Type(disabled, "x"), std::logic_error);
  EXPECT_THROW(TestDriver::Type(readOnly, "x"), std::logic_error);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(readOnly->Text(), "TALVO v2.0");
}

}  // namespace
