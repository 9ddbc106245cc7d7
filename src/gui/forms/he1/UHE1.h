// The HE1 window: the page "HE1", where the certifier sees whether the building meets the
// demand-limitation rule of the building code.
//
// THE1 repeats the main window's tab row, toolbar and Base/Mejorado switch. Its "HE1" tab holds
// the two methods: "Simplificado" (the justification forms, shown as grids over the thirteen
// form tables, with a verdict per form and the applicability of the method) and "General" (the
// annual heating and cooling demand against a reference building). Which of them the user sees
// follows the main window's HE1 work modes.
//
// The window is thin: the check is worked out in the core (core/he1). At each trigger
// CalcReferenciaHE1 builds the reference building, calculates it in the mode "Referencia",
// makes the user's building active again, takes a snapshot of it, evaluates it, stores the
// minimum surface factor in the building, writes each form table in one go and sets labels,
// grid colours and the chart. The check shows no message boxes; an error of the calculation or
// of the tables reaches the exception box with the user's building active again.
//
// Lifecycle: the main window creates it through Application->CreateForm(&HE1) for the page
// "HE1", shows it modally and frees it; while it is open the HE1 reports read the form tables
// through HE1. Creation runs the calculation "Todo" of the active building; each activation on
// the page "HE1", the "HE1" tab, the building switch and the integrated-bridge choice run the
// check. A tab of another window or a toolbar action closes it with SalirPrograma "No"; the
// user's own close while the picture overlay shows only hides the overlay.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/he1/EvaluacionHE1.h"
#include "core/platform/db/DBTables.h"
#include "gui/forms/main/VentanaPagina.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/DBCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;

// The colour of a grid whose form fails (RGB 241, 205, 122).
inline constexpr TColor kColorNoCumple = 8048113;

class THE1 : public TVentanaPagina {
 public:
  explicit THE1(TComponent* Owner);
  ~THE1() override;

  // ---- picture overlay
  TPanel* PanelUFSMax = nullptr;
  TImage* ImageUFSMax = nullptr;
  TBitBtn* BBZonaClimatica = nullptr;  // "Ocultar"

  // ---- the two methods
  TPageControl* PageControl4 = nullptr;
  // Why the building cannot be checked, in place of the forms; hidden when it can.
  TLabel* LSinCalificar = nullptr;
  TTabSheet* TGeneral = nullptr;
  TTabSheet* TSimplificado = nullptr;
  TPageControl* PageControl5 = nullptr;
  TTabSheet* TCumlimientoG = nullptr;
  TTabSheet* TMaximosG = nullptr;
  TTabSheet* TCondensacionesG = nullptr;
  TPageControl* PageControl6 = nullptr;
  TTabSheet* TCumlimientoS = nullptr;
  TTabSheet* TOpacosS = nullptr;
  TTabSheet* THuecosHE1S = nullptr;
  TTabSheet* TDemandaHE1S = nullptr;
  TTabSheet* TCondensacionesS = nullptr;

  // ---- general method
  TPanel* Panel2 = nullptr;
  TLabel* LabelGG = nullptr;  // overall verdict
  TLabel* Label16 = nullptr;  // demand against the reference
  TLabel* LabelVMG = nullptr;
  TLabel* LabelCCG = nullptr;
  TLabel* LabelPTG = nullptr;
  TLabel* LabelDiferenciaCalefaccion = nullptr;
  TLabel* LabelDiferenciaRefrigeracion = nullptr;
  TLabel* LabelPorcentajeCale = nullptr;
  TLabel* LabelPorcentajeRefri = nullptr;
  TChart* ChartHE1 = nullptr;
  TBarSeries* BarSeries15 = nullptr;  // "Actual"
  TBarSeries* Series1 = nullptr;      // "Referencia"

  // ---- simplified method
  TRadioGroup* RGPuentesTermicosIntegrados = nullptr;
  TPanel* Panel8 = nullptr;
  TLabel* LabelG = nullptr;  // overall verdict
  TLabel* LabelVM = nullptr;
  TLabel* LabelMF = nullptr;
  TLabel* LabelHU = nullptr;
  TLabel* LabelCT = nullptr;
  TLabel* LabelSU = nullptr;
  TLabel* LabelCU = nullptr;
  TLabel* LabelLU = nullptr;
  TLabel* LabelCC = nullptr;
  TLabel* LabelPT = nullptr;
  TLabel* LabelAplicable = nullptr;  // the note of a large facade
  TLabel* LAplicable = nullptr;
  TBitBtn* BitBtn1 = nullptr;  // "Ayuda" on "Ficha1 (Opacos)"

  // ---- the form tables and their grids
  std::array<std::unique_ptr<TTable>, kNumFichas> Tablas;
  std::array<std::unique_ptr<TDataSource>, kNumFichas> Fuentes;
  TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr,
          *DBGrid6 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid9 = nullptr, *DBGrid10 = nullptr,
          *DBGrid11 = nullptr, *DBGrid12 = nullptr, *DBGrid13 = nullptr, *DBGrid14 = nullptr,
          *DBGrid15 = nullptr, *DBGrid16 = nullptr;
  TTable* Tabla(Ficha f) const { return Tablas[static_cast<size_t>(f)].get(); }
  // The same tables by the names the HE1 reports use.
  TTable *TableFicha1 = nullptr, *TableFicha2 = nullptr, *TableFicha2Huecos = nullptr, *Table2LUCE = nullptr,
         *Table2MF = nullptr, *Table2HU = nullptr, *Table2CT = nullptr, *Table2SU = nullptr,
         *Table2CU = nullptr, *Table2LU = nullptr, *Table3COND = nullptr, *Table3PTER = nullptr,
         *TableSUPER = nullptr;

  // ---- handlers
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void RGPuentesTermicosIntegradosClick(TObject* Sender);
  void SBAcercaClick(TObject* Sender) override;
  void BitBtn1Click(TObject* Sender);
  void BBZonaClimaticaClick(TObject* Sender);

  // ---- operations
  void CopyTabVisibilityFromMain();
  void ApplyColourScheme(const std::string& esquema);
  // The reference building and its calculation, then the check of the user's building.
  void CalcReferenciaHE1();
  // The check of the active building: forms, verdicts, applicability, general method.
  void EvaluateHE1();
  // The building whose check the form tables hold; null before a check, while one runs, and after
  // a check that could not be made (unknown climate zone).
  Edificio* Evaluado = nullptr;

 protected:
  // ---- TVentanaPagina
  bool EsPaginaPropia(const std::string& pagina) const override { return pagina == "HE1"; }
  void PaginaPropiaElegida(const std::string& pagina) override;
  void OcultaSuperpuestos() override;
  void EdificioCambiado() override;

 private:
  void CreateControls();
  void CreateGeneral();
  void CreateSimplificado();
  void CreateFichas();
  void BindEvents();
  Edificio* Activo() const;
  void EscribeFichas(const ResultadoHE1& r);
  void MuestraVeredictos(const ResultadoHE1& r);
  void MuestraGeneral(const ResultadoHE1& r);
};

extern THE1* HE1;
