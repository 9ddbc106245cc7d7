// After any open the main window offers the pages of the building it holds, whatever it showed
// before and in every mode: a dwelling gets "Equipos" and not "Sistemas", an office "Sistemas".
// Older table and line files state no building kind for the window; they are opened after an
// office in the default modes, on a start in the tertiary mode (TALVO_MODOS=terciario) and with the
// tertiary selector set, through the main window's "Abrir" and a page window's, each beside the same
// building in the current format, whose tab row they must show. A box of the open that sends the
// user to "Equipos" always finds the page on the tab row. The main window after each open is saved
// under $TALVO_CAPTURAS.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/ProyectoCalculado.h"
#include "gui/forms/main/ModosArranque.h"
#include "gui/forms/main/Talvo.h"

namespace {

using Pestanas = std::vector<std::string>;

// The tabs the window offers, in order, but "Ahorros": a project whose improved building lies
// beside it offers that too, whatever its kind.
Pestanas PestanasDe(const TPageControl& paginas) {
  Pestanas pestanas;
  for (int i = 0; i < paginas.PageCount(); ++i) {
    const TTabSheet* hoja = paginas.Pages(i);
    if (hoja->TabVisible() && hoja->Caption() != "Ahorros") pestanas.push_back(hoja->Caption());
  }
  return pestanas;
}

std::string Texto(const Pestanas& pestanas) {
  std::string texto;
  for (const std::string& p : pestanas) texto += (texto.empty() ? "" : ", ") + p;
  return texto;
}

bool Ofrece(const Pestanas& pestanas, const std::string& pagina) {
  return std::find(pestanas.begin(), pestanas.end(), pagina) != pestanas.end();
}

// How the window stands before the open: its work modes and the project it shows.
struct Comienzo {
  const char* Nombre;
  const char* Modos;       // TALVO_MODOS at start-up
  bool SelectorTerciario;  // the tertiary selector set after start-up
  const char* Antes;       // a project opened first, or null
};

// A project and its twin in the current format, whose tabs it must show.
struct Proyecto {
  const char* Fichero;  // below tests/fixtures/proyectos
  const char* Gemelo;
  bool Terciario;
};

class PaginasDelEdificioTest : public RecorridoPrueba {
 protected:
  void TearDown() override {
    unsetenv(kVariableModos);
    RecorridoPrueba::TearDown();
  }

  // The program started as `c` says; its window on the title page.
  TForm1* Arranca(const Comienzo& c) {
    setenv(kVariableModos, c.Modos, 1);
    EXPECT_EQ(ModosDeArranque(), "");
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    if (c.SelectorTerciario) form->RGTipoEdificioRT->SetItemIndex(1);
    if (c.Antes != nullptr) Abre(form, c.Antes, false);
    return form;
  }

  // `fixture` opened with "Abrir" of the main window, or of a page window (the building editor's)
  // with `desdePagina`. Fails when it did not open; the messages of the open are kept in
  // `mensajes`.
  void Abre(TForm1* form, const std::string& fixture, bool desdePagina) {
    const std::filesystem::path ruta = carpeta_ / "proyectos" / std::filesystem::path(fixture).filename();
    std::filesystem::create_directories(ruta.parent_path());
    const std::filesystem::path origen = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
    std::filesystem::copy_file(origen / fixture, ruta, std::filesystem::copy_options::overwrite_existing);
    // A project's improved building lies beside it.
    const std::filesystem::path companero = origen / RutaCompanero(fixture);
    if (std::filesystem::exists(companero))
      std::filesystem::copy_file(companero, carpeta_ / "proyectos" / companero.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    driver.ClearMessages();
    driver.AnswerFile(ruta.string());
    if (desdePagina) {
      En<TDefEdificio>(
          "Abrir del editor", [&](TDefEdificio& f) { TestDriver::Click(f.SBAbrir); },
          [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    } else {
      TestDriver::Click(form->SBAbrir);
    }
    mensajes = driver.MessageTexts();
    ASSERT_EQ(form->GestorEdif->RutaProyecto, ruta.string()) << fixture << " did not open:\n" << Mensajes();
    driver.ClearMessages();
  }

  // The tabs of the next page window, which copies them from the main window (the building
  // editor's "Global").
  Pestanas PestanasDelEditor(TForm1* form) {
    Pestanas pestanas;
    En<TDefEdificio>(
        "Global",
        [&](TDefEdificio& f) {
          pestanas = PestanasDe(*f.PageControl1);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    return pestanas;
  }

  static std::string RutaCompanero(const std::string& fixture) {
    return fixture.substr(0, fixture.size() - 4) + "_M.txt";
  }

  std::vector<std::string> mensajes;
};

TEST_F(PaginasDelEdificioTest, AfterAnyOpenTheWindowOffersThePagesOfTheBuildingItHolds) {
  ScopedDecimalSeparator coma(',');
  const Comienzo comienzos[] = {
      {"por-defecto-tras-oficina", "", false, "reales/terciario_etiquetas.txt"},
      {"terciario", "terciario", false, nullptr},
      {"selector-terciario-tras-oficina", "", true, "reales/terciario_etiquetas.txt"},
      {"oficial-terciario", "oficial,terciario", false, nullptr},
  };
  const char* const kVivienda = "reales/vivienda_etiquetas.txt";
  const char* const kOficina = "reales/terciario_etiquetas.txt";
  const Proyecto proyectos[] = {
      // The twins first: each older file is compared with the row its twin gave.
      {kVivienda, kVivienda, false},
      {kOficina, kOficina, true},
      {"reales/vivienda_tabla_v21.txt", kVivienda, false},   // "TALVO v2.1" table
      {"reales/vivienda_tabla_v20.txt", kVivienda, false},   // "TALVO v2.0" table
      {"reales/vivienda_tabla_v11.txt", kVivienda, false},   // "TALVO v1.1" table
      {"reales/vivienda_vpqmv22.txt", kVivienda, false},     // "vpQMV 2.2" table
      {"reales/vivienda_lineas21.txt", kVivienda, false},    // "TALVO_v2.1" lines, with its improved building
      {"reales/vivienda_lineas_v21.txt", kVivienda, false},  // "TALVO v_2.1" lines
      {"reales/vivienda_etiquetas22.txt", kVivienda, false},  // "TALVO v_2.2" labels
      {"reales/bloque_tabla_v20.txt", kVivienda, false},      // a block of dwellings
      {"reales/terciario_lineas21.txt", kOficina, true},
      {"reales/terciario_tabla21.txt", kOficina, true},
  };
  for (const Comienzo& c : comienzos) {
    for (const bool desdePagina : {false, true}) {
      std::map<std::string, Pestanas> gemelos;
      for (const Proyecto& p : proyectos) {
        const std::string caso = std::string(c.Nombre) + (desdePagina ? "-pagina-" : "-") +
                                 std::filesystem::path(p.Fichero).stem().string();
        SCOPED_TRACE(caso);
        TForm1* form = Arranca(c);
        Abre(form, p.Fichero, desdePagina);
        const Pestanas pestanas = PestanasDe(*form->PageControl1);
        Captura(form, "Pestanas-" + caso);
        if (p.Fichero == p.Gemelo) gemelos[p.Gemelo] = pestanas;
        EXPECT_EQ(Texto(pestanas), Texto(gemelos[p.Gemelo])) << "its twin in the current format";
        EXPECT_EQ(Ofrece(pestanas, "Sistemas"), p.Terciario) << Texto(pestanas);
        if (!p.Terciario) {
          EXPECT_TRUE(Ofrece(pestanas, "Equipos")) << Texto(pestanas);
        }
        EXPECT_EQ(form->EsTerciario, p.Terciario ? 1 : 0);
        // A box of the open that sends the user to "Equipos" finds the page.
        for (const std::string& m : mensajes) {
          if (m.find("\"Equipos\"") != std::string::npos) {
            EXPECT_TRUE(Ofrece(pestanas, "Equipos")) << m;
          }
        }
        // The page windows offer the same pages (in an order of their own).
        Pestanas editor = PestanasDelEditor(form), principal = pestanas;
        std::sort(editor.begin(), editor.end());
        std::sort(principal.begin(), principal.end());
        EXPECT_EQ(Texto(editor), Texto(principal));
        Application->DestroyForms();
        FunBas = nullptr;
        driver.ClearMessages();
      }
    }
  }
}

// The open's box that lists records to correct on "Equipos" never sends the user to a page the tab
// row lacks: an older house whose combined boiler has no power, opened after an office and in the
// tertiary mode; an older office in the tertiary mode whose base building's hot-water heat pump has
// no power, opened with its improved building (the one then shown, which has nothing to correct)
// beside it. The page the box names is on the tab row, and of the page windows too.
TEST_F(PaginasDelEdificioTest, TheOpensBoxNeverSendsTheUserToAPageTheTabRowLacks) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Nombre;
    Comienzo Como;
    const char* Fichero;
    proyecto_calculado::Cambio Cambio;
    bool ConMejorado;  // the unchanged file beside it as its improved building
  };
  const Caso casos[] = {
      {"casa-tras-oficina",
       {"", "", false, "reales/terciario_etiquetas.txt"},
       "reales/vivienda_lineas21.txt",
       {"*Potencia caldera mixta kW", "0"},
       false},
      {"casa-terciario",
       {"", "terciario", false, nullptr},
       "reales/vivienda_lineas21.txt",
       {"*Potencia caldera mixta kW", "0"},
       false},
      {"oficina-terciario",
       {"", "terciario", false, nullptr},
       "reales/terciario_lineas21.txt",
       {"*Potencia BC ACS kW", "0"},
       true},
  };
  const std::filesystem::path origen = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    TForm1* form = Arranca(c.Como);
    const std::filesystem::path carpeta = carpeta_ / c.Nombre;
    std::filesystem::create_directories(carpeta);
    const std::filesystem::path ruta = carpeta / "proyecto.txt";
    int hechos = 0;
    std::ostringstream bytes;
    bytes << std::ifstream(origen / c.Fichero, std::ios::binary).rdbuf();
    std::ofstream(ruta, std::ios::binary) << proyecto_calculado::Cambia(bytes.str(), {c.Cambio}, hechos);
    ASSERT_EQ(hechos, 1);
    if (c.ConMejorado) std::ofstream(carpeta / "proyecto_M.txt", std::ios::binary) << bytes.str();
    driver.ClearMessages();
    driver.AnswerFile(ruta.string());
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(form->GestorEdif->RutaProyecto, ruta.string()) << Mensajes();
    const std::string caja = Mensajes();
    EXPECT_NE(caja.find("Fichero: " + ruta.string()), std::string::npos) << caja;
    EXPECT_NE(caja.find("página \"Equipos\""), std::string::npos) << caja;
    const Pestanas pestanas = PestanasDe(*form->PageControl1);
    EXPECT_TRUE(Ofrece(pestanas, "Equipos")) << Texto(pestanas);
    Captura(form, std::string("Pestanas-caja-") + c.Nombre);
    EXPECT_TRUE(Ofrece(PestanasDelEditor(form), "Equipos"));
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

}  // namespace
