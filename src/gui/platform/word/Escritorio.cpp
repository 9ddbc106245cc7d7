#include "gui/platform/word/Escritorio.h"

#include <QProcess>
#include <QStringList>

#include "core/platform/text/Cp1252.h"

namespace word {

namespace {

constexpr int kEsperaConsulta = 5000;  // ms: the query only reads the desktop's settings
constexpr int kEsperaApertura = 4000;  // ms: long enough for an opener to fail, short for a user

}  // namespace

ResultadoOrden EjecutaConEspera(const std::string& programa, const std::vector<std::string>& argumentos,
                                int esperaMs) {
  QStringList args;
  for (const std::string& a : argumentos) args << QString::fromStdString(a);
  // Not owned by any object: a program still running after the wait goes on running, and its
  // process object is freed when it ends.
  auto* p = new QProcess;
  p->setProcessChannelMode(QProcess::SeparateChannels);
  p->setStandardInputFile(QProcess::nullDevice());
  p->start(QString::fromStdString(programa), args);
  ResultadoOrden r;
  if (!p->waitForStarted(esperaMs)) {
    delete p;
    return r;
  }
  r.Iniciada = true;
  if (!p->waitForFinished(esperaMs)) {
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    return r;
  }
  r.Terminada = true;
  if (p->exitStatus() == QProcess::NormalExit) r.Codigo = p->exitCode();
  r.Salida = p->readAllStandardOutput().toStdString();
  delete p;
  return r;
}

bool AbreConAplicacion(const std::string& ruta, const EjecutaOrden& ejecuta) {
  const ResultadoOrden consulta = ejecuta("xdg-mime", {"query", "default", kTipoDocx}, kEsperaConsulta);
  if (consulta.Terminada && consulta.Codigo == 0 &&
      consulta.Salida.find_first_not_of(" \t\r\n") == std::string::npos) {
    return false;
  }
  // A path that is not UTF-8 (a folder named in Windows-1252) does not survive the way to the
  // opener as text: it is given as a file URL, whose escapes carry its very bytes.
  const std::string abre =
      LenientUtf8(ruta) == ruta
          ? ruta
          : "file://" + QByteArray::fromStdString(ruta).toPercentEncoding("/").toStdString();
  const ResultadoOrden apertura = ejecuta("xdg-open", {abre}, kEsperaApertura);
  if (!apertura.Iniciada) return false;
  return !apertura.Terminada || apertura.Codigo == 0;
}

}  // namespace word
