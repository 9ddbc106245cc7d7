// File names on disk in either of the two encodings a project's name may come in.
//
// A file name may be on disk in UTF-8 (what a save on Linux gives, and what a dialog or an editor
// on Linux types) or in Windows-1252 bytes (a copy from a Windows archive keeps them). A name is
// looked for under its bytes as given, then read as UTF-8 and spelt in Windows-1252, then read as
// Windows-1252 and spelt in UTF-8; the first spelling the folder holds wins, so where two files
// answer, the one the name's bytes name as given is taken. Every part of a path is looked for so,
// each in the folder the parts before it lead to: a project copied from a Windows archive inside a
// folder of its own ("Bego\xF1a/casa.txt") is found under the path the dialog gives in UTF-8
// ("Begoña/casa.txt"), and inside a folder named in UTF-8 by the user's own system. The batch looks
// for its folder and the names of its list so, and the open and the save for the path the dialog
// gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One spelling of a name, and the text it reads as (UTF-8).
struct Grafia {
  std::string Bytes;
  std::string Texto;
};
// The spellings of a name in the order they are tried, the same bytes never twice.
std::vector<Grafia> Grafias(std::string_view bytes);

// What the last part of a path must name.
enum class EntradaEnDisco {
  Fichero,  // an entry other than a folder (or a link to one)
  Carpeta,  // a folder, or a link to one
};

// A path as the disk holds it: each folder of `ruta` in the first spelling that names a folder in
// the folder before it, and its last part in the first spelling that names an entry of the kind
// `que` asks for. Where a folder's two spellings are both folders, the other is looked in too when
// the first does not hold the rest of the path. `Bytes` is the path to use, `Texto` the same read
// as text (each part as its spelling reads). What cannot be found stays as given: the folders found
// lead to the rest of the path as written (a new file is saved into the folder the user sees; of a
// folder's two spellings, into the one that holds the more of the folders after it), and
// `encontrada`, when given, says whether the whole path was found. "", "." and ".." parts are kept
// as written; a path ending in "/" names a folder, looked for as one (found only when `que` asks
// for a folder), its final "/" kept.
Grafia GrafiaEnDisco(const std::string& ruta, EntradaEnDisco que, bool* encontrada = nullptr);

// The file a path names, every part looked for in its spellings (GrafiaEnDisco): the path under
// which the disk holds it, or, when it holds none, the folders found and the name as given.
std::string RutaEnDisco(const std::string& ruta);
// The same for a folder.
std::string CarpetaEnDisco(const std::string& ruta);
