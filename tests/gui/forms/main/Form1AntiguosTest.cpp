// Projects of older releases opened through the main window: the title page then shows the
// version text and the date the file gave, and a damaged old file leaves the open project, the
// caption and the title page as they were. With TALVO_CAPTURAS set the title page is saved there
// after each old file opened (and the editor's pages of the walk through "Abrir" below).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Form1Prueba.h"
#include "core/model/Huecos.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ValoresLeidos.h"
#include "gui/RecorridoPrueba.h"

namespace {

// No message but the one that lists the values of the file replaced.
bool SoloSustituciones(const TestDriver& driver) {
  return driver.Messages().empty() ||
         (driver.Messages().size() == 1 && driver.Messages()[0].text.rfind("Algunos valores del proyecto", 0) == 0);
}

std::string Antiguo(const std::string& nombre) {
  return std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/proyectos/antiguos/" + nombre;
}

TEST_F(Form1Test, OlderProjectsOpenThroughTheToolbarAndShowTheirVersionAndDate) {
  TForm1* form = ArrancaYEntra();
  const char* capturas = std::getenv("TALVO_CAPTURAS");
  const std::string destino = capturas != nullptr ? capturas : carpeta_.string();
  const ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* fichero;
    const char* version;
    const char* captura;
  };
  const Caso casos[] = {
      {"lineas_21_completo.txt", "TALVO v2.0", "/Form1-Titulo-lineas_21.png"},
      {"tabla_21_completo.txt", "TALVO_v2.1", "/Form1-Titulo-tabla_21.png"},
  };
  for (const Caso& c : casos) {
    const std::string ruta = (carpeta_ / c.fichero).string();
    std::filesystem::copy_file(Antiguo(c.fichero), ruta, std::filesystem::copy_options::overwrite_existing);
    driver.ClearMessages();
    driver.AnswerFile(ruta);
    TestDriver::Click(form->SBAbrir);
    // The test files hold values made of their positions, many beyond their limits: at most the
    // one message that lists the values replaced.
    EXPECT_TRUE(SoloSustituciones(driver)) << driver.Messages()[0].text;
    EXPECT_EQ(form->Caption(), ruta);
    EXPECT_EQ(form->EditVersion->Text(), c.version);
    EXPECT_EQ(form->DateTimePicker1->Date(), (TDate{2004, 3, 5}));
    EXPECT_EQ(form->EEdifTitulo->Text(), "v0006");
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 2);  // hot water and the combined boiler
    EXPECT_NE(Activo()->GetCalculo(), nullptr);
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    EXPECT_TRUE(form->SaveGrab(destino + c.captura));
  }
}

// The oldest generations: one value per record ("vpQMV 1.1") or with comments ("TALVO 1.0"); a
// damaged one is refused with its record and the open project stays.
TEST_F(Form1Test, TheOldestProjectsOpenAsOrdinaryProjects) {
  TForm1* form = ArrancaYEntra();
  const char* capturas = std::getenv("TALVO_CAPTURAS");
  const std::string destino = capturas != nullptr ? capturas : carpeta_.string();
  const ScopedDecimalSeparator coma(',');
  for (const auto& [fichero, captura] : {std::pair{"tabla_vpqmv11.txt", "/Form1-Titulo-vpQMV11.png"},
                                         std::pair{"tabla_talvo10.txt", "/Form1-Titulo-TALVO10.png"}}) {
    const std::string ruta = (carpeta_ / fichero).string();
    std::filesystem::copy_file(Antiguo(fichero), ruta);
    driver.ClearMessages();
    driver.AnswerFile(ruta);
    TestDriver::Click(form->SBAbrir);
    // The test files hold values made of their positions, many beyond their limits: at most the
    // one message that lists the values replaced.
    EXPECT_TRUE(SoloSustituciones(driver)) << driver.Messages()[0].text;
    EXPECT_EQ(form->Caption(), ruta);
    EXPECT_EQ(form->EditVersion->Text(), "TALVO_v2.1");
    EXPECT_EQ(form->DateTimePicker1->Date(), (TDate{2004, 3, 5}));
    EXPECT_EQ(form->EEdifTitulo->Text(), "A  B C D E");
    EXPECT_EQ(Activo()->GetNumSistemasResidenciales(), 3);  // hot water, combined boiler, cooling
    EXPECT_NE(Activo()->GetCalculo(), nullptr);
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    EXPECT_TRUE(form->SaveGrab(destino + captura));
  }
  Edificio* antes = Activo();
  const std::string roto = (carpeta_ / "tabla_vpqmv12_letra.txt").string();
  std::filesystem::copy_file(Antiguo("tabla_vpqmv12_letra.txt"), roto);
  driver.ClearMessages();
  driver.AnswerFile(roto);
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("Línea 97: se esperaba un número entero"), std::string::npos)
      << driver.Messages()[0].text;
  EXPECT_EQ(Activo(), antes);
  EXPECT_EQ(form->EEdifTitulo->Text(), "A  B C D E");
}

TEST_F(Form1Test, ADamagedOlderProjectIsRefusedAndTheOpenOneStays) {
  TForm1* form = ArrancaYEntra();
  const ScopedDecimalSeparator coma(',');
  const std::string bueno = (carpeta_ / "bueno.txt").string();
  std::filesystem::copy_file(Antiguo("lineas_21_minimo.txt"), bueno);
  driver.AnswerFile(bueno);
  TestDriver::Click(form->SBAbrir);
  ASSERT_TRUE(SoloSustituciones(driver));
  Edificio* antes = Activo();
  const std::string titulo = form->EEdifTitulo->Text();
  const TDate fecha = form->DateTimePicker1->Date();

  for (const auto& [fichero, linea] :
       {std::pair{"lineas_21_cortado.txt", "Línea 402: el fichero termina antes de tiempo"},
        std::pair{"lineas_21_letra.txt", "Línea 272: se esperaba un número entero"}}) {
    const std::string roto = (carpeta_ / fichero).string();
    std::filesystem::copy_file(Antiguo(fichero), roto);
    driver.ClearMessages();
    driver.AnswerFile(roto);
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(driver.Messages().size(), 1u) << fichero;
    EXPECT_NE(driver.Messages()[0].text.find(linea), std::string::npos) << driver.Messages()[0].text;
    EXPECT_NE(driver.Messages()[0].text.find("Fichero: " + roto), std::string::npos);
    EXPECT_EQ(Activo(), antes);
    EXPECT_EQ(form->Caption(), bueno);
    EXPECT_EQ(form->EEdifTitulo->Text(), titulo);
    EXPECT_EQ(form->DateTimePicker1->Date(), fecha);
    EXPECT_EQ(form->EditVersion->Text(), "TALVO v2.0");
  }
}

// An older project whose conversion supposes values: the one message of the open lists each under
// its own heading with its line (a "TALVO v_2.1" heat pump gives no unit count: one is supposed).
TEST_F(Form1Test, AnOlderProjectTellsWhatItsConversionSupposed) {
  TForm1* form = ArrancaYEntra();
  const ScopedDecimalSeparator coma(',');
  const std::string ruta = (carpeta_ / "lineas_v21_servicios.txt").string();
  std::filesystem::copy_file(Antiguo("lineas_v21_servicios.txt"), ruta);
  std::vector<std::string> lineas;
  ASSERT_TRUE(ReadTextLines(ruta, lineas));
  int unizona = 0;  // the line of the record's kind
  for (size_t i = 0; i < lineas.size() && unizona == 0; ++i)
    if (lineas[i] == "Unizona") unizona = static_cast<int>(i) + 1;
  ASSERT_GT(unizona, 0);
  driver.AnswerFile(ruta);
  TestDriver::Click(form->SBAbrir);
  ASSERT_EQ(driver.Messages().size(), 1u);
  const std::string& m = driver.Messages()[0].text;
  const size_t titulo =
      m.find("Algunos valores del proyecto se han supuesto, porque el fichero no los da o no dice qué son:");
  ASSERT_NE(titulo, std::string::npos) << m;
  EXPECT_NE(m.find("Línea " + std::to_string(unizona) + ", N equipos: se ha supuesto 1.", titulo),
            std::string::npos)
      << m;
  EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetInstalaciones(0)->NumEquiposCalefRefrig, 1);
  EXPECT_EQ(form->Caption(), ruta);
}

// Through "Abrir", as a certifier opens them: an older project of a house saved before its windows
// were typed ("-1" groups and no group record), which opens with no group and no word about them;
// a damaged copy of an older project with a blank window height, which opens with the height 0
// the format read it as, said at its line; a single-family file whose second typology holds "-3"
// dwellings, said once, as the file holds it. With TALVO_CAPTURAS set each page opened is saved.
class AntiguosAbrir : public RecorridoPrueba {};

TEST_F(AntiguosAbrir, OlderProjectsWithoutWindowsOrWithABlankLengthOpenThroughAbrir) {
  TForm1* form = ArrancaYEntra();
  const ScopedDecimalSeparator coma(',');
  const std::string reales = std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/proyectos/reales/";
  const auto abre = [&](const std::string& nombre, std::vector<std::string> lineas) {
    const std::string ruta = (carpeta_ / nombre).string();
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    std::ofstream(ruta, std::ios::binary) << bytes;
    driver.ClearMessages();
    driver.AnswerFile(ruta);
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->Caption(), ruta);
  };
  // The index of a comment line.
  const auto indice = [](const std::vector<std::string>& lineas, const std::string& comentario) {
    return std::find(lineas.begin(), lineas.end(), comentario) - lineas.begin();
  };

  // The group count's value follows its comment; the group records, up to the materials count's
  // comment, go.
  std::vector<std::string> casa;
  ASSERT_TRUE(ReadTextLines(reales + "vivienda_lineas_v21.txt", casa));
  const auto grupos = indice(casa, "*Numero grupos huecos - 1") + 1;
  const auto materiales = indice(casa, "*Numero capas materiales");
  ASSERT_LT(grupos, materiales);
  casa.erase(casa.begin() + grupos + 1, casa.begin() + materiales);
  casa[static_cast<size_t>(grupos)] = "-1";
  abre("casa sin ventanas.txt", casa);
  // At most what the conversion of the older file supposed; nothing about the groups.
  ASSERT_TRUE(SoloSustituciones(driver));
  for (const auto& mensaje : driver.Messages()) {
    EXPECT_EQ(mensaje.text.find("grupos de huecos"), std::string::npos) << mensaje.text;
    EXPECT_EQ(mensaje.text.find("se han sustituido"), std::string::npos) << mensaje.text;
  }
  EXPECT_EQ(Activo()->GetNumHuecos(), 0);
  En<TDefEdificio>(
      "huecos",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
        Captura(&f, "DefEdificio-Huecos-sin-grupos");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHuecos); });
  EXPECT_EQ(Activo()->GetNumHuecos(), 0);

  std::vector<std::string> copia;
  ASSERT_TRUE(ReadTextLines(reales + "vivienda_vpqmv12.txt", copia));
  ASSERT_EQ(copia.at(131), "\"1,5\"");  // the first group's height
  copia[131] = "\"\"";
  abre("copia alto vacio.txt", copia);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_NE(driver.Messages()[0].text.find("Línea 132, Alto m: se ha leído \"\" y se toma 0,00."),
            std::string::npos)
      << driver.Messages()[0].text;
  EXPECT_EQ(Activo()->GetHuecos(0)->Alto, 0.0f);

  std::vector<std::string> unifamiliar;
  ASSERT_TRUE(ReadTextLines(
      std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/proyectos/unifamiliar_tipologias.txt", unifamiliar));
  ASSERT_EQ(unifamiliar.at(47), "14");
  unifamiliar[47] = "-3";
  abre("unifamiliar.txt", unifamiliar);
  ASSERT_EQ(driver.Messages().size(), 1u);
  const std::string& m = driver.Messages()[0].text;
  const size_t en48 = m.find("Línea 48,");
  ASSERT_NE(en48, std::string::npos) << m;
  EXPECT_EQ(m.find("Línea 48,", en48 + 1), std::string::npos) << m;
  EXPECT_NE(
      m.find("Línea 48, Numero viviendas (tipología 2): se ha leído \"-3\" y se toma 0 (la tipología 2 se "
             "deja fuera: un edificio de viviendas unifamiliares solo tiene la 1)."),
      std::string::npos)
      << m;
  En<TDefEdificio>(
      "global",
      [&](TDefEdificio& f) {
        Captura(&f, "DefEdificio-Global-unifamiliar-menos-tres");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  EXPECT_EQ(Activo()->GetVentilacion().Tipologia1.NumViviendas, 1);
  EXPECT_EQ(Activo()->GetVentilacion().UltimaTipologia, 0);
}

// Through "Abrir", older houses without window groups ("-1" and no group record) with what follows
// the groups as copies leave it: a "vpQMV 1.2" file that ends with one more line that holds nothing
// (an empty line, a Ctrl-Z), which was refused for "1 valor más", opens as the file without it; a
// "TALVO v2.0" table whose solar contribution is blank, which was refused as a group's name, opens
// as the file with "0" there, the blank said at its line. Each holds the same model as its twin,
// saved alike. With TALVO_CAPTURAS set the box's page ("Global") is saved after each.
TEST_F(AntiguosAbrir, OlderHousesWithoutWindowGroupsOpenWithWhatFollowsTheGroupsThroughAbrir) {
  TForm1* form = ArrancaYEntra();
  const ScopedDecimalSeparator coma(',');
  const std::string reales = std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/proyectos/reales/";
  const TDate fecha{2026, 12, 12};
  // The model `lineas` open as, through "Abrir"; `mensajes` takes the boxes shown.
  const auto abre = [&](const std::string& nombre, const std::vector<std::string>& lineas,
                        std::string& mensajes) {
    const std::string ruta = (carpeta_ / nombre).string();
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    std::ofstream(ruta, std::ios::binary) << bytes;
    driver.ClearMessages();
    driver.AnswerFile(ruta);
    TestDriver::Click(form->SBAbrir);
    mensajes.clear();
    for (const auto& m : driver.Messages()) mensajes += m.text + "\n";
    EXPECT_EQ(form->Caption(), ruta) << mensajes;
    EXPECT_EQ(Activo()->GetNumHuecos(), 0);
    return EscribeProyecto(*Activo(), fecha);
  };

  // "vpQMV 1.2": the four places in use (42 records each) written as passed over (41), the count
  // at record 97 "-1".
  std::vector<std::string> vpqmv;
  ASSERT_TRUE(ReadTextLines(reales + "vivienda_vpqmv12.txt", vpqmv));
  ASSERT_EQ(vpqmv.at(96), "\"3\"");
  for (int plaza = 3; plaza >= 0; --plaza) {
    const auto inicio = vpqmv.begin() + 97 + plaza * 42;
    vpqmv.erase(inicio + 41, inicio + 42);
  }
  vpqmv[96] = "\"-1\"";
  std::string gemelo;
  const std::string modelo = abre("casa sin ventanas.txt", vpqmv, gemelo);
  for (const char* fin : {"", "\x1A"}) {
    SCOPED_TRACE(CitaValor(fin));
    std::vector<std::string> lineas = vpqmv;
    lineas.push_back(fin);
    std::string mensajes;
    EXPECT_EQ(abre("casa sin ventanas y una linea mas.txt", lineas, mensajes), modelo);
    // The same box but for the file's name.
    const std::string nombre = "sin ventanas.txt", otro = "sin ventanas y una linea mas.txt";
    std::string esperados = gemelo;
    for (size_t i = 0; (i = esperados.find(nombre, i)) != std::string::npos; i += otro.size())
      esperados.replace(i, nombre.size(), otro);
    EXPECT_EQ(mensajes, esperados);
    EXPECT_EQ(mensajes.find("No se ha podido abrir"), std::string::npos) << mensajes;
  }
  Captura(form, "Form1-vpQMV12-sin-grupos-linea-mas");

  // "TALVO v2.0": the group records, up to the solar contribution's comment, go.
  std::vector<std::string> tabla;
  ASSERT_TRUE(ReadTextLines(reales + "vivienda_tabla_v20.txt", tabla));
  const auto grupos =
      std::find(tabla.begin(), tabla.end(), "\"*Numero grupos huecos - 1\"") - tabla.begin() + 1;
  const auto solar = std::find(tabla.begin(), tabla.end(), "\"*Aporte solar %\"") - tabla.begin();
  ASSERT_LT(grupos, solar);
  tabla.erase(tabla.begin() + grupos + 1, tabla.begin() + solar);
  tabla[static_cast<size_t>(grupos)] = "\"-1\"";
  const size_t valorSolar = static_cast<size_t>(grupos) + 2;
  ASSERT_EQ(tabla.at(valorSolar - 1), "\"*Aporte solar %\"");
  tabla[valorSolar] = "\"0\"";
  std::string conCero;
  const std::string cero = abre("casa solar cero.txt", tabla, conCero);
  tabla[valorSolar] = "\"\"";
  std::string mensajes;
  EXPECT_EQ(abre("casa solar en blanco.txt", tabla, mensajes), cero);
  EXPECT_NE(mensajes.find("Línea " + std::to_string(valorSolar + 1) + ", "), std::string::npos) << mensajes;
  EXPECT_NE(mensajes.find(": se ha leído \"\" y se toma 0,00."), std::string::npos) << mensajes;
  EXPECT_EQ(mensajes.find("No se ha podido abrir"), std::string::npos) << mensajes;
  EXPECT_EQ(Activo()->GetDatosGenerales().AporteSolar, 0.0f);
  Captura(form, "Form1-v20-sin-grupos-solar-en-blanco");
}

}  // namespace
