// A save loses nothing the results depend on: every fixture project, and a dwelling built of
// catalogue materials, opened, saved, opened again and calculated gives results identical bit
// for bit to those of the first opening (the annual "Todo" run), and the catalogue layers keep
// every digit. The values a file may hold, up to the ends of their domains, calculate to finite
// figures. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/engine/FigurasCalculo.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/funbas/FunBas.h"
#include "core/model/Registrador.h"
#include "core/model/material.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"

using namespace vivienda_prueba;

namespace {

// What a calculation leaves that the user sees; or the calculation's refusal.
using Resultados = calculo_prueba::FigurasCalculo;

Resultados Calcula(Edificio& e, Tablas& tablas) {
  Resultados r;
  ModosTrabajo modos;
  try {
    calculo* c = new calculo(&e, ContextoCalculo{.Modos = &modos,
                                                 .TablaClima = &tablas.clima,
                                                 .TablaUsos = &tablas.usos,
                                                 .TablaZonas = &tablas.zonas});
    Registrador registro;
    c->Run(registro, "Todo");
    r = Resultados::De(c->GetBaseCalculo(), e);
  } catch (const std::exception& error) {
    r.Textos = {std::string("error: ") + error.what()};
  }
  return r;
}

// Saves `e` and opens the file again into `otro`.
void GuardaYAbre(const Edificio& e, Edificio& otro) {
  const std::vector<std::string> lineas = SplitTextLines(EscribeProyecto(e, pruebas::Fecha()));
  ReiniciaRegistrosLectura(otro);
  const ResultadoLectura r = LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, otro);
  ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
  EXPECT_TRUE(r.Sustituidos.empty()) << "línea " << r.Sustituidos[0].Linea << ", "
                                     << r.Sustituidos[0].Etiqueta;
}

TEST(IdaYVueltaCalculo, EveryFixtureProjectGivesTheSameResultsAfterASave) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  const ScopedDecimalSeparator coma(',');
  ScopedMessageRecorder mensajes;
  int leidos = 0;
  for (const char* carpeta : {"", "antiguos"}) {
    for (const auto& entrada : std::filesystem::directory_iterator(pruebas::Fixture(carpeta))) {
      if (entrada.path().extension() != ".txt") continue;
      SCOPED_TRACE(entrada.path().filename().string());
      std::vector<std::string> lineas;
      std::string error;
      ASSERT_TRUE(ReadTextLines(entrada.path().string(), lineas, &error)) << error;
      const MarcaProyecto marca = ReconoceGeneracion(lineas);
      if (!GeneracionLegible(marca.Generacion)) continue;
      Edificio primero;
      if (!LeeGeneracion(lineas, marca, primero).Correcto) continue;  // the damaged fixtures
      ++leidos;
      Edificio segundo;
      GuardaYAbre(primero, segundo);
      const Resultados a = Calcula(primero, tablas);
      const Resultados b = Calcula(segundo, tablas);
      EXPECT_TRUE(a == b) << a.Diferencia(b);
    }
  }
  EXPECT_GT(leidos, 20);
}

// The fixed bridge coefficients of older projects (mode 3, which the line formats carry) have no
// text in the current format: the save keeps them as given values, so the project calculates after
// a save as before it, once the open has set each mode's coefficients again.
TEST(IdaYVueltaCalculo, TheOlderFixedBridgeModeCalculatesTheSameAfterASave) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  const ScopedDecimalSeparator coma(',');
  for (const char* zona : {"B3", "D3"}) {
    SCOPED_TRACE(zona);
    Edificio primero;
    std::vector<std::string> lineas;
    std::string error;
    ASSERT_TRUE(ReadTextLines(pruebas::Fixture("") + "/completo_residencial.txt", lineas, &error)) << error;
    ASSERT_TRUE(LeeGeneracion(lineas, ReconoceGeneracion(lineas), primero).Correcto);
    Localizacion loc = primero.GetLocalizacion();
    loc.ZonaClimatica = zona;
    primero.SetLocalizacion(loc);
    Construccion c = primero.GetConstruccion();
    c.ModoPuentes = 3;
    primero.SetConstruccion(c);
    TFunBas::SetPuentesTermicosDefecto(&primero);  // as the open does
    Edificio segundo;
    GuardaYAbre(primero, segundo);
    TFunBas::SetPuentesTermicosDefecto(&segundo);
    const Construccion a = primero.GetConstruccion(), b = segundo.GetConstruccion();
    EXPECT_EQ(a.ULForjados, b.ULForjados);
    EXPECT_EQ(a.FiPilares, b.FiPilares);
    const Resultados ra = Calcula(primero, tablas);
    const Resultados rb = Calcula(segundo, tablas);
    EXPECT_TRUE(ra == rb) << ra.Diferencia(rb);
  }
}

// The catalogue materials with more than three decimals (87 of them) are the ones a save used to
// round; a dwelling whose compositions hold every catalogue material keeps them all.
TEST(IdaYVueltaCalculo, ADwellingOfCatalogueMaterialsGivesTheSameResultsAfterASave) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  const ScopedDecimalSeparator coma(',');
  Edificio e;
  PreparaVivienda(e, kValencia);
  TTable t;
  t.SetDatabaseName(BaseDatos::Alias());
  t.SetTableName("Materiales.DBF");
  t.Open();
  std::vector<material*> catalogo;
  for (t.First(); !t.Eof(); t.Next()) {
    auto* m = new material(
        t.FieldByName("Capa")->AsString(), static_cast<float>(t.FieldByName("Espesor")->AsFloat()),
        static_cast<float>(t.FieldByName("K")->AsFloat()),
        static_cast<float>(t.FieldByName("Den")->AsFloat()),
        static_cast<float>(t.FieldByName("Cp")->AsFloat()), t.FieldByName("Ini")->AsString(), 0.0f,
        static_cast<float>(t.FieldByName("Resisv")->AsFloat()), t.FieldByName("Material")->AsString(),
        t.FieldByName("Grupo")->AsString(), t.FieldByName("CTE")->AsString(), "",
        t.FieldByName("Aplicacion")->AsString());
    // A catalogue record equal to one already kept is not added again (AddMaterial deletes it).
    if (e.IndexOfMaterial(m) >= 0) {
      delete m;
      continue;
    }
    e.AddMaterial(m, nullptr);
    catalogo.push_back(m);
  }
  ASSERT_GT(catalogo.size(), 400u);  // the catalogue's distinct materials
  // Ten layers a composition, over the exterior walls, roofs and floors of the dwelling.
  const int slots[] = {0, 1, 15, 16, 17, 18, 21, 30, 33, 35};
  size_t k = 0;
  for (int vuelta = 0; k < catalogo.size(); ++vuelta) {
    composicion* c = e.GetComposicion(slots[vuelta % std::size(slots)]);
    if (c->GetNumMateriales() >= 10) break;
    c->AddMaterial(catalogo[k++]);
  }
  Edificio otro;
  GuardaYAbre(e, otro);
  ASSERT_EQ(otro.GetNumMateriales(), e.GetNumMateriales());
  int masDeTres = 0;
  for (int i = 0; i < e.GetNumMateriales(); ++i) {
    const material& a = *e.GetMaterial(i);
    const material& b = *otro.GetMaterial(i);
    EXPECT_EQ(std::memcmp(&a.Espesor, &b.Espesor, sizeof(float)), 0) << a.Nombre << " " << a.Espesor;
    EXPECT_EQ(std::memcmp(&a.Conductividad, &b.Conductividad, sizeof(float)), 0) << a.Nombre;
    EXPECT_EQ(a.Densidad, b.Densidad) << a.Nombre;
    EXPECT_EQ(a.CalorEspecifico, b.CalorEspecifico) << a.Nombre;
    EXPECT_EQ(a.ResistividadVapor, b.ResistividadVapor) << a.Nombre;
    for (const float v : {a.Espesor, a.Conductividad})
      if (TFunBas::ParseReal(FloatToStrF(v, ffFixed, 5, 3)) != v) ++masDeTres;
  }
  EXPECT_GT(masDeTres, 0);  // the case the save used to round is there
  // The test dwelling holds envelope areas beyond its type counts, which the first save drops (see
  // above): the calculation is compared from the first reopening on.
  Edificio tercero;
  GuardaYAbre(otro, tercero);
  const Resultados a = Calcula(otro, tablas);
  const Resultados b = Calcula(tercero, tablas);
  EXPECT_FALSE(a.Textos.empty() || a.Textos[0].rfind("error", 0) == 0) << a.Textos[0];
  EXPECT_TRUE(a == b) << a.Diferencia(b);
}

// The readers take what real equipment holds beyond the pages' ranges (efficiencies up to 120 %,
// powers of a fraction of a kW, seasonal factors up to 15, water at 0 or 100 degC, the bridges'
// -0,05 and the pillar factor 100): at the ends of those domains the calculation still gives
// finite figures, and no negative emissions.
TEST(IdaYVueltaCalculo, ValuesAtTheEndsOfTheirDomainsCalculateToFiniteFigures) {
  BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
  Tablas tablas;
  const ScopedDecimalSeparator coma(',');
  ScopedMessageRecorder mensajes;
  struct Extremo {
    const char* Etiquetas;  // a pattern of the labels it sets
    const char* Valor;
  };
  const std::vector<Extremo> altos = {{R"(Rendimiento nominal)", "120"},
                                      {R"(Rendimiento en )", "15"},
                                      {R"(Potencia |Pot\. )", "99999"},
                                      {R"(Temp\. )", "100"},
                                      {R"(U/L Puentes)", "3"},
                                      {R"(fi Puentes pilares)", "100"},
                                      {R"(FS cristal)", "1"},
                                      {R"(Anchura pilar)", "2"}};
  const std::vector<Extremo> bajos = {{R"(Rendimiento nominal)", "0,001"}, {R"(Rendimiento en )", "0,001"},
                                      {R"(Potencia |Pot\. )", "0,001"},    {R"(Temp\. )", "0"},
                                      {R"(U/L Puentes)", "-0,05"},         {R"(FS cristal)", "0"}};
  for (const char* fixture : {"completo_residencial.txt", "completo_terciario.txt"}) {
    std::vector<std::string> lineas;
    ASSERT_TRUE(ReadTextLines(pruebas::Fixture(fixture), lineas));
    for (const std::vector<Extremo>* extremos : {&altos, &bajos}) {
      SCOPED_TRACE(std::string(fixture) + (extremos == &altos ? ", extremos altos" : ", extremos bajos"));
      std::vector<std::string> cambiadas = lineas;
      for (const Extremo& x : *extremos) {
        int puestos = 0;
        for (size_t i = 0; i + 1 < cambiadas.size(); ++i) {
          if (cambiadas[i].rfind("*[F]", 0) != 0 || !std::regex_search(cambiadas[i], std::regex(x.Etiquetas)))
            continue;
          cambiadas[i + 1] = x.Valor;
          ++puestos;
        }
        // The dwellings hold every kind of equipment; the tertiary building hot water alone.
        const bool todas = std::string(fixture) == "completo_residencial.txt";
        EXPECT_TRUE(!todas || puestos > 0) << x.Etiquetas;
      }
      Edificio e;
      ReiniciaRegistrosLectura(e);
      const ResultadoLectura r = LeeGeneracion(cambiadas, ReconoceGeneracion(cambiadas), e);
      ASSERT_TRUE(r.Correcto) << r.Motivo;
      EXPECT_TRUE(r.Sustituidos.empty()) << r.Sustituidos[0].Etiqueta << " " << r.Sustituidos[0].Leido;
      const Resultados calculo = Calcula(e, tablas);
      ASSERT_FALSE(calculo.Textos.empty() || calculo.Textos[0].rfind("error", 0) == 0) << calculo.Textos[0];
      size_t noFinitos = 0;
      for (const float v : calculo.Numeros) noFinitos += std::isfinite(v) ? 0 : 1;
      EXPECT_EQ(noFinitos, 0u);
      // After the monthly rows and the 36 class limits (see Calcula).
      EXPECT_GE(calculo.Numeros[13 * BaseCalculo::kNumFilasMensuales + 36], 0) << "emisiones totales";
    }
  }
}

}  // namespace
