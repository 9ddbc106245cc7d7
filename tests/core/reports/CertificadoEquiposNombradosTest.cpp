// The certificate's equipment entries as a reader of the paper meets them, on projects opened as
// the main window opens them and calculated as the results window does: the line that says a
// record covers nothing names, by their names, the records that met its demand, and each of those
// can be found on the paper, in an entry of its service that shows that name; every record left
// out shows its own name (the open's box and "Resultados" call it by it), and a record of no
// units says what it is (kind and fuel) as a record with units does. A certificate of a building
// without records left out names no record and shows no names. Skipped when the build made no
// database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/engine/CertificadoSinVentanas.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/project/ProyectoPruebas.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class CertificadoEquiposNombrados : public ConBaseDatos {};

const std::string k16(16, ' ');

// One entry of the equipment section: its service's name, its number and the lines under it.
struct Entrada {
  std::string Servicio;
  int Numero = 0;
  std::vector<std::string> Lineas;  // without their 16 leading blanks
  bool Tiene(const std::string& linea) const {
    return std::find(Lineas.begin(), Lineas.end(), linea) != Lineas.end();
  }
  std::string Nombre() const {
    for (const std::string& l : Lineas)
      if (l.starts_with("Nombre: ")) return l.substr(8);
    return "";
  }
  std::string SinCobertura() const {
    for (const std::string& l : Lineas)
      if (l.starts_with("Este equipo no cubre demanda")) return l;
    return "";
  }
};

// The entries of the certificate's equipment section, read from its paragraphs.
std::vector<Entrada> Entradas(const std::vector<std::string>& parrafos) {
  static const std::regex cabecera(R"(^    Servicio [^:]*: (.*)$)");
  static const std::regex numero(R"(^ {16}Equipo numero: (\d+)$)");
  std::vector<Entrada> entradas;
  std::string servicio;
  bool enEntrada = false;
  for (const std::string& p : parrafos) {
    std::smatch m;
    if (std::regex_match(p, m, cabecera)) {
      servicio = m[1].str();
      enEntrada = false;
    } else if (std::regex_match(p, m, numero)) {
      entradas.push_back({servicio, std::stoi(m[1].str()), {}});
      enEntrada = true;
    } else if (enEntrada && p.starts_with(k16)) {
      entradas.back().Lineas.push_back(p.substr(16));
    } else if (!p.starts_with("            ")) {
      enEntrada = false;
    }
  }
  return entradas;
}

// The records a line about a record left out names after its reason: "el equipo "A"", "al equipo
// "A"", "los equipos "A", "B" y "C"".
std::vector<std::string> NombresCitados(const std::string& linea) {
  std::vector<std::string> nombres;
  static const std::regex lista(R"re(equipos? ((?:"[^"]*"(?:, | y )?)+))re");
  static const std::regex nombre(R"re("([^"]*)")re");
  const std::string destino = linea.substr(linea.find("; ") + 2);
  for (auto i = std::sregex_iterator(destino.begin(), destino.end(), lista); i != std::sregex_iterator();
       ++i) {
    const std::string citados = (*i)[1].str();
    for (auto j = std::sregex_iterator(citados.begin(), citados.end(), nombre); j != std::sregex_iterator();
         ++j)
      nombres.push_back((*j)[1].str());
  }
  return nombres;
}

// The certificate of the project's building, as printed after its run.
std::vector<std::string> Certificado(ProyectoCalculado& p) {
  std::string fallo;
  const auto textos = certificado_sin_ventanas::Textos(
      p.Gestor(), p.Registro(), std::filesystem::temp_directory_path().string(), fallo);
  EXPECT_EQ(fallo, "");
  return textos.value_or(std::vector<std::string>{});
}

// Whether a line of an entry is a unit line: the count, then what the units are.
bool LineaDeUnidades(const std::string& l) {
  static const std::regex unidades(R"(^-?\d+ (Equipos?|Calderas?|Bombas? de Calor|Radiador(es)?) .*)");
  return std::regex_match(l, unidades);
}

// What must hold of every certificate: each name a line about a record left out cites is shown by
// an entry of the same service, each record left out shows its own name (when it has one), each
// record of no units says what it is, and a certificate that names no record shows no names.
void RevisaEntradas(ProyectoCalculado& p, const std::vector<Entrada>& entradas) {
  const std::vector<EquipoSinCobertura> fuera = EquiposSinCobertura(p.Edif());
  for (const Entrada& e : entradas) {
    SCOPED_TRACE("servicio \"" + e.Servicio + "\", equipo numero " + std::to_string(e.Numero));
    if (fuera.empty()) {
      EXPECT_EQ(e.Nombre(), "") << "a certificate that names no record shows a name";
    }
    const std::string linea = e.SinCobertura();
    if (linea.empty()) continue;
    const std::vector<std::string> citados = NombresCitados(linea);
    for (const std::string& n : citados) {
      const bool n_o = n.starts_with("n.º ");
      const bool hallado = std::any_of(entradas.begin(), entradas.end(), [&](const Entrada& otra) {
        return otra.Servicio == e.Servicio &&
               (n_o ? "n.º " + std::to_string(otra.Numero) == n && otra.Nombre().empty()
                    : otra.Nombre() == n);
      });
      EXPECT_TRUE(hallado) << "the line names \"" << n
                           << "\", which no entry of its service shows: " << linea;
    }
    const auto propio = std::find_if(fuera.begin(), fuera.end(), [&](const EquipoSinCobertura& f) {
      return f.Servicio == e.Servicio && f.IndiceEquipo + 1 == e.Numero;
    });
    if (propio != fuera.end() && !propio->Equipo.starts_with("n.º ")) {
      EXPECT_EQ(e.Nombre(), propio->Equipo)
          << "the record left out does not show the name the screen gives it";
    }
    if (linea.find("su número de equipos es") != std::string::npos) {
      EXPECT_TRUE(std::any_of(e.Lineas.begin(), e.Lineas.end(), LineaDeUnidades))
          << "a record of no units does not say what it is: " << ::testing::PrintToString(e.Lineas);
    }
  }
}

}  // namespace

// The dwelling's cooling split of no units, whose demand the ducted and direct-expansion units
// after it meet; its heating boiler of no power, whose demand the emitters after it meet, beside a
// stove of no units. Each such entry says what its record is, and the records the lines name are
// found, by the name the lines give them, in their service.
TEST_F(CertificadoEquiposNombrados, TheRecordsTheLinesNameAreOnThePaper) {
  struct Caso {
    const char* que;
    std::vector<Cambio> cambios;
    std::string servicio;
    int numero;                        // the entry of the record left out
    std::string unidades;              // its unit line
    std::vector<std::string> citados;  // the records its line names
  };
  const std::vector<Caso> casos = {
      {"a split of no units",
       {{"*[I] N equipos.", "0", 6}},
       "Refrigeración",
       1,
       "0 Equipos unizona sólo frio",
       {"Conductos", "Expansión directa"}},
      {"a boiler of no power and a stove of no units",
       {{"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"}, {"*[I] N equipos.", "0", 5}},
       "Calefacción",
       1,
       "1 Caldera de Baja temperatura de Gasoleo",
       {"Emisores eléctricos"}},
      {"a boiler of no power and a stove of no units",
       {{"*[F] Potencia calorifica nominal caldera calefaccion kW.", "0"}, {"*[I] N equipos.", "0", 5}},
       "Calefacción",
       3,
       "0 Equipos rendimiento estacional de Biomasa",
       {}},
      // A file's negative count is no number of units: the line says what the record is without it.
      {"a split of -455 units",
       {{"*[I] N equipos.", "-455", 6}},
       "Refrigeración",
       1,
       "Número de equipos no válido: Equipos unizona sólo frio",
       {"Conductos", "Expansión directa"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.que) + ", entry " + std::to_string(c.numero));
    ProyectoCalculado p("completo_residencial.txt", c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_GE(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    const std::vector<Entrada> entradas = Entradas(Certificado(p));
    const auto e = std::find_if(entradas.begin(), entradas.end(), [&](const Entrada& x) {
      return x.Servicio == c.servicio && x.Numero == c.numero;
    });
    ASSERT_NE(e, entradas.end());
    EXPECT_TRUE(e->Tiene(c.unidades)) << ::testing::PrintToString(e->Lineas);
    const std::string linea = e->SinCobertura();
    ASSERT_NE(linea, "");
    EXPECT_EQ(NombresCitados(linea), c.citados) << linea;
    RevisaEntradas(p, entradas);
  }
}

// Every fixture of every generation, as it opens: the certificates of those with records left out
// show every record their lines name, and the others name none and show no names.
TEST_F(CertificadoEquiposNombrados, EveryFixturesCertificateShowsTheRecordsItsLinesName) {
  int vistos = 0, conNombres = 0;
  for (const std::string& nombre : pruebas::FixturesDeProyecto()) {
    SCOPED_TRACE(nombre);
    ProyectoCalculado p(nombre);
    if (!p.Abierto()) continue;  // the damaged fixtures
    std::string fallo;
    const auto textos = certificado_sin_ventanas::Textos(
        p.Gestor(), p.Registro(), std::filesystem::temp_directory_path().string(), fallo);
    if (!textos) continue;  // a building not rated gets no certificate
    ++vistos;
    const std::vector<Entrada> entradas = Entradas(*textos);
    conNombres +=
        std::any_of(entradas.begin(), entradas.end(), [](const Entrada& e) { return !e.Nombre().empty(); });
    RevisaEntradas(p, entradas);
  }
  EXPECT_GT(vistos, 40);
  EXPECT_GT(conNombres, 0);
}
