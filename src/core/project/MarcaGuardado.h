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
//
// Two more facts follow the role, each as a word and 32 hexadecimal digits of the same two hashes:
//
//   <id> base con mejorado sobre <hash>   what stood at the companion's name when this save
//   <id> base con mejorado sobre nada     replaced it (the hash of its whole bytes), or nothing
//   <id> mejorado cuerpo <hash>           the hash of the companion's own bytes before its mark
//
// A save cut between its two renames leaves its improved building whole in a hidden temporary file
// beside the companion it was about to replace. "sobre" tells the open which file that was, as the
// save read it while it held the project's folders: the open finishes the save over that file
// alone, and keeps any other it finds there (saved, copied or edited there after the cut), whatever
// the files' times say. "cuerpo" lets the hidden file be checked whole by its own bytes, so a
// damaged one replaces nothing, while a base file edited by hand still finds it by the id. Marks
// written before these facts existed ("<id> base con mejorado", "<id> mejorado") are read as marks
// that do not say them.
#pragma once

#include <string>
#include <string_view>

enum class PapelGuardado { BaseConMejorado, BaseSinMejorado, Mejorado };

// What a save of a base file with an improved building found at the companion's name, under the
// folders' lock, when it replaced it.
struct Reemplazado {
  enum class Que {
    Desconocido,  // not said: a mark of an earlier release, or a file the save could not read
    Nada,         // nothing was there
    Fichero,      // a file, whose whole bytes Huella gives (HuellaBytes)
  };
  Que Lo = Que::Desconocido;
  std::string Huella;
  bool operator==(const Reemplazado&) const = default;
};

struct MarcaGuardado {
  bool Hay = false;  // the file ends with a mark
  std::string Id;    // the save's id, 32 hexadecimal digits
  PapelGuardado Papel = PapelGuardado::BaseSinMejorado;
  Reemplazado Sobre;   // BaseConMejorado: what the save replaced at the companion's name
  std::string Cuerpo;  // Mejorado: the hash of the bytes before the mark; empty when not said
};

// The label line of the mark.
inline constexpr const char* kEtiquetaGuardado = "*[S] Guardado.";

// The id of a save that writes these bytes to the base file and these (nullptr: none) to the
// companion, each without its mark.
std::string IdGuardado(std::string_view base, const std::string* mejorado);
// 32 hexadecimal digits of two independent 64-bit hashes of the bytes.
std::string HuellaBytes(std::string_view bytes);
// What is at the companion's name `companero` now, for the mark of a save about to replace it: a
// file (through a link, the file it leads to), nothing (a link that leads nowhere included), or
// unknown when something is there that cannot be read.
Reemplazado ReemplazadoEn(const std::string& companero);
// The bytes followed by the mark pair, with CR LF line ends as the writer's: the base file of a
// project without an improved building.
std::string ConMarca(const std::string& bytes, const std::string& id, PapelGuardado papel);
// The mark of a base file with an improved building, which replaces `sobre` at the companion's name.
std::string ConMarcaBase(const std::string& bytes, const std::string& id, const Reemplazado& sobre);
// The mark of a companion, with the hash of its own bytes.
std::string ConMarcaMejorado(const std::string& bytes, const std::string& id);
// Marks the bytes of one save: the base file's, and the companion's when the project has one
// (which replaces `sobre`).
void MarcaPar(std::string& base, std::string* mejorado,
              const Reemplazado& sobre = {Reemplazado::Que::Nada, ""});

// The mark the file's bytes end with: the mark pair as its last two lines (blank lines after it
// are let pass, as an editor may add them), right after the end pair of the labelled format.
MarcaGuardado LeeMarca(std::string_view bytes);
// The bytes before the mark pair (the whole bytes when there is none).
std::string_view SinMarca(std::string_view bytes);
// Whether the bytes before a companion's mark are those its "cuerpo" gives: true for any file whose
// mark does not say it (a mark of an earlier release, a base file's, none).
bool CuerpoEntero(std::string_view bytes);
// Whether the bytes end with the mark of the companion of the save `id`, whole or not.
bool MarcaDeMejorado(std::string_view bytes, const std::string& id);
// Whether `mejorado` is the companion that the save of the base file `base` wrote, whole, as their
// marks say: the base marked as a base with an improved building, the companion as an improved
// building, both with one id, and the companion's bytes those its mark's hash gives (CuerpoEntero).
// A hand edit of the base file keeps its mark, so an edited base file still finds the improved
// building of its save; a companion cut short while it was written has no mark at its end, and one
// damaged since (bytes lost or changed inside it) does not match its hash: neither is it.
bool MejoradoDeEsteGuardado(std::string_view base, std::string_view mejorado);
// The same for the base file's mark, already read.
bool MejoradoDeEsteGuardado(const MarcaGuardado& base, std::string_view mejorado);
