// The results window driven as a user drives it: opened from the main window's tabs, the rating
// panel of a residential and a tertiary building, the monthly detail for the building or a zone,
// the hourly chart in 2D and 3D, the tab protocol, the building switch and the cover picture.
// Pictures of each page are saved under $TALVO_CAPTURAS.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <QApplication>
#include <QClipboard>

#include "core/engine/calculo.h"
#include "core/model/Recinto.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

class ResultadosTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    const std::filesystem::path bmp = std::filesystem::path(TALVO_DATA_DIR) / "bmp";
    for (const auto& entrada : std::filesystem::directory_iterator(bmp)) {
      const std::filesystem::path destino = carpeta_ / "bmp" / entrada.path().filename();
      if (!std::filesystem::exists(destino)) std::filesystem::create_symlink(entrada.path(), destino);
    }
    VentanasPagina() = VentanasPaginaDelPrograma();
    // The calculation: a summary with known figures, so that what the window shows can be checked.
    Vecinos().Calcula = [this](Edificio* e, Registrador&, const std::string& modo) {
      ++calculos;
      EXPECT_EQ(modo, "Todo");
      if (falla) throw std::runtime_error("Fallo del cálculo");
      if (e->GetCalculo() != nullptr) e->GetCalculo()->SetBaseCalculo(Resumen());
      for (int i = 0; i < e->GetNumRecintos(); ++i) {
        Recinto& z = *e->GetRecinto(i);
        for (int h = 1; h <= 8760; ++h) {
          const int dia = (h - 1) / 24, hora = (h - 1) % 24;
          z.Tf[h] = 18.0f + 6.0f * static_cast<float>(hora) / 23.0f +
                    8.0f * static_cast<float>(dia % 180) / 180.0f + i;
          z.DemandaCalefaccion[h] = dia < 90 ? -0.5f : 0.0f;
        }
        for (int m = 0; m <= 12; ++m) z.DemandaCalefaccionMes[m] = static_cast<float>(i + 1);
      }
    };
  }

  static BaseCalculo Resumen() {
    BaseCalculo b;
    const float L[6] = {10, 20, 30, 40, 50, 60};
    for (int k = 0; k < 6; ++k)
      for (int j = 0; j < 6; ++j) b.LimiteClase(k, j) = L[k];
    b.LetraDemandaCalef = "C";
    b.LetraDemandaRefrig = "( - )";
    b.LetraEmisionesCalef = "B";
    b.LetraEmisionesRefrig = "( - )";
    b.LetraEmisionesACS = "A";
    b.LetraEmisionesTotales = "C";
    b.EmisionesTotales = 22.5f;
    b.DemandaACSAnual = 18.3f;
    for (int m = 1; m <= 12; ++m) {
      const float invierno = (m <= 3 || m >= 11) ? 1.0f : 0.1f;
      b.Mensual(33)[m] = 4 * invierno;
      b.Mensual(32)[m] = 1 - invierno;
      b.Mensual(34)[m] = 1.5f;
      b.Mensual(7)[m] = 5 * invierno;
      b.Mensual(8)[m] = 2;
      b.Mensual(4)[m] = 5.5f * invierno;
      b.Mensual(5)[m] = 2.2f;
      b.Mensual(1)[m] = 1.4f * invierno;
      b.Mensual(2)[m] = 0.5f;
    }
    for (int f : {33, 32, 34, 7, 8, 4, 5, 1, 2})
      for (int m = 1; m <= 12; ++m) b.Mensual(f)[0] += b.Mensual(f)[m];
    b.Mensual(33)[0] = 25;
    b.Mensual(1)[0] = 15;
    b.Mensual(2)[0] = 5;
    b.DemandaAbastecidaCalef = 2500;
    return b;
  }

  // The main window shown, a hot-water service in the active building.
  TForm1* Principal() {
    TForm1* form = ArrancaYEntra();
    AnadeServicio(Activo(), "Si", "No");
    return form;
  }

  void EnResultados(TTabSheet* hoja, std::function<void(TResultadosT&)> accion) {
    driver.AnswerModal<TResultadosT>(std::move(accion));
    TestDriver::ClickTab(Form1->PageControl1, hoja);
  }
  static void AlTitulo(TResultadosT& f) { TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor); }

  void Captura(TControl* control, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino =
        (carpeta != nullptr ? std::string(carpeta) : carpeta_.string()) + "/" + nombre + ".png";
    EXPECT_TRUE(control->SaveGrab(destino)) << destino;
  }

  void HazTerciario(int zonas, const std::string& certificacion) {
    DatosGenerales dg = Activo()->GetDatosGenerales();
    dg.Tipologia = "2";
    dg.TipoCertificacion = certificacion;
    Activo()->SetDatosGenerales(dg);
    while (Activo()->GetNumRecintos() < zonas) Activo()->AddRecinto(new Recinto());
    for (int i = 0; i < zonas; ++i) Activo()->GetRecinto(i)->Nombre = "Zona " + std::to_string(i + 1);
  }

  int calculos = 0;
  bool falla = false;
};

TEST_F(ResultadosTest, ResidentialNewBuildingShowsItsRatingPanel) {
  TForm1* form = Principal();
  DatosGenerales dg = Activo()->GetDatosGenerales();
  dg.TipoCertificacion = "Nuevo";
  Activo()->SetDatosGenerales(dg);
  ASSERT_TRUE(form->TSResultados->TabVisible());
  ASSERT_NE(Activo()->GetCalculo(), nullptr);
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSResultados);
    EXPECT_EQ(Form1->SalirPrograma, "Si");
    EXPECT_EQ(calculos, 1);
    EXPECT_EQ(f.Label28->Caption(), "Residencial");
    EXPECT_FALSE(f.PEI->Visible());
    EXPECT_EQ(f.Chart6->Width(), 985);
    EXPECT_EQ(f.Chart6->Left(), 8);
    EXPECT_FALSE(f.Image12->Picture().Empty());
    EXPECT_FALSE(f.FindComponent("LabelDemCalefFG") != nullptr &&
                 dynamic_cast<TControl*>(f.FindComponent("LabelDemCalefFG"))->Visible());
    // Heating demand 25 between 20 and 30: class C half-way down its band.
    const auto& dc = f.Escalas[0];
    EXPECT_EQ(dc.Letra->Caption(), "C 25,0");
    EXPECT_EQ(dc.Panel->Color(), 5759649);
    EXPECT_EQ(dc.Flecha->Top(), 144);
    EXPECT_EQ(dc.Limites[0]->Caption(), " < 10,0");
    // Cooling is not rated here.
    EXPECT_FALSE(f.Escalas[1].Panel->Visible());
    EXPECT_FALSE(f.Escalas[1].Flecha->Visible());
    EXPECT_EQ(f.LabelBrutaACS->Caption(), "18,3");
    EXPECT_TRUE(f.LRendACS->Visible());
    EXPECT_EQ(f.LRendACS->Caption(), "Rend. estacional ACS = 0,75");
    Captura(&f, "ResultadosT-Resultados");
    AlTitulo(f);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

TEST_F(ResultadosTest, TertiaryExistingBuildingInTheExistingModeShowsSevenClassesAndItsZones) {
  TForm1* form = Principal();
  form->ModoExistentes = 1;
  HazTerciario(3, "Existente");
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    EXPECT_EQ(f.Label28->Caption(), "Terciario");
    EXPECT_TRUE(f.PEI->Visible());
    EXPECT_EQ(f.Chart6->Width(), 793);
    EXPECT_EQ(f.Chart6->Left(), 184);
    for (const char* n : {"LabelDemCalefFG", "LabefCOTotalG", "LabefCOIluG"})
      EXPECT_TRUE(dynamic_cast<TControl*>(f.FindComponent(n))->Visible()) << n;
    EXPECT_EQ(f.LVRecintos->Items().Count(), 3);
    EXPECT_FALSE(f.LVRecintos->Visible());
    Captura(&f, "ResultadosT-Resultados-Terciario");

    // "Ver detalle": building first, then the second zone.
    TestDriver::Click(f.BBVerdetalle);
    EXPECT_TRUE(f.PanelDetalle->Visible());
    EXPECT_TRUE(f.RGEdificioResultados->Visible());
    EXPECT_EQ(f.Chart6->Series(0)->Count(), 12);
    EXPECT_EQ(f.Chart6->Foot().Text().Count(), 0);
    Captura(&f, "ResultadosT-Demanda");
    TestDriver::ClickItem(f.RGEdificioResultados, 1);
    EXPECT_TRUE(f.LVRecintos->Visible());
    EXPECT_EQ(f.LVRecintos->ItemIndex(), 0) << "none picked: the first";
    TestDriver::ClickRow(f.LVRecintos, 1);
    EXPECT_EQ(f.GetRecintoElegido(), 1);
    ASSERT_EQ(f.Chart6->Foot().Text().Count(), 1);
    EXPECT_EQ(f.Chart6->Foot().Text()[0], "Recinto:Zona 2");
    EXPECT_FLOAT_EQ(f.Chart6->Series(0)->YValue(0), 2 * 100.0f);
    f.PageControl3->SetActivePage(f.PageControl3->Pages(1));
    Captura(&f, "ResultadosT-EnergiaFinal");
    f.PageControl3->SetActivePage(f.PageControl3->Pages(3));
    Captura(&f, "ResultadosT-Emisiones");
    // The copy button puts the chart, as drawn, on the clipboard.
    TestDriver::Click(f.BitBtn6);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              f.Chart6->Image().convertToFormat(QImage::Format_RGB32));
    TestDriver::Click(f.BBOcultarDetalle);
    EXPECT_FALSE(f.PanelDetalle->Visible());
    AlTitulo(f);
  });
}

TEST_F(ResultadosTest, TempDrawsTheHourlyChartIn2DAnd3D) {
  TForm1* form = Principal();
  HazTerciario(3, "Nuevo");
  EnResultados(form->TSTemp, [&](TResultadosT& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSTemp);
    EXPECT_TRUE(f.LVRecintos->Visible());
    EXPECT_TRUE(f.Chart3D->Visible());
    EXPECT_FALSE(f.Chart8->Visible());
    ASSERT_EQ(f.SurfaceSeries1->Count(), 8760);
    EXPECT_EQ(f.SurfaceSeries1->XValue(24), 2);
    EXPECT_EQ(f.SurfaceSeries1->ZValue(24), 1);
    EXPECT_EQ(f.SurfaceSeries1->XValue(8759), 365);
    EXPECT_EQ(f.SurfaceSeries1->ZValue(8759), 24);
    Captura(&f, "ResultadosT-Temp3D");
    TestDriver::ClickItem(f.RGTipoGraficaTemp, 0);
    EXPECT_TRUE(f.Chart8->Visible());
    EXPECT_FALSE(f.Chart3D->Visible());
    EXPECT_EQ(f.BarSeries4->Count(), 8760);
    EXPECT_EQ(f.Chart8->LeftAxis().Title().Caption(), "Temperatura ºC");
    const double primera = f.BarSeries4->YValue(0);
    TestDriver::ClickRow(f.LVRecintos, 2);
    EXPECT_DOUBLE_EQ(f.BarSeries4->YValue(0), primera + 2) << "the third zone";
    Captura(&f, "ResultadosT-Temp2D");
    TestDriver::Click(f.BitBtn2);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              f.Chart8->Image().convertToFormat(QImage::Format_RGB32));
    // Another tab of this window keeps it open; one of another window closes it.
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    EXPECT_EQ(Form1->PaginaSiguiente, "Resultados");
    EXPECT_EQ(Form1->SalirPrograma, "Si");
    AlTitulo(f);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

TEST_F(ResultadosTest, AnalisisOpensFromTheMainTabRowOnTheEmissionsBreakdown) {
  TForm1* form = Principal();
  ASSERT_TRUE(form->TSAnalisis->TabVisible());
  EnResultados(form->TSAnalisis, [&](TResultadosT& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSAnalisis);
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet18);
    // "Detalle emisiones" and, beside it, the improvement study's five tabs.
    EXPECT_TRUE(f.TabSheet18->TabVisible());
    for (TTabSheet* hoja : {f.TabSheet19, f.TabSheet20, f.TabSheet6, f.TabSheet7, f.TabSheet8})
      EXPECT_TRUE(hoja->TabVisible()) << hoja->Name();
    EXPECT_EQ(f.Panel20->Left(), 8);
    EXPECT_EQ(f.Panel20->Top(), 24);
    EXPECT_EQ(f.Label376->Caption(), "C 22,5") << "the building's class, as on the rating panel";
    EXPECT_FALSE(f.LVRecintos->Visible());
    EXPECT_FALSE(f.RGEdificioResultados->Visible());
    // Going to "Resultados" and back stays in the window.
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    TestDriver::ClickTab(f.PageControl1, f.TSAnalisis);
    EXPECT_EQ(Form1->PaginaSiguiente, "Analisis");
    EXPECT_EQ(Form1->SalirPrograma, "Si");
    AlTitulo(f);
  });
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

TEST_F(ResultadosTest, AnotherWindowsTabClosesWithItsPage) {
  TForm1* form = Principal();
  std::string pagina, salir;
  // The editor's own tab "Muros" is handed back; the main window then offers what it can.
  driver.AnswerModal<TResultadosT>([&](TResultadosT& f) {
    f.TSMuros->SetTabVisible(true);
    TestDriver::ClickTab(f.PageControl1, f.TSMuros);
    pagina = Form1->PaginaSiguiente;
    salir = Form1->SalirPrograma;
  });
  driver.AnswerModal();  // whichever window opens next for "Muros"
  TestDriver::ClickTab(form->PageControl1, form->TSResultados);
  EXPECT_EQ(pagina, "Muros");
  EXPECT_EQ(salir, "No");
}

TEST_F(ResultadosTest, CoverPictureIsHiddenByTheFirstCloseAndAFailedCalculationLeavesTheWindowUsable) {
  TForm1* form = Principal();
  falla = true;
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().text, "Fallo del cálculo.");
    EXPECT_EQ(f.LVRecintos->Items().Count(), Activo()->GetNumRecintos());
    TestDriver::Click(f.SBAcerca);
    EXPECT_TRUE(f.PanelUFSMax->Visible());
    EXPECT_FALSE(f.ImageUFSMax->Picture().Empty());
    Captura(&f, "ResultadosT-Acerca");
    // The close box: the first close only hides the picture, the second closes.
    TCloseAction accion = caHide;
    f.FormClose(&f, accion);
    EXPECT_EQ(accion, caNone);
    EXPECT_FALSE(f.PanelUFSMax->Visible());
    accion = caHide;
    f.FormClose(&f, accion);
    EXPECT_EQ(accion, caHide);
    AlTitulo(f);
  });
}

}  // namespace
