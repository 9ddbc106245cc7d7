// The zone list of a small tertiary building: the list of zone names beside the editor's pages
// (LVRecintos, on the window) and, on the "Global" page, the columns of each zone's floor area,
// volume, outdoor-air flow, use, schedule, lighting power and lighting efficiencies, with "+"
// and "-" to add and remove zones.
//
// Rows and zones correspond by position: adding or removing a zone rebuilds all nine lists. A
// typed cell reaches the zone only at the next click in, or exit from, its column
// (EditedZoneRow holds the row being edited, -1 for none); the page store also stores a pending
// cell, so nothing typed is missing from a save. A cell whose caption is still its zone's value
// stores nothing and is not checked. A number cell shows the zone's value as typed: the fewest
// decimals that read back as the same single-precision value (1850,20 shows "1850,2", never
// "1850,19995117188"). The last zone is never removed; a removed zone's openings move to the
// zone selected after the removal (RecintosEdificio.h).
#pragma once

#include <array>
#include <string>

#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/StdCtrls.h"

class TDefEdificio;
class TPanel;
class Recinto;

class TListaRecintos {
 public:
  // LVRecintos goes on the editor's window; the columns, the combos and the buttons on
  // `columnas` (the Global page's PPeqTerciario), when there is one.
  TListaRecintos(TDefEdificio& marco, TPanel* columnas);

  TListView* LVRecintos = nullptr;
  TListView* LVSuperficie = nullptr;
  TListView* LVVolumen = nullptr;
  TListView* LVVentilacion = nullptr;
  TListView* LVUso = nullptr;
  TListView* LVControl = nullptr;
  TListView* LVCargaIluminacion = nullptr;
  TListView* LVVEEIP = nullptr;
  TListView* LVVEEIHE3 = nullptr;
  TComboBox* CBUsoIntensidad = nullptr;
  TComboBox* CBControl = nullptr;
  TButton* BAnadirRecinto = nullptr;
  TButton* BEliminarRecinto = nullptr;

  int EditedZoneRow = -1;

  // ---- operations
  void FillZoneColumns(int fila);
  int GetSelectedZoneIndex(const std::string& columna);
  void NameNewZone(int n);
  void StoreZoneName(bool ready);
  void StoreZoneArea(bool ready);
  void StoreZoneVolume(bool ready);
  void StoreZoneAirFlow(bool ready);
  void StoreZoneLightingPower(bool ready);
  void StoreZoneVEEIProject(bool ready);
  void StoreZoneVEEILimit(bool ready);
  // The name of the selected row into its zone (the frame, on leaving "Global").
  void StoreSelectedName();
  // The cell edited last, when one is pending (the Global page's store).
  void StorePending();
  void Muestra(bool visible);
  void Habilita(bool habilitada);

  // ---- handlers
  void BAnadirRecintoClick(TObject* Sender);
  void BEliminarRecintoClick(TObject* Sender);
  void CBUsoIntensidadChange(TObject* Sender);
  void CBControlChange(TObject* Sender);
  void LVRecintosClick(TObject* Sender);
  void LVRecintosExit(TObject* Sender);
  void ColumnaClick(int columna);
  void ColumnaExit(int columna);

  // The nine lists in column order: names, area, volume, air flow, use, schedule, lighting power,
  // project VEEI, limit VEEI.
  static constexpr int kNumColumnas = 9;
  std::array<TListView*, kNumColumnas> Listas() const;

 private:
  void CreateControls(TPanel* columnas);
  void BindEvents();
  // Stores the pending cell of column `columna` (the store family's one algorithm).
  void StoreColumna(int columna, bool ready);
  std::string TextoCelda(const Recinto& zona, int columna) const;
  Recinto* Zona(int i) const;

  TDefEdificio& marco_;
  int columnaEditada_ = -1;  // the column clicked last, whose cell may be pending
};
