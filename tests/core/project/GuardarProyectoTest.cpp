// Saving a project: the names written, the companion written or removed, the shown building
// shown again, and saves that fail without touching the files already there.
#include "core/project/GuardarProyecto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

TEST(GuardarProyecto, OnlyAFinalTxtIsCutFromTheChosenName) {
  const std::pair<const char*, const char*> casos[] = {
      {"/p/casa", "/p/casa"},
      {"/p/casa.txt", "/p/casa"},
      {"/p/casa.TXT", "/p/casa.TXT"},
      {"/p/casa.txt.bak", "/p/casa.txt.bak"},
      {"/p/a.txt/casa", "/p/a.txt/casa"},
      {".txt", ""},
  };
  for (const auto& [nombre, raiz] : casos) EXPECT_EQ(RaizProyecto(nombre), raiz) << nombre;
  EXPECT_EQ(CarpetaDe("/home/u/proyectos/casa"), "/home/u/proyectos");
  EXPECT_EQ(CarpetaDe("C:\\proyectos\\casa"), "C:\\proyectos");
  EXPECT_EQ(CarpetaDe("casa"), "");
}

std::vector<std::string> Ficheros(const std::string& carpeta) {
  std::vector<std::string> f;
  for (const auto& e : fs::directory_iterator(carpeta)) f.push_back(e.path().filename().string());
  std::sort(f.begin(), f.end());
  return f;
}

TEST(GuardarProyecto, BothBuildingsAreWrittenAndTheShownOneStaysShown) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  for (bool mejorado : {true, false}) {
    if (mejorado) {
      gestor.SelectNuevo();
    } else {
      gestor.SelectViejo();
    }
    const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa.txt", pruebas::Fecha());
    ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
    EXPECT_EQ(r.Ficheros, (std::vector<std::string>{carpeta / "casa.txt", carpeta / "casa_M.txt"}));
    EXPECT_EQ(r.Carpeta, carpeta.Ruta());
    EXPECT_EQ(gestor.m_activo, mejorado ? gestor.m_nuevo : gestor.m_viejo);
  }
  EXPECT_EQ(Ficheros(carpeta.Ruta()), (std::vector<std::string>{"casa.txt", "casa_M.txt"}));
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "casa.txt"), EscribeProyecto(*gestor.m_viejo, pruebas::Fecha()));
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "casa_M.txt"), EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha()));

  // A name in capitals keeps them: "casa.TXT" is the stem.
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "otra.TXT", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_TRUE(FileExists(carpeta / "otra.TXT.txt"));
  EXPECT_TRUE(FileExists(carpeta / "otra.TXT_M.txt"));
}

TEST(GuardarProyecto, ACompanionOfAnEarlierSaveIsRemovedWhenThereIsNoImprovedBuilding) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  ASSERT_TRUE(FileExists(carpeta / "casa_M.txt"));
  gestor.Delete("Nuevo");
  const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha());
  ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  EXPECT_EQ(r.Ficheros, std::vector<std::string>{carpeta / "casa.txt"});
  EXPECT_EQ(Ficheros(carpeta.Ruta()), std::vector<std::string>{"casa.txt"});
}

TEST(GuardarProyecto, AFailedSaveIsReportedAndLeavesTheFilesThatWereThere) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  pruebas::EscribeBytes(carpeta / "casa.txt", "proyecto anterior\r\n");
  // The companion's name is taken by a folder with something in it: both files are written
  // whole to their temporary files, the base file takes its place, the companion cannot, and
  // the save is reported as failed, naming the companion.
  fs::create_directories(carpeta / "casa_M.txt/dentro");

  ScopedMessageRecorder mensajes;
  const ResultadoGuardado r = GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha());
  EXPECT_EQ(r.Estado, EstadoGuardado::Fallido);
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_NE(mensajes.Messages()[0].text.find("No se ha guardado el proyecto."), std::string::npos);
  EXPECT_NE(mensajes.Messages()[0].text.find(carpeta / "casa_M.txt"), std::string::npos);
  // No temporary file is left behind.
  EXPECT_EQ(Ficheros(carpeta.Ruta()), (std::vector<std::string>{"casa.txt", "casa_M.txt"}));

  // A folder that does not exist: nothing is written, the user is told.
  mensajes.Clear();
  const ResultadoGuardado r2 = GuardaProyecto(gestor, carpeta / "no/existe/casa", pruebas::Fecha());
  EXPECT_EQ(r2.Estado, EstadoGuardado::Fallido);
  EXPECT_EQ(mensajes.Messages().size(), 1u);

  // The base file's name is taken by a folder: the old files stay as they were.
  fs::create_directories(carpeta / "dos.txt/dentro");
  pruebas::EscribeBytes(carpeta / "dos_M.txt", "mejorado anterior\r\n");
  mensajes.Clear();
  EXPECT_EQ(GuardaProyecto(gestor, carpeta / "dos", pruebas::Fecha()).Estado, EstadoGuardado::Fallido);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "dos_M.txt"), "mejorado anterior\r\n");
  EXPECT_EQ(mensajes.Messages().size(), 1u);

  // A building that cannot be written (no zones) leaves the old file.
  GestorEdifActivo vacio;
  vacio.NewEdificio();
  vacio.m_viejo->DeleteHuecos(0);
  vacio.m_viejo->DeleteRecinto(0);
  pruebas::EscribeBytes(carpeta / "tres.txt", "anterior\r\n");
  EXPECT_EQ(GuardaProyecto(vacio, carpeta / "tres", pruebas::Fecha()).Estado, EstadoGuardado::Fallido);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "tres.txt"), "anterior\r\n");
}

TEST(GuardarProyecto, BatchRunsWriteTheActiveBuildingAloneAfterTheProjectName) {
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  gestor.SelectNuevo();
  const ResultadoGuardado r = GuardaProyectoBateria(gestor, carpeta / "lote1", pruebas::Fecha());
  ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  EXPECT_EQ(Ficheros(carpeta.Ruta()), std::vector<std::string>{"lote1a.txt"});
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "lote1a.txt"), EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha()));
  EXPECT_EQ(gestor.m_activo, gestor.m_nuevo);
}

}  // namespace
