// Pictures of the windows as the user sees them, for a look by a person: with TALVO_CAPTURAS set
// to a folder, the main window is saved there under the splash and on its title page. Without
// it the test only checks that the window can be drawn.
#include <cstdlib>

#include "Form1Prueba.h"

namespace {

TEST_F(Form1Test, MainWindowCanBeSavedAsAPicture) {
  TForm1* form = ArrancaBien();
  form->Show();
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  const std::string destino = carpeta != nullptr ? carpeta : carpeta_.string();
  EXPECT_TRUE(form->SaveGrab(destino + "/form1-caratula.png"));
  TestDriver::Click(form->Label144);
  EXPECT_TRUE(form->SaveGrab(destino + "/form1-titulo.png"));
}

}  // namespace
