// The texts and figures of the batch and linked result files: the stream number form, the batch
// list, what the batch may replace, the summary lines, the split of the emissions over their causes, the
// study texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "core/platform/text/NombresEnDisco.h"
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

// A folder of the test's own for the batch lists, whose entries the lists name.
class ListaBateriaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = std::filesystem::temp_directory_path() /
               ("talvo-lista-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
  }
  void TearDown() override { std::filesystem::remove_all(carpeta_); }
  // The folder + `bytes` (a relative path, created as a folder, or as a file holding `texto`).
  std::string Carpeta(const std::string& bytes) {
    std::filesystem::create_directories(carpeta_ / bytes);
    return carpeta_.string() + "/" + bytes;
  }
  void Fichero(const std::string& bytes, const std::string& texto = "x") {
    std::ofstream(carpeta_ / bytes, std::ios::binary) << texto;
  }
  static std::vector<std::string> Textos(const ListaBateria& lista) {
    std::vector<std::string> textos;
    for (const ProyectoBateria& p : lista.Nombres) textos.push_back(p.Nombre);
    return textos;
  }
  std::filesystem::path carpeta_;
};

// Lists written for earlier releases read as they did: the folder first, names separated by any
// blank (on the folder's line too); a name found nowhere is looked for under its own bytes.
TEST_F(ListaBateriaTest, TheBatchListIsAFolderAndNamesSeparatedByAnyBlank) {
  const std::string lote = Carpeta("datos/lote/");
  const std::string p = Carpeta("p/");
  const std::string solo = Carpeta("solo/prefijo/");
  struct Caso {
    std::string bytes;
    std::string prefijo;
    std::vector<std::string> nombres;
  };
  const Caso casos[] = {
      {lote + "\r\ncasa1.txt\r\nbloque.txt\r\n", lote, {"casa1.txt", "bloque.txt"}},
      {"  " + p + " \t a.txt\tb.txt\n\n c.txt", p, {"a.txt", "b.txt", "c.txt"}},
      {solo + "\r\n", solo, {}},
      {p + "\na.txt\na.txt\n", p, {"a.txt", "a.txt"}},
      {"\r\n\r\n" + p + "\r\na.txt", p, {"a.txt"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.bytes);
    const ListaBateria lista = LeeListaBateria(caso.bytes);
    EXPECT_EQ(lista.Error, "");
    EXPECT_EQ(lista.Prefijo, caso.prefijo);
    EXPECT_EQ(lista.Carpeta, caso.prefijo);
    EXPECT_EQ(Textos(lista), caso.nombres);
    for (const ProyectoBateria& proyecto : lista.Nombres)
      EXPECT_EQ(proyecto.Ruta, caso.prefijo + proyecto.Nombre);
  }
}

// The first line is the folder whole, blanks kept, with or without its final "/"; a later line
// that names an entry of that folder whole is that entry; any other line is words, as before. A
// first line that names no folder is refused, naming it.
TEST_F(ListaBateriaTest, TheFirstLineIsTheFolderAndALineThatNamesAFileWholeIsThatFile) {
  const std::string mis = Carpeta("Mis proyectos/");
  Fichero("Mis proyectos/Casa Peña v2.txt");
  Fichero("Mis proyectos/casa1.txt");
  Carpeta("Mis proyectos/Una carpeta/");
  struct Caso {
    const char* como;
    std::string bytes;
    std::vector<std::string> nombres;
  };
  const Caso casos[] = {
      {"una línea por nombre",
       mis + "\r\nCasa Peña v2.txt\r\ncasa1.txt\r\n",
       {"Casa Peña v2.txt", "casa1.txt"}},
      {"sin la barra final", mis.substr(0, mis.size() - 1) + "\nCasa Peña v2.txt\n", {"Casa Peña v2.txt"}},
      {"blancos alrededor", mis + "   \n  Casa Peña v2.txt \t\n", {"Casa Peña v2.txt"}},
      {"palabras que no nombran un fichero entero",
       mis + "\ncasa1.txt falta.txt\n",
       {"casa1.txt", "falta.txt"}},
      {"una carpeta no es un nombre entero", mis + "\nUna carpeta\n", {"Una", "carpeta"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.como);
    const ListaBateria lista = LeeListaBateria(caso.bytes);
    EXPECT_EQ(lista.Error, "");
    EXPECT_EQ(lista.Prefijo, mis);
    EXPECT_EQ(Textos(lista), caso.nombres);
    if (!lista.Nombres.empty()) {
      EXPECT_EQ(lista.Nombres[0].Ruta, mis + caso.nombres[0]);
    }
  }

  // A folder of one word whose line also holds names: an earlier release's list.
  const std::string lote = Carpeta("lote");
  const ListaBateria antigua = LeeListaBateria(lote + " casa1.txt  casa2.txt\r\ncasa3.txt");
  EXPECT_EQ(antigua.Prefijo, lote + "/");
  EXPECT_EQ(Textos(antigua), (std::vector<std::string>{"casa1.txt", "casa2.txt", "casa3.txt"}));

  for (const std::string& primera :
       {carpeta_.string() + "/Mis", carpeta_.string() + "/Mis proyectos/casa1.txt"}) {
    const ListaBateria lista = LeeListaBateria(primera + "\r\ncasa1.txt\r\n");
    EXPECT_EQ(lista.Error,
              "La primera línea de la lista bateria.txt debe ser la carpeta de los proyectos, y \"" +
                  primera + "\" no es ninguna carpeta. No se ha calculado nada.");
    EXPECT_TRUE(lista.Nombres.empty());
  }
  EXPECT_EQ(LeeListaBateria(" \r\n\r\n").Error,
            "La lista bateria.txt está vacía: su primera línea debe ser la carpeta de los proyectos.");
  EXPECT_FALSE(LeeListaBateria("").Error.empty());
}

// The names are the file system's whichever encoding the list was saved in: UTF-8 as a Linux
// editor writes it, with the byte-order mark some editors put first, or Windows-1252; word by word,
// so that a list that mixes both still reads every name. Names found nowhere keep that text.
TEST_F(ListaBateriaTest, TheBatchListsNamesReadTheSameInUtf8AndInWindows1252) {
  const std::string p = Carpeta("p/");
  const std::string anio = carpeta_.string() + "/datos/Año2024/";
  Carpeta("datos/Año2024/");
  const std::string datos = carpeta_.string() + "/datos/";
  struct Caso {
    const char* como;
    std::string bytes;
    std::string prefijo;
    std::vector<std::string> nombres;
  };
  const Caso casos[] = {
      {"UTF-8",
       p + "\nCasaN\xC3\xBA\xC3\xB1"
           "ez.txt\n",
       p,
       {"CasaNúñez.txt"}},
      {"Windows-1252",
       p + "\nCasaN\xFA\xF1"
           "ez.txt\n",
       p,
       {"CasaNúñez.txt"}},
      {"UTF-8 con marca",
       "\xEF\xBB\xBF" + p +
           "\r\nPe\xC3\xB1"
           "a.txt\r\n",
       p,
       {"Peña.txt"}},
      {"carpeta UTF-8",
       datos + "A\xC3\xB1o2024/ Bego\xC3\xB1"
               "a.txt",
       anio,
       {"Begoña.txt"}},
      {"carpeta Windows-1252",
       datos + "A\xF1o2024/ Bego\xF1"
               "a.txt",
       anio,
       {"Begoña.txt"}},
      {"mezcla",
       p + " Pe\xF1"
           "a.txt N\xC3\xBA\xC3\xB1"
           "ez.txt",
       p,
       {"Peña.txt", "Núñez.txt"}},
      {"fuera de Windows-1252",
       p + " \xC5\x81\xC3\xB3"
           "d\xC5\xBA.txt",
       p,
       {"Łódź.txt"}},
      {"el euro de Windows-1252",
       p + " obra\x80"
           ".txt",
       p,
       {"obra€.txt"}},
  };
  for (const Caso& caso : casos) {
    const ListaBateria lista = LeeListaBateria(caso.bytes);
    EXPECT_EQ(lista.Prefijo, caso.prefijo) << caso.como;
    EXPECT_EQ(Textos(lista), caso.nombres) << caso.como;
  }
}

// A name on disk in Windows-1252 bytes (a copy from a Windows archive) or in UTF-8 (a Linux save)
// is found from a list in either; where both spellings are on disk, the one the list's bytes
// name as written wins. "JOSÉ–1.txt" in Windows-1252 bytes happens to be valid UTF-8.
TEST_F(ListaBateriaTest, ANameIsFoundWhicheverEncodingTheFolderHoldsItIn) {
  const std::string p = Carpeta("p/");
  const std::string penaCp = std::string("Pe\xF1") + "a.txt";
  const std::string penaUtf8 = std::string("Pe\xC3\xB1") + "a.txt";
  const std::string joseCp = std::string("JOS\xC9\x96") + "1.txt";
  const std::string joseUtf8 = std::string("JOS\xC3\x89\xE2\x80\x93") + "1.txt";
  const std::string nunezCp = std::string("N\xFA\xF1") + "ez.txt";
  const std::string nunezUtf8 = std::string("N\xC3\xBA\xC3\xB1") + "ez.txt";
  Fichero("p/" + penaCp);
  Fichero("p/" + joseCp);
  Fichero("p/" + nunezCp);
  Fichero("p/" + nunezUtf8);
  struct Caso {
    const char* como;
    std::string listado;  // the name's bytes in the list
    std::string enDisco;  // the bytes of the file it opens
    std::string texto;    // the name as the summary writes it
  };
  const Caso casos[] = {
      {"Windows-1252 en disco y en la lista", penaCp, penaCp, "Peña.txt"},
      {"Windows-1252 en disco, UTF-8 en la lista", penaUtf8, penaCp, "Peña.txt"},
      {"Windows-1252 que parece UTF-8, en la lista igual", joseCp, joseCp, joseCp},
      {"Windows-1252 que parece UTF-8, UTF-8 en la lista", joseUtf8, joseCp, "JOSÉ–1.txt"},
      {"las dos en disco, lista UTF-8", nunezUtf8, nunezUtf8, "Núñez.txt"},
      {"las dos en disco, lista Windows-1252", nunezCp, nunezCp, "Núñez.txt"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.como);
    for (const std::string& separador : {std::string("\r\n"), std::string(" ")}) {
      const ListaBateria lista = LeeListaBateria(p + separador + caso.listado + "\r\n");
      ASSERT_EQ(lista.Nombres.size(), 1u);
      EXPECT_EQ(lista.Nombres[0].Ruta, p + caso.enDisco);
      EXPECT_EQ(lista.Nombres[0].Nombre, caso.texto);
    }
    // The open looks for a typed name as the batch looks for a listed one.
    EXPECT_EQ(RutaEnDisco(p + caso.listado), p + caso.enDisco);
  }
  // A folder held in Windows-1252 bytes, listed in UTF-8.
  Carpeta("A\xF1o/");
  const ListaBateria lista = LeeListaBateria(carpeta_.string() + "/A\xC3\xB1o\r\nx.txt");
  EXPECT_EQ(lista.Carpeta, carpeta_.string() + "/A\xF1o/");
  EXPECT_EQ(lista.Prefijo, carpeta_.string() + "/Año/");
  // A folder copied from a Windows archive into one named in UTF-8: the list, in either encoding,
  // spells both alike; each folder is found in its own spelling.
  Carpeta("Jos\xC3\xA9/A\xF1o/");
  for (const std::string listada : {"Jos\xC3\xA9/A\xC3\xB1o/", "Jos\xE9/A\xF1o"}) {
    const ListaBateria mezcla = LeeListaBateria(carpeta_.string() + "/" + listada + "\r\nx.txt");
    EXPECT_EQ(mezcla.Carpeta, carpeta_.string() + "/Jos\xC3\xA9/A\xF1o/") << mezcla.Error;
    EXPECT_EQ(mezcla.Prefijo, carpeta_.string() + "/José/Año/");
  }
}

// What the batch may replace or remove: nothing there, or what a batch wrote (its first bytes, or
// a beginning of them that a run cut short left); anything else is left, with the reason.
TEST_F(ListaBateriaTest, TheBatchTellsItsOwnFilesByTheirFirstBytes) {
  const std::string horario =
      "Recinto= 0\r\nDemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH\r\n-500 ; 0 ; \r\n";
  struct Caso {
    const char* como;
    std::string bytes;
    bool horarioPropio;
    bool resumenPropio;
  };
  const Caso casos[] = {
      {"vacío", "", true, true},
      {"horario entero", horario, true, false},
      {"horario cortado", "Recinto= 0\r\nDemandCal", true, false},
      {"horario sin cabecera", "Recinto= 0\r\nOtra cosa\r\n", false, false},
      {"otra zona primero", "Recinto= 1\r\n", false, false},
      {"proyecto", "*Version\r\nTALVO v2.2\r\n", false, false},
      {"resumen", "# /p/casa.txt :\r\nDemanda Calef=1\r\n", false, true},
      {"resumen cortado", "# /p/ca", false, true},
      {"resumen de un proyecto que faltaba", std::string(36, '-') + "\r\n# /p/b.txt :\r\n", false, true},
      {"notas con almohadilla", "# Notas\r\nalgo\r\n", false, false},
      {"texto", "Hola\r\n", false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.como);
    Fichero("f.txt", caso.bytes);
    const std::string ruta = carpeta_.string() + "/f.txt";
    const SitioBateria h = SitioHorarioBateria(ruta), r = SitioResumenBateria(ruta);
    EXPECT_EQ(h.Ocupante, caso.horarioPropio ? OcupanteBateria::DeLaBateria : OcupanteBateria::Ajeno);
    EXPECT_EQ(r.Ocupante, caso.resumenPropio ? OcupanteBateria::DeLaBateria : OcupanteBateria::Ajeno);
    if (!caso.horarioPropio) {
      EXPECT_EQ(h.Motivo,
                "con ese nombre hay un fichero que no es un fichero horario escrito por la batería");
    }
  }
  const std::string nada = carpeta_.string() + "/nada.txt";
  EXPECT_EQ(SitioHorarioBateria(nada).Ocupante, OcupanteBateria::Nada);
  // A folder and a pipe are never the batch's. A link is looked through: to a batch's own file it
  // is the batch's (the batch writes that file, the link stays), to nothing yet it is nothing, to
  // anything else it is left, saying it is a link.
  Fichero("propio.txt", horario);
  Fichero("notas.txt", "Hola\r\n");
  Carpeta("p");
  const std::filesystem::path c = carpeta_;
  std::filesystem::create_symlink(c / "propio.txt", c / "enlace.txt");
  std::filesystem::create_symlink("enlace.txt", c / "enlace2.txt");
  std::filesystem::create_symlink("nada/aun.txt", c / "vacio.txt");
  std::filesystem::create_symlink(c / "notas.txt", c / "ajeno.txt");
  std::filesystem::create_symlink("p", c / "carpeta.txt");
  std::filesystem::create_symlink("bucle.txt", c / "bucle.txt");
  ASSERT_EQ(::mkfifo((carpeta_ / "tuberia.txt").c_str(), 0644), 0);
  const struct {
    const char* nombre;
    OcupanteBateria ocupante;
    const char* motivo;
  } sitios[] = {
      {"p", OcupanteBateria::Ajeno, "con ese nombre hay una carpeta"},
      {"tuberia.txt", OcupanteBateria::Ajeno, "con ese nombre hay algo que no es un fichero"},
      {"enlace.txt", OcupanteBateria::DeLaBateria, ""},
      {"enlace2.txt", OcupanteBateria::DeLaBateria, ""},
      {"vacio.txt", OcupanteBateria::Nada, ""},
      {"ajeno.txt", OcupanteBateria::Ajeno,
       "con ese nombre hay un enlace simbólico que lleva a un fichero que no es un fichero horario escrito "
       "por "
       "la batería"},
      {"carpeta.txt", OcupanteBateria::Ajeno,
       "con ese nombre hay un enlace simbólico que lleva a una carpeta"},
      {"bucle.txt", OcupanteBateria::Ajeno,
       "con ese nombre hay un enlace simbólico que no se puede seguir: la ruta tiene demasiados enlaces "
       "simbólicos"},
  };
  for (const auto& sitio : sitios) {
    const SitioBateria visto = SitioHorarioBateria(carpeta_.string() + "/" + sitio.nombre);
    EXPECT_EQ(visto.Ocupante, sitio.ocupante) << sitio.nombre;
    EXPECT_EQ(visto.Motivo, sitio.motivo) << sitio.nombre;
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

// Why a result file was not written, in Spanish: a folder that does not exist, a folder where the
// file should be, a disk that fills up on the first line (/dev/full); the first failure's reason is
// kept, and a file written whole has none.
TEST(Salidas, AResultFileThatCannotBeWrittenSaysWhy) {
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("talvo-salida-motivo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta / "bateria.out");
  struct Caso {
    std::string Ruta;
    bool Abre;
    const char* Motivo;
  };
  const Caso casos[] = {
      {(carpeta / "no-existe" / "bateria.out").string(), false, "no existe el fichero o la carpeta"},
      {(carpeta / "bateria.out").string(), false, "es una carpeta, no un fichero"},
      {"/dev/full", true, "no queda espacio en el disco"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Ruta);
    FicheroSalida fichero;
    EXPECT_EQ(fichero.Abre(c.Ruta), c.Abre);
    fichero.Linea("# /p/casa.txt :");
    fichero.Linea(kLineaGuiones);
    EXPECT_FALSE(fichero.Cierra());
    EXPECT_EQ(fichero.Motivo(), c.Motivo);
  }
  FicheroSalida bien;
  ASSERT_TRUE(bien.Abre((carpeta / "bien.out").string()));
  bien.Linea("Calificación=1");
  EXPECT_TRUE(bien.Cierra());
  EXPECT_EQ(bien.Motivo(), "");
  std::filesystem::remove_all(carpeta);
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
