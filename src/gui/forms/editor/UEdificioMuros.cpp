// The "Muros" page. See UEdificioMuros.h.
#include "gui/forms/editor/UEdificioMuros.h"

#include <algorithm>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/main/CampoValor.h"

namespace {

// The orientation list of each non-habitable space offers these six names in this order. The
// list's item index is what CBMurosOtrosTipoChange stores as OrientacionOtroLocal1 or
// OrientacionOtroLocal2, and what ShowWallsPage selects from them.
const char* const kOrientaciones[6] = {"Norte", "Oeste", "SurOeste", "Sur", "SurEste", "Este"};
// First row of each type's areas in the table: 6 rows per exterior type, then 4 per other type.
size_t FilaExterior(int tipo) { return static_cast<size_t>(6 * (tipo - 1)); }
// The other types' rows come after the 30 rows of the five exterior types. For example, other type
// 2 starts at 30 + 4 = 34 and covers rows 34 to 37.
size_t FilaOtros(int tipo) { return static_cast<size_t>(30 + 4 * (tipo - 1)); }

// The exterior types' boxes (160 x 262): the left edges of their two columns of area edits, the
// edits' width, and the lowest row an edit may reach above the box's bottom frame.
constexpr int kColumnaTotal = 30;
// The first column spans 30 to 86 and the second spans 92 to 148, so the two columns are 6 pixels
// apart.
constexpr int kColumnaFuera = 92;
constexpr int kAnchoArea = 56;
constexpr int kUltimaFila = 256;

}  // namespace

// The base is given the page kind, the panel name and the "Datos de:" group's name. The handlers
// are bound only after CreateControls, because the combos they are set on are made there.
TPaginaMuros::TPaginaMuros(TDefEdificio& marco, TTabSheet* hoja)
    : TPaginaEnvolvente(marco, hoja, PaginaEnvolvente::Muros, "PMuros", "RGEdificioMuro"), TSMuros(hoja) {
  RGEdificioMuro = RGDatosDe;
  CreateControls();
  CBMurosTipo->OnChange = Bind(this, &TPaginaMuros::CBMurosTipoChange);
  // All three lists share one handler, so a change of any of them recounts the other types and
  // stores both orientations.
  for (TComboBox* c : {CBMurosOtrosTipo, CBOriMuroL_N, CBOriMuroL_N2})
    c->OnChange = Bind(this, &TPaginaMuros::CBMurosOtrosTipoChange);
  EnlazaTablas();
  RGEdificioMuro->OnClick = Bind(this, &TPaginaMuros::RGEdificioMuroClick);
  TSMuros->OnShow = Bind(this, &TPaginaMuros::TSMurosShow);
}

void TPaginaMuros::CreateControls() {
  Rotulo(Panel, 8, 372, "Tipos muro exterior");
  CBMurosTipo = NuevoComboTipos(Panel, "CBMurosTipo", {120, 368, 44, 21}, 5, FamiliaTipos::MurosExt);
  NuevaAyuda(Panel, "BitBtn10", 150, 396, [this] { marco_.ShowHelpPicture("Muro Area variable"); });
  Rotulo(Panel, 8, 400, "Área variable");
  Rotulo(Panel, 8, 432, "Tipos otros muros");
  CBMurosOtrosTipo =
      NuevoComboTipos(Panel, "CBMurosOtrosTipo", {120, 428, 44, 21}, 2, FamiliaTipos::MurosOtros);
  Rotulo(Panel, 8, 476, "Valores máximos (CTE-HE1)");
  NuevaAyuda(Panel, "BitBtn15", 150, 492, [this] { marco_.ShowLimitValuesPicture(); });
  Rotulo(Panel, 8, 524, "Cálculo U");
  NuevaAyuda(Panel, "BBU", 150, 520, [this] { marco_.ShowPanelU(); });

  const std::vector<FilaArea>& filas = FilasArea(PaginaEnvolvente::Muros);
  for (int t = 1; t <= 5; ++t) {
    const std::string nombre = "GBMurosTipo" + std::to_string(t);
    const std::string titulo = t == 1 ? "Ext. Tipo 1" : "Exterior Tipo " + std::to_string(t);
    // The boxes are 160 wide and 2 apart: type t starts at 180 + 162·(t−1), so type 5 starts at
    // 828 and ends at 988.
    TGroupBox* caja = NuevaCaja(nombre.c_str(), titulo, {180 + 162 * (t - 1), 4, 160, 262});
    cajas_.push_back({FamiliaTipos::MurosExt, t, caja});
    Rotulo(caja, 6, 18, "U (W/m2K)");
    NuevaFilaComposicion(caja, t - 1, 6, 34, 148, true);  // the name edit ends at row 79
    // The heads of the two area columns, one under the other below the name edit: the totals'
    // over its column, the parts outside the first plane ending with the second column. The rows
    // start below them, 25 pixels apart while the box holds them, closer with a taller font.
    TLabel* total = Rotulo(caja, kColumnaTotal, 81, "Area total (m2)");
    TLabel* fuera = Rotulo(caja, 0, total->Top() + total->Height(), "fuera 1ºplano (m2)");
    // This right-aligns the second head with the second column's right edge (92 + 56 = 148), but
    // never further left than 6.
    fuera->SetLeft(std::max(6, kColumnaFuera + kAnchoArea - fuera->Width()));
    const int primera = fuera->Top() + fuera->Height() + 2;
    // If each head is 13 pixels high, the first row is at 81 + 13 + 13 + 2 = 109 and the step is
    // min(25, (256 − 21 − 109) / 5) = 25. The sixth row is then at 234, and its 21-pixel edit ends
    // at 255.
    const int paso = std::min(25, (kUltimaFila - 21 - primera) / 5);
    for (size_t k = 0; k < 6; ++k) {
      const size_t fila = FilaExterior(t) + k;
      const int y = primera + paso * static_cast<int>(k);
      Rotulo(caja, 6, y + 3, filas[fila].Rotulo);
      NuevaEditArea(caja, fila, false, kColumnaTotal, y, kAnchoArea);
      // Only the rows whose table entry has a part edit get the "outside the first plane" column.
      if (filas[fila].EditParte != nullptr) NuevaEditArea(caja, fila, true, kColumnaFuera, y, kAnchoArea);
    }
  }
  // The two other-type boxes sit side by side below the exterior boxes, at 4 + 262 + 6 = 272. The
  // second box's 590 leaves 7 pixels after the first box's 403.
  CajaOtros(1, 180);
  CajaOtros(2, 590);
  // These are looked up by the names CajaOtros gave them, so the lookups must come after both
  // boxes exist; type 2's names carry the suffix "2".
  CBOriMuroL_N = Combo("CBOriMuroL_N");
  CBOriMuroL_N2 = Combo("CBOriMuroL_N2");
  ProfundidadMuro1 = Edit("ProfundidadMuro1");
  ProfundidadMuro12 = Edit("ProfundidadMuro12");
  RGLNAMuro = Grupo("RGLNAMuro");
  RGLNAMuro2 = Grupo("RGLNAMuro2");
  for (TEdit* e : {ProfundidadMuro1, ProfundidadMuro12})
    e->OnEnter = e->OnExit = Bind(this, &TPaginaMuros::UMURO1Exit);
}

TGroupBox* TPaginaMuros::CajaOtros(int tipo, int x) {
  const std::string s = tipo == 1 ? "" : "2";
  TGroupBox* caja = NuevaCaja(("GBMurosOtrosTipo" + std::to_string(tipo)).c_str(),
                              tipo == 1 ? "Otros muros Tipo 1 " : "Otros muros Tipo 2", {x, 272, 403, 345});
  cajas_.push_back({FamiliaTipos::MurosOtros, tipo, caja});
  Rotulo(caja, 6, 16, "A local no hab.");
  // The rows' labels ("En contacto con el terreno") take the first 160 pixels.
  Rotulo(caja, 124, 16, "Area total (m2)");
  Rotulo(caja, 220, 16, "U (W/m2K)");
  // Each other type has five composition slots: one for each of the four area rows, then the
  // interior-partition row (ranuras[4]).
  const std::vector<int>& ranuras = SlotsDeGrupo(FamiliaTipos::MurosOtros, tipo);
  const std::vector<FilaArea>& filas = FilasArea(PaginaEnvolvente::Muros);
  for (size_t k = 0; k < 4; ++k) {
    const int y = 34 + 26 * static_cast<int>(k);
    const size_t fila = FilaOtros(tipo) + k;
    Rotulo(caja, 6, y + 3, filas[fila].Rotulo);
    NuevaEditArea(caja, fila, false, 162, y, 56);
    NuevaFilaComposicion(caja, ranuras[k], 220, y, 106);
  }
  Rotulo(caja, 6, 140, "Particiones interiores (Viv.) con zonas comunes no calefactadas");
  NuevaFilaComposicion(caja, ranuras[4], 220, 156, 106);
  Rotulo(caja, 6, 190, "Orientación");
  TComboBox* ori = Create<TComboBox>(caja, "CBOriMuroL_N" + s, {80, 186, 100, 21});
  ori->SetStyle(csDropDownList);
  for (const char* o : kOrientaciones) ori->Items().Add(o);
  ori->SetItemIndex(0);
  Rotulo(caja, 200, 190, "Profundidad............  m");
  // A new depth edit starts at 1 m, the same value AlmacenaGrupo puts in place of a 0.
  Create<TEdit>(caja, "ProfundidadMuro1" + s, {340, 186, 56, 21}, "1")
      ->SetHint("Profundidad del muro, distancia entre la cota 0 y la parte inferior del muro enterrado");
  NuevoGrupoEstanquidad(caja, tipo == 1 ? "RGLNAMuro" : "RGLNAMuro2", {6, 216, 390, 72});
  if (tipo == 1) {
    Rotulo(caja, 6, 300, "Ayuda:");
    NuevaAyuda(caja, "BitBtn28", 60, 296, [this] { marco_.ShowHelpPicture("Muro no acondicionado"); });
    NuevaAyuda(caja, "BitBtn21", 86, 296, [this] { marco_.ShowHelpPicture("Profundidad muro"); });
    NuevaAyuda(caja, "BitBtn8", 112, 296,
               [this] { marco_.ShowMensajeAyuda(MensajeAyuda::MurosAdiabaticos); });
  }
  return caja;
}

void TPaginaMuros::Store() { AlmacenaPagina(); }

// ---- show -------------------------------------------------------------------------------------

void TPaginaMuros::ShowWallsPage() {
  {
    // The guard covers only the block that sets the two orientation combos. It ends before
    // MuestraPagina fills the rest of the page.
    Rellenando guarda(rellenando_);
    const Construccion c = Activo()->GetConstruccion();
    CBOriMuroL_N->SetItemIndex(c.OrientacionOtroLocal1);
    CBOriMuroL_N2->SetItemIndex(c.OrientacionOtroLocal2);
  }
  MuestraPagina();
}

void TPaginaMuros::MuestraGrupo(FamiliaTipos familia, int tipo, const Construccion& c) {
  TPaginaEnvolvente::MuestraGrupo(familia, tipo, c);
  if (familia != FamiliaTipos::MurosOtros) return;
  // The entry for type t (index t−1) names that type's depth edit and the Construccion field the
  // depth is kept in.
  const MuroTerrenoConstruccion& m = MurosTerrenoConstruccion()[static_cast<size_t>(tipo - 1)];
  // The depth is shown with one decimal.
  MuestraValor(Edit(m.Profundidad), c.*m.Campo, Texto(c.*m.Campo, 1));
}

void TPaginaMuros::AplicaComposiciones(bool editables) {
  TPaginaEnvolvente::AplicaComposiciones(editables);
  // The depths follow the same editable state as the compositions.
  Editable(ProfundidadMuro1, editables);
  Editable(ProfundidadMuro12, editables);
}

// ---- stores -----------------------------------------------------------------------------------

void TPaginaMuros::StoreWallAreas() {
  AlmacenaAreas();
  // The page is shown again after the areas are stored, so the values that were kept replace the
  // typed ones.
  ShowWallsPage();
}

void TPaginaMuros::StoreWallU() { AlmacenaComposiciones(); }

void TPaginaMuros::AlmacenaGrupo(FamiliaTipos familia, int tipo, Construccion& c) {
  if (familia == FamiliaTipos::MurosOtros) {
    const MuroTerrenoConstruccion& m = MurosTerrenoConstruccion()[static_cast<size_t>(tipo - 1)];
    TEdit* edit = Edit(m.Profundidad);
    float profundidad = c.*m.Campo;
    // The depth is replaced only when the edit stored a value and that value is 0. Typing "0"
    // gives the message, stores 1 and shows "1". When Almacena stores nothing, the field's
    // previous depth is written back unchanged.
    if (Almacena(edit, "Long", profundidad) && profundidad == 0.0f) {
      Application->MessageBox("El muro enterrado debe tener una profundidad > 0. Se asigna 1 m",
                              "Valor incorrecto", MB_OK);
      profundidad = 1;
      edit->ShowValue("1", profundidad);
    }
    c.*m.Campo = profundidad;
  }
  // The base then stores this group's compositions into the same Construccion.
  TPaginaEnvolvente::AlmacenaGrupo(familia, tipo, c);
}

// ---- handlers ---------------------------------------------------------------------------------

void TPaginaMuros::RGEdificioMuroClick(TObject*) {
  if (!Llenando()) ShowWallsPage();
}

void TPaginaMuros::AMURON1Exit(TObject*) {
  if (Llenando()) return;
  // Areas are stored only when the current view allows it, which is the page's "Datos de:" rule.
  if (Vista().AlmacenaAreas) StoreWallAreas();
}

void TPaginaMuros::UMURO1Exit(TObject*) {
  if (!Llenando()) StoreWallU();
}

void TPaginaMuros::CBMurosTipoChange(TObject*) { CambiaCuenta(FamiliaTipos::MurosExt, CBMurosTipo); }

void TPaginaMuros::CBMurosOtrosTipoChange(TObject*) {
  if (Llenando()) return;
  Edificio* e = Activo();
  // A change of any of the three lists empties type 2 again while one type is in use.
  CambiaCuentaTipos(*e, FamiliaTipos::MurosOtros, std::max(0, CBMurosOtrosTipo->ItemIndex()));
  // The construction is read after CambiaCuentaTipos, so it already carries the new count.
  Construccion c = e->GetConstruccion();
  c.OrientacionOtroLocal1 = std::max(0, CBOriMuroL_N->ItemIndex());
  // The second space's orientation is taken from its list only while NumTiposMurosOtros is at
  // least 1; otherwise the stored value is kept.
  if (c.NumTiposMurosOtros >= 1) c.OrientacionOtroLocal2 = std::max(0, CBOriMuroL_N2->ItemIndex());
  e->SetConstruccion(c);
  // Showing the page again makes the boxes and combos reflect the new count and orientations.
  ShowWallsPage();
}
