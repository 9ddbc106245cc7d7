// Damaged values in real projects of every older generation, through the open: each one is named
// at its line, listed with the text the file holds or refused.
//
// A word or nothing where a number goes read as 0 without a word (a west wall of "abc" lost its
// area and the building rated otherwise); it is now replaced as a NaN is and listed. A negative
// group count read no group where the file holds them, and every value after it went into another
// field (a group's name as the solar contribution, its glazing as installation codes); it is now
// refused at its line. A negative buried-wall depth was taken as 1 m without a word; it is listed.
// Each is listed once, with the text the file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

// The lines of a file's bytes (CR LF or LF ends), and the bytes again.
std::vector<std::string> Lineas(const std::string& bytes) {
  std::vector<std::string> l;
  size_t inicio = 0;
  for (size_t fin; (fin = bytes.find('\n', inicio)) != std::string::npos; inicio = fin + 1) {
    std::string linea = bytes.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    l.push_back(linea);
  }
  return l;
}
std::string Bytes(const std::vector<std::string>& lineas) {
  std::string b;
  for (const std::string& l : lineas) b += l + "\r\n";
  return b;
}

// The line (from 1) of the value that follows the comment `comentario` (its first one).
int LineaTras(const std::vector<std::string>& lineas, const std::string& comentario) {
  for (size_t i = 0; i + 1 < lineas.size(); ++i)
    if (lineas[i] == comentario || lineas[i] == "\"" + comentario + "\"") return static_cast<int>(i) + 2;
  return 0;
}

// A real project of one older generation, and where it holds three values: the west area of its
// first exterior-wall type, its group count (the number of groups less one) and its buried-wall
// depth. Layout A carries no comments: its lines are given.
struct Generacion {
  const char* Fixture;
  int Area = 0, Grupos = 0, Profundidad = 0;  // 0: found by the comment
};

const Generacion kGeneraciones[] = {
    {"vivienda_lineas21.txt"},
    {"vivienda_lineas_v21.txt"},
    {"vivienda_tabla21.txt"},
    {"vivienda_tabla_v21.txt"},
    {"vivienda_tabla_v10.txt"},
    {"vivienda_tabla_v11.txt"},
    {"vivienda_tabla_v12.txt"},
    {"vivienda_tabla_v13.txt"},
    {"vivienda_tabla_v20.txt"},
    {"vivienda_talvo10.txt"},
    {"vivienda_talvo10sub.txt"},
    {"vivienda_vpqmv20.txt"},
    {"vivienda_vpqmv21.txt"},
    {"vivienda_vpqmv22.txt"},
    {"vivienda_vpqmv10.txt", 51, 97, 79},
    {"vivienda_vpqmv11.txt", 51, 97, 79},
    {"vivienda_vpqmv12.txt", 51, 97, 79},
};

class ValoresDanados : public ::testing::Test {
 protected:
  // The open of the fixture with line `linea` holding `texto` (quoted in a table file).
  ResultadoApertura Abre(const Generacion& g, int linea, const std::string& texto) {
    std::vector<std::string> lineas =
        Lineas(pruebas::LeeBytes(pruebas::Fixture(std::string("reales/") + g.Fixture)));
    std::string& l = lineas.at(static_cast<size_t>(linea - 1));
    l = l.starts_with('"') ? "\"" + texto + "\"" : texto;
    pruebas::EscribeBytes(carpeta_ / "casa.txt", Bytes(lineas));
    gestor_ = std::make_unique<GestorEdifActivo>();
    return LeeProyecto(carpeta_ / "casa.txt", *gestor_, ContextoCalculo{});
  }

  // The entries the open listed at `linea`.
  static std::vector<ValorSustituido> En(const ResultadoApertura& r, int linea) {
    std::vector<ValorSustituido> v;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& s : f.Valores)
        if (s.Linea == linea) v.push_back(s);
    return v;
  }

  ScopedDecimalSeparator separador_{','};
  pruebas::CarpetaTemporal carpeta_;
  std::unique_ptr<GestorEdifActivo> gestor_;
};

TEST_F(ValoresDanados, EveryOlderGenerationNamesTheLineOfAWordNothingANegativeCountOrDepth) {
  for (const Generacion& g : kGeneraciones) {
    SCOPED_TRACE(g.Fixture);
    const std::vector<std::string> lineas =
        Lineas(pruebas::LeeBytes(pruebas::Fixture(std::string("reales/") + g.Fixture)));
    const int area = g.Area > 0 ? g.Area
                                : std::max(LineaTras(lineas, "*Muro ext. oeste m2"),
                                           LineaTras(lineas, "*Muro 1 oeste m2"));
    const int grupos = g.Grupos > 0 ? g.Grupos : LineaTras(lineas, "*Numero grupos huecos - 1");
    const int profundidad =
        g.Profundidad > 0 ? g.Profundidad : LineaTras(lineas, "*Profundidad muro enterrado m");
    ASSERT_GT(area, 0);
    ASSERT_GT(grupos, 0);
    ASSERT_GT(profundidad, 0);
    // The generations of the line sequence carry a typology count (0: the file has none).
    const int tipologias = LineaTras(lineas, "*Numero tipologias totales");

    const struct Caso {
      int Linea;
      const char* Texto;
      const char* Tomado;  // listed with this value taken; nullptr: refused
    } casos[] = {
        {area, "abc", "0,00"},         // a word in an area: no area, as a NaN is
        {area, "", "0,00"},            // nothing
        {profundidad, "-1", "1,00"},   // a negative depth: the rule's 1 m
        {profundidad, "xyz", "1,00"},  // a word in the depth
        {grupos, "-1", nullptr},       // no group where the file holds them
        {grupos, "-7", nullptr},
        {tipologias, "-3", "1"},  // the first typology, which the file always holds
    };
    for (const Caso& c : casos) {
      if (c.Linea == 0) continue;
      SCOPED_TRACE("línea " + IntToStr(c.Linea) + ": \"" + c.Texto + "\"");
      const ResultadoApertura r = Abre(g, c.Linea, c.Texto);
      if (c.Tomado == nullptr) {
        EXPECT_FALSE(r.Abierto);
        EXPECT_EQ(r.Linea, c.Linea) << r.Mensaje;
        EXPECT_NE(r.Mensaje.find("Línea " + IntToStr(c.Linea) +
                                 ": se esperaba el número de grupos de huecos "
                                 "menos uno, de 0 en adelante, y se ha encontrado \"" +
                                 std::string(c.Texto) + "\""),
                  std::string::npos)
            << r.Mensaje;
        continue;
      }
      ASSERT_TRUE(r.Abierto) << r.Mensaje;
      // Listed once, with the text the file holds and the value taken.
      const std::vector<ValorSustituido> listados = En(r, c.Linea);
      ASSERT_EQ(listados.size(), 1u) << MensajeSustituciones(r.Sustituidos);
      const ValorSustituido& v = listados[0];
      EXPECT_EQ(v.Clase, ClaseValor::Sustituido);
      EXPECT_EQ(v.Leido, "\"" + std::string(c.Texto) + "\"");
      EXPECT_EQ(v.Tomado, c.Tomado);
      const std::string linea = "Línea " + IntToStr(c.Linea) + ", " + v.Etiqueta + ": se ha leído \"" +
                                c.Texto + "\" y se toma " + c.Tomado + ".";
      EXPECT_NE(MensajeSustituciones(r.Sustituidos).find(linea), std::string::npos)
          << linea << "\n"
          << MensajeSustituciones(r.Sustituidos);
    }
  }
}

// The counts of the records that follow in the line format, the one that gives materials, layers and
// services: a negative one is refused at its line, as a count that is no whole number is, where it
// read no record and took the records after it as other fields.
TEST_F(ValoresDanados, ANegativeCountOfRecordsIsRefusedAtItsLine) {
  const Generacion g{"vivienda_lineas_v21.txt"};
  const std::vector<std::string> lineas =
      Lineas(pruebas::LeeBytes(pruebas::Fixture(std::string("reales/") + g.Fixture)));
  const struct {
    const char* Comentario;
    const char* Cuenta;
  } casos[] = {
      {"*Numero capas materiales", "el número de materiales"},
      {"*NumeroCapasComposicion", "el número de capas"},
      {"*Numero sistemas/servicios", "el número de sistemas"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Comentario);
    const int linea = LineaTras(lineas, c.Comentario);
    ASSERT_GT(linea, 0);
    for (const char* texto : {"-1", "x"}) {
      const ResultadoApertura r = Abre(g, linea, texto);
      EXPECT_FALSE(r.Abierto);
      EXPECT_EQ(r.Linea, linea) << r.Mensaje;
      const std::string motivo =
          std::string(texto) == "x"
              ? "se esperaba un número entero y se ha encontrado \"x\""
              : "se esperaba " + std::string(c.Cuenta) + ", de 0 en adelante, y se ha encontrado \"-1\"";
      EXPECT_NE(r.Mensaje.find("Línea " + IntToStr(linea) + ": " + motivo), std::string::npos) << r.Mensaje;
    }
  }
}

}  // namespace
