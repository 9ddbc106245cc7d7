// The print preview of a chart: one previewer serves any number of charts; pointed at a chart, it
// shows that chart as it stands (TChart::Image(), a turned 3D view included) on a page of the
// window layer's print preview (TPrintPreview: A4 landscape), from which the user prints it
// through Qt Print Support or saves the page as a PNG picture. The preview is modal and closes
// with its "Cerrar" button; nothing of the chart is redrawn or recalculated for it.
//
//     ChartPreviewer1 = new TChartPreviewer(this);
//     ChartPreviewer1->SetChart(Chart6);
//     ChartPreviewer1->Execute();
#pragma once

#include "gui/platform/ui/Classes.h"

class TChart;

class TChartPreviewer : public TComponent {
 public:
  explicit TChartPreviewer(TComponent* Owner) : TComponent(Owner) {}

  TChart* Chart() const { return chart_; }
  void SetChart(TChart* chart) { chart_ = chart; }
  // Shows the preview of the chart and returns when the user closes it; nothing without a chart.
  void Execute();

 private:
  TChart* chart_ = nullptr;
};
