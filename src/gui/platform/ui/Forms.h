// Forms (the program's windows) and the application object that creates, shows and ends them.
//
// A form class derives from TForm, declares its controls as public pointer members, builds them
// in one builder function called from its constructor and binds its handlers in another:
//
//     class TForm1 : public TForm {
//      public:
//       explicit TForm1(TComponent* Owner) : TForm(Owner) { CreateControls(); BindEvents(); }
//       TSpeedButton* SBAbrir = nullptr;
//       ...
//     };
//     TForm1* Form1 = nullptr;
//     ...  Application->CreateForm(&Form1);
//
// Forms are made by Application->CreateForm, which stores the new form in the given pointer
// BEFORE the form's OnCreate runs (other windows reach the form through that pointer during its
// creation), and frees them with `delete` (OnDestroy runs first, with the whole form intact) or
// Release() (freed once the running handler has returned).
//
// Events of a form:
// - OnCreate: once, at the end of CreateForm. Guarded: an exception goes to the exception box and
//   the form is created all the same.
// - OnActivate: when the form becomes the program's active window: when it is shown, when a
//   form that was over it (a modal form) closes, and when the user brings it to the front from
//   another of the program's windows (while a modal form is open, only that one). Message boxes
//   and file dialogs are no forms: when they close, OnActivate does not fire again. Guarded.
// - OnCloseQuery(Sender, CanClose) then OnClose(Sender, Action) when the form is asked to close:
//   Close() from code (they run inside the call), the window's close box (guarded), or a modal
//   form's ModalResult set (after the running handler returns). CanClose false or Action caNone
//   keeps the form open. Closing the main form ends the program (Application->Terminate).
//   Action caHide hides, caFree frees (as Release), caMinimize minimizes.
// - OnDestroy: when the form is deleted, before anything of it is torn down. Guarded.
// - OnClientViewChange: when the part of the client area in view (ClientView) moves or changes
//   size: the window resized or maximised, or its client area scrolled. Guarded.
// Nothing fires while a form is being deleted.
//
// ShowModal shows the form over the others, runs a nested event loop until the form closes and
// returns its ModalResult (mrOk, mrCancel, ...). Close() on a modal form sets mrCancel. A button
// whose ModalResult is not mrNone sets the form's when clicked. In the tests, the test driver
// (TestDriver.h) answers ShowModal instead of the loop. Without a driver and before
// Application->Initialize() (which only the program calls), ShowModal throws instead of waiting
// for a user who is not there.
//
// The exception box: every exception that a guarded handler throws (and main's own catch) is
// shown by Application->ShowException as a message box with the exception's text (a full stop
// added when its last character comes after "." in the character table: a letter, a digit, "?"),
// under the application's Title, with the error icon; the program then goes on.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/platform/Dialogs.h"
#include "gui/platform/ui/Canvas.h"
#include "gui/platform/ui/Controls.h"

class QEventLoop;
class QRect;
class QScrollArea;
class TCanvas;
struct TFileDialogRequest;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  // Caption is the window title; Width and Height are the size of its client area.
  void SetVisible(bool visible) override;
  void SetBounds(int left, int top, int width, int height) override;
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);

  void Close();
  // Runs OnCloseQuery; true when the form may close.
  bool CloseQuery();
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  // Frees the form once the handler that is running has returned.
  void Release();
  // Whether it is the program's active window.
  bool Active() const;
  // The control that has (or gets, when the window is next shown) the keyboard focus.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // Draws on the form, under its controls; the drawing stays until drawn over (Canvas.h).
  TCanvas& Canvas();
  // A window bigger than the free area of its screen (a laptop's 1280 x 800 or 1366 x 768 under
  // a design of 1288 x 772) is made to fit it, and its client area scrolls: every control keeps
  // its design place and stays reachable through the scroll bars. Showing a normal window on a
  // real screen does it with the screen's free area; FitToScreen does it for the area given
  // (screen coordinates). True when the window had to be made smaller.
  bool FitToScreen(const QRect& available);
  QWidget* ClientWidget() const override;
  // The part of the client area the window shows, in client-area pixels: the whole client area,
  // or, once it scrolls (FitToScreen), the part scrolled into view.
  TRect ClientView() const;

  TNotifyEvent OnCreate;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnClientViewChange;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // What ends a modal form once its ModalResult is set: OnCloseQuery, then OnClose. True when
  // they let it close (the modal state then ends); false when they refused (ModalResult is back
  // at mrNone). The test driver calls it; forms need not.
  bool CloseModal();

 protected:
  void ApplyCaption() override;
  void BeforeDestruction() override;

 private:
  friend class TApplication;
  friend class TestDriver;
  friend class TControl;
  friend class TWinControl;
  friend class TPageControl;
  class Window;
  class Content;
  class Scroller;
  // The active control changes to `control`: OnExit and OnEnter as Controls.h says.
  void FocusControl(TWinControl* control);
  void ControlGone(TControl* control);
  void HideWindow();
  void EndModal();
  void Activated();
  void Created();
  bool MayTakeActivation() const;
  void ClientViewChanged();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<TCanvas> canvas_;
  QImage canvasLayer_;  // what Canvas drew, transparent elsewhere
  TWinControl* activeControl_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool modalDone_ = false;
  bool closeCheckPosted_ = false;
  QEventLoop* modalLoop_ = nullptr;
  TCloseAction modalCloseAction_ = caHide;
  TWindowState windowState_ = wsNormal;
  // Once the window had to fit a smaller screen: the scroll area over its whole client area and
  // the widget at design size inside it that holds the controls.
  Scroller* scroller_ = nullptr;
  QWidget* content_ = nullptr;
};

// The text the exception box shows for an exception's message: the message with a full stop
// added when it ends in a character after "." in the character table (a letter, a digit, "?").
std::string ExceptionMessage(const std::string& message);

// The message box on the screen, over the active form, with the buttons in Spanish ("Aceptar",
// "Cancelar", "Sí", "No"); Escape or the close box answer Cancel, or the last button of a set
// without one. The box is wide enough for its title to be read whole in the desktop's title bar.
// Initialize installs it as the handler of MessageBox.
int MessageBoxOnScreen(const std::string& text, const std::string& caption, int flags);
// The handler on the offscreen platform, where no box can be answered: "caption: text" on the
// standard error stream, and the default button's answer.
int MessageBoxOnConsole(const std::string& text, const std::string& caption, int flags);

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // For the program only: message boxes, file dialogs and modal forms from now on appear on the
  // screen and wait for the user.
  void Initialize();
  bool Interactive() const { return interactive_; }

  // Makes a form of class T (constructor T(TComponent* Owner)), owned by the application, stores
  // it in *reference, then runs its OnCreate. The first form made becomes the main form once its
  // creation has finished.
  template <class T>
  void CreateForm(T** reference) {
    static_assert(std::is_base_of_v<TForm, T>, "CreateForm makes forms");
    T* form = new T(this);
    if (reference) *reference = form;
    FormCreated(form);
  }
  // Shows the main form and runs the event loop until the main form closes or Terminate; then
  // frees every form (DestroyForms).
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  TForm* MainForm() const { return mainForm_; }
  TForm* ActiveForm() const { return active_; }
  // Caption of the exception box; "TALVO" unless set.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // A modal message box (see platform/Dialogs.h for the flags and answers); returns the button
  // pressed. The same box that core code reaches through ::MessageBox.
  int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
  void ShowException(const std::exception& error);
  // Lets the event loop handle what is waiting (repaints, timers) during a long calculation.
  void ProcessMessages();
  // The same without the user: repaints, timers and the window system's other events are
  // handled, but keyboard and mouse input and requests to close a window are dropped, so no
  // handler runs and no window goes while a calculation that calls this is under way (its
  // progress gauge and caption still repaint). A request to close a window that was dropped sets
  // *cierrePedido when given, so that the calculation can stop and close it afterwards: the close
  // box, which the window system sends to the window (the widget's QWindow), as well as a close
  // sent to the form's widget. A click of the left mouse button on `salida` (the window's own
  // exit button, such as "Salir"), when given, is such a request too: the click is dropped
  // like any other, and *cierrePedido set.
  void ProcessPaintMessages(bool* cierrePedido = nullptr, const TControl* salida = nullptr);
  // Frees every form, the last created first, and starts afresh: no main form, not terminated.
  void DestroyForms();

  // Test hooks, set by the test driver: it answers modal forms and file dialogs instead of the
  // screen. Each setter returns the previous hook.
  using ModalHook = std::function<void(TForm& form)>;
  ModalHook SetModalHook(ModalHook hook);
  using FileDialogHook = std::function<bool(TFileDialogRequest& request)>;
  FileDialogHook SetFileDialogHook(FileDialogHook hook);
  const FileDialogHook& FileDialogAnswer() const { return fileDialogHook_; }

  // While one lives, what Qt does to widgets being torn down fires no handler.
  class QuietScope {
   public:
    QuietScope() { ++quiet_; }
    ~QuietScope() { --quiet_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
  };
  static bool Quiet() { return quiet_ > 0; }

 private:
  friend class TForm;
  void FormCreated(TForm* form);
  void InstallQtHooks();
  void FormShown(TForm* form);
  void FormHidden(TForm* form);
  void ActivateForm(TForm* form);
  void FormGone(TForm* form);

  static int quiet_;
  bool interactive_ = false;
  bool terminated_ = false;
  bool hooksInstalled_ = false;
  TForm* mainForm_ = nullptr;
  TForm* active_ = nullptr;
  std::vector<TForm*> shown_;  // visible forms, the most recently activated last
  std::vector<TForm*> modal_;  // forms shown modally, the innermost last
  QEventLoop* mainLoop_ = nullptr;
  std::string title_ = "TALVO";
  ModalHook modalHook_;
  FileDialogHook fileDialogHook_;
};

extern TApplication* Application;
