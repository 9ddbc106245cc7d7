// Message boxes asked for by code that must not know about windows.
//
// The core (the value checker, the calculation's callers, the project readers) tells the user
// things through MessageBox(). The window layer installs the handler that shows a real modal box
// (and the test driver installs one that answers from a script). Without a handler, as in the
// core's own tests and tools, the text goes to the standard error stream and the default button
// (the first of the set) is the answer.
//
// The flags and answers are fixed numbers, so that code can combine and compare them as integers.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
// Buttons of the save confirmation (the close question): OK, No and Cancel together are not one of the
// sets above, so they have a flag of their own.
constexpr int MB_OKNOCANCEL = 0x100000;
// A single Yes button.
constexpr int MB_YESONLY = 0x200000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using MessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, int flags)>;

// Shows the box and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
// The answer of the box's first button, its default one: IDYES for MB_YESNO, MB_YESNOCANCEL and
// MB_YESONLY, IDOK for every other set.
int DefaultButton(int flags);
// Installs a handler; returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// One box as the user saw it.
struct ShownMessage {
  std::string text;
  std::string caption;
  int flags = 0;
};

// For tests and tools: records every box shown while it lives and answers each with the next
// entry of `answers` (IDOK once they run out).
class ScopedMessageRecorder {
 public:
  explicit ScopedMessageRecorder(std::vector<int> answers = {});
  ~ScopedMessageRecorder();
  ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
  ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<ShownMessage> messages_;
  std::vector<int> answers_;
  size_t next_ = 0;
  MessageBoxHandler previous_;
};

// A wait for another program that the user sees. Code that waits for something another program
// holds (the folder of a project that another window saves) keeps a WaitNotice while it waits and
// calls Waiting() at each turn of its wait. Once the wait has lasted kWaitNoticeDelayMs the
// installed handler is called with WaitEvent::Begin and the notice's text (the window layer shows
// a wait cursor and the text), then with WaitEvent::Tick at most every kWaitTickMs while the wait
// goes on (the window layer repaints its windows there, so that they do not look frozen), and with
// WaitEvent::End when the notice goes. A wait shorter than the delay shows nothing. Without a
// handler, as in the core's own tests and tools, nothing is shown.
enum class WaitEvent { Begin, Tick, End };
using WaitHandler = std::function<void(WaitEvent event, const std::string& text)>;
constexpr int kWaitNoticeDelayMs = 300;
constexpr int kWaitTickMs = 50;
// Installs a handler; returns the previous one.
WaitHandler SetWaitHandler(WaitHandler handler);

class WaitNotice {
 public:
  explicit WaitNotice(std::string text);
  ~WaitNotice();
  WaitNotice(const WaitNotice&) = delete;
  WaitNotice& operator=(const WaitNotice&) = delete;
  // The wait goes on: shows the notice once it has lasted long enough, and lets the handler tick.
  void Waiting();

 private:
  std::string text_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastTick_;
  bool shown_ = false;
};
