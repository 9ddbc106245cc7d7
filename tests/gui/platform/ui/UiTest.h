// What the window tests share: a fixture whose test driver answers every box and modal form and
// frees the forms afterwards, a plain form to put controls on, and an event log.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "gui/platform/ui/TestDriver.h"

// A form with nothing on it.
class TPlainForm : public TForm {
 public:
  explicit TPlainForm(TComponent* Owner) : TForm(Owner) {
    SetName("PlainForm");
    SetBounds(0, 0, 400, 300);
  }
};

// The order in which handlers ran, as "what sender".
struct EventLog {
  std::vector<std::string> entries;
  void Add(const std::string& entry) { entries.push_back(entry); }
  TNotifyEvent Note(const std::string& what) {
    return [this, what](TObject* sender) {
      auto* component = dynamic_cast<TComponent*>(sender);
      Add(what + " " + (component ? component->Name() : std::string("?")));
    };
  }
  std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

class UiTest : public ::testing::Test {
 protected:
  // Lets the event loop run until `done` or a second has passed.
  template <class Condition>
  static bool WaitFor(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

  TestDriver driver;
};
