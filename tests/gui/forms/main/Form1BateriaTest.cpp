// The batch calculation and the linked runs, with the project reader and the calculation played
// by small stand-ins: a "project" here is a text "<zones> <heating demand>"; the calculation
// writes recognisable figures into the run summary, the zones' hourly demand and the registry.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Form1Prueba.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Recinto.h"
#include "core/model/TermoPrueba.h"

namespace {

// While it lives, the calling thread cannot write where its user may not: a test run by root (a
// container, a build machine) drops the capabilities that let it write into any folder, as a user's
// program cannot; they come back at the end.
class SinPermisosDeAdministrador {
 public:
  SinPermisosDeAdministrador() {
    if (::syscall(SYS_capget, &cabecera_, antes_) != 0) return;
    __user_cap_data_struct sin[2] = {antes_[0], antes_[1]};
    for (const int capacidad : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      sin[capacidad / 32].effective &= ~(1u << (capacidad % 32));
    quitadas_ = ::syscall(SYS_capset, &cabecera_, sin) == 0;
  }
  ~SinPermisosDeAdministrador() {
    if (quitadas_) ::syscall(SYS_capset, &cabecera_, antes_);
  }
  SinPermisosDeAdministrador(const SinPermisosDeAdministrador&) = delete;
  SinPermisosDeAdministrador& operator=(const SinPermisosDeAdministrador&) = delete;

 private:
  __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct antes_[2] = {};
  bool quitadas_ = false;
};

// Reads FicheroProyecto as "<zones> <heating demand>" into a new building that keeps the location,
// as the program's reader replaces the open project; a text that does not read is refused with the
// reader's message and leaves the open project as it was.
AperturaProyecto LectorDePrueba() {
  std::ifstream fichero(Form1->FicheroProyecto);
  int zonas = 0;
  float calefaccion = 0;
  if (!(fichero >> zonas >> calefaccion)) {
    MessageBox("No se ha podido abrir el proyecto.\n\nFichero: " + Form1->FicheroProyecto +
                   "\nLínea 1: no es un proyecto.\n\nEl proyecto que estaba abierto no ha cambiado.",
               "Atención", MB_OK | MB_ICONWARNING);
    return {};
  }
  Form1->GestorEdif->NewEdificioKeepLocalizacion();
  Edificio* edificio = Form1->GestorEdif->m_activo;
  for (int i = 1; i < zonas; ++i) edificio->AddRecinto(new Recinto());
  termo_prueba::AnadeTermo(*edificio, 100);  // as a project the program saves
  DatosGenerales datos = edificio->GetDatosGenerales();
  datos.EdifTitulo = Form1->FicheroProyecto;
  datos.Libre1 = std::to_string(calefaccion);
  edificio->SetDatosGenerales(datos);
  new calculo(edificio);
  AperturaProyecto abierto;
  abierto.Abierto = true;
  abierto.Titulo = Form1->FicheroProyecto;
  abierto.Version = "TALVO v2.0";
  return abierto;
}

// "Todo": the file's heating demand and fixed figures; "Referencia": the reference demands. The
// first zone needs 0.5 kWh of heating in hour 1 and 1.25 kWh of cooling in hour 5000; the
// registry gets a wall and a ventilation series.
void CalculoDePrueba(Edificio* edificio, Registrador& registro, const std::string& modo) {
  BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
  if (modo == "Referencia") {
    base.DemandaCalef[0] = 99;
    base.DemandaRefrig[0] = 0.00001f;
  } else {
    base.DemandaCalef[0] = std::stof(edificio->GetDatosGenerales().Libre1);
    base.DemandaRefrig[0] = 12.25f;
    base.EmisionesCalef[0] = 10;
    base.EmisionesRefrig[0] = 4;
    base.EmisionesACS[0] = 5;
    base.EmisionesTotales = 30.125f;
    base.LetraEmisionesTotales = "C";
    base.FinalCalef[0] = 20;
    base.FinalRefrig[0] = 4;
    base.FinalACS[0] = 8;
    Recinto* primera = edificio->GetRecinto(0);
    primera->DemandaCalefaccion[1] = -0.5f;
    primera->DemandaRefrigeracion[5000] = 1.25f;
    registro.Clear();
    Valores& muro = registro.Add("0-Muro1N");
    muro.Grupo = "Opacos";
    muro.Valor[1] = -200;
    Valores& aire = registro.Add("0-Ventilacion");
    aire.Grupo = "Ventilacion";
    aire.Valor[1] = -300;
    aire.Valor[5000] = 400;
  }
  edificio->GetCalculo()->SetBaseCalculo(base);
}

class BateriaTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    Vecinos().AbreProyecto = LectorDePrueba;
    Vecinos().Calcula = CalculoDePrueba;
    lote_ = carpeta_ / "lote";
    std::filesystem::create_directories(lote_);
  }
  // Batch mode, the main window on the screen.
  TForm1* ArrancaBateria(int tipo = 3) {
    Programa::Actual().Modos.RTipoCalculos = tipo;
    return ArrancaYEntra();
  }
  std::filesystem::path lote_;
};

// The missing project in the middle of the list keeps the shape of every block (title, reason,
// hyphens) and says which file and why; the blocks around it are as without it, and the closing
// box says that one project was not found.
TEST_F(BateriaTest, ABatchOverThreeProjectsWritesTheSummaryAndTheHourlyFiles) {
  TForm1* form = ArrancaBateria();
  ASSERT_TRUE(form->Button2->Visible());
  const std::string prefijo = lote_.string() + "/";
  Escribe(lote_ / "casa1.txt", "1 54.5");
  Escribe(lote_ / "bloque.txt", "2 3.5");
  Escribe(lote_ / "chalet.txt", "1 0");
  Escribe(carpeta_ / "bateria.txt", prefijo + "\r\ncasa1.txt\r\nfalta.txt\r\nbloque.txt\r\nchalet.txt\r\n");

  TestDriver::Click(form->Button2);

  EXPECT_EQ(
      driver.MessageTexts(),
      (std::vector<std::string>{"Bateria Terminada\n\nNo se encuentra 1 proyecto de la lista.\nEl resumen " +
                                prefijo + "bateria.out dice cuáles y por qué."}));
  EXPECT_EQ(driver.Messages()[0].caption, "Bateria de calculo");
  const std::string guiones(36, '-');
  const std::string resto =
      "Demanda Refri=12.25 ; Emisiones CO2 Cal=10 ; Emisiones C02 Refri=4 ; "
      "Emisiones CO2 ACS=5";
  const std::string calificacion = "Calificaci\xF3n=30.125 ; garantizada=30.625";
  const std::string referencia = "Demanda Referencia cal=99 ; Demanda Referencia Refri=1e-05";
  EXPECT_EQ(
      Lineas(lote_ / "bateria.out"),
      (std::vector<std::string>{
          "# " + prefijo + "casa1.txt :", "Demanda Calef=54.5 ; " + resto, calificacion, referencia, guiones,
          "# " + prefijo + "falta.txt :", "No se encuentra el proyecto. Fichero: " + prefijo + "falta.txt",
          guiones, "# " + prefijo + "bloque.txt :", "Demanda Calef=3.5 ; " + resto, calificacion, referencia,
          guiones, "# " + prefijo + "chalet.txt :", "Demanda Calef=0 ; " + resto, calificacion, referencia,
          guiones}));

  const std::vector<std::string> horas = Lineas(lote_ / "Hcasa1.txt");
  ASSERT_EQ(horas.size(), 8762u);
  EXPECT_EQ(horas[0], "Recinto= 0");
  EXPECT_EQ(horas[1], "DemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH");
  EXPECT_EQ(horas[2], "-500 ; 0 ; ");
  EXPECT_EQ(horas[3], "0 ; 0 ; ");
  EXPECT_EQ(horas[5001], "0 ; 1250 ; ");
  const std::vector<std::string> bloque = Lineas(lote_ / "Hbloque.txt");
  ASSERT_EQ(bloque.size(), 2u * 8762u) << "one block per zone";
  EXPECT_EQ(bloque[8762], "Recinto= 1");
  EXPECT_FALSE(std::filesystem::exists(lote_ / "Hfalta.txt")) << "a missing project has no hours";

  // Afterwards: the flags cleared, the last project's base building active and shown.
  EXPECT_EQ(form->ModoBateriaNuevo, 0);
  EXPECT_EQ(form->ModoBateriaExistente, 0);
  GestorEdifActivo& gestor = *form->GestorEdif;
  EXPECT_EQ(gestor.m_referencia, nullptr);
  EXPECT_EQ(gestor.m_activo, gestor.m_viejo);
  EXPECT_EQ(form->EEdifTitulo->Text(), prefijo + "chalet.txt");
  EXPECT_EQ(form->FicheroProyecto, prefijo + "chalet.txt");
}

// Spanish project names carry ñ and accents, and the list may have been saved in UTF-8 or in
// Windows-1252 (or with a byte-order mark): the files on disk have the names a Linux file system
// gives them (UTF-8), and every case finds them, rates them and writes their hours beside them
// under "H" + that name; the summary is Windows-1252 throughout, names included, a character the
// code page lacks written "?" and the rest of the line as it should be.
TEST_F(BateriaTest, NamesWithAccentsAreFoundWhicheverEncodingTheListIsSavedIn) {
  TForm1* form = ArrancaBateria();
  struct Caso {
    const char* como;
    std::string carpeta;    // under the test's program folder, UTF-8
    std::string proyecto;   // the file name on disk, UTF-8
    std::string lista;      // the list's bytes after the folder of the test's program folder
    std::string titulo;     // the summary's title line after that folder, Windows-1252
    bool conMarca = false;  // the list starts with UTF-8's byte-order mark
  };
  const Caso casos[] = {
      {"UTF-8", "lote", "CasaNúñez.txt",
       "/lote/\r\nCasaN\xC3\xBA\xC3\xB1"
       "ez.txt\r\n",
       "/lote/CasaN\xFA\xF1"
       "ez.txt :"},
      {"Windows-1252", "lote", "CasaNúñez.txt",
       "/lote/\r\nCasaN\xFA\xF1"
       "ez.txt\r\n",
       "/lote/CasaN\xFA\xF1"
       "ez.txt :"},
      {"UTF-8 con marca", "lote", "Peña.txt",
       "/lote/\r\nPe\xC3\xB1"
       "a.txt\r\n",
       "/lote/Pe\xF1"
       "a.txt :",
       true},
      {"carpeta con tilde, UTF-8", "Año2024", "Begoña.txt",
       "/A\xC3\xB1o2024/ Bego\xC3\xB1"
       "a.txt",
       "/A\xF1o2024/Bego\xF1"
       "a.txt :"},
      {"carpeta con tilde, Windows-1252", "Año2024", "Begoña.txt",
       "/A\xF1o2024/ Bego\xF1"
       "a.txt",
       "/A\xF1o2024/Bego\xF1"
       "a.txt :"},
      {"fuera de Windows-1252", "lote", "Łódź.txt",
       "/lote/ \xC5\x81\xC3\xB3"
       "d\xC5\xBA.txt",
       "/lote/?\xF3"
       "d?.txt :"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.como);
    driver.ClearMessages();
    const std::filesystem::path carpeta = carpeta_ / caso.carpeta;
    std::filesystem::create_directories(carpeta);
    std::filesystem::remove(carpeta / "bateria.out");
    Escribe(carpeta / caso.proyecto, "1 54.5");
    Escribe(carpeta_ / "bateria.txt", (caso.conMarca ? "\xEF\xBB\xBF" : "") + carpeta_.string() + caso.lista);

    TestDriver::Click(form->Button2);

    EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
    const std::vector<std::string> resumen = Lineas(carpeta / "bateria.out");
    ASSERT_EQ(resumen.size(), 5u);
    EXPECT_EQ(resumen[0], "# " + carpeta_.string() + caso.titulo);
    EXPECT_EQ(resumen[1].rfind("Demanda Calef=54.5 ;", 0), 0u) << resumen[1];
    EXPECT_EQ(resumen[2], "Calificaci\xF3n=30.125 ; garantizada=30.625");
    EXPECT_EQ(Lineas(carpeta / ("H" + caso.proyecto)).size(), 8762u) << "the hours beside the project";
    // Nothing else was written beside them: no file under the list's own bytes.
    int ficheros = 0;
    for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(carpeta)) ++ficheros;
    EXPECT_EQ(ficheros, 3) << "the project, its hours and the summary";
    EXPECT_EQ(form->EEdifTitulo->Text(), (carpeta / caso.proyecto).string()) << "shown as UTF-8";
    std::filesystem::remove_all(carpeta);
  }
}

TEST_F(BateriaTest, AListWithOnlyThePrefixWritesNoSummary) {
  TForm1* form = ArrancaBateria(4);
  Escribe(carpeta_ / "bateria.txt", lote_.string() + "/\r\n");
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  EXPECT_FALSE(std::filesystem::exists(lote_ / "bateria.out"));
  EXPECT_EQ(form->ModoBateriaExistente, 0);
}

TEST_F(BateriaTest, AMissingListIsReportedAndTheFlagsCleared) {
  TForm1* form = ArrancaBateria();
  TestDriver::Click(form->Button2);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].text, "No se pudo abrir Bateria.txt");
  EXPECT_EQ(driver.Messages()[0].caption, "Bateria de calculo");
  EXPECT_EQ(form->ModoBateriaNuevo, 0);
  EXPECT_EQ(form->ModoBateriaExistente, 0);
}

// A summary that cannot be written (a folder of its name) is listed as a failure, with why; an
// hourly file's name held by a folder is listed apart, as left on purpose with why. Without a
// summary to say which, the closing box names the projects not found and those that could not be
// read.
TEST_F(BateriaTest, FilesThatCouldNotBeWrittenAreListedBeforeTheEnd) {
  TForm1* form = ArrancaBateria();
  Escribe(lote_ / "casa1.txt", "1 54.5");
  Escribe(lote_ / "roto.txt", "esto no es un proyecto");
  Escribe(lote_ / "roto2.txt", "tampoco");
  std::filesystem::create_directories(lote_ / "bateria.out");  // a folder where the file should be
  std::filesystem::create_directories(lote_ / "Hcasa1.txt");
  const std::string l = lote_.string();
  Escribe(carpeta_ / "bateria.txt", l + "/ casa1.txt roto.txt falta.txt roto2.txt");
  TestDriver::Click(form->Button2);
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages()[0].text, "No se pudieron escribir estos ficheros de resultados:\n" + l +
                                           "/bateria.out: es una carpeta, no un fichero.\n\n"
                                           "La batería ha dejado como estaban estos ficheros, sin escribir en "
                                           "ellos las horas de sus proyectos:\n" +
                                           l + "/Hcasa1.txt: con ese nombre hay una carpeta.");
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(driver.Messages()[1].text, "Bateria Terminada\n\nNo se encuentra 1 proyecto de la lista:\n" + l +
                                           "/falta.txt\nNo se han podido abrir 2 proyectos de la lista:\n" + l +
                                           "/roto.txt\n" + l + "/roto2.txt");
  EXPECT_EQ(driver.Messages()[1].flags, MB_OK | MB_ICONWARNING);

  // Only files left on purpose: no failure, the box says so.
  std::filesystem::remove(lote_ / "bateria.out");
  Escribe(carpeta_ / "bateria.txt", l + "/ casa1.txt");
  driver.ClearMessages();
  TestDriver::Click(form->Button2);
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages()[0].text,
            "La batería ha dejado como estaban estos ficheros, sin escribir en ellos las horas de sus "
            "proyectos:\n" +
                l + "/Hcasa1.txt: con ese nombre hay una carpeta.");
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(driver.Messages()[1].text, "Bateria Terminada");
}

// A folder of projects the user may read but not write (a colleague's share, a folder kept
// read-only): the projects are rated, and the box lists the summary and each hourly file with the
// reason they were not written, as a save that fails says it.
TEST_F(BateriaTest, ResultFilesThatCannotBeWrittenAreListedWithTheReason) {
  TForm1* form = ArrancaBateria();
  Escribe(lote_ / "casa1.txt", "1 54.5");
  Escribe(lote_ / "casa2.txt", "2 7");
  const std::string l = lote_.string();
  Escribe(carpeta_ / "bateria.txt", l + "/ casa1.txt casa2.txt");
  std::filesystem::permissions(lote_,
                               std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  {
    const SinPermisosDeAdministrador comoUnUsuario;
    TestDriver::Click(form->Button2);
  }
  std::filesystem::permissions(lote_, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  const std::string motivo = ": no tiene permiso para acceder al fichero o a la carpeta.";
  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{"No se pudieron escribir estos ficheros de resultados:\n" + l +
                                          "/bateria.out" + motivo + "\n" + l + "/Hcasa1.txt" + motivo + "\n" +
                                          l + "/Hcasa2.txt" + motivo,
                                      "Bateria Terminada"}));
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONWARNING);
  EXPECT_FALSE(std::filesystem::exists(lote_ / "bateria.out"));
}

TEST_F(BateriaTest, AFailedCalculationStillClearsTheFlagsAndShowsTheBaseBuilding) {
  TForm1* form = ArrancaBateria();
  Escribe(lote_ / "casa1.txt", "1 54.5");
  Escribe(carpeta_ / "bateria.txt", lote_.string() + "/ casa1.txt");
  Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {
    throw std::runtime_error("Tabla corta");
  };
  TestDriver::Click(form->Button2);
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Tabla corta."})) << "the exception box";
  EXPECT_EQ(form->ModoBateriaNuevo, 0);
  EXPECT_EQ(form->ModoBateriaExistente, 0);
  EXPECT_EQ(form->GestorEdif->m_activo, form->GestorEdif->m_viejo);
}

TEST_F(BateriaTest, AProjectTheReaderRefusesIsWrittenWithItsReasonAndTheRunGoesOn) {
  TForm1* form = ArrancaBateria();
  const std::string prefijo = lote_.string() + "/";
  Escribe(lote_ / "casa1.txt", "1 54.5");
  Escribe(lote_ / "roto.txt", "esto no es un proyecto");
  Escribe(lote_ / "chalet.txt", "2 7");
  Escribe(lote_ / "roto2.txt", "tampoco");
  // The hours of an earlier run, when the project still read.
  Escribe(lote_ / "Hroto2.txt", "Recinto= 0");
  Escribe(carpeta_ / "bateria.txt", prefijo + " casa1.txt roto.txt chalet.txt roto2.txt");
  TestDriver::Click(form->Button2);

  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{"Bateria Terminada\n\nNo se han podido abrir 2 proyectos de la lista.\n"
                                      "El resumen " +
                                      prefijo + "bateria.out dice cuáles y por qué."}))
      << "no box stops the run; the last one counts the projects not read";
  const std::vector<std::string> resumen = Lineas(lote_ / "bateria.out");
  ASSERT_EQ(resumen.size(), 5u + 3u + 5u + 3u);
  EXPECT_EQ(resumen[0], "# " + prefijo + "casa1.txt :");
  const std::string guiones(36, '-');
  // The reader's reason, one line, in the file's Windows-1252.
  const std::vector<std::string> roto(resumen.begin() + 5, resumen.begin() + 8);
  EXPECT_EQ(roto, (std::vector<std::string>{"# " + prefijo + "roto.txt :",
                                            "No se ha podido abrir el proyecto. Fichero: " + prefijo +
                                                "roto.txt. L\xEDnea 1: no es un proyecto.",
                                            guiones}));
  EXPECT_EQ(resumen[8], "# " + prefijo + "chalet.txt :");
  EXPECT_EQ(resumen[9].rfind("Demanda Calef=7 ;", 0), 0u) << resumen[9];
  EXPECT_EQ(resumen[13], "# " + prefijo + "roto2.txt :");
  EXPECT_EQ(resumen[15], guiones);
  // A project that was not read has no hourly file, not even an empty one or an old one.
  EXPECT_FALSE(std::filesystem::exists(lote_ / "Hroto.txt"));
  EXPECT_FALSE(std::filesystem::exists(lote_ / "Hroto2.txt"));
  EXPECT_EQ(Lineas(lote_ / "Hchalet.txt").size(), 2u * 8762u);

  // Shown: the base building of the last project read, with its calculation object.
  Edificio* mostrado = form->GestorEdif->m_activo;
  EXPECT_EQ(mostrado, form->GestorEdif->m_viejo);
  EXPECT_NE(mostrado->GetCalculo(), nullptr);
  EXPECT_EQ(form->EEdifTitulo->Text(), prefijo + "chalet.txt");
  EXPECT_EQ(form->GestorEdif->m_referencia, nullptr);
}

TEST_F(BateriaTest, WhenNoProjectReadsTheStartBuildingStaysWithItsCalculation) {
  TForm1* form = ArrancaBateria();
  Edificio* inicial = Activo();
  Escribe(lote_ / "roto.txt", "esto no es un proyecto");
  Escribe(carpeta_ / "bateria.txt", lote_.string() + "/ roto.txt");
  TestDriver::Click(form->Button2);
  ASSERT_EQ(driver.MessageTexts().size(), 1u);
  EXPECT_EQ(
      driver.MessageTexts()[0].rfind("Bateria Terminada\n\nNo se ha podido abrir 1 proyecto de la lista.", 0),
      0u)
      << driver.MessageTexts()[0];
  EXPECT_EQ(Activo(), inicial);
  EXPECT_NE(Activo()->GetCalculo(), nullptr);
  // The boxes are the user's again after the run.
  MessageBox("Después", "Atención", MB_OK);
  EXPECT_EQ(driver.MessageTexts().back(), "Después");
}

// ---- linked runs ----------------------------------------------------------------------------

class IntegradoTest : public BateriaTest {
 protected:
  void SetUp() override {
    BateriaTest::SetUp();
    TForm1::InstalacionIntegradaConfigurada = 1;
  }
  std::filesystem::path Salida(const char* nombre) { return carpeta_ / "proyectos" / nombre; }
};

TEST_F(IntegradoTest, TheCertificationRunWritesItsItemsAndEndsWithoutAQuestion) {
  Escribe(carpeta_ / "proyectos" / "Entrada.txt", "1 54.5");
  OpcionIntegracion = "OpcionCertificacion";
  TForm1* form = ArrancaBien();
  EXPECT_TRUE(form->ModoIntegrado);
  EXPECT_EQ(form->AliasBaseDatos, "TALVO_PKN");
  EXPECT_TRUE(form->Image7->Picture().Empty()) << "no splash pictures in the linked installation";
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(Programa::Actual().Modos.ModoOficial, 1);
  EXPECT_EQ(Programa::Actual().Modos.ModoHE1General, 1);

  const std::vector<std::string> lineas = Lineas(Salida("SalidaCertificacion.txt"));
  ASSERT_EQ(lineas.size(), 53u);
  EXPECT_EQ(lineas[0], "Calificacion (letra)");
  EXPECT_EQ(lineas[1], "C");
  EXPECT_EQ(lineas[3], "30.125");
  EXPECT_EQ(lineas[37], lineas[3]) << "items 2 and 19 carry the same number";
  EXPECT_EQ(lineas[4], "Demanda Calef (kWh/m2ano)");
  EXPECT_EQ(lineas[5], "54.5");
  EXPECT_EQ(lineas[7], "5450") << "times the building's 100 m2";
  EXPECT_EQ(lineas[14], "Consumo Energia Final Calef (kWh/m2)");
  EXPECT_EQ(lineas[15], "2000");
  // The split: heating hour 1 (wall -200, air -300: SH -5, FH -2) gives walls 4, air 6; cooling
  // hour 5000 (air 400: SC 4, FC 1) gives air 4; T = air 10 + walls 4 + hot water 5 = 19.
  const std::vector<std::string> reparto(lineas.begin() + 40, lineas.begin() + 52);
  EXPECT_EQ(reparto,
            (std::vector<std::string>{"Porcentaje Ventilacion", "52.6316", "Porcentaje Semitransparentes",
                                      "0", "Porcentaje Opacos", "21.0526", "Porcentaje ACS", "26.3158",
                                      "Porcentaje Carga Interna", "0", "Porcentaje Puentes T", "0"}));
  EXPECT_EQ(lineas[52], std::string(36, '-'));

  // The window then closes as soon as it is shown, without the save question.
  form->Show();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(driver.Messages().empty());
}

// The totals are the per-m2 figures times the building's floor: two zones of 100 m2 make 200.
TEST_F(IntegradoTest, TheCertificationRunsTotalsUseTheFloorOfEveryZone) {
  Escribe(carpeta_ / "proyectos" / "Entrada.txt", "2 54.5");
  OpcionIntegracion = "OpcionCertificacion";
  ArrancaBien();
  const std::vector<std::string> lineas = Lineas(Salida("SalidaCertificacion.txt"));
  ASSERT_EQ(lineas.size(), 53u);
  EXPECT_EQ(lineas[6], "Demanda Calef (kWh/ano)");
  EXPECT_EQ(lineas[7], "10900");
  EXPECT_EQ(lineas[15], "4000") << "final heating energy, 20 kWh/m2";
  EXPECT_EQ(lineas[39], "6025") << "total CO2, 30.125 kg/m2";
}

TEST_F(IntegradoTest, TheAnalysisRunWritesThreeBlocksOfTheStudysTexts) {
  Escribe(carpeta_ / "proyectos" / "Entrada.txt", "1 54.5");
  std::vector<std::string> estudios;
  Vecinos().EstudioMejoras = [&](const std::string& modo) {
    estudios.push_back(modo);
    EstudioModificaciones estudio;
    estudio.Valores2[1] = 80;
    estudio.Valores2[8] = 72;
    estudio.Valores4[38] = 21.25f;
    estudio.Textos1[8] = "D";
    Form1->GestorEdif->m_activo->SetEstudioModificaciones(estudio);
  };
  OpcionIntegracion = "OpcionAnalisis";
  ArrancaBien();
  EXPECT_EQ(estudios, (std::vector<std::string>{"TodoDemanda"}));
  const std::vector<std::string> lineas = Lineas(Salida("SalidaAnalisis.txt"));
  ASSERT_EQ(lineas.size(), 199u);
  EXPECT_EQ(lineas[0], "% ahorro energia final muros +10mm");
  EXPECT_EQ(lineas[1], "-10,00");
  EXPECT_EQ(lineas[66], "Valor Emisiones kCO2/m2 a\xF1o muros +10mm");
  EXPECT_EQ(lineas[130], "Valor Emisiones kCO2/m2 a\xF1o SOL9") << "the windows' last measure";
  EXPECT_EQ(lineas[131], "21,3");
  EXPECT_EQ(lineas[133], "D");
  EXPECT_EQ(lineas[196], "Letra Emisiones kCO2/m2 a\xF1o SOL9");
  EXPECT_EQ(lineas[197], "");
  EXPECT_EQ(lineas[198], std::string(36, '-'));
}

TEST_F(IntegradoTest, TheProgramsStudyRunsTheSingleEnvelopeMeasuresOnTheActiveBuilding) {
  Escribe(carpeta_ / "proyectos" / "Entrada.txt", "1 54.5");
  Vecinos().Calcula = VecinosDelPrograma().Calcula;
  // The record marked before the program's study, to see which cases it writes.
  Vecinos().EstudioMejoras = [](const std::string& modo) {
    Edificio* edificio = Form1->GestorEdif->m_activo;
    EstudioModificaciones marcado;
    for (float& v : marcado.Valores1) v = -1;
    edificio->SetEstudioModificaciones(marcado);
    VecinosDelPrograma().EstudioMejoras(modo);
  };
  OpcionIntegracion = "OpcionAnalisis";
  ArrancaBien();
  const Edificio* edificio = Form1->GestorEdif->m_activo;
  const EstudioModificaciones estudio = edificio->GetEstudioModificaciones();
  EXPECT_EQ(estudio.Valores1[0], -1);
  for (int caso = 1; caso <= 59; ++caso) EXPECT_NE(estudio.Valores1[caso], -1) << caso;
  for (int caso = 60; caso <= 285; ++caso) EXPECT_EQ(estudio.Valores1[caso], -1) << caso;
  EXPECT_NE(estudio.Valores1[286], -1);
  const BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
  EXPECT_EQ(base.RAdicionalMuros, 0);
  EXPECT_EQ(base.UVidrioMejora, 0);
  EXPECT_EQ(base.SistemaCalef, "Normales");
  EXPECT_EQ(Lineas(Salida("SalidaAnalisis.txt")).back(), std::string(36, '-'));
}

TEST_F(IntegradoTest, WithoutInputTheOutputLacksItsClosingLineAndOtherOptionsWriteNothing) {
  OpcionIntegracion = "OpcionCertificacion";
  ArrancaBien();
  EXPECT_TRUE(std::filesystem::exists(Salida("SalidaCertificacion.txt")));
  EXPECT_EQ(std::filesystem::file_size(Salida("SalidaCertificacion.txt")), 0u);
  EXPECT_TRUE(driver.Messages().empty()) << "nobody is at the screen";
  Application->DestroyForms();

  Escribe(carpeta_ / "proyectos" / "Entrada.txt", "1 54.5");
  OpcionIntegracion = "opcioncertificacion";
  std::filesystem::remove(Salida("SalidaCertificacion.txt"));
  ArrancaBien();
  EXPECT_FALSE(std::filesystem::exists(Salida("SalidaCertificacion.txt"))) << "the option compares with case";
  EXPECT_FALSE(std::filesystem::exists(Salida("SalidaAnalisis.txt")));
}

}  // namespace
