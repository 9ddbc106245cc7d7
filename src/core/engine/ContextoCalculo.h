// What a calculation object reads besides its building, handed to it when it is made.
//
// The main window hands its own work modes and its three open tables; a test, a benchmark or a
// tool hands records of its own. The work modes are read through the pointer at every run, so a
// selector changed on the main window counts from the next run on. Nothing here is owned by the
// calculation object: what the context points to must outlive it.
//
// Two calculation objects whose contexts point to records and tables of their own share nothing
// and can run in two threads at once. Objects that share tables must not be made, or have their
// location reloaded, at the same time: loading moves the tables' cursors.
#pragma once

#include "core/model/ModosTrabajo.h"

class DatosCompartidos;
class TTable;

struct ContextoCalculo {
  const ModosTrabajo* Modos = nullptr;  // null: the configured work modes (a default ModosTrabajo)
  TTable* TablaClima = nullptr;         // hourly climate, re-pointed to the location's data set
  TTable* TablaUsos = nullptr;          // use schedules "NuevoUsoControlM.DBF"
  TTable* TablaZonas = nullptr;         // climate zones and provinces "zonaclimaticaM.DBF"
  // The program's climate years and schedule columns, read once and shared by its objects; null:
  // each object keeps what it reads for itself.
  DatosCompartidos* Compartidos = nullptr;

  bool TieneTablas() const { return TablaClima != nullptr && TablaUsos != nullptr && TablaZonas != nullptr; }
  // The work modes to read: the pointed record, else the configured ones.
  const ModosTrabajo& ModosLeidos() const {
    static const ModosTrabajo kConfigurados;
    return Modos != nullptr ? *Modos : kConfigurados;
  }
};
