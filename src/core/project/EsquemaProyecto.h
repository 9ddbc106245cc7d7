// What each label of the project file carries: the field of the building behind it and how its
// value is written. The reader and the writer both walk these tables, so a label is bound to its
// field in one place only.
//
// Representation: member pointers into the model's records (DatosGenerales, ObstaculosRemotos,
// Construccion, DatosRecinto, DatosHuecos, material, Instalaciones), element slot indexes of the
// 46 compositions (0 "MuroExt1" .. 45 "SueloInt2"), and a number format per item. The envelope
// sections are described as groups of element types ("horizontal roofs, types 1 to 3"): a
// group's zone rows give one area field per type; its per-type items (U values of the type's
// slots, air-change class, orientation, depths, insulation) follow the zone blocks of each type.
//
// Formats (the writer's; every reader accepts a decimal comma or point): Fijo1/2/3 the fixed
// format with 1, 2 or 3 decimals, General the general format, both with 5 significant digits.
//
// Pitfalls: the model's field names differ from the labels' wording (the roofs' "sol" area is
// ACUBIERTAH1, the crawl-space floor ASUELOOL2); keep the pairing here and nowhere else.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/material.h"
#include "core/project/EtiquetasProyecto.h"

enum class FormatoValor : unsigned char { Texto, Entero, Fijo1, Fijo2, Fijo3, General };

// ---- Datos Generales: the 76 free texts (the kind and the date are written apart) ---------
struct CampoTextoDatosGenerales {
  Et Etiqueta;
  std::string DatosGenerales::*Campo;
};
extern const CampoTextoDatosGenerales kTextosDatosGenerales[76];

// ---- Location: the items before the obstacles, in written order ----------------------------
enum class ClaseCampoLocalizacion : unsigned char { Entero, Texto, Real, ZonaHE4 };
struct CampoLocalizacion {
  Et Etiqueta;
  ClaseCampoLocalizacion Clase;
  int Localizacion::*Entero;  // Entero and ZonaHE4 (0..4 for "I(1)" .. "V(5)")
  std::string Localizacion::*Texto;
  float Localizacion::*Real;  // degrees; written fixed with 2 decimals
};
extern const CampoLocalizacion kCamposLocalizacion[7];

// ---- Remote obstacles ----------------------------------------------------------------------
struct CampoObstaculo {
  Et Etiqueta;
  float ObstaculosRemotos::*Campo;  // m
};
extern const CampoObstaculo kCamposObstaculos[10];

// ---- Dwelling typology block (after "*[I] Numero tipologia.") -------------------------------
struct CampoTipologia {
  Et Etiqueta;
  int TipologiaVivienda::*Entero;  // null for the kitchen area
  float TipologiaVivienda::*Real;  // m2
};
extern const CampoTipologia kCamposTipologia[6];

// ---- Tertiary zone block (after "*[I] Numero del recinto.") ---------------------------------
struct CampoRecinto {
  Et Etiqueta;
  std::string DatosRecinto::*Texto;  // null for a real
  float DatosRecinto::*Real;
};
extern const CampoRecinto kCamposRecinto[9];

// ---- Thermal bridges: the fourteen coefficients, in written order ---------------------------
struct CampoPuente {
  Et Etiqueta;
  float Construccion::*Campo;  // W/mK or dimensionless
};
extern const CampoPuente kCoeficientesPuentes[14];
// The six pillar lengths N, O, SO, S, SE, E (Construccion::LongitudPilares[i]).
extern const Et kEtiquetasLongitudPilares[6];

// ---- Envelope groups ------------------------------------------------------------------------
constexpr int kMaxTiposEnvolvente = 5;

// One area row of a zone block: the zone's field for each type number 1..n.
struct FilaZona {
  Et Etiqueta;
  float DatosRecinto::*Campo[kMaxTiposEnvolvente];  // m2 (perimeters m)
};

enum class ClaseItemTipo : unsigned char {
  U,                // U of the type's composition slot, W/m2K
  Renovacion,       // air-change class of the non-habitable space (option text)
  Orientacion,      // orientation of that space (option text)
  ProfundidadMuro,  // real; the reader stores 1 m for a depth that is not above 0
  Real,             // a real of Construccion
  Aislamiento,      // ground-floor insulation text
};

// One per-type item, written once per type after the zone blocks.
struct ItemTipo {
  Et Etiqueta;
  ClaseItemTipo Clase;
  int Slot[kMaxTiposEnvolvente];                          // ClaseItemTipo::U
  int Construccion::*Entero[kMaxTiposEnvolvente];         // Renovacion, Orientacion
  float Construccion::*Real[kMaxTiposEnvolvente];         // ProfundidadMuro, Real
  std::string Construccion::*Texto[kMaxTiposEnvolvente];  // Aislamiento
};

struct GrupoEnvolvente {
  Et EtiquetaTotal;             // "*[I] Numero total tipos ...": types in use
  Et EtiquetaNumero;            // "*[I] Numero ...": the type the next lines belong to
  int Construccion::*NumTipos;  // types in use minus one
  int MaxTipos;                 // 3, 5 or 2
  FormatoValor FormatoArea;     // Fijo1 (roofs) or General (walls, floors)
  bool UFijaComposicion;        // its U lines make their slot the reader's current composition
  std::span<const FilaZona> Filas;
  std::span<const ItemTipo> Items;
};

extern const GrupoEnvolvente kGruposCubiertas[3];  // horizontal, inclined, other roofs
extern const GrupoEnvolvente kGruposMuros[2];      // exterior, other walls
extern const GrupoEnvolvente kGruposSuelos[2];     // ground, other floors
// The three families' groups together: roofs, walls, floors.
extern const std::span<const GrupoEnvolvente> kGruposEnvolvente[3];

// Raises each envelope family's type count to its highest type with a value in some zone. The
// calculation reads every type's areas whatever the count, and a save writes only the types in
// use: an older file can hold areas beyond its count, which a save would otherwise drop.
void CuentaTiposConArea(Edificio& edificio);

// ---- Opening groups -------------------------------------------------------------------------
enum class ClaseCampoHueco : unsigned char { Real, Entero, Opcion };
struct CampoHueco {
  Et Etiqueta;
  ClaseCampoHueco Clase;
  float DatosHuecos::*Real;
  int DatosHuecos::*Entero;
  std::span<const OpcionTexto> Opciones;  // ClaseCampoHueco::Opcion
};
// Items H4 .. H29 in written order (the name, H3, is a text written apart).
extern const CampoHueco kCamposHueco[26];

// One obstacle line of a column: height or distance of obstacle slot 0 (next orientation),
// 1 (the column's own) or 2 (previous orientation).
struct ObstaculoColumna {
  Et Etiqueta;
  int Slot;
  bool Altura;
};
// One orientation column as the file carries it.
struct ColumnaFichero {
  int Columna;            // ColumnaHuecos index: 0 N, 1 O, 2 SO, 3 S, 4 SE, 5 E, 7 skylights
  Et EtiquetaNumero;      // the count line
  Et EtiquetaSeparacion;  // Et::Ninguna for the north and skylight columns
  std::span<const ObstaculoColumna> Obstaculos;
};
extern const ColumnaFichero kColumnasFichero[7];

// ---- Materials ------------------------------------------------------------------------------
struct CampoMaterial {
  Et Etiqueta;
  std::string material::*Texto;  // null for a real
  float material::*Real;
};
// Items M3 .. M14 in written order; "*[S] Aplicacion: F/M." (the last) closes a material.
extern const CampoMaterial kCamposMaterial[12];

// ---- Equipment records ----------------------------------------------------------------------
struct CampoInstalacion {
  Et Etiqueta;
  std::string Instalaciones::*Texto;  // null for a real
  float Instalaciones::*Real;
};
// The labels that set one field of the record (the kind lists, the unit count and the
// heat-pump cooling powers are handled apart).
extern const CampoInstalacion kCamposInstalacion[40];
// The field behind a label of kCamposInstalacion, or null.
const CampoInstalacion* BuscaCampoInstalacion(Et et);
// A new equipment record as the reader starts it, before its labels: tank high set point 70 degC
// and seasonal cooling efficiency 2.5, not the 80 and 3.0 of a new building's own record.
Instalaciones InstalacionInicial();

// One equipment-kind text of the heating, cooling and heating-and-cooling records: the record
// fields it stands for (each "Si", and the kind of a ducted or direct-expansion system) and its
// cooling mark ("BC" a heat pump, "SF" cooling only, null none). The reader sets the fields of
// every text found in the line; the writer names every kind whose fields all hold.
struct ClaseEquipo {
  const char* Texto;
  std::string Instalaciones::*Si[4];
  std::string Instalaciones::*Tipo;  // holds TipoValor
  const char* TipoValor;
  const char* Marca;
};
extern const ClaseEquipo kClasesCalefaccion[3];
extern const ClaseEquipo kClasesRefrigeracion[4];
extern const ClaseEquipo kClasesCalefRefrig[11];
// Whether the record has the kind: every one of its fields holds.
bool TieneClase(const ClaseEquipo& clase, const Instalaciones& r);
// The texts of the kinds of the list that the record has, joined by "/" ("" when none).
std::string TextoClases(std::span<const ClaseEquipo> clases, const Instalaciones& r);

// The equipment text of a heating-and-cooling record and its cooling mark: the texts of the
// kinds that the record's flags make hold, joined by "/" ("Unizona Rend.est.calef." .. "Unizona
// Efecto Joule"; the editor's records hold one; both seasonal kinds together are the one text
// "Unizona Rend.est.calef.+refrig."; "" when none holds), and "SF" when the last kind with a
// mark is cooling only, "BC" when it is a heat pump, "" when no kind has a mark. The three cooling powers of
// such a record are written under the heat-pump labels: its cooling-only powers when the mark is "SF", its
// heat-pump powers otherwise, and read back into the same fields.
struct ClaseCalefRefrig {
  std::string Texto;
  std::string Marca;
};
ClaseCalefRefrig ClaseEquipoCalefRefrig(const Instalaciones& r);

// The kinds of the records of a service kind, the list their kind line names them from (heating,
// cooling, heating and cooling), and that line's label; none (Et::Ninguna) for the hot-water and
// combined services, whose records have no kind, and for a service of no known kind.
std::span<const ClaseEquipo> ClasesDeServicio(std::string_view servicio);
Et EtiquetaClasesDeServicio(std::string_view servicio);
// The list a kind line's label names kinds from (none for another label).
std::span<const ClaseEquipo> ClasesDeEtiqueta(Et et);

// The one kind of a record that the calculation counts in a service of kind `servicio`, or null
// when there is none (and for the services whose records have no kind): of the kinds of the
// service's list whose flags the record holds, one whose generators, the record left of that kind
// alone, are all generators the calculation uses for the record (RecorreGeneradores,
// DominioEquipos.h): the one with the most of them (a seasonal unit of both uses before one of
// either), the first of the list among equals. So the kind taken never makes the calculation count
// what it did not count for the record; of a record of several kinds it drops the others' parts.
// In a cooling service a ducted or direct-expansion unit cools with its cooling-only powers
// whatever its mode says, so the heat pump's kind line is its cooling-only kind there; a kind its
// service counts no generator of (a cooling unit in a heating service) is none. A record of one
// kind, as the "Equipos" page makes them, has that kind when its service counts it.
const ClaseEquipo* ClaseContada(std::string_view servicio, const Instalaciones& r);

// A record taken as the one kind the calculation counts (ClaseContada): the flags of every other
// kind set to "No", and the mode of a ducted or direct-expansion unit of a cooling service set to
// its kind's "0", so that the calculation, the "Equipos" page, the certificate and the saved file
// see that one kind; and whether anything changed. The seasonal kind of a heating (cooling)
// service keeps its heating (cooling) flag as it stands, which neither its calculation nor its
// file line reads; its other use's flag names another kind. The records of the hot-water and
// combined services lose every kind flag. A service of no known kind keeps its records as they are.
struct ClaseTomada {
  const ClaseEquipo* Clase = nullptr;
  bool Cambiada = false;
};
ClaseTomada TomaClaseContada(std::string_view servicio, Instalaciones& r);
// What the open's list says a kind line was taken as, in a service of kind `servicio`:
// ""Multizona Conductos Solo Frio", el tipo que cuenta el cálculo en un servicio de refrigeración",
// or a record without kind and why.
std::string TextoClaseTomada(std::string_view servicio, const ClaseEquipo* clase);
