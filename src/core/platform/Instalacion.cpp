// The program folder and the data installed in it; see Instalacion.h.
#include "core/platform/Instalacion.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/platform/db/TableStore.h"
#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/Files.h"

namespace fs = std::filesystem;

namespace {

// Copies `origen` over `destino` when `destino` is missing or older. A copy goes through a
// temporary file beside the target, so a failed copy never leaves half a file.
bool ActualizaFichero(const fs::path& origen, const fs::path& destino, std::string& error) {
  std::error_code ec;
  if (fs::exists(destino, ec)) {
    const auto nuevo = fs::last_write_time(origen, ec);
    if (ec) return true;  // an unreadable source changes nothing
    const auto actual = fs::last_write_time(destino, ec);
    if (!ec && actual >= nuevo) return true;
  }
  fs::path temporal = destino;
  temporal += ".nuevo";
  fs::copy_file(origen, temporal, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temporal, destino, ec);
  if (ec) {
    fs::remove(temporal, ec);
    error = "No se pudo copiar " + origen.string() + " en " + destino.string() + ".";
    return false;
  }
  return true;
}

// The construction library's tables: the user's solutions, materials and air gaps live in them
// and must outlive a newer copy of the shipped database.
const char* const kTablasBiblioteca[] = {"MuroExt",   "MuroInt",    "MuroTerr",   "TechoExt",
                                         "TechoInc",  "TechoTerr",  "ForjadoInt", "SueloExt",
                                         "SueloTerr", "Materiales", "CamAire"};

// The data version (user_version) of a database file; false when the file is no database.
bool VersionDatos(const fs::path& ruta, int& version) {
  sqlite3* db = nullptr;
  bool leida = false;
  if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* consulta = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &consulta, nullptr) == SQLITE_OK &&
        sqlite3_step(consulta) == SQLITE_ROW) {
      version = sqlite3_column_int(consulta, 0);
      leida = true;
    }
    sqlite3_finalize(consulta);
  }
  sqlite3_close(db);
  return leida;
}

std::string Entrecomillado(const std::string& nombre) {
  std::string texto = "\"";
  for (char c : nombre) texto += c == '"' ? std::string("\"\"") : std::string(1, c);
  return texto + "\"";
}

// The columns of table `tabla` of schema `esquema` ("main" or "antigua"), in order.
std::vector<std::string> Columnas(sqlite3* db, const std::string& esquema, const std::string& tabla) {
  std::vector<std::string> columnas;
  sqlite3_stmt* consulta = nullptr;
  const std::string sql = "PRAGMA " + esquema + ".table_info(" + Entrecomillado(tabla) + ")";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &consulta, nullptr) == SQLITE_OK) {
    while (sqlite3_step(consulta) == SQLITE_ROW)
      columnas.push_back(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 1)));
  }
  sqlite3_finalize(consulta);
  return columnas;
}

// Copies the library tables of `antigua` into `nueva` (a copy of the shipped database) in one
// transaction: each library table of the new file takes the old file's rows, in their order,
// for the columns both have. False, with the reason, when SQLite refuses; `nueva` is then as
// it was.
bool TraspasaBiblioteca(const fs::path& nueva, const fs::path& antigua, std::string& motivo) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(nueva.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    motivo = TextoErrorBaseDatos(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  auto Ejecuta = [db, &motivo](const std::string& sql) {
    char* mensaje = nullptr;
    const int codigo = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &mensaje);
    if (codigo == SQLITE_OK) return true;
    motivo = TextoErrorBaseDatos(sqlite3_extended_errcode(db), mensaje != nullptr ? mensaje : sqlite3_errmsg(db));
    sqlite3_free(mensaje);
    return false;
  };
  std::string literal = "'";
  for (char c : antigua.string()) literal += c == '\'' ? std::string("''") : std::string(1, c);
  literal += "'";
  bool bien = Ejecuta("ATTACH DATABASE " + literal + " AS antigua") && Ejecuta("BEGIN");
  for (const char* tabla : kTablasBiblioteca) {
    if (!bien) break;
    const std::vector<std::string> nuevas = Columnas(db, "main", tabla);
    const std::vector<std::string> viejas = Columnas(db, "antigua", tabla);
    if (nuevas.empty() || viejas.empty()) continue;  // a table one of them lacks keeps the new rows
    std::string lista;
    for (const std::string& c : nuevas) {
      for (const std::string& v : viejas) {
        if (FoldName(c) != FoldName(v)) continue;
        lista += (lista.empty() ? "" : ", ") + Entrecomillado(c);
        break;
      }
    }
    if (lista.empty()) continue;
    const std::string nombre = Entrecomillado(tabla);
    bien = Ejecuta("DELETE FROM main." + nombre) &&
           Ejecuta("INSERT INTO main." + nombre + " (" + lista + ") SELECT " + lista + " FROM antigua." +
                   nombre + " ORDER BY rowid");
  }
  if (bien) {
    bien = Ejecuta("COMMIT");
  } else {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_exec(db, "DETACH DATABASE antigua", nullptr, nullptr, nullptr);
  if (sqlite3_close(db) != SQLITE_OK && bien) {
    motivo = "no se pudo cerrar la base de datos nueva";
    bien = false;
  }
  return bien;
}

// Brings the program folder's database up to date from the shipped one. When both are databases
// their data versions decide: another version is another set of shipped tables, which replaces
// the user's copy with the user's library carried over; the same version changes nothing,
// however the files' times compare (the user's writes make their copy look newer). A file that
// is no database is replaced by the shipped one only when that one is newer, as any file.
bool ActualizaBaseDeDatos(const fs::path& origen, const fs::path& destino, std::string& error,
                          std::string* aviso) {
  std::error_code ec;
  int versionNueva = 0, versionActual = 0;
  if (!fs::exists(destino, ec) || !VersionDatos(origen, versionNueva) ||
      !VersionDatos(destino, versionActual)) {
    return ActualizaFichero(origen, destino, error);
  }
  if (versionNueva == versionActual) return true;
  fs::path temporal = destino;
  temporal += ".nuevo";
  fs::copy_file(origen, temporal, fs::copy_options::overwrite_existing, ec);
  std::string motivo;
  if (ec) motivo = TextoErrorSistema(ec);
  if (ec || !TraspasaBiblioteca(temporal, destino, motivo)) {
    fs::remove(temporal, ec);
    // The old database keeps working; the next start tries again.
    if (aviso != nullptr) {
      *aviso =
          "No se pudieron traspasar las soluciones, materiales y cámaras de aire de su biblioteca a las "
          "tablas "
          "nuevas del programa (" +
          motivo + "). Se sigue usando la base de datos anterior, sin cambios.";
    }
    return true;
  }
  // A log left beside the old file would be replayed into the new one: it goes with it (its
  // writes were read through the old file above).
  fs::remove(destino.string() + "-wal", ec);
  fs::remove(destino.string() + "-shm", ec);
  fs::rename(temporal, destino, ec);
  if (ec) {
    fs::remove(temporal, ec);
    error = "No se pudo copiar " + origen.string() + " en " + destino.string() + ".";
    return false;
  }
  return true;
}

bool CreaCarpeta(const fs::path& carpeta, std::string& error) {
  if (ForceDirectories(carpeta.string())) return true;
  error = "No se pudo crear la carpeta " + carpeta.string() + ".";
  return false;
}

}  // namespace

std::string CarpetaProgramaPorDefecto() {
  const char* talvo = std::getenv("TALVO_HOME");
  if (talvo != nullptr && *talvo != '\0') {
    std::string carpeta = talvo;
    while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
    return carpeta;
  }
  const char* home = std::getenv("HOME");
  const std::string base = home != nullptr && *home != '\0' ? std::string(home) : std::string(".");
  return base + "/.local/share/talvo";
}

std::string DatosInstaladosJuntoA(const std::string& ejecutable) {
  std::error_code ec;
  fs::path ruta = fs::weakly_canonical(fs::path(ejecutable), ec);
  if (ec) ruta = fs::path(ejecutable);
  return (ruta.parent_path() / "share" / "talvo").string();
}

bool PreparaCarpetaPrograma(const std::string& carpeta, const std::string& datos, std::string& error,
                            std::string* aviso) {
  const fs::path destino(carpeta);
  if (!CreaCarpeta(destino, error) || !CreaCarpeta(destino / "proyectos", error)) return false;
  std::error_code ec;
  if (datos.empty() || !fs::is_directory(datos, ec)) return true;
  const fs::path origen(datos);
  if (fs::is_regular_file(origen / "talvo.sqlite", ec) &&
      !ActualizaBaseDeDatos(origen / "talvo.sqlite", destino / "talvo.sqlite", error, aviso)) {
    return false;
  }
  const fs::path dibujos = origen / "bmp";
  if (!fs::is_directory(dibujos, ec)) return true;
  for (auto it = fs::recursive_directory_iterator(dibujos, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path destinoEntrada = destino / "bmp" / fs::relative(it->path(), dibujos, ec);
    if (it->is_directory(ec)) {
      if (!CreaCarpeta(destinoEntrada, error)) return false;
    } else if (it->is_regular_file(ec)) {
      if (!CreaCarpeta(destinoEntrada.parent_path(), error)) return false;
      if (!ActualizaFichero(it->path(), destinoEntrada, error)) return false;
    }
  }
  return true;
}
