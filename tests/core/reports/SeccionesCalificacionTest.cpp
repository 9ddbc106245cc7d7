// The rating tables typed alone: the exact per-indicator and total tables of a rated building,
// the gross hot-water row, the cooling rows left out in the winter-only zones, and letters beyond E.
#include "ImpresorPrueba.h"
#include "core/results/PanelCalificacion.h"

namespace {

using informes_prueba::InformeTest;

class SeccionesCalificacionTest : public InformeTest {
 protected:
  void SetUp() override {
    InformeTest::SetUp();
    BaseCalculo b;
    // Limits of indicator i: 10i + 1.25, +2, +3, +4 (+5, +6 never shown).
    for (int i = 0; i < 6; ++i) {
      for (int f = 0; f < 6; ++f) b.LimiteClase(f, i) = 10.0f * i + 1.25f + f;
    }
    b.LimiteClase(3, 2) = 5;  // shown as stored, not increasing
    b.LetraDemandaCalef = "C";
    b.LetraDemandaRefrig = "B";
    b.LetraEmisionesCalef = "D";
    b.LetraEmisionesRefrig = "A";
    b.LetraEmisionesACS = "E";
    b.LetraEmisionesTotales = "G";  // beyond E
    b.DemandaCalef[0] = 65.54f;
    b.DemandaRefrig[0] = 12.36f;
    b.DemandaACS[0] = 8.5f;      // the year's row of the monthly summary: the solar share taken off
    b.DemandaACSAnual = 19.94f;  // the gross demand
    b.EmisionesCalef[0] = 16.04f;
    b.EmisionesRefrig[0] = 3.25f;
    b.EmisionesACS[0] = 1234.56f;
    b.EmisionesTotales = 100000;
    Resume(gestor.m_activo, b);
    termo_prueba::AnadeTermo(*gestor.m_activo, 100);
  }
  void Zona(const std::string& zona) {
    Localizacion l = gestor.m_activo->GetLocalizacion();
    l.ZonaClimatica = zona;
    gestor.m_activo->SetLocalizacion(l);
  }
  std::string Escribe(int (TImpresor::*tabla)(), int& filas) {
    impresor.OpenWord();
    filas = (impresor.*tabla)();
    return Transcripcion();
  }
};

const char* const kCabecera =
    " formato 16 anchos 104 44 60 60 60 44 98 @ TimesRoman 10 negrita color0\n"
    "  1,1 centrado \"Tipo análisis\"\n"
    "  1,2 centrado \"Clase A \"\n"
    "  1,3 centrado \"Clase B \"\n"
    "  1,4 centrado \"Clase C \"\n"
    "  1,5 centrado \"Clase D \"\n"
    "  1,6 centrado \"Clase E \"\n"
    "  1,7 centrado \"Proyecto \"\n";

TEST_F(SeccionesCalificacionTest, PerIndicatorTableOfAZoneThatRatesCooling) {
  for (const char* zona : {"B3", ""}) {
    SCOPED_TRACE(zona);
    Zona(zona);
    int filas = 0;
    EXPECT_EQ(Escribe(&TImpresor::WriteTablaCalificacion, filas),
              std::string("tabla 7x7") + kCabecera +
                  "  2,1 izquierda \"Demanda calefacción \"\n"
                  "  2,2 centrado \" < 11,3\"\n"
                  "  2,3 centrado \"11,3 < 12,3\"\n"
                  "  2,4 centrado \"12,3 < 13,3\"\n"
                  "  2,5 centrado \"13,3 < 14,3\"\n"
                  "  2,6 centrado \">= 14,3\"\n"
                  "  2,7 centrado \"C 65,5 kWh/m2 año\"\n"
                  "  3,1 izquierda \"Demanda refrigeración \"\n"
                  "  3,2 centrado \" < 21,3\"\n"
                  "  3,3 centrado \"21,3 < 22,3\"\n"
                  "  3,4 centrado \"22,3 < 23,3\"\n"
                  "  3,5 centrado \"23,3 < 5,0\"\n"
                  "  3,6 centrado \">= 5,0\"\n"
                  "  3,7 centrado \"B 12,4 kWh/m2 año\"\n"
                  "  4,1 izquierda \"Demanda bruta ACS \"\n"
                  "  4,7 centrado \"19,9 kWh/m2 año\"\n"
                  "  5,1 izquierda \"Emisiones calefacción \"\n"
                  "  5,2 centrado \" < 31,3\"\n"
                  "  5,3 centrado \"31,3 < 32,3\"\n"
                  "  5,4 centrado \"32,3 < 33,3\"\n"
                  "  5,5 centrado \"33,3 < 34,3\"\n"
                  "  5,6 centrado \">= 34,3\"\n"
                  "  5,7 centrado \"D 16,0 kgCO2/m2 año\"\n"
                  "  6,1 izquierda \"Emisiones refrigeración \"\n"
                  "  6,2 centrado \" < 41,3\"\n"
                  "  6,3 centrado \"41,3 < 42,3\"\n"
                  "  6,4 centrado \"42,3 < 43,3\"\n"
                  "  6,5 centrado \"43,3 < 44,3\"\n"
                  "  6,6 centrado \">= 44,3\"\n"
                  "  6,7 centrado \"A 3,3 kgCO2/m2 año\"\n"
                  "  7,1 izquierda \"Emisiones ACS \"\n"
                  "  7,2 centrado \" < 51,3\"\n"
                  "  7,3 centrado \"51,3 < 52,3\"\n"
                  "  7,4 centrado \"52,3 < 53,3\"\n"
                  "  7,5 centrado \"53,3 < 54,3\"\n"
                  "  7,6 centrado \">= 54,3\"\n"
                  "  7,7 centrado \"E 1234,6 kgCO2/m2 año\"\n");
    EXPECT_EQ(filas, 7);
  }
}

TEST_F(SeccionesCalificacionTest, GrossHotWaterRowShowsTheGrossDemandOfTheResultsWindow) {
  // "Bruta ACS" of the results window and "Demanda bruta ACS " of the certificate name one figure.
  int filas = 0;
  Escribe(&TImpresor::WriteTablaCalificacion, filas);
  const auto& t = std::get<documento::Tabla>(impresor.Documento()->Bloques().front());
  ASSERT_EQ(t.Celdas[3][0].Valor, "Demanda bruta ACS ");
  const BaseCalculo b = gestor.m_activo->GetCalculo()->GetBaseCalculo();
  EXPECT_EQ(t.Celdas[3][6].Valor, resultados::CalculaPanel(*gestor.m_activo, b).BrutaACS + " kWh/m2 año");
  EXPECT_EQ(t.Celdas[3][6].Valor, "19,9 kWh/m2 año") << "not the net 8,5 of the monthly summary";
}

TEST_F(SeccionesCalificacionTest, WinterOnlyZonesKeepSevenRowsWithoutTheCoolingRows) {
  for (const char* zona : {"C1", "D1", "E1"}) {
    SCOPED_TRACE(zona);
    Zona(zona);
    int filas = 0;
    Escribe(&TImpresor::WriteTablaCalificacion, filas);
    EXPECT_EQ(filas, 5);
    const auto& t = std::get<documento::Tabla>(impresor.Documento()->Bloques().front());
    ASSERT_EQ(t.Filas, 7);
    std::vector<std::string> rotulos;
    for (int f = 1; f < 7; ++f) rotulos.push_back(t.Celdas[f][0].Valor);
    EXPECT_EQ(rotulos, (std::vector<std::string>{"Demanda calefacción ", "Demanda bruta ACS ",
                                                 "Emisiones calefacción ", "Emisiones ACS ", "", ""}));
  }
}

TEST_F(SeccionesCalificacionTest, TotalEmissionsTable) {
  int filas = 0;
  EXPECT_EQ(Escribe(&TImpresor::WriteTablaCalificacionTotal, filas),
            std::string("tabla 2x7") + kCabecera +
                "  2,1 izquierda \"Emisiones totales \"\n"
                "  2,2 centrado \" < 1,3\"\n"
                "  2,3 centrado \"1,3 < 2,3\"\n"
                "  2,4 centrado \"2,3 < 3,3\"\n"
                "  2,5 centrado \"3,3 < 4,3\"\n"
                "  2,6 centrado \">= 4,3\"\n"
                "  2,7 centrado \"G 1E5 kgCO2/m2 año\"\n");
  EXPECT_EQ(filas, 2);
}

// The tables follow the scale the rating used: an existing building rated in the existing-buildings
// mode (the configured one) on seven classes gets a column for F and G, and E, F and G bounded as the
// rating gives those letters, as the results panel shows them; the same building rated on five
// classes (the official mode, a new building) keeps the five columns whatever its letter.
TEST_F(SeccionesCalificacionTest, TheTablesHaveAColumnForEachClassOfTheScaleTheRatingUsed) {
  const std::string kCabeceraSiete =
      " formato 16 anchos 76 46 46 46 46 46 46 46 70 @ TimesRoman 9 negrita color0\n"
      "  1,1 centrado \"Tipo análisis\"\n"
      "  1,2 centrado \"Clase A \"\n"
      "  1,3 centrado \"Clase B \"\n"
      "  1,4 centrado \"Clase C \"\n"
      "  1,5 centrado \"Clase D \"\n"
      "  1,6 centrado \"Clase E \"\n"
      "  1,7 centrado \"Clase F \"\n"
      "  1,8 centrado \"Clase G \"\n"
      "  1,9 centrado \"Proyecto \"\n";
  ModosTrabajo oficial;
  oficial.RTipoCalculos = 0;
  oficial.AplicarSelectores();
  struct Caso {
    const char* Tipo;
    const ModosTrabajo* Modos;  // null: the configured modes
    bool Siete;
  };
  for (const Caso& c : {Caso{"Existente", nullptr, true}, Caso{"Existente", &oficial, false},
                        Caso{"Nuevo", nullptr, false}}) {
    SCOPED_TRACE(std::string(c.Tipo) + (c.Modos != nullptr ? " oficial" : ""));
    const BaseCalculo b = gestor.m_activo->GetCalculo()->GetBaseCalculo();
    delete gestor.m_activo->ReleaseCalculo();
    new calculo(gestor.m_activo, c.Modos);
    Resume(gestor.m_activo, b);
    DatosGenerales g = gestor.m_activo->GetDatosGenerales();
    g.TipoCertificacion = c.Tipo;
    gestor.m_activo->SetDatosGenerales(g);
    int filas = 0;
    const std::string total = Escribe(&TImpresor::WriteTablaCalificacionTotal, filas);
    if (!c.Siete) {
      EXPECT_EQ(total.rfind(std::string("tabla 2x7") + kCabecera, 0), 0u) << total;
      EXPECT_NE(total.find("  2,6 centrado \">= 4,3\"\n  2,7 centrado \"G 1E5 kgCO2/m2 año\"\n"),
                std::string::npos)
          << total;
      continue;
    }
    EXPECT_EQ(total, std::string("tabla 2x9") + kCabeceraSiete +
                         "  2,1 izquierda \"Emisiones totales \"\n"
                         "  2,2 centrado \" < 1,3\"\n"
                         "  2,3 centrado \"1,3 < 2,3\"\n"
                         "  2,4 centrado \"2,3 < 3,3\"\n"
                         "  2,5 centrado \"3,3 < 4,3\"\n"
                         "  2,6 centrado \"4,3 < 5,3\"\n"
                         "  2,7 centrado \"5,3 < 6,3\"\n"
                         "  2,8 centrado \">= 6,3\"\n"
                         "  2,9 centrado \"G 1E5 kgCO2/m2 año\"\n");
    EXPECT_EQ(filas, 2);
    const std::string partes = Escribe(&TImpresor::WriteTablaCalificacion, filas);
    // Each class of every indicator as the rating bounds it (the cooling demand's D|E limit is below
    // its C|D one); the gross hot-water row's figure stands in the last column.
    for (const char* celda : {"  3,6 centrado \"5,0 < 25,3\"\n  3,7 centrado \"25,3 < 26,3\"\n"
                              "  3,8 centrado \">= 26,3\"\n  3,9 centrado \"B 12,4 kWh/m2 año\"\n",
                              "  4,9 centrado \"19,9 kWh/m2 año\"\n"})
      EXPECT_NE(partes.find(celda), std::string::npos) << celda << "\n" << partes;
  }
}

}  // namespace
