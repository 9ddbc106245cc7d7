// The file dialog's list with the entries the toolkit cannot name; see ListaDeFicheros.h.
#include "gui/platform/ui/ListaDeFicheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/NombresEnDisco.h"
#include "gui/platform/ui/FileDialogs.h"

namespace {

// An entry the toolkit's model does not list: one whose name is not UTF-8, or any entry of a
// folder the toolkit cannot reach.
struct EntradaAjena {
  std::string Bytes;  // its name on disk
  QString Nombre;     // the name it is listed under
  bool Carpeta = false;
  qint64 Tamano = 0;
  QDateTime Fecha;
  QString Tipo;           // its kind, as the toolkit's model names a file's or a folder's
  bool Parecida = false;  // another entry listed beside it reads alike, and this one's name is not UTF-8
  bool operator==(const EntradaAjena&) const = default;
};

bool EsUtf8(const std::string& bytes) { return LenientUtf8(bytes) == bytes; }

// The kind the toolkit's model gives every folder, which its sort by kind compares.
QString TipoDeCarpeta() {
  return QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
}

// The kind of an entry as the toolkit's model names it, which its sort by kind compares: a file's
// from its name and, where that is not enough, from what it holds (`ruta`, as the disk holds it).
QString Tipo(const std::string& ruta, const QString& nombre, bool carpeta, const QMimeDatabase& tipos) {
  if (carpeta) return TipoDeCarpeta();
  QMimeType tipo;
  QFile contenido;
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0 && contenido.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    tipo = tipos.mimeTypeForFileNameAndData(nombre, &contenido);
  } else {
    if (fd >= 0) ::close(fd);
    tipo = tipos.mimeTypeForFile(nombre, QMimeDatabase::MatchExtension);
  }
  return tipo.comment().isEmpty() ? tipo.name() : tipo.comment();
}

// What the name of an entry that reads as another's adds in the list, and why.
const QString kNotaWindows = QStringLiteral(" (nombre en Windows-1252)");
const QString kExplicaNota = QStringLiteral(
    "Hay otra entrada en esta carpeta que se lee igual. El nombre de esta está guardado en el disco "
    "en Windows-1252, como lo escriben los programas de Windows; el de la otra, en UTF-8.");

// The entries of the folder `ruta` (as the disk holds it, ending in "/"): all of them (`todas`), or
// those whose names are not UTF-8. Only regular files that pass the name filters (all when
// `filtros` is empty) and folders. Two entries whose names read alike are both listed, each leading
// to its own bytes; the one not in UTF-8 is marked (Parecida). Folders first, then files, by name.
std::vector<EntradaAjena> LeeEntradas(const std::string& ruta, const QStringList& filtros, bool ocultos,
                                      bool todas) {
  std::vector<QRegularExpression> patrones;
  for (const QString& f : filtros)
    patrones.emplace_back(QRegularExpression::wildcardToRegularExpression(f),
                          QRegularExpression::CaseInsensitiveOption);
  DIR* dir = ::opendir(ruta.c_str());
  if (dir == nullptr) return {};
  const QMimeDatabase tipos;
  // Every entry the dialog lists, the toolkit's included, to find the names that read alike.
  std::vector<EntradaAjena> listadas;
  while (const dirent* entrada = ::readdir(dir)) {
    const std::string bytes = entrada->d_name;
    if (bytes == "." || bytes == "..") continue;
    if (bytes.starts_with('.') && !ocultos) continue;
    struct stat datos {};
    if (::stat((ruta + bytes).c_str(), &datos) != 0) continue;
    const bool carpeta = S_ISDIR(datos.st_mode);
    if (!carpeta && !S_ISREG(datos.st_mode)) continue;
    const QString nombre = QString::fromStdString(LenientUtf8(bytes));
    if (!carpeta && !patrones.empty() &&
        std::none_of(patrones.begin(), patrones.end(),
                     [&](const QRegularExpression& p) { return p.match(nombre).hasMatch(); }))
      continue;
    // The time to the millisecond, as the toolkit's model has it, which its sort compares.
    const QDateTime fecha = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(datos.st_mtim.tv_sec) * 1000 +
                                                           datos.st_mtim.tv_nsec / 1000000);
    listadas.push_back({bytes, nombre, carpeta, carpeta ? 0 : static_cast<qint64>(datos.st_size), fecha, {}});
  }
  ::closedir(dir);
  std::map<QString, int> veces;
  for (const EntradaAjena& e : listadas) ++veces[e.Nombre];
  std::vector<EntradaAjena> entradas;
  for (EntradaAjena& e : listadas) {
    const bool utf8 = EsUtf8(e.Bytes);
    if (!todas && utf8) continue;  // the toolkit's model lists it
    e.Parecida = !utf8 && veces[e.Nombre] > 1;
    e.Tipo = Tipo(ruta + e.Bytes, e.Nombre, e.Carpeta, tipos);
    entradas.push_back(std::move(e));
  }
  std::sort(entradas.begin(), entradas.end(), [](const EntradaAjena& a, const EntradaAjena& b) {
    if (a.Carpeta != b.Carpeta) return a.Carpeta;
    if (const int orden = a.Nombre.compare(b.Nombre, Qt::CaseInsensitive); orden != 0) return orden < 0;
    if (a.Parecida != b.Parecida) return b.Parecida;  // of two that read alike, the UTF-8 one first
    return a.Bytes < b.Bytes;
  });
  return entradas;
}

// What the toolkit's model sorts an entry by.
struct Clave {
  QString Nombre;
  bool Carpeta = false;
  qint64 Tamano = 0;
  QString Tipo;
  QDateTime Fecha;
};
Clave ClaveDe(const EntradaAjena& e) { return {e.Nombre, e.Carpeta, e.Tamano, e.Tipo, e.Fecha}; }

// The order of the toolkit's model for a column of the list ("Nombre", "Tamaño", "Tipo", "Última
// modificación") and a direction, as the list shows it. Ascending: by name, folders first; by size,
// folders first; by kind, or by date, folders and files alike; a tie goes by name. Names compare as
// they read: without regard to case, a number by its value ("caso 2" before "caso 10"). Descending
// is the whole list the other way round, files first where folders came first.
class OrdenDeLista {
 public:
  OrdenDeLista(int columna, Qt::SortOrder sentido)
      : columna_(columna), descendente_(sentido == Qt::DescendingOrder) {
    nombres_.setNumericMode(true);
    nombres_.setCaseSensitivity(Qt::CaseInsensitive);
  }
  // Whether `a` is shown before `b`.
  bool Antes(const Clave& a, const Clave& b) const { return descendente_ ? Menor(b, a) : Menor(a, b); }

 private:
  bool Menor(const Clave& a, const Clave& b) const {
    const auto porNombre = [&] { return nombres_.compare(a.Nombre, b.Nombre) < 0; };
    switch (columna_) {
      case 0:
        return a.Carpeta != b.Carpeta ? a.Carpeta : porNombre();
      case 1:
        if (a.Carpeta != b.Carpeta) return a.Carpeta;
        return a.Tamano != b.Tamano ? a.Tamano < b.Tamano : porNombre();
      case 2:
        if (const int tipo = nombres_.compare(a.Tipo, b.Tipo); tipo != 0) return tipo < 0;
        return porNombre();
      case 3:
        return a.Fecha != b.Fecha ? a.Fecha < b.Fecha : porNombre();
      default:
        return false;
    }
  }
  int columna_;
  bool descendente_;
  QCollator nombres_;
};

// The dialog's list of files with its sizes and dates written as the program writes figures and
// dates: the file model of the toolkit writes them in the system's language and format ("26.4 KiB",
// "14 Dec 2024 10:35:00" on a system without Spanish), whatever language the program speaks, and
// names a folder's kind with a word its Spanish translation lacks ("Folder"). The kinds of file
// come from the system's catalogue of file types, in the toolkit's default language.
//
// The entries the toolkit's model leaves out (ListaDeFicheros.h) are rows of this list's own: those
// of the folder on view stand among the model's rows of that folder where the model's sort would
// put them, by the column and in the direction the user chose. Inside a folder the toolkit cannot
// reach, the views show the children of that folder's row (the "portal"): the entries of the
// innermost folder entered, every one a row of this list's own, in the same order.
//
// The rows of the folder on view are so this list's to number: filas_ holds them in the order
// shown, the model's in the model's order. A sort of the model is passed on as a change of the
// layout, the rows placed again; so is any change the model makes to them, but rows it adds at the
// end (as it learns of its files), added at the end until its sort places them a moment later, and
// rows it takes away. The model sorts its rows again whenever it learns more of its files (a file
// changed, its details read in the background); the persistent indexes of the views (the
// selection, the current row, the portal the views show) follow their rows through every such
// change, this list's own ones by their names on disk: else the row picked in the list would lose
// its selection, and Enter on it would do nothing. The rows of any other folder of the model pass
// as the identity proxy passes them.
class ListaDeFicheros : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Run after a folder of this list's own is entered or left (`nueva`), and after the toolkit's
  // model sorted its rows again while one is entered, for the views to show Raiz() and the folder
  // box to name it.
  std::function<void(bool nueva)> AlCambiarCarpeta;

  void setSourceModel(QAbstractItemModel* fuente) override {
    QIdentityProxyModel::setSourceModel(fuente);
    if (fuente != nullptr) {
      disconnect(fuente, &QAbstractItemModel::layoutAboutToBeChanged, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::layoutChanged, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::rowsAboutToBeInserted, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::rowsInserted, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::rowsAboutToBeRemoved, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::rowsRemoved, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::rowsAboutToBeMoved, this, nullptr);
      disconnect(fuente, &QAbstractItemModel::rowsMoved, this, nullptr);
      connect(fuente, &QAbstractItemModel::layoutAboutToBeChanged, this,
              [this](const QList<QPersistentModelIndex>& padres, LayoutChangeHint pista) {
                Antes(Padres(padres), pista);
              });
      // A filter chosen, or hidden files shown, sorts the model's rows again too.
      connect(fuente, &QAbstractItemModel::layoutChanged, this, &ListaDeFicheros::TrasOrdenar);
      connect(fuente, &QAbstractItemModel::rowsAboutToBeInserted, this, &ListaDeFicheros::AntesDeAnadir);
      connect(fuente, &QAbstractItemModel::rowsInserted, this, &ListaDeFicheros::TrasAnadir);
      connect(fuente, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListaDeFicheros::AntesDeQuitar);
      connect(fuente, &QAbstractItemModel::rowsRemoved, this, &ListaDeFicheros::TrasQuitar);
      connect(
          fuente, &QAbstractItemModel::rowsAboutToBeMoved, this,
          [this](const QModelIndex& padre, int primera, int ultima, const QModelIndex& destino, int fila) {
            if (EsLaCarpeta(padre) || EsLaCarpeta(destino))
              Empieza(Cambio::Disposicion);
            else
              beginMoveRows(mapFromSource(padre), primera, ultima, mapFromSource(destino), fila);
          });
      connect(fuente, &QAbstractItemModel::rowsMoved, this, [this] {
        if (Termina() != Cambio::Disposicion) endMoveRows();
      });
    }
    if (auto* ficheros = qobject_cast<QFileSystemModel*>(fuente)) {
      connect(ficheros, &QFileSystemModel::rootPathChanged, this, [this] {
        conservada_.clear();
        Sal();
        ActualizaAjenos();
      });
      connect(ficheros, &QFileSystemModel::fileRenamed, this,
              [this, ficheros](const QString& carpeta, const QString& antes, const QString& ahora) {
                if (!conservada_.isEmpty() && antes == conservada_ && carpeta == ficheros->rootPath())
                  conservada_ = ahora;
              });
      // A reset drops every row: what this list adds goes with them.
      connect(ficheros, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        dentro_.clear();
        entradas_.clear();
        Olvida();
      });
      connect(ficheros, &QAbstractItemModel::modelReset, this, &ListaDeFicheros::ActualizaAjenos);
    }
    ActualizaAjenos();
  }

  // The user's order (a click on a column's header): the model sorts its rows, and this list places
  // its own among them; the model does nothing when its rows are in that order already.
  void sort(int columna, Qt::SortOrder sentido) override {
    const bool otro = columna != columna_ || sentido != sentido_;
    columna_ = columna;
    sentido_ = sentido;
    const int ordenadas = ordenaciones_;
    QIdentityProxyModel::sort(columna, sentido);
    if (otro && ordenadas == ordenaciones_) {
      Antes({}, VerticalSortHint);
      Despues({}, VerticalSortHint);
    }
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (const EntradaAjena* e = Entrada(index)) return Dato(*e, index.column(), role);
    if (EsPropia(index)) return {};
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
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

  int rowCount(const QModelIndex& padre = QModelIndex()) const override {
    if (EsPortal(padre)) return static_cast<int>(entradas_.size());
    if (EsPropia(padre)) return 0;
    return EsCarpeta(padre) ? static_cast<int>(filas_.size()) : QIdentityProxyModel::rowCount(padre);
  }
  int columnCount(const QModelIndex& padre = QModelIndex()) const override {
    if (EsPortal(padre)) return sourceModel() != nullptr ? sourceModel()->columnCount() : 0;
    return EsPropia(padre) ? 0 : QIdentityProxyModel::columnCount(padre);
  }
  bool hasChildren(const QModelIndex& padre = QModelIndex()) const override {
    if (EsPortal(padre)) return !entradas_.empty();
    if (EsPropia(padre)) return false;
    return QIdentityProxyModel::hasChildren(padre) || (EsCarpeta(padre) && !filas_.empty());
  }
  QModelIndex index(int fila, int columna, const QModelIndex& padre = QModelIndex()) const override {
    if (fila < 0 || columna < 0) return {};
    if (EsPortal(padre)) {
      if (fila >= static_cast<int>(entradas_.size()) || columna >= columnCount(padre)) return {};
      return createIndex(fila, columna, const_cast<char*>(&marcaDentro_));
    }
    if (EsPropia(padre)) return {};
    if (!EsCarpeta(padre)) return QIdentityProxyModel::index(fila, columna, padre);
    if (fila >= static_cast<int>(filas_.size()) || columna >= columnCount(padre)) return {};
    const Fila& f = filas_[static_cast<size_t>(fila)];
    return f.Ajena >= 0 ? createIndex(fila, columna, const_cast<char*>(&marca_))
                        : createIndex(fila, columna, f.Nodo);
  }
  QModelIndex parent(const QModelIndex& hijo) const override {
    if (EsDentro(hijo)) return Portal();
    return EsAjeno(hijo) ? mapFromSource(carpeta_) : QIdentityProxyModel::parent(hijo);
  }
  QModelIndex sibling(int fila, int columna, const QModelIndex& i) const override {
    return i.isValid() ? index(fila, columna, parent(i)) : QModelIndex();
  }
  QModelIndex mapToSource(const QModelIndex& i) const override {
    if (EsPropia(i)) return {};
    if (const Fila* f = DeLaCarpeta(i)) return createSourceIndex(f->Fuente, i.column(), f->Nodo);
    return QIdentityProxyModel::mapToSource(i);
  }
  QModelIndex mapFromSource(const QModelIndex& fuente) const override {
    if (fuente.isValid() && fuente.model() == sourceModel())
      if (const auto f = filaDeNodo_.constFind(fuente.internalPointer()); f != filaDeNodo_.cend())
        return createIndex(*f, fuente.column(), fuente.internalPointer());
    return QIdentityProxyModel::mapFromSource(fuente);
  }
  // The identity proxy maps a range of rows as a range; in the folder on view, this list's own rows
  // stand among them.
  QItemSelection mapSelectionToSource(const QItemSelection& seleccion) const override {
    return QAbstractProxyModel::mapSelectionToSource(seleccion);
  }
  QItemSelection mapSelectionFromSource(const QItemSelection& seleccion) const override {
    return QAbstractProxyModel::mapSelectionFromSource(seleccion);
  }
  // The search of the rows by their first letters (typed in the list) goes through the rows shown,
  // this list's own included; the identity proxy would search the model's only.
  QModelIndexList match(const QModelIndex& desde, int role, const QVariant& valor, int cuantas,
                        Qt::MatchFlags como) const override {
    return QAbstractItemModel::match(desde, role, valor, cuantas, como);
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (const EntradaAjena* e = Entrada(i))
      return Qt::ItemIsSelectable | Qt::ItemIsEnabled |
             (e->Carpeta ? Qt::NoItemFlags : Qt::ItemNeverHasChildren);
    return EsPropia(i) ? Qt::NoItemFlags : QIdentityProxyModel::flags(i);
  }
  QMap<int, QVariant> itemData(const QModelIndex& i) const override {
    return EsPropia(i) ? QAbstractItemModel::itemData(i) : QIdentityProxyModel::itemData(i);
  }
  bool canFetchMore(const QModelIndex& padre) const override {
    return !EsPropia(padre) && QIdentityProxyModel::canFetchMore(padre);
  }
  void fetchMore(const QModelIndex& padre) override {
    if (!EsPropia(padre)) QIdentityProxyModel::fetchMore(padre);
  }

  // Whether the row is one of an entry the toolkit's model left out.
  bool EsPropia(const QModelIndex& i) const { return EsAjeno(i) || EsDentro(i); }
  const EntradaAjena* Entrada(const QModelIndex& i) const {
    if (EsDentro(i))
      return static_cast<size_t>(i.row()) < entradas_.size() ? &entradas_[static_cast<size_t>(i.row())]
                                                             : nullptr;
    const int posicion = EsAjeno(i) ? Posicion(i) : -1;
    return posicion >= 0 ? &ajenos_[static_cast<size_t>(posicion)] : nullptr;
  }

  // Inside a folder the toolkit cannot reach.
  bool Dentro() const { return !dentro_.empty(); }
  // And the toolkit still on the folder it was entered from: while the toolkit moves to another,
  // the list leaves the folder entered only after the toolkit has named the other in the folder box.
  bool DentroDeSuCarpeta() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    return Dentro() && ficheros != nullptr && ficheros->rootPath() == raizDentro_;
  }
  // What the views show: the folder on view, or the portal.
  QModelIndex Raiz() const { return Dentro() ? Portal() : mapFromSource(carpeta_); }
  // The path of the folder entered, from the toolkit's folder on view ("Begoña/Sub/"), and the
  // whole path as the user reads it.
  QString RelativaDentro() const {
    QString ruta;
    for (const EntradaAjena& c : dentro_) ruta += c.Nombre + QLatin1Char('/');
    return ruta;
  }
  QString TextoDentro() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    QString ruta = ficheros != nullptr ? ficheros->rootPath() : QString();
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    return ruta + RelativaDentro().chopped(1);
  }
  // The same as the folder box shows it: a folder entered that reads as another beside it says so.
  QString TextoDentroALaVista() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    QString ruta = ficheros != nullptr ? ficheros->rootPath() : QString();
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    for (size_t i = 0; i < dentro_.size(); ++i)
      ruta += (i > 0 ? QStringLiteral("/") : QString()) + dentro_[i].Nombre +
              (dentro_[i].Parecida ? kNotaWindows : QString());
    return ruta;
  }
  // The folder on view as the disk holds it, the folders entered included, ending in "/" (empty
  // on the list of drives), and the bytes of the folders entered.
  std::string RutaDentro() const {
    std::string ruta = RutaVista();
    if (ruta.empty()) return ruta;
    for (const EntradaAjena& c : dentro_) ruta += c.Bytes + "/";
    return ruta;
  }
  std::vector<std::string> BytesDentro() const {
    std::vector<std::string> bytes;
    for (const EntradaAjena& c : dentro_) bytes.push_back(c.Bytes);
    return bytes;
  }
  // The one listed with these bytes.
  const EntradaAjena* ConBytes(const std::string& bytes) const {
    const std::vector<EntradaAjena>& vistas = Dentro() ? entradas_ : ajenos_;
    for (const EntradaAjena& e : vistas)
      if (e.Bytes == bytes) return &e;
    return nullptr;
  }

  // Enters a folder of this list's own rows of the folder on view.
  void Entra(EntradaAjena carpeta) {
    if (!carpeta.Carpeta) return;
    if (Dentro()) {
      QuitaEntradas();
    } else {
      const auto p = std::find(ajenos_.begin(), ajenos_.end(), carpeta);
      if (p == ajenos_.end()) return;
      portal_ = static_cast<size_t>(p - ajenos_.begin());
      const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
      raizDentro_ = ficheros != nullptr ? ficheros->rootPath() : QString();
    }
    dentro_.push_back(std::move(carpeta));
    PonEntradas(LeeDentro());
    if (AlCambiarCarpeta) AlCambiarCarpeta(true);
  }
  // Back to the folder the toolkit shows, whatever was entered.
  void Sal() {
    if (!Dentro()) return;
    QuitaEntradas();
    dentro_.clear();
    if (AlCambiarCarpeta) AlCambiarCarpeta(true);
  }
  // Keeps the row of the entry `nombre` of the toolkit's folder on view (a folder just made) while
  // the disk holds it, under the name it is renamed to, until the folder on view changes. The
  // model reads a folder in the background and takes away the rows of the entries a reading does
  // not name; a reading made before the entry and taken in after it does not name it. Such a row
  // is put back at once, in the same change of the layout: the views' indexes on it (the editor of
  // its name, the row picked, the current row) stay on it.
  void Conserva(const QString& nombre) { conservada_ = nombre; }

  // Leaves the innermost folder entered for the one around it.
  void Sube() {
    if (!Dentro()) return;
    QuitaEntradas();
    dentro_.pop_back();
    if (Dentro()) {
      PonEntradas(LeeDentro());
    } else if (pendiente_) {
      ActualizaAjenos();
    }
    if (AlCambiarCarpeta) AlCambiarCarpeta(true);
  }

 private:
  // A row of the folder on view, as shown: an entry of ajenos_, or a row of the model (its node, the
  // internal pointer of the model's indexes of it).
  struct Fila {
    int Ajena = -1;
    int Fuente = -1;
    void* Nodo = nullptr;
  };

  bool EsAjeno(const QModelIndex& i) const {
    return i.isValid() && i.model() == this && i.internalPointer() == &marca_;
  }
  bool EsDentro(const QModelIndex& i) const {
    return i.isValid() && i.model() == this && i.internalPointer() == &marcaDentro_;
  }
  bool EsPortal(const QModelIndex& i) const {
    return Dentro() && EsAjeno(i) && i.column() == 0 && Posicion(i) == static_cast<int>(portal_);
  }
  QModelIndex Portal() const {
    if (!Dentro() || !carpeta_.isValid() || portal_ >= filaDeAjena_.size()) return {};
    return createIndex(filaDeAjena_[portal_], 0, const_cast<char*>(&marca_));
  }
  // The folder on view, as a row of this list.
  bool EsCarpeta(const QModelIndex& padre) const {
    return carpeta_.isValid() && padre.isValid() && !EsPropia(padre) && mapToSource(padre) == carpeta_;
  }
  // A row of the model among those of the folder on view.
  const Fila* DeLaCarpeta(const QModelIndex& i) const {
    if (!i.isValid() || i.model() != this || static_cast<size_t>(i.row()) >= filas_.size()) return nullptr;
    const Fila& f = filas_[static_cast<size_t>(i.row())];
    return f.Fuente >= 0 && f.Nodo == i.internalPointer() ? &f : nullptr;
  }
  // The place in ajenos_ of a row of it, or -1.
  int Posicion(const QModelIndex& i) const {
    if (static_cast<size_t>(i.row()) >= filas_.size()) return -1;
    const int ajena = filas_[static_cast<size_t>(i.row())].Ajena;
    return ajena < static_cast<int>(ajenos_.size()) ? ajena : -1;
  }

  QVariant Dato(const EntradaAjena& e, int columna, int role) const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        // The name as it reads; beside another that reads alike, what sets it apart.
        if (columna == 0) return e.Parecida && role == Qt::DisplayRole ? e.Nombre + kNotaWindows : e.Nombre;
        if (columna == 1) return e.Carpeta ? QString() : QString::fromStdString(TamanoDeFichero(e.Tamano));
        if (columna == 2) return e.Carpeta ? QStringLiteral("Carpeta") : e.Tipo;
        if (columna == 3) return QString::fromStdString(FechaDeFichero(e.Fecha));
        return {};
      case Qt::DecorationRole:
        if (columna == 0 && ficheros != nullptr && ficheros->iconProvider() != nullptr)
          return ficheros->iconProvider()->icon(e.Carpeta ? QAbstractFileIconProvider::Folder
                                                          : QAbstractFileIconProvider::File);
        return {};
      case Qt::TextAlignmentRole:
        if (columna == 1) return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
        return {};
      case Qt::ToolTipRole:
        if (e.Parecida) return kExplicaNota;
        return {};
      case QFileSystemModel::FileNameRole:
        return e.Nombre;
      case QFileSystemModel::FilePathRole:
        return (Dentro() ? TextoDentro() : (ficheros != nullptr ? ficheros->filePath(carpeta_) : QString())) +
               QLatin1Char('/') + e.Nombre;
      default:
        return {};
    }
  }

  // The folder on view as the disk holds it, ending in "/".
  std::string RutaVista() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (ficheros == nullptr || ficheros->rootPath().isEmpty()) return {};
    std::string ruta = QFile::encodeName(ficheros->rootPath()).toStdString();
    if (!ruta.ends_with('/')) ruta += '/';
    return ruta;
  }
  QStringList Filtros() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    return ficheros == nullptr || ficheros->nameFilterDisables() ? QStringList() : ficheros->nameFilters();
  }
  bool Ocultos() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    return ficheros != nullptr && (ficheros->filter() & QDir::Hidden) != 0;
  }
  std::vector<EntradaAjena> LeeDentro() const {
    std::string ruta = RutaVista();
    for (const EntradaAjena& c : dentro_) ruta += c.Bytes + "/";
    std::vector<EntradaAjena> entradas = LeeEntradas(ruta, Filtros(), Ocultos(), true);
    Ordena(entradas);
    return entradas;
  }
  // Entries in the order shown.
  void Ordena(std::vector<EntradaAjena>& entradas) const {
    const OrdenDeLista orden(columna_, sentido_);
    std::stable_sort(entradas.begin(), entradas.end(), [&](const EntradaAjena& a, const EntradaAjena& b) {
      return orden.Antes(ClaveDe(a), ClaveDe(b));
    });
  }

  void QuitaEntradas() {
    if (entradas_.empty()) return;
    beginRemoveRows(Portal(), 0, static_cast<int>(entradas_.size()) - 1);
    entradas_.clear();
    endRemoveRows();
  }
  void PonEntradas(std::vector<EntradaAjena> nuevas) {
    if (nuevas.empty()) return;
    beginInsertRows(Portal(), 0, static_cast<int>(nuevas.size()) - 1);
    entradas_ = std::move(nuevas);
    endInsertRows();
  }

  // Places the rows of the folder on view: the model's in its order, each of this list's own before
  // the first of the model's it is shown before (after the one that reads as it), and inside a
  // folder entered, its entries.
  void Coloca() {
    filas_.clear();
    filaDeNodo_.clear();
    filaDeAjena_.assign(ajenos_.size(), 0);
    Ordena(entradas_);
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (ficheros == nullptr || !carpeta_.isValid()) return;
    const OrdenDeLista orden(columna_, sentido_);
    std::vector<int> propias(ajenos_.size());
    std::iota(propias.begin(), propias.end(), 0);
    std::stable_sort(propias.begin(), propias.end(), [&](int a, int b) {
      return orden.Antes(ClaveDe(ajenos_[static_cast<size_t>(a)]), ClaveDe(ajenos_[static_cast<size_t>(b)]));
    });
    size_t siguiente = 0;
    const auto ponPropias = [&](const Clave* hasta) {
      for (; siguiente < propias.size(); ++siguiente) {
        const int p = propias[siguiente];
        if (hasta != nullptr && !orden.Antes(ClaveDe(ajenos_[static_cast<size_t>(p)]), *hasta)) return;
        filaDeAjena_[static_cast<size_t>(p)] = static_cast<int>(filas_.size());
        filas_.push_back({p, -1, nullptr});
      }
    };
    const int suyas = ficheros->rowCount(carpeta_);
    for (int r = 0; r < suyas; ++r) {
      const QModelIndex fila = ficheros->index(r, 0, carpeta_);
      if (siguiente < propias.size()) {
        const Clave clave = ClaveDeFila(*ficheros, fila);
        ponPropias(&clave);
      }
      filaDeNodo_.insert(fila.internalPointer(), static_cast<int>(filas_.size()));
      filas_.push_back({-1, r, fila.internalPointer()});
    }
    ponPropias(nullptr);
  }
  // What the model sorts a row of it by, as far as the order chosen looks.
  Clave ClaveDeFila(const QFileSystemModel& ficheros, const QModelIndex& fila) const {
    Clave clave;
    clave.Nombre = ficheros.fileName(fila);
    if (columna_ == 0 || columna_ == 1) clave.Carpeta = ficheros.isDir(fila);
    if (columna_ == 1) clave.Tamano = ficheros.size(fila);
    if (columna_ == 2) clave.Tipo = ficheros.type(fila);
    if (columna_ == 3) clave.Fecha = ficheros.lastModified(fila);
    return clave;
  }

  // A change of the layout: before it, what each persistent index of this list stands for (a row
  // of the model, or an entry of this list's own by its name on disk); after it, the rows placed
  // again and each index on its row, or dropped with it.
  struct Guardada {
    QModelIndex Fila;              // of this list, before the change
    QPersistentModelIndex Fuente;  // of the model, for a row of the model
    std::string Bytes;             // for an entry of this list's own
    bool Dentro = false;           // an entry of the folder entered
    QString Conservada;            // for the row kept (Conserva): its name
  };
  QList<QPersistentModelIndex> Padres(const QList<QPersistentModelIndex>& fuentes) const {
    QList<QPersistentModelIndex> padres;
    for (const QPersistentModelIndex& p : fuentes)
      padres << (p.isValid() ? QPersistentModelIndex(mapFromSource(p)) : QPersistentModelIndex());
    return padres;
  }
  void Antes(const QList<QPersistentModelIndex>& padres, LayoutChangeHint pista) {
    emit layoutAboutToBeChanged(padres, pista);
    guardadas_.clear();
    for (const QModelIndex& fila : persistentIndexList()) {
      Guardada g{fila, {}, {}, EsDentro(fila), {}};
      if (const EntradaAjena* e = Entrada(fila)) {
        g.Bytes = e->Bytes;
      } else if (!EsPropia(fila)) {
        g.Fuente = QPersistentModelIndex(mapToSource(fila));
        if (!conservada_.isEmpty() && DeLaCarpeta(fila) != nullptr &&
            g.Fuente.sibling(g.Fuente.row(), 0).data(QFileSystemModel::FileNameRole).toString() ==
                conservada_)
          g.Conservada = conservada_;
      }
      guardadas_.push_back(std::move(g));
    }
  }
  void Despues(const QList<QPersistentModelIndex>& padres, LayoutChangeHint pista) {
    Coloca();
    QModelIndexList antes, despues;
    for (const Guardada& g : guardadas_) {
      antes << g.Fila;
      QModelIndex ahora;
      if (g.Bytes.empty()) {
        ahora = mapFromSource(g.Fuente);
        if (!ahora.isValid() && !g.Conservada.isEmpty()) ahora = FilaDe(g.Conservada, g.Fila.column());
      } else if (g.Dentro) {
        for (size_t i = 0; i < entradas_.size() && Dentro(); ++i)
          if (entradas_[i].Bytes == g.Bytes)
            ahora = createIndex(static_cast<int>(i), g.Fila.column(), g.Fila.internalPointer());
      } else {
        for (size_t i = 0; i < ajenos_.size(); ++i)
          if (ajenos_[i].Bytes == g.Bytes)
            ahora = createIndex(filaDeAjena_[i], g.Fila.column(), const_cast<char*>(&marca_));
      }
      despues << ahora;
    }
    changePersistentIndexList(antes, despues);
    guardadas_.clear();
    emit layoutChanged(padres, pista);
  }

  // A change the model makes to the rows of the folder on view: rows added at its end (as the model
  // adds the files it learns of) are added at the end of the list, until the model sorts them into
  // place a moment later; rows taken away that stand together in the list are taken away; any other
  // change is passed on as a change of the layout, the rows placed again.
  enum class Cambio { Ninguno, Anadidas, Quitadas, Disposicion };
  bool EsLaCarpeta(const QModelIndex& fuente) const { return carpeta_.isValid() && fuente == carpeta_; }
  void Empieza(Cambio cambio) {
    cambio_ = cambio;
    if (cambio == Cambio::Disposicion) Antes({}, NoLayoutChangeHint);
  }
  Cambio Termina() {
    const Cambio cambio = cambio_;
    cambio_ = Cambio::Ninguno;
    if (cambio == Cambio::Disposicion) Despues({}, NoLayoutChangeHint);
    return cambio;
  }
  void AntesDeAnadir(const QModelIndex& padre, int primera, int ultima) {
    if (reponiendo_) return;  // placed with the change of the layout under way
    if (!EsLaCarpeta(padre)) return beginInsertRows(mapFromSource(padre), primera, ultima);
    if (primera != sourceModel()->rowCount(carpeta_)) return Empieza(Cambio::Disposicion);
    Empieza(Cambio::Anadidas);
    const int fin = static_cast<int>(filas_.size());
    beginInsertRows(mapFromSource(carpeta_), fin, fin + ultima - primera);
  }
  void TrasAnadir(const QModelIndex&, int primera, int ultima) {
    if (reponiendo_) return;
    const Cambio cambio = Termina();
    if (cambio == Cambio::Disposicion) return;
    if (cambio == Cambio::Anadidas) {
      for (int r = primera; r <= ultima; ++r) {
        void* nodo = sourceModel()->index(r, 0, carpeta_).internalPointer();
        filaDeNodo_.insert(nodo, static_cast<int>(filas_.size()));
        filas_.push_back({-1, r, nodo});
      }
    }
    endInsertRows();
  }
  void AntesDeQuitar(const QModelIndex& padre, int primera, int ultima) {
    if (!EsLaCarpeta(padre)) return beginRemoveRows(mapFromSource(padre), primera, ultima);
    if (QuitaLaConservada(primera, ultima)) return Empieza(Cambio::Disposicion);
    int desde = -1;
    for (int r = primera; r <= ultima; ++r) {
      const int fila = filaDeNodo_.value(sourceModel()->index(r, 0, carpeta_).internalPointer(), -1);
      if (fila < 0 || (desde >= 0 && fila != desde + r - primera)) return Empieza(Cambio::Disposicion);
      if (desde < 0) desde = fila;
    }
    Empieza(Cambio::Quitadas);
    quitadas_ = {desde, desde + ultima - primera};
    beginRemoveRows(mapFromSource(carpeta_), quitadas_.first, quitadas_.second);
  }
  void TrasQuitar(const QModelIndex&, int primera, int ultima) {
    if (std::exchange(quitaConservada_, false)) {
      // Asked for the index of an entry on disk that it does not list, the model lists it again.
      reponiendo_ = true;
      const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
      ficheros->index(QDir(ficheros->rootPath()).filePath(conservada_));
      reponiendo_ = false;
    }
    const Cambio cambio = Termina();
    if (cambio == Cambio::Quitadas) {
      filas_.erase(filas_.begin() + quitadas_.first, filas_.begin() + quitadas_.second + 1);
      for (Fila& f : filas_)
        if (f.Fuente > ultima) f.Fuente -= ultima - primera + 1;
      Reindexa();
    }
    if (cambio != Cambio::Disposicion) endRemoveRows();
    if (!carpeta_.isValid() && !filas_.empty()) Olvida();  // the folder on view went with its rows
  }
  void Reindexa() {
    filaDeNodo_.clear();
    filaDeAjena_.assign(ajenos_.size(), 0);
    for (size_t i = 0; i < filas_.size(); ++i) {
      if (filas_[i].Ajena >= 0)
        filaDeAjena_[static_cast<size_t>(filas_[i].Ajena)] = static_cast<int>(i);
      else
        filaDeNodo_.insert(filas_[i].Nodo, static_cast<int>(i));
    }
  }

  // Whether the model takes away rows [primera, ultima] of the folder on view with the row kept
  // (Conserva) among them, its entry being on disk.
  bool QuitaLaConservada(int primera, int ultima) {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (conservada_.isEmpty() || ficheros == nullptr) return false;
    for (int r = primera; r <= ultima; ++r)
      if (ficheros->fileName(ficheros->index(r, 0, carpeta_)) == conservada_)
        return quitaConservada_ = QFileInfo::exists(QDir(ficheros->rootPath()).filePath(conservada_));
    return false;
  }
  // The row of the folder on view of the model's entry `nombre`, at `columna`.
  QModelIndex FilaDe(const QString& nombre, int columna) const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    for (int r = 0; ficheros != nullptr && r < ficheros->rowCount(carpeta_); ++r)
      if (ficheros->fileName(ficheros->index(r, 0, carpeta_)) == nombre)
        return mapFromSource(ficheros->index(r, columna, carpeta_));
    return {};
  }

  // The rows of the folder on view forgotten with it, when the model drops it.
  void Olvida() {
    ajenos_.clear();
    filas_.clear();
    filaDeNodo_.clear();
    filaDeAjena_.clear();
  }

  // A sort of the toolkit's model (or a filter chosen, hidden files shown): the rows of the folder
  // on view placed again, this list's own read again with them; inside a folder entered, that
  // folder's entries are read again instead, and the rows of the folder around it, which hold the
  // portal, when it is left.
  void TrasOrdenar(const QList<QPersistentModelIndex>& fuentes, LayoutChangeHint pista) {
    ++ordenaciones_;
    const bool dentro = Dentro() && carpeta_.isValid();
    if (!dentro) {
      dentro_.clear();
      entradas_.clear();
      pendiente_ = false;
      Lee(carpeta_, ajenos_);
    }
    Despues(Padres(fuentes), pista);
    if (dentro) ActualizaAjenos();
  }

  // The folder on view and its entries the model leaves out, as the disk holds them now.
  void Lee(QPersistentModelIndex& carpeta, std::vector<EntradaAjena>& ajenos) const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
    carpeta = QPersistentModelIndex();
    ajenos.clear();
    if (ficheros == nullptr || ficheros->rootPath().isEmpty()) return;
    carpeta = ficheros->index(ficheros->rootPath());
    if (carpeta.isValid()) ajenos = LeeEntradas(RutaVista(), Filtros(), Ocultos(), false);
  }

  // Reads the folder on view again; its rows change only when what they list does. Inside a folder
  // of this list's own, that folder is read again instead; the rows of the folder around it, which
  // hold the portal, are read when it is left.
  void ActualizaAjenos() {
    if (Dentro() && carpeta_.isValid()) {
      std::vector<EntradaAjena> nuevas = LeeDentro();
      if (nuevas != entradas_) {
        Antes({}, NoLayoutChangeHint);
        entradas_ = std::move(nuevas);
        Despues({}, NoLayoutChangeHint);
      }
      pendiente_ = true;
      if (AlCambiarCarpeta) AlCambiarCarpeta(false);
      return;
    }
    QPersistentModelIndex carpeta;
    std::vector<EntradaAjena> nuevos;
    Lee(carpeta, nuevos);
    if (carpeta == carpeta_ && nuevos == ajenos_ && !Dentro()) return;
    Antes({}, NoLayoutChangeHint);
    dentro_.clear();
    entradas_.clear();
    pendiente_ = false;
    carpeta_ = carpeta;
    ajenos_ = std::move(nuevos);
    Despues({}, NoLayoutChangeHint);
  }

  QPersistentModelIndex carpeta_;     // the folder on view, in the toolkit's model
  std::vector<EntradaAjena> ajenos_;  // its entries the model leaves out, as read
  std::vector<Fila> filas_;           // its rows as shown
  QHash<void*, int> filaDeNodo_;      // the row shown of each of the model's rows there
  std::vector<int> filaDeAjena_;      // and of each entry of ajenos_
  int columna_ = 0;                   // the order of the rows: the column and direction chosen
  Qt::SortOrder sentido_ = Qt::AscendingOrder;
  int ordenaciones_ = 0;                // the sorts of the model so far
  Cambio cambio_ = Cambio::Ninguno;     // the model is changing the rows of the folder on view so
  std::pair<int, int> quitadas_;        // the rows of the list it takes away
  std::vector<EntradaAjena> dentro_;    // the folders entered, from the one of ajenos_ (the portal) in
  size_t portal_ = 0;                   // the portal's place in ajenos_
  QString raizDentro_;                  // the toolkit's folder the portal was entered from
  std::vector<EntradaAjena> entradas_;  // the entries of the innermost folder entered, in the order shown
  bool pendiente_ = false;              // ajenos_ to be read again when the portal is left
  std::vector<Guardada> guardadas_;     // the persistent indexes through a change of the layout
  QString conservada_;                  // the entry whose row is kept (Conserva)
  bool quitaConservada_ = false;        // the model is taking it away
  bool reponiendo_ = false;             // the model is listing it again
  char marca_ = 0;                      // the internal pointer of the rows of ajenos_
  char marcaDentro_ = 0;                // and of those of entradas_
};

// Picking and entering the entries of ListaDeFicheros's own rows, and the dialog's ways about the
// folders. The toolkit's dialog takes a row with no file of its model behind it for the top of the
// file system: a double click or Enter would go to the list of drives. A click on a file puts its
// name in the name box; a double click or Enter on an entry enters a folder and confirms a file, as
// on any other. Inside a folder the toolkit cannot reach, "Subir", Backspace, Alt+Up and Ctrl+Up
// leave it, a name confirmed from the name box is taken inside it, and the folder box shows its
// path. A path typed in the name box that names a folder enters it, wherever its parts are such
// names. "Atrás" and "Adelante" (Alt+Left and Alt+Right in the list) go through the folders shown,
// those entered through the list included: the toolkit's own history knows only its model's.
class EleccionAjenos : public QObject {
 public:
  EleccionAjenos(QFileDialog& dialogo, ListaDeFicheros& lista)
      : QObject(&dialogo), dialogo_(dialogo), lista_(lista) {
    for (QAbstractItemView* vista : Vistas()) {
      vista->installEventFilter(this);
      vista->viewport()->installEventFilter(this);
    }
    // Both views share the list's selection.
    if (auto* vista = dialogo.findChild<QListView*>(QStringLiteral("listView"));
        vista && vista->selectionModel()) {
      connect(vista->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        Seleccion();
        BotonDeCarpeta();
      });
      connect(vista->selectionModel(), &QItemSelectionModel::currentChanged, this,
              &EleccionAjenos::BotonDeCarpeta);
    }
    if (auto* subir = dialogo.findChild<QToolButton*>(QStringLiteral("toParentButton")))
      subir->installEventFilter(this);
    // Ctrl+Up, the dialog's own shortcut for "Subir".
    if (auto* arriba = dialogo.findChild<QAction*>(QStringLiteral("qt_goto_parent_action"))) {
      disconnect(arriba, &QAction::triggered, &dialogo, nullptr);
      connect(arriba, &QAction::triggered, this, [this] {
        if (lista_.Dentro()) {
          lista_.Sube();
        } else if (auto* subir = dialogo_.findChild<QToolButton*>(QStringLiteral("toParentButton"))) {
          subir->click();
        }
      });
    }
    // "Atrás" and "Adelante" through this dialog's history.
    for (const auto& [nombre, paso] : {std::pair{"backButton", -1}, std::pair{"forwardButton", 1}}) {
      if (auto* boton = dialogo.findChild<QToolButton*>(QString::fromLatin1(nombre))) {
        disconnect(boton, &QAbstractButton::clicked, &dialogo, nullptr);
        connect(boton, &QAbstractButton::clicked, this, [this, paso = paso] { Ve(paso); });
      }
    }
    // "Nueva carpeta", by its button or by the list's menu.
    if (auto* boton = dialogo.findChild<QToolButton*>(QStringLiteral("newFolderButton"))) {
      disconnect(boton, &QAbstractButton::clicked, &dialogo, nullptr);
      connect(boton, &QAbstractButton::clicked, this, &EleccionAjenos::NuevaCarpeta);
    }
    if (auto* accion = dialogo.findChild<QAction*>(QStringLiteral("qt_new_folder_action"))) {
      disconnect(accion, &QAction::triggered, &dialogo, nullptr);
      connect(accion, &QAction::triggered, this, &EleccionAjenos::NuevaCarpeta);
    }
    // The dialog's confirmation, by its button or by Enter in the name box, with the name box read
    // inside the folder entered.
    if (auto* botones = dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
      disconnect(botones, &QDialogButtonBox::accepted, &dialogo, nullptr);
      connect(botones, &QDialogButtonBox::accepted, this, &EleccionAjenos::Confirma);
    }
    if (QLineEdit* nombre = CajaNombre()) {
      disconnect(nombre, &QLineEdit::returnPressed, &dialogo, nullptr);
      connect(nombre, &QLineEdit::returnPressed, this, &EleccionAjenos::Confirma);
    }
    // A place picked (a folder of the side list, the folder box) that is the toolkit's folder on
    // view already leaves the folder entered too.
    connect(&dialogo, &QFileDialog::directoryEntered, this, [this] { lista_.Sal(); });
    lista.AlCambiarCarpeta = [this](bool nueva) {
      MuestraCarpeta(nueva);
      if (nueva) Anota();
    };
    // Every folder the toolkit shows goes into the history (after the list has left a folder of its
    // own for it).
    if (auto* ficheros = qobject_cast<QFileSystemModel*>(lista.sourceModel())) {
      connect(ficheros, &QFileSystemModel::rootPathChanged, this, &EleccionAjenos::Anota);
    }
    // The folder box names its folder again from the toolkit's model whenever that changes.
    if (auto* carpeta = dialogo.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        carpeta && carpeta->model())
      connect(carpeta->model(), &QAbstractItemModel::dataChanged, this, [this] {
        if (lista_.DentroDeSuCarpeta()) MuestraCarpeta(false);
      });
  }

  // Enters, one after the other, the folders of this list's own named by `partes` (their bytes), as
  // one step of the history.
  void Empieza(const std::vector<std::string>& partes) {
    navegando_ = true;
    EntraEn(partes);
    navegando_ = false;
    Anota();
  }

  // The file confirmed, `texto` being what the dialog gives for it, as the disk holds it: an entry of
  // this list's own picked is its bytes, even where another entry reads alike, and a name confirmed
  // inside a folder entered goes into that very folder. The folders of a path typed are those the
  // disk holds under either spelling (GrafiaEnDisco), however many are named in Windows-1252; its
  // name is as typed.
  std::string EnDisco(const QString& texto) const {
    if (const EntradaAjena* e = Elegida(); e != nullptr && !e->Carpeta) return lista_.RutaDentro() + e->Bytes;
    std::string ruta = QFile::encodeName(texto).toStdString();
    if (lista_.Dentro()) {
      const QString dentro = lista_.TextoDentro() + QLatin1Char('/');
      if (texto.startsWith(dentro)) ruta = lista_.RutaDentro() + texto.mid(dentro.size()).toStdString();
    }
    const size_t barra = ruta.rfind('/');
    if (barra == std::string::npos) return ruta;
    return CarpetaEnDisco(ruta.substr(0, barra + 1)) + ruta.substr(barra + 1);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (auto* subir = qobject_cast<QToolButton*>(objeto)) return SubeConBoton(*subir, *evento);
    QAbstractItemView* vista = nullptr;
    QModelIndex fila;
    if (evento->type() == QEvent::MouseButtonDblClick) {
      vista = qobject_cast<QAbstractItemView*>(objeto->parent());
      if (vista != nullptr) fila = vista->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
    } else if (evento->type() == QEvent::KeyPress) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      vista = qobject_cast<QAbstractItemView*>(objeto);
      if (vista == nullptr) return false;
      const bool alt = tecla->modifiers() == Qt::AltModifier;
      if (tecla->key() == Qt::Key_Back || (tecla->key() == Qt::Key_Left && alt)) {
        Ve(-1);
        return true;
      }
      if (tecla->key() == Qt::Key_Forward || (tecla->key() == Qt::Key_Right && alt)) {
        Ve(1);
        return true;
      }
      const bool arriba = tecla->key() == Qt::Key_Backspace || (tecla->key() == Qt::Key_Up && alt);
      if (arriba && lista_.Dentro()) {
        lista_.Sube();
        return true;
      }
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // Enter that ends a name typed in the list (a new folder's, a renaming) comes on from the
        // name's editor, which has taken it: the name is the list's to save, and the row is not
        // entered nor confirmed. The list would take it for Enter on the row picked, the one being
        // named, whenever it has forgotten that a name is being typed, as it does each time rows
        // leave the toolkit's model anywhere (a file of a folder the dialog has shown, removed by
        // another program): the dialog then entered the new folder under the name it was made
        // with, which the renaming took away a moment later.
        if (EnElEditor(*vista)) return true;
        fila = vista->currentIndex();
      }
    }
    const EntradaAjena* entrada = lista_.Entrada(fila);
    if (entrada == nullptr) return false;
    if (entrada->Carpeta) {
      lista_.Entra(*entrada);
    } else {
      // The row picked, then confirmed as any picked file.
      vista->selectionModel()->select(fila, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      Confirma();
    }
    return true;
  }

 private:
  // A place of the history: the toolkit's folder and the folders entered from it through the list.
  struct Lugar {
    QString Carpeta;
    std::vector<std::string> Dentro;
    bool operator==(const Lugar&) const = default;
  };

  std::vector<QAbstractItemView*> Vistas() const {
    std::vector<QAbstractItemView*> vistas;
    if (auto* lista = dialogo_.findChild<QListView*>(QStringLiteral("listView"))) vistas.push_back(lista);
    if (auto* detalle = dialogo_.findChild<QTreeView*>(QStringLiteral("treeView"))) vistas.push_back(detalle);
    return vistas;
  }
  QLineEdit* CajaNombre() const { return dialogo_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
  // The rows picked in the folder on view. The dialog picks too the row its model holds for a path
  // typed, wherever it is, such as the folder a folder entered through the list is in: that is no
  // row of the list on view.
  QModelIndexList Elegidas() const {
    auto* vista = dialogo_.findChild<QListView*>(QStringLiteral("listView"));
    QModelIndexList filas;
    if (vista == nullptr || vista->selectionModel() == nullptr) return filas;
    for (const QModelIndex& fila : vista->selectionModel()->selectedRows())
      if (fila.parent() == vista->rootIndex()) filas << fila;
    return filas;
  }
  // The entry of this list's own that is the one row picked, if it is one.
  const EntradaAjena* Elegida() const {
    const QModelIndexList filas = Elegidas();
    return filas.size() == 1 ? lista_.Entrada(filas.front()) : nullptr;
  }

  // Enters, one after the other, the folders of this list's own named by `partes` (their bytes).
  void EntraEn(const std::vector<std::string>& partes) {
    for (const std::string& parte : partes) {
      const EntradaAjena* carpeta = lista_.ConBytes(parte);
      if (carpeta == nullptr || !carpeta->Carpeta) return;
      lista_.Entra(*carpeta);
    }
  }

  // Whether the keyboard is in the editor of a name in the list.
  static bool EnElEditor(const QAbstractItemView& vista) {
    const QWidget* foco = QApplication::focusWidget();
    return foco != nullptr && foco != &vista && vista.isAncestorOf(foco);
  }

  // "Nueva carpeta", as the toolkit's own: a folder named as the toolkit names a new one ("Nueva
  // carpeta", "Nueva carpeta2", ...) made in the folder on view, picked, and its name open in an
  // editor for typing over; and its row kept while it is on disk (ListaDeFicheros::Conserva). A
  // reading of the folder made before the new folder and taken in after it (that of a folder just
  // entered, which a busy machine takes in late) took away its row with its name half typed: the
  // editor closed on what was typed so far, and the list took the rest of the keys.
  void NuevaCarpeta() {
    auto* ficheros = qobject_cast<QFileSystemModel*>(lista_.sourceModel());
    auto* lista = dialogo_.findChild<QListView*>(QStringLiteral("listView"));
    auto* detalle = dialogo_.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (ficheros == nullptr || ficheros->isReadOnly() || lista_.Dentro() || lista == nullptr ||
        detalle == nullptr)
      return;
    const QDir carpeta(ficheros->rootPath());
    const QString propuesto = QFileDialog::tr("New Folder");
    QString nombre = propuesto;
    for (qlonglong n = 2; carpeta.exists(nombre); ++n) nombre = propuesto + QString::number(n);
    lista->clearSelection();
    const QModelIndex fuente = ficheros->mkdir(ficheros->index(ficheros->rootPath()), nombre);
    if (!fuente.isValid()) return;
    lista_.Conserva(nombre);
    const QModelIndex fila = lista_.mapFromSource(fuente);
    lista->selectionModel()->select(fila, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    detalle->setCurrentIndex(fila);
    QAbstractItemView* vista =
        dialogo_.viewMode() == QFileDialog::Detail ? static_cast<QAbstractItemView*>(detalle) : lista;
    vista->edit(fila);
  }

  // "Subir" inside a folder entered leaves it, by the mouse or by the space bar.
  bool SubeConBoton(QToolButton& subir, const QEvent& evento) {
    if (!lista_.Dentro()) return false;
    const bool raton = evento.type() == QEvent::MouseButtonRelease &&
                       static_cast<const QMouseEvent&>(evento).button() == Qt::LeftButton &&
                       subir.rect().contains(static_cast<const QMouseEvent&>(evento).position().toPoint());
    const bool tecla = (evento.type() == QEvent::KeyPress || evento.type() == QEvent::KeyRelease) &&
                       static_cast<const QKeyEvent&>(evento).key() == Qt::Key_Space;
    if (!raton && !tecla) return false;
    subir.setDown(false);
    if (evento.type() != QEvent::KeyPress) lista_.Sube();
    return true;
  }

  // A file of this list's own picked: its name in the name box, as the dialog puts there the name of
  // a file of its model picked (a folder's is not put there: the name box keeps what it held). The
  // dialog would then pick the row its model lists under that name too, another entry where two read
  // alike: it is not told.
  void Seleccion() {
    QLineEdit* nombre = CajaNombre();
    if (nombre == nullptr || nombre->hasFocus()) return;
    const EntradaAjena* entrada = Elegida();
    if (entrada == nullptr || entrada->Carpeta) return;
    const QSignalBlocker callada(nombre);
    nombre->setText(entrada->Nombre);
  }
  // A folder of this list's own picked: the button that confirms as the dialog sets it for a folder
  // of its model, which it enters: on, and named "Abrir" in "Guardar" too. The dialog, which finds no
  // such folder on disk, would take it for a new file's name ("Guardar"), or for no file at all,
  // the button off, where it asks for an existing file. Run after the dialog's own update, on a
  // change of the row picked and of the current row.
  void BotonDeCarpeta() {
    const EntradaAjena* entrada = Elegida();
    if (entrada == nullptr || !entrada->Carpeta) return;
    auto* botones = dialogo_.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* boton = botones == nullptr ? nullptr
                                            : botones->button(dialogo_.acceptMode() == QFileDialog::AcceptOpen
                                                                  ? QDialogButtonBox::Open
                                                                  : QDialogButtonBox::Save);
    if (boton == nullptr) return;
    boton->setEnabled(true);
    boton->setText(QFileDialog::tr("&Open"));
  }

  // The path typed in the name box as the disk would hold it: from the folder on view, the folders
  // entered included, unless it starts at the top or at the home folder ("~").
  std::string RutaTecleada(const QString& texto) const {
    QString ruta = texto;
    if (ruta == QLatin1String("~") || ruta.startsWith(QLatin1String("~/")))
      ruta = QDir::homePath() + ruta.mid(1);
    if (ruta.startsWith(QLatin1Char('/'))) return ruta.toStdString();
    const std::string aqui = lista_.RutaDentro();
    return aqui.empty() ? std::string() : aqui + ruta.toStdString();
  }

  // Shows the folder `ruta` (as the disk holds it): the toolkit goes as far as its parts are UTF-8,
  // the list enters the rest. One step of the history.
  void Navega(const std::string& ruta) {
    std::filesystem::path alcanzable = "/";
    std::vector<std::string> resto;
    for (const std::filesystem::path& parte :
         std::filesystem::path(ruta).lexically_normal().relative_path()) {
      if (parte.empty()) continue;  // after a final "/"
      if (resto.empty() && EsUtf8(parte.string()))
        alcanzable /= parte;
      else
        resto.push_back(parte.string());
    }
    Muestra(QString::fromStdString(alcanzable.string()), resto);
    Anota();
  }
  // Shows the toolkit's folder `carpeta` and, from it, the folders of this list's own named by
  // `dentro` (their bytes): one move, whatever its steps, for the history.
  void Muestra(const QString& carpeta, const std::vector<std::string>& dentro) {
    navegando_ = true;
    lista_.Sal();
    dialogo_.setDirectory(carpeta);
    EntraEn(dentro);
    navegando_ = false;
  }

  // The history: the place now on view, recorded unless it is the one the history is at.
  Lugar Aqui() const {
    const auto* ficheros = qobject_cast<const QFileSystemModel*>(lista_.sourceModel());
    return {ficheros != nullptr ? ficheros->rootPath() : QString(), lista_.BytesDentro()};
  }
  void Anota() {
    if (navegando_) return;
    const Lugar aqui = Aqui();
    if (historia_.empty() || historia_[enHistoria_] != aqui) {
      if (!historia_.empty()) historia_.resize(enHistoria_ + 1);
      historia_.push_back(aqui);
      enHistoria_ = historia_.size() - 1;
    }
    PonBotones();
  }
  void Ve(int paso) {
    const long destino = static_cast<long>(enHistoria_) + paso;
    if (destino < 0 || destino >= static_cast<long>(historia_.size())) return;
    enHistoria_ = static_cast<size_t>(destino);
    const Lugar lugar = historia_[enHistoria_];
    Muestra(lugar.Carpeta, lugar.Dentro);
    PonBotones();
  }
  void PonBotones() {
    if (auto* atras = dialogo_.findChild<QToolButton*>(QStringLiteral("backButton")))
      atras->setEnabled(enHistoria_ > 0);
    if (auto* adelante = dialogo_.findChild<QToolButton*>(QStringLiteral("forwardButton")))
      adelante->setEnabled(enHistoria_ + 1 < historia_.size());
  }

  // The dialog's confirmation. As the dialog itself, it takes the row picked before the name box: a
  // folder of this list's own is entered, a file of it confirmed. With no row picked, a path typed
  // that names a folder is entered wherever it is; inside a folder entered, a name typed without a
  // folder is that folder's.
  void Confirma() {
    QLineEdit* caja = CajaNombre();
    const QModelIndexList filas = Elegidas();
    if (const EntradaAjena* entrada = Elegida(); entrada != nullptr && entrada->Carpeta) {
      // As the dialog's confirmation of a folder of its model: the name box keeps a name typed, but
      // where the dialog asks for existing files.
      const QFileDialog::FileMode modo = dialogo_.fileMode();
      if (caja != nullptr && (modo == QFileDialog::ExistingFile || modo == QFileDialog::ExistingFiles))
        caja->clear();
      lista_.Entra(*entrada);
      return;
    }
    const QString texto = caja != nullptr ? caja->text() : QString();
    if (filas.isEmpty() && !texto.isEmpty() && !texto.contains(QLatin1Char('"'))) {
      bool carpeta = false;
      const Grafia enDisco = GrafiaEnDisco(RutaTecleada(texto), EntradaEnDisco::Carpeta, &carpeta);
      if (carpeta) {
        // The list of completions the typing opened goes with the path.
        if (QCompleter* completa = caja->completer(); completa != nullptr && completa->popup() != nullptr)
          completa->popup()->hide();
        caja->clear();
        Navega(enDisco.Bytes);
        return;
      }
    }
    if (lista_.Dentro() && filas.isEmpty()) {
      if (texto.isEmpty()) return;  // the folder entered itself is no file
      if (texto != confirmado_ && !texto.startsWith(QLatin1Char('/')) &&
          !texto.startsWith(QLatin1Char('~'))) {
        confirmado_ = lista_.RelativaDentro() + texto;
        caja->setText(confirmado_);
      }
    }
    if (!AceptaReemplazar()) return;
    static_cast<QDialog&>(dialogo_).accept();  // the file dialog's own confirmation
  }

  // A save dialog asks before it replaces a file, unless told not to; it asks only about the files
  // its model sees. One it does not see (named in Windows-1252, or in a folder so named), which the
  // dialog gives as the disk holds it, is asked about here in the same words, and a "No" leaves the
  // dialog open, as the toolkit's does.
  bool AceptaReemplazar() const {
    if (dialogo_.acceptMode() != QFileDialog::AcceptSave ||
        dialogo_.testOption(QFileDialog::DontConfirmOverwrite))
      return true;
    const QStringList elegidos = dialogo_.selectedFiles();
    if (elegidos.isEmpty()) return true;
    const QFileInfo texto(QFileInfo(elegidos.front()).absoluteFilePath());
    if (texto.exists()) return true;  // the toolkit's own: it asks itself
    const std::string enDisco = EnDisco(texto.absoluteFilePath());
    struct stat datos {};
    if (::stat(enDisco.c_str(), &datos) != 0 || S_ISDIR(datos.st_mode)) return true;
    const std::string nombre = LenientUtf8(enDisco.substr(enDisco.rfind('/') + 1));
    return MessageBox("El fichero " + nombre + " ya existe.\n¿Desea reemplazarlo?",
                      dialogo_.windowTitle().toStdString(), MB_YESNO | MB_ICONWARNING) == IDYES;
  }

  // The views on the folder now on view, and the folder box naming it; when it is the same folder
  // (`nueva` false), the views that lost it, and the folder box, which the toolkit writes again from
  // its model's folder when the model changes.
  void MuestraCarpeta(bool nueva) {
    const QModelIndex raiz = lista_.Raiz();
    for (QAbstractItemView* vista : Vistas()) {
      if (!nueva && vista->rootIndex() == raiz) continue;
      if (nueva && vista->selectionModel() != nullptr) vista->selectionModel()->clear();
      vista->setRootIndex(raiz);
    }
    auto* carpeta = dialogo_.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    auto* nuevaCarpeta = dialogo_.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    if (lista_.Dentro()) {
      if (!fuera_) {
        fuera_ = true;
        textoFuera_ = carpeta != nullptr ? carpeta->currentText() : QString();
        nuevaFuera_ = nuevaCarpeta != nullptr && nuevaCarpeta->isEnabled();
      }
      if (carpeta != nullptr && carpeta->currentIndex() >= 0 &&
          carpeta->currentText() != lista_.TextoDentroALaVista()) {
        carpeta->setItemText(carpeta->currentIndex(), lista_.TextoDentroALaVista());
        carpeta->setToolTip(lista_.TextoDentroALaVista());
      }
      // A new folder would go into the toolkit's folder, not into this one.
      if (nuevaCarpeta != nullptr) nuevaCarpeta->setEnabled(false);
    } else if (fuera_) {
      fuera_ = false;
      if (carpeta != nullptr && carpeta->currentIndex() >= 0 && carpeta->currentText() == anterior_) {
        carpeta->setItemText(carpeta->currentIndex(), textoFuera_);
        carpeta->setToolTip(textoFuera_);
      }
      if (nuevaCarpeta != nullptr) nuevaCarpeta->setEnabled(nuevaFuera_);
    }
    anterior_ = lista_.Dentro() ? lista_.TextoDentroALaVista() : QString();
  }

  QFileDialog& dialogo_;
  ListaDeFicheros& lista_;
  QString confirmado_;  // the name box as the last confirmation inside a folder entered left it
  bool fuera_ = false;  // inside a folder entered: the folder box and "Nueva carpeta" as they were
  QString textoFuera_;
  bool nuevaFuera_ = false;
  QString anterior_;             // the folder box's text as MuestraCarpeta last set it
  std::vector<Lugar> historia_;  // the places shown, oldest first
  size_t enHistoria_ = 0;        // the one on view
  bool navegando_ = false;       // a move of several steps under way: recorded once, at its end
};

}  // namespace

void ListaConNombresAjenos(QFileDialog& dialogo, const std::string& carpeta) {
  // A folder with a part the toolkit cannot spell: the dialog goes as far as it can, and the rest
  // is entered through the list.
  std::vector<std::string> resto;
  if (!carpeta.empty()) {
    const std::string enDisco = CarpetaEnDisco(carpeta);
    std::string alcanzable;
    size_t inicio = 0;
    bool fuera = false;
    while (inicio <= enDisco.size()) {
      size_t barra = enDisco.find('/', inicio);
      if (barra == std::string::npos) barra = enDisco.size();
      const std::string parte = enDisco.substr(inicio, barra - inicio);
      if (!fuera && !EsUtf8(parte)) fuera = true;
      if (fuera) {
        if (!parte.empty()) resto.push_back(parte);
      } else {
        alcanzable += parte + (barra < enDisco.size() ? "/" : "");
      }
      inicio = barra + 1;
    }
    if (!resto.empty()) dialogo.setDirectory(QFile::decodeName(QByteArray::fromStdString(alcanzable)));
  }
  auto* lista = new ListaDeFicheros(&dialogo);
  dialogo.setProxyModel(lista);
  auto* eleccion = new EleccionAjenos(dialogo, *lista);
  eleccion->Empieza(resto);
}

std::string FicheroElegidoEnDisco(const QFileDialog& dialogo) {
  const QStringList elegidos = dialogo.selectedFiles();
  if (elegidos.isEmpty()) return {};
  const QString texto = QFileInfo(elegidos.front()).absoluteFilePath();
  for (QObject* hijo : dialogo.children())
    if (const auto* eleccion = dynamic_cast<const EleccionAjenos*>(hijo)) return eleccion->EnDisco(texto);
  return QFile::encodeName(texto).toStdString();
}
