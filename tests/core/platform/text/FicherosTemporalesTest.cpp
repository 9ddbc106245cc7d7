// The temporary files of whole-or-nothing writes: written through a link to the file it leads to,
// named to fit the folder whatever the target's name, held from their creation to their rename so
// that no clean-up takes a live write's file; and the folder lock that keeps two groups of renames
// apart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/platform/text/CarpetaPrueba.h"
#include "core/platform/text/Files.h"

namespace fs = std::filesystem;

namespace {

using pruebas::Escribe;
using pruebas::Lee;

// A folder of this file's tests.
class Carpeta : public pruebas::Carpeta {
 public:
  Carpeta() : pruebas::Carpeta("temporales") {}
};

// The clean-up's test of what a temporary file holds, for the tests of its names and locks.
bool CualquierContenido(std::string_view) { return true; }

// The names in a folder, links and hidden files included, sorted.
std::vector<std::string> Nombres(const std::string& carpeta) {
  std::vector<std::string> nombres;
  for (const auto& e : fs::directory_iterator(carpeta)) nombres.push_back(e.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

std::vector<std::string> Ocultos(const std::string& carpeta) {
  std::vector<std::string> ocultos;
  for (const std::string& n : Nombres(carpeta))
    if (n.starts_with(".")) ocultos.push_back(n);
  return ocultos;
}

// Runs `hijo` in a child process and gives its exit status (0 when it went well).
template <typename F>
int EnOtroProceso(F hijo) {
  const pid_t pid = ::fork();
  if (pid == 0) _exit(hijo());
  int estado = 0;
  ::waitpid(pid, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 100;
}

// What a write of `ruta` killed while it wrote leaves: its temporary file, held by nobody.
void DejaTemporalCortado(const std::string& ruta) {
  ASSERT_EQ(EnOtroProceso([&] {
              AtomicTextFile cortado;
              if (!cortado.Open(ruta)) return 1;
              cortado.WriteRaw("medio fichero");
              _exit(0);  // no destructor runs: the temporary file stays
            }),
            0)
      << ruta;
}

// A name is a symbolic link (to a file in another folder, relative, through another link, to a
// file not there yet): the write goes to the file it leads to, its temporary file beside that
// file, and the link stays as it was.
TEST(AtomicTextFile, AWriteThroughALinkWritesTheFileItLeadsToAndTheLinkStays) {
  Carpeta c;
  fs::create_directories(c / "trabajo");
  fs::create_directories(c / "nube");
  Escribe(c / "nube/casa.txt", "antiguo");
  Escribe(c / "nube/dos.txt", "antiguo");
  fs::create_symlink(c / "nube/casa.txt", c / "trabajo/casa.txt");
  fs::create_symlink("../nube/casa.txt", c / "trabajo/relativo.txt");
  fs::create_symlink("../nube/dos.txt", c / "trabajo/uno.txt");
  fs::create_symlink("uno.txt", c / "trabajo/dos.txt");
  fs::create_symlink("../nube/nuevo.txt", c / "trabajo/nuevo.txt");
  const struct {
    const char* enlace;
    const char* destino;
  } casos[] = {{"trabajo/casa.txt", "nube/casa.txt"},
               {"trabajo/relativo.txt", "nube/casa.txt"},
               {"trabajo/dos.txt", "nube/dos.txt"},
               {"trabajo/nuevo.txt", "nube/nuevo.txt"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.enlace);
    const fs::path apunta = fs::read_symlink(c / caso.enlace);
    const std::vector<std::string> trabajo = Nombres(c / "trabajo");
    AtomicTextFile f;
    ASSERT_TRUE(f.Open(c / caso.enlace)) << f.Error();
    EXPECT_TRUE(fs::equivalent(fs::path(f.Target()).parent_path(), c / "nube")) << f.Target();
    EXPECT_EQ(Ocultos(c / "nube").size(), 1u) << "the temporary file beside the file written";
    f.WriteRaw(std::string("nuevo ") + caso.enlace);
    ASSERT_TRUE(f.Commit()) << f.Error();
    EXPECT_EQ(Lee(c / caso.destino), std::string("nuevo ") + caso.enlace);
    ASSERT_TRUE(fs::is_symlink(c / caso.enlace));
    EXPECT_EQ(fs::read_symlink(c / caso.enlace), apunta);
    EXPECT_EQ(Nombres(c / "trabajo"), trabajo);
    EXPECT_EQ(Ocultos(c / "nube"), std::vector<std::string>{});
  }

  // Links that go round: nothing written, the reason said.
  fs::create_symlink("b.txt", c / "trabajo/a.txt");
  fs::create_symlink("a.txt", c / "trabajo/b.txt");
  AtomicTextFile bucle;
  EXPECT_FALSE(bucle.Open(c / "trabajo/a.txt"));
  EXPECT_NE(bucle.Error().find("demasiados enlaces"), std::string::npos) << bucle.Error();
  EXPECT_TRUE(fs::is_symlink(c / "trabajo/a.txt"));

  // A write cut short through the link left its temporary file beside the file written, and a
  // release that replaced links left one beside the link: both go, and only those.
  DejaTemporalCortado(c / "trabajo/casa.txt");
  Escribe(c / "trabajo/.casa.txt.talvo-Ab12Cd", "resto");
  Escribe(c / "nube/casa.txt.tmp-backup", "copia");
  EXPECT_EQ(Ocultos(c / "nube").size(), 1u);
  EXPECT_EQ(RemoveStaleTemporaries(c / "trabajo/casa.txt", CualquierContenido), 2);
  EXPECT_EQ(Ocultos(c / "nube"), std::vector<std::string>{});
  EXPECT_EQ(Ocultos(c / "trabajo"), std::vector<std::string>{});
  EXPECT_EQ(Lee(c / "nube/casa.txt.tmp-backup"), "copia");
}

// Named like a temporary file of the target is not enough: the clean-up takes only what begins
// as the caller's writes begin (whole, cut short, or empty), and leaves a file of any other content
// that a person or another program put there under such a name.
TEST(AtomicTextFile, TheCleanUpTakesOnlyFilesThatBeginAsTheWritesBegin) {
  Carpeta c;
  const std::string firma = "CABECERA\r\nlinea dos\r\n";
  const auto propio = [&](std::string_view inicio) { return BeginsAs(inicio, firma); };
  const struct {
    const char* nombre;
    std::string contenido;
    bool queda;
  } casos[] = {
      {".p.txt.talvo-Entero", firma + "y el resto", false},
      {".p.txt.talvo-Cortad", "CABECE", false},
      {".p.txt.talvo-Vacio0", "", false},
      {".p.txt.talvo-ABC123", "copia de Ana\r\n", true},
      {".p.txt.talvo-Casi00", "CABECERA\r\nlinea tres\r\n", true},
  };
  for (const auto& caso : casos) Escribe(c / caso.nombre, caso.contenido);
  EXPECT_EQ(RemoveStaleTemporaries(c / "p.txt", propio), 3);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(fs::exists(c / caso.nombre), caso.queda);
    if (caso.queda) {
      EXPECT_EQ(Lee(c / caso.nombre), caso.contenido);
    }
  }
}

// A leftover whose whole bytes the caller keeps (the one copy of something) stays through the
// clean-up; a write cut short is found without being moved, and finished under another name (its
// file renamed by hand since the cut).
TEST(AtomicTextFile, ALeftoverTheCallerKeepsStaysAndACutWriteIsFinishedUnderTheNameGiven) {
  Carpeta c;
  const std::string firma = "CABECERA\r\nlinea dos\r\n";
  const auto propio = [&](std::string_view inicio) { return BeginsAs(inicio, firma); };
  const auto esLaBuena = [](const std::string& bytes) { return bytes.ends_with("la buena\r\n"); };
  Escribe(c / ".p.txt.talvo-Buena0", firma + "la buena\r\n");
  Escribe(c / ".p.txt.talvo-Otra00", firma + "otra\r\n");
  EXPECT_EQ(RemoveStaleTemporaries(c / "p.txt", propio, esLaBuena), 1);
  EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{".p.txt.talvo-Buena0"});

  EXPECT_EQ(FindCutWrite(c / "p.txt", esLaBuena), c / ".p.txt.talvo-Buena0");
  EXPECT_EQ(FindCutWrite(c / "p.txt", [](const std::string&) { return false; }), "");
  EXPECT_EQ(Ocultos(c.Ruta()).size(), 1u) << "found, not moved";
  std::string terminado, error;
  ASSERT_TRUE(FinishCutWrite(c / "p.txt", esLaBuena, terminado, error, c / "q.txt")) << error;
  EXPECT_EQ(terminado, c / ".p.txt.talvo-Buena0");
  EXPECT_EQ(Lee(c / "q.txt"), firma + "la buena\r\n");
  EXPECT_FALSE(fs::exists(c / "p.txt"));
  EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});
}

// A write cut short put aside under a name of its own: the first name that nothing holds (a file, a
// link that leads nowhere, a folder), never replacing any, in the folder of the temporary file; a
// live writer's file is not taken; with no free name, or none that fits, it stays and says why.
TEST(AtomicTextFile, ACutWritePutAsideTakesTheFirstFreeNameAndReplacesNothing) {
  Carpeta c;
  const std::string firma = "CABECERA\r\nla buena\r\n";
  const auto esLaBuena = [&](const std::string& bytes) { return bytes == firma; };
  const auto nombres = [](int n, size_t) {
    return n > 4 ? std::string() : "p (" + std::to_string(n) + ").txt";
  };
  Escribe(c / ".p.txt.talvo-Buena0", firma);
  Escribe(c / "p (1).txt", "notas\n");
  fs::create_symlink(c / "nada", c / "p (2).txt");
  fs::create_directory(c / "p (3).txt");
  std::string temporal, movido, error;
  ASSERT_TRUE(MoveCutWriteAside(c / "p.txt", esLaBuena, nombres, temporal, movido, error)) << error;
  EXPECT_EQ(temporal, c / ".p.txt.talvo-Buena0");
  EXPECT_EQ(movido, c / "p (4).txt");
  EXPECT_EQ(Lee(c / "p (4).txt"), firma);
  EXPECT_EQ(Lee(c / "p (1).txt"), "notas\n");
  EXPECT_TRUE(fs::is_symlink(c / "p (2).txt"));
  EXPECT_FALSE(fs::exists(c / "nada")) << "nothing written through the link";
  EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});

  // Every name taken, no name that fits the folder, the temporary file held by its writer.
  Escribe(c / ".p.txt.talvo-Buena0", firma);
  EXPECT_FALSE(MoveCutWriteAside(c / "p.txt", esLaBuena, nombres, temporal, movido, error));
  EXPECT_EQ(temporal, c / ".p.txt.talvo-Buena0");
  EXPECT_EQ(movido, "");
  EXPECT_NE(error.find("el fichero ya existe"), std::string::npos) << error;
  const auto ninguno = [](int, size_t) { return std::string(); };
  EXPECT_FALSE(MoveCutWriteAside(c / "p.txt", esLaBuena, ninguno, temporal, movido, error));
  EXPECT_NE(error.find("demasiado largo"), std::string::npos) << error;
  {
    const int fd = ::open((c / ".p.txt.talvo-Buena0").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    fs::remove(c / "p (1).txt");
    EXPECT_FALSE(MoveCutWriteAside(c / "p.txt", esLaBuena, nombres, temporal, movido, error));
    EXPECT_EQ(temporal, "") << "a live writer's file is not taken";
    ::close(fd);
  }
  EXPECT_EQ(Lee(c / ".p.txt.talvo-Buena0"), firma);
  EXPECT_FALSE(fs::exists(c / "p (1).txt"));
}

// Names of every length up to the 255 bytes a folder takes (letters of two bytes too): each is
// written under its own name, its temporary file fits, and the clean-up of one name never takes
// the temporary file of another, however much of their names they share.
TEST(AtomicTextFile, TheTemporaryNameFitsTheFolderWhateverTheNameLength) {
  Carpeta c;
  // `bytes` bytes: `inicio`, then `relleno` as often as it fits, "x" up to the length, `final`, ".txt".
  const auto nombre = [](size_t bytes, const std::string& inicio, const std::string& relleno, char final) {
    std::string n = inicio;
    while (n.size() + relleno.size() + 5 <= bytes) n += relleno;
    n.append(bytes - 5 - n.size(), 'x');
    return n + final + ".txt";
  };
  std::vector<std::string> nombres;
  for (const size_t bytes : {1u + 4u, 200u, 240u, 241u, 242u, 244u, 250u, 254u, 255u})
    nombres.push_back(nombre(bytes, "", "a", 'a'));
  // Two-byte letters, cut where the short form of the name ends, either side of a letter.
  for (const char* inicio : {"", "a"}) nombres.push_back(nombre(255, inicio, "ñ", 'a'));
  for (const std::string& n : nombres) {
    SCOPED_TRACE(std::to_string(n.size()) + " bytes");
    AtomicTextFile f;
    ASSERT_TRUE(f.Open(c / n)) << f.Error();
    const std::vector<std::string> ocultos = Ocultos(c.Ruta());
    ASSERT_EQ(ocultos.size(), 1u);
    EXPECT_LE(ocultos[0].size(), 255u);
    EXPECT_NE(ocultos[0].find(".talvo"), std::string::npos) << ocultos[0];
    f.WriteRaw(n);
    ASSERT_TRUE(f.Commit()) << f.Error();
    EXPECT_EQ(Lee(c / n), n);
    EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});
  }

  // Two long names that differ only at their end, and one of 241 bytes (the longest whose
  // temporary file keeps the whole name) that shares their beginning.
  const std::string uno = nombre(255, "", "a", '1'), dos = nombre(255, "", "a", '2');
  const std::string corto = nombre(241, "", "a", 'a');
  for (const std::string& n : {uno, dos, corto}) DejaTemporalCortado(c / n);
  ASSERT_EQ(Ocultos(c.Ruta()).size(), 3u);
  for (const std::string& n : {uno, dos, corto}) {
    const size_t antes = Ocultos(c.Ruta()).size();
    EXPECT_EQ(RemoveStaleTemporaries(c / n, CualquierContenido), 1) << n.size();
    EXPECT_EQ(Ocultos(c.Ruta()).size(), antes - 1);
  }
  // A name longer than the folder takes is refused before anything is created.
  AtomicTextFile largo;
  EXPECT_FALSE(largo.Open(c / nombre(256, "", "a", 'a')));
  EXPECT_NE(largo.Error().find("demasiado largo"), std::string::npos) << largo.Error();
  EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});
}

// At each step of a write, from the creation of its temporary file to its rename, the write holds
// the file: nobody else can take its lock, and the clean-up leaves it.
std::string g_carpetaPasos;
std::vector<std::string> g_pasosVistos;
int MiraElTemporal(WriteStep paso, const std::string& destino) {
  const char* nombres[] = {"crear",     "escribir", "sincronizar",
                           "renombrar", "borrar",   "sincronizar la carpeta"};
  const std::vector<std::string> ocultos = Ocultos(g_carpetaPasos);
  std::string visto = nombres[static_cast<int>(paso)];
  if (ocultos.size() == 1) {
    const int fd = ::open((g_carpetaPasos + "/" + ocultos[0]).c_str(), O_RDONLY);
    const bool libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    visto += libre ? ": libre" : ": tomado";
    if (RemoveStaleTemporaries(destino, CualquierContenido) != 0) visto += ", borrado";
  }
  g_pasosVistos.push_back(visto);
  return 0;
}

TEST(AtomicTextFile, TheTemporaryIsHeldFromItsCreationToItsRename) {
  Carpeta c;
  g_carpetaPasos = c.Ruta();
  g_pasosVistos.clear();
  SetWriteStepHook(MiraElTemporal);
  AtomicTextFile f;
  const bool abierto = f.Open(c / "p.txt");
  f.WriteRaw("uno");
  f.WriteRaw("dos");
  const bool hecho = f.Commit();
  SetWriteStepHook(nullptr);
  ASSERT_TRUE(abierto && hecho) << f.Error();
  EXPECT_EQ(g_pasosVistos,
            (std::vector<std::string>{"crear", "escribir: tomado", "escribir: tomado", "sincronizar: tomado",
                                      "renombrar: tomado", "sincronizar la carpeta"}));
  EXPECT_EQ(Lee(c / "p.txt"), "unodos");
  EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});
}

// A clean-up of the same file running all the time beside a writer (another window opening the
// project, another save starting): every write goes through, and nothing is left.
TEST(AtomicTextFile, ACleanUpRunningAllTheTimeNeverTakesALiveWritersFile) {
  Carpeta c;
  const std::string ruta = c / "p.txt";
  constexpr int kEscrituras = 150;
  const pid_t limpiador = ::fork();
  if (limpiador == 0) {
    for (;;) RemoveStaleTemporaries(ruta, CualquierContenido);
  }
  const int fallos = EnOtroProceso([&] {
    int f = 0;
    for (int i = 0; i < kEscrituras; ++i) {
      AtomicTextFile escritura;
      if (!escritura.Open(ruta)) {
        ++f;
        continue;
      }
      escritura.WriteRaw(std::to_string(i));
      if (!escritura.Commit()) ++f;
    }
    return std::min(f, 99);
  });
  ::kill(limpiador, SIGKILL);
  ::waitpid(limpiador, nullptr, 0);
  EXPECT_EQ(fallos, 0) << "writes that failed of " << kEscrituras;
  EXPECT_EQ(Lee(ruta), std::to_string(kEscrituras - 1));
  EXPECT_EQ(Nombres(c.Ruta()), std::vector<std::string>{"p.txt"});
}

// One holder of a folder keeps the others out, for as long as it holds it and no longer; readers
// share it. The message names the folder.
TEST(FolderLock, AnExclusiveHolderKeepsTheOthersOutUntilItLetsGo) {
  Carpeta c;
  fs::create_directories(c / "a");
  fs::create_directories(c / "b");
  fs::create_symlink(c / "b/p.txt", c / "a/enlace.txt");
  const auto intenta = [&](FolderLock::Mode modo, const std::vector<std::string>& ficheros) {
    return EnOtroProceso([&] {
      FolderLock otro;
      std::string error;
      if (otro.Lock(ficheros, modo, error, 50)) return 0;
      return error.find("La carpeta ") == 0 && error.find("otro programa") != std::string::npos ? 1 : 2;
    });
  };
  using Modo = FolderLock::Mode;
  std::string error;
  {
    // Through the link, the folder of the file it leads to is held.
    FolderLock guardado;
    ASSERT_TRUE(
        guardado.Lock({c / "a/enlace.txt", c / "a/enlace.txt", c / "no/existe.txt"}, Modo::Exclusive, error));
    EXPECT_EQ(intenta(Modo::Shared, {c / "b/q.txt"}), 1);
    EXPECT_EQ(intenta(Modo::Exclusive, {c / "a/x.txt", c / "b/q.txt"}), 1);
    EXPECT_EQ(intenta(Modo::Exclusive, {c / "a/x.txt"}), 0) << "a folder it does not hold";
    guardado.Unlock();
    EXPECT_EQ(intenta(Modo::Exclusive, {c / "b/q.txt"}), 0);
  }
  FolderLock lectura;
  ASSERT_TRUE(lectura.Lock({c / "b/p.txt"}, Modo::Shared, error));
  EXPECT_EQ(intenta(Modo::Shared, {c / "b/p.txt"}), 0);
  EXPECT_EQ(intenta(Modo::Exclusive, {c / "b/p.txt"}), 1);
}

}  // namespace
