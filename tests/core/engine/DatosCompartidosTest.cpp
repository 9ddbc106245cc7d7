// The climate year and schedules read once per location and shared: the base and the improved
// building of an opened project, and another project of the same location, hold the same year and
// the same schedule columns, read from the database once; a building moved to another location
// takes that location's year while the other keeps its own; the shared year is the year an object
// reads for itself, value for value. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/engine/DatosCompartidos.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/model/GestorEdifActivo.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"

using namespace vivienda_prueba;

namespace {

// The program's three tables on the database copy and its store of climate years and schedules.
struct Programa {
  Tablas tablas;
  DatosCompartidos datos;
  ContextoCalculo Contexto() {
    return ContextoCalculo{.TablaClima = &tablas.clima,
                           .TablaUsos = &tablas.usos,
                           .TablaZonas = &tablas.zonas,
                           .Compartidos = &datos};
  }
};

class DatosCompartidosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!base_.Disponible()) GTEST_SKIP() << "no database at " << BaseDatos::Ruta();
    carpeta_ = std::filesystem::temp_directory_path() / ("talvo-compartidos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta_);
  }
  void TearDown() override {
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
  }

  // The dwelling at `l` saved as `nombre`.txt and, with `mejorado`, its companion.
  std::string Guarda(const std::string& nombre, const Localidad& l, bool mejorado) {
    Edificio e;
    PreparaVivienda(e, l);
    const std::string ruta = (carpeta_ / (nombre + ".txt")).string();
    std::string error;
    EXPECT_TRUE(WriteProyecto(e, ruta, TDate{2024, 3, 15}, error)) << error;
    if (mejorado) {
      e.GetComposicion(15)->U *= 0.5f;
      EXPECT_TRUE(WriteProyecto(e, RutaCompanero(ruta), TDate{2024, 3, 15}, error)) << error;
    }
    return ruta;
  }

  // Whether the object's climate series hold exactly the values of `otro`'s.
  static bool MismoClima(const calculo& a, const calculo& b) {
    return std::memcmp(a.GetClima()->series, b.GetClima()->series, sizeof a.GetClima()->series) == 0;
  }

  BaseDatos base_;
  std::filesystem::path carpeta_;
};

TEST_F(DatosCompartidosTest, TheProjectsBuildingsAndAnotherProjectOfTheLocationShareOneRead) {
  Programa programa;
  GestorEdifActivo proyecto;
  ASSERT_TRUE(LeeProyecto(Guarda("casa", kValencia, true), proyecto, programa.Contexto()).Abierto);
  ASSERT_NE(proyecto.m_nuevo, nullptr);
  const calculo& base = *proyecto.m_viejo->GetCalculo();
  const calculo& mejorado = *proyecto.m_nuevo->GetCalculo();
  EXPECT_EQ(base.GetClima(), mejorado.GetClima());
  EXPECT_EQ(base.GetClima()->nombre, "VALENCIA");
  EXPECT_EQ(base.TSE, mejorado.TSE);
  EXPECT_EQ(programa.datos.ClimasLeidos(), 1);
  EXPECT_EQ(programa.datos.ColumnasLeidas(), 6);  // the residential profile

  GestorEdifActivo otro;
  ASSERT_TRUE(LeeProyecto(Guarda("otra", kValencia, false), otro, programa.Contexto()).Abierto);
  EXPECT_EQ(otro.m_viejo->GetCalculo()->GetClima(), base.GetClima());
  EXPECT_EQ(programa.datos.ClimasLeidos(), 1);
  EXPECT_EQ(programa.datos.ColumnasLeidas(), 6);

  // The shared year is the one an object reads for itself, and the buildings' climate figures too.
  Tablas tablas;
  Edificio solo;
  PreparaVivienda(solo, kValencia);
  const calculo* propio = new calculo(
      &solo,
      ContextoCalculo{.TablaClima = &tablas.clima, .TablaUsos = &tablas.usos, .TablaZonas = &tablas.zonas});
  EXPECT_NE(propio->GetClima(), base.GetClima());
  EXPECT_TRUE(MismoClima(*propio, base));
  EXPECT_TRUE(solo.GetDatosClimaticos() == proyecto.m_viejo->GetDatosClimaticos());
  EXPECT_TRUE(solo.GetDatosClimaticos() == proyecto.m_nuevo->GetDatosClimaticos());
}

TEST_F(DatosCompartidosTest, ABuildingMovedToAnotherLocationTakesItsYearTheOtherKeepsItsOwn) {
  Programa programa;
  GestorEdifActivo proyecto;
  ASSERT_TRUE(LeeProyecto(Guarda("casa", kValencia, true), proyecto, programa.Contexto()).Abierto);
  Edificio& base = *proyecto.m_viejo;
  Edificio& mejorado = *proyecto.m_nuevo;
  const std::shared_ptr<const ClimaAnual> valencia = mejorado.GetCalculo()->GetClima();
  const DatosClimaticos climaValencia = mejorado.GetDatosClimaticos();

  // What the building editor stores, then what the results window does before it calculates.
  Edificio burgos;
  PreparaVivienda(burgos, kBurgos);
  const calculo* propio = new calculo(&burgos, programa.Contexto());
  base.SetLocalizacion(burgos.GetLocalizacion());
  base.GetCalculo()->ReloadLocalizacion();

  EXPECT_EQ(base.GetCalculo()->GetClima()->nombre, "BURGOS");
  EXPECT_EQ(base.GetCalculo()->GetClima(), propio->GetClima());
  EXPECT_EQ(base.GetCalculo()->TSE, propio->TSE);
  EXPECT_TRUE(base.GetDatosClimaticos() == burgos.GetDatosClimaticos());
  EXPECT_NE(base.GetDatosClimaticos().TempMediaAnual, climaValencia.TempMediaAnual);
  // The improved building still reads Valencia, unchanged.
  EXPECT_EQ(mejorado.GetCalculo()->GetClima(), valencia);
  EXPECT_EQ(mejorado.GetCalculo()->GetClima()->nombre, "VALENCIA");
  EXPECT_TRUE(mejorado.GetDatosClimaticos() == climaValencia);
  EXPECT_EQ(programa.datos.ClimasLeidos(), 2);

  // Back to Valencia: the year is still kept, not read again.
  base.SetLocalizacion(mejorado.GetLocalizacion());
  base.GetCalculo()->ReloadLocalizacion();
  EXPECT_EQ(base.GetCalculo()->GetClima(), valencia);
  EXPECT_TRUE(base.GetDatosClimaticos() == climaValencia);
  EXPECT_EQ(programa.datos.ClimasLeidos(), 2);
}

TEST_F(DatosCompartidosTest, AYearNobodyHoldsIsForgottenAfterTheRecentOnes) {
  Programa programa;
  const Localidad* lugares[] = {&kValencia, &kBurgos};
  {
    Edificio e;
    PreparaVivienda(e, kValencia);
    new calculo(&e, programa.Contexto());
  }
  // Five other data sets asked for after Valencia's, nobody holding it: it is read again.
  for (const char* zona : {"A4", "A3", "B4", "C4", "C3"}) {
    Edificio e;
    Localizacion l = e.GetLocalizacion();
    l.IndiceProvincia = 47;
    l.IndiceCiudad = 0;  // a town of Valencia: the reference data set of its zone
    l.ZonaClimatica = zona;
    e.SetLocalizacion(l);
    new calculo(&e, programa.Contexto());
  }
  EXPECT_EQ(programa.datos.ClimasLeidos(), 6);
  for (const Localidad* l : lugares) {
    Edificio e;
    PreparaVivienda(e, *l);
    new calculo(&e, programa.Contexto());
  }
  EXPECT_EQ(programa.datos.ClimasLeidos(), 8);
  programa.datos.Vacia();
  Edificio e;
  PreparaVivienda(e, kBurgos);
  new calculo(&e, programa.Contexto());
  EXPECT_EQ(programa.datos.ClimasLeidos(), 9);
}

}  // namespace
