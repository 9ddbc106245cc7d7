// The batch calculation end to end, with the program's own project files, reader and annual
// calculation on the shipped tables: three projects saved by the program, one list, one run.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Form1Prueba.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/platform/text/Cp1252.h"
#include "core/project/EscritorProyecto.h"

namespace {

class BateriaRealTest : public Form1Test {
 protected:
  // The number after "<clave>=" in a summary line.
  static double Valor(const std::string& linea, const std::string& clave) {
    const size_t i = linea.find(clave + "=");
    if (i == std::string::npos) return std::nan("");
    return std::stod(linea.substr(i + clave.size() + 1));
  }
};

TEST_F(BateriaRealTest, ThreeSavedProjectsAreCalculatedIntoTheSummaryAndHourlyFiles) {
  Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
  TForm1* form = ArrancaYEntra();
  ASSERT_TRUE(form->Button2->Visible());
  const std::filesystem::path lote = carpeta_ / "lote";
  std::filesystem::create_directories(lote);

  // Three houses of growing envelope, the last with two zones; each with hot water.
  Edificio* edificio = Activo();
  AnadeServicio(edificio, "Si", "No", "ACS");
  Recinto* zona = edificio->GetRecinto(0);
  std::string error;
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "casa1.txt").string(), TDate{2026, 12, 12}, error)) << error;
  zona->AMUROS1 = 40;
  zona->AMURON1 = 40;
  zona->ACUBIERTAH1 = 100;
  for (int slot : {0, 15}) edificio->GetComposicion(slot)->U = 0.6f;
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "casa2.txt").string(), TDate{2026, 12, 12}, error)) << error;
  DatosGenerales datos = edificio->GetDatosGenerales();
  datos.Tipologia = "2";  // tertiary: every zone is written
  edificio->SetDatosGenerales(datos);
  edificio->AddRecinto(new Recinto());
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "oficina.txt").string(), TDate{2026, 12, 12}, error)) << error;

  const std::string prefijo = lote.string() + "/";
  Escribe(carpeta_ / "bateria.txt", prefijo + "\r\ncasa1.txt\r\ncasa2.txt\r\noficina.txt\r\n");
  DescartaEdificioDePrueba(*form);
  TestDriver::Click(form->Button2);

  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  ASSERT_EQ(resumen.size(), 15u) << "five lines per project";
  const char* const nombres[] = {"casa1.txt", "casa2.txt", "oficina.txt"};
  for (int p = 0; p < 3; ++p) {
    const std::vector<std::string> bloque(resumen.begin() + 5 * p, resumen.begin() + 5 * p + 5);
    EXPECT_EQ(bloque[0], "# " + prefijo + nombres[p] + " :");
    for (const char* clave : {"Demanda Calef", "Demanda Refri", "Emisiones CO2 Cal", "Emisiones C02 Refri",
                              "Emisiones CO2 ACS"}) {
      EXPECT_TRUE(std::isfinite(Valor(bloque[1], clave))) << nombres[p] << ": " << bloque[1];
    }
    const double calificacion = Valor(bloque[2], "Calificaci\xF3n");
    EXPECT_TRUE(std::isfinite(calificacion)) << bloque[2];
    EXPECT_NEAR(Valor(bloque[2], "garantizada"), calificacion + 0.5, 1e-3) << bloque[2];
    EXPECT_TRUE(std::isfinite(Valor(bloque[3], "Demanda Referencia cal"))) << bloque[3];
    EXPECT_EQ(bloque[4], std::string(36, '-'));
  }
  // More envelope, more heating (the summary gives the year's demand per m2 as a positive figure).
  EXPECT_GT(Valor(resumen[6], "Demanda Calef"), Valor(resumen[1], "Demanda Calef"));

  for (int p = 0; p < 3; ++p) {
    const std::vector<std::string> horas = Lineas(lote / (std::string("H") + nombres[p]));
    const size_t zonas = p == 2 ? 2 : 1;
    ASSERT_EQ(horas.size(), zonas * 8762u) << nombres[p];
    EXPECT_EQ(horas[0], "Recinto= 0");
    EXPECT_EQ(horas[1], "DemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH");
    if (zonas == 2) {
      EXPECT_EQ(horas[8762], "Recinto= 1");
    }
  }
  // January needs heating in some hours (negative rows, W) and no cooling at all.
  const std::vector<std::string> horas = Lineas(lote / "Hcasa2.txt");
  int horasCalefaccion = 0;
  for (int h = 1; h <= 744; ++h) {
    std::istringstream fila(horas[1 + h]);
    double calor = 0, frio = 0;
    char separador = 0;
    fila >> calor >> separador >> frio;
    if (calor < 0) ++horasCalefaccion;
    EXPECT_EQ(frio, 0.0) << "hour " << h;
  }
  EXPECT_GT(horasCalefaccion, 100);

  EXPECT_EQ(form->ModoBateriaNuevo, 0);
  EXPECT_EQ(form->ModoBateriaExistente, 0);
  EXPECT_EQ(Activo(), form->GestorEdif->m_viejo);
}

}  // namespace

namespace {

// A project saved as "CasaNúñez.txt" (the name a Linux file system holds, UTF-8) and listed by a
// list saved in UTF-8 and by one saved in Windows-1252: both runs read and rate it, write its
// hours under "HCasaNúñez.txt", and the summary, read as Windows-1252, carries its name whole.
TEST_F(BateriaRealTest, AProjectNamedWithAccentsIsRatedWhicheverEncodingTheListIsSavedIn) {
  Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
  TForm1* form = ArrancaYEntra();
  const std::filesystem::path lote = carpeta_ / "lote";
  std::filesystem::create_directories(lote);
  Edificio* edificio = Activo();
  AnadeServicio(edificio, "Si", "No", "ACS");
  const std::filesystem::path proyecto = lote / "CasaNúñez.txt";
  std::string error;
  ASSERT_TRUE(WriteProyecto(*edificio, proyecto.string(), TDate{2026, 12, 12}, error)) << error;

  const std::string prefijo = lote.string() + "/";
  DescartaEdificioDePrueba(*form);
  const struct {
    const char* como;
    std::string nombre;  // the name's bytes in the list
  } listas[] = {{"UTF-8",
                 "CasaN\xC3\xBA\xC3\xB1"
                 "ez.txt"},
                {"Windows-1252",
                 "CasaN\xFA\xF1"
                 "ez.txt"}};
  for (const auto& lista : listas) {
    SCOPED_TRACE(lista.como);
    driver.ClearMessages();
    std::filesystem::remove(lote / "bateria.out");
    std::filesystem::remove(lote / "HCasaNúñez.txt");
    Escribe(carpeta_ / "bateria.txt", prefijo + "\r\n" + lista.nombre + "\r\n");
    TestDriver::Click(form->Button2);

    EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
    const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
    ASSERT_EQ(resumen.size(), 5u) << "a rated project's five lines";
    EXPECT_EQ(Cp1252ToUtf8(resumen[0]), "# " + prefijo + "CasaNúñez.txt :");
    const double calificacion = Valor(resumen[2], "Calificaci\xF3n");
    EXPECT_TRUE(std::isfinite(calificacion)) << resumen[2];
    EXPECT_GT(calificacion, 0) << resumen[2];
    EXPECT_EQ(Lineas(lote / "HCasaNúñez.txt").size(), 8762u);
  }
}

// A project with its envelope but no service at all, read and calculated for real: the windows
// would not show its results, and the batch gives no class either (it printed "A 0,0"), only the
// reason; the project after it is rated as usual.
TEST_F(BateriaRealTest, AProjectWithoutServicesGetsTheReasonAndNoClass) {
  Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
  TForm1* form = ArrancaYEntra();
  const std::filesystem::path lote = carpeta_ / "lote";
  std::filesystem::create_directories(lote);
  Edificio* edificio = Activo();
  Recinto* zona = edificio->GetRecinto(0);
  zona->AMUROS1 = 40;
  zona->AMURON1 = 40;
  zona->ACUBIERTAH1 = 100;
  ASSERT_EQ(edificio->GetNumSistemasResidenciales(), 0);
  std::string error;
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "sinservicios.txt").string(), TDate{2026, 12, 12}, error))
      << error;
  AnadeServicio(edificio, "Si", "No", "ACS");
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "casa.txt").string(), TDate{2026, 12, 12}, error)) << error;

  const std::string prefijo = lote.string() + "/";
  Escribe(carpeta_ / "bateria.txt", prefijo + "\r\nsinservicios.txt\r\ncasa.txt\r\n");
  DescartaEdificioDePrueba(*form);
  TestDriver::Click(form->Button2);

  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  ASSERT_EQ(resumen.size(), 3u + 5u);
  EXPECT_EQ(resumen[0], "# " + prefijo + "sinservicios.txt :");
  EXPECT_EQ(resumen[1], "No se puede calificar el edificio: no tiene ning\xFAn sistema de ACS.");
  EXPECT_EQ(resumen[2], std::string(36, '-'));
  EXPECT_EQ(resumen[3], "# " + prefijo + "casa.txt :");
  const double calificacion = Valor(resumen[5], "Calificaci\xF3n");
  EXPECT_TRUE(std::isfinite(calificacion)) << resumen[5];
  EXPECT_GT(calificacion, 0) << resumen[5];
  EXPECT_EQ(resumen[7], std::string(36, '-'));
}

// A project whose split delivers less than a tenth of what it draws and is named only with blanks:
// its block in the summary gives the reason, and the lines of the open's box after it, citing the
// split by its number ("n.º 1"), never by its blanks.
TEST_F(BateriaRealTest, ARecordNamedOnlyWithBlanksIsCitedByItsNumberInTheSummary) {
  Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
  TForm1* form = ArrancaYEntra();
  const std::filesystem::path lote = carpeta_ / "lote";
  std::filesystem::create_directories(lote);
  std::ifstream leido(
      std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/completo_residencial.txt",
      std::ios::binary);
  std::ostringstream bytes;
  bytes << leido.rdbuf();
  int hechos = 0;
  std::ofstream(lote / "split.txt", std::ios::binary)
      << proyecto_calculado::Cambia(bytes.str(),
                                    {{"*[F] Potencia sensible refrigeracion SF kW.", "0,1099", 0},
                                     {"*[F] Potencia consumida refrigeracion SF kW.", "1,1", 0},
                                     {"*[S] nombre equipo.", "   ", 6}},
                                    hechos);
  ASSERT_EQ(hechos, 3);

  const std::string prefijo = lote.string() + "/";
  Escribe(carpeta_ / "bateria.txt", prefijo + "\r\nsplit.txt\r\n");
  TestDriver::Click(form->Button2);

  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  ASSERT_GE(resumen.size(), 4u);
  EXPECT_EQ(resumen[0], "# " + prefijo + "split.txt :");
  const std::string registro =
      "su potencia sensible de refrigeración (0,1099 kW) entre su potencia eléctrica (1,1 kW) da un EER de "
      "0,099909, y ningún equipo de refrigeración baja de 0,1";
  EXPECT_EQ(Cp1252ToUtf8(resumen[1]),
            "No se puede calificar el edificio: el equipo \"n.º 1\" del servicio \"Refrigeración\" no es "
            "posible: " +
                registro + " (corríjalo en la página \"Equipos\").");
  std::string avisos;
  for (size_t i = 2; i + 1 < resumen.size(); ++i) avisos += Cp1252ToUtf8(resumen[i]) + "\n";
  EXPECT_NE(avisos.find("Servicio \"Refrigeración\", equipo \"n.º 1\": " + registro), std::string::npos)
      << avisos;
  EXPECT_EQ(avisos.find("\"   \""), std::string::npos) << avisos;
  EXPECT_EQ(resumen.back(), std::string(36, '-'));
}

// An unattended run: among two good projects one the reader refuses (a damaged number on line 10);
// no box, the reason in the summary, the next project calculated, and afterwards the shown
// building is the last one read, ready to calculate.
TEST_F(BateriaRealTest, AProjectThatCannotBeReadIsReportedInTheSummaryAndTheRunGoesOn) {
  Programa::Actual().Modos.RTipoCalculos = 3;  // "Bateria (todo) Nuevo"
  TForm1* form = ArrancaYEntra();
  const std::filesystem::path lote = carpeta_ / "lote";
  std::filesystem::create_directories(lote);
  Edificio* edificio = Activo();
  AnadeServicio(edificio, "Si", "No", "ACS");
  std::string error;
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "casa1.txt").string(), TDate{2026, 12, 12}, error)) << error;
  edificio->GetRecinto(0)->AMUROS1 = 40;
  ASSERT_TRUE(WriteProyecto(*edificio, (lote / "casa2.txt").string(), TDate{2026, 12, 12}, error)) << error;
  std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/real_malo.txt", lote / "malo.txt");

  const std::string prefijo = lote.string() + "/";
  Escribe(carpeta_ / "bateria.txt", prefijo + "\r\ncasa1.txt\r\nmalo.txt\r\ncasa2.txt\r\n");
  DescartaEdificioDePrueba(*form);
  TestDriver::Click(form->Button2);

  EXPECT_EQ(driver.MessageTexts(),
            (std::vector<std::string>{
                "Bateria Terminada\n\nNo se ha podido abrir 1 proyecto de la lista.\nEl resumen " + prefijo +
                "bateria.out dice cuáles y por qué."}));
  EXPECT_EQ(driver.Messages()[0].flags & MB_ICONWARNING, MB_ICONWARNING);
  const std::vector<std::string> resumen = Lineas(lote / "bateria.out");
  ASSERT_EQ(resumen.size(), 5u + 3u + 5u);
  EXPECT_EQ(resumen[5], "# " + prefijo + "malo.txt :");
  EXPECT_EQ(resumen[6].rfind(
                "No se ha podido abrir el proyecto. Fichero: " + prefijo + "malo.txt. L\xEDnea 10: ", 0),
            0u)
      << resumen[6];
  EXPECT_NE(resumen[6].find("se esperaba un n\xFAmero"), std::string::npos) << resumen[6];
  EXPECT_EQ(resumen[6].find("no ha cambiado"), std::string::npos) << resumen[6];
  EXPECT_EQ(resumen[7], std::string(36, '-'));
  EXPECT_EQ(resumen[8], "# " + prefijo + "casa2.txt :");
  EXPECT_TRUE(std::isfinite(Valor(resumen[9], "Demanda Calef"))) << resumen[9];
  EXPECT_FALSE(std::filesystem::exists(lote / "Hmalo.txt")) << "no hours of a project not read";

  Edificio* mostrado = Activo();
  EXPECT_EQ(mostrado, form->GestorEdif->m_viejo);
  ASSERT_NE(mostrado->GetCalculo(), nullptr);
  EXPECT_NEAR(mostrado->GetRecinto(0)->AMUROS1, 40, 1e-6) << "the last project read";
  // The shown building calculates, as from the toolbar.
  Vecinos().Calcula(mostrado, form->Registro, "Todo");
  EXPECT_TRUE(std::isfinite(mostrado->GetCalculo()->GetBaseCalculo().DemandaCalef[0]));
}

}  // namespace

namespace {

// The tabs the main window offers, in order.
std::vector<std::string> Pestanas(const TForm1& form) {
  std::vector<std::string> pestanas;
  for (int i = 0; i < form.PageControl1->PageCount(); ++i)
    if (form.PageControl1->Pages(i)->TabVisible()) pestanas.push_back(form.PageControl1->Pages(i)->Caption());
  return pestanas;
}

// After a run the window offers the tabs of the project it shows, as an open of that project from
// where the run began would: a dwelling of an older format, which states no building kind, is
// shown with "Equipos" and not the tertiary "Sistemas", whether it was rated after a tertiary
// project or the run began in the tertiary mode; an office shown, of the current format or an older
// one, is given "Sistemas", and a project that cannot be read leaves the one before it and its
// kind. The tabs are compared with those of an open of the project shown.
TEST_F(BateriaRealTest, AfterTheRunTheWindowOffersTheTabsOfTheProjectItShows) {
  const std::filesystem::path fixtures = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  struct Caso {
    const char* Como;
    int TipoAntes;  // RGTipoEdificioRT before the run
    std::vector<std::string> Lista;
    const char* Mostrado;  // the project the run leaves on screen
  };
  const Caso casos[] = {
      {"an older file after a tertiary one",
       0,
       {"terciario_etiquetas.txt", "tabla_v11.txt"},
       "tabla_v11.txt"},
      {"a tertiary file last", 0, {"tabla_v11.txt", "terciario_etiquetas.txt"}, "terciario_etiquetas.txt"},
      {"an unreadable file after a tertiary one",
       0,
       {"terciario_etiquetas.txt", "malo.txt"},
       "terciario_etiquetas.txt"},
      {"an older file in the tertiary mode", 1, {"tabla_v11.txt"}, "tabla_v11.txt"},
      {"an older office after a dwelling",
       0,
       {"tabla_v11.txt", "terciario_lineas21.txt"},
       "terciario_lineas21.txt"},
  };
  VentanasPagina() = VentanasPaginaDelPrograma();  // the tabs of the program's own page windows
  const auto mensajes = [&] {
    std::string texto;
    for (const std::string& m : driver.MessageTexts()) texto += m + "\n";
    return texto;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Como);
    Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
    Programa::Actual().Modos.RGTipoEdificioRT = c.TipoAntes;
    TForm1* form = ArrancaYEntra();
    const std::filesystem::path lote = carpeta_ / "lote";
    std::filesystem::remove_all(lote);
    std::filesystem::create_directories(lote);
    std::filesystem::copy_file(fixtures / "reales/terciario_etiquetas.txt", lote / "terciario_etiquetas.txt");
    std::filesystem::copy_file(fixtures / "antiguos/tabla_v11.txt", lote / "tabla_v11.txt");
    std::filesystem::copy_file(fixtures / "reales/terciario_lineas21.txt", lote / "terciario_lineas21.txt");
    std::filesystem::copy_file(fixtures / "real_malo.txt", lote / "malo.txt");
    std::string lista = lote.string() + "/\r\n";
    for (const std::string& nombre : c.Lista) lista += nombre + "\r\n";
    Escribe(carpeta_ / "bateria.txt", lista);
    TestDriver::Click(form->Button2);
    ASSERT_EQ(form->GestorEdif->RutaProyecto, (lote / c.Mostrado).string()) << mensajes();
    const std::vector<std::string> trasLaBateria = Pestanas(*form);
    EXPECT_EQ(form->EsTerciario, form->RGTipoEdificioRT->ItemIndex());
    if (const char* capturas = std::getenv("TALVO_CAPTURAS")) {
      EXPECT_TRUE(
          form->SaveGrab(std::string(capturas) + "/Bateria-pestanas-" + std::to_string(&c - casos) + ".png"));
    }

    // The same project opened, with "Abrir", in a window started as the run's was (in the mode of
    // existing buildings, whose open asks for its file).
    Application->DestroyForms();
    driver.ClearMessages();
    Programa::Actual().Modos.RTipoCalculos = 2;
    Programa::Actual().Modos.RGTipoEdificioRT = c.TipoAntes;
    form = ArrancaYEntra();
    driver.AnswerFile((lote / c.Mostrado).string());
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(form->GestorEdif->RutaProyecto, (lote / c.Mostrado).string()) << mensajes();
    EXPECT_EQ(trasLaBateria, Pestanas(*form));
    const bool terciario = std::string(c.Mostrado).starts_with("terciario_");
    EXPECT_EQ(std::count(trasLaBateria.begin(), trasLaBateria.end(), "Sistemas"), terciario ? 1 : 0);
    if (!terciario) {
      EXPECT_EQ(std::count(trasLaBateria.begin(), trasLaBateria.end(), "Equipos"), 1);
    }
    Application->DestroyForms();
    driver.ClearMessages();
  }
}

}  // namespace
