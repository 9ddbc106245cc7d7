// Saving a project; see GuardarProyecto.h.
#include "core/project/GuardarProyecto.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/MarcaGuardado.h"
#include "core/project/ParProyecto.h"

namespace {

constexpr const char* kExtension = ".txt";

// The box of a failed save. Files are named with the file behind a link, the one the save writes;
// without `fichero` when the reason names the files itself.
ResultadoGuardado Falla(const std::string& fichero, const std::string& motivo,
                        const char* titulo = "No se ha guardado el proyecto.") {
  ResultadoGuardado r;
  r.Estado = EstadoGuardado::Fallido;
  r.Mensaje = std::string(titulo) + "\n\n" +
              (fichero.empty() ? "" : "Fichero: " + NamedWithLink(fichero) + "\n") + motivo;
  MessageBox(r.Mensaje, "Atención", MB_OK | MB_ICONERROR);
  return r;
}

// A failure before any file of the save replaced its old one.
constexpr const char* kNadaCambiado = "\n\nLos ficheros del proyecto siguen como estaban antes de guardar.";
// The way out of a failure that lasts (a file or folder the user may not write, a full disk).
constexpr const char* kOtroNombre = "Guárdelo con otro nombre o en otra carpeta.";
constexpr const char* kQuiteProteccion =
    "Si quiere guardarlo con este nombre, quite antes la protección contra escritura; si no, guárdelo con "
    "otro nombre o en otra carpeta.";

// A failure of a file's write before any rename: nothing changed, and the way out.
ResultadoGuardado FallaSinCambios(const std::string& fichero, const AtomicTextFile& escrito) {
  return Falla(fichero, escrito.Error() + kNadaCambiado + " " +
                            (escrito.Refused() == Refusal::ReadOnly ? kQuiteProteccion : kOtroNombre));
}

// A failure once some files of the save have replaced their old ones: which file failed and why,
// and which files on the disk are now from this save and which are still from an earlier one.
ResultadoGuardado FallaAMedias(const std::string& fichero, const std::string& motivo,
                               const std::vector<std::string>& guardados) {
  if (guardados.empty()) return Falla(fichero, motivo + kNadaCambiado);
  std::string nuevos;
  for (const std::string& g : guardados) nuevos += "\n" + NamedWithLink(g);
  return Falla(fichero,
               motivo + "\n\nEstos ficheros ya son de este guardado:" + nuevos + "\nEl fichero " +
                   NamedWithLink(fichero) +
                   " sigue siendo de un guardado anterior, así que el proyecto no se abrirá como está ahora "
                   "en pantalla. Vuelva a guardarlo cuando se haya resuelto el problema, o guárdelo con otro "
                   "nombre o en otra carpeta.",
               "El proyecto se ha guardado solo a medias.");
}

// The files of the save that it may not replace, or remove (an earlier save's companion of a
// project that no longer has an improved building): read-only files, other users' files the user
// may not write, pipes or devices, other users' files in a shared folder. All are said in one box
// before anything changes, so that the save never stops between its renames for a reason it could
// see before the first. The failed save's result when there are such files.
std::optional<ResultadoGuardado> NoReemplazables(const std::vector<std::string>& reemplaza,
                                                 const std::string& borra) {
  std::string negados;
  // The protection is the way out only when it is all that stops the save: the user's own.
  bool soloLectura = true;
  const auto mira = [&](const std::string& ruta, const std::string& que) {
    std::string motivo;
    const Refusal negado = RefusalToReplace(ruta, motivo);
    if (negado == Refusal::None) return;
    soloLectura = soloLectura && negado == Refusal::ReadOnly;
    negados += (negados.empty() ? "" : "\n") + que + ": " + motivo + ".";
  };
  for (const std::string& ruta : reemplaza) mira(ruta, "No se puede guardar en " + NamedWithLink(ruta));
  if (!borra.empty())
    mira(borra, "No se puede borrar " + NamedWithLink(borra) +
                    ", que tiene el edificio mejorado de un guardado anterior y el proyecto ya no lo tiene");
  if (negados.empty()) return std::nullopt;
  return Falla("", negados + kNadaCambiado + " " + (soloLectura ? kQuiteProteccion : kOtroNombre));
}

// One file to write: its bytes made, its temporary file open.
struct Pendiente {
  std::string Ruta;
  std::string Bytes;
  AtomicTextFile Fichero;
};

ResultadoGuardado Cancelado() {
  ResultadoGuardado r;
  r.Estado = EstadoGuardado::Cancelado;
  return r;
}

// Texts the file cannot hold as typed: the user says whether to save them with "?" instead.
bool AceptaTextosAlterados(const std::vector<std::pair<std::string, TextoAlterado>>& alterados) {
  if (alterados.empty()) return true;
  constexpr size_t kMaximo = 12;
  std::string lista;
  for (size_t i = 0; i < alterados.size() && i < kMaximo; ++i) {
    const auto& [edificio, t] = alterados[i];
    lista += "- " + t.Campo + " (" + edificio + "): \"" + t.Valor + "\"\n";
  }
  if (alterados.size() > kMaximo)
    lista += "... y " + std::to_string(alterados.size() - kMaximo) + " textos más.\n";
  return MessageBox(
             "Estos textos tienen caracteres que el fichero del proyecto no puede guardar; se "
             "guardarán con \"?\" en lugar de esos caracteres:\n\n" +
                 lista + "\n¿Quiere guardar el proyecto así?",
             "Atención", MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

// Files that changed on the disk since this program read or wrote them: the user says whether
// to replace them.
bool AceptaReemplazarCambiados(const std::vector<std::unique_ptr<Pendiente>>& pendientes) {
  std::string cambiados;
  for (const auto& p : pendientes) {
    const std::string recordado = ContenidoRecordado(p->Ruta);
    if (recordado.empty() || !FileExists(p->Ruta)) continue;
    if (FileFingerprint(p->Ruta) != recordado) cambiados += p->Ruta + "\n";
  }
  if (cambiados.empty()) return true;
  return MessageBox(
             "El fichero ha cambiado en el disco desde que este programa lo abrió o lo guardó "
             "(quizá lo ha guardado otro programa u otra ventana de TALVO):\n\n" +
                 cambiados + "\nSi guarda, esos cambios se perderán. ¿Quiere reemplazarlo con este proyecto?",
             "Atención", MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

}  // namespace

std::string RaizProyecto(const std::string& nombreElegido) {
  if (!nombreElegido.ends_with(kExtension)) return nombreElegido;
  return nombreElegido.substr(0, nombreElegido.size() - std::string_view(kExtension).size());
}

std::string CarpetaDe(const std::string& ruta) {
  const size_t barra = ruta.find_last_of("/\\");
  return barra == std::string::npos ? "" : ruta.substr(0, barra);
}

void SeleccionaTrasGuardar(GestorEdifActivo& gestor) {
  if (gestor.m_nuevo != nullptr && gestor.m_activo == gestor.m_nuevo) {
    gestor.SelectNuevo();
  } else {
    gestor.SelectViejo();
  }
}

ResultadoGuardado GuardaProyecto(GestorEdifActivo& gestor, const std::string& nombreElegido,
                                 const TDate& fecha) {
  // Whatever happens, the building shown before is shown again (nothing here changes which).
  struct Restaura {
    GestorEdifActivo& g;
    ~Restaura() { SeleccionaTrasGuardar(g); }
  } restaura{gestor};

  const std::string base = RaizProyecto(nombreElegido) + kExtension;
  // The improved building goes where the open looks for it.
  const std::string companero = CompaneroProyecto(base);
  std::vector<std::unique_ptr<Pendiente>> pendientes;
  std::vector<std::pair<std::string, TextoAlterado>> alterados;
  auto prepara = [&pendientes, &alterados](const Edificio& edificio, const std::string& ruta, const TDate& f,
                                           const char* nombre) {
    auto p = std::make_unique<Pendiente>();
    p->Ruta = ruta;
    std::vector<TextoAlterado> suyos;
    p->Bytes = EscribeProyecto(edificio, f, &suyos);
    for (TextoAlterado& t : suyos) alterados.emplace_back(nombre, std::move(t));
    pendientes.push_back(std::move(p));
  };
  std::string rutaActual = base;
  try {
    if (gestor.m_viejo == nullptr) return Falla(rutaActual, "No hay ningún edificio que guardar.");
    prepara(*gestor.m_viejo, rutaActual, fecha, gestor.m_nuevo != nullptr ? "edificio base" : "edificio");
    rutaActual = companero;
    if (gestor.m_nuevo != nullptr) prepara(*gestor.m_nuevo, rutaActual, fecha, "edificio mejorado");
  } catch (const std::exception& e) {
    return Falla(rutaActual, e.what());
  }
  std::vector<std::string> reemplaza;
  for (const auto& p : pendientes) reemplaza.push_back(p->Ruta);
  // The companion this save removes (see below) is looked at as a file it replaces.
  const std::string borra = gestor.m_nuevo == nullptr && FileExists(companero) ? companero : "";
  if (auto negado = NoReemplazables(reemplaza, borra)) return *negado;
  // Both files end with the mark of this save, so that the open tells them from another save's. The
  // base file's, when the project has an improved building, says what this save replaces at the
  // companion's name (ReemplazadoEn): looked at now, and again once the folders are held.
  const bool conMejorado = pendientes.size() > 1;
  std::string cuerpoBase = pendientes[0]->Bytes;
  const std::string id = IdGuardado(cuerpoBase, conMejorado ? &pendientes[1]->Bytes : nullptr);
  Reemplazado sobre;
  if (conMejorado) {
    sobre = ReemplazadoEn(companero);
    pendientes[0]->Bytes = ConMarcaBase(cuerpoBase, id, sobre);
    pendientes[1]->Bytes = ConMarcaMejorado(pendientes[1]->Bytes, id);
  } else {
    pendientes[0]->Bytes = ConMarca(cuerpoBase, id, PapelGuardado::BaseSinMejorado);
  }
  if (!AceptaTextosAlterados(alterados) || !AceptaReemplazarCambiados(pendientes)) return Cancelado();

  // Every file is written whole to its temporary file and synced to the disk before any replaces
  // its old one: a save cut short before the renames leaves the project as the last save left it.
  const auto escribe = [&base, &pendientes](Pendiente& p) {
    // An improved building saved for the first time is kept as the user keeps the base file (a
    // project kept private stays private whole).
    const std::string permisosDe = &p == pendientes.front().get() ? "" : base;
    if (!p.Fichero.Open(p.Ruta, permisosDe)) return false;
    p.Fichero.WriteRaw(p.Bytes);
    return p.Fichero.Sync();
  };
  for (auto& p : pendientes)
    if (!escribe(*p)) return FallaSinCambios(p->Ruta, p->Fichero);
  // The renames follow each other, with both names held against other saves and opens, so that no
  // other save's rename comes between them and no open reads one file before them and one after.
  FolderLock proyecto;
  std::string ocupado;
  if (!proyecto.Lock({base, companero}, FolderLock::Mode::Exclusive, ocupado))
    return Falla(base, ocupado + kNadaCambiado);
  if (conMejorado) {
    // What stands at the companion's name now that no other save can put anything there before
    // this one's rename is the file this save replaces: should the save be cut between its
    // renames, the open finishes it over that file alone, and keeps whatever else it finds there.
    // Another program changed it while the files were written: the base file is written again.
    if (const Reemplazado ahora = ReemplazadoEn(companero); ahora != sobre) {
      Pendiente& b = *pendientes.front();
      b.Fichero.Abandon();
      b.Bytes = ConMarcaBase(cuerpoBase, id, ahora);
      if (!escribe(b)) {
        proyecto.Unlock();
        return FallaSinCambios(b.Ruta, b.Fichero);
      }
    }
  }
  ResultadoGuardado r;
  // The files on the disk that are this save's, as the program wrote them.
  const auto recuerda = [&r, &pendientes] {
    for (size_t i = 0; i < r.Ficheros.size(); ++i)
      RecuerdaContenido(pendientes[i]->Ruta, BytesFingerprint(pendientes[i]->Bytes));
  };
  for (auto& p : pendientes) {
    if (!p->Fichero.Replace()) {
      recuerda();
      proyecto.Unlock();  // the message waits for the user: other saves and opens need not
      return FallaAMedias(p->Ruta, p->Fichero.Error(), r.Ficheros);
    }
    r.Ficheros.push_back(p->Ruta);
  }
  recuerda();
  // A companion of an earlier save would come back as an improved building that the project no
  // longer has. Through a link, the file the link leads to goes, as a save would have replaced it.
  if (gestor.m_nuevo == nullptr && FileExists(companero) && !DeleteFile(FileBehindLinks(companero))) {
    proyecto.Unlock();
    return FallaAMedias(
        companero,
        "El proyecto ya no tiene edificio mejorado, pero no se ha podido borrar este fichero, "
        "que lo tenía; al abrir el proyecto volvería a aparecer.",
        r.Ficheros);
  }
  // Saves of this project that were cut short left their temporary files behind. They go once
  // this save has replaced both files, while the folders are still held: until then, one may be
  // what finishes a cut save, and no other save or open decides on them at the same time. None
  // that holds whole a building no file holds goes (QuitaTemporalesDelProyecto): the improved
  // building of a cut save whose base file this save has just replaced is put beside the project
  // under a name of its own, and the user is told where.
  const MejoradosApartados apartados = QuitaTemporalesDelProyecto(base, companero);
  proyecto.Unlock();
  SyncFolders({base, companero});
  if (!apartados.Vacio())
    MessageBox("El proyecto se ha guardado.\n\n" + AvisoApartados(apartados),
               apartados.Conservados.empty() ? "Aclaración" : "Atención",
               MB_OK | (apartados.Conservados.empty() ? MB_ICONINFORMATION : MB_ICONWARNING));
  r.Estado = EstadoGuardado::Guardado;
  r.Carpeta = CarpetaDe(nombreElegido);
  gestor.RutaProyecto = base;
  return r;
}

ResultadoGuardado GuardaProyectoBateria(const GestorEdifActivo& gestor, const std::string& ficheroProyecto,
                                        const TDate& fecha) {
  const std::string ruta = ficheroProyecto + "a" + kExtension;
  if (gestor.m_activo == nullptr) return Falla(ruta, "No hay ningún edificio que guardar.");
  std::string bytes;
  try {
    bytes = EscribeProyecto(*gestor.m_activo, fecha);
  } catch (const std::exception& e) {
    return Falla(ruta, e.what());
  }
  // A project of one building, as its mark says: no companion beside it is of this save.
  MarcaPar(bytes, nullptr);
  AtomicTextFile fichero;
  if (!fichero.Open(ruta)) return Falla(ruta, fichero.Error());
  fichero.WriteRaw(bytes);
  if (!fichero.Commit()) return Falla(ruta, fichero.Error());
  ResultadoGuardado r;
  r.Estado = EstadoGuardado::Guardado;
  r.Ficheros.push_back(ruta);
  return r;
}
