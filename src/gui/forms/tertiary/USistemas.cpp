// The systems window: its frame (creation, navigation, toolbar, colours) and the commands of its
// pages. The option panels, pictures and refreshes are in USistemasPaginas.cpp, the controls in
// USistemasControles.cpp.
#include "gui/forms/tertiary/USistemas.h"

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/tertiary/USistemasListas.h"

// Set by MuestraSistemas while the window is open; both the destructor and MuestraSistemas set it
// back to nullptr.
TSistemas* Sistemas = nullptr;

namespace {

// What the window says where the user works, and asks before it drops what was composed.
const char kConfirmar[] = "Confirmar";
const char kPreguntaCierre[] =
    "Los sistemas compuestos en esta ventana no se guardan en el proyecto ni intervienen en el cálculo: "
    "al cerrarla se pierden. ¿Cerrar la ventana?";
// What the working lists lose, before the question of the command that empties them.
const char kEntradasSinSistema[] =
    "Las unidades terminales y los equipos añadidos, que ningún sistema ha tomado todavía, se perderán. ";
const char kPreguntaNuevo[] = "¿Empezar un sistema nuevo?";
const char kPreguntaCambioEdificio[] = "¿Cambiar de edificio?";

// True only for a Yes answer; any other result of the message box counts as no.
bool Confirma(const std::string& pregunta) {
  return Application->MessageBox(pregunta, kConfirmar, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Before a command empties the working lists: true when they hold nothing that no system has
// taken, or the user agreed to lose it.
bool ConfirmaEntradas(bool hayEntradas, const char* pregunta) {
  // Asks nothing when there is nothing to lose. Otherwise the warning and the command's question
  // form one message, such as the entries warning followed by "¿Empezar un sistema nuevo?".
  return !hayEntradas || Confirma(std::string(kEntradasSinSistema) + pregunta);
}

}  // namespace

void MuestraSistemas() {
  // The window is modal: the form is created, shown until closed, then deleted here. The global is
  // cleared twice, once by the destructor and once after it, and the second clear does nothing.
  Application->CreateForm(&Sistemas);
  Sistemas->ShowModal();
  delete Sistemas;
  Sistemas = nullptr;
}

TSistemas::TSistemas(TComponent* Owner)
    : TVentanaPagina(Owner, [] {
        DisenoVentanaPagina d;
        // Window of 1288 x 772 with a 41-pixel header carrying the toolbar.
        d.Ventana = {0, 0, 1288, 772};
        d.Sitio = DisenoVentanaPagina::Barra::Cabecera;
        d.AltoCabecera = 41;
        d.Nombres = {"SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton10",
                     "SBBorrar",     "SBDuplicar",   "SpeedButton12"};
        d.FiltroACS = true;
        // "Global" before "Ciudad/Entorno", unlike the main window's row.
        d.OrdenPestanas = {"TituloAutor", "Global", "CiudadEntorno", "Muros",      "Cubiertas",
                           "Suelos",      "Huecos", "Equipos",       "Resultados", "Analisis",
                           "Comparacion", "Temp",   "HE1",           "Sistemas"};
        return d;
      }()) {
  // Controls must exist before BindEvents attaches handlers to them.
  CreateControls();
  BindEvents();
}

TSistemas::~TSistemas() {
  // Clears the global only when it still names this form, so deleting another instance leaves it
  // alone.
  if (Sistemas == this) Sistemas = nullptr;
}

// ---- frame ---------------------------------------------------------------------------------------

void TSistemas::FormCreate(TObject*) {
  // The main window's state is copied first; then the buttons are set for "Resumen" and the zone
  // list is filled before the combos get their first selections. Each selection is an index into
  // that combo's own item list.
  CopyEstadoForm1();
  Form1->SalirPrograma = "Si";
  UpdateBotones("Resumen");
  LlenaRecintos();
  CBBUnizonaRendCteCale->SetItemIndex(6);
  CBBUnizonaRendCteRefri->SetItemIndex(0);
  CBRecuperadorUTAe->SetItemIndex(0);
  CBHumectadorExtUTAe->SetItemIndex(0);
  CBFreeCoolingConductosUTA->SetItemIndex(0);
  CBControlVentilacionUTA->SetItemIndex(0);
  CBHorario->SetItemIndex(0);
  ShowResumen();
  ShowSistemas("Resumen", 0, "Blanco");
}

void TSistemas::CopyEstadoForm1() { CopiaEstadoDelPrincipal(); }

void TSistemas::FormActivate(TObject*) {
  // Jumps to the systems tab only when the main window asked for it as the next page.
  if (Form1->PaginaSiguiente == "Sistemas") PageControl1->SetActivePage(TabSistemas);
}

void TSistemas::SueltaProyecto() {
  // Empties all four list views and the model, including systems not saved anywhere else.
  VaciaLista(LVSistemasParciales);
  VaciaLista(LVUTZ);
  VaciaLista(LVEquipos);
  VaciaLista(LVRecintos);
  Modelo.Vacia();
}

bool TSistemas::AntesDeCambiarEdificio() {
  // The switch empties the working lists (their terminals name zones of the building shown until
  // now); the systems stay.
  if (ConfirmaEntradas(HayEntradasSinSistema(), kPreguntaCambioEdificio)) return true;
  // No: the switch goes back to the building shown, and that is no switch either.
  creando_ = true;
  RGEdificio->SetItemIndex(Form1->RGEdificio->ItemIndex());
  creando_ = false;
  return false;
}

void TSistemas::EdificioCambiado() {
  // Recolours first, then drops terminals and equipment (but not systems) and refills the zones
  // from the new active building.
  ApplyEsquemaColor(Form1->EsquemaColor);
  // The working terminals name zones of the building shown before: they go, and the zones of
  // the building shown now are listed.
  const std::string tipo = GetTipoPagina();
  Modelo.RecintosTerminales.Clear();
  Modelo.Equipos.Clear();
  LlenaRecintos();
  ShowUTZ(tipo, -1, "Amarillo");
  ShowEquipos(tipo, 0, "Amarillo");
  // Every change to the working lists paints LVSistemasParciales yellow; HayEntradasSinSistema
  // reads that colour as entries no system has taken yet.
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::ApplyEsquemaColor(const std::string& esquema) {
  // "Gris" gives silver groups; any other scheme gives white ones.
  for (TGroupBox* grupo : GruposColoreados()) grupo->SetColor(esquema == "Gris" ? clSilver : clWhite);
}

void TSistemas::LlenaRecintos() {
  // Cleared first, so a missing active building leaves the list empty. Row i is zone i of the
  // building, which ZonaDeFila relies on.
  VaciaLista(LVRecintos);
  const Edificio* edificio = Form1->GestorEdif != nullptr ? Form1->GestorEdif->m_activo : nullptr;
  if (edificio == nullptr) return;
  for (int i = 0; i < edificio->GetNumRecintos(); ++i) AnadeFila(LVRecintos, edificio->GetRecinto(i)->Nombre);
}

Recinto* TSistemas::ZonaDeFila(int fila) const {
  const Edificio* edificio = Form1->GestorEdif != nullptr ? Form1->GestorEdif->m_activo : nullptr;
  // Any row outside 0 to count-1 gives nullptr, including the -1 that GetSeleccion returns for an
  // empty list.
  if (edificio == nullptr || fila < 0 || fila >= edificio->GetNumRecintos()) return nullptr;
  return edificio->GetRecinto(fila);
}

bool TSistemas::HayComposicion() const {
  // Counts the full Sistemas list, not the page's filtered SistemasPagina, together with both
  // working lists.
  return Modelo.Sistemas.GetNumSistemas() > 0 || Modelo.RecintosTerminales.GetNumRecintosTerminales() > 0 ||
         Modelo.Equipos.GetNumEquipos() > 0;
}

bool TSistemas::HayEntradasSinSistema() const {
  // The page's systems list is yellow while the working lists hold what no system has taken.
  const bool entradas =
      Modelo.RecintosTerminales.GetNumRecintosTerminales() > 0 || Modelo.Equipos.GetNumEquipos() > 0;
  // Both conditions are needed: entries with a white list count as already taken by a system.
  return entradas && LVSistemasParciales->Color() == clYellow;
}

bool TSistemas::ConfirmaCierre() {
  // A Yes is remembered, so later exits in the same session do not ask again. For example, after a
  // confirmed tab change, the close query passes at once. A no leaves the flag false, so the next
  // exit asks again.
  if (cierreConfirmado_ || !HayComposicion()) return true;
  cierreConfirmado_ = Confirma(kPreguntaCierre);
  return cierreConfirmado_;
}

void TSistemas::FormCloseQuery(TObject*, bool& CanClose) {
  // The close box (another tab and "Abrir proyecto" have asked before).
  if (ConfirmaCierre()) return;
  CanClose = false;
  // The user stays, and the main window does not end with this window.
  Form1->SalirPrograma = "Si";
}

void TSistemas::PageControl1Changing(TObject*, bool& AllowChange) {
  // Every other tab leads out of the window. Asked before the tab row moves, so that a no leaves
  // the window as it was: its own tab on view, and the working lists that showing the sheet
  // again would refill from the page's systems.
  if (!ConfirmaCierre()) AllowChange = false;
}

void TSistemas::SBAbrirSistemasClick(TObject* Sender) {
  // Asked before the open, which drops the model before it replaces the buildings.
  if (!ConfirmaCierre()) return;
  SBAbrirClick(Sender);
}

// ---- pages: working lists and commands ---------------------------------------------------------

std::string TSistemas::GetTipoPagina() const {
  // Maps the active sheet to its type key; a sheet not in the table gives an empty type.
  const TTabSheet* hoja = PCSistemas->ActivePage();
  const std::pair<const TTabSheet*, const char*> tipos[] = {{TSSacs, "ACS"},
                                                            {TSunizona, "Unizona"},
                                                            {TSRendCte, "RendCte"},
                                                            {TSMultizonaAgua, "MultiAgua"},
                                                            {TSConductos, "Conductos"},
                                                            {TSMultizonaVRV, "ExpDirecta"},
                                                            {TSTratamientoAire, "Ventilacion"}};
  for (const auto& [h, tipo] : tipos)
    if (hoja == h) return tipo;
  return "";
}

void TSistemas::FilterSistemas(const std::string& tipo) { Modelo.FilterSistemas(tipo); }

int TSistemas::GetSeleccion(const std::string& nombre) {
  TListView* lista = nullptr;
  if (nombre == "Recinto") lista = LVRecintos;
  if (nombre == "UTZ") lista = LVUTZ;
  if (nombre == "SistemasParciales") lista = LVSistemasParciales;
  if (nombre == "Equipos") lista = LVEquipos;
  // An unknown list name or an empty list gives -1.
  if (lista == nullptr || Filas(lista) == 0) return -1;
  int fila = FilaElegida(lista);
  // With nothing selected, row 0 is taken and then selected, so the view matches the index
  // returned. With 3 rows and no selection, the result is 0 and row 0 is highlighted.
  if (fila < 0) fila = 0;
  EligeFila(lista, fila);
  return fila;
}

void TSistemas::UpdateBotones(const std::string& tipo) {
  // Which controls appear is decided by ReglasBotones from the page type and the three counts.
  // Each label below follows the list it names.
  const VisibilidadBotones v =
      ReglasBotones(tipo, Modelo.RecintosTerminales.GetNumRecintosTerminales(),
                    Modelo.Equipos.GetNumEquipos(), Modelo.SistemasPagina.GetNumSistemas());
  const std::pair<TControl*, bool> reglas[] = {
      {BBIncluirUTZ, v.IncluirUTZ},
      {BBModificarUTZ, v.ModificarUTZ},
      {BBEliminarUTZ, v.EliminarUTZ},
      {BBBorrarUTZ, v.BorrarUTZ},
      {BBIncluirEquipo, v.IncluirEquipo},
      {BBModificarEquipo, v.ModificarEquipo},
      {BBEliminarEquipo, v.EliminarEquipo},
      {BBBorrarEquipo, v.BorrarEquipo},
      {BBCrearSistema, v.CrearSistema},
      {BBModificarSistema, v.ModificarSistema},
      {BBEliminarSistema, v.EliminarSistema},
      {BBCrearSistemaUTA, v.CrearSistemaUTA},
      {LVRecintos, v.Recintos},
      {GBTomaAireExterior, v.TomaAireExterior},
      {LVUTZ, v.UTZ},
      {LVEquipos, v.Equipos},
      {LVSistemasParciales, v.SistemasParciales},
      {ENombreSistema, v.NombreSistema},
      {BBNuevo, v.Nuevo},
  };
  for (const auto& [control, visible] : reglas) control->SetVisible(visible);
  LEquipos->SetVisible(v.Equipos);
  LSistemas->SetVisible(v.SistemasParciales);
  LNombreSistema->SetVisible(v.NombreSistema);
}

void TSistemas::CreateUTZ(int indice) {
  const std::string tipo = GetTipoPagina();
  Recinto* zona = ZonaDeFila(GetSeleccion("Recinto"));
  // With no zone, the user is told and nothing is added; GetSeleccion has already picked row 0
  // when the list has rows.
  if (zona == nullptr) {
    Application->MessageBox("El edificio no tiene ningún recinto al que dar la unidad terminal.",
                            "Valor incorrecto", MB_OK);
    return;
  }
  Modelo.CreateUTZ(LeePagina(), zona, indice);
  // The new terminal is assumed to be last, so its row is count-1.
  ShowUTZ(tipo, Modelo.RecintosTerminales.GetNumRecintosTerminales() - 1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::CreateEquipo(int indice) {
  const std::string tipo = GetTipoPagina();
  Modelo.CreateEquipo(LeePagina(), indice);
  ShowEquipos(tipo, Modelo.Equipos.GetNumEquipos() - 1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBNuevoClick(TObject*) {
  // Only terminals and equipment are dropped; systems already created stay.
  if (!ConfirmaEntradas(HayEntradasSinSistema(), kPreguntaNuevo)) return;
  const std::string tipo = GetTipoPagina();
  Modelo.RecintosTerminales.Clear();
  ShowUTZ(tipo, -1, "Amarillo");
  Modelo.Equipos.Clear();
  ShowEquipos(tipo, -1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBIncluirUTZClick(TObject*) { CreateUTZ(-1); }

void TSistemas::BBModificarUTZClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  const int i = GetSeleccion("UTZ");
  Recinto* zona = ZonaDeFila(GetSeleccion("Recinto"));
  // Needs both a selected terminal and a zone; GetSeleccion falls back to row 0 in each list.
  if (i < 0 || zona == nullptr) return;
  Modelo.ModificaUTZ(LeePagina(), zona, i);
  ShowUTZ(tipo, i, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBEliminarUTZClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  const int i = GetSeleccion("UTZ");
  // With no row, nothing is deleted, but the list is still redrawn at its last row and marked
  // yellow.
  if (i >= 0) Modelo.RecintosTerminales.DeleteRecintoTerminales(i);
  ShowUTZ(tipo, Modelo.RecintosTerminales.GetNumRecintosTerminales() - 1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBBorrarUTZClick(TObject*) {
  Modelo.RecintosTerminales.Clear();
  ShowUTZ(GetTipoPagina(), -1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBIncluirEquipoClick(TObject*) { CreateEquipo(-1); }

void TSistemas::BBModificarEquipoClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  // The "RendCte" page keeps a single equipment entry, so entry 0 is changed without looking at
  // the selection, and its delete clears the list.
  if (tipo == "RendCte") {
    Modelo.ModificaEquipo(LeePagina(), 0);
    ShowEquipos(tipo, Modelo.Equipos.GetNumEquipos() - 1, "Amarillo");
  } else {
    const int i = GetSeleccion("Equipos");
    if (i < 0) return;
    Modelo.ModificaEquipo(LeePagina(), i);
    ShowEquipos(tipo, i, "Amarillo");
  }
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBEliminarEquipoClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  if (tipo == "RendCte") {
    Modelo.Equipos.Clear();
  } else {
    const int i = GetSeleccion("Equipos");
    if (i >= 0) Modelo.Equipos.DeleteEquipo(i);
  }
  ShowEquipos(tipo, Modelo.Equipos.GetNumEquipos() - 1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBBorrarEquipoClick(TObject*) {
  Modelo.Equipos.Clear();
  ShowEquipos(GetTipoPagina(), -1, "Amarillo");
  ColorLista(LVSistemasParciales, "Amarillo");
}

void TSistemas::BBCrearSistemaClick(TObject*) {
  const int toma = RGTomaAireExt->ItemIndex();
  // Options 1 and 3 of the outside-air choice, while that group is visible, first go through the
  // ventilation units; every other case creates the system at once.
  if (GBTomaAireExterior->Visible() && (toma == 1 || toma == 3)) {
    ListSistemasVentilacion();
  } else {
    CreateSistemaSinUTA();
  }
}

void TSistemas::CreateSistemaSinUTA() {
  const std::string tipo = GetTipoPagina();
  PreparaUnizona();
  // The row count before creation is the row the new system takes: with 4 rows, it is shown at row
  // 4. A nullptr from the model means nothing was created and nothing is redrawn.
  const int n = Filas(LVSistemasParciales);
  if (Modelo.CreaSistemaSinUTA(LeePagina()) == nullptr) return;
  ShowSistemas(tipo, n, "Blanco");
}

void TSistemas::PreparaUnizona() {
  // "Joule" gathers nothing itself: its system is one radiator for the zone chosen.
  if (GetTipoPagina() != "Unizona") return;
  Modelo.RecintosTerminales.Clear();
  Modelo.Equipos.Clear();
  CreateUTZ(-1);
  CreateEquipo(-1);
}

void TSistemas::ListSistemasVentilacion() {
  Modelo.ListSistemasVentilacion();
  LlenaUTAs();
  // The user chooses among them in the air-handling panel.
  GBUTA->Show();
}

void TSistemas::LlenaUTAs() {
  CBUTAVentilacion->Clear();
  // Combo item i is ventilation system i of the model, which the range check in
  // BBCrearSistemaUTAClick relies on.
  for (int i = 0; i < Modelo.Ventilaciones.GetNumSistemas(); ++i)
    CBUTAVentilacion->Items().Add(Modelo.Ventilaciones.GetSistema(i)->GetNombre());
}

void TSistemas::BBModificarSistemaClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  const int i = GetSeleccion("SistemasParciales");
  // With an empty list the index is -1; the model decides, and a nullptr stops before any redraw.
  if (Modelo.ModificaSistema(LeePagina(), i) == nullptr) return;
  // The UTA combo is refilled before the page's systems are filtered and shown again.
  LlenaUTAs();
  FilterSistemas(tipo);
  ShowSistemas(tipo, i, "Blanco");
}

void TSistemas::BBEliminarSistemaClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  Modelo.EliminaSistema(GetSeleccion("SistemasParciales"));
  LlenaUTAs();
  FilterSistemas(tipo);
  ShowSistemas(tipo, Modelo.SistemasPagina.GetNumSistemas() - 1, "Blanco");
}

void TSistemas::BBCrearSistemaUTAClick(TObject*) {
  const std::string tipo = GetTipoPagina();
  const bool elegir = RGEleccionUTA->ItemIndex() == 0;
  const int eleccion = CBUTAVentilacion->ItemIndex();
  // Option 0 means choosing an existing unit, which needs a combo index within the model's
  // ventilation systems. The other option passes true as the second argument and does not check
  // the combo.
  if (elegir && (eleccion < 0 || eleccion >= Modelo.Ventilaciones.GetNumSistemas())) {
    Application->MessageBox("Elija primero la UTA que ha de ventilar las zonas del sistema.",
                            "Valor incorrecto", MB_OK);
    return;
  }
  PreparaUnizona();
  const int n = Filas(LVSistemasParciales);
  if (Modelo.CreaSistemaConUTA(LeePagina(), !elegir, eleccion) == nullptr) return;
  ShowSistemas(tipo, n, "Blanco");
}

void TSistemas::RGEleccionUTAClick(TObject*) {
  // The combo is shown only while option 0 is chosen.
  CBUTAVentilacion->SetVisible(RGEleccionUTA->ItemIndex() == 0);
}

void TSistemas::LVSistemasParcialesClick(TObject*) {
  // Clicks on an empty list are ignored, so no selection is forced on it.
  if (Modelo.SistemasPagina.GetNumSistemas() == 0) return;
  const std::string tipo = GetTipoPagina();
  ShowSistemas(tipo, GetSeleccion("SistemasParciales"), "Blanco");
}

void TSistemas::LVUTZClick(TObject*) {
  if (Modelo.RecintosTerminales.GetNumRecintosTerminales() == 0) return;
  const std::string tipo = GetTipoPagina();
  ShowUTZ(tipo, GetSeleccion("UTZ"), "Indiferente");
}

void TSistemas::LVEquiposClick(TObject*) {
  if (Modelo.Equipos.GetNumEquipos() == 0) return;
  const std::string tipo = GetTipoPagina();
  ShowEquipos(tipo, GetSeleccion("Equipos"), "Indiferente");
}

void TSistemas::MuestraPaginaSistema(TTabSheet* hoja) {
  struct Pagina {
    TTabSheet* hoja;
    const char* tipo;
    const char* nombre;
    // Only rows with a non-zero height also set the visibility of the four option groups.
    int alto;  // of GBTomaAireExterior; 0 unchanged
    bool freeCooling, tipoEquipo, recuperacion, timpul;
  };
  const Pagina paginas[] = {
      {TSSacs, "ACS", "ACS_1", 0, false, false, false, false},
      {TSunizona, "Unizona", "Efecto_Joule_1", 113, false, false, false, false},
      {TSRendCte, "RendCte", "Rend_Cte_1", 113, false, false, false, false},
      {TSMultizonaAgua, "MultiAgua", "Multi_Agua_1", 141, false, false, false, true},
      {TSConductos, "Conductos", "Conductos_1", 169, true, true, false, false},
      {TSMultizonaVRV, "ExpDirecta", "Exp.Directa_1", 169, false, true, true, false},
      {TSTratamientoAire, "Ventilacion", "Ventilacion_1", 0, false, false, false, false},
  };
  for (const Pagina& p : paginas) {
    if (p.hoja != hoja) continue;
    const std::string tipo = p.tipo;
    ENombreSistema->SetText(p.nombre);
    if (tipo == "ACS") ShowOpcionesACS();
    if (tipo == "Unizona") ShowEsquemaUnizona();
    if (tipo == "RendCte") ShowEsquemaRendCte();
    if (tipo == "MultiAgua") ShowEsquemaMultiAgua();
    if (tipo == "Conductos") ShowEsquemaConductos();
    if (tipo == "ExpDirecta") ShowEsquemaExpDirecta();
    if (tipo == "Ventilacion") ShowEsquemaUTA();
    ShowSistemas(tipo, 0, "Blanco");
    // ACS and Ventilacion have height 0 and return here, leaving the outside-air group and its
    // options as they were. Conductos, for example, sets height 169, shows free cooling and
    // equipment type, and hides recovery and supply temperature.
    if (p.alto == 0) return;
    GBTomaAireExterior->SetHeight(p.alto);
    GBFreeCoolingConductos->SetVisible(p.freeCooling);
    RGTipoEquipo->SetVisible(p.tipoEquipo);
    GBRecuperacionExpDirecta->SetVisible(p.recuperacion);
    GBTimpul->SetVisible(p.timpul);
    return;
  }
}

void TSistemas::CheckBoxPestanaClick(TCheckBox* caja, TTabSheet* hoja) {
  // The tab is shown exactly while its check box is checked.
  hoja->SetTabVisible(caja->Checked());
}

void TSistemas::Comprueba(TEdit* edit, const std::string& clave) {
  // The edit's text is replaced by what CheckValue returns for that key.
  edit->SetText(TFunBas::CheckValue(edit->Text(), clave));
}

PaginaSistemas TSistemas::LeePagina() const {
  PaginaSistemas p;
  p.Tipo = GetTipoPagina();
  // Walks every component the form owns and keys each value by component name. Edits give their
  // text, combos their text and index, radio groups their index, and check boxes their state; any
  // other type is skipped.
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (auto* edit = dynamic_cast<TEdit*>(c)) {
      p.Textos[edit->Name()] = edit->Text();
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
      p.Textos[combo->Name()] = combo->Text();
      p.Items[combo->Name()] = combo->ItemIndex();
    } else if (auto* grupo = dynamic_cast<TRadioGroup*>(c)) {
      p.Items[grupo->Name()] = grupo->ItemIndex();
    } else if (auto* caja = dynamic_cast<TCheckBox*>(c)) {
      p.Marcas[caja->Name()] = caja->Checked();
    }
  }
  return p;
}

void TSistemas::ColorLista(TListView* lista, const std::string& color) {
  // Only "Amarillo" and "Blanco" change the colour; any other name, such as "Indiferente", leaves
  // it as it is.
  if (color == "Amarillo") lista->SetColor(clYellow);
  if (color == "Blanco") lista->SetColor(clWhite);
}
