// Message boxes asked for by the core, and the assertions of the object model.
#include <gtest/gtest.h>

#include "core/platform/Assert.h"
#include "core/platform/Dialogs.h"

namespace {

TEST(MessageBox, RecorderSeesTheBoxesAndAnswersFromItsScript) {
  ScopedMessageRecorder recorder({IDNO, IDCANCEL});
  EXPECT_EQ(MessageBox("¿Quiere guardar el proyecto?", "Confirm", MB_OKNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox("b", "t"), IDCANCEL);
  EXPECT_EQ(MessageBox("c", "t"), IDOK);  // script exhausted
  ASSERT_EQ(recorder.Messages().size(), 3u);
  EXPECT_EQ(recorder.Messages()[0].text, "¿Quiere guardar el proyecto?");
  EXPECT_EQ(recorder.Messages()[0].caption, "Confirm");
}

TEST(MessageBox, RecordersNest) {
  ScopedMessageRecorder outer;
  {
    ScopedMessageRecorder inner;
    MessageBox("inner", "t");
    EXPECT_EQ(inner.Messages().size(), 1u);
  }
  MessageBox("outer", "t");
  ASSERT_EQ(outer.Messages().size(), 1u);
  EXPECT_EQ(outer.Messages()[0].text, "outer");
}

// Without a handler (and in the test driver once its script runs out) a box is answered with its
// first button.
TEST(MessageBox, WithoutHandlerTheFirstButtonAnswers) {
  const struct {
    int flags;
    int answer;
  } kCases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
      {MB_YESNO | MB_ICONWARNING, IDYES},
      {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
      {MB_OKNOCANCEL | MB_ICONQUESTION, IDOK},
  };
  const MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
  for (const auto& c : kCases) {
    EXPECT_EQ(DefaultButton(c.flags), c.answer) << "flags " << c.flags;
    EXPECT_EQ(MessageBox("texto", "t", c.flags), c.answer) << "flags " << c.flags;
  }
  SetMessageBoxHandler(previous);
}

TEST(Assert, ThrowsWithConditionFileAndLine) {
  try {
    const int id = 0;
    TALVO_ASSERT(id > 0);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Assertion failed: id > 0, file "), std::string::npos) << what;
    EXPECT_NE(what.find("DialogsTest.cpp, line "), std::string::npos) << what;
  }
}

// The condition is evaluated exactly once, held or not, in every build (it is never compiled
// out as the C assert is under NDEBUG), so a condition with a side effect keeps it.
TEST(Assert, EvaluatesItsConditionOnceInEveryBuild) {
  int evaluada = 0;
  EXPECT_NO_THROW(TALVO_ASSERT(++evaluada == 1));
  EXPECT_EQ(evaluada, 1);
  EXPECT_THROW(TALVO_ASSERT(++evaluada == 0), EAssertionFailed);
  EXPECT_EQ(evaluada, 2);
}

}  // namespace
