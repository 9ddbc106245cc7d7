// File names in either encoding; see NombresEnDisco.h.
#include "core/platform/text/NombresEnDisco.h"

#include <sys/stat.h>

#include <optional>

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

namespace {

bool EsCarpeta(const std::string& ruta) {
  struct stat datos {};
  return ::stat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode);
}

bool Es(const std::string& ruta, EntradaEnDisco que) {
  if (que == EntradaEnDisco::Carpeta) return EsCarpeta(ruta);
  struct stat entrada {};
  return ::lstat(ruta.c_str(), &entrada) == 0 && !EsCarpeta(ruta);  // a folder, or a link to one
}

bool SeCopia(const std::string& parte) { return parte.empty() || parte == "." || parte == ".."; }

std::vector<std::string> Partes(const std::string& ruta) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (;;) {
    const size_t barra = ruta.find('/', inicio);
    partes.push_back(ruta.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio));
    if (barra == std::string::npos) return partes;
    inicio = barra + 1;
  }
}

class Busqueda {
 public:
  Busqueda(const std::vector<std::string>& partes, EntradaEnDisco que) : partes_(partes), que_(que) {}

  // The parts from `i` on, found below `hecha` (which ends in "/" or is empty); none when the disk
  // does not hold them.
  std::optional<Grafia> Encuentra(const Grafia& hecha, size_t i) const {
    const bool ultima = i + 1 == partes_.size();
    if (SeCopia(partes_[i])) {
      const Grafia siguiente = Une(hecha, {partes_[i], partes_[i]}, ultima);
      if (ultima) return Es(siguiente.Bytes, que_) ? std::optional<Grafia>(siguiente) : std::nullopt;
      return EsCarpeta(siguiente.Bytes) ? Encuentra(siguiente, i + 1) : std::nullopt;
    }
    for (const Grafia& g : Grafias(partes_[i])) {
      const Grafia siguiente = Une(hecha, g, ultima);
      if (ultima) {
        if (Es(siguiente.Bytes, que_)) return siguiente;
      } else if (EsCarpeta(siguiente.Bytes)) {
        if (auto resto = Encuentra(siguiente, i + 1)) return resto;
      }
    }
    return std::nullopt;
  }

  // The folders found from `i` on below `hecha`, then the rest as given. Of a folder's spellings,
  // the one whose folder holds the most of the folders after it is taken (of those that hold as
  // many, the first tried): where a folder's two spellings are both on disk, the path goes on in
  // the one that holds the rest of it. `hallados` counts the folders found.
  Grafia Aproxima(const Grafia& hecha, size_t i, size_t* hallados = nullptr) const {
    Grafia ruta = hecha;
    for (; i < partes_.size(); ++i) {
      const bool ultima = i + 1 == partes_.size();
      if (SeCopia(partes_[i]) || ultima) {
        ruta = Une(ruta, {partes_[i], partes_[i]}, ultima);
        continue;
      }
      std::optional<Grafia> mejor;
      size_t mas = 0;
      for (const Grafia& g : Grafias(partes_[i])) {
        const Grafia siguiente = Une(ruta, g, false);
        if (!EsCarpeta(siguiente.Bytes)) continue;
        size_t debajo = 0;
        Grafia resto = Aproxima(siguiente, i + 1, &debajo);
        if (!mejor || debajo > mas) {
          mejor = std::move(resto);
          mas = debajo;
        }
      }
      if (mejor) {
        if (hallados != nullptr) *hallados = 1 + mas;
        return *mejor;
      }
      ruta = Une(ruta, {partes_[i], partes_[i]}, false);  // not on disk: the rest as given
    }
    if (hallados != nullptr) *hallados = 0;
    return ruta;
  }

 private:
  static Grafia Une(const Grafia& hecha, const Grafia& parte, bool ultima) {
    const std::string barra = ultima ? "" : "/";
    return {hecha.Bytes + parte.Bytes + barra, hecha.Texto + parte.Texto + barra};
  }

  const std::vector<std::string>& partes_;
  EntradaEnDisco que_;
};

}  // namespace

Grafia GrafiaEnDisco(const std::string& ruta, EntradaEnDisco que, bool* encontrada) {
  if (encontrada != nullptr) *encontrada = false;
  if (ruta.empty()) return {};
  if (ruta.ends_with('/')) {
    // A folder: looked for without its final "/", which is kept.
    const size_t fin = ruta.find_last_not_of('/');
    if (fin == std::string::npos) {
      if (encontrada != nullptr) *encontrada = que == EntradaEnDisco::Carpeta;
      return {ruta, ruta};
    }
    bool hallada = false;
    Grafia carpeta = GrafiaEnDisco(ruta.substr(0, fin + 1), EntradaEnDisco::Carpeta, &hallada);
    carpeta.Bytes += ruta.substr(fin + 1);
    carpeta.Texto += ruta.substr(fin + 1);
    if (encontrada != nullptr) *encontrada = hallada && que == EntradaEnDisco::Carpeta;
    return carpeta;
  }
  const std::vector<std::string> partes = Partes(ruta);
  const Busqueda busqueda(partes, que);
  if (auto hallada = busqueda.Encuentra({}, 0)) {
    if (encontrada != nullptr) *encontrada = true;
    return *hallada;
  }
  return busqueda.Aproxima({}, 0);
}

std::string RutaEnDisco(const std::string& ruta) {
  return GrafiaEnDisco(ruta, EntradaEnDisco::Fichero).Bytes;
}

std::string CarpetaEnDisco(const std::string& ruta) {
  return GrafiaEnDisco(ruta, EntradaEnDisco::Carpeta).Bytes;
}
