// Message boxes from the core; see Dialogs.h.
#include "core/platform/Dialogs.h"

#include <cstdio>
#include <utility>

namespace {

// Function-local static, so the handler exists on first use whatever the order of static
// initialisation; it stays empty until SetMessageBoxHandler installs one.
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

WaitHandler& Waits() {
  static WaitHandler handler;
  return handler;
}

}  // namespace

int DefaultButton(int flags) {
  // These two flags sit above the low four bits, so they are tested first; MB_OKNOCANCEL |
  // MB_ICONQUESTION gives IDOK.
  if (flags & MB_OKNOCANCEL) return IDOK;
  if (flags & MB_YESONLY) return IDYES;
  // The low four bits hold the button set and icons sit above them: MB_YESNO | MB_ICONWARNING is
  // 0x34, masked to 0x4, which gives IDYES.
  switch (flags & 0xF) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    default:
      return IDOK;
  }
}

int MessageBox(const std::string& text, const std::string& caption, int flags) {
  if (Handler()) return Handler()(text, caption, flags);
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return DefaultButton(flags);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

ScopedMessageRecorder::ScopedMessageRecorder(std::vector<int> answers) : answers_(std::move(answers)) {
  // The handler captures this, so the destructor must put the previous handler back; nested
  // recorders restore in reverse order.
  previous_ = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, int flags) {
    messages_.push_back({text, caption, flags});
    return next_ < answers_.size() ? answers_[next_++] : IDOK;
  });
}

ScopedMessageRecorder::~ScopedMessageRecorder() { SetMessageBoxHandler(std::move(previous_)); }

WaitHandler SetWaitHandler(WaitHandler handler) { return std::exchange(Waits(), std::move(handler)); }

WaitNotice::WaitNotice(std::string text)
    : text_(std::move(text)), start_(std::chrono::steady_clock::now()), lastTick_(start_) {}

WaitNotice::~WaitNotice() {
  // End is sent only after Begin was, so a wait shorter than the delay stays silent.
  if (shown_ && Waits()) Waits()(WaitEvent::End, text_);
}

void WaitNotice::Waiting() {
  if (!Waits()) return;
  const auto now = std::chrono::steady_clock::now();
  if (!shown_) {
    // Until the delay has passed nothing is sent; lastTick_ is reset at Begin so the first Tick
    // comes kWaitTickMs after it.
    if (now - start_ < std::chrono::milliseconds(kWaitNoticeDelayMs)) return;
    shown_ = true;
    lastTick_ = now;
    Waits()(WaitEvent::Begin, text_);
    return;
  }
  if (now - lastTick_ < std::chrono::milliseconds(kWaitTickMs)) return;
  lastTick_ = now;
  Waits()(WaitEvent::Tick, text_);
}
