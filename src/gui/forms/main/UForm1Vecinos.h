// What the main window asks of the windows and steps that other parts of the program own: the
// calculation object, the project files, the report dialog, the results window's improvement
// study, and the page windows that the dispatcher opens.
//
// Each is one function, so that the main window never depends on how they are built. The
// program's own are set in UForm1Vecinos.cpp; a neighbour that does not exist yet is a function
// that does nothing (a page without a window is simply not offered on the tab row). Tests replace
// them with small stand-ins and put the program's back afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/platform/text/SysUtils.h"

class Edificio;
class Registrador;

// What an open did, for the main window's own controls.
struct AperturaProyecto {
  bool Abierto = false;        // a project was read (false: dialog cancelled or project refused)
  bool TieneMejorado = false;  // with its improved building (the companion file)
  std::string Titulo;          // the project's file (the base one), which the caption names
  std::string Version;         // the version text to show ("TALVO v2.0")
  bool HayFecha = false;       // the project's date, for the title page
  TDate Fecha;
  int ItemTipoEdificio = -1;  // the RGTipoEdificioRT item of the building shown; -1 when none opened
};

struct VecinosForm1 {
  // Builds the calculation object of `edificio` on the main window's three tables; it registers
  // itself in the building. Throws when the building's climate cannot be loaded.
  std::function<void(Edificio* edificio)> CreaCalculo;
  // Runs the building's calculation object with the registry in the mode "Todo", "TodoDesdeBucle"
  // or "Referencia".
  std::function<void(Edificio* edificio, Registrador& registro, const std::string& modo)> Calcula;
  // The open window: asks for a project (or takes FicheroProyecto in a batch run and the linked mode)
  // and reads it with its companion file, building each building's calculation object; tells
  // the user why a project was refused. The main window sets its caption, version, date and the
  // controls of the improved building from what it returns.
  std::function<AperturaProyecto()> AbreProyecto;
  // The save window: asks for a name (or takes FicheroProyecto in a batch run) and writes the
  // project with the date of the program record; true when it was written (false when the dialog
  // was cancelled or the file could not be written), so that closing never loses a project.
  std::function<bool()> GuardaProyecto;
  // The report dialog, shown modally.
  std::function<void()> MuestraImpresor;
  // The results window's improvement study in the given study mode on the active building,
  // without showing the window; the study leaves its results in the building.
  std::function<void(const std::string& modo)> EstudioMejoras;
  // The construction library, shown modally for the envelope slot whose code the main window
  // holds in CodigoCerramiento; it assigns a solution to that slot, clears it or changes nothing.
  std::function<void()> MuestraBiblioteca;
};

// The program's neighbours.
VecinosForm1& Vecinos();
VecinosForm1 VecinosDelPrograma();

// A page window: the pages it owns and how it is shown (created through the application, shown
// modally, freed).
struct VentanaPagina {
  std::vector<std::string> Paginas;
  std::function<void()> Muestra;
};

// The page windows of the program, as the dispatcher tries them.
std::vector<VentanaPagina>& VentanasPagina();
std::vector<VentanaPagina> VentanasPaginaDelPrograma();
