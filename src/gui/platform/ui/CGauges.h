// The progress gauge of the toolbars and the report dialog.
//
// Progress is kept within MinValue..MaxValue (a value outside is moved to the nearer end, so a
// rounding overshoot never draws past the bar) and the gauge repaints at once, so that it moves during a long calculation that
// runs without returning to the event loop. It shows the percentage done.
#pragma once

#include "gui/platform/ui/Controls.h"

class QProgressBar;

class TCGauge : public TGraphicControl {
 public:
  explicit TCGauge(TComponent* Owner);
  int Progress() const { return progress_; }
  void SetProgress(int progress);
  int MinValue() const { return minValue_; }
  void SetMinValue(int value);
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value);
  // 0..100: how far Progress is from MinValue to MaxValue.
  int PercentDone() const;
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor color);

 private:
  QProgressBar* Bar() const;
  void Refresh();
  int progress_ = 0;
  int minValue_ = 0;
  int maxValue_ = 100;
  TColor foreColor_ = clBlack;
};
