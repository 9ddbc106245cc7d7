// The batch and the files around it, with the program's own reader and calculation: it writes,
// replaces and removes only its own files, refuses at once what never ends, takes the folder and
// the names a save gives (blanks, accents, either encoding) and writes nothing outside the folder.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "Form1Prueba.h"
#include "core/model/Recinto.h"
#include "core/platform/text/Cp1252.h"
#include "core/project/EscritorProyecto.h"

namespace {

namespace fs = std::filesystem;

class BateriaFicherosTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
    form_ = ArrancaYEntra();
    AnadeServicio(Activo(), "Si", "No", "ACS");
    // The window starts on a project opened as it is on disk: a run asks before it replaces a
    // project with changes that were not saved, which these tests are not about.
    const fs::path inicio = carpeta_ / "inicio" / "inicio.txt";
    Guarda(inicio);
    driver.AnswerMessages({IDNO});
    driver.AnswerFile(inicio.string());
    TestDriver::Click(form_->SBAbrir);
    ASSERT_EQ(Form1->GestorEdif->RutaProyecto, inicio.string());
    driver.ClearMessages();
  }
  // A sound project, saved by the program's writer.
  void Guarda(const fs::path& ruta) {
    fs::create_directories(ruta.parent_path());
    std::string error;
    ASSERT_TRUE(WriteProyecto(*Activo(), ruta.string(), TDate{2026, 12, 12}, error)) << error;
  }
  void Lanza(const std::string& lista) {
    driver.ClearMessages();
    Escribe(carpeta_ / "bateria.txt", lista);
    TestDriver::Click(form_->Button2);
  }
  // Every entry under `carpeta` with its bytes (what is not a file by its kind), to see what a run
  // changed.
  static std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
    std::map<std::string, std::string> contenido;
    for (const auto& entrada : fs::recursive_directory_iterator(carpeta)) {
      const std::string nombre = fs::relative(entrada.path(), carpeta).string();
      if (entrada.is_symlink()) {
        contenido[nombre] = "<enlace> " + fs::read_symlink(entrada.path()).string();
      } else if (entrada.is_regular_file()) {
        contenido[nombre] = Lee(entrada.path());
      } else {
        contenido[nombre] = "<" + std::to_string(static_cast<int>(entrada.status().type())) + ">";
      }
    }
    return contenido;
  }
  // The summary's block of the project whose title names `nombre`: its lines up to the hyphens.
  static std::vector<std::string> Bloque(const std::vector<std::string>& resumen, const std::string& nombre) {
    for (size_t i = 0; i < resumen.size(); ++i) {
      if (resumen[i].starts_with("# ") && resumen[i].ends_with(nombre + " :")) {
        std::vector<std::string> bloque;
        for (size_t j = i; j < resumen.size() && resumen[j] != std::string(36, '-'); ++j)
          bloque.push_back(resumen[j]);
        return bloque;
      }
    }
    return {};
  }
  static bool Calificado(const std::vector<std::string>& bloque) {
    return bloque.size() == 4 && bloque[2].starts_with("Calificaci\xF3n=");
  }
  TForm1* form_ = nullptr;
};

// A folder holding "Hfalta.txt" (a text of the certifier's) and a project "Hcasa1.txt", while the
// list names a missing "falta.txt" and a sound "casa1.txt": both files stay byte for byte, the
// project's block says its hours were not written and why, the closing boxes list it; the hourly
// file of an earlier run is replaced, and one of a project now missing removed.
TEST_F(BateriaFicherosTest, TheBatchLeavesEveryFileItDidNotWrite) {
  const fs::path lote = carpeta_ / "lote";
  Guarda(lote / "casa1.txt");
  Guarda(lote / "casa2.txt");
  Guarda(lote / "Hcasa1.txt");  // a certifier's project whose name the hours of casa1.txt would take
  Escribe(lote / "Hfalta.txt", "Notas de la obra: no borrar.\r\n");
  const std::string antiguo = "Recinto= 0\r\nDemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH\r\n1 ; 2 ; \r\n";
  Escribe(lote / "Hcasa2.txt", antiguo);  // the hours of an earlier run
  Escribe(lote / "Hperdido.txt", antiguo);
  const std::string proyecto = Lee(lote / "Hcasa1.txt");
  const std::string prefijo = lote.string() + "/";

  Lanza(prefijo + "\r\nfalta.txt\r\ncasa1.txt\r\ncasa2.txt\r\nperdido.txt\r\n");

  EXPECT_EQ(Lee(lote / "Hfalta.txt"), "Notas de la obra: no borrar.\r\n");
  EXPECT_EQ(Lee(lote / "Hcasa1.txt"), proyecto);
  const std::vector<std::string> casa1 = Bloque(Lineas(lote / "bateria.out"), "casa1.txt");
  ASSERT_EQ(casa1.size(), 5u);
  EXPECT_TRUE(casa1[2].starts_with("Calificaci\xF3n=")) << "the project is rated all the same";
  EXPECT_EQ(casa1[4],
            "No se ha escrito el fichero horario " + prefijo +
                "Hcasa1.txt: con ese nombre hay un fichero que no es un fichero horario escrito por la "
                "bater\xED"
                "a; se deja como est\xE1.");
  EXPECT_EQ(Bloque(Lineas(lote / "bateria.out"), "falta.txt"),
            (std::vector<std::string>{"# " + prefijo + "falta.txt :",
                                      "No se encuentra el proyecto. Fichero: " + prefijo + "falta.txt"}));
  const std::vector<std::string> horas = Lineas(lote / "Hcasa2.txt");
  ASSERT_EQ(horas.size(), 8762u) << "the earlier run's hours replaced";
  EXPECT_EQ(horas[1], "DemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH");
  EXPECT_FALSE(fs::exists(lote / "Hperdido.txt")) << "an earlier run's hours of a project now missing";
  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{
                "La batería ha dejado como estaban estos ficheros, sin escribir en ellos las horas de sus "
                "proyectos:\n" +
                    prefijo +
                    "Hcasa1.txt: con ese nombre hay un fichero que no es un fichero horario escrito por "
                    "la batería.",
                "Bateria Terminada\n\nNo se encuentran 2 proyectos de la lista.\nEl resumen " + prefijo +
                    "bateria.out dice cuáles y por qué."}));
  for (const auto& entrada : fs::directory_iterator(lote))
    EXPECT_EQ(entrada.path().string().find(".talvo-"), std::string::npos) << "no temporary file left";
}

// Copies a certifier made by hand beside the projects and their hourly files, named like a
// temporary file ("Hp15.txt.tmp-backup", "p16.txt.tmp-copia1"), and a certifier's notes under an
// hourly file's name ("HCasa Núñez.txt"), stay byte for byte; the hidden temporary files a run
// killed while writing left are removed. The closing box tells the notes apart from a failure.
TEST_F(BateriaFicherosTest, ACertifiersCopiesBesideTheProjectsStay) {
  const fs::path lote = carpeta_ / "lote";
  Guarda(lote / "p15.txt");
  Guarda(lote / "p16.txt");
  Guarda(lote / "Casa Núñez.txt");
  const std::string antiguo = "Recinto= 0\r\nDemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH\r\n1 ; 2 ; \r\n";
  Escribe(lote / "Hp15.txt", antiguo);  // the hours of an earlier run
  const std::vector<std::string> copias = {
      "Hp15.txt.tmp-backup", "p16.txt.tmp-copia1",   "Hp15.txt.tmp-abc123", "p15.txt.tmp-viejo1",
      "Hp16.txt.tmp-2024v1", "p16_M.txt.tmp-viejo1", "HCasa Núñez.txt"};
  for (const std::string& copia : copias) Escribe(lote / copia, "Copia de " + copia + "\r\n");
  // What runs and saves cut short leave: hourly files and a project file begun.
  for (const char* resto : {".Hp15.txt.talvo-Ab12Cd", ".HCasa Núñez.txt.talvo-x1y2z3"})
    Escribe(lote / resto, "Recinto= 0\r\n");
  Escribe(lote / ".p16.txt.talvo-000000", "*[S] Version\r\nTALVO v2.0\r\n");
  const std::string prefijo = lote.string() + "/";

  Lanza(prefijo + "\r\np15.txt\r\np16.txt\r\nCasa Núñez.txt\r\n");

  for (const std::string& copia : copias) EXPECT_EQ(Lee(lote / copia), "Copia de " + copia + "\r\n") << copia;
  EXPECT_EQ(Lineas(lote / "Hp15.txt").size(), 8762u);
  EXPECT_EQ(Lineas(lote / "Hp16.txt").size(), 8762u);
  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  for (const char* proyecto : {"p15.txt", "p16.txt"})
    EXPECT_TRUE(Calificado(Bloque(resumen, proyecto))) << proyecto;
  const std::vector<std::string> casa = Bloque(resumen, Utf8ToCp1252("Casa Núñez.txt"));
  ASSERT_EQ(casa.size(), 5u);
  EXPECT_EQ(casa[4],
            Utf8ToCp1252("No se ha escrito el fichero horario " + prefijo +
                         "HCasa Núñez.txt: con ese nombre hay un fichero que no es un fichero horario "
                         "escrito por la batería; se deja como está."));
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages()[0].text,
            "La batería ha dejado como estaban estos ficheros, sin escribir en ellos las horas de sus "
            "proyectos:\n" +
                prefijo +
                "HCasa Núñez.txt: con ese nombre hay un fichero que no es un fichero horario escrito por la "
                "batería.");
  EXPECT_EQ(driver.Messages()[0].flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(driver.Messages()[1].text, "Bateria Terminada");
  std::vector<std::string> ocultos;
  for (const auto& entrada : fs::directory_iterator(lote))
    if (entrada.path().filename().string().starts_with("."))
      ocultos.push_back(entrada.path().filename().string());
  EXPECT_EQ(ocultos, std::vector<std::string>{}) << "the temporary files of a run cut short are gone";
}

// A "bateria.out" that no batch wrote (a certifier's notes, a link) stops the run before it
// writes anything; one of an earlier run is replaced.
TEST_F(BateriaFicherosTest, ASummaryNameHeldByAnotherFileStopsTheRunBeforeItWritesAnything) {
  const fs::path lote = carpeta_ / "lote";
  Guarda(lote / "casa1.txt");
  const std::string prefijo = lote.string() + "/";
  struct Caso {
    const char* como;
    std::function<void()> prepara;
    const char* motivo;
  };
  const Caso casos[] = {
      {"notas", [&] { Escribe(lote / "bateria.out", "Notas\r\n"); },
       "con ese nombre hay un fichero que no es un resumen escrito por la batería"},
      {"enlace", [&] { fs::create_symlink(lote / "casa1.txt", lote / "bateria.out"); },
       "con ese nombre hay un enlace simbólico que lleva a un fichero que no es un resumen escrito por la "
       "batería"},
      {"tubería", [&] { ASSERT_EQ(::mkfifo((lote / "bateria.out").c_str(), 0644), 0); },
       "con ese nombre hay algo que no es un fichero"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.como);
    fs::remove(lote / "bateria.out");
    caso.prepara();
    const auto antes = Contenido(carpeta_ / "lote");
    Lanza(prefijo + "\r\ncasa1.txt\r\n");
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{"La batería escribe su resumen en " + prefijo + "bateria.out, y " +
                                        caso.motivo +
                                        ". La batería no lo sobrescribe: cámbielo de nombre o de carpeta y "
                                        "vuelva a lanzarla. No se ha calculado nada."}));
    EXPECT_EQ(Contenido(carpeta_ / "lote"), antes);
    EXPECT_EQ(form_->ModoBateriaExistente, 0);
  }
  fs::remove(lote / "bateria.out");
  Escribe(lote / "bateria.out", "# " + prefijo + "viejo.txt :\r\n");  // an earlier run's
  Lanza(prefijo + "\r\ncasa1.txt\r\n");
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  EXPECT_EQ(Lineas(lote / "bateria.out")[0], "# " + prefijo + "casa1.txt :");
}

// The results kept in a synced folder behind links: the hourly files and the summary that links
// lead to are written there (an earlier run's replaced, a new one made where a link leads to
// nothing yet, one of a project now missing removed) and the links stay; a link to a project is
// left as it is, saying why.
TEST_F(BateriaFicherosTest, ResultsBehindLinksAreWrittenWhereTheLinksLeadAndTheLinksStay) {
  const fs::path lote = carpeta_ / "lote", nube = carpeta_ / "nube";
  for (const char* proyecto : {"casa1.txt", "casa2.txt", "casa3.txt"}) Guarda(lote / proyecto);
  fs::create_directories(nube);
  const std::string antiguo = "Recinto= 0\r\nDemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH\r\n1 ; 2 ; \r\n";
  Escribe(nube / "Hcasa1.txt", antiguo);
  Escribe(nube / "Hperdido.txt", antiguo);
  Escribe(nube / "bateria.out", "# /p/viejo.txt :\r\n");
  fs::create_symlink(nube / "Hcasa1.txt", lote / "Hcasa1.txt");
  fs::create_symlink("../nube/Hcasa2.txt", lote / "Hcasa2.txt");
  fs::create_symlink("casa1.txt", lote / "Hcasa3.txt");
  fs::create_symlink(nube / "Hperdido.txt", lote / "Hperdido.txt");
  fs::create_symlink(nube / "bateria.out", lote / "bateria.out");
  const std::string proyecto = Lee(lote / "casa1.txt");
  const auto enlaces = [&] {
    std::map<std::string, std::string> e;
    for (const auto& entrada : fs::directory_iterator(lote))
      if (entrada.is_symlink()) e[entrada.path().filename()] = fs::read_symlink(entrada.path());
    return e;
  };
  const auto antes = enlaces();
  const std::string prefijo = lote.string() + "/";

  Lanza(prefijo + "\r\ncasa1.txt\r\ncasa2.txt\r\ncasa3.txt\r\nperdido.txt\r\n");

  EXPECT_EQ(enlaces(), antes);
  EXPECT_EQ(Lineas(nube / "Hcasa1.txt").size(), 8762u);
  EXPECT_EQ(Lineas(nube / "Hcasa2.txt").size(), 8762u);
  EXPECT_FALSE(fs::exists(nube / "Hperdido.txt")) << "an earlier run's hours of a project now missing";
  EXPECT_EQ(Lee(lote / "casa1.txt"), proyecto);
  const std::vector<std::string> resumen = Lineas(nube / "bateria.out");
  ASSERT_FALSE(resumen.empty());
  EXPECT_EQ(resumen[0], "# " + prefijo + "casa1.txt :");
  for (const char* rated : {"casa1.txt", "casa2.txt"})
    EXPECT_TRUE(Calificado(Bloque(resumen, rated))) << rated;
  const std::string dejado =
      prefijo +
      "Hcasa3.txt: con ese nombre hay un enlace simbólico que lleva a un fichero que no "
      "es un fichero horario escrito por la batería";
  const std::vector<std::string> casa3 = Bloque(resumen, "casa3.txt");
  ASSERT_EQ(casa3.size(), 5u);
  EXPECT_EQ(casa3[4], Utf8ToCp1252("No se ha escrito el fichero horario " + dejado + "; se deja como está."));
  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{
                "La batería ha dejado como estaban estos ficheros, sin escribir en ellos las horas de sus "
                "proyectos:\n" +
                    dejado + ".",
                "Bateria Terminada\n\nNo se encuentra 1 proyecto de la lista.\nEl resumen " + prefijo +
                    "bateria.out dice cuáles y por qué."}));
  for (const fs::path& carpeta : {lote, nube})
    for (const auto& entrada : fs::directory_iterator(carpeta))
      EXPECT_FALSE(entrada.path().filename().string().starts_with(".")) << entrada.path();
}

// "/dev/zero" under a listed name, a named pipe, a huge file that is no project and a folder,
// listed before a sound project: each is refused at once, named with its reason; the run ends
// and rates the sound project.
TEST_F(BateriaFicherosTest, AFileThatNeverEndsIsRefusedAtOnceAndTheRunGoesOn) {
  const fs::path lote = carpeta_ / "lote";
  Guarda(lote / "casa1.txt");
  fs::create_symlink("/dev/zero", lote / "cero.txt");
  ASSERT_EQ(::mkfifo((lote / "tuberia.txt").c_str(), 0644), 0);
  std::ofstream(lote / "video.txt").close();
  fs::resize_file(lote / "video.txt", std::uintmax_t{4} << 30);  // 4 GB, sparse
  fs::create_directories(lote / "carpeta.txt");
  const std::string prefijo = lote.string() + "/";

  const auto inicio = std::chrono::steady_clock::now();
  Lanza(prefijo + "\r\ncero.txt\r\ntuberia.txt\r\nvideo.txt\r\ncarpeta.txt\r\ncasa1.txt\r\n");
  const auto segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_LT(segundos, 60) << "a safety net against a hang, not a speed target";

  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  const struct {
    const char* nombre;
    const char* motivo;
  } refusados[] = {{"cero.txt", "es un dispositivo, no un fichero"},
                   {"tuberia.txt",
                    "es una tuber\xED"
                    "a con nombre (FIFO), no un fichero"},
                   {"video.txt", "ocupa 4096 MB, m\xE1s de los 32 MB que puede ocupar un proyecto"},
                   {"carpeta.txt", "es una carpeta, no un fichero"}};
  for (const auto& refusado : refusados) {
    const std::string ruta = prefijo + refusado.nombre;
    EXPECT_EQ(Bloque(resumen, refusado.nombre),
              (std::vector<std::string>{"# " + ruta + " :", "No se ha podido abrir el proyecto. Fichero: " +
                                                                ruta + ". No se pudo abrir el fichero " +
                                                                ruta + ": " + refusado.motivo + "."}));
    EXPECT_FALSE(fs::exists(lote / ("H" + std::string(refusado.nombre))));
  }
  EXPECT_TRUE(Calificado(Bloque(resumen, "casa1.txt"))) << resumen.back();
  EXPECT_EQ(Lineas(lote / "Hcasa1.txt").size(), 8762u);
  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{"Bateria Terminada\n\nNo se han podido abrir 4 proyectos de la lista.\n"
                                      "El resumen " +
                                      prefijo + "bateria.out dice cuáles y por qué."}));
}

// A list that is itself a pipe or a huge file is refused at once, naming it.
TEST_F(BateriaFicherosTest, AListThatNeverEndsIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((carpeta_ / "bateria.txt").c_str(), 0644), 0);
  TestDriver::Click(form_->Button2);
  EXPECT_EQ(
      driver.MessageTexts(),
      (std::vector<std::string>{"No se pudo abrir Bateria.txt\n\nNo se pudo abrir el fichero bateria.txt: es "
                                "una tubería con nombre (FIFO), no un fichero"}));
  EXPECT_EQ(form_->ModoBateriaExistente, 0);
}

// The names "Guardar" gives: a folder "Mis proyectos/" holding "Casa Peña v2.txt", listed one name
// a line, the folder with or without its final "/": rated, its summary and hours in that folder,
// nothing written beside it. A first line that names no folder is refused and nothing is written.
TEST_F(BateriaFicherosTest, AFolderAndNamesWithBlanksAreTakenWhole) {
  const fs::path obra = carpeta_ / "obra";
  const fs::path mis = obra / "Mis proyectos";
  Guarda(mis / "Casa Peña v2.txt");
  Guarda(mis / "casa1.txt");
  const std::string carpeta = mis.string();
  const struct {
    const char* como;
    std::string lista;
  } casos[] = {
      {"con la barra final", carpeta + "/\r\nCasa Pe\xC3\xB1"
                                       "a v2.txt\r\ncasa1.txt\r\n"},
      {"sin la barra final", carpeta + "\r\nCasa Pe\xC3\xB1"
                                       "a v2.txt\r\ncasa1.txt\r\n"},
      {"Windows-1252, blancos al final", carpeta + "  \r\nCasa Pe\xF1"
                                                   "a v2.txt \r\ncasa1.txt\r\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.como);
    fs::remove(mis / "bateria.out");
    Lanza(caso.lista);
    EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
    const std::vector<std::string> resumen = Lineas(mis / "bateria.out");
    const std::vector<std::string> pena = Bloque(resumen,
                                                 "Casa Pe\xF1"
                                                 "a v2.txt");
    EXPECT_TRUE(Calificado(pena)) << (resumen.empty() ? "" : resumen[0]);
    if (!pena.empty()) {
      EXPECT_EQ(pena[0], "# " + Utf8ToCp1252(carpeta) +
                             "/Casa Pe\xF1"
                             "a v2.txt :");
    }
    EXPECT_TRUE(Calificado(Bloque(resumen, "casa1.txt")));
    EXPECT_EQ(Lineas(mis / "HCasa Peña v2.txt").size(), 8762u);
    std::vector<std::string> beside;
    for (const auto& entrada : fs::directory_iterator(obra))
      beside.push_back(entrada.path().filename().string());
    EXPECT_EQ(beside, (std::vector<std::string>{"Mis proyectos"})) << "nothing written beside the folder";
  }

  const auto antes = Contenido(carpeta_);
  for (const std::string& primera : {obra.string() + "/Mis", obra.string() + "/Mis proyectos/casa1.txt"}) {
    Lanza(primera + "\r\ncasa1.txt\r\n");
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{"La primera línea de la lista bateria.txt debe ser la carpeta de los "
                                        "proyectos, y \"" +
                                        primera + "\" no es ninguna carpeta. No se ha calculado nada."}));
  }
  auto despues = Contenido(carpeta_);
  despues["bateria.txt"] = antes.at("bateria.txt");
  EXPECT_EQ(despues, antes) << "nothing written";
}

// A name that reaches out of the folder ("/../x.txt" beside a folder "H", "sub/x.txt") is read
// where it points, and its hours go to "H" + the file's own name in the list's folder: no file of
// the folder is overwritten and nothing is written outside it; a second project of the same name
// does not take the first one's hours.
TEST_F(BateriaFicherosTest, NoNameLetsTheHourlyFileLandOutsideTheFolderOrOnAnotherFile) {
  const fs::path obra = carpeta_ / "obra";
  const fs::path lote = obra / "lote";
  Guarda(obra / "x.txt");
  Guarda(lote / "x.txt");
  fs::create_directories(lote / "H");
  Activo()->GetRecinto(0)->AMUROS1 = 40;  // another building
  Guarda(lote / "sub" / "x.txt");
  const std::string proyecto = Lee(lote / "x.txt");
  const std::string prefijo = lote.string() + "/";

  DescartaEdificioDePrueba(*form_);
  Lanza(prefijo + "\r\n/../x.txt\r\nsub/x.txt\r\n");

  EXPECT_EQ(Lee(lote / "x.txt"), proyecto);
  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  EXPECT_TRUE(Calificado(Bloque(resumen, "/../x.txt")));
  const std::vector<std::string> sub = Bloque(resumen, "sub/x.txt");
  ASSERT_EQ(sub.size(), 5u);
  EXPECT_EQ(sub[4], "No se ha escrito el fichero horario " + prefijo +
                        "Hx.txt: esta misma bater\xED"
                        "a ha escrito en \xE9l las horas de otro proyecto del mismo "
                        "nombre.");
  EXPECT_EQ(Lineas(lote / "Hx.txt").size(), 8762u);
  EXPECT_EQ(
      driver.MessageTexts(),
      (std::vector<std::string>{"La batería ha dejado como estaban estos ficheros, sin escribir en ellos las "
                                "horas de sus proyectos:\n" +
                                    prefijo +
                                    "Hx.txt: esta misma batería ha escrito en él las horas de otro proyecto "
                                    "del mismo nombre.",
                                "Bateria Terminada"}));
  std::vector<std::string> enObra;
  for (const auto& entrada : fs::directory_iterator(obra))
    enObra.push_back(entrada.path().filename().string());
  std::sort(enObra.begin(), enObra.end());
  EXPECT_EQ(enObra, (std::vector<std::string>{"lote", "x.txt"}));
  EXPECT_TRUE(fs::is_empty(lote / "H"));
  EXPECT_FALSE(fs::exists(lote / "sub" / "Hx.txt"));
}

// A project copied from a Windows archive keeps its name in Windows-1252 bytes: listed in
// Windows-1252 (as written), and in UTF-8, it is rated, and its hours are named as it is.
TEST_F(BateriaFicherosTest, AFileNamedInWindows1252BytesIsRated) {
  const fs::path lote = carpeta_ / "lote";
  const std::string nombre =
      "Casa Pe\xF1"
      "a.txt";  // Windows-1252 bytes on disk
  Guarda(lote / nombre);
  const std::string prefijo = lote.string() + "/";
  for (const std::string& listado : {nombre, std::string("Casa Pe\xC3\xB1"
                                                         "a.txt")}) {
    SCOPED_TRACE(listado);
    fs::remove(lote / "bateria.out");
    fs::remove(lote / ("H" + nombre));
    Lanza(prefijo + "\r\n" + listado + "\r\n");
    EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
    const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
    EXPECT_TRUE(Calificado(Bloque(resumen, nombre)));
    EXPECT_EQ(Lineas(lote / ("H" + nombre)).size(), 8762u);
  }
}

}  // namespace
