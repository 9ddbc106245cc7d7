// Systems, terminal units, their descriptions and the links to the zones.
#include "core/tertiary/sistema.h"

#include <algorithm>

#include "core/model/Recinto.h"
#include "core/tertiary/equipo.h"

namespace {

// Gives a new object its identity from the window's manager.
void Registra(CID_ZEL* objeto, Gestor_ID<CID_ZEL>* gestor) {
  // A null manager leaves the object without an identity; the callers still add and link it.
  if (gestor != nullptr) objeto->SetId(gestor->Register(objeto), gestor);
}

}  // namespace

// ---- units --------------------------------------------------------------------------------------

Recinto* ute::GetRecinto() const {
  // Only the first destination counts; a unit whose "Salida" feeds something other than a zone
  // reports no zone.
  const OutputPort* salida = FindOutputPort("Salida");
  if (salida == nullptr || salida->GetDestinos().empty()) return nullptr;
  Modelo* dueno = salida->GetDestinos().front()->GetModelo();
  // The static_cast relies on the class text "Recinto".
  if (dueno == nullptr || dueno->GetClase() != "Recinto") return nullptr;
  return static_cast<Recinto*>(dueno);
}

// Indoor units are the only kind that takes the description's name; the others are built with an
// empty name.
UteInterior::UteInterior(const RecintoTerminales& t)
    : ute(t.Nombre),
      PotCalorifica(t.PotCalorifica),
      PotSensibleRef(t.PotSensibleRef),
      PotTotalRef(t.PotTotalRef),
      CaudalImpulsion(t.CaudalImpulsion) {}

UteAire::UteAire(const RecintoTerminales& t) : CaudalImpulsion(t.CaudalImpulsion) {}
UteAgua::UteAgua(const RecintoTerminales& t) : PotCalorifica(t.PotCalorifica) {}
UteRad::UteRad(const RecintoTerminales& t) : PotCalorifica(t.PotCalorifica) {}

RecintoTerminales::RecintoTerminales(std::string nombreRecinto, Recinto* recinto, std::string nombre,
                                     float potCalorifica, float potSensibleRef, float potTotalRef,
                                     float caudalImpulsion)
    : NombreRecinto(std::move(nombreRecinto)),
      RecintoServido(recinto),
      Nombre(std::move(nombre)),
      PotCalorifica(potCalorifica),
      PotSensibleRef(potSensibleRef),
      PotTotalRef(potTotalRef),
      CaudalImpulsion(caudalImpulsion) {}

// An unlinked unit leaves RecintoServido null and NombreRecinto empty. Kinds not listed below,
// "RendCte" and "Ventilacion", keep every number at 0.
RecintoTerminales::RecintoTerminales(const ute& u) : RecintoServido(u.GetRecinto()), Nombre(u.GetNombre()) {
  if (RecintoServido != nullptr) NombreRecinto = RecintoServido->Nombre;
  const std::string clase = u.GetClase();
  if (clase == "Interior") {
    const auto& i = static_cast<const UteInterior&>(u);
    PotCalorifica = i.PotCalorifica;
    PotSensibleRef = i.PotSensibleRef;
    PotTotalRef = i.PotTotalRef;
    CaudalImpulsion = i.CaudalImpulsion;
  } else if (clase == "Aire") {
    CaudalImpulsion = static_cast<const UteAire&>(u).CaudalImpulsion;
  } else if (clase == "Agua") {
    PotCalorifica = static_cast<const UteAgua&>(u).PotCalorifica;
  } else if (clase == "Rad") {
    PotCalorifica = static_cast<const UteRad&>(u).PotCalorifica;
  }
}

// Ports are looked up before they are added, so linking a unit or zone again reuses their ports
// instead of adding new ones. Both pointers must be non-null.
void EnlazaUteRecinto(ute* u, Recinto* zona) {
  InputPort* uin = u->FindInputPort("Entrada");
  if (uin == nullptr) uin = u->AddInputPort("Entrada");
  OutputPort* uout = u->FindOutputPort("Salida");
  if (uout == nullptr) uout = u->AddOutputPort("Salida");
  InputPort* zin = zona->FindInputPort("Entrada");
  if (zin == nullptr) zin = zona->AddInputPort("Entrada");
  OutputPort* zout = zona->FindOutputPort("Salida");
  if (zout == nullptr) zout = zona->AddOutputPort("Salida");
  // Two links: unit to zone, which GetRecinto follows, and zone back to unit.
  u->Connect(uout, zin);
  zona->Connect(zout, uin);
}

// ---- systems ------------------------------------------------------------------------------------

sistema::~sistema() {
  // Units first, then equipment; each pointer leaves its deque before it is deleted. Zones are
  // only forgotten.
  while (!m_utes.empty()) {
    ute* u = m_utes.front();
    m_utes.pop_front();
    delete u;
  }
  while (!m_equipos.empty()) {
    equipo* e = m_equipos.front();
    m_equipos.pop_front();
    delete e;
  }
  m_recintos.clear();
}

void sistema::AddEquipo(equipo* e) {
  // Refusing duplicates keeps the destructor from deleting the same object twice.
  if (e == nullptr || std::find(m_equipos.begin(), m_equipos.end(), e) != m_equipos.end()) return;
  m_equipos.push_back(e);
}

void sistema::AddUte(ute* u) {
  if (u == nullptr || std::find(m_utes.begin(), m_utes.end(), u) != m_utes.end()) return;
  m_utes.push_back(u);
  u->Sistema = this;
}

// The not-found position equals GetNumUtes(), the first index DeleteUte(int) rejects.
int sistema::IndexOfUte(const ute* u) const {
  auto it = std::find(m_utes.begin(), m_utes.end(), u);
  return static_cast<int>(it - m_utes.begin());
}

void sistema::DeleteUte(int i) {
  if (i < 0 || i >= GetNumUtes()) return;
  ute* u = m_utes[static_cast<size_t>(i)];
  m_utes.erase(m_utes.begin() + i);
  delete u;
}

void sistema::DeleteUte(const ute* u) {
  if (u == nullptr) return;
  DeleteUte(IndexOfUte(u));
}

// Example: units serving A, B, A and one unlinked unit give [A, B].
void sistema::UpdateRecintos() {
  m_recintos.clear();
  for (const ute* u : m_utes) {
    Recinto* zona = u->GetRecinto();
    if (zona != nullptr && std::find(m_recintos.begin(), m_recintos.end(), zona) == m_recintos.end())
      m_recintos.push_back(zona);
  }
}

// Not const because it rebuilds m_recintos, which GetRecinto(i) then reads.
int sistema::GetNumRecintos() {
  UpdateRecintos();
  return static_cast<int>(m_recintos.size());
}

void sistema::SetSistemaVentilacion(sistema* v, Gestor_ID<CID_ZEL>* gestor) {
  if (v == nullptr && m_sistemaVentilacion == nullptr) return;
  if (v != nullptr) {
    // m_sistemaVentilacion still holds the old system here, so CreateUtesVentilacion deletes the
    // old system's units before building v's; it is updated only afterwards. Passing the attached
    // system again rebuilds its units.
    CreateUtesVentilacion(v, gestor);
  } else {
    DeleteUtesVentilacion();
  }
  m_sistemaVentilacion = v;
}

void sistema::CreateUtesVentilacion(sistema* v, Gestor_ID<CID_ZEL>* gestor) {
  DeleteUtesVentilacion();
  // Counted after the deletion; the served zones come from this system's own units, so deleting
  // ventilation units does not change them.
  const int n = GetNumRecintos();
  for (int i = 0; i < n; ++i) {
    auto* u = new UteVentilacion();
    // Each unit gets its identity before v takes ownership and before it is linked to the zone, in
    // the order of m_recintos.
    Registra(u, gestor);
    v->AddUte(u);
    EnlazaUteRecinto(u, m_recintos[static_cast<size_t>(i)]);
  }
}

void sistema::DeleteUtesVentilacion() {
  if (m_sistemaVentilacion == nullptr) return;
  const int n = GetNumRecintos();
  for (int i = 0; i < n; ++i) {
    Recinto* zona = m_recintos[static_cast<size_t>(i)];
    // The zone's ventilation unit that belongs to the attached system: a zone reached by two
    // air-handling systems keeps the other one's unit.
    zona->UpdateUtes();
    // The break stops at the first matching unit, the one per zone that CreateUtesVentilacion
    // builds; deleting it unlinks its ports from the zone.
    for (Modelo* unidad : zona->GetUtes()) {
      if (unidad->GetClase() != "Ventilacion") continue;
      const auto* u = static_cast<const ute*>(unidad);  // every "Ventilacion" model is a ute
      if (u->Sistema != m_sistemaVentilacion) continue;
      m_sistemaVentilacion->DeleteUte(u);
      break;
    }
  }
}
