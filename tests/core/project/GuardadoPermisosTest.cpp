// A save keeps what the user set on the project's files: a private project stays private, a
// project made read-only is not replaced, a name that is no file (a pipe, a device, directly or
// through a link) is not turned into one, and a save that could see a later rename would fail
// (another user's companion in a shared folder) says so before it changes anything. A save that
// stops half way names the file behind a link and the way out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/UsuarioCorriente.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

using pruebas::Marca;

mode_t Modo(const std::string& ruta) {
  struct stat d {};
  ::lstat(ruta.c_str(), &d);
  return d.st_mode & 07777;
}

// What a name is now: its kind, mode, inode and (for a file) bytes, to tell that nothing changed.
std::string Estado(const std::string& ruta) {
  struct stat d {};
  if (::lstat(ruta.c_str(), &d) != 0) return "nada";
  std::string estado = std::to_string(d.st_mode) + " " + std::to_string(d.st_ino);
  if (S_ISLNK(d.st_mode)) return estado + " -> " + fs::read_symlink(ruta).string();
  if (S_ISREG(d.st_mode)) estado += " " + pruebas::LeeBytes(ruta);
  return estado;
}

std::vector<std::string> Ocultos(const std::string& carpeta) {
  std::vector<std::string> ocultos;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().filename().string());
  return ocultos;
}

// The save of `gestor` as `ruta`: its result, and the text of its one box ("" when none).
std::pair<EstadoGuardado, std::string> Guarda(GestorEdifActivo& gestor, const std::string& ruta) {
  ScopedMessageRecorder mensajes;
  const ResultadoGuardado r = GuardaProyecto(gestor, ruta, pruebas::Fecha());
  std::string texto;
  for (const ShownMessage& m : mensajes.Messages()) texto += (texto.empty() ? "" : "\n----\n") + m.text;
  return {r.Estado, texto};
}

// A private project (0600) and a companion shared with the group (0640) keep their modes through
// a save; under umask 077 a new project is readable by nobody else.
TEST(GuardadoPermisos, APrivateProjectStaysPrivateAndANewOneFollowsTheUmask) {
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(Guarda(gestor, base).first, EstadoGuardado::Guardado);
  ASSERT_EQ(::chmod(base.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(companero.c_str(), 0640), 0);
  for (int vez = 0; vez < 2; ++vez) {
    const auto [estado, texto] = Guarda(gestor, base);
    ASSERT_EQ(estado, EstadoGuardado::Guardado) << texto;
    EXPECT_EQ(Modo(base), 0600u);
    EXPECT_EQ(Modo(companero), 0640u);
  }

  const mode_t antes = ::umask(077);
  const auto [estado, texto] = Guarda(gestor, carpeta / "nuevo.txt");
  ::umask(antes);
  ASSERT_EQ(estado, EstadoGuardado::Guardado) << texto;
  EXPECT_EQ(Modo(carpeta / "nuevo.txt"), 0600u);
  EXPECT_EQ(Modo(carpeta / "nuevo_M.txt"), 0600u);
}

// The improved building of a private project, saved for the first time, is as private as the base
// file, whatever the umask; through a link to the base alone too, where it goes beside the base's
// own file.
TEST(GuardadoPermisos, TheFirstImprovedBuildingOfAPrivateProjectIsPrivateToo) {
  CarpetaTemporal carpeta;
  const std::string nube = carpeta / "nube", trabajo = carpeta / "trabajo";
  fs::create_directories(nube);
  fs::create_directories(trabajo);
  const std::string base = nube + "/casa.txt", enlace = trabajo + "/casa.txt";
  GestorEdifActivo gestor;
  gestor.NewEdificio();
  ASSERT_EQ(Guarda(gestor, base).first, EstadoGuardado::Guardado);
  ASSERT_EQ(::chmod(base.c_str(), 0600), 0);
  fs::create_symlink("../nube/casa.txt", enlace);
  for (const std::string& nombre : {base, enlace}) {
    SCOPED_TRACE(nombre);
    fs::remove(nube + "/casa_M.txt");
    pruebas::ConMejorado(gestor);
    const mode_t antes = ::umask(022);
    const auto [estado, texto] = Guarda(gestor, nombre);
    ::umask(antes);
    ASSERT_EQ(estado, EstadoGuardado::Guardado) << texto;
    EXPECT_EQ(Modo(base), 0600u);
    EXPECT_EQ(Modo(nube + "/casa_M.txt"), 0600u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(trabajo + "/casa_M.txt")));
  }
}

// A project its certifier made read-only (both files 0444, their own, in their own folder) is not
// replaced: one box names both files and the way out, before anything changes; they stay
// read-only. The same for the administrator (who may write anything, but not a file that has no
// write bit at all), and for an old companion that a save without the improved building would
// remove.
TEST(GuardadoPermisos, AReadOnlyProjectIsNotReplaced) {
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(Guarda(gestor, base).first, EstadoGuardado::Guardado);
  ASSERT_EQ(::chmod(base.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(companero.c_str(), 0444), 0);
  const std::string antes = Estado(base) + Estado(companero);
  const std::string esperado =
      "No se ha guardado el proyecto.\n\nNo se puede guardar en " + base +
      ": es de solo lectura.\nNo se puede guardar en " + companero +
      ": es de solo lectura.\n\nLos ficheros del proyecto siguen como estaban antes de guardar. Si quiere "
      "guardarlo con este nombre, quite antes la protección contra escritura; si no, guárdelo con otro "
      "nombre o en otra carpeta.";
  Marca(gestor, "cambiado");
  const auto nadie = pruebas::Nadie();
  if (nadie) {
    ASSERT_EQ(::chown(carpeta.Ruta().c_str(), nadie->Uid, nadie->Gid), 0);
    for (const std::string& f : {base, companero}) ASSERT_EQ(::chown(f.c_str(), nadie->Uid, nadie->Gid), 0);
    const std::string visto = pruebas::ComoUsuario(*nadie, [&] {
      const auto [estado, texto] = Guarda(gestor, base);
      return std::string(estado == EstadoGuardado::Fallido ? "fallido\n" : "guardado\n") + texto;
    });
    EXPECT_EQ(visto, "fallido\n" + esperado);
  }
  const std::string dueno = Estado(base) + Estado(companero);
  const auto [estado, texto] = Guarda(gestor, base);  // as whoever runs the tests
  EXPECT_EQ(estado, EstadoGuardado::Fallido);
  EXPECT_EQ(texto, esperado);
  EXPECT_EQ(Estado(base) + Estado(companero), dueno);
  EXPECT_EQ(Estado(base) + Estado(companero), antes) << "not replaced, still read-only";
  EXPECT_EQ(Modo(base), 0444u);
  EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});

  // Without the improved building, the read-only companion would be removed.
  ASSERT_EQ(::chmod(base.c_str(), 0644), 0);
  gestor.Delete("Nuevo");
  const std::string sinMejorado = Estado(base) + Estado(companero);
  const auto [estado2, texto2] = Guarda(gestor, base);
  EXPECT_EQ(estado2, EstadoGuardado::Fallido);
  EXPECT_EQ(texto2,
            "No se ha guardado el proyecto.\n\nNo se puede borrar " + companero +
                ", que tiene el edificio mejorado de un guardado anterior y el proyecto ya no lo tiene: es "
                "de solo lectura.\n\nLos ficheros del proyecto siguen como estaban antes de guardar. Si "
                "quiere guardarlo con este nombre, quite antes la protección contra escritura; si no, "
                "guárdelo con otro nombre o en otra carpeta.");
  EXPECT_EQ(Estado(base) + Estado(companero), sinMejorado);
}

// A project name (or its companion's) that is a named pipe, a device node or a link to one (as
// the administrator, a link to the system's /dev/null): the save is refused with the reason before
// anything changes, and the name stays what it was. A save without the improved building leaves a
// pipe where an old companion would be: it is no companion, and the open does not read it.
TEST(GuardadoPermisos, APipeOrADeviceIsNeverTurnedIntoAProjectFile) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  const std::string tuberia = carpeta / "tuberia";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0644), 0);
  const bool dispositivo = ::mknod((carpeta / "dispositivo").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct Caso {
    std::string como;
    std::function<void(const std::string&)> pon;  // puts the thing at the name
    const char* motivo;
    std::string destino;  // where the link leads, "" for none
  };
  std::vector<Caso> casos = {
      {"tubería", [](const std::string& r) { ASSERT_EQ(::mkfifo(r.c_str(), 0644), 0); },
       "es una tubería con nombre (FIFO), no un fichero", ""},
      {"enlace a una tubería", [&](const std::string& r) { fs::create_symlink(tuberia, r); },
       "es una tubería con nombre (FIFO), no un fichero", tuberia},
      {"enlace a /dev/null", [](const std::string& r) { fs::create_symlink("/dev/null", r); },
       "es un dispositivo, no un fichero", "/dev/null"},
  };
  if (dispositivo) {
    casos.push_back(
        {"dispositivo",
         [](const std::string& r) { ASSERT_EQ(::mknod(r.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },
         "es un dispositivo, no un fichero", ""});
    casos.push_back({"enlace a un dispositivo",
                     [&](const std::string& r) { fs::create_symlink(carpeta / "dispositivo", r); },
                     "es un dispositivo, no un fichero", carpeta / "dispositivo"});
  }
  int n = 0;
  for (const Caso& caso : casos) {
    for (const bool esBase : {true, false}) {
      SCOPED_TRACE(caso.como + (esBase ? " (base)" : " (mejorado)"));
      const std::string base = carpeta / ("p" + std::to_string(n++) + ".txt");
      const std::string companero = RutaCompanero(base);
      const std::string nodo = esBase ? base : companero;
      if (!esBase) pruebas::EscribeBytes(base, "antiguo");
      caso.pon(nodo);
      const std::string antes = Estado(base) + Estado(companero);
      const auto [estado, texto] = Guarda(gestor, base);
      EXPECT_EQ(estado, EstadoGuardado::Fallido);
      const std::string nombrado =
          caso.destino.empty() ? nodo
                               : nodo + " (enlace a " + fs::weakly_canonical(caso.destino).string() + ")";
      EXPECT_EQ(texto,
                "No se ha guardado el proyecto.\n\nNo se puede guardar en " + nombrado + ": " + caso.motivo +
                    ".\n\nLos ficheros del proyecto siguen como estaban antes de guardar. Guárdelo con "
                    "otro nombre o en otra carpeta.");
      EXPECT_EQ(Estado(base) + Estado(companero), antes);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A pipe beside a project saved without its improved building stays.
  gestor.Delete("Nuevo");
  for (const std::string& companero : {carpeta / "p1_M.txt", carpeta / "p3_M.txt"}) {
    const std::string base = companero.substr(0, companero.size() - 6) + ".txt";
    const std::string antes = Estado(companero);
    const auto [estado, texto] = Guarda(gestor, base);
    EXPECT_EQ(estado, EstadoGuardado::Guardado) << texto;
    EXPECT_EQ(Estado(companero), antes);
  }
  if (!dispositivo) GTEST_SKIP() << "the device nodes need the administrator (mknod)";
}

// A companion that another user keeps in a shared folder with the sticky bit (where each user may
// replace only their own files): the save sees that its rename would fail and changes nothing,
// where it used to replace the base and stop half way, at every save.
TEST(GuardadoPermisos, AnotherUsersCompanionInASharedFolderIsSaidBeforeAnythingChanges) {
  const auto nadie = pruebas::Nadie();
  if (!nadie) GTEST_SKIP() << "needs the administrator, to become an ordinary user";
  CarpetaTemporal carpeta;
  ASSERT_EQ(::chmod(carpeta.Ruta().c_str(), 01777), 0);
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(Guarda(gestor, base).first, EstadoGuardado::Guardado);
  ASSERT_EQ(::chown(base.c_str(), nadie->Uid, nadie->Gid), 0);
  ASSERT_EQ(::chown(companero.c_str(), 54321, 54321), 0);
  ASSERT_EQ(::chmod(companero.c_str(), 0666), 0);
  const std::string antes = Estado(base) + Estado(companero);
  Marca(gestor, "cambiado");
  for (int vez = 0; vez < 2; ++vez) {
    const std::string visto = pruebas::ComoUsuario(*nadie, [&] { return Guarda(gestor, base).second; });
    EXPECT_EQ(visto,
              "No se ha guardado el proyecto.\n\nNo se puede guardar en " + companero +
                  ": es de otro usuario, y en esta carpeta cada usuario solo puede reemplazar o borrar sus "
                  "propios ficheros.\n\nLos ficheros del proyecto siguen como estaban antes de guardar. "
                  "Guárdelo con otro nombre o en otra carpeta.");
    EXPECT_EQ(Estado(base) + Estado(companero), antes);
  }
}

// As an ordinary user, in their own folder: a project file of another user's that this user may
// not write (with or without its write bits) is said to be that user's, with the way out that this
// user has (another name or folder), never the advice to remove a protection that only its owner
// may remove; nothing changes, and the way out saves. The advice stays for the user's own
// read-only file, but only where that protection is all that stops the save.
TEST(GuardadoPermisos, AnotherUsersFileTheUserMayNotWriteIsSaidToBeTheirsWithTheWayOut) {
  const auto nadie = pruebas::Nadie();
  if (!nadie) GTEST_SKIP() << "needs the administrator, to become an ordinary user";
  const std::string deOtro = ": es de otro usuario (root), y usted no tiene permiso para escribir en él.";
  constexpr const char* kNadaCambiado =
      "\n\nLos ficheros del proyecto siguen como estaban antes de guardar. ";
  constexpr const char* kOtroNombre = "Guárdelo con otro nombre o en otra carpeta.";
  struct Caso {
    const char* Que;
    mode_t ModoBase;       // the base file is the user's own
    mode_t ModoCompanero;  // the companion is the administrator's
    std::string Esperado;  // the box, after "No se ha guardado el proyecto.\n\n", with the files' names
  };
  CarpetaTemporal carpeta;
  ASSERT_EQ(::chown(carpeta.Ruta().c_str(), nadie->Uid, nadie->Gid), 0);
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  const Caso casos[] = {
      {"another user's companion", 0644, 0644,
       "No se puede guardar en " + companero + deOtro + kNadaCambiado + kOtroNombre},
      {"another user's read-only companion", 0644, 0444,
       "No se puede guardar en " + companero + deOtro + kNadaCambiado + kOtroNombre},
      {"and the user's own read-only base file", 0444, 0644,
       "No se puede guardar en " + base + ": es de solo lectura.\nNo se puede guardar en " + companero +
           deOtro + kNadaCambiado + kOtroNombre},
  };
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    ASSERT_EQ(Guarda(gestor, base).first, EstadoGuardado::Guardado);
    ASSERT_EQ(::chown(base.c_str(), nadie->Uid, nadie->Gid), 0);
    ASSERT_EQ(::chmod(base.c_str(), c.ModoBase), 0);
    ASSERT_EQ(::chmod(companero.c_str(), c.ModoCompanero), 0);
    const std::string antes = Estado(base) + Estado(companero);
    Marca(gestor, "cambiado");
    const std::string visto = pruebas::ComoUsuario(*nadie, [&] {
      const auto [estado, texto] = Guarda(gestor, base);
      const auto [otroEstado, otroTexto] = Guarda(gestor, carpeta / "otro.txt");
      return std::string(estado == EstadoGuardado::Fallido ? "fallido\n" : "guardado\n") + texto +
             (otroEstado == EstadoGuardado::Guardado ? "\n|otro nombre: guardado" : "\n|" + otroTexto);
    });
    EXPECT_EQ(visto, "fallido\nNo se ha guardado el proyecto.\n\n" + c.Esperado + "\n|otro nombre: guardado");
    EXPECT_EQ(Estado(base) + Estado(companero), antes);
    EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    for (const std::string& f : {base, companero}) ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
    for (const char* otro : {"otro.txt", "otro_M.txt"}) fs::remove(carpeta / otro);
  }
}

// A save through links that stops between its renames (the second fails) names the files behind
// the links, the one written and the one still of the earlier save, and the way out.
int g_renombres = 0;
int FallaElSegundoRenombre(WriteStep paso, const std::string&) {
  return paso == WriteStep::Rename && g_renombres++ == 1 ? EPERM : 0;
}

TEST(GuardadoPermisos, AHalfSaveThroughLinksNamesTheFilesBehindThemAndTheWayOut) {
  CarpetaTemporal carpeta;
  fs::create_directories(carpeta / "nube");
  fs::create_directories(carpeta / "trabajo");
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(Guarda(gestor, carpeta / "nube/casa.txt").first, EstadoGuardado::Guardado);
  fs::create_symlink(carpeta / "nube/casa.txt", carpeta / "trabajo/casa.txt");
  fs::create_symlink(carpeta / "nube/casa_M.txt", carpeta / "trabajo/casa_M.txt");
  const std::string base = carpeta / "trabajo/casa.txt", companero = carpeta / "trabajo/casa_M.txt";
  const std::string realBase = fs::weakly_canonical(carpeta / "nube/casa.txt");
  const std::string realCompanero = fs::weakly_canonical(carpeta / "nube/casa_M.txt");
  g_renombres = 0;
  SetWriteStepHook(FallaElSegundoRenombre);
  const auto [estado, texto] = Guarda(gestor, base);
  SetWriteStepHook(nullptr);
  EXPECT_EQ(estado, EstadoGuardado::Fallido);
  const std::string enlaceCompanero = companero + " (enlace a " + realCompanero + ")";
  EXPECT_EQ(texto,
            "El proyecto se ha guardado solo a medias.\n\nFichero: " + enlaceCompanero +
                "\nNo se pudo guardar el fichero " + enlaceCompanero +
                ": la operación no está permitida\n\nEstos ficheros ya son de este guardado:\n" + base +
                " (enlace a " + realBase + ")\nEl fichero " + enlaceCompanero +
                " sigue siendo de un guardado anterior, así que el proyecto no se abrirá como está ahora "
                "en pantalla. Vuelva a guardarlo cuando se haya resuelto el problema, o guárdelo con otro "
                "nombre o en otra carpeta.");
}

}  // namespace
