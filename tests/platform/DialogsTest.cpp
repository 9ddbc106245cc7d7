// Message boxes asked for by the core, and the assertions of the object model.
#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/Dialogs.h"

namespace {

// The recorder answers each MessageBox in turn from its script; once the script is used up it
// answers IDOK, as the third call shows, and it records every box, answered from the script or
// not.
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
    // While the inner recorder lives, boxes go to it alone: the outer one later holds only
    // "outer".
    ScopedMessageRecorder inner;
    MessageBox("inner", "t");
    EXPECT_EQ(inner.Messages().size(), 1u);
  }
  MessageBox("outer", "t");
  ASSERT_EQ(outer.Messages().size(), 1u);
  EXPECT_EQ(outer.Messages()[0].text, "outer");
}

TEST(Assert, ThrowsWithConditionFileAndLine) {
  try {
    const int id = 0;
    // With id 0 the condition fails and must throw; the message carries the condition's text and
    // the file name.
    TALVO_ASSERT(id > 0);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Assertion failed: id > 0, file "), std::string::npos) << what;
    EXPECT_NE(what.find("DialogsTest.cpp, line "), std::string::npos) << what;
  }
  EXPECT_NO_THROW(TALVO_ASSERT(1 + 1 == 2));
}

}  // namespace
