// What the program says and shows around its windows: the message for a start without a display,
// and the toolkit's own texts (the file dialog's buttons) in Spanish, whatever the system's
// language. With TALVO_CAPTURAS set, the open dialog is saved there as DialogoAbrir-es.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <cstdlib>
#include <optional>
#include <string>

#include "gui/forms/main/Talvo.h"
#include "gui/platform/ui/Capturas.h"

namespace {

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class Entorno {
 public:
  Entorno(const char* nombre, std::optional<std::string> valor) : nombre_(nombre) {
    if (const char* antes = std::getenv(nombre)) antes_ = antes;
    if (valor) {
      setenv(nombre, valor->c_str(), 1);
    } else {
      unsetenv(nombre);
    }
  }
  ~Entorno() {
    if (antes_) {
      setenv(nombre_, antes_->c_str(), 1);
    } else {
      unsetenv(nombre_);
    }
  }

 private:
  const char* nombre_;
  std::optional<std::string> antes_;
};

TEST(TalvoEntorno, WithoutADisplayTheStartSaysHowToRunItInSpanishAndEnglish) {
  using V = std::optional<std::string>;
  struct Caso {
    V plataforma, display, wayland;
    bool avisa;
  };
  const Caso casos[] = {
      {std::nullopt, std::nullopt, std::nullopt, true},
      {std::nullopt, "", "", true},  // set but empty is no display either
      {"offscreen", std::nullopt, std::nullopt, false},
      {std::nullopt, ":0", std::nullopt, false},
      {std::nullopt, std::nullopt, "wayland-0", false},
  };
  for (const Caso& c : casos) {
    Entorno plataforma("QT_QPA_PLATFORM", c.plataforma);
    Entorno display("DISPLAY", c.display);
    Entorno wayland("WAYLAND_DISPLAY", c.wayland);
    const std::string aviso = NecesitaPantalla("./build/talvo");
    EXPECT_EQ(!aviso.empty(), c.avisa) << aviso;
    if (!c.avisa) continue;
    for (const char* parte : {"TALVO necesita una pantalla gráfica", "TALVO needs a graphical display",
                              "QT_QPA_PLATFORM=offscreen ./build/talvo", "xvfb-run ./build/talvo"})
      EXPECT_NE(aviso.find(parte), std::string::npos) << parte;
  }
}

// The open dialog as the program shows it (the toolkit's own dialog, not the desktop's), with the
// texts of its buttons.
struct DialogoAbrir {
  QFileDialog dialogo{nullptr, "Abrir", QDir::tempPath()};
  DialogoAbrir() {
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setNameFilter("Ficheros de texto (*.txt)");
    dialogo.resize(760, 460);
    dialogo.show();
  }
  QStringList Botones() const {
    QStringList textos;
    for (const QDialogButtonBox* caja : dialogo.findChildren<QDialogButtonBox*>())
      for (const QAbstractButton* boton : caja->buttons()) textos << boton->text().remove('&');
    return textos;
  }
};

TEST(TalvoEntorno, FileDialogsSpeakSpanish) {
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(carpeta + "/qt_es.qm")) GTEST_SKIP() << "Qt's translations are not installed";
  const QLocale antes;
  QTranslator* traductor = CargaTraduccionesQt();
  ASSERT_NE(traductor, nullptr);
  {
    DialogoAbrir d;
    EXPECT_TRUE(d.Botones().contains("Abrir")) << d.Botones().join(", ").toStdString();
    EXPECT_TRUE(d.Botones().contains("Cancelar")) << d.Botones().join(", ").toStdString();
    EXPECT_TRUE(SaveCapture(d.dialogo.grab().toImage(), "DialogoAbrir-es"));
  }
  QCoreApplication::removeTranslator(traductor);
  delete traductor;
  QLocale::setDefault(antes);
}

}  // namespace
