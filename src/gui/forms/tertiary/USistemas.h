// The "Sistemas" page window of the tertiary mode: the heating, cooling, hot-water and
// air-handling systems of a small tertiary building, composed from a terminal unit per zone and
// generating equipment.
//
// The window repeats the main window's tab row and toolbar; only its "Sistemas" tab has content:
// the inner page control PCSistemas with a summary page and seven system pages, and beside it the
// zones of the active building, the working zone terminals, the working equipment, the page's
// systems and the commands. The model (identities, lists, systems) lives in `Modelo`, an
// EditorSistemas of the core, and only while the window exists: it is never saved, calculated or
// reported. The window copies its controls into a PaginaSistemas record and lets the core build.
//
// Page protocol: "Si" in the main window's SalirPrograma when made; its own tab when
// PaginaSiguiente reads "Sistemas" on activation; another tab stores the page, "No" and closes.
// Opening a project first empties the model (the units leave the zones before the zones go).
//
// Since nothing composed here is kept, the window says so on its "Sistemas" tab, and asks before
// it drops what was composed: closing it in any way (another tab, "Abrir proyecto", the close
// box) while it holds systems or working entries, and "Nuevo" or the Base/Mejorado switch while
// the working lists hold what no system has taken (the yellow of the page's systems list).
// Answering no keeps the window, on its own tab, with everything in it (the switch on the
// building shown). The toolbar's other buttons carry no action here and drop nothing.
//
// Numbers typed in the checked edits pass the value checker when the edit is left; every edit is
// read with TFunBas::ParseReal (comma or point). Numbers are shown with the program's separator.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tertiary/EditorSistemas.h"
#include "gui/forms/main/VentanaPagina.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/CGauges.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;

class TSistemas : public TVentanaPagina {
 public:
  explicit TSistemas(TComponent* Owner);
  ~TSistemas() override;

  // The window's model; destroyed with the window, before the building's zones can go.
  EditorSistemas Modelo;

  // ---- the toolbar's buttons by this window's names, and its progress gauge
  TSpeedButton*& SpeedButton7 = SBAcerca;
  TSpeedButton*& SpeedButton8 = SBNuevo;
  TSpeedButton*& SpeedButton9 = SBAbrir;
  TSpeedButton*& SpeedButton10 = SBGuardar;
  TSpeedButton*& SpeedButton12 = SBImpresor;
  TCGauge* CGauge5 = nullptr;

  // ---- "Sistemas" tab: the pages and the controls they share
  TLabel* LabelElementos = nullptr;    // "Elementos terminales / Zonas"
  TLabel* LAvisoNoGuardado = nullptr;  // that nothing composed here is saved or calculated
  TPageControl* PCSistemas = nullptr;
  TTabSheet *TSSResumen = nullptr, *TSSacs = nullptr, *TSunizona = nullptr, *TSRendCte = nullptr,
            *TSMultizonaAgua = nullptr, *TSConductos = nullptr, *TSMultizonaVRV = nullptr,
            *TSTratamientoAire = nullptr;
  TLabel *LEquipos = nullptr, *LSistemas = nullptr, *LNombreSistema = nullptr;  // captions of the lists
  TListView *LVRecintos = nullptr, *LVUTZ = nullptr, *LVEquipos = nullptr, *LVSistemasParciales = nullptr;
  TEdit* ENombreSistema = nullptr;
  TBitBtn *BBIncluirUTZ = nullptr, *BBModificarUTZ = nullptr, *BBEliminarUTZ = nullptr,
          *BBBorrarUTZ = nullptr;
  TBitBtn *BBIncluirEquipo = nullptr, *BBModificarEquipo = nullptr, *BBEliminarEquipo = nullptr,
          *BBBorrarEquipo = nullptr;
  TBitBtn *BBCrearSistema = nullptr, *BBModificarSistema = nullptr, *BBEliminarSistema = nullptr,
          *BBCrearSistemaUTA = nullptr, *BBNuevo = nullptr;
  TGroupBox* GBTomaAireExterior = nullptr;  // "Sistema"
  TRadioGroup *RGTomaAireExt = nullptr, *RGTipoEquipo = nullptr;
  TGroupBox *GBRecuperacionExpDirecta = nullptr, *GBFreeCoolingConductos = nullptr, *GBTimpul = nullptr;
  TComboBox *GBRecupExpDirecta = nullptr, *CBFreeCoolingConductos = nullptr, *ComboBox1 = nullptr;
  TEdit* ETimpulsionMultiAgua = nullptr;
  TPanel* GBUTA = nullptr;
  TRadioGroup* RGEleccionUTA = nullptr;
  TComboBox* CBUTAVentilacion = nullptr;

  // ---- "Resumen"
  TTreeView* TVResumen = nullptr;
  TRadioGroup* RGOpcionResumen = nullptr;
  TComboBox* CBVisualizacionInstalaciones = nullptr;
  TGroupBox* GBSistemasExistentes = nullptr;
  TCheckBox *CheckBoxACS = nullptr, *CheckBoxRElec = nullptr, *CheckBoxREst = nullptr,
            *CheckBoxMAgua = nullptr, *CheckBoxConductos = nullptr, *CheckBoxExpDirecta = nullptr;

  // ---- "S. acs"
  TGroupBox *GBCaracteACS = nullptr, *GBEquGenACS = nullptr, *GBDatosAcumuladoracs = nullptr,
            *GBInstGlobal = nullptr, *GBDemanda = nullptr;
  TRadioGroup *RGEquipoacs = nullptr, *RGTipoCombacs = nullptr, *RGAcumuladoracs = nullptr,
              *RGInstSolaracs = nullptr;
  TLabel* LOtroSistema = nullptr;  // "Elegir sistema que le abastece de calor"
  TComboBox* CBOtroSistemaGeneradoracs = nullptr;
  TPanel *PacsPotElec = nullptr, *PacsPotCal = nullptr;
  TEdit *ENombreEquipoACS = nullptr, *EBCPotenciaACS = nullptr, *EConBCACS = nullptr,
        *EQcCalderaACS = nullptr, *ErendCalderaACS = nullptr, *EUAACS = nullptr, *ETbajaACS = nullptr,
        *ETaltaACS = nullptr, *EVolumenACS = nullptr, *Edit191 = nullptr, *Edit187 = nullptr,
        *Edit189 = nullptr, *Edit188 = nullptr, *EDemandaACST = nullptr, *EDemandaACS = nullptr,
        *Edit104 = nullptr;

  // ---- "Joule", "Rend.Cte"
  TGroupBox *GBRadiadorEJ = nullptr, *GBEquipoRCte = nullptr;
  TEdit *EQcUnizona = nullptr, *ENombreEquipoRendCte = nullptr, *EUnizonaRendCteCale = nullptr,
        *EUnizonaRendCteRefri = nullptr;
  TCheckBox *CBUnizonaRendCteCale = nullptr, *CBUnizonaRendCteRefri = nullptr;
  TComboBox *CBBUnizonaRendCteCale = nullptr, *CBBUnizonaRendCteRefri = nullptr;
  TImage *ImageEUnizona = nullptr, *ImageEUnizona1 = nullptr;

  // ---- "Multizona Agua"
  TGroupBox *GBRadiadorAgua = nullptr, *GBCalderaCale = nullptr;
  TEdit *EQcMultiAgua = nullptr, *ENombreEquipoMultiAgua = nullptr, *EQcCaldera = nullptr,
        *ErendCaldera = nullptr, *EBCPotencia = nullptr, *EConBC = nullptr;
  TRadioGroup *RGMixtoTipoAgua = nullptr, *RGMAguaTipoCombustible = nullptr;
  TPanel *PMAguaPotCaldera = nullptr, *PMAguaPotBC = nullptr;
  TLabel *LUTQcMultiAgua = nullptr, *LUTQcMultiAgua1 = nullptr;
  TImage* ImageEMultiAgua = nullptr;

  // ---- "Conductos"
  TGroupBox *GBDifusor = nullptr, *GBEquipoConductos = nullptr;
  TEdit *EVIConductos = nullptr, *EConductos = nullptr, *EQtConductosEquipo = nullptr,
        *EQsConductosEquipo = nullptr, *EWrConductosEquipo = nullptr, *EVimpConductosEquipo = nullptr,
        *EQcConductosEquipo = nullptr, *EWcConductosEquipo = nullptr;
  TPanel* PMultiConductosPotBC = nullptr;
  TLabel* LVimpulsado = nullptr;
  TImage* ImageEMultiConduc = nullptr;

  // ---- "Exp.Directa"
  TGroupBox *GBUInt = nullptr, *GBUExt = nullptr;
  TEdit *EUTinterior = nullptr, *EQtrExpDirecta = nullptr, *EQsrExpDirecta = nullptr,
        *EQcExpDirecta = nullptr, *EVIExpDirecta = nullptr, *ENombreEquipoExpDirecta = nullptr,
        *EQtExpDirectaEquipo = nullptr, *EWrExpDirectaEquipo = nullptr, *EQcExpDirectaEquipo = nullptr,
        *EWcExpDirectaEquipo = nullptr;
  TLabel *LQcExpDirecta = nullptr, *LUTQtr = nullptr, *LUTQc = nullptr, *LUTQtr1 = nullptr, *LUTQc1 = nullptr;
  TPanel* PMultiVRVPotSF = nullptr;
  TImage* ImageEMultiExpDirecta = nullptr;

  // ---- "Ventilación/UTAe"
  TGroupBox *Ventiladores = nullptr, *GBRecuperacion = nullptr, *GBFreeCooling = nullptr,
            *GBTratamientoFC = nullptr, *GBTempImpulUTAe = nullptr;
  TEdit *EExterior = nullptr, *ERetorno = nullptr, *EPerdidaExterior = nullptr, *EPerdidaRetorno = nullptr,
        *ERendVentiladorExterior = nullptr, *ERendVentiladorRetorno = nullptr, *ETmin = nullptr;
  TComboBox *CBHorario = nullptr, *CBControlVentilacionUTA = nullptr, *CBRecuperadorUTAe = nullptr,
            *CBControlRecuperador = nullptr, *CBHumectadorExtUTAe = nullptr,
            *CBFreeCoolingConductosUTA = nullptr, *CBTipoEquipoUTAe = nullptr, *CBCombCaleUTAe = nullptr,
            *CBCombRefriUTAe = nullptr;
  TEdit *EEficienciaSensible = nullptr, *EEfiRecupWUTAe = nullptr, *EPPRecuperador = nullptr,
        *PEfiExtracWUTAe2 = nullptr, *EPPEficienciaHumectador = nullptr;
  TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label15 = nullptr,
         *Label534 = nullptr, *Label535 = nullptr, *Label536 = nullptr, *Label537 = nullptr,
         *Label538 = nullptr, *Label539 = nullptr, *LEfiRecupWUTAe = nullptr;
  TLabel *LCNominales = nullptr, *LCNombre = nullptr;
  TEdit* ECNombre = nullptr;
  TPanel *PPotSFUTAe = nullptr, *PPotBCUTAe = nullptr, *PPotRendCteUTAe = nullptr, *PPotCalderaUTAe = nullptr,
         *PPotBCAguaUTAe = nullptr;
  TEdit *EQtConductosEquipoUTA = nullptr, *EQsConductosEquipoUTA = nullptr, *EWrConductosEquipoUTA = nullptr,
        *EQcConductosEquipoUTA = nullptr, *EWcConductosEquipoUTA = nullptr, *ERendCaleUTAe = nullptr,
        *ERendRefriUTAe = nullptr, *EQcCalderaVentilacion = nullptr, *ErendCalderaVentilacion = nullptr,
        *EBCPotenciaVentilacion = nullptr, *EConBCVentilacion = nullptr;
  TCheckBox *CBUTACale = nullptr, *CBUTARefri = nullptr;
  TRadioGroup* RGTipoCombustibleUTAe = nullptr;
  TLabel *LCalef = nullptr, *LRef = nullptr;
  TEdit *ECalef = nullptr, *ERef = nullptr;
  TImage* ImageUTA = nullptr;

  // ---- frame (creation, navigation, toolbar, colours)
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  // The close box: asks before the window drops systems or working entries; no keeps it open.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // Another tab, and "Abrir proyecto": the same question, before the tab row moves or the open
  // drops the model.
  void PageControl1Changing(TObject* Sender, bool& AllowChange);
  void SBAbrirSistemasClick(TObject* Sender);
  // Whether the window may go: true when it holds nothing composed or the user said yes (asked
  // once; a yes stands for the close that follows).
  bool ConfirmaCierre();
  // Whether the window holds systems or working entries, which its closing deletes.
  bool HayComposicion() const;
  // Whether the working lists hold entries that no system has taken.
  bool HayEntradasSinSistema() const;
  void CopyEstadoForm1();
  void ApplyEsquemaColor(const std::string& esquema);
  // The eighteen group boxes coloured by the scheme.
  std::vector<TGroupBox*> GruposColoreados() const;

  // ---- pages: working lists and commands
  std::string GetTipoPagina() const;
  void FilterSistemas(const std::string& tipo);
  int GetSeleccion(const std::string& lista);
  void UpdateBotones(const std::string& tipo);
  void CreateUTZ(int indice);
  void CreateEquipo(int indice);
  void CreateSistemaSinUTA();
  // On "Joule" the working lists become one terminal for the zone chosen and one radiator.
  void PreparaUnizona();
  void ListSistemasVentilacion();
  void BBNuevoClick(TObject* Sender);
  void BBIncluirUTZClick(TObject* Sender);
  void BBModificarUTZClick(TObject* Sender);
  void BBEliminarUTZClick(TObject* Sender);
  void BBBorrarUTZClick(TObject* Sender);
  void BBIncluirEquipoClick(TObject* Sender);
  void BBModificarEquipoClick(TObject* Sender);
  void BBEliminarEquipoClick(TObject* Sender);
  void BBBorrarEquipoClick(TObject* Sender);
  void BBCrearSistemaClick(TObject* Sender);
  void BBModificarSistemaClick(TObject* Sender);
  void BBEliminarSistemaClick(TObject* Sender);
  void BBCrearSistemaUTAClick(TObject* Sender);
  void RGEleccionUTAClick(TObject* Sender);
  void LVSistemasParcialesClick(TObject* Sender);
  void LVUTZClick(TObject* Sender);
  void LVEquiposClick(TObject* Sender);
  // The page show events and the summary's tab check boxes.
  void MuestraPaginaSistema(TTabSheet* hoja);
  void CheckBoxPestanaClick(TCheckBox* caja, TTabSheet* hoja);

  // ---- option panels and pictures
  void ShowEsquemaExpDirecta();
  void ShowEsquemaConductos();
  void ShowEsquemaMultiAgua();
  void ShowEsquemaUnizona();
  void ShowEsquemaRendCte();
  void ShowOpcionesACS();
  void ShowEsquemaUTA();
  void CBUnizonaRendCteClick(TCheckBox* pulsada);
  // Loads `fichero` (a name under the program's "bmp" folder) into `imagen`; a missing file
  // leaves the image empty and the refresh goes on.
  void CargaEsquema(TImage* imagen, const std::string& fichero);
  // The picture each image shows now (file name), for the tests and the captures.
  std::string EsquemaMostrado(const TImage* imagen) const;

  // ---- summary and refreshes
  void ShowResumen();
  void ShowSistemas(const std::string& tipo, int indice, const std::string& color);
  void ShowUTZ(const std::string& tipo, int indice, const std::string& color);
  void ShowEquipos(const std::string& tipo, int indice, const std::string& color);

  // The page's controls copied for the core's builders.
  PaginaSistemas LeePagina() const;

 protected:
  // ---- TVentanaPagina: every tab leads to another window, "Sistemas" too (the window opens on it).
  bool EsPaginaPropia(const std::string&) const override { return false; }
  // The units leave the zones before the open replaces the buildings that hold them.
  void SueltaProyecto() override;
  // The switch asks first when it would drop working entries that no system has taken; no keeps
  // the building shown, its item on the switch and everything in the lists.
  bool AntesDeCambiarEdificio() override;
  void EdificioCambiado() override;

 private:
  void CreateControls();
  void BindEvents();
  // The edit's text put through the value checker with `clave`.
  void Comprueba(TEdit* edit, const std::string& clave);
  // The zone shown at row `fila` of LVRecintos (null when none).
  Recinto* ZonaDeFila(int fila) const;
  // LVRecintos: one row per zone of the active building.
  void LlenaRecintos();
  // CBUTAVentilacion: the names of the air-handling systems offered for a link.
  void LlenaUTAs();
  void ColorLista(TListView* lista, const std::string& color);
  std::map<const TImage*, std::string> esquemas_;  // file shown by each image
  bool cierreConfirmado_ = false;                  // the user agreed to drop the model
};

extern TSistemas* Sistemas;

// Creates the window through the global pointer, shows it modally and frees it.
void MuestraSistemas();
