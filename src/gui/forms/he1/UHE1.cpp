// The HE1 window: frame, the two methods' tabs and the check. See UHE1.h.
#include "gui/forms/he1/UHE1.h"

#include <stdexcept>

#include "core/engine/Calificable.h"
#include "core/engine/calculo.h"
#include "core/he1/TablasHE1.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Registros.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"

THE1* HE1 = nullptr;

namespace {

// Where each verdict shows: its labels and its grids.
struct Muestra {
  // Two slots per verdict; a null slot means that verdict has no second label or grid, and
  // MuestraVeredictos skips it.
  Veredicto Flag;
  TLabel* THE1::*Etiquetas[2];
  TDBGrid* THE1::*Rejillas[2];
};
// The first slot is mostly the simplified method's control and the second the general method's, as
// with LabelVM and LabelVMG; Lucernarios instead colours two simplified grids, and Opacos and
// HuecosDetalle colour a grid with no label.
const Muestra kMuestras[] = {
    {Veredicto::ValoresMaximos, {&THE1::LabelVM, &THE1::LabelVMG}, {&THE1::DBGrid4, &THE1::DBGrid14}},
    {Veredicto::MurosFachada, {&THE1::LabelMF, nullptr}, {&THE1::DBGrid3, nullptr}},
    {Veredicto::ContactoTerreno, {&THE1::LabelCT, nullptr}, {&THE1::DBGrid7, nullptr}},
    {Veredicto::Suelos, {&THE1::LabelSU, nullptr}, {&THE1::DBGrid8, nullptr}},
    {Veredicto::Cubiertas, {&THE1::LabelCU, nullptr}, {&THE1::DBGrid9, nullptr}},
    {Veredicto::Huecos, {&THE1::LabelHU, nullptr}, {&THE1::DBGrid6, nullptr}},
    {Veredicto::Lucernarios, {&THE1::LabelLU, nullptr}, {&THE1::DBGrid5, &THE1::DBGrid10}},
    {Veredicto::Condensaciones, {&THE1::LabelCC, &THE1::LabelCCG}, {&THE1::DBGrid11, &THE1::DBGrid15}},
    {Veredicto::PuentesTermicos, {&THE1::LabelPT, &THE1::LabelPTG}, {&THE1::DBGrid13, &THE1::DBGrid16}},
    {Veredicto::Opacos, {nullptr, nullptr}, {&THE1::DBGrid1, nullptr}},
    {Veredicto::HuecosDetalle, {nullptr, nullptr}, {&THE1::DBGrid2, nullptr}},
};

// A read-only grid and the columns it shows, with their widths; a column is headed by its field's
// name, or by the whole word that the ten letters of a table's field name cut.
struct Columna {
  const char* Campo;
  int Ancho;
  // Null means the header is Campo itself.
  const char* Titulo = nullptr;
};

// Builds the grid on `padre`, bound to `fuente`, with one column per entry in the order given, on
// a white background.
TDBGrid* Rejilla(TWinControl* padre, const char* nombre, TBounds donde, TDataSource* fuente,
                 std::initializer_list<Columna> columnas) {
  TDBGrid* g = Create<TDBGrid>(padre, nombre, donde);
  g->SetDataSource(fuente);
  for (const Columna& c : columnas) {
    TColumn* col = g->Columns().Add();
    col->SetFieldName(c.Campo);
    col->Title()->SetCaption(c.Titulo != nullptr ? c.Titulo : c.Campo);
    col->SetWidth(c.Ancho);
  }
  g->SetColor(clWhite);
  return g;
}

// Every label is in Verdana, 8 points unless `tamano` says otherwise, and bold only when asked.
TLabel* Rotulo(TWinControl* padre, const char* nombre, TBounds donde, const std::string& texto,
               bool negrita = false, int tamano = 8) {
  TLabel* l = Create<TLabel>(padre, nombre, donde, texto);
  l->Font().SetName("Verdana");
  l->Font().SetSize(tamano);
  if (negrita) l->Font().SetStyle(fsBold);
  return l;
}

// Columns of Ficha3CERRA as the condensation grids show them.
const std::initializer_list<Columna> kColumnasCondensacion = {
    {"TIPO", 80},  {"NOMBRE", 200}, {"F1", 60},     {"F2", 44},    {"CAPA0", 44}, {"CAPA1", 44},
    {"CAPA2", 44}, {"CAPA3", 44},   {"CAPA4", 44},  {"CAPA5", 44}, {"CAPA6", 44}, {"CAPA7", 44},
    {"CAPA8", 44}, {"CAPA9", 44},   {"CAPA10", 48}, {"CUMPLE", 70}};
// Shared by DBGrid13 and DBGrid16, so both thermal-bridge grids show the same columns.
const std::initializer_list<Columna> kColumnasPuentes = {
    {"TIPO", 230}, {"NOMBRE", 140}, {"FRSI", 60}, {"FRSIMIN", 70}, {"CUMPLE", 80}};
// Shared by DBGrid14 and DBGrid4; its two ten-letter field names carry full titles.
const std::initializer_list<Columna> kColumnasFicha1 = {
    {"CERRAMIENT", 520, "CERRAMIENTO"}, {"UPROYECTO", 80}, {"UMAX", 60}, {"CUMPLIMIEN", 96, "CUMPLIMIENTO"}};

}  // namespace

// The window's design sets only its bounds: 1288 by 768, starting at -4, -4.
THE1::THE1(TComponent* Owner)
    : TVentanaPagina(Owner, [] {
        DisenoVentanaPagina d;
        d.Ventana = {-4, -4, 1288, 768};
        return d;
      }()) {
  // CreateControls must run before BindEvents, which attaches handlers to the radio group and
  // buttons it creates.
  SetName("HE1");
  CreateControls();
  BindEvents();
}

THE1::~THE1() {
  // The grids let go of their data sources before the tables go.
  for (auto& f : Fuentes) f->SetDataSet(nullptr);
}

// Null when the main window or its building manager does not exist, or when no building is active.
Edificio* THE1::Activo() const {
  return Form1 != nullptr && Form1->GestorEdif != nullptr ? Form1->GestorEdif->m_activo : nullptr;
}

// ---- controls -----------------------------------------------------------------------------------

void THE1::CreateControls() {
  // Table i opens form i of FichasHE1 on database TALVO and feeds data source i; CreateFichas
  // casts a Ficha value to this index to pick a source.
  for (int i = 0; i < kNumFichas; ++i) {
    auto& t = Tablas[static_cast<size_t>(i)];
    t = std::make_unique<TTable>();
    t->SetDatabaseName("TALVO");
    t->SetTableName(FichasHE1()[static_cast<size_t>(i)].Tabla);
    auto& f = Fuentes[static_cast<size_t>(i)];
    f = std::make_unique<TDataSource>();
    f->SetDataSet(t.get());
  }

  // These pointers are listed in the order of FichasHE1, since entry i is aimed at table i; Tablas
  // keeps ownership.
  TTable** nombradas[kNumFichas] = {&TableFicha1, &TableFicha2, &TableFicha2Huecos, &Table2LUCE, &Table2MF,
                                    &Table2HU,    &Table2CT,    &Table2SU,          &Table2CU,   &Table2LU,
                                    &Table3COND,  &Table3PTER,  &TableSUPER};
  for (int i = 0; i < kNumFichas; ++i) *nombradas[i] = Tablas[static_cast<size_t>(i)].get();

  SBBorrar->Hide();

  PageControl4 = Create<TPageControl>(TSHE1, "PageControl4", {0, 0, 993, 621});
  TGeneral = Create<TTabSheet>(PageControl4, "TGeneral", {}, "General");
  TSimplificado = Create<TTabSheet>(PageControl4, "TSimplificado", {}, "Simplificado");
  CreateGeneral();
  CreateSimplificado();
  CreateFichas();
  // Red, bold, wrapped text at the top of the HE1 sheet, hidden until CalcReferenciaHE1 finds a
  // reason not to check.
  LSinCalificar = Rotulo(TSHE1, "LSinCalificar", {}, "", true, 10);
  LSinCalificar->Font().SetColor(clRed);
  LSinCalificar->SetAutoSize(false);
  LSinCalificar->SetWordWrap(true);
  LSinCalificar->SetBounds(8, 8, 980, 40);
  LSinCalificar->Hide();

  // Overlay on the window itself for the about and bridge-help pictures; brought to front so it
  // covers the page controls created before it.
  PanelUFSMax = Create<TPanel>(this, "PanelUFSMax", {0, 0, 1001, 649});
  PanelUFSMax->SetColor(clWhite);
  ImageUFSMax = Create<TImage>(PanelUFSMax, "ImageUFSMax", {0, 0, 1001, 649});
  ImageUFSMax->SetStretch(true);
  // Captioned "Ocultar": clicking it only hides the overlay.
  BBZonaClimatica = Create<TBitBtn>(PanelUFSMax, "BBZonaClimatica", {896, 624, 105, 25}, "Ocultar");
  PanelUFSMax->Hide();
  PanelUFSMax->BringToFront();
}

void THE1::CreateGeneral() {
  PageControl5 = Create<TPageControl>(TGeneral, "PageControl5", {0, 0, 985, 585});
  TCumlimientoG = Create<TTabSheet>(PageControl5, "TCumlimientoG", {}, "Cumplimiento");
  TMaximosG = Create<TTabSheet>(PageControl5, "TMaximosG", {}, "Valores Máximos");
  TCondensacionesG = Create<TTabSheet>(PageControl5, "TCondensacionesG", {}, "Condensaciones");

  Panel2 = Create<TPanel>(TCumlimientoG, "Panel2", {0, 0, 977, 565});
  Panel2->SetColor(clSilver);
  Rotulo(Panel2, "Label1", {24, 16, 200, 20}, "General", true, 12);
  LabelGG = Rotulo(Panel2, "LabelGG", {24, 44, 440, 24}, "", true, 14);
  Rotulo(Panel2, "Label2", {24, 84, 100, 16}, "Referencia", true);
  Label16 = Rotulo(Panel2, "Label16", {130, 84, 160, 16}, "", true);
  Rotulo(Panel2, "Label3", {300, 84, 200, 16}, "(sin efecto normativo)");
  LabelVMG = Rotulo(Panel2, "LabelVMG", {24, 112, 440, 16}, "Cumple U valores máximos");
  LabelCCG = Rotulo(Panel2, "LabelCCG", {24, 136, 440, 16}, "Cumple condensaciones cerramientos");
  LabelPTG = Rotulo(Panel2, "LabelPTG", {24, 160, 440, 16}, "Cumple condensaciones puentes térmicos");

  TPanel* resultados = Create<TPanel>(Panel2, "Panel3", {24, 200, 929, 353});
  resultados->SetColor(clWhite);
  Rotulo(resultados, "Label4", {12, 8, 500, 16}, "Resultados de la simulación (sin efecto normativo)", true);
  Rotulo(resultados, "Label5", {12, 40, 260, 16}, "% de la demanda de Referencia", true);
  Rotulo(resultados, "Label6", {12, 64, 120, 16}, "Calefacción");
  LabelDiferenciaCalefaccion = Rotulo(resultados, "LabelDiferenciaCalefaccion", {140, 64, 80, 16}, "");
  Rotulo(resultados, "Label7", {12, 88, 120, 16}, "Refrigeración");
  LabelDiferenciaRefrigeracion = Rotulo(resultados, "LabelDiferenciaRefrigeracion", {140, 88, 80, 16}, "");
  Rotulo(resultados, "Label8", {12, 128, 320, 16}, "Proporción relativa calefacción refrigeración", true);
  Rotulo(resultados, "Label9", {12, 152, 120, 16}, "Calefacción");
  LabelPorcentajeCale = Rotulo(resultados, "LabelPorcentajeCale", {140, 152, 80, 16}, "");
  Rotulo(resultados, "Label10", {12, 176, 120, 16}, "Refrigeración");
  LabelPorcentajeRefri = Rotulo(resultados, "LabelPorcentajeRefri", {140, 176, 80, 16}, "");

  // Two series of two bars each, x = 1 for heating and x = 2 for cooling, filled only by
  // MuestraGeneral.
  ChartHE1 = Create<TChart>(resultados, "ChartHE1", {360, 8, 561, 337});
  ChartHE1->SetView3D(false);
  ChartHE1->Legend().SetAlignment(laBottom);
  ChartHE1->LeftAxis().Title().SetCaption("kwh/m2");
  BarSeries15 = ChartHE1->AddSeries<TBarSeries>("BarSeries15");
  BarSeries15->SetTitle("Actual");
  BarSeries15->SetSeriesColor(clLime);
  Series1 = ChartHE1->AddSeries<TBarSeries>("Series1");
  Series1->SetTitle("Referencia");
  Series1->SetSeriesColor(clGray);
}

void THE1::CreateSimplificado() {
  PageControl6 = Create<TPageControl>(TSimplificado, "PageControl6", {0, 0, 985, 585});
  TCumlimientoS = Create<TTabSheet>(PageControl6, "TCumlimientoS", {}, "Cumplimiento");
  TOpacosS = Create<TTabSheet>(PageControl6, "TOpacosS", {}, "Ficha1 (Opacos)");
  THuecosHE1S = Create<TTabSheet>(PageControl6, "THuecosHE1S", {}, "Ficha1 (Huecos)");
  TDemandaHE1S = Create<TTabSheet>(PageControl6, "TDemandaHE1S", {}, "Ficha2 (Demanda Energetica)");
  TCondensacionesS = Create<TTabSheet>(PageControl6, "TCondensacionesS", {}, "Ficha3 (Condensaciones)");

  RGPuentesTermicosIntegrados = Create<TRadioGroup>(TCumlimientoS, "RGPuentesTermicosIntegrados",
                                                    {8, 8, 961, 41}, "Puentes térmicos integrados");
  RGPuentesTermicosIntegrados->SetColumns(2);
  RGPuentesTermicosIntegrados->Items().Add("Sin contabilizar puentes térmicos integrados");
  RGPuentesTermicosIntegrados->Items().Add("Contabilizando puentes térmicos integrados");
  // Index 1, counting integrated bridges, is the default; EvaluateHE1 passes ItemIndex() == 1 to
  // the snapshot.
  RGPuentesTermicosIntegrados->SetItemIndex(1);

  Panel8 = Create<TPanel>(TCumlimientoS, "Panel8", {8, 56, 961, 505});
  Panel8->SetColor(clWhite);
  Rotulo(Panel8, "Label11", {16, 12, 200, 20}, "Simplificado", true, 12);
  LabelG = Rotulo(Panel8, "LabelG", {16, 40, 440, 24}, "", true, 14);
  Rotulo(Panel8, "Label12", {16, 76, 100, 16}, "Referencia", true);
  LAplicable = Rotulo(Panel8, "LAplicable", {120, 76, 300, 16}, "Referencia", true);
  // Each entry writes the label it creates into its member, where kMuestras later reaches it
  // through the same pointer.
  const struct {
    TLabel* THE1::*Miembro;
    const char* Nombre;
    const char* Texto;
  } veredictos[] = {
      {&THE1::LabelVM, "LabelVM", "Cumple U valores máximos"},
      {&THE1::LabelMF, "LabelMF", "Cumple U medios muros fachada"},
      {&THE1::LabelHU, "LabelHU", "Cumple U medios y F medios huecos"},
      {&THE1::LabelCT, "LabelCT", "Cumple U medios cerr. contacto terreno"},
      {&THE1::LabelSU, "LabelSU", "Cumple U medios suelos"},
      {&THE1::LabelCU, "LabelCU", "Cumple U medios cubiertas y lucernarios"},
      {&THE1::LabelLU, "LabelLU", "Cumple F medios lucernarios"},
      {&THE1::LabelCC, "LabelCC", "Cumple condensaciones cerramientos"},
      {&THE1::LabelPT, "LabelPT", "Cumple condensaciones puentes térmicos"},
  };
  // Nine verdict labels 24 pixels apart: y = 108, 132 and so on, up to 300.
  int y = 108;
  for (const auto& v : veredictos) {
    this->*v.Miembro = Rotulo(Panel8, v.Nombre, {16, y, 440, 16}, v.Texto);
    y += 24;
  }
  LabelAplicable =
      Rotulo(Panel8, "LabelAplicable", {16, 470, 929, 28},
             "(*) aunque es mayor del 60% es aplicable por que esta superficie supone menos del 10% del "
             "conjunto total de fachadas");
  LabelAplicable->SetWordWrap(true);
  // Shown only when an evaluation sets NotaAplicable.
  LabelAplicable->Hide();

  // "Ficha1 (Opacos)": the opaque elements and how the integrated bridges were counted.
  BitBtn1 = Create<TBitBtn>(TOpacosS, "BitBtn1", {904, 66, 65, 25}, "Ayuda");
  BitBtn1->SetHint("Ayuda");
  Rotulo(TOpacosS, "Label13", {8, 8, 880, 16},
         "Los valores de áreas se han obtenido descontando a la superficie exterior tanto los forjados, como "
         "los "
         "pilares y encuentros de ventana (jambas, dinteles y alfeizars)");
  Rotulo(TOpacosS, "Label14", {8, 28, 880, 16},
         "(*) el valor U (W/m2K) del puente térmico es función de la pérdida lineal (     W/mK), de la "
         "longitud del "
         "puente y del área asignada (con un máximo de 3 W/m2K)");
  Rotulo(TOpacosS, "Label15", {8, 48, 880, 16},
         "Las áreas de jambas, dinteles y alfeizares se estiman con el catálogo de soluciones constructivas "
         "cerámicas");
}

void THE1::CreateFichas() {
  // A Ficha value is the index of its table and source in Tablas and Fuentes.
  auto fuente = [this](Ficha f) { return Fuentes[static_cast<size_t>(f)].get(); };

  // General method: maximum values and condensation.
  Rotulo(TMaximosG, "Label17", {8, 8, 900, 16},
         "Cerramientos y particiones interiores de la envolvente térmica. Valores máximos", true);
  // DBGrid14 and DBGrid4 both read the Ficha1 source, so the two methods' pages show the same
  // rows.
  DBGrid14 = Rejilla(TMaximosG, "DBGrid14", {8, 28, 961, 230}, fuente(Ficha::Ficha1), kColumnasFicha1);
  Rotulo(TCondensacionesG, "Label18", {8, 8, 400, 16}, "Cerramientos exteriores", true);
  DBGrid15 = Rejilla(TCondensacionesG, "DBGrid15", {8, 28, 961, 300}, fuente(Ficha::Ficha3Cerra),
                     kColumnasCondensacion);
  Rotulo(TCondensacionesG, "Label19", {8, 340, 400, 16}, "Puentes térmicos", true);
  DBGrid16 = Rejilla(TCondensacionesG, "DBGrid16", {8, 360, 700, 200}, fuente(Ficha::Ficha3PTermicos),
                     kColumnasPuentes);

  // Simplified method.
  DBGrid12 = Rejilla(Panel8, "DBGrid12", {470, 100, 475, 190}, fuente(Ficha::FichaSuper),
                     {{"ORI", 40},
                      {"SUP_CERRA", 76},
                      {"SUP_C_PER", 76},
                      {"SUP_HUECOS", 80},
                      {"POR_HUECOS", 80},
                      {"APLICABLE", 90}});
  Rotulo(TOpacosS, "Label20", {8, 72, 400, 16}, "Cerramientos opacos", true);
  DBGrid1 = Rejilla(TOpacosS, "DBGrid1", {8, 92, 961, 470}, fuente(Ficha::Ficha2),
                    {{"ORIENT", 70}, {"TIPO", 440}, {"AREA", 90}, {"U", 80}, {"UA", 90}, {"UM", 80}});
  Rotulo(THuecosHE1S, "Label21", {8, 8, 400, 16}, "Huecos", true);
  DBGrid2 = Rejilla(THuecosHE1S, "DBGrid2", {8, 28, 961, 330}, fuente(Ficha::Ficha2Huecos),
                    {{"ORIENT", 56},
                     {"GRUPO", 300},
                     {"AREA", 70},
                     {"U", 60},
                     {"F", 60},
                     {"AU", 70},
                     {"AF", 70},
                     {"UMEDIO", 70},
                     {"FMEDIO", 70}});
  Rotulo(THuecosHE1S, "Label22", {8, 370, 400, 16}, "Lucernarios", true);
  DBGrid10 = Rejilla(THuecosHE1S, "DBGrid10", {8, 390, 700, 170}, fuente(Ficha::Ficha2Luce),
                     {{"GRUPO", 300}, {"AREA", 70}, {"F", 60}, {"AF", 70}, {"FMEDIO", 70}});

  Rotulo(TDemandaHE1S, "Label23", {8, 4, 900, 16},
         "Cerramientos y particiones interiores de la envolvente térmica", true);
  DBGrid4 = Rejilla(TDemandaHE1S, "DBGrid4", {8, 22, 961, 200}, fuente(Ficha::Ficha1), kColumnasFicha1);
  Rotulo(TDemandaHE1S, "Label24", {8, 228, 300, 16}, "Muros fachada", true);
  DBGrid3 = Rejilla(TDemandaHE1S, "DBGrid3", {8, 246, 330, 160}, fuente(Ficha::Ficha2MF),
                    {{"ORIENT", 60}, {"UM", 80}, {"ULIM", 80}, {"CUMPLE", 80}});
  Rotulo(TDemandaHE1S, "Label25", {350, 228, 300, 16}, "Huecos", true);
  DBGrid6 = Rejilla(TDemandaHE1S, "DBGrid6", {350, 246, 619, 160}, fuente(Ficha::Ficha2HU),
                    {{"ORIENT", 60},
                     {"UMEDIO", 80},
                     {"ULIM", 70},
                     {"CUMPLE_U", 90},
                     {"FMEDIO", 80},
                     {"FLIM", 70},
                     {"CUMPLE_F", 90}});
  // Four small grids 242 pixels apart, at x = 8, 250, 492 and 734, each written into its member
  // through the pointer.
  const struct {
    TDBGrid* THE1::*Miembro;
    const char* Nombre;
    const char* Titulo;
    Ficha F;
    int Izquierda;
  } pequenas[] = {
      {&THE1::DBGrid7, "DBGrid7", "Cerr. contacto terreno", Ficha::Ficha2CT, 8},
      {&THE1::DBGrid8, "DBGrid8", "Suelos", Ficha::Ficha2SU, 250},
      {&THE1::DBGrid9, "DBGrid9", "Cubiertas y lucernarios", Ficha::Ficha2CU, 492},
      {&THE1::DBGrid5, "DBGrid5", "Lucernarios", Ficha::Ficha2LU, 734},
  };
  // The four titles become Label26 to Label29, leaving Label30 and Label31 for the condensation
  // page.
  int n = 26;
  for (const auto& p : pequenas) {
    Rotulo(TDemandaHE1S, ("Label" + std::to_string(n++)).c_str(), {p.Izquierda, 414, 235, 16}, p.Titulo,
           true);
    // The skylight grid shows mean and limit F instead of mean and limit U.
    const bool lucernarios = p.F == Ficha::Ficha2LU;
    this->*p.Miembro =
        Rejilla(TDemandaHE1S, p.Nombre, {p.Izquierda, 432, 235, 60}, fuente(p.F),
                {{lucernarios ? "FMEDIO" : "UM", 70}, {lucernarios ? "FLIM" : "ULIM", 70}, {"CUMPLE", 80}});
  }

  Rotulo(TCondensacionesS, "Label30", {8, 8, 400, 16}, "Cerramientos exteriores", true);
  DBGrid11 = Rejilla(TCondensacionesS, "DBGrid11", {8, 28, 961, 300}, fuente(Ficha::Ficha3Cerra),
                     kColumnasCondensacion);
  Rotulo(TCondensacionesS, "Label31", {8, 340, 400, 16}, "Puentes térmicos", true);
  DBGrid13 = Rejilla(TCondensacionesS, "DBGrid13", {8, 360, 700, 200}, fuente(Ficha::Ficha3PTermicos),
                     kColumnasPuentes);
}

void THE1::BindEvents() {
  OnCreate = Bind(this, &THE1::FormCreate);
  OnActivate = Bind(this, &THE1::FormActivate);
  OnClose = Bind(this, &THE1::FormClose);
  RGPuentesTermicosIntegrados->OnClick = Bind(this, &THE1::RGPuentesTermicosIntegradosClick);
  BitBtn1->OnClick = Bind(this, &THE1::BitBtn1Click);
  BBZonaClimatica->OnClick = Bind(this, &THE1::BBZonaClimaticaClick);
}

// ---- creation, activation, the main window's look ----------------------------------------------

void THE1::FormCreate(TObject*) {
  // While this is true, RGPuentesTermicosIntegradosClick does not run the check.
  creando_ = true;
  CopyTabVisibilityFromMain();
  Form1->SalirPrograma = "Si";
  // A failure while reloading the location or computing is shown and does not stop creation, so
  // the colour scheme is still applied and creando_ still cleared.
  if (Edificio* e = Activo()) {
    try {
      if (e->GetCalculo() != nullptr) e->GetCalculo()->ReloadLocalizacion();
      Vecinos().Calcula(e, Form1->Registro, "Todo");
    } catch (const std::exception& error) {
      Application->ShowException(error);
    }
  }
  ApplyColourScheme(Form1->EsquemaColor);
  creando_ = false;
}

void THE1::CopyTabVisibilityFromMain() {
  // Each method's tabs show only when its mode is 1.
  const bool general = Form1->ModoHE1General == 1;
  const bool simplificado = Form1->ModoHE1Simplificado == 1;
  TGeneral->SetTabVisible(general);
  for (TTabSheet* hoja : {TSimplificado, THuecosHE1S, TOpacosS, TDemandaHE1S})
    hoja->SetTabVisible(simplificado);
  CopiaEstadoDelPrincipal();
  // When both modes are on, the simplified page is made active last and so is the one shown.
  if (general) PageControl4->SetActivePage(TGeneral);
  if (simplificado) PageControl4->SetActivePage(TSimplificado);
}

void THE1::ApplyColourScheme(const std::string& esquema) {
  Panel2->SetColor(clSilver);
  // Panel2 is silver in every scheme; Panel8 is silver only for "Gris" and white otherwise.
  Panel8->SetColor(esquema == "Gris" ? clSilver : clWhite);
}

void THE1::FormActivate(TObject*) {
  // Activation does nothing unless the main window's next page is HE1; then the HE1 sheet is shown
  // and the check rerun.
  if (Form1->PaginaSiguiente != "HE1") return;
  PageControl1->SetActivePage(TSHE1);
  CalcReferenciaHE1();
}

// ---- tab row and toolbar ------------------------------------------------------------------------

void THE1::PaginaPropiaElegida(const std::string&) {
  // The data-source selector follows the main window's visibility, then the check is rerun.
  RGEdificio->SetVisible(Form1->RGEdificio->Visible());
  CalcReferenciaHE1();
}

// The overlay goes with the window: a close the program asks for is never refused.
void THE1::OcultaSuperpuestos() { PanelUFSMax->Hide(); }

void THE1::SBAcercaClick(TObject*) {
  // The about and bridge-help buttons share the overlay, each loading its own picture into it.
  CargaImagenPrograma(ImageUFSMax, "\\bmp\\caratula.bmp");
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void THE1::BitBtn1Click(TObject*) {
  CargaImagenPrograma(ImageUFSMax, "\\bmp\\explicacionPuentes.bmp");
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void THE1::BBZonaClimaticaClick(TObject*) { PanelUFSMax->Hide(); }

void THE1::FormClose(TObject*, TCloseAction& Action) {
  // A close while the overlay shows only hides it: caNone keeps the window open, and the next
  // close goes through.
  if (PanelUFSMax->Visible()) {
    PanelUFSMax->Hide();
    Action = caNone;
  }
}

// When recalculating the changed building fails, the error is shown and neither the check nor the
// colours are redone.
void THE1::EdificioCambiado() {
  if (Edificio* e = Activo()) {
    try {
      Vecinos().Calcula(e, Form1->Registro, "Todo");
    } catch (const std::exception& error) {
      Application->ShowException(error);
      return;
    }
  }
  CalcReferenciaHE1();
  ApplyColourScheme(Form1->EsquemaColor);
}

void THE1::RGPuentesTermicosIntegradosClick(TObject*) {
  // Ignored during FormCreate; otherwise a change in how bridges are counted reruns the whole
  // check.
  if (creando_) return;
  CalcReferenciaHE1();
}

// ---- the check ----------------------------------------------------------------------------------

void THE1::CalcReferenciaHE1() {
  // Cleared first so that, on any early return or failure, Evaluado does not point at a building
  // this run did not evaluate.
  Evaluado = nullptr;
  GestorEdifActivo* gestor = Form1->GestorEdif;
  if (gestor == nullptr || gestor->m_activo == nullptr) return;
  // The pages stay hidden while the reference is built; they show again after success or failure,
  // but not when a reason is found and LSinCalificar shows instead.
  PageControl4->Hide();
  // The check compares demands per square metre: a building without them, or whose last run gave
  // no valid figure, is not checked, and the page says why instead of showing forms and verdicts
  // of another building, of zeros or of figures that are not numbers.
  const Edificio& activo = *gestor->m_activo;
  // A building without a calculation is judged by MotivoSinMedidas, one with a calculation by its
  // last results; an empty reason lets the check go ahead.
  const std::string motivo = activo.GetCalculo() != nullptr
                                 ? MotivoSinComprobacionHE1(activo, activo.GetCalculo()->GetBaseCalculo())
                                 : MotivoSinMedidas(activo);
  LSinCalificar->SetCaption(motivo);
  LSinCalificar->SetVisible(!motivo.empty());
  if (!motivo.empty()) return;
  // Which of the manager's two buildings is active is recorded, so the same one is selected again
  // afterwards.
  const bool viejo = gestor->IsViejoActive();
  // Whatever happens, the user's building is the active one again before anything is shown.
  auto restaura = [gestor, viejo] { gestor->Select(viejo ? "Viejo" : "Nuevo"); };
  try {
    // Order matters: the reference is created, given its own calculation and computed with
    // "Referencia" while it is the active building; only after restoring is the user's building
    // evaluated.
    gestor->CreateReferencia();
    Vecinos().CreaCalculo(gestor->m_activo);
    Vecinos().Calcula(gestor->m_activo, Form1->Registro, "Referencia");
    restaura();
    EvaluateHE1();
  } catch (const std::exception& error) {
    // Restored on failure too, before the error is shown, so the user's building is active again.
    restaura();
    PageControl4->Show();
    Application->ShowException(error);
    return;
  }
  PageControl4->Show();
}

void THE1::EvaluateHE1() {
  Evaluado = nullptr;
  Edificio* e = Activo();
  if (e == nullptr) return;
  // The snapshot counts integrated bridges only when the second radio item is chosen.
  const SnapshotHE1 s = TomaSnapshotHE1(*e, RGPuentesTermicosIntegrados->ItemIndex() == 1);
  const ResultadoHE1 r = EvaluaHE1(s);
  // With a known zone, FRsiMin goes into the construction's Reservado field through a copy that is
  // set back whole.
  if (r.ZonaConocida) {
    Construccion obra = e->GetConstruccion();
    obra.Reservado = r.FRsiMin;
    e->SetConstruccion(obra);
  }
  EscribeFichas(r);
  MuestraVeredictos(r);
  MuestraGeneral(r);
  // Evaluado points at the building only when its zone was known; otherwise it stays null.
  if (r.ZonaConocida) Evaluado = e;
}

void THE1::EscribeFichas(const ResultadoHE1& r) {
  // The grids hear of each form once, when it is whole.
  for (auto& f : Fuentes) f->SetDataSet(nullptr);
  // Every source is detached from its table while the forms are written; this destructor
  // reattaches source i to table i when the function leaves, whether EscribeFichasHE1 returns or
  // throws.
  struct Reconecta {
    THE1* ventana;
    ~Reconecta() {
      for (size_t i = 0; i < ventana->Fuentes.size(); ++i)
        ventana->Fuentes[i]->SetDataSet(ventana->Tablas[i].get());
    }
  } reconecta{this};

  // A plain array of the owned tables, in form order, for EscribeFichasHE1.
  std::array<TTable*, kNumFichas> tablas{};
  for (size_t i = 0; i < tablas.size(); ++i) tablas[i] = Tablas[i].get();
  EscribeFichasHE1(r, tablas);
}

void THE1::MuestraVeredictos(const ResultadoHE1& r) {
  for (const Muestra& m : kMuestras) {
    // A verdict's text is looked up by flag; if several entries share a flag the last one wins,
    // and with none the labels are left unchanged.
    const bool cumple = r.Flag(m.Flag);
    const TextoVeredicto* texto = nullptr;
    for (const TextoVeredicto& t : TextosVeredictos())
      if (t.Flag == m.Flag) texto = &t;
    for (TDBGrid* THE1::*rejilla : m.Rejillas) {
      // A grid turns kColorNoCumple only when the zone is known and the verdict fails; an unknown
      // zone leaves every grid white.
      if (rejilla != nullptr)
        (this->*rejilla)->SetColor(cumple || !r.ZonaConocida ? clWhite : kColorNoCumple);
    }
    for (TLabel* THE1::*etiqueta : m.Etiquetas) {
      if (etiqueta == nullptr || texto == nullptr) continue;
      (this->*etiqueta)
          ->SetCaption(!r.ZonaConocida ? kZonaDesconocida
                       : cumple        ? texto->Cumple
                                       : texto->NoCumple);
    }
  }
  // The simplified method's overall verdict: an unknown zone is tested first, then CumpleGlobal.
  LabelG->SetCaption(!r.ZonaConocida ? "NO SE PUEDE COMPROBAR" : r.CumpleGlobal ? "CUMPLE" : "NO CUMPLE");
  LabelAplicable->SetVisible(r.NotaAplicable);
  LAplicable->SetCaption(r.Aplicable);
}

void THE1::MuestraGeneral(const ResultadoHE1& r) {
  // The chart is hidden and emptied first, so a result that cannot be checked leaves no bars from
  // an earlier run.
  ChartHE1->Hide();
  BarSeries15->Clear();
  Series1->Clear();
  Edificio* e = Activo();
  // A missing building or calculation gives a default BaseCalculo, whose demands VeredictoGeneral
  // then judges.
  const BaseCalculo actual =
      e != nullptr && e->GetCalculo() != nullptr ? e->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
  const Edificio* ref = Form1->GestorEdif->m_referencia;
  const BaseCalculo referencia =
      ref != nullptr && ref->GetCalculo() != nullptr ? ref->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
  // Only the first entry of each demand array is compared: heating and cooling of the user's
  // building against the reference.
  const float ac = actual.DemandaCalef[0], ar = actual.DemandaRefrig[0];
  const float rc = referencia.DemandaCalef[0], rr = referencia.DemandaRefrig[0];
  const ResultadoGeneral g = VeredictoGeneral(ac, ar, rc, rr);
  // Demands that are not numbers draw no bars and give no verdict.
  if (g.Comprobado) {
    BarSeries15->AddXY(1, ac, "Actual", clLime);
    BarSeries15->AddXY(2, ar, "Actual", clLime);
    Series1->AddXY(1, rc, "Referencia", clGray);
    Series1->AddXY(2, rr, "Referencia", clGray);
    ChartHE1->Show();
  }
  LabelDiferenciaCalefaccion->SetCaption(g.DiferenciaCalefaccion);
  LabelDiferenciaRefrigeracion->SetCaption(g.DiferenciaRefrigeracion);
  LabelPorcentajeCale->SetCaption(g.PorcentajeCale);
  LabelPorcentajeRefri->SetCaption(g.PorcentajeRefri);
  Label16->SetCaption(g.Veredicto);
  // The general verdict needs both a known zone and checkable demands; only then does
  // CumpleGeneralGlobal decide between CUMPLE and NO CUMPLE.
  LabelGG->SetCaption(!r.ZonaConocida || !g.Comprobado ? "NO SE PUEDE COMPROBAR"
                      : CumpleGeneralGlobal(g, r)      ? "CUMPLE"
                                                       : "NO CUMPLE");
}
