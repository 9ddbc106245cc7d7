// The open and save dialogs; see FileDialogs.h.
#include "gui/platform/ui/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "core/platform/text/SysUtils.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/ListaDeFicheros.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  parts.push_back(part);
  return parts;
}

// "*.TXT" -> "*.[tT][xX][tT]": letters match either case.
std::string CaseBlind(const std::string& pattern) {
  std::string result;
  for (char c : pattern) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (lower != upper) {
      result += '[';
      result += lower;
      result += upper;
      result += ']';
    } else {
      result += c;
    }
  }
  return result;
}

// The list of completions that typing in the name box opens (the entries of the folder that start
// with what was typed) is a window of its own that takes the keyboard while it is shown: it is then
// what the input method asks whether it takes typed text, and the list says it takes none. The
// input method then passes the keys on as they come: a dead key (´ on a Spanish keyboard, "ó" being
// ´ then o) reaches the list as a key without text and is lost, and the letter after it comes
// alone. The list passes every key it gets, and the text an input method composes, to the name
// box; it answers the input method for the name box too, which then composes as it does with the
// list closed.
class ListaQueEscribeEnLaCaja : public QObject {
 public:
  explicit ListaQueEscribeEnLaCaja(QLineEdit& caja) : QObject(&caja), caja_(caja) {}

 protected:
  bool eventFilter(QObject* /*lista*/, QEvent* evento) override {
    if (evento->type() != QEvent::InputMethodQuery) return false;
    QCoreApplication::sendEvent(&caja_, evento);
    return true;
  }

 private:
  QLineEdit& caja_;
};

void ComponeConLaListaAbierta(QFileDialog& dialog) {
  auto* caja = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QCompleter* completa = caja != nullptr ? caja->completer() : nullptr;
  if (completa == nullptr || completa->popup() == nullptr) return;
  completa->popup()->installEventFilter(new ListaQueEscribeEnLaCaja(*caja));
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string TamanoDeFichero(long long bytes) {
  // The program's decimal separator: Spanish figures with a comma, plain ones with a point.
  const QLocale cifras = DecimalSeparator() == ',' ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c();
  return cifras.formattedDataSize(bytes, 1).toStdString();
}

std::string FechaDeFichero(const QDateTime& cuando) {
  if (!cuando.isValid()) return std::string();
  const QDate dia = cuando.date();
  return DateToStr(TDate{dia.year(), dia.month(), dia.day()}) + " " +
         cuando.time().toString(QStringLiteral("HH:mm")).toStdString();
}

std::vector<std::string> NameFilters(const std::string& filter) {
  std::vector<std::string> filters;
  if (filter.empty()) return filters;
  const std::vector<std::string> parts = Split(filter, '|');
  for (size_t i = 0; i < parts.size(); i += 2) {
    const std::string description = Trimmed(parts[i]);
    const std::string patterns = i + 1 < parts.size() ? parts[i + 1] : "*";
    std::string blind;
    for (const std::string& pattern : Split(patterns, ';')) {
      const std::string clean = Trimmed(pattern);
      if (clean.empty()) continue;
      if (!blind.empty()) blind += ' ';
      blind += CaseBlind(clean);
    }
    filters.push_back(description + " (" + (blind.empty() ? "*" : blind) + ")");
  }
  return filters;
}

bool TOpenDialog::Execute() {
  if (const TApplication::FileDialogHook& answer = Application->FileDialogAnswer()) {
    TFileDialogRequest request = request_;
    auto hook = answer;
    if (!hook(request)) return false;
    request_.FileName = request.FileName;
    request_.FilterIndex = request.FilterIndex;
    return true;
  }
  if (!Application->Interactive()) {
    throw EInvalidOperation("Se pide un fichero sin pantalla ni respuesta preparada.");
  }
  TForm* owner = Application->ActiveForm();
  QFileDialog dialog(owner && owner->Showing() ? owner->Widget() : nullptr);
  SetUpFileDialog(dialog, request_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // The path as the disk holds it: an entry whose name is not UTF-8 has it in its own bytes.
  request_.FileName = FicheroElegidoEnDisco(dialog);
  request_.FilterIndex =
      std::max(1, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1);
  return true;
}

void SetUpFileDialog(QFileDialog& dialog, const TFileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // Without a title of its own the dialog would show Qt's ("Open", "Save As").
  dialog.setWindowTitle(
      QString::fromStdString(request.Title.empty() ? (request.Save ? "Guardar" : "Abrir") : request.Title));
  dialog.setDirectory(QString::fromStdString(request.InitialDir));
  QStringList filters;
  for (const std::string& nameFilter : NameFilters(request.Filter))
    filters << QString::fromStdString(nameFilter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = std::clamp(request.FilterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (request.Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!(request.Options & ofOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Options & ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));

  // The detail view: sizes and dates as the program writes them, every column as wide as what it
  // holds (the toolkit gives them fixed widths that cut "26,4 KiB" and the dates), and room
  // enough for the columns side by side.
  ListaConNombresAjenos(dialog, request.InitialDir);
  if (auto* detalle = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* cabecera = detalle->header();
    cabecera->setStretchLastSection(false);
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  dialog.resize(std::max(dialog.width(), 900), std::max(dialog.height(), 500));
  // The places on the left ("Equipo", the home folder) whole beside the list.
  auto* lugares = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
  auto* division = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  if (lugares != nullptr && division != nullptr && division->count() == 2) {
    const int ancho = lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() +
                      lugares->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lugares);
    if (ancho > lugares->width()) division->setSizes({ancho, std::max(1, dialog.width() - ancho)});
  }
  // An accent typed with the dead key while the list of completions is open.
  ComponeConLaListaAbierta(dialog);
}
