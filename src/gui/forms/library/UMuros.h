// The construction library window "Elección de cerramientos": where the user chooses the
// construction of one envelope slot of the active building.
//
// The window lists the solutions of the slot's library family (the table of that family, under
// the main window's database alias), filtered by catalogue subtype; it shows the solution chosen
// in the grid (panel "Elegido") and the composition the slot has in the building (panel
// "Asignado"), each with its section picture, its U, its surface coefficients and its layers.
// "Aceptar" copies the chosen solution into the slot, "Anular cerramiento" empties the slot,
// "Crear solución" opens the composition builder for the chosen subtype, the navigator deletes a
// solution (after asking) and the two arrows move a solution in the table's order.
//
// The slot is the code the main window holds (Programa::CodigoCerramiento); the window keeps no
// pointer into the building between actions. Library changes are stored at once and stay
// whichever button closes the window; the building changes only through "Aceptar" and
// "Anular cerramiento".
//
// Rules kept here beyond the window's plain reading:
// - the opening runs once per showing (OnActivate fires again when the builder closes over it);
// - the chosen panel follows the table's current record however it moves (a click, the keyboard,
//   a deletion, a move), so "Aceptar" assigns what the panel shows;
// - "Aceptar" is disabled while the grid shows no record;
// - a typed subtype text counts as "Todos": it neither deletes nor creates solutions;
// - the text box lists at most ten layers whatever the record's layer count says.
//
// MostrarBiblioteca() is how other windows open it: created, shown modally, freed.
#pragma once

#include <string>

#include "core/platform/db/DBTables.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/DBCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;

class TFMuros : public TForm {
 public:
  explicit TFMuros(TComponent* Owner);
  ~TFMuros() override;

  TTable* TableCerraBaseDatos = nullptr;
  TDataSource* DataSource1 = nullptr;
  TGroupBox* GroupBox2 = nullptr;  // "Base datos"
  TLabel* Label2 = nullptr;
  TComboBox* CBSubtipo = nullptr;
  TDBGrid* DBGridBaseDatosCerra = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Clasificacion = nullptr;
  TSpeedButton* SBMoverDatoCerramientoAbajo = nullptr;
  TSpeedButton* SBMoverDatoCerramientoArriba = nullptr;
  TBitBtn* BitBtnAnadirNuevoCerra = nullptr;  // "Crear solución"
  TDBNavigator* DBNavigatorBaseDatosCerra = nullptr;
  TBitBtn* BitBtn5 = nullptr;      // help
  TGroupBox* GroupBox3 = nullptr;  // chosen solution
  TImage* ImageBaseDatosCerra = nullptr;
  TLabel* LUElegido = nullptr;
  TMemo* Cerramiento = nullptr;
  TBitBtn* BitBtnBaseDatos = nullptr;  // "Aceptar"
  TGroupBox* GroupBox1 = nullptr;      // assigned composition
  TImage* ImageBaseDatosCerraEdificio = nullptr;
  TLabel* LUElegidoEdificio = nullptr;
  TMemo* CerramientoEdificio = nullptr;
  TBitBtn* BitBtn2 = nullptr;  // "Anular cerramiento"
  TBitBtn* BitBtn1 = nullptr;  // "Cancelar"

  void FormActivate();
  void ShowSurfaceCoefficients();
  void ShowChosenSolution();
  void ShowAssignedSolution();
  void UpdateSubtypeControls();
  void FilterBySubtype();
  std::string GetSubtypeCode(const std::string& texto) const;
  void MoveLibraryRecord(const std::string& direccion);

  // The slot's library family ("MuroExt" ...), from the main window's slot code.
  std::string Familia() const;
  // Whether the subtype box has a listed subtype (not "Todos", not a typed text).
  bool SubtipoElegido() const { return CBSubtipo->ItemIndex() > 0; }

 private:
  void CreateControls();
  void CBSubtipoChange();
  void BitBtnBaseDatosClick();
  void BitBtnAnadirNuevoCerraClick();
  void BitBtn2Click();
  void BitBtn5Click();
  void NavigatorClick();
  void Refresca();  // the chosen panel and the subtype controls
  void UpdateDeleteButton();
  Edificio* EdificioActivo() const;
  int Slot() const;

  bool abierta_ = false;  // the opening ran for this showing
  bool ocupada_ = false;  // an action moves the cursor: the panel is refreshed once at its end
  int enlace_ = 0;
};

extern TFMuros* FMuros;

// Creates the library window for the slot the main window holds, shows it modally and frees it.
void MostrarBiblioteca();
