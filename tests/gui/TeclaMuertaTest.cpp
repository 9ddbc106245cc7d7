// Names typed in the file dialogs on a real X display with a Spanish keyboard, key by key as a
// typist types them: "á", "é", "í", "ó", "ú" with the dead key (´, then the letter), which the
// toolkit's input method composes. While the list of completions is open (what was typed starts
// the name of an entry of the folder), that list takes the keys; the dead key used to be lost
// there, so that "Casa L", ´, "opez.txt" gave "Casa Lopez.txt": "Abrir" opened another project
// than the one typed, and "Guardar" wrote a file of another name.
//
// The offscreen platform composes nothing: these tests run under tests/teclado_espanol.sh, which
// starts a display of its own (Xvfb, openbox, the Spanish layout, the toolkit's compose input in
// a UTF-8 locale) and sets TALVO_TECLADO_ESPANOL; without it they are skipped. The keys are sent
// with xdotool. The dialog with the accented name typed while the list is open is saved under
// $TALVO_CAPTURAS as DialogoAbrir-AcentoConLaListaAbierta.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/main/Programa.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/ListaDeFicheros.h"

namespace {

// The dead key as the tests write it: "´" before the letter it goes with.
const std::string kTeclaMuerta = "\xC2\xB4";

class TeclaMuertaTest : public RecorridoPrueba {
 protected:
  void SetUp() override {
    RecorridoPrueba::SetUp();
    if (std::getenv("TALVO_TECLADO_ESPANOL") == nullptr)
      GTEST_SKIP() << "typed on a real X display: run by tests/teclado_espanol.sh";
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
    ajustes_.emplace(carpeta_);
  }
  void TearDown() override {
    ajustes_.reset();
    RecorridoPrueba::TearDown();
  }

  // Runs the events until `hecho` holds, for up to `ms` milliseconds; whether it holds.
  static bool Espera(const std::function<bool()>& hecho, int ms = 30000) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho()) {
      if (reloj.elapsed() > ms) return false;
      QEventLoop bucle;
      QTimer::singleShot(20, &bucle, &QEventLoop::quit);
      bucle.exec();
    }
    return true;
  }

  // Types `teclas` on the keyboard, a key every 60 ms, the events running meanwhile: each "´" is
  // the dead key, pressed before the letter after it.
  static void Teclea(const std::string& teclas) {
    QStringList ordenes;
    std::string seguidas;
    const auto escribe = [&] {
      if (!seguidas.empty())
        ordenes << "type"
                << "--delay"
                << "60" << QString::fromStdString(seguidas);
      seguidas.clear();
    };
    for (size_t i = 0; i < teclas.size(); ++i) {
      if (teclas.compare(i, kTeclaMuerta.size(), kTeclaMuerta) == 0 &&
          i + kTeclaMuerta.size() < teclas.size()) {
        escribe();
        i += kTeclaMuerta.size();
        ordenes << "key"
                << "--delay"
                << "60"
                << "dead_acute" << QString(QChar(teclas[i]));
      } else {
        seguidas += teclas[i];
      }
    }
    escribe();
    if (!ordenes.isEmpty()) Xdotool(ordenes);
  }
  // Runs xdotool with `ordenes` to its end, the events running meanwhile.
  static void Xdotool(const QStringList& ordenes) {
    QProcess xdotool;
    xdotool.start("xdotool", ordenes);
    ASSERT_TRUE(Espera([&] { return xdotool.state() == QProcess::NotRunning; })) << "xdotool did not end";
    ASSERT_EQ(xdotool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  }

  static bool ListaAbierta(QLineEdit& caja) {
    return caja.completer() != nullptr && caja.completer()->popup() != nullptr &&
           caja.completer()->popup()->isVisible();
  }
  static bool Listado(const QFileDialog& dialogo, const std::string& nombre) {
    const auto* vista = dialogo.findChild<QListView*>("listView");
    const QAbstractItemModel* m = vista != nullptr ? vista->model() : nullptr;
    if (m == nullptr) return false;
    for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r)
      if (m->index(r, 0, vista->rootIndex()).data().toString().toStdString() == nombre) return true;
    return false;
  }

  std::optional<AjustesDeDialogosEn> ajustes_;
};

// In "Abrir" and "Guardar" of the main window, with the list of completions open when the dead
// key is typed and with it closed: the name box holds the accented name typed, Enter confirms it,
// "Abrir" opens that very project (not "Casa Lopez.txt" beside it) and "Guardar" writes the
// project under the name typed (no "COPIA ULTIMA.txt").
TEST_F(TeclaMuertaTest, AnAccentTypedWithTheDeadKeyStaysWithTheListOfCompletionsOpenOrClosed) {
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::string archivo = (carpeta_ / "archivo").string();
  std::filesystem::create_directories(archivo);
  for (const char* nombre :
       {"casa.txt", "Casa Lopez.txt", "Casa López.txt", "Ático.txt", "COPIA ANTERIOR.txt"})
    std::filesystem::copy_file(fixtures / "completo_residencial.txt", archivo + "/" + nombre);

  // The main window with a project of the folder open, and the requests of its "Abrir" and
  // "Guardar", both starting in the folder.
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->ApplyFormaTrabajo();
  driver.AnswerFile(archivo + "/casa.txt");
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(form->GestorEdif->RutaProyecto, archivo + "/casa.txt") << Mensajes();
  driver.CancelFile();
  TestDriver::Click(form->SBAbrir);
  driver.CancelFile();
  TestDriver::Click(form->SBGuardar);
  ASSERT_GE(driver.FileDialogs().size(), 2u);
  const TFileDialogRequest abrir = driver.FileDialogs()[driver.FileDialogs().size() - 2];
  const TFileDialogRequest guardar = driver.FileDialogs().back();
  ASSERT_FALSE(abrir.Save);
  ASSERT_TRUE(guardar.Save);
  ASSERT_EQ(abrir.InitialDir, archivo);
  driver.ClearMessages();

  const struct {
    const TFileDialogRequest* pedido;
    const char* antes;    // typed first
    bool lista;           // the list of completions open after it, when the dead key is typed
    const char* despues;  // typed then, "´" for the dead key
    const char* caja;     // the name box afterwards
    const char* fichero;  // the project opened or saved, in the folder
  } casos[] = {
      {&abrir, "Casa L", true, "´opez.txt", "Casa López.txt", "Casa López.txt"},
      {&abrir, "", false, "´Atico.txt", "Ático.txt", "Ático.txt"},
      {&guardar, "COPIA ", true, "´ULTIMA", "COPIA ÚLTIMA", "COPIA ÚLTIMA.txt"},
      {&guardar, "Garc", false, "´ia", "García", "García.txt"},
  };
  for (const auto& c : casos) {
    const std::string dialogo_ = c.pedido->Save ? "Guardar" : "Abrir";
    SCOPED_TRACE(dialogo_ + ": " + c.antes + c.despues);
    std::string elegido;
    {
      QFileDialog dialogo;
      SetUpFileDialog(dialogo, *c.pedido);
      auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(caja, nullptr);
      dialogo.show();
      dialogo.activateWindow();
      // On top, the name box holding the keyboard, and the folder read (for its completions).
      ASSERT_TRUE(Espera([&] {
        return QApplication::activeWindow() == &dialogo && caja->hasFocus() && Listado(dialogo, "casa.txt");
      })) << "the dialog did not get the keyboard";
      Teclea(c.antes);
      ASSERT_TRUE(Espera([&] { return caja->text().toStdString() == c.antes; }))
          << caja->text().toStdString();
      if (c.lista)
        ASSERT_TRUE(Espera([&] { return ListaAbierta(*caja); })) << "the list of completions did not open";
      else
        ASSERT_FALSE(ListaAbierta(*caja));
      Teclea(c.despues);
      // As many characters as typed: the dead key itself adds none, lost or not.
      const QString esperado = QString::fromStdString(c.caja);
      Espera([&] { return caja->text().size() >= esperado.size(); });
      EXPECT_EQ(caja->text().toStdString(), c.caja);
      if (c.lista && !c.pedido->Save) {
        const std::string destino = Capturas() + "/DialogoAbrir-AcentoConLaListaAbierta.png";
        // The whole screen: the list of completions is a window of its own.
        EXPECT_TRUE(
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(destino), "PNG"))
            << destino;
      }
      Xdotool({"key", "Return"});
      ASSERT_TRUE(Espera([&] { return !dialogo.isVisible(); })) << "Enter did not confirm";
      ASSERT_EQ(dialogo.result(), QDialog::Accepted);
      elegido = FicheroElegidoEnDisco(dialogo);
    }
    EXPECT_EQ(elegido, archivo + "/" + c.caja);
    driver.AnswerFile(elegido);
    TestDriver::Click(c.pedido->Save ? form->SBGuardar : form->SBAbrir);
    EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
    EXPECT_EQ(form->GestorEdif->RutaProyecto, archivo + "/" + c.fichero);
    EXPECT_TRUE(std::filesystem::exists(archivo + "/" + c.fichero));
    driver.ClearMessages();
  }
  EXPECT_FALSE(std::filesystem::exists(archivo + "/COPIA ULTIMA.txt"));
  EXPECT_FALSE(std::filesystem::exists(archivo + "/Garcia.txt"));
}

}  // namespace
