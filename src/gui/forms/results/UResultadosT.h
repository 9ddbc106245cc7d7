// The results window: the modal page window in which the certifier reads the answer of the
// calculation of the active building.
//
// TResultadosT repeats the main window's tab row, toolbar and Base/Mejorado switch (a tab of
// another window closes this one and hands that page back to the main window's dispatcher). Its
// own pages: "Resultados" (the rating panel over the class-scale picture, and the monthly detail
// charts behind "Ver detalle"), "Análisis" (its inner tab row: "Detalle emisiones", how the CO2
// divides over the causes of the heat balance, and the tabs of the improvement study), "Ahorros"
// (the base building against the improved one on six charts, with the savings) and "Temp" (a
// zone's hourly temperature or power as a line over the year or as a surface over day and hour).
// A building that cannot be rated shows why in place of its figures and classes on "Resultados",
// "Análisis" and "Ahorros"; "Temp" shows the simulation's hours unless the building has no real
// measures or the run no valid demand (core/engine/Calificable.h). On "Resultados" the reason and
// the records the calculation leaves out are named under the rating panel's title, the panel below
// them moved down and the tab row grown into the window's room under it, so that they cover
// nothing. The tertiary zone
// list and the building/zones choice lie over the pages. Every chart carries a copy button (the
// chart as drawn, on the clipboard) and a print button (ChartPreviewer1).
//
// Everything shown is worked out in the core (core/results); this window copies it into its
// controls. It never keeps a pointer into the model across events: each drawing asks the main
// window's manager for the active building. The breakdown reads the registry of the last run:
// when that run was another building's ("Ahorros" runs both), the active building runs again
// first.
//
// Every page shows the building that the caption and the switch name, whichever page the switch
// was used on: a switch redraws the page on view (on "Ahorros", which shows both buildings, it
// calculates nothing), and each page remembers whose figures it drew, so that a page drawn for the
// other building is calculated and drawn again when it is shown (the rating panel, the class over
// "Análisis", the breakdown, each tab of the study). The zone list is the active building's.
//
// Lifecycle: the main window creates it through Application->CreateForm(&ResultadosT) for the
// pages "Resultados", "Analisis", "Temp" and "Comparacion", shows it modally and frees it.
// Creation runs the calculation of the active building ("Todo"); a calculation that throws
// reaches the exception box and the window opens with empty panels. Creation sets
// Form1->SalirPrograma to "Si"; a tab of another window or New/Open/Delete/duplicate set
// PaginaSiguiente and "No" and close (a cover picture on view goes with the window); the user's
// own close while the cover picture shows only hides it. While the window is open the report
// dialog's comparison takes the six "Ahorros" charts and savings as last drawn
// (TFormImpresor::GraficosAhorro); none before "Ahorros" was drawn.
#pragma once

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "gui/forms/main/VentanaPagina.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/ChartPreviewer.h"
#include "gui/platform/chart/Series.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/CGauges.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/ListViews.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;

class TResultadosT : public TVentanaPagina {
 public:
  explicit TResultadosT(TComponent* Owner);
  ~TResultadosT() override;

  // ---- zone controls over the pages
  TRadioGroup* RGEdificioResultados = nullptr;  // "Edificio" / "Zonas Térmicas"
  TListView* LVRecintos = nullptr;

  // ---- cover picture
  TPanel* PanelUFSMax = nullptr;
  TImage* ImageUFSMax = nullptr;
  TBitBtn* BBZonaClimatica = nullptr;  // "Ocultar"

  // ---- "Resultados": rating panel
  TPanel* PResultados = nullptr;
  TImage* Image12 = nullptr;  // class-scale picture
  TLabel* Label28 = nullptr;  // "Residencial" / "Terciario"
  // One class scale: seven limit labels (AB .. G), the letter panel with its letter label, and
  // the arrow; in the order heating demand, cooling demand, heating, cooling, hot-water and
  // total CO2.
  struct Escala {
    TLabel* Limites[7] = {};
    TPanel* Panel = nullptr;
    TLabel* Letra = nullptr;
    TImage* Flecha = nullptr;
  };
  Escala Escalas[6];
  TPanel* Panel21 = nullptr;
  TLabel* LabelBrutaACS = nullptr;
  // Why the building is not rated, over the hidden scales; hidden when it is rated.
  TLabel* LSinCalificar = nullptr;
  // The records the calculation leaves out (each with why and what met its demand in the run):
  // named under the title of a rated building, the rest of the panel moved down under them;
  // hidden when there is none.
  TLabel* LSinCobertura = nullptr;
  TMemo* MSinCobertura = nullptr;  // the same, when more than the window has room for: it scrolls
  TPanel* PDTmax = nullptr;
  TLabel* LabefCOTotalLetramax = nullptr;
  // Service lines.
  TLabel *LRendCale = nullptr, *LCombCale = nullptr, *LRendCaleDef = nullptr, *LCombCaleDef = nullptr,
         *LRendCaleDefGlobal = nullptr;
  TLabel *LRendRefri = nullptr, *LCombRefri = nullptr, *LRendRefriDef = nullptr, *LCombRefriDef = nullptr,
         *LRendRefriDefGlobal = nullptr;
  TLabel *LRendACS = nullptr, *LCombACS = nullptr, *LRendACSDef = nullptr, *LCombACSDef = nullptr,
         *LRendACSDefGlobal = nullptr;
  TLabel *LDemandaNoCalor = nullptr, *LDemandaNoFrio = nullptr, *LDemandaNoACS = nullptr;
  // Lighting row of tertiary buildings.
  TPanel* PEI = nullptr;
  TImage* FlechaEIlu = nullptr;
  TLabel* LabefCOIlu[7] = {};
  TLabel *Label39 = nullptr, *Label40 = nullptr;
  TPanel* Panel9 = nullptr;
  TBitBtn* BBVerdetalle = nullptr;  // "Ver detalle"

  // ---- "Resultados": monthly detail
  TPanel* PanelDetalle = nullptr;
  TPageControl* PageControl3 = nullptr;
  TBitBtn* BBOcultarDetalle = nullptr;  // "Ocultar"
  TChart* Chart6 = nullptr;             // demand
  TChart* Chart5 = nullptr;             // final energy
  TChart* Chart10 = nullptr;            // primary energy
  TChart* Chart7 = nullptr;             // CO2

  // ---- "Análisis": the emissions breakdown ("Detalle emisiones") and, beside it, the tabs of the
  // improvement study (hidden until the study is part of the window)
  TPageControl* PageControl2 = nullptr;
  TTabSheet* TabSheet18 = nullptr;  // "Detalle emisiones"
  TTabSheet* TabSheet19 = nullptr;  // "Mejoras demanda"
  TTabSheet* TabSheet20 = nullptr;  // "Mejoras sistema"
  TTabSheet* TabSheet6 = nullptr;   // "Comb.Demanda"
  TTabSheet* TabSheet7 = nullptr;   // "Comb.Sistemas"
  TTabSheet* TabSheet8 = nullptr;   // "Comb.Demanda+Sistemas"
  // The building's class and total emissions, over the sheets (the rating panel writes it).
  TPanel* Panel20 = nullptr;
  TLabel* Label376 = nullptr;
  // "Detalle emisiones": heating, cooling and total pies in their panels, the by-service bars,
  // the choice of panels ("Tipo") and of view ("Detalle").
  TPanel* Panel39 = nullptr;
  // Why the building is not rated, in place of its pies and bars; hidden when it is rated.
  TLabel* LSinCalificarAnalisis = nullptr;
  TPanel* PanelCalefaccion = nullptr;
  TChart* Chart1 = nullptr;
  TPieSeries* PieSeries4 = nullptr;
  TPanel* PanelRefrigeracion = nullptr;
  TChart* Chart2 = nullptr;
  TPieSeries* PieSeries1 = nullptr;
  TPanel* PanelTotal = nullptr;
  TChart* Chart3 = nullptr;
  TPieSeries* PieSeries5 = nullptr;
  TChart* Chart4 = nullptr;
  TBarSeries* PieSeries3 = nullptr;       // "Calef.": the only one filled, a bar per service
  TBarSeries* Series2 = nullptr;          // "Refrig."
  TBarSeries* Series3 = nullptr;          // "ACS"
  TRadioGroup* RadioGroup7 = nullptr;     // "Calefac y Refrig." / "Totales"
  TRadioGroup* RBTipoAnalisis = nullptr;  // the five views

  // ---- "Ahorros": base against improved building
  TPanel* Panel1 = nullptr;
  TChart* ChartDemandaCale = nullptr;
  TChart* ChartDemandaRefri = nullptr;
  TChart* ChartEmisionesCale = nullptr;
  TChart* ChartEmisionesRefri = nullptr;
  TChart* ChartEmisionesACS = nullptr;
  TChart* ChartEmisionesTotales = nullptr;
  TBarSeries *BarSeries9 = nullptr, *BarSeries11 = nullptr, *BarSeries10 = nullptr, *BarSeries12 = nullptr,
             *BarSeries13 = nullptr, *BarSeries14 = nullptr;
  TLabel* LabelDemandaCalefaccion = nullptr;
  TLabel* LabelDemandaRefrigeracion = nullptr;
  TLabel* LabelEmisionesCalefaccion = nullptr;
  TLabel* LabelEmisionesRefrigeracion = nullptr;
  TLabel* LabelEmisionesACS = nullptr;
  TLabel* LabelEmisionesTotales = nullptr;
  TLabel* Label219 = nullptr;  // "Calificación"
  TLabel* LabelLetraActual = nullptr;
  TLabel* LabelLetraRehabilitado = nullptr;
  TLabel* Label220 = nullptr;  // "Conservador" (filled, never shown)
  TLabel* LabelLetraActualCons = nullptr;
  TLabel* LabelLetraRehabilitadoCons = nullptr;
  // Why the base or the improved building is not rated, in place of the charts and classes;
  // hidden when both are rated.
  TLabel* LSinCalificarAhorros = nullptr;
  // The six charts and their saving labels in the order of the page (and of the comparison
  // report).
  TChart* GraficaAhorro(int i) const;
  TLabel* EtiquetaAhorro(int i) const;

  // ---- "Temp"
  TRadioGroup* RGTipoGraficaTemp = nullptr;  // "2D" / "3D"
  TChart* Chart8 = nullptr;
  TFastLineSeries* BarSeries4 = nullptr;
  TChart* Chart3D = nullptr;
  TSurfaceSeries* SurfaceSeries1 = nullptr;
  // Why the hours of the run mean nothing (MotivoSinSeriesHorarias), in place of the charts.
  TLabel* LSinCalificarTemp = nullptr;

  // ---- copy buttons: each puts its chart on the clipboard as a picture, as it stands
  TBitBtn* BitBtn6 = nullptr;   // Chart6
  TBitBtn* BitBtn4 = nullptr;   // Chart5
  TBitBtn* BitBtn37 = nullptr;  // Chart10
  TBitBtn* BitBtn8 = nullptr;   // Chart7
  TBitBtn* BitBtn2 = nullptr;   // Chart8
  TBitBtn* BitBtn11 = nullptr;  // Chart3D
  // Every chart's copy and print button, by chart: the copy button above the print button inside
  // the chart's top left corner. The print button opens ChartPreviewer1 on its chart.
  struct BotonesGrafica {
    TChart* Grafica = nullptr;
    TBitBtn* Copiar = nullptr;
    TBitBtn* Imprimir = nullptr;
  };
  std::vector<BotonesGrafica> BotonesGraficas;
  TChartPreviewer* ChartPreviewer1 = nullptr;

  // ---- frame
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SyncFromForm1();
  void SBAcercaClick(TObject* Sender) override;
  void BBZonaClimaticaClick(TObject* Sender);
  void TSResultadosShow(TObject* Sender);
  void TSTempShow(TObject* Sender);
  void TSAnalisisShow(TObject* Sender);
  void TabSheet18Show(TObject* Sender);
  // Index of the zone picked in the list: the selected item, or the first (then selected) when
  // none is; -1 for an empty list.
  int GetRecintoElegido();
  void RGEdificioResultadosClick(TObject* Sender);
  void LVRecintosClick(TObject* Sender);

  // ---- pages
  void ShowCalificacion();
  // Shows `motivo` (why the building is not rated; empty: it is), whole, and under it `lineas` (the
  // records left out; of a building not rated, the records beyond their domain) under the rating
  // panel's title, and moves what lies below the title down by as much as they need, the panel and
  // the tab row growing by as much into the window's room below the tab row; the list shows as
  // many whole lines as the room left holds, then scrolls. Returns how far (0 with neither).
  int ColocaBajoTitulo(const std::string& motivo, const std::vector<std::string>& lineas);
  void BBVerdetalleClick(TObject* Sender);
  void BBOcultarDetalleClick(TObject* Sender);
  void ShowDetalleMensual();
  void RGTipoGraficaTempClick(TObject* Sender);
  void ShowTemperaturas();
  // "Detalle emisiones": allocation and view; which panels show; the colour scheme of the charts
  // and panels ("Gris": silver, anything else white).
  void ShowDesgloseEmisiones();
  void ShowPanelesEmisiones();
  void RBTipoAnalisisClick(TObject* Sender);
  void RadioGroup7Click(TObject* Sender);
  void SetEsquemaColor(const std::string& esquema);
  // "Ahorros": runs both buildings and fills the page; without an improved building it shows
  // empty charts and labels and runs nothing. When either building cannot be rated it shows why
  // (for each such building) and no chart, saving or class.
  void TSComparacionShow(TObject* Sender);
  void ShowAhorros();

  // ---- the improvement study's tabs on "Análisis" (UResultadosEstudio.cpp)
  TCGauge* CGauge5 = nullptr;          // the study's progress, shown while it runs
  TBitBtn* BBAnalisisTotal = nullptr;  // "Análisis de todas las posibles mejoras"
  TPanel* PMejorasDemanda = nullptr;
  TPanel* PMejorasSistema = nullptr;
  TRadioGroup* RGTipoDatosMejoraDemanda = nullptr;
  TRadioGroup* RGTipoDatosMejoraSistema = nullptr;
  TRadioGroup* RGTipoDatosMejoraDemandaComb = nullptr;
  TRadioGroup* RGTipoDatosMejoraSistemaComb = nullptr;
  TRadioGroup* RGTipoDatosMejoraDemandaSistemaCombi = nullptr;
  TLabel* LL[287] = {};  // case labels LL2..LL285 (case 1 is Label376)
  // On each study tab, beside its tables: why the building on view cannot be rated (hidden when
  // it can), its cells then empty.
  TLabel* LSinCalificarEstudio[5] = {};
  // Set once a tab's part of the study ran in this window.
  unsigned char HechoTodoDemanda = 0, HechoTodoSistema = 0, HechoCombDemanda = 0, HechoCombSistema = 0,
                HechoCombDemandaSistema = 0;
  // Runs the study mode on the active building with progress in CGauge5 and the caption, then
  // shows it; false when it did not finish (the user was told why, or closed the window).
  bool RunEstudioMejoras(const std::string& modo);
  void ShowEstudioMejoras(const std::string& modo);
  bool EstudioEnCurso() const { return estudioEnCurso_; }
  void TabSheet19Show(TObject* Sender);
  void TabSheet20Show(TObject* Sender);
  void TabSheet6Show(TObject* Sender);
  void TabSheet7Show(TObject* Sender);
  void TabSheet8Show(TObject* Sender);
  void RGTipoDatosMejoraDemandaClick(TObject* Sender);
  void RGTipoDatosMejoraSistemaClick(TObject* Sender);
  void RGTipoDatosMejoraDemandaCombClick(TObject* Sender);
  void RGTipoDatosMejoraSistemaCombClick(TObject* Sender);
  void RGTipoDatosMejoraDemandaSistemaCombiClick(TObject* Sender);
  void BBAnalisisTotalClick(TObject* Sender);

 protected:
  // ---- TVentanaPagina
  bool EsPaginaPropia(const std::string& pagina) const override;
  void PaginaPropiaElegida(const std::string& pagina) override;
  void OcultaSuperpuestos() override;
  // The reports may run either building: the breakdown checks the registry again.
  void DespuesDeImprimir() override { registroDe_ = nullptr; }
  void EdificioCambiado() override;

 private:
  void CreateEstudio();
  void MuestraPestanaEstudio(unsigned char& hecho, const char* modo);
  // Shows on the study tabs why the building on view cannot be rated, and empties their cells;
  // hides the reason when it can be. Whether it cannot.
  bool MuestraEstudioSinCalificar();
  // After a building switch on "Análisis": the study tab on show runs its part again.
  void ReEstudiaPestana();
  bool estudioEnCurso_ = false;
  void CreateControls();
  void CreatePanelCalificacion();
  void CreateDetalle();
  void CreateTemp();
  void CreateAnalisis();
  void CreateDetalleEmisiones();
  void CreateAhorros();
  void CreateBotonesImprimir();
  // Runs the active building again when the registry holds another building's series.
  bool RegistroDelActivo();
  // The rating panel of the active building: calculated and drawn again when it shows another's.
  void CalificacionDelActivo();
  std::vector<std::pair<TControl*, int>> bajoTitulo_;  // the panel's controls below the title, design row
  QImage imagenEscalas_;                               // the scale picture as loaded
  int altoPaginas_ = 0;                                // the tab row's design height
  int bajadaSinCobertura_ = 0;                         // how far ColocaBajoTitulo moved the panel
  // The tab row's height for the page shown: grown by the records left out on "Resultados" only,
  // so that the other pages show no empty band under their controls.
  void AltoPaginas();
  // The zones of the active building in LVRecintos, the picked one kept when the building has it.
  void LlenaRecintos();
  void CreateBotonesCopiar();
  void BindEvents();
  Edificio* Activo() const;
  // Runs the active building's calculation ("Todo"); false when it threw (the error was shown).
  bool Calcula(bool recargaLocalizacion);
  // The building whose run last filled the main window's registry (null: not known).
  const Edificio* registroDe_ = nullptr;
  // Whose figures the pages drew last (null: none yet): the rating panel (with the class over
  // "Análisis"), the breakdown, and each study tab in the order "Mejoras demanda", "Mejoras
  // sistema", "Comb.Demanda", "Comb.Sistemas", "Comb.Demanda+Sistemas".
  const Edificio* calificacionDe_ = nullptr;
  const Edificio* desgloseDe_ = nullptr;
  const Edificio* estudioDe_[5] = {};
  // Whether "Ahorros" drew both buildings since the window opened.
  bool ahorrosDibujados_ = false;
};

extern TResultadosT* ResultadosT;
