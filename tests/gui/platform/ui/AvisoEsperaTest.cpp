// A save that waits for another window's save of the same folder shows it: the wait cursor and,
// in the window in front, why it waits; both go when the wait ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <string>

#include "Capturas.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/GuardarProyecto.h"
#include "gui/platform/ui/AvisoEspera.h"
#include "gui/platform/ui/UiTest.h"

namespace {

TEST_F(UiTest, ASaveThatWaitsForAnotherWindowShowsTheWaitAndWhy) {
  TPlainForm* form = nullptr;
  Application->CreateForm(&form);
  form->SetBounds(0, 0, 560, 260);
  form->SetCaption("TALVO");
  form->Show();
  QTemporaryDir dir;
  const std::string carpeta = dir.path().toStdString();
  const std::string base = carpeta + "/casa.txt";
  GestorEdifActivo gestor;
  gestor.NewEdificio();

  // Another window saves a project of the same folder, and ends while this save waits.
  FolderLock otro;
  std::string error;
  ASSERT_TRUE(otro.Lock({base}, FolderLock::Mode::Exclusive, error));
  std::string texto;
  bool cursorDeEspera = false;
  WaitHandler anterior = SetWaitHandler([&](WaitEvent evento, const std::string& que) {
    MuestraEspera(evento, que);
    if (evento != WaitEvent::Tick || texto != "") return;
    texto = EsperaMostrada();
    cursorDeEspera = QApplication::overrideCursor() != nullptr &&
                     QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    EXPECT_TRUE(SaveCapture(form, "EsperaOtraVentana"));
    otro.Unlock();
  });
  const ResultadoGuardado r = GuardaProyecto(gestor, base, TDate{2024, 3, 15});
  SetWaitHandler(std::move(anterior));

  EXPECT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  EXPECT_EQ(texto,
            "Esperando a que otro programa (quizá otra ventana de TALVO) termine de guardar o abrir el "
            "proyecto en la carpeta " +
                carpeta + "...");
  EXPECT_TRUE(cursorDeEspera);
  EXPECT_EQ(EsperaMostrada(), "");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(driver.Messages().empty());
}

}  // namespace
