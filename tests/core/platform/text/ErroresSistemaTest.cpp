// The reasons of failed system calls as the user reads them: in Spanish, whatever the system's
// language, and in the messages of the file writers.
#include "core/platform/text/ErroresSistema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/platform/text/Files.h"

namespace {

TEST(ErroresSistemaTest, TheCommonFailuresReadInSpanish) {
  struct Caso {
    int Numero;
    const char* Texto;
  };
  const Caso casos[] = {
      {EROFS, "el disco o la carpeta es de solo lectura"},
      {EACCES, "no tiene permiso para acceder al fichero o a la carpeta"},
      {ENOSPC, "no queda espacio en el disco"},
      {ENOENT, "no existe el fichero o la carpeta"},
      {EISDIR, "es una carpeta, no un fichero"},
      {ENOTDIR, "una parte de la ruta no es una carpeta"},
      {EEXIST, "el fichero ya existe"},
      {EDQUOT, "se ha superado la cuota de disco del usuario"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Numero);
    EXPECT_EQ(TextoErrorSistema(c.Numero), c.Texto);
    EXPECT_EQ(TextoErrorSistema(std::error_code(c.Numero, std::generic_category())), c.Texto);
    EXPECT_EQ(TextoErrorSistema(std::error_code(c.Numero, std::system_category())), c.Texto);
  }
  // A value no file operation gives keeps its number, in Spanish.
  EXPECT_EQ(TextoErrorSistema(ECHILD), "error del sistema nº " + std::to_string(ECHILD));
  EXPECT_EQ(TextoErrorSistema(9999), "error del sistema nº 9999");
}

// Every value a file operation (open, read, write, lock, rename, remove, a folder's listing, on a
// local disk or a network folder) can give has a Spanish text of its own, and no value at all
// brings the C library's English text into a reason.
TEST(ErroresSistemaTest, EveryFailureOfAFileOperationReadsInSpanish) {
  const int deFicheros[] = {
      EAGAIN,   EWOULDBLOCK, EINTR,        ENOLCK,      EDEADLK,   EBADF,      ECANCELED,  ENOTTY,
      ESPIPE,   EPIPE,       EOVERFLOW,    EMLINK,      ENOTSUP,   EOPNOTSUPP, ENOSYS,     EILSEQ,
      ERANGE,   ENOMEDIUM,   EMEDIUMTYPE,  EUCLEAN,     EBADMSG,   ENODATA,    ESHUTDOWN,  ENOKEY,
      ENOBUFS,  EFAULT,      ENOTCONN,     ECONNRESET,  ENOLINK,   ECOMM,      EPROTO,     EREMOTEIO,
      EHOSTDOWN, ENETDOWN,   ENETUNREACH,  EROFS,       EACCES,    EPERM,      ENOSPC,     EDQUOT,
      ENOENT,   EISDIR,      ENOTDIR,      EEXIST,      ENOTEMPTY, ENAMETOOLONG, ELOOP,   EMFILE,
      ENFILE,   EIO,         EBUSY,        ETXTBSY,     EXDEV,     EFBIG,      ENOMEM,     EINVAL,
      ENXIO,    ENODEV,      ESTALE,       ETIMEDOUT};
  for (const int numero : deFicheros) {
    const std::string texto = TextoErrorSistema(numero);
    EXPECT_FALSE(texto.starts_with("error del sistema")) << numero << ": " << texto;
  }
  EXPECT_EQ(TextoErrorSistema(EAGAIN), "el fichero está ocupado por otro programa en este momento; vuelva a intentarlo");
  for (int numero = 1; numero < 256; ++numero) {
    const std::string ingles = std::strerror(numero);
    EXPECT_EQ(TextoErrorSistema(numero).find(ingles), std::string::npos) << numero << ": " << ingles;
  }
}

TEST(ErroresSistemaTest, TheCommonDatabaseFailuresReadInSpanish) {
  struct Caso {
    int Codigo;
    const char* Texto;
  };
  const Caso casos[] = {
      {SQLITE_READONLY, "la base de datos es de solo lectura"},
      {SQLITE_READONLY_DBMOVED, "la base de datos es de solo lectura"},
      {SQLITE_FULL, "no queda espacio en el disco"},
      {SQLITE_CANTOPEN, "no se puede abrir el fichero de la base de datos"},
      {SQLITE_IOERR_WRITE, "error de lectura o escritura en el disco"},
      {SQLITE_BUSY, "la base de datos está en uso por otro programa"},
      {SQLITE_NOTADB, "el fichero de la base de datos está dañado o no es una base de datos"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoErrorBaseDatos(c.Codigo, "in English"), c.Texto) << c.Codigo;
  EXPECT_EQ(TextoErrorBaseDatos(SQLITE_CONSTRAINT, "UNIQUE constraint failed"),
            "error de la base de datos: UNIQUE constraint failed");
}

// The writer's message names the reason in Spanish: a folder that does not exist, and a "folder"
// that is a file.
TEST(ErroresSistemaTest, AFileWriterThatCannotWriteSaysWhyInSpanish) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("talvo-errores-" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  std::ofstream((carpeta / "fichero").string()) << "x";
  struct Caso {
    std::filesystem::path Ruta;
    const char* Motivo;
  };
  const Caso casos[] = {
      {carpeta / "no-existe" / "proyecto.txt", "no existe el fichero o la carpeta"},
      {carpeta / "fichero" / "proyecto.txt", "una parte de la ruta no es una carpeta"},
  };
  for (const Caso& c : casos) {
    AtomicTextFile f;
    EXPECT_FALSE(f.Open(c.Ruta.string()));
    EXPECT_EQ(f.Error(), "No se pudo crear el fichero " + c.Ruta.string() + ": " + c.Motivo);
    // The reader says why, too.
    std::vector<std::string> lineas;
    std::string error;
    EXPECT_FALSE(ReadTextLines(c.Ruta.string(), lineas, &error));
    EXPECT_EQ(error, "No se pudo abrir el fichero " + c.Ruta.string() + ": " + c.Motivo);
  }
  std::filesystem::remove_all(carpeta);
}

}  // namespace
