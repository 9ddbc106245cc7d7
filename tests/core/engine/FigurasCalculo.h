// What a calculation leaves that the user sees, to compare two calculations bit for bit: the
// summary's monthly rows, class limits, total emissions and letters, and every zone's hourly
// series.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"

namespace calculo_prueba {

struct FigurasCalculo {
  std::vector<float> Numeros;
  std::vector<std::string> Textos;

  // The figures of `b`, the summary of a calculation of `e`.
  static FigurasCalculo De(const BaseCalculo& b, const Edificio& e) {
    FigurasCalculo f;
    for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila)
      f.Numeros.insert(f.Numeros.end(), b.Mensual(fila), b.Mensual(fila) + 13);
    for (int frontera = 0; frontera < 6; ++frontera)
      for (int i = 0; i < 6; ++i) f.Numeros.push_back(b.LimiteClase(frontera, i));
    f.Numeros.push_back(b.EmisionesTotales);
    for (int z = 0; z < e.GetNumRecintos(); ++z) {
      const Recinto& zona = *e.GetRecinto(z);
      for (const float* s : {zona.Tf, zona.DemandaCalefaccion, zona.DemandaRefrigeracion, zona.DemandaACS})
        f.Numeros.insert(f.Numeros.end(), s, s + Recinto::kNumHoras);
    }
    f.Textos = {b.LetraDemandaCalef, b.LetraDemandaRefrig, b.LetraEmisionesTotales};
    return f;
  }

  bool operator==(const FigurasCalculo& o) const {
    return Textos == o.Textos && Numeros.size() == o.Numeros.size() &&
           (Numeros.empty() ||
            std::memcmp(Numeros.data(), o.Numeros.data(), Numeros.size() * sizeof(float)) == 0);
  }

  // The first difference, for the failure message.
  std::string Diferencia(const FigurasCalculo& o) const {
    for (size_t i = 0; i < Textos.size() && i < o.Textos.size(); ++i)
      if (Textos[i] != o.Textos[i])
        return "texto " + std::to_string(i) + ": " + Textos[i] + " / " + o.Textos[i];
    for (size_t i = 0; i < Numeros.size() && i < o.Numeros.size(); ++i)
      if (std::memcmp(&Numeros[i], &o.Numeros[i], sizeof(float)) != 0)
        return "número " + std::to_string(i) + ": " + std::to_string(Numeros[i]) + " / " +
               std::to_string(o.Numeros[i]);
    return "tamaños " + std::to_string(Textos.size()) + "/" + std::to_string(o.Textos.size()) + ", " +
           std::to_string(Numeros.size()) + "/" + std::to_string(o.Numeros.size());
  }
};

}  // namespace calculo_prueba
