// Opening a written document with the desktop's application: what the desktop answers decides
// (an application set for .docx, the opener's exit code, an opener still running), commands run
// for real, and a machine with no application for .docx, which must be told apart from success.
#include "gui/platform/word/Escritorio.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

namespace {

using word::ResultadoOrden;

ResultadoOrden NoIniciada() { return {}; }
ResultadoOrden Termina(int codigo, const std::string& salida = "") { return {true, true, codigo, salida}; }
ResultadoOrden SigueAbierta() { return {true, false, -1, ""}; }

TEST(Escritorio, TheDesktopsAnswersDecideWhetherTheDocumentWasOpened) {
  struct Caso {
    const char* nombre;
    ResultadoOrden consulta;                 // xdg-mime query default
    std::optional<ResultadoOrden> apertura;  // xdg-open; none: it must not be run
    bool abierto;
  };
  const Caso casos[] = {
      {"no application set", Termina(0, "\n"), std::nullopt, false},
      {"application set, opener ends well", Termina(0, "libreoffice-writer.desktop\n"), Termina(0), true},
      {"application set, opener fails", Termina(0, "libreoffice-writer.desktop\n"), Termina(3), false},
      {"opener runs the application itself", Termina(0, "writer.desktop\n"), SigueAbierta(), true},
      {"opener killed", Termina(0, "writer.desktop\n"), ResultadoOrden{true, true, -1, ""}, false},
      {"no xdg-mime, opener ends well", NoIniciada(), Termina(0), true},
      {"no xdg-mime, no opener", NoIniciada(), NoIniciada(), false},
      {"query fails, opener fails", Termina(1), Termina(4), false},
      {"query still running, opener ends well", SigueAbierta(), Termina(0), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<std::string> ordenes;
    auto ejecuta = [&](const std::string& programa, const std::vector<std::string>& args, int espera) {
      EXPECT_GT(espera, 0);
      std::string orden = programa;
      for (const std::string& a : args) orden += " " + a;
      ordenes.push_back(orden);
      if (programa == "xdg-mime") return c.consulta;
      EXPECT_TRUE(c.apertura.has_value()) << "the opener was run";
      return c.apertura.value_or(NoIniciada());
    };
    EXPECT_EQ(word::AbreConAplicacion("/home/ana/obras/casa-certificado.docx", ejecuta), c.abierto);
    ASSERT_GE(ordenes.size(), 1u);
    EXPECT_EQ(ordenes[0], std::string("xdg-mime query default ") + word::kTipoDocx);
    if (c.apertura) {
      ASSERT_EQ(ordenes.size(), 2u);
      EXPECT_EQ(ordenes[1], "xdg-open /home/ana/obras/casa-certificado.docx");
    } else {
      EXPECT_EQ(ordenes.size(), 1u);
    }
  }
}

// A document in a folder named in Windows-1252 is given to the opener as a file URL whose escapes
// hold its bytes: as text, the name would reach the opener as another folder's.
TEST(Escritorio, APathThatIsNotUtf8ReachesTheOpenerAsAFileUrl) {
  std::vector<std::string> abiertos;
  auto ejecuta = [&](const std::string& programa, const std::vector<std::string>& args, int) {
    if (programa == "xdg-open") abiertos.insert(abiertos.end(), args.begin(), args.end());
    return ResultadoOrden{true, true, 0, "writer.desktop\n"};
  };
  EXPECT_TRUE(word::AbreConAplicacion("/home/ana/Pe\xF1" "a nueva/casa-certificado.docx", ejecuta));
  EXPECT_TRUE(word::AbreConAplicacion("/home/ana/Peña/casa-certificado.docx", ejecuta));
  EXPECT_EQ(abiertos, (std::vector<std::string>{"file:///home/ana/Pe%F1a%20nueva/casa-certificado.docx",
                                                "/home/ana/Peña/casa-certificado.docx"}));
}

TEST(Escritorio, CommandsRunForReal) {
  const ResultadoOrden fin = word::EjecutaConEspera("sh", {"-c", "echo hola; exit 3"}, 10000);
  EXPECT_TRUE(fin.Iniciada);
  EXPECT_TRUE(fin.Terminada);
  EXPECT_EQ(fin.Codigo, 3);
  EXPECT_EQ(fin.Salida, "hola\n");
  EXPECT_FALSE(word::EjecutaConEspera("talvo-no-existe-este-programa", {}, 1000).Iniciada);
  // Still running when the wait is over: reported so, and left running.
  const ResultadoOrden sigue = word::EjecutaConEspera("sleep", {"3"}, 50);
  EXPECT_TRUE(sigue.Iniciada);
  EXPECT_FALSE(sigue.Terminada);
}

// The desktop's settings replaced by empty folders, as on a machine where no application handles
// .docx documents; put back at the end.
class EscritorioVacio : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vacia_.isValid());
    for (const char* v : {"XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
      Cambia(v, vacia_.path().toStdString());
    for (const char* v : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                          "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID"})
      Cambia(v, std::nullopt);
  }
  void TearDown() override {
    for (const auto& [v, antes] : antes_) {
      if (antes) {
        setenv(v.c_str(), antes->c_str(), 1);
      } else {
        unsetenv(v.c_str());
      }
    }
  }
  void Cambia(const char* variable, const std::optional<std::string>& valor) {
    const char* antes = std::getenv(variable);
    antes_[variable] = antes ? std::optional<std::string>(antes) : std::nullopt;
    if (valor) {
      setenv(variable, valor->c_str(), 1);
    } else {
      unsetenv(variable);
    }
  }
  QTemporaryDir vacia_;
  std::map<std::string, std::optional<std::string>> antes_;
};

TEST_F(EscritorioVacio, NoApplicationForDocxIsNoSuccess) {
  if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) GTEST_SKIP() << "xdg-utils no está instalado";
  QTemporaryDir carpeta;
  const std::string ruta = carpeta.path().toStdString() + "/casa-certificado.docx";
  std::ofstream(ruta) << "documento";
  std::vector<std::string> ordenes;
  auto ejecuta = [&](const std::string& programa, const std::vector<std::string>& args, int espera) {
    ordenes.push_back(programa);
    return word::EjecutaConEspera(programa, args, espera);
  };
  EXPECT_FALSE(word::AbreConAplicacion(ruta, ejecuta));
  EXPECT_EQ(ordenes, std::vector<std::string>{"xdg-mime"}) << "nothing was started to open it";
}

}  // namespace
