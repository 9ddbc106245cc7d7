// The reader of the labelled project files, current generation ("TALVO v2.0") and 2.2
// ("TALVO v_2.2").
//
// The file is walked as line pairs, a label line and its value line. "** Seccion." pairs switch
// the section; within a section the longest label of the section found in the label line names
// the item (labels and texts compared byte for byte, case counting); a label line that holds no
// label of its section, and any pair of an unknown section, is passed over. The current
// generation drops a line that has neither "*" nor "[" (a blank line between pairs) and takes the
// next two as label and value; the 2.2 generation always takes two lines. The pair whose label
// line holds "*[S] Final." ends the reading.
//
// The reader keeps, from the first pair to the last, one state shared by all sections: the
// building kind, the current number (zone, element type, group, material or layer number, as
// the section uses it), the current zone number of the envelope sections, the current opening
// column and window, the current composition, the pending material, the current service and
// equipment record. General data, location, construction and ventilation options and remote
// obstacles are gathered in working records that start empty (the location from the building's
// own) and are stored whole at the end marker; zones, groups, compositions, materials and
// services change the building as their lines come.
//
// Damaged files: a whole number, real, count or date that does not read, a zone, group, material
// or slot that does not exist, a count beyond what the program handles, a word or option code
// that its field does not know (ListasCerradas.h), and a file that ends before its end marker stop
// the reading with the line and the reason. The building is then half-read: callers read into a
// building of their own and drop it on failure.
//
// Where the reader differs from a literal reading of the format, for soundness:
// - the pillar-length mode is kept as the texts "Estimados"/"Facilitados" (the writer's, the
//   editor's and the calculation's) and is "Estimados" when the file does not give it;
// - a service is completed whenever the next service starts, whatever its number, and a record
//   whenever the next one starts, so no service or record is dropped; a service gets only the
//   records of its own "*[I] N instalacion." lines; the last service is stored at the end marker
//   whether or not its kind line was read;
// - zones replaced by the tertiary zone list are destroyed at once, and the openings that lay in
//   them are moved to the new zone of the same position (the first zone when there is none);
// - a choice line that names none of its options keeps the option the field held (or, for the
//   ground-floor insulation, takes "SinAislamiento"), and this is listed with the replaced values;
//   a second building kind that names none of the three is listed the same way;
// - a text the format stores as read (service and generator kinds, fuels, certification kind,
//   climate zone, a zone's use and period, ...) is refused when its field does not know it, and so
//   is an equipment-kind line that names none of its kinds but for the empty one the writer gives
//   a record of no kind: read on, the equipment would silently serve nothing; but a generator
//   kind, fuel or storage-tank flag of an equipment record in the older numbering ("3", "0"), as
//   this program wrote the projects it converted before it checked these lists, is read as the
//   word the older readers give that code, and listed;
// - the counted lists (dwelling typologies, envelope types, opening groups) are held to the
//   records the file describes (CuentasLeidas.h): a record number beyond those the program holds
//   (its values not read), a total below the records described (raised to them) and records
//   counted that the file does not describe are listed with the replaced values; a refusal about
//   a group, or about an opening's zone beyond its orientation's count, names the count (and the
//   group number) it follows as the likely cause;
// - the zone list of a tertiary building is counted the same way, but a zone number beyond the
//   zone count is taken (and the count raised to it) only when the file describes every zone up to
//   it; one that would leave a zone up to it that no record describes (a zone 3 typed 4) is
//   refused, naming the number's line, the count's and every such zone, and so is a zone count
//   beyond the zones the program holds, however far beyond the integers, and a zone count after
//   zone records (a file gives one, before its zones: a second would make them anew);
// - the three cooling powers of a heating-and-cooling record, always written under the
//   heat-pump labels, go back to the heat-pump fields unless the record's kind is cooling only,
//   as the writer chose them (a record with no marked kind, such as seasonal efficiencies, keeps
//   its heat-pump powers).
#pragma once

#include <string>
#include <vector>

#include "core/platform/text/SysUtils.h"
#include "core/project/EtiquetasProyecto.h"
#include "core/project/ValoresLeidos.h"
#include "core/project/ViviendasLeidas.h"

class Edificio;

// Largest counts the reader accepts (a file beyond them is taken as damaged). A file may list
// its groups again (each list replaces the one before), and count its zones again before any zone
// record; all the lists of one file
// together may make four times the largest list, so that no file ties the program up making
// and dropping zones.
constexpr int kMaxRecintosProyecto = 200;         // zones of a tertiary building
constexpr int kMaxGruposHuecosProyecto = 1000;    // opening groups
constexpr int kMaxHuecosColumnaProyecto = 10000;  // openings of one orientation of one group
constexpr int kMaxHuecosProyecto = 100000;        // openings of the whole building

struct ResultadoLectura {
  bool Correcto = false;
  int Linea = 0;       // line of the fault, counted from 1 (0 when none)
  std::string Motivo;  // the fault, in Spanish
  // What the reading asks of the main window once the project is accepted.
  bool HayFecha = false;      // a date line was read:
  TDate Fecha;                //   the title page's date
  int ItemTipoEdificio = -1;  // RGTipoEdificioRT item (0 residential, 1 tertiary), -1 for no change
  // The values not taken as written: not finite or outside their domains (ValoresLeidos.h).
  std::vector<ValorSustituido> Sustituidos;
  // Where the file gave its dwellings, for the open's rule of a single-family building.
  LineasViviendas Viviendas;
};

// Reads `lineas` (the whole file, the two version lines included, as UTF-8 texts) into
// `edificio`.
ResultadoLectura LeeEtiquetas(const std::vector<std::string>& lineas, GeneracionEtiquetas generacion,
                              Edificio& edificio);
