// What a user reads in the program's dialogs is Spanish: the titles and filters of the project's
// open and save dialogs, the question on leaving a project with unsaved changes, and, with Qt's
// translation the program loads, the toolkit's own dialog as it shows them (its buttons, labels,
// tool tips and menus), the message box with its buttons and the main window's calendar. The
// dialogs are reached as a user reaches them; each one shown is saved under $TALVO_CAPTURAS.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "gui/forms/main/Talvo.h"
#include "gui/platform/ui/FileDialogs.h"
#include "gui/platform/ui/Printers.h"

namespace {

// Words of the toolkit's English, and of the program's former English titles, that must not reach
// the user; whole words, as written.
const char* const kIngles[] = {"Confirm",
                               "Text files",
                               "Open",
                               "Save",
                               "Cancel",
                               "Look in",
                               "File name",
                               "Files of type",
                               "Name",
                               "Size",
                               "Type",
                               "Date Modified",
                               "Back",
                               "Forward",
                               "Parent Directory",
                               "Create New Folder",
                               "New Folder",
                               "List View",
                               "Detail View",
                               "Rename",
                               "Delete",
                               "Show hidden files",
                               "Undo",
                               "Redo",
                               "Cut",
                               "Copy",
                               "Paste",
                               "Select All",
                               "Warning",
                               "Question",
                               "Information",
                               "Computer",
                               "Recent Places",
                               "All Files",
                               "Folder",
                               "January",
                               "March",
                               "December",
                               "Monday",
                               "Close",
                               "Yes",
                               "OK"};

// The English words of `texto`, as a list for a failure's message.
std::vector<std::string> Ingles(const QString& texto) {
  std::vector<std::string> halladas;
  for (const char* palabra : kIngles) {
    const QRegularExpression entera("\\b" + QRegularExpression::escape(palabra) + "\\b");
    if (entera.match(texto).hasMatch()) halladas.push_back(palabra);
  }
  return halladas;
}

// Every text that a window and what it holds can show: titles, labels, buttons and their tool
// tips, the items of lists and drop-down lists, the heads of columns and the entries of menus.
QStringList Textos(const QWidget* ventana) {
  QStringList textos{ventana->windowTitle()};
  for (const QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!w->toolTip().isEmpty()) textos << w->toolTip();
    if (auto* l = qobject_cast<const QLabel*>(w)) textos << l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) textos << b->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
    if (auto* h = qobject_cast<const QHeaderView*>(w); h != nullptr && h->model() != nullptr)
      for (int i = 0; i < h->count(); ++i)
        textos << h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
  }
  QList<QAction*> acciones = ventana->findChildren<QAction*>();
  acciones << ventana->actions();
  for (const QAction* a : acciones) textos << a->text() << a->toolTip();
  textos.removeAll(QString());
  for (QString& t : textos) t.remove('&');
  return textos;
}

// Fails with every English word of `textos`, naming the window.
void SinIngles(const QStringList& textos, const std::string& ventana) {
  for (const QString& t : textos)
    for (const std::string& palabra : Ingles(t))
      ADD_FAILURE() << ventana << ": \"" << t.toStdString() << "\" says " << palabra;
}

class DialogosEnEspanolTest : public RecorridoPrueba {
 protected:
  void SetUp() override {
    RecorridoPrueba::SetUp();
    traductor_ = CargaTraduccionesQt();
    ajustes_.emplace(carpeta_);
  }
  void TearDown() override {
    if (traductor_ != nullptr) {
      QCoreApplication::removeTranslator(traductor_);
      delete traductor_;
    }
    QLocale::setDefault(idiomaAntes_);
    ajustes_.reset();
    RecorridoPrueba::TearDown();
  }
  // Saves a dialog's picture under $TALVO_CAPTURAS (else the test's folder).
  void CapturaDialogo(QWidget* dialogo, const std::string& nombre) {
    const std::string destino = Capturas() + "/" + nombre + ".png";
    EXPECT_TRUE(dialogo->grab().save(QString::fromStdString(destino), "PNG")) << destino;
  }
  QTranslator* traductor_ = nullptr;
  const QLocale idiomaAntes_;

  std::optional<AjustesDeDialogosEn> ajustes_;
};

TEST_F(DialogosEnEspanolTest, TheProjectsDialogsTheirQuestionAndTheToolkitsTextsAreSpanish) {
  if (traductor_ == nullptr) GTEST_SKIP() << "Qt's translations are not installed";
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
  driver.CancelFile();
  TestDriver::Click(form->SBGuardar);
  // A change typed, then the program left: the question, answered "Cancelar".
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
  TestDriver::Type(form->EEdifTitulo, "Otro título");
  form->SalirPrograma = "Si";
  driver.AnswerMessages({IDCANCEL});
  form->Close();
  ASSERT_FALSE(Application->Terminated());

  // The requests the program made, as its dialogs show them.
  struct Dialogo {
    bool guardar;
    const char* titulo;
    const char* filtro;
    const char* boton;
  };
  const Dialogo esperados[] = {
      {false, "Abrir proyecto", "Ficheros de texto (*.txt)|*.TXT", "Abrir"},
      {true, "Guardar proyecto", "Ficheros de texto (*.txt)|*.TXT", "Guardar"},
  };
  ASSERT_EQ(driver.FileDialogs().size(), std::size(esperados));
  for (size_t i = 0; i < std::size(esperados); ++i) {
    const TFileDialogRequest& pedido = driver.FileDialogs()[i];
    const Dialogo& e = esperados[i];
    SCOPED_TRACE(e.titulo);
    EXPECT_EQ(pedido.Save, e.guardar);
    EXPECT_EQ(pedido.Title, e.titulo);
    EXPECT_EQ(pedido.Filter, e.filtro);
    // Qt's own dialog for the request, as Execute shows it.
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, pedido);
    dialogo.resize(760, 460);
    dialogo.show();
    const QStringList textos = Textos(&dialogo);
    EXPECT_EQ(dialogo.windowTitle().toStdString(), e.titulo);
    EXPECT_TRUE(textos.contains("Ficheros de texto (*.txt)")) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains(e.boton)) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains("Cancelar")) << textos.join(" | ").toStdString();
    SinIngles(textos, e.titulo);
    CapturaDialogo(&dialogo, std::string("Dialogo-") + (e.guardar ? "GuardarProyecto" : "AbrirProyecto"));
  }

  // Every box the walk showed, on the screen as the program shows it, with its buttons.
  bool pregunta = false;
  for (const ShownMessage& m : driver.Messages()) {
    SCOPED_TRACE(m.text);
    SinIngles({QString::fromStdString(m.caption)}, m.text);
    if (m.text != "¿Quiere guardar el proyecto?") continue;
    pregunta = true;
    EXPECT_EQ(m.caption, "Confirmar");
    QStringList textos;
    QTimer::singleShot(20, [&] {
      QWidget* caja = QApplication::activeModalWidget();
      if (caja == nullptr) return;
      textos = Textos(caja);
      CapturaDialogo(caja, "Dialogo-Confirmar");
      caja->close();
    });
    MessageBoxOnScreen(m.text, m.caption, m.flags);
    EXPECT_TRUE(textos.contains("Confirmar")) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains("Aceptar")) << textos.join(" | ").toStdString();
    SinIngles(textos, "Confirmar");
  }
  EXPECT_TRUE(pregunta) << "the question on leaving with unsaved changes was not asked";

  // The context menu of an edit and the main window's calendar.
  std::unique_ptr<QMenu> menu(
      static_cast<QLineEdit*>(form->EEdifTitulo->Widget())->createStandardContextMenu());
  SinIngles(Textos(menu.get()), "menú de una casilla");
  form->DateTimePicker1->SetDate(TDate{.Year = 2024, .Month = 3, .Day = 15});
  QCalendarWidget* calendario = static_cast<QDateEdit*>(form->DateTimePicker1->Widget())->calendarWidget();
  ASSERT_NE(calendario, nullptr);
  calendario->show();
  const QStringList textos = Textos(calendario);
  EXPECT_TRUE(textos.contains("marzo")) << textos.join(" | ").toStdString();
  EXPECT_EQ(calendario->firstDayOfWeek(), Qt::Monday);
  SinIngles(textos, "calendario");
}

TEST_F(DialogosEnEspanolTest, ThePrintPreviewSavesItsPictureThroughASpanishDialog) {
  TPrintPreview vista(nullptr);
  driver.CancelFile();
  TestDriver::Click(vista.BGuardar);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_EQ(driver.FileDialogs()[0].Title, "Guardar imagen");
  EXPECT_EQ(driver.FileDialogs()[0].Filter, "Imagen PNG (*.png)|*.png");
  // A request without a title of its own gets a Spanish one, not Qt's.
  for (const bool guardar : {false, true}) {
    TFileDialogRequest pedido;
    pedido.Save = guardar;
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, pedido);
    EXPECT_EQ(dialogo.windowTitle().toStdString(), guardar ? "Guardar" : "Abrir");
  }
}

// The files of the projects' folder as the open and save dialogs list them in detail: sizes and
// dates written as the program writes figures and dates (day first, never an English month), the
// kind of file in Spanish, and every column, head and cells, as wide as what it holds.
TEST_F(DialogosEnEspanolTest, TheProjectDialogsListTheFilesWholeAndInSpanish) {
  if (traductor_ == nullptr) GTEST_SKIP() << "Qt's translations are not installed";
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");  // 41081 bytes
  const std::filesystem::path carpeta = std::filesystem::path(form->GestorEdif->RutaProyecto).parent_path();
  const std::filesystem::path nunez = carpeta / "Casa Núñez Sevilla.txt";
  std::filesystem::copy_file(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/muros.txt",
                             nunez);
  const std::filesystem::path minimo = carpeta / "minimo.txt";
  std::filesystem::copy_file(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/minimo.txt",
                             minimo);
  const QDateTime diciembre(QDate(2024, 12, 14), QTime(10, 35));
  const QDateTime marzo(QDate(2025, 3, 2), QTime(18, 5));
  {
    QFile f(QString::fromStdString(nunez.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(diciembre, QFileDevice::FileModificationTime));
    QFile g(QString::fromStdString(minimo.string()));
    ASSERT_TRUE(g.open(QIODevice::ReadWrite));
    ASSERT_TRUE(g.setFileTime(marzo, QFileDevice::FileModificationTime));
  }
  // "Abrir" and "Guardar" of the main window, both left with "Cancelar".
  driver.CancelFile();
  TestDriver::Click(form->SBAbrir);
  driver.CancelFile();
  TestDriver::Click(form->SBGuardar);
  ASSERT_EQ(driver.FileDialogs().size(), 3u);

  const struct {
    size_t pedido;
    const char* captura;
  } dialogos[] = {{1, "DialogoAbrir-Detalle"}, {2, "DialogoGuardarComo-Detalle"}};
  for (const auto& d : dialogos) {
    const TFileDialogRequest& pedido = driver.FileDialogs()[d.pedido];
    SCOPED_TRACE(pedido.Title);
    EXPECT_EQ(pedido.InitialDir, carpeta.string());
    QFileDialog dialogo;
    SetUpFileDialog(dialogo, pedido);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    const QAbstractItemModel* modelo = lista->model();
    // The folder is read in the background: wait for its three projects.
    const auto fila = [&](const QString& nombre) {
      for (int r = 0; r < modelo->rowCount(lista->rootIndex()); ++r)
        if (modelo->index(r, 0, lista->rootIndex()).data().toString() == nombre) return r;
      return -1;
    };
    QElapsedTimer reloj;
    reloj.start();
    while ((fila("Casa Núñez Sevilla.txt") < 0 || fila("minimo.txt") < 0 ||
            fila("completo_residencial.txt") < 0 ||
            modelo->index(fila("minimo.txt"), 1, lista->rootIndex()).data().toString().isEmpty()) &&
           reloj.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    ASSERT_GE(fila("Casa Núñez Sevilla.txt"), 0);
    ASSERT_GE(fila("minimo.txt"), 0);
    ASSERT_GE(fila("completo_residencial.txt"), 0);
    CapturaDialogo(&dialogo, d.captura);

    const auto celda = [&](const QString& nombre, int columna) {
      return modelo->index(fila(nombre), columna, lista->rootIndex()).data().toString().toStdString();
    };
    EXPECT_EQ(celda("Casa Núñez Sevilla.txt", 3), "14/12/2024 10:35");
    EXPECT_EQ(celda("minimo.txt", 3), "02/03/2025 18:05");
    EXPECT_EQ(celda("Casa Núñez Sevilla.txt", 1), "1019 bytes");
    EXPECT_EQ(celda("completo_residencial.txt", 1), "40,1 KiB");
    EXPECT_NE(celda("minimo.txt", 2), "plain text document");
    EXPECT_EQ(celda("proyectos", 2), "Carpeta");
    EXPECT_EQ(celda("proyectos", 1), "");
    QStringList textos;
    for (int r = 0; r < modelo->rowCount(lista->rootIndex()); ++r) {
      for (int c = 0; c < modelo->columnCount(lista->rootIndex()); ++c) {
        const QModelIndex i = modelo->index(r, c, lista->rootIndex());
        textos << i.data().toString();
        // What the cell needs, as its drawing measures it, against its column.
        EXPECT_GE(lista->columnWidth(c), lista->sizeHintForIndex(i).width())
            << "\"" << i.data().toString().toStdString() << "\" cut in column " << c;
      }
    }
    for (const char* mes :
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
      for (const QString& t : textos)
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\b") + mes + "\\b"))) << t.toStdString();
    SinIngles(textos, pedido.Title);
    // The places on the left, whole.
    auto* lugares = dialogo.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    ASSERT_NE(lugares, nullptr);
    for (int r = 0; r < lugares->model()->rowCount(); ++r) {
      const QModelIndex i = lugares->model()->index(r, 0);
      EXPECT_GE(lugares->viewport()->width(), lugares->sizeHintForIndex(i).width())
          << i.data().toString().toStdString();
    }
    // The heads between their margins.
    const QHeaderView* cabecera = lista->header();
    for (int c = 0; c < cabecera->count(); ++c)
      EXPECT_GE(cabecera->sectionSize(c), cabecera->sectionSizeHint(c))
          << modelo->headerData(c, Qt::Horizontal).toString().toStdString();
  }
}

}  // namespace
