// The "Huecos" page of the building editor: the opening groups of the active building (windows,
// doors and skylights in groups of identical openings), one group shown at a time.
//
// The page shows the selected group of the list LVHuecos: name and kind, the size with overhang
// and setback on the sketch, glass and frame from the catalogues (CatalogoHuecos.h) or typed,
// the opening's resulting U and solar factor, joint kind and permeability, fixed shading,
// modifiers and shutter box; the number of openings per orientation with the buttons of the
// obstacle panel; and the tree that counts every opening of the building. Three overlays lie
// over the editor: the setback shading chart (PanelSombrasRetran), the obstacle panel
// (GBObstaculos, with the zone of each opening in a small tertiary building) and the copy of
// properties between window groups (AsignarPropiedades).
//
// The page keeps no copy of the model: every operation asks the frame for the active building and
// takes the selected group from the list afresh. Number edits follow the store rule of
// CampoValor.h: one whose text is still the one shown stores nothing; a typed number passes
// TFunBas::CheckValue with its quantity keyword (a bad entry gets the checker's message and the
// keyword's default) and is stored as typed.
//
// Event rules the page relies on: a show sets radio groups (whose OnClick then fires), combo
// boxes and check boxes from the model behind the filling guard `rellenando_`, which every
// handler checks, so a show never runs a store or a change handler (RGTipoHueco's would remove
// skylights). Every selector is a drop-down list, so no typed text leaves an index of -1.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gui/forms/editor/UEdificioPagina.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;
class Huecos;
class ColumnaHuecos;
class TChart;
class TDefEdificio;
class TLineSeries;

class TPaginaHuecos : public PaginaEdificio {
 public:
  TPaginaHuecos(TDefEdificio& marco, TTabSheet* hoja);

  // ---- PaginaEdificio
  std::string Nombre() const override { return "Huecos"; }
  TTabSheet* Hoja() const override { return TSHuecos; }
  void Show() override { ShowOpeningsPage(); }
  // StoreWindowCounts, StoreOpeningDimensions, StoreModifiers, StoreGlassAndFrame,
  // StoreShutterBox.
  void Store() override;
  std::vector<TControl*> PanelesColor() const override;
  std::vector<Superpuesto> Superpuestos() const override;
  void ClickRecinto() override {}  // a zone-list click only selects

  TTabSheet* TSHuecos = nullptr;
  TPanel* PVentanas = nullptr;

  // ---- the group
  TGroupBox* GBHUecos = nullptr;
  TEdit* ENombreGrupo = nullptr;
  TRadioGroup* RGTipoHueco = nullptr;
  TPanel* Panel7 = nullptr;
  TImage* Image25 = nullptr;
  TEdit* EAncho = nullptr;
  TEdit* EAlto = nullptr;
  TEdit* EOB = nullptr;
  TEdit* EOD = nullptr;
  TEdit* ERetranqueo = nullptr;
  TLabel* Label308 = nullptr;  // "Hueco "
  TBitBtn* BBCalcularPorcSombra = nullptr;
  // glass
  TComboBox* CBCristal = nullptr;
  std::array<TComboBox*, 5> CBComposicion{};  // CBcrsitalTipo, ...D, ...DB, ...DBB, ...DBBB
  TEdit* EUCRISTAL = nullptr;
  TEdit* EFSCRISTAL = nullptr;
  // frame
  TComboBox* CBMarco = nullptr;
  TEdit* EUMARCO = nullptr;
  TEdit* EFMARCO = nullptr;
  TEdit* EUHueco = nullptr;
  TEdit* EFSHueco = nullptr;
  // joints and permeability
  TComboBox* CBTipoJuntasVentana = nullptr;
  TEdit* EPermeabilidad = nullptr;
  TLabel* Label36 = nullptr;  // "Sombras elementos fijos"
  TComboBox* CBSombrasFijas = nullptr;
  TBitBtn* BitBtn3 = nullptr;  // "Copiar propiedades"

  // ---- help buttons, each showing its picture on the editor's help panel
  TBitBtn* BitBtn24 = nullptr;  // the glass's solar factor ("Factor Solar 1")
  TBitBtn* BitBtn29 = nullptr;  // the opening's solar factor ("Factor Solar 2")
  TBitBtn* BitBtn2 = nullptr;   // awnings and movable shading ("Toldos"), by the modifiers
  TBitBtn* BitBtn4 = nullptr;   // what a group of openings is ("ConceptoGrupo"), by the counts
  TBitBtn* BitBtn14 = nullptr;  // the climate zone's maximum U values, beside their label
  // modifiers
  TGroupBox* GBVentanasFMulti = nullptr;
  TEdit* EVARFSV = nullptr;
  TEdit* EVARFSI = nullptr;
  TEdit* EVARUV = nullptr;
  TEdit* EVARUI = nullptr;
  // shutter box
  TRadioGroup* RGCajaPersiana = nullptr;
  TGroupBox* GBCajaPersianas = nullptr;
  TComboBox* RGUCajaPersiana = nullptr;
  TComboBox* RGInfCajaPersiana = nullptr;
  TEdit* EUCajaPersiana = nullptr;
  TEdit* EVinfCajaPersiana = nullptr;
  TEdit* EUAlturaPersiana = nullptr;

  // ---- counts per orientation: rows N, O, SO, S, SE, E, horizontal
  static constexpr int kFilas = 7;
  TGroupBox* GBVentanasSombra = nullptr;
  std::array<TLabel*, kFilas> LabelFila{};  // Label488 .. Label483, Label490
  std::array<TEdit*, kFilas> ENHueco{};     // ENHUECON .. ENHUECOE, ENHUECOH
  std::array<TBitBtn*, kFilas> BBFila{};    // BB_N .. BB_E, BB_Claraboya
  static int ColumnaDeFila(int fila) { return fila < 6 ? fila : 7; }

  // ---- tree and group list
  TLabel* Label369 = nullptr;
  TComboBox* CBVisualizacion = nullptr;
  TComboBox* CBVisualizacionResidencial = nullptr;
  TTreeView* TreeView1 = nullptr;
  TListView* LVHuecos = nullptr;
  TButton* BVentanasMas = nullptr;
  TButton* BVentanasMenos = nullptr;

  // ---- setback chart overlay
  TPanel* PanelSombrasRetran = nullptr;
  TChart* Chart9 = nullptr;
  std::array<TLineSeries*, 7> SerieRetranqueo{};
  TRadioGroup* RGOrienta = nullptr;
  TBitBtn* BBOcultarPorcSombra = nullptr;

  // ---- obstacle overlay
  TGroupBox* GBObstaculos = nullptr;
  TImage* ImagenObstaculo = nullptr;
  TPanel* Panel2 = nullptr;
  TImage* Image3 = nullptr;
  TPanel* Panel3 = nullptr;
  TImage* Image4 = nullptr;
  TLabel* Label38 = nullptr;
  TLabel* Label35 = nullptr;
  TEdit* ENVent = nullptr;
  TEdit* ESVent = nullptr;
  // Height and distance edits of the obstacles to the O, SO, S, SE and E.
  std::array<TEdit*, 5> EhObstaculo{};
  std::array<TEdit*, 5> EdObstaculo{};
  TLabel* Label248 = nullptr;
  TEdit* EGrupoSeleccionado = nullptr;
  TEdit* EOrientacion = nullptr;
  TBitBtn* BBObstaculos = nullptr;  // "Ocultar"
  TLabel* Label74 = nullptr;
  TLabel* Label257 = nullptr;
  TLabel* Label75 = nullptr;
  TLabel* Label76 = nullptr;
  TListView* LVVentanas = nullptr;
  TBitBtn* BBCambiarTodos = nullptr;

  // ---- copy overlay
  TGroupBox* AsignarPropiedades = nullptr;
  TLabel* Label218 = nullptr;
  TLabel* Label34 = nullptr;
  // CBCristalCopia, CBMarcoCopia, CBTipoModificadoresCopia, CBSombrasCopia, CBPermeabilidadCopia,
  // CBCajaPersianasCopia
  std::array<TCheckBox*, 6> CBCopia{};
  TListView* ListCopia = nullptr;
  TCheckBox* CBGTodos = nullptr;
  TBitBtn* BitBtnAplicarPropGrupos = nullptr;
  TBitBtn* BitBtnOcultarPropGrupos = nullptr;

  // ---- operations
  void ShowOpeningsPage();
  int GetSelectedGroupNumber();
  void LayoutOpeningsByKind(int tipo);
  void StoreOpeningDimensions();
  // Stores the seven counts; re-shows the page unless `muestra` is false.
  void StoreWindowCounts(bool muestra = true);
  void DrawSetbackShading();
  void NormaliseShutterBox();
  void StoreShutterBox();
  void StoreModifiers();
  void ShowGlassChoices();
  void ShowFrameU(int marco);
  void StoreGlassAndFrame();
  void StoreJointType();
  void ComputeOpeningU();
  void ComputeOpeningSolarFactor();
  void BuildOpeningsTree();
  void ShowObstaclePanel(const std::string& codigo, int grupo);
  void StoreObstacles();
  void ShowOpeningZones();
  int GetSelectedOpeningPosition();
  void AssignOpeningToZone();

  // ---- handlers
  void TSHuecosShow(TObject* Sender);
  void LVHuecosClick(TObject* Sender);
  void BVentanasMasClick(TObject* Sender);
  void BVentanasMenosClick(TObject* Sender);
  void ENombreGrupoExit(TObject* Sender);
  void RGTipoHuecoClick(TObject* Sender);
  void EODExit(TObject* Sender);
  void ENHUECONExit(TObject* Sender);
  void BBCalcularPorcSombraClick(TObject* Sender);
  void RGOrientaClick(TObject* Sender);
  void BBOcultarPorcSombraClick(TObject* Sender);
  void RGCajaPersianaClick(TObject* Sender);
  void RGUCajaPersianaChange(TObject* Sender);
  void RGInfCajaPersianaChange(TObject* Sender);
  void EVinfCajaPersianaExit(TObject* Sender);
  void EVARFSVExit(TObject* Sender);
  void CBCristalChange(TObject* Sender);
  void CBcrsitalTipoChange(TObject* Sender);
  void CBMarcoChange(TObject* Sender);
  void EFMARCOExit(TObject* Sender);
  void CBTipoJuntasVentanaChange(TObject* Sender);
  void CBVisualizacionChange(TObject* Sender);
  void CBSombrasFijasChange(TObject* Sender);
  void BBObstaculoClick(int fila);
  void EhOExit(TObject* Sender);
  void BBObstaculosClick(TObject* Sender);
  void LVVentanasClick(TObject* Sender);
  void BBCambiarTodosClick(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtnAplicarPropGruposClick(TObject* Sender);
  void BitBtnOcultarPropGruposClick(TObject* Sender);
  void CBGTodosClick(TObject* Sender);

 private:
  void CreateControls();
  void CreateGroupControls();
  void CreateOverlays();
  void BindEvents();
  Edificio* Activo() const;
  // The selected group; nullptr for a building without groups.
  Huecos* Grupo();
  // The obstacle panel's column of the selected group; nullptr when there is none.
  ColumnaHuecos* ColumnaPanel();
  bool Residencial() const;
  void MuestraGrupo(Huecos& g);
  void MuestraCaja(const Huecos& g);

  TDefEdificio& marco_;
  int rellenando_ = 0;  // a show is filling the controls
};
