// A folder made with the file dialog's "new folder" button and named over the name it is given,
// then Enter: the dialog stays in the folder it was in, with the new folder picked, and a file
// name typed then is saved there, whatever the listing of the folders does meanwhile, however the
// folder was reached (a path typed, the list, "Atrás", back from a folder named in Windows-1252).
//
// The toolkit's list forgets that a name is being typed in it whenever rows leave its model,
// anywhere: another program removes a file of the folder on view, or of a folder the dialog showed
// before (the dialog watches those too), as happens all the time on a busy machine. Enter then went
// on from the name's editor to the list, which took it for Enter on the row picked, still under the
// name it was made with: the dialog entered that folder, which the renaming took away a moment
// later, and the save found no folder to write in. And the model reads a folder in the background,
// taking away the rows of the entries a reading does not name: a reading made before the new folder
// and taken in after it took away the new folder's row with its name being typed. Here the file
// goes between the name typed and Enter, and the reading comes there and again after the renaming.
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "RecorridoPrueba.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/ListaDeFicheros.h"

namespace {

// How the dialog reaches the folder.
enum class Llega { Tecleada, Lista, Atras, DeWindows };
// How the listing changes while the new folder is named: a file removed from the folder on view,
// or from the folder above it, between the name typed and Enter; a reading of the folder made
// before the new folder, taken in by the model between the name typed and Enter and again after
// the renaming (sent to the model as its reader sends it).
enum class Cambio { FicheroAqui, FicheroArriba, LecturaAnterior };

class CarpetaNuevaTest : public RecorridoPrueba {
 protected:
  void SetUp() override {
    RecorridoPrueba::SetUp();
    ajustes_.emplace(carpeta_);
    const std::filesystem::path fixtures =
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
    minimo_ = fixtures / "minimo.txt";
    archivo_ = (carpeta_ / "archivo").string();
    expedientes_ = archivo_ + "/Expedientes Año 2026";
    std::filesystem::create_directories(expedientes_ + "/Otra");
    std::filesystem::create_directories(expedientes_ + "/Bego\xF1" + "a");  // named in Windows-1252
    std::filesystem::copy_file(fixtures / "completo_residencial.txt", archivo_ + "/casa.txt");
    std::filesystem::copy_file(minimo_, expedientes_ + "/previo.txt");
  }
  void TearDown() override {
    ajustes_.reset();
    RecorridoPrueba::TearDown();
  }

  // Runs the events until `hecho` holds, for up to 30 seconds (the toolkit's model reads the
  // folders in the background, which a busy machine makes slow); whether it holds.
  static bool Espera(const std::function<bool()>& hecho) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
  }
  static void Tecla(QWidget& donde, int tecla) {
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent tecleo(tipo, tecla, Qt::NoModifier);
      QApplication::sendEvent(&donde, &tecleo);
    }
  }
  static void Escribe(QWidget& donde, const std::string& texto) {
    for (const QChar c : QString::fromStdString(texto)) {
      QKeyEvent tecleo(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&donde, &tecleo);
    }
  }
  static void DobleClic(QAbstractItemView& vista, const QModelIndex& fila) {
    const QPoint centro = vista.visualRect(fila).center();
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      QMouseEvent raton(tipo, centro, vista.viewport()->mapToGlobal(centro), Qt::LeftButton,
                        tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(vista.viewport(), &raton);
    }
  }
  // Whether the toolkit's model lists `nombre` in the folder `carpeta`, from a reading of it.
  static bool Listado(const QFileSystemModel& ficheros, const std::string& carpeta,
                      const std::string& nombre) {
    const QModelIndex padre = ficheros.index(QString::fromStdString(carpeta));
    for (int r = 0; r < ficheros.rowCount(padre); ++r)
      if (ficheros.fileName(ficheros.index(r, 0, padre)).toStdString() == nombre) return true;
    return false;
  }
  // Hands the toolkit's model a reading of the folder `carpeta` naming `entradas`, as its reader
  // in the background hands it one (Qt 6.4 takes it through this slot of its model), whether or not
  // the model watches the folder; whether the model took it.
  static bool Lectura(QFileSystemModel& ficheros, const std::string& carpeta, const QStringList& entradas) {
    return QMetaObject::invokeMethod(&ficheros, "_q_directoryChanged", Qt::DirectConnection,
                                     Q_ARG(QString, QString::fromStdString(carpeta)),
                                     Q_ARG(QStringList, entradas));
  }
  static QStringList EnDisco(const std::string& carpeta) {
    return QDir(QString::fromStdString(carpeta))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }
  // The name's editor the list opened, holding the keyboard.
  static QLineEdit* Editor(const QAbstractItemView& vista) {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor != nullptr && vista.isAncestorOf(editor) ? editor : nullptr;
  }

  // The main window with a project of the folder open, and the request of its "Guardar", which
  // starts in that folder.
  TFileDialogRequest Guardar() {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    form->ApplyFormaTrabajo();
    driver.AnswerFile(archivo_ + "/casa.txt");
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, archivo_ + "/casa.txt") << Mensajes();
    driver.CancelFile();
    TestDriver::Click(form->SBGuardar);
    driver.ClearMessages();
    return driver.FileDialogs().empty() ? TFileDialogRequest{} : driver.FileDialogs().back();
  }

  // In the dialog of `guardar`: the folder reached `como`, "new folder", `nombre` typed over the
  // name proposed while the listing changes as `cambio` says, Enter; then `obra` typed in the name
  // box, Enter, and the main window's "Guardar" with what the dialog gave.
  void NombraYGuarda(const TFileDialogRequest& guardar, Llega como, Cambio cambio, const std::string& nombre,
                     const std::string& obra) {
    const std::string donde = cambio == Cambio::FicheroArriba ? archivo_ : expedientes_;
    if (cambio != Cambio::LecturaAnterior) std::filesystem::copy_file(minimo_, donde + "/borrar.txt");

    QFileDialog dialogo;
    SetUpFileDialog(dialogo, guardar);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    auto* lista = dialogo.findChild<QAbstractItemView*>("listView");
    auto* detalle = dialogo.findChild<QTreeView*>("treeView");
    auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
    auto* carpeta = dialogo.findChild<QComboBox*>("lookInCombo");
    auto* nueva = dialogo.findChild<QToolButton*>("newFolderButton");
    ASSERT_TRUE(lista && detalle && caja && carpeta && nueva);
    auto* ficheros = qobject_cast<QFileSystemModel*>(dialogo.proxyModel()->sourceModel());
    ASSERT_NE(ficheros, nullptr);
    QAbstractItemView* vista = dialogo.viewMode() == QFileDialog::Detail ? detalle : lista;
    ASSERT_TRUE(Espera([&] { return Fila(*vista, "Expedientes Año 2026").isValid(); }));

    const auto en = [&](const std::string& ruta, const char* fila) {
      return [&dialogo, vista, ruta, fila] {
        return dialogo.directory().absolutePath().toStdString() == ruta && Fila(*vista, fila).isValid();
      };
    };
    switch (como) {
      case Llega::Tecleada:
        caja->setFocus();
        Escribe(*caja, expedientes_);
        Tecla(*caja, Qt::Key_Return);
        break;
      case Llega::Lista:
        DobleClic(*vista, Fila(*vista, "Expedientes Año 2026"));
        break;
      case Llega::Atras:
        DobleClic(*vista, Fila(*vista, "Expedientes Año 2026"));
        ASSERT_TRUE(Espera(en(expedientes_, "Otra")));
        DobleClic(*vista, Fila(*vista, "Otra"));
        ASSERT_TRUE(Espera(
            [&] { return dialogo.directory().absolutePath().toStdString() == expedientes_ + "/Otra"; }));
        dialogo.findChild<QToolButton*>("backButton")->click();
        break;
      case Llega::DeWindows:
        DobleClic(*vista, Fila(*vista, "Expedientes Año 2026"));
        ASSERT_TRUE(Espera(en(expedientes_, "Begoña")));
        DobleClic(*vista, Fila(*vista, "Begoña"));
        ASSERT_EQ(carpeta->currentText().toStdString(), expedientes_ + "/Begoña");
        EXPECT_FALSE(nueva->isEnabled()) << "a new folder there would go into the folder around it";
        Tecla(*vista, Qt::Key_Backspace);
        break;
    }
    ASSERT_TRUE(Espera(en(expedientes_, "previo.txt"))) << dialogo.directory().absolutePath().toStdString();
    if (cambio != Cambio::LecturaAnterior) {
      ASSERT_TRUE(Espera([&] { return Listado(*ficheros, donde, "borrar.txt"); }));
    }

    // "New folder", and a name typed over the one proposed.
    const QStringList leidos = EnDisco(expedientes_);
    ASSERT_TRUE(nueva->isEnabled());
    nueva->click();
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(Espera([&] { return (editor = Editor(*vista)) != nullptr; })) << "no name to type";
    const std::string propuesto = editor->text().toStdString();
    editor->selectAll();
    Escribe(*editor, nombre);
    if (cambio == Cambio::LecturaAnterior) {
      ASSERT_TRUE(Lectura(*ficheros, expedientes_, leidos))
          << "the toolkit's model takes its readings otherwise";
    } else {
      std::filesystem::remove(donde + "/borrar.txt");
      ASSERT_TRUE(Lectura(*ficheros, donde, EnDisco(donde)))
          << "the toolkit's model takes its readings otherwise";
      ASSERT_FALSE(Listado(*ficheros, donde, "borrar.txt")) << "the listing did not change";
    }
    ASSERT_EQ(Editor(*vista), editor) << "the name is no longer being typed";
    EXPECT_EQ(editor->text().toStdString(), nombre);
    Tecla(*editor, Qt::Key_Return);
    ASSERT_TRUE(Espera([&] {
      return Editor(*vista) == nullptr && std::filesystem::is_directory(expedientes_ + "/" + nombre);
    })) << "the folder was not named";

    if (cambio == Cambio::LecturaAnterior) {
      ASSERT_TRUE(Lectura(*ficheros, expedientes_, leidos));
    }
    EXPECT_TRUE(Fila(*vista, nombre).isValid()) << "the new folder is not listed";

    // The folder made under its name, the dialog where it was, with the folder picked.
    EXPECT_FALSE(std::filesystem::exists(expedientes_ + "/" + propuesto));
    EXPECT_EQ(dialogo.directory().absolutePath().toStdString(), expedientes_);
    EXPECT_EQ(carpeta->currentText().toStdString(), expedientes_);
    EXPECT_EQ(vista->currentIndex().siblingAtColumn(0).data().toString().toStdString(), nombre);

    // A file name then, and Enter: the project is saved in the folder shown.
    caja->setFocus();
    caja->clear();
    Escribe(*caja, obra);
    Tecla(*caja, Qt::Key_Return);
    ASSERT_TRUE(Espera([&] { return !dialogo.isVisible(); })) << "Enter did not confirm";
    ASSERT_EQ(dialogo.result(), QDialog::Accepted);
    const std::string elegido = FicheroElegidoEnDisco(dialogo);
    EXPECT_EQ(elegido, expedientes_ + "/" + obra);
    driver.AnswerFile(elegido);
    TestDriver::Click(Form1->SBGuardar);
    EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
    EXPECT_EQ(Form1->GestorEdif->RutaProyecto, expedientes_ + "/" + obra + ".txt");
    EXPECT_TRUE(std::filesystem::is_regular_file(expedientes_ + "/" + obra + ".txt"));
  }

  std::optional<AjustesDeDialogosEn> ajustes_;
  std::filesystem::path minimo_;
  std::string archivo_;
  std::string expedientes_;
};

TEST_F(CarpetaNuevaTest, ANewFolderNamedWhileTheListingChangesLeavesTheDialogWhereItWasAndSavesThere) {
  const TFileDialogRequest guardar = Guardar();
  ASSERT_TRUE(guardar.Save);
  ASSERT_EQ(guardar.InitialDir, archivo_);
  const char* nombres[] = {"Clientes nuevos", "Años", "Reformas últimas"};
  int n = 0;
  for (const Llega como : {Llega::Tecleada, Llega::Lista, Llega::Atras, Llega::DeWindows}) {
    for (const Cambio cambio : {Cambio::FicheroAqui, Cambio::FicheroArriba, Cambio::LecturaAnterior}) {
      SCOPED_TRACE("reached " + std::to_string(static_cast<int>(como)) + ", listing change " +
                   std::to_string(static_cast<int>(cambio)));
      NombraYGuarda(guardar, como, cambio, nombres[n % 3] + std::string(" ") + std::to_string(n),
                    "obra " + std::to_string(n));
      ++n;
    }
  }
}

}  // namespace
