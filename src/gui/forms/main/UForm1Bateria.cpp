// The batch calculation: a list of projects calculated one after the other without a person at
// the screen (work modes "Bateria (todo) Nuevo" and "Bateria (todo) Existente", button "Bateria").
//
// The list "bateria.txt" is read from the current folder (the program folder), no larger than a
// project and never from a pipe (ReadFileBytes): its first line is the folder of the projects,
// each later line a project file of it, or names separated by blanks (LeeListaBateria, which also
// finds a name whichever of UTF-8 and Windows-1252 the list and the file name are in). A first
// line that names no folder stops the run before anything is written. Each file is read
// alone and rated as the one building it holds, whatever lies beside it: a base file gives its
// base building even when the project's improved building ("_M" file) lies beside it, and the
// improved building is rated when its own "_M" file is listed, under that name. For each project
// the folder's "bateria.out" gets five lines (title, demands and emissions, rating, the
// reference building's demands, 36 hyphens; the title, the reason and the hyphens for a project
// file that does not exist or cannot be read, or a building that cannot be rated) and the hourly
// file, the folder's "H" + the project file's own name, one block per zone (zone index, header,
// 8760 rows of heating and cooling demand in W). The summary is Windows-1252 like the program's
// other files, names included (a character the code page lacks is written "?"); the hourly file is
// named as the project file is on disk. The hours are the run's: a project that was not
// calculated (a file that does not exist or cannot be read, a building without its measures or
// hot-water service) leaves no hourly file, nor one whose run gave no valid demand. A building
// calculated but refused by its rating alone (no reference values, a service's CO2 not valid)
// keeps its hours: they need no rating (Calificable.h, MotivoSinSeriesHorarias).
//
// The batch writes, replaces and removes only its own files (SitioHorarioBateria,
// SitioResumenBateria): an hourly file's name held by anything else (a project, a folder, a link
// to either) is left as it is and the project's block says that its hours were not written and
// why; a "bateria.out" that is not a batch summary stops the run before it starts. A name that is
// a link to a batch's file (or to no file yet) is written through: the file it leads to gets the
// results, the link stays. An hourly file is written whole into a temporary file and then put in
// place, so a run cut short leaves the old one.
//
// Nobody answers a box during the run: what the program would tell the user while it opens and
// calculates a project goes into the summary instead, one line per message before the project's
// hyphens. A project that does not exist or cannot be read gets its title, the reason and the
// hyphens; the project open before stays, and the run goes on with the next name.
//
// A run over a list of projects first asks, as "Abrir" does, whether to save typed changes of the
// open project, which the run replaces. The open then takes each project of the list without a
// dialog, and replaces the open project without asking, only while the run is under way
// (Programa::BateriaEnCurso, which the run alone sets):
// the batch work modes by themselves do not make it, so after a run, and before the first one,
// "Abrir" and "Guardar" ask for their file and the question before dropping typed changes comes,
// whatever kind of building is opened. Whatever happens the run ends with that state and the two
// batch flags cleared; the base building of the last project read is left active and shown (its
// reference building is dropped), always with its calculation object, and with the tabs of its
// building kind, as every open leaves them (AbreProyecto gives the kind of the building read). Before
// the final "Bateria Terminada" one box lists the files that could not be written and, apart, the
// files the run left as they were on purpose (a certifier's file under an hourly file's name), each
// with why, as the summary says it: those are no failure. "Bateria Terminada" also says how many
// projects were not found or could not be read, so that a run that lost some does not pass for a
// whole one; when the summary, which says which, could not be written, it names them itself.
#include <filesystem>
#include <map>
#include <sstream>

#include "core/engine/Calificable.h"
#include "core/engine/Salidas.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"

namespace {

const char* const kTituloBateria = "Bateria de calculo";

// Sets the batch flags while it lives, and from Empieza marks the run as under way; clears both
// when the run ends, however it ends.
class FlagsBateria {
 public:
  explicit FlagsBateria(TForm1& form) : form_(form) { Pon(); }
  ~FlagsBateria() {
    form_.ModoBateriaNuevo = 0;
    form_.ModoBateriaExistente = 0;
    Programa::Actual().BateriaEnCurso = false;
  }
  FlagsBateria(const FlagsBateria&) = delete;
  FlagsBateria& operator=(const FlagsBateria&) = delete;

  // Sets them again: a change of the building kind derives every work-mode flag anew.
  void Pon() {
    form_.ModoBateriaNuevo = 1;
    form_.ModoBateriaExistente = 1;
  }
  // From here on the open and save take the list's files without asking.
  void Empieza() { Programa::Actual().BateriaEnCurso = true; }

 private:
  TForm1& form_;
};

// While it lives, the boxes the run would show are kept instead, each answered with its default
// button.
class AvisosDeLaBateria {
 public:
  AvisosDeLaBateria() {
    previo_ = SetMessageBoxHandler([this](const std::string& texto, const std::string&, int flags) {
      textos_.push_back(texto);
      return DefaultButton(flags);
    });
  }
  ~AvisosDeLaBateria() { SetMessageBoxHandler(std::move(previo_)); }
  AvisosDeLaBateria(const AvisosDeLaBateria&) = delete;
  AvisosDeLaBateria& operator=(const AvisosDeLaBateria&) = delete;

  // The messages kept since the last call, each on one line; the reader's remark that the open
  // project did not change is left out, since the run is not about the open project.
  std::vector<std::string> Lineas() {
    std::vector<std::string> lineas;
    for (const std::string& texto : textos_) {
      std::string linea;
      std::istringstream partes(texto);
      std::string parte;
      while (std::getline(partes, parte)) {
        while (!parte.empty() && (parte.back() == ' ' || parte.back() == '\r')) parte.pop_back();
        if (parte.empty() || parte == "El proyecto que estaba abierto no ha cambiado.") continue;
        if (!linea.empty()) linea += linea.back() == '.' || linea.back() == ':' ? " " : ". ";
        linea += parte;
      }
      if (!linea.empty()) lineas.push_back(linea);
    }
    textos_.clear();
    return lineas;
  }

 private:
  MessageBoxHandler previo_;
  std::vector<std::string> textos_;
};

// The result files a run did not write: those it could not write, and those it left as they were
// on purpose, each with why ("<file>: <reason>.").
struct FicherosNoEscritos {
  std::vector<std::string> Fallidos;
  std::vector<std::string> Dejados;
};

// The hourly block of one zone: heating and cooling demand of each hour in W (the series hold
// kWh per hour after a run).
void EscribeHorasRecinto(AtomicTextFile& horas, int indice, const Recinto& zona) {
  std::string bloque = LineaRecintoHorasBateria(indice) + "\r\n" + kCabeceraHorasBateria + "\r\n";
  bloque.reserve(8760 * 24);
  for (int h = 1; h <= 8760; ++h) {
    const float calor = zona.DemandaCalefaccion[h] * 1000.0f;
    const float frio = zona.DemandaRefrigeracion[h] * 1000.0f;
    bloque += TextoFlujo(calor) + " ; " + TextoFlujo(frio) + " ; \r\n";
  }
  horas.WriteRaw(bloque);
}

// The hourly files of one run. A project's hourly file is "H" + the project file's own name, in
// the list's folder whatever folder the name reaches into; the run writes it only where nothing
// stands or a batch's own file does (SitioHorarioBateria), whole or not at all, and never over one
// it wrote for another project file of the same name.
class HorariosBateria {
 public:
  explicit HorariosBateria(const ListaBateria& lista) : lista_(lista) {}

  // Writes the hours of `edificio`, read from the project's file; the reason (a line of the summary)
  // when they were not written, with the file added to `noEscritos`: to its files left on purpose,
  // with the reason, or to those that could not be written.
  std::string Escribe(const ProyectoBateria& proyecto, const Edificio& edificio,
                      FicherosNoEscritos& noEscritos) {
    const Destino destino = DestinoDe(proyecto);
    if (destino.Ruta.empty()) return "";
    // A run cut short while it wrote this file left its hidden temporary file behind.
    RemoveStaleTemporaries(destino.Ruta, EsInicioHorarioBateria);
    const auto noEscrito = [&](const AtomicTextFile& horas) {
      noEscritos.Fallidos.push_back(destino.Texto + ": " + horas.Reason() + ".");
      return "No se ha escrito el fichero horario " + destino.Texto + ": " + horas.Error() + ".";
    };
    const auto dejado = [&](const std::string& motivo, const std::string& enElResumen) {
      noEscritos.Dejados.push_back(destino.Texto + ": " + motivo + ".");
      return "No se ha escrito el fichero horario " + destino.Texto + ": " + motivo + enElResumen + ".";
    };
    const auto escrito = escritos_.find(destino.Ruta);
    if (escrito != escritos_.end() && escrito->second != Clave(proyecto.Ruta))
      return dejado("esta misma batería ha escrito en él las horas de otro proyecto del mismo nombre", "");
    const SitioBateria sitio = SitioHorarioBateria(destino.Ruta);
    if (sitio.Ocupante == OcupanteBateria::Ajeno) return dejado(sitio.Motivo, "; se deja como está");
    AtomicTextFile horas;
    if (horas.Open(destino.Ruta)) {
      for (int i = 0; i < edificio.GetNumRecintos(); ++i)
        EscribeHorasRecinto(horas, i, *edificio.GetRecinto(i));
      if (horas.Commit()) {
        escritos_[destino.Ruta] = Clave(proyecto.Ruta);
        return "";
      }
    }
    return noEscrito(horas);
  }

  // A project without hours keeps no hourly file of an earlier run: removed when it is a batch's
  // own and this run did not write it.
  void Quita(const ProyectoBateria& proyecto) {
    const Destino destino = DestinoDe(proyecto);
    if (destino.Ruta.empty() || escritos_.contains(destino.Ruta)) return;
    // Through a link, the file it leads to goes and the link stays, as a run would have written it.
    if (SitioHorarioBateria(destino.Ruta).Ocupante == OcupanteBateria::DeLaBateria)
      DeleteFile(FileBehindLinks(destino.Ruta));
  }

 private:
  struct Destino {
    std::string Ruta;   // the path, as the file system holds it
    std::string Texto;  // the same as text, for the messages
  };
  Destino DestinoDe(const ProyectoBateria& proyecto) const {
    const std::string propio = std::filesystem::path(proyecto.Ruta).filename().string();
    if (propio.empty() || propio == "." || propio == "..") return {};
    return {lista_.Carpeta + "H" + propio,
            lista_.Prefijo + "H" + std::filesystem::path(proyecto.Nombre).filename().string()};
  }
  // One key for one project file however the list wrote its path.
  static std::string Clave(const std::string& ruta) {
    std::error_code error;
    const std::filesystem::path canonica = std::filesystem::weakly_canonical(ruta, error);
    return error ? ruta : canonica.string();
  }

  const ListaBateria& lista_;
  std::map<std::string, std::string> escritos_;  // hourly file -> the project file it holds
};

// The box before the closing message, when some result file was not written: those that could
// not be written, then those left as they were on purpose, each with why. Empty when there are none.
std::string MensajeNoEscritos(const FicherosNoEscritos& noEscritos) {
  std::string texto;
  if (!noEscritos.Fallidos.empty()) {
    texto = "No se pudieron escribir estos ficheros de resultados:";
    for (const std::string& ruta : noEscritos.Fallidos) texto += "\n" + ruta;
  }
  if (!noEscritos.Dejados.empty()) {
    if (!texto.empty()) texto += "\n\n";
    texto +=
        "La batería ha dejado como estaban estos ficheros, sin escribir en ellos las horas de sus proyectos:";
    for (const std::string& linea : noEscritos.Dejados) texto += "\n" + linea;
  }
  return texto;
}

// The closing message: "Bateria Terminada" and, when some project was not rated for want of its
// file, how many were not found and how many could not be read, and where the summary says which;
// without a summary (`resumen` empty), their names follow each count.
std::string MensajeFinal(const std::vector<std::string>& noEncontrados,
                         const std::vector<std::string>& noAbiertos, const std::string& resumen) {
  std::string texto = "Bateria Terminada";
  if (noEncontrados.empty() && noAbiertos.empty()) return texto;
  texto += "\n";
  const auto nombres = [&](const std::vector<std::string>& proyectos) {
    if (!resumen.empty()) return std::string(".");
    std::string lista = ":";
    for (const std::string& nombre : proyectos) lista += "\n" + nombre;
    return lista;
  };
  const size_t encontrados = noEncontrados.size();
  if (encontrados == 1) texto += "\nNo se encuentra 1 proyecto de la lista" + nombres(noEncontrados);
  if (encontrados > 1)
    texto += "\nNo se encuentran " + std::to_string(encontrados) + " proyectos de la lista" +
             nombres(noEncontrados);
  const size_t abiertos = noAbiertos.size();
  if (abiertos == 1) texto += "\nNo se ha podido abrir 1 proyecto de la lista" + nombres(noAbiertos);
  if (abiertos > 1)
    texto += "\nNo se han podido abrir " + std::to_string(abiertos) + " proyectos de la lista" +
             nombres(noAbiertos);
  if (!resumen.empty()) texto += "\nEl resumen " + resumen + " dice cuáles y por qué.";
  return texto;
}

bool ExisteEntrada(const std::string& ruta) {
  std::error_code error;
  return std::filesystem::symlink_status(ruta, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

void TForm1::Button2Click(TObject*) {
  FlagsBateria flags(*this);
  // What was typed last on the title page is the open project's: the window shows the project
  // again when the run ends, and a run that reads nothing leaves it as it was.
  StoreTituloAutor();

  // The list is read like a project file: a pipe or a huge file named so is refused at once.
  std::string bytes;
  std::string error;
  if (!ReadFileBytes("bateria.txt", bytes, &error)) {
    std::string texto = "No se pudo abrir Bateria.txt";
    if (ExisteEntrada("bateria.txt")) texto += "\n\n" + error;
    Application->MessageBox(texto, kTituloBateria, MB_OK);
    return;
  }
  const ListaBateria lista = LeeListaBateria(bytes);
  if (!lista.Error.empty()) {
    Application->MessageBox(lista.Error, kTituloBateria, MB_OK | MB_ICONWARNING);
    return;
  }
  // A file of the summary's name that a batch did not write stops the run before it writes
  // anything; a folder of that name is no file to lose, and is listed at the end as a summary
  // that could not be written.
  const std::string rutaResumen = lista.Carpeta + "bateria.out";
  const std::string textoResumen = lista.Prefijo + "bateria.out";
  if (!lista.Nombres.empty()) {
    const SitioBateria sitio = SitioResumenBateria(rutaResumen);
    if (sitio.Ocupante == OcupanteBateria::Ajeno && !DirectoryExists(rutaResumen)) {
      Application->MessageBox(
          "La batería escribe su resumen en " + textoResumen + ", y " + sitio.Motivo +
              ". La batería no lo sobrescribe: cámbielo de nombre o de carpeta y vuelva a "
              "lanzarla. No se ha calculado nada.",
          kTituloBateria, MB_OK | MB_ICONWARNING);
      return;
    }
  }

  // The run replaces the open project by the ones it reads: typed changes are not dropped
  // without the question every other open asks ("Cancelar" starts nothing).
  if (!lista.Nombres.empty() && !PuedeDejarProyecto()) return;
  flags.Empieza();

  FicherosNoEscritos noEscritos;
  std::vector<std::string> noEncontrados;
  std::vector<std::string> noAbiertos;
  FicheroSalida resumen;
  if (!lista.Nombres.empty()) resumen.Abre(rutaResumen);
  HorariosBateria horarios(lista);
  try {
    AvisosDeLaBateria avisos;
    for (const ProyectoBateria& proyecto : lista.Nombres) {
      const std::string& ruta = proyecto.Ruta;
      // The title before the project is read: a run cut short says which project it was on.
      resumen.Linea(LineaTituloBateria(lista.Prefijo, proyecto.Nombre));
      if (ExisteEntrada(ruta)) {
        // The reader replaces the open project only when the new one reads: a project that
        // cannot be read leaves the last one read, with its calculation object.
        FicheroProyecto = ruta;
        edificioTitulo_ = nullptr;
        flags.Pon();
        const bool abierto = OpenProyecto();
        Edificio* edificio = GestorEdif->m_activo;
        // A building that cannot be rated gets, below its title, the sentence that says why in
        // place of its figures, rating and reference: no number of it is written.
        const bool calculable = abierto && edificio != nullptr && edificio->GetCalculo() != nullptr;
        std::string sinCalificar;
        bool calculado = false;
        if (calculable) {
          sinCalificar = MotivoSinCalificacion(*edificio);
          if (sinCalificar.empty()) {
            Vecinos().Calcula(edificio, Registro, "Todo");
            calculado = true;
            sinCalificar = MotivoSinCalificacion(*edificio, edificio->GetCalculo()->GetBaseCalculo());
          }
        }
        std::string sinHoras;
        if (calculado &&
            MotivoSinSeriesHorarias(*edificio, edificio->GetCalculo()->GetBaseCalculo()).empty()) {
          sinHoras = horarios.Escribe(proyecto, *edificio, noEscritos);
        } else {
          // No run, or none whose hours mean something: no hourly file of an earlier run stays.
          horarios.Quita(proyecto);
        }
        if (calculable && sinCalificar.empty()) {
          const BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
          resumen.Linea(LineaDemandasBateria(base.DemandaCalef[0], base.DemandaRefrig[0],
                                             base.EmisionesCalef[0], base.EmisionesRefrig[0],
                                             base.EmisionesACS[0]));
          resumen.Linea(LineaCalificacionBateria(base.EmisionesTotales));

          GestorEdif->CreateReferencia();
          Edificio* referencia = GestorEdif->m_activo;
          Vecinos().CreaCalculo(referencia);
          Vecinos().Calcula(referencia, Registro, "Referencia");
          const BaseCalculo baseReferencia = referencia->GetCalculo()->GetBaseCalculo();
          resumen.Linea(
              LineaReferenciaBateria(baseReferencia.DemandaCalef[0], baseReferencia.DemandaRefrig[0]));
          for (const std::string& aviso : avisos.Lineas()) resumen.Linea(aviso);
        } else if (calculable) {
          resumen.Linea(sinCalificar);
          for (const std::string& aviso : avisos.Lineas()) resumen.Linea(aviso);
        } else {
          noAbiertos.push_back(lista.Prefijo + proyecto.Nombre);
          std::vector<std::string> motivo = avisos.Lineas();
          if (motivo.empty()) motivo.push_back(LineaProyectoNoAbierto(ruta));
          for (const std::string& linea : motivo) resumen.Linea(linea);
        }
        if (!sinHoras.empty()) resumen.Linea(sinHoras);
      } else {
        // Named and explained like any other project, so that a lost row is seen in the summary;
        // a project file that is not there has no hours either.
        horarios.Quita(proyecto);
        noEncontrados.push_back(lista.Prefijo + proyecto.Nombre);
        resumen.Linea(LineaProyectoNoEncontrado(lista.Prefijo + proyecto.Nombre));
      }
      resumen.Linea(kLineaGuiones);
    }
  } catch (...) {
    MuestraEdificioBase();
    throw;
  }
  if (!lista.Nombres.empty() && !resumen.Cierra())
    noEscritos.Fallidos.insert(noEscritos.Fallidos.begin(), textoResumen + ": " + resumen.Motivo() + ".");
  // A list without projects read nothing: the window stays on the building it showed.
  if (!lista.Nombres.empty()) MuestraEdificioBase();

  if (const std::string texto = MensajeNoEscritos(noEscritos); !texto.empty())
    Application->MessageBox(texto, kTituloBateria,
                            MB_OK | (noEscritos.Fallidos.empty() ? MB_ICONINFORMATION : MB_ICONWARNING));
  const bool perdidos = !noEncontrados.empty() || !noAbiertos.empty();
  const bool conResumen = !lista.Nombres.empty() && resumen.Correcto();
  Application->MessageBox(MensajeFinal(noEncontrados, noAbiertos, conResumen ? textoResumen : ""),
                          kTituloBateria, perdidos ? MB_OK | MB_ICONWARNING : MB_OK);
}

void TForm1::MuestraEdificioBase() {
  edificioTitulo_ = nullptr;
  if (GestorEdif->m_referencia != nullptr) GestorEdif->Delete("Referencia");
  GestorEdif->SelectViejo();
  // A building without its calculation object could be neither calculated nor shown in results.
  if (GestorEdif->m_viejo->GetCalculo() == nullptr) Vecinos().CreaCalculo(GestorEdif->m_viejo);
  RGEdificio->SetItemIndex(0);
  ControlesEdificios(GestorEdif->m_nuevo != nullptr);
  SelectEdificio();
  ApplyColourScheme(EsquemaColor);
  ShowTituloAutor();
}
