// File names in either encoding; see NombresEnDisco.h.
#include "core/platform/text/NombresEnDisco.h"

#include <sys/stat.h>

#include "core/platform/text/Cp1252.h"

std::vector<Grafia> Grafias(std::string_view bytes) {
  std::vector<Grafia> grafias{{std::string(bytes), FileTextToUtf8(bytes)}};
  const auto anade = [&](std::string otra, std::string texto) {
    for (const Grafia& g : grafias)
      if (g.Bytes == otra) return;
    grafias.push_back({std::move(otra), std::move(texto)});
  };
  if (FitsCp1252(bytes)) anade(Utf8ToCp1252(bytes), std::string(bytes));  // valid UTF-8 only
  const std::string utf8 = Cp1252ToUtf8(bytes);
  anade(utf8, utf8);
  return grafias;
}

std::string RutaEnDisco(const std::string& ruta) {
  const size_t barra = ruta.find_last_of('/');
  const std::string carpeta = barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
  const std::string nombre = ruta.substr(carpeta.size());
  if (nombre.empty()) return ruta;
  for (const Grafia& g : Grafias(nombre)) {
    const std::string candidata = carpeta + g.Bytes;
    struct stat entrada {};
    struct stat destino {};
    if (::lstat(candidata.c_str(), &entrada) != 0) continue;
    if (::stat(candidata.c_str(), &destino) == 0 && S_ISDIR(destino.st_mode)) continue;  // a folder, or a link to one
    return candidata;
  }
  return ruta;
}
