// The test driver: plays the user in the window tests, so that no test waits for a real modal
// loop. Only tests use it; it is part of the window library so that every test program has it.
//
// While a driver lives it
// - answers message boxes (from the core's MessageBox, Application->MessageBox and the exception
//   box) with the scripted answers in order, then with the first button of the box, and records
//   each box (text, caption, flags);
// - answers file dialogs with the scripted file names (full paths) or cancellations in order,
//   then by cancelling, and records each dialog (filter, folder, name, open or save);
// - answers each ShowModal with the next scripted action: the form is shown (OnActivate and the
//   sheets' OnShow fire), the action runs with the form (clicking, typing, picking tabs; it may
//   set ModalResult or call Close), then the form closes as if its ModalResult were set (the
//   scripted result when the action set none): OnCloseQuery and OnClose run, and ShowModal
//   returns the result. A form that refuses to close makes ShowModal throw EInvalidOperation.
//   Without a scripted action the form closes at once with mrCancel.
// Its destructor restores what it replaced and frees every form made through Application.
//
// The user actions below go through the toolkit's widgets as a mouse click or a key would, so
// the handlers fire as they do for a person (guarded: an exception ends in the exception box,
// which the driver records). They throw std::logic_error when a person could not do it (a
// hidden or disabled control, a read-only edit, a hidden tab).
//
//     TestDriver driver;
//     driver.AnswerMessages({IDNO});
//     driver.AnswerModal<TDefEdificio>([](TDefEdificio& f) { TestDriver::ClickTab(f.PageControl1,
//     f.TSEquipos); }); TestDriver::ClickTab(Form1->PageControl1, Form1->TSMuros);
//     EXPECT_EQ(driver.ModalForms(), std::vector<std::string>({"DefEdificio"}));
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform/Dialogs.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/DBCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class TestDriver {
 public:
  TestDriver();
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // ---- message boxes
  void AnswerMessages(const std::vector<int>& answers);
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  std::vector<std::string> MessageTexts() const;
  void ClearMessages() { messages_.clear(); }

  // ---- file dialogs
  void AnswerFile(const std::string& path);
  void CancelFile();
  const std::vector<TFileDialogRequest>& FileDialogs() const { return fileDialogs_; }

  // ---- modal forms
  using ModalAction = std::function<void(TForm& form)>;
  void AnswerModal(ModalAction action = {}, TModalResult result = mrOk);
  // The same, for a form of class T; a form of another class makes ShowModal throw.
  template <class T>
  void AnswerModal(std::function<void(T& form)> action, TModalResult result = mrOk) {
    AnswerModal(
        [action](TForm& form) {
          auto* typed = dynamic_cast<T*>(&form);
          if (!typed) throw std::logic_error("Se esperaba otra ventana modal que \"" + form.Name() + "\"");
          if (action) action(*typed);
        },
        result);
  }
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& ModalForms() const { return modalForms_; }
  // Whether every scripted answer was used.
  bool AllAnswersUsed() const;

  // ---- what a user does
  // A mouse click: buttons, speed buttons, check boxes, radio buttons, labels, images, panels.
  static void Click(TControl* control);
  static void DoubleClick(TControl* control);
  // Mouse actions at a pixel of the control (X, Y as the mouse events report them): a press and
  // release of `button`, a double click, a move with the buttons and keys of `shift` held.
  static void ClickAt(TControl* control, int x, int y, TMouseButton button = mbLeft);
  static void DoubleClickAt(TControl* control, int x, int y);
  static void MouseMove(TControl* control, int x, int y, TShiftState shift = 0);
  // What the clipboard holds, as text and as a picture (null when it holds none).
  static std::string ClipboardText();
  static QImage ClipboardImage();
  static void ClickItem(TRadioGroup* group, int index);
  static void ClickTab(TPageControl* pages, TTabSheet* sheet);
  // Moves the focus into the edit, then replaces its text as typing would.
  static void Type(TEdit* edit, const std::string& text);
  // The Escape key pressed in the control (which keeps or lacks the focus as it was).
  static void PressEscape(TWinControl* control);
  static void Pick(TComboBox* combo, int index);
  static void TypeIn(TComboBox* combo, const std::string& text);
  static void PickDate(TDateTimePicker* picker, const TDate& date);
  // Clicks row `index` of a list (OnChange when the selection moves, then OnClick).
  static void ClickRow(TListView* list, int index);
  // Clicks the check box of row `index`: toggles Checked, then as ClickRow.
  static void TickItem(TListView* list, int index);
  // Opens the in-place editor on row `index`, types `text` and ends the editing with Enter.
  static void EditCell(TListView* list, int index, const std::string& text);
  static void ClickNode(TTreeView* tree, TTreeNode* node);
  // The texts of the tree's nodes as shown (collapsed nodes hide their children), each after two
  // blanks per level.
  static std::vector<std::string> ShownTexts(TTreeView* tree);
  // Clicks cell (row, column) of a data grid: the table's cursor moves there, then OnCellClick.
  // Typing into a TDBEdit is Type, as into any edit.
  static void ClickGridRow(TDBGrid* grid, int row, int column = 0);
  static void ClickNavigator(TDBNavigator* navigator, TNavigateBtn button);
  // Moves the keyboard focus to the control, as a click or the Tab key would.
  static void Focus(TWinControl* control);
  // The close box of the window's title bar.
  static void CloseBox(TForm* form);

 private:
  struct ModalAnswer {
    ModalAction action;
    TModalResult result;
  };
  struct FileAnswer {
    bool confirm;
    std::string path;
  };
  void RunModal(TForm& form);

  std::deque<int> messageAnswers_;
  std::vector<ShownMessage> messages_;
  std::deque<FileAnswer> fileAnswers_;
  std::vector<TFileDialogRequest> fileDialogs_;
  std::deque<ModalAnswer> modalAnswers_;
  std::vector<std::string> modalForms_;
  MessageBoxHandler previousMessages_;
  TApplication::ModalHook previousModal_;
  TApplication::FileDialogHook previousFiles_;
};
