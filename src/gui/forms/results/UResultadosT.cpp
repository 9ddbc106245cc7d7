// The results window: frame, rating panel, monthly detail and hourly chart. See UResultadosT.h.
#include "gui/forms/results/UResultadosT.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/engine/Calificable.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/results/DetalleResultados.h"
#include "core/results/PanelCalificacion.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"
#include "gui/forms/results/ControlesResultados.h"

TResultadosT* ResultadosT = nullptr;

namespace ventana_resultados {

TLabel* Rotulo(TWinControl* padre, const char* nombre, TBounds donde, const std::string& texto, int alto,
               bool negrita, const char* fuente) {
  TLabel* l = Create<TLabel>(padre, nombre, donde, texto);
  l->Font().SetName(fuente);
  l->Font().SetSize((alto * 3 + 2) / 4);  // pixels at 96 dpi to points
  if (negrita) l->Font().SetStyle(fsBold);
  l->SetTransparent(true);
  return l;
}

TLabel* RotuloSinCalificar(TWinControl* padre, const char* nombre, TBounds donde) {
  TLabel* l = Create<TLabel>(padre, nombre, {}, "");
  l->Font().SetName("MS Sans Serif");
  l->Font().SetSize(10);
  l->Font().SetStyle(fsBold);
  l->Font().SetColor(clRed);
  // As wide as given and as high as its text: a reason that names a record runs onto three or four
  // lines, all shown.
  l->SetWordWrap(true);
  l->SetBounds(donde.Left, donde.Top, donde.Width, donde.Height);
  l->Hide();
  return l;
}

}  // namespace ventana_resultados

namespace {

using ventana_resultados::Rotulo;

// What stands under the title (the reason a building is not rated, then the records left out or
// the records beyond their domain):
// across the panel, from kTopSinCobertura down; what lies from kCorteTitulo down (the two blocks,
// the total scale and its captions, the service lines) moves down to make room for it,
// kHuecoSinCobertura below its last line, and the page grows as much into the window's room under
// its tab row, kMargenVentana short of the window's bottom. The list stands kHuecoMotivo below
// the reason.
constexpr int kAltoPanelResultados = 625;
constexpr int kTopSinCobertura = 34;
constexpr int kAnchoSinCobertura = 977;
constexpr int kCorteTitulo = 40;
constexpr int kPrimeraFila = 44;  // the top of the first row below the title (the total's caption)
constexpr int kHuecoSinCobertura = 6;
constexpr int kHuecoMotivo = 4;
constexpr int kMargenVentana = 4;

// A letter with a long figure ("D 106,0", "G 1250,4") in the design's size would run past its
// panel and be cut to "D 106,": the size steps down until the text fits, starting each time from
// the design's size (`alto` pixels) so that a short text is shown as designed.
void AjustaAlPanel(TLabel& letra, const TPanel& panel, int alto) {
  for (int pixeles = alto; pixeles >= 8; --pixeles) {
    letra.Font().SetSize((pixeles * 3 + 2) / 4);
    if (letra.Left() + letra.Width() <= panel.Width()) return;
  }
}

// The class limits of a scale ("1190,3 < 1487,9") shown whole on their rows, whatever their
// figures: each on one line in the design's size (`alto` pixels) when it fits the label's width,
// else on two lines ("1190,3 <" over "1487,9"), the label as high as both and centred on its row.
// The labels keep their width (the arrow and the class colour at the bar's end stay free); two
// lines of the design's size stay clear of the rows above and below, which lie 20 pixels apart at
// least, and only figures wider than any rating gives have their two lines in smaller sizes, as
// far as the labels of a scale need to stay clear of each other. `bajada`: how far what stands
// under the title moved down (ColocaBajoTitulo).
void ColocaLimites(TLabel* const (&limites)[7], const resultados::FilasEscala& filas, int bajada, int alto) {
  constexpr int kMenor = 6;  // pixels: the smallest size tried
  const int ancho = filas.AnchoRotulo;
  bool unaLinea[7];
  for (int k = 0; k < 7; ++k) {
    TLabel& l = *limites[k];
    l.Font().SetSize((alto * 3 + 2) / 4);
    unaLinea[k] =
        QFontMetrics(l.Widget()->font()).horizontalAdvance(QString::fromStdString(l.Caption())) <= ancho;
    l.SetWordWrap(false);
    l.SetBounds(filas.LeftRotulos, filas.TopRotulos[k] + bajada, ancho, filas.AltoRotulo);
  }
  for (int pixeles = alto; pixeles >= kMenor; --pixeles) {
    bool caben = true;
    for (int k = 0; k < 7; ++k) {
      if (unaLinea[k]) continue;
      TLabel& l = *limites[k];
      l.Font().SetSize((pixeles * 3 + 2) / 4);
      const QFontMetrics medida(l.Widget()->font());
      const QRect caja(0, 0, ancho, 1000);
      const QRect necesario =
          medida.boundingRect(caja, Qt::TextWordWrap, QString::fromStdString(l.Caption()));
      const int linea = medida.boundingRect(caja, Qt::TextWordWrap, QStringLiteral("0")).height();
      caben = caben && necesario.width() <= ancho && necesario.height() <= 2 * linea;
      const int altoTexto = std::max(necesario.height(), filas.AltoRotulo);
      l.SetWordWrap(true);
      l.SetBounds(filas.LeftRotulos, filas.TopRotulos[k] + bajada + (filas.AltoRotulo - altoTexto) / 2, ancho,
                  altoTexto);
    }
    // The rows of the labels that show a text, each clear of the next.
    const TLabel* anterior = nullptr;
    for (const TLabel* l : limites) {
      if (!l->Visible() || l->Caption().find_first_not_of(' ') == std::string::npos) continue;
      if (anterior != nullptr && anterior->Top() + anterior->Height() > l->Top()) caben = false;
      anterior = l;
    }
    if (caben) return;
  }
}

// The height of a line of a box's text as the box lays it out (the font's line spacing rounded
// as the layout rounds it), pixels.
double AltoLineaTexto(const TMemo& memo) {
  auto* texto = qobject_cast<QPlainTextEdit*>(memo.Widget());
  const QTextBlock bloque = texto->document()->firstBlock();
  texto->document()->documentLayout()->blockBoundingRect(bloque);  // lays the block out
  if (bloque.layout() != nullptr && bloque.layout()->lineCount() > 0)
    return bloque.layout()->lineAt(0).height();
  return QFontMetricsF(texto->font()).lineSpacing();
}

constexpr TColor kVerdeLista = 7075276;  // RGB 204, 245, 107
constexpr TColor kGrisLineas = clGray;

bool EsTerciario(const Edificio* e) { return e != nullptr && e->GetDatosGenerales().Tipologia == "2"; }

// Design of one class scale: names of its controls, its letter panel, and its arrow's top before
// a rating places it and its width. The rows of the limit labels and the arrow's left are the
// scale's rows (resultados::kFilasEscalas), which the scale pictures paint their bars on.
struct DisenoEscala {
  const char* Prefijo;  // of the limit labels: prefix + "AB" .. "G"
  const char* Letra;
  const char* Panel;
  const char* Flecha;
  TBounds Caja;  // letter panel
  int TopFlecha;
  int AnchoFlecha;
};

constexpr int kAltoPanel = resultados::kAltoPanelLetra;
constexpr int kAltoLimite = 9;  // the limit labels' text, pixels

// clang-format off
const DisenoEscala kDisenoEscalas[6] = {
    {"LabelDemCalef", "LabelDemCalefLetra", "PDC", "FlechaDC", {184, 228, 65, kAltoPanel}, 238, 81},
    {"LabelDemRefrig", "LabelDemRefrigLetra", "PDR", "FlechaDR", {424, 228, 65, kAltoPanel}, 238, 81},
    {"LabefCOCalef", "LabefCOCalefLetra", "PEC", "FlechaEC", {192, 488, 65, kAltoPanel}, 496, 81},
    {"LabefCORefrig", "LabefCORefrigLetra", "PER", "FlechaER", {440, 488, 65, kAltoPanel}, 496, 73},
    {"LabefCOACS", "LabefCOACSLetra", "PdACS", "FlechaEACS", {672, 480, 65, kAltoPanel}, 496, 73},
    {"LabefCOTotal", "LabefCOTotalLetra", "PDT", "FlechaET", {880, 214, 105, kAltoPanel}, 237, 65},
};
// clang-format on

const char* const kSufijos[7] = {"AB", "BC", "CD", "DE", "EF", "FG", "G"};

// The arrow that points at a class band: a black arrow head on the left, its shaft to the right.
QImage DibujaFlecha(int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const int medio = alto / 2;
  const int punta = alto - 4;
  p.drawPolygon(QPolygon({QPoint(0, medio), QPoint(punta, 1), QPoint(punta, alto - 2)}));
  p.drawRect(punta, medio - 3, ancho - punta - 1, 6);
  return imagen;
}

// The print buttons' picture: a printer with a sheet coming out.
QImage DibujaImprimir() {
  QImage imagen(16, 16, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QColor(40, 40, 40));
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(1, 6, 13, 5);
  p.setBrush(Qt::white);
  p.drawRect(4, 9, 7, 5);
  return imagen;
}

// The copy buttons' picture: two overlapping sheets.
QImage DibujaCopiar() {
  QImage imagen(16, 16, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QColor(40, 40, 40));
  p.setBrush(Qt::white);
  p.drawRect(1, 1, 9, 10);
  p.drawRect(5, 4, 9, 10);
  for (int y = 7; y <= 11; y += 2) p.drawLine(7, y, 12, y);
  return imagen;
}

void PreparaGraficaMensual(TChart* c, const char* tituloIzquierdo, const char* nombres[3],
                           const char* leyendas[3]) {
  c->Gradient().SetVisible(true);
  c->Gradient().SetDirection(gdTopBottom);
  c->Gradient().SetStartColor(clSilver);
  c->Gradient().SetEndColor(clWhite);
  c->Legend().SetAlignment(laBottom);
  c->SetView3D(false);
  c->Title().Font().SetColor(clBlack);
  c->LeftAxis().Title().SetCaption(tituloIzquierdo);
  c->BottomAxis().Title().SetCaption("mes");
  const TColor colores[3] = {clRed, clBlue, clYellow};
  for (int s = 0; s < 3; ++s) {
    TBarSeries* serie = c->AddSeries<TBarSeries>(nombres[s]);
    serie->SetTitle(leyendas[s]);
    serie->SetSeriesColor(colores[s]);
    serie->Marks().SetVisible(true);
    serie->SetValueFormat("0");
  }
}

// Puts a chart's lines and bars as the core worked them out.
void CopiaGraficaMensual(TChart* c, const resultados::GraficaMensual& g) {
  const TColor colores[3] = {clRed, clBlue, clYellow};
  c->Hide();
  c->Title().Text().Clear();
  c->SubTitle().Text().Clear();
  c->Foot().Text().Clear();
  for (int s = 0; s < 3; ++s) {
    TChartSeries* serie = c->Series(s);
    serie->Clear();
    for (int m = 1; m <= 12; ++m) serie->AddXY(m, g.Valores[s][m - 1], "", colores[s]);
  }
  c->Title().Text().Add(g.Titulo);
  c->SubTitle().Text().Add(g.Subtitulo);
  if (!g.Pie.empty()) c->Foot().Text().Add(g.Pie);
  c->Show();
}

}  // namespace

TResultadosT::TResultadosT(TComponent* Owner)
    : TVentanaPagina(Owner, [] {
        DisenoVentanaPagina d;
        d.Ventana = {-4, -4, 1288, 768};
        // "Sistemas" before "HE1", unlike the main window's row.
        d.OrdenPestanas = {"TituloAutor", "CiudadEntorno", "Global",   "Muros",      "Cubiertas",
                           "Suelos",      "Huecos",        "Equipos",  "Resultados", "Analisis",
                           "Comparacion", "Temp",          "Sistemas", "HE1"};
        return d;
      }()) {
  SetName("ResultadosT");
  CreateControls();
  BindEvents();
}

Edificio* TResultadosT::Activo() const {
  return Form1 != nullptr && Form1->GestorEdif != nullptr ? Form1->GestorEdif->m_activo : nullptr;
}

void TResultadosT::CreateControls() {
  SBBorrar->Hide();

  RGEdificioResultados = Create<TRadioGroup>(this, "RGEdificioResultados", {1008, 80, 249, 57}, "Datos de:");
  RGEdificioResultados->SetColor(clWhite);
  RGEdificioResultados->Items().Add("Edificio");
  RGEdificioResultados->Items().Add("Zonas Térmicas");
  RGEdificioResultados->SetItemIndex(0);
  LVRecintos = Create<TListView>(this, "LVRecintos", {1008, 144, 249, 489});
  LVRecintos->SetViewStyle(vsSmallIcon);
  LVRecintos->SetRowSelect(true);
  LVRecintos->SetGridLines(true);
  LVRecintos->SetHideSelection(false);
  LVRecintos->SetReadOnly(true);
  LVRecintos->SetColor(kVerdeLista);

  CreatePanelCalificacion();
  CreateDetalle();
  CreateTemp();
  CreateAnalisis();
  CreateEstudio();
  CreateAhorros();
  CreateBotonesCopiar();

  PanelUFSMax = Create<TPanel>(this, "PanelUFSMax", {0, 0, 1001, 649});
  PanelUFSMax->SetColor(clWhite);
  ImageUFSMax = Create<TImage>(PanelUFSMax, "ImageUFSMax", {0, 0, 1001, 649});
  ImageUFSMax->SetStretch(true);
  BBZonaClimatica = Create<TBitBtn>(PanelUFSMax, "BBZonaClimatica", {896, 624, 105, 25}, "Ocultar");
  PanelUFSMax->Hide();
  PanelUFSMax->BringToFront();
}

void TResultadosT::CreatePanelCalificacion() {
  PResultados = Create<TPanel>(TSResultados, "PResultados", {0, 0, 993, kAltoPanelResultados});
  PResultados->SetColor(clWhite);
  PResultados->SetBevelOuter(bvNone);
  Image12 = Create<TImage>(PResultados, "Image12", {0, 0, 993, kAltoPanelResultados});

  Rotulo(PResultados, "Label113", {360, 8, -1, -1}, "Calificación Energética", 19);
  Rotulo(PResultados, "Label97", {8, 48, -1, -1}, "Demanda sensible (kWh/m2)", 16, true, "MS Sans Serif");
  Rotulo(PResultados, "Label98", {8, 304, -1, -1}, "Emisiones CO2 (kg/m2)", 16, true, "MS Sans Serif");
  Rotulo(PResultados, "Label103", {24, 72, -1, -1}, "Calefacción", 13);
  Rotulo(PResultados, "Label104", {272, 72, -1, -1}, "Refrigeración", 13);
  Rotulo(PResultados, "Label116", {512, 72, -1, -1}, "Bruta ACS", 13);
  Rotulo(PResultados, "Label115", {24, 336, -1, -1}, "Calefacción", 13);
  Rotulo(PResultados, "Label114", {272, 336, -1, -1}, "Refrigeración", 13);
  Rotulo(PResultados, "Label105", {520, 336, -1, -1}, "ACS", 13);
  // The total scale's two captions, left-aligned with it and clear of its first row.
  Rotulo(PResultados, "Label34", {716, 44, -1, -1}, "Calificación energética más probable", 13);
  Rotulo(PResultados, "Label117", {716, 62, -1, -1}, "Emisiones Totales CO2 (kg/m2)", 13);
  Label28 = Rotulo(PResultados, "Label28", {712, 8, -1, -1}, "Residencial", 13);

  for (int e = 0; e < 6; ++e) {
    const DisenoEscala& d = kDisenoEscalas[e];
    const resultados::FilasEscala& filas = resultados::kFilasEscalas[e];
    Escala& s = Escalas[e];
    const bool total = e == 5;
    for (int k = 0; k < 7; ++k) {
      const std::string nombre = std::string(d.Prefijo) + kSufijos[k];
      // A size under the design's so that "30,0 < 40,0" fits the label's width; a wider text is
      // laid out by ColocaLimites.
      TLabel* l = Rotulo(PResultados, nombre.c_str(), {}, "", kAltoLimite);
      l->SetAutoSize(false);
      l->SetBounds(filas.LeftRotulos, filas.TopRotulos[k], filas.AnchoRotulo, filas.AltoRotulo);
      s.Limites[k] = l;
    }
    s.Panel = Create<TPanel>(PResultados, d.Panel, d.Caja);
    s.Panel->SetBevelOuter(bvNone);
    s.Letra =
        Rotulo(s.Panel, d.Letra, total ? TBounds{5, 9, -1, -1} : TBounds{6, 13, -1, -1}, "", total ? 24 : 16);
    s.Flecha = Create<TImage>(PResultados, d.Flecha,
                              {filas.LeftFlecha, d.TopFlecha, d.AnchoFlecha, resultados::kAltoFlecha});
    s.Flecha->SetTransparent(true);
    s.Flecha->Picture().SetImage(DibujaFlecha(d.AnchoFlecha, resultados::kAltoFlecha));
    // The arrow's shaft reaches a few pixels into the letter panel, level with its letter: the
    // panel lies over it, so that the arrow runs into the panel and the letter reads whole.
    s.Panel->BringToFront();
  }
  // The reason a building is not rated, under the title across the panel, all its lines (a record
  // and its service named, with what is wrong with its powers, runs onto three or four), everything
  // below moving down to make room, as for the records left out (ColocaBajoTitulo).
  LSinCalificar =
      Rotulo(PResultados, "LSinCalificar", {8, kTopSinCobertura, -1, -1}, "", 13, true, "MS Sans Serif");
  LSinCalificar->Font().SetColor(clRed);
  LSinCalificar->SetWordWrap(true);
  LSinCalificar->SetColor(PResultados->Color());
  LSinCalificar->SetBounds(8, kTopSinCobertura, kAnchoSinCobertura, 16);
  LSinCalificar->Hide();
  // The records the calculation leaves out, each with why and what met its demand: under the
  // title, everything below moving down to make room (ColocaBajoTitulo). As many lines as the
  // window has room for are shown whole in a label; more, in a box of the same text without a
  // frame, whole lines high, that scrolls, so that no record is left unsaid and nothing is covered.
  LSinCobertura =
      Rotulo(PResultados, "LSinCobertura", {8, kTopSinCobertura, -1, -1}, "", 11, false, "MS Sans Serif");
  LSinCobertura->Font().SetColor(clMaroon);
  LSinCobertura->SetWordWrap(true);
  LSinCobertura->SetBounds(8, kTopSinCobertura, kAnchoSinCobertura, 14);
  LSinCobertura->Hide();
  MSinCobertura = Create<TMemo>(PResultados, "MSinCobertura", {8, kTopSinCobertura, kAnchoSinCobertura, 42});
  MSinCobertura->Font().SetName("MS Sans Serif");
  MSinCobertura->Font().SetSize((11 * 3 + 2) / 4);  // the label's 11 pixels
  MSinCobertura->Font().SetColor(clMaroon);
  MSinCobertura->SetColor(PResultados->Color());
  MSinCobertura->SetReadOnly(true);
  MSinCobertura->SetWordWrap(true);
  MSinCobertura->SetScrollBars(ssVertical);
  if (auto* texto = qobject_cast<QPlainTextEdit*>(MSinCobertura->Widget())) {
    // The lines start at the box's top and left, as the label's do, and scroll a line at a time:
    // a box as high as its whole lines shows whole lines at every step.
    texto->setFrameShape(QFrame::NoFrame);
    texto->document()->setDocumentMargin(0);
  }
  MSinCobertura->Hide();
  Panel21 = Create<TPanel>(PResultados, "Panel21", {512, 92, 65, 41});
  LabelBrutaACS = Rotulo(Panel21, "LabelBrutaACS", {6, 13, -1, -1}, "", 16);
  PDTmax = Create<TPanel>(PResultados, "PDTmax", {872, 264, 105, 41});
  LabefCOTotalLetramax = Rotulo(PDTmax, "LabefCOTotalLetramax", {5, 9, -1, -1}, "", 24);
  PDTmax->Hide();

  struct Linea {
    TLabel* TResultadosT::*Miembro;
    const char* Nombre;
    int Left, Top;
    bool Gris;
  };
  const Linea lineas[] = {
      {&TResultadosT::LRendCale, "LRendCale", 8, 536, false},
      {&TResultadosT::LCombCale, "LCombCale", 8, 552, false},
      {&TResultadosT::LRendCaleDef, "LRendCaleDef", 8, 568, true},
      {&TResultadosT::LCombCaleDef, "LCombCaleDef", 8, 584, true},
      {&TResultadosT::LRendCaleDefGlobal, "LRendCaleDefGlobal", 8, 600, true},
      {&TResultadosT::LRendRefri, "LRendRefri", 264, 536, false},
      {&TResultadosT::LCombRefri, "LCombRefri", 264, 552, false},
      {&TResultadosT::LRendRefriDef, "LRendRefriDef", 264, 568, true},
      {&TResultadosT::LCombRefriDef, "LCombRefriDef", 264, 584, true},
      {&TResultadosT::LRendRefriDefGlobal, "LRendRefriDefGlobal", 264, 600, true},
      {&TResultadosT::LRendACS, "LRendACS", 528, 536, false},
      {&TResultadosT::LCombACS, "LCombACS", 528, 552, false},
      {&TResultadosT::LRendACSDef, "LRendACSDef", 528, 568, true},
      {&TResultadosT::LCombACSDef, "LCombACSDef", 528, 584, true},
      {&TResultadosT::LRendACSDefGlobal, "LRendACSDefGlobal", 528, 600, true},
      {&TResultadosT::LDemandaNoCalor, "LDemandaNoCalor", 8, 280, true},
      {&TResultadosT::LDemandaNoFrio, "LDemandaNoFrio", 264, 280, true},
      {&TResultadosT::LDemandaNoACS, "LDemandaNoACS", 472, 280, true},
  };
  for (const Linea& l : lineas) {
    TLabel* r = Rotulo(PResultados, l.Nombre, {l.Left, l.Top, -1, -1}, "", 11, true, "MS Sans Serif");
    if (l.Gris) r->Font().SetColor(kGrisLineas);
    r->Hide();
    this->*l.Miembro = r;
  }

  // Lighting row of tertiary buildings (its scale is part of the tertiary pictures).
  // The lighting block: its heading on the grey bar, its scale's caption over the scale.
  Panel9 = Create<TPanel>(PResultados, "Panel9", {712, 304, 273, 25});
  Label39 = Rotulo(Panel9, "Label39", {8, 5, -1, -1}, "Iluminación", 13);
  Label40 = Rotulo(PResultados, "Label40", {740, 340, -1, -1}, "Iluminación", 13);
  Panel9->SetColor(clWhite);
  PEI = Create<TPanel>(PResultados, "PEI", {880, 480, 65, 41});
  FlechaEIlu = Create<TImage>(PResultados, "FlechaEIlu", {832, 496, 49, 25});
  FlechaEIlu->SetTransparent(true);
  FlechaEIlu->Picture().SetImage(DibujaFlecha(49, 25));
  for (int k = 0; k < 7; ++k) {
    const std::string nombre = std::string("LabefCOIlu") + kSufijos[k];
    LabefCOIlu[k] = Rotulo(PResultados, nombre.c_str(), {}, "", 11);
    LabefCOIlu[k]->SetAutoSize(false);
    LabefCOIlu[k]->SetBounds(744, 368 + 24 * k, 59, 13);
  }

  BBVerdetalle = Create<TBitBtn>(PResultados, "BBVerdetalle", {880, 592, 105, 25}, "Ver detalle");

  // What moves down under the records left out: every control below the title, at its design row.
  for (int i = 0; i < PResultados->ControlCount(); ++i) {
    TControl* c = PResultados->Controls(i);
    if (c != Image12 && c->Top() >= kCorteTitulo) bajoTitulo_.push_back({c, c->Top()});
  }
}

void TResultadosT::CreateDetalle() {
  PanelDetalle = Create<TPanel>(TSResultados, "PanelDetalle", {0, 0, 993, 625});
  PanelDetalle->SetColor(clWhite);
  PanelDetalle->SetBevelOuter(bvNone);
  PageControl3 = Create<TPageControl>(PanelDetalle, "PageControl3", {0, 0, 993, 593});
  struct Pestana {
    const char* Nombre;
    const char* Titulo;
    TChart* TResultadosT::*Grafica;
    const char* NombreGrafica;
    const char* Eje;
    const char* Series[3];
    const char* Leyendas[3];
  };
  const Pestana pestanas[] = {
      {"TSDemanda",
       "Demanda",
       &TResultadosT::Chart6,
       "Chart6",
       "Demanda sensible energía (kWh/mes)",
       {"Cons_Calef", "Cons_Refrig", "Cons_ACS"},
       {"Dem_Calef", "Dem_Refrig", "Dem_ACS"}},
      {"TSFinal",
       "Energía final",
       &TResultadosT::Chart5,
       "Chart5",
       "Energía Final (kWh/mes)",
       {"Calefaccion", "Refrigeracion", "ACS"},
       {"Cons_Calef", "Cons_Refrig", "Cons_ACS"}},
      {"TSPrimaria",
       "Energía primaria",
       &TResultadosT::Chart10,
       "Chart10",
       "Energía Primaria (kWh/mes)",
       {"BarSeries6", "BarSeries7", "BarSeries8"},
       {"Cons_Calef", "Cons_Refrig", "Cons_ACS"}},
      {"TSEmisiones",
       "Emisiones CO2",
       &TResultadosT::Chart7,
       "Chart7",
       "Emisiones CO2 (kg/mes)",
       {"BarSeries1", "BarSeries2", "BarSeries3"},
       {"Emis_Calef", "Emis_Refrig", "Emis_ACS"}},
  };
  for (const Pestana& p : pestanas) {
    TTabSheet* hoja = Create<TTabSheet>(PageControl3, p.Nombre, {}, p.Titulo);
    TChart* c = Create<TChart>(hoja, p.NombreGrafica, {8, 8, 985, 553});
    const char* series[3] = {p.Series[0], p.Series[1], p.Series[2]};
    const char* leyendas[3] = {p.Leyendas[0], p.Leyendas[1], p.Leyendas[2]};
    PreparaGraficaMensual(c, p.Eje, series, leyendas);
    this->*p.Grafica = c;
  }
  Chart6->BottomAxis().SetMaximum(12);
  Chart6->BottomAxis().SetAxisValuesFormat("#");
  PageControl3->SetActivePageIndex(0);
  BBOcultarDetalle = Create<TBitBtn>(PanelDetalle, "BBOcultarDetalle", {880, 597, 105, 25}, "Ocultar");
  PanelDetalle->Hide();
}

void TResultadosT::CreateTemp() {
  RGTipoGraficaTemp = Create<TRadioGroup>(TSTemp, "RGTipoGraficaTemp", {8, 4, 185, 41}, "Tipo gráfica");
  RGTipoGraficaTemp->SetColor(clWhite);
  RGTipoGraficaTemp->SetColumns(2);
  RGTipoGraficaTemp->Items().Add("2D");
  RGTipoGraficaTemp->Items().Add("3D");
  RGTipoGraficaTemp->SetItemIndex(1);

  Chart8 = Create<TChart>(TSTemp, "Chart8", {8, 48, 985, 569});
  Chart8->Title().Text().Add("Temperatura interior (ºC)");
  Chart8->Legend().SetVisible(false);
  Chart8->SetView3D(false);
  Chart8->Gradient().SetVisible(true);
  Chart8->Gradient().SetStartColor(clSilver);
  Chart8->Gradient().SetEndColor(clWhite);
  Chart8->BottomAxis().SetMinMax(1, resultados::kHorasAnio);
  Chart8->BottomAxis().SetAxisValuesFormat("#");
  Chart8->BottomAxis().Title().SetCaption("hora del año");
  BarSeries4 = Chart8->AddSeries<TFastLineSeries>("BarSeries4");
  BarSeries4->SetTitle("Dem_Calef");
  BarSeries4->SetSeriesColor(clRed);
  BarSeries4->SetValueFormat("#,##0.##");
  Chart8->Hide();

  Chart3D = Create<TChart>(TSTemp, "Chart3D", {8, 48, 985, 569});
  Chart3D->Legend().SetVisible(false);
  Chart3D->Title().SetVisible(false);
  Chart3D->BottomAxis().Title().SetCaption("dia");
  Chart3D->BottomAxis().SetIncrement(1);
  Chart3D->DepthAxis().SetVisible(true);
  Chart3D->DepthAxis().Title().SetCaption("hora");
  Chart3D->DepthAxis().SetMinimum(1);
  Chart3D->DepthAxis().SetIncrement(2);
  Chart3D->LeftAxis().Title().SetCaption("Temperatura (ºC)");
  Chart3D->SetView3D(true);
  Chart3D->SetChart3DPercent(100);
  TView3DOptions& v = Chart3D->View3DOptions();
  v.SetElevation(300);
  v.SetRotation(340);
  v.SetPerspective(28);
  v.SetZoom(68);
  v.SetHorizOffset(6);
  v.SetVertOffset(16);
  Chart3D->AddRotateTool();
  SurfaceSeries1 = Chart3D->AddSeries<TSurfaceSeries>("SurfaceSeries1");
  SurfaceSeries1->SetPaletteSteps(21);
  SurfaceSeries1->SetPenVisible(false);
  LSinCalificarTemp = ventana_resultados::RotuloSinCalificar(TSTemp, "LSinCalificarTemp", {16, 64, 961, 40});
}

void TResultadosT::CreateAnalisis() {
  PageControl2 = Create<TPageControl>(TSAnalisis, "PageControl2", {0, 0, 993, 621});
  PageControl2->Font().SetName("Verdana");
  PageControl2->Font().SetSize(8);
  struct HojaAnalisis {
    TTabSheet* TResultadosT::*Miembro;
    const char* Nombre;
    const char* Titulo;
  };
  const HojaAnalisis hojas[] = {
      {&TResultadosT::TabSheet18, "TabSheet18", "Detalle emisiones"},
      {&TResultadosT::TabSheet19, "TabSheet19", "Mejoras demanda"},
      {&TResultadosT::TabSheet20, "TabSheet20", "Mejoras sistema"},
      {&TResultadosT::TabSheet6, "TabSheet6", "Comb.Demanda"},
      {&TResultadosT::TabSheet7, "TabSheet7", "Comb.Sistemas"},
      {&TResultadosT::TabSheet8, "TabSheet8", "Comb.Demanda+Sistemas"},
  };
  for (const HojaAnalisis& h : hojas) {
    TTabSheet* hoja = Create<TTabSheet>(PageControl2, h.Nombre, {}, h.Titulo);
    // The study's tabs wait for the study.
    if (h.Miembro != &TResultadosT::TabSheet18) hoja->SetTabVisible(false);
    this->*h.Miembro = hoja;
  }
  PageControl2->SetActivePage(TabSheet18);

  Panel20 = Create<TPanel>(TSAnalisis, "Panel20", {912, 56, 65, 20});
  Panel20->SetBevelOuter(bvNone);
  Panel20->SetColor(clWhite);
  Label376 = Rotulo(Panel20, "Label376", {2, 2, -1, -1}, "", 13, true, "MS Sans Serif");
  Label376->Font().SetColor(clBlack);
  Label376->SetTransparent(false);
  CreateDetalleEmisiones();
  Panel20->BringToFront();
}

void TResultadosT::CreateBotonesCopiar() {
  // The sixteen charts with the names of their copy and print buttons.
  struct Botones {
    TChart* Grafica;
    const char* Copiar;
    const char* Imprimir;
    TBitBtn* TResultadosT::*Miembro;  // the copy button's member, where it has one
  };
  const Botones botones[] = {
      {Chart6, "BitBtn6", "BitBtn7", &TResultadosT::BitBtn6},
      {Chart5, "BitBtn4", "BitBtn5", &TResultadosT::BitBtn4},
      {Chart10, "BitBtn37", "BitBtn38", &TResultadosT::BitBtn37},
      {Chart7, "BitBtn8", "BitBtn9", &TResultadosT::BitBtn8},
      {Chart1, "BitBtn35", "BitBtn36", nullptr},
      {Chart2, "BitBtnCopiar2", "BitBtnImprimir2", nullptr},
      {Chart3, "BitBtn39", "BitBtn41", nullptr},
      {Chart4, "BitBtnCopiar4", "BitBtnImprimir4", nullptr},
      {ChartDemandaCale, "BitBtn42", "BitBtn43", nullptr},
      {ChartDemandaRefri, "BitBtn46", "BitBtn47", nullptr},
      {ChartEmisionesCale, "BitBtn44", "BitBtn45", nullptr},
      {ChartEmisionesRefri, "BitBtn48", "BitBtn49", nullptr},
      {ChartEmisionesACS, "BitBtn50", "BitBtn51", nullptr},
      {ChartEmisionesTotales, "BitBtn52", "BitBtn53", nullptr},
      {Chart8, "BitBtn2", "BitBtn3", &TResultadosT::BitBtn2},
      {Chart3D, "BitBtn11", "BitBtn12", &TResultadosT::BitBtn11},
  };
  ChartPreviewer1 = new TChartPreviewer(this);
  ChartPreviewer1->SetName("ChartPreviewer1");
  const QImage copiar = DibujaCopiar();
  const QImage imprimir = DibujaImprimir();
  for (const Botones& b : botones) {
    TChart* grafica = b.Grafica;
    // Charts whose left axis reaches up to the top carry the pair in the top right corner.
    const bool derecha = grafica->Parent() == Panel1 || grafica == Chart4;
    const int x = derecha ? grafica->Width() - 37 : 4;
    TBitBtn* c = Create<TBitBtn>(grafica, b.Copiar, {x, 4, 33, 25});
    c->Glyph().SetImage(copiar);
    c->SetHint("Pone el contenido del gráfico en el portapapeles");
    c->OnClick = [grafica](TObject*) { grafica->CopyToClipboardBitmap(); };
    TBitBtn* p = Create<TBitBtn>(grafica, b.Imprimir, {x, 31, 33, 25});
    p->Glyph().SetImage(imprimir);
    p->OnClick = [this, grafica](TObject*) {
      ChartPreviewer1->SetChart(grafica);
      ChartPreviewer1->Execute();
    };
    if (b.Miembro != nullptr) this->*b.Miembro = c;
    BotonesGraficas.push_back({grafica, c, p});
  }
}

void TResultadosT::BindEvents() {
  OnCreate = Bind(this, &TResultadosT::FormCreate);
  OnActivate = Bind(this, &TResultadosT::FormActivate);
  OnClose = Bind(this, &TResultadosT::FormClose);
  TSResultados->OnShow = Bind(this, &TResultadosT::TSResultadosShow);
  // The other pages keep the tab row's design height (AltoPaginas).
  TSResultados->OnHide = [this](TObject*) { AltoPaginas(); };
  TSTemp->OnShow = Bind(this, &TResultadosT::TSTempShow);
  TSAnalisis->OnShow = Bind(this, &TResultadosT::TSAnalisisShow);
  TabSheet18->OnShow = Bind(this, &TResultadosT::TabSheet18Show);
  BBZonaClimatica->OnClick = Bind(this, &TResultadosT::BBZonaClimaticaClick);
  RGEdificioResultados->OnClick = Bind(this, &TResultadosT::RGEdificioResultadosClick);
  LVRecintos->OnClick = Bind(this, &TResultadosT::LVRecintosClick);
  BBVerdetalle->OnClick = Bind(this, &TResultadosT::BBVerdetalleClick);
  BBOcultarDetalle->OnClick = Bind(this, &TResultadosT::BBOcultarDetalleClick);
  RGTipoGraficaTemp->OnClick = Bind(this, &TResultadosT::RGTipoGraficaTempClick);
}

// ---- creation and activation ------------------------------------------------------------------

void TResultadosT::FormCreate(TObject*) {
  creando_ = true;
  static const char* const kFG[] = {"LabelDemCalefFG", "LabelDemCalefG", "LabelDemRefrigFG",
                                    "LabelDemRefrigG", "LabefCOTotalFG", "LabefCOTotalG",
                                    "LabefCOCalefFG",  "LabefCOCalefG",  "LabefCORefrigFG",
                                    "LabefCORefrigG",  "LabefCOACSFG",   "LabefCOACSG"};
  for (const char* n : kFG)
    if (auto* c = dynamic_cast<TControl*>(FindComponent(n))) c->Hide();
  LabefCOIlu[5]->Hide();
  LabefCOIlu[6]->Hide();
  SyncFromForm1();
  Form1->SalirPrograma = "Si";

  Edificio* e = Activo();
  const DatosGenerales dg = e != nullptr ? e->GetDatosGenerales() : DatosGenerales{};
  const bool terciario = dg.Tipologia == "2";
  if (!Form1->InstalacionIntegrada) {
    Label28->SetCaption(terciario ? "Terciario" : "Residencial");
    for (TControl* c : std::initializer_list<TControl*>{PEI, Label39, Label40, Panel9})
      c->SetVisible(terciario);
    // No lighting indicator is calculated: the lighting scale's arrow would point at a class (G)
    // the building was never given, beside an empty letter panel.
    FlechaEIlu->Hide();
    for (int k = 0; k < 5; ++k) LabefCOIlu[k]->SetVisible(terciario);
    for (TChart* c : {Chart6, Chart5, Chart10, Chart7})
      c->SetBounds(terciario ? 184 : 8, c->Top(), terciario ? 793 : 985, c->Height());
    LVRecintos->Hide();
    RGEdificioResultados->Hide();

    // Five-class pictures for new buildings (and outside the existing-buildings mode), seven
    // classes with their F and G limits for existing buildings in that mode.
    const bool sieteClases = dg.TipoCertificacion != "Nuevo" && Form1->ModoExistentes;
    const std::string imagen =
        std::string("\\bmp\\calificacion") + (sieteClases ? "" : "N") + (terciario ? "T" : "") + ".bmp";
    // A missing picture leaves the panel without its scale; the results still fill.
    CargaImagenPrograma(Image12, imagen);
    imagenEscalas_ = Image12->Picture().Image();
    if (sieteClases) {
      for (const char* n : kFG)
        if (auto* c = dynamic_cast<TControl*>(FindComponent(n))) c->Show();
      LabefCOIlu[5]->SetVisible(terciario);
      LabefCOIlu[6]->SetVisible(terciario);
    }
  }

  const bool calculado = Calcula(true);
  SetEsquemaColor(Form1->EsquemaColor);
  if (calculado) ShowCalificacion();
  LlenaRecintos();
  creando_ = false;
}

void TResultadosT::LlenaRecintos() {
  Edificio* e = Activo();
  const int elegido = LVRecintos->ItemIndex();
  LVRecintos->Items().Clear();
  if (e == nullptr) return;
  for (int i = 0; i < e->GetNumRecintos(); ++i)
    LVRecintos->Items().Add()->SetCaption(e->GetRecinto(i)->Nombre);
  if (elegido >= 0 && elegido < LVRecintos->Items().Count()) LVRecintos->SetItemIndex(elegido);
}

bool TResultadosT::Calcula(bool recargaLocalizacion) {
  Edificio* e = Activo();
  if (e == nullptr) return false;
  try {
    if (recargaLocalizacion && e->GetCalculo() != nullptr) e->GetCalculo()->ReloadLocalizacion();
    registroDe_ = nullptr;
    Vecinos().Calcula(e, Form1->Registro, "Todo");
    registroDe_ = e;
    return true;
  } catch (const std::exception& error) {
    Application->ShowException(error);
    return false;
  }
}

void TResultadosT::SyncFromForm1() { CopiaEstadoDelPrincipal(); }

void TResultadosT::FormActivate(TObject*) {
  const std::string& p = Form1->PaginaSiguiente;
  if (p == "Resultados") PageControl1->SetActivePage(TSResultados);
  if (p == "Analisis") PageControl1->SetActivePage(TSAnalisis);
  if (p == "Temp") PageControl1->SetActivePage(TSTemp);
  if (p == "Comparacion") PageControl1->SetActivePage(TSComparacion);
}

// ---- tab row ----------------------------------------------------------------------------------

// The pages this window shows; any other page belongs to another window.
bool TResultadosT::EsPaginaPropia(const std::string& pagina) const {
  return pagina == "Resultados" || pagina == "Analisis" || pagina == "Comparacion" || pagina == "Temp";
}

// "Ahorros" shows both buildings: no switch there.
void TResultadosT::PaginaPropiaElegida(const std::string& pagina) {
  RGEdificio->SetVisible(pagina != "Comparacion" && Form1->RGEdificio->Visible());
}

void TResultadosT::TSResultadosShow(TObject*) {
  PanelDetalle->Hide();
  CalificacionDelActivo();
  AltoPaginas();
}

void TResultadosT::AltoPaginas() {
  if (altoPaginas_ == 0) return;  // never grown
  PageControl1->SetHeight(altoPaginas_ +
                          (PageControl1->ActivePage() == TSResultados ? bajadaSinCobertura_ : 0));
}

void TResultadosT::CalificacionDelActivo() {
  Edificio* e = Activo();
  if (e == nullptr || e == calificacionDe_) return;
  if (Calcula(false)) ShowCalificacion();
}

void TResultadosT::EdificioCambiado() {
  // The zones listed are those of the building now on view (its zones may differ in number and
  // name from the other building's).
  LlenaRecintos();
  TTabSheet* activa = PageControl1->ActivePage();
  if (activa != TSComparacion && Calcula(false)) {
    if (activa == TSResultados) {
      ShowCalificacion();
      // An open monthly detail shows the months of the building on view.
      if (PanelDetalle->Visible()) ShowDetalleMensual();
    }
    if (activa == TSAnalisis) {
      ShowCalificacion();
      if (PageControl2->ActivePage() == TabSheet18) {
        ShowDesgloseEmisiones();
        ShowPanelesEmisiones();
      }
    }
    if (activa == TSTemp) ShowTemperaturas();
    if (activa == TSAnalisis) ReEstudiaPestana();
  }
  SetEsquemaColor(Form1->EsquemaColor);
}

// ---- toolbar ----------------------------------------------------------------------------------

// The cover goes with the window: the close that follows must not stop at it.
void TResultadosT::OcultaSuperpuestos() { PanelUFSMax->Hide(); }

void TResultadosT::SBAcercaClick(TObject*) {
  Edificio* e = Activo();
  const std::string tipo = e != nullptr ? e->GetDatosGenerales().TipoCertificacion : "";
  if (tipo == "Nuevo") CargaImagenPrograma(ImageUFSMax, "\\bmp\\caratula.bmp");
  if (tipo == "Existente") CargaImagenPrograma(ImageUFSMax, "\\bmp\\caratulaE.bmp");
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void TResultadosT::BBZonaClimaticaClick(TObject*) { PanelUFSMax->Hide(); }

void TResultadosT::FormClose(TObject*, TCloseAction& Action) {
  if (PanelUFSMax->Visible()) {
    PanelUFSMax->Hide();
    Action = caNone;
  }
}

// ---- zones ------------------------------------------------------------------------------------

int TResultadosT::GetRecintoElegido() {
  const int n = LVRecintos->Items().Count();
  if (n == 0) return -1;
  int i = LVRecintos->ItemIndex();
  if (i < 0 || i >= n) i = 0;
  LVRecintos->SetItemIndex(i);
  return i;
}

void TResultadosT::RGEdificioResultadosClick(TObject*) {
  if (creando_) return;
  LVRecintos->SetVisible(RGEdificioResultados->ItemIndex() == 1);
  ShowDetalleMensual();
}

void TResultadosT::LVRecintosClick(TObject*) {
  if (creando_) return;
  ShowDetalleMensual();
  if (PageControl1->ActivePage() == TSTemp) ShowTemperaturas();
}

// ---- rating panel -----------------------------------------------------------------------------

void TResultadosT::ShowCalificacion() {
  Edificio* e = Activo();
  if (e == nullptr || e->GetCalculo() == nullptr) return;
  calificacionDe_ = e;
  const resultados::PanelCalificacion p = resultados::CalculaPanel(*e, e->GetCalculo()->GetBaseCalculo());
  LabelBrutaACS->SetCaption(p.BrutaACS);
  // A building that cannot be rated shows why in place of its scales; a building not rated has no
  // figures of its records to tell, but when the reason names several records beyond their domain
  // each is listed under it with its own reason.
  const bool calificado = p.SinCalificar.empty();
  const int bajada = ColocaBajoTitulo(p.SinCalificar, calificado ? p.SinCobertura : p.Imposibles);
  for (int i = 0; i < resultados::kNumEscalas; ++i) {
    const resultados::EscalaCalificacion& r = p.Escalas[i];
    Escala& s = Escalas[i];
    // Each call shows what this building's scale has: an unrated cooling scale hides its limits
    // up to E, its letter panel and its arrow, a rated one shows them again. A building without
    // rating, or this scale unrated, also empties its F and G limits, which the seven-class
    // pictures keep on view: the other building of the pair, shown before through the switch,
    // may have left its own there.
    for (int k = 0; k < 5; ++k) s.Limites[k]->SetVisible(r.Calificada);
    s.Panel->SetVisible(r.Calificada);
    s.Flecha->SetVisible(r.Calificada);
    if (!calificado || !r.Calificada) {
      for (TLabel* l : s.Limites) l->SetCaption("");
      s.Letra->SetCaption("");
    }
    if (!r.Calificada) continue;
    for (int k = 0; k < 7; ++k) s.Limites[k]->SetCaption(r.Limites[k]);
    ColocaLimites(s.Limites, resultados::kFilasEscalas[i], bajada, kAltoLimite);
    s.Letra->SetCaption(r.TextoLetra);
    AjustaAlPanel(*s.Letra, *s.Panel, i == resultados::kNumEscalas - 1 ? 24 : 16);
    s.Panel->SetColor(r.Color);
    s.Flecha->SetTop(r.TopFlecha + bajada);
    s.Panel->SetTop(r.TopPanel + bajada);
  }
  if (p.ColorMaxima) PDTmax->SetColor(*p.ColorMaxima);
  LabefCOTotalLetramax->SetCaption(p.TextoLetraMaxima);
  // The "Análisis" page repeats the building's class on the colour of the conservative panel; a
  // building without rating has no class there either.
  Label376->SetCaption(calificado ? p.Escalas[resultados::kNumEscalas - 1].TextoLetra : "-");
  Label376->SetColor(calificado ? PDTmax->Color() : clWhite);

  const resultados::LineasServicio& l = p.Lineas;
  const std::pair<TLabel*, const std::optional<std::string>*> lineas[] = {
      {LRendCale, &l.RendCale},
      {LCombCale, &l.CombCale},
      {LRendCaleDef, &l.RendCaleDef},
      {LCombCaleDef, &l.CombCaleDef},
      {LRendCaleDefGlobal, &l.RendCaleGlobal},
      {LRendRefri, &l.RendRefri},
      {LCombRefri, &l.CombRefri},
      {LRendRefriDef, &l.RendRefriDef},
      {LCombRefriDef, &l.CombRefriDef},
      {LRendRefriDefGlobal, &l.RendRefriGlobal},
      {LRendACS, &l.RendACS},
      {LCombACS, &l.CombACS},
      {LRendACSDef, &l.RendACSDef},
      {LCombACSDef, &l.CombACSDef},
      {LRendACSDefGlobal, &l.RendACSGlobal},
      {LDemandaNoCalor, &l.NoCalor},
      {LDemandaNoFrio, &l.NoFrio},
      {LDemandaNoACS, &l.NoACS},
  };
  for (const auto& [etiqueta, texto] : lineas) {
    if (*texto) etiqueta->SetCaption(**texto);
    etiqueta->SetVisible(texto->has_value());
  }
}

int TResultadosT::ColocaBajoTitulo(const std::string& motivo, const std::vector<std::string>& lineas) {
  // The room the window has under its tab row, which the page may grow into (at the window's
  // design size: on a smaller screen the window scrolls over it).
  if (altoPaginas_ == 0) altoPaginas_ = PageControl1->Height();
  const int holgura =
      std::max(0, ClientWidget()->height() - PageControl1->Top() - altoPaginas_ - kMargenVentana);
  const int fondoMaximo = kPrimeraFila + holgura - kHuecoSinCobertura;  // the lowest row it may take
  int fondo = kTopSinCobertura;  // the row under what stands there so far
  // The reason, whole: a few lines at most, it always has the room.
  LSinCalificar->SetBounds(8, kTopSinCobertura, kAnchoSinCobertura, 16);
  LSinCalificar->SetCaption(motivo);
  LSinCalificar->SetVisible(!motivo.empty());
  if (!motivo.empty()) fondo += LSinCalificar->Height();
  // The records left out under it: as many whole lines as the room left holds.
  std::string texto;
  for (const std::string& linea : lineas) texto += (texto.empty() ? "" : "\n") + linea;
  const int top = motivo.empty() ? kTopSinCobertura : fondo + kHuecoMotivo;
  const int altoMaximo = fondoMaximo - top;
  LSinCobertura->SetBounds(8, top, kAnchoSinCobertura, 14);
  LSinCobertura->SetCaption(texto);
  const bool cabe = LSinCobertura->Height() <= altoMaximo;
  LSinCobertura->SetVisible(!texto.empty() && cabe);
  MSinCobertura->Lines().Assign(lineas);
  int alto = LSinCobertura->Height();
  if (!texto.empty() && !cabe) {
    // Whole lines, as many as the room holds.
    const double linea = AltoLineaTexto(*MSinCobertura);
    const int filas = std::max(2, static_cast<int>(altoMaximo / linea));
    alto = static_cast<int>(std::ceil(filas * linea));
    MSinCobertura->SetBounds(8, top, kAnchoSinCobertura, alto);
  }
  MSinCobertura->SetVisible(!texto.empty() && !cabe);
  if (!texto.empty()) fondo = top + alto;
  const int bajada = fondo == kTopSinCobertura ? 0 : std::max(0, fondo + kHuecoSinCobertura - kPrimeraFila);

  for (const auto& [control, top] : bajoTitulo_) control->SetTop(top + bajada);
  // The scale picture: blank rows under the title, its bars moved with their labels.
  if (bajada > 0 && imagenEscalas_.height() > kCorteTitulo) {
    QImage imagen(imagenEscalas_.width(), imagenEscalas_.height() + bajada, QImage::Format_RGB32);
    imagen.fill(imagenEscalas_.pixelColor(0, kCorteTitulo));
    QPainter pintor(&imagen);
    pintor.drawImage(QPoint(0, 0), imagenEscalas_, QRect(0, 0, imagenEscalas_.width(), kCorteTitulo));
    pintor.drawImage(QPoint(0, kCorteTitulo + bajada), imagenEscalas_,
                     QRect(0, kCorteTitulo, imagenEscalas_.width(), imagenEscalas_.height() - kCorteTitulo));
    pintor.end();
    Image12->Picture().SetImage(imagen);
  } else if (!imagenEscalas_.isNull()) {
    Image12->Picture().SetImage(imagenEscalas_);
  }
  Image12->SetHeight(kAltoPanelResultados + bajada);
  PResultados->SetHeight(kAltoPanelResultados + bajada);
  bajadaSinCobertura_ = bajada;
  AltoPaginas();
  return bajada;
}

// ---- monthly detail ---------------------------------------------------------------------------

void TResultadosT::BBVerdetalleClick(TObject*) {
  RGEdificioResultados->SetVisible(EsTerciario(Activo()));
  ShowDetalleMensual();
}

void TResultadosT::BBOcultarDetalleClick(TObject*) { PanelDetalle->Hide(); }

void TResultadosT::ShowDetalleMensual() {
  Edificio* e = Activo();
  if (e == nullptr || e->GetCalculo() == nullptr) return;
  int recinto = -1;
  if (EsTerciario(e) && RGEdificioResultados->ItemIndex() == 1) recinto = GetRecintoElegido();
  const resultados::DetalleMensual d =
      resultados::CalculaDetalleMensual(*e, e->GetCalculo()->GetBaseCalculo(), recinto);
  if (!d.SinValores.empty()) {
    PanelDetalle->Hide();
    Application->MessageBox(d.SinValores, "Resultados", MB_OK | MB_ICONWARNING);
    return;
  }
  CopiaGraficaMensual(Chart6, d.Demanda);
  CopiaGraficaMensual(Chart5, d.Final);
  CopiaGraficaMensual(Chart10, d.Primaria);
  CopiaGraficaMensual(Chart7, d.Emisiones);
  PanelDetalle->Show();
  PanelDetalle->BringToFront();
}

// ---- "Análisis" -------------------------------------------------------------------------------

void TResultadosT::TSAnalisisShow(TObject*) {
  RGEdificioResultados->Hide();
  LVRecintos->Hide();
  // The class over the page is the rating panel's.
  CalificacionDelActivo();
  ShowDesgloseEmisiones();
  ShowPanelesEmisiones();
}

void TResultadosT::TabSheet18Show(TObject*) {
  Panel20->SetBounds(8, 24, Panel20->Width(), Panel20->Height());
  // Back from a study tab after a switch made there: the breakdown still showed the other building.
  if (desgloseDe_ != Activo()) {
    ShowDesgloseEmisiones();
    ShowPanelesEmisiones();
  }
}

// ---- hourly chart -----------------------------------------------------------------------------

void TResultadosT::TSTempShow(TObject*) {
  LVRecintos->SetVisible(EsTerciario(Activo()));
  RGEdificioResultados->Hide();
  ShowTemperaturas();
}

void TResultadosT::RGTipoGraficaTempClick(TObject*) {
  if (creando_) return;
  ShowTemperaturas();
}

void TResultadosT::ShowTemperaturas() {
  Edificio* e = Activo();
  Chart8->Hide();
  BarSeries4->Clear();
  Chart3D->Hide();
  SurfaceSeries1->Clear();
  LSinCalificarTemp->Hide();
  if (e == nullptr || e->GetNumRecintos() == 0) return;
  // The hours are the simulation's: shown whether or not the building is rated, but not for a
  // building without its measures or a run whose demand is not valid (Calificable.h).
  const std::string motivo =
      e->GetCalculo() != nullptr ? MotivoSinSeriesHorarias(*e, e->GetCalculo()->GetBaseCalculo()) : "";
  if (!motivo.empty()) {
    LSinCalificarTemp->SetCaption(motivo);
    LSinCalificarTemp->Show();
    return;
  }
  const int elegido = EsTerciario(e) ? GetRecintoElegido() : 0;
  const Recinto& z = *e->GetRecinto(elegido < 0 ? 0 : elegido);
  int item = Form1->RGVision != nullptr ? Form1->RGVision->ItemIndex() : 0;
  if (item < 0 || item > 2) item = 0;
  const auto variable = static_cast<resultados::VariableHoraria>(item);
  Chart8->LeftAxis().Title().SetCaption(resultados::TituloEjeHorario(variable));
  for (int h = 1; h <= resultados::kHorasAnio; ++h) {
    const float v = resultados::ValorHorario(z, variable, h);
    BarSeries4->AddXY(h, v, "", clRed);
    SurfaceSeries1->AddXYZ(resultados::DiaDeHora(h), v, resultados::HoraDelDia(h));
  }
  if (RGTipoGraficaTemp->ItemIndex() == 0)
    Chart8->Show();
  else
    Chart3D->Show();
}
