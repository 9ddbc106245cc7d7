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
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"

namespace {

class VisitaPaginasTest : public RecorridoPrueba {
 protected:
  // What a save of the active building writes (with a fixed date).
  static std::string Guardado() { return EscribeProyecto(*Form1->GestorEdif->m_activo, TDate{2026, 12, 12}); }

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

}  // namespace
