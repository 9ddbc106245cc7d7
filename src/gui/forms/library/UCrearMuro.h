// The composition builder "Crear un cerramiento": where the user makes a new solution of the
// library for the family of the slot being edited, layer by layer, from the catalogue's and their
// own materials and air gaps.
//
// It is opened by the library window (FMuros) for a chosen subtype and starts from the library's
// current record (the template). The upper group chooses a material or an air gap (catalogue
// rows "SI" or the user's rows "NO", by group); the lower group is the composition being built,
// with its totals, its section picture and its identifier. "Aceptar" stores the composition as a
// new solution of the subtype, which becomes the library's current record.
//
// The composition is kept in memory (biblioteca::ComposicionTrabajo) and shown through a scratch
// table of a private in-memory database, so the user's database file never holds it. The
// materials and air-gap tables are the user's library: every row written there stays for every
// later project.
//
// Rules kept here beyond the plain reading of the window:
// - the opening runs once per showing (OnActivate fires again when a message box's owner form
//   closes over it, and would otherwise empty the composition);
// - "+" starts a row that only "Aceptar" of its panel stores: "Cancelar" and a refusal (reserved
//   initials) leave the table as it was; a refusal keeps the panel open with what was typed;
// - the numbers of a new material or air gap are stored as typed (0,040 as 0.04), not as the
//   digits of their single-precision approximation;
// - a material of conductivity 0, or nothing chosen in the grid, is refused with a message;
// - a duplicate save (same name and identifier in the subtype) says so;
// - a new material's vapour factor is checked as a real of at least 1;
// - moves of layers and of materials exchange values exactly.
#pragma once

#include <string>

#include "core/library/ComposicionTrabajo.h"
#include "core/platform/db/DBTables.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/DBCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class composicion;

class TFCrearMuro : public TForm {
 public:
  explicit TFCrearMuro(TComponent* Owner);
  ~TFCrearMuro() override;

  // ---- tables
  TTable* TableMaterial = nullptr;     // "Materiales.db"
  TTable* TableCamAire = nullptr;      // "CamAire.DB"
  TTable* TableCerramiento = nullptr;  // the working composition as the grid shows it
  TDataSource* DataSource1 = nullptr;  // materials
  TDataSource* DataSource2 = nullptr;  // working composition
  TDataSource* DataSource3 = nullptr;  // air gaps

  // ---- material choice ("Grupo de materiales")
  TGroupBox* GroupBox3 = nullptr;
  TComboBox* ComboBoxMaterial = nullptr;
  TRadioGroup* DGCTE = nullptr;
  TDBGrid* DBGridMaterial = nullptr;
  TLabel* LabelMarterial = nullptr;
  TDBGrid* DBGridCamaraAire = nullptr;
  TLabel* LabelCamaraAire = nullptr;
  TDBNavigator* DBNavigator1 = nullptr;       // deletes materials
  TDBNavigator* DBNavigator3 = nullptr;       // deletes air gaps
  TButton* ButtonCrearCapa = nullptr;         // "+"
  TSpeedButton* SpeedButton9 = nullptr;       // "Incluir capa material"
  TSpeedButton* SBMoverDatoArriba = nullptr;  // down arrow: the chosen row one place down
  TSpeedButton* SBMoverDatoAbajo = nullptr;   // up arrow: one place up

  // ---- composition ("Crear cerramiento")
  TGroupBox* GroupBoxCerramiento = nullptr;
  TLabel* Clasificacion = nullptr;
  TEdit* EditNombreMuro = nullptr;
  TEdit* EIdentificador = nullptr;     // hidden
  TButton* ButtonNombreOrv = nullptr;  // hidden
  TButton* ButtonNombreSt = nullptr;   // hidden
  TDBGrid* DBGrid2 = nullptr;
  TDBNavigator* DBNEliminarCapa = nullptr;
  TSpeedButton* SBMoverDatoCerramientoAbajo = nullptr;
  TSpeedButton* SBMoverDatoCerramientoArriba = nullptr;
  TImage* Image3 = nullptr;
  TLabel* LTizquierda = nullptr;
  TLabel* LTderecha = nullptr;
  TLabel* LTSuperior = nullptr;
  TLabel* LTInferior = nullptr;
  TLabel* LExt = nullptr;
  TLabel* LInt = nullptr;
  TLabel* LHE = nullptr;
  TLabel* LHI = nullptr;
  TEdit* EdithExt = nullptr;
  TEdit* EdithInt = nullptr;
  TLabel* LabelK = nullptr;
  TLabel* LabelPeso = nullptr;
  TLabel* LabelRV = nullptr;
  TLabel* LabelEsp = nullptr;
  TButton* ButtonEliminarCerramiento = nullptr;  // "Borrar Composicion"
  TPanel* PTechoEnterrado = nullptr;
  TEdit* EEspesorTerreno = nullptr;
  TPanel* PSueloTerreno = nullptr;
  TPanel* PExteriores = nullptr;
  TComboBox* ComboBoxColorM = nullptr;
  TLabel* LabelCoefRefle = nullptr;
  TEdit* EditCoefReflexC = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;

  // ---- overlays
  TPanel* PanelMA = nullptr;   // "Añadir nuevo material"
  TDBEdit* DBEdit1 = nullptr;  // Material
  TDBEdit* DBEdit2 = nullptr;  // Espesor
  TDBEdit* DBEdit3 = nullptr;  // K
  TDBEdit* DBEdit4 = nullptr;  // Cp
  TDBEdit* DBEdit7 = nullptr;  // Den
  TDBEdit* DBEdit8 = nullptr;  // Resisv
  TDBEdit* DBEdit5 = nullptr;  // Ini
  TSpeedButton* SpeedButton2 = nullptr;
  TBitBtn* BitBtnAceptarNM = nullptr;
  TBitBtn* BitBtnCancelarNM = nullptr;
  TPanel* PanelCA = nullptr;    // "Añadir nueva cámara de aire"
  TDBEdit* DBEdit9 = nullptr;   // Espesor
  TDBEdit* DBEdit10 = nullptr;  // Resist
  TBitBtn* BitBtnAceptarCamaraAire = nullptr;
  TBitBtn* BitBtnCancelarCamaraAire = nullptr;
  TPanel* PNuevoEspesor = nullptr;  // "Añadir nueva capa"
  TEdit* ENuevoEspesor = nullptr;
  TLabel* Rango = nullptr;
  TBitBtn* BBNuevoMaterial = nullptr;
  TBitBtn* BBCancelarNuevoMaterial = nullptr;
  TPanel* PanelInicialesMateriales = nullptr;
  TMemo* MemoIniciales = nullptr;
  TBitBtn* BitBtn1 = nullptr;  // closes the initials panel

  // ---- operations
  void FormActivate();
  void LayoutForElementKind();
  void LoadTemplateComposition();
  void ShowCompositionTotals();
  void BuildIdentifier();
  void FillMaterialGroups();
  void UpdateMaterialControls();
  void AddSoilLayer();
  void MoveLayer(const std::string& direccion);
  // The catalogue's values of a material are not the user's to change: in the catalogue mode the
  // new-material panel's property and initials edits are read-only and silver.
  void LockCatalogueMaterialFields();

  // What the composition holds now.
  const biblioteca::ComposicionTrabajo& Composicion() const { return composicion_; }
  std::string Familia() const;

 private:
  void CreateControls();
  void CreatePanels();
  void OKBtnClick();
  void ButtonEliminarCerramientoClick();
  void ComboBoxMaterialChange();
  void DGCTEClick();
  void SpeedButton9Click();
  void DBNEliminarCapaClick();
  void MoverEnLista(const std::string& direccion);
  void ButtonCrearCapaClick();
  void BitBtn2Click();  // "Aceptar" of the new-material panel
  void CierraPanelMaterial();
  void BitBtnAceptarCamaraAireClick();
  void BitBtnCancelarCamaraAireClick();
  void BBNuevoMaterialClick();
  void CierraPanel(TPanel* panel);
  void DBEdit9Exit();
  void CompruebaEntrada(TEdit* edit, const std::string& clave);
  void CompruebaFactorVapor();
  void ComboBoxColorMChange();

  // The working composition shown in the grid again, row `fila` (0-based) current.
  void Muestra(int fila);
  void Redibuja();
  bool CamaraVisible() const { return DBGridCamaraAire->Visible(); }
  bool Catalogo() const { return DGCTE->ItemIndex() == 0; }
  composicion* ComposicionSlot() const;
  float He() const;
  float Hi() const;

  biblioteca::ComposicionTrabajo composicion_;
  int filaActual_ = 0;       // the grid's current row (0-based)
  bool rellenando_ = false;  // the scratch table is being refilled
  bool abierta_ = false;     // the opening ran for this showing
  int enlace_ = 0;
  std::string alias_;  // the scratch database
};

extern TFCrearMuro* FCrearMuro;
