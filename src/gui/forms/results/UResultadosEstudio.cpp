// The improvement study's five tabs on the results window's "Análisis" page, and the study run
// behind them.
//
// Each tab is a white panel with its data-type choice on top and framed groups below; a group is
// laid out from a table of sections (heading lines, then rows of case labels). The first showing
// of a tab runs that tab's part of the study (core/study) and later showings only display it;
// "Análisis de todas las posibles mejoras" runs the whole study once. While the study runs, the
// gauge and the caption repaint, the user's input is dropped, and a request to close the window
// stops the study after the running case and closes it.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/EscalaClases.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/study/CatalogoEstudio.h"
#include "core/study/EstudioMejoras.h"
#include "core/study/PresentacionEstudio.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"
#include "gui/forms/results/ControlesResultados.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

// ---- layout tables ---------------------------------------------------------------------------

// A heading over some columns; `ancho` columns wide.
struct Celda {
  // Heading text of one cell; it is drawn in 6-point Verdana and wraps inside the cell's fixed
  // box.
  const char* Texto;
  // How many case columns the cell spans: the cell is Ancho × AnchoColumna − 4 px wide, and the
  // next cell starts Ancho columns further right. For example, "3,3 W/m2K (doble)" with Ancho 3
  // covers three 80 px columns, 236 px wide.
  int Ancho = 1;
};
// A heading line: a text at the left, then the headings over the columns from the first.
struct Cabecera {
  // An empty string draws no left text, but the line's cells are still drawn. Without cells, this
  // text spans the whole group in bold, as a block title.
  const char* Izquierda;
  // Decides the line's height: kAltoCabecera when there are cells, kAltoFila when there are none.
  // The height sum in CreateEstudio depends on this rule.
  std::vector<Celda> Columnas;
};
// A row: its caption and its cases. Row r of a section shows, in column c, case Primero + c of
// the row; in a section with column starts, case InicioColumna[c] + r.
struct Fila {
  // Drawn in the caption column, left of the cases, at the row's height.
  const char* Rotulo;
  // First case number of the row; used only when the section's InicioColumna is empty.
  int Primero = 0;
  // Number of case columns on the row when InicioColumna is empty. In a column-wise section the
  // column count comes from InicioColumna instead, and this value is not read.
  int Cuantos = 0;
};
struct Seccion {
  // Heading lines, drawn in order above the section's rows.
  std::vector<Cabecera> Cabeceras;
  std::vector<Fila> Filas;
  std::vector<int> InicioColumna;  // empty: the cases run along the rows
};
struct Grupo {
  const char* Titulo;
  std::vector<Seccion> Secciones;
  std::vector<const char*> Notas;  // lines under the rows
};
struct Pestana {
  int AnchoRotulo;   // px of the row captions
  int AnchoColumna;  // px of a column of cases
  std::vector<Grupo> Grupos;
};

// Six headings, matching the rows of six cases (Cuantos 6) they head.
const std::vector<Celda> kAislamientos = {{"+10mm aislamiento"}, {"+20mm aislamiento"},
                                          {"+30mm aislamiento"}, {"+40mm aislamiento"},
                                          {"+60mm aislamiento"}, {"+80mm aislamiento"}};
const std::vector<Celda> kVidrios = {
    {"3,3 W/m2K (doble)"}, {"2,5 W/m2K  (doble b.emisivo)"}, {"1,8 W/m2K (d.bajo emisivo <0,03)"}};
const std::vector<Celda> kPermeabilidades = {
    {"27 (m3/hm2 100Pa)"}, {"9 (m3/hm2 100Pa)"}, {"3 (m3/hm2 100Pa)"}};
const std::vector<Celda> kReducciones = {{"- 5%"}, {"- 10%"}, {"- 15%"}, {"- 20%"}};
const std::vector<Celda> kRendimientos = {{"80%"}, {"85%"}, {"90%"}, {"95%"}};
const std::vector<Celda> kCOP = {{"2"}, {"2,33"}, {"2,66"}, {"3"}};

// Builds a row-wise section. The column-wise sections of PestanaCombDemandaSistema fill
// InicioColumna afterwards.
Seccion S(std::vector<Cabecera> cabeceras, std::vector<Fila> filas) {
  return Seccion{std::move(cabeceras), std::move(filas), {}};
}
// A group with no notes unless some are given.
Grupo G(const char* titulo, std::vector<Seccion> secciones, std::vector<const char*> notas = {}) {
  return Grupo{titulo, std::move(secciones), std::move(notas)};
}

// Built once on first call as a function-local static, so the reference returned stays valid.
// Cases run along the rows: "Muros" (8, 6) fills cases 8–13 under the six insulation headings. The
// tab as a whole covers cases 2–59.
const Pestana& PestanaMejorasDemanda() {
  static const Pestana p{
      178,
      100,
      {G("Aislamiento",
         {S({{"(λ=0,04W/m2K)", kAislamientos}},
            {{"Cubiertas", 2, 6}, {"Muros", 8, 6}, {"Suelos", 14, 6}, {"Cubiertas+Muros+Suelos", 20, 6}}),
          S({{"",
              {{"Aislamiento contínuo"},
               {"Pilares aislados"},
               {"Aisl. hasta el marco"},
               {"Pilares aisl+aisl hasta el marco"}}}},
            {{"Puentes térmicos", 26, 4}})}),
       G("Huecos",
         {S({{"Vidrio", kVidrios},
             {"Marco",
              {{"4,0 W/m2K (metálico c.r.)"}, {"2,2 W/m2K (Madera)"}, {"1,8 W/m2K (PVC 3 cámaras)"}}}},
            {{"U Vidrio", 30, 3}, {"U Marco", 33, 3}, {"U Vidrio + U Marco", 36, 3}}),
          S({{"", {{"0,75"}, {"0,5"}, {"0,25"}}}}, {{"FS Vidrio", 39, 3}, {"FS Modificado Verano", 42, 3}}),
          S({{"", kPermeabilidades}}, {{"Permeabilidad ", 45, 3}})}),
       G("Reducción superficie", {S({{"", kReducciones}}, {{"Huecos", 48, 4}, {"Muros", 52, 4}})}),
       G("Reducción renovacion aire", {S({{"", kReducciones}}, {{"nr", 56, 4}})})}};
  return p;
}

// Twelve rows of three cases each cover cases 60–95. The three heading lines (glass, frame,
// permeability) all sit over the same three columns. The notes explain the * and ** marks in the
// row captions.
const Pestana& PestanaCombDemanda() {
  static const Pestana p{
      230,
      150,
      {G("Medidas combinadas en demanda",
         {S({{"Vidrio", kVidrios},
             {"Marco", {{"4,0 W/m2K (metálico c.r.)"}, {"2,2 W/m2K (Madera)"}, {"1,8 W/m2K (PVC 3 cám.)"}}},
             {"Permeabilidad", kPermeabilidades}},
            {{"Muros +20mm aislamiento", 60, 3},
             {"Muros +40mm aislamiento", 63, 3},
             {"Muros +60mm aislamiento", 66, 3},
             {"Cub-Muros +20mm aislamiento", 69, 3},
             {"Cub-Muros +40mm aislamiento", 72, 3},
             {"Cub-Muros +60mm aislamiento", 75, 3},
             {"Cub-Muros +20mm aislamiento**", 78, 3},
             {"Cub-Muros +40mm aislamiento**", 81, 3},
             {"Cub-Muros +60mm aislamiento**", 84, 3},
             {"Cub-Muros +20mm aislamiento*", 87, 3},
             {"Cub-Muros +40mm aislamiento*", 90, 3},
             {"Cub-Muros +60mm aislamiento*", 93, 3}})},
         {"** P.T.Pilares aisl+aisl hasta el marco", "* P.T. aislamiento contínuo"})}};
  return p;
}

// Rows of one block of five system variants in a column-wise section.
std::vector<Fila> FilasCalderas(const char* rendimiento) {
  const std::string r = rendimiento;
  // A deque never moves its existing elements on push_back, so each c_str() handed to a Fila stays
  // valid after later captions are added.
  static std::deque<std::string> textos;  // the captions live as long as the program
  auto texto = [&](const std::string& t) {
    textos.push_back(t);
    return textos.back().c_str();
  };
  // Primero and Cuantos are ignored here, because the section these rows go into gets
  // InicioColumna.
  return {{texto("Gas Natural  η estacional=" + r + "% "), 0, 6},
          {texto("Gasóleo C  η estacional=" + r + "% "), 0, 6},
          {texto("GLP  η estacional=" + r + "% "), 0, 6},
          {"Biomasa  η estacional=70% ", 0, 6},
          {"Bomba calor aire-agua  COP estacional=3", 0, 6}};
}

// Column-wise tab: the case for row r of a block in column c is kColumnas[c] + block offset + r.
// For example, the second block (offset 5), column 1, row 2 (GLP) is 252 + 5 + 2 = 259. Offsets
// 0–14 come from the blocks and 15–16 from the heat pump rows, so each column covers 17
// consecutive cases, such as 96–112.
const Pestana& PestanaCombDemandaSistema() {
  static const std::vector<int> kColumnas = {96, 252, 113, 130, 269, 147};
  static const Pestana p = [] {
    Pestana t{300, 80, {}};
    Grupo g = G("ACS + Calefacción + Refrigeración", {});
    // A section of headings only, with no rows. Each two-valued line spans three columns per
    // value, so the two halves sit over the three insulation columns each.
    g.Secciones.push_back(S({{"Vidrio", {{"3,3 W/m2K (doble)", 3}, {"2,5 W/m2K  (doble b.emisivo)", 3}}},
                             {"Marco", {{"4,0 W/m2K (metálico c.r.)", 3}, {"2,2 W/m2K (Madera)", 3}}},
                             {"Permeabilidad", {{"27 (m3/hm2 100Pa)", 3}, {"27 (m3/hm2 100Pa)", 3}}},
                             {"Cubierta+muro aislamiento (λ=0,04W/m2K)",
                              {{"+20mm"}, {"+40mm"}, {"+60mm"}, {"+20mm"}, {"+40mm"}, {"+60mm"}}}},
                            {}));
    const struct {
      const char* Bloque;
      const char* Rendimiento;
      int Fila;
    } kBloques[] = {{"ACS+Calef. Caldera", "85", 0},
                    {"ACS+Calef. Caldera  -  Refr. EER=1,7 (sensible) estacional", "95", 5},
                    {"ACS+Calef. Caldera  -  Refr. EER=2,33 (sensible) estacional", "90", 10}};
    for (const auto& b : kBloques) {
      // The block title has no cells, so it is drawn as a full-width bold line, kAltoFila high.
      Seccion s = S({{b.Bloque, {}}}, FilasCalderas(b.Rendimiento));
      // The same six column starts, shifted by the block's offset, so that the blocks do not share
      // case numbers.
      for (int c = 0; c < 6; ++c) s.InicioColumna.push_back(kColumnas[c] + b.Fila);
      g.Secciones.push_back(s);
    }
    Seccion bombas = S({{"Refr. + Calef. Bomba calor Electricidad (sensible estacional)", {}}},
                       {{"EER=1,7  COP=2,33", 0, 6}, {"EER=2,33  COP=3", 0, 6}});
    // The heat pump rows take offsets 15 and 16 of each column, after the three five-row boiler
    // blocks.
    for (int c = 0; c < 6; ++c) bombas.InicioColumna.push_back(kColumnas[c] + 15);
    g.Secciones.push_back(bombas);
    t.Grupos.push_back(g);
    return t;
  }();
  return p;
}

// Cases 164–198. Rows with Cuantos 1, such as biomass, fill only the first column under the four
// headings.
const Pestana& PestanaMejorasSistema() {
  static const Pestana p{
      230,
      100,
      {G("Calefacción", {S({{"Rendimiento estacional", kRendimientos}}, {{"Caldera Gas Natural", 164, 4},
                                                                         {"Caldera Gasóleo C", 168, 4},
                                                                         {"Caldera GLP", 172, 4},
                                                                         {"Caldera Biomasa", 176, 1}}),
                         S({{"COP estacional", kCOP}}, {{"Bomba calor  Electricidad", 177, 4}})}),
       G("Refrigeración", {S({{"EER (sensible) estacional", {{"1,7"}, {"2"}, {"2,33"}, {"2,66"}}}},
                             {{"Equipo frío Electricidad", 181, 4}})}),
       G("ACS", {S({{"Rendimiento estacional", kRendimientos}}, {{"Caldera Gas Natural", 185, 4},
                                                                 {"Caldera GLP", 189, 4},
                                                                 {"Caldera Biomasa", 193, 1},
                                                                 {"Efecto Joule Electricidad", 194, 1}}),
                 S({{"COP estacional", kCOP}}, {{"Bomba calor aire-agua Electricidad", 195, 4}})})}};
  return p;
}

// Cases 199–251. In kPares each cell spans two of the four columns, so the EER line below pairs
// two values under each efficiency/COP pair.
const Pestana& PestanaCombSistemas() {
  static const std::vector<Celda> kPares = {{"η estacional=85% / COP=2,33", 2},
                                            {"η estacional=95% / COP=3", 2}};
  static const Pestana p{
      260,
      100,
      {G("ACS+Calefacción",
         {S({{"Rendimiento estacional", kRendimientos}}, {{"Caldera Gas Natural", 199, 4},
                                                          {"Caldera Gasóleo C", 203, 4},
                                                          {"Caldera GLP", 207, 4},
                                                          {"Caldera Biomasa", 211, 1}}),
          S({{"COP estacional", kCOP}}, {{"Bomba calor aire-agua Electricidad", 212, 4}})}),
       G("ACS + Calefacción + Refrigeración",
         {S({{"", kPares}, {"Refrigeración: EER (sensible) estacional ", {{"2"}, {"2,33"}, {"2"}, {"2,33"}}}},
            {{"ACS+Calef. Caldera Gas Natural", 216, 4},
             {"ACS+Calef. Caldera Gasóleo C", 220, 4},
             {"ACS+Calef. Caldera GLP", 224, 4},
             {"ACS+Calef. Caldera Biomasa (η 70% / 80%)", 228, 4},
             {"ACS+Calef. Bomba calor aire-agua", 232, 4}})}),
       G("Calefacción + Refrigeración",
         {S({{"COP/EER (sensible) estacional", {{"2/1,4"}, {"2,33 /1,7"}, {"2,66/2"}, {"3/2,33"}}}},
            {{"Bomba calor aire-aire Electricidad", 236, 4}})}),
       G("ACS + Calefacción + Refrigeración",
         {S({{"", kPares},
             {"Calefacción+Refrigeración: COP/EER (sensible) estacional ",
              {{"2,33/1,7"}, {"3/2,33"}, {"2,33/1,7"}, {"3/2,33"}}}},
            {{"ACS Caldera Gas Natural", 240, 4},
             {"ACS Caldera GLP", 244, 4},
             {"ACS Bomba calor aire-agua", 248, 4}})})}};
  return p;
}

// The demand list and the systems list of the data-type choices.
const char* const kItemsDemanda[] = {
    "Demanda (kWh/m2 año)",     "Ahorros demanda %",           "Energ.final (kWh/m2 año)",
    "Ahorros energ.final %",    "Energ.primaria (kWh/m2 año)", "Ahorros energ.prim.%",
    "Emisiones (kgCO2/m2 año)", "Ahorros emisiones CO2 %",     "Calificación"};

// Height of a caption line, a row of cases or a note line.
constexpr int kAltoFila = 17;
// Height of a heading line that has cells, which leaves room for the 6-point cell text to wrap.
constexpr int kAltoCabecera = 22;
// Width of the data-type choice and of every group box.
constexpr int kAnchoGrupos = 790;

// A caption of fixed size whose text wraps inside it.
TLabel* Texto(TWinControl* padre, const std::string& nombre, TBounds donde, const std::string& texto,
              bool negrita, int puntos = 7) {
  // AutoSize is turned off so the given box holds; with word wrap on, long text breaks inside it
  // instead of widening the label.
  TLabel* l = Create<TLabel>(padre, nombre);
  l->SetAutoSize(false);
  l->SetBounds(donde.Left, donde.Top, donde.Width, donde.Height);
  l->SetWordWrap(true);
  l->Font().SetName("Verdana");
  l->Font().SetSize(puntos);
  if (negrita) l->Font().SetStyle(fsBold);
  l->SetTransparent(true);
  l->SetCaption(texto);
  return l;
}

// The calculation the study runs: the active building's calculation object through the main
// window's calculation neighbour, with the main window's registry.
class MotorVentana final : public estudio::MotorEstudio {
 public:
  // Keeps only a reference to the building, so the engine must not outlive it. RunEstudioMejoras
  // keeps it on its stack for just the length of one study.
  explicit MotorVentana(Edificio& edificio) : edificio_(edificio) {}
  BaseCalculo GetBaseCalculo() override { return edificio_.GetCalculo()->GetBaseCalculo(); }
  void SetBaseCalculo(const BaseCalculo& b) override { edificio_.GetCalculo()->SetBaseCalculo(b); }
  // Each study case is calculated through the main window's neighbour with Form1's registry, so
  // Form1 must exist while a study runs.
  void Run(const std::string& modo) override { Vecinos().Calcula(&edificio_, Form1->Registro, modo); }
  float CalcEnergiaPrimaria(const std::string& c, float e) override {
    return edificio_.GetCalculo()->CalcEnergiaPrimaria(c, e);
  }
  float CalcEmisionesCO2(const std::string& c, float e) override {
    return edificio_.GetCalculo()->CalcEmisionesCO2(c, e);
  }
  // Tells the study whether the building is rated on a seven-class scale, judged from its general
  // data and its calculation modes.
  bool SieteClases() override {
    return EscalaSieteClases(edificio_.GetDatosGenerales(), edificio_.GetCalculo()->Modos());
  }

 private:
  Edificio& edificio_;
};

}  // namespace

// ---- creation ---------------------------------------------------------------------------------

void TResultadosT::CreateEstudio() {
  // The gauge belongs to the window itself, not to a tab, so it shows whichever page is in front.
  // It stays hidden until a study runs.
  CGauge5 = Create<TCGauge>(this, "CGauge5", {1008, 640, 249, 20});
  CGauge5->SetForeColor(clNavy);
  CGauge5->Hide();

  BBAnalisisTotal = Create<TBitBtn>(TabSheet18, "BBAnalisisTotal", {720, 560, 257, 25},
                                    "Análisis de todas las posibles mejoras");
  BBAnalisisTotal->OnClick = Bind(this, &TResultadosT::BBAnalisisTotalClick);

  // Member pointers let one loop create every tab and store its controls and handlers in the right
  // TResultadosT fields.
  struct Hoja {
    TTabSheet* Sheet;
    const Pestana& Diseno;
    TRadioGroup* TResultadosT::*Eleccion;
    const char* NombreEleccion;
    bool Sistemas;  // the systems list
    TPanel* TResultadosT::*Panel;
    void (TResultadosT::*AlMostrar)(TObject*);
    void (TResultadosT::*AlElegir)(TObject*);
  };
  const Hoja hojas[] = {
      {TabSheet19, PestanaMejorasDemanda(), &TResultadosT::RGTipoDatosMejoraDemanda,
       "RGTipoDatosMejoraDemanda", false, &TResultadosT::PMejorasDemanda, &TResultadosT::TabSheet19Show,
       &TResultadosT::RGTipoDatosMejoraDemandaClick},
      {TabSheet20, PestanaMejorasSistema(), &TResultadosT::RGTipoDatosMejoraSistema,
       "RGTipoDatosMejoraSistema", true, &TResultadosT::PMejorasSistema, &TResultadosT::TabSheet20Show,
       &TResultadosT::RGTipoDatosMejoraSistemaClick},
      {TabSheet6, PestanaCombDemanda(), &TResultadosT::RGTipoDatosMejoraDemandaComb,
       "RGTipoDatosMejoraDemandaComb", false, nullptr, &TResultadosT::TabSheet6Show,
       &TResultadosT::RGTipoDatosMejoraDemandaCombClick},
      {TabSheet7, PestanaCombSistemas(), &TResultadosT::RGTipoDatosMejoraSistemaComb,
       "RGTipoDatosMejoraSistemaComb", true, nullptr, &TResultadosT::TabSheet7Show,
       &TResultadosT::RGTipoDatosMejoraSistemaCombClick},
      {TabSheet8, PestanaCombDemandaSistema(), &TResultadosT::RGTipoDatosMejoraDemandaSistemaCombi,
       "RGTipoDatosMejoraDemandaSistemaCombi", false, nullptr, &TResultadosT::TabSheet8Show,
       &TResultadosT::RGTipoDatosMejoraDemandaSistemaCombiClick},
  };
  // The counters run across all five tabs, so the control names (GBEstudioN, LEstudioN,
  // LSinCalificarEstudioN) are unique within the window.
  int numeroGrupo = 0, numeroTexto = 0, numeroHoja = 0;
  for (const Hoja& h : hojas) {
    h.Sheet->SetTabVisible(true);
    h.Sheet->OnShow = Bind(this, h.AlMostrar);
    TPanel* panel = Create<TPanel>(h.Sheet, std::string(h.Sheet->Name()) + "Panel", {0, 0, 985, 595});
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    // Only the two single-measure tabs keep their panel in a field, because ShowEstudioMejoras
    // recolours those two.
    if (h.Panel != nullptr) this->*h.Panel = panel;

    TRadioGroup* eleccion =
        Create<TRadioGroup>(panel, h.NombreEleccion, {8, 2, kAnchoGrupos, 50}, "Tipo de datos");
    eleccion->SetColor(clWhite);
    eleccion->Font().SetName("Verdana");
    eleccion->Font().SetSize(7);
    // Systems tabs show 4 columns and demand tabs 5, because the systems list is shorter.
    eleccion->SetColumns(h.Sistemas ? 4 : 5);
    // The loop includes estudio::ItemCalificacion, so every tab's list ends with the
    // "Calificación" entry.
    for (int i = h.Sistemas ? estudio::kDesfaseListaSistemas : 0; i <= estudio::ItemCalificacion; ++i)
      eleccion->Items().Add(kItemsDemanda[i]);
    // Each tab opens on its last entry, the rating.
    eleccion->SetItemIndex(eleccion->Items().Count() - 1);
    eleccion->OnClick = Bind(this, h.AlElegir);
    this->*h.Eleccion = eleccion;
    // The column right of the tables, under the class of the building without measures.
    const std::string nombreMotivo = "LSinCalificarEstudio" + std::to_string(numeroHoja + 1);
    // One reason label per tab, indexed 0–4 in the order of hojas.
    LSinCalificarEstudio[numeroHoja] =
        ventana_resultados::RotuloSinCalificar(panel, nombreMotivo.c_str(), {808, 84, 170, 40});
    ++numeroHoja;

    // X position of the first case column, after the row captions and the 8 px margin.
    const int x0 = 8 + h.Diseno.AnchoRotulo;
    int y = 56;
    for (const Grupo& g : h.Diseno.Grupos) {
      // The box height must equal what the drawing loop below adds to yg: 16 px for the title, 4
      // px at the bottom, and one line per note, heading and row. For example, "Reducción
      // renovacion aire" is 16 + 4 + 22 + 17 = 59 px.
      int alto = 16 + static_cast<int>(g.Notas.size()) * kAltoFila + 4;
      for (const Seccion& s : g.Secciones) {
        for (const Cabecera& c : s.Cabeceras) alto += c.Columnas.empty() ? kAltoFila : kAltoCabecera;
        alto += static_cast<int>(s.Filas.size()) * kAltoFila;
      }
      TGroupBox* caja = Create<TGroupBox>(panel, "GBEstudio" + std::to_string(++numeroGrupo),
                                          {8, y, kAnchoGrupos, alto}, g.Titulo);
      caja->Font().SetName("Verdana");
      caja->Font().SetSize(8);
      caja->Font().SetStyle(fsBold);
      caja->SetColor(clWhite);
      // Below the group box's title.
      int yg = 16;
      // Shares the tab-wide counter, so every caption label gets the next LEstudio number.
      auto nombre = [&numeroTexto] { return "LEstudio" + std::to_string(++numeroTexto); };
      for (const Seccion& s : g.Secciones) {
        for (const Cabecera& c : s.Cabeceras) {
          const int altoLinea = c.Columnas.empty() ? kAltoFila : kAltoCabecera;
          if (c.Izquierda[0] != '\0') {
            // Title lines with no cells span the box less its margins and are bold. Other left
            // texts stay in the caption column, 12 px short of the first case column.
            Texto(caja, nombre(),
                  {8, yg, c.Columnas.empty() ? kAnchoGrupos - 16 : h.Diseno.AnchoRotulo - 12, altoLinea - 2},
                  c.Izquierda, c.Columnas.empty());
          }
          int columna = 0;
          for (const Celda& celda : c.Columnas) {
            Texto(caja, nombre(),
                  {x0 + columna * h.Diseno.AnchoColumna, yg, celda.Ancho * h.Diseno.AnchoColumna - 4,
                   altoLinea - 2},
                  celda.Texto, false, 6);
            columna += celda.Ancho;
          }
          yg += altoLinea;
        }
        for (std::size_t r = 0; r < s.Filas.size(); ++r) {
          const Fila& f = s.Filas[r];
          // Moved 2 px down so the caption lines up with the case labels, which sit 1 px lower
          // than the row top.
          Texto(caja, nombre(), {8, yg + 2, h.Diseno.AnchoRotulo - 12, kAltoFila - 2}, f.Rotulo, false);
          // Row-wise sections draw Cuantos cases; column-wise ones draw one case for each column
          // start.
          const int columnas = s.InicioColumna.empty() ? f.Cuantos : static_cast<int>(s.InicioColumna.size());
          for (int c = 0; c < columnas; ++c) {
            // For example, the "U Marco" row (33, 3) gets cases 33, 34 and 35. In a column-wise
            // section, row r of column c gets InicioColumna[c] + r.
            const int caso =
                s.InicioColumna.empty() ? f.Primero + c : s.InicioColumna[c] + static_cast<int>(r);
            // Named and indexed by case number. If the same number were laid out twice, LL would
            // keep only the later label.
            TLabel* l = Create<TLabel>(caja, "LL" + std::to_string(caso));
            l->SetAutoSize(false);
            l->SetBounds(x0 + c * h.Diseno.AnchoColumna, yg + 1, h.Diseno.AnchoColumna - 6, kAltoFila - 2);
            l->SetCaption("");  // empty until the study of the building on view fills it
            l->Font().SetName("MS Sans Serif");
            l->Font().SetSize(10);  // 13 px
            l->Font().SetStyle(fsBold);
            // Opaque, so that the colour ShowEstudioMejoras gives each case is painted behind its
            // figure.
            l->SetTransparent(false);
            l->SetColor(clWhite);
            LL[caso] = l;
          }
          yg += kAltoFila;
        }
      }
      for (const char* nota : g.Notas) {
        Texto(caja, nombre(), {8, yg + 2, kAnchoGrupos - 16, kAltoFila - 2}, nota, false);
        yg += kAltoFila;
      }
      // The next group starts 4 px below this one.
      y += alto + 4;
    }
  }
}

// ---- the study --------------------------------------------------------------------------------

namespace {

// The study modes of the five tabs, in the order of TResultadosT::estudioDe_.
constexpr const char* kModosPestanas[5] = {"TodoDemanda", "TodoSistema", "CombDemanda", "CombSistema",
                                           "CombDemandaSistema"};

}  // namespace

// Returns false without doing anything when there is no active building or calculation, or while a
// study is already running. Returns true only when the study completed and no close was asked for.
bool TResultadosT::RunEstudioMejoras(const std::string& modo) {
  Edificio* edificio = Activo();
  if (edificio == nullptr || edificio->GetCalculo() == nullptr || estudioEnCurso_) return false;
  // The progress texts replace the caption, so the caption is kept here and restored at the end.
  const std::string titulo = Caption();
  CGauge5->Show();
  estudioEnCurso_ = true;
  bool cierrePedido = false;
  estudio::OpcionesEstudio opciones;
  // A negative gauge value or an empty text leaves the current display as it is. Each report also
  // repaints, and records in cierrePedido any request to close the window.
  opciones.Progreso = [this, &cierrePedido](const estudio::AvanceEstudio& a) {
    if (a.Gauge >= 0) CGauge5->SetProgress(a.Gauge);
    if (!a.Texto.empty()) SetCaption(a.Texto);
    Application->ProcessPaintMessages(&cierrePedido);
  };
  // Polled by the study between cases; it turns true once a close has been asked for, which stops
  // the study after the case in hand.
  opciones.Parar = [&cierrePedido] {
    Application->ProcessPaintMessages(&cierrePedido);
    return cierrePedido;
  };
  MotorVentana motor(*edificio);
  const estudio::ResultadoEstudio r = estudio::RunEstudioMejoras(*edificio, motor, modo, opciones);
  // Cleared before the outcome is handled, so that the Close calls below and later tab showings
  // are not turned away as if a study were still running.
  estudioEnCurso_ = false;
  CGauge5->Hide();
  SetCaption(titulo);
  switch (r.Fin) {
    case estudio::FinEstudio::Completo:
      // The tabs of this part of the study now show this building's figures.
      for (int i = 0; i < 5; ++i)
        if (modo == "TodoTodo" || modo == kModosPestanas[i]) estudioDe_[i] = edificio;
      ShowEstudioMejoras(modo);
      // A close asked for during the last case had no case after it to stop before: the study
      // is complete and kept, and the window closes as asked, its callers showing nothing more.
      if (cierrePedido) {
        Close();
        return false;
      }
      return true;
    case estudio::FinEstudio::Error:
      Application->MessageBox(r.Mensaje, "Análisis de mejoras", MB_OK | MB_ICONWARNING);
      // The reason label replaces any figures when the building is not rated. The false result
      // keeps callers from showing figures.
      MuestraEstudioSinCalificar();
      return false;
    case estudio::FinEstudio::Parado:
      // The study stopped because a close was asked for, so the window closes and no figures are
      // shown.
      Close();
      return false;
  }
  return false;
}

// Returns true when the active building has a reason not to be rated; that reason is then shown on
// all five tabs. With no active building the reason is empty, so the labels are hidden and the
// result is false.
bool TResultadosT::MuestraEstudioSinCalificar() {
  const Edificio* edificio = Activo();
  const std::string motivo = edificio != nullptr ? MotivoSinCalificacion(*edificio) : std::string();
  for (TLabel* l : LSinCalificarEstudio) {
    l->SetCaption(motivo);
    l->SetVisible(!motivo.empty());
  }
  if (motivo.empty()) return false;
  // No figure of another building, nor of an earlier state of this one, stands beside the reason.
  for (TLabel* l : LL) {
    if (l == nullptr) continue;
    l->SetCaption("");
    l->SetColor(clWhite);
  }
  return true;
}

void TResultadosT::ShowEstudioMejoras(const std::string& modo) {
  Edificio* edificio = Activo();
  // Shows nothing when there is no active building, or when the reason label has taken the
  // figures' place.
  if (edificio == nullptr || MuestraEstudioSinCalificar()) return;
  // The data type of the mode's tab; the whole study and any other text use "Mejoras demanda"'s.
  int item = RGTipoDatosMejoraDemanda->ItemIndex();
  // For example, with the first entry chosen on a systems tab, item becomes kDesfaseListaSistemas:
  // the index, within the full list, of the first systems entry.
  if (modo == "TodoSistema") item = RGTipoDatosMejoraSistema->ItemIndex() + estudio::kDesfaseListaSistemas;
  if (modo == "CombDemanda") item = RGTipoDatosMejoraDemandaComb->ItemIndex();
  if (modo == "CombSistema")
    item = RGTipoDatosMejoraSistemaComb->ItemIndex() + estudio::kDesfaseListaSistemas;
  if (modo == "CombDemandaSistema") item = RGTipoDatosMejoraDemandaSistemaCombi->ItemIndex();
  // The cells are indexed by case number, so the vector must reach at least kUltimoCaso − 1.
  const std::vector<estudio::CeldaEstudio> celdas =
      estudio::ShowEstudioMejoras(edificio->GetEstudioModificaciones(), modo, item);
  // The single-measure tabs follow the window's colour scheme (silver for the base building when an
  // improved one exists).
  const TColor fondo = Form1->EsquemaColor == "Gris" ? clSilver : clWhite;
  PMejorasDemanda->SetColor(fondo);
  PMejorasSistema->SetColor(fondo);
  // Case 1 goes to Label376; cases from 2 up to kUltimoCaso go to the case labels made in
  // CreateEstudio.
  Label376->SetCaption(celdas[1].Texto);
  Label376->SetColor(static_cast<TColor>(celdas[1].Color));
  for (int n = 2; n < estudio::kUltimoCaso; ++n) {
    // Case numbers with no label made for them are skipped.
    if (LL[n] == nullptr) continue;
    LL[n]->SetCaption(celdas[n].Texto);
    LL[n]->SetColor(static_cast<TColor>(celdas[n].Color));
  }
}

void TResultadosT::MuestraPestanaEstudio(unsigned char& hecho, const char* modo) {
  // Panel20 is placed at the right of the tables (x 808) and brought to the front on every
  // showing, even while a study runs.
  Panel20->SetBounds(808, 56, Panel20->Width(), Panel20->Height());
  Panel20->BringToFront();
  // A showing during a running study neither starts another study nor redisplays.
  if (estudioEnCurso_) return;
  // A study that did not finish leaves the flag down: the next showing runs it again. A tab whose
  // part of the study ran for the other building (the switch was used on another page) runs it
  // for the building on view.
  int pestana = 0;
  while (pestana < 4 && std::string(kModosPestanas[pestana]) != modo) ++pestana;
  const bool delActivo = estudioDe_[pestana] == Activo();
  // If the run fails or is stopped, `hecho` stays as it was, so the next showing tries again.
  if ((hecho == 0 || !delActivo) && !RunEstudioMejoras(modo)) return;
  ShowEstudioMejoras(modo);
  hecho = 1;
}

// Each tab's show handler passes its own done flag and mode.
void TResultadosT::TabSheet19Show(TObject*) { MuestraPestanaEstudio(HechoTodoDemanda, "TodoDemanda"); }
void TResultadosT::TabSheet20Show(TObject*) { MuestraPestanaEstudio(HechoTodoSistema, "TodoSistema"); }
void TResultadosT::TabSheet6Show(TObject*) { MuestraPestanaEstudio(HechoCombDemanda, "CombDemanda"); }
void TResultadosT::TabSheet7Show(TObject*) { MuestraPestanaEstudio(HechoCombSistema, "CombSistema"); }
void TResultadosT::TabSheet8Show(TObject*) {
  MuestraPestanaEstudio(HechoCombDemandaSistema, "CombDemandaSistema");
}

// Changing the data type only redisplays the stored study; it starts no calculation.
void TResultadosT::RGTipoDatosMejoraDemandaClick(TObject*) { ShowEstudioMejoras("TodoDemanda"); }
void TResultadosT::RGTipoDatosMejoraSistemaClick(TObject*) { ShowEstudioMejoras("TodoSistema"); }
void TResultadosT::RGTipoDatosMejoraDemandaCombClick(TObject*) { ShowEstudioMejoras("CombDemanda"); }
void TResultadosT::RGTipoDatosMejoraSistemaCombClick(TObject*) { ShowEstudioMejoras("CombSistema"); }
void TResultadosT::RGTipoDatosMejoraDemandaSistemaCombiClick(TObject*) {
  ShowEstudioMejoras("CombDemandaSistema");
}

void TResultadosT::BBAnalisisTotalClick(TObject*) {
  unsigned char* const hechos[] = {&HechoTodoDemanda, &HechoTodoSistema, &HechoCombDemanda, &HechoCombSistema,
                                   &HechoCombDemandaSistema};
  // The whole study runs unless every tab's part ran for the building on view.
  bool todos = true;
  // Every tab's part must be done and recorded for the building now on view. Otherwise the whole
  // study runs.
  for (int i = 0; i < 5; ++i) todos = todos && *hechos[i] == 1 && estudioDe_[i] == Activo();
  if (!todos) {
    // On failure the flags stay as they were.
    if (!RunEstudioMejoras("TodoTodo")) return;
    // RunEstudioMejoras has already recorded the building for all five tabs, so setting every flag
    // makes each tab count as done.
    for (unsigned char* h : hechos) *h = 1;
  }
  // If showing this tab runs its show handler, the handler finds its part done for this building
  // and only displays it.
  PageControl2->SetActivePage(TabSheet19);
}

// Reruns the study of the single study tab now active, if any, without checking its done flag. If
// a page other than these five is active, nothing runs.
void TResultadosT::ReEstudiaPestana() {
  const struct {
    TTabSheet* Hoja;
    const char* Modo;
  } pestanas[] = {{TabSheet19, "TodoDemanda"},
                  {TabSheet20, "TodoSistema"},
                  {TabSheet6, "CombDemanda"},
                  {TabSheet7, "CombSistema"},
                  {TabSheet8, "CombDemandaSistema"}};
  for (const auto& p : pestanas) {
    if (PageControl2->ActivePage() == p.Hoja) RunEstudioMejoras(p.Modo);
  }
}
