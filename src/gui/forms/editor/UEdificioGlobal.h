// The "Global" page of the building editor: building use; volume and habitable floor area of a
// residential building; dwelling typologies with the air-change proposal of the ventilation rule
// HS3 and the final rate; thermal bridges (mode, details, the coefficient panel PanelPuentes);
// pillars (with or without, estimated or given lengths, width); slab thickness; hygrometry class;
// and the U panel PanelU that the envelope pages open. A small tertiary building shows the zone
// list's columns (TListaRecintos) in place of the dwellings.
//
// Every operation copies a record out of the active building, changes it and writes it back.
// Number edits follow the store rule of CampoValor.h: an edit whose text is still the one the
// page showed stores nothing; a typed number passes TFunBas::CheckValue with its quantity keyword
// (a bad entry gets the checker's message and the keyword's default, never an exception) and is
// stored as typed.
//
// Event rules the page relies on: filling an edit from code runs its OnChange (the live HS3
// recomputation stores the typology edits), and choosing a radio item from code runs its
// OnClick. A show raises `rellenando_`, which every store handler checks: a show writes the
// model only where it must (the reset typologies, the use kind) and never runs the bridge-option
// store (BridgeOptionsReady), the pillar-mode store or the U-mode store.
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
class Edificio;
struct TipologiaVivienda;

class TPaginaGlobal : public PaginaEdificio {
 public:
  TPaginaGlobal(TDefEdificio& marco, TTabSheet* hoja);

  // ---- PaginaEdificio
  std::string Nombre() const override { return "Global"; }
  TTabSheet* Hoja() const override { return TSGlobales; }
  void Show() override;  // ShowBridgeAndUOptions, ShowDwellingTypologies, ShowPillarLengths
  void Store()
      override;  // StorePillarLengths, StoreDwellingTypologies, StoreVolumeAndArea, StoreSlabAndPillarWidth
  std::vector<TControl*> PanelesColor() const override;
  std::vector<Superpuesto> Superpuestos() const override;

  TTabSheet* TSGlobales = nullptr;

  // ---- use, volume and area
  TGroupBox* GBTipoEdificio = nullptr;
  TComboBox* CBUso = nullptr;   // the two residential uses
  TComboBox* CBUsoT = nullptr;  // the three uses of the tertiary work mode
  TPanel* PResidencial = nullptr;
  TPanel* PPeqTerciario = nullptr;  // the zone list's columns (TListaRecintos)
  TGroupBox* BDGeneralesVA = nullptr;
  TEdit* EVAcond = nullptr;
  TEdit* ESAcond = nullptr;
  TBitBtn* BitBtn59 = nullptr;
  TBitBtn* BitBtn1 = nullptr;

  // ---- dwellings and air changes
  TPanel* PanelHS3 = nullptr;
  TBitBtn* BitBtn60 = nullptr;
  TBitBtn* BitBtn5 = nullptr;
  TLabel* Label108 = nullptr;  // "Nº de tipologías:"
  TComboBox* CBTipologia = nullptr;
  TLabel* Label155 = nullptr;          // "Nº de viviendas..."
  std::array<TGroupBox*, 6> GBTipo{};  // GBTipoA .. GBTipoF
  // The 36 typology edits: [typology A..F][dwellings, double, single, living, bathrooms, kitchen].
  std::array<std::array<TEdit*, 6>, 6> ETipologia{};
  TPanel* PPropRenov = nullptr;
  TLabel* LabelRenov = nullptr;
  TBitBtn* BBAceptarPuentes = nullptr;  // "Aceptar"
  TPanel* Prenovh = nullptr;
  TEdit* Enrenov = nullptr;

  // ---- thermal bridges
  TGroupBox* GBPuentesTermicos = nullptr;
  TRadioButton* RBPuentesTipicos = nullptr;
  TRadioButton* RBPuentesEspeciales = nullptr;
  TRadioButton* RBPuentesLider = nullptr;
  TRadioGroup* RGForjados = nullptr;
  TRadioGroup* RGPuentesPilar = nullptr;
  TRadioGroup* RGPuentesVentanas = nullptr;
  TRadioGroup* RGPuentesExistenciaPilares = nullptr;
  TBitBtn* BBPuentes = nullptr;
  TEdit* EForjado = nullptr;
  TBitBtn* BitBtn20 = nullptr;
  TRadioGroup* RGClaseHigro = nullptr;
  TBitBtn* BitBtn7 = nullptr;

  // ---- pillars
  TGroupBox* GBLongPilares = nullptr;
  TRadioButton* RBEstimados = nullptr;
  TRadioButton* RBFacilitados = nullptr;
  std::array<TLabel*, 6> LabelPilar{};  // LabelN .. LabelE
  std::array<TEdit*, 6> ELP{};          // ELPN, ELPO, ELPSO, ELPS, ELPSE, ELPE
  TEdit* EAnchuraPilar = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;  // thermal-bridge help text
  TBitBtn* BitBtn6 = nullptr;

  // ---- overlays on the window
  TPanel* PanelPuentes = nullptr;
  TImage* ImageFachada = nullptr;
  TImage* ImageVentana = nullptr;
  TImage* ImagePilar = nullptr;
  TImage* Image1 = nullptr;
  TImage* ImagePuenteFija = nullptr;
  // psi and fRsi edits by kind: slab fronts, outside corners, roofs, floors to the exterior,
  // window jambs, pillars, floors on the ground.
  std::array<TEdit*, 7> EPsi{};  // EFIF, EFIES, EFIC, EFISE, EFIV, EFIP, EFIT
  std::array<TEdit*, 7> EFi{};   // fiEFIF ... fiEFIT
  TRadioGroup* RGDoble = nullptr;
  TBitBtn* BitBtn40 = nullptr;  // "Ocultar"
  TPanel* PanelU = nullptr;
  TImage* Image13 = nullptr;
  TRadioButton* RBUreal = nullptr;
  TRadioButton* RBULider = nullptr;
  TBitBtn* BBPanelu = nullptr;  // "Ocultar"

  // The use combo of the work mode (CBUsoT in the tertiary mode, CBUso otherwise).
  TComboBox* ComboUso() const { return usoTerciario_ ? CBUsoT : CBUso; }
  void EligeComboUso(bool terciario);
  // The pictures loaded when the window is made (the U panel).
  void CargaImagenes();

  // ---- operations
  void TSGlobalesShow(TObject* Sender);
  void ShowDwellingTypologies();
  void StoreDwellingTypologies();
  void RecomputeAirChanges();
  float ComputeAirChangesHS3();
  void StoreVolumeAndArea();
  void ShowBridgeAndUOptions();
  void StoreBridgeOptions();
  void ShowBridgePanel();
  void ShowPillarLengths();
  void StorePillarLengths();
  void StoreSlabAndPillarWidth();

  // ---- handlers
  void CBUsoChange(TObject* Sender);
  void CBTipologiaChange(TObject* Sender);
  void ENViviendasChange(TObject* Sender);
  void ENViviendasExit(TObject* Sender);
  void EVAcondExit(TObject* Sender);
  void ESAcondExit(TObject* Sender);
  void BBAceptarPuentesClick(TObject* Sender);
  void EnrenovClick(TObject* Sender);
  void EnrenovExit(TObject* Sender);
  void RBPuentesTipicosClick(TObject* Sender);
  void RBPuentesEspecialesClick(TObject* Sender);
  void BBPuentesClick(TObject* Sender);
  void RGDobleClick(TObject* Sender);
  void EFIFExit(TObject* Sender);
  void BitBtn40Click(TObject* Sender);
  void RBEstimadosClick(TObject* Sender);
  void ELPNEnter(TObject* Sender);
  void EForjadoEnter(TObject* Sender);
  void RGClaseHigroClick(TObject* Sender);
  void BBUClick(TObject* Sender);
  void BBPaneluClick(TObject* Sender);
  void RBUrealClick(TObject* Sender);
  void RBULiderClick(TObject* Sender);

 private:
  void CreateControls();
  void CreateOverlays();
  void BindEvents();
  // The panels of the use kind: dwellings for "0"/"1", the zone list otherwise.
  void MuestraPanelesUso(bool residencial, bool muestraLista);
  bool AceptaUnaSolaZona(Edificio* e);
  // Reads the six edits of typology t into `tipologia`: with the checker (and the checked text
  // written back) or without; false when a count is no integer.
  bool LeeTipologia(int t, TipologiaVivienda& tipologia, bool conComprobacion);

  TDefEdificio& marco_;
  bool usoTerciario_ = false;
  int rellenando_ = 0;  // a show is filling the controls
};
