// Opening a project: recognising the file's generation, reading the base file and its companion
// into a fresh manager, and putting them in place of the open project only when both read.
//
// A project is the base file ("casa.txt", the base building) and, when it exists, its companion
// ("casa_M.txt", the improved building): the base file's name with its final ".txt" replaced
// by "_M.txt", as the save names it (for a link to the base file alone, the one beside the file
// the link leads to: CompaneroProyecto). The companion is read into a copy of the base building
// emptied of its services, materials and compositions, so that what it lists is all it holds.
// The two files' save marks tell whether they are of one save (LeeProyecto).
//
// Generations are told by the first two lines: "*[S] Version" + "TALVO v2.0" (current labelled
// format) or + "TALVO v_2.2"; "*Version" + "TALVO_v2.1" or "TALVO v_2.1" (line format); any
// other first line makes a table-format file, told by its first one or two records ("vpQMV 1.0"
// .. "TALVO_v2.1"). Every generation is read, from "vpQMV 1.0" on; a file of an unknown one is
// named to the user, and the open project stays as it was.
//
// Nothing of the open project changes unless the whole project reads: a file that cannot be
// read, is of an unknown or not yet readable generation, or is damaged (see LectorEtiquetas.h)
// is reported with its path and line, and the manager keeps its buildings.
#pragma once

#include <string>
#include <vector>

#include "core/engine/ContextoCalculo.h"
#include "core/engine/DominioEquipos.h"
#include "core/model/ModosTrabajo.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/MarcaGuardado.h"

class Edificio;
class GestorEdifActivo;

enum class GeneracionProyecto {
  Desconocida,
  Etiquetas,     // "*[S] Version" / "TALVO v2.0"
  Etiquetas22,   // "*[S] Version" / "TALVO v_2.2"
  Lineas21Sub,   // "*Version" / "TALVO_v2.1"
  Lineas21,      // "*Version" / "TALVO v_2.1"
  TablaPrevia1,  // record "vpQMV 1.0", "vpQMV 1.1", "vpQMV 1.2"
  TablaPrevia2,  // records "*Version", "vpQMV 2.0" .. "vpQMV 2.2"
  Tabla10,       // "*Version", "TALVO 1.0"
  Tabla10Sub,    // "*Version", "TALVO_1.0"
  Tabla11,       // "*Version", "TALVO v1.0" or "TALVO v1.1"
  Tabla12,       // "*Version", "TALVO v1.2"
  Tabla20,       // "*Version", "TALVO v1.3" or "TALVO v2.0"
  Tabla21,       // "*Version", "TALVO v2.1"
  Tabla21Sub,    // "*Version", "TALVO_v2.1"
};

struct MarcaProyecto {
  GeneracionProyecto Generacion = GeneracionProyecto::Desconocida;
  std::string Marca;  // the version text as read (second line or record; first record of the oldest)
};

// The generation of a file from its lines (as ReadTextLines gives them).
MarcaProyecto ReconoceGeneracion(const std::vector<std::string>& lineas);
// Whether this program reads the generation.
bool GeneracionLegible(GeneracionProyecto generacion);
// Reads the lines of one file of a readable generation into `edificio`, after the reset of
// ReiniciaRegistrosLectura, with the reader of that generation; a single-family building then
// holds one dwelling (UnaViviendaUnifamiliar), the values replaced listed with the others.
ResultadoLectura LeeGeneracion(const std::vector<std::string>& lineas, const MarcaProyecto& marca,
                               Edificio& edificio);
// Whether a project of this generation may have a companion (the improved building): the labelled
// and line-format generations and the table "TALVO_v2.1".
bool TieneCompanero(GeneracionProyecto generacion);
// The version text the title page shows after a file of this marker was opened last: "TALVO v2.0"
// after a labelled or line-format file, "TALVO_v2.1" after a table-format file but one marked
// "TALVO v1.0", which keeps its marker.
std::string VersionTrasAbrir(const MarcaProyecto& marca);
// The companion of a base file: its path with the final ".txt" (in small letters) replaced by
// "_M.txt"; empty when the path does not end in ".txt".
std::string RutaCompanero(const std::string& ruta);
// The base file whose companion `ruta` is: the path with its final "_M.txt" replaced by ".txt";
// empty when it does not end so.
std::string ProyectoDeCompanero(const std::string& ruta);
// The companion of the project whose base file is `base`, where both the save and the open take
// it: RutaCompanero(base) when anything is at that name (a file, a link to one) or `base` is no
// symbolic link; when `base` is a link to the base file alone ("trabajo/par.txt" leading to
// "nube/real.txt") and nothing is beside it, the companion beside the file the link leads to
// ("nube/real_M.txt"), so that the project's two files stay together whichever name it is opened
// or saved by. Empty when `base` does not end in ".txt".
std::string CompaneroProyecto(const std::string& base);

// The records of one file beyond their domain, and the message that lists those of every file.
struct EquiposImposiblesFichero {
  std::string Fichero;
  std::vector<EquipoImposible> Equipos;
};
std::string MensajeEquiposImposibles(const std::vector<EquiposImposiblesFichero>& ficheros);
// The records of each file that the calculation leaves out (EquiposSinCobertura), one line each
// (LineaSinCoberturaApertura: why, and where its demand goes), and the message that names them:
// the building is rated without them until they are corrected.
struct EquiposSinCoberturaFichero {
  std::string Fichero;
  std::vector<std::string> Lineas;
};
std::string MensajeEquiposSinCobertura(const std::vector<EquiposSinCoberturaFichero>& ficheros);

struct ResultadoApertura {
  bool Abierto = false;
  std::string Mensaje;  // for the user when not opened
  std::string Fichero;  // the file at fault
  int Linea = 0;        // its line, 0 when the fault is not on a line
  // When opened:
  bool TieneMejorado = false;  // the companion was read
  std::string Companero;       // the companion read (CompaneroProyecto), empty when none was
  std::string Titulo;          // the project's file, the base one, which the window caption names
  // The two files under each other's names, as their marks say: the base building was read from
  // Companero and the improved one from Titulo.
  bool Intercambiados = false;
  std::string Version;    // the version text to show ("TALVO v2.0")
  bool HayFecha = false;  // the title page's date to show
  TDate Fecha;
  // The RGTipoEdificioRT item of the building shown after the open (the improved one when the
  // companion was read): the kind the file states, else the kind of the building's typology.
  int ItemTipoEdificio = -1;
  // The values of each file not taken as written (ValoresLeidos.h); empty when all were.
  std::vector<SustitucionesFichero> Sustituidos;
  // The equipment records of each file whose rated figures no equipment of their kind can have
  // (DominioEquipos.h): kept as read; their building is not rated until they are corrected.
  std::vector<EquiposImposiblesFichero> Imposibles;
  // The records of each file that the calculation leaves out: kept as read; their demand goes on
  // to the records after them and to the default system.
  std::vector<EquiposSinCoberturaFichero> SinCobertura;
  // The fingerprints (BytesFingerprint) of the bytes read from the base file (Titulo) and the
  // companion, whichever building each held.
  std::string HuellaBase, HuellaMejorado;
  // What the user is told of the two files' saves (LeeProyecto): a save the open finished or one
  // save's files under each other's names (AvisoParInforma), or two files that are not of one save
  // or not in their roles; empty when they are.
  std::string AvisoPar;
  bool AvisoParInforma = false;
};

// The RGTipoEdificioRT item of a building's kind: 1 (tertiary) for the typology "2", 0 (residential)
// for the others, as the calculation rates them.
int ItemTipoDeEdificio(const Edificio& edificio);

// What this program last read from or wrote to each project file (FileFingerprint), so that a
// save can tell that another program (or another window of this one) changed the file since.
// Kept for the whole run, by the file's full path; empty for a file never read nor written.
void RecuerdaContenido(const std::string& ruta, const std::string& huella);
std::string ContenidoRecordado(const std::string& ruta);

// Resets the records a reader relies on before a pass: bridge options, pillars and hygrometry,
// dwelling typologies 2 to 6, obstacles and the certification kind.
void ReiniciaRegistrosLectura(Edificio& edificio);

// Reads the project at `ruta` into `destino`, which is emptied first: a new base building (with
// the location and climate summary of `localizacionDe` when given, as the batch runs want), the
// improved building when the companion (CompaneroProyecto) exists and `conCompanero` asks for it,
// each with its calculation object made with `calculo`, the base one active. On failure
// `destino` holds a half-read project, to be dropped.
//
// Both files are read while no save replaces either, and their save marks (MarcaGuardado.h)
// compared: two files are of one save when their marks give one id (a hand edit of either keeps
// its mark); files without a mark are read as they always were. When they are not of one save:
// - the base file saved with an improved building, and that building's companion left whole in
//   a temporary file by a save cut between its two renames: the open finishes that save (renames
//   it over the companion while it holds the folders alone) and reads the pair (AvisoParInforma).
//   That save's improved building is told by its mark's id, so a base file edited by hand since
//   still finds it, and checked whole by its own bytes. It replaces only the file that save was
//   replacing, as the base file's mark records it (or nothing): a file saved, copied, restored or
//   edited at the companion's name after the cut, or one a mark of an earlier release does not
//   say, is never replaced, whatever the files' times; it is read as below, and the cut save's
//   improved building goes beside the project under a name of its own, as it does when the rename
//   fails; when even that fails, the temporary file stays and the message says where (LeePar,
//   ParProyecto.h);
// - the base file saved without an improved building beside a companion: the companion is not
//   read (it is not removed either);
// - the base file saved with an improved building whose companion is missing: the base alone;
// - both files there, not of one save (one of them without a mark, or of another save): both
//   are read, and the message says which building is of an earlier save and what to do (and that
//   the companion was saved as a base building, when it was);
// - the base file saved as an improved building and the companion as the base building of a save
//   with one: the two names were exchanged (by hand). Each file is read in the role its mark gives,
//   the base building from the companion, and the message names both files and says that a save
//   under the project's name puts each building back in its own file (and, when the two are not of
//   one save, which building is of the earlier one). When they are not, and the improved building
//   of the companion's save is whole in a temporary file (a save cut between its renames, its
//   files exchanged after the cut), the open finishes that save over the base file's name, which
//   holds the improved building now, and says so. The same pair opened by the companion's name
//   ("casa_M.txt", holding the base building, with nothing at "casa_M_M.txt") opens as the project
//   "casa.txt" (Titulo), told so;
// - the base file saved as an improved building beside any other companion (without a mark, an
//   improved building too, a base saved alone): both are read as their names say, and told.
// An improved building opened by its own name, with nothing at its companion's name, is a
// building alone, and a base building saved alone under a companion's name too, as always; beside
// the base file of its project saved with an improved building ("casa_M.txt" opened beside
// "casa.txt"), the message says whose improved building it is, and, when that base file's save was
// cut between its renames, which temporary file holds that save's improved building (kept, for the
// open of the base file to finish). Each case leaves its message in AvisoPar. When the folders
// cannot be held (a folder the user may not list, a save stuck longer than the open waits), such a
// pair is read again a few times over a second, as it may be a save under way. The temporary files
// that cut saves left beside the files are removed only once the files read are of one save (or
// have no marks to compare), and never one that holds whole a building no file holds
// (QuitaTemporalesDelProyecto: one whose save's base file is gone is put beside the project, and
// the message says where); the batch (`conCompanero` false) reads its file alone and leaves its
// companion's temporary files.
ResultadoApertura LeeProyecto(const std::string& ruta, GestorEdifActivo& destino,
                              const ContextoCalculo& calculo, const Edificio* localizacionDe = nullptr,
                              bool conCompanero = true);

// What the whole open reads and sets of the main window besides its buildings. The main window
// hands its own records; tests hand records of their own.
struct ContextoApertura {
  ModosTrabajo& Modos;       // the existing-buildings mode is read; the project's building kind is set
  bool ModoIntegrado;        // the linked run, which forces its modes when the kind changes
  std::string& EditVersion;  // takes the version text of the project read
  TDate& Fecha;              // takes the project's date; today's for a file that has none
  ContextoCalculo Calculo;   // what the read buildings' calculation objects are made with
  bool Bateria = false;      // a batch run reads: each file alone (AbreProyecto)
};

// The whole open: LeeProyecto into a manager of its own, then, only on success, its buildings
// replace those of `gestor`, the improved building is made active when the companion was read
// (the base building otherwise), the default thermal-bridge coefficients of each building are
// recomputed, their certification kind is "Existente" in the existing-buildings mode, and
// `contexto` takes the version text, the date and the residential/tertiary mode of the building
// shown (ItemTipoEdificio), and `gestor` remembers the project's base file as its project file
// (RutaProyecto: Titulo, `ruta` unless it held the base building under its companion's name).
// On failure the user is told the file, the line and the reason, and nothing changes. The
// message of the two files' saves (AvisoPar), when there is one, comes first. When
// values of the files were replaced (not finite or out of their limits), the project opens and
// the user is shown, once, every value replaced (MensajeSustituciones); in the same box, every
// equipment record whose rated figures no equipment can have (MensajeEquiposImposibles) and every
// record the calculation leaves out (MensajeEquiposSinCobertura), except in the HE1-only mode,
// which neither calculates the equipment nor has the page to correct it on.
// `conservaLocalizacion`: the batch and linked runs keep the active building's location.
// In a batch run (`contexto.Bateria`) the file is read alone, as the one building it holds: a batch
// rates each file it lists, and the companion that lies beside a base file is no part of that
// file's rating (a companion listed is read as the improved building it holds). The batch work
// modes alone change nothing here: out of a run a project is both its files, as in any mode.
ResultadoApertura AbreProyecto(const std::string& ruta, GestorEdifActivo& gestor, ContextoApertura& contexto,
                               bool conservaLocalizacion = false);
