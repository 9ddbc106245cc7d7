// Where a printed report goes and its name: beside the saved project, named after it and the
// report kind; in the projects folder as "Nuevo" for a project never saved.
#include "core/reports/DestinoInforme.h"

#include <gtest/gtest.h>

namespace {

TEST(DestinoInforme, BesideTheSavedProjectOrInTheProjectsFolder) {
  struct Caso {
    const char* proyecto;
    const char* carpeta;
    const char* nombre;
  };
  const Caso casos[] = {
      {"/home/ana/obras/casa.txt", "/home/ana/obras", "casa-certificado"},
      {"/home/ana/obras/Casa Pérez.TXT", "/home/ana/obras", "Casa Pérez-certificado"},
      {"/home/ana/obras/casa.txt.bak", "/home/ana/obras", "casa.txt.bak-certificado"},
      {"/home/ana/obras/casa", "/home/ana/obras", "casa-certificado"},
      {"/casa.txt", "/", "casa-certificado"},
      {"casa.txt", ".", "casa-certificado"},
      {"", "/opt/talvo/proyectos", "Nuevo-certificado"},
      {"/home/ana/obras/.txt", "/opt/talvo/proyectos", "Nuevo-certificado"},
  };
  for (const Caso& c : casos) {
    const DestinoInforme d = DestinoDelInforme(c.proyecto, "/opt/talvo", "certificado");
    EXPECT_EQ(d.Carpeta, c.carpeta) << c.proyecto;
    EXPECT_EQ(d.Nombre, c.nombre) << c.proyecto;
  }
}

TEST(DestinoInforme, KindWordOfEachReportType) {
  const std::pair<const char*, const char*> casos[] = {
      {"Nuevo", "certificado"},       {"Terminado", "certificado-terminado"},
      {"Existente", "evaluacion"},    {"Rehabilitado", "evaluacion-rehabilitado"},
      {"Comparacion", "comparativa"}, {"Comparacion2", "comparativa"},
      {"Proyecto", "informe"},        {"", "informe"},
  };
  for (const auto& [tipo, clase] : casos) EXPECT_EQ(ClaseInformeCertificado(tipo), clase) << tipo;
}

}  // namespace
