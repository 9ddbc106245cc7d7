/*
 * Builds the printing dialog from a table of controls and connects its buttons to the report
 * writers. FormCreate reads the active building's certification type and the main window's current
 * page. From them it shows one report-type group and stores the matching TipoImpreso, and it
 * offers the improvements and HE1 sections only where they apply; clicks on the groups write
 * TipoImpreso back. Each print button refreshes Contexto, sets clase_ and calls a Write* routine.
 * BindEvents points the hooks MuestraDocumento, Calcula, EstudiaMejoras, DibujaEtiqueta and Gauge
 * at this window's code: Muestra writes the document through Escribe and then opens it.
 * AbreDocumento and GraficosAhorro are shared slots that can be replaced.
 */
#include "gui/forms/reports/UImpresor.h"

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Cp1252.h"
#include "core/reports/DestinoInforme.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"
#include "gui/forms/reports/UEtiqueta.h"
#include "gui/platform/word/Docx.h"
#include "gui/platform/word/Escritorio.h"

TFormImpresor* Impresor = nullptr;

namespace {

// The dialog's design size; the controls near the bottom and right edges are placed from it, e.g.
// Salir at x 1288-180=1108, y 772-80=692, and the path field 1288-780=508 wide.
constexpr int kAncho = 1288;
constexpr int kAlto = 772;

// The dialog's controls: name, kind, place, caption and whether shown at design.
enum class Clase { Etiqueta, Boton, Grupo, Gauge, Edicion };
struct Control {
  const char* nombre;
  Clase clase;
  TBounds caja;
  const char* caption;
  bool visible;
};

// All five report-type groups share the box 60,80 460x80, and FormCreate shows at most one of
// them. CreateControls finds each control again by the name it has here, and the dynamic_cast
// there must match this row's kind.
const Control kControles[] = {
    {"LTituloCerti", Clase::Etiqueta, {60, 40}, "Certificación", true},
    {"RGNuevo", Clase::Grupo, {60, 80, 460, 80}, "Tipo de certificado impreso", false},
    {"RGExistente", Clase::Grupo, {60, 80, 460, 80}, "Tipo de impreso", false},
    {"RGRehabilidado", Clase::Grupo, {60, 80, 460, 80}, "Tipo de impreso", false},
    {"RGComparativa", Clase::Grupo, {60, 80, 460, 80}, "Tipo de impreso", false},
    {"RGComparativa2", Clase::Grupo, {60, 80, 460, 80}, "Tipo de impreso", false},
    {"BB_Imprimir", Clase::Boton, {560, 100, 120, 40}, "Imprimir", true},
    {"LabelSimpli1", Clase::Etiqueta, {60, 200}, "CTE-HE1", true},
    {"LabelSimpli2", Clase::Etiqueta, {60, 224}, "(Método simplificado)", true},
    {"BBHE1Simpli", Clase::Boton, {560, 200, 120, 40}, "Imprimir", true},
    {"LabelGene1", Clase::Etiqueta, {60, 280}, "CTE-HE1", true},
    {"LabelGene2", Clase::Etiqueta, {60, 304}, "(Método general)", true},
    {"BBHE1Gene", Clase::Boton, {560, 280, 120, 40}, "Imprimir", true},
    {"Label4", Clase::Etiqueta, {60, 360}, "Mejoras posibles", true},
    {"BitBtn3", Clase::Boton, {560, 360, 120, 40}, "Imprimir", true},
    {"RGTipoDatosMejoraDemanda", Clase::Grupo, {60, 392, 460, 250}, "Tipo de resultados", true},
    {"BitBtn1", Clase::Boton, {kAncho - 180, kAlto - 80, 120, 40}, "Salir", true},
    {"CGauge5", Clase::Gauge, {560, kAlto - 72, 500, 24}, "", false},
    // Right of the print buttons, with room for a long path.
    {"LRutaDocumento", Clase::Etiqueta, {720, 100}, "Documento escrito en:", false},
    {"ERutaDocumento", Clase::Edicion, {720, 124, kAncho - 780, 24}, "", false},
};

// Makes the component of the row's kind under padre; nullptr is reached only by a value outside
// the five kinds.
TControl* Crea(TWinControl* padre, const Control& c) {
  switch (c.clase) {
    case Clase::Etiqueta:
      return Create<TLabel>(padre, c.nombre, c.caja, c.caption);
    case Clase::Boton:
      return Create<TBitBtn>(padre, c.nombre, c.caja, c.caption);
    case Clase::Grupo:
      return Create<TRadioGroup>(padre, c.nombre, c.caja, c.caption);
    case Clase::Gauge:
      return Create<TCGauge>(padre, c.nombre, c.caja);
    case Clase::Edicion:
      return Create<TEdit>(padre, c.nombre, c.caja);
  }
  return nullptr;
}

// Replaces the group's items and selects elegido; the items are taken by value, so a brace list
// can be passed directly.
void Items(TRadioGroup* grupo, std::vector<std::string> items, int elegido) {
  grupo->Items().Assign(items);
  grupo->SetItemIndex(elegido);
}

}  // namespace

// A function-local static, so every dialog shares one opener, and a replacement assigned through
// the returned reference stays for later dialogs. By default it passes the path to
// word::AbreConAplicacion; Muestra warns the user when it returns false.
std::function<bool(const std::string&)>& TFormImpresor::AbreDocumento() {
  static std::function<bool(const std::string&)> abre = [](const std::string& ruta) {
    return word::AbreConAplicacion(ruta);
  };
  return abre;
}

// A shared slot of the same kind for the savings charts; the default yields none, and
// BB_ImprimirClick reads it anew on each print.
std::function<std::vector<GraficoAhorro>()>& TFormImpresor::GraficosAhorro() {
  static std::function<std::vector<GraficoAhorro>()> graficos = [] { return std::vector<GraficoAhorro>{}; };
  return graficos;
}

namespace {

// What the writers read of the main window, as its record holds it now.
ContextoInforme ContextoDelPrograma() {
  // Built again before each print, so a project path changed by a save after the dialog was made
  // is the one the document goes beside.
  const Programa& p = Programa::Actual();
  return ContextoInforme{p.GestorEdif, p.Registro, p.CarpetaPrograma, p.CodigoInscripcion};
}

}  // namespace

// Contexto is filled before the controls exist; CreateControls must run before BindEvents, because
// binding uses the control pointers found by name.
TFormImpresor::TFormImpresor(TComponent* Owner) : TForm(Owner) {
  Contexto = ContextoDelPrograma();
  CreateControls();
  BindEvents();
}

void TFormImpresor::CreateControls() {
  SetName("Impresor");
  SetCaption("Impresor");
  SetBounds(0, 0, kAncho, kAlto);
  SetWindowState(wsMaximized);
  Panel1 = Create<TPanel>(this, "Panel1", {0, 0, kAncho, kAlto});
  Panel1->SetAlign(alClient);
  Panel1->SetColor(clWhite);
  Panel1->SetBevelOuter(bvNone);
  // Rows marked not visible are hidden right after creation; FormCreate later decides which of
  // them to show.
  for (const Control& c : kControles) {
    TControl* control = Crea(Panel1, c);
    if (!c.visible) control->Hide();
  }
  auto busca = [this](const char* nombre) { return FindComponent(nombre); };
  LTituloCerti = dynamic_cast<TLabel*>(busca("LTituloCerti"));
  RGNuevo = dynamic_cast<TRadioGroup*>(busca("RGNuevo"));
  RGExistente = dynamic_cast<TRadioGroup*>(busca("RGExistente"));
  RGRehabilidado = dynamic_cast<TRadioGroup*>(busca("RGRehabilidado"));
  RGComparativa = dynamic_cast<TRadioGroup*>(busca("RGComparativa"));
  RGComparativa2 = dynamic_cast<TRadioGroup*>(busca("RGComparativa2"));
  BB_Imprimir = dynamic_cast<TBitBtn*>(busca("BB_Imprimir"));
  LabelSimpli1 = dynamic_cast<TLabel*>(busca("LabelSimpli1"));
  LabelSimpli2 = dynamic_cast<TLabel*>(busca("LabelSimpli2"));
  BBHE1Simpli = dynamic_cast<TBitBtn*>(busca("BBHE1Simpli"));
  LabelGene1 = dynamic_cast<TLabel*>(busca("LabelGene1"));
  LabelGene2 = dynamic_cast<TLabel*>(busca("LabelGene2"));
  BBHE1Gene = dynamic_cast<TBitBtn*>(busca("BBHE1Gene"));
  Label4 = dynamic_cast<TLabel*>(busca("Label4"));
  BitBtn3 = dynamic_cast<TBitBtn*>(busca("BitBtn3"));
  RGTipoDatosMejoraDemanda = dynamic_cast<TRadioGroup*>(busca("RGTipoDatosMejoraDemanda"));
  BitBtn1 = dynamic_cast<TBitBtn*>(busca("BitBtn1"));
  CGauge5 = dynamic_cast<TCGauge*>(busca("CGauge5"));
  LRutaDocumento = dynamic_cast<TLabel*>(busca("LRutaDocumento"));
  ERutaDocumento = dynamic_cast<TEdit*>(busca("ERutaDocumento"));
  // The path field only displays where the last document went; Muestra fills it.
  ERutaDocumento->SetReadOnly(true);

  LTituloCerti->Font().SetSize(14);
  LTituloCerti->Font().SetStyle(fsBold);
  Items(RGNuevo, {"Fase de proyecto", "Fase de edificio terminado"}, 0);
  Items(RGExistente, {"Informe de evaluación energética edificio existente"}, 0);
  Items(RGRehabilidado, {"Infoforme de evaluación energética edificio rehabilitado"}, 0);
  Items(RGComparativa, {"Comparativa entre existente y rehabilitado"}, 0);
  Items(RGComparativa2, {"Comparativa entre edificio base y mejorado"}, 0);
  // Nine result kinds, with the last one, Calificación (index 8), chosen at first; BitBtn3Click
  // passes the chosen index on as TipoResultadoMejora.
  Items(RGTipoDatosMejoraDemanda,
        {"Demanda (kWh/m2 año)", "Ahorros demanda %", "Energ.final (kWh/m2 año)", "Ahorros energ.final %",
         "Energ.primaria (kWh/m2 año)", "Ahorros energ.prim.%", "Emisiones (kgCO2/m2 año)",
         "Ahorros emisiones CO2 %", "Calificación"},
        8);
  CGauge5->SetForeColor(clBlue);
}

void TFormImpresor::BindEvents() {
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  RGNuevo->OnClick = [this](TObject* s) { RGNuevoClick(s); };
  // The four single-item groups share one handler, which tells them apart by Sender.
  for (TRadioGroup* g : {RGExistente, RGRehabilidado, RGComparativa, RGComparativa2}) {
    g->OnClick = [this](TObject* s) { RGExistenteClick(s); };
  }
  BB_Imprimir->OnClick = [this](TObject* s) { BB_ImprimirClick(s); };
  BBHE1Simpli->OnClick = [this](TObject* s) { BBHE1SimpliClick(s); };
  BBHE1Gene->OnClick = [this](TObject* s) { BBHE1GeneClick(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };

  // Value and visibility arrive together; the progress is set before the gauge is shown or hidden.
  Gauge = [this](bool visible, int valor) {
    CGauge5->SetProgress(valor);
    CGauge5->SetVisible(visible);
  };
  // The label picture is painted by PintaEtiqueta, the Qt drawing of UEtiqueta.
  DibujaEtiqueta = PintaEtiqueta;
  MuestraDocumento = [this](const documento::Documento& d) { return Muestra(d); };
  MuestraError = [](const std::exception& e) { Application->ShowException(e); };
  // The program's record is looked up when the calculation runs, not when the hook is bound.
  Calcula = [](Edificio* edificio, const std::string& modo) {
    Vecinos().Calcula(edificio, *Programa::Actual().Registro, modo);
  };
  EstudiaMejoras = [this](Edificio& edificio) { return EstudiaParaInforme(edificio); };
}

estudio::ResultadoEstudio TFormImpresor::EstudiaParaInforme(Edificio& edificio) {
  Registrador* registro = Programa::Actual().Registro;
  if (edificio.GetCalculo() == nullptr || registro == nullptr) {
    estudio::ResultadoEstudio sinCalculo;
    sinCalculo.Fin = estudio::FinEstudio::Error;
    sinCalculo.Mensaje = "No se puede hacer el análisis de mejoras: el edificio no se puede calcular.";
    return sinCalculo;
  }
  // As on the study's tabs: the gauge and the time left repaint, the user's input waits, and a
  // close asked for (the window's close box, or a click on "Salir") stops the study after the
  // running case and closes the dialog.
  const std::string titulo = Caption();
  // Both lambdas capture cierrePedido by reference; RunEstudioMejoras uses them while this frame
  // is alive.
  bool cierrePedido = false;
  estudio::OpcionesEstudio opciones;
  opciones.Progreso = [this, &cierrePedido](const estudio::AvanceEstudio& a) {
    // The study's gauge value is scaled by 16 before it reaches the gauge, e.g. a step of 5 shows
    // as 80.
    if (a.Gauge >= 0) SetGauge(a.Gauge * 16);
    if (!a.Texto.empty()) SetCaption(a.Texto);
    Application->ProcessPaintMessages(&cierrePedido, BitBtn1);
  };
  // Checks the messages once more, so a close asked for since the last progress report is seen
  // before the next case.
  opciones.Parar = [this, &cierrePedido] {
    Application->ProcessPaintMessages(&cierrePedido, BitBtn1);
    return cierrePedido;
  };
  estudio::MotorCalculo motor(*edificio.GetCalculo(), *registro);
  estudio::ResultadoEstudio r = estudio::RunEstudioMejoras(edificio, motor, "TodoTodo", opciones);
  // A close asked for during the last case finds no case after it to stop before: the study is
  // complete (and kept), but the close is honoured all the same, before any document is written.
  if (cierrePedido && r.Fin == estudio::FinEstudio::Completo) r.Fin = estudio::FinEstudio::Parado;
  // The title is restored whatever the outcome, because the progress texts replaced it.
  SetCaption(titulo);
  // A complete study leaves the gauge as it is; any other ending hides it.
  if (r.Fin != estudio::FinEstudio::Completo) OcultaGauge();
  // The close runs here, after the study has returned, and the caller still receives r marked
  // Parado.
  if (r.Fin == estudio::FinEstudio::Parado) Close();
  return r;
}

// Reads, changes and writes back the active building's whole general data so that only TipoImpreso
// changes; the building active at the time of the click is the one written.
void TFormImpresor::GuardaTipo(const std::string& tipo) {
  Edificio* activo = Form1->GestorEdif->m_activo;
  DatosGenerales g = activo->GetDatosGenerales();
  g.TipoImpreso = tipo;
  activo->SetDatosGenerales(g);
}

// TipoImpreso is stored in the building as soon as the dialog opens, so a print made without
// touching a group uses the type that fits.
void TFormImpresor::FormCreate(TObject*) {
  Edificio* activo = Form1->GestorEdif->m_activo;
  DatosGenerales g = activo->GetDatosGenerales();
  for (TRadioGroup* grupo : {RGNuevo, RGExistente, RGRehabilidado, RGComparativa, RGComparativa2})
    grupo->Hide();
  // From the "Comparacion" page a "Nuevo" project gets Comparacion2 and an "Existente" one gets
  // Comparacion.
  const bool comparacion = Form1->PaginaSiguiente == "Comparacion";
  // A certification type other than "Nuevo" or "Existente" shows no group and keeps the stored
  // TipoImpreso.
  if (g.TipoCertificacion == "Nuevo") {
    LTituloCerti->SetCaption("Certificación");
    (comparacion ? RGComparativa2 : RGNuevo)->Show();
    g.TipoImpreso = comparacion ? "Comparacion2" : "Nuevo";
  }
  if (g.TipoCertificacion == "Existente") {
    LTituloCerti->SetCaption("Informe");
    if (comparacion) {
      RGComparativa->Show();
      g.TipoImpreso = "Comparacion";
    } else if (!Form1->RGEdificio->Visible() || Form1->RGEdificio->ItemIndex() == 0) {
      RGExistente->Show();
      g.TipoImpreso = "Existente";
    } else if (Form1->RGEdificio->ItemIndex() == 1) {
      RGRehabilidado->Show();
      g.TipoImpreso = "Rehabilitado";
    }
  }
  // The improvements button, label and result kinds are offered only when the dialog opens from
  // the "Analisis" page.
  const bool analisis = Form1->PaginaSiguiente == "Analisis";
  for (TControl* c : std::initializer_list<TControl*>{BitBtn3, Label4, RGTipoDatosMejoraDemanda}) {
    c->SetVisible(analisis);
  }
  // Written once after both branches, even when nothing changed.
  activo->SetDatosGenerales(g);
  const bool simplificado = Form1->ModoHE1Simplificado == 1;
  const bool general = Form1->ModoHE1General == 1;
  for (TControl* c : std::initializer_list<TControl*>{BBHE1Simpli, LabelSimpli1, LabelSimpli2}) {
    c->SetVisible(simplificado);
  }
  for (TControl* c : std::initializer_list<TControl*>{BBHE1Gene, LabelGene1, LabelGene2})
    c->SetVisible(general);
  // In the HE1-only mode every certification and improvement control is hidden and the simplified
  // HE1 row is shown even with ModoHE1Simplificado off; the general row keeps what ModoHE1General
  // gave it.
  if (Form1->ModoSoloHE1 == 1) {
    for (TControl* c : std::initializer_list<TControl*>{BB_Imprimir, LTituloCerti, BitBtn3, Label4,
                                                        RGTipoDatosMejoraDemanda, RGNuevo, RGExistente,
                                                        RGRehabilidado, RGComparativa, RGComparativa2}) {
      c->Hide();
    }
    for (TControl* c : std::initializer_list<TControl*>{BBHE1Simpli, LabelSimpli1, LabelSimpli2}) c->Show();
  }
}

// Runs CloseWord however the close came: Salir, the close box, or a stopped study.
void TFormImpresor::FormClose(TObject*, TCloseAction&) { CloseWord(); }

// Item 0, "Fase de proyecto", maps to "Nuevo"; any other item maps to "Terminado".
void TFormImpresor::RGNuevoClick(TObject*) { GuardaTipo(RGNuevo->ItemIndex() == 0 ? "Nuevo" : "Terminado"); }

void TFormImpresor::RGExistenteClick(TObject* Sender) {
  if (Sender == RGExistente) GuardaTipo("Existente");
  if (Sender == RGRehabilidado) GuardaTipo("Rehabilitado");
  if (Sender == RGComparativa) GuardaTipo("Comparacion");
  if (Sender == RGComparativa2) GuardaTipo("Comparacion2");
}

// Charts and context are fetched anew on each click. clase_ comes from the TipoImpreso that
// FormCreate or a group click stored, and Escribe uses it to choose where the file goes.
void TFormImpresor::BB_ImprimirClick(TObject*) {
  Graficos = GraficosAhorro()();
  Contexto = ContextoDelPrograma();
  clase_ = ClaseInformeCertificado(Form1->GestorEdif->m_activo->GetDatosGenerales().TipoImpreso);
  if (WriteInformeCertificado()) SetCaption("Documento escrito");
}

void TFormImpresor::ImprimeHE1(bool conGrafico, const std::function<bool()>& escribe) {
  // HE1 reports need the HE1 window to exist and to have evaluated the building that is active
  // now; otherwise the user is told and nothing is written.
  if (HE1 == nullptr || HE1->Evaluado == nullptr || HE1->Evaluado != Form1->GestorEdif->m_activo) {
    Application->MessageBox(
        "Abra la ventana HE1 y compruebe en ella el edificio activo antes de imprimir su informe HE1.",
        "Impresor", MB_OK | MB_ICONINFORMATION);
    return;
  }
  Contexto = ContextoDelPrograma();
  // The HE1 window's tables are lent as raw pointers for this write only; they and the chart are
  // reset right after escribe returns.
  for (size_t i = 0; i < TablasHE1.size(); ++i) TablasHE1[i] = HE1->Tablas[i].get();
  // Only the general report gets the chart, encoded as PNG by ImagenDocumento.
  if (conGrafico) GraficoHE1 = ImagenDocumento(HE1->ChartHE1->Image());
  const bool escrito = escribe();
  TablasHE1 = {};
  GraficoHE1 = {};
  if (escrito) SetCaption("Documento escrito");
}
void TFormImpresor::BBHE1SimpliClick(TObject*) {
  clase_ = kInformeHE1Simplificado;
  ImprimeHE1(false, [this] { return WriteInformeHE1Simplificado(); });
}
void TFormImpresor::BBHE1GeneClick(TObject*) {
  // Also the reference building the HE1 window calculated.
  clase_ = kInformeHE1General;
  ImprimeHE1(true, [this] { return WriteInformeHE1General(); });
}
void TFormImpresor::BitBtn3Click(TObject*) {
  Contexto = ContextoDelPrograma();
  // The chosen result kind index (0 to 8, 8 at first) tells the writer which results to print.
  TipoResultadoMejora = RGTipoDatosMejoraDemanda->ItemIndex();
  clase_ = kInformeMejoras;
  if (WriteInformeMejoras()) SetCaption("Documento escrito");
}
void TFormImpresor::BitBtn1Click(TObject*) { Close(); }

// Tries first the destination beside the project. On an exception it retries, with the same file
// name, in the folder DestinoDelInforme gives for no project. With no project, the same folder, or
// a failed retry, it shows the first error and returns an empty path.
std::string TFormImpresor::Escribe(const documento::Documento& d) {
  const std::string proyecto = Contexto.GestorEdif != nullptr ? Contexto.GestorEdif->RutaProyecto : "";
  const DestinoInforme destino = DestinoDelInforme(proyecto, Contexto.CarpetaPrograma, clase_);
  try {
    return word::GuardaDocxNuevo(d, destino.Carpeta, destino.Nombre);
  } catch (const std::exception& e) {
    // A project in a folder that cannot be written (a read-only medium, a folder gone since the
    // project was opened): the projects folder keeps the document.
    const DestinoInforme otro = DestinoDelInforme("", Contexto.CarpetaPrograma, clase_);
    if (proyecto.empty() || otro.Carpeta == destino.Carpeta) {
      Application->ShowException(e);
      return "";
    }
    try {
      return word::GuardaDocxNuevo(d, otro.Carpeta, destino.Nombre);
    } catch (const std::exception&) {
      Application->ShowException(e);
      return "";
    }
  }
}

// Returns false only when Escribe wrote nothing; a document that was written but could not be
// opened still returns true, after a warning that names its path.
bool TFormImpresor::Muestra(const documento::Documento& d) {
  const std::string ruta = Escribe(d);
  if (ruta.empty()) return false;
  // ultimo_ keeps the path exactly as Escribe returned it, for the opener and the warning.
  ultimo_ = ruta;
  // Shown as it reads; opened by the bytes the disk holds (a folder named in Windows-1252).
  ERutaDocumento->SetText(LenientUtf8(ruta));
  LRutaDocumento->Show();
  ERutaDocumento->Show();
  if (!AbreDocumento()(ultimo_)) {
    Application->MessageBox(
        "El documento se ha guardado en:\n" + LenientUtf8(ultimo_) +
            "\n\nNo se ha podido abrir: en este equipo no hay ninguna aplicación para "
            "documentos .docx, o la que hay no lo ha abierto. Ábralo con un procesador de "
            "textos.",
        "Impresor", MB_OK | MB_ICONWARNING);
  }
  return true;
}
