// File names on disk in either of the two encodings a project's name may come in.
//
// A file name may be on disk in UTF-8 (what a save on Linux gives, and what a dialog or an editor
// on Linux types) or in Windows-1252 bytes (a copy from a Windows archive keeps them). A name is
// looked for under its bytes as given, then read as UTF-8 and spelt in Windows-1252, then read as
// Windows-1252 and spelt in UTF-8; the first spelling the folder holds wins, so where two files
// answer, the one the name's bytes name as given is taken. The batch looks for the names of its
// list so, and the open and the save for the name the dialog gives.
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
// The file a path names, its last part looked for in its folder in those spellings: the path
// under which the folder holds it (the first spelling that names an entry other than a folder), or
// `ruta` as given when none does.
std::string RutaEnDisco(const std::string& ruta);
