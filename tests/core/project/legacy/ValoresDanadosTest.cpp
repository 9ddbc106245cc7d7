// Values of real projects of every older generation, damaged or as their writers saved them,
// through the open the main window uses.
//
// - A word or nothing where a number goes: the format's own conversion read it as 0. It opens as
//   that 0 where the field's domain holds it (a buried wall's depth then takes its rule's 1 m), is
//   listed at its line with the text the file holds, and the building rates as the same file with
//   "0" written there. For a while it took the field's usual replacement instead (a window 50 m
//   high, glass of U 5,00), which changed the rating.
// - A group count of "-1" is a building without opening groups, as the older writers save one; it
//   opens so. For a while it was refused. Where the file holds group records after it, they are read
//   as the values that follow the groups, and the refusal that follows names the count.
// - A count the reader took otherwise than written (a type count of 0 or less read as one, a
//   negative window count read as none): where the file holds the records it did not count, the
//   refusal further on names that count's line and text, where it named only a sound line.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/FigurasCalculo.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Registrador.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/FuenteValores.h"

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
std::vector<std::string> LineasDe(const std::string& fixture) {
  return Lineas(pruebas::LeeBytes(pruebas::Fixture("reales/" + fixture)));
}

// The line (from 1) of the value that follows the first of the comments `comentarios` found; 0
// when the file has none of them.
int LineaTras(const std::vector<std::string>& lineas, std::initializer_list<const char*> comentarios) {
  for (const char* comentario : comentarios)
    for (size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == comentario || lineas[i] == "\"" + std::string(comentario) + "\"")
        return static_cast<int>(i) + 2;
  return 0;
}

// `lineas` with line `linea` holding `texto` (quoted in a table file).
std::vector<std::string> Con(std::vector<std::string> lineas, int linea, const std::string& texto) {
  std::string& l = lineas.at(static_cast<size_t>(linea - 1));
  l = l.starts_with('"') ? "\"" + texto + "\"" : texto;
  return lineas;
}

// The lines of the counts that a refusal names as its likely cause, in the order it names them.
std::vector<int> LineasCausa(const std::string& mensaje) {
  std::vector<int> lineas;
  const size_t causa = mensaje.find("La causa puede estar en ");
  if (causa == std::string::npos) return lineas;
  for (size_t i = mensaje.find("línea ", causa); i != std::string::npos; i = mensaje.find("línea ", i + 1))
    lineas.push_back(StrToInt(mensaje.substr(i + 7, mensaje.find(',', i) - i - 7)));
  return lineas;
}

// A real project of one older generation, and where it holds some of its values. Layout A
// carries no comments: its lines are given. A line 0 is a value found by its comment, or none.
struct Generacion {
  const char* Fixture;
  // Opening groups as blocks after their count (the line formats, "TALVO v1.3" on), rather than in
  // fixed places.
  bool Bloques = false;
  int Area = 0, Grupos = 0, Profundidad = 0, Ancho = 0, U = 0, Rendimiento = 0;
  // Layout A: the records of a group place in use and of one passed over.
  int PlazaUsada = 0, PlazaLibre = 0;
};

const Generacion kGeneraciones[] = {
    {"vivienda_lineas21.txt", true},
    {"vivienda_lineas_v21.txt", true},
    {"vivienda_tabla21.txt", true},
    {"vivienda_tabla_v21.txt", true},
    {"vivienda_tabla_v20.txt", true},
    {"vivienda_tabla_v13.txt", true},
    {"vivienda_tabla_v12.txt"},
    {"vivienda_tabla_v11.txt"},
    {"vivienda_tabla_v10.txt"},
    {"vivienda_talvo10.txt"},
    {"vivienda_talvo10sub.txt"},
    {"vivienda_vpqmv22.txt"},
    {"vivienda_vpqmv21.txt"},
    {"vivienda_vpqmv20.txt"},
    {"vivienda_vpqmv12.txt", false, 51, 97, 79, 133, 77, 0, 42, 41},
    {"vivienda_vpqmv11.txt", false, 51, 97, 79, 133, 77, 0, 42, 41},
    {"vivienda_vpqmv10.txt", false, 51, 97, 79, 129, 77, 0, 38, 36},
};

// The line of the group count of generation `g` in `lineas`.
int LineaGrupos(const Generacion& g, const std::vector<std::string>& lineas) {
  return g.Grupos ? g.Grupos : LineaTras(lineas, {"*Numero grupos huecos - 1"});
}

// The house of `original` without opening groups, as its writer saved one: "-1" groups and no
// group records where they are blocks after the count, every place written as passed over where a
// place in use is longer (layout A); places of one size are kept, as they are passed over.
std::vector<std::string> SinGrupos(const Generacion& g, const std::vector<std::string>& original) {
  const int grupos = LineaGrupos(g, original);
  std::vector<std::string> sinGrupos = original;
  if (g.Bloques) {
    // The group records run from the comment after the count to the comment of what follows.
    const int siguiente = LineaTras(original, {"*Numero capas materiales", "*Aporte solar %"});
    if (siguiente <= grupos) return {};
    sinGrupos.erase(sinGrupos.begin() + grupos, sinGrupos.begin() + (siguiente - 2));
  }
  if (g.PlazaUsada > 0)
    for (int plaza = StrToInt(PrimerCampo(original[grupos - 1])); plaza >= 0; --plaza) {
      const auto inicio = sinGrupos.begin() + grupos + plaza * g.PlazaUsada;
      sinGrupos.erase(inicio + g.PlazaLibre, inicio + g.PlazaUsada);
    }
  return Con(sinGrupos, grupos, "-1");
}

// What the main window holds for the buildings it opens: the work modes (the default ones) and the
// program's tables, which the calculation objects of the buildings read.
struct Programa {
  Programa() { Modos.AplicarSelectores(); }
  ModosTrabajo Modos;
  vivienda_prueba::Tablas Tablas;
};

// The figures of a year's run of the active building, and why it cannot be rated, if so.
struct Figuras {
  calculo_prueba::FigurasCalculo Calculo;
  std::string SinCalificar;
  bool operator==(const Figuras& o) const = default;
};
Figuras Calcula(Edificio& e) {
  Figuras f;
  calculo* c = e.GetCalculo();
  if (c == nullptr) return {{}, "sin objeto de cálculo"};
  Registrador registro;
  c->Run(registro, "Todo");
  f.Calculo = calculo_prueba::FigurasCalculo::De(c->GetBaseCalculo(), e);
  f.SinCalificar = MotivoSinCalificacion(e, c->GetBaseCalculo());
  return f;
}

class ValoresDanados : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!base_.Disponible()) GTEST_SKIP() << "no database at " << vivienda_prueba::BaseDatos::Ruta();
  }

  // The open of `lineas` as the main window opens a project.
  ResultadoApertura Abre(const std::vector<std::string>& lineas) {
    pruebas::EscribeBytes(carpeta_ / "casa.txt", Bytes(lineas));
    gestor_ = std::make_unique<GestorEdifActivo>();
    gestor_->NewEdificio();
    std::string version;
    TDate fecha;
    ContextoApertura contexto{programa_.Modos, false, version, fecha,
                              ContextoCalculo{.Modos = &programa_.Modos,
                                              .TablaClima = &programa_.Tablas.clima,
                                              .TablaUsos = &programa_.Tablas.usos,
                                              .TablaZonas = &programa_.Tablas.zonas}};
    ScopedMessageRecorder mensajes;
    return AbreProyecto(carpeta_ / "casa.txt", *gestor_, contexto);
  }
  Edificio& Activo() { return *gestor_->m_activo; }

  // The entries the open listed at `linea`.
  static std::vector<ValorSustituido> En(const ResultadoApertura& r, int linea) {
    std::vector<ValorSustituido> v;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& s : f.Valores)
        if (s.Linea == linea) v.push_back(s);
    return v;
  }

  vivienda_prueba::BaseDatos base_;
  Programa programa_;
  ScopedDecimalSeparator separador_{','};
  pruebas::CarpetaTemporal carpeta_;
  std::unique_ptr<GestorEdifActivo> gestor_;
};

// A word or nothing in a length, an area, a U, a linear transmittance, an efficiency and the buried
// depth, in every older generation that carries the field: listed once at its line, quoting the
// file, with the value taken; and the building rates as the same file with "0" there. A "NAN" keeps
// its replacement.
TEST_F(ValoresDanados, AWordOrNothingInANumberIsTheZeroOfTheFormatListedAtItsLine) {
  int casos = 0;
  for (const Generacion& g : kGeneraciones) {
    SCOPED_TRACE(g.Fixture);
    const std::vector<std::string> original = LineasDe(g.Fixture);
    const struct Campo {
      int Linea;
      const char* Cero;  // the value taken for a word or nothing, as listed
      const char* Nan;   // the value taken for a "NAN": the field's usual replacement
    } campos[] = {
        {g.Area ? g.Area : LineaTras(original, {"*Muro ext. oeste m2", "*Muro 1 oeste m2"}), "0,00", "0,00"},
        {g.Ancho ? g.Ancho : LineaTras(original, {"*Ancho m"}), "0,00", "50,00"},
        {g.Profundidad ? g.Profundidad : LineaTras(original, {"*Profundidad muro enterrado m"}), "1,00",
         "1,00"},
        {g.U ? g.U : LineaTras(original, {"*U Muro ext. W/m2K", "*U muro exterior 1"}), "0,00", "0,00"},
        {LineaTras(original, {"*U/L Puentes forjados", "*U/L forjados"}), "0,00", "0,30"},
        {g.Rendimiento
             ? g.Rendimiento
             : LineaTras(original, {"*Rendimiento caldera mixta %", "*Rendimiento nominal caldera mixta %"}),
         "0,00", "90,00"},
    };
    for (const Campo& c : campos) {
      if (c.Linea == 0) continue;  // not in this generation
      const ResultadoApertura cero = Abre(Con(original, c.Linea, "0"));
      ASSERT_TRUE(cero.Abierto) << cero.Mensaje;
      const Figuras figuras = Calcula(Activo());
      for (const char* texto : {"", "abc"}) {
        SCOPED_TRACE("línea " + IntToStr(c.Linea) + ": \"" + texto + "\"");
        ++casos;
        const ResultadoApertura r = Abre(Con(original, c.Linea, texto));
        ASSERT_TRUE(r.Abierto) << r.Mensaje;
        const std::vector<ValorSustituido> listados = En(r, c.Linea);
        ASSERT_EQ(listados.size(), 1u) << MensajeSustituciones(r.Sustituidos);
        const ValorSustituido& v = listados[0];
        EXPECT_EQ(v.Clase, ClaseValor::Sustituido);
        EXPECT_EQ(v.Leido, "\"" + std::string(texto) + "\"");
        EXPECT_EQ(v.Tomado, c.Cero);
        const std::string linea = "Línea " + IntToStr(c.Linea) + ", " + v.Etiqueta + ": se ha leído \"" +
                                  texto + "\" y se toma " + c.Cero + ".";
        EXPECT_NE(MensajeSustituciones(r.Sustituidos).find(linea), std::string::npos)
            << linea << "\n"
            << MensajeSustituciones(r.Sustituidos);
        EXPECT_TRUE(Calcula(Activo()) == figuras);
      }
      // Not a number at all: the field's usual replacement, as before.
      const ResultadoApertura nan = Abre(Con(original, c.Linea, "NAN"));
      ASSERT_TRUE(nan.Abierto) << nan.Mensaje;
      const std::vector<ValorSustituido> listados = En(nan, c.Linea);
      ASSERT_EQ(listados.size(), 1u);
      EXPECT_EQ(listados[0].Leido, "\"NAN\"");
      EXPECT_EQ(listados[0].Tomado, c.Nan) << listados[0].Etiqueta;
    }
  }
  EXPECT_GE(casos, 2 * 80);
}

// A building without opening groups ("-1" and no group records) opens in every older generation as
// the same project with its groups taken away, without a word; "-3", which no writer wrote, the
// same, listed. Where group records follow a count of none, in the generations that hold them as
// blocks after the count, they are read as what follows the groups and the file is refused, the
// reason naming the count; in fixed places they are passed over.
TEST_F(ValoresDanados, ABuildingWithoutWindowGroupsOpensInEveryOlderGeneration) {
  for (const Generacion& g : kGeneraciones) {
    SCOPED_TRACE(g.Fixture);
    const std::vector<std::string> original = LineasDe(g.Fixture);
    const int grupos = LineaGrupos(g, original);
    ASSERT_GT(grupos, 0);
    const std::vector<std::string> sinGrupos = SinGrupos(g, original);
    ASSERT_FALSE(sinGrupos.empty());

    // The same building read from the file as written, its groups then deleted.
    ASSERT_TRUE(Abre(original).Abierto);
    ASSERT_GT(Activo().GetNumHuecos(), 0);
    while (Activo().GetNumHuecos() > 0) Activo().DeleteHuecos(Activo().GetNumHuecos() - 1);
    const Figuras figuras = Calcula(Activo());
    EXPECT_EQ(figuras.SinCalificar, "");

    const ResultadoApertura r = Abre(sinGrupos);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_EQ(Activo().GetNumHuecos(), 0);
    EXPECT_TRUE(En(r, grupos).empty()) << MensajeSustituciones(r.Sustituidos);
    EXPECT_TRUE(Calcula(Activo()) == figuras);

    const ResultadoApertura menosTres = Abre(Con(sinGrupos, grupos, "-3"));
    ASSERT_TRUE(menosTres.Abierto) << menosTres.Mensaje;
    EXPECT_EQ(Activo().GetNumHuecos(), 0);
    const std::vector<ValorSustituido> listados = En(menosTres, grupos);
    ASSERT_EQ(listados.size(), 1u);
    EXPECT_EQ(listados[0].Leido, "\"-3\"");
    EXPECT_EQ(listados[0].Tomado, "-1 (ningún grupo de huecos)");
    EXPECT_TRUE(Calcula(Activo()) == figuras);

    // The count of none with the group records after it: passed over in places of one size; read
    // as what follows the groups where they are blocks, or where a place in use is longer than one
    // passed over (layout A), and refused there.
    const ResultadoApertura conGrupos = Abre(Con(original, grupos, "-1"));
    if (!g.Bloques && g.PlazaUsada == 0) {
      ASSERT_TRUE(conGrupos.Abierto) << conGrupos.Mensaje;
      EXPECT_EQ(Activo().GetNumHuecos(), 0);
      EXPECT_TRUE(Calcula(Activo()) == figuras);
      continue;
    }
    // The reason says that the file goes on with groups although the count, read as written, gives
    // none; the count is no count taken otherwise (for a while the reason said it was).
    EXPECT_FALSE(conGrupos.Abierto);
    EXPECT_GT(conGrupos.Linea, grupos);
    EXPECT_NE(conGrupos.Mensaje.find(" aunque la línea " + IntToStr(grupos) +
                                     " da \"-1\", ningún grupo de huecos."),
              std::string::npos)
        << conGrupos.Mensaje;
    EXPECT_EQ(conGrupos.Mensaje.find("La causa puede estar"), std::string::npos) << conGrupos.Mensaje;
    EXPECT_EQ(conGrupos.Mensaje.find("se ha tomado como"), std::string::npos) << conGrupos.Mensaje;
  }
}

// What follows the groups of a house without them reads as in the house with them, in every older
// generation:
// - lines at the end that hold nothing (an empty line, a blank, a Ctrl-Z, an empty quoted record,
//   one or two of them) are no values: the house opens as without them, where layout A refused it
//   for "1 valor más" (the same endings on the house with groups always opened);
// - a blank solar contribution right after the count ("TALVO v2.1", "v2.0", "v1.3" tables) is the
//   0 a blank real reads as, listed at its line, and the house rates as with "0" there, where it
//   was refused as a group's name; a word there stays refused, the reason naming the count;
// - a refusal further on (the file cut short) names no count: "-1" is read as written, and was
//   named as the likely cause of every refusal.
TEST_F(ValoresDanados, WhatFollowsTheGroupCountOfAHouseWithoutGroupsIsReadAsInAHouseWithThem) {
  int finales = 0, solares = 0;
  for (const Generacion& g : kGeneraciones) {
    SCOPED_TRACE(g.Fixture);
    const std::vector<std::string> sinGrupos = SinGrupos(g, LineasDe(g.Fixture));
    ASSERT_FALSE(sinGrupos.empty());
    const int grupos = LineaGrupos(g, sinGrupos);
    const ResultadoApertura gemelo = Abre(sinGrupos);
    ASSERT_TRUE(gemelo.Abierto) << gemelo.Mensaje;
    const Figuras figuras = Calcula(Activo());
    const std::string listados = MensajeSustituciones(gemelo.Sustituidos);

    const std::vector<std::vector<std::string>> kFinales = {{""}, {" "}, {"\x1A"}, {"\"\""}, {"", ""}};
    for (const std::vector<std::string>& fin : kFinales) {
      SCOPED_TRACE("final " + CitaValor(fin[0]) + " x " + IntToStr(static_cast<int>(fin.size())));
      std::vector<std::string> lineas = sinGrupos;
      lineas.insert(lineas.end(), fin.begin(), fin.end());
      const ResultadoApertura r = Abre(lineas);
      ASSERT_TRUE(r.Abierto) << r.Mensaje;
      EXPECT_EQ(Activo().GetNumHuecos(), 0);
      EXPECT_EQ(MensajeSustituciones(r.Sustituidos), listados);
      EXPECT_TRUE(Calcula(Activo()) == figuras);
      ++finales;
    }

    const int solar = LineaTras(sinGrupos, {"*Aporte solar %"});
    if (solar == grupos + 2) {
      const ResultadoApertura cero = Abre(Con(sinGrupos, solar, "0"));
      ASSERT_TRUE(cero.Abierto) << cero.Mensaje;
      const Figuras conCero = Calcula(Activo());
      for (const char* texto : {"", " "}) {
        SCOPED_TRACE(std::string("solar \"") + texto + "\"");
        const ResultadoApertura r = Abre(Con(sinGrupos, solar, texto));
        ASSERT_TRUE(r.Abierto) << r.Mensaje;
        const std::vector<ValorSustituido> v = En(r, solar);
        ASSERT_EQ(v.size(), 1u) << MensajeSustituciones(r.Sustituidos);
        EXPECT_EQ(v[0].Leido, "\"" + std::string(texto) + "\"");
        EXPECT_EQ(v[0].Tomado, "0,00");
        EXPECT_TRUE(Calcula(Activo()) == conCero);
        ++solares;
      }
      const ResultadoApertura palabra = Abre(Con(sinGrupos, solar, "Ventana"));
      EXPECT_FALSE(palabra.Abierto);
      EXPECT_EQ(palabra.Linea, solar);
      EXPECT_NE(palabra.Mensaje.find("Línea " + IntToStr(solar) +
                                     ": se esperaba un número tras los grupos de huecos y se ha encontrado "
                                     "\"Ventana\", que puede ser el nombre de un grupo aunque la línea " +
                                     IntToStr(grupos) + " da \"-1\", ningún grupo de huecos."),
                std::string::npos)
          << palabra.Mensaje;
    }

    std::vector<std::string> cortado = sinGrupos;
    cortado.resize(cortado.size() - 2);
    const ResultadoApertura r = Abre(cortado);
    EXPECT_FALSE(r.Abierto);
    EXPECT_NE(r.Mensaje.find("el fichero termina antes de tiempo"), std::string::npos) << r.Mensaje;
    EXPECT_EQ(r.Mensaje.find("La causa puede estar"), std::string::npos) << r.Mensaje;
  }
  EXPECT_EQ(finales, 5 * 17);
  EXPECT_EQ(solares, 2 * 3);  // "TALVO v2.1", "v2.0", "v1.3"
}

// A count taken otherwise than written where the file holds the records it did not count: the
// file is refused at a later value, as before, and the reason names the count's line and text.
// Files whose counts were written so open as before, the count listed.
TEST_F(ValoresDanados, ARefusalAfterACountTakenOtherwiseNamesTheCount) {
  const struct Caso {
    const char* Fixture;
    std::initializer_list<const char*> Comentario;
    const char* Texto;
    const char* Dato;    // as the reason names it
    const char* Tomado;  // as the reason says it was taken
  } casos[] = {
      // Two exterior-wall types, read as one.
      {"vivienda_lineas21.txt", {"*Numero total tipos Muros ext"}, "-1", "Numero total tipos Muros ext", "1"},
      {"vivienda_lineas_v21.txt",
       {"*Numero total tipos Muros ext"},
       "0",
       "Numero total tipos Muros ext",
       "1"},
      {"vivienda_tabla21.txt", {"*Numero total tipos Muros ext"}, "-0", "Numero total tipos Muros ext", "1"},
      // Two typologies, read as one.
      {"bloque_lineas_v21.txt", {"*Numero tipologias totales"}, "-1", "Numero tipologias totales", "1"},
      // Twelve south windows of an office, each followed by its zone, read as none.
      {"terciario_lineas21.txt", {"*Numero ventanas sur"}, "-1", "Numero ventanas sur", "ningún hueco"},
      {"terciario_lineas21.txt", {"*Numero ventanas sur"}, "x", "Numero ventanas sur", "ningún hueco"},
      // A zero no writer wrote: as a 0, one group of the file's four, or no window.
      {"vivienda_lineas21.txt",
       {"*Numero grupos huecos - 1"},
       "-0",
       "Número de grupos de huecos menos uno",
       "un grupo de huecos"},
      {"terciario_tabla21.txt", {"*Numero ventanas sur"}, "-0", "Numero ventanas sur", "ningún hueco"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Fixture) + ": \"" + c.Texto + "\"");
    const std::vector<std::string> original = LineasDe(c.Fixture);
    const int linea = LineaTras(original, c.Comentario);
    ASSERT_GT(linea, 0);
    const ResultadoApertura r = Abre(Con(original, linea, c.Texto));
    EXPECT_FALSE(r.Abierto);
    EXPECT_GT(r.Linea, linea);
    // Named among the counts before the fault, the nearest first: a count read from the values it
    // moved may come before it (for a while the counts were named in file order, the first three).
    const std::string cuenta = "línea " + IntToStr(linea) + ", " + c.Dato + ": se ha leído \"" + c.Texto +
                               "\" y se ha tomado como " + c.Tomado;
    const std::vector<int> nombradas = LineasCausa(r.Mensaje);
    ASSERT_FALSE(nombradas.empty()) << r.Mensaje;
    EXPECT_NE(r.Mensaje.find(cuenta), std::string::npos) << cuenta << "\n" << r.Mensaje;
    EXPECT_TRUE(std::is_sorted(nombradas.rbegin(), nombradas.rend())) << r.Mensaje;
    EXPECT_LT(nombradas.front(), r.Linea);
    // The reason itself stays first, at its own line.
    EXPECT_NE(r.Mensaje.find("Línea " + IntToStr(r.Linea) + ": "), std::string::npos) << r.Mensaje;
  }
  // Written so, the same counts open: one type, one typology, no window; listed with the text.
  const struct Escrita {
    const char* Fixture;
    const char* Comentario;
    const char* Texto;
    const char* Tomado;
  } abren[] = {
      {"vivienda_tabla21.txt", "*Numero total tipos Otros Muros", "-0", "1"},
      {"vivienda_lineas21.txt", "*Numero tipologias totales", "0", "1"},
  };
  for (const Escrita& a : abren) {
    SCOPED_TRACE(std::string(a.Fixture) + ": \"" + a.Texto + "\"");
    const std::vector<std::string> original = LineasDe(a.Fixture);
    const int linea = LineaTras(original, {a.Comentario});
    const ResultadoApertura r = Abre(Con(original, linea, a.Texto));
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    const std::vector<ValorSustituido> listados = En(r, linea);
    ASSERT_EQ(listados.size(), 1u);
    EXPECT_EQ(listados[0].Leido, "\"" + std::string(a.Texto) + "\"");
    EXPECT_EQ(listados[0].Tomado, a.Tomado);
  }
}

// An office whose first group gives "-1" for four window counts: three of none, which hold no
// records and move nothing, then the twelve south windows, each followed by its zone, whose zones
// are read as the fields that follow. The refusal names the south count first, the nearest before
// it, then the two before that, and counts the first: in file order the cause was left out, behind
// "y 1 más".
TEST_F(ValoresDanados, TheCountNamedFirstIsTheNearestBeforeTheRefusal) {
  std::vector<std::string> lineas = LineasDe("terciario_lineas21.txt");
  std::vector<int> cuentas;
  for (const char* comentario : {"*Numero ventanas norte", "*Numero ventanas oeste",
                                 "*Numero ventanas sur-oeste", "*Numero ventanas sur"}) {
    const int linea = LineaTras(lineas, {comentario});
    ASSERT_GT(linea, 0) << comentario;
    EXPECT_EQ(lineas[static_cast<size_t>(linea) - 1], cuentas.size() < 3 ? "0" : "12") << comentario;
    lineas = Con(lineas, linea, "-1");
    cuentas.push_back(linea);
  }
  const ResultadoApertura r = Abre(lineas);
  ASSERT_FALSE(r.Abierto);
  EXPECT_GT(r.Linea, cuentas.back());
  const std::vector<int> nombradas = LineasCausa(r.Mensaje);
  ASSERT_EQ(nombradas.size(), 3u) << r.Mensaje;
  EXPECT_EQ(nombradas, (std::vector<int>{cuentas[3], cuentas[2], cuentas[1]})) << r.Mensaje;
  EXPECT_NE(r.Mensaje.find("línea " + IntToStr(cuentas[3]) +
                           ", Numero ventanas sur: se ha leído \"-1\" y se ha tomado como ningún hueco; "),
            std::string::npos)
      << r.Mensaje;
  EXPECT_NE(r.Mensaje.find("; y 1 más."), std::string::npos) << r.Mensaje;

  // The same file with the south count as written: the three counts of none move nothing, and it
  // opens, each listed.
  lineas = Con(lineas, cuentas[3], "12");
  const ResultadoApertura abre = Abre(lineas);
  ASSERT_TRUE(abre.Abierto) << abre.Mensaje;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(En(abre, cuentas[static_cast<size_t>(i)]).size(), 1u);
}

// The counts of the records that follow in the line format, the one that gives materials, layers and
// services: a negative one is refused at its line, as a count that is no whole number is, where it
// read no record and took the records after it as other fields.
TEST_F(ValoresDanados, ANegativeCountOfRecordsIsRefusedAtItsLine) {
  const std::vector<std::string> lineas = LineasDe("vivienda_lineas_v21.txt");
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
    const int linea = LineaTras(lineas, {c.Comentario});
    ASSERT_GT(linea, 0);
    for (const char* texto : {"-1", "x"}) {
      const ResultadoApertura r = Abre(Con(lineas, linea, texto));
      EXPECT_FALSE(r.Abierto);
      EXPECT_EQ(r.Linea, linea) << r.Mensaje;
      const std::string motivo =
          std::string(texto) == "x"
              ? "se esperaba un número entero y se ha encontrado \"x\""
              : "se esperaba " + std::string(c.Cuenta) + ", de 0 en adelante, y se ha encontrado \"-1\"";
      EXPECT_NE(r.Mensaje.find("Línea " + IntToStr(linea) + ": " + motivo + "."), std::string::npos)
          << r.Mensaje;
    }
  }
}

}  // namespace
