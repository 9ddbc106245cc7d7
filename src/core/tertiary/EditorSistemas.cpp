// The systems window's model: working lists, the system commands, the summary and button rules.
#include "core/tertiary/EditorSistemas.h"

#include "core/tertiary/TextosSistemas.h"

// The numbered rules run in order and a later rule overwrites an earlier one; rule 4 replaces the
// Modificar/Eliminar sistema values of rule 3. Example: "Conductos" with 2 terminals, 1 equipment
// and 0 page systems gives IncluirUTZ on, IncluirEquipo off (the single equipment is there),
// CrearSistema on and Modificar/Eliminar sistema off.
VisibilidadBotones ReglasBotones(const std::string& tipo, int numUTZ, int numEquipos, int numSistemasPagina) {
  VisibilidadBotones v;
  const bool unizona = tipo == "Unizona";
  // 1. zone terminal buttons
  v.IncluirUTZ = true;
  v.ModificarUTZ = v.EliminarUTZ = numUTZ > 0;
  v.BorrarUTZ = false;
  if (unizona) v.IncluirUTZ = v.ModificarUTZ = v.EliminarUTZ = v.BorrarUTZ = false;
  // 2. equipment buttons (one equipment per system on "Conductos" and "RendCte")
  v.IncluirEquipo = true;
  v.ModificarEquipo = v.EliminarEquipo = numEquipos > 0;
  if (numEquipos > 0 && (tipo == "Conductos" || tipo == "RendCte")) v.IncluirEquipo = false;
  if (unizona) v.IncluirEquipo = v.ModificarEquipo = v.EliminarEquipo = v.BorrarEquipo = false;
  // 3. system buttons
  const bool ambas = numUTZ > 0 && numEquipos > 0;
  // Creating needs both a terminal and an equipment, except on Unizona, which needs neither; the
  // next line lets ACS create with equipment alone.
  v.CrearSistema = v.ModificarSistema = v.EliminarSistema = ambas || unizona;
  if (!ambas && tipo == "ACS" && numEquipos > 0) v.CrearSistema = true;
  // 4.
  v.ModificarSistema = v.EliminarSistema = numSistemasPagina > 0;
  // 5.
  v.Recintos = v.TomaAireExterior = v.UTZ = v.Equipos = v.SistemasParciales = v.NombreSistema = v.Nuevo =
      true;
  // 6.
  if (tipo == "ACS") v.UTZ = v.IncluirUTZ = v.Recintos = v.TomaAireExterior = v.Nuevo = false;
  // 7. An air-handling system is made from the page of the system it serves, so this page
  // offers neither "Crear sistema" nor "Crear sistema con UTA", and its systems are not rebuilt.
  if (tipo == "Ventilacion") {
    v.TomaAireExterior = false;
    v.CrearSistema = v.CrearSistemaUTA = v.ModificarSistema = false;
  }
  // 8.
  if (unizona) v.Nuevo = false;
  // 9. The summary page edits nothing.
  if (tipo == "Resumen" || tipo.empty()) {
    v.IncluirUTZ = v.IncluirEquipo = v.Recintos = v.Nuevo = v.TomaAireExterior = v.UTZ = v.Equipos =
        v.SistemasParciales = v.NombreSistema = false;
    // CrearSistemaUTA starts true and is cleared only here and on "Ventilacion".
    v.CrearSistemaUTA = false;
  }
  return v;
}

// The views own nothing; emptying them here only forgets their pointers before the owning lists
// are destroyed.
EditorSistemas::~EditorSistemas() {
  SistemasPagina.RemoveSistemas();
  Ventilaciones.RemoveSistemas();
}

// The terminal is built before the list is touched, so a failing build leaves the list as it was;
// the list takes ownership on release, and an index past the end appends because Insert clamps.
void EditorSistemas::CreateUTZ(const PaginaSistemas& p, Recinto* zona, int indice) {
  std::unique_ptr<RecintoTerminales> t = CreaRecintoTerminales(p, zona);
  if (indice == -1) {
    RecintosTerminales.AddRecintoTerminales(t.release());
  } else {
    RecintosTerminales.InsertRecintoTerminales(indice, t.release());
  }
}

// Built first, then swapped in at the same place; if `indice` is out of range the delete does
// nothing and the clamped insert adds the terminal, so the list grows by one.
void EditorSistemas::ModificaUTZ(const PaginaSistemas& p, Recinto* zona, int indice) {
  std::unique_ptr<RecintoTerminales> t = CreaRecintoTerminales(p, zona);
  RecintosTerminales.DeleteRecintoTerminales(indice);
  RecintosTerminales.InsertRecintoTerminales(indice, t.release());
}

void EditorSistemas::CreateEquipo(const PaginaSistemas& p, int indice) {
  // Every new equipment goes to the same position, so each one pushes the previous one after it.
  for (std::unique_ptr<equipo>& e : CreaEquipos(p)) {
    if (indice == -1) {
      Equipos.AddEquipo(e.release());
    } else {
      Equipos.InsertEquipo(indice, e.release());
    }
  }
}

void EditorSistemas::ModificaEquipo(const PaginaSistemas& p, int indice) {
  std::vector<std::unique_ptr<equipo>> nuevos = CreaEquipos(p);
  // On "RendCte" the whole working list is replaced and `indice` is not used.
  if (p.Tipo == "RendCte") {
    Equipos.Clear();
    for (std::unique_ptr<equipo>& e : nuevos) Equipos.AddEquipo(e.release());
    return;
  }
  Equipos.DeleteEquipo(indice);
  for (std::unique_ptr<equipo>& e : nuevos) Equipos.InsertEquipo(indice, e.release());
}

// Both working lists are emptied, deleting their entries, before copying; units are copied through
// RecintoTerminales' copy constructor and equipment through CloneEquipo, whose null results are
// skipped, so the working list can be shorter than the system's.
void EditorSistemas::CargaSistema(const sistema& s) {
  RecintosTerminales.Clear();
  Equipos.Clear();
  for (int i = 0; i < s.GetNumUtes(); ++i)
    RecintosTerminales.AddRecintoTerminales(new RecintoTerminales(*s.GetUte(i)));
  for (int i = 0; i < s.GetNumEquipos(); ++i) {
    std::unique_ptr<equipo> copia = CloneEquipo(*s.GetEquipo(i));
    if (copia != nullptr) Equipos.AddEquipo(copia.release());
  }
}

void EditorSistemas::FilterSistemas(const std::string& tipo) {
  // An unknown kind, such as the summary page, maps to no class and leaves the view empty.
  const std::string clase = ClaseDeTipoPagina(tipo);
  if (clase.empty()) {
    SistemasPagina.RemoveSistemas();
    return;
  }
  Sistemas.FilterByClase(clase, SistemasPagina);
}

sistema* EditorSistemas::CreaSistemaSinUTA(const PaginaSistemas& p) {
  std::unique_ptr<sistema> s = CreaSistema(p, RecintosTerminales, Equipos, Gestor);
  if (s == nullptr) return nullptr;
  // The list takes the pointer before unique_ptr lets it go, so if adding throws the system is
  // still freed; the returned system belongs to Sistemas.
  Sistemas.AddSistema(s.get());
  return s.release();
}

sistema* EditorSistemas::ModificaSistema(const PaginaSistemas& p, int fila) {
  // `fila` counts rows of the page's view, not of the list of all systems, so the position in
  // Sistemas is looked up separately below.
  if (fila < 0 || fila >= SistemasPagina.GetNumSistemas()) return nullptr;
  sistema* viejo = SistemasPagina.GetSistema(fila);
  std::unique_ptr<sistema> nuevo = CreaSistema(p, RecintosTerminales, Equipos, Gestor);
  if (nuevo == nullptr) return nullptr;
  // Saved before Desengancha clears the link, so it can be attached to the new system.
  sistema* ventilacion = viejo->GetSistemaVentilacion();
  const int posicion = Sistemas.IndexOfSistema(viejo);
  Desengancha(viejo);
  // The views must forget `viejo` before the owning list deletes it, or they would keep a dangling
  // pointer.
  QuitaDeVistas(viejo);
  Sistemas.DeleteSistema(posicion);
  // Inserted where the old one was, so the order of all systems is kept.
  Sistemas.InsertSistema(posicion, nuevo.get());
  sistema* s = nuevo.release();
  if (ventilacion != nullptr) s->SetSistemaVentilacion(ventilacion, &Gestor);
  return s;
}

bool EditorSistemas::EliminaSistema(int fila) {
  if (fila < 0 || fila >= SistemasPagina.GetNumSistemas()) return false;
  sistema* s = SistemasPagina.GetSistema(fila);
  Desengancha(s);
  QuitaDeVistas(s);
  // Deleting from the owning list destroys the system; the page view's later rows have already
  // moved up by one.
  Sistemas.DeleteSistema(Sistemas.IndexOfSistema(s));
  return true;
}

std::vector<std::string> EditorSistemas::ListSistemasVentilacion() {
  // Refreshed on every call; the position of each returned name is the `eleccion`
  // CreaSistemaConUTA expects, so the choice must come from the latest call.
  Sistemas.FilterByClase("SIS_VENTILACION", Ventilaciones);
  std::vector<std::string> nombres;
  for (int i = 0; i < Ventilaciones.GetNumSistemas(); ++i)
    nombres.push_back(Ventilaciones.GetSistema(i)->GetNombre());
  return nombres;
}

sistema* EditorSistemas::CreaSistemaConUTA(const PaginaSistemas& p, bool crearUTA, int eleccion) {
  // The choice is checked before anything is built, so a bad index changes nothing.
  if (!crearUTA && (eleccion < 0 || eleccion >= Ventilaciones.GetNumSistemas())) return nullptr;
  std::unique_ptr<sistema> s = CreaSistema(p, RecintosTerminales, Equipos, Gestor);
  if (s == nullptr) return nullptr;
  sistema* ventilacion = nullptr;
  if (crearUTA) {
    std::unique_ptr<sistema_ventilacion> v = CreaSistemaVentilacion(p, *s, Gestor);
    ventilacion = v.release();
    // The new air-handling system is appended before the served one, which is added only after the
    // link is set; if building it throws, `s` is freed and nothing was added.
    Sistemas.AddSistema(ventilacion);
  } else {
    ventilacion = Ventilaciones.GetSistema(eleccion);
  }
  s->SetSistemaVentilacion(ventilacion, &Gestor);
  Sistemas.AddSistema(s.get());
  return s.release();
}

void EditorSistemas::Vacia() {
  // The views are emptied before the owning list deletes the systems, so no view holds a deleted
  // pointer; Gestor is not reset.
  SistemasPagina.RemoveSistemas();
  Ventilaciones.RemoveSistemas();
  Equipos.Clear();
  Sistemas.Clear();
  RecintosTerminales.Clear();
}

void EditorSistemas::QuitaDeVistas(const sistema* s) {
  for (ListaSistemas* vista : {&SistemasPagina, &Ventilaciones}) {
    // The lists accept repeats, so the lookup runs again after each removal until no occurrence is
    // left; it finds the last one, so removal works from the back.
    for (int i = vista->IndexOfSistema(s); i >= 0; i = vista->IndexOfSistema(s)) vista->DeleteSistema(i);
  }
}

void EditorSistemas::Desengancha(sistema* s) {
  s->SetSistemaVentilacion(nullptr, &Gestor);
  // Only a SIS_VENTILACION system goes on to scan the others for links pointing at it.
  if (s->GetClase() != "SIS_VENTILACION") return;
  for (int i = 0; i < Sistemas.GetNumSistemas(); ++i) {
    sistema* servido = Sistemas.GetSistema(i);
    if (servido->GetSistemaVentilacion() == s) servido->SetSistemaVentilacion(nullptr, &Gestor);
  }
}

namespace {

// Each equipment node is nested under the previous one and the units hang under the last: two
// equipment and three units give system → equipment 1 → equipment 2 → three unit leaves. A system
// without equipment shows no units.
void AddNodoSistema(NodoResumen& padre, const sistema& s) {
  padre.Hijos.push_back({s.GetNombre(), {}});
  // The pointer is taken after the push into padre.Hijos; later pushes go only into the child's
  // own vectors, so it stays valid.
  NodoResumen* nodo = &padre.Hijos.back();
  for (int i = 0; i < s.GetNumEquipos(); ++i) {
    nodo->Hijos.push_back({GetTextoEquipo(*s.GetEquipo(i)), {}});
    nodo = &nodo->Hijos.back();
  }
  if (s.GetNumEquipos() == 0) return;
  const std::string tipo = TipoPaginaDeClase(s.GetClase());
  // SIS_ACS maps to no page kind, which makes GetTextoUTZ return an empty text for its units.
  for (int i = 0; i < s.GetNumUtes(); ++i)
    nodo->Hijos.push_back({GetTextoUTZ(tipo, RecintoTerminales(*s.GetUte(i))), {}});
}

// How many times the system is listed under the service.
int VecesEnServicio(const sistema& s, int servicio) {
  const std::string clase = s.GetClase();
  auto primero = [&s] { return s.GetNumEquipos() > 0 ? s.GetEquipo(0)->GetClase() : std::string(); };
  auto cuenta = [&s](const char* claseEquipo) {
    int n = 0;
    for (int i = 0; i < s.GetNumEquipos(); ++i) n += s.GetEquipo(i)->GetClase() == claseEquipo ? 1 : 0;
    return n;
  };
  // 0 is ACS, 1 heating, 2 cooling, 3 ventilation. A RendCte system is listed once per equipment
  // of the matching class, so two EQ_RendCteCalef make it appear twice under heating; a multizone
  // system counts for heating only when its first equipment is the heat-pump class.
  switch (servicio) {
    case 0:
      return clase == "SIS_ACS" ? 1 : 0;
    case 1:
      if (clase == "SIS_MULTIZONA_ED") return primero() == "EQ_ED_UnidadExterior_BdC" ? 1 : 0;
      if (clase == "SIS_MULTIZONA_CD") return primero() == "EQ_ED_AireAire_BdC" ? 1 : 0;
      if (clase == "SIS_RENDCTE") return cuenta("EQ_RendCteCalef");
      return clase == "SIS_CAL_MULTIZONA_AGUA" || clase == "SIS_UNIZONA" ? 1 : 0;
    case 2:
      if (clase == "SIS_RENDCTE") return cuenta("EQ_RendCteRefrig");
      return clase == "SIS_MULTIZONA_ED" || clase == "SIS_MULTIZONA_CD" ? 1 : 0;
    case 3:
      return clase == "SIS_VENTILACION" ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace

NodoResumen EditorSistemas::ArbolResumen(int servicio) const {
  static const char* const kServicios[] = {"ACS", "Calefaccion", "Refrigeracion", "Ventilación"};
  // An out-of-range service gets an empty caption and, as VecesEnServicio returns 0, no children.
  NodoResumen raiz{servicio >= 0 && servicio <= 3 ? kServicios[servicio] : "", {}};
  for (int i = 0; i < Sistemas.GetNumSistemas(); ++i) {
    const sistema& s = *Sistemas.GetSistema(i);
    for (int k = VecesEnServicio(s, servicio); k > 0; --k) AddNodoSistema(raiz, s);
  }
  return raiz;
}
