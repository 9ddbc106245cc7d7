// Spanish reasons of failed system calls; see ErroresSistema.h.
#include "core/platform/text/ErroresSistema.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

// kTextos is searched in order and the first entry whose number matches gives the text. Distinct
// numbers may share one text, as ENXIO and ENODEV or ENOMEM and ENOBUFS do.
struct TextoErrno {
  int Numero;
  const char* Texto;
};

// The failures a user meets when opening, saving or exporting: permissions, full or read-only
// disks, missing or misnamed paths, files in use or locked, damaged disks, lost network folders:
// every value a file operation can give.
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
    // A file someone else holds or locks, a call cut short, a descriptor misused.
    {EAGAIN, "el fichero está ocupado por otro programa en este momento; vuelva a intentarlo"},
    {EINTR, "la operación se ha interrumpido; vuelva a intentarlo"},
    {ENOLCK, "no se puede bloquear el fichero: el sistema no tiene más bloqueos disponibles"},
    {EDEADLK, "el fichero está bloqueado por otra operación en curso"},
    {EBADF, "el fichero no está abierto para esta operación"},
    {ECANCELED, "la operación se ha cancelado"},
    {ENOTTY, "la operación no se puede hacer con este fichero"},
    {ESPIPE, "la operación no se puede hacer con una tubería"},
    {EPIPE, "la tubería o la conexión por la que se escribía se ha cerrado"},
    // Disks, file systems and names.
    {EOVERFLOW, "el fichero es demasiado grande para esta operación"},
    {EMLINK, "el fichero o la carpeta tiene demasiados enlaces"},
    {ENOTSUP, "el disco o el sistema de ficheros no admite esta operación"},
    {ENOSYS, "el sistema no admite esta operación"},
    {EILSEQ, "el nombre tiene caracteres que el sistema de ficheros no admite"},
    {ERANGE, "la ruta o el valor es demasiado largo"},
    {ENOMEDIUM, "no hay ningún disco en la unidad"},
    {EMEDIUMTYPE, "el disco de la unidad no es del tipo adecuado"},
    {EUCLEAN, "el sistema de ficheros está dañado y debe repararse"},
    {EBADMSG, "los datos leídos del disco están dañados"},
    {ENODATA, "el fichero no tiene ese dato"},
    {ESHUTDOWN, "el sistema de ficheros se ha detenido por un error"},
    {ENOKEY, "la carpeta está cifrada y su clave no está disponible"},
    {EKEYEXPIRED, "la clave de la carpeta cifrada ha caducado"},
    {ENOBUFS, "no hay memoria suficiente"},
    {EFAULT, "error interno: dirección de memoria no válida"},
    {ENOTBLK, "no es un dispositivo de bloques"},
    // Folders on another machine (a network share).
    {ENOTCONN, "se ha perdido la conexión con la carpeta de red"},
    {ECONNRESET, "se ha perdido la conexión con la carpeta de red"},
    {ECONNABORTED, "se ha perdido la conexión con la carpeta de red"},
    {ECONNREFUSED, "el equipo de la carpeta de red rechaza la conexión"},
    {ENOLINK, "se ha perdido la conexión con la carpeta de red"},
    {ECOMM, "error de comunicación con la carpeta de red"},
    {EPROTO, "error de comunicación con la carpeta de red"},
    {EREMOTEIO, "error de lectura o escritura en la carpeta de red"},
    {EREMOTE, "la ruta está en otro equipo y no se puede usar"},
    {EHOSTDOWN, "el equipo de la carpeta de red no responde"},
    {EHOSTUNREACH, "no se llega al equipo de la carpeta de red"},
    {ENETDOWN, "la red no está disponible"},
    {ENETUNREACH, "la red no está disponible"},
    {ENETRESET, "la red ha cortado la conexión"},
};

}  // namespace

// The search is a linear scan of the whole table. A number not in it, say 200, gives "error del
// sistema nº 200", so the text stays in Spanish and the number still identifies the failure.
std::string TextoErrorSistema(int numero) {
  for (const TextoErrno& t : kTextos)
    if (t.Numero == numero) return t.Texto;
  // No file operation gives any other value; one that does still reads in Spanish, its number
  // telling which it was.
  return "error del sistema nº " + std::to_string(numero);
}

std::string TextoErrorSistema(const std::error_code& codigo) {
  // The code reads the values of both the generic and the system category as errno numbers, so
  // they go through the same table.
  if (codigo.category() == std::generic_category() || codigo.category() == std::system_category())
    return TextoErrorSistema(codigo.value());
  // Other categories fall back to their own message(). That message is not translated, so it may
  // not be in Spanish.
  return codigo.message();
}

std::string TextoErrorBaseDatos(int codigo, const std::string& mensaje) {
  // The low byte reduces an extended result code to its primary code. Example: SQLITE_IOERR_READ
  // is 10 | (1 << 8) = 266, and 266 & 0xff = 10, which is SQLITE_IOERR.
  switch (codigo & 0xff) {
    case SQLITE_READONLY:
      return "la base de datos es de solo lectura";
    case SQLITE_FULL:
      return "no queda espacio en el disco";
    case SQLITE_CANTOPEN:
      return "no se puede abrir el fichero de la base de datos";
    case SQLITE_IOERR:
      return "error de lectura o escritura en el disco";
    // Permission and authorization failures share one text, and so do busy and locked (next case),
    // because the user is told the same thing for both.
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "no tiene permiso para modificar la base de datos";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "la base de datos está en uso por otro programa";
    // A damaged file and a file that is not a database at all get one text, since the user cannot
    // tell them apart.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "el fichero de la base de datos está dañado o no es una base de datos";
    case SQLITE_NOMEM:
      return "no hay memoria suficiente";
    default:
      // Only the prefix is Spanish here. The library's message is appended as it is, so it keeps
      // the library's own wording.
      return "error de la base de datos: " + mensaje;
  }
}
