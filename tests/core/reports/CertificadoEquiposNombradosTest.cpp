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

#include "core/engine/Calificable.h"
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
      // The entries of its service the reader finds by the text: the one of that number showing
      // no name, or those showing that name. Exactly one, after the record's own: the records
      // after it meet what it leaves.
      const bool n_o = n.starts_with("n.º ");
      std::vector<int> halladas;
      for (const Entrada& otra : entradas) {
        if (otra.Servicio == e.Servicio &&
            (n_o ? "n.º " + std::to_string(otra.Numero) == n && otra.Nombre().empty() : otra.Nombre() == n))
          halladas.push_back(otra.Numero);
      }
      EXPECT_EQ(halladas.size(), 1u) << "the line names \"" << n << "\", which " << halladas.size()
                                     << " entries of its service show: " << linea;
      for (const int numero : halladas)
        EXPECT_GT(numero, e.Numero) << "the line names \"" << n
                                    << "\", a record before it or itself: " << linea;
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
      // A file's negative count is no number of units: the open takes it as 0, and says so at its
      // line; the paper says the 0 the open took.
      {"a split of -455 units",
       {{"*[I] N equipos.", "-455", 6}},
       "Refrigeración",
       1,
       "0 Equipos unizona sólo frio",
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

// Names a reader cannot tell a record by. In "Refrigeración", the split of no units, whose demand
// the ducted and the direct-expansion units after it meet: the ducted unit named only with blanks,
// the direct-expansion one named "Split" as the split itself. In "Clima", the gas and LPG units of
// no units before the heat pump "Equipo 4", renamed "Equipo 1" as the first of them (whose entry
// said its demand was met by "Equipo 1", itself). Each is cited by its number, on the certificate,
// in the open's box and on "Resultados" alike, and its entry shows no name; a record cited by a
// name no other record of its service has keeps it.
TEST_F(CertificadoEquiposNombrados, ABlankOrSharedNameIsCitedByTheRecordsNumber) {
  const std::vector<Cambio> cambios = {
      {"*[I] N equipos.", "0", 6},         {"*[S] nombre equipo.", "   ", 7},
      {"*[S] nombre equipo.", "Split", 8}, {"*[I] N equipos.", "0", 10},
      {"*[I] N equipos.", "0", 12},        {"*[S] nombre equipo.", "Equipo 1", 13}};
  ProyectoCalculado p("completo_residencial.txt", cambios);
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  ASSERT_EQ(p.CambiosHechos(), static_cast<int>(cambios.size()));
  const std::vector<Entrada> entradas = Entradas(Certificado(p));
  const auto entrada = [&](const std::string& servicio, int numero) -> const Entrada& {
    const auto e = std::find_if(entradas.begin(), entradas.end(), [&](const Entrada& x) {
      return x.Servicio == servicio && x.Numero == numero;
    });
    EXPECT_NE(e, entradas.end()) << servicio << " " << numero;
    static const Entrada kNinguna;
    return e == entradas.end() ? kNinguna : *e;
  };
  EXPECT_EQ(NombresCitados(entrada("Refrigeración", 1).SinCobertura()),
            (std::vector<std::string>{"n.º 2", "n.º 3"}))
      << entrada("Refrigeración", 1).SinCobertura();
  for (const int n : {1, 2, 3}) EXPECT_EQ(entrada("Refrigeración", n).Nombre(), "") << n;
  EXPECT_EQ(entrada("Refrigeración", 4).Nombre(), "Rendimiento");
  for (const int n : {1, 3}) {
    const std::vector<std::string> citados = NombresCitados(entrada("Clima", n).SinCobertura());
    EXPECT_NE(std::find(citados.begin(), citados.end(), "n.º 4"), citados.end()) << n;
  }
  EXPECT_EQ(entrada("Clima", 1).Nombre(), "");
  EXPECT_EQ(entrada("Clima", 2).Nombre(), "Equipo 2");
  EXPECT_EQ(entrada("Clima", 4).Nombre(), "");
  RevisaEntradas(p, entradas);

  // The open's box and the list of "Resultados" cite them as the paper does.
  std::string cajas;
  for (const ShownMessage& m : p.Mensajes()) cajas += m.text;
  EXPECT_NE(cajas.find("Servicio \"Refrigeración\", equipo \"n.º 1\" (refrigeración): no cubre demanda: su "
                       "número de equipos es 0; su demanda de refrigeración pasa a los equipos \"n.º 2\", "
                       "\"n.º 3\" y \"Rendimiento\" de su servicio y, lo que estos no cubran, al sistema por "
                       "defecto."),
            std::string::npos)
      << cajas;
  const std::vector<std::string> lineas = LineasSinCobertura(p.Edif());
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(
      lineas.front().rfind("Equipo \"n.º 1\" (Refrigeración): no cubre demanda: su número de equipos es 0; "
                           "su demanda de refrigeración la cubre",
                           0),
      0u)
      << lineas.front();
  for (const std::string& texto : [&] {
         std::vector<std::string> t = lineas;
         t.push_back(cajas);
         return t;
       }()) {
    for (const char* ambiguo : {"\"   \"", "\"Split\"", "\"Equipo 1\""})
      EXPECT_EQ(texto.find(ambiguo), std::string::npos) << ambiguo << " in " << texto;
  }
}

// A record beyond its domain named only with blanks, or with the name of another record of its
// service: the reason the building is not rated, which the results panel and the batch summary
// give, and the open's box cite it by its number.
TEST_F(CertificadoEquiposNombrados, ARecordBeyondItsDomainWithoutATellingNameIsCitedByItsNumber) {
  const std::vector<Cambio> fuera = {{"*[F] Potencia sensible refrigeracion SF kW.", "0,1099", 0},
                                     {"*[F] Potencia consumida refrigeracion SF kW.", "1,1", 0}};
  struct Caso {
    const char* que;
    Cambio nombre;
  };
  const Caso casos[] = {
      {"the split named with blanks", {"*[S] nombre equipo.", "    ", 6}},
      {"the split and the ducted unit after it both named \"Split\"", {"*[S] nombre equipo.", "Split", 7}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<Cambio> cambios = fuera;
    cambios.push_back(c.nombre);
    ProyectoCalculado p("completo_residencial.txt", cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), 3);
    const std::string registro =
        "su potencia sensible de refrigeración (0,1099 kW) entre su potencia eléctrica (1,1 kW) da un EER de "
        "0,099909, y ningún equipo de refrigeración baja de 0,1";
    EXPECT_EQ(MotivoSinCalificacion(p.Edif(), p.Base()),
              "No se puede calificar el edificio: el equipo \"n.º 1\" del servicio \"Refrigeración\" no es "
              "posible: " +
                  registro + " (corríjalo en la página \"Equipos\").");
    std::string cajas;
    for (const ShownMessage& m : p.Mensajes()) cajas += m.text;
    EXPECT_NE(cajas.find("Servicio \"Refrigeración\", equipo \"n.º 1\": " + registro + ".\n"),
              std::string::npos)
        << cajas;
  }
}
