// The hash of the fingerprint programs (huella_calculo, huella_proyectos): FNV-1a over the bytes
// of figures and texts, so that a figure that changes by one bit changes the hash.
#pragma once

#include <cstddef>
#include <string>

struct Huella {
  unsigned long long valor = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      valor ^= c[i];
      valor *= 1099511628211ull;
    }
  }
  void Numero(float x) { Bytes(&x, sizeof x); }
  void Texto(const std::string& t) { Bytes(t.data(), t.size()); }
};
