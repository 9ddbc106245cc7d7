// The readers of the two line-format generations, "*Version" followed by "TALVO_v2.1" or
// "TALVO v_2.1", and of the table-format generation "TALVO_v2.1", which carries the same values
// in the same order as records, each behind a comment record.
//
// After the two version lines the file is a sequence of comment/value line pairs in a fixed
// order (FuenteValores): general data, location and remote obstacles; the dwelling typologies
// and the single zone's size (building kinds 0 and 1) or the list of zones (any other kind; the
// list gives no heated or cooled area, so the zones' floor is taken for both); thermal bridges
// and pillars; roofs, walls and floors as counted element types with their areas per zone and
// the U of their compositions; the opening groups; the materials and the layered
// compositions, each introduced by the comment "*Composicion"; the solar contribution; then
// either the building's old installation record ("TALVO_v2.1", turned into residential services
// at the end) or the residential services themselves ("TALVO v_2.1", where only the hot-water and
// combined boilers carry a unit count: any other record is one unit); last the closing text.
//
// Both generations share every section up to the solar contribution. The envelope sections use
// the element-type groups of the current format (EsquemaProyecto.h), whose per-type items come in
// the same order, less the orientation of the space beside another wall, which these files do
// not carry.
//
// Damaged files stop the reading with the line and the reason: a whole number or date that does
// not read, a file that ends before its last value, a tertiary zone count below 1, a zone,
// material or element slot that does not exist, counts beyond what the program handles, and a
// word or option code that its field does not know (ListasCerradas.h). In a "TALVO v_2.1"
// service that includes an equipment kind or variant outside the six kinds: the values that
// follow depend on it, and reading on would put each into another field. The generator kinds,
// fuels and tank flags of those records may be the codes of the older numbering (ListasCerradas.h):
// they are taken as the words they name, and told; the start codes of what a record's block does
// not carry are taken so too, and where the record uses them (the boiler of water radiators) the
// open tells that it supposed them, as it tells the one unit it supposes for a record without a
// count and, in a tertiary "TALVO_v2.1" file, the zones' floor that the converted services serve.
// The values of the old installation record are looked at before its conversion into services
// (CompruebaInstalacionAntigua). An empty closing value is an empty text.
// Type counts beyond the model's types are stored as the largest (a typology count of 9 keeps six
// typologies, an exterior-wall count of 7 five types; 0 or less keeps one), as the writer loops
// over them, and listed. A real that is no number (a word, nothing) is the 0 the format's
// conversion gave it where its domain holds it, and listed. A group count of -1 is a building
// without opening groups (below -1, listed, the same); a count of the records that follow
// (materials, layers, services, equipment) below 0 stops the reading, as the records after it
// would be read as other fields. A refusal after a count taken otherwise than written (a type
// count of 0 read as one, none for a negative count of openings or groups) names that count
// (FuenteValores.h).
//
// The general data, ventilation, location, construction, installation and obstacle records are
// gathered in working copies and stored whole at the end; zones, compositions, groups, materials
// and services change the building as they are read. Callers read into a building of their own
// and drop it when the reading fails. Zones and groups that the file replaces are destroyed.
#pragma once

#include <string>
#include <vector>

#include "core/project/LectorEtiquetas.h"
#include "core/project/legacy/FuenteValores.h"

class Edificio;

enum class GeneracionLineas {
  Sub21,    // "TALVO_v2.1" (lines or table): the old installation record
  V21,      // "TALVO v_2.1" lines: residential services
  Tabla21,  // "TALVO v2.1" table: the "TALVO_v2.1" sequence less the working mode, the
            // tertiary zone list, the bridges' fi factors, hygrometry and pillar lengths, the roof
            // against the ground, the skylight count and shutter-box height of the groups, and
            // the materials and compositions; always one zone
};

// Reads `lineas` (the whole file as ReadTextLines gives it, the two version lines or records
// included) into `edificio`, whose records hold the reset values of an open. `forma`: Lineas, or
// RegistrosConComentarios for the table "TALVO_v2.1" (read as GeneracionLineas::Sub21).
ResultadoLectura LeeLineas(const std::vector<std::string>& lineas, GeneracionLineas generacion,
                           Edificio& edificio, FormaFichero forma = FormaFichero::Lineas,
                           LimitesLectura limites = LimitesLectura::SoloFinitos);
