// The open and save dialogs; see FileDialogs.h.
#include "gui/platform/ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "gui/platform/ui/Forms.h"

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

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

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
  request_.FileName = QFileInfo(dialog.selectedFiles().front()).absoluteFilePath().toStdString();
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
}
