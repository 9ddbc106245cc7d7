// The improvement study's tabs on the results window's "Análisis" page, driven as a user drives
// them, with the calculation played by a stand-in that counts its runs. Pictures of the five tabs
// after the whole study are saved under $TALVO_CAPTURAS.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "core/engine/calculo.h"
#include "core/model/Recinto.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

class EstudioVentanaTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
    VentanasPagina() = VentanasPaginaDelPrograma();
    // A calculation whose figures follow the measures: walls and roofs insulated save heating.
    Vecinos().Calcula = [this](Edificio* e, Registrador&, const std::string& modo) {
      ++corridas[modo];
      ++total;
      if (alCorrer) alCorrer(total);
      if (e->GetCalculo() == nullptr) return;
      BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
      if (modo == "Todo") b.SistemaACS = b.SistemaCalef = b.SistemaRefrig = "Normales";
      const float L[6] = {10, 20, 30, 40, 50, 60};
      for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 6; ++j) b.LimiteClase(k, j) = L[k];
      const float ahorro = 1 - 0.1f * (b.RAdicionalMuros + b.RAdicionalCubiertas) -
                           0.05f * b.ModoPuentesMejora - (b.UVidrioMejora > 0 ? 0.02f : 0) -
                           b.RecuperacionCalorMejora;
      const float anual[12] = {2.6f, 17.2f * ahorro, 5.1f, 10.4f, 64.8f * ahorro, 27,
                               4,    60 * ahorro,    25,   10,    50 * ahorro,    20};
      const int filas[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 32, 33, 34};
      for (int k = 0; k < 12; ++k) b.Mensual(filas[k])[0] = anual[k];
      // The demand of each use in its own months, as a run leaves it (heating kept negative): all
      // the cooling in July, the heating and the hot water in January.
      for (int fila : {32, 33, 34}) std::fill_n(b.Mensual(fila) + 1, 12, 0.0f);
      b.DemandaRefrig[7] = anual[9];
      b.DemandaCalef[1] = -anual[10];
      b.DemandaACS[1] = anual[11];
      b.EmisionesTotales = anual[0] + anual[1] + anual[2];
      b.LetraEmisionesTotales = b.EmisionesTotales < 20 ? "B" : "C";
      e->GetCalculo()->SetBaseCalculo(b);
    };
  }

  TForm1* Principal() {
    TForm1* form = ArrancaYEntra();
    AnadeServicio(Activo(), "Si", "No");
    return form;
  }

  void EnAnalisis(std::function<void(TResultadosT&)> accion) {
    driver.AnswerModal<TResultadosT>(std::move(accion));
    TestDriver::ClickTab(Form1->PageControl1, Form1->TSAnalisis);
  }

  void Captura(TControl* control, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino =
        (carpeta != nullptr ? std::string(carpeta) : carpeta_.string()) + "/" + nombre + ".png";
    EXPECT_TRUE(control->SaveGrab(destino)) << destino;
  }

  static BaseCalculo Resumen(const Edificio* e) { return e->GetCalculo()->GetBaseCalculo(); }
  static void EsperaSinMedidas(const BaseCalculo& b) {
    EXPECT_EQ(b.RAdicionalMuros, 0);
    EXPECT_EQ(b.RAdicionalCubiertas, 0);
    EXPECT_EQ(b.UVidrioMejora, 0);
    EXPECT_EQ(b.SistemaCalef, "Normales");
  }

  std::map<std::string, int> corridas;
  int total = 0;
  std::function<void(int)> alCorrer;
};

}  // namespace

TEST_F(EstudioVentanaTest, AFirstShowingRunsItsPartOnceAndLaterShowingsOnlyDisplay) {
  Principal();
  EnAnalisis([&](TResultadosT& f) {
    const int alAbrir = total;
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    EXPECT_EQ(total - alAbrir, 3) << "case 1, the head of 164, case 286";
    EXPECT_EQ(f.HechoTodoSistema, 1);
    EXPECT_EQ(f.Panel20->Left(), 808);
    EXPECT_EQ(f.Panel20->Top(), 56);
    // "Calificación" is the design item of the systems list.
    EXPECT_EQ(f.RGTipoDatosMejoraSistema->ItemIndex(), 6);
    EXPECT_EQ(f.Label376->Caption(), "C 24,9");
    EXPECT_EQ(f.LL[164]->Caption().substr(0, 2), "C ");
    EXPECT_EQ(f.LL[2]->Caption(), " 0,0") << "a case no part has computed: no letter";
    EXPECT_FALSE(f.CGauge5->Visible());
    EXPECT_EQ(f.Caption(), Form1->Caption()) << "the caption is restored";

    TestDriver::ClickTab(f.PageControl2, f.TabSheet18);
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    EXPECT_EQ(total - alAbrir, 3);

    // Data-type clicks change the texts only.
    TestDriver::ClickItem(f.RGTipoDatosMejoraSistema, 0);
    EXPECT_EQ(f.Label376->Caption(), "89,0 kWh/m2 año");
    EXPECT_EQ(f.LL[164]->Caption(), "91,50");
    EXPECT_EQ(f.LL[164]->Color(), static_cast<TColor>(0xC0C0C0)) << "more than case 1";
    EXPECT_EQ(f.LL[180]->Color(), clWhite);
    TestDriver::ClickItem(f.RGTipoDatosMejoraSistema, 1);
    EXPECT_EQ(f.LL[164]->Caption(), "2,81");
    EXPECT_EQ(total - alAbrir, 3);
  });
}

TEST_F(EstudioVentanaTest, TheWholeAnalysisAfterEveryTabRunsNothingAndOpensTheDemandTab) {
  Principal();
  EnAnalisis([&](TResultadosT& f) {
    const int alAbrir = total;
    for (TTabSheet* hoja : {f.TabSheet19, f.TabSheet20, f.TabSheet6, f.TabSheet7, f.TabSheet8})
      TestDriver::ClickTab(f.PageControl2, hoja);
    EXPECT_EQ(total - alAbrir, 60 + 3 + 38 + 3 + 8);
    TestDriver::ClickTab(f.PageControl2, f.TabSheet18);
    TestDriver::Click(f.BBAnalisisTotal);
    EXPECT_EQ(total - alAbrir, 112);
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet19);
    EsperaSinMedidas(Resumen(Activo()));
  });
}

TEST_F(EstudioVentanaTest, TheWholeAnalysisRunsOnceAndEveryTabShowsIt) {
  Principal();
  EnAnalisis([&](TResultadosT& f) {
    const int alAbrir = total;
    TestDriver::Click(f.BBAnalisisTotal);
    EXPECT_EQ(total - alAbrir, 104);
    EXPECT_EQ(corridas["TodoDesdeBucle"], 94);
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet19);
    for (unsigned char hecho : {f.HechoTodoDemanda, f.HechoTodoSistema, f.HechoCombDemanda,
                                f.HechoCombSistema, f.HechoCombDemandaSistema})
      EXPECT_EQ(hecho, 1);
    EXPECT_EQ(f.LL[11]->Caption().substr(0, 2), "C ");
    EXPECT_EQ(f.LL[25]->Caption().substr(0, 2), "B ") << "roofs, walls and floors R 2.0 save enough for B";
    const struct {
      TTabSheet* hoja;
      const char* nombre;
    } pestanas[] = {{f.TabSheet19, "Analisis-MejorasDemanda"},
                    {f.TabSheet20, "Analisis-MejorasSistema"},
                    {f.TabSheet6, "Analisis-CombDemanda"},
                    {f.TabSheet7, "Analisis-CombSistemas"},
                    {f.TabSheet8, "Analisis-CombDemandaSistemas"}};
    for (const auto& p : pestanas) {
      TestDriver::ClickTab(f.PageControl2, p.hoja);
      EXPECT_EQ(f.Width(), 1288);
      EXPECT_EQ(f.Height(), 768);
      Captura(&f, std::string("ResultadosT-") + p.nombre);
    }
    EXPECT_EQ(total - alAbrir, 104);
    // Every case label holds its case's text; case 286 has none.
    for (int n = 2; n <= 285; ++n) {
      ASSERT_NE(f.LL[n], nullptr) << n;
      EXPECT_FALSE(f.LL[n]->Caption().empty()) << n;
    }
    EXPECT_EQ(f.LL[286], nullptr);
  });
}

TEST_F(EstudioVentanaTest, ABuildingSwitchOnAnalisisRerunsTheTabOnShow) {
  TForm1* form = Principal();
  form->DuplicateEdificio();
  EnAnalisis([&](TResultadosT& f) {
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    const int antes = total;
    TestDriver::ClickItem(f.RGEdificio, 1 - f.RGEdificio->ItemIndex());
    EXPECT_EQ(total - antes, 1 + 3) << "the switch's own calculation, then the systems part";
    EXPECT_EQ(Activo()->GetEstudioModificaciones().Valores2[164], 91.5f);
    EXPECT_EQ(Activo()->GetEstudioModificaciones().Valores2[2], 0) << "only the tab's part";
    // The single-measure tabs follow the colour scheme: silver on the base building.
    ASSERT_EQ(f.RGEdificio->ItemIndex(), 0);
    EXPECT_EQ(Form1->EsquemaColor, "Gris");
    EXPECT_EQ(f.PMejorasSistema->Color(), clSilver);
    EXPECT_EQ(f.PMejorasDemanda->Color(), f.PMejorasSistema->Color());
  });
}

TEST_F(EstudioVentanaTest, ClosingTheWindowDuringAStudyStopsItAfterTheRunningCase) {
  Principal();
  TResultadosT* ventana = nullptr;
  int alAbrir = 0;
  EnAnalisis([&](TResultadosT& f) {
    ventana = &f;
    alAbrir = total;
    alCorrer = [&, primera = total](int n) {
      if (n == primera + 5) QCoreApplication::postEvent(f.Widget(), new QCloseEvent());
    };
    TestDriver::ClickTab(f.PageControl2, f.TabSheet19);
    alCorrer = nullptr;
    EXPECT_EQ(f.HechoTodoDemanda, 0) << "the next showing runs it again";
    EXPECT_FALSE(f.CGauge5->Visible());
    EXPECT_EQ(f.Caption(), Form1->Caption());
    EXPECT_EQ(f.ModalResult(), mrCancel) << "the window closes";
  });
  EXPECT_EQ(total - alAbrir, 5 + 1) << "the running case ends, then the building without measures";
  EsperaSinMedidas(Resumen(Activo()));
  // A stop asked for by the user is no error: the only question is the main window's, which a
  // closed results window always leads to.
  for (const std::string& texto : driver.MessageTexts())
    EXPECT_EQ(texto.find("mejoras"), std::string::npos) << texto;
  EXPECT_EQ(driver.MessageTexts().at(0), "¿Quiere guardar el proyecto?");
  (void)ventana;
}

TEST_F(EstudioVentanaTest, ACaseThatThrowsIsToldAndLeavesTheTabToRunAgain) {
  Principal();
  EnAnalisis([&](TResultadosT& f) {
    driver.AnswerMessages({IDOK});
    alCorrer = [&, primera = total](int n) {
      if (n == primera + 2) throw std::runtime_error("Sin datos de clima");
    };
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    alCorrer = nullptr;
    ASSERT_EQ(driver.MessageTexts().size(), 1u);
    EXPECT_NE(driver.MessageTexts()[0].find("caso 164"), std::string::npos) << driver.MessageTexts()[0];
    EXPECT_NE(driver.MessageTexts()[0].find("Sin datos de clima"), std::string::npos);
    EXPECT_EQ(f.HechoTodoSistema, 0);
    EXPECT_FALSE(f.CGauge5->Visible());
    EsperaSinMedidas(Resumen(Activo()));
    const int antes = total;
    TestDriver::ClickTab(f.PageControl2, f.TabSheet18);
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    EXPECT_EQ(total - antes, 3) << "shown again, it runs again";
    EXPECT_EQ(f.HechoTodoSistema, 1);
  });
}

// A tab of the study ran for one building, the switch was then used on "Temp" or "Resultados"
// (which run the building but not its study) and "Análisis" shown again: the tab showed the cases
// kept in the new
// building, which were the other building's (an improved building is a copy of the base, its cases
// too) or none at all, under the new building's name; "Análisis de todas las posibles mejoras"
// after the whole study of the other building ran nothing. Each tab now runs its part for the
// building on view, and shows what a window opened with that building shows.
TEST_F(EstudioVentanaTest, TheStudyTabsShowTheBuildingChosenOnAnotherPage) {
  TForm1* form = Principal();
  form->DuplicateEdificio();
  // The improved building emits half as much in every case.
  const auto calcula = Vecinos().Calcula;
  Vecinos().Calcula = [calcula, form](Edificio* e, Registrador& r, const std::string& modo) {
    calcula(e, r, modo);
    if (e != form->GestorEdif->m_nuevo || e->GetCalculo() == nullptr) return;
    BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
    b.EmisionesTotales *= 0.5f;
    b.LetraEmisionesTotales = b.EmisionesTotales < 20 ? "B" : "C";
    e->GetCalculo()->SetBaseCalculo(b);
  };
  // The class of the building and a few cases of "Mejoras demanda", "Mejoras sistema" and
  // "Comb.Demanda".
  const auto casos = [](const TResultadosT& f, int primero) {
    std::vector<std::string> t{f.Label376->Caption()};
    for (int n = primero; n < primero + 30; n += 6) t.push_back(f.LL[n]->Caption());
    return t;
  };

  // "Mejoras sistema" of the base, then "Mejorado" chosen on "Temp".
  std::vector<std::string> sistemaMejorado;
  TestDriver::ClickItem(form->RGEdificio, 0);
  EnAnalisis([&](TResultadosT& f) {
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    TestDriver::ClickTab(f.PageControl1, f.TSTemp);
    TestDriver::ClickItem(f.RGEdificio, 1);
    const int antes = total;
    TestDriver::ClickTab(f.PageControl1, f.TSAnalisis);
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet20);
    EXPECT_GE(total - antes, 3) << "the systems part for the improved building";
    sistemaMejorado = casos(f, 164);
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  // The whole study of the improved building, then "Base" chosen on "Resultados".
  std::vector<std::string> demandaBase, combinadaBase;
  TestDriver::ClickItem(form->RGEdificio, 1);
  EnAnalisis([&](TResultadosT& f) {
    TestDriver::Click(f.BBAnalisisTotal);
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    TestDriver::ClickItem(f.RGEdificio, 0);
    TestDriver::ClickTab(f.PageControl1, f.TSAnalisis);
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet19);
    demandaBase = casos(f, 2);
    const int antes = total;
    TestDriver::Click(f.BBAnalisisTotal);
    EXPECT_EQ(total - antes, 104) << "the whole study of the base";
    TestDriver::ClickTab(f.PageControl2, f.TabSheet6);
    combinadaBase = casos(f, 60);
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });

  // What windows opened on each building show.
  TestDriver::ClickItem(form->RGEdificio, 1);
  EnAnalisis([&](TResultadosT& f) {
    TestDriver::ClickTab(f.PageControl2, f.TabSheet20);
    EXPECT_EQ(sistemaMejorado, casos(f, 164));
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  TestDriver::ClickItem(form->RGEdificio, 0);
  EnAnalisis([&](TResultadosT& f) {
    TestDriver::Click(f.BBAnalisisTotal);
    EXPECT_EQ(demandaBase, casos(f, 2));
    TestDriver::ClickTab(f.PageControl2, f.TabSheet6);
    EXPECT_EQ(combinadaBase, casos(f, 60));
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
  });
  ASSERT_FALSE(demandaBase.empty());
  ASSERT_FALSE(sistemaMejorado.empty());
  EXPECT_NE(demandaBase[0], sistemaMejorado[0]) << "the two buildings differ";
}
