// Looking is not editing: a user who opens a project and goes through every page of the building
// editor and of the systems windows, entering and leaving every edit shown, picking every node of
// the systems tree and looking into the construction library, but typing nothing, leaves the project as it
// was: a save writes the same bytes as before the visit, and no page has a message to show.
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/composicion.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"

namespace {

class VisitaPaginasTest : public RecorridoPrueba {
 protected:
  // What a save of the active building writes (with a fixed date).
  static std::string Guardado() { return EscribeProyecto(*Form1->GestorEdif->m_activo, TDate{2026, 12, 12}); }
  // What a save of the project writes: both buildings when it has two (a building the writer
  // refuses stands for its reason).
  static std::string GuardadoDelProyecto() {
    std::string texto;
    for (const Edificio* e : {Form1->GestorEdif->m_viejo, Form1->GestorEdif->m_nuevo}) {
      if (e == nullptr) continue;
      try {
        texto += EscribeProyecto(*e, TDate{2026, 12, 12});
      } catch (const std::exception& error) {
        texto += error.what();
      }
    }
    return texto;
  }

  // Every page of the building editor the project shows, entered from the main window.
  void VisitaElEditor(TForm1* form) {
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          for (TTabSheet* hoja :
               {f.TSGlobales, f.TSLocalidad, f.TSMuros, f.TSCubiertas, f.TSSuelos, f.TSHuecos}) {
            if (!hoja->TabVisible()) continue;
            SCOPED_TRACE(hoja->Caption());
            TestDriver::ClickTab(f.PageControl1, hoja);
            PasaPorLasEdits(hoja);
          }
          // The construction library opened for the first exterior wall, a subtype looked at, and
          // left with "Cancelar".
          TestDriver::ClickTab(f.PageControl1, f.TSMuros);
          driver.AnswerModal<TFMuros>([](TFMuros& m) { TestDriver::Pick(m.CBSubtipo, 1); }, mrCancel);
          TestDriver::Click(dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva())->Boton("SBMuroExt1"));
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  }

  // The tertiary systems window: each of its pages shown.
  void VisitaSistemas(TForm1* form) {
    En<TSistemas>(
        "Sistemas",
        [&](TSistemas& s) {
          for (int i = 0; i < s.PCSistemas->PageCount(); ++i) {
            TTabSheet* hoja = s.PCSistemas->Pages(i);
            if (!hoja->TabVisible()) continue;
            TestDriver::ClickTab(s.PCSistemas, hoja);
            PasaPorLasEdits(hoja);
          }
          TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TabSistemas); });
  }
};

// The fixtures are whole projects: houses and blocks with services, offices of several zones,
// each envelope family and the window groups, in the current format and as older generations
// wrote them; a few compositions' U are given three decimals, as library solutions often have,
// which the pages show with two; an older block's records hold 0 units.
TEST_F(VisitaPaginasTest, VisitingEveryPageWithoutTypingChangesNothingASaveWrites) {
  ScopedDecimalSeparator coma(',');
  int conEquipos = 0, conSistemas = 0;
  for (const char* fixture :
       {"completo_residencial.txt", "completo_terciario.txt", "gemelo_bloque.txt", "gemelo_vivienda.txt",
        "reales/vivienda_etiquetas.txt", "reales/bloque_etiquetas.txt", "reales/terciario_etiquetas.txt",
        "reales/vivienda_tabla_v20.txt", "reales/vivienda_vpqmv22.txt", "reales/bloque_lineas_v21.txt",
        "reales/terciario_lineas21.txt", "codigos_antiguos_radiadores.txt"}) {
    SCOPED_TRACE(fixture);
    TForm1* form = AbreProyectoDePrueba(fixture, std::string(fixture).find("terciario") != std::string::npos);
    Edificio* edificio = form->GestorEdif->m_activo;
    ASSERT_NE(edificio, nullptr);
    for (int slot : {0, 9, 17, 31, 40}) {
      composicion* c = edificio->GetComposicion(slot);
      c->U = 0.456f + 0.1f * static_cast<float>(slot % 3);
    }
    const std::string antes = Guardado();
    VisitaElEditor(form);
    if (form->TSEquipos->TabVisible()) {
      RecorreEquipos(form, false);  // every node picked, nothing applied
      ++conEquipos;
    }
    if (form->TabSistemas->TabVisible()) {
      VisitaSistemas(form);
      ++conSistemas;
    }
    // No message: not even about the block's heated total above its habitable floor.
    EXPECT_EQ(Mensajes(), "");
    const std::string despues = Guardado();
    EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);
    Application->DestroyForms();
    FunBas = nullptr;
  }
  EXPECT_GT(conEquipos, 0);
  EXPECT_GT(conSistemas, 0);
}

// A house whose file holds two typologies, the second of 14 dwellings: the open took it as the one
// dwelling the "Global" page shows and said so, so showing the page and leaving it changes nothing a
// save writes, and closing the program asks nothing.
TEST_F(VisitaPaginasTest, ShowingGlobalOfAHouseFileOfTwoTypologiesChangesNothing) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("unifamiliar_tipologias.txt");
  EXPECT_NE(mensajesApertura.find("Línea 48, Numero viviendas (tipología 2): se ha leído \"14\" y se toma 0"),
            std::string::npos)
      << mensajesApertura;
  const std::string antes = Guardado();
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        ASSERT_EQ(f.PageControl1->ActivePage(), f.TSGlobales);
        auto* global = dynamic_cast<TPaginaGlobal*>(f.PaginaActiva());
        ASSERT_NE(global, nullptr);
        EXPECT_FALSE(global->GBTipo[1]->Visible());  // one typology shown, as the building holds
        Captura(&f, "DefEdificio-Global-unifamiliar-tipologias");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  EXPECT_EQ(Mensajes(), "");
  const std::string despues = Guardado();
  EXPECT_TRUE(despues == antes) << "showing Global changed what a save writes:\n"
                                << Diferencias(antes, despues);
  TestDriver::CloseBox(form);
  EXPECT_EQ(Mensajes(), "") << "no save question: nothing was typed";
  EXPECT_TRUE(Application->Terminated());
}

// A labelled file of some sections only, which gives no location (the windows need one to open
// it), with Madrid's added before its end marker; any other file as it is.
std::string ConLocalizacion(const std::string& bytes) {
  const bool v22 = bytes.find("TALVO v_2.2") != std::string::npos;
  if (!bytes.starts_with("*[S] Version") || bytes.find("Zona climatica HE1") != std::string::npos)
    return bytes;
  const std::string fin = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::string punto = v22 ? "" : ".";
  std::string lugar;
  for (const char* linea :
       {"** Seccion", "Datos Geograficos/obstaculos remotos", "*[I] Indice Provincia datos clim\xe1ticos",
        "31", "*[I] Indice Ciudad datos clim\xe1ticos", "10", "*[S] Localidad datos clim\xe1ticos", "Madrid",
        "*[I] Altura sobre nivel mar", "589", "*[F] Latitud", "40,41", "*[S] Zona climatica HE1", "D3"}) {
    const std::string l = linea;
    const bool etiqueta = l.starts_with("*") || l.starts_with("Datos");
    lugar += l + (etiqueta ? punto : "") + fin;
  }
  const size_t final = bytes.find("*[S] Final");
  return final == std::string::npos ? bytes : bytes.substr(0, final) + lugar + bytes.substr(final);
}

// Every project fixture of every generation (its improved building beside it when it has one), in
// the residential and in the tertiary mode: the visit of every page changes nothing a save of
// either building writes, shows no message, and closing the program asks nothing. The files of
// some sections only are given a location; those that do not open (damaged on purpose) are
// passed over.
TEST_F(VisitaPaginasTest, EveryFixtureOfEveryGenerationIsLeftAsItOpened) {
  ScopedDecimalSeparator coma(',');
  namespace fs = std::filesystem;
  const fs::path raiz = fs::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  std::vector<fs::path> fixtures;
  for (const char* carpeta : {"", "antiguos", "reales"})
    for (const auto& e : fs::directory_iterator(raiz / carpeta))
      if (e.path().extension() == ".txt" && !e.path().stem().string().ends_with("_M"))
        fixtures.push_back(e.path());
  std::sort(fixtures.begin(), fixtures.end());
  int visitados = 0;
  for (const fs::path& fixture : fixtures) {
    const fs::path copia = carpeta_ / fixture.filename();
    Form1Test::Escribe(copia, ConLocalizacion(Lee(fixture)));
    const fs::path companero = fs::path(RutaCompanero(fixture.string()));
    if (fs::exists(companero))
      fs::copy_file(companero, RutaCompanero(copia.string()), fs::copy_options::overwrite_existing);
    for (const bool terciario : {false, true}) {
      SCOPED_TRACE(fixture.filename().string() + (terciario ? " (terciario)" : ""));
      TForm1* form = AbreArchivo(copia, terciario, false);
      if (form == nullptr) continue;
      ++visitados;
      const std::string antes = GuardadoDelProyecto();
      VisitaElEditor(form);
      if (form->TSEquipos->TabVisible()) RecorreEquipos(form, false);
      if (form->TabSistemas->TabVisible()) VisitaSistemas(form);
      EXPECT_EQ(Mensajes(), "");
      const std::string despues = GuardadoDelProyecto();
      EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);
      TestDriver::CloseBox(form);
      EXPECT_EQ(Mensajes(), "") << "no save question: nothing was typed";
      Application->DestroyForms();
      FunBas = nullptr;
    }
  }
  EXPECT_GT(visitados, 130);
}

// Looking at the results runs the calculation and the HE1 check, and changes nothing a save writes
// either: every page of the results window and the HE1 window's forms, on a house, a block, an
// office of several zones in the tertiary mode and a house of an older generation; closing the
// program then asks nothing.
TEST_F(VisitaPaginasTest, LookingAtTheResultsChangesNothingASaveWrites) {
  ScopedDecimalSeparator coma(',');
  const struct {
    const char* Fixture;
    bool Terciario;
  } casos[] = {{"reales/vivienda_etiquetas.txt", false},
               {"gemelo_bloque.txt", false},
               {"completo_terciario.txt", true},
               {"reales/vivienda_tabla_v20.txt", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Fixture);
    TForm1* form = AbreProyectoDePrueba(c.Fixture, c.Terciario);
    form->RGHE1->SetItemIndex(3);  // both HE1 methods: the "HE1" tab is offered
    form->ApplyFormaTrabajo();
    const std::string antes = GuardadoDelProyecto();
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          for (TTabSheet* hoja : {r.TSAnalisis, r.TSTemp, r.TSResultados})
            if (hoja->TabVisible()) TestDriver::ClickTab(r.PageControl1, hoja);
          Captura(&r, std::string("ResultadosT-visita-") + std::filesystem::path(c.Fixture).stem().string());
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    ASSERT_TRUE(form->TSHE1->TabVisible());
    En<THE1>(
        "HE1",
        [&](THE1& f) {
          for (TTabSheet* hoja : {f.TSimplificado, f.TGeneral}) TestDriver::ClickTab(f.PageControl4, hoja);
          Captura(&f, std::string("HE1-visita-") + std::filesystem::path(c.Fixture).stem().string());
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
    EXPECT_EQ(Mensajes(), "");
    const std::string despues = GuardadoDelProyecto();
    EXPECT_TRUE(despues == antes) << "the results changed what a save writes:\n"
                                  << Diferencias(antes, despues);
    TestDriver::CloseBox(form);
    EXPECT_EQ(Mensajes(), "") << "no save question: nothing was typed";
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

}  // namespace
