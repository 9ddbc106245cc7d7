// The results window's "Detalle emisiones" (on "Análisis"), "Ahorros" and colour scheme. The
// figures come from core/results (DesgloseEmisiones, Ahorros); this unit copies them into the
// charts and labels. See UResultadosT.h.
#include <QImage>
#include <exception>
#include <string>

#include "core/engine/Calificable.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Registros.h"
#include "core/results/Ahorros.h"
#include "core/results/DesgloseEmisiones.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"
#include "gui/forms/reports/UEtiqueta.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/ControlesResultados.h"
#include "gui/forms/results/UResultadosT.h"

using ventana_resultados::Rotulo;

namespace {

// Maroon is the background of every choice group that Eleccion builds.
constexpr TColor kGranate = clMaroon;
// The "Actual" bars on "Ahorros" and the current building's class letters share this grey.
constexpr TColor kGrisActual = clGray;  // RGB 128, 128, 128
// The "Mejorado" bars on "Ahorros" use this colour.
constexpr TColor kVerdeMejorado = clLime;

// A choice of the tab: maroon with white bold Verdana text.
TRadioGroup* Eleccion(TWinControl* padre, const char* nombre, TBounds donde, const char* titulo,
                      std::initializer_list<const char*> items, int columnas) {
  TRadioGroup* r = Create<TRadioGroup>(padre, nombre, donde, titulo);
  r->SetColor(kGranate);
  r->Font().SetName("Verdana");
  r->Font().SetColor(clWhite);
  r->Font().SetStyle(fsBold);
  r->SetColumns(columnas);
  for (const char* i : items) r->Items().Add(i);
  // Item 0 is selected from the start, so both Show methods read a valid index before any click.
  r->SetItemIndex(0);
  return r;
}

// A pie of the breakdown filling its panel: percentage marks, values "#,##0.##", slices shaded
// from the centre, palette colours, legend at the bottom.
TPieSeries* Tarta(TWinControl* panel, const char* nombre, const char* serie, const char* titulo, bool tresD) {
  // The chart starts at the panel's size, and alClient keeps it filling the panel afterwards.
  TChart* c = Create<TChart>(panel, nombre, {0, 0, panel->Width(), panel->Height()});
  c->SetAlign(alClient);
  c->SetColor(clWhite);
  c->Title().Text().Clear();
  c->Title().Text().Add(titulo);
  c->Title().Font().SetColor(clBlack);
  c->Legend().SetAlignment(laBottom);
  c->SetView3D(tresD);
  // The 25% depth only shows when tresD turns the 3D view on.
  c->SetChart3DPercent(25);
  // This is the chart's only series, so Series(0) in ShowDesgloseEmisiones reaches it.
  TPieSeries* s = c->AddSeries<TPieSeries>(serie);
  s->SetTitle(titulo);
  s->SetGradient(true);
  s->SetColorEachPoint(true);
  s->SetValueFormat("#,##0.##");
  s->Marks().SetVisible(true);
  s->Marks().SetStyle(smsPercent);
  return s;
}

// Why the building is not rated after its last run; empty when it is.
std::string MotivoSinCalificar(const Edificio* e) {
  // A missing building, or one with no calculation, also gets an empty string, so callers treat it
  // like a rated one and show no reason.
  if (e == nullptr || e->GetCalculo() == nullptr) return {};
  return MotivoSinCalificacion(*e, e->GetCalculo()->GetBaseCalculo());
}

// This replaces the chart's title and points with those of g. Slices get x = 1, 2, 3… in the order
// of Porciones, each with its own label and colour. Only the series passed in is filled.
void CopiaGrafica(TChart* c, TChartSeries* s, const resultados::GraficaDesglose& g) {
  c->Title().Text().Clear();
  c->Title().Text().Add(g.Titulo);
  s->Clear();
  int x = 1;
  for (const resultados::PorcionDesglose& p : g.Porciones) s->AddXY(x++, p.Valor, p.Etiqueta, p.Color);
}

}  // namespace

// ---- "Detalle emisiones" ---------------------------------------------------------------------

void TResultadosT::CreateDetalleEmisiones() {
  // Panel39 covers the tab sheet at its design size and holds the pies, the choices and the reason
  // label.
  Panel39 = Create<TPanel>(TabSheet18, "Panel39", {0, 0, 985, 553});
  Panel39->SetColor(clWhite);
  Panel39->SetBevelOuter(bvNone);
  // The heating and cooling panels sit side by side. The total panel overlaps both, and
  // ShowPanelesEmisiones decides which of them appear.
  PanelCalefaccion = Create<TPanel>(Panel39, "PanelCalefaccion", {32, 64, 449, 465});
  PieSeries4 = Tarta(PanelCalefaccion, "Chart1", "PieSeries4", "Emisiones Calefacción kgCO2/m2", true);
  Chart1 = PieSeries4->ParentChart();
  PanelRefrigeracion = Create<TPanel>(Panel39, "PanelRefrigeracion", {504, 64, 449, 465});
  PieSeries1 = Tarta(PanelRefrigeracion, "Chart2", "PieSeries1", "Emisiones Refrigeración kgCO2/m2", true);
  Chart2 = PieSeries1->ParentChart();
  PanelTotal = Create<TPanel>(Panel39, "PanelTotal", {112, 80, 769, 465});
  PieSeries5 = Tarta(PanelTotal, "Chart3", "PieSeries5", "Emisiones Totales kgCO2/m2", false);
  Chart3 = PieSeries5->ParentChart();
  Chart3->Hide();
  // The total pie stays hidden until ShowPanelesEmisiones shows its panel.
  PanelTotal->Hide();

  // "Tipo" chooses between the heating-and-cooling pair and the totals. Its index goes unchanged
  // to CalculaPaneles.
  RadioGroup7 =
      Eleccion(Panel39, "RadioGroup7", {824, 8, 145, 57}, "Tipo", {"Calefac y Refrig.", "Totales"}, 1);
  // This index is cast straight to resultados::VistaDesglose in both Show methods, so the item
  // order must follow that enum.
  RBTipoAnalisis = Eleccion(Panel39, "RBTipoAnalisis", {88, 8, 713, 41}, "Detalle",
                            {"Globales", "Por Grupos", "Cerr.Opacos", "Huecos", "Por orientaciones"}, 5);

  // The by-service bars lie on the sheet itself, in front of the total pie's panel.
  Chart4 = Create<TChart>(TabSheet18, "Chart4", {728, 96, 257, 161});
  Chart4->SetColor(clWhite);
  Chart4->Title().SetVisible(false);
  Chart4->Legend().SetVisible(false);
  Chart4->SetView3D(false);
  Chart4->LeftAxis().Title().SetCaption("Emisiones kgCO2/m2");
  // Barra pairs each new bar series with the member that keeps it, through a pointer to member.
  struct Barra {
    TBarSeries* TResultadosT::*Miembro;
    const char* Nombre;
    const char* Titulo;
    TColor Color;
  };
  // The colours are raw TColor values, one per series.
  const Barra barras[] = {{&TResultadosT::PieSeries3, "PieSeries3", "Calef.", 4227327},
                          {&TResultadosT::Series2, "Series2", "Refrig.", 12615808},
                          {&TResultadosT::Series3, "Series3", "ACS", 8454016}};
  for (const Barra& b : barras) {
    TBarSeries* s = Chart4->AddSeries<TBarSeries>(b.Nombre);
    s->SetTitle(b.Titulo);
    s->SetSeriesColor(b.Color);
    s->Marks().SetVisible(true);
    s->Marks().SetStyle(smsPercent);
    // The series is stored in the member named by the table entry.
    this->*b.Miembro = s;
  }
  // Chart4 stays hidden until ShowPanelesEmisiones shows it for the views that use it.
  Chart4->Hide();

  // The reason label lies over the pie area and is shown only when MotivoSinCalificar returns
  // text.
  LSinCalificarAnalisis =
      ventana_resultados::RotuloSinCalificar(Panel39, "LSinCalificarAnalisis", {32, 80, 921, 40});

  // The handlers are bound only after every control they touch exists.
  RBTipoAnalisis->OnClick = Bind(this, &TResultadosT::RBTipoAnalisisClick);
  RadioGroup7->OnClick = Bind(this, &TResultadosT::RadioGroup7Click);
}

// The result is true at once when the last record belongs to the active building. Otherwise it is
// whatever Calcula(false) returns. It is false when no building is active.
bool TResultadosT::RegistroDelActivo() {
  Edificio* e = Activo();
  if (e == nullptr) return false;
  return registroDe_ == e || Calcula(false);
}

// Every chart is hidden and emptied first, so each early return below leaves no figures from an
// earlier building on view.
void TResultadosT::ShowDesgloseEmisiones() {
  TChart* graficas[] = {Chart1, Chart2, Chart3, Chart4};
  for (TChart* c : graficas) {
    c->Hide();
    c->Series(0)->Clear();
  }
  Edificio* e = Activo();
  // desgloseDe_ records the building shown, even when that is nullptr.
  desgloseDe_ = e;
  if (e == nullptr || e->GetCalculo() == nullptr) return;
  // The breakdown spreads the emissions of the building on view over the series of its own run.
  if (!RegistroDelActivo()) return;
  // A group with no selection (index -1) reads as view 0.
  const auto vista = static_cast<resultados::VistaDesglose>(
      RBTipoAnalisis->ItemIndex() < 0 ? 0 : RBTipoAnalisis->ItemIndex());
  const resultados::DesgloseEmisiones d =
      resultados::CalculaDesglose(*e, e->GetCalculo()->GetBaseCalculo(), Form1->Registro, vista);
  // A building that cannot be rated shows why instead of shares of its emissions.
  const std::string motivo = MotivoSinCalificar(e);
  // The caption is set before the return, so an unrated building shows its reason while all four
  // charts stay hidden.
  LSinCalificarAnalisis->SetCaption(motivo);
  LSinCalificarAnalisis->SetVisible(!motivo.empty());
  if (!motivo.empty()) return;
  CopiaGrafica(Chart1, PieSeries4, d.Calefaccion);
  CopiaGrafica(Chart2, PieSeries1, d.Refrigeracion);
  CopiaGrafica(Chart3, PieSeries5, d.Total);
  // The by-service figures go to PieSeries3, Chart4's first bar series.
  CopiaGrafica(Chart4, PieSeries3, d.Servicio);
  // Chart4's visibility is left to ShowPanelesEmisiones, which RBTipoAnalisisClick calls right
  // after this. Chart2 appears only when the breakdown marks cooling as visible.
  Chart1->Show();
  Chart3->Show();
  Chart2->SetVisible(d.RefrigeracionVisible);
}

void TResultadosT::ShowPanelesEmisiones() {
  Edificio* e = Activo();
  // With no active building the zone is empty when it reaches CalculaPaneles.
  const std::string zona = e != nullptr ? e->GetLocalizacion().ZonaClimatica : std::string();
  const auto vista = static_cast<resultados::VistaDesglose>(
      RBTipoAnalisis->ItemIndex() < 0 ? 0 : RBTipoAnalisis->ItemIndex());
  resultados::PanelesEmisiones p = resultados::CalculaPaneles(RadioGroup7->ItemIndex(), vista, zona);
  // The value-initialised struct turns every panel and Chart4 off.
  if (!MotivoSinCalificar(e).empty()) p = {};  // the reason stands in their place
  PanelCalefaccion->SetVisible(p.Calefaccion);
  PanelRefrigeracion->SetVisible(p.Refrigeracion);
  PanelTotal->SetVisible(p.Total);
  Chart4->SetVisible(p.Servicio);
  // Chart4 belongs to TabSheet18, not Panel39. Bringing it to front keeps it above the panel it
  // overlaps.
  if (p.Servicio) Chart4->BringToFront();
}

void TResultadosT::RBTipoAnalisisClick(TObject*) {
  // Clicks that arrive while the window is being built are ignored.
  if (creando_) return;
  ShowDesgloseEmisiones();
  // This order matters: ShowDesgloseEmisiones hides Chart4, and ShowPanelesEmisiones then sets
  // which charts end up visible.
  ShowPanelesEmisiones();
}

void TResultadosT::RadioGroup7Click(TObject*) {
  if (creando_) return;
  // Changing "Tipo" only changes which panels show; the figures already loaded stay.
  ShowPanelesEmisiones();
}

void TResultadosT::SetEsquemaColor(const std::string& esquema) {
  // Only the exact string "Gris" gives silver; any other scheme gives white.
  const TColor color = esquema == "Gris" ? clSilver : clWhite;
  for (TChart* c : {Chart1, Chart2, Chart3, Chart4}) c->SetColor(color);
  // These charts take the colour as the end of their gradient, not as their background.
  for (TChart* c : {Chart5, Chart6, Chart7, Chart10}) c->Gradient().SetEndColor(color);
  // The panels are looked up by name. One that is not found or is not a TControl is skipped.
  for (const char* panel : {"PMejorasDemanda", "PMejorasSistema"})
    if (auto* p = dynamic_cast<TControl*>(FindComponent(panel))) p->SetColor(color);
  PResultados->SetColor(color);
  LSinCalificar->SetColor(color);
  Chart3D->SetColor(color);
  Chart8->SetColor(color);
  // Panel9 is silver whatever the scheme.
  Panel9->SetColor(clSilver);
}

// ---- "Ahorros" -------------------------------------------------------------------------------

TChart* TResultadosT::GraficaAhorro(int i) const {
  // Index i names the same chart as kGraficasAhorro[i] and the values from ValoresAhorro. An index
  // outside 0…kNumGraficasAhorro-1 gives nullptr.
  TChart* const graficas[] = {ChartDemandaCale,    ChartDemandaRefri, ChartEmisionesCale,
                              ChartEmisionesRefri, ChartEmisionesACS, ChartEmisionesTotales};
  return i >= 0 && i < resultados::kNumGraficasAhorro ? graficas[i] : nullptr;
}

// The labels are in the same order as the charts, so label i shows the saving of chart i.
TLabel* TResultadosT::EtiquetaAhorro(int i) const {
  TLabel* const etiquetas[] = {LabelDemandaCalefaccion,   LabelDemandaRefrigeracion,
                               LabelEmisionesCalefaccion, LabelEmisionesRefrigeracion,
                               LabelEmisionesACS,         LabelEmisionesTotales};
  return i >= 0 && i < resultados::kNumGraficasAhorro ? etiquetas[i] : nullptr;
}

void TResultadosT::CreateAhorros() {
  Panel1 = Create<TPanel>(TSComparacion, "Panel1", {0, 0, 993, 621});
  Panel1->SetColor(clWhite);
  Panel1->SetBevelOuter(bvNone);
  // Each entry names the members that will keep the chart, its series and its saving label, with
  // the chart's bounds.
  struct Grafica {
    TChart* TResultadosT::*Miembro;
    const char* Nombre;
    TBarSeries* TResultadosT::*Serie;
    const char* NombreSerie;
    TLabel* TResultadosT::*Etiqueta;
    const char* NombreEtiqueta;
    TBounds Donde;
  };
  // Demand on the top row, the three services' CO2 in the middle, the total at the bottom with
  // the classes to its right; each saving under its chart.
  const Grafica graficas[resultados::kNumGraficasAhorro] = {
      {&TResultadosT::ChartDemandaCale,
       "ChartDemandaCale",
       &TResultadosT::BarSeries9,
       "BarSeries9",
       &TResultadosT::LabelDemandaCalefaccion,
       "LabelDemandaCalefaccion",
       {168, 4, 320, 172}},
      {&TResultadosT::ChartDemandaRefri,
       "ChartDemandaRefri",
       &TResultadosT::BarSeries11,
       "BarSeries11",
       &TResultadosT::LabelDemandaRefrigeracion,
       "LabelDemandaRefrigeracion",
       {504, 4, 320, 172}},
      {&TResultadosT::ChartEmisionesCale,
       "ChartEmisionesCale",
       &TResultadosT::BarSeries10,
       "BarSeries10",
       &TResultadosT::LabelEmisionesCalefaccion,
       "LabelEmisionesCalefaccion",
       {0, 208, 320, 172}},
      {&TResultadosT::ChartEmisionesRefri,
       "ChartEmisionesRefri",
       &TResultadosT::BarSeries12,
       "BarSeries12",
       &TResultadosT::LabelEmisionesRefrigeracion,
       "LabelEmisionesRefrigeracion",
       {336, 208, 320, 172}},
      {&TResultadosT::ChartEmisionesACS,
       "ChartEmisionesACS",
       &TResultadosT::BarSeries13,
       "BarSeries13",
       &TResultadosT::LabelEmisionesACS,
       "LabelEmisionesACS",
       {672, 208, 320, 172}},
      {&TResultadosT::ChartEmisionesTotales,
       "ChartEmisionesTotales",
       &TResultadosT::BarSeries14,
       "BarSeries14",
       &TResultadosT::LabelEmisionesTotales,
       "LabelEmisionesTotales",
       {336, 412, 320, 172}},
  };
  // The loop index also picks the title and axis caption from kGraficasAhorro, so the table above
  // must keep that order.
  for (int i = 0; i < resultados::kNumGraficasAhorro; ++i) {
    const Grafica& g = graficas[i];
    TChart* c = Create<TChart>(Panel1, g.Nombre, g.Donde);
    c->SetColor(clWhite);
    c->SetView3D(false);
    c->SetBevelInner(bvLowered);
    c->Legend().SetVisible(false);
    c->Title().Text().Clear();
    c->Title().Text().Add(resultados::kGraficasAhorro[i].Titulo);
    c->Title().Font().SetColor(clBlack);
    c->Title().Font().SetStyle(fsBold);
    c->Title().Font().SetSize(10);  // 13 pixels
    c->LeftAxis().Title().SetCaption(resultados::kGraficasAhorro[i].Eje);
    TBarSeries* s = c->AddSeries<TBarSeries>(g.NombreSerie);
    s->SetColorEachPoint(true);
    s->SetValueFormat("#,##0.##");
    s->Marks().SetVisible(true);
    s->Marks().SetStyle(smsValue);
    // The label sits 8 px in from the chart's left and 2 px below it. For {168, 4, 320, 172} that
    // puts it at left 176, top 178.
    TLabel* l = Rotulo(Panel1, g.NombreEtiqueta, {g.Donde.Left + 8, g.Donde.Top + g.Donde.Height + 2, -1, -1},
                       "Ahorro", 16);
    this->*g.Miembro = c;
    this->*g.Serie = s;
    this->*g.Etiqueta = l;
  }
  // The class letters are shown in a column to the right of the total chart.
  Label219 = Rotulo(Panel1, "Label219", {688, 440, -1, -1}, "Calificación", 16);
  Label219->Font().SetColor(clBlack);
  LabelLetraActual = Rotulo(Panel1, "LabelLetraActual", {688, 472, -1, -1}, "", 16);
  LabelLetraActual->Font().SetColor(kGrisActual);
  LabelLetraRehabilitado = Rotulo(Panel1, "LabelLetraRehabilitado", {688, 500, -1, -1}, "", 16);
  LabelLetraRehabilitado->Font().SetColor(clGreen);
  Label220 = Rotulo(Panel1, "Label220", {848, 440, -1, -1}, "Conservador", 16);
  LabelLetraActualCons = Rotulo(Panel1, "LabelLetraActualCons", {848, 472, -1, -1}, "", 16);
  LabelLetraActualCons->Font().SetColor(kGrisActual);
  LabelLetraRehabilitadoCons = Rotulo(Panel1, "LabelLetraRehabilitadoCons", {848, 500, -1, -1}, "", 16);
  LabelLetraRehabilitadoCons->Font().SetColor(clGreen);
  // The conservative column is hidden from the start, and nothing in this unit shows it.
  for (TLabel* l : {Label220, LabelLetraActualCons, LabelLetraRehabilitadoCons}) l->Hide();
  LSinCalificarAhorros =
      ventana_resultados::RotuloSinCalificar(Panel1, "LSinCalificarAhorros", {32, 32, 921, 80});

  TSComparacion->OnShow = Bind(this, &TResultadosT::TSComparacionShow);
  // The comparison report of the print dialog takes the six charts and savings as last drawn.
  TFormImpresor::GraficosAhorro() = [this] {
    std::vector<GraficoAhorro> graficos;
    // Until a complete comparison has been drawn (never yet, failed, or unrated), the report gets
    // no charts.
    if (!ahorrosDibujados_) return graficos;
    for (int i = 0; i < resultados::kNumGraficasAhorro; ++i)
      graficos.push_back({ImagenDocumento(GraficaAhorro(i)->Image()), EtiquetaAhorro(i)->Caption()});
    return graficos;
  };
}

TResultadosT::~TResultadosT() {
  TFormImpresor::GraficosAhorro() = [] { return std::vector<GraficoAhorro>{}; };
}

void TResultadosT::TSComparacionShow(TObject*) {
  RGEdificioResultados->Hide();
  LVRecintos->Hide();
  ShowAhorros();
}

void TResultadosT::ShowAhorros() {
  // The flag is cleared first, so an exception or an unrated building leaves the report empty.
  ahorrosDibujados_ = false;
  for (int i = 0; i < resultados::kNumGraficasAhorro; ++i) {
    GraficaAhorro(i)->Hide();
    GraficaAhorro(i)->Series(0)->Clear();
    EtiquetaAhorro(i)->SetCaption("");
  }
  for (TLabel* l :
       {LabelLetraActual, LabelLetraRehabilitado, LabelLetraActualCons, LabelLetraRehabilitadoCons})
    l->SetCaption("");
  LSinCalificarAhorros->SetCaption("");
  LSinCalificarAhorros->Hide();
  GestorEdifActivo* g = Form1->GestorEdif;
  // Without an improved building there is nothing to compare: the charts stay empty, and no
  // missing building is made active.
  const bool dos = g != nullptr && g->m_viejo != nullptr && g->m_nuevo != nullptr;
  bool sinCalificar = false;
  if (dos) {
    auto calcula = [this](Edificio* e) {
      Vecinos().Calcula(e, Form1->Registro, "Todo");
      registroDe_ = e;
      return e->GetCalculo() != nullptr ? e->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
    };
    try {
      // Each building is made active before it is calculated: first the current one, then the
      // improved one.
      g->SelectViejo();
      const BaseCalculo base = calcula(g->m_viejo);
      g->SelectNuevo();
      const BaseCalculo mejor = calcula(g->m_nuevo);
      // A building that cannot be rated has no figure to compare: the page says why for each
      // such building, as the results panel does, and draws nothing.
      const std::string motivo = resultados::MotivoSinAhorros(*g->m_viejo, base, *g->m_nuevo, mejor);
      sinCalificar = !motivo.empty();
      if (sinCalificar) {
        LSinCalificarAhorros->SetCaption(motivo);
        LSinCalificarAhorros->Show();
        LSinCalificarAhorros->BringToFront();
      } else {
        // ValoresAhorro returns one value per chart, in chart order. For each chart, bar 1 is the
        // current building in grey and bar 2 the improved one in lime.
        const auto b = resultados::ValoresAhorro(base);
        const auto m = resultados::ValoresAhorro(mejor);
        for (int i = 0; i < resultados::kNumGraficasAhorro; ++i) {
          GraficaAhorro(i)->Series(0)->AddXY(1, b[static_cast<size_t>(i)], "Actual", kGrisActual);
          GraficaAhorro(i)->Series(0)->AddXY(2, m[static_cast<size_t>(i)], "Mejorado", kVerdeMejorado);
          EtiquetaAhorro(i)->SetCaption(
              resultados::TextoAhorro(b[static_cast<size_t>(i)], m[static_cast<size_t>(i)]));
        }
        LabelLetraActual->SetCaption(
            resultados::TextoClaseAhorro("Actual: ", base.LetraEmisionesTotales, base.EmisionesTotales));
        LabelLetraActualCons->SetCaption(resultados::TextoClaseAhorro(
            "Actual: ", base.LetraEmisionesTotalesMax, base.EmisionesTotalesMax));
        LabelLetraRehabilitado->SetCaption(
            resultados::TextoClaseAhorro("Mejorado: ", mejor.LetraEmisionesTotales, mejor.EmisionesTotales));
        LabelLetraRehabilitadoCons->SetCaption(resultados::TextoClaseAhorro(
            "Mejorado: ", mejor.LetraEmisionesTotalesMax, mejor.EmisionesTotalesMax));
        // The report may take the charts only from this point on.
        ahorrosDibujados_ = true;
      }
    } catch (const std::exception& error) {
      // The record may belong to a building left half calculated. Clearing registroDe_ makes
      // RegistroDelActivo calculate again the next time it is needed.
      registroDe_ = nullptr;
      for (int i = 0; i < resultados::kNumGraficasAhorro; ++i) GraficaAhorro(i)->Series(0)->Clear();
      Application->ShowException(error);
    }
    // The building the selector shows is the active one again; nothing is calculated for it.
    if (RGEdificio->ItemIndex() == 1)
      g->SelectNuevo();
    else
      g->SelectViejo();
  }
  // When a building is unrated, the charts and the "Calificación" title hide behind the reason.
  // With fewer than two buildings they show, but empty.
  Label219->SetVisible(!sinCalificar);
  for (int i = 0; i < resultados::kNumGraficasAhorro; ++i) GraficaAhorro(i)->SetVisible(!sinCalificar);
}
