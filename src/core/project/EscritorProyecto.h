// The writer of the labelled project file (current generation, marker "TALVO v2.0").
//
// One file holds one building: the header pair, the eleven sections in their fixed order and
// the end pair, every line a label line or a value line ended by CR LF, Windows-1252 bytes.
// Reals are written with FloatToStrF under the program's decimal separator, each item fixed
// with its 1, 2 or 3 decimals or general, with five significant digits when that text reads
// back as the same float (so files whose values fit it keep their bytes), otherwise with the
// fewest further digits that do (TextoReal): a save never changes a value, a floor area of
// 12345.67 m2 is written 12345,67 and not 12346,0, a volume of 123456.7 m3 123456,7 and not
// 1,2346E5. The date of the title page with the short date format.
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
#include <string_view>
#include <vector>

#include "core/platform/text/SysUtils.h"

class Edificio;

// A text that the file cannot hold as typed: a character with no Windows-1252 byte is written as
// "?". The field is named by its label ("Nombre Promotor", "Nombre Sistema").
struct TextoAlterado {
  std::string Campo;
  std::string Valor;  // as typed (UTF-8)
};

enum class FormatoValor : unsigned char;

// The text a real of the item's format is written with: the usual text (five significant digits,
// fixed with the item's decimals or general) when the readers take it back as the same float;
// otherwise fixed with the item's decimals and up to nine significant digits, then one decimal
// more at a time, and for the general format (or beyond 12 decimals) the general form with six
// to nine significant digits, the fewest that read back the same. Infinities and NaN as usual.
std::string TextoReal(float valor, FormatoValor formato);
// The same for a layer material's value (three decimals), whose further digits begin at the
// fourth decimal (a catalogue layer of 0.1225 m, a conductivity of 0.29592), as files with such
// layers hold them: the condensation check and the report compute from the layers.
std::string TextoRealCapa(float valor);
// A single-precision value as a list or a field shows it: the plain text with the fewest
// decimals that reads back as the same float (up to nine significant digits; the general form
// beyond), so that 1850,20 typed shows "1850,2" and 0,040 shows "0,04", never the digits of the
// float's binary approximation. Infinities and NaN as usual.
std::string TextoRealCorto(float valor);
// The double that TextoRealCorto writes: how a single-precision value goes into a table of
// doubles, so that the table shows and gives back the figure typed (0.04, not 0.0399999991).
double DecimalDeReal(float valor);

// The file's bytes for `edificio`, with `fecha` as the project date. Throws std::runtime_error
// for a building without zones. When `alterados` is given, every text written with a "?" in
// place of some character is added to it.
std::string EscribeProyecto(const Edificio& edificio, const TDate& fecha,
                            std::vector<TextoAlterado>* alterados = nullptr);

// Whether the first bytes of a file are those this writer begins every file with, or a beginning of
// them (a save cut short): what the temporary files of a save of a project hold.
bool EsInicioDeProyecto(std::string_view inicio);

// Writes the building to `ruta` whole or not at all (a temporary file beside it, renamed over it
// once complete). False, with a message in Spanish in `error`, when the file could not be written;
// an existing file is then left as it was.
bool WriteProyecto(const Edificio& edificio, const std::string& ruta, const TDate& fecha, std::string& error);
