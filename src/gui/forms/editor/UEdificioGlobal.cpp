// The "Global" page: building use, volume and area, dwellings with the HS3 proposal and the
// final air-change rate, thermal bridges, pillars, slab, hygrometry and the U panel. See
// UEdificioGlobal.h.
#include "gui/forms/editor/UEdificioGlobal.h"

#include <QFontMetrics>
#include <QWidget>

#include "core/editor/RecintosEdificio.h"
#include "core/funbas/FunBas.h"
#include "core/funbas/RenovacionesHS3.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/main/CampoValor.h"
#include "gui/forms/main/UForm1.h"

namespace {

// Raises a show's filling guard for the life of the object.
class Rellenando {
 public:
  // Counts rather than flags, so guards can nest: a show run inside a store
  // (StoreDwellingTypologies calls ShowDwellingTypologies) still leaves the count above zero until
  // the outer guard ends. Every handler that returns early on rellenando_ > 0 relies on this.
  explicit Rellenando(int& contador) : contador_(contador) { ++contador_; }
  ~Rellenando() { --contador_; }
  Rellenando(const Rellenando&) = delete;
  Rellenando& operator=(const Rellenando&) = delete;

 private:
  int& contador_;
};

// Fixed notation with precision 5 and the given decimals; for example, a volume of 300 with 1
// decimal is shown as "300,0" or "300.0", depending on the locale's separator.
std::string Fijo(double valor, int decimales) { return FloatToStrF(valor, ffFixed, 5, decimales); }
// General notation, used for the bridge coefficients, so a whole value keeps no trailing decimals.
std::string General(double valor) { return FloatToStrF(valor, ffGeneral, 5, 0); }

// A text the value checker accepted as an integer; 0 for anything else (never an exception).
int Entero(const std::string& texto) {
  // Starts at 0, so a failed parse cannot leave a partly written value behind.
  int valor = 0;
  // Used for the stored typology kind, so an unexpected text selects combo item 0 rather than
  // throwing.
  return TryStrToInt(texto, valor) ? valor : 0;
}

// The kind is the use combo's index as text: "0" is single-family and "1" is block, both
// residential; "2", the small tertiary item, is not.
bool EsResidencial(const std::string& tipologia) { return tipologia == "0" || tipologia == "1"; }

// The typology edits' columns: name stem, keyword, hint, design text of typology A and of B..F.
struct ColumnaTipologia {
  const char* Nombre;
  const char* Clave;
  const char* Pista;
  const char* TextoA;
  const char* TextoResto;
};
// Five columns are whole counts and the sixth is the kitchen area, which LeeTipologia reads as a
// real number. Type A's edits take the bare stem as their name; the others add their letter, so
// column 1 of type C is "EditDDC".
const ColumnaTipologia kColumnas[6] = {
    {"ENViviendas", "NViviendas", "Nº de viviendas tipo", "1", "0"},
    {"EditDD", "DormitoriosDobles", "Nº de dormitorios dobles", "1", "1"},
    {"EditDS", "DormitoriosSimples", "Nº de dormitorios sencillos", "0", "0"},
    {"EditEC", "EstarComedor", "Nº de habitaciones estar-comedor", "0", "0"},
    {"EditCB", "CuartoBano", "Nº de cuartos de baño", "1", "1"},
    {"EditCo", "Cocina", "Superficie en m2 de la cocina", "5", "5"},
};
// Index t gives typology t's letter, from A at 0 to F at 5.
const char* const kLetras = "ABCDEF";
// Row captions in the same order as kColumnas, one caption per edit row of each typology group.
const char* const kFilasTipologia[6] = {
    "Nº de viviendas....................................",
    "nº dormitorios dobles (>8* m2)",
    "nº dormitorios sencillo (>6* m2)",
    "nº de estar-comedor (>16* m2)",
    "nº de cuartos de baño",
    "Superficie cocina * (m2)",
};

// The bridge kinds of the coefficient panel: edit names, caption and the two fields.
struct PuenteCoeficiente {
  const char* Psi;
  const char* Fi;
  const char* Rotulo;
  // Member pointers let ShowBridgePanel and StoreBridgeCoefficients walk the same seven fields in
  // the same order; index 5, the pillars, is the row hidden together with the pillar image.
  float Construccion::*CampoPsi;
  float Construccion::*CampoFi;
};
// Row k of the coefficient overlay shows kPuentes[k]; both the edit names and the Construccion
// fields come from here.
const PuenteCoeficiente kPuentes[7] = {
    {"EFIF", "fiEFIF", "Frente de forjado", &Construccion::ULForjados, &Construccion::FiForjados},
    {"EFIES", "fiEFIES", "Esquina saliente", &Construccion::ULEsquinaSaliente,
     &Construccion::FiEsquinaSaliente},
    {"EFIC", "fiEFIC", "Cubiertas", &Construccion::ULCubiertas, &Construccion::FiCubiertas},
    {"EFISE", "fiEFISE", "Suelo exterior", &Construccion::ULSueloExterior, &Construccion::FiSueloExterior},
    {"EFIV", "fiEFIV", "Contorno de huecos", &Construccion::ULVentanas, &Construccion::FiVentanas},
    {"EFIP", "fiEFIP", "Pilares", &Construccion::ULPilares, &Construccion::FiPilares},
    {"EFIT", "fiEFIT", "Suelo terreno", &Construccion::ULSueloTerreno, &Construccion::FiSueloTerreno},
};

// The index here is the index into Construccion::LongitudPilares, so ELP[k] always pairs with the
// length of orientation k.
const char* const kOrientaciones[6] = {"N", "O", "SO", "S", "SE", "E"};

TBitBtn* BotonAyuda(TWinControl* padre, const std::string& nombre, int x, int y) {
  // A 21 by 21 "?" button; BindEvents gives each one its click.
  TBitBtn* b = Create<TBitBtn>(padre, nombre, {x, y, 21, 21}, "?");
  b->SetHint("Ayuda");
  return b;
}

TLabel* Rotulo(TWinControl* padre, int x, int y, const std::string& texto) {
  // The label takes its size from its text; no name is set, so it is never looked up later.
  return Create<TLabel>(padre, "", {x, y}, texto);
}

}  // namespace

TPaginaGlobal::TPaginaGlobal(TDefEdificio& marco, TTabSheet* hoja) : TSGlobales(hoja), marco_(marco) {
  // Controls come first, then the overlays on the frame's window; events are bound last because
  // BindEvents touches controls from both.
  CreateControls();
  CreateOverlays();
  BindEvents();
}

void TPaginaGlobal::CreateControls() {
  TTabSheet* h = TSGlobales;
  GBTipoEdificio = Create<TGroupBox>(h, "GBTipoEdificio", {185, 4, 560, 48}, "Tipo de edificio");
  // The two use combos sit at the same place, and EligeComboUso shows one of them; only CBUsoT
  // offers the third, tertiary kind.
  CBUso = Create<TComboBox>(GBTipoEdificio, "CBUso", {10, 18, 250, 21});
  CBUsoT = Create<TComboBox>(GBTipoEdificio, "CBUsoT", {10, 18, 250, 21});
  for (TComboBox* c : {CBUso, CBUsoT}) {
    c->SetStyle(csDropDownList);
    c->Items().Add("Viviendas Unifamiliares");
    c->Items().Add("Edificios en Bloque");
  }
  CBUsoT->Items().Add("Pequeño terciario");
  CBUsoT->Hide();

  // The residential and tertiary panels share one rectangle; MuestraPanelesUso keeps exactly one
  // of them visible.
  PResidencial = Create<TPanel>(h, "PResidencial", {185, 56, 560, 340});
  PResidencial->SetBevelOuter(bvNone);
  PPeqTerciario = Create<TPanel>(h, "PPeqTerciario", {185, 56, 560, 340});
  PPeqTerciario->Hide();

  BDGeneralesVA = Create<TGroupBox>(PResidencial, "BDGeneralesVA", {4, 2, 552, 48}, "Generales");
  Rotulo(BDGeneralesVA, 8, 21, "Volumen total (m3)");
  // "300" and "100" stand until ShowBridgeAndUOptions shows a residential building's zone-0 volume
  // and area.
  EVAcond = Create<TEdit>(BDGeneralesVA, "EVAcond", {120, 17, 70, 21}, "300");
  EVAcond->SetHint(
      "Espacio formado por uno o varios recintos habitables contiguos con el mismo uso y condiciones "
      "térmicas "
      "equivalentes agrupadas a efectos de demanda energética. En general: viviendas y zonas comunes de "
      "circulación en el interior de los edificios");
  BitBtn59 = BotonAyuda(BDGeneralesVA, "BitBtn59", 195, 17);
  Rotulo(BDGeneralesVA, 250, 21, "Suelo habitable (m2)");
  ESAcond = Create<TEdit>(BDGeneralesVA, "ESAcond", {370, 17, 70, 21}, "100");
  ESAcond->SetHint(
      "Recinto interior destinado al uso de personas cuya densidad de ocupación y tiempo de estancia exigen "
      "unas "
      "condiciones acústicas, térmicas y de salubridad adecuadas. En general: viviendas y zonas comunes de "
      "circulación en el interior de los edificios");
  BitBtn1 = BotonAyuda(BDGeneralesVA, "BitBtn1", 445, 17);

  PanelHS3 = Create<TPanel>(PResidencial, "PanelHS3", {4, 54, 552, 234});
  TLabel* titulo = Rotulo(PanelHS3, 8, 6, "Ayuda cálculo nº de renovaciones (CTE-HS3)");
  titulo->Font().SetStyle(fsBold);
  BitBtn60 = BotonAyuda(PanelHS3, "BitBtn60", 305, 3);
  BitBtn5 = BotonAyuda(PanelHS3, "BitBtn5", 330, 3);
  Label108 = Create<TLabel>(PanelHS3, "Label108", {370, 6}, "Nº de tipologías:");
  // The item index is Ventilacion::UltimaTipologia, so index n means n+1 typologies in use, A
  // through the n-th letter after A.
  CBTipologia = Create<TComboBox>(PanelHS3, "CBTipologia", {480, 3, 60, 21});
  CBTipologia->SetStyle(csDropDownList);
  for (const char* n : {"1", "2", "3", "4", "5", "6"}) CBTipologia->Items().Add(n);
  CBTipologia->SetItemIndex(0);
  CBTipologia->Hide();
  for (int r = 0; r < 6; ++r) {
    // Only row 0 is kept, as Label155, because ShowDwellingTypologies hides the dwelling-count
    // caption for single-family buildings.
    TLabel* fila = Create<TLabel>(PanelHS3, r == 0 ? "Label155" : "", {8, 50 + 22 * r}, kFilasTipologia[r]);
    if (r == 0) Label155 = fila;
  }
  Rotulo(PanelHS3, 8, 212, "*Superficie recintos sin incluir espacio para almacenamiento");
  for (int t = 0; t < 6; ++t) {
    const std::string letra(1, kLetras[t]);
    // Columns are 56 pixels apart from x 210, so type C (t = 2) sits at x 322; each group holds
    // six 20-pixel-high edits, 22 pixels apart.
    GBTipo[t] = Create<TGroupBox>(PanelHS3, "GBTipo" + letra, {210 + 56 * t, 28, 54, 160}, "Tipo " + letra);
    for (int c = 0; c < 6; ++c) {
      const ColumnaTipologia& col = kColumnas[c];
      TEdit* e = Create<TEdit>(GBTipo[t], col.Nombre + (t == 0 ? std::string() : letra),
                               {6, 18 + 22 * c, 42, 20}, t == 0 ? col.TextoA : col.TextoResto);
      e->SetHint(col.Pista);
      ETipologia[t][c] = e;
    }
    // B to F start hidden; ShowDwellingTypologies shows those up to UltimaTipologia.
    if (t > 0) GBTipo[t]->Hide();
  }

  PPropRenov = Create<TPanel>(PResidencial, "PPropRenov", {4, 292, 270, 46});
  Rotulo(PPropRenov, 8, 15, "nº renovaciones");
  // Shows the HS3 proposal, or "-" while a count being typed is not a whole number; the button
  // beside it copies the proposal into Enrenov.
  LabelRenov = Create<TLabel>(PPropRenov, "LabelRenov", {110, 15}, "-");
  BBAceptarPuentes = Create<TBitBtn>(PPropRenov, "BBAceptarPuentes", {170, 10, 80, 25}, "Aceptar");
  Prenovh = Create<TPanel>(PResidencial, "Prenovh", {280, 292, 276, 46});
  Rotulo(Prenovh, 8, 6, "nº renov/hora finales");
  Rotulo(Prenovh, 8, 24, "(utilizado por el programa)");
  // The rate actually stored; typing here marks it as not the HS3 proposal (StoreAirChanges).
  Enrenov = Create<TEdit>(Prenovh, "Enrenov", {180, 12, 60, 21}, "1");
  Enrenov->SetHint("Nº de renovaciones con las que el programa ejecuta los cálculos");

  // Hygrometry and pillars, right column.
  RGClaseHigro = Create<TRadioGroup>(h, "RGClaseHigro", {750, 4, 217, 48}, "Clase de higrometría");
  RGClaseHigro->SetColumns(3);
  // Item index is stored as Construccion::Higrometria, so class 3 is 0 and class 5 is 2.
  for (const char* c : {"3 (55%)", "4 (62%)", "5 (70%)"}) RGClaseHigro->Items().Add(c);
  BitBtn7 = BotonAyuda(h, "BitBtn7", 968, 20);

  GBLongPilares = Create<TGroupBox>(h, "GBLongPilares", {750, 56, 240, 180}, "Pilares (m)");
  RBEstimados = Create<TRadioButton>(GBLongPilares, "RBEstimados", {8, 18, 85, 17}, "Estimados");
  RBFacilitados = Create<TRadioButton>(GBLongPilares, "RBFacilitados", {95, 18, 85, 17}, "Facilitados");
  // Only the initial state; ShowPillarLengths sets the pair from the stored mode.
  RBEstimados->SetChecked(true);
  SpeedButton1 = Create<TSpeedButton>(GBLongPilares, "SpeedButton1", {182, 14, 24, 22}, "i");
  SpeedButton1->SetHint("Información");
  BitBtn6 = BotonAyuda(GBLongPilares, "BitBtn6", 210, 15);
  Rotulo(GBLongPilares, 8, 42, "Longitud (m)");
  // The six orientations in two rows of three, each edit wide enough for the longest length the
  // checker lets through as the page shows it ("12346,00"), not only for a small building's.
  for (int k = 0; k < 6; ++k) {
    // For k = 4 ("SE") this gives x = 84 and y = 98, with the edit 16 pixels below its label.
    const int x = 8 + 76 * (k % 3), y = 58 + 40 * (k / 3);
    LabelPilar[k] =
        Create<TLabel>(GBLongPilares, std::string("Label") + kOrientaciones[k], {x + 2, y}, kOrientaciones[k]);
    ELP[k] = Create<TEdit>(GBLongPilares, std::string("ELP") + kOrientaciones[k], {x, y + 16, 70, 21}, "0");
    // Hidden until the mode is "Facilitados"; ShowPillarLengths then shows them with the stored
    // lengths.
    LabelPilar[k]->Hide();
    ELP[k]->Hide();
  }
  Rotulo(GBLongPilares, 8, 150, "Anchura           (m)");
  // The default text uses a decimal comma, like the slab edit below, as the checker expects.
  EAnchuraPilar = Create<TEdit>(GBLongPilares, "EAnchuraPilar", {130, 146, 60, 21}, "0,3");

  // Thermal bridges, across the bottom of the page.
  GBPuentesTermicos = Create<TGroupBox>(h, "GBPuentesTermicos", {185, 400, 810, 220}, "Puentes térmicos");
  // The three modes in two rows inside the frame, under its caption and line and above the
  // groups at top 48.
  RBPuentesTipicos = Create<TRadioButton>(GBPuentesTermicos, "RBPuentesTipicos", {8, 19, 395, 15},
                                          "Puentes térmicos del edificio - características constructivas");
  // The three radio buttons share one parent, so checking one unchecks the others; modes 0 to 3
  // check the first, 4 the second and 5 the third.
  RBPuentesEspeciales = Create<TRadioButton>(GBPuentesTermicos, "RBPuentesEspeciales", {405, 19, 395, 15},
                                             "Puentes térmicos del edificio - fijar valores");
  RBPuentesLider = Create<TRadioButton>(GBPuentesTermicos, "RBPuentesLider", {8, 34, 395, 14},
                                        "Puentes térmicos del edificio - valores por defecto de LIDER");
  Rotulo(GBPuentesTermicos, 8, 145, "Valores de puentes térmicos asumidos");
  BBPuentes = Create<TBitBtn>(GBPuentesTermicos, "BBPuentes", {244, 140, 24, 23}, "i");
  BBPuentes->SetHint("Información");
  Rotulo(GBPuentesTermicos, 8, 174, "Espesor de cada forjado");
  Rotulo(GBPuentesTermicos, 8, 190, "(entre 0,1 m y 0,5 m)");
  EForjado = Create<TEdit>(GBPuentesTermicos, "EForjado", {180, 178, 60, 21}, "0,2");
  // In the typical-construction mode the item index is the stored ModoPuentes, 0 to 2; item 2,
  // continuous insulation, fixes the pillar and jamb choices in StoreBridgeOptions.
  RGForjados = Create<TRadioGroup>(GBPuentesTermicos, "RGForjados", {8, 48, 232, 80},
                                   "Tipo de encuentro con frente de forjado");
  for (const char* c : {"Frente de forjado no aislado", "Frente de forjado aislado", "Aislamiento contínuo "})
    RGForjados->Items().Add(c);
  // Item 3, "Sin pilares", stores ExistenPilares = 1 and hides the pillar lengths group.
  RGPuentesPilar = Create<TRadioGroup>(GBPuentesTermicos, "RGPuentesPilar", {244, 48, 232, 80},
                                       "Puentes térmicos pilares");
  for (const char* c :
       {"Pilar no aislado", "Pilar aislado por el exterior", "Pilar aislado por el interior", "Sin pilares"})
    RGPuentesPilar->Items().Add(c);
  // The jamb group as wide as its longest item, its help button beside it.
  RGPuentesVentanas = Create<TRadioGroup>(GBPuentesTermicos, "RGPuentesVentanas", {480, 48, 306, 80},
                                          "Tipo de encuentro con jambas de ventanas");
  for (const char* c :
       {"Sin aislamiento en fachada (Termoarcilla)", "Cerramiento cte. hasta la línea de jamba ",
        "Cerr. conforma la jamba al doblar la hoja exterior"})
    RGPuentesVentanas->Items().Add(c);
  // Kept 16 pixels below the jamb group's top, since ShowBridgeAndUOptions moves both together.
  BitBtn20 = BotonAyuda(GBPuentesTermicos, "BitBtn20", 787, 64);
  // Only shown in modes 4 and 5, where it replaces the pillar-type group; item 0 stores
  // ExistenPilares = 0.
  RGPuentesExistenciaPilares = Create<TRadioGroup>(GBPuentesTermicos, "RGPuentesExistenciaPilares",
                                                   {272, 136, 204, 70}, "Existencia pilares");
  RGPuentesExistenciaPilares->Items().Add("Con pilares");
  RGPuentesExistenciaPilares->Items().Add("Sin pilares");
  RGPuentesExistenciaPilares->Hide();
}

void TPaginaGlobal::CreateOverlays() {
  // Both overlays are children of the frame's window rather than of the tab sheet, and as large as
  // the window, so that when brought to front they cover the whole editor; both start hidden.
  TForm* v = marco_.Ventana();
  PanelPuentes = Create<TPanel>(v, "PanelPuentes", {0, 0, 1001, 649});
  PanelPuentes->SetColor(clWhite);
  const char* textos[] = {
      "El valor de la pérdida lineal de un puente térmico (      W/m2K) se define como el flujo de calor por "
      "unidad "
      "de longitud de puente térmico y diferencia de temperatura (interior/exterior), ",
      " que hay que sumar a la pérdida de calor, calculada como si la superficie ocupada por el puente "
      "térmico fuera "
      "de muro en el que se encuentra (sin existencia de hetereogeneidades)",
      "La longitud del puente térmico es el contorno de la ventana (si existe caja de persiana no se "
      "considera el "
      "dintel)",
      "El valor f (fRsi) es el factor de temperatura de la superficie interior (adimensional)",
      "f = (Tpi - Te)/(20-Te)  = 1- 0.25 U",
      "Tpi - Temp. interior superficial mas baja    Te - Temp. exterior media mes enero;        U = Coef. "
      "global "
      "transferencia de calor puente térmico",
  };
  // Six captions 18 pixels apart end at y 98, above the images at 120.
  int y = 8;
  TLabel* primera = nullptr;
  for (const char* t : textos) {
    TLabel* rotulo = Rotulo(PanelPuentes, 12, y, t);
    if (primera == nullptr) primera = rotulo;
    y += 18;
  }
  // The Greek letter psi in the middle of the gap that the first caption leaves for it between
  // "(" and "W/m2K)", wherever the caption's font puts that gap.
  TLabel* psi = Rotulo(PanelPuentes, 0, 7, "ψ");
  psi->Font().SetStyle(fsBold);
  const std::string texto = primera->Caption();
  // One past "(": the width up to here is the gap's left edge, and the first non-blank after it,
  // the "W", marks the right edge.
  const size_t abre = texto.find("(") + 1;
  const size_t cierra = texto.find_first_not_of(' ', abre);
  const QFontMetrics medida(primera->Widget()->font());
  const auto ancho = [&](size_t n) {
    return medida.horizontalAdvance(QString::fromStdString(texto.substr(0, n)));
  };
  const int anchoPsi = QFontMetrics(psi->Widget()->font()).horizontalAdvance(QString::fromUtf8("ψ"));
  // The gap's midpoint less half the glyph's width: with edges at 200 and 240 pixels and a
  // 10-pixel psi, the left is caption left + 215.
  psi->SetLeft(primera->Left() + (ancho(abre) + ancho(cierra) - anchoPsi) / 2);
  ImageFachada = Create<TImage>(PanelPuentes, "ImageFachada", {12, 120, 230, 230});
  ImageVentana = Create<TImage>(PanelPuentes, "ImageVentana", {256, 120, 230, 230});
  ImagePilar = Create<TImage>(PanelPuentes, "ImagePilar", {500, 120, 230, 230});
  Image1 = Create<TImage>(PanelPuentes, "Image1", {744, 120, 230, 230});
  // Stretched proportionally, so pictures of any size fit the 230-pixel squares without
  // distortion.
  for (TImage* i : {ImageFachada, ImageVentana, ImagePilar, Image1}) {
    i->SetStretch(true);
    i->SetProportional(true);
  }
  ImagePuenteFija = Create<TImage>(PanelPuentes, "ImagePuenteFija", {744, 360, 230, 200});
  Rotulo(PanelPuentes, 180, 364, "ψ (W/mK)");
  Rotulo(PanelPuentes, 270, 364, "fRsi");
  // Rows 26 pixels apart from 384, so the last (ground floor, k = 6) is at 540, above the hide
  // button at 620.
  for (int k = 0; k < 7; ++k) {
    const int fila = 384 + 26 * k;
    Rotulo(PanelPuentes, 12, fila + 3, kPuentes[k].Rotulo);
    EPsi[k] = Create<TEdit>(PanelPuentes, kPuentes[k].Psi, {180, fila, 70, 21}, "0");
    EFi[k] = Create<TEdit>(PanelPuentes, kPuentes[k].Fi, {270, fila, 70, 21}, "0");
  }
  // A copy on the overlay of the page's pillar-existence group, kept in step both ways;
  // ShowBridgePanel shows it only in mode 4.
  RGDoble = Create<TRadioGroup>(PanelPuentes, "RGDoble", {380, 384, 200, 60}, "Puentes térmicos pilares");
  RGDoble->Items().Add("Con pilares");
  RGDoble->Items().Add("Sin pilares");
  RGDoble->Hide();
  BitBtn40 = Create<TBitBtn>(PanelPuentes, "BitBtn40", {896, 620, 105, 25}, "Ocultar");
  PanelPuentes->Hide();

  // Image13 gets its picture from CargaImagenes; the two U options stay hidden but are still set
  // from MarcaConstruccion on each show.
  PanelU = Create<TPanel>(v, "PanelU", {0, 0, 1001, 649});
  PanelU->SetColor(clWhite);
  Image13 = Create<TImage>(PanelU, "Image13", {8, 8, 985, 600});
  Image13->SetStretch(true);
  Image13->SetProportional(true);
  RBUreal = Create<TRadioButton>(PanelU, "RBUreal", {8, 620, 120, 17}, "U real");
  RBULider = Create<TRadioButton>(PanelU, "RBULider", {140, 620, 120, 17}, "U LIDER");
  RBUreal->SetChecked(true);
  RBUreal->Hide();
  RBULider->Hide();
  BBPanelu = Create<TBitBtn>(PanelU, "BBPanelu", {896, 620, 105, 25}, "Ocultar");
  PanelU->Hide();
}

void TPaginaGlobal::BindEvents() {
  // Each time the tab shows, TSGlobalesShow refreshes it from the active building.
  TSGlobales->OnShow = Bind(this, &TPaginaGlobal::TSGlobalesShow);
  CBUso->OnChange = Bind(this, &TPaginaGlobal::CBUsoChange);
  CBUsoT->OnChange = Bind(this, &TPaginaGlobal::CBUsoChange);
  CBTipologia->OnChange = Bind(this, &TPaginaGlobal::CBTipologiaChange);
  // Every typology edit recomputes the proposal on each keystroke and stores the checked values
  // when left.
  for (auto& fila : ETipologia) {
    for (TEdit* e : fila) {
      e->OnChange = Bind(this, &TPaginaGlobal::ENViviendasChange);
      e->OnExit = Bind(this, &TPaginaGlobal::ENViviendasExit);
    }
  }
  // Entering as well as leaving stores the volume and area, so the value in the edit is kept
  // whichever way focus moves.
  EVAcond->OnEnter = EVAcond->OnExit = Bind(this, &TPaginaGlobal::EVAcondExit);
  ESAcond->OnEnter = ESAcond->OnExit = Bind(this, &TPaginaGlobal::ESAcondExit);
  BBAceptarPuentes->OnClick = Bind(this, &TPaginaGlobal::BBAceptarPuentesClick);
  Enrenov->OnEnter = Enrenov->OnExit = Bind(this, &TPaginaGlobal::EnrenovExit);
  // All six controls store the bridge options; the fixed-values button is bound apart because it
  // also opens the coefficients overlay.
  for (TControl* c :
       std::initializer_list<TControl*>{RBPuentesTipicos, RBPuentesLider, RGForjados, RGPuentesPilar,
                                        RGPuentesVentanas, RGPuentesExistenciaPilares})
    c->OnClick = Bind(this, &TPaginaGlobal::RBPuentesTipicosClick);
  RBPuentesEspeciales->OnClick = Bind(this, &TPaginaGlobal::RBPuentesEspecialesClick);
  BBPuentes->OnClick = Bind(this, &TPaginaGlobal::BBPuentesClick);
  RGDoble->OnClick = Bind(this, &TPaginaGlobal::RGDobleClick);
  // Leaving any of the fourteen edits stores all fourteen.
  for (int k = 0; k < 7; ++k) EPsi[k]->OnExit = EFi[k]->OnExit = Bind(this, &TPaginaGlobal::EFIFExit);
  BitBtn40->OnClick = Bind(this, &TPaginaGlobal::BitBtn40Click);
  RBEstimados->OnClick = RBFacilitados->OnClick = Bind(this, &TPaginaGlobal::RBEstimadosClick);
  for (TEdit* e : ELP) e->OnEnter = e->OnExit = Bind(this, &TPaginaGlobal::ELPNEnter);
  EForjado->OnEnter = EForjado->OnExit = Bind(this, &TPaginaGlobal::EForjadoEnter);
  EAnchuraPilar->OnEnter = EAnchuraPilar->OnExit = Bind(this, &TPaginaGlobal::EForjadoEnter);
  RGClaseHigro->OnClick = Bind(this, &TPaginaGlobal::RGClaseHigroClick);
  BBPanelu->OnClick = Bind(this, &TPaginaGlobal::BBPaneluClick);
  RBUreal->OnClick = Bind(this, &TPaginaGlobal::RBUrealClick);
  RBULider->OnClick = Bind(this, &TPaginaGlobal::RBULiderClick);
  // Help.
  SpeedButton1->OnClick = [this](TObject* s) { marco_.SpeedButton1Click(s); };
  BitBtn20->OnClick = [this](TObject* s) { marco_.BitBtn20Click(s); };
  struct Mensaje {
    TBitBtn* Boton;
    MensajeAyuda Cual;
  };
  for (const Mensaje& m :
       {Mensaje{BitBtn60, MensajeAyuda::SuperficieMinima}, Mensaje{BitBtn5, MensajeAyuda::CaudalRenovaciones},
        Mensaje{BitBtn59, MensajeAyuda::VolumenTotal}, Mensaje{BitBtn1, MensajeAyuda::SueloHabitable},
        Mensaje{BitBtn6, MensajeAyuda::LongitudPilares}, Mensaje{BitBtn7, MensajeAyuda::ClaseHigrometria}}) {
    const MensajeAyuda cual = m.Cual;
    // The kind is copied into the lambda, so each button keeps its own message after the loop.
    m.Boton->OnClick = [this, cual](TObject*) { marco_.ShowMensajeAyuda(cual); };
  }
}

void TPaginaGlobal::EligeComboUso(bool terciario) {
  // Only records the choice and swaps the visible combo; the stored kind is not touched.
  usoTerciario_ = terciario;
  CBUsoT->SetVisible(terciario);
  CBUso->SetVisible(!terciario);
}

// Only the U picture is loaded here; the bridge pictures are loaded each time the overlay is
// shown.
void TPaginaGlobal::CargaImagenes() { CargaImagenPrograma(Image13, "\\bmp\\U.bmp"); }

std::vector<TControl*> TPaginaGlobal::PanelesColor() const {
  // The frame recolours these with its scheme; all six typology groups are added, hidden or not.
  std::vector<TControl*> paneles = {PPeqTerciario,     PResidencial, GBTipoEdificio, BDGeneralesVA,
                                    GBPuentesTermicos, Prenovh,      PanelHS3,       PPropRenov};
  for (TGroupBox* g : GBTipo) paneles.push_back(g);
  return paneles;
}

std::vector<PaginaEdificio::Superpuesto> TPaginaGlobal::Superpuestos() const {
  // Both overlays, each with an empty second member.
  return {{PanelPuentes, {}}, {PanelU, {}}};
}

// ---- the page as the frame sees it ------------------------------------------------------------

void TPaginaGlobal::Show() {
  // First, because it sets the use combo from the stored kind, which ShowDwellingTypologies then
  // writes back into the building; in the other order a combo left from another building would
  // overwrite the kind.
  ShowBridgeAndUOptions();
  ShowDwellingTypologies();
  ShowPillarLengths();
  // Back from an overlay, a small tertiary building finds its zone list where it left it.
  if (!EsResidencial(marco_.Activo()->GetDatosGenerales().Tipologia) && PPeqTerciario->Visible())
    marco_.MuestraListaRecintos();
}

void TPaginaGlobal::Store() {
  // Facilitated lengths are read from their edits; estimated ones are zeroed.
  StorePillarLengths();
  // The rate before the typologies, whose store shows the rate again.
  StoreAirChanges();
  // Reads the typology edits through the checker and shows them again.
  StoreDwellingTypologies();
  StoreVolumeAndArea();
  StoreSlabAndPillarWidth();
  // The coefficients' panel leaves the toolbar in reach: a value typed there last is kept too.
  if (PanelPuentes->Visible()) StoreBridgeCoefficients();
  // A zone-list cell typed and not yet left is part of what the user sees on this page.
  if (!EsResidencial(marco_.Activo()->GetDatosGenerales().Tipologia)) marco_.Recintos()->StorePending();
}

void TPaginaGlobal::MuestraPanelesUso(bool residencial, bool muestraLista) {
  // The tertiary zone list belongs to the frame, so hiding it for a residential building is also
  // the frame's job.
  PResidencial->SetVisible(residencial);
  PPeqTerciario->SetVisible(!residencial);
  if (residencial) {
    marco_.OcultaListaRecintos();
  } else if (muestraLista) {
    marco_.MuestraListaRecintos();
  }
}

void TPaginaGlobal::TSGlobalesShow(TObject*) {
  // Unlike Show, the tertiary branch sets the hygrometry here itself, since only
  // ShowDwellingTypologies does it otherwise.
  ShowBridgeAndUOptions();
  Edificio* e = marco_.Activo();
  if (EsResidencial(e->GetDatosGenerales().Tipologia)) {
    ShowDwellingTypologies();
    MuestraPanelesUso(true, false);
  } else {
    {
      // Setting the index would otherwise run RGClaseHigroClick and store the value just read.
      Rellenando guarda(rellenando_);
      RGClaseHigro->SetItemIndex(e->GetConstruccion().Higrometria);
    }
    marco_.Recintos()->FillZoneColumns(1);
    MuestraPanelesUso(false, true);
    // A fresh show starts the tertiary list's editing at its first row.
    marco_.Recintos()->EditedZoneRow = 0;
  }
  ShowPillarLengths();
}

// ---- use, dwellings and air changes -----------------------------------------------------------

// A residential building is calculated and saved with one zone: a building of several zones
// (made while its use was tertiary) that becomes residential keeps its first zone, with the
// openings of the others, once the user agrees; otherwise its use stays as it was.
bool TPaginaGlobal::AceptaUnaSolaZona(Edificio* e) {
  const int zonas = e->GetNumRecintos();
  // None or one zone needs no question.
  if (zonas < 2) return true;
  const std::string texto =
      "El edificio tiene " + std::to_string(zonas) +
      " zonas, pero un edificio de viviendas se calcula y se guarda con una sola. Se conservará la "
      "primera, \"" +
      e->GetRecinto(0)->Nombre +
      "\", y se borrarán las demás (sus huecos pasarán a la primera).\n\n¿Desea continuar?";
  // Any answer other than yes leaves the zones untouched and the caller restores the combo.
  if (MessageBox(texto, "Confirmar", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  // A typed cell of the current tertiary list is stored first, so it is part of the zones before
  // they are merged.
  if (!EsResidencial(e->GetDatosGenerales().Tipologia)) marco_.Recintos()->StorePending();
  ConservaSoloPrimerRecinto(*e);
  // The list's rows and a cell being edited belonged to the zones that went.
  marco_.Recintos()->EditedZoneRow = -1;
  marco_.Recintos()->FillZoneColumns(1);
  return true;
}

void TPaginaGlobal::CBUsoChange(TObject*) {
  // A combo with no choice leaves the building as it is.
  const int uso = ComboUso()->ItemIndex();
  if (uso < 0) return;
  Edificio* e = marco_.Activo();
  // A copy taken before the change, so a refusal can restore the combo from the kind still stored.
  DatosGenerales datos = e->GetDatosGenerales();
  // For example, choosing index 1 on a three-zone tertiary building asks first, and changes
  // nothing if the user declines.
  if (EsResidencial(std::to_string(uso)) && !AceptaUnaSolaZona(e)) {
    ComboUso()->SetItemIndex(Entero(datos.Tipologia));  // the use stays as it was
    return;
  }
  datos.Tipologia = std::to_string(uso);
  e->SetDatosGenerales(datos);
  if (EsResidencial(datos.Tipologia)) {
    ShowDwellingTypologies();
    MuestraPanelesUso(true, false);
  } else {
    marco_.Recintos()->FillZoneColumns(1);
    MuestraPanelesUso(false, true);
  }
}

bool TPaginaGlobal::LeeTipologia(int t, TipologiaVivienda& tip, bool conComprobacion) {
  // Only the edits whose text was changed are read (CampoValor.h): the others keep the values
  // they show, such as a kitchen of 7,25 m2 shown as 7,3.
  int* cuentas[5] = {&tip.NumViviendas, &tip.NumDormitoriosDobles, &tip.NumDormitoriosSimples,
                     &tip.NumSalasEstar, &tip.NumBanos};
  // A snapshot, so a failed read can undo the counts it already wrote.
  TipologiaVivienda leida = tip;
  for (int c = 0; c < 5; ++c) {
    TEdit* e = ETipologia[t][c];
    if (!e->Changed()) continue;
    if (conComprobacion) {
      // With checking, AlmacenaEntero decides what is stored under the column's keyword.
      AlmacenaEntero(e, kColumnas[c].Clave, *cuentas[c]);
    } else if (!TryStrToInt(e->Text(), *cuentas[c])) {
      // With counts typed "2", "3" and "x", the first two were already written into tip; restoring
      // the snapshot leaves all five as before.
      tip = leida;  // a count being typed that is no whole number yet: nothing is read
      return false;
    }
  }
  TEdit* cocina = ETipologia[t][5];
  if (conComprobacion) {
    // The kitchen edit goes to the checker whether changed or not; the unchecked path reads it
    // only when changed.
    Almacena(cocina, kColumnas[5].Clave, tip.SuperficieCocinas);
  } else if (cocina->Changed()) {
    tip.SuperficieCocinas = TFunBas::ParseReal(cocina->Text());
  }
  return true;
}

void TPaginaGlobal::ShowDwellingTypologies() {
  // The values written below must not count as typing, or ENViviendasChange would recompute after
  // every edit filled.
  Rellenando guarda(rellenando_);
  Edificio* e = marco_.Activo();
  RGClaseHigro->SetItemIndex(e->GetConstruccion().Higrometria);
  DatosGenerales datos = e->GetDatosGenerales();
  // A use combo without a choice (a kind the work mode does not offer) keeps the kind held.
  if (ComboUso()->ItemIndex() >= 0) {
    datos.Tipologia = std::to_string(ComboUso()->ItemIndex());
    e->SetDatosGenerales(datos);
  }
  if (EsResidencial(datos.Tipologia)) {
    Ventilacion v = e->GetVentilacion();
    const bool bloque = datos.Tipologia == "1";
    // A single-family building has one typology of one dwelling, whatever was stored; its
    // dwelling-count edit is hidden below.
    if (!bloque) {
      CBTipologia->SetItemIndex(0);
      v.UltimaTipologia = 0;
      v.Tipologia1.NumViviendas = 1;
    } else {
      CBTipologia->SetItemIndex(v.UltimaTipologia);
    }
    for (TControl* c : std::initializer_list<TControl*>{CBTipologia, Label155, Label108, ETipologia[0][0]})
      c->SetVisible(bloque);
    e->SetVentilacion(v);
    // Reads the ventilation back after storing it, so what follows shows what the building holds.
    v = e->GetVentilacion();
    for (int t = 0; t < 6; ++t) {
      TipologiaVivienda& tip = v.Tipologia(t + 1);
      // Typologies past the last one in use are reset to the unused values and their edits are
      // left as they were.
      if (t > v.UltimaTipologia) {
        tip = kTipologiaSinUso;
        continue;
      }
      const int cuentas[5] = {tip.NumViviendas, tip.NumDormitoriosDobles, tip.NumDormitoriosSimples,
                              tip.NumSalasEstar, tip.NumBanos};
      for (int c = 0; c < 5; ++c) MuestraValor(ETipologia[t][c], cuentas[c], std::to_string(cuentas[c]));
      MuestraValor(ETipologia[t][5], tip.SuperficieCocinas, Fijo(tip.SuperficieCocinas, 1));
    }
    MuestraValor(Enrenov, v.RenovacionesHora, Fijo(v.RenovacionesHora, 2));
    e->SetVentilacion(v);
    // The proposal comes from the values just stored, so it matches the edits.
    LabelRenov->SetCaption(Fijo(ComputeAirChangesHS3(), 2));
    // With UltimaTipologia 2, groups B and C show and D to F are hidden; A is always visible.
    if (v.UltimaTipologia >= 0 && v.UltimaTipologia <= 5)
      for (int t = 1; t < 6; ++t) GBTipo[t]->SetVisible(t <= v.UltimaTipologia);
  }
  marco_.ApplyColourScheme(Form1->EsquemaColor);
}

float TPaginaGlobal::ComputeAirChangesHS3() {
  const Edificio* e = marco_.Activo();
  // Takes zone 0's volume: a residential building keeps a single zone (AceptaUnaSolaZona).
  return CalcRenovacionesHS3(e->GetVentilacion(), e->GetDatosGenerales().Tipologia,
                             e->GetRecinto(0)->Volumen);
}

void TPaginaGlobal::RecomputeAirChanges() {
  Edificio* e = marco_.Activo();
  Ventilacion v = e->GetVentilacion();
  // Stops at the last typology in use, at most the sixth.
  for (int t = 0; t < 6 && t <= v.UltimaTipologia; ++t) {
    // Reads unchecked texts so the proposal follows typing; the first count that is no whole
    // number stops the read, and "-" replaces the proposal without storing anything.
    if (!LeeTipologia(t, v.Tipologia(t + 1), false)) {
      LabelRenov->SetCaption("-");
      return;
    }
  }
  // The counts read so far are stored on every keystroke, not only when the edit is left.
  e->SetVentilacion(v);
  LabelRenov->SetCaption(Fijo(ComputeAirChangesHS3(), 2));
}

void TPaginaGlobal::ENViviendasChange(TObject*) {
  if (rellenando_ > 0) return;
  RecomputeAirChanges();
}

void TPaginaGlobal::StoreDwellingTypologies() {
  Edificio* e = marco_.Activo();
  Ventilacion v = e->GetVentilacion();
  {
    Rellenando guarda(rellenando_);  // the checked texts written back are no typing
    // Each typology is read from its own column of edits into its own Tipologia(t + 1).
    for (int t = 0; t < 6 && t <= v.UltimaTipologia; ++t) LeeTipologia(t, v.Tipologia(t + 1), true);
  }
  e->SetVentilacion(v);
  // Shows the stored values again, replacing the user's text with what the checker kept.
  ShowDwellingTypologies();
}

void TPaginaGlobal::ENViviendasExit(TObject*) {
  if (rellenando_ > 0) return;
  StoreDwellingTypologies();
}

void TPaginaGlobal::CBTipologiaChange(TObject*) {
  // The index is the last typology in use (0 to 5), so index 2 means three typologies.
  const int n = CBTipologia->ItemIndex();
  if (n < 0) return;
  Edificio* e = marco_.Activo();
  Ventilacion v = e->GetVentilacion();
  v.UltimaTipologia = n;
  // k = 1..5 covers typologies 2 to 6; with n = 2, typologies 2 and 3 get at least one dwelling
  // and 4 to 6 are set to none.
  for (int k = 1; k <= 5; ++k) {
    TipologiaVivienda& tip = v.Tipologia(k + 1);
    if (n >= k && tip.NumViviendas == 0) tip.NumViviendas = 1;
    if (n < k) tip.NumViviendas = 0;
  }
  e->SetVentilacion(v);
  ShowDwellingTypologies();
}

void TPaginaGlobal::StoreVolumeAndArea() {
  Edificio* e = marco_.Activo();
  // The edits are checked (when typed) whatever the use; a residential building stores them.
  float volumen = e->GetRecinto(0)->Volumen, superficie = e->GetRecinto(0)->Superficie;
  {
    Rellenando guarda(rellenando_);
    Almacena(EVAcond, "Volumen", volumen);
    Almacena(ESAcond, "Area", superficie);
  }
  // A string comparison: "0" and "1" are less than "2" and "2" is not, so only residential
  // buildings write zone 0.
  if (e->GetDatosGenerales().Tipologia < "2") {
    Recinto* r = e->GetRecinto(0);
    r->Volumen = volumen;
    r->Superficie = superficie;
  }
}

void TPaginaGlobal::EVAcondExit(TObject*) {
  if (rellenando_ > 0) return;
  StoreVolumeAndArea();
  // The volume feeds the HS3 proposal; the area does not, so only leaving the volume refreshes the
  // label.
  if (marco_.Activo()->GetDatosGenerales().Tipologia < "2")
    LabelRenov->SetCaption(Fijo(ComputeAirChangesHS3(), 2));
}

void TPaginaGlobal::ESAcondExit(TObject*) {
  if (rellenando_ > 0) return;
  StoreVolumeAndArea();
}

void TPaginaGlobal::BBAceptarPuentesClick(TObject*) {
  Edificio* e = marco_.Activo();
  Ventilacion v = e->GetVentilacion();
  // Recomputed before reading the label, so the accepted rate is the current proposal rather than
  // a "-" left from typing.
  LabelRenov->SetCaption(Fijo(ComputeAirChangesHS3(), 2));
  // The label text goes through the same "Renov" check as a typed rate, and its result is parsed
  // and shown.
  const std::string aceptado = TFunBas::CheckValue(LabelRenov->Caption(), "Renov");
  v.RenovacionesHora = TFunBas::ParseReal(aceptado);
  // Marks the stored rate as the HS3 proposal; StoreAirChanges sets "No" when the user types a
  // rate.
  v.CalcularRenovHS3 = "Si";
  {
    Rellenando guarda(rellenando_);
    MuestraValor(Enrenov, v.RenovacionesHora, aceptado);
  }
  e->SetVentilacion(v);
}

// A rate the user types is the user's own: it is stored as typed and no longer marked as the HS3
// proposal. Entering and leaving the edit, by the keyboard or with a click, changes neither.
void TPaginaGlobal::EnrenovExit(TObject*) {
  // Runs on both entering and leaving, so a value typed and then left is stored whichever way
  // focus moves.
  if (rellenando_ > 0) return;
  StoreAirChanges();
}

void TPaginaGlobal::StoreAirChanges() {
  // A rate the page never showed (a small tertiary building's page has none) is not the user's.
  if (!Enrenov->HasShownValue()) return;
  Edificio* e = marco_.Activo();
  Ventilacion v = e->GetVentilacion();
  {
    Rellenando guarda(rellenando_);
    // When Almacena reports false, nothing is written and the HS3 mark stays as it was.
    if (!Almacena(Enrenov, "Renov", v.RenovacionesHora)) return;
  }
  v.CalcularRenovHS3 = "No";
  e->SetVentilacion(v);
}

// ---- thermal bridges --------------------------------------------------------------------------

void TPaginaGlobal::ShowBridgeAndUOptions() {
  Rellenando guarda(rellenando_);
  Edificio* e = marco_.Activo();
  const DatosGenerales datos = e->GetDatosGenerales();
  const Construccion c = e->GetConstruccion();
  MuestraValor(EForjado, c.EspesorForjado, Fijo(c.EspesorForjado, 2));
  MuestraValor(EAnchuraPilar, c.AnchuraPilar, Fijo(c.AnchuraPilar, 2));
  // While false, StoreBridgeOptions ignores the clicks that checking buttons and setting items
  // below would fire.
  marco_.BridgeOptionsReady = false;
  const int m = c.ModoPuentes;
  // Modes 0 to 3 are typical construction with the slab encounter as the item; 4 is fixed values
  // and 5 is LIDER defaults, both showing item 0.
  if (m <= 3) {
    RBPuentesTipicos->SetChecked(true);
    RGForjados->SetItemIndex(m);
  } else if (m == 4) {
    RBPuentesEspeciales->SetChecked(true);
    RGForjados->SetItemIndex(0);
  } else if (m == 5) {
    RBPuentesLider->SetChecked(true);
    RGForjados->SetItemIndex(0);
  }
  RGPuentesPilar->SetItemIndex(c.PuentesPilares);
  RGPuentesVentanas->SetItemIndex(c.PuentesVentanas);
  const bool valores = m > 3;
  RGForjados->SetVisible(!valores);
  RGPuentesPilar->SetVisible(!valores);
  // In modes 4 and 5 the slab and pillar groups hide and the jamb group drops to 136, beside the
  // existence group.
  RGPuentesVentanas->SetTop(valores ? 136 : 48);
  BitBtn20->SetTop(valores ? 152 : 64);
  RGPuentesExistenciaPilares->SetVisible(m == 4 || m == 5);
  RGPuentesExistenciaPilares->SetItemIndex(c.ExistenPilares);
  // Pillars count when, in modes 4 or 5, the existence group says "Con pilares", or when, in
  // typical mode, a pillar type 0 to 2 is chosen. For example, typical mode with item 3 ("Sin
  // pilares") hides the lengths group.
  const bool conPilares =
      (RGPuentesExistenciaPilares->Visible() && RGPuentesExistenciaPilares->ItemIndex() == 0) ||
      (RBPuentesTipicos->Checked() && RGPuentesPilar->ItemIndex() >= 0 && RGPuentesPilar->ItemIndex() <= 2);
  GBLongPilares->SetVisible(conPilares);
  if (c.MarcaConstruccion == "Si") {
    RBUreal->SetChecked(true);
  } else {
    RBULider->SetChecked(true);
  }
  const int tipologia = Entero(datos.Tipologia);
  // Sets the combo to the stored kind before ShowDwellingTypologies reads it back.
  ComboUso()->SetItemIndex(tipologia);
  if (datos.Tipologia < "2") {
    const Recinto* r = e->GetRecinto(0);
    MuestraValor(EVAcond, r->Volumen, Fijo(r->Volumen, 1));
    MuestraValor(ESAcond, r->Superficie, Fijo(r->Superficie, 1));
  }
  // Any store of the options closes the coefficients overlay; the handlers that need it open it
  // again afterwards.
  PanelPuentes->Hide();
  marco_.BridgeOptionsReady = true;
  marco_.ApplyColourScheme(Form1->EsquemaColor);
}

void TPaginaGlobal::StoreBridgeOptions() {
  // Returns during a show, whether it is the page's own guard or the frame's not-ready flag that
  // is set.
  if (!marco_.BridgeOptionsReady || rellenando_ > 0) return;
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  if (RBPuentesTipicos->Checked()) {
    c.ModoPuentes = RGForjados->ItemIndex();
    // Continuous insulation fixes the pillar type at 1 and the jamb type at 1, with pillars
    // present, whatever the two groups show.
    if (c.ModoPuentes == 2) {
      c.PuentesPilares = 1;
      c.PuentesVentanas = 1;
      c.ExistenPilares = 0;
    } else {
      c.PuentesPilares = RGPuentesPilar->ItemIndex();
      c.PuentesVentanas = RGPuentesVentanas->ItemIndex();
      // Pillar item 3 means no pillars: ExistenPilares becomes 1.
      c.ExistenPilares = c.PuentesPilares == 3 ? 1 : 0;
    }
  } else if (RBPuentesEspeciales->Checked() || RBPuentesLider->Checked()) {
    c.ModoPuentes = RBPuentesEspeciales->Checked() ? 4 : 5;
    // Item 0, "Con pilares", stores 0; anything else stores 1.
    c.ExistenPilares = RGPuentesExistenciaPilares->ItemIndex() == 0 ? 0 : 1;
    c.PuentesVentanas = RGPuentesVentanas->ItemIndex();
  }
  e->SetConstruccion(c);
  // Defaults are set from the options just stored, then the page shows them, closing the overlay
  // (ShowBridgeAndUOptions).
  TFunBas::SetPuentesTermicosDefecto(e);
  ShowBridgeAndUOptions();
}

void TPaginaGlobal::RBPuentesTipicosClick(TObject*) { StoreBridgeOptions(); }

void TPaginaGlobal::RBPuentesEspecialesClick(TObject*) {
  if (rellenando_ > 0) return;
  {
    Rellenando guarda(rellenando_);
    // Syncs the overlay's copy of the existence group without firing RGDobleClick.
    RGDoble->SetItemIndex(RGPuentesExistenciaPilares->ItemIndex());
  }
  RGDoble->Show();
  // Stores mode 4 before opening the overlay, because the store's show closes it.
  StoreBridgeOptions();
  PanelPuentes->Show();
  PanelPuentes->BringToFront();
  ShowBridgePanel();
  // The zone list would otherwise show through the overlay.
  marco_.OcultaListaRecintos();
}

void TPaginaGlobal::BBPuentesClick(TObject*) {
  {
    Rellenando guarda(rellenando_);
    RGDoble->SetItemIndex(RGPuentesExistenciaPilares->ItemIndex());
  }
  PanelPuentes->Show();
  PanelPuentes->BringToFront();
  ShowBridgePanel();
  marco_.OcultaListaRecintos();
}

// Skips the index set in ShowBridgePanel and the button handlers, which already hold the guard.
void TPaginaGlobal::RGDobleClick(TObject*) {
  if (rellenando_ > 0) return;
  // The page's existence group stores the options as a click on it does.
  RGPuentesExistenciaPilares->SetItemIndex(RGDoble->ItemIndex());
  // The store fired by the line above closes the overlay, so it is shown again with the new
  // coefficients.
  PanelPuentes->Show();
  PanelPuentes->BringToFront();
  ShowBridgePanel();
  marco_.OcultaListaRecintos();
}

void TPaginaGlobal::ShowBridgePanel() {
  // The values shown must not fire EFIFExit's store.
  Rellenando guarda(rellenando_);
  // Visible by default; the branches below hide it when the building has no pillars.
  ImagePilar->Show();
  const Construccion c = marco_.Activo()->GetConstruccion();
  for (int k = 0; k < 7; ++k) {
    MuestraValor(EPsi[k], c.*kPuentes[k].CampoPsi, General(c.*kPuentes[k].CampoPsi));
    MuestraValor(EFi[k], c.*kPuentes[k].CampoFi, General(c.*kPuentes[k].CampoFi));
  }
  // Hidden for every mode but 4, which shows it again at the end of its branch.
  RGDoble->Hide();
  const int m = c.ModoPuentes;
  auto carga = [](TImage* imagen, const char* ruta) { CargaImagenPrograma(imagen, ruta); };
  // Slab types 0 and 1 pick the facade picture by their index; the jamb and pillar pictures are
  // chosen by their stored type, and pillar type 3 hides the pillar picture.
  if (m == 0 || m == 1) {
    carga(ImageFachada, m == 0 ? "\\bmp\\FrenteForjadoNoAislado.bmp" : "\\bmp\\FrenteForjadoAislado.bmp");
    static const char* const kVentanas[3] = {"\\bmp\\VentanaSinAislFachada.bmp",
                                             "\\bmp\\VentanaAislContinuoMarco.bmp",
                                             "\\bmp\\VentanaNoAislContinuoMarco.bmp"};
    if (c.PuentesVentanas >= 0 && c.PuentesVentanas <= 2) carga(ImageVentana, kVentanas[c.PuentesVentanas]);
    static const char* const kPilares[3] = {"\\bmp\\PilarNoAislado.bmp", "\\bmp\\PilarAisladoExterior.bmp",
                                            "\\bmp\\PilarAisladoInterior.bmp"};
    if (c.PuentesPilares >= 0 && c.PuentesPilares <= 2) carga(ImagePilar, kPilares[c.PuentesPilares]);
    carga(Image1, "\\bmp\\PuenteTerrenoNormal.bmp");
    ImagePilar->SetVisible(c.PuentesPilares != 3);
  } else if (m == 2) {
    carga(ImageFachada, "\\bmp\\AislamientoContinuoFachada.bmp");
    carga(ImageVentana, "\\bmp\\VentanaAislContinuoMarco.bmp");
    carga(ImagePilar, "\\bmp\\PilarAisladoExterior.bmp");
    carga(Image1, "\\bmp\\PuenteTerrenoNormal.bmp");
    ImagePilar->SetVisible(c.ExistenPilares != 1);
  } else if (m == 4 || m == 5) {
    // Modes 4 and 5 use one picture set each, named by a shared prefix and the kind.
    const std::string prefijo = m == 4 ? "\\bmp\\Particular" : "\\bmp\\Lider";
    CargaImagenPrograma(ImageFachada, prefijo + "Fachada.bmp");
    CargaImagenPrograma(ImageVentana, prefijo + "Ventana.bmp");
    CargaImagenPrograma(ImagePilar, prefijo + "Pilar.bmp");
    CargaImagenPrograma(Image1, prefijo + "Terreno.bmp");
    ImagePilar->SetVisible(c.ExistenPilares != 1);
    if (m == 4) RGDoble->Show();
  }
  // The pillar coefficients row follows the pillar picture: no pillars, no row.
  EPsi[5]->SetVisible(ImagePilar->Visible());
  EFi[5]->SetVisible(ImagePilar->Visible());
  // Only mode 4 lets coefficients be typed; other modes show them read-only in silver.
  const bool editables = m == 4;
  for (int k = 0; k < 7; ++k) {
    for (TEdit* ed : {EPsi[k], EFi[k]}) {
      ed->SetReadOnly(!editables);
      ed->SetColor(editables ? clWhite : clSilver);
    }
  }
}

void TPaginaGlobal::EFIFExit(TObject*) {
  if (rellenando_ > 0) return;
  StoreBridgeCoefficients();
}

void TPaginaGlobal::StoreBridgeCoefficients() {
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  {
    Rellenando guarda(rellenando_);
    // Every edit is checked under the "Puente" keyword; stored fields are only replaced by what
    // the checker accepts.
    for (int k = 0; k < 7; ++k) Almacena(EPsi[k], "Puente", c.*kPuentes[k].CampoPsi);
    for (int k = 0; k < 7; ++k) Almacena(EFi[k], "Puente", c.*kPuentes[k].CampoFi);
  }
  e->SetConstruccion(c);
}

void TPaginaGlobal::BitBtn40Click(TObject*) {
  PanelPuentes->Hide();
  // The frame redraws the active page, which the overlay was covering.
  marco_.ShowActivePage();
}

// ---- pillars, slab, hygrometry ----------------------------------------------------------------

void TPaginaGlobal::ShowPillarLengths() {
  Rellenando guarda(rellenando_);
  const Construccion c = marco_.Activo()->GetConstruccion();
  // Any mode other than "Estimados" shows the six lengths with their stored values.
  const bool estimados = c.ModoLongitudPilares == "Estimados";
  if (estimados) {
    RBEstimados->SetChecked(true);
  } else {
    RBFacilitados->SetChecked(true);
  }
  for (int k = 0; k < 6; ++k) {
    LabelPilar[k]->SetVisible(!estimados);
    ELP[k]->SetVisible(!estimados);
    // Lengths are shown with two decimals, for example 12,50.
    if (!estimados) MuestraValor(ELP[k], c.LongitudPilares[k], Fijo(c.LongitudPilares[k], 2));
  }
  marco_.ApplyColourScheme(Form1->EsquemaColor);
}

void TPaginaGlobal::RBEstimadosClick(TObject*) {
  if (rellenando_ > 0) return;
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  // Bound to both radio buttons; the mode is read from RBEstimados alone, so the result is the
  // same whichever one was clicked.
  c.ModoLongitudPilares = RBEstimados->Checked() ? "Estimados" : "Facilitados";
  e->SetConstruccion(c);
  ShowPillarLengths();
}

void TPaginaGlobal::StorePillarLengths() {
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  if (c.ModoLongitudPilares == "Estimados") {
    // Estimated mode stores zero lengths; the estimate comes from elsewhere.
    for (float& l : c.LongitudPilares) l = 0;
  } else if (c.ModoLongitudPilares == "Facilitados") {
    Rellenando guarda(rellenando_);
    for (int k = 0; k < 6; ++k) Almacena(ELP[k], "Long", c.LongitudPilares[k]);
  }
  e->SetConstruccion(c);
}

void TPaginaGlobal::ELPNEnter(TObject*) {
  if (rellenando_ > 0) return;
  StorePillarLengths();
}

void TPaginaGlobal::StoreSlabAndPillarWidth() {
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  {
    Rellenando guarda(rellenando_);
    // Both edits share this handler, so leaving either stores both.
    Almacena(EForjado, "Forjado", c.EspesorForjado);
    Almacena(EAnchuraPilar, "AnchuraPilar", c.AnchuraPilar);
  }
  e->SetConstruccion(c);
}

void TPaginaGlobal::EForjadoEnter(TObject*) {
  if (rellenando_ > 0) return;
  StoreSlabAndPillarWidth();
}

void TPaginaGlobal::RGClaseHigroClick(TObject*) {
  if (rellenando_ > 0) return;
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  // The group's index, 0 to 2, is the stored class (see the items' order).
  c.Higrometria = RGClaseHigro->ItemIndex();
  e->SetConstruccion(c);
}

// ---- U panel ----------------------------------------------------------------------------------

void TPaginaGlobal::BBUClick(TObject*) {
  // Not bound in BindEvents; the overlay is hidden again by BBPaneluClick.
  PanelU->Show();
  PanelU->BringToFront();
}

void TPaginaGlobal::BBPaneluClick(TObject*) {
  PanelU->Hide();
  marco_.ShowActivePage();
}

void TPaginaGlobal::RBUrealClick(TObject*) {
  if (rellenando_ > 0) return;
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  // Checked means real U and stores "Si"; ShowBridgeAndUOptions reads it back the same way.
  c.MarcaConstruccion = RBUreal->Checked() ? "Si" : "No";
  e->SetConstruccion(c);
}

void TPaginaGlobal::RBULiderClick(TObject*) {
  if (rellenando_ > 0) return;
  Edificio* e = marco_.Activo();
  Construccion c = e->GetConstruccion();
  // The reverse test of RBUrealClick: LIDER checked stores "No".
  c.MarcaConstruccion = RBULider->Checked() ? "No" : "Si";
  e->SetConstruccion(c);
}
