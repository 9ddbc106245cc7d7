// What the main window holds for the whole run and its neighbouring windows reach without it.
//
// The main window (TForm1) owns the active-building manager, the results registry, the three
// shared tables, the work modes and the folders, and keeps the last ones here: its members are
// references into this record, so that the open and save windows, the basic-functions window and
// the batch runs read what the main window shows. The core never reads this record: a
// calculation object gets its context (Calculo()) when it is made, and the project open gets
// what it reads and sets (Apertura()). Pointers are not owned here.
#pragma once

#include <memory>
#include <string>

#include "core/engine/ContextoCalculo.h"
#include "core/engine/DatosCompartidos.h"
#include "core/model/ModosTrabajo.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"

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
  // The climate years and schedule columns read from those tables, once per location for the
  // whole run and shared by every building's calculation object.
  std::shared_ptr<DatosCompartidos> Compartidos = std::make_shared<DatosCompartidos>();

  std::string CarpetaPrograma;             // the program folder (tables, pictures)
  std::string CarpetaProyectos;            // where the open and save dialogs start
  std::string CodigoCerramiento;           // element slot code picked in the building editor ("MuroExt1" ...)
  std::string EditVersion = "TALVO v2.0";  // version marker of the file being read
  TDate Fecha = Date();                    // the title page's date (DateTimePicker1)
  std::string FicheroProyecto;             // the project path of the batch and linked runs
  bool ModoIntegrado = false;              // the linked run for a sibling program
  // A batch run is under way (TForm1::Button2Click sets it for the run alone): the open reads
  // FicheroProyecto by itself and the save writes beside it, without a dialog and without asking
  // before the open project is replaced. The batch work modes alone do none of this: out of a run,
  // "Abrir" and "Guardar" ask for their file as in any other mode.
  bool BateriaEnCurso = false;
  // The code under which the program is registered as a recognised document for the energy
  // rating; the certificate's procedure paragraph ends with it. Empty until one is granted.
  std::string CodigoInscripcion;

  // The context of the main window's calculation objects: its work modes, its three tables and the
  // climate and schedules read from them.
  ContextoCalculo Calculo() const {
    return ContextoCalculo{&Modos, Table2, Table3, TableZonaClimatica, Compartidos.get()};
  }
  // What a project open reads and sets of the main window.
  ContextoApertura Apertura() {
    return ContextoApertura{Modos, ModoIntegrado, EditVersion, Fecha, Calculo(), BateriaEnCurso};
  }

  // The one record of the running program.
  static Programa& Actual() {
    static Programa programa;
    return programa;
  }
};
