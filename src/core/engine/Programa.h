// What the main window holds for the whole run and the core reaches without a window.
//
// The main window (TForm1) owns the active-building manager, the results registry, the three
// shared tables, the work modes and the folders; the calculation, the project readers and
// writers and the reports read them through Programa::Actual() instead of reaching into
// the main window's members. The main window fills the record at start-up; tests fill it with
// what they need. Pointers are not owned here.
#pragma once

#include <string>

#include "core/model/ModosTrabajo.h"
#include "core/platform/text/SysUtils.h"

class GestorEdifActivo;
class Registrador;
class TTable;

struct Programa {
  ModosTrabajo Modos;

  GestorEdifActivo* GestorEdif = nullptr;  // TForm1::GestorEdif
  Registrador* Registro = nullptr;         // TForm1::Registro

  // The three tables every calculation object uses, opened on the database alias "TALVO".
  TTable* TableZonaClimatica = nullptr;  // "zonaclimaticaM.DBF", filtered on the building's province
  TTable* Table2 = nullptr;              // hourly climate: the building's data set + "M.DBF"
  TTable* Table3 = nullptr;              // use schedules "NuevoUsoControlM.DBF"

  std::string CarpetaPrograma;   // the program folder (tables, pictures)
  std::string CarpetaProyectos;  // where the open and save dialogs start
  std::string CodigoCerramiento; // element slot code picked in the building editor ("MuroExt1" ...)
  std::string EditVersion = "TALVO v2.0";  // version marker of the file being read
  TDate Fecha = Date();          // the title page's date (DateTimePicker1)
  std::string FicheroProyecto;   // the project path of the batch and linked runs
  bool ModoIntegrado = false;    // the linked run for a sibling program
  // The code under which the program is registered as a recognised document for the energy
  // rating; the certificate's procedure paragraph ends with it. Empty until one is granted.
  std::string CodigoInscripcion;

  // The one record of the running program.
  static Programa& Actual() {
    static Programa programa;
    return programa;
  }
};
