// Drawing the results window's two hourly charts into a picture at the size the window gives
// them (985 x 400), as a copy to the clipboard or a report does:
//   Superficie  a 365 x 24 surface (day by hour) in its 3D view, as the "Temp" tab's 3D chart
//   LineaRapida an 8760-point fast line over the year, as its 2D chart
//   SuperficieGirada the surface after the rotation tool turned it (other drawing order)
//   Llenado     both charts cleared and filled with their 8760 points
// The drawing runs draw the whole chart again (the points are added once, before timing).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"

namespace {

double Temperatura(int hour) {
  const double day = (hour - 1) / 24 + 1;
  const double hourOfDay = (hour - 1) % 24 + 1;
  const double season = -std::cos(2 * std::numbers::pi * (day - 20) / 365);
  return 21 + 4.5 * season + (1.5 + season) * std::sin(2 * std::numbers::pi * (hourOfDay - 9) / 24);
}

TChart* Superficie(int rotation) {
  auto* chart = new TChart(nullptr);
  chart->SetBounds(0, 0, 985, 400);
  chart->SetColor(clWhite);
  chart->Legend().SetVisible(false);
  chart->SetChart3DPercent(100);
  chart->View3DOptions().SetElevation(300);
  chart->View3DOptions().SetRotation(rotation);
  chart->View3DOptions().SetPerspective(28);
  chart->View3DOptions().SetZoom(68);
  chart->View3DOptions().SetHorizOffset(6);
  chart->View3DOptions().SetVertOffset(16);
  chart->BottomAxis().Title().SetCaption("dia");
  chart->BottomAxis().SetIncrement(1);
  chart->DepthAxis().SetVisible(true);
  chart->DepthAxis().Title().SetCaption("hora");
  chart->DepthAxis().SetMinimum(1);
  chart->DepthAxis().SetIncrement(2);
  chart->LeftAxis().Title().SetCaption("Temperatura (ºC)");
  auto* series = chart->AddSeries<TSurfaceSeries>("SurfaceSeries1");
  series->SetPenVisible(false);
  for (int h = 1; h <= 8760; ++h) {
    const int d = (h - 1) / 24;
    series->AddXYZ(d + 1, Temperatura(h), h - 24 * d);
  }
  return chart;
}

TChart* LineaRapida() {
  auto* chart = new TChart(nullptr);
  chart->SetBounds(0, 0, 985, 400);
  chart->SetView3D(false);
  chart->Legend().SetVisible(false);
  chart->Gradient().SetVisible(true);
  chart->Gradient().SetStartColor(RGB(214, 228, 245));
  chart->Title().Text().Add("Temperatura interior (ºC)");
  chart->BottomAxis().SetMinMax(1, 8760);
  chart->BottomAxis().SetAxisValuesFormat("#");
  chart->BottomAxis().Title().SetCaption("hora del año");
  chart->LeftAxis().Title().SetCaption("Temperatura ºC");
  auto* series = chart->AddSeries<TFastLineSeries>("BarSeries4");
  for (int h = 1; h <= 8760; ++h) series->AddXY(h, Temperatura(h), "", clRed);
  return chart;
}

void Dibuja(benchmark::State& state, TChart* chart) {
  QImage image(985, 400, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    chart->Draw(painter, image.rect());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  delete chart;
}

void BM_Superficie(benchmark::State& state) { Dibuja(state, Superficie(340)); }
void BM_SuperficieGirada(benchmark::State& state) { Dibuja(state, Superficie(20)); }
void BM_LineaRapida(benchmark::State& state) { Dibuja(state, LineaRapida()); }

// Clearing the two charts and adding their 8760 points each, as the page does at every drawing.
void BM_Llenado(benchmark::State& state) {
  TChart* surface = Superficie(340);
  TChart* line = LineaRapida();
  auto* surfaceSeries = static_cast<TSurfaceSeries*>(surface->Series(0));
  TChartSeries* lineSeries = line->Series(0);
  for (auto _ : state) {
    surfaceSeries->Clear();
    lineSeries->Clear();
    for (int h = 1; h <= 8760; ++h) {
      const int d = (h - 1) / 24;
      const double v = Temperatura(h);
      lineSeries->AddXY(h, v, "", clRed);
      surfaceSeries->AddXYZ(d + 1, v, h - 24 * d);
    }
  }
  delete surface;
  delete line;
}

BENCHMARK(BM_Superficie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Llenado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuperficieGirada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineaRapida)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
