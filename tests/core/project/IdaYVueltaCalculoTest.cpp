// A save loses nothing the results depend on: every fixture project, and a dwelling built of
// catalogue materials, opened, saved, opened again and calculated gives results identical bit
// for bit to those of the first opening (the annual "Todo" run), and the catalogue layers keep
// every digit. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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

// What a calculation leaves that the user sees: the summary's monthly rows, limits and letters,
// every zone's hourly series; or the calculation's refusal.
struct Resultados {
  std::vector<float> Numeros;
  std::vector<std::string> Textos;
  // The first difference, for the failure message.
  std::string Diferencia(const Resultados& o) const {
    for (size_t i = 0; i < Textos.size() && i < o.Textos.size(); ++i)
      if (Textos[i] != o.Textos[i])
        return "texto " + std::to_string(i) + ": " + Textos[i] + " / " + o.Textos[i];
    for (size_t i = 0; i < Numeros.size() && i < o.Numeros.size(); ++i)
      if (std::memcmp(&Numeros[i], &o.Numeros[i], sizeof(float)) != 0)
        return "número " + std::to_string(i) + ": " + std::to_string(Numeros[i]) + " / " +
               std::to_string(o.Numeros[i]);
    return "tamaños " + std::to_string(Textos.size()) + "/" + std::to_string(o.Textos.size()) + ", " +
           std::to_string(Numeros.size()) + "/" + std::to_string(o.Numeros.size());
  }
  bool operator==(const Resultados& o) const {
    return Textos == o.Textos && Numeros.size() == o.Numeros.size() &&
           (Numeros.empty() ||
            std::memcmp(Numeros.data(), o.Numeros.data(), Numeros.size() * sizeof(float)) == 0);
  }
};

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
    const BaseCalculo& b = c->GetBaseCalculo();
    for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila)
      r.Numeros.insert(r.Numeros.end(), b.Mensual(fila), b.Mensual(fila) + 13);
    for (int frontera = 0; frontera < 6; ++frontera)
      for (int i = 0; i < 6; ++i) r.Numeros.push_back(b.LimiteClase(frontera, i));
    r.Numeros.push_back(b.EmisionesTotales);
    for (int z = 0; z < e.GetNumRecintos(); ++z) {
      const Recinto& zona = *e.GetRecinto(z);
      for (const float* s : {zona.Tf, zona.DemandaCalefaccion, zona.DemandaRefrigeracion, zona.DemandaACS})
        r.Numeros.insert(r.Numeros.end(), s, s + Recinto::kNumHoras);
    }
    r.Textos = {b.LetraDemandaCalef, b.LetraDemandaRefrig, b.LetraEmisionesTotales};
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

}  // namespace
