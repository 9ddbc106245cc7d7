// Panels, radio groups and images; see ExtCtrls.h.
#include "gui/platform/ui/ExtCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Turns a UTF-8 std::string into the QString that the widgets take.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A panel paints its caption in its middle.
class PanelWidget : public QFrame {
 public:
  QString caption;

 protected:
  // Paints the frame and bevel first, then the caption centred in contentsRect, so the text stays
  // inside the bevel and is not drawn over it.
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
  }
};

class GroupRadio : public QRadioButton {
 public:
  explicit GroupRadio(QWidget* parent) : QRadioButton(parent) {
    // The group sets every button's check itself from itemIndex_ in ShowChoice; with exclusivity
    // off, Qt does not uncheck the other buttons on its own.
    setAutoExclusive(false);
    // The dot of the chosen item is drawn in the text colour of fields on its white circle: it
    // keeps the desktop's, so that a group with white captions (on a dark colour) still shows
    // which item is chosen. The captions follow the group's font colour.
    QPalette p = palette();
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    setPalette(p);
  }

 protected:
  // A click on a checked item keeps it checked, since non-exclusive buttons would otherwise
  // uncheck it; clicked is still emitted, and ButtonClicked ignores it because the index equals
  // itemIndex_.
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

}  // namespace

// ---- TPanel --------------------------------------------------------------------------------

TPanel::TPanel(TComponent* Owner) : TWinControl(Owner, new PanelWidget) {
  Widget()->resize(185, 41);
  Widget()->setMouseTracking(true);
  SetBevelOuter(bvRaised);
  ClickOnMouseRelease();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  // The widget is the PanelWidget made in the constructor, a QFrame; it may be null once the
  // widget is gone.
  auto* frame = static_cast<QFrame*>(Widget());
  if (!frame) return;
  switch (bevel) {
    case bvNone:
      frame->setFrameStyle(QFrame::NoFrame);
      break;
    case bvLowered:
      frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case bvRaised:
      frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
  }
}

void TPanel::ApplyCaption() {
  auto* panel = static_cast<PanelWidget*>(Widget());
  if (!panel) return;
  panel->caption = Q(Caption());
  panel->update();
}

// ---- TRadioGroup ---------------------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* Owner) : TWinControl(Owner, new QGroupBox) {
  Widget()->resize(185, 105);
  // Any change of Items rebuilds the buttons through ItemsChanged.
  items_.OnChanged = [this](TStringsChange, int) { ItemsChanged(); };
}

void TRadioGroup::ApplyCaption() {
  if (auto* box = static_cast<QGroupBox*>(Widget())) box->setTitle(Q(Caption()));
  ArrangeButtons();
}

void TRadioGroup::ApplyFont() {
  TWinControl::ApplyFont();
  ArrangeButtons();
}

void TRadioGroup::Resized() {
  TWinControl::Resized();
  ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
  // Clamps the index: with 3 items, 7 becomes 2 and -5 becomes -1; OnClick fires only when the
  // index changed and is 0 or more.
  if (index < -1) index = -1;
  if (index >= items_.Count()) index = items_.Count() - 1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  ShowChoice();
  if (index >= 0) Fire(OnClick, false, this);
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = std::clamp(columns, 1, 16);
  ArrangeButtons();
}

void TRadioGroup::ItemsChanged() {
  QWidget* box = Widget();
  if (!box) return;
  // Buttons are removed and added only at the end, so each one keeps the index captured by its
  // lambda.
  while (static_cast<int>(buttons_.size()) > items_.Count()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (static_cast<int>(buttons_.size()) < items_.Count()) {
    auto* button = new GroupRadio(box);
    const int index = static_cast<int>(buttons_.size());
    // The button is the connection's context, so the connection goes when the button is deleted.
    QObject::connect(button, &QRadioButton::clicked, button, [this, index] { ButtonClicked(index); });
    buttons_.push_back(button);
    button->show();
  }
  for (int i = 0; i < items_.Count(); ++i) buttons_[static_cast<size_t>(i)]->setText(Q(items_[i]));
  // A shorter list lowers the choice to the last item, or -1 when empty; ShowChoice fires no
  // OnClick.
  if (itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
  ShowChoice();
  ArrangeButtons();
}

void TRadioGroup::ShowChoice() {
  // CodeChange marks the check changes as made from code, which ButtonClicked tests through
  // FromCode.
  CodeChange change(*this);
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(static_cast<int>(i) == itemIndex_);
}

void TRadioGroup::ButtonClicked(int index) {
  // Clicks during code changes, during destruction, or on the chosen item are ignored.
  if (FromCode() || Destroying() || index == itemIndex_) return;
  itemIndex_ = index;
  ShowChoice();
  Fire(OnClick, true, this);
}

void TRadioGroup::ArrangeButtons() {
  QWidget* box = Widget();
  if (!box || buttons_.empty()) return;
  // The arrangement: the rows share the height inside the frame, columns the width.
  const int count = static_cast<int>(buttons_.size());
  // Rounds up: 5 items in 2 columns give 3 per column, so items 0 to 2 go in column 0 and items 3
  // to 4 in column 1.
  const int perColumn = (count + columns_ - 1) / columns_;
  const int room = box->width() - 10;
  // Kept at least 1 so a narrow or unsized box still gets positive widths.
  const int buttonWidth = std::max(1, room / columns_);
  // Equal columns, unless an item would not fit its column while the widest item of each column
  // fits beside the others: then each column is as wide as its widest item, plus a share of the rest.
  std::vector<int> widths(static_cast<size_t>(columns_), buttonWidth);
  std::vector<int> needed(static_cast<size_t>(columns_), 0);
  for (int i = 0; i < count; ++i) {
    // The min keeps an item in the last column when the rounding would give a column past it.
    int& column = needed[static_cast<size_t>(std::min(i / perColumn, columns_ - 1))];
    column = std::max(column, buttons_[static_cast<size_t>(i)]->sizeHint().width());
  }
  const int total = std::accumulate(needed.begin(), needed.end(), 0);
  // For example, room 300 in 2 columns gives 150 each; widest items 200 and 80 total 280, so the
  // widths become 210 and 90.
  if (*std::max_element(needed.begin(), needed.end()) > buttonWidth && total <= room) {
    for (int c = 0; c < columns_; ++c)
      widths[static_cast<size_t>(c)] = needed[static_cast<size_t>(c)] + (room - total) / columns_;
  }
  // Inside the frame as the style draws it: below the caption and the frame's top line, above its
  // bottom line, so that no item is drawn over them.
  const QRect inside = box->contentsRect();
  // free is at least perColumn so each button is at least 1 pixel high; a height of 100 with 3
  // rows gives 33 each and a remainder of 1, split half above.
  const int free = std::max(perColumn, inside.height());
  const int buttonHeight = free / perColumn;
  const int topMargin = inside.top() + (free % perColumn) / 2;
  // Column 0 starts 8 pixels in; each later column starts where the one before it ends.
  std::vector<int> lefts(static_cast<size_t>(columns_), 8);
  for (int c = 1; c < columns_; ++c)
    lefts[static_cast<size_t>(c)] = lefts[static_cast<size_t>(c - 1)] + widths[static_cast<size_t>(c - 1)];
  for (int i = 0; i < count; ++i) {
    const auto column = static_cast<size_t>(std::min(i / perColumn, columns_ - 1));
    buttons_[static_cast<size_t>(i)]->setGeometry(lefts[column], (i % perColumn) * buttonHeight + topMargin,
                                                  widths[column], buttonHeight);
  }
}

// ---- TImage --------------------------------------------------------------------------------

class TImage::Surface : public QWidget {
 public:
  explicit Surface(TImage* image) : image_(image) {}
  // Drops the prepared image so the next paint rebuilds it from the picture and the Transparent
  // setting.
  void Forget() { shown_ = QImage(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    const TPicture& picture = image_->picture_;
    if (picture.Empty()) return;
    // The prepared image is cached between paints and rebuilt only after Forget.
    if (shown_.isNull()) shown_ = Prepared(picture.Image());
    QPainter painter(this);
    QRect target(QPoint(0, 0), shown_.size());
    if (image_->stretch_) {
      QSize size = this->size();
      // Proportional scales the picture to the largest size of the same aspect ratio that fits the
      // control.
      if (image_->proportional_) size = shown_.size().scaled(size, Qt::KeepAspectRatio);
      target = QRect(QPoint(0, 0), size);
    }
    // Centring applies to the stretched size too.
    if (image_->center_) target.moveCenter(rect().center());
    painter.drawImage(target, shown_);
  }

 private:
  QImage Prepared(const QImage& image) const {
    if (!image_->transparent_) return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel is the key: every pixel of exactly that colour becomes fully
    // transparent.
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
      for (int x = 0; x < result.width(); ++x) {
        if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
      }
    }
    return result;
  }

  TImage* image_;
  QImage shown_;
};

TImage::TImage(TComponent* Owner) : TGraphicControl(Owner, new Surface(this)) {
  Widget()->resize(105, 105);
  ClickOnMouseRelease();
  // Loading or drawing on the picture drops the cached image, applies AutoSize and repaints.
  picture_.OnChange = [this] { PictureChanged(); };
}

void TImage::PictureChanged() {
  auto* surface = static_cast<Surface*>(Widget());
  if (!surface) return;
  surface->Forget();
  // AutoSize keeps the control's position and takes the picture's size; an empty picture leaves
  // the size alone.
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  surface->update();
}

TCanvas& TImage::Canvas() {
  // Made on first use; it draws on the picture's drawing image at the control's size and marks the
  // picture modified after drawing.
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(
        [this](const QRect&) -> QImage& { return picture_.DrawingImage(Width(), Height()); },
        [this] { picture_.Modified(); });
    // The font is copied only when the canvas is made; later changes to the image's font do not
    // reach it.
    canvas_->Font().Assign(Font());
    // The desktop's text colour would make pictures differ between machines.
    if (Font().Color() & clSystemColor) canvas_->Font().SetColor(clBlack);
  }
  return *canvas_;
}
