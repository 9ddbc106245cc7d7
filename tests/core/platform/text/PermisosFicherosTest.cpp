// What a whole-or-nothing write keeps of the file it replaces (its mode, group, owner and access
// list), what a new file gets (the umask, the folder's default access list), and the names it does
// not replace at all (pipes, devices, sockets, read-only files, another user's file in a folder
// with the sticky bit), each refused with its reason and left as it was.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/platform/UsuarioCorriente.h"
#include "core/platform/text/CarpetaPrueba.h"
#include "core/platform/text/Files.h"

namespace fs = std::filesystem;

namespace {

using pruebas::Escribe;
using pruebas::Lee;

// A folder of this file's tests.
class Carpeta : public pruebas::Carpeta {
 public:
  Carpeta() : pruebas::Carpeta("permisos") {}
};

struct stat Datos(const std::string& ruta) {
  struct stat d {};
  ::lstat(ruta.c_str(), &d);
  return d;
}

mode_t Modo(const std::string& ruta) { return Datos(ruta).st_mode & 07777; }

std::string Octal(mode_t modo) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%04o", static_cast<unsigned>(modo));
  return texto;
}

// The file's access list as the system keeps it; "" for none.
std::string Acl(const std::string& ruta) {
  char bytes[1024];
  const ssize_t n = ::lgetxattr(ruta.c_str(), "system.posix_acl_access", bytes, sizeof bytes);
  return n > 0 ? std::string(bytes, static_cast<size_t>(n)) : "";
}

// The access list as getfacl prints it, without its comment lines.
std::string Getfacl(const std::string& ruta) {
  const std::string salida = ruta + ".getfacl";
  if (std::system(("getfacl -cp '" + ruta + "' > '" + salida + "' 2>/dev/null").c_str()) != 0) return "";
  const std::string texto = Lee(salida);
  fs::remove(salida);
  return texto;
}

// setfacl with `opciones`; false when the file system (or the system) has no access lists.
bool Setfacl(const std::string& opciones, const std::string& ruta) {
  return std::system(("setfacl " + opciones + " '" + ruta + "' 2>/dev/null").c_str()) == 0;
}

std::vector<std::string> Ocultos(const std::string& carpeta) {
  std::vector<std::string> ocultos;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().filename().string());
  return ocultos;
}

// Writes `texto` to `ruta` whole; "" when it went well, the error otherwise.
std::string Guarda(const std::string& ruta, const std::string& texto) {
  AtomicTextFile f;
  if (!f.Open(ruta)) return f.Error();
  f.WriteRaw(texto);
  return f.Commit() ? "" : f.Error();
}

// The mode and access list of the write's temporary file when its first bytes go in.
std::string g_carpetaVista;
std::string g_vistoAlEscribir;
int MiraElTemporal(WriteStep paso, const std::string&) {
  if (paso != WriteStep::Write || !g_vistoAlEscribir.empty()) return 0;
  const std::vector<std::string> ocultos = Ocultos(g_carpetaVista);
  if (ocultos.size() != 1) return 0;
  const std::string temporal = g_carpetaVista + "/" + ocultos[0];
  g_vistoAlEscribir =
      Octal(Modo(temporal)) + " " + std::to_string(Datos(temporal).st_gid) + " " + Acl(temporal);
  return 0;
}

// A file's mode, however open or closed, is the mode of the file that replaces it; and its
// temporary file has that mode before anything is written into it, so the content is never open
// to more users than the file replaced.
TEST(PermisosFicheros, AReplacedFileKeepsItsModeAndItsTemporaryNeverHasMore) {
  Carpeta c;
  g_carpetaVista = c.Ruta();
  for (const mode_t modo : {0600, 0640, 0644, 0660, 0664, 0604, 0666, 0200, 02640}) {
    SCOPED_TRACE(Octal(modo));
    const std::string ruta = c / "casa.txt";
    Escribe(ruta, "antiguo");
    ASSERT_EQ(::chmod(ruta.c_str(), modo), 0);
    g_vistoAlEscribir.clear();
    SetWriteStepHook(MiraElTemporal);
    const std::string error = Guarda(ruta, "nuevo");
    SetWriteStepHook(nullptr);
    ASSERT_EQ(error, "");
    EXPECT_EQ(Lee(ruta), "nuevo");
    EXPECT_EQ(Octal(Modo(ruta)), Octal(modo));
    EXPECT_EQ(g_vistoAlEscribir, Octal(modo) + " " + std::to_string(Datos(ruta).st_gid) + " ");
    EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});
    fs::remove(ruta);
  }
}

// A new file gets what the user's umask gives any new file: a user whose umask is 077 keeps new
// projects private.
TEST(PermisosFicheros, ANewFileGetsWhatTheUmaskGives) {
  Carpeta c;
  const mode_t antes = ::umask(022);
  for (const mode_t mascara : {077, 027, 022, 002}) {
    SCOPED_TRACE(Octal(mascara));
    ::umask(mascara);
    const std::string ruta = c / ("nuevo" + Octal(mascara) + ".txt");
    EXPECT_EQ(Guarda(ruta, "nuevo"), "");
    EXPECT_EQ(Octal(Modo(ruta)), Octal(0666 & ~mascara));
  }
  ::umask(antes);
}

// As the administrator, the file keeps its owner and group, whoever they are.
TEST(PermisosFicheros, TheAdministratorKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator may give a file to another user";
  Carpeta c;
  const std::string ruta = c / "ajeno.txt";
  Escribe(ruta, "antiguo");
  ASSERT_EQ(::chown(ruta.c_str(), 54321, 12345), 0);
  ASSERT_EQ(::chmod(ruta.c_str(), 0640), 0);
  ASSERT_EQ(Guarda(ruta, "nuevo"), "");
  EXPECT_EQ(Datos(ruta).st_uid, 54321u);
  EXPECT_EQ(Datos(ruta).st_gid, 12345u);
  EXPECT_EQ(Octal(Modo(ruta)), "0640");
}

// An ordinary user keeps the group where they belong to it; where they do not (a file another
// user gave to a group of theirs), the user's own group gets no more than the old file gave to
// everybody else.
TEST(PermisosFicheros, AGroupTheUserMayNotGiveGetsNoMoreThanOthersHad) {
  const auto nadie = pruebas::Nadie();
  if (!nadie) GTEST_SKIP() << "needs the administrator, to become an ordinary user";
  Carpeta c;
  ASSERT_EQ(::chown(c.Ruta().c_str(), nadie->Uid, nadie->Gid), 0);
  const struct {
    gid_t grupo;
    mode_t antes;
    mode_t despues;
  } casos[] = {
      {nadie->Gid, 0640, 0640}, {nadie->Gid, 0664, 0664}, {12345, 0640, 0600},
      {12345, 0664, 0644},      {12345, 0666, 0666},      {12345, 02660, 0600},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.grupo) + " " + Octal(caso.antes));
    const std::string ruta = c / "casa.txt";
    Escribe(ruta, "antiguo");
    ASSERT_EQ(::chown(ruta.c_str(), nadie->Uid, caso.grupo), 0);
    ASSERT_EQ(::chmod(ruta.c_str(), caso.antes), 0);
    EXPECT_EQ(pruebas::ComoUsuario(*nadie, [&] { return Guarda(ruta, "nuevo"); }), "");
    EXPECT_EQ(Lee(ruta), "nuevo");
    EXPECT_EQ(Datos(ruta).st_gid, nadie->Gid);
    EXPECT_EQ(Octal(Modo(ruta)), Octal(caso.despues));
    fs::remove(ruta);
  }
}

// The access list stays (a colleague given the right to read a private project keeps it); a file
// without one gets none from the folder's default list; a new file gets the folder's default.
TEST(PermisosFicheros, TheAccessListIsKeptAndANewFileGetsTheFoldersDefault) {
  Carpeta c;
  const std::string con = c / "con.txt", sin = c / "sin.txt";
  Escribe(con, "antiguo");
  Escribe(sin, "antiguo");
  ASSERT_EQ(::chmod(con.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(sin.c_str(), 0640), 0);
  if (!Setfacl("-m u:daemon:rw,g:adm:r", con)) GTEST_SKIP() << "no access lists on " << c.Ruta();
  const std::string lista = Acl(con), impresa = Getfacl(con);
  ASSERT_NE(lista, "");
  ASSERT_NE(impresa.find("user:daemon:rw-"), std::string::npos) << impresa;
  ASSERT_TRUE(Setfacl("-d -m u:daemon:rw", c.Ruta()));

  ASSERT_EQ(Guarda(con, "nuevo"), "");
  EXPECT_EQ(Acl(con), lista);
  EXPECT_EQ(Getfacl(con), impresa);
  EXPECT_EQ(Octal(Modo(con)), "0660") << "the mask of the list";

  ASSERT_EQ(Guarda(sin, "nuevo"), "");
  EXPECT_EQ(Acl(sin), "") << Getfacl(sin);
  EXPECT_EQ(Octal(Modo(sin)), "0640");

  const std::string nuevo = c / "nuevo.txt";
  ASSERT_EQ(Guarda(nuevo, "nuevo"), "");
  EXPECT_NE(Getfacl(nuevo).find("user:daemon:rw-"), std::string::npos) << Getfacl(nuevo);

  // A group the user may not give: the list's entry of the file's group gets no more than others.
  const auto nadie = pruebas::Nadie();
  if (!nadie) return;
  ASSERT_TRUE(Setfacl("-k", c.Ruta()));
  ASSERT_EQ(::chown(c.Ruta().c_str(), nadie->Uid, nadie->Gid), 0);
  const std::string ajeno = c / "grupo.txt";
  Escribe(ajeno, "antiguo");
  ASSERT_EQ(::chown(ajeno.c_str(), nadie->Uid, 12345), 0);
  ASSERT_TRUE(Setfacl("--set u::rw,g::rw,o::r,u:daemon:rw,m::rw", ajeno));
  EXPECT_EQ(pruebas::ComoUsuario(*nadie, [&] { return Guarda(ajeno, "nuevo"); }), "");
  EXPECT_EQ(Lee(ajeno), "nuevo");
  EXPECT_EQ(Datos(ajeno).st_gid, nadie->Gid);
  const std::string despues = Getfacl(ajeno);
  EXPECT_NE(despues.find("user:daemon:rw-"), std::string::npos) << despues;
  EXPECT_NE(despues.find("group::r--"), std::string::npos) << despues;
  EXPECT_NE(despues.find("other::r--"), std::string::npos) << despues;
}

// Names the write does not replace, directly and through a link: each is refused with its reason
// before anything is created, and stays what it was.
TEST(PermisosFicheros, PipesDevicesSocketsAndReadOnlyFilesAreRefusedAndStay) {
  Carpeta c;
  ASSERT_EQ(::mkfifo((c / "tuberia.txt").c_str(), 0644), 0);
  const int conector = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un direccion{};
  direccion.sun_family = AF_UNIX;
  const std::string socket = c / "socket.txt";
  ASSERT_LT(socket.size(), sizeof direccion.sun_path);
  std::snprintf(direccion.sun_path, sizeof direccion.sun_path, "%s", socket.c_str());
  ASSERT_EQ(::bind(conector, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
  Escribe(c / "protegido.txt", "protegido");
  ASSERT_EQ(::chmod((c / "protegido.txt").c_str(), 0444), 0);
  const bool dispositivo = ::mknod((c / "dispositivo.txt").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  fs::create_symlink("/dev/null", c / "nulo.txt");
  struct Caso {
    std::string nombre;
    Refusal negativa;
    const char* motivo;
  };
  std::vector<Caso> casos = {
      {"tuberia.txt", Refusal::NotAFile, "es una tubería con nombre (FIFO), no un fichero"},
      {"socket.txt", Refusal::NotAFile, "es un socket, no un fichero"},
      {"nulo.txt", Refusal::NotAFile, "es un dispositivo, no un fichero"},
      {"protegido.txt", Refusal::ReadOnly, "es de solo lectura"},
  };
  if (dispositivo)
    casos.push_back({"dispositivo.txt", Refusal::NotAFile, "es un dispositivo, no un fichero"});
  for (const Caso& caso : std::vector<Caso>(casos)) {
    if (caso.nombre == "nulo.txt") continue;  // a link already
    fs::create_symlink(caso.nombre, c / ("enlace-" + caso.nombre));
    casos.push_back({"enlace-" + caso.nombre, caso.negativa, caso.motivo});
  }
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::string ruta = c / caso.nombre;
    const struct stat antes = Datos(FileBehindLinks(ruta));
    AtomicTextFile f;
    EXPECT_FALSE(f.Open(ruta));
    EXPECT_EQ(f.Refused(), caso.negativa);
    EXPECT_EQ(f.Reason(), caso.motivo);
    EXPECT_TRUE(f.Error().starts_with("No se pudo guardar el fichero " + ruta)) << f.Error();
    std::string motivo;
    EXPECT_EQ(RefusalToReplace(ruta, motivo), caso.negativa);
    EXPECT_EQ(motivo, caso.motivo);
    const struct stat despues = Datos(FileBehindLinks(ruta));
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(despues.st_mode, antes.st_mode);
    EXPECT_EQ(fs::is_symlink(ruta), caso.nombre.starts_with("enlace-") || caso.nombre == "nulo.txt");
    EXPECT_EQ(Ocultos(c.Ruta()), std::vector<std::string>{});
  }
  ::close(conector);
  EXPECT_EQ(Lee(c / "protegido.txt"), "protegido");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  if (!dispositivo) GTEST_SKIP() << "the device node needs the administrator (mknod)";
}

// As an ordinary user: a file they may not write (their own, made read-only; another user's
// without the right, said to be that user's, whose protection this one cannot remove) is refused
// and stays; another user's file in a folder with the sticky bit, which the rename could not
// replace, is refused before anything is created; the user's own file there is written.
TEST(PermisosFicheros, AnOrdinaryUserIsRefusedWhatTheyMayNotReplace) {
  const auto nadie = pruebas::Nadie();
  if (!nadie) GTEST_SKIP() << "needs the administrator, to become an ordinary user";
  Carpeta c;
  fs::create_directories(c / "propia");
  fs::create_directories(c / "compartida");
  ASSERT_EQ(::chown((c / "propia").c_str(), nadie->Uid, nadie->Gid), 0);
  ASSERT_EQ(::chmod((c / "compartida").c_str(), 01777), 0);
  const auto fichero = [&](const std::string& nombre, uid_t dueno, mode_t modo) {
    Escribe(c / nombre, "antiguo");
    ASSERT_EQ(::chown((c / nombre).c_str(), dueno, dueno == nadie->Uid ? nadie->Gid : 0), 0);
    ASSERT_EQ(::chmod((c / nombre).c_str(), modo), 0);
  };
  fichero("propia/protegido.txt", nadie->Uid, 0444);
  fichero("propia/ajeno.txt", 0, 0644);
  fichero("propia/ajeno-protegido.txt", 0, 0444);
  fichero("propia/sin-nombre.txt", 54321, 0644);
  fichero("compartida/ajeno.txt", 54321, 0666);
  fichero("compartida/suyo.txt", nadie->Uid, 0644);
  const std::string otroUsuario =
      "es de otro usuario, y en esta carpeta cada usuario solo puede reemplazar o borrar sus propios "
      "ficheros";
  const struct {
    const char* nombre;
    std::string esperado;
  } casos[] = {
      {"propia/protegido.txt",
       "No se pudo guardar el fichero " + c / "propia/protegido.txt" + ": es de solo lectura"},
      {"propia/ajeno.txt", "No se pudo guardar el fichero " + c / "propia/ajeno.txt" +
                               ": es de otro usuario (root), y usted no tiene permiso para escribir en él"},
      {"propia/ajeno-protegido.txt",
       "No se pudo guardar el fichero " + c / "propia/ajeno-protegido.txt" +
           ": es de otro usuario (root), y usted no tiene permiso para escribir en él"},
      {"propia/sin-nombre.txt",
       "No se pudo guardar el fichero " + c / "propia/sin-nombre.txt" +
           ": es de otro usuario (número 54321), y usted no tiene permiso para escribir en él"},
      {"compartida/ajeno.txt",
       "No se pudo guardar el fichero " + c / "compartida/ajeno.txt" + ": " + otroUsuario},
      {"compartida/suyo.txt", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::string ruta = c / caso.nombre;
    const struct stat antes = Datos(ruta);
    EXPECT_EQ(pruebas::ComoUsuario(*nadie, [&] { return Guarda(ruta, "nuevo"); }), caso.esperado);
    if (caso.esperado.empty()) {
      EXPECT_EQ(Lee(ruta), "nuevo");
      continue;
    }
    EXPECT_EQ(Lee(ruta), "antiguo");
    EXPECT_EQ(Datos(ruta).st_ino, antes.st_ino);
    EXPECT_EQ(Datos(ruta).st_mode, antes.st_mode);
    EXPECT_EQ(Ocultos(fs::path(ruta).parent_path()), std::vector<std::string>{});
  }
}

}  // namespace
