// The building: construction with its defaults, deep copy, lists, compositions and materials.
#include "Edificio.h"

#include <algorithm>
#include <iterator>

#include "Huecos.h"
#include "Recinto.h"
#include "SistemaResidencial.h"
#include "composicion.h"
#include "material.h"
#include "core/platform/Assert.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Surface coefficients he (first face) and hi (last face) of each element slot, W/m2K; 9999
// stands for contact with the ground.
struct CoeficientesSuperficiales {
  // Copied into a composition's he by CreateDefaultComposiciones. The copy constructor does not
  // copy he, so it keeps this value.
  float he;
  float hi;
};
constexpr CoeficientesSuperficiales kMuroExt{25.0f, 7.69f};
constexpr CoeficientesSuperficiales kMuroTerr{9999.0f, 7.69f};
constexpr CoeficientesSuperficiales kMuroInt{7.69f, 7.69f};
constexpr CoeficientesSuperficiales kTechoExt{25.0f, 10.0f};
constexpr CoeficientesSuperficiales kTechoInt{10.0f, 10.0f};
// Walls on the ground have the ground on their first face, but floors on the ground have it on
// their last face. Which side is which follows the composition's layer order.
constexpr CoeficientesSuperficiales kSueloTerr{5.88f, 9999.0f};
constexpr CoeficientesSuperficiales kSueloExt{5.88f, 25.0f};

// Indexed by composition slot, in the same slot order the run summary uses for its U-values. The
// unheated-space and interior floors (36, 38, 40-45) take the interior-roof pair.
constexpr CoeficientesSuperficiales kCoeficientesSlot[Edificio::kNumComposiciones] = {
    kMuroExt,   kMuroExt,   kMuroExt,   kMuroExt,  kMuroExt,   // 0-4 MuroExt1-5
    kMuroTerr,  kMuroTerr,                                     // 5-6 MuroTerr1-2
    kMuroInt,   kMuroInt,   kMuroInt,   kMuroInt,  kMuroInt,   // 7-11 MuroOtro1, 5, 2, 6, 3
    kMuroExt,                                                  // 12 MuroExt6
    kMuroInt,                                                  // 13 MuroOtro7
    kMuroExt,                                                  // 14 MuroExt7
    kTechoExt,  kTechoExt,  kTechoExt,                         // 15-17 TechoExt1-3
    kTechoExt,  kTechoExt,  kTechoExt,                         // 18-20 TechoInc1-3
    kTechoExt,  kTechoExt,                                     // 21-22 TechoTerr1-2
    kTechoInt,  kTechoInt,  kTechoInt,  kTechoInt, kTechoInt,  // 23-27 TechoOtro1-2, TechoInt1-2, TechoVent1
    kTechoExt,                                                 // 28 TechoVent2
    kTechoInt,                                                 // 29 TechoVent3
    kTechoExt,                                                 // 30 TechoVent4
    kSueloTerr, kSueloTerr, kSueloTerr,                        // 31-33 SueloTerr1-3
    kSueloExt,  kSueloExt,                                     // 34-35 SueloExt1-2
    kTechoInt,                                                 // 36 SueloVent1
    kMuroExt,                                                  // 37 MuroExt8
    kTechoInt,                                                 // 38 SueloVent3
    kMuroExt,                                                  // 39 MuroExt9
    kTechoInt,  kTechoInt,  kTechoInt,  kTechoInt,             // 40-43 SueloOtro1, 3, 2, 4
    kTechoInt,  kTechoInt,                                     // 44-45 SueloInt1-2
};

// Fecha is today's date, taken when the building is constructed. A copy keeps the source's date.
DatosGenerales DatosGeneralesDefecto() {
  DatosGenerales r;
  r.Tipologia = "0";
  r.TipoCertificacion = "Nuevo";
  r.TipoImpreso = "Nuevo";
  r.Version = "TALVO_v2.1";
  r.Fecha = DateToStr(Date());
  return r;
}

// A new building starts with one dwelling of one double bedroom, one bathroom and 5 m2 of kitchen,
// and one air change per hour.
Ventilacion VentilacionDefecto() {
  Ventilacion r;
  r.Tipologia1.NumViviendas = 1;
  r.Tipologia1.NumDormitoriosDobles = 1;
  r.Tipologia1.NumBanos = 1;
  r.Tipologia1.SuperficieCocinas = 5.0f;
  r.RenovacionesHora = 1.0f;
  r.CalcularRenovHS3 = "No";
  return r;
}

// These defaults apply only to a new building. The copy constructor takes the whole record from
// its source instead.
Construccion ConstruccionDefecto() {
  Construccion r;
  r.MarcaConstruccion = "Si";
  r.EspesorForjado = 0.2f;
  r.AnchuraPilar = 0.3f;
  r.ModoPuentes = 5;
  r.AislamientoSueloTerreno1 = "SinAislamiento";
  r.AislamientoSueloTerreno2 = "SinAislamiento";
  r.AislamientoSueloTerreno3 = "SinAislamiento";
  r.ProfundidadMuroTerreno1 = 1.0f;
  r.ProfundidadMuroTerreno2 = 1.0f;
  return r;
}

// The equipment record a new building holds. Its tank high set point (80 degC) and its seasonal
// cooling efficiency (3.0) are not those of a record the project reader or the equipment page
// starts from (70 degC, 2.5, InstalacionInicial): two uses with two sets of defaults.
Instalaciones InstalacionesDefecto() {
  Instalaciones r;
  r.ACS = "Si";
  r.PotCalorNACS = 24;
  r.RendNACS = 90;
  r.CalorACS = 8;
  r.WeACS = 3;
  r.TipoACS = "0";
  r.CombustibleACS = "GasNatural";
  r.TempImpulsionACS = 60;
  r.TempImpulsionCalefaccion = 60;
  r.Acumulador = "No";
  r.VolAcumulador = 300;
  r.UAAcumulador = 1.0f;
  r.TempConsignaBaja = 60;
  r.TempConsignaAlta = 80;
  r.Mixto = "No";
  r.PotCalorNMixto = 24;
  r.RendNMixto = 90;
  r.CalorMixto = 8;
  r.WeMixto = 3;
  r.TipoCaldera = "0";
  r.CombustibleCaldera = "GasNatural";
  r.Radiadores = "No";
  r.PotCalorNRadiad = 24;
  r.RendNRadiad = 90;
  r.CalorRadiaBC = 8;
  r.WeRadiaBC = 3;
  r.Unizona = "No";
  r.Joule = "No";
  r.SF = "No";
  r.BC = "No";
  r.RendCte = "No";
  r.PotCalorJoule = 5;
  r.WeJoule = 5;
  r.RendCteCalefaccion = "Si";
  r.RendCteRefrigeracion = "Si";
  r.RendCalefaccion = 0.9f;
  r.RendRefrigeracion = 3.0f;
  r.CombustibleRendCteCalef = "GasNatural";
  r.CombustibleRendCteRefrig = "Electricidad";
  r.Conductos = "No";
  r.ConductosTipo = "1";
  r.PotTotalFrio = 9;
  r.PotSensibleFrio = 7;
  r.PotConsumidaFrio = 3;
  r.ExpDirecta = "No";
  r.ExpDirectaTipo = "1";
  r.PotTotalFrioBC = 9;
  r.PotSensibleFrioBC = 7;
  r.PotConsumidaFrioBC = 3;
  r.PotTotalCalorBC = 10;
  r.PotConsumidaCalorBC = 3;
  r.Reservado1 = 100;
  // One hot-water unit, matching ACS = "Si" above.
  r.NumEquiposACS = 1;
  return r;
}

// The owned lists of the building: element i (std::out_of_range outside the list), membership,
// taking an element out without deleting it, deleting one, deleting all.
template <class T>
T* Elemento(const std::deque<T*>& lista, int i) {
  // The cast makes a negative `i` a huge index, so at() throws std::out_of_range for it as well.
  return lista.at(static_cast<size_t>(i));
}

template <class T>
bool Contiene(const std::deque<T*>& lista, const T* p) {
  // Compares pointers, not contents, so two equal objects are still two different elements.
  return std::find(lista.begin(), lista.end(), p) != lista.end();
}

template <class T>
void Quita(std::deque<T*>& lista, const T* p) {
  // Removes only the first occurrence and ignores a pointer that is not listed. The object is not
  // deleted, so the caller owns it afterwards.
  auto it = std::find(lista.begin(), lista.end(), p);
  if (it != lista.end()) lista.erase(it);
}

template <class T>
void Borra(std::deque<T*>& lista, int i) {
  // Fetching through Elemento first makes a bad index throw before anything is erased or deleted.
  T* p = Elemento(lista, i);
  lista.erase(lista.begin() + i);
  delete p;
}

template <class T>
void BorraTodos(std::deque<T*>& lista) {
  // Deletes every element in list order, then empties the list, so a second call finds nothing to
  // do.
  for (T* p : lista) delete p;
  lista.clear();
}

}  // namespace

// A new building has the 46 default compositions, one zone with an input and an output port, and
// one opening group. A destructor does not run for a constructor that throws, so the catch frees
// what was already added before rethrowing.
Edificio::Edificio() {
  try {
    CreateDefaultComposiciones();
    AddRecinto(new Recinto());
    AddHuecos(new Huecos(this));  // the group has already listed itself: nothing happens
    // The list was empty before AddRecinto, so its front is the zone just added.
    Recinto* zona = m_recintos.front();
    zona->AddInputPort("Entrada");
    zona->AddOutputPort("Salida");
    m_datosGenerales = DatosGeneralesDefecto();
    m_ventilacion = VentilacionDefecto();
    m_construccion = ConstruccionDefecto();
    m_instalaciones = InstalacionesDefecto();
  } catch (...) {
    Destruye();
    throw;
  }
}

// The slots are created first so the composition loop below can fill them. The records are copied
// whole.
Edificio::Edificio(const Edificio& origen) {
  try {
    CreateDefaultComposiciones();
    m_localizacion = origen.GetLocalizacion();
    m_datosClimaticos = origen.GetDatosClimaticos();
    m_obstaculosRemotos = origen.GetObstaculosRemotos();
    m_datosGenerales = origen.GetDatosGenerales();
    m_ventilacion = origen.GetVentilacion();
    m_construccion = origen.GetConstruccion();
    m_instalaciones = origen.GetInstalaciones();
    m_estudioModificaciones = origen.GetEstudioModificaciones();

    // Zones are cloned in source order so that zone i here matches zone i there. TakeHuecos relies
    // on this when it maps each column's zones by index.
    for (const Recinto* zona : origen.m_recintos) AddRecinto(CloneRecinto(zona));

    // A clone lists itself in the source building; TakeHuecos moves it here at once.
    const int numHuecos = origen.GetNumHuecos();
    for (int i = 0; i < numHuecos; ++i) {
      Huecos* clon = CloneHuecos(origen.GetHuecos(i));
      // TakeHuecos removes the clone from the source's list, so the source is changed for a
      // moment, hence the cast. Its group count is back to numHuecos after each pass.
      TakeHuecos(clon, const_cast<Edificio*>(&origen));
    }

    for (const SistemaResidencial* s : origen.m_sistemasResidenciales)
      AddSistemaResidencial(CloneSistemaResidencial(s));

    // Only the name, U and layers are copied here. Identificador, Subtipo and McTv are taken by
    // CompletaCopia, and he and hi stay at the slot defaults.
    for (int slot = 0; slot < kNumComposiciones; ++slot) {
      const composicion* fuente = origen.GetComposicion(slot);
      composicion* destino = GetComposicion(slot);
      destino->Nombre = fuente->Nombre;
      destino->U = fuente->U;
      for (int capa = 0; capa < fuente->GetNumMateriales(); ++capa) {
        const material* m = fuente->GetMaterial(capa);
        // A fresh material goes in for every layer. AddMaterial replaces it with an equal material
        // already held, so a material used in several slots ends up as one shared building
        // material.
        AddMaterial(new material(m->Nombre, m->Espesor, m->Conductividad, m->Densidad, m->CalorEspecifico,
                                 m->Iniciales, m->Resistencia, m->ResistividadVapor, m->Codigo, m->Grupo,
                                 m->BaseDatosCTE, m->InicialesORV, m->Aplicacion),
                    destino);
      }
    }
  } catch (...) {
    // The lists may be partly filled, and Destruye frees whatever they hold.
    Destruye();
    throw;
  }
}

namespace {

// Compares every field the copy constructor passes to a new material. Numbers are compared
// exactly, with no tolerance.
bool MismoMaterial(const material& a, const material& b) {
  return a.Nombre == b.Nombre && a.Espesor == b.Espesor && a.Conductividad == b.Conductividad &&
         a.Densidad == b.Densidad && a.CalorEspecifico == b.CalorEspecifico && a.Iniciales == b.Iniciales &&
         a.Resistencia == b.Resistencia && a.ResistividadVapor == b.ResistividadVapor && a.Codigo == b.Codigo &&
         a.Grupo == b.Grupo && a.BaseDatosCTE == b.BaseDatosCTE && a.InicialesORV == b.InicialesORV &&
         a.Aplicacion == b.Aplicacion;
}

// Layers are compared in order, so the same materials in a different order make the compositions
// differ.
bool MismaComposicion(const composicion& a, const composicion& b) {
  if (a.Identificador != b.Identificador || a.Nombre != b.Nombre || a.U != b.U || a.he != b.he || a.hi != b.hi ||
      a.Subtipo != b.Subtipo || a.McTv != b.McTv || a.GetNumMateriales() != b.GetNumMateriales()) {
    return false;
  }
  for (int capa = 0; capa < a.GetNumMateriales(); ++capa) {
    if (!MismoMaterial(*a.GetMaterial(capa), *b.GetMaterial(capa))) return false;
  }
  return true;
}

}  // namespace

// Every member the copy constructor takes is compared here, and what it leaves out is what
// CompletaCopia takes: the three change together.
bool Edificio::MismoContenido(const Edificio& otro) const {
  if (!(m_localizacion == otro.m_localizacion) || !(m_datosClimaticos == otro.m_datosClimaticos) ||
      !(m_obstaculosRemotos == otro.m_obstaculosRemotos) || !(m_datosGenerales == otro.m_datosGenerales) ||
      !(m_ventilacion == otro.m_ventilacion) || !(m_construccion == otro.m_construccion) ||
      !(m_instalaciones == otro.m_instalaciones) || !(m_estudioModificaciones == otro.m_estudioModificaciones)) {
    return false;
  }
  // Checking the sizes first keeps the index loops below inside both lists.
  if (m_recintos.size() != otro.m_recintos.size() || m_huecos.size() != otro.m_huecos.size() ||
      m_sistemasResidenciales.size() != otro.m_sistemasResidenciales.size() ||
      m_composiciones.size() != otro.m_composiciones.size()) {
    return false;
  }
  for (std::size_t i = 0; i < m_recintos.size(); ++i) {
    // Compares only the DatosRecinto part of the zones.
    if (!(static_cast<const DatosRecinto&>(*m_recintos[i]) == *otro.m_recintos[i])) return false;
  }
  for (std::size_t i = 0; i < m_huecos.size(); ++i) {
    const Huecos& a = *m_huecos[i];
    const Huecos& b = *otro.m_huecos[i];
    if (!(static_cast<const DatosHuecos&>(a) == b)) return false;
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      const ColumnaHuecos& ca = *a.GetColumna(k);
      const ColumnaHuecos& cb = *b.GetColumna(k);
      if (!(static_cast<const DatosColumna&>(ca) == cb) || ca.GetNumHuecos() != cb.GetNumHuecos()) return false;
      for (int j = 0; j < ca.GetNumHuecos(); ++j) {
        // The two buildings hold different zone objects, so the zones of the openings are compared
        // by their index in each building.
        if (IndexOfRecinto(ca.GetRecinto(j)) != otro.IndexOfRecinto(cb.GetRecinto(j))) return false;
      }
    }
  }
  for (std::size_t i = 0; i < m_sistemasResidenciales.size(); ++i) {
    if (!m_sistemasResidenciales[i]->MismoContenido(*otro.m_sistemasResidenciales[i])) return false;
  }
  for (std::size_t i = 0; i < m_composiciones.size(); ++i) {
    if (!MismaComposicion(*m_composiciones[i], *otro.m_composiciones[i])) return false;
  }
  return true;
}

void Edificio::CompletaCopia(const Edificio& origen) {
  // Each loop stops at the shorter list, so lists of different sizes exchange only their common
  // leading elements.
  for (std::size_t i = 0; i < m_huecos.size() && i < origen.m_huecos.size(); ++i) {
    m_huecos[i]->UHueco = origen.m_huecos[i]->UHueco;
    m_huecos[i]->FSHueco = origen.m_huecos[i]->FSHueco;
  }
  for (std::size_t i = 0; i < m_composiciones.size() && i < origen.m_composiciones.size(); ++i) {
    m_composiciones[i]->Identificador = origen.m_composiciones[i]->Identificador;
    m_composiciones[i]->Subtipo = origen.m_composiciones[i]->Subtipo;
    m_composiciones[i]->McTv = origen.m_composiciones[i]->McTv;
  }
  for (std::size_t i = 0; i < m_sistemasResidenciales.size() && i < origen.m_sistemasResidenciales.size(); ++i) {
    const SistemaResidencial& fuente = *origen.m_sistemasResidenciales[i];
    SistemaResidencial& destino = *m_sistemasResidenciales[i];
    for (int k = 0; k < destino.GetNumInstalaciones() && k < fuente.GetNumInstalaciones(); ++k)
      destino.GetInstalaciones(k)->DatoAntiguo = fuente.GetInstalaciones(k)->DatoAntiguo;
  }
}

Edificio::~Edificio() { Destruye(); }

void Edificio::Destruye() {
  // Opening groups go before zones, because their columns hold pointers to zones.
  BorraTodos(m_huecos);
  BorraTodos(m_recintos);
  BorraTodos(m_sistemasResidenciales);
  m_ptrcalculo.reset();
  BorraTodos(m_composiciones);  // before the materials: a composition lowers their use counts
  BorraTodos(m_materiales);
}

// ---- Zones ------------------------------------------------------------------------------------

Recinto* Edificio::GetRecinto(int i) const { return Elemento(m_recintos, i); }

// Null and already-listed zones are ignored. The zone gets this building as its owner.
void Edificio::AddRecinto(Recinto* r) {
  if (r == nullptr || Contiene(m_recintos, r)) return;
  m_recintos.push_back(r);
  r->m_edificio = this;
}

// Clears the zone's owner even when the zone is not listed here. The returned zone is the caller's
// to delete or add elsewhere.
Recinto* Edificio::RemoveRecinto(Recinto* r) {
  if (r == nullptr) return r;
  r->m_edificio = nullptr;
  Quita(m_recintos, r);
  return r;
}

void Edificio::DeleteRecinto(int i) { Borra(m_recintos, i); }

// An unlisted zone gives the list size. With three zones that is 3, and GetRecinto(3) would then
// throw std::out_of_range.
int Edificio::IndexOfRecinto(const Recinto* r) const {
  auto it = std::find(m_recintos.begin(), m_recintos.end(), r);
  return static_cast<int>(std::distance(m_recintos.begin(), it));
}

// ---- Opening groups ---------------------------------------------------------------------------

Huecos* Edificio::GetHuecos(int i) const { return Elemento(m_huecos, i); }

// Null and already-listed groups are ignored. The group gets this building as its owner.
void Edificio::AddHuecos(Huecos* g) {
  if (g == nullptr || Contiene(m_huecos, g)) return;
  m_huecos.push_back(g);
  g->m_edificio = this;
}

Huecos* Edificio::RemoveHuecos(Huecos* g) {
  if (g == nullptr) return g;
  g->m_edificio = nullptr;
  Quita(m_huecos, g);
  return g;
}

void Edificio::DeleteHuecos(int i) { Borra(m_huecos, i); }

// Zones are mapped by index: a column zone at index 2 in `origen` becomes zone 2 of this building.
// The call needs this building's zones to line up with those of `origen`, or GetRecinto throws.
void Edificio::TakeHuecos(Huecos* g, Edificio* origen) {
  origen->RemoveHuecos(g);
  AddHuecos(g);
  for (int k = 0; k < Huecos::kNumColumnas; ++k) {
    ColumnaHuecos* columna = g->GetColumna(k);
    for (int j = 0; j < columna->GetNumHuecos(); ++j)
      columna->SetRecinto(j, GetRecinto(origen->IndexOfRecinto(columna->GetRecinto(j))));
  }
}

// ---- Compositions and materials ---------------------------------------------------------------

void Edificio::CreateDefaultComposiciones() {
  // Slots are added in order, so slot i is element i of the list. Only he and hi differ from a new
  // composition's defaults.
  for (int slot = 0; slot < kNumComposiciones; ++slot) {
    auto* c = new composicion();
    c->he = kCoeficientesSlot[slot].he;
    c->hi = kCoeficientesSlot[slot].hi;
    AddComposicion(c);
  }
}

composicion* Edificio::GetComposicion(int slot) const { return Elemento(m_composiciones, slot); }

void Edificio::AddComposicion(composicion* c) {
  if (c == nullptr || Contiene(m_composiciones, c)) return;
  m_composiciones.push_back(c);
}

// The purge covers every material of the building, not only this slot's. With uses [0, 0, 2], A is
// deleted at 0, then B moves to 0 and is deleted, then C stays and the loop ends.
void Edificio::ResetComposicion(int slot) {
  composicion* c = GetComposicion(slot);
  c->ClearMateriales();
  c->U = 0;
  c->Nombre = "No definido";
  for (int i = 0; i < GetNumMateriales();) {
    if (m_materiales[i]->GetUsos() == 0) {
      DeleteMaterial(i);  // the next material moves into position i
    } else {
      ++i;
    }
  }
}

material* Edificio::GetMaterial(int i) const { return Elemento(m_materiales, i); }

// Takes ownership of `m`. When an equal material is already held, `m` is deleted and the held one
// is used, so the caller must not touch `m` after the call. A null `c` only lists the material.
void Edificio::AddMaterial(material* m, composicion* c) {
  if (m == nullptr) return;
  material* conservado = m;
  const int i = IndexOfMaterial(m);
  if (i >= 0) {
    conservado = m_materiales[i];
    delete m;
  } else {
    m_materiales.push_back(m);
  }
  if (c != nullptr) c->AddMaterial(conservado);
}

// Matches by IsEqual, not by pointer, and returns -1 when no held material matches.
int Edificio::IndexOfMaterial(const material* m) const {
  for (int i = 0; i < GetNumMateriales(); ++i) {
    if (m_materiales[i]->IsEqual(*m)) return i;
  }
  return -1;
}

void Edificio::DeleteMaterial(int i) {
  // A material still used by a layer would leave that layer pointing at freed memory.
  TALVO_ASSERT(GetMaterial(i)->GetUsos() == 0);
  Borra(m_materiales, i);
}

// ---- Residential services ---------------------------------------------------------------------

SistemaResidencial* Edificio::GetSistemaResidencial(int i) const {
  return Elemento(m_sistemasResidenciales, i);
}

void Edificio::AddSistemaResidencial(SistemaResidencial* s) {
  // Unlike the zone and opening-group lists, this list does not check for duplicates.
  if (s != nullptr) m_sistemasResidenciales.push_back(s);
}

void Edificio::DeleteSistemaResidencial(int i) { Borra(m_sistemasResidenciales, i); }

void Edificio::ClearSistemasResidenciales() { BorraTodos(m_sistemasResidenciales); }

// ---- Records and calculation ------------------------------------------------------------------

void Edificio::SetEstudioModificaciones(const EstudioModificaciones& r) {
  EstudioModificaciones& e = m_estudioModificaciones;
  // Copies the seven arrays element by element into the record already held.
  std::copy(std::begin(r.Valores1), std::end(r.Valores1), std::begin(e.Valores1));
  std::copy(std::begin(r.Valores2), std::end(r.Valores2), std::begin(e.Valores2));
  std::copy(std::begin(r.Valores3), std::end(r.Valores3), std::begin(e.Valores3));
  std::copy(std::begin(r.Valores4), std::end(r.Valores4), std::begin(e.Valores4));
  std::copy(std::begin(r.Textos1), std::end(r.Textos1), std::begin(e.Textos1));
  std::copy(std::begin(r.Textos2), std::end(r.Textos2), std::begin(e.Textos2));
  std::copy(std::begin(r.Huellas), std::end(r.Huellas), std::begin(e.Huellas));
}

void Edificio::SetCalculo(calculo* c) {
  // A building takes one calculation object. It keeps ownership and frees it in Destruye.
  TALVO_ASSERT(m_ptrcalculo == nullptr);
  m_ptrcalculo.reset(c);
}

// The caller owns the returned building. Its zones, groups, services and materials are new
// objects.
Edificio* CloneEdificio(const Edificio* e) { return new Edificio(*e); }

float SuperficieEdificio(const Edificio& e) {
  const int n = e.GetNumRecintos();
  // A single zone's area is returned as it stands, even if it is 0 or negative. With several zones
  // only positive areas count: 50, -10 and 30 give 80.
  if (n == 1) return e.GetRecinto(0)->Superficie;
  float superficie = 0;
  for (int z = 0; z < n; ++z) {
    const float a = e.GetRecinto(z)->Superficie;
    if (a > 0) superficie += a;
  }
  return superficie;
}
