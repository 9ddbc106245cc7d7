// Where a printed report is written and what it is called.
//
// A report goes beside its project, so that it is found where the project is (and survives the
// temporary folder, which the system empties): in the folder of the project file, named after
// the file without its ".txt" and after the report kind, "casa-certificado". A project never saved
// is called "Nuevo" (as the main window's caption calls it) and its reports go to the projects
// folder, the program folder's "proyectos". The document writer adds ".docx", and " (2)",
// " (3)" ... to a name already taken, so that a print never replaces an earlier one.
#pragma once

#include <string>

struct DestinoInforme {
  std::string Carpeta;
  std::string Nombre;  // without extension
};

// The kind words of the file names.
inline constexpr const char* kInformeMejoras = "mejoras";
inline constexpr const char* kInformeHE1Simplificado = "HE1-simplificado";
inline constexpr const char* kInformeHE1General = "HE1-general";

// The kind word of a report of the certificate button, by the report type the dialog stored:
// "certificado" (project phase), "certificado-terminado", "evaluacion" (existing building),
// "evaluacion-rehabilitado", "comparativa" (both comparisons); "informe" for any other type.
std::string ClaseInformeCertificado(const std::string& tipoImpreso);

// The folder and name of a report of kind `clase` of the project saved at `rutaProyecto` (empty
// for a project never saved), with `carpetaPrograma` the program folder.
DestinoInforme DestinoDelInforme(const std::string& rutaProyecto, const std::string& carpetaPrograma,
                                 const std::string& clase);
