// The print preview of a chart; see ChartPreviewer.h.
#include "gui/platform/chart/ChartPreviewer.h"

#include "gui/platform/chart/Chart.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/Printers.h"

void TChartPreviewer::Execute() {
  if (chart_ == nullptr) return;
  auto* preview = new TPrintPreview(Application);
  // The preview window is deleted whether ShowModal returns or throws; an exception reaches the
  // caller after the deletion.
  try {
    preview->SetPicture(chart_->Image());
    preview->ShowModal();
  } catch (...) {
    delete preview;
    throw;
  }
  delete preview;
}
