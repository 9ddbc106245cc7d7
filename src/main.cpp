// The program entry: the application object, the main window, the event loop.
//
// The main window here is an empty frame titled "TALVO"; an exception that escapes start-up or
// the event loop is shown in the exception box and the program still ends with exit code 0.
#include <QApplication>

#include "platform/ui/Forms.h"

namespace {

class TFormPrincipal : public TForm {
 public:
  explicit TFormPrincipal(TComponent* Owner) : TForm(Owner) {
    SetName("FormPrincipal");
    SetCaption("TALVO");
    SetBounds(0, 0, 1288, 772);
  }
};

TFormPrincipal* FormPrincipal = nullptr;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle("TALVO");
    Application->CreateForm(&FormPrincipal);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Application->DestroyForms();
  return 0;
}
