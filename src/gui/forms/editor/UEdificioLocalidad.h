// The "Ciudad/Entorno" page of the building editor: where the building stands (province, city,
// locality, altitude, latitude, climate zone, solar-radiation zone) and what surrounds it (the
// heights and distances of remote obstacles in five orientations), with the map of Spain that
// picks a province by double click and the chart of the sun's path over the year.
//
// Provinces and cities come from the main window's climate-zone table; a city's zone is its
// capital's, shifted by altitude bands (ZonaClimaticaPorAltitud). Every filter the page sets
// quotes its value, so a name with a quote filters as written.
//
// Bad entries never raise: the altitude and latitude pass the value checker ("Cota",
// "Latitud") when the page is stored and become numbers by safe readings; a wrong text gets the
// checker's message and default and the rest of the location is stored all the same.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gui/forms/editor/UEdificioPagina.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/StdCtrls.h"

class TDefEdificio;
class TChart;

class TPaginaLocalidad : public PaginaEdificio {
 public:
  TPaginaLocalidad(TDefEdificio& marco, TTabSheet* hoja);

  // ---- PaginaEdificio
  std::string Nombre() const override { return "CiudadEntorno"; }
  TTabSheet* Hoja() const override { return TSLocalidad; }
  void Show() override { ShowLocationPage(); }
  void Store() override;  // StoreLocation, StoreSurroundingsShading
  std::vector<TControl*> PanelesColor() const override { return {Panel15, GBEntorno}; }
  std::vector<Superpuesto> Superpuestos() const override;

  TTabSheet* TSLocalidad = nullptr;
  TPanel* Panel15 = nullptr;
  TComboBox* CBProvincia = nullptr;
  TComboBox* CBCiudad = nullptr;
  TEdit* ELocalidad = nullptr;
  TEdit* Easnm = nullptr;
  TEdit* Elatitud = nullptr;
  TEdit* EZT = nullptr;
  TEdit* EZR = nullptr;
  TComboBox* CBZonaRad = nullptr;
  TRadioGroup* RGEntorno = nullptr;
  TImage* Image15 = nullptr;  // the map of Spain
  TGroupBox* GBEntorno = nullptr;
  TImage* Image14 = nullptr;  // orientation rose
  // Obstacle edits in record order: height O, distance O, height SO, ... distance E.
  std::array<TEdit*, 10> EEntorno{};
  TPanel* Pentorno = nullptr;
  TImage* Image2 = nullptr;  // surroundings sketch
  TButton* BBPosicionSol = nullptr;
  TChart* ChartSombras = nullptr;  // over the page, with its "Ocultar" button
  TButton* BBOcultarPosicionSol = nullptr;

  // The pictures loaded when the window is made.
  void CargaImagenes();

  // ---- operations
  void ShowLocationPage();
  void StoreLocation();
  void StoreSurroundingsShading();
  void FillProvinceAndCityLists();
  int FillCityList();
  static std::string GetProvinceCapitalName(int indice);
  void LoadCityData(const std::string& ciudad);
  std::string GetClimateZoneByAltitude(const std::string& provincia, const std::string& altitud);
  void DrawSunPath();

  // ---- handlers
  void TSLocalidadShow(TObject* Sender);
  void TSLocalidadExit(TObject* Sender);
  void RGEntornoClick(TObject* Sender);
  void CBProvinciaChange(TObject* Sender);
  void CBCiudadChange(TObject* Sender);
  void EasnmExit(TObject* Sender);
  void EEnthOExit(TObject* Sender);
  void Image15MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image15DblClick(TObject* Sender);
  void BBPosicionSolClick(TObject* Sender);
  void BBOcultarPosicionSolClick(TObject* Sender);

 private:
  void CreateControls();
  void BindEvents();
  void EstadoOtra(bool otra);
  void VistaEntorno();
  void ZonaRadiacionDeTexto(const std::string& texto);
  void MuestraObstaculos();

  TDefEdificio& marco_;
};
