// The "Huecos" page: controls, the show of the selected group, the group list and the stores of
// the group's values. The overlays are in UEdificioHuecosPaneles.cpp. See UEdificioHuecos.h.
#include "gui/forms/editor/UEdificioHuecos.h"

#include "core/editor/CatalogoHuecos.h"
#include "core/editor/GruposHuecos.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Registros.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioAyuda.h"
#include "gui/forms/editor/UEdificioHuecosComun.h"
#include "gui/forms/main/CampoValor.h"
#include "gui/forms/main/UForm1.h"

using namespace huecos_pagina;

namespace {

// The size edits: name, field, hint and their spot on the window and skylight sketches
// (the skylight sketch has no spot for the overhang distance and the setback, hidden there).
struct EditMedida {
  const char* Nombre;
  // Member the edit stands for, applied to the group: MuestraGrupo reads it with `g.*Campo` and
  // StoreOpeningDimensions writes it with `g->*Campo`. A row here and the matching pointer in the
  // local `medidas` arrays are all a size needs.
  float DatosHuecos::*Campo;
  const char* Pista;
  // Top-left corner of the 56×21 edit inside Panel7, laid over the sketch picture.
  int X, Y;
};
// In the order of their store: overhang distance, overhang length, height, width, setback.
const EditMedida kMedidas[5] = {
    {"EOB", &DatosHuecos::DistanciaAlero, "Distancia de la parte superior del hueco al alero o voladizo", 138,
     64},
    {"EOD", &DatosHuecos::LongitudAlero, "Longitud saliente del alero o voladizo", 230, 12},
    {"EAlto", &DatosHuecos::Alto, "Altura del hueco", 114, 98},
    {"EAncho", &DatosHuecos::Ancho, "Anchura del hueco", 52, 148},
    {"ERetranqueo", &DatosHuecos::Retranqueo,
     "Retranqueo de la parte exterior del hueco respecto a la superficie del edificio", 240, 186},
};

// The count rows: edit and button names, captions for windows/doors and for skylights.
struct FilaCuenta {
  const char* Edit;
  const char* Boton;
  // Component name of the row's label. Its caption comes from RotuloVentana or RotuloLucernario,
  // chosen by the group's kind in LayoutOpeningsByKind.
  const char* Rotulo;
  const char* RotuloVentana;
  const char* RotuloLucernario;
};
// One row per count, indexed like ENHueco, LabelFila and BBFila. Rows 0..5 run N, O, SO, S, SE, E,
// and row 6 is the horizontal count. ColumnaDeFila(f) gives the group's column for row f.
const FilaCuenta kFilasCuenta[TPaginaHuecos::kFilas] = {
    {"ENHUECON", "BB_N", "Label488", "Ventana N...", "Inclinada N..."},
    {"ENHUECOO", "BB_O", "Label487", "Ventana O...", "Inclinada O..."},
    {"ENHUECOSO", "BB_SO", "Label486", "Ventana SO..", "Inclinada SO.."},
    {"ENHUECOS", "BB_S", "Label485", "Ventana S...", "Inclinada S..."},
    {"ENHUECOSE", "BB_SE", "Label484", "Ventana SE..", "Inclinada SE.."},
    {"ENHUECOE", "BB_E", "Label483", "Ventana E...", "Inclinada E..."},
    {"ENHUECOH", "BB_Claraboya", "Label490", "Horizontal........", "Horizontal........"},
};

// The shutter-box choice shown for a stored one: outside 0..3 it is the typed value's.
int EleccionCaja(int eleccion) { return eleccion < 0 || eleccion > 3 ? 3 : eleccion; }

// Names of the five composition combos, one per glass family in FamiliasCristal order.
// CreateGroupControls fills CBComposicion[k] from FamiliasCristal()[k], so at least five families
// must exist.
const char* const kNombresComposicion[5] = {"CBcrsitalTipo", "CBcrsitalTipoD", "CBcrsitalTipoDB",
                                            "CBcrsitalTipoDBB", "CBcrsitalTipoDBBB"};

// The multipliers: edit, field, hint.
struct EditMultiplicador {
  const char* Nombre;
  // Multiplier member shown by MuestraGrupo and written by StoreModifiers under the "Var" quantity
  // keyword.
  float DatosHuecos::*Campo;
  const char* Pista;
};
// The order fixes the grid: entry k goes to column k%2 (summer, winter) and row k/2 (solar factor,
// U). So EVARFSV sits at (140,36) and EVARUI at (196,62).
const EditMultiplicador kMultiplicadores[4] = {
    {"EVARFSV", &DatosHuecos::MultFSVerano,
     "Factor multiplicador del factor solar en Verano, para tener en cuenta persianas,..."},
    {"EVARFSI", &DatosHuecos::MultFSInvierno,
     "Factor multiplicador del factor solar en Invierno, para tener en cuenta persianas,..."},
    {"EVARUV", &DatosHuecos::MultUVerano,
     "Factor multiplicador del coeficiente global de transmisión de calor del hueco en Verano para tener en "
     "cuenta persianas,...."},
    {"EVARUI", &DatosHuecos::MultUInvierno,
     "Factor multiplicador del coeficiente global de transmisión de calor del hueco en Invierno para tener "
     "en cuenta persianas,...."},
};

// Builds a pick-only combo filled with `items` in order, so each item's index equals its index in
// the caller's vector. The handlers read those indices as catalogue positions.
TComboBox* Lista(TWinControl* padre, const std::string& nombre, TBounds r,
                 const std::vector<std::string>& items) {
  TComboBox* c = Create<TComboBox>(padre, nombre, r);
  c->SetStyle(csDropDownList);
  for (const std::string& s : items) c->Items().Add(s);
  return c;
}

}  // namespace

TPaginaHuecos::TPaginaHuecos(TDefEdificio& marco, TTabSheet* hoja) : TSHuecos(hoja), marco_(marco) {
  // Controls, then overlays, then events: BindEvents sets handlers on overlay controls such as
  // RGOrienta, LVVentanas and the obstacle edits, so both creation steps come first.
  CreateControls();
  CreateOverlays();
  BindEvents();
  // The sketch of a window, and item 0 of both tree orders, from the start.
  CargaImagenPrograma(Image25, "\\bmp\\Ventana.bmp");
  CBVisualizacion->SetItemIndex(0);
  // The two tree-order combos share one spot on the window. ShowOpeningsPage shows only the one
  // that fits the building's kind, and BuildOpeningsTree reads that combo's ItemIndex.
  CBVisualizacionResidencial->SetItemIndex(0);
}

void TPaginaHuecos::CreateControls() {
  // White, borderless panel covering the tab. PanelesColor hands it to the frame's colour scheme.
  PVentanas = Create<TPanel>(TSHuecos, "PVentanas", {0, 0, 1001, 620});
  PVentanas->SetColor(clWhite);
  PVentanas->SetBevelOuter(bvNone);
  // The group box on the left first, then the counts, the tree and the group list to its right.
  CreateGroupControls();

  // Counts per orientation with the obstacle buttons.
  GBVentanasSombra = Create<TGroupBox>(PVentanas, "GBVentanasSombra", {574, 4, 240, 222}, "Nº Huecos Grupo");
  // Seven rows 27 pixels apart from y=22, so row 6 (the horizontal count) sits at y=184. Labels
  // sit 3 pixels lower to line up with the edits' text.
  for (int f = 0; f < kFilas; ++f) {
    const FilaCuenta& fila = kFilasCuenta[f];
    const int y = 22 + 27 * f;
    LabelFila[f] = Rotulo(GBVentanasSombra, 8, y + 3, fila.RotuloVentana, fila.Rotulo);
    // Each count starts at "0" until MuestraGrupo writes the column's count.
    ENHueco[f] = Create<TEdit>(GBVentanasSombra, fila.Edit, {98, y, 34, 21}, "0");
    ENHueco[f]->SetHint("Nº de huecos de este tipo en esa orientación");
    // The button is one pixel higher and two taller than its edit. Its caption and visibility are
    // set again by LayoutOpeningsByKind on every show.
    BBFila[f] = Create<TBitBtn>(GBVentanasSombra, fila.Boton, {136, y - 1, 98, 23}, "Asignar/Sombra");
  }

  Label369 = Rotulo(PVentanas, 578, 232, "Visualización árbol", "Label369");
  CBVisualizacion = Lista(PVentanas, "CBVisualizacion", {574, 250, 246, 21}, OrdenesArbol());
  CBVisualizacionResidencial =
      Lista(PVentanas, "CBVisualizacionResidencial", {574, 250, 246, 21}, OrdenesArbolResidencial());
  TreeView1 = Create<TTreeView>(PVentanas, "TreeView1", {578, 276, 236, 336});

  // The group concept's help at the top right of the counts, above the first row.
  BitBtn4 = CreaBotonAyuda(GBVentanasSombra, "BitBtn4", 214, 0,
                           [this] { marco_.ShowHelpPicture("ConceptoGrupo"); });
  // The bounds are set again so the help button is 20 by 20 in the group's top-right corner.
  BitBtn4->SetBounds(214, 0, 20, 20);

  // Group list: entry i is the building's group i. The check mark and selection mark the shown
  // group, and ReadOnly keeps captions from being edited in place, since the name comes only from
  // ENombreGrupo.
  LVHuecos = Create<TListView>(PVentanas, "LVHuecos", {822, 4, 172, 572});
  LVHuecos->SetViewStyle(vsList);
  LVHuecos->SetCheckboxes(true);
  LVHuecos->SetRowSelect(true);
  LVHuecos->SetHideSelection(false);
  LVHuecos->SetReadOnly(true);
  // "+" appends a group and "−" removes the selected one (BVentanasMasClick, BVentanasMenosClick).
  BVentanasMas = Create<TButton>(PVentanas, "BVentanasMas", {822, 582, 84, 28}, "+");
  BVentanasMenos = Create<TButton>(PVentanas, "BVentanasMenos", {910, 582, 84, 28}, "-");
}

void TPaginaHuecos::CreateGroupControls() {
  GBHUecos = Create<TGroupBox>(PVentanas, "GBHUecos", {4, 4, 566, 608}, "Grupo de huecos");
  TGroupBox* g = GBHUecos;
  Rotulo(g, 10, 26, "Nombre");
  ENombreGrupo = Create<TEdit>(g, "ENombreGrupo", {60, 22, 150, 21});
  // The item index is stored as TipoHueco: 0 window, 1 door, 2 skylight. Any kind other than 0 or
  // 1 is treated as a skylight throughout.
  RGTipoHueco = Create<TRadioGroup>(g, "RGTipoHueco", {224, 10, 334, 40}, "Tipo");
  RGTipoHueco->SetColumns(3);
  for (const char* t : {"Ventana", "Puerta", "Lucernario"}) RGTipoHueco->Items().Add(t);

  // The sketch with the five size edits on its spots.
  Panel7 = Create<TPanel>(g, "Panel7", {8, 56, 300, 220});
  Panel7->SetBevelOuter(bvNone);
  Panel7->SetColor(clWhite);
  Image25 = Create<TImage>(Panel7, "Image25", {0, 0, 300, 220});
  // Same order as kMedidas, so index k pairs each member pointer with its row of name, hint and
  // spot.
  TEdit** medidas[5] = {&EOB, &EOD, &EAlto, &EAncho, &ERetranqueo};
  for (int k = 0; k < 5; ++k) {
    const EditMedida& m = kMedidas[k];
    *medidas[k] = Create<TEdit>(Panel7, m.Nombre, {m.X, m.Y, 56, 21}, "0,00");
    (*medidas[k])->SetHint(m.Pista);
  }
  // Caption over the sketch.
  Label308 = Rotulo(Panel7, 150, 4, "Hueco ", "Label308");
  Rotulo(g, 14, 284, "Estudio sombra");
  // Opens the shaded-fraction study.
  BBCalcularPorcSombra = Create<TBitBtn>(g, "BBCalcularPorcSombra", {110, 280, 90, 23}, "Calcular");
  BBCalcularPorcSombra->SetHint("Acceso a estudio fracción sombreada");

  // Glass.
  TGroupBox* vidrio = Create<TGroupBox>(g, "GBVidrio", {316, 56, 242, 124}, "Vidrio");
  // Family names in catalogue order, so CBCristal's index is the family index stored as
  // IndiceTipoCristal.
  std::vector<std::string> familias;
  for (const FamiliaCristal& f : FamiliasCristal()) familias.push_back(f.Nombre);
  CBCristal = Lista(vidrio, "CBCristal", {8, 18, 226, 21}, familias);
  // The glass's solar factor explained, at the group's top right above the glass choice (the rows
  // have no room beside their labels).
  BitBtn24 = CreaBotonAyuda(vidrio, "BitBtn24", 214, 0, [this] { marco_.ShowHelpPicture("Factor Solar 1"); });
  // Size fixed to 20 by 18 to fit the glass box's frame.
  BitBtn24->SetBounds(214, 0, 20, 18);
  // The five composition combos share one spot at y=44. Only the combo of the chosen family is
  // shown (MuestraGrupo, ShowGlassChoices), so all start hidden; a family past index 4 has none,
  // and its U is typed.
  for (int k = 0; k < 5; ++k) {
    CBComposicion[k] = Lista(vidrio, kNombresComposicion[k], {8, 44, 226, 21},
                             FamiliasCristal()[static_cast<size_t>(k)].Composiciones);
    CBComposicion[k]->Hide();
  }
  Rotulo(vidrio, 8, 74, "U vidrio (W/m2K)  ");
  // The glass U is editable only for a family past the five catalogue ones (Editable in
  // MuestraGrupo and ShowGlassChoices).
  EUCRISTAL = Create<TEdit>(vidrio, "EUCRISTAL", {174, 70, 60, 21});
  EUCRISTAL->SetHint("Coef. global de transmisión de calor del cristal");
  Rotulo(vidrio, 8, 100, "Factor solar (tanto por uno)");
  EFSCRISTAL = Create<TEdit>(vidrio, "EFSCRISTAL", {174, 96, 60, 21});
  EFSCRISTAL->SetHint("Factor solar del cristal");

  // Frame and the opening's results.
  TGroupBox* marco = Create<TGroupBox>(g, "GBMarco", {316, 184, 242, 100}, "Marco");
  std::vector<std::string> marcos;
  for (const TipoMarco& m : TiposMarco()) marcos.push_back(m.Nombre);
  // Frame names in catalogue order; the index is stored as IndiceMarco, and kMarcoOtros is the
  // entry whose U is typed.
  CBMarco = Lista(marco, "CBMarco", {8, 18, 226, 21}, marcos);
  Rotulo(marco, 8, 48, "U marco (W/m2K)  ");
  EUMARCO = Create<TEdit>(marco, "EUMARCO", {174, 44, 60, 21});
  EUMARCO->SetHint("Coef. global de transmisión de calor del marco");
  Rotulo(marco, 8, 74, "Fracc.marco         (%)");
  EFMARCO = Create<TEdit>(marco, "EFMARCO", {174, 70, 60, 21});
  EFMARCO->SetHint("Porcentaje de marco sobre el total del hueco");
  TGroupBox* global = Create<TGroupBox>(g, "GBGlobalHueco", {316, 288, 242, 72}, "Global Hueco");
  Rotulo(global, 8, 20, "U hueco (W/m2K)  ");
  // The opening's U, computed by ComputeOpeningU from the group's values.
  EUHueco = Create<TEdit>(global, "EUHueco", {174, 16, 60, 21});
  EUHueco->SetHint("Coef. global de transmisión de calor del hueco");
  Rotulo(global, 8, 46, "Factor solar hueco");
  EFSHueco = Create<TEdit>(global, "EFSHueco", {174, 42, 60, 21});
  EFSHueco->SetHint("Factor solar del hueco sin elementos en sombra ni retranqueos");
  // Help button placed beside the solar-factor row.
  BitBtn29 =
      CreaBotonAyuda(global, "BitBtn29", 150, 42, [this] { marco_.ShowHelpPicture("Factor Solar 2"); });
  // Both results are only computed (ComputeOpeningU, ComputeOpeningSolarFactor) and never stored,
  // so they are read-only and grey.
  for (TEdit* e : {EUHueco, EFSHueco}) {
    e->SetReadOnly(true);
    e->SetColor(clSilver);
  }

  // Joints, permeability, fixed shading, copy.
  std::vector<std::string> juntas;
  // Joint names in table order; the index is the group's IndiceJunta, where 0 means the
  // permeability is typed.
  for (const TipoJunta& j : TiposJunta()) juntas.push_back(j.Nombre);
  Rotulo(g, 14, 314, "Permeabilidad ");
  Rotulo(g, 14, 332, "(m3/hm2)     con  ΔP=100Pa");
  // Editable only for joint 0 (MuestraGrupo). The other joints take their value from
  // PermeabilidadJunta in StoreJointType.
  EPermeabilidad = Create<TEdit>(g, "EPermeabilidad", {180, 320, 50, 21});
  EPermeabilidad->SetHint("Permeabilidad del hueco");
  CBTipoJuntasVentana = Lista(g, "CBTipoJuntasVentana", {14, 352, 216, 21}, juntas);
  CBTipoJuntasVentana->SetDropDownCount(10);
  Label36 = Rotulo(g, 14, 384, "Sombras elementos fijos", "Label36");
  // Fixed-shading choices; the index is stored as IndiceSombraFija, with 0 forced for skylights.
  CBSombrasFijas = Lista(g, "CBSombrasFijas", {14, 400, 216, 21}, SombrasFijas());
  // Copies this group's properties to others (BitBtn3Click and the AsignarPropiedades overlay).
  BitBtn3 = Create<TBitBtn>(g, "BitBtn3", {316, 362, 160, 25}, "Copiar propiedades");

  // Modifiers.
  GBVentanasFMulti = Create<TGroupBox>(g, "GBVentanasFMulti", {8, 436, 300, 92}, "Modificador general");
  Rotulo(GBVentanasFMulti, 8, 18, "Factor multiplicador");
  Rotulo(GBVentanasFMulti, 140, 18, "Verano  Invierno");
  Rotulo(GBVentanasFMulti, 8, 40, "Factor solar ");
  Rotulo(GBVentanasFMulti, 8, 66, "U");
  // Same order as kMultiplicadores, so entry k gets its name, hint and grid spot from row k.
  TEdit** multis[4] = {&EVARFSV, &EVARFSI, &EVARUV, &EVARUI};
  for (int k = 0; k < 4; ++k) {
    *multis[k] = Create<TEdit>(GBVentanasFMulti, kMultiplicadores[k].Nombre,
                               {140 + 56 * (k % 2), 36 + 26 * (k / 2), 50, 21}, "1,00");
    (*multis[k])->SetHint(kMultiplicadores[k].Pista);
  }
  BitBtn2 =
      CreaBotonAyuda(GBVentanasFMulti, "BitBtn2", 254, 36, [this] { marco_.ShowHelpPicture("Toldos"); });

  // The climate zone's maximum U values.
  Rotulo(g, 14, 546, "Valores máximos        (CTE-HE1)");
  // Shows the maximum U values of the climate zone.
  BitBtn14 = CreaBotonAyuda(g, "BitBtn14", 204, 542, [this] { marco_.ShowLimitValuesPicture(); });

  // Shutter box.
  RGCajaPersiana = Create<TRadioGroup>(g, "RGCajaPersiana", {316, 396, 242, 40}, "Caja persianas");
  // Item 0 "Existe" is the only choice that shows the box's details (MuestraCaja).
  RGCajaPersiana->SetColumns(2);
  for (const char* t : {"Existe", "No existe"}) RGCajaPersiana->Items().Add(t);
  GBCajaPersianas = Create<TGroupBox>(g, "GBCajaPersianas", {316, 440, 242, 162}, "");
  std::vector<std::string> opcionesU, opcionesV;
  for (const OpcionCaja& o : OpcionesUCaja()) opcionesU.push_back(o.Rotulo);
  for (const OpcionCaja& o : OpcionesVinfCaja()) opcionesV.push_back(o.Rotulo);
  // A combo despite its RG name. Its index is stored as TipoUCaja, and item 3 is the one whose U
  // is typed.
  RGUCajaPersiana = Lista(GBCajaPersianas, "RGUCajaPersiana", {8, 14, 160, 21}, opcionesU);
  Rotulo(GBCajaPersianas, 8, 40, "U (W/m2K)");
  EUCajaPersiana = Create<TEdit>(GBCajaPersianas, "EUCajaPersiana", {176, 14, 56, 21});
  // Same scheme for the infiltration: index stored as TipoVinfCaja, and item 3 means the value is
  // typed.
  RGInfCajaPersiana = Lista(GBCajaPersianas, "RGInfCajaPersiana", {8, 62, 160, 21}, opcionesV);
  Rotulo(GBCajaPersianas, 8, 88, "Infiltración (m3/hm)");
  Rotulo(GBCajaPersianas, 130, 88, "P=10Pa");
  EVinfCajaPersiana = Create<TEdit>(GBCajaPersianas, "EVinfCajaPersiana", {176, 62, 56, 21});
  Rotulo(GBCajaPersianas, 8, 120, "Altura caja persianas (m)");
  // Box height, stored under the "LongPer" keyword by StoreShutterBox.
  EUAlturaPersiana = Create<TEdit>(GBCajaPersianas, "EUAlturaPersiana", {176, 116, 56, 21});
}

void TPaginaHuecos::BindEvents() {
  TSHuecos->OnShow = Bind(this, &TPaginaHuecos::TSHuecosShow);
  LVHuecos->OnClick = Bind(this, &TPaginaHuecos::LVHuecosClick);
  BVentanasMas->OnClick = Bind(this, &TPaginaHuecos::BVentanasMasClick);
  BVentanasMenos->OnClick = Bind(this, &TPaginaHuecos::BVentanasMenosClick);
  // Entering the name edit also runs the handler, so focus arriving there stores the name and
  // re-shows the page.
  ENombreGrupo->OnEnter = ENombreGrupo->OnExit = Bind(this, &TPaginaHuecos::ENombreGrupoExit);
  RGTipoHueco->OnClick = Bind(this, &TPaginaHuecos::RGTipoHuecoClick);
  for (TEdit* e : {EOB, EOD, EAlto, EAncho, ERetranqueo}) e->OnExit = Bind(this, &TPaginaHuecos::EODExit);
  for (TEdit* e : ENHueco) e->OnExit = Bind(this, &TPaginaHuecos::ENHUECONExit);
  // Each row's button passes its row index to BBObstaculoClick through the capture.
  for (int f = 0; f < kFilas; ++f) BBFila[f]->OnClick = [this, f](TObject*) { BBObstaculoClick(f); };
  BBCalcularPorcSombra->OnClick = Bind(this, &TPaginaHuecos::BBCalcularPorcSombraClick);
  RGCajaPersiana->OnClick = Bind(this, &TPaginaHuecos::RGCajaPersianaClick);
  RGUCajaPersiana->OnChange = Bind(this, &TPaginaHuecos::RGUCajaPersianaChange);
  RGInfCajaPersiana->OnChange = Bind(this, &TPaginaHuecos::RGInfCajaPersianaChange);
  for (TEdit* e : {EUCajaPersiana, EVinfCajaPersiana, EUAlturaPersiana})
    e->OnEnter = e->OnExit = Bind(this, &TPaginaHuecos::EVinfCajaPersianaExit);
  for (TEdit* e : {EVARFSV, EVARFSI, EVARUV, EVARUI})
    e->OnEnter = e->OnExit = Bind(this, &TPaginaHuecos::EVARFSVExit);
  CBCristal->OnChange = Bind(this, &TPaginaHuecos::CBCristalChange);
  // All five composition combos share one handler; ShowGlassChoices reads only the combo of the
  // chosen family.
  for (TComboBox* c : CBComposicion) c->OnChange = Bind(this, &TPaginaHuecos::CBcrsitalTipoChange);
  CBMarco->OnChange = Bind(this, &TPaginaHuecos::CBMarcoChange);
  for (TEdit* e : {EFMARCO, EUMARCO, EUCRISTAL, EFSCRISTAL, EPermeabilidad})
    e->OnExit = Bind(this, &TPaginaHuecos::EFMARCOExit);
  CBTipoJuntasVentana->OnChange = Bind(this, &TPaginaHuecos::CBTipoJuntasVentanaChange);
  // Both tree orders share a handler that re-shows the page, which rebuilds the tree in the
  // visible combo's order.
  CBVisualizacion->OnChange = CBVisualizacionResidencial->OnChange =
      Bind(this, &TPaginaHuecos::CBVisualizacionChange);
  CBSombrasFijas->OnChange = Bind(this, &TPaginaHuecos::CBSombrasFijasChange);
  BitBtn3->OnClick = Bind(this, &TPaginaHuecos::BitBtn3Click);
  // The overlays' handlers.
  RGOrienta->OnClick = Bind(this, &TPaginaHuecos::RGOrientaClick);
  BBOcultarPorcSombra->OnClick = Bind(this, &TPaginaHuecos::BBOcultarPorcSombraClick);
  // Obstacle heights, distances and ESVent all store through EhOExit.
  for (TEdit* e : EhObstaculo) e->OnExit = Bind(this, &TPaginaHuecos::EhOExit);
  for (TEdit* e : EdObstaculo) e->OnExit = Bind(this, &TPaginaHuecos::EhOExit);
  ESVent->OnExit = Bind(this, &TPaginaHuecos::EhOExit);
  BBObstaculos->OnClick = Bind(this, &TPaginaHuecos::BBObstaculosClick);
  LVVentanas->OnClick = Bind(this, &TPaginaHuecos::LVVentanasClick);
  BBCambiarTodos->OnClick = Bind(this, &TPaginaHuecos::BBCambiarTodosClick);
  BitBtnAplicarPropGrupos->OnClick = Bind(this, &TPaginaHuecos::BitBtnAplicarPropGruposClick);
  BitBtnOcultarPropGrupos->OnClick = Bind(this, &TPaginaHuecos::BitBtnOcultarPropGruposClick);
  CBGTodos->OnClick = Bind(this, &TPaginaHuecos::CBGTodosClick);
}

// Only the main panel takes the colour scheme; the overlays are not listed.
std::vector<TControl*> TPaginaHuecos::PanelesColor() const { return {PVentanas}; }

std::vector<PaginaEdificio::Superpuesto> TPaginaHuecos::Superpuestos() const {
  // The close action calls StoreObstacles, a non-const member, from a const method, hence the
  // cast.
  TPaginaHuecos* self = const_cast<TPaginaHuecos*>(this);
  // The obstacle panel keeps what its edits hold when a close request hides it.
  return {
      {GBObstaculos, [self] { self->StoreObstacles(); }}, {AsignarPropiedades, {}}, {PanelSombrasRetran, {}}};
}

// ---- model access -----------------------------------------------------------------------------

Edificio* TPaginaHuecos::Activo() const { return marco_.Activo(); }

// The kind comes from the active building's typology through EsResidencial. It dereferences the
// building, so one must be active.
bool TPaginaHuecos::Residencial() const { return EsResidencial(Activo()->GetDatosGenerales().Tipologia); }

// The group of the selected entry, or null with no building or no groups. A number past the last
// group falls back to group 0: entry 5 with 3 groups gives the first.
Huecos* TPaginaHuecos::Grupo() {
  Edificio* e = Activo();
  if (e == nullptr || e->GetNumHuecos() == 0) return nullptr;
  const int n = GetSelectedGroupNumber();
  return n <= e->GetNumHuecos() ? e->GetHuecos(n - 1) : e->GetHuecos(0);
}

// 1-based number of the chosen entry. A single entry is always 1. With no selection (ItemIndex −1,
// so n is 0) the first entry is selected and 1 returned. An empty list also returns 1, so callers
// check the group count.
int TPaginaHuecos::GetSelectedGroupNumber() {
  if (LVHuecos->Items().Count() == 1) return 1;
  int n = LVHuecos->ItemIndex() + 1;
  if (n == 0 && LVHuecos->Items().Count() > 0) {
    LVHuecos->SetItemIndex(0);
    n = 1;
  }
  return n < 1 ? 1 : n;
}

// ---- show -------------------------------------------------------------------------------------

void TPaginaHuecos::ShowOpeningsPage() {
  // The guard's rellenando_ makes every store handler return early while the controls are being
  // filled.
  Rellenando guarda(rellenando_);
  // The zone list that other pages use is hidden here.
  marco_.OcultaListaRecintos();
  Edificio* e = Activo();
  // The selection is read before the entries are deleted and added again, so the same group is
  // shown after the rebuild.
  int n = GetSelectedGroupNumber();
  LVHuecos->Items().BeginUpdate();
  while (LVHuecos->Items().Count() > 0) LVHuecos->Items().Delete(LVHuecos->Items().Count() - 1);
  for (int i = 0; i < e->GetNumHuecos(); ++i) LVHuecos->Items().Add();
  LVHuecos->Items().EndUpdate();
  // A selection past the rebuilt list, as after a removal elsewhere, falls back to the first
  // group.
  if (n > e->GetNumHuecos()) n = 1;
  for (int i = 0; i < e->GetNumHuecos(); ++i) LVHuecos->Items()[i]->SetCaption(e->GetHuecos(i)->Nombre);

  // A building without groups (read from a file): an empty page where only "+" works.
  const bool conGrupos = e->GetNumHuecos() > 0;
  // Without groups, the group box and counts hide and "−" is disabled, so "+" is the only way
  // forward.
  GBHUecos->SetVisible(conGrupos);
  GBVentanasSombra->SetVisible(conGrupos);
  BVentanasMenos->SetEnabled(conGrupos);
  if (conGrupos) {
    // n is 1-based and at most the group count here; its entry is checked, selected and focused.
    TListItem* fila = LVHuecos->Items()[n - 1];
    fila->SetChecked(true);
    LVHuecos->SetSelected(fila);
    fila->SetFocused(true);
    MuestraGrupo(*e->GetHuecos(n - 1));
  }

  const bool residencial = Residencial();
  // North-row button for the tertiary case only. LayoutOpeningsByKind, run inside MuestraGrupo,
  // sets it the same way.
  if (conGrupos) BBFila[0]->SetVisible(!residencial);
  // The tree is rebuilt on every show, so it follows renames, count changes and the chosen order.
  BuildOpeningsTree();
  CBVisualizacion->SetVisible(!residencial);
  CBVisualizacionResidencial->SetVisible(residencial);
  // The colour scheme is applied again to the page after every show.
  marco_.ApplyColourScheme(Form1->EsquemaColor);
}

// Fills every control from group g under the show's guard (ShowOpeningsPage), so the events raised
// by setting the controls store nothing.
void TPaginaHuecos::MuestraGrupo(Huecos& g) {
  ENombreGrupo->SetText(g.Nombre);
  CBTipoJuntasVentana->SetItemIndex(g.IndiceJunta);
  // The permeability the calculation uses is always shown: typed for "Se facilita la
  // permeabilidad", read-only for the other joint kinds, whose value the table gives (a file or a
  // copy of properties may hold another; a change of the frame then replaces it, in sight).
  // Whole as the joints' table gives it, with the decimals of one typed or read with them.
  MuestraValor(EPermeabilidad, g.Permeabilidad, FloatToStrF(g.Permeabilidad, ffGeneral, 5, 0));
  // Typed permeability only for joint 0; for the other joints the edit is read-only.
  Editable(EPermeabilidad, g.IndiceJunta == 0);
  // CajaPersiana is the radio index: 0 exists, 1 does not.
  RGCajaPersiana->SetItemIndex(g.CajaPersiana);
  // A choice outside the lists (read from a file) shows as "typed", as its next normalisation makes it.
  RGUCajaPersiana->SetItemIndex(EleccionCaja(g.TipoUCaja));
  RGInfCajaPersiana->SetItemIndex(EleccionCaja(g.TipoVinfCaja));
  RGTipoHueco->SetItemIndex(g.TipoHueco);
  // Each MuestraValor gets the value and the text shown for it, here with two decimals through
  // Fijo.
  MuestraValor(EVinfCajaPersiana, g.VinfCaja, Fijo(g.VinfCaja, 2));
  MuestraValor(EUCajaPersiana, g.UCaja, Fijo(g.UCaja, 2));
  MuestraValor(EUAlturaPersiana, g.AlturaCaja, Fijo(g.AlturaCaja, 2));
  // Box visibility and editability come after the choices are set, since MuestraCaja reads the
  // group's box fields.
  MuestraCaja(g);
  // The kind's layout comes before the glass and shading controls, whose visibility and items it
  // changes.
  LayoutOpeningsByKind(g.TipoHueco);

  CBCristal->SetItemIndex(g.IndiceTipoCristal);
  // Only the chosen family's combo shows, and it takes IndiceCristal. A family index of −1 or
  // above 4 shows no composition combo.
  for (int k = 0; k < 5; ++k) {
    CBComposicion[k]->SetVisible(CBCristal->ItemIndex() == k);
    if (CBCristal->ItemIndex() == k) CBComposicion[k]->SetItemIndex(g.IndiceCristal);
  }
  CBMarco->SetItemIndex(g.IndiceMarco);
  // A skylight's selector is hidden and shows no element (LayoutOpeningsByKind).
  const bool lucernario = g.TipoHueco != 0 && g.TipoHueco != 1;
  // A skylight shows shading item 0 whatever IndiceSombraFija holds.
  CBSombrasFijas->SetItemIndex(lucernario ? 0 : g.IndiceSombraFija);
  // The joint selector is hidden when the certification type is "Nuevo".
  CBTipoJuntasVentana->SetVisible(Activo()->GetDatosGenerales().TipoCertificacion != "Nuevo");
  // The glass U is typed only for a family past the five catalogue ones.
  Editable(EUCRISTAL, CBCristal->ItemIndex() > 4);
  MuestraValor(EUCRISTAL, g.UCristal, Fijo(g.UCristal, 2));
  MuestraValor(EFSCRISTAL, g.FSCristal, Fijo(g.FSCristal, 2));
  // The frame U is typed only for the kMarcoOtros frame.
  Editable(EUMARCO, g.IndiceMarco == kMarcoOtros);
  MuestraValor(EUMARCO, g.UMarco, Fijo(g.UMarco, 2));
  MuestraValor(EFMARCO, g.FraccionMarco, Fijo(g.FraccionMarco, 2));
  TEdit* multis[4] = {EVARFSV, EVARFSI, EVARUV, EVARUI};
  for (int k = 0; k < 4; ++k) {
    const float m = g.*kMultiplicadores[k].Campo;
    MuestraValor(multis[k], m, Fijo(m, 2));
  }
  // Each row shows the number of openings in its column.
  for (int f = 0; f < kFilas; ++f) {
    const int n = g.GetColumna(ColumnaDeFila(f))->GetNumHuecos();
    MuestraValor(ENHueco[f], n, std::to_string(n));
  }
  TEdit* medidas[5] = {EOB, EOD, EAlto, EAncho, ERetranqueo};
  for (int k = 0; k < 5; ++k) {
    const float m = g.*kMedidas[k].Campo;
    MuestraValor(medidas[k], m, Fijo(m, 2));
  }
  // The results are computed from the group's stored values, not from the edits' text.
  ComputeOpeningU();
  ComputeOpeningSolarFactor();
}

void TPaginaHuecos::MuestraCaja(const Huecos& g) {
  // Box details show only when CajaPersiana is 0.
  const bool existe = g.CajaPersiana == 0;
  for (TControl* c : std::initializer_list<TControl*>{GBCajaPersianas, RGUCajaPersiana, RGInfCajaPersiana,
                                                      EUCajaPersiana, EVinfCajaPersiana})
    c->SetVisible(existe);
  if (!existe) return;
  // A value edit is typed only when its choice maps to 3: TipoUCaja 9 gives EleccionCaja 3, so the
  // edit is editable, and 1 keeps it read-only.
  Editable(EUCajaPersiana, EleccionCaja(g.TipoUCaja) == 3);
  Editable(EVinfCajaPersiana, EleccionCaja(g.TipoVinfCaja) == 3);
}

void TPaginaHuecos::LayoutOpeningsByKind(int tipo) {
  // Kinds 0 and 1 (window, door) get the window layout; any other kind is a skylight.
  const bool lucernario = tipo != 0 && tipo != 1;
  const bool terciario = !Residencial();
  // Rows 0..5 are relabelled for the kind. Row 6 keeps its caption and shows, with its edit, only
  // for skylights.
  for (int f = 0; f < 6; ++f)
    LabelFila[f]->SetCaption(lucernario ? kFilasCuenta[f].RotuloLucernario : kFilasCuenta[f].RotuloVentana);
  ENHueco[6]->SetVisible(lucernario);
  LabelFila[6]->SetVisible(lucernario);
  // A skylight has no overhang distance, setback or fixed-shading controls; its sketch has no spot
  // for them.
  for (TControl* c : std::initializer_list<TControl*>{EOB, ERetranqueo, Label308, Label36, CBSombrasFijas})
    c->SetVisible(!lucernario);
  // A skylight has no fixed shading: its selector hides and shows none. What the group holds is
  // left as it is (the calculation ignores it for skylights); the group loses it when the user
  // makes it a skylight.
  if (lucernario) CBSombrasFijas->SetItemIndex(0);
  // Rows 1..5: the button shows for windows and doors in any building, and for skylights only in a
  // tertiary one. A skylight's caption drops "Sombra".
  for (int f = 1; f < 6; ++f) {
    BBFila[f]->SetCaption(lucernario ? "Asignar" : "Asignar/Sombra");
    BBFila[f]->SetVisible(!lucernario || terciario);
  }
  // The north row's button shows only in a tertiary building, whatever the kind. Row 6's button
  // shows only for a tertiary skylight.
  BBFila[0]->SetCaption("Asignar");
  BBFila[0]->SetVisible(terciario);
  BBFila[6]->SetCaption("Asignar");
  BBFila[6]->SetVisible(lucernario && terciario);
  // The sketch follows the kind; its edits keep their spots.
  CargaImagenPrograma(Image25, lucernario ? "\\bmp\\Lucernario.bmp" : "\\bmp\\Ventana.bmp");
}

void TPaginaHuecos::ComputeOpeningU() {
  // With no group the edit keeps its previous text.
  if (Huecos* g = Grupo()) EUHueco->SetText(Fijo(UHuecoGrupo(*g), 2));
}

void TPaginaHuecos::ComputeOpeningSolarFactor() {
  // Same for the solar factor, through FSHuecoGrupo.
  if (Huecos* g = Grupo()) EFSHueco->SetText(Fijo(FSHuecoGrupo(*g), 2));
}

void TPaginaHuecos::BuildOpeningsTree() {
  const Edificio& e = *Activo();
  // Rows come flat, each with a depth Nivel, in the order of the visible combo.
  const std::vector<FilaArbol> filas =
      Residencial() ? ArbolHuecosResidencial(e, CBVisualizacionResidencial->ItemIndex())
                    : ArbolHuecos(e, CBVisualizacion->ItemIndex());
  TTreeNodes& nodos = TreeView1->Items();
  nodos.BeginUpdate();
  nodos.Clear();
  // padres holds the last node added at each depth, so a row of level L goes under padres[L−1], or
  // becomes a root at level 0. Levels 0,1,1,0 give root A with two children, then root B.
  std::vector<TTreeNode*> padres;
  for (const FilaArbol& f : filas) {
    padres.resize(static_cast<size_t>(f.Nivel));
    TTreeNode* padre = padres.empty() ? nullptr : padres.back();
    padres.push_back(nodos.AddChild(padre, f.Texto));
  }
  nodos.EndUpdate();
  // Expanded only when there is more than one row.
  if (filas.size() > 1) TreeView1->FullExpand();
}

// ---- group list -------------------------------------------------------------------------------

void TPaginaHuecos::TSHuecosShow(TObject*) {
  Edificio* e = Activo();
  // On each tab show the list restarts at the first group, checked and selected, and
  // ShowOpeningsPage reads that selection.
  LVHuecos->Items().Clear();
  for (int i = 0; i < e->GetNumHuecos(); ++i) LVHuecos->Items().Add();
  if (e->GetNumHuecos() > 0) {
    LVHuecos->Items()[0]->SetChecked(true);
    LVHuecos->SetItemIndex(0);
  }
  ShowOpeningsPage();
}

void TPaginaHuecos::LVHuecosClick(TObject*) {
  // A click re-shows the page for the entry now selected; during a show it does nothing.
  if (rellenando_) return;
  ShowOpeningsPage();
}

void TPaginaHuecos::BVentanasMasClick(TObject*) {
  if (rellenando_) return;
  Edificio* e = Activo();
  // The new group is appended to the building by its constructor. The list gains an entry that is
  // selected, and DatosGrupoNuevo gets n, the group's 1-based position, with the climate zone.
  Huecos* g = new Huecos(e);  // appends itself to the building's groups
  LVHuecos->Items().Add();
  const int n = LVHuecos->Items().Count();
  LVHuecos->SetItemIndex(n - 1);
  DatosGrupoNuevo(*g, n, e->GetLocalizacion().ZonaClimatica);
  ShowOpeningsPage();
}

void TPaginaHuecos::BVentanasMenosClick(TObject*) {
  if (rellenando_) return;
  const int entradas = LVHuecos->Items().Count();
  // With fewer than two entries nothing is removed: the only group is re-selected and the page
  // re-shown.
  if (entradas < 2) {
    if (entradas == 1) {
      LVHuecos->Items()[0]->SetChecked(true);
      LVHuecos->SetItemIndex(0);
    }
    ShowOpeningsPage();
    return;
  }
  // ItemIndex is 0-based and equal to the group's index in the building.
  const int i = LVHuecos->ItemIndex();
  if (i < 0) return;  // no group chosen: nothing to remove
  // The model and then the list lose the same index, so entries and groups stay aligned.
  Activo()->DeleteHuecos(i);
  LVHuecos->Items().Delete(i);
  // Selection moves to the previous entry, or to 0 when the first was removed. Removing entry 2 of
  // 4 selects entry 1.
  const int siguiente = i > 0 ? i - 1 : 0;
  LVHuecos->SetItemIndex(siguiente);
  LVHuecos->Items()[siguiente]->SetChecked(true);
  ShowOpeningsPage();
}

void TPaginaHuecos::ENombreGrupoExit(TObject*) {
  if (rellenando_) return;
  Huecos* g = Grupo();
  if (g == nullptr) return;
  // The name is stored as typed; the re-show rewrites the list captions and the tree.
  g->Nombre = ENombreGrupo->Text();
  ShowOpeningsPage();
}

void TPaginaHuecos::RGTipoHuecoClick(TObject*) {
  if (rellenando_) return;
  Huecos* g = Grupo();
  if (g == nullptr) return;
  const int tipo = RGTipoHueco->ItemIndex();
  // A window or door has no horizontal openings: the count edit is zeroed and every opening of the
  // horizontal column removed. A skylight drops its fixed shading.
  if (tipo == 0 || tipo == 1) {
    ENHueco[6]->SetText("0");
    ColumnaHuecos* h = g->GetColumna(kColumnaHorizontal);
    h->RemoveHuecos(h->GetNumHuecos());
  } else {
    g->IndiceSombraFija = 0;
  }
  // TipoHueco is set before ShowGlassChoices, because BuscaCristal looks up the glass values for
  // the group's kind.
  g->TipoHueco = tipo;
  ShowGlassChoices();
  ShowOpeningsPage();
}

// ---- sizes and counts -------------------------------------------------------------------------

void TPaginaHuecos::StoreOpeningDimensions() {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  TEdit* medidas[5] = {EOB, EOD, EAlto, EAncho, ERetranqueo};
  // Each size goes through Almacena with the "Long" quantity keyword, in kMedidas order.
  for (int k = 0; k < 5; ++k) Almacena(medidas[k], "Long", g->*kMedidas[k].Campo);
}

void TPaginaHuecos::StoreWindowCounts(bool muestra) {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  // The building's first zone is passed to every column resize.
  Recinto* primera = Activo()->GetRecinto(0);
  for (int f = 0; f < kFilas; ++f) {
    ColumnaHuecos& columna = *g->GetColumna(ColumnaDeFila(f));
    int n = columna.GetNumHuecos();
    // AlmacenaEntero starts from the column's current count, and the column is resized only when
    // it returns true.
    if (AlmacenaEntero(ENHueco[f], "NVentanas", n)) CambiaNumeroHuecos(columna, n, primera);
  }
  // Store() passes false; the exit handler takes the default and re-shows.
  if (muestra) ShowOpeningsPage();
}

void TPaginaHuecos::EODExit(TObject*) {
  if (rellenando_) return;
  // Any of the five size edits stores all five.
  StoreOpeningDimensions();
}

void TPaginaHuecos::ENHUECONExit(TObject*) {
  if (rellenando_) return;
  // Any count edit stores every row's count.
  StoreWindowCounts();
}

// ---- shutter box and modifiers ----------------------------------------------------------------

void TPaginaHuecos::NormaliseShutterBox() {
  // The group's current box choices are normalised, and the re-show reflects the result, including
  // which edits are typed.
  if (Huecos* g = Grupo()) NormalizaCajaPersiana(*g);
  ShowOpeningsPage();
}

void TPaginaHuecos::StoreShutterBox() {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  // Three checked stores, each under its own quantity keyword.
  Almacena(EVinfCajaPersiana, "CoefVinfCaja", g->VinfCaja);
  Almacena(EUCajaPersiana, "CoefUCaja", g->UCaja);
  Almacena(EUAlturaPersiana, "LongPer", g->AlturaCaja);
}

void TPaginaHuecos::StoreModifiers() {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  TEdit* multis[4] = {EVARFSV, EVARFSI, EVARUV, EVARUI};
  // All four multipliers under the "Var" keyword, in kMultiplicadores order.
  for (int k = 0; k < 4; ++k) Almacena(multis[k], "Var", g->*kMultiplicadores[k].Campo);
}

void TPaginaHuecos::RGCajaPersianaClick(TObject*) {
  if (rellenando_) return;
  // Each box choice is stored first, then normalised and shown.
  if (Huecos* g = Grupo()) g->CajaPersiana = RGCajaPersiana->ItemIndex();
  NormaliseShutterBox();
}

void TPaginaHuecos::RGUCajaPersianaChange(TObject*) {
  if (rellenando_) return;
  // An out-of-list index is left to NormalizaCajaPersiana.
  if (Huecos* g = Grupo()) g->TipoUCaja = RGUCajaPersiana->ItemIndex();
  NormaliseShutterBox();
}

void TPaginaHuecos::RGInfCajaPersianaChange(TObject*) {
  if (rellenando_) return;
  if (Huecos* g = Grupo()) g->TipoVinfCaja = RGInfCajaPersiana->ItemIndex();
  NormaliseShutterBox();
}

void TPaginaHuecos::EVinfCajaPersianaExit(TObject*) {
  if (rellenando_) return;
  // Stores all three box values, then re-shows so the visible values are the stored ones.
  StoreShutterBox();
  ShowOpeningsPage();
}

void TPaginaHuecos::EVARFSVExit(TObject*) {
  if (rellenando_) return;
  // Any multiplier edit stores all four, with no re-show.
  StoreModifiers();
}

// ---- glass, frame, joints ---------------------------------------------------------------------

void TPaginaHuecos::ShowGlassChoices() {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  const int familia = CBCristal->ItemIndex();
  // Stores as well as shows: the family becomes IndiceTipoCristal. For families 0..4 it also
  // stores the composition index and the looked-up U and solar factor.
  g->IndiceTipoCristal = familia;
  for (int k = 0; k < 5; ++k) CBComposicion[k]->SetVisible(familia == k);
  Editable(EUCRISTAL, familia > 4);
  // A family of −1 or above 4 keeps the group's glass values; the U edit is typed for above 4.
  if (familia >= 0 && familia <= 4) {
    TComboBox* c = CBComposicion[familia];
    g->IndiceCristal = c->ItemIndex();
    float u = 0, fs = 0;
    // The glass kind of the group decides the column; a composition not found keeps the values.
    if (BuscaCristal(familia, c->Text(), g->TipoHueco, u, fs)) {
      MuestraValor(EUCRISTAL, u, Fijo(u, 2));
      MuestraValor(EFSCRISTAL, fs, Fijo(fs, 2));
      g->UCristal = u;
      g->FSCristal = fs;
    }
  }
  // The results are recomputed from the values just written.
  ComputeOpeningSolarFactor();
  ComputeOpeningU();
}

void TPaginaHuecos::ShowFrameU(int marco) {
  Huecos* g = Grupo();
  float u = 0;
  // Only the edit changes, to the catalogue U for this frame and kind with one decimal. With no
  // group or no catalogue entry it is left as it is.
  if (g != nullptr && BuscaUMarco(marco, g->TipoHueco, u)) EUMARCO->SetText(Fijo(u, 1));
}

void TPaginaHuecos::CBCristalChange(TObject*) {
  if (rellenando_) return;
  {
    // Every composition combo is reset to its first item under a guard, so their OnChange stores
    // nothing. ShowGlassChoices then stores the new family with its first composition.
    Rellenando guarda(rellenando_);
    for (TComboBox* c : CBComposicion) c->SetItemIndex(0);
  }
  ShowGlassChoices();
}

void TPaginaHuecos::CBcrsitalTipoChange(TObject*) {
  if (rellenando_) return;
  // A new composition in the current family stores its catalogue values.
  ShowGlassChoices();
}

void TPaginaHuecos::CBMarcoChange(TObject*) {
  if (rellenando_) return;
  Huecos* g = Grupo();
  if (g == nullptr) return;
  const int marco = CBMarco->ItemIndex();
  ShowFrameU(marco);
  // The catalogue's U as the edit shows it; a frame it does not list keeps the U the group has.
  if (EUMARCO->Changed()) g->UMarco = TFunBas::ParseReal(EUMARCO->Text());
  // The frame index is stored after its U. The joint store comes last because PermeabilidadJunta
  // looks up the permeability by joint and frame.
  g->IndiceMarco = marco;
  ComputeOpeningSolarFactor();
  ComputeOpeningU();
  StoreJointType();
}

void TPaginaHuecos::StoreGlassAndFrame() {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  // The frame fraction is always typed and checked under "FMarco".
  Almacena(EFMARCO, "FMarco", g->FraccionMarco);
  // Values a catalogue put into a read-only edit are the catalogue's: they are not checked again
  // (the skylight values lie above the typed limit).
  if (g->IndiceMarco < 0 || g->IndiceMarco >= kMarcoOtros) Almacena(EUMARCO, "CoefUH", g->UMarco);
  // The glass U is checked only for a family at kFamiliaOtros or above, or for no family.
  if (g->IndiceTipoCristal < 0 || g->IndiceTipoCristal >= kFamiliaOtros)
    Almacena(EUCRISTAL, "CoefUH", g->UCristal);
  Almacena(EFSCRISTAL, "FSCristal", g->FSCristal);
  // The results follow the stores, so they use the new values.
  ComputeOpeningSolarFactor();
  ComputeOpeningU();
  // Permeability is stored from the edit only for joint 0, where it is typed.
  if (g->IndiceJunta == 0) Almacena(EPermeabilidad, "Permeabilidad", g->Permeabilidad);
}

void TPaginaHuecos::EFMARCOExit(TObject*) {
  if (rellenando_) return;
  StoreGlassAndFrame();
}

void TPaginaHuecos::StoreJointType() {
  Huecos* g = Grupo();
  if (g == nullptr) return;
  // No choice (−1) counts as joint 0, the typed permeability.
  g->IndiceJunta = CBTipoJuntasVentana->ItemIndex() < 0 ? 0 : CBTipoJuntasVentana->ItemIndex();
  float p = 0;
  // Another joint takes the table's permeability for it and the frame. Without a table entry the
  // group keeps its own.
  if (g->IndiceJunta != 0 && PermeabilidadJunta(g->IndiceJunta, g->IndiceMarco, p)) g->Permeabilidad = p;
  // The re-show shows the new permeability and whether it can be typed.
  ShowOpeningsPage();
}

void TPaginaHuecos::CBTipoJuntasVentanaChange(TObject*) {
  if (rellenando_) return;
  StoreJointType();
}

void TPaginaHuecos::CBVisualizacionChange(TObject*) {
  if (rellenando_) return;
  // The re-show rebuilds the tree in the new order.
  ShowOpeningsPage();
}

void TPaginaHuecos::CBSombrasFijasChange(TObject*) {
  if (rellenando_) return;
  if (Huecos* g = Grupo())
    g->IndiceSombraFija = CBSombrasFijas->ItemIndex() < 0 ? 0 : CBSombrasFijas->ItemIndex();
  ShowOpeningsPage();
}

// ---- the page as the frame stores it ----------------------------------------------------------

void TPaginaHuecos::Store() {
  // The name typed last (the toolbar takes no focus from its edit).
  if (Huecos* g = Grupo()) g->Nombre = ENombreGrupo->Text();
  // The counts are stored without their re-show, which would put the stored values back into the
  // edits before the sizes, modifiers, glass and box typed on the page are stored.
  StoreWindowCounts(false);
  // Sizes, modifiers, glass and frame, then the box, each store reading only its own edits.
  StoreOpeningDimensions();
  StoreModifiers();
  // Also refreshes the U and solar-factor results from the stored values.
  StoreGlassAndFrame();
  StoreShutterBox();
  // The toolbar stays reachable beside the obstacle panel: a save made there keeps what the
  // panel's focused edit holds.
  if (GBObstaculos->Visible()) StoreObstacles();
}
