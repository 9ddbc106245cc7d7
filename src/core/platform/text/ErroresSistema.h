// The reason of a failed system call as the user reads it: in Spanish, like every other text of
// the program. The C library's own texts ("Read-only file system") follow the system's language,
// which on most machines is English; every message that shows why a file, folder or table could
// not be used takes its reason from here.
#pragma once

#include <string>
#include <system_error>

// The reason for an errno value, lower case and without a final stop ("el disco es de solo
// lectura"). Every value a file operation can give has a text of its own; any other gives "error
// del sistema nº N", in Spanish too (never the C library's English text).
std::string TextoErrorSistema(int numero);
// The same for an error code of the standard library: a code of the generic or system category
// is an errno value; any other category gives its own message.
std::string TextoErrorSistema(const std::error_code& codigo);
// The reason of a failed SQLite call from its result code (primary or extended) and the
// library's own message: the common codes (read-only, disk full, cannot open, disk error,
// locked, damaged file) in Spanish, any other as "error de la base de datos: " + message.
std::string TextoErrorBaseDatos(int codigo, const std::string& mensaje);
