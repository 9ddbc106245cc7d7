// The active-building manager: owns the base, improved and reference buildings and designates
// one of them as active.
//
// The keys are the exact texts "Viejo" (base building: as designed or as it exists), "Nuevo"
// (improved building: a copy of the base that the user modifies) and "Referencia" (reference
// building: a copy made for the compliance and rating comparisons). Every window, the
// calculation and the reports reach the building they work on through m_activo, which callers
// read directly; it is null or one of the three buildings.
//
// Lifecycle: NewEdificio at start and before reading a project; CreateNuevo to duplicate;
// Delete with the key of the building shown; CreateReferencia, a run on the reference building,
// then Select of the remembered key for the comparisons.
//
// Pitfalls: SelectNuevo without an improved building leaves no building active; callers select
// it only when it exists. Deleting the active reference building makes the base building active.
#pragma once

#include <string>

class Edificio;

class GestorEdifActivo {
 public:
  GestorEdifActivo() = default;
  GestorEdifActivo(const GestorEdifActivo&) = delete;
  GestorEdifActivo& operator=(const GestorEdifActivo&) = delete;
  ~GestorEdifActivo();

  // Deletes the three buildings; none is active afterwards.
  void DeleteAll();
  // DeleteAll, then a new default building as base and active.
  void NewEdificio();
  // As NewEdificio, keeping the active building's Localizacion and DatosClimaticos.
  void NewEdificioKeepLocalizacion();
  // Replaces the improved building by a copy of the base building and makes it active.
  void CreateNuevo();
  // Replaces the reference building by a copy of the improved building when that is active,
  // else of the base building, and makes it active.
  void CreateReferencia();
  void SelectViejo() { m_activo = m_viejo; }
  void SelectNuevo() { m_activo = m_nuevo; }
  bool IsViejoActive() const { return m_activo == m_viejo; }
  // Activates the building of the key; any other text changes nothing.
  void Select(const std::string& clave);
  // "Nuevo": deletes the improved building, the base becomes active. "Viejo": deletes the base
  // building and the improved one becomes the base and active (nothing happens without an
  // improved building). "Referencia": deletes the reference building (the base becomes active
  // when the reference was). Any other text changes nothing.
  void Delete(const std::string& clave);
  // Exchanges the buildings (and which one is active) with another manager: a project read into
  // a manager of its own replaces the open one in one step, and the other manager then owns, and
  // deletes, the buildings it had.
  void Intercambia(GestorEdifActivo& otro) noexcept;

  Edificio* m_activo = nullptr;      // the active building, one of the three below or null
  Edificio* m_nuevo = nullptr;       // improved building, owned, or null
  Edificio* m_viejo = nullptr;       // base building, owned, or null
  Edificio* m_referencia = nullptr;  // reference building, owned, or null

  // The project file (the base building's) this project was last read from or saved to, as the
  // open and the save were given it; empty for a project never saved. NewEdificio, which starts a
  // new project, empties it; Intercambia leaves it. The reports are written beside it.
  std::string RutaProyecto;
};
