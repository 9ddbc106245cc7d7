// The open and save dialogs; see FileDialogs.h.
#include "gui/platform/ui/FileDialogs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "core/platform/text/Cp1252.h"
#include "core/platform/text/NombresEnDisco.h"
#include "core/platform/text/SysUtils.h"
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

// A file of the folder on view whose name is not UTF-8 (see ListaDeFicheros).
struct FicheroAjeno {
  std::string Bytes;  // its name on disk
  QString Nombre;     // the name it is listed under
  qint64 Tamano = 0;
  QDateTime Fecha;
  bool operator==(const FicheroAjeno&) const = default;
};

// The files of `carpeta` whose names are not UTF-8 and that its name read as Windows-1252 leads
// back to (RutaEnDisco: no file of the folder has that name in UTF-8), regular files that pass the
// name filters (all when `filtros` is empty), by name.
std::vector<FicheroAjeno> LeeAjenos(const QString& carpeta, const QStringList& filtros, bool ocultos) {
  std::vector<FicheroAjeno> ajenos;
  std::string ruta = QFile::encodeName(carpeta).toStdString();
  if (ruta.empty()) return ajenos;
  if (!ruta.ends_with('/')) ruta += '/';
  std::vector<QRegularExpression> patrones;
  for (const QString& f : filtros)
    patrones.emplace_back(QRegularExpression::wildcardToRegularExpression(f),
                          QRegularExpression::CaseInsensitiveOption);
  DIR* dir = ::opendir(ruta.c_str());
  if (dir == nullptr) return ajenos;
  while (const dirent* entrada = ::readdir(dir)) {
    const std::string bytes = entrada->d_name;
    const std::string texto = LenientUtf8(bytes);
    if (texto == bytes) continue;  // UTF-8: the toolkit's model lists it
    if (bytes.starts_with('.') && !ocultos) continue;
    if (RutaEnDisco(ruta + texto) != ruta + bytes) continue;
    struct stat datos {};
    if (::stat((ruta + bytes).c_str(), &datos) != 0 || !S_ISREG(datos.st_mode)) continue;
    const QString nombre = QString::fromStdString(texto);
    if (!patrones.empty() && std::none_of(patrones.begin(), patrones.end(), [&](const QRegularExpression& p) {
          return p.match(nombre).hasMatch();
        }))
      continue;
    ajenos.push_back({bytes, nombre, static_cast<qint64>(datos.st_size),
                      QDateTime::fromSecsSinceEpoch(static_cast<qint64>(datos.st_mtime))});
  }
  ::closedir(dir);
  std::sort(ajenos.begin(), ajenos.end(), [](const FicheroAjeno& a, const FicheroAjeno& b) {
    return a.Nombre.compare(b.Nombre, Qt::CaseInsensitive) < 0;
  });
  return ajenos;
}

// The dialog's list of files with its sizes and dates written as the program writes figures and
// dates: the file model of the toolkit writes them in the system's language and format ("26.4 KiB",
// "14 Dec 2024 10:35:00" on a system without Spanish), whatever language the program speaks, and
// names a folder's kind with a word its Spanish translation lacks ("Folder"). The kinds of file
// come from the system's catalogue of file types, in the toolkit's default language.
//
// The toolkit's model leaves out a file whose name is not UTF-8, which it cannot spell: a project
// copied from a Windows archive keeps its name in Windows-1252 bytes ("Copia Bego\xF1a.txt"). The
// list shows such files of the folder on view after the model's own rows, under their names read
// as Windows-1252 ("Copia Begoña.txt"); picking one puts that name in the name box, and the open
// and the save look for a name in both spellings (RutaEnDisco), which leads to the file listed.
class ListaDeFicheros : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  void setSourceModel(QAbstractItemModel* fuente) override {
    QIdentityProxyModel::setSourceModel(fuente);
    if (auto* ficheros = qobject_cast<QFileSystemModel*>(fuente)) {
      connect(ficheros, &QFileSystemModel::rootPathChanged, this, &ListaDeFicheros::ActualizaAjenos);
      // A filter chosen, or hidden files shown, sorts the model's rows again.
      connect(ficheros, &QAbstractItemModel::layoutChanged, this, &ListaDeFicheros::ActualizaAjenos);
      connect(ficheros, &QAbstractItemModel::modelReset, this, &ListaDeFicheros::ActualizaAjenos);
    }
    ActualizaAjenos();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (EsAjeno(index)) return DatoAjeno(ajenos_.at(static_cast<size_t>(Posicion(index))), index.column(), role);
    if (ficheros == nullptr || role != Qt::DisplayRole || index.column() < 1 || index.column() > 3)
      return QIdentityProxyModel::data(index, role);
    const QModelIndex fuente = mapToSource(index);
    if (index.column() == 2)
      return ficheros->isDir(fuente) ? QStringLiteral("Carpeta") : QIdentityProxyModel::data(index, role);
    if (index.column() == 1)
      return ficheros->isDir(fuente) ? QString()
                                     : QString::fromStdString(TamanoDeFichero(ficheros->size(fuente)));
    return QString::fromStdString(FechaDeFichero(ficheros->lastModified(fuente)));
  }

  // The rows of the files left out follow the model's rows of their folder; they have no row of
  // the model behind them.
  int rowCount(const QModelIndex& padre = QModelIndex()) const override {
    if (EsAjeno(padre)) return 0;
    return QIdentityProxyModel::rowCount(padre) + (EsCarpetaAjenos(padre) ? static_cast<int>(ajenos_.size()) : 0);
  }
  int columnCount(const QModelIndex& padre = QModelIndex()) const override {
    return EsAjeno(padre) ? 0 : QIdentityProxyModel::columnCount(padre);
  }
  bool hasChildren(const QModelIndex& padre = QModelIndex()) const override {
    if (EsAjeno(padre)) return false;
    return QIdentityProxyModel::hasChildren(padre) || (EsCarpetaAjenos(padre) && !ajenos_.empty());
  }
  QModelIndex index(int fila, int columna, const QModelIndex& padre = QModelIndex()) const override {
    if (EsAjeno(padre) || fila < 0 || columna < 0) return {};
    const int propias = QIdentityProxyModel::rowCount(padre);
    if (fila < propias) return QIdentityProxyModel::index(fila, columna, padre);
    if (!EsCarpetaAjenos(padre) || fila - propias >= static_cast<int>(ajenos_.size()) ||
        columna >= columnCount(padre))
      return {};
    return createIndex(fila, columna, const_cast<char*>(&marca_));
  }
  QModelIndex parent(const QModelIndex& hijo) const override {
    return EsAjeno(hijo) ? mapFromSource(carpeta_) : QIdentityProxyModel::parent(hijo);
  }
  QModelIndex sibling(int fila, int columna, const QModelIndex& i) const override {
    return i.isValid() ? index(fila, columna, parent(i)) : QModelIndex();
  }
  QModelIndex mapToSource(const QModelIndex& i) const override {
    return EsAjeno(i) ? QModelIndex() : QIdentityProxyModel::mapToSource(i);
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (EsAjeno(i)) return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return QIdentityProxyModel::flags(i);
  }
  QMap<int, QVariant> itemData(const QModelIndex& i) const override {
    return EsAjeno(i) ? QAbstractItemModel::itemData(i) : QIdentityProxyModel::itemData(i);
  }
  bool canFetchMore(const QModelIndex& padre) const override {
    return !EsAjeno(padre) && QIdentityProxyModel::canFetchMore(padre);
  }
  void fetchMore(const QModelIndex& padre) override {
    if (!EsAjeno(padre)) QIdentityProxyModel::fetchMore(padre);
  }

  // Whether the row is one of a file the toolkit's model left out.
  bool EsAjeno(const QModelIndex& i) const {
    return i.isValid() && i.model() == this && i.internalPointer() == &marca_;
  }

 private:
  bool EsCarpetaAjenos(const QModelIndex& padre) const {
    return carpeta_.isValid() && !EsAjeno(padre) && QIdentityProxyModel::mapToSource(padre) == carpeta_;
  }
  int Posicion(const QModelIndex& i) const { return i.row() - QIdentityProxyModel::rowCount(parent(i)); }

  QVariant DatoAjeno(const FicheroAjeno& f, int columna, int role) const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        if (columna == 0) return f.Nombre;
        if (columna == 1) return QString::fromStdString(TamanoDeFichero(f.Tamano));
        if (columna == 2) return QMimeDatabase().mimeTypeForFile(f.Nombre, QMimeDatabase::MatchExtension).comment();
        if (columna == 3) return QString::fromStdString(FechaDeFichero(f.Fecha));
        return {};
      case Qt::DecorationRole:
        if (columna == 0 && ficheros != nullptr && ficheros->iconProvider() != nullptr)
          return ficheros->iconProvider()->icon(QAbstractFileIconProvider::File);
        return {};
      case Qt::TextAlignmentRole:
        if (columna == 1) return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
        return {};
      case QFileSystemModel::FileNameRole:
        return f.Nombre;
      case QFileSystemModel::FilePathRole:
        return ficheros != nullptr ? ficheros->filePath(carpeta_) + QLatin1Char('/') + f.Nombre : f.Nombre;
      default:
        return {};
    }
  }

  // Reads the folder on view again; its rows change only when what they list does.
  void ActualizaAjenos() {
    auto* ficheros = qobject_cast<QFileSystemModel*>(sourceModel());
    QPersistentModelIndex carpeta;
    std::vector<FicheroAjeno> nuevos;
    if (ficheros != nullptr && !ficheros->rootPath().isEmpty()) {
      carpeta = ficheros->index(ficheros->rootPath());
      nuevos = LeeAjenos(ficheros->rootPath(),
                         ficheros->nameFilterDisables() ? QStringList() : ficheros->nameFilters(),
                         (ficheros->filter() & QDir::Hidden) != 0);
    }
    if (!carpeta.isValid()) nuevos.clear();
    if (carpeta == carpeta_ && nuevos == ajenos_) return;
    if (!ajenos_.empty() && !carpeta_.isValid()) {
      ajenos_.clear();  // their folder left the model (it was reset): they were listed nowhere
    } else if (!ajenos_.empty()) {
      const QModelIndex padre = mapFromSource(carpeta_);
      const int primera = QIdentityProxyModel::rowCount(padre);
      beginRemoveRows(padre, primera, primera + static_cast<int>(ajenos_.size()) - 1);
      ajenos_.clear();
      endRemoveRows();
    }
    carpeta_ = carpeta;
    if (!nuevos.empty()) {
      const QModelIndex padre = mapFromSource(carpeta_);
      const int primera = QIdentityProxyModel::rowCount(padre);
      beginInsertRows(padre, primera, primera + static_cast<int>(nuevos.size()) - 1);
      ajenos_ = std::move(nuevos);
      endInsertRows();
    }
  }

  QPersistentModelIndex carpeta_;  // the folder on view, in the toolkit's model
  std::vector<FicheroAjeno> ajenos_;
  char marca_ = 0;  // the internal pointer of the rows of ajenos_
};

// Picking a file of ListaDeFicheros's own rows. The toolkit's dialog takes a row with no file of
// its model behind it for the top of the file system: a click would leave the name box as it was,
// and a double click or Enter would go to the list of drives. A click puts the file's name in the
// box, and a double click or Enter on it confirms it, as on any other file.
class EleccionAjenos : public QObject {
 public:
  EleccionAjenos(QFileDialog& dialogo, ListaDeFicheros& lista) : QObject(&dialogo), dialogo_(dialogo), lista_(lista) {
    for (auto* vista : {static_cast<QAbstractItemView*>(dialogo.findChild<QListView*>(QStringLiteral("listView"))),
                        static_cast<QAbstractItemView*>(dialogo.findChild<QTreeView*>(QStringLiteral("treeView")))}) {
      if (vista == nullptr) continue;
      vista->installEventFilter(this);
      vista->viewport()->installEventFilter(this);
    }
    // Both views share the list's selection.
    if (auto* vista = dialogo.findChild<QListView*>(QStringLiteral("listView")); vista && vista->selectionModel())
      connect(vista->selectionModel(), &QItemSelectionModel::selectionChanged, this, &EleccionAjenos::Seleccion);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    QAbstractItemView* vista = nullptr;
    QModelIndex fila;
    if (evento->type() == QEvent::MouseButtonDblClick) {
      vista = qobject_cast<QAbstractItemView*>(objeto->parent());
      if (vista != nullptr) fila = vista->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
    } else if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      vista = qobject_cast<QAbstractItemView*>(objeto);
      if (vista != nullptr && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) fila = vista->currentIndex();
    }
    if (!lista_.EsAjeno(fila)) return false;
    if (QLineEdit* nombre = CajaNombre()) nombre->setText(fila.sibling(fila.row(), 0).data().toString());
    static_cast<QDialog&>(dialogo_).accept();  // the file dialog's own confirmation
    return true;
  }

 private:
  QLineEdit* CajaNombre() const { return dialogo_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

  void Seleccion() {
    auto* vista = dialogo_.findChild<QListView*>(QStringLiteral("listView"));
    QLineEdit* nombre = CajaNombre();
    if (vista == nullptr || nombre == nullptr || nombre->hasFocus()) return;
    const QModelIndexList filas = vista->selectionModel()->selectedRows();
    if (filas.size() != 1 || !lista_.EsAjeno(filas.front())) return;  // the dialog's own
    nombre->setText(filas.front().data().toString());
  }

  QFileDialog& dialogo_;
  ListaDeFicheros& lista_;
};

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

  // The detail view: sizes and dates as the program writes them, every column as wide as what it
  // holds (the toolkit gives them fixed widths that cut "26,4 KiB" and the dates), and room
  // enough for the columns side by side.
  auto* lista = new ListaDeFicheros(&dialog);
  dialog.setProxyModel(lista);
  new EleccionAjenos(dialog, *lista);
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
}
