// The results window driven as a user drives it: opened from the main window's tabs, the rating
// panel of a residential and a tertiary building, the monthly detail for the building or a zone,
// the hourly chart in 2D and 3D, the tab protocol, the building switch and the cover picture.
// Pictures of each page are saved under $TALVO_CAPTURAS.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>

#include <QApplication>
#include <QClipboard>

#include "core/editor/RecintosEdificio.h"
#include "core/engine/calculo.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/platform/ui/Printers.h"

namespace {

class ResultadosTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
    VentanasPagina() = VentanasPaginaDelPrograma();
    // The calculation: a summary with known figures, so that what the window shows can be checked.
    Vecinos().Calcula = [this](Edificio* e, Registrador& registro, const std::string& modo) {
      ++calculos;
      calculados.push_back(e);
      EXPECT_EQ(modo, "Todo");
      if (falla) throw std::runtime_error("Fallo del cálculo");
      // The improved building: a fifth less of everything.
      const bool mejorado = e == Form1->GestorEdif->m_nuevo;
      if (e->GetCalculo() != nullptr) {
        BaseCalculo b = Resumen(mejorado ? 0.8f : 1.0f);
        if (cambiaResumen) cambiaResumen(b);
        e->GetCalculo()->SetBaseCalculo(b);
      }
      LlenaRegistro(registro, mejorado ? 0.8f : 1.0f);
      for (int i = 0; i < e->GetNumRecintos(); ++i) {
        Recinto& z = *e->GetRecinto(i);
        for (int h = 1; h <= 8760; ++h) {
          const int dia = (h - 1) / 24, hora = (h - 1) % 24;
          z.Tf[h] = 18.0f + 6.0f * static_cast<float>(hora) / 23.0f +
                    8.0f * static_cast<float>(dia % 180) / 180.0f + i;
          z.DemandaCalefaccion[h] = dia < 90 ? -0.5f : 0.0f;
          z.DemandaRefrigeracion[h] = dia >= 160 && dia < 240 ? 0.5f : 0.0f;
        }
        for (int m = 0; m <= 12; ++m) z.DemandaCalefaccionMes[m] = static_cast<float>(i + 1);
      }
    };
  }

  // The heat-flow series of a run: walls, roof, ventilation, a window of each group, bridges and
  // internal loads, losing in winter and gaining in summer; `f` scales them.
  static void LlenaRegistro(Registrador& r, float f) {
    r.Clear();
    struct Serie {
      const char *clave, *grupo, *subgrupo, *tipo, *orientacion;
      float invierno, verano;
    };
    const Serie series[] = {
        {"0-CargaInterna", "CargaInterna", "CargaInterna", "", "", 0.5f, 1.0f},
        {"0-CubHzExt", "Opacos", "Cubiertas", "HzExt1", "HORIZONTAL", -1.5f, 2.0f},
        {"0-Muro1N", "Opacos", "Muros", "Muro1", "NORTE", -2.0f, 0.5f},
        {"0-Muro1S", "Opacos", "Muros", "Muro1", "SUR", -1.0f, 1.5f},
        {"0-MuroTerreno", "Opacos", "Muros", "MuroTerreno1", "", -0.5f, 0.0f},
        {"0-S-G-1", "SemiTransp.", "G-1", "1", "SUR", -1.0f, 3.0f},
        {"0-N-G-2", "SemiTransp.", "G-2", "2", "NORTE", -0.8f, 0.4f},
        {"0-PuentesT", "PuentesT", "PuentesT", "", "", -0.7f, 0.2f},
        {"0-SueloTerreno", "Opacos", "Suelos", "Terreno1", "", -0.6f, -0.2f},
        {"0-Ventilacion", "Ventilacion", "Ventilacion", "", "", -3.0f, 1.2f},
    };
    for (const Serie& s : series) {
      Valores& v = r.Add(s.clave);
      v.Grupo = s.grupo;
      v.Subgrupo = s.subgrupo;
      v.Tipo = s.tipo;
      v.Orientacion = s.orientacion;
      for (int h = 1; h <= 8760; ++h) {
        const int dia = (h - 1) / 24;
        v.Valor[h] = f * (dia < 90 ? s.invierno : dia >= 160 && dia < 240 ? s.verano : 0.0f);
      }
    }
  }

  static BaseCalculo Resumen(float f = 1.0f) {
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
    b.Mensual(0)[0] = 2;
    for (int fila : {33, 32, 34, 7, 8, 4, 5, 2, 1, 0})
      for (int m = 0; m <= 12; ++m) b.Mensual(fila)[m] *= f;
    b.EmisionesTotales *= f;
    if (f < 1) b.LetraEmisionesTotales = "B";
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
  std::vector<Edificio*> calculados;
  bool falla = false;
  std::function<void(BaseCalculo&)> cambiaResumen;  // changes the summary of every run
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
    // Heating demand 25 between 20 and 30: class C half-way down its bar (rows 143..164), the
    // letter panel's middle on the same row as the arrow's tip.
    const auto& dc = f.Escalas[0];
    EXPECT_EQ(dc.Letra->Caption(), "C 25,0");
    EXPECT_EQ(dc.Panel->Color(), 5759649);
    EXPECT_EQ(dc.Flecha->Top() + 12, 154);
    EXPECT_EQ(dc.Panel->Top() + 20, 154);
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
    EXPECT_FALSE(f.FlechaEIlu->Visible()) << "no lighting class to point at";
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

// "Temp" shows the simulation's hours whether or not the building is rated (a province without
// reference values still has its zone temperatures), but not for a building without its measures
// (0,5 m2 of floor drew the hours of a room that is no room) or a run whose demand is not a
// number: then it says why and draws no chart.
TEST_F(ResultadosTest, TempShowsTheHoursOfAnUnratedRunButNotOfABuildingWithoutMeasures) {
  TForm1* form = Principal();
  const std::string sinReferencia =
      "No hay valores de referencia de la calificación para la provincia del edificio.";
  const struct {
    const char* nombre;
    float suelo;  // m2
    std::function<void(BaseCalculo&)> resumen;
    const char* motivo;  // nullptr: the chart is drawn
  } casos[] = {
      {"SinReferencia", 100, [&](BaseCalculo& b) { b.AvisoCalificacion = sinReferencia; }, nullptr},
      {"SueloMinimo", 0.5f, nullptr, "es menor de 1 m2"},
      {"DemandaSinValor", 100,
       [](BaseCalculo& b) { b.Mensual(32)[0] = std::numeric_limits<float>::infinity(); },
       "no da un valor válido de la demanda de refrigeración"},
      {"Calificado", 100, nullptr, nullptr},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    Activo()->GetRecinto(0)->Superficie = k.suelo;
    cambiaResumen = k.resumen;
    EnResultados(form->TSTemp, [&](TResultadosT& f) {
      ASSERT_EQ(f.PageControl1->ActivePage(), f.TSTemp);
      if (k.motivo == nullptr) {
        EXPECT_FALSE(f.LSinCalificarTemp->Visible());
        EXPECT_TRUE(f.Chart3D->Visible());
        EXPECT_EQ(f.SurfaceSeries1->Count(), 8760);
      } else {
        EXPECT_TRUE(f.LSinCalificarTemp->Visible());
        EXPECT_NE(f.LSinCalificarTemp->Caption().find(k.motivo), std::string::npos)
            << f.LSinCalificarTemp->Caption();
        EXPECT_FALSE(f.Chart3D->Visible());
        EXPECT_EQ(f.SurfaceSeries1->Count(), 0);
        TestDriver::ClickItem(f.RGTipoGraficaTemp, 0);
        EXPECT_FALSE(f.Chart8->Visible());
        EXPECT_EQ(f.BarSeries4->Count(), 0);
        EXPECT_TRUE(f.LSinCalificarTemp->Visible());
        TestDriver::ClickItem(f.RGTipoGraficaTemp, 1);
        Captura(&f, std::string("ResultadosT-Temp-") + k.nombre);
      }
      AlTitulo(f);
    });
  }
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

// The labels of a series' points, in order.
std::vector<std::string> Etiquetas(const TChartSeries* s) {
  std::vector<std::string> e;
  for (int i = 0; i < s->Count(); ++i) e.push_back(s->Label(i));
  return e;
}

TEST_F(ResultadosTest, DetalleEmisionesDrawsTheFiveViewsAndTheTotals) {
  TForm1* form = Principal();
  EnResultados(form->TSAnalisis, [&](TResultadosT& f) {
    const int antes = calculos;
    // "Globales": the heating pie sums to the summary's 15 kg of heating CO2.
    EXPECT_TRUE(f.PanelCalefaccion->Visible());
    EXPECT_TRUE(f.PanelRefrigeracion->Visible());
    EXPECT_FALSE(f.PanelTotal->Visible());
    EXPECT_FALSE(f.Chart4->Visible());
    EXPECT_EQ(f.Chart1->Title().Text()[0], "Emisiones Calef. 15,0 kgCO2/m2. Total");
    EXPECT_EQ(f.Chart2->Title().Text()[0], "Emisiones Refrig. 2,0 kgCO2/m2. Total");
    EXPECT_EQ(Etiquetas(f.PieSeries4),
              (std::vector<std::string>{"Opacos", "Semitransp.", "Ventilación", "Puentes T."}));
    EXPECT_NEAR(f.PieSeries4->Total(), 15, 1e-2);
    Captura(&f, "ResultadosT-Analisis-Globales");

    struct Vista {
      int item;
      const char* captura;
      const char* sufijo;
      std::vector<std::string> calefaccion;
    };
    const Vista vistas[] = {
        {1,
         "ResultadosT-Analisis-PorGrupos",
         " kgCO2/m2. Por grupos",
         {"Cubiertas", "Muros", "Suelos", "Ventilación", "Puentes T.", "H-Grupo_1"}},
        {2,
         "ResultadosT-Analisis-Opacos",
         " kgCO2/m2. Detalle opacos",
         {"C.Hz.Sol1", "M.(1). N", "M.(1). S", "M.Terreno1", "S.Terreno1"}},
        {3, "ResultadosT-Analisis-Huecos", " kgCO2/m2. Detalle huecos", {"H-Grupo_1.S"}},
        {4,
         "ResultadosT-Analisis-Orientaciones",
         " kgCO2/m2. Orientaciones",
         {"Muros.N", "Muros.S", "M.Terreno1", "Huecos.N", "Huecos.S"}},
    };
    for (const Vista& v : vistas) {
      TestDriver::ClickItem(f.RBTipoAnalisis, v.item);
      EXPECT_EQ(Etiquetas(f.PieSeries4), v.calefaccion) << v.captura;
      const std::string titulo = f.Chart3->Title().Text()[0];
      EXPECT_EQ(titulo.substr(titulo.size() - std::string(v.sufijo).size()), v.sufijo);
      Captura(&f, v.captura);
    }
    // "Totales": the total pie alone, the by-service bars only with "Globales"; the choice
    // redraws nothing.
    TestDriver::ClickItem(f.RadioGroup7, 1);
    EXPECT_FALSE(f.PanelCalefaccion->Visible());
    EXPECT_TRUE(f.PanelTotal->Visible());
    EXPECT_FALSE(f.Chart4->Visible());
    EXPECT_EQ(Etiquetas(f.PieSeries4).front(), "Muros.N") << "the charts keep their contents";
    TestDriver::ClickItem(f.RBTipoAnalisis, 0);
    EXPECT_TRUE(f.Chart4->Visible());
    ASSERT_EQ(f.PieSeries3->Count(), 3);
    EXPECT_EQ(f.PieSeries3->ValueColor(0), 33023);
    EXPECT_NEAR(f.PieSeries3->YValue(0), 15, 1e-2);
    EXPECT_NEAR(f.PieSeries3->YValue(2), 5, 1e-2) << "hot water";
    EXPECT_EQ(f.Chart3->Title().Text()[0], "Emisiones Totales 22,0 kgCO2/m2. Total");
    Captura(&f, "ResultadosT-Analisis-Totales");
    EXPECT_EQ(calculos, antes) << "the breakdown reads the last run";
    // Copy and print: the copy is the chart as drawn, the preview shows it and saves its page.
    TestDriver::Click(f.BotonesGraficas[6].Copiar);
    EXPECT_EQ(f.BotonesGraficas[6].Grafica, f.Chart3);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              f.Chart3->Image().convertToFormat(QImage::Format_RGB32));
    const std::string png = (carpeta_ / "Chart3.png").string();
    driver.AnswerFile(png);
    driver.AnswerModal([&](TForm& preview) {
      auto& p = dynamic_cast<TPrintPreview&>(preview);
      Captura(&p, "ResultadosT-Vista-Chart3");
      TestDriver::Click(p.BGuardar);
      TestDriver::Click(p.BCerrar);
    });
    TestDriver::Click(f.BotonesGraficas[6].Imprimir);
    EXPECT_EQ(f.ChartPreviewer1->Chart(), f.Chart3);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1123, 794));
    AlTitulo(f);
  });
}

TEST_F(ResultadosTest, EveryChartHasItsCopyAndPrintButton) {
  TForm1* form = Principal();
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    ASSERT_EQ(f.BotonesGraficas.size(), 16u);
    for (const auto& b : f.BotonesGraficas) {
      EXPECT_EQ(b.Copiar->Parent(), b.Grafica);
      EXPECT_EQ(b.Imprimir->Parent(), b.Grafica);
      EXPECT_LT(b.Copiar->Top(), b.Imprimir->Top()) << b.Copiar->Name();
      EXPECT_EQ(b.Copiar->Hint(), "Pone el contenido del gráfico en el portapapeles");
    }
    for (const char* n : {"BitBtn7", "BitBtn36", "BitBtnImprimir2", "BitBtn41", "BitBtnImprimir4", "BitBtn43",
                          "BitBtn53", "BitBtn3", "BitBtn12"})
      EXPECT_NE(f.FindComponent(n), nullptr) << n;
    // Two previews in a row, each of its own chart; the detail chart not drawn yet goes as designed.
    for (TChart* c : {f.Chart6, f.Chart3D}) {
      driver.AnswerModal([&](TForm& preview) {
        auto& p = dynamic_cast<TPrintPreview&>(preview);
        EXPECT_FALSE(p.Page().isNull());
        TestDriver::Click(p.BCerrar);
      });
      for (const auto& b : f.BotonesGraficas)
        if (b.Grafica == c) TestDriver::Click(b.Imprimir);
      EXPECT_EQ(f.ChartPreviewer1->Chart(), c);
    }
    AlTitulo(f);
  });
}

TEST_F(ResultadosTest, AhorrosComparesBothBuildingsAndFeedsTheComparisonReport) {
  TForm1* form = Principal();
  form->DuplicateEdificio();
  Edificio* base = form->GestorEdif->m_viejo;
  Edificio* mejorado = form->GestorEdif->m_nuevo;
  ASSERT_NE(mejorado, nullptr);
  const TDate fecha{2026, 12, 12};
  const std::string antesBase = EscribeProyecto(*base, fecha);
  const std::string antesMejorado = EscribeProyecto(*mejorado, fecha);
  // The base building on view: "Ahorros" runs both and makes the base active again.
  form->RGEdificio->SetItemIndex(0);
  ASSERT_EQ(Activo(), base);
  ASSERT_TRUE(form->TSComparacion->TabVisible());
  EXPECT_TRUE(TFormImpresor::GraficosAhorro()().empty());
  EnResultados(form->TSComparacion, [&](TResultadosT& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TSComparacion);
    EXPECT_EQ(f.RGEdificio->Visible(), form->RGEdificio->Visible()) << "opened here: as on the main window";
    EXPECT_TRUE(f.TSComparacion->TabVisible());
    EXPECT_TRUE(f.SBBorrar->Visible());
    EXPECT_FALSE(f.SBDuplicar->Visible());
    EXPECT_EQ(Activo(), base);
    ASSERT_GE(calculados.size(), 2u);
    EXPECT_EQ(calculados[calculados.size() - 2], base);
    EXPECT_EQ(calculados.back(), mejorado);
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(f.GraficaAhorro(i)->Series(0)->Count(), 2) << i;
      EXPECT_EQ(f.GraficaAhorro(i)->Series(0)->Label(0), "Actual");
      EXPECT_EQ(f.GraficaAhorro(i)->Series(0)->ValueColor(1), clLime);
      EXPECT_EQ(f.EtiquetaAhorro(i)->Caption(), "Ahorro: 20 %") << i;
      EXPECT_TRUE(f.GraficaAhorro(i)->Visible());
    }
    EXPECT_EQ(f.LabelLetraActual->Caption(), "Actual: C 22,5");
    EXPECT_EQ(f.LabelLetraRehabilitado->Caption(), "Mejorado: B 18,0");
    EXPECT_FALSE(f.LabelLetraActualCons->Visible());
    Captura(&f, "ResultadosT-Ahorros");
    // The report takes the six charts as drawn, with their savings.
    const auto graficos = TFormImpresor::GraficosAhorro()();
    ASSERT_EQ(graficos.size(), 6u);
    EXPECT_EQ(graficos[3].Rotulo, "Ahorro: 20 %");
    EXPECT_EQ(graficos[0].Imagen.Ancho, f.ChartDemandaCale->Width());
    // Shown again: still two bars each.
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    TestDriver::ClickTab(f.PageControl1, f.TSComparacion);
    EXPECT_FALSE(f.RGEdificio->Visible()) << "picked here: hidden";
    EXPECT_EQ(f.ChartEmisionesTotales->Series(0)->Count(), 2);
    // The registry now holds the improved building's run: the breakdown of the base runs it again.
    const int antes = calculos;
    TestDriver::ClickTab(f.PageControl1, f.TSAnalisis);
    EXPECT_EQ(calculos, antes + 1);
    EXPECT_EQ(calculados.back(), base);
    EXPECT_TRUE(f.RGEdificio->Visible());
    EXPECT_EQ(f.Chart1->Title().Text()[0], "Emisiones Calef. 15,0 kgCO2/m2. Total");
    // A switch on "Análisis" runs the other building and redraws the breakdown.
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_EQ(Activo(), mejorado);
    EXPECT_EQ(calculados.back(), mejorado);
    EXPECT_EQ(f.Chart1->Title().Text()[0], "Emisiones Calef. 12,0 kgCO2/m2. Total");
    // Every other page once, so that the save below follows the use of them all.
    TestDriver::ClickTab(f.PageControl1, f.TSTemp);
    TestDriver::ClickItem(f.RGTipoGraficaTemp, 0);
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    TestDriver::Click(f.BBVerdetalle);
    EXPECT_TRUE(f.PanelDetalle->Visible());
    AlTitulo(f);
  });
  EXPECT_TRUE(TFormImpresor::GraficosAhorro()().empty()) << "the window is gone";
  // Using the pages changed nothing of either building.
  EXPECT_EQ(EscribeProyecto(*base, fecha), antesBase);
  EXPECT_EQ(EscribeProyecto(*mejorado, fecha), antesMejorado);
}

TEST_F(ResultadosTest, ThePrintButtonOnAhorrosWritesTheComparisonWithTheSixCharts) {
  const auto abre = TFormImpresor::AbreDocumento();
  std::vector<std::string> abiertos;
  TFormImpresor::AbreDocumento() = [&](const std::string& ruta) {
    abiertos.push_back(ruta);
    return true;
  };
  TForm1* form = Principal();
  DatosGenerales dg = Activo()->GetDatosGenerales();
  dg.TipoCertificacion = "Existente";
  Activo()->SetDatosGenerales(dg);
  form->DuplicateEdificio();
  EnResultados(form->TSComparacion, [&](TResultadosT& f) {
    driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
      EXPECT_EQ(d.Documento(), nullptr);
      TestDriver::Click(d.BB_Imprimir);
      EXPECT_EQ(d.Caption(), "Documento escrito");
      ASSERT_NE(d.Documento(), nullptr);
      std::vector<std::string> rotulos;
      int imagenes = 0;
      for (const auto& b : d.Documento()->Bloques())
        if (const auto* p = std::get_if<documento::Parrafo>(&b))
          for (const auto& e : p->Elementos) {
            if (std::holds_alternative<documento::Imagen>(e)) ++imagenes;
            if (const auto* t = std::get_if<documento::Texto>(&e); t && t->Valor.starts_with("Ahorro: "))
              rotulos.push_back(t->Valor);
          }
      EXPECT_EQ(imagenes, 7) << "the label and the six charts";
      EXPECT_EQ(rotulos, std::vector<std::string>(6, "Ahorro: 20 %"));
      d.Close();
    });
    TestDriver::Click(f.SBImpresor);
    EXPECT_TRUE(driver.MessageTexts().empty());
    AlTitulo(f);
  });
  EXPECT_EQ(abiertos.size(), 1u);
  TFormImpresor::AbreDocumento() = abre;
}

// "Ahorros" of a base or improved building that cannot be rated drew its bars, its saving and a
// class line of it, while the comparison report refused it. The page now says why for each such
// building, like the results panel, and shows no chart, saving or class; the comparison report
// from there gives the same reason (it asked to open the savings page).
TEST_F(ResultadosTest, AhorrosOfABuildingThatCannotBeRatedShowsWhyAndNoFigureOrClass) {
  const auto abre = TFormImpresor::AbreDocumento();
  TFormImpresor::AbreDocumento() = [](const std::string&) { return true; };
  TForm1* form = Principal();
  DatosGenerales dg = Activo()->GetDatosGenerales();
  dg.TipoCertificacion = "Existente";
  Activo()->SetDatosGenerales(dg);
  form->DuplicateEdificio();
  Edificio* base = form->GestorEdif->m_viejo;
  Edificio* mejorado = form->GestorEdif->m_nuevo;
  form->RGEdificio->SetItemIndex(0);
  const std::string sinSuelo =
      "No se puede calificar el edificio: la superficie útil habitable (\"Suelo habitable\" en la página "
      "\"Global\") es menor de 1 m2.";
  const std::string sinValor =
      "No se puede calificar el edificio: el cálculo no da un valor válido de la demanda de calefacción "
      "(revise los datos del edificio y de sus instalaciones).";
  const struct {
    const char* nombre;
    float sueloActual, sueloMejorado;  // m2
    bool actualSinValor;               // the base building's run gives no valid heating demand
    std::string motivo;
  } casos[] = {
      {"Mejorado", 100, 0.5f, false, "Mejorado: " + sinSuelo},
      {"Actual", 100, 100, true, "Actual: " + sinValor},
      {"Ambos", 1e-30f, 0.5f, false, "Actual: " + sinSuelo + "\nMejorado: " + sinSuelo},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    base->GetRecinto(0)->Superficie = k.sueloActual;
    mejorado->GetRecinto(0)->Superficie = k.sueloMejorado;
    cambiaResumen = [&](BaseCalculo& b) {
      if (k.actualSinValor && Form1->GestorEdif->m_activo == base)
        b.Mensual(33)[0] = std::numeric_limits<float>::quiet_NaN();
    };
    EnResultados(form->TSComparacion, [&](TResultadosT& f) {
      ASSERT_EQ(f.PageControl1->ActivePage(), f.TSComparacion);
      EXPECT_TRUE(f.LSinCalificarAhorros->Visible());
      EXPECT_EQ(f.LSinCalificarAhorros->Caption(), k.motivo);
      for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(f.GraficaAhorro(i)->Visible()) << i;
        EXPECT_EQ(f.GraficaAhorro(i)->Series(0)->Count(), 0) << i;
        EXPECT_EQ(f.EtiquetaAhorro(i)->Caption(), "") << i;
      }
      for (TLabel* l : {f.LabelLetraActual, f.LabelLetraRehabilitado, f.LabelLetraActualCons,
                        f.LabelLetraRehabilitadoCons})
        EXPECT_EQ(l->Caption(), "") << l->Name();
      EXPECT_FALSE(f.Label219->Visible()) << "no class to caption";
      EXPECT_TRUE(TFormImpresor::GraficosAhorro()().empty()) << "no chart for the comparison report";
      Captura(&f, std::string("ResultadosT-Ahorros-SinCalificar-") + k.nombre);
      // The base building is rated in the first case: its print button opens the dialog, whose
      // comparison is refused with the improved building's reason.
      if (std::string(k.nombre) == "Mejorado") {
        driver.ClearMessages();
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          TestDriver::Click(d.BB_Imprimir);
          EXPECT_EQ(d.Documento(), nullptr);
          d.Close();
        });
        TestDriver::Click(f.SBImpresor);
        EXPECT_EQ(driver.MessageTexts(), std::vector<std::string>{k.motivo});
      }
      AlTitulo(f);
    });
  }
  // Both rated again: the charts, savings and classes are back and the message is gone.
  base->GetRecinto(0)->Superficie = mejorado->GetRecinto(0)->Superficie = 100;
  cambiaResumen = nullptr;
  EnResultados(form->TSComparacion, [&](TResultadosT& f) {
    EXPECT_FALSE(f.LSinCalificarAhorros->Visible());
    EXPECT_TRUE(f.Label219->Visible());
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(f.GraficaAhorro(i)->Visible()) << i;
      EXPECT_EQ(f.GraficaAhorro(i)->Series(0)->Count(), 2) << i;
    }
    EXPECT_EQ(f.LabelLetraRehabilitado->Caption(), "Mejorado: B 18,0");
    EXPECT_EQ(TFormImpresor::GraficosAhorro()().size(), 6u);
    AlTitulo(f);
  });
  TFormImpresor::AbreDocumento() = abre;
}

TEST_F(ResultadosTest, AhorrosWithoutAnImprovedBuildingShowsEmptyChartsAndRunsNothing) {
  TForm1* form = Principal();
  Edificio* activo = Activo();
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    EXPECT_FALSE(f.TSComparacion->TabVisible()) << "as on the main window";
    EXPECT_FALSE(f.RGEdificio->Visible());
    EXPECT_FALSE(f.SBBorrar->Visible());
    const int antes = calculos;
    f.TSComparacion->SetTabVisible(true);
    TestDriver::ClickTab(f.PageControl1, f.TSComparacion);
    EXPECT_EQ(calculos, antes);
    EXPECT_EQ(Activo(), activo);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(f.GraficaAhorro(i)->Series(0)->Count(), 0);
      EXPECT_EQ(f.EtiquetaAhorro(i)->Caption(), "");
    }
    EXPECT_TRUE(TFormImpresor::GraficosAhorro()().empty()) << "the comparison report is refused";
    AlTitulo(f);
  });
}

TEST_F(ResultadosTest, ResidentialExistingBuildingInTheExistingModeShowsTwelveFGLabels) {
  TForm1* form = Principal();
  form->ModoExistentes = 1;
  DatosGenerales dg = Activo()->GetDatosGenerales();
  dg.TipoCertificacion = "Existente";
  Activo()->SetDatosGenerales(dg);
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    for (const char* n : {"LabelDemCalefFG", "LabelDemRefrigG", "LabefCOTotalFG", "LabefCOACSG"})
      EXPECT_TRUE(dynamic_cast<TControl*>(f.FindComponent(n))->Visible()) << n;
    EXPECT_FALSE(f.LabefCOIlu[5]->Visible());
    EXPECT_FALSE(f.LabefCOIlu[6]->Visible());
    Captura(&f, "ResultadosT-Resultados-Existente");
    AlTitulo(f);
  });
}

// A new building is rated on five classes: a heating demand and a CO2 far above their D-E limits
// are "E", and the arrows and letter panels stand in band E in E's colour, as the certificate's
// label draws them (the tips 6 rows above the foot of bar E: rows 206 and 200). An existing
// building in the existing-buildings mode keeps its seven bands (tips in bar G).
TEST_F(ResultadosTest, ANewBuildingRatedEFarAboveItsDELimitPointsAtBandE) {
  const struct {
    const char* certificacion;
    const char* letra;
    int flechaDemanda, flechaTotal;
    int color;
  } kCasos[] = {{"Nuevo", "E", 206 - 12, 200 - 12, 5759735},
                {"Existente", "G", 254 - 12, 247 - 12, 0x0000FF}};
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.certificacion);
    TForm1* form = Principal();
    form->ModoExistentes = 1;
    DatosGenerales dg = Activo()->GetDatosGenerales();
    dg.TipoCertificacion = c.certificacion;
    Activo()->SetDatosGenerales(dg);
    cambiaResumen = [&c](BaseCalculo& b) {
      b.Mensual(33)[0] = 346.6f;
      b.LetraDemandaCalef = c.letra;
      b.EmisionesTotales = 93.8f;
      b.LetraEmisionesTotales = c.letra;
    };
    EnResultados(form->TSResultados, [&](TResultadosT& f) {
      const auto& demanda = f.Escalas[0];
      const auto& total = f.Escalas[5];
      EXPECT_EQ(demanda.Letra->Caption(), std::string(c.letra) + " 346,6");
      EXPECT_EQ(total.Letra->Caption(), std::string(c.letra) + " 93,8");
      EXPECT_EQ(demanda.Flecha->Top(), c.flechaDemanda);
      EXPECT_EQ(total.Flecha->Top(), c.flechaTotal);
      EXPECT_EQ(demanda.Panel->Color(), c.color);
      EXPECT_EQ(total.Panel->Color(), c.color);
      Captura(&f, std::string("ResultadosT-Resultados-") + c.certificacion + "-" + c.letra);
      AlTitulo(f);
    });
    Application->DestroyForms();
  }
}

TEST_F(ResultadosTest, MissingScalePictureStillCalculatesAndFills) {
  TForm1* form = Principal();
  for (const char* n : {"calificacion.bmp", "calificacionN.bmp", "calificacionT.bmp", "calificacionNT.bmp"})
    std::filesystem::remove(carpeta_ / "bmp" / n);
  EnResultados(form->TSResultados, [&](TResultadosT& f) {
    EXPECT_TRUE(f.Image12->Picture().Empty());
    EXPECT_EQ(calculos, 1);
    EXPECT_EQ(f.Escalas[0].Letra->Caption(), "C 25,0");
    EXPECT_EQ(f.LVRecintos->Items().Count(), Activo()->GetNumRecintos());
    AlTitulo(f);
  });
}

TEST_F(ResultadosTest, TheCoverGoesWithTheWindowWhenAnotherWindowsTabIsPicked) {
  TForm1* form = Principal();
  driver.AnswerModal<TResultadosT>([&](TResultadosT& f) {
    TestDriver::Click(f.SBAcerca);
    ASSERT_TRUE(f.PanelUFSMax->Visible());
    TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
    EXPECT_FALSE(f.PanelUFSMax->Visible());
    EXPECT_NE(f.ModalResult(), mrNone) << "the window closes, the cover with it";
    EXPECT_EQ(Form1->PaginaSiguiente, "TituloAutor");
    EXPECT_EQ(Form1->SalirPrograma, "No");
  });
  TestDriver::ClickTab(form->PageControl1, form->TSResultados);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(ResultadosTest, ASwitchOnAhorrosChangesTheBuildingAndColoursAndCalculatesNothing) {
  TForm1* form = Principal();
  form->DuplicateEdificio();
  form->RGEdificio->SetItemIndex(0);
  form->SelectEdificio();
  EnResultados(form->TSComparacion, [&](TResultadosT& f) {
    EXPECT_EQ(f.Chart1->Color(), clSilver) << "the base building of a pair: grey";
    ASSERT_TRUE(f.RGEdificio->Visible());
    const int antes = calculos;
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_EQ(calculos, antes);
    EXPECT_EQ(Activo(), form->GestorEdif->m_nuevo);
    EXPECT_EQ(f.Chart1->Color(), clWhite);
    // A calculation that throws on a switch elsewhere reaches the box; the window stays.
    TestDriver::ClickTab(f.PageControl1, f.TSTemp);
    falla = true;
    TestDriver::ClickItem(f.RGEdificio, 0);
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().text, "Fallo del cálculo.");
    EXPECT_EQ(Form1->SalirPrograma, "Si");
    falla = false;
    AlTitulo(f);
  });
}

// The zone list was filled once, with the zones of the building on view when the window opened:
// after a switch it named the other building's zones, and a zone picked past the last of the
// building switched to ended the program on "Temp". An open monthly detail kept the other
// building's months under the new building's name.
TEST_F(ResultadosTest, TheZoneListAndAnOpenDetailFollowTheSwitch) {
  TForm1* form = Principal();
  HazTerciario(3, "Nuevo");
  form->DuplicateEdificio();
  Edificio* mejorado = form->GestorEdif->m_nuevo;
  ASSERT_TRUE(EliminaRecinto(*mejorado, 1));
  for (int i = 0; i < mejorado->GetNumRecintos(); ++i)
    mejorado->GetRecinto(i)->Nombre = "Mejorada " + std::to_string(i + 1);
  form->RGEdificio->SetItemIndex(0);
  form->SelectEdificio();
  const auto nombres = [](TListView* l) {
    std::vector<std::string> n;
    for (int i = 0; i < l->Items().Count(); ++i) n.push_back(l->Items()[i]->Caption());
    return n;
  };
  EnResultados(form->TSTemp, [&](TResultadosT& f) {
    ASSERT_TRUE(f.LVRecintos->Visible());
    TestDriver::ClickRow(f.LVRecintos, 2);
    EXPECT_EQ(f.GetRecintoElegido(), 2);
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_EQ(Activo(), mejorado);
    EXPECT_EQ(nombres(f.LVRecintos), (std::vector<std::string>{"Mejorada 1", "Mejorada 2"}));
    EXPECT_EQ(f.GetRecintoElegido(), 0) << "the zone picked is not there: the first";
    EXPECT_EQ(f.BarSeries4->Count() + f.SurfaceSeries1->Count(), 2 * 8760);
    // Back to the base: its three zones, the second one picked stays picked.
    TestDriver::ClickRow(f.LVRecintos, 1);
    TestDriver::ClickItem(f.RGEdificio, 0);
    EXPECT_EQ(nombres(f.LVRecintos), (std::vector<std::string>{"Zona 1", "Zona 2", "Zona 3"}));
    EXPECT_EQ(f.GetRecintoElegido(), 1);

    // The monthly detail open on "Resultados" while the building changes.
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
    TestDriver::Click(f.BBVerdetalle);
    ASSERT_TRUE(f.PanelDetalle->Visible());
    const double base = f.Chart6->Series(0)->YValue(0);
    TestDriver::ClickItem(f.RGEdificio, 1);
    EXPECT_TRUE(f.PanelDetalle->Visible());
    const double tras = f.Chart6->Series(0)->YValue(0);
    EXPECT_NE(tras, base);
    // As the detail drawn anew for the improved building.
    TestDriver::Click(f.BBOcultarDetalle);
    TestDriver::Click(f.BBVerdetalle);
    EXPECT_EQ(f.Chart6->Series(0)->YValue(0), tras);
    AlTitulo(f);
  });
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
