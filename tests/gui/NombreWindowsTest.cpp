// A project copied from a Windows archive keeps its file's name in Windows-1252 bytes ("Copia
// Bego\xF1a.txt"), which the toolkit's file dialog cannot spell. "Abrir" of the main window: its
// dialog lists the file under its name read as Windows-1252 ("Copia Begoña.txt"), beside the
// folder's other projects and with its size and date; a click on it puts that name in the name
// box, and a double click confirms it; what the dialog then gives opens that very file, whose name
// the caption shows readable; "Guardar" under that name writes the same file, no second one. The
// dialog is saved under $TALVO_CAPTURAS as DialogoAbrir-NombreWindows.
#include <fcntl.h>
#include <sys/stat.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/main/Programa.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/ListaDeFicheros.h"
#include "gui/platform/ui/Printers.h"

namespace {

class NombreWindowsTest : public RecorridoPrueba {
 protected:
  void SetUp() override {
    RecorridoPrueba::SetUp();
    ajustes_.emplace(carpeta_);
  }
  void TearDown() override {
    ajustes_.reset();
    RecorridoPrueba::TearDown();
  }
  // The rows of `vista`'s folder: each one's texts, column by column.
  static std::vector<std::vector<std::string>> Filas(const QAbstractItemView& vista) {
    std::vector<std::vector<std::string>> filas;
    const QAbstractItemModel* m = vista.model();
    for (int r = 0; r < m->rowCount(vista.rootIndex()); ++r) {
      std::vector<std::string> fila;
      for (int c = 0; c < m->columnCount(vista.rootIndex()); ++c)
        fila.push_back(m->index(r, c, vista.rootIndex()).data().toString().toStdString());
      filas.push_back(fila);
    }
    return filas;
  }
  // Waits for the folder, read in the background, to show `nombres`.
  static void Espera(const QAbstractItemView& vista, const std::vector<std::string>& nombres) {
    QElapsedTimer reloj;
    reloj.start();
    const auto todos = [&] {
      return std::all_of(nombres.begin(), nombres.end(),
                         [&](const std::string& n) { return Fila(vista, n).isValid(); });
    };
    while (!todos() && reloj.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
  }
  static std::vector<std::string> Nombres(const QAbstractItemView& vista) {
    std::vector<std::string> n;
    for (const auto& f : Filas(vista)) n.push_back(f.at(0));
    return n;
  }
  static void Tecla(QWidget& donde, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent tecleo(tipo, tecla, modificadores);
      QApplication::sendEvent(&donde, &tecleo);
    }
  }
  // A double click as the mouse gives it: press, release, the double click, release.
  static void DobleClic(QAbstractItemView& vista, const QModelIndex& fila) {
    const QPoint centro = vista.visualRect(fila).center();
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      if (!vista.isVisible()) return;  // the dialog closed on the double click
      QMouseEvent raton(tipo, centro, vista.viewport()->mapToGlobal(centro), Qt::LeftButton,
                        tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(vista.viewport(), &raton);
    }
  }
  // Types `texto` in the dialog's name box, key by key, and presses Enter there.
  static void TecleaYEnter(QFileDialog& dialogo, const std::string& texto) {
    auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(caja, nullptr);
    // Typed as a user types: in the dialog on top, with the name box holding the keyboard.
    QApplication::setActiveWindow(&dialogo);
    caja->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(caja->hasFocus());
    caja->selectAll();
    Tecla(*caja, Qt::Key_Delete);
    for (const QChar c : QString::fromStdString(texto)) {
      QKeyEvent tecleo(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(caja, &tecleo);
    }
    ASSERT_EQ(caja->text().toStdString(), texto);
    Tecla(*caja, Qt::Key_Return);
  }
  static std::string CarpetaVista(const QFileDialog& dialogo) {
    auto* carpeta = dialogo.findChild<QComboBox*>("lookInCombo");
    return carpeta != nullptr ? carpeta->currentText().toStdString() : std::string();
  }
  // A shortcut presses its button a moment after the keys: the events until the folder box names
  // `carpeta`, or a while.
  static void EsperaCarpeta(const QFileDialog& dialogo, const std::string& carpeta) {
    QElapsedTimer reloj;
    reloj.start();
    while (CarpetaVista(dialogo) != carpeta && reloj.elapsed() < 3000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  static QAbstractItemView* Detalle(QFileDialog& dialogo) {
    dialogo.setViewMode(QFileDialog::Detail);
    return dialogo.findChild<QTreeView*>("treeView");
  }
  // A click on the row, as the mouse gives it.
  static void Clic(QAbstractItemView& vista, const QModelIndex& fila) {
    const QPoint centro = vista.visualRect(fila).center();
    vista.setFocus(Qt::MouseFocusReason);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent clic(tipo, centro, vista.viewport()->mapToGlobal(centro), Qt::LeftButton,
                       tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(vista.viewport(), &clic);
    }
  }
  // Clicks the header of the details' column until the list is sorted by it in that direction.
  static void OrdenaPor(QTreeView& vista, int columna, Qt::SortOrder sentido) {
    QHeaderView* cabecera = vista.header();
    for (int clic = 0; clic < 3; ++clic) {
      if (cabecera->sortIndicatorSection() == columna && cabecera->sortIndicatorOrder() == sentido) return;
      const QPoint punto(cabecera->sectionViewportPosition(columna) + cabecera->sectionSize(columna) / 2,
                         cabecera->height() / 2);
      for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clic(tipo, punto, cabecera->viewport()->mapToGlobal(punto), Qt::LeftButton,
                         tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cabecera->viewport(), &clic);
      }
    }
  }
  // Waits for the toolkit, which reads the sizes and dates in the background and sorts again as it
  // learns them, to show `nombres` in this order.
  static void EsperaOrden(const QAbstractItemView& vista, const std::vector<std::string>& nombres) {
    QElapsedTimer reloj;
    reloj.start();
    while (Nombres(vista) != nombres && reloj.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // Moves the current row of `vista` down from the top, key by key, to the row named `nombre`.
  static bool BajaHasta(QAbstractItemView& vista, const std::string& nombre) {
    Tecla(vista, Qt::Key_Home);
    for (int paso = 0; paso < 50; ++paso) {
      if (vista.currentIndex().siblingAtColumn(0).data().toString().toStdString() == nombre) return true;
      Tecla(vista, Qt::Key_Down);
    }
    return false;
  }

  std::optional<AjustesDeDialogosEn> ajustes_;
};

TEST_F(NombreWindowsTest, AbrirListsAndOpensAFileNamedInWindows1252AndTheSaveWritesItBack) {
  ScopedDecimalSeparator coma(',');
  const std::filesystem::path carpeta = carpeta_ / "archivo";
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::string begona = carpeta.string() +
                             "/Copia Bego\xF1"
                             "a.txt";
  const std::string begonaUtf8 = carpeta.string() +
                                 "/Copia Bego\xC3\xB1"
                                 "a.txt";
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", begona);  // 41081 bytes
  std::filesystem::copy_file(fixtures / "minimo.txt", carpeta / "minimo.txt");
  // Not listed: not a project ("*.txt"), and hidden. Listed, and told apart: a name that reads as
  // another file's.
  for (const std::string nombre : {"Notas Pe\xF1"
                                   "a.doc",
                                   ".Oculto\xF1.txt",
                                   "N\xFA\xF1"
                                   "ez.txt",
                                   "N\xC3\xBA\xC3\xB1"
                                   "ez.txt"})
    std::filesystem::copy_file(fixtures / "minimo.txt", carpeta / nombre);
  {
    QFile f(QFile::decodeName(QByteArray::fromStdString(carpeta.string())) + "/minimo.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime(QDate(2024, 12, 14), QTime(10, 35)), QFileDevice::FileModificationTime));
  }
  // The same date for the file the toolkit cannot name.
  std::filesystem::last_write_time(begona, std::filesystem::last_write_time(carpeta / "minimo.txt"));

  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->ApplyFormaTrabajo();
  Programa::Actual().CarpetaProyectos = carpeta.string();
  driver.CancelFile();
  TestDriver::Click(form->SBAbrir);
  ASSERT_FALSE(driver.FileDialogs().empty());
  const TFileDialogRequest pedido = driver.FileDialogs().back();
  EXPECT_EQ(pedido.InitialDir, carpeta.string());
  driver.ClearMessages();

  // The dialog as "Abrir" shows it: picked with a click in the list and "Abrir", then with a double
  // click in the details.
  std::vector<std::string> elegidos;
  for (const bool detalle : {false, true}) {
    SCOPED_TRACE(detalle ? "detalle" : "lista");
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, pedido);
    dialogo.setViewMode(detalle ? QFileDialog::Detail : QFileDialog::List);
    dialogo.show();
    QAbstractItemView* vista =
        detalle ? static_cast<QAbstractItemView*>(dialogo.findChild<QTreeView*>("treeView"))
                : dialogo.findChild<QListView*>("listView");
    ASSERT_NE(vista, nullptr);
    Espera(*vista, {"minimo.txt", "Núñez.txt", "Copia Begoña.txt"});
    std::vector<std::string> nombres;
    for (const auto& f : Filas(*vista)) nombres.push_back(f.at(0));
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"Copia Begoña.txt", "Núñez.txt",
                                                 "Núñez.txt (nombre en Windows-1252)", "minimo.txt"}));
    const QModelIndex begonaFila = Fila(*vista, "Copia Begoña.txt");
    ASSERT_TRUE(begonaFila.isValid());
    if (detalle) {
      const auto filas = Filas(*vista);
      const auto& b = filas.at(static_cast<size_t>(begonaFila.row()));
      const auto& m = filas.at(static_cast<size_t>(Fila(*vista, "minimo.txt").row()));
      EXPECT_EQ(b.at(1), "40,1 KiB");
      EXPECT_EQ(b.at(2), m.at(2)) << "a text file, as the other projects";
      EXPECT_EQ(b.at(3), "14/12/2024 10:35");
      QApplication::processEvents();
      const std::string destino = Capturas() + "/DialogoAbrir-NombreWindows.png";
      EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;
      // A double click on it confirms it.
      const QPoint centro = vista->visualRect(begonaFila).center();
      QMouseEvent pulsa(QEvent::MouseButtonDblClick, centro, vista->viewport()->mapToGlobal(centro),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(vista->viewport(), &pulsa);
    } else {
      // A click puts its name in the name box; "Abrir" confirms it.
      const QPoint centro = vista->visualRect(begonaFila).center();
      vista->setFocus(Qt::MouseFocusReason);  // what a click gives the list
      for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clic(tipo, centro, vista->viewport()->mapToGlobal(centro), Qt::LeftButton,
                         tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista->viewport(), &clic);
      }
      auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(caja, nullptr);
      EXPECT_TRUE(vista->selectionModel()->isSelected(begonaFila));
      EXPECT_EQ(caja->text().toStdString(), "Copia Begoña.txt");
      static_cast<QDialog&>(dialogo).accept();  // "Abrir"
    }
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(dialogo.selectedFiles().size(), 1);
    elegidos.push_back(dialogo.selectedFiles().front().toStdString());
  }
  EXPECT_EQ(elegidos, (std::vector<std::string>{begonaUtf8, begonaUtf8}));

  // What the dialog gave opens the file it listed.
  driver.AnswerFile(elegidos.front());
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, begona) << Mensajes();
  EXPECT_NE(form->Widget()->windowTitle().toStdString().find("Copia Begoña.txt"), std::string::npos)
      << form->Widget()->windowTitle().toStdString();
  driver.ClearMessages();

  // Saved under that name: the same file, written again.
  std::filesystem::last_write_time(begona,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  const auto antes = std::filesystem::last_write_time(begona);
  driver.AnswerFile(elegidos.front());
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
  EXPECT_GT(std::filesystem::last_write_time(begona), antes);
  EXPECT_FALSE(std::filesystem::exists(begonaUtf8));
  EXPECT_EQ(form->GestorEdif->RutaProyecto, begona);
}

// A folder copied from a Windows archive keeps its name in Windows-1252 bytes ("Bego\xF1a"), which
// the toolkit can neither list nor enter. "Abrir": its dialog lists the folder under its name read
// as Windows-1252 ("Begoña", a "Carpeta"); a double click enters it, the folder box names it, and
// the list shows what it holds (a folder in it too, a file named in Windows-1252, no file the filter
// leaves out); a sort of the toolkit's model keeps it on view; Backspace leaves it; a double click
// on a project opens that very file, and a path typed in the name box ("Begoña/Peña.txt") opens the
// file it names. "Guardar" then starts in that folder, and a new name confirmed there (Enter in the
// name box) is saved into it, no second folder of the same name made beside it. The dialog inside
// the folder is saved under $TALVO_CAPTURAS as DialogoAbrir-CarpetaWindows.
TEST_F(NombreWindowsTest, AFolderNamedInWindows1252IsListedEnteredOpenedAndSavedInto) {
  ScopedDecimalSeparator coma(',');
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::string archivo = (carpeta_ / "archivo").string();
  const std::string enie = "\xF1";                                  // "ñ" in Windows-1252
  const std::string begona = archivo + "/Bego" + enie + "a";        // on disk
  const std::string begonaTexto = archivo + "/Bego\xC3\xB1" + "a";  // as the dialog gives it
  std::filesystem::create_directories(begona + "/Sub" + enie);
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", begona + "/casa.txt");
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", begona + "/Pe" + enie + "a.txt");
  std::filesystem::copy_file(fixtures / "minimo.txt", begona + "/notas.doc");
  std::filesystem::copy_file(fixtures / "minimo.txt", archivo + "/minimo.txt");

  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->ApplyFormaTrabajo();
  Programa::Actual().CarpetaProyectos = archivo;
  driver.CancelFile();
  TestDriver::Click(form->SBAbrir);
  ASSERT_FALSE(driver.FileDialogs().empty());
  const TFileDialogRequest abrir = driver.FileDialogs().back();
  driver.ClearMessages();

  const auto nombres = [](const QAbstractItemView& vista) {
    std::vector<std::string> n;
    for (const auto& f : Filas(vista)) n.push_back(f.at(0));
    return n;
  };
  const auto pulsa = [](QWidget& donde, int tecla) {
    QKeyEvent tecleo(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&donde, &tecleo);
  };
  const auto dobleClic = [](QAbstractItemView& vista, const QModelIndex& fila) {
    const QPoint centro = vista.visualRect(fila).center();
    QMouseEvent pulsa(QEvent::MouseButtonDblClick, centro, vista.viewport()->mapToGlobal(centro),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista.viewport(), &pulsa);
  };
  std::vector<std::string> elegidos;
  {
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, abrir);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    auto* vista = dialogo.findChild<QTreeView*>("treeView");
    auto* carpeta = dialogo.findChild<QComboBox*>("lookInCombo");
    ASSERT_NE(vista, nullptr);
    ASSERT_NE(carpeta, nullptr);
    Espera(*vista, {"minimo.txt", "Begoña"});
    const QModelIndex begonaFila = Fila(*vista, "Begoña");
    ASSERT_TRUE(begonaFila.isValid()) << "the folder is listed readable";
    EXPECT_EQ(Filas(*vista).at(static_cast<size_t>(begonaFila.row())).at(2), "Carpeta");
    const std::string fuera = carpeta->currentText().toStdString();

    // In, out with Backspace, in again with Enter.
    dobleClic(*vista, begonaFila);
    EXPECT_EQ(nombres(*vista), (std::vector<std::string>{"Subñ", "casa.txt", "Peña.txt"}));
    EXPECT_EQ(carpeta->currentText().toStdString(), archivo + "/Begoña");
    // The toolkit's model sorts its rows again as it learns more of its files: the folder stays.
    auto* ficheros = qobject_cast<QFileSystemModel*>(dialogo.proxyModel()->sourceModel());
    ASSERT_NE(ficheros, nullptr);
    ficheros->sort(1, Qt::DescendingOrder);
    ficheros->sort(0, Qt::AscendingOrder);
    QApplication::processEvents();
    EXPECT_EQ(nombres(*vista), (std::vector<std::string>{"Subñ", "casa.txt", "Peña.txt"}));
    EXPECT_EQ(carpeta->currentText().toStdString(), archivo + "/Begoña");
    pulsa(*vista, Qt::Key_Backspace);
    EXPECT_TRUE(Fila(*vista, "minimo.txt").isValid());
    EXPECT_EQ(carpeta->currentText().toStdString(), fuera);
    vista->setCurrentIndex(Fila(*vista, "Begoña"));
    pulsa(*vista, Qt::Key_Return);
    ASSERT_TRUE(Fila(*vista, "casa.txt").isValid());
    // A folder inside it, and back.
    dobleClic(*vista, Fila(*vista, "Subñ"));
    EXPECT_TRUE(nombres(*vista).empty());
    EXPECT_EQ(carpeta->currentText().toStdString(), archivo + "/Begoña/Subñ");
    pulsa(*vista, Qt::Key_Backspace);
    ASSERT_TRUE(Fila(*vista, "casa.txt").isValid());
    QApplication::processEvents();
    const std::string destino = Capturas() + "/DialogoAbrir-CarpetaWindows.png";
    EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;

    dobleClic(*vista, Fila(*vista, "casa.txt"));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(dialogo.selectedFiles().size(), 1);
    elegidos.push_back(dialogo.selectedFiles().front().toStdString());
  }
  {
    // A path typed in the name box, from the folder around it.
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, abrir);
    dialogo.show();
    auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
    auto* botones = dialogo.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(caja, nullptr);
    ASSERT_NE(botones, nullptr);
    caja->setText("Begoña/Peña.txt");
    botones->button(QDialogButtonBox::Open)->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(dialogo.selectedFiles().size(), 1);
    elegidos.push_back(dialogo.selectedFiles().front().toStdString());
  }
  EXPECT_EQ(elegidos, (std::vector<std::string>{begonaTexto + "/casa.txt", begonaTexto + "/Peña.txt"}));

  // What the dialog gave opens the files it listed.
  driver.AnswerFile(elegidos.back());
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, begona + "/Pe" + enie + "a.txt") << Mensajes();
  driver.ClearMessages();
  driver.AnswerFile(elegidos.front());
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, begona + "/casa.txt") << Mensajes();
  EXPECT_NE(form->Widget()->windowTitle().toStdString().find("Begoña/casa.txt"), std::string::npos)
      << form->Widget()->windowTitle().toStdString();
  driver.ClearMessages();

  // "Guardar" starts in that folder; a new name confirmed there is saved into it.
  driver.CancelFile();
  TestDriver::Click(form->SBGuardar);
  ASSERT_FALSE(driver.FileDialogs().empty());
  const TFileDialogRequest guardar = driver.FileDialogs().back();
  EXPECT_TRUE(guardar.Save);
  EXPECT_EQ(guardar.InitialDir, begona);
  driver.ClearMessages();
  std::string guardado;
  {
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, guardar);
    dialogo.show();
    auto* vista = dialogo.findChild<QListView*>("listView");
    auto* carpeta = dialogo.findChild<QComboBox*>("lookInCombo");
    auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
    auto* botones = dialogo.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(vista && carpeta && caja && botones);
    EXPECT_EQ(nombres(*vista), (std::vector<std::string>{"Subñ", "casa.txt", "Peña.txt"}));
    EXPECT_EQ(carpeta->currentText().toStdString(), archivo + "/Begoña");
    caja->setText("nuevo.txt");
    pulsa(*caja, Qt::Key_Return);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(dialogo.selectedFiles().size(), 1);
    guardado = dialogo.selectedFiles().front().toStdString();
  }
  EXPECT_EQ(guardado, begonaTexto + "/nuevo.txt");
  driver.AnswerFile(guardado);
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
  EXPECT_TRUE(std::filesystem::exists(begona + "/nuevo.txt"));
  EXPECT_FALSE(std::filesystem::exists(begonaTexto)) << "no second folder";
  EXPECT_EQ(form->GestorEdif->RutaProyecto, begona + "/nuevo.txt");
}

// Folders of a projects' folder for the walks below, as a copy from a Windows archive leaves them
// beside the user's own: "Otra" (UTF-8) holding "otra.txt"; "Peña" in Windows-1252 holding
// "peña.txt" and a folder "Subñ" with "sub.txt", both named so too; and a project "casa.txt".
class CarpetasWindowsTest : public NombreWindowsTest {
 protected:
  void SetUp() override {
    NombreWindowsTest::SetUp();
    const std::filesystem::path fixtures =
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
    archivo_ = (carpeta_ / "archivo").string();
    pena_ = archivo_ +
            "/Pe\xF1"
            "a";
    std::filesystem::create_directories(archivo_ + "/Otra");
    std::filesystem::create_directories(pena_ + "/Sub\xF1");
    std::filesystem::copy_file(fixtures / "minimo.txt", archivo_ + "/Otra/otra.txt");
    std::filesystem::copy_file(fixtures / "completo_residencial.txt", pena_ +
                                                                          "/pe\xF1"
                                                                          "a.txt");
    std::filesystem::copy_file(fixtures / "completo_residencial.txt", pena_ + "/Sub\xF1/sub.txt");
    std::filesystem::copy_file(fixtures / "minimo.txt", archivo_ + "/minimo.txt");
    std::filesystem::copy_file(fixtures / "completo_residencial.txt", archivo_ + "/casa.txt");
  }
  // The main window with a project of the folder open (one "Guardar" saves), and the requests of its
  // "Abrir" and "Guardar", both starting in the folder.
  TForm1* Arranca() {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    form->ApplyFormaTrabajo();
    driver.AnswerFile(archivo_ + "/casa.txt");
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, archivo_ + "/casa.txt") << Mensajes();
    const size_t antes = driver.FileDialogs().size();
    Programa::Actual().CarpetaProyectos = archivo_;
    driver.CancelFile();
    TestDriver::Click(form->SBAbrir);
    driver.CancelFile();
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(driver.FileDialogs().size(), antes + 2);
    if (driver.FileDialogs().size() == antes + 2) {
      abrir_ = driver.FileDialogs()[antes];
      guardar_ = driver.FileDialogs()[antes + 1];
    }
    EXPECT_EQ(abrir_.InitialDir, archivo_);
    EXPECT_TRUE(guardar_.Save);
    driver.ClearMessages();
    return form;
  }
  std::string archivo_, pena_;
  TFileDialogRequest abrir_, guardar_;
};

// A folder's path typed in the name box with Enter, in "Abrir" and in "Guardar": the dialog enters
// the folder, whichever encoding its name has on disk (absolute, from the folder on view, through a
// folder so named, with ".."), and a project of it confirmed there opens; a new name confirmed in
// "Guardar" is saved into that very folder. A path of a folder named in Windows-1252 used to close
// "Abrir" and be opened as a project ("no existe el fichero o la carpeta").
TEST_F(CarpetasWindowsTest, AFolderPathTypedInTheNameBoxEntersItInAbrirAndGuardar) {
  TForm1* form = Arranca();
  const struct {
    const char* tecleado;  // what the user types: the path as text, relative to "archivo" or not
    const char* carpeta;   // the folder box afterwards, below "archivo"
    std::vector<std::string> lista;
  } casos[] = {
      {"/Otra", "/Otra", {"otra.txt"}},
      {"/Peña", "/Peña", {"Subñ", "peña.txt"}},
      {"Peña", "/Peña", {"Subñ", "peña.txt"}},
      {"/Peña/Subñ", "/Peña/Subñ", {"sub.txt"}},
      {"Peña/Subñ/../../Otra", "/Otra", {"otra.txt"}},
  };
  for (const TFileDialogRequest* pedido : {&abrir_, &guardar_}) {
    for (const auto& c : casos) {
      const std::string tecleado = c.tecleado[0] == '/' ? archivo_ + c.tecleado : c.tecleado;
      SCOPED_TRACE((pedido->Save ? "Guardar: " : "Abrir: ") + tecleado);
      QFileDialog dialogo;
      SetUpFileDialog(dialogo, *pedido);
      QAbstractItemView* vista = Detalle(dialogo);
      ASSERT_NE(vista, nullptr);
      dialogo.show();
      Espera(*vista, {"minimo.txt"});
      TecleaYEnter(dialogo, tecleado);
      EXPECT_TRUE(dialogo.isVisible()) << "the dialog stays open";
      EXPECT_NE(dialogo.result(), QDialog::Accepted);
      EXPECT_EQ(CarpetaVista(dialogo), archivo_ + c.carpeta);
      Espera(*vista, c.lista);
      EXPECT_EQ(Nombres(*vista), c.lista);
    }
  }

  // From inside such a folder, the path of the folder around it (which the toolkit was showing
  // all along) goes back there.
  {
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, abrir_);
    QAbstractItemView* vista = Detalle(dialogo);
    dialogo.show();
    TecleaYEnter(dialogo, "Peña");
    ASSERT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña");
    TecleaYEnter(dialogo, archivo_);
    EXPECT_EQ(CarpetaVista(dialogo), archivo_);
    Espera(*vista, {"Peña", "minimo.txt"});
    EXPECT_TRUE(Fila(*vista, "Peña").isValid());
  }

  // A project of the folder typed, opened; and a new name in it, saved there.
  std::string elegido;
  {
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, abrir_);
    QAbstractItemView* vista = Detalle(dialogo);
    dialogo.show();
    TecleaYEnter(dialogo, archivo_ + "/Peña");
    DobleClic(*vista, Fila(*vista, "peña.txt"));
    ASSERT_EQ(dialogo.result(), QDialog::Accepted);
    elegido = FicheroElegidoEnDisco(dialogo);
  }
  EXPECT_EQ(elegido, pena_ +
                         "/pe\xF1"
                         "a.txt");
  driver.AnswerFile(elegido);
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, pena_ +
                                                "/pe\xF1"
                                                "a.txt")
      << Mensajes();
  {
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, guardar_);
    dialogo.show();
    TecleaYEnter(dialogo, "Peña/Subñ");
    EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña/Subñ");
    TecleaYEnter(dialogo, "nuevo.txt");
    ASSERT_EQ(dialogo.result(), QDialog::Accepted);
    elegido = FicheroElegidoEnDisco(dialogo);
  }
  EXPECT_EQ(elegido, pena_ + "/Sub\xF1/nuevo.txt");
  driver.AnswerFile(elegido);
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
  EXPECT_TRUE(std::filesystem::exists(pena_ + "/Sub\xF1/nuevo.txt"));
  EXPECT_EQ(form->GestorEdif->RutaProyecto, pena_ + "/Sub\xF1/nuevo.txt");
}

// "Abrir" with the keyboard: the row of a folder named in Windows-1252, reached with the arrows,
// stays picked (and shown so) while the toolkit sorts its files again, as it does whenever it learns
// more of them; Enter enters it, and a folder inside it. "Atrás" and "Adelante" (Alt+Left, the
// buttons) go back and forth through every folder shown, these included, and a double click opens
// a project at the end. Before, a sort dropped the pick, Enter did nothing, and the history skipped
// these folders. The dialog with the row picked is saved under $TALVO_CAPTURAS as
// DialogoAbrir-FilaWindowsElegida.
TEST_F(CarpetasWindowsTest, TheKeyboardPicksAndEntersAWindowsFolderAndTheHistoryGoesThroughIt) {
  TForm1* form = Arranca();
  QFileDialog dialogo;
  SetUpFileDialog(dialogo, abrir_);
  QAbstractItemView* vista = Detalle(dialogo);
  ASSERT_NE(vista, nullptr);
  auto* atras = dialogo.findChild<QToolButton*>("backButton");
  auto* adelante = dialogo.findChild<QToolButton*>("forwardButton");
  ASSERT_TRUE(atras && adelante);
  dialogo.show();
  Espera(*vista, {"minimo.txt", "Otra", "Peña"});
  vista->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(BajaHasta(*vista, "Peña"));
  const QModelIndex pena = vista->currentIndex();
  EXPECT_TRUE(vista->selectionModel()->isSelected(pena));
  auto* ficheros = qobject_cast<QFileSystemModel*>(dialogo.proxyModel()->sourceModel());
  ASSERT_NE(ficheros, nullptr);
  ficheros->sort(3, Qt::DescendingOrder);
  ficheros->sort(0, Qt::AscendingOrder);
  QApplication::processEvents();
  ASSERT_TRUE(vista->currentIndex().isValid()) << "the sort dropped the current row";
  EXPECT_EQ(vista->currentIndex().siblingAtColumn(0).data().toString().toStdString(), "Peña");
  EXPECT_TRUE(vista->selectionModel()->isSelected(vista->currentIndex()));
  const std::string destino = Capturas() + "/DialogoAbrir-FilaWindowsElegida.png";
  EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;
  EXPECT_FALSE(atras->isEnabled());

  // In with Enter, a folder inside with Enter, up with Backspace, then a path typed.
  Tecla(*vista, Qt::Key_Return);
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña");
  EXPECT_EQ(Nombres(*vista), (std::vector<std::string>{"Subñ", "peña.txt"}));
  ASSERT_TRUE(BajaHasta(*vista, "Subñ"));
  Tecla(*vista, Qt::Key_Return);
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña/Subñ");
  Tecla(*vista, Qt::Key_Backspace);
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña");
  TecleaYEnter(dialogo, archivo_ + "/Otra");
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Otra");
  EXPECT_TRUE(atras->isEnabled());
  EXPECT_FALSE(adelante->isEnabled());

  // Back, step by step, to where the dialog started; then forward.
  for (const std::string carpeta : {"/Peña", "/Peña/Subñ", "/Peña", ""}) {
    SCOPED_TRACE("Atrás to " + carpeta);
    Tecla(*vista, Qt::Key_Left, Qt::AltModifier);  // the shortcut of "Atrás"
    EsperaCarpeta(dialogo, archivo_ + carpeta);
    EXPECT_EQ(CarpetaVista(dialogo), archivo_ + carpeta);
  }
  Espera(*vista, {"minimo.txt", "Peña"});
  EXPECT_TRUE(Fila(*vista, "Peña").isValid());
  EXPECT_FALSE(atras->isEnabled());
  EXPECT_TRUE(adelante->isEnabled());
  adelante->click();
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña");
  adelante->click();
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña/Subñ");
  EXPECT_EQ(Nombres(*vista), (std::vector<std::string>{"sub.txt"}));
  atras->click();
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña");
  Tecla(*vista, Qt::Key_Right, Qt::AltModifier);  // the shortcut of "Adelante"
  EsperaCarpeta(dialogo, archivo_ + "/Peña/Subñ");
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña/Subñ");

  DobleClic(*vista, Fila(*vista, "sub.txt"));
  ASSERT_EQ(dialogo.result(), QDialog::Accepted);
  const std::string elegido = FicheroElegidoEnDisco(dialogo);
  EXPECT_EQ(elegido, pena_ + "/Sub\xF1/sub.txt");
  driver.AnswerFile(elegido);
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, pena_ + "/Sub\xF1/sub.txt") << Mensajes();
}

// Two folders whose names read alike, "Año Señora" in UTF-8 and in Windows-1252 (a copy from a
// Windows archive beside the user's own), each with its own "casa.txt", and two projects
// "Núñez.txt" alike too: both of each pair are listed, the one in Windows-1252 named so in the list
// (with a tip that says why) and in the folder box once entered, and each is entered or opened as
// itself. Before, the dialog listed
// one of each pair and the other, and its projects, could not be reached. The list is saved under
// $TALVO_CAPTURAS as DialogoAbrir-NombresQueSeLeenIgual.
TEST_F(CarpetasWindowsTest, TwoFoldersThatReadAlikeAreBothListedToldApartAndReached) {
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::string anoUtf8 = archivo_ + "/A\xC3\xB1o Se\xC3\xB1ora";
  const std::string anoWindows = archivo_ + "/A\xF1o Se\xF1ora";
  for (const std::string& carpeta : {anoUtf8, anoWindows}) {
    std::filesystem::create_directories(carpeta);
    std::filesystem::copy_file(fixtures / "completo_residencial.txt", carpeta + "/casa.txt");
  }
  const std::string nunezUtf8 = archivo_ +
                                "/N\xC3\xBA\xC3\xB1"
                                "ez.txt";
  const std::string nunezWindows = archivo_ +
                                   "/N\xFA\xF1"
                                   "ez.txt";
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", nunezUtf8);
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", nunezWindows);
  TForm1* form = Arranca();

  const std::string nota = " (nombre en Windows-1252)";
  // Each folder entered with a double click, and its "casa.txt" opened.
  for (const std::string& carpeta : {anoUtf8, anoWindows}) {
    const bool windows = carpeta == anoWindows;
    SCOPED_TRACE(windows ? "Windows-1252" : "UTF-8");
    std::string elegido;
    {
      QFileDialog dialogo;
      SetUpFileDialog(dialogo, abrir_);
      QAbstractItemView* vista = Detalle(dialogo);
      dialogo.show();
      Espera(*vista, {"Año Señora", "Núñez.txt"});
      const std::vector<std::string> nombres = Nombres(*vista);
      for (const std::string& n :
           {std::string("Año Señora"), "Año Señora" + nota, std::string("Núñez.txt"), "Núñez.txt" + nota})
        EXPECT_EQ(std::count(nombres.begin(), nombres.end(), n), 1) << n;
      const QModelIndex fila = Fila(*vista, "Año Señora" + (windows ? nota : ""));
      ASSERT_TRUE(fila.isValid());
      EXPECT_EQ(fila.data(Qt::ToolTipRole).toString().isEmpty(), !windows);
      EXPECT_EQ(fila.siblingAtColumn(2).data().toString().toStdString(), "Carpeta");
      if (windows) {
        QApplication::processEvents();
        const std::string destino = Capturas() + "/DialogoAbrir-NombresQueSeLeenIgual.png";
        EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;
      }
      DobleClic(*vista, fila);
      EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Año Señora" + (windows ? nota : ""));
      Espera(*vista, {"casa.txt"});
      DobleClic(*vista, Fila(*vista, "casa.txt"));
      ASSERT_EQ(dialogo.result(), QDialog::Accepted);
      elegido = FicheroElegidoEnDisco(dialogo);
    }
    EXPECT_EQ(elegido, carpeta + "/casa.txt");
    driver.AnswerFile(elegido);
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, carpeta + "/casa.txt") << Mensajes();
    driver.ClearMessages();
  }

  // Each "Núñez.txt" picked with a click (its name, as it reads, in the name box) and "Abrir".
  for (const std::string& proyecto : {nunezUtf8, nunezWindows}) {
    const bool windows = proyecto == nunezWindows;
    SCOPED_TRACE(windows ? "Windows-1252" : "UTF-8");
    std::string elegido;
    {
      QFileDialog dialogo;
      SetUpFileDialog(dialogo, abrir_);
      QAbstractItemView* vista = Detalle(dialogo);
      dialogo.show();
      Espera(*vista, {"Núñez.txt", "Núñez.txt" + nota});
      const QModelIndex fila = Fila(*vista, "Núñez.txt" + (windows ? nota : ""));
      ASSERT_TRUE(fila.isValid());
      vista->setFocus(Qt::MouseFocusReason);
      const QPoint centro = vista->visualRect(fila).center();
      for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clic(tipo, centro, vista->viewport()->mapToGlobal(centro), Qt::LeftButton,
                         tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista->viewport(), &clic);
      }
      EXPECT_EQ(vista->selectionModel()->selectedRows(), QModelIndexList{fila}) << "one row picked";
      EXPECT_EQ(dialogo.findChild<QLineEdit*>("fileNameEdit")->text().toStdString(), "Núñez.txt");
      dialogo.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->click();
      ASSERT_EQ(dialogo.result(), QDialog::Accepted);
      elegido = FicheroElegidoEnDisco(dialogo);
    }
    EXPECT_EQ(elegido, proyecto);
    driver.AnswerFile(elegido);
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, proyecto) << Mensajes();
    driver.ClearMessages();
  }
}

// The folder of the walks with entries of every kind to sort: beside "Otra", "Peña" (Windows-1252)
// and the projects "casa.txt" (40 KiB) and "minimo.txt" (69 bytes), the folders "Año Señora" in
// UTF-8 and in Windows-1252 and a project "Begoña.txt" in Windows-1252 of 20.000 bytes, each
// changed last in another year. Clicks on the headers of the details sort the list by each column,
// both ways: the rows of the entries named in Windows-1252 stand among the others as the toolkit
// places its own (by name or size, folders first; by date, folders and files alike; descending,
// the other way round), the one of two that read alike next to its twin; the row picked stays
// picked through every sort, Enter on it enters the folder, whose list follows the order chosen,
// and a project reached by typing its first letters, sorted again, is confirmed as itself. Before, these rows
// came after all the others. The list sorted by each column is saved under $TALVO_CAPTURAS as
// DialogoAbrir-Orden<column><direction>.
TEST_F(CarpetasWindowsTest, EntriesNamedInWindows1252AreSortedAmongTheOthersByEveryColumnBothWays) {
  const std::string anoUtf8 = archivo_ + "/A\xC3\xB1o Se\xC3\xB1ora";
  const std::string anoWindows = archivo_ + "/A\xF1o Se\xF1ora";
  const std::string begona = archivo_ +
                             "/Bego\xF1"
                             "a.txt";
  std::filesystem::create_directories(anoUtf8);
  std::filesystem::create_directories(anoWindows);
  std::ofstream(begona) << std::string(20000, 'x');
  // The year each was changed last, the two alike in the same one.
  for (const auto& [ruta, anio] :
       {std::pair{anoUtf8, 2020}, std::pair{anoWindows, 2020}, std::pair{archivo_ + "/casa.txt", 2021},
        std::pair{pena_, 2022}, std::pair{archivo_ + "/minimo.txt", 2023}, std::pair{begona, 2024},
        std::pair{archivo_ + "/Otra", 2025}}) {
    const qint64 segundos = QDateTime(QDate(anio, 6, 1), QTime(12, 0)).toSecsSinceEpoch();
    const timespec cuando[2] = {{segundos, 0}, {segundos, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, ruta.c_str(), cuando, 0), 0) << ruta;
  }
  TForm1* form = Arranca();

  const std::string ano = "Año Señora";
  const std::string anoNota = "Año Señora (nombre en Windows-1252)";
  const std::vector<std::string> porNombre{ano,          anoNota,    "Otra",      "Peña",
                                           "Begoña.txt", "casa.txt", "minimo.txt"};
  const std::vector<std::string> porNombreAlReves{"minimo.txt", "casa.txt", "Begoña.txt", "Peña",
                                                  "Otra",       ano,        anoNota};
  const struct {
    int columna;
    Qt::SortOrder sentido;
    const char* captura;
    std::vector<std::string> filas;
  } casos[] = {
      {1,
       Qt::AscendingOrder,
       "Tamano",
       {ano, anoNota, "Otra", "Peña", "minimo.txt", "Begoña.txt", "casa.txt"}},
      {1,
       Qt::DescendingOrder,
       "TamanoDescendente",
       {"casa.txt", "Begoña.txt", "minimo.txt", "Peña", "Otra", ano, anoNota}},
      {0, Qt::DescendingOrder, "NombreDescendente", porNombreAlReves},
      {0, Qt::AscendingOrder, "Nombre", porNombre},
      {2, Qt::AscendingOrder, "Tipo", porNombre},
      {2, Qt::DescendingOrder, "TipoDescendente", porNombreAlReves},
      {3,
       Qt::DescendingOrder,
       "FechaDescendente",
       {"Otra", "Begoña.txt", "minimo.txt", "Peña", "casa.txt", ano, anoNota}},
      {3,
       Qt::AscendingOrder,
       "Fecha",
       {ano, anoNota, "casa.txt", "Peña", "minimo.txt", "Begoña.txt", "Otra"}},
  };
  QFileDialog dialogo;
  SetUpFileDialog(dialogo, abrir_);
  auto* detalle = static_cast<QTreeView*>(Detalle(dialogo));
  auto* lista = dialogo.findChild<QListView*>("listView");
  ASSERT_TRUE(detalle && lista);
  dialogo.show();
  Espera(*detalle, porNombre);
  EXPECT_EQ(Nombres(*detalle), porNombre);
  detalle->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(BajaHasta(*detalle, "Peña"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.captura);
    OrdenaPor(*detalle, c.columna, c.sentido);
    EsperaOrden(*detalle, c.filas);
    EXPECT_EQ(Nombres(*detalle), c.filas);
    EXPECT_EQ(Nombres(*lista), c.filas) << "the list shows the order of the details";
    EXPECT_EQ(detalle->currentIndex().siblingAtColumn(0).data().toString().toStdString(), "Peña");
    EXPECT_EQ(detalle->selectionModel()->selectedRows(),
              QModelIndexList{detalle->currentIndex().siblingAtColumn(0)});
    QApplication::processEvents();
    const std::string destino = Capturas() + "/DialogoAbrir-Orden" + c.captura + ".png";
    EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;
  }

  // Enter on the folder picked; inside it, its list in the order chosen, and sorted again there.
  OrdenaPor(*detalle, 0, Qt::DescendingOrder);
  Tecla(*detalle, Qt::Key_Return);
  EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/Peña");
  EXPECT_EQ(Nombres(*detalle), (std::vector<std::string>{"peña.txt", "Subñ"}));
  ASSERT_TRUE(BajaHasta(*detalle, "peña.txt"));
  OrdenaPor(*detalle, 0, Qt::AscendingOrder);
  EXPECT_EQ(Nombres(*detalle), (std::vector<std::string>{"Subñ", "peña.txt"}));
  EXPECT_EQ(detalle->currentIndex().siblingAtColumn(0).data().toString().toStdString(), "peña.txt");
  Tecla(*detalle, Qt::Key_Backspace);
  EXPECT_EQ(CarpetaVista(dialogo), archivo_);
  EsperaOrden(*detalle, porNombre);
  EXPECT_EQ(Nombres(*detalle), porNombre);

  // A project named so, reached by typing its first letters in the list, sorted again and
  // confirmed with Enter: that very file.
  for (const QChar letra : QStringLiteral("Beg")) {
    QKeyEvent tecleo(QEvent::KeyPress, 0, Qt::NoModifier, QString(letra));
    QApplication::sendEvent(detalle, &tecleo);
  }
  ASSERT_EQ(detalle->currentIndex().siblingAtColumn(0).data().toString().toStdString(), "Begoña.txt");
  OrdenaPor(*detalle, 1, Qt::DescendingOrder);
  EXPECT_EQ(detalle->currentIndex().siblingAtColumn(0).data().toString().toStdString(), "Begoña.txt");
  Tecla(*detalle, Qt::Key_Return);
  ASSERT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(FicheroElegidoEnDisco(dialogo), begona);
  (void)form;
}

// A folder picked with a click after a project was, then entered with the button that confirms: the
// name box and that button as the toolkit leaves them for a folder of its own ("Otra"), for one
// named in Windows-1252 ("Peña") too, in "Abrir", in an "Abrir" of existing files only and in
// "Guardar": the project's name stays in the name box, and the button, on, enters the folder (it
// reads "Open", not "Save"); once in, the name box keeps the name, but where the dialog asks for
// existing files. Before, "Guardar" offered to save under the folder's name, the "Abrir" of
// existing files had its button off, and entering always emptied the name box. "Guardar" with "Peña"
// picked is saved under $TALVO_CAPTURAS as DialogoGuardar-CarpetaWindowsElegida.
TEST_F(CarpetasWindowsTest, AWindowsFolderPickedAfterAProjectLeavesTheNameBoxAndButtonAsAnyFolder) {
  Arranca();
  TFileDialogRequest existentes = abrir_;
  existentes.Options |= ofFileMustExist;
  for (const TFileDialogRequest* pedido : {&abrir_, &existentes, &guardar_}) {
    const std::string dialogo_ = pedido->Save            ? "Guardar"
                                 : pedido == &existentes ? "Abrir existentes"
                                                         : "Abrir";
    // The name box, the button's text and whether it is on, with the folder picked; the name box
    // once it is entered.
    struct Estado {
      std::string nombre, boton;
      bool activo = false;
    };
    std::vector<Estado> elegida;
    std::vector<std::string> entrada;
    for (const std::string carpeta : {"Otra", "Peña"}) {
      SCOPED_TRACE(dialogo_ + ": " + carpeta);
      QFileDialog dialogo;
      SetUpFileDialog(dialogo, *pedido);
      QAbstractItemView* vista = Detalle(dialogo);
      auto* caja = dialogo.findChild<QLineEdit*>("fileNameEdit");
      auto* botones = dialogo.findChild<QDialogButtonBox*>("buttonBox");
      ASSERT_TRUE(vista && caja && botones);
      QPushButton* boton = botones->button(pedido->Save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
      ASSERT_NE(boton, nullptr);
      dialogo.show();
      Espera(*vista, {"minimo.txt", carpeta});
      Clic(*vista, Fila(*vista, "minimo.txt"));
      EXPECT_EQ(caja->text().toStdString(), "minimo.txt");
      Clic(*vista, Fila(*vista, carpeta));
      ASSERT_EQ(vista->selectionModel()->selectedRows(), QModelIndexList{Fila(*vista, carpeta)});
      elegida.push_back({caja->text().toStdString(), boton->text().toStdString(), boton->isEnabled()});
      if (pedido->Save && carpeta == "Peña") {
        QApplication::processEvents();
        const std::string destino = Capturas() + "/DialogoGuardar-CarpetaWindowsElegida.png";
        EXPECT_TRUE(dialogo.grab().save(QString::fromStdString(destino), "PNG")) << destino;
      }
      boton->click();
      EXPECT_EQ(CarpetaVista(dialogo), archivo_ + "/" + carpeta);
      EXPECT_NE(dialogo.result(), QDialog::Accepted);
      entrada.push_back(caja->text().toStdString());
    }
    ASSERT_EQ(elegida.size(), 2u);
    SCOPED_TRACE(dialogo_);
    EXPECT_EQ(elegida[0].nombre, "minimo.txt");
    EXPECT_EQ(elegida[0].boton, "&Open");
    EXPECT_TRUE(elegida[0].activo);
    EXPECT_EQ(elegida[1].nombre, elegida[0].nombre);
    EXPECT_EQ(elegida[1].boton, elegida[0].boton);
    EXPECT_EQ(elegida[1].activo, elegida[0].activo);
    EXPECT_EQ(entrada[1], entrada[0]);
  }
}

// A path typed whole in the name box, through folders named in Windows-1252 on disk: none, one,
// two, three levels with one in UTF-8 between two in Windows-1252, absolute or from the folder on
// view, a new name in either encoding or the name of a file kept in Windows-1252; beside "Año
// Señora" in Windows-1252 stands its twin in UTF-8 (a copy from a Windows archive beside the
// user's own), which holds no "Peña". "Guardar" saves the project into those very folders (none
// made beside them), over the file that name reads as, after asking; "Abrir" of the same path then
// opens it. Before, a path through two such folders went into the twin, where no "Peña" is, and
// the save failed ("no existe el fichero o la carpeta").
TEST_F(CarpetasWindowsTest, APathTypedThroughFoldersNamedInWindows1252SavesAndOpensThere) {
  const std::string ano = archivo_ + "/A\xF1o Se\xF1ora";
  const std::string anoUtf8 = archivo_ + "/A\xC3\xB1o Se\xC3\xB1ora";
  const std::string enie = "\xF1";
  std::filesystem::create_directories(ano + "/Pe" + enie + "a");
  std::filesystem::create_directories(ano + "/Medio/Pe" + enie + "a");
  std::filesystem::create_directories(anoUtf8);
  std::filesystem::copy_file(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/minimo.txt",
                             ano + "/Pe" + enie + "a/ni" + enie + "o.txt");
  TForm1* form = Arranca();
  const struct {
    const char* tecleado;  // below "archivo" when it starts with "/", else from the folder on view
    std::string enDisco;   // the project's file, as the disk holds it
    bool existe;           // the save replaces it, once the user says so
  } casos[] = {
      {"/Otra/nuevo.txt", archivo_ + "/Otra/nuevo.txt", false},
      {"/Peña/nuevo.txt", pena_ + "/nuevo.txt", false},
      {"/Peña/Subñ/nuevo.txt", pena_ + "/Sub" + enie + "/nuevo.txt", false},
      {"/Año Señora/Peña/nuevo.txt", ano + "/Pe" + enie + "a/nuevo.txt", false},
      {"Año Señora/Peña/Núñez.txt",
       ano + "/Pe" + enie +
           "a/N\xC3\xBA\xC3\xB1"
           "ez.txt",
       false},
      {"/Año Señora/Peña/niño.txt", ano + "/Pe" + enie + "a/ni" + enie + "o.txt", true},
      {"/Año Señora/Medio/Peña/nuevo.txt", ano + "/Medio/Pe" + enie + "a/nuevo.txt", false},
      {"/Año Señora/nuevo.txt", anoUtf8 + "/nuevo.txt", false},  // of the twins, the one typed
  };
  for (const auto& c : casos) {
    const std::string tecleado = c.tecleado[0] == '/' ? archivo_ + c.tecleado : c.tecleado;
    SCOPED_TRACE(tecleado);
    for (const TFileDialogRequest* pedido : {&guardar_, &abrir_}) {
      SCOPED_TRACE(pedido->Save ? "Guardar" : "Abrir");
      std::string elegido;
      {
        QFileDialog dialogo;
        SetUpFileDialog(dialogo, *pedido);
        dialogo.show();
        TecleaYEnter(dialogo, tecleado);
        ASSERT_EQ(dialogo.result(), QDialog::Accepted);
        elegido = FicheroElegidoEnDisco(dialogo);
      }
      driver.AnswerFile(elegido);
      TestDriver::Click(pedido->Save ? form->SBGuardar : form->SBAbrir);
      std::vector<std::string> preguntas;
      if (pedido->Save && c.existe)
        preguntas.push_back("El archivo " + c.enDisco + " ya existe. ¿Desea reemplazarlo?");
      EXPECT_EQ(driver.MessageTexts(), preguntas) << elegido;
      EXPECT_EQ(form->GestorEdif->RutaProyecto, c.enDisco);
      driver.ClearMessages();
    }
  }
  // No folder was made beside those the disk holds.
  EXPECT_FALSE(std::filesystem::exists(archivo_ + "/Peña"));
  EXPECT_FALSE(std::filesystem::exists(anoUtf8 + "/Peña"));
  EXPECT_FALSE(std::filesystem::exists(ano + "/Peña"));
  EXPECT_FALSE(std::filesystem::exists(ano + "/Medio/Peña"));
  EXPECT_FALSE(std::filesystem::exists(ano + "/Pe" + enie + "a/niño.txt"));
}

// "Guardar imagen" of the print preview, a path typed in its dialog through two folders named in
// Windows-1252: the picture is written into them. Typed again, the dialog asks before it replaces
// the picture, as it asks about a file the toolkit sees: "No" leaves the dialog open, "Sí" confirms.
TEST_F(CarpetasWindowsTest, ThePrintPreviewSavesItsPictureThroughATypedPathOfWindowsFolders) {
  TPrintPreview vista(nullptr);
  QImage dibujo(200, 100, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  vista.SetPicture(dibujo);
  driver.CancelFile();
  TestDriver::Click(vista.BGuardar);
  ASSERT_FALSE(driver.FileDialogs().empty());
  const TFileDialogRequest pedido = driver.FileDialogs().back();
  const std::string tecleado = archivo_ + "/Peña/Subñ/página";
  const std::string destino = pena_ + "/Sub\xF1/p\xC3\xA1gina.png";
  for (const int respuesta : {0, IDNO, IDYES}) {
    SCOPED_TRACE(respuesta);
    driver.ClearMessages();
    if (respuesta != 0) driver.AnswerMessages({respuesta});
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, pedido);
    dialogo.show();
    TecleaYEnter(dialogo, tecleado);
    if (respuesta == 0) {
      EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
    } else {
      ASSERT_EQ(driver.Messages().size(), 1u);
      EXPECT_EQ(driver.Messages()[0].text, "El fichero página.png ya existe.\n¿Desea reemplazarlo?");
      EXPECT_EQ(driver.Messages()[0].caption, "Guardar imagen");
    }
    EXPECT_EQ(dialogo.result() == QDialog::Accepted, respuesta != IDNO);
    if (respuesta == IDNO) continue;
    EXPECT_EQ(FicheroElegidoEnDisco(dialogo), destino);
    driver.ClearMessages();
    driver.AnswerFile(FicheroElegidoEnDisco(dialogo));
    TestDriver::Click(vista.BGuardar);
    EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
    EXPECT_TRUE(std::filesystem::exists(destino));
  }
}

// "Guardar imagen" of the print preview, given a folder named in Windows-1252 as the save dialog now
// gives it (in its own bytes): the picture is written there, a PNG of the page, with no message.
TEST_F(CarpetasWindowsTest, ThePrintPreviewSavesItsPictureIntoAWindowsFolder) {
  TPrintPreview vista(nullptr);
  QImage dibujo(200, 100, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  vista.SetPicture(dibujo);
  const std::string destino = pena_ + "/p\xE1gina.png";
  driver.AnswerFile(destino);
  TestDriver::Click(vista.BGuardar);
  EXPECT_TRUE(driver.Messages().empty()) << Mensajes();
  ASSERT_TRUE(std::filesystem::exists(destino));
  // Read back by its bytes: the toolkit cannot open the folder by name.
  QImage leida;
  std::ifstream png(destino, std::ios::binary);
  const std::string datos((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(leida.loadFromData(reinterpret_cast<const uchar*>(datos.data()), static_cast<int>(datos.size()),
                                 "PNG"));
  EXPECT_EQ(leida.size(), vista.Page().size());
}

}  // namespace
