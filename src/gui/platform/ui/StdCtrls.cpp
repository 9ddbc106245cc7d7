// The standard controls; see StdCtrls.h for their event rules.
#include "gui/platform/ui/StdCtrls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>
#include <algorithm>

#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/TextoPartido.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

Qt::Alignment ToQt(TAlignment alignment) {
  switch (alignment) {
    case taLeftJustify:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// A radio button that a click only ever checks: the control unchecks its neighbours itself.
class RadioWidget : public QRadioButton {
 public:
  RadioWidget() { setAutoExclusive(false); }

 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

// A label that words its text would cut a run wider than itself at its edge: the run is worded
// across lines (TextoPartido.h) for the width the label has, and again when its width changes.
// The caption is kept on the label (kPropiedadTexto) to word it anew; kPropiedadAncho holds the
// width it was worded for.
constexpr const char* kPropiedadTexto = "talvo_texto";
constexpr const char* kPropiedadAncho = "talvo_ancho_partido";

void MuestraTexto(QLabel* label) {
  const QString texto = label->property(kPropiedadTexto).toString();
  const int ancho = label->wordWrap() ? label->width() : -1;
  label->setProperty(kPropiedadAncho, ancho);
  label->setText(ancho < 0 ? texto : PartidoEnTiras(texto, label->fontMetrics(), std::max(1, ancho)));
}

// Words the text of its label anew when the label's width changes.
class AnchoNuevo : public QObject {
 public:
  explicit AnchoNuevo(QLabel* label) : QObject(label), label_(label) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize && label_->wordWrap() &&
        label_->property(kPropiedadAncho).toInt() != label_->width())
      MuestraTexto(label_);
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

// ---- TLabel --------------------------------------------------------------------------------

TLabel::TLabel(TComponent* Owner) : TGraphicControl(Owner, new QLabel) {
  Label()->setTextFormat(Qt::PlainText);
  Label()->installEventFilter(new AnchoNuevo(Label()));
  Label()->setAlignment((ToQt(alignment_) & ~Qt::AlignVCenter) | Qt::AlignTop);
  ClickOnMouseRelease();
}

QLabel* TLabel::Label() const { return static_cast<QLabel*>(Widget()); }

void TLabel::ApplyCaption() {
  if (!Label()) return;
  Label()->setProperty(kPropiedadTexto, Q(Caption()));
  MuestraTexto(Label());
  FitText();
}

void TLabel::FitText() {
  QLabel* label = Label();
  if (!label || !autoSize_) return;
  if (wordWrap_) {
    label->resize(label->width(), label->heightForWidth(label->width()));
  } else {
    label->resize(label->sizeHint());
  }
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void TLabel::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  if (Label()) {
    Label()->setWordWrap(wordWrap);
    MuestraTexto(Label());
  }
  FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  if (Label()) Label()->setAlignment((ToQt(alignment) & ~Qt::AlignVCenter) | Qt::AlignTop);
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ApplyColor();
}

void TLabel::ApplyColor() {
  if (transparent_) {
    if (Widget()) Widget()->setAutoFillBackground(false);
    return;
  }
  if (colorSet_) TControl::ApplyColor();
}

void TLabel::ApplyFont() {
  TControl::ApplyFont();
  if (Label() && wordWrap_) MuestraTexto(Label());
  FitText();
}

// ---- TEdit ---------------------------------------------------------------------------------

// Stops the user from typing past MaxLength, but lets a longer text set from code be kept and
// shortened.
class TEdit::LengthLimit : public QValidator {
 public:
  LengthLimit(TEdit* edit, QObject* parent) : QValidator(parent), edit_(edit) {}
  State validate(QString& input, int&) const override {
    const int limit = edit_->MaxLength();
    if (limit > 0 && input.size() > limit && input.size() > edit_->shownLength_) return Invalid;
    return Acceptable;
  }

 private:
  TEdit* edit_;
};

// Escape in the edit: the text before the typing back, the key taken; with nothing typed, the key
// goes on (a dialog's Cancel).
class TEdit::EscapeKey : public QObject {
 public:
  EscapeKey(TEdit* edit, QObject* parent) : QObject(parent), edit_(edit) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    return edit_->UndoTyping();
  }

 private:
  TEdit* edit_;
};

// A text a few pixels wider than the room between the edit's inner margins (2 pixels a side) is
// drawn over them, up to the frame, rather than scrolled: a number such as 1,2346E5 or 12346,00
// in an edit laid out for shorter ones keeps its first figures, where scrolled it would read as
// another number. A text that fits between the margins keeps them, so most edits look as they
// always did.
class TEdit::WholeText : public QObject {
 public:
  explicit WholeText(QLineEdit* edit) : QObject(edit), edit_(edit) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Before each paint too: a text set with the edit's signals held is measured when drawn.
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange || event->type() == QEvent::Paint)
      Fit();
    return false;
  }
  void Fit() {
    QStyleOptionFrame opcion;
    opcion.initFrom(edit_);
    opcion.rect = edit_->rect();
    opcion.lineWidth = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, edit_) : 0;
    const int contenido = edit_->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, edit_).width();
    // As the line edit measures it: the text and the cursor's pixel, within its margins.
    const int texto = qRound(QFontMetricsF(edit_->font()).horizontalAdvance(edit_->text())) + 1;
    const int falta = texto - (contenido - 2 * kMargen);
    // A text too long even without them (a long name) scrolls as ever, margins kept.
    const int margen = falta > 0 && falta <= 2 * kMargen ? -(falta + 1) / 2 : 0;
    if (edit_->textMargins().left() != margen) edit_->setTextMargins(margen, 0, margen, 0);
  }

 private:
  static constexpr int kMargen = 2;  // the line edit's own inner margin, each side
  QLineEdit* edit_;
};

TEdit::TEdit(TComponent* Owner) : TWinControl(Owner, new QLineEdit) {
  SetDefaultColor(clWindow);
  ClickOnMouseRelease();
  QLineEdit* edit = Edit();
  edit->resize(121, 21);
  edit->setValidator(new LengthLimit(this, edit));
  edit->installEventFilter(new EscapeKey(this, edit));
  auto* entero = new WholeText(edit);
  edit->installEventFilter(entero);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this, entero](const QString& text) {
    entero->Fit();
    shownLength_ = static_cast<int>(text.size());
    if (!FromCode()) Fire(OnChange, true, this);
  });
}

QLineEdit* TEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

std::string TEdit::Text() const { return Edit() ? Edit()->text().toStdString() : std::string(); }

void TEdit::SetText(const std::string& text) {
  if (!Edit() || Text() == text) return;
  // Code that puts another text means another value: the one shown no longer stands behind it.
  shown_ = false;
  beforeTyping_ = text;
  {
    CodeChange change(*this);
    Edit()->setText(Q(text));
  }
  Fire(OnChange, true, this);
}

bool TEdit::UndoTyping() {
  if (!Edit() || readOnly_ || Text() == beforeTyping_) return false;
  // As the user's change: OnChange fires from the edit's change notification.
  Edit()->setText(Q(beforeTyping_));
  return true;
}

void TEdit::ShowValue(const std::string& text, double value) {
  SetText(text);
  RememberValue(text, value);
}

void TEdit::RememberValue(const std::string& text, double value) {
  // The value now stands behind the text: the typing is done.
  beforeTyping_ = text;
  shown_ = true;
  shownText_ = text;
  shownValue_ = value;
}

void TEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (Edit()) Edit()->setReadOnly(readOnly);
}

void TEdit::SetMaxLength(int maxLength) { maxLength_ = std::max(0, maxLength); }

void TEdit::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  if (Edit()) Edit()->setAlignment(ToQt(alignment));
}

// ---- TMemo ---------------------------------------------------------------------------------

TMemo::TMemo(TComponent* Owner) : TWinControl(Owner, new QPlainTextEdit) {
  SetDefaultColor(clWindow);
  QPlainTextEdit* memo = Memo();
  memo->resize(185, 89);
  memo->setTabStopDistance(memo->fontMetrics().averageCharWidth() * 8);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lines_.OnChanged = [this](TStringsChange change, int index) { LinesChanged(change, index); };
  QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this] {
    if (!FromCode()) Guarded([this] { TypedByUser(); });
  });
}

QPlainTextEdit* TMemo::Memo() const { return static_cast<QPlainTextEdit*>(Widget()); }

void TMemo::LinesChanged(TStringsChange change, int index) {
  QPlainTextEdit* memo = Memo();
  if (!memo) return;
  CodeChange code(*this);
  if (change == TStringsChange::Added && index == lines_.Count() - 1 && index > 0) {
    memo->appendPlainText(Q(lines_[index]));
    return;
  }
  QStringList lines;
  for (const std::string& line : lines_) lines << Q(line);
  memo->setPlainText(lines.join('\n'));
}

void TMemo::TypedByUser() {
  QStringList typed = Memo()->toPlainText().split('\n');
  // The empty line after a final line break is no line of the text.
  if (!typed.isEmpty() && typed.back().isEmpty()) typed.removeLast();
  std::vector<std::string> lines;
  for (const QString& line : typed) lines.push_back(line.toStdString());
  auto hook = std::move(lines_.OnChanged);
  lines_.OnChanged = nullptr;
  lines_.Assign(lines);
  lines_.OnChanged = std::move(hook);
}

void TMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (Memo()) Memo()->setReadOnly(readOnly);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  scrollBars_ = scrollBars;
  if (!Memo()) return;
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  Memo()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Memo()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  if (Memo()) Memo()->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::ApplyFont() {
  TControl::ApplyFont();
  if (Memo()) Memo()->setTabStopDistance(Memo()->fontMetrics().averageCharWidth() * 8);
}

// ---- TButton -------------------------------------------------------------------------------

TButton::TButton(TComponent* Owner) : TButton(Owner, new QPushButton) {}

TButton::TButton(TComponent* Owner, QPushButton* widget) : TWinControl(Owner, widget) {
  widget->resize(75, 25);
  widget->setAutoDefault(false);
  Connect();
}

void TButton::Connect() {
  QPushButton* button = Button();
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (!FromCode() && !Destroying()) Guarded([this] { Click(); });
  });
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  if (Button()) Button()->setDefault(isDefault);
}

void TButton::ApplyCaption() {
  if (Button()) Button()->setText(Q(Caption()));
}

void TButton::Click() {
  if (modalResult_ != mrNone) {
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  }
  Fire(OnClick, false, this);
}

// ---- TCheckBox -----------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* Owner) : TWinControl(Owner, new QCheckBox) {
  QCheckBox* box = Box();
  box->resize(97, 17);
  QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
    if (FromCode() || Destroying()) return;
    checked_ = checked;
    Fire(OnClick, true, this);
  });
}

QCheckBox* TCheckBox::Box() const { return static_cast<QCheckBox*>(Widget()); }

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (Box()) {
    CodeChange change(*this);
    Box()->setChecked(checked);
  }
  Fire(OnClick, false, this);
}

void TCheckBox::ApplyCaption() {
  if (Box()) Box()->setText(Q(Caption()));
}

// ---- TRadioButton --------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* Owner) : TWinControl(Owner, new RadioWidget) {
  QRadioButton* radio = Radio();
  radio->resize(113, 17);
  QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
    if (FromCode() || Destroying() || checked_) return;
    Check(true);
  });
}

QRadioButton* TRadioButton::Radio() const { return static_cast<QRadioButton*>(Widget()); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  if (checked) {
    Check(false);
  } else {
    Uncheck();
  }
}

void TRadioButton::Check(bool guarded) {
  checked_ = true;
  if (Radio()) {
    CodeChange change(*this);
    Radio()->setChecked(true);
  }
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i));
      if (other && other != this && other->checked_) other->Uncheck();
    }
  }
  Fire(OnClick, guarded, this);
}

void TRadioButton::Uncheck() {
  checked_ = false;
  if (!Radio()) return;
  CodeChange change(*this);
  Radio()->setChecked(false);
}

void TRadioButton::ApplyCaption() {
  if (Radio()) Radio()->setText(Q(Caption()));
}

// ---- TComboBox -----------------------------------------------------------------------------

TComboBox::TComboBox(TComponent* Owner) : TWinControl(Owner, new QComboBox) {
  SetDefaultColor(clWindow);
  QComboBox* combo = Combo();
  combo->resize(145, 21);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(dropDownCount_);
  ConnectEditor();
  items_.OnChanged = [this](TStringsChange change, int index) { ItemsChanged(change, index); };
  QObject::connect(combo, &QComboBox::activated, combo, [this](int) {
    if (FromCode() || Destroying()) return;
    Guarded([this] {
      Fire(OnClick, false, this);
      Fire(OnChange, false, this);
    });
  });
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

void TComboBox::ConnectEditor() {
  QLineEdit* editor = Combo() ? Combo()->lineEdit() : nullptr;
  if (!editor) return;
  QObject::connect(editor, &QLineEdit::textEdited, editor, [this](const QString&) {
    if (!FromCode() && !Destroying()) Fire(OnChange, true, this);
  });
}

int TComboBox::ItemIndex() const { return Combo() ? Combo()->currentIndex() : -1; }

void TComboBox::SetItemIndex(int index) {
  if (!Combo()) return;
  if (index < -1 || index >= items_.Count()) index = -1;
  CodeChange change(*this);
  Combo()->setCurrentIndex(index);
  if (index < 0 && Combo()->isEditable()) Combo()->setEditText(QString());
}

std::string TComboBox::Text() const { return Combo() ? Combo()->currentText().toStdString() : std::string(); }

void TComboBox::SetText(const std::string& text) {
  if (!Combo()) return;
  CodeChange change(*this);
  const int index = items_.IndexOf(text);
  Combo()->setCurrentIndex(index);
  if (Combo()->isEditable()) Combo()->setEditText(Q(text));
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  if (!Combo()) return;
  CodeChange change(*this);
  const bool editable = style != csDropDownList;
  if (Combo()->isEditable() == editable) return;
  Combo()->setEditable(editable);
  if (editable) {
    Combo()->setInsertPolicy(QComboBox::NoInsert);
    ConnectEditor();
  }
}

void TComboBox::SetDropDownCount(int count) {
  dropDownCount_ = count;
  if (Combo()) Combo()->setMaxVisibleItems(count);
}

void TComboBox::ItemsChanged(TStringsChange change, int index) {
  QComboBox* combo = Combo();
  if (!combo) return;
  CodeChange code(*this);
  // A whole new list chooses nothing; one item added or changed keeps the choice and the text.
  const bool keep = change == TStringsChange::Added || index >= 0;
  int current = keep ? combo->currentIndex() : -1;
  const QString text = keep && combo->isEditable() ? combo->currentText() : QString();
  if (change == TStringsChange::Added && combo->count() == index) {
    combo->addItem(Q(items_[index]));
  } else {
    combo->clear();
    for (const std::string& item : items_) combo->addItem(Q(item));
  }
  if (current >= items_.Count()) current = -1;
  combo->setCurrentIndex(current);
  if (combo->isEditable()) combo->setEditText(text);
  FitListToItems();
}

void TComboBox::FitListToItems() {
  QComboBox* combo = Combo();
  if (!combo) return;
  const QFontMetrics metrics(combo->view()->font());
  int widest = 0;
  for (int i = 0; i < combo->count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
  // The item's margins and the list's scroll bar beside the widest text.
  combo->view()->setMinimumWidth(widest > 0 ? widest + 32 : 0);
}

// ---- TGroupBox -----------------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* Owner) : TGroupBox(Owner, new QGroupBox) {}

TGroupBox::TGroupBox(TComponent* Owner, QGroupBox* widget) : TWinControl(Owner, widget) {
  widget->resize(185, 105);
}

void TGroupBox::ApplyCaption() {
  if (auto* box = static_cast<QGroupBox*>(Widget())) box->setTitle(Q(Caption()));
}
