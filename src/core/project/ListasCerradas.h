// The fields of a project file whose value is one of a fixed list: the words or codes this program
// knows for each, and the texts a reader gives when it meets one it does not know.
//
// Such a value is never taken silently. A word or code outside its list is refused (the reading
// stops at its line, naming the field and the values it may hold), except where the format has a
// rule for it: a choice whose line names none of its options keeps the option it held, the
// ground-floor insulation is then "SinAislamiento", an old flag other than "Si" is "No", and so is
// a storage-tank flag other than "Si" or "No" (an empty one too: the calculation counts a tank only
// for "Si", and the certificate names one only then); a certification kind other than "Nuevo" or
// "Existente" ("Rehabilitado", an empty one, any word) is "Existente", the kind the rating takes it
// for, and the one whose paper the report dialog prints. That value is taken and listed in the
// open's one message of replaced values (ValoresLeidos.h).
//
// Each list holds the words of the format and the texts the program itself writes for the field:
// the empty text where a record may name none (an equipment record without a fuel, a service
// read without its kind line), so that every file this program writes opens again unchanged.
// Words are compared byte for byte, case and blanks counting, as the readers always did.
//
// Older codes: the generator kinds and fuels of an equipment record were once numbered, and the
// older readers and the conversion of the old installation record give each code its word by one
// table (ListaCodigos), so that a code means the same in every generation that holds it. Files
// this program wrote before it checked these lists hold such codes as the older readers left them
// (the start codes "3" and "0" of a water-radiator record), and a storage-tank flag as the older
// tables stored it ("1", "0", or whatever their file held): the current format reads them by the
// same table and the same rule for flags (PalabraDeCodigo), and the open lists what it took.
//
// Codes: the option indexes that a file stores as numbers (air-change class, bridge options,
// province, the opening catalogues, ...) with the range of each. The frame index -1 is the "typed
// frame" of the older table files, which keep it as read.
#pragma once

#include <span>
#include <string>

#include "core/project/EtiquetasProyecto.h"

// The words a field may hold.
struct ListaPalabras {
  std::span<const char* const> Palabras;
  bool VacioValido = false;  // the empty text: the field names nothing
};

// The list of the field behind a text label, or null for a free text (names, addresses, ...).
const ListaPalabras* PalabrasDe(Et et);
bool Conoce(const ListaPalabras& lista, const std::string& valor);

// The range of a field the files store as an option index; false for a label that has none.
bool CodigosDe(Et et, int& minimo, int& maximo);
// Why the glass composition `composicion` is refused in the glass family `familia`: it is not one
// of the family's compositions (0 to their number less one); empty when it is, and for the typed
// family ("Otros") and families outside the catalogue, which have no list. The readers check it
// once both are read, as a file may give the family after the composition.
std::string MotivoComposicionCristal(int familia, int composicion);

// The code lists of the older numbering: a value names an entry by its digit or by its word,
// exactly ("1" or "Gasoleo"). The numberings differ: the hot-water and heating fuels start at
// "GasNatural", the constant-efficiency fuels at "Electricidad", and the hot-water and heating
// generators are numbered apart.
enum class ListaCodigos : unsigned char {
  CombustibleACS,          // "0" GasNatural .. "5" Biomasa
  CombustibleCalefaccion,  // "0" GasNatural .. "4" Carbon (no Biomasa)
  CombustibleRendCte,      // "0" Electricidad .. "6" Biomasa
  GeneradorACS,            // "0" Convencional, "1" Bomba de calor, "2" Electrica
  GeneradorCalefaccion,    // "0" Baja temperatura .. "5" Electrica
};
// The word of the entry that `valor` names (its digit or its word), or null.
const char* TextoCodigo(ListaCodigos lista, const std::string& valor);
// The code list of the field behind a text label of an equipment record, or false.
bool ListaCodigosDe(Et et, ListaCodigos& lista);
// The word an older code stands for in the field of `et`: the entry of the field's code list that
// the digit names, "No" for a storage-tank flag other than "Si" or "No", the empty text included
// (a flag that is not "Si" is not set), and "Existente" for a certification kind other than
// "Nuevo" or "Existente", the empty text included; null for any other text, and for a word (which
// is no code).
const char* PalabraDeCodigo(Et et, const std::string& valor);

// The field of `et` as the messages name it: its label as the user reads it, without the options
// that some labels list after a colon ("Renovacion Otro Local").
std::string NombreDato(Et et);

// The reason of a refusal, as the open shows it after "Línea N: ": the field, the text read and
// the values it may hold.
std::string MotivoPalabra(const std::string& dato, const std::string& leido, const ListaPalabras& lista);
std::string MotivoPalabra(const std::string& dato, const std::string& leido,
                          std::span<const char* const> palabras);
std::string MotivoCodigo(const std::string& dato, int leido, int minimo, int maximo);

// The words of the lists the readers share.
namespace palabras {
extern const char* const kCombustibles[7];        // every fuel of an equipment record
extern const char* const kGeneradoresACS[3];      // hot-water generator kinds
extern const char* const kGeneradoresCaldera[6];  // combined and heating generator kinds
extern const char* const kTiposServicio[5];       // residential service kinds
extern const char* const kSiNo[2];
extern const char* const kModosPilares[2];  // pillar-length mode
// The texts the ground-floor insulation may hold: the three kinds and the "0" the older readers
// give a type not in use.
extern const char* const kAislamientos[4];
}  // namespace palabras
