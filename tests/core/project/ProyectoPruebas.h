// Projects built in code for the project-file tests, and a deep comparison of two buildings.
//
// The builders make buildings that hold only what the file carries, in the precision it carries
// (areas of roofs with one decimal, openings with two, materials with three, five significant
// digits), with every field the file does not carry at the value a reader leaves in it: such a
// building must come back from a save and an open exactly as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"

namespace pruebas {

// The project date of every test file.
TDate Fecha();

// A block of dwellings: three typologies, one zone, every roof, wall and floor type in use,
// pillars with given lengths, materials and compositions (one material shared, one repeated by
// name and thickness), two window groups and five services covering every service kind and
// every equipment kind. The decimal separator in force names the materials.
std::unique_ptr<Edificio> Residencial();
// A small tertiary building: `zonas` zones, some types of each element, `grupos` window groups
// whose openings lie in several zones, one hot-water service.
std::unique_ptr<Edificio> Terciario(int zonas = 3, int grupos = 2);
// A manager with the residential building as base and an improved copy that differs from it.
void ConMejorado(GestorEdifActivo& gestor);
// Writes `marca` as the promoter's name of both buildings of the project, so that a save changes
// both files and each file tells which save wrote it.
void Marca(GestorEdifActivo& gestor, const std::string& marca);

// What an open as "Abrir" does (AbreProyecto, in the default work modes) gave: whether it opened,
// the promoter of each building read ("" for no improved building), the base building's first
// zone's volume, the messages shown and the project's file (RutaProyecto).
struct Abierto {
  bool Abre = false;
  std::string Base, Mejorado;
  float Volumen = 0;
  std::vector<ShownMessage> Avisos;
  std::string Proyecto;
};
// Opens `ruta` into `gestor` (as the batch run does when `bateria`).
Abierto AbreEn(const std::string& ruta, GestorEdifActivo& gestor, bool bateria = false);
// The same into a manager of its own.
Abierto Abre(const std::string& ruta, bool bateria = false);

// Every field the file carries, and the ones it leaves at the reader's values, compared; a
// failure names the field.
void ExpectMismoEdificio(const Edificio& esperado, const Edificio& leido);

// A fresh folder under the test temporary folder, removed at destruction.
class CarpetaTemporal {
 public:
  CarpetaTemporal();
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
  const std::string& Ruta() const { return ruta_; }
  std::string operator/(const std::string& nombre) const { return ruta_ + "/" + nombre; }

 private:
  std::string ruta_;
};

// Bytes of a file; empty when it cannot be read.
std::string LeeBytes(const std::string& ruta);
// The bytes a save wrote before its mark (MarcaGuardado.h), to compare with the writer's: a file
// without the mark gives "(sin marca de guardado)" before its bytes, which no writer's bytes equal.
std::string AntesDeLaMarca(const std::string& bytes);
void EscribeBytes(const std::string& ruta, const std::string& bytes);
// Path of a fixture under tests/fixtures/proyectos/.
std::string Fixture(const std::string& nombre);
// The project fixtures of every generation (the folder's own, "antiguos/", "reales/"), by their
// names under tests/fixtures/proyectos/ ("antiguos/v21.txt"), sorted, without the improved
// buildings' "_M" files (the open reads those beside their base file).
std::vector<std::string> FixturesDeProyecto();

}  // namespace pruebas
