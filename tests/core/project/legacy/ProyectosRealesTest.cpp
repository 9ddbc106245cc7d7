// Real projects of every older generation, through the open the main window uses.
//
// The files under tests/fixtures/proyectos/reales/ are projects as the program's earlier releases
// wrote them, each of a real building: a terraced house in Madrid in every generation (with, in
// the current format, its labelled twin "vivienda_etiquetas.txt", and an improved building beside
// its line file), a block of twelve dwellings over shops in Valencia and a small office building
// in Zaragoza where the generation can hold them (the offices' 2.2 file written from their labelled
// twin as the house's is: no final periods, no slab or pillar lines, the zones numbered from 0 and
// named by numbers). Their values are a real building's: areas and U values of its envelope,
// catalogue materials, window groups with their glazing, frames, shutter boxes and obstacles, the
// thermal-bridge options of the file's era, a condensing boiler rated above 100 %, split units,
// electric towel rails of 0,5 kW, a hot-water heat pump drawing 0,44 kW.
//
// Each opens without a value replaced and without a refusal (an older one may list what its
// conversion read by the format's rules or supposed), calculates to a rating, and a save in the
// current format opened again, with no message, gives the same figures bit for bit and is written
// again byte for byte. Read from each generation, a building holds its labelled twin's values in every field
// the generation carries; the fields it does not carry are listed per generation with the reason the format
// gives. Where a generation carries every field the calculation reads, the figures are the twin's too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using vivienda_prueba::BaseDatos;
using vivienda_prueba::Tablas;

std::string Real(const std::string& nombre) { return pruebas::Fixture("reales/" + nombre); }

// What an open leaves: its result, the boxes it showed, the title page's date.
struct Abierto {
  ResultadoApertura Resultado;
  std::vector<ShownMessage> Mensajes;
  TDate Fecha;
};

// What the main window holds for the buildings it opens: the work modes (the default ones) and the
// program's tables, which the calculation objects of the buildings read as long as they live.
struct Programa {
  Programa() { Modos.AplicarSelectores(); }
  ModosTrabajo Modos;
  vivienda_prueba::Tablas Tablas;
};

// Opens `ruta` into `gestor` as the main window does.
Abierto AbreComoElPrograma(const std::string& ruta, GestorEdifActivo& gestor, Programa& programa) {
  std::string version;
  Abierto a;
  ContextoApertura contexto{programa.Modos, false, version, a.Fecha,
                            ContextoCalculo{.Modos = &programa.Modos,
                                            .TablaClima = &programa.Tablas.clima,
                                            .TablaUsos = &programa.Tablas.usos,
                                            .TablaZonas = &programa.Tablas.zonas}};
  gestor.NewEdificio();
  ScopedMessageRecorder mensajes;
  a.Resultado = AbreProyecto(ruta, gestor, contexto);
  a.Mensajes = mensajes.Messages();
  return a;
}

// An open that must succeed without a box: a refusal or a listed value fails the test.
void ExpectAbiertoSinAvisos(const Abierto& a) {
  EXPECT_TRUE(a.Resultado.Abierto) << a.Resultado.Mensaje;
  EXPECT_TRUE(a.Resultado.Sustituidos.empty());
  for (const ShownMessage& m : a.Mensajes) ADD_FAILURE() << m.text;
}

// An open of an older project that must succeed with no value replaced: its one box, if any, lists
// what the conversion read by the format's rules or had to suppose.
void ExpectAbiertoSinSustituir(const Abierto& a) {
  EXPECT_TRUE(a.Resultado.Abierto) << a.Resultado.Mensaje;
  for (const SustitucionesFichero& f : a.Resultado.Sustituidos)
    for (const ValorSustituido& v : f.Valores)
      EXPECT_NE(v.Clase, ClaseValor::Sustituido) << v.Linea << " " << v.Etiqueta << ": " << v.Leido;
  EXPECT_EQ(a.Mensajes.size(), a.Resultado.Sustituidos.empty() ? 0u : 1u);
}

// The figures a calculation leaves for the user, and why the building cannot be rated, when it
// cannot.
struct Figuras {
  calculo_prueba::FigurasCalculo Calculo;
  std::string SinCalificar;
  bool operator==(const Figuras& o) const = default;
  std::string Diferencia(const Figuras& o) const {
    if (SinCalificar != o.SinCalificar)
      return "sin calificar: '" + SinCalificar + "' / '" + o.SinCalificar + "'";
    return Calculo.Diferencia(o.Calculo);
  }
};

// Runs the calculation object the open made for the building over the whole year.
Figuras Calcula(Edificio& e) {
  Figuras f;
  calculo* c = e.GetCalculo();
  if (c == nullptr) {
    f.SinCalificar = "sin objeto de cálculo";
    return f;
  }
  try {
    Registrador registro;
    c->Run(registro, "Todo");
  } catch (const std::exception& error) {
    f.SinCalificar = std::string("error: ") + error.what();
    return f;
  }
  f.Calculo = calculo_prueba::FigurasCalculo::De(c->GetBaseCalculo(), e);
  f.SinCalificar = MotivoSinCalificacion(e, c->GetBaseCalculo());
  return f;
}

// A rated building whose every figure is a number.
void ExpectCalificado(const Figuras& f, const char* edificio) {
  EXPECT_EQ(f.SinCalificar, "") << edificio;
  EXPECT_EQ(std::ranges::count_if(f.Calculo.Numeros, [](float v) { return !std::isfinite(v); }), 0)
      << edificio;
  for (const std::string& letra : f.Calculo.Textos) EXPECT_FALSE(letra.empty()) << edificio;
}

struct Proyecto {
  const char* Fichero;
  GeneracionProyecto Generacion;
  bool Mejorado = false;  // a companion file "_M.txt" beside it
};

// Every realistic project: the house in every generation, the block, the offices.
const std::vector<Proyecto> kProyectos = {
    {"vivienda_etiquetas.txt", GeneracionProyecto::Etiquetas},
    {"vivienda_etiquetas22.txt", GeneracionProyecto::Etiquetas22},
    {"vivienda_lineas21.txt", GeneracionProyecto::Lineas21Sub, true},
    {"vivienda_lineas_v21.txt", GeneracionProyecto::Lineas21},
    {"vivienda_tabla21.txt", GeneracionProyecto::Tabla21Sub},
    {"vivienda_tabla_v21.txt", GeneracionProyecto::Tabla21},
    {"vivienda_tabla_v20.txt", GeneracionProyecto::Tabla20},
    {"vivienda_tabla_v13.txt", GeneracionProyecto::Tabla20},
    {"vivienda_tabla_v12.txt", GeneracionProyecto::Tabla12},
    {"vivienda_tabla_v11.txt", GeneracionProyecto::Tabla11},
    {"vivienda_tabla_v10.txt", GeneracionProyecto::Tabla11},
    {"vivienda_talvo10.txt", GeneracionProyecto::Tabla10},
    {"vivienda_talvo10sub.txt", GeneracionProyecto::Tabla10Sub},
    {"vivienda_vpqmv22.txt", GeneracionProyecto::TablaPrevia2},
    {"vivienda_vpqmv21.txt", GeneracionProyecto::TablaPrevia2},
    {"vivienda_vpqmv20.txt", GeneracionProyecto::TablaPrevia2},
    {"vivienda_vpqmv12.txt", GeneracionProyecto::TablaPrevia1},
    {"vivienda_vpqmv11.txt", GeneracionProyecto::TablaPrevia1},
    {"vivienda_vpqmv10.txt", GeneracionProyecto::TablaPrevia1},
    {"bloque_etiquetas.txt", GeneracionProyecto::Etiquetas},
    {"bloque_lineas_v21.txt", GeneracionProyecto::Lineas21},
    {"bloque_tabla_v20.txt", GeneracionProyecto::Tabla20},
    {"terciario_etiquetas.txt", GeneracionProyecto::Etiquetas},
    {"terciario_etiquetas22.txt", GeneracionProyecto::Etiquetas22},
    {"terciario_lineas21.txt", GeneracionProyecto::Lineas21Sub},
    {"terciario_tabla21.txt", GeneracionProyecto::Tabla21Sub},
};

TEST(ProyectosReales, EachOpensCalculatesAndSavesUnchanged) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Programa programa;
  const ScopedDecimalSeparator coma(',');
  for (const Proyecto& p : kProyectos) {
    SCOPED_TRACE(p.Fichero);
    std::vector<std::string> lineas;
    ASSERT_TRUE(ReadTextLines(Real(p.Fichero), lineas));
    EXPECT_EQ(ReconoceGeneracion(lineas).Generacion, p.Generacion);

    GestorEdifActivo gestor;
    const Abierto a = AbreComoElPrograma(Real(p.Fichero), gestor, programa);
    if (p.Generacion == GeneracionProyecto::Etiquetas)
      ExpectAbiertoSinAvisos(a);
    else
      ExpectAbiertoSinSustituir(a);
    ASSERT_TRUE(a.Resultado.Abierto);
    ASSERT_EQ(a.Resultado.TieneMejorado, p.Mejorado);
    std::vector<Edificio*> edificios = {gestor.m_viejo};
    if (p.Mejorado) edificios.push_back(gestor.m_nuevo);
    std::vector<Figuras> antes;
    for (Edificio* e : edificios) {
      antes.push_back(Calcula(*e));
      ExpectCalificado(antes.back(), e == gestor.m_viejo ? "base" : "mejorado");
    }

    // Saved in the current format and opened again: the same figures, and the same file again.
    pruebas::CarpetaTemporal carpeta;
    ScopedMessageRecorder guardado;
    ASSERT_EQ(GuardaProyecto(gestor, carpeta / "guardado", a.Fecha).Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(guardado.Messages().empty());
    const std::string primero = pruebas::LeeBytes(carpeta / "guardado.txt");
    // A project of the current format comes back as it was: its own bytes.
    if (p.Generacion == GeneracionProyecto::Etiquetas) {
      EXPECT_EQ(pruebas::AntesDeLaMarca(primero), pruebas::LeeBytes(Real(p.Fichero)));
    }
    GestorEdifActivo otro;
    const Abierto b = AbreComoElPrograma(carpeta / "guardado.txt", otro, programa);
    ExpectAbiertoSinAvisos(b);
    ASSERT_TRUE(b.Resultado.Abierto);
    ASSERT_EQ(b.Resultado.TieneMejorado, p.Mejorado);
    std::vector<Edificio*> leidos = {otro.m_viejo};
    if (p.Mejorado) leidos.push_back(otro.m_nuevo);
    for (size_t i = 0; i < leidos.size(); ++i) {
      const Figuras despues = Calcula(*leidos[i]);
      EXPECT_TRUE(antes[i] == despues) << (i == 0 ? "base: " : "mejorado: ") << antes[i].Diferencia(despues);
    }
    ASSERT_EQ(GuardaProyecto(otro, carpeta / "otra_vez", b.Fecha).Estado, EstadoGuardado::Guardado);
    EXPECT_EQ(pruebas::LeeBytes(carpeta / "otra_vez.txt"), primero);
    if (p.Mejorado) {
      EXPECT_EQ(pruebas::LeeBytes(carpeta / "otra_vez_M.txt"), pruebas::LeeBytes(carpeta / "guardado_M.txt"));
    }
  }
}

// ---- The same building in every generation ----------------------------------------------------

// The fields of a current-format file by where they stand: the section, the block (element type,
// typology, zone, group, material, composition slot, service), the zone or layer or record within
// it, and the label; a label repeated in one place gets its occurrence.
std::map<std::string, std::string> Campos(const std::string& texto) {
  static const std::vector<std::string> kBloques = {
      "*[I] Numero tipologia.",         "*[I] Numero del recinto.",    "*[I] Numero Cubierta Hz.",
      "*[I] Numero Cubierta Incl.",     "*[I] Numero Cubierta Otras.", "*[I] Numero Muros ext.",
      "*[I] Numero Muros Otros.",       "*[I] Numero Suelo Terreno.",  "*[I] Numero Suelo Otros.",
      "*[I] Numero grupo huecos.",      "*[I] Indice capa material.",  "*[S] Aplicacion.",
      "*[I] Numero sistemas/servicios."};
  static const std::vector<std::string> kCamposTipologia = {
      "*[I] Numero viviendas.",           "*[I] Numero dormitorios dobles.",
      "*[I] Numero dormitorios simples.", "*[I] Numero salas estar comedor.",
      "*[I] Numero cuartos de banyo.",    "*[F] Superficie cocinas m2."};
  static const std::vector<std::string> kSubbloques = {"*[I] NumeroCapa.", "*[I] N instalacion."};
  const std::vector<std::string> l = SplitTextLines(Cp1252ToUtf8(texto));
  std::map<std::string, std::string> campos;
  std::string seccion, bloque, subbloque;
  for (size_t i = 2; i + 1 < l.size(); i += 2) {
    const std::string& etiqueta = l[i];
    const std::string& valor = l[i + 1];
    if (etiqueta == "** Seccion.") {
      seccion = valor;
      bloque.clear();
      subbloque.clear();
      continue;
    }
    // The dwellings' global values follow the last typology but belong to none.
    if (bloque.starts_with("*[I] Numero tipologia.") &&
        std::ranges::find(kCamposTipologia, etiqueta) == kCamposTipologia.end())
      bloque.clear();
    if (std::ranges::find(kBloques, etiqueta) != kBloques.end()) {
      bloque = etiqueta + valor;
      subbloque.clear();
    } else if ((etiqueta == "*[I] Numero Recinto." && seccion != "Huecos.") ||
               std::ranges::find(kSubbloques, etiqueta) != kSubbloques.end()) {
      subbloque = etiqueta + valor;
    }
    const std::string sitio = seccion + " | " + bloque + " | " + subbloque + " | " + etiqueta;
    std::string clave = sitio;
    for (int n = 2; campos.contains(clave); ++n) clave = sitio + " #" + std::to_string(n);
    campos[clave] = valor;
  }
  return campos;
}

// The fields of a building as the current format writes them.
std::map<std::string, std::string> CamposDe(const Edificio& e, const TDate& fecha) {
  return Campos(EscribeProyecto(e, fecha));
}

// A generation and the fields it does not carry: each entry is part of the place of a field
// (Campos), so "Sombra " names the six remote obstacles and "Numero tipologia.2 |" the whole
// second typology.
struct Generacion {
  const char* Fichero;
  std::vector<std::string> NoLleva;
  bool MismasFiguras = false;  // it carries every field the calculation reads
};

// Sets of fields, by the reason the older formats give for not carrying them.
using Lista = std::vector<std::string>;
Lista Une(std::initializer_list<Lista> listas) {
  Lista r;
  for (const Lista& l : listas) r.insert(r.end(), l.begin(), l.end());
  return r;
}
// The slab thickness and pillar width are the labelled format's alone (the other generations keep
// a new building's 0,20 and 0,30 m; the 2.2 generation starts them at 0).
const Lista kEspesores = {"Espesor forjado.", "Anchura pilar."};
// The bridges' temperature factors, before "TALVO_v2.1".
const Lista kFactoresPuente = {"fi Puentes"};
// Remote obstacles, materials and layered compositions: not in the one-zone table generations.
const Lista kSinObstaculosNiCapas = {"Sombra ", "Capas materiales.", "Composiciones."};
// "TALVO v1.3" and "TALVO v2.0" carry the building, the promoter and the designer without street
// numbers or mobiles; no owner, representative, contact or certifier.
const Lista kPartesCortas = {"Propietario ", "Representante ", "Contacto ",      "Certificador ",
                             "Edificio Nº.", "Promotor Nº.",   "Promotor Movil."};
// The earlier ones carry a title in six parts joined by blanks, the file number, the date and the
// designer's company and surnames only.
const Lista kTituloSeisPartes =
    Une({kPartesCortas,
         {"Edificio ", "Promotor ", "Proyectista Nombre.", "Proyectista Direccion.", "Proyectista NIF.",
          "Proyectista CP.", "Proyectista Localidad.", "Proyectista Provincia.", "Proyectista Telefono.",
          "Proyectista Fax.", "Proyectista email.", "Proyectista NºColegiado.",
          "Proyectista Colegio Profesional.", "Proyectista Profesion."}});
// Groups in fixed places take the place's name, and the floor on the ground the perimeter of a
// square of its area.
const Lista kPlazasFijas = {"Nombre hueco.", "Perimetro Ext. Suelo Terreno."};
// No shutter box in the groups: "No existe", and the window permeability of a new group (50) in the
// files that set no other.
const Lista kSinCaja = {"Caja persiana", "Caja de persiana"};
// "TALVO v1.0": no pillar code (no pillars); the mode and coefficients follow from the old code.
const Lista kSinPilares = {"Puentes termicos pilares", "Existencia pilares", "U/L Puentes pilares",
                           "Longitud pilares modo"};
// The oldest generations carry only the bridge mode, whose coefficients the open takes from the
// program's tables, and no pillar existence (the reset's, renumbered "Sin pilares").
const Lista kSoloModoPuentes = {"Puentes termicos:", "U/L Puentes", "Existencia pilares",
                                "Longitud pilares modo"};
// The space next door's own wall and floor to the exterior: read by "TALVO_1.0" only.
const Lista kSinOtroLocalExterior = {"otro local ext", "otro local/ext"};
// The oldest tables set the stored U values to be converted ("U real" No).
const Lista kURealNo = {"U real"};
// One conditioned area for heating and cooling: the cooling service serves the heated floor.
const Lista kUnaSuperficie = {"Sup Refrigeracion."};

const std::vector<Generacion>& Vivienda() {
  static const Lista kPrevia2 = Une({kFactoresPuente,
                                     kSinObstaculosNiCapas,
                                     kTituloSeisPartes,
                                     kPlazasFijas,
                                     kSinCaja,
                                     {"Permeabilidad Ventanas."},
                                     kSoloModoPuentes,
                                     kURealNo});
  static const Lista kPrevia1 = Une(
      {kPrevia2,
       kSinOtroLocalExterior,
       kUnaSuperficie,
       // Layout A carries no attic air change, no self-shaded areas, no column separations or
       // obstacles, and no choice of computing the air change from the ventilation rules.
       {"Renovacion Buhardilla", "Muro ext. Var", "Separacion ventanas", "Ventana ", "Calcular Renov/h"}});
  static const std::vector<Generacion> g = {
      {"vivienda_etiquetas22.txt", kEspesores},
      {"vivienda_lineas21.txt", {}, true},
      {"vivienda_lineas_v21.txt", {}, true},
      {"vivienda_tabla21.txt", {}, true},
      // "TALVO v2.1" carries the compositions' U values but not their layers.
      {"vivienda_tabla_v21.txt", Une({kFactoresPuente, {"Capas materiales.", "Composiciones."}}), true},
      {"vivienda_tabla_v20.txt", Une({kFactoresPuente, kSinObstaculosNiCapas, kPartesCortas})},
      {"vivienda_tabla_v13.txt", Une({kFactoresPuente, kSinObstaculosNiCapas, kPartesCortas})},
      {"vivienda_tabla_v12.txt",
       Une({kFactoresPuente, kSinObstaculosNiCapas, kTituloSeisPartes, kPlazasFijas})},
      {"vivienda_tabla_v11.txt",
       Une({kFactoresPuente, kSinObstaculosNiCapas, kTituloSeisPartes, kPlazasFijas, kSinCaja})},
      {"vivienda_tabla_v10.txt",
       Une({kFactoresPuente, kSinObstaculosNiCapas, kTituloSeisPartes, kPlazasFijas, kSinCaja, kSinPilares})},
      // "TALVO 1.0" also gives the attic the ventilated ceiling's area and U.
      {"vivienda_talvo10.txt", Une({kPrevia2, kSinOtroLocalExterior, {"buhardilla/ext"}})},
      {"vivienda_talvo10sub.txt", Une({kPrevia2})},
      {"vivienda_vpqmv22.txt", Une({kPrevia2, kSinOtroLocalExterior})},
      {"vivienda_vpqmv21.txt", Une({kPrevia2, kSinOtroLocalExterior})},
      {"vivienda_vpqmv20.txt", Une({kPrevia2, kSinOtroLocalExterior, kUnaSuperficie})},
      {"vivienda_vpqmv12.txt", kPrevia1},
      // "vpQMV 1.0" and "vpQMV 1.1" carry no heat-pump powers: those of a new building's record stay.
      {"vivienda_vpqmv11.txt", Une({kPrevia1, {"BC mixta", "BC mixto"}})},
      // "vpQMV 1.0" has no glass composition either: every group is of the typed family.
      {"vivienda_vpqmv10.txt",
       Une({kPrevia1, {"BC mixta", "BC mixto", "Indice tipo cristal.", "Indice cristal concreto."}})},
  };
  return g;
}

// The differences between the building read and its twin that the generation's list does not
// name: one line each.
std::vector<std::string> DiferenciasNoNombradas(const std::map<std::string, std::string>& gemelo,
                                                const std::map<std::string, std::string>& leido,
                                                const Lista& lista) {
  auto nombrada = [&lista](const std::string& sitio) {
    return std::ranges::any_of(lista,
                               [&sitio](const std::string& n) { return sitio.find(n) != std::string::npos; });
  };
  std::vector<std::string> r;
  for (const auto& [sitio, valor] : gemelo) {
    const auto it = leido.find(sitio);
    const std::string otro = it == leido.end() ? "(no está)" : it->second;
    if (otro != valor && !nombrada(sitio)) r.push_back(sitio + ": \"" + valor + "\" / \"" + otro + "\"");
  }
  for (const auto& [sitio, valor] : leido)
    if (!gemelo.contains(sitio) && !nombrada(sitio)) r.push_back(sitio + ": (no está) / \"" + valor + "\"");
  return r;
}

// Opens `gemelo` and each generation's file, and compares their fields (and, where the generation
// carries every field the calculation reads, their figures).
void ComparaConGemelo(const char* gemelo, const std::vector<Generacion>& generaciones) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Programa programa;
  const ScopedDecimalSeparator coma(',');
  GestorEdifActivo g;
  const Abierto ag = AbreComoElPrograma(Real(gemelo), g, programa);
  ExpectAbiertoSinAvisos(ag);
  ASSERT_TRUE(ag.Resultado.Abierto);
  const std::map<std::string, std::string> campos = CamposDe(*g.m_viejo, ag.Fecha);
  const Figuras figuras = Calcula(*g.m_viejo);
  for (const Generacion& gen : generaciones) {
    SCOPED_TRACE(gen.Fichero);
    GestorEdifActivo gestor;
    const Abierto a = AbreComoElPrograma(Real(gen.Fichero), gestor, programa);
    ExpectAbiertoSinSustituir(a);
    ASSERT_TRUE(a.Resultado.Abierto);
    for (const std::string& d :
         DiferenciasNoNombradas(campos, CamposDe(*gestor.m_viejo, a.Fecha), gen.NoLleva))
      ADD_FAILURE() << d;
    if (gen.MismasFiguras) {
      const Figuras f = Calcula(*gestor.m_viejo);
      EXPECT_TRUE(f == figuras) << figuras.Diferencia(f);
    }
  }
}

// The table generations carry the first dwelling typology alone: the building has that one, and
// no second typology appears on the Global page or in the certificate's table (the open's reset
// before any reader leaves a count of two).
TEST(ProyectosReales, TableFilesHoldTheOneTypologyTheyCarry) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Programa programa;
  const ScopedDecimalSeparator coma(',');
  int tablas = 0;
  for (const Proyecto& p : kProyectos) {
    const std::string fichero = p.Fichero;
    if (fichero.find("tabla_v") == std::string::npos && fichero.find("vpqmv") == std::string::npos &&
        fichero.find("talvo10") == std::string::npos)
      continue;
    SCOPED_TRACE(p.Fichero);
    ++tablas;
    GestorEdifActivo gestor;
    const Abierto a = AbreComoElPrograma(Real(p.Fichero), gestor, programa);
    ASSERT_TRUE(a.Resultado.Abierto);
    const Ventilacion v = gestor.m_viejo->GetVentilacion();
    EXPECT_EQ(v.UltimaTipologia, 0);
    EXPECT_GT(v.Tipologia1.NumViviendas, 0);
    for (int t = 2; t <= 6; ++t) EXPECT_EQ(v.Tipologia(t), kTipologiaSinUso) << t;
  }
  EXPECT_EQ(tablas, 15);
}

TEST(ProyectosReales, TheHouseHoldsItsTwinsValuesInEveryGeneration) {
  ComparaConGemelo("vivienda_etiquetas.txt", Vivienda());
}

TEST(ProyectosReales, TheBlockAndTheOfficesHoldTheirTwinsValues) {
  // A water-radiator record of "TALVO v_2.1" names no boiler kind or fuel: it is read as the
  // conventional gas boiler its twin holds.
  ComparaConGemelo("bloque_etiquetas.txt", {{"bloque_lineas_v21.txt", kEspesores}});
  // The line format does not carry the orientation of the space beside another wall; the 2.2
  // generation names its zones by numbers.
  ComparaConGemelo("terciario_etiquetas.txt",
                   {{"terciario_lineas21.txt", Une({kEspesores, {"Orientacion Otro Local"}})},
                    {"terciario_tabla21.txt", Une({kEspesores, {"Orientacion Otro Local"}})},
                    {"terciario_etiquetas22.txt", Une({kEspesores, {"Nombre recinto."}})}});
}

}  // namespace
