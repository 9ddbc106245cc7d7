// Spanish reasons of failed system calls; see ErroresSistema.h.
#include "core/platform/text/ErroresSistema.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

struct TextoErrno {
  int Numero;
  const char* Texto;
};

// The failures a user meets when opening, saving or exporting: permissions, full or read-only
// disks, missing or misnamed paths, files in use.
const TextoErrno kTextos[] = {
    {EROFS, "el disco o la carpeta es de solo lectura"},
    {EACCES, "no tiene permiso para acceder al fichero o a la carpeta"},
    {EPERM, "la operación no está permitida"},
    {ENOSPC, "no queda espacio en el disco"},
    {EDQUOT, "se ha superado la cuota de disco del usuario"},
    {ENOENT, "no existe el fichero o la carpeta"},
    {EISDIR, "es una carpeta, no un fichero"},
    {ENOTDIR, "una parte de la ruta no es una carpeta"},
    {EEXIST, "el fichero ya existe"},
    {ENOTEMPTY, "la carpeta no está vacía"},
    {ENAMETOOLONG, "el nombre del fichero es demasiado largo"},
    {ELOOP, "la ruta tiene demasiados enlaces simbólicos"},
    {EMFILE, "hay demasiados ficheros abiertos"},
    {ENFILE, "hay demasiados ficheros abiertos en el sistema"},
    {EIO, "error de lectura o escritura en el disco"},
    {EBUSY, "el fichero o la carpeta está en uso"},
    {ETXTBSY, "el fichero está en uso"},
    {EXDEV, "no se puede mover el fichero de un disco a otro"},
    {EFBIG, "el fichero es demasiado grande"},
    {ENOMEM, "no hay memoria suficiente"},
    {EINVAL, "el nombre o el valor no es válido"},
    {ENXIO, "el dispositivo no está disponible"},
    {ENODEV, "el dispositivo no está disponible"},
    {ESTALE, "la carpeta de red ya no está disponible"},
    {ETIMEDOUT, "se ha agotado el tiempo de espera"},
};

}  // namespace

std::string TextoErrorSistema(int numero) {
  for (const TextoErrno& t : kTextos)
    if (t.Numero == numero) return t.Texto;
  return "error del sistema nº " + std::to_string(numero) + " (" + std::strerror(numero) + ")";
}

std::string TextoErrorSistema(const std::error_code& codigo) {
  if (codigo.category() == std::generic_category() || codigo.category() == std::system_category())
    return TextoErrorSistema(codigo.value());
  return codigo.message();
}

std::string TextoErrorBaseDatos(int codigo, const std::string& mensaje) {
  switch (codigo & 0xff) {
    case SQLITE_READONLY:
      return "la base de datos es de solo lectura";
    case SQLITE_FULL:
      return "no queda espacio en el disco";
    case SQLITE_CANTOPEN:
      return "no se puede abrir el fichero de la base de datos";
    case SQLITE_IOERR:
      return "error de lectura o escritura en el disco";
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "no tiene permiso para modificar la base de datos";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "la base de datos está en uso por otro programa";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "el fichero de la base de datos está dañado o no es una base de datos";
    case SQLITE_NOMEM:
      return "no hay memoria suficiente";
    default:
      return "error de la base de datos: " + mensaje;
  }
}
