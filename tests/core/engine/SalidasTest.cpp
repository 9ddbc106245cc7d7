// The texts and figures of the batch and linked result files: the stream number form, the batch
// list, the summary lines, the split of the emissions over their causes, the study texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/engine/Salidas.h"
#include "core/model/Edificio.h"
#include "core/model/EstudioModificaciones.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"

namespace {

TEST(Salidas, NumbersTakeTheStreamsDefaultFormWhateverTheDecimalSeparator) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    float valor;
    const char* texto;
  };
  const Caso casos[] = {{54.5f, "54.5"},
                        {0.0f, "0"},
                        {-0.0f, "0"},
                        {1234567.0f, "1.23457e+06"},
                        {0.00001f, "1e-05"},
                        {0.0001f, "0.0001"},
                        {100000.0f, "100000"},
                        {1e6f, "1e+06"},
                        {-500.0f, "-500"},
                        {30.625f, "30.625"},
                        {1.0f / 3.0f, "0.333333"}};
  for (const Caso& caso : casos) EXPECT_EQ(TextoFlujo(caso.valor), caso.texto) << caso.valor;
}

TEST(Salidas, TheBatchListIsAPrefixAndNamesSeparatedByAnyBlank) {
  struct Caso {
    const char* bytes;
    const char* prefijo;
    std::vector<std::string> nombres;
  };
  const Caso casos[] = {
      {"/datos/lote/\r\ncasa1.txt\r\nbloque.txt\r\n", "/datos/lote/", {"casa1.txt", "bloque.txt"}},
      {"  /p/ \t a.txt\tb.txt\n\n c.txt", "/p/", {"a.txt", "b.txt", "c.txt"}},
      {"/solo/prefijo/\r\n", "/solo/prefijo/", {}},
      {"", "", {}},
      {"/p/\na.txt\na.txt\n", "/p/", {"a.txt", "a.txt"}},
  };
  for (const Caso& caso : casos) {
    const ListaBateria lista = LeeListaBateria(caso.bytes);
    EXPECT_EQ(lista.Prefijo, caso.prefijo);
    EXPECT_EQ(lista.Nombres, caso.nombres);
  }
}

// The names are the file system's (UTF-8) whichever encoding the list was saved in: UTF-8 as a
// Linux editor writes it, with the byte-order mark some editors put first, or Windows-1252; word
// by word, so that a list that mixes both still reads every name.
TEST(Salidas, TheBatchListsNamesReadTheSameInUtf8AndInWindows1252) {
  struct Caso {
    const char* como;
    std::string bytes;
    std::string prefijo;
    std::vector<std::string> nombres;
  };
  const Caso casos[] = {
      {"UTF-8",
       "/p/\nCasaN\xC3\xBA\xC3\xB1"
       "ez.txt\n",
       "/p/",
       {"CasaNúñez.txt"}},
      {"Windows-1252",
       "/p/\nCasaN\xFA\xF1"
       "ez.txt\n",
       "/p/",
       {"CasaNúñez.txt"}},
      {"UTF-8 con marca",
       "\xEF\xBB\xBF/p/\r\nPe\xC3\xB1"
       "a.txt\r\n",
       "/p/",
       {"Peña.txt"}},
      {"carpeta UTF-8",
       "/datos/A\xC3\xB1o2024/ Bego\xC3\xB1"
       "a.txt",
       "/datos/Año2024/",
       {"Begoña.txt"}},
      {"carpeta Windows-1252",
       "/datos/A\xF1o2024/ Bego\xF1"
       "a.txt",
       "/datos/Año2024/",
       {"Begoña.txt"}},
      {"mezcla",
       "/p/ Pe\xF1"
       "a.txt N\xC3\xBA\xC3\xB1"
       "ez.txt",
       "/p/",
       {"Peña.txt", "Núñez.txt"}},
      {"fuera de Windows-1252",
       "/p/ \xC5\x81\xC3\xB3"
       "d\xC5\xBA.txt",
       "/p/",
       {"Łódź.txt"}},
      {"el euro de Windows-1252",
       "/p/ obra\x80"
       ".txt",
       "/p/",
       {"obra€.txt"}},
  };
  for (const Caso& caso : casos) {
    const ListaBateria lista = LeeListaBateria(caso.bytes);
    EXPECT_EQ(lista.Prefijo, caso.prefijo) << caso.como;
    EXPECT_EQ(lista.Nombres, caso.nombres) << caso.como;
  }
}

TEST(Salidas, BatchSummaryLines) {
  EXPECT_EQ(LineaTituloBateria("/p/", "casa.txt"), "# /p/casa.txt :");
  EXPECT_EQ(
      LineaDemandasBateria(54.5f, 12.25f, 10.0f, 1234567.0f, 0.0f),
      "Demanda Calef=54.5 ; Demanda Refri=12.25 ; Emisiones CO2 Cal=10 ; Emisiones C02 Refri=1.23457e+06 ; "
      "Emisiones CO2 ACS=0");
  EXPECT_EQ(LineaCalificacionBateria(30.125f), "Calificación=30.125 ; garantizada=30.625");
  EXPECT_EQ(LineaReferenciaBateria(99.0f, 0.00001f),
            "Demanda Referencia cal=99 ; Demanda Referencia Refri=1e-05");
  EXPECT_EQ(std::string(kLineaGuiones), std::string(36, '-'));
}

TEST(Salidas, AResultFileEndsEachLineWithCrLfInWindows1252) {
  const std::string ruta = (std::filesystem::temp_directory_path() / "talvo-salida-prueba.txt").string();
  {
    FicheroSalida fichero;
    ASSERT_TRUE(fichero.Abre(ruta));
    fichero.Linea("Calificación=1");
    fichero.LineaBytes(
        "# /p/coru\xF1"
        "a.txt :");
    EXPECT_TRUE(fichero.Cierra());
  }
  std::ifstream entrada(ruta, std::ios::binary);
  std::ostringstream bytes;
  bytes << entrada.rdbuf();
  EXPECT_EQ(bytes.str(),
            "Calificaci\xF3n=1\r\n# /p/coru\xF1"
            "a.txt :\r\n");
  std::filesystem::remove(ruta);

  FicheroSalida imposible;
  EXPECT_FALSE(imposible.Abre("/no/existe/la/carpeta/bateria.out"));
  imposible.Linea("perdida");
  EXPECT_FALSE(imposible.Cierra());
}

// A one-zone building of 100 m2 that needs heating in hour 1 (January) and cooling in hour 4000 (June),
// and the registry's series of those hours.
constexpr int kHoraJunio = 4000;

class RepartoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zona.Superficie = 100;
    zona.DemandaCalefaccion[1] = -1;
    zona.DemandaRefrigeracion[kHoraJunio] = 1;
    Serie("0-Muro1N", "Opacos", -200, 100);
    Serie("0-Ventilacion", "Ventilacion", -300, 300);
    Serie("0-CargaInterna", "CargaInterna", 50, 100);  // gains while heating do not count
    Serie("0-Otro", "Otra cosa", -1000, 1000);
    Serie("0-opacos", "opacos", -1000, 1000);  // category texts compare with case
    registro.Series["0-Otro"].Valor[8761] = 7;
  }
  void Serie(const std::string& clave, const std::string& grupo, float hora1, float horaJunio) {
    Valores& v = registro.Add(clave);
    v.Grupo = grupo;
    v.Valor[1] = hora1;
    v.Valor[kHoraJunio] = horaJunio;
  }
  Edificio edificio;
  Recinto& zona = *edificio.GetRecinto(0);
  Registrador registro;
};

TEST_F(RepartoTest, HeatingAndCoolingEmissionsAreSharedByTheFlowsOfTheirHours) {
  // SH = (-200 - 300) / 100 = -5, FH = 10 / -5 = -2; SC = (100 + 300 + 100) / 100 = 5, FC = 5 / 5.
  // Opaque 4 + 1, ventilation 6 + 3, loads 1; T = 9 + 0 + 5 + 5 (hot water) + 1 + 0 = 20.
  const RepartoEmisiones r = ReparteEmisiones(edificio, registro, 10, 5, 5);
  EXPECT_FLOAT_EQ(r.Ventilacion, 45);
  EXPECT_FLOAT_EQ(r.Semitransparentes, 0);
  EXPECT_FLOAT_EQ(r.Opacos, 25);
  EXPECT_FLOAT_EQ(r.ACS, 25);
  EXPECT_FLOAT_EQ(r.CargaInterna, 5);
  EXPECT_FLOAT_EQ(r.PuentesTermicos, 0);
  EXPECT_FLOAT_EQ(registro.Series["0-Muro1N"].Valor[8761], 4) << "the January share of the walls";
  EXPECT_FLOAT_EQ(registro.Series["0-Muro1N"].Valor[8766], 1) << "their June share";
  EXPECT_FLOAT_EQ(registro.Series["0-Otro"].Valor[8761], 0) << "other series' months are cleared too";
  EXPECT_FLOAT_EQ(registro.Series["0-opacos"].Valor[8761], 0);
}

TEST_F(RepartoTest, WithoutHeatingHoursTheHeatingEmissionsEnterNoCause) {
  zona.DemandaCalefaccion[1] = 0;
  const RepartoEmisiones r = ReparteEmisiones(edificio, registro, 10, 5, 5);
  // Only the cooling shares (1 + 3 + 1) and the hot water (5): T = 10.
  EXPECT_FLOAT_EQ(r.Opacos, 10);
  EXPECT_FLOAT_EQ(r.Ventilacion, 30);
  EXPECT_FLOAT_EQ(r.ACS, 50);
  EXPECT_FLOAT_EQ(r.CargaInterna, 10);
}

TEST_F(RepartoTest, WhereTheSplitWouldDivideByZeroTheSharesAreZero) {
  zona.Superficie = 0;
  RepartoEmisiones r = ReparteEmisiones(edificio, registro, 10, 5, 5);
  EXPECT_FLOAT_EQ(r.ACS, 100) << "no floor area: only the hot water remains";
  EXPECT_FLOAT_EQ(r.Opacos, 0);
  r = ReparteEmisiones(edificio, registro, 10, 5, 0);
  for (float p : {r.Ventilacion, r.Semitransparentes, r.Opacos, r.ACS, r.CargaInterna, r.PuentesTermicos}) {
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_FLOAT_EQ(p, 0);
  }
}

TEST(Salidas, TheAnalysisListsThirtyThreeMeasuresInTheOrderOfTheFile) {
  const auto& medidas = MedidasAnalisis();
  ASSERT_EQ(medidas.size(), 33u);
  EXPECT_STREQ(medidas.front().Sufijo, "muros +10mm");
  EXPECT_EQ(medidas.front().Caso, 8);
  EXPECT_STREQ(medidas[6].Sufijo, "cubiertas +10mm");
  EXPECT_EQ(medidas[6].Caso, 2);
  EXPECT_STREQ(medidas[23].Sufijo, "todo +80mm");
  EXPECT_EQ(medidas[23].Caso, 25);
  EXPECT_STREQ(medidas.back().Sufijo, "SOL9");
  EXPECT_EQ(medidas.back().Caso, 38);
}

TEST(Salidas, StudyTextsAsTheDisplayShowsThem) {
  ScopedDecimalSeparator coma(',');
  EstudioModificaciones estudio;
  estudio.Valores2[1] = 80;
  estudio.Valores2[8] = 72;
  estudio.Valores2[9] = 80;
  estudio.Valores2[10] = 84.5f;
  estudio.Valores4[8] = 23.456f;
  estudio.Textos1[8] = "D";
  EXPECT_EQ(TextoAhorroEnergiaFinal(estudio, 8), "-10,00");
  EXPECT_EQ(TextoAhorroEnergiaFinal(estudio, 9), "0,00");
  EXPECT_EQ(TextoAhorroEnergiaFinal(estudio, 10), "5,63");
  EXPECT_EQ(TextoEmisionesCaso(estudio, 8), "23,5");
  EXPECT_EQ(TextoLetraCaso(estudio, 8), "D");
  EXPECT_EQ(TextoLetraCaso(estudio, 9), "") << "no letter stored";
  estudio.Valores2[1] = 0;
  EXPECT_EQ(TextoAhorroEnergiaFinal(estudio, 8), "0,00") << "no final energy without measures";
  ScopedDecimalSeparator punto('.');
  EXPECT_EQ(TextoEmisionesCaso(estudio, 8), "23.5");
}

}  // namespace
