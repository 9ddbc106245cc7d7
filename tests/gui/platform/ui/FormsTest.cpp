// Forms and the application object: creation order, the main form, modal forms, activation,
// closing, the exception box, the event loop, and the part of the client area in view.
#include <QAbstractButton>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "UiTest.h"
#include "gui/platform/ui/Buttons.h"

namespace {

// A form that looks at the world from its own creation handler, as the main window does.
class TProbeForm;
// CreateForm fills this global, and the probe's FormCreate checks that it is already set.
TProbeForm* ProbeForm = nullptr;

// A form whose creation handler records what it sees, and whose destroy handler writes a member
// string through a pointer set by the test.
class TProbeForm : public TForm {
 public:
  // The handlers are bound in the constructor so that they are in place before CreateForm fires
  // OnCreate.
  explicit TProbeForm(TComponent* Owner) : TForm(Owner) {
    SetName("ProbeForm");
    OnCreate = Bind(this, &TProbeForm::FormCreate);
    OnDestroy = Bind(this, &TProbeForm::FormDestroy);
  }
  void FormCreate(TObject*) {
    globalWasSet = ProbeForm == this;
    mainFormDuringCreate = Application->MainForm();
  }
  void FormDestroy(TObject*) {
    if (destroyed) *destroyed = note;  // a member of the derived form, still alive here
  }
  bool globalWasSet = false;
  // Starts as a non-null value, so a nullptr stored by FormCreate can be told apart from
  // FormCreate never having run.
  TForm* mainFormDuringCreate = reinterpret_cast<TForm*>(1);
  std::string note = "GestorEdif";
  std::string* destroyed = nullptr;
};

TEST_F(UiTest, CreateFormSetsTheGlobalPointerBeforeFormCreateAndTheFirstFormBecomesMain) {
  // ProbeForm is already assigned when OnCreate runs. MainForm only becomes this form once its
  // creation has finished.
  Application->CreateForm(&ProbeForm);
  EXPECT_TRUE(ProbeForm->globalWasSet);
  EXPECT_EQ(ProbeForm->mainFormDuringCreate, nullptr) << "main form only once its creation has finished";
  EXPECT_EQ(Application->MainForm(), ProbeForm);

  TPlainForm* second = nullptr;
  // A second form does not replace the main form, and the application owns it.
  Application->CreateForm(&second);
  EXPECT_EQ(Application->MainForm(), ProbeForm);
  EXPECT_EQ(second->Owner(), Application);
  // Clears the global so that no later test sees a pointer to a form the fixture has freed.
  ProbeForm = nullptr;
}

TEST_F(UiTest, AnExceptionInFormCreateGoesToTheExceptionBoxAndTheFormStillExists) {
  struct TFailingForm : TForm {
    explicit TFailingForm(TComponent* Owner) : TForm(Owner) {
      OnCreate = [](TObject*) { throw EFOpenError("No se encuentra la tabla zonaclimaticaM"); };
    }
  };
  TFailingForm* form = nullptr;
  // The exception from OnCreate is caught inside CreateForm. The form is still assigned and
  // becomes the main form, and the box uses caption "TALVO" and flags MB_OK | MB_ICONERROR.
  Application->CreateForm(&form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Application->MainForm(), form);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].text, "No se encuentra la tabla zonaclimaticaM.");
  EXPECT_EQ(driver.Messages()[0].caption, "TALVO");
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONERROR);
}

TEST(ExceptionMessage, AddsAFullStopAfterALetterOrDigitOnly) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'12,5x' is not a valid integer value", "'12,5x' is not a valid integer value."},
      {"Fichero 2", "Fichero 2."},
      {"Ya termina.", "Ya termina."},
      {"Error (línea 4)", "Error (línea 4)"},  // ')' comes before '.'
      {"¡Atención!", "¡Atención!"},
      {"¿Seguro?", "¿Seguro?."},  // the box adds '.' even after '?'
      {"Fecha: 30/02/2023 inválida", "Fecha: 30/02/2023 inválida."},
      {"", ""},
  };
  // As the cases show, a full stop is added after a letter, a digit or '?', and not after '.', ')'
  // or '!'. An empty message stays empty.
  for (const auto& c : cases) EXPECT_EQ(ExceptionMessage(c.message), c.shown) << c.message;
}

TEST_F(UiTest, DeletingAFormRunsOnDestroyWithItsMembersAliveAndFreesItsControls) {
  std::string seen;
  TProbeForm* form = nullptr;
  Application->CreateForm(&form);
  form->destroyed = &seen;
  auto* panel = Create<TPanel>(form, "Panel1", {0, 0, 100, 50});
  Create<TEdit>(panel, "Edit1", {4, 4, 80, 21});
  // The form owns both the panel and the edit placed on the panel, so its count is 2.
  EXPECT_EQ(form->ComponentCount(), 2);
  const int before = Application->ComponentCount();
  // OnDestroy still reads the derived member note. The application loses one component, and
  // MainForm is cleared.
  delete form;
  EXPECT_EQ(seen, "GestorEdif");
  EXPECT_EQ(Application->ComponentCount(), before - 1);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(UiTest, ShowModalRunsTheScriptWithTheFormShownAndReturnsItsResult) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  EventLog log;
  form->OnActivate = log.Note("activate");
  form->OnCloseQuery = [&](TObject*, bool&) { log.Add("closequery"); };
  form->OnClose = [&](TObject*, TCloseAction&) { log.Add("close"); };
  // The script runs while the form is modal and visible, after OnActivate. Closing afterwards asks
  // OnCloseQuery, then runs OnClose.
  driver.AnswerModal([&](TForm& shown) {
    EXPECT_TRUE(shown.Modal());
    EXPECT_TRUE(shown.Visible());
    log.Add("script");
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"activate PlainForm", "script", "closequery", "close"}));
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->Modal());
  EXPECT_EQ(driver.ModalForms(), std::vector<std::string>{"PlainForm"});

  // Unscripted: closed at once as cancelled.
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(UiTest, ModalFormsNestAndTheOneBelowIsActivatedAgainWhenTheUpperOneCloses) {
  TPlainForm* lower = nullptr;
  TPlainForm* upper = nullptr;
  Application->CreateForm(&lower);
  Application->CreateForm(&upper);
  upper->SetName("Upper");
  EventLog log;
  lower->OnActivate = log.Note("activate");
  upper->OnActivate = log.Note("activate");
  // The first answer is used by the lower form: its script shows the upper form modally, which
  // takes the second answer, mrYes. Once the upper form closes, the lower one is activated again
  // and returns its own mrNo.
  driver.AnswerModal([&](TForm&) { EXPECT_EQ(upper->ShowModal(), mrYes); }, mrNo);
  driver.AnswerModal({}, mrYes);
  EXPECT_EQ(lower->ShowModal(), mrNo);
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{"activate PlainForm", "activate Upper", "activate PlainForm"}));
  EXPECT_TRUE(driver.AllAnswersUsed());
}

TEST_F(UiTest, ClosingAModalFormCancelsItAndAButtonSetsItsModalResultBeforeItsOnClick) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  auto* aceptar = Create<TBitBtn>(form, "BBAceptar", {10, 10, 75, 25}, "Aceptar");
  aceptar->SetModalResult(mrOk);
  TModalResult seenInClick = mrNone;
  aceptar->OnClick = [&](TObject*) { seenInClick = form->ModalResult(); };

  // Close inside the script gives mrCancel, not the scripted mrOk.
  driver.AnswerModal([](TForm& shown) { shown.Close(); }, mrOk);
  EXPECT_EQ(form->ShowModal(), mrCancel);

  // The button's ModalResult is set on the form before its OnClick runs, and it wins over the
  // scripted mrCancel.
  driver.AnswerModal([&](TForm&) { TestDriver::Click(aceptar); }, mrCancel);
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(seenInClick, mrOk);
}

TEST_F(UiTest, AModalFormThatRefusesToCloseMakesShowModalThrowAndIsLeftClosed) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  form->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
  // Even though OnCloseQuery refuses, ShowModal throws EInvalidOperation and leaves the form
  // neither modal nor visible.
  driver.AnswerModal();
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
  EXPECT_FALSE(form->Modal());
  EXPECT_FALSE(form->Visible());

  // OnClose with caNone refuses too; the refusal leaves ModalResult at mrNone.
  form->OnCloseQuery = nullptr;
  form->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  // caNone makes CloseModal return false and sets ModalResult back to mrNone. Clearing OnClose in
  // the script lets the close after it succeed with mrOk.
  driver.AnswerModal([](TForm& shown) {
    shown.SetModalResult(mrOk);
    EXPECT_FALSE(shown.CloseModal());
    EXPECT_EQ(shown.ModalResult(), mrNone);
    shown.OnClose = nullptr;
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
}

// No fixture and no driver here, so the test frees its own forms at the end.
TEST(ShowModal, WithoutDriverOrScreenItThrowsInsteadOfWaiting) {
  ASSERT_FALSE(Application->Interactive());
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->Modal());
  Application->DestroyForms();
}

TEST_F(UiTest, OnActivateFiresOnceWhenShownNotAgainWhenAMessageBoxOverItCloses) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  int activations = 0;
  form->OnActivate = [&](TObject*) { ++activations; };
  form->Show();
  EXPECT_EQ(activations, 1);
  ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == form->Widget(); }));

  // A real box on the (offscreen) screen takes the activation away and gives it back.
  const MessageBoxHandler scripted = SetMessageBoxHandler(MessageBoxOnScreen);
  QTimer::singleShot(50, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->buttons().front()->click();
  });
  EXPECT_EQ(Application->MessageBox("Valor fuera de rango", "Valor incorrecto", MB_OK), IDOK);
  SetMessageBoxHandler(scripted);
  form->Widget()->activateWindow();
  EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == form->Widget(); }));
  EXPECT_EQ(activations, 1);

  // Show on a form already shown and active does not activate it again. Only a hide followed by a
  // show does.
  form->Show();  // already shown and active
  EXPECT_EQ(activations, 1);
  form->Hide();
  form->Show();
  EXPECT_EQ(activations, 2);
}

TEST_F(UiTest, ClosingTheMainFormAsksOnCloseQueryAndEndsTheProgram) {
  TPlainForm* main = nullptr;
  Application->CreateForm(&main);
  main->Show();
  int asked = 0;
  bool allow = false;
  main->OnCloseQuery = [&](TObject*, bool& canClose) {
    ++asked;
    canClose = allow;
  };
  // The refused close leaves the program running and the form visible.
  main->Close();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(main->Visible());

  // The close box runs the same question; an exception there goes to the exception box.
  main->OnCloseQuery = [](TObject*, bool&) { throw std::runtime_error("Sin edificio"); };
  TestDriver::CloseBox(main);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{"Sin edificio."});
  EXPECT_FALSE(Application->Terminated());

  // Allowing the close of the main form terminates the application.
  main->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow = true; };
  TestDriver::CloseBox(main);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(UiTest, ClosingAnotherFormHidesOrFreesItAsOnCloseSays) {
  TPlainForm* main = nullptr;
  TProbeForm* other = nullptr;
  Application->CreateForm(&main);
  Application->CreateForm(&other);
  std::string destroyed;
  other->destroyed = &destroyed;
  other->Show();
  // Without an OnClose action, closing a form other than the main one only hides it.
  other->Close();
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(Application->Terminated());

  other->Show();
  other->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  other->Close();
  EXPECT_EQ(destroyed, "") << "freed only once the running handler has returned";
  // caFree frees the form only after the running handler returns. WaitFor then sees OnDestroy
  // write the note.
  ASSERT_TRUE(WaitFor([&] { return !destroyed.empty(); }));
}

TEST_F(UiTest, RunShowsTheMainFormAndReturnsWhenItClosesWithEveryFormFreed) {
  TProbeForm* main = nullptr;
  Application->CreateForm(&main);
  std::string destroyed;
  main->destroyed = &destroyed;
  auto* button = Create<TButton>(main, "Button1", {8, 8, 75, 25}, "Probar");
  button->OnClick = [](TObject*) { throw std::runtime_error("Fallo en el botón"); };
  bool shownWhenRunning = false;
  // The timer fires inside Run's loop. The exception from the button goes to the box, and a second
  // timer then closes the main form through its close box.
  QTimer::singleShot(20, [&] {
    shownWhenRunning = main->Showing();
    TestDriver::Click(button);  // throws from a handler: the box shows it, the loop goes on
    QTimer::singleShot(20, [&] { TestDriver::CloseBox(main); });
  });
  // If the main form never closes, Terminate after five seconds ends Run.
  QTimer guard;  // never hang the tests
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { Application->Terminate(); });
  guard.start(5000);
  Application->Run();
  EXPECT_TRUE(shownWhenRunning);
  EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{"Fallo en el botón."});
  EXPECT_EQ(destroyed, "GestorEdif");
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST_F(UiTest, AMainFormClosedDuringItsActivationEndsTheProgramWithoutALoop) {
  // The linked run closes the main window from its activation handler.
  TPlainForm* main = nullptr;
  Application->CreateForm(&main);
  // Closing the main form from OnActivate ends Run without entering the loop, and every form is
  // still freed.
  main->OnActivate = [&](TObject*) { main->Close(); };
  Application->Run();
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST_F(UiTest, TheExceptionBoxShowsTheTextOfAnExceptionFromAUserClick) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  auto* button = Create<TSpeedButton>(form, "SBAbrir", {0, 0, 23, 22});
  button->OnClick = [](TObject*) { throw EConvertError("'abc' is not a valid integer value"); };
  // A user click routes the exception to the exception box with a full stop added.
  TestDriver::Click(button);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONERROR);

  // From code, Click() runs the handler inside the call: the caller sees the exception.
  EXPECT_THROW(button->Click(), EConvertError);
}

// The part of the client area in view is the whole of it until the window must fit a smaller
// screen; then it is the part scrolled into view. Each change is heard: a resize, a scroll.
TEST_F(UiTest, ClientViewIsThePartInViewAndItsChangesAreHeard) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  form->Show();
  auto vista = [form] {
    const TRect v = form->ClientView();
    // The TRect's Right and Bottom lie one past the last pixel, so 1 is subtracted to build the
    // matching QRect. A 400 by 300 client area gives Right 400 and QRect(0, 0, 400, 300).
    return QRect(QPoint(v.Left, v.Top), QPoint(v.Right - 1, v.Bottom - 1));
  };
  std::vector<QRect> oidas;
  form->OnClientViewChange = [&](TObject*) { oidas.push_back(vista()); };
  EXPECT_EQ(vista(), QRect(0, 0, 400, 300));

  // processEvents delivers the resize, and OnClientViewChange then reports the whole new client
  // area.
  form->Widget()->resize(500, 350);
  QCoreApplication::processEvents();
  ASSERT_FALSE(oidas.empty());
  EXPECT_EQ(oidas.back(), QRect(0, 0, 500, 350));
  form->Widget()->resize(400, 300);
  QCoreApplication::processEvents();

  oidas.clear();
  // Fitting into a 300 by 220 screen puts the 400 by 300 client area in a scroll area. The view
  // becomes the viewport's size at the scrolled position.
  ASSERT_TRUE(form->FitToScreen(QRect(0, 0, 300, 220)));
  auto* area = form->Widget()->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  const QSize viewport = area->viewport()->size();
  ASSERT_FALSE(oidas.empty());
  EXPECT_EQ(oidas.back(), QRect(QPoint(0, 0), viewport));
  // Scrolling fully right starts the view at 400 minus the viewport width. For instance, a
  // 280-wide viewport shows columns 120 to 399.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  EXPECT_EQ(oidas.back(), QRect(QPoint(400 - viewport.width(), 0), viewport));
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  EXPECT_EQ(oidas.back(), QRect(QPoint(400 - viewport.width(), 300 - viewport.height()), viewport));
  EXPECT_EQ(vista(), oidas.back());
}

}  // namespace
