// The progress gauge; see CGauges.h.
#include "gui/platform/ui/CGauges.h"

#include <QProgressBar>
#include <algorithm>

// The bar's text shows the percent; Refresh hands the starting range and value to the bar.
TCGauge::TCGauge(TComponent* Owner) : TGraphicControl(Owner, new QProgressBar) {
  QProgressBar* bar = Bar();
  bar->resize(100, 100);
  bar->setTextVisible(true);
  bar->setFormat("%p%");
  bar->setAlignment(Qt::AlignCenter);
  Refresh();
}

QProgressBar* TCGauge::Bar() const { return static_cast<QProgressBar*>(Widget()); }

void TCGauge::SetProgress(int progress) {
  // The upper bound never goes below minValue_, which std::clamp needs; an unchanged value skips
  // the repaint.
  progress = std::clamp(progress, minValue_, std::max(minValue_, maxValue_));
  if (progress == progress_) return;
  progress_ = progress;
  Refresh();
}

void TCGauge::SetMinValue(int value) {
  minValue_ = value;
  // Raising the minimum past the maximum drags both the maximum and the progress along: 0..100 at
  // 50, then SetMinValue(150), gives 150..150 at 150.
  if (maxValue_ < minValue_) maxValue_ = minValue_;
  progress_ = std::clamp(progress_, minValue_, maxValue_);
  Refresh();
}

void TCGauge::SetMaxValue(int value) {
  maxValue_ = value;
  if (minValue_ > maxValue_) minValue_ = maxValue_;
  progress_ = std::clamp(progress_, minValue_, maxValue_);
  Refresh();
}

int TCGauge::PercentDone() const {
  // Computed in long long so a wide range cannot overflow: 20..220 at 70 gives 50 * 100 / 200 =
  // 25.
  const long long range = static_cast<long long>(maxValue_) - minValue_;
  if (range <= 0) return 0;
  return static_cast<int>((static_cast<long long>(progress_) - minValue_) * 100 / range);
}

void TCGauge::SetForeColor(TColor color) {
  foreColor_ = color;
  if (!Bar()) return;
  QPalette palette = Bar()->palette();
  palette.setColor(QPalette::Highlight, ToQColor(color));
  Bar()->setPalette(palette);
}

void TCGauge::Refresh() {
  QProgressBar* bar = Bar();
  if (!bar) return;
  bar->setRange(minValue_, maxValue_);
  bar->setValue(progress_);
  if (bar->isVisible()) bar->repaint();
}
