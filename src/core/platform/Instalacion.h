// The program folder and the data installed in it.
//
// The program keeps its tables (talvo.sqlite), its pictures (bmp/) and, by default, the user's
// projects (proyectos/) in one folder: $TALVO_HOME when the variable is set and not empty, else
// ~/.local/share/talvo. The build puts the data beside the program, in <program's folder>/share/
// talvo; on every start the program folder is brought up to date from there:
// - the folder and its "proyectos" subfolder are created when missing;
// - talvo.sqlite is copied when the program folder has none. When both files are databases,
//   their data versions (user_version, written by the table build) decide: the shipped tables
//   of another version replace the user's copy, with the eleven tables of the user's
//   construction library (nine solution tables, "Materiales", "CamAire") carried into the new
//   file in one transaction before it takes the old one's place; the same version changes
//   nothing, however the file times compare (the user's own writes make their copy newer). A
//   copy that is no database is replaced when the shipped file is newer by its time;
// - every picture of bmp/ (subfolders included) is copied the same way, missing or older ones.
// A program folder that already holds its data needs no installed data: the program starts
// from it even when the build's data folder is gone.
//
// Paths are plain "/" paths; no trailing "/".
#pragma once

#include <string>

// $TALVO_HOME, else $HOME/.local/share/talvo (the current folder's .local/share/talvo when HOME is
// not set either).
std::string CarpetaProgramaPorDefecto();

// The data the build installed beside the program whose executable is `ejecutable` (a path as
// argv[0] or /proc/self/exe give it): <its folder>/share/talvo.
std::string DatosInstaladosJuntoA(const std::string& ejecutable);

// Creates `carpeta` and carpeta/proyectos and brings talvo.sqlite and bmp/ up to date from
// `datos` (see above; `datos` may be empty or missing). False, with a message in Spanish in
// `error`, when a folder cannot be created or a copy fails; what was already there is kept.
// `aviso`, when given, receives what the user should know although the start can go on (the
// library could not be carried into newer tables: the old database is kept as it was).
bool PreparaCarpetaPrograma(const std::string& carpeta, const std::string& datos, std::string& error,
                            std::string* aviso = nullptr);
