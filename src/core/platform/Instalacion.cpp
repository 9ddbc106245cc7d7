// The program folder and the data installed in it; see Instalacion.h.
#include "core/platform/Instalacion.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

bool PreparaCarpetaPrograma(const std::string& carpeta, const std::string& datos, std::string& error) {
  const fs::path destino(carpeta);
  if (!CreaCarpeta(destino, error) || !CreaCarpeta(destino / "proyectos", error)) return false;
  std::error_code ec;
  if (datos.empty() || !fs::is_directory(datos, ec)) return true;
  const fs::path origen(datos);
  if (fs::is_regular_file(origen / "talvo.sqlite", ec) &&
      !ActualizaFichero(origen / "talvo.sqlite", destino / "talvo.sqlite", error)) {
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
