// The zone list of a small tertiary building: the list of zone names beside the editor's pages
// (LVRecintos, on the window) and, on the "Global" page, the columns of each zone's floor area,
// volume, outdoor-air flow, use, schedule, lighting power and lighting efficiencies, with "+"
// and "-" to add and remove zones.
//
// Rows and zones correspond by position. A typed cell reaches the zone only at the next click in,
// or exit from, its column (EditedZoneRow holds the row being edited, -1 for none); the page
// store also stores a pending cell, so nothing typed is missing from a save.
#pragma once

#include <string>

class TDefEdificio;
class TPanel;

class TListaRecintos {
 public:
  TListaRecintos(TDefEdificio& marco, TPanel* columnas);

  int EditedZoneRow = -1;

  void FillZoneColumns(int fila);
  int GetSelectedZoneIndex(const std::string& columna);
  void StoreSelectedName();
  void StorePending();
  void Muestra(bool visible);
  void Habilita(bool habilitada);

 private:
  TDefEdificio& marco_;
  TPanel* columnas_;
};
