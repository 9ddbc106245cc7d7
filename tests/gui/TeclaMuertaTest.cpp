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
// $TALVO_CAPTURAS as DialogoAbrir-AcentoConLaListaAbierta, and "Guardar" with a folder just made
// and named as DialogoGuardar-CarpetaNueva.
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/Talvo.h"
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
    // One xdotool for each run of letters and each accented one: "type" takes every word after it
    // for text to type, commands included.
    std::vector<QStringList> ordenes;
    std::string seguidas;
    const auto escribe = [&] {
      if (!seguidas.empty()) ordenes.push_back({"type", "--delay", "60", QString::fromStdString(seguidas)});
      seguidas.clear();
    };
    for (size_t i = 0; i < teclas.size(); ++i) {
      if (teclas.compare(i, kTeclaMuerta.size(), kTeclaMuerta) == 0 &&
          i + kTeclaMuerta.size() < teclas.size()) {
        escribe();
        i += kTeclaMuerta.size();
        ordenes.push_back({"key", "--delay", "60", "dead_acute", QString(QChar(teclas[i]))});
      } else {
        seguidas += teclas[i];
      }
    }
    escribe();
    for (const QStringList& orden : ordenes) Xdotool(orden);
  }
  // Runs xdotool with `ordenes` to its end, the events running meanwhile.
  static void Xdotool(const QStringList& ordenes) {
    QProcess xdotool;
    xdotool.start("xdotool", ordenes);
    ASSERT_TRUE(Espera([&] { return xdotool.state() == QProcess::NotRunning; })) << "xdotool did not end";
    ASSERT_EQ(xdotool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  }

  // A click of the mouse (`veces` clicks in a row) at `punto` of `donde`.
  static void Clic(const QWidget& donde, const QPoint& punto, int veces = 1) {
    const QPoint p = donde.mapToGlobal(punto);
    Xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "--repeat",
             QString::number(veces), "--delay", "80", "1"});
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

// "Guardar" of the main window with a folder made for a client in its dialog: the folder entered by
// its path typed in the name box (Enter twice: the first takes the entry the list of completions
// offers) or by a double click in the list; "new folder", a name typed over the one proposed
// (plain, or with an accent typed with the dead key), and meanwhile another program removes a file
// of the folder on view, as happens on a busy machine, and the model reads the folder again; Enter.
// The folder is made under the name typed, the dialog stays where it was, and a file name typed then
// and Enter saves the project there: in the folder the dialog shows, which exists. The dialog used
// to go into the new folder under the name it was made with ("Nueva carpeta"), which the renaming
// had taken away, and the save failed: "no existe el fichero o la carpeta".
TEST_F(TeclaMuertaTest, AFolderMadeInGuardarAndNamedTakesTheSaveWhereTheDialogShows) {
  // The toolkit's texts in Spanish, as the program has them ("Nueva carpeta"), for this test.
  struct Traducido {
    const QLocale idioma;
    QTranslator* traductor = CargaTraduccionesQt();
    ~Traducido() {
      if (traductor != nullptr) QCoreApplication::removeTranslator(traductor);
      delete traductor;
      QLocale::setDefault(idioma);
    }
  } espanol;
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::string archivo = (carpeta_ / "archivo").string();
  const std::string expedientes = archivo + "/Expedientes Año 2026";
  std::filesystem::create_directories(expedientes + "/Otra");
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", archivo + "/casa.txt");
  std::filesystem::copy_file(fixtures / "minimo.txt", expedientes + "/previo.txt");

  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->ApplyFormaTrabajo();

  const struct {
    bool tecleada;        // the folder entered by its path typed, else by the list
    const char* teclas;   // the new folder's name as typed, "´" for the dead key
    const char* nombre;   // as it reads
    const char* fichero;  // the file name typed then, as typed
    const char* obra;     // the project saved
  } casos[] = {
      {true, "Clientes nuevos", "Clientes nuevos", "obra ´unica", "obra única.txt"},
      {true, "Reformas ´ultimas", "Reformas últimas", "casa Garc´ia", "casa García.txt"},
      {false, "Años 2026", "Años 2026", "local", "local.txt"},
      {false, "Ampliaci´on", "Ampliación", "nave", "nave.txt"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tecleada ? "typed path, " : "list, ") + c.nombre);
    // "Guardar" starts in the folder of the project on show.
    driver.AnswerFile(archivo + "/casa.txt");
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(form->GestorEdif->RutaProyecto, archivo + "/casa.txt") << Mensajes();
    const std::string nueva = expedientes + "/" + c.nombre;
    const std::string otro = expedientes + "/borrar.txt";
    std::filesystem::copy_file(fixtures / "minimo.txt", otro,
                               std::filesystem::copy_options::overwrite_existing);
    std::string vista;  // the folder box when the file name was confirmed
    // "Guardar" shows Qt's dialog as it does without a test driver, set up by SetUpFileDialog; the
    // keyboard and the mouse act on it.
    auto driverFicheros = Application->SetFileDialogHook([&](TFileDialogRequest& pedido) {
      EXPECT_TRUE(pedido.Save);
      QFileDialog dialogo(form->Widget());
      SetUpFileDialog(dialogo, pedido);
      dialogo.show();
      dialogo.activateWindow();
      auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
      auto* carpeta = dialogo.findChild<QComboBox*>("lookInCombo");
      auto* boton = dialogo.findChild<QToolButton*>("newFolderButton");
      QAbstractItemView* lista =
          dialogo.viewMode() == QFileDialog::Detail
              ? static_cast<QAbstractItemView*>(dialogo.findChild<QTreeView*>("treeView"))
              : dialogo.findChild<QListView*>("listView");
      auto* ficheros = qobject_cast<QFileSystemModel*>(dialogo.proxyModel()->sourceModel());
      if (!caja || !carpeta || !boton || !lista || !ficheros) {
        ADD_FAILURE() << "a part of the dialog is missing";
        return false;
      }
      const auto fila = [&](const std::string& nombre) {
        const QAbstractItemModel* m = lista->model();
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r)
          if (m->index(r, 0, lista->rootIndex()).data().toString().toStdString() == nombre)
            return m->index(r, 0, lista->rootIndex());
        return QModelIndex();
      };
      const auto enCarpeta = [&] {
        return dialogo.directory().absolutePath().toStdString() == expedientes &&
               fila("previo.txt").isValid();
      };
      const auto editor = [&]() -> QLineEdit* {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e != nullptr && lista->isAncestorOf(e) ? e : nullptr;
      };
      if (!Espera([&] {
            return QApplication::activeWindow() == &dialogo && caja->hasFocus() &&
                   fila("Expedientes Año 2026").isValid();
          })) {
        ADD_FAILURE() << "the dialog did not get the keyboard";
        return false;
      }

      // Into the folder.
      if (c.tecleada) {
        Teclea(expedientes);
        EXPECT_TRUE(Espera([&] { return caja->text().toStdString() == expedientes; }))
            << caja->text().toStdString();
        Espera([&] { return ListaAbierta(*caja); }, 3000);
        Xdotool({"key", "Return"});
        Espera([&] { return enCarpeta() || !ListaAbierta(*caja); });
        if (!caja->text().isEmpty()) Xdotool({"key", "Return"});
        EXPECT_TRUE(Espera([&] { return enCarpeta() && caja->text().isEmpty() && !ListaAbierta(*caja); }))
            << "Enter did not enter the folder typed";
      } else {
        Clic(*lista->viewport(), lista->visualRect(fila("Expedientes Año 2026")).center(), 2);
        EXPECT_TRUE(Espera(enCarpeta)) << "the double click did not enter the folder";
      }
      if (!enCarpeta()) return false;

      // "New folder", the name typed over "Nueva carpeta"; meanwhile the file goes.
      EXPECT_TRUE(Espera([&] { return fila("borrar.txt").isValid(); }));
      Clic(*boton, boton->rect().center());
      QLineEdit* nombre = nullptr;
      if (!Espera([&] { return (nombre = editor()) != nullptr; })) {
        ADD_FAILURE() << "\"new folder\" opened no name to type";
        return false;
      }
      EXPECT_EQ(nombre->text().toStdString(), "Nueva carpeta");
      Teclea(c.teclas);
      EXPECT_TRUE(Espera([&] { return editor() == nombre && nombre->text().toStdString() == c.nombre; }))
          << (editor() == nombre ? nombre->text().toStdString() : std::string("the name's editor closed"));
      // The model reads the folder again, as its watcher has it do (Qt 6.4 takes a reading through
      // this slot of its model): the watcher alone may come late, or not at all where the system
      // watches too much already.
      std::filesystem::remove(otro);
      QMetaObject::invokeMethod(
          ficheros, "_q_directoryChanged", Qt::DirectConnection,
          Q_ARG(QString, QString::fromStdString(expedientes)),
          Q_ARG(
              QStringList,
              QDir(QString::fromStdString(expedientes)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)));
      EXPECT_TRUE(Espera([&] { return !fila("borrar.txt").isValid(); })) << "the listing did not change";
      Xdotool({"key", "Return"});
      EXPECT_TRUE(Espera([&] { return editor() == nullptr && std::filesystem::is_directory(nueva); }))
          << "the folder was not named";
      EXPECT_FALSE(std::filesystem::exists(expedientes + "/Nueva carpeta"));
      EXPECT_TRUE(Espera([&] { return fila(c.nombre).isValid(); }));
      EXPECT_EQ(dialogo.directory().absolutePath().toStdString(), expedientes);
      EXPECT_EQ(carpeta->currentText().toStdString(), expedientes);
      const std::string destino = Capturas() + "/DialogoGuardar-CarpetaNueva.png";
      EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;

      // A file name, and Enter.
      Clic(*caja, caja->rect().center());
      EXPECT_TRUE(Espera([&] { return caja->hasFocus(); }));
      Teclea(c.fichero);
      Espera([&] { return caja->text().toStdString() + ".txt" == c.obra; });
      vista = carpeta->currentText().toStdString();
      Xdotool({"key", "Return"});
      if (!Espera([&] { return !dialogo.isVisible(); })) {
        ADD_FAILURE() << "Enter did not confirm";
        return false;
      }
      if (dialogo.result() != QDialog::Accepted) return false;
      pedido.FileName = FicheroElegidoEnDisco(dialogo);
      return true;
    });
    TestDriver::Click(form->SBGuardar);
    Application->SetFileDialogHook(std::move(driverFicheros));
    EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
    EXPECT_EQ(vista, expedientes) << "the folder box";
    EXPECT_EQ(form->GestorEdif->RutaProyecto, expedientes + "/" + c.obra);
    EXPECT_TRUE(std::filesystem::is_regular_file(expedientes + "/" + c.obra));
    EXPECT_TRUE(std::filesystem::is_directory(nueva));
    driver.ClearMessages();
  }
}

}  // namespace
