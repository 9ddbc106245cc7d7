// Numbers read from project files: the reading rules first, then replaced only when they cannot be
// right for a real building (not finite, outside the physical domain of their quantity), the
// replacements listed once when the project opens; every value a page types, the program writes
// or real equipment holds comes back as it was; damaged values quoted readably, and the extreme
// counts of the older generations refused without overflow.
#include "core/project/ValoresLeidos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/engine/ProyectoCalculado.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/material.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/LectorLineas.h"
#include "core/project/legacy/LectorTabla11.h"
#include "core/project/legacy/LectorTablaPrevia.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosPrevios.h"
#include "core/project/legacy/ProyectosTabla11.h"
#include "core/systems/PaginaEquipos.h"

namespace {

// A current-format file: a single-family building, then one pair in one section.
std::vector<std::string> Fichero(const std::string& seccion, const std::string& etiqueta,
                                 const std::string& valor, const std::string& tipo = "Unifamiliar") {
  return {"*[S] Version",
          "TALVO v2.0",
          "** Seccion.",
          "Datos Generales.",
          "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.",
          tipo,
          "** Seccion.",
          seccion,
          etiqueta,
          valor,
          "*[S] Final.",
          "Fin"};
}

// A file of these lines, as the program writes one (Windows-1252, CR LF).
void EscribeLineas(const std::string& ruta, const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  pruebas::EscribeBytes(ruta, Utf8ToCp1252(texto));
}

// Opens `ruta` into `gestor` as the main window does, in the default work modes.
ResultadoApertura AbreComoElPrograma(const std::string& ruta, GestorEdifActivo& gestor) {
  ModosTrabajo modos;
  modos.AplicarSelectores();
  std::string version;
  TDate fecha;
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
  gestor.NewEdificio();
  return AbreProyecto(ruta, gestor, contexto);
}

struct Caso {
  const char* Seccion;
  const char* Etiqueta;
  const char* Valor;
  std::function<float(const Edificio&)> Campo;
  float Esperado;
  const char* Tomado;  // nullptr: taken as written, nothing listed
};

float Latitud(const Edificio& e) { return e.GetLocalizacion().Latitud; }

TEST(ValoresLeidos, NumbersThatCannotBeRightAreReplaced) {
  const ScopedDecimalSeparator coma(',');
  const char* kGeo = "Datos Geograficos/obstaculos remotos.";
  const char* kGlobales = "Datos Globales.";
  const auto superficie = [](const Edificio& e) { return e.GetRecinto(0)->Superficie; };
  const auto renovaciones = [](const Edificio& e) { return e.GetVentilacion().RenovacionesHora; };
  const auto altura = [](const Edificio& e) { return static_cast<float>(e.GetLocalizacion().Altitud); };
  const auto obstaculo = [](const Edificio& e) { return e.GetObstaculosRemotos().SombraOh; };
  const char* kPuentes = "Puentes Termicos.";
  const auto forjado = [](const Edificio& e) { return e.GetConstruccion().EspesorForjado; };
  const auto pilar = [](const Edificio& e) { return e.GetConstruccion().AnchuraPilar; };
  const auto psi = [](const Edificio& e) { return e.GetConstruccion().ULForjados; };
  const auto fiPilares = [](const Edificio& e) { return e.GetConstruccion().FiPilares; };
  const auto fiForjados = [](const Edificio& e) { return e.GetConstruccion().FiForjados; };
  const Caso casos[] = {
      {kGeo, "*[F] Latitud.", "38,5", Latitud, 38.5f, nullptr},
      {kGeo, "*[F] Latitud.", "NAN", Latitud, 40, "40,00"},
      {kGeo, "*[F] Latitud.", "INF", Latitud, 40, "40,00"},
      {kGeo, "*[F] Latitud.", "-INF", Latitud, 40, "40,00"},
      {kGeo, "*[F] Latitud.", "1e39", Latitud, 40, "40,00"},  // beyond the float range
      {kGeo, "*[F] Latitud.", "95", Latitud, 40, "40,00"},
      {kGeo, "*[F] Latitud.", "-90", Latitud, -90, nullptr},  // both limits allowed
      {kGeo, "*[I] Altura sobre nivel mar.", "2147483647", altura, 0, "0"},
      {kGeo, "*[F] Sombra O - h.", "-3", obstaculo, 50, "50,00"},
      {kGlobales, "*[F] Suelo total acondicionado m2.", "-120", superficie, 0, "0,00"},
      {kGlobales, "*[F] Suelo total acondicionado m2.", "1e30", superficie, 0, "0,00"},
      {kGlobales, "*[F] Suelo total acondicionado m2.", "120,5", superficie, 120.5f, nullptr},
      {kGlobales, "*[F] Numero renovaciones/hora.", "nan", renovaciones, 0.5f, "0,50"},
      // A slab thickness or pillar width of 0 is what a file of a generation without them leaves,
      // and what a save then writes: taken, not listed.
      {kPuentes, "*[F] Espesor forjado.", "0,00", forjado, 0, nullptr},
      {kPuentes, "*[F] Espesor forjado.", "0,35", forjado, 0.35f, nullptr},
      {kPuentes, "*[F] Espesor forjado.", "-0,2", forjado, 0.2f, "0,20"},
      {kPuentes, "*[F] Espesor forjado.", "3", forjado, 0.2f, "0,20"},
      {kPuentes, "*[F] Anchura pilar.", "0,00", pilar, 0, nullptr},
      {kPuentes, "*[F] Anchura pilar.", "-1E-6", pilar, 0.3f, "0,30"},
      {kPuentes, "*[F] Anchura pilar.", "0,8", pilar, 0.8f, nullptr},           // a tall building's pillar
      {kPuentes, "*[F] U/L Puentes forjados.", "-0,05", psi, -0.05f, nullptr},  // continuous insulation
      {kPuentes, "*[F] U/L Puentes forjados.", "-3", psi, 0.3f, "0,30"},
      {kPuentes, "*[F] fi Puentes pilares.", "100", fiPilares, 100, nullptr},  // "Sin pilares"
      {kPuentes, "*[F] fi Puentes pilares.", "100,5", fiPilares, 0.3f, "0,30"},
      {kPuentes, "*[F] fi Puentes forjados.", "1,5", fiForjados, 0.3f, "0,30"},  // a share
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Etiqueta) + " " + c.Valor);
    Edificio e;
    const ResultadoLectura r =
        LeeEtiquetas(Fichero(c.Seccion, c.Etiqueta, c.Valor), GeneracionEtiquetas::Actual, e);
    ASSERT_TRUE(r.Correcto) << r.Motivo;
    EXPECT_EQ(c.Campo(e), c.Esperado);
    if (c.Tomado == nullptr) {
      EXPECT_TRUE(r.Sustituidos.empty());
      continue;
    }
    ASSERT_EQ(r.Sustituidos.size(), 1u);
    const ValorSustituido& v = r.Sustituidos[0];
    EXPECT_NE(std::string(c.Etiqueta).find(v.Etiqueta), std::string::npos) << v.Etiqueta;
    EXPECT_EQ(v.Linea, 10);
    EXPECT_EQ(v.Leido, "\"" + std::string(c.Valor) + "\"");
    EXPECT_EQ(v.Tomado, c.Tomado);
  }
  // "-0" is taken as 0: written back, it would read as +0 and change the file on the next save.
  Edificio e;
  ASSERT_TRUE(LeeEtiquetas(Fichero(kGeo, "*[F] Latitud.", "-0"), GeneracionEtiquetas::Actual, e).Correcto);
  EXPECT_FALSE(std::signbit(Latitud(e)));
}

// Every real number of the file format is held to a quantity's domain: a label left to the
// generic limit lets a negative U or area reach the calculation (a negative floor U printed on
// the certificate was found so).
TEST(ValoresLeidos, EveryRealLabelHasTheDomainOfItsQuantity) {
  for (int i = 0; i < kNumEtiquetas; ++i) {
    const Et et = static_cast<Et>(i);
    if (TextoEtiqueta(et).rfind("*[F]", 0) != 0) continue;
    EXPECT_TRUE(TieneLimite(et)) << TextoEtiqueta(et);
    EXPECT_STRNE(LimiteDe(et).Clave, "Valor") << TextoEtiqueta(et);
  }
}

// Catalogue materials hold values beyond some of the checker's limits (lead's density, the vapour
// resistivity of barriers) and air chambers hold zeros: none of them is replaced.
TEST(ValoresLeidos, CatalogueMaterialValuesAreTakenAsWritten) {
  const ScopedDecimalSeparator coma(',');
  const std::vector<std::string> lineas = {"*[S] Version",
                                           "TALVO v2.0",
                                           "** Seccion.",
                                           "Datos Generales.",
                                           "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.",
                                           "Bloque",
                                           "** Seccion.",
                                           "Capas materiales.",
                                           "*[I] Numero capas materiales.",
                                           "2",
                                           "*[I] Indice capa material.",
                                           "1",
                                           "*[S] Material.",
                                           "Plomo",
                                           "*[F] Espesor.",
                                           "0,1225",
                                           "*[F] Conductividad.",
                                           "35",
                                           "*[F] Densidad.",
                                           "11300",
                                           "*[F] CalorEspecifico.",
                                           "130",
                                           "*[F] Resistencia termica.",
                                           "0",
                                           "*[F] Resisvidad relativa.",
                                           "100000",
                                           "*[S] Aplicacion: F/M.",
                                           "M",
                                           "*[I] Indice capa material.",
                                           "2",
                                           "*[S] Material.",
                                           "Camara",
                                           "*[F] Espesor.",
                                           "0,02",
                                           "*[F] Conductividad.",
                                           "0",
                                           "*[F] Densidad.",
                                           "0",
                                           "*[F] CalorEspecifico.",
                                           "0",
                                           "*[F] Resistencia termica.",
                                           "0,17",
                                           "*[F] Resisvidad relativa.",
                                           "0",
                                           "*[S] Aplicacion: F/M.",
                                           "M",
                                           "*[S] Final.",
                                           "Fin"};
  Edificio e;
  const ResultadoLectura r = LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, e);
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
  EXPECT_TRUE(r.Sustituidos.empty()) << r.Sustituidos[0].Etiqueta;
  ASSERT_EQ(e.GetNumMateriales(), 2);
  EXPECT_EQ(e.GetMaterial(0)->Densidad, 11300.0f);
  EXPECT_EQ(e.GetMaterial(0)->ResistividadVapor, 100000.0f);
  EXPECT_EQ(e.GetMaterial(1)->Conductividad, 0.0f);
}

// The range a page types a label's value in: the value checker's keyword of its domain.
struct RangoTecleado {
  float Minimo = 0, Maximo = 0;
  bool Entero = false;
};
RangoTecleado RangoDePagina(const char* clave) {
  RangoTecleado r;
  std::string defecto, tipo, mensaje, unidad;
  TFunBas::GetValueLimits(clave, r.Minimo, r.Maximo, defecto, tipo, mensaje, unidad);
  r.Entero = tipo == "entero";
  return r;
}

// A number as a file may hold it: the shortest text that reads back to the same float.
std::string TextoNumero(float v, bool entero) {
  if (entero) return IntToStr(static_cast<long long>(std::llround(v)));
  char t[32];
  for (int digitos = 1; digitos <= 9; ++digitos) {
    std::snprintf(t, sizeof t, "%.*g", digitos, static_cast<double>(v));
    if (TFunBas::ParseReal(t) == v) break;
  }
  return t;
}

bool EsNumero(const std::string& texto) {
  bool leido = false;
  TFunBas::ParseReal(texto, leido);
  return leido;
}

// Every fixture project of every generation, through the open: the hand-made ones hold only values
// a user could type and open without a replacement; the older generations' files, made of the
// values' positions to follow each to its field ("136,5" for value 136), have many a value no
// building holds, and none of those replaced lies within the range its page types.
TEST(ValoresLeidos, FixtureProjectsListOnlyValuesNoBuildingHolds) {
  const ScopedDecimalSeparator coma(',');
  std::map<std::string, Et> porNombre;
  for (int i = 0; i < kNumEtiquetas; ++i) porNombre[NombreEtiqueta(static_cast<Et>(i))] = static_cast<Et>(i);
  int leidos = 0, antiguos = 0;
  for (const char* carpeta : {"", "antiguos"}) {
    for (const auto& entrada : std::filesystem::directory_iterator(pruebas::Fixture(carpeta))) {
      if (entrada.path().extension() != ".txt" || entrada.path().stem().string().ends_with("_M")) continue;
      SCOPED_TRACE(entrada.path().filename().string());
      GestorEdifActivo gestor;
      const ResultadoApertura r = LeeProyecto(entrada.path().string(), gestor, ContextoCalculo{});
      if (!r.Abierto) continue;  // the damaged fixtures
      ++leidos;
      for (const SustitucionesFichero& f : r.Sustituidos) {
        for (const ValorSustituido& v : f.Valores) {
          if (std::string(carpeta).empty()) {
            // The small fixtures of one section give no building kind: that alone is told, with the
            // negative opening count that huecos.txt holds on purpose. (The words outside their
            // lists that some fixtures hold on purpose, told with the option taken, are checked one
            // by one in ListasCerradasTest.)
            const bool cuentaNegativa = v.Etiqueta.starts_with("Numero ventanas") && v.Leido == "\"-1\"";
            EXPECT_TRUE((v.Linea == 0 && v.Etiqueta == "Tipo de edificio") || cuentaNegativa ||
                        !EsNumero(v.Tomado))
                << "línea " << v.Linea << ", " << v.Etiqueta << " " << v.Leido;
            continue;
          }
          // What a conversion read by a rule or supposed is no replaced number.
          if (v.Clase != ClaseValor::Sustituido) continue;
          const auto et = porNombre.find(v.Etiqueta);
          if (et == porNombre.end() || !TieneLimite(et->second)) continue;
          const RangoTecleado rango = RangoDePagina(LimiteDe(et->second).Clave);
          const float leido = TFunBas::ParseReal(v.Leido.substr(1, v.Leido.size() - 2));
          EXPECT_FALSE(leido >= rango.Minimo && leido <= rango.Maximo)
              << "línea " << v.Linea << ", " << v.Etiqueta << " " << v.Leido;
        }
      }
      if (!std::string(carpeta).empty()) ++antiguos;
    }
  }
  EXPECT_GT(leidos, 25);
  EXPECT_GT(antiguos, 15);
}

// The written files of the test buildings, and the label each line carries.
struct FicheroEscrito {
  std::vector<std::string> Lineas;
  std::vector<Et> Etiquetas;  // per line; Et::Ninguna for a value line
};
std::vector<FicheroEscrito> FicherosEscritos() {
  std::map<std::string, Et> porTexto;
  for (int i = 0; i < kNumEtiquetas; ++i) porTexto[TextoEtiqueta(static_cast<Et>(i))] = static_cast<Et>(i);
  std::vector<FicheroEscrito> ficheros;
  std::unique_ptr<Edificio> residencial = pruebas::Residencial();
  std::unique_ptr<Edificio> terciario = pruebas::Terciario();
  for (const Edificio* e : {residencial.get(), terciario.get()}) {
    FicheroEscrito f;
    f.Lineas = SplitTextLines(EscribeProyecto(*e, pruebas::Fecha()));
    for (const std::string& l : f.Lineas) {
      const auto it = porTexto.find(l);
      f.Etiquetas.push_back(it == porTexto.end() ? Et::Ninguna : it->second);
    }
    ficheros.push_back(std::move(f));
  }
  return ficheros;
}

// A value a page lets the user type reopens as typed: the ends of the range its page types every
// labelled number with, put in a file the program wrote, are read without a replacement. (The mixed
// boiler's efficiency, typed from 60 %, was read from 80 % and reopened at 90 %.)
TEST(ValoresLeidos, EveryLabelledNumberReadsAtBothEndsOfItsPagesRange) {
  const ScopedDecimalSeparator coma(',');
  std::set<Et> probadas;
  for (const FicheroEscrito& f : FicherosEscritos()) {
    for (size_t i = 0; i + 1 < f.Lineas.size(); ++i) {
      const Et et = f.Etiquetas[i];
      if (et == Et::Ninguna || !TieneLimite(et) || !probadas.insert(et).second) continue;
      const RangoTecleado rango = RangoDePagina(LimiteDe(et).Clave);
      for (const float extremo : {rango.Minimo, rango.Maximo}) {
        std::vector<std::string> lineas = f.Lineas;
        lineas[i + 1] = TextoNumero(extremo, rango.Entero);
        SCOPED_TRACE(f.Lineas[i] + " " + lineas[i + 1]);
        Edificio e;
        const ResultadoLectura r = LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, e);
        ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
        for (const ValorSustituido& v : r.Sustituidos)
          ADD_FAILURE() << "línea " << v.Linea << ", " << v.Etiqueta << ": " << v.Leido << " -> " << v.Tomado;
      }
    }
  }
  // Every label with a domain was tried, but the two served floors the writer no longer writes.
  for (int i = 0; i < kNumEtiquetas; ++i) {
    const Et et = static_cast<Et>(i);
    if (et == Et::SueloCalefaccion || et == Et::SueloRefrigeracion) continue;
    EXPECT_TRUE(!TieneLimite(et) || probadas.count(et) != 0) << TextoEtiqueta(et);
  }
}

// The values real buildings hold beyond what the pages type, and the program's own bridge values:
// opened as the program opens a project, they raise no message and a save writes them back as they
// were read (a condensing boiler of 104,5 % reopened at 90 %, a 0,44 kW heat pump at 4 kW, the
// bridges' -0,05 and 100 were listed as replaced). A value is changed alone, or with the other
// power of its pair where the record's own would make no real machine (a towel rail of 0,05 kW
// draws 0,05 kW, not the 1,5 kW of the emitters it replaces).
TEST(ValoresLeidos, RealValuesBeyondTheTypedRangesOpenAndSaveUnchanged) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    Et Etiqueta;
    const char* Valor;
    Et Otra = Et::Ninguna;  // the other power of its pair, changed with it
    const char* OtroValor = nullptr;
  };
  const Caso casos[] = {
      {Et::RendNominalACS, "100,5"},                                    // condensing hot-water boiler
      {Et::RendNominalMixta, "104,5"},                                  // condensing mixed boiler
      {Et::RendNominalMixta, "70"},                                     // typed on its page from 60 %
      {Et::RendNominalCalefaccion, "108"},                              // condensing heating boiler
      {Et::PotCalderaACS, "0,5"},                                       // a small water heater
      {Et::PotElectricaBCACS, "0,44"},                                  // a small hot-water heat pump
      {Et::PotRadiadoresJoule, "0,05", Et::PotConsumidaJoule, "0,05"},  // a towel rail
      {Et::RendRefrigeracion, "8,5"},                                   // an air-conditioner's seasonal EER
      {Et::TempConsignaBaja, "45"},                                     // a heat pump's tank
      {Et::TempImpulsionCalefaccion, "30"},                             // underfloor heating
      {Et::ULForjados, "-0,05"},                                        // the program's own slab fronts
      {Et::FiPilares, "100"},                                           // the program's own "Sin pilares"
      {Et::FSCristal, "0,91"},                                          // low-iron glass
      {Et::AnchuraPilar, "0,8"},                                        // a tall building's pillar
      {Et::EspesorForjado, "0,8"},                                      // a transfer slab
      {Et::UCaja, "5,6"},                                               // an uninsulated metal shutter box
      {Et::AlturaCaja, "0"},                                            // no shutter-box height
      {Et::MultFSInvierno, "1,1"},  // a winter multiplier of real projects
  };
  const FicheroEscrito residencial = FicherosEscritos()[0];  // bridges given by the user ("Dar valores")
  for (const Caso& c : casos) {
    SCOPED_TRACE(TextoEtiqueta(c.Etiqueta) + " " + c.Valor);
    size_t i = 0;
    while (i < residencial.Etiquetas.size() && residencial.Etiquetas[i] != c.Etiqueta) ++i;
    ASSERT_LT(i + 1, residencial.Lineas.size());
    std::vector<std::string> lineas = residencial.Lineas;
    lineas[i + 1] = c.Valor;
    size_t otra = 0;
    if (c.Otra != Et::Ninguna) {
      while (otra < residencial.Etiquetas.size() && residencial.Etiquetas[otra] != c.Otra) ++otra;
      ASSERT_LT(otra + 1, residencial.Lineas.size());
      lineas[otra + 1] = c.OtroValor;
    }
    pruebas::CarpetaTemporal carpeta;
    EscribeLineas(carpeta / "casa.txt", lineas);
    GestorEdifActivo gestor;
    ScopedMessageRecorder mensajes;
    ASSERT_TRUE(AbreComoElPrograma(carpeta / "casa.txt", gestor).Abierto);
    for (const ShownMessage& m : mensajes.Messages()) ADD_FAILURE() << m.text;
    ASSERT_EQ(GuardaProyecto(gestor, carpeta / "copia.txt", pruebas::Fecha()).Estado,
              EstadoGuardado::Guardado);
    std::vector<std::string> guardadas;
    ASSERT_TRUE(ReadTextLines(carpeta / "copia.txt", guardadas));
    ASSERT_LT(i + 1, guardadas.size());
    EXPECT_EQ(guardadas[i], lineas[i]);
    EXPECT_EQ(TFunBas::ParseReal(guardadas[i + 1]), TFunBas::ParseReal(c.Valor)) << guardadas[i + 1];
    if (c.Otra != Et::Ninguna) {
      ASSERT_LT(otra + 1, guardadas.size());
      EXPECT_EQ(TFunBas::ParseReal(guardadas[otra + 1]), TFunBas::ParseReal(c.OtroValor))
          << guardadas[otra + 1];
    }
  }
}

// `e` saved and read back into `leido`; each replacement the reading lists is a failure.
void GuardaYLeeSinSustituir(const Edificio& e, Edificio& leido) {
  ReiniciaRegistrosLectura(leido);
  const ResultadoLectura r =
      LeeEtiquetas(SplitTextLines(EscribeProyecto(e, pruebas::Fecha())), GeneracionEtiquetas::Actual, leido);
  ASSERT_TRUE(r.Correcto) << r.Motivo;
  for (const ValorSustituido& v : r.Sustituidos)
    ADD_FAILURE() << v.Etiqueta << ": " << v.Leido << " -> " << v.Tomado;
}

// Every file the program writes reads back without a replacement: the bridge coefficients that
// each mode, pillar and window option gives in every winter letter (slab fronts of -0,05 to -0,02,
// pillars without pillars 100) come back as written.
TEST(ValoresLeidos, TheBridgeDefaultsOfEveryModeReadBackAsWritten) {
  const ScopedDecimalSeparator coma(',');
  int probados = 0;
  for (const char* zona : {"A3", "B4", "C2", "D1", "E1"}) {
    for (int modo : {0, 1, 2, 3, 5}) {
      for (int pilares = 0; pilares <= 3; ++pilares) {
        for (int ventanas = 0; ventanas <= 2; ++ventanas) {
          SCOPED_TRACE(std::string(zona) + " modo " + IntToStr(modo) + " pilares " + IntToStr(pilares) +
                       " ventanas " + IntToStr(ventanas));
          Edificio e;
          Construccion c = e.GetConstruccion();
          c.ModoPuentes = modo;
          c.PuentesPilares = pilares;
          c.ExistenPilares = pilares == 3 ? 1 : 0;
          c.PuentesVentanas = ventanas;
          TFunBas::AplicaPuentesTermicosDefecto(zona, c);
          e.SetConstruccion(c);
          Edificio leido;
          ASSERT_NO_FATAL_FAILURE(GuardaYLeeSinSustituir(e, leido));
          for (const CampoPuente& p : kCoeficientesPuentes)
            EXPECT_EQ(leido.GetConstruccion().*p.Campo, c.*p.Campo) << TextoEtiqueta(p.Etiqueta);
          ++probados;
        }
      }
    }
  }
  EXPECT_EQ(probados, 5 * 5 * 4 * 3);
}

// The "Equipos" page end to end: in every panel and kind of equipment, each edit at either end of
// the range the page checks it with is stored, saved and read back as typed, without a message.
TEST(ValoresLeidos, EquipmentTypedAtTheEndsOfItsPageReopensAsTyped) {
  const ScopedDecimalSeparator coma(',');
  struct Panel {
    int Servicio;                       // item of RGTipoServicio
    std::vector<const char*> Marcados;  // the kind of equipment (and the two check boxes)
    std::map<std::string, int> Items;
  };
  const Panel paneles[] = {
      {3, {}, {{"RBExistenciaAcumuladorACS", 0}}},
      {4, {}, {{"RBExistenciaAcumuladorMixto", 0}}},
      {2, {"CBRadiadoresCale"}, {}},
      {2, {"CBUnizonaElectricoCale"}, {}},
      {2, {"CBUnizonaDescCale"}, {}},
      {1, {"CBUnizonaDesRefri"}, {}},
      {1, {"CBUnizonaRefri"}, {}},
      {1, {"CBConductosRefri"}, {}},
      {1, {"CBExpDirectaRefri"}, {}},
      {0, {"CBUnizonaCaleRefri"}, {{"RGTipoCaleRefri", 0}}},
      {0, {"CBUnizonaCaleRefri"}, {{"RGTipoCaleRefri", 1}}},
      {0, {"CBConductosCaleRefri"}, {{"RGTipoCaleRefri", 1}}},
      {0, {"CBExpDirectaCaleRefri"}, {{"RGTipoCaleRefri", 0}}},
      {0, {"CBUnizonaDesCaleRefri", "CBCalefMedio", "CBRefrigMedio"}, {}},
      {0, {"CBRadiadoresCaleRefri"}, {}},
      {0, {"CBUnizonaElectricoCaleRefri"}, {}},
  };
  for (const Panel& p : paneles) {
    for (const bool maximo : {false, true}) {
      SCOPED_TRACE(std::string(TipoDeItem(p.Servicio)->Tipo) + " " +
                   (p.Marcados.empty() ? "" : p.Marcados[0]) + (maximo ? " máximo" : " mínimo"));
      EstadoEquipos estado = EstadoInicial();
      estado.Items["RGTipoServicio"] = p.Servicio;
      for (auto& [control, marcado] : estado.Marcas) marcado = false;
      for (const char* c : p.Marcados) estado.Marcas[c] = true;
      for (const auto& [control, item] : p.Items) estado.Items[control] = item;
      for (const ComprobacionEdit& c : ComprobacionesEntradas()) {
        const RangoTecleado rango = RangoDePagina(c.Clave);
        estado.Textos[c.Edit] = TextoNumero(maximo ? rango.Maximo : rango.Minimo, rango.Entero);
      }
      const Instalaciones registro = BuildInstalacionesFromForm(estado);
      Edificio e;
      auto* servicio = new SistemaResidencial("Servicio", 0, 0, 0, TipoDeItem(p.Servicio)->Tipo);
      servicio->AddInstalaciones(registro);
      e.AddSistemaResidencial(servicio);
      Edificio leido;
      ASSERT_NO_FATAL_FAILURE(GuardaYLeeSinSustituir(e, leido));
      ASSERT_GT(leido.GetNumSistemasResidenciales(), 0);
      const SistemaResidencial& s = *leido.GetSistemaResidencial(leido.GetNumSistemasResidenciales() - 1);
      ASSERT_EQ(s.GetNumInstalaciones(), 1);
      for (const CampoInstalacion& c : kCamposInstalacion) {
        if (c.Real == nullptr) continue;
        const float escrito = registro.*c.Real, vuelto = s.GetInstalaciones(0)->*c.Real;
        EXPECT_NEAR(vuelto, escrito, 1e-6f * std::max(1.0f, std::fabs(escrito))) << TextoEtiqueta(c.Etiqueta);
      }
    }
  }
}

TEST(ValoresLeidos, AnUnreadableBuildingKindIsTakenAsSingleFamilyAndTold) {
  Edificio e;
  ResultadoLectura r = LeeEtiquetas(Fichero("Datos Globales.", "*[F] Numero renovaciones/hora.", "0,5", ""),
                                    GeneracionEtiquetas::Actual, e);
  ASSERT_TRUE(r.Correcto) << r.Motivo;
  EXPECT_EQ(e.GetDatosGenerales().Tipologia, "0");
  EXPECT_EQ(e.GetVentilacion().RenovacionesHora, 0.5f);  // read as a residential building's
  ASSERT_EQ(r.Sustituidos.size(), 1u);
  EXPECT_EQ(r.Sustituidos[0].Etiqueta, "Tipo de edificio");
  EXPECT_EQ(r.Sustituidos[0].Linea, 6);
  EXPECT_EQ(r.Sustituidos[0].Leido, "\"\"");
  EXPECT_EQ(r.Sustituidos[0].Tomado, "Unifamiliar");
  EXPECT_EQ(r.Sustituidos[0].Clase, ClaseValor::Sustituido);

  // A valid kind after it wins, and nothing is told.
  std::vector<std::string> lineas = Fichero(
      "Datos Generales.", "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", "Terciario", "Casa");
  Edificio t;
  r = LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, t);
  ASSERT_TRUE(r.Correcto) << r.Motivo;
  EXPECT_EQ(t.GetDatosGenerales().Tipologia, "2");
  EXPECT_TRUE(r.Sustituidos.empty());
}

TEST(ValoresLeidos, DamagedValuesAreQuotedWithControlCharactersEscaped) {
  EXPECT_EQ(CitaValor("1,5"), "\"1,5\"");
  EXPECT_EQ(CitaValor("a\rb\n\tc"), "\"a\\rb\\n\\tc\"");
  EXPECT_EQ(CitaValor(std::string("x\x01y\x7F", 4)), "\"x\\x01y\\x7F\"");
  EXPECT_EQ(CitaValor(std::string(50, 'n')), "\"" + std::string(40, 'n') + "...\"");
  EXPECT_EQ(CitaValor(std::string(39, 'n') + "ñó"),
            "\"" + std::string(39, 'n') + "ñ...\"");  // whole characters

  // What a reader quotes of a line that holds a control character.
  Edificio e;
  const ResultadoLectura r = LeeEtiquetas(Fichero("Datos Geograficos/obstaculos remotos.",
                                                  "*[I] Altura sobre nivel mar.", std::string("12\x1b[2J")),
                                          GeneracionEtiquetas::Actual, e);
  ASSERT_FALSE(r.Correcto);
  EXPECT_EQ(r.Linea, 10);
  EXPECT_NE(r.Motivo.find("\"12\\x1B[2J\""), std::string::npos) << r.Motivo;
  EXPECT_EQ(r.Motivo.find('\x1b'), std::string::npos);
  // ... and names the field.
  EXPECT_NE(r.Motivo.find("se esperaba un número entero en el dato \"Altura sobre nivel mar\""),
            std::string::npos)
      << r.Motivo;
}

TEST(ValoresLeidos, TheOpenListsEveryReplacedValueInOneMessageAndOpens) {
  const ScopedDecimalSeparator coma(',');
  pruebas::CarpetaTemporal carpeta;
  std::vector<std::string> lineas = Fichero("Datos Geograficos/obstaculos remotos.", "*[F] Latitud.", "NAN");
  lineas.insert(lineas.end() - 2, {"*[F] Sombra O - h.", "-1e39"});
  EscribeLineas(carpeta / "casa.txt", lineas);

  GestorEdifActivo gestor;
  ScopedMessageRecorder mensajes;
  const ResultadoApertura r = AbreComoElPrograma(carpeta / "casa.txt", gestor);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_EQ(gestor.m_viejo->GetLocalizacion().Latitud, 40.0f);
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  const std::string& m = mensajes.Messages()[0].text;
  EXPECT_NE(m.find("Fichero: " + (carpeta / "casa.txt")), std::string::npos) << m;
  EXPECT_NE(m.find("Línea 10, Latitud: se ha leído \"NAN\" y se toma 40,00."), std::string::npos) << m;
  EXPECT_NE(m.find("Línea 12, Sombra O - h: se ha leído \"-1e39\" y se toma 50,00."), std::string::npos) << m;
}

// A damaged bridge coefficient is set again by the open from the mode and the climate zone, in
// every mode but given values: the message names the value the building holds.
TEST(ValoresLeidos, AReplacedBridgeCoefficientIsToldAsTheModeSetsIt) {
  const ScopedDecimalSeparator coma(',');
  for (const char* modo : {"Lider", "No aislado", "Dar valores"}) {
    SCOPED_TRACE(modo);
    pruebas::CarpetaTemporal carpeta;
    std::vector<std::string> lineas = Fichero(
        "Puentes Termicos.", "*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider.", modo);
    lineas.insert(lineas.end() - 2, {"*[F] U/L Puentes forjados.", "NAN"});
    lineas.insert(lineas.end() - 2,
                  {"** Seccion.", "Datos Geograficos/obstaculos remotos.", "*[S] Zona climatica HE1.", "D3"});
    EscribeLineas(carpeta / "casa.txt", lineas);
    GestorEdifActivo gestor;
    ScopedMessageRecorder mensajes;
    const ResultadoApertura r = AbreComoElPrograma(carpeta / "casa.txt", gestor);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    const float tenido = gestor.m_viejo->GetConstruccion().ULForjados;
    EXPECT_EQ(tenido == 0.3f, std::string(modo) == "Dar valores") << tenido;
    ASSERT_EQ(mensajes.Messages().size(), 1u);
    const std::string& m = mensajes.Messages()[0].text;
    EXPECT_NE(m.find("U/L Puentes forjados: se ha leído \"NAN\" y se toma " +
                     FloatToStrF(tenido, ffFixed, 5, 2) + "."),
              std::string::npos)
        << m;
  }
}

TEST(ValoresLeidos, TheMessageNamesEveryValueWithItsLine) {
  SustitucionesFichero f{"/p/casa.txt", {}};
  for (int i = 1; i <= 450; ++i) f.Valores.push_back({"Latitud", i, "\"NAN\"", "40,00"});
  f.Valores.push_back({"N equipos", 900, "", "1", ClaseValor::Supuesto});
  f.Valores.push_back({"N equipos", 950, "", "1", ClaseValor::Supuesto});
  const std::string m = MensajeSustituciones({f});
  for (int i = 1; i <= 450; ++i)
    EXPECT_NE(m.find("Línea " + std::to_string(i) + ", Latitud: se ha leído \"NAN\" y se toma 40,00.\n"),
              std::string::npos)
        << i;
  EXPECT_NE(m.find("Línea 900, N equipos: se ha supuesto 1."), std::string::npos) << m;
  EXPECT_NE(m.find("Línea 950, N equipos: se ha supuesto 1."), std::string::npos) << m;
  EXPECT_EQ(m.find("más."), std::string::npos) << m;

  SustitucionesFichero sinTipo{"/p/casa_M.txt", {{"Tipo de edificio", 0, "\"\"", "Unifamiliar"}}};
  EXPECT_NE(MensajeSustituciones({sinTipo}).find(
                "Fichero: /p/casa_M.txt\nTipo de edificio: el fichero no lo da y se toma "
                "Unifamiliar.\n"),
            std::string::npos);
}

// Each kind of value under its own heading, in the order replaced, taken as the building's kind
// requires, read by a rule, supposed; the
// files under each; a heading only for a kind that has values, and no message for none.
TEST(ValoresLeidos, TheMessageListsEachKindOfValueUnderItsOwnHeading) {
  EXPECT_EQ(MensajeSustituciones({}), "");
  EXPECT_EQ(MensajeSustituciones({{"/p/casa.txt", {}}}), "");
  const SustitucionesFichero base{
      "/p/casa.txt",
      {{"N equipos", 90, "", "1", ClaseValor::Supuesto},
       {"Tipo caldera Calefaccion", 80, "\"3\"", "\"Convencional\"", ClaseValor::Regla},
       {"Latitud", 12, "\"NAN\"", "40,00"},
       {"Numero viviendas", 40, "\"4\"", "1 (un edificio de viviendas unifamiliares es una sola vivienda)",
        ClaseValor::TipoEdificio},
       {"Tipo combustible Rend.Cte. Calefaccion", 70, "\"9\"", "\"GasNatural\"", ClaseValor::Supuesto},
       {"Suelo acondicionado con equipos de calefacción m2", 0, "", "120,00 m2, el suelo de los recintos",
        ClaseValor::Supuesto}}};
  const SustitucionesFichero mejorado{"/p/casa_M.txt",
                                      {{"Existencia acumulador", 5, "\"1\"", "\"No\"", ClaseValor::Regla}}};
  EXPECT_EQ(
      MensajeSustituciones({base, mejorado}),
      "Algunos valores del proyecto no eran números válidos, estaban fuera de sus límites o no eran "
      "ninguna de las opciones de su dato, y se han sustituido:\n"
      "\nFichero: /p/casa.txt\n"
      "Línea 12, Latitud: se ha leído \"NAN\" y se toma 40,00.\n"
      "\nAlgunos valores del proyecto no corresponden a su tipo de edificio y se han ajustado a él:\n"
      "\nFichero: /p/casa.txt\n"
      "Línea 40, Numero viviendas: se ha leído \"4\" y se toma 1 (un edificio de viviendas unifamiliares "
      "es una sola vivienda).\n"
      "\nAlgunos valores del proyecto se han leído según las reglas de su formato:\n"
      "\nFichero: /p/casa.txt\n"
      "Línea 80, Tipo caldera Calefaccion: se ha leído \"3\" como \"Convencional\".\n"
      "\nFichero: /p/casa_M.txt\n"
      "Línea 5, Existencia acumulador: se ha leído \"1\" como \"No\".\n"
      "\nAlgunos valores del proyecto se han supuesto, porque el fichero no los da o no dice qué son:\n"
      "\nFichero: /p/casa.txt\n"
      "Línea 90, N equipos: se ha supuesto 1.\n"
      "Línea 70, Tipo combustible Rend.Cte. Calefaccion: se ha leído \"9\" y se ha supuesto "
      "\"GasNatural\".\n"
      "Suelo acondicionado con equipos de calefacción m2: se ha supuesto 120,00 m2, el suelo de los "
      "recintos.\n"
      "\nRevise estos datos antes de calcular.");
}

// The older generations: values that are not numbers are replaced, with their line; counts at
// the ends of the integer range are refused with the count they stand for, not a wrapped one.
TEST(ValoresLeidosAntiguos, NonFiniteValuesAreReplacedAndExtremeCountsRefused) {
  const ScopedDecimalSeparator coma(',');
  {
    pruebas::OpcionesPrevias o;
    o.Marca = "vpQMV 1.1";
    o.ACS = o.Mixto = o.SoloFrio = "1";  // the coded flags of the generation
    o.Acumulador = "0";
    o.Inclinadas[0] = "NAN";
    o.Inclinadas[2] = "INF";
    o.SueloTerreno = "1e39";
    Edificio e;
    const ResultadoLectura r = LeeTablaPrevia(pruebas::RegistrosPrevios(o), o.Marca, e);
    ASSERT_TRUE(r.Correcto) << r.Motivo;
    // Replaced; what the conversion of the file supposes or reads by its rules is listed apart.
    std::vector<ValorSustituido> sustituidos;
    for (const ValorSustituido& v : r.Sustituidos)
      if (v.Clase == ClaseValor::Sustituido) sustituidos.push_back(v);
    ASSERT_EQ(sustituidos.size(), 3u);
    for (const ValorSustituido& v : sustituidos) EXPECT_GT(v.Linea, 2);
    EXPECT_EQ(sustituidos[0].Leido, "\"NAN\"");
    EXPECT_EQ(sustituidos[1].Leido, "\"INF\"");
    EXPECT_EQ(sustituidos[2].Leido, "\"1e39\"");
  }
  // The file `a` with the value that differs from `b` first (the count the options set) replaced.
  const auto conValor = [](std::vector<std::string> a, const std::vector<std::string>& b,
                           const std::string& valor) {
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    const bool registro = !a[k].empty() && a[k][0] == '"';
    a[k] = registro ? "\"" + valor + "\"" : valor;
    return a;
  };
  struct Cuenta {
    const char* Caso;
    std::function<ResultadoLectura(Edificio&)> Lee;
  };
  const Cuenta cuentas[] = {
      {"líneas, grupos",
       [&](Edificio& e) {
         pruebas::OpcionesLineas o, p;
         p.Grupos = 1;
         return LeeLineas(conValor(pruebas::LineasAntiguas(o), pruebas::LineasAntiguas(p), "2147483647"),
                          GeneracionLineas::Sub21, e);
       }},
      {"tabla 1.1, grupos",
       [&](Edificio& e) {
         pruebas::OpcionesTabla11 o, p;
         p.Grupos = 1;
         return LeeTabla11(conValor(pruebas::RegistrosTabla11(o), pruebas::RegistrosTabla11(p), "2147483647"),
                           pruebas::MarcaTabla11(o), e);
       }},
      {"tabla previa, grupos",
       [&](Edificio& e) {
         pruebas::OpcionesPrevias o, p;
         p.Grupos = 1;
         return LeeTablaPrevia(
             conValor(pruebas::RegistrosPrevios(o), pruebas::RegistrosPrevios(p), "2147483647"), o.Marca, e);
       }},
  };
  for (const Cuenta& c : cuentas) {
    SCOPED_TRACE(c.Caso);
    Edificio e;
    const ResultadoLectura r = c.Lee(e);
    ASSERT_FALSE(r.Correcto);
    EXPECT_NE(r.Motivo.find("el número de grupos de huecos 2147483648 pasa de 1000"), std::string::npos)
        << r.Motivo;
  }
  // The served areas of a line-format service: a negative one is replaced and listed, as the
  // current reader does (a save would otherwise write a value its reopening replaces).
  {
    pruebas::OpcionesLineas o;
    o.Sub21 = false;
    o.Sistemas = 1;
    std::vector<std::string> lineas = pruebas::LineasAntiguas(o);
    const auto unizona = std::find(lineas.begin(), lineas.end(), "Unizona");
    ASSERT_NE(unizona, lineas.end());
    // Before the record's kind, every value after its "999" line: the count of records, the
    // service kind, the three areas.
    std::vector<size_t> numeros;
    for (size_t k = static_cast<size_t>(unizona - lineas.begin()); k-- > 0 && numeros.size() < 5;)
      if (lineas[k] != "999") numeros.push_back(k);
    ASSERT_EQ(numeros.size(), 5u);
    lineas[numeros[4]] = "-1";   // the hot-water area
    lineas[numeros[3]] = "NAN";  // the heating area
    Edificio e;
    const ResultadoLectura r =
        LeeLineas(lineas, GeneracionLineas::V21, e, FormaFichero::Lineas, LimitesLectura::Comprobados);
    ASSERT_TRUE(r.Correcto) << r.Motivo;
    // The built file's values are their positions, many beyond their limits: look for these two.
    std::vector<std::string> areas;
    for (const ValorSustituido& v : r.Sustituidos)
      if (v.Etiqueta.rfind("Sup ", 0) == 0) areas.push_back(v.Etiqueta + " " + v.Leido);
    EXPECT_EQ(areas, (std::vector<std::string>{"Sup ACS \"-1\"", "Sup Calefaccion \"NAN\""}));
    ASSERT_EQ(e.GetNumSistemasResidenciales(), 1);
    EXPECT_GE(e.GetSistemaResidencial(0)->GetSupACS(), 0);
    EXPECT_GE(e.GetSistemaResidencial(0)->GetSupCalefaccion(), 0);
  }
  // The smallest counts of typologies and types read as none.
  pruebas::OpcionesLineas o, tipologias, tipos;
  tipologias.Tipologias = 2;
  tipos.Tipos[3] = 2;
  const std::vector<std::string> base = pruebas::LineasAntiguas(o);
  const std::vector<std::string> unaCuenta =
      conValor(base, pruebas::LineasAntiguas(tipologias), "-2147483648");
  const std::vector<std::string> otraCuenta = conValor(base, pruebas::LineasAntiguas(tipos), "-2147483648");
  std::vector<std::string> lineas = unaCuenta;
  for (size_t k = 0; k < base.size(); ++k)
    if (otraCuenta[k] != base[k]) lineas[k] = otraCuenta[k];
  ASSERT_NE(unaCuenta, otraCuenta);
  Edificio e;
  const ResultadoLectura r = LeeLineas(lineas, GeneracionLineas::Sub21, e);
  ASSERT_TRUE(r.Correcto) << r.Motivo;
  EXPECT_EQ(e.GetVentilacion().UltimaTipologia, 0);
  EXPECT_EQ(e.GetConstruccion().NumTiposMurosExt, 0);
}

}  // namespace

// A negative count of openings (down to "-inf") is no count: read as 0, and listed with the values
// replaced, as every other value the open does not take as written (it was read as 0 without a
// word), in the current format and in the older ones; where the older tables give the north count
// as the sum of two values, a negative one took openings from the other without a word.
TEST(ValoresLeidos, ANegativeOpeningCountIsReadAsNoneAndListed) {
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* fixture;
    proyecto_calculado::Cambio cambio;
    const char* dice;
  };
  const Caso casos[] = {
      {"completo_residencial.txt",
       {"Numero lucernarios Hz.", "-3", 0},
       "Numero lucernarios Hz: se ha leído \"-3\" y se toma 0."},
      {"completo_residencial.txt",
       {"Numero lucernarios Hz.", "-inf", 0},
       "se ha leído \"-inf\" y se toma 0."},
      // Added to the 3 openings of the north column, it took them away.
      {"reales/vivienda_tabla_v13.txt",
       {"*Ventanas noreste", "\"-3\"", 1},
       "Ventanas noreste: se ha leído \"-3\" y se toma 0."},
      {"reales/vivienda_tabla_v13.txt",
       {"*Numero ventanas este", "\"-inf\"", 1},
       "Numero ventanas este: se ha leído \"-inf\" y se toma 0."},
      {"reales/vivienda_lineas21.txt",
       {"*Numero ventanas lucernarios", "-3", 0},
       "Numero ventanas lucernarios: se ha leído \"-3\" y se toma 0."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.cambio.Valor);
    const auto abre = [&](const std::string& valor, std::string& caja) {
      pruebas::CarpetaTemporal carpeta;
      int hechos = 0;
      proyecto_calculado::Cambio cambio = c.cambio;
      cambio.Valor = valor;
      const std::string ruta = carpeta / "p.txt";
      pruebas::EscribeBytes(
          ruta, proyecto_calculado::Cambia(pruebas::LeeBytes(pruebas::Fixture(c.fixture)), {cambio}, hechos));
      EXPECT_EQ(hechos, 1);
      GestorEdifActivo gestor;
      ScopedMessageRecorder mensajes;
      EXPECT_TRUE(AbreComoElPrograma(ruta, gestor).Abierto);
      for (const ShownMessage& m : mensajes.Messages()) caja += m.text;
      return EscribeProyecto(*gestor.m_activo, pruebas::Fecha());
    };
    std::string caja, ninguna;
    const std::string negativo = abre(c.cambio.Valor, caja);
    const std::string cero = abre(c.cambio.Valor[0] == '"' ? "\"0\"" : "0", ninguna);
    EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
    // Nothing else differs: the conversion of an older file lists what it read the same with a
    // count of 0 there.
    const auto leidos = [](const std::string& texto) {
      int n = 0;
      for (size_t p = texto.find("se ha leído"); p != std::string::npos; p = texto.find("se ha leído", p + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(leidos(caja), leidos(ninguna) + 1) << caja;
    EXPECT_EQ(ninguna.find("y se toma"), std::string::npos) << ninguna;
    EXPECT_EQ(negativo, cero);  // the building read is the one with no skylight there
  }
}
