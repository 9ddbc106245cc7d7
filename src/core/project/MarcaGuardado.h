// The mark of a save: both files of one save of a project say that they are of that save.
//
// A project is two files, the base file and its companion (the improved building), replaced one
// after the other; a save cut between the two renames, or two programs saving in a folder where
// they cannot hold each other off, leave the base of one save beside the companion of another.
// So every file a save writes ends, after the end pair "*[S] Final." / "Fin" where every reader
// of the labelled format stops, with one more pair:
//
//   *[S] Guardado.
//   <32 hexadecimal digits> base con mejorado      (the base file of a project with an improved building)
//   <32 hexadecimal digits> base sin mejorado      (the base file of a project without one)
//   <32 hexadecimal digits> mejorado               (the companion)
//
// The digits are the save's id: two independent 64-bit hashes of the bytes the save wrote before
// the mark, the base file's and the companion's (or none) together. Two saves of the same project
// write the same bytes, and two saves that wrote anything different have different ids, so the
// marks of two files tell whether they were written together: they never need the time or a
// counter. A file edited by hand keeps its mark (a hand edit raises no alarm); a file without a
// mark (every file of earlier releases, files of other programs) is read as it always was.
#pragma once

#include <string>
#include <string_view>

enum class PapelGuardado { BaseConMejorado, BaseSinMejorado, Mejorado };

struct MarcaGuardado {
  bool Hay = false;  // the file ends with a mark
  std::string Id;    // the save's id, 32 hexadecimal digits
  PapelGuardado Papel = PapelGuardado::BaseSinMejorado;
};

// The label line of the mark.
inline constexpr const char* kEtiquetaGuardado = "*[S] Guardado.";

// The id of a save that writes these bytes to the base file and these (nullptr: none) to the
// companion, each without its mark.
std::string IdGuardado(std::string_view base, const std::string* mejorado);
// The bytes followed by the mark pair, with CR LF line ends as the writer's.
std::string ConMarca(const std::string& bytes, const std::string& id, PapelGuardado papel);
// Marks the bytes of one save: the base file's, and the companion's when the project has one.
void MarcaPar(std::string& base, std::string* mejorado);

// The mark the file's bytes end with: the mark pair as its last two lines (blank lines after it
// are let pass, as an editor may add them), right after the end pair of the labelled format.
MarcaGuardado LeeMarca(std::string_view bytes);
// The bytes before the mark pair (the whole bytes when there is none).
std::string_view SinMarca(std::string_view bytes);
// Whether `mejorado` is the companion that the save of the base file `base` wrote, as their marks
// say: the base marked as a base with an improved building, the companion as an improved building,
// both with one id. A hand edit of either file keeps its mark, so an edited base file still finds
// the improved building of its save; a companion cut short while it was written has no mark at
// its end, and is none.
bool MejoradoDeEsteGuardado(std::string_view base, std::string_view mejorado);
// The same for the base file's mark, already read.
bool MejoradoDeEsteGuardado(const MarcaGuardado& base, std::string_view mejorado);
