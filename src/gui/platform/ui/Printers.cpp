// The print preview; see Printers.h.
#include "gui/platform/ui/Printers.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "core/platform/Dialogs.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "gui/platform/ui/FileDialogs.h"

namespace {

// A4 at 96 pixels per inch, and a 1 cm margin.
constexpr int kLongSide = 1123;
// At 96 pixels per inch, 210 mm comes to about 793.7 pixels and 297 mm to about 1122.5, rounded to
// 794 and 1123; 10 mm comes to about 37.8, rounded to 38.
constexpr int kShortSide = 794;
constexpr int kMargin = 38;

}  // namespace

// Ends by composing the page, so Page() and IPagina hold a white sheet before any picture is set.
TPrintPreview::TPrintPreview(TComponent* Owner) : TForm(Owner) {
  SetName("PrintPreview");
  SetCaption("Vista previa");
  SetBounds(0, 0, 760, 600);
  PBotones = Create<TPanel>(this, "PBotones", {0, 0, 760, 41});
  PBotones->SetAlign(alTop);
  PBotones->SetBevelOuter(bvNone);
  BImprimir = Create<TButton>(PBotones, "BImprimir", {8, 8, 100, 25}, "Imprimir");
  BGuardar = Create<TButton>(PBotones, "BGuardar", {116, 8, 120, 25}, "Guardar imagen...");
  BCerrar = Create<TButton>(PBotones, "BCerrar", {244, 8, 100, 25}, "Cerrar");
  BCerrar->SetModalResult(mrCancel);
  PHoja = Create<TPanel>(this, "PHoja");
  PHoja->SetAlign(alClient);
  PHoja->SetBevelOuter(bvNone);
  PHoja->SetColor(clGray);
  IPagina = Create<TImage>(PHoja, "IPagina");
  IPagina->SetAlign(alClient);
  IPagina->SetStretch(true);
  IPagina->SetProportional(true);
  IPagina->SetCenter(true);
  BImprimir->OnClick = [this](TObject*) { Print(); };
  BGuardar->OnClick = [this](TObject*) { SavePage(); };
  BCerrar->OnClick = [this](TObject*) {
    // A modal window is closed by the button's mrCancel; only a window shown modeless needs Close.
    if (!Modal()) Close();
  };
  ComposePage();
}

// Each setter composes the page again at once, so Page() always matches the current picture and
// orientation.
void TPrintPreview::SetPicture(const QImage& picture) {
  picture_ = picture;
  ComposePage();
}

void TPrintPreview::SetLandscape(bool landscape) {
  landscape_ = landscape;
  ComposePage();
}

void TPrintPreview::ComposePage() {
  const QSize size = landscape_ ? QSize(kLongSide, kShortSide) : QSize(kShortSide, kLongSide);
  page_ = QImage(size, QImage::Format_RGB32);
  page_.fill(Qt::white);
  if (!picture_.isNull()) {
    QPainter painter(&page_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // In landscape the room inside the margins is 1047 by 718 pixels.
    const QRect area(kMargin, kMargin, size.width() - 2 * kMargin, size.height() - 2 * kMargin);
    // A 400×200 picture fits that room as 1047×523: twice its height is 1436, too wide, so the
    // width is kept and the height follows.
    QRect target(QPoint(0, 0), picture_.size().scaled(area.size(), Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    painter.drawImage(target, picture_);
  }
  IPagina->Picture().SetImage(page_);
}

void TPrintPreview::PrintTo(QPrinter& printer) const {
  // The orientation is set before the QPainter opens the printer, so the first page takes it.
  printer.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter painter(&printer);
  // A printer that cannot begin painting leaves the painter inactive, and nothing is drawn.
  if (!painter.isActive()) throw EInvalidOperation("No se puede imprimir en la impresora elegida.");
  const QRect area = painter.viewport();
  QRect target(QPoint(0, 0), page_.size().scaled(area.size(), Qt::KeepAspectRatio));
  target.moveCenter(area.center());
  // The viewport is the centred rectangle on the device and the window is the page's own pixels,
  // so drawing at page coordinates scales the whole page into that rectangle.
  painter.setViewport(target);
  painter.setWindow(page_.rect());
  painter.drawImage(0, 0, page_);
}

void TPrintPreview::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Interactive runs ask for a printer; other runs write a PDF to PrintFile.
  if (Application->Interactive()) {
    QPrintDialog dialog(&printer, Widget());
    if (dialog.exec() != QDialog::Accepted) return;
  } else {
    if (printFile_.empty()) throw EInvalidOperation("No hay impresora a la que enviar la página.");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printFile_));
  }
  PrintTo(printer);
}

bool TPrintPreview::SavePage() {
  // The unique_ptr deletes the dialog on every return below.
  std::unique_ptr<TSaveDialog> dialog(new TSaveDialog(nullptr));
  dialog->SetTitle("Guardar imagen");
  dialog->SetFilter("Imagen PNG (*.png)|*.png");
  dialog->SetDefaultExt("png");
  dialog->SetOptions(ofOverwritePrompt);
  if (!dialog->Execute()) return false;
  // The path as the disk holds it, which may name a folder in Windows-1252 bytes the toolkit
  // cannot open by name: the picture is made in memory and written by those bytes, whole or not at
  // all, as every file of the program (a pipe or a read-only file refused, the file's rights kept).
  const std::string ruta = dialog->FileName();
  QByteArray png;
  QBuffer memoria(&png);
  std::string motivo;
  // The PNG is encoded in memory first; if that fails, nothing is written and the message below
  // has no reason appended.
  if (memoria.open(QIODevice::WriteOnly) && page_.save(&memoria, "PNG")) {
    AtomicTextFile fichero;
    // The page is written only if the file opened; Commit then reports whether it was written, and
    // its Reason goes into the message when it was not.
    if (fichero.Open(ruta)) fichero.WriteRaw(png.toStdString());
    if (fichero.Commit()) return true;
    motivo = ": " + fichero.Reason();
  }
  ::MessageBox("No se pudo guardar la imagen en \"" + LenientUtf8(ruta) + "\"" + motivo + ".",
               "Guardar imagen", MB_OK | MB_ICONERROR);
  return false;
}
