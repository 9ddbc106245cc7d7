// The label table of the project file and the search of a label in a line; see
// EtiquetasProyecto.h.
//
// The search tables are built once, on first use: per generation and label set, the labels
// sorted from the longest to the shortest (a linear search then meets the longest label found
// first) and a hash of the exact texts, since a well-formed line is the label itself and needs
// no substring search.
#include "core/project/EtiquetasProyecto.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

struct DatosEtiqueta {
  const char* Texto;
  std::uint16_t Secciones;
  std::uint8_t Flags;
};

constexpr DatosEtiqueta kEtiquetas[] = {
#define TALVO_ET_DATOS(id, texto, secciones, flags) \
  {texto, static_cast<std::uint16_t>(secciones), static_cast<std::uint8_t>(flags)},
    TALVO_ETIQUETAS_PROYECTO(TALVO_ET_DATOS)
#undef TALVO_ET_DATOS
};
static_assert(std::size(kEtiquetas) == kNumEtiquetas);

constexpr const char* kNombresSeccion[kNumSeccionesProyecto] = {
    "Datos Generales.",  "Datos Geograficos/obstaculos remotos.",
    "Datos Globales.",   "Puentes Termicos.",
    "Cubiertas.",        "Muros.",
    "Suelos.",           "Huecos.",
    "Capas materiales.", "Composiciones.",
    "Instalaciones.",
};

// The section bit of each label set, in the order of ConjuntoEtiquetas.
constexpr std::uint16_t kBitConjunto[kNumConjuntosEtiquetas] = {
    etiq::G, etiq::L, etiq::GR, etiq::GT, etiq::P,  etiq::C,
    etiq::M, etiq::S, etiq::H,  etiq::CM, etiq::CO, etiq::I,
};

std::string SinPuntoFinal(const std::string& texto) {
  if (!texto.empty() && texto.back() == '.') return texto.substr(0, texto.size() - 1);
  return texto;
}

struct Candidata {
  std::string_view Texto;
  Et Etiqueta;
};

struct Busqueda {
  std::vector<Candidata> PorLongitud;  // longest first
  std::unordered_map<std::string_view, Et> Exactas;
};

struct Tablas {
  std::array<std::array<std::string, kNumEtiquetas>, 2> Textos;  // by generation
  std::array<std::array<std::string, kNumSeccionesProyecto>, 2> Secciones;
  std::array<std::array<Busqueda, kNumConjuntosEtiquetas>, 2> Busquedas;

  Tablas() {
    for (int i = 0; i < kNumEtiquetas; ++i) {
      const std::string texto = kEtiquetas[i].Texto;
      Textos[0][i] = texto;
      Textos[1][i] = (kEtiquetas[i].Flags & etiq::kPunto22) != 0 ? texto : SinPuntoFinal(texto);
    }
    for (int s = 0; s < kNumSeccionesProyecto; ++s) {
      Secciones[0][s] = kNombresSeccion[s];
      Secciones[1][s] = SinPuntoFinal(kNombresSeccion[s]);
    }
    for (int g = 0; g < 2; ++g) {
      for (int c = 0; c < kNumConjuntosEtiquetas; ++c) {
        Busqueda& b = Busquedas[g][c];
        for (int i = 0; i < kNumEtiquetas; ++i) {
          if ((kEtiquetas[i].Secciones & kBitConjunto[c]) == 0) continue;
          const std::string_view texto = Textos[g][i];
          b.PorLongitud.push_back({texto, static_cast<Et>(i)});
          b.Exactas.emplace(texto, static_cast<Et>(i));
        }
        std::stable_sort(
            b.PorLongitud.begin(), b.PorLongitud.end(),
            [](const Candidata& a, const Candidata& z) { return a.Texto.size() > z.Texto.size(); });
      }
    }
  }
};

const Tablas& LasTablas() {
  static const Tablas tablas;
  return tablas;
}

int Gen(GeneracionEtiquetas g) { return g == GeneracionEtiquetas::Actual ? 0 : 1; }

}  // namespace

const std::string& TextoEtiqueta(Et et) { return LasTablas().Textos[0][static_cast<int>(et)]; }

const std::string& TextoEtiqueta(Et et, GeneracionEtiquetas generacion) {
  return LasTablas().Textos[Gen(generacion)][static_cast<int>(et)];
}

std::uint16_t SeccionesEtiqueta(Et et) { return kEtiquetas[static_cast<int>(et)].Secciones; }

std::uint8_t FlagsEtiqueta(Et et) { return kEtiquetas[static_cast<int>(et)].Flags; }

const std::string& NombreSeccion(SeccionProyecto seccion) {
  return NombreSeccion(seccion, GeneracionEtiquetas::Actual);
}

const std::string& NombreSeccion(SeccionProyecto seccion, GeneracionEtiquetas generacion) {
  return LasTablas().Secciones[Gen(generacion)][static_cast<int>(seccion)];
}

bool BuscaSeccion(std::string_view linea, GeneracionEtiquetas generacion, SeccionProyecto& seccion) {
  const auto& nombres = LasTablas().Secciones[Gen(generacion)];
  for (int s = 0; s < kNumSeccionesProyecto; ++s) {
    if (linea == nombres[s]) {
      seccion = static_cast<SeccionProyecto>(s);
      return true;
    }
  }
  return false;
}

Et BuscaEtiqueta(std::string_view linea, ConjuntoEtiquetas conjunto, GeneracionEtiquetas generacion) {
  const Busqueda& b = LasTablas().Busquedas[Gen(generacion)][static_cast<int>(conjunto)];
  // A line that is a label holds no longer one.
  if (auto it = b.Exactas.find(linea); it != b.Exactas.end()) return it->second;
  for (const Candidata& c : b.PorLongitud) {
    if (c.Texto.size() <= linea.size() && linea.find(c.Texto) != std::string_view::npos) return c.Etiqueta;
  }
  return Et::Ninguna;
}
