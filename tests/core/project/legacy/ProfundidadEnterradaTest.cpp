// A buried wall's depth through the open, in every generation that carries it: the readers' rule
// (0 or less is 1 m) comes before the check of the value, so a depth of -2 opens as 1 m, where the
// check used to put its default 50 m first and the rule then kept it. A 0 is how a file gives the
// rule's value; a negative depth, which no wall has, is listed with what the rule took for it, as
// a "NAN" is, and so is a word, which read as 0 without a word (the labelled formats refuse it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/ConstructorAntiguo.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosPrevios.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::ConstructorAntiguo;

// A current-format or 2.2 file of one other-wall type with the depth given.
std::vector<std::string> Etiquetas(bool actual, const std::string& profundidad) {
  const std::string p = actual ? "." : "";
  return {"*[S] Version",
          actual ? "TALVO v2.0" : "TALVO v_2.2",
          "** Seccion" + p,
          "Datos Generales" + p,
          "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario" + p,
          "Unifamiliar",
          "** Seccion" + p,
          "Muros" + p,
          "*[I] Numero total tipos Otros Muros" + p,
          "1",
          "*[I] Numero Muros Otros" + p,
          "1",
          "*[F] Profundidad muro enterrado m" + p,
          profundidad,
          "*[S] Final" + p,
          "Fin"};
}

struct Generacion {
  const char* Nombre;
  std::function<std::vector<std::string>(const std::string&)> Fichero;  // with that depth
};

std::vector<Generacion> Generaciones() {
  std::vector<Generacion> g = {
      {"TALVO v2.0", [](const std::string& p) { return Etiquetas(true, p); }},
      {"TALVO v_2.2", [](const std::string& p) { return Etiquetas(false, p); }},
  };
  const auto lineas = [](bool sub21, bool tabla21, bool registros) {
    return [=](const std::string& p) {
      pruebas::OpcionesLineas o;
      o.Sub21 = sub21;
      o.Tabla21 = tabla21;
      o.ProfundidadMuro = p;
      const ConstructorAntiguo c = pruebas::ProyectoLineas(o);
      return registros || tabla21 ? c.RegistrosConComentarios(pruebas::MarcaLineas(o))
                                  : c.Lineas(pruebas::MarcaLineas(o));
    };
  };
  g.push_back({"líneas TALVO_v2.1", lineas(true, false, false)});
  g.push_back({"líneas TALVO v_2.1", lineas(false, false, false)});
  g.push_back({"tabla TALVO_v2.1", lineas(true, false, true)});
  g.push_back({"tabla TALVO v2.1", lineas(true, true, true)});
  for (int version = 0; version < 5; ++version) {
    g.push_back({"tabla 1.x / 2.0", [version](const std::string& p) {
                   pruebas::OpcionesTabla11 o;
                   o.V11 = version != 0;
                   o.V12 = version == 2;
                   o.V13 = version == 3;
                   o.V20 = version == 4;
                   o.Profundidad = p;
                   return pruebas::RegistrosTabla11(o);
                 }});
  }
  for (const char* marca : {"vpQMV 1.0", "vpQMV 1.1", "vpQMV 1.2", "vpQMV 2.0", "vpQMV 2.1", "vpQMV 2.2",
                            "TALVO 1.0", "TALVO_1.0"}) {
    g.push_back({marca, [marca](const std::string& p) {
                   pruebas::OpcionesPrevias o;
                   o.Marca = marca;
                   o.Profundidad = p;
                   if (pruebas::EsLayoutA(marca)) o.ACS = o.Mixto = o.SoloFrio = "1";
                   return pruebas::RegistrosPrevios(o);
                 }});
  }
  return g;
}

TEST(ProfundidadEnterrada, ADepthOfZeroOrLessOpensAsOneMetreInEveryGenerationAndANegativeOneIsListed) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Valor;
    float Esperada;
    bool Listada;  // the open lists the value as replaced
  };
  const Caso casos[] = {
      {"-2", 1.0f, true}, {"0", 1.0f, false}, {"2,5", 2.5f, false}, {"NAN", 1.0f, true}, {"abc", 1.0f, true}};
  int generaciones = 0;
  for (const Generacion& g : Generaciones()) {
    ++generaciones;
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(g.Nombre) + ", " + c.Valor);
      pruebas::CarpetaTemporal carpeta;
      pruebas::EscribeBytes(carpeta / "casa.txt", ConstructorAntiguo::Bytes(g.Fichero(c.Valor)));
      GestorEdifActivo gestor;
      const ResultadoApertura r = LeeProyecto(carpeta / "casa.txt", gestor, ContextoCalculo{});
      // The labelled formats refuse a value that is no number, naming it.
      const bool etiquetado = std::string(g.Nombre).starts_with("TALVO v");
      if (etiquetado && std::string(c.Valor) == "abc") {
        EXPECT_FALSE(r.Abierto);
        EXPECT_NE(r.Mensaje.find("se esperaba un número"), std::string::npos) << r.Mensaje;
        continue;
      }
      ASSERT_TRUE(r.Abierto) << r.Mensaje;
      EXPECT_EQ(gestor.m_viejo->GetConstruccion().ProfundidadMuroTerreno1, c.Esperada);
      // The files of the older generations are made of the values' positions, and list many of
      // them: only the depth's own line matters here.
      int listadas = 0;
      for (const SustitucionesFichero& f : r.Sustituidos) {
        for (const ValorSustituido& v : f.Valores) {
          if (v.Etiqueta != "Profundidad muro enterrado m") continue;
          ++listadas;
          EXPECT_EQ(v.Tomado, "1,00");
          EXPECT_EQ(v.Leido, "\"" + std::string(c.Valor) + "\"");
          EXPECT_GT(v.Linea, 0);
        }
      }
      EXPECT_EQ(listadas, c.Listada ? 1 : 0);
    }
  }
  EXPECT_EQ(generaciones, 19);
}

}  // namespace
