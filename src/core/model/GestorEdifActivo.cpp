// The three buildings and the active one.
#include "GestorEdifActivo.h"

#include <utility>

#include "Edificio.h"
#include "core/platform/Assert.h"

GestorEdifActivo::~GestorEdifActivo() { DeleteAll(); }

void GestorEdifActivo::DeleteAll() {
  delete m_nuevo;
  delete m_viejo;
  delete m_referencia;
  m_nuevo = m_viejo = m_referencia = m_activo = nullptr;
}

void GestorEdifActivo::NewEdificio() {
  // The new building is made before DeleteAll, so if its construction throws, the current
  // buildings are still there.
  auto* nuevo = new Edificio();
  DeleteAll();
  m_viejo = m_activo = nuevo;
  RutaProyecto.clear();
}

void GestorEdifActivo::NewEdificioKeepLocalizacion() {
  TALVO_ASSERT(m_activo != nullptr);
  // Both records are copied by value before NewEdificio deletes the active building they come
  // from.
  const Localizacion localizacion = m_activo->GetLocalizacion();
  const DatosClimaticos clima = m_activo->GetDatosClimaticos();
  NewEdificio();
  m_viejo->SetLocalizacion(localizacion);
  m_viejo->SetDatosClimaticos(clima);
}

void GestorEdifActivo::CreateNuevo() {
  TALVO_ASSERT(m_viejo != nullptr);
  // The copy is made before the old improved building is deleted, and its source is the base
  // building, which that delete never touches.
  auto* copia = CloneEdificio(m_viejo);
  delete m_nuevo;
  m_nuevo = m_activo = copia;
}

void GestorEdifActivo::CreateReferencia() {
  // The source is chosen before the old reference goes, which may be the active building.
  Edificio* fuente = (m_nuevo != nullptr && m_activo == m_nuevo) ? m_nuevo : m_viejo;
  TALVO_ASSERT(fuente != nullptr);
  auto* copia = CloneEdificio(fuente);
  delete m_referencia;
  m_referencia = m_activo = copia;
}

void GestorEdifActivo::Select(const std::string& clave) {
  if (clave == "Nuevo") {
    m_activo = m_nuevo;
  } else if (clave == "Viejo") {
    m_activo = m_viejo;
  } else if (clave == "Referencia") {
    m_activo = m_referencia;
  }
}

void GestorEdifActivo::Delete(const std::string& clave) {
  if (clave == "Nuevo") {
    delete m_nuevo;
    m_nuevo = nullptr;
    // The base building becomes active even when the reference building was the active one.
    m_activo = m_viejo;
  } else if (clave == "Viejo") {
    // Without an improved building the base is kept: the program never runs without one.
    if (m_nuevo == nullptr) return;
    delete m_viejo;
    // The improved building object itself becomes the base, without a copy, so pointers held to it
    // stay valid.
    m_viejo = m_nuevo;
    m_nuevo = nullptr;
    m_activo = m_viejo;
  } else if (clave == "Referencia") {
    if (m_referencia == nullptr) return;
    // m_activo is moved away before the delete, so it never points at a deleted building.
    if (m_activo == m_referencia) m_activo = m_viejo;
    delete m_referencia;
    m_referencia = nullptr;
  }
}

void GestorEdifActivo::Intercambia(GestorEdifActivo& otro) noexcept {
  // RutaProyecto is not exchanged.
  std::swap(m_activo, otro.m_activo);
  std::swap(m_nuevo, otro.m_nuevo);
  std::swap(m_viejo, otro.m_viejo);
  std::swap(m_referencia, otro.m_referencia);
}
