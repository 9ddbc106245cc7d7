// The message box on the screen is wide enough for the desktop to write its title whole in the
// title bar. The offscreen platform draws no title bar, so the test draws one as desktops do: the
// title in the title-bar font, bold, between the window's icon on the left and three buttons
// (minimise, maximise, close) on the right, each as wide as the bar is high, with a small gap on
// either side of the text; a title that does not fit there is cut in the middle ("Ba… ulo").
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "Capturas.h"
#include "UiTest.h"

namespace {

class MessageBoxTitle : public UiTest {};

QFont FuenteDeTitulo() {
  QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  fuente.setBold(true);
  return fuente;
}

// The title bar's height: a line of the title font and some padding, never below 24 pixels.
int AltoDeBarra() { return std::max(24, QFontMetrics(FuenteDeTitulo()).height() + 10); }

// The width the title's text has in the bar of a window `ancho` pixels wide.
int SitioParaElTitulo(int ancho) { return ancho - 4 * AltoDeBarra() - 2 * 8; }

// The title as the bar of a window `ancho` pixels wide shows it.
QString TituloMostrado(const QString& titulo, int ancho) {
  return QFontMetrics(FuenteDeTitulo()).elidedText(titulo, Qt::ElideMiddle, SitioParaElTitulo(ancho));
}

// The box under its title bar, as a desktop shows it.
QImage ConBarraDeTitulo(const QImage& caja, const QString& titulo) {
  const int barra = AltoDeBarra();
  QImage imagen(caja.width(), caja.height() + barra, QImage::Format_RGB32);
  imagen.fill(QColor(60, 60, 60));
  QPainter p(&imagen);
  p.drawImage(0, barra, caja);
  p.setPen(QColor(200, 200, 200));
  const int lado = barra - 8;
  p.drawRect(4, 4, lado, lado);  // the window's icon
  for (int i = 1; i <= 3; ++i) p.drawRect(caja.width() - i * barra + 4, 4, lado, lado);
  p.setPen(Qt::white);
  p.setFont(FuenteDeTitulo());
  p.drawText(QRect(barra + 8, 0, SitioParaElTitulo(caja.width()), barra), Qt::AlignCenter,
             TituloMostrado(titulo, caja.width()));
  return imagen;
}

// Shows the box through the program's handler, takes its width and picture once it is up, and
// closes it.
struct CajaVista {
  int ancho = 0;
  QImage imagen;
};
CajaVista Muestra(const std::string& texto, const std::string& titulo, int flags) {
  CajaVista vista;
  QTimer::singleShot(20, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caja == nullptr) return;
    vista.ancho = caja->width();
    vista.imagen = caja->grab().toImage();
    caja->reject();
  });
  MessageBoxOnScreen(texto, titulo, flags);
  return vista;
}

// The width Qt alone gives the same box (one "Aceptar" button).
int AnchoDeQt(const std::string& texto, const std::string& titulo, QMessageBox::Icon icono) {
  QMessageBox caja(icono, QString::fromStdString(titulo), QString::fromStdString(texto),
                   QMessageBox::NoButton);
  caja.addButton("Aceptar", QMessageBox::AcceptRole);
  caja.show();
  QApplication::processEvents();
  const int ancho = caja.width();
  caja.hide();
  return ancho;
}

TEST_F(MessageBoxTitle, EveryBoxIsWideEnoughForItsTitleAndABoxThatFitsKeepsItsWidth) {
  const struct {
    const char* captura;
    std::string titulo;
    std::string texto;
    int flags;
    QMessageBox::Icon icono;
    bool yaCabia;  // Qt's box was already wide enough for the title, with room to spare
  } casos[] = {
      {"MessageBox-Bateria", "Bateria de calculo", "Bateria Terminada", MB_OK, QMessageBox::NoIcon, false},
      {"MessageBox-ValorIncorrecto", "Valor incorrecto", "Fuera de rango", MB_OK | MB_ICONERROR,
       QMessageBox::Critical, false},
      {"MessageBox-Atencion", "Atención",
       "No se puede calificar el edificio: no tiene ningún sistema de ACS. Añada uno en la pestaña "
       "\"Sistemas\" y vuelva a calcular.",
       MB_OK | MB_ICONWARNING, QMessageBox::Warning, true},
      {"MessageBox-TALVO", "TALVO", "Tabla corta.", MB_OK | MB_ICONERROR, QMessageBox::Critical, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.titulo);
    const CajaVista vista = Muestra(caso.texto, caso.titulo, caso.flags);
    ASSERT_GT(vista.ancho, 0) << "the box was shown";
    const QString titulo = QString::fromStdString(caso.titulo);
    const int necesario = QFontMetrics(FuenteDeTitulo()).horizontalAdvance(titulo);
    EXPECT_GE(SitioParaElTitulo(vista.ancho), necesario)
        << "box " << vista.ancho << " px, title " << necesario << " px";
    EXPECT_EQ(TituloMostrado(titulo, vista.ancho).toStdString(), caso.titulo) << "as the title bar shows it";
    if (caso.yaCabia) {
      EXPECT_EQ(vista.ancho, AnchoDeQt(caso.texto, caso.titulo, caso.icono));
    }
    EXPECT_TRUE(SaveCapture(ConBarraDeTitulo(vista.imagen, titulo), caso.captura));
  }
}

// A text taller than the screen (the open's list of what an older project supposed) scrolls inside
// a box that keeps to the screen, its button on it; a short text is shown as Qt shows it.
TEST_F(MessageBoxTitle, ATextTallerThanTheScreenScrollsInABoxThatFitsIt) {
  for (const int lineas : {3, 40, 200}) {
    SCOPED_TRACE(lineas);
    std::string texto = "Algunos valores del proyecto se han supuesto:\n";
    for (int i = 1; i <= lineas; ++i)
      texto += "Línea " + std::to_string(i) + ", U MuroExt1: se ha leído \"89,5\" y se toma 0,00.\n";
    texto += "Revise estos datos antes de calcular.";
    struct {
      QRect caja, boton, pantalla;
      QString mostrado;
      bool desplaza = false;
      QImage imagen;
    } visto;
    QTimer::singleShot(20, [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caja == nullptr) return;
      visto.caja = caja->frameGeometry();
      visto.pantalla = caja->screen()->availableGeometry();
      QAbstractButton* boton = caja->buttons().front();
      visto.boton = QRect(boton->mapTo(caja, QPoint(0, 0)), boton->size());
      if (auto* desplazable = caja->findChild<QScrollArea*>("talvo_msgbox_desplazable")) {
        visto.desplaza = true;
        if (auto* etiqueta = qobject_cast<QLabel*>(desplazable->widget())) visto.mostrado = etiqueta->text();
      } else {
        visto.mostrado = caja->text();
      }
      visto.imagen = caja->grab().toImage();
      caja->reject();
    });
    MessageBoxOnScreen(texto, "Atención", MB_OK | MB_ICONWARNING);
    ASSERT_FALSE(visto.caja.isEmpty()) << "the box was shown";
    EXPECT_EQ(visto.mostrado.toStdString(), texto) << "the whole text, in the box";
    EXPECT_LE(visto.caja.height(), visto.pantalla.height());
    EXPECT_TRUE(QRect(QPoint(0, 0), visto.caja.size()).contains(visto.boton)) << "its button on it";
    EXPECT_EQ(visto.desplaza, lineas > 3);
    if (lineas == 200) {
      EXPECT_TRUE(SaveCapture(visto.imagen, "MessageBox-ListaLarga"));
    }
  }
}

// A message that names a record of a 700-letter name without a blank (and, in a text taller than
// the screen, the same in the box that scrolls) keeps to the screen, and every line of it lies
// within the width of the text's place: the name is worded across lines, none cut at the screen's
// edge; the text shown is the message's, letter for letter. A path that fits the box is left whole
// on its line.
TEST_F(MessageBoxTitle, AnUnbrokenRunWiderThanTheScreenIsWordedWithinTheBox) {
  const std::string nombre(700, 'N');
  const std::string ruta = "/home/certificador/proyectos/2026/Bloque_de_viviendas_Calle_Mayor.txt";
  std::string largo = "Algunos valores del proyecto se han supuesto:\n";
  for (int i = 1; i <= 200; ++i) largo += "Línea " + std::to_string(i) + ", U MuroExt1: se toma 0,00.\n";
  const struct {
    const char* captura;
    std::string texto;
    bool desplaza;  // taller than the screen: shown in the box that scrolls
  } casos[] = {
      {"MessageBox-NombreLargo",
       "No se puede calificar el edificio: el equipo \"" + nombre +
           "\" del servicio \"Calefacción\" no es posible: su rendimiento nominal es del 150 %, y ninguna "
           "caldera pasa del 120 % (corríjalo en la página \"Equipos\").",
       false},
      {"MessageBox-NombreLargoDesplazable", largo + "Equipo \"" + nombre + "\": revise sus datos.", true},
      {"", "No existe el fichero " + ruta + ".", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.substr(0, 40));
    struct {
      QRect caja, pantalla, texto;
      QString mostrado;
      int anchoLineas = 0, altoLineas = 0;
      bool desplaza = false;
      QImage imagen;
    } visto;
    QTimer::singleShot(20, [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caja == nullptr) return;
      visto.caja = caja->frameGeometry();
      visto.pantalla = caja->screen()->availableGeometry();
      QLabel* etiqueta = caja->findChild<QLabel*>("qt_msgbox_label");
      QWidget* sitio = etiqueta;
      if (auto* desplazable = caja->findChild<QScrollArea*>("talvo_msgbox_desplazable")) {
        visto.desplaza = true;
        etiqueta = qobject_cast<QLabel*>(desplazable->widget());
        sitio = desplazable->viewport();
      }
      if (etiqueta == nullptr) return;
      visto.mostrado = etiqueta->text();
      visto.texto = QRect(sitio->mapTo(caja, QPoint(0, 0)), sitio->size());
      // The lines as the label words them in its own width.
      const QRect lineas =
          QFontMetrics(etiqueta->font())
              .boundingRect(QRect(0, 0, etiqueta->width(), 1 << 20), Qt::TextWordWrap, etiqueta->text());
      visto.anchoLineas = lineas.width();
      visto.altoLineas = lineas.height();
      EXPECT_LE(visto.anchoLineas, etiqueta->width()) << "no line wider than the label";
      EXPECT_GE(etiqueta->height(), visto.altoLineas) << "every line within the label";
      EXPECT_LE(etiqueta->width(), sitio->width()) << "the label within the text's place";
      visto.imagen = caja->grab().toImage();
      caja->reject();
    });
    MessageBoxOnScreen(caso.texto, "Atención", MB_OK | MB_ICONWARNING);
    ASSERT_FALSE(visto.caja.isEmpty()) << "the box was shown";
    EXPECT_LE(visto.caja.width(), std::min(visto.pantalla.width(), 1024));
    EXPECT_LE(visto.caja.height(), std::min(visto.pantalla.height(), 768));
    EXPECT_TRUE(QRect(QPoint(0, 0), visto.caja.size()).contains(visto.texto))
        << "the text's place on the box";
    EXPECT_EQ(visto.desplaza, caso.desplaza);
    QString leido = visto.mostrado;
    leido.remove(QChar(0x200B));
    EXPECT_EQ(leido.toStdString(), caso.texto) << "the whole text, letter for letter";
    if (caso.texto.find(ruta) != std::string::npos) {
      EXPECT_EQ(visto.mostrado.toStdString(), caso.texto) << "a path that fits is left whole";
    }
    if (*caso.captura != '\0') {
      EXPECT_TRUE(SaveCapture(visto.imagen, caso.captura));
    }
  }
}

// The break opportunities the box adds to a run wider than the screen are for the layout alone: a
// copy from the box (Ctrl+C on a selection of its text) gives the message as written, every
// character of the selection and no other, in the box that scrolls too; a zero-width space the
// message holds of its own is kept. A message without such a run is copied as Qt copies it.
TEST_F(MessageBoxTitle, ACopyFromTheBoxIsTheTextAsWrittenWithoutTheAddedBreaks) {
  const std::string nombre = std::string(350, 'N') + "\xC3\x91" + std::string(349, 'O');  // an Ñ inside
  const std::string propio =
      "Caldera\xE2\x80\x8B"
      "sala";  // a zero-width space of the user's own
  std::string largo = "Algunos valores del proyecto se han supuesto:\n";
  for (int i = 1; i <= 200; ++i) largo += "Línea " + std::to_string(i) + ", U MuroExt1: se toma 0,00.\n";
  const std::string corto = "No se puede calificar el edificio: el equipo \"" + nombre +
                            "\" del servicio \"" + propio +
                            "\" no es posible (corríjalo en la página \"Equipos\").";
  const struct {
    const char* que;
    std::string texto;
  } casos[] = {
      {"a box", corto},
      {"the box that scrolls", largo + corto},
      {"a message that needs no break", "No existe el fichero /home/ana/" + propio + ".txt."},
  };
  // Selects `cuantos` characters of the text shown from `desde` and presses Ctrl+C.
  const auto copia = [](QLabel* etiqueta, qsizetype desde, qsizetype cuantos) {
    QGuiApplication::clipboard()->setText("nada");
    etiqueta->setSelection(static_cast<int>(desde), static_cast<int>(cuantos));
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(etiqueta, &tecla);
    return QGuiApplication::clipboard()->text();
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    const QString texto = QString::fromStdString(caso.texto);
    struct {
      bool visto = false;
      QString mostrado, todo, parte, esperado;
    } r;
    QTimer::singleShot(20, [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caja == nullptr) return;
      QLabel* etiqueta = caja->findChild<QLabel*>("qt_msgbox_label");
      if (auto* desplazable = caja->findChild<QScrollArea*>("talvo_msgbox_desplazable"))
        etiqueta = qobject_cast<QLabel*>(desplazable->widget());
      if (etiqueta != nullptr) {
        r.visto = true;
        r.mostrado = etiqueta->text();
        r.todo = copia(etiqueta, 0, r.mostrado.size());
        // From the service's name to the middle of the record's, which runs across lines.
        const qsizetype desde = std::max<qsizetype>(0, r.mostrado.indexOf("equipo \""));
        const qsizetype cuantos = std::min<qsizetype>(400, r.mostrado.size() - desde);
        r.parte = copia(etiqueta, desde, cuantos);
        r.esperado = r.mostrado.mid(desde, cuantos);
      }
      caja->reject();
    });
    MessageBoxOnScreen(caso.texto, "Atención", MB_OK | MB_ICONWARNING);
    ASSERT_TRUE(r.visto) << "the box was shown";
    EXPECT_EQ(r.mostrado.count(QChar(0x200B)) > 1, caso.texto.find(nombre) != std::string::npos)
        << "breaks in the long name only";
    EXPECT_EQ(r.todo.toStdString(), caso.texto) << "the whole message, as written";
    // The selection's characters less the breaks the box added (in a box that added some, the
    // message's own zero-width space lies outside the selection).
    if (r.mostrado != texto) r.esperado.remove(QChar(0x200B));
    EXPECT_FALSE(r.parte.isEmpty());
    EXPECT_EQ(r.parte.toStdString(), r.esperado.toStdString());
    EXPECT_TRUE(texto.contains(r.parte));
  }
}

}  // namespace
