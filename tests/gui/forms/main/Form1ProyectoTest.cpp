// The main window's open and save buttons with the program's own open and save windows: a project
// saved, changed and opened again, and a damaged file that leaves the open project alone.
#include <filesystem>

#include "Form1Prueba.h"
#include "core/model/Recinto.h"
#include "core/engine/calculo.h"
#include "core/platform/text/Files.h"

namespace {

TEST_F(Form1Test, ProjectSavedAndOpenedAgainThroughTheToolbar) {
  TForm1* form = ArrancaYEntra();
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
  AnadeServicio(Activo(), "Si", "No", "ACS");
  Activo()->GetRecinto(0)->Superficie = 123.5f;
  const std::string carpeta = (std::filesystem::path(carpeta_) / "proyectos").string();

  driver.AnswerFile(carpeta + "/casa");
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(FileExists(carpeta + "/casa.txt"));
  EXPECT_FALSE(FileExists(carpeta + "/casa_M.txt"));
  EXPECT_EQ(Programa::Actual().CarpetaProyectos, carpeta);

  Activo()->GetRecinto(0)->Superficie = 1;
  driver.AnswerFile(carpeta + "/casa.txt");
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Activo()->GetRecinto(0)->Superficie, 123.5f);
  EXPECT_EQ(Activo(), form->GestorEdif->m_viejo);
  EXPECT_NE(Activo()->GetCalculo(), nullptr);
  EXPECT_EQ(form->Caption(), carpeta + "/casa.txt");
  EXPECT_EQ(form->EditVersion->Text(), "TALVO v2.0");
  EXPECT_FALSE(form->RGEdificio->Visible());

  // A damaged file: the user is told, the project stays.
  Edificio* antes = Activo();
  const std::string roto = carpeta + "/roto.txt";
  std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/sin_final.txt", roto);
  driver.ClearMessages();
  driver.AnswerFile(roto);
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Activo(), antes);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("termina antes de su marca final"), std::string::npos);
}

}  // namespace
