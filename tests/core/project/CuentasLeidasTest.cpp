// The counts and record numbers of a labelled project file (typologies, zones, envelope types and
// their zones, opening groups, openings of an orientation) through the whole open: a number that
// names no record or is said twice, a total above or below the records the file describes, open
// with every such line listed with what was read and what was taken, and the save writes what the
// message says; where the file is refused, the reason names the count's line and text as the
// likely cause. Every count and record number of the whole fixtures, changed one at a time, is
// named at its line or leaves the building the file's as written.
#include "core/project/CuentasLeidas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/ModosTrabajo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/EtiquetasProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

// The lines of a fixture, as bytes, without their CR LF.
std::vector<std::string> LineasFixture(const std::string& nombre) {
  const std::string bytes = pruebas::LeeBytes(pruebas::Fixture(nombre));
  std::vector<std::string> lineas;
  size_t inicio = 0;
  for (size_t fin; (fin = bytes.find('\n', inicio)) != std::string::npos; inicio = fin + 1) {
    std::string l = bytes.substr(inicio, fin - inicio);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  return lineas;
}

struct Apertura {
  bool Abierto = false;
  std::string Caja;      // what the user was shown
  std::string Guardado;  // what a save writes then (when opened)
};

// `lineas` written as a project file and opened as the main window opens one.
Apertura Abre(const std::vector<std::string>& lineas) {
  pruebas::CarpetaTemporal carpeta;
  const std::string ruta = carpeta / "p.txt";
  std::string bytes;
  for (const std::string& l : lineas) bytes += l + "\r\n";
  pruebas::EscribeBytes(ruta, bytes);
  ModosTrabajo modos;
  modos.AplicarSelectores();
  std::string version;
  TDate fecha;
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
  GestorEdifActivo gestor;
  gestor.NewEdificio();
  ScopedMessageRecorder mensajes;
  Apertura a;
  const ResultadoApertura r = AbreProyecto(ruta, gestor, contexto);
  a.Abierto = r.Abierto;
  for (const ShownMessage& m : mensajes.Messages()) a.Caja += m.text + "\n";
  if (a.Abierto) a.Guardado = EscribeProyecto(*gestor.m_activo, pruebas::Fecha());
  return a;
}

// The fixture with the value line `linea` (from 1) holding `valor`.
std::vector<std::string> Cambiada(const char* fixture, int linea, const std::string& valor) {
  std::vector<std::string> lineas = LineasFixture(fixture);
  lineas.at(static_cast<size_t>(linea) - 1) = valor;
  return lineas;
}

// The lines of a save, without their CR LF.
std::vector<std::string> LineasGuardadas(const std::string& guardado) {
  std::vector<std::string> lineas;
  for (size_t p = 0, f; (f = guardado.find("\r\n", p)) != std::string::npos; p = f + 2)
    lineas.push_back(guardado.substr(p, f - p));
  return lineas;
}

// The value that follows the first label line holding `etiqueta` in a save.
std::string ValorGuardado(const std::string& guardado, const std::string& etiqueta) {
  const size_t p = guardado.find(etiqueta);
  if (p == std::string::npos) return "";
  const size_t inicio = guardado.find('\n', p) + 1;
  return guardado.substr(inicio, guardado.find('\r', inicio) - inicio);
}

constexpr const char* kResidencial = "completo_residencial.txt";
constexpr const char* kTerciario = "completo_terciario.txt";
// The offices of "reales/terciario_etiquetas.txt" in the 2.2 generation, whose zones are numbered
// from 0: "Numero total recintos" 2 makes the zones 0 to 2, and the lines below 280 are the same.
constexpr const char* kTerciario22 = "reales/terciario_etiquetas22.txt";

// The fixtures the cases damage open as they always did: no message, and a second open of their
// save is the same building.
TEST(CuentasLeidas, TheUndamagedFixturesOpenWithNoMessage) {
  const ScopedDecimalSeparator coma(',');
  for (const char* fixture : {kResidencial, "completo_terciario.txt"}) {
    const Apertura a = Abre(LineasFixture(fixture));
    ASSERT_TRUE(a.Abierto) << a.Caja;
    EXPECT_EQ(a.Caja, "") << fixture;
  }
}

// A record number that names no record the program holds: its values are not read, and the
// record the file meant (numbered 1 here) is one of initial values. The message names both; the
// save is the one of the same file without that record at all.
TEST(CuentasLeidas, ARecordNumberThatNamesNoRecordIsListedAndItsValuesLeftOut) {
  const ScopedDecimalSeparator coma(',');
  struct Lista {
    int Linea;          // the record number's value line (its record is numbered 1)
    int Fin;            // the record's last line
    const char* Dice;   // what the message says of the number, after the value read
    const char* Total;  // what it says of the record left without values
  };
  const Lista listas[] = {
      {314, 322,
       "Numero Cubierta Hz: se ha leído \"%s\" y se toma ninguno (los tipos van del 1 al 3), y los "
       "valores que lo siguen no se leen.",
       "Línea 312, Numero total tipos Cubierta Hz: se ha leído \"3\" y se ha supuesto que el tipo 1, que el "
       "fichero no describe, tiene sus valores iniciales."},
      {490, 516,
       "Numero Muros ext: se ha leído \"%s\" y se toma ninguno (los tipos van del 1 al 5), y los "
       "valores que lo siguen no se leen.",
       "Línea 488, Numero total tipos Muros ext: se ha leído \"5\" y se ha supuesto que el tipo 1, que el "
       "fichero no describe, tiene sus valores iniciales."},
      {692, 708,
       "Numero Suelo Terreno: se ha leído \"%s\" y se toma ninguno (los tipos van del 1 al 3), y "
       "los valores que lo siguen no se leen.",
       "Línea 690, Numero total tipos Suelo Terrerreno: se ha leído \"3\" y se ha supuesto que el tipo 1, "
       "que el "
       "fichero no describe, tiene sus valores iniciales."},
      {202, 214,
       "Numero tipologia: se ha leído \"%s\" y se toma ninguna (las tipologías van del 1 al 6), y "
       "los valores que la siguen no se leen.",
       "Línea 200, Numero tipologias totales: se ha leído \"3\" y se ha supuesto que la tipología 1, que "
       "el fichero no describe, tiene sus valores iniciales."},
  };
  std::vector<std::string> sinRegistro;
  for (const Lista& l : listas) {
    std::vector<std::string> lineas = LineasFixture(kResidencial);
    lineas.erase(lineas.begin() + (l.Linea - 2), lineas.begin() + l.Fin);
    const Apertura esperada = Abre(lineas);
    ASSERT_TRUE(esperada.Abierto) << esperada.Caja;
    for (const char* numero : {"9", "0", "-1", "-7"}) {
      SCOPED_TRACE(std::to_string(l.Linea) + " = " + numero);
      const Apertura a = Abre(Cambiada(kResidencial, l.Linea, numero));
      ASSERT_TRUE(a.Abierto) << a.Caja;
      char dice[400];
      std::snprintf(dice, sizeof dice, l.Dice, numero);
      EXPECT_NE(a.Caja.find("Línea " + std::to_string(l.Linea) + ", " + dice), std::string::npos) << a.Caja;
      EXPECT_NE(a.Caja.find(l.Total), std::string::npos) << a.Caja;
      EXPECT_EQ(a.Guardado, esperada.Guardado);
    }
  }
}

// A total above the records the file describes: the records it makes are listed as supposed, and
// the save writes them; a total below them is raised to the last one described, so that no value
// is dropped, and the save is the one of the sound file.
TEST(CuentasLeidas, ATotalThatDoesNotMatchTheRecordsIsListedAndTheSaveSaysTheSame) {
  const ScopedDecimalSeparator coma(',');
  const Apertura sano = Abre(LineasFixture(kResidencial));
  struct Caso {
    int Linea;
    const char* Valor;
    const char* Dice;
    const char* Guardado;  // the total the save writes; nullptr: the save is the sound file's
  };
  const Caso casos[] = {
      {810, "9",
       "Línea 810, Numero total grupos huecos definidos: se ha leído \"9\" y se ha supuesto que los grupos 3 "
       "a "
       "9, que el fichero no describe, tienen sus valores iniciales.",
       "9"},
      {200, "9",
       "Línea 200, Numero tipologias totales: se ha leído \"9\" y se ha supuesto que las tipologías 4 a "
       "6, que el fichero no describe, tienen sus valores iniciales.",
       "9"},
      {200, "0",
       "Línea 200, Numero tipologias totales: se ha leído \"0\" y se toma 3, pues el fichero da valores "
       "hasta "
       "la tipología 3 (línea 230).",
       nullptr},
      {200, "-7",
       "Línea 200, Numero tipologias totales: se ha leído \"-7\" y se toma 3, pues el fichero da valores "
       "hasta "
       "la tipología 3 (línea 230).",
       nullptr},
      {312, "0",
       "Línea 312, Numero total tipos Cubierta Hz: se ha leído \"0\" y se toma 3, pues el fichero da valores "
       "hasta el tipo 3 (línea 334).",
       nullptr},
      {312, "2",
       "Línea 312, Numero total tipos Cubierta Hz: se ha leído \"2\" y se toma 3, pues el fichero da valores "
       "hasta el tipo 3 (línea 334).",
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.Linea) + " = " + c.Valor);
    const std::vector<std::string> lineas = Cambiada(kResidencial, c.Linea, c.Valor);
    const Apertura a = Abre(lineas);
    ASSERT_TRUE(a.Abierto) << a.Caja;
    EXPECT_NE(a.Caja.find(c.Dice), std::string::npos) << a.Caja;
    if (c.Guardado == nullptr) {
      EXPECT_EQ(a.Guardado, sano.Guardado);
      continue;
    }
    const std::string etiqueta = LineasFixture(kResidencial).at(static_cast<size_t>(c.Linea) - 2);
    EXPECT_EQ(ValorGuardado(a.Guardado, etiqueta), c.Guardado);
    // The records supposed are in the save: it opens again with nothing to tell.
    const Apertura otra = Abre(LineasGuardadas(a.Guardado));
    ASSERT_TRUE(otra.Abierto) << otra.Caja;
    EXPECT_EQ(otra.Caja, "");
    EXPECT_EQ(otra.Guardado, a.Guardado);
  }
}

// Where a count makes fewer records than the file describes and the reading cannot go on, the
// reason names the count's line and text (and the record number's) as the likely cause; a count
// that is no number is refused at its own line, as it always was.
TEST(CuentasLeidas, ARefusalNamesTheCountThatMayHaveCausedIt) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Fixture;
    int Linea;
    const char* Valor;
    const char* Dice;
  };
  const Caso casos[] = {
      {kResidencial, 810, "-7",
       "Línea 814: el grupo de huecos 1 no existe (hay 0). La causa puede estar en la línea 810, Numero "
       "total "
       "grupos huecos definidos: se ha leído \"-7\" y se ha tomado como 0, o en la línea 812, Numero grupo "
       "huecos, que dice \"1\""},
      {kResidencial, 810, "-1",
       "la línea 810, Numero total grupos huecos definidos: se ha leído \"-1\" y se ha "
       "tomado como 0"},
      {kResidencial, 810, "0",
       "Línea 814: el grupo de huecos 1 no existe (hay 0). La causa puede estar en la "
       "línea 810, Numero total grupos huecos definidos, que dice \"0\""},
      {kResidencial, 810, "1",
       "el grupo de huecos 2 no existe (hay 1). La causa puede estar en la línea 810, "
       "Numero total grupos huecos definidos, que dice \"1\""},
      {kResidencial, 812, "9",
       "Línea 814: el grupo de huecos 9 no existe (hay 2). La causa puede estar en la "
       "línea 810, Numero total grupos huecos definidos, que dice \"2\", o en la línea 812"},
      {kResidencial, 812, "-7",
       "Línea 814: el grupo de huecos -7 no existe (hay 2). La causa puede estar en la "
       "línea 812, Numero grupo huecos, que dice \"-7\""},
      {"completo_terciario.txt", 864, "-7",
       "Línea 866: hay más recintos de huecos que huecos en la orientación (0). La causa puede estar en la "
       "línea 864, Numero ventanas sur: se ha leído \"-7\" y se ha tomado como 0"},
      {"completo_terciario.txt", 864, "0",
       "Línea 866: hay más recintos de huecos que huecos en la orientación (0). La causa puede estar en la "
       "línea 864, Numero ventanas sur, que dice \"0\""},
      // A zone number beyond the zones the program holds, or of none, in the zone list, in an
      // envelope type and at an opening: the zone number's line and the zone count's. (One beyond
      // the zones counted is read, and the count raised: below.)
      {kTerciario, 242, "201",
       "Línea 244: el recinto 201 no existe (hay 3). La causa puede estar en la línea 200, Numero total "
       "recintos, que dice \"3\", o en la línea 242, Numero del recinto, que dice \"201\""},
      {kTerciario, 202, "0",
       "Línea 204: el recinto 0 no existe (hay 3). La causa puede estar en la línea 202, Numero del "
       "recinto, que dice \"0\", o en la línea 200, Numero total recintos, que dice \"3\""},
      // The same in the 2.2 generation, its zones numbered as it numbers them.
      {kTerciario22, 242, "200",
       "Línea 244: el recinto 200 no existe (hay 3, numerados desde 0). La causa puede estar en la línea "
       "200, Numero total recintos, que dice \"2\", o en la línea 242, Numero del recinto, que dice "
       "\"200\""},
      {kTerciario22, 202, "-1",
       "Línea 204: el recinto -1 no existe (hay 3, numerados desde 0). La causa puede estar en la línea "
       "202, Numero del recinto, que dice \"-1\", o en la línea 200, Numero total recintos, que dice "
       "\"2\""},
      {kTerciario22, 322, "4",
       "Línea 324: el recinto 4 no existe (el edificio tiene 3). La causa puede estar en la línea 200, "
       "Numero total recintos, que dice \"2\", o en la línea 322, Numero Recinto, que dice \"4\""},
      {kTerciario22, 776, "3",
       "Línea 776: el recinto 3 de un hueco no existe (el edificio tiene 3, numerados desde 0). La causa "
       "puede estar en la línea 200, Numero total recintos, que dice \"2\""},
      {"completo_terciario.txt", 312, "4",
       "Línea 314: el recinto 4 no existe (el edificio tiene 3). La causa puede estar en la línea 200, "
       "Numero total recintos, que dice \"3\", o en la línea 312, Numero Recinto, que dice \"4\""},
      {kResidencial, 316, "2",
       "Línea 318: el recinto 2 no existe (el edificio tiene 1). La causa puede estar en la línea 316, "
       "Numero Recinto, que dice \"2\""},
      {kResidencial, 316, "0",
       "Línea 318: el recinto 0 no existe (el edificio tiene 1). La causa puede estar en la línea 316, "
       "Numero Recinto, que dice \"0\""},
      {"completo_terciario.txt", 686, "3",
       "Línea 686: el recinto 3 de un hueco no existe (el edificio tiene 3, numerados desde 0). La causa "
       "puede estar en la línea 200, Numero total recintos, que dice \"3\""},
      // A number of INT_MIN is a number like any other, named as written (it is no mark of a number
      // not read).
      {kResidencial, 812, "-2147483648",
       "Línea 814: el grupo de huecos -2147483648 no existe (hay 2). La causa puede estar en la línea 812, "
       "Numero grupo huecos, que dice \"-2147483648\""},
      {kTerciario, 202, "-2147483648",
       "Línea 204: el recinto -2147483648 no existe (hay 3). La causa puede estar en la línea 202, Numero "
       "del recinto, que dice \"-2147483648\""},
      {kTerciario22, 202, "-2147483648",
       "Línea 204: el recinto -2147483648 no existe (hay 3, numerados desde 0). La causa puede estar en la "
       "línea 202, Numero del recinto, que dice \"-2147483648\""},
      {kResidencial, 316, "-2147483648",
       "Línea 318: el recinto -2147483648 no existe (el edificio tiene 1). La causa puede estar en la línea "
       "316, Numero Recinto, que dice \"-2147483648\""},
      // No number: refused at the count's own line.
      {kResidencial, 810, "muchos", "Línea 810: se esperaba un número entero"},
      {kResidencial, 810, "", "Línea 810: se esperaba un número entero"},
      {kResidencial, 314, "uno", "Línea 314: se esperaba un número entero"},
      {kResidencial, 200, "", "Línea 200: se esperaba un número entero"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Fixture) + " " + std::to_string(c.Linea) + " = " + c.Valor);
    const Apertura a = Abre(Cambiada(c.Fixture, c.Linea, c.Valor));
    EXPECT_FALSE(a.Abierto);
    EXPECT_NE(a.Caja.find(c.Dice), std::string::npos) << a.Caja;
  }
}

// The lines of `lineas` from `desde` to `hasta` (from 1, both included; `hasta` = `desde` - 1 for
// none) replaced by `nuevas`.
std::vector<std::string> Reemplaza(std::vector<std::string> lineas, int desde, int hasta,
                                   const std::vector<std::string>& nuevas) {
  const auto inicio = lineas.begin() + (desde - 1);
  lineas.insert(lineas.erase(inicio, inicio + (hasta - desde + 1)), nuevas.begin(), nuevas.end());
  return lineas;
}

// A zone count above or below the zone records, a record number said twice (a zone, a zone of an
// envelope type, a type, a typology, an opening group), a typology number of a single-family house
// and an opening count above its zone lines, in either generation: each is listed at its line with
// what the open took, and the building (and so its rating) is the one of the file that says what
// the message says (the count as taken, the record said twice left out, the opening's zone line
// written). The save then opens with nothing to tell.
TEST(CuentasLeidas, ZonesOpeningsAndNumbersSaidTwiceAreNamedAtTheirLine) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Fixture;
    int Linea;
    const char* Valor;
    std::vector<std::string> Dice;
    // The file the building is: the changed one with lines Desde..Hasta replaced by Lineas.
    int Desde = 1;
    int Hasta = 0;
    std::vector<std::string> Lineas = {};
  };
  const Caso casos[] = {
      {kTerciario,
       200,
       "4",
       {"Línea 200, Numero total recintos: se ha leído \"4\" y se ha supuesto que el recinto 4, que el "
        "fichero no describe, tiene sus valores iniciales."}},
      // A zone count below the zone records: the zones are read, and the count raised to them.
      {kTerciario,
       200,
       "2",
       {"Línea 200, Numero total recintos: se ha leído \"2\" y se toma 3, pues el fichero da valores hasta "
        "el recinto 3 (línea 242)."},
       200,
       200,
       {"3"}},
      {kTerciario,
       202,
       "2",
       {"Línea 222, Numero del recinto: se ha leído \"2\" y se toma ninguno (el recinto 2 ya se ha leído en "
        "la línea 202), y los valores que lo siguen no se leen.",
        "Línea 200, Numero total recintos: se ha leído \"3\" y se ha supuesto que el recinto 1, que el "
        "fichero no describe, tiene sus valores iniciales."},
       221,
       240},
      {kTerciario,
       312,
       "2",
       {"Línea 318, Numero Recinto: se ha leído \"2\" y se toma ninguno (el recinto 2 ya se ha leído en la "
        "línea 312), y los valores que lo siguen no se leen."},
       317,
       322},
      {kTerciario,
       684,
       "2,00",
       {"Línea 684, Numero ventanas oeste: se ha leído \"2,00\" y se ha supuesto que el hueco 2, del que el "
        "fichero no da el recinto, está en el primer recinto."},
       687,
       686,
       {"*[I] Numero Recinto.", "0"}},
      {kTerciario,
       864,
       "3,00",
       {"Línea 864, Numero ventanas sur: se ha leído \"3,00\" y se ha supuesto que los huecos 2 y 3, de los "
        "que el fichero no da el recinto, están en el primer recinto."},
       867,
       866,
       {"*[I] Numero Recinto.", "0", "*[I] Numero Recinto.", "0"}},
      {kResidencial,
       812,
       "2",
       {"Línea 944, Numero grupo huecos: se ha leído \"2\" y se toma ninguno (el grupo 2 ya se ha leído en "
        "la línea 812), y los valores que lo siguen no se leen.",
        "Línea 810, Numero total grupos huecos definidos: se ha leído \"2\" y se ha supuesto que el grupo 1, "
        "que el fichero no describe, tiene sus valores iniciales."},
       943,
       1074},
      {kResidencial,
       490,
       "2",
       {"Línea 518, Numero Muros ext: se ha leído \"2\" y se toma ninguno (el tipo 2 ya se ha leído en la "
        "línea 490), y los valores que lo siguen no se leen."},
       517,
       544},
      {kResidencial,
       216,
       "1",
       {"Línea 216, Numero tipologia: se ha leído \"1\" y se toma ninguna (la tipología 1 ya se ha leído en "
        "la línea 202), y los valores que la siguen no se leen."},
       215,
       228},
      {kResidencial,
       230,
       "4",
       {"Línea 200, Numero tipologias totales: se ha leído \"3\" y se toma 4, pues el fichero da valores "
        "hasta la tipología 4 (línea 230).",
        "Línea 200, Numero tipologias totales: se ha leído \"3\" y se ha supuesto que la tipología 3, que "
        "el fichero no describe, tiene sus valores iniciales."}},
      // The 2.2 generation, whose zones are numbered from 0.
      {kTerciario22,
       200,
       "3",
       {"Línea 200, Numero total recintos: se ha leído \"3\" y se ha supuesto que el recinto 3, que el "
        "fichero no describe, tiene sus valores iniciales."}},
      {kTerciario22,
       200,
       "1",
       {"Línea 200, Numero total recintos: se ha leído \"1\" y se toma 2, pues el fichero da valores hasta "
        "el recinto 2 (línea 242)."},
       200,
       200,
       {"2"}},
      {kTerciario22,
       222,
       "0",
       {"Línea 222, Numero del recinto: se ha leído \"0\" y se toma ninguno (el recinto 0 ya se ha leído en "
        "la línea 202), y los valores que lo siguen no se leen.",
        "Línea 200, Numero total recintos: se ha leído \"2\" y se ha supuesto que el recinto 1, que el "
        "fichero no describe, tiene sus valores iniciales."},
       221,
       240},
      {kTerciario22,
       774,
       "13,00",
       {"Línea 774, Numero ventanas sur: se ha leído \"13,00\" y se ha supuesto que el hueco 13, del que el "
        "fichero no da el recinto, está en el primer recinto."},
       799,
       798,
       {"*[I] Numero Recinto", "0"}},
      // The group said twice holds a glass of the other group's family: not read, not refused.
      {"gemelo_bloque.txt",
       516,
       "2",
       {"Línea 648, Numero grupo huecos: se ha leído \"2\" y se toma ninguno (el grupo 2 ya se ha leído en "
        "la línea 516), y los valores que lo siguen no se leen."},
       647,
       778},
      {"gemelo_vivienda.txt",
       202,
       "2",
       {"Algunos valores del proyecto no corresponden a su tipo de edificio y se han ajustado a él:\n\n"
        "Fichero: ",
        "Línea 202, Numero tipologia: se ha leído \"2\" y se toma ninguna (un edificio de viviendas "
        "unifamiliares tiene una sola tipología, la 1), y los valores que la siguen no se leen."},
       201,
       214},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Fixture) + " " + std::to_string(c.Linea) + " = " + c.Valor);
    const std::vector<std::string> cambiadas = Cambiada(c.Fixture, c.Linea, c.Valor);
    const Apertura a = Abre(cambiadas);
    ASSERT_TRUE(a.Abierto) << a.Caja;
    for (const std::string& dice : c.Dice)
      EXPECT_NE(a.Caja.find(dice), std::string::npos) << dice << "\n" << a.Caja;
    const Apertura igual = Abre(Reemplaza(cambiadas, c.Desde, c.Hasta, c.Lineas));
    ASSERT_TRUE(igual.Abierto) << igual.Caja;
    EXPECT_EQ(a.Guardado, igual.Guardado);
    const Apertura otra = Abre(LineasGuardadas(a.Guardado));
    ASSERT_TRUE(otra.Abierto) << otra.Caja;
    EXPECT_EQ(otra.Caja, "");
    EXPECT_EQ(otra.Guardado, a.Guardado);
  }
}

// A zone list, in either generation. A zone number beyond the zone count is taken, and the count
// raised to it, only when the zone records of the file describe every zone up to it, wherever they
// come; a number that would leave a zone up to it that no record describes (a 30, or a 4, typed for
// the 3 of three zones: zones of 100 m2 rated as the building's beside the real zone 3 taken as
// another) is refused, naming the number's line, the count's, and every zone left without a
// record, within the count as beyond it. A second zone count after the zone records (the program
// writes one, before them) is refused at its line, naming the first and the zones described: it
// would make them anew, of initial values, beside the records that describe them. A count replaced
// before any zone record replaces the first.
TEST(CuentasLeidas, AZoneListIsTakenOnlyWhenItsRecordsDescribeEveryZoneItCounts) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Fixture;
    std::vector<std::pair<int, std::string>> Cambios;  // value lines changed
    std::vector<std::string> Insertadas;               // lines put before line Antes
    const char* Dice;                                  // "": opened with no message
    bool Abre;
    // Opened: the value lines of the fixture that give the building the message says.
    std::vector<std::pair<int, std::string>> Como = {};
    int Antes = 261;  // after the zones
  };
  const char* kSegunda =
      ": un proyecto da un solo número de recintos, antes de ellos, y este haría de nuevo los recintos, con "
      "sus valores iniciales";
  const Caso casos[] = {
      // Zones 1 to 3, counted at line 200 and numbered at 202, 222 and 242.
      {kTerciario,
       {{242, "30"}},
       {},
       "Línea 242: el recinto 30 no existe (hay 3, y el fichero no describe los recintos 3 a 29). La causa "
       "puede estar en la línea 242, Numero del recinto, que dice \"30\", o en la línea 200, Numero total "
       "recintos, que dice \"3\"",
       false},
      {kTerciario,
       {{222, "30"}},
       {},
       "Línea 222: el recinto 30 no existe (hay 3, y el fichero no describe los recintos 2 y 4 a 29). La "
       "causa puede estar en la línea 222, Numero del recinto, que dice \"30\", o en la línea 200",
       false},
      {kTerciario,
       {{242, "5"}},
       {},
       "Línea 242: el recinto 5 no existe (hay 3, y el fichero no describe los recintos 3 y 4). La causa",
       false},
      // The zone 3 typed 4: the count's own zone 3 left without a record. (This opened with a zone 3 of
      // initial values and the real zone 3 as a zone 4.)
      {kTerciario,
       {{242, "4"}},
       {},
       "Línea 242: el recinto 4 no existe (hay 3, y el fichero no describe el recinto 3). La causa puede "
       "estar en la línea 242, Numero del recinto, que dice \"4\", o en la línea 200, Numero total recintos, "
       "que dice \"3\"",
       false},
      {kTerciario,
       {{202, "2"}, {222, "3"}, {242, "4"}},
       {},
       "Línea 242: el recinto 4 no existe (hay 3, y el fichero no describe el recinto 1). La causa puede "
       "estar en la línea 242, Numero del recinto, que dice \"4\", o en la línea 200, Numero total recintos, "
       "que dice \"3\"",
       false},
      {kTerciario,
       {{200, "2"}, {242, "4"}},
       {},
       "Línea 242: el recinto 4 no existe (hay 2, y el fichero no describe el recinto 3). La causa puede "
       "estar en la línea 242, Numero del recinto, que dice \"4\", o en la línea 200, Numero total recintos, "
       "que dice \"2\"",
       false},
      // The zones of a list replaced by another zone count: the first list closed at the second count.
      {kTerciario,
       {{242, "30"}},
       {"*[I] Numero total recintos.", "3"},
       "Línea 242: el recinto 30 no existe (hay 3, y el fichero no describe los recintos 3 a 29).",
       false},
      // A second count after the zone records, the same or another.
      {kTerciario,
       {},
       {"*[I] Numero total recintos.", "3"},
       "Línea 262: el número de recintos \"3\" se da por segunda vez, tras los recintos 1 a 3, que el "
       "fichero "
       "describe después del primero (línea 200, Numero total recintos, que dice \"3\")",
       false},
      {kTerciario,
       {{200, "2"}},
       {"*[I] Numero total recintos.", "5"},
       "Línea 262: el número de recintos \"5\" se da por segunda vez, tras los recintos 1 a 3, que el "
       "fichero "
       "describe después del primero (línea 200, Numero total recintos, que dice \"2\")",
       false},
      // ... before them: it replaces the first.
      {kTerciario, {{200, "7"}}, {"*[I] Numero total recintos.", "3"}, "", true, {}, 201},
      // Records that follow on from the count: raised to them.
      {kTerciario,
       {{200, "2"}},
       {},
       "Línea 200, Numero total recintos: se ha leído \"2\" y se toma 3, pues el fichero da valores hasta el "
       "recinto 3 (línea 242).",
       true},
      {kTerciario,
       {{200, "1"}},
       {},
       "Línea 200, Numero total recintos: se ha leído \"1\" y se toma 3, pues el fichero da valores hasta el "
       "recinto 3 (línea 242).",
       true},
      // ... the zone between described after the one beyond it.
      {kTerciario,
       {{200, "1"}, {222, "3"}, {242, "2"}},
       {},
       "Línea 200, Numero total recintos: se ha leído \"1\" y se toma 3, pues el fichero da valores hasta el "
       "recinto 3 (línea 222).",
       true,
       {{222, "3"}, {242, "2"}}},
      // The 2.2 generation: zones 0 to 2, counted by the last one at line 200, numbered at 202, 222
      // and 242.
      {kTerciario22,
       {{242, "30"}},
       {},
       "Línea 242: el recinto 30 no existe (hay 3, numerados desde 0, y el fichero no describe los recintos "
       "2 a 29). La causa puede estar en la línea 242, Numero del recinto, que dice \"30\", o en la línea "
       "200, Numero total recintos, que dice \"2\"",
       false},
      {kTerciario22,
       {{222, "30"}},
       {},
       "Línea 222: el recinto 30 no existe (hay 3, numerados desde 0, y el fichero no describe los recintos "
       "1 y 3 a 29).",
       false},
      {kTerciario22,
       {{242, "4"}},
       {},
       "Línea 242: el recinto 4 no existe (hay 3, numerados desde 0, y el fichero no describe los recintos 2 "
       "y 3).",
       false},
      // The last zone typed one more (this opened with a zone 2 of initial values).
      {kTerciario22,
       {{242, "3"}},
       {},
       "Línea 242: el recinto 3 no existe (hay 3, numerados desde 0, y el fichero no describe el recinto 2). "
       "La causa puede estar en la línea 242, Numero del recinto, que dice \"3\", o en la línea 200, Numero "
       "total recintos, que dice \"2\"",
       false},
      {kTerciario22,
       {{242, "30"}},
       {"*[I] Numero total recintos", "2"},
       "Línea 242: el recinto 30 no existe (hay 3, numerados desde 0, y el fichero no describe los recintos "
       "2 a 29).",
       false},
      {kTerciario22,
       {},
       {"*[I] Numero total recintos", "2"},
       "Línea 262: el número de recintos \"2\" se da por segunda vez, tras los recintos 0 a 2, que el "
       "fichero "
       "describe después del primero (línea 200, Numero total recintos, que dice \"2\")",
       false},
      {kTerciario22, {{200, "5"}}, {"*[I] Numero total recintos", "2"}, "", true, {}, 201},
      {kTerciario22,
       {{200, "0"}},
       {},
       "Línea 200, Numero total recintos: se ha leído \"0\" y se toma 2, pues el fichero da valores hasta el "
       "recinto 2 (línea 242).",
       true,
       {{200, "2"}}},
      {kTerciario22,
       {{200, "0"}, {222, "2"}, {242, "1"}},
       {},
       "Línea 200, Numero total recintos: se ha leído \"0\" y se toma 2, pues el fichero da valores hasta el "
       "recinto 2 (línea 222).",
       true,
       {{200, "2"}, {222, "2"}, {242, "1"}}},
  };
  auto lineasDe = [](const char* fixture, const std::vector<std::pair<int, std::string>>& cambios,
                     const std::vector<std::string>& insertadas, int antes) {
    std::vector<std::string> lineas = LineasFixture(fixture);
    for (const auto& [linea, valor] : cambios) lineas.at(static_cast<size_t>(linea) - 1) = valor;
    return Reemplaza(lineas, antes, antes - 1, insertadas);
  };
  for (const Caso& c : casos) {
    std::string cambios;
    for (const auto& [linea, valor] : c.Cambios) cambios += " " + std::to_string(linea) + " = " + valor;
    for (const std::string& l : c.Insertadas) cambios += " + " + l;
    SCOPED_TRACE(std::string(c.Fixture) + cambios);
    const Apertura a = Abre(lineasDe(c.Fixture, c.Cambios, c.Insertadas, c.Antes));
    if (std::string(c.Dice).empty()) {
      EXPECT_EQ(a.Caja, "");
    } else {
      EXPECT_NE(a.Caja.find(c.Dice), std::string::npos) << a.Caja;
    }
    EXPECT_EQ(a.Abierto, c.Abre) << a.Caja;
    if (!a.Abierto) {
      // A refused second count says why the file cannot hold it.
      if (std::string(c.Dice).find("se da por segunda vez") != std::string::npos) {
        EXPECT_NE(a.Caja.find(kSegunda), std::string::npos) << a.Caja;
      }
      continue;
    }
    if (!c.Abre) continue;
    const Apertura igual = Abre(lineasDe(c.Fixture, c.Como, {}, c.Antes));
    ASSERT_TRUE(igual.Abierto) << igual.Caja;
    EXPECT_EQ(a.Guardado, igual.Guardado);
  }
}

// A zone total beyond the zones the program holds (200), or below one zone, in either generation,
// however far beyond the integers: refused at its line at once, never wrapped (the 2.2 generation
// gives the number of the last zone, from 0, so that 2147483647 would be one zone more than the
// integers hold).
TEST(CuentasLeidas, AZoneTotalBeyondTheProgramsZonesIsRefusedAtItsLine) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Fixture;
    const char* Valor;
    const char* Dice;  // after "Línea 200: el número de recintos "<Valor>" "; nullptr: opened
  };
  const char* kDemasiados = "pasa de 200";
  const char* kDemasiados22 = "pasa de 200 (se numeran desde 0: el último que se admite es el 199)";
  const char* kNinguno = "no es válido: debe haber al menos uno";
  const Caso casos[] = {
      {kTerciario, "2147483647", kDemasiados},
      {kTerciario, "2147483648", kDemasiados},
      {kTerciario, "1000000000000", kDemasiados},
      {kTerciario, " +1000000000000", kDemasiados},
      {kTerciario, "201", kDemasiados},
      {kTerciario, "200", nullptr},
      {kTerciario, "-2147483648", kNinguno},
      {kTerciario, "-2147483649", kNinguno},
      {kTerciario, "0", kNinguno},
      {kTerciario22, "2147483647", kDemasiados22},
      {kTerciario22, "2147483648", kDemasiados22},
      {kTerciario22, "1000000000000", kDemasiados22},
      {kTerciario22, "200", kDemasiados22},
      {kTerciario22, "199", nullptr},
      {kTerciario22, "-2147483648", kNinguno},
      {kTerciario22, "-1000000000000", kNinguno},
      {kTerciario22, "-1", kNinguno},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Fixture) + " 200 = " + c.Valor);
    const Apertura a = Abre(Cambiada(c.Fixture, 200, c.Valor));
    EXPECT_EQ(a.Abierto, c.Dice == nullptr) << a.Caja;
    // The most zones the program holds: those the file does not describe are supposed.
    const std::string dice =
        c.Dice == nullptr ? "Línea 200, Numero total recintos: se ha leído \"" + std::string(c.Valor) +
                                "\" y se ha supuesto que los recintos " +
                                (c.Fixture == kTerciario ? "4 a 200" : "3 a 199") +
                                ", que el fichero no describe, tienen sus valores iniciales."
                          : "Línea 200: el número de recintos \"" + std::string(c.Valor) + "\" " + c.Dice;
    EXPECT_NE(a.Caja.find(dice), std::string::npos) << dice << "\n" << a.Caja;
  }
}

TEST(CuentasLeidas, RecordNumbersAreNamedAsRanges) {
  EXPECT_EQ(RangosNumeros({1}), "1");
  EXPECT_EQ(RangosNumeros({1, 3}), "1 y 3");
  EXPECT_EQ(RangosNumeros({3, 4, 5, 6, 7, 8, 9}), "3 a 9");
  EXPECT_EQ(RangosNumeros({1, 3, 4, 5, 7}), "1, 3 a 5 y 7");
  EXPECT_EQ(RangosNumeros({2, 3}), "2 y 3");
  EXPECT_EQ(RangosNumeros({1, 2, 5, 7, 8, 9}), "1, 2, 5 y 7 a 9");
}

// ---- every count and record number of the whole current-format fixtures ----------------------

// The label lines whose value counts records or numbers one (or counts something of a record:
// dwellings, rooms, openings, units), in either generation (the 2.2 one writes no final period).
bool EsCuenta(const std::string& etiqueta) {
  return etiqueta.starts_with("*[I] Numero") || etiqueta.starts_with("[I] Numero") ||
         etiqueta.starts_with("*[I] N ") || etiqueta.starts_with("*[I] Indice capa material") ||
         etiqueta.starts_with("*[I] IndiceMaterial");
}

// The lines of a box that name line `linea` of the file ("Línea 202, ..." or "... en la línea 202").
std::vector<std::string> Nombran(const std::string& caja, int linea) {
  std::vector<std::string> nombran;
  for (size_t p = 0, f; p < caja.size(); p = f + 1) {
    f = std::min(caja.find('\n', p), caja.size());
    const std::string l = caja.substr(p, f - p);
    bool nombra = false;
    for (const char* inicio : {"Línea ", "línea "}) {
      const std::string buscado = inicio + std::to_string(linea);
      for (size_t q = l.find(buscado); q != std::string::npos && !nombra; q = l.find(buscado, q + 1)) {
        const size_t fin = q + buscado.size();
        nombra = fin == l.size() || !std::isdigit(static_cast<unsigned char>(l[fin]));
      }
    }
    if (nombra) nombran.push_back(l);
  }
  return nombran;
}

// Whether `otras`, the save of a whole file with the value of the label `etiqueta` changed to
// `valor`, is `guardadas`, the save of the file as it was, with that value alone changed as the
// file says: one line differs at most, a value of that label (as the save writes it: a 2.2 label
// gets its final period), and it holds the value written.
bool ComoEscrito(const std::vector<std::string>& guardadas, const std::vector<std::string>& otras,
                 const std::string& etiqueta, const std::string& valor) {
  if (guardadas.size() != otras.size()) return false;
  int distintas = 0;
  for (size_t i = 1; i < otras.size(); ++i) {
    if (otras[i] == guardadas[i]) continue;
    if (++distintas > 1 || (otras[i - 1] != etiqueta && otras[i - 1] != etiqueta + ".")) return false;
    if (TFunBas::ParseReal(otras[i]) != TFunBas::ParseReal(valor)) return false;
  }
  return true;
}

struct Cambio {
  int Linea;  // the value line, from 1
  std::string Valor;
};

// Each count or record number of a file changed one at a time: +1, -1, 0, and the number that the
// line before of the same label gives (a record number said twice). A count written as a real
// ("1,00") keeps its decimals.
std::vector<Cambio> CambiosDe(const std::vector<std::string>& lineas) {
  std::vector<Cambio> cambios;
  std::map<std::string, std::string> anterior;
  for (size_t i = 0; i + 1 < lineas.size(); ++i) {
    if (!EsCuenta(lineas[i])) continue;
    const std::string& texto = lineas[i + 1];
    const size_t coma = texto.find(',');
    int v = 0;
    if (!TryStrToInt(texto.substr(0, coma), v)) continue;
    const std::string decimales = coma == std::string::npos ? "" : texto.substr(coma);
    std::set<std::string> valores;
    for (int n : {v + 1, v - 1, 0}) valores.insert(IntToStr(n) + decimales);
    if (const auto a = anterior.find(lineas[i]); a != anterior.end()) valores.insert(a->second);
    valores.erase(texto);
    for (const std::string& valor : valores) cambios.push_back({static_cast<int>(i) + 2, valor});
    anterior[lineas[i]] = texto;
  }
  return cambios;
}

// The labelled fixtures of either generation that hold a whole project (every section, as a save
// of the generation writes it).
std::vector<std::string> FixturesEnteras() {
  std::vector<std::string> enteras;
  for (const std::string& nombre : pruebas::FixturesDeProyecto()) {
    const std::vector<std::string> lineas = LineasFixture(nombre);
    if (lineas.size() < 2) continue;
    const bool actual = lineas[1] == marcas::kVersionActual;
    if ((actual || lineas[1] == marcas::kVersion22) &&
        std::ranges::count(lineas, std::string(actual ? marcas::kSeccion : marcas::kSeccion22)) ==
            kNumSeccionesProyecto)
      enteras.push_back(nombre);
  }
  return enteras;
}

// Each count or record number of a file set, one at a time, to the integer limits and beyond them:
// 2147483647, 2147483648, -2147483648 and 10^12 (a count written as a real keeps its decimals).
std::vector<Cambio> ExtremosDe(const std::vector<std::string>& lineas) {
  std::vector<Cambio> cambios;
  for (size_t i = 0; i + 1 < lineas.size(); ++i) {
    if (!EsCuenta(lineas[i])) continue;
    const std::string& texto = lineas[i + 1];
    const size_t coma = texto.find(',');
    int v = 0;
    if (!TryStrToInt(texto.substr(0, coma), v)) continue;
    const std::string decimales = coma == std::string::npos ? "" : texto.substr(coma);
    for (const char* extremo : {"2147483647", "2147483648", "-2147483648", "1000000000000"})
      cambios.push_back({static_cast<int>(i) + 2, extremo + decimales});
  }
  return cambios;
}

// Each change of `cambios` to the whole file `lineas`, through the open: the change is named at its
// line (the open refuses the file saying that line, or lists it, or lists it otherwise than for the
// file as it is), or the building is the file's as written (its save is the file's, or differs only
// in the value changed, as written). A change that makes another building without a word fails.
void CadaCambioSeNombraOQuedaComoEscrito(const std::vector<std::string>& lineas,
                                         const std::vector<Cambio>& cambios) {
  const Apertura sano = Abre(lineas);
  ASSERT_TRUE(sano.Abierto) << sano.Caja;
  const std::vector<std::string> guardadas = LineasGuardadas(sano.Guardado);
  // A file of the current format is saved line for line; one of the 2.2 generation in the current
  // format.
  if (lineas[1] == marcas::kVersionActual) {
    ASSERT_EQ(guardadas.size(), lineas.size());
  }
  int nombrados = 0, comoEscritos = 0;  // changes named at their line; read as written
  for (const Cambio& c : cambios) {
    const std::string& etiqueta = lineas.at(static_cast<size_t>(c.Linea) - 2);
    SCOPED_TRACE("línea " + std::to_string(c.Linea) + " (" + etiqueta + ") " +
                 lineas.at(static_cast<size_t>(c.Linea) - 1) + " -> " + c.Valor);
    std::vector<std::string> cambiadas = lineas;
    cambiadas.at(static_cast<size_t>(c.Linea) - 1) = c.Valor;
    const Apertura a = Abre(cambiadas);
    const std::vector<std::string> nombran = Nombran(a.Caja, c.Linea);
    if (!nombran.empty() && (!a.Abierto || nombran != Nombran(sano.Caja, c.Linea))) {
      ++nombrados;
      continue;
    }
    if (!a.Abierto) {
      ADD_FAILURE() << "refused without naming the line:\n" << a.Caja;
      continue;
    }
    const bool comoEscrito = ComoEscrito(guardadas, LineasGuardadas(a.Guardado), etiqueta, c.Valor);
    comoEscritos += comoEscrito;
    EXPECT_TRUE(comoEscrito) << "another building, unsaid:\n" << a.Caja;
  }
  // In the test's report (--gtest_output): the changes made, named, read as written, and silent.
  ::testing::Test::RecordProperty("cambios", static_cast<int>(cambios.size()));
  ::testing::Test::RecordProperty("nombrados", nombrados);
  ::testing::Test::RecordProperty("como_escritos", comoEscritos);
  ::testing::Test::RecordProperty("callados", static_cast<int>(cambios.size()) - nombrados - comoEscritos);
}

class CuentasCambiadas : public ::testing::TestWithParam<std::string> {};

// Every count and record number of a whole fixture changed one at a time by one, to 0, or to the
// number said before (CambiosDe).
TEST_P(CuentasCambiadas, EachIsNamedAtItsLineOrTheBuildingIsTheFilesAsWritten) {
  const ScopedDecimalSeparator coma(',');
  const std::vector<std::string> lineas = LineasFixture(GetParam());
  const std::vector<Cambio> cambios = CambiosDe(lineas);
  EXPECT_GT(cambios.size(), 100u);
  CadaCambioSeNombraOQuedaComoEscrito(lineas, cambios);
}

// Every count and record number of a whole fixture set to the integer limits and beyond: each is
// refused or listed at its line at once, or read as written; none wraps (the sanitizers' build
// reports an overflow) or makes records without end.
TEST_P(CuentasCambiadas, EachAtTheIntegerLimitsIsNamedAtItsLineOrTheBuildingIsTheFilesAsWritten) {
  const ScopedDecimalSeparator coma(',');
  const std::vector<std::string> lineas = LineasFixture(GetParam());
  CadaCambioSeNombraOQuedaComoEscrito(lineas, ExtremosDe(lineas));
}

// The unit count of every equipment record of every service kind (hot water, hot water and
// heating, heating, cooling, heating and cooling), in the labelled generations and in the line
// format of the older releases, at the integer limits and at the ends of its domain: each is named
// at its line, refused where no integer reads, or listed with the count taken (none for a negative
// one, as the calculation always read it; the page's 1 beyond the 100 000 units of any building),
// and the building is the file's with that count written. (2147483647 units of a hot-water boiler
// rated the house at 2,56E9 kg CO2/m2, and the open said nothing.)
TEST(CuentasLeidas, AUnitCountAtTheIntegerLimitsIsNamedAtItsLine) {
  const ScopedDecimalSeparator coma(',');
  struct Valor {
    const char* Texto;
    const char* Tomado;  // nullptr: refused; "": taken as written, its line not named
  };
  const Valor valores[] = {
      {"2147483647", "1"}, {"2147483648", nullptr}, {"-2147483648", "0"}, {"-2147483649", nullptr},
      {"100000", ""},      {"100001", "1"},         {"-1", "0"},          {"0", ""},
  };
  int probadas = 0;
  for (const char* fixture : {kResidencial, "reales/vivienda_etiquetas22.txt",
                              "reales/vivienda_lineas_v21.txt", "reales/bloque_lineas_v21.txt"}) {
    const std::vector<std::string> lineas = LineasFixture(fixture);
    for (size_t i = 0; i + 1 < lineas.size(); ++i) {
      if (!lineas[i].starts_with("*[I] N equipos") && lineas[i] != "*N equipos") continue;
      const int linea = static_cast<int>(i) + 2;
      ++probadas;
      for (const Valor& v : valores) {
        SCOPED_TRACE(std::string(fixture) + " " + std::to_string(linea) + " = " + v.Texto);
        const Apertura a = Abre(Cambiada(fixture, linea, v.Texto));
        const std::string donde = "Línea " + std::to_string(linea);
        if (v.Tomado == nullptr) {
          EXPECT_FALSE(a.Abierto);
          EXPECT_NE(a.Caja.find(donde + ": se esperaba un número entero"), std::string::npos) << a.Caja;
          continue;
        }
        ASSERT_TRUE(a.Abierto) << a.Caja;
        if (*v.Tomado == '\0') {
          EXPECT_EQ(Nombran(a.Caja, linea), std::vector<std::string>{}) << a.Caja;
          continue;
        }
        const std::string dice =
            donde + ", N equipos: se ha leído \"" + v.Texto + "\" y se toma " + v.Tomado + ".";
        EXPECT_NE(a.Caja.find(dice), std::string::npos) << dice << "\n" << a.Caja;
        const Apertura igual = Abre(Cambiada(fixture, linea, v.Tomado));
        ASSERT_TRUE(igual.Abierto) << igual.Caja;
        EXPECT_EQ(a.Guardado, igual.Guardado);
      }
    }
  }
  EXPECT_EQ(probadas, 21 + 2 + 1 + 1);
}

std::string NombreDePrueba(const ::testing::TestParamInfo<std::string>& info) {
  std::string nombre = info.param.substr(0, info.param.find('.'));
  std::ranges::replace_if(
      nombre, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return nombre;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CuentasCambiadas, ::testing::ValuesIn(FixturesEnteras()), NombreDePrueba);

}  // namespace
