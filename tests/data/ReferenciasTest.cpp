// The rating's reference demands committed in data/demandas_referencia.csv and in the capital
// records of zonaclimaticaM: what the program's own calculation gives for the two reference
// buildings, and a scale that works with them (the limit building rates D on heating, the
// uninsulated one E or worse as an existing building).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "Provinces.h"
#include "Referencias.h"
#include "ZoneTable.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/platform/db/DB.h"
#include "data/CommittedTables.h"

namespace {

// The committed reference demands by province: the eight fields as numbers.
std::map<std::string, std::map<std::string, double>> Comprometidas() {
  const TableCsv& t = CommittedTable("../demandas_referencia");
  std::map<std::string, std::map<std::string, double>> r;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    for (const char* f : kReferenceDemandFields) r[TextAt(t, i, "PROVINCIA")][f] = NumberAt(t, i, f);
  }
  return r;
}

class Referencias : public ::testing::Test {
 protected:
  static inline std::filesystem::path copia_;
  // A private copy of the program's database, so that parallel test programs do not share it.
  static void SetUpTestSuite() {
    copia_ = std::filesystem::temp_directory_path() / ("talvo-ref-" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::copy_file(std::string(TALVO_DATA_DIR) + "/talvo.sqlite", copia_,
                               std::filesystem::copy_options::overwrite_existing);
    SetDatabaseAlias("TALVOREF", copia_.string());
  }
  static void TearDownTestSuite() {
    RemoveDatabaseAlias("TALVOREF");
    std::error_code ignorado;
    std::filesystem::remove(copia_, ignorado);
  }
};

}  // namespace

TEST_F(Referencias, CommittedFileAndZoneTableAgree) {
  const auto valores = Comprometidas();
  ASSERT_EQ(valores.size(), 52u);
  const TableCsv& zonas = CommittedTable("zonaclimaticaM");
  int capitales = 0;
  for (size_t r = 0; r < zonas.rows.size(); ++r) {
    if (TextAt(zonas, r, "CAPITAL") != "S") continue;
    ++capitales;
    const std::string provincia = TextAt(zonas, r, "PROVINCIA");
    ASSERT_TRUE(valores.count(provincia)) << provincia;
    for (const char* f : kReferenceDemandFields)
      EXPECT_EQ(NumberAt(zonas, r, f), valores.at(provincia).at(f)) << f;
    EXPECT_NEAR(NumberAt(zonas, r, "DEMACSUE"), ReferenciaACSExistentes(NumberAt(zonas, r, "DEMACSU")), 1e-9)
        << provincia;
    EXPECT_NEAR(NumberAt(zonas, r, "DEMACSBE"), ReferenciaACSExistentes(NumberAt(zonas, r, "DEMACSB")), 1e-9)
        << provincia;
  }
  EXPECT_EQ(capitales, 52);
}

// On every capital's heating scale the limit E-F of the existing buildings' reference lies above
// D-E of the new buildings' reference.
TEST_F(Referencias, ExistingBuildingsScaleLiesAboveTheNewBuildingsScale) {
  Edificio e;
  auto* c = new calculo(&e);
  const auto valores = Comprometidas();
  const TableCsv& zonas = CommittedTable("zonaclimaticaM");
  for (size_t r = 0; r < zonas.rows.size(); ++r) {
    if (TextAt(zonas, r, "CAPITAL") != "S") continue;
    const std::string provincia = TextAt(zonas, r, "PROVINCIA");
    const std::string zona = TextAt(zonas, r, "ZONACLIM");
    const auto& v = valores.at(provincia);
    for (const auto& [tipo, hn, he] :
         {std::tuple{"0", "DEMCALEFU", "DEMCALEUE"}, std::tuple{"1", "DEMCALEFB", "DEMCALEBE"}}) {
      const double de =
          c->GetLimiteEscalaC1("D-E", c->GetCoeficienteR("DemandaCalef", tipo, zona)) * v.at(hn);
      const double ef =
          c->GetLimiteEscalaC2("E-F", c->GetCoeficienteR2("DemandaCalef", tipo, zona)) * v.at(he);
      EXPECT_GT(ef, de) << provincia << " " << tipo;
      EXPECT_GT(v.at(hn), 0) << provincia << " " << tipo;
    }
  }
}

// Every class limit rises from A-B to F-G, on every rated indicator of both kinds of building at
// every capital, with the committed reference values (hot water without a solar share, its
// largest first scale): an existing building never jumps a class when its value grows.
TEST_F(Referencias, EveryCapitalsScalesRise) {
  static const char* const kCampos[12] = {"DEMCALEFU",  "DEMREFRIGU", "DEMACSU",    "DEMCALEFB",
                                          "DEMREFRIGB", "DEMACSB",    "DEMCALEUE",  "DEMREFRIUE",
                                          "DEMACSUE",   "DEMCALEBE",  "DEMREFRIBE", "DEMACSBE"};
  const TableCsv& zonas = CommittedTable("zonaclimaticaM");
  int comprobadas = 0;
  for (int p = 0; p < kProvinceCount; ++p) {
    for (size_t r = 0; r < zonas.rows.size(); ++r) {
      if (TextAt(zonas, r, "CAPITAL") != "S" || TextAt(zonas, r, "PROVINCIA") != kProvinces[p].Provincia)
        continue;
      Localizacion l;
      l.IndiceProvincia = p;
      l.ZonaClimatica = TextAt(zonas, r, "ZONACLIM");
      float demandas[12];
      for (int k = 0; k < 12; ++k) demandas[k] = static_cast<float>(NumberAt(zonas, r, kCampos[k]));
      for (const referencias::Tipo tipo : {referencias::Tipo::Unifamiliar, referencias::Tipo::Bloque}) {
        const referencias::Escalas e = referencias::EscalasDe(l, tipo, demandas);
        std::string fallo;
        EXPECT_TRUE(referencias::EscalasCrecientes(e, &fallo))
            << kProvinces[p].Provincia
            << (tipo == referencias::Tipo::Unifamiliar ? " single-family " : " block ") << fallo;
        EXPECT_TRUE(e.calificado[1] && e.calificado[0]);  // heating and the total are always rated
        ++comprobadas;
      }
    }
  }
  EXPECT_EQ(comprobadas, 104);
}

// The calculation gives the committed values again, those of the existing buildings at least
// (raised where a scale would not rise) (checked on four capitals of different zones;
// the tool checks all of them: cmake --build build --target check_referencias), the limit building
// rates D on heating demand and the uninsulated one, as an existing building, E or worse.
TEST_F(Referencias, CalculationReproducesTheValuesAndRatesTheReferenceBuildings) {
  const auto valores = Comprometidas();
  referencias::Tablas tablas("TALVOREF");
  referencias::EnvolventeAntigua antigua;
  std::string error;
  ASSERT_TRUE(referencias::LeeEnvolventeAntigua("TALVOREF", antigua, &error)) << error;
  EXPECT_FLOAT_EQ(antigua.muro, 1.36f);
  EXPECT_FLOAT_EQ(antigua.suelo, 1.87f);
  EXPECT_FLOAT_EQ(antigua.cubierta, 1.59f);
  using referencias::Escala;
  using referencias::Tipo;
  for (const int provincia : {31, 42, 9, 0}) {  // MADRID D3, SEVILLA B4, BURGOS E1, A CORUÑA C1
    Localizacion l;
    ASSERT_TRUE(referencias::LocalizacionCapital(*tablas.zonas, provincia, l, &error)) << error;
    const std::string nombre = kProvinces[provincia].Provincia;
    const auto& ref = valores.at(nombre);
    struct Caso {
      Tipo tipo;
      Escala escala;
      const char* calefaccion;
      const char* refrigeracion;
    };
    for (const Caso& k : {Caso{Tipo::Unifamiliar, Escala::Nuevos, "DEMCALEFU", "DEMREFRIGU"},
                          Caso{Tipo::Bloque, Escala::Nuevos, "DEMCALEFB", "DEMREFRIGB"},
                          Caso{Tipo::Unifamiliar, Escala::Existentes, "DEMCALEUE", "DEMREFRIUE"},
                          Caso{Tipo::Bloque, Escala::Existentes, "DEMCALEBE", "DEMREFRIBE"}}) {
      SCOPED_TRACE(nombre + " " + k.calefaccion);
      auto e = referencias::EdificioReferencia(k.tipo, k.escala, l, antigua);
      const referencias::Demanda d = referencias::CalculaDemanda(*e, k.escala, tablas);
      if (k.escala == Escala::Nuevos) {
        EXPECT_NEAR(d.calefaccion, ref.at(k.calefaccion), 0.05);
        EXPECT_NEAR(d.refrigeracion, ref.at(k.refrigeracion), 0.05);
      } else {
        // The existing buildings' values may be raised so that the scales rise.
        EXPECT_GE(ref.at(k.calefaccion), d.calefaccion - 0.05);
        EXPECT_GE(ref.at(k.refrigeracion), d.refrigeracion - 0.05);
      }
      const BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
      EXPECT_EQ(b.AvisoCalificacion, "");
      if (k.escala == Escala::Nuevos) {
        EXPECT_EQ(b.LetraDemandaCalef, "D");
      } else {
        EXPECT_TRUE(b.LetraDemandaCalef == "E" || b.LetraDemandaCalef == "F" || b.LetraDemandaCalef == "G")
            << b.LetraDemandaCalef;
      }
    }
  }
}
