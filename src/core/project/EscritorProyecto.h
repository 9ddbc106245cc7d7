// The writer of the labelled project file (current generation, marker "TALVO v2.0").
//
// One file holds one building: the header pair, the eleven sections in their fixed order and
// the end pair, every line a label line or a value line ended by CR LF, Windows-1252 bytes.
// Reals are written with FloatToStrF under the program's decimal separator, fixed with 1, 2 or
// 3 decimals or general, always 5 significant digits, but for the values of the layer
// materials: those keep their three decimals when that text reads back as the same float and
// otherwise the further digits that do, so that a save never changes a layer. The date of the
// title page with the short date format.
//
// Written zones: a single-family house or block of dwellings (kind "0", "1") writes its first
// zone only, any other kind every zone.
//
// What the writer does where the format has no room for a value (so that a file always reads
// back into the building it came from):
// - a line break inside a text is written as a blank (a value is one line);
// - an option value outside its list is written as a defined text, never as a text left over
//   from an earlier line: thermal-bridge mode 3 (older projects) as "Continuo", which the editor
//   shows for it; other modes as "Lider"; every other option as its new building's choice
//   (pillars "Pilares no aislados", window reveals "Sin aislamiento", air changes and
//   orientation clamped to their first and last texts, hygrometry class 3, the solar zone
//   clamped to I..V, shutter box "No existe" / "1-2 cm aislamiento" / "Estanco", opening kind
//   "Ventana", insulation "SinAislamiento"); an equipment record whose flags match none of its
//   kind texts gets an empty kind line, and one with several kinds names all of them, joined by
//   "/", so that reading the line sets every kind again (a record the editor makes has one);
// - a buried-wall depth that is not above 0 is written as 1, which is what the reader makes of it;
// - the material list written holds, after the building's own materials, any layer material
//   that the list lacks, so every layer names a written material; a layer names its own
//   material of the list, before any other equal to it;
// - a type count above the number of types the format has writes the empty type numbers
//   beyond it no more (they carry no data).
// A building without zones cannot be written: the writer reports it instead.
#pragma once

#include <string>
#include <vector>

#include "core/platform/text/SysUtils.h"

class Edificio;

// A text that the file cannot hold as typed: a character with no Windows-1252 byte is written as
// "?". The field is named by its label ("Nombre Promotor", "Nombre Sistema").
struct TextoAlterado {
  std::string Campo;
  std::string Valor;  // as typed (UTF-8)
};

// The file's bytes for `edificio`, with `fecha` as the project date. Throws std::runtime_error
// for a building without zones. When `alterados` is given, every text written with a "?" in
// place of some character is added to it.
std::string EscribeProyecto(const Edificio& edificio, const TDate& fecha,
                            std::vector<TextoAlterado>* alterados = nullptr);

// Writes the building to `ruta` whole or not at all (a temporary file beside it, renamed over it
// once complete). False, with a message in Spanish in `error`, when the file could not be written;
// an existing file is then left as it was.
bool WriteProyecto(const Edificio& edificio, const std::string& ruta, const TDate& fecha, std::string& error);
