// Charts filled as the results pages fill theirs, with made-up but plausible figures: the shared
// material of the control-image tests and the gallery. Each sample builds its chart on `parent`.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"

namespace samples {

// The air temperature of a zone in hour h (1..8760) of a year: seasons and a daily swing.
inline double Temperatura(int hour) {
  const double day = (hour - 1) / 24 + 1;
  const double hourOfDay = (hour - 1) % 24 + 1;
  const double season = -std::cos(2 * std::numbers::pi * (day - 20) / 365);
  const double swing = std::sin(2 * std::numbers::pi * (hourOfDay - 9) / 24);
  return 21 + 4.5 * season + (1.5 + 1.0 * season) * swing +
         0.8 * std::sin(day * 0.23) * std::cos(hourOfDay * 0.26);
}

// Monthly demand bars with marks, titles, foot and a bottom legend, flat, with a gradient.
inline TChart* Demanda(TWinControl* parent, const std::string& name = "Chart6") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 985, 400});
  chart->SetView3D(false);
  chart->Gradient().SetVisible(true);
  chart->Gradient().SetStartColor(RGB(214, 228, 245));
  chart->Gradient().SetEndColor(clWhite);
  chart->Legend().SetAlignment(laBottom);
  chart->LeftAxis().Title().SetCaption("Demanda sensible energía (kWh/mes)");
  chart->BottomAxis().Title().SetCaption("mes");
  chart->BottomAxis().SetMaximum(12);
  chart->BottomAxis().SetAxisValuesFormat("#");
  const char* titles[] = {"Dem_Calef", "Dem_Refrig", "Dem_ACS"};
  const TColor colors[] = {clRed, clBlue, clYellow};
  const double heating[] = {14.2, 11.0, 7.9, 4.1, 1.2, 0, 0, 0, 0.4, 3.3, 9.1, 13.6};
  const double cooling[] = {0, 0, 0, 0.3, 1.8, 5.6, 9.4, 8.9, 4.2, 0.6, 0, 0};
  const double water[] = {2.3, 2.1, 2.2, 2.0, 1.9, 1.7, 1.6, 1.6, 1.7, 1.9, 2.0, 2.2};
  const double* values[] = {heating, cooling, water};
  for (int s = 0; s < 3; ++s) {
    auto* series = chart->AddSeries<TBarSeries>(titles[s]);
    series->SetValueFormat("0");
    for (int m = 1; m <= 12; ++m) series->AddXY(m, values[s][m - 1], "", colors[s]);
    series->SetSeriesColor(colors[s]);
  }
  chart->Title().Text().Add(
      "Demanda sensible por servicio (kWh/año):   Calef. 9.862    Refrig. 4.527    ACS(neta) 3.516");
  chart->SubTitle().Text().Add(
      "Demanda sensible por servicio (kWh/m2 año):   Calef. 64,8    Refrig. 30,8    ACS 23,2");
  chart->Foot().Text().Add("Recinto:Planta baja");
  return chart;
}

// A savings chart: two bars coloured each by its own colour, bevel, bold black title, 2D.
inline TChart* Ahorro(TWinControl* parent, const std::string& name = "ChartDemandaCale") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 320, 220});
  chart->SetView3D(false);
  chart->SetColor(clWhite);
  chart->SetBevelInner(bvLowered);
  chart->Legend().SetVisible(false);
  chart->Title().Font().SetColor(clBlack);
  chart->Title().Font().SetStyle(fsBold);
  chart->Title().Font().SetSize(10);
  chart->Title().Text().Add("Demanda Calefacción ");
  chart->LeftAxis().Title().SetCaption("kWh/m2");
  auto* series = chart->AddSeries<TBarSeries>("BarSeries9");
  series->SetColorEachPoint(true);
  series->SetValueFormat("#,##0.##");
  series->AddXY(1, 64.83, "Actual", clGray);
  series->AddXY(2, 41.275, "Mejorado", clLime);
  return chart;
}

// An emissions pie in 3D with percentage marks, a radial gradient and a bottom legend.
inline TChart* Tarta(TWinControl* parent, bool view3D, const std::string& name = "Chart1") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 449, 465});
  chart->SetColor(clWhite);
  chart->SetView3D(view3D);
  chart->SetChart3DPercent(25);
  chart->Legend().SetAlignment(laBottom);
  chart->Legend().Title().Add("Emisiones Calefacción kgCO2/m2");
  chart->Title().Text().Add("Emisiones Calef. 8,0 kgCO2/m2. Total");
  auto* series = chart->AddSeries<TPieSeries>("PieSeries4");
  series->SetValueFormat("#,##0.##");
  series->SetGradient(true);
  series->AddXY(1, 2.0, "Opacos");
  series->AddXY(2, 1.1, "Semitransp.");
  series->AddXY(3, 3.9, "Ventilación");
  series->AddXY(4, 0.0, "Puentes T.");
  series->AddXY(5, 1.0, "Carga interna");
  return chart;
}

// The year's hourly temperature as a fast line of 8760 points.
inline TChart* Horaria(TWinControl* parent, const std::string& name = "Chart8") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 985, 400});
  chart->SetView3D(false);
  chart->Legend().SetVisible(false);
  chart->Gradient().SetVisible(true);
  chart->Gradient().SetStartColor(RGB(214, 228, 245));
  chart->Gradient().SetEndColor(clWhite);
  chart->Title().Text().Add("Temperatura interior (ºC)");
  chart->BottomAxis().SetMinMax(1, 8760);
  chart->BottomAxis().SetAxisValuesFormat("#");
  chart->BottomAxis().Title().SetCaption("hora del año");
  chart->LeftAxis().Title().SetCaption("Temperatura ºC");
  auto* series = chart->AddSeries<TFastLineSeries>("BarSeries4");
  series->SetTitle("Dem_Calef");
  series->SetValueFormat("#,##0.##");
  series->SetSeriesColor(clRed);
  for (int h = 1; h <= 8760; ++h) series->AddXY(h, Temperatura(h), "", clRed);
  return chart;
}

// The year as a surface of day by hour, seen as the results page shows it.
inline TChart* Superficie(TWinControl* parent, const std::string& name = "Chart3D") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 985, 400});
  chart->SetColor(clWhite);
  chart->Legend().SetVisible(false);
  chart->SetChart3DPercent(100);
  chart->View3DOptions().SetElevation(300);
  chart->View3DOptions().SetRotation(340);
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
  chart->AddRotateTool();
  auto* series = chart->AddSeries<TSurfaceSeries>("SurfaceSeries1");
  series->SetPaletteSteps(21);
  series->SetPenVisible(false);
  for (int h = 1; h <= 8760; ++h) {
    const int d = (h - 1) / 24;
    series->AddXYZ(d + 1, Temperatura(h), h - 24 * d);
  }
  return chart;
}

// A line with pointers, a dashed line and a point series, 3D off, legend at the right, marks on
// the points.
inline TChart* Lineas(TWinControl* parent, const std::string& name = "ChartLineas") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 600, 320});
  chart->SetView3D(false);
  chart->SetColor(clWhite);
  chart->Title().Text().Add("Transmitancia y temperatura superficial");
  chart->LeftAxis().Title().SetCaption("W/m2K");
  chart->BottomAxis().Title().SetCaption("espesor de aislante (cm)");
  auto* u = chart->AddSeries<TLineSeries>("SerieU");
  u->SetTitle("U muro");
  u->SetSeriesColor(RGB(40, 110, 190));
  u->SetLinePenWidth(2);
  u->SetPointerVisible(true);
  u->SetPointerStyle(psCircle);
  auto* limite = chart->AddSeries<TLineSeries>("SerieLimite");
  limite->SetTitle("U límite");
  limite->SetSeriesColor(RGB(200, 40, 40));
  limite->SetLinePenStyle(psDash);
  auto* medidas = chart->AddSeries<TPointSeries>("SerieMedidas");
  medidas->SetTitle("Medidas");
  medidas->SetSeriesColor(RGB(60, 160, 80));
  medidas->SetPointerStyle(psDiamond);
  medidas->SetPointerSize(4);
  medidas->Marks().SetVisible(true);
  medidas->SetValueFormat("0.00");
  for (int cm = 0; cm <= 12; cm += 2) {
    const double value = 1 / (1 / 1.9 + cm / 100.0 / 0.035);
    u->AddXY(cm, value);
    limite->AddXY(cm, 0.57);
  }
  medidas->AddXY(3, 0.71);
  medidas->AddXY(7, 0.38);
  medidas->AddXY(11, 0.27);
  return chart;
}

// The compliance check's chart: two bar series side by side in the default 3D look, each point
// coloured by the page.
inline TChart* Cumplimiento(TWinControl* parent, const std::string& name = "ChartHE1") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 400, 260});
  chart->LeftAxis().Title().SetCaption("kwh/m2");
  chart->Legend().SetAlignment(laBottom);
  auto* actual = chart->AddSeries<TBarSeries>("BarSeries15");
  actual->SetTitle("Actual");
  auto* referencia = chart->AddSeries<TBarSeries>("Series1");
  referencia->SetTitle("Referencia");
  actual->AddXY(1, 48.6, "Actual", clLime);
  actual->AddXY(2, 12.3, "Actual", clLime);
  referencia->AddXY(1, 61.2, "Referencia", clGray);
  referencia->AddXY(2, 10.9, "Referencia", clGray);
  return chart;
}

// Emissions by service: one bar series of three explicitly coloured bars with percentage marks,
// in 3D, plus a free text label.
inline TChart* Servicios(TWinControl* parent, const std::string& name = "Chart4") {
  auto* chart = Create<TChart>(parent, name, {0, 0, 257, 161});
  chart->Title().SetVisible(false);
  chart->Legend().SetVisible(false);
  chart->LeftAxis().Title().SetCaption("Emisiones kgCO2/m2");
  auto* series = chart->AddSeries<TBarSeries>("PieSeries3");
  series->Marks().SetStyle(smsPercent);
  series->AddXY(1, 8, "Calef.", 33023);
  series->AddXY(2, 4, "Refrig.", 16744576);
  series->AddXY(3, 1, "ACS", 8454016);
  chart->AddText(150, 4, "Total 13,0");
  return chart;
}

}  // namespace samples
