// The test driver itself: the scripted answers, what it records, and its clean-up.
#include "UiTest.h"

namespace {

TEST_F(UiTest, MessageBoxesFromCoreAndWindowsAreAnsweredFromTheScriptThenWithTheFirstButton) {
  // The two scripted answers are used in order, one per box, whether the box comes from the free
  // MessageBox or from Application->MessageBox. The third and fourth boxes find the script empty
  // and get their first button: IDYES for MB_YESNO, and IDOK for a box given no flags.
  driver.AnswerMessages({IDNO, IDCANCEL});
  EXPECT_EQ(MessageBox("¿Quiere guardar el proyecto?", "Confirm", MB_OKNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(Application->MessageBox("¿Seguro?", "Confirm", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(Application->MessageBox("¿Borrar?", "Atención", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBox("Bateria Terminada", "Bateria de calculo"), IDOK);
  // Every box is recorded, scripted or not, which gives four entries. AllAnswersUsed holds because
  // both scripted answers were taken.
  ASSERT_EQ(driver.Messages().size(), 4u);
  EXPECT_EQ(driver.Messages()[0].caption, "Confirm");
  EXPECT_EQ(driver.Messages()[0].flags, MB_OKNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(driver.MessageTexts()[3], "Bateria Terminada");
  EXPECT_TRUE(driver.AllAnswersUsed());
}

TEST_F(UiTest, FileDialogsAreAnsweredWithTheScriptedNamesOrCancelledAndRecorded) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  auto* open = new TOpenDialog(form);
  open->SetFilter("Text files (*.txt)|*.TXT");
  open->SetInitialDir("/datos/proyectos");
  open->SetFileName("");
  // Answers queue in order: the first Execute takes this name and the second takes the cancel.
  driver.AnswerFile("/datos/proyectos/Casa.txt");
  driver.CancelFile();
  EXPECT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName(), "/datos/proyectos/Casa.txt");
  EXPECT_FALSE(open->Execute());
  EXPECT_EQ(open->FileName(), "/datos/proyectos/Casa.txt") << "a cancelled dialog leaves the name";

  auto* save = new TSaveDialog(form);
  // The script is empty here, so this dialog is cancelled, yet it is still recorded. That makes
  // three dialogs, and only this last one is a save.
  EXPECT_FALSE(save->Execute()) << "unscripted: cancelled";
  ASSERT_EQ(driver.FileDialogs().size(), 3u);
  EXPECT_FALSE(driver.FileDialogs()[0].Save);
  EXPECT_EQ(driver.FileDialogs()[0].Filter, "Text files (*.txt)|*.TXT");
  EXPECT_EQ(driver.FileDialogs()[0].InitialDir, "/datos/proyectos");
  EXPECT_TRUE(driver.FileDialogs()[2].Save);
}

TEST(FileDialog, WithoutDriverOrScreenItThrowsInsteadOfWaiting) {
  TOpenDialog dialog(nullptr);
  // No TestDriver is in scope here, so Execute throws EInvalidOperation.
  EXPECT_THROW(dialog.Execute(), EInvalidOperation);
}

TEST_F(UiTest, AModalAnswerForAnotherFormClassFailsTheShowModal) {
  struct TOtherForm : TForm {
    using TForm::TForm;
  };
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  // The answer is scripted for TOtherForm, so showing a TPlainForm throws std::logic_error and
  // leaves the form hidden.
  driver.AnswerModal<TOtherForm>([](TOtherForm&) {});
  EXPECT_THROW(form->ShowModal(), std::logic_error);
  EXPECT_FALSE(form->Visible());
}

TEST(TestDriver, ItsEndFreesTheFormsAndRestoresTheMessageHandler) {
  {
    TestDriver driver;
    TPlainForm* form = nullptr;
    Application->CreateForm(&form);
    Application->CreateForm(&form);
    // Both calls write the same pointer, yet each adds its own form to Application.
    EXPECT_EQ(Application->ComponentCount(), 2);
  }
  // Destroying the driver at the scope's end frees both forms and clears MainForm.
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_EQ(Application->MainForm(), nullptr);
  // A recorder made after the driver is gone still sees a later box.
  ScopedMessageRecorder recorder;
  MessageBox("después", "t");
  EXPECT_EQ(recorder.Messages().size(), 1u);
}

}  // namespace
