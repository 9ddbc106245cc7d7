// What the building editor's three opaque-envelope pages ("Muros", "Cubiertas", "Suelos") share,
// without windows: the families of element types and their counts, the rule of the three views,
// the tables of the pages' controls, the emptying of the types a lower count drops, and the rule
// that keeps a part of an area (shaded, outside the facade's first plane) within its total.
//
// Types in use. Each family keeps in Construccion its number of types in use minus one (the item
// index of its count selector): type 1 is always in use, type t while t - 1 is not above that
// count.
//
// Views. A residential building (typology "0" or "1") is edited as its first zone. A small
// tertiary building (any other typology) offers "Datos de:": on "Edificio" (item 0) the areas are
// the sums over the zones, read-only, and the compositions editable; on "Zonas Térmicas" (item
// 1) the areas of the zone the zone list selects are editable and the compositions read-only.
//
// Tables. The rows list the controls of each page in the order the page fills and stores them;
// the order matters, since it is the order of the value checker's message boxes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Recinto.h"
#include "core/model/Registros.h"

class Edificio;

enum class FamiliaTipos {
  MurosExt,
  MurosOtros,
  CubiertasHz,
  CubiertasIncl,
  CubiertasOtras,
  SuelosTerreno,
  SuelosOtros
};
enum class PaginaEnvolvente { Muros, Cubiertas, Suelos };

// Highest number of types of a family (5, 2, 3, 3, 2, 3, 2).
int NumeroTiposMaximo(FamiliaTipos familia);
// The stored count (types in use minus one) and its setter.
int CuentaTipos(const Construccion& c, FamiliaTipos familia);
void PonCuentaTipos(Construccion& c, FamiliaTipos familia, int cuenta);
// Whether type `tipo` (from 1) of the family is in use.
bool TipoEnUso(const Construccion& c, FamiliaTipos familia, int tipo);

// ---- the three views ------------------------------------------------------------------------

enum class FuenteAreas { PrimerRecinto, RecintoElegido, SumaRecintos };

struct VistaEnvolvente {
  bool SelectorVisible = false;        // "Datos de:"
  bool ListaVisible = false;           // the editor's zone list
  bool AreasEditables = true;          // area and perimeter edits: editable and white
  bool ComposicionesEditables = true;  // U, depth, D, Ra edits, library buttons, levels, kinds
  bool AlmacenaAreas = true;           // leaving an area edit stores the areas
  FuenteAreas Fuente = FuenteAreas::PrimerRecinto;
  friend bool operator==(const VistaEnvolvente&, const VistaEnvolvente&) = default;
};

bool EsResidencial(const std::string& tipologia);
// The view for the building's typology and the item of the page's "Datos de:" (0 "Edificio",
// 1 "Zonas Térmicas"; the item is ignored for a residential building).
VistaEnvolvente VistaDeEnvolvente(const std::string& tipologia, int itemDatosDe);
// The value an area edit shows: the field of the first zone, of zone `recinto`, or its sum over
// the zones in zone order, added in single precision from 0. A zone index outside the list
// gives the first zone.
float AreaMostrada(const Edificio& edificio, float DatosRecinto::*campo, FuenteAreas fuente, int recinto);
// The zone a store writes into: 0 for the first zone, else `recinto` when it exists, else 0.
int RecintoDeAreas(const Edificio& edificio, FuenteAreas fuente, int recinto);
// The zone that describes the whole building: a copy of the first zone with, in a building of
// several zones (a small tertiary building), the floor area, the volume and every area and
// perimeter of the "Muros", "Cubiertas" and "Suelos" pages (their parts too) summed over the
// zones in zone order, as the "Edificio" view shows them. Its name, use, hourly series and
// calculation members stay the first zone's. The HE1 forms and the building's description in
// the reports read the envelope from it. The building has at least one zone.
std::unique_ptr<DatosRecinto> ZonaDelEdificio(const Edificio& edificio);

// ---- the pages' controls --------------------------------------------------------------------

// An area (or perimeter) edit of a zone, with the edit of its part when it has one (the part
// in the shade of a roof, the part of a wall outside the facade's first plane).
struct FilaArea {
  const char* Edit;
  float DatosRecinto::*Campo;
  const char* Clave;  // the value checker's keyword: "Area", or "Long" for a perimeter
  FamiliaTipos Familia;
  int Tipo;            // 1..
  const char* Rotulo;  // the row's label
  const char* Hint;
  const char* EditParte = nullptr;
  float DatosRecinto::*CampoParte = nullptr;
};
// The area rows of a page in show and store order.
const std::vector<FilaArea>& FilasArea(PaginaEnvolvente pagina);

// One of the 46 element slots, with the controls of its composition row.
struct FilaCerramiento {
  const char* Boton;  // library button
  const char* Codigo;
  int Slot;
  const char* EditU;
  const char* EditNombre;
  PaginaEnvolvente Pagina;
  FamiliaTipos Familia;
  int Tipo;
};
// The 46 rows in slot order.
const std::array<FilaCerramiento, 46>& FilasCerramiento();

// The slots of a type's group box, in the order the page shows and stores their composition rows.
const std::vector<int>& SlotsDeGrupo(FamiliaTipos familia, int tipo);

// The "Nivel estanquidad" groups: level index 0..4 of the non-habitable space of an "other"
// type.
struct GrupoEstanquidad {
  const char* Radio;
  PaginaEnvolvente Pagina;
  FamiliaTipos Familia;
  int Tipo;
  int Construccion::*Campo;
};
const std::array<GrupoEstanquidad, 6>& GruposEstanquidad();
// The five items of those groups.
const std::array<const char*, 5>& NivelesEstanquidad();

// The building-level data of a ground-floor type and of a buried-wall type.
struct SueloTerrenoConstruccion {
  const char* Profundidad;  // edits
  const char* D;
  const char* Ra;
  float Construccion::*CampoProfundidad;
  float Construccion::*CampoD;
  float Construccion::*CampoRa;
  std::string Construccion::*CampoAislamiento;  // "Periferico", "Continuo", "SinAislamiento"
};
const std::array<SueloTerrenoConstruccion, 3>& SuelosTerrenoConstruccion();
struct MuroTerrenoConstruccion {
  const char* Profundidad;
  float Construccion::*Campo;
  int Construccion::*Orientacion;
};
const std::array<MuroTerrenoConstruccion, 2>& MurosTerrenoConstruccion();

// ---- counts and emptying --------------------------------------------------------------------

// Sets the family's count (clamped to the family's range) and empties every type it leaves out
// of use: their slots are reset (in slot order), their areas set to 0 in every zone, and their
// building data set back (the level of their non-habitable space to 0, a buried wall's depth to
// 1 m and its orientation to "Norte", a ground floor's depth, D and Ra to 0 and its insulation
// to "SinAislamiento"). Emptying every zone keeps a raised count from showing areas of a type
// whose compositions were cleared.
void CambiaCuentaTipos(Edificio& edificio, FamiliaTipos familia, int cuenta);

// ---- part within total ----------------------------------------------------------------------

// Whether the part exceeds its total, both texts read as the store reads them (single
// precision, strictly greater).
bool ParteExcedeTotal(const std::string& total, const std::string& parte);
// The same for the two values (m2).
bool ParteExcedeTotal(float total, float parte);
// The message box (text, title) a page shows when it sets a part back to its total.
struct MensajeParte {
  const char* Texto;
  const char* Titulo;
};
MensajeParte MensajeParteExcedida(PaginaEnvolvente pagina);
