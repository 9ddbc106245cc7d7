// A single-family building is one dwelling of one typology: a file of any generation that holds
// more (several typologies, several dwellings) opens as the "Global" page shows it, and the open
// lists each value it replaced at its line, with what the file said; a block keeps its typologies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

// The lines of a file's bytes (CR LF ends), and the bytes again.
std::vector<std::string> Lineas(const std::string& bytes) {
  std::vector<std::string> l;
  size_t inicio = 0;
  for (size_t fin; (fin = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
    l.push_back(bytes.substr(inicio, fin - inicio));
  return l;
}
std::string Bytes(const std::vector<std::string>& lineas) {
  std::string b;
  for (const std::string& l : lineas) b += l + "\r\n";
  return b;
}

class ViviendasLeidas : public ::testing::Test {
 protected:
  void SetUp() override { modos_.AplicarSelectores(); }

  // The whole open of `bytes`; `mensaje` takes the box shown (empty when none).
  ResultadoApertura Abre(const std::string& bytes, std::string& mensaje) {
    pruebas::EscribeBytes(carpeta_ / "casa.txt", bytes);
    ScopedMessageRecorder mensajes;
    const ResultadoApertura r = AbreProyecto(carpeta_ / "casa.txt", gestor_, contexto_);
    mensaje.clear();
    for (const ShownMessage& m : mensajes.Messages()) mensaje += m.text;
    return r;
  }

  // The entries of the open's list for the dwellings.
  static std::vector<ValorSustituido> DeViviendas(const ResultadoApertura& r) {
    std::vector<ValorSustituido> v;
    for (const SustitucionesFichero& f : r.Sustituidos)
      for (const ValorSustituido& s : f.Valores)
        if (s.Etiqueta.starts_with("Numero tipologias totales") || s.Etiqueta.starts_with("Numero viviendas"))
          v.push_back(s);
    return v;
  }

  ScopedDecimalSeparator separador_{','};
  pruebas::CarpetaTemporal carpeta_;
  GestorEdifActivo gestor_;
  ModosTrabajo modos_;
  std::string version_;
  TDate fecha_{2000, 1, 1};
  ContextoApertura contexto_{modos_, false, version_, fecha_, ContextoCalculo{.Modos = &modos_}};
};

struct Cambio {
  int Linea;  // from 1
  const char* Texto;
};
struct Esperada {
  const char* Etiqueta;
  int Linea;
  const char* Leido;
  const char* Tomado;
};
const char kTituloTipo[] =
    "Algunos valores del proyecto no corresponden a su tipo de edificio y se han ajustado a él:\n";
const char kUnaTipologia[] = "1 (un edificio de viviendas unifamiliares tiene una sola tipología)";
const char kUnaVivienda[] = "1 (un edificio de viviendas unifamiliares es una sola vivienda)";
std::string Fuera(int t) {
  return "0 (la tipología " + std::to_string(t) +
         " se deja fuera: un edificio de viviendas unifamiliares solo tiene la 1)";
}

// Files of each generation that hold typologies: the small fixture (a house with a second typology of
// 14 dwellings) and real projects made single-family (blocks of two typologies and of 12 dwellings in
// one, a house of 3 dwellings), in the labelled generations, the line format and the table formats
// "TALVO v2.1" and "TALVO v2.0". Each opens as one dwelling of one typology, every value replaced is
// listed at its line with what the file said (in the order of the file), the saved project opens
// again with no message and saves to the same bytes. The same files as blocks (unchanged) keep every
// typology, unlisted.
TEST_F(ViviendasLeidas, ASingleFamilyFileOfSeveralTypologiesOrDwellingsOpensAsOneDwelling) {
  const struct Caso {
    const char* Fixture;
    std::vector<Cambio> Cambios;  // what makes it single-family (or gives it more dwellings)
    std::vector<Esperada> Entradas;
    int Tipologias;  // in use in the file as it is, for the unchanged check; 0: not a block
    // A line the message names besides, under the values replaced: a typology number beyond those
    // the program holds, whose dwellings are not read.
    const char* Fuera = nullptr;
  } casos[] = {
      {"unifamiliar_tipologias.txt",
       {},
       {{"Numero tipologias totales", 30, "2", kUnaTipologia},
        {"Numero viviendas (tipología 2)", 48, "14", ""}},
       0},
      {"reales/bloque_etiquetas.txt",
       {{6, "Unifamiliar"}},
       {{"Numero tipologias totales", 200, "2", kUnaTipologia},
        {"Numero viviendas", 204, "8", kUnaVivienda},
        {"Numero viviendas (tipología 2)", 218, "4", ""}},
       2},
      {"reales/vivienda_etiquetas22.txt", {{204, "3"}}, {{"Numero viviendas", 204, "3", kUnaVivienda}}, 0},
      {"tipologias_7.txt",
       {},
       {{"Numero tipologias totales", 10, "7", kUnaTipologia}},
       0,
       "Línea 12, Numero tipologia: se ha leído \"7\" y se toma ninguna (las tipologías van del 1 al 6), "
       "y los valores que la siguen no se leen."},
      {"reales/bloque_lineas_v21.txt",
       {{4, "0"}},
       {{"Numero tipologias totales", 194, "2", kUnaTipologia},
        {"Numero viviendas", 196, "8", kUnaVivienda},
        {"Numero viviendas (tipología 2)", 208, "4", ""}},
       2},
      {"reales/vivienda_tabla21.txt", {{196, "\"3\""}}, {{"Numero viviendas", 196, "3", kUnaVivienda}}, 0},
      // A dwelling count no typology can have, in a typology left out: one line, quoting the file,
      // with what is finally taken (the reader's replacement, 1, was listed apart, quoting itself).
      {"unifamiliar_tipologias.txt",
       {{48, "-3"}},
       {{"Numero tipologias totales", 30, "2", kUnaTipologia},
        {"Numero viviendas (tipología 2)", 48, "-3", ""}},
       0},
      {"reales/bloque_lineas_v21.txt",
       {{4, "0"}, {208, "-3"}},
       {{"Numero tipologias totales", 194, "2", kUnaTipologia},
        {"Numero viviendas", 196, "8", kUnaVivienda},
        {"Numero viviendas (tipología 2)", 208, "-3", ""}},
       0},
      // The count as the file writes it.
      {"unifamiliar_tipologias.txt",
       {{30, "+2"}},
       {{"Numero tipologias totales", 30, "+2", kUnaTipologia},
        {"Numero viviendas (tipología 2)", 48, "14", ""}},
       0},
      {"reales/bloque_tabla_v20.txt",
       {{4, "\"0\""}, {100, "\"0\""}},
       {{"Numero viviendas", 86, "12", kUnaVivienda}},
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Fixture);
    const std::string original = pruebas::LeeBytes(pruebas::Fixture(c.Fixture));
    ASSERT_FALSE(original.empty());
    std::vector<std::string> lineas = Lineas(original);
    for (const Cambio& k : c.Cambios) lineas.at(static_cast<size_t>(k.Linea - 1)) = k.Texto;

    std::string mensaje;
    const ResultadoApertura r = Abre(Bytes(lineas), mensaje);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    const Ventilacion v = gestor_.m_viejo->GetVentilacion();
    EXPECT_EQ(v.UltimaTipologia, 0);
    EXPECT_EQ(v.Tipologia1.NumViviendas, 1);
    const std::vector<ValorSustituido> entradas = DeViviendas(r);
    ASSERT_EQ(entradas.size(), c.Entradas.size()) << mensaje;
    for (size_t i = 0; i < entradas.size(); ++i) {
      const Esperada& e = c.Entradas[i];
      const std::string tomado = *e.Tomado != '\0' ? std::string(e.Tomado) : Fuera(2);
      EXPECT_EQ(entradas[i].Etiqueta, e.Etiqueta);
      EXPECT_EQ(entradas[i].Linea, e.Linea);
      EXPECT_EQ(entradas[i].Leido, "\"" + std::string(e.Leido) + "\"");
      EXPECT_EQ(entradas[i].Tomado, tomado);
      EXPECT_EQ(entradas[i].Clase, ClaseValor::TipoEdificio);
      // Under the heading of the values the building's kind changed, in words the message prints.
      const std::string linea = "Línea " + std::to_string(e.Linea) + ", " + e.Etiqueta + ": se ha leído \"" +
                                e.Leido + "\" y se toma " + tomado + ".";
      const size_t titulo = mensaje.find(kTituloTipo);
      const size_t donde = mensaje.find(linea);
      EXPECT_NE(donde, std::string::npos) << linea << "\n" << mensaje;
      EXPECT_LT(titulo, donde) << mensaje;
      // No other heading between this one and the line.
      EXPECT_EQ(mensaje.substr(titulo + 1, donde - titulo).find("Algunos valores"), std::string::npos)
          << mensaje;
    }
    // A lead that says why: neither a number that was not one nor one beyond its limits (but for a
    // typology number beyond those the program holds, whose values are not read).
    if (c.Fuera == nullptr) {
      EXPECT_EQ(mensaje.find("no eran números válidos"), std::string::npos) << mensaje;
    } else {
      const size_t fuera = mensaje.find(c.Fuera);
      EXPECT_NE(fuera, std::string::npos) << mensaje;
      EXPECT_LT(mensaje.find("no eran números válidos"), fuera) << mensaje;
    }
    // The typology left out holds what one not in use holds, as the page leaves it.
    if (entradas.front().Etiqueta == "Numero tipologias totales") {
      EXPECT_EQ(v.Tipologia(2), kTipologiaSinUso);
    }

    // Saved, it is what it opened as: no message, the same bytes again.
    const std::string guardado = EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha());
    std::string otra;
    const ResultadoApertura otraVez = Abre(guardado, otra);
    ASSERT_TRUE(otraVez.Abierto);
    EXPECT_TRUE(DeViviendas(otraVez).empty()) << otra;
    EXPECT_EQ(EscribeProyecto(*gestor_.m_viejo, pruebas::Fecha()), guardado);

    // The block it came from keeps its typologies and dwellings, and the open lists none of them.
    if (c.Tipologias == 0) continue;
    const ResultadoApertura bloque = Abre(original, mensaje);
    ASSERT_TRUE(bloque.Abierto);
    EXPECT_TRUE(DeViviendas(bloque).empty()) << mensaje;
    EXPECT_EQ(gestor_.m_viejo->GetVentilacion().UltimaTipologia, c.Tipologias - 1);
    EXPECT_GT(gestor_.m_viejo->GetVentilacion().Tipologia1.NumViviendas, 1);
  }
}

// A house whose file gives no dwelling count (a file of the general data only) is one dwelling, as
// its kind says: nothing is replaced, so nothing is listed.
TEST_F(ViviendasLeidas, AHouseWhoseFileGivesNoDwellingsIsOneWithoutAWord) {
  std::string mensaje;
  const ResultadoApertura r = Abre(
      Bytes({"*[S] Version", "TALVO v2.0", "** Seccion.", "Datos Generales.",
             "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Unifamiliar", "*[S] Final.", "Fin"}),
      mensaje);
  ASSERT_TRUE(r.Abierto);
  EXPECT_EQ(mensaje, "");
  EXPECT_EQ(gestor_.m_viejo->GetVentilacion().Tipologia1.NumViviendas, 1);
  EXPECT_EQ(gestor_.m_viejo->GetVentilacion().UltimaTipologia, 0);
}

}  // namespace
