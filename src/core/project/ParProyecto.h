// The two files of a project on the disk, read as one save's: the base file and its companion
// (AbrirProyecto.h), their save marks compared (MarcaGuardado.h), a save cut between its two
// renames finished, the leftovers of cut saves cleared, and what the user is told of it all. The
// open reads the buildings from the bytes read here; the save clears its leftovers through here.
//
// Every decision that depends on what stands at a name is taken while the project's folders are
// held alone (FolderLock, exclusive), on the bytes read while they are held: finishing a cut save,
// putting its improved building aside, removing a leftover. A save of another window or program
// therefore comes wholly before or wholly after it.
#pragma once

#include <string>
#include <vector>

#include "core/project/AbrirProyecto.h"
#include "core/project/MarcaGuardado.h"

// A file of the project that cannot be read: thrown by the open's steps, told with its line.
struct FalloLectura {
  std::string Fichero;
  int Linea;
  std::string Motivo;
};

// What the marks of a project's two files say of them (MarcaGuardado.h).
enum class EstadoPar {
  ComoAntes,      // no companion to look at, or no mark to compare: read as the files always were
  UnGuardado,     // both files of one save (or a base saved without an improved building, alone)
  Terminado,      // a save cut between its renames, finished by the open: now of one save
  FaltaMejorado,  // the base saved with an improved building whose file is not there
  MejoradoAjeno,  // the base saved without an improved building, beside a companion
  Distintos,      // both files there, not of one save
  // The base file saved as an improved building and the companion as the base building of a save
  // with one: the two names exchanged by hand. Each file is read in the role its mark gives.
  Intercambiados,
  // The base file saved as an improved building beside a companion that is no base building of a
  // save with one (no mark, an improved building too, a base saved alone): read as their names say.
  MejoradoComoBase,
};

// Whether the files read are of one save (or have no marks to compare).
bool Coherente(EstadoPar e);
// Whether the pair may be a save under way seen between its renames: what a save of the project
// leaves for a moment. Files under each other's names are no save's doing.
bool PuedeSerGuardadoEnCurso(EstadoPar e);

// Why the improved building of a cut save was not put in its place.
enum class NoTerminado {
  No,             // it was, or there was none to put
  Cambiado,       // what stands there is not the file that save replaced: put there after the cut
  SinConstancia,  // the save's mark does not say what it replaced (an earlier release's)
  NoEsFichero,    // something that is no file stands there (a folder, a pipe)
  Fallo,          // the rename failed
};

// What a clean-up of a project's temporary files did with the improved buildings of cut saves that
// it found whole, that no file holds and whose save's base file is gone from the disk (replaced by a
// later save, restored from a copy, removed): each is put beside the project under a name of its
// own, as the open puts one it cannot finish, and none is removed.
struct MejoradosApartados {
  std::vector<std::string> Apartados;    // the files they are in now, beside the project
  std::vector<std::string> Conservados;  // temporary files that could not be put aside, kept as they are
  std::string Error;                     // why the last of those could not
  bool Vacio() const { return Apartados.empty() && Conservados.empty(); }
};

// The two files of a project as read from the disk.
struct ParLeido {
  std::string Base;            // the base file's bytes
  MarcaProyecto Generacion;    // the base file's generation
  bool MiraCompanero = false;  // whether the project may have a companion and the open looks for it
  bool HayCompanero = false;   // a companion is there (a regular file, or a link to one)
  std::string Companero;       // its bytes, when read
  MarcaGuardado MarcaBase;     // the marks the two files end with (LeeMarca)
  MarcaGuardado MarcaCompanero;
  std::string ErrorCompanero;  // why it could not be read (the open reports it when it reads it)
  std::string NoEsFichero;     // why what is at its name (a pipe, a device, a folder) is no companion
  EstadoPar Estado = EstadoPar::ComoAntes;
  // Intercambiados: the two files are of one save, their marks of one id, as the files of a pair
  // in their places are (a hand edit of either keeps its mark).
  bool MismoGuardado = false;
  bool Sujeto = false;   // read while the open held both files' folders against saves
  std::string Temporal;  // the temporary file that finished a cut save
  NoTerminado PorQue = NoTerminado::No;
  std::string ErrorTerminar;  // why a cut save could not be finished (Fallo, NoEsFichero) or put aside
  // The temporary file that holds whole the improved building of a cut save and could be put
  // neither in its place nor beside the project (ErrorTerminar says why): kept as it is. When the
  // open of the file is that improved building's (Dueno), the temporary file that the open of its
  // project's base file would finish.
  std::string Conservado;
  // The file beside the project, of a name of its own, that the improved building of a cut save
  // was put in (PorQue says why it did not go in its place).
  std::string Apartado;
  std::string Oculto;  // the temporary file that Apartado was
  // A temporary file of the base file's save whose bytes are not those its mark's hash gives
  // (damaged since it was written): not used, and removed as a leftover by the next save.
  std::string Danado;
  // ComoAntes: the file opened is an improved building, by its own name ("casa_M.txt"), and the base
  // file beside it ("casa.txt", Dueno) was saved with an improved building: the file is that
  // project's companion, read alone. DuenoMismoGuardado: the two are of one save.
  std::string Dueno;
  bool DuenoMismoGuardado = false;
  // Conservado beside a Dueno: the open of Dueno would finish that save over this file as it is now
  // (the file that save replaced); otherwise it would put that save's improved building aside.
  bool DuenoTermina = false;
  // What the clean-up of the project's temporary files, made while the folders were held alone
  // once the files read were of one save, did with improved buildings no file holds.
  MejoradosApartados Limpieza;
};

// Reads the project's two files, `ruta` and its companion `companero`, as one save's: under the
// folders' shared lock, so that no save replaces either between the two reads. When the marks say
// that a save of the base file was cut before its companion's rename and that companion is whole
// beside the project, the open finishes that save while it holds the folders alone: over the file
// at the companion's name only when it is the very file that save replaced (its bytes' hash, which
// the base file's mark records) or nothing stands there; any other (saved, copied or edited there
// after the cut, or not said by a mark of an earlier release) stays, and the cut save's improved
// building goes beside the project under a name of its own. Once the files read are of one save,
// the leftovers of cut saves are cleared (QuitaTemporalesDelProyecto) while the folders are still
// held alone, and what was put aside is in `Limpieza`. When the lock cannot be held (a folder the
// user may not list, a save stuck for longer than the open waits), a pair of two saves may be a
// save under way: it is read again a few times, and nothing is finished or removed. `conCompanero`
// false reads the base file alone (the batch). Throws FalloLectura when the base file cannot be read.
ParLeido LeePar(const std::string& ruta, const std::string& companero, bool conCompanero);

// A base building saved with an improved one, opened by a name that is another file's companion
// ("casa_M.txt") with nothing at its own companion's name, beside that file saved as an improved
// building: the two files of the project "casa.txt" under each other's names. The pair is then
// read as that project's; true, with `proyecto` and `companero` its two files, when it is so.
bool LeeParDelDueno(const std::string& ruta, bool conCompanero, ParLeido& par, std::string& proyecto,
                    std::string& companero);

// What the open tells of a pair that is not of one save, of a save it finished, or of files under
// each other's names, or of an improved building opened alone beside its project's base file;
// empty when there is nothing to tell. `porCompanero`: the user opened the project by its
// companion's name.
std::string AvisoDelPar(const ParLeido& par, const std::string& ruta, const std::string& companero,
                        bool porCompanero);

// What the user is told of improved buildings put aside (a paragraph for the box of an open or a
// save); empty when none.
std::string AvisoApartados(const MejoradosApartados& apartados);

// Removes the temporary files that saves of the project cut short left beside its base file `base`
// and its companion `companero` (none when empty), as RemoveStaleTemporaries takes them (files of
// the user's that begin as a project file and no writer holds), but never one that holds whole the
// improved building of a save whose base file was on the disk, when no file holds that building:
// - one whose save's base file is on the disk (the project's, or that of the project whose
//   companion `base` is) stays hidden: the open of that base file finishes its save;
// - one whose save's base file is gone goes beside the project under a name of its own
//   (MejoradosApartados), unless that save's base file is still in a temporary file beside the
//   project's base file: a save cut before its first rename, which changed nothing;
// - none of a base name that is another project's companion ("casa_M.txt" beside "casa.txt"), or
//   whose file was saved as an improved building, is removed: they may be what finishes that
//   project's save.
// Temporary files that hold no whole building (cut while written, or damaged since: CuerpoEntero)
// and copies of a building a file holds go. Every open and save of a project removes its leftovers
// through this, while it holds the project's folders alone.
MejoradosApartados QuitaTemporalesDelProyecto(const std::string& base, const std::string& companero);
