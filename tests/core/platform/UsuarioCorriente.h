// Parts of a test run as an ordinary user: a user's own rights (a file they may not write, another
// user's file) mean nothing to the administrator, whom the system lets do nearly anything, and the
// tests usually run as the administrator (a container, a build machine). A child process becomes
// the system's user "nobody", does the part, and hands back a text for the test to look at.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace pruebas {

struct UsuarioCorriente {
  uid_t Uid;
  gid_t Gid;
};

// The user "nobody", when the tests run as the administrator (who may become it); none otherwise.
inline std::optional<UsuarioCorriente> Nadie() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* p = ::getpwnam("nobody");
  if (p == nullptr) return std::nullopt;
  return UsuarioCorriente{p->pw_uid, p->pw_gid};
}

// An ordinary user: "nobody" (or its usual number where the system names no such user) when the
// tests run as the administrator, else the user that runs them.
inline UsuarioCorriente Ordinario() {
  if (::geteuid() != 0) return {::geteuid(), ::getegid()};
  return Nadie().value_or(UsuarioCorriente{65534, 65534});
}

// Runs `hacer` in a child process as `usuario` (without any other group; as it is, when it is the
// user that runs the tests) and gives back the text it returned; "no se pudo cambiar de usuario" or
// "el proceso hijo no acabó bien" when it could not run or did not end by itself.
inline std::string ComoUsuario(const UsuarioCorriente& usuario, const std::function<std::string()>& hacer) {
  int tubo[2];
  if (::pipe(tubo) != 0) return "no se pudo crear la tubería";
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::close(tubo[0]);
    std::string texto = "no se pudo cambiar de usuario";
    const bool yaEs = ::geteuid() == usuario.Uid && ::getegid() == usuario.Gid;
    if (yaEs || (::setgroups(0, nullptr) == 0 && ::setgid(usuario.Gid) == 0 && ::setuid(usuario.Uid) == 0))
      texto = hacer();
    for (size_t hecho = 0; hecho < texto.size();) {
      const ssize_t n = ::write(tubo[1], texto.data() + hecho, texto.size() - hecho);
      if (n <= 0) break;
      hecho += static_cast<size_t>(n);
    }
    _exit(0);
  }
  ::close(tubo[1]);
  std::string texto;
  char trozo[4096];
  for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;)
    texto.append(trozo, static_cast<size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
    return "el proceso hijo no acabó bien";
  return texto;
}

}  // namespace pruebas
