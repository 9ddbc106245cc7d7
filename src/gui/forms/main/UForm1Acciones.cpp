// The toolbar actions every window shares: new, open, save, print, duplicate (create the improved
// building), delete, switch between the base and the improved building, and the About text.
//
// One building (base only): RGEdificio hidden at item 0, SBDuplicar shown, SBBorrar and the
// "Ahorros" tab hidden, EsquemaColor "Colores". Two buildings: RGEdificio shown, SBDuplicar
// hidden, SBBorrar and "Ahorros" shown; EsquemaColor "Gris" while the base is shown.
//
// Saving, printing and duplicating need a hot-water service (HasSistemaACS), as do the results
// pages; printing in the HE1-only mode, which offers only the HE1 reports, does not.
#include "core/engine/Calificable.h"
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Registros.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/EtiquetasProyecto.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"

namespace {

// The About text; the kind-dependent paragraph comes after the first three lines.
const char* const kAcercaInicio[] = {" ", "\t- Campo de aplicación de Talvo", " "};
const char* const kAcercaNuevo =
    "Es de aplicación para nuevos edificios residenciales, tanto unifamiliares o en bloque en cualquier "
    "punto de "
    "la geografía española";
const char* const kAcercaExistente =
    "TALVO Rehabilitación es una versión -avanzada y adaptada a edificos existentes- del programa TALVO, por "
    "tanto "
    "su ámbito de aplicación es el de edificios existentes, tanto unifamiliares o en bloque en cualquier "
    "punto de la "
    "geografía española";
const char* const kAcercaResto[] = {
    "En este programa se realiza una simulación horaria tanto de la demanda de energía como de las "
    "prestaciones de "
    "los equipos, es por eso la gran cercanía de los resultados con el programa oficial CALENERVyP, tambien "
    "destacar el rápido análisis de mejoras en envolvente y equipos que se realiza",
    " ",
    "\t- Equivalencias locales CalenerVyP - Talvo",
    " ",
    "-Locales habitables acondicionados (CalenerVyP)",
    "\t        Independientemente de declarar o no una unidad terminal/sistema en dicho local como sucede en "
    "CALENERVYP) se considera los locales habitables como 'acondicionados', ya que siempre se considera que "
    "existe "
    "un sistema, ya sea el declarado o el sistema por defecto",
    "\t\tTanto el volumen de dicho local como su superficie deben ser contabilizados en Talvo.",
    "-Locales no habitables (CalenerVyP)",
    "\t\tNo se definen en Talvo",
    " ",
    "\t- Principios básicos de Talvo ",
    " ",
    "El edificio en su conjunto es considerado como una única zona térmica, por lo tanto sólo se debe "
    "definir los "
    "cerramientos que limitan dicha zona térmica (cerramientos que dan al exterior, terreno, a locales no "
    "habitables, o a otros edificios), no debiendo definir las particiones interiores ni los forjados "
    "internos "
    "(aunque de forma aproximada Talvo si los tiene en cuenta, así como muebles, etc.)",
    " ",
    "Igualmente los equipos/instalaciones se consideran de forma global, es decir se deberá sumar las "
    "potencias "
    "correspondientes a todos los equipos e indicar la potencia global. Evidentemente en el caso de que un "
    "edificio residencial tenga diferentes tipos de instalaciones no es de aplicación estricta Talvo. De "
    "forma "
    "conservadora se podrá indicar el equipo de peor prestaciones existente con una potencia suma de todos "
    "los "
    "equipos existentes en el edificio.",
    " ",
    "\t- Autores/Versión",
    " ",
    "Es la versión 2.1",
    " ",
};

}  // namespace

// The rule the rating applies too (Calificable.h): the windows never show a building's results
// that the batch or a report would rate otherwise.
bool TForm1::HasSistemaACS() {
  const Edificio* edificio = GestorEdif != nullptr ? GestorEdif->m_activo : nullptr;
  return edificio != nullptr && TieneSistemaACS(*edificio);
}

bool TForm1::ExigeSistemaACS(const char* aviso) {
  if (HasSistemaACS()) return true;
  Application->MessageBox(aviso, "Valor incorrecto", MB_OK);
  return false;
}

void TForm1::SelectEdificio() {
  // The improved building is chosen only when there is one: a manager without an active
  // building would leave every window without a building to show.
  if (RGEdificio->ItemIndex() == 1 && GestorEdif->m_nuevo != nullptr) {
    GestorEdif->SelectNuevo();
  } else {
    GestorEdif->SelectViejo();
  }
  EsquemaColor = GestorEdif->m_nuevo != nullptr && GestorEdif->IsViejoActive() ? "Gris" : "Colores";
  MuestraTitulo();
  ActualizaPestanaEquipos();
}

void TForm1::MuestraTitulo() {
  std::string titulo = ficheroTitulo_;
  if (GestorEdif != nullptr && GestorEdif->m_nuevo != nullptr && RGEdificio->Items().Count() == 2) {
    const int item = GestorEdif->m_activo == GestorEdif->m_nuevo ? 1 : 0;
    titulo += " - Edificio " + RGEdificio->Items()[item];
  }
  SetCaption(titulo);
}

void TForm1::RGEdificioClick(TObject*) {
  StoreTituloAutor();
  SelectEdificio();
  ApplyColourScheme(EsquemaColor);
  ShowTituloAutor();
}

std::string TForm1::TextoProyecto() {
  std::string texto;
  for (const Edificio* edificio : {GestorEdif->m_viejo, GestorEdif->m_nuevo}) {
    if (edificio == nullptr) continue;
    try {
      texto += EscribeProyecto(*edificio, DateTimePicker1->Date());
    } catch (const std::exception& error) {
      texto += error.what();  // a building the writer refuses: its reason stands for its text
    }
    texto += '\0';
  }
  return texto;
}

void TForm1::RecuerdaProyecto() { textoProyecto_ = TextoProyecto(); }

bool TForm1::ProyectoSinCambios() {
  StoreTituloAutor();  // the party typed last counts too
  return TextoProyecto() == textoProyecto_;
}

bool TForm1::PreguntaGuardar() {
  const int respuesta =
      Application->MessageBox("¿Quiere guardar el proyecto?", "Confirmar", MB_OKNOCANCEL | MB_ICONQUESTION);
  if (respuesta == IDOK) return GuardaProyecto();
  return respuesta == IDNO;
}

bool TForm1::PuedeDejarProyecto() {
  // The runs replace the open project without anybody at the screen; out of a run, the batch work
  // modes ask as any other mode does.
  if (Programa::Actual().BateriaEnCurso || ModoIntegrado) return true;
  return ProyectoSinCambios() || PreguntaGuardar();
}

bool TForm1::OpenProyecto() {
  if (!PuedeDejarProyecto()) return false;
  GestorEdif->SelectViejo();
  // The reader may replace every building: the title page belongs to none of them any more.
  edificioTitulo_ = nullptr;
  const AperturaProyecto abierto = Vecinos().AbreProyecto();
  if (abierto.Abierto) {
    ficheroTitulo_ = abierto.Titulo;
    EditVersion->SetText(abierto.Version);
    // A file without a date shows today's, as a project begun now, not the date of the one left.
    DateTimePicker1->SetDate(abierto.HayFecha ? abierto.Fecha : Date());
    Programa::Actual().Fecha = DateTimePicker1->Date();
    if (abierto.ItemTipoEdificio >= 0) RGTipoEdificioRT->SetItemIndex(abierto.ItemTipoEdificio);
    // The HE1-only mode offers neither duplicate nor delete nor the comparison.
    ControlesEdificios(abierto.TieneMejorado, ModoSoloHE1 != 1);
  }

  RGEdificio->SetItemIndex(GestorEdif->IsViejoActive() ? 0 : 1);
  EsquemaColor = GestorEdif->m_nuevo != nullptr && GestorEdif->IsViejoActive() ? "Gris" : "Colores";
  MuestraTitulo();
  ActualizaPestanaEquipos();
  TFunBas::SetPuentesTermicosDefecto(GestorEdif->m_activo);
  if (RTipoCalculos->ItemIndex() == 2 && GestorEdif->m_activo != nullptr) {
    DatosGenerales datos = GestorEdif->m_activo->GetDatosGenerales();
    datos.TipoCertificacion = "Existente";
    GestorEdif->m_activo->SetDatosGenerales(datos);
  }
  if (abierto.Abierto) RecuerdaProyecto();
  return abierto.Abierto;
}

void TForm1::AbreSinDialogo(const std::string& ruta) {
  FicheroProyecto = ruta;
  edificioTitulo_ = nullptr;
  GestorEdif->NewEdificioKeepLocalizacion();
  OpenProyecto();
}

void TForm1::SBAbrirClick(TObject*) {
  OpenProyecto();
  ShowTituloAutor();
}

bool TForm1::GuardaProyecto() {
  if (!ExigeSistemaACS("No puede guardar sin ningún sistema de ACS.")) return false;
  Programa::Actual().Fecha = DateTimePicker1->Date();
  if (!Vecinos().GuardaProyecto()) return false;
  RecuerdaProyecto();
  // The caption names the file the project now lives in, here and on the page window whose
  // toolbar saved it (it took the caption when it opened).
  const std::string& ruta = GestorEdif->RutaProyecto;
  if (!ruta.empty() && !Programa::Actual().BateriaEnCurso) {
    const std::string anterior = Caption();
    ficheroTitulo_ = ruta;
    MuestraTitulo();
    TForm* activa = Application->ActiveForm();
    if (activa != nullptr && activa != this && activa->Caption() == anterior) activa->SetCaption(Caption());
  }
  return true;
}

void TForm1::SaveProyecto() { GuardaProyecto(); }

void TForm1::SBGuardarClick(TObject*) {
  StoreTituloAutor();
  Vecinos().Calcula(GestorEdif->m_activo, Registro, "Todo");
  SaveProyecto();
  ShowTituloAutor();
}

void TForm1::PrintInforme() {
  // The HE1-only mode prints only the HE1 reports, which rate nothing and describe no services:
  // they need the HE1 window's check, which the dialog asks for, and neither a rating nor a
  // hot-water service, which this mode could not add (it has no "Equipos" page).
  const bool califica = ModoSoloHE1 != 1;
  if (califica && !ExigeSistemaACS("No puede imprimir sin ningún sistema de ACS.")) return;
  // Every other report prints the building's rating or figures per square metre: a building that
  // cannot be rated prints nothing, and the user is told why.
  if (const Edificio* e = califica ? GestorEdif->m_activo : nullptr) {
    const std::string motivo = e->GetCalculo() != nullptr
                                   ? MotivoSinCalificacion(*e, e->GetCalculo()->GetBaseCalculo())
                                   : MotivoSinCalificacion(*e);
    if (!motivo.empty()) {
      Application->MessageBox(motivo, "Impresor", MB_OK | MB_ICONWARNING);
      return;
    }
  }
  PageControl1->SetActivePage(TSTituloAutor);
  Vecinos().MuestraImpresor();
}

void TForm1::SBImpresorClick(TObject*) {
  StoreTituloAutor();
  Vecinos().Calcula(GestorEdif->m_activo, Registro, "Todo");
  PrintInforme();
}

void TForm1::SBDuplicarClick(TObject*) {
  if (!ExigeSistemaACS("No puede duplicar sin ningún sistema de ACS.")) return;
  StoreTituloAutor();
  DuplicateEdificio();
}

void TForm1::DuplicateEdificio() {
  if (GestorEdif->m_nuevo == nullptr) {
    ControlesEdificios(true);
    GestorEdif->CreateNuevo();
    Vecinos().CreaCalculo(GestorEdif->m_activo);
    RGEdificio->SetItemIndex(1);
    SelectEdificio();
    ApplyColourScheme(EsquemaColor);
  }
  ShowTituloAutor();
}

void TForm1::ControlesEdificios(bool dos, bool completo) {
  RGEdificio->SetVisible(dos);
  SBDuplicar->SetVisible(!dos && completo);
  SBBorrar->SetVisible(dos && completo);
  TSComparacion->SetTabVisible(dos && completo && HayVentanaPagina("Comparacion"));
}

void TForm1::UnSoloEdificio() {
  RGEdificio->SetItemIndex(0);
  ControlesEdificios(false);
}

void TForm1::NewProyecto() {
  if (!PuedeDejarProyecto()) return;
  edificioTitulo_ = nullptr;
  GestorEdif->NewEdificioKeepLocalizacion();
  // The same defaults as at start-up (but the location, which the new project keeps), so that
  // the same input gives the same results whichever way the building was begun: today's date and
  // this program's version, not those of the project left.
  DateTimePicker1->SetDate(Date());
  Programa::Actual().Fecha = DateTimePicker1->Date();
  EditVersion->SetText(marcas::kVersionActual);
  AplicaDefectosEdificio(false);
  TFunBas::SetPuentesTermicosDefecto(GestorEdif->m_activo);
  Vecinos().CreaCalculo(GestorEdif->m_activo);
  ficheroTitulo_ = "Nuevo.txt";
  UnSoloEdificio();
  MuestraTitulo();
  ActualizaPestanaEquipos();
  EsquemaColor = "Colores";
  RecuerdaProyecto();
}

void TForm1::SBNuevoClick(TObject*) {
  NewProyecto();
  ShowTituloAutor();
}

void TForm1::DeleteEdificio() {
  if (GestorEdif->m_nuevo == nullptr) return;  // offered only while there are two buildings
  edificioTitulo_ = nullptr;
  GestorEdif->Delete(GestorEdif->IsViejoActive() ? "Viejo" : "Nuevo");
  RGEdificio->SetItemIndex(0);
  SelectEdificio();
  UnSoloEdificio();
  ShowTituloAutor();
}

void TForm1::SBBorrarClick(TObject*) { DeleteEdificio(); }

void TForm1::SBAcercaClick(TObject*) {
  const std::string tipo = GestorEdif->m_activo->GetDatosGenerales().TipoCertificacion;
  BBZonaClimatica->Show();
  Image7->Show();
  Memo1->Clear();
  TStrings& lineas = Memo1->Lines();
  lineas.BeginUpdate();
  for (const char* linea : kAcercaInicio) lineas.Add(linea);
  if (tipo == "Nuevo") {
    lineas.Add(kAcercaNuevo);
    lineas.Add(" ");
  }
  if (tipo == "Existente") {
    lineas.Add(kAcercaExistente);
    lineas.Add(" ");
  }
  for (const char* linea : kAcercaResto) lineas.Add(linea);
  lineas.EndUpdate();
  Memo1->Show();
  Panel44->Show();
  Memo1->BringToFront();
  BBZonaClimatica->BringToFront();
}
