// Loading of the climate year, province data, January conditions, reference demands and use
// schedules from small tables made for the tests (never the program's data).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/engine/CalculoPrueba.h"
#include "core/engine/DatosCompartidos.h"
#include "core/platform/db/CsvTables.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/SysUtils.h"

using namespace calculo_prueba;

// The data set follows the climate zone when one is given (B3 VALENCIA, C2 BARCELONA, A1 none).
// With an empty zone it follows the province alone. Province indices with no name (52, -1) give an
// empty province name but still a data set from the zone.
TEST(NombresDeDatos, ConjuntoDeDatosYProvincia) {
  struct Caso {
    int provincia, ciudad;
    const char* zona;
    const char* datos;
    const char* nombreProvincia;
  } casos[] = {
      {47, 18, "B3", "VALENCIA", "VALENCIA"},
      {47, 3, "B3", "VALENCIA", "VALENCIA"},
      {47, 3, "C2", "BARCELONA", "VALENCIA"},
      {31, 10, "D3", "MADRID", "MADRID"},
      {0, 2, "C1", "CORUÑA_(A)", "A CORUÑA"},
      {47, 3, "A1", "", "VALENCIA"},
      {29, 0, "", "LUGO", "LUGO"},
      {30, 0, "", "LLEIDA", "LLEIDA"},
      {51, 2, "", "BILBAO", "VIZCAYA"},
      {50, 5, "E1", "BURGOS", "VALLADOLID"},
      {52, 0, "D1", "VITORIA_GASTEIZ", ""},
      {-1, 0, "A4", "ALMERIA", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.provincia) + " " + std::to_string(c.ciudad) + " " + c.zona);
    Prueba p;
    Localizacion l;
    l.IndiceProvincia = c.provincia;
    l.IndiceCiudad = c.ciudad;
    l.ZonaClimatica = c.zona;
    p.edificio.SetLocalizacion(l);
    EXPECT_EQ(p.calc->GetNombreClima(), c.datos);
    EXPECT_EQ(p.calc->GetNombreProvincia(), c.nombreProvincia);
  }
}

// TextToFloat accepts comma or point under either configured separator, and rejects a second point
// or letters with EConvertError.
TEST(TextoANumero, ConComaOPuntoEnCualquierConfiguracion) {
  for (char separador : {',', '.'}) {
    ScopedDecimalSeparator s(separador);
    EXPECT_FLOAT_EQ(calculo::TextToFloat("21,5"), 21.5f);
    EXPECT_FLOAT_EQ(calculo::TextToFloat("21.5"), 21.5f);
    EXPECT_FLOAT_EQ(calculo::TextToFloat("-3"), -3);
    EXPECT_THROW(calculo::TextToFloat("2.5.1"), EConvertError);
    EXPECT_THROW(calculo::TextToFloat("abc"), EConvertError);
  }
}

// ---- loaders over tables (built with the table layer) -------------------------------------------

namespace {

// Field order of the climate CSV; index i matches the series order checked in the constructor
// test.
const char* const kCamposClima[26] = {
    "TSE",      "WE",       "THE",       "IDIRECTA",  "MLIGEROS", "MLIGEROSE", "MLIGEROE",
    "MLIGERON", "MLIGEROO", "MLIGEROSO", "CLIGEROH",  "CLIGEROS", "CLIGEROSE", "CLIGEROE",
    "CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROSS", "SUELOEXT", "IRADS",     "IRADSE",
    "IRADE",    "IRADN",    "IRADO",     "IRADSO",    "IRADH"};

// An hourly climate table: TSE takes the month's mean (given), every other field i the value i.
std::string TablaClima(const float medias[12], int registros, float desplazamiento = 0) {
  // Writes a header, then one record per hour. TSE gets the month's mean plus the shift and field
  // i gets the value i, so a test can tell which column filled which series.
  std::ostringstream t;
  for (int i = 0; i < 26; ++i) t << (i ? "," : "") << kCamposClima[i];
  t << "\n";
  for (int h = 1; h <= registros; ++h) {
    // GetMesDeHora counts months from 1, hence the -1 into the 0-based means.
    t << medias[calculo::GetMesDeHora(static_cast<float>(h)) - 1] + desplazamiento;
    for (int i = 1; i < 26; ++i) t << "," << i;
    t << "\n";
  }
  return t.str();
}

// The schedule fields the tests read: the residential profile and the "Alta", "24 h" one.
std::string TablaUsos(int registros) {
  // Six residential fields, then the six of the "Alta", "24 h" profile. Field i holds 10 x i, so
  // QILUR is 10 and TRT24 is 110.
  const char* campos[] = {"QOCUPSR",    "QILUR",    "QEQR",    "NRR",   "TCR",   "TRR",
                          "QOCUPSAT24", "QILUAT24", "QEQAT24", "NRT24", "TCT24", "TRT24"};
  std::ostringstream t;
  for (int i = 0; i < 12; ++i) t << (i ? "," : "") << campos[i];
  t << "\n";
  for (int h = 1; h <= registros; ++h) {
    // Hour 1 gives 2 and hour 2 gives 3, so a test can see the hours are not shifted.
    t << 1 + h % 3;  // QOCUPSR varies by hour
    for (int i = 1; i < 12; ++i) t << "," << 10 * i;
    t << "\n";
  }
  return t.str();
}

const char* const kCabeceraZonas =
    "PROVINCIA,CAPITAL,CIUDAD,COTA,TRENE,TRFEB,TRMAR,TRABR,TRMAY,TRJUN,TRJUL,TRAGO,TRSEP,TROCT,TRNOV,TRDIC,"
    "DEMACSU,DEMACSB,TMEDENE,HUMENE,DEMCALEFU,DEMREFRIGU,DEMCALEFB,DEMREFRIGB,DEMCALEUE,DEMREFRIUE,DEMACSUE,"
    "DEMCALEBE,DEMREFRIBE,DEMACSBE\n";

std::string TablaZonas() {
  std::string t = kCabeceraZonas;
  // Valencia: a town and the capital (sea level, January 10 degC and 90 %).
  t += "VALENCIA,N,Alzira,20,1,1,1,1,1,1,1,1,1,1,1,1,99,99,99,99,99,99,99,99,99,99,99,99,99,99\n";
  // Capital row: COTA 0 and water temperatures 10 to 21 by month, then DEMACSU 20 and DEMACSB 15.
  // January is 10 degC and 90 %, followed by the ten other reference demands 1, 2, 4, 5, 7 to 12.
  t += "VALENCIA,S,Valencia,0,10,11,12,13,14,15,16,17,18,19,20,21,20,15,10,90,1,2,4,5,7,8,9,10,11,12\n";
  // Vizcaya's capital, 1 ... 12 for the reference demands.
  t += "VIZCAYA,S,Bilbao,19,8,8,9,10,11,12,13,14,13,12,10,9,22,16,9,80,101,102,104,105,107,108,109,110,111,"
       "112\n";
  // Almeria has no capital record.
  t += "ALMERIA,N,Nijar,300,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\n";
  return t;
}

class CalculoTablas : public ::testing::Test {
 protected:
  // These means sum to 152, so the annual mean is 152 / 12 = 12.6667; January's 5 and February's 6
  // show at hours 744 and 745.
  static inline const float kMedias[12] = {5, 6, 8, 10, 14, 18, 22, 22, 18, 14, 9, 6};
  static inline std::filesystem::path carpeta_;

  static void Escribe(const std::filesystem::path& ruta, const std::string& texto) {
    std::ofstream f(ruta, std::ios::binary);
    f << texto;
  }

  // Two databases: "PRUEBACALCULO" well formed, "PRUEBACORTA" with a short schedule table.
  static void SetUpTestSuite() {
    // The counter keeps folders distinct if the suite is set up more than once in one process.
    static std::atomic<int> contador{0};
    carpeta_ = std::filesystem::temp_directory_path() /
               ("talvo-calculo-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    std::filesystem::remove_all(carpeta_);
    const auto csv = carpeta_ / "csv";
    const auto corta = carpeta_ / "corta";
    std::filesystem::create_directories(csv);
    std::filesystem::create_directories(corta);
    // VALENCIA is a full year and BILBAO the same year with TSE 100 degC higher. ALMERIA has only
    // 100 records, for the short-table error.
    Escribe(csv / "VALENCIAM.csv", TablaClima(kMedias, 8760));
    Escribe(csv / "BILBAOM.csv", TablaClima(kMedias, 8760, 100));
    Escribe(csv / "ALMERIAM.csv", TablaClima(kMedias, 100));
    // Cadiz's year with a damaged value at hour 5000.
    std::string cadiz = TablaClima(kMedias, 8760);
    size_t linea = 0;
    // The header ends at the first newline, so after 5000 newlines linea is the start of record
    // 5000.
    for (int h = 0; h < 5000; ++h) linea = cadiz.find('\n', linea) + 1;
    // Replaces only the first field, TSE, up to its comma, with text that is not a number.
    cadiz.replace(linea, cadiz.find(',', linea) - linea, "1O.5");
    Escribe(csv / "CADIZM.csv", cadiz);
    Escribe(csv / "zonaclimaticaM.csv", TablaZonas());
    Escribe(csv / "NuevoUsoControlM.csv", TablaUsos(8760));
    BuildDatabaseFromCsv(csv.string(), (carpeta_ / "prueba.sqlite").string());
    Escribe(corta / "VALENCIAM.csv", TablaClima(kMedias, 8760));
    Escribe(corta / "zonaclimaticaM.csv", TablaZonas());
    // The second database differs only in a schedule table one record short of a year.
    Escribe(corta / "NuevoUsoControlM.csv", TablaUsos(8759));
    BuildDatabaseFromCsv(corta.string(), (carpeta_ / "corta.sqlite").string());
    SetDatabaseAlias("PRUEBACALCULO", (carpeta_ / "prueba.sqlite").string());
    SetDatabaseAlias("PRUEBACORTA", (carpeta_ / "corta.sqlite").string());
  }
  // Removing the folder passes an error_code, so a failure does not throw during teardown.
  static void TearDownTestSuite() {
    RemoveDatabaseAlias("PRUEBACALCULO");
    RemoveDatabaseAlias("PRUEBACORTA");
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
  }

  // The main window's three tables on a test database.
  struct Tablas {
    // All three tables share one alias. The climate table's name is only a start: a calculation
    // switches it to its building's data set.
    TTable clima, usos, zonas;
    explicit Tablas(const std::string& alias = "PRUEBACALCULO") {
      for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName(alias);
      clima.SetTableName("ValenciaM.DBF");
      usos.SetTableName("NuevoUsoControlM.DBF");
      zonas.SetTableName("zonaclimaticaM.DBF");
    }
  };

  // A building at the capital of Valencia (province 47, city 18) at `altitud` m.
  static std::unique_ptr<Edificio> EdificioEn(int provincia, int ciudad, const std::string& zona,
                                              int altitud) {
    auto e = std::make_unique<Edificio>();
    Localizacion l = e->GetLocalizacion();
    l.IndiceProvincia = provincia;
    l.IndiceCiudad = ciudad;
    l.ZonaClimatica = zona;
    l.Altitud = altitud;
    e->SetLocalizacion(l);
    return e;
  }
};

}  // namespace

// The constructor loads climate, province data, reference demands and schedules, and registers
// itself with the building.
TEST_F(CalculoTablas, ConstruccionCargaLaLocalidadYSeRegistra) {
  Tablas t;
  auto e = EdificioEn(47, 18, "B3", 500);
  auto* c = new calculo(
      e.get(), ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  EXPECT_EQ(e->GetCalculo(), c);
  EXPECT_EQ(c->Edif, e.get());
  // Each field goes to its own series.
  float* const series[26] = {c->TSE,       c->WE,       c->THE,      c->IDIRECTA,  c->MLIGEROS,  c->MLIGEROSE,
                             c->MLIGEROE,  c->MLIGERON, c->MLIGEROO, c->MLIGEROSO, c->CLIGEROH,  c->CLIGEROS,
                             c->CLIGEROSE, c->CLIGEROE, c->CLIGERON, c->CLIGEROO,  c->CLIGEROSO, c->CLIGEROSS,
                             c->SUELOEXT,  c->IRADS,    c->IRADSE,   c->IRADE,     c->IRADN,     c->IRADO,
                             c->IRADSO,    c->IRADH};
  // TSE is skipped because it holds month means, checked separately below.
  for (int i = 1; i < 26; ++i) {
    EXPECT_EQ(series[i][1], i) << kCamposClima[i];
    EXPECT_EQ(series[i][8760], i) << kCamposClima[i];
  }
  // Hour 744 is the last of January and 745 the first of February.
  EXPECT_EQ(c->TSE[744], 5);
  EXPECT_EQ(c->TSE[745], 6);
  const DatosClimaticos d = e->GetDatosClimaticos();
  EXPECT_NEAR(d.TempMediaAnual, 12.6667f, 1e-4);
  EXPECT_NEAR(d.OscilacionMaxima, 9.3333f, 1e-4);
  // Water temperatures come from the capital row: month m holds 9 + m.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(d.TempAguaRed[m], 9 + m);
  EXPECT_NEAR(d.TempAguaRedMedia(), 6.9935f, 1e-3);
  // January at 500 m above the capital: 5 degC; the humidity of the same vapour pressure
  // (1227 x 0.9 x 100 / 872 = 126.6) is capped at 100 %.
  EXPECT_FLOAT_EQ(d.TempEnero, 5);
  EXPECT_FLOAT_EQ(d.HumedadEnero, 100);
  EXPECT_FLOAT_EQ(d.PresionVaporEnero, 872);
  // The capital's own values are kept beside the building's altitude-corrected January ones.
  EXPECT_FLOAT_EQ(d.AltitudCapital, 0);
  EXPECT_FLOAT_EQ(d.TempEneroCapital, 10);
  EXPECT_FLOAT_EQ(d.HumedadEneroCapital, 90);
  // Order traced from the row: CALEFU, REFRIGU, ACSU, CALEFB, REFRIGB, ACSB, then the six E
  // columns. So the hot-water fields land at 2 and 5.
  const float referencia[12] = {1, 2, 20, 4, 5, 15, 7, 8, 9, 10, 11, 12};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(c->DemandasReferencia[i], referencia[i]) << i;
  // Residential schedules.
  EXPECT_EQ(c->CargaOcupacion[1], 2);
  EXPECT_EQ(c->CargaOcupacion[2], 3);
  EXPECT_EQ(c->CargaIluminacion[100], 10);
  EXPECT_EQ(c->CargaEquipos[100], 20);
  EXPECT_EQ(c->Renovaciones[100], 30);
  EXPECT_EQ(c->TConsignaCalef[8760], 40);
  EXPECT_EQ(c->TConsignaRefrig[8760], 50);
}

// At the capital's altitude or below, January keeps the capital's 10 degC and 90 %. The vapour
// pressure is then 90 % of 1227.
TEST_F(CalculoTablas, EneroALaAltitudDeLaCapitalOMasBaja) {
  for (int altitud : {0, -1}) {
    Tablas t;
    auto e = EdificioEn(47, 18, "B3", altitud);
    new calculo(e.get(),
                ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
    const DatosClimaticos d = e->GetDatosClimaticos();
    EXPECT_FLOAT_EQ(d.TempEnero, 10) << altitud;
    EXPECT_FLOAT_EQ(d.HumedadEnero, 90) << altitud;
    EXPECT_NEAR(d.PresionVaporEnero, 1227 * 90 * 0.01f, 1e-2) << altitud;
  }
}

TEST_F(CalculoTablas, TablaDeClimaCortaEsUnErrorYElEdificioQuedaComoEstaba) {
  Tablas t;
  auto e = EdificioEn(4, 1, "A4", 0);  // Almeria's capital: the data set "ALMERIA" has 100 records
  // Prior climate values, to show a failed construction leaves them untouched.
  DatosClimaticos antes;
  antes.TempMediaAnual = 33;
  antes.TempEnero = 7;
  e->SetDatosClimaticos(antes);
  try {
    new calculo(e.get(),
                ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
    FAIL() << "a short climate table must not load";
  } catch (const ECalculoError& error) {
    // The message names the table, the records found and the 8760 required.
    const std::string texto = error.what();
    EXPECT_NE(texto.find("ALMERIAM.DBF"), std::string::npos) << texto;
    EXPECT_NE(texto.find("100"), std::string::npos) << texto;
    EXPECT_NE(texto.find("8760"), std::string::npos) << texto;
  }
  // A failed construction leaves no calculation registered with the building.
  EXPECT_EQ(e->GetCalculo(), nullptr);
  EXPECT_EQ(e->GetDatosClimaticos().TempMediaAnual, 33);
  EXPECT_EQ(e->GetDatosClimaticos().TempEnero, 7);
}

TEST_F(CalculoTablas, ValorDeClimaDanadoEsUnErrorClaro) {
  Tablas t;
  auto e = EdificioEn(11, 3, "A3", 0);  // Cadiz's capital: the data set "CADIZ"
  try {
    new calculo(e.get(),
                ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
    FAIL() << "a damaged climate table must not load";
  } catch (const ECalculoError& error) {
    const std::string texto = error.what();
    // The message names the table, the record number, the field and the bad text; record 5000 is
    // the one edited in set-up.
    for (const char* parte : {"CADIZM.DBF", "registro 5000", "TSE", "1O.5", "no es un número"})
      EXPECT_NE(texto.find(parte), std::string::npos) << texto;
  }
  EXPECT_EQ(e->GetCalculo(), nullptr);
}

TEST_F(CalculoTablas, ConDatosCompartidosUnaTablaQueFaltaOEstaDanadaSeDiceYNoSeGuarda) {
  Tablas t;
  DatosCompartidos datos;
  // With shared data a failing table must not be stored. The count stays 0 after a missing and a
  // damaged table, and becomes 1 after the good one.
  const ContextoCalculo contexto{
      .TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas, .Compartidos = &datos};
  auto sinTabla = EdificioEn(47, 3, "E1", 0);  // "BURGOS": no table in this database
  try {
    new calculo(sinTabla.get(), contexto);
    FAIL() << "a missing climate table must not load";
  } catch (const EDatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find("BURGOSM.DBF"), std::string::npos) << error.what();
  }
  EXPECT_THROW(new calculo(EdificioEn(11, 3, "A3", 0).get(), contexto), ECalculoError);  // damaged
  EXPECT_EQ(datos.ClimasLeidos(), 0);
  auto valencia = EdificioEn(47, 18, "B3", 0);
  const calculo* c = new calculo(valencia.get(), contexto);
  EXPECT_EQ(c->TSE[745], 6);
  EXPECT_EQ(datos.ClimasLeidos(), 1);
  EXPECT_EQ(sinTabla->GetCalculo(), nullptr);
}

// Three ways to get no object: no data set for a non-capital in zone A1, a data set with no table
// (EDatabaseError), and a context without tables.
TEST_F(CalculoTablas, SinDatosClimaticosOSinTablaNoHayObjeto) {
  {
    Tablas t;
    auto e = EdificioEn(47, 3, "A1", 0);  // no capital, no such zone: no data set
    EXPECT_THROW(
        new calculo(e.get(),
                    ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas}),
        ECalculoError);
    EXPECT_EQ(e->GetCalculo(), nullptr);
  }
  {
    Tablas t;
    auto e = EdificioEn(47, 3, "E1", 0);  // "BURGOS": no table in this database
    EXPECT_THROW(
        new calculo(e.get(),
                    ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas}),
        EDatabaseError);
    EXPECT_EQ(e->GetCalculo(), nullptr);
  }
  {
    auto e = EdificioEn(47, 18, "B3", 0);
    EXPECT_THROW(new calculo(e.get(), ContextoCalculo{}), ECalculoError);
    EXPECT_EQ(e->GetCalculo(), nullptr);
  }
}

TEST_F(CalculoTablas, TablaDeUsosCortaEsUnError) {
  // The short database's schedule table has 8759 records.
  Tablas t("PRUEBACORTA");
  auto e = EdificioEn(47, 18, "B3", 0);
  EXPECT_THROW(
      new calculo(e.get(),
                  ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas}),
      ECalculoError);
  EXPECT_EQ(e->GetCalculo(), nullptr);
}

TEST_F(CalculoTablas, ProvinciaSinCapitalDejaLosDatosComoEstaban) {
  Tablas t;
  auto e = EdificioEn(47, 18, "B3", 0);
  auto* c = new calculo(
      e.get(), ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  const DatosClimaticos antes = e->GetDatosClimaticos();
  float referencia[12];
  std::copy_n(c->DemandasReferencia, 12, referencia);
  Localizacion l = e->GetLocalizacion();
  // Province 4 has no capital row in the zone table, so both loaders must leave the data as they
  // were, even with a new altitude.
  l.IndiceProvincia = 4;  // ALMERIA
  l.Altitud = 900;
  e->SetLocalizacion(l);
  c->LoadDatosProvincia("ALMERIA");
  c->LoadDemandasReferencia("ALMERIA");
  const DatosClimaticos despues = e->GetDatosClimaticos();
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(despues.TempAguaRed[m], antes.TempAguaRed[m]) << m;
  EXPECT_EQ(despues.TempEnero, antes.TempEnero);
  EXPECT_EQ(despues.HumedadEnero, antes.HumedadEnero);
  EXPECT_EQ(despues.PresionVaporEnero, antes.PresionVaporEnero);
  EXPECT_EQ(despues.AltitudCapital, antes.AltitudCapital);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(c->DemandasReferencia[i], referencia[i]);
}

TEST_F(CalculoTablas, NombreDeDatosSeFiltraPorSuProvincia) {
  Tablas t;
  auto e = EdificioEn(47, 18, "B3", 0);
  auto* c = new calculo(
      e.get(), ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  // Loads the row of BILBAO's province, and January water becomes 8. The filter left behind is the
  // building's own province, set by the January step.
  c->LoadDatosProvincia("BILBAO");
  EXPECT_EQ(e->GetDatosClimaticos().TempAguaRed[1], 8);
  EXPECT_TRUE(t.zonas.Filtered());
  EXPECT_EQ(t.zonas.Filter(), "PROVINCIA='VALENCIA'");  // the January step filters the building's own
  // The reference step leaves the table filtered on the named data set's province.
  c->LoadDemandasReferencia("BILBAO");
  EXPECT_EQ(c->DemandasReferencia[0], 101);
  EXPECT_EQ(t.zonas.Filter(), "PROVINCIA='VIZCAYA'");
}

TEST_F(CalculoTablas, RecargarLaLocalidadNoTocaLosUsos) {
  Tablas t;
  auto e = EdificioEn(47, 18, "B3", 0);
  auto* c = new calculo(
      e.get(), ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  // A value set directly in a schedule series, which the reload must keep.
  c->CargaOcupacion[5] = -1;  // a value the loop left
  Localizacion l = e->GetLocalizacion();
  l.IndiceProvincia = 51;
  l.IndiceCiudad = 2;
  e->SetLocalizacion(l);
  // Province 51, city 2 is BILBAO. The climate shifts by 100 (TSE 105, mean 112.6667), and the
  // capital and reference values change, while the schedules stay.
  c->ReloadLocalizacion();
  EXPECT_EQ(c->TSE[1], 105);
  EXPECT_NEAR(e->GetDatosClimaticos().TempMediaAnual, 112.6667f, 1e-3);
  EXPECT_EQ(e->GetDatosClimaticos().TempEneroCapital, 9);
  EXPECT_EQ(c->DemandasReferencia[11], 112);
  EXPECT_EQ(c->CargaOcupacion[5], -1);
}

TEST_F(CalculoTablas, DosEdificiosCadaUnoConSuClima) {
  Tablas t;
  auto valencia = EdificioEn(47, 18, "B3", 0);
  auto bilbao = EdificioEn(51, 2, "C1", 0);
  auto* cv = new calculo(
      valencia.get(), ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  auto* cb = new calculo(
      bilbao.get(), ContextoCalculo{.TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  // Each calculation keeps its own series, although the shared climate table ends on the last data
  // set loaded.
  EXPECT_EQ(cv->TSE[1], 5);
  EXPECT_EQ(cb->TSE[1], 105);
  EXPECT_EQ(t.clima.TableName(), "BILBAOM.DBF");
}

TEST_F(CalculoTablas, PerfilesDeUsoTerciarios) {
  ModoCalculo modo(0);
  Tablas t;
  auto e = EdificioEn(47, 18, "B3", 0);
  DatosGenerales g = e->GetDatosGenerales();
  // Tipologia "2" loads no residential profile, as the first check shows.
  g.Tipologia = "2";
  e->SetDatosGenerales(g);
  auto* c = new calculo(
      e.get(),
      ContextoCalculo{.Modos = &modo, .TablaClima = &t.clima, .TablaUsos = &t.usos, .TablaZonas = &t.zonas});
  EXPECT_EQ(c->CargaOcupacion[1], 0);  // a tertiary building loads no residential profile
  float r[9];
  // At hour 7 of the "Alta", "24 h" profile, the nine outputs take occupation 60, lighting 70 and
  // equipment 80. Three zeros follow, then 90, 100 and 110 from NRT24, TCT24 and TRT24.
  c->GetCargasUsoHora("Alta", "24 h", 7, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], 0);
  const float esperado[9] = {60, 70, 80, 0, 0, 0, 90, 100, 110};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r[i], esperado[i]) << i;
  // A period that is none of the four reads nothing: the series keep what they held.
  c->Renovaciones[8] = 5;
  c->QOcupacion[8] = 6;
  // With a period that is none of the four, r[0] and r[6] come back as the 6 and 5 already in
  // QOcupacion and Renovaciones at hour 8.
  c->GetCargasUsoHora("Alta", "6 h", 8, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], 0);
  EXPECT_EQ(r[0], 6);
  EXPECT_EQ(r[6], 5);
  // A profile whose fields the table lacks is an error naming the field.
  try {
    // "Baja", "8 h" asks for fields the table lacks, and the error must name the T8 suffix.
    c->GetCargasUsoHora("Baja", "8 h", 9, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], 0);
    FAIL();
  } catch (const EDatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find("T8"), std::string::npos) << error.what();
  }
}
