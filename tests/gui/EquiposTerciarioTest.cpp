// The "Equipos" page in the tertiary mode, whose services are otherwise described through "Sistemas":
// an office opened with something to correct there (the three-zone office with a gas-fired cooling
// unit of seasonal efficiency 2,65, say) is told so at the open and on "Resultados", both naming the
// page, and the page is offered; the user corrects the record there through its controls and the
// building is rated. The tab follows the project: it stays, whichever building the switch shows (in
// the main window and in a page window), while either building holds something to correct, and it
// follows the open, a work-mode change and "Nuevo"; the page on view keeps its tab until the user
// leaves it. An office with nothing to correct keeps the tab hidden, and the HE1-only mode,
// which has no such page, sends nobody to it. Pictures of the pages are saved under
// $TALVO_CAPTURAS.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/OficinaPorCorregir.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/engine/calculo.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

using Textos = std::vector<std::string>;
using oficina_por_corregir::ConFrio;

bool Contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The tree rows of the office with its cooling service: the root, the hot-water service and its
// heater, the cooling service and its unit.
constexpr int kNodoACS = 1;
constexpr int kNodoEnfriadora = 4;

class EquiposTerciarioTest : public RecorridoPrueba {
 protected:
  // The main window as the program starts it in the work mode of the selectors' items `tipo` (0
  // residential, 1 tertiary) and `he1`, with the office changed by `cambios` opened from its toolbar;
  // the boxes the open showed are kept.
  TForm1* AbreOficina(const std::vector<proyecto_calculado::Cambio>& cambios, int tipo = 1, int he1 = 0) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);  // the program makes it right after the main window
    form->RGTipoEdificioRT->SetItemIndex(tipo);
    form->RGHE1->SetItemIndex(he1);
    form->ApplyFormaTrabajo();
    const std::filesystem::path ruta = carpeta_ / "oficina.txt";
    std::ifstream leido(
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / oficina_por_corregir::kOficina,
        std::ios::binary);
    std::ostringstream bytes;
    bytes << leido.rdbuf();
    int hechos = 0;
    std::ofstream(ruta, std::ios::binary) << proyecto_calculado::Cambia(bytes.str(), cambios, hechos);
    EXPECT_EQ(hechos, static_cast<int>(cambios.size()));
    driver.ClearMessages();
    driver.AnswerFile(ruta.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, ruta.string()) << "the office did not open:\n" << Mensajes();
    return form;
  }

  // "Resultados" rates the active building: no reason in red, the scales shown, a class.
  void RevisaCalificado(TResultadosT& r) {
    EXPECT_FALSE(r.LSinCalificar->Visible()) << r.LSinCalificar->Caption();
    EXPECT_TRUE(r.Escalas[0].Panel->Visible());
    const BaseCalculo b = Activo()->GetCalculo()->GetBaseCalculo();
    EXPECT_FALSE(b.LetraEmisionesTotales.empty());
    EXPECT_NE(b.LetraEmisionesTotales, "-");
  }

  // On "Equipos", the cooling unit picked from the tree, shown as read, its energy chosen anew
  // ("Electricidad") and applied with "Modificar", as a user does.
  void CorrigeEnfriadora(TTEquipos& f, const std::string& captura) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSEquipos);
    ASSERT_GT(f.LVSistemas->Items().Count(), kNodoEnfriadora);
    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[kNodoEnfriadora]);
    EXPECT_TRUE(f.Control<TRadioButton>("CBUnizonaDesRefri")->Checked());
    EXPECT_EQ(f.Control<TEdit>("ERefriRendRefri")->Text(), "2,65");
    auto* energia = f.Control<TComboBox>("CBRefriMedioTipoCombRefri");
    EXPECT_EQ(energia->Text(), "GasNatural");
    Captura(&f, captura + "-Leido");
    TestDriver::Pick(energia, energia->Items().IndexOf("Electricidad"));
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(Mensajes(), "");
    EXPECT_FALSE(HayEquiposPorCorregir(*Activo()));
    // The page on view keeps its tab, the record corrected last included.
    EXPECT_TRUE(f.TSEquipos->TabVisible());
    Captura(&f, captura + "-Corregido");
  }
};

}  // namespace

// The whole walk: the open's box and "Resultados" name the page, "Resultados" leads to it by its
// tab, the unit is corrected there, and "Resultados" then rates the office; the tab stays while the
// base building holds the unit, and follows the work mode and "Nuevo".
TEST_F(EquiposTerciarioTest, AnImpossibleUnitIsCorrectedOnTheEquiposPageTheMessagesName) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreOficina(ConFrio("2,65", "GasNatural"));
  ASSERT_EQ(form->EsTerciario, 1);
  const std::string caja = Mensajes();
  EXPECT_TRUE(Contiene(caja, "mientras no se corrijan en la página \"Equipos\"")) << caja;
  EXPECT_TRUE(Contiene(caja, "Servicio \"Frio\", equipo \"Enfriadora\"")) << caja;
  EXPECT_TRUE(form->TabSistemas->TabVisible());
  EXPECT_TRUE(form->TSEquipos->TabVisible());
  Captura(form, "EquiposTerciario-Form1");

  // The improved building is a copy: the unit to correct comes with it.
  TestDriver::Click(form->SBDuplicar);
  ASSERT_EQ(Activo(), form->GestorEdif->m_nuevo);
  EXPECT_TRUE(form->TSEquipos->TabVisible());

  En<TResultadosT>(
      "Resultados, not rated",
      [&](TResultadosT& r) {
        ASSERT_TRUE(r.LSinCalificar->Visible());
        EXPECT_TRUE(Contiene(r.LSinCalificar->Caption(), "corríjalo en la página \"Equipos\""))
            << r.LSinCalificar->Caption();
        EXPECT_TRUE(r.TSEquipos->TabVisible());
        Captura(&r, "EquiposTerciario-ResultadosT-SinCalificar");
        driver.AnswerModal<TTEquipos>([&](TTEquipos& f) {
          CorrigeEnfriadora(f, "EquiposTerciario-TEquipos");
          driver.AnswerModal<TResultadosT>([&](TResultadosT& calificado) {
            RevisaCalificado(calificado);
            // The base building still holds the unit: the tab stays, whichever building the switch
            // shows, so that the page the open's box named for the base file is on the row.
            EXPECT_TRUE(calificado.TSEquipos->TabVisible());
            Captura(&calificado, "EquiposTerciario-ResultadosT-Calificado");
            TestDriver::ClickItem(calificado.RGEdificio, 0);
            EXPECT_EQ(Activo(), form->GestorEdif->m_viejo);
            EXPECT_TRUE(calificado.TSEquipos->TabVisible());
            TestDriver::ClickItem(calificado.RGEdificio, 1);
            EXPECT_TRUE(calificado.TSEquipos->TabVisible());
            TestDriver::ClickTab(calificado.PageControl1, calificado.TSTituloAutor);
          });
          TestDriver::ClickTab(f.PageControl1, f.TSResultados);
        });
        TestDriver::ClickTab(r.PageControl1, r.TSEquipos);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_EQ(driver.ModalForms(), (Textos{"ResultadosT", "TEquipos", "ResultadosT"}));
  EXPECT_EQ(Mensajes(), "");
  EXPECT_FALSE(HayEquiposPorCorregir(*form->GestorEdif->m_nuevo));
  EXPECT_TRUE(HayEquiposPorCorregir(*form->GestorEdif->m_viejo));
  EXPECT_TRUE(form->TSEquipos->TabVisible());

  // The main window's switch: the base building has the unit still.
  TestDriver::ClickItem(form->RGEdificio, 0);
  EXPECT_TRUE(form->TSEquipos->TabVisible());
  TestDriver::ClickItem(form->RGEdificio, 1);
  EXPECT_TRUE(form->TSEquipos->TabVisible());

  // The base building's unit corrected too: nothing is left to correct, and the tab goes, whichever
  // building is shown.
  TestDriver::ClickItem(form->RGEdificio, 0);
  En<TTEquipos>(
      "Equipos, base building",
      [&](TTEquipos& f) {
        CorrigeEnfriadora(f, "EquiposTerciario-TEquipos-Base");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  EXPECT_FALSE(HayEquiposPorCorregir(*form->GestorEdif->m_viejo));
  EXPECT_FALSE(form->TSEquipos->TabVisible());
  TestDriver::ClickItem(form->RGEdificio, 1);
  EXPECT_FALSE(form->TSEquipos->TabVisible());
  Captura(form, "EquiposTerciario-Form1-Corregido");

  // A work-mode change: residential buildings always have the page.
  form->RGTipoEdificioRT->SetItemIndex(0);
  EXPECT_TRUE(form->TSEquipos->TabVisible());
  EXPECT_FALSE(form->TabSistemas->TabVisible());
  form->RGTipoEdificioRT->SetItemIndex(1);
  EXPECT_FALSE(form->TSEquipos->TabVisible());

  // "Nuevo": a new building has nothing to correct (nor any service). The office as it was opened
  // again first, its unit to correct with it.
  driver.AnswerMessages({IDNO});  // the project changed: not saved
  driver.AnswerFile((carpeta_ / "oficina.txt").string());
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(form->GestorEdif->RutaProyecto, (carpeta_ / "oficina.txt").string());
  Mensajes();
  ASSERT_TRUE(form->TSEquipos->TabVisible());
  TestDriver::Click(form->SBNuevo);
  EXPECT_EQ(Mensajes(), "");
  EXPECT_FALSE(form->TSEquipos->TabVisible());
}

// Each kind the messages send the user to "Equipos" for, corrected there through the controls as
// a user would, each as its page shows it: a unit's efficiency or energy, a service's area.
namespace {

struct Correccion {
  const char* que;
  std::vector<proyecto_calculado::Cambio> cambios;
  int nodo;                                 // the tree row to pick
  std::function<void(TTEquipos&)> corrige;  // the change typed or picked
  const char* modificar;                    // the "Modificar" that applies it
};

std::vector<Correccion> Correcciones() {
  const auto energia = [](TTEquipos& f) {
    auto* combo = f.Control<TComboBox>("CBRefriMedioTipoCombRefri");
    TestDriver::Pick(combo, combo->Items().IndexOf("Electricidad"));
  };
  const std::vector<oficina_por_corregir::Caso> casos = oficina_por_corregir::Casos();
  return {
      // Natural gas read from the older code: a gas-fired unit within what a fuel can give.
      {casos[1].que, casos[1].cambios, kNodoEnfriadora,
       [](TTEquipos& f) {
         TestDriver::Type(f.Control<TEdit>("ERefriRendRefri"), "1,1");
         TestDriver::Focus(f.NombreSistema);
       },
       "BBModificarEquipo"},
      {casos[2].que, casos[2].cambios, kNodoEnfriadora, energia, "BBModificarEquipo"},
      {casos[3].que, casos[3].cambios, kNodoACS,
       [](TTEquipos& f) {
         TestDriver::Type(f.Control<TEdit>("EAcondSistemaACS"), "258,75");
         TestDriver::Focus(f.NombreSistema);
       },
       "BBModificaServicio"},
  };
}

class CorreccionTerciarioTest : public EquiposTerciarioTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(CorreccionTerciarioTest, IsMadeOnTheEquiposPageAndTheOfficeIsRated) {
  ScopedDecimalSeparator coma(',');
  const Correccion c = Correcciones()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(c.que);
  TForm1* form = AbreOficina(c.cambios);
  Mensajes();
  ASSERT_TRUE(HayEquiposPorCorregir(*Activo()));
  ASSERT_TRUE(form->TSEquipos->TabVisible());
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[c.nodo]);
        c.corrige(f);
        TestDriver::Click(f.Control<TBitBtn>(c.modificar));
        EXPECT_EQ(Mensajes(), "");
        EXPECT_FALSE(HayEquiposPorCorregir(*Activo()));
        EXPECT_TRUE(f.TSEquipos->TabVisible());
        driver.AnswerModal<TResultadosT>([&](TResultadosT& r) {
          RevisaCalificado(r);
          EXPECT_FALSE(r.TSEquipos->TabVisible());
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        });
        TestDriver::ClickTab(f.PageControl1, f.TSResultados);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  EXPECT_EQ(driver.ModalForms(), (Textos{"TEquipos", "ResultadosT"}));
  EXPECT_FALSE(form->TSEquipos->TabVisible());
}

INSTANTIATE_TEST_SUITE_P(Oficina, CorreccionTerciarioTest, ::testing::Range(0, 3));

// The office as it is has nothing to correct on "Equipos": the tertiary mode keeps the tab hidden,
// in the main window and in the page windows.
TEST_F(EquiposTerciarioTest, AnOfficeWithNothingToCorrectKeepsTheTabHidden) {
  TForm1* form = AbreOficina({});
  EXPECT_EQ(Mensajes(), "");
  EXPECT_FALSE(form->TSEquipos->TabVisible());
  EXPECT_TRUE(form->TabSistemas->TabVisible());
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        RevisaCalificado(r);
        EXPECT_FALSE(r.TSEquipos->TabVisible());
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_FALSE(form->TSEquipos->TabVisible());
}

// The HE1-only mode has neither "Equipos" nor a rating: opening the office with its impossible unit
// names no such page, and the HE1 reports are offered for printing all the same (it was refused
// with a reason that sent the user to "Equipos").
TEST_F(EquiposTerciarioTest, TheHE1OnlyModeSendsNobodyToEquipos) {
  TForm1* form = AbreOficina(ConFrio("2,65", "GasNatural"), 1, 4);
  ASSERT_EQ(form->ModoSoloHE1, 1);
  EXPECT_EQ(Mensajes(), "");
  EXPECT_FALSE(form->TSEquipos->TabVisible());
  bool dialogo = false;
  En<THE1>(
      "HE1",
      [&](THE1& h) {
        EXPECT_FALSE(h.TSEquipos->TabVisible());
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          dialogo = true;
          EXPECT_TRUE(d.BBHE1Simpli->Visible());
          EXPECT_FALSE(d.BB_Imprimir->Visible());
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(h.SBImpresor);
        TestDriver::ClickTab(h.PageControl1, h.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(Mensajes(), "");
}
