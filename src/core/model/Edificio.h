// One building under assessment.
//
// A building owns its thermal zones, opening groups, the 46 compositions of its envelope element
// slots (slot index 0..45 = "MuroExt1" .. "SueloInt2"), the materials they are made of, its
// residential services, eight value records and its calculation object. Up to three buildings
// live at once (base, improved, reference) under the active-building manager, which creates and
// deletes them.
//
// Lists: zone n of the editor is element n - 1 of the zone list. The list getters throw
// std::out_of_range for an index outside the list. Adding a zone or group already listed changes
// nothing; removing one hands it back to the caller, who then owns it; deleting one destroys it.
// Records travel whole and by value: get a copy, change members, set it back.
//
// Copy: Edificio(const Edificio&) makes a deep copy that shares nothing with its source: zones,
// groups (their openings listed in the copy's zones at the same positions), services and records
// are copied, the compositions rebuilt with fresh materials (one per distinct name, thickness and
// conductivity). The copy has no ports on its zones and no calculation object.
//
// The calculation object (class calculo, defined with the calculation) registers itself once
// with SetCalculo; from then on the building owns it and deletes it with itself.
//
// Pitfalls: DeleteRecinto does not touch the opening columns that list the deleted zone: callers
// move or drop those openings first. Materials added with AddMaterial may be deleted at once when
// an equal one is present: reach the kept material through the composition or IndexOfMaterial.
#pragma once

#include <deque>
#include <memory>

#include "EstudioModificaciones.h"
#include "Registros.h"

class calculo;
class composicion;
class Huecos;
class material;
class Recinto;
class SistemaResidencial;

// Deletes a calculation object; defined with the calculation object, whose type the building
// does not know.
struct BorraCalculo {
  void operator()(calculo* c) const;
};

class Edificio {
 public:
  static constexpr int kNumComposiciones = 46;

  // The default building: one zone "Zona_Térmica_1" with ports "Entrada" and "Salida", one group
  // "Grupo_1", 46 undefined compositions and the records' defaults.
  Edificio();
  // A deep copy of `origen` without calculation object.
  Edificio(const Edificio& origen);
  Edificio& operator=(const Edificio&) = delete;
  ~Edificio();

  // Whether this building and `otro` hold the same: the eight records and the study's arrays,
  // every zone's data, every opening group's data and columns (the zones of their openings by
  // position), every service with its records, every composition with its layers' values.
  // Not compared: the calculation objects, the zones' ports and terminal units, the materials in
  // no layer and the use counts. Numbers compare as numbers: 0 equals -0 and a NaN equals
  // nothing, so a NaN anywhere makes two buildings differ.
  bool MismoContenido(const Edificio& otro) const;
  // For a copy of `origen` just made: takes from `origen` what the copy leaves out (each group's
  // last U and solar factor, the compositions' library identifier, subtype and air-gap flag,
  // the service records' older-format datum), so that MismoContenido(origen) holds until one of
  // them changes. Such a completed copy is a snapshot, not a building to calculate.
  void CompletaCopia(const Edificio& origen);

  // Zones.
  Recinto* GetRecinto(int i) const;
  int GetNumRecintos() const { return static_cast<int>(m_recintos.size()); }
  void AddRecinto(Recinto* r);
  Recinto* RemoveRecinto(Recinto* r);
  void DeleteRecinto(int i);
  // Position of r, or GetNumRecintos() when r is not listed.
  int IndexOfRecinto(const Recinto* r) const;

  // Opening groups.
  Huecos* GetHuecos(int i) const;
  int GetNumHuecos() const { return static_cast<int>(m_huecos.size()); }
  void AddHuecos(Huecos* g);
  Huecos* RemoveHuecos(Huecos* g);
  void DeleteHuecos(int i);
  // Moves g from `origen` to this building and points its openings at this building's zones of
  // the same positions; the two zone lists must correspond position by position.
  void TakeHuecos(Huecos* g, Edificio* origen);

  // Compositions and materials.
  composicion* GetComposicion(int slot) const;
  void AddComposicion(composicion* c);
  // Empties the slot's composition ("No definido", U 0, he/hi kept) and deletes unused materials.
  void ResetComposicion(int slot);
  material* GetMaterial(int i) const;
  int GetNumMateriales() const { return static_cast<int>(m_materiales.size()); }
  // Takes ownership of m; keeps the first equal material instead when there is one (m is then
  // deleted) and appends the kept material as c's last layer when c is given.
  void AddMaterial(material* m, composicion* c);
  // Position of the first material equal to m, or -1.
  int IndexOfMaterial(const material* m) const;
  // Deletes material i; only unused materials may be deleted.
  void DeleteMaterial(int i);

  // Residential services.
  SistemaResidencial* GetSistemaResidencial(int i) const;
  int GetNumSistemasResidenciales() const { return static_cast<int>(m_sistemasResidenciales.size()); }
  void AddSistemaResidencial(SistemaResidencial* s);
  void DeleteSistemaResidencial(int i);
  void ClearSistemasResidenciales();

  // Records, whole and by value.
  Localizacion GetLocalizacion() const { return m_localizacion; }
  void SetLocalizacion(const Localizacion& r) { m_localizacion = r; }
  DatosClimaticos GetDatosClimaticos() const { return m_datosClimaticos; }
  void SetDatosClimaticos(const DatosClimaticos& r) { m_datosClimaticos = r; }
  ObstaculosRemotos GetObstaculosRemotos() const { return m_obstaculosRemotos; }
  void SetObstaculosRemotos(const ObstaculosRemotos& r) { m_obstaculosRemotos = r; }
  DatosGenerales GetDatosGenerales() const { return m_datosGenerales; }
  void SetDatosGenerales(const DatosGenerales& r) { m_datosGenerales = r; }
  Ventilacion GetVentilacion() const { return m_ventilacion; }
  void SetVentilacion(const Ventilacion& r) { m_ventilacion = r; }
  Construccion GetConstruccion() const { return m_construccion; }
  void SetConstruccion(const Construccion& r) { m_construccion = r; }
  Instalaciones GetInstalaciones() const { return m_instalaciones; }
  void SetInstalaciones(const Instalaciones& r) { m_instalaciones = r; }
  EstudioModificaciones GetEstudioModificaciones() const { return m_estudioModificaciones; }
  // Stores the six per-case arrays and the marks of the parts studied; the building's Resumen stays as
  // it is.
  void SetEstudioModificaciones(const EstudioModificaciones& r);

  // The calculation object, or null before one registers itself.
  calculo* GetCalculo() const { return m_ptrcalculo.get(); }
  // Registers the calculation object; the building owns it from now on. Only once per building.
  void SetCalculo(calculo* c);
  // Gives up the calculation object (the caller owns it) and leaves the building without one.
  calculo* ReleaseCalculo() { return m_ptrcalculo.release(); }

 private:
  void CreateDefaultComposiciones();
  void Destruye();

  std::deque<Recinto*> m_recintos;                          // owned
  std::deque<Huecos*> m_huecos;                             // owned
  std::deque<composicion*> m_composiciones;                 // owned, always 46
  std::deque<material*> m_materiales;                       // owned
  std::deque<SistemaResidencial*> m_sistemasResidenciales;  // owned
  Localizacion m_localizacion;
  DatosClimaticos m_datosClimaticos;
  ObstaculosRemotos m_obstaculosRemotos;
  DatosGenerales m_datosGenerales;
  Ventilacion m_ventilacion;
  Construccion m_construccion;
  std::unique_ptr<calculo, BorraCalculo> m_ptrcalculo;  // owned
  Instalaciones m_instalaciones;
  EstudioModificaciones m_estudioModificaciones;
};

// A new building made with Edificio's copy constructor.
Edificio* CloneEdificio(const Edificio* e);

// The building's floor area, m2: the area every per-m2 figure of its calculation is per, and the
// one that turns those figures back into the building's totals. In a one-zone building the zone's
// own (whatever it holds); else the sum over the zones of floor area above 0 (a zone without
// floor adds nothing). 0 without zones.
float SuperficieEdificio(const Edificio& e);
