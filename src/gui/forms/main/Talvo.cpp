// The program entry; see Talvo.h.
#include "gui/forms/main/Talvo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "core/platform/Instalacion.h"
#include "gui/forms/main/ModosArranque.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/platform/ui/Forms.h"

bool LeeLineaOrdenes(const std::vector<std::string>& argumentos) {
  if (argumentos.size() > 2) {
    Application->MessageBox("Mal uso", "AVISO", MB_OK);
    return false;
  }
  if (argumentos.size() == 2) OpcionIntegracion = argumentos[1];
  return true;
}

namespace {

bool Definida(const char* variable) {
  const char* valor = std::getenv(variable);
  return valor != nullptr && *valor != '\0';
}

QtMessageHandler manejadorPrevio = nullptr;

// The offscreen platform warns each time a window is brought to the front, which it cannot do;
// on a console that the one start line should keep readable, that warning is noise.
void SinAvisosDeRaise(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (texto == QLatin1String("This plugin does not support raise()")) return;
  if (manejadorPrevio != nullptr) manejadorPrevio(tipo, contexto, texto);
}

}  // namespace

std::string ModosDeArranque() { return LeeModosDelEntorno(Programa::Actual().Modos); }

void AvisoDeArranque(const std::string& texto) {
  std::fprintf(stderr, "%s\n", texto.c_str());
  std::fflush(stderr);
  if (QGuiApplication::platformName() != "offscreen")
    Application->MessageBox(texto, "AVISO", MB_OK | MB_ICONWARNING);
}

std::string NecesitaPantalla(const std::string& programa) {
  if (Definida("QT_QPA_PLATFORM") || Definida("DISPLAY") || Definida("WAYLAND_DISPLAY")) return "";
  return "TALVO necesita una pantalla gráfica y aquí no hay ninguna (DISPLAY y WAYLAND_DISPLAY están "
         "vacías).\n"
         "Para ejecutarlo sin pantalla, sin ventanas visibles:  QT_QPA_PLATFORM=offscreen " +
         programa +
         "\n"
         "o con una pantalla virtual (paquete xvfb):            xvfb-run " +
         programa +
         "\n\n"
         "TALVO needs a graphical display and there is none here (DISPLAY and WAYLAND_DISPLAY are "
         "empty).\n"
         "To run it without a display, with no visible windows:  QT_QPA_PLATFORM=offscreen " +
         programa +
         "\n"
         "or on a virtual display (package xvfb):                xvfb-run " +
         programa + "\n";
}

QTranslator* CargaTraduccionesQt() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* traductor = new QTranslator(QCoreApplication::instance());
  // "qt" gathers the toolkit's catalogues (qtbase: dialogs and standard buttons). Spanish, not the
  // system's language: a file dialog with "Open" and "Cancel" in a program that speaks Spanish
  // would leave the certifier with two languages on one screen.
  if (traductor->load("qt_es", carpeta)) {
    QCoreApplication::installTranslator(traductor);
    return traductor;
  }
  delete traductor;
  return nullptr;
}

int EjecutaTalvo(int argc, char** argv) {
  Application->Initialize();
  Application->SetTitle("TALVO");
  CargaTraduccionesQt();
  if (!LeeLineaOrdenes(std::vector<std::string>(argv, argv + argc))) return 1;
  const std::string avisoModos = ModosDeArranque();
  if (!avisoModos.empty()) AvisoDeArranque(avisoModos);

  // The program folder, brought up to date from the data the build put beside the program.
  std::string error, aviso;
  if (!PreparaCarpetaPrograma(CarpetaProgramaPorDefecto(), DatosInstaladosJuntoA("/proc/self/exe"), error,
                              &aviso)) {
    Application->MessageBox("TALVO no puede arrancar: " + error, "AVISO", MB_OK | MB_ICONERROR);
    return 1;
  }
  if (!aviso.empty()) Application->MessageBox(aviso, "AVISO", MB_OK | MB_ICONWARNING);
  try {
    Application->CreateForm(&Form1);
    if (!Form1->ArranqueCorrecto()) {
      Application->DestroyForms();
      return 1;
    }
    Application->CreateForm(&FunBas);
    if (QGuiApplication::platformName() == "offscreen") {
      manejadorPrevio = qInstallMessageHandler(SinAvisosDeRaise);
      std::printf("TALVO en marcha sin pantalla (offscreen; Ctrl+C lo termina). Carpeta del programa: %s\n",
                  Form1->CarpetaPrograma.c_str());
      std::fflush(stdout);
    }
    Application->Run();
  } catch (const std::exception& excepcion) {
    Application->ShowException(excepcion);
  }
  Application->DestroyForms();
  return 0;
}
