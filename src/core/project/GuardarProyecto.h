// Saving a project: the base building to "<stem>.txt" and the improved building, when there is
// one, to "<stem>_M.txt", in the current labelled format.
//
// The stem is the chosen name without a final ".txt" (small letters, as the open looks for it);
// any other name, "casa.TXT" or "a.txt.bak" among them, is the stem whole, so the file written is
// never one the user did not choose. Each file is written whole or not at all (a temporary file
// beside it, renamed over it once complete); both are made in memory before either is written,
// and both are written and synced to the disk before either replaces its old one. The renames
// then follow each other while the save holds the project's folders (FolderLock), so another
// save's renames never come between them and an open never reads one file before them and the
// other after. A name that is a symbolic link is saved through it: the file the link leads to gets
// the project, the link stays. A companion left by an earlier save is removed when the project
// has no improved building, so that it is not read back as one. The companion is
// CompaneroProyecto's: beside the chosen name, or, for a link to the base file alone, beside the
// file the link leads to.
//
// Both files end with the mark of this save (MarcaGuardado.h), the base file's saying whether the
// project has an improved building: a save cut between its renames (the program killed) or
// between the base file's rename and the old companion's removal, or two programs saving where
// the folders cannot be held, leave files of two saves, and the open tells them (LeeProyecto).
// Every failure is reported to the user with the file and the reason, and which files on the
// disk are now of this save and which of an earlier one; and to the caller, which must not take a
// failed save for a saved project.
//
// Before anything is written the user is asked, and may cancel the save (Estado Cancelado),
// when some text has characters that the file cannot hold (they would be written as "?"; each
// such field is named), and when a file to be replaced changed on the disk since this program
// read or wrote it (another program saved over it). Temporary files that earlier saves of the
// project left behind when they were cut short are removed once both files are replaced, but none
// that holds whole a building no file holds (QuitaTemporalesDelProyecto): the improved building of a
// save cut between its renames whose base file this save replaced is put beside the project under
// a name of its own, and the user is told where; none of a name that is another project's
// companion (the improved building "casa_M.txt" saved under its own name) is touched.
//
// The building shown before the save is shown again after it: the improved building when it was
// active, the base building otherwise.
#pragma once

#include <string>
#include <vector>

#include "core/platform/text/SysUtils.h"

class GestorEdifActivo;

enum class EstadoGuardado { Guardado, Cancelado, Fallido };

struct ResultadoGuardado {
  EstadoGuardado Estado = EstadoGuardado::Fallido;
  std::string Mensaje;                // for the user, when it failed
  std::vector<std::string> Ficheros;  // files written
  std::string Carpeta;                // folder of the chosen name (the next dialog starts there)
};

// The chosen name without its final ".txt".
std::string RaizProyecto(const std::string& nombreElegido);
// The folder of a path: the part before its last "/" or "\" (empty when it has none).
std::string CarpetaDe(const std::string& ruta);

// Shows the building a save leaves shown: the improved building when it is the active one, the
// base building otherwise.
void SeleccionaTrasGuardar(GestorEdifActivo& gestor);

// Saves the project of `gestor` under the chosen name with `fecha` as its date; once saved, the
// base file is the manager's project file (RutaProyecto). On failure the user has been told; files
// that were not written whole keep their old content.
ResultadoGuardado GuardaProyecto(GestorEdifActivo& gestor, const std::string& nombreElegido,
                                 const TDate& fecha);

// The batch runs: the active building alone to `ficheroProyecto` + "a.txt", marked as a project
// without an improved building.
ResultadoGuardado GuardaProyectoBateria(const GestorEdifActivo& gestor, const std::string& ficheroProyecto,
                                        const TDate& fecha);
