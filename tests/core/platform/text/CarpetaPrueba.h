// A fresh folder of one test, and its files' bytes, for the tests of the file functions.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pruebas {

// A folder of its own under the system's temporary folder, named after `uso`, the process and a
// count, removed with everything in it when the test ends.
class Carpeta {
 public:
  explicit Carpeta(const std::string& uso) {
    static int contador = 0;
    ruta_ = std::filesystem::temp_directory_path() /
            ("talvo-" + uso + "-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
  }
  ~Carpeta() { std::filesystem::remove_all(ruta_); }
  Carpeta(const Carpeta&) = delete;
  Carpeta& operator=(const Carpeta&) = delete;
  std::string operator/(const std::string& nombre) const { return (ruta_ / nombre).string(); }
  std::string Ruta() const { return ruta_.string(); }

 private:
  std::filesystem::path ruta_;
};

inline std::string Lee(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Escribe(const std::string& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

}  // namespace pruebas
