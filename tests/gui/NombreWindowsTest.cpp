// A project copied from a Windows archive keeps its file's name in Windows-1252 bytes ("Copia
// Bego\xF1a.txt"), which the toolkit's file dialog cannot spell. "Abrir" of the main window: its
// dialog lists the file under its name read as Windows-1252 ("Copia Begoña.txt"), beside the
// folder's other projects and with its size and date; a click on it puts that name in the name
// box, and a double click confirms it; what the dialog then gives opens that very file, whose name
// the caption shows readable; "Guardar" under that name writes the same file, no second one. The
// dialog is saved under $TALVO_CAPTURAS as DialogoAbrir-NombreWindows.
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
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/main/Programa.h"
#include "gui/platform/ui/FileDialogs.h"

namespace {

class NombreWindowsTest : public RecorridoPrueba {
 protected:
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
  static QModelIndex Fila(const QAbstractItemView& vista, const std::string& nombre) {
    const QAbstractItemModel* m = vista.model();
    for (int r = 0; r < m->rowCount(vista.rootIndex()); ++r)
      if (m->index(r, 0, vista.rootIndex()).data().toString().toStdString() == nombre)
        return m->index(r, 0, vista.rootIndex());
    return {};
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
};

TEST_F(NombreWindowsTest, AbrirListsAndOpensAFileNamedInWindows1252AndTheSaveWritesItBack) {
  ScopedDecimalSeparator coma(',');
  const std::filesystem::path carpeta = carpeta_ / "archivo";
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::string begona = carpeta.string() + "/Copia Bego\xF1" "a.txt";
  const std::string begonaUtf8 = carpeta.string() + "/Copia Bego\xC3\xB1" "a.txt";
  std::filesystem::copy_file(fixtures / "completo_residencial.txt", begona);  // 41081 bytes
  std::filesystem::copy_file(fixtures / "minimo.txt", carpeta / "minimo.txt");
  // Not listed: not a project ("*.txt"), hidden, and a name that reads as another file's, which the
  // dialog lists already (the name in UTF-8 opens that one).
  for (const std::string nombre : {"Notas Pe\xF1" "a.doc", ".Oculto\xF1.txt", "N\xFA\xF1" "ez.txt",
                                   "N\xC3\xBA\xC3\xB1" "ez.txt"})
    std::filesystem::copy_file(fixtures / "minimo.txt", carpeta / nombre);
  {
    QFile f(QFile::decodeName(QByteArray::fromStdString(carpeta.string())) + "/minimo.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 12, 14), QTime(10, 35)), QFileDevice::FileModificationTime));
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
    QAbstractItemView* vista = detalle ? static_cast<QAbstractItemView*>(dialogo.findChild<QTreeView*>("treeView"))
                                       : dialogo.findChild<QListView*>("listView");
    ASSERT_NE(vista, nullptr);
    Espera(*vista, {"minimo.txt", "Núñez.txt", "Copia Begoña.txt"});
    std::vector<std::string> nombres;
    for (const auto& f : Filas(*vista)) nombres.push_back(f.at(0));
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"Copia Begoña.txt", "Núñez.txt", "minimo.txt"}));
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
  std::filesystem::last_write_time(begona, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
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
  const std::string begona = archivo + "/Bego" + enie + "a";          // on disk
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

}  // namespace
