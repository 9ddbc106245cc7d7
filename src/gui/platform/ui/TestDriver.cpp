// The test driver; see TestDriver.h.
#include "gui/platform/ui/TestDriver.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Whether a person could reach the control: it and its parents shown in their parents and
// enabled (the form itself need not be on the screen in a test).
void CheckReachable(const TControl* control, const char* action) {
  // Throws a logic_error naming the action when there is no control or it has no widget, so every
  // action below can use Widget() once this check has passed.
  if (!control || !control->Widget()) throw std::logic_error(std::string(action) + ": no hay control");
  // Walks from the control up through each parent. Any one hidden or disabled level makes the
  // control unreachable: an enabled edit inside a disabled group box throws.
  for (const TControl* c = control; c; c = c->Parent()) {
    auto* sheet = dynamic_cast<const TTabSheet*>(c);
    // The topmost control counts as shown even when not visible, so a form that was never put on
    // the screen still lets its controls be used.
    bool shown = !c->Parent() || c->Visible();
    // For a tab sheet in a page control, its own Visible does not decide: it is shown only while
    // it is the active page. A control on a tab behind the active one therefore throws.
    if (sheet && sheet->PageControl()) shown = sheet->PageControl()->ActivePage() == sheet;
    if (!shown || !c->Enabled()) {
      throw std::logic_error(std::string(action) + ": \"" + control->Name() +
                             "\" no está a la vista o está desactivado");
    }
  }
}

void SendMouse(QWidget* widget, QEvent::Type type) {
  // Aims at the widget's centre in its own pixels, e.g. (50, 12) for a 100 by 24 widget, and maps
  // the same point to global coordinates so both positions in the event agree.
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  // A release reports no buttons held. A press or double-click reports the left button held, as Qt
  // reports for a real left click.
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the widget's handlers, and any events they fire, have run
  // before this returns.
  QCoreApplication::sendEvent(widget, &event);
}

// A left click at `at` in the widget's pixels.
void ClickWidgetAt(QWidget* widget, QPoint at) {
  const QPointF point(at);
  // Press and release go to the same point, so a widget that acts on a release over the pressed
  // spot sees a whole click.
  QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// The middle of a row of a list or tree, laid out as it is shown, in its viewport's pixels.
QPoint RowPoint(QTreeWidget* tree, QTreeWidgetItem* item, const char* action) {
  // Lays the items out first, so the item's rectangle also covers rows added since the last
  // layout. Then it scrolls the row into the viewport before measuring it.
  tree->doItemsLayout();
  tree->scrollToItem(item);
  const QRect rect = tree->visualItemRect(item);
  // Throws when the row has no valid rectangle or lies outside the viewport, since a person could
  // not click it there.
  if (!rect.isValid() || !tree->viewport()->rect().intersects(rect))
    throw std::logic_error(std::string(action) + ": la fila no está a la vista");
  // Lands 24 pixels into the row, or at its centre when the row is narrower. For a row spanning x
  // 0..300 and y 40..60, this gives (24, 50), near the row's left end.
  return QPoint(std::min(rect.left() + 24, rect.center().x()), rect.center().y());
}

}  // namespace

TestDriver::TestDriver() {
  // Every message shown is recorded. Answers queued with AnswerMessages are used in order, and
  // once they run out, DefaultButton(flags) gives the answer. The previous handler is kept so that
  // the destructor can restore it.
  previousMessages_ =
      SetMessageBoxHandler([this](const std::string& text, const std::string& caption, int flags) {
        messages_.push_back({text, caption, flags});
        if (messageAnswers_.empty()) return DefaultButton(flags);
        const int answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        return answer;
      });
  // While the driver lives, the modal hook hands each modal form to RunModal, which answers it at
  // once from the queue.
  previousModal_ = Application->SetModalHook([this](TForm& form) { RunModal(form); });
  // Every file dialog request is recorded. With no queued answer, it returns false. A queued
  // AnswerFile writes its path into FileName and returns true. A CancelFile answer leaves FileName
  // untouched and returns false.
  previousFiles_ = Application->SetFileDialogHook([this](TFileDialogRequest& request) {
    fileDialogs_.push_back(request);
    if (fileAnswers_.empty()) return false;
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (answer.confirm) request.FileName = answer.path;
    return answer.confirm;
  });
}

TestDriver::~TestDriver() {
  // Forms are destroyed while this driver's hooks are still installed. The hooks are then restored
  // in the reverse order of their installation.
  Application->DestroyForms();
  Application->SetFileDialogHook(std::move(previousFiles_));
  Application->SetModalHook(std::move(previousModal_));
  SetMessageBoxHandler(std::move(previousMessages_));
}

void TestDriver::AnswerMessages(const std::vector<int>& answers) {
  // Appends rather than replaces, so answers from several calls queue in the order given.
  messageAnswers_.insert(messageAnswers_.end(), answers.begin(), answers.end());
}

std::vector<std::string> TestDriver::MessageTexts() const {
  std::vector<std::string> texts;
  // Texts only, in the order shown; captions and flags stay in messages_.
  for (const ShownMessage& message : messages_) texts.push_back(message.text);
  return texts;
}

// Queues a confirmed file dialog answer with this path.
void TestDriver::AnswerFile(const std::string& path) { fileAnswers_.push_back({true, path}); }

// Queues a cancelled file dialog answer; its empty path is never used.
void TestDriver::CancelFile() { fileAnswers_.push_back({false, std::string()}); }

void TestDriver::AnswerModal(ModalAction action, TModalResult result) {
  modalAnswers_.push_back({std::move(action), result});
}

bool TestDriver::AllAnswersUsed() const {
  // True once every prepared message, file and modal answer has been consumed; a test can check it
  // to see that no answer was left unused.
  return messageAnswers_.empty() && fileAnswers_.empty() && modalAnswers_.empty();
}

void TestDriver::RunModal(TForm& form) {
  // The form's name is recorded whether or not an answer was queued for it.
  modalForms_.push_back(form.Name());
  // With no queued answer, the form gets no action and is closed with mrCancel.
  ModalAnswer answer{ModalAction(), mrCancel};
  if (!modalAnswers_.empty()) {
    answer = std::move(modalAnswers_.front());
    modalAnswers_.pop_front();
  }
  // The action runs while the form is modal and may end that state itself, for example by clicking
  // a button whose ModalResult closes the form.
  if (answer.action) answer.action(form);
  if (!form.Modal()) return;
  // A ModalResult already set during the action, e.g. by a button, wins over the queued result.
  if (form.ModalResult() == mrNone) form.SetModalResult(answer.result);
  // CloseModal returning false means the form refused to close. The driver throws
  // EInvalidOperation rather than leave the form modal.
  if (!form.CloseModal()) {
    throw EInvalidOperation("La ventana \"" + form.Name() +
                            "\" no se deja cerrar al acabar su respuesta preparada.");
  }
}

// ---- what a user does ----------------------------------------------------------------------

void TestDriver::Click(TControl* control) {
  CheckReachable(control, "Click");
  // Push, check, radio and tool buttons are clicked through QAbstractButton::click. Ones that take
  // focus by the mouse get it first, so OnEnter runs before OnClick, in the order the event rules
  // give.
  if (auto* button = qobject_cast<QAbstractButton*>(control->Widget())) {
    auto* target = dynamic_cast<TWinControl*>(control);
    if (target && (target->Widget()->focusPolicy() & Qt::ClickFocus)) Focus(target);
    button->click();
    return;
  }
  // A click gives the focus to a control that takes it by the mouse (an edit, a list).
  auto* focusable = dynamic_cast<TWinControl*>(control);
  // Focus comes before the mouse events, so the control's enter handling has run when the click
  // arrives.
  if (focusable && (focusable->Widget()->focusPolicy() & Qt::ClickFocus)) Focus(focusable);
  // In a scrolled view (lists, trees, grids) the mouse lands on the area that shows the rows.
  QWidget* target = control->Widget();
  // Lists, trees and grids receive their mouse events on the viewport that shows the rows, not on
  // the frame around it.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
  SendMouse(target, QEvent::MouseButtonPress);
  SendMouse(target, QEvent::MouseButtonRelease);
}

void TestDriver::DoubleClick(TControl* control) {
  // Unlike Click, this gives no focus. It sends press, release, double-click and release at the
  // widget's centre, the sequence Qt produces for a double click.
  CheckReachable(control, "DoubleClick");
  QWidget* widget = control->Widget();
  SendMouse(widget, QEvent::MouseButtonPress);
  SendMouse(widget, QEvent::MouseButtonRelease);
  SendMouse(widget, QEvent::MouseButtonDblClick);
  SendMouse(widget, QEvent::MouseButtonRelease);
}

void TestDriver::ClickItem(TRadioGroup* group, int index) {
  CheckReachable(group, "ClickItem");
  // Only the group's direct radio buttons count, in child order, so index 0 is the first of them.
  const QList<QRadioButton*> buttons =
      group->Widget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  if (index < 0 || index >= buttons.size())
    throw std::logic_error("ClickItem: no hay elemento " + std::to_string(index));
  Focus(group);
  // Focus is given to the group itself before the item is clicked.
  buttons[index]->click();
}

void TestDriver::ClickTab(TPageControl* pages, TTabSheet* sheet) {
  CheckReachable(pages, "ClickTab");
  // The sheet must belong to this page control. A null sheet also throws here.
  if (!sheet || sheet->PageControl() != pages)
    throw std::logic_error("ClickTab: la hoja no es de " + pages->Name());
  // A sheet whose tab is hidden cannot be clicked.
  if (!sheet->TabVisible())
    throw std::logic_error("ClickTab: la pestaña de \"" + sheet->Name() + "\" está oculta");
  // Changes the page through the tab bar's current index, the path a click on the tab takes.
  // Setting ActivePage from code would not take that path.
  pages->Widget()->findChild<QTabBar*>()->setCurrentIndex(sheet->PageIndex());
}

void TestDriver::Type(TEdit* edit, const std::string& text) {
  CheckReachable(edit, "Type");
  // Typing into a read-only edit throws instead of being silently ignored.
  if (edit->ReadOnly()) throw std::logic_error("Type: \"" + edit->Name() + "\" es de solo lectura");
  Focus(edit);
  auto* line = static_cast<QLineEdit*>(edit->Widget());
  // Selecting everything and then inserting replaces the whole text through QLineEdit's editing
  // path, not setText, so the edit sees it as typed. An empty text deletes the selection instead.
  line->selectAll();
  if (text.empty()) {
    line->del();
  } else {
    line->insert(QString::fromStdString(text));
  }
}

void TestDriver::PressEscape(TWinControl* control) {
  CheckReachable(control, "PressEscape");
  // The key goes straight to the control's widget. By the event rules, an edit with nothing typed
  // passes it on to the window.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(control->Widget(), &escape);
}

void TestDriver::Pick(TComboBox* combo, int index) {
  CheckReachable(combo, "Pick");
  auto* box = static_cast<QComboBox*>(combo->Widget());
  // Checks against the widget's item count, so an index outside the list throws instead of
  // selecting nothing.
  if (index < 0 || index >= box->count())
    throw std::logic_error("Pick: no hay elemento " + std::to_string(index));
  Focus(combo);
  box->setCurrentIndex(index);
  // setCurrentIndex alone is what code does. Emitting activated as well makes it a user's pick,
  // which fires OnClick and then OnChange.
  emit box->activated(index);
}

void TestDriver::TypeIn(TComboBox* combo, const std::string& text) {
  CheckReachable(combo, "TypeIn");
  auto* box = static_cast<QComboBox*>(combo->Widget());
  // A list-only box has no line edit to type into.
  if (!box->lineEdit()) throw std::logic_error("TypeIn: \"" + combo->Name() + "\" solo deja elegir");
  Focus(combo);
  box->lineEdit()->selectAll();
  // The inserted text replaces the whole selected edit text, as typing does, so OnChange fires.
  box->lineEdit()->insert(QString::fromStdString(text));
}

void TestDriver::PickDate(TDateTimePicker* picker, const TDate& date) {
  CheckReachable(picker, "PickDate");
  Focus(picker);
  // Builds the QDate from the TDate's year, month and day and sets it on the widget after focusing
  // the picker.
  static_cast<QDateEdit*>(picker->Widget())->setDate(QDate(date.Year, date.Month, date.Day));
}

void TestDriver::ClickRow(TListView* list, int index) {
  CheckReachable(list, "ClickRow");
  auto* tree = static_cast<QTreeWidget*>(list->Widget());
  if (index < 0 || index >= tree->topLevelItemCount())
    throw std::logic_error("ClickRow: no hay fila " + std::to_string(index));
  // The row point is found before focusing. A row that cannot be brought into view throws without
  // moving the focus.
  const QPoint at = RowPoint(tree, tree->topLevelItem(index), "ClickRow");
  Focus(list);
  ClickWidgetAt(tree->viewport(), at);
}

void TestDriver::TickItem(TListView* list, int index) {
  CheckReachable(list, "TickItem");
  if (!list->Checkboxes()) throw std::logic_error("TickItem: \"" + list->Name() + "\" no tiene casillas");
  auto* tree = static_cast<QTreeWidget*>(list->Widget());
  if (index < 0 || index >= tree->topLevelItemCount())
    throw std::logic_error("TickItem: no hay fila " + std::to_string(index));
  QTreeWidgetItem* item = tree->topLevelItem(index);
  const QPoint at = RowPoint(tree, item, "TickItem");
  Focus(list);
  // The box toggles as under the mouse, then the click lands on the row.
  item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  ClickWidgetAt(tree->viewport(), at);
}

void TestDriver::EditCell(TListView* list, int index, const std::string& text) {
  CheckReachable(list, "EditCell");
  if (list->ReadOnly()) throw std::logic_error("EditCell: \"" + list->Name() + "\" es de solo lectura");
  // The index is checked against the list's own items, not the widget's rows.
  if (index < 0 || index >= list->Items().Count())
    throw std::logic_error("EditCell: no hay fila " + std::to_string(index));
  Focus(list);
  if (!list->Items()[index]->EditCaption()) throw std::logic_error("EditCell: no se abre el editor");
  // A QLineEdit that is visible is taken as the open editor; when several are visible, the last
  // one found wins.
  QLineEdit* editor = nullptr;  // editors closed before wait hidden for their deletion
  for (QLineEdit* line : list->Widget()->findChildren<QLineEdit*>()) {
    if (!line->isHidden()) editor = line;
  }
  if (!editor) throw std::logic_error("EditCell: no se abre el editor");
  editor->selectAll();
  editor->insert(QString::fromStdString(text));
  // Return commits the typed text.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &enter);
  // The editor hands its text over and closes from the event queue.
  for (int i = 0; i < 100 && list->IsEditing(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void TestDriver::ClickNode(TTreeView* tree, TTreeNode* node) {
  CheckReachable(tree, "ClickNode");
  if (!node || node->TreeView() != tree) throw std::logic_error("ClickNode: el nodo no es de " + tree->Name());
  auto* widget = static_cast<QTreeWidget*>(tree->Widget());
  // Every ancestor must be expanded, because a person could not see the node otherwise.
  for (TTreeNode* parent = node->Parent(); parent; parent = parent->Parent()) {
    if (!parent->Expanded()) throw std::logic_error("ClickNode: \"" + node->Text() + "\" está plegado");
  }
  // The node's item, found by its place among its siblings at each level.
  std::vector<int> path;
  // Index path from the root down, e.g. the second child of the first root node gives {0, 1}.
  for (const TTreeNode* n = node; n; n = n->Parent()) path.insert(path.begin(), n->Index());
  QTreeWidgetItem* item = widget->topLevelItem(path.front());
  // Descends one child index per level. A missing child leaves item null, which throws below.
  for (size_t i = 1; item && i < path.size(); ++i) item = item->child(path[i]);
  if (!item) throw std::logic_error("ClickNode: no se encuentra \"" + node->Text() + "\"");
  const QPoint at = RowPoint(widget, item, "ClickNode");
  Focus(tree);
  ClickWidgetAt(widget->viewport(), at);
}

std::vector<std::string> TestDriver::ShownTexts(TTreeView* tree) {
  std::vector<std::string> texts;
  auto* widget = static_cast<QTreeWidget*>(tree->Widget());
  // Visits all items, collapsed ones included, in display order. Items under any collapsed
  // ancestor are skipped. Each remaining text is indented two spaces per level: a grandchild gets
  // four.
  for (QTreeWidgetItemIterator it(widget); *it; ++it) {
    bool shown = true;
    int level = 0;
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) {
      shown &= p->isExpanded();
      ++level;
    }
    if (shown) texts.push_back(std::string(2 * static_cast<size_t>(level), ' ') + (*it)->text(0).toStdString());
  }
  return texts;
}

void TestDriver::ClickGridRow(TDBGrid* grid, int row, int column) {
  CheckReachable(grid, "ClickGridRow");
  auto* table = static_cast<QTableWidget*>(grid->Widget());
  // Both row and column must lie inside the table, or the call throws with the cell's coordinates.
  if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
    throw std::logic_error("ClickGridRow: no hay celda " + std::to_string(row) + "," + std::to_string(column));
  QTableWidgetItem* item = table->item(row, column);
  table->scrollToItem(item);
  const QRect rect = table->visualItemRect(item);
  // A cell without a valid rectangle after scrolling cannot be clicked and throws.
  if (!rect.isValid()) throw std::logic_error("ClickGridRow: la celda no está a la vista");
  Focus(grid);
  // Clicks the cell's centre in viewport pixels, after focusing the grid.
  ClickWidgetAt(table->viewport(), rect.center());
}

void TestDriver::ClickNavigator(TDBNavigator* navigator, TNavigateBtn button) {
  CheckReachable(navigator, "ClickNavigator");
  // Only a hidden navigator button throws.
  if (!navigator->ButtonVisible(button)) throw std::logic_error("ClickNavigator: el botón no está a la vista");
  // A disabled button takes no click: nothing happens, as for a person.
  navigator->Button(button)->click();
}

namespace {

// Where the mouse lands on a control: the area that shows the rows of a scrolled view.
QWidget* MouseTarget(TControl* control) {
  QWidget* target = control->Widget();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
  return target;
}

Qt::MouseButton QtButton(TMouseButton button) {
  // mbRight and mbMiddle map to their Qt buttons; any other value gives the left button.
  return button == mbRight ? Qt::RightButton : button == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

void SendMouseAt(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF point(at);
  QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, modifiers);
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

void TestDriver::ClickAt(TControl* control, int x, int y, TMouseButton button) {
  CheckReachable(control, "ClickAt");
  auto* focusable = dynamic_cast<TWinControl*>(control);
  // Focuses like Click does. The x and y below are pixels of the mouse target, which is the
  // viewport for scrolled views.
  if (focusable && (focusable->Widget()->focusPolicy() & Qt::ClickFocus)) Focus(focusable);
  QWidget* target = MouseTarget(control);
  const Qt::MouseButton pressed = QtButton(button);
  SendMouseAt(target, QEvent::MouseButtonPress, {x, y}, pressed, pressed);
  // The release reports no buttons held, after the pressed button comes up.
  SendMouseAt(target, QEvent::MouseButtonRelease, {x, y}, pressed, Qt::NoButton);
}

void TestDriver::DoubleClickAt(TControl* control, int x, int y) {
  CheckReachable(control, "DoubleClickAt");
  QWidget* target = MouseTarget(control);
  // The left-button sequence Qt produces for a double click, at the given point; no focus is
  // given.
  SendMouseAt(target, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
  SendMouseAt(target, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
  SendMouseAt(target, QEvent::MouseButtonDblClick, {x, y}, Qt::LeftButton, Qt::LeftButton);
  SendMouseAt(target, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
}

void TestDriver::MouseMove(TControl* control, int x, int y, TShiftState shift) {
  CheckReachable(control, "MouseMove");
  // Maps the shift state into the mouse buttons held and keyboard modifiers. The event's own
  // button is none, because a move presses nothing.
  Qt::MouseButtons held;
  if (shift & ssLeft) held |= Qt::LeftButton;
  if (shift & ssRight) held |= Qt::RightButton;
  if (shift & ssMiddle) held |= Qt::MiddleButton;
  Qt::KeyboardModifiers modifiers;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  if (shift & ssAlt) modifiers |= Qt::AltModifier;
  SendMouseAt(MouseTarget(control), QEvent::MouseMove, {x, y}, Qt::NoButton, held, modifiers);
}

// Reads the system clipboard's text, e.g. after a copy command in a test.
std::string TestDriver::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

// Reads the clipboard's image, e.g. after copying a picture.
QImage TestDriver::ClipboardImage() { return QGuiApplication::clipboard()->image(); }

void TestDriver::Focus(TWinControl* control) {
  CheckReachable(control, "Focus");
  // The control must sit on a form, because the form keeps the active control.
  TForm* form = control->ParentForm();
  if (!form) throw std::logic_error("Focus: \"" + control->Name() + "\" no está en una ventana");
  // The form moves its active control first, inside Guarded. Qt focus is set only on a form that
  // is showing, with the reason given as a mouse focus change.
  Guarded([&] { form->FocusControl(control); });
  if (form->Showing()) control->Widget()->setFocus(Qt::MouseFocusReason);
}

void TestDriver::CloseBox(TForm* form) {
  // Sends the close event the window's close button would send; the form's own close handling
  // decides whether it closes.
  QCloseEvent event;
  QCoreApplication::sendEvent(form->Widget(), &event);
}
