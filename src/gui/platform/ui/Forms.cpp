// Forms, the application object, the exception box and the on-screen message box; see Forms.h.
#include "gui/platform/ui/Forms.h"

#include "core/platform/text/Cp1252.h"
#include "gui/platform/ui/AvisoEspera.h"
#include "gui/platform/ui/Canvas.h"
#include "gui/platform/ui/TextoPartido.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

TApplication theApplication;

// The buttons of each set, in the order they are shown: text, answer, role.
struct BoxButton {
  const char* text;
  int answer;
  QMessageBox::ButtonRole role;
};

std::vector<BoxButton> ButtonsOf(int flags) {
  if (flags & MB_OKNOCANCEL) {
    return {{"Aceptar", IDOK, QMessageBox::AcceptRole},
            {"No", IDNO, QMessageBox::NoRole},
            {"Cancelar", IDCANCEL, QMessageBox::RejectRole}};
  }
  if (flags & MB_YESONLY) return {{"Sí", IDYES, QMessageBox::YesRole}};
  switch (flags & 0xF) {
    case MB_OKCANCEL:
      return {{"Aceptar", IDOK, QMessageBox::AcceptRole}, {"Cancelar", IDCANCEL, QMessageBox::RejectRole}};
    case MB_YESNO:
      return {{"Sí", IDYES, QMessageBox::YesRole}, {"No", IDNO, QMessageBox::NoRole}};
    case MB_YESNOCANCEL:
      return {{"Sí", IDYES, QMessageBox::YesRole},
              {"No", IDNO, QMessageBox::NoRole},
              {"Cancelar", IDCANCEL, QMessageBox::RejectRole}};
    default:
      return {{"Aceptar", IDOK, QMessageBox::AcceptRole}};
  }
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The desktop writes a box's title in the title bar, beside the window's icon and its buttons
// (close, and on most desktops minimise and maximise too), and cuts a title that does not fit
// there ("Bateria de calculo" became "Ba… ulo"). Qt sizes a message box for its text and buttons
// alone, so a short message under a longer title gets a box narrower than the title itself. The
// box is made at least as wide as its title in the title-bar font (bold, as desktops draw it)
// plus the icon and three buttons, each a square as high as the bar (a line and some padding),
// and a line's gap on either side of the text. Nothing changes for a box whose text and buttons
// already make it that wide, and no box grows beyond the width Qt allows a message box on its
// screen (a very long title is cut there still).
void AnchoParaElTitulo(QMessageBox& box) {
  auto* rejilla = qobject_cast<QGridLayout*>(box.layout());
  if (rejilla == nullptr || box.windowTitle().isEmpty()) return;
  QFont fuente = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  fuente.setBold(true);
  const QFontMetrics medidas(fuente);
  const int linea = medidas.height();
  const int barra = std::max(24, linea + 10);
  int ancho = medidas.horizontalAdvance(box.windowTitle()) + 4 * barra + 2 * linea;
  if (const QScreen* pantalla = box.screen()) {
    const int disponible = pantalla->availableGeometry().width();
    ancho = std::min(ancho, disponible <= 1024 ? disponible : std::min(disponible - 480, 1000));
  }
  const QMargins margenes = rejilla->contentsMargins();
  ancho -= margenes.left() + margenes.right();
  if (ancho <= 0) return;
  // An item of no height laid over the box's first row: it asks for the width, adds no height.
  rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1,
                   rejilla->columnCount());
}

// A run of a message wider than the box can ever be (the width Qt allows a message box on its
// screen, less the icon's column and the margins) would widen the box to the screen's edge and be
// cut there, its end unread: it is worded across lines within the box (TextoPartido.h).
QString PartidoParaLaPantalla(const QMessageBox& box, const QString& texto) {
  const auto* etiqueta = box.findChild<QLabel*>("qt_msgbox_label");
  const QScreen* pantalla = box.screen();
  if (etiqueta == nullptr || pantalla == nullptr) return texto;
  const QFontMetrics medidas(etiqueta->font());
  const int disponible = pantalla->availableGeometry().width();
  const int caja = disponible <= 1024 ? disponible : std::min(disponible - 480, 1000);
  return PartidoEnTiras(texto, medidas, std::max(100, caja - 12 * medidas.lineSpacing()));
}

// A message box whose text would make it taller than the screen (the open's list of what it
// replaced and supposed in an older project runs to dozens of lines) would reach past the screen's
// bottom, its buttons out of reach and its last lines unread. Such a text is shown in a box of its
// own inside the message box, in the text's place, as wide as Qt words a long message and as high
// as the screen's free height leaves beside the icon, buttons and title bar: the text scrolls,
// the box stays on the screen. A text that fits is left to Qt.
void AltoParaLaPantalla(QMessageBox& box, const QString& texto) {
  auto* rejilla = qobject_cast<QGridLayout*>(box.layout());
  auto* etiqueta = box.findChild<QLabel*>("qt_msgbox_label");
  const QScreen* pantalla = box.screen();
  if (rejilla == nullptr || etiqueta == nullptr || pantalla == nullptr) return;
  const QRect libre = pantalla->availableGeometry();
  const QFontMetrics medidas(etiqueta->font());
  const int linea = medidas.lineSpacing();
  const int ancho = std::min(std::max(libre.width() / 2, 300), 500);
  // Qt words a long text within about that width less the icon's column and the margins: the
  // height is measured there, so that a text which Qt's box would make too tall is never missed.
  const int alto =
      medidas.boundingRect(QRect(0, 0, ancho - 12 * linea, 1 << 20), Qt::TextWordWrap, texto).height();
  // The title bar, the box's margins and its row of buttons, generously.
  const int resto = std::max(24, linea + 10) + 8 * linea;
  if (alto + resto <= libre.height()) return;
  const int indice = rejilla->indexOf(etiqueta);
  if (indice < 0) return;
  int fila = 0, columna = 0, filas = 0, columnas = 0;
  rejilla->getItemPosition(indice, &fila, &columna, &filas, &columnas);
  auto* lineas = new QLabel(texto);
  lineas->setObjectName("talvo_msgbox_texto");
  lineas->setWordWrap(true);
  lineas->setTextInteractionFlags(etiqueta->textInteractionFlags());
  lineas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* desplazable = new QScrollArea(&box);
  desplazable->setObjectName("talvo_msgbox_desplazable");
  desplazable->setFrameShape(QFrame::NoFrame);
  desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  desplazable->setWidgetResizable(true);
  desplazable->setWidget(lineas);
  const int barra = desplazable->verticalScrollBar()->sizeHint().width();
  desplazable->setFixedSize(ancho + barra + 4, std::max(4 * linea, libre.height() - resto));
  box.setText(QString());
  etiqueta->hide();
  rejilla->addWidget(desplazable, fila, columna, filas, columnas);
}

// The label of a message box lets the user select its text (the style makes it selectable by
// mouse), and Ctrl+C, its menu's "Copiar" and, on X11, the selection itself then copy what the
// label holds: the break opportunities PartidoParaLaPantalla added travel with it, invisible, and a
// copied path or name no longer is the one written. While the box is up, a copy of the selected
// text of its label is replaced with the message's own text of that selection (EscritoDe).
void CopiaComoSeEscribio(QMessageBox& box, const QString& escrito, const QString& partido) {
  if (partido == escrito) return;
  QClipboard* portapapeles = QGuiApplication::clipboard();
  // What Qt puts on the clipboard for a selection: its plain text, paragraph and line separators
  // as line ends, no-break spaces as blanks.
  const auto comoTexto = [](QString t) {
    for (QChar& c : t) {
      if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
      if (c == QChar::Nbsp) c = u' ';
    }
    return t;
  };
  auto cambiando = std::make_shared<bool>(false);
  QObject::connect(portapapeles, &QClipboard::changed, &box, [=, &box](QClipboard::Mode modo) {
    if (*cambiando || (modo != QClipboard::Clipboard && modo != QClipboard::Selection)) return;
    const QString copiado = portapapeles->text(modo);
    if (!copiado.contains(kEspacioSinAncho)) return;
    for (QLabel* etiqueta : box.findChildren<QLabel*>()) {
      if (!etiqueta->hasSelectedText() || etiqueta->text() != partido) continue;
      const QString seleccion = etiqueta->selectedText();
      // Only the label's own copy: nothing else the clipboard may have got meanwhile.
      if (comoTexto(seleccion) != comoTexto(copiado)) continue;
      *cambiando = true;
      portapapeles->setText(EscritoDe(escrito, partido, etiqueta->selectionStart(), seleccion.size()), modo);
      *cambiando = false;
      return;
    }
  });
}

}  // namespace

int MessageBoxOnScreen(const std::string& text, const std::string& caption, int flags) {
  TForm* owner = Application->ActiveForm();
  // A message may name a file whose name holds Windows-1252 bytes.
  const QString texto = QString::fromStdString(LenientUtf8(text));
  QMessageBox box(IconOf(flags), QString::fromStdString(LenientUtf8(caption)), texto, QMessageBox::NoButton,
                  owner && owner->Showing() ? owner->Widget() : nullptr);
  const std::vector<BoxButton> buttons = ButtonsOf(flags);
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const BoxButton& button : buttons) {
    QPushButton* made = box.addButton(QString::fromUtf8(button.text), button.role);
    answers.emplace_back(made, button.answer);
  }
  box.setDefaultButton(static_cast<QPushButton*>(answers.front().first));
  box.setEscapeButton(answers.back().first);
  AnchoParaElTitulo(box);
  const QString partido = PartidoParaLaPantalla(box, texto);
  if (partido != texto) box.setText(partido);
  AltoParaLaPantalla(box, partido);
  CopiaComoSeEscribio(box, texto, partido);
  box.exec();
  for (const auto& [button, answer] : answers) {
    if (box.clickedButton() == button) return answer;
  }
  return buttons.back().answer;
}

int MessageBoxOnConsole(const std::string& text, const std::string& caption, int flags) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  return DefaultButton(flags);
}

namespace {

void DestroyFormsAtExit() { Application->DestroyForms(); }

}  // namespace

TApplication* Application = &theApplication;
int TApplication::quiet_ = 0;

void HandleCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      Application->ShowException(error);
    } catch (...) {
      Application->ShowException(std::runtime_error("Error desconocido"));
    }
  } catch (...) {
    // Nothing can be shown; the program goes on.
  }
}

std::string ExceptionMessage(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

// ---- TForm ---------------------------------------------------------------------------------

// The scroll area of a window that had to fit a smaller screen. The form hears whenever the part
// of its client area in view changes: the user scrolled, or the viewport changed size (the window
// resized, a scroll bar shown or hidden).
class TForm::Scroller : public QScrollArea {
 public:
  Scroller(TForm* form, QWidget* parent) : QScrollArea(parent), form_(form), alive_(form->alive_) {
    // Connected after the area's own connections, which move the content first.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ViewChanged(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ViewChanged(); });
  }

 protected:
  bool viewportEvent(QEvent* event) override {
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) ViewChanged();
    return handled;
  }

 private:
  // Not once the form is going: the area goes after it.
  void ViewChanged() {
    if (*alive_) form_->ClientViewChanged();
  }
  TForm* form_;
  std::shared_ptr<bool> alive_;
};

class TForm::Window : public QWidget {
 public:
  explicit Window(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (!form_->Destroying() && !TApplication::Quiet()) Guarded([this] { form_->Close(); });
  }
  void paintEvent(QPaintEvent*) override {
    if (form_->canvasLayer_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, form_->canvasLayer_);
  }
  void resizeEvent(QResizeEvent* event) override {
    if (form_->scroller_ != nullptr) form_->scroller_->setGeometry(rect());
    QWidget::resizeEvent(event);
    // A scrolling client area reports its view itself, when its viewport changes size.
    if (form_->scroller_ == nullptr) form_->ClientViewChanged();
  }
  bool event(QEvent* event) override {
    // The user brought the window to the front. Under an open modal form only that form can be
    // the active one, whatever late activation the window system still delivers for another.
    if (event->type() == QEvent::WindowActivate && !form_->Destroying() && !TApplication::Quiet() &&
        form_->Visible() && form_->MayTakeActivation()) {
      Application->ActivateForm(form_);
    }
    return QWidget::event(event);
  }

 private:
  TForm* form_;
};

// The client area of a window that had to fit a smaller screen: design size, inside the scroll
// area; the form's drawing goes on it, under the controls.
class TForm::Content : public QWidget {
 public:
  explicit Content(TForm* form) : form_(form) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (form_->canvasLayer_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, form_->canvasLayer_);
  }

 private:
  TForm* form_;
};

QWidget* TForm::ClientWidget() const { return content_ != nullptr ? content_ : Widget(); }

TRect TForm::ClientView() const {
  QWidget* window = Widget();
  if (window == nullptr) return {};
  if (scroller_ == nullptr) return {0, 0, window->width(), window->height()};
  const QWidget* viewport = scroller_->viewport();
  const QRect view =
      QRect(content_->mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(content_->rect());
  if (view.isEmpty()) return {};
  return {view.x(), view.y(), view.x() + view.width(), view.y() + view.height()};
}

void TForm::ClientViewChanged() {
  if (!*alive_ || TApplication::Quiet()) return;
  Fire(OnClientViewChange, true, this);
}

bool TForm::FitToScreen(const QRect& available) {
  QWidget* window = Widget();
  if (!window || available.isEmpty()) return false;
  // The frame the window system draws around the client area; before the first show it is not
  // known yet, and a usual title bar and border are assumed.
  QSize frame = window->frameGeometry().size() - window->geometry().size();
  if (frame.isEmpty()) frame = QSize(16, 40);
  const QSize room = (available.size() - frame).expandedTo(QSize(200, 150));
  const QSize design = content_ != nullptr ? content_->size() : window->size();
  if (design.width() <= room.width() && design.height() <= room.height()) return false;
  if (content_ == nullptr) {
    auto* scroller = new Scroller(this, window);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    scroller->viewport()->setAutoFillBackground(false);
    auto* content = new Content(this);
    content->resize(design);
    // The controls move into the content, each keeping its place and its visibility.
    const QObjectList children = window->children();  // a copy: the moves change the list
    for (QObject* child : children) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget == nullptr || widget == scroller || widget->isWindow()) continue;
      const bool shown = !widget->isHidden();
      widget->setParent(content);
      widget->setVisible(shown);
    }
    scroller->setWidget(content);
    scroller_ = scroller;
    content_ = content;
  }
  window->resize(design.boundedTo(room));
  scroller_->setGeometry(window->rect());
  scroller_->show();
  // The whole window on the screen.
  const QPoint place(
      std::clamp(window->x(), available.left(),
                 std::max(available.left(), available.right() - window->width() - frame.width())),
      std::clamp(window->y(), available.top(),
                 std::max(available.top(), available.bottom() - window->height() - frame.height())));
  window->move(place);
  return true;
}

TForm::TForm(TComponent* Owner) : TWinControl(Owner, new Window(this)) {
  Application->InstallQtHooks();
  TControl::SetVisible(false);
  Widget()->resize(640, 480);
  ApplyFont();
}

TForm::~TForm() = default;

void TForm::BeforeDestruction() {
  *alive_ = false;
  if (OnDestroy) {
    auto handler = OnDestroy;
    Guarded([&] { handler(this); });
  }
  {
    TApplication::QuietScope quiet;
    if (modalLoop_) modalLoop_->quit();
    if (Widget()) Widget()->hide();
    Application->FormGone(this);
    activeControl_ = nullptr;
    TWinControl::BeforeDestruction();
  }
}

void TForm::ApplyCaption() {
  // A caption names the project's file, whose name may hold Windows-1252 bytes.
  if (Widget()) Widget()->setWindowTitle(QString::fromStdString(LenientUtf8(Caption())));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  if (!Widget()) return;
  Widget()->move(left, top);
  Widget()->resize(std::max(0, width), std::max(0, height));
  Resized();
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  if (!Widget() || !Visible()) return;
  switch (state) {
    case wsNormal:
      Widget()->showNormal();
      break;
    case wsMinimized:
      Widget()->showMinimized();
      break;
    case wsMaximized:
      Widget()->showMaximized();
      break;
  }
}

void TForm::SetVisible(bool visible) {
  if (!visible) {
    if (modal_ && !modalDone_) {
      // A modal form that is hidden ends as if closed.
      SetModalResult(mrCancel);
      return;
    }
    HideWindow();
    return;
  }
  if (!Widget()) return;
  TControl::SetVisible(true);
  // A maximised window is as big as the screen's free area, not as its design: on a screen
  // smaller than the design it would cut the controls beyond the screen's edge (the report
  // dialog's "Salir" at a 1024 x 768 screen), so its client area scrolls as a normal window's.
  if (windowState_ != wsMinimized && Application->Interactive()) {
    if (const QScreen* screen = Widget()->screen() ? Widget()->screen() : QGuiApplication::primaryScreen())
      FitToScreen(screen->availableGeometry());
  }
  switch (windowState_) {
    case wsNormal:
      Widget()->show();
      break;
    case wsMinimized:
      Widget()->showMinimized();
      break;
    case wsMaximized:
      Widget()->showMaximized();
      break;
  }
  Widget()->raise();
  Widget()->activateWindow();
  Application->FormShown(this);
}

void TForm::HideWindow() {
  TControl::SetVisible(false);
  if (Widget()) Widget()->hide();
  Application->FormHidden(this);
}

TCanvas& TForm::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(
        [this](const QRect& needed) -> QImage& {
          // The layer covers the client area and whatever is drawn beyond it.
          const QSize size =
              QRect(0, 0, Width(), Height()).united(needed.intersected(QRect(0, 0, 8192, 8192))).size();
          if (canvasLayer_.isNull() || canvasLayer_.width() < size.width() ||
              canvasLayer_.height() < size.height()) {
            QImage grown(size.expandedTo(canvasLayer_.size()).expandedTo(QSize(1, 1)),
                         QImage::Format_ARGB32_Premultiplied);
            grown.fill(Qt::transparent);
            if (!canvasLayer_.isNull()) {
              QPainter copy(&grown);
              copy.drawImage(0, 0, canvasLayer_);
            }
            canvasLayer_ = std::move(grown);
          }
          return canvasLayer_;
        },
        [this] {
          if (ClientWidget()) ClientWidget()->update();
        });
    canvas_->Font().Assign(Font());
    if (Font().Color() & clSystemColor) canvas_->Font().SetColor(clBlack);
  }
  return *canvas_;
}

bool TForm::Active() const { return Application->ActiveForm() == this; }

void TForm::SetActiveControl(TWinControl* control) {
  if (!control) {
    FocusControl(nullptr);
    return;
  }
  if (control->ParentForm() != this)
    throw EInvalidOperation("El control \"" + control->Name() + "\" no es de esta ventana.");
  control->SetFocus();
}

void TForm::FocusControl(TWinControl* control) {
  if (control == activeControl_ || Destroying()) return;
  TWinControl* old = activeControl_;
  activeControl_ = control;
  // Leaving: the old control, then each parent that does not hold the new one.
  for (TWinControl* c = old; c && c != this && !c->ContainsControl(control); c = c->Parent()) {
    if (!c->Destroying()) Guarded([c] { c->Exiting(); });
    if (activeControl_ != control) return;
    c->Fire(c->OnExit, true, c);
    if (activeControl_ != control) return;  // a handler moved the focus on
  }
  if (control && !control->Destroying()) Guarded([control] { control->Entering(); });
  if (activeControl_ != control) return;
  // Entering: the outermost new parent first, the control last.
  std::vector<TWinControl*> entered;
  for (TWinControl* c = control; c && c != this && !c->ContainsControl(old); c = c->Parent())
    entered.push_back(c);
  for (auto c = entered.rbegin(); c != entered.rend(); ++c) {
    (*c)->Fire((*c)->OnEnter, true, *c);
    if (activeControl_ != control) return;
  }
}

void TForm::ControlGone(TControl* control) {
  auto* gone = dynamic_cast<TWinControl*>(control);
  if (gone && activeControl_ && gone->ContainsControl(activeControl_)) activeControl_ = nullptr;
}

bool TForm::MayTakeActivation() const {
  const auto& open = Application->modal_;
  return open.empty() || open.back() == this;
}

void TForm::Activated() { Fire(OnActivate, true, this); }

void TForm::Created() { Fire(OnCreate, true, this); }

bool TForm::CloseQuery() {
  bool canClose = true;
  Fire(OnCloseQuery, false, this, canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  Fire(OnClose, false, this, action);
  if (action == caNone) return;
  if (Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      HideWindow();
      break;
    case caMinimize:
      if (Widget()) Widget()->showMinimized();
      break;
    case caFree:
      Release();
      break;
    case caNone:
      break;
  }
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (!modal_ || modalDone_ || result == mrNone || !modalLoop_ || closeCheckPosted_) return;
  // The modal loop looks at the result once the handler that set it has returned.
  closeCheckPosted_ = true;
  QTimer::singleShot(0, Widget(), [this] {
    closeCheckPosted_ = false;
    if (modal_ && !modalDone_ && modalResult_ != mrNone) Guarded([this] { CloseModal(); });
  });
}

bool TForm::CloseModal() {
  if (!modal_ || modalDone_) return !modal_ || modalDone_;
  bool canClose = true;
  TCloseAction action = caNone;
  try {
    Fire(OnCloseQuery, false, this, canClose);
    if (canClose) {
      action = caHide;
      Fire(OnClose, false, this, action);
    }
  } catch (...) {
    modalResult_ = mrNone;
    HandleCurrentException();
    return false;
  }
  if (action == caNone) {
    modalResult_ = mrNone;
    return false;
  }
  modalCloseAction_ = action;
  modalDone_ = true;
  if (modalLoop_) modalLoop_->quit();
  return true;
}

void TForm::EndModal() {
  auto& open = Application->modal_;
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  modal_ = false;
  modalDone_ = false;
  HideWindow();
  if (Widget()) Widget()->setWindowModality(Qt::NonModal);
  if (modalCloseAction_ == caFree) Release();
}

TModalResult TForm::ShowModal() {
  if (modal_ || Visible())
    throw EInvalidOperation("No se puede mostrar como modal una ventana que ya está a la vista.");
  TApplication& application = *Application;
  if (!application.modalHook_ && !application.interactive_) {
    throw EInvalidOperation("La ventana \"" + Name() +
                            "\" se muestra como modal sin pantalla ni respuesta preparada para ella.");
  }
  const std::shared_ptr<bool> alive = alive_;
  modalResult_ = mrNone;
  modal_ = true;
  modalDone_ = false;
  application.modal_.push_back(this);
  modalCloseAction_ = caHide;
  Widget()->setWindowModality(Qt::ApplicationModal);
  try {
    SetVisible(true);
    if (application.modalHook_) {
      auto hook = application.modalHook_;
      hook(*this);
      if (*alive && modal_ && !modalDone_) {
        throw EInvalidOperation("La ventana \"" + Name() +
                                "\" sigue abierta al acabar su respuesta preparada.");
      }
    } else if (!application.terminated_) {
      QEventLoop loop;
      modalLoop_ = &loop;
      loop.exec();
      if (*alive) modalLoop_ = nullptr;
    }
  } catch (...) {
    if (*alive) {
      modalLoop_ = nullptr;
      EndModal();
    }
    throw;
  }
  if (!*alive) return mrCancel;
  if (!modalDone_ && modalResult_ == mrNone) modalResult_ = mrCancel;  // the program is ending
  const TModalResult result = modalResult_;
  EndModal();
  return result;
}

void TForm::Release() {
  const std::weak_ptr<bool> alive = alive_;
  QTimer::singleShot(0, qApp, [this, alive] {
    const auto token = alive.lock();
    if (token && *token) delete this;
  });
}

// ---- TApplication --------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // Forms left over when the program's statics go are not deleted: their widgets would outlive
  // the QApplication. DestroyForms, run by Run and before the QApplication ends, frees them.
  if (!qApp) ForgetComponents();
}

void TApplication::Initialize() {
  interactive_ = true;
  InstallFontSubstitutes();
  QApplication::setQuitOnLastWindowClosed(false);
  // On the offscreen platform nobody can see or answer a box: a modal one would wait forever.
  // The text goes to the standard error stream and the box's default button is the answer.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    SetMessageBoxHandler(MessageBoxOnConsole);
  else
    SetMessageBoxHandler(MessageBoxOnScreen);
  // A save or an open that waits for another program's lock shows that it waits.
  SetWaitHandler(MuestraEspera);
}

void TApplication::InstallQtHooks() {
  if (hooksInstalled_ || !qApp) return;
  hooksInstalled_ = true;
  qAddPostRoutine(DestroyFormsAtExit);
  // The user moved the keyboard focus: the control that has it becomes its form's active control.
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    if (!now || Quiet()) return;
    TWinControl* target = nullptr;
    for (TControl* control = TControl::FromWidget(now); control && !target; control = control->Parent()) {
      target = dynamic_cast<TWinControl*>(control);
    }
    TForm* form = target ? target->ParentForm() : nullptr;
    if (!form || form->Destroying() || target == form) return;
    form->FocusControl(target);
  });
}

void TApplication::FormCreated(TForm* form) {
  form->Created();
  if (!mainForm_) mainForm_ = form;
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) mainForm_->Show();
  if (mainForm_ && !terminated_) {
    QEventLoop loop;
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
  }
  DestroyForms();
}

void TApplication::Terminate() {
  terminated_ = true;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* form = dynamic_cast<TForm*>(Components(i));
    if (form && form->modalLoop_) form->modalLoop_->quit();
  }
  if (mainLoop_) mainLoop_->quit();
}

void TApplication::DestroyForms() {
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  mainForm_ = nullptr;
  active_ = nullptr;
  shown_.clear();
  modal_.clear();
  terminated_ = false;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  return ::MessageBox(text, caption, flags);
}

void TApplication::ShowException(const std::exception& error) {
  ::MessageBox(ExceptionMessage(error.what()), title_, MB_OK | MB_ICONERROR);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

namespace {

// Drops the user's input and close requests while it is installed; notes a dropped close request.
// The window system sends the close box's request to the window (a QWindow), which hands it on to
// its widget only when it is let through; a close sent to a widget is noted too. A left click on
// the exit button is a close request as well: a click the window system delivers reaches the
// window first (and its button only from there), one sent to the button's widget reaches that.
class InputDropper : public QObject {
 public:
  InputDropper(bool* cierrePedido, const TControl* salida)
      : cierrePedido_(cierrePedido), salida_(salida != nullptr ? salida->Widget() : nullptr) {}
  bool eventFilter(QObject* objeto, QEvent* event) override {
    if (cierrePedido_ != nullptr) {
      if (event->type() == QEvent::Close && (objeto->isWidgetType() || objeto->isWindowType()))
        *cierrePedido_ = true;
      if (event->type() == QEvent::MouseButtonRelease &&
          EsClicEnSalida(objeto, *static_cast<QMouseEvent*>(event)))
        *cierrePedido_ = true;
    }
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }

 private:
  // Whether the release of the left button over `objeto` lands on the exit button, shown and
  // enabled: its widget (or one inside it) received it, or its window did at a point of the button.
  bool EsClicEnSalida(QObject* objeto, const QMouseEvent& raton) const {
    if (salida_.isNull() || raton.button() != Qt::LeftButton) return false;
    if (!salida_->isVisible() || !salida_->isEnabled()) return false;
    QWidget* destino = nullptr;
    if (objeto->isWidgetType()) {
      destino = static_cast<QWidget*>(objeto);
    } else if (objeto->isWindowType()) {
      QWidget* ventana = salida_->window();
      if (static_cast<QObject*>(ventana->windowHandle()) != objeto) return false;
      destino = ventana->childAt(raton.position().toPoint());  // the window's point is its widget's
    }
    return destino != nullptr && (destino == salida_ || salida_->isAncestorOf(destino));
  }

  bool* cierrePedido_;
  QPointer<QWidget> salida_;
};

}  // namespace

void TApplication::ProcessPaintMessages(bool* cierrePedido, const TControl* salida) {
  InputDropper dropper(cierrePedido, salida);
  QCoreApplication::instance()->installEventFilter(&dropper);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&dropper);
}

TApplication::ModalHook TApplication::SetModalHook(ModalHook hook) {
  return std::exchange(modalHook_, std::move(hook));
}

TApplication::FileDialogHook TApplication::SetFileDialogHook(FileDialogHook hook) {
  return std::exchange(fileDialogHook_, std::move(hook));
}

void TApplication::FormShown(TForm* form) {
  if (std::find(shown_.begin(), shown_.end(), form) == shown_.end()) shown_.push_back(form);
  ActivateForm(form);
}

void TApplication::FormHidden(TForm* form) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), form), shown_.end());
  if (active_ != form) return;
  active_ = nullptr;
  if (!shown_.empty() && !Quiet()) ActivateForm(shown_.back());
}

void TApplication::ActivateForm(TForm* form) {
  if (active_ == form) return;
  active_ = form;
  shown_.erase(std::remove(shown_.begin(), shown_.end(), form), shown_.end());
  shown_.push_back(form);
  form->Activated();
}

void TApplication::FormGone(TForm* form) {
  if (mainForm_ == form) mainForm_ = nullptr;
  modal_.erase(std::remove(modal_.begin(), modal_.end(), form), modal_.end());
  shown_.erase(std::remove(shown_.begin(), shown_.end(), form), shown_.end());
  if (active_ == form) active_ = nullptr;
}
