/*
 * Chooses a report's kind word and its file location. ClaseInformeCertificado maps the stored
 * report type to a kind word by exact match. DestinoDelInforme then names the file after the
 * project file without ".txt", joined to that word, in the project's folder or in the program's
 * projects folder.
 */
#include "core/reports/DestinoInforme.h"

#include <algorithm>
#include <cctype>

#include "core/project/GuardarProyecto.h"

std::string ClaseInformeCertificado(const std::string& tipoImpreso) {
  static const struct {
    const char* tipo;
    const char* clase;
  } kClases[] = {{"Nuevo", "certificado"},       {"Terminado", "certificado-terminado"},
                 {"Existente", "evaluacion"},    {"Rehabilitado", "evaluacion-rehabilitado"},
                 {"Comparacion", "comparativa"}, {"Comparacion2", "comparativa"}};
  for (const auto& c : kClases) {
    // The match is exact and case-sensitive. Both comparison types give "comparativa".
    if (tipoImpreso == c.tipo) return c.clase;
  }
  return "informe";
}

DestinoInforme DestinoDelInforme(const std::string& rutaProyecto, const std::string& carpetaPrograma,
                                 const std::string& clase) {
  // When the path has no separator, find_last_of returns npos, and npos + 1 wraps to 0, so the
  // whole path becomes the name.
  std::string proyecto = rutaProyecto.substr(rutaProyecto.find_last_of("/\\") + 1);
  // The project files' extension, in any case: "casa.TXT" is the project "casa" too.
  if (proyecto.size() >= 4) {
    std::string extension = proyecto.substr(proyecto.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only a final ".txt", in any case, is dropped. "casa.TXT" becomes "casa", while "casa.doc"
    // stays as it is.
    if (extension == ".txt") proyecto.resize(proyecto.size() - 4);
  }
  DestinoInforme d;
  // This is also reached when the file name was just ".txt".
  if (proyecto.empty()) {
    d.Carpeta = carpetaPrograma;
    d.Carpeta.append("/proyectos");
    proyecto = "Nuevo";
  } else {
    d.Carpeta = CarpetaDe(rutaProyecto);
    // The name is not empty here, so rutaProyecto[0] exists. If CarpetaDe gives nothing, a path
    // starting with a separator is placed at the root and any other path in the current folder.
    if (d.Carpeta.empty()) d.Carpeta = rutaProyecto[0] == '/' || rutaProyecto[0] == '\\' ? "/" : ".";
  }
  d.Nombre = proyecto;
  // For example, project "casa" with kind "mejoras" gives the name "casa-mejoras".
  d.Nombre.append("-").append(clase);
  return d;
}
