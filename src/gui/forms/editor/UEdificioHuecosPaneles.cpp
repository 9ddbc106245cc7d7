// The overlays of the "Huecos" page: the setback shading chart, the obstacle panel with the zone
// of each opening, and the copy of properties between window groups. See UEdificioHuecos.h.
#include "core/editor/GruposHuecos.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Registros.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioHuecosComun.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/main/CampoValor.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"

using namespace huecos_pagina;

namespace {

// The chart's series: name, day of the year, colour and pen width.
struct SerieDia {
  const char* Nombre;
  int Dia;
  TColor Color;
  int Ancho;
};
const SerieDia kSeries[7] = {
    {"Diciembre", 356, clRed, 3},
    {"Enero-Noviembre", 21, clBlack, 3},
    {"Febrero-Octubre", 51, clGreen, 3},
    {"Marzo-Septiembre", 81, 8388863, 3},
    {"Abril-Agosto", 110, clGray, 3},
    {"Mayo-Julio", 141, clBlue, 4},
    {"Junio", 172, 16512, 3},
};
// Orientation codes of the chart's choices, in their order.
const char* const kOrientaRGO[6] = {"N", "E", "SE", "S", "SO", "O"};

// The obstacle edits by compass orientation, in the order of their store.
const char* const kEditsObstaculo[5] = {"O", "SO", "S", "SE", "E"};

const char* const kCopia[6][2] = {
    {"CBCristalCopia", "Tipo de cristal"},
    {"CBMarcoCopia", "Tipo de marco"},
    {"CBTipoModificadoresCopia", "Modificadores generales"},
    {"CBSombrasCopia", "Tipo Sombras fijas"},
    {"CBPermeabilidadCopia", "Permeabilidad"},
    {"CBCajaPersianasCopia", "Tipo Caja persinas"},
};

}  // namespace

// Builds the three overlays as children of the page's window. Each covers the same area, {0, 1,
// 1001, 649}, and is hidden once built. The click handlers below show one of them and bring it in
// front of the page.
void TPaginaHuecos::CreateOverlays() {
  TForm* v = marco_.Ventana();

  // Setback shading chart.
  PanelSombrasRetran = Create<TPanel>(v, "PanelSombrasRetran", {0, 1, 1001, 649});
  PanelSombrasRetran->SetColor(clWhite);
  Chart9 = Create<TChart>(PanelSombrasRetran, "Chart9", {8, 8, 840, 630});
  Chart9->SetColor(clWhite);
  Chart9->Title().Text().Clear();
  Chart9->Title().Text().Add("Porcentaje en sombra debido a alero y retranqueo");
  Chart9->Legend().SetVisible(true);
  Chart9->Legend().SetAlignment(laTop);
  Chart9->BottomAxis().Title().SetCaption("hora solar del dia");
  // The axis spans the hours 1 to 24 that DrawSetbackShading plots, one point per hour and series.
  Chart9->BottomAxis().SetMinMax(1, 24);
  Chart9->BottomAxis().SetAxisValuesFormat("#");
  Chart9->LeftAxis().Title().SetCaption("Porcentaje sombra (%)");
  Chart9->LeftAxis().SetAutomatic(true);
  // Series s is stored in SerieRetranqueo[s], so DrawSetbackShading can pair each kSeries day with
  // the line built for it just by position.
  for (int s = 0; s < 7; ++s) {
    TLineSeries* serie = Chart9->AddSeries<TLineSeries>(kSeries[s].Nombre);
    serie->SetTitle(kSeries[s].Nombre);
    serie->SetSeriesColor(kSeries[s].Color);
    serie->SetLinePenWidth(kSeries[s].Ancho);
    serie->Marks().SetVisible(false);
    SerieRetranqueo[s] = serie;
  }
  RGOrienta = Create<TRadioGroup>(PanelSombrasRetran, "RGOrienta", {858, 8, 136, 170}, "Orientación");
  for (const char* o : {"Norte", "Este", "SurEste", "Sur", "SurOeste", "Oeste"}) RGOrienta->Items().Add(o);
  // Item 3 is "Sur", which matches kOrientaRGO[3] = "S", so the chart first opens on the south
  // orientation.
  RGOrienta->SetItemIndex(3);
  BBOcultarPorcSombra =
      Create<TBitBtn>(PanelSombrasRetran, "BBOcultarPorcSombra", {876, 600, 105, 25}, "Ocultar");
  // The panel stays hidden until BBCalcularPorcSombraClick shows it.
  PanelSombrasRetran->Hide();

  // Obstacles and the zones of the openings.
  GBObstaculos = Create<TGroupBox>(v, "GBObstaculos", {0, 1, 1001, 649},
                                   "Sombras por obstáculos remotos o del propio edificio");
  GBObstaculos->SetColor(clWhite);
  GBObstaculos->Font().SetStyle(fsBold);
  ImagenObstaculo = Create<TImage>(GBObstaculos, "ImagenObstaculo", {144, 0, 737, 457});
  ImagenObstaculo->SetTransparent(true);
  Panel2 = Create<TPanel>(GBObstaculos, "Panel2", {190, 462, 280, 180});
  Image3 = Create<TImage>(Panel2, "Image3", {0, 0, 280, 180});
  Panel3 = Create<TPanel>(GBObstaculos, "Panel3", {480, 462, 280, 180});
  Image4 = Create<TImage>(Panel3, "Image4", {0, 0, 280, 180});
  Label38 = Rotulo(GBObstaculos, 200, 24, "Distancias en metros", "Label38");
  Label35 = Rotulo(GBObstaculos, 620, 36, "Nº Total", "Label35");
  ENVent = Create<TEdit>(GBObstaculos, "ENVent", {680, 32, 50, 21});
  ENVent->SetReadOnly(true);
  ENVent->SetColor(clSilver);
  ESVent = Create<TEdit>(GBObstaculos, "ESVent", {400, 138, 50, 21}, "3,00");
  // The ten edits are named "Eh" or "Ed" plus the orientation code (for example "EhSO"), created
  // at 0,0 and hidden. ShowObstaclePanel later places and shows only the pairs that the current
  // orientation uses.
  for (int k = 0; k < 5; ++k) {
    EhObstaculo[k] =
        Create<TEdit>(GBObstaculos, std::string("Eh") + kEditsObstaculo[k], {0, 0, 50, 21}, "0,00");
    EdObstaculo[k] =
        Create<TEdit>(GBObstaculos, std::string("Ed") + kEditsObstaculo[k], {0, 0, 50, 21}, "0,00");
    EhObstaculo[k]->Hide();
    EdObstaculo[k]->Hide();
  }
  Label248 = Rotulo(GBObstaculos, 392, 36, "Grupo", "Label248");
  EGrupoSeleccionado = Create<TEdit>(GBObstaculos, "EGrupoSeleccionado", {432, 32, 160, 21});
  EGrupoSeleccionado->SetReadOnly(true);
  EGrupoSeleccionado->SetColor(clSilver);
  // This hidden edit holds the code of the orientation on display. ColumnaPanel and StoreObstacles
  // read it back to find the column to work on.
  EOrientacion = Create<TEdit>(GBObstaculos, "EOrientacion", {0, 0, 40, 21});
  EOrientacion->Hide();
  BBObstaculos = Create<TBitBtn>(GBObstaculos, "BBObstaculos", {876, 610, 105, 25}, "Ocultar");
  Label74 = Rotulo(GBObstaculos, 16, 72, "Zonas Térmicas", "Label74");
  Label257 = Rotulo(GBObstaculos, 848, 16, "Orden Huecos", "Label257");
  Label75 = Rotulo(GBObstaculos, 848, 30, "(mas alto a mas bajo)", "Label75");
  // The windows are listed from highest to lowest, so a row index is not a position in the column.
  // GetSelectedOpeningPosition converts it.
  LVVentanas = Create<TListView>(GBObstaculos, "LVVentanas", {840, 48, 160, 329});
  LVVentanas->SetViewStyle(vsList);
  LVVentanas->SetRowSelect(true);
  LVVentanas->SetReadOnly(true);
  LVVentanas->SetHideSelection(false);
  LVVentanas->Font().SetStyle(fsBold);
  Label76 = Rotulo(GBObstaculos, 8, 386, "Click sobre la ventana para cambiarla de zona térmica", "Label76");
  // The label is created at x 8 and then moved to x 640, under the window list.
  Label76->SetLeft(640);
  BBCambiarTodos =
      Create<TBitBtn>(GBObstaculos, "BBCambiarTodos", {852, 408, 146, 25}, "Cambiar todos de zona");
  GBObstaculos->Hide();

  // Copy of properties.
  AsignarPropiedades = Create<TGroupBox>(v, "AsignarPropiedades", {0, 1, 1001, 649},
                                         "Grupos a los que se asignan las mismas propiedades");
  AsignarPropiedades->SetColor(clWhite);
  Label218 = Rotulo(AsignarPropiedades, 16, 28, "", "Label218");
  Label218->Font().SetStyle(fsBold);
  Label34 = Rotulo(AsignarPropiedades, 16, 50, "(Sólo aplicable a ventanas, no a puertas ni lucernarios)",
                   "Label34");
  // The check boxes stack 26 px apart from y 84, so box k sits at 84 + 26k and the sixth at 214.
  // All start checked, so every property is copied unless the user unticks it.
  for (int k = 0; k < 6; ++k) {
    CBCopia[k] =
        Create<TCheckBox>(AsignarPropiedades, kCopia[k][0], {24, 84 + 26 * k, 220, 21}, kCopia[k][1]);
    CBCopia[k]->SetChecked(true);
  }
  ListCopia = Create<TListView>(AsignarPropiedades, "ListCopia", {280, 84, 300, 420});
  ListCopia->SetViewStyle(vsList);
  // Each row's check box marks a destination group. Row k matches row k of LVHuecos.
  ListCopia->SetCheckboxes(true);
  ListCopia->SetReadOnly(true);
  CBGTodos = Create<TCheckBox>(AsignarPropiedades, "CBGTodos", {280, 512, 200, 21}, "Todos los grupos");
  BitBtnAplicarPropGrupos =
      Create<TBitBtn>(AsignarPropiedades, "BitBtnAplicarPropGrupos", {600, 480, 105, 25}, "Aplicar");
  BitBtnOcultarPropGrupos =
      Create<TBitBtn>(AsignarPropiedades, "BitBtnOcultarPropGrupos", {600, 512, 105, 25}, "Ocultar");
  AsignarPropiedades->Hide();
}

// ---- setback chart ----------------------------------------------------------------------------

void TPaginaHuecos::DrawSetbackShading() {
  // The chart is hidden while it is refilled and shown again at the end. Every series is cleared
  // first, so points from an earlier group or orientation do not pile up.
  Chart9->Hide();
  for (TLineSeries* s : SerieRetranqueo) s->Clear();
  Edificio* e = Activo();
  // Without a selected entry the chart draws group 1.
  int grupo = LVHuecos->ItemIndex() + 1;
  if (grupo < 1) grupo = 1;
  const int o = RGOrienta->ItemIndex();
  for (int s = 0; s < 7; ++s) {
    for (int h = 1; h <= 24; ++h) {
      float fraccion = 1;
      // If the orientation index is outside the six choices, or the group number is above the
      // building's group count, fraccion stays 1 and every series plots a flat 100%. The sun
      // angles and the string are output arguments that this chart does not use.
      if (o >= 0 && o < 6 && grupo <= e->GetNumHuecos()) {
        float altura = 0, azimut = 0, azimutFachada = 0;
        std::string sol;
        fraccion = TFunBas::CalcSombraRetranqueo(e, 0, h, kOrientaRGO[o], kSeries[s].Dia, altura, azimut,
                                                 azimutFachada, sol, grupo);
      }
      // Each series keeps its own colour, so the seven days stay apart.
      SerieRetranqueo[s]->AddXY(h, 100.0 * fraccion, "");
    }
  }
  Chart9->Show();
}

void TPaginaHuecos::BBCalcularPorcSombraClick(TObject*) {
  // Clicks that arrive while the page is being filled are ignored.
  if (rellenando_) return;
  PanelSombrasRetran->Show();
  PanelSombrasRetran->BringToFront();
  DrawSetbackShading();
}

void TPaginaHuecos::RGOrientaClick(TObject*) {
  // The chart is redrawn only while its panel is open. A change made while it is hidden takes
  // effect the next time the button draws it.
  if (rellenando_ || !PanelSombrasRetran->Visible()) return;
  DrawSetbackShading();
}

void TPaginaHuecos::BBOcultarPorcSombraClick(TObject*) { PanelSombrasRetran->Hide(); }

// ---- obstacles --------------------------------------------------------------------------------

ColumnaHuecos* TPaginaHuecos::ColumnaPanel() {
  // Returns the selected group's column for the orientation stored in EOrientacion. It returns
  // null when there is no group or the code has no panel.
  Huecos* g = Grupo();
  const PanelObstaculo* p = PanelDeOrientacion(EOrientacion->Text());
  if (g == nullptr || p == nullptr) return nullptr;
  return g->GetColumna(p->Columna);
}

void TPaginaHuecos::BBObstaculoClick(int fila) {
  if (rellenando_) return;
  Huecos* g = Grupo();
  const PanelObstaculo* p = PanelDeOrientacion(CodigoFila(fila));
  // The panel opens only when the group has at least one opening in that orientation's column.
  // With zero openings the click does nothing.
  if (g == nullptr || p == nullptr || g->GetColumna(p->Columna)->GetNumHuecos() == 0) return;
  GBObstaculos->Show();
  GBObstaculos->BringToFront();
  if (p->ConObstaculos) {
    // The image file names are built from the orientation code, so code "SE" loads
    // "\bmp\VentanaSE.bmp". Orientations without obstacles keep whatever images were loaded
    // before.
    CargaImagenPrograma(ImagenObstaculo, "\\bmp\\Ventana" + p->Codigo + ".bmp");
    CargaImagenPrograma(Image4, "\\bmp\\Vuelo" + p->Codigo + "4.bmp");
    CargaImagenPrograma(Image3, "\\bmp\\Patio" + p->Codigo + "4.bmp");
  }
  // GetSelectedGroupNumber is 1-based, and ShowObstaclePanel subtracts 1 to index the building's
  // groups.
  ShowObstaclePanel(p->Codigo, GetSelectedGroupNumber());
}

void TPaginaHuecos::ShowObstaclePanel(const std::string& codigo, int grupo) {
  // The guard is held for the whole method, so handlers that check rellenando_ ignore the text and
  // selection changes made here.
  Rellenando guarda(rellenando_);
  ImagenObstaculo->Show();
  Label38->Show();
  Edificio* e = Activo();
  EOrientacion->SetText(codigo);
  // Only non-residential buildings assign openings to thermal zones. For a residential building
  // the zone controls and the zone list are hidden.
  const bool terciario = !Residencial();
  for (TControl* c :
       std::initializer_list<TControl*>{Label74, Label257, Label75, Label76, BBCambiarTodos, LVVentanas})
    c->SetVisible(terciario);
  if (terciario) {
    TListView* zonas = marco_.Recintos()->LVRecintos;
    marco_.MuestraListaRecintos();
    marco_.HabilitaListaRecintos(true);
    zonas->SetColor(clWhite);
    zonas->BringToFront();
    ShowOpeningZones();
  } else {
    marco_.OcultaListaRecintos();
    // In the non-residential case the group name is written by ShowOpeningZones from the LVHuecos
    // selection. Here it comes straight from the building's group grupo - 1.
    EGrupoSeleccionado->SetText(e->GetHuecos(grupo - 1)->Nombre);
  }
  // All pairs are hidden first, so no edit left over from the previous orientation stays on
  // screen.
  for (int k = 0; k < 5; ++k) {
    EhObstaculo[k]->Hide();
    EdObstaculo[k]->Hide();
  }
  const PanelObstaculo* p = PanelDeOrientacion(codigo);
  Huecos* g = e->GetHuecos(grupo - 1);
  int n = 0;
  if (p != nullptr && p->ConObstaculos) {
    ColumnaHuecos& c = *g->GetColumna(p->Columna);
    // The separation is raised to the window height when displayed, and this writes to the model.
    // For example, Alto 1.5 with Separacion 1.0 leaves Separacion at 1.5.
    if (c.Separacion < g->Alto) c.Separacion = g->Alto;
    n = c.GetNumHuecos();
    ENVent->SetText(std::to_string(n));
    MuestraValor(ESVent, c.Separacion, Fijo(c.Separacion, 2));
    for (int k = 0; k < 5; ++k) {
      const EditObstaculo& par = p->Pares[static_cast<size_t>(k)];
      // A negative index marks an edit that this orientation does not use, so that pair stays
      // hidden.
      if (par.Indice < 0) continue;
      MuestraValor(EhObstaculo[k], c.AlturaObstaculo[par.Indice], Fijo(c.AlturaObstaculo[par.Indice], 2));
      MuestraValor(EdObstaculo[k], c.DistanciaObstaculo[par.Indice],
                   Fijo(c.DistanciaObstaculo[par.Indice], 2));
      EhObstaculo[k]->SetBounds(par.XAltura, par.YAltura, 50, 21);
      EdObstaculo[k]->SetBounds(par.XDistancia, par.YDistancia, 50, 21);
      EhObstaculo[k]->Show();
      EdObstaculo[k]->Show();
    }
    ESVent->SetBounds(p->XSeparacion, p->YSeparacion, 50, 21);
  }
  // The count and the separation are shown only when the column does not hold exactly one window.
  // When n is 0 they are shown here and then hidden by the block below.
  for (TControl* c : std::initializer_list<TControl*>{ENVent, ESVent, Label35}) c->SetVisible(n != 1);
  if (p == nullptr || !p->ConObstaculos) {
    for (TControl* c : std::initializer_list<TControl*>{ENVent, ESVent, Label35, ImagenObstaculo, Label38})
      c->Hide();
  }
}

// Writes the visible edits back into the column named by EOrientacion. It skips negative indices
// in the same way ShowObstaclePanel does.
void TPaginaHuecos::StoreObstacles() {
  Huecos* g = Grupo();
  const PanelObstaculo* p = PanelDeOrientacion(EOrientacion->Text());
  if (g == nullptr || p == nullptr || !p->ConObstaculos) return;
  ColumnaHuecos& c = *g->GetColumna(p->Columna);
  for (int k = 0; k < 5; ++k) {
    const int indice = p->Pares[static_cast<size_t>(k)].Indice;
    if (indice < 0) continue;  // an edit this orientation does not show
    Almacena(EhObstaculo[k], "Long", c.AlturaObstaculo[indice]);
    Almacena(EdObstaculo[k], "Long", c.DistanciaObstaculo[indice]);
  }
  // The separation is read into a local first, so the height check below tests the typed value
  // before the column is changed.
  float separacion = c.Separacion;
  Almacena(ESVent, "Long", separacion);
  // If the typed separation is below the window height, the edit is reset to the height text. For
  // example, Alto 1.2 and a typed 0.8 give "1.2" with two decimals. The value is then parsed back
  // from the edit, so the stored number matches what is shown.
  if (g->Alto > separacion) {
    ESVent->SetText(Fijo(g->Alto, 2));
    Application->MessageBox("Se pone como distancia mínima la altura de la ventana",
                            "Atención. Distancia entre ventanas menor que la altura de las mismas", MB_OK);
    separacion = TFunBas::ParseReal(ESVent->Text());
  }
  c.Separacion = separacion;
}

void TPaginaHuecos::EhOExit(TObject*) {
  // Leaving an edit stores only while the obstacle panel is open and the page is not being filled.
  if (rellenando_ || !GBObstaculos->Visible()) return;
  StoreObstacles();
}

void TPaginaHuecos::BBObstaculosClick(TObject*) {
  // Storing must come before hiding: once the panel is hidden, EhOExit no longer stores anything.
  StoreObstacles();
  GBObstaculos->Hide();
  ShowOpeningsPage();
}

// ---- zones of the openings --------------------------------------------------------------------

void TPaginaHuecos::ShowOpeningZones() {
  TListView* zonas = marco_.Recintos()->LVRecintos;
  zonas->SetEnabled(true);
  zonas->SetColor(clWhite);
  TListItem* grupo = LVHuecos->Selected();
  EGrupoSeleccionado->SetText(grupo != nullptr ? grupo->Caption() : "");
  LVVentanas->Items().Clear();
  // With no column the list stays empty, after the group caption has been written.
  ColumnaHuecos* c = ColumnaPanel();
  if (c == nullptr) return;
  for (const std::string& fila : FilasVentanas(*Activo(), *c)) LVVentanas->Items().Add()->SetCaption(fila);
}

// The list runs from highest to lowest while positions count from the bottom, so row s maps to
// position m - 1 - s. With 4 rows, row 0 is position 3. The result is -1 when no row is selected.
int TPaginaHuecos::GetSelectedOpeningPosition() {
  const int m = LVVentanas->Items().Count();
  const int s = LVVentanas->ItemIndex();
  return s < 0 ? -1 : m - 1 - s;
}

void TPaginaHuecos::AssignOpeningToZone() {
  const int p = GetSelectedOpeningPosition();
  ColumnaHuecos* c = ColumnaPanel();
  // A click beside the rows selects none: nothing to move.
  if (p < 0 || c == nullptr || p >= c->GetNumHuecos()) return;
  const int z = marco_.GetSelectedZoneIndex("Recinto");
  c->SetRecinto(p, Activo()->GetRecinto(z));
  // The list is rebuilt from the column after the change.
  ShowOpeningZones();
}

void TPaginaHuecos::LVVentanasClick(TObject*) {
  if (rellenando_) return;
  AssignOpeningToZone();
}

void TPaginaHuecos::BBCambiarTodosClick(TObject*) {
  if (rellenando_) return;
  const int z = marco_.GetSelectedZoneIndex("Recinto");
  ColumnaHuecos* c = ColumnaPanel();
  if (c == nullptr) return;
  // Every opening of the column gets the same zone, the one selected in the zone list.
  for (int i = 0; i < c->GetNumHuecos(); ++i) c->SetRecinto(i, Activo()->GetRecinto(z));
  ShowOpeningZones();
}

// ---- copy of properties -----------------------------------------------------------------------

void TPaginaHuecos::BitBtn3Click(TObject*) {
  if (rellenando_) return;
  // With fewer than two groups there is no destination, so the panel is closed and a warning is
  // shown.
  if (LVHuecos->Items().Count() < 2) {
    AsignarPropiedades->Hide();
    Application->MessageBox("Sólo existe 1 grupo, por lo tanto no se puede copiar propiedades a otros",
                            "Atención", MB_OK);
    return;
  }
  // The guard stops CBGTodosClick from reacting while the box is unticked and the list is
  // refilled.
  Rellenando guarda(rellenando_);
  marco_.OcultaListaRecintos();
  AsignarPropiedades->Show();
  AsignarPropiedades->BringToFront();
  CBGTodos->SetChecked(false);
  ListCopia->Items().Clear();
  for (int k = 0; k < LVHuecos->Items().Count(); ++k) {
    TListItem* origen = LVHuecos->Items()[k];
    TListItem* fila = ListCopia->Items().Add();
    // There is one row per LVHuecos row, so indexes line up with group numbers minus 1. A group
    // checked in LVHuecos appears ticked with an empty caption, and the others appear by name,
    // unticked.
    fila->SetCaption(origen->Checked() ? "" : origen->Caption());
    fila->SetChecked(origen->Checked());
  }
  TListItem* seleccionado = LVHuecos->Selected();
  Label218->SetCaption("Copiar las propiedades térmicas de los huecos grupo " +
                       (seleccionado != nullptr ? seleccionado->Caption() : std::string()) +
                       " a los grupos: ");
}

void TPaginaHuecos::BitBtnAplicarPropGruposClick(TObject*) {
  std::vector<bool> destinos;
  // destinos[k] is the tick of row k, which is the choice for group k.
  for (int k = 0; k < ListCopia->Items().Count(); ++k) destinos.push_back(ListCopia->Items()[k]->Checked());
  std::array<bool, kNumPropiedadesCopia> cuales{};
  for (int k = 0; k < kNumPropiedadesCopia; ++k) cuales[static_cast<size_t>(k)] = CBCopia[k]->Checked();
  // The source group is the selected one, converted to a 0-based index.
  AplicaCopia(*Activo(), GetSelectedGroupNumber() - 1, destinos, cuales);
  AsignarPropiedades->Hide();
  marco_.ShowActivePage();
}

void TPaginaHuecos::BitBtnOcultarPropGruposClick(TObject*) {
  AsignarPropiedades->Hide();
  marco_.ShowActivePage();
}

void TPaginaHuecos::CBGTodosClick(TObject*) {
  if (rellenando_) return;
  // This only ticks every row. Unticking CBGTodos leaves the rows as they are.
  for (int k = 0; k < ListCopia->Items().Count(); ++k) ListCopia->Items()[k]->SetChecked(true);
}
