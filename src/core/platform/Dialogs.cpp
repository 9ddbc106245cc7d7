// Message boxes from the core; see Dialogs.h.
#include "core/platform/Dialogs.h"

#include <cstdio>
#include <utility>

namespace {

MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

}  // namespace

int DefaultButton(int flags) {
  if (flags & MB_OKNOCANCEL) return IDOK;
  if (flags & MB_YESONLY) return IDYES;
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
  previous_ = SetMessageBoxHandler([this](const std::string& text, const std::string& caption, int flags) {
    messages_.push_back({text, caption, flags});
    return next_ < answers_.size() ? answers_[next_++] : IDOK;
  });
}

ScopedMessageRecorder::~ScopedMessageRecorder() { SetMessageBoxHandler(std::move(previous_)); }
